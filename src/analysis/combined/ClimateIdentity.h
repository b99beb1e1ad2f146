#pragma once
// Which climate a series of calculations runs with: the first project met
// after a reset gives the climate, every later one is compared with it, and
// the distinct climate names met are collected for display ("A och B").
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct ClimateState;

// The parts of a project's climate selection the identity reads.
struct ClimateSelection {
    std::int16_t Kl_SvebyNr = 0;      // standard-year site; > 0 when chosen
    std::int16_t Kl_SvebyYear = 0;    // kind of standard year, 0..4
    std::string Ks_SvebySiteName;
    std::int32_t Kl_SiteNr = -1;
    std::string Ks_ClimateFile;
};
ClimateSelection SelectionOf(const ClimateState& climate);

// The display name of a climate: the standard year's label and site, or the
// climate file's name. A standard-year kind outside 0..4 has no name.
std::string ClimateName(const ClimateSelection& c);

class ClimatID_Class {
public:
    ClimatID_Class() { reset(); }
    void reset();
    // Whether `c` is the climate of the first selection since the reset (the
    // first call takes the snapshot and is true). Registers the name.
    bool SameClimate(const ClimateSelection& c);
    // Registers the name of `c`; its position in the list, from 1.
    int SetName(const ClimateSelection& c);

    int NameCount() const { return static_cast<int>(names_.size()); }
    const std::string& NamesText() const { return namesText_; }
    const std::vector<std::string>& Names() const { return names_; }

private:
    // The snapshot, in its reset state until the first SameClimate.
    std::int32_t StdYearSite_ = -999;
    std::int32_t StdClimateYearType_ = -999;
    std::int32_t SiteNr_ = -999;
    std::string ClimateFile_ = "-999";
    std::vector<std::string> names_;
    std::string namesText_;
};

}  // namespace kd7
