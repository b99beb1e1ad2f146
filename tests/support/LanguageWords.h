#pragma once
// One language at a time: words of each language that the other never
// uses, and a check that finds them in what the program shows or writes.
// A text shown in English must hold none of the Swedish words and the
// reverse. Names are left out before the check: file names and paths,
// anything with a digit, the program's and the regulation editions' names,
// and the names the caller passes (site names, a project's own texts).
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kd7::test {

enum class ShownLanguage { English, Swedish };

// The words, lower case (UTF-8).
const std::vector<std::string>& SwedishOnlyWords();
const std::vector<std::string>& EnglishOnlyWords();

// The words of the other language than `shown` found in `text`, whole
// words and case-insensitive, each once, in the order met. `names` are
// texts taken out of `text` before the check (as they stand,
// case-insensitive).
std::vector<std::string> ForeignWords(std::string_view text, ShownLanguage shown,
                                      const std::vector<std::string>& names = {});

// The same check over many texts: one line "where: 'text' [word, word]"
// for each text that holds a foreign word.
struct ShownText {
    std::string where;
    std::string text;
};
std::vector<std::string> ForeignTexts(const std::vector<ShownText>& texts, ShownLanguage shown,
                                      const std::vector<std::string>& names = {});

// With KD7_WINDOW_AUDIT naming a file, each window whose texts a test reads
// is added to it, one line "class<TAB>language<TAB>program<TAB>test": once
// with language "-" when it is read, and once more in the language of the
// next check the same test makes (ForeignTexts or ForeignWords). The list
// to read when looking for windows no language test reads. Several test
// processes may add to the same file at once. Without the variable nothing
// is kept or written. `className` is the window's meta-object class; a
// window class without one of its own is named by its C++ `type`.
void NoteWindowRead(const char* className, const std::type_info& type);

}  // namespace kd7::test
