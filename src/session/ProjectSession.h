#pragma once
// The calculation session: the project being worked on, with its load and
// save state (`FileState`) and its editing state beside it, and what the File
// menu, the undo item, the shut-down and kd7calc do with it: new project
// (empty or a standard building), open, reopen from the recent list, save,
// save as, calculate with a run backup, undo from the run backups, and the
// question before closing. No windows here: the main window calls these and
// shows what comes back, so every flow is tested without a display. The
// desktop program builds one over its dialogs; kd7calc, the benchmarks and
// the whole-building tests build one with terminal or quiet services
// (session/HeadlessSession.h).
//
// The run backup is the session's: at the end of each action of the user's
// in which a run completed it writes the copy of the project as calculated,
// so that a resume after an abnormal end brings back the last calculated
// state, and undo steps back one action.
//
// Nothing here can lose a saved file: every save goes through the atomic
// writer (a failed write leaves the old file whole), a run backup never
// goes to the project file, and a question the user cancels leaves the
// project open and unsaved.
#include "base/Texts.h"
#include "files/ArchiveFile.h"
#include "files/FileState.h"
#include "files/ProjectFile.h"
#include "files/ProjectSave.h"
#include "files/RunBackup.h"
#include "model/envelope/EditingState.h"
#include "platform/Clock.h"
#include "platform/UserDialogs.h"
#include "session/WorkerSessionPool.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class PrimEnergyData;
class ProgramSettings;
class ShemaGrupp;
struct SharedLanguageTexts;

// Building kinds of a new project: 0 the standard building (and any other
// value), 1 office, 2 dwelling, 3 school.
enum BuildingKind : int { KindStandard = 0, KindOffice = 1, KindDwelling = 2, KindSchool = 3 };

// Fills a fresh project from the default input set of a building kind
// (`previous` is the record of the project it replaces: its page-header names
// marked to be kept survive). The program connects the default input sets
// here; without one the project is the empty project.
using NewProjectFunction =
    std::function<void(KD7module& fresh, const ProjectRecord& previous, EditingState&, int kind)>;

struct ClimateLoadContext;
// The default input sets (files/NewProject.h) as the session's new-project
// function. The references must outlive the session.
NewProjectFunction NewProjectFromDefaultSets(ProgramSettings& settings, ClimateLoadContext& climate,
                                             kd7::Texts text, std::filesystem::path tempDir,
                                             const Clock* clock, std::optional<std::int32_t> site = std::nullopt,
                                             const PrimEnergyData* heatPlants = nullptr);

struct SessionServices {
    UserDialogs& ui;
    ProgramSettings& settings;
    // The calculation's services; its clock is the session's clock.
    RunContext& run;
    kd7::Texts text;
    // Per-user folder of the run backups and the working copy.
    std::filesystem::path backupDir;
    NewProjectFunction newProject;
    // Where saved bytes go; WriteFileAtomic unless a test puts another in.
    std::function<void(const std::filesystem::path&, const Bytes&)> writeFile;
    // Free space of the backup folder; FreeDiskSpace unless a test puts another in.
    std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)> freeSpace;
    // The calculation; D____M_A_I_N unless a test puts another in.
    std::function<RunOutcome(KD7module&, RunContext&, const DriverArguments&)> driver;
    // The heat-plant base data (read by the start-up); none in some tests.
    const PrimEnergyData* heatPlants = nullptr;
    // Where an opened project's climate is loaded from; none: the climate
    // of the file is not loaded (tests that read files only).
    ClimateLoadContext* climate = nullptr;
    // What the references above live in when the session owns its services
    // (the headless set-up); released after the session's project.
    std::shared_ptr<void> owned{};
    // Per-user data folder: the solar-cell year table goes there after every
    // calculation. Empty: UserDataFolder().
    std::filesystem::path userDataDir{};
    // The reading of the language file the session's texts come from, for
    // the sessions of its analyses to take (HeadlessOptions::languageTexts);
    // none when the session was not made headless.
    std::shared_ptr<SharedLanguageTexts> languageTexts{};
    // The worker sessions of the session's analyses, kept from one analysis
    // to the next (HeadlessOptions::workerPool).
    std::shared_ptr<WorkerSessionPool> workerPool = std::make_shared<WorkerSessionPool>();
    // Whose run-backup rotation the session writes and restores: the desktop
    // instance's process id; 0 (the one-instance tools and tests): the
    // shared names (RunBackupRotation).
    int backupInstance = 0;
    // Keeps the recent-file list where the next start reads it (the desktop
    // writes its settings); called after each save, so that a project saved
    // before an abnormal end is the latest saved at the next start.
    std::function<void()> keepRecentList{};
};

// The file the solar-cell year table of the last calculation is written to.
inline constexpr const char* kCollectedSolarFile = "KD7_CollectedSol.txt";

// A template project of a standard building, filled by the start-up.
struct StandardBuilding {
    std::string name;  // empty: no template, the default input set is used
    std::filesystem::path path;
};

class ProjectSession {
public:
    explicit ProjectSession(SessionServices services);
    // The notes' working copy in the temporary folder goes with the session.
    ~ProjectSession();
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    KD7module& project() { return *project_; }
    const KD7module& project() const { return *project_; }
    FileState& files() { return files_; }
    EditingState& editing() { return editing_; }
    // The caller's controls of the runs (studies, scenarios), handed to the driver.
    RunOptions& options() { return options_; }
    const SessionServices& services() const { return s_; }
    RunContext& run() { return s_.run; }
    std::array<StandardBuilding, 3> standardBuildings;
    // Called just before another project takes the open one's place (new,
    // open, restore): windows that hold the old project let go of it here,
    // while it still exists.
    std::function<void()> beforeProjectReplaced;

    // Whether the project has changes that are not saved.
    bool Changed() const;
    // Marks the project changed now (`SetChangeTime`).
    void SetChangeTime();
    // The change time of a moment: the twelve digits yymmddhhnnss.
    static double ChangeTimeOf(const std::tm& localTime);
    // The name of a project that has never been saved (text 222).
    std::string NeverSavedName() const;

    // Asks whether to save the changed project; false when the user cancelled
    // (or a wanted save failed): the caller then does nothing more.
    bool AskSaveChanges();

    // File > New (kind 0) and the plain new project of a kind.
    bool NewProject(int kind = KindStandard);
    // The project the program holds before the user has chosen one (the
    // start): made and calculated like a new project, without a run copy,
    // so that undo never brings back a project the user did not work on.
    bool StartProject(int kind = KindStandard);
    // File > New > office, dwelling, school: the template when there is one,
    // else the kind's default input set.
    bool NewStandardBuilding(int kind);
    // File > Open: the save question, the file dialog, the file.
    bool Open();
    // Opens a named file (after the save question); true when it was read.
    // A relative name is taken from the current folder. A failed read keeps
    // the open project, unless `keepOnFailure` is false: a caller that ends
    // its session when the read fails spares the copy that keeps it.
    bool OpenFile(const std::filesystem::path& file, bool askFirst = true, bool keepOnFailure = true);
    // File > recent file i (1..15).
    bool OpenRecent(int i);
    // Who is told while a project file is read (the desktop's progress
    // window and older-format notice); none: nobody.
    void SetReadNotice(std::function<void(const ProjectFileContext::ReadNotice&)> notice) {
        pctx_.readNotice = std::move(notice);
    }
    // Opens a file read as if it carried `stamp` (a project file whose own
    // stamp is wrong). The stamp serves this one read only, also when the
    // read fails; a failed read leaves the open project as it was.
    bool OpenFileWithStamp(const std::filesystem::path& file, std::int32_t stamp);
    // File > Open for a file of an older format that its stamp does not tell
    // apart (`Pl_RestoreVersion`: 1 the layout of 2016-2-1, 2 that of
    // 2016-12-2). The choice serves this one open, whatever its outcome.
    bool OpenOlderFormat(std::int16_t restoreVersion);
    // File > Save: save as for a project without a file.
    bool Save();
    // File > Save as: the file dialog, then the project file or, for a name
    // not ending in ".kd7", the archive.
    bool SaveAs();
    // Saves under a name (a relative one from the current folder).
    bool SaveAsFile(const std::filesystem::path& file);
    // Writes the project into another file (a standard-building library)
    // while the project keeps its own file name.
    bool WriteCopyTo(const std::filesystem::path& file);
    // Starts a project from a stored standard building: reads it, runs it
    // twice, lets `adjust` change the input (the new size) and runs once
    // more. The started project has no file of its own: Save asks for one
    // and the library file stays as it was.
    bool StartFromLibrary(const std::filesystem::path& file, const std::function<void(KD7module&)>& adjust);

    // Puts the project on a standard-year site (its number in the
    // standard-climate site table, the year variant 0..4) and loads that
    // climate. False when the climate was kept (the loader said why); the
    // project's standard-year choice is then as it was.
    bool UseStandardYearSite(int svebyNr, int year);

    // Runs the calculation `times` times after setting Ps_ChangedInput. When
    // the outermost action ends (see `Action`) after a run of it completed,
    // the session writes the run backups, once, with the project's names
    // beside them, unless the project has no backup folder or an unread
    // stamp; a backup that fails is told by the writer where it has words for
    // it, and the results stand. One call is one action of the user's.
    RunOutcome Calculate(const std::string& changedInput, int times = 1);
    // The mode of the year loop's heat-production diagram the runs draw
    // (the command window's "SHOW PRIMHEAT …": 0 none, 1 duration, 2 outdoor
    // temperature); 0 until set.
    void SetHeatProductionDiagram(std::int16_t mode) { heatProductionDiagram_ = mode; }
    std::int16_t HeatProductionDiagramMode() const { return heatProductionDiagram_; }
    // What the user did, over all the calculations it takes (a start opens
    // a file, calculates and activates): a notice told once per action is
    // told once within. Nested actions are part of the outermost.
    class Action {
    public:
        explicit Action(ProjectSession& s) : s_(s) {
            if (s_.actionDepth_++ == 0) s_.s_.run.BeginAction();
        }
        ~Action() {
            if (--s_.actionDepth_ == 0) s_.actionEnded();
        }
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        ProjectSession& s_;
    };
    // Whether the undo item is shown: the copy of the action before exists
    // and was written in this program run for the project now open (a copy
    // left by an earlier run of the program, or one of the project this one
    // replaced, belongs to another project: undo never brings it back under
    // this one's file).
    bool ShowRestorePos() const;
    // Reads another project file into `into` (a copy of the open project
    // first, so what the file lacks is the open project's) without touching
    // the open project or the settings; `schedules` receives the file's
    // schedule group. A file that cannot be read is told; false then.
    bool ReadOtherProject(const std::filesystem::path& file, KD7module& into, ShemaGrupp* schedules = nullptr);
    // Reads run copy n (1..3) back as the current project and recalculates;
    // a missing copy is told and the current project is recalculated. A copy
    // of the project now open (undo) changes its values only: its file, title
    // and recent list stay, so a later save goes where the last one went. A
    // copy of another project (the resume of an instance that ended
    // abnormally) comes back under the names kept beside it.
    bool RestoreBackUp(int n);
    // At start, after instances that ended abnormally (their process ids,
    // the marker found last at the end; 0 for an earlier version's): the
    // last one's rotation becomes this session's, so the resume brings back
    // that instance's project and never a live one's; the others' go to the
    // shared names.
    void AdoptUnfinishedBackups(const std::vector<int>& instances);
    // The copy the start's resume reads: 1, the last calculated state (a copy
    // is written only after its runs completed, so it never holds the input
    // of a run that did not end); 0 when this session's rotation holds none.
    int ResumeCopy() const;
    // At a normal end: this session's rotation goes to the shared names.
    void EndBackups();
    // Reads a time-stamped run copy (the restore window) as the current
    // project and recalculates it twice without writing a new copy. A copy
    // that cannot be read is told and the open project stays as it was.
    bool RestoreRunCopy(const std::filesystem::path& copy);

    // The question before closing. True: the program may end (nothing to
    // save, No, or Yes and saved). False: the user cancelled, or the save
    // did not happen; the program stays open.
    bool QueryClose();

private:
    // Removes the notes' working copy `previous` once the project it
    // belonged to is replaced (never the one now in use).
    void dropNotesCopy(const std::string& previous) const;
    SaveContext saveContext();
    bool readProject(const std::filesystem::path& file, KD7module& into, EditingState& editing);
    // A climate year read from a file whose folder is not installed: told
    // (unless quiet), and the normal year.
    void normalYearUnlessInstalled(std::int16_t& year, bool quiet) const;
    void setNamesOf(const std::filesystem::path& file);
    // The saved file first in the recent list, kept at once.
    void rememberSaved(const std::string& file);
    bool isUnsavedName(const std::string& name) const;
    bool newProject(int kind);
    // Writes the solar-cell year table of the last run, when there is one.
    void writeSolarCellTable();
    void backupAfterAction();
    void actionEnded();
    // A new project takes the open one's place (new, open, a template):
    // the run copies written before belong to another project.
    void beginLineage() { ++lineage_; }
    void replaceProject(std::unique_ptr<KD7module> next);

    SessionServices s_;
    std::unique_ptr<KD7module> project_;
    FileState files_;
    EditingState editing_;
    ProjectFileContext pctx_;
    ArchiveFileContext actx_;
    RunOptions options_;
    std::int16_t heatProductionDiagram_ = 0;
    int actionDepth_ = 0;
    // A run of the present action completed and was not spared its backup.
    bool backupPending_ = false;
    std::string pendingInput_;
    // Which project the user works on: the copies carry it, so that undo
    // stays within one project (a save as keeps it).
    int lineage_ = 0;
    // No run backup while set (the recalculation of a restored run copy).
    bool suppressBackups_ = false;
    // The project each rotating run copy was written for in this program run
    // (latest first); a copy not known here is an earlier run's.
    struct CopyNames {
        bool known = false;
        int lineage = 0;
    };
    std::array<CopyNames, 3> copyNames_{};
};

}  // namespace kd7
