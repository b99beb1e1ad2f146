#pragma once
// What the system knows about one file (names, times, attributes, size and
// version data) in one record, with an optional text report; and the copy of
// a file onto a target that may exist already, which never writes over a
// folder or a read-only file but offers the user another name instead.
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace kd7 {

// A date and time in local time, as its six parts.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The version data a file carries. Only the program's own executables carry
// any: built from the program's version (KD7_VERSION).
struct VersionResource {
    uint16_t productMajor = 0, productMinor = 0;
    uint16_t fileBuild = 0, filePatch = 0;  // low and high word of the file version's second double word
    int32_t fileType = 0;                   // 1 application
    std::string translation;                // language and code page, eight hexadecimal digits
    std::map<std::string, std::string> strings;  // "\StringFileInfo\<translation>\<name>" -> value
};

struct FileInformation {
    std::string FileName;
    std::string Directory;
    std::string FullPath;
    std::string TypeText;
    int32_t Version1 = 0, Version2 = 0, Version3 = 0, Version4 = 0;
    int32_t Size = 0;
    int32_t Attributes = 0;
    int32_t FileTypeCode = 0;
    bool Archive = false, Compressed = false, IsDirectory = false, Hidden = false, Normal = false,
         ReadOnly = false, System = false, Temporary = false;
    LocalDateTime CreationDate, ModifyDate, AccessDate;
    std::string CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, OriginalFileName,
        ProductName, ProductVersion;
};

namespace FileDescription {

// Fills the record; false when a failure (a missing file included) stopped it.
bool FileInfo(const std::string& path, FileInformation& info, bool showReport, UserDialogs& ui);
// One string of a version resource; empty when missing; at most 255
// characters, cut at the first zero.
std::string VersionString(const VersionResource& block, const std::string& subBlock);
// The program's own version data, and whether a file carries it.
VersionResource ProgramVersionResource(const std::string& fileName);
bool IsProgramFile(const std::filesystem::path& path);
// The record as the text report shows it (CR line breaks, TAB separators).
std::string Report(const FileInformation& info);
// "C:\data.dir\project", "rtf" -> "C:\data.dir\rtf"; no "." -> empty.
std::string ChangeExtension(const std::string& name, const std::string& extension);
std::string TypeText(int32_t fileTypeCode);

// How the notes copy asks and writes: the language's texts for its question
// and file dialog, the writer of the save it belongs to (an atomic write when
// none is given) and what a newly picked name does to the project folder.
struct NotesCopy {
    const Texts* texts = nullptr;
    std::function<void(const std::filesystem::path&, const Bytes&)> write;
    std::function<void(const std::filesystem::path&)> setProjectFolder;
};

// Copies source onto target; without a source an empty target is made unless
// one is there. A target that is a folder, read-only or cannot be written is
// not replaced: the user is asked and may pick another name (which then also
// becomes the project folder). No, a cancelled choice or a source that cannot
// be read leaves the target as it was; a failure is told, never thrown, so
// that the caller's own file is still written. True when the copy was made.
bool SaveNotesRtf(const std::string& source, std::string& target, const std::string& description,
                  const std::string& kind, UserDialogs& ui, const NotesCopy& how = {});

}  // namespace FileDescription

}  // namespace kd7
