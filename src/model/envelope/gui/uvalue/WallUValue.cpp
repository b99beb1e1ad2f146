/*
 * Holds a wall as a list of parts whose area-weighted mean U-value is worked out on request, and
 * beside it an independent sketch of the wall as strips and bands. Typed texts go through one
 * number reader into the part at `current`, which the setters index unchecked, so it must stay a
 * valid index into `parts`. `SetStrips` rebuilds the cells and drops the mark; `Press` then sets
 * the mark from those cells, and `Draw` paints both without changing anything.
 */
#include "model/envelope/gui/uvalue/WallUValue.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

// Accepts comma or point as the decimal sign and skips leading blanks; a blank text reads as 0 and
// counts as a number. The range test keeps the callers' casts to float defined.
bool ReadNumber(const std::string& t, double& out) {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    out = first == std::string::npos ? 0 : Global::ValDot(std::string_view(s).substr(first));
    return std::isfinite(out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

std::string TwoDecimals(double v, char sign) {
    return FormatPattern(v, "0.00", sign);
}

}  // namespace

// One empty part exists from the start, so `current` = 0 is valid before anything is added.
WallUValue::WallUValue(char decimalSign) : sign_(decimalSign) { parts.push_back({}); }

// A row outside the list, such as -1 for no selection, leaves the selected part as it was.
void WallUValue::Select(int r) {
    if (r >= 0 && r < static_cast<int>(parts.size())) current = r;
}

bool WallUValue::AddPart() {
    if (static_cast<int>(parts.size()) >= kMaxParts) return false;
    parts.push_back({});
    current = static_cast<int>(parts.size()) - 1;
    return true;
}

void WallUValue::SetName(const std::string& text) { parts[static_cast<std::size_t>(current)].name = text; }

void WallUValue::SetArea(const std::string& text) {
    double v = 0;
    // A text the reader refuses stores 0, so the previous area does not survive it.
    parts[static_cast<std::size_t>(current)].area = ReadNumber(text, v) ? static_cast<float>(v) : 0;
}

void WallUValue::SetUValue(const std::string& text) {
    double v = 0;
    parts[static_cast<std::size_t>(current)].uValue = ReadNumber(text, v) ? static_cast<float>(v) : 0;
}

std::string WallUValue::AreaText() const { return GeneralText(parts[static_cast<std::size_t>(current)].area, sign_); }
std::string WallUValue::UValueText() const {
    return GeneralText(parts[static_cast<std::size_t>(current)].uValue, sign_);
}

double WallUValue::Result() const {
    // The tiny starting area keeps the quotient at 0 when all areas are 0, and is lost in rounding
    // for real ones. U 0.2 on 30 m² and 1.2 on 10 m² give (6 + 12) / 40 = 0.45.
    double a = 1E-16, s = 0;
    for (const Part& p : parts) {
        a += p.area;
        s += static_cast<double>(p.uValue) * p.area;
    }
    return s / a;
}

std::string WallUValue::ResultText() const { return TwoDecimals(Result(), sign_); }

Colour WallUValue::BandColour(int band) {
    switch (band) {
        case 2: return 0xFF0000;
        case 3: return 0x0000FF;
        case 4: return 0x00FF00;
        case 6: return 0x00FFFF;
        case 7: return 0xFF00FF;
        case 8: return 0x404080;
        case 9: return 0xC0C0C0;
        default: return 0;
    }
}

std::string WallUValue::SetStrips(const std::string& text) {
    double v = 0;
    const bool blank = text.find_first_not_of(" \t") == std::string::npos;
    // The limits apply before rounding: 0.9 and 100.4 are refused, while 2.5 passes and becomes 3
    // strips. A typed 0 is refused too; a blank text is the way to no strips.
    if (!blank && (!ReadNumber(text, v) || v < 1 || v > kMaxStrips))
        return "Antal skikt ska vara ett tal från 1 till " + std::to_string(kMaxStrips) + ".";
    const int n = static_cast<int>(std::lround(v));
    strips_ = n;
    cells_.assign(static_cast<std::size_t>(n), {});
    // The old mark may point at a strip or band that is gone, and `cell` would throw when `Draw`
    // looked it up.
    markedStrip = markedBand = 0;
    for (int i = 1; i <= n; ++i) {
        const int m = i == 2 ? 3 : 1;
        for (int j = 1; j <= m; ++j) {
            Cell c;
            // With 4 strips, strip 2 runs from 25 to 50 and its bands meet at 33.3 and 66.7.
            // Neighbours compute their shared edge alike, so no gap opens between them.
            c.left = 100.0 * (i - 1) / n;
            c.right = 100.0 * i / n;
            c.top = 100.0 * (j - 1) / m;
            c.bottom = 100.0 * j / m;
            // Past the seventh strip the patterns start again; they stay within the eight the picture has.
            c.pattern = i <= 6 ? i + 1 : (i - 6) % 8;
            c.colour = BandColour(j);
            cells_[static_cast<std::size_t>(i - 1)].push_back(c);
        }
    }
    return {};
}

int WallUValue::bands(int strip) const {
    if (strip < 1 || strip > strips_) return 0;
    return static_cast<int>(cells_[static_cast<std::size_t>(strip - 1)].size());
}

// Strip and band count from 1; a number outside the sketch throws `std::out_of_range`, 0 included,
// since it wraps to a huge index.
const WallUValue::Cell& WallUValue::cell(int strip, int band) const {
    return cells_.at(static_cast<std::size_t>(strip - 1)).at(static_cast<std::size_t>(band - 1));
}

bool WallUValue::Press(double x, double y) {
    bool hit = false;
    for (int i = 1; i <= strips_; ++i)
        for (int j = 1; j <= bands(i); ++j) {
            const Cell& c = cell(i, j);
            // Edges belong to both neighbours: with two strips, x = 50 hits strip 1 and then strip
            // 2, which keeps the mark. A miss leaves the earlier mark standing.
            if (c.left <= x && x <= c.right && c.top <= y && y <= c.bottom) {
                markedStrip = i;
                markedBand = j;
                hit = true;
            }
        }
    return hit;
}

namespace {

// The picture's fill styles drawn as lines in the fill colour, 5 units apart.
void Pattern(DrawingSurface& s, const WallUValue::Cell& c) {
    const double step = 5;
    const double w = c.right - c.left, h = c.bottom - c.top;
    auto diagonal = [&](bool up) {
        // k slides the line's start along the x axis. In a cell 20 wide and 100 high, k = -50
        // gives t from 50 to 70, so the line enters at the left edge and leaves at the right one.
        for (double k = -h; k <= w; k += step) {
            // x = left + k + t, y = (up ? bottom - t : top + t), clipped to the cell.
            const double t0 = std::max(0.0, -k), t1 = std::min(h, w - k);
            if (t0 >= t1) continue;
            if (up) s.line(c.left + k + t0, c.bottom - t0, c.left + k + t1, c.bottom - t1);
            else s.line(c.left + k + t0, c.top + t0, c.left + k + t1, c.top + t1);
        }
    };
    s.setForeColour(c.colour);
    switch (c.pattern) {
        case 0: s.fillBox(c.left, c.top, c.right, c.bottom, c.colour); break;
        case 2:
        case 6:
            for (double y = c.top + step; y < c.bottom; y += step) s.line(c.left, y, c.right, y);
            if (c.pattern == 2) break;
            [[fallthrough]];
        case 3:
            for (double x = c.left + step; x < c.right; x += step) s.line(x, c.top, x, c.bottom);
            break;
        case 4: diagonal(true); break;
        case 5: diagonal(false); break;
        case 7:
            diagonal(true);
            diagonal(false);
            break;
        default: break;  // 1 transparent
    }
}

}  // namespace

void WallUValue::Draw(DrawingSurface& s) const {
    s.setScale(-10, 0, 110, 100);
    s.clear();
    s.setLineStyle(LineStyle::Solid);
    for (int i = 1; i <= strips_; ++i)
        for (int j = 1; j <= bands(i); ++j) {
            const Cell& c = cell(i, j);
            Pattern(s, c);
            // `Pattern` leaves the pen in the cell's colour, so black is set again for each
            // outline.
            s.setForeColour(0);
            s.box(c.left, c.top, c.right, c.bottom);
        }
    // Strip 0 means no mark. The circle comes after all cells so that no pattern covers it, and
    // half the shorter side as radius keeps it inside its cell.
    if (markedStrip > 0) {
        const Cell& c = cell(markedStrip, markedBand);
        s.setForeColour(c.colour);
        s.circle((c.left + c.right) / 2, (c.top + c.bottom) / 2,
                 std::min(c.right - c.left, c.bottom - c.top) / 2, -1);
    }
}

}  // namespace kd7
