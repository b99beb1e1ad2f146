#pragma once
// The wall list ("Väggar") over the construction overview's draft, without
// a window: its entries, the walls brought up to date with the draft's
// facade input before they are shown, and the write of one edited simple
// wall (and its solar-protection slot) back into the draft's input.
#include "base/Texts.h"
#include "model/envelope/records/SolarProtectionTables.h"
#include "model/envelope/records/XX_Walls_Class.h"

#include <string>
#include <vector>

namespace kd7 {

struct BuildingInput;

// "Fasad nr i: name" for the walls 1..NrOfWall (the list holds four), in
// the language of `text` (Swedish without one).
std::vector<std::string> WallListEntries(const XX_Walls_Class& walls, const Texts& text = {});

// A wall whose values differ from facade i − 1 of the input takes the
// input's values (a part editor changed the facade since); its name, its
// borrowing choices and its reflection choice stay.
void SyncWallsWithInput(XX_Walls_Class& walls, const BuildingInput& in);

// The solar-protection slots 0..5 are the input's shading rows −1..4.
SolarProtectionTables SolarTablesOf(const BuildingInput& in);
// Writes slot `slot` (1..5) of the tables back into its shading row.
void StoreSolarSlot(const SolarProtectionTables& t, int slot, BuildingInput& in);

// Writes wall i (1..4) into facade i − 1 of the input. The heaviness class
// maps to a fixed thermal mass, so the facade's own mass is kept unless the
// class was changed from `heavyIndexBefore`. True when the input changed.
bool StoreSimpleWall(XX_Walls_Class& walls, int i, float heavyIndexBefore, BuildingInput& in);

// Writes complex wall i (1..4) into facade i − 1 of the input: the whole
// facade's area is its parts' sum and its U-value their area-weighted mean;
// windows, doors and the facade's mass stay. True when the input changed.
bool StoreComplexWall(XX_Walls_Class& walls, int i, BuildingInput& in);

}  // namespace kd7
