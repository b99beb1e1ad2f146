/*
 * Finds the climate files on disk and works out which sites they offer. ReadSiteFiles builds the
 * site table: the year-2000 sites hold fixed places at the front, and the .clm files found are
 * appended from kFirstCurrentSite on, so an index alone tells the two kinds apart. The functions
 * that list sites, find the nearest one or give a name rely on that layout. Separately, the
 * standard-year part scans the year folders, and StandardSiteFileCheck collects the files a site
 * lacks for MissingFilesText to put into words.
 */
#include "climate/sites/SiteFiles.h"

#include "base/Texts.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/WordedError.h"

#include <charconv>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// A row's position is both the site's number and its index in the site table, so the order of the
// rows must stay. The file name is in lower case because it is compared with a lower-cased name
// from the disk.
struct BuiltInRow {
    const char* file;
    const char* name;
    const char* chosenName;
    float mean;
};

// The year-2000 sites. Their positions are the ones the calculation uses
// (BuiltInLatitude, BuiltInLongitude), so every window shows one figure.
constexpr std::array<BuiltInRow, 6> kBuiltIn{{
    {"malmo.klm", "Malmö version 2000", "MALMÖ", 8.0f},
    {"vaxjo.klm", "Växjö version 2000", "VÄXJÖ", 6.5f},
    {"goteborg.klm", "Göteborg version 2000", "GÖTEBORG", 7.9f},
    {"stokholm.klm", "Stockholm version 2000", "STOCKHOLM", 6.6f},
    {"borlange.klm", "Borlänge version 2000", "BORLÄNGE", 4.6f},
    {"ostersnd.klm", "Östersund version 2000", "ÖSTERSUND", 2.7f},
}};
// Each is generated from its station's 1961–1990 climate normals.
constexpr int kBuiltInDescription = 13907;

// The list keeps longitudes west positive.
void PlaceBuiltIn(SiteEntry& e, std::size_t i) {
    e.latitude = BuiltInLatitude(static_cast<int>(i));
    e.longitude = -BuiltInLongitude(static_cast<int>(i));
}

std::uintmax_t SizeOf(const fs::path& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    return ec ? static_cast<std::uintmax_t>(-1) : n;
}

bool ClimateName(const std::string& name) {
    const std::string up = ToUpperUtf8(name);
    return up.find(".KLM") != std::string::npos || up.find(".CLM") != std::string::npos;
}

std::string TextOf(const ClimateTextLookup& texts, int n) { return texts ? texts(n) : std::string(); }

}  // namespace

// Gives the number a text begins with, after spaces and tabs: "37411 Lund" gives 37411. Text
// without a leading number, or with one too large for 32 bits, gives 0.
std::int32_t LeadingSiteNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::int32_t v = 0;
    const char* b = text.data() + i;
    const auto [end, ec] = std::from_chars(b, text.data() + text.size(), v);
    if (ec != std::errc() || end == b) return 0;
    return v;
}

// The reads must follow the order in the file: id, three floats, name, description. The site
// number is not stored by itself but taken from the start of the id.
SiteEntry ReadClimateFileHead(BinaryReader& in, const CodedStringReader& readText) {
    const CodedStringReader read = readText ? readText : CodedStringReader(ReadCodedStringPlain);
    SiteEntry e;
    e.fileId = read(in);
    // Covers the three four-byte floats read next, so a file cut off here fails with a worded
    // reason.
    if (in.remaining() < 12) throw WordedFormatError(11210, "The climate file ends inside its head");
    e.latitude = in.f32();
    e.longitude = in.f32();
    e.meanTemp = in.f32();
    e.name = read(in);
    e.description = read(in);
    e.siteNr = LeadingSiteNumber(e.fileId);
    return e;
}

// One bad .clm file does not stop the listing. The front places are filled by index before
// anything is appended, which keeps the year-2000 sites where the other functions expect them.
SiteTable ReadSiteFiles(const fs::path& climateDir, const SiteReadOptions& o) {
    SiteTable t;
    t.sites.resize(kFirstCurrentSite);
    std::error_code ec;
    // With an error code given, the iterator also equals the end when the folder cannot be opened,
    // so unreadable and empty folders are both reported as folderEmpty. The front entries then
    // exist but have no names.
    if (!IsFolder(climateDir) || fs::directory_iterator(climateDir, ec) == fs::directory_iterator()) {
        t.folderEmpty = true;
        return t;
    }
    // A built-in site whose file is missing is still named, so that a list
    // can say which file it lacks.
    for (std::size_t i = 0; i < kBuiltIn.size(); ++i) {
        SiteEntry& e = t.sites[i];
        e.siteNr = static_cast<std::int32_t>(i);
        e.name = kBuiltIn[i].name;
        e.fileName = BuiltInSiteFileName(static_cast<int>(i));
        PlaceBuiltIn(e, i);
        e.meanTemp = kBuiltIn[i].mean;
        e.description = TextOf(o.texts, kBuiltInDescription);
    }

    // The year-2000 files are known by name and size; their contents give nothing here.
    const fs::path klm = FindFolderNoCase(climateDir, "klm");
    if (!klm.empty()) {
        for (const fs::path& f : FindFilesMatching(klm, "*.klm")) {
            const std::string name = f.filename().string();
            // The exact size marks a year-2000 file. A .klm file of another size is passed over
            // silently; one of the right size with an unknown name gives a notice below.
            if (!ClimateName(name) || SizeOf(f) != kBuiltInClimateBytes) continue;
            const std::string lower = ToLowerUtf8(name);
            bool known = false;
            for (std::size_t i = 0; i < kBuiltIn.size(); ++i) {
                if (lower != kBuiltIn[i].file) continue;
                SiteEntry& e = t.sites[i];
                e.fileId = name;
                e.fileName = name;
                e.path = f;
                e.name = kBuiltIn[i].name;
                PlaceBuiltIn(e, i);
                e.meanTemp = kBuiltIn[i].mean;
                e.description = TextOf(o.texts, kBuiltInDescription);
                e.siteNr = static_cast<std::int32_t>(i);
                // Set once the file itself was found; NearestSite passes over front sites without
                // it.
                e.present = true;
                known = true;
            }
            if (!known) t.notices.push_back(TextOf(o.texts, 2943) + name + " ?");
        }
    }

    for (const fs::path& f : FindFilesMatching(climateDir, "*.clm")) {
        // The limit counts the front places too; files beyond it are left out.
        if (static_cast<int>(t.sites.size()) >= kSiteTableSize) break;
        const std::string name = f.filename().string();
        // A file of the year-2000 size is not read as a current one, even under a .clm name.
        if (!ClimateName(name) || !IsFile(f) || SizeOf(f) == kBuiltInClimateBytes) continue;
        SiteEntry e;
        try {
            const Bytes bytes = ReadFileBytes(f);
            BinaryReader in(bytes);
            e = ReadClimateFileHead(in, o.readText);
        } catch (const std::exception&) {
            // A file whose head cannot be read is listed by its name; the
            // loader tells what is wrong with it when it is chosen.
            e = SiteEntry{};
            e.fileId = name;
            e.name = name;
            e.siteNr = LeadingSiteNumber(name);
        }
        // Set after the try block, so that a file with an unreadable head can still be found and
        // loaded by its path.
        e.fileName = name;
        e.path = f;
        // The description in the user's language, when one lies beside the file.
        if (!o.language.empty()) {
            std::string base = f.string();
            // Cuts off the four characters of ".clm": "Lund.clm" with language "en" leads to "Lund
            // [en].cod".
            base.resize(base.size() - 4);
            const fs::path cod = base + " [" + o.language + "].cod";
            if (IsFile(cod)) {
                std::string text = ReadFileText(cod), d, line;
                for (char c : text) {
                    // Both LF and CRLF line ends become a single CR, and a last line without an
                    // end gets one too: "A\r\nB" becomes "A\rB\r". An empty file leaves an empty
                    // description in place of the one from the head.
                    if (c == '\n') {
                        if (!line.empty() && line.back() == '\r') line.pop_back();
                        d += line + "\r";
                        line.clear();
                    } else {
                        line += c;
                    }
                }
                if (!line.empty()) d += line + "\r";
                e.description = d;
            }
        }
        t.sites.push_back(std::move(e));
    }
    return t;
}

// The name from FindBuiltInSite goes before the one in the row here, which serves when no such
// site is found. An index outside the front places gives an empty name.
std::string BuiltInSiteFileName(int index) {
    if (index < 0 || index >= kFirstCurrentSite) return {};
    return FindBuiltInSite(index) ? FindBuiltInSite(index)->fileName : std::string(kBuiltIn[static_cast<std::size_t>(index)].file);
}

// Returns table indices in rising order, not site numbers. Front sites are included even when
// their file is missing.
std::vector<int> ListedSites(const SiteTable& t, bool older) {
    std::vector<int> out;
    for (int i = 0; i <= t.lastSite(); ++i)
        if ((i < kFirstCurrentSite) == older) out.push_back(i);
    return out;
}

// A project number below kFirstCurrentSite is already the index and is returned without a look at
// the table. Higher numbers are searched by siteNr among the appended sites, where the first of
// several equal ones wins; -1 means none.
int EntrySiteIndex(const SiteTable& t, std::int32_t projectSite) {
    if (projectSite >= 0 && projectSite < kFirstCurrentSite) return projectSite;
    for (int i = kFirstCurrentSite; i <= t.lastSite(); ++i)
        if (t.sites[static_cast<std::size_t>(i)].siteNr == projectSite) return i;
    return -1;
}

int NearestSite(const SiteTable& t, bool older, double x, double y) {
    int best = -1;
    // Distances are squared degrees, so a site must lie less than 10 degrees away to be chosen;
    // otherwise the result is -1.
    double bestD = 100;
    for (int i : ListedSites(t, older)) {
        const SiteEntry& e = t.sites[static_cast<std::size_t>(i)];
        if (i < kFirstCurrentSite && !e.present) continue;
        // The table's longitude is west positive and x is east positive, so their sum is the
        // difference. A point at x 13, y 56 and a site at latitude 55, longitude -13 give 1 + 0 =
        // 1.
        const double d = (y - e.latitude) * (y - e.latitude) + (e.longitude + x) * (e.longitude + x);
        if (d < bestD) bestD = d, best = i;
    }
    return best;
}

std::string ChosenSiteName(const SiteTable& t, int index) {
    if (index >= 0 && index < kFirstCurrentSite) return kBuiltIn[static_cast<std::size_t>(index)].chosenName;
    if (index < 0 || index > t.lastSite()) return {};
    return t.sites[static_cast<std::size_t>(index)].name;
}

// Returns the folder with its spelling on disk, which matters where the file system tells upper
// from lower case. The path is empty when nothing matches or the folder cannot be read.
fs::path FindFolderNoCase(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    const std::string want = ToLowerUtf8(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // An entry whose type cannot be read is passed over; increment sets ec anew, so that error
        // does not end the loop.
        if (!it->is_directory(ec)) continue;
        if (ToLowerUtf8(it->path().filename().string()) == want) return it->path();
    }
    return {};
}

StandardClimateFolders ScanStandardClimateFolders(const fs::path& climateDir) {
    StandardClimateFolders f;
    static constexpr std::array<const char*, 4> kYears{"sveby15", "sveby16", "Sveby18", "Sveby19"};
    for (std::size_t i = 0; i < kYears.size(); ++i) {
        const fs::path d = FindFolderNoCase(climateDir, kYears[i]);
        // Years count from 1, so "sveby16" at i = 1 becomes year 2. A folder without .csv files
        // counts as absent.
        f.yearPresent[i + 1] = !d.empty() && !FindFilesMatching(d, "*.csv").empty();
    }
    const fs::path special = FindFolderNoCase(climateDir, "SpecialSite");
    if (!special.empty()) {
        for (const fs::path& p : FindFilesMatching(special, "*.csv")) {
            // At most two special sites are taken, in the order the search returns them.
            if (f.specialSites.size() == 2) break;
            f.specialSites.push_back(p.stem().string());
        }
    }
    return f;
}

int ShownStandardYear(int projectYear, const StandardClimateFolders& f) {
    // Year 1 is the sveby15 folder. When it is absent, each project year but -1 becomes 0, even if
    // a later year's files are there.
    if (!f.yearPresent[1]) return projectYear == -1 ? -1 : 0;
    // Year 3 without its Sveby18 files gives 0; numbers outside 1 to 4 pass unchanged.
    if (projectYear >= 1 && projectYear <= 4 && !f.yearPresent[static_cast<std::size_t>(projectYear)]) return 0;
    return projectYear;
}

// Returns site numbers counted from 1, not indices. Each round picks the lowest latitude left, and
// the strict comparison keeps equal ones in table order: latitudes 59, 55, 67 give 2, 1, 3.
std::vector<int> StandardSiteOrder(const std::vector<float>& lat, bool southToNorth) {
    const int n = static_cast<int>(lat.size());
    std::vector<int> out;
    if (!southToNorth) {
        for (int i = 1; i <= n; ++i) out.push_back(i);
        return out;
    }
    std::vector<bool> used(lat.size(), false);
    for (int r = 0; r < n; ++r) {
        int pick = -1;
        float best = 100;
        for (int i = 0; i < n; ++i)
            if (!used[static_cast<std::size_t>(i)] && lat[static_cast<std::size_t>(i)] < best)
                best = lat[static_cast<std::size_t>(i)], pick = i;
        if (pick < 0) {
            // Sites at 100 degrees or beyond keep their table order at the end.
            for (int i = 0; i < n; ++i)
                if (!used[static_cast<std::size_t>(i)]) { pick = i; break; }
        }
        used[static_cast<std::size_t>(pick)] = true;
        out.push_back(pick + 1);
    }
    return out;
}

// ---- what a standard-climate site needs ----

namespace {

// The year in a variant's file names ("Lund2016.csv").
const char* YearInFileName(int year) {
    // Year 2 has no case of its own and takes 2016 from the default.
    switch (year) {
    case 1: return "2015";
    case 3: return "2018";
    case 4: return "2019";
    default: return "2016";
    }
}

std::vector<std::string> FileNamesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const fs::path& f : FindFilesMatching(folder, "*")) out.push_back(f.filename().string());
    return out;
}

// Only s is lower-cased, so the ending must be given in lower case.
bool EndsWithNoCase(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && ToLowerUtf8(s.substr(s.size() - end.size())) == end;
}

}  // namespace

// Lists the folders once, so that Missing can be asked for many sites without going back to the
// disk. Files added later are seen by a new object only.
StandardSiteFileCheck::StandardSiteFileCheck(const fs::path& climateDir, int year) : year_(year) {
    // The folders the standard-year loader reads, named as it names them.
    ordinaryFolder_ = climateDir / "Sveby16";
    ordinary_ = FileNamesIn(ordinaryFolder_);
    // A negative year or one without a variant leaves yearFolder_ empty, and Missing then stops
    // after the ordinary file.
    if (const SvebyYearVariant* v = FindSvebyYearVariant(year); v && year >= 0) {
        std::string name;
        // Backslashes are dropped from the variant's folder name, so that it joins as a plain
        // folder name.
        for (const char* c = v->folder; *c; ++c)
            if (*c != '\\') name += *c;
        yearFolder_ = climateDir / name;
        yearFiles_ = FileNamesIn(yearFolder_);
    }
}

// Reports at most two files, the ordinary .clm file and the year's hourly .csv file. A site number
// outside the table gives an empty list, the same answer as for a complete site.
std::vector<NeededClimateFile> StandardSiteFileCheck::Missing(const SVEBY16_DataClass& t, int site) const {
    std::vector<NeededClimateFile> out;
    if (site < 1 || site > t.NrOfSite) return out;
    const std::string number = std::to_string(t.KD7_NR(site));
    bool ordinary = false;
    for (const std::string& f : ordinary_)
        if (f.starts_with(number) && EndsWithNoCase(f, ".clm")) ordinary = true;
    if (!ordinary) {
        // When the table names no file, a pattern made from the number tells the user what to look
        // for.
        const std::string& named = t.KD7_Name(site);
        out.push_back({named.empty() ? number + " *.clm" : named, ordinaryFolder_});
    }
    if (yearFolder_.empty()) return out;
    // YearFileFit gets the name as RemoveSwedSign returns it, and the file asked for is built from
    // the same form: "Lund" in year 1 gives "Lund2015.csv".
    const std::string plain = SVEBY16_DataClass::RemoveSwedSign(t.SiteName(site, 0));
    bool hourly = false;
    for (const std::string& f : yearFiles_)
        if (SVEBY16_DataClass::YearFileFit(f, plain) > 0) hourly = true;
    if (!hourly) out.push_back({plain + YearInFileName(year_) + ".csv", yearFolder_});
    return out;
}

// A file picked inside one of the known subfolders stands for the climate folder above it:
// "climate/Sveby18/Lund2018.csv" gives "climate". A file elsewhere gives its own folder.
fs::path ClimateFolderOfFile(const fs::path& chosen) {
    const fs::path folder = chosen.parent_path();
    const std::string name = ToLowerUtf8(folder.filename().string());
    for (const char* sub : {"sveby16", "sveby15", "sveby162", "sveby18", "sveby19", "klm", "specialsite"})
        if (name == sub) return folder.parent_path();
    return folder;
}

// Shortens a folder for display: "/data/climate/Sveby18" with data folder "/data" becomes
// "climate/Sveby18". The comparison works on the path text alone, so the folder need not exist,
// which matters as missing ones are named too.
std::string FolderBelow(const std::filesystem::path& folder, const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return PathToStored(folder);
    const std::filesystem::path base = dataFolder.lexically_normal();
    std::filesystem::path f = folder.lexically_normal();
    if (!f.has_filename() && f.has_relative_path()) f = f.parent_path();  // "Sveby18/" names "Sveby18"
    const std::filesystem::path rel = f.lexically_relative(base);
    // An empty result means no relative path exists, and a leading ".." that the folder lies
    // outside the data folder; both give the whole path.
    if (rel.empty() || *rel.begin() == "..") return PathToStored(folder);
    return rel == "." ? std::string(".") : rel.generic_string();
}

// Writes a heading with the site's name and one line for each file. An empty list still gives the
// heading, so the caller must check for that first.
std::string MissingFilesText(const std::vector<NeededClimateFile>& missing, const std::string& siteName,
                             const ClimateTextLookup& texts, const std::filesystem::path& dataFolder) {
    const Texts& t = texts;
    std::string out = TextWith(t, 15078, "Klimatdata saknas för %1.", {siteName});
    for (const NeededClimateFile& f : missing)
        out += "\n" + TextWith(t, 15079, "Lägg filen %1 i mappen %2.", {f.file, FolderBelow(f.folder, dataFolder)});
    return out;
}

}  // namespace kd7
