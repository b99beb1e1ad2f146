#pragma once
// "Visa luftflödesprofil": the air-flow profile of the last calculation on
// the picture `Graf`, drawn again when the window is resized and when a
// calculation ends while it is open. It only reads.
#include "model/ventilation/gui/views/AirFlowChart.h"

#include <QDialog>

#include <functional>

namespace kd7 {

class PictureBox;

class AirFlowChartWindow : public QDialog {
public:
    // `profile` gives the last run's profile each time the chart is drawn;
    // the axis figures carry the program's `decimalSign`, the axis titles
    // and legends are in the language of `texts`.
    AirFlowChartWindow(std::function<AirFlowProfile()> profile, char decimalSign = '.', Texts texts = {},
                       QWidget* parent = nullptr);
    // Draws the chart afresh from the last run (Form_Load).
    void redraw();
    const AirFlowChart& chart() const { return chart_; }
    char decimalSign() const { return sign_; }
    PictureBox& picture() { return *graf_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::function<AirFlowProfile()> profile_;
    char sign_ = '.';
    Texts texts_;
    PictureBox* graf_ = nullptr;
    AirFlowChart chart_;
};

}  // namespace kd7
