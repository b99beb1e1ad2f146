/*
 * Runs a heat-pump test once and shows the figures in tables, with a description of the unit on
 * demand. The constructor has test_ do the whole calculation before the layout is set up, then
 * translates the captions and copies the finished figures into table items. A copy of the unit,
 * the texts and the decimal sign stay behind, because the description is built later, when its
 * button is pressed. From then on the event filter, the 50 ms timer and hold_ work together: the
 * filter starts and ends the display, and the ticks let hold_ end it earlier.
 */
#include "model/supply/gui/heatpump/HeatPumpBuildingTestWindow.h"

#include "ui_HeatPumpBuildingTestWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace kd7 {

HeatPumpBuildingTestWindow::HeatPumpBuildingTestWindow(const PrimärEnergiUnits& unit, const std::string& decimalSign,
                                                       QWidget* parent, const HeatPumpBuildingDemand* demand,
                                                       kd7::Texts text)
    : QDialog(parent), ui_(std::make_unique<Ui::HeatPumpBuildingTestWindow>()), test_(unit, demand), unit_(unit),
      text_(std::move(text)), sign_(decimalSign) {
    ui_->setupUi(this);
    setObjectName("VPTest2Pic");
    if (!text_) text_ = [](int n) { return "<" + std::to_string(n) + ">"; };
    translate();
    // A new item for each call; the table takes ownership and deletes an item it already had in
    // that cell. Grey marks the building's demand, as against what the heat pump gives.
    const auto put = [](QTableWidget* t, int r, int c, const std::string& s, bool grey = false) {
        auto* item = new QTableWidgetItem(QString::fromStdString(s));
        if (grey) item->setForeground(Qt::gray);
        t->setItem(r, c, item);
    };
    for (int r = 0; r < 5; ++r) {
        const auto& row = test_.Rows()[static_cast<std::size_t>(r)];
        for (int k = 0; k < 3; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            put(ui_->ResVPt, r, k, HeatPumpBuildingTest::PowerText(row.MaxPower[kk], decimalSign));
            put(ui_->ResCOP, r, k, HeatPumpBuildingTest::COPText(row.COP[kk], decimalSign));
            // Without a demand the row's figures are only their initial zeros, so a dash is shown
            // rather than a demand of 0.0.
            put(ui_->ResVPtp, r, k, demand ? HeatPumpBuildingTest::PowerText(row.Demand[kk], decimalSign) : "-", true);
        }
    }
    if (test_.HasYear()) {
        const auto& y = test_.YearTable();
        const auto E = [&](float kWh) { return HeatPumpBuildingTest::EnergyText(kWh, decimalSign); };
        const auto sum = [](const std::array<float, 3>& a) { return a[0] + a[1] + a[2]; };
        for (int k = 0; k < 3; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            put(ui_->ResYear, 0, k, E(y.Demand[kk]), true);
            // The single-part runs lie on a diagonal: hot water (k = 0) in row 1, radiators in row
            // 2, ventilation in row 3, each in its own column, to match the row captions set in
            // translate().
            put(ui_->ResYear, 1 + k, k, E(y.Alone[kk]));
            put(ui_->ResYear, 4, k, E(y.Priority[kk]));
            put(ui_->ResYear, 5, k, E(y.Electric[kk]));
            put(ui_->ResYear, 6, k, HeatPumpBuildingTest::MeanCOPText(y.MeanCOP(k), decimalSign));
        }
        put(ui_->ResYear, 0, 3, E(sum(y.Demand)), true);
        put(ui_->ResYear, 3, 3, "-");
        put(ui_->ResYear, 4, 3, E(sum(y.Priority)));
        put(ui_->ResYear, 5, 3, E(sum(y.Electric)));
        // The COP of the whole has its own rule in MeanCOP(); it is not a sum or an average of the
        // three columns beside it.
        put(ui_->ResYear, 6, 3, HeatPumpBuildingTest::MeanCOPText(y.MeanCOP(), decimalSign));
    } else {
        ui_->YearMissing->setText(QString::fromStdString(text_(9752)));
    }
    // Fitted after captions and figures are in place, since these calls measure what a table holds
    // at that moment.
    for (QTableWidget* t : {ui_->ResVPt, ui_->ResVPtp, ui_->ResCOP, ui_->ResYear}) {
        t->resizeColumnsToContents();
        t->resizeRowsToContents();
    }
    ui_->CompressorPower->setText(QString::fromStdString(HeatPumpBuildingTest::PowerText(test_.CompressorPower(), decimalSign)));
    connect(ui_->VPTest2Cancel, &QPushButton::clicked, this, &QDialog::close);

    ui_->Test2Mark->hide();
    timer_ = new QTimer(this);
    // hold_ gives up at the 101st tick, so the description stays for about 101 × 50 ms = 5 s after
    // the last pointer movement.
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, &HeatPumpBuildingTestWindow::descriptionTick);
    // With tracking on, movements over the button arrive without a pressed button too, so the
    // count is also set back before a press. Press() itself keeps the count: released at 40 and
    // pressed again without a movement, the description hides after 61 more ticks.
    ui_->Test2->setMouseTracking(true);
    ui_->Test2->installEventFilter(this);
}

// Defined here, where the layout class is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
HeatPumpBuildingTestWindow::~HeatPumpBuildingTestWindow() = default;

void HeatPumpBuildingTestWindow::translate() {
    const auto word = [this](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(text_, n, builtIn)); };
    auto& u = *ui_;
    setWindowTitle(word(13456, "Test på byggnad"));
    for (const auto& [label, n, builtIn] : std::initializer_list<std::tuple<QLabel*, int, const char*>>{
             {u.VPTest2Heading, 13457, "Värmepumpen ger en maximal effekt för tillverkning av [kW]"},
             {u.DemandHeading, 13458, "Byggnadens behov [kW]"},
             {u.COPHeading, 5485, "Värmefaktor (COP)"},
             {u.YearHeading, 13459, "Värme till byggnaden [MWh]"},
             {u.Test2Label, 13460, "Text till testfunktion"},
             {u.CompressorPowerLabel, 13462, "Kompressoreffekt [kW]"}})
        label->setText(word(n, builtIn));
    u.Test2->setText(word(13461, "Test"));
    u.VPTest2Cancel->setText(word(5020, "Avbryt"));
    // The circuits across, the outdoor temperatures (or the year's rows) down.
    const QStringList circuits{word(13325, "Varmvatten"), word(1531, "Radiatorvärme"),
                               word(13464, "Uppvärmning av ventilation"), word(4387, "Summa")};
    // Writes only as many captions as both the table and the list have, so one list of four
    // circuits also serves a table with fewer columns. A header item that the layout does not
    // define is null and is passed over.
    const auto headers = [](QTableWidget* t, const QStringList& across, const QStringList& down) {
        for (int c = 0; c < std::min<int>(t->columnCount(), static_cast<int>(across.size())); ++c)
            if (QTableWidgetItem* h = t->horizontalHeaderItem(c)) h->setText(across[c]);
        for (int r = 0; r < std::min<int>(t->rowCount(), static_cast<int>(down.size())); ++r)
            if (QTableWidgetItem* h = t->verticalHeaderItem(r)) h->setText(down[r]);
    };
    QStringList temperatures;
    for (const char* t : {"-20", "-10", "0", "10", "20"})
        temperatures << QString::fromStdString(TextWith(text_, 13463, "Vid en utetemp av %1 °C", {t}));
    for (QTableWidget* t : {u.ResVPt, u.ResVPtp, u.ResCOP}) headers(t, circuits, temperatures);
    headers(u.ResYear, circuits,
            {word(13465, "Byggnadens behov"), word(13466, "Värmepumpens produktion till endast varmvatten"),
             word(13467, "Värmepumpens produktion till endast radiatorvärme"),
             word(13468, "Värmepumpens produktion till endast värmning av ventilation"),
             word(13469, "Värmepumpens produktion enligt inmatad prioritet"), word(13470, "Använd el"),
             word(13471, "Medelvärmefaktor")});
}

void HeatPumpBuildingTestWindow::descriptionTick() {
    if (hold_.Tick()) {
        ui_->Test2Mark->hide();
        timer_->stop();
    }
}

// Sees the button's events before the button does. They are noted and not consumed: the base class
// gets the last word, so the button still reacts to the press and the release.
bool HeatPumpBuildingTestWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Test2) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // Built anew at each press, from the unit as it was when the window was created.
                ui_->Test2Label->setText(QString::fromStdString(HeatPumpUnitDescription(unit_, text_, sign_)));
                ui_->Test2Mark->show();
                hold_.Press();
                timer_->start();
                break;
            case QEvent::MouseMove:
                hold_.Move();
                break;
            case QEvent::MouseButtonRelease:
                hold_.Release();
                ui_->Test2Mark->hide();
                timer_->stop();
                break;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kd7
