#pragma once
// Whether the product web site offers a newer build of this edition, and the
// site's update log. The site is asked over https only (the HTTP layer's
// time-outs and size cap hold); the program never downloads or starts an
// installer: a newer version is offered as its download page, which the
// user opens in the browser.
//
// Addresses: the configured base address (`ProgramSettings.UpdateAddress`,
// empty = not set up) + "/Program/" + edition year + "/Infofile.txt" for the
// version information, "/ViewLogdata.php" for the update log; the download
// page is the edition's folder itself.
#include "base/Texts.h"
#include "platform/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

inline constexpr int kEditionYear = 2017;
// The information file offers at most this many versions.
inline constexpr std::size_t kOfferedVersions = 20;
// The log keeps at most this many records (0..200).
inline constexpr int kUpdateLogRecords = 201;
// Bigger answers than these are refused as not ours.
inline constexpr std::size_t kInfoFileMaxBytes = 16 * 1024;
inline constexpr std::size_t kUpdateLogMaxBytes = 512 * 1024;

// Edition year × 1,000,000 + minor × 1000 + revision.
std::int64_t VersionNumber(std::int64_t year, std::int64_t minor, std::int64_t revision);
// This build's number: the edition year with the minor and revision of KD7_VERSION ("major.minor.revision").
std::int64_t ProgramVersionNumber();
// "11:" + minor + ":" + revision of this build, as the about box shows it.
void ProgramMinorRevision(int& minor, int& revision);

// The site's information file "Infofile.txt": line 1 is not used, lines 2, 3
// and 4 hold the newest build's major, minor and revision number and line 5
// its date, each value after the line's first "=". Every further line is one
// offered version: its text, ";" and the installer's file name on the site;
// a line without ";" (or not UTF-8) is an empty row that still counts. At most
// kOfferedVersions rows are kept.
struct UpdateVersionEntry {
    std::string text, file;
    bool operator==(const UpdateVersionEntry&) const = default;
};
struct UpdateInfo {
    std::int64_t major = 0, minor = 0, revision = 0;
    std::string date;
    std::vector<UpdateVersionEntry> versions;
    std::int64_t number() const { return VersionNumber(major, minor, revision); }
    // "2017.5.12"
    std::string versionText() const;
};
// Nothing for a text that is not such a file (a missing line or "=", a
// value that is not a whole number in its range: major 1..9999, minor and
// revision 0..999); `why` then says, worded, what is wrong.
std::optional<UpdateInfo> ParseUpdateInfo(std::string_view text, std::optional<WordedReason>& why);

struct UpdateOutcome {
    enum class State { NotSetUp, NoContact, Malformed, Newer, UpToDate } state = State::NotSetUp;
    // What the window shows: the built-in wording, and the same to be said
    // in the window's language.
    std::string message;
    std::optional<WordedReason> reason;
    UpdateInfo remote;
    // The download page of a newer version ("" otherwise).
    std::string page;
};

// The site's edition folder for a base address ("" when the address is empty).
std::string UpdateSiteFolder(const std::string& baseAddress);

// Asks the site and compares with `localVersion`.
UpdateOutcome CheckForUpdate(const std::string& baseAddress, std::int64_t localVersion, const HttpClient::Options& options = {});

// One record of the update log: version, date and what was done.
struct UpdateLogRecord {
    std::string version, date, action;
};

// The log's text made safe to show: the UTF-8 pairs of å ä ö Å Ä Ö become the
// letters; every other character outside letters a–z, å ä ö, digits, space and
// , . | ( ) [ ] { } < > + = - _ * # @ (compared in lower case) becomes its
// character code with three digits.
std::string CleanUpdateLogText(std::string_view raw);
// Records separated by "|", fields by "@", each field's value after its "#";
// at most kUpdateLogRecords records. Empty records (a trailing "|") are left out.
std::vector<UpdateLogRecord> ParseUpdateLog(std::string_view raw);
// version + " Datum:" + date + " " + the first 250 characters of the action;
// "Datum" and "Åtgärd" in the language of `texts` (empty: these words).
std::string UpdateLogListText(const UpdateLogRecord& r, const Texts& texts = {});
// "Version " + version, "Datum " + date, "Åtgärd: " and the action, one a line.
std::string UpdateLogDetailText(const UpdateLogRecord& r, const Texts& texts = {});

struct UpdateLogOutcome {
    bool ok = false;
    std::string message;  // why not, when !ok
    std::vector<UpdateLogRecord> records;
};
// Fetches the log, keeps a copy as "ViewLogdata.php" in `dataFolder`
// (written atomically; nothing is written elsewhere) and parses it.
UpdateLogOutcome FetchUpdateLog(const std::string& baseAddress, const HttpClient::Options& options,
                                const std::filesystem::path& dataFolder);

// The log's file name in the user's data folder.
inline constexpr const char* kUpdateLogFileName = "ViewLogdata.php";

}  // namespace kd7
