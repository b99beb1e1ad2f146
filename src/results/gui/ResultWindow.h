#pragma once
// The result window `Res`: the view buttons, the numbers panel, the bar
// charts of the stored result sets, the duration curve and the
// heat-production diagram, and the copy and export buttons. Thin over
// `ResultPresenter`: it draws what the presenter returns and redraws on the
// `refresh` slot, which the program connects to the end of each calculation.
#include "output/ResultPresenter.h"
#include "output/graphs/DiagramPresenter.h"
#include "results/BarOptions.h"

#include <QPointer>

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QChartView;
class QString;

namespace Ui {
class ResultWindow;
}

namespace kd7 {

class PictureBox;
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
    DiagramPresenter& diagrams() { return *diagrams_; }
    // Writes the shown diagram type, printed for the day part, into a PDF file; false when it could not be written.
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

public slots:
    // A calculation has finished: store the results into a bar and redraw.
    void calculationFinished();
    // Redraw everything from the presenter (`SetDataTo_Screen_Click`).
    void refresh();
    // `SetMeAt`.
    void setView(int g, int d);
    // The diagram-type choice: -3 .. 4 draw that diagram in the two pictures.
    void showDiagramType(int type);

signals:
    void refreshed();

private:
    void fillNumbers();
    void drawChart();
    void drawDiagrams();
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
    bool diagramShown_ = false;
    int printFontIndex_ = 0;
    struct RowLabels {
        int row;
        QLabel* name;
        QLabel* cells[3];
    };
    std::vector<RowLabels> rows_;
    QLabel* heading_ = nullptr;
    bool refreshing_ = false;
    QPointer<OptionRes> options_;
    QPointer<GraphOption> designer_;
};

}  // namespace kd7
