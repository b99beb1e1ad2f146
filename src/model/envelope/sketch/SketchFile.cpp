#include "model/envelope/sketch/SketchFile.h"

#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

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

bool ReadArchSection(KD7ArchFile& arch, BinaryReader& r, float version, UserDialogs& ui, const Texts& texts,
                     std::string* why) {
    sketch::SectionNotices kept;
    if (arch.Fileing(r, version, kept) != KD7ArchFile::FileOk) {
        // What stopped the reading is the caller's to tell, with its own heading.
        if (why) {
            why->clear();
            for (const sketch::WordedNotice& n : kept.notices())
                *why += (why->empty() ? "" : "\n") + sketch::NoticeIn(n, texts);
        }
        return false;
    }
    for (const sketch::WordedNotice& n : kept.notices()) ui.message(sketch::NoticeIn(n, texts), {}, MessageIcon::None);
    for (const auto& [where, what] : kept.logs()) ui.logError(where, what);
    return true;
}

bool ReadSketchFile(const Bytes& data, KD7ArchFile& arch, UserDialogs& ui, const Texts& texts, std::string* why) {
    // A copy keeps the building's record maker and limits; the building
    // itself is replaced only by a whole section.
    KD7ArchFile read(arch);
    BinaryReader r(data);
    if (!ReadArchSection(read, r, kSketchFileVersion, ui, texts, why)) return false;
    arch = read;
    BindFasadeData(arch, ui);
    return true;
}

bool LoadSketchFile(const std::filesystem::path& file, KD7ArchFile& arch, UserDialogs& ui, const Texts& texts,
                    std::string* why) {
    Bytes data;
    try {
        // A sketch is a few kilobytes; anything far larger is not one.
        data = ReadFileBytes(file, 64u << 20);
    } catch (const std::exception& e) {
        if (why) *why = ReasonIn(e, texts);
        return false;
    }
    return ReadSketchFile(data, arch, ui, texts, why);
}

}  // namespace kd7
