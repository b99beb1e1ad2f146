#include "model/envelope/sketch/SketchFile.h"

#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include <exception>

namespace kd7 {

Bytes SketchFileBytes(KD7ArchFile& arch) {
    BinaryWriter w;
    arch.Fileing(w, kSketchFileVersion);
    return w.take();
}

void WriteSketchFile(const std::filesystem::path& file, KD7ArchFile& arch) {
    WriteFileAtomic(file, SketchFileBytes(arch));
}

bool ReadArchSection(KD7ArchFile& arch, BinaryReader& r, float version, UserDialogs& ui) {
    ScriptedUserDialogs kept;
    if (arch.Fileing(r, version, kept) != KD7ArchFile::FileOk) return false;
    for (const ScriptedUserDialogs::Said& s : kept.said()) {
        if (s.kind == "message") ui.message(s.text, s.title, MessageIcon::None);
        else if (s.kind == "log") ui.logError(s.title, s.text);
    }
    return true;
}

bool ReadSketchFile(const Bytes& data, KD7ArchFile& arch, UserDialogs& ui) {
    // A copy keeps the building's record maker and limits; the building
    // itself is replaced only by a whole section.
    KD7ArchFile read(arch);
    BinaryReader r(data);
    if (!ReadArchSection(read, r, kSketchFileVersion, ui)) return false;
    arch = read;
    BindFasadeData(arch, ui);
    return true;
}

bool LoadSketchFile(const std::filesystem::path& file, KD7ArchFile& arch, UserDialogs& ui) {
    Bytes data;
    try {
        // A sketch is a few kilobytes; anything far larger is not one.
        data = ReadFileBytes(file, 64u << 20);
    } catch (const std::exception&) {
        return false;
    }
    return ReadSketchFile(data, arch, ui);
}

}  // namespace kd7
