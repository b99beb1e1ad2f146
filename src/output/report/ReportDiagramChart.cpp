/*
 * Finds and loads the chart file a report diagram names, hands the report's texts to its graph,
 * and paints a planned chart into a PNG without a chart toolkit. The document generator calls
 * these steps in that order, and the chart is planned only after its values are set. Painting goes
 * from the layout to one routine for the chart's kind and then to the legend, on one shared canvas
 * where later strokes cover earlier ones. The canvas clips at its borders, so the routines need
 * not check positions. Values are made finite first, since converting NaN or an out-of-range
 * double to int is undefined.
 */
#include "output/report/ReportDiagramChart.h"

#include "platform/PngImage.h"
#include "results/charts/ChartFile.h"
#include "results/charts/FileReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kd7 {

namespace {

// A report-diagram file is a few hundred short lines; anything far larger is
// not one, and is not read into memory.
constexpr std::uintmax_t kMaxDiagramFileBytes = 4u << 20;

// The text of variable i, counted from 0, or an empty string when the file or variable is out of
// range. Files 0 and 1 share slot 0, while file 3 reads slot 2. File 1 falls back to the ordinary
// texts when the slot holds no economy texts. The result refers into r or to the static empty
// string, so it must not outlive r.
const std::string& HeldText(const ReportReading& r, std::size_t i, int file) {
    static const std::string kNone;
    // File number 0 the reference, 1 its economy reference, f >= 2 slot f - 1.
    const int slot = file <= 1 ? 0 : file - 1;
    if (file < 0 || static_cast<std::size_t>(slot) >= r.held.size()) return kNone;
    const ReportSlot& s = r.held[static_cast<std::size_t>(slot)];
    const std::vector<std::string>& v = file == 1 && !s.economyReference.empty() ? s.economyReference : s.variables;
    return i < v.size() ? v[i] : kNone;
}

}  // namespace

std::optional<std::filesystem::path> DiagramFileOf(const ReportDiagram& g,
                                                   const std::vector<std::filesystem::path>& folders) {
    if (g.name.empty()) return std::nullopt;
    // Names were stored with the other system's separators.
    std::string name = g.name;
    // This comes before the path is built: where a backslash is an ordinary character,
    // "charts\heat" would otherwise be one single file name.
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::filesystem::path leaf(name);
    std::error_code ec;
    for (const std::filesystem::path& f : folders) {
        // Appending an absolute name yields that name itself, so such a file is looked for in its
        // own place whichever folder is tried.
        const std::filesystem::path p = f / leaf;
        // The error_code form makes an unreadable folder count as not holding the file, and the
        // search goes on instead of throwing.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    // Found nowhere, the name still comes back under the first folder, so the loader that gets it
    // can name a concrete path in its message.
    return folders.empty() ? leaf : folders.front() / leaf;
}

std::optional<DiagramChart> LoadDiagramChart(const std::filesystem::path& file, std::string& message,
                                             const Texts& texts) {
    std::error_code ec;
    // A missing file passes this test and is left to the chart reader to report. The limit is 4
    // MiB. A size that cannot be read comes back as the largest unsigned value and is refused here
    // too.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > kMaxDiagramFileBytes) {
        message = TextWith(texts, 11278, "The file is too large for a diagram:%1", {file.string()});
        return std::nullopt;
    }
    DiagramChart c;
    FileReader reader;
    // Takes the place of the user's dialogs: what the reader tells is gathered in ui.said, and its
    // first message becomes the reason handed back.
    CollectedDialogs ui;
    if (!LoadChartFile(file, c.graph, c.legends, reader, ui, texts)) {
        message = ui.said.empty() ? TextWith(texts, 11256, "Cant read the file:%1", {file.string()}) : ui.said.front();
        return std::nullopt;
    }
    return c;
}

// Fills the graph's 1-based lists from the report's 0-based ones. The reference takes both file
// numbers 0 and 1, so two simulation files give the numbers 0, 1, 2 and 3, read from slots 0, 0, 1
// and 2. Texts the reading lacks are handed over as empty strings, not left out.
void SetDataToGraph(Graph& g, const ReportDefinition& d, const ReportReading& r) {
    // With at most 98 files the highest file number, files + 1, stays at 99.
    const int files = std::clamp(r.files, 0, 98);
    const int vars = std::min<int>(static_cast<int>(d.variables.size()), Graph::kMaxListEntry);
    for (int i = 1; i <= vars; ++i) {
        const TemplateVariable& v = d.variables[static_cast<std::size_t>(i - 1)];
        g.SetVariablelistData(i, v.name);
        g.SetNameVariable(i, v.description);
        for (int f = 0; f <= files + 1; ++f) g.SetVariableValue(i, f, HeldText(r, static_cast<std::size_t>(i - 1), f));
        for (int j = 0; j < files; ++j)
            g.SetFileData(i, j + 2, "FileInfoText(" + std::to_string(i) + "," + std::to_string(j) + ")");
    }
    // Rows -1 .. -7: each file's identity texts.
    for (int k = 1; k <= 7; ++k)
        for (int f = 0; f <= files + 1; ++f) {
            // The economy reference has no identity texts of its own and shows those of slot 0.
            const int slot = f <= 1 ? 0 : f - 1;
            const ReportSlot* s = static_cast<std::size_t>(slot) < r.held.size() ? &r.held[static_cast<std::size_t>(slot)] : nullptr;
            g.SetVariableValue(-k, f, s && static_cast<std::size_t>(k - 1) < s->identity.size() ? s->identity[static_cast<std::size_t>(k - 1)] : std::string());
        }
    // The same choice ReadReportData makes for slot 0: without a reference file, or with the
    // option set, the reference is the open project and gets a general name.
    if (d.refFileOption || d.referenceFile.empty()) {
        g.SetFilelistData(0, "Reference file");
        g.SetFilelistData(1, "Reference file in Economy");
    } else {
        g.SetFilelistData(0, d.referenceFile);
        g.SetFilelistData(1, "Economyref of " + d.referenceFile);
    }
    // Both limits are needed: the count comes from the reading, the names from the definition, and
    // the two can differ.
    for (int j = 0; j < files && static_cast<std::size_t>(j) < d.refFiles.size(); ++j)
        g.SetFilelistData(j + 2, d.refFiles[static_cast<std::size_t>(j)]);
    g.SetFileParameterData(0, "Use text below");
    g.SetFileParameterData(1, "Filename");
    // Entries 0 and 1 are the fixed choices above, so the reference's first seven variable texts
    // go to entries 2 to 8.
    for (int i = 1; i <= 7; ++i) g.SetFileParameterData(i + 1, HeldText(r, static_cast<std::size_t>(i - 1), 0));
}

namespace {

// A picture stored row by row, opaque white at the start, with y growing downwards. Pixel (x, y)
// lies at y * w + x, so px must keep exactly w * h entries for the bounds test in Set to hold.
struct Canvas {
    int w, h;
    std::vector<std::uint32_t> px;
    Canvas(int width, int height)
        : w(width), h(height), px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu) {}
    void Set(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = c;
    }
    // Paints a half-open rectangle whose corners may come in either order: Fill(3, 5, 1, 8) covers
    // columns 1 and 2 and rows 5 to 7. Equal coordinates paint nothing. The range is cut to the
    // picture before the loops, so a huge rectangle costs no more than its visible part.
    void Fill(int x0, int y0, int x1, int y1, std::uint32_t c) {
        if (x0 > x1) std::swap(x0, x1);
        if (y0 > y1) std::swap(y0, y1);
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) Set(x, y, c);
    }
    // Draws the edge inside the same half-open rectangle that Fill takes. Below three pixels in
    // either direction the edge would hide the colour completely, so it is left out.
    void Frame(int x0, int y0, int x1, int y1, std::uint32_t c) {
        if (x0 > x1) std::swap(x0, x1);
        if (y0 > y1) std::swap(y0, y1);
        if (x1 - x0 < 3 || y1 - y0 < 3) return;
        Fill(x0, y0, x1, y0 + 1, c), Fill(x0, y1 - 1, x1, y1, c);
        Fill(x0, y0, x0 + 1, y1, c), Fill(x1 - 1, y0, x1, y1, c);
    }
    // A line two pixels wide.
    void Line(double x0, double y0, double x1, double y1, std::uint32_t c) {
        // Ends far outside come from values no axis holds: kept to a frame
        // around the picture so that the steps stay countable.
        for (double* v : {&x0, &y0, &x1, &y1}) *v = std::isfinite(*v) ? std::clamp(*v, -1e4, 1e4) : 0.0;
        // One step more than the longer side keeps neighbouring points within a pixel, so the line
        // has no gaps. It also keeps n at 1 or more when both ends coincide, which the division by
        // n needs.
        const int n = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
        for (int k = 0; k <= n && k <= 20000; ++k) {
            const double t = double(k) / n;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)), y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            Set(x, y, c), Set(x + 1, y, c), Set(x, y + 1, c), Set(x + 1, y + 1, c);
        }
    }
};

// Packs a colour the way Canvas stores it, with alpha in the top byte. The masks keep an oversized
// channel from spilling into its neighbour. Pure red becomes 0xFFFF0000.
std::uint32_t Argb(Rgb c) {
    return 0xFF000000u | (std::uint32_t(c.red & 0xFF) << 16) | (std::uint32_t(c.green & 0xFF) << 8) | std::uint32_t(c.blue & 0xFF);
}

constexpr std::uint32_t kEdge = 0xFF000000u, kGridLine = 0xFFD8D8D8u;

// NaN is not caught by a clamp, so it has to become 0 before the value is scaled or turned into an
// integer.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
// A length from the file as whole pixels, kept to the picture's range.
int Pixel(double v) { return static_cast<int>(std::clamp(Finite(v), -1e6, 1e6)); }

}  // namespace

namespace {

// The plot's rectangle and the legend's strip, in pixels.
struct ChartBox {
    int left, right, top, bottom;
    // All zero without a legend, which DrawLegend treats as too small to draw.
    int lx0, ly0, lx1, ly1;
    // True when the colour boxes stand in a column, false when they lie in a row.
    bool vertical;
};

// Starts from fixed margins and lets the legend's side take its strip from the plot. A 400 by 300
// picture has its plot at 40 to 380 and 15 to 270. A legend on the right then takes columns 332 to
// 398, and the plot ends at 328.
ChartBox LayOutChart(const ChartPlan& p, int width, int height) {
    int left = width / 10, right = width - width / 20, top = height / 20, bottom = height - height / 10;
    int lx0 = 0, ly0 = 0, lx1 = 0, ly1 = 0;
    bool vertical = false;
    if (p.legend) {
        using Side = LegendLayout::Side;
        const int sw = std::max(12, width / 6), sh = std::max(10, height / 10);
        switch (p.legend->side) {
        case Side::Top: lx0 = left, lx1 = right, ly0 = 2, ly1 = 2 + sh, top = ly1 + 2; break;
        case Side::Bottom: lx0 = left, lx1 = right, ly1 = height - 2, ly0 = ly1 - sh, bottom = ly0 - height / 10; break;
        case Side::Left: lx0 = 2, lx1 = 2 + sw, ly0 = top, ly1 = bottom, left = lx1 + width / 20, vertical = true; break;
        case Side::Right: lx1 = width - 2, lx0 = lx1 - sw, ly0 = top, ly1 = bottom, right = lx0 - 4, vertical = true; break;
        case Side::Custom: {
            // The rectangle is in twips of the chart's designed size.
            const double sx = p.size[2] > 0 ? width / double(p.size[2]) : 1 / kTwipsPerPixel;
            // With a designed size the rectangle scales with the picture: a coordinate of 4800 in
            // a design 6400 wide lands at pixel 300 of a picture 400 wide. Without one, twips are
            // converted at the fixed rate.
            const double sy = p.size[3] > 0 ? height / double(p.size[3]) : 1 / kTwipsPerPixel;
            // The plot does not move aside for a custom rectangle, so such a legend can lie over
            // the chart.
            lx0 = std::clamp(Pixel(p.legend->rect[0] * sx), 0, width), ly0 = std::clamp(Pixel(p.legend->rect[1] * sy), 0, height);
            lx1 = std::clamp(Pixel(p.legend->rect[2] * sx), 0, width), ly1 = std::clamp(Pixel(p.legend->rect[3] * sy), 0, height);
            vertical = (ly1 - ly0) > (lx1 - lx0);
            break;
        }
        }
    }
    // A small picture can leave no room beside the legend: at width 16 a right-hand strip puts
    // right at -2. The plot then takes the width from 2 to 14 and shares it with the legend.
    if (right - left < 8) left = 2, right = width - 2;
    if (bottom - top < 8) top = 2, bottom = height - 2;
    return {left, right, top, bottom, lx0, ly0, lx1, ly1, vertical};
}

// A pie: each series' first value a slice of the disc.
void DrawPie(Canvas& cv, const ChartPlan& p, int left, int right, int top, int bottom) {
    // Slices go by magnitude, so a negative value takes as much of the disc as its positive twin.
    double sum = 0;
    for (const ChartSeriesPlan& s : p.series) sum += std::abs(Finite(s.values.empty() ? 0.0 : s.values[0]));
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0, rad = std::min(right - left, bottom - top) / 2.0;
    // A zero sum leaves the plot white and keeps the shares below from dividing by zero.
    if (sum > 0)
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                if (dx * dx + dy * dy > rad * rad) continue;
                // Clockwise from twelve o'clock, as the toolkit lays slices.
                double a = std::atan2(dx, -dy) / (2 * std::numbers::pi);
                // The angle is in turns from -0.5 to 0.5, so the left half comes out negative:
                // nine o'clock is -0.25 and becomes 0.75.
                if (a < 0) a += 1;
                double at = 0;
                for (const ChartSeriesPlan& s : p.series) {
                    at += std::abs(Finite(s.values.empty() ? 0.0 : s.values[0])) / sum;
                    // The first slice whose end reaches the angle owns the pixel. With values 1
                    // and 3 the ends are 0.25 and 1, so the first slice fills the quarter from
                    // twelve to three o'clock.
                    if (a <= at) {
                        cv.Set(x, y, Argb(s.colour));
                        break;
                    }
                }
            }
}

// Bars side by side in each category's slot, or stacked up and down from zero.
template <class YOf>
void DrawBars(Canvas& cv, const ChartPlan& p, std::size_t rows, int left, double slot, const YOf& Y) {
    const std::size_t n = std::max<std::size_t>(p.series.size(), 1);
    // Positive and negative values pile up separately in each category: 5, -2 and 3 stacked give
    // bars from 0 to 5, 0 to -2 and 5 to 8.
    std::vector<double> up(rows, 0.0), down(rows, 0.0);
    for (std::size_t j = 0; j < p.series.size(); ++j)
        for (std::size_t i = 0; i < rows && i < p.series[j].values.size(); ++i) {
            const double v = Finite(p.series[j].values[i]);
            double x0, x1, from;
            if (p.stacked) {
                x0 = left + slot * (i + 0.2), x1 = left + slot * (i + 0.8);
                double& base = v >= 0 ? up[i] : down[i];
                // The bar starts at the old total, which has to be copied before base, a reference
                // into up or down, is raised.
                from = base;
                base += v;
            } else {
                const double bw = slot * 0.8 / double(n);
                // Bars share the middle 80 percent of the slot. With a slot of 100 and two series
                // they cover 10 to 50 and 50 to 90.
                x0 = left + slot * (i + 0.1) + bw * double(j), x1 = x0 + bw;
                from = 0;
            }
            // A bar stays at least one pixel wide, however many categories crowd the plot.
            const int ix0 = static_cast<int>(x0), ix1 = std::max(ix0 + 1, static_cast<int>(x1));
            // A negative value puts iy0 below iy1 on the screen; Fill and Frame put the corners in
            // order.
            const int iy0 = static_cast<int>(std::lround(Y(from + v))), iy1 = static_cast<int>(std::lround(Y(from)));
            cv.Fill(ix0, iy0, ix1, iy1, Argb(p.series[j].colour));
            cv.Frame(ix0, iy0, ix1, iy1, kEdge);
        }
}

// Areas between the categories' values, stacked when the plan says so.
template <class XOf, class YOf>
void DrawAreas(Canvas& cv, const ChartPlan& p, std::size_t rows, double slot, const XOf& X, const YOf& Y) {
    std::vector<double> base(rows, 0.0);
    for (const ChartSeriesPlan& s : p.series) {
        std::vector<double> from(rows, 0.0), to(rows, 0.0);
        for (std::size_t i = 0; i < rows; ++i) {
            const double v = i < s.values.size() ? Finite(s.values[i]) : 0.0;
            from[i] = p.stacked ? base[i] : 0.0;
            to[i] = from[i] + v;
            if (p.stacked) base[i] = to[i];
        }
        // Areas span neighbouring categories, so a single category paints nothing. Writing i + 1 <
        // rows also avoids the unsigned wrap that rows - 1 would give at zero.
        for (std::size_t i = 0; i + 1 < rows; ++i)
            for (int x = static_cast<int>(X(double(i))); x < static_cast<int>(X(double(i + 1))); ++x) {
                // The share of the way from one category's centre to the next, which are one slot
                // apart. Between heights 2 and 6, a quarter of the way gives 3.
                const double t = (x - X(double(i))) / slot;
                const double a = from[i] + (from[i + 1] - from[i]) * t, b = to[i] + (to[i + 1] - to[i]) * t;
                cv.Fill(x, static_cast<int>(std::lround(Y(b))), x + 1, static_cast<int>(std::lround(Y(a))), Argb(s.colour));
            }
    }
}

// Lines, steps and x-y curves.
template <class XOf, class YOf>
void DrawLines(Canvas& cv, const ChartPlan& p, std::size_t rows, int left, int right, double slot, const XOf& X,
               const YOf& Y) {
    // Both ends start at 0, so the x axis includes zero even when the x values all lie on one side
    // of it.
    double xlo = 0, xhi = 0;
    for (const ChartSeriesPlan& s : p.series)
        for (double v : s.xValues) xlo = std::min(xlo, Finite(v)), xhi = std::max(xhi, Finite(v));
    const ValueScale xs = AutoScale(xlo, xhi);
    const double span = std::isfinite(xs.maximum - xs.minimum) ? std::max(1e-300, xs.maximum - xs.minimum) : 1.0;
    auto XofValue = [&](double v) { return left + (Finite(v) - xs.minimum) / span * (right - left); };
    std::vector<double> base(rows, 0.0);
    for (const ChartSeriesPlan& s : p.series) {
        std::vector<std::pair<double, double>> pts;
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            double v = Finite(s.values[i]);
            // The total is raised first and v takes the new total, so 2 and then 3 are drawn at 2
            // and 5. XY curves do not stack, as their points share no categories.
            if (p.stacked && p.kind != ChartKind::XY && i < base.size()) v = base[i] += v;
            if (p.kind == ChartKind::XY) {
                // A value without an x of its own has no place on the curve and is dropped.
                if (i < s.xValues.size()) pts.emplace_back(XofValue(s.xValues[i]), Y(v));
            } else if (p.kind == ChartKind::Step) {
                // Two points span the slot from edge to edge. The next category starts at the same
                // x, so the line joining them forms the upright of the step.
                pts.emplace_back(X(double(i)) - slot / 2, Y(v));
                pts.emplace_back(X(double(i)) + slot / 2, Y(v));
            } else {
                pts.emplace_back(X(double(i)), Y(v));
            }
        }
        for (std::size_t k = 0; k + 1 < pts.size(); ++k)
            cv.Line(pts[k].first, pts[k].second, pts[k + 1].first, pts[k + 1].second, Argb(s.colour));
        // A lone point has no segment to draw, so it is shown as a short dash.
        if (pts.size() == 1) cv.Line(pts[0].first - 2, pts[0].second, pts[0].first + 2, pts[0].second, Argb(s.colour));
    }
}

// A chart with a value axis: its grid and axes, then its series by kind.
void DrawAxesChart(Canvas& cv, const ChartPlan& p, std::size_t rows, int left, int right, int top, int bottom) {
    const ValueScale sc = p.primary;
    double lo = Finite(sc.minimum), hi = Finite(sc.maximum);
    // A flat scale would divide by zero in Y, so 5 to 5 becomes 5 to 6.
    if (hi <= lo) hi = lo + 1;
    if (!std::isfinite(hi - lo)) lo = 0, hi = 1;
    // Maps a value to a row, with lo at the bottom and hi at the top. Values off the scale stop at
    // the plot's edge. On a scale of 0 to 10 between rows 15 and 270, the value 5 lands at 142.5.
    auto Y = [&](double v) { return bottom - (std::clamp(Finite(v), lo, hi) - lo) / (hi - lo) * (bottom - top); };
    const int major = std::clamp(sc.majorDivisions, 1, 100);
    for (int k = 0; k <= major; ++k) {
        const int y = static_cast<int>(std::lround(bottom - double(k) / major * (bottom - top)));
        cv.Fill(left, y, right, y + 1, kGridLine);
    }
    cv.Fill(left, top, left + 1, bottom, kEdge);
    // Y clamps, so on a scale that does not contain zero this line lies on the plot's nearer edge.
    const int zero = static_cast<int>(std::lround(Y(0)));
    cv.Fill(left, zero, right, zero + 1, kEdge);
    const double slot = rows > 0 ? double(right - left) / double(rows) : double(right - left);
    // The centre of category i: four categories between 40 and 380 have slots of 85, the first
    // centred at 82.5.
    auto X = [&](double i) { return left + slot * (i + 0.5); };
    switch (p.kind) {
    case ChartKind::Bar: DrawBars(cv, p, rows, left, slot, Y); break;
    case ChartKind::Area: DrawAreas(cv, p, rows, slot, X, Y); break;
    case ChartKind::Line:
    case ChartKind::Step:
    case ChartKind::XY: DrawLines(cv, p, rows, left, right, slot, X, Y); break;
    case ChartKind::Pie: break;
    }
    // Drawn after the series, so bars reaching the right edge do not cover it.
    if (p.secondary) cv.Fill(right - 1, top, right, bottom, kEdge);
}

// The legend: its backdrop and one colour box a series.
void DrawLegend(Canvas& cv, const ChartPlan& p, const ChartBox& b) {
    const int lx0 = b.lx0, ly0 = b.ly0, lx1 = b.lx1, ly1 = b.ly1;
    const bool vertical = b.vertical;
    // Rejects the zero strip of a chart without a legend, and custom rectangles that are too thin
    // or reversed.
    if (p.legend && lx1 - lx0 > 4 && ly1 - ly0 > 4) {
        if (p.legend->backdrop) cv.Fill(lx0, ly0, lx1, ly1, Argb(p.legend->backdropColour));
        const std::size_t n = p.series.size();
        if (n > 0) {
            // The box must fit both the strip's thickness and one series' share of its length. In
            // a column 66 wide and 255 high with three series that is the smaller of 22 and 83.
            // The count must be above zero for these divisions.
            const int box = std::max(4, std::min(vertical ? (lx1 - lx0) / 3 : (ly1 - ly0) * 2 / 3,
                                                 vertical ? (ly1 - ly0) / int(n) - 2 : (lx1 - lx0) / int(n) - 2));
            for (std::size_t k = 0; k < n; ++k) {
                const int x = vertical ? lx0 + 2 : lx0 + int((lx1 - lx0) * (k + 0.5) / n) - box / 2;
                const int y = vertical ? ly0 + int((ly1 - ly0) * (k + 0.5) / n) - box / 2 : (ly0 + ly1) / 2 - box / 2;
                cv.Fill(x, y, x + box, y + box, Argb(p.series[k].colour));
                cv.Frame(x, y, x + box, y + box, kEdge);
            }
        }
    }
}

}  // namespace

// Both sides are clamped before the canvas is allocated, which bounds its memory at 16 million
// pixels. A plan without series gives a plain white picture and no notes.
Bytes ChartPlanPng(const ChartPlan& p, int width, int height, std::vector<std::string>* notDrawn, const Texts& texts) {
    width = std::clamp(width, 16, 4000), height = std::clamp(height, 16, 4000);
    Canvas cv(width, height);
    auto note = [&](const std::string& what) {
        if (notDrawn && std::find(notDrawn->begin(), notDrawn->end(), what) == notDrawn->end()) notDrawn->push_back(what);
    };
    if (!p.hasSeries) return EncodePng(cv.w, cv.h, cv.px);
    // The notes are phrases, not sentences, because PlainDiagramPicture joins them into one
    // message.
    if (p.message) note(TextWith(texts, 12639, "its chart type (%1)", {*p.message}));
    note(TextOrDefault(texts, 12640, "its texts (series names, row labels, axis numbers, legend texts) and fonts"));

    // The plot and the legend's strip, in pixels.
    const ChartBox box = LayOutChart(p, width, height);

    const std::size_t rows = p.categories.size();
    if (p.kind == ChartKind::Pie) DrawPie(cv, p, box.left, box.right, box.top, box.bottom);
    else DrawAxesChart(cv, p, rows, box.left, box.right, box.top, box.bottom);

    // Painted last, so a custom legend lying over the plot stays visible.
    DrawLegend(cv, p, box);
    return EncodePng(cv.w, cv.h, cv.px);
}

}  // namespace kd7
