#pragma once
// "Värmebalans vid olika temperaturer": the balance items as stacked bars
// over a range of outdoor temperatures and a table at one fictive outdoor
// temperature, with its class's temperatures and hours and the comparison
// modes. The figures come from output/HeatBalanceByClass.h; the view
// settings outlive the window.
#include "output/HeatBalanceByClass.h"

#include <QDialog>

#include <filesystem>

class QButtonGroup;
class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QVBoxLayout;

namespace kd7 {

class ProjectSession;

class HeatBalanceTempWindow : public QDialog {
    Q_OBJECT
public:
    HeatBalanceTempWindow(ProjectSession& session, BalanceViewSettings& settings, QWidget* parent = nullptr);
    ~HeatBalanceTempWindow() override;

    const HeatBalanceByClass::Table& table() const { return table_; }
    const HeatBalanceByClass::Chart& chart() const { return chart_; }
    QTableWidget* tableWidget() const { return grid_; }
    QChartView* chartView() const { return chartView_; }

    // The chart over the "from"–"to" range and then the table.
    void DrawEnergyBalance();
    // The table at the fictive temperature.
    void RefreshTable();
    // Writes the table as a workbook; false when it could not (the user is told).
    bool exportTo(const std::filesystem::path& file);

signals:
    // "Månad" or "År": this window has closed itself (1 months, 0 year).
    void switchRequested(int view);

private:
    // The constructor's steps, in order.
    void buildTable(QVBoxLayout* top);
    void restoreSettings();
    void connectSettings();
    // A temperature as the boxes show it: one decimal, the program's sign.
    QString shown(double v) const;
    // What a box holds, either sign; the stored value while it shows that.
    float read(const QLineEdit* box, float stored) const;
    double typed(const QLineEdit* box) const;
    void exportClicked();

    ProjectSession& session_;
    BalanceViewSettings& settings_;
    HeatBalanceByClass::Chart chart_;
    HeatBalanceByClass::Table table_;
    QComboBox* period_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* fictive_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QCheckBox* showTable_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* temps_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QWidget* tableFrame_ = nullptr;
    QChartView* chartView_ = nullptr;
    QListWidget* legend_ = nullptr;
};

// The same balance for every day of the climate year, each day in the
// class of its outdoor temperature, and the table of one day's class.
class HeatBalanceDayWindow : public QDialog {
    Q_OBJECT
public:
    HeatBalanceDayWindow(ProjectSession& session, BalanceViewSettings& settings, QWidget* parent = nullptr);
    ~HeatBalanceDayWindow() override;

    const HeatBalanceByClass::Table& table() const { return table_; }
    const HeatBalanceByClass::Chart& chart() const { return chart_; }
    QTableWidget* tableWidget() const { return grid_; }

    void Redraw();
    void RefreshTable();
    // The day's table as a workbook, and the chart with the table as a
    // printed page; false when the file could not be written (the user is told).
    bool exportTo(const std::filesystem::path& file);
    bool printTo(const std::filesystem::path& file);

signals:
    // "Årsbalans", "Månadsbalans", "Temperatur": 0, 1, 2; this window closes.
    void switchRequested(int view);

private:
    // The window's text n in the program's language, else the built-in one.
    QString text(int n, const char* fallback) const;
    // The caption of table row r (1..21).
    QString rowLabel(int r) const;
    // Series and axes; `clickable` connects a click on a day to its table.
    void fillChart(QChart& chart, bool clickable);
    void exportClicked();
    void printClicked();

    ProjectSession& session_;
    BalanceViewSettings& settings_;
    int period_ = 0, unit_ = 0;  // the window's own choices
    HeatBalanceByClass::Chart chart_;
    HeatBalanceByClass::Table table_;
    QComboBox* periodBox_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    QLineEdit* day_ = nullptr;
    QCheckBox* showTable_ = nullptr;
    QLabel* headline_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QChartView* chartView_ = nullptr;
};

}  // namespace kd7
