#pragma once
// The energy of each outdoor-temperature class kept by every quantity of
// the run's year result set (`FysikalClass::Energy`). The result-set
// operations never touch these tables, so the year loop clears them where
// a calculation starts and keeps the first user-day type's tables for the
// second, as it keeps the energy-supply set's unit energies.
#include <vector>

namespace kd7 {

class FysikalClass;
class ResultatClass;

// Calls `each` on every quantity of the set in one fixed order (the
// single items, the load tables, the loss tables); absent items are
// created empty, except the ventilation items 3..5, which are skipped while
// absent.
void ForEachQuantity(ResultatClass& set, void (*each)(FysikalClass&, void*), void* data);

// Every per-class energy of the set to 0.
void ClearClassEnergies(ResultatClass& set);
// The set's per-class energies into `saved` / back from it; a `saved` of
// another size (nothing saved yet) clears them.
void SaveClassEnergies(ResultatClass& set, std::vector<float>& saved);
void RestoreClassEnergies(ResultatClass& set, const std::vector<float>& saved);

}  // namespace kd7
