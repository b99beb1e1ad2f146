#pragma once
// The print dialog's pages of the project's input: which of them the
// project has data for, the pages each prints, and their sections of the
// print run: the construction, the internal loads of each user-day type,
// the schedules, the drawn building, the thermal bridges and the U-value
// summary (the horizons are offered here and printed by the caller: their
// page draws with Qt). The sections draw the page routines the editors print with.
#include "print/PageForm.h"
#include "print/PrintChoice.h"

#include <array>
#include <vector>

namespace kd7 {

struct KD7module;
struct ModelContext;
class ProgramSettings;
class ShemaGrupp;
class UserDialogs;

// What the input pages read; every reference outlives the run.
struct InputPrintoutSources {
    const KD7module& project;
    const ShemaGrupp& schedules;
    const ModelContext& ctx;
};

// Offers the input kinds the project has data for (`shown`) and fills their
// page counts into `pages`, each counted by drawing the printout.
void OfferInputKinds(const InputPrintoutSources& in, ProgramSettings& settings, UserDialogs* dialogs,
                     std::array<bool, kPrintKinds>& shown, PrintPageSources& pages);

// The sections of the ticked input kinds, appended to `sections` in any
// order (the caller sorts the run by section number).
void AddInputSections(std::vector<PrintSection>& sections, Printing& engine, const PrintChoice& choice,
                      const PrintPageSources& pages, const InputPrintoutSources& in, const PageFormSources& src);

}  // namespace kd7
