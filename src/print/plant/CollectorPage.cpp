/*
 * Prints the one-page data sheet of a collector or solar-cell unit and makes the sheet record it
 * reads. NewCollectorSheet fills in the captions, the units and a dash for each value; the caller
 * then sets the title, values, shading and pictures and hands the record to PrintCollectorSheet.
 * That draws the page form first, then moves down the page by one running height: inputs with the
 * two pictures beside them, then the estimate rows. Captions are matched against the built-in
 * texts, so those left unchanged come out in the printout's language.
 */
#include "print/plant/CollectorPage.h"

#include "model/supply/PrimarEnergiUnits.h"
#include "print/Printing.h"

#include <algorithm>
#include <cstdio>

namespace kd7 {

namespace {

std::string Number(double v, char sign) {
    char buf[64];
    // Six significant digits without trailing zeros: 0.80 gives "0.8", while 1234567 turns into
    // "1.23457e+06". The short form also hides the noise of a float widened to double.
    std::snprintf(buf, sizeof buf, "%g", v);
    std::string t = buf;
    for (char& c : t)
        if (c == '.') c = sign;
    return t;
}

// The estimate rows' captions but row 7 (the caller's): language number and built-in text.
struct Caption {
    int text;
    const char* builtIn;
};
// The order is that of the sheet's rows, as both functions here index it by row. Text number 0
// marks row 7, which has no caption of its own here.
constexpr std::array<Caption, 10> kCaptions = {{{12879, "Max dagsmedelinstrålning mot enhet"},
                                                {12880, "Instrålning för hela solfångarytan"},
                                                {5412, "Max insamlad instrålning"},
                                                {5413, "Max instrålning minus värmeläckage"},
                                                {5423, "Möjlig total instrålning energi"},
                                                {5421, "Möjlig infångad energi för solfångaren"},
                                                {5422, "Möjlig infångad energi minus läckage"},
                                                {0, ""},
                                                {5394, "Infångad nettoenergi för aktuell byggnad"},
                                                {5426, "Nettoenergi för aktuell byggnad"}}};

// Row 7's built-in captions, of a collector and of solar cells.
constexpr std::array<Caption, 2> kRow7Captions = {{{3007, "Som ovan för hela solfångaren"},
                                                   {9750, "Som ovan för hela solcellsanläggningen"}}};

std::string Word(Printing& e, int n, const char* builtIn) {
    return TextOrDefault([&e](int k) { return e.Text(k); }, n, builtIn);
}

void Cell(Printing& e, const std::string& text, float x, float y, float width, bool bold) {
    PrintCell c{text, "", x, y, width, 0.45f, 9, bold, false, 1, 0};
    e.PrintTextAt(c);
}

}  // namespace

// The values start as "-", so a row the caller doesn't fill in reads as not computed.
CollectorSheet NewCollectorSheet(const std::string& row7Caption, const Texts& texts) {
    CollectorSheet s;
    for (std::size_t r = 0; r < kCaptions.size(); ++r)
        s.captions[r] = r == 7 ? row7Caption : TextOrDefault(texts, kCaptions[r].text, kCaptions[r].builtIn);
    s.units = {"[W/m²]", "[kW]", "[W/m²]", "[W/m²]", "[kWh/m²]", "[kWh/m²]", "[kWh/m²]", "[MWh]", "[kWh/m²]", "[MWh]"};
    s.values.fill("-");
    return s;
}

int PrintCollectorSheet(Printing& e, const PrimärEnergiUnits& u, const CollectorSheet& s, const PageFormSources& src) {
    Blankett(e, s.title, 1, std::string(), 0, src);
    const char sign = e.DecimalSign();
    Cell(e, FilledText(Word(e, 12888, "Enhet %1: %2"), {std::to_string(s.unitNr), u.Name}), 1.6f, 5.0f, 17, true);
    struct Input {
        std::string label;
        std::string value;
    };
    const Input inputs[] = {
        {Word(e, 5441, "Solfångaryta") + " [m²]", Number(u.SolarArea, sign)},
        {Word(e, 12881, "Riktning 0=söder 90=väster -90=öster 180=norr [°]"), std::to_string(u.SolarDirection)},
        {Word(e, 12882, "Lutning 0=hor. 90=vertikalt [°]"), std::to_string(u.SolarInClin)},
        {Word(e, 10534, "Horisontavskärmning"), s.shading},
        {Word(e, 12883, "Verkningsgrad direkt strålning"), Number(u.SolarEfficiencyDirect, sign)},
        {Word(e, 12884, "Verkningsgrad diffus strålning"), Number(u.SolarEfficiencyDiffuse, sign)},
        {Word(e, 12885, "Värmeförlustkoefficient [W/m²·°C]"), Number(u.SolarUValue, sign)},
        {Word(e, 9565, "Livslängd [år]"), Number(u.LifeTime, sign)},
        {Word(e, 12886, "Kapitalkostnad [kr]"), Number(u.CapitalCost, sign)},
    };
    float y = 5.8f;
    for (const Input& in : inputs) {
        Cell(e, in.label, 1.6f, y, 10, false);
        Cell(e, in.value, 12.0f, y, 4, false);
        y += 0.5f;
    }
    // The two views beside the inputs, 3 cm square each.
    auto picture = [&e](const SheetPicture& p, float x, float top) {
        // A picture is drawn only when its pixel count is width times height; the widening before
        // the product keeps a large picture from overflowing int. The result tells whether it was
        // drawn.
        if (p.width <= 0 || p.height <= 0 ||
            p.pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
            return false;
        float x1 = x, y1 = top, x2 = x + 3.0f, y2 = top + 3.0f;
        const float a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
        e.Output().image(a, b, c, d, p.width, p.height, p.pixels);
        return true;
    };
    // The compass caption belongs to the plan view, so it is left out when that picture is.
    if (picture(s.plan, 16.2f, 5.6f) && !s.facing.empty()) Cell(e, FilledText(Word(e, 12889, "Mot %1"), {s.facing}), 16.2f, 8.7f, 3, false);
    picture(s.side, 16.2f, 9.4f);
    // The nine inputs end at 5.8 + 9 * 0.5 = 10.3 cm and the side view at 12.4 cm, so the heading
    // lands at 13.1 cm, clear of both. With more inputs the rows would push it down.
    y = std::max(y, 12.6f) + 0.5f;
    Cell(e, Word(e, 12887, "Beräknad årsproduktion på aktuell byggnad"), 1.6f, y, 17, true);
    y += 0.6f;
    int printed = 0;
    for (std::size_t r = 0; r < s.captions.size(); ++r) {
        // A hidden row takes no height, so the printed ones close up without a gap.
        if (!s.shown[r]) continue;
        // A built-in caption is printed in the printout's language; another (the caller's own) as given.
        std::string caption = s.captions[r];
        const Caption& c = kCaptions[r];
        // Only a caption equal to the built-in text is looked up again. One that NewCollectorSheet
        // already took from another language no longer matches and prints as it stands.
        if (c.text != 0 && caption == c.builtIn) caption = Word(e, c.text, c.builtIn);
        if (r == 7)
            for (const Caption& b : kRow7Captions)
                if (caption == b.builtIn) caption = Word(e, b.text, b.builtIn);
        Cell(e, caption, 1.6f, y, 10, false);
        Cell(e, s.values[r], 12.0f, y, 3, false);
        Cell(e, s.units[r], 15.0f, y, 3, false);
        y += 0.5f;
        ++printed;
    }
    return printed;
}

}  // namespace kd7
