#pragma once
// The design heating power on one page: the indoor temperature and UA it is
// based on, the design outdoor temperatures of the building and the
// ventilation air, the heat gains counted (a crossed box each) and the
// design powers for the day and the night part (`PrintSetpointHeat`).
#include "print/PageForm.h"
#include "results/balance/DesignPowerData.h"

namespace kd7 {

struct DesignPowerRecord;
struct KD7module;

// What the record takes of the project besides its design-power settings.
struct DesignPowerPageInput {
    float programIndoorTemp = 20;  // the lowest allowed indoor temperature of the user-day type
    float uaWalls = 0, uaRest = 0;  // the U·A terms (W/°C) whose sum is the program's UA
};

// The record the calculation completes, filled from a copy of the settings:
// an unset heat-gain choice (0) counts every program gain and rise (126),
// and the project keeps its own value.
DesignPowerData SetpointHeatRecord(const DesignPowerRecord& settings, const DesignPowerPageInput& in);

// The completed record the page prints of a calculated project: the one the
// design-power window shows and kd7calc reports (DesignPowerAsShown), in kW
// for the whole building where the settings choose it.
DesignPowerData DesignPowerPageRecord(const KD7module& project);

// Draws the page form and the rows of a completed record. A failure shows
// "Error:" with its description under "PRINTOUT SETPOINT HEAT"; false then.
bool PrintSetpointHeat(Printing& engine, const DesignPowerData& record, const PageFormSources& src);

}  // namespace kd7
