#pragma once
// The page checker's finding of a text struck by a line, on the recording
// surface: where a PDF's lines cannot be seen (the diagrams' grid is dotted
// in a light grey that a rendered page's ink leaves out), the texts' boxes as
// the surface measures them against the lines drawn.
#include "RecordingSurface.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kd7::test {

// A text's box on the page (the surface's units, y down).
struct TextBox {
    std::string text;
    double left, top, right, bottom;
};

// The boxes of the printed texts as the surface measures them: a text's
// call holds its top left corner, a turned text's its centre.
inline std::vector<TextBox> TextBoxes(const RecordingSurface& s, const std::vector<RecordingSurface::Call>& calls) {
    std::vector<TextBox> out;
    RecordingSurface measure;
    measure.charWidth = s.charWidth, measure.lineHeight = s.lineHeight, measure.perPoint = s.perPoint;
    measure.boldWidth = s.boldWidth;
    for (const auto& c : calls) {
        if (c.what != "text" && c.what != "upward") continue;
        measure.setFont(c.font);
        const double w = measure.textWidth(c.text), h = measure.textHeight(c.text);
        if (c.what == "text") out.push_back({c.text, c.x1, c.y1, c.x1 + w, c.y1 + h});
        else out.push_back({c.text, c.x1 - h / 2, c.y1 - w / 2, c.x1 + h / 2, c.y1 + w / 2});
    }
    return out;
}

// Whether the line from (x1, y1) to (x2, y2) runs through the box's inside,
// `inset` in from its edges (a line along an edge, or one that only touches
// the box, does not).
inline bool Crosses(double x1, double y1, double x2, double y2, const TextBox& b, double inset = 0.02) {
    const double l = b.left + inset, r = b.right - inset, t = b.top + inset, bo = b.bottom - inset;
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    for (const auto& [p, q] : {std::pair{-dx, x1 - l}, {dx, r - x1}, {-dy, y1 - t}, {dy, bo - y1}}) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double u = q / p;
        if (p < 0) t0 = std::max(t0, u);
        else t1 = std::min(t1, u);
        if (t0 > t1) return false;
    }
    return true;
}

// The texts among `calls` that a drawn line runs through, "struck by a line:
// ..." a finding; `wanted` picks the texts looked at (all when empty).
template <class Wanted>
std::vector<std::string> StruckTexts(const RecordingSurface& s, const std::vector<RecordingSurface::Call>& calls,
                                     Wanted wanted) {
    std::vector<std::string> faults;
    for (const TextBox& b : TextBoxes(s, calls)) {
        if (!wanted(b.text)) continue;
        for (const auto& l : calls)
            if (l.what == "line" && Crosses(l.x1, l.y1, l.x2, l.y2, b))
                faults.push_back("struck by a line: \"" + b.text + "\" (" + std::to_string(b.left) + ", " +
                                 std::to_string(b.top) + " to " + std::to_string(b.right) + ", " +
                                 std::to_string(b.bottom) + ") by " + std::to_string(l.x1) + ", " +
                                 std::to_string(l.y1) + " to " + std::to_string(l.x2) + ", " + std::to_string(l.y2));
    }
    return faults;
}

}  // namespace kd7::test
