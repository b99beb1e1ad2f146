#pragma once
// Where things live on this machine: the program's shipped data, the user's
// configuration and application data, the temporary folder; and file lookup
// that ignores case, since stored names carry any case ("Malmo.KLM").
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

// Shipped data: $KD7_DATA_DIR, else <exe>/../share/kd7, else the source tree's data/.
std::filesystem::path ProgramDataFolder();
// The program's icon (kd7.svg in the program data folder).
std::filesystem::path InstalledIconPath();
// $XDG_CONFIG_HOME/kd7 (or ~/.config/kd7): settings and the registry hives.
std::filesystem::path UserConfigFolder();
// $XDG_DATA_HOME/kd7 (or ~/.local/share/kd7): backups and the user's own files.
std::filesystem::path UserDataFolder();
std::filesystem::path TempFolder();
// The folder of the running executable.
std::filesystem::path ProgramFolder();

// Bytes free for the user on the file system holding `path`; nothing if unknown.
std::optional<std::uintmax_t> FreeDiskSpace(const std::filesystem::path& path);

// The entry of `folder` whose name equals `name` ignoring case (exact match first).
std::optional<std::filesystem::path> FindFileIgnoreCase(const std::filesystem::path& folder,
                                                        std::string_view name);
// The parts already looked up, by folder and name: a caller resolving
// several paths below one base looks up each shared part once.
using FolderLookups =
    std::map<std::pair<std::filesystem::path, std::string>, std::optional<std::filesystem::path>>;
// Resolves each part of a relative path ignoring case, below `base`.
std::optional<std::filesystem::path> ResolvePathIgnoreCase(const std::filesystem::path& base,
                                                           const std::filesystem::path& relative,
                                                           FolderLookups* lookups = nullptr);
// Files of `folder` matching a wildcard pattern ("*.CLM", "Taxa_Fav_??.ftx"),
// ignoring case, sorted by name.
std::vector<std::filesystem::path> FindFilesMatching(const std::filesystem::path& folder,
                                                     std::string_view pattern);
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Tests that never throw: an empty path or an unreadable place is "no".
bool PathExists(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);
bool IsFile(const std::filesystem::path& path);

// A stored path may use either separator; held with '/'.
std::filesystem::path PathFromStored(std::string_view stored);
std::string PathToStored(const std::filesystem::path& path);

}  // namespace kd7
