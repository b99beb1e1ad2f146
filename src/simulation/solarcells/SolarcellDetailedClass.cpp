/*
 * Calculates for each hour of the year what the building's electricity consumers need, what each
 * solar-cell unit produces and who gets it. RunAll fixes the calendar year, fills the demand in
 * table row 0 and goes on to RunSolar, which can also run alone on a demand already there. For
 * each unit RunSolar sorts the consumers into priority levels, computes the production and
 * distributes it before the next unit, since the production table holds one unit at a time. Demand
 * and deliveries are kW by hour, so their sums are kWh; the year table is printed from these sums.
 */
#include "simulation/solarcells/SolarcellDetailedClass.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

constexpr float kPi = 3.1416f;  // the class's own value throughout

float ToRad(float deg) { return deg * kPi / 180.0f; }
float ToDeg(float rad) { return rad / kPi * 180.0f; }

// Arcsine in radians; an argument that rounding pushed past ±1 is taken as ±1.
float ArcSin(float s) {
    s = std::clamp(s, -1.0f, 1.0f);
    const double root = std::sqrt(1.0 - static_cast<double>(s) * s);
    if (root > 1e-12 || root < -1e-12) return static_cast<float>(std::atan(s / root));
    return kPi / 2.0f;
}

// Uses atan(-x / √(1 - x²)) + π/2: x = 0.5 gives -0.5236 + 1.5708 = 1.0472, or 60°. Close to 1 the
// root goes to zero, and beyond 1, where rounding can push a sum of products, it would be NaN;
// such arguments give 0.
float ArcCos(double x) {
    if (std::fabs(x) <= 0.999999) return static_cast<float>(std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0));
    return 0.0f;
}

std::string OneDecimal(float v) {
    // Half away from zero, as the table's "0.0" format rounds.
    const double r = std::round(static_cast<double>(v) * 10.0) / 10.0;
    // Room for the longest float: 39 digits, a sign, the point and one decimal.
    char buf[64];
    // A small negative value rounds to minus zero. The test puts plain zero in its place, so -0.04
    // prints as 0.0 and not as -0.0. to_chars writes a point whatever the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, r == 0.0 ? 0.0 : r, std::chars_format::fixed, 1);
    return std::string(buf, res.ptr);
}

}  // namespace

// ---- calendar ----

int SolarcellDetailedClass::NrOfDays(int month, int year) {
    switch (month) {
        // Every fourth year counts as a leap year, and so does year 0, which stands for an
        // undefined climate kind. Callers that need a year of 365 days pass 2017.
        case 2: return year % 4 == 0 ? 29 : 28;
        case 4: case 6: case 9: case 11: return 30;
        default: return 31;
    }
}

float SolarcellDetailedClass::GetSummervalue(int month, int day) {
    // s runs from just above 1 on 1 January to 13 on 31 December. The weight rises from 1 March to
    // 31 May, stays 1 through July and falls to 0 on 31 October: 15 April gives s = 4.48 and (4.48
    // - 3) / 3 = 0.49.
    const float s = static_cast<float>(month) + static_cast<float>(day) / 31.0f;
    if (s > 11) return 0;
    if (s > 8) return (11 - s) / 3;
    if (s > 6) return 1;
    if (s > 3) return (s - 3) / 3;
    return 0;
}

int SolarcellDetailedClass::DayOfYear(int year, int month, int day) {
    // 1 March is day 61 in 2016 and day 60 in 2015.
    int n = day;
    for (int m = 1; m < month; ++m) n += NrOfDays(m, year);
    // The Gregorian century rule for the calendar date itself.
    if (month > 2 && year % 4 == 0 && year % 100 == 0 && year % 400 != 0) --n;
    return n;
}

int SolarcellDetailedClass::Weekday(int year, int month, int day) {
    // Days from 1970-01-01 (a Thursday) of the civil date.
    const int y = month <= 2 ? year - 1 : year;
    // Years are counted from March, so the leap day ends its year and one formula serves all month
    // lengths. 1 January 2016 falls in year 2015 with doy 306, lies 16801 days after the start
    // date and comes out as 6, a Friday.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = static_cast<long>(era) * 146097 + doe - 719468;
    // C++ remainders take the sign of the dividend; adding 7 and taking the remainder again keeps
    // dates before 1970 within 0 to 6.
    const long w = ((days + 4) % 7 + 7) % 7;  // 0 Sunday
    // 1 is Sunday and 7 Saturday, the numbering by which GetPowerValue takes 2 to 6 as working
    // days.
    return static_cast<int>(w) + 1;
}

// ---- sun ----

void SolarcellDetailedClass::SetLattitude(float degrees) {
    latitudeDeg_ = degrees;
    latitudeRad_ = ToRad(degrees);
}

// Keeps the declination in step with the day. SolarAltitude reads it together with the latitude,
// so this and SetLattitude have to be called before it.
void SolarcellDetailedClass::SetJulianDay(int year, int month, int day) {
    julianDay_ = DayOfYear(year, month, day);
    SetDeclination();
}

void SolarcellDetailedClass::SetDeclination() {
    // 1 January gives 284 + 1 = 285, a sine of -0.981 and a declination of about -23.0°.
    const float arg = static_cast<float>(2.0 * kPi * (284 + julianDay_) / 365.0);
    declinationRad_ = static_cast<float>((23.45 / 180.0 * kPi) * std::sin(static_cast<double>(arg)));
    declinationDeg_ = ToDeg(declinationRad_);
}

float SolarcellDetailedClass::SolarAltitude(float hour) {
    // 15° for each hour from noon: hour 9 gives -45. GetEnergy reads this member right after the
    // call, so the altitude must be computed first for the same hour.
    hourAngleDeg_ = (hour - 12.0f) * 15.0f;
    hourAngleRad_ = ToRad(hourAngleDeg_);
    const auto s = static_cast<float>(std::sin(latitudeRad_) * std::sin(declinationRad_) +
                                      std::cos(latitudeRad_) * std::cos(declinationRad_) * std::cos(hourAngleRad_));
    const float h = ToDeg(ArcSin(s));
    // A sun below the horizon is returned as altitude 0. At latitude 60° noon on 1 January gives
    // 90 - 60 - 23 = 7°.
    return h <= 0 ? 0.0f : h;
}

float SolarcellDetailedClass::AngleSum_Deg(float a, float b) {
    const double ar = ToRad(a), br = ToRad(b);
    const double x = std::sin(ar) * std::sin(br) + std::cos(ar) * std::cos(br);
    return ToDeg(ArcCos(x));
}

// x is an angle divided by 90°. The polynomial is 1 at x = 0 and 0 at x = 1, where 1 - 8 - q + 7 +
// q cancel. With c = 0 and d = 1 an angle of 45° gives 1 - 0.134 - 0.063 + 0.114, about 0.92. d
// must not be 0, since q divides by it.
float SolarcellDetailedClass::IncidenceFactor(float x, float c, float d) {
    if (x <= 0) x = 0;
    const double e1 = 5.2 + 0.7 * d;
    const double q = 0.25 / d;
    const double e2 = 5.26 + 0.06 * c + (0.73 + 0.04 * c) * d;
    double k = 1.0 - 8.0 * std::pow(x, e1) - q * x * x - (-7.0 - q) * std::pow(x, e2);
    if (k < 0) k = 0;
    if (k > 1) k = 1;
    return static_cast<float>(k);
}

// ---- the run ----

void SolarcellDetailedClass::RunAll() {
    if (in_.Cells.empty()) return;
    if (t_.UnitCount != static_cast<int>(in_.Cells.size())) t_.Allocate(static_cast<int>(in_.Cells.size()));
    // Has to come before the demand, which takes the weekdays and the length of February from
    // ThisYear_p.
    YearOfType();
    SetEnergiDemand();
    RunSolar();
}

void SolarcellDetailedClass::RunSolar() {
    if (in_.Cells.empty()) return;
    // After RunAll the size already fits. Called alone with another unit count, this clears the
    // demand row too, and there would be nothing to distribute to.
    if (t_.UnitCount != static_cast<int>(in_.Cells.size())) t_.Allocate(static_cast<int>(in_.Cells.size()));
    for (int i = 1; i <= t_.UnitCount; ++i) {
        t_.UnitPosition[static_cast<std::size_t>(i)] = in_.Cells[static_cast<std::size_t>(i - 1)].Position;
        SetPriorytilevels(i);
        GetEnergy(i);
        DistrubEnergy(i);
    }
}

int SolarcellDetailedClass::YearOfType() {
    switch (in_.YearType) {
        case 0: t_.ThisYear_p = 2016; break;
        case 1: t_.ThisYear_p = 2015; break;
        case 2: t_.ThisYear_p = 2016; break;
        case 3: t_.ThisYear_p = 2018; break;
        case 4: t_.ThisYear_p = 2019; break;
        default:
            // The run still goes on with year 0: SetEnergiDemand then treats every day as a
            // Monday. The notice is repeated for each unit, as GetEnergy calls this function
            // again.
            t_.ThisYear_p = 0;
            if (in_.Notice) in_.Notice("In Class:SolarcellDetailedClass:GetEnergy, Year are not defined!");
    }
    return t_.ThisYear_p;
}

void SolarcellDetailedClass::GetEnergy(int i) {
    const SolarCellUnitInput& u = in_.Cells.at(static_cast<std::size_t>(i - 1));
    SetLattitude(in_.Latitude);
    const int year = YearOfType();
    const float area = u.SolarArea, dir = u.Direction, tilt = u.Inclination;
    for (int m = 1; m <= 12; ++m) {
        // The first day's declination serves the whole month; the year of
        // the loop is always one of 365 days.
        SetJulianDay(year, m, 1);
        for (int d = 1; d <= NrOfDays(m, 2017); ++d) {
            for (int h = 0; h <= 23; ++h) {
                const float alt = SolarAltitude(static_cast<float>(h));
                const float a = std::fabs(alt - tilt);
                const float b = std::fabs(hourAngleDeg_ - dir);
                const float theta = AngleSum_Deg(a, b);
                const float k = std::fabs(theta) >= 85 ? 0.0f : IncidenceFactor(theta / 90.0f, 0, 1);
                float gd = 0, gf = 0;
                if (in_.Climate) {
                    gd = in_.Climate->Radiation_Clean(1, m, h, d);
                    gf = in_.Climate->Radiation_Clean(2, m, h, d);
                }
                // Readings of 500 direct and 100 diffuse with factors 0.2 and 0.15 give 115; at k
                // = 1 on 10 m² that makes 115 × 10 × 0.79 = 908.5 W.
                const float p = (gf * u.DiffuseFactor + gd * u.DirectFactor) * k * area * 0.79f;
                // Production at or below MinCollected counts as none, and DistrubEnergy then
                // shares out nothing for that hour.
                t_.COLLECTED_Pos(m, d, h) = p > MinCollected ? p : 0.0f;
            }
        }
    }
}

void SolarcellDetailedClass::SetOutDoorTemp() {
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= NrOfDays(m, 2017); ++d) {
            double day = 0, night = 0;
            for (int h = 0; h <= 23; ++h) {
                const float v = in_.Climate ? in_.Climate->Temp(m, d, h) : 0.0f;
                // The day part is the ten hours from 8 to 17. SetEnergiDemand picks the part for
                // an hour by the same limits, and the two must stay alike.
                if (h >= 8 && h <= 17)
                    day += v;
                else
                    night += v;
            }
            // Each divisor is the number of hours (24, 10 and 14) times ten, so a reading of 50 in
            // every hour gives a mean of 5.
            t_.OutdoorTemp(0, m, d) = static_cast<float>((day + night) / 240.0);
            t_.OutdoorTemp(1, m, d) = static_cast<float>(day / 100.0);
            t_.OutdoorTemp(2, m, d) = static_cast<float>(night / 140.0);
        }
}

float SolarcellDetailedClass::GetPowerValue(int weekday, float summer, int month, int day, int daysInMonth, int k,
                                            int tempIndex, int dayPart) const {
    // Consumers 0, 1 and 11 have no demand of their own; SetEnergiDemand uses 0 for the hour's
    // total.
    if (k <= 1 || k == 11) return 0;
    if (k >= 87) return -1;
    double f = 1;
    if (in_.MonthOperatingOn) {
        f = in_.MonthShare(0, month);
        // Lighting, machines, extra electricity and hot water (62 and up) have a monthly share of
        // their own on top of the general row 0; cooling, fans and the other heating follow row 0
        // alone. Two shares of 0.5 give 0.25.
        if (k == 2 || k == 3) f *= in_.MonthShare(1, month);
        else if (k == 4 || k == 5) f *= in_.MonthShare(3, month);
        else if (k == 6 || k == 7) f *= in_.MonthShare(6, month);
        else if (k >= 62) f *= in_.MonthShare(5, month);
        // With f = 0.5 in a month of 30 days, days 1 to 15 run in full and the 16th onwards gives
        // 0. The limit 0.99999 keeps a share that rounding left just under 1 from dropping the
        // last day.
        if (in_.MonthOperatingInputKind == 0) {
            // Whole days: the first share of the month's days run in full.
            if (f > 0.99999) f = 1;
            else if (day > daysInMonth * f) return 0;
            else f = 1;
        }
    }
    // Saturday and Sunday are user day 2 only where the loads are split by day type; otherwise
    // user day 1 serves the whole week.
    const int userDay = (weekday >= 2 && weekday <= 6) ? 1 : (in_.TwoDayTypes ? 2 : 1);
    if (k >= 12) {
        int u = k - 11;
        if (k >= 62) u = k - 61;
        else if (k >= 37) u = k - 36;
        if (u < 1 || u > in_.NrOfUnits || static_cast<std::size_t>(u) >= in_.ElectricHeating.size() ||
            !in_.ElectricHeating[static_cast<std::size_t>(u)])
            return 0;
    }
    const float v = in_.Demand ? in_.Demand(k, userDay, dayPart, tempIndex, summer) : 0.0f;
    return static_cast<float>(v * f);
}

void SolarcellDetailedClass::SetEnergiDemand() {
    SetOutDoorTemp();
    const int year = t_.ThisYear_p;
    for (int m = 1; m <= 12; ++m) {
        const int days = NrOfDays(m, year);
        // The tables hold 31 days; a February 29 of a leap year is kept.
        for (int d = 1; d <= days; ++d) {
            const float summer = GetSummervalue(m, d);
            const int weekday = year > 0 ? Weekday(year, m, d) : 2;
            for (int h = 0; h <= 23; ++h) {
                const int part = (h >= 8 && h <= 17) ? 1 : 2;
                // Temperature classes are half a degree wide: a mean of -3.3° gives -6.6 and class
                // -7. The clamp to ±100, which is ±50°, keeps the index inside the demand tables.
                const double twice = 2.0 * t_.OutdoorTemp(part, m, d);
                const int tempIndex = static_cast<int>(std::clamp(RoundHalfEven(twice), -100.0, 100.0));
                float* line = t_.HourLine(0, m, d, h);
                // The line starts at consumer -1, so after this shift c[k] is consumer k and c[-1]
                // is still inside the line.
                float* c = line + 1;  // consumer 0
                *c = 0;
                for (int k = 1; k <= 11; ++k) {
                    const float v = GetPowerValue(weekday, summer, m, d, days, k, tempIndex, part);
                    c[k] = v;
                    c[0] += v;
                }
                // Removes the heating demand and group sums an earlier run left, because the loop
                // below writes only units that heat with electricity.
                for (int k = 12; k <= 100; ++k) c[k] = 0;
                for (int u = 1; u <= in_.NrOfUnits && u <= 25; ++u) {
                    if (static_cast<std::size_t>(u) >= in_.ElectricHeating.size() ||
                        !in_.ElectricHeating[static_cast<std::size_t>(u)])
                        continue;
                    for (int k : {u + 11, u + 36, u + 61}) {
                        const float v = GetPowerValue(weekday, summer, m, d, days, k, tempIndex, part);
                        c[k] = v;
                        c[0] += v;
                    }
                }
            }
        }
    }
}

int SolarcellDetailedClass::GetPriorityOfUnit_Org(int i, int k) const {
    const SolarCellUnitInput& u = in_.Cells.at(static_cast<std::size_t>(i - 1));
    if (k >= 2 && k <= 10) return u.Priority[static_cast<std::size_t>(k - 2)];
    for (int h = 1; h <= in_.NrOfUnits && h <= 25; ++h) {
        if (static_cast<std::size_t>(h) >= in_.ElectricHeating.size() || !in_.ElectricHeating[static_cast<std::size_t>(h)])
            continue;
        const auto s = static_cast<std::size_t>(h);
        if (k == h + 11) return u.UseForRad[s];
        if (k == h + 36) return u.UseForVent[s];
        if (k == h + 61) return u.UseForHotWater[s];
    }
    // Stands for no priority: consumers 0, 1 and 11, the export, the group sums, and the heating
    // of units that do not use electricity. The level sorting turns it into level 0, while the
    // year table prints it as it is.
    return -1;
}

void SolarcellDetailedClass::SetOnePriorytilevels(int i, int k) {
    SolarCellLevels& L = t_.Levels.at(static_cast<std::size_t>(i));
    // The level indexes 101 lists, so a higher priority number is held at 100.
    const int level = std::clamp(GetPriorityOfUnit_Org(i, k), 0, 100);
    L.LevelMember[static_cast<std::size_t>(level)].push_back(static_cast<std::int16_t>(k));
    // The highest level in use, not how many there are: priorities 1 and 4 give 4, with levels 2
    // and 3 empty, and DistrubEnergy passes over the empty ones.
    if (level > L.LevelCount) L.LevelCount = static_cast<std::int16_t>(level);
}

void SolarcellDetailedClass::SetPriorytilevels(int i) {
    SolarCellLevels& L = t_.Levels.at(static_cast<std::size_t>(i));
    // The lists are appended to, so without this reset a rerun would enter each consumer twice.
    L = SolarCellLevels{};
    for (int k = 0; k <= 11; ++k) SetOnePriorytilevels(i, k);
    const bool electric = std::any_of(in_.ElectricHeating.begin(), in_.ElectricHeating.end(), [](bool b) { return b; });
    for (int u = 1; u <= in_.NrOfUnits && u <= 25; ++u)
        for (int k : {u + 11, u + 36, u + 61}) {
            // Without any electric heating every lookup would end in level 0 anyway, so the search
            // is left out with the same result.
            if (electric)
                SetOnePriorytilevels(i, k);
            else
                L.LevelMember[0].push_back(static_cast<std::int16_t>(k));
        }
}

void SolarcellDetailedClass::Summera(int row, int m, int d, int h) {
    float* c = t_.HourLine(row, m, d, h) + 1;  // c[k] is consumer k
    // The sums build on each other, so their order counts. Property loads of 2, cooling of 1 and
    // heating of 3 make 93 equal 6; user loads of 2 bring 95 to 8, and an export of 1.5 brings 96
    // to 9.5.
    c[90] = c[4] + c[2] + c[6] + c[10];
    c[91] = c[9] + c[8];
    float heat = 0;
    for (int u = 1; u <= in_.NrOfUnits && u <= 25; ++u) heat += c[u + 11] + c[u + 36] + c[u + 61];
    c[92] = heat;
    c[93] = c[91] + c[90] + c[92];
    c[94] = c[5] + c[3] + c[7];
    c[95] = c[94] + c[93];
    c[96] = c[95] + c[-1];
}

void SolarcellDetailedClass::DistrubEnergy(int i) {
    const SolarCellLevels& L = t_.Levels.at(static_cast<std::size_t>(i));
    constexpr int n = kSolarConsumers;
    auto add = [](float* to, const float* from) {
        for (int c = 0; c < n; ++c) to[c] += from[c];
    };
    float* yearP = t_.YearLine(i);
    float* year0 = t_.YearLine(0);
    // The year, month and day lines are added to further down, so each is zeroed first; otherwise
    // a rerun would count on top of the old sums.
    std::fill(yearP, yearP + n, 0.0f);
    std::fill(year0, year0 + n, 0.0f);
    for (int m = 1; m <= 12; ++m) {
        float* monthP = t_.MonthLine(i, m);
        float* month0 = t_.MonthLine(0, m);
        std::fill(monthP, monthP + n, 0.0f);
        std::fill(month0, month0 + n, 0.0f);
        // The same 365 days as in GetEnergy. The demand that SetEnergiDemand keeps for 29 February
        // of a leap year stays out of the sums.
        for (int d = 1; d <= NrOfDays(m, 2017); ++d) {
            float* dayP = t_.DayLine(i, m, d);
            float* day0 = t_.DayLine(0, m, d);
            std::fill(dayP, dayP + n, 0.0f);
            std::fill(day0, day0 + n, 0.0f);
            for (int h = 0; h <= 23; ++h) {
                float p = t_.COLLECTED_Pos(m, d, h) / 1000.0f;
                float* got = t_.HourLine(i, m, d, h) + 1;
                const float* need = t_.HourLine(0, m, d, h) + 1;
                // Cleared before the test for production, since the line may hold deliveries from
                // an earlier run.
                std::fill(got - 1, got + kSolarConsumerLast + 1, 0.0f);
                if (p > 0) {
                    for (int level = 1; level <= L.LevelCount; ++level) {
                        const auto& members = L.LevelMember[static_cast<std::size_t>(level)];
                        if (members.empty()) continue;
                        float s = 0;
                        int c = 0;
                        for (std::int16_t k : members) {
                            s += need[k];
                            if (need[k] > 0) ++c;
                        }
                        // Level 1 is served first, and a level that can be met in full passes the
                        // rest on, so a later level sees only what the earlier ones left.
                        if (s > 0 && p >= s) {
                            for (std::int16_t k : members) got[k] = need[k];
                            p -= s;
                            continue;
                        }
                        // Equal shares; a member that needs less than its
                        // share gives the rest back for the next pass. Every
                        // pass fills a member or spends everything, so the
                        // passes end.
                        for (std::size_t pass = 0; p > 0 && c > 0 && pass <= members.size(); ++pass) {
                            // Example: 6 kW for needs of 1, 4 and 5. The share is 2; the first
                            // takes 1 and returns 1, the others get 2 each. The next pass shares
                            // that 1 between two, and the result is 1, 2.5 and 2.5.
                            const float share = p / static_cast<float>(c);
                            p = 0;
                            c = 0;
                            for (std::int16_t k : members) {
                                if (!(got[k] < need[k])) continue;
                                const float lack = need[k] - got[k];
                                if (lack < share) {
                                    got[k] += lack;
                                    p += share - lack;
                                } else {
                                    got[k] += share;
                                    ++c;
                                }
                            }
                        }
                    }
                    // Whatever the levels did not take is exported, even when consumers in level 0
                    // still have a need.
                    got[kSolarExport] = p;
                    // The group sums must be in the hour's line before it is added to the day, so
                    // that they add up over the year like the single consumers.
                    Summera(i, m, d, h);
                    Summera(0, m, d, h);
                }
                // got and need point at consumer 0, while add runs over the whole line from
                // consumer -1, hence the step back.
                add(dayP, got - 1);
                add(day0, need - 1);
            }
            add(monthP, dayP);
            add(month0, day0);
        }
        add(yearP, monthP);
        add(year0, month0);
    }
    t_.YearTable = Printme(i);
}

std::string SolarcellDetailedClass::Printme(int i) const {
    const Texts& tx = in_.Labels;
    std::string out = TextOrDefault(tx, 16710, "Förbrukare") + "\t" + TextOrDefault(tx, 10600, "År");
    for (int m = 1; m <= 12; ++m) out += "\t" + in_.MonthNames[static_cast<std::size_t>(m)];
    out += "\n";
    const std::string demand = TextOrDefault(tx, 16711, "behov");
    // Writes two lines per consumer: the delivery with the year, the twelve months and the
    // priority, then the demand without a priority. The export has no demand and ends after the
    // first.
    auto block = [&](const std::string& label, int c) {
        out += label + "\t" + OneDecimal(t_.SumYear(i, c));
        for (int m = 1; m <= 12; ++m) out += "\t" + OneDecimal(t_.SumMonth(i, m, c));
        out += "\t" + std::to_string(GetPriorityOfUnit_Org(i, c)) + "\n";
        if (c == kSolarExport) return;
        out += demand + "\t" + OneDecimal(t_.SumYear(0, c));
        for (int m = 1; m <= 12; ++m) out += "\t" + OneDecimal(t_.SumMonth(0, m, c));
        out += "\n";
    };
    auto said = [&tx](int n, const char* builtIn) { return TextOrDefault(tx, n, builtIn); };
    block(said(16712, "Total insamling") + " ", 96);
    block(said(16713, "Export el"), -1);
    block(said(16714, "Total insamling till byggnad"), 95);
    block(said(16715, "fastighets el"), 93);
    block(said(16716, "belysning,maskiner,fläktar och extrael fastighet"), 90);
    block(said(16717, "kylel tot"), 91);
    block(said(16718, "värmeel tot"), 92);
    block(said(16719, "brukarel"), 94);
    block(said(16720, "Kylel vatten"), 9);
    block(said(1476, "Fläktar"), 10);
    block(said(16721, "Belysning Fastighet"), 2);
    block(said(16722, "Belysning Brukare"), 3);
    block(said(16723, "Maskiner Fastighet"), 4);
    block(said(16724, "Maskiner Brukare"), 5);
    block(said(16725, "Extrael Fastighet"), 6);
    block(said(16726, "Extrael Brukare"), 7);
    block(said(16727, "Kylel luft"), 8);
    block(said(16720, "Kylel vatten"), 9);
    block(said(1476, "Fläktar"), 10);
    // Units without electric heating are listed too, with zeros and priority -1, so the number of
    // lines depends on the unit count alone.
    for (int u = 1; u <= in_.NrOfUnits && u <= 25; ++u) {
        const std::string n = std::to_string(u);
        block(TextWith(tx, 16728, "Uppvärmningsenhet radiatorer %1", {n}), u + 11);
        block(TextWith(tx, 16729, "Uppvärmningsenhet ventilation %1", {n}), u + 36);
        block(TextWith(tx, 16730, "Uppvärmningsenhet varmvatten %1", {n}), u + 61);
    }
    return out;
}

}  // namespace kd7
