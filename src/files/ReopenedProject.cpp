#include "files/ReopenedProject.h"

#include "files/AnalysisTariffSection.h"

namespace kd7 {

void ForgetReopenedSections(KD7module& p) {
    p.RegulationCheck.BEN = BEN_Class{};
    p.loads.BenHotWater = HotWaterBenInput{};
    p.economy.Pv_EkonomiRef.RefInvestment = EconomyReference{}.RefInvestment;
    ForgetAnalysisTariffs(p.MeasuresAnalysis);
}

void DeriveReopenedLoads(LoadState& l) {
    // The BEN hot-water editor's OK makes the profile from its summer and
    // winter cold water; until it has filed them the profile is a new one's.
    if (l.BenHotWater.Stored) {
        l.QVV.Calc_TempProfile(l.BenHotWater.ColdWaterSummer, l.BenHotWater.ColdWaterWinter, &l.Kv_ColdWaterTempMonth);
    } else {
        const QVV_Class fresh;
        for (int m = 0; m <= 13; ++m) l.Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)] = fresh.Profile_Temp(m);
    }
    // The detailed editor's OK sets the split from its weekend share; the
    // simple record, in use while the model is not, has no weekend of its own.
    l.Pl_SplitHotWater = l.HotWaterModel.Model == 1 && l.HotWaterModel.WeekendShareEqual != 1 ? 1 : 0;
}

}  // namespace kd7
