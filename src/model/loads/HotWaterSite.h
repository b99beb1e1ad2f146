#pragma once
// What the hot-water model reads of the project and the climate (floor
// area, building type, the class tables of the climate, the indoor
// temperatures of the calculation) and the tables its simulation set-up
// writes. The driver implements HotWaterSite over its own tables;
// HotWaterSiteTables holds them as plain arrays for callers without one.
// Outdoor-temperature classes t run -100..100 (t/2 °C).
#include "base/Texts.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kd7 {

class HotWaterSite {
public:
    virtual ~HotWaterSite() = default;
    virtual float Bv_Totalyta() const = 0;                   // heated floor area [m²]
    virtual std::int16_t Pl_BuildingType(int i) const = 0;   // 0 building type (2 residential), 1 apartments
    virtual float Kv_CumPartOfYear(int p, int t) const = 0;  // [%] of the year up to class t
    virtual float Kv_ClassPartOfYear(int p, int t) const = 0;  // [%] of the year in class t
    virtual float Kv_ClassHours(int p, int t) const = 0;     // p 0 whole day, 1 day part, 2 night part
    virtual float Kv_FikPartOfYear(int k, int t) const = 0;
    virtual float Kv_MonthClassHours(int p, int m, int t) const = 0;
    virtual float Kv_UnheatedTemp(int p, int t) const = 0;   // p 1 day part, 2 night part
    virtual float Lv_ClassIndoorTemp(int u, int k, int t) const = 0;  // k 3 day part, 4 night part
    virtual float Lv_MonthOperation(int c, int m) const = 0;
    virtual int ClimateLowestClass() const = 0;
    virtual int ClimateHighestClass() const = 0;
    virtual int USERDAY_I() const = 0;
    // The decimal sign of the number texts shown to the user.
    virtual char DecimalSign() const { return '.'; }
    // Text n of the language the user reads, or `builtIn`.
    virtual std::string Text(int n, std::string_view builtIn) const {
        static_cast<void>(n);
        return std::string(builtIn);
    }
};

inline constexpr int kLowestClass = -100;
inline constexpr int kHighestClass = 100;
inline constexpr std::size_t kClassCount = 201;

// Class tables: row by row, each 201 classes. An index outside the bounds
// throws RangeError.
class HotWaterSiteTables : public HotWaterSite {
public:
    using ClassRow = std::array<float, kClassCount>;

    float Totalyta = 0;
    std::array<std::int16_t, 26> BuildingType{};
    std::array<ClassRow, 3> CumPartOfYear{};
    std::array<ClassRow, 3> ClassPartOfYear{};
    std::array<ClassRow, 3> ClassHours{};
    std::array<ClassRow, 3> FikPartOfYear{};
    std::array<std::array<ClassRow, 13>, 3> MonthClassHours{};
    std::array<ClassRow, 3> UnheatedTemp{};
    std::array<std::array<ClassRow, 5>, 3> ClassIndoorTemp{};  // user-day type 0..2
    std::array<std::array<float, 13>, 11> MonthOperation{};
    int LowestClass = kLowestClass;
    int HighestClass = kHighestClass;
    int UserDay = 1;
    char Decimal = '.';
    Texts Language;  // the shown texts' language (none: the built-in texts)

    // The class cell t of a row, for filling the tables.
    static float& At(ClassRow& row, int t);

    float Bv_Totalyta() const override { return Totalyta; }
    std::int16_t Pl_BuildingType(int i) const override;
    float Kv_CumPartOfYear(int p, int t) const override;
    float Kv_ClassPartOfYear(int p, int t) const override;
    float Kv_ClassHours(int p, int t) const override;
    float Kv_FikPartOfYear(int k, int t) const override;
    float Kv_MonthClassHours(int p, int m, int t) const override;
    float Kv_UnheatedTemp(int p, int t) const override;
    float Lv_ClassIndoorTemp(int u, int k, int t) const override;
    float Lv_MonthOperation(int c, int m) const override;
    int ClimateLowestClass() const override { return LowestClass; }
    int ClimateHighestClass() const override { return HighestClass; }
    int USERDAY_I() const override { return UserDay; }
    char DecimalSign() const override { return Decimal; }
    std::string Text(int n, std::string_view builtIn) const override { return TextOrDefault(Language, n, builtIn); }
};

// The program-wide tables of the hot water that the year loop reads,
// written by the simulation set-up for one user-day type at a time.
// Lv_HotWaterFlows (u, k, t): u 0..2, k 0..17, all per m² of floor area.
class HotWaterFlowTables {
public:
    float& Lv_HotWaterFlows(int u, int k, int t);
    float Lv_HotWaterFlows(int u, int k, int t) const;
    float& Lv_HotWaterLossSum(int i);
    float Lv_HotWaterLossSum(int i) const;
    float Lv_HotWaterLossTotal = 0;

private:
    std::array<std::array<std::array<float, kClassCount>, 18>, 3> mFlows{};
    std::array<float, 6> mLossSum{};
};

}  // namespace kd7
