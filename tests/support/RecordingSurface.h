#pragma once
// A drawing surface that records what is drawn, for the core's tests.
// `lines`, `boxes` (filled), `outlines` and `circles` hold what was drawn
// since the last clear, `texts` every text printed; `calls` holds every drawing call, clears and scales in
// their order, with the colour each used.
#include "platform/DrawingSurface.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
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
    struct Circle {
        double x, y, r;
        Colour outline, fill;  // fill -1: none
        FillPattern pattern;
        double width;
        LineStyle style;
    };
    // One call: "clear", "scale" (left, top, right, bottom), "line", "box"
    // (outline in the fore colour), "fill", "circle" (x, y, r), "text" (its
    // top left corner), "upward" (a turned text: its centre), "enabled" (x1 1 or 0), "image" (its box), "page"
    // (a new page), "end" and "discard" (of the document).
    struct Call {
        std::string what;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Colour colour = 0;
        std::string text;
        double width = 1;
        SurfaceFont font{};  // of a text
    };
    std::vector<Line> lines;
    std::vector<Box> boxes, outlines;
    std::vector<Circle> circles;
    std::vector<std::string> texts;
    std::vector<Call> calls;
    int clears = 0;
    double width_ = 1;
    Colour fore_ = 0;
    Colour back_ = RGB(255, 255, 255);
    LineStyle style_ = LineStyle::Solid;
    FillPattern pattern_ = FillPattern::Solid;
    double devW = 400, devH = 200;
    // Text measures: a character's width and a line's height in user units;
    // with `perPoint` both grow with the font size (times the size in points).
    double charWidth = 1, lineHeight = 1;
    bool perPoint = false;
    double boldWidth = 1;  // a bold text's width against a regular one's
    SurfaceFont font_{};
    // Makes the next `failPrints` texts throw, as a failing device would.
    int failPrints = 0;
    // Makes printing this text throw, to fail a drawing part way through.
    std::string failOn;
    int pages = 0;
    bool ended = false, discarded = false;

    std::vector<Call> of(const std::string& what, Colour colour) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what && c.colour == colour) out.push_back(c);
        return out;
    }
    int count(const std::string& what, Colour colour) const { return static_cast<int>(of(what, colour).size()); }

    void setScale(double l, double t, double r, double b) override {
        rememberScale(l, t, r, b);
        calls.push_back({"scale", l, t, r, b, 0, {}, width_});
    }
    void resetScale() override { rememberScale(0, 0, devW, devH); }
    double deviceWidth() const override { return devW; }
    double deviceHeight() const override { return devH; }
    void clear() override {
        ++clears;
        lines.clear();
        boxes.clear();
        outlines.clear();
        circles.clear();
        calls.push_back({"clear", 0, 0, 0, 0, back_, {}, width_});
    }
    void setBackColour(Colour c) override { back_ = c; }
    void setForeColour(Colour c) override { fore_ = c; }
    void setLineWidth(double w) override { width_ = w; }
    void setLineStyle(LineStyle s) override { style_ = s; }
    double lineWidth() const override { return width_; }
    void setFillPattern(FillPattern p) override { pattern_ = p; }
    void line(double x1, double y1, double x2, double y2) override {
        lines.push_back({x1, y1, x2, y2, width_, fore_, style_});
        calls.push_back({"line", x1, y1, x2, y2, fore_, {}, width_});
    }
    void box(double x1, double y1, double x2, double y2) override {
        outlines.push_back({x1, y1, x2, y2, fore_});
        calls.push_back({"box", x1, y1, x2, y2, fore_, {}, width_});
    }
    void fillBox(double x1, double y1, double x2, double y2, Colour f) override {
        boxes.push_back({x1, y1, x2, y2, f});
        calls.push_back({"fill", x1, y1, x2, y2, f, {}, width_});
    }
    void polyline(std::span<const SurfacePoint>) override {}
    void polygon(std::span<const SurfacePoint>, Colour) override {}
    void circle(double x, double y, double r, Colour fill) override {
        circles.push_back({x, y, r, fore_, fill, pattern_, width_, style_});
        calls.push_back({"circle", x, y, r, 0, fore_, {}, width_});
    }
    void arc(double, double, double, double, double) override {}
    void setFont(const SurfaceFont& f) override { font_ = f; }
    void print(std::string_view t) override {
        if (failPrints > 0 || (!failOn.empty() && t == failOn)) {
            if (failPrints > 0) --failPrints;
            throw std::runtime_error("device failed");
        }
        texts.emplace_back(t);
        calls.push_back({"text", currentX_, currentY_, 0, 0, fore_, std::string(t), width_, font_});
        currentX_ = scaleLeft();
        currentY_ += scaleHeight() < 0 ? -lineHeight : lineHeight;
    }
    void printUpward(std::string_view t) override {
        texts.emplace_back(t);
        calls.push_back({"upward", currentX_, currentY_, 0, 0, fore_, std::string(t), width_, font_});
    }
    double textWidth(std::string_view t) const override {
        return charWidth * static_cast<double>(t.size()) * (perPoint ? font_.size : 1) * (font_.bold ? boldWidth : 1);
    }
    double textHeight(std::string_view) const override { return lineHeight * (perPoint ? font_.size : 1); }
    void image(double x1, double y1, double x2, double y2, int, int, std::span<const std::uint32_t>) override {
        calls.push_back({"image", x1, y1, x2, y2, 0, {}, width_});
    }
    bool newPage() override {
        ++pages;
        calls.push_back({"page", 0, 0, 0, 0, 0, {}, width_});
        return true;
    }
    bool endDocument() override {
        ended = true;
        calls.push_back({"end", 0, 0, 0, 0, 0, {}, width_});
        return true;
    }
    void discardDocument() override {
        discarded = true;
        calls.push_back({"discard", 0, 0, 0, 0, 0, {}, width_});
    }
    // The texts printed, in order, with their calls.
    std::vector<Call> textCalls() const { return of("text"); }
    std::vector<Call> of(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }
    void setEnabled(bool e) override { calls.push_back({"enabled", e ? 1.0 : 0.0, 0, 0, 0, 0, {}, width_}); }
};

}  // namespace kd7::test
