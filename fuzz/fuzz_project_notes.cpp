// The project notes' working copy (the temporary RTF file the notes window
// opens) must take any bytes without a crash: what the window makes of a
// copy it can read is stored as the new working copy, and that copy opens
// again as the same bytes and reads again.
#include "files/FileState.h"
#include "output/report/ProjectNotes.h"
#include "platform/AtomicFile.h"
#include "platform/RtfDocument.h"
#include "simulation/project/ProjectRecord.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One folder per process for the working copies; every input writes the
// same file name, so no input sees another's file but through its own write.
const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        std::string t = (std::filesystem::temp_directory_path() / "kd7_fuzz_notes_XXXXXX").string();
        if (::mkdtemp(t.data()) == nullptr) std::abort();
        return std::filesystem::path(t);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path copy = Folder() / "KD7_Notes_Temp20240101120000.rtf";
    kd7::WriteFileAtomic(copy, data, size);
    kd7::ProjectRecord record;
    record.Pl_NotesFlag = 1;
    kd7::FileState files;
    files.Ps_NotesTempFile = copy.string();
    const kd7::ProjectNotes opened = kd7::NotesOf(record, files);
    if (!opened.formatted || !opened.rtf || opened.rtf->size() != size) std::abort();
    const std::optional<kd7::RtfDocument> shown = kd7::ReadRtf(*opened.rtf);
    if (!shown) return 0;
    const std::string written = kd7::WriteRtf(*shown);
    if (!kd7::StoreNotes(record, files, true, {}, written, Folder(), "20240101120000")) std::abort();
    const kd7::ProjectNotes again = kd7::NotesOf(record, files);
    if (!again.rtf || *again.rtf != written || !kd7::ReadRtf(*again.rtf)) std::abort();
    return 0;
}
