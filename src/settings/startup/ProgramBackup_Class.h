#pragma once
// The user's automatic backup folder and the marker of a running program.
// At start each instance leaves its marker "KD7_RUNNING_<pid>.tmp" (its
// process id and identity inside) in the folder; a normal exit removes it,
// so a marker found at a later start whose process is gone, or whose id
// another process has now, (or the old kind's "KD7_RUNNING.tmp") means a
// run that ended abnormally: then nothing is cleaned and the restore is
// offered. A live instance's marker is not taken for one. The
// time-stamped ".kdb" copies are written by the project writer before each
// calculation; this class lists, labels, cleans, restores and deletes them.
#include "base/Texts.h"
#include "platform/Clock.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class StdLang_Class;

// What a restore needs of the project, the calculation and the main window.
class BackupHost {
public:
    virtual ~BackupHost() = default;
    // The program-wide flag under which no automatic backup is written.
    virtual bool suppressBackups() const = 0;
    virtual void setSuppressBackups(bool on) = 0;
    // The project writer's output selector (2: the current project path).
    virtual void setProjectWriteTarget(int selector) = 0;
    // Reads the whole project from the file; the number it returns is given
    // to the first calculation that follows.
    virtual double readProject(const std::filesystem::path& file) = 0;
    virtual void calculate(double lastArgument) = 0;
    virtual void setBusyPointer(bool busy) = 0;
};

// A list control of the restore window.
class BackupListView {
public:
    virtual ~BackupListView() = default;
    virtual void clear() = 0;
    virtual void addItem(const std::string& label) = 0;
    virtual bool selected(int index) const = 0;
};

// The restore window as the backup object fills it.
class RestoreWindowView {
public:
    virtual ~RestoreWindowView() = default;
    virtual void setNumberOfDaysText(const std::string& text) = 0;
    virtual void setMinimumFreeStorageText(const std::string& text) = 0;
    virtual void numberOfDaysButtonClick() = 0;
    virtual BackupListView& allBackupFiles() = 0;
};

class ProgramBackup_Class {
public:
    static constexpr const char* kIniName = "BackUp.ini";
    static constexpr const char* kLatestName = "Latest_Backup.kd7";
    static constexpr int kMaxListed = 10000;

    // `folder` is the per-user backup folder (UserDataFolder() in the program).
    ProgramBackup_Class(std::filesystem::path folder, UserDialogs& ui, const Clock& clock);
    // The language of its messages (the built-in words without one).
    void SetTexts(kd7::Texts texts) { texts_ = std::move(texts); }

    bool StartProgram();
    void QuitSafe();
    void WriteIni();
    void Option_Set(int16_t days, bool deleteWhenStart, bool deleteWhenEnd);
    void SaveBackup(BackupHost& host);
    void SetAux_One(const std::string& groupName, StdLang_Class& lang);
    void FillForm(RestoreWindowView& window);
    void FillList(BackupListView& list);
    void DeleteSomeList(const BackupListView& list);
    void RemoveAll();
    int16_t RestoreIndex(int16_t position, BackupHost& host);
    void DiffRestore(int16_t step, BackupHost& host);
    void LoadFromFormBackupFile(int16_t position, BackupHost& host);
    void RestoreLast();
    // Copies the backup at a position of BackupNames to a project file; an
    // existing file is replaced only when the user says yes. True when copied.
    bool RestoreToFile(int16_t position, const std::filesystem::path& target);

    // The list label of a backup file name: "31/1 2024 - 14:25:30 &Office".
    static std::string Label(const std::string& name);

    int16_t BackupCount = 0;
    int16_t CurrentIndex = 0;
    std::optional<Clock::time_point> FirstBackupDate;  // none: no backup at start
    int32_t MinimumFreeStorage = 1000;
    std::string LatestBackupPath;
    bool PreviousRunUnfinished = false;
    // The process ids of the instances that ended abnormally, by the age of
    // their markers (the newest last); 0 for a marker of an earlier version.
    std::vector<int> UnfinishedInstances;
    bool Busy = false;
    std::string ActionText;
    std::string ChangeList;
    std::filesystem::path BackupFolder;
    int32_t NumberOfDaysToStore = 0;
    bool DeleteWhenStart = false;
    bool DeleteWhenEnd = false;
    std::vector<std::string> BackupNames;
    std::vector<std::filesystem::path> BackupPaths;  // by list position, up to kMaxListed
    int16_t ListedCount = 0;

private:
    std::vector<std::filesystem::path> backupFiles() const;
    // This instance's marker.
    std::filesystem::path markerPath() const;
    std::filesystem::path iniPath() const { return BackupFolder / kIniName; }
    void restoreAndCalculate(const std::filesystem::path& file, const std::string& action, BackupHost& host,
                             const char* procedure);

    // "Error in <class and procedure>" in the language; the names stay.
    std::string failedIn(const std::string& procedure) const;
    std::string cannotKeepBackups(const std::exception& e) const;
    void startProgram(bool& result);

    UserDialogs& ui_;
    const Clock& clock_;
    kd7::Texts texts_;
};

}  // namespace kd7
