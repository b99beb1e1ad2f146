#include "model/supply/PriceAdvanced.h"

#include "platform/Errors.h"
#include "base/ValueIO.h"

namespace kd7 {

void PriceAdvanced::CopyOf(const PriceAdvanced& other) {
    ValueKind = other.ValueKind;
    Values(0, 0) = other.Value();
    TaxeSystem = other.TaxeSystem;
}

void PriceAdvanced::Save(BinaryWriter& out) const { Save(out, 201705); }

void PriceAdvanced::Save(BinaryWriter& out, std::int32_t fileVersion) const {
    out.i16(ValueKind);
    out.i16(valuesMax1_);
    out.i16(valuesMax2_);
    for (int k = 0; k <= valuesMax1_; ++k)
        for (int j = 0; j <= valuesMax2_; ++j) out.f32(Values(k, j));
    if (fileVersion > 201604) out.i16(TaxeSystem);
}

void PriceAdvanced::load(BinaryReader& in, std::int32_t fileVersion) {
    // Read into locals first, so a damaged record leaves the object as it was.
    const std::int16_t kind = in.i16();
    const std::int16_t max1 = in.i16();
    const std::int16_t max2 = in.i16();
    if (max1 > 99 || max2 > 99) throw FormatError("Price table bounds out of range");
    auto table = Values;
    for (int k = 0; k <= max1; ++k)
        for (int j = 0; j <= max2; ++j) table(k, j) = in.f32();
    std::int16_t choice = TaxeSystem;
    if (fileVersion > 201604) choice = in.i16();
    ValueKind = kind;
    valuesMax1_ = max1;
    valuesMax2_ = max2;
    Values = table;
    TaxeSystem = choice;
}

void PriceAdvanced::FileIt(ValueFile& file, std::string_view mode, std::int32_t fileVersion) {
    if (mode == "Read") load(file.reader(), fileVersion);
    else Save(file.writer(), fileVersion);
}

}  // namespace kd7
