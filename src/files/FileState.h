#pragma once
// The state of loading and saving a project: which file, which stamp, where
// the writer goes, what the last read or write did. Lives beside the project,
// never in it, and is never filed.
#include <cstdint>
#include <string>

namespace kd7 {

struct FileState {
    // Full path of the current project file (written after the decimal sign in the first text).
    std::string Ps_AktuelProjectFile;
    // Full path used for saving (the "never saved" text when the project has no file yet).
    std::string Ps_ProjectPath;
    // File name shown in titles.
    std::string Ps_ProjectFileName;
    // File last opened, and the note of a new standard building.
    std::string Ps_LoadedFileName;
    std::string Ps_LoadedFileNote;
    // Temporary notes file.
    std::string Ps_NotesTempFile;
    // Decimal sign recorded in the file being read.
    std::string Ps_FileDecimalSign;
    // 201705 after writing; the file's stamp after reading.
    int32_t Pl_FileVersion = 0;
    // Stamp used once in place of the file's.
    int32_t Pl_ForcedStamp = 0;
    // 0 = the extended part of the file follows.
    int16_t Pl_FileState = 0;
    // -1 when the last read or write failed.
    int16_t Pl_LoadFailed = 0;
    // -1 when the file is missing or its stamp was refused.
    int16_t Pl_OpenRefused = 0;
    // -1 at the start of every load.
    int16_t Pl_ProjectLoaded = 0;
    // The stamp is not read yet; no backup while set.
    int16_t Pl_StampUnread = 0;
    // No window side effects while reading.
    int16_t Pl_NoDialogs = 0;
    // The measures analysis loads without windows.
    int16_t Pl_AnalysisLoad = 0;
    // Reader options: scenario climate, read the standard-climate year.
    int16_t Pl_ScenarioClimate = 0;
    int16_t Pl_ReadSvebyYear = 0;
    // Schedules or the system changed since the last save.
    int16_t Pl_ScheduleChanged = 0;
    // 1: the writer goes to Ps_SaveTargetFile instead of the project file.
    int16_t Pl_SaveTarget = 0;
    std::string Ps_SaveTargetFile;
    // The writer goes to the run backup Ps_BackupTarget.
    int16_t Pl_SaveToBackup = 0;
    std::string Ps_BackupTarget;
    // Pv_ChangeTime at the last save or read.
    double Pv_SaveTime = 0.0;
    // How the project was started, for the result window's change line until
    // the first change: 0 office template, 1 new office, 2 dwelling template,
    // 3 new dwelling, 4 school template, 5 new school; -1 otherwise. The
    // template's name, and the change time at the start.
    int16_t Pl_StartKind = -1;
    std::string Ps_StartName;
    double Pv_StartChangeTime = 0.0;

    bool operator==(const FileState&) const = default;
};

}  // namespace kd7
