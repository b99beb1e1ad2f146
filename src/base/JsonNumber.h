#pragma once
// A number as the program's JSON documents write it (six significant
// digits). JSON has no words for a value that is not a number: `nan` or
// `inf` would make the whole document unreadable to the program that takes
// it, so the writer refuses such a value (NonFiniteJsonNumber, naming the
// member) instead of printing it. A figure that is missing is written as
// null by its caller, on purpose, never by accident.
#include "platform/WordedError.h"

#include <string>
#include <string_view>

namespace kd7 {

class NonFiniteJsonNumber : public WordedRangeError {
public:
    explicit NonFiniteJsonNumber(const std::string& member);
};

// `member` names the figure in the refusal ("sections.energy.heating").
std::string JsonNumberText(double v, std::string_view member);

}  // namespace kd7
