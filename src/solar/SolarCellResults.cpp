/*
 * Presents the solar cells' energy by month and by temperature class, next to what the electricity
 * consumers use, as two diagrams and a workbook. The constructor does the heavy work: it spreads
 * each solar unit's production over the months and stores it, and the later methods read those
 * stored figures together with the run's results. Values pass through Convert on their way out, so
 * the unit setting sort governs diagrams and workbook alike. The settings sort, dayPart and shown
 * are read at each call, so changing them needs no new object, while a new run does.
 */
#include "solar/SolarCellResults.h"

#include "base/NumericHelpers.h"
#include "platform/XlsxWorkbook.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kd7 {

namespace {

using HoursByMonth = FixedArray<float, Dim<0, 12>, Dim<-100, 100>>;
// Month m's part (1..12) of each class, the twelve adding up to 1.
using MonthWeights = FixedArray<double, Dim<0, 12>, Dim<-100, 100>>;

// The run's copy of the supply set, and not the project's own, so that units and results belong to
// the same run.
const Primärenergi& SetOf(const KD7module& p) { return p.run.SupplyRun.EnergySupply; }

// The language's numbers: the captions 0..12 from the first, then the
// workbook's own labels.
constexpr int kSolarCaptionTexts = 11300;
// The captions take 11300..11312, so these numbers follow directly after them.
constexpr int kSolarCellsText = 11313, kYearText = 11314;
// The month list: January is 9209.
constexpr int kFirstMonthText = 9209;

// The run's month shares of each class as parts adding up to 1, times the
// months' operating shares when given (a month at 0.01 or less counts as
// out of operation). A class the month shares do not place (regrouping can
// give hours to a class the climate's months have none of) takes the months
// of the nearest class they place; with none placed at all, the months go
// by their days. A class whose months are all out of operation keeps them.
MonthWeights MonthWeightsOfRun(const RunState& run, const FixedArray<float, Dim<0, 12>>* operating) {
    // Fills the row with a class's month shares and returns their sum. A share that is negative or
    // not finite counts as 0, and a sum of 0 tells the search below to try another class.
    const auto shares = [&run](int t, std::array<double, 13>& row) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = run.Kv_MonthShareRun(m, t);
            row[static_cast<std::size_t>(m)] = std::isfinite(v) && v > 0 ? v : 0.0;
            sum += row[static_cast<std::size_t>(m)];
        }
        return sum;
    };
    MonthWeights w{};
    for (int t = -100; t <= 100; ++t) {
        std::array<double, 13> row{};
        double sum = 0;
        // Widens the search one class at a time on both sides, the lower class first, so a tie
        // goes to t - d. 200 steps reach from one end of the range to the other. Each try rewrites
        // all twelve months, so nothing is left over from a class that failed.
        for (int d = 0; d <= 200 && !(sum > 0); ++d)
            for (const int near : {t - d, t + d})
                if (!(sum > 0) && near >= -100 && near <= 100) sum = shares(near, row);
        if (!(sum > 0)) {
            for (int m = 1; m <= 12; ++m) row[static_cast<std::size_t>(m)] = Global::DaysInMonth(static_cast<std::int16_t>(m));
            sum = 365;
        }
        if (operating) {
            std::array<double, 13> used{};
            double usedSum = 0;
            for (int m = 1; m <= 12; ++m) {
                const double share = (*operating)(m);
                used[static_cast<std::size_t>(m)] = share > 0.01 ? row[static_cast<std::size_t>(m)] * share : 0.0;
                usedSum += used[static_cast<std::size_t>(m)];
            }
            // With January and July at 0.5 each and July out of operation, usedSum is 0.5 and the
            // division below gives January 1 and July 0. When usedSum is 0 the unreduced row
            // stays, which also keeps that division away from zero.
            if (usedSum > 0) row = used, sum = usedSum;
        }
        for (int m = 1; m <= 12; ++m) w(m, t) = row[static_cast<std::size_t>(m)] / sum;
    }
    return w;
}

}  // namespace

// Finds the power of ten below the value and rounds up to 1, 2, 3, 4, 5 or 10 times it. For 3700
// the decade is 1000, the maximum 4000, the heavy lines come every 1000 and the fine ones every
// 100. An exact 1000 stays in decade 100 and gets the maximum 1000. The maximum equals the decade
// just for values up to 1, zero included; the line steps are then ten times finer so that the grid
// doesn't shrink to a single heavy step.
SolarAxis SolarValueAxis(float largest) {
    SolarAxis a;
    double p = 1;
    while (p * 10 < largest) p *= 10;
    const double y = largest;
    double m = p;
    if (y > 5 * p) m = 10 * p;
    else if (y > 4 * p) m = 5 * p;
    else if (y > 3 * p) m = 4 * p;
    else if (y > 2 * p) m = 3 * p;
    else if (y > p) m = 2 * p;
    a.decade = static_cast<float>(p);
    a.maximum = static_cast<float>(m);
    a.major = static_cast<float>(m == p ? 0.1 * p : p);
    a.minor = static_cast<float>(m == p ? 0.01 * p : 0.1 * p);
    return a;
}

const std::array<const char*, 13>& SolarCellResults::Captions() {
    static const std::array<const char*, 13> c{"Totalen för varje enhet", "Fastighetsbelysning", "Fastighetsmaskiner",
                                               "Fastighetsel extra",      "Kompressor luftkyla", "Kompressor vattenkyla",
                                               "Fläktel",                 "Brukarbelysning",     "Brukarmaskiner",
                                               "Brukarextrael",           "Radiatorvärme",       "Värme ventilation",
                                               "Värme varmvatten"};
    return c;
}

// The number is checked before the table is indexed, and one outside 0..kConsumers gives an empty
// string. Caption 12 asks for text 11312 and falls back on the built-in Swedish.
std::string SolarCellResults::Caption(int j, const Texts& texts) {
    if (j < 0 || j > kConsumers) return {};
    return TextOrDefault(texts, kSolarCaptionTexts + j, Captions()[static_cast<std::size_t>(j)]);
}

Colour SolarCellResults::ColourOf(int j) {
    if (j >= 1 && j <= 3) return RGB(192, 255, 192);
    if (j == 4 || j == 5) return RGB(0, 0, 255);
    if (j == 6) return RGB(192, 192, 192);
    if (j >= 7 && j <= 9) return RGB(0, 255, 0);
    return RGB(255, 0, 0);
}

// unitIds_ and production_ grow together, one entry for each solar unit, and must stay in step.
// Elsewhere p counts these entries from 1 and is not the unit's number in the supply set: if units
// 2 and 5 are solar cells, p = 2 means unit 5.
SolarCellResults::SolarCellResults(const KD7module& project, Texts texts) : p_(project), texts_(std::move(texts)) {
    shown.fill(true);
    const Primärenergi& set = SetOf(project);
    // The run booked each unit's production by the run's own classes (the
    // climate's hours regrouped by the building's inertia) and keeps it as a
    // power over their hours: the months come from those hours, split by the
    // run's month shares of each class, so that they make the run's year.
    const RunState& run = project.run;
    // Classes run from -100 to 100 and are stored at t + 100. Part 0 is the sum of parts 1 and 2.
    // The table must be complete before the unit loop below, which multiplies it by the month
    // weights.
    for (int t = -100; t <= 100; ++t) {
        const auto c = static_cast<std::size_t>(t + 100);
        classHours_[1][c] = run.Kv_ClimateClassHours(1, t);
        classHours_[2][c] = run.Kv_ClimateClassHours(2, t);
        classHours_[0][c] = classHours_[1][c] + classHours_[2][c];
    }
    const MonthWeights plain = MonthWeightsOfRun(run, nullptr);
    FixedArray<float, Dim<0, 12>> operating{};
    for (int m = 0; m <= 12; ++m) operating(m) = project.loads.Lv_MonthFraction(0, m);
    // Unless the unit's electricity is exported, a month out of operation
    // gets none of it: each class's production goes to the class's months
    // in operation instead, so the months still make the year.
    const MonthWeights inOperation = MonthWeightsOfRun(run, &operating);
    FixedArray<float, Dim<0, 12>> whole{};
    for (int m = 0; m <= 12; ++m) whole(m) = 1.0f;
    for (int u = 1; u <= std::clamp<int>(set.UnitNr, 0, 25); ++u) {
        const auto unit = set.Unit(u);
        if (!unit || unit->Heater_Nr != 14) continue;
        unitIds_.push_back(static_cast<std::int16_t>(u));
        const MonthWeights& weights = unit->Solceller_Export == 1 ? plain : inOperation;
        std::array<std::array<float, 13>, 3> months{};
        // Each part gets its own table of hours by month and class. Because a class's weights add
        // up to 1, its hours over the twelve months add up to the hours it had in the run. Month 0
        // is left at 0 in the stored figures.
        for (int a = 0; a <= 2; ++a) {
            HoursByMonth hours{};
            for (int t = -100; t <= 100; ++t)
                for (int m = 1; m <= 12; ++m)
                    hours(m, t) = static_cast<float>(
                        classHours_[static_cast<std::size_t>(a)][static_cast<std::size_t>(t + 100)] * weights(m, t));
            // The export setting is in the weights: the unit's own scaling by
            // the operating share would lose the months out of operation.
            for (int m = 1; m <= 12; ++m)
                months[static_cast<std::size_t>(a)][static_cast<std::size_t>(m)] =
                    unit->SolCellMonthEnergy(a, m, hours, whole);
        }
        production_.push_back(months);
    }
}

// Takes Wh/m² of floor area. With 50 Wh/m² on 200 m² the total is 10000 Wh, given as 10 kWh by
// default, 0.01 MWh for sort 1 and the untouched 50 for sort 2. sorttext must name the same unit
// for each case.
float SolarCellResults::Convert(float v) const {
    const float area = p_.building.Bv_Totalyta;
    switch (sort) {
        case 1: return v * area / 1000000.0f;
        case 2: return v;
        default: return v * area / 1000.0f;
    }
}

std::string SolarCellResults::sorttext() const {
    switch (sort) {
        case 1: return " MWh";
        case 2: return " Wh/m²";
        default: return " kWh";
    }
}

// A unit position outside the list gives 0, but a part or month outside its range throws
// std::out_of_range from at().
float SolarCellResults::Production(int p, int part, int m) const {
    if (p < 1 || p > SolarUnitCount()) return 0;
    return production_.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(part)).at(static_cast<std::size_t>(m));
}

// Lighting, machines and extra electricity each appear twice: numbers 1..3 take the building's
// part of the result and 7..9 the users' part of the same result. Numbers 10..12 come from the
// heating units, where j - 9 gives the part 1..3. Another number gives 0.
float SolarCellResults::ConsumerValue(int j, int m) const {
    const ResultatClass& r = p_.results.MonthResultSets(1, m);
    const BBR_Class& b = p_.run.RegulationCheckRun;
    const int dp = dayPart;
    switch (j) {
        case 1: return r.LightPart()->Ene(dp) * b.GETFASTPART(1);
        case 2: return r.AuxPart()->Ene(dp) * b.GETFASTPART(2);
        case 3: return r.ExtraEl()->Ene(dp) * b.GETFASTPART(3);
        case 4: return r.CoolMachEl()->Ene(dp);
        case 5: return r.CoolMachWaterEl()->Ene(dp);
        case 6: return r.FanPart()->Ene(dp);
        case 7: return r.LightPart()->Ene(dp) * b.GETBRUKPART(1);
        case 8: return r.AuxPart()->Ene(dp) * b.GETBRUKPART(2);
        case 9: return r.ExtraEl()->Ene(dp) * b.GETBRUKPART(3);
        default: break;
    }
    if (j < 10 || j > 12) return 0;
    // The last electric heating unit that serves the part gives the value.
    const Primärenergi& set = SetOf(p_);
    float v = 0;
    for (int u = 1; u <= std::clamp<int>(set.UnitNr, 0, 25); ++u) {
        const auto unit = set.Unit(u);
        if (!unit || unit->FuelNr != 3) continue;
        const std::int16_t serves = j == 10 ? unit->DoRad : j == 11 ? unit->DoVent : unit->DoWater;
        if (serves != 0) v = set.EnergyMonth_CAL(0, j - 9, 1, u, m);
    }
    return v;
}

// Kind 1 is the production of the first solar unit and ignores j; any other kind is consumer j.
float SolarCellResults::GetMonthValue(int kind, int j, int m) const {
    if (kind == 1) return Convert(Production(1, dayPart, m));
    return Convert(ConsumerValue(j, m));
}

// Production and consumption stand side by side in the month view, so the larger of the two
// columns decides the axis. Hidden consumers are left out, which lets the axis shrink when they
// are switched off.
float SolarCellResults::LargestMonthValue() const {
    float y = 0;
    for (int m = 1; m <= 12; ++m) {
        y = std::max(y, GetMonthValue(1, 1, m));
        float sum = 0;
        for (int j = 1; j <= kConsumers; ++j)
            if (shown[static_cast<std::size_t>(j)]) sum += GetMonthValue(2, j, m);
        y = std::max(y, sum);
    }
    return y;
}

// Walks the priority levels from 1 to 12 and stacks a consumer when GETPRI matches it to the
// level, so the first to be served lies at the bottom. Month 3 has its production at x 21..25 and
// its consumers at 25..29, which leaves a gap of 2 before month 4. P and C hold the height reached
// so far in each month.
std::vector<SolarBar> SolarCellResults::MonthBars() const {
    std::vector<SolarBar> bars;
    if (SolarUnitCount() == 0) return bars;
    const auto unit = SetOf(p_).Unit(SolarUnitId(1));
    if (!unit) return bars;
    std::array<double, 13> P{}, C{};
    bool first = true;
    for (int level = 1; level <= 12; ++level)
        for (int j = 1; j <= kConsumers; ++j) {
            if (!BBR_Class::GETPRI(*unit, level, j, 25)) continue;
            // The production column is added once, at the first match and before the shown test,
            // so hiding that consumer doesn't remove it. Without a match at any level there are no
            // bars at all.
            if (first) {
                first = false;
                for (int m = 1; m <= 12; ++m) {
                    const double v = GetMonthValue(1, 1, m);
                    bars.push_back({10.0 * (m - 1) + 1, P[static_cast<std::size_t>(m)], 10.0 * (m - 1) + 5,
                                    P[static_cast<std::size_t>(m)] + v, RGB(255, 255, 0)});
                    P[static_cast<std::size_t>(m)] += v;
                }
            }
            if (!shown[static_cast<std::size_t>(j)]) continue;
            for (int m = 1; m <= 12; ++m) {
                const double v = GetMonthValue(2, j, m);
                bars.push_back({10.0 * (m - 1) + 5, C[static_cast<std::size_t>(m)], 10.0 * (m - 1) + 9,
                                C[static_cast<std::size_t>(m)] + v, ColourOf(j)});
                C[static_cast<std::size_t>(m)] += v;
            }
        }
    return bars;
}

void SolarCellResults::DrawMonthView(DrawingSurface& s) const {
    const SolarAxis a = SolarValueAxis(LargestMonthValue());
    const double M = a.maximum;
    s.clear();
    s.setScale(-10, 1.1 * M, 130, -0.1 * M);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    s.setForeColour(RGB(192, 192, 192));
    // The small allowance on the maximum keeps the top line when the float step times i lands just
    // above M. The same holds for the other grid loops.
    for (int i = 0; i * a.minor <= M * 1.0001; ++i) s.line(0, i * a.minor, 120, i * a.minor);
    s.setLineWidth(2);
    s.setForeColour(RGB(0, 0, 0));
    for (int i = 0; i * a.major <= M * 1.0001; ++i) s.line(0, i * a.major, 120, i * a.major);
    s.setLineWidth(1);
    // The bars come after the grid so that they cover it, and each outline after its own fill.
    for (const SolarBar& b : MonthBars()) {
        s.fillBox(b.x1, b.y1, b.x2, b.y2, b.colour);
        s.setForeColour(RGB(0, 0, 0));
        s.box(b.x1, b.y1, b.x2, b.y2);
    }
    s.printAt(0, M, " " + std::to_string(std::llround(M)) + sorttext(), RGB(0, 0, 0));
}

// The unit gives a mean power for the class, so it is multiplied by the class's hours to make
// energy. Both factors must use the same day part, hence the one clamped value.
float SolarCellResults::GetTempValue(int p, int t) const {
    if (p < 1 || p > SolarUnitCount() || t < -100 || t > 100) return 0;
    const auto unit = SetOf(p_).Unit(SolarUnitId(p));
    if (!unit) return 0;
    const int part = std::clamp(dayPart, 0, 2);
    return Convert(unit->SolCellEnergy(part, t) *
                   classHours_[static_cast<std::size_t>(part)][static_cast<std::size_t>(t + 100)]);
}

void SolarCellResults::DrawTemperatureView(DrawingSurface& s) const {
    float largest = 0;
    for (int m = 1; m <= 12; ++m) largest = std::max(largest, GetMonthValue(1, 1, m));
    const SolarAxis a = SolarValueAxis(largest);
    const double M = a.maximum;
    const double margin = 0.05 * 200;
    s.clear();
    s.setScale(-100 - margin, 1.1 * M, 100 + margin, -0.1 * M);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    s.setForeColour(RGB(192, 192, 192));
    for (int i = 0; i * a.minor <= M * 1.0001; ++i) s.line(-100, i * a.minor, 100, i * a.minor);
    s.setLineWidth(2);
    s.setForeColour(RGB(0, 0, 0));
    for (int i = 0; i * a.major <= M * 1.0001; ++i) s.line(-100, i * a.major, 100, i * a.major);
    s.setLineWidth(1);
    s.line(0, 0, 0, M);
    // Ticks stand at every second class and labels at every twentieth, written as half the class
    // number: class 40 carries the label 20.
    for (int t = -100; t <= 100; t += 2) {
        const bool labelled = t % 20 == 0;
        s.line(t, 0, t, labelled ? -M / 40 : -M / 60);
        if (labelled) s.printAt(t, -M / 20, std::to_string(t / 2), RGB(0, 0, 0));
    }
    // Holds the height reached in each class, so that a second solar unit is stacked on the first
    // instead of covering it.
    std::array<double, 201> top{};
    for (int p = 1; p <= SolarUnitCount(); ++p) {
        for (int t = -100; t <= 100; ++t) {
            const double v = GetTempValue(p, t);
            if (!(v > 0)) continue;
            double& at = top[static_cast<std::size_t>(t + 100)];
            s.fillBox(t - 0.5, at, t + 0.5, at + v, RGB(255, 255, 0));
            s.setForeColour(RGB(0, 0, 0));
            s.box(t - 0.5, at, t + 0.5, at + v);
            at += v;
        }
        // Redraws the zero line, which the fills of the unit's bars have partly covered.
        s.line(-100, 0, 100, 0);
    }
    s.printAt(-100, M, " " + std::to_string(std::llround(M)) + sorttext(), RGB(0, 0, 0));
}

void SolarCellResults::Export(const std::filesystem::path& file) const {
    XlsxWorkbook w;
    w.SheetName(TextOrDefault(texts_, kSolarCellsText, "Solceller"));
    const float area = p_.building.Bv_Totalyta;
    const Primärenergi& set = SetOf(p_);
    // Writes one table and returns the first free column after it. Row 2 has the headings, row 3
    // the year and rows 4..15 the months, with the labels in the column before firstColumn. The
    // columns follow in a fixed order: solar units, consumers 1..9, then heating. c has to advance
    // with each column written, since the next group starts where it stands.
    auto block = [&](int firstColumn, const std::string& heading, float divide) {
        const int label = firstColumn - 1;
        w.Text(2, label, heading);
        w.Text(2, firstColumn, TextOrDefault(texts_, kSolarCellsText, "Solceller"));
        w.Text(3, label, TextOrDefault(texts_, kYearText, "År"));
        for (int m = 1; m <= 12; ++m)
            w.Text(m + 3, label,
                   TextOrDefault(texts_, kFirstMonthText + m - 1, Global::MonthText(static_cast<std::int16_t>(m))));
        int c = firstColumn;
        for (int p = 1; p <= SolarUnitCount(); ++p, ++c) {
            // Each unit's own production; its year is the sum of its months
            // (the unit's stored year total is not kept by the calculation).
            double year = 0;
            for (int m = 1; m <= 12; ++m) {
                const float v = Convert(Production(p, dayPart, m));
                year += v;
                w.Number(m + 3, c, v / divide);
            }
            w.Number(3, c, year / divide);
        }
        for (int j = 1; j <= 9; ++j, ++c) {
            w.Text(2, c, Caption(j, texts_));
            w.Number(3, c, GetMonthValue(2, j, 0) / divide);
            for (int m = 1; m <= 12; ++m) w.Number(m + 3, c, GetMonthValue(2, j, m) / divide);
        }
        // Here each electric heating unit gets its own columns, one for each part it serves,
        // whereas ConsumerValue answers with a single unit's figure. The captions may therefore
        // repeat from unit to unit.
        for (int u = 1; u <= std::clamp<int>(set.UnitNr, 0, 25); ++u) {
            const auto unit = set.Unit(u);
            if (!unit || unit->FuelNr != 3) continue;
            const std::int16_t serves[3] = {unit->DoRad, unit->DoVent, unit->DoWater};
            for (int part = 1; part <= 3; ++part) {
                if (serves[part - 1] == 0) continue;
                w.Text(2, c, Caption(part + 9, texts_));
                w.Number(3, c, Convert(set.Energy(0, part, 1, u)) / divide);
                for (int m = 1; m <= 12; ++m) w.Number(m + 3, c, Convert(set.EnergyMonth_CAL(0, part, 1, u, m)) / divide);
                ++c;
            }
        }
        return c;
    };
    // With one solar unit and no electric heating the first table fills columns 3..12 and returns
    // 13. The second then has its labels in column 15 and its figures from 16, which leaves
    // columns 13 and 14 empty.
    const int next = block(3, "kWh", 1);
    // A floor area of zero or less is replaced by 1 to avoid dividing by it.
    block(next + 3, "kWh/m2", area > 0 ? area : 1);
    w.Save(file);
}

}  // namespace kd7
