#pragma once
// The fuel of a heat-supply unit: taken from a fuel record of the base data
// when the unit gets its defaults, edited with the unit, filed with it, and
// mapped to the regulation's energy carrier for the regulation check.
#include "base/Texts.h"
#include "model/supply/PriceAdvanced.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;
class ValueFile;

class PrimEnergyDataFuel {
public:
    std::int16_t nr = 0;  // item index of the fuel in the base data
    std::string Name = "UNSET FUEL NAME";
    std::string NameShort;
    std::int16_t MenyNr = 0;
    std::int16_t SortNr = 0;
    std::int16_t UseEnergy = 0;
    float Energi = 0;
    float Co2 = 0;  // kg CO2 per kWh
    std::int16_t CO2index = 0;
    std::string CO2name;
    float TypeName = 0;

    const PriceAdvanced& PriceA() const { return price_; }
    PriceAdvanced& PriceA() { return price_; }
    float Price() const { return price_.Value(0); }
    void SetPrice(float v) { price_.SetValue(v, 0); }

    // The regulation's carrier index (0..6) of the fuel number; nothing for a
    // number that has none.
    static std::optional<std::int16_t> CarrierOf(std::int16_t fuelNr);
    // The carrier of this fuel. For a number that has none the user is told
    // "Bränsle <name> är ej giltigt!" (in the language of `texts`) and the
    // result is 0.
    std::int16_t BBR_I(UserDialogs& ui, const Texts& texts = {}) const;

    // The fuel's section of a project-type file ("Read" reads, any other mode
    // writes). A damaged section leaves the fuel as it was (FormatError).
    void FileIt(ValueFile& file, std::string_view mode, std::int32_t fileVersion);
    // The shorter section of a heat-production unit file: no CO2 fields.
    void Save(BinaryWriter& out) const;
    void LoadShort(BinaryReader& in, std::int32_t fileVersion);

    // Copies every field and the price; the two fuels keep their own price objects.
    void CopyOf(const PrimEnergyDataFuel& other);

    bool operator==(const PrimEnergyDataFuel&) const = default;

private:
    PriceAdvanced price_;
};

}  // namespace kd7
