#include "climate/sites/BuiltInClimates.h"

#include "climate/ClimateData2.h"
#include "climate/ClimateFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace kd7 {

namespace {

// Climate normals 1961-1990 (SMHI stations, WMO normals); see
// data/climate/README.md for where each row comes from and how sure it is.
constexpr MonthlyNormals kNormals[6] = {
    {"Malmo.klm", "Malmö",
     {1.9f, 1.8f, 4.6f, 9.5f, 15.5f, 19.6f, 20.9f, 20.7f, 17.0f, 12.3f, 7.1f, 3.4f},
     {-2.6f, -3.0f, -1.1f, 2.0f, 6.5f, 10.6f, 12.8f, 12.4f, 9.7f, 6.5f, 2.6f, -0.7f}},
    {"Vaxjo.klm", "Växjö",
     {-0.6f, -0.4f, 3.3f, 9.1f, 15.7f, 19.8f, 20.8f, 20.3f, 15.7f, 10.6f, 4.8f, 1.1f},
     {-5.8f, -6.1f, -3.6f, 0.4f, 5.2f, 9.5f, 11.3f, 10.9f, 7.6f, 4.1f, 0.1f, -3.6f}},
    {"Goteborg.klm", "Göteborg",
     {1.4f, 1.4f, 4.5f, 9.6f, 15.7f, 19.4f, 20.7f, 20.4f, 16.6f, 12.0f, 6.6f, 3.0f},
     {-3.5f, -3.8f, -1.7f, 1.8f, 6.4f, 10.6f, 12.4f, 12.2f, 9.3f, 6.1f, 1.9f, -1.4f}},
    {"Stokholm.klm", "Stockholm Observatoriekullen",
     {-0.7f, -0.6f, 3.0f, 8.6f, 15.7f, 20.7f, 21.9f, 20.4f, 15.1f, 9.9f, 4.5f, 1.1f},
     {-5.0f, -5.3f, -2.7f, 1.1f, 6.3f, 11.3f, 13.4f, 12.7f, 9.0f, 5.3f, 0.7f, -3.2f}},
    {"Borlange.klm", "Borlänge",
     {-3.6f, -2.6f, 2.0f, 8.0f, 15.6f, 20.2f, 21.2f, 19.6f, 14.3f, 8.6f, 1.7f, -1.6f},
     {-11.7f, -11.6f, -7.8f, -2.5f, 3.4f, 8.6f, 10.6f, 9.6f, 5.5f, 2.0f, -3.4f, -8.8f}},
    {"Ostersnd.klm", "Östersund",
     {-5.5f, -3.9f, 0.5f, 5.3f, 12.6f, 17.5f, 18.7f, 17.0f, 11.6f, 6.4f, -0.1f, -3.4f},
     {-12.8f, -11.6f, -7.7f, -2.7f, 2.8f, 7.9f, 9.8f, 8.8f, 5.2f, 1.2f, -4.9f, -9.6f}},
};

// The built-in curves, by editor row (0..4 coefficients c0..c4, 5 high level,
// 6 high break, 7 low level, 8 low break) and column (Diffus then Direkt,
// each for the editor's orientations 1..4).
constexpr float kCurves[9][8] = {
    {943, 171, 202.5f, 529.8f, 514, 331, 351, 224},
    {-22.6f, 24, 10, -236, -2.7f, -33.7f, -35.4f, -14.9f},
    {2.98f, 7.93f, 9.85f, 36.12f, 3.53f, 12.04f, 12.18f, 7.5f},
    {-0.127f, -0.942f, -0.8289f, -2.17f, 0.0893f, -0.51f, -0.4816f, -0.29f},
    {0.01f, 0.0354f, 0.0278f, 0.0465f, -0.0073f, 0.0058f, 0.0045f, 0.0024f},
    {3684, 4047, 3880, 1172, 1306, 1331, 1352, 963},
    {24, 24, 24, 24, 24, 24, 24, 24},
    {2308, 389, 380, 1, 745, 309, 327, 220},
    {-13, -5, -4, 5, -11, 1, 1, 0},
};

// The horizontal curves (roof), made as the facade curves are: each
// temperature class's mean radiation over the months that reach it in
// Stockholm's built-in year, fitted by hours from -13 to 24 degrees C, with
// the mean of the classes beyond as the levels. Columns: direct (kind 1),
// diffuse (kind 2); rows as above. The months' global radiation is
// data/climate/README.md's; the year sums to about 935 kWh/m2.
constexpr float kHorizontalCurves[9][2] = {
    {272.48f, 295.24f},
    {30.207f, 22.461f},
    {2.2505f, 1.7434f},
    {0.014360f, 0.0099300f},
    {-0.0035700f, -0.0027800f},
    {1428.6f, 1140.9f},
    {24, 24},
    {94.7f, 156.2f},
    {-13, -13},
};

// Day-to-day weather, calibrated against a measured typical year at
// Stockholm Arlanda: the standard deviation of the hourly temperatures and
// the coldest hour of each month.
constexpr float kStockholmHourlySpread[12] = {4.9f, 3.9f, 3.0f, 5.3f, 5.4f, 4.9f, 3.6f, 3.1f, 2.8f, 3.1f, 5.3f, 3.5f};
constexpr float kStockholmColdestHour[12] = {-17.0f, -11.9f, -13.9f, -6.9f, 0.2f, 5.0f,
                                             7.9f,   8.5f,   4.8f,   -1.0f, -12.2f, -10.5f};
constexpr int kStockholm = 3;
// The standard deviation of the generator's cubed half-sine over m - w .. m + w.
constexpr double kSpreadPerHalfWidth = 0.3152;

double WinterDailyRange(const MonthlyNormals& n) {
    double sum = 0;
    for (int m : {11, 0, 1}) sum += static_cast<double>(n.maxTemp[m]) - n.minTemp[m];
    return sum / 3;
}

// The lowest class holding night-part hours of a month of `days` days whose
// night part lies between `nightMax` and `nightMin`.
double LowestNightClass(float nightMax, float nightMin, int days, ClimateTables& k) {
    ClimateData2 probe;
    probe.Mode1 = ClimateData2::MaxAndMin;
    probe.MonthTable(3, 1) = nightMax;
    probe.MonthTable(4, 1) = nightMin;
    k.Kl_ClassHours.fill(0);
    probe.SetMD(1, static_cast<std::int16_t>(days), k);
    for (int c = -100; c <= 100; ++c)
        if (k.Kl_ClassHours(2, 1, c) > 0) return c / 2.0;
    return 50;
}

}  // namespace

WeatherSpread WeatherSpreadOf(int site) {
    const MonthlyNormals& n = BuiltInNormals(site);
    const MonthlyNormals& sthlm = BuiltInNormals(kStockholm);
    const double f = std::sqrt(WinterDailyRange(n) / WinterDailyRange(sthlm));
    WeatherSpread out{};
    for (int m = 0; m < 12; ++m) {
        out.hourlySpread[m] = static_cast<float>(kStockholmHourlySpread[m] * f);
        const double depth =
            (static_cast<double>(sthlm.maxTemp[m]) + sthlm.minTemp[m]) / 2 - kStockholmColdestHour[m];
        out.coldestHour[m] = static_cast<float>((static_cast<double>(n.maxTemp[m]) + n.minTemp[m]) / 2 - depth * f);
    }
    return out;
}

float BuiltInLatitude(int site) {
    // The stations' positions (SMHI), to a tenth of a degree.
    static constexpr float kLatitude[6] = {55.6f, 56.9f, 57.7f, 59.3f, 60.5f, 63.2f};
    if (site < 0 || site > 5) SubscriptOutOfRange();
    return kLatitude[site];
}

float BuiltInLongitude(int site) {
    // Degrees east of the same stations, to a tenth of a degree.
    static constexpr float kLongitude[6] = {13.0f, 14.8f, 12.0f, 18.1f, 15.4f, 14.5f};
    if (site < 0 || site > 5) SubscriptOutOfRange();
    return kLongitude[site];
}

const MonthlyNormals& BuiltInNormals(int site) {
    if (site < 0 || site > 5) SubscriptOutOfRange();
    return kNormals[site];
}

PartRange PartRangeOfDay(float maxTemp, float minTemp) {
    const double mean = (static_cast<double>(maxTemp) + minTemp) / 2;
    const double amp = (static_cast<double>(maxTemp) - minTemp) / 2;
    double dMax = -1e9, dMin = 1e9, nMax = -1e9, nMin = 1e9, dSum = 0, nSum = 0;
    for (int h = 1; h <= 24; ++h) {
        double t = mean + amp * std::cos(2 * std::numbers::pi * (h - 15) / 24.0);
        if (h >= 8 && h <= 17) {
            dMax = std::max(dMax, t), dMin = std::min(dMin, t), dSum += t;
        } else {
            nMax = std::max(nMax, t), nMin = std::min(nMin, t), nSum += t;
        }
    }
    // The generator centres a part between its maximum and minimum, so each
    // part's range is laid around the part's own mean: the day part and the
    // night part keep their means, and the whole day keeps the month's.
    const double dMid = dSum / 10, nMid = nSum / 14;
    const double dHalf = (dMax - dMin) / 2, nHalf = (nMax - nMin) / 2;
    auto r = [](double v) { return static_cast<float>(std::round(v * 100) / 100); };
    return {r(dMid + dHalf), r(dMid - dHalf), r(nMid + nHalf), r(nMid - nHalf)};
}

void SetBuiltInFacadeSolarCurves(ClimateTables& k, int set) {
    for (int row = 0; row <= 8; ++row) {
        const int index = row <= 4 ? row : 4 - row;
        for (int col = 0; col < 8; ++col) {
            const int kind = col < 4 ? 1 : 2;
            const int orientation = col % 4 + 1;
            k.Kv_SolarTable(set, kind, orientation, index) = kCurves[row][col];
        }
    }
}

void SetBuiltInSolarCurves(ClimateTables& k, int set) {
    SetBuiltInFacadeSolarCurves(k, set);
    for (int row = 0; row <= 8; ++row) {
        const int index = row <= 4 ? row : 4 - row;
        for (int kind = 1; kind <= 2; ++kind) k.Kv_SolarTable(set, kind, 0, index) = kHorizontalCurves[row][kind - 1];
    }
}

namespace {

ClimateData2 GeneratorOf(int site) {
    const MonthlyNormals& n = BuiltInNormals(site);
    const WeatherSpread weather = WeatherSpreadOf(site);
    ClimateData2 gen;
    gen.Mode1 = ClimateData2::MaxAndMin;
    ClimateTables scratch;
    for (int m = 1; m <= 12; ++m) {
        const PartRange p = PartRangeOfDay(n.maxTemp[m - 1], n.minTemp[m - 1]);
        const double dayMean = (static_cast<double>(p.dayMax) + p.dayMin) / 2;
        const double nightMean = (static_cast<double>(p.nightMax) + p.nightMin) / 2;
        // The month's spread of hours less what the day and night parts'
        // different means already give is the weather within each part.
        const double between = 10.0 * 14.0 / (24.0 * 24.0) * (dayMean - nightMean) * (dayMean - nightMean);
        const double sigma = static_cast<double>(weather.hourlySpread[m - 1]);
        const double within = std::sqrt(std::max(sigma * sigma - between, 0.0)) / kSpreadPerHalfWidth;
        const double dayW = std::max((static_cast<double>(p.dayMax) - p.dayMin) / 2, within);
        double nightW = std::max((static_cast<double>(p.nightMax) - p.nightMin) / 2, within);
        // The coldest hours come at night: widen the night part until its
        // lowest class reaches the month's coldest hour (bounded steps).
        auto r = [](double v) { return static_cast<float>(std::round(v * 100) / 100); };
        for (int step = 0; step < 300; ++step) {
            const double lowest =
                LowestNightClass(r(nightMean + nightW), r(nightMean - nightW), ClimateData2::kMonthDays[m], scratch);
            if (lowest <= weather.coldestHour[m - 1] + 0.25) break;
            nightW += 0.1;
        }
        gen.MonthTable(1, m) = r(dayMean + dayW);
        gen.MonthTable(2, m) = r(dayMean - dayW);
        gen.MonthTable(3, m) = r(nightMean + nightW);
        gen.MonthTable(4, m) = r(nightMean - nightW);
    }
    return gen;
}

}  // namespace

namespace {

// The generator's hours of each month, by day part (1 day, 2 night) and
// class, of the six sites: BuiltInMonthHours.inc, made by
// BuiltInMonthHoursSource from the normals above. Each site's months run
// site, part, month, as the class of the first hour the month's part holds,
// the number of classes from there, then their hours.
constexpr std::int16_t kMonthHourRuns[] = {
#include "climate/sites/BuiltInMonthHours.inc"
};

void AddMonthHours(DynArray<double, 3>& hours, int p, int m, int c, double h) {
    hours(p, m, c) = h;
    hours(0, m, c) += h;
    hours(p, 0, c) += h;
    hours(0, 0, c) += h;
}

}  // namespace

// hours(p, m, c) as the generator makes them, from the table: each is a whole
// number of hours, so the sums over parts and months are exact.
DynArray<double, 3> BuiltInMonthHours(int site) {
    if (site < 0 || site > 5) SubscriptOutOfRange();
    DynArray<double, 3> hours{{{{0, 2}, {0, 12}, {-100, 100}}}};
    std::size_t at = 0;
    for (int s = 0; s <= site; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int m = 1; m <= 12; ++m) {
                const int first = kMonthHourRuns[at], count = kMonthHourRuns[at + 1];
                at += 2;
                if (s == site)
                    for (int i = 0; i < count; ++i) AddMonthHours(hours, p, m, first + i, kMonthHourRuns[at + i]);
                at += static_cast<std::size_t>(count);
            }
    return hours;
}

// hours(p, m, c): day part p (0 both), month m (0 the year), class c. Each
// share the generator rounds may be a few hours off in a wide spread; the
// built-in year holds exactly 10 day-part and 14 night-part hours a day, so
// what a month's part lacks or has too much goes to its fullest class.
DynArray<double, 3> GenerateBuiltInMonthHours(int site) {
    ClimateData2 gen = GeneratorOf(site);
    DynArray<double, 3> hours{{{{0, 2}, {0, 12}, {-100, 100}}}};
    ClimateTables month;
    for (int m = 1; m <= 12; ++m) {
        month.Kl_ClassHours.fill(0);
        gen.SetMD(static_cast<std::int16_t>(m), static_cast<std::int16_t>(ClimateData2::kMonthDays[m]), month);
        for (int p = 1; p <= 2; ++p) {
            double sum = 0;
            int fullest = 0;
            for (int c = -100; c <= 100; ++c) {
                sum += month.Kl_ClassHours(p, 1, c);
                if (month.Kl_ClassHours(p, 1, c) > month.Kl_ClassHours(p, 1, fullest)) fullest = c;
            }
            const double target = (p == 1 ? 10.0 : 14.0) * ClimateData2::kMonthDays[m];
            for (int c = -100; c <= 100; ++c)
                AddMonthHours(hours, p, m, c, month.Kl_ClassHours(p, 1, c) + (c == fullest ? target - sum : 0.0));
        }
    }
    return hours;
}

std::string BuiltInMonthHoursSource() {
    std::string out = "// Made by BuiltInMonthHoursSource (climate/sites/BuiltInClimates.cpp) from the\n"
                      "// built-in normals; made again, not edited, when they or the generator change.\n";
    for (int site = 0; site <= 5; ++site) {
        const DynArray<double, 3> hours = GenerateBuiltInMonthHours(site);
        out += "// " + std::string(BuiltInNormals(site).station) + "\n";
        for (int p = 1; p <= 2; ++p)
            for (int m = 1; m <= 12; ++m) {
                int first = 100, last = -100;
                for (int c = -100; c <= 100; ++c)
                    if (hours(p, m, c) != 0) first = std::min(first, c), last = std::max(last, c);
                if (first > last) {
                    first = 0;
                    last = -1;
                }
                out += std::to_string(first) + ", " + std::to_string(last - first + 1) + ",";
                for (int c = first; c <= last; ++c) {
                    if (c > first && (c - first) % 24 == 0) out += "\n   ";
                    const double h = hours(p, m, c);
                    // Whole hours in the range of the table's numbers, or no table.
                    if (h != std::round(h) || std::fabs(h) > 32767) throw std::logic_error("month hours that are no whole number");
                    out += " " + std::to_string(static_cast<int>(h)) + ",";
                }
                out += "\n";
            }
    }
    return out;
}

void SetBuiltInMonthTables(ClimateTables& k, int site) {
    const DynArray<double, 3> hours = BuiltInMonthHours(site);
    auto& dist = k.Kl_TempDistribution1;
    dist.fill(0);
    for (int m = 0; m <= 12; ++m) {
        double sum = 0;
        for (int c = -100; c <= 100; ++c) {
            dist(m, c) = static_cast<std::int16_t>(hours(0, m, c));
            sum += hours(0, m, c);
        }
        dist(m, 101) = static_cast<std::int16_t>(std::min(sum, 32767.0));
    }
    k.Kv_MonthPartOfClass.fill(0);
    for (int p = 0; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c) {
            const double year = hours(p, 0, c);
            if (!(year > 0)) continue;
            for (int m = 1; m <= 12; ++m) k.Kv_MonthPartOfClass(p, m, c) = static_cast<float>(hours(p, m, c) / year);
        }
}

ClimateTables MakeBuiltInClimate(int site) {
    ClimateTables k;
    // The generator's year (its class hours in all five variants and the
    // extremes of the classes that hold hours), from the exact month hours.
    const DynArray<double, 3> hours = BuiltInMonthHours(site);
    float extreme[4] = {-999, -999, 999, 999};  // highest day, highest night, lowest day, lowest night
    for (int c = -100; c <= 100; ++c)
        for (int p = 1; p <= 2; ++p) {
            const double h = hours(p, 0, c);
            for (int v = 1; v <= 5; ++v) k.Kl_ClassHours(p, v, c) = static_cast<std::int16_t>(h);
            if (h > 0) {
                extreme[p - 1] = c / 2.0f;
                if (extreme[p + 1] == 999) extreme[p + 1] = c / 2.0f;
            }
        }
    for (int j = 0; j <= 40; ++j)
        for (int r = 0; r <= 3; ++r) k.Kv_RowTable(r, j) = extreme[r];
    for (int s = 0; s <= 2; ++s) SetBuiltInSolarCurves(k, s);
    SetBuiltInMonthTables(k, site);
    k.MyClimate.Latitude = BuiltInLatitude(site);
    k.MyClimate.Longitude = BuiltInLongitude(site);
    return k;
}

std::vector<std::filesystem::path> MakeBuiltInClimateFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> written;
    std::vector<NamedFile> files;
    for (int site = 0; site <= 5; ++site) {
        files.push_back({BuiltInNormals(site).fileName, ClimateFileBytes(MakeBuiltInClimate(site), 1)});
        written.push_back(folder / BuiltInNormals(site).fileName);
    }
    WriteFileSetAtomic(folder, files);
    return written;
}

}  // namespace kd7
