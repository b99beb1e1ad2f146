#pragma once
// Small shared checks and helpers: the range check of an index read from a
// data file with its report, the chosen option of a group, free disk space.
// Where the program once ended itself, the operation that read the file is
// stopped instead (Cancelled is thrown) and everything the user has stays.
#include "base/Texts.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7::Global {

// True when lower <= index <= upper. Otherwise false, after asking the user
// (unless the run is unattended) in the language of `texts`; a Yes to
// ending throws Cancelled.
bool IndexErrorReport(std::int16_t index, std::int16_t lower, std::int16_t upper, std::string_view fileName,
                      std::string_view lineText, std::int16_t row, UserDialogs& ui, bool unattended = false,
                      const Texts& texts = {});

// The first index from first to last whose button is selected; 0 when none.
std::int16_t SelectedOptionIndex(const std::function<bool(int)>& isSelected, std::int16_t first,
                                 std::int16_t last);

// Bytes free for the user on the disk holding the path; 0 when unknown.
double DiskFreeSpace(std::string_view path);

}  // namespace kd7::Global
