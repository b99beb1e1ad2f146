/*
 * Reduces a project's climate choice to a few fields and tells whether the projects of a series
 * share it. SameClimate stores the first selection after a reset and compares later ones with it.
 * It registers names through SetName, which keeps the distinct ones and their display text.
 */
#include "analysis/combined/ClimateIdentity.h"

#include "climate/ClimateState.h"

#include <algorithm>

namespace kd7 {

ClimateSelection SelectionOf(const ClimateState& climate) {
    ClimateSelection c;
    c.Kl_SvebyNr = climate.tables.Kl_SvebyNr;
    c.Kl_SvebyYear = climate.standardYear.Kl_SvebyYear;
    c.Ks_SvebySiteName = climate.standardYear.Ks_SvebySiteName;
    c.Kl_SiteNr = climate.tables.Kl_SiteNr;
    c.Ks_ClimateFile = climate.tables.Ks_ClimateFile;
    return c;
}

std::string ClimateName(const ClimateSelection& c) {
    if (c.Kl_SvebyNr > 0) {
        // The labels of kinds 2 to 4 end in two blanks, as the lists show them.
        static const char* const labels[] = {"SVEBY NORMALÅR ", "SVEBY TESTÅR 2015 ", "SVEBY TESTÅR 2016  ",
                                             "SVEBY TESTÅR 2018  ", "SVEBY TESTÅR 2019  "};
        // The kind indexes `labels`, so its range is tested first.
        if (c.Kl_SvebyYear < 0 || c.Kl_SvebyYear > 4) return {};
        return labels[c.Kl_SvebyYear] + c.Ks_SvebySiteName;
    }
    return c.Ks_ClimateFile;
}

void ClimatID_Class::reset() {
    // -999 marks an empty snapshot. SameClimate looks for it in both site numbers, so a real
    // selection must not use it there.
    StdYearSite_ = -999;
    StdClimateYearType_ = -999;
    SiteNr_ = -999;
    ClimateFile_ = "-999";
    names_.clear();
    namesText_.clear();
}

int ClimatID_Class::SetName(const ClimateSelection& c) {
    const std::string name = ClimateName(c);
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end()) return static_cast<int>(found - names_.begin()) + 1;
    // The list grows as far as a series needs; only three names are shown.
    names_.push_back(name);
    // Rebuilt at each new name: "A", "A och B", "A och B och C", and from the fourth on "A och B
    // och C...".
    namesText_ = names_[0];
    for (std::size_t k = 1; k < names_.size() && k < 3; ++k) namesText_ += " och " + names_[k];
    if (names_.size() >= 4) namesText_ += "...";
    return static_cast<int>(names_.size());
}

bool ClimatID_Class::SameClimate(const ClimateSelection& c) {
    if (StdYearSite_ == -999 && SiteNr_ == -999) {
        StdYearSite_ = c.Kl_SvebyNr;
        StdClimateYearType_ = c.Kl_SvebyYear;
        SiteNr_ = c.Kl_SiteNr;
        ClimateFile_ = c.Ks_ClimateFile;
        SetName(c);
        return true;
    }
    bool same;
    if (c.Kl_SvebyNr > 0)
        same = SiteNr_ == c.Kl_SiteNr && StdClimateYearType_ == c.Kl_SvebyYear && StdYearSite_ == c.Kl_SvebyNr;
    else
        same = ClimateFile_ == c.Ks_ClimateFile && StdYearSite_ == 0;
    // Registered after a mismatch too, so the list holds the differing climates as well.
    SetName(c);
    return same;
}

}  // namespace kd7
