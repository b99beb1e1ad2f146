#pragma once
// The result window `Res`: the view buttons, the numbers panel, the bar
// charts of the stored result sets, the duration curve and the
// heat-production diagram, and the copy and export buttons. Thin over
// `ResultPresenter`: it draws what the presenter returns and redraws on the
// `refresh` slot, which the program connects to the end of each calculation.
#include "output/ResultPresenter.h"
#include "output/graphs/DiagramPresenter.h"
#include "results/charts/BarOptions.h"

#include <functional>
#include <QPointer>

#include <QWidget>

#include <exception>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QChartView;
class QChart;
class QFrame;
class QRadioButton;
class QToolButton;
class QShortcut;
class QPainter;
class QRectF;
class QPixmap;
class QString;
class QTimer;
class QPagedPaintDevice;

namespace Ui {
class ResultWindow;
}

namespace kd7 {

class PictureBox;
class TariffPanel;
class CoRunPanel;
class BarPanels;
class EnergySupplyPanel;
class OptionRes;
class GraphOption;

class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(ResultPresenter& presenter, QWidget* parent = nullptr);
    ~ResultWindow() override;

    ResultPresenter& presenter() { return presenter_; }
    // The numbers panel's value labels (day, night, whole day) of a row; null when none.
    const QLabel* valueLabel(int row, int column) const;
    QWidget* numbersPanel() const;
    QWidget* chartArea() const;
    // The day (1) and night (2) diagram pictures (`Varak`).
    PictureBox* diagramPicture(int dayPart) const;
    // The year loop's heat-production diagram picture (`DrawHP`).
    PictureBox* heatProductionPicture() const { return drawHP_; }
    DiagramPresenter& diagrams() { return *diagrams_; }
    // Writes what the window shows into a PDF file: the chart on screen with
    // its title, axes and legend, or the shown diagram type printed for the
    // day part; false when it could not be written.
    bool printDiagramToPdf(const QString& path);
    QChartView* chartView() const { return chart_; }
    // True while the duration diagrams are shown instead of the bars.
    bool showsDiagram() const { return diagramShown_; }
    // The first value axis of the energy or power bars drawn automatically
    // in a unit, and as the settings draw them now.
    BarAxisRange barAxis(bool energy, int unit) const;
    BarAxisRange currentBarAxis(bool energy) const;
    // "Stapelinställningar": the bar-diagram options over this window.
    OptionRes* openBarOptions();
    // "Rapportdiagram": the report-diagram designer on the stored bars.
    GraphOption* openReportDiagram();

    // The regulation panel (`BBR_Frame`) and its help box (`BBRShowHelp`).
    QFrame* regulationFrame() const;
    QFrame* regulationHelpBox() const { return helpBox_; }
    // The pointer over a requirement (`BBR_Demand`) or a computed value (`BBR_Simulated`) of row i.
    void MoveInDemand(int row);
    void MoveInActual(int row);
    // The explanation box of the numbers panel (`Full_text_box`); column 0
    // the whole day, 1 the day part, 2 the night part.
    QFrame* fullTextBox() const { return fullTextBox_; }
    void ShowFulltext(int column, int row);
    // The diagram read-out: the description box and the information window
    // (`Inoomdiagram`), and the pointer over picture 1 or 2 at a point in
    // the picture's units (`ShowCurvID`) or released there.
    QFrame* descriptionBox() const { return descriptionBox_; }
    QWidget* infoWindow() const { return infoWindow_; }
    void MouseMoveOnDiagram(int element, double x, double y);
    void MouseUpOnDiagram(int element, double x, double y);
    // `Pv_MousePos`.
    double mouseX = 0, mouseY = 0;
    // `StoredataAreaCancel_Click`: the window shows the numbers anew and
    // takes the project's caption.
    void StoredataAreaCancel_Click();
    // `printmu2`: the chosen bar chart (0 power, 1 energy; `Selection`) on a
    // page of its own, the page titled "Energi" or "Effekt"; the chart's
    // picture stays on the clipboard. False when the page could not be made.
    // The picture keeps the chart's own proportions until `Wop` shapes it:
    // "Wide" (0) twice as wide as high, "Square" (1) as wide as high.
    bool printChartToPdf(const QString& path, int selection);
    // `CopyPanelOk`: the same picture onto the clipboard only.
    void copyBarChart();

public slots:
    // A calculation has finished: store the results into a bar and redraw.
    void calculationFinished();
    // Redraw everything from the presenter (`SetDataTo_Screen_Click`).
    void refresh();
    // `SetMeAt`.
    void setView(int g, int d);
    // The view buttons' views: the energy and power bars, the heat production.
    void showEnergyBars();
    void showPowerBars();
    void showPlant();
    // The quick-choice buttons above the results, shown or not.
    void setQuickChoiceShown(bool shown);
    bool quickChoiceShown() const;
    // The diagram-type choice: -3 .. 4 draw that diagram in the two pictures.
    void showDiagramType(int type);
    // The diagram types the "Diagram type" list offers: those `offered`
    // accepts (the owner's menu shows only the types that apply to the
    // project); the list is filled again at once.
    void offerDiagramTypes(std::function<bool(int)> offered);
    // The climate diagram with partial area 0..4 marked, -1 none ("DELYTOR").
    void markArea(int area);
    int markedArea() const;

signals:
    void refreshed();
    // The regulation panel's heading after a check ("Primärenergital" or
    // "Specifik energianvändning"); the main menu's item takes it.
    void regulationHeadingChanged(const QString& heading);
    // The regulation panel's "Inställningar" (`BBR_Options_Button`): the
    // options of the check; the main window opens them.
    void regulationOptionsRequested();
    // "&Skriv ut" of the print panel: all result tables through the print
    // engine, which the main window holds.
    void printTablesRequested();
    // "Skriv ut värmeproduktion": the heat-production tables on paper,
    // through the print engine the main window holds.
    void heatUsagePrintRequested();
    // A curve of the duration choice was chosen: its day type (1 workdays,
    // 2 weekends) and the diagram type it draws.
    void durationCurveChosen(int dayType, int diagramType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's steps, in order.
    void buildDiagramControls();
    QPixmap barChartPicture(int selection);
    // A chart on one page of the program's page form, drawn by `paint` into the page's chart area.
    bool printChartOnFormPage(const QString& path, const std::string& title,
                              const std::function<void(QPainter&, const QRectF&)>& paint);
    // The system view's diagram choice: `Graf`(1..4) and `PerM2`(0, 1).
    void buildHeatProductionOptions();
    void showHeatProductionOptions();
    void buildNumbersPanel();
    void buildViewButtons();
    void buildRegulationHelp();
    void buildExplanationBox();
    void buildReadOut();
    void buildPrinting();
    void translateCaptions();
    int copyShape_ = -1;  // `Wop`: none chosen, 0 wide, 1 square

    // A failed fill or refresh is told (text 1307 and the reason) and ends there.
    void fillNumbers();
    void fillNumberRows();
    void refreshPass();
    void tellFailure(const std::exception& e, int title);
    void fillRegulation();
    void showRegulationHelp(const RegulationHelp& h, QWidget* cell);
    void drawChart();
    // The duration view's curve choice `TypeOfDuration`: workday curves
    // (day type 1) and weekend curves (2), five each.
    void showDurationChoice();
    void chooseDuration(int dayType, int index);
    // The description box over the bar chart for the bar under the pointer.
    void barHovered(bool on, int index, const QString& series, double value);
    // The chart of the present bar view, made anew (the caller owns it).
    // On paper every bar carries its name, a single one too: the window
    // names a lone bar on its name button, which a page does not have.
    QChart* buildChart(bool nameEveryBar = false) const;
    void drawDiagrams();
    // The day and night pictures to half the chart's room each.
    void fitDiagramPictures();
    void fillBarList();
    void copyFigures();
    void copyResults();
    void saveText();
    void exportWorkbook();
    static ValueScale AxisScale(const ChartGrid& g, const ResultViewSettings& v, bool energy);

    ResultPresenter& presenter_;
    std::unique_ptr<Ui::ResultWindow> ui_;
    QChartView* chart_ = nullptr;
    std::unique_ptr<DiagramPresenter> diagrams_;
    PictureBox* varak_[2] = {nullptr, nullptr};
    QWidget* pictures_ = nullptr;
    // The year loop's heat-production diagram (`DrawHP`), shown while the
    // last run drew one (the command window's diagram mode).
    PictureBox* drawHP_ = nullptr;
    void drawHeatProduction();
    bool diagramShown_ = false;
    // The chart room's least size while the diagram pictures are shown (two
    // pictures whose texts stand apart), and its own otherwise, so that the
    // other views keep the window's room.
    QSize pictureRoom_, chartRoom_;
    struct RowLabels {
        int row;
        QLabel* name;
        QLabel* cells[3];
    };
    std::vector<RowLabels> rows_;
    // The help panel `HelpMenu` and the rows' help buttons (`HelpE`, `Help_N`).
    void buildHelpPanel();
    // Beside `row` (the button clicked, with its row's name and values).
    void showHelp(const std::string& text, const QRect& row);
    // What a help box must leave in sight, in this window's coordinates:
    // the values and names of the panels and every button, list and scroll
    // bar shown, but `box`'s own.
    std::vector<QRect> valuesAndButtons(const QWidget* box) const;
    std::map<int, QToolButton*> rowHelp_;
    QToolButton* netHelp_[2] = {};
    QFrame* helpMenu_ = nullptr;
    QShortcut* closeHelp_ = nullptr;
    QLabel* helpTexts_[2] = {};  // `HelpText`(0) the text, (1) the heading
    bool netNeedEnergy_ = true;
    QLabel* heading_ = nullptr;
    // The building's net need below the rows: heading, and per row (0
    // cooling, 1 heating) its name and the day, night and whole-day cells.
    QLabel* netHeading_ = nullptr;
    QWidget* netPanel_ = nullptr;
    QLabel* netCells_[2][4] = {};
    bool refreshing_ = false;
    std::function<bool(int)> offeredTypes_;
    void fillDiagramTypes();
    QPointer<OptionRes> options_;
    QPointer<GraphOption> designer_;
    QFrame* helpBox_ = nullptr;
    QLabel* helpText_ = nullptr;
    QFrame* fullTextBox_ = nullptr;
    QLabel* fullText_[2] = {nullptr, nullptr};
    QFrame* typeOfDuration_ = nullptr;
    QFrame* heatOptions_ = nullptr;
    QRadioButton* graf_[5] = {};   // 1..4
    QRadioButton* perM2_[2] = {};
    QPushButton* durationButtons_[2][5] = {};  // [0 `TypeOfDurSelV`, 1 `TypeOfDurSelH`][index]
    QString barUnit_;  // the unit of the present view (`UnitText`)
    QFrame* descriptionBox_ = nullptr;
    QLabel* descriptionText_[5] = {};
    QTimer* descriptionTimer_ = nullptr;
    QWidget* infoWindow_ = nullptr;
    QLabel* infoText_[6] = {};
    std::vector<QLabel*> demandCells_, simulatedCells_;
    BarPanels* barPanels_ = nullptr;
    // The system view's energy-supply figures, shown there instead of the numbers' rows.
    EnergySupplyPanel* supplyPanel_ = nullptr;
    QCheckBox* viewInput_ = nullptr;
    // The energy and power bars: a new view stores the results anew (`Staples_NewData`).
    void showBarView(int g);

    TariffPanel* tariffPanel_ = nullptr;
    CoRunPanel* coRunPanel_ = nullptr;

public:
    BarPanels& barPanels() { return *barPanels_; }
    // The system view's tariff panel (`DescribeTaxa`).
    TariffPanel& tariffPanel() { return *tariffPanel_; }
    // The co-run panel (`BatchVeiw`), shown while a combined run is the result.
    CoRunPanel& coRunPanel() { return *coRunPanel_; }
};

}  // namespace kd7
