#pragma once
// "Energifördelning": where the heat that leaves the building goes, as a
// table of the loss parts, their stacked bars and, in the summary view, a
// pie of the four main groups. The figures come from
// EnergyDistributionFigures; the window shows them, marks the rows of a
// selected bar or slice, copies the table or the chart and prints the
// distribution pages. It reads the last calculation's results only.
#include "results/gui/balance/EnergyDistributionFigures.h"

#include <QDialog>

#include <filesystem>
#include <string>

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QChart;
class QResizeEvent;
class QTableWidget;
class QHBoxLayout;
class QVBoxLayout;

namespace kd7 {

class ProjectSession;
struct ProjectRecord;
class Printing;
class TransForm;

class EnergyDistributionWindow : public QDialog {
    Q_OBJECT
public:
    explicit EnergyDistributionWindow(ProjectSession& session, QWidget* parent = nullptr);
    ~EnergyDistributionWindow() override;

    // The result kind k; the printout reads it too.
    int KindIndex() const { return kind_; }
    void SetKindIndex(int k);

    const DistributionFigures& figures() const { return figures_; }
    QTableWidget* tableWidget() const { return grid_; }
    QChartView* barChart() const { return bars_; }
    QChartView* pieChart() const { return pie_; }
    // The grid row of figure row r, -1 when the view does not show it.
    int gridRowOf(int r) const;
    bool marked(int r) const;

    // Redraws from the options as they are now.
    void DrawAll();
    // Marks the rows of bar series s (1 bottom) or of a pie slice's row.
    void selectSeries(int s);
    void selectSliceRow(int r);
    // The printed distribution page of the view shown, as a PDF file.
    bool printTo(const std::filesystem::path& file);
    std::string copyText() const { return DistributionCopyText(figures_); }
    // "> excel": every class's losses of a fresh calculation of a copy
    // of the project, into a workbook; a failure is told (false).
    bool exportTo(const std::filesystem::path& file);
    // The bar chart as a picture file, PNG unless the name ends in .bmp.
    bool saveChartTo(std::filesystem::path file);
    // The transmission loss window ("Beräkna  transmission"), shown without waiting.
    TransForm* openTransmission();

    // Copy mode ("Kopiera"): the bar chart alone over the window with
    // "cancel", "kopiera" and "Options"; the options choose the copy (0 a
    // bitmap on the clipboard, 1 a vector picture (SVG) on the clipboard, 2
    // a bitmap file), the legend and the font size. "kopiera" copies and
    // leaves copy mode, as "cancel" does.
    void enterCopyMode();
    void leaveCopyMode();
    bool inCopyMode() const;
    void copyFromCopyMode();
    QChartView* copyChart() const { return copyChart_; }

    // "Skriv ut diagram": the page form, the bar chart (and in the summary view
    // the pie) and the table as shown, with each row's colour.
    void drawGraphPage(Printing& engine);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The constructor's steps, in order.
    void buildGrid(QVBoxLayout* left);
    void buildCharts(QHBoxLayout* layout);
    void connectChoices(const ProjectRecord& kept);
    void buildCopyMode();
    // Files the result kind and the switches as shown into the project.
    void keepChoices();
    void mark(const std::vector<int>& rows);
    void fillTable();
    void fillCharts();
    void printClicked();
    // The PDF title of the window's printouts.
    std::string printTitle() const;
    void layoutCopyMode();
    QChart* barChartOf(bool legend, int fontSize);

    ProjectSession& session_;
    int kind_ = 1;
    DistributionFigures figures_;
    std::vector<int> order_;  // figure row (or section) of each grid row
    std::vector<int> marked_;
    QComboBox* kinds_ = nullptr;
    QCheckBox* vent_ = nullptr;
    QCheckBox* detail_ = nullptr;
    QCheckBox* dayParts_ = nullptr;
    QCheckBox* absolute_ = nullptr;
    QLabel* unitNote_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QChartView* bars_ = nullptr;
    QChartView* pie_ = nullptr;
    // Copy mode.
    QWidget* copyHolder_ = nullptr;
    QChartView* copyChart_ = nullptr;
    QWidget* optionScreen_ = nullptr;
    QComboBox* copyOption_ = nullptr;
    QCheckBox* showLegends_ = nullptr;
    QComboBox* fontSizes_ = nullptr;
};

}  // namespace kd7
