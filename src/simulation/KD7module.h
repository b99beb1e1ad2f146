#pragma once
// The project's program-wide state: the building input, loads and schedules
// per user-day type, options, climate selection, the drawn building, the
// energy-supply set and the result sets. It is an object, not globals:
// the calculation takes it by reference, and a copy is an independent
// project that can be calculated in another thread.
//
// Each subsystem adds the state it owns here, named and typed as that
// subsystem defines it.
#include "base/BoundedArray.h"
#include "climate/ClimateTables.h"
#include "climate/LoadSvebyClimate.h"
#include "climate/ShadingFactor.h"
#include "climate/SolarTables.h"
#include "model/HotWater_Class.h"
#include "model/InternalLoad_All_Class.h"
#include "model/GraphResultClass.h"
#include "model/BuildingInput.h"
#include "model/BuildingSheild_Class.h"
#include "model/EconomyInput.h"
#include "model/KD7ArchFile.h"
#include "model/LoadState.h"
#include "model/QVV_Class.h"
#include "model/RegulationInput.h"
#include "model/SupplyState.h"
#include "model/UmClass.h"
#include "model/VentilationState.h"
#include "model/W_Facades.h"
#include "model/XX_Walls_Class.h"
#include "results/ResultState.h"
#include "simulation/ProjectRecord.h"

#include <array>
#include <cstdint>

namespace kd7 {

// The climate tables and `MyClimate` are the climate loaders' members; the
// solar tables those of the solar-load distribution and the solar step; the
// standard-year choice and site table are the standard-year loader's.
class KD7module : public ClimateTables, public SolarTables, public StandardYearState {
public:
    // The drawn building keeps its facade data records and summaries as the
    // envelope's own records.
    KD7module() { BuildingArch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>()); }

    // Horizons: the building's (read by the solar step), the solar units'
    // own, and the working copy the horizon windows edit. The project file
    // holds the first two.
    ShadingFactor BuildingHorizon;
    ShadingFactor CollectorHorizon;
    ShadingFactor EditHorizon;
    // The project's hot water: the detailed description and the simple
    // record every calculation uses while HotWaterModel.Model is 0.
    HotWater_Class HotWaterModel;
    QVV_Class QVV;
    // Monthly cold-water temperature (0..13), from QVV.Calc_TempProfile.
    std::array<float, 14> Kv_ColdWaterTempMonth = InitialColdWaterTemps(QVV);
    // Internal heat sources, edited by the internal-heat window; neither
    // filed with the project nor read by the calculation.
    InternalLoad_All_Class InternalLoads;

    // The U-value model of the envelope, filed with the project; editors
    // work on copies.
    UmClass MyUm;
    // The facade-element tree of the facade editors (`W_Facades`), made on
    // first use (`FacadeTree.get()`) and held in memory only.
    W_FacadesOnFirstUse FacadeTree;

    // The ground and basement envelope, filed with the project.
    BuildingSheild_Class BuildingShield;

    // The drawn building with its sketch.
    KD7ArchFile BuildingArch;

    // Building input of the envelope: walls per facade (0 south, 1 east,
    // 2 west, 3 north; property 0 area, 1 heaviness, 2 U-value), windows
    // (0 area, 1 solar factor, 2 U-value, 3 glass part %, 4 shading), the
    // kind counts, shading per direction (-1..4) and stage (0..1), roof
    // (0 area, 1 heaviness, 2 U-value, 3..8 roof windows), base, floors,
    // doors, leakage, areas and volume.
    FixedArray<float, Dim<0, 3>, Dim<0, 3>> Bv_Wall;
    FixedArray<std::int16_t, Dim<0, 2>> Bl_Wall;
    FixedArray<float, Dim<0, 4>, Dim<0, 4>> Bv_Window;
    FixedArray<std::int16_t, Dim<0, 3>> Bl_Window;
    FixedArray<std::int16_t, Dim<0, 4>> Bl_Avskuggning;
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> Bv_ShadeFaktorDir;
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> Bv_ShadeFaktorDiff;
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> Bv_ShadeOnTemp;
    float Lv_InternalShade = 0;
    FixedArray<float, Dim<0, 8>> Bv_Roof;
    FixedArray<float, Dim<0, 4>> Bv_Base;
    FixedArray<float, Dim<0, 4>> Bv_Floor;
    FixedArray<float, Dim<0, 5>> Bv_PortArea;
    FixedArray<float, Dim<0, 5>> Bv_PortUVal;
    FixedArray<std::int16_t, Dim<0, 3>> Bv_PortFlag;
    float Bv_Leaking = 0;
    float Bv_Leaking2 = 0;
    float Bv_Leakfakt = 0;
    float Bv_Totalyta = 0;
    float Bv_VOLYM = 0;
    float Lv_MaxStoreEffekt = 0;
    // 1 while the present building comes from the drawing.
    std::int32_t Pl_GraphicActive = 0;
    // -1 while the material list has changes not yet written to its file.
    std::int16_t Pl_MaterialChanged = 0;
    // The four simple walls, renewed from the input when a project is read
    // or made.
    XX_Walls_Class SimpleWalls;

    // The state slices of the owning subsystems.
    BuildingInput building;
    LoadState loads;
    VentilationState ventilation;
    SupplyState supply;
    RegulationInput regulation;
    EconomyInput economy;
    ResultState results;
    ProjectRecord record;

private:
    static std::array<float, 14> InitialColdWaterTemps(const QVV_Class& qvv) {
        std::array<float, 14> t{};
        for (int m = 0; m <= 13; ++m) t[static_cast<std::size_t>(m)] = qvv.Profile_Temp(m);
        return t;
    }
};

}  // namespace kd7
