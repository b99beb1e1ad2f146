/*
 * Holds the state and decisions behind the file windows. For the recent files and the backup days,
 * values are loaded into public text fields, edited there, and written back by a store step.
 * RecentFilesForm needs Load before editing and Store to keep the result. RestoreRunsForm::Load
 * fills the shown lines and their paths in step, so that Chosen can turn a line index back into a
 * path. Typed whole numbers go through LongCheck with a lower bound of 1, which leaves its
 * fallback 0 free to mean "refused". Version stamps, copy names and the manual places are handled
 * by free functions that work on what the caller passes in.
 */
#include "session/FileAdminForms.h"

#include "files/RunBackup.h"
#include "platform/AtomicFile.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>
#include <utility>

namespace kd7 {

namespace fs = std::filesystem;

namespace {
// Gives text n of the language, or the fallback when there is no text source, the text is empty,
// or it starts with '<', which is taken as no usable text. The empty test must come first, since
// front() on an empty string is undefined.
std::string Said(const kd7::Texts& text, int n, const char* fallback) {
    const std::string t = text ? text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}
}  // namespace

// ---- recent files ----

std::int32_t LongCheck(const std::string& text, std::int32_t lo, std::int32_t hi, std::int32_t fallback) {
    // Only blanks are trimmed, not tabs. " 12 " gives 12, while "12.5", "12 3" and "+12" give the
    // fallback, because the digits must reach the end of the trimmed text and from_chars takes no
    // plus sign.
    std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    if (b == std::string::npos) return fallback;
    const std::string t = text.substr(b, e - b + 1);
    // Parsed wider than the result, so a number just past 32 bits is still read correctly and then
    // refused by the range test. One too large even for this type sets ec.
    long long v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return fallback;
    if (v < lo || v > hi) return fallback;
    return static_cast<std::int32_t>(v);
}

// Only the reference is kept, so the settings must outlive the form. The fields stay at their
// defaults until Load.
RecentFilesForm::RecentFilesForm(ProgramSettings& settings) : settings_(settings) {}

void RecentFilesForm::Load() {
    actText = std::to_string(settings_.ProjectFileMemoryNrAct);
    maxText = std::to_string(settings_.ProjectFileMemoryNrMax());
    entries.clear();
    // Places in the settings count from 1 and entries from 0, so place 1 becomes entries[0].
    // Reading stops at place 15 even if the stored count is higher.
    for (int i = 1; i <= settings_.ProjectFileMemoryNrAct && i <= 15; ++i)
        entries.push_back(settings_.ProjectFileMemory(i));
    selected = -1;
    selectedText.clear();
    editFrameShown = false;
}

void RecentFilesForm::Select(int k) {
    // An index outside the list becomes -1. Edit and ChangeIt test only for a non-negative index
    // before they use it, so they depend on this.
    selected = (k >= 0 && k < static_cast<int>(entries.size())) ? k : -1;
    editFrameShown = true;
}

void RecentFilesForm::Edit() {
    if (selected >= 0) selectedText = entries[static_cast<std::size_t>(selected)];
}

// Changes the form's list alone; the settings see the new name when Store runs. An empty edit
// field leaves the entry as it was.
void RecentFilesForm::ChangeIt() {
    if (selected >= 0 && !selectedText.empty()) entries[static_cast<std::size_t>(selected)] = selectedText;
}

void RecentFilesForm::Add() {
    // The placeholder is not empty, so Store treats it like any other entry unless ChangeIt has
    // replaced it. No limit is checked here; Store stops writing at the maximum.
    entries.push_back(kPlaceholder);
    editFrameShown = true;
    actText = std::to_string(entries.size());
}

void RecentFilesForm::Remove() {
    const int n = static_cast<int>(entries.size());
    if (n == 0 || selected < 0 || selected >= n) return;
    if (n == 1) {
        entries.clear();
        editFrameShown = false;
    } else {
        entries.erase(entries.begin() + selected);
        actText = std::to_string(n - 1);
    }
    // The entries behind the removed one have moved up a place, so the old index would now point
    // at a different file.
    selected = -1;
}

void RecentFilesForm::TypeMax(const std::string& text) {
    maxText = text;
    // The comma is changed in a copy only, so that "14,5" is read as 14.5 and capped to "14". Text
    // that is no number, or is not above the cap, stays in the field exactly as typed, and Store
    // decides whether it is usable.
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && end == t.data() + t.size() && v > kMaxEntries) maxText = std::to_string(kMaxEntries);
}

void RecentFilesForm::Store() {
    // The maximum goes first because it bounds both the active count in the next step and the
    // number of entries written below. A result of 0 means the field was refused, and the setting
    // then keeps its earlier value.
    if (const std::int32_t m = LongCheck(maxText, 1, kMaxEntries); m != 0) settings_.SetProjectFileMemoryNrMax(m);
    if (const std::int32_t a = LongCheck(actText, 1, settings_.ProjectFileMemoryNrMax()); a != 0)
        settings_.ProjectFileMemoryNrAct = a;
    int written = 0;
    // Empty entries are skipped without using up a place, so the list closes up: "A", "" and "B"
    // land in places 1 and 2.
    for (const std::string& e : entries) {
        if (e.empty()) continue;
        if (written >= settings_.ProjectFileMemoryNrMax()) break;
        settings_.SetProjectFileMemory(++written, e);
    }
    // Places past the list hold nothing: a shortened list stays short.
    for (int j = written + 1; j <= 15; ++j) settings_.SetProjectFileMemory(j, {});
    // The active count may not exceed the entries written. With 5 in the field and three non-empty
    // entries, it drops to 3. An emptied list gets its 0 here, since LongCheck refuses 0 above.
    if (written < settings_.ProjectFileMemoryNrAct) settings_.ProjectFileMemoryNrAct = written;
}

// ---- version stamps ----

const std::array<std::int32_t, 31>& VersionStamps() {
    // The position in this table is the line number that LookUpStamp returns and the order
    // VersionLines shows, so a new stamp must go in by age. The length 31 is part of the return
    // type and must change here and in the declaration together.
    static const std::array<std::int32_t, 31> stamps = {
        200001, 200101, 200201, 200301, 200401, 200501, 200601, 200701, 200801, 200901, 200902,
        200903, 200904, 200905, 200906, 200907, 200908, 200909, 200910, 201001, 201101, 201201,
        201202, 201203, 201204, 201205, 201301, 201401, 201501, 201601, 201701};
    return stamps;
}

std::vector<std::string> VersionLines() {
    std::vector<std::string> out;
    for (std::int32_t s : VersionStamps()) out.push_back("Version " + std::to_string(s));
    return out;
}

// Three outcomes: an unreadable file gives a message and no stamp; a known stamp gives its table
// line and no message; an unknown stamp gives the value, line -1 and a message that quotes it.
StampLookup LookUpStamp(const fs::path& file, const kd7::Texts& text) {
    StampLookup r;
    std::ifstream in(file, std::ios::binary);
    unsigned char b[4] = {};
    // A file of fewer than four bytes opens but fails in read, so it takes the same path as a
    // missing one.
    if (!in || !in.read(reinterpret_cast<char*>(b), 4)) {
        r.message = Said(text, 9412, "Kan inte läsa versionsdatum ur filen (den saknas eller är kortare än fyra byte): ") +
                    file.string();
        return r;
    }
    // The bytes are put together lowest first, whatever the byte order of the machine. The bytes
    // 40 50 43 48 (hex) become 0x48435040, which as a float is 200001.
    const std::uint32_t bits = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                               std::uint32_t(b[3]) << 24;
    float stamp = 0;
    // Copying the bits is the defined way to view them as a float; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&stamp, &bits, 4);
    r.stamp = stamp;
    const auto& table = VersionStamps();
    // Comparing floats with == is exact here: the stamps have six digits, and a float holds every
    // whole number up to 16777216.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<float>(table[i]) == stamp) {
            r.line = static_cast<int>(i);
            return r;
        }
    r.message = "Version are " + NumberText(stamp);
    return r;
}

// ---- run copies ----

namespace {

// What the user did before a run, as the copy's name keeps it (the name of
// the changed input), in the user's words; nothing for a name that is
// no word of a reader's (a window's or a control's name).
std::string ChangedInputWords(const std::string& name, const Texts& texts) {
    // The keys are compared byte for byte with the name kept in the file name, so they are data
    // rather than wording: altering the spelling of a key stops the copies that carry it from
    // being recognised. Several names may share one text number. The table is built once, on the
    // first call.
    static const std::map<std::string, std::pair<int, const char*>, std::less<>> words = {
        {"BBR_Options", {15319, "Inställningar för BBR-beräkningen"}},
        {"BBRText12", {15320, "Äldre upplaga av specifik energianvändning"}},
        {"BBRText13", {15321, "Energianvändning enligt BBR"}},
        {"KlomatTemp", {15322, "Inomhustemperaturer"}},
        {"Inomhustemperatur 2", {15323, "Inomhustemperatur"}},
        {"IndoorTempAverageShow", {15323, "Inomhustemperatur"}},
        {"EnergyProduce", {15324, "Energitillförsel"}},
        {"Byggnadskonstruktion", {15325, "Byggnadskonstruktion"}},
        {"ConstructSpec", {15325, "Byggnadskonstruktion"}},
        {"BuildPart", {15325, "Byggnadskonstruktion"}},
        {"Wall_Simple", {15325, "Byggnadskonstruktion"}},
        {"FasadeSpec", {15325, "Byggnadskonstruktion"}},
        {"Byggnad", {15326, "Byggnad"}},
        {"Byggnadsyta", {15326, "Byggnad"}},
        {"Bottenplatta", {15327, "Grundkonstruktion"}},
        {"Varmvatten", {15328, "Tappvarmvatten"}},
        {"Varmvatten II", {15328, "Tappvarmvatten"}},
        {"Klimatdata 2", {15329, "Klimatdata"}},
        {"Klimatdata 21", {15329, "Klimatdata"}},
        {"climate", {15329, "Klimatdata"}},
        {"Horizontalshading 2", {15330, "Horisontavskärmning"}},
        {"EditSunDelete", {15330, "Horisontavskärmning"}},
        {"Aktiv nattkyla", {15331, "Aktiv nattkyla"}},
        {"LatentCool", {15332, "Latent kyla"}},
        {"Schema", {15333, "Scheman"}},
        {"Personbelastningslista", {15334, "Personbelastning"}},
        {"Ekonomi", {15335, "Ekonomi"}},
        {"Brytpunkter", {15336, "Brytpunkter"}},
        {"AverageFlow", {15337, "Medelluftflöde"}},
        {"SolarCell_Form", {15338, "Solceller"}},
        {"SolarCell_ShowDetail_Form", {15338, "Solceller"}},
        {"Nytt projekt", {15339, "Nytt projekt"}},
        {"Laddning av fil", {15340, "Öppnat projekt"}},
        {"Load file", {15340, "Öppnat projekt"}},
        {"Restore oldrun", {15341, "Återställd körning"}},
        {"Totalanalys", {15342, "Åtgärdsanalys"}},
        {"Totalanalys 1", {15342, "Åtgärdsanalys"}},
        {"Totalanalys kopletering", {15342, "Åtgärdsanalys"}},
        {"Multiruns", {15343, "Flera körningar"}},
        {"FEBY12", {15344, "FEBY12"}},
        {"Recalc", {15345, "Omräkning"}},
        {"Refresh", {15345, "Omräkning"}},
        {"Starting KD7", {15345, "Omräkning"}},
        {"ChangeResults", {15345, "Omräkning"}},
        {"Res 3", {15345, "Omräkning"}},
        {"Res 4", {15345, "Omräkning"}},
        {"ResSiff", {15345, "Omräkning"}},
        {"ShowData", {15345, "Omräkning"}},
        {"ShowDatac", {15345, "Omräkning"}},
        {"ShowPattern", {15345, "Omräkning"}},
        {"MonthData", {15345, "Omräkning"}},
        {"Graph_Menu", {15345, "Omräkning"}},
        {"OptionsGraf", {15345, "Omräkning"}},
        {"Extrem_Show", {15345, "Omräkning"}},
        {"Grafisk meny 1", {15345, "Omräkning"}},
        {"ExcelExport", {15345, "Omräkning"}},
        {"Print", {15345, "Omräkning"}},
        {"Setindata 1", {15345, "Omräkning"}},
        {"AktivateProjGrunden 2", {15345, "Omräkning"}},
        {"Kommandotolk", {15345, "Omräkning"}},
        {"Heatdiffracton", {15345, "Omräkning"}},
        {"LO CLICK", {15345, "Omräkning"}},
        {"Res", {15345, "Omräkning"}},
        {"Inomhustempertur 4", {15323, "Inomhustemperatur"}},
        {"Inomhustempertur 5", {15323, "Inomhustemperatur"}},
        {"Inomhustempertur 6", {15323, "Inomhustemperatur"}},
        {"Inomhustempertur 7", {15323, "Inomhustemperatur"}},
        {"Inomhustempertur 8", {15323, "Inomhustemperatur"}},
        {"Inomhustempertur 10", {15323, "Inomhustemperatur"}},
        {"Horizontalshading 1", {15330, "Horisontavskärmning"}},
        {"Totalanalys Reset 1", {15342, "Åtgärdsanalys"}},
        {"Totalanalys Reset 2", {15342, "Åtgärdsanalys"}},
        {"Totalanalys Reset 3", {15342, "Åtgärdsanalys"}},
        {"Återställning", {15341, "Återställd körning"}},
        // The options window's run; the copies of earlier versions name it in Swedish.
        {"OptionForm", {19968, "Inställningar"}},
        {"Inställningar", {19968, "Inställningar"}},
        {"Benämningar", {19969, "Benämningar"}},
        {"Editsun", {19970, "Solinstrålning"}},
        {"energitaxa", {19971, "Energitaxa"}},
        {"Taxeändring", {19971, "Energitaxa"}},
        {"Sammankörning", {19972, "Sammankörning"}},
        {"Sammankörning 2", {19972, "Sammankörning"}},
        {"IMPORT FROM EXCEL", {19973, "Import från Excel"}},
        {"Val av ort", {19974, "Val av ort"}},
        // The editors' change hooks.
        {"Användarbaserat klimat", {10392, "Användarbaserat klimat"}},
        {"Energiförluster", {6207, "Energiförluster"}},
        {"Extra elanvändare", {12007, "Extra elanvändare"}},
        {"Fönsterlista", {14240, "Fönsterlista"}},
        {"Fönstervädring", {903, "Fönstervädring"}},
        {"Intern värmegenerering", {823, "Intern värmegenerering"}},
        {"Klimathållningssystem", {814, "Klimathållningssystem"}},
        {"Månadsavgränsningar", {6209, "Månadsavgränsningar"}},
        {"Provtryckningsvärden", {14241, "Provtryckningsvärden"}},
        {"Drift del av år", {20423, "Drift del av år"}},
        {"Uvärdes beräkning", {6170, "U-värdesberäkning"}},
        {"Solinstrålning", {1014, "Solinstrålning"}},
        {"Sollastfördelning", {18151, "Sollastfördelning"}},
    };
    if (const auto found = words.find(name); found != words.end())
        return TextOrDefault(texts, found->second.first, found->second.second);
    // A name missing from the table is shown as it is unless it looks like an identifier: it holds
    // an underscore, or a small letter is followed directly by a capital or a digit. "Form1" is
    // dropped, while "Vind" and "Vind 2" are kept, the latter because a blank stands before the
    // digit.
    const bool internal = std::any_of(name.begin(), name.end(), [](char c) { return c == '_'; }) ||
                          std::adjacent_find(name.begin(), name.end(), [](char a, char b) {
                              // The casts matter: where char is signed, the bytes of UTF-8 letters
                              // such as å are negative, and passing those to islower or isdigit is
                              // undefined.
                              return std::islower(static_cast<unsigned char>(a)) &&
                                     (std::isupper(static_cast<unsigned char>(b)) || std::isdigit(static_cast<unsigned char>(b)));
                          }) != name.end();
    return internal ? std::string() : name;
}

}  // namespace

// With the built-in texts, "KD7_20170513-081502&Kontor&Vind.kdb" becomes "2017-05-13 08:15:02 -
// Fil : Kontor - Åtgärd : Vind". A name that is too short or has another prefix is returned
// unchanged, so a foreign .kdb file still gets a line.
std::string RunCopyLine(const std::string& fileName, const Texts& texts) {
    // "KD7_" + "yyyymmdd-hhnnss" + tail + ".kdb"
    if (fileName.size() < 19 + 4 || fileName.compare(0, 4, "KD7_") != 0) return fileName;
    // The length test above guarantees the 4 characters of the prefix, these 15 and 4 more, so
    // none of the fixed cuts below can run past the end. Offset 8 of the stamp is the dash, which
    // is why the hour starts at 9.
    const std::string stamp = fileName.substr(4, 15);
    // The program's one date form (the result window's "yyyy-mm-dd").
    std::string line = stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " +
                       stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
    // What follows the stamp is "&project&action", where either part may be absent. The ending is
    // removed first so that it does not stick to the last part.
    std::string tail = fileName.substr(19);
    if (tail.size() >= 4 && tail.compare(tail.size() - 4, 4, ".kdb") == 0) tail.resize(tail.size() - 4);
    const std::size_t first = tail.find('&');
    if (first == std::string::npos) return line + " ";
    const std::size_t second = tail.find('&', first + 1);
    // A single '&' means that the copy names a project but no action.
    if (second == std::string::npos) {
        std::string project = tail.substr(first + 1);
        // The copies name the project without ".kd7"; older ones kept it.
        if (project.size() >= 4 && project.compare(project.size() - 4, 4, ".kd7") == 0) project.resize(project.size() - 4);
        if (project == kRunBackupUnsaved) project = TextOrDefault(texts, 2893, "Ej sparat projekt");
        return line + " - " + project;
    }
    std::string project = tail.substr(first + 1, second - first - 1);
    // A project never saved is named in the user's language, not by the copy's marker.
    if (project == kRunBackupUnsaved) project = TextOrDefault(texts, 2893, "Ej sparat projekt");
    const std::string did = ChangedInputWords(tail.substr(second + 1), texts);
    // An action name judged internal is left out, and the line then looks like that of a copy
    // without an action.
    if (did.empty()) return line + " - " + project;
    return line + TextWith(texts, 18240, " - Fil : %1 - Åtgärd : %2", {project, did});
}

// The dialogs are held by reference and must outlive the form, while the folder and the texts are
// its own. An empty folder is allowed and stands for having no backup folder.
RestoreRunsForm::RestoreRunsForm(fs::path folder, UserDialogs& ui, kd7::Texts text)
    : folder_(std::move(folder)), ui_(ui), text_(std::move(text)) {}

std::optional<std::int32_t> DaysInBackUpIni(std::string_view text) {
    // Only the first line counts; an entry further down is ignored. BackUpIniWithDays therefore
    // always puts its entry at the top.
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    const std::size_t at = first.find(RestoreRunsForm::kDaysTag);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t from = at + std::strlen(RestoreRunsForm::kDaysTag);
    const std::size_t end = first.find("</>", from);
    // Without a closing "</>" the rest of the line is taken as the number.
    // "<NumberOfDaysToStore>7</>" gives 7.
    const std::string n(first.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    const std::int32_t days = LongCheck(n, 1, 2147483647);
    if (days == 0) return std::nullopt;
    return days;
}

// For 7 days, a text with the lines "A=1", an old days entry, an empty line and "B=2" becomes the
// new entry, "A=1" and "B=2". Any line that contains the tag is dropped whole, wherever it stands,
// so repeated storing never piles up entries.
std::string BackUpIniWithDays(std::string_view text, std::int32_t days) {
    std::string out = std::string(RestoreRunsForm::kDaysTag) + std::to_string(days) + "</>\r\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        std::string_view l = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Takes off the CR of a CR LF file; the line would otherwise end in two of them once the
        // ending is added below.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!l.empty() && l.find(RestoreRunsForm::kDaysTag) == std::string_view::npos)
            out.append(l).append("\r\n");
        // A last line without a newline has been handled by now, and there is no further start to
        // move to.
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

// Starts from one day and empty lists, so calling it again rereads the folder and does not append
// to the earlier lines.
void RestoreRunsForm::Load() {
    daysText = "1";
    lines.clear();
    paths.clear();
    // No backup folder: nothing is listed and nothing is written.
    if (folder_.empty()) return;
    std::error_code ec;
    const fs::path ini = folder_ / kIniName;
    if (fs::is_regular_file(ini, ec)) {
        try {
            if (const auto days = DaysInBackUpIni(ReadFileText(ini))) daysText = std::to_string(*days);
        } catch (const std::exception&) {
            // An unreadable file keeps one day.
        }
    }
    // Loading writes as well: the folder and the file are created when missing, and the entry is
    // put in its standard form. The result is not used, so the copies are listed even when storing
    // fails.
    StoreDays();
    std::vector<fs::path> copies;
    // The error-code forms are used throughout, so a folder that cannot be read ends the loop with
    // what was found and does not throw. Subfolders are not entered.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".kdb") == 0 && it->is_regular_file(ec))
            copies.push_back(it->path());
    }
    // The time stamp leads the name: by name is by time; newest first.
    std::sort(copies.begin(), copies.end(), [](const fs::path& a, const fs::path& b) { return a.filename() > b.filename(); });
    // Cut after sorting, so the oldest copies are the ones left out.
    if (copies.size() > kMaxListed) copies.resize(kMaxListed);
    // Both lists grow together; Chosen relies on line k belonging to paths[k].
    for (const fs::path& p : copies) {
        lines.push_back(RunCopyLine(p.filename().string(), text_));
        paths.push_back(p);
    }
}

bool RestoreRunsForm::StoreDays() {
    // Zero days would delete every copy at the next start.
    const std::int32_t days = LongCheck(daysText, 1, 2147483647);
    // Here 0 is LongCheck's sign for a refused text. The message comes before the folder test, so
    // a wrong number is reported even when there is no backup folder.
    if (days == 0) {
        ui_.message(Said(text_, 9411, "Antal dagar måste vara ett heltal, minst 1."), "KD7", MessageIcon::Warning);
        return false;
    }
    if (folder_.empty()) return false;
    std::error_code ec;
    // The error code is not examined: an existing folder is no error, and a failure in the write
    // below is caught and told there.
    fs::create_directories(folder_, ec);
    const fs::path ini = folder_ / kIniName;
    // Stays empty when there is no file yet, and the text written is then the days entry alone.
    std::string held;
    if (fs::is_regular_file(ini, ec)) {
        try {
            held = ReadFileText(ini);
        } catch (const std::exception&) {
        }
    }
    try {
        WriteFileAtomic(ini, BackUpIniWithDays(held, days));
    } catch (const std::exception& e) {
        ui_.message(TextWith(text_, 15530, "Kan inte spara %1", {ini.string()}) + "\n" + ReasonIn(e, text_), "KD7",
                    MessageIcon::Warning);
        return false;
    }
    // Puts the field in its plain form, so " 07 " shows as "7" once stored.
    daysText = std::to_string(days);
    return true;
}

// The index is that of the list control, where a negative value means nothing is selected. It is
// valid for the latest Load only, since each Load rebuilds the paths.
std::optional<fs::path> RestoreRunsForm::Chosen(int line) const {
    if (line < 0 || line >= static_cast<int>(paths.size())) {
        ui_.message(TextOrDefault(text_, 15520, "No selection!"));
        return std::nullopt;
    }
    return paths[static_cast<std::size_t>(line)];
}

// ---- manual load and save ----

std::string ManualFileName(const std::string& folder, const std::string& file) {
    // Either kind of slash at the end counts as a separator: "/a" and "/a/" with "x.kd7" both give
    // "/a/x.kd7". Without a folder the name stands alone.
    if (folder.empty()) return file;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + file : folder + "/" + file;
}

bool ManualLoad(ManualFileSteps& steps, ManualPlaces& places, const ManualPlaces& shown) {
    const std::string& name = shown[3];
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as not found and no exception
    // leaves the function. A folder is refused too.
    if (name.empty() || !std::filesystem::is_regular_file(name, ec)) {
        steps.ui.message(TextOrDefault(steps.texts, 15532, "Kan inte hitta filen! Du måste ange hela sökvägen t.ex /xxxx/fil.kd7"),
                         TextOrDefault(steps.texts, 15533, "HÄMTNING AV FIL"), MessageIcon::Warning);
        return false;
    }
    if (!steps.ui.yes(TextWith(steps.texts, 15534, "Vill du hämta fil vid namn:%1", {name}),
                      TextOrDefault(steps.texts, 15533, "HÄMTNING AV FIL"), true))
        return false;
    // Remembered after the yes but before opening, so the places stay even if opening then fails.
    // A missing file or a no leaves the earlier ones.
    places = shown;
    // The test comes first because calling an empty std::function throws; without a step the
    // answer is simply false.
    return steps.open && steps.open(name);
}

bool ManualSave(ManualFileSteps& steps, ManualPlaces& places, const ManualPlaces& shown) {
    const std::string& name = shown[3];
    // An empty name ends quietly, with no message, unlike in ManualLoad.
    if (name.empty()) return false;
    std::error_code ec;
    // Decides between the overwrite question and the plain one, and also the last argument of the
    // question below.
    const bool exists = std::filesystem::exists(name, ec);
    const std::string question =
        exists ? TextWith(steps.texts, 15535, "FILEN EXISTERAR! Vill du skriva över fil vid namn:%1", {name})
               : TextWith(steps.texts, 15536, "Vill du spara till fil vid namn:%1", {name});
    if (!steps.ui.yes(question, TextOrDefault(steps.texts, 15537, "LAGRA TILL FIL"), !exists)) return false;
    places = shown;
    return steps.save && steps.save(name);
}

// Only places that held something are counted: with three of the four filled, the text reports 3,
// and a second call finds none.
std::string ManualClearMemory(ManualPlaces& places, const Texts& texts) {
    int n = 0;
    for (std::string& p : places)
        if (!p.empty()) {
            p.clear();
            ++n;
        }
    return n == 0 ? TextOrDefault(texts, 15538, "Hittade inga sparade adresser!")
                  : TextWith(texts, 15539, "Tog bort %1 sparade adresser!", {std::to_string(n)});
}

}  // namespace kd7
