/*
 * Keeps the automatic project backups, files ending in ".kdb" in one folder, and notices when an
 * earlier run ended without a normal exit. StartProgram looks for markers left by dead processes,
 * writes its own, reads the settings, removes old backups and lists the rest; QuitSafe takes the
 * marker away again. The restore methods take positions in BackupNames, which StartProgram or
 * FillForm must have filled, while DeleteSomeList depends on the paths and count of FillList.
 * During a restore the host's backups are suppressed, so the recalculation cannot make SaveBackup
 * remove the latest backup.
 */
#include "settings/startup/ProgramBackup_Class.h"

#include "platform/AtomicFile.h"
#include "platform/ErrorReport.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "platform/Processes.h"
#include "platform/WordedError.h"
#include "settings/language/StdLang_Class.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// The readers and writers of the settings file use these by index, so the order is part of the
// code: 0 days, 1 and 2 the two delete switches, 3 the free storage.
constexpr const char* kTags[] = {"<NumberOfDaysToStore>", "<DeleteWhenStart>", "<DeleteWhenEnd>",
                                 "<MinimumFreeStorage>"};

// Tested before a file is listed or deleted. The comparison is by case, so "A.KDB" does not count.
// The length test comes first, since a shorter name would make the start position wrap around.
bool endsWithKdb(const std::string& name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".kdb") == 0;
}

// Numbers from a settings or marker file may be anything, and casting a double outside the int
// range is undefined. So the value is held within the limits first: 3000000000 gives 2147483647.
int32_t toInt32(double v) {
    // Only NaN differs from itself; it would pass both limit tests below.
    if (!(v == v)) return 0;
    v = RoundHalfEven(v);
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(v);
}

// A number of the backup settings file; one beyond the number range (a
// damaged file) counts as 0, as a text that is no number does.
double fileNumber(const std::string& text) {
    try {
        return Val(text);
    } catch (const RangeError&) {
        return 0;
    }
}

// Accepts "True" as the writers store it, in any case and with spaces around it, and also a number
// other than 0, so "-1" is true. "False" is no number, counts as 0 and gives false.
bool flagValue(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    std::string lower;
    for (char c : t) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (lower == "true") return true;
    return fileNumber(t) != 0;
}

std::tm localTime(Clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    // This form fills the caller's own structure; plain localtime uses a shared one that another
    // call can overwrite.
    localtime_r(&tt, &tm);
    return tm;
}

// Days since the epoch of the local calendar date.
long localDay(Clock::time_point t) {
    std::tm tm = localTime(t);
    using namespace std::chrono;
    // The structure counts years from 1900 and months from 0. The local date is then counted as
    // plain days, so ages follow the calendar: a file from 23:50 is one day old at 00:10, not
    // twenty minutes.
    year_month_day ymd{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                       day{static_cast<unsigned>(tm.tm_mday)}};
    return sys_days(ymd).time_since_epoch().count();
}

// File times run on a clock of their own and must be converted before they are compared with the
// program's clock. An unreadable time gives an empty result, which startProgram takes as age 0 and
// so keeps the file.
std::optional<Clock::time_point> modificationTime(const fs::path& p) {
    std::error_code ec;
    auto ft = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    return std::chrono::time_point_cast<Clock::time_point::duration>(std::chrono::file_clock::to_sys(ft));
}

std::string two(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// An empty text is refused, so a missing part does not pass as a number.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The text between the end of `tag` and the following "</>" (the rest of
// the line when that is missing).
std::string tagValue(const std::string& line, const std::string& tag) {
    // In "<NumberOfDaysToStore>7</>" the tag is 21 characters long and the end mark starts at 22,
    // which leaves "7". A line without the tag gives an empty text, which the number and flag
    // readers take as 0 and false.
    std::size_t p = line.find(tag);
    if (p == std::string::npos) return {};
    p += tag.size();
    std::size_t end = line.find("</>", p);
    return line.substr(p, end == std::string::npos ? std::string::npos : end - p);
}

// Splits at line feeds and drops one carriage return before each, so files with either line ending
// read alike. Empty lines inside are kept, but a line feed at the very end adds no empty line:
// "a\r\nb\r\n" gives "a" and "b".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string l = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

ProgramBackup_Class::ProgramBackup_Class(fs::path folder, UserDialogs& ui, const Clock& clock)
    : BackupFolder(std::move(folder)), ui_(ui), clock_(clock) {}

// The process id in the name lets several running instances share the folder without overwriting
// one another's marker. The name must keep fitting the pattern that startProgram searches for.
fs::path ProgramBackup_Class::markerPath() const {
    return BackupFolder / ("KD7_RUNNING_" + std::to_string(ThisProcessId()) + ".tmp");
}

std::vector<fs::path> ProgramBackup_Class::backupFiles() const { return FindFilesMatching(BackupFolder, "*.kdb"); }

// Turns a backup's file name into the text of a list row. A name that does not fit the pattern is
// returned as it is, so foreign files still show. Digits are checked but not their range, so a
// month of 13 would pass.
std::string ProgramBackup_Class::Label(const std::string& name) {
    // "KD7_yyyymmdd-hhnnss..." : the time stamp fills characters 5 to 19.
    if (name.size() < 24 || name[12] != '-') return name;
    std::string year = name.substr(4, 4), month = name.substr(8, 2), day = name.substr(10, 2);
    std::string hour = name.substr(13, 2), minute = name.substr(15, 2), second = name.substr(17, 2);
    for (const auto* part : {&year, &month, &day, &hour, &minute, &second})
        if (!allDigits(*part)) return name;
    // What stands between the time stamp and the four characters of the extension: a name of 30
    // characters leaves 7. The length test above guarantees at least one.
    std::string rest = name.substr(19, name.size() - 19 - 4);
    // The program's one date form (the result window's "yyyy-mm-dd").
    return year + "-" + month + "-" + day + " " + hour + ":" + minute + ":" + second + " " + rest;
}

std::string ProgramBackup_Class::failedIn(const std::string& procedure) const {
    return TextWith(texts_, 15511, "Error in %1", {"Class:ProgramBackup_Class,Proc:" + procedure + " "});
}

// Picks the most useful reason: a file-system error gives the system's own message, another
// exception what ReasonIn finds.
std::string ProgramBackup_Class::cannotKeepBackups(const std::exception& e) const {
    // The system's reason, not the library's routine ("filesystem error: cannot create directories").
    const auto* fsError = dynamic_cast<const fs::filesystem_error*>(&e);
    const std::string reason = fsError ? fsError->code().message() : ReasonIn(e, texts_);
    return TextWith(texts_, 19977, "The automatic backups cannot be kept in the folder %1: %2",
                    {BackupFolder.string(), reason});
}

// True when an earlier run broke off and there is a backup to offer. A failed start also gives
// false, because the result is set in the last step of startProgram. The inner handler rewords the
// error before Guarded gets it.
bool ProgramBackup_Class::StartProgram() {
    bool result = false;
    // What the user is told is the folder and why, not the routine or how far it came.
    Guarded(ui_, "", [&] {
        try {
            startProgram(result);
        } catch (const std::exception& e) {
            throw std::runtime_error(cannotKeepBackups(e));
        }
    });
    return result;
}

// The order of the steps matters. Old markers are judged before the own one is written, deletion
// waits until it is known how the last run ended, and the list is read after the deletion so that
// it holds what is left.
void ProgramBackup_Class::startProgram(bool& result) {
    fs::create_directories(BackupFolder);
    std::error_code ec;
    // Each instance has a marker of its own with its process id and,
    // on its second line, the process's identity (its start time and
    // the boot's): one whose process is gone, or whose id another
    // process now has (ids are reused, and start again after a
    // reboot), or one of the old kind, empty, is a run that ended
    // abnormally; a live instance's is left alone. The stale ones
    // have told what they had to and go.
    PreviousRunUnfinished = false;
    UnfinishedInstances.clear();
    std::vector<std::pair<fs::file_time_type, int>> unfinished;
    for (const fs::path& marker : FindFilesMatching(BackupFolder, "KD7_RUNNING*.tmp")) {
        // This instance's own marker name is passed over, so it is not judged as a leftover.
        if (marker.filename() == markerPath().filename()) continue;
        int pid = 0;
        std::string identity;
        try {
            const std::vector<std::string> inside = lines(ReadFileText(marker));
            if (!inside.empty()) pid = static_cast<int>(toInt32(fileNumber(inside[0])));
            if (inside.size() > 1) identity = inside[1];
        } catch (const std::exception&) {
            // A marker that cannot be read is treated like an empty one: with id 0 it cannot be
            // matched to a living process and counts as unfinished.
            pid = 0;
        }
        if (pid > 0 && !ProcessIsGone(pid, identity)) continue;
        PreviousRunUnfinished = true;
        // The time must be read before the file is removed. If it cannot be read, the library
        // returns the earliest possible time and the entry sorts first.
        unfinished.emplace_back(fs::last_write_time(marker, ec), pid > 0 ? pid : 0);
        fs::remove(marker, ec);
    }
    // Oldest marker first, so the ids in UnfinishedInstances follow the order in which the markers
    // were written. An id of 0 stands for a marker without a usable id.
    std::sort(unfinished.begin(), unfinished.end());
    for (const auto& u : unfinished) UnfinishedInstances.push_back(u.second);
    // The two lines are what the loop above reads at another start: the id first, then the
    // identity that tells this process from a later one with the same id.
    WriteFileAtomic(markerPath(),
                    std::to_string(ThisProcessId()) + "\n" + ProcessIdentity(ThisProcessId()) + "\n");

    int32_t days = 0;
    if (fs::exists(iniPath(), ec)) {
        // Each line is searched for the four tags, so their order is free here. A tag that is
        // missing leaves its member as it was; for the days it leaves 0, which is raised to 1
        // below.
        for (const auto& line : lines(ReadFileText(iniPath()))) {
            if (line.find(kTags[0]) != std::string::npos) days = toInt32(fileNumber(tagValue(line, kTags[0])));
            if (line.find(kTags[1]) != std::string::npos) DeleteWhenStart = flagValue(tagValue(line, kTags[1]));
            if (line.find(kTags[2]) != std::string::npos) DeleteWhenEnd = flagValue(tagValue(line, kTags[2]));
            if (line.find(kTags[3]) != std::string::npos)
                MinimumFreeStorage = toInt32(fileNumber(tagValue(line, kTags[3])));
        }
    } else {
        // First start in this folder: the defaults are set and written, so that the file exists
        // from then on.
        NumberOfDaysToStore = 1;
        DeleteWhenStart = true;
        DeleteWhenEnd = true;
        MinimumFreeStorage = 1000;
        days = 1;
        WriteIni();
    }
    // A count below one day would delete every backup at start.
    if (days < 1) days = 1;

    // Old backups go only after a normal exit: after a crash they
    // are what the user may want back.
    if (!PreviousRunUnfinished) {
        long today = localDay(clock_.now());
        for (const auto& file : backupFiles()) {
            if (!endsWithKdb(file.filename().string())) continue;
            auto t = modificationTime(file);
            // The age must exceed the limit. With one day, backups of today and yesterday stay and
            // one from the day before goes. A failed removal is ignored and the file is simply
            // listed again.
            long age = t ? today - localDay(*t) : 0;
            if (age > days) fs::remove(file, ec);
        }
    }

    auto remaining = backupFiles();
    FirstBackupDate.reset();
    // The first file in the order the search delivers; the date stays empty when no backup is left
    // or its time cannot be read.
    if (!remaining.empty()) FirstBackupDate = modificationTime(remaining.front());
    BackupNames.clear();
    BackupCount = 0;
    for (const auto& file : remaining) {
        std::string name = file.filename().string();
        if (!endsWithKdb(name)) continue;
        BackupNames.push_back(name);
        ++BackupCount;
    }
    // Points at the last listed backup, from which DiffRestore steps; -1 when there is none.
    CurrentIndex = static_cast<int16_t>(BackupCount - 1);
    result = BackupCount > 0 && PreviousRunUnfinished;
}

// Belongs to the normal exit. If it is not called, or the marker cannot be removed, a later start
// takes this run for one that broke off and keeps the old backups.
void ProgramBackup_Class::QuitSafe() {
    std::error_code ec;
    fs::remove(markerPath(), ec);
}

// The days must stay on the first line, because FillForm looks for them there and nowhere else. A
// write error goes up to the caller, which in startProgram ends the start.
void ProgramBackup_Class::WriteIni() {
    std::string text;
    text += std::string(kTags[0]) + std::to_string(NumberOfDaysToStore) + "</>\r\n";
    text += std::string(kTags[1]) + (DeleteWhenStart ? "True" : "False") + "</>\r\n";
    text += std::string(kTags[2]) + (DeleteWhenEnd ? "True" : "False") + "</>\r\n";
    text += std::string(kTags[3]) + std::to_string(MinimumFreeStorage) + "</>\r\n";
    WriteFileAtomic(iniPath(), text);
}

// The members take the new values before the file is written, so they hold for this run even when
// writing fails and Guarded reports it.
void ProgramBackup_Class::Option_Set(int16_t days, bool deleteWhenStart, bool deleteWhenEnd) {
    NumberOfDaysToStore = days;
    DeleteWhenStart = deleteWhenStart;
    DeleteWhenEnd = deleteWhenEnd;
    std::string text;
    text += std::string(kTags[0]) + std::to_string(NumberOfDaysToStore) + "</>\r\n";
    text += std::string(kTags[1]) + (DeleteWhenStart ? "True" : "False") + "</>\r\n";
    text += std::string(kTags[2]) + (DeleteWhenEnd ? "True" : "False") + "</>\r\n";
    Guarded(ui_, failedIn("Option_Set"), [&] {
        fs::create_directories(BackupFolder);
        WriteFileAtomic(iniPath(), text);
    });
}

// Prepares the place of the latest backup; the project itself is not written here. The call does
// nothing while a restore is running, because restoreAndCalculate has switched backups off.
void ProgramBackup_Class::SaveBackup(BackupHost& host) {
    if (host.suppressBackups()) return;
    Busy = true;
    try {
        LatestBackupPath = (BackupFolder / kLatestName).string();
        fs::create_directories(BackupFolder);
        // Free space is known here; what a short disk should change is not settled.
        (void)FreeDiskSpace(BackupFolder);
        // The old file is looked up without regard to case, so an older spelling of the name is
        // removed too. The host gets its write target last; if an earlier step fails, it is not
        // set.
        if (auto old = FindFileIgnoreCase(BackupFolder, kLatestName)) fs::remove(*old);
        host.setProjectWriteTarget(2);
    } catch (const std::exception&) {
        // The calculation runs all the same.
    }
    // Reached after success and after a caught error alike, so the flag does not stay set.
    Busy = false;
}

// Collects the names of changed groups: the first in its long form, later ones in short form after
// a comma. A short text already found in the list is not added again, so changing the same group
// twice names it once.
void ProgramBackup_Class::SetAux_One(const std::string& groupName, StdLang_Class& lang) {
    std::string longText = lang.S_FirstLarge(groupName, "Restore_OldRuns_Form");
    std::string shortText = lang.S_FirstLarge(groupName + "_Short", "Restore_OldRuns_Form");
    if (ChangeList.empty()) {
        ChangeList = longText;
    } else if (ChangeList.find(shortText) == std::string::npos) {
        ChangeList += "," + shortText;
    }
}

// Fills the restore window. List rows, BackupPaths and BackupNames are built in one loop with the
// same tests, so a row number is valid in all three; RestoreToFile and LoadFromFormBackupFile
// depend on that.
void ProgramBackup_Class::FillForm(RestoreWindowView& window) {
    // The fallback, which stays in force when the file cannot be read or is empty.
    NumberOfDaysToStore = 1;
    window.setNumberOfDaysText(std::to_string(NumberOfDaysToStore));
    window.setMinimumFreeStorageText(std::to_string(MinimumFreeStorage));
    std::error_code ec;
    if (fs::exists(iniPath(), ec)) {
        try {
            auto l = lines(ReadFileText(iniPath()));
            if (!l.empty()) NumberOfDaysToStore = toInt32(fileNumber(tagValue(l[0], kTags[0])));
        } catch (const std::exception&) {
        }
        window.setNumberOfDaysText(std::to_string(NumberOfDaysToStore));
    } else {
        window.numberOfDaysButtonClick();
    }
    BackupListView& list = window.allBackupFiles();
    list.clear();
    BackupNames.clear();
    BackupPaths.clear();
    BackupCount = 0;
    for (const auto& file : backupFiles()) {
        std::string name = file.filename().string();
        if (!endsWithKdb(name)) continue;
        // Counted after the name test, so files that are not listed do not use up places.
        if (BackupCount >= kMaxListed) break;
        list.addItem(Label(name));
        BackupPaths.push_back(file);
        BackupNames.push_back(name);
        ++BackupCount;
    }
    CurrentIndex = static_cast<int16_t>(BackupCount - 1);
}

// Refills BackupPaths and ListedCount for DeleteSomeList but leaves BackupNames and BackupCount,
// which the restore methods use, as they were.
void ProgramBackup_Class::FillList(BackupListView& list) {
    list.clear();
    ListedCount = 0;
    BackupPaths.clear();
    for (const auto& file : backupFiles()) {
        std::string name = file.filename().string();
        if (!endsWithKdb(name)) continue;
        if (ListedCount >= kMaxListed) break;
        BackupPaths.push_back(file);
        ++ListedCount;
        list.addItem(Label(name));
    }
}

// The rows must still be those of the last FillList, since a row number is used as an index into
// BackupPaths. The paths are not taken out after deletion, so the list has to be filled again
// afterwards.
void ProgramBackup_Class::DeleteSomeList(const BackupListView& list) {
    std::error_code ec;
    for (int i = 0; i < ListedCount && i < static_cast<int>(BackupPaths.size()); ++i) {
        if (!list.selected(i)) continue;
        const fs::path& p = BackupPaths[static_cast<std::size_t>(i)];
        // Name and file type are tested once more right before removal, because the folder may
        // have changed since the list was filled.
        if (endsWithKdb(p.filename().string()) && fs::is_regular_file(p, ec)) fs::remove(p, ec);
    }
}

// Each pass searches the folder anew, so the second tries again on files the first could not
// remove and takes those that appeared meanwhile.
void ProgramBackup_Class::RemoveAll() {
    std::error_code ec;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& file : backupFiles())
            if (endsWithKdb(file.filename().string())) fs::remove(file, ec);
}

void ProgramBackup_Class::restoreAndCalculate(const fs::path& file, const std::string& action, BackupHost& host,
                                              const char* procedure) {
    // Switches backups off and the busy pointer on for the length of the calculation. The
    // destructor sets both back even when a calculation throws; otherwise no further backups would
    // be made.
    struct Restoring {
        BackupHost& h;
        explicit Restoring(BackupHost& host) : h(host) {
            h.setSuppressBackups(true);
            h.setBusyPointer(true);
        }
        ~Restoring() {
            h.setBusyPointer(false);
            h.setSuppressBackups(false);
        }
    };
    Guarded(ui_, failedIn(procedure), [&] {
        // Read before the switches are set, so a file that cannot be read leaves the host's
        // backups and pointer untouched. The returned value is handed to the first calculation.
        double first = host.readProject(file);
        Restoring restoring(host);
        ActionText = action;
        host.calculate(first);
        host.calculate(0);
    });
}

// Returns the index that is to be current afterwards and leaves storing it to the caller. A
// position outside the list, or a file that has gone since, gives the present index back, so the
// caller stays where it was.
int16_t ProgramBackup_Class::RestoreIndex(int16_t position, BackupHost& host) {
    if (position < 0 || position >= BackupCount || position >= static_cast<int>(BackupNames.size()))
        return CurrentIndex;
    const std::string& name = BackupNames[static_cast<std::size_t>(position)];
    fs::path file = BackupFolder / name;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        ui_.message(TextWith(texts_, 15519, "Don't find the file %1", {name}));
        return CurrentIndex;
    }
    std::string when;
    if (auto t = modificationTime(file)) {
        std::tm tm = localTime(*t);
        when = std::to_string(tm.tm_year + 1900) + "/" + two(tm.tm_mon + 1) + "/" + two(tm.tm_hour) + " tt:" +
               two(tm.tm_min) + ":" + two(tm.tm_sec);
    }
    restoreAndCalculate(file, "Återställning av backup 0 from " + when, host, "RestoreIndex");
    return position;
}

void ProgramBackup_Class::DiffRestore(int16_t step, BackupHost& host) {
    if (BackupCount <= 0) return;
    // From index 3 a step of -1 asks for 2, while -4 would give -1 and ends in the message. The
    // upper end is checked in RestoreIndex: 3 plus 5 in a list of 4 returns 3 unchanged.
    if (step != 0 && CurrentIndex > 0 && CurrentIndex + step >= 0) {
        CurrentIndex = RestoreIndex(static_cast<int16_t>(CurrentIndex + step), host);
        return;
    }
    ui_.message(TextWith(texts_, 15521,
                         "Last index in runnings are %1\r\nTotal stored runnings are %2\r\nTrying to step are %3",
                         {std::to_string(CurrentIndex), std::to_string(BackupCount), std::to_string(step)}),
                TextOrDefault(texts_, 15522, "Cant restore index!"));
}

// The position is the selected row of the window, negative when nothing is selected. CurrentIndex
// is not moved, so later steps still count from the old place.
void ProgramBackup_Class::LoadFromFormBackupFile(int16_t position, BackupHost& host) {
    if (position < 0) {
        ui_.message(TextOrDefault(texts_, 15520, "No selection!"));
        return;
    }
    if (position >= static_cast<int>(BackupNames.size())) {
        ui_.message(TextOrDefault(texts_, 15520, "No selection!"));
        return;
    }
    restoreAndCalculate(BackupFolder / BackupNames[static_cast<std::size_t>(position)], "Restore oldrun", host,
                        "LoadFromFormBackupFile");
}

void ProgramBackup_Class::RestoreLast() { ui_.message("ProgramBackup_Class - RestoreLast - ToDo"); }

// Copies a backup to another file without loading it into the program. False means no selection, a
// missing backup, the user's no, or a failed copy; in the first three cases the target is
// untouched.
bool ProgramBackup_Class::RestoreToFile(int16_t position, const fs::path& target) {
    if (position < 0 || position >= static_cast<int>(BackupNames.size())) {
        ui_.message(TextOrDefault(texts_, 15520, "No selection!"));
        return false;
    }
    const std::string& name = BackupNames[static_cast<std::size_t>(position)];
    fs::path file = BackupFolder / name;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        ui_.message(TextWith(texts_, 15519, "Don't find the file %1", {name}));
        return false;
    }
    // The question comes just when something would be replaced.
    if (fs::exists(target, ec) &&
        !ui_.yes(TextWith(texts_, 15523, "The file %1 exists. Do you want to replace it with the backup %2?",
                          {target.string(), Label(name)}),
                 TextOrDefault(texts_, 15524, "Restore"), false))
        return false;
    return Guarded(ui_, failedIn("RestoreToFile"),
                   [&] { WriteFileAtomic(target, ReadFileBytes(file)); });
}

}  // namespace kd7
