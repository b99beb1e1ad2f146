/*
 * Fills the system editor's controls from one set of editor values and keeps dependent boxes in
 * step while the user types. A handler typically takes Values(), lets the presenter change that
 * copy, and writes the affected fields back to their boxes. Qt's setText, setChecked and
 * setCurrentIndex emit neither textEdited, clicked nor activated, so these write-backs do not
 * start the handlers again. Side windows work on members of the dialog or hand results to
 * callbacks, and what they produce reaches the system through Values() or its own store call. OK
 * passes Values() to the presenter's StoreEditor and closes only if that succeeds.
 */
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "base/UnitTexts.h"

#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/gui/HvacWindowTexts.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/system/AktivnattkylaWindow.h"
#include "model/ventilation/gui/views/AverageFlowWindow.h"
#include "model/ventilation/gui/views/FanDayPainting.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"
#include "model/ventilation/gui/system/SystemEditorCooling.h"
#include "model/ventilation/gui/system/SupplyAirControl.h"
#include "model/ventilation/gui/calculators/HygFlowCalcWindow.h"
#include "model/ventilation/gui/calculators/UnbalancedFlowsWindow.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "ui_SystemEditorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kd7 {

namespace {

// Reads the string as UTF-8, which the Swedish captions need.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Accepts both decimal signs: "12,5" becomes 12.5. An empty box, "-" or other text that is no
// number gives 0. The text is copied first because replace() changes the string it is called on.
double Num(const QString& t) { return QString(t).replace(',', '.').toDouble(); }

// The 24-hour flow pattern's canvas: x −10..250 tenths of an hour, y 102..−2 %.
class FanDayPicture : public QWidget {
public:
    // The minimum width of 260 equals the x span of −10..250, so the narrowest canvas still has a
    // pixel for each tenth of an hour.
    explicit FanDayPicture(QWidget* parent) : QWidget(parent) { setMinimumSize(260, 110); }
    // Set by drawFanDay(), which then calls update(); painting only reads it.
    FanDayDiagram diagram;

protected:
    void paintEvent(QPaintEvent*) override { PaintFanDay(*this, diagram); }
};

// The heading of each kind: its language text and the Swedish fallback.
struct KindHeading {
    // Number in the language table; the fallback is used when there is no table or its text is
    // empty.
    int text;
    const char* fallback;
};
// Indexed by system kind 0..5, so the order of the rows must follow the kind numbers.
constexpr KindHeading kHeadings[6] = {{0, ""},
                                      {3385, "CAV-system"},
                                      {3386, "VAV-system"},
                                      {2460, "System med vattenburen kyla"},
                                      {2436, "Frånluftssystem"},
                                      {3991, "Självdragssystem"}};

// The night box's caption with and without forced night cooling.
constexpr int kNightFanInSystemText = 3275, kNightFanText = 3276;

}  // namespace

// The order of the builders matters. showRecoveryAndLeakage creates the day picture that later
// steps draw into, buildNightCooling loads the curve state that buildTemperatureFlow shows, and
// connectHygieneCalculation creates the button that buildSupportVentilation looks up by name.
// Values() already runs during this sequence, so it has to cope with controls that are still null.
SystemEditorWindow::SystemEditorWindow(ClimateSystemPresenter& editor, const TextTable* texts, QWidget* parent)
    : QDialog(parent), editor_(editor), texts_(texts), ui_(std::make_unique<Ui::SystemEditorWindow>()) {
    ui_->setupUi(this);
    const int u = editor_.shownDayType();
    // The clamp keeps the index inside the six headings; the builders get this clamped kind, while
    // the click handlers ask the presenter again.
    const int kind = std::clamp(editor_.kind(u), 0, 5);
    std::string heading = texts ? texts->Strings(kHeadings[kind].text) : std::string();
    if (heading.empty()) heading = kHeadings[kind].fallback;
    ui_->sysnamn->setText(Q(heading + "   " + editor_.DayTypeName(u)));

    const std::string percent = texts ? texts->Strings(3850) : std::string();
    // Items are added in unit order, so a list's current index is itself the unit number handed to
    // the presenter.
    for (int s = 0; s < kAirFlowUnitCount; ++s) {
        ui_->SelSortMaxFlow->addItem(Q(AirFlowUnitText(s, percent)));
        ui_->CalcSort->addItem(Q(AirFlowUnitText(s, percent)));
    }

    const ClimateEditorValues v = editor_.EditorValues();
    // The array index is also the index in v.invalue, so box k and value k must stay paired here,
    // in the handlers and in Values().
    const auto boxes = ControlArray<QLineEdit, 7>(*this, "invalue");
    for (int k = 0; k <= 6; ++k) boxes[k]->setText(Q(v.invalue[k]));
    connectSupplyAirBoxes(v, boxes);
    buildFlowUnits(v, percent);
    showRecoveryAndLeakage(kind, v);
    buildNightCooling(kind, v);
    buildTemperatureFlow(kind);
    connectNightOperation();
    connectFlowCalculator();
    connectAutoFlow();
    connectHygieneCalculation();
    connectFanSchedule(parent);
    addExtras(kind, v, texts);
}

void SystemEditorWindow::connectSupplyAirBoxes(const ClimateEditorValues& v, const std::array<QLineEdit*, 7>& boxes) {
    // A typed supply-air box shows in its mirror; filling one runs nothing.
    for (int k = 0; k <= 6; ++k)
        connect(boxes[k], &QLineEdit::textEdited, this, [this, k] {
            // Values() already holds the character just typed. The presenter updates the mirrors
            // in x, and only boxes 0, 1, 3 and 6 are written back. Equal texts are skipped because
            // setText moves the cursor to the end, which would disturb typing in the middle of a
            // box.
            ClimateEditorValues x = Values();
            ClimateSystemPresenter::MirrorSupplyBox(x, k);
            const auto all = ControlArray<QLineEdit, 7>(*this, "invalue");
            for (int m : {0, 1, 3, 6})
                if (all[m]->text() != Q(x.invalue[m])) all[m]->setText(Q(x.invalue[m]));
        });
    // Boxes 2 and 4 are handled when editing ends, by Enter or by leaving the box, and not at each
    // key, so a half-typed number is not processed. Both are written back whichever of them was
    // left.
    for (int k : {2, 4})
        connect(boxes[k], &QLineEdit::editingFinished, this, [this, k] {
            ClimateEditorValues x = Values();
            editor_.LeaveSupplyBox(x, k);
            ui_->invalue_2->setText(Q(x.invalue[2]));
            ui_->invalue_4->setText(Q(x.invalue[4]));
        });
    // Slot 0 is unused so that i matches the indices 1 and 2 of sfpPoint and sfpPointUnset.
    QLineEdit* points[3] = {nullptr, ui_->SFP_FlowData_M_1, ui_->SFP_FlowData_M_2};
    QCheckBox* unset[3] = {nullptr, ui_->SFP_FlowData_MCH_1, ui_->SFP_FlowData_MCH_2};
    for (int i = 1; i <= 2; ++i) {
        points[i]->setText(Q(v.sfpPoint[i]));
        unset[i]->setChecked(v.sfpPointUnset[i]);
        points[i]->setEnabled(!v.sfpPointUnset[i]);
        // An unset point shows "-" and is locked. Unticking clears the box only if it holds that
        // dash, so a number loaded together with a ticked box survives. The box pointer is
        // captured by value because the array is local to this function.
        connect(unset[i], &QCheckBox::clicked, this, [p = points[i]](bool on) {
            p->setEnabled(!on);
            if (on) p->setText("-");
            else if (p->text() == "-") p->clear();
        });
    }
    // The flow and its unit are filled as a pair; setting the index does not convert the flow,
    // since conversion hangs on activated.
    ui_->MaxFlowExc->setText(Q(v.maxFlow));
    ui_->SelSortMaxFlow->setCurrentIndex(v.maxFlowSort);
    ui_->invalueMinFlow->setText(Q(v.minFlow));
    // The unit of the minimum flow depends on the system: the caption is replaced only for an
    // absolute minimum, otherwise the one from the layout stays.
    if (v.minFlowAbsolute)
        ui_->invalueMinFlowLabel->setText(
            Q(TextOrDefault(editor_.services().text, 19953, "Lägsta luftflöde [l/s,m²]")));
    ui_->invalueHygDay_0->setText(Q(v.hygieneDay));
    ui_->invalueHygNight_0->setText(Q(v.hygieneNight));
}

void SystemEditorWindow::buildFlowUnits(const ClimateEditorValues& v, const std::string& percent) {
    // The minimum and hygiene flows in a unit of their own beside their
    // boxes in l/s m²; a percentage minimum has none.
    for (int i = 0; i < 3; ++i) {
        // Index i means the same in flowTyped, flowBase, flowSort and the presenter's calls: 0
        // minimum, 1 hygiene by day, 2 hygiene by night.
        QComboBox* list = flowSort(i);
        for (int s = 0; s < kAirFlowUnitCount; ++s) list->addItem(Q(AirFlowUnitText(s, percent)));
        list->setCurrentIndex(v.flowSort[i]);
        flowTyped(i)->setText(Q(v.flowTyped[i]));
        // Typing in the chosen unit updates the l/s m² box. The pattern has to be redrawn here,
        // because setText on that box does not emit the textEdited that otherwise triggers the
        // drawing.
        connect(flowTyped(i), &QLineEdit::textEdited, this, [this, i](const QString& t) {
            ClimateEditorValues x = Values();
            editor_.TypeFlow(x, i, t.toStdString());
            flowBase(i)->setText(Q(i == 0 ? x.minFlow : i == 1 ? x.hygieneDay : x.hygieneNight));
            drawFanDay();
        });
        // The opposite direction: typing in l/s m² updates the box in the chosen unit. The redraw
        // comes from the textEdited connection made in showRecoveryAndLeakage.
        connect(flowBase(i), &QLineEdit::textEdited, this, [this, i](const QString& t) {
            ClimateEditorValues x = Values();
            editor_.TypeFlowBase(x, i, t.toStdString());
            flowTyped(i)->setText(Q(x.flowTyped[i]));
        });
        // Uses activated, which follows a user's choice, so filling the list above converts
        // nothing. Only the box in the chosen unit is rewritten; the l/s m² box keeps its text.
        connect(list, qOverload<int>(&QComboBox::activated), this, [this, i](int sort) {
            ClimateEditorValues x = Values();
            editor_.ChangeFlowUnit(x, i, sort);
            flowTyped(i)->setText(Q(x.flowTyped[i]));
            drawFanDay();
        });
    }
    // For a percentage minimum the two controls are filled but hidden, and Values() still reads
    // them. The casts give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(ui_->MinFlowExc), static_cast<QWidget*>(ui_->SelSortMinFlow)})
        w->setVisible(v.minFlowAbsolute);
    ui_->fantal->setText(Q(v.fanPower));
    ui_->leaking->setText(Q(v.leaking));
    ui_->leakfakt->setText(Q(v.leaking20));
    ui_->Auto_flow->setChecked(v.autoFlow);
    ui_->Auto_flow->setVisible(v.autoFlowShown);
}

void SystemEditorWindow::showRecoveryAndLeakage(int kind, const ClimateEditorValues& v) {
    // Exhaust air and natural draught recover no heat; only natural draught
    // has the leakage boxes.
    ui_->invalue_5->setEnabled(kind >= 1 && kind <= 3);
    for (QWidget* w : {static_cast<QWidget*>(ui_->leaking), static_cast<QWidget*>(ui_->leakingLabel),
                       static_cast<QWidget*>(ui_->leakfakt), static_cast<QWidget*>(ui_->leakfaktLabel)})
        w->setVisible(kind == 5);
    // Filled before the first drawFanDay() below, because fanDay() takes the full flow from this
    // box and not from the typed one. The same goes for the night boxes that follow.
    ui_->invalueMaxFlow->setText(Q(v.maxFlowBase));
    ui_->nightfan_0->setChecked(v.nightFan);
    ui_->FFnatt->setChecked(v.lowOnlyAtNight);
    ui_->TwoFS->setChecked(v.twoSpeed);
    ui_->ANK->setChecked(v.forcedNightCool);
    ui_->invalue_8->setText(Q(v.flowBreak));
    ui_->Auto_flowShowLabel->setText(Q(editor_.AutoFlowCaption(v)));
    showNeededFlow();
    // Must exist before any drawFanDay(), which uses the pointer unchecked; showBaseFlow and
    // showNightBoxes test it first. Being a child of the dialog, it is deleted with it.
    dayPicture_ = new FanDayPicture(this);
    dayPicture_->setObjectName("FanPicture");
    ui_->grid->addWidget(dayPicture_, 20, 0, 1, 4);
    // For MaxFlowExc this slot runs before showBaseFlow, which is connected later and refreshes
    // the l/s m² box that fanDay() reads. showBaseFlow therefore draws once more, and that last
    // drawing has the new flow.
    for (QLineEdit* box : {ui_->MaxFlowExc, ui_->invalueMinFlow, ui_->invalueHygDay_0, ui_->invalueHygNight_0})
        connect(box, &QLineEdit::textEdited, this, [this] { drawFanDay(); });
    drawFanDay();
}

void SystemEditorWindow::buildNightCooling(int kind, const ClimateEditorValues& v) {
    // A box that cannot be ticked is cleared, so that no forced night
    // cooling is stored where it never runs.
    const bool offered = CoolingChoices::ForcedNightCoolingOffered(kind, v.nightFan);
    if (!offered) ui_->ANK->setChecked(false);
    ui_->ANK->setEnabled(offered);
    // The button needs the callback that delivers the average flows; OpenAverageFlow tests it
    // again.
    ui_->FanPic->setEnabled(static_cast<bool>(editor_.services().averageFlows));

    // curve_ was constructed over curveState_, so the values are assigned into that same object.
    // This has to happen before showCurveSwitches() reads the switches through curve_.
    curveState_ = v.curve;
    fanCurve_ = v.fanCurve;
    ui_->SFP_set->setEnabled(editor_.services().ui != nullptr);
    connect(ui_->SFP_set, &QPushButton::clicked, this, [this] { OpenSfpEditor(); });
}

void SystemEditorWindow::buildTemperatureFlow(int kind) {
    // The flow follows a temperature in a constant-air-volume or an
    // exhaust-air system; the intake air may have its own curve in every kind.
    for (QWidget* w : {static_cast<QWidget*>(ui_->outdtcaf), static_cast<QWidget*>(ui_->indtcaf)})
        w->setVisible(kind == 1 || kind == 4);
    // The position in the array is the switch number in curve_: 0 intake air, 1 outdoor and 2
    // indoor temperature, the same numbers as the modes of OpenCurve.
    QCheckBox* switches[3] = {ui_->SpecialInair, ui_->outdtcaf, ui_->indtcaf};
    for (int k = 0; k < 3; ++k)
        connect(switches[k], &QCheckBox::clicked, this, [this, k](bool on) {
            // After one switch changes, all three are shown again from curve_, so the boxes follow
            // the state even if turning one on affects another.
            curve_.SetOn(k, on);
            showCurveSwitches();
        });
    connect(ui_->SpecialInairSet, &QPushButton::clicked, this, [this] { OpenCurve(TemperatureCurve::IntakeAir); });
    connect(ui_->outdtcafSET, &QPushButton::clicked, this, [this] { OpenCurve(TemperatureCurve::OutdoorFlow); });
    connect(ui_->indtcafSET, &QPushButton::clicked, this, [this] { OpenCurve(TemperatureCurve::IndoorFlow); });
    showCurveSwitches();
}

void SystemEditorWindow::connectNightOperation() {
    // Night operation: each box shows and hides the others and redraws the
    // 24-hour pattern.
    connect(ui_->nightfan_0, &QCheckBox::clicked, this, [this](bool on) {
        // clicked comes after the box has changed, so Values() already holds the new tick;
        // SetNightFan then works out what follows from it.
        ClimateEditorValues x = Values();
        editor_.SetNightFan(x, on);
        // Whether forced night cooling is offered depends on the kind and on the new night tick.
        // If it is no longer offered, its box is cleared as well as disabled, the same rule as in
        // buildNightCooling.
        const bool offered = CoolingChoices::ForcedNightCoolingOffered(editor_.kind(editor_.shownDayType()), on);
        ui_->ANK->setChecked(x.forcedNightCool && offered);
        ui_->ANK->setEnabled(offered);
        showNightBoxes();
    });
    connect(ui_->TwoFS, &QCheckBox::clicked, this, [this](bool on) {
        // The two-speed fan and a temperature-controlled flow exclude each other.
        if (on) {
            // Only the two flow curves are switched off; the intake-air curve, switch 0, can stay
            // on beside a two-speed fan. In the other direction showNightBoxes disables the two
            // flow switches while TwoFS is ticked.
            curve_.SetOn(1, false);
            curve_.SetOn(2, false);
            showCurveSwitches();
        }
        showNightBoxes();
    });
    connect(ui_->FFnatt, &QCheckBox::clicked, this, [this] { showNightBoxes(); });
    connect(ui_->ANK, &QCheckBox::clicked, this, [this](bool on) { forcedNightCoolingClicked(on); });
    // Sets the first visibility of the boxes, since no click has happened yet.
    showNightBoxes();

    connect(ui_->AktivNattkylaParameter, &QPushButton::clicked, this, [this] { OpenNightCooling(); });
    connect(ui_->FanPic, &QPushButton::clicked, this, [this] { OpenAverageFlow(); });
    connect(ui_->ReturnAir, &QPushButton::clicked, this, &SystemEditorWindow::returnAirRequested);
    connect(ui_->SFPAdvancedCom, &QPushButton::clicked, this, [this] { OpenFanPanel(); });
}

void SystemEditorWindow::connectFlowCalculator() {
    // The calculator keeps nothing: it only shows what unequal flows do.
    connect(ui_->extrem_knapp, &QPushButton::clicked, this, [this] {
        // Each click opens a calculator of its own; it deletes itself when closed, and as a child
        // it goes with the dialog at the latest.
        auto* u = new UnbalancedFlowsWindow(editor_.services().text, editor_.services().decimalSign, this);
        u->setAttribute(Qt::WA_DeleteOnClose);
        u->show();
    });
    // Keeps the l/s m² box in step with the typed maximum; a change of unit goes through
    // changeMaxFlowUnit, which may rewrite the typed box too.
    connect(ui_->MaxFlowExc, &QLineEdit::textEdited, this, [this] { showBaseFlow(); });
    connect(ui_->SelSortMaxFlow, qOverload<int>(&QComboBox::activated), this, [this](int sort) { changeMaxFlowUnit(sort); });
}

void SystemEditorWindow::connectAutoFlow() {
    // Switching the auto flow shows the flow it brings at once.
    connect(ui_->Auto_flow, &QCheckBox::clicked, this,
            [this] { changeMaxFlowUnit(ui_->SelSortMaxFlow->currentIndex()); });
    // This unit is for display only; it does not convert any typed flow.
    connect(ui_->CalcSort, qOverload<int>(&QComboBox::activated), this, [this] { showNeededFlow(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void SystemEditorWindow::connectHygieneCalculation() {
    // "Beräkna..." beside the hygiene flows: the hygienic flow from the
    // persons, handed to the hygiene boxes as if typed in l/s m².
    auto* calcHyg = new QPushButton(QStringLiteral("Beräkna..."), this);
    // buildSupportVentilation finds the button by this name to hide it with the hygiene rows, so
    // the two names must match.
    calcHyg->setObjectName("CalcHygFlow");
    // Push buttons in a QDialog are auto-default, so without this Enter in a box could open the
    // calculator.
    calcHyg->setAutoDefault(false);
    ui_->grid->addWidget(calcHyg, 8, 4);
    // The click handler dereferences loads, so the button must stay disabled when there are none.
    calcHyg->setEnabled(editor_.services().loads != nullptr);
    connect(calcHyg, &QPushButton::clicked, this, [this] {
        // At most one calculator is open; a second click only raises it.
        if (auto* open = findChild<HygFlowCalcWindow*>("HygFlowCalcForm")) return open->raise();
        auto* w = new HygFlowCalcWindow(*editor_.services().loads, editor_.areaForFlows(), editor_.services().decimalSign,
                                        editor_.services().text, [this](const std::string& day, const std::string& night) {
                                            // Plays a user's input for day and night. The unit is
                                            // set to index 0 first, so the new number is read in
                                            // l/s m² and not in the unit chosen before. Setting
                                            // controls from code does not emit activated or
                                            // textEdited, so both are emitted by hand to run the
                                            // handlers of buildFlowUnits, which update the other
                                            // box and the pattern.
                                            for (int i : {1, 2}) {
                                                flowSort(i)->setCurrentIndex(0);
                                                emit flowSort(i)->activated(0);
                                                const QString t = Q(i == 1 ? day : night);
                                                flowTyped(i)->setText(t);
                                                emit flowTyped(i)->textEdited(t);
                                            }
                                        },
                                        this);
        w->setObjectName("HygFlowCalcForm");
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
}

void SystemEditorWindow::connectFanSchedule(QWidget* parent) {
    // The fan schedule of the shown user-day type, where the dialog carries
    // the fan schedules being edited.
    ui_->EditSh->setEnabled(FanScheduleDraft::Of(parent) != nullptr);
    connect(ui_->EditSh, &QPushButton::clicked, this, [this] {
        const int u = editor_.shownDayType();
        // The levels come from Values(), so the schedule window sees flows typed but not yet
        // stored.
        if (FanScheduleDraft* d = FanScheduleDraft::Of(this))
            d->Open(u, FanLevelsOf(Values(), editor_.kind(u), editor_.areaForFlows(), editor_.volumeForFlows()), this,
                    editor_.services().decimalSign);
    });
}

void SystemEditorWindow::addExtras(int kind, const ClimateEditorValues& v, const TextTable* texts) {
    // extras_ and later cooling_ are still null while their constructors run, so a call to
    // Values() from there skips their Fill.
    extras_ = new SystemEditorExtras(*this, editor_, editor_.services().text);
    buildSupportVentilation(kind, v.supportVentilation);
    // The captions its design and its extras leave in Swedish.
    if (texts) TranslateDesignCaptions(*this, *texts, HvacWindowTexts("V_CAV"));
    // Created after the captions are translated, so controls it adds are not covered by that pass.
    cooling_ = new SystemEditorCooling(*this, editor_);
}

// Natural draught: "Stödventilation" switches the hygiene flows, which are
// then the support ventilation's, on and off; the other kinds always have them.
void SystemEditorWindow::buildSupportVentilation(int kind, bool on) {
    constexpr int kSupportVentilationText = 17650;
    // Without a language table the text number itself becomes the caption, as with the night box.
    supportVentilation_ = new QCheckBox(
        texts_ ? Q(texts_->Strings(kSupportVentilationText)) : QString::number(kSupportVentilationText), this);
    supportVentilation_->setObjectName("HygienExist");
    supportVentilation_->setChecked(on);
    ui_->grid->addWidget(supportVentilation_, 19, 0, 1, 4);
    supportVentilation_->setVisible(kind == 5);
    // Applies the rule to the whole row group: kind 5 shows the hygiene rows only while the box is
    // ticked, other kinds show them whatever it holds. Hiding leaves the texts in the boxes.
    auto show = [this, kind] {
        const bool rows = kind != 5 || supportVentilation_->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(ui_->invalueHygDay_0Label), static_cast<QWidget*>(ui_->HygDayExc_0),
                           static_cast<QWidget*>(ui_->SelSortHygDay_0), static_cast<QWidget*>(ui_->invalueHygDay_0),
                           static_cast<QWidget*>(ui_->invalueHygNight_0Label), static_cast<QWidget*>(ui_->HygNightExc_0),
                           static_cast<QWidget*>(ui_->SelSortHygNight_0), static_cast<QWidget*>(ui_->invalueHygNight_0)})
            w->setVisible(rows);
        // The button is made in code and is not part of ui_, hence the search by name.
        if (auto* calc = findChild<QWidget*>("CalcHygFlow")) calc->setVisible(rows);
        drawFanDay();
    };
    connect(supportVentilation_, &QCheckBox::clicked, this, show);
    // Calls the lambda above, which hides the dialog's own show() in this scope, to set the first
    // state.
    show();
}

SystemEditorWindow::~SystemEditorWindow() {
    // The panels read the record, the table and the curve held here.
    delete curveWindow_;
    // Members are destroyed before the QWidget base deletes its children, so these windows must go
    // first. A QPointer is null once its window has closed and been deleted, and deleting null
    // does nothing.
    delete nightCooling_;
    delete averageFlow_;
    delete fanPanel_;
    delete sfpEditor_;
    delete sfpVariation_;
    // Children still alive may emit signals while being torn down, for instance when a box loses
    // focus. The lambdas connected with this dialog as receiver would then use ui_ and members
    // already gone.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// The maximum flow in l/s m² beside the typed one.
void SystemEditorWindow::showBaseFlow() {
    // The presenter converts the typed flow in the current unit and leaves the result in
    // maxFlowBase.
    ClimateEditorValues v = Values();
    editor_.TypeMaxFlow(v, v.maxFlow);
    ui_->invalueMaxFlow->setText(Q(v.maxFlowBase));
    if (dayPicture_) drawFanDay();
}

void SystemEditorWindow::changeMaxFlowUnit(int sort) {
    ClimateEditorValues v = Values();
    // The change can touch more than the flow: the night ticks, the break flow and the auto-flow
    // caption are written back too, so that the boxes match the presenter's result.
    editor_.ChangeMaxFlowUnit(v, sort);
    ui_->MaxFlowExc->setText(Q(v.maxFlow));
    ui_->invalueMaxFlow->setText(Q(v.maxFlowBase));
    ui_->nightfan_0->setChecked(v.nightFan);
    ui_->FFnatt->setChecked(v.lowOnlyAtNight);
    ui_->TwoFS->setChecked(v.twoSpeed);
    ui_->ANK->setChecked(v.forcedNightCool);
    ui_->invalue_8->setText(Q(v.flowBreak));
    ui_->Auto_flowShowLabel->setText(Q(editor_.AutoFlowCaption(v)));
    drawFanDay();
}

// Reads the present boxes, not stored values; only the kind and the type of minimum flow come from
// the presenter. All flows are handed on in l/s m².
FanDayDiagram SystemEditorWindow::fanDay() const {
    const VentilationState& d = editor_.draft();
    const int u = editor_.shownDayType();
    FanDayInputs in;
    in.kind = editor_.kind(u);
    in.fmax = Num(ui_->invalueMaxFlow->text());
    // The minimum flow in l/s m², whatever the box holds.
    const double min = Num(ui_->invalueMinFlow->text());
    // Sort 1 means the box already holds l/s m²; otherwise it is a percentage of the full flow.
    // With 30 in the box and a full flow of 2, the minimum is 30 / 100 * 2 = 0.6.
    in.fmin = d.Bv_FlowSort(5) == 1 ? min : min / 100 * in.fmax;
    in.fhd = Num(ui_->invalueHygDay_0->text());
    in.fhn = Num(ui_->invalueHygNight_0->text());
    in.nightFan = ui_->nightfan_0->isChecked();
    in.twoSpeed = ui_->TwoFS->isChecked();
    in.lowOnlyAtNight = ui_->FFnatt->isChecked();
    in.activeNightCooling = ui_->ANK->isChecked();
    return FanDayPattern(in);
}

// In these three selectors every index other than 0 and 1 means the hygiene flow by night.
QLineEdit* SystemEditorWindow::flowTyped(int i) const {
    return i == 0 ? ui_->MinFlowExc : i == 1 ? ui_->HygDayExc_0 : ui_->HygNightExc_0;
}
QLineEdit* SystemEditorWindow::flowBase(int i) const {
    return i == 0 ? ui_->invalueMinFlow : i == 1 ? ui_->invalueHygDay_0 : ui_->invalueHygNight_0;
}
QComboBox* SystemEditorWindow::flowSort(int i) const {
    return i == 0 ? ui_->SelSortMinFlow : i == 1 ? ui_->SelSortHygDay_0 : ui_->SelSortHygNight_0;
}

void SystemEditorWindow::forcedNightCoolingClicked(bool on) {
    // Forced night cooling runs the fans at night: but for CAV, whose night
    // operation it leaves alone, the night box is then ticked and locked,
    // and its caption says the night operation is part of the system.
    if (editor_.kind(editor_.shownDayType()) != 1) {
        // night goes in as the present tick and is read back after the call, so the box shows
        // whatever the rule made of it; the return value tells whether it is locked.
        bool night = ui_->nightfan_0->isChecked();
        const bool locked = CoolingChoices::ForcedNightCooling(on, editor_.kind(editor_.shownDayType()), night);
        ui_->nightfan_0->setChecked(night);
        ui_->nightfan_0->setEnabled(!locked);
        const int caption = on ? kNightFanInSystemText : kNightFanText;
        ui_->nightfan_0->setText(texts_ ? Q(texts_->Strings(caption)) : QString::number(caption));
    }
    showNightBoxes();
}

void SystemEditorWindow::showNightBoxes() {
    // The presenter decides from the present boxes which ones apply, so this must run after every
    // change of a night box.
    const ClimateSystemPresenter::NightBoxes b = editor_.NightBoxesShown(Values());
    ui_->nightfan_0->setVisible(b.nightFan);
    ui_->FFnatt->setVisible(b.lowOnlyAtNight);
    ui_->TwoFS->setVisible(b.twoSpeed);
    ui_->ANK->setVisible(b.forcedNightCool);
    // The settings of forced night cooling are offered while it is ticked.
    ui_->AktivNattkylaParameter->setVisible(b.forcedNightCool && ui_->ANK->isChecked());
    ui_->invalue_8->setVisible(b.flowBreak);
    ui_->invalue_8Label->setVisible(b.flowBreak);
    ui_->outdtcaf->setEnabled(!ui_->TwoFS->isChecked());
    ui_->indtcaf->setEnabled(!ui_->TwoFS->isChecked());
    if (dayPicture_) drawFanDay();
}

void SystemEditorWindow::drawFanDay() {
    // The member is a plain QWidget pointer because the picture class is local to this source; the
    // constructor stores nothing else in it, so the cast holds. update() only schedules the
    // repaint.
    auto* w = static_cast<FanDayPicture*>(dayPicture_);
    w->diagram = fanDay();
    w->update();
}

void SystemEditorWindow::showNeededFlow() {
    const auto t = editor_.NeededFlowTexts(ui_->CalcSort->currentIndex());
    ui_->FlodesVisning_0->setText(Q(t[0]));
    ui_->FlodesVisning_1->setText(Q(t[1]));
    ui_->selflowfrcap_1->setText(Q(t[1]) + " " + ui_->CalcSort->currentText());
}

ClimateEditorValues SystemEditorWindow::Values() const {
    // Starts from the presenter's values so that fields without a control here keep what they had;
    // the boxes then overwrite the rest. Numbers stay as typed text and are not checked here.
    ClimateEditorValues v = editor_.EditorValues();
    const auto boxes = ControlArray<QLineEdit, 7>(*this, "invalue");
    for (int k = 0; k <= 6; ++k) v.invalue[k] = boxes[k]->text().toStdString();
    v.sfpPoint[1] = ui_->SFP_FlowData_M_1->text().toStdString();
    v.sfpPoint[2] = ui_->SFP_FlowData_M_2->text().toStdString();
    v.sfpPointUnset[1] = ui_->SFP_FlowData_MCH_1->isChecked();
    v.sfpPointUnset[2] = ui_->SFP_FlowData_MCH_2->isChecked();
    v.maxFlow = ui_->MaxFlowExc->text().toStdString();
    v.maxFlowSort = ui_->SelSortMaxFlow->currentIndex();
    v.maxFlowBase = ui_->invalueMaxFlow->text().toStdString();
    v.minFlow = ui_->invalueMinFlow->text().toStdString();
    v.hygieneDay = ui_->invalueHygDay_0->text().toStdString();
    v.hygieneNight = ui_->invalueHygNight_0->text().toStdString();
    // The box is created late in the constructor, so earlier calls get false.
    v.supportVentilation = supportVentilation_ && supportVentilation_->isChecked();
    for (int i = 0; i < 3; ++i) {
        v.flowTyped[i] = flowTyped(i)->text().toStdString();
        v.flowSort[i] = flowSort(i)->currentIndex();
    }
    v.fanPower = ui_->fantal->text().toStdString();
    v.leaking = ui_->leaking->text().toStdString();
    v.leaking20 = ui_->leakfakt->text().toStdString();
    v.autoFlow = ui_->Auto_flow->isChecked();
    v.curve = curveState_;
    v.fanCurve = fanCurve_;
    v.nightFan = ui_->nightfan_0->isChecked();
    v.lowOnlyAtNight = ui_->FFnatt->isChecked();
    v.twoSpeed = ui_->TwoFS->isChecked();
    v.forcedNightCool = ui_->ANK->isChecked();
    v.flowBreak = ui_->invalue_8->text().toStdString();
    // The panel's curve while it has been open.
    if (fanPanel_) {
        // Replaces only the zero flow and the exponent with its type; the fan power itself comes
        // from the fantal box.
        const FanPowerPanelValues& f = fanPanel_->values();
        v.sfpZeroFlow = f.zeroFlow;
        v.sfpExponent = f.exponent;
        v.sfpExponentType = f.exponentType;
    }
    // The side parts write last, so for a field they share with the boxes above their value wins.
    if (extras_) extras_->Fill(v);
    if (cooling_) cooling_->Fill(v);
    return v;
}

void SystemEditorWindow::OpenFanPanel() {
    // Taken before an open panel is deleted below, so that panel's zero flow and exponent carry
    // over to the new one.
    const ClimateEditorValues v = Values();
    FanPowerPanelValues f;
    f.sfpMax = v.fanPower;
    f.zeroFlow = v.sfpZeroFlow;
    f.exponentType = v.sfpExponentType;
    f.exponent = v.sfpExponent;
    // Index 0 is a filler; 1 is day and 2 is night, matching ownSfp.
    f.hygieneFlow = {"", v.hygieneDay, v.hygieneNight};
    // An unset point is passed as empty text, so the "-" in its box never reaches the panel.
    for (std::size_t j = 1; j <= 2; ++j) f.ownSfp[j] = v.sfpPointUnset[j] ? std::string() : v.sfpPoint[j];
    f.flowUnit = ui_->CalcSort->currentText().toStdString();
    if (f.exponentType != 0) FanPowerPanel::ChooseExponentType(f, f.exponentType, editor_.services().decimalSign);
    // The full flow in l/s m², with a decimal comma accepted: "1,5" gives 1.5, and text that is no
    // number gives 0.
    const double qmax = QString::fromStdString(v.maxFlowBase).replace(',', '.').toDouble();
    // Unlike the other windows, an open panel is replaced and not raised, so that it starts from
    // the flows and unit as they are now.
    if (fanPanel_) delete fanPanel_;
    fanPanel_ = new FanPowerPanelWindow(*ui_->fantal, f, qmax, editor_.services().decimalSign, this,
                                        editor_.services().text);
    fanPanel_->show();
}

SfpDesignPresenter::Inputs SystemEditorWindow::sfpInputs() const {
    SfpDesignPresenter::Inputs in;
    in.area = editor_.areaForFlows();
    in.volume = editor_.volumeForFlows();
    in.kind = editor_.kind(editor_.shownDayType());
    // The flow goes over as typed together with its unit index, not as l/s m²; takeSfp receives
    // the pair back in the same form.
    in.maxFlow = ui_->MaxFlowExc->text().toStdString();
    in.maxFlowSort = ui_->SelSortMaxFlow->currentIndex();
    in.sfp = ui_->fantal->text().toStdString();
    in.curve = fanCurve_;
    in.text = editor_.services().text;
    in.decimalSign = editor_.services().decimalSign;
    return in;
}

// What an SFP editor hands over: its fan curve, the full flow in its unit
// and the SFP.
void SystemEditorWindow::takeSfp(const SfpDesignPresenter::Result& r) {
    fanCurve_ = r.curve;
    // A flow typed in the SFP editor replaces the automatic one. setChecked emits no clicked, so
    // changeMaxFlowUnit does not run and overwrite the flow being handed over.
    if (r.typedFlow && ui_->Auto_flow->isChecked()) ui_->Auto_flow->setChecked(false);
    // Unit and text are both set before showBaseFlow(), which converts the one by the other; the
    // caption comes after it because it is made from the updated values.
    ui_->SelSortMaxFlow->setCurrentIndex(r.maxFlowSort);
    ui_->MaxFlowExc->setText(Q(r.maxFlow));
    showBaseFlow();
    ui_->Auto_flowShowLabel->setText(Q(editor_.AutoFlowCaption(Values())));
    ui_->fantal->setText(Q(r.sfp));
    // setText alone emits no textEdited, so it is sent by hand to let listeners to typing in this
    // box see the new SFP.
    emit ui_->fantal->textEdited(ui_->fantal->text());
}

void SystemEditorWindow::OpenSfpEditor() {
    // The QPointer turns null when the window deletes itself on closing, so non-null means it
    // still exists and is only brought forward.
    if (sfpEditor_) {
        sfpEditor_->raise();
        return;
    }
    const ClimateSystemPresenter::Services& s = editor_.services();
    if (!s.ui) return;
    const std::string percent = texts_ ? texts_->Strings(3850) : std::string();
    auto* w = new SfpDesignWindow(sfpInputs(), *s.ui, percent, [this](const SfpDesignPresenter::Result& r) { takeSfp(r); },
                                  this);
    // The older editor is opened by this dialog, so it gets fresh inputs from the boxes and not
    // from the newer editor.
    w->SetOpenOlder([this] { OpenSfpVariation(); });
    w->setAttribute(Qt::WA_DeleteOnClose);
    sfpEditor_ = w;
    w->show();
}

void SystemEditorWindow::OpenSfpVariation() {
    if (sfpVariation_) {
        sfpVariation_->raise();
        return;
    }
    const ClimateSystemPresenter::Services& s = editor_.services();
    if (!s.ui) return;
    const std::string percent = texts_ ? texts_->Strings(3850) : std::string();
    auto* w = new SfpVariationWindow(sfpInputs(), *s.ui, percent,
                                     [this](const SfpDesignPresenter::Result& r) { takeSfp(r); }, this);
    // It may be open beside the newer editor; both hand over through takeSfp, so the latest result
    // stands.
    w->setAttribute(Qt::WA_DeleteOnClose);
    sfpVariation_ = w;
    w->show();
}

void SystemEditorWindow::OpenNightCooling() {
    if (nightCooling_) {
        nightCooling_->raise();
        return;
    }
    const ClimateSystemPresenter::Services& s = editor_.services();
    if (!s.ui) return;
    // Fetched anew at each opening and kept in a member because the window edits it while open. It
    // is stored only when the window is accepted, so after a cancel the next opening starts from
    // the stored settings again.
    nightRecord_ = editor_.NightCoolingRecord();
    // No hooks: the settings go into the editing copy, and the system-type
    // dialog's OK commits and recalculates.
    auto* w = new AktivnattkylaWindow(nightRecord_, editor_.NightCoolingLimits(Values()), *s.ui, s.text, {},
                                      s.decimalSign, this);
    w->setObjectName("AktivnattkylaForm");
    if (texts_) SetFormLanguageTexts(*w, *texts_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    connect(w, &QDialog::accepted, this, [this] { editor_.StoreNightCooling(nightRecord_); });
    nightCooling_ = w;
    w->show();
}

void SystemEditorWindow::OpenAverageFlow() {
    if (averageFlow_) {
        averageFlow_->raise();
        return;
    }
    const auto& flows = editor_.services().averageFlows;
    if (!flows) return;
    // The window reads this table while open, so the table must be a member and not a local.
    averageFlows_ = flows();
    auto* w = new AverageFlowWindow(averageFlows_, editor_.services().decimalSign, this, [t = texts_](int n) {
        return t ? t->Strings(n) : std::string();
    });
    w->setObjectName("AverageFlow");
    if (texts_) SetFormLanguageTexts(*w, *texts_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    averageFlow_ = w;
    w->show();
}

void SystemEditorWindow::showCurveSwitches() {
    ui_->SpecialInair->setChecked(curve_.on(0));
    ui_->outdtcaf->setChecked(curve_.on(1));
    ui_->indtcaf->setChecked(curve_.on(2));
    const int kind = editor_.kind(editor_.shownDayType());
    // A settings button shows only while its switch is on; the two flow curves also need kind 1 or
    // 4, because a switch can be on in the state while its box is hidden for the kind.
    ui_->SpecialInairSet->setVisible(curve_.on(0));
    ui_->outdtcafSET->setVisible(curve_.on(1) && (kind == 1 || kind == 4));
    ui_->indtcafSET->setVisible(curve_.on(2) && (kind == 1 || kind == 4));
}

void SystemEditorWindow::OpenCurve(int mode) {
    // One window serves all three modes, so while it is open a request for another mode only
    // raises it.
    if (curveWindow_) {
        curveWindow_->raise();
        return;
    }
    // A and B of a flow curve: the full flow (the hygiene flow of an
    // exhaust-air system) and the minimum flow, as typed with their units.
    const ClimateEditorValues v = Values();
    // For an outdoor-controlled flow in kind 4, A is the day hygiene flow in l/s m²; in other
    // cases it is the typed maximum with the unit from its list. B follows the type of minimum:
    // "30" becomes "30 %" when it is a percentage and gets the per-area unit when it is absolute.
    const int kind = editor_.kind(editor_.shownDayType());
    const std::string full = mode == TemperatureCurve::OutdoorFlow && kind == 4
                                 ? v.hygieneDay + " " + kAirFlowPerAreaUnit
                                 : v.maxFlow + " " + ui_->SelSortMaxFlow->currentText().toStdString();
    curve_.SetLanguage(editor_.services().text, editor_.services().decimalSign);
    curve_.Open(mode, full, v.minFlow + (v.minFlowAbsolute ? std::string(" ") + kAirFlowPerAreaUnit : std::string(" %")));
    auto* w = new TemperatureCurveWindow(curve_, this);
    w->setObjectName("SpecialInairPanel");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    curveWindow_ = w;
    w->show();
}

void SystemEditorWindow::OkClick() {
    // If StoreEditor returns false the dialog stays open with the entries as typed.
    if (editor_.StoreEditor(Values())) accept();
}

}  // namespace kd7
