#pragma once
// The day-time control pattern of a heating unit (when in the day it runs),
// edited in the schedule editor from the heat-production window. The editor
// works on a copy: Cancel keeps nothing, OK stores the pattern into the
// working set (a unit without one gets the next free number), and the
// heat-production window's OK takes the working set's patterns into the
// project with its units.
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"

#include <functional>

class QWidget;

namespace kd7 {

class ScheduleEditorWindow;
class UserDialogs;

// The unit's pattern as stored, or the standard one (on 08:00-18:00) where
// it has none yet.
Shema HeatUnitPatternOf(const Primärenergi& set, const PrimärEnergiUnits& unit);
// Stores `pattern` as the unit's (its number written into the unit) and
// returns the number; 0 when the set has room for no other pattern.
int StoreHeatUnitPattern(Primärenergi& set, PrimärEnergiUnits& unit, const Shema& pattern, UserDialogs& ui);
// Every pattern of `from` into `to`, each as its own copy.
void CopyHeatUnitPatterns(const Primärenergi& from, Primärenergi& to, UserDialogs& ui);
// Opens the schedule editor on the unit's pattern (window-modal), its
// figures in `decimalSign`. OK stores it (StoreHeatUnitPattern) and hands
// the number to `stored`.
ScheduleEditorWindow* OpenHeatUnitPattern(Primärenergi& set, PrimärEnergiUnits& unit, UserDialogs& ui,
                                          kd7::Texts text, char decimalSign, QWidget* parent,
                                          std::function<void(int)> stored = {});

}  // namespace kd7
