#include "analysis/StepCapture.h"

#include "analysis/MeasureRanking.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace kd7 {

namespace {

// kWh of a unit's bought quantity by its energy-unit text.
float ToKWh(const PrimärEnergiUnits& u, float v) {
    std::string sort = u.Sort;
    for (char& c : sort) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (sort == "wh") return v / 1000.0f;
    if (sort == "kwh") return v;
    if (sort == "mwh") return v * 1000.0f;
    if (sort == "gwh") return v * 1000000.0f;
    return v * u.Energy;
}

bool InGroupOf(const TotalAnalysÅtgärdClass& m, const TotalAnalysÅtgärdClass& j) {
    return (m.SkallGrupp > 0 && m.SkallGrupp == j.SkallGrupp) ||
           (m.KombinationsIndex > 0 && m.KombinationsIndex == j.KombinationsIndex);
}

float LifeOf(const TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m) {
    return m.Brukstid >= 0 && m.Brukstid <= 255 ? a.BrukstidsTid(m.Brukstid) : 0.0f;
}

}  // namespace

MeasureBuilding MeasureBuildingOfCalculated(const KD7module& p) {
    const ResultatClass& y = p.results.YearResultSet;
    return MeasureBuildingOf(p.building, y.ElTotal()->Ene(1) + y.ElTotal()->Ene(2),
                             y.HotWater()->Ene(1) + y.HotWater()->Ene(2));
}

MeasureBuilding WithSizingFigures(MeasureBuilding b, const StepEnergies& reference) {
    if (b.Totalyta > 0) {
        b.ElTotal = reference.ElTotalKWh * 1000.0f / b.Totalyta;
        b.HotWater = reference.HotWaterKWh * 1000.0f / b.Totalyta;
    }
    return b;
}

StepEnergies EnergiesOfStep(const KD7module& p, int measureTyp, bool measureTaken, float solarCellShare) {
    StepEnergies out;
    KindTable& E = out.EnergiResult;
    KindTable& P = out.EffektResult;
    const ResultatClass& y = p.results.YearResultSet;
    const float A = p.building.Bv_Totalyta / 1000.0f;  // the sets hold Wh/m² and W/m²
    // Bought when the workday's cooling is, or the weekend's while the
    // system keeps workdays and weekends apart.
    const bool bought = p.ventilation.Bv_CoolFactor(1) == 1.0f ||
                        (p.ventilation.Bv_CoolFactor(2) == 1.0f && p.ventilation.HVACDAY == 1);
    const float coolEl = y.CoolMachWaterEl()->Ene(0) + y.CoolMachEl()->Ene(0);
    const float coolElP = y.CoolMachWaterEl()->Eff(0) + y.CoolMachEl()->Eff(0);
    float el = 0, elP = 0;
    for (const FysikalClass* q : {y.LightPart(), y.AuxPart(), y.ExtraEl(), y.FanPart()}) {
        el += q->Ene(0);
        elP += q->Eff(0);
    }
    E[14] = el * A;
    P[14] = elP * A;
    if (!bought) {
        el += coolEl;
        elP += coolElP;
    }
    // Type 15 is the persons' heat: it takes no solar cells of the project's.
    if (!measureTaken && measureTyp == 8) {
        el -= y.SolCellPart()->Ene(0);
        elP -= y.SolCellPart()->Eff(0);
    }
    E[1] = el * A;
    P[1] = elP * A;
    // The heating units by fuel: 1 and 2 heat, 3 electricity, 15 apart, any
    // other an own fuel whose number is kept while it is the only one.
    // The run's own copy of the energy-supply set holds what the run bought.
    const Primärenergi& set = p.run.SupplyRun.EnergySupply;
    double H = 0, HP = 0, El = 0, ElP = 0, F15 = 0, F15P = 0, O = 0, OP = 0;
    int other = 0;  // 0 none yet, -999 several
    for (int u = 1; u <= set.UnitNr; ++u) {
        const auto unit = set.Unit(u);
        if (!unit) continue;
        const int f = unit->FuelNr;
        const float e = ToKWh(*unit, set.Energy(0, 0, 3, u));
        // The unit's own largest power over the whole day and all uses. The
        // set's table is by use (radiators, coil, hot water), not by fuel: read
        // by fuel number it gave every unit of a fuel the set's power of one
        // use, and units of fuels above 3 none.
        const float w = f == -1 ? 0.0f : ToKWh(*unit, unit->MaxPower_Tot(0, 0));
        if (f == 1 || f == 2) {
            H += e;
            HP += w;
        } else if (f == 3) {
            El += e;
            ElP += w;
        } else if (f == 15) {
            F15 += e;
            F15P += w;
        } else {
            other = other == 0 || other == f ? f : -999;
            // A floating sum: whole kWh in a 16-bit field overflow above 32 767.
            O += e;
            OP += w;
        }
    }
    E[1] += static_cast<float>(El);
    P[1] += static_cast<float>(ElP);
    E[2] = static_cast<float>(O + H);
    P[2] = static_cast<float>(OP + HP);
    E[11] = static_cast<float>(H);
    P[11] = static_cast<float>(HP);
    E[12] = static_cast<float>(El);
    P[12] = static_cast<float>(ElP);
    E[15] = static_cast<float>(O);
    P[15] = static_cast<float>(OP);
    E[16] = P[16] = other == 0 ? -999.0f : static_cast<float>(other);
    if (bought) {
        E[3] = y.CoolTotal()->Ene(0) * A;
        P[3] = y.CoolTotal()->Eff(0) * A;
        E[13] = P[13] = 0;
    } else {
        E[3] = P[3] = 0;
        E[13] = coolEl * A;
        P[13] = coolElP * A;
    }
    E[5] = coolEl * A;
    P[5] = coolElP * A;
    E[18] = y.SolCellPart()->Ene(0) * A;
    P[18] = y.SolCellPart()->Eff(0) * A;
    // The solar-cell measures' panels give their share of the year's
    // electricity; its peak, on a winter night, stays.
    if (solarCellShare > 0) {
        const float covered = E[1] * std::clamp(solarCellShare, 0.0f, 1.0f);
        E[1] -= covered;
        E[18] += covered;
    }
    out.ElTotalKWh = (y.ElTotal()->Ene(1) + y.ElTotal()->Ene(2)) * A;
    out.HotWaterKWh = (y.HotWater()->Ene(1) + y.HotWater()->Ene(2)) * A;
    E[19] = static_cast<float>(F15);
    P[19] = static_cast<float>(F15P);
    return out;
}

void ApplyManualMeasure(TotalAnalysClass& a, StepRow& row, int m, float Totalyta) {
    const TotalAnalysÅtgärdClass* mp = a.ÅtgärdIfAny(m);
    if (!mp || mp->typ != 1) return;
    TotalAnalysÅtgärdClass& meas = a.Åtgärd(m);
    struct Carrier {
        int kind, selector, value, index;
        float* acc;
    };
    const Carrier carriers[] = {{1, 6, 2, 0, &row.MEA}, {2, 5, 1, 1, &row.MVA}, {3, 7, 3, 2, nullptr}};
    std::array<float, 3>& factor = row.ManuellFaktor[m];
    for (const Carrier& c : carriers) {
        float& E = row.EnergiResult[static_cast<std::size_t>(c.kind)];
        const std::string sel = meas.Data(c.selector);
        const float v = static_cast<float>(NumValueH(meas.Data(c.value)));
        float saved = 0;
        if (sel == "0") {
            const float f = 1.0f - 0.01f * v;
            // The saving is the share of the energy before the reduction.
            saved = v * E * 0.01f;
            E = f * E;
            factor[static_cast<std::size_t>(c.index)] = f;
        } else if (sel == "1") {
            saved = v * 1000.0f;
            E -= saved;
            factor[static_cast<std::size_t>(c.index)] = saved;
        } else if (sel == "2") {
            saved = v * Totalyta;
            E -= saved;
            factor[static_cast<std::size_t>(c.index)] = saved;
        } else {
            continue;
        }
        if (c.acc) *c.acc += saved;
        if (E < 0) E = 0;
    }
}

StepInvestment StepInvestmentOf(TotalAnalysClass& a, int m, const MeasureBuilding& b) {
    StepInvestment out;
    if (m <= 0 || !a.ÅtgärdIfAny(m)) return out;
    TotalAnalysÅtgärdClass& meas = a.Åtgärd(m);
    if (meas.SkallGrupp == 0 && meas.KombinationsIndex == 0) {
        out.kostnad = meas.TotalKostnad(b);
        out.Brukstid = LifeOf(a, meas);
        return out;
    }
    const float own = LifeOf(a, meas);
    std::vector<int> members;
    bool differ = false;
    for (int j = 1; j <= a.AntalÅtgärder; ++j) {
        const TotalAnalysÅtgärdClass* mj = a.ÅtgärdIfAny(j);
        if (!mj || (j != m && !InGroupOf(meas, *mj))) continue;
        members.push_back(j);
        if (LifeOf(a, *mj) != own) differ = true;
    }
    out.Brukstid = differ ? 0.0f : own;
    for (int j : members) {
        TotalAnalysÅtgärdClass& mj = a.Åtgärd(j);
        const float k = mj.TotalKostnad(b);
        out.kostnad += k;
        if (differ) out.Brukstid += std::fabs(k) * LifeOf(a, mj);
    }
    if (differ && out.kostnad > 0) out.Brukstid /= out.kostnad;
    return out;
}

void SetStepEconomy(TotalAnalysClass& a, int rowNr, StepRow& row, const StepRow& base, const StepEnergies& e,
                    const StepInvestment& inv, const StepContext& ctx, bool notAllowed) {
    const int m = row.measure;
    row.EnergiResult = e.EnergiResult;
    row.EffektResult = e.EffektResult;
    row.kostnad = rowNr == 0 || m <= 0 ? 0.0f : inv.kostnad;
    row.Brukstid = rowNr == 0 || m <= 0 ? 0.0f : inv.Brukstid;
    if (notAllowed) {
        row.kostnad = 999999;
        row.EffektBesparing0 = -999999;
    }
    row.MVA = row.MEA = 0;
    row.ManuellFaktor.clear();
    row.EnergiResult[4] = 0;
    // Manual measures: the step's own (its whole combination group), and
    // those of the package, whose savings the simulated building lacks.
    if (const TotalAnalysÅtgärdClass* mm = m > 0 ? a.ÅtgärdIfAny(m) : nullptr) {
        const int g = mm->KombinationsIndex;
        if (g != 0) {
            for (int j = 1; j <= a.AntalÅtgärder; ++j)
                if (const auto* mj = a.ÅtgärdIfAny(j); mj && mj->KombinationsIndex == g && mj->typ == 1)
                    ApplyManualMeasure(a, row, j, ctx.Totalyta);
        } else if (mm->typ == 1) {
            ApplyManualMeasure(a, row, m, ctx.Totalyta);
        }
    }
    if (ctx.TotalAnalysOrdning) {
        for (int j = 1; j <= a.AntalÅtgärder && j < static_cast<int>(ctx.TotalAnalysOrdning->size()); ++j) {
            const auto* mj = a.ÅtgärdIfAny(j);
            const int at = (*ctx.TotalAnalysOrdning)[static_cast<std::size_t>(j)];
            if (mj && mj->typ == 1 && at > 0 && at < rowNr) ApplyManualMeasure(a, row, j, ctx.Totalyta);
        }
    }
    if (ctx.ValdÅtgärd) {
        for (int i = 1; i < rowNr && i < static_cast<int>(ctx.ValdÅtgärd->size()); ++i) {
            const auto* mi = a.ÅtgärdIfAny((*ctx.ValdÅtgärd)[static_cast<std::size_t>(i)]);
            if (!mi || mi->typ != 1) continue;
            for (int k : {1, 2, 3, 5}) row.EnergiResult[k] = std::max(0.0f, row.EnergiResult[k]);
        }
    }
    KindTable& E = row.EnergiResult;
    const KindTable& P = row.EffektResult;
    E[0] = E[2] + E[1] + E[3] + E[4];
    KindTable& C = row.DriftKostnad;
    auto price = [&](const char* carrier, int k) { C[k] = a.GetPrice(carrier, P[k], E[k], 0, 0, 0, 0, 0); };
    price("El", 5);
    price("El", 1);
    price("Värme", 2);
    price("Kyla", 3);
    C[4] = 0;
    C[0] = C[2] + C[1] + C[3] + C[4];
    price("Värme", 11);
    for (int k : {12, 13, 14}) price("El", k);
    C[15] = E[15];
    for (int j = 0; j < kResultKinds; ++j)
        row.EnergiBesparing[j] = rowNr > 0 ? base.EnergiResult[j] - E[j] : 0.0f;
    KindTable& S = row.Besparing;
    auto saving = [&](const char* carrier, int k, int b, float before) {
        S[k] = a.GetPriceOfSaving(carrier, base.EffektResult[k], P[k], base.EnergiResult[k], E[k], 0, b, b, b, before);
    };
    for (int k : {1, 5, 12, 13, 14}) saving("El", k, 0, 0);
    for (int k : {2, 11}) saving("Värme", k, 1, base.DriftKostnad[k]);
    saving("Kyla", 3, 0, 0);
    S[4] = 0;
    S[15] = row.EnergiBesparing[15];
    float operating = 0;
    if (m > 0 && ctx.building && a.ÅtgärdIfAny(m)) operating = a.Åtgärd(m).NormDriftKostnad(*ctx.building);
    S[0] = S[2] + S[1] + S[3] + S[4] - operating;
    row.KostnadTot = 0;
    if (rowNr == 0) {
        row.kostnad = row.Lönsamhet = row.IntRänta = row.Brukstid = row.EnergiPerKrona = 0;
        return;
    }
    if (row.kostnad == 0) {
        // BesparingTot here is the sum of the steps' savings; the base row
        // carries the sums of the steps before it.
        for (int j = 0; j < kResultKinds; ++j) {
            row.BesparingTot[j] = base.BesparingTot[j] + S[j];
            row.EnergiBesparingTot[j] = base.EnergiBesparingTot[j] + row.EnergiBesparing[j];
        }
        // The step's own saving decides: a step that saves nothing is no
        // gain, whatever the steps before it saved.
        row.Lönsamhet = row.IntRänta = S[0] <= 0 ? 0.0f : kRateWithoutInvestment;
        row.EnergiPerKrona = row.EnergiBesparing[0] <= 0 ? 0.0f : 99999.0f;
    } else {
        if (row.kostnad < 0) {
            row.Lönsamhet = row.EnergiPerKrona = 999999;
        } else if (row.kostnad > 0.00001f) {
            row.Lönsamhet = S[0] / row.kostnad;
            row.EnergiPerKrona = row.EnergiBesparing[0] / row.kostnad;
        } else {
            row.Lönsamhet = S[0] * 1e20f;
            row.EnergiPerKrona = row.EnergiBesparing[0] * 1e20f;
        }
        row.IntRänta = GetRent(row.Lönsamhet, row.Brukstid);
        if (rowNr == 1) row.IntRäntaTot = row.IntRänta;
    }
}

}  // namespace kd7
