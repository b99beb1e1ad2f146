/*
 * Runs parameter studies: one parameter is stepped from a minimum to a maximum, a calculation is
 * made for each value, and the results are charted and can be exported to a workbook. The base
 * class holds what both windows share: number reading, run options, button states, chart and
 * status. One derived window studies the building, the other a single heating unit. In both,
 * draw() disables the buttons, calls the study on the window's own thread, redraws the chart from
 * each partial table, then enables the buttons and reports. The last table is kept in table_,
 * which is what the export writes.
 */
#include "analysis/series/gui/StudyWindows.h"

#include "ui_ParametricStudies.h"

#include "model/supply/Primarenergi.h"
#include "model/supply/UnitParameterTexts.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "session/ProjectSession.h"
#include "settings/language/ShownLanguage.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The unit's parameter labels on the window's copy, in the chosen language:
// the labels a unit carries were filed in the language it was saved in.
void LabelParameters(PrimärEnergiUnits& u, const Texts& strings) {
    // New labels are set when the unit carries none, or when the given texts contain number 5398.
    // Otherwise the labels saved with the unit stay, since without those texts a new set would
    // gain nothing in language. The unit is changed in place, so callers pass a copy.
    if (u.PreTextNr <= 0 || !TextOrDefault(strings, 5398, "").empty()) SetPreText(u, strings, "kr");
}

}  // namespace

// ------------------------------------------------------------------ shared

StudyWindowBase::StudyWindowBase(ProjectSession& session, SessionFactory sessions, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ParametricStudies>()), session_(session), sessions_(std::move(sessions)) {
    // Creates the controls; every ui_ pointer used below, and by the derived constructors, is
    // valid only after this call.
    ui_->setupUi(this);
    // The layout's captions in the program's language.
    const Texts& t = session_.services().text;
    auto say = [&t](int n, const char* swedish) { return Q(TextOrDefault(t, n, swedish)); };
    ui_->AnalysLabel_0->setText(say(10473, "Val av system där parameter ska variera"));
    ui_->AnalysLabel_1->setText(say(12807, "Välj system"));
    ui_->Selectedsys->setText(say(12807, "Välj system"));
    ui_->Label14->setText(say(10476, "Val av parameter som ska variera"));
    ui_->Command1->setText(say(10483, "ändra"));
    ui_->Label15->setText(say(12808, "MinVärde"));
    ui_->Label16->setText(say(12809, "MaxVärde"));
    ui_->Label17->setText(say(12810, "Steg"));
    ui_->Diagrphsell->setText(say(12824, "Diagramtyp"));
    for (int b = 0; b < 4; ++b) output(b)->setText(Q(UnitStudyOutputName(b, t)));
    ui_->NoStud->setText(say(12813, "Ingen Studie"));
    ui_->Draw->setText(say(12811, "Rita"));
    ui_->Stop->setText(say(12812, "Stopp"));
    ui_->EXCEL->setText(say(10495, "exportera till Excel"));
    ui_->Cancel->setText(say(10092, "Avbryt"));
    chart_ = new QChartView(ui_->ChartArea);
    chart_->setObjectName("ParamChart");
    chart_->setRenderHint(QPainter::Antialiasing);
    auto* box = new QVBoxLayout(ui_->ChartArea);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(chart_);
    ui_->Status->clear();
    // The click just sets the flag. A run sees it through stopFlag or at its next stopRequested
    // call, so calculations already started are not cut off here.
    connect(ui_->Stop, &QPushButton::clicked, this, [this] { stop_ = true; });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

StudyWindowBase::~StudyWindowBase() = default;

QComboBox* StudyWindowBase::parameterList() const { return ui_->Variablelista; }
QComboBox* StudyWindowBase::diagramList() const { return ui_->Diagrphsel; }
QLineEdit* StudyWindowBase::minimum() const { return ui_->ParamMin; }
QLineEdit* StudyWindowBase::maximum() const { return ui_->ParamMax; }
QLineEdit* StudyWindowBase::stepBox() const { return ui_->ParamStep; }
QLabel* StudyWindowBase::description() const { return ui_->Sortdescr; }
QLabel* StudyWindowBase::status() const { return ui_->Status; }
// Boxes count from 0 to 3; any other number gives box 0 instead of a null pointer.
QCheckBox* StudyWindowBase::output(int box) const {
    switch (box) {
    case 1: return ui_->ShowOption_1;
    case 2: return ui_->ShowOption_2;
    case 3: return ui_->ShowOption_3;
    default: return ui_->ShowOption_0;
    }
}
QPushButton* StudyWindowBase::drawButton() const { return ui_->Draw; }
QPushButton* StudyWindowBase::stopButton() const { return ui_->Stop; }
QPushButton* StudyWindowBase::exportButton() const { return ui_->EXCEL; }
QPushButton* StudyWindowBase::cancelButton() const { return ui_->Cancel; }
QChartView* StudyWindowBase::chart() const { return chart_; }

// "2,5" becomes "2.5" and reads as 2.5. Reading ends at the first character that does not fit, so
// "12 kr" gives 12, and a second separator ends it too: "1.234,5" gives 1.234. Values out of
// range, infinite or written with a leading plus sign give 0. Callers therefore cannot tell an
// empty box from a typed zero.
double StudyWindowBase::number(QLineEdit* box) const {
    // Either decimal sign; a text that is no number counts as 0.
    std::string t = box->text().trimmed().toStdString();
    std::replace(t.begin(), t.end(), ',', '.');
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

// Call this once per run, right before it: the stop flag is cleared here, and an earlier request
// would otherwise end the new run at once. The options point to stop_ and their functions hold
// this window, so they must not be used after it is gone.
ParallelOptions StudyWindowBase::runOptions() {
    stop_ = false;
    ParallelOptions o;
    o.threads = threads_;
    o.stopFlag = &stop_;
    o.progress = [this](std::size_t done, std::size_t total) {
        ui_->Status->setText(QString("%1 / %2").arg(done).arg(total));
    };
    // Asked between calculations on this thread: the window answers meanwhile.
    o.stopRequested = [this] {
        QCoreApplication::processEvents();
        // The flag is read after the events are handled, so a click on the stop button served in
        // the line above counts at once.
        return stop_.load();
    };
    return o;
}

// Events are handled while a study runs, so a second click on the draw button would start a study
// inside the first. Each call with true needs a later call with false, or the three buttons stay
// disabled.
void StudyWindowBase::running(bool on) {
    ui_->Draw->setEnabled(!on);
    ui_->EXCEL->setEnabled(!on);
    ui_->Cancel->setEnabled(!on);
    // "Stopp" stays enabled: pressed while nothing runs it does nothing,
    // since each run starts with the stop request cleared.
}

// A run stopped after 7 of 20 values shows "7 / 20 Stopp" with the Swedish texts. The message box
// appears only when the study gave a message.
void StudyWindowBase::showOutcome(std::size_t ran, std::size_t values, bool stopped, const std::string& message) {
    const Texts& t = session_.services().text;
    QString status = QString("%1 / %2").arg(ran).arg(values);
    if (stopped) status += " " + Q(TextOrDefault(t, 12812, "Stopp"));
    ui_->Status->setText(status);
    if (!message.empty())
        session_.services().ui.message(message, TextOrDefault(t, 12815, "Parameterstudier"), MessageIcon::Warning);
}

// Builds a whole new chart on every call, with one line per series and one category per label;
// rows are study values and columns are series. An empty d.ran means that every row counts as
// calculated, while a d.ran shorter than the rows leaves the rows beyond its end out.
void StudyWindowBase::drawChart(const StudyChartData& d) {
    auto* c = new QChart;
    c->legend()->setVisible(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    auto* ax = new QBarCategoryAxis;
    QStringList cats;
    for (const std::string& l : d.labels) cats << Q(l);
    ax->append(cats);
    auto* ay = new QValueAxis;
    c->addAxis(ax, Qt::AlignBottom);
    c->addAxis(ay, Qt::AlignLeft);
    // Both limits start at 0, so the value axis always includes zero: values from 5 to 20 give the
    // limits 0 and 20, not 5 and 20.
    double lo = 0, hi = 0;
    bool any = false;
    for (std::size_t s = 0; s < d.series.size(); ++s) {
        auto* line = new QLineSeries;
        line->setName(Q(d.series[s]));
        for (std::size_t r = 0; r < d.rows.size(); ++r) {
            // A value not calculated yet is no point: a zero there would be a figure.
            if (!d.ran.empty() && (r >= d.ran.size() || !d.ran[r])) continue;
            // A calculated row with fewer values than there are series is drawn as 0 in the
            // missing columns, which also avoids reading past its end.
            const double v = s < d.rows[r].size() ? d.rows[r][s] : 0.0;
            line->append(static_cast<double>(r), v);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            any = true;
        }
        // The line must belong to the chart before the axes are attached, and the axes were added
        // to the chart above for the same reason: Qt attaches only an axis and a series of the
        // same chart.
        c->addSeries(line);
        line->attachAxis(ax);
        line->attachAxis(ay);
    }
    if (!any) {
        // Nothing calculated: an empty frame, no scale to read.
        ay->setRange(0, 1);
        ay->setLabelsVisible(false);
    } else {
        // The top gets 5 percent of air: limits 0 and 20 give the range 0 to 21. When all values
        // are 0 the limits are equal, and the range becomes 0 to 1 so that the axis has a length.
        ay->setRange(lo, hi > lo ? hi * 1.05 : lo + 1);
        // May move the ends and change the number of ticks, so the step below has to be worked out
        // after it.
        ay->applyNiceNumbers();
        // As many decimals as the steps need, so that no two ticks read alike.
        const double step = (ay->max() - ay->min()) / std::max(1, ay->tickCount() - 1);
        // A step of 0.05 has -log10 of about 1.3, rounded up to 2 decimals; a step of 1 or more
        // gets none, and 6 is the most. The small 1e-9 keeps a step of exactly 0.1 at 1 decimal
        // when the logarithm comes out a hair above 1.
        const int decimals = step >= 1 || !(step > 0) ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
        ay->setLabelFormat(QString("%.%1f").arg(decimals));
    }
    QChart* old = chart_->chart();
    chart_->setChart(c);
    // setChart gives the previous chart back to the caller, so it is deleted here, after the view
    // has let go of it. Its axes and lines go with it. Without this each redraw during a run would
    // leave a chart behind.
    delete old;
}

// An empty result means that no file was chosen, and the callers then skip the export.
std::optional<std::filesystem::path> StudyWindowBase::exportPath() {
    FileChoice f;
    f.mode = FileChoice::Mode::Save;
    f.title = TextOrDefault(session_.services().text, 10495, "exportera till Excel");
    f.filter = "Excel (*.xlsx)|*.xlsx";
    f.suggestedName = TextOrDefault(session_.services().text, 12825, "Parameterstudie") + ".xlsx";
    return session_.services().ui.chooseFile(f);
}

// ------------------------------------------------------------ the building

ParametricstudiesGenerell::ParametricstudiesGenerell(ProjectSession& session, SessionFactory sessions, QWidget* parent)
    : StudyWindowBase(session, std::move(sessions), parent) {
    setObjectName("ParametricstudiesGenerell");
    const Texts& t = session_.services().text;
    setWindowTitle(Q(TextOrDefault(t, 10472, "Parameterstudier för byggnaden")));
    // These controls of the shared layout serve the heating unit window; the building study does
    // not use them.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->NoDo, ui_->NoStud, ui_->ShowOption_0, ui_->ShowOption_1,
                                                      ui_->ShowOption_2, ui_->ShowOption_3, ui_->Command1,
                                                      ui_->ParamValue, ui_->Actval_1})
        w->hide();
    const Primärenergi& set = session_.project().supply.EnergySupply;
    const bool several = set.NrOfUnits > 1;
    ui_->Analys->addItem(Q(several ? TextOrDefault(t, 12805, "Korrektion av Systemparametrar i ett system")
                                   : TextOrDefault(t, 10474, "Korrektion av Systemparametrar i systemet")));
    ui_->Analys->addItem(Q(TextOrDefault(t, 10475, "Korrektion av U-värde")));
    auto analys = [this, several] {
        // The chosen system does not change what the study varies.
        const bool show = ui_->Analys->currentIndex() == 0 && several;
        ui_->AnalysLabel_1->setVisible(show);
        ui_->SystemNr->setVisible(show);
        ui_->Selectedsys->setVisible(show);
        // Filled the first time the list is shown, so switching back and forth does not add the
        // names twice. A unit that is absent still gets an empty entry, which keeps entry u - 1 in
        // step with unit u.
        if (show && ui_->SystemNr->count() == 0) {
            const Primärenergi& s = session_.project().supply.EnergySupply;
            for (int u = 1; u <= s.NrOfUnits; ++u)
                ui_->SystemNr->addItem(Q(s.Unit(u) ? s.Unit(u)->Name : std::string()));
        }
    };
    connect(ui_->Analys, &QComboBox::currentIndexChanged, this, analys);
    // Called by hand because the entries were added before the connection was made, so their index
    // change reached no one.
    analys();
    // The entries stand in the order of the StudyParameter values 0 to 4, since draw() and
    // exportTo() cast the list index straight back to that type.
    for (int p = 0; p <= 4; ++p) ui_->Variablelista->addItem(Q(StudyParameterCaption(static_cast<StudyParameter>(p), t)));
    auto parameter = [this] {
        if (ui_->Variablelista->currentIndex() == 0) {
            ui_->Sortdescr->setText("[-]");
            ui_->Actval_0->setText(Q(TextWith(session_.services().text, 18171, "Aktuellt värde = %1", {"1"})));
        }
    };
    connect(ui_->Variablelista, &QComboBox::currentIndexChanged, this, parameter);
    parameter();
    // The list index is itself the quantity number passed to the layout and to the run, so the
    // order must stay 0, 1, 2.
    for (int q = 0; q <= 2; ++q) ui_->Diagrphsel->addItem(Q(StudyQuantityCaption(q, t)));
    connect(ui_->Diagrphsel, &QComboBox::currentIndexChanged, this, &ParametricstudiesGenerell::layOut);
    for (QLineEdit* e : {ui_->ParamMax, ui_->ParamMin, ui_->ParamStep})
        connect(e, &QLineEdit::textChanged, this, &ParametricstudiesGenerell::layOut);
    connect(ui_->Draw, &QPushButton::clicked, this, &ParametricstudiesGenerell::draw);
    connect(ui_->EXCEL, &QPushButton::clicked, this, [this] {
        if (const auto f = exportPath()) exportTo(*f);
    });
    layOut();
}

// Lays out an empty table and its chart for the current boxes as the user types. A step that is
// not above zero, such as an empty box, leaves the former table and chart standing. Any other edit
// replaces table_, so results calculated for the earlier limits are dropped.
void ParametricstudiesGenerell::layOut() {
    if (!(StudySingle(number(ui_->ParamStep)) > 0)) return;
    table_ = LayOutStudy(ui_->Diagrphsel->currentIndex(), number(ui_->ParamMin), number(ui_->ParamMax),
                         number(ui_->ParamStep));
    drawChart(chartData());
}

StudyChartData ParametricstudiesGenerell::chartData() const {
    StudyChartData d;
    // Header 0 belongs to the label column and has no line. Four headers thus give three series,
    // and column s of a value row belongs to header s + 1.
    for (std::size_t i = 1; i < table_.headers.size(); ++i)
        d.series.push_back(StudyHeadCaption(table_.headers[i], session_.services().text, true));
    d.labels = table_.labels;
    for (const auto& row : table_.values) d.rows.emplace_back(row.begin(), row.end());
    d.ran = table_.ran;
    return d;
}

void ParametricstudiesGenerell::draw() {
    const double step = number(ui_->ParamStep);
    // Tested before running(true), so this early return cannot leave the buttons disabled.
    if (!(StudySingle(step) > 0)) return;
    // An empty list has index -1, which is raised to 0 before the cast.
    const auto p = static_cast<StudyParameter>(std::max(0, ui_->Variablelista->currentIndex()));
    running(true);
    table_ = RunBuildingStudy(session_.project(), p, std::max(0, ui_->Diagrphsel->currentIndex()),
                              number(ui_->ParamMin), number(ui_->ParamMax), step, sessions_, runOptions(),
                              [this](const StudyTable& now) {
                                  // The chart grows with every value calculated.
                                  table_ = now;
                                  // chartData() reads table_, so the partial table has to be
                                  // stored before the chart is drawn.
                                  drawChart(chartData());
                              },
                              session_.services().text);
    running(false);
    drawChart(chartData());
    // Counts the rows really calculated, which are fewer than the rows laid out when the run was
    // stopped.
    const auto ran = std::count(table_.ran.begin(), table_.ran.end(), true);
    showOutcome(static_cast<std::size_t>(ran), table_.ran.size(), table_.stopped, table_.message);
}

// Writes table_ as it stands, also when it holds only a layout or a stopped run. A KD7Error
// becomes a warning and the window stays open; other exceptions pass on to the caller.
void ParametricstudiesGenerell::exportTo(const std::filesystem::path& file) {
    try {
        ExportStudy(table_, static_cast<StudyParameter>(std::max(0, ui_->Variablelista->currentIndex())),
                    ui_->Sortdescr->text().toStdString(), file,
                    !ShowsSwedish(session_.services().settings.Language()), session_.services().text);
    } catch (const KD7Error& e) {
        session_.services().ui.message(TextWith(session_.services().text, 11320, "Arbetsboken kunde inte skrivas: %1", {e.what()}),
                                       TextOrDefault(session_.services().text, 11321, "Exportera till excel"),
                                       MessageIcon::Warning);
    }
}

// ----------------------------------------------------------- heating unit

ParametricstudiesPrimHeat::ParametricstudiesPrimHeat(ProjectSession& session, SessionFactory sessions,
                                                     kd7::Texts strings, QWidget* parent)
    : StudyWindowBase(session, std::move(sessions), parent), strings_(std::move(strings)) {
    // Two sources of text are in use: captions and messages come from the session's texts, while
    // the unit's parameter labels come from strings_, handed in by the owner.
    setObjectName("ParametricstudiesPrimHeat");
    const Texts& t = session_.services().text;
    setWindowTitle(Q(TextOrDefault(t, 10480, "Parameterstudier för uppvärmningsenheter")));
    // The menus named as the menu bar names them (there is no "INDATA" menu).
    auto menu = [&t](int n, const char* swedish) {
        std::string m = TextOrDefault(t, n, swedish);
        // The ampersand marks the shortcut letter in a menu and would show up as a stray sign in
        // running text: "&Byggnad" becomes "Byggnad".
        m.erase(std::remove(m.begin(), m.end(), '&'), m.end());
        return m;
    };
    ui_->NoDo->setText(Q(TextWith(t, 21081, "Detta görs i menyn %1 > %2",
                                  {menu(6195, "&Byggnad"), menu(5237, "Värmeproduktion")}) +
                         "\n" + TextOrDefault(t, 18174, "Det finns ingen solfångare inlagd i systemet")));
    ui_->NoDo->show();
    ui_->NoStud->hide();
    // Only a solar collector has diagram types; the list of any other unit
    // says so instead of standing empty.
    ui_->Diagrphsel->setPlaceholderText(Q(TextOrDefault(t, 21082, "Bara för en solfångare")));
    ui_->Command1->setEnabled(true);  // "ändra" changes nothing
    const Primärenergi& set = session_.project().supply.EnergySupply;
    // Looks the unit up in the project at each call, with units counted from 1; an absent unit
    // gives an empty name.
    auto unitName = [this](int u) {
        const auto unit = session_.project().supply.EnergySupply.Unit(u);
        return unit ? Q(unit->Name) : QString();
    };
    // With one unit or none there is nothing to choose, so the system list is hidden and unit 1 is
    // taken.
    if (set.NrOfUnits <= 1) {
        ui_->AnalysLabel_1->hide();
        ui_->SystemNr->hide();
        selectedUnit_ = 1;
        ui_->Selectedsys->setText(unitName(1));
    } else {
        for (int u = 1; u <= set.NrOfUnits; ++u) ui_->SystemNr->addItem(unitName(u));
        ui_->SystemNr->setCurrentIndex(0);
        ui_->Selectedsys->setText(unitName(1));
    }
    // A system chosen is studied from the next "Typ av analys" choice on.
    connect(ui_->SystemNr, &QComboBox::activated, this, [this, unitName](int i) {
        // List entries count from 0 and units from 1: the second entry selects unit 2. The
        // parameter list is not refilled here, it still shows the former unit until
        // fillParameters() runs.
        selectedUnit_ = i + 1;
        ui_->Selectedsys->setText(unitName(selectedUnit_));
    });
    ui_->AnalysLabel_0->setText(Q(TextOrDefault(t, 10481, "Typ av analys")));
    ui_->Analys->addItem(Q(TextOrDefault(t, 10482, "Ändring av parametervärden")));
    // The list has a single entry, so its index does not change when it is chosen again. The
    // activated signal fires all the same, which is what lets the user load the parameters of a
    // newly chosen system.
    connect(ui_->Analys, &QComboBox::activated, this, &ParametricstudiesPrimHeat::fillParameters);
    connect(ui_->Variablelista, &QComboBox::currentIndexChanged, this, &ParametricstudiesPrimHeat::parameterChosen);
    ui_->Actval_0->setText(Q(TextOrDefault(session_.services().text, 9156, "Aktuellt värde")));
    // Called after parameterChosen is connected and before the diagram list is, so this first
    // filling needs no care for layOut.
    fillParameters();
    connect(ui_->Diagrphsel, &QComboBox::currentIndexChanged, this, &ParametricstudiesPrimHeat::layOut);
    for (QLineEdit* e : {ui_->ParamMax, ui_->ParamMin, ui_->ParamStep})
        connect(e, &QLineEdit::textChanged, this, &ParametricstudiesPrimHeat::layOut);
    connect(ui_->Draw, &QPushButton::clicked, this, &ParametricstudiesPrimHeat::draw);
    connect(ui_->EXCEL, &QPushButton::clicked, this, [this] {
        if (const auto f = exportPath()) exportTo(*f);
    });
    layOut();
}

QLabel* ParametricstudiesPrimHeat::noStudy() const { return ui_->NoStud; }

// Fills the parameter and diagram lists for the selected unit. When the unit is absent, has no
// labels or has a heater type outside 0 to 2, it returns before touching either list, so both keep
// their former entries.
void ParametricstudiesPrimHeat::fillParameters() {
    const auto unit = session_.project().supply.EnergySupply.Unit(selectedUnit_);
    if (!unit) return;
    // The list's texts as the unit editor gives them, on a copy: the project keeps its own.
    PrimärEnergiUnits u = *unit;
    LabelParameters(u, strings_);
    if (u.PreTextNr <= 0 || u.Heater_TypeNr < 0 || u.Heater_TypeNr > 2) return;
    // Clearing and refilling would otherwise fire parameterChosen for half-built lists.
    ui_->Variablelista->blockSignals(true);
    ui_->Variablelista->clear();
    // Labels count from 1, so the label at list index 0 is number 1. At most 255 are listed: a
    // count of 300 gives 255 entries.
    for (int i = 1; i <= std::min<int>(u.PreTextNr, 255); ++i) ui_->Variablelista->addItem(Q(u.PreText(i)));
    ui_->Variablelista->blockSignals(false);
    ui_->Variablelista->setCurrentIndex(0);
    // Index 0 may already be current after the filling, and setting it again fires no signal. The
    // direct call brings the value labels up to date in either case.
    parameterChosen();
    ui_->Diagrphsel->blockSignals(true);
    ui_->Diagrphsel->clear();
    for (const std::string& d : UnitStudyDiagrams(u.Heater_TypeNr, session_.services().text))
        ui_->Diagrphsel->addItem(Q(d));
    // A combo box with a placeholder text can remain without a selection when entries are added,
    // so the first diagram is chosen explicitly. An empty list keeps index -1 and shows the
    // placeholder.
    if (ui_->Diagrphsel->count() > 0) ui_->Diagrphsel->setCurrentIndex(0);
    ui_->Diagrphsel->blockSignals(false);
}

// Shows the label, current value and unit text of the chosen parameter. It works on a copy because
// LabelParameters may rewrite the labels. No selection gives i = 0 and returns; a parameter
// without a value shows "-".
void ParametricstudiesPrimHeat::parameterChosen() {
    const auto unit = session_.project().supply.EnergySupply.Unit(selectedUnit_);
    const int i = ui_->Variablelista->currentIndex() + 1;
    if (!unit || i < 1) return;
    PrimärEnergiUnits u = *unit;
    LabelParameters(u, strings_);
    ui_->Actval_0->setText(Q(TextWith(session_.services().text, 18172, "Aktuellt värde för %1 = ", {u.PreText(i)})));
    const std::optional<float> v = ValueOf(u, i);
    ui_->ParamValue->setText(v ? QString::number(static_cast<double>(*v)) : QString("-"));
    ui_->Actval_1->setText(Q(PostText(u, i)));
}

// Updates just the text about the limits and step. Unlike in the building window, table_ and the
// chart stay as they are until the next run.
void ParametricstudiesPrimHeat::layOut() {
    ui_->Sortdescr->setText(Q(UnitStudyNeeds(number(ui_->ParamMin), number(ui_->ParamMax), number(ui_->ParamStep),
                                             session_.services().text)));
}

void ParametricstudiesPrimHeat::draw() {
    UnitStudyRequest r;
    r.unit = selectedUnit_;
    r.param = ui_->Variablelista->currentIndex() + 1;
    // Diagram -1 stands for a unit without diagram types, kept apart from 0, which is the first
    // type.
    r.diagram = ui_->Diagrphsel->count() > 0 ? ui_->Diagrphsel->currentIndex() : -1;
    for (int b = 0; b < 4; ++b) r.shown[static_cast<std::size_t>(b)] = output(b)->isChecked();
    r.min = number(ui_->ParamMin);
    r.max = number(ui_->ParamMax);
    r.step = number(ui_->ParamStep);
    r.texts = session_.services().text;
    // At least one output must be ticked; the test comes before running(true), so the buttons are
    // still enabled on return.
    if (std::none_of(r.shown.begin(), r.shown.end(), [](bool b) { return b; })) {
        session_.services().ui.message(TextOrDefault(r.texts, 12814, "Du måste välja minst en utparameter!"),
                                       TextOrDefault(r.texts, 12815, "Parameterstudier"), MessageIcon::Information);
        return;
    }
    running(true);
    // Turns a unit table into chart data. The first header is that of the label column and is
    // skipped, so the table must have at least one header. The table's code decides whether the
    // lines come from its parts or its study values.
    auto chartOf = [](const UnitStudyTable& t) {
        StudyChartData d;
        d.series.assign(t.headers.begin() + 1, t.headers.end());
        d.labels = t.labels;
        d.rows = t.code == UnitStudyParts ? t.parts : t.study;
        d.ran = t.ran;
        return d;
    };
    const UnitStudyOutcome out =
        RunUnitStudy(session_.project(), r, sessions_, runOptions(), [this, chartOf](const UnitStudyTable& now) {
            // The chart grows with every value calculated.
            drawChart(chartOf(now));
        });
    running(false);
    // Without a study the label says so, and table_ still holds the result of the previous run,
    // which the export would then write. The label is hidden again by the next run that gives a
    // table.
    if (out.kind == UnitStudyOutcome::Kind::NoStudy) {
        ui_->NoStud->show();
        return;
    }
    ui_->NoStud->hide();
    // Stored only here, after the run; the partial tables drawn on the way are not kept.
    table_ = out.table;
    drawChart(chartOf(table_));
    const auto ran = std::count(table_.ran.begin(), table_.ran.end(), true);
    showOutcome(static_cast<std::size_t>(ran), table_.ran.size(), table_.stopped, table_.message);
}

void ParametricstudiesPrimHeat::exportTo(const std::filesystem::path& file) {
    try {
        // The same -1 as in draw() marks a unit without diagram types. The parameter's name is
        // taken from the list as it is shown.
        ExportUnitStudy(table_, ui_->Diagrphsel->count() > 0 ? ui_->Diagrphsel->currentIndex() : -1,
                        ui_->Variablelista->currentText().toStdString(), ui_->Sortdescr->text().toStdString(), file,
                        session_.services().text);
    } catch (const KD7Error& e) {
        session_.services().ui.message(TextWith(session_.services().text, 11320, "Arbetsboken kunde inte skrivas: %1", {e.what()}),
                                       TextOrDefault(session_.services().text, 11321, "Exportera till excel"),
                                       MessageIcon::Warning);
    }
}

}  // namespace kd7
