/*
 * Helper functions for choices about language, folders and stored settings, working from their
 * arguments and sharing no changing state. FilesIn lists a folder and LanguageFilesIn filters that
 * list, while BestFileMatch picks the nearest name from any list it is given. Removing settings
 * goes in steps: FindOwnSettings collects the registry keys and files, OwnSettingsList turns that
 * result into text, and DeleteOwnSettings deletes what the same result names, without searching
 * again.
 */
#include "settings/startup/StartChoices.h"

#include "platform/Encoding.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "settings/Register.h"

#include <algorithm>

namespace kd7 {

namespace fs = std::filesystem;

// Gives bare file names without subfolders; a path that is no folder gives an empty list.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    // An error while stepping ends the loop and keeps the names found so far. A failed type check
    // of one entry only leaves that entry out, since a successful increment clears ec again.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path().filename().string());
    // Directory order is unspecified, so sorting makes the result repeatable. It compares bytes:
    // "B.cod" comes before "a.cod".
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> LanguageFilesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const std::string& name : FilesIn(folder)) {
        const std::string lower = ToLowerUtf8(name);
        // The lower-case copy serves only the comparison, so "Svenska.COD" gives "Svenska". A file
        // named just ".cod" is left out, as its name would be empty.
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".cod") == 0) out.push_back(name.substr(0, name.size() - 4));
    }
    return out;
}

// Case does not matter; English and every unknown language give 0.
int LanguageFlag(std::string_view language) {
    const std::string upper = ToUpperUtf8(language);
    if (upper == "SVENSKA" || upper == "SWEDISH") return 1;
    if (upper == "DEUTSCH") return 2;
    return 0;
}

// A folder comes back without its trailing separators ("/data//" gives "/data", while "/" alone
// stays), a file gives the folder it lies in, and anything else gives no value.
std::optional<fs::path> TypedFolder(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path p = PathFromStored(text);
    if (fs::is_directory(p, ec)) {
        std::string s(text);
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        return PathFromStored(s);
    }
    if (fs::is_regular_file(p, ec)) return p.parent_path();
    return std::nullopt;
}

// An equal name, ignoring case, wins at once; otherwise the longest common beginning decides. For
// "Swedish", the files English, Svenska and Swiss score 0, 1 and 2, so Swiss is returned. Only an
// empty list gives no value.
std::optional<std::string> BestFileMatch(const std::vector<std::string>& files, std::string_view sought) {
    const std::u32string want = Utf8ToUtf32(ToLowerUtf8(sought));
    std::optional<std::string> best;
    std::size_t bestScore = 0;
    for (const std::string& f : files) {
        const std::u32string name = Utf8ToUtf32(ToLowerUtf8(f));
        if (name == want) return f;
        std::size_t score = 0;
        while (score < name.size() && score < want.size() && name[score] == want[score]) ++score;
        // The first file is taken even with score 0, and a later one must score strictly more, so
        // ties go to the earlier name.
        if (!best || score > bestScore) {
            best = f;
            bestScore = score;
        }
    }
    return best;
}

// The result tells whether the language is unknown, not whether the log was written: a failed
// write still returns true.
bool LogUnknownLanguage(const std::filesystem::path& userDataDir, std::string_view date, std::string_view language) {
    const std::string upper = ToUpperUtf8(language);
    if (upper == "SVENSKA" || upper == "SWEDISH" || upper == "ENGLISH" || upper == "DEUTSCH") return false;
    try {
        const std::filesystem::path log = userDataDir / "Language_Error.Err";
        std::error_code ec;
        std::string old;
        if (std::filesystem::is_regular_file(log, ec)) old = ReadFileText(log);
        std::filesystem::create_directories(userDataDir, ec);
        // The write replaces the whole file, so the old text is read first and put in front of the
        // new line.
        WriteFileAtomic(log, old + std::string(date) + " No knowledge of you language:" + std::string(language) + "\n");
    } catch (const std::exception&) {
        // Only a log: the dialog goes on without it.
    }
    return true;
}

namespace {
constexpr std::string_view kMakerKey = "Software\\Halvmark";
}

OwnSettings FindOwnSettings(const Registry& registry, const std::filesystem::path& settingsFolder, bool allEditions) {
    OwnSettings own;
    if (allEditions) {
        // Only the program's own editions ("KD7..."): other programs of the
        // same maker keep their settings.
        for (const std::string& k : registry.subKeys(Hive::CurrentUser, kMakerKey))
            if (ToUpperUtf8(k).rfind("KD7", 0) == 0) own.registryKeys.push_back(std::string(kMakerKey) + "\\" + k);
    } else if (registry.keyExists(Hive::CurrentUser, Register::ProgramKey)) {
        own.registryKeys.push_back(Register::ProgramKey);
    }
    // The INI file is collected in both modes, whatever the case of its name.
    if (auto ini = FindFileIgnoreCase(settingsFolder, "KD7.INI")) own.files.push_back(*ini);
    return own;
}

// Only the last part of the key is shown, in brackets after the hive's file; a key without a
// backslash is shown whole.
std::string SettingsPlace(const Registry& registry, const std::string& key) {
    const std::size_t cut = key.find_last_of('\\');
    return registry.hiveFile(Hive::CurrentUser).string() + " (" + (cut == std::string::npos ? key : key.substr(cut + 1)) +
           ")";
}

std::string OwnSettingsList(const OwnSettings& own, const Registry& registry) {
    std::string list;
    for (const std::string& k : own.registryKeys) list += SettingsPlace(registry, k) + "\n";
    for (const auto& f : own.files) list += f.string() + "\n";
    return list;
}

void DeleteOwnSettings(Registry& registry, const OwnSettings& own) {
    for (const std::string& k : own.registryKeys) registry.deleteKey(Hive::CurrentUser, k);
    std::error_code ec;
    // The error code is ignored on purpose of the loop: a file that cannot be removed does not
    // stop the removal of the others.
    for (const auto& f : own.files) std::filesystem::remove(f, ec);
}

}  // namespace kd7
