/*
 * Keeps each carrier's primary-energy number and weight, writes them to and reads them from the
 * project file's section, and hands them out only when the project's own factors are in force. The
 * version passed in picks the layout on both sides, so Save and load must keep the same fields in
 * the same order.
 */
#include "model/regulation/PE_Faktorer_Class.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

// Indexed by carrier number, with the empty entry filling 0. A list that is too short would still
// compile and leave empty names at the end.
constexpr std::array<std::string_view, PE_Faktorer_Class::kRows + 1> kCarriers{
    "",
    "EL",
    "FJÄRRVÄRME",
    "FJÄRRKYLA",
    "BIOBRÄNSLE",
    "OLJA",
    "GAS",
    "GASOL",
    "NATURGAS",
    "STADSGAS",
    "PELLETS (LUFTTORKAD, 1TON=1,5M³)",
    "FLIS, STJÄLPT MÅTT LUFTTORKAT (30*2)",
    "FLIS, STJÄLPT MÅTT FÄRSK (50*2)",
    "TORV, FUKTHALT 50*2 (LUFTTORKAT)",
    "KÄRNBRÄNSLE",
    "ELDNINGSOLJA (E1)",
    "ELDNINGSOLJA (E2)",
    "ELDNINGSOLJA (E3)",
    "ELDNINGSOLJA (E4)",
    "ELDNINGSOLJA (E5)",
    "STENKOL",
    "KOKS",
    "VED",
};

}  // namespace

PE_Faktorer_Class::PE_Faktorer_Class() {
    tal_.fill(1.0f);
    tal_[0] = 0;
    tal_[1] = 1.6f;
}

// The sign is tested before the cast, since a negative int would turn into a huge index. Element 0
// passes.
std::size_t PE_Faktorer_Class::slot(int i) {
    if (i < 0 || i > kLast) throw WordedRangeError(11778, "Primary-energy factor %1 outside 0..30", {std::to_string(i)});
    return static_cast<std::size_t>(i);
}

void PE_Faktorer_Class::CopyOf(const PE_Faktorer_Class& o) {
    All_Fuel = o.All_Fuel;
    UseStandard = o.UseStandard;
    UseStandard_V = o.UseStandard_V;
    UseStandard_P = o.UseStandard_P;
    for (int i = 1; i <= kLast; ++i) {
        tal_.at(slot(i)) = o.tal_.at(slot(i));
        vikt_.at(slot(i)) = o.vikt_.at(slot(i));
    }
}

// From 201705 on that makes 4 + 4×2 + 30×8 = 252 bytes; for 201615 to 201704 it is 4 + 2 + 30×4 =
// 126.
void PE_Faktorer_Class::Save(BinaryWriter& out, int version) const {
    if (version <= kNoSection) return;
    const bool full = version >= kFullSection;
    out.f32(static_cast<float>(version));
    if (full) out.i16(All_Fuel);
    out.i16(UseStandard);
    if (full) {
        out.i16(UseStandard_V);
        out.i16(UseStandard_P);
    }
    for (int i = 1; i <= kLast; ++i) {
        out.f32(tal_.at(slot(i)));
        if (full) out.f32(vikt_.at(slot(i)));
    }
}

void PE_Faktorer_Class::Defaults() {
    UseStandard = 1;
    tal_.at(1) = 1.6f;
    for (int i = 2; i <= kLast; ++i) {
        tal_.at(slot(i)) = 1.0f;
        vikt_.at(slot(i)) = 1.0f;
    }
}

void PE_Faktorer_Class::load(BinaryReader& in, int version) {
    if (version <= kNoSection) {
        Defaults();
        return;
    }
    // Read whole into a copy, so that a cut section changes nothing.
    PE_Faktorer_Class r(*this);
    const bool full = version >= kFullSection;
    (void)in.f32();  // the section's own version, not used
    r.All_Fuel = full ? in.i16() : std::int16_t{0};
    r.UseStandard = in.i16();
    if (full) {
        r.UseStandard_V = in.i16();
        r.UseStandard_P = in.i16();
    } else {
        // The short layout holds neither these flags nor weights, so both get 1, as does each
        // weight below.
        r.UseStandard_V = r.UseStandard_P = 1;
    }
    for (int i = 1; i <= kLast; ++i) {
        r.tal_.at(slot(i)) = in.f32();
        r.vikt_.at(slot(i)) = full ? in.f32() : 1.0f;
    }
    *this = r;
}

bool PE_Faktorer_Class::SectionFollows(BinaryReader in) {
    if (in.remaining() < 4) return false;
    const float v = in.f32();
    // A NaN fails the comparisons. A stamp such as 201705 is exact in a float, so the whole-number
    // test holds for it.
    return v > static_cast<float>(kNoSection) && v < 1.0e6f && v == std::floor(v);
}

std::optional<float> PE_Faktorer_Class::OwnPrimärenergital(int carrier) const {
    // The range test comes before slot, so an unknown carrier gives nothing instead of throwing.
    if (UseStandard == 1 || carrier < 1 || carrier > kLast) return std::nullopt;
    return tal_.at(slot(carrier));
}

std::optional<float> PE_Faktorer_Class::OwnViktningsfaktor(int carrier) const {
    if (UseStandard == 1 || carrier < 1 || carrier > kLast) return std::nullopt;
    return vikt_.at(slot(carrier));
}

std::string_view PE_Faktorer_Class::CarrierName(int i) {
    if (i < 1 || i > kRows) return {};
    return kCarriers.at(static_cast<std::size_t>(i));
}

}  // namespace kd7
