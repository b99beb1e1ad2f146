#pragma once
// What lies under and around the heated building: an envelope part against
// ground or basement (`BuildingSheild_Class`) with its base records (the
// basement with its surfaces and operating values, floor heating, the
// ground slab), the temperature curves by outdoor temperature, and the
// basement's heat balance. Records are stored field by field, little-endian.
#include "model/envelope/records/XX_WallPart_Class.h"
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kd7 {

// A curve over the outdoor temperature: entry t (-100..100) holds the value
// at t / 2 °C. Other indexes throw RangeError.
class TempCurve {
public:
    float& operator()(int t);
    void fill(float v) { v_.fill(v); }

private:
    std::array<float, 201> v_{};
};

class Area_Class {
public:
    float Area = 0;
    float U = 0;
    float UA = 0;
    void SetValue(float area, float u) {
        Area = area;
        U = u;
        UA = area * u;
    }
    void CopyOf(const Area_Class& o) { *this = o; }
    void Zero() { *this = Area_Class(); }
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);
};

class Basement_Value_Class {
public:
    Basement_Value_Class() { Clear(); }
    float SetTempHigh = 16, SetTempLow = 16, OutTempHigh = 17, OutTempLow = -17;
    float AirFlow2 = 0, AirFlow1 = 0, HeatGain2 = 0, HeatGain1 = 0;
    float SetTempMax = 16, SetTempMin = 16;
    std::array<float, 4> Work{};  // the basement window's working values
    TempCurve SetTemp, indoortemp, HeatingPower;

    void Clear();
    void SetTempCurve();
    void CopyOf(const Basement_Value_Class& o);
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);
};

class Basement_Class {
public:
    Basement_Class() { Zero(); }
    std::int16_t BasementType = 0;
    Area_Class Area1, Area2, Area3, Area4;
    std::int16_t FloorFromArea = 1;
    std::int16_t BasementFlag = 0;
    std::int16_t BySecondIndex = 0;
    std::int16_t ByFirstIndex = 0;

    // The value set chosen by the selectors and the two flags; i and j
    // outside 1..2 throw RangeError where they are used.
    Basement_Value_Class& Value(int i, int j);
    // The record stored for period (i, j), whatever the two flags say;
    // i and j outside 1..2 throw RangeError.
    Basement_Value_Class& Period(int i, int j);
    void Zero();
    void CopyOf(const Basement_Class& o) { *this = o; }
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);

private:
    std::array<Basement_Value_Class, 4> values_{};
};

class Floorheat_Value_Class {
public:
    Floorheat_Value_Class() { Clear(); }
    float FloorHeatPart = 0;
    float MediaTempHigh = 32, MediaTempLow = 22, OutTempHigh = 17, OutTempLow = -20;
    std::int16_t FloorHeatMode = 0;
    float MediaTempMax = 32, MediaTempMin = 22;
    std::array<float, 2> Work{};
    TempCurve MediaTemp, HeatingPower;

    void Clear();
    void SetMediaCurve();
    void CopyOf(const Floorheat_Value_Class& o);
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);
};

class FloorheatClass {
public:
    FloorheatClass() { Zero(); }
    std::int16_t FloorHeatType = 0;  // 1: the basement has floor heating
    float Factor1 = 1;  // conductance of the floor heating per m² of heated floor, W/(m²·K)
    float Factor2 = 0.05f;
    float Factor3 = 1;
    float Factor4 = 1;  // floor-heated share of the floor
    std::int16_t FloorHeatFlag = 0;
    std::int16_t BySecondIndex = 0, ByFirstIndex = 0;

    Floorheat_Value_Class& Value(int i, int j);
    Floorheat_Value_Class& Period(int i, int j);
    void Zero();
    void CopyOf(const FloorheatClass& o) { *this = o; }
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);

private:
    std::array<Floorheat_Value_Class, 4> values_{};
};

class GroundSlab_Class {
public:
    float Slab1 = 0, Slab2 = 0, Slab3 = 0, Slab4 = 0, Slab5 = 0;  // Slab2 floor area, Slab3 floor U
    void CopyOf(const GroundSlab_Class& o) { *this = o; }
    void Zero() { *this = GroundSlab_Class(); }
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);
};

class BaseOfBuilding_Class {
public:
    std::int16_t BaseType = 0;
    float BaseValue = 0;  // ground-side temperature of the basement balance, °C
    Basement_Class Basement;
    FloorheatClass Floorheat;
    GroundSlab_Class GroundSlab;

    void CopyOf(const BaseOfBuilding_Class& o);
    void Save(BinaryWriter& w) const;
    void load(BinaryReader& r);
};

// The terms of the basement's heat balance at one outdoor temperature.
struct BasementBalance {
    float A = 0, Uf = 0;      // floor area and floor U-value
    float H1 = 0, H2 = 0;     // outdoor air and air from the building, W/K
    float Hg = 0;             // ground, W/K
    float Hf = 0;             // floor heating water to basement, W/K
    float S = 0;              // every conductance but the floor heating's
    float FreeTemp = 0;       // basement temperature without floor heating
    float Temp = 0;           // basement temperature
    float WaterTemp = 0;      // floor-heating water temperature
    float FloorHeatPower = 0; // W
};

class BuildingSheild_Class {
public:
    BaseOfBuilding_Class BaseOfBuilding;

    // i 1..NrOfWall; other indexes throw RangeError.
    XX_WallPart_Class& Wall(int i);
    void SetWall(int i, const XX_WallPart_Class& part) { Wall(i) = part; }
    std::int16_t NrOfWall() const { return nrOfWall_; }
    // A larger count adds empty parts; a smaller one only changes the count.
    void SetNrOfWall(std::int16_t n);
    XX_WallPart_Class FurtherWall;

    void CopyOf(const BuildingSheild_Class& o) { *this = o; }
    void Save(BinaryWriter& w) const;
    // Throws FormatError when the data ends inside the record or the wall
    // count is negative; the object is then left as it was.
    void load(BinaryReader& r);

    // The basement temperature for value sets (i, j) at outdoor index t, the
    // heated building above at `buildingIndoorTemp`. Writes the value set's
    // `indoortemp` and `HeatingPower` entries (and, with floor heating, the
    // floor-heating set's water temperature and power).
    float TempOfBasement(int i, int j, int t, float buildingIndoorTemp = 20);
    BasementBalance TempOfBasement_NoFloorHeat(int i, int j, int t, float buildingIndoorTemp = 20);
    BasementBalance TempOfBasement_FloorHeat(int i, int j, int t, float buildingIndoorTemp = 20);
    static float CoolingEffectByGroundSlab(float, float, float, float, float) { return 0; }

private:
    BasementBalance balance(int i, int j, int t, float buildingIndoorTemp, bool floorHeat);
    std::vector<XX_WallPart_Class> walls_;
    std::int16_t nrOfWall_ = 0;
};

}  // namespace kd7
