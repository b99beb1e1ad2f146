#pragma once
// Text to number for what users type and what files hold. Two readings:
// the leading-number reading (Val: only "." is a decimal point, never
// fails) and the locale reading (the computer's decimal and thousands
// signs, fails on a text that is not a number), each without the C locale.
// NumValue accepts "," and "." alike; the other operations talk with the
// user about a decimal sign that does not fit the computer's.
#include "base/Texts.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kd7 {

// Colours of an input box, as Windows colour values (red in the low byte).
inline constexpr std::int32_t kBoxRed = 255;
inline constexpr std::int32_t kBoxOrange = 33023;
// The system's window background.
inline constexpr std::int32_t kBoxNormal = static_cast<std::int32_t>(0x80000005u);

// A text box as the numeric input sees it; windows implement it.
class NumericBox {
public:
    virtual ~NumericBox() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setBackColor(std::int32_t colour) = 0;
    // "TextBox" for a text box; any other control names its own type.
    virtual std::string typeName() const { return "TextBox"; }
};

// What numeric input needs of the program settings and the user.
struct NumericInputContext {
    UserDialogs& ui;
    kd7::Texts languageText{};  // empty: "<n>" stands in
    std::string decimalSign = ".";                 // ProgramSettings.DecimalSign
    std::string thousandSign = ",";
    std::string moneyDecimalSign = ".";
    std::string moneyThousandSign = ",";
    std::function<void(int)> beep{};  // the information beep (0x40); may be empty

    std::string text(int n) const { return languageText ? languageText(n) : "<" + std::to_string(n) + ">"; }
    // "." when the decimal sign is ",", "," when it is ".", else "".
    std::string alternativeDecimalSign() const;
};

// A 16-bit, 32-bit or double result, as the input box held it.
using InputNumber = std::variant<std::int16_t, std::int32_t, double>;
double AsDouble(const InputNumber& n);

namespace Global {

// The locale reading: nothing when the text is not a number. Like the
// system's own conversion it also takes the monetary signs.
std::optional<double> LocaleNumber(std::string_view text, std::string_view decimalSign,
                                   std::string_view thousandSign, std::string_view moneyDecimalSign = {},
                                   std::string_view moneyThousandSign = {});
std::optional<double> LocaleNumber(std::string_view text, const NumericInputContext& ctx);

// 0 for an empty text; else the leading number after every "," became ".".
// Only a number beyond the double range takes the repair, which may change text.
double NumValue(std::string& text, const NumericInputContext& ctx);
double ValDot(std::string_view text);
// ValDot when every character is one of "1234567890+-,. ", else the text itself.
std::variant<double, std::string> ValOfNumericChars(std::string_view text);
// Reads a text box; asks whether "." should be "," on a comma computer.
InputNumber NumValue_A(NumericBox& box, const NumericInputContext& ctx);
// Asks whether the other decimal sign in the box should become the computer's.
double DecimalSignCheck(NumericBox& box, const NumericInputContext& ctx, bool force = false);
// The value Cancel gives DecimalSignQuestion; callers keep their old value on it.
inline constexpr double kDecimalSignCancelled = -9.530226;
// Nothing for a text that is not a number (after telling the user).
std::optional<double> DecimalSignQuestion(std::string_view text, std::string_view fieldName,
                                          const NumericInputContext& ctx);

}  // namespace Global
}  // namespace kd7
