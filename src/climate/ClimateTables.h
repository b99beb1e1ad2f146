#pragma once
// The climate state of a project: the loaded climate `MyClimate` and the
// tables the climate loaders fill and the calculation reads. The project
// object inherits it, so the tables are members of the project by their
// own names.
#include "climate/ClimateClass.h"
#include "base/BoundedArray.h"

#include <cstdint>
#include <string>

namespace kd7 {

// Hours per day part (1 day, 2 night), column (the climate file fills 1..5)
// and half-degree class (class i stands for i/2 degrees C).
using ClassHoursTable = DynArray<std::int16_t, 3>;
ClassHoursTable NewClassHoursTable();

struct ClimateTables {
    ClimateClass MyClimate;

    std::int32_t Kl_SiteNr = -1;
    // Why these tables are not the project's climate: the loader's message
    // when the project's last climate load failed (the tables then hold what
    // was there before), empty once a load has succeeded. Not filed: the
    // next open loads again. A calculation refuses to run while it is set.
    std::string LoadFailure;
    std::string Ks_ClimateFile;
    std::string Ks_ClimatePath;
    std::string Ks_SiteName;

    ClassHoursTable Kl_ClassHours = NewClassHoursTable();      // (0..2, 0..12, -100..100)
    // The loaded climate's class hours as the loader left them: the base an
    // own climate's mean shift starts from. Other name: Kl_ClassHoursBase.
    ClassHoursTable Kl_ClassHoursCopy = NewClassHoursTable();
    // Extremes per row: 0 highest day part, 1 highest night part, 2 lowest day
    // part, 3 lowest night part (degrees C).
    DynArray<float, 2> Kv_RowTable{{{{0, 3}, {0, 40}}}};
    // The loaded climate's extremes. Other name: Kv_ExtremeTempBase.
    DynArray<float, 2> Kv_RowTableCopy{{{{0, 3}, {0, 40}}}};
    DynArray<float, 1> Kv_SolarTableHead{{{{0, 1}}}};
    // Radiation curves: set 0..2 (window reflection choice - 1), kind 1..2,
    // direction 0..4, coefficient -4..4.
    DynArray<float, 4> Kv_SolarTable{{{{0, 2}, {1, 2}, {0, 4}, {-4, 4}}}};
    std::int16_t Kl_ClimateFileVersion = 0;
    std::int16_t Kl_BBR2006Zone = 0;
    std::int16_t Kl_BBR2008Zone = 0;
    DynArray<std::int16_t, 2> Kl_TempDistribution1{{{{0, 12}, {-100, 101}}}};
    DynArray<std::int16_t, 2> Kl_TempDistribution2{{{{0, 12}, {-100, 101}}}};
    DynArray<std::int16_t, 2> Kl_TempDistribution3{{{{0, 12}, {-100, 101}}}};
    DynArray<std::int16_t, 2> Kl_HumidityHours{{{{-50, 50}, {0, 100}}}};
    std::int16_t Kl_StaFileFound = 0;
    std::int16_t Kl_HumPresent = 0;
    bool SOLBELASTNING = false;
    DynArray<float, 3> Kv_MonthPartOfClass{{{{0, 2}, {0, 12}, {-100, 101}}}};
    // The solar calculation's climate offsets; every climate load clears them.
    // Element 0 is the mean-temperature shift of an own climate (degrees C).
    // Other name: Kv_ClimateAdjust.
    DynArray<float, 1> Kv_ClimateShift{{{{0, 10}}}};
    // How the class hours were made: 0 the loaded climate, 1 the loaded
    // climate moved by Kv_ClimateShift(0), 10..13 an own climate from monthly
    // values in generation mode 0..3, 20 the synthetic levels of
    // "Användarbaserat klimat".
    std::int16_t Kl_OwnClimateMode = 0;
    // The own climate's monthly values: columns 1..4 of months 1..12 (the
    // shape of the generator's MonthTable). Filed with an own climate.
    DynArray<float, 2> Kv_OwnClimateMonth{{{{1, 10}, {-5, 12}}}};

    // The standard-year choice; the standard-year loader owns its meaning.
    std::int16_t Kl_SvebyNr = 0;
};

}  // namespace kd7
