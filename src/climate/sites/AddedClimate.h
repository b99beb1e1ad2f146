#pragma once
// The candidates for added climate data: the files of a folder the user
// chose (any type; sub-folders are not listed). Nothing is read or loaded
// here: the added-climate window keeps only where the data is.
#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

// The file names of `dir`, ordered by name; empty when `dir` is no folder
// or cannot be listed.
std::vector<std::string> AddedClimateFiles(const std::filesystem::path& dir);

}  // namespace kd7
