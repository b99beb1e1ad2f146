/*
 * Runs a scenario of many calculations from a dialog: the user types counts and variations, the
 * window estimates the time, runs the jobs and draws the results. Typed variations, generation
 * rows, grid texts and supply sets are kept in `memory_`; run() copies counts, variations and sets
 * into a request and blocks in RunScenario on the window's thread. Between calculations that call
 * processes window events, which lets the cancel button set `stop_` and the progress boxes
 * repaint. A single calculation measured on a thread of its own gives the seconds behind the
 * estimates. Many widgets are found by object name, so the names in the form and in the code must
 * match.
 */
#include "analysis/series/gui/ScenarioWindow.h"

#include "ui_Scenario.h"

#include "analysis/series/ParametricStudy.h"
#include "model/supply/Primarenergi.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The panel's head for n variations (0 and above 5 as 5).
std::string PanelHead(int n, const Texts& texts) {
    if (n == 1) return TextOrDefault(texts, 14457, "Primär förändring 1 val");
    // A count of 0 or 7 is told as 5.
    return TextWith(texts, 14456, "Primär förändring %1 olika val", {std::to_string(n >= 2 && n <= 5 ? n : 5)});
}

// A typed number as the panels store it: decimal comma or point, held to the float range.
float PanelNumber(const QLineEdit* e) {
    std::string t = e->text().trimmed().toStdString();
    // "0,25" becomes "0.25" before it is read.
    std::replace(t.begin(), t.end(), ',', '.');
    return StudySingle(LeadingNumber(t));
}

}  // namespace

Scenario::Scenario(ProjectSession& session, SessionFactory sessions, ScenarioMemory& memory,
                   const std::filesystem::path& folder, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Scenario>()),
      session_(session),
      sessions_(std::move(sessions)),
      memory_(memory),
      folder_(folder) {
    // Must come first: the lines below, and the lookups by name they use, need the form's widgets
    // to exist.
    ui_->setupUi(this);
    setObjectName("Scenario");
    sayTexts();
    ui_->ResultView->hide();
    ui_->PrimTrimPanel->hide();
    ui_->PrimTrimPanelEG->hide();
    // The energy-generation rows: share, system, power share, efficiency.
    for (int row = 0; row < kScenarioGenerationRows; ++row) {
        static const char* const names[] = {"EGPart", "EGType", "EGTrim1", "EGTrim2"};
        for (int col = 0; col < 4; ++col) {
            auto* e = new QLineEdit(ui_->PrimTrimPanelEG);
            // generationCell builds the same names, such as EGTrim1_0, to find these fields again,
            // so a change of name has to be made in both places.
            e->setObjectName(QString("%1_%2").arg(names[col]).arg(row));
            ui_->egRows->addWidget(e, row + 1, col);
        }
    }
    // Neither table reaches a calculation of the scenario run: both panels say so.
    auto* egNote = new QLabel(say(14455, "Upplysning: tabellen används inte av scenariots beräkningar"),
                              ui_->PrimTrimPanelEG);
    egNote->setObjectName("PrimTrimEG_Info");
    egNote->setWordWrap(true);
    ui_->egRows->addWidget(egNote, kScenarioGenerationRows + 1, 0, 1, 4);
    auto* gridNote = new QLabel(say(14455, "Upplysning: tabellen används inte av scenariots beräkningar"),
                                ui_->TypicalBuilding_Split);
    gridNote->setObjectName("TypicalBuilding_Info");
    gridNote->setWordWrap(true);
    ui_->splitBox->insertWidget(1, gridNote);
    connect(ui_->PrimRoul_8, &QPushButton::clicked, this, &Scenario::openGenerationPanel);
    connect(ui_->StandardValue_6, &QPushButton::clicked, this, [this] { session_.services().ui.message(waitText().toStdString()); });
    connect(ui_->PrimTrimEG_Ok, &QPushButton::clicked, this, &Scenario::storeGenerationPanel);
    connect(ui_->PrimTrimEG_Cancel, &QPushButton::clicked, ui_->PrimTrimPanelEG, &QWidget::hide);
    connect(ui_->eneg, &QPushButton::clicked, this, &Scenario::editSupply);
    connect(ui_->EnegRemove, &QPushButton::clicked, this, &Scenario::removeSupply);
    ui_->TypicalBuilding_Split->hide();
    // The columns are fitted a second time once the panel is shown, because the width of a hidden
    // grid need not be the one it gets on the screen.
    connect(ui_->EDITClim, &QPushButton::clicked, this, [this] {
        layOutGrid();
        ui_->TypicalBuilding_Split->show();
        fitGridColumns();
    });
    connect(ui_->Hide_1, &QPushButton::clicked, ui_->TypicalBuilding_Split, &QWidget::hide);
    connect(ui_->ReDraw_1, &QPushButton::clicked, this, &Scenario::layOutGrid);
    connect(ui_->SetSize, &QPushButton::clicked, this, &Scenario::fitGridColumns);
    // The signal comes for items set by the program too, and `fillingGrid_` tells those from
    // typing. The memory is keyed by climate and building type, both from 1, so the first row's
    // third cell is {1, 3}. Emptying a cell removes its entry.
    connect(ui_->Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (fillingGrid_) return;
        const std::pair<int, int> cell{item->row() + 1, item->column() + 1};
        const std::string text = item->text().toStdString();
        if (text.empty()) memory_.grid.erase(cell);
        else memory_.grid[cell] = text;
    });
    showKeptSupplies();
    // Both are plain widgets of the form; eventFilter catches their paint events and draws them.
    ui_->Staple->installEventFilter(this);
    ui_->Picture1_1->installEventFilter(this);
    // Timed once the window is up, so that opening it is not held up.
    QTimer::singleShot(100, this, &Scenario::startMeasurement);
    for (int i = 0; i <= 11; ++i) connect(count(i), &QLineEdit::textChanged, this, &Scenario::recount);
    // Buttons 0 to 7 open the common panel for counts 2 to 9. Button 8 belongs to count 10 and has
    // the energy-generation panel, connected above.
    for (int j = 0; j <= 7; ++j)
        connect(variationButton(j), &QPushButton::clicked, this, [this, j] { openPanel(j + 2); });
    // Works on the parameter openPanel chose last. It only fills the fields; nothing is kept until
    // the panel's OK calls storePanel.
    connect(ui_->StandardValue, &QPushButton::clicked, this, [this] {
        const double c = LeadingNumber(count(parameter_)->text().toStdString());
        // 6 marks a count outside 0 to 5. The loop below reads n pairs, so StandardVariations must
        // return either none or at least n.
        const int n = c >= 0 && c <= 5 ? static_cast<int>(c) : 6;
        if (n == 0 || n == 1) return;
        const auto v = StandardVariations(n);
        if (v.empty()) {
            session_.services().ui.message(waitText().toStdString());
            return;
        }
        for (int k = 1; k <= n; ++k) {
            share(k)->setText(v[static_cast<std::size_t>(k - 1)].first);
            factor(k)->setText(v[static_cast<std::size_t>(k - 1)].second);
        }
    });
    connect(ui_->PrimTrim_Ok, &QPushButton::clicked, this, &Scenario::storePanel);
    connect(ui_->PrimTrim_Cancel, &QPushButton::clicked, ui_->PrimTrimPanel, &QWidget::hide);
    connect(ui_->one, &QPushButton::clicked, this, [this] {
        // Counts 0, 1 and 11 stay as typed. Each text that changes triggers recount, which hides
        // the variation button of that count.
        for (int i = 2; i <= 10; ++i) count(i)->setText("1");
    });
    connect(ui_->Calc, &QPushButton::clicked, this, &Scenario::run);
    // Reached during a run through the processEvents call in run(). It only raises the flag; the
    // run itself ends when RunScenario notices it.
    connect(ui_->CancelCalc, &QPushButton::clicked, this, [this] {
        stop_ = true;
        ui_->ResultView->hide();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Gives the first estimates and hides the buttons of counts that need no variation, once all
    // widgets are in place.
    recount();
}

// The measuring thread uses `this`, and a std::thread destroyed while joinable ends the program.
// Closing early therefore waits for that one calculation; a report still queued is then dropped
// together with the object.
Scenario::~Scenario() {
    if (measuring_.joinable()) measuring_.join();
}

QLineEdit* Scenario::count(int i) const {
    // Gives null for a name the form lacks, and the callers use the result unchecked, so Paramv_0
    // to Paramv_11 must exist.
    return findChild<QLineEdit*>(QString("Paramv_%1").arg(i));
}
QPushButton* Scenario::variationButton(int j) const {
    // Button j belongs to count j + 2: the counts of climates and building types have no variation
    // button.
    return findChild<QPushButton*>(QString("PrimRoul_%1").arg(j));
}
QRadioButton* Scenario::quality(int i) const {
    return i == 0 ? ui_->RealSimulation_0 : i == 2 ? ui_->RealSimulation_2 : ui_->RealSimulation_1;
}
QLabel* Scenario::resText(int i) const { return i == 0 ? ui_->ResText_0 : i == 1 ? ui_->ResText_1 : ui_->ResText_2; }
QListWidget* Scenario::list() const { return ui_->ResList; }
QWidget* Scenario::variationPanel() const { return ui_->PrimTrimPanel; }
QLineEdit* Scenario::share(int k) const { return findChild<QLineEdit*>(QString("Part_%1").arg(k)); }
QLineEdit* Scenario::factor(int k) const { return findChild<QLineEdit*>(QString("Trim_%1").arg(k)); }
QPushButton* Scenario::standardButton() const { return ui_->StandardValue; }
QPushButton* Scenario::panelOk() const { return ui_->PrimTrim_Ok; }
QPushButton* Scenario::calcButton() const { return ui_->Calc; }
QPushButton* Scenario::oneButton() const { return ui_->one; }
QPushButton* Scenario::supplyButton() const { return ui_->eneg; }
QSpinBox* Scenario::supplySlot() const { return ui_->EnegSlot; }
QWidget* Scenario::generationPanel() const { return ui_->PrimTrimPanelEG; }
QLineEdit* Scenario::generationCell(int row, int column) const {
    static const char* const names[] = {"EGPart", "EGType", "EGTrim1", "EGTrim2"};
    // Guards the name table. A row that does not exist gives null as well, from the lookup.
    if (column < 0 || column > 3) return nullptr;
    return findChild<QLineEdit*>(QString("%1_%2").arg(names[column]).arg(row));
}
QPushButton* Scenario::generationButton(int which) const {
    return which == 0 ? ui_->StandardValue_6 : which == 1 ? ui_->PrimTrimEG_Ok : ui_->PrimTrimEG_Cancel;
}
QWidget* Scenario::bars() const { return ui_->Staple; }
QWidget* Scenario::boxes() const { return ui_->Picture1_1; }
QWidget* Scenario::gridPanel() const { return ui_->TypicalBuilding_Split; }
QTableWidget* Scenario::grid() const { return ui_->Grid; }
QPushButton* Scenario::gridButton(int which) const {
    return which == 0 ? ui_->EDITClim : which == 1 ? ui_->Hide_1 : which == 2 ? ui_->ReDraw_1 : ui_->SetSize;
}
QPushButton* Scenario::removeSupplyButton() const { return ui_->EnegRemove; }
QLabel* Scenario::keptSupplies() const { return ui_->EnegKept; }

// Index 0 is the number of climates and 1 the number of building types. The numbers stay doubles
// as typed; whoever needs whole ones rounds or refuses them.
ScenarioCounts Scenario::counts() const {
    ScenarioCounts c{};
    for (int i = 0; i <= 11; ++i) c[static_cast<std::size_t>(i)] = LeadingNumber(count(i)->text().toStdString());
    return c;
}

// Called whenever a count changes and again when the measurement is in, since both texts depend on
// `secondsEach_`.
void Scenario::recount() {
    const ScenarioCounts c = counts();
    // A count of 0 in the variations keeps the per-type estimate as it was.
    if (PerTypeCalculations(c) > 0) ui_->ResText_1->setText(Q(PerTypeText(c, secondsEach_, texts())));
    ui_->ResText_2->setText(Q(ScenarioText(c, secondsEach_, texts())));
    // With a count of 1 or less there is nothing to divide, so the button goes away.
    for (int i = 2; i <= 10; ++i) variationButton(i - 2)->setVisible(c[static_cast<std::size_t>(i)] > 1);
}

void Scenario::openPanel(int p) {
    // Remembered for storePanel and the standard-value button, which do not get the number
    // themselves.
    parameter_ = p;
    const double v = LeadingNumber(count(p)->text().toStdString());
    const int n = v >= 0 && v <= 5 ? static_cast<int>(v) : -1;
    // Catches fractions along with numbers too large: 2.5 gives n = 2 and 7 gives n = -1, and
    // neither equals v.
    if (v != n) {
        session_.services().ui.message(waitText().toStdString());
        return;
    }
    if (n == 0) return;
    ui_->PrimTrimHead->setText(Q(PanelHead(n, texts())));
    if (auto* d = findChild<QLabel*>(QString("ParamvDesc_%1").arg(p))) ui_->PrimTrimId->setText(d->text());
    for (int k = 1; k <= 5; ++k) {
        // Fields appear only from two variations up, and only the first n of the five pairs.
        share(k)->setVisible(k <= n && n >= 2);
        factor(k)->setVisible(k <= n && n >= 2);
        if (k <= n && n >= 2) {
            // QString::number writes six significant digits, so a stored 0.1f shows as 0.1. The
            // same rounding means that opening the panel and pressing OK can shorten a longer
            // number.
            share(k)->setText(QString::number(static_cast<double>(memory_.trims.at(p, k - 1, 0))));
            factor(k)->setText(QString::number(static_cast<double>(memory_.trims.at(p, k - 1, 1))));
        }
    }
    ui_->PrimTrimPanel->show();
}

void Scenario::storePanel() {
    // Read and checked again, because the count can be edited while the panel is open.
    const double v = LeadingNumber(count(parameter_)->text().toStdString());
    const int n = v >= 0 && v <= 5 ? static_cast<int>(v) : -1;
    if (v != n) {
        session_.services().ui.message(waitText().toStdString());
        return;
    }
    // With a single variation the fields are hidden and the kept numbers stay as they were.
    for (int k = 1; n >= 2 && k <= n; ++k) {
        memory_.trims.at(parameter_, k - 1, 0) = PanelNumber(share(k));
        memory_.trims.at(parameter_, k - 1, 1) = PanelNumber(factor(k));
    }
    ui_->PrimTrimPanel->hide();
}

// One row per primary heating system, filled from the kept table.
void Scenario::openGenerationPanel() {
    // Count 10 decides how many rows show. storeGenerationPanel indexes the kept table up to this
    // number, so it must not exceed kScenarioGenerationRows.
    const int n = ScenarioGenerationRowsShown(LeadingNumber(count(10)->text().toStdString()));
    for (int row = 0; row < kScenarioGenerationRows; ++row) {
        const ScenarioGenerationRow& g = memory_.generation[static_cast<std::size_t>(row)];
        const QString values[] = {QString::number(static_cast<double>(g.share)), Q(g.system),
                                  QString::number(static_cast<double>(g.power)),
                                  QString::number(static_cast<double>(g.efficiency))};
        for (int col = 0; col < 4; ++col) {
            generationCell(row, col)->setVisible(row < n);
            // Hidden rows are filled too. If count 10 is raised while the panel is open, OK then
            // stores their kept values and not blanks.
            generationCell(row, col)->setText(values[col]);
        }
    }
    ui_->PrimTrimPanelEG->show();
}

void Scenario::storeGenerationPanel() {
    const int n = ScenarioGenerationRowsShown(LeadingNumber(count(10)->text().toStdString()));
    for (int row = 0; row < n; ++row) {
        ScenarioGenerationRow& g = memory_.generation[static_cast<std::size_t>(row)];
        g.share = PanelNumber(generationCell(row, 0));
        g.system = generationCell(row, 1)->text().toStdString();
        g.power = PanelNumber(generationCell(row, 2));
        g.efficiency = PanelNumber(generationCell(row, 3));
    }
    ui_->PrimTrimPanelEG->hide();
}

// The set of the chosen primary heating system, edited in the energy-supply
// window; its OK keeps the set for the scenario, Cancel keeps the one before.
// The window works on the scenario's set only, never on the project's.
void Scenario::editSupply() {
    // Without a window to open, the button does nothing.
    if (!supplyWindow) return;
    const int slot = std::clamp(ui_->EnegSlot->value(), 1, kScenarioSupplies);
    const auto& kept = memory_.supplies[static_cast<std::size_t>(slot - 1)];
    // The editor starts from a copy, or from a new set when none is kept, so cancelling leaves the
    // kept one as it is.
    const Primärenergi start = kept ? *kept : Primärenergi();
    // The slot is captured by value: the spin box may be turned to another system while the editor
    // is open, and OK must still store where the edit began.
    QDialog* w = supplyWindow(start, [this, slot](const Primärenergi& set) {
        // Replaces the pointer and never changes the set behind it. A run that copied the pointers
        // into its request goes on with the old set.
        memory_.supplies[static_cast<std::size_t>(slot - 1)] = std::make_shared<const Primärenergi>(set);
        showKeptSupplies();
    }, this);
    if (!w) return;
    // The editor is shown without blocking, so no code here is left to delete it; it frees itself
    // when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// The grid of the current counts (110 at most each way), its texts from
// the memory; texts of cells outside it are kept for a larger grid.
void Scenario::layOutGrid() {
    const ScenarioCounts c = counts();
    // Fractions are cut off: 3.7 gives 3 rows, -2 gives none and 500 gives 110.
    auto rows = [](double n) { return static_cast<int>(std::clamp(n, 0.0, 110.0)); };
    // Raised before the first change to the grid and lowered after the last. Otherwise the
    // itemChanged handler would take the filling for typing and write it back to the memory.
    fillingGrid_ = true;
    QTableWidget* g = ui_->Grid;
    g->clear();
    g->setRowCount(rows(c[0]));
    g->setColumnCount(rows(c[1]));
    for (int t = 1; t <= g->columnCount(); ++t)
        g->setHorizontalHeaderItem(t - 1, new QTableWidgetItem(Q(TextWith(texts(), 14459, "Byggnadstyp %1", {std::to_string(t)}))));
    for (int cl = 1; cl <= g->rowCount(); ++cl) {
        g->setVerticalHeaderItem(cl - 1, new QTableWidgetItem(Q(TextWith(texts(), 14460, "Klimat %1", {std::to_string(cl)}))));
        for (int t = 1; t <= g->columnCount(); ++t) {
            const auto kept = memory_.grid.find({cl, t});
            // Each cell gets an item, empty or not. The key is climate first, then building type,
            // as the handler in the constructor stores it.
            g->setItem(cl - 1, t - 1, new QTableWidgetItem(kept == memory_.grid.end() ? QString() : Q(kept->second)));
        }
    }
    fillingGrid_ = false;
    fitGridColumns();
}

// The columns share the grid's width.
void Scenario::fitGridColumns() {
    QTableWidget* g = ui_->Grid;
    if (g->columnCount() == 0) return;
    // A viewport 904 wide with 10 columns gives (904 - 4) / 10 = 90 each. With 110 columns the
    // share would be 8, so the minimum of 60 applies and the grid becomes wider than its view.
    const int width = std::max(60, (g->viewport()->width() - 4) / g->columnCount());
    for (int t = 0; t < g->columnCount(); ++t) g->setColumnWidth(t, width);
}

// The chosen system runs with its building type's own set again.
void Scenario::removeSupply() {
    const int slot = std::clamp(ui_->EnegSlot->value(), 1, kScenarioSupplies);
    // Drops only the memory's hold on the set; a request that shares it keeps it alive.
    memory_.supplies[static_cast<std::size_t>(slot - 1)].reset();
    showKeptSupplies();
}

// Lists the numbers of the slots that hold a set, for example "1, 3". Whoever changes
// `memory_.supplies` has to call it to keep the label true.
void Scenario::showKeptSupplies() {
    QStringList kept;
    for (int k = 1; k <= kScenarioSupplies; ++k)
        if (memory_.supplies[static_cast<std::size_t>(k - 1)]) kept << QString::number(k);
    // The removal stays enabled: with no set kept it removes nothing.
    ui_->EnegKept->setText(kept.isEmpty() ? say(14453, "Inga egna set")
                                          : Q(TextWith(texts(), 14454, "Egna set: %1", {kept.join(", ").toStdString()})));
}

// One calculation of a copy of the project, on a thread of its own; the
// window answers meanwhile and hears the time when it is done.
void Scenario::startMeasurement() {
    // One measurement at a time, and none after a good one. A failed one leaves `measured_` false,
    // so another call would try again.
    if (measuring_.joinable() || measured_) return;
    CalculationJob<bool> job;
    job.project = session_.project();
    job.changedInput = "Senario 2";
    // Only the time is wanted, so there is nothing to gather from the finished session.
    job.take = [](ProjectSession&) { return true; };
    // The job and the session factory are moved and copied into the thread, which therefore reads
    // no members of the window while it calculates.
    measuring_ = std::thread([this, job = std::move(job), sessions = sessions_] {
        const auto start = std::chrono::steady_clock::now();
        const JobOutcome<bool> done = RunCalculationJob(job, sessions);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool ok = done.status == JobStatus::Done;
        // Queued: runs on the window's thread, and not at all once it is gone.
        QMetaObject::invokeMethod(this, [this, seconds, ok] { measurementDone(seconds, ok); }, Qt::QueuedConnection);
    });
}

void Scenario::measurementDone(double seconds, bool ok) {
    // Posting this call is the last thing the thread does, so the wait is short. Joining also
    // makes the thread non-joinable again, which startMeasurement and the destructor test.
    if (measuring_.joinable()) measuring_.join();
    // A calculation that failed says nothing about the time one takes.
    if (!ok) return;
    secondsEach_ = MeasuredSecondsEach(seconds, 1);
    measured_ = true;
    recount();
}

// Clears the last run, builds the request, runs it to its end on this thread and then shows lines,
// bars and messages. The request is a snapshot: typing during the run changes the fields but not
// the jobs.
void Scenario::run() {
    ui_->ResultView->show();
    ui_->ResList->clear();
    // Emptied before the repaint, so that the bars of the last run vanish at once.
    outcome_ = ScenarioOutcome();
    ui_->Staple->update();
    ui_->MYl_0->setValue(0);
    ui_->MYl_1->setValue(0);
    recount();
    ScenarioRequest r;
    r.counts = counts();
    r.trims = memory_.trims;
    r.supplies = memory_.supplies;
    r.quality = ui_->RealSimulation_0->isChecked() ? 0 : ui_->RealSimulation_2->isChecked() ? 2 : 1;
    r.folder = folder_;
    r.texts = texts();
    const KD7module& p = session_.project();
    r.loadedHeat = p.results.YearResultSet.TotalHeat()->Ene(0);
    r.loadedClimate = p.climate.tables.MyClimate.Name;
    // With no floor area there is nothing to divide by, and the request keeps its default for the
    // bought energy.
    if (p.building.Bv_Totalyta > 0)
        r.loadedBought = ScenarioBoughtEnergy(p.run.SupplyRun.EnergySupply) / p.building.Bv_Totalyta;
    std::error_code ec;
    // The error code keeps a failure from throwing, and the run goes on without the folder.
    std::filesystem::create_directories(folder_, ec);

    // The boxes: one per climate and per building type, at most 110 a row;
    // the ones under way grey, from the jobs in the order they are taken.
    const std::vector<ScenarioJob> jobs = r.quality == 0 ? std::vector<ScenarioJob>() : ScenarioJobs(r);
    auto boxCount = [](double n) { return static_cast<int>(std::clamp(n, 0.0, 110.0)); };
    climateBoxes_ = boxCount(r.counts[0]);
    typeBoxes_ = boxCount(r.counts[1]);
    auto underWay = [this, &jobs](std::size_t done) {
        // With `done` jobs finished, the next one has index `done`. Past the end both numbers are
        // 0, which paintBoxes matches to no box, as it counts from 1.
        climateUnderWay_ = done < jobs.size() ? jobs[done].climate : 0;
        typeUnderWay_ = done < jobs.size() ? jobs[done].type : 0;
        ui_->Picture1_1->update();
        emit underWayChanged(climateUnderWay_, typeUnderWay_);
    };
    underWay(0);
    // The progress callback holds it by reference, which is sound because RunScenario returns
    // before it goes out of scope.
    std::size_t shown = 0;

    const auto start = std::chrono::steady_clock::now();
    auto seconds = [start] {
        return static_cast<float>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count());
    };
    // A stop from the run before would otherwise still be set and end this one at once.
    stop_ = false;
    ParallelOptions o;
    o.threads = threads_;
    o.stopFlag = &stop_;
    o.progress = [this, seconds, underWay, &shown](std::size_t done, std::size_t total) {
        // A fast run can end several jobs between two reports: each job's
        // pair still comes under way in turn.
        while (shown < done) underWay(++shown);
        // The bar takes an int, so both numbers are capped at 2^30. The maximum goes first,
        // because a value above the old maximum would not be taken.
        ui_->MYl_1->setMaximum(static_cast<int>(std::min<std::size_t>(total, 1u << 30)));
        ui_->MYl_1->setValue(static_cast<int>(std::min<std::size_t>(done, 1u << 30)));
        // 10 of 40 done in 20 s gives 2 s each and 60 s left. Before the first job is done 0.15 s
        // is assumed, which also avoids dividing by zero.
        const float each = done > 0 ? seconds() / static_cast<float>(done) : 0.15f;
        const Texts& t = texts();
        ui_->ResText_0->setText(
            Q(TextWith(t, 14461, "Hittills är %1 (%2) beräkningar gjorda. Beräknad återstående tid är %3",
                       {std::to_string(done), std::to_string(total), TimSTr(each * static_cast<float>(total - done), t)}) +
              "\r\n" + TextWith(t, 14462, "Total åtgången tid är %1", {TimSTr(seconds(), t)})));
    };
    // Asked between calculations on this thread: the window answers meanwhile.
    o.stopRequested = [this] {
        // Any handler of the window can run inside this call. That is why the calculate button is
        // disabled below: a click would start a second run within this one.
        QCoreApplication::processEvents();
        return stop_.load();
    };
    ui_->Calc->setEnabled(false);
    ui_->Cancel->setEnabled(false);
    // Override cursors are stacked, so this one needs exactly one restore after the run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    outcome_ = RunScenario(r, SessionScenarioEngine(p, r, sessions_), o);
    QApplication::restoreOverrideCursor();
    // The index past the last job clears the grey boxes, also after a stop.
    underWay(jobs.size());
    ui_->Calc->setEnabled(true);
    ui_->Cancel->setEnabled(true);
    for (const std::string& line : outcome_.lines) ui_->ResList->addItem(Q(line));
    ui_->Staple->update();
    ui_->MYl_0->setMaximum(1);
    ui_->MYl_0->setValue(outcome_.stopped ? 0 : 1);
    // After a stop or a refusal the last progress text stays, and there is no beep.
    if (!outcome_.stopped && !outcome_.refused) {
        ui_->ResText_0->setText(Q(TextWith(texts(), 14463, "Totalt antal beräkningar %1 Total åtgången tid är %2",
                                           {std::to_string(outcome_.done), TimSTr(seconds(), texts())})));
        QApplication::beep();
    }
    for (const std::string& m : outcome_.messages) session_.services().ui.message(m, TextOrDefault(texts(), 14420, "Körning av ett scenario"));
}

const Texts& Scenario::texts() const { return session_.services().text; }

// The Swedish text is what shows when the chosen language has none for the number.
QString Scenario::say(int n, const char* swedish) const { return Q(TextOrDefault(texts(), n, swedish)); }

QString Scenario::waitText() const { return say(14458, "Du får vänta på programmet"); }

// The designed texts are the Swedish ones: each in the chosen language.
void Scenario::sayTexts() {
    setWindowTitle(say(14420, "Körning av ett scenario"));
    for (int i = 0; i <= 11; ++i)
        if (auto* d = findChild<QLabel*>(QString("ParamvDesc_%1").arg(i))) d->setText(say(14421 + i, ScenarioCountName(i)));
    for (int j = 0; j <= 8; ++j)
        if (QPushButton* b = variationButton(j)) b->setText(say(14433, "Primärförändring"));
    ui_->RealSimulation_0->setText(say(14434, "Kvalitet 0"));
    ui_->RealSimulation_1->setText(say(14435, "Kvalitet 1"));
    ui_->RealSimulation_2->setText(say(14436, "Kvalitet 2 (fullstädiga itterationer)"));
    ui_->Typbyggnader->setText(say(14437, "Bostäder,Kontor, Industrifastigheter , m.m."));
    for (QLabel* l : {ui_->PartHead, ui_->EGPartHead}) l->setText(say(14438, "Del av byggnadsbdestånd [0-1]"));
    ui_->TrimHead->setText(say(14439, "Förändring av parameter"));
    for (QPushButton* b : {ui_->StandardValue, ui_->StandardValue_6}) b->setText(say(14440, "Standard värde"));
    for (QPushButton* b : {ui_->PrimTrim_Ok, ui_->PrimTrimEG_Ok}) b->setText(say(12631, "Ok"));
    for (QPushButton* b : {ui_->PrimTrim_Cancel, ui_->PrimTrimEG_Cancel, ui_->Cancel}) b->setText(say(5020, "Avbryt"));
    ui_->PrimTrimHeadEG->setText(say(14441, "Fördelning av energi-generering"));
    ui_->EGTypeHead->setText(say(14442, "Systemspec"));
    ui_->EGTrim1Head->setText(say(14443, "ID-dels effekt andel"));
    ui_->EGTrim2Head->setText(say(14444, "ID-dels verkningsgrad"));
    ui_->Hide_1->setText(say(14445, "Dölj"));
    ui_->ReDraw_1->setText(say(18855, "Rita om"));
    ui_->SetSize->setText(say(14447, "Sätt "));
    ui_->CancelCalc->setText(say(14478, "Avbryt beräkning"));
    ui_->Calc->setText(say(14448, "Beräkna"));
    ui_->EDITClim->setText(say(14449, "Redigera"));
    ui_->eneg->setText(say(14450, "Redigera set"));
    ui_->EnegSlotHead->setText(say(14451, "Primärvärmesystem"));
    ui_->EnegRemove->setText(say(14452, "Ta bort set"));
}

// Returning true for the paint event keeps the widget from painting itself over the drawing. Qt
// lets a widget be painted only during its own paint event, so elsewhere update() is called and
// the drawing is left to this filter.
bool Scenario::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Staple && event->type() == QEvent::Paint) {
        paintBars(*ui_->Staple);
        return true;
    }
    if (watched == ui_->Picture1_1 && event->type() == QEvent::Paint) {
        paintBoxes(*ui_->Picture1_1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The bars of the run: one red bar per listed calculation on a scale of
// 0 to 600 000 Wh/m², a blue line where a climate begins and a light grey
// one where a building type begins.
void Scenario::paintBars(QWidget& w) const {
    QPainter g(&w);
    g.fillRect(w.rect(), Qt::white);
    // `climates` and `types` are read with the same index, so they must be as long as `results`.
    const std::size_t n = outcome_.results.size();
    if (n == 0) return;
    const double width = w.width(), height = w.height();
    // Left edge of bar i: four results on a width of 400 start at 0, 100, 200 and 300, and x(4) is
    // the right border.
    auto x = [&](std::size_t i) { return width * static_cast<double>(i) / static_cast<double>(n); };
    for (std::size_t i = 0; i < n; ++i) {
        // The first result counts as a new climate, which also keeps i - 1 from being read at 0.
        // Where climate and type change together only the blue line is drawn.
        const bool newClimate = i == 0 || outcome_.climates[i] != outcome_.climates[i - 1];
        const bool newType = !newClimate && outcome_.types[i] != outcome_.types[i - 1];
        if (newClimate || newType) {
            g.setPen(newClimate ? QColor(0, 0, 255) : QColor(0xE0, 0xE0, 0xE0));
            g.drawLine(QPointF(x(i), 0), QPointF(x(i), height));
        }
        // A result of 300 000 fills half the height; anything above 600 000 is cut at the full
        // height.
        const double r = std::clamp(outcome_.results[i] / 600000.0, 0.0, 1.0);
        // At least one pixel wide, so that bars still show when there are more results than
        // pixels. Drawn after the line, the bar covers the line's lower part.
        g.fillRect(QRectF(x(i), height * (1 - r), std::max(1.0, x(i + 1) - x(i)), height * r), QColor(255, 0, 0));
    }
}

// The climate boxes above, the building-type boxes below: the window's
// colour, the one under way grey.
void Scenario::paintBoxes(QWidget& w) const {
    QPainter g(&w);
    const QColor idle = palette().color(QPalette::Window), busy(0xC0, 0xC0, 0xC0);
    g.fillRect(w.rect(), idle);
    // The 12 is three gaps of 4: above, between and below the two rows. The second row therefore
    // starts at 8 + height.
    const double left = 4, height = (w.height() - 12) / 2.0;
    auto row = [&](int count, int underWay, double top) {
        if (count <= 0) return;
        // A box takes nine tenths of its slot, and dividing by 0.9 gives the slot back. With a
        // width of 208 and 10 boxes the slot is 20 and the box 18, so they start at 4, 24, 44 and
        // so on.
        const double width = (w.width() - 2 * left) / count * 0.9;
        for (int k = 1; k <= count; ++k) {
            const QRectF box(left + (k - 1) * width / 0.9, top, std::max(1.0, width), height);
            g.fillRect(box, k == underWay ? busy : idle);
            g.setPen(QColor(0x80, 0x80, 0x80));
            g.drawRect(box);
        }
    };
    row(climateBoxes_, climateUnderWay_, 4);
    row(typeBoxes_, typeUnderWay_, 8 + height);
}

}  // namespace kd7
