#pragma once
// What the result diagrams read: the per-class tables of a calculated
// project under the names the diagrams use (class t at index t stands for
// the outdoor temperature t/2 °C, classes -100..100), the drawing options,
// the memory curves kept between drawings, and the curve registry that the
// result window's read-out uses to name and value the curve under the
// pointer. Made from a calculation by GraphDataFromRun; tests fill it by hand.
#include "base/BoundedArray.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class TextTable;

using ClassRow = FixedArray<float, Dim<0, 2>, Dim<-100, 100>>;          // (day part, class)
using UserClassRow = FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>>;  // (u, day part, class)
using UserEntryRow = FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<-100, 100>>;  // (u, entry, class)

struct GraphData {
    std::string siteName;
    int Pl_DayTypesDiffer = 0;
    FixedArray<int16_t, Dim<0, 2>> Kl_FirstTempClass{}, Kl_LastTempClass{};
    ClassRow Kv_DurationShareByTemp{};  // cumulative % of the day part's hours up to the class
    ClassRow Kv_OutdoorTempByTemp{};
    ClassRow Kv_HoursByTemp{};                      // hours of the class in the day part
    FixedArray<float, Dim<0, 2>> Kv_HoursOfDayPart{};  // hours of the day part in the year
    FixedArray<float, Dim<0, 2>> Kv_MinOutdoorTemp{}, Kv_MaxOutdoorTemp{};
    FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<0, 2>, Dim<-100, 100>> Lv_PowerPartsByTemp{};  // W/m²
    UserClassRow Lv_PowerNeedByTemp{};
    UserClassRow Lv_LossTempByTemp{};     // the temperature the class's loss is reckoned from
    UserClassRow Lv_CoolingTempByTemp{};  // the temperature after the active-cooling step
    // Entry 0 the operating state, 1 lowest, 2 highest, d + 2 the day part's mean room temperature.
    UserEntryRow Lv_IndoorTempByTemp{};
    UserEntryRow Lv_SortedHourTempByTemp{};
    UserClassRow Lv_AirFlowByTemp{};  // l/s·m²
    FixedArray<float, Dim<-100, 100>> Lv_StackFlowByTemp{};  // W/K of the natural-draught air
    UserEntryRow Lv_Curve6ByTemp{}, Lv_Curve7ByTemp{}, Lv_Curve8ByTemp{}, Lv_Curve9ByTemp{}, Lv_Curve13ByTemp{};
    UserClassRow Lv_Curve11ByTemp{}, Lv_Curve12ByTemp{}, Lv_BlackCurveByTemp{};
    ClassRow Lv_Curve14ByTemp{};  // share 0..1
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Lv_RecoveryEffByTemp{};  // %
    FixedArray<int16_t, Dim<-100, 100>> Lv_AirStateByTemp{};
    FixedArray<float, Dim<0, 7>> Lv_BandLimits{};
    FixedArray<float, Dim<0, 2>> Lv_MarkPosition{};
    FixedArray<int16_t, Dim<1, 2>> Lv_CurveOptions{};  // 1: draw curves 6 and 7
    FixedArray<int16_t, Dim<1, 2>> Bv_Systemval{}, Bv_CoolRegen{};
    // The design supply-air flow the run calculated the type with (l/s·m²);
    // set in designFlowUnset when the run gave none, so the caption shows "–".
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_Dim{};
    FixedArray<bool, Dim<1, 2>> designFlowUnset{};
    FixedArray<float, Dim<1, 2>> Lv_MinTillatenTemp{}, Lv_MaxTillatenTemp{};  // element 3 of the owner's rows
    float Bv_VOLYM = 0;
};

// The drawing options of the options window and the result window.
struct GraphOptions {
    float Pl_DurationStart = 0;
    int Pl_CurvesAsBars = 0;
    int Pl_MemBalanceCurve = 0, Pl_MemRoomTempCurve = 0, Pl_MemOutdoorCurve = 0;
    int Pl_ShowMaxMinTemp = 0;  // the options window stores -1 for a ticked box
    int Pl_AdvancedInput = 0;
    int Pl_DebugFlag0 = 0;
    int Partdesk1 = 1;
    int Raster = 0;
    bool HourScale = false;
    std::array<int, 12> DiagOption_m2{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0};
    std::array<Colour, 3> LineColor2{RGB(255, 128, 0), RGB(0, 160, 0), RGB(128, 0, 255)};
    std::array<Colour, 5> LineColor3{RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 160, 160),
                                     RGB(0, 128, 0)};
};

// Curves of the previous drawing (kept by the window, never in the project).
struct GraphMemory {
    ClassRow Lv_MemPowerNeed{}, Lv_MemIndoorTemp{}, Lv_MemPowerPart0{}, Lv_MemLossTemp{}, Kv_MemDurationShare{};
};

constexpr float kNoValue = -9999;

struct CurveRegistry {
    // k 0: the x position of the class; k ≥ 1 the plotted y; -9999 no value.
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 100>> CurvePlotY{};
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 100>> CurveValue{};
    std::array<std::string, 26> CurveName{}, CurveUnit{};
    std::array<Colour, 52> CurveColour{};  // k: line colour; k + 26: a readable text colour on it
    int CurveCount = 0;

    void Entry(int k, std::string name, std::string unit, Colour line, Colour text) {
        CurveName[static_cast<std::size_t>(k)] = std::move(name);
        CurveUnit[static_cast<std::size_t>(k)] = std::move(unit);
        CurveColour[static_cast<std::size_t>(k)] = line;
        CurveColour[static_cast<std::size_t>(k + 26)] = text;
    }
    // x 0 and no value for curves 1..count, x 100 above the warmest class.
    void Reset(int d, int count, int tmax) {
        for (int t = -100; t <= 100; ++t) {
            CurvePlotY(d, 0, t) = 0;
            for (int k = 1; k <= count; ++k) CurvePlotY(d, k, t) = kNoValue;
        }
        for (int t = std::max(-100, tmax - 1); t <= 100; ++t) CurvePlotY(d, 0, t) = 100;
    }
    void Put(int d, int k, int t, double plot, double value) {
        CurvePlotY(d, k, t) = static_cast<float>(plot);
        CurveValue(d, k, t) = static_cast<float>(value);
    }
};

// Everything a diagram procedure reads and writes, besides the surface.
struct GraphJob {
    const GraphData& data;
    const GraphOptions& options;
    GraphMemory& memory;
    CurveRegistry& registry;
    const TextTable* texts = nullptr;
    int USERDAY_I = 1;
    FixedArray<int16_t, Dim<-100, 100>> Pl_ClassMark{};
    float Pl_AirFlowScale = 1;
    float Pl_AirChangeScale = 1;
    // The sign written between a number's whole part and its decimals in
    // captions, edge labels and axis numbers, as on the page around them.
    char DecimalSign = '.';
    // Language text n (its number in angle brackets without a table).
    std::string Text(int n) const;
};

}  // namespace kd7
