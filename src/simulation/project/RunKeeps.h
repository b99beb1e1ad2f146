#pragma once
// Work a run may take from the last run over the same run state: the solar
// set-up's facade table and gain rows, the climate classes' regrouping and
// statistics, and their solar means.
// A run takes a keep only where every bit the skipped work reads is equal
// (so it writes the same), and only from the state it runs on: no run reads
// what another state's runs did. A keep changes no result, so it is not part
// of the state's value: run states compare equal whatever they keep
// (RunState::operator==); two keeps compare equal when they hold the same.
#include "climate/sun/SolarRadiation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// What the solar means of the classes wrote where every curve was read from
// the curves at every class, with the bits of everything they read: the
// class span and hours, the curve set in use, the curves, the climate shift,
// the solar load switch, the moving factors of the solar set and the bounds
// of the tables read. Solar means that read the same bits write the same.
struct ClassSolarKeep {
    std::vector<unsigned char> read;  // empty: nothing kept
    std::array<std::array<float, 6>, 3> classSolar{};
    std::array<float, 3> hourSums{}, tempSpan{};
    std::optional<std::string> movingFactorNotice;
    bool operator==(const ClassSolarKeep&) const = default;
};

// What the regrouping of the class hours and the class statistics wrote (the
// cells in the order ClimateClasses.cpp lists them), with the bits of
// everything they read: the climate's class hours, the inertia index, the
// level extremes and the site shift. Kept only where the stage ran
// without a notice of its own and without the average-year correction.
struct ClassStageKeep {
    std::vector<unsigned char> read;  // empty: nothing kept
    std::vector<unsigned char> wrote;
    bool operator==(const ClassStageKeep&) const = default;
};

struct RunKeeps {
    SolarSetUpKeep solarSetUp;
    ClassStageKeep classStage;
    ClassSolarKeep classSolar;
    bool operator==(const RunKeeps& o) const {
        const SolarSetUpKeep& a = solarSetUp;
        const SolarSetUpKeep& b = o.solarSetUp;
        return a.read == b.read && a.facade == b.facade && a.gains == b.gains && a.polyLast == b.polyLast &&
               a.polyWritten == b.polyWritten && classStage == o.classStage && classSolar == o.classSolar;
    }
};

}  // namespace kd7
