#pragma once
// The two bridges between the drawn building and the simulation input:
// `NewSet` makes a first drawing (one body, its facade data, construction
// records and leakage description) from the building input; the slice
// routines fill the horizontal and vertical values of a building summary
// from one body.
#include <cstdint>

namespace kd7 {

class GraphResultClass;
class UserDialogs;
class KD7ArchFile;
struct ModelContext;
struct BuildingInput;
struct EditingState;

// Replaces the content of the drawn building `arch` by a drawing of the
// building input and lays the body out on the sketch; the drawing becomes
// the active building input.
void NewSet(const BuildingInput& input, KD7ArchFile& arch, EditingState& editing, const ModelContext& ctx);

// One horizontal slice of body b, of plan area `area` and height `height`.
void SetForKD7_Hor(GraphResultClass& summary, KD7ArchFile& arch, int body, float area, float height, UserDialogs& ui);
void SetForKD7_Ver(GraphResultClass& summary, float unused, float wallArea, float wallUval, float wallHeavy);

// The heaviness class of a wall heaviness value: 0 light above 0.035, 2
// heavy below 0.01375, else 1.
std::int16_t HeavinessClassOf(float heaviness);

}  // namespace kd7
