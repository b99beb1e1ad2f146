#pragma once
// A text with %1 … %9 each replaced by the matching value. It sits down here
// so the file readers can word their faults without the language look-up.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kd7 {

// A language text by number with its built-in wording, for a value that is
// itself a phrase (the name of a field), so it follows the language too.
// Text 0 is no language text: the wording stands as it is.
struct TextPiece {
    int text = 0;
    std::string_view builtIn;
};

// One pass over the text, so a value holding "%2" stays as it is.
inline std::string FilledText(std::string_view t, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::size_t k = i + 1 < t.size() && t[i] == '%' ? static_cast<std::size_t>(t[i + 1] - '1') : values.size();
        if (k < values.size() && t[i + 1] >= '1') {
            out += values.begin()[k];
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

}  // namespace kd7
