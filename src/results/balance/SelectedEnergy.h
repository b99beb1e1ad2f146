#pragma once
// One selected item of the energy balance (`SelectedEnergy_Class`): which
// of the 31 catalogue items it is, the name it is shown under, its standard
// colour, and where its value comes from: the year energy of its result-set
// item, or the balance table by day part and outdoor class for one class
// and day part, as W/m² or converted with the class hours and the floor
// area. It copies itself and files itself as one binary record.
#include "base/BoundedArray.h"
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class ResultatClass;

// What a value is read from: the year result set, the balance table by day
// part, part and class (`BalanceByDayTemp`), the class hours per day part
// (`Kv_ClassHours`; the whole-day row is taken as day + night) and the
// floor area `Bv_Totalyta`.
struct SelectedEnergySources {
    const ResultatClass& year;
    const FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>>& balance;
    const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>& classHours;
    float floorArea = 0;
};

class SelectedEnergy_Class {
public:
    static constexpr int kItems = 31;

    int16_t Item_Count = kItems;
    int16_t Item_Current = 1;  // the item of a negative index
    int16_t Extra_Int1 = 0;
    int16_t Value_Source = 0;
    int16_t Extra_Int2 = 1;
    int16_t Temp_Class = 0;  // -100..100, class t for t/2 °C
    int16_t Day_Part = 0;    // 0 whole day, 1 day part, 2 night part
    int16_t Value_Kind = 1;
    int16_t Value_Unit = 0;  // 0 W/m², 1 Wh/m², 2 kW, 3 kWh of the class
    int32_t Extra_Num1 = 0;
    int32_t Extra_Num2 = 0;
    int16_t Extra_Int3 = 0;
    // Extra_Value1 … Extra_Value6.
    std::array<float, 6> Extra_Value{-999, -999, -999, -999, -999, -999};

    // The own name, or the current item's name while it is "UnSet".
    std::string Name() const;
    void Name(std::string name) { name_ = std::move(name); }

    static std::string Item_Name_SV(int i);
    std::string Item_Name(int i) const { return Item_Name_SV(Index(i)); }
    std::string Item_Sort(int) const { return {}; }
    float Item_SortQvout(int) const { return 0; }
    int32_t Item_StdColor(int i) const;
    // The balance-table row of item i (0 none, -999 for item 1).
    static int Item_BalancePart(int i);

    // The value of item i as chosen by Value_Kind, Value_Source and Value_Unit.
    float Item_Value(int i, const SelectedEnergySources& src) const;
    // The table value of item i for Day_Part and Temp_Class; item 1 -999,
    // items without a row and indices outside 1..31 give 0.
    float Item_TransValue_Raw(int i, const SelectedEnergySources& src) const;
    // The year energy of item i's result item (item 1 for Day_Part).
    float Item_EnergyValue_Raw(int i, const ResultatClass& year) const;
    float Item_Value_RawKorr(int) const { return 0; }
    int16_t Item_IDX(int) const { return 0; }
    void Item_IDX(int, int16_t) {}

    void CopyOf(const SelectedEnergy_Class& other);

    // The binary record: the caller's 4-byte value, the current item, the
    // name as a tagged text, then the members (little-endian, no padding).
    void StoreBin(BinaryWriter& w, int32_t value) const;
    // Reads one record from the reader's position; a record cut short is a
    // FormatError and leaves this object unchanged.
    void LoadBin(BinaryReader& r);

    bool operator==(const SelectedEnergy_Class&) const = default;

private:
    int Index(int i) const { return i < 0 ? Item_Current : i; }
    std::string name_ = "UnSet";
};

}  // namespace kd7
