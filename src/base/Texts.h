#pragma once
// A language-text look-up: text number in, the text in the chosen language
// out. Everything that shows or writes a language text takes one of these,
// so a caller can hand over the program's language, a test's table or
// nothing (an empty look-up; each user says what stands in then).
#include <functional>
#include <string>

namespace kd7 {

using Texts = std::function<std::string(int)>;

}  // namespace kd7
