#pragma once
// One table of the heat-plant base data (sorts, fuels, heaters, unit types,
// COP tables, system-temperature tables, options): items by item index from
// IndexStart to IndexStop and the three flags of its section header.
#include "model/supply/PrimEnergyDataUnitBlockUnit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class PrimEnergyDataUnitBlock {
public:
    // Most items one section may hold; a header asking for more is a damaged file.
    static constexpr int kMaxItems = 1000;

    PrimEnergyDataUnitBlock();

    std::int16_t ID = 0;
    std::string Name = "UNSET BLOCK GROUP NAME";
    std::int16_t IndexStart = 0;
    std::int16_t IndexStop = 0;
    std::int16_t NrOf = 0;
    std::int16_t NrOwn = 0;       // CUSTOM flag of the header
    std::int16_t NoNr = 0;        // NOFUEL or NO flag
    std::int16_t StandardNr = 0;  // DEFAULT flag: the index of the default item

    // The item at index i; RangeError outside the item array or on an empty slot.
    PrimEnergyDataUnitBlockUnit& Unit(std::int16_t i);
    const PrimEnergyDataUnitBlockUnit& Unit(std::int16_t i) const;
    // Whether Unit(i) holds an item.
    bool Has(std::int16_t i) const;

    // Empties the block and makes a blank item for every index first..last.
    // FormatError when last < first or the range is too large; the flags stay.
    void reset(std::int16_t first, std::int16_t last);

    // The first item (in index order) whose short name is `shortName`
    // (raw field 2 of a fuel); nothing when none has it.
    std::optional<std::int16_t> FindByShortName(std::string_view shortName) const;

    bool operator==(const PrimEnergyDataUnitBlock&) const = default;

private:
    int lower_ = 0;
    std::vector<std::optional<PrimEnergyDataUnitBlockUnit>> items_;
};

}  // namespace kd7
