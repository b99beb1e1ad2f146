#include "print/plant/HeatProductionPage.h"

#include "model/supply/PrimEnergyData.h"
#include "model/supply/SupplyState.h"

#include "base/NumberFormats.h"

namespace kd7 {

namespace {

constexpr double kTwips = 567;  // twips a centimetre
constexpr float kX = 1.6f, kTop = 4.5f, kBottom = 28.0f;
// A page with less room than this below the sections puts the diagram on a
// page of its own.
constexpr float kMinDiagram = 4.0f;
const float kHeadStep = static_cast<float>((1095 - 75) / kTwips);
const float kRowStep = static_cast<float>((375 - 75) / kTwips);
const float kSumStep = static_cast<float>(495 / kTwips + 0.4);
float Cm(double twips) { return static_cast<float>(twips / kTwips); }

constexpr double kColumnLeft[4] = {1800, 3840, 5880, 7920};  // radiators, ventilation, tap water, total
constexpr Colour kColumnColour[4] = {RGB(255, 255, 128), RGB(255, 192, 128), RGB(128, 255, 128), RGB(224, 224, 224)};
constexpr int kColumnPart[4] = {1, 2, 3, 0};

std::string TextOr(Printing& e, int n, const char* builtIn) {
    std::string t = e.Text(n);
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

void Cell(Printing& e, const std::string& t, float x, float y, float width, float height, float size, bool bold) {
    PrintCell c{t, "", x, y, width, height, size, bold, false, 1, 0};
    e.PrintTextAt(c);
}

void Bands(Printing& e, float y1, float y2) {
    DrawingSurface& s = e.Output();
    for (int c = 0; c < 4; ++c) {
        float x1 = kX + Cm(kColumnLeft[c]), x2 = x1 + Cm(1995), a = y1, b = y2;
        const float px1 = e.PageX(x1), py1 = e.PageY(a), px2 = e.PageX(x2), py2 = e.PageY(b);
        s.fillBox(px1, py1, px2, py2, kColumnColour[c]);
        s.setForeColour(0);
        s.box(px1, py1, px2, py2);
    }
}

}  // namespace

HeatProductionInput HeatProductionInputOf(const SupplyState& run, const PrimEnergyData* heatPlants, bool covered) {
    HeatProductionInput in;
    in.baseAmountUnit = heatPlants && heatPlants->Sorts.Has(-1) ? heatPlants->Sorts.Unit(-1).Name : "kWh";
    in.productionCovered = covered;
    const auto& set = run.EnergySupply;
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        if (!unit) continue;
        HeatUnitPageFigures f;
        f.name = unit->Name;
        f.amountUnit = unit->Sort;
        f.fuelText = unit->Fuel.Name;
        f.price = supply_unit::PriceValue(*unit);
        f.heaterType = unit->Heater_TypeNr;
        for (int part = 0; part <= 3; ++part) {
            const auto k = static_cast<std::size_t>(part);
            f.produced[k] = set.Energy(0, part, 2, i);
            f.second[k] = set.Energy(0, part, 1, i);
            f.bought[k] = set.Energy(0, part, 3, i);
        }
        in.units.push_back(std::move(f));
    }
    return in;
}

namespace {

// Whether the bought-fuel sum has a unit, and which besides the base sort's.
struct FuelSumUnit {
    std::string other;
    bool sameUnit = false, found = false;
};

FuelSumUnit FuelSumUnitOf(const HeatProductionInput& in) {
    // The bought-fuel sum has a unit when every unit buys in the base sort's
    // amount unit or in one other.
    FuelSumUnit f;
    for (const HeatUnitPageFigures& u : in.units) {
        if (!f.found) {
            if (u.amountUnit != in.baseAmountUnit) {
                f.other = u.amountUnit;
                f.found = true;
            }
            f.sameUnit = true;
        } else if (u.amountUnit != in.baseAmountUnit && u.amountUnit != f.other) {
            f.sameUnit = false;
        }
    }
    return f;
}

// The three sections (produced heat, bought fuel, its cost), one row a unit and a sum row.
struct HeatProductionSheet {
    Printing& e;
    const HeatProductionInput& in;
    const std::string& title;
    const PageFormSources& src;
    HeatProductionPlacement& out;
    char sign;
    std::size_t n;
    FuelSumUnit fuel;
    float y = kTop;
    std::string number(double v) const { return FormatDecimals(0, v, 0, 40, sign); }
    std::string cellText(const HeatUnitPageFigures& u, int section, int part) const;
    void room(float step);
    void Sections();
    void Heading(const std::string& head, const std::string& warning, const std::array<std::string, 4>& captions);
    std::array<double, 4> UnitRows(int k);
    void SumRow(int k, const std::array<double, 4>& sums);
};

std::string HeatProductionSheet::cellText(const HeatUnitPageFigures& u, int section, int part) const {
    const auto p = static_cast<std::size_t>(part);
    // A zero is a figure: "0 kWh" as the sum row under it prints its zero
    // (it read "- - -" above a "0 kWh" sum, and hid a need not produced).
    if (section == 0) {
        const float a = u.produced[p], b = u.second[p];
        if (a == b) return number(a) + " kWh";
        return number(a) + " (" + number(b) + ") kWh";
    }
    const float v = u.bought[p];
    if (section == 1) return number(v) + " " + u.amountUnit + " " + u.fuelText;
    return number(static_cast<double>(v) * u.price) + " kr";
}

void HeatProductionSheet::room(float step) {
    if (y + step <= kBottom) return;
    e.Output().newPage();
    ++out.pages;
    Blankett(e, title, 1, std::nullopt, 0, src);
    y = kTop;
}

void HeatProductionSheet::Sections() {
    const std::string warning = TextOr(e, 4350, "OBS Underskott i värmeproduktion!");
    const std::array<std::string, 4> captions{TextOr(e, 4346, "Radiatorer"), TextOr(e, 4347, "Ventilation"),
                                              TextOr(e, 4348, "Tappvatten"), TextOr(e, 4349, "Totalt")};
    const int headTexts[3] = {4340, 4341, 4342};
    const char* headBuiltIn[3] = {"Producerad värme", "Köpt bränsle för värmeproduktion",
                                  "Bränslekostnad för värmeproduktion"};
    for (int k = 0; k < 3; ++k) {
        Heading(TextOr(e, headTexts[k], headBuiltIn[k]), warning, captions);
        const std::array<double, 4> sums = UnitRows(k);
        SumRow(k, sums);
    }
}

void HeatProductionSheet::Heading(const std::string& head, const std::string& warning,
                                  const std::array<std::string, 4>& captions) {
    room(kHeadStep + kSumStep);
    Bands(e, y + Cm(480), y + kHeadStep);
    Cell(e, head, kX + Cm(120), y + Cm(120), Cm(5400), Cm(375), 12, true);
    if (!in.productionCovered) {
        // The shortfall warning in every section heading, on a light red
        // plate: on full red its black words could not be read, on a
        // black-and-white printer least of all.
        float x1 = kX + Cm(5520), y1 = y + Cm(120), x2 = x1 + Cm(4455), y2 = y1 + Cm(375);
        e.Output().fillBox(e.PageX(x1), e.PageY(y1), e.PageX(x2), e.PageY(y2), RGB(255, 200, 200));
        Cell(e, warning, kX + Cm(5520), y + Cm(120), Cm(4455), Cm(375), 12, true);
    }
    for (int c = 0; c < 4; ++c)
        Cell(e, captions[static_cast<std::size_t>(c)], kX + Cm(kColumnLeft[c]), y + Cm(480), Cm(1935), Cm(255), 8,
             false);
    y += kHeadStep;
}

// With more than one unit, a row for each; their sums.
std::array<double, 4> HeatProductionSheet::UnitRows(int k) {
    std::array<double, 4> sums{};
    if (n > 1) {
        for (const HeatUnitPageFigures& u : in.units) {
            room(kRowStep);
            Bands(e, y, y + kRowStep);
            Cell(e, u.name, kX + Cm(120), y, Cm(1680), Cm(255), 8, false);
            for (int c = 0; c < 4; ++c) {
                const int part = kColumnPart[c];
                Cell(e, cellText(u, k, part), kX + Cm(kColumnLeft[c]), y, Cm(1935), Cm(255), 8, false);
                const auto p = static_cast<std::size_t>(part);
                sums[p] += k == 0 ? u.produced[p] : k == 1 ? u.bought[p] : static_cast<double>(u.bought[p]) * u.price;
            }
            y += kRowStep;
        }
    }
    return sums;
}

void HeatProductionSheet::SumRow(int k, const std::array<double, 4>& sums) {
    room(kSumStep);
    Bands(e, y, y + Cm(495));
    // One unit: its own row under its name; none: the headings and empty sums.
    std::string label;
    std::array<std::string, 4> cells;
    if (n == 1) {
        label = in.units[0].name;
        for (int c = 0; c < 4; ++c) cells[static_cast<std::size_t>(c)] = cellText(in.units[0], k, kColumnPart[c]);
    } else if (n > 1 && (k != 1 || fuel.sameUnit)) {
        label = TextOr(e, 4387, "Summa");
        for (int c = 0; c < 4; ++c) {
            const double v = sums[static_cast<std::size_t>(kColumnPart[c])];
            std::string t = number(v);
            if (k == 0) t += " kWh";
            else if (k == 1 && fuel.found) t += " " + fuel.other;
            else if (k == 2) t += " kr";
            cells[static_cast<std::size_t>(c)] = t;
        }
    }
    if (!label.empty()) Cell(e, label, kX + Cm(120), y + Cm(120), Cm(1680), Cm(255), 8, true);
    for (int c = 0; c < 4; ++c)
        if (!cells[static_cast<std::size_t>(c)].empty())
            Cell(e, cells[static_cast<std::size_t>(c)], kX + Cm(kColumnLeft[c]), y + Cm(120), Cm(1935), Cm(255), 8,
                 true);
    y += kSumStep;
}

}  // namespace

HeatProductionPlacement PrintHeatProduction(
    Printing& e, const HeatProductionInput& in, const std::string& title, const PageFormSources& src,
    const std::function<void(float x, float y, float width, float height)>& diagram) {
    HeatProductionPlacement out;
    const std::size_t n = in.units.size();
    HeatProductionSheet sheet{e, in, title, src, out, e.DecimalSign(), n, FuelSumUnitOf(in)};
    sheet.Sections();
    float& y = sheet.y;

    // The diagram, unless the set is a single unit of heater type 1.
    if (n == 1 && in.units[0].heaterType == 1) return out;
    if (kBottom - y < kMinDiagram) {
        e.Output().newPage();
        ++out.pages;
        Blankett(e, title, 1, std::nullopt, 0, src);
        y = kTop;
    }
    out.diagramPage = out.pages - 1;
    out.diagramTop = y;
    out.diagramHeight = kBottom - y;
    if (diagram) diagram(kX, y, Cm(10035), out.diagramHeight);
    return out;
}

}  // namespace kd7
