/*
 * Edits a finished compliance sheet in place: one pass rewrites the heading and the first
 * explanation of each limit and marks repeats by renaming them, then a second step erases whatever
 * bears a dropped name.
 */
#include "analysis/combined/CombinedReportText.h"

#include "analysis/combined/CombinedPageHead.h"
#include "base/FormatPattern.h"

#include <algorithm>

namespace kd7 {

void DescribeCombination(BBRText13Sheet& sheet, bool primary, float fgeo, const BatchTable& t,
                         const CombinedOutcome& r, const TextOf& text, char d) {
    const std::string zones = text(9286) + CombinedDescription(t, r, text);
    // The first explanation of each limit takes the combination's line; the
    // additions after it go.
    const char* const first[] = {"GrundVärde_Energi", "TilläggEnergi_1", "GrundVärde_Effekt", "TilläggEffekt_1"};
    const char* const dropped[] = {"TilläggEnergi_Flöde", "TilläggEffekt_Flöde", "TilläggEffekt_Area", "TilläggEffekt_2"};
    bool energy = false, power = false;
    for (BBRSheetLine& l : sheet.Lines) {
        if (l.Name == "SEC_HEADER") {
            l.Text = primary ? text(9285) + text(11447) + r.climateNames + text(11448) + FormatPattern(fgeo, "0.000", d)
                             : text(9285) + text(11449) + r.climateNames;
            continue;
        }
        for (const char* n : first) {
            if (l.Name != n) continue;
            // The name decides the limit: with "Energi" in it energy, otherwise power. If
            // "GrundVärde_Energi" comes first it gets the zone text, and a following
            // "TilläggEnergi_1" is renamed and erased below.
            bool& done = l.Name.find("Energi") != std::string::npos ? energy : power;
            if (done) l.Name = dropped[0];  // a second explanation of the same limit goes too
            else l.Text = zones;
            done = true;
        }
    }
    // Erasing waits until the loop is over, as removing lines inside it would invalidate its
    // iterators.
    std::erase_if(sheet.Lines, [&](const BBRSheetLine& l) {
        return std::find_if(std::begin(dropped), std::end(dropped), [&](const char* n) { return l.Name == n; }) !=
               std::end(dropped);
    });
}

}  // namespace kd7
