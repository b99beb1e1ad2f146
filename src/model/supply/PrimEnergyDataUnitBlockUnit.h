#pragma once
// One item of a heat-plant base-data table: an energy sort, a fuel, a heater
// or a unit type (fields of the data file kept as text, converted by the
// typed accessors), or one parameter table (COP, system temperatures,
// options) with long texts, values, raw texts and the short names that the
// heat-supply units look their defaults up by.
#include "base/BoundedArray.h"
#include "base/Texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;

// The fields of one data-file line: -1 the keyword, 0 to 50 the data fields.
using HeatPlantFields = FixedArray<std::string, Dim<-1, 50>>;

// Table positions of an item.
using HeatPlantPositions = Dim<0, 50>;

class PrimEnergyDataUnitBlockUnit {
public:
    PrimEnergyDataUnitBlockUnit();

    std::int16_t ID = 0;
    std::string MasterType;
    std::string Name = "UNSET UnitBlockUnit NAME";
    // Lowest and highest table position read so far (not item indices).
    std::int16_t IndexStart = 9999;
    std::int16_t IndexStop = -9999;
    std::int16_t VTypeNr = -1;
    std::string Version;
    // Heater records: the parts served (raw fields 10 to 13).
    std::int16_t DoEl = 0;
    std::int16_t DoRad = 1;
    std::int16_t DoVent = 1;
    std::int16_t DoWater = 1;

    // The field count as decimal text.
    std::string NrOf() const { return std::to_string(count_); }
    std::int16_t Count() const { return count_; }

    // Position accessors, p 0..50 (RangeError outside).
    const std::string& PreText(std::int16_t p) const { return preText_(p); }
    // The value as text with the given decimal sign.
    std::string Data(std::int16_t p, char decimalSign = '.') const;
    float DataValue(std::int16_t p) const { return data_(p); }
    const std::string& Sort(std::int16_t p) const { return sort_(p); }
    // The texts as shown to the user: a position the data file never set
    // shows nothing, not the mark the writer keeps in its place.
    std::string ShownPreText(std::int16_t p) const;
    std::string ShownSort(std::int16_t p) const;
    const std::string& ShortPreText(std::int16_t p) const { return shortPreText_(p); }
    void SetShortPreText(std::int16_t p, std::string text) { shortPreText_(p) = std::move(text); }
    std::int16_t Disabled(std::int16_t p) const { return disabled_(p); }

    // Heater record layout.
    std::int16_t HeatersId() const { return RawInt(0); }
    const std::string& HeatersName() const { return sort_(1); }
    std::int16_t HeatersFuelNr() const { return RawInt(2); }
    std::int16_t HeatersChoise() const { return RawInt(3); }
    std::int16_t HeatersMenyNr() const { return RawInt(3); }
    float HeatersCOP() const { return RawFloat(4); }
    float HeatersSysTemp() const { return RawFloat(5); }
    std::int16_t HeatersOption() const { return RawInt(6); }
    float HeatersEfficiency() const { return RawFloat(7); }
    float HeatersLimited() const { return RawFloat(8); }
    float HeatersPower() const { return RawFloat(9); }
    // Fuel record layout.
    std::int16_t FuelsId() const { return RawInt(0); }
    const std::string& FuelsName() const { return sort_(1); }
    const std::string& FuelsShortName() const { return sort_(2); }
    std::int16_t FuelsMenyNr() const { return RawInt(3); }
    std::int16_t FuelsSortNr() const { return RawInt(4); }
    float FuelsEnergiLog() const { return RawFloat(5); }
    float FuelsEnergy() const { return RawFloat(6); }
    float FuelsPrice() const { return RawFloat(7); }
    float FuelsCO2() const { return RawFloat(8); }
    // Sort and type records (the data file sets only their Name).
    std::int16_t SortsId() const { return RawInt(0); }
    // A sort of the data file has only its Name; none set gives nothing.
    std::string SortsName() const;
    std::int16_t TypesId() const { return RawInt(0); }
    const std::string& TypesName() const { return sort_(1); }

    // The value of the table position whose short name is `shortName`
    // (exact comparison, first match). Not found: `value` is unchanged, the
    // user is told which names there are, and the result is false.
    bool ReadParam(std::string_view shortName, float& value, UserDialogs& ui) const;

    // Raw fields 1..count from data fields 1..count; field 1 is also the name.
    void ReadDataRaw(const HeatPlantFields& fields, std::int16_t count);
    // One table line (kinds 0 to 4 and 9). A position outside 0..50 or a value
    // field beyond field 50 is a FormatError; a number field that holds no
    // number too. Unknown kinds and commands are told to the user.
    void ReadData(const HeatPlantFields& fields, UserDialogs& ui, std::string_view decimalSign, const Texts& texts = {});

    // The whole state, for the writer and for tests.
    void SetRaw(std::int16_t p, std::string text) { sort_(p) = std::move(text); }
    void SetCount(std::int16_t n) { count_ = n; }
    bool operator==(const PrimEnergyDataUnitBlockUnit&) const = default;

private:
    std::int16_t RawInt(std::int16_t p) const;
    float RawFloat(std::int16_t p) const;

    std::int16_t count_ = 1;
    FixedArray<std::int16_t, HeatPlantPositions> disabled_;
    FixedArray<std::string, HeatPlantPositions> preText_;
    FixedArray<float, HeatPlantPositions> data_;
    FixedArray<std::string, HeatPlantPositions> sort_;
    FixedArray<std::string, HeatPlantPositions> shortPreText_;
};

namespace heatplant {

// Text to number as the typed accessors take it: empty is 0, a comma is a
// decimal sign, the leading number counts.
double NumValueOf(std::string_view text);
// A field that must hold a number (the computer's decimal sign); FormatError otherwise.
double StrictNumber(std::string_view text, std::string_view decimalSign);
// The same, rounded halves to even into 16 bits (FormatError on overflow).
std::int16_t StrictInt16(std::string_view text, std::string_view decimalSign);

}  // namespace heatplant
}  // namespace kd7
