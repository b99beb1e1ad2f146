/*
 * Turns answers about persons, activities, hot water and indoor temperature into load values and
 * writes them into a LoadState or temperature table. Flat person heat can be computed for display
 * alone or stored for the rooms, with the same formula and rounding in both. For activities, a
 * button number selects user day, day part and season; a room snapshot decides whether that button
 * is open, and a computed load is then stored in the matching cell.
 */
#include "model/loads/InputHelp.h"

#include "model/loads/LoadState.h"
#include "settings/schedules/ShemaGrupp.h"

#include <cmath>

namespace kd7 {

namespace {
constexpr int kPersons = 2;        // the persons' load kind, W/m²
constexpr int kPersonsCount = 5;   // the persons' load kind as persons per zone
// The value as the window shows it ("0.00" / ".000").
float Shown(double v, double scale) { return static_cast<float>(std::round(v * scale) / scale); }
}  // namespace

// Total times presence hours over 24 gives the mean presence, and the remaining factor 100 in 2400
// turns the percentage shares into fractions. The day and night pair is returned twice.
std::array<float, 4> FlatPersonValues(const FlatPersonHeat& heat, bool asPersons, double dayShare, double nightShare) {
    // The mean number of persons present, with the shares in %.
    const double f = heat.total * kPresenceHours / 2400;
    const float day = asPersons ? Shown(dayShare * f, 1000) : Shown(heat.dayWm2, 100);
    const float night = asPersons ? Shown(nightShare * f, 1000) : Shown(heat.nightWm2, 100);
    return {day, night, day, night};
}

void PutFlatPersonHeat(LoadState& l, const FlatPersonHeat& heat, bool asPersons, double dayShare, double nightShare) {
    // The mean number of persons present, with the shares in %.
    const double f = heat.total * kPresenceHours / 2400;
    const int rooms = static_cast<int>(l.Ll_Max_rumstyper);
    // Only the persons form sets the heat per person; the W/m² form leaves the earlier figure in
    // place.
    if (asPersons) {
        l.Lv_PersonHeat = static_cast<float>(kPersonHeatW);
        l.Ll_PersonsAsNumber = 1;
    } else {
        l.Ll_PersonsAsNumber = 0;
    }
    // Both user days and both seasons get the same values; rooms beyond 100 are skipped even if
    // the room count is higher.
    for (int u = 1; u <= 2; ++u)
        for (int r = 1; r <= rooms && r <= 100; ++r) {
            for (int s = 1; s <= 2; ++s) {
                if (asPersons) {
                    l.Lv_Load(u, kPersonsCount, 1, s, r) = Shown(dayShare * f, 1000);
                    l.Lv_Load(u, kPersonsCount, 2, s, r) = Shown(nightShare * f, 1000);
                } else {
                    l.Lv_Load(u, kPersons, 1, s, r) = Shown(heat.dayWm2, 100);
                    l.Lv_Load(u, kPersons, 2, s, r) = Shown(heat.nightWm2, 100);
                }
                for (int p = 1; p <= 2; ++p) {
                    // These factors are set under the W/m² kind in both forms, even when the load
                    // itself goes to the count kind.
                    l.Lv_SamEne(u, kPersons, p, s, r) = 1;
                    l.Lv_SamEff(u, kPersons, p, s, r) = 1;
                }
            }
        }
}

ActivityLoad ActivityLoadOf(bool personsAsNumber, double personHeat, double zoneShare, double floorArea, double heat,
                            double areaPerPerson) {
    ActivityLoad a;
    a.value = ActivityHeatPerArea(heat, areaPerPerson);
    if (personsAsNumber) {
        a.persons = true;
        // For example, 200 m² with a 50 % zone share at 10 W/m² and 100 W per person gives 10
        // persons. A heat per person of zero or less gives 0 instead of a division.
        a.value = personHeat > 0 ? floorArea * zoneShare / 100 * a.value / personHeat : 0;
    }
    return a;
}

ActivityLoad ActivityLoadOf(const LoadState& l, double floorArea, int room, double heat, double areaPerPerson) {
    return ActivityLoadOf(l.Ll_PersonsAsNumber == 1, l.Lv_PersonHeat, l.Lv_diff_area(room), floorArea, heat,
                          areaPerPerson);
}

void PutActivityLoad(LoadState& l, int room, int button, const ActivityLoad& load) {
    const ActivityTarget t = ActivityTarget::Of(button);
    // Persons per zone belong to the count kind, not to the W/m² one.
    l.Lv_Load(t.userDay, load.persons ? kPersonsCount : kPersons, t.dayPart, t.season, room) =
        static_cast<float>(load.value);
}

ActivityRoom ActivityRoomOf(const LoadState& l, const ShemaGrupp& schedules, int room) {
    ActivityRoom r;
    r.split = l.Pl_SplitLoads == 1;
    for (int u = 1; u <= 2; ++u) {
        r.variesOverYear[static_cast<std::size_t>(u - 1)] = l.LI_Different_in_Year(u, kPersons, room) != 0;
        for (int s = 1; s <= 2; ++s)
            r.scheduled[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(s - 1)] =
                schedules.ExistShema(u, kPersons, s, room) > 0;
    }
    return r;
}

bool ActivityButtonOpen(const ActivityRoom& r, int button) {
    const ActivityTarget t = ActivityTarget::Of(button);
    const auto u = static_cast<std::size_t>(t.userDay - 1);
    if (t.userDay == 2 && !r.split) return false;
    // A schedule closes the button for its own user day and season only.
    if (r.scheduled[u][static_cast<std::size_t>(t.season - 1)]) return false;
    // Season 2 opens only when the load differs over the year for that user day.
    if (t.season == 2 && !r.variesOverYear[u]) return false;
    return true;
}

void PutHotWater(LoadState& l, bool use, bool individualMetering) {
    if (use) l.QVV.Ene(0) = 25;
    // Must follow the line above: both choices together give 25 * 0.8 = 20, while metering alone
    // scales the value already stored.
    if (individualMetering) l.QVV.Ene(0) = l.QVV.Ene(0) * 0.8f;
}

void PutIndoorTemperature(LowestIndoorTemperature& t) {
    for (int u = 1; u <= 2; ++u)
        for (int p = 1; p <= 2; ++p) t(u, p) = 21;
}

}  // namespace kd7
