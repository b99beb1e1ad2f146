/*
 * Moves one variable at a time to or from a line of text, and packs and unpacks the version bytes
 * that open the settings file. IniField picks the way: writing turns the variable into text and
 * puts out one line, reading hands the next line to GetInfoFromFile, which splits it at TABs and
 * passes the first value to InfoOf. The only state carried between calls is the file's position,
 * so fields must be read in the order they were written.
 */
#include "base/IniField.h"

#include "platform/Numerics.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kd7::Global {

namespace {

bool KnownType(std::string_view typeName) {
    return typeName == "Integer" || typeName == "Long" || typeName == "Single" || typeName == "String" ||
           typeName == "Boolean";
}

// A Single as the program writes one everywhere else: the plain form while
// the first digit's place is from 1E-05 up to 1E+06, the exponent form
// (1.5E-10, 1E+07) outside, always with "." whatever the locale. The digits
// are the shortest that read back as the same float, so nothing is lost.
std::string SingleText(float x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
    // Also drops the sign of a negative zero, which to_chars would write as "-0".
    if (x == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    // Scientific form of a finite number holds an 'e', so the search needs no check for failure.
    // For "1.5e-10" atoi reads the "-10" behind it.
    const auto e = s.find('e');
    const int exp10 = std::atoi(s.c_str() + e + 1);
    if (exp10 >= -5 && exp10 < 7) {
        res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
        return std::string(buf, res.ptr);
    }
    s[e] = 'E';
    return s;
}

// Lets a Boolean field be written from a variable of another type: a number is true when it is not
// 0, so -1 counts as true.
bool TruthOf(const FieldRef& value) {
    return std::visit(
        [](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) return *p == "True";
            else return *p != 0;
        },
        value);
}

void UnknownTypeMessage(std::string_view typeName, const FieldContext& ctx) {
    ctx.ui.message(TextWith(ctx.languageText, 11857, "Type %1 is not implemented", {std::string(typeName)}));
}

}  // namespace

std::string FieldText(FieldRef value) {
    return std::visit(
        [](auto* p) -> std::string {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) return *p;
            else if constexpr (std::is_same_v<T, bool>) return *p ? "True" : "False";
            else if constexpr (std::is_same_v<T, float>) return SingleText(*p);
            else if constexpr (std::is_same_v<T, double>) return NumberText(*p);
            else return std::to_string(*p);
        },
        value);
}

void InfoOf(FieldRef value, std::string_view text, const FieldContext& ctx) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) *p = std::string(text);
            else if constexpr (std::is_same_v<T, bool>) *p = (text == "True");
            else if constexpr (std::is_same_v<T, std::int16_t>) *p = CInt(Val(text));
            else if constexpr (std::is_same_v<T, std::int32_t>) *p = CLng(Val(text));
            else if constexpr (std::is_same_v<T, float>) *p = CSng(Val(text));
            else ctx.ui.message(TextWith(ctx.languageText, 11858, "Error in InfoOf due to type=%1", {"Double"}));
        },
        value);
}

std::string GetInfoFromFile(FieldFile& file, int count, FieldRef value1, std::span<std::string* const> more,
                            const FieldContext& ctx) {
    if (file.atEnd()) {
        std::string text = ctx.languageText ? ctx.languageText(50) : "Corrupt inifile. Do you whant to recreate it?";
        std::string title = TextOrDefault(ctx.languageText, 51, "Error in reading inifile");
        int answer = ctx.ui.ask(text, title, Buttons::YesNo, AnswerYes);
        // Any answer but Yes counts as No, so the returned text ends in one of two codes, whose
        // last digit IniField tests.
        if (answer != AnswerYes) answer = AnswerNo;
        return "Corrupt inifile " + std::to_string(answer);
    }
    std::string line = file.readLine();
    std::size_t tab = line.find('\t');
    // The line is already consumed here and the variable keeps its value. IniField takes this
    // result as done, so the walk goes on with the next line.
    if (tab == std::string::npos || count <= 0) return "NoIndata";
    std::string name = line.substr(0, tab);
    std::string rest = line.substr(tab + 1);

    // Up to eight values, each cut at the next TAB while the count allows;
    // the last one assigned takes the rest of the line.
    std::string texts[8];
    int assigned = 0;
    // With count 2, "N", "a", "b", "c", "d" parted by TABs gives "a", "b" and then "c TAB d" in
    // one piece: the rest lands one place beyond count.
    for (int k = 1; k <= 8; ++k) {
        std::size_t t = rest.find('\t');
        assigned = k;
        if (t != std::string::npos && count >= k) {
            texts[k - 1] = rest.substr(0, t);
            rest = rest.substr(t + 1);
        } else {
            texts[k - 1] = rest;
            break;
        }
    }
    InfoOf(value1, texts[0], ctx);
    for (int k = 2; k <= assigned; ++k) {
        std::size_t i = static_cast<std::size_t>(k - 2);
        // A null entry skips its text, and texts beyond the end of `more` are dropped.
        if (i < more.size() && more[i]) *more[i] = texts[k - 1];
    }
    return name;
}

std::int16_t IniField(FieldFile& file, FieldRef value, std::int16_t direction, std::string_view typeName,
                      std::string_view fieldName, const FieldContext& ctx) {
    if (direction != kWriteField && direction != kReadField) return FieldDone;
    // Returns before the file is touched, so on reading the line stays there for the next field.
    if (!KnownType(typeName)) {
        UnknownTypeMessage(typeName, ctx);
        return FieldDone;
    }
    if (direction == kWriteField) {
        std::string line(fieldName);
        line += '\t';
        // The type name decides here, not the variable's type: an Integer variable holding -1
        // gives "True" as "Boolean" but "-1" as "Integer".
        line += typeName == "Boolean" ? (TruthOf(value) ? "True" : "False") : FieldText(value);
        file.writeLine(line);
        return FieldDone;
    }
    std::string name = GetInfoFromFile(file, 1, value, {}, ctx);
    const std::string_view corrupt = "Corrupt inifile ";
    if (name.find(corrupt) != std::string::npos)
        return name.back() == '6' ? FieldEndedYes : FieldEndedNo;
    return FieldDone;
}

std::string VersionLineText(std::int16_t version) {
    // Split as unsigned, so that a negative version shifts in no sign bits. 515 gives the bytes 3
    // and 2, as 2 * 256 + 3 = 515.
    const auto v = static_cast<std::uint16_t>(version);
    std::string s;
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
    s += "   Version of program:";
    s += std::to_string(version);
    return s;
}

std::optional<std::int16_t> VersionOfFile(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    // Plain char may be signed: without the cast a low byte of 0xFE could become -2, and its sign
    // bits would overwrite the high byte in the OR.
    const auto lo = static_cast<unsigned char>(bytes[0]);
    const auto hi = static_cast<unsigned char>(bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace kd7::Global
