/*
 * Resets, copies and files a price together with its two tariffs. Save and load walk the same
 * sequence of fields and ask the same two stamp tests, so a change to the layout has to be made in
 * both.
 */
#include "model/supply/PriceAdvanced.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "base/ValueIO.h"

namespace kd7 {

namespace {
// Both limits are exclusive: a record of stamp 201703 has the power tariff but not the manual one,
// which starts at 201704.
bool HasTariff(std::int32_t stamp) { return stamp > 201604; }
bool HasManualTariff(std::int32_t stamp) { return stamp > 201703; }
}  // namespace

void PriceAdvanced::SetTaxesystem() {
    TaxeSystem = 0;
    // The manual tariff stays as it is; SetTaxesystem_man likewise leaves this one alone.
    Taxa = Taxesystem_Class{};
}

void PriceAdvanced::SetTaxesystem_man() {
    TaxeSystem = 0;
    Taxa_man = Taxesystem_man_Class{};
}

void PriceAdvanced::CopyOf(const PriceAdvanced& other) {
    ValueKind = other.ValueKind;
    Values(0, 0) = other.Value();
    TaxeSystem = other.TaxeSystem;
    Taxa.CopyOf(other.Taxa);
    Taxa_man.CopyOf(other.Taxa_man);
}

void PriceAdvanced::Save(BinaryWriter& out) const { Save(out, 201705); }

void PriceAdvanced::Save(BinaryWriter& out, std::int32_t fileVersion) const {
    out.i16(ValueKind);
    out.i16(valuesMax1_);
    out.i16(valuesMax2_);
    // The bounds are inclusive: the initial 1 and 1 write 2 × 2 = 4 values, row by row.
    for (int k = 0; k <= valuesMax1_; ++k)
        for (int j = 0; j <= valuesMax2_; ++j) out.f32(Values(k, j));
    if (HasTariff(fileVersion)) {
        out.i16(TaxeSystem);
        Taxa.StoreBin(out);
    }
    if (HasManualTariff(fileVersion)) Taxa_man.StoreBin(out);
}

void PriceAdvanced::load(BinaryReader& in, std::int32_t fileVersion) {
    // Read into locals first, so a damaged record leaves the object as it was.
    const std::int16_t kind = in.i16();
    const std::int16_t max1 = in.i16();
    const std::int16_t max2 = in.i16();
    if (max1 > 99 || max2 > 99) throw WordedFormatError(11073, "The bounds of the price table are out of range.");
    // Starts as a copy, so elements beyond the record's bounds keep their present values.
    auto table = Values;
    for (int k = 0; k <= max1; ++k)
        for (int j = 0; j <= max2; ++j) table(k, j) = in.f32();
    // For a stamp without the tariff parts these copies go back unchanged, so an older record
    // leaves the present choice and tariffs standing.
    std::int16_t choice = TaxeSystem;
    Taxesystem_Class taxa = Taxa;
    Taxesystem_man_Class taxaMan = Taxa_man;
    if (HasTariff(fileVersion)) {
        choice = in.i16();
        taxa.LoadBin(in);
    }
    if (HasManualTariff(fileVersion)) taxaMan.LoadBin(in);
    // Every read has succeeded by now; nothing may be read from `in` below this point, or a short
    // record could leave the object half replaced.
    ValueKind = kind;
    valuesMax1_ = max1;
    valuesMax2_ = max2;
    Values = table;
    TaxeSystem = choice;
    Taxa = std::move(taxa);
    Taxa_man = std::move(taxaMan);
}

void PriceAdvanced::FileIt(ValueFile& file, std::string_view mode, std::int32_t fileVersion) {
    if (mode == "Read") load(file.reader(), fileVersion);
    else Save(file.writer(), fileVersion);
}

}  // namespace kd7
