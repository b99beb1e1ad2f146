#pragma once
// The simple record of the building's domestic hot water: design power and
// yearly energy per m² of floor area (whole day, day part, night part), the
// inputs the simple hot-water editor derives them from, and three monthly
// profiles. Every calculation takes its hot water from this record unless
// the detailed model is selected.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

struct TextFieldMessages;

class QVV_Class {
public:
    // Profiles at their creation values, the cold-water profile for 16/4 °C.
    QVV_Class();

    // 0 whole day, 1 day part, 2 night part; an index outside 0..2 throws
    // RangeError ("Subscript out of range").
    float& Eff(int i);  // design power [W/m²]
    float Eff(int i) const;
    float& Ene(int i);  // energy [kWh/m² and year]
    float Ene(int i) const;

    // Months 1..12, with 0 and 13 continuing the year on both sides.
    float Profile_Flow(int m) const;
    float Profile_Temp(int m) const;
    float Profile_Energy_UnCalc(int m) const;

    // Fills Profile_Temp with a cosine from Tmin in January to Tmax in July,
    // and copies it into the program-wide monthly table when one is given.
    void Calc_TempProfile(double Tmax, double Tmin, std::array<float, 14>* Kv_ColdWaterTempMonth = nullptr);

    // Project-file section. A section that ends early throws FormatError
    // and leaves the fields not yet read as they were.
    void GetFromFile(BinaryReader& in, float stamp, const TextFieldMessages* texts = nullptr);
    void PutToFile(BinaryWriter& out) const;

    // Public fields, in interface order.
    std::int16_t SizingFlag = 0;
    std::int16_t BuildingKind = 0;
    std::int16_t SizingMethod = 0;
    std::int16_t SizingMethod2 = 0;
    std::int16_t AreaAuto = 0;
    float Area = 0;
    std::int16_t ApartmentsAuto = 0;
    float Apartments = 0;
    std::int16_t NormFlowPerTapAuto = 0;  // not filed
    float NormFlowPerTap = 0;
    std::int16_t NormFlowAuto = 0;
    float NormFlow = 0;
    std::int16_t ProbableFlowAuto = 0;
    float ProbableFlow = 0;
    std::int16_t DesignPowerAuto = 0;
    std::int16_t SpareFlag2 = 0;  // not filed
    std::int16_t UseTimeAuto = 0;
    float UseTime = 0;
    std::int16_t EnergyAuto = 0;
    float AuxValue = 0;
    float AreaPerApartment = 0;
    float ColdWaterTemp = 0;
    float ColdWaterTemp2 = 0;  // copies of ColdWaterTemp made on reading
    float ColdWaterTemp3 = 0;
    float HotWaterTemp = 0;
    float FlowPerApartment = 0;
    float MaxFlowPerApartment = 0;
    float FactorFi = 0;
    float FactorA = 0;
    float RhoCp = 0;
    float DayShare = 0;  // [%] of the use in the day part
    float ExtraValue1 = 0;
    float SpareValue = 0;  // not filed
    float ExtraValue2 = 0;
    float ExtraValue3 = 0;
    float ExtraValue4 = 0;
    std::string Name;
    float SpareValue2 = 0;  // not filed, never set

    bool operator==(const QVV_Class& other) const = default;

private:
    std::array<float, 3> mEff{};
    std::array<float, 3> mEne{};
    std::array<float, 14> mProfileFlow{};
    std::array<float, 14> mProfileTemp{};
    std::array<float, 14> mProfileEnergy{};
};

}  // namespace kd7
