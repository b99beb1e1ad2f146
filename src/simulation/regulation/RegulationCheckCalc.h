#pragma once
// The regulation check calculation (`BBR_Class.Calc`): after a run it turns
// the year result set and the run's energy-supply set into the actual values
// the regulation counts (supplied heat per heat part and carrier with its
// factors and the location factor, property and household electricity,
// cooling, solar collectors, the use of solar-cell electricity, installed
// power, mean U-value) and hands over to the edition object, which sets the
// limits and pass flags.
//
// Units: the result sets and the energy-supply set hold Wh/m² of
// `Bv_Totalyta` (powers W/m²); the check holds kWh/m² (installed power kW).
// The conversion is made once, here.
//
// The year result set and the project's input are read only.
#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/PE_Faktorer_Class.h"
#include "model/supply/Primarenergi.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunState.h"

namespace kd7 {

class UserDialogs;

struct RegulationCheckInputs {
    const ResultatClass& year;    // the run's year result set
    const Primärenergi& supply;   // the run's energy-supply set with the unit energies
    const RunState& run;          // class hours, gains, fan power and air flows per class
    const BuildingInput& building;
    const UmClass& um;            // the U-value model's thermal bridges
    const ClimateState& climate;  // the standard-climate site and its factor
    UserDialogs& ui;
    // The project's own factors; when they are chosen (not the standard
    // ones) they replace the edition's factors from edition 25 on, where the
    // primary-energy number counts. None: the edition's factors.
    const PE_Faktorer_Class* own = nullptr;
};

// The check in place, on a copy assigned whole at the end: a failed check
// leaves `check` as it was.
void CalcRegulationCheck(BBR_Class& check, const RegulationCheckInputs& in);
// As above, with `check` made from `from` first and calculated where it
// lies: the run's check made from the project's. A failed check leaves
// `check` part done (the driver puts the run's check back to new then).
void CalcRegulationCheck(const BBR_Class& from, BBR_Class& check, const RegulationCheckInputs& in);

// The run's air flows the check can count, l/s per m²: kind 0 the mean over
// the heating season, 1 while heat is supplied, 2 at heating demand; and the
// automatic flow at the design outdoor temperature (the coldest class with
// hours). What the options window shows beside the user's own values.
float RegulationAirFlow(const RunState& run, int kind);
float RegulationDesignAirFlow(const RunState& run);

// The demand tables of the solar-cell split for one day part p (1, 2), in
// kWh/m² per class: consumers 1..12 as `CalcRegulationCheck` fills them. A
// constant power of P W/m² over a day part gives P × hours / 1000 in every
// class, whichever consumer it is.
void FillSolarCellDemand(BBR_Class& c, const RegulationCheckInputs& in, int p);

}  // namespace kd7
