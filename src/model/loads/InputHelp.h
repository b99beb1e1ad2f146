#pragma once
// What the input-data help window's buttons write into the project: the
// person heat estimated from the flats, a room type's person load from an
// activity, the reference hot-water use and the lowest indoor temperature.
// Each takes only the slices it writes.
#include "base/BoundedArray.h"
#include "model/loads/PersonHeat.h"

#include <array>

namespace kd7 {

struct LoadState;
class ShemaGrupp;

// The flats' person heat into every room type and both user-day types:
// as persons per zone (kind 5, the heat per person 80 W) when `asPersons`,
// else as W/m² (kind 2) by day and night, the same in both seasons. The
// persons' simultaneity factors become 1.
void PutFlatPersonHeat(LoadState& loads, const FlatPersonHeat& heat, bool asPersons, double dayShare,
                       double nightShare);
// The same four person values (day summer, night summer, day winter, night
// winter) as shown: persons per zone to three decimals or W/m² to two.
std::array<float, 4> FlatPersonValues(const FlatPersonHeat& heat, bool asPersons, double dayShare, double nightShare);

// The activity load of button b (0..3 workday, 4..7 weekend day; b mod 4:
// day summer, night summer, day winter, night winter).
struct ActivityTarget {
    int userDay = 1, dayPart = 1, season = 1;
    static ActivityTarget Of(int button) {
        return {button < 4 ? 1 : 2, button % 2 == 0 ? 1 : 2, button % 4 < 2 ? 1 : 2};
    }
};

// The room's load from an activity heat h (W per person) and floor area
// per person m: W/m², or persons in the zone when the project gives the
// persons as a number.
struct ActivityLoad {
    double value = 0;
    bool persons = false;  // the value is persons per zone
};
ActivityLoad ActivityLoadOf(const LoadState& loads, double floorArea, int room, double heat, double areaPerPerson);
// The same from the persons' unit, heat per person and the room's zone share
// in % as an editor holds them.
ActivityLoad ActivityLoadOf(bool personsAsNumber, double personHeat, double zoneShare, double floorArea, double heat,
                            double areaPerPerson);

// Writes the value into the room's persons' load of button b (the kind
// that the value is given in: persons per zone or W/m²).
void PutActivityLoad(LoadState& loads, int room, int button, const ActivityLoad& load);

// What those buttons and their captions depend on for one room: the
// workday/weekend split, and by user-day type (index 0 workday, 1 weekend
// day) whether the persons' load varies over the year and, by season
// (0 summer, 1 winter), whether a schedule gives it. The project's, or an
// open internal-loads window's copies of them.
struct ActivityRoom {
    bool split = false;
    std::array<bool, 2> variesOverYear{};
    std::array<std::array<bool, 2>, 2> scheduled{};
};
ActivityRoom ActivityRoomOf(const LoadState& loads, const ShemaGrupp& schedules, int room);
// Whether button b can write: the room's persons have no schedule for that
// user-day type and season, and a winter button needs a persons' load that
// varies over the year; buttons 4..7 need the workday/weekend split.
bool ActivityButtonOpen(const ActivityRoom& room, int button);

// Reference hot-water use 25 kWh/m² (row 1), less 20 % for individual
// metering (row 2).
void PutHotWater(LoadState& loads, bool use, bool individualMetering);
// The ventilation's lowest allowed indoor temperature (user-day type,
// -2..2; 1 day and 2 night used): 21 °C for both user-day types, day and night.
using LowestIndoorTemperature = FixedArray<float, Dim<1, 2>, Dim<-2, 2>>;
void PutIndoorTemperature(LowestIndoorTemperature& Lv_MinTillatenTemp);

}  // namespace kd7
