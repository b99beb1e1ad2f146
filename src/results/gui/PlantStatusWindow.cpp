/*
 * Shows the state of the air handling at one outdoor temperature, day part and user-day type. Any
 * change of these inputs runs `refresh()`, which resolves them to `point_`, computes `status_`
 * from it and writes the labels. `printout()` builds on the same two members, so the printed
 * figures are those on screen. The demo timer works through the temperature box, and its steps
 * take the same path as typing.
 */
#include "results/gui/PlantStatusWindow.h"

#include "simulation/project/KD7module.h"
#include "ui_PlantStatusWindow.h"

#include <QShortcut>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The box's text as a number; a comma is read as the decimal sign.
double TypedTemperature(const QString& text, bool& ok) {
    // " -12,5 " is read as -12.5. Empty or half-typed text such as "-" sets `ok` to false.
    QString t = text.trimmed();
    t.replace(',', '.');
    return t.toDouble(&ok);
}

}  // namespace

// `project` is a function, called anew at each refresh, so the window reads the project as it is
// at that moment. It must be callable already here, because the constructor uses it.
PlantStatusWindow::PlantStatusWindow(Project project, PlantStatusWords words, Print print, QWidget* parent)
    : QDialog(parent), project_(std::move(project)), words_(std::move(words)), print_(std::move(print)), ui_(std::make_unique<Ui::PlantStatusWindow>()) {
    ui_->setupUi(this);
    setObjectName("ShowData");
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(key, &QShortcut::activated, this, [this] {
        // Looked up when the key is pressed, as the tool can be set after construction; without
        // one the key does nothing.
        if (languageTool_) languageTool_();
    });
    // `textChanged` also fires when the program sets the text, which is what lets `demoStep()`
    // drive the window through this box.
    connect(ui_->Temperature, &QLineEdit::textChanged, this, &PlantStatusWindow::refresh);
    for (QRadioButton* b : {ui_->DayPart_1, ui_->DayPart_2, ui_->UserDay_1, ui_->UserDay_2})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Switching within a pair toggles both buttons; reacting only to the one turned on
            // gives a single refresh.
            if (on) refresh();
        });
    // A project of one user-day type has no weekend to show.
    ui_->UserDayBox->setVisible(project_().run.Pl_SplitAny != 0);
    ui_->Print->setEnabled(static_cast<bool>(print_));
    connect(ui_->Print, &QPushButton::clicked, this, [this] {
        if (print_) print_(printout());
    });
    connect(ui_->Close, &QPushButton::clicked, this, &QDialog::close);
    demo_.setInterval(100);
    connect(&demo_, &QTimer::timeout, this, &PlantStatusWindow::demoStep);
    // The same button starts and stops the sweep. Each start begins again at the highest
    // temperature of the current point.
    connect(ui_->Demo, &QPushButton::clicked, this, [this] {
        if (demo_.isActive()) {
            demo_.stop();
            return;
        }
        demoTemp_ = point_.tMax;
        demo_.start();
    });
    // Fills the labels before the first show and sets `point_`, which the demo and the printout
    // rely on.
    refresh();
}

PlantStatusWindow::~PlantStatusWindow() = default;

// Takes the inputs from the widgets and renews `point_`, `status_` and all the labels. It does not
// write to the temperature box, so it cannot set itself off again or disturb the user's typing.
void PlantStatusWindow::refresh() {
    bool ok = false;
    const double typed = TypedTemperature(ui_->Temperature->text(), ok);
    const int dayPart = ui_->DayPart_2->isChecked() ? 2 : 1;
    const int userDay = ui_->UserDay_2->isChecked() ? 2 : 1;
    // Unreadable text keeps the last temperature; the box itself is never rewritten.
    point_ = ResolvePlantStatusPoint(project_().run, userDay, dayPart, ok ? typed : point_.temperature);
    // Without data the limits shown earlier stay in place; the words for missing data are given to
    // the texts below.
    if (!point_.noData) {
        ui_->MaxTemp->setText(Q(FormatOneDecimal(point_.tMax, "°C")));
        ui_->MinTemp->setText(Q(FormatOneDecimal(point_.tMin, "°C")));
    }
    status_ = AirHandlingAt(project_(), point_);
    const AirHandlingTexts t = AirHandlingTextsOf(status_, words_.recoveredHeating, words_.recoveredCooling, words_.noData);
    ui_->AirflowValue_0->setText(Q(t.airFlow));
    ui_->AirflowValue_1->setText(Q(t.airFlowShare));
    ui_->EfficencyValue_0->setText(Q(t.efficiency));
    ui_->EfficencyValue_1->setText(Q(t.efficiencyShare));
    ui_->EfficencyValue_2->setText(Q(t.recoveredHeat));
    ui_->EfficencyValue_3->setText(Q(t.recoveredCool));
    ui_->HeatingValue_0->setText(Q(t.heatingCoil));
    ui_->HeatingValue_1->setText(Q(t.heatingCoilShare));
    ui_->RadiatorValue_0->setText(Q(t.radiators));
    ui_->RadiatorValue_1->setText(Q(t.radiatorsShare));
    ui_->CoolingValue_0->setText(Q(t.coolingBattery));
    ui_->CoolingValue_1->setText(Q(t.coolingBatteryShare));
    ui_->CoolingCoilValue_0->setText(Q(t.coolingCoil));
    ui_->CoolingCoilValue_1->setText(Q(t.coolingCoilShare));
    // `Temp_0` to `Temp_8` take `temps` in the same order, so the two must keep the same
    // numbering.
    QLabel* temps[] = {ui_->Temp_0, ui_->Temp_1, ui_->Temp_2, ui_->Temp_3, ui_->Temp_4,
                       ui_->Temp_5, ui_->Temp_6, ui_->Temp_7, ui_->Temp_8};
    for (int i = 0; i < 9; ++i) temps[i]->setText(Q(t.temps[i]));
}

PlantStatusPrintout PlantStatusWindow::printout() const {
    PlantStatusPrintout p;
    p.point = point_;
    p.words = words_;
    p.texts = AirHandlingTextsOf(status_, words_.recoveredHeating, words_.recoveredCooling, words_.noData);
    p.systemType = project_().ventilation.Bv_Systemval(1);
    p.dayPartText = point_.dayPart == 1 ? words_.daytime : words_.nighttime;
    // The user-day text is left at its default when the choice is hidden, as it is for a project
    // with a single user-day type.
    if (ui_->UserDayBox->isVisible()) p.userDayText = point_.userDay == 1 ? words_.workday : words_.weekend;
    return p;
}

// One tick of the sweep from the highest temperature down to the lowest. The range is read from
// `point_` at each tick, so it follows a change of day part or user day made during the demo. When
// the next value falls below `tMin` the timer stops and the box keeps the last temperature shown.
void PlantStatusWindow::demoStep() {
    // Without a range there is nothing to sweep.
    if (point_.noData || !(point_.tMax > point_.tMin) || demoTemp_ < point_.tMin) {
        demo_.stop();
        return;
    }
    // Setting the text runs `refresh()` before the next line. The box gets one decimal, while
    // `demoTemp_` keeps the unrounded value, so rounding does not add up over the steps.
    ui_->Temperature->setText(QString::number(demoTemp_, 'f', 1));
    demoTemp_ -= kDemoStep;
}

}  // namespace kd7
