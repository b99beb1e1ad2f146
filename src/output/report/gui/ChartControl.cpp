/*
 * Shows a chart definition in a Qt Charts view and renders the same chart into images or onto
 * other painters. Drawing is left to DrawGraph; the setters restyle the chart the view holds.
 * copyToClipboard goes through the image form of paintInto, which in turn calls the painter form.
 */
#include "output/report/gui/ChartControl.h"

#include "platform/gui/ProgramFont.h"
#include "results/gui/charts/ChartDrawing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>

namespace kd7 {

namespace {
QFont FontOf(int size, const std::string& name, int style) {
    QFont f(PageFontFamily(name));
    // A size of 0 or less keeps the font's default size.
    if (size > 0) f.setPointSize(size);
    f.setBold((style & 1) != 0);
    f.setItalic((style & 2) != 0);
    return f;
}
}  // namespace

ChartControl::ChartControl(QWidget* parent) : QChartView(parent) {
    // Pictures are taken at once, so an animation could be caught half way.
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->setBackgroundRoundness(0);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
}

void ChartControl::draw(Graph& graph, Legends& legends, UserDialogs& ui) { DrawGraph(*this, graph, legends, ui); }

void ChartControl::setLegendFont(int size, const std::string& name, int style) {
    chart()->legend()->setFont(FontOf(size, name, style));
}

void ChartControl::setAxisFont(int size, const std::string& name, int style) {
    const QFont f = FontOf(size, name, style);
    // Only axes present at the call get the font; axes added later need another call.
    for (QAbstractAxis* a : chart()->axes()) {
        a->setTitleFont(f);
        a->setLabelsFont(f);
    }
    chart()->setTitleFont(f);
}

void ChartControl::setLegendShown(bool shown) { chart()->legend()->setVisible(shown); }

void ChartControl::setBackdrop(const QColor& colour) { chart()->setBackgroundBrush(colour); }

namespace {
// Each side is held within 16 to 4000 on its own, so 5000 x 10 becomes 4000 x 16. At 4 bytes a
// pixel an image stays within 64 MB.
QSize Bounded(QSize size) { return size.boundedTo(QSize(4000, 4000)).expandedTo(QSize(16, 16)); }
}  // namespace

QImage ChartControl::paintInto(QSize size) const {
    const QSize at = Bounded(size.isEmpty() ? this->size() : size);
    QImage img(at, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the image is returned.
        QPainter p(&img);
        paintInto(p, at);
    }
    return img;
}

void ChartControl::paintInto(QPainter& painter, QSize size) const {
    const QRectF area(QPointF(0, 0), QSizeF(Bounded(size)));
    // The chart item at the asked size: a view never shown lays nothing out.
    const QRectF before = chart()->geometry();
    chart()->setGeometry(area);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same rectangle, so the scene is drawn without scaling.
    scene()->render(&painter, area, area);
    // The layout on screen comes back after the picture; a chart that had no valid size yet keeps
    // the new one.
    if (before.isValid()) chart()->setGeometry(before);
}

void ChartControl::copyToClipboard() const {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return;
    c->clear();
    c->setImage(paintInto());
}

}  // namespace kd7
