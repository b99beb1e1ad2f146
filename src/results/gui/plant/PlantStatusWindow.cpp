/*
 * Shows the plant at one operating point, set by outdoor temperature, part of the day and workday
 * or weekend. A change of these inputs ends in refresh(), which resolves the point, computes the
 * air handling and heat pump figures and fills the labels and bars. The scroll bar and the demo
 * sweep compute nothing themselves: they write into the temperature box, whose change signal does
 * the rest. The point and air figures stay in members that the duct part view and the printout
 * read later, so a refresh must come first. The project is fetched through a callable at each use
 * instead of being held.
 */
#include "results/gui/plant/PlantStatusWindow.h"

#include "results/gui/plant/PlantSchematic.h"
#include "simulation/project/KD7module.h"
#include "ui_PlantStatusWindow.h"

#include <QEvent>
#include <QShortcut>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cctype>
#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The box's text as a number; a comma is read as the decimal sign.
double TypedTemperature(const QString& text, bool& ok) {
    // "12,5" is read as 12.5. Empty or unreadable text returns 0 with `ok` false, so the 0 means
    // something only together with `ok`.
    QString t = text.trimmed();
    t.replace(',', '.');
    return t.toDouble(&ok);
}

}  // namespace

// Adds the controls that are created in code and wires all signals, then lets setView() run the
// first refresh(). That call must stay last, as refresh() uses the scroll bar and both info
// labels. A zero decimal sign falls back to a point.
PlantStatusWindow::PlantStatusWindow(Project project, PlantStatusWords words, Print print, char decimalSign,
                                     QWidget* parent)
    : QDialog(parent), project_(std::move(project)), words_(std::move(words)), print_(std::move(print)),
      ui_(std::make_unique<Ui::PlantStatusWindow>()), decimalSign_(decimalSign ? decimalSign : '.') {
    ui_->setupUi(this);
    setObjectName("ShowData");
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(key, &QShortcut::activated, this, [this] {
        // Tested at each key press, so the tool can be set after construction; until then the key
        // does nothing.
        if (languageTool_) languageTool_();
    });
    // textChanged also fires when code sets the text, unlike textEdited; the scroll bar and the
    // demo depend on that.
    connect(ui_->Temperature, &QLineEdit::textChanged, this, &PlantStatusWindow::refresh);
    // The temperature scroll bar between the highest and lowest class, the
    // warm end at the top; moving it writes its whole degrees into the box.
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("VScrollTemp");
    scroll_->setInvertedAppearance(true);
    scroll_->setInvertedControls(true);
    // Nothing to scroll until a refresh with data sets the real range.
    scroll_->setRange(0, 0);
    ui_->controls->addWidget(scroll_, 4, 2, 2, 1);
    connect(scroll_, &QScrollBar::valueChanged, this,
            [this](int v) { ui_->Temperature->setText(QString::number(v)); });
    for (QRadioButton* b : {ui_->DayPart_1, ui_->DayPart_2, ui_->UserDay_1, ui_->UserDay_2})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Switching a pair emits toggled from both buttons, one going off and one going on;
            // reacting to the latter alone gives one refresh per switch.
            if (on) refresh();
        });
    weekInfo_ = new QLabel(this);
    weekInfo_->setObjectName("Week_Info");
    dayTypeInfo_ = new QLabel(this);
    dayTypeInfo_->setObjectName("DayType_Info");
    ui_->controls->addWidget(dayTypeInfo_, 8, 0);
    ui_->controls->addWidget(weekInfo_, 8, 1);
    ui_->Print->setEnabled(static_cast<bool>(print_));
    connect(ui_->Print, &QPushButton::clicked, this, [this] {
        if (print_) print_(printout());
    });
    connect(ui_->Close, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->ShowALL, &QPushButton::clicked, this, [this] { setView(PlantStatusView::All); });
    connect(ui_->ShowVent, &QPushButton::clicked, this, [this] { setView(PlantStatusView::Vent); });
    connect(ui_->ShowHP, &QPushButton::clicked, this, [this] { setView(PlantStatusView::Heat); });
    // One degree every 100 ms, so a span of 40 degrees takes about 4 s in one direction.
    demo_.setInterval(100);
    connect(&demo_, &QTimer::timeout, this, &PlantStatusWindow::demoStep);
    ui_->Demo->setText(Q(words_.demoOn));
    connect(ui_->Demo, &QPushButton::clicked, this, [this] {
        if (demo_.isActive()) {
            demo_.stop();
            ui_->Demo->setText(Q(words_.demoOn));
            return;
        }
        // The sweep goes on from the scroll bar's place, in the direction it last had.
        ui_->Demo->setText(Q(words_.demoOff));
        demo_.start();
    });
    // The duct part view: pointing at a part fills it; it closes 2 s after
    // the pointer stops, and 2 s after load.
    QLabel* parts[4] = {ui_->SeePart_0, ui_->SeePart_1, ui_->SeePart_2, ui_->SeePart_3};
    for (int i = 0; i < 4; ++i) {
        parts[i]->setText(Q(words_.duct.titles[static_cast<std::size_t>(i)]));
        // Without tracking, a label gets move events only while a mouse button is down, and the
        // view would close under a pointer that is still moving.
        parts[i]->setMouseTracking(true);
        parts[i]->installEventFilter(this);
    }
    ui_->SeePart_Frame->hide();
    ductPartOff_.setInterval(kDuctPartShownMs);
    ductPartOff_.setSingleShot(true);
    connect(&ductPartOff_, &QTimer::timeout, ui_->SeePart_Frame, &QWidget::hide);
    ductPartOff_.start();
    setView(PlantStatusView::Vent);
}

// Defined here, where the included form header makes the Ui class complete, as unique_ptr needs
// for deleting it.
PlantStatusWindow::~PlantStatusWindow() = default;

// With a comma as decimal sign "12.5 kW" becomes "12,5 kW", while the point in "max. 3" stays. The
// loop skips the first and last characters so both neighbours exist, and `i + 1 < size()` holds
// for empty text too, where `size() - 1` would wrap around.
QString PlantStatusWindow::figure(std::string text) const {
    // Only a point between digits is a decimal sign; words keep theirs.
    if (decimalSign_ != '.')
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(text[i + 1])))
                text[i] = decimalSign_;
    return Q(text);
}

// Takes its inputs partly from the widgets, so it relies on refresh() having filled the supply
// label. Of a label such as "18,5 °C" the part before the first space is read, and the comma that
// figure() may have put there is turned back into a point.
DuctPartTexts PlantStatusWindow::ductPart(int part) const {
    bool ok = false;
    // The supply temperature as shown, the outdoor temperature as typed.
    const double supply = TypedTemperature(ui_->Temp_3->text().section(' ', 0, 0), ok);
    const double outdoor = TypedTemperature(ui_->Temperature->text(), ok);
    // An unreadable outdoor box falls back to the temperature held in point_.
    return DuctPartAt(project_(), point_, status_.airFlow, part, supply, ok ? outdoor : point_.temperature, words_.duct);
}

// Computes the texts anew at each call, so every pointer move shows figures for the current point.
// A part outside 0 to 3 is ignored.
void PlantStatusWindow::showDuctPart(int part) {
    if (part < 0 || part > 3) return;
    const DuctPartTexts t = ductPart(part);
    ui_->SeePart_Label1->setText(figure(t.title));
    QLabel* heating[3] = {ui_->Heating_1, ui_->Heating_2, ui_->Heating_3};
    QLabel* losses[3] = {ui_->Lossis_UA_1, ui_->Lossis_UA_2, ui_->Lossis_UA_3};
    for (std::size_t i = 0; i < 3; ++i) {
        heating[i]->setText(figure(t.heating[i]));
        losses[i]->setText(figure(t.losses[i]));
    }
    ui_->SeePart_Frame->show();
    // Starting a running timer restarts it, so each move puts off the closing by the full
    // interval.
    ductPartOff_.start();
}

bool PlantStatusWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        QLabel* parts[4] = {ui_->SeePart_0, ui_->SeePart_1, ui_->SeePart_2, ui_->SeePart_3};
        for (int i = 0; i < 4; ++i)
            if (watched == parts[i]) showDuctPart(i);
    }
    // The event is only observed; returning true here would keep it from the label.
    return QDialog::eventFilter(watched, event);
}

// The halves must be shown or hidden before the layout is activated and the size adjusted, since a
// hidden half takes no room in the size hint.
void PlantStatusWindow::setView(PlantStatusView v) {
    view_ = v;
    const PlantStatusHalves h = HalvesOf(v);
    ui_->AirHalf->setVisible(h.airHandling);
    ui_->HeatPumpBox->setVisible(h.heatPump);
    // The layout places every control again from scratch, so a view and back
    // leaves each where it was.
    layout()->activate();
    adjustSize();
    refresh();
}

// Works in a fixed order: the weekend choice, then the point that depends on it, then the air and
// heat pump figures that depend on the point. It runs at each keystroke, so half-typed text such
// as "-" is normal input.
void PlantStatusWindow::refresh() {
    // The project may have been replaced or changed since the last update:
    // without a workday/weekend split there is no weekend to choose, and
    // the workday is shown.
    const KD7module& p = project_();
    weekShown_ = p.ventilation.HVACDAY == 1 || p.loads.Pl_SplitLoads == 1 || p.loads.Pl_SplitHotWater == 1;
    if (!weekShown_ && !ui_->UserDay_1->isChecked()) {
        // Checking one button unchecks the other, and the toggled signal would call refresh()
        // again from inside itself; blocking both prevents that.
        const QSignalBlocker quiet1(ui_->UserDay_1), quiet2(ui_->UserDay_2);
        ui_->UserDay_1->setChecked(true);
    }
    ui_->UserDayBox->setVisible(weekShown_);
    weekInfo_->setVisible(weekShown_);
    bool ok = false;
    const double typed = TypedTemperature(ui_->Temperature->text(), ok);
    const int dayPart = ui_->DayPart_2->isChecked() ? 2 : 1;
    const int userDay = ui_->UserDay_2->isChecked() ? 2 : 1;
    // Unreadable text keeps the last temperature; the box itself is never rewritten.
    point_ = ResolvePlantStatusPoint(project_().run, userDay, dayPart, ok ? typed : point_.temperature);
    weekInfo_->setText(Q(userDay == 1 ? words_.workday : words_.weekend));
    dayTypeInfo_->setText(Q(dayPart == 1 ? words_.daytime : words_.nighttime));
    // Without data the limit labels and the scroll range keep what they last had.
    if (!point_.noData) {
        ui_->MaxTemp->setText(figure(FormatOneDecimal(point_.tMax, "°C")));
        ui_->MinTemp->setText(figure(FormatOneDecimal(point_.tMin, "°C")));
        // The range follows the day part; the bar keeps its own value within it
        // and a typed temperature does not move it.
        const QSignalBlocker quiet(scroll_);
        // Signals are blocked because a narrower range can push the bar's value inward, and
        // valueChanged would then overwrite the typed temperature. Limits are rounded to whole
        // degrees, -17.6 to -18, the same way as in demoStep(), so the sweep turns at the bar's
        // own ends.
        scroll_->setRange(static_cast<int>(std::nearbyint(point_.tMin)), static_cast<int>(std::nearbyint(point_.tMax)));
    }
    status_ = AirHandlingAt(project_(), point_);
    const AirHandlingTexts t = AirHandlingTextsOf(status_, words_.recoveredHeating, words_.recoveredCooling,
                                                  words_.noData, words_.airflowUnit);
    ui_->AirflowValue_0->setText(figure(t.airFlow));
    ui_->AirflowValue_1->setText(figure(t.airFlowShare));
    ui_->EfficencyValue_0->setText(figure(t.efficiency));
    ui_->EfficencyValue_1->setText(figure(t.efficiencyShare));
    ui_->EfficencyValue_2->setText(figure(t.recoveredHeat));
    ui_->EfficencyValue_3->setText(figure(t.recoveredCool));
    ui_->HeatingValue_0->setText(figure(t.heatingCoil));
    ui_->HeatingValue_1->setText(figure(t.heatingCoilShare));
    ui_->RadiatorValue_0->setText(figure(t.radiators));
    ui_->RadiatorValue_1->setText(figure(t.radiatorsShare));
    ui_->CoolingValue_0->setText(figure(t.coolingBattery));
    ui_->CoolingValue_1->setText(figure(t.coolingBatteryShare));
    ui_->CoolingCoilValue_0->setText(figure(t.coolingCoil));
    ui_->CoolingCoilValue_1->setText(figure(t.coolingCoilShare));
    QLabel* temps[] = {ui_->Temp_0, ui_->Temp_1, ui_->Temp_2, ui_->Temp_3, ui_->Temp_4,
                       ui_->Temp_5, ui_->Temp_6, ui_->Temp_7, ui_->Temp_8};
    for (int i = 0; i < 9; ++i) temps[i]->setText(figure(t.temps[i]));
    ui_->AirBars->setColumns(AirHandlingBars(status_));
    ui_->Whether->setPicture(point_.weatherPicture);

    // Must come before HeatPumpAt(), which takes these maxima as input; the maximum labels below
    // show the same values.
    maxHeat_ = MaxHeatOf(project_(), point_.userDay);
    heatPump_ = HeatPumpAt(project_(), point_, maxHeat_);
    const HeatPumpTexts h = HeatPumpTextsOf(heatPump_, words_.noData, words_.texts);
    // Labels and texts are paired by index alone, so the rows and the eight places in each must
    // keep the order of `h.circuits`.
    QLabel* const columns[4][8] = {
        {ui_->RadValue_0, ui_->RadValue_1, ui_->RadValue_2, ui_->RadValue_3, ui_->RadValue_4, ui_->RadValue_5,
         ui_->RadValue_6, ui_->RadValue_7},
        {ui_->VentValue_0, ui_->VentValue_1, ui_->VentValue_2, ui_->VentValue_3, ui_->VentValue_4, ui_->VentValue_5,
         ui_->VentValue_6, ui_->VentValue_7},
        {ui_->VV_Value_0, ui_->VV_Value_1, ui_->VV_Value_2, ui_->VV_Value_3, ui_->VV_Value_4, ui_->VV_Value_5,
         ui_->VV_Value_6, ui_->VV_Value_7},
        {ui_->Sum_Value_0, ui_->Sum_Value_1, ui_->Sum_Value_2, ui_->Sum_Value_3, ui_->Sum_Value_4, ui_->Sum_Value_5,
         ui_->Sum_Value_6, ui_->Sum_Value_7}};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 8; ++i) columns[r][i]->setText(figure(h.circuits[r][i]));
    ui_->HPFValue_0->setText(figure(h.heatFactor));
    ui_->Label12->setText(figure(h.scaleTop));
    QLabel* titles[] = {ui_->Label4, ui_->Label6, ui_->Label7, ui_->Label8};
    for (int i = 0; i < 4; ++i) titles[i]->setText(figure(h.titles[i]));
    const std::array<std::string, 3> maxima = MaxHeatTexts(maxHeat_);
    QLabel* maxLabels[] = {ui_->Max_Value_0, ui_->Max_Value_1, ui_->Max_Value_2};
    for (int k = 0; k < 3; ++k) maxLabels[k]->setText(figure(maxima[k]));
    ui_->HeatPumpBars->setColumns(HeatPumpBars(heatPump_));
}

// Collects the state of the last refresh() without resolving the point again; only the duct part
// texts are computed anew. The texts go in as they come, not passed through figure().
PlantStatusPrintout PlantStatusWindow::printout() const {
    PlantStatusPrintout p;
    p.point = point_;
    p.words = words_;
    p.texts = AirHandlingTextsOf(status_, words_.recoveredHeating, words_.recoveredCooling, words_.noData,
                                 words_.airflowUnit);
    p.systemType = project_().ventilation.Bv_Systemval(1);
    p.dayPartText = point_.dayPart == 1 ? words_.daytime : words_.nighttime;
    // Without a workday/weekend split the day text is left unset, matching the hidden choice in
    // the window.
    if (weekShown_) p.userDayText = point_.userDay == 1 ? words_.workday : words_.weekend;
    for (int i = 0; i < 4; ++i) p.ductParts[static_cast<std::size_t>(i)] = ductPart(i);
    return p;
}

// Moves the scroll bar only; its signal writes the box, and the box's signal calls refresh(), so
// one step updates the whole window.
void PlantStatusWindow::demoStep() {
    // Whole degrees up to the warm end of the range and back to the cold
    // end, turning at each end within one step.
    const int cold = static_cast<int>(std::nearbyint(point_.tMin));
    const int warm = static_cast<int>(std::nearbyint(point_.tMax));
    // Without a range there is nothing to sweep.
    if (point_.noData || cold >= warm) {
        // Same end state as a click that stops the demo, so the next click starts it again.
        demo_.stop();
        ui_->Demo->setText(Q(words_.demoOn));
        return;
    }
    const int v = scroll_->value();
    // With a range of -20 to 20, a bar at 20 going up turns and moves to 19. Without the turn,
    // setValue() would be held at 20, emit no signal and the sweep would stand still. The
    // comparisons include values past the end, not just the end itself.
    if (demoDirection_ > 0 && v >= warm) demoDirection_ = -1;
    else if (demoDirection_ < 0 && v <= cold) demoDirection_ = 1;
    scroll_->setValue(v + demoDirection_);
}

}  // namespace kd7
