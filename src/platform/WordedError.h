#pragma once
// A file's fault that the program words itself, so the user reads it in the
// chosen language: a language text with %1 … %3 put in from its values.
// what() holds the built-in wording, for callers that have no language.
#include "platform/Errors.h"
#include "platform/TextFill.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

namespace kd7 {

class WordedFormatError : public FormatError {
public:
    using Values = std::array<std::string, 3>;
    WordedFormatError(int text, const std::string& builtIn, Values values = {})
        : FormatError(FilledText(builtIn, {values[0], values[1], values[2]})), text_(text), builtIn_(builtIn),
          values_(std::move(values)) {}

    // `texts` is the language look-up (base/Texts.h), taken as a template so
    // this layer needs none; where it has no text, the built-in wording.
    template <class Lookup>
    std::string In(const Lookup& texts) const {
        std::string t = texts ? texts(text_) : std::string();
        if (t.empty() || t == "<" + std::to_string(text_) + ">") t = builtIn_;
        return FilledText(t, {values_[0], values_[1], values_[2]});
    }

private:
    int text_;
    std::string builtIn_;
    Values values_;
};

// The reason of `e` in the language of `texts`; an error the program does
// not word itself says its own words.
template <class Lookup>
std::string ReasonIn(const std::exception& e, const Lookup& texts) {
    if (const auto* w = dynamic_cast<const WordedFormatError*>(&e)) return w->In(texts);
    return e.what();
}

}  // namespace kd7
