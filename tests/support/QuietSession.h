#pragma once
// A headless session over the program's own data folder with every notice
// kept quiet: what the whole-calculation tests start from.
#include "output/CalculationSummary.h"
#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace kd7::test {

inline HeadlessOptions QuietOptions(std::int32_t site = 3) {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    o.site = site;
    return o;
}

inline std::unique_ptr<ProjectSession> QuietSession(std::int32_t site = 3) {
    return MakeHeadlessSession(QuietOptions(site));
}

// A new project of a building kind, made and calculated: false when it was
// not made or its results are not current.
inline bool NewCalculated(ProjectSession& s, int kind) {
    return s.NewProject(kind) && s.project().results.ResultsCurrent;
}

// A new office, calculated, its regulation check set to `edition`, its
// session telling `ui`; none when the office was not made or calculated.
inline std::unique_ptr<ProjectSession> OfficeOnEdition(UserDialogs& ui, int edition) {
    HeadlessOptions o = QuietOptions();
    o.dialogs = &ui;
    auto session = MakeHeadlessSession(o);
    if (!NewCalculated(*session, KindOffice)) return nullptr;
    BBR_Class& c = session->project().RegulationCheck;
    c.Version = static_cast<std::int16_t>(edition);
    c.SetVersion(edition, ui);
    return session;
}

// The summary kd7calc prints of a project.
inline CalculationSummary SummaryOf(const KD7module& p, const std::string& name) {
    return SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, name);
}

// The year's balance left open, as kd7calc's JSON gives it (imbalance_share,
// per cent of the losses); NaN where the summary has none.
inline double YearOpenShare(const KD7module& p) {
    const CalculationSummary sum = SummaryOf(p, "p");
    const SummaryFigure* share = sum.Find("balance", "imbalance_share");
    return share ? share->value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace kd7::test
