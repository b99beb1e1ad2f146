#pragma once
// The texts of a horizon section in the project file's coded form. Kept in
// one place so the horizon sections use the project file's own coded
// strings.
#include "platform/BinaryIO.h"

#include <string>
#include <string_view>

namespace kd7::horizonio {

void WriteText(BinaryWriter& file, std::string_view text);
std::string ReadText(BinaryReader& file);

}  // namespace kd7::horizonio
