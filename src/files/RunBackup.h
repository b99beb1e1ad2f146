#pragma once
// Run backups: after each action of the user's that calculated, the project
// is written, as it was calculated, into the per-user backup folder, so that
// the user can go back to the input of an earlier run and a start after an
// abnormal end can bring back the last calculated state. Three rotating copies (the latest run
// and the two before it) and one time-stamped ".kdb" copy per run; of the
// time-stamped copies only the newest `kept` per project stay, so the folder
// does not grow without end. A backup never goes to the saved project file:
// the writer is redirected to the backup folder, and a backup folder that
// would put the copy on the project file itself writes nothing.
#include "files/ProjectSave.h"
#include "platform/Clock.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

struct KD7module;

inline constexpr const char* kRunBackupLatest = "KD7_BackUp.kd7";
inline constexpr const char* kRunBackupSecond = "KD7_BackUp_2.kd7";
inline constexpr const char* kRunBackupThird = "KD7_BackUp_3.kd7";
// The base name of a project that has no file yet.
inline constexpr const char* kRunBackupUnsaved = "EjLagrad";

struct RunBackupOptions {
    // Ps_BackUpDir: "kd7" in the per-user data folder.
    std::filesystem::path backupDir;
    // Time-stamped copies kept per project (the oldest go first); 0 or less keeps all.
    int kept = 20;
    // A time-stamped copy is made only with more than this much free space.
    std::uintmax_t minFreeBytes = 1000000000;
    // Free space of the backup folder's file system; FreeDiskSpace unless a test puts another in.
    std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)> freeSpace;
    // How long a backup waits for another instance's backup into the same
    // folder; after it, no backup is made.
    std::chrono::milliseconds lockWait{30000};
    // Whose rotation the copies go to: a desktop instance's process id, or 0
    // for the shared names (see RunBackupRotation).
    int instance = 0;
};

// The project part of a time-stamped name: the file name without every
// ".kd7" (case-sensitive) and without its folder; "EjLagrad" for none.
std::string RunBackupBaseName(const std::string& projectFile);
// "KD7_yyyymmdd-hhnnss&<base>[&<changed input>].kdb".
std::string RunBackupStampedName(const std::tm& localTime, const std::string& projectFile,
                                 const std::string& changedInput);
// The local time of a clock reading.
std::tm LocalTimeOf(Clock::time_point t);

// The names of the project a rotating copy was written for, in a small text
// file beside the copy ("<copy>.names"): the copy itself holds the input
// only, and a resume after an abnormal end brings the input back under the
// title and file it belongs to.
struct RunBackupNames {
    std::string projectFile, projectPath, projectFileName, loadedFileName, loadedFileNote;
    bool operator==(const RunBackupNames&) const = default;
};
std::filesystem::path RunBackupNamesFile(const std::filesystem::path& copy);
// The text of a names file: one name a line, UTF-8.
std::string RunBackupNamesText(const RunBackupNames& names);
// Nothing when the text is not what RunBackupNamesText writes (too long,
// not UTF-8, not five lines, a control character in a name).
std::optional<RunBackupNames> ParseRunBackupNames(std::string_view text);
// The names kept beside a copy; nothing when there are none or they cannot be read.
std::optional<RunBackupNames> ReadRunBackupNames(const std::filesystem::path& copy);

// Rotates the three copies (and their names files), writes the project as
// the latest one through the project writer (Pl_SaveToBackup set only while it writes) and copies it to
// the time-stamped name, then removes the oldest time-stamped copies of the
// project beyond `kept`. Nothing when Pl_StampUnread is set. Never throws: a
// failure ends the backup without a message and the calculation goes on.
// The project's names from `ctx.files` go beside the latest copy.
// True when the latest copy was written.
bool BackupBeforeRun(KD7module& project, SaveContext& ctx, const RunBackupOptions& options,
                     const std::string& changedInput, Clock::time_point now);

// Removes the oldest time-stamped copies of the project of `baseName`
// beyond `kept`; copies of other projects are not touched.
void PruneRunBackups(const std::filesystem::path& backupDir, const std::string& baseName, int kept);

// The three rotating copies (latest first) of one instance. Two desktop
// instances in one folder keep a rotation each ("KD7_BackUp-<pid>.kd7",
// "KD7_BackUp-<pid>_2.kd7", "KD7_BackUp-<pid>_3.kd7"), so that one's undo or
// resume never brings back the other's project. Instance 0 is the shared
// names "KD7_BackUp.kd7", "_2", "_3": the rotation of the instance that ended
// last, and the one earlier versions wrote.
std::array<std::filesystem::path, 3> RunBackupRotation(const std::filesystem::path& backupDir, int instance);

// The rotating copy n of an instance: 1 the latest run, 2 the run before, 3
// the one before that; nothing for other n.
std::optional<std::filesystem::path> RunBackupFile(const std::filesystem::path& backupDir, int n, int instance = 0);

// Moves the rotation of instance `from` over that of `to`, with the names
// files (a generation `from` lacks goes from `to` too, so the rotation stays
// one instance's).
// Nothing when `from` has no copy. True when copies were moved.
bool AdoptRunBackups(const std::filesystem::path& backupDir, int from, int to,
                     std::chrono::milliseconds lockWait = std::chrono::milliseconds(30000));

}  // namespace kd7
