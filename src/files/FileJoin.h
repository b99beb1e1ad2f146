#pragma once
// The developer launcher's file join ("Make a"): each line of an input list
// ("…,name,…" comma fields) gets the value of the first line of a value
// table (tab fields) that names it, or 999 when none does. Searches are
// case-sensitive; a name's own first character (a quotation mark) is
// removed wherever it stands.
#include <filesystem>
#include <string>
#include <string_view>

namespace kd7 {

// The joined text: one line per list line of at least three fields, each
// the list line + "," + the value (its decimal comma as a point) or ",999".
// Text that is not UTF-8 is taken as Windows-1252.
std::string JoinListWithValues(std::string_view list, std::string_view values);

// The join of two files into a third, written atomically (an existing one
// is replaced). Throws FileError when a file cannot be read or written.
void JoinFiles(const std::filesystem::path& list, const std::filesystem::path& values,
               const std::filesystem::path& output);

}  // namespace kd7
