/*
 * Reads project files under a size limit and turns failures into text for the user. Language texts
 * are preferred; without a usable one, the wording falls back to built-in words or to the error's
 * own reason.
 */
#include "files/FileMessages.h"

#include "platform/AtomicFile.h"
#include "files/FieldPass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchFile.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

namespace kd7 {

namespace {

std::string Said(const kd7::Texts& languageText, int n, const std::string& fallback) {
    const std::string t = languageText ? languageText(n) : std::string();
    // An empty text or one starting with "<" counts as having no wording, so the fallback is used.
    return t.empty() || t.front() == '<' ? fallback : t;
}

}  // namespace

Bytes ReadProjectFileBytes(const std::filesystem::path& file) { return ReadFileBytes(file, kMaxProjectFileBytes); }

std::string FileFaultText(const FileError& e, const kd7::Texts& languageText) {
    // Zero means the cause has no language text of its own.
    int n = 0;
    switch (e.fault()) {
        case FileFault::NotRegular: n = 1401; break;
        case FileFault::NoPermission: n = 1402; break;
        case FileFault::NameTooLong: n = 1403; break;
        case FileFault::TooManyLinks: n = 1404; break;
        case FileFault::TooLarge: n = 1405; break;
        case FileFault::ReadOnly: n = 1406; break;
        case FileFault::NoSpace: n = 1407; break;
        case FileFault::Missing: n = 1408; break;
        case FileFault::Other: break;
    }
    const std::string text = n != 0 ? Said(languageText, n, {}) : std::string();
    if (text.empty()) return ReasonIn(e, languageText);
    // Shifting by 20 bits turns bytes into whole megabytes: 16 * 1024 * 1024 becomes 16, giving "
    // 16 MB." after the text.
    if (e.fault() == FileFault::TooLarge) return text + " " + std::to_string(kMaxProjectFileBytes >> 20) + " MB.";
    return text;
}

void ReadDrawnBuilding(KD7ArchFile& arch, BinaryReader& in, UserDialogs& ui, const kd7::Texts& languageText) {
    std::string why;
    if (!ReadArchSection(arch, in, kBuildingSectionVersion, ui, languageText, &why)) {
        // The section can fail without giving a reason, and then the wording without a placeholder
        // is used.
        if (why.empty()) throw WordedFormatError(19112, "The drawn building could not be read");
        throw WordedFormatError(11771, "The drawn building could not be read: %1", {why});
    }
}

std::string CannotReadText(const std::string& file, const FileError& e,
                           const kd7::Texts& languageText) {
    // A blank is added before the name here, whereas text 1447 below must end with its own.
    if (e.fault() == FileFault::Missing) return Said(languageText, 1445, "Hittar ej filen") + " " + file + " !";
    return Said(languageText, 1447, "Kan ej läsa filen ") + file + "\n" + FileFaultText(e, languageText);
}

}  // namespace kd7
