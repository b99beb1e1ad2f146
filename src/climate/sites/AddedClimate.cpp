/*
 * Lists the names of a folder's entries other than sub-folders in plain byte order; errors come as
 * codes, and a listing that breaks off partway gives an empty list, not a partial one.
 */
#include "climate/sites/AddedClimate.h"

#include <algorithm>
#include <system_error>

namespace kd7 {

std::vector<std::string> AddedClimateFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return names;
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2)) continue;
        names.push_back(it->path().filename().string());
    }
    if (ec) return {};
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kd7
