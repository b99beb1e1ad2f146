#pragma once
// Parameters and working values of the constant/variable air-volume
// indoor-temperature model: per day part (1 day, 2 night) the indoor
// limits, full and minimum flow, inlet air temperature and six load curves
// per outdoor-temperature class (t -100..100, t/2 °C), the air-leakage
// conductance (j -500..500, j/2 °C), the forced-night-cooling object, and
// the working temperatures, flows and drift rates the model iterates with.
#include "base/BoundedArray.h"
#include "model/ventilation/ForcedNightCool.h"

#include <cstdint>
#include <memory>

namespace kd7 {

class Building {
public:
    using ByDayPart = FixedArray<float, Dim<1, 2>>;
    using ByClass = FixedArray<float, Dim<-100, 100>>;
    using ByDayPartAndClass = FixedArray<float, Dim<1, 2>, Dim<-100, 100>>;

    // Working values of the model; day values of day part 1, night of 2.
    float LowestTempDay = 0, FullFlowDay = 0, MinFlowDay = 0, InAirTempDay = 0;
    float IndoorTempWithMaxCoolDay = 0, IndoorTempWithMinCoolDay = 0, StaticTempDay = 0, AverageTempDay = 0;
    float MaxLoweringTempDay = 0, FlowCorrectionDay = 0, CurvFactorForMinFlowDay = 0, CurvFactorForMaxFlowDay = 0;
    float LowestTempNight = 0, FullFlowNight = 0, MinFlowNight = 0, InAirTempNight = 0;
    float IndoorTempWithMaxCoolNight = 0, IndoorTempWithMinCoolNight = 0, StaticTempNight = 0, AverageTempNight = 0;
    float MaxLoweringTempNight = 0, FlowCorrectionNight = 0, CurvFactorForMinFlowNight = 0,
          CurvFactorForMaxFlowNight = 0;
    float Renting = 0;
    float TotalArea = 0;        // m²
    float SumUvalueSheild = 0;  // W/K to the outdoor air
    float SumUvalueGround = 0;  // W/K to the ground node
    float GroundTemp = 0;
    float MaxStoreHeat = 0;
    std::int16_t SelectedSystem = 0;
    float AirLeakageConst_Fix = 0;     // leakage air change, 1/h
    float AirLeakageConst_Variab = 0;  // % more per √K of indoor-outdoor difference
    // The air volume (m³) the leakage air change applies to: the building's
    // heated volume `Bv_VOLYM`, as the hourly physics' leakage coefficient.
    float LeakageVolume = 0;

    ByDayPartAndClass IndoorTempAverage;
    ByClass IndoorTempMax, IndoorTempMin;
    ByDayPart LimitTemp_Set, LimitTemp_Max, LimitTemp_Min, LimitTemp, FullFlow, MinFlow;
    FixedArray<float, Dim<1, 2>, Dim<-500, 500>> AirLeakage;  // W/K
    ByDayPartAndClass TimeFlowIsMax, TimeFlowIsMin, TimeFlowIsHalf, TimeFlowIsVariable, TimeFlowIsVariableLevel;
    ByDayPartAndClass InairTemp;
    FixedArray<float, Dim<1, 6>, Dim<1, 2>, Dim<-100, 100>> LoadCurv;  // W/m²

    std::shared_ptr<ForcedNightCool> FNC;

    // The limits that forced night cooling compares with.
    NightCoolingLimits Limits() const { return {LimitTemp_Min(1), LimitTemp_Set(1)}; }

    // Leakage conductance V × n × (1 + variab × √|Tin - Tout| / 100) / 3600 × 1215.6
    // W/K, stored at (i, j). Without an outdoor temperature the class's
    // j/2 °C is taken.
    float AirLeakage_Calc(int i, int j, float Tin, float* tout = nullptr);
    // The same conductance without storing it.
    float LeakageConductance(double Tin, double Tout) const;
    // Both day parts for j -100..100 at the day's set point LimitTemp_Set(1).
    void AirLeakage_CalcAll();
    // Zeroes j -100..100 of both day parts; the rest stays.
    void AirLeakage_Clear();
};

}  // namespace kd7
