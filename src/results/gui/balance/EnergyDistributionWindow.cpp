/*
 * Shows how the year's energy splits between building parts as a table, stacked bars and a pie,
 * and gives it out as text, picture, workbook or PDF. DrawAll is the centre: it files the choices
 * in the project record, computes figures_ from the year results and the boxes, then refills table
 * and charts. Text copy, copy mode and the graph page read figures_ as last drawn, so they follow
 * the screen and not a box ticked since. order_ maps grid rows to figure rows and must match the
 * grid when marking or printing runs.
 */
#include "results/gui/balance/EnergyDistributionWindow.h"
#include "output/report/ReportPageSources.h"
#include "results/gui/balance/WindowText.h"
#include "platform/TextFill.h"

#include "output/spreadsheet/EnergyDistributionExport.h"

#include "model/envelope/gui/uvalue/TransForm.h"
#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "print/gui/ChartImages.h"
#include "session/ProjectSession.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QResizeEvent>
#include <QSvgGenerator>
#include <QPainter>
#include <QMimeData>
#include <QGroupBox>
#include <QBuffer>
#include <QSaveFile>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// The length is passed along, so a view without a closing zero byte is read correctly.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Takes the first character of the setting; an empty setting gives a point.
char DecimalSign(const ProgramSettings& s) { return s.DecimalSign.empty() ? '.' : s.DecimalSign[0]; }

// The marking colour of selected rows and the plain one.
const QColor kMarked(0xFF, 0xC0, 0x80);

// A caption in the program's language, the built-in text where it has none.
QString Caption(ProgramSettings& settings, int n, const char* builtIn) {
    // A text that begins with '<' counts as missing, the rule TextOr uses for the table names, so
    // captions and rows fall back alike.
    std::string t = settings.Language().Strings(n);
    return Q(t.empty() || t.front() == '<' ? std::string(builtIn) : t);
}

}  // namespace

// The steps depend on each other: the boxes get the kept choices before their signals are
// connected, and the grid and both chart views must exist before DrawAll fills them. DrawAll
// therefore runs once, near the end.
EnergyDistributionWindow::EnergyDistributionWindow(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("EnergyDistribution");
    ProgramSettings& settings = session_.services().settings;
    auto text = [&settings](int n, const char* builtIn) { return Caption(settings, n, builtIn); };
    setWindowTitle(text(7300, "Energifördelning"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 2);

    // The result kind: heating and cooling need together, or each alone.
    kinds_ = new QComboBox(this);
    kinds_->setObjectName("TypeD");
    const QString heat = text(722, "Värmebehov"), cool = text(713, "Kylbehov");
    // The position in this list is the result kind itself, 0 both needs, 1 heating, 2 cooling. It
    // is what the record keeps and the calculation receives, so the order is fixed.
    kinds_->addItems({heat + " & " + cool, heat, cool});
    left->addWidget(kinds_);
    // Each box joins the left column as it is made, so the order of the calls is the order on the
    // screen.
    auto check = [this, &left](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        left->addWidget(c);
        return c;
    };
    // The choices are the project's: they open as they were left, and are
    // filed with the project.
    const ProjectRecord& kept = session_.project().record;
    vent_ = check("Vent", text(8750, "Räkna med ventilation"));
    vent_->setChecked(kept.Pl_DistributionVent != 0);
    detail_ = check("Detail", text(8751, "Detaljerad uppdelning"));
    detail_->setChecked(kept.Pl_DistributionDetail != 0);
    dayParts_ = check("DayP", text(8752, "Visa för dag och natt"));
    dayParts_->setChecked(kept.Pl_DistributionDayParts != 0);
    absolute_ = check("ABS_CH", text(8753, "Visa energier i Wh/m²"));
    absolute_->setChecked(kept.Pl_DistributionAbsolute != 0);
    unitNote_ = new QLabel(text(8754, "* = Wh/m²,year"), this);
    unitNote_->setObjectName("EnergySort");
    left->addWidget(unitNote_);

    buildGrid(left);

    auto* buttons = new QHBoxLayout;
    auto button = [this, &buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default otherwise, and Enter could then set off a copy
        // or a print.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* copyTextButton = button("copytext", text(8755, "Kopiera text"));
    QPushButton* copyGraph = button("CopyGraph", text(8756, "Kopiera"));
    QPushButton* chartFile = button("CopyGraphFile", text(8759, "Bildfil"));
    QPushButton* print = button("Printme", text(8757, "Skrivut"));
    QPushButton* excel = button("EXCEL", text(16869, "> excel"));
    QPushButton* printGraph = button("mnuPrintgraph", text(13727, "Skriv ut diagram"));
    QPushButton* transmission = button("CalcTrans", text(13726, "Beräkna  transmission"));
    QPushButton* ok = button("ok", text(16, "OK"));
    left->addLayout(buttons);

    buildCharts(layout);
    connectChoices(kept);
    // A click on ventilation does not redraw, so it has to be filed here; otherwise closing the
    // window right afterwards would lose it. The other choices are filed by DrawAll.
    connect(vent_, &QCheckBox::clicked, this, [this] { keepChoices(); });
    connect(copyTextButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(Q(copyText())); });
    connect(copyGraph, &QPushButton::clicked, this, [this] { enterCopyMode(); });
    connect(print, &QPushButton::clicked, this, &EnergyDistributionWindow::printClicked);
    connect(transmission, &QPushButton::clicked, this, [this] { openTransmission(); });
    connect(chartFile, &QPushButton::clicked, this, [this] {
        FileChoice choice;
        choice.mode = FileChoice::Mode::Save;
        choice.title = WindowText(session_, 8759, "Bildfil").toStdString();
        choice.filter = "PNG (*.png)|*.png|BMP (*.bmp)|*.bmp";
        choice.suggestedName = WindowText(session_, 16838, "Energifordelning").toStdString() + ".png";
        if (const auto file = session_.services().ui.chooseFile(choice)) saveChartTo(*file);
    });
    connect(excel, &QPushButton::clicked, this, [this] {
        FileChoice choice;
        choice.mode = FileChoice::Mode::Save;
        choice.title = "Excel";
        choice.filter = "Excel (*.xlsx)|*.xlsx";
        choice.suggestedName = WindowText(session_, 16838, "Energifordelning").toStdString() + ".xlsx";
        if (const auto file = session_.services().ui.chooseFile(choice)) exportTo(*file);
    });
    connect(printGraph, &QPushButton::clicked, this, [this] {
        const std::string name = WindowText(session_, 16839, "Energifordelning_graf").toStdString() + ".pdf";
        ChoosePdfAndPrint(session_.services().settings, session_.services().ui, name, printTitle(),
                          [this](Printing& engine) { drawGraphPage(engine); });
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    buildCopyMode();
    DrawAll();
    resize(1100, 720);
}

void EnergyDistributionWindow::buildGrid(QVBoxLayout* left) {
    grid_ = new QTableWidget(this);
    grid_->setObjectName("DistributionRows");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Marks are painted by mark() as cell backgrounds, so the grid's own selection is off and
    // cannot be confused with them.
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->verticalHeader()->hide();
    // Column 0 holds the names and 1 to 3 day, night and total, so column c of the figures is grid
    // column c + 1.
    grid_->setColumnCount(4);
    grid_->setMinimumWidth(420);
    left->addWidget(grid_, 1);
}

// The bar chart on the right, the pie chart below it.
void EnergyDistributionWindow::buildCharts(QHBoxLayout* layout) {
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    // A new view holds an empty chart of its own, which the first fillCharts replaces and deletes
    // like any later one.
    bars_ = new QChartView(this);
    bars_->setObjectName("Chart");
    bars_->setMinimumSize(420, 470);
    bars_->setRenderHint(QPainter::Antialiasing);
    right->addWidget(bars_, 3);
    pie_ = new QChartView(this);
    pie_->setObjectName("Chart2");
    pie_->setMinimumSize(300, 200);
    pie_->setRenderHint(QPainter::Antialiasing);
    right->addWidget(pie_, 2);
}

// The result kind as the project left it; the choices redraw.
void EnergyDistributionWindow::connectChoices(const ProjectRecord& kept) {
    // A kept kind outside 0 to 2 falls back to 1, heating. The combo box is set before its signal
    // is connected, so this does not draw and the constructor's DrawAll stays the only drawing on
    // opening.
    kind_ = kept.Pl_DistributionKind >= 0 && kept.Pl_DistributionKind <= 2 ? kept.Pl_DistributionKind : 1;
    kinds_->setCurrentIndex(kind_);
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is -1 when the box has no current item; kind_ then keeps its last value.
        if (i < 0) return;
        kind_ = i;
        DrawAll();
    });
    // The ventilation option is read at the next redraw; it draws nothing itself.
    for (QCheckBox* c : {detail_, dayParts_, absolute_}) connect(c, &QCheckBox::clicked, this, [this] { DrawAll(); });
}

void EnergyDistributionWindow::buildCopyMode() {
    ProgramSettings& settings = session_.services().settings;
    auto text = [&settings](int n, const char* builtIn) { return Caption(settings, n, builtIn); };
    // Copy mode: the chart over the whole window, its buttons in a strip below.
    copyHolder_ = new QWidget(this);
    copyHolder_->setObjectName("CopyHolder");
    // The holder lies on top of the table and the charts, which would show through around its own
    // chart without a filled background.
    copyHolder_->setAutoFillBackground(true);
    auto* holder = new QVBoxLayout(copyHolder_);
    copyChart_ = new QChartView(copyHolder_);
    copyChart_->setObjectName("Chart3");
    copyChart_->setRenderHint(QPainter::Antialiasing);
    holder->addWidget(copyChart_, 1);
    auto* strip = new QHBoxLayout;
    auto copyButton = [this, strip](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, copyHolder_);
        b->setObjectName(name);
        b->setAutoDefault(false);
        strip->addWidget(b);
        return b;
    };
    QPushButton* copyCancel = copyButton("CopyGraphCancel", text(13510, "Avbryt"));
    QPushButton* copyOk = copyButton("CopyGraphOk", text(13660, "kopiera"));
    QPushButton* copyOptions = copyButton("CopyGraphOption", text(13661, "Alternativ"));
    strip->addStretch();
    holder->addLayout(strip);
    optionScreen_ = new QGroupBox(text(13662, "Kopiera som"), copyHolder_);
    optionScreen_->setObjectName("OptionScreen");
    auto* options = new QVBoxLayout(optionScreen_);
    copyOption_ = new QComboBox(optionScreen_);
    copyOption_->setObjectName("CopyOption");
    // copyFromCopyMode switches on the position in this list: 0 bitmap, 1 vector picture, 2 file.
    // An entry put in front would shift the cases.
    copyOption_->addItems({text(13663, "Bitmönstrad bild"), text(13664, "Objekt bild"), text(8759, "Bildfil")});
    showLegends_ = new QCheckBox(text(13665, "Visa teckenförklaring"), optionScreen_);
    showLegends_->setObjectName("Showlegends");
    showLegends_->setChecked(true);
    fontSizes_ = new QComboBox(optionScreen_);
    fontSizes_->setObjectName("FontSizes");
    // Any text can be typed here, so layoutCopyMode checks it before use.
    fontSizes_->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24}) fontSizes_->addItem(QString::number(size));
    fontSizes_->setCurrentText("10");
    auto* closeOptions = new QPushButton("OK", optionScreen_);
    closeOptions->setObjectName("Command1");
    options->addWidget(copyOption_);
    options->addWidget(showLegends_);
    options->addWidget(new QLabel(text(13594, "Teckenstorlek"), optionScreen_));
    options->addWidget(fontSizes_);
    options->addWidget(closeOptions);
    optionScreen_->hide();
    holder->addWidget(optionScreen_);
    // A child hidden explicitly stays hidden when the dialog is shown, so the window opens without
    // copy mode.
    copyHolder_->hide();
    connect(copyCancel, &QPushButton::clicked, this, [this] { leaveCopyMode(); });
    connect(copyOk, &QPushButton::clicked, this, [this] { copyFromCopyMode(); });
    connect(copyOptions, &QPushButton::clicked, optionScreen_, &QWidget::show);
    // Changes of legend and font size take effect when the options close or copy mode is entered
    // again: neither box is connected to a redraw of its own.
    connect(closeOptions, &QPushButton::clicked, this, [this] {
        optionScreen_->hide();
        layoutCopyMode();
    });
}

EnergyDistributionWindow::~EnergyDistributionWindow() = default;

// The window returned deletes itself when closed, so the pointer must not be kept past that. It is
// also a child of this window and cannot outlive the this pointer held in its callbacks; the
// Window flag makes it stand on its own in spite of the parent.
TransForm* EnergyDistributionWindow::openTransmission() {
    // A view beside this one; it reads the project as it is at each calculation.
    auto* w = new TransForm([this]() -> const KD7module& { return session_.project(); },
                            DecimalSign(session_.services().settings), this,
                            [this](int n) { return session_.services().settings.Language().Strings(n); });
    w->setObjectName("TransForm");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    w->show();
    return w;
}

// Goes through the combo box, so box, kind_ and drawing stay in step. A kind outside 0 to 2 is
// ignored, and the current kind given again emits no change and draws nothing.
void EnergyDistributionWindow::SetKindIndex(int k) {
    if (k < 0 || k > 2) return;
    kinds_->setCurrentIndex(k);  // redraws when it changes
}

// The change time moves only when a value differs, so a redraw with the same choices leaves the
// project untouched. Exact numbers are compared: a kept flag of -1 reads as ticked but is filed as
// 1, and that counts as a change.
void EnergyDistributionWindow::keepChoices() {
    ProjectRecord& r = session_.project().record;
    const std::int16_t now[5] = {static_cast<std::int16_t>(kind_), vent_->isChecked(), detail_->isChecked(),
                                 dayParts_->isChecked(), absolute_->isChecked()};
    // Same order as the values above, since entry i of one array is compared with entry i of the
    // other.
    std::int16_t* kept[5] = {&r.Pl_DistributionKind, &r.Pl_DistributionVent, &r.Pl_DistributionDetail,
                             &r.Pl_DistributionDayParts, &r.Pl_DistributionAbsolute};
    bool changed = false;
    for (int i = 0; i < 5; ++i)
        if (*kept[i] != now[i]) *kept[i] = now[i], changed = true;
    if (changed) session_.SetChangeTime();
}

// The order matters: figures_ must be new before fillTable and fillCharts read it. marked_ is
// emptied because the table gets new cells, which carry no marking colour.
void EnergyDistributionWindow::DrawAll() {
    keepChoices();
    DistributionOptions o;
    o.kind = kind_;
    o.vent = vent_->isChecked();
    o.detail = detail_->isChecked();
    o.dayParts = dayParts_->isChecked();
    o.absolute = absolute_->isChecked();
    const ProgramSettings& settings = session_.services().settings;
    figures_ = DistributionFiguresOf(session_.project().results.YearResultSet, o,
                                     [&settings](int n) { return settings.Language().Strings(n); },
                                     DecimalSign(settings));
    unitNote_->setVisible(o.absolute);
    marked_.clear();
    fillTable();
    fillCharts();
}

// Gives the grid row that shows figure row r, or -1 when the view does not contain it or hides it,
// as it does row 6 when ventilation is not counted.
int EnergyDistributionWindow::gridRowOf(int r) const {
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i] == r) return grid_->isRowHidden(static_cast<int>(i)) ? -1 : static_cast<int>(i);
    return -1;
}

bool EnergyDistributionWindow::marked(int r) const {
    return std::find(marked_.begin(), marked_.end(), r) != marked_.end();
}

void EnergyDistributionWindow::fillTable() {
    const DistributionFigures& f = figures_;
    // From here on grid row i shows order_[i]. mark, gridRowOf and the graph page rely on this, so
    // the list and the grid must be refilled together.
    order_ = DistributionDisplayOrder(f.options.detail);
    grid_->clear();
    grid_->setRowCount(static_cast<int>(order_.size()));
    // clear() takes the header texts away with the cells, so they are set again at each filling.
    grid_->setHorizontalHeaderLabels({QString(), Q(f.headings[0]), Q(f.headings[1]), Q(f.headings[2])});
    for (int i = 0; i < static_cast<int>(order_.size()); ++i) {
        const int r = order_[static_cast<std::size_t>(i)];
        grid_->setRowHidden(i, r >= 0 && !f.shown[static_cast<std::size_t>(r)]);  // rows keep no state between views
        if (r < 0) {
            // Titles are coded -1 to -4, so -r - 1 gives sections 0 to 3: -3 is section 2, the
            // doors. Such a row gets an item in column 0 only.
            auto* title = new QTableWidgetItem(Q(f.sections[static_cast<std::size_t>(-r - 1)]));
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            grid_->setItem(i, 0, title);
            continue;
        }
        grid_->setItem(i, 0, new QTableWidgetItem(Q(f.names[static_cast<std::size_t>(r)])));
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QTableWidgetItem(Q(f.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(i, c + 1, cell);
        }
    }
    // Without day parts the total stands alone.
    grid_->setColumnHidden(1, !f.options.dayParts);
    grid_->setColumnHidden(2, !f.options.dayParts);
    grid_->resizeColumnsToContents();
}

// Makes a new chart from the bar plan and leaves it to the caller, who must put it in a view. A
// font size of 0 keeps the chart's own fonts; a positive one goes to the legend and the axis
// labels, which is why the plan is filled in first.
QChart* EnergyDistributionWindow::barChartOf(bool legend, int fontSize) {
    const DistributionFigures& f = figures_;
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    FillChartFromPlan(*chart, f.bars);
    chart->legend()->setVisible(legend);
    if (fontSize > 0) {
        QFont font = chart->legend()->font();
        font.setPointSize(fontSize);
        chart->legend()->setFont(font);
        for (QAbstractAxis* a : chart->axes()) {
            QFont labels = a->labelsFont();
            labels.setPointSize(fontSize);
            a->setLabelsFont(labels);
        }
    }
    return chart;
}

// Replaces both charts as a whole. Clicks are connected to the new bar sets and slices, and the
// earlier connections go with the deleted charts, so a click is not handled twice after a redraw.
void EnergyDistributionWindow::fillCharts() {
    const DistributionFigures& f = figures_;
    // The legend names each colour's part beside the bars; the table's
    // rows carry no colours.
    QChart* chart = barChartOf(true, 0);
    chart->legend()->setAlignment(Qt::AlignRight);
    for (QAbstractAxis* a : chart->axes(Qt::Vertical))
        if (auto* y = qobject_cast<QValueAxis*>(a)) {
            if (f.options.absolute) {
                y->setRange(0, f.bars.valueMax);
                // Rounding the range may move its lower end too, so the bottom is set back to 0
                // afterwards, where the stacks begin.
                y->applyNiceNumbers();
                y->setMin(0);
            } else {
                // 0 to 100 by 5, minor divisions halving each step.
                y->setRange(0, 100);
                // Twenty-one ticks bound twenty steps, 100 / 20 = 5 per cent each.
                y->setTickCount(21);
                y->setMinorTickCount(1);
                y->setLabelFormat("%.0f");
                // Twenty-one labels need a small font to stay legible.
                QFont small = y->labelsFont();
                small.setPointSize(7);
                y->setLabelsFont(small);
            }
        }
    // value(0) is null when the chart has no series, and the cast then skips the connections. Sets
    // count from 0 but series from 1, so the first set reports series 1.
    if (auto* stack = qobject_cast<QStackedBarSeries*>(chart->series().value(0))) {
        const auto sets = stack->barSets();
        for (int s = 0; s < sets.size(); ++s)
            connect(sets[s], &QBarSet::clicked, this, [this, s](int) { selectSeries(s + 1); });
    }
    QChart* old = bars_->chart();
    bars_->setChart(chart);
    // setChart releases the previous chart to the caller; without this delete each redraw would
    // leave one behind.
    if (old && old != chart) delete old;

    pie_->setVisible(!f.options.detail);
    // Made for the detailed view too, where it stays empty: the swap below then drops the slices
    // of the earlier summary.
    auto* pie = new QChart;
    pie->setAnimationOptions(QChart::NoAnimation);
    pie->legend()->hide();
    if (!f.options.detail) {
        FillChartFromPlan(*pie, f.pie);
        // The slices carry no labels: the legend names each colour's group.
        pie->legend()->setAlignment(Qt::AlignRight);
        pie->legend()->setVisible(!pie->series().isEmpty());
        if (auto* series = qobject_cast<QPieSeries*>(pie->series().value(0))) {
            // This must repeat the slice order of LeakagePie, since rows[i] is taken as the table
            // row of pie series i.
            const std::vector<int> rows = f.options.vent ? std::vector<int>{4, 6, 5, 29} : std::vector<int>{4, 5, 29};
            for (QPieSlice* slice : series->slices()) {
                // A slice of no size is left out of the chart: find the part by its name.
                for (std::size_t i = 0; i < f.pie.seriesNames.size(); ++i)
                    if (Q(f.pie.seriesNames[i]) == slice->label()) {
                        // Copied into the lambda, because the loop is long finished when a click
                        // comes. Should two parts have the same name, the first one is taken.
                        const int row = rows[i];
                        connect(slice, &QPieSlice::clicked, this, [this, row] { selectSliceRow(row); });
                        break;
                    }
            }
        }
    }
    old = pie_->chart();
    pie_->setChart(pie);
    if (old && old != pie) delete old;
}

// Replaces the marking instead of adding to it: an empty brush returns the other rows to plain.
// Rows the table does not contain are ignored, so series 6 of the summary, which gives 1 and 23,
// colours row 1 only. The null test is needed because title rows have no items beyond column 0.
void EnergyDistributionWindow::mark(const std::vector<int>& rows) {
    marked_ = rows;
    for (int i = 0; i < grid_->rowCount(); ++i) {
        const int r = order_[static_cast<std::size_t>(i)];
        const bool on = r >= 0 && marked(r);
        for (int c = 0; c < 4; ++c)
            if (QTableWidgetItem* item = grid_->item(i, c)) item->setBackground(on ? QBrush(kMarked) : QBrush());
    }
}

void EnergyDistributionWindow::selectSeries(int s) { mark(RowsOfBarSeries(figures_.options.detail, s)); }

// r is a figure row such as 4 or 29, not the position of the slice.
void EnergyDistributionWindow::selectSliceRow(int r) { mark({r}); }

std::string EnergyDistributionWindow::printTitle() const {
    return "KD7 " + WindowText(session_, 7300, "Energifördelning").toStdString();
}

// Returns whether the file was written; a failure is told to the user here, so callers need not
// report it. The options are those of figures_, so a ventilation box ticked after the last drawing
// does not change the printout.
bool EnergyDistributionWindow::printTo(const std::filesystem::path& file) {
    UserDialogs& ui = session_.services().ui;
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    const std::string failure =
        PrintToPdf(session_.services().settings, ui, file, printTitle(), [&](Printing& engine) {
        const DistributionOptions& o = figures_.options;
        const ResultatClass& year = session_.project().results.YearResultSet;
        if (o.detail) PrintEnergyDistributionByOrientation(engine, year, kind_, o.vent, o.dayParts, RenderChartPlan, src);
        else PrintEnergyDistribution(engine, year, kind_, o.vent, o.dayParts, RenderChartPlan, src);
    });
    if (!failure.empty())
        ui.message(FilledText(WindowText(session_, 18251, "The printout could not be written: %1").toStdString(), {failure}),
                   "KD7", MessageIcon::Warning);
    return failure.empty();
}

// Needs a drawn window: texts and charts come from figures_, the choice of rows from the grid. The
// page form is drawn first and the rest is placed on its page.
void EnergyDistributionWindow::drawGraphPage(Printing& engine) {
    const DistributionFigures& f = figures_;
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    const std::string title = session_.services().settings.Language().Strings(7300);
    Blankett(engine, title.empty() || title.front() == '<' ? "Energifördelning" : title, 1, std::string(), 0, src);
    DrawingSurface& out = engine.Output();
    auto place = [&](const PageChartPlan& plan, float x, float y, float width, float height) {
        // About 150 dots an inch, as the distribution pages place their charts.
        const int w = static_cast<int>(std::lround(width / 2.54 * 150)), h = static_cast<int>(std::lround(height / 2.54 * 150));
        const std::optional<ChartImage> img = RenderChartPlan(plan, w, h);
        // A chart that could not be rendered leaves its place empty, and the rest of the page is
        // still drawn.
        if (!img || img->width <= 0 || img->height <= 0) return;
        float x1 = x, y1 = y, x2 = x + width, y2 = y + height;
        const float a = engine.PageX(x1), b = engine.PageY(y1), c = engine.PageX(x2), d = engine.PageY(y2);
        out.image(a, b, c, d, img->width, img->height, img->pixels);
    };
    // The summary bars end at 1.6 + 10.5 = 12.1 and leave room for the pie from 12.5 to 19. The
    // detailed view has no pie, so its bars run on to 18.6.
    place(f.bars, 1.6f, 5.0f, f.options.detail ? 17.0f : 10.5f, 12.0f);
    if (!f.options.detail) place(f.pie, 12.5f, 5.5f, 6.5f, 6.5f);

    // The table as shown: the rows at the heights they have on the screen,
    // 255 twips a row from 18 page units down (y = 18 + (t − 5760) / 600),
    // closer when a long table would run off the page.
    std::vector<int> rows;
    for (int i = 0; i < grid_->rowCount(); ++i)
        if (!grid_->isRowHidden(i)) rows.push_back(i);
    // 255 / 600 is 0.425 a row. The 27 rows of the detailed view would then need more than 10
    // units, so 10 / 28 = 0.357 is used, the added 1 being the heading line. The limit takes over
    // from 23 rows on.
    double step = 255.0 / 600;
    if (!rows.empty()) step = std::min(step, 10.0 / static_cast<double>(rows.size() + 1));
    auto cell = [&](const std::string& text, float x, float y, float width, bool bold) {
        PrintCell c{text, "", x, y, width, static_cast<float>(step), 8, bold, false, 1, 0};
        engine.PrintTextAt(c);
    };
    const bool both = f.options.dayParts;
    const float columns[3] = {10.5f, 13.0f, 15.5f};
    float y = 18.0f;
    // Without day parts the loop starts at 2, the total, which then moves to the place of the
    // first column at 10.5.
    for (int c = both ? 0 : 2; c < 3; ++c) cell(f.headings[static_cast<std::size_t>(c)], both ? columns[c] : columns[0], y, 2.4f, true);
    for (int i : rows) {
        y = static_cast<float>(y + step);
        const int r = order_[static_cast<std::size_t>(i)];
        if (r < 0) {
            cell(f.sections[static_cast<std::size_t>(-r - 1)], 1.6f, y, 8.5f, true);
            continue;
        }
        // The colour box covers the middle 70 per cent of the line, so the boxes of neighbouring
        // rows do not touch.
        float x1 = 1.6f, y1 = static_cast<float>(y + step * 0.15), x2 = 1.95f, y2 = static_cast<float>(y + step * 0.85);
        const float a = engine.PageX(x1), b = engine.PageY(y1), c = engine.PageX(x2), d = engine.PageY(y2);
        // Filled before it is outlined, so that the fill does not cover the border, drawn in
        // colour 0, black.
        out.fillBox(a, b, c, d, DistributionRowColour(r));
        out.setForeColour(0);
        out.box(a, b, c, d);
        cell(f.names[static_cast<std::size_t>(r)], 2.2f, y, 8.2f, false);
        const auto& values = f.cells[static_cast<std::size_t>(r)];
        if (both)
            for (int k = 0; k < 3; ++k) cell(values[static_cast<std::size_t>(k)], columns[k], y, 2.4f, false);
        else
            cell(values[2], columns[0], y, 2.4f, false);
    }
}

// The holder belongs to no layout, so it is sized by hand to cover the window and raised above the
// table and charts. Its chart is rebuilt on each entry, because the figures may have changed since
// the last one.
void EnergyDistributionWindow::enterCopyMode() {
    copyHolder_->setGeometry(rect());
    copyHolder_->show();
    copyHolder_->raise();
    layoutCopyMode();
}

// Also false while the dialog itself is hidden, since a child is not visible then.
bool EnergyDistributionWindow::inCopyMode() const { return copyHolder_->isVisible(); }

// Builds the copy chart anew from the current figures, so it can be called as often as needed. A
// typed size of 12 is used as it is; 0, 100 or a word is passed on as 0, which keeps the chart's
// own fonts.
void EnergyDistributionWindow::layoutCopyMode() {
    bool ok = false;
    const int size = fontSizes_->currentText().trimmed().toInt(&ok);
    QChart* chart = barChartOf(showLegends_->isChecked(), ok && size > 0 && size <= 72 ? size : 0);
    QChart* old = copyChart_->chart();
    copyChart_->setChart(chart);
    if (old && old != chart) delete old;
}

void EnergyDistributionWindow::leaveCopyMode() {
    optionScreen_->hide();
    copyHolder_->hide();
}

void EnergyDistributionWindow::copyFromCopyMode() {
    // Taken before anything else, since leaveCopyMode hides the chart at the end.
    const QPixmap picture = copyChart_->grab();
    switch (copyOption_->currentIndex()) {
        case 1: {
            // The chart as a picture object: scalable vector graphics.
            QByteArray svg;
            QBuffer buffer(&svg);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setSize(copyChart_->size());
            // The view box equals the size in pixels, so one drawing unit is one pixel of the
            // chart view.
            generator.setViewBox(QRect(QPoint(0, 0), copyChart_->size()));
            {
                // The inner block ends the painter before svg is read: the generator completes the
                // document only when painting ends.
                QPainter painter(&generator);
                copyChart_->render(&painter);
            }
            auto* data = new QMimeData;
            data->setData("image/svg+xml", svg);
            // The bitmap goes along for programs that cannot paste the vector form. The clipboard
            // then takes ownership of data, so it is not deleted here.
            data->setImageData(picture.toImage());
            QApplication::clipboard()->setMimeData(data);
            break;
        }
        case 2: {
            FileChoice choice;
            choice.mode = FileChoice::Mode::Save;
            choice.title = WindowText(session_, 8759, "Bildfil").toStdString();
            choice.filter = "BMP (*.bmp)|*.bmp|PNG (*.png)|*.png";
            choice.suggestedName = "Energifordelning.bmp";
            if (const auto file = session_.services().ui.chooseFile(choice)) {
                std::filesystem::path f = *file;
                // A name typed without an extension becomes a bitmap: bild turns into bild.bmp.
                if (f.extension().empty()) f += ".bmp";
                const bool bmp = f.extension() == ".bmp" || f.extension() == ".BMP";
                if (!picture.save(QString::fromStdString(f.string()), bmp ? "BMP" : "PNG"))
                    session_.services().ui.message(WindowText(session_, 8759, "Bildfil").toStdString() + ": " + f.string(),
                                                   "KD7", MessageIcon::Warning);
            }
            break;
        }
        default: QApplication::clipboard()->setPixmap(picture); break;
    }
    // Copy mode ends in each case, also when the file choice was cancelled or the picture could
    // not be saved.
    leaveCopyMode();
}

void EnergyDistributionWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // No layout resizes the holder, so it follows the window here. While hidden it can wait, since
    // enterCopyMode sets its size.
    if (copyHolder_ && copyHolder_->isVisible()) copyHolder_->setGeometry(rect());
}

bool EnergyDistributionWindow::exportTo(const std::filesystem::path& file) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DistributionExportOutcome out = ExportEnergyDistribution(session_, file);
    // Restored before the message, which would otherwise be shown under the wait cursor until it
    // is answered.
    QApplication::restoreOverrideCursor();
    if (!out.ok) session_.services().ui.message("Excel: " + out.message, "KD7", MessageIcon::Warning);
    return out.ok;
}

// Saves the bars as they look in the window, without the pie. The path is taken by value because
// it may grow: an ending other than .bmp, .BMP, .png or .PNG gets .png added, so bild.jpg becomes
// bild.jpg.png.
bool EnergyDistributionWindow::saveChartTo(std::filesystem::path file) {
    const std::string ext = file.extension().string();
    const bool bmp = ext == ".bmp" || ext == ".BMP";
    if (!bmp && ext != ".png" && ext != ".PNG") file += ".png";
    // Written beside the old file and renamed over it: a failure leaves it whole.
    QSaveFile out(QString::fromStdString(file.string()));
    // The tests run from left to right, so commit is reached only after the file was opened and
    // the picture written; without a commit QSaveFile discards the new data.
    const bool ok = out.open(QIODevice::WriteOnly) && bars_->grab().save(&out, bmp ? "BMP" : "PNG") && out.commit();
    if (!ok)
        session_.services().ui.message(
            FilledText(WindowText(session_, 15529, "The picture could not be written: %1").toStdString(), {file.string()}),
            "KD7", MessageIcon::Warning);
    return ok;
}

void EnergyDistributionWindow::printClicked() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = WindowText(session_, 8757, "Skrivut").toStdString();
    choice.filter = "PDF (*.pdf)|*.pdf";
    choice.suggestedName = WindowText(session_, 16838, "Energifordelning").toStdString() + ".pdf";
    const auto file = session_.services().ui.chooseFile(choice);
    // Cancelling the file choice ends here without a print. Further down the result of printTo can
    // be ignored, as it reports a failure itself.
    if (!file) return;
    std::filesystem::path target = *file;
    if (target.extension().empty()) target += ".pdf";
    printTo(target);
}

}  // namespace kd7
