/*
 * Collects what the hourly solar-cell model needs from the project and the finished run, wraps the
 * standard year's hours as the model's climate, and lets the model write its result into
 * `run.SolarCells`. The units are gathered first, because their list decides whether anything more
 * is done and which units' heating power is read. The demand is handed over as a function of
 * consumer number, user day, day part and temperature class that answers in kW. A full run
 * computes demand, production and distribution; a rerun keeps the demand in the tables and repeats
 * the other two with the priorities now in the unit set.
 */
#include "simulation/solarcells/SolarCellsStep.h"

#include "base/NumericHelpers.h"
#include "climate/ClimateState.h"
#include "model/loads/LoadState.h"
#include "model/regulation/BBR_Class.h"
#include "model/supply/SupplyState.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunState.h"

#include <algorithm>

namespace kd7 {

namespace {

// The standard year's hourly file held with the site table; a climate
// without one has no hours, so the panels see no radiation.
class StandardYearHours final : public SolarCellHourClimate {
public:
    explicit StandardYearHours(const SVEBY16_ClimateClass* y) : y_(y) {}
    // The hour comes before the day here, while Temp takes the day before the hour. All the
    // arguments are ints, so a swapped pair would compile and read another hour.
    float Radiation_Clean(int kind, int month, int hour, int day) const override {
        return y_ ? y_->Radiation_Clean(kind, month, hour, day) : 0.0f;
    }
    // Without a file each reading is 0, and the demand of every hour is then looked up in
    // temperature class 0.
    float Temp(int month, int day, int hour) const override { return y_ ? y_->Temp(month, day, hour) : 0.0f; }

private:
    // Borrowed from the climate state's site table; null when that holds no hourly file.
    const SVEBY16_ClimateClass* y_;
};

}  // namespace

// Two passes whose order matters: first each day part with hours has its range extended to both
// ends of the table, then the holes inside the year's range are filled upwards. The second pass
// can therefore read a filled neighbour even where a day part starts at a warmer class than the
// year.
void ClearUnAware(SolarFanTable& fan, const std::function<int(int part, int t)>& hours) {
    auto range = [&](int part, int& lo, int& hi) {
        // Crossed start values: a part without hours keeps lo at 101 and hi at -101, which the
        // return reports as no range.
        lo = 101;
        hi = -101;
        for (int t = -100; t <= 100; ++t)
            if (hours(part, t) > 0) {
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
        return lo <= hi;
    };
    for (int part = 1; part <= 2; ++part) {
        int lo = 0, hi = 0;
        if (!range(part, lo, hi)) continue;
        for (int u = 1; u <= 2; ++u) {
            for (int t = -100; t < lo; ++t) fan(u, part, t) = fan(u, part, lo);
            for (int t = hi + 1; t <= 100; ++t) fan(u, part, t) = fan(u, part, hi);
        }
    }
    int lo = 0, hi = 0;
    if (!range(0, lo, hi)) return;
    // Rising order carries a value across a gap of several classes: with hours in classes 3 and 6
    // only, class 4 takes the value of 3 and class 5 takes it from 4. The start at -99 keeps t - 1
    // inside the table.
    for (int t = std::max(lo, -99); t <= hi; ++t)
        for (int part = 1; part <= 2; ++part)
            if (hours(part, t) == 0)
                for (int u = 1; u <= 2; ++u) fan(u, part, t) = fan(u, part, t - 1);
}

int SolarFanClassHours(const ClimateTables& tables, int part, int t) {
    // The loaders fill the climate's first column; there is no whole-day row.
    const int day = tables.Kl_ClassHours(1, 1, t), night = tables.Kl_ClassHours(2, 1, t);
    return part == 1 ? day : part == 2 ? night : day + night;
}

namespace {

// The solar-cell units and which units heat with electricity.
void GatherSolarCellUnits(SolarCellInputs& s, const Primärenergi& set, int n) {
    // One element more than there are units, so that unit numbers from 1 index it directly;
    // element 0 stays false.
    s.ElectricHeating.assign(static_cast<std::size_t>(n + 1), false);
    for (int u = 1; u <= n; ++u) {
        const auto unit = set.Unit(u);
        if (!unit) continue;
        // A solar-cell unit is never marked as electric heating, whatever its fuel number, because
        // the fuel is looked at only in the other branch.
        if (unit->Heater_Nr == 14) {
            SolarCellUnitInput c;
            c.Position = static_cast<std::int16_t>(u);
            c.SolarArea = unit->SolarArea;
            c.Direction = unit->SolarDirection;
            c.Inclination = unit->SolarInClin;
            c.DirectFactor = unit->SolarEfficiencyDirect;
            c.DiffuseFactor = unit->SolarEfficiencyDiffuse;
            // The order follows the consumer numbers: element 0 is consumer 2 and element 8 is
            // consumer 10. GetPriorityOfUnit_Org reads them by k - 2, and the cases of the Demand
            // function use the same numbers.
            c.Priority = {unit->Solceller_UseForLight_B, unit->Solceller_UseForLight_U,
                          unit->Solceller_UseForAux_B,           unit->Solceller_UseForAux_U,
                          unit->Solceller_UseForExtra_B,         unit->Solceller_UseForExtra_U,
                          unit->Solceller_UseForCool_A,          unit->Solceller_UseForCool_W,
                          unit->Solceller_UseForFan};
            for (int h = 0; h <= 25; ++h) {
                const auto k = static_cast<std::size_t>(h);
                c.UseForRad[k] = unit->Solceller_UseForRad(h);
                c.UseForVent[k] = unit->Solceller_UseForVent(h);
                c.UseForHotWater[k] = unit->Solceller_UseForHotWater(h);
            }
            s.Cells.push_back(c);
        } else if (unit->FuelNr == 3) {
            s.ElectricHeating[static_cast<std::size_t>(u)] = true;
        }
    }
}

// The months' operation and names, the texts and the notice.
void GatherSolarCellMonths(SolarCellInputs& s, const SolarCellsStepInput& in) {
    const LoadState& L = in.loads;
    s.MonthOperatingOn = L.Ll_MonthFlags(1) == 1;
    // Kind 1 scales every hour by the month's share; kind 0 runs the first days of the month in
    // full and the rest not at all (GetPowerValue).
    s.MonthOperatingInputKind = L.Ll_MonthFlags(2) == 1 ? 1 : 0;
    for (int r = 0; r <= 10; ++r)
        for (int m = 0; m <= 12; ++m) s.MonthShare(r, m) = L.Lv_MonthFraction(r, m);
    s.TwoDayTypes = L.Pl_SplitLoads != 0;
    for (int m = 1; m <= 12; ++m)
        s.MonthNames[static_cast<std::size_t>(m)] =
            TextOrDefault(in.texts, 9208 + m, Global::MonthText(static_cast<std::int16_t>(m)));
    s.Labels = in.texts;
    s.Notice = in.notice;
}

// The demand the cells' production meets: the loads, fans, cooling and electric heating by class.
void GatherSolarCellDemand(SolarCellInputs& s, const SolarCellsStepInput& in, const RunState& run,
                           const Primärenergi& set, int n) {
    const LoadState& L = in.loads;
    // The fan power with its gaps filled, on the step's own copy.
    auto fan = std::make_shared<SolarFanTable>(run.Bv_FanElPowerByClass);
    const ClimateTables& tables = in.climate.tables;
    ClearUnAware(*fan, [&tables](int part, int t) { return SolarFanClassHours(tables, part, t); });

    // The loads, the fan and cooling power are W/m² of the floor area; the
    // production is compared in kW.
    const float toKW = in.floorArea / 1000.0f;
    // The property shares of lighting and machines from the check's input and
    // the year's energies (MWh, as the check's entered values), so that they
    // follow this run whether or not its regulation check ran.
    float light = 0, machines = 0, extraShare = 0;
    if (in.regulation && in.year) {
        auto year = [](const FysikalClass* q) { return q ? (q->Ene(1) + q->Ene(2)) / 1000.0f : 0.0f; };
        light = in.regulation->Fastighetsel_Belysning_Andelskvot(year(in.year->LightPart()));
        machines = in.regulation->Fastighetsel_Maskiner_Andelskvot(year(in.year->AuxPart()));
        extraShare = in.regulation->Fastighetsel_Extra_Andelskvot(year(in.year->ExtraEl()));
    }
    // The extra electricity users' year energy (kWh) is spread evenly over
    // the year's hours, as the year's result spreads it over the day parts
    // (10/24 and 14/24), so every hour has the same demand (kW).
    double extraKWh = 0;
    for (int k = 0; k < std::min<int>(L.Bv_Antal_ExtraEl, 101); ++k) {
        const ExtraElRecord& x = L.Bv_ExtraEl(k);
        extraKWh += double(x.Effekt) * x.Drifttid;
    }
    // 8760 is 24 × 365 hours, so 4380 kWh a year gives 0.5 kW in every hour.
    const auto extra = static_cast<float>(extraKWh / 8760.0);
    auto coolAir = std::make_shared<FixedArray<float, Dim<0, 2>, Dim<-100, 100>>>();
    auto coolWater = std::make_shared<FixedArray<float, Dim<0, 2>, Dim<-100, 100>>>();
    // The year set's compressor classes hold electric power.
    if (in.year)
        for (int p = 0; p <= 2; ++p)
            for (int t = -100; t <= 100; ++t) {
                (*coolAir)(p, t) = in.year->CoolMachEl()->Energy(p, t);
                (*coolWater)(p, t) = in.year->CoolMachWaterEl()->Energy(p, t);
            }
    // Indexed by unit number. Only units that heat with electricity are filled in; for the others
    // GetPowerValue answers 0 without asking Demand.
    auto heatPower = std::make_shared<std::vector<FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<-100, 100>>>>(
        static_cast<std::size_t>(n + 1));
    for (int u = 1; u <= n; ++u)
        if (s.ElectricHeating[static_cast<std::size_t>(u)]) {
            // Needs no null test: ElectricHeating is set only for units that GatherSolarCellUnits
            // found in this same set, which is why that function has to run first.
            const auto unit = set.Unit(u);
            auto& h = (*heatPower)[static_cast<std::size_t>(u)];
            for (int p = 0; p <= 2; ++p)
                for (int use = 0; use <= 3; ++use)
                    for (int t = -100; t <= 100; ++t) h(p, use, t) = unit->DayPower(1, p, use, t);
        }
    // Indices: user day, load kind, day part, season (1 summer, 2 winter).
    auto load = std::make_shared<FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>>>();
    for (int u = 1; u <= 2; ++u)
        for (int k = 1; k <= 3; ++k)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    (*load)(u, k, a, b) = in.levels ? in.levels->Lv_Load(u, k, a, b, 1) : L.Lv_Load(u, k, a, b, 1);

    // Captures by value, with the large tables behind shared pointers: the function is stored in
    // the inputs and called after this one has returned, and its copies share the tables.
    // Capturing a local by reference here would leave it dangling.
    s.Demand = [=](int k, int userDay, int part, int t, float summer) -> float {
        auto seasonal = [&](int kind) {
            // With summer = 0.25, a winter level of 8 and a summer level of 4 W/m² the blend is
            // 0.75 × 8 + 0.25 × 4 = 7 W/m², which over 2000 m² is 14 kW.
            return ((1 - summer) * (*load)(userDay, kind, part, 2) + summer * (*load)(userDay, kind, part, 1)) * toKW;
        };
        switch (k) {
            // Cases 2 and 3, 4 and 5, 6 and 7 are the property and user parts of one load and add
            // up to it: a share of 0.3 splits 10 kW into 3 and 7.
            case 2: return seasonal(1) * light;
            case 3: return seasonal(1) * (1 - light);
            case 4: return seasonal(3) * machines;
            case 5: return seasonal(3) * (1 - machines);
            case 6: return extra * extraShare;
            case 7: return extra * (1 - extraShare);
            case 8: return (*coolAir)(part, t) * toKW;
            case 9: return (*coolWater)(part, t) * toKW;
            case 10: return (*fan)(userDay, part, t) * toKW;
            default: break;
        }
        // Three blocks of 25 consumers, one per use, with the unit number counted inside the
        // block: k = 40 is use 2 of unit 4. The table ends at the unit count, so the caller must
        // rule out higher units first, as GetPowerValue does.
        if (k >= 12 && k <= 86) {
            const int use = k < 37 ? 1 : k < 62 ? 2 : 3;
            const int u = k < 37 ? k - 11 : k < 62 ? k - 36 : k - 61;
            return (*heatPower)[static_cast<std::size_t>(u)](part, use, t) * toKW;
        }
        return 0.0f;
    };
}

}  // namespace

SolarCellInputs GatherSolarCellInputs(const SolarCellsStepInput& in, const RunState& run,
                                      const SolarCellHourClimate* climate) {
    SolarCellInputs s;
    const Primärenergi& set = in.supply.EnergySupply;
    const ClimateClass& site = in.climate.tables.MyClimate;
    s.Latitude = site.Latitude;
    s.Longitude = site.Longitude;
    s.YearType = in.climate.standardYear.Kl_SvebyYear;
    s.Climate = climate;
    // Each heating use has 25 consumer numbers. A unit 26 would get 26 + 11 = 37 for its first
    // use, which is already unit 1 of the second.
    const int n = std::clamp<int>(set.UnitNr, 0, 25);
    s.NrOfUnits = n;
    GatherSolarCellUnits(s, set, n);
    // Skips the costly tables when there is nothing to distribute; both run functions test Cells
    // before they use the inputs.
    if (s.Cells.empty()) return s;

    GatherSolarCellMonths(s, in);
    GatherSolarCellDemand(s, in, run, set, n);
    return s;
}

void RunSolarCells(const SolarCellsStepInput& in, RunState& run) {
    const SVEBY16_ClimateClass* hoursFile = in.climate.standardYear.SvebySites.HourClimate();
    const StandardYearHours hours(hoursFile);
    const SolarCellInputs s = GatherSolarCellInputs(in, run, &hours);
    if (s.Cells.empty()) return;
    // Set after the test for cells, so a project without solar cells is not marked as lacking
    // hours.
    run.SolarCells.WithoutHourlyClimate = hoursFile == nullptr;
    SolarcellDetailedClass c(s, run.SolarCells);
    c.RunAll();
}

void RerunSolarDistribution(const SolarCellsStepInput& in, RunState& run) {
    const StandardYearHours hours(in.climate.standardYear.SvebySites.HourClimate());
    const SolarCellInputs s = GatherSolarCellInputs(in, run, &hours);
    // The unit count must match the tables: otherwise RunSolar would size them anew and clear the
    // demand in row 0, which a rerun does not compute again.
    if (s.Cells.empty() || run.SolarCells.UnitCount != static_cast<int>(s.Cells.size())) return;
    SolarcellDetailedClass c(s, run.SolarCells);
    c.RunSolar();
}

}  // namespace kd7
