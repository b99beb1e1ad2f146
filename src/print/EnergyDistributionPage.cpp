#include "print/EnergyDistributionPage.h"

#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

#include <cmath>
#include <cstdio>

namespace kd7 {

std::string ResV(double v, char sign) {
    if (v == 0) return "0";
    char buf[64];
    if (v >= 10) std::snprintf(buf, sizeof buf, "%02.0f", v);
    else if (v > 0.1) std::snprintf(buf, sizeof buf, "%.1f", v);
    else std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string t = buf;
    for (char& c : t)
        if (c == '.') c = sign;
    return t + "%";
}

namespace {

// Twips of the page's layout to page centimetres.
constexpr double kTwipsPerCm = 567;
float Cm(double twips) { return static_cast<float>(twips / kTwipsPerCm); }

// The rows' language texts, their designed names and colours.
struct RowLook {
    int text;
    const char* name;
    Colour colour;
    float top;  // twips
};
constexpr std::array<RowLook, kDistributionRows> kRows{{
    {7303, "Transmission väggar", 0xFF0000, 1020},
    {7304, "Transmission fönster/portar", 0x00FFFF, 1320},
    {7305, "Transmission golv", 0x004080, 1620},
    {7306, "Transmission tak", 0x00FF00, 1920},
    {7307, "Transmission totalt", 0x808080, 2700},
    {7308, "Luftläckage", 0xC0C0FF, 3100},
    {7309, "Ventilation", 0x0000FF, 3500},
    {0, "Avloppsförluster", 0xFFFF80, 3900},
}};

double Read(const FysikalClass* q, int p) { return q ? q->Ene(p) : 0.0; }

double Quantity(const ResultatClass& y, int k, int row, int p) {
    switch (row) {
        case 0: return Read(y.Transmission(k, 6), p);
        case 1: return Read(y.Transmission(k, 11), p) + Read(y.Transmission(k, 16), p);
        case 2: return Read(y.Transmission(k, 1), p);
        case 3: return Read(y.Transmission(k, 24), p);
        case 4: return Read(y.Transmission(k, 0), p);
        case 5: return Read(y.OfriVent(k), p);
        case 6: return Read(y.Vent(k), p);
        default: return Read(y.HeatWaterWaist(), p);
    }
}

// The series of a charted row (bottom first), 0: not charted.
int SeriesOf(int row, bool vent) {
    if (row == kTotalTransmissionRow) return 0;
    if (vent) return 8 - row;
    if (row == kVentilationRow) return 0;
    return row == 7 ? 1 : 7 - row;
}

std::string TextOr(Printing& e, int n, const char* builtIn) {
    if (n <= 0) return builtIn;
    std::string t = e.Text(n);
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

void Cell(Printing& e, const std::string& text, float x, float y, float width, float height, float size, bool bold) {
    PrintCell c{text, "", x, y, width, height, size, bold, false, 1, 0};
    e.PrintTextAt(c);
}

void Place(Printing& e, const ChartImages& charts, const ChartPlan& plan, float x, float y, float width,
           float height) {
    if (!charts) return;
    // About 150 dots an inch.
    const int w = static_cast<int>(std::lround(width / 2.54 * 150)), h = static_cast<int>(std::lround(height / 2.54 * 150));
    const std::optional<ChartImage> img = charts(plan, w, h);
    if (!img || img->width <= 0 || img->height <= 0 ||
        img->pixels.size() != static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height))
        return;
    float x1 = x, y1 = y, x2 = x + width, y2 = y + height;
    const float a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
    e.Output().image(a, b, c, d, img->width, img->height, img->pixels);
}

}  // namespace

EnergyDistribution EnergyDistributionOf(const ResultatClass& y, int kind, bool vent) {
    EnergyDistribution d;
    d.vent = vent;
    d.kind = kind;
    const double T = Quantity(y, kind, 4, 0), L = Quantity(y, kind, 5, 0), V = Quantity(y, kind, 6, 0),
                 D = Quantity(y, kind, 7, 0);
    d.base = (T + L + V + D) / 100;
    // No losses: every share is 0 rather than a division by 0.
    auto share = [](double q, double base) { return base != 0 ? q / base : 0.0; };
    for (int i = 0; i < kDistributionRows; ++i)
        for (int p = 0; p <= 2; ++p)
            d.share[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] = share(Quantity(y, kind, i, p), d.base);
    const double pieBase = vent ? d.base : (T + L + D) / 100;
    d.pie = {share(T, pieBase), vent ? share(V, pieBase) : 0.0, share(L, pieBase), share(D, pieBase)};
    d.pieStart = vent ? -180 - d.pie[2] / 2 * 3.6 : -180;
    return d;
}

ChartPlan DistributionBars(const EnergyDistribution& d, bool dayParts, const std::array<std::string, 8>& names,
                           const std::array<std::string, 3>& periodNames) {
    ChartPlan plan;
    plan.type = ChartPlan::Type::StackedBars;
    const int series = d.vent ? 8 : 7;
    plan.seriesNames.assign(static_cast<std::size_t>(series), "");
    plan.colours.assign(static_cast<std::size_t>(series), 0);
    for (int i = 0; i < kDistributionRows; ++i) {
        const int r = SeriesOf(i, d.vent);
        if (r == 0) continue;
        plan.seriesNames[static_cast<std::size_t>(r - 1)] = names[static_cast<std::size_t>(i)];
        plan.colours[static_cast<std::size_t>(r - 1)] = kRows[static_cast<std::size_t>(i)].colour;
    }
    // Bars: day, night, whole day; or the whole day alone.
    std::vector<int> periods = dayParts ? std::vector<int>{1, 2, 0} : std::vector<int>{0};
    for (int p : periods) {
        plan.barNames.push_back(dayParts ? periodNames[static_cast<std::size_t>(p == 1 ? 0 : p == 2 ? 1 : 2)] : "Total");
        std::vector<double> bar(static_cast<std::size_t>(series), 0.0);
        for (int i = 0; i < kDistributionRows; ++i) {
            const int r = SeriesOf(i, d.vent);
            if (r > 0) bar[static_cast<std::size_t>(r - 1)] = d.share[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
        }
        plan.values.push_back(std::move(bar));
    }
    return plan;
}

ChartPlan DistributionPie(const EnergyDistribution& d, const std::array<std::string, 8>& names) {
    ChartPlan plan;
    plan.type = ChartPlan::Type::Pie;
    plan.barNames = {" - "};
    plan.seriesNames = {names[4], names[6], names[5], names[7]};
    plan.colours = {kRows[4].colour, kRows[6].colour, kRows[5].colour, kRows[7].colour};
    plan.values = {{d.pie[0], d.pie[1], d.pie[2], d.pie[3]}};
    plan.startAngle = d.pieStart;
    return plan;
}

void PrintEnergyDistribution(Printing& e, const ResultatClass& year, int kind, bool vent, bool dayParts,
                             const ChartImages& charts, const PageFormSources& src) {
    const EnergyDistribution d = EnergyDistributionOf(year, kind, vent);
    Blankett(e, TextOr(e, 7355, "Energifördelning"), 1, std::string(), 0, src);
    // The table's origin on the page.
    const float x0 = 1.6f, y0 = 5.0f;
    const float rowHeight = Cm(255);
    if (kind >= 0 && kind <= 2) Cell(e, e.Text(7356 + kind), x0 + Cm(360), y0 + Cm(120), Cm(9015), Cm(375), 12, true);
    std::array<std::string, 8> names;
    for (int i = 0; i < kDistributionRows; ++i)
        names[static_cast<std::size_t>(i)] = TextOr(e, kRows[static_cast<std::size_t>(i)].text, kRows[static_cast<std::size_t>(i)].name);
    const std::array<std::string, 3> heads{TextOr(e, 481, "Dag"), TextOr(e, 480, "Natt"), TextOr(e, 479, "Totalt")};
    // Columns: day 2700, night 3660, whole day 4860 twips; the whole day alone at 2700.
    struct Column {
        int period;
        double left;
        const std::string* head;
    };
    std::vector<Column> columns;
    if (dayParts) columns = {{1, 2700, &heads[0]}, {2, 3660, &heads[1]}, {0, 4860, &heads[2]}};
    else columns = {{0, 2700, &heads[2]}};
    for (const Column& c : columns) Cell(e, *c.head, x0 + Cm(c.left), y0 + Cm(660), Cm(855), rowHeight, 10, true);
    const char sign = e.DecimalSign();
    DrawingSurface& s = e.Output();
    for (int i = 0; i < kDistributionRows; ++i) {
        if (i == kVentilationRow && !vent) continue;  // not counted: not shown
        const RowLook& look = kRows[static_cast<std::size_t>(i)];
        const float y = y0 + Cm(look.top);
        // The row's colour swatch.
        float sx1 = x0 + Cm(100), sy1 = y, sx2 = x0 + Cm(415), sy2 = y + Cm(315);
        const float a = e.PageX(sx1), b = e.PageY(sy1), cc = e.PageX(sx2), dd = e.PageY(sy2);
        s.fillBox(a, b, cc, dd, look.colour);
        s.setForeColour(0);
        s.box(a, b, cc, dd);
        Cell(e, names[static_cast<std::size_t>(i)], x0 + Cm(480), y, Cm(2115), rowHeight, 9, false);
        for (const Column& c : columns)
            Cell(e, ResV(d.share[static_cast<std::size_t>(i)][static_cast<std::size_t>(c.period)], sign),
                 x0 + Cm(c.left), y, Cm(855), rowHeight, 9, false);
    }
    Cell(e, e.Text(vent ? 7359 : 7360), x0 + Cm(360), y0 + Cm(4560), Cm(9015), rowHeight, 9, false);
    Place(e, charts, DistributionBars(d, dayParts, names, heads), Cm(5640) + 2.0f, y0 + Cm(120), Cm(4335), Cm(2535));
    Place(e, charts, DistributionPie(d, names), Cm(6120) + 2.8f, y0 + Cm(2040), Cm(2655), Cm(2415));
}

}  // namespace kd7
