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

}  // namespace kd7
