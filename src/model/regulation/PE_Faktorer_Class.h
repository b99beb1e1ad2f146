#pragma once
// The project's own primary-energy numbers (`TAL`) and, from edition 29 on,
// weighting factors (`Vikt`) per carrier, with the switch that says whether
// the edition's standard factors are used instead (`UseStandard` 1). Filed
// in its own section of the project file (record 191).
//
// Carrier numbers are the fuel numbers of the check (1 electricity,
// 2 district heating, 3 district cooling, 4 biofuel, 5 oil, 6 gas, 7 … 22
// the named fuels); 23 … 30 are filed but have no row in the window.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class PE_Faktorer_Class {
public:
    static constexpr int kLast = 30;      // TAL(0..30), Vikt(0..30)
    static constexpr int kRows = 22;      // carriers with a row in the window
    static constexpr int kFullSection = 201705;  // weights and both flags from here on
    static constexpr int kNoSection = 201614;    // this and older files have no section

    PE_Faktorer_Class();

    std::int16_t All_Fuel = 0;  // filed and copied; nothing sets or reads it
    std::int16_t UseStandard = 1;
    std::int16_t UseStandard_P = 1;
    std::int16_t UseStandard_V = 1;

    float TAL(int i) const { return tal_.at(slot(i)); }
    void TAL(int i, float v) { tal_.at(slot(i)) = v; }
    float Vikt(int i) const { return vikt_.at(slot(i)); }
    void Vikt(int i, float v) { vikt_.at(slot(i)) = v; }

    // The flags and elements 1..30 of both tables (element 0 stays).
    void CopyOf(const PE_Faktorer_Class& o);

    // The section at the writer's position: nothing for 201614 or older,
    // 252 bytes at 201705.
    void Save(BinaryWriter& out, int version) const;
    // Reads the section of a file of the given version; files of 201614 or
    // older hold none and get the numbers of an old project. A cut section
    // throws FormatError.
    void load(BinaryReader& in, int version);
    // True when the bytes at the reader's position open a section (its own
    // version stamp, a whole number above 201614). Project files this
    // program wrote at 201705 before it filed the factors hold none there.
    static bool SectionFollows(BinaryReader in);

    // The factor the check uses for a carrier when the project's own factors
    // are chosen (`UseStandard` not 1); nothing when the standard factors are
    // chosen or the carrier has no element. A weighting factor is the
    // project's `Vikt`, a primary-energy number its `TAL`.
    std::optional<float> OwnPrimärenergital(int carrier) const;
    std::optional<float> OwnViktningsfaktor(int carrier) const;

    // The carrier names of the window's rows 1..22 ("" outside).
    static std::string_view CarrierName(int i);

    bool operator==(const PE_Faktorer_Class&) const = default;

private:
    static std::size_t slot(int i);
    void Defaults();
    std::array<float, kLast + 1> tal_{};
    std::array<float, kLast + 1> vikt_{};
};

}  // namespace kd7
