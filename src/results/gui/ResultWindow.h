#pragma once
// The result window `Res`: the view buttons, the numbers panel, the bar
// charts of the stored result sets, the duration curve and the
// heat-production diagram, and the copy and export buttons. Thin over
// `ResultPresenter`: it draws what the presenter returns and redraws on the
// `refresh` slot, which the program connects to the end of each calculation.
#include "output/ResultPresenter.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QChartView;

namespace Ui {
class ResultWindow;
}

namespace kd7 {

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

public slots:
    // A calculation has finished: store the results into a bar and redraw.
    void calculationFinished();
    // Redraw everything from the presenter (`SetDataTo_Screen_Click`).
    void refresh();
    // `SetMeAt`.
    void setView(int g, int d);

signals:
    void refreshed();

private:
    void fillNumbers();
    void drawChart();
    void fillBarList();
    void copyFigures();
    void copyResults();
    void saveText();
    void exportWorkbook();

    ResultPresenter& presenter_;
    std::unique_ptr<Ui::ResultWindow> ui_;
    QChartView* chart_ = nullptr;
    struct RowLabels {
        int row;
        QLabel* name;
        QLabel* cells[3];
    };
    std::vector<RowLabels> rows_;
    QLabel* heading_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace kd7
