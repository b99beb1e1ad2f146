#include "print/DesignPowerPage.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "platform/Numerics.h"
#include "print/PrintoutCells.h"
#include "model/supply/SupplyState.h"
#include "platform/UserDialogs.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace kd7 {

DesignPowerData SetpointHeatRecord(const DesignPowerRecord& set, const DesignPowerPageInput& in) {
    DesignPowerData d{};
    d.IndoorTempByProgram = set.IndoorTempAuto;
    d.IndoorTemp = set.IndoorTempAuto == 1 ? in.programIndoorTemp : set.IndoorTemp;
    d.UAByProgram = set.UAAuto;
    d.UA = set.UAAuto == 1 ? (in.uaRest + in.uaWalls) / 1000.0f : set.UAValue;
    const int dut = set.DUTChoice < 0 || set.DUTChoice > 2 ? 0 : set.DUTChoice;
    d.DUTChoice(dut) = 1;
    d.EUTChoice(set.EUTChoice == 1 ? 1 : 0) = 1;
    d.DayNightDiffer = set.DayNightSeparate;
    d.StaticTemp = set.StaticOutdoorTemp;
    d.WholeBuilding = set.WholeBuilding;
    const int mask = (set.GainFlags == 0 ? 126 : set.GainFlags) & 127;
    d.GainOptions = static_cast<std::int16_t>(mask);
    d.OwnGainOn = static_cast<std::int16_t>(mask & 1);
    const int unit = set.WholeBuilding != 0 ? 1 : 0;
    for (int p = 0; p <= 1; ++p) {
        // Without separate day and night values the window keeps the one own
        // value in the second day part; both parts take it. The own
        // ventilation-air temperatures are always kept per day part.
        const int c = set.DayNightSeparate == 0 ? 1 : p;
        d.OwnDUT(p) = set.DUTOwn(c, 1);
        d.OwnGain(p) = d.OwnGainOn ? set.GainOwn(c, unit) : 0.0f;
        d.OwnEUT(p) = set.EUTOwn(p, 1);
    }
    return d;
}

DesignPowerData DesignPowerPageRecord(const KD7module& p) {
    const DesignPowerSources src{p.building, p.ventilation, p.run, p.results.YearResultSet};
    const DesignPowerRecord& set = p.supply.DesignPowerSettings;
    DesignPowerData d = DesignPowerAsShown(set, src).data;
    if (set.WholeBuilding != 0) {
        // The same figures for the whole building: the own gain is kept in kW.
        d.WholeBuilding = 1;
        for (int k = 0; k <= 1; ++k) d.OwnGain(k) = set.GainOwn(k, 1);
        DesignPower(d, src);
    }
    return d;
}

namespace {

// A language text, or the window's own wording where the language has none.
std::string TextOr(Printing& e, int n, const char* builtIn) {
    std::string t = e.Text(n);
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

void Box(Printing& e, const std::string& text, bool ticked, float x, float y, float width, float height) {
    PrintLabelBoxSpec b;
    b.Ticked = ticked ? 1 : 0;
    b.Label = text;
    b.X = x;
    b.Y = y;
    b.Width = width;
    b.Height = height;
    b.FontSize = 10;
    b.DrawWidth = 1;
    b.FrameStyle = 0;
    e.PrintLabelBox(b);
}

void Heading(Printing& e, const std::string& text, float x, float y, float width, bool bold) {
    PrintTextSpec t;
    t.Label = text;
    t.X = x;
    t.Y = y;
    t.Width = width;
    t.Height = 0.6f;
    t.LabelFontSize = 10;
    t.ValueFontSize = bold ? 12 : 10;
    t.LabelBold = bold;
    t.DrawWidth = 1;
    e.PrintText(t);
}

// A two-column section row r (day and night).
void Pair(Printing& e, int r, const std::string& label, float day, float night, const std::string& unit,
          std::optional<int> decimals = std::nullopt) {
    PrintValueRowSpec v;
    v.Decimals = decimals;
    v.FormatType = 2;
    v.Kind = 7;
    v.Columns = 2;
    v.Label = label;
    v.Value[0] = day;
    v.Value[1] = night;
    v.Unit = unit;
    v.FrameCode = 1;
    v.ValuesX = 11;
    v.UnitX = 18;
    v.Row = 3.7f + static_cast<float>(r);
    v.LabelFontSize = 10;
    v.ValueFontSize = 10;
    e.PrintValueRow(v);
}

float SectionY(int r) { return 8.9f + 0.6f * static_cast<float>(r); }

void ColumnHeads(Printing& e, int text, float y) {
    Heading(e, e.Text(text), 2, y, 9, true);
    Heading(e, e.Text(1022), 11, y, 3.6f, true);
    Heading(e, e.Text(1023), 14.2f, y, 3.6f, true);
}

}  // namespace

bool PrintSetpointHeat(Printing& e, const DesignPowerData& d, const PageFormSources& src) {
    try {
        Blankett(e, e.Text(2412), 1, std::nullopt, 0, src);
        const bool whole = d.WholeBuilding != 0;
        const std::string power = whole ? "[kW]" : "[W/m²]";
        const std::string flow = whole ? "[l/s]" : "[l/s,m²]";
        const std::string degrees = "[°C]";
        auto bit = [&](int b) { return (d.GainOptions >> b & 1) != 0; };
        // Without separate day and night values the night's figures serve
        // both parts, and the day column shows them, as the window does; the
        // day part's own figures would read as another design power.
        const int day = d.DayNightDiffer != 0 ? 0 : 1;

        // The top block: indoor temperature and UA, each with its program box.
        PrintValueRowSpec v;
        v.FormatType = 2;
        v.Kind = 0;
        v.Columns = 1;
        v.Value[0] = d.IndoorTemp;
        v.Unit = degrees;
        v.FrameCode = 1;
        v.ValuesX = 7;
        v.UnitX = 9;
        v.Row = -1;
        v.LabelFontSize = 12;
        v.ValueFontSize = 12;
        e.PrintValueRow(v);
        Box(e, e.Text(567), d.IndoorTempByProgram == 1, 1.5f, 6.1f, 5, 0.6f);
        v.Value[0] = d.UA;
        v.Unit = "[kW/°C]";
        v.FrameCode = 11;
        v.ValuesX = 16;
        v.UnitX = 18;
        v.Row = -1;
        e.PrintValueRow(v);
        // The UA to outdoor air, without the ground: not the U-value summary's
        // UA. Its text ends before the value's cell (x 15.9).
        Box(e, e.Text(20821), d.UAByProgram == 1, 10.6f, 6.1f, 4.4f, 0.5f);

        // The building.
        ColumnHeads(e, 577, 7.8f);
        const bool own = d.DUTChoice(1) != 0, lowest = d.DUTChoice(2) != 0;
        const std::string ownTemp = TextOr(e, 3564, "Egen vald dimensionerande utetemperatur");
        // A choice's values first, then its box over their empty label cell.
        // A box's text ends before the day column (x 11): a longer text is drawn smaller, not over the figures.
        auto gainBox = [&](int r, const std::string& text, bool on) { Box(e, text, on, 1.5f, SectionY(r), 8.6f, 0.6f); };
        if (own) Pair(e, 0, "", d.OwnDUT(0), d.OwnDUT(1), degrees);
        gainBox(0, ownTemp, own);
        if (lowest) Pair(e, 1, "", d.OwnDUT(0), d.OwnDUT(1), degrees);
        gainBox(1, TextOr(e, 3566, "Ange lägsta 1 timmes temperatur för byggnad"), lowest);
        Pair(e, 2, TextOr(e, 3567, "Temp för UA-beräkning blir"), d.DesignTemp(4 + day), d.DesignTemp(5), degrees);
        Pair(e, 3, TextOr(e, 3568, "Temp för läckage-beräkning blir"), d.DesignTemp(2 + day), d.DesignTemp(3), degrees);
        // The powers that make up sums print so that they add up as printed.
        const ShownPowers powers = PowersAsShown(d, day);
        // Every part and its sum at the group's decimals: the row's own
        // format drops a whole or a tenth's zeros ("6.5" beside "-14.80").
        const std::optional<int> places = powers.decimals;
        Pair(e, 4, TextOr(e, 3569, "Utetemperaturberoende Effekt(Transmission + läckage)"), powers.dependent[0],
             powers.dependent[1], power, places);
        Heading(e, TextOr(e, 3570, "Utetemperaturoberoende effekt för uppvärmning (transmission)"), 2, SectionY(5), 19,
                false);
        // The counted gains add up to their sum below as printed.
        const std::array<float, 4>& gainsDay = powers.gains[0];
        const std::array<float, 4>& gainsNight = powers.gains[1];
        if (bit(1)) Pair(e, 6, "", gainsDay[0], gainsNight[0], power, places);
        gainBox(6, TextOr(e, 3571, "Värmeeffekttillskott från bottenplattan"), bit(1));
        Heading(e, TextOr(e, 3572, "Uppvärmingseffekt beroende av ventilationssytemets utformning."), 2, SectionY(7),
                19, false);
        if (bit(2)) Pair(e, 8, "", gainsDay[1], gainsNight[1], power, places);
        gainBox(8, TextOr(e, 3573, "Värmeeffekttillskott av ventilation"), bit(2));
        Heading(e, TextOr(e, 3574, "Uppvärming av byggnaden pga inre aktiviteter och sol via fönster."), 2,
                SectionY(9), 19, false);
        if (bit(3)) Pair(e, 10, "", gainsDay[2], gainsNight[2], power, places);
        gainBox(10, TextOr(e, 3575, "Värmeeffekttillskott från solen"), bit(3));
        if (bit(4)) Pair(e, 11, "", gainsDay[3], gainsNight[3], power, places);
        gainBox(11, TextOr(e, 3576, "Värmeeffekttillskott från internvärmedata"), bit(4));
        Pair(e, 12, TextOr(e, 3577, "Värmeeffekttillskott som skall medräknas"), powers.gainSum[0], powers.gainSum[1],
             power, places);
        // The user's own gain: crossed and printed by its own bit, as its neighbours.
        if (d.OwnGainOn != 0) Pair(e, 13, "", d.OwnGain(0), d.OwnGain(1), power);
        gainBox(13, TextOr(e, 3578, "Eget valt värmeeffekttillskott som skall medräknas"), d.OwnGainOn != 0);
        // The outdoor-dependent power less the gains: a name of its own, not
        // the "transmission + leakage" of the power before the gains above.
        const std::string sum = TextOr(e, 20968, "Byggnadens dimensionerande effekt efter värmetillskott");
        Pair(e, 14, sum, powers.building[0], powers.building[1], power, places);

        // The ventilation air.
        ColumnHeads(e, 572, SectionY(16));
        const bool ventAuto = d.EUTChoice(0) != 0;
        // The coil inlet's temperature and the rises that make it print at
        // the hundredths its rest below is reckoned from.
        constexpr int kInletDecimals = 2;
        if (ventAuto) Pair(e, 18, "", d.EUTByProgram(day), d.EUTByProgram(1), degrees, kInletDecimals);
        gainBox(18, e.Text(574), ventAuto);
        if (!ventAuto) Pair(e, 19, "", d.OwnEUT(0), d.OwnEUT(1), degrees, kInletDecimals);
        gainBox(19, ownTemp, !ventAuto);
        if (bit(5)) Pair(e, 20, "", d.RecoveryRise(day), d.RecoveryRise(1), degrees, kInletDecimals);
        gainBox(20, TextOr(e, 3581, "Temperatur höjning av återvinnare"), bit(5));
        // The rest of the coil inlet's rise, from the figures as printed: the
        // fans' heat before and after the recovery and a pre-heater's lift.
        // The fan rise of the window is another quantity (the exhaust fan's
        // heat through the recovery); beside these lines it read as a term
        // of a sum that did not hold (-27 + 38.86 + 1.20 against 12.60).
        auto shown = [](double v) { return std::round(v * 100) / 100; };
        auto added = [&](int k) {
            const float before = ventAuto ? d.EUTByProgram(k) : d.OwnEUT(k);
            return static_cast<float>(
                shown(shown(d.CoilInletTemp(k)) - shown(before) - (bit(5) ? shown(d.RecoveryRise(k)) : 0.0)));
        };
        const float addedDay = added(day), addedNight = added(1);
        const bool fansOrPreheat = bit(6) || std::fabs(addedDay) >= 0.005f || std::fabs(addedNight) >= 0.005f;
        if (fansOrPreheat) Pair(e, 21, "", addedDay, addedNight, degrees, kInletDecimals);
        // The box is the fan-heat option's, ticked as it is set.
        gainBox(21, TextOr(e, 20851, "Temperaturhöjning av fläktar och förvärmning"), bit(6));
        Pair(e, 22, TextOr(e, 3583, "Temperatur före värmebatteri"), d.CoilInletTemp(day), d.CoilInletTemp(1), degrees,
             kInletDecimals);
        Pair(e, 23, TextOr(e, 3584, "Luftflöde"), d.AirFlow(day), d.AirFlow(1), flow);
        Pair(e, 24, e.Text(2421), powers.coil[0], powers.coil[1], power, places);

        // The total: headed by what it adds, not as the ventilation air's section.
        ColumnHeads(e, 20969, SectionY(26));
        // The building's and the ventilation air's power together: a total
        // of its own name, not the building's "transmission + leakage" sum above.
        Pair(e, 28, TextOr(e, 17194, "Dimensionerad effekt (Byggnad + Ventilation)"), powers.total[0], powers.total[1],
             power, places);
        // The design power is the part's the window and the summary take
        // (the larger, or the night's that serves both): said once, so no
        // part's figure is read as it.
        const int larger = DesignPowerPart(d);
        PrintValueRowSpec design;
        design.FormatType = 2;
        design.Kind = 7;
        design.Columns = 1;
        // The caption says which: without separate values there is no
        // larger of the two, only the night's serving both.
        design.Label = d.DayNightDiffer != 0
                           ? TextOr(e, 13909, "Dimensionerande effekt för uppvärmning (den större av dag och natt)")
                           : TextOr(e, 20988, "Dimensionerande effekt för uppvärmning (nattens, som gäller både dag och natt)");
        // The same figure as its part's above.
        const std::size_t column = larger == day ? 0 : 1;
        design.Value[0] = d.CoilPower(larger) < -900 ? powers.building[column] : powers.total[column];
        design.Decimals = places;
        design.Unit = power;
        design.FrameCode = 1;
        design.ValuesX = 11;
        design.UnitX = 18;
        design.Row = 3.7f + 29;
        design.LabelFontSize = 10;
        design.ValueFontSize = 10;
        e.PrintValueRow(design);
        return true;
    } catch (const std::exception& ex) {
        ReportPrintoutFailure(e, ex, "PRINTOUT SETPOINT HEAT");
        return false;
    }
}

}  // namespace kd7
