#include "model/loads/PersonHeat.h"

#include "base/NumericInput.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

std::vector<PersonActivity> ReadPersonActivities(std::string_view text) {
    std::vector<PersonActivity> out;
    while (!text.empty() && out.size() < kMaxPersonActivities) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        PersonActivity a;
        const std::size_t tab = line.find('\t');
        a.activity = std::string(line.substr(0, tab));
        if (tab != std::string_view::npos) {
            std::string_view rest = line.substr(tab + 1);
            a.heat = std::string(rest.substr(0, rest.find('\t')));
        }
        out.push_back(std::move(a));
    }
    return out;
}

namespace {
double Number(std::string_view t) {
    try {
        return Global::ValDot(t);
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

double ReferenceValue(std::string_view text) {
    // From the second character on, so that a leading "-" stays a sign.
    const std::size_t p = text.size() > 1 ? text.find('-', 1) : std::string_view::npos;
    if (p == std::string_view::npos) return Number(text);
    return (Number(text.substr(0, p)) + Number(text.substr(p + 1))) / 2;
}

std::pair<int, int> ReferencePage::Rows(int n, int p) {
    const int first = std::clamp(p, 0, std::max(n, 0));
    return {first, std::min(n, first + kRows)};
}

const std::array<const char*, kFlatSources>& FlatSourceNames() {
    static const std::array<const char*, kFlatSources> names{
        "Lägenheter, USK 1990", "Lägenheter, 400 bostäder", "Småhus, 400 bostäder", "FEBY, kravspec.",
        "3H-projektet, 116 byggnader i Stockholm med bå 1998-2003"};
    return names;
}

const std::array<const char*, kFlatSizes>& FlatSizeNames() {
    static const std::array<const char*, kFlatSizes> names{
        "1 rom och kokvrå", "1 rom och kök",  "2 rom och kök",           "3 rom och kök",
        "4 rom och kök",    "5 rom och kök",  "6 rom och större och kök"};
    return names;
}

std::optional<double> PersonsPerFlat(int source, int size) {
    // -1: the source gives no figure for that size. Source 2's four-room
    // figure is above its five- and six-room ones as published.
    static constexpr double kTable[kFlatSources][kFlatSizes] = {
        {1.16, 1.16, 1.37, 1.99, 2.61, 2.83, 3.06},
        {-1, -1, 1.62, 2.65, 3.09, -1, -1},
        {-1, -1, -1, -1, 4.4, 2.93, 3.19},
        {-1, 1, 1.5, 2, 2.5, 3, -1},
        {1.42, 1.42, 1.63, 2.18, 2.79, 3.51, 3.51}};
    if (source < 0 || source >= kFlatSources || size < 0 || size >= kFlatSizes) return std::nullopt;
    const double v = kTable[source][size];
    if (v < 0) return std::nullopt;
    return v;
}

FlatPersonHeat EstimateFlatPersonHeat(int source, const std::array<double, kFlatSizes>& flats, double dayShare,
                                      double nightShare, double floorArea) {
    FlatPersonHeat r;
    for (int i = 0; i < kFlatSizes; ++i) {
        const auto f = PersonsPerFlat(source, i);
        if (!f) continue;
        // Rounded as the row shows it, so that the total adds up the rows.
        const double p = std::round(flats[static_cast<std::size_t>(i)] * *f * 100) / 100;
        r.persons[static_cast<std::size_t>(i)] = p;
        r.total += p;
    }
    r.dailyWh = r.total * kPersonHeatW * kPresenceHours;
    r.meanW = r.dailyWh / 24;
    // Each part's heat over its own hours (10 by day, 14 by night), so that
    // the two add up to the daily heat.
    if (floorArea > 0) {
        r.dayWm2 = r.dailyWh * dayShare / 100 / kDayHours / floorArea;
        r.nightWm2 = r.dailyWh * nightShare / 100 / kNightHours / floorArea;
    }
    r.noFlats = r.dailyWh == 0;
    return r;
}

}  // namespace kd7
