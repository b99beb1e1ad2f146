#include "results/gui/ResultWindow.h"

#include "platform/gui/QtDrawingSurface.h"
#include "results/gui/OptionRes.h"
#include "results/gui/GraphOption.h"
#include "settings/LanguageTexts.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "ui_ResultWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Twips of the panel layout to pixels at 96 dpi.
int Px(int twips) { return twips / 15; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor kSeriesColours[] = {QColor(0x80, 0x80, 0xff), QColor(0xff, 0xd0, 0x60), QColor(0xff, 0xff, 0x80),
                                 QColor(0xa0, 0xa0, 0xa0), QColor(0xc0, 0x80, 0xff), QColor(0xff, 0x80, 0x80),
                                 QColor(0x80, 0xc0, 0xff)};

}  // namespace

ResultWindow::ResultWindow(ResultPresenter& presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter), ui_(std::make_unique<Ui::ResultWindow>()) {
    ui_->setupUi(this);
    chart_ = new QChartView(ui_->ChartHolder);
    chart_->setRenderHint(QPainter::Antialiasing);
    ui_->chartLayout->addWidget(chart_);

    // The day and night diagram pictures, side by side, shown while a diagram type is chosen.
    diagrams_ = std::make_unique<DiagramPresenter>(presenter_.session(), presenter_.texts());
    pictures_ = new QWidget(ui_->ChartHolder);
    auto* row = new QHBoxLayout(pictures_);
    row->setContentsMargins(0, 0, 0, 0);
    for (int d = 0; d < 2; ++d) {
        varak_[d] = new PictureBox(440, 560, pictures_);
        varak_[d]->setObjectName(QStringLiteral("Varak_%1").arg(d + 1));
        row->addWidget(varak_[d]);
    }
    ui_->chartLayout->addWidget(pictures_);
    pictures_->hide();
    ui_->DiagramType->addItem(QStringLiteral("—"), QVariant(99));
    for (const auto& [type, name] : DiagramPresenter::Types()) ui_->DiagramType->addItem(Q(name), QVariant(type));
    connect(ui_->DiagramType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        const int type = ui_->DiagramType->itemData(i).toInt();
        if (type == 99) {
            diagramShown_ = false;
            refresh();
        } else {
            showDiagramType(type);
        }
    });
    connect(ui_->PrintDiagramPdf, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Diagram som PDF"), QString(),
                                                          QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty()) printDiagramToPdf(path);
    });

    QWidget* panel = ui_->EnergiInSiff;
    heading_ = new QLabel(panel);
    heading_->setGeometry(4, 2, 374, 18);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    for (int row : kPanelRowOrder) {
        RowLabels r{row, new QLabel(panel), {}};
        r.name->setObjectName(QStringLiteral("Desc_E_%1").arg(row));
        const char* names[] = {"Resdag_E_%1", "Resnatt_E_%1", "Restot_E_%1"};
        for (int c = 0; c < 3; ++c) {
            r.cells[c] = new QLabel(panel);
            r.cells[c]->setObjectName(QString::fromLatin1(names[c]).arg(row));
            r.cells[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        rows_.push_back(r);
    }

    connect(ui_->ViewEnergyStapleSelect, &QPushButton::clicked, this, [this] {
        const int d = presenter_.View().Precentation_Mode_D;
        setView(1, d == 3 ? 1 : d == 4 ? 2 : d);
    });
    connect(ui_->ViewPowerStapleSelect, &QPushButton::clicked, this, [this] {
        const int d = presenter_.View().Precentation_Mode_D;
        setView(2, d == 3 ? 1 : d == 4 ? 2 : d);
    });
    connect(ui_->ViewDurationSelect, &QPushButton::clicked, this, [this] {
        const int d = presenter_.View().Precentation_Mode_D;
        setView(3, d == 1 ? 3 : d == 2 ? 4 : d);
    });
    connect(ui_->ViewSystemSelect, &QPushButton::clicked, this,
            [this] { setView(6, presenter_.View().Precentation_Mode_D); });
    connect(ui_->SERIE, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        presenter_.shownBar = i < 0 ? 0 : i + 1;
        fillNumbers();
    });
    ui_->StaplesOptions->setText(Q(presenter_.texts().Strings(9301)));
    ui_->ReportDiagram->setText(Q(presenter_.texts().Strings(9302)));
    connect(ui_->StaplesOptions, &QPushButton::clicked, this, [this] { openBarOptions(); });
    connect(ui_->ReportDiagram, &QPushButton::clicked, this, [this] { openReportDiagram(); });
    connect(ui_->CopyFigures, &QPushButton::clicked, this, &ResultWindow::copyFigures);
    connect(ui_->CopyClipboard, &QPushButton::clicked, this, &ResultWindow::copyResults);
    connect(ui_->CopyResToFile, &QPushButton::clicked, this, &ResultWindow::saveText);
    connect(ui_->CopyToExcel, &QPushButton::clicked, this, &ResultWindow::exportWorkbook);
    refresh();
}

ResultWindow::~ResultWindow() = default;

QWidget* ResultWindow::numbersPanel() const { return ui_->ViewResInSiff; }
QWidget* ResultWindow::chartArea() const { return ui_->ChartHolder; }

const QLabel* ResultWindow::valueLabel(int row, int column) const {
    for (const auto& r : rows_)
        if (r.row == row) return column >= 0 && column < 3 ? r.cells[column] : nullptr;
    return nullptr;
}

void ResultWindow::calculationFinished() {
    presenter_.CalculationFinished();
    refresh();
}

void ResultWindow::setView(int g, int d) {
    presenter_.SetMeAt(g, d);
    diagramShown_ = false;
    refresh();
}

PictureBox* ResultWindow::diagramPicture(int dayPart) const {
    return dayPart == 1 || dayPart == 2 ? varak_[dayPart - 1] : nullptr;
}

void ResultWindow::showDiagramType(int type) {
    diagrams_->Pl_DiagramType = type;
    diagramShown_ = true;
    const int index = ui_->DiagramType->findData(QVariant(type));
    if (index >= 0 && index != ui_->DiagramType->currentIndex()) {
        const bool was = refreshing_;
        refreshing_ = true;
        ui_->DiagramType->setCurrentIndex(index);
        refreshing_ = was;
    }
    refresh();
}

void ResultWindow::drawDiagrams() {
    for (PictureBox* p : varak_) p->surface().clear();
    diagrams_->Draw(varak_[0]->surface(), varak_[1]->surface());
    for (PictureBox* p : varak_) p->refresh();
}

bool ResultWindow::printDiagramToPdf(const QString& path) {
    // Written beside the target and renamed over it, so that a failed printout leaves the old file.
    const QString temp = path + QStringLiteral(".part");
    bool ok = false;
    {
        QPdfWriter pdf(temp);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtDrawingSurface page(pdf);
        PrinterPage printer;
        const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
        printer.widthCm = mm.width() / 10;
        printer.heightCm = mm.height() / 10;
        for (const QString& f : QFontDatabase::families()) printer.fonts.push_back(f.toStdString());
        ProgramSettings& settings = presenter_.session().services().settings;
        diagrams_->Print(page, settings.prints(), printer, printFontIndex_);
        page.flush();
    }
    ok = QFile::exists(temp) && QFile(temp).size() > 0;
    if (!ok) {
        QFile::remove(temp);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(temp, path);
}

void ResultWindow::refresh() {
    // One pass, never re-entered: a view change during the refresh waits for the next one.
    if (refreshing_) return;
    refreshing_ = true;
    const ResultViewSettings v = presenter_.View();
    ui_->Text1->setText(Q(presenter_.ProjectLine()));
    ui_->Text2->setText(Q(presenter_.ChangeLine()));
    ui_->SiteShowLabel->setText(Q(presenter_.SiteLine()));
    const std::string why = presenter_.NotCurrentLine();
    ui_->NotCurrentLabel->setText(Q(why));
    ui_->NotCurrentLabel->setVisible(!why.empty());
    for (auto* b : {ui_->ViewEnergyStapleSelect, ui_->ViewPowerStapleSelect, ui_->ViewDurationSelect,
                    ui_->ViewSystemSelect}) {
        QFont f = b->font();
        f.setBold((b == ui_->ViewEnergyStapleSelect && v.Precentation_Mode_G == 1) ||
                  (b == ui_->ViewPowerStapleSelect && v.Precentation_Mode_G == 2) ||
                  (b == ui_->ViewDurationSelect && v.Precentation_Mode_G == 3) ||
                  (b == ui_->ViewSystemSelect && v.Precentation_Mode_G == 6));
        b->setFont(f);
    }
    fillBarList();
    ui_->ViewResInSiff->setVisible(presenter_.ChartKind() != 0);
    fillNumbers();
    chart_->setVisible(!diagramShown_);
    pictures_->setVisible(diagramShown_);
    if (diagramShown_) drawDiagrams();
    else drawChart();
    refreshing_ = false;
    emit refreshed();
}

void ResultWindow::fillBarList() {
    const ResultViewSettings v = presenter_.View();
    const bool list = (v.Precentation_Mode_G == 1 || v.Precentation_Mode_G == 2) && v.StaplesPropNrOfCol > 1;
    ui_->SERIE->setVisible(list);
    ui_->SERIEL->setVisible(list);
    if (!list) {
        presenter_.shownBar = -1;
        return;
    }
    const int remembered = ui_->SERIE->currentIndex();
    ui_->SERIE->clear();
    for (int i = 1; i <= std::min<int>(v.StaplesPropNrOfCol, 25); ++i) {
        const std::string& n = presenter_.bars().Staplename(i);
        ui_->SERIE->addItem(Q(n.empty() ? "x" : n));
    }
    ui_->SERIE->setCurrentIndex(remembered < 0 ? 0 : std::min(remembered, ui_->SERIE->count() - 1));
    presenter_.shownBar = ui_->SERIE->currentIndex() + 1;
}

void ResultWindow::fillNumbers() {
    const NumbersPanel p = presenter_.Numbers();
    heading_->setText(Q(p.heading));
    const QColor regulation = p.regulationMet ? QColor(0, 0x80, 0) : QColor(0xff, 0, 0);
    for (const auto& r : rows_) {
        const PanelRow* row = p.Find(r.row);
        if (!row) continue;
        const int top = Px(row->top);
        r.name->setText(Q(row->name));
        r.name->setGeometry(4, top, 170, 18);
        const std::string* texts[] = {&row->day, &row->night, &row->total};
        for (int c = 0; c < 3; ++c) {
            r.cells[c]->setText(Q(*texts[c]));
            r.cells[c]->setGeometry(178 + 66 * c, top, 62, 18);
            r.cells[c]->setStyleSheet(r.row == 21 ? QStringLiteral("color: %1").arg(regulation.name()) : QString());
            r.cells[c]->setVisible(row->visible);
        }
        r.name->setVisible(row->visible);
    }
    ui_->EnergiInSiff->resize(382, Px(p.layout.height) + 40);
}

void ResultWindow::drawChart() {
    const ResultViewSettings v = presenter_.View();
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (v.Precentation_Mode_G == 3) {
        auto* series = new QLineSeries;
        series->setName(Q(presenter_.texts().Strings(1360)));
        double maxHours = 0, maxPower = 0;
        for (const DurationPoint& pt : presenter_.HeatingDuration(0)) {
            series->append(pt.hours, pt.power);
            maxHours = std::max(maxHours, pt.hours);
            maxPower = std::max(maxPower, pt.power);
        }
        chart->addSeries(series);
        auto* x = new QValueAxis;
        x->setRange(0, std::max(1.0, maxHours));
        x->setTitleText(QStringLiteral("h"));
        auto* y = new QValueAxis;
        y->setRange(0, std::max(1.0, maxPower * 1.1));
        y->setTitleText(QStringLiteral("W/m²"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
    } else {
        const ChartGrid g = v.Precentation_Mode_G == 2   ? presenter_.PowerChart()
                            : v.Precentation_Mode_G == 6 ? presenter_.HeatProductionChart(
                                                               std::max(1, v.Precentation_Mode_PE), false)
                                                         : presenter_.EnergyChart();
        const bool detailed = g.seriesLabels.size() == 7;
        // The heat-production view and the detailed layout are always stacked.
        const bool stacked = detailed || v.Precentation_Mode_G == 6 || v.StaplesPropStacking != 0;
        QAbstractBarSeries* series =
            stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries) : new QBarSeries;
        for (std::size_t s = 0; s < g.seriesLabels.size(); ++s) {
            const bool cooling = v.Precentation_Mode_G != 6 && s + 1 == g.seriesLabels.size();
            if (cooling && !g.showCooling) continue;
            auto* set = new QBarSet(Q(g.seriesLabels[s]));
            const QColor colour = kSeriesColours[detailed ? s : (s == 0 ? 1 : s == 1 ? 5 : 6)];
            // Black and white: each use keeps its own shade of grey.
            set->setColor(v.StaplesPropBW != 0 ? QColor::fromHsv(0, 0, 60 + (s * 170) / std::max<std::size_t>(1, g.seriesLabels.size()))
                                               : colour);
            for (const auto& row : g.values) *set << row[s];
            series->append(set);
        }
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        for (const auto& n : g.barNames) x->append(Q(n));
        auto* y = new QValueAxis;
        y->setTitleText(Q(g.heading));
        if (v.Precentation_Mode_G == 1 || v.Precentation_Mode_G == 2) {
            const ValueScale scale = AxisScale(g, v, v.Precentation_Mode_G == 1);
            y->setRange(scale.minimum, scale.maximum);
            y->setTickCount(scale.majorDivisions + 1);
            y->setMinorTickCount(std::max(scale.minorDivisions - 1, 0));
        }
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}

ValueScale ResultWindow::AxisScale(const ChartGrid& g, const ResultViewSettings& v, bool energy) {
    ValueScale s = BarAxisScale(g, v, energy);
    // A typed scale the axis cannot draw (no range, or more ticks than a
    // screen can hold) falls back to the automatic one.
    if (!(s.maximum > s.minimum) || !std::isfinite(s.maximum) || !std::isfinite(s.minimum)) {
        ResultViewSettings automatic = v;
        automatic.StaplesPropEAuto = automatic.StaplesPropPAuto = 1;
        s = BarAxisScale(g, automatic, energy);
    }
    s.majorDivisions = std::clamp(s.majorDivisions, 1, 100);
    s.minorDivisions = std::clamp(s.minorDivisions, 0, 50);
    return s;
}

BarAxisRange ResultWindow::barAxis(bool energy, int unit) const {
    ResultViewSettings v = presenter_.View();
    v.StaplesPropEAuto = v.StaplesPropPAuto = 1;
    const ChartGrid g = energy ? presenter_.EnergyChart(unit) : presenter_.PowerChart(unit);
    const ValueScale s = AxisScale(g, v, energy);
    return {s.minimum, s.maximum, s.majorDivisions, s.minorDivisions};
}

BarAxisRange ResultWindow::currentBarAxis(bool energy) const {
    const ResultViewSettings v = presenter_.View();
    const ValueScale s = AxisScale(energy ? presenter_.EnergyChart() : presenter_.PowerChart(), v, energy);
    return {s.minimum, s.maximum, s.majorDivisions, s.minorDivisions};
}

OptionRes* ResultWindow::openBarOptions() {
    if (options_) {
        options_->raise();
        return options_;
    }
    auto* w = new OptionRes(presenter_.session().services().settings, *this, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The program waits for the options: its main window takes no input meanwhile.
    w->setWindowModality(Qt::WindowModal);
    options_ = w;
    w->show();
    return w;
}

GraphOption* ResultWindow::openReportDiagram() {
    if (designer_) {
        designer_->raise();
        return designer_;
    }
    auto* w = new GraphOption(presenter_.session().services().ui, presenter_.session().services().settings, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    // The stored bars as a report diagram: one series per use, one row per bar.
    w->loadResultBars(presenter_.EnergyChart());
    designer_ = w;
    w->show();
    return w;
}

void ResultWindow::copyFigures() { QApplication::clipboard()->setText(Q(presenter_.FigureText())); }

void ResultWindow::copyResults() { QApplication::clipboard()->setText(Q(presenter_.ResultsText())); }

void ResultWindow::saveText() { presenter_.SaveResultsTextFile(); }

void ResultWindow::exportWorkbook() { presenter_.ChooseAndExportWorkbook(); }

}  // namespace kd7
