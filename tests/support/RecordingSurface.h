#pragma once
// A drawing surface that records what is drawn, for the core's tests.
#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace kd7::test {

struct RecordingSurface : DrawingSurface {
    struct Line {
        double x1, y1, x2, y2, width;
        Colour colour;
        LineStyle style;
    };
    struct Box {
        double x1, y1, x2, y2;
        Colour fill;
    };
    std::vector<Line> lines;
    std::vector<Box> boxes, outlines;
    std::vector<std::string> texts;
    int clears = 0;
    double width_ = 1;
    Colour fore_ = 0;
    LineStyle style_ = LineStyle::Solid;
    double devW = 400, devH = 200;

    void setScale(double l, double t, double r, double b) override { rememberScale(l, t, r, b); }
    void resetScale() override { rememberScale(0, 0, devW, devH); }
    double deviceWidth() const override { return devW; }
    double deviceHeight() const override { return devH; }
    void clear() override {
        ++clears;
        lines.clear();
        boxes.clear();
        outlines.clear();
    }
    void setBackColour(Colour) override {}
    void setForeColour(Colour c) override { fore_ = c; }
    void setLineWidth(double w) override { width_ = w; }
    void setLineStyle(LineStyle s) override { style_ = s; }
    double lineWidth() const override { return width_; }
    void line(double x1, double y1, double x2, double y2) override {
        lines.push_back({x1, y1, x2, y2, width_, fore_, style_});
    }
    void box(double x1, double y1, double x2, double y2) override { outlines.push_back({x1, y1, x2, y2, fore_}); }
    void fillBox(double x1, double y1, double x2, double y2, Colour f) override { boxes.push_back({x1, y1, x2, y2, f}); }
    void polyline(std::span<const SurfacePoint>) override {}
    void polygon(std::span<const SurfacePoint>, Colour) override {}
    void circle(double, double, double, Colour) override {}
    void arc(double, double, double, double, double) override {}
    void setFont(const SurfaceFont&) override {}
    void print(std::string_view t) override { texts.emplace_back(t); }
    double textWidth(std::string_view t) const override { return static_cast<double>(t.size()); }
    double textHeight(std::string_view) const override { return 1; }
};

}  // namespace kd7::test
