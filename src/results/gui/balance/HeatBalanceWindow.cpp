/*
 * Shows one heat balance as a table beside a stacked bar chart and writes it to a workbook or a
 * PDF page. redraw() is the hub: it stores a fresh table from currentTable() in table_, fills the
 * grid from it and has fillChart() build a new chart. Export, printout and chart picture take
 * their figures from that stored table, so they match what was last drawn. event() compares it
 * with a fresh one on activation and redraws on a difference. The view is fixed at construction; a
 * switching button closes the window and signals which view is wanted.
 */
#include "results/gui/balance/HeatBalanceWindow.h"
#include "output/report/ReportPageSources.h"

#include "model/loads/LoadState.h"
#include "output/HeatBalanceExport.h"
#include "platform/UserDialogs.h"
#include "print/HeatBalancePage.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "results/gui/balance/ChartPicture.h"
#include "results/gui/balance/WindowText.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

// The length comes from the view, so the text need not end in a null character. The bytes are read
// as UTF-8, which the Swedish letters need.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The item's brush: its colour, with black diagonals for a hatched fill.
QBrush ItemBrush(const HeatBalanceItem& item, BalanceFill fill, int tile = 8) {
    const QColor colour(item.colour.red, item.colour.green, item.colour.blue);
    if (fill == BalanceFill::Solid) return QBrush(colour);
    // A hatch is a small pixmap that the brush repeats. Its line runs from corner to corner, so it
    // carries on in the diagonally adjoining tile: with tile 8 it goes from (0,7) to (7,0), and
    // the tile up to the right starts at (8,-1).
    QPixmap p(tile, tile);
    p.fill(colour);
    QPainter painter(&p);
    painter.setPen(QPen(Qt::black, 1));
    // Up rises to the right; the two hatches run opposite ways.
    if (fill == BalanceFill::Up) painter.drawLine(0, tile - 1, tile - 1, 0);
    else painter.drawLine(0, 0, tile - 1, tile - 1);
    // The painter lets go of the pixmap before the brush takes it over.
    painter.end();
    return QBrush(p);
}

QIcon Swatch(const HeatBalanceItem& item) {
    constexpr int side = 14;
    QPixmap p(side, side);
    p.fill(Qt::white);
    QPainter painter(&p);
    // An item has one fill for its swatch and another for its bar; this is the swatch's. Half the
    // side as tile (14 / 2 = 7) puts two whole tiles each way, so no diagonal is cut off.
    painter.fillRect(0, 0, side, side, ItemBrush(item, item.swatch, side / 2));
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel outline is drawn one pixel beyond the given width and height, so side - 1 keeps
    // the right and bottom edges inside: pixels 0 to 13.
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.end();
    return QIcon(p);
}

// Only the first character of the setting counts; an empty setting gives a point.
char DecimalSign(const ProgramSettings& s) { return s.DecimalSign.empty() ? '.' : s.DecimalSign[0]; }

}  // namespace

HeatBalanceWindow::HeatBalanceWindow(View view, ProjectSession& session, QWidget* parent)
    : QDialog(parent), view_(view), session_(session) {
    // Used for every difference in layout below. Only the Year and Months views are drawn here, so
    // anything but Months is laid out as the year.
    const bool months = view == View::Months;
    setObjectName(months ? "EnergyBalanceMonth" : "EnergyBalance");
    setWindowTitle(months ? WindowText(session_, 13590, "Energibalans månadsvis") : WindowText(session_, 13591, "Energibalans"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);

    chartView_ = new QChartView(this);
    chartView_->setObjectName("EnergyBalanceChart");
    chartView_->setMinimumSize(months ? 640 : 460, 440);
    chartView_->setRenderHint(QPainter::Antialiasing);
    left->addWidget(chartView_, 1);

    // "Uppdelat på": the other views of the balance.
    const BalanceSwitches switches = BalanceSwitchesOf(session_.project().climate.tables);
    auto* switchRow = new QHBoxLayout;
    auto* caption = new QLabel(WindowText(session_, 13592, "Uppdelat på"), this);
    caption->setObjectName("Label5");
    switchRow->addWidget(caption);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // In a dialog push buttons are auto-default, so Enter in the editable size box would
        // otherwise press one of them.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* other = months ? button("Year", WindowText(session_, 13584, "År")) : button("Month", WindowText(session_, 13583, "Månad"));
    QPushButton* temp = button("Temp", WindowText(session_, 13593, "Temp"));
    QPushButton* day = button("Day", WindowText(session_, 13511, "Dag"));
    for (QPushButton* b : {other, temp, day}) switchRow->addWidget(b, 1);
    // The buttons are made in any case and hidden where the climate tables do not support the
    // view. This is decided once, at construction; redraw() does not look at it again.
    caption->setVisible(switches.monthAndTemp);
    other->setVisible(switches.monthAndTemp);
    temp->setVisible(switches.monthAndTemp);
    day->setVisible(switches.day);
    connect(temp, &QPushButton::clicked, this, [this] { switchTo(View::Temp); });
    connect(day, &QPushButton::clicked, this, [this] { switchTo(View::Day); });
    // The target is the opposite of the view shown, so `months` is captured by value; the
    // constructor's local is gone when the click comes.
    connect(other, &QPushButton::clicked, this, [this, months] { switchTo(months ? View::Year : View::Months); });
    left->addLayout(switchRow);

    auto* actions = new QHBoxLayout;
    auto* sizeLabel = new QLabel(WindowText(session_, 13594, "Teckenstorlek"), this);
    fontSizes_ = new QComboBox(this);
    fontSizes_->setObjectName("FontSizes");
    fontSizes_->setEditable(true);
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16}) fontSizes_->addItem(QString::number(s));
    fontSizes_->setCurrentText(QStringLiteral("10"));
    QPushButton* excel = button("EXCEL_Command", WindowText(session_, 13582, "Till MS-Excel"));
    QPushButton* print = button("Print", WindowText(session_, 13509, "Skriv ut"));
    QPushButton* cancel = button("Cancel", WindowText(session_, 13510, "Avbryt"));
    actions->addWidget(sizeLabel);
    actions->addWidget(fontSizes_);
    actions->addStretch(1);
    for (QPushButton* b : {excel, print, cancel}) actions->addWidget(b);
    left->addLayout(actions);
    connect(excel, &QPushButton::clicked, this, &HeatBalanceWindow::exportClicked);
    connect(print, &QPushButton::clicked, this, &HeatBalanceWindow::printClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("BalanceRows");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The chart side has stretch 1. The monthly table has more columns than the yearly one and
    // gets three times the chart's share instead of twice.
    layout->addWidget(grid_, months ? 3 : 2);
    // Has to come after the chart view, the size box and the grid are made, since it uses all
    // three.
    redraw();
    resize(months ? 1500 : 1000, 720);
}

HeatBalanceWindow::~HeatBalanceWindow() = default;

// Computes the table from the project's results at each call and leaves table_ alone, which lets
// event() compare the two.
HeatBalanceTable HeatBalanceWindow::currentTable() const {
    const KD7module& p = session_.project();
    const float share = p.loads.HotWaterModel.HeatToBuildingShare;
    const char sign = DecimalSign(session_.services().settings);
    const Texts& texts = session_.services().text;
    // Every view but Months gives the year's table; Day and Temp serve only as targets for
    // switchTo().
    if (view_ == View::Months)
        return MonthHeatBalance(p.results.MonthResultSets, p.run.USERDAY_I, share, sign, texts,
                                &p.results.FreeHeatNotBookedMonth);
    const ResultState& r = p.results;
    return YearHeatBalance(r.YearResultSet, share, sign, texts,
                           {r.FreeHeatNotBooked, r.FreeHeatNotBookedPart(1), r.FreeHeatNotBookedPart(2)});
}

void HeatBalanceWindow::redraw() {
    // Stored before anything is drawn, because fillChart() reads table_ and fontSize_ from the
    // window rather than from arguments.
    table_ = currentTable();
    // A size that is not a whole number keeps the previous one.
    bool whole = false;
    const int size = fontSizes_->currentText().trimmed().toInt(&whole);
    // Sizes 1 to 72 are taken. With fontSize_ at 10, "12" becomes the new size, while "0", "80" or
    // "10.5" puts "10" back in the box. The size applies to the chart's axes, not to the table.
    if (whole && size > 0 && size <= 72) fontSize_ = size;
    else fontSizes_->setCurrentText(QString::number(fontSize_));

    const auto items = HeatBalanceItems();
    const int columns = static_cast<int>(table_.headings.size());
    // Deletes the old cells as well, so each one is made anew below; the grid owns the items it is
    // given.
    grid_->clear();
    grid_->setRowCount(static_cast<int>(table_.rows.size()));
    // One column before the values for the label and one after them for the unit. Twelve headings
    // give 14 columns: label 0, values 1 to 12, unit 13. The empty strings around the headings
    // keep the header in step.
    grid_->setColumnCount(columns + 2);
    QStringList heads{QString()};
    for (const std::string& h : table_.headings) heads << Q(h);
    heads << QString();
    grid_->setHorizontalHeaderLabels(heads);
    for (int r = 0; r < static_cast<int>(table_.rows.size()); ++r) {
        const HeatBalanceRow& row = table_.rows[static_cast<std::size_t>(r)];
        auto* label = new QTableWidgetItem(Q(row.label));
        // row.item is an index into HeatBalanceItems(), and it is used only for rows that are not
        // totals. Totals get no swatch and are set in bold instead.
        if (!row.total()) label->setIcon(Swatch(items[static_cast<std::size_t>(row.item)]));
        QFont f = label->font();
        f.setBold(row.total());
        label->setFont(f);
        grid_->setItem(r, 0, label);
        for (int c = 0; c < columns; ++c) {
            auto* cell = new QTableWidgetItem(Q(row.cells[static_cast<std::size_t>(c)]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setFont(f);
            grid_->setItem(r, c + 1, cell);
        }
        grid_->setItem(r, columns + 1, new QTableWidgetItem(Q(table_.unit)));
    }
    grid_->resizeColumnsToContents();

    auto* chart = new QChart;
    fillChart(*chart);
    // setChart() hands the previous chart back to the caller instead of deleting it, so without
    // the delete below each redraw would leak one.
    QChart* old = chartView_->chart();
    chartView_->setChart(chart);
    if (old && old != chart) delete old;
}

// Fills an empty chart, both for the window and for the picture in the printout, so the two look
// alike. It adds series and axes without removing any, so each call needs a new chart, which then
// owns what is added.
void HeatBalanceWindow::fillChart(QChart& chart) const {
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->hide();  // the swatches beside the table are the legend
    const auto items = HeatBalanceItems();
    // Series in stacking order: item 1 next to the zero line.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes rather than items, so that bar[i] still finds its value in item order. Items
    // with k = 3, 1, 2 give the order 1, 2, 0.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return items[a].k < items[b].k; });
    auto* bars = new QStackedBarSeries;
    for (std::size_t i : order) {
        // The unbooked free heat has a bar, as a row, only where a limit leaves
        // some out; the heat to the adjoining part only where there is one,
        // the intake's only where a curve moves the air.
        if (ShownWhereNotZero(items[i].source) &&
            std::all_of(table_.chart.begin(), table_.chart.end(), [i](const auto& bar) { return bar[i] == 0.0; }))
            continue;
        auto* set = new QBarSet(Q(HeatBalanceLabel(items[i], session_.services().text)));
        // One value for each bar, matched by position with the categories made from the headings;
        // both must have the same number and order.
        for (const auto& bar : table_.chart) *set << bar[i];
        set->setBrush(ItemBrush(items[i], items[i].bar));
        set->setPen(QPen(Qt::black));
        bars->append(set);
    }
    chart.addSeries(bars);
    auto* x = new QBarCategoryAxis;
    for (const std::string& h : table_.headings) x->append(Q(h));
    auto* y = new QValueAxis;
    y->setTitleText(Q(table_.unit));
    QFont font = x->labelsFont();
    font.setPointSize(fontSize_);
    x->setLabelsFont(font);
    x->setTitleFont(font);
    y->setLabelsFont(font);
    // The axes can be attached only once both they and the series belong to the chart, hence the
    // order: add the series, add the axes, attach.
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    // Rounds the range the axis already has, so it must follow the attachment, which sets that
    // range from the bars.
    y->applyNiceNumbers();
}

bool HeatBalanceWindow::event(QEvent* e) {
    // Drawn anew when activated after a new calculation changed the balance.
    if (e->type() == QEvent::WindowActivate && grid_) {
        // A different number of rows redraws at once, so the loop below can index both tables with
        // the same r. Comparing the cells also catches a change that shows only in the text.
        const HeatBalanceTable now = currentTable();
        if (now.rows.size() != table_.rows.size() || now.chart != table_.chart) redraw();
        else
            for (std::size_t r = 0; r < now.rows.size(); ++r)
                if (now.rows[r].cells != table_.rows[r].cells) {
                    // One difference is enough, and redraw() replaces the table_ this loop is
                    // reading, so the loop must end here.
                    redraw();
                    break;
                }
    }
    // The dialog still gets every event, activation included.
    return QDialog::event(e);
}

void HeatBalanceWindow::switchTo(View v) {
    // The window closes first; whoever listens opens the other view.
    close();
    emit switchRequested(v);
}

bool HeatBalanceWindow::exportTo(const std::filesystem::path& file) {
    try {
        // Writes the table last drawn without computing it again. A failure arrives as an
        // exception and leaves as a message and false, so callers need not catch it.
        ExportHeatBalance(file, table_, view_ == View::Months, DecimalSign(session_.services().settings));
        return true;
    } catch (const std::exception& e) {
        session_.services().ui.message(
            TextWith(session_.services().text, 18250, "Arbetsboken kunde inte skrivas: %1", {e.what()}), "KD7",
            MessageIcon::Warning);
        return false;
    }
}

std::string HeatBalanceWindow::suggestedName() const {
    return view_ == View::Months ? WindowText(session_, 16841, "Energibalans_manad").toStdString()
                                 : WindowText(session_, 16840, "Energibalans").toStdString();
}

void HeatBalanceWindow::exportClicked() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = WindowText(session_, 13582, "Till MS-Excel").toStdString();
    choice.filter = "Excel (*.xlsx)|*.xlsx";
    choice.suggestedName = suggestedName() + ".xlsx";
    const auto file = session_.services().ui.chooseFile(choice);
    // No file means that the user cancelled; nothing is written and nothing said.
    if (!file) return;
    std::filesystem::path target = *file;
    // Added only where the name has no extension: "balans" becomes "balans.xlsx", but "balans.xls"
    // stays as it is.
    if (target.extension().empty()) target += ".xlsx";
    // The result can be ignored, as exportTo() has already told the user of a failure.
    exportTo(target);
}

std::optional<ChartImage> HeatBalanceWindow::chartImage(int width, int height) const {
    // The picture is drawn from a chart of its own at the size asked for, so it does not depend on
    // the window's size.
    return RenderChartPicture([this](QChart& chart) { fillChart(chart); }, width, height);
}

bool HeatBalanceWindow::printTo(const std::filesystem::path& file) {
    UserDialogs& ui = session_.services().ui;
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    const std::string title = "KD7 " + TextOrDefault(session_.services().text, 18252, "Värmebalans");
    // An empty string means success, anything else is the reason for the failure. The lambda
    // refers to src on this stack frame, so it may run only during this call.
    const std::string failure = PrintToPdf(session_.services().settings, ui, file, title, [&](Printing& engine) {
        PrintHeatBalance(engine, table_, view_ == View::Months ? BalancePageLayout::Months : BalancePageLayout::Year,
                         [this](int w, int h) { return chartImage(w, h); }, src, session_.services().text);
    });
    if (!failure.empty())
        ui.message(TextWith(session_.services().text, 18251, "Utskriften kunde inte skrivas: %1", {failure}), "KD7",
                   MessageIcon::Warning);
    return failure.empty();
}

// The printout is a PDF file, so printing starts with choosing a file, in the same way as the
// export.
void HeatBalanceWindow::printClicked() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = WindowText(session_, 13509, "Skriv ut").toStdString();
    choice.filter = "PDF (*.pdf)|*.pdf";
    choice.suggestedName = suggestedName() + ".pdf";
    const auto file = session_.services().ui.chooseFile(choice);
    if (!file) return;
    std::filesystem::path target = *file;
    if (target.extension().empty()) target += ".pdf";
    printTo(target);
}

}  // namespace kd7
