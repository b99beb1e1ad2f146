#include "results/gui/ResultWindow.h"
#include "results/gui/BarPanels.h"
#include "results/gui/EnergySupplyPanel.h"
#include "results/gui/TariffPanel.h"
#include "results/gui/CoRunPanel.h"
#include "base/NumberFormats.h"
#include "base/Texts.h"

#include "platform/gui/QtDrawingSurface.h"
#include "platform/gui/WindowFit.h"
#include "print/BarDiagramPage.h"
#include "print/PageForm.h"
#include "print/gui/PdfPrint.h"
#include "output/report/ReportPageSources.h"
#include "results/gui/charts/OptionRes.h"
#include "results/gui/charts/GraphOption.h"
#include "settings/language/LanguageTexts.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "ui_ResultWindow.h"
#include "output/graphs/CursorReadout.h"
#include "results/charts/BarFigures.h"
#include "base/FormatPattern.h"
#include "results/charts/HeatProductionDiagram.h"
#include "simulation/project/KD7module.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QButtonGroup>
#include <QPagedPaintDevice>
#include <QTimer>
#include <QVBoxLayout>
#include <QPixmap>

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QKeySequence>
#include <QShortcut>
#include <map>
#include <utility>

namespace kd7 {

namespace {
// The heading of the net-need table below the numbers.
constexpr int kNetNeedHeadingText = 14006;
// The name of the chart a view shows when no diagram type is drawn: the
// title its printout carries.
int ChartTitleText(int mode) {
    return mode == 1 ? 5240 : mode == 2 ? 5241 : mode == 3 ? 1360 : mode == 6 ? 3610 : 7083;
}
}  // namespace

namespace {

// Twips of the panel layout to pixels at 96 dpi.
int Px(int twips) { return twips / 15; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor QC(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The chart's pattern numbers as Qt brushes.
Qt::BrushStyle PatternStyle(int pattern) {
    switch (pattern) {
        case 7: return Qt::Dense4Pattern;
        case 10: return Qt::HorPattern;
        case 11: return Qt::VerPattern;
        case 12: return Qt::CrossPattern;
        case 13: return Qt::BDiagPattern;
        case 14: return Qt::FDiagPattern;
        case 16: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

// A label's background, or the window's own colours.
void Paint(QWidget* w, bool coloured, Colour background) {
    w->setStyleSheet(coloured ? QStringLiteral("background-color: %1;").arg(QC(background).name()) : QString());
}

const QColor kSeriesColours[] = {QColor(0x80, 0x80, 0xff), QColor(0xff, 0xd0, 0x60), QColor(0xff, 0xff, 0x80),
                                 QColor(0xa0, 0xa0, 0xa0), QColor(0xc0, 0x80, 0xff), QColor(0xff, 0x80, 0x80),
                                 QColor(0x80, 0xc0, 0xff)};

}  // namespace

ResultWindow::ResultWindow(ResultPresenter& presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter), ui_(std::make_unique<Ui::ResultWindow>()) {
    ui_->setupUi(this);
    buildDiagramControls();
    buildHeatProductionOptions();
    buildNumbersPanel();
    supplyPanel_ = new EnergySupplyPanel(presenter_, this);
    ui_->leftColumn->insertWidget(0, supplyPanel_);
    buildViewButtons();
    buildRegulationHelp();
    buildExplanationBox();
    buildReadOut();
    buildPrinting();
    // Last: its filtered labels see events as soon as they are made.
    buildHelpPanel();
    // Escape closes an open help box, wherever the focus is in the window
    // that holds this one.
    closeHelp_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    closeHelp_->setObjectName(QStringLiteral("CloseHelpBox"));
    closeHelp_->setContext(Qt::WindowShortcut);
    closeHelp_->setEnabled(false);
    connect(closeHelp_, &QShortcut::activated, this, [this] {
        for (QWidget* box : {static_cast<QWidget*>(helpBox_), static_cast<QWidget*>(fullTextBox_),
                             static_cast<QWidget*>(helpMenu_)})
            box->hide();
    });
    for (QWidget* box : {static_cast<QWidget*>(helpBox_), static_cast<QWidget*>(fullTextBox_)}) box->installEventFilter(this);
    tariffPanel_ = new TariffPanel(presenter_.session(), [this](int n) { return presenter_.texts().Strings(n); }, this);
    connect(tariffPanel_, &TariffPanel::recalculated, this, &ResultWindow::calculationFinished);
    coRunPanel_ = new CoRunPanel([this](int n) { return presenter_.texts().Strings(n); }, this);
    translateCaptions();
    barPanels_ = new BarPanels(presenter_, this, ui_->SERIE);
    connect(barPanels_, &BarPanels::barsChanged, this, &ResultWindow::refresh);
    refresh();
}

namespace {
// The least size of a diagram picture: the texts keep their point size
// whatever the picture's, and below it the axis numbers, their titles and
// the notes stand on each other or on the lines (measured in both
// languages with the default projects, with room for wider fonts).
constexpr int kLeastPictureWidth = 410;
constexpr int kLeastPictureHeight = 470;
}  // namespace

// The bar chart, the diagram pictures and the diagram type's choice.
void ResultWindow::buildDiagramControls() {
    chart_ = new QChartView(ui_->ChartHolder);
    chart_->setObjectName(QStringLiteral("ChartEP"));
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
    // The pictures take the room the chart has (their drawing is scaled to
    // them); at their designed size two of them were wider than the window.
    pictures_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The chart's room never gets smaller than two pictures whose texts stand
    // apart, so a window dragged small keeps them readable; the bar chart shares the room.
    const QMargins around = ui_->chartLayout->contentsMargins();
    chartRoom_ = ui_->ChartHolder->minimumSize();
    pictureRoom_ = QSize(2 * kLeastPictureWidth + std::max(row->spacing(), 0) + around.left() + around.right(),
                         kLeastPictureHeight + around.top() + around.bottom());
    pictures_->installEventFilter(this);
    pictures_->hide();
    drawHP_ = new PictureBox(720, 360, ui_->ChartHolder);
    drawHP_->setObjectName(QStringLiteral("DrawHP"));
    ui_->chartLayout->addWidget(drawHP_);
    drawHP_->hide();
    // The first entry is the chart of the view (named at each refresh), the
    // others the diagram types.
    fillDiagramTypes();
    connect(ui_->BBR_Options_Button, &QPushButton::clicked, this, &ResultWindow::regulationOptionsRequested);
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
        const QString path = QFileDialog::getSaveFileName(this, Q(presenter_.texts().Strings(10045)), QString(),
                                                          QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty()) printDiagramToPdf(path);
    });
}

// The numbers panel: its heading, the rows of the parts and the net need.
void ResultWindow::buildNumbersPanel() {
    QWidget* panel = ui_->EnergiInSiff;
    heading_ = new QLabel(panel);
    heading_->setObjectName(QStringLiteral("Gruppnamn_3"));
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
    netHeading_ = new QLabel(panel);
    netHeading_->setObjectName(QStringLiteral("BuildingNetNeedLabel"));
    netHeading_->setFont(bold);
    netHeading_->setText(Q(presenter_.texts().Strings(kNetNeedHeadingText)));
    netPanel_ = new QWidget(panel);
    netPanel_->setObjectName(QStringLiteral("BuildingNetNeed"));
    for (int i = 0; i < 2; ++i) {
        const char* names[] = {"Desc_N_%1", "Resdag_N_%1", "Resnatt_N_%1", "Restot_N_%1"};
        for (int c = 0; c < 4; ++c) {
            auto* l = new QLabel(netPanel_);
            l->setObjectName(QString::fromLatin1(names[c]).arg(i));
            if (c > 0) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setGeometry(c == 0 ? 0 : 170 + 64 * (c - 1), 20 * i, c == 0 ? 166 : 60, 18);
            netCells_[i][c] = l;
        }
    }
    netPanel_->resize(374, 40);
    netHeading_->hide();
    netPanel_->hide();
    // "Visa lagrad värme": the gains as stored heat; the project runs again with it.
    viewInput_ = new QCheckBox(Q(TextOrDefault([this](int n) { return presenter_.texts().Strings(n); }, 15161,
                                              "Show stored heat")),
                               panel);
    viewInput_->setObjectName(QStringLiteral("ViewInput"));
    connect(viewInput_, &QCheckBox::clicked, this, [this](bool on) {
        if (presenter_.SetShowStoredHeat(on)) calculationFinished();
    });
}

// The view buttons, the duration curves' choice and the copy buttons.
void ResultWindow::buildViewButtons() {
    connect(ui_->ViewEnergyStapleSelect, &QPushButton::clicked, this, &ResultWindow::showEnergyBars);
    connect(ui_->ViewPowerStapleSelect, &QPushButton::clicked, this, &ResultWindow::showPowerBars);
    // The curves are offered, on a click or under the pointer; the view
    // changes only when one is chosen.
    connect(ui_->ViewDurationSelect, &QPushButton::clicked, this, &ResultWindow::showDurationChoice);
    ui_->ViewDurationSelect->installEventFilter(this);
    // The duration curves to choose from: workday curves above, weekend
    // curves below; shown by "Varaktighet" until a curve is chosen.
    typeOfDuration_ = new QFrame(this);
    typeOfDuration_->setObjectName(QStringLiteral("TypeOfDuration"));
    typeOfDuration_->setFrameShape(QFrame::Box);
    typeOfDuration_->setAutoFillBackground(true);
    {
        auto* grid = new QGridLayout(typeOfDuration_);
        grid->setContentsMargins(4, 4, 4, 4);
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5; ++i) {
                auto* b = new QPushButton(typeOfDuration_);
                b->setObjectName(QStringLiteral("%1_%2").arg(row == 0 ? "TypeOfDurSelV" : "TypeOfDurSelH").arg(i));
                grid->addWidget(b, row, i);
                durationButtons_[row][i] = b;
                connect(b, &QPushButton::clicked, this, [this, row, i] { chooseDuration(row + 1, i); });
            }
    }
    typeOfDuration_->hide();
    connect(ui_->ViewSystemSelect, &QPushButton::clicked, this, &ResultWindow::showPlant);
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
}

void ResultWindow::buildRegulationHelp() {
    // The regulation panel: its cells explain themselves under the pointer.
    for (int i = 0; i < 3; ++i) {
        auto* d = findChild<QLabel*>(QStringLiteral("BBR_Demand_%1").arg(i));
        auto* a = findChild<QLabel*>(QStringLiteral("BBR_Simulated_%1").arg(i));
        demandCells_.push_back(d);
        simulatedCells_.push_back(a);
        d->installEventFilter(this);
        a->installEventFilter(this);
    }
    ui_->BBR_Frame->installEventFilter(this);
    // The box belongs to the window, not the frame, so that it can stand
    // beside the panel's rows rather than over them.
    helpBox_ = new QFrame(this);
    helpBox_->setObjectName(QStringLiteral("BBRShowHelp"));
    helpBox_->setAutoFillBackground(true);
    helpBox_->setFrameShape(QFrame::Box);
    auto* helpLayout = new QVBoxLayout(helpBox_);
    helpLayout->setContentsMargins(4, 2, 4, 2);
    helpText_ = new QLabel(helpBox_);
    helpText_->setObjectName(QStringLiteral("BBR_ShowHelp_Text"));
    helpText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    helpLayout->addWidget(helpText_);
    // The box lies over the panel without taking the pointer from the cells.
    helpBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    helpBox_->hide();
    for (QLabel* l : {ui_->BBR_Version, ui_->BBR_StorCheck, ui_->BBR_Byggnad, ui_->BBR_ZON, ui_->BBR_ElCheck})
        l->installEventFilter(this);
}

void ResultWindow::buildExplanationBox() {
    // The explanation box of the numbers panel.
    QWidget* panel = ui_->EnergiInSiff;
    // The window's, not the panel's, so that it can stand beside the panel
    // when the panel has no room beside the row.
    fullTextBox_ = new QFrame(this);
    fullTextBox_->setObjectName(QStringLiteral("Full_text_box"));
    fullTextBox_->setAutoFillBackground(true);
    fullTextBox_->setFrameShape(QFrame::Box);
    fullTextBox_->resize(150, 36);
    auto* fullLayout = new QVBoxLayout(fullTextBox_);
    fullLayout->setContentsMargins(3, 1, 3, 1);
    fullLayout->setSpacing(0);
    for (int i = 0; i < 2; ++i) {
        fullText_[i] = new QLabel(fullTextBox_);
        fullText_[i]->setObjectName(QStringLiteral("Full_text_%1").arg(i));
        fullLayout->addWidget(fullText_[i]);
    }
    fullTextBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fullTextBox_->hide();
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    for (auto& r : rows_) {
        r.name->installEventFilter(this);
        for (QLabel* c : r.cells) c->installEventFilter(this);
    }
}

void ResultWindow::buildReadOut() {
    // The read-out of the diagrams: a description box that hides after 3 s
    // and the information window of a release.
    descriptionBox_ = new QFrame(this);
    descriptionBox_->setObjectName(QStringLiteral("DescriptionBox"));
    descriptionBox_->setAutoFillBackground(true);
    descriptionBox_->setFrameShape(QFrame::Box);
    auto* descLayout = new QVBoxLayout(descriptionBox_);
    descLayout->setContentsMargins(4, 2, 4, 2);
    descLayout->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        descriptionText_[i] = new QLabel(descriptionBox_);
        descriptionText_[i]->setObjectName(QStringLiteral("DescriptionBox_text_%1").arg(i));
        descriptionText_[i]->setAutoFillBackground(i == 4);
        descLayout->addWidget(descriptionText_[i]);
    }
    descriptionBox_->hide();
    descriptionTimer_ = new QTimer(this);
    descriptionTimer_->setObjectName(QStringLiteral("DescriptionBox_Timer"));
    descriptionTimer_->setSingleShot(true);
    descriptionTimer_->setInterval(3000);
    connect(descriptionTimer_, &QTimer::timeout, descriptionBox_, &QWidget::hide);
    infoWindow_ = new QWidget(this, Qt::Tool);
    infoWindow_->setObjectName(QStringLiteral("Inoomdiagram"));
    infoWindow_->setWindowTitle(QStringLiteral("Information"));
    // Three rows (fictive temperature, outdoor temperature, time) of a day
    // and a night value, each row with its caption and unit.
    auto* infoLayout = new QGridLayout(infoWindow_);
    const auto infoWord = [this](int n, const char* builtIn) {
        const std::string t = presenter_.texts().Strings(n);
        return Q(t.empty() ? std::string(builtIn) : t);
    };
    infoLayout->addWidget(new QLabel(infoWord(481, "Dag"), infoWindow_), 0, 2);
    infoLayout->addWidget(new QLabel(infoWord(480, "Natt"), infoWindow_), 0, 3);
    const QString rowCaptions[3] = {infoWord(15177, "Fiktiv-temp"), infoWord(15178, "Ute-temp"),
                                    infoWord(15179, "tid")};
    const QString rowUnits[3] = {QStringLiteral("°C"), QStringLiteral("°C"), infoWord(1215, "timmar")};
    for (int row = 0; row < 3; ++row) {
        infoLayout->addWidget(new QLabel(rowCaptions[row], infoWindow_), row + 1, 0);
        infoLayout->addWidget(new QLabel(rowUnits[row], infoWindow_), row + 1, 1);
    }
    for (int i = 0; i < 6; ++i) {
        infoText_[i] = new QLabel(QStringLiteral("-.-"), infoWindow_);
        infoText_[i]->setObjectName(QStringLiteral("Ftemp_%1").arg(i));
        infoLayout->addWidget(infoText_[i], i / 2 + 1, i % 2 + 2);
    }
    infoWindow_->hide();
    for (PictureBox* p : varak_) {
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }
    // The bar chart: a button other than the first opens the chart options;
    // the pointer over the chart or its area puts the curve choice away.
    chart_->viewport()->installEventFilter(this);
    ui_->ChartHolder->setMouseTracking(true);
    ui_->ChartHolder->installEventFilter(this);
}

void ResultWindow::buildPrinting() {
    // Printing: the bar chart of the copy panel's choice on a page of its own.
    ui_->Selection->addItem(Q(presenter_.texts().Strings(7084)));
    ui_->Selection->addItem(Q(presenter_.texts().Strings(7083)));
    ui_->printmu2->setText(Q(presenter_.texts().Strings(9070)));
    ui_->Wop_0->setText(Q(presenter_.texts().Strings(19003)));
    ui_->Wop_1->setText(Q(presenter_.texts().Strings(19004)));
    for (int i = 0; i < 2; ++i)
        connect(i == 0 ? ui_->Wop_0 : ui_->Wop_1, &QRadioButton::clicked, this, [this, i] { copyShape_ = i; });
    connect(ui_->Print, &QPushButton::clicked, this, &ResultWindow::printTablesRequested);
    // Shown beside the workbook export, as the program's edition has both.
    connect(ui_->Print_heatusage_Command, &QPushButton::clicked, this, &ResultWindow::heatUsagePrintRequested);
    // The chosen bar chart as a picture on the clipboard, in the chosen shape.
    auto* copy = new QPushButton(Q(presenter_.texts().Strings(10300)), this);
    copy->setObjectName(QStringLiteral("CopyPanelOk"));
    ui_->printButtons->insertWidget(ui_->printButtons->indexOf(ui_->printmu2), copy);
    connect(copy, &QPushButton::clicked, this, &ResultWindow::copyBarChart);
    connect(ui_->printmu2, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, Q(presenter_.texts().Strings(9070)), QString(),
                                                          QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty()) printChartToPdf(path, ui_->Selection->currentIndex());
    });
}

void ResultWindow::translateCaptions() {
    // The window's own captions in the program's language.
    const std::pair<QWidget*, int> captions[] = {
        {ui_->ViewEnergyStapleSelect, 10039}, {ui_->ViewPowerStapleSelect, 10040}, {ui_->ViewDurationSelect, 10041},
        {ui_->ViewSystemSelect, 10042},       {ui_->SERIEL, 10043},                {ui_->DiagramTypeLabel, 10044},
        {ui_->PrintDiagramPdf, 10045},        {ui_->BBR_Options_Button, 10047},    {ui_->CopyFigures, 10048},
        {ui_->CopyClipboard, 10049},          {ui_->CopyResToFile, 10050},         {ui_->CopyToExcel, 10051},
        {ui_->Print, 10052},                  {ui_->Print_heatusage_Command, 15216}};
    for (const auto& [w, n] : captions) {
        const QString t = Q(presenter_.texts().Strings(n));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
        else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    }
    setWindowTitle(Q(presenter_.texts().Strings(3232)));
    ui_->BBR_DemandHead->setText(Q(presenter_.texts().Strings(10035)));
    ui_->BBR_SimulatedHead->setText(Q(presenter_.texts().Strings(10036)));
}

QFrame* ResultWindow::regulationFrame() const { return ui_->BBR_Frame; }

void ResultWindow::fillRegulation() {
    const RegulationPanelModel m = presenter_.RegulationPanel();
    ui_->BBR_Head->setText(Q(m.heading));
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        findChild<QLabel*>(QStringLiteral("BBR_Variable_%1").arg(i))->setText(Q(m.variable[k]));
        demandCells_[k]->setText(Q(m.demand[k].text));
        Paint(demandCells_[k], m.demand[k].coloured, m.demand[k].background);
        simulatedCells_[k]->setText(Q(m.simulated[k].text));
        Paint(simulatedCells_[k], m.simulated[k].coloured, m.simulated[k].background);
        // White figures stay readable on the dark green and the red.
        if (m.simulated[k].coloured)
            simulatedCells_[k]->setStyleSheet(simulatedCells_[k]->styleSheet() + QStringLiteral(" color: white;"));
    }
    ui_->BBR_ZON_Head->setText(Q(m.zoneHead));
    ui_->BBR_ZON->setText(Q(m.zone));
    ui_->BBR_Version->setText(Q(m.version));
    ui_->BBR_Byggnad->setText(Q(m.building));
    ui_->BBR_ElCheck->setText(Q(m.elCheckText));
    ui_->BBR_StorCheck->setText(Q(m.storCheckText));
    ui_->BBR_ElCheck->setVisible(m.elCheckVisible);
    ui_->BBR_StorCheck->setVisible(m.storCheckVisible);
    Paint(ui_->BBR_Frame, m.coloured, m.frame);
    // The frame's colour is the panel's; the cells above keep their own.
    if (m.coloured)
        ui_->BBR_Frame->setStyleSheet(QStringLiteral("QFrame#BBR_Frame { background-color: %1; }").arg(QC(m.frame).name()));
    Paint(ui_->BBR_ElCheck, m.coloured, m.frame);
    Paint(ui_->BBR_StorCheck, m.coloured, m.frame);
    ui_->BBR_Notice->setText(Q(m.notice));
    ui_->BBR_Notice->setVisible(!m.notice.empty());
    helpBox_->hide();
    emit regulationHeadingChanged(Q(m.heading));
}

void ResultWindow::showRegulationHelp(const RegulationHelp& h, QWidget* cell) {
    if (h.textSet) helpText_->setText(Q(h.text));
    const QString colours = QStringLiteral("background-color: %1; color: %2;")
                                .arg(QC(h.background).name(), QC(h.foreground).name());
    helpBox_->setStyleSheet(QStringLiteral("QFrame#BBRShowHelp { %1 }").arg(colours));
    helpText_->setStyleSheet(colours);
    helpBox_->adjustSize();
    // Beside the hovered row, never over its name or its values.
    QRect row;
    for (int i = 0; i < 3; ++i)
        if (cell == demandCells_[static_cast<std::size_t>(i)] || cell == simulatedCells_[static_cast<std::size_t>(i)])
            for (const char* part : {"BBR_Variable_%1", "BBR_Demand_%1", "BBR_Simulated_%1"})
                if (const QWidget* w = ui_->BBR_Frame->findChild<QWidget*>(QString::fromLatin1(part).arg(i)))
                    row |= QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    if (row.isNull()) row = QRect(ui_->BBR_Frame->mapTo(this, QPoint(0, 0)), QSize(ui_->BBR_Frame->width(), 1));
    // Nor over the panel's other rows and marks, nor over a button of the
    // window (the regulation settings beside the panel once lay under it).
    helpBox_->move(PlaceBesideRow(VisibleRoom(this), row, helpBox_->size(), valuesAndButtons(helpBox_)));
    helpBox_->raise();
    helpBox_->setVisible(h.visible);
}

void ResultWindow::MoveInDemand(int row) {
    QWidget* cell = row >= 0 && row < 3 ? demandCells_[static_cast<std::size_t>(row)] : nullptr;
    showRegulationHelp(presenter_.RegulationHelpDemand(row), cell);
}

void ResultWindow::MoveInActual(int row) {
    QWidget* cell = row >= 0 && row < 3 ? simulatedCells_[static_cast<std::size_t>(row)] : nullptr;
    showRegulationHelp(presenter_.RegulationHelpActual(row), cell);
}

void ResultWindow::ShowFulltext(int column, int row) {
    // Column 0 is `Restot_E`, 1 `Resdag_E`, 2 `Resnatt_E`.
    static constexpr int kCell[] = {2, 0, 1};
    if (column < 0 || column > 2) return;
    const QLabel* label = valueLabel(row, kCell[column]);
    if (!label) return;
    // The menu's "help box in tables" governs this box too.
    if (!presenter_.showHelpTable) {
        fullTextBox_->hide();
        return;
    }
    const ValueExplanation e = presenter_.Explain(row, column);
    fullText_[0]->setText(Q(e.line0));
    fullText_[1]->setText(Q(e.line1));
    const QLabel* whole = valueLabel(row, 2);
    const QPalette pal = whole->palette();
    fullTextBox_->setStyleSheet(QStringLiteral("QFrame#Full_text_box { background-color: %1; }")
                                    .arg(pal.color(whole->backgroundRole()).name()));
    // Level with the row, right of every value and control of the panel,
    // so that it covers none of them (beside the panel where the panel has
    // no room); where the window has none there, below or above the row,
    // over other rows but never over the row's own name or values.
    const QWidget* panel = ui_->EnergiInSiff;
    int free = 0;
    for (const QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(panel)) free = std::max(free, c->geometry().right() + 1);
    // The row: its name and values, reaching to the free area's edge.
    QRect line = label->geometry();
    for (const auto& r : rows_)
        if (r.row == row) {
            if (r.name->isVisibleTo(panel)) line |= r.name->geometry();
            for (const QLabel* c : r.cells)
                if (c->isVisibleTo(panel)) line |= c->geometry();
        }
    line.setRight(std::max(line.right(), free - 1));
    line.moveTopLeft(panel->mapTo(this, line.topLeft()));
    fullTextBox_->move(PlaceBesideRow(VisibleRoom(this), line, fullTextBox_->size()));
    fullTextBox_->raise();
    fullTextBox_->show();
}

void ResultWindow::MouseMoveOnDiagram(int element, double x, double y) {
    mouseX = x;
    mouseY = y;
    const int type = diagrams_->Pl_DiagramType;
    if (!ReadsCurves(type)) return;
    const std::string sign = presenter_.session().services().settings.DecimalSign;
    const auto r = ShowCurvID(diagrams_->registry(), type, element, x, y, &presenter_.texts(),
                              sign.empty() ? '.' : sign[0]);
    if (!r) return;
    for (int i = 0; i < 5; ++i) descriptionText_[i]->setText(Q(r->lines[static_cast<std::size_t>(i)]));
    descriptionText_[4]->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;").arg(QC(r->background).name(), QC(r->foreground).name()));
    descriptionTimer_->start();
    descriptionBox_->adjustSize();
    // Beside the picture: right edge at the window's inner right edge, bottom level with the picture's.
    const PictureBox* picture = varak_[element == 1 ? 0 : 1];
    const QPoint bottom = picture->mapTo(this, QPoint(0, picture->height()));
    descriptionBox_->move(width() - descriptionBox_->width(), bottom.y() - descriptionBox_->height());
    descriptionBox_->raise();
    const QWidget* holder = ui_->ChartHolder;
    // 5000 twips of the original window.
    descriptionBox_->setVisible(holder->width() > Px(5000) && holder->height() > Px(5000) && presenter_.showHelpGraph);
}

void ResultWindow::MouseUpOnDiagram(int element, double x, double y) {
    if (!presenter_.showInfoOnClick) return;
    const GraphData* data = diagrams_->data();
    if (!data) return;
    for (PictureBox* p : varak_) {
        p->surface().setForeColour(RGB(0, 0, 0));
        p->surface().line(mouseX, -200, mouseX, 1000);
        p->refresh();
    }
    const std::string sign = presenter_.session().services().settings.DecimalSign;
    const DurationReadout r = DurationAt(*data, diagrams_->Pl_DiagramType, element, x, y, &presenter_.texts(),
                                         sign.empty() ? '.' : sign[0]);
    for (int i = 0; i < 6; ++i) infoText_[i]->setText(Q(r.Ftemp[static_cast<std::size_t>(i)]));
    if (!r.caption.empty()) infoWindow_->setWindowTitle(Q(r.caption));
    infoWindow_->show();
}

void ResultWindow::StoredataAreaCancel_Click() {
    diagramShown_ = false;
    refresh();
    setWindowTitle(Q(presenter_.ResetCaption()));
}

void ResultWindow::copyBarChart() {
    const QPixmap picture = barChartPicture(ui_->Selection->currentIndex());
    if (!picture.isNull()) QApplication::clipboard()->setPixmap(picture);
}

QPixmap ResultWindow::barChartPicture(int selection) {
    const bool energy = selection == 1;
    // The chart drawn as the window draws it, on a picture of 9600 × 7600 twips.
    const int saved = presenter_.View().Precentation_Mode_G;
    const int savedD = presenter_.View().Precentation_Mode_D;
    presenter_.SetMeAt(energy ? 1 : 2, savedD);
    QPixmap picture;
    {
        // A view of its own, so the window's chart keeps its size and content.
        QChartView view(buildChart(true));
        view.setRenderHint(QPainter::Antialiasing);
        const int height = Px(7600);
        view.resize(copyShape_ == 0 ? 2 * height : copyShape_ == 1 ? height : Px(9600), height);
        picture = view.grab();
    }
    presenter_.SetMeAt(saved, savedD);
    return picture;
}

namespace {
// Where a chart goes on its page: below the page form's head, within its frame.
const QRectF kChartAreaCm(1.6, 5.0, 17.9, 21.5);

// The largest rectangle of the picture's proportions in `area`, at its top left.
QRectF Fitted(const QRectF& area, QSizeF picture) {
    const double scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    return QRectF(area.topLeft(), picture * scale);
}
}  // namespace

bool ResultWindow::printChartOnFormPage(const QString& path, const std::string& title,
                                        const std::function<void(QPainter&, const QRectF&)>& paint) {
    ProjectSession& session = presenter_.session();
    const PageFormSources src = ReportPageSourcesOf(session.project(), session.files(), session.run().clock());
    const std::string failure = PrintFormPageToPdf(
        session.services().settings, session.services().ui, path.toStdString(), title,
        [&](Printing& e) { Blankett(e, title, 1, std::nullopt, 0, src); }, paint, kChartAreaCm);
    return failure.empty();
}

bool ResultWindow::printChartToPdf(const QString& path, int selection) {
    const QPixmap picture = barChartPicture(selection);
    if (picture.isNull()) return false;
    QApplication::clipboard()->setPixmap(picture);
    // On the program's page form: the project, the date and the page's number with the chart.
    const std::string title = presenter_.texts().Strings(selection == 1 ? 7083 : 7084);
    const bool ok = printChartOnFormPage(path, title, [&](QPainter& p, const QRectF& area) {
        p.drawPixmap(Fitted(area, picture.size()), picture, QRectF(picture.rect()));
    });
    if (!ok) presenter_.session().services().ui.message(presenter_.texts().Strings(9072) + path.toStdString());
    return ok;
}

void ResultWindow::fitDiagramPictures() {
    const int gap = pictures_->layout() ? pictures_->layout()->spacing() : 6;
    const int w = std::max(kLeastPictureWidth, (pictures_->width() - std::max(gap, 0)) / 2);
    const int h = std::max(kLeastPictureHeight, pictures_->height());
    if (varak_[0]->pictureSize() == QSize(w, h)) return;
    for (PictureBox* p : varak_) p->resizePicture(w, h);
    if (diagramShown_) drawDiagrams();
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (watched == pictures_) {
        if (t == QEvent::Resize || t == QEvent::Show) fitDiagramPictures();
        return QWidget::eventFilter(watched, event);
    }
    if ((watched == helpBox_ || watched == fullTextBox_ || watched == helpMenu_) &&
        (t == QEvent::Show || t == QEvent::Hide) && closeHelp_) {
        // Escape is the boxes' only while one is open: otherwise it stays
        // with the windows of the work area.
        closeHelp_->setEnabled(helpBox_->isVisible() || fullTextBox_->isVisible() || helpMenu_->isVisible());
    }
    const bool over = t == QEvent::Enter || t == QEvent::MouseMove;
    if ((watched == helpMenu_ || watched == helpTexts_[0] || watched == helpTexts_[1]) && t == QEvent::MouseButtonRelease) {
        helpMenu_->hide();
        return true;
    }
    if (watched == ui_->ViewDurationSelect) {
        if (t == QEvent::Enter && ui_->ViewDurationSelect->isEnabled()) showDurationChoice();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == chart_->viewport() || watched == ui_->ChartHolder) {
        if (over) typeOfDuration_->hide();
        if (watched == chart_->viewport() && t == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton && presenter_.View().Precentation_Mode_G != 6) {
            openBarOptions();
            return true;
        }
        if (t == QEvent::Leave && watched == chart_->viewport()) descriptionBox_->hide();
        return QWidget::eventFilter(watched, event);
    }
    for (int i = 0; i < 3; ++i) {
        if (watched == demandCells_[static_cast<std::size_t>(i)] && over) {
            MoveInDemand(i);
            return false;
        }
        if (watched == simulatedCells_[static_cast<std::size_t>(i)] && over) {
            MoveInActual(i);
            return false;
        }
    }
    // The pointer over the frame or the panel away from every cell takes
    // the box away; a move over a cell that the cell passes on to them
    // leaves it.
    const auto overCell = [event](QWidget* holder, const auto& isCell) {
        const auto* e = dynamic_cast<const QSinglePointEvent*>(event);
        const QWidget* under = e ? holder->childAt(e->position().toPoint()) : nullptr;
        return under && isCell(under);
    };
    if (watched == ui_->BBR_Frame && over) {
        if (!overCell(ui_->BBR_Frame, [this](const QWidget* c) {
                return std::find(demandCells_.begin(), demandCells_.end(), c) != demandCells_.end() ||
                       std::find(simulatedCells_.begin(), simulatedCells_.end(), c) != simulatedCells_.end();
            }))
            helpBox_->hide();
        return false;
    }
    if (t == QEvent::MouseButtonRelease &&
        (watched == ui_->BBR_Version || watched == ui_->BBR_StorCheck || watched == ui_->BBR_Byggnad ||
         watched == ui_->BBR_ZON || watched == ui_->BBR_ElCheck)) {
        if (!refreshing_) fillRegulation();
        return false;
    }
    for (int d = 0; d < 2; ++d)
        if (watched == varak_[d] && (t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
            const auto* m = static_cast<QMouseEvent*>(event);
            const QPointF at = varak_[d]->qtSurface().toUser(m->position());
            if (t == QEvent::MouseMove) MouseMoveOnDiagram(d + 1, at.x(), at.y());
            else MouseUpOnDiagram(d + 1, at.x(), at.y());
            return false;
        }
    if (over) {
        for (const auto& r : rows_) {
            if (watched == r.name) {
                fullTextBox_->hide();
                return false;
            }
            for (int c = 0; c < 3; ++c)
                if (watched == r.cells[c]) {
                    static constexpr int kColumn[] = {1, 2, 0};
                    ShowFulltext(kColumn[c], r.row);
                    return false;
                }
        }
        if (watched == ui_->EnergiInSiff && !overCell(ui_->EnergiInSiff, [this](const QWidget* c) {
                return std::any_of(rows_.begin(), rows_.end(), [c](const RowLabels& r) {
                    return std::find(std::begin(r.cells), std::end(r.cells), c) != std::end(r.cells);
                });
            }))
            fullTextBox_->hide();
    }
    // A box explains the cell under the pointer only: it goes when the
    // pointer leaves the cell, the panel or the window.
    if (t == QEvent::Leave) {
        for (int i = 0; i < 3; ++i)
            if (watched == demandCells_[static_cast<std::size_t>(i)] ||
                watched == simulatedCells_[static_cast<std::size_t>(i)])
                helpBox_->hide();
        if (watched == ui_->BBR_Frame) helpBox_->hide();
        if (watched == ui_->EnergiInSiff) fullTextBox_->hide();
        for (const auto& r : rows_)
            for (QLabel* c : r.cells)
                if (watched == c) fullTextBox_->hide();
    }
    return QWidget::eventFilter(watched, event);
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
    // Another view puts the curve choice away.
    if (typeOfDuration_ && g != 3) typeOfDuration_->hide();
    presenter_.SetMeAt(g, d);
    diagramShown_ = false;
    refresh();
}

void ResultWindow::showEnergyBars() { showBarView(1); }

void ResultWindow::showPowerBars() { showBarView(2); }

void ResultWindow::showBarView(int g) {
    const int d = presenter_.View().Precentation_Mode_D;
    if (typeOfDuration_) typeOfDuration_->hide();
    presenter_.SetMeAt(g, d == 3 ? 1 : d == 4 ? 2 : d);
    presenter_.Staples_NewData();
    diagramShown_ = false;
    refresh();
}

void ResultWindow::showPlant() { setView(6, presenter_.View().Precentation_Mode_D); }

void ResultWindow::setQuickChoiceShown(bool shown) {
    for (QPushButton* b : {ui_->ViewEnergyStapleSelect, ui_->ViewPowerStapleSelect, ui_->ViewDurationSelect,
                           ui_->ViewSystemSelect})
        b->setHidden(!shown);
}

bool ResultWindow::quickChoiceShown() const { return !ui_->ViewEnergyStapleSelect->isHidden(); }

PictureBox* ResultWindow::diagramPicture(int dayPart) const {
    return dayPart == 1 || dayPart == 2 ? varak_[dayPart - 1] : nullptr;
}

void ResultWindow::offerDiagramTypes(std::function<bool(int)> offered) {
    offeredTypes_ = std::move(offered);
    fillDiagramTypes();
}

void ResultWindow::fillDiagramTypes() {
    QComboBox* list = ui_->DiagramType;
    const int current = list->count() > 0 ? list->currentData().toInt() : 99;
    const bool was = refreshing_;
    refreshing_ = true;
    list->clear();
    list->addItem(Q(presenter_.texts().Strings(ChartTitleText(presenter_.View().Precentation_Mode_G))), QVariant(99));
    // The types under the captions of their menu items.
    const std::map<int, int> typeTexts = {{-3, 5239}, {-2, 6230}, {-1, 6226}, {0, 6229}, {1, 6227}, {2, 6228}, {3, 6231}, {4, 6232}};
    for (const auto& [type, name] : DiagramPresenter::Types()) {
        if (offeredTypes_ && !offeredTypes_(type)) continue;
        const auto t = typeTexts.find(type);
        list->addItem(t == typeTexts.end() ? Q(name) : Q(presenter_.texts().Strings(t->second)), QVariant(type));
    }
    const int again = list->findData(QVariant(current));
    list->setCurrentIndex(again >= 0 ? again : 0);
    refreshing_ = was;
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

void ResultWindow::markArea(int area) {
    diagrams_->Pl_MarkedArea = area >= 0 && area <= 4 ? area : -1;
    showDiagramType(0);
}

int ResultWindow::markedArea() const { return diagrams_->Pl_MarkedArea; }

void ResultWindow::drawDiagrams() {
    for (PictureBox* p : varak_) p->surface().clear();
    diagrams_->Draw(varak_[0]->surface(), varak_[1]->surface());
    for (PictureBox* p : varak_) p->refresh();
}

bool ResultWindow::printDiagramToPdf(const QString& path) {
    // Written beside the target and renamed over it, so that a failed printout leaves the old file.
    if (!diagramShown_) {
        // The chart on screen, drawn again as lines and text on the page
        // form: its title in the form's head, its axes and legend as the
        // window shows them.
        const int mode = presenter_.View().Precentation_Mode_G;
        const int titleText = ChartTitleText(mode);
        QChartView view(buildChart(true));
        view.setRenderHint(QPainter::Antialiasing);
        const int height = Px(7600);
        view.resize(copyShape_ == 0 ? 2 * height : copyShape_ == 1 ? height : Px(9600), height);
        (void)view.grab();  // lays the chart out at that size, as the window is
        return printChartOnFormPage(path, presenter_.texts().Strings(titleText), [&](QPainter& p, const QRectF& area) {
            view.render(&p, Fitted(area, view.size()), view.viewport()->rect());
        });
    }
    // The diagram type shown, under the page form, numbered: the diagram's
    // name as the window's choice names it, of the day.
    ProjectSession& session = presenter_.session();
    const PageFormSources src = ReportPageSourcesOf(session.project(), session.files(), session.run().clock());
    const std::string title = ui_->DiagramType->currentText().toStdString();
    const std::string failure = PrintToPdf(session.services().settings, session.services().ui, path.toStdString(),
                                           title, [&](Printing& e) {
                                               Blankett(e, title, 1, e.Text(1022), 0, src);
                                               diagrams_->PrintOnPage(e.Output(), e.Settings().prints());
                                           });
    return failure.empty();
}

void ResultWindow::refresh() {
    // One pass, never re-entered: a view change during the refresh waits for the next one.
    if (refreshing_) return;
    try {
        refreshPass();
    } catch (const std::exception& e) {
        // Told, and the window keeps what the pass had shown so far.
        refreshing_ = false;
        tellFailure(e, 15166);
    }
}

void ResultWindow::tellFailure(const std::exception& e, int title) {
    const TextTable& t = presenter_.texts();
    presenter_.session().services().ui.message(t.Strings(1307) + e.what(), t.Strings(title), MessageIcon::Information);
}

void ResultWindow::refreshPass() {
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
    fillRegulation();
    chart_->setVisible(!diagramShown_);
    pictures_->setVisible(diagramShown_);
    ui_->ChartHolder->setMinimumSize(diagramShown_ ? pictureRoom_ : chartRoom_);
    // The diagram-type box names what the window draws: over a chart the
    // chart's own name (it once said "Flow", the last diagram chosen, over
    // the energy bars, and then a bare dash), over the pictures the type's.
    if (const int chartEntry = ui_->DiagramType->findData(QVariant(99)); chartEntry >= 0) {
        ui_->DiagramType->setItemText(chartEntry, Q(presenter_.texts().Strings(ChartTitleText(v.Precentation_Mode_G))));
        if (!diagramShown_) ui_->DiagramType->setCurrentIndex(chartEntry);
    }
    showHeatProductionOptions();
    tariffPanel_->watchCostCells(this);
    if (v.Precentation_Mode_G != 6) tariffPanel_->hide();
    if (diagramShown_) drawDiagrams();
    else drawChart();
    drawHeatProduction();
    refreshing_ = false;
    emit refreshed();
}

// The heat-production diagram as the last run left it: its frame, white
// plot area and lines in their order (grid first, curves last).
void ResultWindow::drawHeatProduction() {
    const HeatProductionDiagram& d = presenter_.session().project().results.HeatProduction;
    drawHP_->setVisible(d.visible && d.mode != 0);
    if (!drawHP_->isVisibleTo(this)) return;
    DrawingSurface& s = drawHP_->surface();
    s.clear();
    s.setScale(d.left, d.top, d.right, d.bottom);
    s.fillBox(d.boxX1, d.boxY1, d.boxX2, d.boxY2, static_cast<Colour>(HeatProductionDiagram::kWhite));
    for (const HeatProductionLine& l : d.lines) {
        s.setForeColour(static_cast<Colour>(l.colour));
        s.line(l.x1, l.y1, l.x2, l.y2);
    }
    drawHP_->refresh();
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
    const bool supply = presenter_.View().Precentation_Mode_G == 6;
    supplyPanel_->setVisible(supply);
    if (supply) ui_->ViewResInSiff->hide();
    try {
        if (!supply) fillNumberRows();
        else {
            supplyPanel_->SetPrimenergySiff();
            // Bought fuel in different quantity units makes no diagram: its cost is shown instead.
            std::int32_t& kind = presenter_.session().services().settings.Precentation_Mode_PE;
            if (!supplyPanel_->commonUnit() && kind == 2) kind = 3;
            graf_[2]->setEnabled(supplyPanel_->commonUnit());
        }
    } catch (const std::exception& e) {
        tellFailure(e, 15167);
    }
}

void ResultWindow::fillNumberRows() {
    const NumbersPanel p = presenter_.Numbers();
    heading_->setText(Q(p.heading));
    barUnit_ = Q(p.unitText);
    const QColor regulation = p.regulationMet ? QColor(0, 0x80, 0) : QColor(0xff, 0, 0);
    for (const auto& r : rows_) {
        const PanelRow* row = p.Find(r.row);
        if (!row) continue;
        const int top = Px(row->top);
        r.name->setText(Q(row->name));
        // Room for the longest row name ("Total värme utan varmvatten").
        r.name->setGeometry(4, top, 184, 18);
        const std::string* texts[] = {&row->day, &row->night, &row->total};
        for (int c = 0; c < 3; ++c) {
            r.cells[c]->setText(Q(*texts[c]));
            // A little narrower than they were, to leave the row's help button room.
            r.cells[c]->setGeometry(190 + 60 * c, top, 56, 18);
            r.cells[c]->setStyleSheet(r.row == 21 ? QStringLiteral("color: %1").arg(regulation.name()) : QString());
            r.cells[c]->setVisible(row->visible);
        }
        r.name->setVisible(row->visible);
        if (const auto h = rowHelp_.find(r.row); h != rowHelp_.end()) {
            h->second->setGeometry(366, top + 1, 16, 16);
            h->second->setVisible(row->visible);
        }
    }
    netNeedEnergy_ = p.energy;
    int height = Px(p.layout.height) + 40;
    netHeading_->setVisible(p.netNeedShown);
    netPanel_->setVisible(p.netNeedShown);
    if (p.netNeedShown) {
        const int top = Px(p.layout.height) + 8;
        netHeading_->setGeometry(4, top, 374, 18);
        netPanel_->move(4, top + 22);
        for (int i = 0; i < 2; ++i) {
            const PanelRow& r = p.netNeed[static_cast<std::size_t>(i)];
            const std::string* texts[] = {&r.name, &r.day, &r.night, &r.total};
            for (int c = 0; c < 4; ++c) netCells_[i][c]->setText(Q(*texts[c]));
        }
        height = top + 22 + 40 + 10;
    }
    viewInput_->setChecked(presenter_.ShowStoredHeat());
    viewInput_->setGeometry(4, height, 374, 20);
    height += 24;
    ui_->EnergiInSiff->resize(382, height);
}

void ResultWindow::drawChart() {
    QChart* chart = buildChart();
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
    // The bars explain themselves under the pointer, in the unit of the view.
    for (QAbstractSeries* s : chart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) {
            connect(bars, &QAbstractBarSeries::hovered, this, [this](bool on, int index, QBarSet* set) {
                barHovered(on, index, set ? set->label() : QString(), set && index >= 0 && index < set->count() ? set->at(index) : 0.0);
            });
            // A bar clicked in the bar views offers to copy it onto another.
            connect(bars, &QAbstractBarSeries::clicked, this, [this](int index, QBarSet*) {
                const int g = presenter_.View().Precentation_Mode_G;
                if (g == 1 || g == 2) barPanels_->OpenCopyPanel(index + 1);
            });
        }
}

void ResultWindow::barHovered(bool on, int index, const QString& series, double value) {
    typeOfDuration_->hide();
    const QWidget* holder = ui_->ChartHolder;
    // Only over a bar, in a chart area of more than 5000 twips each way, and
    // while the help box in diagrams is chosen (the menu's toggle once did
    // nothing over the bars).
    if (!on || index < 0 || holder->width() <= Px(5000) || holder->height() <= Px(5000) || !presenter_.showHelpGraph) {
        descriptionBox_->hide();
        return;
    }
    const std::string sign = presenter_.session().services().settings.DecimalSign;
    // The bar's figure with its digits that matter and at least the result
    // decimals the numbers panel shows: whole-number results would read 8
    // where the bar holds 7.756, the chart's own digits "59.532745".
    const QString number = Q(FigureUnderPointer(value, presenter_.View().ResDecimals, sign.empty() ? '.' : sign[0]));
    const QString lines[5] = {QString(), series, number + " " + barUnit_, QString(), QString()};
    for (int i = 0; i < 5; ++i) descriptionText_[i]->setText(lines[i]);
    descriptionText_[4]->setStyleSheet(QString());
    descriptionBox_->adjustSize();
    // 1000 twips right of and below the pointer, kept inside the window.
    QPoint at = mapFromGlobal(QCursor::pos()) + QPoint(Px(1000), Px(1000));
    at.setX(std::min(at.x(), width() - descriptionBox_->width()));
    at.setY(std::min(at.y(), height() - descriptionBox_->height()));
    descriptionBox_->move(std::max(0, at.x()), std::max(0, at.y()));
    descriptionBox_->raise();
    descriptionBox_->show();
    descriptionTimer_->start();
}

void ResultWindow::showDurationChoice() {
    static constexpr int kCurves[] = {544, 5370, 3336, 1050, 1010};
    const bool two = presenter_.session().project().run.Pl_UserDayLast == 2;
    const TextTable& texts = presenter_.texts();
    for (int i = 0; i < 5; ++i) {
        const std::string name = texts.Strings(kCurves[i]);
        durationButtons_[0][i]->setText(Q(two ? name + " " + texts.Strings(7578) : name));
        durationButtons_[1][i]->setText(Q(name + " " + texts.Strings(7579)));
        // One kind of day: the weekend row has no curves to offer.
        durationButtons_[1][i]->setVisible(two);
    }
    typeOfDuration_->adjustSize();
    const QPoint below = ui_->ViewDurationSelect->mapTo(this, QPoint(0, ui_->ViewDurationSelect->height()));
    typeOfDuration_->move(std::max(0, std::min(below.x(), width() - typeOfDuration_->width())), below.y());
    typeOfDuration_->raise();
    typeOfDuration_->show();
}

void ResultWindow::chooseDuration(int dayType, int index) {
    static constexpr int kDiagram[] = {-1, 1, 0, -2, 4};
    if (index < 0 || index > 4) return;
    const int d = presenter_.View().Precentation_Mode_D;
    setView(3, d == 1 ? 3 : d == 2 ? 4 : d);
    diagrams_->USERDAY_I = dayType;
    typeOfDuration_->hide();
    showDiagramType(kDiagram[index]);
    emit durationCurveChosen(dayType, kDiagram[index]);
}

QChart* ResultWindow::buildChart(bool nameEveryBar) const {
    const ResultViewSettings v = presenter_.View();
    auto* chart = new QChart;
    // Beside the bars, one row a part: below them the names of seven parts
    // are cut at the window's default size.
    chart->legend()->setAlignment(Qt::AlignRight);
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
                                                               v.Precentation_Mode_PE, presenter_.heatProductionPerM2)
                                                         : presenter_.EnergyChart();
        const bool detailed = g.seriesLabels.size() == 7;
        const auto bw = SeriesPatterns(detailed, true, g.showCooling);
        // The heat-production view and the detailed layout are always stacked.
        const bool stacked = detailed || v.Precentation_Mode_G == 6 || v.StaplesPropStacking != 0;
        QAbstractBarSeries* series =
            stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries) : new QBarSeries;
        // A legend entry for each series with a segment, and for no other.
        for (std::size_t s : DrawnSeries(g)) {
            auto* set = new QBarSet(Q(g.seriesLabels[s]));
            const QColor colour = kSeriesColours[detailed ? s : (s == 0 ? 1 : s == 1 ? 5 : 6)];
            if (v.StaplesPropBW != 0 && v.Precentation_Mode_G != 6) {
                // Black and white: black patterns on white, the last series solid white.
                const SeriesStyle st = bw[std::min<std::size_t>(s + 1, 7)];
                set->setBrush(st.brush == 1 ? QBrush(QC(st.fill)) : QBrush(QC(st.patternColour), PatternStyle(st.pattern)));
                set->setBorderColor(Qt::black);
            } else {
                set->setColor(colour);
            }
            for (const auto& row : g.values) *set << row[s];
            series->append(set);
        }
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        // An unnamed bar, and a single bar, carry no label; blanks of their
        // own length keep the axis' categories apart.
        const std::vector<std::string> labels =
            nameEveryBar ? g.barNames : BarRowLabels(g.barNames, static_cast<int>(g.barNames.size()));
        for (std::size_t i = 0; i < labels.size(); ++i)
            x->append(labels[i].empty() ? QString(static_cast<int>(i) + 1, QChar(' ')) : Q(labels[i]));
        auto* y = new QValueAxis;
        y->setTitleText(Q(g.heading));
        if (v.Precentation_Mode_G == 1 || v.Precentation_Mode_G == 2) {
            const ValueScale scale = AxisScale(g, v, v.Precentation_Mode_G == 1);
            y->setRange(scale.minimum, scale.maximum);
            y->setTickCount(scale.majorDivisions + 1);
            y->setMinorTickCount(std::max(scale.minorDivisions - 1, 0));
        } else if (v.Precentation_Mode_G == 6) {
            // The stacked bars' reach on steps of 1, 2 or 5 times a power of
            // ten, as the printed diagram has it: Qt's own five ticks gave
            // 8929.9 and 17859.8.
            double high = 0, low = 0;
            for (const auto& row : g.values) {
                double up = 0, down = 0;
                for (double value : row) (value >= 0 ? up : down) += value;
                high = std::max(high, up);
                low = std::min(low, down);
            }
            double minimum = 0, maximum = 1, step = 0.1;
            RoundValueAxis(low, high, minimum, maximum, step);
            y->setRange(minimum, maximum);
            y->setTickCount(std::clamp(static_cast<int>(std::lround((maximum - minimum) / step)), 1, 20) + 1);
            y->setLabelFormat(step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%g"));
        }
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    return chart;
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
    w->Translate([&texts = presenter_.texts()](int n) { return texts.Strings(n); });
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

void ResultWindow::buildHeatProductionOptions() {
    heatOptions_ = new QFrame(ui_->ChartHolder);
    heatOptions_->setObjectName(QStringLiteral("HeatProductionOptions"));
    auto* grid = new QGridLayout(heatOptions_);
    grid->setContentsMargins(4, 2, 4, 2);
    auto* kinds = new QButtonGroup(heatOptions_);
    for (int i = 1; i <= 4; ++i) {
        graf_[i] = new QRadioButton(heatOptions_);
        graf_[i]->setObjectName(QStringLiteral("Graf_%1").arg(i));
        kinds->addButton(graf_[i], i);
        // One figure a line: side by side the choices took more than the
        // room beside the tables and the chart, and ran under the tables.
        grid->addWidget(graf_[i], i - 1, 0);
        connect(graf_[i], &QRadioButton::clicked, this, [this, i] {
            presenter_.session().services().settings.Precentation_Mode_PE = i;
            drawChart();
        });
    }
    auto* per = new QButtonGroup(heatOptions_);
    const int perTexts[2] = {11492, 15165};
    for (int i = 0; i < 2; ++i) {
        perM2_[i] = new QRadioButton(Q(presenter_.texts().Strings(perTexts[i])), heatOptions_);
        perM2_[i]->setObjectName(QStringLiteral("PerM2_%1").arg(i));
        per->addButton(perM2_[i], i);
        grid->addWidget(perM2_[i], i, 1);
        connect(perM2_[i], &QRadioButton::clicked, this, [this, i] {
            presenter_.heatProductionPerM2 = i == 1;
            fillNumbers();
            showHeatProductionOptions();
            drawChart();
        });
    }
    grid->setColumnStretch(2, 1);
    ui_->chartLayout->insertWidget(0, heatOptions_);
    heatOptions_->hide();
}

void ResultWindow::showHeatProductionOptions() {
    const ResultViewSettings v = presenter_.View();
    const bool shown = v.Precentation_Mode_G == 6 && !diagramShown_;
    heatOptions_->setVisible(shown);
    if (!shown) return;
    const bool perM2 = presenter_.heatProductionPerM2;
    const auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    };
    for (int i = 1; i <= 3; ++i) {
        std::string t = presenter_.texts().Strings(4342 + i);
        if (perM2) t = i == 3 ? replaceAll(t, "kr", "kr/m²") : replaceAll(t, "kWh", "kWh/m²");
        graf_[i]->setText(Q(t));
    }
    graf_[4]->setText(perM2 ? QStringLiteral("CO2 [kg/m²]") : QStringLiteral("CO2 [kg]"));
    const int type = v.Precentation_Mode_PE;
    if (type >= 1 && type <= 4) graf_[type]->setChecked(true);
    perM2_[perM2 ? 1 : 0]->setChecked(true);
}

void ResultWindow::buildHelpPanel() {
    const TextTable& t = presenter_.texts();
    QWidget* panel = ui_->EnergiInSiff;
    for (const RowLabels& r : rows_) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QStringLiteral("HelpE_%1").arg(r.row));
        b->setText(QStringLiteral("?"));
        b->hide();
        connect(b, &QToolButton::clicked, this, [this, b, r] {
            QRect line(b->mapTo(this, QPoint(0, 0)), b->size());
            for (const QLabel* l : {r.name, r.cells[0], r.cells[1], r.cells[2]})
                if (l && l->isVisibleTo(this)) line |= QRect(l->mapTo(this, QPoint(0, 0)), l->size());
            showHelp(RowHelpText(r.row, presenter_.texts()), line);
        });
        rowHelp_[r.row] = b;
    }
    for (int i = 0; i < 2; ++i) {
        netHelp_[i] = new QToolButton(netPanel_);
        netHelp_[i]->setObjectName(QStringLiteral("Help_N_%1").arg(i));
        netHelp_[i]->setText(QStringLiteral("?"));
        netHelp_[i]->setGeometry(360, 20 * i + 1, 16, 16);
        // The net need is energy or power as the panel shows it.
        connect(netHelp_[i], &QToolButton::clicked, this, [this, i] {
            showHelp(NetNeedHelpText(2 * i + (netNeedEnergy_ ? 1 : 0), presenter_.texts()),
                     QRect(netHelp_[i]->mapTo(this, QPoint(0, 0)), netHelp_[i]->size()));
        });
    }
    netPanel_->resize(376, 40);
    helpMenu_ = new QFrame(this);
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    helpMenu_->setFrameShape(QFrame::Box);
    helpMenu_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(helpMenu_);
    layout->setContentsMargins(6, 4, 6, 4);
    for (int i : {1, 0}) {
        helpTexts_[i] = new QLabel(helpMenu_);
        helpTexts_[i]->setObjectName(QStringLiteral("HelpText_%1").arg(i));
        helpTexts_[i]->setWordWrap(true);
        helpTexts_[i]->installEventFilter(this);
        layout->addWidget(helpTexts_[i]);
    }
    QFont bold = helpTexts_[1]->font();
    bold.setBold(true);
    helpTexts_[1]->setFont(bold);
    auto* close = new QPushButton(Q(t.Strings(287)), helpMenu_);
    close->setObjectName(QStringLiteral("HelpCancel"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, helpMenu_, &QWidget::hide);
    helpMenu_->installEventFilter(this);
    helpMenu_->setFixedWidth(360);
    helpMenu_->hide();
}

void ResultWindow::showHelp(const std::string& text, const QRect& row) {
    helpTexts_[1]->setText(Q(presenter_.texts().Strings(7046)));
    QString shown = Q(text);
    shown.replace(QChar('\r'), QChar('\n'));
    helpTexts_[0]->setText(shown);
    helpMenu_->adjustSize();
    // Beside the row it explains, over no value and no button, in sight (it
    // once stood low over the numbers panel, over the mean U-value and the
    // settings button).
    helpMenu_->move(PlaceBesideRow(VisibleRoom(this), row, helpMenu_->size(), valuesAndButtons(helpMenu_)));
    helpMenu_->raise();
    helpMenu_->show();
}

std::vector<QRect> ResultWindow::valuesAndButtons(const QWidget* box) const {
    std::vector<QRect> keep;
    const auto add = [&](const QWidget* w) {
        if (w == box || box->isAncestorOf(w) || !w->isVisibleTo(this) || w->size().isEmpty()) return;
        for (const QWidget* other : {static_cast<const QWidget*>(helpBox_), static_cast<const QWidget*>(fullTextBox_),
                                     static_cast<const QWidget*>(helpMenu_)})
            if (other && other->isAncestorOf(w)) return;
        // Only the part in sight: a value scrolled out of its panel is not there.
        QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
        for (const QWidget* up = w->parentWidget(); up && up != this; up = up->parentWidget())
            r &= QRect(up->mapTo(this, QPoint(0, 0)), up->size());
        if (!r.isEmpty()) keep.push_back(r);
    };
    for (const QWidget* panel : {static_cast<const QWidget*>(ui_->EnergiInSiff), static_cast<const QWidget*>(netPanel_),
                                 static_cast<const QWidget*>(ui_->BBR_Frame)})
        if (panel)
            for (const QLabel* l : panel->findChildren<QLabel*>())
                if (!l->text().isEmpty()) add(l);
    for (const QAbstractButton* b : findChildren<QAbstractButton*>()) add(b);
    // And the other controls: the lists and the panels' scroll bars.
    for (const QComboBox* c : findChildren<QComboBox*>()) add(c);
    for (const QAbstractSlider* s : findChildren<QAbstractSlider*>()) add(s);
    return keep;
}

}  // namespace kd7
