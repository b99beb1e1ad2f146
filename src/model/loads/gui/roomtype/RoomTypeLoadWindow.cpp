/*
 * Puts the room-type loads on screen and passes what the user does to a RoomTypeLoadEditor, which
 * holds the editing copies. The grid shows one room type and one user-day type at a time: las
 * fills it from the copies and skriv writes it back, so handlers that let the editor work on the
 * copies as typed call skriv first and las after. RoomTypeChange does both when the room type
 * changes, and OK runs it before Commit. The handlers share three flags: filling_ mutes them while
 * code fills boxes, firstChange_ skips one write-back, and loading_ marks construction.
 * layoutWinter decides which boxes show, after which the schedule panels and help buttons adapt to
 * the result.
 */
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/roomtype/RoomTypeSchedulePanel.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "model/loads/InputHelp.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "platform/Numerics.h"
#include "print/gui/PdfPrint.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "ui/program/OkForm.h"
#include "ui_RoomTypeLoadWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <variant>

namespace kd7 {

namespace {

// Object names of the value boxes without their cell number, by family f (0 load, 1 energy factor,
// 2 power factor) and kind k (lighting, persons, machines). bind appends the cell: f 1, k 1, i 2
// gives "psvarde_2", the energy factor of persons on a winter day. The names must match those in
// the form.
const char* kFamily[3][3] = {{"bvarde", "pvarde", "mvarde"},
                             {"bsvarde", "psvarde", "msvarde"},
                             {"bsevarde", "psevarde", "msevarde"}};

}  // namespace

// bind connects the handlers before the values are set, so every setText and setValue here can run
// one. setChecked sends no clicked signal; what a click would have done is therefore done by hand
// where it is needed.
RoomTypeLoadWindow::RoomTypeLoadWindow(RoomTypeLoadInput& project, ShemaGrupp& schedules, float totalArea,
                                       RoomTypeLoadEditor::Services services, const NumericInputContext& numbers,
                                       const TextTable* texts, QWidget* parent)
    : QDialog(parent),
      editor_(std::make_unique<RoomTypeLoadEditor>(project, schedules, totalArea, std::move(services))),
      numbers_(numbers),
      ui_(std::make_unique<Ui::RoomTypeLoadWindow>()) {
    bind();
    // Must follow bind, which sets the label and panel pointers Translate uses, and precede
    // vbel_Click(4), which shows the personsUnit_ chosen there.
    if (texts) Translate(*texts);
    RoomTypeLoadEditor& e = *editor_;
    // The handler connected in bind reads this text straight back, so from here on the editor's
    // copy is the number as shown.
    personHeat_->setText(text(e.Lv_PersonHeatVar));
    vbel_[4]->setChecked(e.Ll_PersonsAsNumberShown == 1);
    // Sets the unit and shows or hides the heat per person. The value boxes are not filled yet:
    // loading_ keeps the call from writing them over the copies.
    vbel_Click(4);
    personVariated_->setChecked(e.PersonVariated == 1);
    twoZone_->setChecked(e.TwoUserDays != 0);
    for (auto* b : dayType_) b->setVisible(e.TwoUserDays != 0);
    solar_->setChecked(e.SolarLoad != 0);
    eneEff_->setChecked(e.Ene_Eff == 1);
    aSam_->setChecked(e.A_Sam == 1);
    aSam_->setVisible(e.Ene_Eff == 1);
    // The share field needs no conversion here: RoomTypeChange below fills it in the unit the
    // editor holds.
    meas_[e.AreaInM2 ? 1 : 0]->setChecked(true);
    const int n = e.Get_Llt_Max_rumstyper();
    scroll_->setRange(1, n);
    scroll_->setValue(1);
    sharePanel_->setVisible(n > 1);
    // Called outright because setValue(1) sends no signal when the scroll bar already stands at 1.
    RoomTypeChange();
    loading_ = false;
}

RoomTypeLoadWindow::~RoomTypeLoadWindow() {
    // A box that has the focus when the window is deleted reports its
    // editing finished from the widget's destructor, after this window's
    // part is gone: its handlers must not run then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// setupUi comes first since it creates the widgets all the pointers refer to. Handlers that call a
// member such as switchEditor test it when they run, so the owner can set it after construction.
void RoomTypeLoadWindow::bind() {
    ui_->setupUi(this);
    connect(ui_->UseAdvanceMenu, &QPushButton::clicked, this, [this] {
        if (switchEditor) switchEditor();
    });
    roomNr_ = ui_->Rumstypsnr;
    typnamn_ = ui_->typnamn;
    scroll_ = ui_->VScroll1;
    sharePanel_ = ui_->HAndel;
    shareBar_ = ui_->HAndelvalue;
    label3_ = ui_->Label3;
    aktyta_ = ui_->Aktyta;
    meas_ = ControlArray<QRadioButton, 2>(*this, "meas");
    twoZone_ = ui_->TWOZONE;
    dayType_ = ControlArray<QPushButton, 4>(*this, "WorkingDay_Weekend");
    winterHeads_ = {ui_->textvbel_6, ui_->tex_2, ui_->tex_3};
    unitPersons_ = ui_->wa_1;
    vbel_ = ControlArray<QCheckBox, 5>(*this, "vbel");
    personHeatLabel_ = ui_->LPersonVärme;
    personHeat_ = ui_->LPersonVärmeVal;
    personVariated_ = ui_->PersonVariated;
    eneEff_ = ui_->Ene_Eff;
    aSam_ = ui_->A_Sam;
    solar_ = ui_->Sollast;
    coolDisp_ = ui_->CoolDisp;
    vbel_[3]->hide();  // in the local-cooling panel

    // Comes for changes made by code as well as by the user. Code that moves the bar without
    // wanting a room change sets filling_ first.
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { RoomTypeChange(); });
    const auto newRoomType = ControlArray<QPushButton, 2>(*this, "New_rt");
    for (int i = 0; i < 2; ++i) connect(newRoomType[i], &QPushButton::clicked, this, [this, i] { New_rt_Click(i); });
    // textEdited comes only from typing, so filling the name or the share when another room type
    // is shown does not mark the input as changed.
    connect(typnamn_, &QLineEdit::textEdited, this, [this] { editor_->Pl_CalcPending = true; });
    for (int i = 0; i < 2; ++i) connect(meas_[i], &QRadioButton::clicked, this, [this, i] { meas_Click(i); });
    connect(aktyta_, &QLineEdit::textEdited, this, [this] {
        editor_->SetShareFromField(editor_->Ll_CurrentRoomType, number(aktyta_));
        editor_->Pl_CalcPending = true;
        showShareBar();
    });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    for (int i = 0; i < 4; ++i)
        connect(dayType_[i], &QPushButton::clicked, this, [this, i] { WorkingDay_Weekend_Click(i); });
    connect(twoZone_, &QCheckBox::clicked, this, [this](bool on) { TWOZONE_Click(on); });

    // The value grid.
    for (int k = 0; k < 3; ++k) {
        for (int f = 0; f < 3; ++f)
            for (int i = 0; i < 4; ++i) {
                QLineEdit* e = Control<QLineEdit>(*this, QString("%1_%2").arg(kFamily[f][k]).arg(i));
                boxes_[f][k][i] = e;
                // textChanged, unlike textEdited, also follows setText. The copying from summer to
                // winter boxes and from energy to power factors depends on that.
                connect(e, &QLineEdit::textChanged, this, [this, f, k, i] { valueChanged(f, k, i); });
                connect(e, &QLineEdit::editingFinished, this, [this, e, f] {
                    // Leaving a box writes its number plainly; an emptied
                    // load box, or one that holds no number, stays as typed,
                    // for OK to name it: never a 0 the user did not type.
                    if (f == 0 && (e->text().trimmed().isEmpty() || !HoldsNumber(*e))) return;
                    // Only load boxes keep a text that is no number. A factor box is always
                    // rewritten with what number() made of it.
                    e->setText(text(static_cast<float>(number(e))));
                });
            }
        connect(vbel_[k], &QCheckBox::clicked, this, [this, k] { vbel_Click(k); });
    }

    // Options.
    connect(vbel_[4], &QCheckBox::clicked, this, [this] {
        // The unit and the flag are switched first, then the values are converted. The two are
        // separate because the constructor needs the first without the second: stored values are
        // already in the stored unit.
        vbel_Click(4);
        PersonsAsNumberToggled();
    });
    connect(personHeat_, &QLineEdit::textChanged, this,
            [this] { editor_->Lv_PersonHeatVar = static_cast<float>(number(personHeat_)); });
    connect(eneEff_, &QCheckBox::clicked, this, [this](bool on) { Ene_Eff_Click(on); });
    connect(aSam_, &QCheckBox::clicked, this, [this](bool on) { A_Sam_Click(on); });
    connect(personVariated_, &QCheckBox::clicked, this, [this](bool on) { editor_->PersonVariated = on ? 1 : 0; });
    connect(solar_, &QCheckBox::clicked, this, [this](bool on) { editor_->SolarLoad = on ? 1 : 0; });

    const auto schedules = ControlArray<QPushButton, 6>(*this, "tid");
    for (int p = 0; p < 6; ++p) connect(schedules[p], &QPushButton::clicked, this, [this, p] { tid_Click(p); });

    connect(ui_->skrivut, &QPushButton::clicked, this, [this] { skrivut_Click(); });
    // Stays off until SetPrintout has supplied the settings to print with.
    ui_->skrivut->setEnabled(false);
    // The order matters. The help buttons need editCooling_ and heaton_ to exist, and they move
    // coolDisp_ out of its grid, where buildCoolingPanel looks for it. The schedule panels go into
    // the cooling panel's grid, so that must have been built.
    buildSpecialPanel();
    buildCoolingPanel();
    buildTemperatureRequirements();
    buildSchedulePanels();
    buildHelpButtons();
    connect(ui_->OK_knapp, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    connect(ui_->cancel_knapp, &QPushButton::clicked, this, [this] { cancel_knapp_Click(); });
}

// Makes one "?" for each place, puts it in the same layout cell as its control and lets it appear
// and vanish with the control it follows.
void RoomTypeLoadWindow::buildHelpButtons() {
    // Beside each control its "?" explains (`hlp`(index)), and the control
    // whose showing the button follows: the factor rows' buttons go with
    // the rows' boxes, which the simultaneity switches show and hide.
    struct Place {
        // The control the button stands next to.
        QWidget* beside;
        // The control whose hiding hides the button; it differs from beside only for the factor
        // rows.
        QWidget* follows;
    };
    // The position in this table is the index given to HelpText, so an entry put in the middle
    // would shift the texts of all that follow. Example: button 8 stands beside sam_1 but follows
    // box(2, 0, 0), so it is gone while power factors equal energy factors.
    const std::array<Place, 25> places{{
        {ui_->textvbel_3, ui_->textvbel_3},  // 0 lighting
        {ui_->textvbel_4, ui_->textvbel_4},  // 1 persons
        {ui_->textvbel_5, ui_->textvbel_5},  // 2 machines
        {vbel_[0], vbel_[0]},
        {vbel_[1], vbel_[1]},
        {vbel_[2], vbel_[2]},
        {vbel_[4], vbel_[4]},  // 6 persons as a number
        {ui_->sam_0, box(1, 0, 0)},  // 7 + 2k: the energy-factor row of kind k
        {ui_->sam_1, box(2, 0, 0)},  // 8 + 2k: the power-factor row
        {ui_->sam_2, box(1, 1, 0)},
        {ui_->sam_3, box(2, 1, 0)},
        {ui_->sam_4, box(1, 2, 0)},
        {ui_->sam_5, box(2, 2, 0)},
        {ui_->wa_0, ui_->wa_0},  // 13..15 the value rows
        {ui_->wa_1, ui_->wa_1},
        {ui_->wa_2, ui_->wa_2},
        {personVariated_, personVariated_},  // 16
        {coolDisp_, coolDisp_},  // 17, 18 local cooling
        {editCooling_, editCooling_},
        {eneEff_, eneEff_},  // 19, 20 the two switches
        {aSam_, aSam_},
        {heaton_, heaton_},  // 21
        {ui_->tid_0, ui_->tid_0},  // 22 schedules
        {typnamn_, typnamn_},  // 23 the room type's name
        {aktyta_, aktyta_},  // 24 its share
    }};
    for (int k = 0; k < 25; ++k) {
        QWidget* beside = places[static_cast<std::size_t>(k)].beside;
        QLayout* in = nullptr;
        // The layouts are searched anew for each place, as earlier rounds have moved controls into
        // layouts of their own. indexOf gives -1 in a layout that does not hold the control
        // directly.
        for (QLayout* l : findChildren<QLayout*>())
            if (l->indexOf(beside) >= 0) in = l;
        auto* b = new QPushButton(QStringLiteral("?"), this);
        b->setObjectName(QString("hlp_%1").arg(k));
        // Push buttons in a dialog are auto-default, so without this Enter could press a "?".
        b->setAutoDefault(false);
        b->setMaximumWidth(24);
        connect(b, &QPushButton::clicked, this, [this, k] { hlp_Click(k); });
        if (in) {
            // The control and its "?" share the control's cell.
            auto* pair = new QWidget(this);
            auto* row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(2);
            // replaceWidget hands the old layout item to the caller, who must delete it; the
            // control itself lives on and moves into the new row.
            delete in->replaceWidget(beside, pair);
            row->addWidget(beside, 1);
            row->addWidget(b);
        }
        help_[static_cast<std::size_t>(k)] = b;
        helpFollows_[static_cast<std::size_t>(k)] = places[static_cast<std::size_t>(k)].follows;
        // From now on eventFilter hears when this control is shown or hidden.
        places[static_cast<std::size_t>(k)].follows->installEventFilter(this);
    }
}

void RoomTypeLoadWindow::showHelpButtons() {
    for (std::size_t k = 0; k < help_.size(); ++k) {
        // The slots are filled in index order, so the first empty one means the buttons are still
        // being built. An event of a control already watched can lead here in the meantime.
        if (!help_[k]) return;
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // every control while the window is not on screen yet.
        bool on = !helpFollows_[k]->isHidden();
        // The energy-equals-power switch's help goes with the simultaneity rows.
        if (k == 19) on = on && editor_->A_Sam == 1;
        help_[k]->setVisible(on);
    }
}

// ShowToParent and HideToParent come when a control itself is shown or hidden. The handler changes
// only the "?" buttons, which are not watched, so it cannot set itself off again. The event always
// goes on to the control.
bool RoomTypeLoadWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) showHelpButtons();
    return QDialog::eventFilter(watched, event);
}

void RoomTypeLoadWindow::hlp_Click(int index) {
    const std::string t = editor_->HelpText(index);
    if (!t.empty()) editor_->ui().message(t, editor_->text(kInformationTitle), MessageIcon::None);
}

void RoomTypeLoadWindow::buildSpecialPanel() {
    // "Multikommandon": the schedule commands for all loads, over the
    // window's top left corner until "Avbryt".
    special_ = new QFrame(this);
    // The frame is in no layout, so it lies over the other controls and has to be sized, moved and
    // raised by hand each time it opens.
    special_->setObjectName("SpecialW");
    special_->setFrameShape(QFrame::Box);
    special_->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(special_);
    auto* removeAll = new QPushButton(QStringLiteral("Ta bort alla shema"), special_);
    removeAll->setObjectName("DelAllSc_0");
    removeAll->setProperty("Tag", QStringLiteral("15211"));
    auto* listAll = new QPushButton(QStringLiteral("Lista alla shema"), special_);
    listAll->setObjectName("DelAllSc_1");
    listAll->setProperty("Tag", QStringLiteral("15212"));
    infoList_ = new QListWidget(special_);
    infoList_->setObjectName("Infolist");
    infoList_->setMinimumSize(360, 160);
    auto* cancel = new QPushButton(QStringLiteral("Avbryt"), special_);
    cancel->setObjectName("CancelSpecial");
    cancel->setProperty("Tag", QStringLiteral("7755"));
    for (QWidget* w : {static_cast<QWidget*>(removeAll), static_cast<QWidget*>(listAll),
                       static_cast<QWidget*>(infoList_), static_cast<QWidget*>(cancel)})
        v->addWidget(w);
    special_->move(0, 0);
    special_->hide();
    connect(ui_->Special, &QPushButton::clicked, this, [this] {
        special_->adjustSize();
        special_->move(0, 0);
        special_->raise();
        special_->show();
    });
    connect(cancel, &QPushButton::clicked, special_, &QWidget::hide);
    connect(removeAll, &QPushButton::clicked, this, [this] {
        // The editor asks first. When it removed nothing, the panel stays open and the boxes are
        // left alone.
        if (!editor_->DeleteAllSchedules()) return;
        // Writes the boxes back, then fills them again, so that those whose schedule is gone can
        // be typed in.
        RoomTypeChange();
        special_->hide();
    });
    connect(listAll, &QPushButton::clicked, this, [this] {
        // Without clearing, a second click would append the lines once more.
        infoList_->clear();
        for (const std::string& line : editor_->ScheduleLines()) infoList_->addItem(QString::fromStdString(line));
    });
}

// Makes the boxes for lowest and highest temperature and puts them in the two rows under the
// solar-load box. With that box in row 4, the lowest goes to row 5 and the highest to row 6.
void RoomTypeLoadWindow::buildTemperatureRequirements() {
    QGridLayout* grid = nullptr;
    int row = 0;
    for (QGridLayout* g : findChildren<QGridLayout*>()) {
        // indexOf gives -1 for a grid without the solar-load box. When no grid holds it, grid
        // stays null and the new controls are made but not placed.
        const int at = g->indexOf(solar_);
        if (at < 0) continue;
        int column = 0, rows = 0, columns = 0;
        g->getItemPosition(at, &row, &column, &rows, &columns);
        grid = g;
        break;
    }
    const auto word = [this](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(editor_->texts(), n, builtIn)); };
    heaton_ = new QCheckBox(word(19738, "Värme"), this);
    heaton_->setObjectName("heaton");
    coolon_ = new QCheckBox(word(19739, "krav på högsta tillåtna temperatur"), this);
    coolon_->setObjectName("coolon");
    const char* marks[2] = {"-999", "999"};  // no requirement
    for (int k = 0; k < 2; ++k) {
        limitLabel_[static_cast<std::size_t>(k)] = new QLabel(this);
        limitLabel_[static_cast<std::size_t>(k)]->setObjectName(QString("text_%1").arg(6 + k));
        limitValue_[static_cast<std::size_t>(k)] = new QLineEdit(marks[k], this);
        limitValue_[static_cast<std::size_t>(k)]->setObjectName(QString("tvarde_%1").arg(k));
        // The limit shows only while its box is ticked; until then the field holds the mark for no
        // requirement.
        limitLabel_[static_cast<std::size_t>(k)]->hide();
        limitValue_[static_cast<std::size_t>(k)]->hide();
        connect(limitValue_[static_cast<std::size_t>(k)], &QLineEdit::textEdited, this,
                [this] { editor_->Pl_CalcPending = true; });
    }
    limitLabel_[1]->setText(word(19740, "Högsta tillåtna temperatur (°C)"));
    if (grid) {
        QCheckBox* boxes[2] = {heaton_, coolon_};
        for (int k = 0; k < 2; ++k) {
            grid->addWidget(boxes[k], row + 1 + k, 0);
            grid->addWidget(limitLabel_[static_cast<std::size_t>(k)], row + 1 + k, 1);
            grid->addWidget(limitValue_[static_cast<std::size_t>(k)], row + 1 + k, 2);
        }
    }
    connect(heaton_, &QCheckBox::clicked, this, [this](bool on) { heatonClicked(on); });
    connect(coolon_, &QCheckBox::clicked, this, [this](bool on) { coolonClicked(on); });
}

// Shows the lowest-temperature field with 22 as a starting value, or hides it and puts the mark
// -999 back. The caption depends on whether a highest temperature is also ticked at this click.
void RoomTypeLoadWindow::heatonClicked(bool on) {
    limitLabel_[0]->setVisible(on);
    limitValue_[0]->setVisible(on);
    if (on) {
        limitLabel_[0]->setText(QString::fromStdString(TextOrDefault(
            editor_->texts(), coolon_->isChecked() ? 3127 : 3141,
            coolon_->isChecked() ? "Lägsta temperatur med kyla (°C)" : "Lägsta tillåtna temperatur (°C)")));
        limitValue_[0]->setText("22");
    } else {
        limitValue_[0]->setText("-999");
    }
    // Needed here because the field reports only typing, not the setText above.
    editor_->Pl_CalcPending = true;
}

// Works like heatonClicked, with 999 as the mark. The test of on must come before RequireCooling,
// which may give the user-day type a cooling power and must not do so when the box is cleared.
void RoomTypeLoadWindow::coolonClicked(bool on) {
    limitLabel_[1]->setVisible(on);
    limitValue_[1]->setVisible(on);
    limitValue_[1]->setText(on ? "22" : "999");
    editor_->Pl_CalcPending = true;
    // Without a design cooling power or a system the user-day type gets
    // 100 W/m²; the box tells so, whatever its answer.
    if (on && editor_->RequireCooling())
        (void)OkForm::Ask(QString::fromStdString(TextOrDefault(editor_->texts(), 3134, "Lokal kyla kräver en dimensionerande kyleffekt. Kyleffekten sätts till 100 W/m².")),
                          QString::fromStdString(TextOrDefault(editor_->texts(), 3135, "Ändra kyleffekten i luftbehandlingssystemet om det behövs.")),
                          false, editor_->texts(), this);
}

void RoomTypeLoadWindow::buildCoolingPanel() {
    editCooling_ = new QPushButton(QStringLiteral("Ändra"), this);
    editCooling_->setObjectName("EditCoolDisp");
    editCooling_->setProperty("Tag", QStringLiteral("15111"));
    // Puts the button in the column right of the local-cooling box, in the same row.
    for (QGridLayout* g : findChildren<QGridLayout*>()) {
        const int at = g->indexOf(coolDisp_);
        if (at < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        g->getItemPosition(at, &row, &column, &rows, &columns);
        g->addWidget(editCooling_, row, column + 1);
        break;
    }
    editCooling_->hide();
    // Nothing is zeroed at the click: the next RoomTypeChange reads the box and calls CoolingOff.
    // Ticking it again before that keeps the values.
    connect(coolDisp_, &QCheckBox::clicked, this, [this](bool on) {
        editCooling_->setVisible(on);
        editor_->Pl_CalcPending = true;  // switched off, the room type's values go at OK
    });
    connect(editCooling_, &QPushButton::clicked, this, [this] { showCoolingPanel(); });

    cooling_ = new QFrame(this);
    cooling_->setObjectName("CoolDishV");
    cooling_->setFrameShape(QFrame::Box);
    cooling_->setAutoFillBackground(true);
    auto* g = new QGridLayout(cooling_);
    coolingGrid_ = g;
    auto label = [this](const char* name, const char* text, const char* tag) {
        auto* l = new QLabel(QString::fromUtf8(text), cooling_);
        l->setObjectName(name);
        l->setProperty("Tag", QString::fromLatin1(tag));
        return l;
    };
    g->addWidget(label("KYcaption", "Lokal kyla t.ex. Kyldisk", "15106"), 0, 0, 1, 6);
    g->addWidget(label("KYsummer", "S O M M A R", "8404"), 1, 1, 1, 2, Qt::AlignHCenter);
    g->addWidget(label("KYwinter", "V I N T E R", "8405"), 1, 3, 1, 2, Qt::AlignHCenter);
    // Columns 1 to 4 are the cells i 0 to 3: summer day, summer night, winter day, winter night.
    // Column 0 holds the row names and column 5 the units.
    for (int c = 0; c < 4; ++c) {
        const bool day = c % 2 == 0;
        const QString n = QString("KYpart_%1").arg(c);
        g->addWidget(label(n.toLatin1().constData(), day ? "DAG" : "Natt", day ? "8406" : "8407"), 2, c + 1,
                     Qt::AlignHCenter);
    }
    struct Row {
        const char* family;
        const char* text;
        const char* tag;
        const char* unit;
        const char* unitTag;
    };
    // The order is fixed: row q shows load kind -q, so 0 is electric power, -1 cooling power and
    // -2 operating hours. Both showCoolingPanel and coolingPanelOk count on it.
    static constexpr Row kRows[3] = {{"KYvalueEl", "Eleffekt", "15107", "[W/m²]", "8410"},
                                     {"KYvalueCool", "Kyleffekt", "15108", "[W/m²]", "8410"},
                                     {"KYvalueTime", "Drifttid", "15109", "[timmar]", "15110"}};
    for (int q = 0; q < 3; ++q) {
        const Row& r = kRows[q];
        g->addWidget(label((std::string(r.family) + "Label").c_str(), r.text, r.tag), q + 3, 0);
        for (int i = 0; i < 4; ++i) {
            auto* e = new QLineEdit(cooling_);
            e->setObjectName(QString("%1_%2").arg(r.family).arg(i));
            e->setMaximumWidth(70);
            // Unlike in the load grid, an emptied box is rewritten here too, with the number read
            // from it.
            connect(e, &QLineEdit::editingFinished, this,
                    [this, e] { e->setText(text(static_cast<float>(number(e)))); });
            coolingBoxes_[static_cast<std::size_t>(q)][static_cast<std::size_t>(i)] = e;
            g->addWidget(e, q + 3, i + 1);
        }
        g->addWidget(label((std::string(r.family) + "Unit").c_str(), r.unit, r.unitTag), q + 3, 5);
    }
    // The box belongs to the form and is moved here. bind hid it and a change of parent hides a
    // widget as well, hence the show() below.
    vbel_[3]->setParent(cooling_);
    g->addWidget(vbel_[3], 6, 0, 1, 3);
    vbel_[3]->show();
    connect(vbel_[3], &QCheckBox::clicked, this, [this] { showCoolingWinter(); });
    auto* ok = new QPushButton(QStringLiteral("OK"), cooling_);
    ok->setObjectName("CoolDishVOk");
    ok->setProperty("Tag", QStringLiteral("16"));
    auto* cancel = new QPushButton(QStringLiteral("Avbryt"), cooling_);
    cancel->setObjectName("CoolDishVCancel");
    cancel->setProperty("Tag", QStringLiteral("5020"));
    g->addWidget(ok, 6, 3);
    g->addWidget(cancel, 6, 4);
    connect(ok, &QPushButton::clicked, this, [this] { coolingPanelOk(); });
    // Cancel keeps the tables as they were: nothing typed is read.
    connect(cancel, &QPushButton::clicked, cooling_, &QWidget::hide);
    cooling_->hide();
}

// Fills the panel from the copies each time it opens, so what was typed before a cancel is not
// seen again. Cooling schedules are filed under kind -1, while the hours are shown from kind -2.
void RoomTypeLoadWindow::showCoolingPanel() {
    RoomTypeLoadEditor& e = *editor_;
    const int u = e.USERDAY_I, r = e.Ll_CurrentRoomType;
    // A schedule gives the operating hours of its season.
    for (int b = 1; b <= 2; ++b)
        if (e.HasSchedule(u, -1, b, r)) e.TakeScheduleMeans(-1, b, r);
    // Cell i gives day part i % 2 + 1 and season i / 2 + 1, so i 3 is winter night.
    for (int q = 0; q < 3; ++q)
        for (int i = 0; i < 4; ++i)
            coolingBoxes_[static_cast<std::size_t>(q)][static_cast<std::size_t>(i)]->setText(
                text(e.Lvt_Load(u, -q, i % 2 + 1, i / 2 + 1, r)));
    vbel_[3]->setChecked(e.Llt_CoolCounter(2, r) == 1);
    // Comes before adjustSize so that the frame is sized to the columns that remain visible.
    showCoolingWinter();
    cooling_->adjustSize();
    cooling_->move(0, 0);
    cooling_->raise();
    cooling_->show();
}

// Shows the winter half of the panel only when cooling varies over the year. Hidden boxes keep
// their text, and coolingPanelOk reads them too; the editor is told through variesOverYear whether
// there is a separate winter.
void RoomTypeLoadWindow::showCoolingWinter() {
    const bool winter = vbel_[3]->isChecked();
    for (auto& row : coolingBoxes_)
        for (int i = 0; i < 4; ++i) row[static_cast<std::size_t>(i)]->setVisible(i < 2 || winter);
    for (const char* name : {"KYwinter", "KYpart_2", "KYpart_3"})
        if (auto* l = cooling_->findChild<QLabel*>(name)) l->setVisible(winter);
    // This button is made later, in buildSchedulePanels, and is kept in no member, so it is found
    // by name.
    if (auto* b = cooling_->findChild<QPushButton*>("tid_7")) b->setVisible(winter);
    showSchedulePanels();
}

// The point where typed powers and hours reach the copies; until then they exist only in the
// boxes.
void RoomTypeLoadWindow::coolingPanelOk() {
    float values[3][4] = {};
    for (int q = 0; q < 3; ++q)
        for (int i = 0; i < 4; ++i)
            values[q][i] = static_cast<float>(number(coolingBoxes_[static_cast<std::size_t>(q)][static_cast<std::size_t>(i)]));
    editor_->CoolingPanelOk(coolDisp_->isChecked(), vbel_[3]->isChecked(), values);
    cooling_->hide();
}

void RoomTypeLoadWindow::Command1_Click() {
    // The split works on the copies, so the boxes must be in them first.
    skriv(editor_->Ll_CurrentRoomType);
    editor_->SplitIntoTwoRoomTypes();
    // setRange and setValue can move the scroll bar. Without the flag RoomTypeChange would then
    // run at once and write the old boxes over what the split set.
    filling_ = true;
    scroll_->setRange(1, 2);
    scroll_->setValue(1);
    filling_ = false;
    sharePanel_->setVisible(true);
    firstChange_ = true;  // the split set the values of both room types
    RoomTypeChange();
}

void RoomTypeLoadWindow::TWOZONE_Click(bool on) {
    RoomTypeLoadEditor& e = *editor_;
    for (auto* b : dayType_) b->setVisible(on);
    if (on) {
        // Copies the shown room type's workday onto its weekend, so the weekend starts out equal;
        // the next call then shows the workday.
        WorkingDay_Weekend_Click(3);
        WorkingDay_Weekend_Click(0);
    } else {
        // The weekend must be left before it is cleared. Leaving it writes the boxes into the
        // weekend's copies, which would bring back values clearall had just zeroed.
        if (e.USERDAY_I == 2) WorkingDay_Weekend_Click(0);
        e.clearall(2);
    }
    e.TwoUserDays = on ? 1 : 0;
    e.Pl_CalcPending = true;
    e.Pl_InputChanged = true;
}

// Both switches ask through the program's yes/no question: every answer of
// the three-button box but No counts as Yes here, so "no more checks" would
// give what Yes gives, and the question stays one a scripted session answers.
void RoomTypeLoadWindow::Ene_Eff_Click(bool on) {
    RoomTypeLoadEditor& e = *editor_;
    if (on) {
        skriv(e.Ll_CurrentRoomType);
        // The editor compares the copies, so skriv has to come first. The question is put only
        // when joining would change a power factor.
        if (e.PowerFactorsDiffer() && !e.ui().yes(e.text(3138), "", true)) {
            // No: the factors stay apart, so the box shows what OK will store.
            eneEff_->setChecked(false);
            return;
        }
        e.JoinPowerToEnergy();
        e.Ene_Eff = 1;
    } else {
        e.Ene_Eff = 0;
    }
    // The simultaneity switch is offered only while one factor serves both energy and power.
    aSam_->setVisible(on);
    las(e.Ll_CurrentRoomType);
}

// Clearing the switch sets the factors to 1 and asks first if that would lose an energy factor.
// After a No, setChecked puts the tick back without sending clicked, so this method is not entered
// again and A_Sam keeps its value.
void RoomTypeLoadWindow::A_Sam_Click(bool on) {
    RoomTypeLoadEditor& e = *editor_;
    skriv(e.Ll_CurrentRoomType);
    if (!on) {
        if (e.EnergyFactorsNotOne() && !e.ui().yes(e.text(3131), "", true)) {
            aSam_->setChecked(true);
            return;
        }
        e.ResetFactorsToOne();
    }
    e.A_Sam = on ? 1 : 0;
    las(e.Ll_CurrentRoomType);
}

void RoomTypeLoadWindow::tid_Click(int p) {
    RoomTypeLoadEditor& e = *editor_;
    // A load without a schedule gets one made from the shown values, so these must be in the
    // copies before OpenSchedule.
    skriv(e.Ll_CurrentRoomType);
    // Runs only when the schedule editor accepts, long after this method has returned. The room
    // type to refill is therefore read then, not now.
    openScheduleEditor(e.OpenSchedule(p), [this](const ScheduleEditModel& edited) {
        editor_->StoreSchedule(edited);
        las(editor_->Ll_CurrentRoomType);
    });
}

// Opens the schedule editor over this window. open() returns at once, so accepted is handed over
// to the new window and may refer only to things that outlive this call.
void RoomTypeLoadWindow::openScheduleEditor(ScheduleEditModel schedule,
                                            std::function<void(const ScheduleEditModel&)> accepted) {
    RoomTypeLoadEditor& e = *editor_;
    // Must come before the schedule is moved into the window.
    schedule.SetDaySplit(twoZone_->isChecked());
    const char sign = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    auto* w = new ScheduleEditorWindow(std::move(schedule), e.ui(), [this](int n) { return editor_->text(n); }, this,
                                       sign);
    w->setObjectName("ScheduleEditorWindow");
    // The window deletes itself when closed, so no pointer to it is kept.
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (scheduleFolder) w->templateFolder = scheduleFolder();
    w->folderChosen = scheduleFolderChosen;
    w->accepted = std::move(accepted);
    w->open();
}

void RoomTypeLoadWindow::buildSchedulePanels() {
    // The local-cooling panel's schedule buttons, under its boxes.
    for (int b = 1; b <= 2; ++b) {
        auto* t = new QPushButton(QString::fromUtf8(b == 1 ? "Använd och editera schema (sommar)"
                                                           : "Använd och editera schema (vinter)"),
                                  cooling_);
        // Gives tid_6 for summer and tid_7 for winter, following tid_0 to tid_5 in the grid;
        // showCoolingWinter looks for tid_7.
        t->setObjectName(QString("tid_%1").arg(5 + b));
        t->setProperty("Tag", QString::number(b == 1 ? 9258 : 9259));
        // Column 2 * b - 1 over two columns: summer under 1 and 2, winter under 3 and 4.
        coolingGrid_->addWidget(t, 7, 2 * b - 1, 1, 2);
        connect(t, &QPushButton::clicked, this, [this, b] { coolingSchedule(b); });
    }
    // Panels 0 to 5 belong to the value grid, with kind p / 2 and season p % 2; panel 3 is persons
    // in winter. Panels from 6 on belong to local cooling.
    for (int p = 0; p < SchedulePanelCount; ++p) {
        auto* panel = new RoomTypeSchedulePanel(p, this);
        panels_[static_cast<std::size_t>(p)] = panel;
        panel->edit = [this](int q) {
            if (q < 6) tid_Click(q);
            else coolingSchedule(SchedulePanelSeason(q));
        };
        panel->remove = [this](int q) { DelSh_Click(q); };
        panel->renamed = [this](int q, const std::string& name) { RenameSchedule(*editor_, q, name); };
        // Over the value and simultaneity boxes of its load and season; a
        // local-cooling schedule under the boxes, whose powers stay typed.
        const int day = 2 * (p % 2);
        if (p >= 6) {
            coolingGrid_->addWidget(panel, 8, day + 1, 1, 2);
            continue;
        }
        int row = 0, column = 0, rows = 0, columns = 0;
        // The place is taken from the season's day load box. The panel then spans three rows and
        // two columns in the same cells as the boxes, so they must be hidden whenever it shows.
        ui_->values->getItemPosition(ui_->values->indexOf(box(0, p / 2, day)), &row, &column, &rows, &columns);
        ui_->values->addWidget(panel, row, column, 3, 2);
    }
}

// Hides the boxes a schedule replaces but never shows them again. Bringing them back is up to
// layoutWinter, which must therefore run before this when a schedule has gone.
void RoomTypeLoadWindow::showSchedulePanels() {
    // Nothing to do before buildSchedulePanels has made the panels.
    if (!panels_[0]) return;
    RoomTypeLoadEditor& e = *editor_;
    const char sign = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    for (int p = 0; p < SchedulePanelCount; ++p) {
        const bool winter = p < 6 ? vbel_[static_cast<std::size_t>(p / 2)]->isChecked() : vbel_[3]->isChecked();
        const SchedulePanelView view = ViewSchedulePanel(e, p, winter, sign);
        panels_[static_cast<std::size_t>(p)]->Show(view);
        // The two cells of the panel's season: 0 and 1 for summer, 2 and 3 for winter.
        for (int i = 2 * (p % 2); i <= 2 * (p % 2) + 1; ++i) {
            // A local-cooling schedule gives the hours shown; the powers stay typed.
            if (p >= 6) {
                coolingBoxes_[2][static_cast<std::size_t>(i)]->setReadOnly(view.shown);
                continue;
            }
            // The schedule takes the place of the season's boxes.
            if (view.shown)
                for (int f = 0; f < 3; ++f) box(f, p / 2, i)->hide();
        }
    }
    // The panel beneath the boxes may have come or gone, which changes the height the frame needs.
    if (cooling_->isVisible()) cooling_->adjustSize();
}

// Opens the cooling schedule of a season, starting from the hours in the boxes as they stand, even
// when the cooling panel's OK has not been pressed. When it is accepted, the hours are read back
// from kind -2 into the day and night boxes; for season 2 these are cells 2 and 3.
void RoomTypeLoadWindow::coolingSchedule(int season) {
    RoomTypeLoadEditor& e = *editor_;
    auto& hours = coolingBoxes_[2];
    const auto day = static_cast<std::size_t>(2 * (season - 1));
    ScheduleEditModel m = OpenCoolingSchedule(e, season, static_cast<float>(number(hours[day])),
                                              static_cast<float>(number(hours[day + 1])));
    openScheduleEditor(std::move(m), [this, season](const ScheduleEditModel& edited) {
        RoomTypeLoadEditor& ed = *editor_;
        StoreCoolingSchedule(ed, edited);
        const auto d = static_cast<std::size_t>(2 * (season - 1));
        for (std::size_t a = 0; a < 2; ++a)
            coolingBoxes_[2][d + a]->setText(text(ed.Lvt_Load(ed.USERDAY_I, -2, static_cast<int>(a) + 1, season,
                                                              ed.Ll_CurrentRoomType)));
        // Makes the hours read-only now that a schedule gives them.
        showSchedulePanels();
    });
}

void RoomTypeLoadWindow::DelSh_Click(int p) {
    RoomTypeLoadEditor& e = *editor_;
    const int r = e.Ll_CurrentRoomType;
    if (p >= 6) {
        // The operating hours the schedule gave stay in the boxes.
        const int b = SchedulePanelSeason(p);
        if (RemoveCoolingSchedule(e, b, false))
            for (int a = 1; a <= 2; ++a)
                coolingBoxes_[2][static_cast<std::size_t>(a - 1 + 2 * (b - 1))]->setText(
                    text(e.Lvt_Load(e.USERDAY_I, -2, a, b, r)));
        // Also refreshes the panels, so the hours can be typed again once the schedule is gone.
        showCoolingWinter();
        return;
    }
    // las below refills the whole grid; without this, values typed in the other boxes would be
    // lost.
    skriv(r);
    e.DelSh_DoClick(p, false);  // any answer: the view is shown anew
    las(r);
}

// The form's general texts come first, then those that depend on the state: the share caption and
// the persons unit.
void RoomTypeLoadWindow::Translate(const TextTable& texts) {
    SetFormLanguageTexts(*this, texts, "en");
    for (RoomTypeSchedulePanel* p : panels_) p->Translate([&texts](int n) { return texts.Strings(n); });
    // The share caption follows the way shares are shown.
    label3_->setText(QString::fromStdString(texts.Strings(editor_->AreaInM2 ? 3157 : 3158)));
    // An empty text, or only the number in angle brackets, counts as missing and the built-in unit
    // is used.
    const std::string persons = texts.Strings(kPersonsUnitText);
    personsUnit_ = persons.empty() || persons == "<" + std::to_string(kPersonsUnitText) + ">"
                       ? QString::fromUtf8(kPersonsUnit)
                       : QString::fromStdString(persons);
    // In W/m² the label keeps its text; vbel_Click puts personsUnit_ there when persons are
    // chosen.
    if (editor_->Ll_PersonsAsNumberShown == 1) unitPersons_->setText(personsUnit_);
}

// number() gives a value for whatever is in the box, so it cannot tell a typed 0 from unreadable
// text. Code that must know the difference asks here.
bool RoomTypeLoadWindow::HoldsNumber(const QLineEdit& e) {
    return std::holds_alternative<double>(Global::ValOfNumericChars(e.text().trimmed().toStdString()));
}

double RoomTypeLoadWindow::number(QLineEdit* e) const {
    std::string t = e->text().toStdString();
    return Global::NumValue(t, numbers_);
}

// Writes with the same decimal sign setting number() is given for reading, or a point when none is
// set.
QString RoomTypeLoadWindow::text(float v) const {
    const char sign = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    return QString::fromStdString(GeneralText(v, sign));
}

// Each setText here calls the method again for the box it changed. With joined factors and no
// separate winter, 0.8 typed in energy cell 0 sets energy cell 2, which sets power cell 2; then
// power cell 0 is set. It ends there, as winter cells and power factors have nothing further to
// copy to.
void RoomTypeLoadWindow::valueChanged(int family, int kind, int i) {
    if (filling_) return;
    // A load the same all year: the summer box also fills the winter box.
    if (!vbel_[kind]->isChecked() && i < 2) box(family, kind, i + 2)->setText(box(family, kind, i)->text());
    if (family == 1 && eneEff_->isChecked()) box(2, kind, i)->setText(box(1, kind, i)->text());
    editor_->Pl_CalcPending = true;
}

// Fills the grid from the copies for room type r and the edited user-day type. It does not save
// what the boxes held, so callers that want to keep it run skriv first.
void RoomTypeLoadWindow::las(int r) {
    RoomTypeLoadEditor& e = *editor_;
    const int u = e.USERDAY_I;
    // Without this, filling a summer box would overwrite its winter box and mark the input as
    // changed.
    filling_ = true;
    // The year boxes go first, as the schedule test below reads them.
    for (int k = 0; k < 3; ++k) vbel_[k]->setChecked(e.LIt_Different_in_Year(u, k + 1, r) != 0);
    for (int j = 1; j <= 3; ++j)
        for (int b = 1; b <= 2; ++b) {
            // A winter schedule counts only when the load has a winter of its own; otherwise it is
            // passed over and the cells show plain values.
            const bool schedule = e.HasSchedule(u, j, b, r) && (b == 1 || vbel_[j - 1]->isChecked());
            // Puts the schedule's means into the copies before the three texts below are read from
            // them.
            if (schedule) e.TakeScheduleMeans(j, b, r);
            for (int a = 1; a <= 2; ++a) {
                const int i = (a - 1) + 2 * (b - 1);
                box(0, j - 1, i)->setText(text(e.Lvt_Load(u, j, a, b, r)));
                box(1, j - 1, i)->setText(text(e.Lvt_SamEne(u, j, a, b, r)));
                box(2, j - 1, i)->setText(text(e.Lvt_SamEff(u, j, a, b, r)));
                // A schedule's means are shown but typed in the schedule.
                for (int f = 0; f < 3; ++f) box(f, j - 1, i)->setReadOnly(schedule);
            }
        }
    // Boxes of a room type without floor area are red.
    const bool hasShare = e.Lvt_diff_area(r) != 0;
    const bool asNumber = vbel_[4]->isChecked();
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i) {
                QString style;
                if (!hasShare) style = "background-color: #FF0000;";
                else if (f == 0 && k == 1 && asNumber) style = "background-color: #000080; color: #FFFFFF;";
                // An empty style takes away the colour left by the room type shown before.
                box(f, k, i)->setStyleSheet(style);
            }
    aktyta_->setStyleSheet(hasShare ? QString() : "color: #FF0000;");
    coolDisp_->setChecked(e.Llt_CoolCounter(1, r) == 1);
    editCooling_->setVisible(coolDisp_->isChecked());
    // Always ends with the flag off, even if the caller had set it, so a caller must not count on
    // being muted after las.
    filling_ = false;
    // Comes last, since visibility depends on the year boxes set above.
    layoutWinter();
}

// Reads all 36 boxes, hidden and read-only ones too, into room type r and the edited user-day
// type. The grid must be showing exactly that pair, or one room type's numbers land in another.
// Name, share and local cooling are not stored here but in RoomTypeChange.
void RoomTypeLoadWindow::skriv(int r) {
    RoomTypeLoadEditor& e = *editor_;
    const int u = e.USERDAY_I;
    for (int j = 1; j <= 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            const int a = i % 2 + 1, b = i / 2 + 1;
            e.Lvt_Load(u, j, a, b, r) = static_cast<float>(number(box(0, j - 1, i)));
            e.Lvt_SamEne(u, j, a, b, r) = static_cast<float>(number(box(1, j - 1, i)));
            e.Lvt_SamEff(u, j, a, b, r) = static_cast<float>(number(box(2, j - 1, i)));
        }
        e.LIt_Different_in_Year(u, j, r) = vbel_[j - 1]->isChecked() ? 1 : 0;
    }
}

// Writes the room type shown so far back to the copies, then shows the one the scroll bar points
// at. When both are the same it simply saves and refreshes, which is how OK and the add and remove
// buttons use it.
void RoomTypeLoadWindow::RoomTypeChange() {
    if (filling_) return;
    RoomTypeLoadEditor& e = *editor_;
    const int old = e.Ll_CurrentRoomType, rt = scroll_->value();
    roomNr_->setText(QString::number(rt));
    // Skipped when the boxes do not hold the old room type's current values: at the first showing,
    // or after the editor has changed the copies itself.
    if (!firstChange_) {
        if (typnamn_->text() != "*") e.Pst_Typename(old) = typnamn_->text().toStdString();
        skriv(old);
        e.Llt_CoolCounter(1, old) = coolDisp_->isChecked() ? 1 : 0;
        // An unticked box means no local cooling, so any values left for the room type are zeroed
        // when it is left.
        if (e.Llt_CoolCounter(1, old) != 1) e.CoolingOff(old);
        e.SetShareFromField(old, number(aktyta_));
    }
    firstChange_ = false;
    filling_ = true;
    if (e.AreaInM2) {
        // With 200 m² in all and a share of 25 per cent, the field shows 50.
        aktyta_->setText(text(static_cast<float>(e.TotalArea() * e.Lvt_diff_area(rt) / 100.0)));
    } else {
        aktyta_->setText(text(e.Lvt_diff_area(rt)));
    }
    filling_ = false;
    // Changed only after the old room type is saved, and before showShareBar, which reads it.
    e.Ll_CurrentRoomType = static_cast<std::int16_t>(rt);
    typnamn_->setText(QString::fromStdString(e.Pst_Typename(rt)));
    las(rt);
    showShareBar();
}

void RoomTypeLoadWindow::showShareBar() {
    // The shown room type's part of all room types' shares; with no share
    // at all there is nothing to part.
    const RoomTypeLoadEditor& e = *editor_;
    const double sum = e.ShareSum();
    shareBar_->setVisible(sum > 0);
    if (sum <= 0) return;
    // Shares of 30 and 90 sum to 120, so the first gives 0.25, a quarter of the bar. The clamp
    // holds a negative share at 0.
    const double part = std::clamp(e.Lvt_diff_area(e.Ll_CurrentRoomType) / sum, 0.0, 1.0);
    shareBar_->setValue(static_cast<int>(std::lround(part * shareBar_->maximum())));
}

// Buttons 0 and 1 show the workday or the weekend; 2 copies the weekend onto the workday and 3 the
// workday onto the weekend, for the shown room type only.
void RoomTypeLoadWindow::WorkingDay_Weekend_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    if (index <= 1) {
        // Must come before USERDAY_I changes, since skriv stores under the day type set there.
        skriv(e.Ll_CurrentRoomType);
        e.USERDAY_I = static_cast<std::int16_t>(index + 1);
        las(e.Ll_CurrentRoomType);
        // Workdays light green, weekends light orange.
        setStyleSheet(index == 0 ? "QCheckBox { background-color: #C0FFC0; }"
                                 : "QCheckBox { background-color: #FFC080; }");
    } else {
        // Brings the copies up to date first, so what is copied is what the boxes show.
        skriv(e.Ll_CurrentRoomType);
        if (index == 2) e.TillDela(e.Ll_CurrentRoomType, 2, 1);
        else e.TillDela(e.Ll_CurrentRoomType, 1, 2);
        las(e.Ll_CurrentRoomType);
    }
}

// Shows each box by three things: whether the load has a separate winter, and the two simultaneity
// switches. Hiding a box leaves its text in place, and skriv still reads it.
void RoomTypeLoadWindow::layoutWinter() {
    RoomTypeLoadEditor& e = *editor_;
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const bool winter = vbel_[k]->isChecked();
        any = any || winter;
        for (int i = 2; i < 4; ++i) {
            box(0, k, i)->setVisible(winter);
            box(1, k, i)->setVisible(winter && e.A_Sam == 1);
            box(2, k, i)->setVisible(winter && e.Ene_Eff != 1);
        }
        for (int i = 0; i < 2; ++i) {
            box(0, k, i)->setVisible(true);
            box(1, k, i)->setVisible(e.A_Sam == 1 || e.Ene_Eff != 1);
            box(2, k, i)->setVisible(e.Ene_Eff != 1);
        }
    }
    // The winter headings show as soon as one of the three kinds has its own winter.
    for (auto* w : winterHeads_) w->setVisible(any);
    // Must follow the loops, which would otherwise show boxes that a schedule panel covers. The
    // help buttons come last because they follow the outcome.
    showSchedulePanels();
    showHelpButtons();
}

void RoomTypeLoadWindow::vbel_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    if (index <= 2) {
        // Stored at the click, because ActivityRoomOf reads the copy and not the box.
        e.LIt_Different_in_Year(e.USERDAY_I, index + 1, e.Ll_CurrentRoomType) = vbel_[index]->isChecked() ? 1 : 0;
        layoutWinter();
        return;
    }
    if (index == 4) {
        const bool on = vbel_[4]->isChecked();
        e.Ll_PersonsAsNumberShown = on ? 1 : 0;
        unitPersons_->setText(on ? personsUnit_ : QStringLiteral("[W/m²]"));
        personHeat_->setVisible(on);
        personHeatLabel_->setVisible(on);
        if (!loading_) {
            // Restyle the boxes without losing what was typed.
            skriv(e.Ll_CurrentRoomType);
            las(e.Ll_CurrentRoomType);
        }
    }
}

// Takes over persons values worked out elsewhere. Schedules go first, since las would put their
// means back over the new values; then the unit is switched; the values come last, so they are not
// converted themselves.
void RoomTypeLoadWindow::TakePersonValues(bool asPersons, float heatPerPerson, const std::array<float, 4>& values) {
    RoomTypeLoadEditor& e = *editor_;
    const int r = e.Ll_CurrentRoomType;
    // Panels 2 and 3 are the persons' summer and winter schedules.
    for (int p = 2; p <= 3; ++p)
        // The winter schedule's mark shows only with a winter of its own.
        if (e.HasSchedule(e.USERDAY_I, 2, p - 1, r) && (p == 2 || vbel_[1]->isChecked())) {
            skriv(r);
            // Quiet, so no question is asked here.
            e.DelSh_DoClick(p, true);
            las(r);
        }
    if (vbel_[4]->isChecked() != asPersons) {
        // As the user's tick of the box: its values are converted to the new unit.
        vbel_[4]->setChecked(asPersons);
        vbel_Click(4);
        PersonsAsNumberToggled();
    }
    if (asPersons) personHeat_->setText(text(heatPerPerson));
    // Without a separate winter, setting cells 0 and 1 also fills 2 and 3. These are set after
    // them, so the winter values passed in are the ones that stay.
    for (int i = 0; i < 4; ++i) box(0, 1, i)->setText(text(values[static_cast<std::size_t>(i)]));
    skriv(r);
    showSchedulePanels();
    e.Pl_CalcPending = true;
}

// Puts one persons value into the copies, possibly for a room type or day type that is not shown.
// skriv saves what is typed before las refills the grid. A weekend value is dropped while the days
// are not split.
void RoomTypeLoadWindow::TakeActivityValue(int room, int button, float value) {
    RoomTypeLoadEditor& e = *editor_;
    const ActivityTarget t = ActivityTarget::Of(button);
    if (t.userDay == 2 && !twoZone_->isChecked()) return;
    const int shown = e.Ll_CurrentRoomType;
    skriv(shown);
    e.Lvt_Load(t.userDay, 2, t.dayPart, t.season, room) = value;
    las(shown);
    e.Pl_CalcPending = true;
}

void RoomTypeLoadWindow::TakePersonHeat(float watts) {
    // As typed into the box: its change handler keeps the editor's copy.
    personHeat_->setText(text(watts));
}

// Answers for any room type, not just the one shown, so it reads the copies. The arrays count from
// 0: scheduled[1][0] is the weekend's summer.
ActivityRoom RoomTypeLoadWindow::ActivityRoomOf(int room) const {
    const RoomTypeLoadEditor& e = *editor_;
    ActivityRoom r;
    r.split = twoZone_->isChecked();
    for (int u = 1; u <= 2; ++u) {
        const auto i = static_cast<std::size_t>(u - 1);
        // The box writes the copy when it is clicked.
        r.variesOverYear[i] = e.LIt_Different_in_Year(u, 2, room) != 0;
        for (int s = 1; s <= 2; ++s) r.scheduled[i][static_cast<std::size_t>(s - 1)] = e.HasSchedule(u, 2, s, room);
    }
    return r;
}

void RoomTypeLoadWindow::PersonsAsNumberToggled() {
    RoomTypeLoadEditor& e = *editor_;
    const bool toNumber = vbel_[4]->isChecked();
    // With the same load all year only cells 0 and 1 are converted, as valueChanged copies each
    // result to the winter box. Going on to 3 would convert those a second time.
    const int last = vbel_[1]->isChecked() ? 3 : 1;
    skriv(e.Ll_CurrentRoomType);
    // Acts only when there are several room types; las then shows the result. With a single one
    // the boxes themselves are converted below and reach the copies at the next skriv.
    e.ConvertStoredPersons(toNumber);
    if (e.Get_Llt_Max_rumstyper() > 1) {
        las(e.Ll_CurrentRoomType);
        return;
    }
    for (int i = 0; i <= last; ++i) {
        QLineEdit* b = box(0, 1, i);
        b->setText(text(static_cast<float>(e.ConvertPersons(number(b), toNumber))));
    }
}

void RoomTypeLoadWindow::meas_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    const int rt = e.Ll_CurrentRoomType;
    // Set first, as both the shown text and the reading of it depend on the unit.
    e.AreaInM2 = index == 1;
    filling_ = true;
    aktyta_->setText(text(e.ShownShare(rt)));
    filling_ = false;
    // The share is stored as the field now reads, rounding included. With whole m² shown, 33.3 per
    // cent of 200 m² appears as 67 and is stored as 33.5.
    e.SetShareFromField(rt, number(aktyta_));
    label3_->setText(QString::fromStdString(e.text(index == 1 ? 3157 : 3158)));
    showShareBar();
}

void RoomTypeLoadWindow::New_rt_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    RoomTypeChange();  // the shown room type is written back first
    const bool done = index == 0 ? e.AddRoomType() : e.RemoveRoomType();
    if (done) {
        const int n = e.Get_Llt_Max_rumstyper();
        // Keeps the bar's own signal from writing the boxes back: after a removal they may still
        // hold the room type that is gone.
        filling_ = true;
        scroll_->setRange(1, n);
        scroll_->setValue(n);
        filling_ = false;
        firstChange_ = true;  // room n is shown from the copies
        RoomTypeChange();
    }
    // Shares mean something only with more than one room type.
    sharePanel_->setVisible(e.Get_Llt_Max_rumstyper() > 1);
}

void RoomTypeLoadWindow::OK_knapp_Click() {
    RoomTypeLoadEditor& e = *editor_;
    // An emptied load box, or one that holds no number, is no value: it is
    // refused, naming the box, never taken as 0 without a word.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            QLineEdit* b = box(0, k, i);
            // Hidden boxes cannot be mended by the user, and read-only ones hold a schedule's
            // means, so neither is tested. The check covers the shown room type and day type.
            if (!b->isVisibleTo(this) || b->isReadOnly()) continue;
            const bool empty = b->text().trimmed().isEmpty();
            if (!empty && HoldsNumber(*b)) continue;
            auto said = [&e](int n) { return e.text(n); };
            static constexpr int kinds[] = {15313, 15314, 15315};
            static constexpr const char* kindNames[] = {"Belysning", "Personer", "Maskiner och apparater"};
            // The room type by its name, where it has one.
            const std::string room = e.Pst_Typename(e.Ll_CurrentRoomType);
            std::string field = TextOrDefault(said, kinds[k], kindNames[k]);
            if (!room.empty()) field += ", " + TextWith(said, 15316, "rumstyp %1", {room});
            e.ui().message(empty ? TextWith(said, 19397, "%1 är tom. Skriv ett värde, 0 där det inte finns något.", {field})
                                 : TextWith(said, 21061, "%1: %2 är inget tal. Skriv ett tal, 0 där det inte finns något.",
                                            {field, b->text().trimmed().toStdString()}),
                           "", MessageIcon::Warning);
            b->setFocus();
            // Stops at the first such box; the next press of OK finds the next one.
            return;
        }
    // Commit works on the copies alone, so the boxes, name, share and cooling box shown must be in
    // them first.
    RoomTypeChange();
    firstChange_ = false;
    if (!e.Commit()) return;  // NEJ: the editor stays open, the project as it was
    accept();
}

void RoomTypeLoadWindow::cancel_knapp_Click() { reject(); }

// Only the address of settings is kept, so it must outlive this window; the form is taken over.
void RoomTypeLoadWindow::SetPrintout(ProgramSettings& settings, PageFormSources form) {
    printSettings_ = &settings;
    printForm_ = std::move(form);
    ui_->skrivut->setEnabled(true);
}

// Gathers the print data from the copies, not the boxes, for the edited user-day type only. The
// caller must run skriv first for the page to match the screen.
InternalUseInput RoomTypeLoadWindow::ShownInternalUse() const {
    const RoomTypeLoadEditor& e = *editor_;
    InternalUseInput in;
    in.userDay = e.USERDAY_I;
    in.workdayWeekend = e.TwoUserDays != 0 ? 1 : 0;
    for (int r = 1; r <= e.Get_Llt_Max_rumstyper(); ++r) {
        InternalUseRoom room;
        room.name = e.Pst_Typename(r);
        // Per cent of the total floor area: 25 per cent of 400 m² gives 100.
        room.area = e.Lvt_diff_area(r) * e.TotalArea() / 100;
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    const auto J = static_cast<std::size_t>(j - 1), A = static_cast<std::size_t>(a - 1),
                               B = static_cast<std::size_t>(b - 1);
                    room.load[J][A][B] = e.Lvt_Load(e.USERDAY_I, j, a, b, r);
                    room.factor[J][A][B] = e.Lvt_SamEne(e.USERDAY_I, j, a, b, r);
                }
        in.rooms.push_back(std::move(room));
    }
    return in;
}

void RoomTypeLoadWindow::skrivut_Click() {
    if (!printSettings_) return;
    // The boxes of the room type shown go into the copies first: the page
    // shows what the window shows.
    skriv(editor_->Ll_CurrentRoomType);
    const InternalUseInput in = ShownInternalUse();
    const PageFormSources form = printForm_;
    // Off while printing, so a second click cannot start another printout meanwhile.
    ui_->skrivut->setEnabled(false);
    const std::string name = TextOrDefault([this](int n) { return editor_->text(n); }, 16849, "Internlaster") + ".pdf";
    // The callback refers to in and form by reference, so it may run only before this method
    // returns.
    ChoosePdfAndPrint(*printSettings_, editor_->ui(), name, "KD7 " + editor_->text(2561),
                      [&](Printing& engine) { PrintInternalUse(engine, in, form); });
    ui_->skrivut->setEnabled(true);
}

}  // namespace kd7
