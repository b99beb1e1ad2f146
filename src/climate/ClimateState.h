#pragma once
// The climate slice of a project: the loaded climate and its class tables
// (`tables`), the solar tables (`solar`) and the standard-year choice
// (`standardYear`), each kept by its own loader, plus the climate choices
// the project file holds. Plain data: a copy is an independent climate.
#include "base/BoundedArray.h"
#include "climate/ClimateTables.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "climate/sun/SolarTables.h"

#include <cstdint>
#include <string>

namespace kd7 {

struct ClimateState {
    ClimateTables tables;
    SolarTables solar;
    StandardYearState standardYear;

    // Window reflection 1 none, 2 plain glass, 3 glass with sun protection:
    // the radiation curves of set Bl_WindowReflection - 1 are used.
    // Other name: Kl_SolarSet (as a set number).
    std::int16_t Bl_WindowReflection = 2;
    float Kv_MarkReflektion = 0;  // ground reflectance
    // 1 = correct the class distribution to the average year. Other name:
    // Kl_AverageYear.
    std::int16_t Kl_AverageYearOn = 0;
    // Factors that bring class hours (rows 0, 1) and air-temperature hours
    // (rows 2, 3) to the average year, by class.
    FixedArray<float, Dim<0, 3>, Dim<-100, 100>> Kv_AverageYearFactor;
    std::int16_t Kl_ClimateIdOption = 0;
    // The site number as text and the three site texts of the file.
    std::string Ks_SiteText1, Ks_SiteText2, Ks_SiteText3, Ks_SiteText4;
    std::int16_t Pl_HumidityAvailable = 0;  // humidity data present
    // Month data present (menus); filed. Probable other names:
    // Kl_MonthTables, ClimateHasMonths.
    std::int16_t Pl_MonthDataAvailable = 0;
    // 1 when the climate has hours per month (set by the climate loaders).
    // Kept apart from Kl_StaFileFound: the .sta tables are read only for
    // sites from 6 on. Other name: ClimateHasMonths.
    std::int16_t Kl_MonthTables = 0;
};

}  // namespace kd7
