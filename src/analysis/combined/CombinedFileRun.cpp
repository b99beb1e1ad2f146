/*
 * Calculates one project file per pair of time zone and area zone and weighs the results into one.
 * RunCombinedFiles refuses an incomplete table, runs the pairs as parallel jobs, has PairResultOf
 * copy what is needed out of each session, and hands the copies to CombinePairs. That method first
 * adds the area zones within a time zone and then the time zones by their shares. The share and
 * percent functions read the same table entries and also serve to check and propose input.
 */
#include "analysis/combined/CombinedFileRun.h"

#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"
#include "simulation/regulation/RegulationCheckCalc.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kd7 {

int CombinedTimeZones(const BatchTable& t) { return std::clamp<int>(t.Bv_ZonAntalTime, 1, 7); }
int CombinedAreaZones(const BatchTable& t) {
    // A value that is not finite counts as one zone. The limits are applied before the cast
    // because converting an out-of-range float to int is undefined; 2.7 becomes 2.
    const float n = std::isfinite(t.Bv_ZonAntalArea) ? t.Bv_ZonAntalArea : 1.0f;
    return std::clamp(static_cast<int>(std::floor(std::clamp(n, 1.0f, 10.0f))), 1, 10);
}

std::string CombinedRunRefusal(const BatchTable& t, const TextOf& text) {
    const int times = CombinedTimeZones(t), areas = CombinedAreaZones(t);
    const auto& f = t.Bv_BatchFiler;
    for (int i = 1; i <= times; ++i)
        for (int j = 1; j <= areas; ++j)
            if (f(i, j).Filname.empty())
                return text(308) + std::to_string(i) + text(309) + std::to_string(j) + text(310);
    // A single area zone is not weighed by area, so the area entries need no check.
    if (areas == 1) return {};
    for (int j = 1; j <= areas; ++j) {
        // A zone given as 100 of sort 0 is weighed by its own file's area in CombinePairs. That
        // weight must not change between time zones, so their files have to agree on the area.
        if (f(0, j).AreaSort != 0 || f(0, j).Area != 100 || times < 2) continue;
        for (int i = 1; i <= times; ++i)
            if (f(i, j).TotArea != f(0, j).TotArea)
                return text(11441) + std::to_string(j);
    }
    const float total = f(0, 0).TotArea;
    // The total is the divisor of the area weights. Written as a negated comparison, the test also
    // refuses a total that is not a number.
    if (!(total >= 0.5f)) return text(11442) + GeneralText(total) + ")";
    return {};
}

double CombinedTimeShareOf(const BatchTable& t, int i) {
    // A lone time zone covers all time, whatever its entry says. Otherwise sort 0 counts days of a
    // week, so 5 gives 5 / 7 = 0.714, and other sorts count percent.
    if (CombinedTimeZones(t) == 1) return 1;
    const BatchFileEntry& e = t.Bv_BatchFiler(i, 0);
    return e.TimeSort == 0 ? e.Time / 7.0 : e.Time / 100.0;
}

TimeShareCheck CheckTimeShares(const BatchTable& t) {
    TimeShareCheck c;
    const int times = CombinedTimeZones(t);
    for (int i = 1; i <= times; ++i) {
        const BatchFileEntry& e = t.Bv_BatchFiler(i, 0);
        c.sum += e.TimeSort == 0 ? e.Time / 7.0 : e.Time / 100.0;
    }
    // Half a percent of slack lets rounded percentages through. Entries of 4 and 2 days sum to
    // 0.857 and are off; a single zone is not reported.
    c.off = times > 1 && std::abs(c.sum - 1) > 0.005;
    return c;
}

std::vector<double> ProposedTimeValues(const BatchTable& t) {
    const TimeShareCheck c = CheckTimeShares(t);
    std::vector<double> out;
    for (int i = 1; i <= CombinedTimeZones(t); ++i) {
        const BatchFileEntry& e = t.Bv_BatchFiler(i, 0);
        // Each value is what that zone would need if the others stayed as they are. Entries of 4
        // and 2 days give 5 and 3, which are alternatives: taking both would overshoot the week.
        out.push_back(e.TimeSort == 0 ? (e.Time / 7.0 + 1 - c.sum) * 7 : (e.Time / 100.0 + 1 - c.sum) * 100);
    }
    return out;
}

std::optional<double> RemainingAreaPercent(const BatchTable& t, int zone, double current) {
    double others = 0;
    for (int j = 1; j <= CombinedAreaZones(t); ++j)
        others += j == zone ? current : t.Bv_BatchFiler(0, j).Area;
    // `current` stands in for the zone's table value and is subtracted again, leaving the other
    // zones' sum. The zone must therefore be one of those in use. Others of 30 and 50 leave 20;
    // above 100 there is nothing to propose.
    others -= current;
    if (others > 100) return std::nullopt;
    return 100 - others;
}

PairResult PairResultOf(const KD7module& p) {
    PairResult r;
    r.year = p.results.YearResultSet;
    r.area = p.building.Bv_Totalyta;
    r.changeTime = p.record.Pv_ChangeTime;
    r.climate = SelectionOf(p.climate);
    r.check.SetZone(p.run.RegulationCheckRun, r.area);
    for (int k = 0; k <= 2; ++k) r.airFlows.at(static_cast<std::size_t>(k)) = RegulationAirFlow(p.run, k);
    r.airFlows.at(3) = p.run.RegulationCheckRun.Luftflöde_Eget;
    // An own copy, so the result does not point into the project it was read from.
    r.supply = std::make_shared<const Primärenergi>(p.run.SupplyRun.EnergySupply);
    for (int k = 0; k <= 10; ++k) r.description.at(static_cast<std::size_t>(k)) = p.record.Bs_beskriv(k);
    return r;
}

CombinedOutcome CombinePairs(BatchTable& t, const std::function<const PairResult&(int, int)>& pair,
                             const TextOf& text) {
    CombinedOutcome out;
    const int times = CombinedTimeZones(t), areas = CombinedAreaZones(t);
    auto& f = t.Bv_BatchFiler;
    const double T = f(0, 0).TotArea;
    ClimatID_Class identity;
    ResultatClass combined;
    combined.SetNew();
    auto zoner = std::make_shared<BBR_Zoner_Class>();
    zoner->TimeS = static_cast<float>(times);
    zoner->AREAS = static_cast<float>(areas);
    std::shared_ptr<Primärenergi> supply;
    if (const auto& first = pair(1, 1).supply) {
        // The first pair's supply serves as the form to add into, emptied of its figures. If that
        // pair has none, the combined result has none either.
        supply = std::make_shared<Primärenergi>(*first);
        supply->Zero();
    }
    std::array<double, 4> flows{};
    for (int i = 1; i <= times; ++i) {
        ResultatClass zone;
        zone.SetNew();
        double sum = 0;
        const double f_t = CombinedTimeShareOf(t, i);
        for (int j = 1; j <= areas; ++j) {
            const PairResult& r = pair(i, j);
            // The first pair sets the climate the others are compared with. A difference is only
            // flagged and does not stop the run.
            if (!identity.SameClimate(r.climate)) out.climateDiffers = true;
            f(i, j).FileId = r.changeTime == 999999999999.0 ? text(2470) : GeneralText(r.changeTime);
            const BatchFileEntry& a = f(0, j);
            // With one area zone these values stand, and the total in the table is not used as a
            // divisor.
            double w = 1, z = r.area;
            if (areas > 1) {
                // With a total of 200 m², a zone of 25 percent gives z = 50 and w = 0.25, and so
                // does one entered as 50 m². A zone of 100 of sort 0 whose file has 80 m² gives z
                // = 80 and w = 0.4.
                if (a.AreaSort == 0 && a.Area == 100) {
                    z = r.area;
                    w = z / T;
                } else if (a.AreaSort == 0) {
                    z = a.Area * T / 100.0;
                    w = a.Area / 100.0;
                } else {
                    z = a.Area;
                    w = a.Area / T;
                }
                out.BatchZoneArea(j) = static_cast<float>(z);
            }
            sum += z;
            out.areaWeight(i, j) = w;
            zone.AddArea(zone, r.year, static_cast<float>(w));
            // The check weighs the zone by the area the result gives it: a
            // zone in m² stands for its own area, not for the total.
            BBR_Zon_Class& cell = zoner->zone(i, j);
            cell = r.check;
            // Set after the copy above, which would otherwise overwrite it with the file's own
            // area.
            cell.TotalArea = static_cast<float>(z);
            for (std::size_t k = 0; k < flows.size(); ++k) flows.at(k) += f_t * w * r.airFlows.at(k);
            // The set holds the file's whole-building energies: the zone's
            // part is the file's totals scaled to the zone's area, so area
            // zones add up to the whole building (and per m² of the total
            // is what the result shows); time zones weigh by their shares.
            if (supply && r.supply && r.area > 0) supply->AddArea(*r.supply, static_cast<float>(f_t * z / r.area));
        }
        if (areas > 1) out.BatchZoneArea(0) = static_cast<float>(sum);
        // A single area zone stands for its file's own area.
        if (i == 1) out.totalArea = areas > 1 ? static_cast<float>(T) : static_cast<float>(sum);
        out.timeShare(i) = f_t;
        // The zone goes in once its areas are summed, so a pair counts by area weight times time
        // share.
        combined.AddTime(combined, zone, static_cast<float>(f_t));
        zoner->SetTimes(i, static_cast<float>(f_t));
    }
    // Needs the cells and time shares of the whole run, and must come before `zoner` is moved into
    // the result.
    out.regulationNotices = zoner->Distrubute();
    out.regulation = std::move(zoner);
    for (std::size_t k = 0; k < flows.size(); ++k) out.airFlows.at(k) = static_cast<float>(flows.at(k));
    out.supply = std::move(supply);
    out.description = pair(1, 1).description;
    // The names as the identity shows them, joined in the user's language.
    const std::vector<std::string>& names = identity.Names();
    for (std::size_t k = 0; k < names.size() && k < 3; ++k) out.climateNames += (k ? text(11446) : "") + names[k];
    if (names.size() >= 4) out.climateNames += "...";
    out.result = std::move(combined);
    out.ok = true;
    return out;
}

CombinedOutcome RunCombinedFiles(BatchTable& t, const SessionFactory& sessions, const TextOf& text,
                                 const CombinedRunOptions& o) {
    CombinedOutcome out;
    // Tested before any job starts, so an incomplete table costs no calculation.
    out.message = CombinedRunRefusal(t, text);
    if (!out.message.empty()) return out;
    // The log is made empty, never half-written; nothing reads it, so a
    // folder that will not take it does not stop the run.
    std::string logFault;
    if (!o.logFolder.empty()) {
        try {
            WriteFileAtomic(o.logFolder / "KD7_Multi.log", std::string_view(""));
        } catch (const FileError& e) {
            logFault = e.what();
        }
    }
    const int times = CombinedTimeZones(t), areas = CombinedAreaZones(t);
    std::vector<CalculationJob<PairResult>> jobs;
    for (int i = 1; i <= times; ++i)
        for (int j = 1; j <= areas; ++j) {
            CalculationJob<PairResult> job;
            job.project = std::filesystem::path(t.Bv_BatchFiler(i, j).Filname);
            job.runs = 3;
            job.changedInput = "Result CoCo2";
            job.take = [](ProjectSession& s) { return PairResultOf(s.project()); };
            jobs.push_back(std::move(job));
        }
    // CombinePairs finds a pair by its position, so the outcomes must stand in job order. With
    // three area zones, time zone 2 and area zone 1 are at (2 - 1) * 3 + 1 - 1 = 3.
    const auto outcomes = RunInParallel(jobs, sessions, o.parallel);
    for (const auto& r : outcomes) {
        // One unfinished pair ends the run, as a sum without it would be wrong. This also ensures
        // that each outcome was Done before its value is read below.
        if (r.status == JobStatus::Done) continue;
        out.message = r.status == JobStatus::Failed ? r.message : text(11443);
        return out;
    }
    CombinedOutcome combined = CombinePairs(
        t, [&](int i, int j) -> const PairResult& { return *outcomes[static_cast<std::size_t>((i - 1) * areas + j - 1)].value; },
        text);
    combined.logFault = std::move(logFault);
    return combined;
}

}  // namespace kd7
