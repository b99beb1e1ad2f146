#pragma once
// The edition-24 energy summary of a run, in the terms of the editions up to
// 24: heat per heat part, district cooling, cooling-machine electricity,
// property electricity by use, solar cells and collectors and the specific
// energy. It takes its choices from the older regulation tables
// (`Bv_BBRLegacy`, `Bl_BBRLegacy`), not from the check object. Filled by
// `CalcBBR24` (simulation/regulation/); the run keeps it as
// `RunState::Bbr24Check`.
//
// Every energy is kWh per m² of `Bv_Totalyta` (the result sets hold Wh/m²),
// so the specific energy adds like with like. A member without a value is
// empty until the first calculation.
#include <cstdint>
#include <optional>
#include <string>

namespace kd7 {

struct BBR24 {
    std::int16_t MaxZon = 4;
    std::int16_t MinZon = 1;
    std::int16_t Klimatzon = 1;
    float UM = 0.001f;
    std::string Namn = "SVERIGE BBR 24(2015)";
    float Version = 24;
    std::int16_t ByggnadsTyp = 0;
    std::int16_t Eluppvärmd = 0;
    float ATempArea = 100;

    std::optional<float> Radiatorvärme, Ventilationsvärme, Varmvattenvärme, Värme;
    std::optional<float> Fjärrkyla;
    std::optional<float> Fastighetsel_KlylMaskWater, Fastighetsel_KlylMaskAir;
    std::optional<float> FastighetselAndel_Belysning, Fastighetsel_Belysning;
    std::optional<float> FastighetselAndel_Maskiner, Fastighetsel_Maskiner;
    std::optional<float> Fastighetsel_Fläktar, ExtraElAnvändare, Solceller;
    std::optional<float> Fastighetsel;
    std::optional<float> Solfångare;
    std::optional<float> SpecifikEnergi;
    // The requirement: the inputs it needs are set by nothing in the
    // program, so it stays empty and the summary says there is no requirement.
    std::optional<float> SpecifikEnergi_Krav;
    std::optional<float> MaxInstEffekt, Tillägg_Luftflöde, Tillägg_Area;

    static float Primärenergifaktor() { return 1.0f; }
    // The edition of an edition code of the older tables (0 → 15 … 6 → 24);
    // nothing for another code.
    static std::optional<float> VersionOfCode(int code);

    bool operator==(const BBR24&) const = default;
};

}  // namespace kd7
