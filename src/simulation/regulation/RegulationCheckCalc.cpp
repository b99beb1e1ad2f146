#include "simulation/regulation/RegulationCheckCalc.h"

#include "base/NumericHelpers.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "model/regulation/UmWithBridges.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

constexpr float kFromSite = 1.0001f;  // the location factor that means: take it from the site
constexpr int kSolarCollector = 10;
constexpr int kSolarCells = 14;
constexpr int kElectricFuel = 3;  // heat-plant fuel number of electric heating

// Whole-day energy of a result part in kWh/m²: day part plus night part.
float DayNight(const FysikalClass* q) { return (q->Ene(1) + q->Ene(2)) / 1000.0f; }

// The regulation carrier of a unit's heat-plant fuel number (the one mapping,
// `CarrierOf`); a fuel without one counts as carrier 0. Silent: the check
// runs in quiet batch and analysis runs too.
int CarrierOf(const PrimärEnergiUnits& unit) { return PrimEnergyDataFuel::CarrierOf(unit.FuelNr).value_or(0); }

// A unit as the check names it: its name, or its number without one.
std::string UnitName(const PrimärEnergiUnits& unit, int u) {
    std::string name = unit.Name.empty() ? "unit " + std::to_string(u) : "\"" + unit.Name + "\"";
    if (!unit.Fuel.Name.empty()) name += " (" + unit.Fuel.Name + ")";
    return name;
}

float ClassHours(const RunState& run, int p, int T) { return run.Kv_ClassHours(p, T); }

float DayPartHours(const RunState& run, int p) {
    double h = 0;
    for (int T = -100; T <= 100; ++T) h += run.Kv_ClassHours(p, T);
    return static_cast<float>(h);
}

// The class of the design winter temperature: the coldest class with hours.
int DesignClass(const RunState& run) {
    for (int T = -100; T <= 100; ++T)
        if (run.Kv_ClassHours(0, T) > 0 || run.Kv_ClassHours(1, T) > 0 || run.Kv_ClassHours(2, T) > 0) return T;
    return -100;
}

float AirFlow(const BBR_Class& c, const RunState& run, int kind) {
    switch (kind) {
        case 0: return run.Bv_RegFlows(0);
        case 1: return run.Bv_RegFlows(3);
        case 2: return run.Bv_RegFlows(6);
        case 3: return c.Luftflöde_Eget;
        default: return 0;
    }
}

float DesignAirFlow(const BBR_Class& c, const RunState& run) {
    if (c.Luftflöde_DVUT_Auto != 1) return c.Luftflöde_DVUT_Eget;
    const int T = DesignClass(run);
    return std::max(run.Bv_FlowByClass(1, 1, T), run.Bv_FlowByClass(1, 2, T));
}

}  // namespace

float RegulationAirFlow(const RunState& run, int kind) {
    BBR_Class own;
    return kind >= 0 && kind <= 2 ? AirFlow(own, run, kind) : 0;
}

float RegulationDesignAirFlow(const RunState& run) {
    BBR_Class automatic;
    automatic.Luftflöde_DVUT_Auto = 1;
    return DesignAirFlow(automatic, run);
}

void FillSolarCellDemand(BBR_Class& c, const RegulationCheckInputs& in, int p) {
    const RunState& run = in.run;
    const float hoursOfPart = DayPartHours(run, p);
    // A day part's energy spread over its hours in the year: a constant user
    // has the same power in every class of the day part.
    auto powerOf = [&](const FysikalClass* q) { return hoursOfPart > 0 ? q->Ene(p) / hoursOfPart : 0.0f; };
    const float extraPower = powerOf(in.year.ExtraEl());
    const float airMachinePower = powerOf(in.year.CoolMachEl());
    const float waterMachinePower = powerOf(in.year.CoolMachWaterEl());
    const float light = c.Fastighetsel_Belysning_Andel / 100.0f;
    const float aux = c.Fastighetsel_Maskiner_Andel / 100.0f;
    const float extra = c.Fastighetsel_Extra_Andel / 100.0f;
    for (int k = 1; k <= 12; ++k) c.Behov_Summa.at(k)(p) = 0;
    for (int T = -100; T <= 100; ++T) {
        const float h = ClassHours(run, p, T);
        if (!(h > 0)) continue;
        const float kh = h / 1000.0f;
        const float lighting = run.Lv_GainPerArea(1, 1, p, T) * kh;
        const float machines = run.Lv_GainPerArea(1, 3, p, T) * kh;
        const float extraEl = extraPower * kh;
        std::array<float, 13> B{};
        B[1] = lighting * light;
        B[2] = machines * aux;
        B[3] = extraEl * extra;
        B[4] = airMachinePower * kh;
        B[5] = waterMachinePower * kh;
        B[6] = run.Bv_FanElPowerByClass(1, p, T) * kh;
        B[7] = lighting * (1 - light);
        B[8] = machines * (1 - aux);
        B[9] = extraEl * (1 - extra);
        for (int u = 1; u <= in.supply.UnitNr; ++u) {
            const auto unit = in.supply.Unit(u);
            if (!unit || unit->FuelNr != kElectricFuel) continue;
            for (int j = 1; j <= 3; ++j) B[static_cast<std::size_t>(9 + j)] += unit->DayPower(3, p, j, T) * unit->Energy * kh;
        }
        c.Solcell_Klass(p, T) = 0;
        for (int k = 1; k <= 12; ++k) {
            c.Behov.at(k)(p, T) = B[static_cast<std::size_t>(k)];
            c.Behov_Summa.at(k)(p) += B[static_cast<std::size_t>(k)];
        }
    }
}

namespace {

// The check of a building with floor area, on `c`, which holds the check to
// start from; one member a step, the factors and sums the steps share kept
// here.
struct FloorAreaCheck {
    BBR_Class& c;
    const RegulationCheckInputs& in;
    const float area;
    // The edition object in use decides (a new check serves 28 while its
    // `Version` field says 26, until an edition is chosen).
    BBR_Edition& ed;
    // The project's own factors replace the edition's, carrier by carrier;
    // a carrier the project has no number for keeps the edition's answer.
    const PE_Faktorer_Class* own;
    bool factorMissing = false;
    float ort = 1.0f;
    bool factorsKnown = true;
    bool anyHeatUnit = false;
    std::array<double, 5> total{}, peSum{}, wSum{};
    float r = 1.0f;
    float k = 0;
    bool weighting29 = false;

    FloorAreaCheck(BBR_Class& check, const RegulationCheckInputs& inputs)
        : c(check), in(inputs), area(in.building.Bv_Totalyta), ed(c.VERSIONSDATA()),
          own(c.Version >= 25 ? in.own : nullptr) {}

    std::optional<float> PEfac(int carrier) const {
        if (own)
            if (const auto v = own->OwnPrimärenergital(carrier)) return v;
        return ed.Primärenergifaktor(carrier);
    }
    std::optional<float> Wfac(int carrier) const {
        if (own)
            if (const auto v = own->OwnViktningsfaktor(carrier)) return v;
        return ed.Viktningsfaktor(carrier);
    }
    // Edition 29 weighs the cooling and the property electricity with its
    // weighting factors; every other edition, 30 to 33 too, with the
    // primary-energy factors of its own object.
    float F(int carrier) {
        const auto v = weighting29 ? Wfac(carrier) : PEfac(carrier);
        if (!v) factorsKnown = false;
        return v.value_or(0.0f);
    }
    float PEof(int carrier) {
        const auto v = PEfac(carrier);
        if (!v) factorsKnown = false;
        return v.value_or(0.0f);
    }

    void SiteFactor();
    void AutomaticChoices();
    void SuppliedHeat();
    void HeatFactorsAndValues();
    void CoolingAndElectricity();
    void SolarCells();
    void SolarCellSurplus();
    void EditionTotals();
    void DeliveredCooling();
    void Account();
    void Verdict();
};

void FloorAreaCheck::SiteFactor() {
    c.OrtUtanFaktor.clear();
    c.OrtMedFaktor.clear();
    c.EnheterUtanFaktor.clear();
    c.IngenOrtsfaktor = false;

    // 1, 2: carriers and the location factor. A site without factor is
    // recorded as such: no neighbour's factor is borrowed.
    c.EnergiPerBärare = {};
    c.FaktorPerBärare = {};
    if (c.Primärenergifaktor_Ort == kFromSite) {
        const int site = in.climate.tables.Kl_SvebyNr;
        if (site > 0) {
            const SVEBY16_DataClass& sites = in.climate.standardYear.SvebySites;
            const float f = sites.PrimEnergyFaktor(site);
            if (f == 999) {
                factorMissing = true;
                c.OrtUtanFaktor = sites.SiteName(site, 0) + " (" + std::to_string(site) + ")";
            } else {
                c.Primärenergifaktor_Ort = f;
                c.OrtMedFaktor = sites.SiteName(site, 0) + " (" + std::to_string(site) + ")";
            }
        } else {
            c.IngenOrtsfaktor = true;
        }
    }
    if (c.Primärenergifaktor_Ort != kFromSite) c.Primärenergifaktor_Ort = std::clamp(c.Primärenergifaktor_Ort, 0.5f, 2.0f);
    // 1.0001 (no site factor) counts as 1.0.
    ort = c.Primärenergifaktor_Ort == kFromSite ? 1.0f : c.Primärenergifaktor_Ort;
}

void FloorAreaCheck::AutomaticChoices() {
    // The edition's automatic choices come before the zone is bounded, the
    // building code formed and the cooling weighed, so that a changed
    // choice counts in this calculation, not only in the next one.
    c.Effekt_ÄrVärde = c.Effekt_MaxInstallerad_Auto == 1 ? in.supply.MaxPower_Electric(0) * area / 1000.0f
                                                        : c.Effekt_MaxInstallerad_Eget;
    c.RunFacts.Bv_Totalyta = area;
    c.RunFacts.MaxPower_ElectricKW = in.supply.MaxPower_Electric(0) * area / 1000.0f;
    c.RunFacts.SiteZone.reset();
    if (in.climate.tables.Kl_SvebyNr > 0) {
        try {
            c.RunFacts.SiteZone = in.climate.standardYear.SvebySites.BBR(in.climate.tables.Kl_SvebyNr);
        } catch (const RangeError&) {
            // A site number the table does not hold gives no zone: the check's own zone stays.
        }
    }
    // A built-in site (0..5, Malmö the first) has its zone on the four-zone
    // map of the editions that take it from the site, as the standard-climate
    // table has the same places; the file's three-zone figure would put
    // Malmö and Göteborg in III.
    const ClimateTables& k = in.climate.tables;
    if (!c.RunFacts.SiteZone && k.Kl_SvebyNr <= 0 && k.Kl_OwnClimateMode == 0) {
        if (const auto z = BuiltInSiteZone(k.Kl_SiteNr)) c.RunFacts.SiteZone = static_cast<float>(*z);
    }
    // A climate that is no standard-climate site brings its own zone on the
    // regulation map (Stockholm's file says III): the zone follows it.
    if (!c.RunFacts.SiteZone && in.climate.tables.Kl_BBR2008Zone > 0)
        c.RunFacts.SiteZone = static_cast<float>(in.climate.tables.Kl_BBR2008Zone);
    // Else the climate link of a shipped site names it.
    if (!c.RunFacts.SiteZone && in.climate.tables.Kl_SiteNr > 0) {
        static const Swedish_Roules_Class links = Swedish_Roules_Class::StandardLinkTable();
        const std::int16_t slot = links.GetIndex(in.climate.tables.Kl_SiteNr);
        if (slot >= 0 && BBR19Zon(links.FileLink(slot)) > 0)
            c.RunFacts.SiteZone = static_cast<float>(BBR19Zon(links.FileLink(slot)));
    }
    ed.AutoChoices(c);

    // 3: zone.
    c.zon = Global::IntChoice(c.zon, ed.MinZon(), ed.MaxZon());

    // 4: air flows.
    c.Värme_FrånSolceller_ÄrVärde = 0;
    c.Luftflöde_DVUT_ÄrVärde = DesignAirFlow(c, in.run);
    c.Luftflöde_ÄrVärde = AirFlow(c, in.run, c.Luftflöde_Typ);

    // 5: building code.
    c.Byggnads_Index = std::clamp<std::int16_t>(c.Byggnads_Index, 0, static_cast<std::int16_t>(c.BuildNr() - 1));
    c.Byggnads_Kod = c.BuildingCode();
}

void FloorAreaCheck::SuppliedHeat() {
    // 6: supplied heat per unit and carrier (kWh/m²). The set holds each
    // unit's year for the whole building in the unit's own counting unit.
    const bool weighting = c.Version > 28;
    double collector = 0;
    for (int u = 1; u <= in.supply.UnitNr; ++u) {
        const auto unit = in.supply.Unit(u);
        if (!unit) continue;
        std::array<double, 5> partE{};
        const int carrier = CarrierOf(*unit);
        double PE = 0, W = 1;
        if (unit->Heater_Nr == kSolarCollector) {
            for (int j = 1; j <= 3; ++j) collector += in.supply.Energy(0, j, 2, u) / area;
        } else if (unit->Heater_Nr != kSolarCells) {
            anyHeatUnit = true;
            const auto pe = PEfac(carrier);
            const auto w = weighting ? Wfac(carrier) : std::optional<float>(1.0f);
            if (!pe || !w) {
                factorsKnown = false;
                if (!c.EnheterUtanFaktor.empty()) c.EnheterUtanFaktor += ", ";
                c.EnheterUtanFaktor += UnitName(*unit, u);
            }
            PE = pe.value_or(0.0f);
            W = w.value_or(0.0f);
            for (int j = 1; j <= 3; ++j)
                partE[static_cast<std::size_t>(j)] = in.supply.Energy(0, j, 3, u) / area * static_cast<double>(unit->Energy);
            partE[4] = partE[1] + partE[2];
            partE[0] = partE[1] + partE[2] + partE[3];
        }
        for (int m = 0; m <= 4; ++m) total[static_cast<std::size_t>(m)] += partE[static_cast<std::size_t>(m)];
        const int cc = std::clamp(carrier, 0, 6);
        c.EnergiPerBärare(0, cc) += static_cast<float>(partE[1] + partE[2] + partE[3]);
        // The factor the heat sum below weighs this carrier with.
        if (partE[0] != 0) c.FaktorPerBärare(cc) = c.Version < 25 ? 1.0f : static_cast<float>(c.Version <= 28 ? PE : W);
        for (int m = 1; m <= 4; ++m) {
            const auto i = static_cast<std::size_t>(m);
            c.EnergiPerBärare(m, cc) += static_cast<float>(partE[i]);
            peSum[i] += PE * partE[i];
            wSum[i] += W * partE[i];
        }
    }
    peSum[0] = peSum[1] + peSum[2] + peSum[3];
    wSum[0] = wSum[1] + wSum[2] + wSum[3];
    c.Solfångare_ÄrVärde = static_cast<float>(collector);
}

void FloorAreaCheck::HeatFactorsAndValues() {
    // 7: factors per part.
    for (int m = 0; m <= 4; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (total[i] > 1e-12 && factorsKnown) {
            c.Primärenergifaktor_Värme_PE(m, static_cast<float>(peSum[i] / total[i]));
            c.Viktningsfaktor_Värme_PE(m, static_cast<float>(wSum[i] / total[i]));
        } else {
            c.Primärenergifaktor_Värme_PE(m, 999);
            c.Viktningsfaktor_Värme_PE(m, 999);
        }
        for (int k = 0; k <= 6; ++k)
            c.AndelPerBärare(m, k) = total[i] > 1e-12 ? static_cast<float>(c.EnergiPerBärare(m, k) / total[i]) : 0.0f;
    }
    c.Primärenergifaktor_OrtKvot =
        total[0] > 0 ? static_cast<float>(((total[2] + total[1]) / ort + total[3]) / total[0]) : ort;
    for (int m = 0; m <= 4; ++m) {
        const bool none = c.Primärenergifaktor_Värme_PE(m) == 999;
        c.Primärenergifaktor_Värme_TOT(m, none ? 999 : c.Primärenergifaktor_Värme_PE(m) * c.Primärenergifaktor_OrtKvot);
        c.Viktningsfaktor_Värme_TOT(m, none ? 999 : c.Viktningsfaktor_Värme_PE(m) * c.Primärenergifaktor_OrtKvot);
    }

    // 8: heat actual values.
    c.Värme_Radiator_ÄrVärde = static_cast<float>(total[1]);
    c.Värme_Ventilation_ÄrVärde = static_cast<float>(total[2]);
    c.Värme_Varmvatten_ÄrVärde = static_cast<float>(total[3]);
    c.Värme_ÄrVärde = static_cast<float>(total[0]);
    const double S = c.Version <= 28 ? peSum[0] : wSum[0];
    c.Värme_ÄrVärde_Korr = factorsKnown ? static_cast<float>(c.Primärenergifaktor_OrtKvot > 0.05 ? S * c.Primärenergifaktor_OrtKvot
                                                              : ort > 0.05f                       ? S / ort
                                                                                                  : S)
                                        : 0.0f;
    r = c.Värme_ÄrVärde > 0 ? c.Värme_ÄrVärde_Korr / c.Värme_ÄrVärde : 1.0f;
}

void FloorAreaCheck::CoolingAndElectricity() {
    // 9, 10: cooling. The year result set is read, never written: the
    // whole-day energies are formed here.
    const ResultatClass& y = in.year;
    c.Fjärrkyla_ÄrVärde = DayNight(y.CoolDistrict());
    c.Kyla_Kylmask_Water_ÄrVärde = DayNight(y.CoolMachWaterEl());
    c.Kyla_Kylmask_Air_ÄrVärde = DayNight(y.CoolMachEl());
    k = c.ElUppvärmt == 1 ? c.Kylmultiplikator_Eluppvärmd : c.Kylmultiplikator_EjEluppvärmd;
    c.Kyla_Kylmask_Water_ÄrVärde_Komp = c.Kyla_Kylmask_Water_ÄrVärde * k;
    c.Kyla_Kylmask_Air_ÄrVärde_Komp = c.Kyla_Kylmask_Air_ÄrVärde * k;
    c.KylUppräkning = k;

    // 11, 12: fans and property electricity.
    c.Fastighetsel_Fläktar_ÄrVärde = DayNight(y.FanPart());
    const float lightKWh = DayNight(y.LightPart()), auxKWh = DayNight(y.AuxPart()), extraKWh = DayNight(y.ExtraEl());
    if (c.Fastighetsel_Sort == 1) {
        c.Fastighetsel_Belysning_ÄrVärde = lightKWh * c.Fastighetsel_Belysning_Andel / 100;
        c.Fastighetsel_Maskiner_ÄrVärde = auxKWh * c.Fastighetsel_Maskiner_Andel / 100;
        c.Fastighetsel_Extra_ÄrVärde = extraKWh * c.Fastighetsel_Extra_Andel / 100;
    } else {
        c.Fastighetsel_Belysning_ÄrVärde = c.Fastighetsel_Belysning;
        c.Fastighetsel_Maskiner_ÄrVärde = c.Fastighetsel_Maskiner;
        c.Fastighetsel_Extra_ÄrVärde = c.Fastighetsel_Extra;
    }
    c.Brukarel_Belysning_ÄrVärde = std::max(0.0f, lightKWh - c.Fastighetsel_Belysning_ÄrVärde);
    c.Brukarel_Maskiner_ÄrVärde = std::max(0.0f, auxKWh - c.Fastighetsel_Maskiner_ÄrVärde);
    c.Brukarel_Extra_ÄrVärde = std::max(0.0f, extraKWh - c.Fastighetsel_Extra_ÄrVärde);
    c.Brukarel_ÄrVärde = c.Brukarel_Belysning_ÄrVärde + c.Brukarel_Maskiner_ÄrVärde + c.Brukarel_Extra_ÄrVärde;
}

void FloorAreaCheck::SolarCells() {
    // 13: solar cells.
    for (float* v : {&c.Kyla_Solceller_ÄrVärde, &c.Värmeel_Solceller_ÄrVärde, &c.Kyla_Kylmask_Air_Solceller_ÄrVärde,
                     &c.Kyla_Kylmask_Water_Solceller_ÄrVärde, &c.Fastighetsel_Solceller_ÄrVärde_Bel,
                     &c.Fastighetsel_Solceller_ÄrVärde_Aux, &c.Fastighetsel_Solceller_ÄrVärde_Ext,
                     &c.Fastighetsel_Solceller_ÄrVärde_Fan, &c.Brukarel_Solceller_ÄrVärde_Bel,
                     &c.Brukarel_Solceller_ÄrVärde_Ext, &c.Brukarel_Solceller_ÄrVärde_Aux, &c.Kyla_Solceller_ÄrVärde_Komp})
        *v = 0;
    c.Solcell_Produktion_Summa = {};
    for (int u = 1; u <= in.supply.UnitNr; ++u) {
        const auto unit = in.supply.Unit(u);
        if (!unit || unit->Heater_Nr != kSolarCells) continue;
        c.Solcell_Produktion_Summa(1) += unit->SolarCellEnergy(1) / 1000.0f;
        c.Solcell_Produktion_Summa(2) += unit->SolarCellEnergy(2) / 1000.0f;
    }
    c.Solceller_Tot_ÄrVärde = c.Solceller_ÄrVärde = c.Solceller_Export_ÄrVärde =
        c.Solcell_Produktion_Summa(1) + c.Solcell_Produktion_Summa(2);
    // The year loop estimates the cells' production from the climate's
    // radiation curves; only where that gave nothing and the standard year's
    // hours are missing too is the 0 no result, and the report says so.
    c.SolcellerUtanTimvärden = false;
    if (!in.climate.standardYear.SvebySites.HourClimate() && !(c.Solceller_Tot_ÄrVärde > 0))
        for (int u = 1; u <= in.supply.UnitNr; ++u)
            if (const auto unit = in.supply.Unit(u); unit && unit->Heater_Nr == kSolarCells)
                c.SolcellerUtanTimvärden = true;
    if (c.Solceller_ÄrVärde > 0) {
        for (int p = 1; p <= 2; ++p) {
            FillSolarCellDemand(c, in, p);
            for (int kk = 1; kk <= 12; ++kk)
                for (int col = 0; col <= 26; ++col) c.Täckt.at(kk)(p, col) = 0;
            for (int u = 1; u <= in.supply.UnitNr; ++u) {
                const auto unit = in.supply.Unit(u);
                if (!unit || unit->Heater_Nr != kSolarCells) continue;
                for (int T = -100; T <= 100; ++T) {
                    const float h = ClassHours(in.run, p, T);
                    if (!(h > 0)) continue;
                    // The unit's production of the class: its power times the class's hours.
                    c.Solcell_Klass(p, T) = unit->SolCellEnergy(p, T) * h / 1000.0f;
                    for (int n = 1; n <= 12; ++n) c.CheckPrior(*unit, u, n, 0, p, T);
                }
                for (int kk = 1; kk <= 12; ++kk) c.Täckt.at(kk)(p, 1) += c.Täckt.at(kk)(p, u + 1);
            }
        }
        for (int kk = 1; kk <= 12; ++kk) c.Behov_Summa.at(kk)(0) = c.Behov_Summa.at(kk)(1) + c.Behov_Summa.at(kk)(2);
        auto covered = [&](int kk) { return c.Täckt.at(kk)(1, 1) + c.Täckt.at(kk)(2, 1); };
        c.Kyla_Kylmask_Air_Solceller_ÄrVärde = covered(4);
        c.Kyla_Kylmask_Water_Solceller_ÄrVärde = covered(5);
        c.Kyla_Solceller_ÄrVärde = covered(4) + covered(5);
        c.Kyla_Solceller_ÄrVärde_Komp = c.Kyla_Solceller_ÄrVärde * k;
        c.Fastighetsel_Solceller_ÄrVärde_Bel = covered(1);
        c.Fastighetsel_Solceller_ÄrVärde_Aux = covered(2);
        c.Fastighetsel_Solceller_ÄrVärde_Ext = covered(3);
        c.Fastighetsel_Solceller_ÄrVärde_Fan = covered(6);
        c.Brukarel_Solceller_ÄrVärde_Bel = covered(7);
        c.Brukarel_Solceller_ÄrVärde_Aux = covered(8);
        c.Brukarel_Solceller_ÄrVärde_Ext = covered(9);
        c.Värmeel_Solceller_ÄrVärde = covered(10) + covered(11) + covered(12);
    }
}

void FloorAreaCheck::SolarCellSurplus() {
    // 14: totals and the surplus.
    c.Fastighetsel_Solceller_ÄrVärde_Tot = c.Fastighetsel_Solceller_ÄrVärde_Aux + c.Fastighetsel_Solceller_ÄrVärde_Bel +
                                           c.Fastighetsel_Solceller_ÄrVärde_Ext + c.Fastighetsel_Solceller_ÄrVärde_Fan +
                                           c.Kyla_Kylmask_Air_Solceller_ÄrVärde + c.Kyla_Kylmask_Water_Solceller_ÄrVärde;
    c.Brukarel_Solceller_ÄrVärde_Tot =
        c.Brukarel_Solceller_ÄrVärde_Aux + c.Brukarel_Solceller_ÄrVärde_Bel + c.Brukarel_Solceller_ÄrVärde_Ext;
    c.Solceller_Export_ÄrVärde = c.Solceller_Tot_ÄrVärde - c.Fastighetsel_Solceller_ÄrVärde_Tot -
                                 c.Värmeel_Solceller_ÄrVärde - c.Brukarel_Solceller_ÄrVärde_Tot;
    if (c.Solceller_Tot_ÄrVärde > 0 && 0.01f * c.Solceller_Tot_ÄrVärde > c.Solceller_Export_ÄrVärde)
        c.Solceller_Export_ÄrVärde = 0;
}

void FloorAreaCheck::EditionTotals() {
    // 15, 16: the edition's totals.
    weighting29 = c.Version == 29;
    c.Brukarel_ÄrVärde = c.Brukarel_Belysning_ÄrVärde + c.Brukarel_Maskiner_ÄrVärde + c.Brukarel_Extra_ÄrVärde -
                         c.Brukarel_Solceller_ÄrVärde_Tot;
    if (c.Version < 25) {
        c.Fastighetsel_ÄrVärde = c.Kyla_Kylmask_Water_ÄrVärde_Komp + c.Kyla_Kylmask_Air_ÄrVärde_Komp +
                                 c.Fastighetsel_Belysning_ÄrVärde + c.Fastighetsel_Maskiner_ÄrVärde +
                                 c.Fastighetsel_Fläktar_ÄrVärde + c.Fastighetsel_Extra_ÄrVärde -
                                 c.Fastighetsel_Solceller_ÄrVärde_Tot;
        c.Kylenergi_ÄrVärde = c.Fjärrkyla_ÄrVärde - c.Frikyla_ÄrVärde;
        c.SpecifikEnergi_ÄrVärde = c.Kylenergi_ÄrVärde + c.Värme_ÄrVärde + c.Fastighetsel_ÄrVärde - c.Värmeel_Solceller_ÄrVärde;
        c.Värme_FrånSolceller_ÄrVärde = c.Värmeel_Solceller_ÄrVärde;
        c.Värme_ÄrVärde -= c.Värmeel_Solceller_ÄrVärde;
        c.Värme_ÄrVärde_Korr = c.Värme_ÄrVärde;
        // The weighted values of this calculation, not of the one before:
        // property electricity with the electricity factor, the counted
        // (district) cooling with the district-cooling factor.
        c.Fastighetsel_ÄrVärde_Korr = c.Fastighetsel_ÄrVärde * PEof(1);
        c.Kylenergi_ÄrVärde_Korr = c.Kylenergi_ÄrVärde * PEof(3);
        c.Byggnadens_primärenergital = c.Värme_ÄrVärde_Korr + c.Kylenergi_ÄrVärde_Korr + c.Fastighetsel_ÄrVärde_Korr;
    } else {
        c.Fastighetsel_ÄrVärde = std::max(0.0f, c.Fastighetsel_Maskiner_ÄrVärde + c.Fastighetsel_Belysning_ÄrVärde +
                                                    c.Fastighetsel_Fläktar_ÄrVärde + c.Fastighetsel_Extra_ÄrVärde -
                                                    c.Fastighetsel_Solceller_ÄrVärde_Tot);
        // Edition 29 weighs property electricity like its cooling: with
        // electricity's weighting factor.
        c.Fastighetsel_ÄrVärde_Korr = c.Fastighetsel_ÄrVärde * F(1);
        c.Kylenergi_ÄrVärde =
            c.Fjärrkyla_ÄrVärde - c.Frikyla_ÄrVärde + c.Kyla_Kylmask_Water_ÄrVärde + c.Kyla_Kylmask_Air_ÄrVärde;
        c.Kylenergi_ÄrVärde_Korr = c.Fjärrkyla_ÄrVärde * F(3) + c.Frikyla_ÄrVärde * F(3) +
                                   c.Kyla_Kylmask_Water_ÄrVärde_Komp * F(1) + c.Kyla_Kylmask_Air_ÄrVärde_Komp * F(1) -
                                   c.Kyla_Solceller_ÄrVärde_Komp * F(1);
        const float meanCool = c.Kylenergi_ÄrVärde > 1e-12f && c.Kylenergi_ÄrVärde_Korr > 1e-4f
                                   ? c.Kylenergi_ÄrVärde_Korr / c.Kylenergi_ÄrVärde
                                   : F(1);
        (weighting29 ? c.Viktningsfaktor_Kyla : c.Primärenergifaktor_Kyla) = meanCool;
        if (c.Värmeel_Solceller_ÄrVärde > 0) {
            c.Värme_ÄrVärde -= c.Värmeel_Solceller_ÄrVärde;
            c.Värme_ÄrVärde_Korr = c.Värme_ÄrVärde * r;
        }
        c.SpecifikEnergi_ÄrVärde = c.Byggnadens_primärenergital =
            c.Värme_ÄrVärde_Korr + c.Kylenergi_ÄrVärde_Korr + c.Fastighetsel_ÄrVärde_Korr;
        c.Värme_FrånSolceller_ÄrVärde = c.Värmeel_Solceller_ÄrVärde;
        if (c.Värmeel_Solceller_ÄrVärde > 0) {
            double R = c.Värmeel_Solceller_ÄrVärde, H = 0, P = 0;
            for (int u = 1; u <= in.supply.UnitNr; ++u) {
                const auto unit = in.supply.Unit(u);
                if (!unit || unit->Heater_Nr == kSolarCells || unit->Heater_Nr == kSolarCollector) continue;
                double E = 0;
                for (int j = 1; j <= 3; ++j) E += in.supply.Energy(0, j, 3, u) / area * static_cast<double>(unit->Energy);
                if (unit->FuelNr == kElectricFuel) {
                    if (R > E) R -= E, E = 0;
                    else E -= R, R = 0;
                }
                H += E;
                P += E * F(CarrierOf(*unit));
            }
            c.Värme_ÄrVärde = static_cast<float>(H);
            c.Värme_ÄrVärde_Korr = ort > 0.05f ? static_cast<float>(P / ort) : 0.0f;
            c.Byggnadens_primärenergital = c.Värme_ÄrVärde_Korr + c.Kylenergi_ÄrVärde_Korr + c.Fastighetsel_ÄrVärde_Korr;
        }
    }
}

void FloorAreaCheck::DeliveredCooling() {
    // 17: delivered cooling.
    c.Kylenergi_ÄrVärde_SubKorr = c.Kylenergi_ÄrVärde_Korr;
    const float D = std::fabs(c.Kyla_Kylmask_Water_ÄrVärde + c.Kyla_Kylmask_Air_ÄrVärde - c.Kylenergi_ÄrVärde);
    if (weighting29) {
        const float el = Wfac(1).value_or(0.0f);
        if (D < 0.01f) {
            c.Viktningsfaktor_Kyla_Disp = el;
            if (el != 0) c.Kylenergi_ÄrVärde_SubKorr = c.Kylenergi_ÄrVärde_Korr / el;
        } else {
            c.Viktningsfaktor_Kyla_Disp = Wfac(3).value_or(0.0f);
        }
    } else if (D < 0.01f) {
        // All cooling from cooling machines: their electricity was weighed with
        // the edition's factor of electricity, so the account line shows that
        // factor and the machines' electricity, not a fixed 1.6.
        const float el = PEfac(1).value_or(0.0f);
        c.Primärenergifaktor_Kyla_Disp = el;
        if (el != 0) c.Kylenergi_ÄrVärde_SubKorr = c.Kylenergi_ÄrVärde_Korr / el;
    } else {
        c.Primärenergifaktor_Kyla_Disp = PEfac(3).value_or(0.0f);
    }

    // Without the edition's factors no weighted value means anything.
    if (!factorsKnown) {
        c.Värme_ÄrVärde_Korr = c.Kylenergi_ÄrVärde_Korr = c.Kylenergi_ÄrVärde_SubKorr = c.Fastighetsel_ÄrVärde_Korr = 0;
        c.Byggnadens_primärenergital = 0;
        if (c.Version >= 25) c.SpecifikEnergi_ÄrVärde = 0;
    }
}

// The weight an account line prints: the factor the edition weighs the part
// with (0.7), not the ratio of its float figures (0.70000005), so long as
// energy × weight × factor still gives the weighted figure; where it does
// not (heat partly covered by solar cells), the ratio that does.
std::optional<float> SetWeight(float weight, float energy, float factor, float weighted) {
    if (!(weight > 0) || weight >= 999) return std::nullopt;
    const double product = static_cast<double>(energy) * weight * factor;
    const double off = std::fabs(product - static_cast<double>(weighted));
    if (off > 3 * std::numeric_limits<float>::epsilon() * std::fabs(static_cast<double>(weighted)) &&
        !(std::fabs(weighted) < 1e-4f && std::fabs(energy) < 1e-4f))
        return std::nullopt;
    return weight;
}

void FloorAreaCheck::Account() {
    // The account: each part of the number as energy × weight × factor, so
    // that its lines add up to the number printed beside them. The district
    // cooling is what is left of the cooling's weighted figure.
    c.Konto.clear();
    if (factorsKnown) {
        auto add = [&](RegulationPart part, float energy, std::optional<float> weight, float factor, float weighted) {
            // A remainder of rounding is no figure: it would print as "-0.00".
            if (std::fabs(weighted) < 1e-4f) weighted = 0;
            if (std::fabs(energy) < 1e-4f) energy = 0;
            RegulationAccountLine l;
            l.part = part;
            l.energy = energy;
            l.factor = factor;
            l.weighted = weighted;
            l.weight = weight ? *weight : std::fabs(energy * factor) > 1e-6f ? weighted / (energy * factor) : 1.0f;
            c.Konto.push_back(l);
        };
        const float chillersEl = c.Kyla_Kylmask_Water_ÄrVärde + c.Kyla_Kylmask_Air_ÄrVärde;
        const float chillersKomp = c.Kyla_Kylmask_Water_ÄrVärde_Komp + c.Kyla_Kylmask_Air_ÄrVärde_Komp;
        if (c.Version < 25) {
            add(RegulationPart::Heat, c.Värme_ÄrVärde, 1.0f, 1.0f, c.Värme_ÄrVärde);
            add(RegulationPart::DistrictCooling, c.Kylenergi_ÄrVärde, 1.0f, 1.0f, c.Kylenergi_ÄrVärde);
            add(RegulationPart::ChillerElectricity, chillersEl, 1.0f, k, chillersKomp);
            add(RegulationPart::PropertyElectricity, c.Fastighetsel_ÄrVärde - chillersKomp, 1.0f, 1.0f,
                c.Fastighetsel_ÄrVärde - chillersKomp);
        } else {
            const float el = F(1);
            const float heatFactor = c.Primärenergifaktor_OrtKvot > 0.05f ? c.Primärenergifaktor_OrtKvot : 1.0f;
            add(RegulationPart::Heat, c.Värme_ÄrVärde,
                SetWeight(c.Version <= 28 ? c.Primärenergifaktor_Värme_PE(0) : c.Viktningsfaktor_Värme_PE(0),
                          c.Värme_ÄrVärde, heatFactor, c.Värme_ÄrVärde_Korr),
                heatFactor, c.Värme_ÄrVärde_Korr);
            const float chillers = (chillersKomp - c.Kyla_Solceller_ÄrVärde_Komp) * el;
            const float districtCooling = c.Fjärrkyla_ÄrVärde + c.Frikyla_ÄrVärde;
            add(RegulationPart::DistrictCooling, districtCooling,
                SetWeight(F(3), districtCooling, 1.0f, c.Kylenergi_ÄrVärde_Korr - chillers), 1.0f,
                c.Kylenergi_ÄrVärde_Korr - chillers);
            add(RegulationPart::ChillerElectricity, chillersEl - c.Kyla_Solceller_ÄrVärde, el, k, chillers);
            add(RegulationPart::PropertyElectricity, c.Fastighetsel_ÄrVärde, el, 1.0f, c.Fastighetsel_ÄrVärde_Korr);
        }
    }
}

void FloorAreaCheck::Verdict() {
    // 18 (the installed power is counted above), 19: the mean U-value.
    c.UM_Ärvärde = CalcUmWithBridges(in.building, in.um, in.ui);

    // 20: the edition's verdict.
    c.State = BBR_State::Checked;
    if (!anyHeatUnit && ed.HasRules()) {
        c.State = BBR_State::NoHeatSupply;
        c.Energi_Ok = c.Effekt_Ok = c.UM_Godkänd = false;
    } else {
        ed.Calc(c);
        if (c.State == BBR_State::Checked && factorMissing && ed.UsesSiteFactor()) {
            // Both the primary-energy number and the installed-power limit
            // depend on the geographic factor.
            c.State = BBR_State::FactorMissing;
            c.Energi_Ok = c.Effekt_Ok = false;
        } else if (c.State == BBR_State::Checked && !factorsKnown) {
            // A unit weighed 0 would pass any limit: no verdict instead.
            c.State = BBR_State::FuelWithoutFactor;
            c.Energi_Ok = false;
        }
    }
}

void CheckWithFloorArea(BBR_Class& c, const RegulationCheckInputs& in) {
    FloorAreaCheck check(c, in);
    check.SiteFactor();
    check.AutomaticChoices();
    check.SuppliedHeat();
    check.HeatFactorsAndValues();
    check.CoolingAndElectricity();
    check.SolarCells();
    check.SolarCellSurplus();
    check.EditionTotals();
    check.DeliveredCooling();
    check.Account();
    check.Verdict();
}

}  // namespace

void CalcRegulationCheck(BBR_Class& check, const RegulationCheckInputs& in) { CalcRegulationCheck(check, check, in); }

void CalcRegulationCheck(const BBR_Class& from, BBR_Class& check, const RegulationCheckInputs& in) {
    if (!(in.building.Bv_Totalyta > 0)) {
        // Nothing is per m² of a building without floor area: no values, no verdict.
        if (&check != &from) check = from;
        check.State = BBR_State::NoFloorArea;
        check.Energi_Ok = check.Effekt_Ok = check.UM_Godkänd = false;
        return;
    }
    if (&check == &from) {
        // The check in place: on a copy, so that a failure leaves it as it was.
        BBR_Class c(from);
        CheckWithFloorArea(c, in);
        check = std::move(c);
        return;
    }
    // Another check (the run's): made from `from` and calculated where it
    // lies, without a whole copy made and then moved. A failure leaves it
    // part done; the driver puts the run's check back to new then.
    check = from;
    CheckWithFloorArea(check, in);
}

}  // namespace kd7
