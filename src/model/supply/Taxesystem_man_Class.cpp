/*
 * Prices district heating by a tariff of fixed, power and energy fees, and converts the tariff to
 * and from text and binary form. A peak power selects a level through PowerLevel, the level
 * selects the fixed and power fees, and MonthPrice selects the energy fee from the month and
 * EnergiUpplösning. ManCalc works from one power and one yearly energy, while Calc builds both
 * from a year's data. Calc carries its sums in members between calls, so with two day types it has
 * to run for day type 1 and then for 2. CopyData reports those members and therefore comes after
 * Calc.
 */
#include "model/supply/Taxesystem_man_Class.h"

#include "base/FormatPattern.h"
#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace kd7 {

namespace {

// Turns a stored code into its word. A code outside the list, negative ones included, is shown
// with its number, so code 7 gives "Okänt(7)".
std::string Vocabulary(int i, std::initializer_list<const char*> words) {
    if (i >= 0 && i < static_cast<int>(words.size())) return *(words.begin() + i);
    return "Okänt(" + std::to_string(i) + ")";
}

// December to February is season 0, March to May and September to November 1, June to August 2.
int SeasonOfMonth(int m) {
    if (m == 12 || m == 1 || m == 2) return 0;
    if (m >= 6 && m <= 8) return 2;
    return 1;
}

// The names the program gives extra costs: language number and built-in name.
struct GivenName {
    int text;
    std::string_view builtIn;
};
constexpr std::string_view kSummerBonus = "Bonus Sommar";
constexpr std::string_view kWinterPenalty = "Straff Vinter";
// The language number of the standard tariff's name.
constexpr int kStandardTariffText = 16740;
// Both directions of the name translation walk this table, so an entry added here is shown and
// recognised alike.
constexpr GivenName kGivenExtraNames[] = {{16601, kSummerBonus}, {16602, kWinterPenalty}, {16603, kNewExtraName}};

// Report numbers in the program's general form.
std::string Num(float v) { return GeneralText(v, '.'); }

// File numbers in the shortest form that reads back as the same Single.
std::string FileNum(float v) {
    // to_chars ignores the locale, so the decimal sign is a point, and 0.64f comes out as "0.64".
    // It writes no terminating zero, which is why the string is built up to res.ptr.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string Taxesystem_man_Class::VillkårsEnhet(int i) { return Vocabulary(i, {"Inget!", "Returtemperaturen"}); }
std::string Taxesystem_man_Class::VillkårJämförelse(int i) {
    return Vocabulary(i, {"Inget!", "Är kallare än", "Är varmare än"});
}
std::string Taxesystem_man_Class::VillkårSort(int i) { return Vocabulary(i, {"Inget!", "°C"}); }
std::string Taxesystem_man_Class::Åtgärd(int i) {
    return Vocabulary(i, {"Inget!", "Minskas kostnaden med", "Ökar kostnaden med"});
}
std::string Taxesystem_man_Class::ÅtgärdSort(int i) { return Vocabulary(i, {"Inget!", "kr/MWh.°C"}); }

// Given names are held in their built-in form and translated for display, so a tariff follows a
// change of language. A name the user made up passes through as it is.
std::string Taxesystem_man_Class::ShownExtraName(const std::string& held, const Texts& texts) {
    for (const GivenName& g : kGivenExtraNames)
        if (held == g.builtIn) return TextOrDefault(texts, g.text, g.builtIn);
    return held;
}

// The way back from ShownExtraName. Both the built-in and the translated form lead to the built-in
// one, so a text from either is recognised again later.
std::string Taxesystem_man_Class::HeldExtraName(const std::string& shown, const Texts& texts) {
    for (const GivenName& g : kGivenExtraNames)
        if (shown == g.builtIn || shown == TextOrDefault(texts, g.text, g.builtIn)) return std::string(g.builtIn);
    return shown;
}

std::string Taxesystem_man_Class::ShownTariffName(const std::string& held, const Texts& texts) {
    if (held == kStandardTariffName) return TextOrDefault(texts, kStandardTariffText, kStandardTariffName);
    return held;
}

// Same rule as HeldExtraName, for the one tariff name that is translated.
std::string Taxesystem_man_Class::HeldTariffName(const std::string& shown, const Texts& texts) {
    if (shown == kStandardTariffName || shown == TextOrDefault(texts, kStandardTariffText, kStandardTariffName))
        return std::string(kStandardTariffName);
    return shown;
}

// Gives the number of periods in a year for the stored code: codes 1 to 3 are their own count, and
// code 4 means twelve. The 0 for other codes goes with the fees by season and level in MonthPrice.
std::int16_t Taxesystem_man_Class::EnergiVal() const {
    switch (EnergiUpplösning) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 12;
    default: return 0;
    }
}

// Inverse of EnergiVal: 12 periods are stored as code 4, and a count without a code becomes 0.
void Taxesystem_man_Class::SetEnergiVal(std::int16_t periods) {
    switch (periods) {
    case 1: EnergiUpplösning = 1; break;
    case 2: EnergiUpplösning = 2; break;
    case 3: EnergiUpplösning = 3; break;
    case 12: EnergiUpplösning = 4; break;
    default: EnergiUpplösning = 0; break;
    }
}

std::int16_t Taxesystem_man_Class::Energiavgift_Extra(int period) const {
    const float v = extraOfPeriod_(period);
    // Held as a Single; anything beyond a 16-bit number is "Overflow", never a wrapped value.
    if (!(std::fabs(v) < 32767.5f)) throw RangeError("Overflow");
    // lrint rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int16_t>(std::lrint(v));
}

// Fills in the standard tariff over whatever is held. Rows above level 5 keep their old numbers,
// which do not count while EffektNivåer is 5.
void Taxesystem_man_Class::SetStandard() {
    Namn = std::string(kStandardTariffName);
    Filnamn.clear();
    EffektNivåer = 5;
    // The -1 marks the top level as unlimited; PowerLevel reads any limit of 0 or less that way.
    const float limits[5] = {100, 500, 1000, 2500, -1};
    const float powerFees[5] = {850, 825, 712, 610, 528};
    const float fixedFees[5] = {0, 2500, 59000, 161000, 366000};
    for (int l = 1; l <= 5; ++l) {
        maxEffekt_(l) = limits[l - 1];
        effektavgift_(l) = powerFees[l - 1];
        fastavgift_(l) = fixedFees[l - 1];
    }
    // Two periods: MonthPrice takes row 1 (0.25) for April to October and row 2 (0.64) for the
    // other months.
    EnergiUpplösning = 2;
    energiavgift_(0, 1) = 0.25f;
    energiavgift_(0, 2) = 0.64f;
    extraOfPeriod_(1) = 1;
    extraOfPeriod_(2) = 2;
    ExtraAntal = 2;
    extraNamn_(1) = std::string(kSummerBonus);
    const float bonus[7] = {1, 1, 50, 1, 1, 6.15f, 1};
    extraNamn_(2) = std::string(kWinterPenalty);
    const float penalty[7] = {1, 2, 50, 1, 2, 20.5f, 1};
    for (int a = 1; a <= 7; ++a) {
        extraEnergi_(1, a) = bonus[a - 1];
        extraEnergi_(2, a) = penalty[a - 1];
    }
    DimensioneradEffekt = 45;
    DimensioneratFlöde = 0.18f;
    DimensioneradReturtemp = 43;
    FramledningsUppdelning = 0;
    framledningstemp_(0) = 100;
    VärmeKapacitet = 4171;
    // Comes last because it is worked out from the values set above. The drop is 45 * 1000 / (0.18
    // * 4171), about 59.94, which leaves 40.06 of the 100; divided by 43 that is about 0.93.
    ReturFaktor = static_cast<float>(
        (framledningstemp_(0) - DimensioneradEffekt * 1000.0 / (DimensioneratFlöde * 4171.0)) /
        DimensioneradReturtemp);
}

// At zero power the result is framledningstemp_(0) itself, and with a positive factor and flow it
// falls in a straight line as the power rises.
float Taxesystem_man_Class::Returtemperatur(float powerKW) const {
    const double flow = static_cast<double>(DimensioneratFlöde) * VärmeKapacitet;
    // A zero flow or heat capacity would otherwise give an infinite or undefined temperature that
    // spreads into later figures.
    if (flow == 0) throw RangeError("Division by zero");
    return static_cast<float>(framledningstemp_(0) - ReturFaktor * powerKW * 1000.0 / flow);
}

std::int16_t Taxesystem_man_Class::PowerLevel(float powerKW) const {
    // Only the levels the tariff has count (the editor hides the rest but
    // keeps their numbers); the top level, or an unlimited one, takes every
    // power above the limits before it.
    const int levels = std::clamp<int>(EffektNivåer, 1, 12);
    for (int l = 1; l < levels; ++l) {
        if (maxEffekt_(l) <= 0) return static_cast<std::int16_t>(l);
        // A limit belongs to the next level. With the standard limits 99 kW is level 1, exactly
        // 100 kW is level 2, and 3000 kW passes all four limits and gets level 5 after the loop.
        if (maxEffekt_(l) > powerKW) return static_cast<std::int16_t>(l);
    }
    return static_cast<std::int16_t>(levels);
}

float Taxesystem_man_Class::MonthPrice(int month, int level) const {
    // The editor writes one energy fee per period into part 0 (row 1..12 =
    // period), so the month's fee is the row of the period the month falls
    // in. The two-period rows are the ones the editor labels "april-oktober"
    // and "november-mars"; the three-period rows winter, spring/autumn, summer.
    switch (EnergiUpplösning) {
    // The level plays no part in cases 1 to 4; the default case alone uses it as the row, with the
    // season as the part.
    case 1: return energiavgift_(0, 1);
    case 2: return energiavgift_(0, month >= 4 && month <= 10 ? 1 : 2);
    // Seasons count from 0 and rows from 1, hence the added one: January reads row 1, April row 2
    // and July row 3.
    case 3: return energiavgift_(0, SeasonOfMonth(month) + 1);
    case 4: return energiavgift_(0, std::clamp(month, 1, 12));
    default: return energiavgift_(SeasonOfMonth(month), level);
    }
}

// Spreads the energy evenly over the months. With the standard tariff, 45 kW and 120000 kWh give
// level 1: fixed fee 0, power 850 * 45 = 38250, energy 10000 * (7 * 0.25 + 5 * 0.64) = 49500, in
// all 87750. The level and the three parts stay in the members, but TotalKostnad is not set here.
float Taxesystem_man_Class::ManCalc(float powerKW, float energyKWh) {
    const std::int16_t L = PowerLevel(powerKW);
    EffektNivå = L;
    FastKostnad = fastavgift_(L);
    EffektKostnad = effektavgift_(L) * powerKW;
    double energy = 0;
    for (int m = 1; m <= 12; ++m) energy += energyKWh / 12.0 * MonthPrice(m, L);
    EnergiKostnad = static_cast<float>(energy);
    return FastKostnad + EffektKostnad + EnergiKostnad;
}

// Adds one unit's year for one day type to the running sums, then prices the peak found so far.
// The energy is priced in the call that completes the year.
void Taxesystem_man_Class::Calc(std::int16_t unit, std::int16_t dayType, const TariffYearData& year) {
    if (unit < 1 || unit > 25) SubscriptOutOfRange();
    double w = 1;
    // With two day types each call counts for its part of the week: 5 workdays weigh 5/7 and 2
    // other days 2/7, so the two calls together make one whole year.
    if (year.twoDayTypes) w = dayType == 1 ? year.workdays / 7.0 : dayType == 2 ? year.otherDays / 7.0 : 1.0;
    // Day type 1 starts a new calculation. Day type 2 must not clear anything, as it adds to what
    // the first call left.
    if (dayType == 1) {
        HögstaEffekt = 0;
        for (int m = 1; m <= 12; ++m) månadsEnergi_(m) = 0;
        ÅrsEnergi = 0;
        MånadsEnergiSumma = 0;
    }
    for (int t = -100; t <= 100; ++t) {
        const float day = year.dayPower(unit, t);
        const float night = year.nightPower(unit, t);
        const float peak = std::max(day, night);
        // The day counts 10 hours and the night 14: 240 kW by day and none at night is a mean of
        // 100 kW.
        const float mean = static_cast<float>((10.0 * day + 14.0 * night) / 24.0);
        // Type 0 charges for the highest daily mean, other types for the highest day or night
        // power. The peak is not weighted by w, since a power reached on one day type counts in
        // full.
        if (EffektberäkningsTyp == 0) {
            if (mean > HögstaEffekt) HögstaEffekt = mean;
        } else if (peak > HögstaEffekt) {
            HögstaEffekt = peak;
        }
        const float dh = year.dayHours(t), nh = year.nightHours(t);
        // The year's energy is summed apart from the months, because the month shares of a step
        // need not add up to one.
        ÅrsEnergi = static_cast<float>(ÅrsEnergi + w * (day * dh + night * nh));
        for (int m = 1; m <= 12; ++m) {
            float s = year.share(m, t);
            // Written this way a NaN share is skipped along with zero and negative ones; shares
            // above 1 are cut to 1 below.
            if (!(s > 0)) continue;
            s = std::min(s, 1.0f);
            for (const auto& [p, h] : {std::pair{day, dh}, std::pair{night, nh}}) {
                const float e = static_cast<float>(s * p * h * w);
                MånadsEnergiSumma += e;
                månadsEnergi_(m) += e;
            }
        }
    }
    const std::int16_t L = PowerLevel(HögstaEffekt);
    EffektNivå = L;
    FastKostnad = fastavgift_(L);
    EffektKostnad = effektavgift_(L) * HögstaEffekt;
    EnergiKostnad = 0;
    // With two day types the month sums are half done after the first call, so scaling and pricing
    // wait for the second. Until then EnergiKostnad is 0 and TotalKostnad keeps its earlier value.
    if (dayType == 2 || !year.twoDayTypes) {
        // Without any month energy there is nothing to share out, and the division below would be
        // by zero.
        if (MånadsEnergiSumma > 0) {
            for (int m = 1; m <= 12; ++m) {
                // Scales the months so that together they match ÅrsEnergi. If they sum to 80 and
                // the year is 100, each month is raised by a quarter. The month must be scaled
                // before its fee is applied in the next line.
                månadsEnergi_(m) = månadsEnergi_(m) * ÅrsEnergi / MånadsEnergiSumma;
                EnergiKostnad += MonthPrice(m, L) * månadsEnergi_(m);
            }
        }
        TotalKostnad = EffektKostnad + FastKostnad + EnergiKostnad;
    }
}

// Builds a table with tabs between cells and a carriage return after each row, from the results of
// the last calculation. The fees are looked up at this moment, so a tariff edited after Calc would
// show new fees beside old costs.
std::string Taxesystem_man_Class::CopyData() const {
    const int L = std::clamp<int>(EffektNivå, 1, 12);
    // A level starts where the one before it ends; level 1 has none before it and starts at 0.
    const float lower = L > 1 ? maxEffekt_(L - 1) : 0.0f;
    std::string t;
    auto line = [&](std::initializer_list<std::string> items) {
        bool first = true;
        for (const auto& i : items) {
            if (!first) t += '\t';
            t += i;
            first = false;
        }
        t += '\r';
    };
    line({"Max effekt", Num(HögstaEffekt), "kW"});
    line({"Effektklass", Num(lower), "till", Num(maxEffekt_(L)), "kW"});
    line({"FastAvgift", Num(FastKostnad), "kr"});
    line({"Effektavgift", Num(effektavgift_(L)), "kr/kW *", Num(HögstaEffekt), "kW =", Num(EffektKostnad), "kr"});
    line({"Energiavgift", Num(EnergiKostnad), "kr"});
    line({"Totalkostnad", Num(TotalKostnad), "kr"});
    for (int m = 1; m <= 12; ++m) {
        const float price = MonthPrice(m, L);
        line({"Energiavgift för " + std::to_string(m), Num(månadsEnergi_(m)), "kWh *", Num(price), "kr/kWh =",
              Num(månadsEnergi_(m) * price), "kr"});
    }
    return t;
}

// The record goes row by row, four numbers a row, and ends with the calculation type. LoadBin
// relies on exactly this order. Of the energy fees part 0 alone is stored, so seasonal fees, names
// and extra costs need the text form.
void Taxesystem_man_Class::StoreBin(BinaryWriter& out) const {
    for (int r = 1; r <= 12; ++r) {
        out.f32(energiavgift_(0, r));
        out.f32(effektavgift_(r));
        out.f32(fastavgift_(r));
        out.f32(maxEffekt_(r));
    }
    out.i16(EffektberäkningsTyp);
}

void Taxesystem_man_Class::LoadBin(BinaryReader& in) {
    // Read whole before anything changes: a short record leaves the tariff as it was.
    float v[12][4];
    for (auto& row : v)
        for (float& x : row) x = in.f32();
    // Still part of the reading: this can fail as well, so it has to come before the first
    // assignment.
    const std::int16_t kind = in.i16();
    for (int r = 1; r <= 12; ++r) {
        energiavgift_(0, r) = v[r - 1][0];
        effektavgift_(r) = v[r - 1][1];
        fastavgift_(r) = v[r - 1][2];
        maxEffekt_(r) = v[r - 1][3];
    }
    EffektberäkningsTyp = kind;
}

// Parts count from 1 here but from 0 in the fee table. The part matters for kind 1 alone, and an
// unknown kind gives 0.
float Taxesystem_man_Class::Data(int kind, int part, int row) const {
    switch (kind) {
    case 1: return energiavgift_(part - 1, row);
    case 2: return effektavgift_(row);
    case 3: return fastavgift_(row);
    case 4: return maxEffekt_(row);
    default: return 0;
    }
}

// Copies the same fields as the binary record and no others: name, file name, resolution, levels
// and extra costs stay those of this object.
void Taxesystem_man_Class::CopyOf(const Taxesystem_man_Class& other) {
    for (int r = 1; r <= 12; ++r) {
        energiavgift_(0, r) = other.energiavgift_(0, r);
        effektavgift_(r) = other.effektavgift_(r);
        fastavgift_(r) = other.fastavgift_(r);
        maxEffekt_(r) = other.maxEffekt_(r);
    }
    EffektberäkningsTyp = other.EffektberäkningsTyp;
}

// ---- tariff text ----------------------------------------------------------
//
// One item a line, "<tag>values</>", values separated by ";". The first
// eight tags are those every tariff file has (rows 1..5 of the energy fees
// and levels, 6 limits); this writer gives all twelve rows, and the lines
// after them carry what a tariff file would otherwise lose (resolutions,
// the extra costs, the substation), which readers of the short form skip.

namespace {

// Names go into a line whose markers are "<", ">", "</>" and ";".
std::string Plain(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '<' || c == '>' || c == ';' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string Line(std::string_view tag, const std::vector<std::string>& values) {
    std::string l = "<" + std::string(tag) + ">";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) l += ';';
        l += values[i];
    }
    return l + "</>\r\n";
}

// Gives one item more than there are separators: "1;;2" has an empty middle item, and empty text
// gives a single empty item. The value counts checked in LoadTextFile depend on this.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(sep, start);
        out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::string RemoveAll(std::string s, std::string_view what) {
    // Searches from the start after each removal, so a match formed by joining the two sides is
    // removed as well.
    for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
    return s;
}

// A number as tariff files hold it: empty text 0, a decimal comma accepted;
// one that a Single cannot hold refuses the file.
float FileNumber(const std::string& text, std::string_view tag) {
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    const double v = Val(t);
    // Checked as a double, since converting a value beyond the range of a float is undefined.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        throw WordedFormatError(11020, "Tariff file: the value \"%1\" of %2 is out of range", {text, std::string(tag)});
    return static_cast<float>(v);
}

std::int16_t FileWhole(const std::string& text, std::string_view tag, int lo, int hi) {
    const float v = FileNumber(text, tag);
    const double r = std::nearbyint(static_cast<double>(v));
    // The range is tested after rounding and before narrowing: with 1..12 allowed, 12.4 is
    // accepted as 12 and 12.6 is refused as 13.
    if (r < lo || r > hi)
        throw WordedFormatError(11021, "Tariff file: %1 %2 is outside %3", {std::string(tag), text,
                                std::to_string(lo) + ".." + std::to_string(hi)});
    return static_cast<std::int16_t>(r);
}

}  // namespace

// Writes UTF-8 text that LoadTextFile reads back. Numbers go through FileNum, so they return as
// the same Single, while names come back with marker characters turned into spaces.
std::string Taxesystem_man_Class::SaveTextFile() const {
    auto row = [](auto get, int n) {
        std::vector<std::string> v;
        for (int r = 1; r <= n; ++r) v.push_back(FileNum(get(r)));
        return v;
    };
    std::string t;
    t += Line("Namn", {Plain(Namn)});
    for (int p = 0; p <= 2; ++p)
        t += Line("Energiavgift_" + std::to_string(p + 1), row([&](int r) { return energiavgift_(p, r); }, 12));
    t += Line("Effektavgift", row([&](int r) { return effektavgift_(r); }, 12));
    t += Line("Fastavgift", row([&](int r) { return fastavgift_(r); }, 12));
    t += Line("Maxeffekt", row([&](int r) { return maxEffekt_(r); }, 12));
    t += Line("EffektberäkningsTyp", {std::to_string(EffektberäkningsTyp)});
    t += Line("EnergiUpplösning", {std::to_string(EnergiUpplösning)});
    t += Line("EffektNivåer", {std::to_string(EffektNivåer)});
    t += Line("Energiavgift_Extra", row([&](int r) { return extraOfPeriod_(r); }, 12));
    t += Line("ExtraAntal", {std::to_string(ExtraAntal)});
    // Extra costs are written up to ExtraAntal; any held beyond it are left out, as LoadTextFile
    // refuses a number above the count.
    for (int j = 1; j <= std::clamp<int>(ExtraAntal, 0, 255); ++j) {
        std::vector<std::string> v{std::to_string(j), Plain(extraNamn_(j))};
        for (int a = 1; a <= 7; ++a) v.push_back(FileNum(extraEnergi_(j, a)));
        t += Line("Extra", v);
    }
    t += Line("Fjärrvärmecentral", {FileNum(DimensioneradEffekt), FileNum(DimensioneratFlöde), FileNum(DimensioneradReturtemp),
                                     std::to_string(FramledningsUppdelning), FileNum(VärmeKapacitet), FileNum(ReturFaktor)});
    std::vector<std::string> supply;
    for (int i = 0; i <= 12; ++i) supply.push_back(FileNum(framledningstemp_(i)));
    t += Line("Framledningstemp", supply);
    return t;
}

// Parses into a copy and replaces this object at the very end, so an error in any line leaves the
// tariff as it was. Values the text does not mention keep what they had: a file with five fee rows
// leaves rows 6 to 12 alone. Unknown tags are skipped, but their lines still need a ">".
void Taxesystem_man_Class::LoadTextFile(std::string_view text) {
    Taxesystem_man_Class t = *this;
    std::map<int, std::vector<std::string>> extras;  // number → name and attributes
    std::size_t start = 0;
    int lineNo = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline; it then runs to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        // Blank lines are counted too, so the number in a message matches what a text editor
        // shows.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // The closing marker has to go first; with "<" removed before it, a stray "/>" would stay
        // in the last value. "<ExtraAntal>2</>" becomes "ExtraAntal>2".
        line = RemoveAll(RemoveAll(line, "</>"), "<");
        const std::size_t gt = line.find('>');
        if (gt == std::string::npos)
            throw WordedFormatError(11022, "Tariff file, line %1: no \">\" after the tag", {std::to_string(lineNo)});
        const std::string tag = line.substr(0, gt);
        const std::vector<std::string> v = Split(std::string_view(line).substr(gt + 1), ';');
        auto need = [&](std::size_t lo, std::size_t hi) {
            if (v.size() < lo)
                throw WordedFormatError(11023, "Tariff file, line %1: %2 has %3 values, too few.",
                                        {std::to_string(lineNo), tag, std::to_string(v.size())});
            if (v.size() > hi)
                throw WordedFormatError(11024, "Tariff file, line %1: %2 has %3 values, too many.",
                                        {std::to_string(lineNo), tag, std::to_string(v.size())});
        };
        // Takes between `least` and 12 values and hands them on with rows counted from 1.
        auto rows = [&](std::size_t least, auto set) {
            need(least, 12);
            for (std::size_t k = 0; k < v.size(); ++k) set(static_cast<int>(k + 1), FileNumber(v[k], tag));
        };
        if (tag == "Namn") {
            need(1, 1);
            t.Namn = v[0];
        } else if (tag == "Energiavgift_1" || tag == "Energiavgift_2" || tag == "Energiavgift_3") {
            // The digit in the tag gives the part: "Energiavgift_3" is part 2.
            const int part = tag.back() - '1';
            rows(5, [&](int r, float x) { t.energiavgift_(part, r) = x; });
        } else if (tag == "Effektavgift") {
            rows(5, [&](int r, float x) { t.effektavgift_(r) = x; });
        } else if (tag == "Fastavgift") {
            rows(5, [&](int r, float x) { t.fastavgift_(r) = x; });
        } else if (tag == "Maxeffekt") {
            rows(6, [&](int r, float x) { t.maxEffekt_(r) = x; });
        } else if (tag == "EffektberäkningsTyp") {
            need(1, 1);
            t.EffektberäkningsTyp = FileWhole(v[0], tag, -32768, 32767);
        } else if (tag == "EnergiUpplösning") {
            need(1, 1);
            t.EnergiUpplösning = FileWhole(v[0], tag, 1, 4);
        } else if (tag == "EffektNivåer") {
            need(1, 1);
            t.EffektNivåer = FileWhole(v[0], tag, 1, 12);
        } else if (tag == "Energiavgift_Extra") {
            need(12, 12);
            for (int r = 1; r <= 12; ++r) t.extraOfPeriod_(r) = FileWhole(v[r - 1], tag, 0, 255);
        } else if (tag == "ExtraAntal") {
            need(1, 1);
            t.ExtraAntal = FileWhole(v[0], tag, 0, 255);
        } else if (tag == "Extra") {
            need(9, 9);
            // Kept aside until all lines are read, because ExtraAntal may come later in the file.
            // If a number occurs twice, the later line wins.
            extras[FileWhole(v[0], tag, 1, 255)] = v;
        } else if (tag == "Fjärrvärmecentral") {
            need(6, 6);
            t.DimensioneradEffekt = FileNumber(v[0], tag);
            t.DimensioneratFlöde = FileNumber(v[1], tag);
            t.DimensioneradReturtemp = FileNumber(v[2], tag);
            t.FramledningsUppdelning = FileWhole(v[3], tag, 0, 3);
            t.VärmeKapacitet = FileNumber(v[4], tag);
            t.ReturFaktor = FileNumber(v[5], tag);
        } else if (tag == "Framledningstemp") {
            need(1, 13);
            for (std::size_t i = 0; i < v.size(); ++i) t.framledningstemp_(static_cast<int>(i)) = FileNumber(v[i], tag);
        }
    }
    for (const auto& [j, v] : extras) {
        if (j > t.ExtraAntal)
            throw WordedFormatError(11025, "Tariff file: extra cost %1 beyond the number of extra costs", {std::to_string(j)});
        t.extraNamn_(j) = v[1];
        // v holds the number, the name and then seven attributes, so attribute 1 is v[2] and
        // attribute 7 is v[8].
        for (int a = 1; a <= 7; ++a) t.extraEnergi_(j, a) = FileNumber(v[a + 1], "Extra");
    }
    *this = std::move(t);
}

}  // namespace kd7
