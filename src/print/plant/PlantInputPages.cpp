/*
 * Prints the input data of the energy-supply set, one page a unit, and works out what each page
 * shows. PrintUnitInputPages walks the set, draws the page form and passes the unit to the layout
 * of its heater type: 1 ordinary, 2 heat pump, 3 solar collector. Layouts are laid out in twips
 * inside LayoutPicture boxes that are placed in page centimetres. The ordinary page draws from a
 * UnitPriorityView, which keeps the rules for shown, ticked and greyed boxes apart from the
 * drawing. The collector page draws from sources gathered beforehand, the yield estimate among
 * them.
 */
#include "print/plant/PlantInputPages.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "climate/horizon/ShadingFactor.h"
#include "climate/horizon/ShadingFactorData.h"
#include "platform/Numerics.h"
#include "print/PrintoutCells.h"
#include "model/supply/EnergySupplySet.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimarEnergiUnits.h"
#include "model/supply/SolarUnitProduction.h"
#include "print/LayoutPicture.h"
#include "simulation/project/KD7module.h"
#include "simulation/accumulation/SolarUnitEstimate.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kd7 {

namespace {

constexpr Colour cBlack = 0;
constexpr Colour cRed = RGB(255, 0, 0);
constexpr Colour cBlue = RGB(0, 0, 255);
constexpr Colour cGreyLine = RGB(192, 192, 192);
constexpr Colour cLightRed = RGB(255, 192, 192);
constexpr Colour cDarkRed = RGB(192, 0, 0);
constexpr Colour cDarkBlue = RGB(0, 0, 192);

// A language text, or the designed caption where the language file has none.
std::string T(Printing& e, int n, const char* designed) {
    std::string t = e.Text(n);
    // An empty text or one starting with '<' counts as missing, so a translation must not itself
    // start with '<'. The empty test has to come first, since front() on an empty string is
    // undefined.
    return t.empty() || t.front() == '<' ? std::string(designed) : t;
}

std::string Num(Printing& e, float v) { return GeneralText(v, e.DecimalSign()); }

// One positioned label of a layout table.
struct Cell {
    // Twips from the top left corner of the picture the label is put in.
    double x, y, w, h;
    int text;  // 0: the designed caption only
    const char* designed;
};

void Put(Printing& e, LayoutPicture& pic, const Cell& c) {
    pic.Label(c.x, c.y, c.w, c.h, c.text ? T(e, c.text, c.designed) : std::string(c.designed));
}

// The fuel rows the ordinary and the heat-pump pages share, from the row of
// the fuel name on (dy: the heat pump's rows stand 720 twips lower, dx its
// values 120 further right).
void FuelRows(Printing& e, LayoutPicture& pic, const PrimärEnergiUnits& u, double left, double dy, double dx) {
    const std::string sort = u.Sort, text = u.Fuel.NameShort;
    // The fuel name starts 120 right of the values. With dx = 120 the values stand at 5760 and the
    // units at 7080, the columns of the heat pump's own rows.
    const double valueX = 5640 + dx, unitX = 6960 + dx;
    pic.Label(left, 960 + dy, 5535, 255, T(e, 5355, "Bränsle"));
    pic.Label(5760 + dx, 960 + dy, 4455, 255, u.Fuel.Name);
    pic.Label(left, 1200 + dy, 5535, 255, T(e, 21016, "Enhet"));
    pic.Label(valueX, 1200 + dy, 1335, 255, sort);
    // Energy units need no energy content.
    if (u.SortNr < 1 || u.SortNr > 3) {
        pic.Label(left, 1440 + dy, 5535, 255, T(e, 5375, "Energi-innehåll"));
        pic.Label(valueX, 1440 + dy, 1335, 255, Num(e, u.Energy));
        pic.Label(unitX, 1440 + dy, 3135, 255, "[kWh/" + sort + " " + text + "]");
    }
    // The rows from here on keep their places whether or not the energy content was printed, so an
    // energy unit leaves a gap at 1440 + dy.
    pic.Label(left, 1680 + dy, 5535, 255, T(e, 5377, "Energi-Pris"));
    pic.Label(valueX, 1680 + dy, 1335, 255, Num(e, supply_unit::PriceValue(u)));
    pic.Label(unitX, 1680 + dy, 3135, 255, "[kr/" + sort + " " + text + "]");
    // Capital cost and lifetime show a fixed text where the figure would stand; nothing is read
    // from the unit for them.
    pic.Label(left, 1920 + dy, 5535, 255, T(e, 5398, "Kapitalkostnad"));
    pic.Label(valueX, 1920 + dy, 1335, 255, T(e, 12404, "Används inte"));
    pic.Label(unitX, 1920 + dy, 3255, 255, "[kr]");
    pic.Label(left, 2160 + dy, 5535, 255, T(e, 5405, "Livslängd"));
    pic.Label(valueX, 2160 + dy, 1335, 255, T(e, 12404, "Används inte"));
    pic.Label(unitX, 2160 + dy, 3255, 255, "[" + T(e, 12218, "år") + "]");
}

// The work-mode frame with its four options, the one of `mode` chosen.
void WorkModeFrame(Printing& e, LayoutPicture& pic, double y, int mode) {
    // The options are placed relative to the frame, so Frame and Inside must be given the same
    // rectangle. A mode outside 0 to 3 would leave all four options unchosen.
    pic.Frame(120, y, 9855, 615, T(e, 5341, "Arbetssätt"));
    LayoutPicture f = pic.Inside(120, y, 9855, 615);
    f.Option(120, 240, 2500, 200, T(e, 5382, "Enheten är avstängd"), mode == 0);
    f.Option(2640, 120, 2500, 400, T(e, 5381, "Enheten värmer varje typ separat "), mode == 1);
    f.Option(5160, 120, 2500, 380, T(e, 5380, "Enheten värmer radiator och ventilation samtidigt"), mode == 2);
    f.Option(7680, 120, 2145, 380, T(e, 5379, "Enheten värmer alla       enheter samtidigt"), mode == 3);
}

// A UnitPriorityView carries text numbers only; this finds the designed caption that belongs to
// each. A number set in UnitPriorityViewOf but not listed here would print a box without a
// caption.
std::string DayAccCaption(Printing& e, int n) {
    switch (n) {
    case 5367: return T(e, 5367, "Dygnsackumulering på radiatorer");
    case 5369: return T(e, 5369, "Dygnsackumulering på ventilation");
    case 5493: return T(e, 5493, "Dygnsackumulering för varmvatten");
    case 5366: return T(e, 5366, "Dygnsackumulering för varmvatten");
    case 5368: return T(e, 5368, "Dygnsackumulering på radiatorer och ventilation");
    case 5502: return T(e, 5502, "Dygnsackumulering");
    default: return {};
    }
}

}  // namespace

// Maps the unit's Connect code to the options of WorkModeFrame: 0 is off, 12 radiators and
// ventilation together, 123 everything together. Other codes, 1 or 23 for instance, fall to option
// 1, each use separately.
int WorkModeIndexOf(int code) {
    switch (code) {
    case 0: return 0;
    case 12: return 2;
    case 123: return 3;
    default: return 1;
    }
}

// Levels and parts count from 1. The search goes upward, so a part set at levels 2 and 3 gives 2;
// 0 means that no level has it.
int FirstPriorityLevel(const PrimärEnergiUnits& u, int part) {
    for (int level = 1; level <= 3; ++level)
        if (u.Prior(level, part) == 1) return level;
    return 0;
}

// The order of the steps matters: first the stored ticks, then what the work mode hides, then the
// collector's accumulation, and last the second and third priority frames. An early return leaves
// the rest as filled so far. The unit is only read; corrected ticks exist in the view alone.
UnitPriorityView UnitPriorityViewOf(const PrimärEnergiUnits& u) {
    UnitPriorityView v;
    v.mode = WorkModeIndexOf(u.Connect);
    // The stored value is rounded half to even before the test: 0.5 becomes 0 and stays unticked,
    // 0.6 becomes 1 and is ticked.
    for (int k = 0; k < 3; ++k) v.dayAccTicked[k] = RoundHalfEven(u.DayAcc(k + 1)) != 0;
    for (int l = 0; l < 3; ++l)
        for (int p = 0; p < 3; ++p) {
            // The view counts levels and parts from 0, the unit from 1. Only the value 1 ticks a
            // box.
            v.ticked[l][p] = u.Prior(l + 1, p + 1) == 1;
            v.shown[l][p] = true;
            v.enabled[l][p] = true;
        }
    // A reference, so the corrections below change the ticks of the view itself.
    auto& box = v.ticked;
    switch (v.mode) {
    case 0:
        v.dayAccShown = {false, false, false};
        v.frameShown = {false, false, false};
        // Only the first level is cleared for a unit that is off; the other two keep their stored
        // ticks, which do not show because their frames are hidden.
        box[0] = {false, false, false};
        return v;
    case 3:
        v.dayAccShown = {true, false, false};
        v.dayAccText[0] = 5502;
        v.frameShown = {false, false, false};
        // With everything heated at once, all uses hold first priority whatever the unit stores.
        // The one accumulation box stands for them all and takes its tick from part 1.
        box[0] = {true, true, true};
        return v;
    case 2:
        // The hidden ventilation box follows the radiator box.
        if (box[0][0] != box[0][1]) box[0][1] = box[0][0];
        // The middle box is hidden in this mode, so its text number only fills the place.
        v.dayAccShown = {true, false, true};
        v.dayAccText = {5368, 5369, 5366};
        v.frameShown = {true, false, false};
        v.firstPartText = 5432;
        // Ventilation is hidden at each level because the first caption, 5432, names radiators and
        // ventilation together.
        for (int l = 0; l < 3; ++l) v.shown[l][1] = false;
        break;
    default:
        v.dayAccShown = {true, true, true};
        v.dayAccText = {5367, 5369, 5366};
        v.frameShown = {true, false, false};
        v.firstPartText = 5431;
        break;
    }
    // A solar collector always accumulates over the day.
    if (u.Heater_TypeNr == 3) {
        // Reached in modes 1 and 2 only: modes 0 and 3 have returned above, so a collector in
        // those keeps its stored ticks.
        v.dayAccTicked = {true, true, true};
        v.dayAccEnabled = {false, false, false};
    }
    // Lower priorities are chosen only where each use is heated separately, so mode 2 ends with
    // its single frame.
    if (v.mode == 2) return v;
    // Each use separately: with exactly one use at first priority, its boxes
    // of the next levels cannot be chosen.
    const int i = box[0][0] + 2 * box[0][1] + 3 * box[0][2];
    if (i >= 1 && i <= 3) {
        v.enabled[0][static_cast<std::size_t>(i - 1)] = false;
        v.enabled[1][static_cast<std::size_t>(i - 1)] = false;
    }
    v.frameShown[1] = true;
    // A third frame is needed only while a box that can be chosen at second priority is unticked.
    // With radiators alone at first priority the radiator box is greyed here; if ventilation and
    // hot water are both ticked at second, nothing is left to place and the view ends with two
    // frames.
    bool all = true;
    for (int p = 0; p < 3; ++p)
        if (v.enabled[1][p] && !box[1][p]) all = false;
    if (all) return v;
    for (int p = 0; p < 3; ++p) {
        // A use ticked at just one of the earlier levels loses its third tick, and its box is
        // greyed if either level has it. With ventilation ticked only at second priority,
        // box[2][1] becomes false and disabled; a use ticked at neither keeps its stored tick and
        // can be chosen.
        if (box[0][p] != box[1][p]) box[2][p] = false;
        v.enabled[2][p] = !box[0][p] && !box[1][p];
    }
    v.frameShown[2] = true;
    return v;
}

void PrintUnitInputPage(Printing& e, const PrimärEnergiUnits& u, int unitNr, float top) {
    LayoutPicture head(e, 1.6f, top, 10095, 4455, 17.4f);
    head.Label(120, 120, 1695, 255, T(e, 7337, "Enhetsidentitet:"));
    head.Label(1920, 120, 8295, 255, T(e, 5378, "Enhet nr ") + std::to_string(unitNr));
    head.Label(240, 360, 10095, 615, u.Name, 18);
    // The unit's name in 18 points reaches 3 points below the row at 720:
    // the rows under it stand lower, so that its letters stay clear of the
    // power row (the frames still end inside the area).
    constexpr double kNameRoom = 120;
    // The rows move down by 120 and the box gets 120 lower in height, so its bottom edge stays.
    // The priority frames end at 3240 + 1095 = 4335, exactly 4455 - 120, so more room for the name
    // would push them out of the area.
    LayoutPicture pic = head.Inside(0, kNameRoom, 10095, 4455 - kNameRoom);
    if (u.Limited == 1) {
        pic.Label(0, 720, 5535, 255, T(e, 1820, "Max effekt"));
        pic.Label(5640, 720, 1335, 255, Num(e, u.LimitedPower));
        pic.Label(6960, 720, 3135, 255, "[kW]");
    } else {
        pic.Label(0, 720, 5535, 255, T(e, 5429, "--      Obegränsad värmeproduktion      --"));
    }
    FuelRows(e, pic, u, 0, 0, 0);
    const UnitPriorityView v = UnitPriorityViewOf(u);
    // The first box reaches from 120 to 6615, past the start of the second at 3360. The long
    // caption of mode 2 can use that room because the second box is hidden then.
    const double accX[3] = {120, 3360, 6600}, accW[3] = {6495, 3135, 3375};
    for (int k = 0; k < 3; ++k)
        if (v.dayAccShown[k])
            pic.Check(accX[k], 2400, accW[k], 255, DayAccCaption(e, v.dayAccText[k]), v.dayAccTicked[k],
                      v.dayAccEnabled[k]);
    WorkModeFrame(e, pic, 2640, v.mode);
    const double frameX[3] = {120, 3360, 6720}, frameW[3] = {3135, 3255, 3255};
    // Only the text number and designed caption of these cells are used; the places come from
    // frameX and frameW.
    const Cell frames[3] = {{0, 0, 0, 0, 5462, "Uppvärmning med 1'a prioritet"},
                            {0, 0, 0, 0, 5463, "Uppvärmning med 2'a prioritet"},
                            {0, 0, 0, 0, 5464, "Uppvärmning med 3'e prioritet"}};
    for (int l = 0; l < 3; ++l) {
        // Skipping the frame skips its boxes too, so ticks at a hidden level never reach this
        // page.
        if (!v.frameShown[l]) continue;
        pic.Frame(frameX[l], 3240, frameW[l], 1095, T(e, frames[l].text, frames[l].designed));
        LayoutPicture f = pic.Inside(frameX[l], 3240, frameW[l], 1095);
        const std::string captions[3] = {
            v.firstPartText == 5432 ? T(e, 5432, "Radiatorer och ventilation") : T(e, 5431, "Radiatorer"),
            T(e, 5470, "Ventilation"), T(e, 5452, "Tappvarmvatten")};
        // Each row's place follows from p, so the hidden ventilation row of mode 2 leaves a gap
        // between the rows at 240 and 720.
        for (int p = 0; p < 3; ++p)
            if (v.shown[l][p]) f.Check(360, 240 + 240.0 * p, 2655, 255, captions[p], v.ticked[l][p], v.enabled[l][p]);
    }
}

namespace {

// The unit's rows: identity, power, limits, fuel, accumulation, work mode and priorities.
void HeatPumpUnitRows(Printing& e, const PrimärEnergiUnits& u, int unitNr) {
    // The top of 4.5 cm and the height of 4455 are repeated in PrintHeatPumpInputPage, which
    // places the charts below from them; change both together.
    LayoutPicture major(e, 1.6f, 4.5f, 10215, 4455);
    major.Label(120, 120, 1695, 255, T(e, 7337, "Enhetsidentitet:"));
    major.Label(2040, 120, 8295, 255, T(e, 5378, "Enhet nr") + " " + std::to_string(unitNr));
    // 16 points, not 18: the larger type reached 2.4 points into the power
    // row at 720, whose place the pages under this one keep.
    major.Label(240, 360, 4335, 855, T(e, 5291, "Värmepump") + " " + u.Name, 16);
    major.Label(120, 720, 5535, 255, T(e, 1820, "Max effekt"));
    major.Label(5760, 720, 1335, 255, Num(e, u.LimitedPower));
    // The power given is the heat delivered or, with the compressor's input
    // chosen, the electricity it takes; the second row then shows the heat
    // at the best coefficient of performance.
    if (u.CompressorPower == 0) {
        major.Label(120, 960, 5535, 255, T(e, 7350, "Effekten avser avgiven värme"));
        major.Label(7080, 720, 3135, 255, T(e, 7352, "[kW värme]"));
    } else {
        // The best of the four points in the coefficient chart turns electricity into the greatest
        // heat: 3 kW of compressor power at a coefficient of 4.5 prints as 13.5.
        const float cop = std::max({u.COPBrineHighHeatCircHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircLow,
                                    u.COPBrineLowHeatCircLow});
        major.Label(120, 960, 5535, 255, T(e, 7351, "Max värmeeffekt vid bästa värmefaktor"));
        major.Label(5760, 960, 1335, 255, Num(e, u.LimitedPower * cop));
        major.Label(7080, 720, 3135, 255, T(e, 7353, "[kW el till kompressor]"));
    }
    major.Label(120, 1200, 5535, 255,
                T(e, 5408, "Lägsta möjliga Difftemp för vp (t.ex. rumtemp - Utetemp) [°C]"));
    major.Label(5760, 1200, 1335, 255, Num(e, u.UMinDt));
    major.Label(120, 1440, 5535, 255, T(e, 5403, "Kör vp om värmefaktor är under 1 [0 = ej 1 = ja]"));
    major.Label(5760, 1440, 1335, 255, std::to_string(u.NoLoEff));
    // Shifted by 720, the shared rows run from the fuel name at 1680 to the lifetime at 2880,
    // between the row at 1440 above and the accumulation boxes at 3120.
    FuelRows(e, major, u, 120, 720, 120);
    const double accX[3] = {120, 3360, 6600}, accW[3] = {6495, 3135, 3375};
    // The hot-water box is translated like the other two (text 5493), so
    // that the page is in one language.
    const std::string acc[3] = {T(e, 5367, "Dygnsackumulering på radiatorer"),
                                T(e, 5369, "Dygnsackumulering på ventilation"),
                                T(e, 5493, "Dygnsackumulering för varmvatten")};
    // All three boxes print from the stored values in any work mode; the hiding rules of
    // UnitPriorityViewOf are not applied to a heat pump.
    for (int k = 0; k < 3; ++k)
        major.Check(accX[k], 3120, accW[k], 255, acc[k], RoundHalfEven(u.DayAcc(k + 1)) != 0);
    // The work mode as the ordinary page chooses it from the unit's code.
    WorkModeFrame(e, major, 3360, WorkModeIndexOf(u.Connect));
    // This sentence takes the place of the priority frames. It gives the first level of each use,
    // and 0 for a use that is set at no level.
    major.Label(120, 4080, 9855, 495,
                FilledText(T(e, 19611, "Prioritet Radiatorer = %1, Ventilationsvärme = %2 och Varmvatten  = %3"),
                           {std::to_string(FirstPriorityLevel(u, 1)), std::to_string(FirstPriorityLevel(u, 2)),
                            std::to_string(FirstPriorityLevel(u, 3))}));
}

// System temperatures over the outdoor temperature.
void HeatPumpSystemTemperatures(Printing& e, const PrimärEnergiUnits& u, float y2) {
    // The chart is a fixed sketch: lines and shaded areas have constant places and only the
    // figures come from the unit, so steeper temperatures in the data do not change the curves.
    LayoutPicture t(e, 1.6f, y2, 10095, 4215);
    // The shaded areas are drawn first so that the lines and texts after them stay on top. They
    // cover the sides beyond the lines at 1560 and 8400, the lowest and highest outdoor
    // temperature for operation.
    t.Rect(-240, 120, 1815, 4095, cLightRed, -1, true);
    t.Rect(8400, 120, 2055, 3975, cLightRed, -1, true);
    t.Line(1320, 3720, 8640, 3720, cBlack, 5);
    t.Line(4920, 3720, 4920, 960, cBlack, 5);
    t.Line(4900, 720, 4800, 960, cBlack, 5);
    t.Line(4920, 720, 5020, 960, cBlack, 5);
    t.Line(1560, 120, 1560, 4320, cBlack, 1);
    t.Line(8400, 120, 8400, 4320, cBlack, 1);
    // The low and high outdoor temperatures' lines end above their captions.
    t.Line(3000, 3300, 3000, 120, cGreyLine, 3);
    t.Line(6840, 3300, 6840, 240, cGreyLine, 3);
    t.Line(1560, 360, 8400, 360, cRed, 3);
    t.Line(1560, 960, 3000, 960, cRed, 3);
    t.Line(3120, 960, 6840, 1440, cRed, 3);
    t.Line(6840, 1440, 8400, 1440, cRed, 3);
    t.Line(1560, 1440, 3000, 1440, cRed, 3);
    t.Line(3000, 1440, 6480, 2040, cRed, 3);
    t.Line(6840, 2040, 8400, 2040, cRed, 3);
    t.Line(3000, 2880, 1560, 2880, cBlue, 3);
    t.Line(3000, 2880, 6840, 2640, cBlue, 3);
    t.Line(8400, 2640, 6720, 2640, cBlue, 3);
    // Every caption and figure in room of its own: the curves' captions right
    // of the frame beside their lines' ends, each figure above its line, the
    // outdoor temperatures under the axis; across a line they could not be read.
    const Cell tCells[] = {
        {8460, 120, 1600, 495, 5487, "Värmebärar temp för varmvatten generering  [°C]"},
        {8460, 1080, 1600, 495, 5486, "Värmebärar temp för radiator- värme generering  [°C]"},
        {8460, 1680, 1600, 615, 5488, "Värmebärar temp för värm- ning av ventilationsluft  [°C]"},
        {8460, 2400, 1600, 450, 5401, "KöldbärarTemp  [°C]"},
        {3600, 480, 3135, 255, 5417, "MediaTemperatur  [°C]"},
        {0, 1800, 1500, 450, 5409, "Lägsta utetemp för drift  [°C]"},
        {8460, 2880, 1600, 450, 5392, "Högst utetemp för drift  [°C]"},
    };
    for (const Cell& c : tCells) Put(e, t, c);
    // The outdoor captions are centred on their vertical lines: 2250 + 1500 / 2 = 3000 for the low
    // one, 6090 + 750 = 6840 for the high one. The figures under them keep the same centres with
    // 2550 + 450 and 6390 + 450, so a line that moves must take both along.
    t.Label(2250, 3360, 1500, 255, T(e, 5465, "låg utetemp  [°C]"), 8.25, false, cBlack, LayoutPicture::Align::Centre);
    t.Label(6090, 3360, 1500, 255, T(e, 20302, "hög utetemp  [°C]"), 8.25, false, cBlack, LayoutPicture::Align::Centre);
    t.Label(3840, 3840, 2415, 375, T(e, 5466, "Utetemperatur  [°C]"), 8.25, false, cBlack,
            LayoutPicture::Align::Centre);
    t.Label(120, 2280, 855, 255, Num(e, u.OutdoorTempMin));
    t.Label(8460, 3360, 855, 255, Num(e, u.OutdoorTempMax));
    t.Label(2550, 3840, 900, 255, Num(e, u.OutdoorTempLow), 8.25, false, cBlack, LayoutPicture::Align::Centre);
    t.Label(6390, 3840, 900, 255, Num(e, u.OutdoorTempHigh), 8.25, false, cBlack, LayoutPicture::Align::Centre);
    const double lowY[4] = {0, 1200, 720, 120}, highY[4] = {0, 1200, 1800, 120};
    for (int i = 1; i <= 3; ++i) {
        t.Label(2640, lowY[i], 855, 255, Num(e, u.SysTempHeatCircLow(i)));
        t.Label(6480, highY[i], 855, 255, Num(e, u.SysTempHeatCircHigh(i)));
    }
    // Both brine figures stand 240 above the ends of the brine line, which runs from 2880 on the
    // low side to 2640 on the high side.
    t.Label(2640, 2640, 855, 255, Num(e, u.SysTempBrineLow));
    t.Label(6480, 2400, 855, 255, Num(e, u.SysTempBrineHigh));
}

// Coefficients of performance.
void HeatPumpCoefficients(Printing& e, const PrimärEnergiUnits& u, float y3) {
    // A fixed sketch as well, with the heat-carrier temperature upward and the brine temperature
    // to the right. The four coefficients stand where two horizontal and two vertical grid lines
    // cross.
    LayoutPicture c(e, 1.6f, y3, 10095, 4215);
    // Four overlapping areas shade what lies outside the limits and leave the field from 2175 to
    // 7800 across and 495 to 3480 down. They have to come before the axes and grid lines, which
    // they would otherwise cover.
    c.Rect(-600, 360, 2775, 3135, cLightRed, -1, true);
    c.Rect(7800, 360, 3615, 3495, cLightRed, -1, true);
    c.Rect(-600, -120, 11055, 615, cLightRed, -1, true);
    c.Rect(0, 3480, 11055, 1455, cLightRed, -1, true);
    c.Line(2160, 3600, 2160, 360, cDarkRed, 5);
    c.Line(2140, 120, 2040, 360, cDarkRed, 5);
    c.Line(2160, 120, 2260, 360, cDarkRed, 5);
    c.Line(2160, 3480, 7920, 3480, cDarkBlue, 5);
    c.Line(8160, 3480, 7920, 3360, cDarkBlue, 5);
    c.Line(8160, 3480, 7920, 3600, cDarkBlue, 5);
    c.Line(0, 480, 7800, 480, cBlack, 1);
    c.Line(2160, 3480, 0, 3480, cBlack, 1);
    c.Line(7800, 480, 7800, 3840, cBlack, 1);
    c.Line(2280, 1080, 8160, 1080, cGreyLine, 3);
    c.Line(2160, 2880, 8160, 2880, cGreyLine, 3);
    c.Line(3840, 3840, 3840, 720, cGreyLine, 3);
    c.Line(6720, 3960, 6720, 840, cGreyLine, 3);
    c.Label(4440, 480, 1575, 495, T(e, 5489, "Värmefaktorer vid olika tillstånd"), 9.75);
    const Cell cCells[] = {
        {240, 120, 855, 255, 1058, "Max temp"},       {240, 3120, 855, 255, 1057, "Min temp"},
        {1560, 3600, 1455, 255, 1057, "Min temp"},    {7860, 3600, 855, 255, 1058, "Max temp"},
        {0, 1800, 2100, 255, 5485, "Värmebära Temperatur  [°C]"},
        {4335, 3720, 1905, 195, 5401, "Köldbärar Temperatur  [°C]"},
    };
    for (const Cell& x : cCells) Put(e, c, x);
    // Each figure clear of the lines: the limits beside their captions, the
    // coefficients above their grid lines, the brine points under the axis.
    c.Label(1140, 120, 855, 255, Num(e, u.HeatCircHighLimit));
    c.Label(1140, 3120, 855, 255, Num(e, u.HeatCircLowLimit));
    c.Label(1800, 3840, 855, 255, Num(e, u.BrineLowLimit));
    c.Label(7860, 3840, 855, 255, Num(e, u.BrineHighLimit));
    c.Label(1800, 840, 855, 255, Num(e, u.HeatCircHigh));
    c.Label(1800, 2640, 855, 255, Num(e, u.HeatCircLow));
    c.Label(3480, 3560, 855, 255, Num(e, u.BrineLow));
    c.Label(6360, 3560, 855, 255, Num(e, u.BrineHigh));
    // Each coefficient belongs to a crossing: brine low at 3840 and high at 6720, heat carrier
    // high at 1080 and low at 2880. The place is all that tells the reader which is which, so
    // figure and position must move together.
    c.Label(3480, 840, 855, 255, Num(e, u.COPBrineLowHeatCircHigh));
    c.Label(6360, 840, 855, 255, Num(e, u.COPBrineHighHeatCircHigh));
    c.Label(3480, 2640, 855, 255, Num(e, u.COPBrineLowHeatCircLow));
    c.Label(6360, 2640, 855, 255, Num(e, u.COPBrineHighHeatCircLow));
}

}  // namespace

void PrintHeatPumpInputPage(Printing& e, const PrimärEnergiUnits& u, int unitNr) {
    const double s = 567;  // twips a page centimetre
    HeatPumpUnitRows(e, u, unitNr);
    // 4.5 + 4455 / 567 + 0.1 gives about 12.46 cm, one millimetre below the unit's rows. In the
    // same way y3 becomes about 19.99, and the last chart's box ends near 27.4 cm. The heights
    // 4455 and 4215 must equal those the drawing functions use.
    const float y2 = static_cast<float>(4.5 + 4455 / s + 0.1);
    HeatPumpSystemTemperatures(e, u, y2);
    const float y3 = static_cast<float>(y2 + 4215 / s + 0.1);
    HeatPumpCoefficients(e, u, y3);
}

// The first line says which horizon is used, the second what it is. Only a simple horizon can be
// told by one angle; for others the second line refers to the horizon's own printout. A mode other
// than 0, 1 or 2 gives two empty lines.
std::array<std::string, 2> CollectorShadingLines(Printing& e, int mode, const CollectorPageSources& src) {
    auto second = [&](const HorizonSummary& h, const std::string& detailed) -> std::string {
        if (h.simple) return FilledText(T(e, 12876, "Horisontal avskärmning är %1 grader"), {Num(e, h.angle)});
        return detailed;
    };
    switch (mode) {
    case 0: return {T(e, 17518, "Ingen horisontavskärmning"), ""};
    case 1:
        return {T(e, 10543, "Samma horisontavskärmning som för byggnad"),
                second(src.buildingHorizon,
                       T(e, 12877, "Se data för avskärming under utskrift av Horisontavskärmning för byggnad"))};
    case 2:
        return {T(e, 10544, "Egen angiven horisontavskärmning"),
                second(src.collectorHorizon,
                       T(e, 12878, "Se data för avskärming under utskrift av Horisontavskärmning för solfångare"))};
    default: return {"", ""};
    }
}

namespace {

// A picture box's own scale mapped onto a rectangle of the page, so that
// the collector's sketches draw there as they draw in the editor (what the
// sketches do not draw on a page stays silent).
class PageWindowSurface : public SilentSurface {
public:
    // Keeps references to the engine and the page, so it must not outlive either. The rectangle is
    // given in page positions, not in device units; X and Y convert at the end.
    PageWindowSurface(Printing& e, DrawingSurface& page, double x1, double y1, double x2, double y2)
        : e_(e), page_(page), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}
    void setScale(double l, double t, double r, double b) override {
        l_ = l;
        t_ = t;
        r_ = r;
        b_ = b;
    }
    // The unit square, the same scale a new surface starts with.
    void resetScale() override { setScale(0, 0, 1, 1); }
    void setForeColour(Colour c) override { page_.setForeColour(c); }
    void setLineWidth(double w) override { page_.setLineWidth(PrinterPixels(e_, w * 6)); }
    void setLineStyle(LineStyle s) override { page_.setLineStyle(s); }
    double lineWidth() const override { return page_.lineWidth(); }
    void setFillPattern(FillPattern p) override { page_.setFillPattern(p); }
    void line(double a, double b, double c, double d) override { page_.line(X(a), Y(b), X(c), Y(d)); }
    void box(double a, double b, double c, double d) override { page_.box(X(a), Y(b), X(c), Y(d)); }
    void fillBox(double a, double b, double c, double d, Colour f) override {
        page_.fillBox(X(a), Y(b), X(c), Y(d), f);
    }
    void polyline(std::span<const SurfacePoint> pts) override {
        // Each segment goes through line(), which maps both ends onto the page. Fewer than two
        // points draw nothing.
        for (std::size_t i = 1; i < pts.size(); ++i) line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
    }
    // Draws the outline only: the fill colour is not used, and the last point is joined to the
    // first only if the caller repeats it.
    void polygon(std::span<const SurfacePoint> pts, Colour) override { polyline(pts); }

private:
    double X(double x) const {
        // The point's share of the sketch's width is laid over x1 to x2: on a scale from -1 to 1,
        // x = 0 has the share 0.5 and lands in the middle. A scale without width gives share 0,
        // the left edge, instead of a division by zero.
        float v = static_cast<float>(x1_ + (r_ == l_ ? 0 : (x - l_) / (r_ - l_)) * (x2_ - x1_));
        return e_.PageX(v);
    }
    double Y(double y) const {
        // Also holds for a scale that grows upward: with top 1 and bottom -1, y = 1 has share 0
        // and lands on the top edge, y = -1 has share 1 and lands on the bottom.
        float v = static_cast<float>(y1_ + (b_ == t_ ? 0 : (y - t_) / (b_ - t_)) * (y2_ - y1_));
        return e_.PageY(v);
    }
    Printing& e_;
    DrawingSurface& page_;
    double x1_, y1_, x2_, y2_;
    double l_ = 0, t_ = 0, r_ = 1, b_ = 1;
};

}  // namespace

void PrintCollectorInputPage(Printing& e, const PrimärEnergiUnits& u, int unitNr, const CollectorPageSources& src,
                             float top) {
    LayoutPicture pic(e, 1.6f, top, 10335, 9255);
    pic.Label(360, 120, 1695, 255, T(e, 7337, "Enhetsidentitet:"));
    pic.Label(2280, 120, 7695, 255, T(e, 5378, "Enhet nr") + " " + std::to_string(unitNr));
    pic.Label(360, 360, 9495, 735, T(e, 5440, "Solfångare") + " " + u.Name, 18);
    pic.Label(360, 840, 4815, 255, T(e, 5441, "Solfångaryta"));
    pic.Label(5280, 840, 1215, 255, Num(e, u.SolarArea));
    pic.Label(6600, 840, 3255, 255, "[m²]");
    pic.Label(360, 1200, 4815, 255, T(e, 5435, "Riktning (vädersträck)"));
    pic.Label(5280, 1200, 1215, 255, std::to_string(u.SolarDirection));
    // The angles' unit (the heat pump's "COP" text once stood here).
    pic.Label(6600, 1200, 3255, 255, T(e, 20303, "[grader]"));
    pic.Label(360, 1560, 4815, 255, T(e, 5393, "Höjdvinkel"));
    pic.Label(5280, 1560, 1215, 255, std::to_string(u.SolarInClin));
    pic.Label(6600, 1560, 3255, 255, T(e, 20303, "[grader]"));
    // Index 0 is a filler, so that k fits the labels and units, which are filled from 1. The order
    // here must follow that of those labels.
    const float params[7] = {0,
                             u.OutdoorTempMin,
                             u.SolarEfficiencyDiffuse,
                             u.SolarEfficiencyDirect,
                             u.SolarMediaTemp,
                             u.SolarUValue,
                             u.SolarMediaMass};
    // The seventh parameter (the unit's optimisation) is never shown.
    for (int k = 1; k <= 6; ++k) {
        // Steps of 360 from 1920 put the sixth row at 3720, clear of the heading at 4440.
        const double y = 1920 + 360.0 * (k - 1);
        pic.Label(360, y, 4815, 285, src.parameterLabels[static_cast<std::size_t>(k)]);
        pic.Label(5280, y, 1215, 255, Num(e, params[k]));
        pic.Label(6600, y, 3300, 255, src.parameterUnits[static_cast<std::size_t>(k)]);
    }
    pic.Label(360, 4440, 3495, 375, T(e, 5440, "Solfångare"), 18);
    pic.Label(8280, 4560, 975, 495, T(e, 5354, "Beräknad utdata"));
    struct Yield {
        double top;
        const char* unit;
        double labelX, labelW;
        int text;
        const char* designed;
    };
    // A row and its figure are matched by position alone, so the order must stay the one in which
    // EstimateSolarUnit fills the figures.
    const Yield rows[10] = {
        {5040, "[W/m²]", 4920, 3255, 5411, "Max dagsmedelinsttrålning mot enhet"},
        {5280, "[kW]", 5160, 3015, 5372, " lnstrålning för hela solfångarenytan"},
        {5520, "[W/m²]", 5640, 2535, 5412, "Max insamlad instrålning"},
        {5760, "[W/m²]", 5160, 3015, 5413, "Max instrålning minus värmeläckage"},
        {6120, "[kWh/m²]", 5640, 2535, 5423, "Möjlig total instrålning energi"},
        {6360, "[kWh/m²]", 5160, 3015, 5421, "Möjlig infångad energi för solfångaren"},
        {6600, "[kWh/m²]", 4200, 3975, 5422, "Möjlig infångad energi minus läckage"},
        {6840, "[MWh]", 5160, 3015, 5440, "Som ovan för hela solfångaren"},
        {7200, "[kWh/m²]", 5640, 2535, 5426, "Nettoenergi för aktuell byggnad"},
        {7440, "[MWh]", 5160, 3015, 5394, "Infångad nettoenergi för aktuell byggnad"},
    };
    for (std::size_t i = 0; i < 10; ++i) {
        const Yield& r = rows[i];
        // The captions end where the values begin (8175 twips) and start
        // right of the side view's frame (5535), which a longer one ran across.
        const double left = std::max(r.labelX, 5640.0);
        // Only the left edge moves. A caption from 4200 with a width of 3975 becomes one from 5640
        // with 2535, and still ends at 8175.
        pic.Label(left, r.top, r.labelX + r.labelW - left, 255, T(e, r.text, r.designed), 8.25, false, 0,
                  LayoutPicture::Align::Right);
        pic.Label(8280, r.top, 975, 255, src.figures[i]);
        pic.Label(9360, r.top, 975, 255, r.unit);
    }
    // The views: from above with north up, from the side on the ground.
    auto view = [&](double x, double y, double w, double h, const std::function<void(DrawingSurface&)>& draw) {
        // The frame's corners go from twips in the picture to page positions, which the surface
        // then hands to PageX and PageY.
        const double x1 = pic.PageXOf(x), y1 = pic.PageYOf(y), x2 = pic.PageXOf(x + w), y2 = pic.PageYOf(y + h);
        PageWindowSurface s(e, e.Output(), x1, y1, x2, y2);
        // The colour is a state of the output, so each sketch is started from black whatever was
        // drawn before it.
        e.Output().setForeColour(cBlack);
        draw(s);
    };
    pic.Rect(360, 4920, 2535, 2415, -1, cBlack);
    // These come from the azimuth sketch and caption the side view, so the view from above has to
    // be drawn before the side labels.
    std::string facing, opposite;
    view(360, 4920, 2535, 2415, [&](DrawingSurface& s) {
        float azimuth = u.SolarDirection;
        DrawCollectorAzimuth(s, azimuth, facing, opposite, [&e](int n) { return e.Text(n); });
    });
    LayoutPicture plan = pic.Inside(360, 4920, 2535, 2415);
    plan.Label(120, 120, 1575, 255, T(e, 617, "Norr"));
    plan.Label(120, 1680, 1575, 255, T(e, 620, "Söder"));
    pic.Rect(3120, 4920, 2415, 2415, -1, cBlack);
    LayoutPicture side = pic.Inside(3120, 4920, 2415, 2415);
    // The ground: 2040 + 375 = 2415 reaches the bottom edge of the frame. It is filled before the
    // tilt sketch, which would otherwise be covered where they meet.
    side.Rect(-120, 2040, 2535, 375, RGB(128, 64, 64), RGB(0, 128, 0));
    view(3120, 4920, 2415, 2415, [&](DrawingSurface& s) {
        float tilt = u.SolarInClin;
        DrawCollectorTilt(s, tilt);
    });
    // Where the azimuth sketch gave no direction name, the captions fall back to south on the left
    // and north on the right.
    side.Label(0, 1320, 975, 255, facing.empty() ? T(e, 620, "Söder") : facing);
    side.Label(1440, 1320, 975, 255, opposite.empty() ? T(e, 617, "Norr") : opposite);
    pic.Label(360, 7440, 2535, 255, T(e, 5483, "vy från ovan"));
    pic.Label(3120, 7440, 2415, 255, T(e, 5480, "vy från sidan"));
    const auto lines = CollectorShadingLines(e, u.UseHorisont, src);
    pic.Label(480, 8280, 4575, 375, lines[0]);
    pic.Label(480, 8640, 9495, 375, lines[1]);
}

// Gathers what the collector page shows besides the unit's own values: both horizons, the
// parameter captions and the yield figures. The estimate runs here, which is why the dialogs and
// the decimal sign are needed.
CollectorPageSources CollectorPageSourcesOf(const KD7module& p, const PrimärEnergiUnits& u,
                                            const PrimEnergyData* heatPlants, UserDialogs& ui, char decimalSign) {
    CollectorPageSources s;
    auto horizon = [](const ShadingFactor& h) {
        HorizonSummary out;
        out.simple = h.HorizonType == 1;
        // A horizon without a first part keeps the summary's initial angle.
        if (const ShadingFactorData* part = h.Part(0)) out.angle = part->TopAngleLow;
        return out;
    };
    s.buildingHorizon = horizon(p.envelope.BuildingHorizon);
    s.collectorHorizon = horizon(p.envelope.CollectorHorizon);
    if (heatPlants) {
        // Without heat-plant data, or without unit 5 in them, labels and units stay as
        // constructed; the parameter values on the page come from the unit and print all the same.
        if (heatPlants->COPs.Has(5)) {
            const auto* block = &heatPlants->COPs.Unit(5);
            for (int k = 1; k <= 7; ++k) {
                s.parameterLabels[static_cast<std::size_t>(k)] = block->ShownPreText(static_cast<std::int16_t>(k));
                s.parameterUnits[static_cast<std::size_t>(k)] = block->ShownSort(static_cast<std::int16_t>(k));
            }
        }
    }
    EstimateSolarUnit(p, u, false, s.figures, ui, decimalSign);
    return s;
}

// Returns the number of pages drawn, 0 for a set without units. The first unit goes on the page
// that is already open, and the last page is left open for the caller.
int PrintUnitInputPages(Printing& e, const KD7module& p, const PrimEnergyData* heatPlants, const PageFormSources& src) {
    const auto& set = p.supply.EnergySupply;
    const std::string title = T(e, 3611, "Värmegenerering indata");
    int pages = 0;
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        // An empty place gives no page, but the printed number follows the set: units 1 and 3
        // print as 1 and 3 on two pages.
        if (!unit) continue;
        // The break comes before a unit and not after it, so neither a blank first page nor a
        // blank last one arises.
        if (pages > 0) e.Output().newPage();
        ++pages;
        // The form goes on each new page before its content, which starts at 4.5 cm.
        Blankett(e, title, 1, std::string(), 0, src);
        switch (unit->Heater_TypeNr) {
        case 1: PrintUnitInputPage(e, *unit, i, 4.5f); break;
        case 2: PrintHeatPumpInputPage(e, *unit, i); break;
        case 3: {
            UserDialogs* ui = e.Dialogs();
            // Without dialogs the estimate cannot be called, so the page is drawn from default
            // sources and the unit's own values.
            CollectorPageSources cs;
            if (ui) cs = CollectorPageSourcesOf(p, *unit, heatPlants, *ui, e.DecimalSign());
            PrintCollectorInputPage(e, *unit, i, cs, 4.5f);
            break;
        }
        // Another heater type leaves a page with the form alone, and that page is counted.
        default: break;
        }
    }
    return pages;
}

}  // namespace kd7
