#pragma once
// One setting to or from the program's own registry key: "Save" writes the
// value, "Read" replaces it by the stored one (empty text or 0 when the value
// is missing). Other direction words change nothing.
#include "platform/Registry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

inline constexpr std::string_view kProgramKey = "Software\\Halvmark\\KD7_2017";

inline void TransferString(Registry& reg, std::string_view direction, std::string& value, std::string_view name) {
    if (direction == "Save") reg.setString(Hive::CurrentUser, kProgramKey, name, value);
    else if (direction == "Read") value = reg.getString(Hive::CurrentUser, kProgramKey, name);
}

inline void TransferLong(Registry& reg, std::string_view direction, std::int32_t& value, std::string_view name) {
    if (direction == "Save") reg.setDword(Hive::CurrentUser, kProgramKey, name, value);
    else if (direction == "Read") value = reg.getDword(Hive::CurrentUser, kProgramKey, name);
}

}  // namespace kd7
