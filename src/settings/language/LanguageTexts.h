#pragma once
// Small helpers that build texts from text numbers of the language table
// and give a text number a built-in default. The window foundation uses
// them to translate windows; any code that joins texts may.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kd7 {

// The language table as these helpers see it: the text of a number, or the
// placeholder "<" number ">" for a number the language does not define.
// The program's language object is handed over through it.
class TextTable {
public:
    virtual ~TextTable() = default;
    virtual std::string Strings(int n) const = 0;
    virtual void SetStrings(int n, std::string text) = 0;
};

// A table held in memory.
class MapTextTable final : public TextTable {
public:
    std::string Strings(int n) const override {
        auto it = texts_.find(n);
        return it == texts_.end() ? "<" + std::to_string(n) + ">" : it->second;
    }
    void SetStrings(int n, std::string text) override { texts_[n] = std::move(text); }
    void clear() { texts_.clear(); }

private:
    std::map<int, std::string> texts_;
};

// True when every character is one of " 0123456789-+,." (also for "").
bool IsNumberText(std::string_view text);

// The text number a caption, tag or tool tip stands for: a text the numeric
// test accepts (blanks around a signed decimal number), taken to a 16-bit
// integer; nothing for any other text or a number beyond that range.
std::optional<std::int16_t> TextNumberOf(std::string_view text);

// Sets text n to `text` only while the language has no text of its own for
// n (the placeholder "<n>").
void SetDefaultText(TextTable& language, int number, const std::string& text);

// A text part is taken as it stands; a number part contributes the text of
// its whole-number value.
using TextPart = std::variant<std::string, double>;
// `text` is the window's look-up (number → text of the shown language); with
// none, number parts contribute nothing.
std::string ComposeText(const std::function<std::string(int)>& text, std::initializer_list<TextPart> parts);

}  // namespace kd7
