/*
 * Reads and stores the project's notes, with Pl_NotesFlag deciding between a plain text in the
 * record and an RTF working copy on disk. StoreNotes writes the file first and changes the flag,
 * the path and the text only once that has succeeded. NotesOf reads the copy back and leaves rtf
 * unset when there is no such file or it cannot be read.
 */
#include "output/report/ProjectNotes.h"

#include "files/FileMessages.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

ProjectNotes NotesOf(const ProjectRecord& record, const FileState& files) {
    ProjectNotes n;
    n.formatted = record.Pl_NotesFlag == 1;
    if (!n.formatted) {
        n.plain = record.Ps_NotesText;
        return n;
    }
    // Only the working copy is read: a path the project file holds is never followed.
    std::error_code ec;
    // The error_code form makes a failed check count as no file instead of throwing.
    if (!files.Ps_NotesTempFile.empty() && fs::is_regular_file(files.Ps_NotesTempFile, ec)) {
        try {
            const Bytes b = ReadFileBytes(files.Ps_NotesTempFile);
            n.rtf = std::string(b.begin(), b.end());
        } catch (const FileError&) {
        }
    }
    return n;
}

std::string NotesFileFault(const fs::path& file, const FileError& e, bool writing, const Texts& texts) {
    const std::string cause = FileFaultText(e, texts);
    return writing ? TextWith(texts, 19239, "Filen %1 kan inte skrivas: %2", {file.string(), cause})
                   : TextWith(texts, 19238, "Filen %1 kan inte läsas: %2", {file.string(), cause});
}

bool StoreNotes(ProjectRecord& record, FileState& files, bool formatted, const std::string& plain,
                const std::string& rtf, const fs::path& tempDir, const std::string& timeStamp, std::string* why,
                const Texts& texts) {
    if (!formatted) {
        record.Pl_NotesFlag = 0;
        record.Ps_NotesText = plain;
        return true;
    }
    std::string file = files.Ps_NotesTempFile;
    // A known working copy is overwritten under its own name.
    if (file.empty()) file = (tempDir / ("KD7_Notes_Temp" + timeStamp + ".rtf")).string();
    try {
        std::error_code ec;
        // The error code is left unread; the write that follows decides the outcome.
        fs::create_directories(fs::path(file).parent_path(), ec);
        WriteFileAtomic(file, std::string_view(rtf));
    } catch (const FileError& e) {
        if (why) *why = NotesFileFault(file, e, true, texts);
        return false;
    }
    files.Ps_NotesTempFile = file;
    record.Pl_NotesFlag = 1;
    record.Ps_NotesText = file;
    return true;
}

}  // namespace kd7
