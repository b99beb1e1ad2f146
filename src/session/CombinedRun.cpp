#include "session/CombinedRun.h"

#include "base/FormatPattern.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <filesystem>

namespace kd7 {

float CombinedTimeShare(const BatchTable& t, int i) {
    if (t.Bv_ZonAntalTime <= 1) return 1;
    float share = 0;
    for (int z = 1; z <= i; ++z) {
        const BatchFileEntry& e = t.Bv_BatchFiler(z, 0);
        if (e.TimeSort == 0) share = e.Time / 7.0f;
        else if (e.TimeSort == 1) share = e.Time / 100.0f;
        // Any other kind keeps the preceding zone's share.
    }
    return share;
}

namespace {

struct ZoneRun {
    ResultatClass year;
    float totalArea = 0;
    double changeTime = 0;
};

bool RunZone(const BatchFileEntry& e, const std::function<std::unique_ptr<ProjectSession>()>& makeSession,
             const kd7::Texts& text, ZoneRun& out, std::string& message) {
    std::unique_ptr<ProjectSession> s = makeSession();
    if (e.Filname.empty() || !s || !s->OpenFile(std::filesystem::path(e.Filname), false)) {
        message = text(9075) + e.Filname;
        return false;
    }
    s->Calculate("Res 3", 2);
    s->Calculate("Res 4", 1);
    const KD7module& p = s->project();
    out.year = p.results.YearResultSet;
    out.totalArea = p.building.Bv_Totalyta;
    out.changeTime = p.record.Pv_ChangeTime;
    return true;
}

}  // namespace

CombinedRunOutcome CombinedRun(BatchTable& t, const std::function<std::unique_ptr<ProjectSession>()>& makeSession,
                               const kd7::Texts& text) {
    CombinedRunOutcome out;
    const int times = std::clamp<int>(t.Bv_ZonAntalTime, 1, 7);
    const int areas = std::clamp(static_cast<int>(t.Bv_ZonAntalArea), 1, 10);
    auto& f = t.Bv_BatchFiler;
    out.caption = times == 1 && areas == 1 ? text(3237) + std::filesystem::path(f(1, 1).Filname).filename().string()
                  : times == 1             ? text(3238)
                  : areas == 1             ? text(3239)
                                           : text(3240);
    const bool buildingArea = f(1, 1).AreaSort != 0;
    ResultatClass combined;
    combined.SetNew();
    for (int i = 1; i <= times; ++i) {
        // The area sum of the time zone's area zones, as the shares divide by it.
        double sum = 0;
        if (areas > 1) {
            for (int j = 1; j <= areas; ++j) {
                const BatchFileEntry& a = f(0, j);
                sum += a.AreaSort != 0 ? a.Area
                       : a.Area == -1  ? a.TotArea
                       : buildingArea  ? a.Area * f(1, 1).Area / 100.0
                                       : a.TotArea * a.Area / 100.0;
            }
        }
        if (buildingArea) out.Bv_BatchZoneArea(0) = f(1, 1).Area;
        ResultatClass zone;
        zone.SetNew();
        for (int j = 1; j <= areas; ++j) {
            ZoneRun run;
            if (!RunZone(f(i, j), makeSession, text, run, out.message)) return out;
            f(i, j).FileId = run.changeTime == 999999999999.0 ? text(2470) : GeneralText(run.changeTime);
            const BatchFileEntry& a = f(0, j);
            const bool dividesBySum = areas > 1 && (a.AreaSort != 0 || a.Area == -1);
            if (dividesBySum && !(sum > 0)) {
                out.message = text(9076);
                return out;
            }
            double share = 1;
            if (areas == 1) {
                share = 1;
            } else if (a.AreaSort != 0) {
                share = a.Area / sum;
                out.Bv_BatchZoneArea(j) = a.Area;
            } else if (a.Area == -1) {
                share = run.totalArea / sum;
                out.Bv_BatchZoneArea(j) = run.totalArea;
            } else {
                share = a.Area / 100.0;
                out.Bv_BatchZoneArea(j) = static_cast<float>(sum * share);
            }
            out.areaShare(i, j) = static_cast<float>(share);
            zone.AddArea(zone, run.year, static_cast<float>(share));
        }
        out.timeShare(i) = CombinedTimeShare(t, i);
        combined.AddTime(combined, zone, out.timeShare(i));
    }
    out.result = combined;
    out.ok = true;
    return out;
}

}  // namespace kd7
