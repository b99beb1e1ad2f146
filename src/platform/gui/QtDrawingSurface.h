#pragma once
// The drawing surface on a Qt paint device: an off-screen picture (QImage)
// now, the printer and picture copies when they come. PictureBox is a
// window's picture control: it keeps its drawing in an image, like a
// picture that redraws itself, and shows it.
#include "platform/DrawingSurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

namespace kd7 {

QColor ToQColor(Colour c);

class QtDrawingSurface : public DrawingSurface {
public:
    // The device (and the control, if any) must outlive the surface.
    explicit QtDrawingSurface(QPaintDevice& device, QWidget* control = nullptr);
    ~QtDrawingSurface() override;

    void setScale(double left, double top, double right, double bottom) override;
    void resetScale() override;
    double deviceWidth() const override;
    double deviceHeight() const override;

    void clear() override;
    void setBackColour(Colour c) override { back_ = c; }
    void setForeColour(Colour c) override { fore_ = c; }
    void setLineWidth(double width) override { width_ = width < 1 ? 1 : width; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    double lineWidth() const override { return width_; }
    void setFillPattern(FillPattern pattern) override { pattern_ = pattern; }

    void line(double x1, double y1, double x2, double y2) override;
    void box(double x1, double y1, double x2, double y2) override;
    void fillBox(double x1, double y1, double x2, double y2, Colour fill) override;
    void polyline(std::span<const SurfacePoint> points) override;
    void polygon(std::span<const SurfacePoint> points, Colour fill) override;
    void circle(double cx, double cy, double r, Colour fill = -1) override;
    void arc(double cx, double cy, double r, double start, double end) override;

    void setFont(const SurfaceFont& font) override;
    void print(std::string_view text) override;
    void printUpward(std::string_view text) override;
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

    void setEnabled(bool enabled) override;
    void image(double x1, double y1, double x2, double y2, int width, int height,
               std::span<const std::uint32_t> pixels) override;

    // The painter, begun on the device with the user scale; for drawing
    // that the surface does not offer (rich text).
    QPainter& painter();
    // Ends the painting so that the device can be shown or saved.
    void flush();
    // User point to device point and back.
    QPointF toDevice(double x, double y) const;
    QPointF toUser(QPointF device) const;
    // The device rectangles of the texts printed since the last clear: the
    // window's layout checks read where each text stands.
    struct PrintedText {
        QRectF box;
        QString text;
    };
    const std::vector<PrintedText>& textBoxes() const { return textBoxes_; }

private:
    QPen pen() const;
    QBrush brush(Colour fill) const;
    QTransform transform() const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    QPaintDevice& device_;
    QWidget* control_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    Colour back_ = RGB(255, 255, 255);
    Colour fore_ = 0;
    double width_ = 1;
    LineStyle style_ = LineStyle::Solid;
    FillPattern pattern_ = FillPattern::Solid;
    QFont font_;
    bool scaled_ = false;
    double sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;
    std::vector<PrintedText> textBoxes_;
};

// A picture control of a window: a fixed-size image with its surface.
class PictureBox : public QWidget {
    Q_OBJECT
    // The picture's size in a window's .ui file.
    Q_PROPERTY(QSize pictureSize READ pictureSize WRITE setPictureSize)
public:
    PictureBox(int width, int height, QWidget* parent = nullptr);
    // A one-pixel picture until its size is set (as a .ui file makes it).
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;
    QSize pictureSize() const { return image_.size(); }
    void setPictureSize(const QSize& size) { resizePicture(size.width(), size.height()); }
    DrawingSurface& surface() { return *surface_; }
    QtDrawingSurface& qtSurface() { return *surface_; }
    // The drawing so far (the painting is ended first).
    const QImage& image();
    // Shows what was drawn.
    void refresh();
    // A new size; the drawing starts afresh.
    void resizePicture(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::unique_ptr<QtDrawingSurface> surface_;
};

}  // namespace kd7
