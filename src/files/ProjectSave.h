#pragma once
// Saving a project. The whole file is made in memory, written to a
// temporary file in the target's folder, flushed and renamed over the old
// file: a save that fails part way leaves the previous file whole, and the
// user is told. A working copy "KD7LT.KD7" of every save is kept in the
// per-user folder; a failure there does not stop the save itself.
#include "files/FileState.h"
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;

struct SaveContext {
    FileState& files;
    ProjectFileContext& project;
    UserDialogs& ui;
    // The per-user folder of the working copy and the run backups ("KD7" in
    // the application-data folder).
    std::filesystem::path backupDir;
    // Where the bytes go; WriteFileAtomic unless a test puts another in.
    std::function<void(const std::filesystem::path&, const Bytes&)> writeFile;
};

inline constexpr const char* kWorkingCopyName = "KD7LT.KD7";
inline constexpr const char* kFileMessageTitle = "- * KD7 * -";

// The notes file of a project: the project's name with the extension "rtf".
std::filesystem::path NotesFileOf(const std::filesystem::path& project);

// Writes the whole project to the target the file state chooses (the run
// backup, the save target or the project file) after checking it. False,
// with the user told why, when nothing or not all was written; the old file
// is then as it was. Sets Pl_FileVersion, clears Pl_ScheduleChanged and sets
// Pl_LoadFailed (0 or -1).
bool Lp_WriteProjectBody(KD7module& project, SaveContext& ctx);

// Saves the project to Ps_AktuelProjectFile (and a working copy). True when
// the project file was written; Pv_SaveTime then equals Pv_ChangeTime.
bool Lp_Save_exp(KD7module& project, SaveContext& ctx);

// Whether the caller may go on: asks whenever the project has unsaved
// changes (Yes saves, No goes on without saving, Cancel stops). `saveAs`
// is called for a project that has never been saved; `presetAnswer` (Yes or
// No) answers without asking.
bool AskSaveChanges(KD7module& project, SaveContext& ctx, const std::string& questionText,
                    const std::string& neverSavedName, const std::function<bool()>& saveAs,
                    int presetAnswer = 0);

}  // namespace kd7
