/*
 * Turns one project file into a plain record of strings that a window can show, without touching
 * any widget. The read goes in steps: check that the file exists, load its bytes up to a fixed
 * limit, note its time, then parse the head. A KD7Error from the load or the parse becomes a
 * message in the record, which keeps what was found up to then. Its success flag is set last,
 * after the whole head has been read.
 */
#include "ui/files/ProjectSearch.h"

#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kd7 {
namespace {

// The heads are small; a larger file is still read whole only up to this.
constexpr std::uintmax_t kMaxProjectFile = 256u * 1024u * 1024u;

// Uses the error_code form, so a file that vanishes or denies access gives an empty string, not an
// exception. The file clock has its own epoch and must be converted to system time before
// localtime_r can split it.
std::string FileTime(const std::filesystem::path& file) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    const auto sys = std::chrono::file_clock::to_sys(t);
    const std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return {};
    char buf[80];
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 print as 2024/01.
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// The fallback serves both a missing text source and a text number that comes back empty.
std::string Said(const kd7::Texts& text, int n, const char* fallback) {
    std::string t = text ? text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

}  // namespace

std::pair<int, int> StampVersions(float stamp) {
    // Taken from the whole stamp: the fraction of stamp / 100 in single
    // precision lies just below the part for most stamps (201713 gives 0.1299…).
    const long whole = std::lround(stamp);
    // 201713 gives 2017 by division and 13 by remainder.
    return {static_cast<int>(whole / 100), static_cast<int>(whole % 100)};
}

std::string OldSiteName(int number) {
    static const char* const names[] = {"MALMÖ", "VÄXJÖ", "GÖTEBORG", "STOCKHOLM", "BORLÄNGE", "ÖSTERSUND"};
    return number >= 0 && number <= 5 ? names[number] : std::string();
}

ProjectSearchView ReadProjectSearchView(const std::filesystem::path& file, ProgramSettings& settings,
                                        UserDialogs& ui, const kd7::Texts& text) {
    ProjectSearchView v;
    std::error_code ec;
    // A folder, or a path whose status cannot be read, also ends here, since the test is then
    // false.
    if (!std::filesystem::is_regular_file(file, ec)) {
        v.message = "No File: " + file.string();
        return v;
    }
    Bytes bytes;
    try {
        bytes = ReadFileBytes(file, kMaxProjectFile);
    } catch (const KD7Error& e) {
        v.message = Said(text, 9275, "Filen kunde inte läsas: ") + e.what();
        return v;
    }
    // Set before the parse, so the date is still there when the head turns out unreadable.
    v.datum = FileTime(file);
    ProjectFileContext ctx{settings, ui, text, nullptr, nullptr, file.string()};
    ctx.quiet = true;
    try {
        const ProjectFileHead head = ReadProjectHead(bytes, ctx);
        const auto [main, part] = StampVersions(head.stamp);
        v.mainVersion = std::to_string(main);
        v.partVersion = std::to_string(part);
        v.beskriv = head.beskriv;
        if (head.namedClimate) {
            v.climateFile = head.climateText;
            v.site = head.siteName;
        } else if (std::string s = OldSiteName(head.siteNumber); !s.empty()) {
            // For a number outside 0..5 the site stays absent, not empty, and the label is left
            // alone.
            v.site = s;
        }
        v.ok = true;
    } catch (const KD7Error& e) {
        // The stamp, when it was read, still tells the edition.
        if (bytes.size() >= 4) {
            BinaryReader in(bytes);
            const float stamp = in.f32();
            // The bounds keep garbage bytes from passing as an edition, and the rounded value well
            // inside an int.
            if (std::isfinite(stamp) && stamp > 0 && stamp < 1e7f) {
                const auto [main, part] = StampVersions(stamp);
                v.mainVersion = std::to_string(main);
                v.partVersion = std::to_string(part);
            }
        }
        v.message = Said(text, 9276, "Filens huvud kunde inte läsas: ") + file.string() + " (" + e.what() + ")";
    }
    return v;
}

}  // namespace kd7
