#pragma once
// A file's fault that the program words itself, so the user reads it in the
// chosen language: a language text with %1 … %3 put in from its values.
// what() holds the built-in wording, for callers that have no language.
#include "base/Texts.h"
#include "platform/Errors.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace kd7 {

class WordedFormatError : public FormatError {
public:
    using Values = std::array<std::string, 3>;
    WordedFormatError(int text, const std::string& builtIn, Values values = {})
        : FormatError(TextWith({}, 0, builtIn, {values[0], values[1], values[2]})), text_(text), builtIn_(builtIn),
          values_(std::move(values)) {}

    std::string In(const Texts& texts) const {
        return TextWith(texts, text_, builtIn_, {values_[0], values_[1], values_[2]});
    }

private:
    int text_;
    std::string builtIn_;
    Values values_;
};

// The reason of `e` in the language of `texts`; an error the program does
// not word itself says its own words.
inline std::string ReasonIn(const std::exception& e, const Texts& texts) {
    if (const auto* w = dynamic_cast<const WordedFormatError*>(&e)) return w->In(texts);
    return e.what();
}

}  // namespace kd7
