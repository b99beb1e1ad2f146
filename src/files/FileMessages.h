#pragma once
// Reading a project or archive file whole, and what the user is told when a
// project file cannot be read or written: the language text of the open or
// save failure, the file's name and the cause in the program's words.
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

// The largest project or archive file the program reads or writes. The
// fixed tables of a full project take about 0.3 MB; the rest is room for
// its texts (two bytes a letter), far beyond what the windows let a user
// type. The project writer refuses a larger file, so every file it saves
// reads back, and the reader refuses a larger one before reading any of it
// (a 200 MB file of zeros is no project).
inline constexpr std::uintmax_t kMaxProjectFileBytes = 16u * 1024u * 1024u;

// The bytes of a project or archive file. Throws FileError when it is
// missing, not a regular file (never waiting on a named pipe), unreadable or
// larger than kMaxProjectFileBytes.
Bytes ReadProjectFileBytes(const std::filesystem::path& file);

// Why a file cannot be read or written, in the program's words (language
// texts 1401 to 1408); the error's own words when the program has none for
// its cause or no language texts are loaded.
std::string FileFaultText(const FileError& e, const kd7::Texts& languageText);

// A project file that cannot be read: text 1445, the name and " !" when it
// is missing, else text 1447, the name and the cause on the next line.
std::string CannotReadText(const std::string& file, const FileError& e,
                           const kd7::Texts& languageText);

// The drawn building's section of a project or archive file into `arch`.
// Its notices reach `ui` once it is read whole. A section that cannot be
// read throws a WordedFormatError (text 11771 with what stopped it, said in
// the language of `languageText`; 19112 when nothing is known) and says
// nothing itself: the reason is told once, by the caller, in the user's.
void ReadDrawnBuilding(KD7ArchFile& arch, BinaryReader& in, UserDialogs& ui, const kd7::Texts& languageText = {});

}  // namespace kd7
