/*
 * Tells number texts from ordinary ones and joins texts out of literal and numbered parts.
 * TextNumberOf is stricter than IsNumberText: "1,5" or "1-2" passes the character test but gives
 * no number.
 */
#include "settings/language/LanguageTexts.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <cctype>

namespace kd7 {

bool IsNumberText(std::string_view text) {
    for (char c : text)
        if (std::string_view(" 0123456789-+,.").find(c) == std::string_view::npos) return false;
    return true;
}

std::optional<std::int16_t> TextNumberOf(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    std::string_view t = text.substr(i, n - i);
    if (t.empty()) return std::nullopt;
    std::size_t p = 0;
    if (t[p] == '+' || t[p] == '-') ++p;
    bool digits = false, point = false;
    // After the optional sign only digits and one point may follow, so a blank inside, as in "1
    // 2", ends the attempt.
    for (; p < t.size(); ++p) {
        const char c = t[p];
        if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    try {
        return CInt(Val(t));
    } catch (const RangeError&) {
        return std::nullopt;
    }
}

void SetDefaultText(TextTable& language, int number, const std::string& text) {
    // A stored text that itself reads "<12>" for number 12 counts as undefined and is replaced.
    if (language.Strings(number) == "<" + std::to_string(number) + ">") language.SetStrings(number, text);
}

std::string ComposeText(const std::function<std::string(int)>& text, std::initializer_list<TextPart> parts) {
    std::string out;
    for (const TextPart& part : parts) {
        // A half goes to the even neighbour: 2.5 looks up text 2, 3.5 text 4.
        if (const auto* s = std::get_if<std::string>(&part)) out += *s;
        else if (text) out += text(static_cast<int>(RoundHalfEven(std::get<double>(part))));
    }
    return out;
}

}  // namespace kd7
