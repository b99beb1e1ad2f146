/*
 * Builds two dialogs over `HeatBalanceByClass`, one charting the heat balance by outdoor
 * temperature class and one by day, each with a table for a single temperature or day. A change of
 * input goes to a redraw, which recalculates the chart and then the table, or straight to
 * `RefreshTable` where the chart is unaffected. The latest results stay in `chart_` and `table_`,
 * and export and print work from these, so a window has to be drawn before it can be exported.
 * Both windows share one `BalanceViewSettings`, and they change views by closing and then emitting
 * `switchRequested` with the number of the view wanted.
 */
#include "results/gui/balance/HeatBalanceTempWindow.h"
#include "output/report/ReportPageSources.h"

#include "platform/Errors.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "results/gui/balance/ChartPicture.h"
#include "results/gui/balance/DayBalancePage.h"
#include "results/gui/balance/WindowText.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/RunContext.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A figure of a class table as the user reads it, with the program's
// decimal sign; a caption in the table stays as it is. The table itself
// keeps the point, for the workbook and the printout read it.
QString ShownCell(const std::string& cell, const ProgramSettings& settings) {
    QString t = Q(cell);
    // An empty setting means the point; testing for it first keeps the index off an empty string.
    const char sign = settings.DecimalSign.empty() ? '.' : settings.DecimalSign[0];
    // The first character alone decides: "-3.5" becomes "-3,5", while a text starting with a
    // letter keeps its points. The cast is needed because `std::isdigit` is undefined for negative
    // values, which the bytes of å, ä and ö can be where `char` is signed.
    const bool figure = !cell.empty() && (std::isdigit(static_cast<unsigned char>(cell[0])) || cell[0] == '-');
    if (figure && sign != '.') t.replace(QLatin1Char('.'), QLatin1Char(sign));
    return t;
}

// A class table as a workbook; a failure is told and gives false.
bool WriteClassTable(ProjectSession& session, const std::filesystem::path& file, const HeatBalanceByClass::Table& t,
                     const std::string& sheet) {
    // Just `KD7Error` is turned into a message and false; other exceptions pass on to the caller.
    // Callers need not report a false result again, as the user has been told here.
    try {
        WriteWorkbook(file, HeatBalanceByClass::SheetOf(t, session.services().text), sheet);
        return true;
    } catch (const KD7Error& e) {
        session.services().ui.message(e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
}


// Series colours: heat red, gains warm, cooling blue, transmission grey,
// air white-blue, hot water cyan, storage black.
QColor SeriesColour(int series) {
    // The case labels are item numbers, not series numbers: `GetIndexOfCurve` translates first. An
    // item without a case of its own is drawn black.
    switch (GetIndexOfCurve(series)) {
        case 1: return QColor(255, 0, 0);
        case 2: return QColor(255, 96, 96);
        case 3: return QColor(255, 255, 0);
        case 4: return QColor(128, 64, 64);
        case 5: return QColor(0, 200, 0);
        case 6: return QColor(0, 255, 0);
        case 7: return QColor(160, 255, 160);
        case 8: case 9: case 10: return QColor(0, 0, 255);
        case 11: case 12: case 13: return QColor(192, 192, 192);
        case 14: return QColor(128, 128, 128);
        case 15: return QColor(192, 64, 0);
        case 16: return QColor(200, 220, 255);
        case 17: return QColor(230, 230, 255);
        case 20: case 21: case 22: return QColor(0, 255, 255);
        case kUnbookedFreeHeatItem: return QColor(255, 255, 128);
        case kAdjoiningPartItem: return QColor(160, 160, 224);
        case kIntakeItem: return QColor(128, 224, 255);
        default: return QColor(0, 0, 0);
    }
}

// The temperature scale's step: the least of 1, 2, 5 or 10 °C that puts at
// most ten steps on the scale.
double BalanceTemperatureStep(double span) {
    // For 81 classes the span is 40.5 °C: steps of 1 and 2 would give 40.5 and 20.25 intervals, 5
    // gives 8.1, so 5 is returned. A span above 50 falls through to 10.
    for (const double step : {1.0, 2.0, 5.0})
        if (span / step <= 10) return step;
    return 10.0;
}

}  // namespace

// The order of the steps matters. The temperature box and scroll bar must exist before
// `buildTable` places them, the boxes are filled before their signals are connected, and the first
// drawing comes last, when all the widgets it writes to are there.
HeatBalanceTempWindow::HeatBalanceTempWindow(ProjectSession& session, BalanceViewSettings& settings, QWidget* parent)
    : QDialog(parent), session_(session), settings_(settings) {
    setObjectName("EnergybalanceTemp");
    const auto T = [this](int n, const char* fallback) { return WindowText(session_, n, fallback); };
    setWindowTitle(T(13501, "Värmebalans vid olika temperaturer"));
    auto* top = new QVBoxLayout(this);
    auto* controls = new QGridLayout;
    period_ = new QComboBox(this);
    period_->setObjectName("Period");
    // The list position is what `v[0]` stores: 0 whole day, 1 day, 2 night. The day window reads
    // the same number into a list in the same order, so the two lists must be changed together.
    period_->addItems({T(13570, "Hela dygnet"), T(13511, "Dag"), T(13512, "Natt")});
    unit_ = new QComboBox(this);
    unit_->setObjectName("Unit");
    // The position is stored in `v[5]`: 0 and 1 are per square metre, 2 and 3 for the whole
    // building. The day window relies on this split when it tests for 2 or more.
    unit_->addItems({T(13571, "Effekt") + " [W/m²]", T(13572, "Energi") + " [Wh/m²]", T(13571, "Effekt") + " [kW]",
                     T(13572, "Energi") + " [kWh]"});
    from_ = new QLineEdit(this);
    from_->setObjectName("From");
    to_ = new QLineEdit(this);
    to_->setObjectName("To");
    // This box and the scroll bar are created here but laid out in `buildTable`. The layout there
    // makes them children of the table frame, so they are hidden together with the table.
    fictive_ = new QLineEdit(this);
    fictive_->setObjectName("Fictive");
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName("FictiveScroll");
    auto* autoScale = new QPushButton(T(13573, "Auto skala"), this);
    autoScale->setObjectName("AutoScale");
    controls->addWidget(period_, 0, 0);
    controls->addWidget(unit_, 0, 1);
    controls->addWidget(new QLabel(T(13574, "Från") + " [°C]", this), 0, 2);
    controls->addWidget(from_, 0, 3);
    controls->addWidget(new QLabel(T(13575, "Till") + " [°C]", this), 0, 4);
    controls->addWidget(to_, 0, 5);
    controls->addWidget(autoScale, 0, 6);
    top->addLayout(controls);

    chartView_ = new QChartView(this);
    chartView_->setMinimumSize(700, 320);
    // The chart's own legend shows only the entries its height holds; this
    // list wraps into columns, so every series drawn has its entry.
    legend_ = new QListWidget(this);
    legend_->setObjectName("Legend");
    legend_->setFlow(QListView::TopToBottom);
    legend_->setWrapping(true);
    legend_->setResizeMode(QListView::Adjust);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setFocusPolicy(Qt::NoFocus);
    legend_->setMinimumWidth(260);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(chartView_, 1);
    chartRow->addWidget(legend_);
    top->addLayout(chartRow, 1);

    buildTable(top);

    auto* buttons = new QHBoxLayout;
    showTable_ = new QCheckBox(T(13581, "Visa tabell"), this);
    showTable_->setObjectName("ShowTable");
    showTable_->setChecked(true);
    auto* excel = new QPushButton(T(13582, "Till MS-Excel"), this);
    excel->setObjectName("Excel");
    auto* day = new QPushButton(T(13511, "Dag"), this);
    day->setObjectName("Day");
    // The day view needs the climate's daily values.
    day->setVisible(session_.project().climate.tables.MyClimate.DetaljedTemp);
    connect(day, &QPushButton::clicked, this, [this] {
        // The number names the view to open: 0 year, 1 month, 2 temperature, 3 day. Emitting after
        // `close()` works even for a dialog set to delete itself on closing, since Qt defers that
        // deletion to the event loop.
        close();
        emit switchRequested(3);
    });
    auto* month = new QPushButton(T(13583, "Månad"), this);
    month->setObjectName("Month");
    auto* year = new QPushButton(T(13584, "År"), this);
    year->setObjectName("Year");
    auto* cancel = new QPushButton(T(13510, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addWidget(showTable_);
    buttons->addStretch(1);
    for (QPushButton* b : {excel, day, month, year, cancel}) buttons->addWidget(b);
    top->addLayout(buttons);

    restoreSettings();
    connectSettings();
    connect(autoScale, &QPushButton::clicked, this, [this] {
        HeatBalanceByClass c(session_.project(), session_.services().text);
        // Classes are half degrees, so class -40 is -20.0 °C and class 41 is 20.5 °C. Dividing by
        // 2.0 keeps the half, and one decimal in the box shows it without loss.
        from_->setText(shown(c.MinClass() / 2.0));
        to_->setText(shown(c.MaxClass() / 2.0));
        // `setText` does not emit `editingFinished`, so the new limits have to be stored here
        // before the chart is drawn from the settings.
        settings_.v[1] = static_cast<float>(typed(from_));
        settings_.v[2] = static_cast<float>(typed(to_));
        DrawEnergyBalance();
    });
    connect(showTable_, &QCheckBox::toggled, tableFrame_, &QWidget::setVisible);
    connect(excel, &QPushButton::clicked, this, [this] { exportClicked(); });
    connect(month, &QPushButton::clicked, this, [this] {
        close();
        emit switchRequested(1);
    });
    connect(year, &QPushButton::clicked, this, [this] {
        close();
        emit switchRequested(0);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Return in a temperature box takes the typed value: as the dialog's
    // default, a button pressed by it closed the window.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Push buttons in a `QDialog` start out as auto-default, and Return then presses one of
        // them. Both flags are cleared, and the loop must stay after the creation of the last
        // button, as it reaches just those that exist by then.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    DrawEnergyBalance();
}

// The table frame: the fictive temperature, the modes and the grid.
void HeatBalanceTempWindow::buildTable(QVBoxLayout* top) {
    const auto T = [this](int n, const char* fallback) { return WindowText(session_, n, fallback); };
    tableFrame_ = new QWidget(this);
    auto* tl = new QVBoxLayout(tableFrame_);
    auto* fic = new QHBoxLayout;
    fic->addWidget(new QLabel(T(13576, "Fiktiv utetemperatur") + " [°C]", tableFrame_));
    fic->addWidget(fictive_);
    fic->addWidget(scroll_, 1);
    tl->addLayout(fic);
    auto* modeRow = new QHBoxLayout;
    modes_ = new QButtonGroup(this);
    const QString modeNames[] = {T(13577, "Normal"), T(13578, "Summa"), T(13579, "Skillnad"), T(13580, "Skillnad i procent")};
    // The button's id is its place in the list, and `RefreshTable` casts it straight to
    // `ClassBalanceMode`. The order of the names must therefore follow the values of that enum.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(modeNames[i], tableFrame_);
        r->setObjectName(QStringLiteral("Mode%1").arg(i));
        modes_->addButton(r, i);
        modeRow->addWidget(r);
    }
    modes_->button(0)->setChecked(true);
    tl->addLayout(modeRow);
    headline_ = new QLabel(tableFrame_);
    headline_->setObjectName("Headline");
    temps_ = new QLabel(tableFrame_);
    temps_->setObjectName("Temperatures");
    tl->addWidget(headline_);
    tl->addWidget(temps_);
    // The row count is a starting value; `RefreshTable` sets it to the number of rows shown. The
    // three columns are day, night and total, in the order of the cells in the calculated table.
    grid_ = new QTableWidget(24, 3, tableFrame_);
    grid_->setObjectName("Table");
    grid_->setHorizontalHeaderLabels({T(13511, "Dag"), T(13512, "Natt"), T(13513, "Totalt")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tl->addWidget(grid_);
    top->addWidget(tableFrame_, 1);
}

// Must run before `connectSettings`. Setting a combo box or the scroll bar emits signals, and with
// the handlers attached these would redraw from half-filled boxes and replace a stored temperature
// such as 4.3 by the bar's whole degree 4.
void HeatBalanceTempWindow::restoreSettings() {
    // The shared settings as they were left.
    period_->setCurrentIndex(std::clamp(static_cast<int>(settings_.v[0]), 0, 2));
    unit_->setCurrentIndex(std::clamp(static_cast<int>(settings_.v[5]), 0, 3));
    from_->setText(shown(settings_.v[1]));
    to_->setText(shown(settings_.v[2]));
    fictive_->setText(shown(settings_.v[3]));
    HeatBalanceByClass calc(session_.project(), session_.services().text);
    // The bar moves in whole degrees. Class 41 gives 20.5 - 0.5 = 20; in the default rounding mode
    // a tie goes to the even number, so class 40 (19.5) and class 42 (20.5) give 20 as well. The
    // range is set before the value, because `setValue` clamps to the range in force.
    scroll_->setRange(static_cast<int>(std::nearbyint(calc.MinClass() / 2.0 - 0.5)),
                      static_cast<int>(std::nearbyint(calc.MaxClass() / 2.0 - 0.5)));
    scroll_->setValue(static_cast<int>(std::nearbyint(settings_.v[3])));
}

// Each choice is kept in the shared settings and redraws.
void HeatBalanceTempWindow::connectSettings() {
    connect(period_, &QComboBox::currentIndexChanged, this, [this](int i) {
        settings_.v[0] = static_cast<float>(i);
        DrawEnergyBalance();
    });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this](int i) {
        settings_.v[5] = static_cast<float>(i);
        DrawEnergyBalance();
    });
    // `editingFinished` comes on Return and also when the box loses focus, so this runs without
    // the user having typed anything. `read` then hands back the stored value unchanged.
    connect(from_, &QLineEdit::editingFinished, this, [this] {
        settings_.v[1] = read(from_, settings_.v[1]);
        DrawEnergyBalance();
    });
    connect(to_, &QLineEdit::editingFinished, this, [this] {
        settings_.v[2] = read(to_, settings_.v[2]);
        DrawEnergyBalance();
    });
    // Nothing is stored here, since `RefreshTable` itself takes the box into `v[3]`. The chart
    // covers the range between the two limits and is left as it is.
    connect(fictive_, &QLineEdit::editingFinished, this, [this] { RefreshTable(); });
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // The setting is written before the text so that the two agree when `RefreshTable` reads
        // the box: 5 is stored, the box shows 5.0, and `read` finds the text of the stored value
        // and returns it.
        settings_.v[3] = static_cast<float>(v);
        fictive_->setText(shown(v));
        RefreshTable();
    });
    // `idClicked` comes from a user's click and not from `setChecked`, so the choice of the first
    // mode in `buildTable` causes no drawing.
    connect(modes_, &QButtonGroup::idClicked, this, [this](int) {
        settings_.v[5] = static_cast<float>(unit_->currentIndex());
        DrawEnergyBalance();
    });
}

HeatBalanceTempWindow::~HeatBalanceTempWindow() = default;

// Used both to fill the boxes and, in `read`, to recognise an untouched one. A change of format
// here changes that comparison too. `QString::number` writes a point whatever the locale, which is
// why the replacement can look for one.
QString HeatBalanceTempWindow::shown(double v) const {
    const std::string& d = session_.services().settings.DecimalSign;
    QString t = QString::number(v, 'f', 1);
    if (!d.empty() && d[0] != '.') t.replace(QLatin1Char('.'), QLatin1Char(d[0]));
    return t;
}

// With 4.27 stored the box shows 4.3. Tabbing through it returns 4.27, while typing 4.5 returns
// 4.5; without the comparison a mere visit to the box would change the setting to 4.3.
float HeatBalanceTempWindow::read(const QLineEdit* box, float stored) const {
    // A box still showing the stored value's text stands for the value
    // itself, not its rounding to one decimal.
    if (box->text().trimmed() == shown(stored)) return stored;
    return static_cast<float>(typed(box));
}

double HeatBalanceTempWindow::typed(const QLineEdit* box) const {
    // An empty box reads as 0; both decimal signs are taken.
    std::string t = box->text().trimmed().toStdString();
    for (char& c : t)
        if (c == ',') c = '.';
    // `strtod` reads as far as the text makes a number, so "12 °C" gives 12 and a text that does
    // not start with a number gives 0. No range is imposed here.
    return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
}

void HeatBalanceTempWindow::DrawEnergyBalance() {
    const HeatBalanceByClass calc(session_.project(), session_.services().text);
    HeatBalanceByClass::Chart c = calc.ChartOverRange(settings_);
    // When the calculation reports nothing drawn, the former chart, its legend and `chart_` all
    // stay in place together. The table is refreshed in either case, as it depends on the unit and
    // period as well.
    if (c.drawn) {
        chart_ = std::move(c);
        auto* chart = new QChart;
        chart->setTitle(WindowText(session_, 13501, "Värmebalans vid olika temperaturer"));
        chart->legend()->hide();
        legend_->clear();
        auto* bars = new QStackedBarSeries;
        // The unbooked free heat, the adjoining part and the intake only where the run has them.
        std::vector<int> shown;
        // The vector hides the member function `shown()` inside this block. Series 1 to 22 are
        // listed even when their values are zero; the three after them depend on the run.
        for (int series = 1; series <= 22; ++series) shown.push_back(series);
        if (calc.UnbookedShown()) shown.push_back(kUnbookedFreeHeatSeries);
        if (calc.AdjoiningShown()) shown.push_back(kAdjoiningPartSeries);
        if (calc.IntakeShown()) shown.push_back(kIntakeSeries);
        for (const int series : shown) {
            // Two numberings meet here: the series number indexes the values of a column, the item
            // number picks the text. Series 21 and 22 have window texts of their own instead of
            // the item's.
            const int item = GetIndexOfCurve(series);
            const QString name = series == 21 ? WindowText(session_, 13585, "Lagring")
                                 : series == 22 ? WindowText(session_, 13586, "Obalans")
                                                : Q(ClassBalanceItemText(item, session_.services().text));
            auto* set = new QBarSet(name);
            set->setColor(SeriesColour(series));
            set->setBorderColor(Qt::black);
            // One value is added per class, in column order, so a bar's position matches its entry
            // in `chart_.columns`. The index is unchecked: each column must reach up to the
            // highest series number listed above.
            for (const auto& col : chart_.values) *set << col[static_cast<std::size_t>(series)];
            bars->append(set);
            QPixmap swatch(12, 12);
            // The swatch takes its colour from the bar set itself, so the legend and the chart
            // cannot drift apart.
            swatch.fill(set->color());
            legend_->addItem(new QListWidgetItem(QIcon(swatch), name));
        }
        chart->addSeries(bars);
        auto* x = new QBarCategoryAxis;
        for (const std::string& n : chart_.columns) x->append(Q(n));
        // Eighty-one classes' names do not fit under their bars (they showed
        // as "..."): the bars keep their category axis unlabelled, and a
        // temperature scale beside it, each bar centred on its class, reads
        // whole degrees.
        x->setLabelsVisible(false);
        x->setGridLineVisible(false);
        auto* temperature = new QValueAxis;
        // A class is half a degree wide and centred on its value, hence the quarter degree. With
        // first class -40 and 81 columns the scale runs from -20.25 to 20.25, and the first bar
        // covers -20.25 to -19.75, centred on -20.
        const double from = chart_.firstClass / 2.0 - 0.25;
        const double to = from + 0.5 * static_cast<double>(chart_.columns.size());
        temperature->setRange(from, to);
        temperature->setTitleText(WindowText(session_, 20914, "Utetemperatur [°C]"));
        temperature->setLabelFormat("%.0f");
        temperature->setTickType(QValueAxis::TicksDynamic);
        // Anchored at 0, the ticks fall on multiples of the step, such as -20, -15 and -10, and
        // not at the fractional end of the range. The labels without decimals depend on this.
        temperature->setTickAnchor(0);
        temperature->setTickInterval(BalanceTemperatureStep(to - from));
        auto* y = new QValueAxis;
        y->setTitleText(Q(chart_.valueTitle));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(temperature, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // Series and axes must already belong to the chart when they are attached. The temperature
        // axis is left unattached: the bars are placed by the category axis, and the two line up
        // solely through the range set above.
        bars->attachAxis(x);
        bars->attachAxis(y);
        // `setChart` gives the new chart to the view and releases the old one to the caller, so
        // the old pointer is fetched first and deleted once it is replaced.
        QChart* old = chartView_->chart();
        chartView_->setChart(chart);
        delete old;
    }
    RefreshTable();
}

void HeatBalanceTempWindow::RefreshTable() {
    // This is where a typed fictive temperature reaches the settings, and it must come before the
    // calculation, which reads `v[3]`. A full redraw ends here too and so picks up the box as
    // well.
    settings_.v[3] = read(fictive_, settings_.v[3]);
    const HeatBalanceByClass calc(session_.project(), session_.services().text);
    // `checkedId` is -1 when no button is checked; the maximum turns that into mode 0. The result
    // is kept in `table_`, so an export writes the table last shown.
    table_ = calc.TableAtTemperature(settings_, static_cast<ClassBalanceMode>(std::max(0, modes_->checkedId())));
    headline_->setText(Q(table_.headline));
    // Passing all four texts in one `arg` call fills the places at once, so a percent sign inside
    // one text is not mistaken for a place. A translated text may reorder %1 to %4 but must keep
    // their meaning.
    temps_->setText(WindowText(session_, 13587,
                               "Innetemperatur dagtid %1   Innetemperatur nattid %2   Utetemperatur dagtid %3   "
                               "Utetemperatur  nattid %4")
                        .arg(ShownCell(table_.indoorDay, session_.services().settings),
                             ShownCell(table_.indoorNight, session_.services().settings),
                             ShownCell(table_.outdoorDay, session_.services().settings),
                             ShownCell(table_.outdoorNight, session_.services().settings)));
    // The rows the table shows: the unbooked free heat only where a limit
    // leaves heat out.
    const auto itemText = [this](int item) { return Q(ClassBalanceItemText(item, session_.services().text)); };
    const std::vector<int> rows = HeatBalanceByClass::ShownRows(table_);
    QStringList labels;
    // Rows and items part ways after 19: row 20 is blank, row 21 holds the hours, and rows 22, 23
    // and 24 take the texts of items 21, 20 and 22. The three special rows are tested first, since
    // the range test would otherwise accept a number from 22 up.
    for (int r : rows) {
        if (r == kUnbookedFreeHeatRow) labels << itemText(kUnbookedFreeHeatItem);
        else if (r == kAdjoiningPartRow) labels << itemText(kAdjoiningPartItem);
        else if (r == kIntakeRow) labels << itemText(kIntakeItem);
        else if (r <= 19 || r >= 22) labels << itemText(r == 22 ? 21 : r == 23 ? 20 : r == 24 ? 22 : r);
        else labels << (r == 20 ? QString() : WindowText(session_, 13514, "Timmar"));
    }
    // The row count has to be set before the labels, because header labels are applied just to
    // rows that exist.
    grid_->setRowCount(static_cast<int>(rows.size()));
    grid_->setVerticalHeaderLabels(labels);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int col = 0; col < 3; ++col) {
            // `rows[i]` is the row in the calculated table and `i` the row on screen; they differ
            // once a row is left out. `setItem` takes ownership of the new item and deletes the
            // one it replaces, so refilling needs no clearing.
            auto* item = new QTableWidgetItem(ShownCell(
                table_.cells[static_cast<std::size_t>(rows[i])][static_cast<std::size_t>(col)], session_.services().settings));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(static_cast<int>(i), col, item);
        }
}

bool HeatBalanceTempWindow::exportTo(const std::filesystem::path& file) {
    return WriteClassTable(session_, file, table_,
                           TextOrDefault(session_.services().text, 11325, "Energibalans temperatur"));
}

void HeatBalanceTempWindow::exportClicked() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = WindowText(session_, 13582, "Till MS-Excel").toStdString();
    choice.filter = "Excel (*.xlsx)|*.xlsx";
    choice.suggestedName = WindowText(session_, 16842, "Energibalans_temperatur").toStdString() + ".xlsx";
    const auto file = session_.services().ui.chooseFile(choice);
    // No file means that the user cancelled, and nothing is written or reported.
    if (!file) return;
    std::filesystem::path target = *file;
    // An extension is added when the name has none: "balans" becomes "balans.xlsx", while a name
    // typed with an extension is kept as typed.
    if (target.extension().empty()) target += ".xlsx";
    exportTo(target);
}

// As in the temperature window, the boxes get their values before the signals are connected, so
// the single `Redraw` at the end does the first drawing.
HeatBalanceDayWindow::HeatBalanceDayWindow(ProjectSession& session, BalanceViewSettings& settings, QWidget* parent)
    : QDialog(parent), session_(session), settings_(settings) {
    setObjectName("EnergybalanceDay");
    setWindowTitle(text(13501, "Värmebalans vid olika temperaturer"));
    auto* top = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    periodBox_ = new QComboBox(this);
    periodBox_->setObjectName("Period");
    periodBox_->addItems({text(13502, "Dygn"), text(13511, "Dag"), text(13512, "Natt")});
    unitBox_ = new QComboBox(this);
    unitBox_->setObjectName("Unit");
    unitBox_->addItems({QStringLiteral("[W/m²]"), QStringLiteral("[kW]")});
    day_ = new QLineEdit(this);
    day_->setObjectName("DayNumber");
    showTable_ = new QCheckBox(text(13504, "Tabell"), this);
    showTable_->setObjectName("ShowTable");
    showTable_->setChecked(true);
    controls->addWidget(periodBox_);
    controls->addWidget(unitBox_);
    controls->addWidget(new QLabel(text(13503, "Dagnr"), this));
    controls->addWidget(day_);
    controls->addWidget(showTable_);
    controls->addStretch(1);
    top->addLayout(controls);
    chartView_ = new QChartView(this);
    chartView_->setMinimumSize(700, 300);
    top->addWidget(chartView_, 1);
    headline_ = new QLabel(this);
    headline_->setObjectName("Headline");
    top->addWidget(headline_);
    grid_ = new QTableWidget(21, 3, this);
    grid_->setObjectName("Table");
    grid_->setHorizontalHeaderLabels({text(13511, "Dag"), text(13512, "Natt"), text(13513, "Totalt")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    top->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    // The position is the view number sent with `switchRequested`: 0 year, 1 month, 2 temperature.
    // The handler copies `i`, since the loop variable is gone when the button is clicked.
    const QString views[] = {text(13505, "Årsbalans"), text(13506, "Månadsbalans"), text(13507, "Temperatur")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(views[i], this);
        b->setObjectName(QStringLiteral("View%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            close();
            emit switchRequested(i);
        });
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // The day's table to a workbook, and chart and table to a page, as the year window does.
    auto* excel = new QPushButton(text(13508, "Till Excel"), this);
    excel->setObjectName("EXCEL_Command");
    auto* print = new QPushButton(text(13509, "Skriv ut"), this);
    print->setObjectName("Print");
    connect(excel, &QPushButton::clicked, this, [this] { exportClicked(); });
    connect(print, &QPushButton::clicked, this, [this] { printClicked(); });
    buttons->addWidget(excel);
    buttons->addWidget(print);
    auto* cancel = new QPushButton(text(13510, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    top->addLayout(buttons);

    // Period and unit are copied into members of this window, and later choices here stay in them;
    // just the day number is written back to the shared settings. A shared unit of 3 (kWh) opens
    // as kW, and 1 (Wh/m²) as W/m².
    period_ = std::clamp(static_cast<int>(settings_.v[0]), 0, 2);
    // The shared unit: kW for the whole-building units, W/m² otherwise.
    unit_ = static_cast<int>(settings_.v[5]) >= 2 ? 1 : 0;
    periodBox_->setCurrentIndex(period_);
    unitBox_->setCurrentIndex(unit_);
    day_->setText(QString::number(settings_.dayNumber));
    connect(periodBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
        period_ = i;
        Redraw();
    });
    connect(unitBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
        unit_ = i;
        Redraw();
    });
    // The chart covers all the days, so a new day number needs the table alone.
    connect(day_, &QLineEdit::editingFinished, this, [this] { RefreshTable(); });
    connect(showTable_, &QCheckBox::toggled, this, [this](bool on) {
        grid_->setVisible(on);
        headline_->setVisible(on);
    });
    Redraw();
}

HeatBalanceDayWindow::~HeatBalanceDayWindow() = default;

void HeatBalanceDayWindow::Redraw() {
    const HeatBalanceByClass calc(session_.project(), session_.services().text);
    // The calculation numbers its units as the temperature window's list does, so this window's 1
    // (kW) is passed as 2. `chart_` must be filled first: `fillChart` takes its values from it and
    // `RefreshTable` its `drawn` flag.
    chart_ = calc.ChartOverDays(period_, unit_ == 1 ? 2 : 0);
    auto* chart = new QChart;
    fillChart(*chart, true);
    QChart* old = chartView_->chart();
    chartView_->setChart(chart);
    delete old;
    RefreshTable();
}

// Serves both the screen and the printed picture, drawing from `chart_` as `Redraw` left it. The
// chart passed in becomes the owner of the series and axes, so nothing has to be freed here.
void HeatBalanceDayWindow::fillChart(QChart& chart, bool clickable) {
    chart.legend()->setAlignment(Qt::AlignRight);
    auto* bars = new QStackedBarSeries;
    const HeatBalanceByClass calc(session_.project(), session_.services().text);
    std::vector<int> shown;
    // Unlike in the temperature window, series 1 to 19 here are the item numbers themselves. The
    // three optional series have day numbers of their own and are translated to items below.
    for (int series = 1; series <= 19; ++series) shown.push_back(series);
    if (calc.UnbookedShown()) shown.push_back(kUnbookedFreeHeatDaySeries);
    if (calc.AdjoiningShown()) shown.push_back(kAdjoiningPartDaySeries);
    if (calc.IntakeShown()) shown.push_back(kIntakeDaySeries);
    for (const int series : shown) {
        const int item = series == kUnbookedFreeHeatDaySeries ? kUnbookedFreeHeatItem
                         : series == kAdjoiningPartDaySeries  ? kAdjoiningPartItem
                         : series == kIntakeDaySeries         ? kIntakeItem
                                                              : series;
        auto* set = new QBarSet(Q(ClassBalanceItemText(item, session_.services().text)));
        // `SeriesColour` expects the temperature window's series number, so the lambda searches
        // for the first one that stands for this item. Item 5, once found, is mapped back to 5 and
        // gets the same green as there. Series 18 and 19 skip the search and pass 0, as does an
        // item without a match.
        set->setColor(SeriesColour(series == 18 || series == 19 ? 0 : [item] {
            for (int s = 1; s <= kIntakeSeries; ++s)
                if (GetIndexOfCurve(s) == item) return s;
            return 0;
        }()));
        for (const auto& col : chart_.values) *set << col[static_cast<std::size_t>(series)];
        // A click on a day shows that day's table.
        if (clickable)
            connect(set, &QBarSet::clicked, this, [this](int index) {
                // The bar's index is used directly as the day number, which requires the columns
                // to start at day 0 without gaps. Setting the text does not emit
                // `editingFinished`, hence the explicit refresh; ticking the box brings back a
                // hidden table.
                day_->setText(QString::number(index));
                showTable_->setChecked(true);
                RefreshTable();
            });
        bars->append(set);
    }
    // Full width leaves no gap between neighbouring days, so the many narrow bars read as one
    // continuous area.
    bars->setBarWidth(1.0);
    chart.addSeries(bars);
    auto* x = new QBarCategoryAxis;
    for (const std::string& n : chart_.columns) x->append(Q(n));
    x->setLabelsVisible(false);
    auto* y = new QValueAxis;
    y->setTitleText(Q(chart_.valueTitle));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
}

void HeatBalanceDayWindow::RefreshTable() {
    bool ok = false;
    // 400 becomes 365 and -3 becomes 0. An empty box or a text that is not a whole number, such as
    // "12,5", counts as day 0.
    const int day = std::clamp(day_->text().trimmed().toInt(&ok), 0, 365);
    settings_.dayNumber = ok ? day : 0;
    const HeatBalanceByClass calc(session_.project(), session_.services().text);
    // The unit is translated as in `Redraw`, so that chart and table agree. The period is not
    // passed on, because the table shows day, night and total side by side.
    table_ = calc.TableForDay(settings_.dayNumber, unit_ == 1 ? 2 : 0);
    // Without daily values no day has a class.
    headline_->setText(chart_.drawn ? Q(table_.headline)
                                    : text(13515, "Det finns ingen fil som ger temperaturdetaljeringen för denna ort!"));
    const std::vector<int> rows = HeatBalanceByClass::DayRows(table_);
    QStringList labels;
    for (int r : rows) labels << rowLabel(r);
    grid_->setRowCount(static_cast<int>(rows.size()));
    grid_->setVerticalHeaderLabels(labels);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(ShownCell(
                table_.cells[static_cast<std::size_t>(rows[i])][static_cast<std::size_t>(col)], session_.services().settings));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(static_cast<int>(i), col, item);
        }
}

QString HeatBalanceDayWindow::text(int n, const char* fallback) const { return WindowText(session_, n, fallback); }

// Shared by the screen table and the printed page, so both carry the same captions. Rows up to 19
// have the number of their item, 21 holds the hours, and a remaining row such as 20 gets an empty
// caption.
QString HeatBalanceDayWindow::rowLabel(int r) const {
    if (r == kUnbookedFreeHeatRow) return Q(ClassBalanceItemText(kUnbookedFreeHeatItem, session_.services().text));
    if (r == kAdjoiningPartRow) return Q(ClassBalanceItemText(kAdjoiningPartItem, session_.services().text));
    if (r == kIntakeRow) return Q(ClassBalanceItemText(kIntakeItem, session_.services().text));
    if (r <= 19) return Q(ClassBalanceItemText(r, session_.services().text));
    return r == 21 ? text(13514, "Timmar") : QString();
}

bool HeatBalanceDayWindow::exportTo(const std::filesystem::path& file) {
    return WriteClassTable(session_, file, table_, TextOrDefault(session_.services().text, 11326, "Energibalans dag"));
}

void HeatBalanceDayWindow::exportClicked() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = text(13508, "Till Excel").toStdString();
    choice.filter = "Excel (*.xlsx)|*.xlsx";
    choice.suggestedName = text(16843, "Energibalans_dag").toStdString() + ".xlsx";
    const auto file = session_.services().ui.chooseFile(choice);
    if (!file) return;
    std::filesystem::path target = *file;
    if (target.extension().empty()) target += ".xlsx";
    exportTo(target);
}

// Prints `table_` and `chart_` as last drawn, without a new calculation. Returns true when the
// page was made; a failure has then already been shown to the user.
bool HeatBalanceDayWindow::printTo(const std::filesystem::path& file) {
    UserDialogs& ui = session_.services().ui;
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    // Each caption travels with its row number, because `DayRows` may leave rows out and a
    // caption's position alone would not tell which row of the table it belongs to.
    std::vector<std::pair<int, std::string>> labels;
    for (int r : HeatBalanceByClass::DayRows(table_)) labels.emplace_back(r, rowLabel(r).toStdString());
    const std::string title = windowTitle().toStdString();
    // The returned text is the reason for a failure, and an empty one means success. The page
    // function captures the local labels, title and sources by reference, so it may be used just
    // while this call runs.
    const std::string failure = PrintToPdf(session_.services().settings, ui, file, "KD7 " + title, [&](Printing& engine) {
        PrintDayBalance(engine, title, table_, labels,
                        [this](int w, int h) {
                            // The chart is drawn anew at the width and height the page asks for
                            // and not copied from the screen. It is filled without click handlers,
                            // as those would act on the window's own day box and table.
                            return RenderChartPicture([this](QChart& c) { fillChart(c, false); }, w, h);
                        },
                        src);
    });
    if (!failure.empty()) ui.message(failure, "KD7", MessageIcon::Warning);
    return failure.empty();
}

void HeatBalanceDayWindow::printClicked() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = text(13509, "Skriv ut").toStdString();
    choice.filter = "PDF (*.pdf)|*.pdf";
    choice.suggestedName = text(16843, "Energibalans_dag").toStdString() + ".pdf";
    const auto file = session_.services().ui.chooseFile(choice);
    // Cancelling ends here without a message. The result of `printTo` below can be ignored, since
    // that method reports its own failures.
    if (!file) return;
    std::filesystem::path target = *file;
    if (target.extension().empty()) target += ".pdf";
    printTo(target);
}

}  // namespace kd7
