/*
 * Draws the printout pages for the building's envelope: the U-value summary, the thermal-bridge
 * lists, the construction page, the graphic input as text lines and the material list.
 * SummarizeUValues turns the building input and the bridge model into a table of seven columns,
 * which DrawUValueSummary lays out as one picture of fixed height. Pictures are measured in twips
 * from a corner given in centimetres, while the construction page and the material list go through
 * the engine's own text and row calls. A page function draws the form with Blankett before its
 * content, and long lists call newPage and draw the form again. Output, settings and language
 * texts all come from the Printing object passed along, so the order of calls decides what lands
 * on which page.
 */
#include "print/EnvelopePages.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/UnitTexts.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/Omgivning.h"
#include "model/envelope/records/Printme.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/materials/Material.h"
#include "model/project/ModelContext.h"
#include "platform/UserDialogs.h"
#include "print/PrintoutCells.h"
#include "print/FormatNumber.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

namespace kd7 {

namespace {

constexpr Colour kBlack = 0;
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kPanel = RGB(240, 240, 240);
constexpr Colour kDarkGrey = RGB(64, 64, 64);
constexpr Colour kGrey = RGB(128, 128, 128);
constexpr Colour kDarkRed = RGB(128, 0, 0);
// Black is 0, so "no fill" needs a value of its own; label compares with it before it fills the
// box.
constexpr Colour kNone = -1;

// The lowest edge a list row may reach: the page number sits at y 28.
constexpr float kPageFoot = 27.8f;

enum class Align { Left, Centre, Right };

// A language text, or the built-in caption where the language has none
// (no text, or its placeholder "<n>").
std::string T(Printing& e, int n, const char* builtIn) {
    std::string t = e.Text(n);
    return t.empty() || t == "<" + std::to_string(n) + ">" ? std::string(builtIn) : t;
}

// A picture laid out in twips from the corner (x, y) on the page.
struct Picture {
    // Held by reference: a Picture is a short-lived helper and must not outlive the engine it
    // draws on.
    Printing& e;
    // The corner in centimetres on the page, not in twips as the offsets are.
    float x, y;

    // Gives centimetres, which still have to pass through PageX or PageY before they reach the
    // surface. With the corner at 1.6 an offset of 1440 twips, one inch, gives 1.6 + 2.54 = 4.14.
    float X(double tw) const { return static_cast<float>(x + tw * kCmPerTwip); }
    float Y(double tw) const { return static_cast<float>(y + tw * kCmPerTwip); }

    // A label: its box filled with `back` (none for kNone), optionally
    // outlined, the text in `fore` placed by `align`, shrunk to fit.
    void label(double left, double top, double width, double height, const std::string& text, Align align,
               Colour fore, Colour back, double size = 8, bool bold = false, bool border = false) const {
        DrawingSurface& s = e.Output();
        const PrinterProp& p = e.Settings().prints();
        // Counted before the return for empty text below, so a blank cell moves the progress on as
        // well. A preview does not step it.
        if (!p.preview) e.StepProgress();
        float x1 = X(left), y1 = Y(top), x2 = X(left + width), y2 = Y(top + height);
        const double a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
        // The order matters: fill, then outline, then text, each lying on top of the one before.
        if (back != kNone) s.fillBox(a, b, c, d, back);
        if (border) {
            s.setLineWidth(1);
            s.setForeColour(kBlack);
            s.box(a, b, c, d);
        }
        // An empty text still leaves its filled or outlined box, which is how blank table cells
        // are drawn.
        if (text.empty()) return;
        SurfaceFont f;
        // A preview starts from 0.6 of the size, so 8 becomes 4.8 before any shrinking.
        f.size = p.preview ? size * 0.6 : size;
        f.bold = bold;
        s.setFont(f);
        const double pad = 0.05 * p.Scale_X1;
        double w = s.textWidth(text);
        // Shrinks by half points until the text fits between the pads or the size is down to 4 or
        // less. From 8 the last possible size is 4, from 4.8 it is 3.8 (4.8, 4.3, 3.8). A text
        // still too wide then is printed beyond its box. The font must be set again before each
        // measurement, or the old width would come back.
        while (w > c - a - 2 * pad && f.size > 4) {
            f.size -= 0.5;
            s.setFont(f);
            w = s.textWidth(text);
        }
        // Only the size of the height counts for centring, whatever sign the surface gives it.
        const double h = std::abs(s.textHeight(text));
        // Left and right keep the pad from the edge; centred text ignores it and halves what is
        // left of the box.
        const double tx = align == Align::Left ? a + pad : align == Align::Right ? c - pad - w : (a + c - w) / 2;
        s.printAt(tx, (b + d - h) / 2, text, fore);
    }

    // Both ends are twip offsets from the picture's corner; width and colour are set here each
    // time, so a line does not depend on what was drawn before.
    void line(double x1, double y1, double x2, double y2) const {
        float a = X(x1), b = Y(y1), c = X(x2), d = Y(y2);
        DrawingSurface& s = e.Output();
        s.setLineWidth(1);
        s.setForeColour(kBlack);
        const float pa = e.PageX(a), pb = e.PageY(b), pc = e.PageX(c), pd = e.PageY(d);
        s.line(pa, pb, pc, pd);
    }

    // The bare background, without outline or text and without a progress step.
    void fill(double left, double top, double width, double height, Colour c) const {
        float x1 = X(left), y1 = Y(top), x2 = X(left + width), y2 = Y(top + height);
        const float a = e.PageX(x1), b = e.PageY(y1), cc = e.PageX(x2), d = e.PageY(y2);
        e.Output().fillBox(a, b, cc, d, c);
    }
};

// ---------------------------------------------------------------------------
// U-value summary

// The x of the value labels of columns 0 to 6 and their widths.
constexpr std::array<int, 7> kColumnX{3480, 4440, 5400, 6360, 7320, 8280, 9360};
// Columns 0 to 5 stand 960 apart and are 900 wide, leaving gaps of 60. The sum column starts 180
// after column 5 ends (8280 + 900 = 9180) and ends at 10320, inside the panel's 10500.
int ColumnWidth(int c) { return c == 6 ? 960 : 900; }

// The decimals a significant-digit figure of this size shows: the total's,
// which its parts share so that the group has one last place.
int SummaryDecimals(double total) {
    // The sign does not matter. From 1 up to 1000 this gives four significant digits: 4.532 shows
    // three decimals, 45.32 two, 453.2 one; 4532 shows none, and anything below 1 shows four.
    const double a = std::fabs(total);
    return a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}

// The areas and the UA values: rows of parts per direction, each column a
// sum (its total row) and each row summed in the sum column, as one table
// that adds up as printed. Texts by row member and column; unset where the
// group has no area to print at fixed decimals.
struct SummaryGroup {
    // Members are named by pointer so that the same code handles the areas and the UA values; the
    // parts must really add up to `total` in each column.
    std::vector<double UValueColumn::*> parts;
    double UValueColumn::*total;
};

using SummaryTexts = std::vector<std::pair<double UValueColumn::*, std::array<std::string, 7>>>;

// Builds the texts of one group and appends a row for each part, then the total row. The summary's
// sum column supplies the row totals and the corner, the other six columns the cells.
void AddGroupTexts(const UValueSummary& s, const SummaryGroup& g, char sign, SummaryTexts& out) {
    const UValueColumn& sum = s.Column[6];
    const double corner = sum.*g.total;
    // Zero and not-a-number both fail the comparison, infinity fails the second test. Nothing is
    // appended then, and DrawUValueSummary falls back to formatting each value by itself.
    if (!(std::fabs(corner) > 0) || !std::isfinite(corner)) return;
    std::vector<std::vector<double>> cells;
    std::vector<double> rowTotals, columnTotals;
    for (auto m : g.parts) {
        std::vector<double> row;
        for (std::size_t c = 0; c < 6; ++c) row.push_back(s.Column[c].*m);
        cells.push_back(row);
        rowTotals.push_back(sum.*m);
    }
    for (std::size_t c = 0; c < 6; ++c) columnTotals.push_back(s.Column[c].*g.total);
    // All the sums that must hold in print: each part's row, each column, and the total row and
    // the total column that both end in the corner. Four parts and six columns make 4 + 6 + 2 = 12
    // sums.
    std::vector<ShownSum> sums;
    for (std::size_t r = 0; r < cells.size(); ++r) sums.push_back({cells[r], rowTotals[r]});
    for (std::size_t c = 0; c < 6; ++c) {
        ShownSum column{{}, columnTotals[c]};
        for (const auto& row : cells) column.parts.push_back(row[c]);
        sums.push_back(column);
    }
    sums.push_back({columnTotals, corner});
    sums.push_back({rowTotals, corner});
    // A corner of 45.32 gives 2 here, so 2 to 4 decimals are open to the search below.
    const int usual = SummaryDecimals(corner);
    // Starts with the unrounded figures. If a number of decimals is found they stay as they are
    // and only the pattern rounds them; otherwise ShownTable replaces them with figures made for
    // two extra decimals.
    ShownTableFigures shown{cells, rowTotals, columnTotals, corner};
    int decimals = usual + 2;
    if (const auto found = DecimalsAddingUp(sums, usual, usual + 2))
        decimals = *found;
    else
        shown = ShownTable(cells, rowTotals, columnTotals, corner, decimals);
    // Two decimals give "0.00"; none gives a plain "0", without a decimal point left at the end.
    const std::string pattern = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    // A dash needs both the unrounded figure, tested by the caller, and the figure to be shown to
    // be below zero.
    auto text = [&](double v, bool dashBelowZero) {
        return dashBelowZero && v < 0 ? std::string("–") : FormatPattern(v, pattern, sign);
    };
    for (std::size_t r = 0; r < g.parts.size(); ++r) {
        std::array<std::string, 7> row;
        // The remaining area P keeps its minus sign in print, since a negative one is the area
        // error that the reader has to find.
        const bool dash = g.parts[r] != &UValueColumn::P;
        for (std::size_t c = 0; c < 6; ++c) row[c] = text(shown.cells[r][c], dash && cells[r][c] < 0);
        row[6] = text(shown.rowTotals[r], dash && rowTotals[r] < 0);
        // Stored under the member pointer, the key by which DrawUValueSummary finds the row again.
        out.emplace_back(g.parts[r], row);
    }
    std::array<std::string, 7> totals;
    for (std::size_t c = 0; c < 6; ++c) totals[c] = text(shown.columnTotals[c], columnTotals[c] < 0);
    totals[6] = text(shown.corner, corner < 0);
    out.emplace_back(g.total, totals);
}

}  // namespace

// Fills columns 0 roof, 1 to 4 the walls and 5 the base from the input and the bridge model,
// adding each to column 6 on the way. The means of column 6 are worked out after the loop, when
// its sums are complete.
UValueSummary SummarizeUValues(const BuildingInput& b, const UmClass& um) {
    // The bridges' sums are taken from a copy evaluated on this input, so
    // that the table and the model's mean U-value rest on the same areas.
    BuildingInputEnvelope input(b);
    // A copy, because um is const and the model is about to be given another input. The model
    // holds a pointer to `input`, which is declared first and therefore outlives it.
    UmClass model = um;
    model.SetInput(&input);
    ScriptedUserDialogs silent;
    // Has to come before the bridge sums are read in the loop, so that they are those of this
    // input.
    model.IntegratedCalc(0, silent);

    UValueSummary s;
    UValueColumn& sum = s.Column[6];
    double n6 = 0, o6 = 0, c6 = 0;
    for (int c = 0; c <= 5; ++c) {
        UValueColumn& v = s.Column[static_cast<std::size_t>(c)];
        if (c == 0) {
            // A U-value of -1 says that this direction has no such part, here no door in the roof.
            // Its area is 0, so the product adds nothing to the sums, and the value itself is
            // hidden or printed as a dash.
            v.B = b.Bv_Roof(0), v.N = b.Bv_Roof(2), v.L = b.Bv_Roof(3), v.O = b.Bv_Roof(6), v.I = 0, v.C = -1;
        } else if (c <= 4) {
            // Walls and windows count from 0 while the columns keep 0 for the roof: column 1 reads
            // wall 0.
            const int w = c - 1;
            v.B = b.Bv_Wall(w, 0), v.N = b.Bv_Wall(w, 2), v.L = b.Bv_Window(w, 0), v.O = b.Bv_Window(w, 2);
            v.I = b.Bv_PortArea(w), v.C = b.Bv_PortUVal(w);
        } else {
            // The base has neither windows nor doors: both areas are 0 and both U-values -1, as
            // for the roof's door.
            v.B = b.Bv_Base(0), v.N = b.Bv_Base(2), v.L = 0, v.O = -1, v.I = 0, v.C = -1;
        }
        v.H = model.Area_Bridge_Direction_Area(c);
        // The opaque area left over once windows, doors and area bridges are taken off: 100 m²
        // with 15, 4 and 1 leaves 80.
        v.P = v.B - v.L - v.I - v.H;
        // One negative rest in any direction marks the whole table; the calculation goes on with
        // the negative area.
        if (v.P < 0) s.AreaError = true;
        // Keeps the mean below from dividing by an area of next to nothing. The walls and the two
        // other directions use slightly different limits.
        const bool noArea = c >= 1 && c <= 4 ? std::fabs(v.B) < 0.000001 : std::fabs(v.B) <= 0.00001;
        if (noArea) {
            v.J = 0;
            v.E = 0;
        } else {
            // Continuing with 80 m² at 0.2, 15 m² windows at 1.2 and 4 m² doors at 1.0: 16 + 18 +
            // 4 = 38 W/°C, and the mean over the full 100 m² is 0.38.
            v.J = v.O * v.L + v.N * v.P + v.C * v.I;
            v.E = v.J / v.B;
        }
        // Read even where the direction has no area: the bridges then still count in K and in the
        // building's sum, while Q stays 0.
        v.G = model.Point_Bridge_Direction_UA(c);
        v.A = model.Length_Bridge_Direction_UA(c);
        v.M = model.Area_Bridge_Direction_UA(c);
        // The area bridges replace part of the opaque area (P above), so
        // their UA belongs in the sum, as the U-value model counts it.
        v.K = v.G + v.J + v.A + v.M;
        v.Q = std::fabs(v.B) > 0.00001 ? v.K / v.B : 0;
        // Tested on the product for windows and doors, so that either a missing area or a missing
        // U-value hides both of their rows; the opaque U-value depends on itself alone.
        v.ShowU = v.N > 0;
        v.ShowWindow = v.O * v.L > 0;
        v.ShowDoor = v.C * v.I > 0;
        // A negative P is summed as it is, so that the areas of the sum column still add up to its
        // B.
        sum.H += v.H, sum.B += v.B, sum.P += v.P, sum.L += v.L, sum.I += v.I, sum.J += v.J;
        sum.G += v.G, sum.A += v.A, sum.M += v.M, sum.K += v.K;
        // Numerators for the building's mean U-values, each weighted by area. Opaque parts of 80
        // m² at 0.2 and 20 m² at 0.4 give 24 / 100 = 0.24, not the plain mean of 0.3.
        n6 += v.N * v.P, o6 += v.O * v.L, c6 += v.C * v.I;
    }
    // Without an area there is no mean: -1 again, so that the text becomes a dash or the row's
    // cell is left out.
    auto ratio = [](double a, double d) { return d == 0 ? -1.0 : a / d; };
    sum.N = ratio(n6, sum.P);
    sum.O = ratio(o6, sum.L);
    sum.C = ratio(c6, sum.I);
    sum.E = ratio(sum.J, sum.B);
    sum.Q = ratio(sum.K, sum.B);
    sum.ShowU = sum.N > 0;
    sum.ShowWindow = sum.O * sum.L > 0;
    sum.ShowDoor = sum.C * sum.I > 0;
    return s;
}

// Formats a value that belongs to no printed group. Below zero means "does not exist" and gives a
// dash, except for P, whose negative value is a real result.
std::string UValueSummaryText(double UValueColumn::*value, const UValueColumn& column, char decimalSign) {
    const double v = column.*value;
    if (v < 0 && value != &UValueColumn::P) return "–";
    return FormatNumber(v, decimalSign);
}

// Draws the whole table with its corner at (x, y) in centimetres and returns its height, about
// 9.76 cm. It does not look at the page foot or start a page, so the caller has to see to the
// room.
float DrawUValueSummary(Printing& e, const UValueSummary& s, float x, float y) {
    const Picture pic{e, x, y};
    pic.fill(0, 0, 10500, 5535, kPanel);
    struct Head {
        int text;
        const char* builtIn;
    };
    // In the order of UValueSummary's columns; the index picks both the heading and the figures
    // beneath it.
    static constexpr std::array<Head, 7> kHeads{{{4180, "Tak"},
                                                  {4380, "Söder Vägg"},
                                                  {4381, "Öster Vägg"},
                                                  {4382, "Väster Vägg"},
                                                  {4383, "Norr Vägg"},
                                                  {4384, "botten platta"},
                                                  {20967, "Summa / medel"}}};
    for (int c = 0; c <= 6; ++c) {
        const Head& h = kHeads[static_cast<std::size_t>(c)];
        pic.label(kColumnX[static_cast<std::size_t>(c)], 120, ColumnWidth(c), 255, T(e, h.text, h.builtIn),
                  Align::Centre, kBlack, kPanel);
    }
    // Names the flag of UValueColumn that decides, column by column, whether a row's cell is
    // drawn.
    enum class When { Always, U, Window, Door };
    struct Row {
        int top, text;
        const char* builtIn;
        Colour labelColour, valueColour;
        double UValueColumn::*value;
        When when;
    };
    // One entry per printed line, `top` in twips. The member pointer reads the value, finds the
    // group texts and picks out the special case of Q, so a new line needs no code of its own
    // unless it joins a group.
    static const std::array<Row, 15> kRows{{
        {360, 4391, "Del exkl.ytor nedan [m²]", kDarkGrey, kGrey, &UValueColumn::P, When::Always},
        {600, 12423, "U-värde [W/m²·°C]", kBlack, kBlack, &UValueColumn::N, When::U},
        {960, 4200, "Del som består av fönster [m²]", kDarkGrey, kGrey, &UValueColumn::L, When::Window},
        {1200, 4202, "U-värde fönster [W/m²·°C]", kBlack, kBlack, &UValueColumn::O, When::Window},
        {1560, 4369, "Del som består av portar [m²]", kDarkGrey, kGrey, &UValueColumn::I, When::Door},
        {1800, 4370, "U-värde portar [W/m²·°C]", kBlack, kBlack, &UValueColumn::C, When::Door},
        {2160, 4371, "Medel-U-värde exkl. köldbryggor [W/m²·°C]", kBlack, kBlack, &UValueColumn::E, When::Always},
        {2640, 4372, "UA-värde (utan köldbryggor) [W/°C]", kBlack, kDarkRed, &UValueColumn::J, When::Always},
        {3000, 4373, "UA för punktformiga köldbryggor [W/°C]", kBlack, kDarkRed, &UValueColumn::G, When::Always},
        {3360, 4374, "UA för linjära köldbryggor [W/°C]", kBlack, kDarkRed, &UValueColumn::A, When::Always},
        {3720, 4375, "Del som består av köldbryggor med yta [m²]", kDarkGrey, kGrey, &UValueColumn::H, When::Always},
        {3960, 4376, "UA för köldbryggor med yta [W/°C]", kBlack, kDarkRed, &UValueColumn::M, When::Always},
        {4440, 4377, "Summa UA [W/°C]", kBlack, kDarkRed, &UValueColumn::K, When::Always},
        {4920, 4378, "Um [W/m²·°C]", kBlack, kBlack, &UValueColumn::Q, When::Always},
        {5160, 4379, "Summa areor [m²]", kDarkGrey, kGrey, &UValueColumn::B, When::Always},
    }};
    const char sign = e.DecimalSign();
    // The areas and the UA values print as groups that add up as printed.
    SummaryTexts grouped;
    // Holds because SummarizeUValues sets P to B less the three others.
    AddGroupTexts(s, {{&UValueColumn::P, &UValueColumn::L, &UValueColumn::I, &UValueColumn::H}, &UValueColumn::B},
                  sign, grouped);
    // The four terms from which SummarizeUValues adds up K.
    AddGroupTexts(s, {{&UValueColumn::J, &UValueColumn::G, &UValueColumn::A, &UValueColumn::M}, &UValueColumn::K},
                  sign, grouped);
    for (const Row& r : kRows) {
        // Stays null for the U-value rows, which belong to no group, and for a group whose total
        // is zero. The pointer goes into `grouped`, which must not grow from here on.
        const std::array<std::string, 7>* groupTexts = nullptr;
        for (const auto& [member, texts] : grouped)
            if (member == r.value) groupTexts = &texts;
        pic.label(0, r.top, 3405, 255, r.text ? T(e, r.text, r.builtIn) : std::string(r.builtIn), Align::Right,
                  r.labelColour, kWhite);
        for (int c = 0; c <= 6; ++c) {
            const UValueColumn& v = s.Column[static_cast<std::size_t>(c)];
            const bool shown = r.when == When::Always || (r.when == When::U && v.ShowU) ||
                               (r.when == When::Window && v.ShowWindow) || (r.when == When::Door && v.ShowDoor);
            // A skipped cell gets no white box, so the grey panel shows in its place.
            if (!shown) continue;
            const std::string text =
                groupTexts ? (*groupTexts)[static_cast<std::size_t>(c)] : UValueSummaryText(r.value, v, sign);
            // The building's mean U-value is the result of the table: it gets a larger framed box,
            // in bold, instead of the ordinary cell.
            if (r.value == &UValueColumn::Q && c == 6)
                pic.label(9240, 4750, 1200, 375, text, Align::Centre, kBlack, kWhite, 12, true, true);
            else
                pic.label(kColumnX[static_cast<std::size_t>(c)], r.top, ColumnWidth(c), 255, text, Align::Centre,
                          c == 2 && r.value == &UValueColumn::Q ? kBlack : r.valueColour, kWhite);
        }
    }
    // Drawn last so that the warning and its two crossing lines lie over the finished table; the
    // figures beneath stay readable because the label has no fill.
    if (s.AreaError) {
        pic.label(120, 120, 1575, 375, T(e, 12875, "Areafel!"), Align::Centre, kBlack, kNone, 13.5, true);
        pic.line(840, 5040, 9240, 480);
        pic.line(1440, 480, 9240, 4320);
    }
    return static_cast<float>(5535 * kCmPerTwip);
}

// A single page: the form, and the table at y 5, which ends at about y 14.8.
int PrintUValueSummaryPage(Printing& e, const BuildingInput& building, const UmClass& um,
                           const PageFormSources& src) {
    Blankett(e, T(e, 3614, "Sammanställning U-värden"), 1, std::string(), 0, src);
    DrawUValueSummary(e, SummarizeUValues(building, um), 1.6f, 5.0f);
    return 1;
}

// ---------------------------------------------------------------------------
// Thermal-bridge lists

namespace {

// One kind's list from y on; a row that would pass the page foot starts a
// new page (`nextPage` draws its form and gives the body's top), where the
// headings are repeated. Returns the bottom of the last row.
float DrawBridgeList(Printing& e, const UmClass& um, int kind, float y, const std::function<float()>& nextPage) {
    // Kind 0 is the point bridges, 1 the linear ones, 2 those with an area; the unit texts, the
    // size column and the count all follow from it.
    const std::vector<UmClass::Bridge>& items =
        kind == 0 ? um.PointBridges() : kind == 1 ? um.LengthBridges() : um.AreaBridges();
    const int n = kind == 0 ? um.Point_Bridge_Nr() : kind == 1 ? um.Length_Bridge_Nr() : um.Area_Bridge_Nr();
    const char sign = e.DecimalSign();
    // Draws the head of the list at `top`. It is called again for each page the list reaches, so
    // it depends on nothing but the kind and the position.
    auto headings = [&](float top) {
        const Picture pic{e, 1.6f, top};
        static constexpr std::array<int, 3> kHeader{4134, 4135, 4136};
        static constexpr std::array<const char*, 3> kHeaderBuiltIn{"Punktformiga köldbryggor", "Linjära köldbryggor",
                                                                    "Köldbryggor med yta"};
        pic.label(240, 0, 3135, 855, T(e, kHeader[static_cast<std::size_t>(kind)],
                                       kHeaderBuiltIn[static_cast<std::size_t>(kind)]),
                  Align::Left, kBlack, kNone, 10, true);
        // The second text names the size column. Point bridges have no size, so it stays empty and
        // neither it nor its pointer is drawn.
        std::string part1, part2;
        if (kind == 0) {
            part1 = T(e, 7362, "Värmegenomgångskoefficient per brygga [W/°C]");
        } else if (kind == 1) {
            part1 = T(e, 4144, "Värmegenomgångskoefficient per meter brygga") + " [W/°C,m]";
            part2 = T(e, 4145, "Längd per brygga i meter");
        } else {
            part1 = T(e, 4168, "Värmegenomgångskoefficientper m²  brygga") + " " + kUValueUnitInBrackets;
            part2 = T(e, 4169, "Yta per brygga") + " [m²]";
        }
        pic.label(3960, 0, 6600, 255, part1, Align::Left, kBlack, kPanel);
        // Pointers from the headings down to their columns.
        pic.line(4027, 255, 4027, 975);
        // Two short strokes meeting at the tip make the arrowhead.
        pic.line(3987, 915, 4027, 975);
        pic.line(4067, 915, 4027, 975);
        if (kind != 0) {
            pic.label(4800, 240, 5760, 255, part2, Align::Left, kBlack, kPanel);
            pic.line(4867, 495, 4867, 975);
            pic.line(4827, 915, 4867, 975);
            pic.line(4907, 915, 4867, 975);
        }
        pic.label(5520, 480, 5055, 255, kind == 0 ? T(e, 7363, "Antal") : T(e, 4187, "Antal per fasad"),
                  Align::Centre, kBlack, kNone);
        struct Head {
            int text;
            const char* builtIn;
        };
        static constexpr std::array<Head, 6> kDirections{
            {{4180, "Tak"}, {4181, "Söder"}, {4182, "Öster"}, {4183, "Väster"}, {4184, "Norr"}, {4185, "bottenpl."}}};
        // The order and the step of 840 must match the figures of NumberPerDirection in the rows
        // below.
        for (int d = 0; d < 6; ++d) {
            const Head& h = kDirections[static_cast<std::size_t>(d)];
            pic.label(5520 + 840 * d, 720, 750, 255, T(e, h.text, h.builtIn), Align::Centre, kBlack, kPanel);
        }
    };
    // Each box is 15 twips taller than the step, so neighbouring rows overlap and no seam shows
    // between them.
    constexpr double kFirstRow = 960, kStep = 240, kRowHeight = 255;
    // Tests the bottom edge of the row, in centimetres. From a page top of 5.0 row 48 ends at
    // about 27.46 and fits, row 49 would end at 27.89; a full page therefore holds 49 rows.
    auto fits = [&](float top, int row) {
        return top + (kFirstRow + kStep * row + kRowHeight) * kCmPerTwip <= kPageFoot;
    };
    // Without room for even one row the list moves on before its headings are drawn, so that they
    // are not left alone at the foot.
    if (!fits(y, 0)) y = nextPage();
    headings(y);
    // The bottom if no row follows: the end of the headings, 975 twips down.
    float bottom = static_cast<float>(y + (kFirstRow - kStep + kRowHeight) * kCmPerTwip);
    int row = 0;  // on this page
    // Bridges are numbered from 1, so element 0 of the vector is passed over. `i` runs through the
    // whole list while `row` starts again on each page.
    for (int i = 1; i <= n; ++i, ++row) {
        if (!fits(y, row)) {
            y = nextPage();
            headings(y);
            row = 0;
        }
        // The count and the vector are asked for separately; should the count reach past the
        // vector, a default Bridge is printed instead of reading beyond its end.
        const UmClass::Bridge b =
            static_cast<std::size_t>(i) < items.size() ? items[static_cast<std::size_t>(i)] : UmClass::Bridge{};
        const Picture pic{e, 1.6f, y};
        const double top = kFirstRow + kStep * row;
        pic.label(0, top, 3405, 255, b.Name, Align::Right, kDarkGrey, kWhite);
        pic.label(3480, top, 960, 255, GeneralText(b.Uvalue, sign), Align::Centre, kGrey, kWhite);
        // Point bridges get an empty white box here, which keeps the table's shape.
        pic.label(4440, top, 960, 255, kind == 0 ? std::string() : GeneralText(b.Size, sign), Align::Centre, kGrey,
                  kWhite);
        for (int d = 0; d < 6; ++d)
            pic.label(5520 + 840 * d, top, 750, 255, GeneralText(b.NumberPerDirection[static_cast<std::size_t>(d)], sign),
                      Align::Centre, kGrey, kWhite);
        bottom = static_cast<float>(y + (top + kRowHeight) * kCmPerTwip);
    }
    return bottom;
}

}  // namespace

namespace {

// The page form with `title` and the lists of the kinds that have bridges
// from y 5 on, a list going on under the form of a new page; `pages`
// counts the pages. Returns the bottom of the lists, nothing without bridges.
std::optional<float> DrawBridgeLists(Printing& e, const UmClass& um, const std::string& title,
                                     const PageFormSources& src, int& pages) {
    // Set here and not added to, so the caller's earlier value is lost; the first form makes the
    // first page even when no list follows.
    pages = 1;
    Blankett(e, title, 1, std::string(), 0, src);
    constexpr float kTop = 5.0f;
    // Handed to DrawBridgeList, which calls it in the middle of a list. The output must have its
    // new page before the form is drawn on it.
    auto nextPage = [&] {
        e.Output().newPage();
        ++pages;
        Blankett(e, title, 1, std::string(), 0, src);
        return kTop;
    };
    float y = kTop;
    bool listed = false;
    const std::array<int, 3> counts{um.Point_Bridge_Nr(), um.Length_Bridge_Nr(), um.Area_Bridge_Nr()};
    for (int kind = 0; kind <= 2; ++kind) {
        // A kind without bridges takes no room, not even for its headings.
        if (counts[static_cast<std::size_t>(kind)] <= 0) continue;
        // Leaves 0.3 cm between two lists. The y returned at the end includes this gap too.
        y = DrawBridgeList(e, um, kind, y, nextPage) + 0.3f;
        listed = true;
    }
    // Lets the callers tell "no bridges" from a list that ends high on the page.
    if (!listed) return std::nullopt;
    return y;
}

}  // namespace

// The lists and, where there is room, the U-value summary on the last page. Without bridges the
// summary stands at y 8; otherwise it stands at y 18, where it ends at about 27.76, just above the
// foot. If the lists reach y 18 it is left out, and no page is added for it.
int PrintThermalBridgePages(Printing& e, const BuildingInput& building, const UmClass& um,
                            const PageFormSources& src) {
    int pages = 0;
    const std::optional<float> y = DrawBridgeLists(e, um, T(e, 3604, "Köldbryggor"), src, pages);
    if (!y) DrawUValueSummary(e, SummarizeUValues(building, um), 1.6f, 8.0f);
    else if (*y < 18.0f) DrawUValueSummary(e, SummarizeUValues(building, um), 1.6f, 18.0f);
    return pages;
}

// Asks the same three counts by which DrawBridgeLists decides whether it has anything to list.
bool HasBridges(const UmClass& um) {
    return um.Point_Bridge_Nr() > 0 || um.Length_Bridge_Nr() > 0 || um.Area_Bridge_Nr() > 0;
}

// As PrintThermalBridgePages, except that without bridges just the empty form is printed, with no
// summary.
int PrintBridgeInputPages(Printing& e, const BuildingInput& building, const UmClass& um,
                          const PageFormSources& src) {
    int pages = 0;
    const std::optional<float> y = DrawBridgeLists(e, um, T(e, 4388, "Köldbryggor, indata"), src, pages);
    if (y && *y < 18.0f) DrawUValueSummary(e, SummarizeUValues(building, um), 1.6f, 18.0f);
    return pages;
}

int PrintBridgeSummaryPage(Printing& e, const BuildingInput& building, const UmClass& um,
                           const PageFormSources& src) {
    Blankett(e, T(e, 4393, "Genomsnittlig värmegenomgångskoefficient, sammanfattning"), 1, std::string(), 0, src);
    DrawUValueSummary(e, SummarizeUValues(building, um), 1.6f, 5.0f);
    return 1;
}

// ---------------------------------------------------------------------------
// Construction page

namespace {

void ConstructionHeading(Printing& e, const std::string& text, float x, float y) {
    PrintTextSpec t;
    t.Label = text;
    t.X = x, t.Y = y, t.Width = 4, t.Height = 0.6f;
    t.LabelFontSize = 12, t.ValueFontSize = 12;
    t.LabelBold = true, t.ValueBold = true;
    e.PrintText(t);
}

// Copies the first `count` of at most five values into a value row; the rest of `v` is ignored.
// `r` is a row number that the engine turns into a position, whereas valuesX and unitX are places
// on the page.
void ConstructionRow(Printing& e, float r, int label, int kind, std::array<float, 5> v, int count, const std::string& unit,
                     float valuesX, float unitX, int frame, float valueSize = 12) {
    PrintValueRowSpec s;
    s.FormatType = 2;
    s.Kind = kind;
    s.Columns = count;
    s.Label = e.Text(label);
    for (int i = 0; i < count; ++i) s.Value[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
    s.Unit = unit;
    s.FrameCode = frame;
    s.ValuesX = valuesX;
    s.UnitX = unitX;
    s.Row = r;
    s.LabelFontSize = 12;
    s.ValueFontSize = valueSize;
    e.PrintValueRow(s);
}

// The facades' and the roof's table.
void ConstructionFacadeTable(Printing& e, const BuildingInput& b) {
    ConstructionHeading(e, e.Text(2495), 1.5f, 6.5f);
    // Listed by facade index: entry o must name the facade that Bv_Wall(o, ...) and Bv_Window(o,
    // ...) describe, as the rows below pair them.
    const std::array<int, 4> facade{620, 618, 619, 617};
    const std::array<float, 4> headX{7, 9.25f, 11.45f, 13.6f};
    // The two lines of a facade's head apart, the second clear of the first rows.
    for (std::size_t o = 0; o < 4; ++o) ConstructionHeading(e, e.Text(facade[o]), headX[o], 6.15f);
    for (std::size_t o = 0; o < 4; ++o) ConstructionHeading(e, e.Text(2496), headX[o], 6.7f);
    ConstructionHeading(e, e.Text(1858), 15.75f, 6.7f);

    // Columns 1 to 4 the facades, 5 the roof. The shading arrays are
    // indexed by direction (0 roof, 1..4 the facades). A quantity without
    // a unit is "[-]" in every row, as the page's other rows write it.
    using Get = std::function<float(int o)>;
    // Takes the facade's value as a function of its index, so that each row can bring its own
    // indexing; the roof's value is passed ready-made.
    auto table = [&](float r, int label, int kind, const Get& facadeValue, float roofValue, const char* unit) {
        std::array<float, 5> v{};
        for (int o = 0; o < 4; ++o) v[static_cast<std::size_t>(o)] = facadeValue(o);
        v[4] = roofValue;
        ConstructionRow(e, r, label, kind, v, 5, unit, 7, 18, 1);
    };
    table(1, 1866, 0, [&](int o) { return b.Bv_Wall(o, 0); }, b.Bv_Roof(0), "[m²]");
    table(2, 1945, 3, [&](int o) { return b.Bv_Wall(o, 1); }, b.Bv_Roof(1), "[-]");
    table(3, 2498, 0, [&](int o) { return b.Bv_Wall(o, 2); }, b.Bv_Roof(2), kUValueUnitInBrackets);
    table(4, 2500, 0, [&](int o) { return b.Bv_Window(o, 0); }, b.Bv_Roof(3), "[m²]");
    // The roof keeps its window figures in Bv_Roof 3 to 6, in another order than Bv_Window: 0, 3,
    // 1 and 2 of the facade go with 3, 4, 5 and 6 of the roof.
    table(5, 2501, 0, [&](int o) { return b.Bv_Window(o, 3); }, b.Bv_Roof(4), "[%]");
    table(6, 2502, 0, [&](int o) { return b.Bv_Window(o, 1); }, b.Bv_Roof(5), "[-]");
    table(7, 2503, 0, [&](int o) { return b.Bv_Window(o, 2); }, b.Bv_Roof(6), kUValueUnitInBrackets);
    // These flags are indexed differently from the shading arrays: the facades are 0 to 3 and the
    // roof is 4, so no 1 is added to o.
    table(8, 2504, 1, [&](int o) { return static_cast<float>(b.Bl_Avskuggning(o)); },
          static_cast<float>(b.Bl_Avskuggning(4)), "[-]");
    // The building has one value for this, repeated in all five columns.
    table(9, 2505, 1, [&](int) { return b.Lv_InternalShade; }, b.Lv_InternalShade, "[-]");
    // From here on the roof is index 0, hence o + 1 for the facades. The second index selects the
    // state: rows 10 to 12 read state 0, rows 13 to 15 state 1.
    table(10, 4325, 0, [&](int o) { return b.Bv_ShadeFaktorDiff(o + 1, 0); }, b.Bv_ShadeFaktorDiff(0, 0), "[-]");
    table(11, 4326, 0, [&](int o) { return b.Bv_ShadeFaktorDir(o + 1, 0); }, b.Bv_ShadeFaktorDir(0, 0), "[-]");
    table(12, 4327, 0, [&](int o) { return b.Bv_ShadeOnTemp(o + 1, 0); }, b.Bv_ShadeOnTemp(0, 0), "[°C]");
    table(13, 4328, 0, [&](int o) { return b.Bv_ShadeOnTemp(o + 1, 1); }, b.Bv_ShadeOnTemp(0, 1), "[°C]");
    table(14, 4323, 0, [&](int o) { return b.Bv_ShadeFaktorDiff(o + 1, 1); }, b.Bv_ShadeFaktorDiff(0, 1), "[-]");
    table(15, 4324, 0, [&](int o) { return b.Bv_ShadeFaktorDir(o + 1, 1); }, b.Bv_ShadeFaktorDir(0, 1), "[-]");
    // The roof has no doors; -1 leaves its cell empty in this row and the next.
    table(16, 2506, 0, [&](int o) { return b.Bv_PortArea(o); }, -1, "[m²]");
    table(17, 2507, 0, [&](int o) { return b.Bv_PortUVal(o); }, -1, kUValueUnitInBrackets);
}

// The building's own figures: area, volume, floors, ground and leakage.
void ConstructionBuildingRows(Printing& e, const BuildingInput& b, const OmgivningClass& surroundings) {
    auto left = [&](float r, int label, float value, const std::string& unit) {
        ConstructionRow(e, r, label, 0, {value}, 1, unit, 7, 9, 1);
    };
    left(19, 2508, b.Bv_Totalyta, "[m²]");
    left(20, 2509, b.Bv_VOLYM, "[m³]");
    // No division by an area of 0: the cell stays empty (-1 prints none).
    if (b.Bv_Totalyta == 0) left(21, 2511, -1, "[?]");
    else left(21, 2511, b.Bv_VOLYM / b.Bv_Totalyta, "[m]");
    left(22, 1845, surroundings.ByggnadsVinkel, "[°]");
    left(23, 2513, b.Bv_Floor(3), "[" + T(e, 962, "st") + "]");
    left(24, 2515, b.Bv_Floor(0), "[m²]");
    ConstructionHeading(e, e.Text(1904), 11, 17.8f);
    // The right-hand block shares row numbers with the left one, so its values and units must stay
    // at their own x positions. One row uses a smaller value size.
    auto right = [&](float r, int label, int kind, float value, const std::string& unit, float size = 12) {
        ConstructionRow(e, r, label, kind, {value}, 1, unit, 16, 18, 11, size);
    };
    right(20, 2490, 0, b.Bv_Base(0), "[m²]");
    right(21, 2498, 0, b.Bv_Base(2), kUValueUnitInBrackets);
    right(22, 2516, 0, b.Bv_Base(3), "[°C]");
    right(24, 2517, 6, b.Lv_MaxStoreEffekt, "[-]", 10);
    right(25, 2518, 0, b.Bv_Leaking, "[" + T(e, 7541, "oms/tim") + "]");
    right(26, 2520, 0, b.Bv_Leakfakt, "[-]");
}

// The band of the first facade's solar shading, when a facade is shaded.
void ConstructionShading(Printing& e, const BuildingInput& b) {
    bool shaded = false;
    // Only the facades are asked; shading on the roof alone does not bring up the band.
    for (int o = 0; o <= 3; ++o) shaded = shaded || b.Bl_Avskuggning(o) != 0;
    if (!shaded) return;
    // The band goes below the two lower blocks, which end at y 22.8.
    constexpr float t = 23.0f;
    // The frame goes down first, and the texts are printed into it afterwards.
    PrintCell band{"", "", 1.5f, t, 18, 1, 12, false, false, 1, 1};
    e.PrintTextAt(band);
    // Only the first facade's settings are shown.
    const bool controlled = !(b.Bv_ShadeOnTemp(1, 0) == -99 && b.Bv_ShadeOnTemp(1, 1) == -99 &&
                              b.Bv_ShadeFaktorDiff(1, 0) == 1 && b.Bv_ShadeFaktorDiff(1, 1) == 1 &&
                              b.Bv_ShadeFaktorDir(1, 0) == 1 && b.Bv_ShadeFaktorDir(1, 1) == 0);
    auto text = [&](const std::string& s, float x, float y, float width, float size) {
        PrintTextSpec p;
        p.Label = s;
        p.X = x, p.Y = y, p.Width = width, p.Height = 0.6f;
        p.LabelFontSize = size, p.ValueFontSize = 10;
        e.PrintText(p);
    };
    // Taken when the first facade's six settings are exactly -99 for both temperatures, 1 for both
    // diffuse factors, and 1 and 0 for the direct ones. A single text then replaces the figures.
    if (!controlled) {
        text(e.Text(2529), 1.5f, t + 0.1f, 20, 10);
        return;
    }
    const char sign = e.DecimalSign();
    auto g = [&](float v) { return GeneralText(v, sign); };
    // Two lines half a centimetre apart, both inside the band: the temperatures on the upper one,
    // the factors on the lower.
    text(e.Text(2521), 1.5f, t + 0.1f, 6, 8);
    text(e.Text(2522) + g(b.Bv_ShadeOnTemp(1, 0)) + "°C", 7.5f, t + 0.1f, 4, 8);
    text(e.Text(2523) + g(b.Bv_ShadeOnTemp(1, 1)) + "°C", 11.5f, t + 0.1f, 4, 8);
    text(e.Text(2524), 1.5f, t + 0.6f, 6, 8);
    text(e.Text(2525) + g(b.Bv_ShadeFaktorDiff(1, 0)), 7.5f, t + 0.6f, 3, 8);
    text(e.Text(2526) + g(b.Bv_ShadeFaktorDiff(1, 1)), 10.5f, t + 0.6f, 3, 8);
    text(e.Text(2527) + g(b.Bv_ShadeFaktorDir(1, 0)), 13.5f, t + 0.6f, 3, 8);
    text(e.Text(2528) + g(b.Bv_ShadeFaktorDir(1, 1)), 16.5f, t + 0.6f, 3, 8);
}

}  // namespace

// Always reports one page. If something throws, the failure is reported and whatever was already
// drawn stays on the page.
int PrintConstructionPage(Printing& e, const BuildingInput& b, const OmgivningClass& surroundings,
                          const PageFormSources& src) {
    try {
        Blankett(e, e.Text(821), std::nullopt, std::nullopt, 0, src);
        e.YieldEvents(0);
        ConstructionFacadeTable(e, b);
        e.YieldEvents(0);
        ConstructionBuildingRows(e, b, surroundings);
        ConstructionShading(e, b);
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT CONSTRUCTION");
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Graphic input

std::vector<std::string> GraphicInputLines(const KD7ArchFile& arch, const ModelContext& ctx) {
    // Printme gets a copy to work on, since the caller's drawing is const here.
    KD7ArchFile copy = arch;
    std::vector<std::string> lines;
    const int n = Printme(copy, lines, ctx);
    // The returned count decides how many lines are valid: surplus ones are cut off. A negative
    // count is taken as 0, because converted to an unsigned size it would ask for an enormous
    // vector.
    lines.resize(static_cast<std::size_t>(std::max(n, 0)));
    return lines;
}

int GraphicInputPageCount(std::size_t lines) {
    // Rounds up. At seventy lines a page 70 lines need 1 page, 71 need 2, and no lines need none.
    return static_cast<int>((lines + kGraphicInputLinesPerPage - 1) / kGraphicInputLinesPerPage);
}

// Without lines nothing is drawn, not even the form, and 0 is returned. The first page is drawn on
// the output's current page.
int PrintGraphicInputPages(Printing& e, const std::vector<std::string>& lines, const PageFormSources& src) {
    const int m = GraphicInputPageCount(lines.size());
    // Seventy lines from y 4.5 end at y 27.6, above the page number.
    constexpr float kTop = 4.5f, kStep = 0.33f;
    for (int p = 1; p <= m; ++p) {
        if (p > 1) e.Output().newPage();
        // Page 2 of 3 reads "Sida 2 av totalt 3" with the built-in texts; a lone page has a text
        // without numbers.
        const std::string counter =
            m > 1 ? T(e, 12424, "Sida ") + std::to_string(p) + T(e, 12425, " av totalt ") + std::to_string(m)
                  : T(e, 12426, "En sida");
        Blankett(e, T(e, 12427, "Grafisk indata"), 1, counter, 0, src);
        const std::size_t first = static_cast<std::size_t>(p - 1) * kGraphicInputLinesPerPage;
        // The last page takes whatever is left, which may be less than a full page.
        const std::size_t last = std::min(lines.size(), first + kGraphicInputLinesPerPage);
        float y = kTop;
        for (std::size_t i = first; i < last; ++i) {
            // Each line is its own small picture. Its box of 180 twips is about 0.32 cm high, a
            // little less than the step, so lines do not run into each other.
            const Picture pic{e, 1.6f, y};
            pic.label(120, 0, 10095, 180, lines[i], Align::Left, kBlack, kNone, 7);
            y += kStep;
        }
    }
    return m;
}

// ---------------------------------------------------------------------------
// Material list

int PrintMaterialList(Printing& e, const Material& library, const PageFormSources& src) {
    int pages = 0;
    try {
        auto text = [&](const std::string& s, float x, float y) {
            PrintTextSpec t;
            t.Label = s;
            t.X = x, t.Y = y, t.Width = 4, t.Height = 0.6f;
            t.LabelFontSize = 8, t.ValueFontSize = 8;
            e.PrintText(t);
        };
        // Starts a page with form and column heads. newPage is skipped for the first one, which
        // would otherwise leave an empty sheet in front.
        auto page = [&] {
            if (pages > 0) e.Output().newPage();
            ++pages;
            Blankett(e, e.Text(681), 0, std::nullopt, 0, src);
            text(e.Text(683), 2, 4);
            text(e.Text(684), 7, 4);
            text(e.Text(685), 10, 4);
            text(e.Text(686), 13, 4);
        };
        page();
        constexpr float kFirst = 4.65f, kStep = 0.35f;
        const char sign = e.DecimalSign();
        const int listMax = library.NrOfMaterials;
        float y = kFirst;
        // Bounded by the library's own count and by the last valid number, whichever is lower.
        for (int i = Material::kFirst; i <= std::min<int>(listMax, Material::kLast); ++i) {
            // 0.6 is the height given to each text. Starting at 4.65 with steps of 0.35, the 65th
            // material stands at 27.05 and still fits; the next, at 27.4, begins a new page.
            if (y + 0.6f > kPageFoot) {
                page();
                y = kFirst;
            }
            // A number without an entry prints as a default material, so the loop need not treat
            // null anywhere below.
            static const MaterialSpec kEmpty;
            const MaterialSpec* m = library.Entry(i);
            const MaterialSpec& entry = m ? *m : kEmpty;
            text(entry.Name, 2, y);
            text(std::to_string(entry.DataType), 7, y);
            text(GeneralText(entry.Lambda, sign), 10, y);
            text(GeneralText(entry.Thickness, sign), 13, y);
            y += kStep;
        }
        // Unlike the other page functions here, this one ends the document itself on a real print,
        // so nothing should be drawn after it. An exception on the way skips this step.
        if (!e.Settings().prints().preview) e.Output().endDocument();
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT UVALUE");
    }
    return pages;
}

}  // namespace kd7
