/*
 * Lays out one climate-control page on a fixed grid of rows, where the left column holds values
 * and the right column holds options and details. PrintSystem guards DrawSystem, which turns the
 * system type into a bit mask, hands it to SystemSteps and runs that struct's blocks one after
 * another. The blocks share the page and its fixed rows, not running positions, so moving one
 * means checking what else uses those rows. Only the last two parts flow: PrintOperatingTimes
 * returns a row, and PrintSupplyAirDetails carries on from it, opening further pages when it runs
 * out of room. The small helpers at the top fill the print specs and supply fallback captions.
 */
#include "print/plant/SystemPage.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/ShownIndoorLimits.h"
#include "model/ventilation/VentilationState.h"
#include "print/PrintoutCells.h"
#include "print/ScheduleDiagram.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// The lowest row the page uses (the averages of the operating times).
constexpr float kLastRow = 34;
// The first row of a continuation page, just below the form's head.
constexpr float kFirstRow = -2.5f;

// Turns a grid row into a page y, 0.6 per row. Row 0 lies at 6.7, row 34 at 6.7 + 20.4 = 27.1, and
// the continuation row -2.5 at 5.2. Fractional and negative rows are allowed.
float RowY(float r) { return 6.7f + 0.6f * r; }

// Looks a caption up by number and falls back to the Swedish text given here when the lookup
// yields nothing or something that starts with '<'. The empty test must come first, since front()
// on an empty string is undefined.
std::string T(Printing& e, int n, const char* designed) {
    std::string t = e.Text(n);
    return t.empty() || t.front() == '<' ? std::string(designed) : t;
}

// Draws free text at a page position; y is a page coordinate, so callers working in rows convert
// with RowY first. The two strings get separate font sizes but share the bold setting.
void Text(Printing& e, const std::string& text, const std::string& second, float x, float y, float width,
          float size, float secondSize, bool bold = false) {
    PrintTextSpec t;
    t.Label = text;
    t.Value = second;
    t.X = x;
    t.Y = y;
    t.Width = width;
    t.Height = 0.6f;
    t.LabelFontSize = size;
    t.ValueFontSize = secondSize;
    t.LabelBold = t.ValueBold = bold;
    e.PrintText(t);
}

// Common base of the value rows. Unlike Text and Box it takes a grid row, not a page y, so passing
// RowY(row) here would convert twice. The right-hand variant shifts values and unit by 9 (7 to 16,
// 9 to 18). Both value slots are filled every time, and count tells how many of them are columns.
void Row(Printing& e, bool right, float row, const std::string& label, std::array<float, 2> values, int count,
         const std::string& unit, std::int16_t format, int mode = 0) {
    PrintValueRowSpec r;
    r.FormatType = format;
    r.Kind = mode;
    r.Columns = count;
    r.Label = label;
    r.Value[0] = values[0];
    r.Value[1] = values[1];
    r.Unit = unit;
    r.FrameCode = right ? 11 : 1;
    r.ValuesX = right ? 16 : 7;
    r.UnitX = right ? 18 : 9;
    r.Row = row;
    r.LabelFontSize = r.ValueFontSize = 10;
    e.PrintValueRow(r);
}

// One value in the left column; the second slot is a zero that the column count of 1 leaves out.
void Left(Printing& e, float row, const std::string& label, float v, const std::string& unit, std::int16_t format,
          int mode = 0) {
    Row(e, false, row, label, {v, 0}, 1, unit, format, mode);
}
void RightRow(Printing& e, float row, const std::string& label, float v, const std::string& unit,
              std::int16_t format, int mode = 0) {
    Row(e, true, row, label, {v, 0}, 1, unit, format, mode);
}
// A row with no label, value or unit, used under a box that reports an option as absent, where the
// other branch would have drawn a value row.
void Blanking(Printing& e, float row) { Row(e, false, row, "", {0, 0}, 0, "", 1, 5); }

// Draws a check box with its caption at a page position. The flag goes through as stored, so
// callers that want a plain unticked box pass 0.
void Box(Printing& e, std::int16_t flag, const std::string& text, float x, float y, float width, float height) {
    PrintLabelBoxSpec b;
    b.Ticked = flag;
    b.Label = text;
    b.X = x;
    b.Y = y;
    b.Width = width;
    b.Height = height;
    b.FontSize = 10;
    e.PrintLabelBox(b);
}

// A user flow k (1 design, 2 low, 3/4 hygiene day/night): the typed number
// in the typed unit, or the stored l/s·m² value when typed in that unit.
struct Flow {
    float value = 0;
    std::string unit;
};
// Picks what the user sees for flow k. Sort 0 means the stored figure is already in l/s,m² and is
// printed as is; for any other sort the stored figure is ignored and the typed text is parsed
// instead.
Flow UserFlow(Printing& e, const VentilationState& v, int u, int k, float stored) {
    const int sort = v.Bl_FlowSortProject(u, k);
    if (sort == 0) return {stored, "[l/s,m²]"};
    std::string typed = v.Bs_FlowTextProject(u, k);
    // ValDot is given a dot as decimal mark, so a typed "1,5" becomes "1.5" before parsing.
    std::replace(typed.begin(), typed.end(), ',', '.');
    return {static_cast<float>(Global::ValDot(typed)), AirFlowUnitText(sort, T(e, 3850, "av referensflöde"))};
}

std::string Plain(Printing& e, float v) { return GeneralText(v, e.DecimalSign()); }

// Formats minutes since midnight, rounded to whole minutes first so that the hour and minute parts
// agree: 450 gives "07:30" and 1440 gives "24:00", not "00:00".
std::string ClockText(float minutes) {
    const long t = std::lround(minutes);
    char b[48];
    std::snprintf(b, sizeof b, "%02ld:%02ld", t / 60, t % 60);
    return b;
}

}  // namespace

// Chooses one of three layouts by the number of breakpoints, Ntal, which yields Ntal + 1
// intervals. Below 9 the intervals fit one column with a diagram beside them, from 9 to 17 they
// take two columns with a small diagram, and from 18 on they are not listed at all.
float PrintOperatingTimes(Printing& e, const ShemaGrupp& g, int u) {
    float row = 24;
    const Shema* s = g.FindShema(u, 0, 1, 1);
    // Without a schedule for this day type nothing is drawn, and the starting row 24 goes back to
    // the caller.
    if (!s) return row;
    const char sign = e.DecimalSign();
    auto avg = [&](int k) { return FormatPattern(s->Avg(k), ".00", sign); };
    Text(e, T(e, 2619, "Fläktarnas drifttider"), s->Namn, 1.5f, RowY(row), 10, 10, 10);
    // The list holds two columns of nine lines, rows 26 to 34. Ntal 17 gives 18 intervals and just
    // fills them; Ntal 18 would give 19.
    if (s->Ntal >= 18) {
        // Too many intervals for lines: the name and a wide diagram.
        Text(e, T(e, 2624, "Fläktschema"), s->Namn, 1.5f, RowY(25), 10, 12, 12);
        DrawScheduleDiagram(e, *s, true, 3, 23.5, 13.5, 4);
        Text(e, T(e, 2625, "Medelvärde dag"), avg(1), 1.5f, RowY(33), 10, 12, 12);
        Text(e, T(e, 2626, "Medelvärde natt"), avg(2), 1.5f, RowY(34), 10, 12, 12);
        return 34;
    }
    Text(e, T(e, 2620, "Drift under dygnet"), "", 1.5f, RowY(25), 10, 10, 10);
    // end starts at midnight because each pass takes the previous end as its start, which makes
    // the first interval begin at "00:00" and leaves no gaps between the lines.
    std::string start, end = "00:00", operation;
    int entries = 0;
    float offset = 0;
    row = 25;
    // Interval i ends at the time in row i, but its fan speed stands in row i - 1. With Ntal = 1
    // two lines appear: midnight to Mat(1, 0) at speed Mat(0, 1), then on to Mat(2, 0) at speed
    // Mat(1, 1). The pass after the last breakpoint therefore reads row Ntal + 1.
    for (int i = 1; i <= s->Ntal + 1; ++i) {
        start = end;
        end = ClockText(s->Mat(i, 0));
        const float value = s->Mat(i - 1, 1);
        // The speed is a share of full speed. Exactly 0, 0.5 and 1 have words of their own;
        // another share is printed as a percentage, so 0.75 reads "75 %".
        if (value == 0) operation = T(e, 909, "Fläktarna är avstängda");
        else if (value == 0.5f) operation = T(e, 2229, "Halvfart");
        else if (value == 1) operation = T(e, 2228, "Fullfart");
        else operation = FormatPattern(value * 100.0, "0", sign) + " %";  // another share of full speed
        row += 1;
        ++entries;
        // The tenth line starts the second column: row has just reached 35, and taking off 9 puts
        // it back on row 26, level with the first line, while offset moves it 8.5 to the right.
        if (entries == 10) {
            row -= 9;
            offset = 8.5f;
        }
        Text(e, T(e, 2254, "Från") + " " + start + T(e, 305, " till ") + end + T(e, 2621, " : ") + operation, "",
             1.5f + offset, RowY(row), 10, 12, 12);
    }
    // With at most nine intervals the right half is free, so the diagram and the day and night
    // averages go there.
    if (s->Ntal < 9) {
        DrawScheduleDiagram(e, *s, true, 10, 21.5, 8, 4.5);
        Text(e, T(e, 2622, "Medelvärde dag"), avg(1), 10, RowY(33), 10, 12, 12);
        Text(e, T(e, 2623, "Medelvärde natt"), avg(2), 10, RowY(34), 10, 12, 12);
        return 34;
    }
    DrawScheduleDiagram(e, *s, true, 12, 20, 3, 2);
    return row;
}

// Writes up to three blocks of sentences, each under its own heading and only when its option is
// on. With none of them applicable it draws nothing and returns row unchanged.
float PrintSupplyAirDetails(Printing& e, const VentilationState& v, int u, float row, const std::string& title,
                            const PageFormSources& src, int* pages) {
    // Runs before each heading and sentence, not after, so a page is opened only when there is
    // more text to put on it. Row 34 itself may still be used. A block can be split: a heading on
    // row 34 moves row to 35.2, and its first sentence then lands on the next page.
    auto room = [&]() {
        if (row <= kLastRow) return;
        // The sentences go on under the form of a next page.
        e.Output().newPage();
        // The new page needs its form before any text, and row is reset afterwards so that writing
        // resumes just below the form's head.
        Blankett(e, title, std::nullopt, std::nullopt, 0, src);
        // The counter is optional; a caller that passes null still gets the page breaks.
        if (pages) ++*pages;
        row = kFirstRow;
    };
    auto heading = [&](const std::string& t) {
        room();
        Text(e, t, "", 1.5f, RowY(row), 10, 14, 12);
        row += 1.2f;
    };
    // The step is the distance to the next line: 0.8 inside a block and 1.2 after its last
    // sentence, to set the blocks apart.
    auto sentence = [&](const std::string& t, float step) {
        room();
        Text(e, t, "", 1.5f, RowY(row), 20, 10, 12);
        row += step;
    };
    auto n = [&](float x) { return Plain(e, x); };
    // Slots 0 and 1 are the lower and upper outdoor temperature for the supply-air block, with the
    // matching intake temperatures in 2 and 3. Slots 4 and 5 are the outdoor limits of the flow
    // block.
    auto temp = [&](int k) { return v.Bv_SpecialInairValueProject(u, k); };
    const std::string below = T(e, 12430, "Vid en utetemperatur av (och under) ");
    const std::string above = T(e, 12431, "Vid en utetemperatur av (och över) ");
    const std::string intake = T(e, 12432, "°C är tilluftintagets temperatur ");
    if (v.Bl_AirControlOptionProject(u, 0) == 1) {
        heading(T(e, 12433, "Special tilluftstemperatur till byggnaden"));
        sentence(below + n(temp(0)) + intake + n(temp(2)) + "°C", 0.8f);
        sentence(above + n(temp(1)) + intake + n(temp(3)) + "°C", 1.2f);
    }
    const int type = v.Bv_Systemval(u);
    // Flow control by outdoor temperature is printed only for system types 1 and 4. For other
    // types the option may be set and still produce no text.
    if (v.Bl_AirControlOptionProject(u, 1) == 1 && (type == 1 || type == 4)) {
        // The low flow belongs to the lower outdoor limit and the design flow to the upper one.
        // Both go through UserFlow, so they show the same figure and unit as the air-flow rows
        // higher up.
        const Flow low = UserFlow(e, v, u, 2, v.Bv_MinFlow(u, 1));
        const Flow design = UserFlow(e, v, u, 1, v.Bv_SupplyAirFlow_Dim(u));
        const std::string flow = T(e, 12434, "°C är luftflödet ");
        heading(T(e, 12435, "Utetemperaturstyrt luftflöde"));
        sentence(below + n(temp(4)) + flow + n(low.value) + low.unit, 0.8f);
        sentence(above + n(temp(5)) + flow + n(design.value) + design.unit, 1.2f);
    }
    if (v.Bv_HxOptions(u, 0) == 1) {
        // Slots 0 and 1 are the outdoor temperatures and 2 and 3 the efficiencies at them. Slot 4
        // is the exhaust-air temperature below which the efficiency drops by the percentage in
        // slot 5, and slot 6 is the lowest permitted exhaust-air temperature.
        auto hx = [&](int k) { return n(v.HxDataFlat(u, k)); };
        const std::string efficiency = T(e, 12436, "°C är verkningsgraden ");
        heading(T(e, 12437, "Detaljerad data för värmeåtervinning"));
        sentence(below + hx(0) + efficiency + hx(2) + "%", 0.8f);
        sentence(above + hx(1) + efficiency + hx(3) + "%", 0.8f);
        sentence(hx(5) + T(e, 12438, "% minskning av verkningsgraden när avluftens temperatur är lägre än ") + hx(4) +
                     "°C",
                 0.8f);
        sentence(v.Bv_HxExhaustLimitOn(u) == 1 ? T(e, 12439, "Lägsta tillåtna avluftstemperatur ") + hx(6) + "°C"
                                                : T(e, 12440, "Ingen lägsta tillåtna avluftstemperatur"),
                 1.2f);
    }
    return row;
}

namespace {

// Declared ahead so that PrintSystem can call it; the definition follows in the reopened unnamed
// namespace, which is the same namespace within this source file.
void DrawSystem(Printing& e, const VentilationState& v, const ShemaGrupp& g, const SystemPageSources& in,
                const PageFormSources& src, SystemPagePlacement& out);

}  // namespace

// The placement is handed to DrawSystem by reference instead of being returned from it, so
// whatever was filled in before an exception survives. If drawing fails before the operating
// times, both rows keep their default of 24. Exceptions not derived from std::exception pass
// through to the caller.
SystemPagePlacement PrintSystem(Printing& e, const VentilationState& v, const ShemaGrupp& g,
                                const SystemPageSources& in, const PageFormSources& src) {
    SystemPagePlacement out;
    // A failure ends the page with what was drawn, and says so.
    try {
        DrawSystem(e, v, g, in, src, out);
    } catch (const std::exception& ex) {
        ReportPrintoutFailure(e, ex, "PRINTOUT SYSTEM");
    }
    return out;
}

namespace {

// The page's title: the system's, with the day type when the week is split.
std::string SystemTitle(Printing& e, const SystemPageSources& in, int u) {
    // The page is the climate-control system's (text 3336 is "Värme").
    std::string title = T(e, 2771, "Klimathållningssystem");
    if (in.workdayWeekend) {
        std::string day = u == 1 ? T(e, 7563, "Arbetsdag") : T(e, 7564, "Helgdag");
        // Lowers the day name because it follows the system title in the middle of a phrase, as in
        // "Klimathållningssystem arbetsdag". The lambda takes an unsigned char since tolower is
        // undefined for negative values, which the bytes of non-ASCII letters can be.
        std::transform(day.begin(), day.end(), day.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        title += " " + day;
    }
    return title;
}

// A type outside 1 to 5 gives an empty name, so the line under the form stays blank.
std::string SystemName(Printing& e, int type) {
    std::string name;
    switch (type) {
    case 1: name = T(e, 2577, "CAV-system, konstant luftflöde"); break;
    case 2: name = T(e, 896, "VAV-system, variabelt luftflöde"); break;
    case 3: name = T(e, 2460, "System med vattenburen kyla"); break;
    case 4: name = T(e, 2436, "Frånluftssystem"); break;
    case 5: name = T(e, 3990, "Självdrag"); break;
    default: break;
    }
    return name;
}

// The page's blocks, each drawn for the systems that have it.
struct SystemSteps {
    // DrawSystem fills this struct by position, so the order of the members has to match that
    // initialiser. The two references mean it must not outlive the call that builds it.
    Printing& e;
    const VentilationState& v;
    int u;
    int type;
    // One bit per family of systems: 1 for type 1, 2 for type 2, 4 for type 3, and 8 for types 4
    // and 5 together. Testing with 14 thus means types 2 to 5.
    int mask;
    // balanced holds for types 1 to 3, any for every known type, 1 to 5.
    bool balanced, any;
    std::string deg;
    void AirFlows();
    void Options();
    void SupplyAirTemperatures();
    void NightCooling();
    void AiringByWindows();
    void IndoorTemperatures();
};

// Air flows.
void SystemSteps::AirFlows() {
    if (any) {
        // The supply-air flow, by day when the fans stop at night.
        std::string label = T(e, 2582, "Tilluftsflöde");
        // The word for day is added only when there is one flow and the fans rest at night, since
        // the figure then does not hold for the whole day.
        if (v.Bl_TwoFlow(u) != 1 && v.Bv_NightFan(u) == 0) {
            std::string day = T(e, 481, "dag");
            // Lowers just an ASCII capital at the start, leaving the first byte of a multi-byte
            // letter untouched.
            if (!day.empty() && day.front() >= 'A' && day.front() <= 'Z') day.front() = static_cast<char>(day.front() - 'A' + 'a');
            label += " " + day;
        }
        const Flow f1 = UserFlow(e, v, u, 1, v.Bv_SupplyAirFlow_Dim(u));
        Left(e, 2, label, f1.value, f1.unit, 3);
    }
    // The low-speed flow and its changeover temperature exist only for type 1 with two flows;
    // otherwise rows 3 and 4 stay empty.
    if (type == 1 && (v.Bl_TwoFlow(u) & 1) != 0) {
        const Flow f2 = UserFlow(e, v, u, 2, v.Bv_MinFlow(u, 1));
        Left(e, 3, T(e, 2584, "Lågfartsflöde"), f2.value, f2.unit, 3);
        Left(e, 4, T(e, 2585, "Brytpunkt mellan hög- och lågfart"), v.Bv_DFlowBreak(u, 1), deg, 1);
    }
    if ((mask & 14) != 0) {
        const Flow f3 = UserFlow(e, v, u, 3, v.Bv_HygienFlow(u, 1));
        Left(e, 5, T(e, 2586, "Hygienflöde dagtid"), f3.value, f3.unit, 2);
    }
    // Types 2 to 5 have the night hygiene flow in any case. Type 1 gets the row only when its fans
    // stop at night.
    if ((mask & 14) != 0 || (type == 1 && (v.Bv_NightFan(u) & 1) == 0)) {
        const Flow f4 = UserFlow(e, v, u, 4, v.Bv_HygienFlow(u, 2));
        Left(e, 6, T(e, 2587, "Hygienflöde nattetid"), f4.value, f4.unit, 2);
    }
}

// Options.
void SystemSteps::Options() {
    if (type == 1) Box(e, v.Bl_TwoFlow(u), T(e, 2588, "Två flöden (hög- och lågfart)"), 10.6f, RowY(2), 8.9f, 0.5f);
    if (type == 1 || type == 2)
        Box(e, v.Bv_NightFan(u), T(e, 921, "Fläktarna går även nattetid"), 10.6f, RowY(3.6f), 8.9f, 0.5f);
    // Type 3 shows this box alone, and types 4 and 5 show no box in this block.
    if (balanced) Box(e, v.Bv_CoolRegen(u), T(e, 2589, "Kylåtervinning"), 10.6f, RowY(5.2f), 8.9f, 0.5f);
    if (type == 2) Box(e, v.Bv_FreqContr(u), T(e, 2590, "Frekvensstyrda fläktar"), 10.6f, RowY(6), 8.9f, 0.5f);
}

// Supply-air temperatures, the fans' power, the cooling of the supply air and free cooling.
void SystemSteps::SupplyAirTemperatures() {
    if (balanced) {
        const float low = v.Bv_SupplyAirTemp_low(u), high = v.Bv_SupplyAirTemp_high(u);
        const float tmax = v.Bv_UteTempMax_inblås(u), tmin = v.Bv_UteTempMin_inblås(u);
        // Values of -50 or below count as not set. With the upper supply temperature and both
        // outdoor limits set, the supply air follows the outdoor temperature: the low supply
        // temperature applies at tmax and above, the high one at tmin and below. With only the
        // upper supply temperature usable, the two temperatures are the bounds of demand control;
        // without it, the low one holds all year.
        if (high > -50 && tmax > -50 && tmin > -50) {
            Left(e, 8, T(e, 2591, "Tilluftstemperatur"), low, deg, 1);
            RightRow(e, 8, T(e, 2592, "vid utetemperatur (och över)"), tmax, deg, 1);
            Left(e, 9, T(e, 2591, "Tilluftstemperatur"), high, deg, 1);
            RightRow(e, 9, T(e, 2593, "vid utetemperatur (och under)"), tmin, deg, 1);
        } else if (high > -50) {
            Text(e, T(e, 7332, "Behovsstyrd tilluftstemperatur"), "", 1.5f, RowY(8), 10, 10, 10, true);
            Left(e, 9, T(e, 7333, "Lägsta tilluftstemperatur"), low, deg, 1);
            RightRow(e, 9, T(e, 7334, "Högsta tilluftstemperatur"), high, deg, 1);
        } else {
            Left(e, 8, T(e, 2593, "Tilluftstemperatur"), low, deg, 1);
            RightRow(e, 8, T(e, 2594, "Konstant tilluftstemperatur"), low, deg, 1);
            Text(e, T(e, 2595, "Tilluften blåses in med ") + Plain(e, low) + T(e, 2596, " °C hela året"), "", 1.5f,
                 RowY(9), 10, 10, 10, true);
        }
    }
    if (any) Left(e, 11, T(e, 2597, "Specifik fläkteffekt (SFP)"), v.Bv_Fantal(u), "[kW/(m³/s)]", 3);
    if (balanced) Left(e, 12, T(e, 2599, "Värmeåtervinningens verkningsgrad"), v.Bv_Verkningsgrad(u), "[%]", 1);
    if (balanced) {
        if (v.Bl_AC(u) != 0) {
            // The label is left empty because the box drawn next on the same row carries the
            // caption, while this row supplies the value and unit. The free-cooling row below is
            // built the same way.
            Left(e, 13, "", v.Bv_CoolFactor(u), "[-]", 3);
            Box(e, v.Bl_AC(u), T(e, 2600, "Kylning av tilluften, köldfaktor"), 1.5f, RowY(13), 10, 0.6f);
        } else {
            Blanking(e, 13);
            Box(e, 0, T(e, 2601, "Ingen kylning av tilluften"), 1.5f, RowY(13), 10, 0.6f);
        }
    }
    if (type == 3) {
        if (v.Bl_FreeCool(u) != 0) {
            Left(e, 14, "", v.Bv_FreeCoolTemp(u), deg, 1);
            Box(e, v.Bl_FreeCool(u), T(e, 2602, "Frikyla upp till utetemperatur"), 1.5f, RowY(14), 10, 0.6f);
        } else {
            Blanking(e, 14);
            Box(e, 0, T(e, 1523, "Ingen frikyla"), 1.5f, RowY(14), 10, 0.6f);
        }
    }
}

void SystemSteps::NightCooling() {
    if (type == 1 || type == 2) {
        const NightCoolingSettings& nc = v.AktivNattKyla;
        // Reduces any non-zero setting to 1, so the box gets a plain tick.
        const std::int16_t on = static_cast<std::int16_t>(v.Bl_ForcedNightCool(u) != 0 ? 1 : 0);
        if (on) {
            std::string text;
            float width = 15;
            const char sign = e.DecimalSign();
            // The start condition decides the caption. Codes 0 to 2 are complete phrases and use a
            // box of width 10; 3 to 5 append a temperature and keep 15. That temperature is the
            // lowest permitted indoor one for 3, the set point for 4 and the setting's own figure
            // for 5. An unknown code is printed as a number, so it remains visible on paper.
            switch (nc.IndoorTempStartSet) {
            case 0: text = T(e, 932, "Aktiv nattkyla, start när det behövs kyla"); width = 10; break;
            case 1: text = T(e, 933, "Aktiv nattkyla, start vid kylbehov dagen före"); width = 10; break;
            case 2: text = T(e, 934, "Aktiv nattkyla, start vid övertemperatur"); width = 10; break;
            case 3:
                text = T(e, 935, "Aktiv nattkyla, start vid innetemperatur ") +
                       FormatPattern(v.Lv_MinTillatenTemp(u, 1), "00.0", sign);
                break;
            case 4:
                text = T(e, 935, "Aktiv nattkyla, start vid innetemperatur ") +
                       FormatPattern(v.Lv_BörTemp(u, 1), "00.0", sign);
                break;
            case 5:
                text = T(e, 935, "Aktiv nattkyla, start vid innetemperatur ") +
                       FormatPattern(nc.IndoorTempStart, "00.0", sign);
                break;
            default:
                text = T(e, 936, "Aktiv nattkyla (startvillkor ") +
                       FormatPattern(static_cast<double>(nc.IndoorTempStartSet), "0.0", sign) + ")";
                break;
            }
            Box(e, on, text, 1.5f, RowY(15), width, 0.6f);
            // Takes a page y, not a row, unlike the RightRow calls between its uses. The heading
            // at 12.7 sits on row 10, and the row 11 value below it comes out at 13.3.
            auto detail = [&](const std::string& t, float x, float y) { Text(e, t, "", x, y, 18, 10, 10); };
            detail(T(e, 2603, "Aktiv nattkyla"), 11.5f, 12.7f);
            RightRow(e, 11, T(e, 937, "Lägsta utetemperatur"), nc.MinTempUte, deg, 1);
            RightRow(e, 12, T(e, 938, "Högsta utetemperatur"), nc.MaxTempUte, deg, 1);
            detail(nc.Lowtempaction == 0 ? T(e, 939, "Avbryts vid lägsta innetemperatur")
                                         : T(e, 940, "Tilluften värms vid lägsta innetemperatur"),
                   10.6f, 14.4f);
            // A set flag of 1 means the limit follows the system's own low supply-air temperature;
            // otherwise the separate night-cooling figure is used. The upper limit further down
            // works the same way with the high temperature.
            RightRow(e, 14, T(e, 941, "Lägsta tilluftstemperatur"),
                     nc.MinInAirTempSet == 1 ? v.Bv_SupplyAirTemp_low(u) : nc.MinInAirTemp, deg, 1, -1);
            if (nc.UseCoolingset == 1) {
                detail(T(e, 942, "Kylmaskinen används"), 10.6f, 15.6f);
                RightRow(e, 16, T(e, 943, "Högsta tilluftstemperatur"),
                         nc.MaxInAirTempSet == 1 ? v.Bv_SupplyAirTemp_high(u) : nc.MaxInAirTemp, deg, 1, -1);
            } else {
                detail(T(e, 944, "Kylmaskinen används inte"), 10.6f, 15.6f);
            }
        } else {
            Blanking(e, 15);
            Box(e, 0, T(e, 2604, "Ingen aktiv nattkyla"), 1.5f, RowY(15), 10, 0.6f);
        }
    }
}

void SystemSteps::AiringByWindows() {
    // Only types 4 and 5 get here, while night cooling is limited to types 1 and 2. That is why
    // both blocks can use the same part of the right-hand column.
    if ((mask & 8) != 0) {
        const WindowAiring& w = v.Bv_Fonsteroppning;
        Text(e, T(e, 2605, "Vädring genom fönster"), "", 11.5f, 15.5f, 18, 10, 10);
        float high = w.TempHigh, low = w.TempLow;
        // The two temperature limits are formatted once and become part of the captions; the value
        // on each of the four rows is the window opening.
        const std::string th = FormatByType(high, 2), tl = FormatByType(low, 2);
        RightRow(e, 16.1f, T(e, 2606, "Öppning dag över ") + th, w.Opening1, "", 4);
        RightRow(e, 17.1f, T(e, 2607, "Öppning dag under ") + tl, w.Opening2, "", 4);
        RightRow(e, 18.1f, T(e, 2608, "Öppning natt över ") + th, w.Opening3, "", 4);
        RightRow(e, 19.1f, T(e, 2609, "Öppning natt under ") + tl, w.Opening4, "", 4);
        // With a mode set, airing stops at the low limit above; with mode 0 the lowest permitted
        // indoor temperature takes its place.
        RightRow(e, 20.1f, T(e, 2610, "Ingen vädring under"), w.Mode != 0 ? w.TempLow : v.Lv_MinTillatenTemp(u, 1),
                 "", 1);
    }
}

// Indoor temperatures, for every system.
void SystemSteps::IndoorTemperatures() {
    Text(e, T(e, 2611, "Innetemperaturer"), "", 1.5f, RowY(17), 10, 10, 10);
    // Prints two values side by side, taken from index 1 and index 2 of the same limit.
    auto pair = [&](float row, const std::string& label, float a, float b) { Row(e, false, row, label, {a, b}, 2, deg, 1); };
    // A value of -100 or lower stands for no limit. Only index 1 is tested, so it decides for both
    // columns.
    if (v.Lv_MinTillatenTemp(u, 1) > -100)
        pair(18, T(e, 2613, "Lägsta tillåtna innetemperatur"), v.Lv_MinTillatenTemp(u, 1), v.Lv_MinTillatenTemp(u, 2));
    else
        Text(e, T(e, 2612, "Ingen lägsta tillåtna innetemperatur"), "", 1.5f, RowY(18), 10, 10, 10);
    // 999 marks a missing set point. Row 19 is then left empty, with no sentence in its place.
    if (v.Lv_BörTemp(u, 1) != 999)
        pair(19, T(e, 2614, "Börtemperatur"), v.Lv_BörTemp(u, 1), v.Lv_BörTemp(u, 2));
    if (ShowsMaxIndoorTemp(v, u, 1))
        pair(20, T(e, 2616, "Högsta tillåtna innetemperatur"), v.Lv_MaxTillatenTemp(u, 1), v.Lv_MaxTillatenTemp(u, 2));
    else
        Text(e, T(e, 2615, "Ingen högsta tillåtna innetemperatur"), "", 1.5f, RowY(20), 10, 10, 10);
    // A cooling factor of exactly 1 selects the wording for bought energy.
    Text(e, v.Bv_CoolFactor(u) == 1 ? T(e, 2618, "Kylan räknas som köpt energi")
                                    : T(e, 2617, "Kylan räknas med köldfaktorn"),
         "", 1.5f, RowY(21), 10, 10, 10);
}

void DrawSystem(Printing& e, const VentilationState& v, const ShemaGrupp& g, const SystemPageSources& in,
                const PageFormSources& src, SystemPagePlacement& out) {
    // Anything but 2 is treated as day type 1, so the lookups below see only 1 or 2.
    const int u = in.userDay == 2 ? 2 : 1;
    const std::string title = SystemTitle(e, in, u);
    Blankett(e, title, std::nullopt, std::nullopt, 0, src);
    const int type = v.Bv_Systemval(u);
    // An unknown type gives mask 0. The page then shows just the form, the indoor temperatures and
    // the operating times.
    const int mask = type == 1 ? 1 : type == 2 ? 2 : type == 3 ? 4 : (type == 4 || type == 5) ? 8 : 0;
    const bool balanced = (mask & 7) != 0, any = mask != 0;
    Text(e, SystemName(e, type), "", 1.5f, RowY(0), 10, 14, 12, true);
    SystemSteps steps{e, v, u, type, mask, balanced, any, "[°C]"};
    steps.AirFlows();
    steps.Options();
    steps.SupplyAirTemperatures();
    steps.NightCooling();
    steps.AiringByWindows();
    steps.IndoorTemperatures();
    // Has to come before the sentences, because they start on the row it returns.
    out.rowAfterTimes = PrintOperatingTimes(e, g, u);
    // Set before the sentences are tried, so lastRow is meaningful both when there are none and
    // when drawing them fails.
    out.lastRow = out.rowAfterTimes;
    // The same three options that PrintSupplyAirDetails tests itself. For the flow option it also
    // checks the system type, so the call may draw nothing and hand back the row it was given.
    if (v.Bv_HxOptions(u, 0) == 1 || v.Bl_AirControlOptionProject(u, 0) == 1 ||
        v.Bl_AirControlOptionProject(u, 1) == 1)
        out.lastRow = PrintSupplyAirDetails(e, v, u, out.rowAfterTimes, title, src, &out.pages);
}

}  // namespace

}  // namespace kd7
