/*
 * Connects the dialog's six boxes, five result labels and chart to a `HumInAirPresenter`. An edit
 * or a chart click ends in `calc`, which copies the box texts into the presenter, lets it compute,
 * shows its lines and redraws. `draw` reads the same presenter texts, so it has to run after they
 * are copied. The hour function is kept here as well, because the chart shades the whole table and
 * not just the shown state.
 */
#include "model/ventilation/gui/calculators/HumInAirWindow.h"

#include "base/FormatPattern.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"
#include "ui_HumInAir.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
// Width and height of the square chart in pixels. `ToPixel`, the pixmap and the click conversion
// share it, so they stay in the same scale.
constexpr int kChart = 320;
// Chart coordinates: moisture -1..31 across, temperature -1..50 up.
QPointF ToPixel(double m, double t) { return {(m + 1) / 32 * kChart, kChart - (t + 1) / 51 * kChart}; }
}  // namespace

// `hours` is copied twice and not moved, since both the presenter and the chart need it.
HumInAirWindow::HumInAirWindow(std::function<double(int, int)> hours, char decimalSign, QWidget* parent, Texts text)
    : QDialog(parent), ui_(std::make_unique<Ui::HumInAir>()), form_(hours, decimalSign, std::move(text)), hours_(hours),
      decimalSign_(decimalSign) {
    ui_->setupUi(this);
    QLineEdit* boxes[] = {ui_->ReturnAirPortion_Text, ui_->SetPointTemp_1_Text, ui_->SetPointTemp_2_Text,
                          ui_->InletAirTemp_Text,     ui_->LookPointTemp_Text,  ui_->LookPointFukt_Text};
    const std::string* texts[] = {&form_.ReturnAirPortion, &form_.SetPointTemp1, &form_.SetPointTemp2,
                                  &form_.InletAirTemp,     &form_.LookPointTemp, &form_.LookPointFukt};
    // Each box gets its text before its signal is connected, so filling the boxes does not start a
    // calculation while the others are still empty. The `calc` at the end does it once for all.
    for (int i = 0; i < 6; ++i) {
        boxes[i]->setText(QString::fromStdString(*texts[i]));
        boxes[i]->setEnabled(form_.HasClimate());
        connect(boxes[i], &QLineEdit::textChanged, this, [this] { calc(); });
    }
    ui_->DIAGRAM->installEventFilter(this);
    connect(ui_->ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    calc();
}

HumInAirWindow::~HumInAirWindow() = default;

bool HumInAirWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_->DIAGRAM && e->type() == QEvent::MouseButtonPress && form_.HasClimate()) {
        // The inverse of `ToPixel`, and to be changed together with it. A press at (160, 160)
        // gives 160 / 320 * 32 - 1 = 15 g/kg and 160 / 320 * 51 - 1 = 24.5 °C. It relies on the
        // pixmap lying unscaled at the widget's top left corner.
        const QPointF p = static_cast<QMouseEvent*>(e)->position();
        const double m = p.x() / kChart * 32 - 1;
        const double t = (kChart - p.y()) / kChart * 51 - 1;
        // Each `setText` that changes a box fires `textChanged` at once. Without the flag the
        // first would calculate with the new temperature and the old moisture; now one `calc`
        // follows when both are set.
        busy_ = true;
        ui_->LookPointTemp_Text->setText(QString::fromStdString(FormatPattern(t, "0.0", decimalSign_)));
        ui_->LookPointFukt_Text->setText(QString::fromStdString(FormatPattern(m, "0.0", decimalSign_)));
        busy_ = false;
        calc();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void HumInAirWindow::calc() {
    if (busy_) return;
    form_.ReturnAirPortion = ui_->ReturnAirPortion_Text->text().toStdString();
    form_.SetPointTemp1 = ui_->SetPointTemp_1_Text->text().toStdString();
    form_.SetPointTemp2 = ui_->SetPointTemp_2_Text->text().toStdString();
    form_.InletAirTemp = ui_->InletAirTemp_Text->text().toStdString();
    form_.LookPointTemp = ui_->LookPointTemp_Text->text().toStdString();
    form_.LookPointFukt = ui_->LookPointFukt_Text->text().toStdString();
    form_.Calc();
    QLabel* lines[] = {ui_->Label4, ui_->Label_2, ui_->Label_3, ui_->Label_4, ui_->Label7};
    for (int i = 0; i < 5; ++i) lines[i]->setText(QString::fromStdString(form_.Lines[static_cast<std::size_t>(i)]));
    draw();
}

void HumInAirWindow::draw() {
    QPixmap pix(kChart, kChart);
    pix.fill(Qt::white);
    QPainter g(&pix);
    if (hours_) {
        // The first pass finds the largest hour count, which sets the grey scale. A table without
        // hours is skipped, which also avoids dividing by zero.
        double most = 0;
        for (int t = 0; t <= 49; ++t)
            for (int m = 0; m <= 100; ++m) most = std::max(most, hours_(t, m));
        if (most > 0)
            for (int t = 0; t <= 49; ++t)
                for (int m = 0; m <= 100; ++m) {
                    const double n = hours_(t, m);
                    if (!(n > 0)) continue;
                    // More hours give a darker cell: the largest count gets 255 - 150 = 105, half
                    // of it 180, and a very small one stays nearly white.
                    const int c = static_cast<int>(255 - 150 * n / most);
                    // Pixel y grows downwards, so the cell's top left corner is at the higher
                    // temperature, t + 1.
                    g.fillRect(QRectF(ToPixel(m, t + 1), ToPixel(m + 1, t)), QColor(c, c, c));
                }
    }
    g.setPen(QColor(0xE0, 0xE0, 0xE0));
    for (int m = 0; m <= 30; ++m) g.drawLine(ToPixel(m, 0), ToPixel(m, 50));
    for (int t = 0; t <= 50; t += 5) g.drawLine(ToPixel(0, t), ToPixel(30, t));
    g.setPen(Qt::black);
    g.drawLine(ToPixel(0, 0), ToPixel(30, 0));
    g.drawLine(ToPixel(0, 0), ToPixel(0, 50));
    // The saturation curve.
    QPointF last = ToPixel(SaturationMoisture(0), 0);
    // Half-degree steps make the curve look smooth. 31 g/kg is the chart's right edge, so the
    // curve ends before the first point beyond it.
    for (double t = 0.5; t <= 50; t += 0.5) {
        const double x = SaturationMoisture(t);
        if (x > 31) break;
        const QPointF p = ToPixel(x, t);
        g.drawLine(last, p);
        last = p;
    }
    // A text that is no number counts as 0 here, so the chart can still be drawn while the lines
    // show the message about it.
    auto num = [](const std::string& s) { return PressureTestNumber(s).value_or(0); };
    // The coil is represented by the mean of its two water temperatures, 9.5 °C for 7 and 12. The
    // red line joins the saturation points at that temperature and at the supply temperature.
    const double tc = (num(form_.SetPointTemp1) + num(form_.SetPointTemp2)) / 2;
    const double tin = num(form_.InletAirTemp);
    g.setPen(QPen(Qt::red, 1));
    g.drawLine(ToPixel(SaturationMoisture(tc), tc), ToPixel(SaturationMoisture(tin), tin));
    g.drawEllipse(ToPixel(SaturationMoisture(tc), tc), 3, 3);
    g.drawEllipse(ToPixel(SaturationMoisture(tin), tin), 3, 3);
    g.setPen(QPen(Qt::blue, 2));
    g.drawEllipse(ToPixel(num(form_.LookPointFukt), num(form_.LookPointTemp)), 4, 4);
    ui_->DIAGRAM->setPixmap(pix);
}

}  // namespace kd7
