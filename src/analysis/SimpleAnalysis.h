#pragma once
// The simple measures analysis: the consultant stores the present
// calculation as the base building, changes the building in the ordinary
// editors, recalculates and adds the result as a variant with its
// investment, added maintenance and service life. Each variant's energy
// state is a small tree of status records (component → value and
// difference → day, night, total → the numbers), compared with the base.
//
// The list file (.tos) carries the list and the project files of the work
// folder ("File_*.kd7"), so a whole analysis moves to another computer.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class Primärenergi;

// The economy a difference is valued with (the owning measure's inputs).
struct StatusEconomy {
    float Cost = 0;         // investment
    float Maintenance = 0;  // added yearly maintenance, same unit as the cost
    float Period = 50, LifeTime = 50, Interest = 0;
    std::int16_t UseInterest = 0, Reinvest = 0, ResidualFlag = 0;
};

// The numbers: energy (MWh for the building, kWh/m²), energy cost (kkr for
// the building, kr/m²), power and power cost, and the internal rate of a
// difference. X_m2 = X_tot / floor area · 1000.
struct Total_Status_3_Class {
    float Internal_Rent = 0;
    float Energy_m2 = 0, Energy_tot = 0, EnergyCost_m2 = 0, EnergyCost_tot = 0;
    float Power_m2 = 0, Power_tot = 0, PowerCost_m2 = 0, PowerCost_tot = 0;
    std::int16_t Rouel = 0;  // 0 day, 1 night, 2 total

    void CopyOf(const Total_Status_3_Class& s);
    void Zero();
    void Add(const Total_Status_3_Class& s);
    void Subtract(const Total_Status_3_Class& s);
    void GetMaxPower(const Total_Status_3_Class& a, const Total_Status_3_Class& b);
    // A floor area of 0 gives 0 per m² (nothing to divide by).
    void Calc_M2_from_Tot(float floorArea);
    void Calc_Tot_from_M2(float floorArea);
    // The eight values = a − b; the internal rate of the money saved
    // (b's cost less a's, less the added maintenance) against the investment.
    void CalcDiff(const Total_Status_3_Class& a, const Total_Status_3_Class& b, const StatusEconomy& e);
    bool operator==(const Total_Status_3_Class&) const = default;
};

struct Total_Status_2_Class {
    Total_Status_3_Class Day, Night, Total;
    Total_Status_2_Class();
    void CopyOf(const Total_Status_2_Class& s);
    void Sum();  // total = day + night for energies, the larger for powers
    void Zero();
    void Add(const Total_Status_2_Class& s);
    void Subtract(const Total_Status_2_Class& s);
    void CalcDiff(const Total_Status_2_Class& a, const Total_Status_2_Class& b, const StatusEconomy& e);
    bool operator==(const Total_Status_2_Class&) const = default;
};

struct Total_Status_1_Class {
    Total_Status_2_Class ActValue, ActDifferans;
    void CopyOf(const Total_Status_1_Class& s);
    void Sum();
    void Zero();
    void Add(const Total_Status_1_Class& s);
    void Subtract(const Total_Status_1_Class& s);
    void CalcDiff(const Total_Status_1_Class& s, const StatusEconomy& e);
    bool operator==(const Total_Status_1_Class&) const = default;
};

struct Total_Status_0_Class {
    Total_Status_1_Class Heating, HotWater, Electric, Energy, HeatingElectic, HotwaterElectic, CoolingElectic,
        BuildingElectic, UserElectic, HeatingEnergy, HotWaterEnergy;
    float Calcylrent = 0, Saving = 0;

    void CopyOf(const Total_Status_0_Class& s);
    void Sum();
    // Electric, HotWater, Heating, Energy in that order (Energy uses the two just formed).
    void SumEnergyTotals();
    void CalcDiff(const Total_Status_0_Class& s, const StatusEconomy& e);
    // The eleven components in declaration order.
    std::array<Total_Status_1_Class*, 11> components();
    std::array<const Total_Status_1_Class*, 11> components() const;
    bool operator==(const Total_Status_0_Class&) const = default;
};

// What a calculation gives the simple analysis: the run's heat supply, the
// floor area and the building electricity (kWh/m², day and night).
struct SimpleCalculation {
    const Primärenergi* supply = nullptr;
    float floorArea = 0;
    float buildingElDay = 0, buildingElNight = 0;
};

struct TotalAnalyse_Simple_Measure_Class {
    std::string Name = "Ny åtgärd";
    std::int16_t Index = 0;
    std::string Filename = "odef", FilenameDir = "odef";
    std::string Description;
    float Cost = 100, Maintenance = 0, LifeTime = 50, Period = 50;
    float InternalRent = 5, NUValue = 0, Interest = 5;
    std::int16_t UseInterest = 0, Reinvest = 0, ResidualFlag = 0;
    Total_Status_0_Class Status;

    void SetNewIndex(int index);
    // The filed and typed fields (not the results, not the status).
    void CopyOf(const TotalAnalyse_Simple_Measure_Class& o);
    StatusEconomy economy() const;
    // The money saved a year against the base (kkr): the base's energy cost
    // less this one's, from the last comparison.
    float YearSaving() const;
};

class TotalAnalyse_Simple_Class {
public:
    static constexpr int kMaxMeasures = 255;

    TotalAnalyse_Simple_Class();
    TotalAnalyse_Simple_Class(const TotalAnalyse_Simple_Class& o);
    TotalAnalyse_Simple_Class& operator=(const TotalAnalyse_Simple_Class& o);

    std::string Name;
    int SelectedMeasure = 0;
    Total_Status_0_Class Status;
    bool Changed = false;

    // Slot −1..255; an empty slot gets a new measure with the creation
    // defaults; outside the slots nothing (null).
    TotalAnalyse_Simple_Measure_Class* Measures(int i);
    const TotalAnalyse_Simple_Measure_Class* MeasureAt(int i) const;  // never creates
    int Measures_NrOf() const { return count_; }
    // Ignored outside 0..255; fills empty slots 0..n with new measures.
    void SetMeasures_NrOf(int n);
    void CheckMeasure(int i);
    void RemoveItem(int i);
    // Exchanges two slots; false (nothing changed) outside −1..255.
    bool SwitchItem(int i, int j);
    void CopyOf(const TotalAnalyse_Simple_Class& o);

    // The base building: the present calculation's state, the one the
    // variants are compared with. Cleared by a new list or a read file.
    // `name`: the base's name as the chosen language says it.
    void SetGround(const SimpleCalculation& calc, std::string name = "Utgångsbyggnad");
    bool HasGround() const { return ground_ != nullptr; }
    const TotalAnalyse_Simple_Measure_Class* Ground() const { return ground_.get(); }
    // Fills the target's status from the calculation, forms its totals and
    // compares it with the base (when one is given). The base's rate and
    // present value are set to 0. The list's own status gets the building
    // electricity.
    void GetResult(const TotalAnalyse_Simple_Measure_Class* base, TotalAnalyse_Simple_Measure_Class* target,
                   const SimpleCalculation& calc);

private:
    std::array<std::unique_ptr<TotalAnalyse_Simple_Measure_Class>, 257> slots_;  // slot i at i + 1
    int count_ = 0;
    std::unique_ptr<TotalAnalyse_Simple_Measure_Class> ground_;
};

// Fills a state record's four heat components and building electricity
// from a calculation (day and night), then its sums and totals.
void FillStatus(Total_Status_0_Class& s, const SimpleCalculation& calc);

// ---- the list file (.tos) ----
inline constexpr std::int32_t kSimpleListStamp = 201705;
inline constexpr std::int32_t kSimpleListHead = 201701;

struct PackedFile {
    std::string name;
    Bytes bytes;
};

// The file: the list (slots 0 to the count) and the given work files, each
// stored as its bytes and one byte 0.
Bytes WriteSimpleList(const TotalAnalyse_Simple_Class& list, const std::vector<PackedFile>& files,
                      std::int32_t head = kSimpleListHead);

struct SimpleListFile {
    TotalAnalyse_Simple_Class list;
    std::vector<PackedFile> files;
};
// Reads and checks the whole file: counts within bounds, every packed name a
// plain "File_<n>.kd7". Throws FormatError; nothing is written anywhere.
SimpleListFile ReadSimpleList(const Bytes& file);

// The work files of a folder ("File_*.kd7", sorted by name).
std::vector<PackedFile> ReadWorkFiles(const std::filesystem::path& folder);
// Replaces the folder's work files by `files` as one set (made when
// missing); a failure leaves the old ones. Throws FileError.
void ReplaceWorkFiles(const std::filesystem::path& folder, const std::vector<PackedFile>& files);
// A plain work-file name: "File_" digits ".kd7".
bool IsWorkFileName(const std::string& name);

}  // namespace kd7
