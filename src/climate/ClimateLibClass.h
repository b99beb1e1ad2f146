#pragma once
// The reference-climate library: the ASHRAE design-climate stations, the
// energy reference sites and the average-year sites, read once at start-up
// from their description files; the nearest average-year site; and the
// average-year reshaping of the outdoor-temperature distribution.
#include "climate/ClimateRefAshraeClass.h"
#include "climate/ClimateRefAverageYearClass.h"
#include "climate/ClimateRefEnergyClass.h"
#include "climate/ClimateTables.h"
#include "base/BoundedArray.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace kd7 {

class ClimateLibClass {
public:
    static constexpr int kSlots = 1000;
    static constexpr const char* kDefaultAshrae = "Ashrae_SW.KDI";
    static constexpr const char* kDefaultEnergy = "Energy_SW.KDI";
    static constexpr const char* kDefaultAverageYear = "AverageYear_SW.KDI";

    ClimateLibClass();

    std::int16_t AshraeNr = 0;
    std::int16_t EnergyNr = 0;
    std::int16_t AverageYearNr = 0;

    // The entry in slot i (0..999), or the empty default entry.
    const ClimateRefAshraeClass& Ashrae(int i) const;
    const ClimateRefEnergyClass& Energy(int i) const;
    const ClimateRefAverageYearClass& AverageYear(int i) const;

    // Read one list from its file: 1 when read, 0 when the file cannot be
    // read or is not as the list needs it (the list is then unchanged).
    int LoadAshraeFromFile(const std::filesystem::path& file);
    int LoadEnergyFromFile(const std::filesystem::path& file);
    int LoadAverageYearFromFile(const std::filesystem::path& file);
    // The same from a file's text; a bad line throws FormatError and leaves
    // the list unchanged.
    void LoadAshrae(std::string_view text);
    void LoadEnergy(std::string_view text);
    void LoadAverageYear(std::string_view text);

    // Slot of the nearest usable average-year entry; -1 when there is none.
    std::int16_t Nearast_AverageYear(float latitude, float longitude) const;

    // The year calculation's values the reshaping reads and writes.
    struct AverageYearTables {
        float Kv_AverageYearTemp = 0;
        const DynArray<float, 2>* Kv_HoursByClass = nullptr;  // (0..2, -100..100)
        const ClassHoursTable* Kl_ClassHoursYear = nullptr;     // (0..2, 0..12, -100..100)
        DynArray<float, 2>* Kv_AverageYearFactor = nullptr;   // (0..3, -100..100)
    };
    static void CreateTempFactor_AverageYear(AverageYearTables& t);

private:
    std::vector<std::unique_ptr<ClimateRefAshraeClass>> ashrae_;
    std::vector<std::unique_ptr<ClimateRefEnergyClass>> energy_;
    std::vector<std::unique_ptr<ClimateRefAverageYearClass>> averageYear_;
    ClimateRefAshraeClass defaultAshrae_;
    ClimateRefEnergyClass defaultEnergy_;
    ClimateRefAverageYearClass defaultAverageYear_;
};

}  // namespace kd7
