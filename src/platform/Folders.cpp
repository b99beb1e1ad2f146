#include "platform/Folders.h"

#include "platform/Encoding.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace kd7 {

namespace fs = std::filesystem;

namespace {
fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? fs::path(v) : fs::path();
}

fs::path homeFolder() {
    fs::path h = envPath("HOME");
    return h.empty() ? TempFolder() : h;
}
}  // namespace

fs::path ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path ProgramDataFolder() {
    fs::path p = envPath("KD7_DATA_DIR");
    if (!p.empty()) return p;
    std::error_code ec;
    fs::path installed = ProgramFolder() / ".." / "share" / "kd7";
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec);
#ifdef KD7_SOURCE_DATA_DIR
    return fs::path(KD7_SOURCE_DATA_DIR);
#else
    return ProgramFolder() / "data";
#endif
}

fs::path InstalledIconPath() { return ProgramDataFolder() / "kd7.svg"; }

fs::path UserConfigFolder() {
    fs::path base = envPath("XDG_CONFIG_HOME");
    if (base.empty()) base = homeFolder() / ".config";
    return base / "kd7";
}

fs::path UserDataFolder() {
    fs::path base = envPath("XDG_DATA_HOME");
    if (base.empty()) base = homeFolder() / ".local" / "share";
    return base / "kd7";
}

fs::path TempFolder() {
    std::error_code ec;
    fs::path t = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : t;
}

std::optional<std::uintmax_t> FreeDiskSpace(const fs::path& path) {
    std::error_code ec;
    auto info = fs::space(path, ec);
    if (ec) return std::nullopt;
    return info.available;
}

std::optional<fs::path> FindFileIgnoreCase(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / fs::path(std::string(name));
    if (fs::exists(exact, ec)) return exact;
    std::string want = ToLowerUtf8(name);
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string have = ToLowerUtf8(it->path().filename().string());
        if (have == want && (!found || it->path().filename() < found->filename())) found = it->path();
    }
    return found;
}

std::optional<fs::path> ResolvePathIgnoreCase(const fs::path& base, const fs::path& relative, FolderLookups* lookups) {
    fs::path cur = base;
    for (const auto& part : relative) {
        if (part.empty() || part == ".") continue;
        if (part == "..") { cur = cur.parent_path(); continue; }
        std::optional<fs::path> next;
        if (lookups) {
            auto key = std::make_pair(cur, part.string());
            auto at = lookups->find(key);
            if (at == lookups->end()) at = lookups->emplace(key, FindFileIgnoreCase(cur, key.second)).first;
            next = at->second;
        } else {
            next = FindFileIgnoreCase(cur, part.string());
        }
        if (!next) return std::nullopt;
        cur = *next;
    }
    return cur;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    std::u32string p = Utf8ToUtf32(ToLowerUtf8(pattern)), n = Utf8ToUtf32(ToLowerUtf8(name));
    // Iterative match with back-tracking to the last '*'.
    size_t pi = 0, ni = 0, star = std::u32string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) { ++pi; ++ni; }
        else if (pi < p.size() && p[pi] == U'*') { star = pi++; mark = ni; }
        else if (star != std::u32string::npos) { pi = star + 1; ni = ++mark; }
        else return false;
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    // "*.*" matches names without a dot too, as users expect of that pattern.
    if (pi < p.size() && p.substr(pi) == U".*" && star != std::u32string::npos) return true;
    return pi == p.size();
}

std::vector<fs::path> FindFilesMatching(const fs::path& folder, std::string_view pattern) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        if (WildcardMatch(pattern, it->path().filename().string())) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool PathExists(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::exists(p, ec);
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

fs::path PathFromStored(std::string_view stored) {
    std::string s(stored);
    std::replace(s.begin(), s.end(), '\\', '/');
    return fs::path(s);
}

std::string PathToStored(const fs::path& path) {
    std::string s = path.generic_string();
    return s;
}

}  // namespace kd7
