#pragma once
// The project's free notes as the notes window shows and stores them:
// plain notes are a text inside the project file; formatted notes are an
// RTF working copy in the temporary folder, copied beside the project file
// ("Hus.kd7" gets "Hus.rtf") when the project is saved. Qt-free; the window
// converts between the RTF and its text document.
#include "base/Texts.h"
#include "files/FileState.h"
#include "platform/Errors.h"
#include "simulation/project/ProjectRecord.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kd7 {

struct ProjectNotes {
    bool formatted = false;
    std::string plain;              // plain mode: the text
    std::optional<std::string> rtf; // formatted mode: the working copy's bytes, when it exists
};

// What the window opens with.
ProjectNotes NotesOf(const ProjectRecord& record, const FileState& files);

// The window's OK. Plain: the text is stored. Formatted: the RTF is written
// (atomically) to the working copy, named afresh in `tempDir` with the
// time stamp when there is none yet, and the notes name it. False with
// `why` (in the language of `texts`) when the working copy cannot be
// written; the notes are then as before.
bool StoreNotes(ProjectRecord& record, FileState& files, bool formatted, const std::string& plain,
                const std::string& rtf, const std::filesystem::path& tempDir, const std::string& timeStamp,
                std::string* why = nullptr, const Texts& texts = {});

// A notes file that cannot be read (`writing` false) or written, with the
// cause, in the language of `texts`.
std::string NotesFileFault(const std::filesystem::path& file, const FileError& e, bool writing, const Texts& texts);

}  // namespace kd7
