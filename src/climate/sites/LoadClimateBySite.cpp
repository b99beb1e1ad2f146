/*
 * Loads the climate of a site number into the program's climate tables. LoadClimateBySite calls
 * LoadTables, which finds the file (a built-in site's, a numbered one or one the user picks),
 * reads and checks it, and then reads the companion files of the same base name. This works on a
 * copy that is moved over the live tables at the end, so a missing or damaged file leaves the
 * climate as it was; a climate refused under the Estonian language is the exception. Messages go
 * through ClimateLoadContext::say, whose last words become the reason of a failed load.
 */
#include "climate/sites/LoadClimateBySite.h"

#include "base/Texts.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/sites/OwnClimate.h"
#include "climate/sites/SiteFiles.h"
#include "climate/ClimatInfoClass.h"
#include "climate/ClimateFile.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/ErrorReport.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/TextLines.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"

#include <system_error>

namespace kd7 {

namespace {

constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int32_t kTallinnSite = 337418;

// A file of that name in its folder, its case ignored ("Malmo.KLM").
std::filesystem::path Locate(const std::filesystem::path& p) {
    if (PathExists(p)) return p;
    if (auto found = FindFileIgnoreCase(p.parent_path(), p.filename().string())) return *found;
    return {};
}

// The companion file of a climate file: same folder and base name.
std::filesystem::path Companion(const std::filesystem::path& climateFile, const char* ext) {
    std::filesystem::path p = climateFile;
    p.replace_extension(ext);
    return Locate(p);
}

std::string Trim(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}


// Values of the ".hum" file: the number reader takes a comma as well.
double NumValue(std::string_view s) {
    std::string t(s);
    for (char& c : t)
        if (c == ',') c = '.';
    return Val(t);
}

std::string Tenths(float v) { return NumberText(RoundTo(v, 1)); }

}  // namespace

std::string DefaultClimateText(int number) {
    switch (number) {
    case 1227: return "Klimat: ";
    case 1228: return "Klimatfilen för orten finns inte.";
    case 1229: return "Kontrollera att klimatfilerna är installerade i klimatmappen.";
    case 1230: return "Tidigare klimat behålls.";
    case 1233: return "Ingen klimatfil hittades för ";
    case 1250: return "Högsta temperatur dag/natt: ";
    case 1251: return "Lägsta temperatur dag/natt: ";
    case 1252: return "Klimatfilen är skadad (kontrolltal)";
    case 1254: return " Klimatfilen kunde inte läsas. ";
    case 1255: return "Fel vid laddning av klimat";
    case 9000: return "Kan inte hitta klimatfilen med nr ";
    case 9001: return "Standardårsfilen finns inte: ";
    case 9002: return "Normalårsfilen saknas, strålningskorrektionen blir 1: ";
    default: return {};
    }
}

std::string ClimateLoadContext::text(int number) const {
    std::string t = texts ? texts(number) : std::string();
    return t.empty() ? DefaultClimateText(number) : t;
}

// Element 0 holds the number of fields as text; the fields follow from 1, each ended by its tab,
// and what stands after the last tab is not returned. With T for a tab, "-3T5T7T" gives "3", "-3",
// "5", "7". The array has 256 elements whatever the line holds, so callers must go by element 0,
// not by its size.
std::vector<std::string> SplitAtTabs(std::string_view line) {
    std::vector<std::string> out(256);
    int n = 0;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        if (n == 255) throw WordedFormatError(19214, "more than 255 tabs on a line");
        out[static_cast<std::size_t>(++n)] = std::string(line.substr(start, tab - start));
        start = tab + 1;
    }
    out[0] = std::to_string(n);
    return out;
}

// Fills the three tables from consecutive blocks of 201 lines, one line for each class from -100
// to 100, so the text needs at least 603 lines. A line is a label, then tab-separated values for
// column 0 (the year) and months 1 to 12; columns without a value keep their earlier contents.
void ReadStaFile(std::string_view text, ClimateTables& k) {
    auto lines = SplitLines(text);
    std::size_t li = 0;
    DynArray<std::int16_t, 2>* tables[3] = {&k.Kl_TempDistribution1, &k.Kl_TempDistribution2,
                                              &k.Kl_TempDistribution3};
    // Read into copies, so that a short or bad file changes nothing.
    DynArray<std::int16_t, 2> read[3] = {*tables[0], *tables[1], *tables[2]};
    for (auto& h : read) {
        for (int c = -100; c <= 100; ++c) {
            if (li >= lines.size()) throw WordedFormatError(19215, "Input past end of file");
            std::string_view line = lines[li++];
            std::size_t pos = line.find('\t');
            if (pos == std::string_view::npos) continue;  // a label alone fills nothing
            int col = 0;
            std::size_t start = pos + 1;
            while (true) {
                std::size_t tab = line.find('\t', start);
                std::string_view field = line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
                // The field after the last tab ends the line. When thirteen values each end in a
                // tab, col is already 13 here and the empty rest is dropped.
                if (tab == std::string_view::npos) {
                    // An empty last field ("...\t" at the line end) is a 0 like any other text without a number.
                    if (col <= 12) h(col, c) = CInt(Val(field));
                    break;
                }
                if (col > 12) throw WordedFormatError(19216, "more than 13 values in a line of the temperature distribution");
                h(col, c) = CInt(Val(field));
                ++col;
                start = tab + 1;
            }
        }
    }
    // The shares come from the first table only, and working them out also writes its month sums
    // into class 101. That step can throw, so it runs on copies before the tables are assigned.
    DynArray<float, 3> share = k.Kv_MonthPartOfClass;
    MonthSharesOfDistribution(read[0], share);
    for (int i = 0; i < 3; ++i) *tables[i] = read[i];
    k.Kv_MonthPartOfClass = share;
}

// Sums each column into class 101, then gives the part of a class's yearly hours that falls in
// month m, scaled to the month's true length. With 8760 hours in the year and 744 in January the
// scale is 31 / 365 * 8760 / 744 = 1, so 10 of a class's 100 hours give 0.1; with only 372 hours
// in January the scale is 2 and the share 0.2.
void MonthSharesOfDistribution(DynArray<std::int16_t, 2>& H, DynArray<float, 3>& share) {
    for (int m = 0; m <= 12; ++m) {
        int sum = 0;
        for (int c = -100; c <= 100; ++c) sum += H(m, c);
        H(m, 101) = CInt(sum);
    }
    for (int c = -100; c <= 100; ++c) {
        // The class's yearly count is a divisor below, so a class without hours is skipped and its
        // shares stay as they were passed in.
        if (H(0, c) <= 0) continue;
        for (int m = 1; m <= 12; ++m) {
            if (H(m, 101) == 0) throw WordedFormatError(11194, "a month of the temperature distribution has no hours");
            share(0, m, c) = static_cast<float>(static_cast<double>(H(m, c)) / H(0, c) * kMonthLength[m] / 365.0 *
                                                H(0, 101) / H(m, 101));
        }
    }
}

// Builds a new table by degree (-50 to 50) and humidity index (0 to 100), which replaces the old
// one only after the whole text has been read. The first line is not read. In the others field 1
// is the temperature and field j goes to index j - 2: with T for a tab, "-3T5T7T" sets hum(-3, 0)
// to 5 and hum(-3, 1) to 7.
void ReadHumFile(std::string_view text, ClimateTables& k) {
    DynArray<std::int16_t, 2> hum{{{{-50, 50}, {0, 100}}}};
    auto lines = SplitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto f = SplitAtTabs(lines[i]);
        int n = std::stoi(f[0]);
        // A line without a tab, such as an empty last line, has no field 1 and is passed over.
        if (n < 1) continue;
        double t = Fix(NumValue(f[1]));
        if (t < -50 || t > 50) throw WordedFormatError(11195, "a temperature outside -50 to +50 degrees in the humidity file");
        for (int j = 2; j <= n && j <= 102; ++j)
            hum(static_cast<int>(t), j - 2) = CInt(Fix(NumValue(f[static_cast<std::size_t>(j)])));
    }
    k.Kl_HumidityHours = hum;
}

// Keeps the words before showing them, because LoadClimateBySite stores the last message of a load
// as the reason when it fails.
void ClimateLoadContext::say(std::string_view words, std::string_view title, MessageIcon icon) {
    lastSaid = words;
    ui.message(words, title, icon);
}

namespace {

// A built-in site's file: its path, none (said) when it is missing.
std::filesystem::path BuiltInClimatePath(ClimateTables& k, ClimateLoadContext& ctx, const BuiltInSite* builtIn,
                                         const std::string& name, const std::filesystem::path& climateDir) {
    if (!ctx.testMode.empty() && ctx.testMode == ctx.diagnosticWord)
        ctx.say(ctx.text(1227) + k.MyClimate.Name);
    // A drive letter marked a full path; here a full path starts with "/".
    if (name.find(':') != std::string::npos || (!name.empty() && name.front() == '/')) {
        k.Ks_ClimatePath = k.MyClimate.Name;
    } else {
        k.Ks_ClimateFile = builtIn->fileName;
        k.Ks_SiteName = builtIn->loaderSiteName;
        k.Ks_ClimatePath = PathToStored(climateDir / "klm" / builtIn->fileName);
    }
    std::filesystem::path path = Locate(PathFromStored(k.Ks_ClimatePath));
    if (path.empty()) {
        ctx.say(ctx.text(1228) + "\n" + ctx.text(1229) + "\n" + ctx.text(1230) + "\n" +
                FolderBelow(PathFromStored(k.Ks_ClimatePath), ctx.programDir));
        return {};
    }
    return path;
}

// A numbered climate file of the climate folder, or one the user chooses:
// its path, none when there is none (said, or the choice was cancelled).
std::filesystem::path NumberedClimatePath(ClimateTables& k, ClimateLoadContext& ctx, std::int32_t n,
                                          const std::string& name, std::filesystem::path& climateDir) {
    std::string found;
    // A name containing .KLM is taken as the file name itself. Otherwise number and name begin the
    // pattern: 12 and "Lund" look for "12Lund*.CLM", and the first match is used.
    if (ToUpperUtf8(name).find(".KLM") != std::string::npos) {
        found = name;
    } else {
        // climateDir is the caller's variable: a folder changed here or below is kept in the
        // context once the load succeeds.
        if (!IsFolder(climateDir)) climateDir = ctx.programDir;
        auto matches = FindFilesMatching(climateDir, std::to_string(n) + name + "*.CLM");
        if (!matches.empty()) found = matches.front().filename().string();
    }
    if (found.empty()) {
        ctx.say(TextWith(ctx.texts, 15085, "Kan inte hitta klimatfilen med nr %1 (%2) i mappen %3.",
                         {std::to_string(n), std::to_string(n) + name + "*.clm", FolderBelow(climateDir, ctx.programDir)}),
                {}, MessageIcon::Warning);
        if (PathExists(ctx.infoFile)) {
            if (ctx.climatInfo) {
                const std::string damaged = ReadClimatInfoFile(*ctx.climatInfo, ctx.infoFile, ctx.texts);
                if (!damaged.empty()) ctx.say(damaged, {}, MessageIcon::Warning);
                ctx.climatInfo->SetClimateNr(n);
            }
        } else {
            ctx.say(TextWith(ctx.texts, 11201, "NoFile:%1", {FolderBelow(ctx.infoFile, ctx.programDir)}));
        }
        // The user is asked only when the folder holds climate files to choose from; otherwise the
        // Climate folder under the base folder is tried with the same pattern.
        if (IsFolder(climateDir) && !FindFilesMatching(climateDir, "*.CLM").empty()) {
            FileChoice choice;
            choice.title = TextOrDefault(ctx.texts, 15084, "Välj klimatfil");
            choice.filter = TextOrDefault(ctx.texts, 15082, "Klimatfiler") + " (*.clm)|*.clm";
            choice.folder = climateDir;
            if (auto chosen = ctx.ui.chooseFile(choice)) {
                climateDir = chosen->parent_path();
                found = chosen->filename().string();
            }
        } else {
            auto other = ctx.baseFolder / "Climate";
            auto matches = FindFilesMatching(other, std::to_string(n) + name + "*.CLM");
            if (!matches.empty()) {
                climateDir = other;
                found = matches.front().filename().string();
            }
        }
        // The first message said what is missing; a cancelled choice says nothing more.
        if (found.empty()) return {};  // the previous climate stays
    }
    k.Ks_ClimateFile = found;
    k.Ks_ClimatePath = PathToStored(climateDir / PathFromStored(found));
    const std::string number = std::to_string(n);
    std::string fileName = PathFromStored(found).filename().string();
    // The site name is what stands between the number and the next dot, without outer blanks: "12
    // Lund.clm" with 12 gives "Lund". A chosen file without the number in its name gives
    // everything up to its first dot.
    std::size_t at = fileName.find(number);
    std::size_t from = at == std::string::npos ? 0 : at + number.size();
    std::size_t dot = fileName.find('.', from);
    k.Ks_SiteName = Trim(fileName.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    std::filesystem::path path = Locate(PathFromStored(k.Ks_ClimatePath));
    if (path.empty())
        throw WordedFileError(11196, "File not found: %1", {k.Ks_ClimatePath}, FileFault::Missing);
    return path;
}

// The file's head and class tables into the copy.
void ReadClimateFileInto(ClimateTables& k, ClimateLoadContext& ctx, std::int32_t n, const std::filesystem::path& path,
                         const BuiltInSite* builtIn, Step& step, bool& fileOpened) {
    Bytes bytes = ReadFileBytes(path);
    // Set once the bytes are in memory and cleared at the end, so that the handler in LoadTables
    // can tell a failure inside the contents from a file that could not be read or a bad companion
    // file.
    fileOpened = true;
    BinaryReader in(bytes);
    // A built-in file passes no reader for its head, so its tables are read from the first byte.
    // For other files the head and the tables share one reader, so these two calls cannot change
    // places.
    k.MyClimate.LoadFromFile(n, builtIn ? nullptr : &in, ctx.ui, ctx.texts, ctx.readText);
    k.MyClimate.FileGeneration = builtIn ? 0 : 2;
    ClimateFileData data = ReadClimateFileTables(in, step);
    // A damaged file is refused, never calculated on.
    CheckClimateFileValues(data, path.filename().string());
    ApplyClimateFileData(data, k);
    // A bad last block is only reported and the load goes on; a load that succeeds clears
    // LoadFailure, so these words are not kept as a failure.
    if (data.zoneBlockBad) ctx.say(TextOrDefault(ctx.texts, 11197, "error last part of 2010"));
    fileOpened = false;
}

// With Estonian as the language only an Estonian climate is taken: the
// first read goes on to Tallinn, a second refuses the file.
enum class Estonian { Kept, Retry, Refused };
// Retry changes the caller's n, and the caller must read again with it. After Refused, k has been
// moved from and must not be used.
Estonian EstonianClimateOnly(ClimateTables& live, ClimateTables& k, ClimateLoadContext& ctx, std::int32_t& n) {
    if (ctx.languageCode == 2 && k.MyClimate.SiteArea != 2 &&
        !(k.Ks_SiteName == "Tallinn" && k.Kl_SiteNr == kTallinnSite)) {
        if (k.MyClimate.NrOfRead == 1) {
            n = kTallinnSite;
            // A number other than Tallinn's keeps the check at the top of the loop in LoadTables
            // from taking the next pass as already loaded.
            k.MyClimate.SiteNr = 999;
            k.Kl_SiteNr = kTallinnSite;
            k.Ks_SiteName = "Tallinn";
            return Estonian::Retry;
        }
        // Unlike a missing or damaged file, a refusal changes the live climate: it receives this
        // copy with the solar table zeroed, the class hours cut to a tenth (250 becomes 25) and
        // the name replaced by a warning.
        k.Kv_SolarTable.fill(0);
        for (int p = 1; p <= 2; ++p)
            for (int col = 1; col <= 5; ++col)
                for (int t = -100; t <= 100; ++t) {
                    k.Kl_ClassHours(p, col, t) = CInt(k.Kl_ClassHours(p, col, t) / 10.0);
                    k.Kl_ClassHoursCopy(p, col, t) = CInt(k.Kl_ClassHoursCopy(p, col, t) / 10.0);
                }
        k.MyClimate.Name = "Unvalid climatefile!";
        live = std::move(k);
        ctx.say(TextOrDefault(ctx.texts, 11198, "Unvalid climatefile!"));
        return Estonian::Refused;
    }
    return Estonian::Kept;
}

// What the loaded file names, and its companion files.
void ReadClimateCompanions(ClimateTables& k, ClimateLoadContext& ctx, std::int32_t n) {
    k.MyClimate.SiteNr = k.Kl_SiteNr;
    k.MyClimate.Name = k.Ks_SiteName;
    k.MyClimate.mvarFileName = k.Ks_ClimateFile;
    k.MyClimate.FilenameFull = k.Ks_ClimatePath;
    if (!ctx.testMode.empty() && ctx.testMode == ctx.text(1202))
        ctx.say(ctx.text(1250) + Tenths(k.Kv_RowTable(0, 0)) + " / " + Tenths(k.Kv_RowTable(1, 0)) + "\n" +
                       ctx.text(1251) + Tenths(k.Kv_RowTable(2, 0)) + " / " + Tenths(k.Kv_RowTable(3, 0)));
    k.SOLBELASTNING = true;

    const std::filesystem::path climateFile = PathFromStored(k.Ks_ClimatePath);
    auto sta = Companion(climateFile, ".sta");
    // The flag records that the file exists, also for a built-in site, whose .sta file is not
    // read; the menu item depends on this flag alone.
    k.Kl_StaFileFound = sta.empty() ? 0 : 1;
    if (!sta.empty() && !FindBuiltInSite(n)) ReadStaFile(ReadFileText(sta), k);
    // Without its statistics a file gives no month split: none is kept
    // from the climate loaded before.
    if (sta.empty() && !FindBuiltInSite(n)) k.Kv_MonthPartOfClass.fill(0);
    // A built-in site's file carries no month tables and no position:
    // the generator's tables and the station's latitude.
    if (FindBuiltInSite(n)) {
        SetBuiltInMonthTables(k, n);
        k.MyClimate.Latitude = BuiltInLatitude(n);
        k.MyClimate.Longitude = BuiltInLongitude(n);
        // Nor a mean temperature: the mean of its hours, which the own
        // climate's mean shift aims at.
        k.MyClimate.AverageTemperature = static_cast<float>(ClassHoursMean(k.Kl_ClassHoursCopy));
    }
    auto hum = Companion(climateFile, ".hum");
    k.Kl_HumPresent = hum.empty() ? 0 : 1;
    if (!hum.empty()) ReadHumFile(ReadFileText(hum), k);
    // Cleared first, since the copy may still carry the flag of the climate before, and without an
    // .stf file nothing below would reset it.
    k.MyClimate.DetaljedTemp = false;
    auto stf = Companion(climateFile, ".stf");
    if (!stf.empty()) k.MyClimate.SetDetailedTemp(stf);
    // The tables are the file's now: no own climate is left in them.
    k.Kl_OwnClimateMode = 0;
}

// The climate menu's information items, as the loaded climate has them.
void ShowClimateInformationItems(const ClimateTables& live, ClimateLoadContext& ctx) {
    if (ctx.menu) {
        ctx.menu->setClimateItem(1, live.Kl_StaFileFound ? TextOrDefault(ctx.texts, 6193, "Information om temperaturfördelning") : "",
                                 live.Kl_StaFileFound != 0);
        ctx.menu->setClimateItem(2, live.Kl_HumPresent ? TextOrDefault(ctx.texts, 11202, "Information om luftfuktighet") : "", live.Kl_HumPresent != 0);
        ctx.menu->setClimateSeparator(live.Kl_StaFileFound != 0 || live.Kl_HumPresent != 0);
    }
}

bool LoadTables(ClimateTables& live, ClimateLoadContext& ctx, std::int32_t n, const std::string& nameIn) {
    // This comes before everything else, even the already-loaded check: the context's own loader
    // works directly on the live tables and its answer is returned as it is.
    if (live.Kl_SvebyNr > 0) {
        if (ctx.loadSvebyClimate) return ctx.loadSvebyClimate(live);
        ctx.say(TextOrDefault(ctx.texts, 11199, "Standard-year climates are not available in this installation."));
        return false;
    }
    if (n == live.MyClimate.SiteNr) return true;  // already loaded

    const std::string name = nameIn;
    // Everything is read into a copy; the project's climate changes only
    // when the whole load has succeeded.
    ClimateTables k = live;
    // Also a copy: NumberedClimatePath may change it, and a failed load must leave the context's
    // folder alone.
    std::filesystem::path climateDir = ctx.climateDir;
    Step step;
    bool fileOpened = false;
    bool loaded = false;
    bool ok = true;
    try {
        k.MyClimate.NrOfRead = 0;
        // Runs a second time only when EstonianClimateOnly asks for a retry with n changed to
        // Tallinn; NrOfRead, counted up on each pass, turns a second mismatch into a refusal.
        while (true) {
            ++k.MyClimate.NrOfRead;
            k.Kv_ClimateShift.fill(0);
            if (n == k.MyClimate.SiteNr) return true;
            k.Kl_BBR2006Zone = 0;
            k.Kl_BBR2008Zone = 0;

            std::filesystem::path path;
            const BuiltInSite* builtIn = FindBuiltInSite(n);
            if (builtIn) {
                path = BuiltInClimatePath(k, ctx, builtIn, name, climateDir);
                if (path.empty()) return false;
            } else {
                path = NumberedClimatePath(k, ctx, n, name, climateDir);
                if (path.empty()) return false;
            }

            ReadClimateFileInto(k, ctx, n, path, builtIn, step, fileOpened);

            const Estonian estonian = EstonianClimateOnly(live, k, ctx, n);
            if (estonian == Estonian::Retry) continue;
            if (estonian == Estonian::Refused) return false;
            break;
        }

        ReadClimateCompanions(k, ctx, n);
        loaded = true;
    } catch (const std::exception& e) {
        ok = false;
        // The reason under the reader's title: how far the reader came is no news to the user.
        if (fileOpened)
            ctx.say(ReasonIn(e, ctx.texts), ctx.text(1254), MessageIcon::Critical);
        else
            ctx.say(ctx.text(1255) + "\n" + ReasonIn(e, ctx.texts), ctx.text(1254), MessageIcon::Critical);
    }
    if (!ok || !loaded) return false;

    // From here k has been moved from, so the rest reads live. The context's folder and file name
    // change together with the climate, and the menu and the zone window see the new tables.
    live = std::move(k);
    ctx.climateDir = climateDir;
    ctx.climateFileName = live.Ks_ClimateFile;
    ShowClimateInformationItems(live, ctx);
    if (ctx.asksForZones(live)) ctx.showZoneWindow(live);
    return true;
}

}  // namespace

// Clears the last message before loading, so that a reason left by an earlier load cannot be taken
// for this one's; success also wipes the stored LoadFailure.
bool LoadClimateBySite(ClimateTables& live, ClimateLoadContext& ctx, std::int32_t n, const std::string& name) {
    ctx.lastSaid.clear();
    if (LoadTables(live, ctx, n, name)) {
        live.LoadFailure.clear();
        return true;
    }
    // The general sentence covers a failure that said nothing through the context, such as a
    // loadSvebyClimate that just returns false.
    live.LoadFailure = ctx.lastSaid.empty()
                           ? TextWith(ctx.texts, 11203, "Klimatet för ort %1 kan inte läsas.", {std::to_string(n)})
                           : ctx.lastSaid;
    return false;
}

}  // namespace kd7
