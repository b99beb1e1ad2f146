/*
 * Turns one year's results into figures already formatted as text, and those into the forms the
 * table is copied in. MakeResultFigures settles units, divisors and visibility and fills the rows;
 * the clipboard text and the sheet then fetch rows by part name and reuse the formatted strings,
 * and the sheet goes on to tab text or HTML. The time functions stand apart and turn digit stamps
 * and serial day numbers into readable times. The presenter at the end gathers the inputs from
 * project, files and settings and keeps them with the figures, so its copies show the state of the
 * last Refresh.
 */
#include "output/ResultFigures.h"

#include "base/NumberFormats.h"
#include "platform/Numerics.h"
#include "results/ResultatClass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// The three flags decide when a row is shown. The caption number is used only if the result part
// has no name of its own, and the design text only if the language text is empty too.
struct RowSpec {
    const char* part;
    int help;
    bool air, water, machine;
    int caption;          // language text of the design caption
    const char* design;   // the design caption
};

// The order here is the order of ResultFigures::rows. Captions repeat (2872 stands on three rows,
// 2885 on two), so a row is identified by its part name, not by its label.
constexpr RowSpec kRows[16] = {
    {"HeatRad", 2907, false, false, false, 2892, "Radiator"},
    {"HeatBatt", 2901, true, false, false, 2889, "Värmebatt"},
    {"HotWater", 2912, false, false, false, 1542, "Tappvarmv."},
    {"TotalHeat", 2895, false, false, false, 2872, "Totalt"},
    {"HeatHX", 2903, true, false, false, 2891, "Återvinning"},
    {"CoolMachWaterEl", 2908, false, true, true, 2885, "Kylmaskiner"},
    {"CoolMachEl", 2899, true, false, true, 2885, "Kylmaskiner"},
    {"LightPart", 2904, false, false, false, 879, "Belysning"},
    {"AuxPart", 2898, false, false, false, 881, "Maskiner"},
    {"FanPart", 2900, true, false, false, 1476, "Fläktar"},
    {"ExtraEl", 2911, false, false, false, 1545, "Extra"},
    {"ElTotal", 2896, false, false, false, 2872, "Totalt"},
    {"CoolMachWater", 2909, false, true, false, 2883, "Vattenkrets"},
    {"CoolBatt", 2902, true, false, false, 2890, "Kylbatt"},
    {"CoolTotal", 2910, false, false, false, 2872, "Totalt"},
    {"CoolHX", 2897, true, false, false, 2891, "Återvinning"}};

// Names must match exactly, including case. An unknown name gives null, and the row then keeps an
// empty label and empty figures, so a part added to kRows needs its branch here too.
const FysikalClass* Part(const ResultatClass& y, const std::string& name) {
    if (name == "HeatRad") return y.HeatRad();
    if (name == "HeatBatt") return y.HeatBatt();
    if (name == "HotWater") return y.HotWater();
    if (name == "TotalHeat") return y.TotalHeat();
    if (name == "HeatHX") return y.HeatHX();
    if (name == "CoolMachWaterEl") return y.CoolMachWaterEl();
    if (name == "CoolMachEl") return y.CoolMachEl();
    if (name == "LightPart") return y.LightPart();
    if (name == "AuxPart") return y.AuxPart();
    if (name == "FanPart") return y.FanPart();
    if (name == "ExtraEl") return y.ExtraEl();
    if (name == "ElTotal") return y.ElTotal();
    if (name == "CoolMachWater") return y.CoolMachWater();
    if (name == "CoolBatt") return y.CoolBatt();
    if (name == "CoolTotal") return y.CoolTotal();
    if (name == "CoolHX") return y.CoolHX();
    if (name == "BuildingHeat") return y.BuildingHeat();
    if (name == "BuildingCool") return y.BuildingCool();
    return nullptr;
}

// With no text function set, each text is empty, which lets the callers fall back on their
// built-in wording.
std::string Text(const FigureInputs& in, int n) { return in.text ? in.text(n) : std::string(); }

// The orders of the copies.
constexpr const char* kCopyOrder[13] = {"HeatRad", "HeatBatt",   "TotalHeat",     "HeatHX",   "CoolMachWaterEl",
                                        "CoolMachEl", "LightPart", "AuxPart",     "FanPart",  "ElTotal",
                                        "CoolMachWater", "CoolBatt", "CoolHX"};
// The index fixes the sheet row: entry i lands in row i + 2. HotWater, CoolMachWaterEl, ExtraEl,
// CoolMachWater and CoolTotal are not in the sheet, while the two net demands are.
constexpr const char* kSheetOrder[13] = {"TotalHeat", "ElTotal", "LightPart", "AuxPart",   "CoolMachEl",
                                         "FanPart",   "HeatBatt", "CoolBatt", "HeatHX",    "CoolHX",
                                         "HeatRad",   "BuildingCool", "BuildingHeat"};

}  // namespace

// The pointer leads into this object's own rows, so it holds only while the object lives and its
// rows are not changed. Callers must expect null for an unknown name.
const FigureRow* ResultFigures::Row(const std::string& part) const {
    for (const FigureRow& r : rows)
        if (r.part == part) return &r;
    for (const FigureRow& r : net)
        if (r.part == part) return &r;
    return nullptr;
}

namespace {

struct StampTime {
    long long year;
    int month, day, hour, minute;
};

bool LeapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must already be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(long long y, int m) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the counted year. For 2027-01-02 the year becomes 2026 and the day of that year 307.
    y -= m <= 2;
    // Integer division rounds toward zero, so a negative year is moved down by 399 first to land
    // in the right 400-year era.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2027-01-02: 5 * 146097 + 9803 - 719468 = 20820 days.
    return era * 146097 + doe - 719468;
}

// The serial day of 1970-01-01 in the spreadsheets' count from 1899-12-30.
constexpr long long kSerialOf1970 = 25569;

// The test is written as a negation so that NaN is refused along with zero and negative stamps.
// Below 1e14 there are at most fourteen digits, which keeps the year within four.
std::optional<StampTime> StampTimeOf(double stamp) {
    if (!(stamp > 0) || stamp >= 1e14 || stamp == 999999999999.0) return std::nullopt;
    // A time equal to the save time is kept half a second on: the digits are the whole part.
    const auto v = static_cast<long long>(stamp);
    // The fields are taken in pairs from the right: 270102031000 gives second 0, minute 10, hour
    // 3, day 2, month 1, and leaves 27 as the year.
    const int second = static_cast<int>(v % 100), minute = static_cast<int>(v / 100 % 100),
              hour = static_cast<int>(v / 10000 % 100), day = static_cast<int>(v / 1000000 % 100),
              month = static_cast<int>(v / 100000000 % 100);
    long long year = v / 10000000000LL;
    // Twelve-digit stamps carry a two-digit year, here read as 2000 to 2099. A year given with its
    // century is left alone.
    if (year < 100) year += 2000;
    // The month is tested before DaysInMonth is reached; the short-circuit keeps a bad month from
    // indexing outside its table.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    // The seconds are checked but not passed on, so text and serial number are both cut to the
    // minute, not rounded.
    return StampTime{year, month, day, hour, minute};
}

}  // namespace

std::string ChangeTimeText(double stamp) {
    const std::optional<StampTime> t = StampTimeOf(stamp);
    if (!t) return "–";
    char b[40];
    std::snprintf(b, sizeof b, "%04lld-%02d-%02d %02d:%02d", t->year, t->month, t->day, t->hour, t->minute);
    return b;
}

// Shares StampTimeOf with the text, so the two agree on which stamps are no time.
std::optional<double> ChangeTimeSerial(double stamp) {
    const std::optional<StampTime> t = StampTimeOf(stamp);
    if (!t) return std::nullopt;
    const long long day = DaysFromCivil(t->year, t->month, t->day) + kSerialOf1970;
    // 2027-01-02 03:10 gives 20820 + 25569 = 46389 for the day and 190 / 1440 for the time, about
    // 46389.132.
    return static_cast<double>(day) + (t->hour * 60 + t->minute) / 1440.0;
}

std::string SerialDateTimeText(double serial) {
    // 1900-01-01 to 9999-12-31.
    if (!(serial >= 2 && serial < 2958466)) return "–";
    // To the minute, as the cell's format shows it.
    const long long minutes = std::llround(serial * 1440.0);
    // The serial was rounded to whole minutes before it is split, so a time just short of midnight
    // carries into the next day instead of showing 24:00. The day is then counted from 1 March of
    // year 0, the inverse of DaysFromCivil: 46389 becomes 740288.
    long long z = minutes / 1440 - kSerialOf1970 + 719468;
    const int minuteOfDay = static_cast<int>(minutes % 1440);
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The leap days gathered so far are taken out before dividing by 365; otherwise the last days
    // of an era would fall into a year too many. Day 9803 of the era gives year 26.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so January and February are 10 and 11 and belong to the next
    // calendar year. Day 307 gives month 10, which is 2 January.
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long y = yoe + era * 400 + (m <= 2);
    char b[40];
    std::snprintf(b, sizeof b, "%04lld-%02d-%02d %02d:%02d", y, m, d, minuteOfDay / 60, minuteOfDay % 60);
    return b;
}

// The divisors imply that the result parts hold W and Wh per m². Heads and divisors must be
// changed together, or the figures no longer match their unit.
ResultFigures MakeResultFigures(const ResultatClass& y, const FigureInputs& in, bool whole, bool prefix) {
    ResultFigures f;
    f.projectLabel = in.projectFile.empty() ? Text(in, 2893) : in.projectFile;
    f.changeLabel = ChangeTimeText(in.changeTime);
    std::string year = Text(in, 736);
    if (year.empty()) year = "år";
    // The heads name the unit the figures are in.
    if (!whole) {
        // Per m², power stays in W with or without the prefix option; only the energy changes.
        f.powerHead = "[W/m²]";
        f.energyHead = prefix ? "[Wh/m²," + year + "]" : "[kWh/m²," + year + "]";
        f.powerDivisor = 1;
        f.energyDivisor = prefix ? 1 : 1000;
        f.areaFactor = 1;
    } else {
        f.powerHead = prefix ? "[W]" : "[kW]";
        f.energyHead = prefix ? "[Wh/" + year + "]" : "[MWh/" + year + "]";
        f.powerDivisor = prefix ? 1 : 1000;
        f.energyDivisor = prefix ? 1 : 1e6;
        // With 200 m², 30 W/m² becomes 30 * 200 / 1000 = 6 kW. A floor area of 0 makes each
        // whole-building figure 0.
        f.areaFactor = in.floorArea;
    }
    // The part's short name; a part the run left unnamed keeps its caption.
    auto fill = [&](FigureRow& r, int caption, const char* design) {
        // The part name must be set before fill runs, because the result object is looked up by
        // it.
        const FysikalClass* q = Part(y, r.part);
        if (!q) return;
        r.label = q->sNamn();
        if (r.label.empty()) r.label = Text(in, caption);
        if (r.label.empty()) r.label = design;
        auto text = [&](double v, double divisor) {
            return FormatDecimals(in.decimals, v * f.areaFactor / divisor, 0, 40, in.decimalSign);
        };
        // Index 0 of the result, the design or yearly value, goes last to match the column order
        // day, night, total.
        r.power = {text(q->MaxEff(1), f.powerDivisor), text(q->MaxEff(2), f.powerDivisor),
                   text(q->MaxEff(0), f.powerDivisor)};
        r.energy = {text(q->Ene(1), f.energyDivisor), text(q->Ene(2), f.energyDivisor),
                    text(q->Ene(0), f.energyDivisor)};
    };
    for (const RowSpec& s : kRows) {
        FigureRow r;
        r.part = s.part;
        r.helpText = s.help;
        r.airHandling = s.air;
        r.waterCircuit = s.water;
        r.coolingMachine = s.machine;
        // Type 0 hides air-handling and water rows, types 1 and 2 only the water rows. Hidden rows
        // are still filled and kept, and the copies do not read this flag.
        switch (in.systemType) {
            case 0: r.visible = !s.air && !s.water; break;
            case 1:
            case 2: r.visible = !s.water; break;
            default: r.visible = true; break;
        }
        // Comes after the switch because it overrides it: a factor of exactly 1 hides both cooling
        // machine rows in any system type.
        if (in.coolFactor == 1.0f && s.machine) r.visible = false;
        fill(r, s.caption, s.design);
        f.rows.push_back(std::move(r));
    }
    f.net[0].part = "BuildingHeat";
    f.net[0].helpText = 2906;
    f.net[1].part = "BuildingCool";
    f.net[1].helpText = 2905;
    fill(f.net[0], 1500, "Värmebehov");
    fill(f.net[1], 1497, "Kylbehov");
    return f;
}

std::string FiguresClipboardText(const ResultFigures& f, const FigureInputs& in, bool bareLineFeed) {
    const std::string tab = "\t", crlf = "\r\n";
    std::string s = Text(in, 2913) + f.projectLabel + tab + Text(in, 2914) + f.changeLabel + crlf;
    // Heading lines start with a tab to leave the label column free. The part list is a generic
    // parameter because the two lists differ in length, 13 and 2.
    auto section = [&](int title, const std::string& head, int last, bool power, const auto& parts) {
        s += tab + Text(in, title) + " " + head + crlf;
        s += tab + Text(in, 481) + tab + Text(in, 480) + tab + Text(in, last) + crlf;
        for (const char* part : parts) {
            const FigureRow* r = f.Row(part);
            if (!r) continue;
            const bool water = r->waterCircuit;
            // Two parts in the copy order are water rows, so outside type 3 each of the first two
            // sections leaves out two lines, or writes two bare line feeds for them.
            if (water && in.systemType != 3) {
                if (bareLineFeed) s += "\n";
                continue;
            }
            const auto& v = power ? r->power : r->energy;
            s += r->label + tab + v[0] + tab + v[1] + tab + v[2] + crlf;
        }
    };
    const char* const net[2] = {"BuildingHeat", "BuildingCool"};
    section(2875, f.powerHead, 2876, true, kCopyOrder);
    section(2871, f.energyHead, 2872, false, kCopyOrder);
    section(2917, f.powerHead, 2876, true, net);
    section(2918, f.energyHead, 2872, false, net);
    return s;
}

// Two heading rows and thirteen part rows, with the label in the first column, power in the next
// three and energy in the last three.
std::vector<std::vector<std::string>> FiguresSheet(const ResultFigures& f, const FigureInputs& in) {
    std::vector<std::vector<std::string>> cells(15, std::vector<std::string>(7));
    cells[0][0] = Text(in, 2913) + f.projectLabel;
    cells[1][0] = Text(in, 2914) + f.changeLabel;
    cells[0][1] = Text(in, 2875) + " " + f.powerHead;
    cells[0][4] = Text(in, 2871) + f.energyHead;
    cells[1][1] = Text(in, 481);
    cells[1][2] = Text(in, 480);
    cells[1][3] = Text(in, 2876);
    cells[1][4] = Text(in, 481);
    cells[1][5] = Text(in, 480);
    cells[1][6] = Text(in, 2872);
    // The figures as numbers with a decimal point, whatever the screen shows.
    auto number = [](const std::string& t) {
        // The number is read back from the formatted text, so it carries the decimals shown and
        // not the full precision. "12,5" becomes "12.5" before it is read.
        std::string c = t;
        std::replace(c.begin(), c.end(), ',', '.');
        return NumberText(double(CSng(Val(c))));
    };
    for (int i = 0; i < 13; ++i) {
        const FigureRow* r = f.Row(kSheetOrder[i]);
        // A part that is not found leaves its row blank, so the rows below keep their places.
        if (!r) continue;
        auto& row = cells[static_cast<std::size_t>(i + 2)];
        row[0] = r->label;
        for (int k = 0; k < 3; ++k) {
            row[static_cast<std::size_t>(1 + k)] = number(r->power[static_cast<std::size_t>(k)]);
            row[static_cast<std::size_t>(4 + k)] = number(r->energy[static_cast<std::size_t>(k)]);
        }
    }
    return cells;
}

std::string SheetAsTabText(const std::vector<std::vector<std::string>>& cells) {
    std::string s;
    for (const auto& row : cells) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Empty cells still get their separators, which keeps the columns aligned.
            if (c) s += '\t';
            // A tab or line break inside a cell would move the cells after it.
            for (char ch : row[c]) s += ch == '\t' || ch == '\n' || ch == '\r' ? ' ' : ch;
        }
        s += "\r\n";
    }
    return s;
}

std::string SheetAsHtml(const std::vector<std::vector<std::string>>& cells) {
    // Works one character at a time, so the ampersand of an inserted entity is not escaped again.
    auto escape = [](const std::string& t) {
        std::string e;
        for (char ch : t) {
            if (ch == '&') e += "&amp;";
            else if (ch == '<') e += "&lt;";
            else if (ch == '>') e += "&gt;";
            else if (ch == '"') e += "&quot;";
            else e += ch;
        }
        return e;
    };
    // The charset is declared because heads and labels hold letters outside ASCII, such as the ²
    // in the units.
    std::string s = "<html><head><meta charset=\"utf-8\"></head><body><table>";
    for (const auto& row : cells) {
        s += "<tr>";
        for (const std::string& c : row) s += "<td>" + escape(c) + "</td>";
        s += "</tr>";
    }
    return s + "</table></body></html>";
}

}  // namespace kd7

#include "files/FileState.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

namespace kd7 {

// The mode is read from the settings before Refresh runs, since Refresh writes it back. Project,
// files and settings are held by reference and must outlive the presenter.
ResultFiguresPresenter::ResultFiguresPresenter(const KD7module& project, const FileState& files,
                                               ProgramSettings& settings)
    : project_(project), files_(files), settings_(settings), whole_(settings.ResPer_m2 != 0) {
    Refresh();
}

void ResultFiguresPresenter::SetWholeBuilding(bool whole) {
    whole_ = whole;
    Refresh();
}

// Unlike the whole-building mode, this choice is not stored in the settings; a new presenter
// starts without it.
void ResultFiguresPresenter::SetAutoPrefix(bool on) {
    prefix_ = on;
    Refresh();
}

void ResultFiguresPresenter::Refresh() {
    settings_.ResPer_m2 = whole_ ? -1 : 0;
    const KD7module& p = project_;
    // The day type selects the ventilation figures and is held to 1 or 2 whatever the run
    // contains.
    const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
    inputs_.systemType = p.ventilation.Bv_Systemval(u);
    inputs_.coolFactor = p.ventilation.Bv_CoolFactor(u);
    inputs_.floorArea = p.building.Bv_Totalyta;
    inputs_.projectFile = files_.Ps_AktuelProjectFile;
    inputs_.changeTime = p.record.Pv_ChangeTime;
    inputs_.decimals = std::max<int>(0, settings_.ResDecimals);
    inputs_.decimalSign = settings_.DecimalSign.empty() ? '.' : settings_.DecimalSign[0];
    const ProgramSettings* s = &settings_;
    // Captures the settings, not the presenter. The language is looked up at each call, so copied
    // headings follow a later language change while the labels in figures_ wait for the next
    // Refresh.
    inputs_.text = [s](int n) { return s->Language().Strings(n); };
    figures_ = MakeResultFigures(p.results.YearResultSet, inputs_, whole_, prefix_);
}

std::string ResultFiguresPresenter::ClipboardText() const {
    return FiguresClipboardText(figures_, inputs_, settings_.DiagOption_m2(10) != 0);
}

}  // namespace kd7
