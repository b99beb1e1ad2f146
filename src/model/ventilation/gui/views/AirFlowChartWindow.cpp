/*
 * Shows the air-flow profile as a chart on one picture that fills the dialog. Each drawing asks
 * the profile function for the run's figures anew, builds the chart from them, keeps it for
 * chart() and paints it on the picture's surface. A resize goes the same way once the picture has
 * its new size.
 */
#include "model/ventilation/gui/views/AirFlowChartWindow.h"

#include "platform/gui/QtDrawingSurface.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

AirFlowChartWindow::AirFlowChartWindow(std::function<AirFlowProfile()> profile, char decimalSign, Texts texts,
                                       QWidget* parent)
    : QDialog(parent), profile_(std::move(profile)), sign_(decimalSign ? decimalSign : '.'), texts_(std::move(texts)) {
    setObjectName("HVAC_ShowAirFlow");
    setWindowTitle(QString::fromUtf8("Visa luftflödesprofil"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    graf_ = new PictureBox(640, 420, this);
    graf_->setObjectName("Graf");
    layout->addWidget(graf_);
    resize(652, 432);
    redraw();
}

void AirFlowChartWindow::redraw() {
    // Calling an empty std::function throws, so without one the chart is built from a default
    // profile, whose flows are all 0.
    chart_ = BuildAirFlowChart(profile_ ? profile_() : AirFlowProfile{}, texts_);
    DrawAirFlowChart(graf_->surface(), chart_, sign_);
    graf_->refresh();
}

void AirFlowChartWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The picture takes the window's inner size less its margins on both sides.
    const QMargins m = layout()->contentsMargins();
    // Held at 40 pixels or more: with margins of 6, a width of 45 would leave 33 and gives 40.
    const int w = std::max(40, e->size().width() - m.left() - m.right());
    const int h = std::max(40, e->size().height() - m.top() - m.bottom());
    if (graf_->pictureSize() != QSize(w, h)) {
        graf_->resizePicture(w, h);
        redraw();
    }
}

}  // namespace kd7
