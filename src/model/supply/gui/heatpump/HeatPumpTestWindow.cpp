/*
 * Shows one heat pump's operation test in a dialog with two grids of cells and a temperature
 * graph. User input is handed to test_, refresh copies its state back into the widgets, and an
 * answer of true starts a run. A run empties the graph, takes its jobs from test_ and works
 * through them in a worker thread. The worker reaches the widgets through calls queued to the
 * window's thread. A flag shared with the worker stops it, and busy_ refuses a second run until
 * the first one's end has been handled. The thread must be joined before the window is destroyed.
 */
#include "model/supply/gui/heatpump/HeatPumpTestWindow.h"

#include "ui_HeatPumpTestWindow.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QValueAxis>

namespace kd7 {

namespace {

// fromStdString reads the bytes as UTF-8, which the Swedish built-in texts need.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// One captioned row of either grid. The numbers are cell indexes of test_, in the column order
// radiator, ventilation, hot water. A row takes one grid line for day and one for night, less a
// part whose three indexes are all -1.
struct GridRow {
    QString caption;
    std::array<int, 3> day, night;  // -1: no cell
    int daySum = -1, nightSum = -1;
};

}  // namespace

QString HeatPumpTestWindow::word(int n, const char* builtIn) const { return Q(TextOrDefault(s_.text, n, builtIn)); }

// The order matters: setupUi creates the panels the grids are filled into, and
// buildDisplayAndInputs comes last because it calls refresh and drawFrame, which need the cells
// and graf_.
HeatPumpTestWindow::HeatPumpTestWindow(const PrimärEnergiUnits& unit, std::optional<HeatPumpBuildingDemand> demand,
                                       const std::string& decimalSign, Services services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::HeatPumpTestWindow>()), test_(unit, std::move(demand), decimalSign),
      s_(std::move(services)) {
    ui_->setupUi(this);
    setObjectName("HeatPumpTest");
    // Calling an empty std::function throws, and startRun calls s_.text and s_.message without a
    // test, so both get a stand-by here.
    if (!s_.text) s_.text = [](int n) { return "<" + std::to_string(n) + ">"; };
    if (!s_.message) s_.message = [this](const std::string& m) { ui_->RunStatus->setText(Q(m)); };
    auto& u = *ui_;
    setWindowTitle(word(13472, "Test av värmepumpsdrift"));
    u.RadVent->setText(word(13473, "Värme till radiator och ventilation görs samtidigt"));
    u.TempLabel->setText(word(13474, "Fiktiv Utetemp för dygn"));
    u.KompressoreffektLabel->setText(word(13462, "Kompressoreffekt [kW]"));
    u.DeadTimeLabel->setText(word(13475, "Dötid i VP [sek]"));
    u.DeTempLabel->setText(word(13476, "Tempvillkår dT"));
    u.StaticPanel->setTitle(word(13477, "Statisk drift (effektreglerad-kompressor)"));
    u.DynamicPanel->setTitle(word(13478, "Dynamisk drift (effektreglerad-kompressor)"));
    u.Autos->setText(word(2410, "Auto"));
    u.Calc->setText(word(6167, "Beräkna"));
    u.Stopp->setText(word(13479, "Stoppa beräkning"));
    u.Cancel->setText(word(5734, "Stäng fönster"));
    // refresh picks one of the two by the circuit switch: 0 for separate circuits, 1 for radiator
    // and ventilation combined.
    radiatorHeader_ = {word(13497, "Radiator"), word(13498, "Radiator o Ventilation")};
    const QString day = word(481, "Dag"), night = word(480, "Natt");

    // Column 0 holds the captions, 1 the day part, 2 to 4 the circuits and 5 the sum. The radiator
    // and ventilation labels are remembered because refresh renames the one and hides the other.
    const auto headers = [this](QGridLayout* g, QWidget* owner, bool withSum) {
        auto* rad = new QLabel(owner);
        radiatorHeaders_.push_back(rad);
        g->addWidget(rad, 0, 2);
        auto* vent = new QLabel(word(13323, "Ventilation"), owner);
        ventilationHeaders_.push_back(vent);
        g->addWidget(vent, 0, 3);
        g->addWidget(new QLabel(word(818, "Tappvarmvatten"), owner), 0, 4);
        if (withSum) g->addWidget(new QLabel(word(4387, "Summa"), owner), 0, 5);
    };
    const auto rowsOf = [this, day, night](QGridLayout* g, QWidget* owner, const std::vector<GridRow>& rows, bool dynamic) {
        int line = 1;
        for (const GridRow& r : rows) {
            g->addWidget(new QLabel(r.caption, owner), line, 0);
            for (int part = 0; part < 2; ++part) {
                const auto& cells = part == 0 ? r.day : r.night;
                if (cells[0] < 0 && cells[1] < 0 && cells[2] < 0) continue;
                // A static row without night cells, the volumes, gets no day label because its
                // values are not split by day part.
                if (r.night[0] >= 0 || dynamic) g->addWidget(new QLabel(part == 0 ? day : night, owner), line, 1);
                for (int c = 0; c < 3; ++c) {
                    const int i = cells[static_cast<std::size_t>(c)];
                    if (i < 0) continue;
                    auto* e = new QLineEdit(owner);
                    e->setMaximumWidth(80);
                    if (dynamic) {
                        e->setObjectName(QString("Energyneed_%1").arg(i));
                        e->setReadOnly(true);
                        energy_[static_cast<std::size_t>(i)] = e;
                    } else {
                        e->setObjectName(QString("Powerneed_%1").arg(i));
                        power_[static_cast<std::size_t>(i)] = e;
                        // textEdited comes from the user's typing and not from setText, so refresh
                        // filling a cell does not return here as an edit.
                        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) {
                            if (filling_) return;
                            after(test_.CellEdited(i, t.toStdString()));
                        });
                    }
                    g->addWidget(e, line, 2 + c);
                }
                const int sum = part == 0 ? r.daySum : r.nightSum;
                // Sum cells share power_ with the circuit cells, so refresh fills them the same
                // way, but they are read-only and have no edit handler.
                if (sum >= 0) {
                    auto* e = new QLineEdit(owner);
                    e->setObjectName(QString("Powerneed_%1").arg(sum));
                    e->setReadOnly(true);
                    e->setMaximumWidth(80);
                    power_[static_cast<std::size_t>(sum)] = e;
                    g->addWidget(e, line, 5);
                }
                ++line;
            }
        }
        return line;
    };
    headers(u.StaticGrid, u.StaticPanel, true);
    int line = rowsOf(u.StaticGrid, u.StaticPanel,
                      {{word(810, "Utetemp"), {40, -1, -1}, {41, -1, -1}},
                       {word(2767, "Effektbehov"), {0, 1, 2}, {3, 4, 5}, 21, 22},
                       {word(13480, "Total volym av värmebärarkrets"), {42, 43, 44}, {-1, -1, -1}},
                       {word(13481, "Värmebärartemp"), {6, 7, 8}, {31, 32, 33}},
                       {word(13482, "Köldbärartemp"), {9, 10, 11}, {34, 35, 36}},
                       {word(7345, "COP"), {12, 13, 14}, {37, 38, 39}},
                       {word(13483, "Max utagbar effekt"), {15, 16, 17}, {18, 19, 20}},
                       {word(13484, "Utnyttjningsgrad"), {23, 24, 25}, {26, 27, 28}, 29, 30}},
                      false);
    // The curve boxes and their colour swatches.
    for (int k = 0; k < 6; ++k) {
        // Boxes 0 to 2 are day and 3 to 5 night, with k % 3 as the circuit. Box 4 thus lands on
        // the second line in column 3, ventilation at night.
        auto* b = new QCheckBox(word(12811, "Rita"), u.StaticPanel);
        b->setObjectName(QString("Draw_%1").arg(k));
        auto* sw = new QLabel(u.StaticPanel);
        sw->setObjectName(QString("Colorch_%1").arg(k));
        sw->setFixedSize(24, 16);
        // A QLabel has no click signal, so eventFilter catches the mouse press on the swatch.
        sw->installEventFilter(this);
        auto* cell = new QHBoxLayout;
        cell->addWidget(b);
        cell->addWidget(sw);
        u.StaticGrid->addLayout(cell, line + k / 3, 2 + k % 3);
        draw_[static_cast<std::size_t>(k)] = b;
        swatch_[static_cast<std::size_t>(k)] = sw;
        connect(b, &QCheckBox::clicked, this, [this, k](bool on) {
            test_.SetDraw(k, on);
            refresh();
        });
    }
    u.StaticGrid->addWidget(new QLabel(day, u.StaticPanel), line, 1);
    u.StaticGrid->addWidget(new QLabel(night, u.StaticPanel), line + 1, 1);
    headers(u.DynamicGrid, u.DynamicPanel, false);
    // Together the rows must name each index from 0 to 53, since refresh and the worker's cell
    // calls use energy_ without a null check. An index left out would crash there.
    rowsOf(u.DynamicGrid, u.DynamicPanel,
           {{word(13485, "Starttemperatur"), {18, 19, 20}, {21, 22, 23}},
            {word(13486, "medeltemperatur"), {0, 3, 4}, {5, 6, 7}},
            {word(13487, "Stoptemperatur"), {24, 25, 26}, {27, 28, 29}},
            {word(13488, "drifttid per cykel"), {1, 8, 9}, {10, 11, 12}},
            {word(13489, "cykeltid"), {36, 37, 38}, {39, 40, 41}},
            {word(13484, "Utnyttjningsgrad"), {2, 13, 14}, {15, 16, 17}},
            {word(7345, "COP"), {30, 31, 32}, {33, 34, 35}},
            {word(13490, "Inmatad energi"), {42, 43, 44}, {45, 46, 47}},
            {word(13491, "Uttagen energi"), {48, 49, 50}, {51, 52, 53}}},
           true);

    graf_ = new QChartView(u.GrafFrame);
    graf_->setObjectName("Graf");
    graf_->installEventFilter(this);
    u.grafLayout->addWidget(graf_);
    buildDisplayAndInputs(u);
}

void HeatPumpTestWindow::buildDisplayAndInputs(Ui::HeatPumpTestWindow& u) {
    // The display kinds in the window's language (their order is the test's).
    for (std::size_t i = 0; i < HeatPumpOperationTest::DisplayTypes().size(); ++i)
        u.Displaytype->addItem(i < 5 ? word(13492 + static_cast<int>(i), HeatPumpOperationTest::DisplayTypes()[i].c_str())
                                     : Q(HeatPumpOperationTest::DisplayTypes()[i]));
    u.Displaytype->setCurrentIndex(0);
    // activated is sent on a user's choice, even of the entry already shown, and not by
    // setCurrentIndex, so filling the box starts no run.
    connect(u.Displaytype, QOverload<int>::of(&QComboBox::activated), this, [this](int) { startRun(); });

    // The text is stored in test_ before the test is asked, because the test reads its own fields.
    // The temp flag marks the two inputs that go through TempChanged, which can answer with an
    // error number; 0 means none.
    const auto input = [this](QLineEdit* e, std::string HeatPumpOperationTest::*field, bool temp) {
        connect(e, &QLineEdit::textEdited, this, [this, field, temp](const QString& t) {
            test_.*field = t.toStdString();
            if (!temp) {
                after(test_.SettingEdited());
                return;
            }
            int error = 0;
            const bool run = test_.TempChanged(&error);
            if (error) s_.message(s_.text(error));
            after(run);
        });
    };
    input(u.Temp, &HeatPumpOperationTest::TempText, true);
    input(u.Kompressoreffekt, &HeatPumpOperationTest::CompressorText, true);
    input(u.DeadTime, &HeatPumpOperationTest::DeadTimeText, false);
    input(u.DeTemp, &HeatPumpOperationTest::DeTempText, false);
    connect(u.Autos, &QCheckBox::clicked, this, [this](bool on) { test_.Autos = on; });
    connect(u.RadVent, &QCheckBox::clicked, this, [this](bool on) { after(test_.SetRadVent(on)); });
    connect(u.Calc, &QPushButton::clicked, this, [this] { after(test_.CalcPowerneed(true)); });
    // This just clears the flag and does not wait. busy_ stays set until the worker has returned
    // from its pass and finished has been handled.
    connect(u.Stopp, &QPushButton::clicked, this, [this] {
        if (runningFlag_) runningFlag_->store(false);
    });
    connect(u.Cancel, &QPushButton::clicked, this, &QDialog::close);
    refresh();
    drawFrame();
}

// Destroying a std::thread that is still joinable ends the program, and the worker uses this
// window. After a normal close the call finds nothing left to do.
HeatPumpTestWindow::~HeatPumpTestWindow() { stopAndJoin(); }

// Presses are observed and not consumed; the event goes on to QDialog in each case.
bool HeatPumpTestWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == graf_) startRun();
        for (int k = 0; k < 6; ++k)
            if (watched == swatch_[static_cast<std::size_t>(k)]) colourClicked(k);
    }
    return QDialog::eventFilter(watched, event);
}

// The new colour shows on the swatch at once. A curve already in the graph keeps its old one,
// since drawCurve reads the colour when it adds the line.
void HeatPumpTestWindow::colourClicked(int k) {
    if (!s_.chooseColour) return;
    // A cancelled dialog keeps the colour.
    if (const auto c = s_.chooseColour(test_.Colour(k))) test_.SetColour(k, *c);
    refresh();
}

void HeatPumpTestWindow::refresh() {
    filling_ = true;
    for (int i = 0; i < HeatPumpOperationTest::kStaticCells; ++i) {
        QLineEdit* e = power_[static_cast<std::size_t>(i)];
        if (!e) continue;
        // setText moves the cursor to the end, so it is left out where the text is the same.
        // Otherwise typing in the middle of a number would throw the cursor to its end after each
        // key.
        if (e->text() != Q(test_.Powerneed(i))) e->setText(Q(test_.Powerneed(i)));
        e->setVisible(test_.PowerneedVisible(i));
        e->setStyleSheet(test_.PowerneedRed(i) ? "background-color: #FF0000; color: #FFFFFF"
                                               : "background-color: #FFFFFF; color: #000000");
    }
    for (int i = 0; i < HeatPumpOperationTest::kDynamicCells; ++i) {
        QLineEdit* e = energy_[static_cast<std::size_t>(i)];
        e->setText(Q(test_.Energyneed(i)));
        e->setVisible(test_.EnergyneedVisible(i));
    }
    for (QLabel* l : radiatorHeaders_) l->setText(radiatorHeader_[test_.RadVent() ? 1 : 0]);
    for (QLabel* l : ventilationHeaders_) l->setVisible(!test_.RadVent());
    ui_->RadVent->setChecked(test_.RadVent());
    for (int k = 0; k < 6; ++k) {
        // Curves 1 and 4 are ventilation by day and by night, which have no curve of their own
        // when the circuits are combined.
        const bool shown = !(test_.RadVent() && (k == 1 || k == 4));
        draw_[static_cast<std::size_t>(k)]->setChecked(test_.Draw(k));
        draw_[static_cast<std::size_t>(k)]->setVisible(shown);
        swatch_[static_cast<std::size_t>(k)]->setVisible(shown);
        // The colour is padded to six hex digits: 0x00FF00 gives 00ff00, where without the padding
        // it would be ff00.
        swatch_[static_cast<std::size_t>(k)]->setStyleSheet(
            QString("background-color: #%1").arg(test_.Colour(k), 6, 16, QChar('0')));
    }
    filling_ = false;
}

void HeatPumpTestWindow::after(bool wantsRun) {
    refresh();
    if (wantsRun) startRun();
}

// Replaces the whole chart and forgets the curves of the last run. Display kind 4 shows the first
// hour, the others 24 hours with a tick every 4 hours; the temperature axis has a tick every 10
// degrees.
void HeatPumpTestWindow::drawFrame() {
    const bool hour = ui_->Displaytype->currentIndex() == 4;
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* ax = new QValueAxis;
    ax->setRange(0, hour ? 1 : 24);
    ax->setTickCount(hour ? 2 : 7);
    ax->setLabelFormat("%g");
    auto* ay = new QValueAxis;
    ay->setRange(-20, 70);
    ay->setTickCount(10);
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    // setChart hands the old chart back to the caller, so it is deleted here, after the view has
    // let go of it. Its series and axes go with it.
    QChart* old = graf_->chart();
    graf_->setChart(chart);
    delete old;
    for (auto& c : curves_) c.clear();
}

void HeatPumpTestWindow::drawCurve(int k, const std::vector<std::pair<double, double>>& drawn) {
    auto& pts = curves_[static_cast<std::size_t>(k)];
    pts.clear();
    if (drawn.size() < 2) return;
    const double end = ui_->Displaytype->currentIndex() == 4 ? 1.0 : 24.0;
    // The day's cycles as drawn, cut at the graph's edge and thinned to some
    // twenty thousand points (a point a second is more than the graph shows).
    const std::size_t stride = std::max<std::size_t>(1, drawn.size() * static_cast<std::size_t>(end) / 24 / 20000);
    // A day of 86400 points gives a stride of 4 and 21600 points kept. With the one-hour view the
    // division gives 0, raised to 1, so each point up to hour 1 is kept. The loop stops at the
    // first point past the edge and so relies on rising times.
    for (std::size_t i = 0; i < drawn.size() && drawn[i].first <= end; i += stride) pts.push_back(drawn[i]);
    QChart* chart = graf_->chart();
    auto* series = new QLineSeries;
    for (const auto& [x, y] : pts) series->append(x, y);
    series->setColor(QColor::fromRgb(test_.Colour(k)));
    chart->addSeries(series);
    // A series can be attached to an axis only once both are in the same chart, so this follows
    // addSeries. Attached, it is drawn to the axes' fixed ranges.
    for (QAbstractAxis* a : chart->axes()) series->attachAxis(a);
}

// Runs on the window's thread. StartRun empties the cells of the last run, so refresh follows it,
// and everything the worker needs is copied before the thread starts. Returns false when a run is
// still under way.
bool HeatPumpTestWindow::startRun() {
    if (busy_) {
        s_.message(s_.text(9754));
        return false;
    }
    drawFrame();
    std::vector<HeatPumpOperationTest::Job> jobs = test_.StartRun();
    refresh();
    // Assigning to a std::thread that is still joinable ends the program, so an earlier worker is
    // joined first.
    if (worker_.joinable()) worker_.join();
    // Each run gets its own flag. The worker holds a share of it, and finished compares the
    // pointers to tell one run from another.
    runningFlag_ = std::make_shared<std::atomic<bool>>(true);
    busy_ = true;
    ui_->RunStatus->clear();
    const PrimärEnergiUnits unit = test_.RunUnit();
    const char sign = test_.DecimalSign();
    // The worker's one language text, looked up here: the look-up belongs to this thread.
    const std::string tooSmall = s_.text(19734);
    const Texts texts = [tooSmall](int n) { return n == 19734 ? tooSmall : std::string(); };
    const std::string failed = s_.text(12649);
    // Everything but the window pointer is captured by value, so edits made during the run do not
    // reach the worker.
    worker_ = std::thread([this, unit, jobs, sign, texts, failed, flag = runningFlag_] {
        // A job that throws ends this run with its reason, never the program.
        try {
        RunOperationJobs(
            unit, jobs, [flag] { return flag->load(); }, sign, texts,
            [this](int box, const std::string& text) {
                // Widgets may be touched only from the window's thread. The text goes into test_
                // as well, or the next refresh would put the old one back.
                QMetaObject::invokeMethod(this, [this, box, text] {
                    test_.SetEnergyneed(box, text);
                    energy_[static_cast<std::size_t>(box)]->setText(Q(text));
                }, Qt::QueuedConnection);
            },
            [this](int k, OperationCurve&& curve) {
                // Queued calls from one thread to one object run in the order posted. Cells
                // written before the curve was handed over are therefore already in test_ when
                // CurveNotRun reads them.
                QMetaObject::invokeMethod(this, [this, k, c = std::move(curve)] {
                    drawCurve(k, c.points);
                    if (test_.CurveNotRun(k)) ui_->RunStatus->setText(Q(s_.text(9755)));
                    for (const std::string& m : c.messages) s_.message(m);
                }, Qt::QueuedConnection);
            });
        } catch (const std::exception& e) {
            const std::string why = failed + ": " + e.what();
            QMetaObject::invokeMethod(this, [this, why] { s_.message(why); }, Qt::QueuedConnection);
        }
        // Stands after the catch so that a failed run is also reported as ended; otherwise busy_
        // would stay set and refuse later runs.
        QMetaObject::invokeMethod(this, [this, flag] { finished(flag); }, Qt::QueuedConnection);
    });
    return true;
}

// stopAndJoin clears busy_ while this call may still wait in the queue, so a new run can have
// begun before it arrives. Without the pointer test it would join the new worker, blocking the
// window, and clear busy_ too early.
void HeatPumpTestWindow::finished(const std::shared_ptr<std::atomic<bool>>& run) {
    // The end of a run stopped and followed by a newer one is not the newer one's end.
    if (run != runningFlag_) return;
    if (worker_.joinable()) worker_.join();
    busy_ = false;
}

// The flag is cleared before the join, or the window would wait for all remaining jobs. The wait
// lasts until the pass under way ends. It cannot deadlock, because the worker posts its calls
// without waiting for the window's thread.
void HeatPumpTestWindow::stopAndJoin() {
    if (runningFlag_) runningFlag_->store(false);
    if (worker_.joinable()) worker_.join();
    busy_ = false;
}

void HeatPumpTestWindow::closeEvent(QCloseEvent* e) {
    // The run ends before the window goes.
    stopAndJoin();
    QDialog::closeEvent(e);
}

}  // namespace kd7
