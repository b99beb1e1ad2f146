#pragma once
// The project's program-wide state: the building input, loads and schedules
// per user-day type, options, climate selection, the drawn building, the
// energy-supply set and the result sets. It is an object, not globals:
// the calculation takes it by reference, and a copy is an independent
// project that can be calculated in another thread.
//
// Each subsystem adds the state it owns here, named and typed as that
// subsystem defines it.
#include "climate/ShadingFactor.h"

#include "files/TypedValueIO.h"
#include "model/HotWater_Class.h"
#include "model/InternalLoad_All_Class.h"
#include "model/QVV_Class.h"

#include <array>

#include "climate/ClimateTables.h"
#include "climate/OffsetGrid.h"

namespace kd7 {

// The climate tables and `MyClimate` are the climate loaders' members.
class KD7module : public ClimateTables {
public:
    KD7module() = default;

    // One value of a system file in the typed value stream: written when
    // `write` is true, else read; false on "Unsynk in file!".
    template <typename T>
    static bool TypedValueIO(TypedValueStream& file, bool write, T& value) {
        return kd7::TypedValueIO(file, write, value);
    }

    // Horizons: the building's (read by the solar step), the solar units'
    // own, and the working copy the horizon windows edit. The project file
    // holds the first two.
    ShadingFactor BuildingHorizon;
    ShadingFactor CollectorHorizon;
    ShadingFactor EditHorizon;

    // Shading-device input of the building per direction (-1 to 4; 0 the
    // roof windows, 1 to 4 the facades) and set (0 the cold end, 1 the warm
    // end): factors for direct and diffuse radiation and the outdoor
    // temperatures of the two ends. The horizon editor can write them.
    OffsetGrid<float, 2> Bv_ShadeFaktorDir{{{{-1, 4}, {0, 1}}}};
    OffsetGrid<float, 2> Bv_ShadeFaktorDiff{{{{-1, 4}, {0, 1}}}};
    OffsetGrid<float, 2> Bv_ShadeOnTemp{{{{-1, 4}, {0, 1}}}};
    // The project's hot water: the detailed description and the simple
    // record every calculation uses while HotWaterModel.Model is 0.
    HotWater_Class HotWaterModel;
    QVV_Class QVV;
    // Monthly cold-water temperature (0..13), from QVV.Calc_TempProfile.
    std::array<float, 14> Kv_ColdWaterTempMonth = InitialColdWaterTemps(QVV);
    // Internal heat sources, edited by the internal-heat window; neither
    // filed with the project nor read by the calculation.
    InternalLoad_All_Class InternalLoads;

private:
    static std::array<float, 14> InitialColdWaterTemps(const QVV_Class& qvv) {
        std::array<float, 14> t{};
        for (int m = 0; m <= 13; ++m) t[static_cast<std::size_t>(m)] = qvv.Profile_Temp(m);
        return t;
    }
};

}  // namespace kd7
