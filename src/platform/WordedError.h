#pragma once
// A file's fault that the program words itself, so the user reads it in the
// chosen language: a language text with %1 … %4 put in from its values.
// what() holds the built-in wording, for callers that have no language.
#include "platform/Errors.h"
#include "platform/TextFill.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace kd7 {

// One value of a worded fault: a figure or name as it stands, or a phrase.
struct WordedValue {
    WordedValue() = default;
    WordedValue(std::string t) : shown(std::move(t)) {}
    WordedValue(const char* t) : shown(t) {}
    WordedValue(std::string_view t) : shown(t) {}
    WordedValue(TextPiece p) : shown(p.builtIn), text(p.text) {}
    // A phrase with a figure or name of its own put in for its %1.
    WordedValue(TextPiece p, std::string part) : shown(p.builtIn), text(p.text), part(std::move(part)) {}
    std::string shown;  // as it stands, or the phrase's built-in wording
    int text = 0;       // a language text's number, 0 for none
    std::string part;   // the phrase's %1
};

// The wording of a fault: its text and values, said in a language.
class WordedReason {
public:
    using Values = std::array<WordedValue, 4>;
    WordedReason(int text, std::string builtIn, Values values)
        : text_(text), builtIn_(std::move(builtIn)), values_(std::move(values)) {}
    virtual ~WordedReason() = default;
    // The built-in wording with the values in place, for what().
    static std::string Shown(const std::string& builtIn, const Values& v) {
        return FilledText(builtIn, {Plain(v[0]), Plain(v[1]), Plain(v[2]), Plain(v[3])});
    }

    // `texts` is the language look-up (base/Texts.h), taken as a template so
    // this layer needs none; where it has no text, the built-in wording.
    template <class Lookup>
    std::string In(const Lookup& texts) const {
        return FilledText(Said(texts, text_, builtIn_), {ValueIn(texts, values_[0]), ValueIn(texts, values_[1]),
                                                         ValueIn(texts, values_[2]), ValueIn(texts, values_[3])});
    }

private:
    template <class Lookup>
    static std::string Said(const Lookup& texts, int text, const std::string& builtIn) {
        std::string t = texts ? texts(text) : std::string();
        if (t.empty() || t == "<" + std::to_string(text) + ">") return builtIn;
        return t;
    }
    template <class Lookup>
    static std::string ValueIn(const Lookup& texts, const WordedValue& v) {
        return v.text ? FilledText(Said(texts, v.text, v.shown), {v.part}) : v.shown;
    }
    static std::string Plain(const WordedValue& v) { return v.text ? FilledText(v.shown, {v.part}) : v.shown; }

    int text_;
    std::string builtIn_;
    Values values_;
};

// A file read whose content is not what its format says.
class WordedFormatError : public FormatError, public WordedReason {
public:
    WordedFormatError(int text, const std::string& builtIn, Values values = {})
        : FormatError(Shown(builtIn, values)),
          WordedReason(text, builtIn, std::move(values)) {}
};

// A file that could not be opened or taken for what it is named.
class WordedFileError : public FileError, public WordedReason {
public:
    WordedFileError(int text, const std::string& builtIn, Values values = {}, FileFault fault = FileFault::Other)
        : FileError(Shown(builtIn, values), fault),
          WordedReason(text, builtIn, std::move(values)) {}
};

// A number that does not fit where it goes, or a place outside a table.
class WordedRangeError : public RangeError, public WordedReason {
public:
    WordedRangeError(int text, const std::string& builtIn, Values values = {})
        : RangeError(Shown(builtIn, values)),
          WordedReason(text, builtIn, std::move(values)) {}
};

// The reason of `e` in the language of `texts`; an error the program does
// not word itself says its own words.
template <class Lookup>
std::string ReasonIn(const std::exception& e, const Lookup& texts) {
    if (const auto* w = dynamic_cast<const WordedReason*>(&e)) return w->In(texts);
    return e.what();
}

}  // namespace kd7
