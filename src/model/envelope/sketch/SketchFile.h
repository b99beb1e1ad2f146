#pragma once
// The building sketch file (".kd7_graph"): one drawn-building section from
// its first byte, nothing before or after. Written atomically; read into a
// copy that replaces the building only after a reading that succeeded.
#include "base/Texts.h"
#include "platform/BinaryIO.h"

#include <filesystem>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

// The version the sketch editor passes to the section.
inline constexpr float kSketchFileVersion = 201800;

Bytes SketchFileBytes(KD7ArchFile& arch);
// Throws when the file cannot be written; an old file stays as it was.
void WriteSketchFile(const std::filesystem::path& file, KD7ArchFile& arch);
// True when the bytes held a whole section; then `arch` is the building
// read. Otherwise `arch` is unchanged and nothing was said: the caller tells
// the user, in the user's language, with `why` (when given) saying what
// stopped the reading in that language.
bool ReadSketchFile(const Bytes& data, KD7ArchFile& arch, UserDialogs& ui, const Texts& texts = {},
                    std::string* why = nullptr);
// A drawn-building section of `r` into `arch`, as `KD7ArchFile::Fileing`
// reads it, with its notices said on `ui` only once the section was read
// whole, in the language of `texts`. True when the section was read; else
// `why` (when given) holds what stopped it.
bool ReadArchSection(KD7ArchFile& arch, BinaryReader& r, float version, UserDialogs& ui, const Texts& texts = {},
                     std::string* why = nullptr);
// The same from a file; false (with `arch` unchanged) when it cannot be read.
bool LoadSketchFile(const std::filesystem::path& file, KD7ArchFile& arch, UserDialogs& ui,
                    const Texts& texts = {}, std::string* why = nullptr);

}  // namespace kd7
