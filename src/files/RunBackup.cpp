/*
 * Keeps copies of a calculated project in a backup folder and hands back their paths and the
 * project names filed beside them. BackupBeforeRun drives the writing: it settles the paths, takes
 * the lock, moves the older generations on, sends the project writer to the latest slot through
 * flags in the shared FileState, and then files the names and the time-stamped copy. The stamped
 * names built here are the ones StampedCopiesOf takes apart again for pruning, so both must agree
 * on the layout. AdoptRunBackups moves a whole rotation under the same kind of lock.
 */
#include "files/RunBackup.h"

#include "files/FileState.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// A name part may not lead the copy out of the backup folder.
std::string SafePart(std::string s) {
    std::replace(s.begin(), s.end(), '/', '_');
    std::replace(s.begin(), s.end(), '\\', '_');
    return s;
}

// The time-stamped copies of one project, oldest first (the stamp sorts).
std::vector<fs::path> StampedCopiesOf(const fs::path& dir, const std::string& base) {
    std::vector<fs::path> found;
    std::error_code ec;
    const std::string head = "KD7_";
    // "KD7_" + "yyyymmdd-hhnnss" + "&" + base, then "&" or ".kdb".
    const std::size_t stampEnd = head.size() + 15;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The length test comes first: with the base "Hus" a name needs at least 19 + 1 + 3 + 4 =
        // 27 characters, so the index and compares below stay inside the string.
        if (name.size() < stampEnd + 1 + base.size() + 4 || name.compare(0, head.size(), head) != 0) continue;
        if (name.compare(name.size() - 4, 4, ".kdb") != 0 || name[stampEnd] != '&') continue;
        if (name.compare(stampEnd + 1, base.size(), base) != 0) continue;
        const std::size_t after = stampEnd + 1 + base.size();
        // Only the extension or another "&" may follow the base, so pruning "Hus" leaves the
        // copies of "Hus2" alone.
        if (after != name.size() - 4 && name[after] != '&') continue;
        found.push_back(it->path());
    }
    // A directory is listed in no set order, and pruning counts on the oldest being first.
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return found;
}

// Five paths of the longest kind a file system takes, and their line ends.
constexpr std::size_t kMaxNamesBytes = 5 * 4097;

// Moves a copy and its names file one generation on; false when the copy could not be moved.
bool RotateCopy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // The target's old names go first, even when there are none to move in, so a copy never stands
    // beside the names of an earlier generation.
    fs::remove(RunBackupNamesFile(to), ec);
    if (fs::exists(RunBackupNamesFile(from), ec)) fs::rename(RunBackupNamesFile(from), RunBackupNamesFile(to), ec);
    ec.clear();
    // A generation that does not exist yet is no failure; the first runs in a new folder have
    // nothing to move.
    if (!fs::exists(from, ec)) return true;
    fs::rename(from, to, ec);
    return !ec;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Two existing files are compared by identity, which also catches links; otherwise only the
    // normalised paths can be compared.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}  // namespace

std::string RunBackupBaseName(const std::string& projectFile) {
    if (projectFile.empty()) return kRunBackupUnsaved;
    std::string s = projectFile;
    // The search starts over after each erase, so a ".kd7" formed by joining the remains goes too.
    // "/p/Hus.kd7" becomes "/p/Hus" and then, with the folder cut, "Hus".
    for (std::size_t at; (at = s.find(".kd7")) != std::string::npos;) s.erase(at, 4);
    const std::size_t cut = s.find_last_of("/\\");
    if (cut != std::string::npos) s = s.substr(cut + 1);
    return s;
}

std::string RunBackupStampedName(const std::tm& t, const std::string& projectFile, const std::string& changedInput) {
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0, so March (2) is written "03". The zero padding
    // keeps the stamp at 15 characters, which both the parsing and the sorting of the names need.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    std::string name = std::string("KD7_") + stamp + "&" + SafePart(RunBackupBaseName(projectFile));
    if (!changedInput.empty()) name += "&" + SafePart(changedInput);
    return name + ".kdb";
}

std::tm LocalTimeOf(Clock::time_point t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm out{};
    localtime_r(&s, &out);
    return out;
}

fs::path RunBackupNamesFile(const fs::path& copy) {
    fs::path p = copy;
    // Appends to the whole name and keeps the extension: "KD7_BackUp.kd7.names".
    p += ".names";
    return p;
}

std::string RunBackupNamesText(const RunBackupNames& n) {
    std::string out;
    // The order is the file format: ParseRunBackupNames fills the fields in the same order.
    // Nothing is escaped, so a line break inside a name makes a text the parser refuses.
    for (const std::string* s : {&n.projectFile, &n.projectPath, &n.projectFileName, &n.loadedFileName, &n.loadedFileNote})
        out += *s + "\n";
    return out;
}

std::optional<RunBackupNames> ParseRunBackupNames(std::string_view text) {
    if (text.size() > kMaxNamesBytes || !IsValidUtf8(text)) return std::nullopt;
    RunBackupNames n;
    std::size_t at = 0;
    for (std::string* s : {&n.projectFile, &n.projectPath, &n.projectFileName, &n.loadedFileName, &n.loadedFileNote}) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return std::nullopt;
        *s = std::string(text.substr(at, end - at));
        // Read as unsigned, so the bytes of letters such as "å" do not count as negative and fall
        // below 0x20. An empty name is allowed; a carriage return is not.
        for (const unsigned char c : *s)
            if (c < 0x20 || c == 0x7f) return std::nullopt;
        at = end + 1;
    }
    if (at != text.size()) return std::nullopt;
    return n;
}

std::optional<RunBackupNames> ReadRunBackupNames(const fs::path& copy) {
    const fs::path file = RunBackupNamesFile(copy);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // The size is checked before reading, so an oversized file is never loaded.
    if (ec || size > kMaxNamesBytes) return std::nullopt;
    try {
        return ParseRunBackupNames(ReadFileText(file));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::array<fs::path, 3> RunBackupRotation(const fs::path& dir, int instance) {
    if (instance == 0) return {dir / kRunBackupLatest, dir / kRunBackupSecond, dir / kRunBackupThird};
    const std::string head = "KD7_BackUp-" + std::to_string(instance);
    return {dir / (head + ".kd7"), dir / (head + "_2.kd7"), dir / (head + "_3.kd7")};
}

std::optional<fs::path> RunBackupFile(const fs::path& dir, int n, int instance) {
    // Checked before the subtraction, since 0 would otherwise become a huge index.
    if (n < 1 || n > 3) return std::nullopt;
    return RunBackupRotation(dir, instance)[static_cast<std::size_t>(n - 1)];
}

bool AdoptRunBackups(const fs::path& dir, int from, int to, std::chrono::milliseconds lockWait) {
    // Moving a rotation onto itself would delete its own names files below.
    if (from == to) return false;
    const std::array<fs::path, 3> source = RunBackupRotation(dir, from), target = RunBackupRotation(dir, to);
    std::error_code ec;
    if (std::none_of(source.begin(), source.end(), [&](const fs::path& p) { return fs::is_regular_file(p, ec); }))
        return false;
    // The target's writer rotates under this lock.
    const std::optional<FileLock> lock = FileLock::Take(target[0], lockWait);
    if (!lock) return false;
    bool moved = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const fs::path fromNames = RunBackupNamesFile(source[i]), toNames = RunBackupNamesFile(target[i]);
        fs::remove(toNames, ec);
        if (fs::is_regular_file(source[i], ec)) {
            fs::rename(source[i], target[i], ec);
            moved = moved || !ec;
            // The names follow only once their copy has moved.
            if (!ec && fs::exists(fromNames, ec)) fs::rename(fromNames, toNames, ec);
        } else {
            fs::remove(target[i], ec);
        }
        fs::remove(fromNames, ec);
    }
    return moved;
}

void PruneRunBackups(const fs::path& dir, const std::string& baseName, int kept) {
    if (kept <= 0) return;
    const std::vector<fs::path> copies = StampedCopiesOf(dir, SafePart(baseName));
    if (copies.size() <= static_cast<std::size_t>(kept)) return;
    std::error_code ec;
    // With 23 copies and 20 kept, indices 0 to 2 are removed. A file that cannot be deleted is
    // passed over.
    for (std::size_t i = 0; i + static_cast<std::size_t>(kept) < copies.size(); ++i) fs::remove(copies[i], ec);
}

bool BackupBeforeRun(KD7module& project, SaveContext& ctx, const RunBackupOptions& options,
                     const std::string& changedInput, Clock::time_point now) {
    FileState& files = ctx.files;
    if (files.Pl_StampUnread != 0) return false;
    files.Pl_SaveToBackup = 0;
    const fs::path dir = options.backupDir;
    if (dir.empty()) return false;
    const std::array<fs::path, 3> rotation = RunBackupRotation(dir, options.instance);
    const fs::path &latest = rotation[0], &second = rotation[1], &third = rotation[2];
    // The saved project is never a backup's target.
    if (!files.Ps_AktuelProjectFile.empty()) {
        const fs::path saved(files.Ps_AktuelProjectFile);
        // All three are checked, because rotation deletes or replaces each of them; a project
        // opened from the second copy therefore gets no backup.
        for (const fs::path& p : {latest, second, third})
            if (SameFile(p, saved)) return false;
    }
    const fs::path stamped = dir / RunBackupStampedName(LocalTimeOf(now), files.Ps_AktuelProjectFile, changedInput);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) return false;
    }
    // Two instances backing up at once rotate and write one after the other,
    // so neither loses a generation; one that cannot wait makes no backup.
    const std::optional<FileLock> lock = FileLock::Take(latest, options.lockWait);
    if (!lock) return false;
    // Rotate: a step that fails leaves the copies as they are and writes no new one.
    if (fs::exists(third, ec)) {
        fs::remove(third, ec);
        if (ec) return false;
    }
    fs::remove(RunBackupNamesFile(third), ec);
    // The second copy must move before the latest takes its place. If that first move fails, the
    // latest is not touched.
    if (!RotateCopy(second, third) || !RotateCopy(latest, second)) return false;
    files.Ps_BackupTarget = latest.string();
    files.Pl_SaveToBackup = -1;
    const std::int16_t failedBefore = files.Pl_LoadFailed;
    bool written = false;
    try {
        // Exceptions are caught here so that the redirection is switched off again on every path;
        // left on, it would still be set at the next save.
        written = Lp_WriteProjectBody(project, ctx);
    } catch (...) {
        written = false;
    }
    files.Pl_SaveToBackup = 0;
    // The backup's outcome is not the project's: a failed backup does not mark the last save failed.
    files.Pl_LoadFailed = failedBefore;
    if (!written) return false;
    // The names go beside the copy; a name the file cannot hold leaves none,
    // and the copy then comes back under the names the program has.
    const RunBackupNames names{files.Ps_AktuelProjectFile, files.Ps_ProjectPath, files.Ps_ProjectFileName,
                               files.Ps_LoadedFileName, files.Ps_LoadedFileNote};
    const std::string namesText = RunBackupNamesText(names);
    try {
        // Parsing the text back tests it before it is written.
        if (ParseRunBackupNames(namesText)) WriteFileAtomic(RunBackupNamesFile(latest), std::string_view(namesText));
    } catch (const std::exception&) {
        fs::remove(RunBackupNamesFile(latest), ec);
    }
    const auto free = options.freeSpace ? options.freeSpace(dir) : FreeDiskSpace(dir);
    // Unknown free space counts as too little. The stamp resolves whole seconds, so a second run
    // within the same second and with the same input keeps the first copy.
    if (free && *free > options.minFreeBytes && !fs::exists(stamped, ec)) {
        fs::copy_file(latest, stamped, ec);
        // Older copies are given up only after a new one has been made.
        if (!ec) PruneRunBackups(dir, RunBackupBaseName(files.Ps_AktuelProjectFile), options.kept);
    }
    return true;
}

}  // namespace kd7
