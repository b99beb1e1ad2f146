#include "print/plant/CollectorPage.h"

#include "model/supply/PrimarEnergiUnits.h"
#include "print/Printing.h"

#include <algorithm>
#include <cstdio>

namespace kd7 {

namespace {

std::string Number(double v, char sign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    std::string t = buf;
    for (char& c : t)
        if (c == '.') c = sign;
    return t;
}

void Cell(Printing& e, const std::string& text, float x, float y, float width, bool bold) {
    PrintCell c{text, "", x, y, width, 0.45f, 9, bold, false, 1, 0};
    e.PrintTextAt(c);
}

}  // namespace

CollectorSheet NewCollectorSheet(const std::string& row7Caption) {
    CollectorSheet s;
    s.captions = {"Max dagsmedelinstrålning mot enhet",
                  "Instrålning för hela solfångarytan",
                  "Max insamlad instrålning",
                  "Max instrålning minus värmeläckage",
                  "Möjlig total instrålning energi",
                  "Möjlig infångad energi för solfångaren",
                  "Möjlig infångad energi minus läckage",
                  row7Caption,
                  "Infångad nettoenergi för aktuell byggnad",
                  "Nettoenergi för aktuell byggnad"};
    s.units = {"[W/m²]", "[kW]", "[W/m²]", "[W/m²]", "[kWh/m²]", "[kWh/m²]", "[kWh/m²]", "[MWh]", "[kWh/m²]", "[MWh]"};
    s.values.fill("-");
    return s;
}

int PrintCollectorSheet(Printing& e, const PrimärEnergiUnits& u, const CollectorSheet& s, const PageFormSources& src) {
    Blankett(e, s.title, 1, std::string(), 0, src);
    const char sign = e.DecimalSign();
    Cell(e, "Enhet " + std::to_string(s.unitNr) + ": " + u.Name, 1.6f, 5.0f, 17, true);
    struct Input {
        const char* label;
        std::string value;
    };
    const Input inputs[] = {
        {"Solfångaryta [m²]", Number(u.SolarArea, sign)},
        {"Riktning 0=söder 90=väster -90=öster 180=norr [°]", std::to_string(u.SolarDirection)},
        {"Lutning 0=hor. 90=vertikalt [°]", std::to_string(u.SolarInClin)},
        {"Horisontavskärmning", s.shading},
        {"Verkningsgrad direkt strålning", Number(u.SolarEfficiencyDirect, sign)},
        {"Verkningsgrad diffus strålning", Number(u.SolarEfficiencyDiffuse, sign)},
        {"Värmeförlustkoefficient [W/m²K]", Number(u.SolarUValue, sign)},
        {"Livslängd [år]", Number(u.LifeTime, sign)},
        {"Kapitalkostnad [kr]", Number(u.CapitalCost, sign)},
    };
    float y = 5.8f;
    for (const Input& in : inputs) {
        Cell(e, in.label, 1.6f, y, 10, false);
        Cell(e, in.value, 12.0f, y, 4, false);
        y += 0.5f;
    }
    // The two views beside the inputs, 3 cm square each.
    auto picture = [&e](const SheetPicture& p, float x, float top) {
        if (p.width <= 0 || p.height <= 0 ||
            p.pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
            return false;
        float x1 = x, y1 = top, x2 = x + 3.0f, y2 = top + 3.0f;
        const float a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
        e.Output().image(a, b, c, d, p.width, p.height, p.pixels);
        return true;
    };
    if (picture(s.plan, 16.2f, 5.6f) && !s.facing.empty()) Cell(e, "Mot " + s.facing, 16.2f, 8.7f, 3, false);
    picture(s.side, 16.2f, 9.4f);
    y = std::max(y, 12.6f) + 0.5f;
    Cell(e, "Beräknad årsproduktion på aktuell byggnad", 1.6f, y, 17, true);
    y += 0.6f;
    int printed = 0;
    for (std::size_t r = 0; r < s.captions.size(); ++r) {
        if (!s.shown[r]) continue;
        Cell(e, s.captions[r], 1.6f, y, 10, false);
        Cell(e, s.values[r], 12.0f, y, 3, false);
        Cell(e, s.units[r], 15.0f, y, 3, false);
        y += 0.5f;
        ++printed;
    }
    return printed;
}

}  // namespace kd7
