#pragma once
// The texts a window paints as the user sees it: its controls' captions and
// what it draws itself (charts, pictures, captions drawn in a paint event),
// which no control's text holds. The window and its children are rendered
// on a surface that keeps every text drawn and draws nothing.
#include "LanguageWords.h"

#include <QPaintDevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>

#include <string>
#include <vector>

namespace kd7::test {

class TextKeepingEngine final : public QPaintEngine {
public:
    TextKeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The engine's own versions of these call each other: one of each kind kept.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.push_back(item.text().toStdString()); }
    Type type() const override { return QPaintEngine::User; }
    std::vector<std::string> texts;
};

class TextKeepingDevice final : public QPaintDevice {
public:
    explicit TextKeepingDevice(QSize size) : size_(size.expandedTo(QSize(1, 1))) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<std::string>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmWidthMM: return size_.width() * 254 / 960;
            case PdmHeightMM: return size_.height() * 254 / 960;
            case PdmNumColors: return 0x7fffffff;
            case PdmDepth: return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
    mutable TextKeepingEngine engine_;
};

// Each text `window` paints, once, named by `where`.
inline std::vector<ShownText> PaintedTexts(QWidget& window, const std::string& where) {
    NoteWindowRead(window.metaObject()->className(), typeid(window));
    TextKeepingDevice device(window.size());
    window.render(&device);
    std::vector<ShownText> out;
    std::vector<std::string> seen;
    for (const std::string& t : device.texts()) {
        if (t.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        bool again = false;
        for (const std::string& s : seen) again = again || s == t;
        if (again) continue;
        seen.push_back(t);
        out.push_back({where + " painted", t});
    }
    return out;
}

}  // namespace kd7::test
