#include "platform/gui/PrintRTF.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace kd7::Global {

int PrintRTF(const QTextDocument& richText, QtDrawingSurface& page, std::int32_t left, std::int32_t top,
             std::int32_t width, std::int32_t height) {
    QPainter& p = page.painter();
    QPaintDevice* device = p.device();
    const double dpiX = device ? device->logicalDpiX() : 96, dpiY = device ? device->logicalDpiY() : 96;
    const QRectF target(left / 1440.0 * dpiX, top / 1440.0 * dpiY, width / 1440.0 * dpiX, height / 1440.0 * dpiY);

    // Laid out for the page's resolution, on a copy so the window's text
    // keeps its own layout.
    std::unique_ptr<QTextDocument> doc(richText.clone());
    doc->documentLayout()->setPaintDevice(device);
    doc->setPageSize(QSizeF(target.width(), 1e9));
    doc->setTextWidth(target.width());
    doc->setDocumentMargin(0);

    // The last line that ends inside the rectangle.
    double fits = 0;
    int firstNotPrinted = doc->characterCount() - 1;
    bool stopped = false;
    for (QTextBlock b = doc->begin(); b.isValid() && !stopped; b = b.next()) {
        const QRectF br = doc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double bottom = br.top() + line.y() + line.height();
            if (bottom > target.height()) {
                firstNotPrinted = b.position() + line.textStart();
                stopped = true;
                break;
            }
            fits = bottom;
        }
    }

    p.save();
    p.resetTransform();
    p.translate(target.topLeft());
    const QRectF clip(0, 0, target.width(), fits);
    p.setClipRect(clip);
    doc->drawContents(&p, clip);
    p.restore();
    return firstNotPrinted;
}

}  // namespace kd7::Global
