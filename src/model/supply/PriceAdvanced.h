#pragma once
// The price of one fuel or one heat-supply unit: a fixed price (element
// (0, 0) of a price table) and the choice of pricing. Owners create one with
// themselves, copy it with CopyOf and file it inside their own sections.
//
// It always answers with the fixed price; callers that price by tariff read
// the choice `TaxeSystem` and ask `Taxa` (1) or `Taxa_man` (2) themselves.
#include "base/BoundedArray.h"
#include "model/supply/Taxesystem_man_Class.h"
#include "model/supply/TouchedSpanTable.h"
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string_view>

namespace kd7 {

class ValueFile;

class PriceAdvanced {
public:
    // 0 fixed price ("Fast pris"), 1 tariff ("Effekttaxa I"), 2 manual tariff ("Effekttaxa II").
    std::int16_t TaxeSystem = 0;
    // A stored and copied mode word; nothing depends on it.
    std::int16_t ValueKind = 0;
    // The power tariff ("Effekttaxa I") and the manual district-heating tariff ("Effekttaxa II").
    Taxesystem_Class Taxa;
    Taxesystem_man_Class Taxa_man;

    // Fixed price again, and a fresh tariff in place of the old one.
    void SetTaxesystem();
    void SetTaxesystem_man();

    // The fixed price; the index is not used (owners pass 0).
    float Value(std::int16_t /*index*/ = 0) const { return Values(0, 0); }
    void SetValue(float v, std::int16_t /*index*/ = 0) { Values(0, 0) = v; }

    // Copies the mode word, the fixed price, the tariff choice and what each
    // tariff's CopyOf copies; the table bounds and the other table values
    // stay this object's own.
    void CopyOf(const PriceAdvanced& other);

    // The price record at the current position: mode word, table bounds and
    // table, then the tariff choice and the power tariff's record (stamps
    // above 201604), then the manual tariff's record (above 201703). Bounds
    // above 99 are a FormatError and change nothing.
    void Save(BinaryWriter& out) const;
    // The record as a file of stamp `fileVersion` holds it, so that load
    // reads back what was written.
    void Save(BinaryWriter& out, std::int32_t fileVersion) const;
    void load(BinaryReader& in, std::int32_t fileVersion);
    // "Read" reads, any other mode writes.
    void FileIt(ValueFile& file, std::string_view mode, std::int32_t fileVersion);

    std::int16_t ValuesMax1() const { return valuesMax1_; }
    std::int16_t ValuesMax2() const { return valuesMax2_; }

    bool operator==(const PriceAdvanced&) const = default;

private:
    std::int16_t valuesMax1_ = 1;
    std::int16_t valuesMax2_ = 1;
    // Files hold the first rows only: copied to the span of rows written.
    TouchedSpanTable<float, 0, Dim<0, 99>, Dim<0, 99>> Values;
};

}  // namespace kd7
