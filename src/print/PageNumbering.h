#pragma once
// A surface between the print engine and the printer that counts the pages
// of a print job, for the "sida n (total)" of the page form's foot.
#include "platform/DrawingSurface.h"

#include <cstdint>

namespace kd7 {

// The job's page numbers for the page form's foot: every page break of the
// surface it passes the drawing to counts one page up in `number`.
class PageNumberingSurface final : public DrawingSurface {
public:
    PageNumberingSurface(DrawingSurface& inner, std::int16_t& number) : inner_(&inner), number_(number) {}
    void SetInner(DrawingSurface& inner) { inner_ = &inner; }
    void setScale(double l, double t, double r, double b) override;
    void resetScale() override;
    double deviceWidth() const override { return inner_->deviceWidth(); }
    double deviceHeight() const override { return inner_->deviceHeight(); }
    void clear() override { inner_->clear(); }
    void setBackColour(Colour c) override { inner_->setBackColour(c); }
    void setForeColour(Colour c) override { inner_->setForeColour(c); }
    void setLineWidth(double w) override { inner_->setLineWidth(w); }
    void setLineStyle(LineStyle s) override { inner_->setLineStyle(s); }
    double lineWidth() const override { return inner_->lineWidth(); }
    void setFillPattern(FillPattern p) override { inner_->setFillPattern(p); }
    void line(double x1, double y1, double x2, double y2) override;
    void box(double x1, double y1, double x2, double y2) override;
    void fillBox(double x1, double y1, double x2, double y2, Colour fill) override;
    void polyline(std::span<const SurfacePoint> points) override;
    void polygon(std::span<const SurfacePoint> points, Colour fill) override;
    void circle(double cx, double cy, double r, Colour fill = -1) override;
    void arc(double cx, double cy, double r, double start, double end) override;
    void setFont(const SurfaceFont& font) override { inner_->setFont(font); }
    void print(std::string_view text) override;
    void printUpward(std::string_view text) override;
    double textWidth(std::string_view text) const override { return inner_->textWidth(text); }
    double textHeight(std::string_view text) const override { return inner_->textHeight(text); }
    void setEnabled(bool enabled) override { inner_->setEnabled(enabled); }
    void image(double x1, double y1, double x2, double y2, int width, int height,
               std::span<const std::uint32_t> pixels) override;
    bool newPage() override;
    bool endDocument() override { return inner_->endDocument(); }
    void discardDocument() override { inner_->discardDocument(); }

private:
    // The drawing position is the surface's own state: it goes along with
    // every call that may read or move it.
    void in() { inner_->setCurrent(currentX_, currentY_); }
    void out() { setCurrent(inner_->currentX(), inner_->currentY()); }
    DrawingSurface* inner_;
    std::int16_t& number_;
};

}  // namespace kd7
