/*
 * Turns the per-class results of a calculated project into curve tables for text files, workbooks
 * and an on-screen chart. CurveTablesOf copies the run into CurveTables; GetValue then answers for
 * one catalogue position, day part, class and week part, and the six-column text, the eight-column
 * table and the preview are built on it. The position numbers tie the catalogue, headings, kinds
 * and values together, so a change to one must be made in the others. CurveLookup carries the hour
 * norms and the running hours: it has to be set up anew for a table, and the classes walked
 * upwards. Cells are formatted as text first, and the workbook and the preview read their numbers
 * back from that text.
 */
#include "output/CurveExport.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/AtomicFile.h"
#include "platform/Numerics.h"
#include "platform/XlsxWorkbook.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Kind of a catalogue position in the eight-column cells.
enum class Kind { ClassTemp, Level, CumHours, Hours, Amount, NoValue };

// Units take six positions apiece from 21 on, so this count decides how far the unit positions
// reach: with two units they end at 32.
int UnitCount(const CurveTables& t) { return std::min<int>(26, static_cast<int>(t.UnitNames.size())); }

// Callers test this before the fixed numbers and the unit positions, so a hot-water position is
// never taken for one of those.
bool IsHotWater(const CurveTables& t, int q, bool hotWater) {
    return hotWater && q >= HotWaterFirstOf(t) && q <= HotWaterFirstOf(t) + 4;
}

// A position the calculation gives no figure for: its cells show kNoFigure.
bool WithoutFigure(const CurveTables& t, int q, bool hotWater);

// The test for 21 must stand first: integer division truncates towards zero, so position 20 would
// otherwise count as unit 1. Position 33 gives 12 / 6 + 1 = 3 and needs three listed units.
bool IsUnitEntry(const CurveTables& t, int q) { return q >= 21 && (q - 21) / 6 + 1 <= UnitCount(t); }

// The kind decides how Part combines day and night and whether hours scale the figure: levels are
// averaged over the 24 hours, amounts can become energies, hours take the month's share. A new
// position in GetValue needs its kind here, or its cells show "?.?".
Kind KindOf(const CurveTables& t, int q, bool hotWater) {
    if (IsHotWater(t, q, hotWater)) return Kind::Amount;
    switch (q) {
        case 1: return Kind::ClassTemp;
        case 2: case 3: case 4: case 5: case 6: case 8: case 12: case 15: return Kind::Level;
        case 13: return Kind::CumHours;
        case 14: return Kind::Hours;
        default: break;
    }
    if (q == 7 || (q >= 9 && q <= 11) || (q >= 16 && q <= 20)) return Kind::Amount;
    if (IsUnitEntry(t, q)) return Kind::Amount;
    return Kind::NoValue;
}

std::string T(const TextTable& texts, int n) { return texts.Strings(n); }
// A language text, or the built-in one where the language has none.
std::string T(const TextTable& texts, int n, const char* builtIn) {
    // A number the language lacks can come back as its own placeholder, such as "<13502>", so that
    // text counts as empty too.
    std::string t = texts.Strings(n);
    return t.empty() || t == "<" + std::to_string(n) + ">" ? builtIn : t;
}

std::string F(double v, const char* pattern, char dec) { return FormatPattern(v, pattern, dec); }

// Splits hours over the week by days: 70 hours are 50 on weekdays and 20 at the weekend. Week part
// 1 has no single figure and gives the same marker as SD.
float HourWeight(float v, int w) {
    switch (w) {
        case 1: return -9999.0f;
        case 2: return v * 5.0f / 7.0f;
        case 3: return v * 2.0f / 7.0f;
        default: return v;
    }
}

// 3650 and 5110 over the day and night hours of the climate's classes; a
// day part without hours gives 0 (its hour cells are 0) and one notice.
void SetHourNorm(const CurveTables& t, CurveLookup& l, std::vector<std::string>& notices, const TextTable& texts) {
    // The targets are 10 day hours and 14 night hours over 365 days. The norm scales the class
    // hours so that they add up to that: a day part whose classes hold 7300 hours gets 0.5 by day.
    // The sum runs over the exported classes, so the bounds must be set before this.
    for (int d = 1; d <= 2; ++d) {
        double sum = 0;
        for (int k = t.LowestClass; k <= t.HighestClass; ++k) sum += t.ClassHours(d, k);
        l.HourNorm[d] = sum > 0 ? static_cast<float>((d == 1 ? 3650.0 : 5110.0) / sum) : 0.0f;
        if (sum <= 0) {
            std::string n = T(texts, 9151);
            if (n.empty()) n = "En dygnsdel saknar timmar i klimatets klasser; dess timvärden skrivs som 0.";
            // The eight-column table sets the norm again for each scope, so the same notice would
            // otherwise be repeated.
            if (std::find(notices.begin(), notices.end(), n) == notices.end()) notices.push_back(n);
        }
    }
}

const char* const kHotWaterTexts[5] = {"Tappvarmvattenvärme", "Tappvarmvatten förluster till uppvärmd zon",
                                       "Tappvarmvatten förluster till ouppvärmd zon",
                                       "Tappvarmvattnets värming av uppvärmd zon", "Tappvarmvattnets primärkrav"};
// Index of the pair in HotWaterByClass for each of the five hot-water positions, in catalogue
// order: the first reads pair 3, the last pair 0. The captions, these indexes and the text numbers
// run in parallel and must be reordered together.
const int kHotWaterPair[5] = {3, 1, 2, 4, 0};
const int kHotWaterNumbers[5] = {19884, 10388, 10389, 10390, 19885};

// Writers ask this before they format a value, because GetValue would still return a number from
// the table for such a position. It depends on the position and the tables alone, so a column is
// without figures in all its rows or in none.
bool WithoutFigure(const CurveTables& t, int q, bool hotWater) {
    if (q == 19 || q == 20) return !t.HasSpecificPower;
    if (!IsHotWater(t, q, hotWater)) return false;
    const int pair = kHotWaterPair[q - HotWaterFirstOf(t)];
    return (pair == 1 || pair == 2) && !t.HasHotWaterLosses;
}

std::string Header(const CurveTables& t, const TextTable& texts, int q, bool hotWater) {
    if (q == 0) return {};
    if (q >= 1 && q <= 18) return T(texts, 1026 + q);
    if (q == 19) return T(texts, 7495) + " [W/m²]";
    if (q == 20) return T(texts, 7496) + " [W/m²]";
    if (IsHotWater(t, q, hotWater)) {
        const int i = q - HotWaterFirstOf(t);
        return T(texts, kHotWaterNumbers[i], kHotWaterTexts[i]);
    }
    if (IsUnitEntry(t, q)) {
        // Position 30 gives unit 2 and kind 3: kinds 0 to 2 take text 7500 and 3 to 5 text 7501,
        // and both groups run through the same three texts from 7497.
        const int n = (q - 21) / 6 + 1, k = (q - 21) % 6;
        return "U" + std::to_string(n) + " " + T(texts, k <= 2 ? 7500 : 7501) + " " + T(texts, 7497 + k % 3) +
               " [W/m²]";
    }
    return T(texts, 1045) + std::to_string(q);
}


// The clamp works on the double, before the cast, so a large number cannot overflow the int.
int ClampClass(double k) { return static_cast<int>(std::clamp(k, -100.0, 100.0)); }

}  // namespace

// Picks or combines the weekday value a and the weekend value b. Week part 0 is the mean over five
// weekdays and two weekend days: 20 and 6 give (100 + 12) / 7 = 16. Week part 1 returns the marker
// -9999, which Part recognises by exact comparison, so both places must keep the same number.
float SD(float a, float b, int w) {
    switch (w) {
        case 0: return (5.0f * a + 2.0f * b) / 7.0f;
        case 1: return -9999.0f;
        case 3: return b;
        default: return a;
    }
}

// Returns one value of the catalogue for day part d (1 day, 2 night) and class c. Positions that
// differ between weekday and weekend go through SD, the hours through HourWeight; positions 1 and
// 2 ignore the week part. -1000 means a class or day part out of range, or a position with no
// value.
float GetValue(const CurveTables& t, int q, int d, int c, int w, const CurveLookup& l) {
    if (c < -100 || c > 100 || d < 1 || d > 2) return -1000.0f;
    auto pair = [w](float a, float b) { return SD(a, b, w); };
    const auto& rec = t.ClassPowerRecord;
    if (IsHotWater(t, q, l.hotWater)) {
        const int p = kHotWaterPair[q - HotWaterFirstOf(t)];
        return pair(t.HotWaterByClass(d, c, p, 1), t.HotWaterByClass(d, c, p, 2));
    }
    switch (q) {
        case 1: return static_cast<float>(c) / 2.0f;
        case 2: return t.ClassMeanTemp(d, c);
        case 3: return pair(t.IndoorTemp(1, d, c), t.IndoorTemp(2, d, c));
        case 4: return pair(t.IndoorTemp(1, -1, c), t.IndoorTemp(2, -1, c));
        case 5: return pair(t.IndoorTemp(1, 0, c), t.IndoorTemp(2, 0, c));
        // The frequency table keeps these values under the negative day part: -1 for the day, -2
        // for the night.
        case 6: return pair(t.IndoorTempFreq(1, -d, c), t.IndoorTempFreq(2, -d, c));
        case 7: return pair(t.AirFlowPerArea(1, d, c), t.AirFlowPerArea(2, d, c));
        case 8: return pair(t.BalansTemp(1, d, c), t.BalansTemp(2, d, c));
        // The sum of positions 17 and 18, taken from the same record slots.
        case 9: return pair(rec(d, c, 6) + rec(d, c, 4), rec(d, c, 7) + rec(d, c, 5));
        case 10: return pair(rec(d, c, 2), rec(d, c, 3));
        case 11: {
            // The solar load is read at the class of the mean temperature, not at c: a mean of 3.3
            // °C is class 7. The mean may lie beyond ±50 °C, so the class is clamped to the table.
            const int k = ClampClass(RoundHalfEven(2.0 * t.ClassMeanTemp(d, c)));
            return pair(t.SolarLoad(1, d, k), t.SolarLoad(2, d, k));
        }
        case 12: return pair(t.SupplyAirTemp(1, d, c), t.SupplyAirTemp(2, d, c));
        // Reads the running hours without advancing them; the caller adds the class's hours first,
        // or the figure lags one class behind.
        case 13: return HourWeight(l.HourSums[d] * l.HourNorm[d], w);
        case 14: return HourWeight(t.ClassHours(d, c) * l.HourNorm[d], w);
        case 15: return pair(t.ClassExtraValue(1, d, c), t.ClassExtraValue(2, d, c));
        case 16: return pair(rec(d, c, 0), rec(d, c, 1));
        case 17: return pair(rec(d, c, 6), rec(d, c, 7));
        case 18: return pair(rec(d, c, 4), rec(d, c, 5));
        case 19: return pair(t.ClassSpecificPower(d, c, 0), t.ClassSpecificPower(d, c, 1));
        case 20: return pair(t.ClassSpecificPower(d, c, 2), t.ClassSpecificPower(d, c, 3));
        default: break;
    }
    if (IsUnitEntry(t, q)) {
        // Every listed unit gives its own values, the sixth and later too.
        const int n = (q - 21) / 6 + 1, k = (q - 21) % 6;
        if (t.Bv_Totalyta <= 0) return 0.0f;  // no floor area: no power per m²
        // The factor 1000 over the floor area brings a unit's power to the W/m² of its heading: a
        // power of 2 on 100 m² gives 20.
        const float s = 1000.0f / t.Bv_Totalyta;
        return pair(t.UnitClassPower(1, n, k, d, c) * s, t.UnitClassPower(2, n, k, d, c) * s);
    }
    return -1000.0f;
}

// The index of an entry is the position GetValue takes: 0 stands for no column, the two
// temperatures are 1 and 2, texts 1006 to 1021 fill 3 to 18, the specific powers 19 and 20, then
// come six per unit and last the hot water. Inserting an entry shifts all positions after it.
std::vector<std::string> CurveCatalogueEntries(const CurveTables& t, const TextTable& texts, bool hotWater) {
    std::vector<std::string> e;
    e.push_back(T(texts, 1005));
    e.push_back(T(texts, 1003));
    e.push_back(T(texts, 1004));
    for (int n = 1006; n <= 1021; ++n) e.push_back(T(texts, n));
    e.push_back(T(texts, 7495));
    e.push_back(T(texts, 7496));
    for (int n = 1; n <= UnitCount(t); ++n)
        for (int k = 0; k <= 5; ++k)
            e.push_back(t.UnitNames[n - 1] + " " + std::to_string(n) + " " + T(texts, k <= 2 ? 7493 : 7494) + " " +
                        T(texts, k % 3 == 0 ? 5431 : k % 3 == 1 ? 5470 : 5468));
    if (hotWater)
        for (int i = 0; i < 5; ++i) e.push_back(T(texts, kHotWaterNumbers[i], kHotWaterTexts[i]));
    return e;
}

// The index is the week part that SD and HourWeight switch on: 0 mean, 1 both, 2 weekday, 3
// weekend.
std::vector<std::string> WeekPartEntries() {
    return {"Medelvärden", "Både vardag och helg värden", "Vardag", "Helg"};
}

// ---- six columns ----

SixColumnResult SixColumnText(const CurveTables& t, const SixColumnRun& r, const TextTable& texts) {
    // Builds two heading lines and then one line per class, the day's cells before the night's. A
    // column with week part 1 fills three cells, so the label line, the quantity line and the data
    // must all widen it alike or the columns no longer match.
    SixColumnResult out;
    const std::string& S = r.separator;
    std::string& b = out.text;
    auto labels = [&](const std::string& base) {
        b += base + S;
        for (int i = 0; i < 6; ++i) {
            if (r.col[i] == 0) continue;
            // The week part of column i stands at i + 1; index 0 is not read here.
            switch (r.week[i + 1]) {
                case 0: b += base + " medelvärde" + S; break;
                case 1: b += base + " medelvärde" + S + base + " vardag" + S + base + " helg" + S; break;
                case 2: b += base + " vardag" + S; break;
                case 3: b += base + " helg" + S; break;
                default: b += base + S; break;
            }
        }
    };
    labels(T(texts, 1022));
    labels(T(texts, 1023));
    b += '\n';
    for (int part = 1; part <= 2; ++part) {
        b += T(texts, r.ref == 0 ? 1024 : 1025) + S;
        for (int i = 0; i < 6; ++i) {
            if (r.col[i] == 0) continue;
            const std::string h = Header(t, texts, r.col[i], false) + S;
            b += r.week[i + 1] == 1 ? h + h + h : h;
        }
    }
    b += '\n';
    // One lookup serves the whole text, so the running hours build up from the lowest class to the
    // highest.
    CurveLookup l;
    SetHourNorm(t, l, out.notices, texts);
    for (int c = t.LowestClass; c <= t.HighestClass; ++c) {
        for (int d = 1; d <= 2; ++d) {
            // Advanced once per class and day part, before the cells, so that position 13 includes
            // this class and several columns showing it agree.
            l.HourSums[d] += t.ClassHours(d, c);
            b += (r.ref == 0 ? F(c / 2.0, "00.0", r.decimalSign) : F(t.ClassMeanTemp(d, c), "00.00", r.decimalSign)) + S;
            for (int i = 0; i < 6; ++i) {
                if (r.col[i] == 0) continue;
                auto one = [&](int w) {
                    b += (WithoutFigure(t, r.col[i], false) ? std::string(kNoFigure)
                                                            : F(GetValue(t, r.col[i], d, c, w, l), "00.00", r.decimalSign)) +
                         S;
                };
                if (r.week[i + 1] == 1) {
                    // Mean, weekday, weekend: the order in which the label line names the three
                    // cells.
                    one(0), one(2), one(3);
                } else {
                    one(r.week[i + 1]);
                }
            }
        }
        b += '\n';
    }
    return out;
}

// Adds a closing line end after the text, whose last row already ends with its own.
void WriteSixColumnFile(const std::filesystem::path& file, const std::string& text) {
    WriteFileAtomic(file, text + "\r\n");
}

// ---- eight columns ----

std::string ScopeCaption(int scope) {
    static const char* const names[14] = {"Årsdata", "Dagar",  "Januari", "Februari",  "Mars",    "April",    "Maj",
                                          "Juni",    "Juli",   "Augusti", "September", "Oktober", "November", "December"};
    return scope >= 0 && scope < 14 ? names[scope] : std::string();
}

// Month scopes start at 2: scope 2 takes text 9209 and scope 13 text 9220. A scope of 14 or more
// has no text number and gets an empty caption.
std::string ScopeCaption(int scope, const TextTable& texts) {
    // The year's data, the days, then January..December of the month list.
    const int n = scope == 0 ? 17325 : scope == 1 ? 19824 : scope < 14 ? 9209 + scope - 2 : 0;
    const std::string builtIn = ScopeCaption(scope);
    return n > 0 ? T(texts, n, builtIn.c_str()) : builtIn;
}

namespace {

// Month 0 stands for the whole year, -1 for the table by days, and 1 to 12 for the months: scope
// 5, April, is month 4. Part and Heading choose their hours and units by this number.
int ScopeMonthOf(int scope) { return scope == 0 ? 0 : scope == 1 ? -1 : scope - 1; }

// The cells of one table being built; rows are appended as they end.
struct Builder {
    // The tables, the run settings and the texts are held by reference and must outlive the
    // builder.
    const CurveTables& t;
    const EightColumnRun& r;
    const TextTable& texts;
    CurveLookup l{};
    int scopeMonth = 0;
    std::vector<std::string> row{};
    std::vector<std::vector<std::string>> rows{};
    std::vector<std::string> notices{};

    void Cell(std::string s) { row.push_back(std::move(s)); }
    std::array<bool, 3> advanced{};  // the running hours of this row have advanced
    // The row is cleared after the move so that it can be filled again, and the flags are reset so
    // that the next row counts its own hours.
    void End() { rows.push_back(std::move(row)), row.clear(), advanced = {}; }
    std::string Num(double v, const char* p) const { return F(v, p, r.decimalSign); }

    std::string Heading(int q) const {
        std::string h = Header(t, texts, q, true);
        if (r.energy) {
            // Must agree with the factors in Part, where the year's energies alone are divided by
            // 1000; those of a month or a single day stay in Wh.
            const std::string unit = scopeMonth == 0 ? "[kWh/m²]" : "[Wh/m²]";
            for (std::size_t at; (at = h.find("[W/m²]")) != std::string::npos;) h.replace(at, 6, unit);
        }
        return h;
    }
    std::string RefHeading() const {
        if (r.ref == 0) return T(texts, 1024);
        if (r.ref == 1) return T(texts, 1025);
        return T(texts, 1026) + std::to_string(r.ref) + ")";
    }

    // `SetDataFPeriod`: the reference cell and the quantity cells of day part p.
    void Part(int p, int k) {
        if (r.ref == 0) Cell(Num(k / 2.0, "00.0"));
        else if (r.ref == 1) Cell(Num(t.ClassMeanTemp(p, k), "00.00"));
        else Cell("?.?");
        const bool month = scopeMonth >= 1;
        // The part of the class's hours that falls in this month; 1 where no month is chosen.
        const float S = month ? t.ClassMonthShare(scopeMonth, k) : 1.0f;
        // Energy factor of day part 1..2 (a day: its hours).
        auto E = [&](int d) -> double {
            // Hours that turn W/m² into energy. In the table by days these are the hours of one
            // day. Otherwise they are the class's scaled hours: 20 W/m² over 150 hours is 3 kWh/m²
            // for the year, and with a month share of 0.1 it is 300 Wh/m² for that month.
            if (scopeMonth == -1) return d == 0 ? 24 : d == 1 ? 10 : 14;
            const double h = t.ClassHours(d, k) * l.HourNorm[d];
            return scopeMonth == 0 ? h / 1000.0 : h * S;
        };
        for (int c = 0; c < 8; ++c) {
            const int q = r.col[c];
            if (q <= 0) continue;
            const int w = r.week[c + 1];
            // "Both weekday and weekend" has no single figure: its marker
            // would otherwise be written, scaled and summed like a value.
            bool both = false;
            // Sets the flag from the value and not from the week part alone, because positions 1
            // and 2 have a proper figure even when both week parts are asked for.
            auto V = [&](int d) {
                const float v = GetValue(t, q, d, k, w, l);
                if (w == 1 && v == -9999.0f) both = true;
                return v;
            };
            // Comes before the kinds, so that no number read from the tables is scaled or summed
            // for such a position.
            if (WithoutFigure(t, q, true)) {
                Cell(kNoFigure);
                continue;
            }
            switch (KindOf(t, q, true)) {
                case Kind::ClassTemp: Cell(Num(k / 2.0, "00.00")); break;
                case Kind::Level:
                    // The whole day weights its parts by their 10 and 14 hours: 20 by day and 8 by
                    // night give (200 + 112) / 24 = 13.
                    Cell(Num(p == 0 ? (10.0 * V(1) + 14.0 * V(2)) / 24.0 : V(p), "00.00"));
                    break;
                case Kind::CumHours: {
                    // The running hours advance once per row and day part,
                    // however many cells show them: they are the hours up to
                    // this class, and a second column advancing them again
                    // would count the class twice.
                    const float s = month ? S : 1.0f;
                    // The whole-day part advances both sums; when the day or the night follows in
                    // the same row, the flags stop it from adding them again.
                    for (int dp = 1; dp <= 2; ++dp)
                        if ((p == 0 || p == dp) && !advanced[dp]) {
                            l.HourSums[dp] += t.ClassHours(dp, k) * s;
                            advanced[dp] = true;
                        }
                    // The sums hold unscaled class hours. The norm comes in here, and separately
                    // for day and night, since the two parts have different norms.
                    Cell(Num(p == 0 ? l.HourSums[1] * l.HourNorm[1] + l.HourSums[2] * l.HourNorm[2]
                                    : l.HourSums[p] * l.HourNorm[p],
                             "00.00"));
                    break;
                }
                case Kind::Hours: {
                    // Hours of day and night add up to those of the whole day, unlike levels,
                    // which are averaged.
                    const double v = p == 0 ? static_cast<double>(V(1)) + V(2) : V(p);
                    Cell(Num(month ? v * S : v, "00.00"));
                    break;
                }
                case Kind::Amount:
                    // For a single day the average over 24 hours times 24 is the sum of both
                    // parts: 30 by day and 20 by night give 300 + 280 = 580 Wh/m².
                    if (r.energy) {
                        // 24 hours: the day's and the night's energies, each by its own hours.
                        const double v = p == 0 ? (scopeMonth == -1 ? (10.0 * V(1) + 14.0 * V(2)) / 24.0 * E(0)
                                                                     : V(1) * E(1) + V(2) * E(2))
                                                : V(p) * E(p);
                        Cell(Num(v, "0.000"));
                    } else if (month && S == 0) {
                        // The class does not occur in this month, so its power is shown as zero.
                        Cell("00.00");
                    } else {
                        Cell(Num(p == 0 ? static_cast<double>(V(1)) + V(2) : V(p), "00.00"));
                    }
                    break;
                case Kind::NoValue: Cell("?.?"); break;
            }
            // By now the cell holds a number made from the marker, perhaps added or scaled, so it
            // is replaced after the switch, in one place for all kinds.
            if (both) row.back() = kNoFigure;
        }
    }

    int Used() const {
        int n = 0;
        for (int q : r.col) n += q > 0;
        return n;
    }
    // Returns the day parts in fixed order: 0 whole day, 1 day, 2 night. The fourth choice asks
    // for day and night as separate parts, and a part chosen both ways still appears once.
    std::vector<int> Parts() const {
        std::vector<int> p;
        if (r.dayParts[0]) p.push_back(0);
        if (r.dayParts[1] || r.dayParts[3]) p.push_back(1);
        if (r.dayParts[2] || r.dayParts[3]) p.push_back(2);
        return p;
    }
    // Writes exactly two rows. Together with the caption row they make the three heading rows that
    // the workbook writer keeps as text, so another row here needs a change there.
    void Headers(int scope, const std::vector<int>& parts) {
        if (scope == 1) Cell(""), Cell("");
        for (int p : parts) {
            const std::string h = p == 0 ? T(texts, 13502, "DYGN") : T(texts, p == 1 ? 1022 : 1023);
            // One cell more than the quantities, for the reference column that Part writes first.
            for (int i = 0; i <= Used(); ++i) Cell(h);
        }
        End();
        if (scope == 1) Cell(T(texts, 13503, "Dagnr")), Cell(T(texts, 838, "Datum"));
        for ([[maybe_unused]] int p : parts) {
            Cell(RefHeading());
            for (int q : r.col)
                if (q > 0) Cell(Heading(q));
        }
        End();
    }
    void Data(int scope, const std::vector<int>& parts) {
        if (scope != 1) {
            for (int k = t.LowestClass; k <= t.HighestClass; ++k) {
                for (int p : parts) Part(p, k);
                End();
            }
            return;
        }
        // Without day temperatures the table by days has no data rows; the notice tells why, and a
        // block's headings stay.
        if (!t.DetaljedTemp) {
            const std::string n = T(texts, 13515, kNoDayTemperatures);
            if (std::find(notices.begin(), notices.end(), n) == notices.end()) notices.push_back(n);
            return;
        }
        static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Gives 366 rows, counted from 0. Day 59 takes off 31 and 28, leaves 0 and becomes 03-01.
        for (int d = 0; d <= 365; ++d) {
            // 2011 has no 29 February; day 365 is 1 January of the next year.
            int m = 0, rest = d % 365;
            while (rest >= monthDays[m]) rest -= monthDays[m++];
            Cell(std::to_string(d));
            Cell((m + 1 < 10 ? "0" : "") + std::to_string(m + 1) + "-" + (rest + 1 < 10 ? "0" : "") +
                 std::to_string(rest + 1));
            // A day is shown through the class of its temperature: -3.3 °C reads class -7. Day and
            // night have their own temperatures, so the parts of one row can come from different
            // classes.
            for (int p : parts) Part(p, ClampClass(RoundHalfEven(2.0 * t.DayTemp(p, std::min(d, 365)))));
            End();
        }
    }
    // Has to run before Data for each scope: the fresh lookup sets the running hours back to zero,
    // and the cleared hot-water flag and hour norms must be set again after it.
    void Begin(int scope) {
        scopeMonth = ScopeMonthOf(scope);
        l = CurveLookup{};
        l.hotWater = true;
        SetHourNorm(t, l, notices, texts);
    }
};

}  // namespace

CurveTable EightColumnTable(const CurveTables& t, const EightColumnRun& r, const TextTable& texts) {
    Builder b{t, r, texts};
    CurveTable out;
    const std::vector<int> parts = b.Parts();
    for (int scope = 0; scope < 14; ++scope) {
        if (!r.scopes[scope]) continue;
        // The block starts at its caption row, so the row count is taken before that row is added.
        out.blocks.push_back({static_cast<int>(b.rows.size()), scope});
        // Needed before the headings, since Heading chooses the energy unit by the month.
        b.scopeMonth = ScopeMonthOf(scope);
        b.Cell(ScopeCaption(scope, texts));
        b.End();
        b.Headers(scope, parts);
        b.Begin(scope);
        b.Data(scope, parts);
    }
    out.rows = std::move(b.rows);
    out.notices = std::move(b.notices);
    return out;
}

// A separator follows the last cell of a row as well.
std::string CurveTableText(const CurveTable& table, const std::string& separator, const std::string& lineEnd) {
    std::string s;
    for (const auto& row : table.rows) {
        for (const auto& c : row) s += c + separator;
        s += lineEnd;
    }
    return s;
}

void WriteCurveTableFile(const std::filesystem::path& file, const CurveTable& table, const std::string& separator) {
    WriteFileAtomic(file, CurveTableText(table, separator, "\r\n"));
}

// Numbers are read back from formatted cells, so the workbook and the preview carry the printed
// decimals and not the full precision.
double CellNumber(const std::string& text) { return Global::ValDot(text); }

void WriteCurveTableWorkbook(const std::filesystem::path& file, const CurveTable& table) {
    XlsxWorkbook book;
    for (std::size_t b = 0; b < table.blocks.size(); ++b) {
        const int first = table.blocks[b].firstRow;
        // A block ends where the next one starts, the last at the end of the rows, so the blocks
        // must be in row order.
        const int end = b + 1 < table.blocks.size() ? table.blocks[b + 1].firstRow : static_cast<int>(table.rows.size());
        for (int i = first; i < end; ++i)
            for (std::size_t c = 0; c < table.rows[i].size(); ++c) {
                const std::string& cell = table.rows[i][c];
                const int row = i + 1, col = static_cast<int>(c) + 1;
                // These cells stay text: the three heading rows, the date column of the table by
                // days, where "03-01" is no number, and cells without a figure.
                if (i - first <= 2 || (table.blocks[b].scope == 1 && col == 2) || cell == kNoFigure)
                    book.Text(row, col, cell);
                else book.Number(row, col, CellNumber(cell));
            }
    }
    book.Save(file);
}

CurvePreview EightColumnPreview(const CurveTables& t, const EightColumnRun& run, const TextTable& texts, int scope) {
    EightColumnRun r = run;
    // The chart expects one day half and one night half, whatever the run asks for; the change is
    // made on a copy.
    r.dayParts = {false, true, true, false};
    Builder b{t, r, texts};
    // Comes before the headings as well as the data, because Heading reads the month it sets.
    b.Begin(scope);
    CurvePreview out;
    out.balanceMean = t.BalanceMean;
    out.headers.push_back("");
    if (scope == 1) out.headers.push_back(T(texts, 13503, "Dagnr")), out.headers.push_back(T(texts, 838, "Datum"));
    for (int p = 1; p <= 2; ++p) {
        out.headers.push_back(T(texts, r.ref == 1 ? 1004 : 1003));
        for (int q : r.col)
            if (q > 0) out.headers.push_back(b.Heading(q));
    }
    b.Data(scope, {1, 2});
    for (auto& row : b.rows) {
        // The empty first cell matches the empty first heading, so one column index fits headings,
        // cells and values.
        row.insert(row.begin(), "");
        std::vector<double> v;
        for (const auto& c : row) v.push_back(CellNumber(c));
        out.values.push_back(std::move(v));
        out.cells.push_back(std::move(row));
    }
    out.notices = std::move(b.notices);
    out.where = scope == 1 ? T(texts, 11403, "Vald dagnr") : T(texts, 11402, "Vald temperatur");
    out.title = scope == 0   ? T(texts, 11400, "Hela året")
                : scope == 1 ? T(texts, 11401, "Hela året i dagar")
                             : ScopeCaption(scope, texts);
    out.firstClass = t.LowestClass;
    return out;
}

std::uint32_t PreviewSeriesColour(int n) {
    static const std::uint32_t colours[15] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFF00, 0x804040,
                                              0xC0C0C0, 0x000000, 0xFFC0C0, 0x00FFFF, 0xC0FFC0,
                                              0xFF00FF, 0x800000, 0x000080, 0x008000, 0xFFFFFF};
    // The second round starts again with the first six colours, then leaves out black: series 21
    // takes the sixth colour and series 22 the eighth. The chart marks series above 15 as
    // patterned, which tells them from the first round.
    if (n >= 1 && n <= 15) return colours[n - 1];
    if (n >= 16 && n <= 21) return colours[n - 16];
    if (n >= 22 && n <= 29) return colours[n - 15];
    return 0x000000;
}

// Draws the preview as series: option 0 shows day and night side by side, 2 the night, 3 the sum
// of both, and other options the day.
PreviewChart PreviewChartOf(const CurvePreview& p, int option) {
    PreviewChart out;
    const int C = static_cast<int>(p.headers.size()) - 2;  // LastColumn
    // Three quantities in a class table make nine headings: the empty one and two halves of a
    // reference and three quantities. C is then 7 and Q is 3.
    const int Q = C / 2;
    if (Q <= 0) return out;
    auto at = [&](std::size_t r, int col) {
        // A column outside a row counts as 0.
        return col >= 0 && col < static_cast<int>(p.values[r].size()) ? p.values[r][col] : 0.0;
    };
    auto header = [&](int col) { return col < static_cast<int>(p.headers.size()) ? p.headers[col] : std::string(); };
    // The labels are the reference temperatures, taken from the night half when the night alone is
    // drawn.
    for (std::size_t r = 0; r < p.values.size(); ++r)
        out.labels.push_back(FormatPattern(at(r, option == 2 ? Q + 2 : 1), "0.0") + " C");
    const int count = option == 0 ? C - 1 : Q;
    for (int s = 1; s <= count; ++s) {
        PreviewSeries ser;
        int col = s + 1;
        if (option == 0) {
            // The night's quantities lie one column further on, past the night's reference at Q +
            // 2. With three quantities series 3 is column 4 and series 4 is column 6.
            col = s <= Q ? s + 1 : s + 2;
            ser.name = header(col) + (s <= Q ? " dag" : " natt");
        } else if (option == 2) {
            col = Q + s + 2;
            ser.name = header(col);
        } else {
            ser.name = header(col);
        }
        for (std::size_t r = 0; r < p.values.size(); ++r)
            ser.values.push_back(option == 3 ? at(r, s + 1) + at(r, Q + s + 2) : at(r, col));
        ser.rgb = PreviewSeriesColour(s);
        ser.patterned = s > 15;
        out.series.push_back(std::move(ser));
    }
    return out;
}

// ---- from a calculated project ----

std::unique_ptr<CurveTables> CurveTablesOf(const KD7module& p) {
    auto out = std::make_unique<CurveTables>();
    CurveTables& t = *out;
    const RunState& run = p.run;
    t.WeekdayWeekendSplit = run.Pl_SplitAny != 0;
    // The per-class tables reach from -100 to 100, so a wider range in the run is cut to them; the
    // export loops use these bounds as indexes unchecked.
    t.LowestClass = std::max<int16_t>(-100, run.Kl_FtempMin(0));
    t.HighestClass = std::min<int16_t>(100, run.Kl_FtempMax(0));
    const ResultState& res = p.results;
    for (int c = -100; c <= 100; ++c) {
        for (int d = 0; d <= 2; ++d) {
            t.ClassHours(d, c) = run.Kv_ClassHours(d, c);
            t.ClassMeanTemp(d, c) = run.Kv_ClassTemp(d, c);
            // The run's hot water is one power per class, the same for both
            // user-day types and without losses of its own: its primary
            // demand is its heat, and the two loss pairs stay 0.
            for (int u = 1; u <= 2; ++u) {
                t.HotWaterByClass(d, c, 0, u) = run.Lv_HotWaterPower(d, 0, c);
                t.HotWaterByClass(d, c, 3, u) = run.Lv_HotWaterPower(d, 0, c);
                t.HotWaterByClass(d, c, 4, u) = run.Lv_HotWaterHeatToHouse(d, 0, c);
            }
        }
        for (int m = 0; m <= 12; ++m) t.ClassMonthShare(m, c) = run.Kv_MonthShareRun(m, c);
        for (int u = 1; u <= 2; ++u) {
            // The negative day parts are copied too, since positions 4 and 6 read them; supply air
            // temperatures are taken from 0 up.
            for (int s = -2; s <= 2; ++s) {
                t.IndoorTemp(u, s, c) = run.ReturnTemp_Room(u, s, c);
                t.IndoorTempFreq(u, s, c) = run.Lv_IndoorTempFreq(u, s, c);
                if (s >= 0) t.SupplyAirTemp(u, s, c) = run.SupplyTempByClass(u, s, c);
            }
            for (int d = 1; d <= 2; ++d) {
                t.AirFlowPerArea(u, d, c) = run.Bv_FlowByClass(u, d, c);
                t.BalansTemp(u, d, c) = run.Lv_BalansTemp(u, d, c);
                t.SolarLoad(u, d, c) = run.Lv_GainPerArea(u, 4, d, c);
                // Q1, Q2, Q4, Q3 from the heating parts 0..3 of the pass.
                static const int slot[4] = {0, 1, 3, 2};
                // Two record slots per heating part, weekday then weekend. Part 2 goes to slots 6
                // and 7 and part 3 to 4 and 5: the order GetValue relies on for positions 9, 17
                // and 18.
                for (int k = 0; k <= 3; ++k)
                    t.ClassPowerRecord(d, c, 2 * slot[k] + (u - 1)) = res.HeatPowerByClass(u, k, d, c);
                // The last index but two, 0 to 5, is the kind that GetValue gets from (q - 21) %
                // 6.
                for (int n = 1; n <= 25; ++n)
                    for (int use = 1; use <= 3; ++use) {
                        // Kinds 0..2 what the unit delivered, 3..5 what it used for
                        // that, each from the pass of its own user-day type.
                        t.UnitClassPower(u, n, use - 1, d, c) = res.UnitConsumerPower(u, n, use, d, c);
                        t.UnitClassPower(u, n, use + 2, d, c) = res.UnitConsumerUsed(u, n, use, d, c);
                    }
            }
        }
    }
    t.Bv_Totalyta = p.building.Bv_Totalyta;
    const auto& set = p.supply.EnergySupply;
    for (int n = 1; n <= std::min<int>(set.NrOfUnits, 25); ++n) {
        std::string name;
        if (n <= set.UnitNr)
            if (auto unit = set.Unit(n)) name = unit->Name;
        // A unit that cannot be fetched still adds an empty name, because the place in the list is
        // the unit's number; skipping it would shift all later units.
        t.UnitNames.push_back(name);
    }
    const ClimateClass& climate = p.climate.tables.MyClimate;
    t.DetaljedTemp = climate.DetaljedTemp;
    if (t.DetaljedTemp)
        for (int part = 0; part <= 2; ++part)
            for (int d = 0; d <= std::min(365, static_cast<int>(ClimateClass::kMaxDay)); ++d)
                t.DayTemp(part, d) = climate.OutDoorTempDayAct(part, d);
    // The balance beside the preview: each item's mean over the classes with
    // weighted hours, the whole day's hours being the day's and the night's.
    for (int part = 0; part <= 2; ++part)
        for (int item = 1; item <= 18; ++item) {
            // The hours decide which classes take part but do not weight them: 4 in a class of 10
            // hours and 8 in a class of 1 hour give a mean of 6.
            double sum = 0;
            int count = 0;
            for (int c = -100; c <= 100; ++c) {
                const double hours = part == 0 ? static_cast<double>(run.Kv_ClassHours(1, c)) + run.Kv_ClassHours(2, c)
                                               : static_cast<double>(run.Kv_ClassHours(part, c));
                // Written as a negation so that hours that are no number are skipped as well.
                if (!(hours > 0)) continue;
                sum += res.BalanceByDayTemp(part, item, c);
                ++count;
            }
            // With no class counted the mean keeps its initial value and nothing is divided by
            // zero.
            if (count > 0) t.BalanceMean[static_cast<std::size_t>(part)][static_cast<std::size_t>(item)] = sum / count;
        }
    return out;
}

}  // namespace kd7
