#pragma once
// `CalcBBR24`: the edition-24 energy summary of a run from its year result
// set and energy-supply set, with the choices of the older regulation
// tables. The tables are the caller's copies: the summary writes the zone
// code of a standard-climate site into them (`Bl_BBRLegacy`(1) and
// `Bv_BBRLegacy`(5)), never into the project's input.
#include "model/regulation/BBR24.h"
#include "model/regulation/BBR_Class.h"
#include "model/supply/Primarenergi.h"
#include "base/Texts.h"
#include "results/ResultatClass.h"

#include <optional>

namespace kd7 {

class UserDialogs;
class RunContext;

struct BBR24Inputs {
    const ResultatClass& year;
    const Primärenergi& supply;
    float Bv_Totalyta;
    std::optional<float> siteZone;  // the standard-climate site's regulation zone, none without a site
    BBR_LegacyTables legacy;
    UserDialogs& ui;
    Texts texts = {};  // the language of what is told; none: the built-in English
    // The run it belongs to: a failure is then told once per action, not
    // again by the action's next run; none: told each time.
    RunContext* run = nullptr;
};

// An error inside is told ("The regulation summary cannot be made: …", in
// the language of `texts`; the routine goes to the error log) and the
// members set before it keep their values.
void CalcBBR24(BBR24& s, const BBR24Inputs& in);

}  // namespace kd7
