#pragma once
// The rules behind the two start-up dialogs, without windows: the language
// choice at the first start (the language files of a folder, the flag of a
// language, the folder a typed text names) and the dialog that looks for a
// missing program file (which file of a folder is the best match).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class Registry;

// The languages of a folder: every "*.cod" file's name up to ".cod" (any
// case), in name order. Empty for a folder that does not exist.
std::vector<std::string> LanguageFilesIn(const std::filesystem::path& folder);

// The flag shown for a language: 1 Swedish, 2 German, 0 any other.
int LanguageFlag(std::string_view language);

// The folder a text typed into the folder field names: a folder as it
// stands (with or without a final separator); the full name of a file cut
// back to its folder; nothing when it names neither.
std::optional<std::filesystem::path> TypedFolder(std::string_view text);

// The file of `files` that best matches `sought`: an exact name (any case)
// wins at once, else the most leading characters shared (any case), the
// first on a tie. Nothing for an empty list.
std::optional<std::string> BestFileMatch(const std::vector<std::string>& files, std::string_view sought);

// The regular files of a folder, by name (the dialog's file list).
std::vector<std::string> FilesIn(const std::filesystem::path& folder);

// The missing-file dialog shows a flag for Swedish, English and German; for
// any other language the language's name is logged in "Language_Error.Err"
// of the per-user data folder (date, " No knowledge of you language:", the
// name). False when the language has a flag; a log that cannot be written
// is left (the dialog goes on).
bool LogUnknownLanguage(const std::filesystem::path& userDataDir, std::string_view date, std::string_view language);

// This program's own per-user settings: its registry keys under the
// current user and its settings file. Nothing of other programs, nothing
// system-wide: the reset of the start and of the missing-file dialog lists
// these, asks, and deletes only these.
struct OwnSettings {
    std::vector<std::string> registryKeys;  // under HKEY_CURRENT_USER
    std::vector<std::filesystem::path> files;
};
// The settings of this edition (`allEditions` false) or of every edition of
// the program found under the maker's key, and the settings file of the
// settings folder when it exists.
OwnSettings FindOwnSettings(const Registry& registry, const std::filesystem::path& settingsFolder, bool allEditions);
// The list as the question shows it, one item a line.
std::string OwnSettingsList(const OwnSettings& own, const Registry& registry);
// Where one key of the user's settings is kept on this system: the settings
// file of the user's registry, with the key's last part as its section.
std::string SettingsPlace(const Registry& registry, const std::string& key);
// Deletes what the list names; what is already gone is passed over.
void DeleteOwnSettings(Registry& registry, const OwnSettings& own);

}  // namespace kd7
