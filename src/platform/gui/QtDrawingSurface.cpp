#include "platform/gui/QtDrawingSurface.h"

#include "platform/gui/ProgramFont.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPolygonF>

#include <cmath>

namespace kd7 {

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QtDrawingSurface::QtDrawingSurface(QPaintDevice& device, QWidget* control) : device_(device), control_(control) {
    font_ = PageFont(SurfaceFont{}.name, 8);
    rememberScale(0, 0, deviceWidth(), deviceHeight());
}

QtDrawingSurface::~QtDrawingSurface() { flush(); }

double QtDrawingSurface::deviceWidth() const { return device_.width(); }
double QtDrawingSurface::deviceHeight() const { return device_.height(); }

void QtDrawingSurface::setScale(double left, double top, double right, double bottom) {
    rememberScale(left, top, right, bottom);
    // A degenerate scale keeps the surface drawable: one unit a pixel.
    const double w = right - left, h = bottom - top;
    sx_ = w != 0 ? deviceWidth() / w : 1;
    sy_ = h != 0 ? deviceHeight() / h : 1;
    ox_ = left;
    oy_ = top;
    scaled_ = true;
    if (painter_) painter_->setTransform(transform());
}

void QtDrawingSurface::resetScale() {
    rememberScale(0, 0, deviceWidth(), deviceHeight());
    sx_ = sy_ = 1;
    ox_ = oy_ = 0;
    scaled_ = false;
    if (painter_) painter_->setTransform(transform());
}

QTransform QtDrawingSurface::transform() const {
    // device = (user - origin) * scale
    return QTransform(sx_, 0, 0, sy_, -ox_ * sx_, -oy_ * sy_);
}

QPointF QtDrawingSurface::toDevice(double x, double y) const { return {(x - ox_) * sx_, (y - oy_) * sy_}; }
QPointF QtDrawingSurface::toUser(QPointF d) const {
    return {sx_ != 0 ? d.x() / sx_ + ox_ : d.x(), sy_ != 0 ? d.y() / sy_ + oy_ : d.y()};
}

double QtDrawingSurface::unitsPerPixelX() const { return sx_ != 0 ? 1 / std::abs(sx_) : 1; }
double QtDrawingSurface::unitsPerPixelY() const { return sy_ != 0 ? 1 / std::abs(sy_) : 1; }

QPainter& QtDrawingSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        painter_->begin(&device_);
        painter_->setTransform(transform());
    }
    return *painter_;
}

void QtDrawingSurface::flush() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPen QtDrawingSurface::pen() const {
    QPen p(ToQColor(fore_));
    p.setCosmetic(true);  // widths in pixels whatever the scale
    p.setWidthF(width_);
    p.setCapStyle(Qt::FlatCap);
    switch (style_) {
        case LineStyle::Solid: p.setStyle(Qt::SolidLine); break;
        case LineStyle::Dash: p.setStyle(Qt::DashLine); break;
        case LineStyle::Dot: p.setStyle(Qt::DotLine); break;
        case LineStyle::DashDot: p.setStyle(Qt::DashDotLine); break;
    }
    return p;
}

QBrush QtDrawingSurface::brush(Colour fill) const {
    switch (pattern_) {
        case FillPattern::DownwardDiagonal: return QBrush(ToQColor(fill), Qt::FDiagPattern);
        case FillPattern::Solid: break;
    }
    return QBrush(ToQColor(fill));
}

void QtDrawingSurface::setEnabled(bool enabled) {
    if (control_) control_->setEnabled(enabled);
}

void QtDrawingSurface::image(double x1, double y1, double x2, double y2, int width, int height,
                             std::span<const std::uint32_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    const QImage picture(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                         QImage::Format_ARGB32);
    QPainter& p = painter();
    p.drawImage(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), picture);
}

void QtDrawingSurface::clear() {
    QPainter& p = painter();
    p.save();
    p.resetTransform();
    p.fillRect(QRectF(0, 0, deviceWidth(), deviceHeight()), ToQColor(back_));
    p.restore();
    currentX_ = scaleLeft();
    currentY_ = scaleTop();
    textBoxes_.clear();
}

void QtDrawingSurface::line(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(pen());
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    currentX_ = x2;
    currentY_ = y2;
}

void QtDrawingSurface::box(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    currentX_ = x2;
    currentY_ = y2;
}

void QtDrawingSurface::fillBox(double x1, double y1, double x2, double y2, Colour fill) {
    // A box thinner than a pixel (an axis bar) still shows one pixel wide.
    QRectF r = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    if (r.width() < 1) r.adjust(-(1 - r.width()) / 2, 0, (1 - r.width()) / 2, 0);
    if (r.height() < 1) r.adjust(0, -(1 - r.height()) / 2, 0, (1 - r.height()) / 2);
    QPainter& p = painter();
    p.save();
    p.resetTransform();
    p.fillRect(r, ToQColor(fill));
    p.restore();
    currentX_ = x2;
    currentY_ = y2;
}

static QPolygonF ToPolygon(std::span<const SurfacePoint> points) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& pt : points) poly << QPointF(pt.x, pt.y);
    return poly;
}

void QtDrawingSurface::polyline(std::span<const SurfacePoint> points) {
    if (points.empty()) return;
    QPainter& p = painter();
    p.setPen(pen());
    p.drawPolyline(ToPolygon(points));
    currentX_ = points.back().x;
    currentY_ = points.back().y;
}

void QtDrawingSurface::polygon(std::span<const SurfacePoint> points, Colour fill) {
    if (points.empty()) return;
    QPainter& p = painter();
    p.setPen(pen());
    p.setBrush(brush(fill));
    p.drawPolygon(ToPolygon(points));
    p.setBrush(Qt::NoBrush);
}

void QtDrawingSurface::circle(double cx, double cy, double r, Colour fill) {
    QPainter& p = painter();
    p.setPen(pen());
    if (fill >= 0) p.setBrush(brush(fill));
    else p.setBrush(Qt::NoBrush);
    // The radius is in x units; the circle stays round on the device.
    const double ry = r * std::abs(sx_ / (sy_ != 0 ? sy_ : 1));
    p.drawEllipse(QPointF(cx, cy), r, ry);
    p.setBrush(Qt::NoBrush);
    currentX_ = cx;
    currentY_ = cy;
}

void QtDrawingSurface::arc(double cx, double cy, double r, double start, double end) {
    QPainter& p = painter();
    p.setPen(pen());
    const int n = std::max(2, static_cast<int>(std::abs(end - start) / 0.05) + 1);
    const double ry = r * std::abs(sx_ / (sy_ != 0 ? sy_ : 1));
    // Counter-clockwise on the screen whichever way the y axis grows.
    const double ySign = sy_ < 0 ? 1 : -1;
    QPolygonF poly;
    for (int i = 0; i <= n; ++i) {
        const double a = start + (end - start) * i / n;
        poly << QPointF(cx + r * std::cos(a), cy + ySign * ry * std::sin(a));
    }
    p.drawPolyline(poly);
}

void QtDrawingSurface::setFont(const SurfaceFont& font) {
    font_ = PageFont(font.name, font.size, font.bold, font.italic);
    font_.setUnderline(font.underline);
}

void QtDrawingSurface::print(std::string_view text) {
    QPainter& p = painter();
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QPointF at = toDevice(currentX_, currentY_);
    p.save();
    p.resetTransform();  // text keeps its point size whatever the scale
    p.setFont(font_);
    p.setPen(ToQColor(fore_));
    QFontMetricsF fm(font_, &device_);
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
    p.restore();
    if (!s.isEmpty()) textBoxes_.push_back({QRectF(at.x(), at.y(), fm.horizontalAdvance(s), fm.height()), s});
    currentX_ = scaleLeft();
    currentY_ += textHeight(text) * (sy_ < 0 ? -1 : 1);
}

void QtDrawingSurface::printUpward(std::string_view text) {
    QPainter& p = painter();
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QPointF at = toDevice(currentX_, currentY_);
    p.save();
    p.resetTransform();  // the point size whatever the scale, as a level text
    p.setFont(font_);
    p.setPen(ToQColor(fore_));
    QFontMetricsF fm(font_, &device_);
    p.translate(at);
    p.rotate(-90);
    p.drawText(QPointF(-fm.horizontalAdvance(s) / 2, -fm.height() / 2 + fm.ascent()), s);
    p.restore();
    // Turned a quarter left about its middle: as wide as a line is high.
    const double advance = fm.horizontalAdvance(s);
    if (!s.isEmpty())
        textBoxes_.push_back({QRectF(at.x() - fm.height() / 2, at.y() - advance / 2, fm.height(), advance), s});
}

double QtDrawingSurface::textWidth(std::string_view text) const {
    QFontMetricsF fm(font_, &device_);
    return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
           unitsPerPixelX();
}

double QtDrawingSurface::textHeight(std::string_view) const {
    QFontMetricsF fm(font_, &device_);
    return fm.height() * unitsPerPixelY();
}

PictureBox::PictureBox(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setFixedSize(width, height);
    surface_ = std::make_unique<QtDrawingSurface>(image_, this);
}

PictureBox::PictureBox(QWidget* parent) : PictureBox(1, 1, parent) {}

PictureBox::~PictureBox() { surface_.reset(); }

const QImage& PictureBox::image() {
    surface_->flush();
    return image_;
}

void PictureBox::refresh() {
    surface_->flush();
    update();
}

void PictureBox::resizePicture(int width, int height) {
    surface_.reset();
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    setFixedSize(width, height);
    surface_ = std::make_unique<QtDrawingSurface>(image_, this);
}

void PictureBox::paintEvent(QPaintEvent*) {
    surface_->flush();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace kd7
