/*
 * Turns a live widget into a picture on the page. The box is settled first, in centimetres from
 * the widget's pixels and resolution, then the widget is grabbed, its pixels copied into a buffer
 * and handed to the engine's output between two corners converted by the engine.
 */
#include "print/gui/ControlImage.h"

#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"
#include "print/Printing.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kd7 {

// 480 pixels at 96 per inch give 480 / 96 * 2.54 = 12.7 cm. A resolution of zero or less counts as
// 96, which keeps the division valid.
void ControlPageSize(const QWidget& source, float& width, float& height) {
    const double dpiX = source.logicalDpiX() > 0 ? source.logicalDpiX() : 96.0;
    const double dpiY = source.logicalDpiY() > 0 ? source.logicalDpiY() : 96.0;
    width = static_cast<float>(source.width() / dpiX * 2.54);
    height = static_cast<float>(source.height() / dpiY * 2.54);
}

namespace {

// The part is left out and the printout goes on; the user is told why.
void TellNotPrinted(Printing& engine) {
    if (UserDialogs* ui = engine.Dialogs()) ui->message(engine.Text(15192), engine.Text(739), MessageIcon::Warning);
}

}  // namespace

void PrintControlImage(Printing& engine, QWidget& source, float x, float y, float& width, float& height) {
    if (source.width() <= 0 || source.height() <= 0) return TellNotPrinted(engine);
    float naturalW = 0, naturalH = 0;
    ControlPageSize(source, naturalW, naturalH);
    if (width == 0) width = naturalW;
    // Relies on the width settled just above: a 12.7 by 6.35 cm control asked for at width 10 gets
    // height 5.
    if (height == 0) height = naturalH * width / naturalW;
    // The picture at the screen's pixels; the page stretches it to the box.
    const QImage img = source.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return TellNotPrinted(engine);
    // Sized from the grabbed image, not the widget, since a high-density screen yields more pixels
    // than the widget's own width and height.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height()));
    for (int row = 0; row < img.height(); ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(row));
        std::copy(line, line + img.width(), pixels.begin() + static_cast<std::ptrdiff_t>(row) * img.width());
    }
    float x1 = x, y1 = y, x2 = x + width, y2 = y + height;
    const float a = engine.PageX(x1), b = engine.PageY(y1), c = engine.PageX(x2), d = engine.PageY(y2);
    engine.Output().image(a, b, c, d, img.width(), img.height(), pixels);
}

}  // namespace kd7
