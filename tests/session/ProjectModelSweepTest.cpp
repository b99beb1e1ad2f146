// The members of the project that windows write: each is read by the
// calculation (a change moves the year's or the months' results), filed (a change survives
// writing and reading the project), or both; a member the calculation does
// not read is listed here with the reason, and is checked to leave the
// result as it was, so that a window's note "for information" stays true
// and a member that becomes read is moved out of the list.
#include "base/TextFields.h"
#include "files/ProjectFile.h"
#include "model/envelope/EditingState.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "ProjectMachine.h"
#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace kd7 {
namespace {

// One row of the sweep. The sweep test hands change a copy of the project, calculates it, files it
// and reads it back, then sets what happened against read and filed. Both flags are expectations
// held in both directions: a row marked as not read fails as soon as its change moves a result,
// and a row marked as read fails when nothing moves.
struct Member {
    const char* name;
    bool read;           // the calculation reads it
    // Expected outcome of same between the project read back and the changed one. All rows in the
    // table say true at present.
    bool filed;          // the project file keeps it
    // Must hold text when read is false, which the sweep checks; rows that are read leave it
    // empty.
    const char* reason;  // why the calculation does not read it
    // Has to move at least one member that same looks at, otherwise the sweep stops at that row. A
    // value equal to the project's default is therefore no use here.
    std::function<void(KD7module&)> change;
    // Called twice per row: changed against unchanged, which must give false, and read back
    // against changed, which must give what filed says. Comparisons are exact, without a
    // tolerance, so a value rounded on its way through the file counts as lost. A row vouches just
    // for the members its same compares.
    std::function<bool(const KD7module&, const KD7module&)> same;
};

// Built on the first call and kept for the rest of the program, so both tests that use it share
// one table and the reference stays valid. The names are keys as well: kSections points to rows by
// this text, so a row renamed here has to be renamed there.
const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        {"free solar heat limit", true, true, "",
         [](KD7module& p) { p.record.Pv_FreeSolarTemp = p.record.Pv_OptionLimitA = 0; },
         [](const KD7module& a, const KD7module& b) {
             // The two fields are joined with "and", so a file that kept one and dropped the other
             // counts as not filed.
             return a.record.Pv_FreeSolarTemp == b.record.Pv_FreeSolarTemp &&
                    a.record.Pv_OptionLimitA == b.record.Pv_OptionLimitA;
         }},
        {"free person heat limit", true, true, "",
         [](KD7module& p) { p.record.Pv_FreePersonTemp = p.record.Pv_OptionLimitB = 5; },
         [](const KD7module& a, const KD7module& b) {
             return a.record.Pv_FreePersonTemp == b.record.Pv_FreePersonTemp &&
                    a.record.Pv_OptionLimitB == b.record.Pv_OptionLimitB;
         }},
        {"coil power limits", false, true, "no step of the run limits a coil's power; the dialog says so",
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) {
                 // Switches on both index 0 and index 1 for this u, while the value below goes to
                 // index 1 alone; same compares the whole of both tables.
                 p.ventilation.Bl_PowerLimitOn(u, 0) = p.ventilation.Bl_PowerLimitOn(u, 1) = 1;
                 p.ventilation.Bv_PowerLimitValue(u, 1) = 0.5f;
             }
         },
         [](const KD7module& a, const KD7module& b) {
             return a.ventilation.Bl_PowerLimitOn == b.ventilation.Bl_PowerLimitOn &&
                    a.ventilation.Bv_PowerLimitValue == b.ventilation.Bv_PowerLimitValue;
         }},
        {"fan-power panel curve", false, true,
         "the fan power follows the fan's control curve; the panel's curve is drawn only, and the panel says so",
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) {
                 p.ventilation.Bv_SFP_ZeroFlow(u) = 0.4f;
                 p.ventilation.Bv_SFP_ExponentType(u) = 3;
                 p.ventilation.Bv_SFP_Exponent(u) = 3;
             }
         },
         [](const KD7module& a, const KD7module& b) {
             return a.ventilation.Bv_SFP_ZeroFlow == b.ventilation.Bv_SFP_ZeroFlow &&
                    a.ventilation.Bv_SFP_ExponentType == b.ventilation.Bv_SFP_ExponentType &&
                    a.ventilation.Bv_SFP_Exponent == b.ventilation.Bv_SFP_Exponent;
         }},
        {"ventilation overview settings", false, true,
         "no step of the run reads the overview's settings; the overview says so",
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) {
                 p.ventilation.HvacPerUserDay(u).MaxFlow1 = 3.5f;
                 p.ventilation.HvacPerUserDay(u).StartTimeHour1 = 5;
                 p.ventilation.HvacPerUserDay(u).HygFlow2 = 1.5f;
                 p.ventilation.HvacPerUserDay(u).Fantype = 2;
             }
         },
         [](const KD7module& a, const KD7module& b) {
             // Compares the complete records of settings, so a field that change leaves alone also
             // has to come back from the file as it was.
             return a.ventilation.HvacPerUserDay == b.ventilation.HvacPerUserDay;
         }},
        {"extra cooling power", false, true, "no step of the run reads it; the system window says so",
         [](KD7module& p) {
             // Two different figures, so that a file which swapped the two entries would not
             // compare as the same.
             p.ventilation.Bv_KomCool(1) = 25;
             p.ventilation.Bv_KomCool(2) = 10;
         },
         [](const KD7module& a, const KD7module& b) { return a.ventilation.Bv_KomCool == b.ventilation.Bv_KomCool; }},
        {"airing percentages", false, true, "no step of the run reads the airing table; its window says so",
         [](KD7module& p) {
             // Fills 2 x 2 x 6 = 24 cells with one figure. It shows that the table is kept, but
             // not that each cell returns to its own place.
             for (int u = 1; u <= 2; ++u)
                 for (int d = 0; d <= 1; ++d)
                     for (int r = 0; r <= 5; ++r) p.ventilation.AiringPercent(u, d, r) = 37;
         },
         [](const KD7module& a, const KD7module& b) {
             // Walks the same 24 cells that change fills; the first cell that differs settles the
             // answer.
             for (int u = 1; u <= 2; ++u)
                 for (int d = 0; d <= 1; ++d)
                     for (int r = 0; r <= 5; ++r)
                         if (a.ventilation.AiringPercent(u, d, r) != b.ventilation.AiringPercent(u, d, r)) return false;
             return true;
         }},
        {"adjoining building part", false, true, "only the controlled-area window calculates with it",
         [](KD7module& p) {
             ExternalBuildingPart& e = p.ventilation.ExternalPart;
             e.Area(2) = 12.5f;
             e.Uval(2) = 0.3f;
             e.BuildingTemp = 17;
             e.BuildingTempLogic = 2;
         },
         [](const KD7module& a, const KD7module& b) {
             const ExternalBuildingPart& x = a.ventilation.ExternalPart;
             const ExternalBuildingPart& y = b.ventilation.ExternalPart;
             // Looks at index 2 of the two tables and at the two temperature members, which are
             // the four places change writes.
             return x.Area(2) == y.Area(2) && x.Uval(2) == y.Uval(2) && x.BuildingTemp == y.BuildingTemp &&
                    x.BuildingTempLogic == y.BuildingTempLogic;
         }},
        {"break-point set", false, true, "only its own window calculates with it; the window says so",
         [](KD7module& p) {
             p.ventilation.BreakPoints.Mode = 2;
             // The number of points is set through its setter and read through NrOfPoint(), unlike
             // Mode, which is a plain member.
             p.ventilation.BreakPoints.SetNrOfPoint(3);
         },
         [](const KD7module& a, const KD7module& b) {
             return a.ventilation.BreakPoints.Mode == b.ventilation.BreakPoints.Mode &&
                    a.ventilation.BreakPoints.NrOfPoint() == b.ventilation.BreakPoints.NrOfPoint();
         }},
        {"internal-mass choice", false, true, "its window turns the choice into the storage figure Lv_MaxStoreEffekt, which the run reads",
         [](KD7module& p) {
             p.building.Bl_InternalMassKind = 3;
             p.building.Bv_InternalMassOwn = 200;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.building.Bl_InternalMassKind == b.building.Bl_InternalMassKind &&
                    a.building.Bv_InternalMassOwn == b.building.Bv_InternalMassOwn;
         }},
        {"seasonal electricity tariff", true, true, "",
         [](KD7module& p) {
             // Gives the six entries 3, 6, 9, 12, 15 and 18: i = 0 yields 3 x 1 and i = 5 yields 3
             // x 6. As no two are alike, entries filed in the wrong order would be noticed.
             for (int i = 0; i <= 5; ++i) p.economy.Pv_ElTariff(i) = 3.0f * static_cast<float>(i + 1);
         },
         [](const KD7module& a, const KD7module& b) { return a.economy.Pv_ElTariff == b.economy.Pv_ElTariff; }},
        {"summer and winter periods", false, true, "no step of the run reads the users' division of the months",
         [](KD7module& p) {
             p.loads.SummerPeriods.Day(1, 5, 10);
             p.loads.SummerPeriods.Part(2, 11, 50);
         },
         [](const KD7module& a, const KD7module& b) { return a.loads.SummerPeriods == b.loads.SummerPeriods; }},
        {"latent-cooling share", true, true, "",
         [](KD7module& p) { p.climate.tables.MyClimate.Fuktkompensering = 0.9f; },
         [](const KD7module& a, const KD7module& b) {
             return a.climate.tables.MyClimate.Fuktkompensering == b.climate.tables.MyClimate.Fuktkompensering;
         }},
        {"supply-air temperature control", false, true,
         "the switch lays out the system editor's cooling rows; the run reads the supply temperatures they hold",
         [](KD7module& p) {
             // Flips the switch instead of setting a fixed value, so that it is a change whatever
             // the new project starts with: 0 becomes 1, and anything else becomes 0.
             for (int u = 1; u <= 2; ++u) p.ventilation.Bl_SupplyTempControl(u) = p.ventilation.Bl_SupplyTempControl(u) ? 0 : 1;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.ventilation.Bl_SupplyTempControl == b.ventilation.Bl_SupplyTempControl;
         }},
        {"night operation by the 2017 rules", false, true,
         "no step of the run reads it; the system editor files the CAV system's choice",
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Bl_NightFan2017(u) = p.ventilation.Bl_NightFan2017(u) ? 0 : 1;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.ventilation.Bl_NightFan2017 == b.ventilation.Bl_NightFan2017;
         }},
        {"hot water's year distribution", true, true, "",
         [](KD7module& p) { p.loads.Bl_HotWaterRealYear = p.loads.Bl_HotWaterRealYear != 0 ? 0 : 1; },
         [](const KD7module& a, const KD7module& b) {
             // Compares the stored values themselves, whereas change treats every value other than
             // 0 as on and turns it to 0.
             return a.loads.Bl_HotWaterRealYear == b.loads.Bl_HotWaterRealYear;
         }},
        {"heat-supply units' monthly operation", false, true,
         "no step of the run reads a unit's months; the unit editor says so",
         [](KD7module& p) {
             Primärenergi& set = p.supply.EnergySupply;
             // Covers all units the set counts and skips a number without a unit. January to June
             // get 0.25 and July to December 0.5, so the two halves of the year can be told apart
             // after reading.
             for (int n = 1; n <= set.NrOfUnits; ++n)
                 if (const auto unit = set.Unit(n))
                     for (int m = 1; m <= 12; ++m) unit->MontUsage(m) = m <= 6 ? 0.25f : 0.5f;
         },
         [](const KD7module& a, const KD7module& b) {
             const Primärenergi &x = a.supply.EnergySupply, &y = b.supply.EnergySupply;
             // The counts have to agree first, because the loop below takes its bound from x and
             // uses the same numbers in y.
             if (x.NrOfUnits != y.NrOfUnits) return false;
             for (int n = 1; n <= x.NrOfUnits; ++n) {
                 const auto u = x.Unit(n), v = y.Unit(n);
                 // A number that has no unit in either set counts as equal and the loop goes on; a
                 // unit in just one of them is a difference. After this both pointers can be
                 // followed.
                 if (!u || !v) {
                     if (u || v) return false;
                     continue;
                 }
                 if (!(u->MontUsage == v->MontUsage)) return false;
             }
             return true;
         }},
        {"energy-distribution choices", false, true, "how the window shows the results, not what they are",
         [](KD7module& p) {
             p.record.Pl_DistributionKind = 2;
             p.record.Pl_DistributionAbsolute = 1;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.record.Pl_DistributionKind == b.record.Pl_DistributionKind &&
                    a.record.Pl_DistributionAbsolute == b.record.Pl_DistributionAbsolute;
         }},
        {"heating units' day patterns", false, true, "no step of the run reads a unit's day pattern; it is the heat-production window's",
         [](KD7module& p) {
             Primärenergi& set = p.supply.EnergySupply;
             const auto unit = set.Unit(1);
             // Without a unit 1 the project is left as it is. The row does not pass by this: same
             // gives false when the unit is absent, so the later filing check, which expects true,
             // fails.
             if (!unit) return;
             ScriptedUserDialogs ui;
             // The set returns the new pattern's number. That number is used to reach the pattern
             // below and is stored in the unit, so the two stay linked.
             const int n = set.SetNew_DayTimeControlPattern(0, unit->Name, ui);
             set.DayTimeControlPattern(n)->Ntal = 2;
             // The time is in minutes after midnight: 6 x 60 = 360.
             set.DayTimeControlPattern(n)->Mat(1, 0) = 360;  // on from 06:00
             unit->DayTimeControlPatternNr = static_cast<std::int16_t>(n);
         },
         [](const KD7module& a, const KD7module& b) {
             const Primärenergi &x = a.supply.EnergySupply, &y = b.supply.EnergySupply;
             const auto u = x.Unit(1), v = y.Unit(1);
             // The unit's link is compared before the pattern it leads to. A missing unit on
             // either side gives false, even when it is missing on both.
             if (!u || !v || u->DayTimeControlPatternNr != v->DayTimeControlPatternNr) return false;
             const int n = u->DayTimeControlPatternNr;
             // Number 0 means the unit has no pattern, so there is nothing further to compare.
             if (n == 0) return true;
             // A file could keep the unit's number and lose the pattern it refers to. Checking n
             // against both counts turns that into a plain difference before the pattern is looked
             // up.
             if (n > x.DayTimeControlPattern_NrOf || n > y.DayTimeControlPattern_NrOf) return false;
             const auto s = x.DayTimeControlPattern(n), t = y.DayTimeControlPattern(n);
             // Equal numbers alone would not show that the pattern was filed, so its content is
             // compared too: Ntal and the first two entries of column 0.
             return s && t && s->Ntal == t->Ntal && s->Mat(1, 0) == t->Mat(1, 0) && s->Mat(2, 0) == t->Mat(2, 0);
         }},
        {"supply and return temperature curves", false, true,
         "no step of the run reads the curves; the heat-production system window draws them and reads a unit's temperature off them",
         [](KD7module& p) {
             Primärenergi& set = p.supply.EnergySupply;
             set.FrRadCurvFrBryt = 1;
             // Three assignments in one statement, joined by commas: entries 1 to 3 of index 1
             // become 0, 45 and 38.
             set.FrRadCurv(1, 1) = 0, set.FrRadCurv(2, 1) = 45, set.FrRadCurv(3, 1) = 38;
             set.FrWaterFram = 57;
         },
         [](const KD7module& a, const KD7module& b) {
             const Primärenergi &x = a.supply.EnergySupply, &y = b.supply.EnergySupply;
             return x.FrRadCurvFrBryt == y.FrRadCurvFrBryt && x.FrRadCurv(2, 1) == y.FrRadCurv(2, 1) &&
                    x.FrWaterFram == y.FrWaterFram;
         }},
        {"heat pumps' exhaust-air limits", false, true,
         "no step of the run limits a heat pump by its exhaust air; the heat-supply editor only keeps the choice",
         [](KD7module& p) {
             // Does nothing when there is no unit 1. As same then gives false, such a project
             // fails the filing check instead of passing unnoticed.
             if (const auto unit = p.supply.EnergySupply.Unit(1)) {
                 unit->LimetedPowerOfAir = 1;
                 unit->LimetedSourcePower = 0;
                 unit->LimetedSourcePower_AirFlowPart = 0.5f;
                 unit->LimetedSourcePower_ExhaustTemp = 4;
             }
         },
         [](const KD7module& a, const KD7module& b) {
             const auto u = a.supply.EnergySupply.Unit(1), v = b.supply.EnergySupply.Unit(1);
             return u && v && u->LimetedPowerOfAir == v->LimetedPowerOfAir &&
                    u->LimetedSourcePower_AirFlowPart == v->LimetedSourcePower_AirFlowPart &&
                    u->LimetedSourcePower_ExhaustTemp == v->LimetedSourcePower_ExhaustTemp;
         }},
        {"system editor's fan curve and heat-recovery switches", true, true, "",
         [](KD7module& p) {
             // Four tables are changed in one row. For read it is enough that one of them moves
             // the result, so a pass does not tell which of them the run reads.
             for (int u = 1; u <= 2; ++u) {
                 p.ventilation.Bv_FanControl(u, 0) = 3;
                 p.ventilation.Bv_FanControlData(u, 1) = 0.3f;
                 p.ventilation.Bv_HxOptions(u, 0) = 0.5f;
                 p.ventilation.Bl_IntakeTempAsRef(u) = 1;
             }
         },
         [](const KD7module& a, const KD7module& b) {
             // For filing all four tables have to survive, in contrast to the read check, where
             // any one of them is enough.
             return a.ventilation.Bv_FanControl == b.ventilation.Bv_FanControl &&
                    a.ventilation.Bv_FanControlData == b.ventilation.Bv_FanControlData &&
                    a.ventilation.Bv_HxOptions == b.ventilation.Bv_HxOptions &&
                    a.ventilation.Bl_IntakeTempAsRef == b.ventilation.Bl_IntakeTempAsRef;
         }},
        {"room types' load choices", true, true, "",
         [](KD7module& p) {
             // Three choices are set together, so this row too shows that the run reads at least
             // one of them and that the file keeps them all.
             p.loads.Ll_PersonVariated = 1;
             p.loads.Ll_TwoUserDays = 1;
             p.loads.Ll_CoolCounter(1, 0) = 1;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.loads.Ll_PersonVariated == b.loads.Ll_PersonVariated &&
                    a.loads.Ll_TwoUserDays == b.loads.Ll_TwoUserDays && a.loads.Ll_CoolCounter == b.loads.Ll_CoolCounter;
         }},
        {"month operation's reductions", false, true, "the month-operation window shows them; the run reads the month tables it fills",
         [](KD7module& p) {
             // Index 1 alone is changed and compared. Day and Night get different figures, so a
             // mix-up of the two would show.
             p.loads.Lv_MonthReduction(1).Day = 20;
             p.loads.Lv_MonthReduction(1).Night = 50;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.loads.Lv_MonthReduction(1).Day == b.loads.Lv_MonthReduction(1).Day &&
                    a.loads.Lv_MonthReduction(1).Night == b.loads.Lv_MonthReduction(1).Night;
         }},
        {"doors", true, true, "",
         [](KD7module& p) {
             // Area, U-value and flag are set together for door 1, so that the door is complete
             // when the run meets it.
             p.building.Bv_PortArea(1) = 5;
             p.building.Bv_PortUVal(1) = 1.7f;
             p.building.Bv_PortFlag(1) = 1;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.building.Bv_PortArea == b.building.Bv_PortArea && a.building.Bv_PortUVal == b.building.Bv_PortUVal &&
                    a.building.Bv_PortFlag == b.building.Bv_PortFlag;
         }},
        {"ground's outdoor-air share", false, true,
         "no step of the run reads the foundation's mixed ground temperature; the ground editor shows the share",
         [](KD7module& p) { p.building.Bv_BaseMixShare = 0.4f; },
         [](const KD7module& a, const KD7module& b) { return a.building.Bv_BaseMixShare == b.building.Bv_BaseMixShare; }},
        {"general sun-protection set", false, true,
         "the solar step reads the roof and the four facades; the general set is the sun-protection dialog's own",
         [](KD7module& p) {
             // Index -1 is the general set that the row is named for. The roof's and the facades'
             // own entries are left alone, which is why the result is expected to stay.
             p.building.Bv_ShadeOnTemp(-1, 0) = 12;
             p.building.Bv_ShadeFaktorDir(-1, 1) = 0.5f;
         },
         [](const KD7module& a, const KD7module& b) {
             return a.building.Bv_ShadeOnTemp(-1, 0) == b.building.Bv_ShadeOnTemp(-1, 0) &&
                    a.building.Bv_ShadeFaktorDir(-1, 1) == b.building.Bv_ShadeFaktorDir(-1, 1);
         }},
        {"thermal bridges included", false, true,
         "only the construction editors read it, to tell whether their U-values include the thermal bridges",
         [](KD7module& p) { p.envelope.MyUm.Exist = 0; },
         [](const KD7module& a, const KD7module& b) { return a.envelope.MyUm.Exist == b.envelope.MyUm.Exist; }},
        {"reflection in windows", false, true,
         "the solar step reads the curve set chosen, but the sweep's site file holds the same curves in all three sets",
         [](KD7module& p) { p.climate.Bl_WindowReflection = 1; },
         [](const KD7module& a, const KD7module& b) { return a.climate.Bl_WindowReflection == b.climate.Bl_WindowReflection; }},
        {"solar-load distribution", true, true, "",
         [](KD7module& p) {
             // Fills the whole of both tables, not single entries, so the change reaches the run
             // wherever it reads them.
             p.climate.solar.Kl_SolarLoadTable.fill(50);
             p.climate.solar.Kv_SolarMoveFactor.fill(0.5f);
         },
         [](const KD7module& a, const KD7module& b) {
             return a.climate.solar.Kl_SolarLoadTable == b.climate.solar.Kl_SolarLoadTable &&
                    a.climate.solar.Kv_SolarMoveFactor == b.climate.solar.Kv_SolarMoveFactor;
         }},
        {"measures analysis's own tariffs", false, true, "the measures analysis's prices read them, not the run",
         [](KD7module& p) {
             // Changes the tariff through the reference that this accessor returns. The comparison
             // below works on a const project and looks the tariff up with HeldTariff(0) instead.
             Taxesystem_Class& t = p.MeasuresAnalysis.PrisVärmeTaxeSystem();
             t.Energiavgift(1) = 0.9f;
             t.EffektNivåer = 3;
         },
         [](const KD7module& a, const KD7module& b) {
             auto heat = [](const KD7module& p) {
                 const Taxesystem_Class* t = p.MeasuresAnalysis.HeldTariff(0);
                 // A project that holds no tariff is compared as if it held a default one. This
                 // avoids following a null pointer, and it means that change has to set something
                 // that differs from the defaults.
                 return t ? *t : Taxesystem_Class{};
             };
             return heat(a) == heat(b);
         }},
    };
    return members;
}

// The year's results and the months' (a value may move only how the year
// falls on the months).
struct Outcome {
    ResultatClass year;
    // The type is taken from ResultState, so the copy here follows when the month results are
    // stored in another way.
    decltype(ResultState::MonthResultSets) months;
    // Left out of the comparison below. Two outcomes can be equal without being current, so
    // whoever compares them has to check this flag separately.
    bool current = false;
    bool operator==(const Outcome& o) const { return year == o.year && months == o.months; }
};

// Calculates the session's project in place and returns copies of its results. The copies matter:
// the base outcome has to outlast the many runs that overwrite the results in the project.
Outcome Calculated(ProjectSession& s) {
    // The return value is not used here; whether the run succeeded reaches the caller through
    // ResultsCurrent.
    s.Calculate("Svep", 1);
    const ResultState& r = s.project().results;
    return {r.YearResultSet, r.MonthResultSets, r.ResultsCurrent};
}

// Takes one base outcome and then, for each row, starts again from the same unchanged project,
// applies the change, calculates, and writes and reads the project. The expectations let the loop
// go on to the next row, while the assertions end the whole sweep.
TEST(ProjectModelSweep, EveryMemberAWindowWritesIsReadFiledOrListed) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    // A cooling battery in both user-day types, so that what cools reaches the result.
    for (int u = 1; u <= 2; ++u) s->project().ventilation.Bl_AC(u) = 1;
    // Copied after the cooling battery is switched on and before the base run, so that every row
    // starts from the project the base outcome belongs to.
    const KD7module unchanged = s->project();
    const Outcome base = Calculated(*s);
    ASSERT_TRUE(base.current);
    test::Machine m;
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.name);
        // A row that is not read has to say why, as its reason is the record a maintainer goes by.
        if (!member.read) { EXPECT_STRNE(member.reason, ""); }
        // A fresh copy for each row, so changes do not add up. The copy has to be independent down
        // to the units reached by pointer: if a unit were shared, the edit would reach unchanged
        // as well, same would give true, and the assertion below would stop the test.
        KD7module changed = unchanged;
        member.change(changed);
        ASSERT_FALSE(member.same(changed, unchanged)) << "the change changes nothing";

        // Replaces the whole project, including whatever the previous row's run left in it.
        s->project() = changed;
        const Outcome run = Calculated(*s);
        // Checked before comparing, as results that are not current would say nothing about
        // whether the member is read.
        ASSERT_TRUE(run.current);
        // For "doors", read is true: if run equals base, the left side is false and the row fails.
        // For "airing percentages", read is false, and the row fails when run and base differ.
        EXPECT_EQ(!(run == base), member.read);

        auto ctx = m.ctx();
        // The writer gets its own copy, so changed stays the reference for the comparison whatever
        // writing does to its argument.
        KD7module written = changed;
        const Bytes file = WriteProjectBody(written, ctx);
        // Starts as a default project and not as a copy of changed. A value missing from the file
        // then shows up as its default and cannot pass for a kept one.
        KD7module reread;
        ReadProjectBody(file, reread, ctx);
        EXPECT_EQ(member.same(reread, changed), member.filed);
    }
    s->project() = unchanged;
    // After all rows the unchanged project has to give the base outcome again. This shows that the
    // runs between left nothing behind in the session that moves a later result.
    EXPECT_TRUE(Calculated(*s) == base);
}

// Every late section of the project file (the values that no record holds)
// is swept above, through the member named here, or listed with the reason
// it is not; a new section without an entry fails, so does an entry whose
// section is no longer written.
struct SectionEntry {
    // An entry uses either member or reason. With an empty member the reason must hold text; with
    // a member named, the reason is not looked at.
    const char* section;
    const char* member;  // the sweep's member, or ""
    const char* reason;  // why it is not swept above
};

// The order is free, since the test gathers the names in sets. A section that gets a sweep row
// later needs the row's exact name in the second column; reasons spread over two lines are one
// string, joined by the language.
const SectionEntry kSections[] = {
    {kLatePartYear, "", "the part-year window's operating days; the year loop's month tests hold them"},
    {kLateAnalysisSettings, "", "the measures analysis's settings: the input of a study, not of the run"},
    {kLateTariffPeriods, "", "the energy-supply set's tariff periods: read by its economy only"},
    {kLateUnitMonths, "heat-supply units' monthly operation", ""},
    {kLateEconomyReference, "", "the economy windows' reference investment"},
    {kLateSfpPanel, "fan-power panel curve", ""},
    {kLateBen, "", "the BEN regulation check's own input, read by the check"},
    {kLateBenHotWater, "", "the BEN hot-water editor's inputs; its OK writes the hot-water record the run reads"},
    {kLateBreakPoints, "break-point set", ""},
    {kLateExternalPart, "adjoining building part", ""},
    {kLatePowerLimits, "coil power limits", ""},
    {kLateHvacSettings, "ventilation overview settings", ""},
    {kLateOwnClimate, "", "an own climate: the own-climate reopen tests calculate it after reopening"},
    {kLateInternalMass, "internal-mass choice", ""},
    {kLateElTariff, "seasonal electricity tariff", ""},
    {kLateSummerPeriods, "summer and winter periods", ""},
    {kLateEnergyDistribution, "energy-distribution choices", ""},
    {kLateDaysPerWeek, "", "the workdays per week weigh the two kinds of day, which the swept office does not split; "
                           "MonthsOfTheWeek.TheWorkdaysPerWeekWeighTheWeek holds them, and the reopen of its project"},
    {kLateExtraCooling, "extra cooling power", ""},
    {kLateLatentCooling, "latent-cooling share", ""},
    {kLateHotWaterYear, "hot water's year distribution", ""},
    {kLateSupplyTempControl, "supply-air temperature control", ""},
    {kLateCoolingLimit, "", "water-borne cooling's power limit: the swept office has no water-borne cooling; "
                            "FanFlowSetUp.WaterBorneCoolingCheck holds its effect, CoolingLimitSection its filing"},
    {kLateNightFan2017, "night operation by the 2017 rules", ""},
    {kLateLocalCooling, "", "local cooling of the room types, which the run does not read: its powers, hours and "
                            "schedules; LocalCoolingFile holds its filing"},
    {kLateAiringPercent, "airing percentages", ""},
    {kLateHeatUnitPatterns, "heating units' day patterns", ""},
    {kLateSupplyCurves, "supply and return temperature curves", ""},
    {kLateUnitExhaustAir, "heat pumps' exhaust-air limits", ""},
    {kLateSystemDetails, "system editor's fan curve and heat-recovery switches", ""},
    {kLateLoadChoices, "room types' load choices", ""},
    {kLateEnvelopeChoices, "doors", ""},
    {kLateClimateChoices, "solar-load distribution", ""},
    {kLateAnalysisTariffs, "measures analysis's own tariffs", ""},
    {kLateRegulationZone, "", "the regulation zone as chosen, unspecified included; the zone's file and reopen tests "
                              "hold it"},
    {kLateComplexWalls, "", "a complex wall's parts, the wall-parts window's input; the wall's summed area and mean U, "
                            "which the run reads, are in the records"},
};

// Writes a project, skips its records and walks the late sections behind them to gather their
// names. These are then compared with kSections both ways.
TEST(ProjectModelSweep, EveryLateSectionIsSweptOrListed) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    test::Machine m;
    auto ctx = m.ctx();
    // One copy serves both the writing and the question of where the records end, so the offset
    // belongs to these very bytes.
    KD7module p = s->project();
    const Bytes file = WriteProjectBody(p, ctx);
    const std::size_t recordsEnd = ProjectRecordEnds(p, ctx).back();
    // Makes sure that something follows the records. It also guards the subtraction below, which
    // is unsigned and would wrap round to a huge length if the records ended beyond the file.
    ASSERT_LT(recordsEnd, file.size());
    // The reader sees just the part behind the records: in a file of 1000 bytes whose records end
    // at 900, it gets the last 100.
    BinaryReader in(file.data() + recordsEnd, file.size() - recordsEnd);
    std::set<std::string> written;
    while (in.remaining() > 0) {
        // Each section is a stamp, a name, a length and then that many bytes. The stamp is checked
        // every time round, because one wrong length would leave the reader in the middle of a
        // section and turn all later names into nonsense.
        ASSERT_EQ(in.f32(), kLateSectionStamp);
        const std::string name = ReadTagString(in);
        const std::int32_t n = in.i32();
        // A negative length would become an enormous count in the conversion to size_t below.
        ASSERT_GE(n, 0);
        (void)in.bytes(static_cast<std::size_t>(n));
        // insert tells whether the name was new, so a section written twice is reported here and
        // not silently merged by the set.
        EXPECT_TRUE(written.insert(name).second) << name << " twice";
    }
    std::set<std::string> listed;
    for (const SectionEntry& e : kSections) {
        SCOPED_TRACE(e.section);
        listed.insert(e.section);
        // Catches an entry left behind after its section is no longer written.
        EXPECT_TRUE(written.contains(e.section)) << "listed, not written";
        // An empty member marks a section that is not swept; its reason is all there is to check.
        if (*e.member == '\0') {
            EXPECT_STRNE(e.reason, "");
            continue;
        }
        const auto& members = Members();
        // One side is made a std::string so that the texts are compared; two char pointers would
        // be compared by address.
        EXPECT_TRUE(std::any_of(members.begin(), members.end(),
                                [&](const Member& x) { return std::string(x.name) == e.member; }))
            << e.member;
    }
    // The other direction: a section that is written but has no entry fails here under its own
    // name.
    for (const std::string& name : written) EXPECT_TRUE(listed.contains(name)) << name << " is neither swept nor listed";
}

// The facade-element tree of the facade windows is editing state beside the
// project: the calculation does not read it and the file does not keep it
// (the windows' OK changes neither), so a tree edited to other facades
// leaves the year's results and the written file as they were.
TEST(ProjectModelSweep, TheFacadeTreeIsNeitherReadNorFiled) {
    // Takes a base outcome and the file's bytes, edits the facade trees, then calculates and
    // writes again. Neither the outcome nor the bytes may move.
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    test::Machine m;
    const Outcome base = Calculated(*s);
    auto ctx = m.ctx();
    KD7module p = s->project();
    // Written after the base run, so that the second writing, also made after a run, starts from a
    // project in the same state.
    const Bytes before = WriteProjectBody(p, ctx);

    // A reference into the session's editing state, so the edits below act on the tree the session
    // itself holds, while its project is not touched.
    W_Facades& tree = s->editing().FacadeTree.get();
    tree.FacadeNrOf = 6;
    for (int i = 0; i < 6; ++i) {
        const auto facade = tree.Facade(i);
        facade->Name = "Fasad " + std::to_string(i);
        // The widths run from 12.5 to 17.5, so the facades differ from each other.
        facade->Width = 12.5f + static_cast<float>(i);
        facade->Height = 7;
        facade->ElementNrOf = 5;
        facade->Element(4);
    }
    // The machine has an editing state of its own, apart from the session's. It is changed as
    // well, because the writer's context comes from the machine: the session's tree tests the
    // calculation, this one the file.
    m.editing.FacadeTree.get().FacadeNrOf = 6;
    m.editing.FacadeTree.get().Facade(5)->Width = 40;

    const Outcome run = Calculated(*s);
    ASSERT_TRUE(run.current);
    EXPECT_TRUE(run == base);
    KD7module q = s->project();
    // Compares the files byte for byte, so a trace of the tree anywhere in the file would show,
    // without the test having to know where to look.
    EXPECT_EQ(WriteProjectBody(q, ctx), before);
}

}  // namespace
}  // namespace kd7
