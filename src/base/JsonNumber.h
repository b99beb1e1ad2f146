#pragma once
// A number as the program's JSON documents write it: the shortest text that
// reads back as the very value the run holds, so that a reader who
// multiplies or adds figures from the document gets what the program got.
// A figure held in single precision is written as the shortest text that
// gives that float back (7.75625, not 7.7562499046325684): a reader who
// takes it as a double is within the float's own precision of it. So is a
// double that is exactly a float (a float widened on its way). JSON has
// no words for a value that is not a number: `nan` or `inf` would make the
// whole document unreadable to the program that takes it, so the writer
// refuses such a value (NonFiniteJsonNumber, naming the member) instead of
// printing it. A figure that is missing is written as null by its caller,
// on purpose, never by accident.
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
std::string JsonNumberText(float v, std::string_view member);

}  // namespace kd7
