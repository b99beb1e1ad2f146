#pragma once
// The archive (template) file: a header text, the drawn building and the
// input of one user-day type, in the order of the project file's records
// 1..105 (most of them), and nothing after them. One record table walks the
// file for the writer and the reader alike (the project file's pass), so
// what is written is exactly what is read; the version gates of the reader
// are in the same table, so a pass with an older stamp walks that older
// layout.
//
// Opening: the file's own first bytes decide the reader (a project stamp,
// or the archive header); a file that is neither, or an archive that cannot
// be read, is a message and the open project is kept.
#include "files/FieldPass.h"
#include "files/FileState.h"
#include "files/ProjectFile.h"
#include "files/ProjectSave.h"
#include "platform/BinaryIO.h"
#include "platform/Clock.h"
#include "platform/UserDialogs.h"

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace kd7 {

struct KD7module;
struct EditingState;

inline constexpr const char* kArchiveHeader = "KD7 Arch Version 1";
// What the archive reader says of a file it cannot read.
inline constexpr const char* kNotAnArchiveText = "Kan ej tolka detta som en mallfil!";

struct ArchiveFileContext {
    ProjectFileContext& project;
    // The current user-day type (USERDAY_I, 1 or 2): the writer writes its
    // elements, the reader stores into them.
    int userDay = 1;
    // The stamp the writer writes (and so the layout): always the current one
    // but for tests that make files of older writers.
    float writeVersion = kProjectStamp;
};

// What the reader found besides the project state.
struct ArchiveFileHeader {
    std::string header;       // record 1, not interpreted
    float version = 0;        // record 3
    std::string projectPath;  // record 4: for Ps_ProjectPath
    float stampRead = 0;      // record 56
    // 0 read; 2 the stamp of record 56 differs from the version (the read failed).
    int result = 0;
};

// The whole archive file. Throws (a section writer failing, a room-type or
// extra-electricity count out of bounds).
Bytes WriteArchiveBody(KD7module& project, ArchiveFileContext& ctx);
// Reads an archive into `project` (the settings that travel with it, the
// six part settings and the schedules of the user-day type, into
// ctx.project.settings). Throws FormatError when a run-time error stops the
// read; `result` 2 when the final stamp check fails. The project may then
// hold part of the file: callers read into a copy.
ArchiveFileHeader ReadArchiveBody(const Bytes& file, KD7module& project, ArchiveFileContext& ctx);
// Sets every value the archive files to a random value of its type.
void FillArchiveRandomly(KD7module& project, ArchiveFileContext& ctx, std::mt19937& random);

enum class FileKind { Project, Archive, Unknown };
// The kind of a file by its own first bytes: the version stamp of a project
// file, or the archive header.
FileKind KindOfFile(const Bytes& file);

// Writes the project as an archive to Ps_AktuelProjectFile, whole or not at
// all (a temporary file renamed over the target). Pl_LoadFailed 0 or -1; a
// failure is told to the user.
bool SaveArchFile(KD7module& project, SaveContext& ctx, int userDay);

struct OpenContext {
    FileState& files;
    ArchiveFileContext& archive;
    UserDialogs& ui;
    // Loads the climate of a site when the file names another than the one
    // loaded; none: the climate stays.
    std::function<void(int)> loadClimateBySite;
    // The folder of the temporary notes file of an opened project, and the
    // time in its name; no folder: the notes are left alone.
    std::filesystem::path tempDir{};
    const Clock* clock = nullptr;
    // False where the caller gives the project up after a failed read (a
    // run that ends there): the project file is then read into the project
    // itself, not into a copy that keeps the open project.
    bool keepOnFailure = true;
    // What the file was, once OpenFileByType has read it.
    FileKind kindRead = FileKind::Unknown;
    // A project file's climate year, before its climate is loaded: one whose
    // climate files are not installed becomes the normal year (the caller
    // tells the user unless the read is quiet, the second argument).
    std::function<void(std::int16_t&, bool)> checkClimateYear{};
};

// The climate a project holds before a project file is read over it: the
// reader puts the file's site into the climate's number, the climate that
// is loaded stays the one before. A standard-year climate keeps the site
// number of the climate loaded before it: its own site and year tell
// whether it is the one loaded.
struct LoadedClimate {
    std::int32_t site = 0;
    bool own = false;
    std::int16_t sveby = 0;
    std::int32_t svebyYear = 0;
};
LoadedClimate LoadedClimateOf(const KD7module& project);
// After a project file was read over `loaded`: loads the climate the file
// names (through `loadBySite`, into `project`) unless it is the one loaded,
// so the project never calculates on the climate of the one before it.
void LoadTheReadClimate(KD7module& project, const LoadedClimate& loaded, const ProjectFileHeader& head,
                        const std::function<void(int)>& loadBySite);

// Opens the archive Ps_AktuelProjectFile into `project`. On any failure the
// user is told and `project`, `editing` and the settings are as they were.
bool LoadArchFile(KD7module& project, EditingState& editing, OpenContext& ctx);

// Opens Ps_AktuelProjectFile with the reader its header asks for: a project
// file of this program's layout or an archive. A file of neither kind is a
// message; the open project is kept.
bool OpenFileByType(KD7module& project, EditingState& editing, OpenContext& ctx);

}  // namespace kd7
