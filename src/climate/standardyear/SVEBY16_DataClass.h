#pragma once
// The table of Swedish sites with standard-year climates: county, position,
// regulation climate zone and geographic factor of each site, the nearest of
// the eleven reference sites (whose ordinary climate file and normal-year
// hourly file stand for it), the site's hourly file in each standard-year
// folder, the nearest-site search, and the year's class hours and radiation
// correction against the normal year (`CalcCorr`). One table belongs to the
// project's climate state; the standard-year loader, the site energy factors
// and the solar calculation read it.
#include "climate/ClimateTables.h"
#include "base/BoundedArray.h"
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "climate/sites/SetSiteEnergyFactors.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class SVEBY16_DataClass : public StandardSiteFactors {
public:
    static constexpr int kFirst = -15;  // reference copies live at -1..-NrOfRef
    static constexpr int kLast = 315;

    // Builds the table; the year folders 0..4 are `currentFolder` (the
    // process's current folder when empty) followed by "/Climate/Sveby16/" ... "/Climate/Sveby19/". Looking for the sites'
    // hourly files is a separate step (`FindSiteFiles`).
    explicit SVEBY16_DataClass(const std::string& currentFolder = {});
    SVEBY16_DataClass(const SVEBY16_DataClass& o);
    SVEBY16_DataClass& operator=(const SVEBY16_DataClass& o);
    SVEBY16_DataClass(SVEBY16_DataClass&&) noexcept = default;
    SVEBY16_DataClass& operator=(SVEBY16_DataClass&&) noexcept = default;
    ~SVEBY16_DataClass() override = default;

    std::int16_t Generation = 0;
    std::int16_t NrOfSite = 0;
    std::int16_t NrOfRef = 0;

    // The table's own hourly-file object, made on first use.
    SVEBY16_ClimateClass& SVEBYFIL();
    SVEBY16_ClimateClass& R() { return SVEBYFIL(); }
    // The hourly file as read, or nullptr before any.
    const SVEBY16_ClimateClass* HourClimate() const { return r_.get(); }

    const std::string& Fileplace(int index) const { return fileplace_.at(static_cast<std::size_t>(index)); }
    void SetFileplace(int index, std::string value) { fileplace_.at(static_cast<std::size_t>(index)) = std::move(value); }
    // Kind -1: special-site name (0..255); 0: the name; 1..6: the name with
    // the year's suffix; other kinds: "ERROR in sweby 16 climate name!".
    std::string SiteName(int nr, int kind) const;
    void SetSiteName(int nr, int kind, std::string value);
    const std::string& FileName(int nr, int generation) const { return site(nr).fileNames.at(static_cast<std::size_t>(generation)); }
    float RadCorrection(int rt) const { return radCorr_.at(static_cast<std::size_t>(rt)); }
    double NearPrimEnergyFaktorOrt(int nr) const override { return site(nr).nearFactorSite; }
    float PrimEnergyFaktor(int nr) const override { return site(nr).factor; }
    const std::string& Lan(int nr) const { return site(nr).lan; }
    float BBR(int nr) const override { return static_cast<float>(site(nr).zone); }
    float Latitude(int nr) const { return site(nr).lat; }
    float Longitud(int nr) const { return site(nr).lon; }
    const std::string& KD7_Name(int nr) const { return site(nr).kd7Name; }
    std::int32_t KD7_NR(int nr) const { return site(nr).kd7Nr; }
    const std::string& SVEBY_Name(int nr) const { return site(nr).svebyName; }
    std::int16_t Ref(int nr) const { return site(nr).ref; }
    std::int16_t NearestRef(int nr) const { return site(nr).nearestRef; }

    float GetDistance(int selSiteIndex, int selRefSite) const;
    float GetDistanceFromLatAndLong(float latitude, float longitude, int selSiteIndex) const;
    // Adds one site when `NrOfFile` is above 0. A reference entry whose
    // climate file name does not begin with a number is said through `ui`.
    void SetData(int NrOfFile, const std::string& Name, float Latitud, float Longitud, const std::string& Lan, int BBR,
                 float PrimEnergi, int Ref, const std::string& RefName_SVEBY, const std::string& RefName_KD7,
                 UserDialogs* ui = nullptr);
    static std::string RemoveSwedSign(std::string name);
    // How `fileName` fits as the year file of `siteName` (already without
    // Swedish signs), compared case-insensitively: 2 the name and a year of
    // four digits (a space or "_" may stand between) and ".csv"; 1 the name,
    // a space or "_", further words and such a year ("Stockholm typiskt
    // 2016.csv"); 0 not at all ("Stockholm-Bromma2016.csv" is not
    // Stockholm's, "Edsbyn2016.csv" not Ed's, a normal-year file no site's).
    static int YearFileFit(std::string_view fileName, std::string_view siteName);
    std::int16_t SelSiteFromLatAndLong(float latitude, float longitude) const;

    // Finds every site's hourly file in the year folders 0..4. A site
    // without a file in folder 0 is said once ("Site … do not have any
    // file!", when `ui` is given); the table stays usable for the sites
    // that have files. Returns true when every site has its file.
    bool FindSiteFiles(UserDialogs* ui);

    // Class hours of the chosen year (`Generation` 0..4) for site `index`,
    // and the radiation corrections against the normal-year file of its
    // reference site. Returns false, with the reason said, when a file is
    // missing or gives no hours; the tables are then as before.
    bool CalcCorr(int index, ClimateTables& tables, SvebyHourTargets& out);

    // The same site table: generation, counts, sites, special sites, year
    // folders and radiation corrections (not the hourly-file object).
    bool SameSites(const SVEBY16_DataClass& o) const {
        return Generation == o.Generation && NrOfSite == o.NrOfSite && NrOfRef == o.NrOfRef &&
               (sites_ == o.sites_ || (sites_ && o.sites_ && *sites_ == *o.sites_)) &&
               special_ == o.special_ && fileplace_ == o.fileplace_ && radCorr_ == o.radCorr_;
    }

private:
    struct Site {
        std::string name;
        float lat = 0, lon = 0;
        std::string lan;
        std::int16_t zone = 0;
        float factor = 0;
        double nearFactorSite = 0;
        std::int16_t ref = 0;
        std::int16_t mark = 0;
        std::int16_t nearestRef = 0;
        std::string kd7Name = "unset";
        std::int32_t kd7Nr = 0;
        std::string svebyName = "unset";
        std::array<std::string, 11> fileNames;
        bool operator==(const Site&) const = default;
    };
    const Site& site(int nr) const;
    Site& site(int nr);
    void FormDerivedData();

    // Site numbers kFirst..kLast; shared by the copies of a table until one
    // of them writes (it then takes its own), never written while shared.
    std::shared_ptr<std::vector<Site>> sites_;
    std::vector<std::string> special_;  // 0..255
    std::array<std::string, 11> fileplace_;
    std::array<float, 3> radCorr_{{0, 1, 1}};
    std::unique_ptr<SVEBY16_ClimateClass> r_;
};

}  // namespace kd7
