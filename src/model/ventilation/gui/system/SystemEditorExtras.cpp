/*
 * Adds a side column of diagrams, cooling, leakage, exchanger and schedule controls to a system
 * editor window that is already built, and keeps it in step with the editor's own boxes. Those
 * boxes are found by object name and read anew whenever something is drawn, so the page itself is
 * the shared state. Ticks and the cooling factor wait in their widgets until Fill hands them to
 * the editor, while the exchanger and loss panels write into the editing copy. The sub-windows
 * report back through callbacks, and a second request for one that is open only raises it.
 */
#include "model/ventilation/gui/system/SystemEditorExtras.h"

#include "base/Texts.h"
#include "model/ventilation/gui/views/FanDayPainting.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/views/PaintedPlot.h"
#include "model/ventilation/gui/system/SystemEditorDrawings.h"
#include "model/ventilation/gui/system/SystemEditorHelp.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/gui/FanSchedulePicture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The six example cases in the order of their captions.
FanDayInputs Example(int i) {
    // All cases start from the same flows and differ in a few switches. Case 0 has night operation
    // and two speeds, case 1 neither, case 4 two speeds without night operation. Case 3 alone has
    // different day and night values, 1.2 and 0.4; case 5 is the only one of kind 2.
    FanDayInputs in;
    in.kind = i == 5 ? 2 : 1;
    in.fmax = 2;
    in.fmin = 1;
    in.fhd = in.fhn = 0.5;
    in.nightFan = i != 1 && i != 4;
    in.twoSpeed = i == 0 || i == 4;
    if (i == 3) {
        in.fhd = 1.2;
        in.fhn = 0.4;
    }
    if (i == 5) in.fmin = 0.6;
    return in;
}

}  // namespace

// The order of the build steps matters. The cooling machine asks acOn, which reads the boxes made
// by buildComfortCooling. showStartCooling comes last because it hides help buttons and uses the
// factor box, the cooling frame and the caption made before it.
SystemEditorExtras::SystemEditorExtras(QDialog& window, ClimateSystemPresenter& editor,
                                       kd7::Texts text)
    : QObject(&window), w_(window), editor_(editor), text_(std::move(text)) {
    setObjectName("SystemEditorExtras");
    const int u = editor_.shownDayType();
    kind_ = editor_.kind(u);
    auto* grid = w_.findChild<QGridLayout*>("grid");
    auto* side = new QWidget(&w_);
    side->setObjectName("SystemEditorSide");
    auto* col = new QVBoxLayout(side);
    // The column stands to the right of the help buttons, which take grid column 4, and spans 24
    // rows so that it does not stretch any single row of the editor.
    if (grid) grid->addWidget(side, 0, 5, 24, 1);
    buildSupplyAir(side, col);
    buildComfortCooling(side, col);
    buildCoolingMachine(side, col);
    buildLeakage(side, col);
    buildHeatExchanger(side, col);
    buildSpecialDetails(side, col);
    buildFanSchedule(side, col);
    connectPanelButtons(side, col);
    buildHelpButtons(grid);
    showStartCooling();
}

void SystemEditorExtras::buildSupplyAir(QWidget* side, QVBoxLayout* col) {
    // The supply-air temperature diagram; exhaust air and natural draught
    // have none.
    pic_ = new PaintedPlot(
        [this](QWidget& w) {
            QtDrawingSurface s(w, &w);
            // Painting uses diagram_ as drawSupplyAir last left it. A change on the page therefore
            // has to go through drawSupplyAir; a bare repaint shows the old state.
            DrawSupplyAirDiagram(s, diagram_);
        },
        QSize(326, 107), side);
    pic_->setObjectName("pic");
    col->addWidget(pic_);
    // Visibility is set by kind while the window is still being built. Later code asks isHidden()
    // for this reason: isVisible() would be false for everything until the window is shown.
    pic_->setVisible(kind_ >= 1 && kind_ <= 3);
    // Demand control: on writes " -99" into the two outdoor boxes, off gives
    // back what they held when the mouse went down on the box.
    demandBox_ = new QCheckBox("Behovstyrd temperatur", side);
    demandBox_->setObjectName("DiffrentInAirTemp_0");
    col->addWidget(demandBox_);
    demandBox_->setVisible(kind_ >= 1 && kind_ <= 3);
    demandBox_->setChecked(editor_.EditorValues().demandControl);
    demand_.SetFrameShown(demandBox_->isChecked());
    demand_.Press(boxes(), false);
    // pressed comes before the tick changes and before clicked, so the outdoor boxes are
    // remembered while they still hold their old texts.
    connect(demandBox_, &QCheckBox::pressed, this, [this] { demand_.Press(boxes(), demandBox_->isChecked()); });
    connect(demandBox_, &QCheckBox::clicked, this, [this](bool on) {
        SupplyAirBoxes b = boxes();
        // Click works on a copy of the boxes, and only 2 and 4 are written back to the page.
        demand_.Click(b, on);
        if (QLineEdit* e = box("invalue_2")) e->setText(Q(b[2]));
        if (QLineEdit* e = box("invalue_4")) e->setText(Q(b[4]));
        // Writing a changed text already redraws through textChanged. This call covers a click
        // that leaves both texts as they were but still switches the demand frame.
        drawSupplyAir();
    });
    for (const char* name : {"invalue_0", "invalue_1", "invalue_2", "invalue_3", "invalue_4", "invalue_6"})
        if (QLineEdit* e = box(name)) connect(e, &QLineEdit::textChanged, this, [this] { drawSupplyAir(); });
    drawSupplyAir();
}

void SystemEditorExtras::buildComfortCooling(QWidget* side, QVBoxLayout* col) {
    // Comfort cooling ("MaskinKyla"): a CAV system with a cooling
    // requirement may go without the coil in its supply air.
    {
        auto* row = new QHBoxLayout;
        ac_ = new QCheckBox(Q(langText(16783, "MaskinKyla")), side);
        ac_->setObjectName("AC");
        auto* help = new QPushButton("?", side);
        help->setObjectName("hlp_11");
        help->setAutoDefault(false);
        help->setMaximumWidth(24);
        row->addWidget(ac_);
        row->addWidget(help);
        row->addStretch(1);
        col->addLayout(row);
        const bool offered = editor_.ComfortCoolingOffered();
        // The tick is set even where the box is not offered, because acOn reads it without asking
        // whether it shows. Fill, in contrast, leaves the stored value alone for a hidden box.
        ac_->setChecked(editor_.EditorValues().comfortCooling);
        ac_->setVisible(offered);
        help->setVisible(offered);
        connect(help, &QPushButton::clicked, this, [this] { Help(11); });
        // "Temperaturstyrning" (CAV only) lays the page out as comfort
        // cooling does: either box switches the cooling rows on.
        stemp_ = new QCheckBox(Q(langText(17800, "Temperaturstyrning")), side);
        stemp_->setObjectName("STemp");
        // Index 1 puts it between the comfort-cooling box and that box's help button.
        row->insertWidget(1, stemp_);
        stemp_->setChecked(kind_ == 1 && editor_.EditorValues().supplyTempControl);
        stemp_->setVisible(kind_ == 1);
        // The boxes are filled first, because showCooling decides from the cold temperature box
        // which rows stay, and the diagram then reads the finished page. This hangs on clicked,
        // which setChecked does not emit, so it runs for the user's own switch only.
        auto coolingSwitched = [this] {
            switchCooling(acOn());
            showCooling(acOn());
            drawSupplyAir();
        };
        connect(ac_, &QCheckBox::clicked, this, coolingSwitched);
        connect(stemp_, &QCheckBox::clicked, this, coolingSwitched);
        offCaption_ = new QLabel(side);
        offCaption_->setObjectName("airtemptext_0");
        offCaption_->hide();
        col->addWidget(offCaption_);
        // The caption follows the warm temperature only while it shows; showCooling writes it
        // afresh whenever it brings it up.
        if (QLineEdit* warm = box("invalue_1"))
            connect(warm, &QLineEdit::textChanged, this, [this](const QString& t) {
                if (!offCaption_->isHidden()) offCaption_->setText(Q(langText(3273, "Tilluft = ")) + t + "°C");
            });
    }
}

void SystemEditorExtras::buildCoolingMachine(QWidget* side, QVBoxLayout* col) {
    // The cooling machine: a chiller with its yearly factor, or district
    // cooling (a factor of exactly 1).
    auto* cool = new QGroupBox(Q(langText(16784, "Kylmaskin / Fjärrkyla")), side);
    cool->setObjectName("CoolingFrame");
    auto* cg = new QGridLayout(cool);
    chiller_ = new QRadioButton(Q(langText(5293, "Kylmaskin")), cool);
    chiller_->setObjectName("kylmaskin_0");
    district_ = new QRadioButton(Q(langText(5618, "Fjärrkyla")), cool);
    district_->setObjectName("kylmaskin_1");
    auto* group = new QButtonGroup(cool);
    group->addButton(chiller_, 0);
    group->addButton(district_, 1);
    factor_ = new QLineEdit(cool);
    factor_->setObjectName("kylfaktor");
    auto* factorLabel = new QLabel(Q(langText(16785, "Årskylfaktor")), cool);
    factorLabel->setObjectName("Kylfaktorlabel");
    cg->addWidget(chiller_, 0, 0);
    cg->addWidget(district_, 0, 1);
    cg->addWidget(factorLabel, 1, 0);
    cg->addWidget(factor_, 1, 1);
    col->addWidget(cool);
    coolingFrame_ = cool;
    {
        const ClimateEditorValues v = editor_.EditorValues();
        std::string factor = v.coolFactor;
        SupplyAirBoxes b = boxes();
        // Asked as if cooling were on, to learn which machine the stored factor stands for and
        // whether the factor box belongs on the page. The supply-air boxes passed in are a local
        // copy that is dropped, so the page's temperatures stay as they are.
        const CoolingView view = cooling_.SetCooling(true, kind_, b, factor, "");
        district_->setChecked(view.districtCooling);
        chiller_->setChecked(!view.districtCooling);
        factor_->setText(Q(factor));
        factor_->setVisible(view.factorShown);
        factorLabel->setVisible(view.factorShown);
    }
    // acOn needs the two comfort-cooling boxes to exist by now.
    cool->setVisible(acOn() && kind_ >= 1 && kind_ <= 3);
    // m is 0 for the chiller and 1 for district cooling, the same numbers as in the button group.
    // ChooseMachine gets the factor text by reference, which is why it is written back to the box.
    // Only the chiller shows a factor.
    for (int m = 0; m < 2; ++m)
        connect(m == 0 ? chiller_ : district_, &QRadioButton::clicked, this, [this, m, factorLabel] {
            std::string f = S(factor_->text());
            cooling_.ChooseMachine(m, f, editor_.services().decimalSign);
            factor_->setText(Q(f));
            factor_->setVisible(m == 0);
            factorLabel->setVisible(m == 0);
        });
}

void SystemEditorExtras::buildLeakage(QWidget* side, QVBoxLayout* col) {
    // The leakage of a naturally ventilated building.
    leakingExpl_ = new QLabel(side);
    leakingExpl_->setObjectName("leakingexpl");
    leakfaktExpl_ = new QLabel(side);
    leakfaktExpl_->setObjectName("leakfaktexpl");
    leakPic_ = new PaintedPlot(
        [this](QWidget& w) {
            QtDrawingSurface s(w, &w);
            // The unit is looked up at each painting. Without a text source, or with an empty
            // text, the Swedish unit stands in.
            std::string unit = text_ ? text_(7541) : std::string();
            if (unit.empty()) unit = "oms/tim";
            DrawLeakageDiagram(s, leakage_, unit);
        },
        QSize(300, 150), side);
    leakPic_->setObjectName("LeakingPicture");
    for (QWidget* x : {static_cast<QWidget*>(leakingExpl_), static_cast<QWidget*>(leakfaktExpl_), leakPic_}) {
        col->addWidget(x);
        x->setVisible(kind_ == 5);
    }
    for (const char* name : {"leaking", "leakfakt"})
        if (QLineEdit* e = box(name)) connect(e, &QLineEdit::textChanged, this, [this] { drawLeakage(); });
    // The first curve is drawn by hand, because the boxes were filled before their signals were
    // connected. The labels and the picture must exist at this point.
    drawLeakage();
}

void SystemEditorExtras::buildHeatExchanger(QWidget* side, QVBoxLayout* col) {
    // The heat exchanger's detailed settings: "advanced" starts them from
    // nothing, "set" opens them (both on the editing copy).
    {
        const int t = editor_.shownDayType();
        auto* advanced = new QCheckBox("advanced", side);
        advanced->setObjectName("AdvancedVVX");
        // The option is stored as a float, 1 for on. It is read from the editing copy, so an
        // earlier change in the same dialog shows here.
        advanced->setChecked(editor_.draft().HxOptionStored(t, 1) == 1);
        auto* set = new QPushButton("set", side);
        set->setObjectName("AdvancedVVX_Set");
        set->setAutoDefault(false);
        set->setVisible(advanced->isChecked());
        auto* hx = new QHBoxLayout;
        hx->addWidget(advanced);
        hx->addWidget(set);
        col->addLayout(hx);
        const bool recovery = kind_ >= 1 && kind_ <= 3;
        advanced->setVisible(recovery);
        // A stored option may have made the button visible just above; a kind without heat
        // recovery hides it again.
        if (!recovery) set->setVisible(false);
        connect(advanced, &QCheckBox::clicked, this, [this, set](bool on) {
            const int u = editor_.shownDayType();
            // Ticking empties the detailed settings first and then raises the flag. Unticking only
            // lowers the flag and leaves the settings in the editing copy until the next tick
            // clears them.
            if (on) ClearHxAdvanced(editor_.draft(), u);
            editor_.draft().HxOptionStored(u, 1) = on ? 1.0f : 0.0f;
            set->setVisible(on);
        });
        connect(set, &QPushButton::clicked, this, [this] { OpenHeatExchanger(); });
    }
}

void SystemEditorExtras::buildSpecialDetails(QWidget* side, QVBoxLayout* col) {
    // "Special": the six detail values of a naturally ventilated system, as
    // the loss table holds them (column 5, rows 1..6); shown, not edited.
    auto* special = new QPushButton("Special", side);
    special->setObjectName("Details6Set");
    special->setAutoDefault(false);
    special->setVisible(kind_ == 5);
    col->addWidget(special);
    auto* details = new QGroupBox(side);
    details->setObjectName("Details6");
    auto* dg = new QGridLayout(details);
    std::array<QLineEdit*, 6> detail{};
    for (int i = 0; i < 6; ++i) {
        detail[i] = new QLineEdit(details);
        detail[i]->setObjectName(QString("Bvt_DetailsT_%1").arg(i));
        detail[i]->setReadOnly(true);
        // Two rows of three: value 4 stands in row 1, column 1. The hide button takes the row
        // below.
        dg->addWidget(detail[i], i / 3, i % 3);
    }
    auto* noSet = new QPushButton("TaBort", details);
    noSet->setObjectName("Details6Noset");
    noSet->setAutoDefault(false);
    dg->addWidget(noSet, 2, 2);
    details->hide();
    col->addWidget(details);
    // The values are read anew at each click, so they follow the day type shown and the editing
    // copy as it is now. A decimal sign of zero means none is set, and the point is kept.
    connect(special, &QPushButton::clicked, this, [this, details, detail] {
        const int u = editor_.shownDayType();
        for (int i = 1; i <= 6; ++i)
            detail[i - 1]->setText(QString::number(editor_.draft().Bv_SysLossTable(u, 6, i))
                                       .replace('.', QChar(editor_.services().decimalSign ? editor_.services().decimalSign : '.')));
        details->show();
    });
    connect(noSet, &QPushButton::clicked, details, &QWidget::hide);
}

void SystemEditorExtras::buildFanSchedule(QWidget* side, QVBoxLayout* col) {
    // The fan schedule of the shown type, where the dialog carries one.
    auto* sched = new QHBoxLayout;
    scheduleName_ = new QLineEdit(side);
    scheduleName_->setObjectName("NamnSh");
    scheduleRemove_ = new QPushButton("Ta bort", side);
    scheduleRemove_->setObjectName("DelSh");
    scheduleRemove_->setAutoDefault(false);
    sched->addWidget(scheduleName_);
    sched->addWidget(scheduleRemove_);
    col->addLayout(sched);
    schedulePicture_ = new FanSchedulePicture(text_, editor_.services().decimalSign, side);
    col->addWidget(schedulePicture_);
    // The draft belongs to the dialog and may be absent; showSchedule then hides the name and the
    // remove button. Changes made elsewhere reach this section through the signal.
    if (FanScheduleDraft* d = FanScheduleDraft::Of(&w_)) connect(d, &FanScheduleDraft::changed, this, [this] { showSchedule(); });
    // textEdited fires for typing only. With textChanged, the setText in showSchedule would rename
    // the schedule again each time it is shown.
    connect(scheduleName_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (FanScheduleDraft* d = FanScheduleDraft::Of(&w_)) d->Rename(editor_.shownDayType(), S(t));
    });
    // The section is shown anew whatever the answer was, since the draft alone knows whether the
    // schedule is still there.
    connect(scheduleRemove_, &QPushButton::clicked, this, [this] {
        if (FanScheduleDraft* d = FanScheduleDraft::Of(&w_)) d->AskRemove(editor_.shownDayType());
        showSchedule();
    });
    showSchedule();
}

void SystemEditorExtras::connectPanelButtons(QWidget* side, QVBoxLayout* col) {
    // The panel of fans and losses and the fan table.
    if (auto* b = w_.findChild<QPushButton*>("Detalx")) {
        // This button is part of the editor's own page, so it may be missing, and then there is
        // nothing to connect. The fan table below is off for kind 5, the loss panel is not.
        b->setEnabled(kind_ >= 1 && kind_ <= 5);
        connect(b, &QPushButton::clicked, this, [this] { OpenLossPanel(); });
    }
    auto* look = new QPushButton("Temperatur ökning över fläktar...", side);
    look->setObjectName("Look");
    look->setAutoDefault(false);
    look->setEnabled(kind_ >= 1 && kind_ <= 4);
    col->addWidget(look);
    connect(look, &QPushButton::clicked, this, [this] { OpenFanTable(); });
    // The stretch takes up spare height, so the sections above keep their size and stay at the
    // top.
    col->addStretch(1);
}

void SystemEditorExtras::buildHelpButtons(QGridLayout* grid) {
    // A help button beside the fields it explains (grid row, index).
    const int helpAt[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 35}, {6, 7}, {7, 6},
                             {8, 9}, {9, 10}, {10, 15}, {11, 36}, {12, 36}, {13, 28}, {20, 29}, {21, 17}};
    for (const auto& h : helpAt) {
        auto* b = new QPushButton("?", &w_);
        // Index 36 stands at two rows, 11 and 12. The suffix keeps the object names apart: hlp_36
        // and hlp_36_b.
        b->setObjectName(QString("hlp_%1").arg(h[1]) + (h[0] == 12 ? "_b" : ""));
        b->setAutoDefault(false);
        b->setMaximumWidth(24);
        if (grid) grid->addWidget(b, h[0], 4);
        // The leakage's help stands at its boxes, which natural draught alone has.
        if (h[1] == 36) b->setVisible(kind_ == 5);
        // The button follows the box it explains. isHidden() is asked because nothing counts as
        // visible while the window is being built.
        if (h[1] == 28)
            if (auto* autoFlow = w_.findChild<QWidget*>("Auto_flow")) b->setVisible(!autoFlow->isHidden());
        connect(b, &QPushButton::clicked, this, [this, i = h[1]] { Help(i); });
    }
}

void SystemEditorExtras::showStartCooling() {
    // The page as comfort cooling leaves it. A cold supply temperature
    // stored at the range's floor is the "not given" of a page without
    // cooling: it reads "-999" again, which stores the same, and the upper
    // outdoor temperature is kept for switching the coil on.
    if (QLabel* l = w_.findChild<QLabel*>("airtemptext_1")) warmCaption_ = l->text();
    // The warm row's caption was kept just before this, because showCooling may replace it and
    // needs the first text to put it back.
    if (kind_ >= 1 && kind_ <= 3) {
        QLineEdit* cold = box("invalue_3");
        bool ok = false;
        const double t = cold ? QString(cold->text()).replace(',', '.').toDouble(&ok) : 0;
        // "-50" or "-50,0" with cooling off goes through switchCooling and becomes the "not given"
        // mark, so showCooling can then hide the lower rows. With cooling on, or with a text that
        // is no number, the box is left alone.
        if (!acOn() && ok && t <= -50) switchCooling(false);
        showCooling(acOn());
        drawSupplyAir();
    }
}

// Uses the built-in text both when there is no text source and when the source has nothing under
// the number.
std::string SystemEditorExtras::langText(int n, const char* fallback) const {
    std::string t = text_ ? text_(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

// Temperature control counts only while its box is offered; comfort cooling counts by its tick,
// shown or not. Before those boxes exist the stored value answers, which the first drawing in
// buildSupplyAir depends on.
bool SystemEditorExtras::acOn() const {
    const bool stemp = stemp_ && !stemp_->isHidden() && stemp_->isChecked();
    return stemp || (ac_ ? ac_->isChecked() : editor_.EditorValues().comfortCooling);
}

// SetCooling changes the box texts in place, and what it leaves in 3 and 4 is written to the page.
// setText does not emit textEdited, so code that listens for typing stays quiet and the mirror box
// 0 has to be filled here as well.
void SystemEditorExtras::switchCooling(bool on) {
    SupplyAirBoxes b = boxes();
    std::string factor = S(factor_->text());
    const CoolingView view = cooling_.SetCooling(on, kind_, b, factor, langText(3273, "Tilluft = "));
    // Filled, not typed: the cold box's mirror in the demand panel follows here.
    for (int i : {3, 4})
        if (QLineEdit* e = box(("invalue_" + std::to_string(i)).c_str())) e->setText(Q(b[i]));
    if (QLineEdit* e = box("invalue_0")) e->setText(Q(b[3]));
    // Switching off leaves the machine choice and the factor box untouched, so they are still
    // there when cooling comes back on.
    if (!on) return;
    district_->setChecked(view.districtCooling);
    chiller_->setChecked(!view.districtCooling);
    factor_->setVisible(view.factorShown);
    if (auto* l = w_.findChild<QLabel*>("Kylfaktorlabel")) l->setVisible(view.factorShown);
}

void SystemEditorExtras::showCooling(bool on) {
    QLineEdit* cold = box("invalue_3");
    // With cooling off, a real cold temperature such as "16" keeps the rows on the page; only
    // "-999" lets them go.
    const bool notGiven = cold && cold->text().trimmed() == "-999";
    // The lower rows hide only where nothing is left in them to run.
    const bool rows = on || !notGiven;
    // Caption, box and help button of a row go together. Names that are not in the window are
    // skipped.
    for (const char* name : {"airtemptext_2", "airtemptext_3", "airtemptext_4", "invalue_2", "invalue_3", "invalue_4",
                             "hlp_2", "hlp_3", "hlp_4"})
        if (auto* w = w_.findChild<QWidget*>(name)) w->setVisible(rows);
    if (auto* l = w_.findChild<QLabel*>("airtemptext_1"))
        l->setText(rows ? warmCaption_
                        : Q(langText(3271, "Tilluftstemperatur") + langText(3272, " (utan kyla)")));
    offCaption_->setVisible(!rows);
    if (!rows) {
        const QString warm = box("invalue_1") ? box("invalue_1")->text() : QString();
        offCaption_->setText(Q(langText(3273, "Tilluft = ")) + warm + "°C");
    }
    // This goes by the cooling switch itself, not by whether the rows stay. Fill looks at whether
    // the frame is hidden, so it also decides if a cooling factor is handed over.
    coolingFrame_->setVisible(on && kind_ >= 1 && kind_ <= 3);
}

QLineEdit* SystemEditorExtras::box(const char* name) const { return w_.findChild<QLineEdit*>(name); }

// Index and box name match: b[3] is the text of invalue_3. A box missing from the window leaves an
// empty text. Entry 7 has no box on the page and is "0" until drawSupplyAir sets it.
SupplyAirBoxes SystemEditorExtras::boxes() const {
    SupplyAirBoxes b{};
    for (int i = 0; i <= 6; ++i)
        if (QLineEdit* e = box(("invalue_" + std::to_string(i)).c_str())) b[i] = S(e->text());
    b[7] = "0";
    return b;
}

// Works everything out from the boxes as they stand now, so it can be called after any change and
// in any number.
void SystemEditorExtras::drawSupplyAir() {
    const int u = editor_.shownDayType();
    SupplyAirBoxes b = boxes();
    // The demand control's addition: only whether there is one counts.
    b[7] = editor_.draft().Bv_DiffInAirTempValueProject(u) != 0 ? "1" : "0";
    // The diagram is filled in place here and painted later, when Qt handles the update.
    DrawSupplyAir(diagram_, kind_, b, demand_.frameShown(), acOn(), false);
    if (pic_) pic_->update();
}

void SystemEditorExtras::drawLeakage() {
    QLineEdit* l0 = box("leaking");
    QLineEdit* l20 = box("leakfakt");
    if (!l0 || !l20) return;
    // A decimal comma is read as a point, so "0,5" gives 0.5. A text that is no number gives 0, so
    // a half-typed box still yields a curve.
    const auto num = [](const QString& t) { return QString(t).replace(',', '.').toDouble(); };
    leakage_ = LeakageCurveOf(num(l0->text()), num(l20->text()));
    const double v = editor_.volumeForFlows(), a = editor_.areaForFlows();
    // The explanations get the text as typed, not the number read from it, together with the
    // volume and area the editor uses for its flows.
    leakingExpl_->setText(Q(LeakageFlowText(S(l0->text()), v, a)));
    leakfaktExpl_->setText(Q(LeakageFlowText(S(l20->text()), v, a)));
    leakPic_->update();
}

void SystemEditorExtras::showSchedule() {
    FanScheduleDraft* d = FanScheduleDraft::Of(&w_);
    const int u = editor_.shownDayType();
    // No draft in the dialog and no schedule for this day type are treated alike: the name and
    // remove button go, and the day pattern comes back.
    const bool has = d && d->Has(u);
    scheduleName_->setVisible(has);
    scheduleRemove_->setVisible(has);
    if (has) scheduleName_->setText(Q(d->Name(u)));
    // The schedule's own picture stands in for the day pattern of the flows.
    const std::optional<Shema> s = has ? d->Schedule(u) : std::nullopt;
    // A null pointer tells the picture that there is no schedule to draw.
    schedulePicture_->Show(s ? &*s : nullptr);
    if (QWidget* day = w_.findChild<QWidget*>("FanPicture")) day->setVisible(!has);
}

// A hidden demand or comfort-cooling box leaves the value that came in, so a choice the page does
// not offer is kept. Temperature control differs: hidden means off.
void SystemEditorExtras::Fill(ClimateEditorValues& v) const {
    if (demandBox_ && !demandBox_->isHidden()) v.demandControl = demandBox_->isChecked();
    if (ac_ && !ac_->isHidden() && ac_->isEnabled()) v.comfortCooling = ac_->isChecked();
    if (stemp_) v.supplyTempControl = !stemp_->isHidden() && stemp_->isChecked();
    // Emptied first, so a hidden cooling frame hands over no factor. District cooling always hands
    // over "1", whatever the factor box holds.
    v.coolFactor.clear();
    if (coolingFrame_ && !coolingFrame_->isHidden())
        v.coolFactor = district_->isChecked() ? std::string("1") : S(factor_->text());
}

void SystemEditorExtras::OpenLossPanel() {
    // One panel at a time: a second one would start from its own copy of the fields, and the later
    // OK would overwrite the earlier.
    if (lossPanel_) {
        lossPanel_->raise();
        return;
    }
    const int u = editor_.shownDayType();
    QLineEdit* fantal = box("fantal");
    QLineEdit* recovery = box("invalue_5");
    LossPanelWindow::Setup s;
    s.kind = kind_;
    s.dayType = u;
    s.ui = editor_.services().ui;
    // The SFP comes from the editor's box as typed, so a value not yet stored is already in the
    // panel; the rest comes from the editing copy.
    s.fields = FillLossPanel(editor_.draft(), u, fantal ? S(fantal->text()) : std::string(), editor_.services().decimalSign);
    s.recovery = recovery ? QString(recovery->text()).replace(',', '.').toDouble() : 0;
    // Exhaust air and natural draught have no heat recovery, so a number left in the box must not
    // reach the panel.
    if (kind_ > 3) s.recovery = 0;
    s.supplyTemp = box("invalue_1") ? S(box("invalue_1")->text()) : std::string();
    s.text = text_;
    s.decimalSign = editor_.services().decimalSign;
    // "Skriv ut" prints the drawing under the page form of every printout.
    if (const PagePrinter& page = editor_.services().printPage)
        s.print = [page](const LossPanelPicture& pic, const std::string& title) {
            // The inner function holds the picture by reference, so the printer has to call it
            // before this call returns. The printer itself was copied into the outer function and
            // does not depend on the services staying as they are.
            return page(title, [&pic](Printing& e) { PrintLossPanel(e, pic); });
        };
    if (const auto& temps = editor_.services().classTemps) s.classTemps = [temps, u] { return temps(u); };
    // OK writes the panel into the dialog's editing copy and its SFP into the
    // editor's box; the dialog's OK commits both.
    s.ok = [this, u, fantal](const LossPanelFields& f) {
        StoreLossPanel(f, kind_, editor_.draft(), u);
        if (fantal) {
            fantal->setText(Q(f.lees[8]));
            // setText emits textChanged but not textEdited. The signal is sent by hand so that
            // code waiting for typing in this box takes the panel's SFP as if the user had entered
            // it.
            emit fantal->textEdited(fantal->text());
        }
    };
    auto* p = new LossPanelWindow(std::move(s), &w_);
    p->setAttribute(Qt::WA_DeleteOnClose);
    // The editor is blocked while the panel is open, so its boxes and day type cannot change
    // underneath the panel.
    p->setWindowModality(Qt::ApplicationModal);
    lossPanel_ = p;
    p->show();
}

void SystemEditorExtras::OpenHeatExchanger() {
    if (heatExchanger_) {
        heatExchanger_->raise();
        return;
    }
    const int u = editor_.shownDayType();
    QLineEdit* recovery = box("invalue_5");
    // The efficiency typed on the page is the design one the dialog starts from.
    if (recovery) editor_.draft().Bv_SysHourValue_2(u, 2, 4) = static_cast<float>(
                      QString(recovery->text()).replace(',', '.').toDouble());
    HeatExchangerAdvancedWindow::Setup s;
    // The test case comes from the services when they carry one, otherwise from this object. OK
    // writes it back to the same place, so the next opening starts from the values last used.
    HxTestCase* test = editor_.services().hxTest ? editor_.services().hxTest : &hxTest_;
    // The efficiency from the page must already be in the editing copy, because the fields are
    // filled from there.
    s.fields = FillHxAdvanced(editor_.draft(), u, *test);
    s.area = editor_.areaForFlows();
    s.text = text_;
    s.ok = [this, u, recovery, test](const HxAdvancedFields& f) {
        StoreHxAdvanced(f, editor_.draft(), u);
        *test = f.test;
        if (recovery) {
            // The dialog's result returns to the recovery box. The text change also renews the
            // cooling power in SystemEditorCooling, which listens to this box; textEdited is sent
            // by hand for code that waits for typing.
            recovery->setText(Q(f.vgrad[7]));
            emit recovery->textEdited(recovery->text());
        }
    };
    auto* w = new HeatExchangerAdvancedWindow(std::move(s), &w_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    heatExchanger_ = w;
    w->show();
}

void SystemEditorExtras::OpenFanTable() {
    if (fanTable_) {
        fanTable_->raise();
        return;
    }
    auto* d = new QDialog(&w_);
    d->setObjectName("ViewTemp");
    const auto said = [this](int n, const char* builtIn) { return Q(langText(n, builtIn)); };
    d->setWindowTitle(said(19935, "Temperatur ökning över"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(d);
    const QString rows[5] = {said(19936, "Max luftflöde"), said(19937, "Halva maxluftflödet"),
                             said(19938, "Hygienluftflöde dag"), said(19939, "Hygienluftflöde natt"),
                             Q(FilledText(langText(19940, "%1% av maxluftflödet"), {"10"}))};
    // Shared because the table must outlive this function: the lambdas connected below each hold a
    // share, and it is freed when the dialog and its connections are gone.
    auto table = std::make_shared<FanRiseTable>();
    table->decimalSign = editor_.services().decimalSign;
    const auto text = [this](const char* name) { return box(name) ? S(box(name)->text()) : std::string(); };
    // Rows 0, 2 and 3 take their flows from the editor's boxes, empty where a box is missing. The
    // half-flow and ten-per-cent rows, 1 and 4, are not set here.
    table->flow[0] = text("MaxFlowExc");
    table->flow[2] = text("HygDayExc_0");
    table->flow[3] = text("HygNightExc_0");
    table->sfpMax = text("fantal");
    g->addWidget(new QLabel("[m³/s]", d), 0, 1);
    g->addWidget(new QLabel("SFP", d), 0, 2);
    g->addWidget(new QLabel(said(19941, "Temperaturökning [°C]"), d), 0, 3);
    std::array<QLineEdit*, 5> flows{};
    std::array<QLabel*, 5> sfp{}, rise{};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(rows[i], d), i + 1, 0);
        flows[i] = new QLineEdit(d);
        flows[i]->setObjectName(QString("ViewTempFlow_%1").arg(i));
        g->addWidget(flows[i], i + 1, 1);
        sfp[i] = new QLabel(d);
        sfp[i]->setObjectName(QString("ViewTempSFP_%1").arg(i));
        g->addWidget(sfp[i], i + 1, 2);
        rise[i] = new QLabel(d);
        rise[i]->setObjectName(QString("ViewTempTemp_%1").arg(i));
        g->addWidget(rise[i], i + 1, 3);
    }
    const char* paramName[4] = {"ViewTempSFPI", "ViewTempMinEff", "ViewTempExponent", "ViewTempPart"};
    const QString paramText[4] = {said(19942, "SFP vid maxflöde"),
                                  said(19943, "Mineffekt anges som procent av SFP vid maxflöde, och är här"),
                                  said(19944, "Exponenten är i detta fall "),
                                  said(19945, "% av systemets totala tryckfallpga friktion vid flöde")};
    std::array<QLineEdit*, 4> params{};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(paramText[i], d), 6 + i, 0, 1, 2);
        params[i] = new QLineEdit(d);
        params[i]->setObjectName(paramName[i]);
        g->addWidget(params[i], 6 + i, 2);
    }
    auto* cancel = new QPushButton(said(10092, "Avbryt"), d);
    cancel->setObjectName("ViewTempCancel");
    cancel->setAutoDefault(false);
    g->addWidget(cancel, 10, 3);
    connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    const auto show = [=] {
        for (int i = 0; i < 5; ++i) {
            // A box is written only when its text differs. Setting the same text again would move
            // the cursor to the end while the user types in the middle of a number.
            if (flows[i]->text() != Q(table->flow[i])) flows[i]->setText(Q(table->flow[i]));
            // Row 0 shows the SFP at full flow, which is a parameter and not a calculated entry.
            sfp[i]->setText(i == 0 ? Q(table->sfpMax) : Q(table->sfp[i]));
            rise[i]->setText(Q(table->rise[i]));
        }
    };
    const auto recalc = [=] {
        // The parameters are read back from their boxes at every recalculation. The boxes must
        // therefore be filled from the table before the first call, or empty texts would replace
        // the table's starting values.
        table->sfpMax = S(params[0]->text());
        table->minEff = S(params[1]->text());
        table->exponent = S(params[2]->text());
        table->part = S(params[3]->text());
        RecalcFanRiseTable(*table);
        show();
    };
    params[0]->setText(Q(table->sfpMax));
    params[1]->setText(Q(table->minEff));
    params[2]->setText(Q(table->exponent));
    params[3]->setText(Q(table->part));
    for (int i = 0; i < 5; ++i)
        connect(flows[i], &QLineEdit::textEdited, d, [=](const QString& t) {
            table->flow[i] = S(t);
            table->editedRow = i;
            recalc();
        });
    // A changed parameter keeps the row edited last as the starting point.
    for (QLineEdit* p : params) connect(p, &QLineEdit::textEdited, d, [=] { recalc(); });
    // The first calculation starts from the row of the largest flow.
    table->editedRow = 0;
    recalc();
    fanTable_ = d;
    d->show();
}

void SystemEditorExtras::Help(int index) {
    const SystemEditorHelp h = SystemEditorHelpText(index, kind_, text_);
    // Help that consists of examples gets a window of its own, opened once and then raised;
    // everything else is a plain message.
    if (h.examples) {
        if (examples_) {
            examples_->raise();
            return;
        }
        auto* d = new QDialog(&w_);
        d->setObjectName("Forkl1");
        const QString heading = Q(langText(19946, "Några exempel på hur diagrammet kan se ut"));
        d->setWindowTitle(heading);
        d->setAttribute(Qt::WA_DeleteOnClose);
        auto* g = new QGridLayout(d);
        auto* head = new QLabel(heading, d);
        head->setObjectName("Beskrfan0");
        g->addWidget(head, 0, 0, 1, 3);
        for (int i = 0; i < 6; ++i) {
            const FanDayDiagram pattern = FanDayPattern(Example(i));
            // The pattern is captured by value, because painting happens long after this loop has
            // ended.
            auto* pic = new PaintedPlot([pattern](QWidget& w) { PaintFanDay(w, pattern); }, QSize(220, 90), d);
            pic->setObjectName(QString("Image1_%1").arg(i));
            auto* cap = new QLabel(Q(langText(19947 + i, SystemEditorExampleCaptions()[static_cast<std::size_t>(i)])), d);
            cap->setObjectName(QString("Beskrfan_%1").arg(i));
            cap->setWordWrap(true);
            cap->setMaximumWidth(220);
            // Pictures stand in rows 1 and 3 with their captions right below, three to a row.
            // Example 4 has its picture in row 3, column 1, its caption in row 4 and text number
            // 19951.
            g->addWidget(pic, 1 + 2 * (i / 3), i % 3);
            g->addWidget(cap, 2 + 2 * (i / 3), i % 3);
        }
        auto* cancel = new QPushButton("&" + Q(langText(10092, "Avbryt")), d);
        cancel->setObjectName("CancelBeskrfan");
        cancel->setAutoDefault(false);
        g->addWidget(cancel, 5, 2);
        connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
        examples_ = d;
        d->move(w_.mapToGlobal(QPoint(0, 0)));
        d->show();
        return;
    }
    // Without a dialog service nothing is shown. A help text without a title of its own gets a
    // general one.
    if (UserDialogs* ui = editor_.services().ui) ui->message(h.text, h.title.empty() ? "Information" : h.title);
}

}  // namespace kd7
