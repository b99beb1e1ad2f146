#include "simulation/regulation/BBR24Calc.h"

#include "platform/Errors.h"
#include "simulation/project/RunContext.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

// Whole-year energy of a result part in kWh/m²: day part plus night part.
float Year(const FysikalClass* q) { return (q->Ene(1) + q->Ene(2)) / 1000.0f; }

// The supplied energy (kind 3) of use b over both day parts and every unit,
// as the set's combined figures of all units hold it: the whole building's
// kWh of the year.
double Supplied(const Primärenergi& supply, int b) {
    double e = 0;
    for (int u = 1; u <= supply.UnitNr; ++u) {
        const auto unit = supply.Unit(u);
        if (!unit || unit->SortNr == -1) continue;
        for (int c = 1; c <= 2; ++c) e += supply.Energy(c, b, 3, u);
    }
    return e;
}

// The edition's limits by zone row (I..IV) and building category (house,
// house under 50 m², multi-dwelling building, one with small apartments,
// premises, small premises); 9999 is no requirement.
constexpr float kNoLimit = 9999;
constexpr float kElHeatedEnergy[4][6] = {
    {95, kNoLimit, 85, 90, 85, 95}, {75, kNoLimit, 65, 70, 65, 75}, {55, kNoLimit, 50, 55, 50, 55}, {50, kNoLimit, 45, 50, 45, 55}};
constexpr float kAreaPowerAddition[4] = {0.035f, 0.030f, 0.025f, 0.025f};  // kW per m² above 130 m²
constexpr float kElHeatedFlowEnergyAddition[4][6] = {
    {0, 0, 0, 0, 65, 65}, {0, 0, 0, 0, 55, 55}, {0, 0, 0, 0, 45, 45}, {0, 0, 0, 0, 45, 45}};
constexpr int kPremises = 4;

// The requirement of an electrically heated building: the zone from the
// tables' zone code (4 − zone), the mean air flow the user gave there. A
// zone or category outside the tables, or a category without a limit,
// leaves the requirement empty ("no requirement").
void ElHeatedRequirement(BBR24& s, BBR_LegacyTables& t) {
    const long zone = 4 - std::lround(t.Bv_BBRLegacy(5));
    const long k = std::lround(t.Bv_BBRLegacy(2));
    if (zone < 1 || zone > 4 || k < 0 || k > 5) return;
    const auto row = static_cast<std::size_t>(zone - 1), col = static_cast<std::size_t>(k);
    const float limit = kElHeatedEnergy[row][col];
    if (limit == kNoLimit) return;
    float flowAddition = 0;
    const float meanFlow = t.Bv_BBRLegacy(11);
    if (k == kPremises && meanFlow > 0.35f) flowAddition = (meanFlow - 0.35f) * kElHeatedFlowEnergyAddition[row][col];
    s.Tillägg_Luftflöde = flowAddition;
    s.Tillägg_Area = s.ATempArea > 130 ? (s.ATempArea - 130) * kAreaPowerAddition[row] : 0.0f;
    s.SpecifikEnergi_Krav = limit + flowAddition;
}

}  // namespace

void CalcBBR24(BBR24& s, const BBR24Inputs& in) {
    try {
        BBR_LegacyTables t = in.legacy;
        const int code = static_cast<int>(std::lround(t.Bv_BBRLegacy(4)));
        if (const auto v = BBR24::VersionOfCode(code)) s.Version = *v;
        if (code == 6 && in.siteZone) {
            const auto z = static_cast<std::int16_t>(RoundHalfEven(4.0 - *in.siteZone));
            t.Bl_BBRLegacy(1) = z;
            t.Bv_BBRLegacy(5) = z;
        }
        s.UM = 0.001f;
        s.ATempArea = in.Bv_Totalyta;
        if (!(in.Bv_Totalyta > 0)) throw WordedRangeError(15306, "The building has no heated floor area");
        // Uses 1..3 are radiators, ventilation and hot water; 0 all of them.
        // The set holds the building's year, so per m² is a division by the
        // floor area (not by 1000, which counted a 600 m² building's heat as 0.6 of it).
        const double A = in.Bv_Totalyta;
        s.Radiatorvärme = static_cast<float>(Supplied(in.supply, 1) / A);
        s.Ventilationsvärme = static_cast<float>(Supplied(in.supply, 2) / A);
        s.Varmvattenvärme = static_cast<float>(Supplied(in.supply, 3) / A);
        s.Värme = static_cast<float>(Supplied(in.supply, 0) / A);
        const ResultatClass& y = in.year;
        s.Fjärrkyla = Year(y.CoolDistrict());
        s.Fastighetsel_KlylMaskWater = 3 * Year(y.CoolMachWaterEl());
        s.Fastighetsel_KlylMaskAir = 3 * Year(y.CoolMachEl());
        s.FastighetselAndel_Belysning = t.Bv_BBRLegacy(0) / 100;
        s.Fastighetsel_Belysning = Year(y.LightPart()) * *s.FastighetselAndel_Belysning;
        s.FastighetselAndel_Maskiner = t.Bv_BBRLegacy(1) / 100;
        s.Fastighetsel_Maskiner = Year(y.AuxPart()) * *s.FastighetselAndel_Maskiner;
        s.Fastighetsel_Fläktar = Year(y.FanPart());
        s.ExtraElAnvändare = Year(y.ExtraEl());
        s.Solceller = Year(y.SolCellPart());
        s.Fastighetsel = *s.Fastighetsel_KlylMaskAir + *s.Fastighetsel_KlylMaskWater + *s.Fastighetsel_Belysning +
                         *s.Fastighetsel_Maskiner + *s.Fastighetsel_Fläktar + *s.ExtraElAnvändare;
        // The solar-collector heat of the combined figures (units of kind 10, day part 1).
        double collector = 0;
        for (int u = 1; u <= in.supply.UnitNr; ++u) {
            const auto unit = in.supply.Unit(u);
            if (unit && unit->Heater_Nr == 10 && unit->SortNr != -1) collector += in.supply.Energy(1, 0, 3, u);
        }
        s.Solfångare = static_cast<float>(collector / 1000.0);
        s.SpecifikEnergi = *s.Värme + *s.Fjärrkyla + *s.Fastighetsel;
        s.MaxInstEffekt = t.Bv_BBRLegacy(3);
        s.Tillägg_Luftflöde = 0;
        s.Tillägg_Area = 0;
        // Edition 24's own limits for an electrically heated building, by
        // the choices of the older tables.
        s.Eluppvärmd = std::lround(t.Bv_BBRLegacy(7)) == 1 ? 1 : 0;
        if (s.Eluppvärmd == 1 && s.Version == 24) ElHeatedRequirement(s, t);
    } catch (const KD7Error& e) {
        const std::string said =
            TextWith(in.texts, 15305, "The regulation summary cannot be made: %1", {ReasonIn(e, in.texts)});
        if (in.run) {
            const int before = in.run->NoticesShown();
            in.run->NoticeOncePerAction("BBRText12:BBR22,BBR24", said, MessageIcon::Warning);
            if (in.run->NoticesShown() != before) in.ui.logError("BBRText12:BBR22,BBR24", e.what());
        } else {
            in.ui.message(said, TextOrDefault(in.texts, 15300, "Calculation"), MessageIcon::Warning);
            in.ui.logError("BBRText12:BBR22,BBR24", e.what());
        }
    }
}

}  // namespace kd7
