/*
 * Loads the climate of a standard-year site: the site is matched by name in the chosen year's
 * list, its numbered climate file is found and read, then the companion files, and last the year's
 * hourly data are worked in. All of this happens on copies of the tables and the year state, which
 * replace the live ones only at the end. A failure therefore returns false and leaves the previous
 * climate in place. The remaining functions connect this loader to a load context, check a site
 * name beforehand and load a project's climate.
 */
#include "climate/standardyear/LoadSvebyClimate.h"

#include "base/Texts.h"
#include "climate/ClimatInfoClass.h"
#include "climate/ClimateState.h"
#include "climate/ClimateFile.h"
#include "climate/sites/SiteFiles.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/ErrorReport.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Folders.h"

#include <system_error>

namespace kd7 {

namespace {

// The first value is the year number that FindSvebyYearVariant looks for, and -1 selects the
// special sites. The last value tells whether the statistics file is sought in the year's own
// folder instead of beside the numbered climate file.
constexpr SvebyYearVariant kVariants[] = {
    {-1, "\\SpecialSite\\", "", false},
    {0, "\\Sveby16\\", "(Sveby 2016 typiskt år)", false},
    {1, "\\Sveby15\\", "(Sveby år 2015)", true},
    {2, "\\Sveby162\\", "(Sveby år 2016)", true},
    {3, "\\Sveby18\\", "(Sveby år 2018)", true},
    {4, "\\Sveby19\\", "(Sveby år 2019)", true},
};

// A loader gives up after this many files that vanished between finding
// and opening them.
constexpr int kMaxAttempts = 3;

// The folder name of a variant's folder text ("\Sveby16\" -> "Sveby16").
std::string FolderName(const char* text) {
    // The backslashes must go before the name is joined to the climate folder: on Windows a
    // leading one makes the right side rooted, and the join would drop the folders before it.
    std::string s(text);
    std::string out;
    for (char c : s)
        if (c != '\\') out += c;
    return out;
}

// The companion of a climate file (same folder and base name), its case ignored.
std::filesystem::path Companion(const std::filesystem::path& climateFile, const char* ext) {
    // The exact spelling is tried first, then the same name in any case; "57409 Umeå.clm" with
    // ".sta" gives "57409 Umeå.sta". The result is empty when neither is found, which callers take
    // as "no companion".
    std::filesystem::path p = climateFile;
    p.replace_extension(ext);
    if (PathExists(p)) return p;
    if (auto found = FindFileIgnoreCase(p.parent_path(), p.filename().string())) return *found;
    return {};
}

// The search goes on behind the inserted text, so a replacement is not replaced again. `from` must
// not be empty, since an empty text is found at every position and the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The year in a variant's file names ("Lund2016.csv").
std::string YearOfVariant(int year) {
    // Years 0 and 2 both give "2016": their files bear the same year and are told apart by folder,
    // "Sveby16" and "Sveby162".
    switch (year) {
    case 1: return "2015";
    case 3: return "2018";
    case 4: return "2019";
    default: return "2016";
    }
}

// Strips spaces only, not tabs; a text of nothing but spaces becomes empty.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace

// Returns null for a year outside -1..4. The pointer leads into a constant table, so it stays
// valid and the caller does not own it.
const SvebyYearVariant* FindSvebyYearVariant(int year) {
    for (const auto& v : kVariants)
        if (v.year == year) return &v;
    return nullptr;
}

namespace {

// An empty name never matches: the special-site list may be empty.
bool SiteBearsName(const SVEBY16_DataClass& D, int nr, int kind, const std::string& name) {
    // Special-site numbers outside 0..255 are refused before the list is asked. The names must
    // agree exactly, letter case included.
    if (kind == -1 && (nr < 0 || nr > 255)) return false;
    const std::string n = D.SiteName(nr, kind);
    return !n.empty() && n == name;
}

// The site of the year variant's list that bears the chosen site's name;
// false when the list has none.
bool MatchVariantSite(ClimateTables& k, StandardYearState& s, const SvebyYearVariant* variant) {
    SVEBY16_DataClass& D = s.SvebySites;
    s.Ks_SvebyFolder = variant->folder;
    const int kind = variant->year;
    auto matches = [&](int nr) { return SiteBearsName(D, nr, kind, s.Ks_SvebySiteName); };
    // A number that already bears the name is kept. Otherwise the loop runs to its end and the
    // last match wins: if sites 3 and 8 bear the name, number 3 stays 3, but number 1 becomes 8.
    // The second test tells whether the loop found anything.
    if (!matches(k.Kl_SvebyNr)) {
        for (int i = 1; i <= D.NrOfSite; ++i)
            if (matches(i)) k.Kl_SvebyNr = static_cast<std::int16_t>(i);
        if (!matches(k.Kl_SvebyNr)) return false;
    }
    return true;
}

// The year folders below the climate folder (the program's folder when it
// is none); the climate folder's text.
std::string SetYearFolders(SVEBY16_DataClass& D, std::filesystem::path& climateDir, const ClimateLoadContext& ctx) {
    // This changes the caller's variable, so the search for the climate file uses the same folder,
    // and a successful load stores it in the context.
    if (!IsFolder(climateDir)) climateDir = ctx.programDir;
    std::string dirText = PathToStored(climateDir);
    // The slot numbers are the year numbers 0..4. The closing slash is needed because file names
    // are appended to these texts directly.
    D.SetFileplace(0, dirText + "/Sveby16/");
    D.SetFileplace(1, dirText + "/Sveby15/");
    D.SetFileplace(2, dirText + "/Sveby162/");
    D.SetFileplace(3, dirText + "/Sveby18/");
    D.SetFileplace(4, dirText + "/Sveby19/");
    // Files may have been placed since start-up.
    D.FindSiteFiles(nullptr);
    return dirText;
}

// The reference site's climate file is not in the climate folder.
void TellMissingClimateFile(const ClimateTables& k, const StandardYearState& s, ClimateLoadContext& ctx,
                            const std::filesystem::path& climateDir, std::int32_t fileNr) {
    const SVEBY16_DataClass& D = s.SvebySites;
    // One message naming every file the site lacks and where it goes;
    // the site windows offer the climate-folder locator.
    const StandardSiteFileCheck check(climateDir, s.Kl_SvebyYear);
    std::vector<NeededClimateFile> missing = check.Missing(D, k.Kl_SvebyNr);
    // The check may find nothing missing although the search did; the message then names the
    // number pattern, such as "57409 *.clm", so that it is not left without a file.
    if (missing.empty()) missing.push_back({std::to_string(fileNr) + " *.clm", climateDir / "Sveby16"});
    ctx.say(MissingFilesText(missing, D.SiteName(k.Kl_SvebyNr, 0), ctx.texts, ctx.programDir), {},
            MessageIcon::Warning);
}

// The reference site's climate file found: its name, path and the site
// name it carries after its number.
std::filesystem::path NameReferenceClimateFile(ClimateTables& k, const std::filesystem::path& climateDir,
                                               const std::string& fileName, std::int32_t fileNr) {
    k.Ks_ClimateFile = fileName;
    k.Ks_ClimatePath = PathToStored(climateDir) + "/Sveby16/" + fileName;
    const std::string number = std::to_string(fileNr);
    // The site name lies between the number and the next dot: for "57409 Umeå.clm" and 57409 the
    // cut starts at 5, takes " Umeå" and trims it to "Umeå". If the number does not occur, the cut
    // starts at 0.
    std::size_t at = fileName.find(number);
    std::size_t from = at == std::string::npos ? 0 : at + number.size();
    std::size_t dot = fileName.find('.', from);
    k.Ks_SiteName = Trim(fileName.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    return PathFromStored(k.Ks_ClimatePath);
}

// The reference site's numbered climate file into the copy.
void ReadReferenceClimateFile(ClimateTables& k, const StandardYearState& s, ClimateLoadContext& ctx,
                              const SvebyYearVariant* variant, const std::filesystem::path& climatePath,
                              std::int32_t fileNr, const std::string& pattern, Step& step, bool& fileOpen) {
    Bytes bytes = ReadFileBytes(climatePath);
    // Set only once the bytes are read, and left true if anything below throws, so the caller's
    // handler can tell a bad file content from other failures.
    fileOpen = true;
    BinaryReader in(bytes);
    // The head and the tables are read through the same reader, so the head must come first; the
    // tables begin where it stops.
    k.MyClimate.LoadFromFile(fileNr, &in, ctx.ui, ctx.texts, ctx.readText);
    k.MyClimate.FileGeneration = 2;
    ClimateFileData data = ReadClimateFileTables(in, step);
    // A damaged file is refused, never calculated on.
    CheckClimateFileValues(data, climatePath.filename().string());
    ApplyClimateFileData(data, k);
    // A bad zone block is only reported; the load goes on with the data applied above.
    if (data.zoneBlockBad) ctx.say(TextOrDefault(ctx.texts, 11197, "error last part of 2010"));
    fileOpen = false;
    // These lines must follow the reading, so that the project's number and chosen name stand.
    // With year 0 the name "Umeå" becomes "Umeå(Sveby 2016 typiskt år)"; a special site gets no
    // addition.
    k.MyClimate.SiteNr = k.Kl_SiteNr;
    k.MyClimate.Name = s.Ks_SvebySiteName;
    if (variant && variant->year >= 0) k.MyClimate.Name += variant->title;
    k.MyClimate.mvarFileName = k.Ks_ClimateFile;
    k.MyClimate.FilenameFull = pattern;
}

// The statistics (in the year's folder for a test year) and humidity companions.
void ReadYearCompanions(ClimateTables& k, const StandardYearState& s, const SvebyYearVariant* variant,
                        const std::filesystem::path& climateDir, const std::filesystem::path& climatePath) {
    std::filesystem::path sta;
    if (variant && variant->staInYearFolder) {
        // In a test year the file is sought by the first word of the name without Swedish letters:
        // "Växjö" gives "Vaxjo*.sta" in the year's folder. A name without a space is used whole,
        // and the first match returned is taken.
        std::string name = s.Ks_SvebySiteName;
        ReplaceAll(name, "Ö", "O");
        ReplaceAll(name, "ö", "o");
        ReplaceAll(name, "Ä", "A");
        ReplaceAll(name, "ä", "a");
        ReplaceAll(name, "Å", "A");
        ReplaceAll(name, "å", "a");
        const std::string word = name.substr(0, name.find(' '));
        auto m = FindFilesMatching(climateDir / FolderName(variant->folder), word + "*.sta");
        if (!m.empty()) sta = m.front();
    } else {
        sta = Companion(climatePath, ".sta");
    }
    if (PathExists(sta)) {
        k.Kl_StaFileFound = 1;
        ReadStaFile(ReadFileText(sta), k);
    } else {
        k.Kl_StaFileFound = 0;
    }
    // The humidity file is sought beside the numbered climate file in a test year too. A missing
    // companion only clears its flag, while an exception from reading one ends the whole load.
    auto hum = Companion(climatePath, ".hum");
    k.Kl_HumPresent = hum.empty() ? 0 : 1;
    if (!hum.empty()) ReadHumFile(ReadFileText(hum), k);

}

// The year's hourly file must be there; a missing normal-year file is told.
bool YearFilePresent(const ClimateTables& k, const StandardYearState& s, ClimateLoadContext& ctx) {
    const SVEBY16_DataClass& D = s.SvebySites;
    // Special sites, with year -1, pass without a check. For the others only the chosen year's
    // missing file returns false; a missing normal-year file is reported and the load goes on.
    if (s.Kl_SvebyYear >= 0 && s.Kl_SvebyYear <= 4) {
        // Say which file is missing, not only the folder.
        const std::string site = SVEBY16_DataClass::RemoveSwedSign(D.SiteName(k.Kl_SvebyNr, 0));
        const std::filesystem::path folder = PathFromStored(D.Fileplace(s.Kl_SvebyYear));
        if (D.FileName(k.Kl_SvebyNr, s.Kl_SvebyYear).empty()) {
            // The same wording as every other missing climate file, its folder below the data folder.
            const std::vector<NeededClimateFile> missing = {{site + YearOfVariant(s.Kl_SvebyYear) + ".csv", folder}};
            ctx.say(MissingFilesText(missing, D.SiteName(k.Kl_SvebyNr, 0), ctx.texts, ctx.programDir), {},
                    MessageIcon::Warning);
            return false;
        }
        const std::string normal = D.SVEBY_Name(k.Kl_SvebyNr);
        if (normal.empty() || !IsFile(PathFromStored(D.Fileplace(0) + normal)))
            ctx.say(ctx.text(9002) +
                    (normal.empty() ? site : FolderBelow(PathFromStored(D.Fileplace(0) + normal), ctx.programDir)));
    }
    return true;
}

}  // namespace

bool LoadSvebyClimate(ClimateTables& live, StandardYearState& liveSveby, ClimateLoadContext& ctx) {
    // Everything is read into copies; the project changes only when the
    // whole load has succeeded.
    ClimateTables k = live;
    StandardYearState s = liveSveby;
    SVEBY16_DataClass& D = s.SvebySites;
    std::filesystem::path climateDir = ctx.climateDir;
    Step step;
    bool fileOpen = false;
    const SvebyYearVariant* variant = FindSvebyYearVariant(s.Kl_SvebyYear);
    const std::int32_t requested = 0;

    try {
        step.value = 1;
        k.MyClimate.NrOfRead = 0;
        std::string pattern;
        std::filesystem::path climatePath;
        std::int32_t fileNr = 0;
        // Each round matches the site and searches the folder again, because a file can vanish
        // after it was found. The loop is left by `break` once the file exists; the third miss
        // gives up.
        for (int attempt = 1;; ++attempt) {
            step.value = 2;
            if (variant) {
                if (!MatchVariantSite(k, s, variant)) return false;
            }
            step.value = 3;
            ++k.MyClimate.NrOfRead;
            k.Kv_ClimateShift.fill(0);
            // With site number 0 the load ends here as a success: only the matched site number and
            // the folder text reach the live state, and the other changes to the copies are
            // dropped.
            if (k.MyClimate.SiteNr == requested) {
                live.Kl_SvebyNr = k.Kl_SvebyNr;
                liveSveby.Ks_SvebyFolder = s.Ks_SvebyFolder;
                return true;
            }
            step.value = 4;
            fileNr = D.KD7_NR(k.Kl_SvebyNr);
            k.Kl_BBR2006Zone = 0;
            k.Kl_BBR2008Zone = 0;

            step.value = 5;
            const std::string dirText = SetYearFolders(D, climateDir, ctx);

            step.value = 6;
            pattern = dirText + "/Sveby16/" + std::to_string(fileNr) + "*.CLM";
            // The pattern stands in for the site name until a file is found, when
            // NameReferenceClimateFile replaces it.
            k.Ks_SiteName = pattern;
            auto found = FindFilesMatching(climateDir / "Sveby16", std::to_string(fileNr) + "*.CLM");
            std::string fileName = found.empty() ? std::string() : found.front().filename().string();

            if (fileName.empty()) {
                step.value = 7;
                TellMissingClimateFile(k, s, ctx, climateDir, fileNr);
                return false;  // the previous climate stays
            }

            step.value = 8;
            climatePath = NameReferenceClimateFile(k, climateDir, fileName, fileNr);
            if (PathExists(climatePath)) break;
            ctx.say(ctx.text(1233) + k.Ks_SiteName);
            if (attempt >= kMaxAttempts) return false;
        }

        step.value = 9;
        ReadReferenceClimateFile(k, s, ctx, variant, climatePath, fileNr, pattern, step, fileOpen);

        step.value = 10;
        // An empty test mode is ruled out first, so that it cannot match a text that is empty too.
        if (!ctx.testMode.empty() && ctx.testMode == ctx.text(1202))
            ctx.say(ctx.text(1250) + std::to_string(k.Kv_RowTable(0, 0)) + " / " +
                           std::to_string(k.Kv_RowTable(1, 0)) + "\n" + ctx.text(1251) +
                           std::to_string(k.Kv_RowTable(2, 0)) + " / " + std::to_string(k.Kv_RowTable(3, 0)));
        k.SOLBELASTNING = true;

        step.value = 11;
        ReadYearCompanions(k, s, variant, climateDir, climatePath);

        step.value = 12;
        // The copy began with the previous climate's flag, so it is cleared before this site's
        // ".stf" file is sought.
        k.MyClimate.DetaljedTemp = false;
        auto stf = Companion(climatePath, ".stf");
        if (!stf.empty()) k.MyClimate.SetDetailedTemp(stf);

        step.value = 13;
        if (!YearFilePresent(k, s, ctx)) return false;

        step.value = 14;
        // The year must be set before CalcCorr runs. CalcCorr works on the copies, so its false
        // still leaves the live climate untouched.
        D.Generation = s.Kl_SvebyYear;
        SvebyHourTargets out{k.MyClimate, s.Kv_SvebyRadShare, s.Kl_SvebyRadShareOn, ctx.ui, ctx.texts};
        if (!D.CalcCorr(k.Kl_SvebyNr, k, out)) return false;
    } catch (const std::exception& e) {
        // A failure within the climate file is told by its reason alone; any other gets text 1255
        // in front.
        if (fileOpen)
            ctx.say(ReasonIn(e, ctx.texts), ctx.text(1254), MessageIcon::Warning);
        else
            ctx.say(ctx.text(1255) + "\n" + ReasonIn(e, ctx.texts), ctx.text(1254), MessageIcon::Warning);
        return false;
    }

    // From here on the load counts as done. The zone window comes last because it is handed the
    // live tables, which must already hold the new climate.
    live = std::move(k);
    liveSveby = std::move(s);
    ctx.climateDir = climateDir;
    ctx.climateFileName = live.Ks_ClimateFile;
    if (ctx.asksForZones(live)) ctx.showZoneWindow(live);
    return true;
}

// The callback keeps plain pointers, so the context and the year state must both outlive it. A
// copy of the context would carry a callback that still works on the original.
void ConnectStandardYearLoader(ClimateLoadContext& ctx, StandardYearState& sveby) {
    ClimateLoadContext* c = &ctx;
    StandardYearState* s = &sveby;
    ctx.loadSvebyClimate = [c, s](ClimateTables& tables) { return LoadSvebyClimate(tables, *s, *c); };
}

// Asks what MatchVariantSite asks, but changes nothing. An unknown year gives true, as the loader
// then skips the matching. The given number is tried first because it may lie outside 1..NrOfSite.
bool StandardYearSiteNamed(const SVEBY16_DataClass& D, int nr, int year, const std::string& name) {
    const SvebyYearVariant* variant = FindSvebyYearVariant(year);
    if (!variant) return true;
    if (SiteBearsName(D, nr, variant->year, name)) return true;
    for (int i = 1; i <= D.NrOfSite; ++i)
        if (SiteBearsName(D, i, variant->year, name)) return true;
    return false;
}

bool LoadProjectClimate(ClimateState& climate, ClimateLoadContext& ctx, std::int32_t siteNr, const std::string& name) {
    // The context's own callback is moved aside before connecting overwrites it, and is put back
    // after the load. In between, a standard-year load works on this project's year state.
    auto saved = std::move(ctx.loadSvebyClimate);
    ConnectStandardYearLoader(ctx, climate.standardYear);
    const bool ok = LoadClimateBySite(climate.tables, ctx, siteNr, name);
    ctx.loadSvebyClimate = std::move(saved);
    return ok;
}

}  // namespace kd7
