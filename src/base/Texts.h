#pragma once
// A language-text look-up: text number in, the text in the chosen language
// out. Everything that shows or writes a language text takes one of these,
// so a caller can hand over the program's language, a test's table or
// nothing (an empty look-up; each user says what stands in then).
#include "platform/TextFill.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kd7 {

using Texts = std::function<std::string(int)>;

// Text n, or `builtIn` where the look-up has none: no look-up at all, an
// empty text or the language's placeholder "<n>".
inline std::string TextOrDefault(const Texts& texts, int n, std::string_view builtIn) {
    if (!texts) return std::string(builtIn);
    std::string t = texts(n);
    if (t.empty() || t == "<" + std::to_string(n) + ">") return std::string(builtIn);
    return t;
}

// Text n (or `builtIn`) with %1 … %9 each replaced by the matching value:
// a line whose figures sit where the language puts them. One pass over the
// text, so a value holding "%2" stays as it is.
inline std::string TextWith(const Texts& texts, int n, std::string_view builtIn,
                            std::initializer_list<std::string> values) {
    return FilledText(TextOrDefault(texts, n, builtIn), values);
}

// The characters of a UTF-8 text, and `text` filled with blanks to `width` characters (not bytes: "å" is one),
// after it or, with `right`, before it; a column of a printed table.
inline std::size_t CharCount(const std::string& text) {
    std::size_t chars = 0;
    for (const unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars;
}
inline std::string Padded(const std::string& text, std::size_t width, bool right = false) {
    const std::size_t chars = CharCount(text);
    if (chars >= width) return text;
    const std::string fill(width - chars, ' ');
    return right ? fill + text : text + fill;
}

}  // namespace kd7
