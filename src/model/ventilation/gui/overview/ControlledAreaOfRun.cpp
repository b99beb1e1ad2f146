#include "model/ventilation/gui/overview/ControlledAreaOfRun.h"

#include "simulation/accumulation/SolarUnitEstimate.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

namespace {

// The part's surroundings as the run left them. The part's surfaces 0..4
// (roof, south, east, west, north) are the solar tables' directions.
class RunSite final : public ExternalPartSite {
public:
    RunSite(const RunState& r, float ground, SolarRadiation& solar) : r_(r), ground_(ground), solar_(solar) {}
    float Kv_ClassTemp(int d, int t) const override { return r_.Kv_ClassTemp(d, t); }
    float ClassDayPartFictiveTemp(int d, int t) const override { return r_.Kv_FikPartOfYear(d, t); }
    float InAirTemp_Room(int u, int row, int t) const override { return r_.InAirTemp_Room(u, row, t); }
    float GroundSideTemp() const override { return ground_; }
    int USERDAY_I() const override { return std::clamp<int>(r_.USERDAY_I, 1, 2); }
    float SolarAtTemp(int d, int kind, float t) const override {
        return d >= 0 && d <= 4 ? solar_.SolarAtTemp(d, kind, t) : 0.0f;
    }

private:
    const RunState& r_;
    float ground_;
    SolarRadiation& solar_;
};

}  // namespace

std::optional<ControlledAreaEnergies> DrawControlledAreaOfRun(const KD7module& p, ExternalBuildingPart& part,
                                                              DrawingSurface& surface, UserDialogs& ui) {
    const RunState& r = p.run;
    ControlledAreaRun run;
    if (!SolarEstimateAvailable(r)) {
        DrawControlledAreaPowers(part, ExternalPartSiteTables{}, run, surface);
        return std::nullopt;
    }
    const SolarYearInput year = SolarYearInputOfRun(r);
    run.lowClass = year.FirstClimateClass;
    run.highClass = year.LastClimateClass;
    run.userDay = std::clamp<int>(r.USERDAY_I, 1, 2);
    run.indoor = &r.ReturnTemp_Room;
    run.hours = &r.Kv_ClimateClassHours;

    // The radiation as the run read it, on copies (reading a curve notes
    // its last value in the tables).
    SolarTables tables = r.SolarRun;
    OmgivningClass omgivning = p.envelope.Omgivning;
    const SolarRunInput in = SolarRunInputOfRun(r);  // the set-up keeps a reference to it
    SolarRadiation solar(tables, p.climate, p.building, omgivning, in, r.BuildingHorizonRun, ui);
    const RunSite site(r, p.building.Bv_Base(3), solar);
    return DrawControlledAreaPowers(part, site, run, surface);
}

}  // namespace kd7
