#pragma once
// What only the windows need while the program runs, kept beside the
// project and never in it: the horizon editors' working copy, the flags of
// the drawing and the material list, and the facade-element tree of the
// facade editors. Core code that builds a drawing (NewSet) sets the drawing
// flag, so this lives in the core, below the windows.
#include "climate/horizon/ShadingFactor.h"
#include "model/envelope/facadetree/W_Facades.h"

#include <cstdint>

namespace kd7 {

struct EditingState {
    // The working copy the horizon windows edit; OK hands it back to the
    // project's BuildingHorizon or CollectorHorizon.
    ShadingFactor EditHorizon;
    // 1 while the present building comes from the drawing (filed with the
    // project as record 114 by the project writer).
    std::int32_t Pl_GraphicActive = 0;
    // -1 while the material list has changes not yet written to its file.
    std::int16_t Pl_MaterialChanged = 0;
    // The facade-element tree (`W_Facades`), made on first use
    // (`FacadeTree.get()`) and held in memory only.
    W_FacadesOnFirstUse FacadeTree;
};

}  // namespace kd7
