/*
 * Gives the heat balance at an outdoor-temperature class as chart columns, table cells and sheet
 * cells. A figure starts in ClassValue as a mean power in W/m², and SetDataForTemp converts it
 * with the class's hours and the building's area. Charts and tables gather items 1..17 plus the
 * unbooked free heat, the adjoining part and the intake, then close each column with a storage
 * figure of minus their sum. Cell adds the comparisons with the year, which run over all classes
 * instead of one. SheetRows and SheetOf only reorder a finished table for the workbook.
 */
#include "output/HeatBalanceByClass.h"

#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// The hot-water items 20..22 of the class table; 1..19 are the balance parts.
constexpr const char* kHotWaterItemText[3] = {"Värme till bortfört vatten", "Värme från tappvatten",
                                              "Avloppsförluster"};

// The item must be 1..22: from 20 on it indexes the three hot-water texts directly, so 23 would
// read past the array. ClassBalanceItemText checks the range before it calls.
std::string ItemDefaultText(int item) {
    if (item >= 20) return kHotWaterItemText[item - 20];
    return std::string(BalancePartCaption(item));
}

// Rounds first and looks at the sign afterwards: -0.004 with two decimals prints as "-0.00" and
// becomes "0.00", while "-0.01" keeps its minus because the 1 is found.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    // Never "-0.00".
    if (t.front() == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
    return t;
}

// Classes are half degrees, so -100..100 spans -50..50 °C. The tables by class are read within
// these bounds.
int ClampClass(int c) { return std::clamp(c, -100, 100); }

// Same order as the columns, which read periods 1, 2 and 0. A change here must follow
// kPeriodOfColumn in both table builders.
std::array<std::string, 3> Heads(const Texts& texts) {
    return {TextOrDefault(texts, 13511, "Dag"), TextOrDefault(texts, 13512, "Natt"), TextOrDefault(texts, 13513, "Totalt")};
}

}  // namespace

// The chart's series run in legend order, not item order: series 1 and 2 are the hot-water items
// 20 and 21, series 3..9 are items 7 down to 1, and 10..19 are items 8..17. The results 999 and
// 9999 are no items; ChartOverRange skips them and fills those series itself.
int GetIndexOfCurve(int series) {
    static constexpr int kItems[23] = {9999, 20, 21, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 999, 9999};
    if (series == kUnbookedFreeHeatSeries) return kUnbookedFreeHeatItem;
    if (series == kAdjoiningPartSeries) return kAdjoiningPartItem;
    if (series == kIntakeSeries) return kIntakeItem;
    return series >= 1 && series <= 22 ? kItems[series] : 9999;
}

// The three items 26..28 lie outside the language's run of item texts, so they are tested first.
// Any other item outside 1..22 gives an empty text.
std::string ClassBalanceItemText(int item, const Texts& texts) {
    // The year's balance names the unbooked free heat with the same words.
    if (item == kUnbookedFreeHeatItem) return TextOrDefault(texts, 20252, "Fri värme ej bokförd (över gränserna)");
    if (item == kAdjoiningPartItem) return TextOrDefault(texts, 20860, "Transmission till angränsande byggnadsdel");
    if (item == kIntakeItem) return TextOrDefault(texts, 20800, "Värme från luftintaget före aggregatet");
    // Item i is language text 18000 + i.
    return item >= 1 && item <= 22 ? TextOrDefault(texts, 18000 + item, ItemDefaultText(item)) : std::string();
}

// With the default rounding mode a half goes to the even class: 2.25 °C gives 4.5 and class 4,
// while 2.75 °C gives 5.5 and class 6.
int ClassOfTemperature(double celsius) { return static_cast<int>(std::nearbyint(2 * celsius)); }

// Only the three separate items have their class clamped here. For the other items the caller must
// pass a class within -100..100, as SetDataForTemp and SumOverClasses do.
double HeatBalanceByClass::ClassValue(int period, int item, int cls) const {
    if (item == kUnbookedFreeHeatItem) return p_.results.FreeHeatNotBookedByClass(period, std::clamp(cls, -100, 100));
    if (item == kAdjoiningPartItem) return p_.results.AdjoiningPartByClass(period, std::clamp(cls, -100, 100));
    if (item == kIntakeItem) return p_.results.IntakeByClass(period, std::clamp(cls, -100, 100));
    return p_.results.BalanceByDayTemp(period, item, cls);
}

bool HeatBalanceByClass::UnbookedShown() const { return p_.results.FreeHeatNotBooked != 0.0f; }

bool HeatBalanceByClass::AdjoiningShown() const { return p_.results.YearResultSet.HeatToAdjoiningPart()->Ene(0) != 0.0f; }

bool HeatBalanceByClass::IntakeShown() const {
    // A curve may warm the air as much in winter as it cools it in summer:
    // either day part's share tells.
    const FysikalClass& q = *p_.results.YearResultSet.HeatToIntake();
    return q.Ene(1) != 0.0f || q.Ene(2) != 0.0f;
}

// With 10 W/m², 50 hours in the class and 200 m², units 0 to 3 give 10 W/m², 500 Wh/m², 2 kW and
// 100 kWh. An item or period out of range gives 0, whereas a class out of range is moved to the
// nearest end.
double HeatBalanceByClass::SetDataForTemp(int item, int cls, int period, int unit) const {
    if ((item < 0 || item > 25) && item != kUnbookedFreeHeatItem && item != kAdjoiningPartItem && item != kIntakeItem)
        return 0;
    if (period < 0 || period > 2) return 0;
    cls = ClampClass(cls);
    const double b = ClassValue(period, item, cls);
    const auto& hours = p_.run.Kv_ClimateClassHours;
    const double area = p_.building.Bv_Totalyta;
    // The whole day's hours are added up from day and night rather than read from a slot 0. The
    // table builders count the hours they display the same way, so energy, power and hours in a
    // column agree.
    const double perArea =
        b * (period == 0 ? static_cast<double>(hours(1, cls)) + hours(2, cls) : static_cast<double>(hours(period, cls)));
    switch (unit) {
        case 0: return b;
        case 1: return perArea;
        case 2: return b * area / 1000;
        default: return perArea * area / 1000;
    }
}

// The sign of the balance part is applied here, so that the result can be set against the class
// figures, where losses are negative too. The result stays in Wh/m²; Cell converts it when the
// table is for the whole building.
double HeatBalanceByClass::YearPartEnergy(int period, int item) const {
    const ResultatClass& y = p_.results.YearResultSet;
    const int p = std::clamp(period, 0, 2);
    if (item == kUnbookedFreeHeatItem)
        return p == 0 ? p_.results.FreeHeatNotBooked : p_.results.FreeHeatNotBookedPart(p);
    if (item == kAdjoiningPartItem) return BalancePartSign(kBalanceAdjoiningPart) * BalancePart(y, kBalanceAdjoiningPart).Ene(p);
    if (item == kIntakeItem) return BalancePartSign(kBalanceIntake) * BalancePart(y, kBalanceIntake).Ene(p);
    // A 0 here also tells Cell that there is no year figure to compare with, and it then prints
    // "Sum=" instead of a difference.
    if (item < 1 || item > kBalanceParts) return 0;
    return BalancePartSign(item) * BalancePart(y, item, 1).Ene(p);
}

int HeatBalanceByClass::MinClass() const { return p_.run.Kl_FtempMin(0); }
int HeatBalanceByClass::MaxClass() const { return p_.run.Kl_FtempMax(0); }

// Makes one column per half degree from v[1] to v[2], both ends included: -20 to 20 °C gives
// classes -40..40 and 81 columns. The value title is set even when the range is empty and nothing
// is drawn.
HeatBalanceByClass::Chart HeatBalanceByClass::ChartOverRange(const BalanceViewSettings& s) const {
    Chart c;
    const int period = std::clamp(static_cast<int>(s.v[0]), 0, 2), unit = static_cast<int>(s.v[5]);
    // The range in class units, within −25 … +25 °C.
    const double from = std::clamp(2.0 * s.v[1], -50.0, 50.0), to = std::clamp(2.0 * s.v[2], -50.0, 50.0);
    const int first = static_cast<int>(std::nearbyint(from)), last = static_cast<int>(std::nearbyint(to));
    static const char* kUnits[] = {" [W/m²]", " [Wh/m²]", " [kW]", " [kWh]"};
    // Even units are powers and odd units are energies, which picks the word before the unit. The
    // range test must come first, as the unit also indexes kUnits.
    c.valueTitle = unit >= 0 && unit <= 3 ? (unit % 2 == 0 ? TextOrDefault(texts_, 13571, "Effekt")
                                                           : TextOrDefault(texts_, 13572, "Energi")) +
                                                kUnits[unit]
                                          : "undef";
    // A range typed backwards lands here: from 5 to 2 °C gives classes 10 and 4, a count of -5,
    // and drawn stays false.
    if (last - first + 1 <= 0) return c;
    c.drawn = true;
    c.firstClass = first;
    for (int cls = first; cls <= last; ++cls) {
        const double t = cls / 2.0;
        // Even classes are whole degrees and need no decimal: class 4 reads "2C" and class 5
        // "2.5C". The remainder of a negative odd class is -1, which is also not 0, so -5
        // correctly reads "-2.5C".
        std::string label = Fixed(t, cls % 2 == 0 ? 0 : 1);
        c.columns.push_back((t >= 0 ? " " : "") + label + "C");
        std::array<double, 26> col{};
        double sum = 0;
        for (int series = 1; series <= kIntakeSeries; ++series) {
            const int item = GetIndexOfCurve(series);
            const bool ownItem = item == kUnbookedFreeHeatItem || item == kAdjoiningPartItem || item == kIntakeItem;
            // Drops 999 and 9999, the storage and imbalance series. Their slots 21 and 22 are
            // filled after the loop, once the sum is complete.
            if (item > 22 && !ownItem) continue;
            col[static_cast<std::size_t>(series)] = SetDataForTemp(item, cls, period, unit);
            // The hot-water items 20..22 get their own series but stay out of the sum, so they do
            // not move the storage figure.
            if (item <= 19 || ownItem) sum += col[static_cast<std::size_t>(series)];
        }
        // Losses are already negative: gains of 30 and losses of -25 sum to 5, and the storage
        // shows -5. The column then adds up to 0, which is why the imbalance series is set to 0.
        col[21] = -sum;  // what the building stores closes the column
        col[22] = 0;
        c.values.push_back(col);
    }
    return c;
}

// Collects what Cell needs for a mean or a total. For energy units each class is weighted with its
// hours; for power units the powers are added as they are, and Cell divides by the number of
// classes. Classes with 10 and 20 W/m² thus average 15 whatever their hours.
HeatBalanceByClass::Summed HeatBalanceByClass::SumOverClasses(int item, int period, int unit) const {
    // The weighted class hours with the whole day as day + night, on a copy:
    // the run's own table is not touched.
    const auto& h = p_.run.Kv_ClassHours;
    auto hoursOf = [&h](int per, int c) {
        return per == 0 ? static_cast<double>(h(1, c)) + h(2, c) : static_cast<double>(h(per, c));
    };
    const double area = p_.building.Bv_Totalyta;
    Summed s;
    for (int c = -100; c <= 100; ++c) {
        const double hours = hoursOf(period, c);
        // A class without hours must not count, or it would pull down the mean that is divided by
        // count.
        if (hours == 0) continue;
        const double b = ClassValue(period, item, c);
        ++s.count;
        s.hours += hours;
        switch (unit) {
            case 0: s.sum += b; break;
            case 1: s.sum += b * hours; break;
            case 2: s.sum += b * area / 1000; break;
            default: s.sum += b * hours * area / 1000; break;
        }
    }
    return s;
}

// Normal reads the single class cls. The other modes ignore cls and sum over all classes, so their
// figure depends only on item, period and unit.
std::string HeatBalanceByClass::Cell(int item, int cls, int period, int unit, ClassBalanceMode mode) const {
    if (mode == ClassBalanceMode::Normal) return Fixed(SetDataForTemp(item, cls, period, unit), 2);
    const Summed s = SumOverClasses(item, period, unit);
    const bool energy = unit == 1 || unit == 3;
    // A period without a class with hours has a mean of 0.
    const double figure = energy ? s.sum : (s.count > 0 ? s.sum / s.count : 0.0);
    if (mode == ClassBalanceMode::Sum) return Fixed(figure, energy ? 0 : 2);
    // The year's energy in the unit of the table (Wh/m², or kWh for the
    // whole building), as an hourly mean for the power units.
    double y = YearPartEnergy(period, item);
    // Units outside 0..3 are converted as well, because SetDataForTemp and SumOverClasses treat
    // them as kWh.
    if (unit == 2 || unit == 3 || unit < 0 || unit > 3) y = y * p_.building.Bv_Totalyta / 1000;
    if (mode == ClassBalanceMode::Diff) {
        // An energy is compared directly: 5200 summed against 5000 for the year gives "200.00",
        // and as a percentage "4.000%".
        if (energy) return Fixed(figure - y, 2);
        // Without a year figure or without hours there is no hourly mean to subtract, so the plain
        // sum is shown. The "Sum=" prefix also makes SheetOf keep the cell as text.
        if (y == 0 || s.hours == 0) return "Sum=" + Fixed(s.sum, 0);
        return Fixed(figure - y / s.hours, 2);
    }
    if (y == 0 || (!energy && s.hours == 0)) return "Sum=" + Fixed(s.sum, 0);
    // For a power the year's energy is first spread over the hours: 50000 Wh/m² over 5000 hours is
    // 10 W/m², and a class mean of 12 differs by 20.000%.
    const double ratio = energy ? (figure - y) / y : (figure - y / s.hours) / (y / s.hours);
    return Fixed(100 * ratio, 3) + "%";
}

HeatBalanceByClass::Table HeatBalanceByClass::TableAtTemperature(BalanceViewSettings& s, ClassBalanceMode mode) const {
    Table t;
    // The limit is written back into the caller's settings, which is why s is not const. The class
    // and the headline below both rely on the limited value.
    s.v[3] = std::clamp(s.v[3], -50.0f, 50.0f);
    const int cls = ClampClass(ClassOfTemperature(s.v[3]));
    t.cls = cls;
    const int unit = static_cast<int>(s.v[5]);
    const int u = std::clamp(static_cast<int>(p_.run.USERDAY_I), 1, 2);
    t.indoorDay = Fixed(p_.run.ReturnTemp_Room(u, 1, cls), 1);
    t.indoorNight = Fixed(p_.run.ReturnTemp_Room(u, 2, cls), 1);
    t.outdoorDay = Fixed(p_.run.Kv_ClassTemp(1, cls), 1);
    t.outdoorNight = Fixed(p_.run.Kv_ClassTemp(2, cls), 1);
    const std::string temp = Fixed(s.v[3], 1);
    static const char* kUnit[] = {"W/m²", "Wh/m²", "kW", "kWh"};
    // A unit outside 0..3 gets the kWh headline, matching the default branch that computes the
    // figures.
    const int h = unit >= 0 && unit <= 3 ? unit : 3;
    t.headline = h % 2 == 0 ? TextWith(texts_, 18027, "Effekter vid fiktiv utetemperatur = %1 °C i %2", {temp, kUnit[h]})
                            : TextWith(texts_, 18028, "Energier vid fiktiv utetemperatur = %1 °C i %2", {temp, kUnit[h]});
    t.heads = Heads(texts_);
    t.unbooked = UnbookedShown();
    t.adjoining = AdjoiningShown();
    t.intake = IntakeShown();
    // Columns: day, night, whole day.
    constexpr int kPeriodOfColumn[3] = {1, 2, 0};
    for (int col = 0; col < 3; ++col) {
        const int period = kPeriodOfColumn[col];
        double sum = 0;
        for (int item = 1; item <= 17; ++item) {
            t.cells[static_cast<std::size_t>(item)][static_cast<std::size_t>(col)] = Cell(item, cls, period, unit, mode);
            // The sum always takes the class's own figures, whatever the mode. Row 18 therefore
            // shows the storage at this class even when the rows above it show sums or differences
            // over all classes.
            sum += SetDataForTemp(item, cls, period, unit);
        }
        // The free heat the limits leave out, a gain the building receives.
        t.cells[kUnbookedFreeHeatRow][static_cast<std::size_t>(col)] =
            Cell(kUnbookedFreeHeatItem, cls, period, unit, mode);
        sum += SetDataForTemp(kUnbookedFreeHeatItem, cls, period, unit);
        // The heat to the adjoining part, a loss the storage does not hold.
        t.cells[kAdjoiningPartRow][static_cast<std::size_t>(col)] = Cell(kAdjoiningPartItem, cls, period, unit, mode);
        sum += SetDataForTemp(kAdjoiningPartItem, cls, period, unit);
        // The heat the intake gives the air, which the storage does not hold either.
        t.cells[kIntakeRow][static_cast<std::size_t>(col)] = Cell(kIntakeItem, cls, period, unit, mode);
        sum += SetDataForTemp(kIntakeItem, cls, period, unit);
        // What the building stores at this class closes its balance, so
        // nothing is left unbalanced.
        t.cells[18][static_cast<std::size_t>(col)] = Fixed(-sum, 2);
        t.cells[19][static_cast<std::size_t>(col)] = Fixed(0, 2);
        t.cells[20][static_cast<std::size_t>(col)] = TextOrDefault(texts_, 18026, "Frekvens i timmar");
        const auto& hours = p_.run.Kv_ClimateClassHours;
        const double hrs = period == 0 ? static_cast<double>(hours(1, cls)) + hours(2, cls)
                                       : static_cast<double>(hours(period, cls));
        t.cells[21][static_cast<std::size_t>(col)] = Fixed(hrs, 1);
        // Rows 22, 23 and 24 hold items 21, 20 and 22 in that order; SheetOf repeats the mapping
        // for the texts. They show the class figure in every mode and are not part of the sum.
        t.cells[22][static_cast<std::size_t>(col)] = Fixed(SetDataForTemp(21, cls, period, unit), 2);
        t.cells[23][static_cast<std::size_t>(col)] = Fixed(SetDataForTemp(20, cls, period, unit), 2);
        t.cells[24][static_cast<std::size_t>(col)] = Fixed(SetDataForTemp(22, cls, period, unit), 2);
    }
    return t;
}

// Callers must handle the empty result, which stands for no daily values, a day outside 0..365 or
// a temperature of -999 or lower. Otherwise 3.3 °C gives 6.6 and class 7.
std::optional<int> HeatBalanceByClass::DayClass(int day) const {
    const ClimateClass& c = p_.climate.tables.MyClimate;
    if (!c.DetaljedTemp || day < 0 || day > 365) return std::nullopt;
    const float t = c.OutDoorTempDayAct(1, day);
    if (t <= -999) return std::nullopt;
    return ClampClass(ClassOfTemperature(t));
}

// The unit goes on to SetDataForTemp unchanged, so the caller has to pass 0 or 2 for the figures
// to fit the axis title. TableForDay, in contrast, turns any unit but 2 into 0.
HeatBalanceByClass::Chart HeatBalanceByClass::ChartOverDays(int period, int unit) const {
    Chart c;
    c.valueTitle = TextOrDefault(texts_, 13571, "Effekt") + (unit == 2 ? " [kW]" : " [W/m²]");
    // Day 0 alone decides whether the chart is drawn. A later day without a temperature falls back
    // to class 0, so there are always 366 columns.
    if (!DayClass(0)) return c;
    c.drawn = true;
    for (int day = 0; day <= 365; ++day) {
        const int cls = DayClass(day).value_or(0);
        c.columns.push_back(TextOrDefault(texts_, 13511, "Dag") + " " + std::to_string(day));
        std::array<double, 26> col{};
        double sum = 0;
        // Here series and item numbers coincide for 1..17, unlike in ChartOverRange. Storage sits
        // at 18, and the three separate items at 20..22 instead of 23..25.
        for (int item = 1; item <= 17; ++item) {
            col[static_cast<std::size_t>(item)] = SetDataForTemp(item, cls, period, unit);
            sum += col[static_cast<std::size_t>(item)];
        }
        col[kUnbookedFreeHeatDaySeries] = SetDataForTemp(kUnbookedFreeHeatItem, cls, period, unit);
        sum += col[kUnbookedFreeHeatDaySeries];
        col[kAdjoiningPartDaySeries] = SetDataForTemp(kAdjoiningPartItem, cls, period, unit);
        sum += col[kAdjoiningPartDaySeries];
        col[kIntakeDaySeries] = SetDataForTemp(kIntakeItem, cls, period, unit);
        sum += col[kIntakeDaySeries];
        col[18] = -sum;
        col[19] = 0;
        c.values.push_back(col);
    }
    return c;
}

// Fills rows 1..21 and the three separate rows only. Rows 22..24 and the indoor and outdoor
// temperatures stay empty, which is why DayRows stops at row 21.
HeatBalanceByClass::Table HeatBalanceByClass::TableForDay(int day, int unit) const {
    Table t;
    day = std::clamp(day, 0, 365);
    const int cls = DayClass(day).value_or(0);
    t.cls = cls;
    unit = unit == 2 ? 2 : 0;
    t.headline = unit == 0 ? TextWith(texts_, 18029, "Effekter för dagnr = %1 i %2", {std::to_string(day), "W/m²"})
                           : TextWith(texts_, 18030, "Effekter vid dagnr = %1 i %2", {std::to_string(day), "kW"});
    t.heads = Heads(texts_);
    t.unbooked = UnbookedShown();
    t.adjoining = AdjoiningShown();
    t.intake = IntakeShown();
    constexpr int kPeriodOfColumn[3] = {1, 2, 0};
    const auto& hours = p_.run.Kv_ClimateClassHours;
    for (int col = 0; col < 3; ++col) {
        const int period = kPeriodOfColumn[col];
        double sum = 0;
        for (int item = 1; item <= 17; ++item) {
            const double v = SetDataForTemp(item, cls, period, unit);
            t.cells[static_cast<std::size_t>(item)][static_cast<std::size_t>(col)] = Fixed(v, 2);
            sum += v;
        }
        const double unbooked = SetDataForTemp(kUnbookedFreeHeatItem, cls, period, unit);
        t.cells[kUnbookedFreeHeatRow][static_cast<std::size_t>(col)] = Fixed(unbooked, 2);
        sum += unbooked;
        const double adjoining = SetDataForTemp(kAdjoiningPartItem, cls, period, unit);
        t.cells[kAdjoiningPartRow][static_cast<std::size_t>(col)] = Fixed(adjoining, 2);
        sum += adjoining;
        const double intake = SetDataForTemp(kIntakeItem, cls, period, unit);
        t.cells[kIntakeRow][static_cast<std::size_t>(col)] = Fixed(intake, 2);
        sum += intake;
        t.cells[18][static_cast<std::size_t>(col)] = Fixed(-sum, 2);
        t.cells[19][static_cast<std::size_t>(col)] = Fixed(0, 2);
        t.cells[20][static_cast<std::size_t>(col)] = TextOrDefault(texts_, 18026, "Frekvens i timmar");
        const double hrs = period == 0 ? static_cast<double>(hours(1, cls)) + hours(2, cls)
                                       : static_cast<double>(hours(period, cls));
        t.cells[21][static_cast<std::size_t>(col)] = Fixed(hrs, 1);
    }
    return t;
}

namespace {

// Each optional row directly follows the row it belongs to. Last must be at least 17, or the
// intake row would never be reached.
std::vector<int> RowsTo(const HeatBalanceByClass::Table& t, int last) {
    std::vector<int> rows;
    for (int r = 1; r <= last; ++r) {
        rows.push_back(r);
        if (r == 7 && t.unbooked) rows.push_back(kUnbookedFreeHeatRow);
        if (r == 15 && t.adjoining) rows.push_back(kAdjoiningPartRow);
        if (r == 17 && t.intake) rows.push_back(kIntakeRow);
    }
    return rows;
}

}  // namespace

std::vector<int> HeatBalanceByClass::ShownRows(const Table& t) { return RowsTo(t, 24); }

std::vector<int> HeatBalanceByClass::DayRows(const Table& t) { return RowsTo(t, 21); }

std::vector<int> HeatBalanceByClass::SheetRows(const Table& t) {
    // Legend order; 0 leaves the sheet row empty.
    std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 22, 23, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 18};
    // The inserts run from the bottom up, since the two below use fixed positions. Were the
    // unbooked row put in first, row 15 would move to index 18 and the adjoining part would land
    // before it.
    if (t.intake) rows.insert(std::find(rows.begin(), rows.end(), 17) + 1, kIntakeRow);
    if (t.adjoining) rows.insert(rows.begin() + 18, kAdjoiningPartRow);  // after row 15
    if (t.unbooked) rows.insert(rows.begin() + 7, kUnbookedFreeHeatRow);
    return rows;
}

std::vector<SheetCell> HeatBalanceByClass::SheetOf(const Table& t, const Texts& texts) {
    std::vector<SheetCell> cells;
    cells.push_back({1, 1, t.headline});
    cells.push_back({1, 2, TextOrDefault(texts, 13511, "Dag")});
    cells.push_back({1, 3, TextOrDefault(texts, 13512, "Natt")});
    cells.push_back({1, 4, TextOrDefault(texts, 13502, "Dygn")});
    // A table row's text: the items 1..19, the hours heading, and the three
    // hot-water rows (items 21, 20, 22).
    auto rowText = [&texts](int r) -> std::string {
        if (r == 20) return TextOrDefault(texts, 18026, "Frekvens i timmar");
        if (r == 21) return "";
        if (r == kUnbookedFreeHeatRow) return ClassBalanceItemText(kUnbookedFreeHeatItem, texts);
        if (r == kAdjoiningPartRow) return ClassBalanceItemText(kAdjoiningPartItem, texts);
        if (r == kIntakeRow) return ClassBalanceItemText(kIntakeItem, texts);
        // Undoes the table's row order for the hot-water rows: row 22 carries item 21, row 23 item
        // 20 and row 24 item 22. For rows 1..19 the row number is the item.
        return ClassBalanceItemText(r == 22 ? 21 : r == 23 ? 20 : r == 24 ? 22 : r, texts);
    };
    int sheetRow = 2;
    for (int r : SheetRows(t)) {
        if (r > 0) {
            cells.push_back({sheetRow, 1, rowText(r)});
            for (int col = 0; col < 3; ++col) {
                const std::string& text = t.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
                // Figures go in as numbers; "Sum=…" and percentages as text.
                char* end = nullptr;
                // strtod and the snprintf in Fixed follow the same locale, so the decimal sign
                // written there is read back here.
                const double v = std::strtod(text.c_str(), &end);
                SheetCell c{sheetRow, 2 + col, text};
                // Only a text read to its very end becomes a number: "12.50" does, "4.000%" stops
                // at the percent sign. The test for empty is needed because an empty text also
                // ends at once and would turn into 0.
                if (!text.empty() && end && *end == '\0') {
                    c.value = v;
                    c.twoDecimals = true;
                }
                cells.push_back(c);
            }
        }
        // Advances for the 0 entry too, which leaves the blank row between gains and losses.
        ++sheetRow;
    }
    return cells;
}

}  // namespace kd7
