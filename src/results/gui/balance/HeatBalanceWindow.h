#pragma once
// The heat-balance windows: "Energibalans" (day part, night part and year
// of the last calculation) and "Energibalans månadsvis" (January to
// December), each a table with the items' swatches and a stacked bar chart
// in the items' colours and fills. The rows and values come from
// results/balance/HeatBalance.h; the rows are laid out by code because the item
// list decides them. A window redraws when it is activated after a new
// calculation; its switching buttons close it and ask for the other view.
#include "results/balance/HeatBalance.h"

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kd7 {

class ProjectSession;
struct ChartImage;

class HeatBalanceWindow : public QDialog {
    Q_OBJECT
public:
    enum class View { Year, Months, Day, Temp };

    HeatBalanceWindow(View view, ProjectSession& session, QWidget* parent = nullptr);
    ~HeatBalanceWindow() override;

    View view() const { return view_; }
    const HeatBalanceTable& table() const { return table_; }
    QTableWidget* tableWidget() const { return grid_; }
    QChartView* chartView() const { return chartView_; }

    // Draws the balance of the project's current results anew.
    void redraw();
    // The workbook of the table shown; false when it could not be written
    // (the user has been told why).
    bool exportTo(const std::filesystem::path& file);
    // The printed page as a PDF file; false when it could not be written.
    bool printTo(const std::filesystem::path& file);
    // The chart as the printout places it, at a size in pixels.
    std::optional<ChartImage> chartImage(int width, int height) const;

signals:
    // A switching button was pressed: this window has closed itself.
    void switchRequested(HeatBalanceWindow::View view);

protected:
    bool event(QEvent* e) override;

private:
    HeatBalanceTable currentTable() const;
    void fillChart(QChart& chart) const;
    void switchTo(View v);
    void exportClicked();
    void printClicked();
    // The printout's and the export's file name, without extension, for the view shown.
    std::string suggestedName() const;

    View view_;
    ProjectSession& session_;
    HeatBalanceTable table_;
    int fontSize_ = 10;
    QTableWidget* grid_ = nullptr;
    QChartView* chartView_ = nullptr;
    QComboBox* fontSizes_ = nullptr;
};

}  // namespace kd7
