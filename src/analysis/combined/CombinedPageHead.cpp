/*
 * Builds the line that names the combined zones and puts it, with the run's areas and climates,
 * into the page-head sources; areas and climates come from the outcome, so the run must be
 * finished first.
 */
#include "analysis/combined/CombinedPageHead.h"

#include "base/FormatPattern.h"

#include <filesystem>

namespace kd7 {

std::string CombinedDescription(const BatchTable& t, const CombinedOutcome& r, const TextOf& text) {
    const int times = CombinedTimeZones(t), areas = CombinedAreaZones(t);
    const auto& f = t.Bv_BatchFiler;
    if (times == 1 && areas == 1) return text(3237) + std::filesystem::path(f(1, 1).Filname).filename().string();
    std::string out;
    if (times > 1) {
        out = text(9283);
        for (int i = 1; i <= times; ++i)
            out += (i > 1 ? ", " : "") + FormatPattern(f(i, 0).Time, "0") + (f(i, 0).TimeSort == 0 ? "/7" : "%");
    }
    if (areas > 1) {
        // A separator is due only when time shares stand before the areas; area zones alone start
        // the text.
        if (!out.empty()) out += "; ";
        out += text(9284);
        for (int j = 1; j <= areas; ++j) out += (j > 1 ? ", " : "") + FormatPattern(r.BatchZoneArea(j), "0") + " m²";
    }
    return out;
}

PageFormSources CombinedPageSources(PageFormSources s, const BatchTable& t, const CombinedOutcome& r,
                                    const TextOf& text) {
    PageFormBatch b;
    b.table = t;
    // Index 0 is copied along with the ten zones, since it carries the area sum.
    for (int a = 0; a <= 10; ++a) b.Bv_BatchArea.at(static_cast<std::size_t>(a)) = r.BatchZoneArea(a);
    b.Bs_BatchDescription = CombinedDescription(t, r, text);
    s.batch = std::move(b);
    // `s` is the caller's value passed by copy, so blanking the open project's entries leaves the
    // caller's own set as it was.
    s.projectFile.clear();
    s.changeTime = 999999999999.0;
    s.Bs_beskriv = r.description;
    s.placeName = r.climateNames;
    s.specialControl = 0;
    s.systemType = -1;
    s.supplyAirFlow = 0;
    s.reportValue = nullptr;
    return s;
}

}  // namespace kd7
