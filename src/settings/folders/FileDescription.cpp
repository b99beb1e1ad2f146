/*
 * Collects a file's names, times, attributes and version data into one record, turns such a record
 * into a text report, and copies notes onto a target the user may have to rename. FileInfo first
 * asks whether the path is one of the program's own executables, since just those get version
 * data, built in memory by ProgramVersionResource and read back through VersionString. It then
 * splits the path and queries the file system. SaveNotesRtf relies on the same FileInfo to tell
 * whether an existing target may be replaced.
 */
#include "settings/folders/FileDescription.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <system_error>

#ifndef KD7_VERSION
// Used when the build sets no version; versionPart then yields 0 for each of the four parts.
#define KD7_VERSION "0"
#endif

namespace kd7 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTranslation = "040904B0";
// The order must match the `fields` array in FileInfo, which pairs the two by index.
constexpr const char* kStringNames[] = {"CompanyName",    "FileDescription", "FileVersion",  "InternalName",
                                        "LegalCopyright", "OriginalFileName", "ProductName", "ProductVersion"};

// tm counts years from 1900 and months from 0, so both are shifted: tm_year 124 with tm_mon 0
// becomes January 2024.
LocalDateTime localParts(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Walks past `index` dots and reads the digits that follow, up to the first other character. In
// "2.10.3-b" index 1 gives 10, index 2 gives 3, and index 3 gives 0 because there is no third dot.
uint16_t versionPart(const std::string& v, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = v.find('.', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    unsigned long n = 0;
    for (std::size_t i = start; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        n = n * 10 + static_cast<unsigned long>(v[i] - '0');
        // Testing the cap at each digit ends a long run at 65535 before n can overflow or lose
        // bits in the cast.
        if (n > 0xFFFF) return 0xFFFF;
    }
    return static_cast<uint16_t>(n);
}

constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Finds the weekday by a round trip through mktime and localtime_r. A month outside 1 to 12, as in
// a record never filled, gives an empty text; the test also keeps the kMonths index in range.
std::string dayDate(const LocalDateTime& d) {
    if (d.month < 1 || d.month > 12) return {};
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    // Noon, with daylight saving left for mktime to decide, keeps an hour's shift from landing on
    // a neighbouring day and naming the wrong weekday.
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    std::tm back{};
    localtime_r(&t, &back);
    return std::string(kDays[back.tm_wday]) + ", " + kMonths[d.month - 1] + " " + two(d.day) + " " +
           std::to_string(d.year);
}

std::string dayDateTime(const LocalDateTime& d) {
    std::string date = dayDate(d);
    if (date.empty()) return {};
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    int h = d.hour % 12;
    if (h == 0) h = 12;
    return date + " " + std::to_string(h) + ":" + two(d.minute) + ":" + two(d.second) + (d.hour < 12 ? " AM" : " PM");
}

// Rounds to a whole number, then builds the text from the last digit backwards, with a comma
// before each further group of three: 1234567 gives 1,234,567.
std::string grouped(double value) {
    long long n = static_cast<long long>(std::llround(value));
    std::string digits = std::to_string(n);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

const char* tf(bool b) { return b ? "True" : "False"; }

}  // namespace

namespace FileDescription {

std::string TypeText(int32_t code) {
    switch (code) {
        case 1: return "Application";
        case 2: return "DLL Library";
        case 3: return "Driver";
        case 4: return "Font";
        case 5: return "VXD File";
        case 7: return "Static Library";
        default: return "Unknown";
    }
}

VersionResource ProgramVersionResource(const std::string& fileName) {
    const std::string version = KD7_VERSION;
    VersionResource r;
    r.productMajor = versionPart(version, 0);
    r.productMinor = versionPart(version, 1);
    r.filePatch = versionPart(version, 2);
    r.fileBuild = versionPart(version, 3);
    r.fileType = 1;
    r.translation = kTranslation;
    // FileInfo builds the same prefix for its lookups; if the two differed, every string would
    // come back empty.
    const std::string base = std::string("\\StringFileInfo\\") + kTranslation + "\\";
    r.strings[base + "CompanyName"] = "Halvmark";
    r.strings[base + "FileDescription"] = "KD7";
    r.strings[base + "FileVersion"] = version;
    r.strings[base + "InternalName"] = "KD7";
    r.strings[base + "OriginalFileName"] = fileName;
    r.strings[base + "ProductName"] = "KD7";
    r.strings[base + "ProductVersion"] = version;
    return r;
}

// Compares file identity, not spelling, so a link to the running executable counts too. Otherwise
// the name must be one of the two program names and the file must lie in the program folder; a
// bare name is taken as lying in the current directory.
bool IsProgramFile(const fs::path& path) {
    std::error_code ec;
    if (fs::equivalent(path, "/proc/self/exe", ec)) return true;
    std::string name = path.filename().string();
    if (name != "kd7" && name != "kd7calc") return false;
    return fs::equivalent(path.parent_path().empty() ? fs::path(".") : path.parent_path(), ProgramFolder(), ec);
}

std::string VersionString(const VersionResource& block, const std::string& subBlock) {
    auto it = block.strings.find(subBlock);
    if (it == block.strings.end()) return {};
    std::string v = it->second.substr(0, 255);
    std::size_t zero = v.find('\0');
    return zero == std::string::npos ? v : v.substr(0, zero);
}

// Fills `info` step by step, so a false result can leave names and version numbers already set.
// For a file that is not the program's own, the version numbers, type code and version strings
// keep what the caller passed in; start from a fresh record.
bool FileInfo(const std::string& path, FileInformation& info, bool showReport, UserDialogs& ui) {
    try {
        const fs::path p = PathFromStored(path);
        const bool own = IsProgramFile(p);
        VersionResource res;
        if (own) {
            res = ProgramVersionResource(p.filename().string());
            info.Version1 = res.productMajor;
            info.Version2 = res.productMinor;
            info.Version3 = res.fileBuild;
            info.Version4 = res.filePatch;
            info.FileTypeCode = res.fileType;
        }

        // Either separator ends the directory, which keeps it: "/a/b.txt" gives "/a/" and "b.txt".
        // Without one the directory is empty.
        std::size_t cut = path.find_last_of("\\/");
        info.FileName = cut == std::string::npos ? path : path.substr(cut + 1);
        info.Directory = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
        info.FullPath = path;

        struct statx sx {};
        if (::statx(AT_FDCWD, p.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
        info.ModifyDate = localParts(static_cast<std::time_t>(sx.stx_mtime.tv_sec));
        info.AccessDate = localParts(static_cast<std::time_t>(sx.stx_atime.tv_sec));
        // Not every file system records a creation time; the mask tells whether it was delivered,
        // and the modification time stands in when it was not.
        info.CreationDate = (sx.stx_mask & STATX_BTIME)
                                ? localParts(static_cast<std::time_t>(sx.stx_btime.tv_sec))
                                : info.ModifyDate;

        info.TypeText = TypeText(info.FileTypeCode);

        // The attribute bits as the stored formats know them.
        int32_t a = 0;
        const bool dir = S_ISDIR(sx.stx_mode);
        if (dir) a |= 0x10;
        // Both tests matter: access catches a read-only mount or another owner's file, while the
        // mode bit still marks a write-protected file for root, whom access lets through.
        if (!(sx.stx_mode & S_IWUSR) || ::access(p.c_str(), W_OK) != 0) a |= 0x1;
        if (!info.FileName.empty() && info.FileName[0] == '.') a |= 0x2;
        // Normal stands alone: it is set just when no other bit is.
        if (a == 0) a = 0x80;
        info.Attributes = a;
        info.Archive = a & 0x20;
        info.Compressed = a & 0x800;
        info.IsDirectory = a & 0x10;
        info.Hidden = a & 0x2;
        info.Normal = a & 0x80;
        info.ReadOnly = a & 0x1;
        info.System = a & 0x4;
        info.Temporary = a & 0x100;
        // The field is a signed 32-bit number, so a file of 3 GB is reported as 2147483647 bytes.
        info.Size = sx.stx_size > 0x7FFFFFFFull ? 0x7FFFFFFF : static_cast<int32_t>(sx.stx_size);

        if (own) {
            const std::string base = "\\StringFileInfo\\" + res.translation + "\\";
            std::string* fields[] = {&info.CompanyName,    &info.FileDescription,  &info.FileVersion,
                                     &info.InternalName,   &info.LegalCopyright,   &info.OriginalFileName,
                                     &info.ProductName,    &info.ProductVersion};
            // The resource holds no LegalCopyright entry, so that field becomes empty.
            for (int i = 0; i < 8; ++i) *fields[i] = VersionString(res, base + kStringNames[i]);
        }
        if (showReport) ui.message(Report(info), "Information", MessageIcon::Information);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Report(const FileInformation& i) {
    const std::string cr = "\r", tab = "\t";
    std::string r;
    r += "Path:" + cr;
    r += "Filename:" + tab + tab + i.FileName + cr;
    r += "Directory:" + tab + tab + i.Directory + cr;
    r += "Full Path:" + tab + tab + i.FullPath + cr;
    r += cr;
    r += "Date:" + cr;
    r += "Creation Date:" + tab + dayDateTime(i.CreationDate) + cr;
    r += "Modify Date:" + tab + dayDateTime(i.ModifyDate) + cr;
    r += "Access Date:" + tab + dayDate(i.AccessDate) + cr;
    r += cr;
    r += "Attributes:" + cr;
    r += "Archive:" + tab + tf(i.Archive) + cr;
    r += "Compressed:" + tab + tf(i.Compressed) + cr;
    r += "Directory:" + tab + tf(i.IsDirectory) + cr;
    r += "Hidden:" + tab + tf(i.Hidden) + cr;
    r += "Normal:" + tab + tf(i.Normal) + cr;
    r += "Read Only:" + tab + tf(i.ReadOnly) + cr;
    r += "System:" + tab + tf(i.System) + cr;
    r += "Temporary:" + tab + tf(i.Temporary) + cr;
    r += cr;
    r += "String Info:" + cr;
    r += "Company Name:" + tab + i.CompanyName + cr;
    r += "File Description:" + tab + i.FileDescription + cr;
    r += "File Version:" + tab + i.FileVersion + cr;
    r += "Internal Name:" + tab + i.InternalName + cr;
    r += "Original Filename:" + tab + i.OriginalFileName + cr;
    r += "Product Name:" + tab + i.ProductName + cr;
    r += "Product Version:" + tab + i.ProductVersion + cr;
    r += "Legal Copyright:" + tab + i.LegalCopyright + cr;
    r += cr;
    r += "Misc.:" + cr;
    // Kilobytes are rounded to the nearest whole number: 1536 bytes show as "2 KB (1,536 bytes)".
    r += "File Size:" + tab + grouped(i.Size / 1024.0) + " KB (" + grouped(i.Size) + " bytes)" + cr;
    r += "File Type:" + tab + tab + i.TypeText + cr;
    r += "Version:" + tab + tab + std::to_string(i.Version1) + "." + std::to_string(i.Version2) + "." +
         std::to_string(i.Version3);
    return r;
}

// Replaces what follows the last dot: "a.b.txt" with "rtf" gives "a.b.rtf". A name whose sole dot
// is its first character gives an empty text, as one without a dot does.
std::string ChangeExtension(const std::string& name, const std::string& extension) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < 1) return {};
    return name.substr(0, dot + 1) + extension;
}

// Reads the whole source before touching the target, then tries to write until it succeeds, the
// user declines or the rounds run out. `target` is also an output: it holds the last name picked,
// even when the result is false.
bool SaveNotesRtf(const std::string& source, std::string& target, const std::string& description,
                  const std::string& kind, UserDialogs& ui, const NotesCopy& how) {
    static const Texts none;
    const Texts& texts = how.texts ? *how.texts : none;
    FileChoice dialog;
    dialog.mode = FileChoice::Mode::Save;
    if (kind == "rtf") {
        dialog.suggestedName = "*.rtf";
        dialog.filter = TextOrDefault(texts, 11188, "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*");
    }
    std::error_code ec;
    const fs::path src = PathFromStored(source);
    Bytes content;
    // With neither source nor target present, `content` stays empty and the loop below creates an
    // empty file.
    if (source.empty() || !fs::exists(src, ec)) {
        // Without notes to copy an existing target is kept as it is.
        if (fs::exists(PathFromStored(target), ec)) return false;
    } else {
        try {
            content = ReadFileBytes(src);
        } catch (const FileError&) {
            ui.message(TextWith(texts, 21070, "Anteckningarna i %1 kan inte läsas; %2 är inte ändrad.",
                                {src.string(), target}),
                       TextWith(texts, 11185, "Kan inte lagra %1!", {description}), MessageIcon::Warning);
            return false;
        }
    }
    // Each round writes, stops or takes a new name from the user.
    for (int round = 0; round < 100; ++round) {
        const fs::path dst = PathFromStored(target);
        FileInformation info;
        // A missing target is written at once. An existing one must be readable by FileInfo and be
        // neither a folder nor read-only; anything else falls through to the question.
        if (!fs::exists(dst, ec) || (FileInfo(target, info, false, ui) && !info.IsDirectory && !info.ReadOnly)) {
            try {
                if (how.write) how.write(dst, content);
                else WriteFileAtomic(dst, content);
                return true;
            } catch (const FileError&) {
                // Asked about below as a target that cannot be stored.
            }
        }
        // Anything but an explicit yes ends the copy.
        if (ui.ask(TextWith(texts, 11184, "Filen %1 kan ej lagras, vill du byta namn?", {target}),
                   TextWith(texts, 11185, "Kan inte lagra %1!", {description}), Buttons::YesNo,
                   AnswerNo) != AnswerYes)
            return false;
        dialog.title = TextWith(texts, 11187, "Välj %1", {description});
        dialog.folder = dst.parent_path();
        const std::optional<fs::path> chosen = ui.chooseFile(dialog);
        if (!chosen || chosen->empty()) return false;
        if (how.setProjectFolder) how.setProjectFolder(*chosen);
        // The next round runs all the checks again on the new name, so picking a read-only file
        // leads back to the question.
        target = chosen->string();
    }
    return false;
}

}  // namespace FileDescription

}  // namespace kd7
