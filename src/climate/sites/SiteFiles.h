#pragma once
// The sites the site windows offer: the climate folder's files (the six
// year-2000 ".klm" sites and the numbered ".clm" files with their head),
// the nearest site to a map point, and the standard-climate folders (which
// test years are present, the special sites). Plain code: the windows only
// show what these return.
#include "climate/ClimateClass.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// Size of the year-2000 ".klm" files; a ".clm" of this size is one of them
// misnamed and is not listed.
constexpr std::uintmax_t kBuiltInClimateBytes = 4720;
// Indexes 0..5 are the built-in sites; files of the current format follow.
constexpr int kFirstCurrentSite = 6;
constexpr int kSiteTableSize = 1000;

struct SiteEntry {
    std::string fileId;    // the built-in file name, or the file's own name from its head
    std::string fileName;  // as found in the folder
    std::filesystem::path path;
    float latitude = 0;
    float longitude = 0;  // west positive: east of Greenwich is negative
    float meanTemp = 0;
    std::string name;
    std::string description;
    std::int32_t siteNr = 0;
    bool present = false;  // a built-in site whose file was found
};

struct SiteTable {
    std::vector<SiteEntry> sites;  // 0..5 built-in (always there), then the current files
    // Texts the reading said (text 2943 + name + " ?" for an unknown 4720-byte file).
    std::vector<std::string> notices;
    bool folderEmpty = false;  // nothing to list: the window says 5060/5061 and closes
    int lastSite() const { return static_cast<int>(sites.size()) - 1; }
};

struct SiteReadOptions {
    std::string language;     // `DefinedLanguage`: the description file "<base> [<language>].cod"
    ClimateTextLookup texts;  // the built-in description (13907) and 2943
    CodedStringReader readText;  // coded strings of the head; plain codes when empty
};

SiteTable ReadSiteFiles(const std::filesystem::path& climateDir, const SiteReadOptions& options);

// The head of a current climate file: own name, latitude, longitude, mean
// temperature, site name, description. Throws FormatError when it ends early.
SiteEntry ReadClimateFileHead(BinaryReader& in, const CodedStringReader& readText);

// The leading number of a text (0 when it has none), as the site number of a file.
std::int32_t LeadingSiteNumber(std::string_view text);

// The file name a built-in site's climate has in the "klm" folder.
std::string BuiltInSiteFileName(int index);

// The site indexes listed: the built-in ones with `older`, else the current files.
std::vector<int> ListedSites(const SiteTable& t, bool older);
// Index of the project's site: its number below 6, else the first entry
// with that site number; -1 when none has it.
int EntrySiteIndex(const SiteTable& t, std::int32_t projectSite);
// The nearest listed site to a map point (x east longitude, y latitude) in
// squared degrees; -1 when none lies within 10 degrees. Of equal distances
// the lower index wins.
int NearestSite(const SiteTable& t, bool older, double x, double y);
// The name the climate gets when site `index` is taken.
std::string ChosenSiteName(const SiteTable& t, int index);

// ---- standard-climate folders ----

// A folder below `dir` named `name` in any letter case; empty when none.
std::filesystem::path FindFolderNoCase(const std::filesystem::path& dir, std::string_view name);

struct StandardClimateFolders {
    // Years 0..4: the normal year is always present; test years 2015, 2016,
    // 2018, 2019 when their folder holds a ".csv" file.
    std::array<bool, 5> yearPresent{true, false, false, false, false};
    std::vector<std::string> specialSites;  // the first two ".csv" names of "SpecialSite", without ".csv"
};
StandardClimateFolders ScanStandardClimateFolders(const std::filesystem::path& climateDir);

// The year shown on opening: a year whose folder is missing shows the normal
// year (so does every year when the 2015 folder is missing). Opening writes
// nothing: the project keeps its year until OK.
int ShownStandardYear(int projectYear, const StandardClimateFolders& f);

// The list order of the standard-climate sites (numbers 1..n): by the
// table's order, or from south to north, a strictly smaller latitude first,
// so of equal latitudes the lower site number comes first.
std::vector<int> StandardSiteOrder(const std::vector<float>& latitudeOfSite1ToN, bool southToNorth);

// ---- what a standard-climate site needs ----

class SVEBY16_DataClass;

// A file a site's climate needs and the folder it belongs in.
struct NeededClimateFile {
    std::string file;  // "57409 Umeå.clm", "Umea2016.csv"
    std::filesystem::path folder;
};

// Which files the standard-year loader would miss for a site and year
// (0 normal year, 1..4 test years): the site's ordinary climate file in
// "Sveby16" and the year's hourly file in the year's folder. The folders
// are listed once, when the check is made, so that a list of every site
// costs two folder readings.
class StandardSiteFileCheck {
public:
    StandardSiteFileCheck(const std::filesystem::path& climateDir, int year);
    // Empty when the site can be calculated on.
    std::vector<NeededClimateFile> Missing(const SVEBY16_DataClass& t, int site) const;

private:
    int year_ = 0;
    std::filesystem::path ordinaryFolder_, yearFolder_;
    std::vector<std::string> ordinary_, yearFiles_;
};

// The climate folder a file chosen by the climate-folder locator names: its
// folder, or the one above when it lies in a year folder, "klm" or
// "SpecialSite".
std::filesystem::path ClimateFolderOfFile(const std::filesystem::path& chosen);

// One message: the site's climate data is missing, and each file with the
// folder to place it in.
// Each folder is named below `dataFolder` where it lies there ("climate/Sveby16").
std::string MissingFilesText(const std::vector<NeededClimateFile>& missing, const std::string& siteName,
                             const ClimateTextLookup& texts, const std::filesystem::path& dataFolder = {});
// `folder` as the user finds it below `dataFolder`; as it is when it lies elsewhere.
std::string FolderBelow(const std::filesystem::path& folder, const std::filesystem::path& dataFolder);

}  // namespace kd7
