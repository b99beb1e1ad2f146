/*
 * Turns typed text into numbers, whichever decimal sign the user wrote. LocaleNumber is the strict
 * reader: it takes the whole text or gives nothing, and the box routines and DecimalSignQuestion
 * build on it. When it refuses a box's text, NumValue_A and DecimalSignCheck may ask whether the
 * other decimal sign was meant, write the changed text back to the box and read it again. NumValue
 * and ValDot go through Val instead, with commas made into points. Signs, texts and dialogs come
 * from the context.
 */
#include "base/NumericInput.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"

#include <charconv>
#include <cmath>

namespace kd7 {

// Empty when the decimal sign is neither comma nor point; Holds then finds nothing, so no question
// is asked.
std::string NumericInputContext::alternativeDecimalSign() const {
    if (decimalSign == ",") return ".";
    if (decimalSign == ".") return ",";
    return {};
}

double AsDouble(const InputNumber& n) {
    return std::visit([](auto v) { return static_cast<double>(v); }, n);
}

namespace Global {

namespace {

bool StartsWith(std::string_view s, std::size_t pos, std::string_view what) {
    // An empty sign must not match: LocaleNumber would move on by its length, 0, and never leave
    // its loop.
    return !what.empty() && s.substr(pos, what.size()) == what;
}

void ReplaceFirst(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    const std::size_t i = s.find(from);
    if (i != std::string::npos) s.replace(i, from.size(), to);
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    if (from.empty()) return s;
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
        s.replace(i, from.size(), to);
    return s;
}

// find reports an empty part at position 0, so it is ruled out first.
bool Holds(std::string_view s, std::string_view part) { return !part.empty() && s.find(part) != std::string_view::npos; }

}  // namespace

std::optional<double> LocaleNumber(std::string_view text, const NumericInputContext& ctx) {
    return LocaleNumber(text, ctx.decimalSign, ctx.thousandSign, ctx.moneyDecimalSign, ctx.moneyThousandSign);
}

std::optional<double> LocaleNumber(std::string_view text, std::string_view decimalSign,
                                   std::string_view thousandSign, std::string_view moneyDecimalSign,
                                   std::string_view moneyThousandSign) {
    std::size_t i = 0, n = text.size();
    auto blank = [&](std::size_t k) { return text[k] == ' ' || text[k] == '\t'; };
    while (i < n && blank(i)) ++i;
    while (n > i && blank(n - 1)) --n;
    // A blank thousands sign (as in Swedish) must not be taken for the edges.
    std::string plain;
    if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digits = false, point = false;
    // The order of the tests settles signs with two roles: with decimal comma and thousands point,
    // "1.5" reads as 15, because grouping is tried before the money decimal sign. Grouping needs a
    // digit before it and ends at the decimal sign. Group lengths are not checked, so with a blank
    // as thousands sign "1 2 3" is 123.
    while (i < n) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            digits = true;
            ++i;
        } else if (!point && StartsWith(text, i, decimalSign)) {
            plain += '.';
            point = true;
            i += decimalSign.size();
        } else if (!point && digits && StartsWith(text, i, thousandSign)) {
            i += thousandSign.size();
        } else if (!point && StartsWith(text, i, moneyDecimalSign)) {
            plain += '.';
            point = true;
            i += moneyDecimalSign.size();
        } else if (!point && digits && StartsWith(text, i, moneyThousandSign)) {
            i += moneyThousandSign.size();
        } else if (StartsWith(text, i, "\xC2\xA0") && !point && digits && thousandSign == " ") {
            i += 2;  // a no-break space groups like a blank
        } else {
            break;
        }
    }
    // A lone sign or decimal point is no number, though ".5" and "5." are where the point is the
    // decimal sign.
    if (!digits) return std::nullopt;
    // D is accepted as an exponent letter like E and rewritten, since from_chars knows only e:
    // "1d3" is 1000. An exponent letter without digits refuses the whole text.
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) exp += text[j++];
        const std::size_t start = j;
        while (j < n && text[j] >= '0' && text[j] <= '9') exp += text[j++];
        if (j == start) return std::nullopt;
        plain += exp;
        i = j;
    }
    // Anything left over refuses the text, so "12 kg" does not pass as 12.
    if (i != n) return std::nullopt;
    double v = 0;
    const char* b = plain.data();
    // from_chars takes a leading minus but not a plus. The text is not empty here, as at least one
    // digit was found.
    if (*b == '+') ++b;
    auto res = std::from_chars(b, plain.data() + plain.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

double NumValue(std::string& text, const NumericInputContext& ctx) {
    if (text.empty()) return 0;
    try {
        return Val(ReplaceAll(text, ",", "."));
    } catch (const RangeError&) {
    }
    // Only a number beyond the double range gets here.
    try {
        const std::string& d = ctx.decimalSign;
        std::string o, note;
        if (d == ".") o = ",", note = ctx.text(1728);
        else if (d == ",") o = ".", note = ctx.text(1729);
        else ctx.ui.message(ctx.text(1420) + "\n" + d + "\n" + ctx.text(1421), ctx.text(1419));
        // With a decimal sign that is neither comma nor point, o is empty and the result is 0
        // after the message above.
        if (!Holds(text, o)) return 0;
        ctx.ui.message(ctx.text(1730) + "\n" + ctx.text(1731) + note + "\n" + ctx.text(1732) + "\n" + ctx.text(1733),
                       ctx.text(1734));
        // text is the caller's own string, so the caller sees the changed sign and the added
        // leading zero.
        ReplaceFirst(text, o, d);
        if (StartsWith(text, 0, d)) text.insert(0, "0");
        return Val(text);
    } catch (const std::exception&) {
        // Also catches a second range error from Val, so a number too large in both readings ends
        // as 0.
        return 0;
    }
}

double ValDot(std::string_view text) { return Val(ReplaceAll(std::string(text), ",", ".")); }

std::variant<double, std::string> ValOfNumericChars(std::string_view text) {
    if (text.empty()) return 0.0;
    // Checks the characters, not their order: "1-2" still goes to ValDot, while "1e3" comes back
    // as text because of its letter.
    for (char c : text)
        if (std::string_view("1234567890+-,. ").find(c) == std::string_view::npos) return std::string(text);
    return ValDot(text);
}

InputNumber NumValue_A(NumericBox& box, const NumericInputContext& ctx) {
    std::string text;
    // Another kind of control leaves text empty, so after the message it ends like an empty box:
    // red, with 0.
    if (box.typeName() == "TextBox") text = box.text();
    else ctx.ui.message(TextWith(ctx.languageText, 11856, "TypeName = %1 is undefined in the routine NumValue_A",
                                 {box.typeName()}));
    if (text.empty()) {
        box.setBackColor(kBoxRed);
        return std::int16_t{0};
    }
    auto numeric = [&](const std::string& t) { return LocaleNumber(t, ctx); };
    // The separator the user may have meant: the point on a comma computer,
    // the comma on a point computer.
    const bool commaComputer = ctx.decimalSign == ",";
    const std::string other = commaComputer ? "." : ctx.decimalSign == "." ? "," : "";
    // The body runs at most once: it returns, or leaves a text that has just been read as a
    // number.
    while (!numeric(text)) {
        std::string candidate = text;
        const bool hasOther = !other.empty() && text.find(other) != std::string::npos;
        if (hasOther) ReplaceFirst(candidate, other, ctx.decimalSign);
        // The change is tried before the user is asked, so the question comes up only when a yes
        // would help. Only the first sign is changed: on a comma computer "1.2.3" becomes "1,2.3",
        // still no number, and the box turns red.
        if (!hasOther || !numeric(candidate)) {
            box.setBackColor(kBoxRed);
            return std::int16_t{0};
        }
        const int answer = ctx.ui.ask(
            commaComputer
                ? TextOrDefault(ctx.languageText, 11850,
                                "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill "
                                "du ändra det till ett kommatecken?")
                : TextOrDefault(ctx.languageText, 19733,
                                "Datorns nuvarande decimaltecken är en punkt och här används ett kommatecken vill "
                                "du ändra det till en punkt?"),
            TextOrDefault(ctx.languageText, 1734, "Decimaltecken"), Buttons::YesNo, AnswerYes);
        if (answer == AnswerYes) {
            box.setText(candidate);
            // Read back from the box and tested again, because what the box now holds is what
            // counts.
            text = box.text();
            if (!numeric(text)) {
                box.setBackColor(kBoxRed);
                return std::int16_t{0};
            }
        } else {
            box.setBackColor(commaComputer ? kBoxOrange : kBoxRed);
            // After a no, the part before the foreign sign counts: "12.5" on a comma computer
            // gives 12, and ".5" gives 0.
            const auto before = numeric(text.substr(0, text.find(other)));
            return before ? *before : 0.0;
        }
    }
    const double v = *numeric(text);
    box.setBackColor(kBoxNormal);
    // The result's type follows the text: "12" gives a 16-bit whole number, 40000 a 32-bit one,
    // and "12,0" on a comma computer stays a double. The range tests keep CInt and CLng from
    // raising an error.
    if (!Holds(text, ctx.decimalSign)) {
        if (v >= -32768 && v <= 32767) return CInt(v);
        if (v >= -2147483648.0 && v <= 2147483647.0) return CLng(v);
    }
    return v;
}

double DecimalSignCheck(NumericBox& box, const NumericInputContext& ctx, bool force) {
    for (;;) {
        const std::string text = box.text();
        if (text.empty()) return 0;
        if (auto v = LocaleNumber(text, ctx)) return *v;
        const std::string& d = ctx.decimalSign;
        std::string o;
        if (d == ",") o = ".";
        else if (d == ".") o = ",";
        else return 0;
        // A sign that also groups digits or belongs to money may be meant as written, so it is
        // changed only when force is set.
        const bool otherMeansSomething =
            o == ctx.thousandSign || o == ctx.moneyDecimalSign || o == ctx.moneyThousandSign;
        if (!Holds(text, o) || (!force && otherMeansSomething)) return 0;
        if (ctx.beep) ctx.beep(0x40);
        const std::string question = ctx.text(3512) + " '" + d + "' " + ctx.text(3513) + " '" + o + "' " + "\r" +
                                     ctx.text(3514) + " '" + d + "' ?";
        if (ctx.ui.ask(question, ctx.text(3515), Buttons::YesNo, AnswerYes) != AnswerYes) return 0;
        std::string changed = text;
        // Replaces every occurrence, unlike NumValue_A. No foreign sign is then left in the text,
        // so if "1,2,3" is still refused on the next round, the result is 0 without a second
        // question.
        for (std::size_t i = changed.find(o); i != std::string::npos; i = changed.find(o, i + d.size())) {
            changed.replace(i, o.size(), d);
            box.setText(changed);
        }
    }
}

std::optional<double> DecimalSignQuestion(std::string_view text, std::string_view fieldName,
                                          const NumericInputContext& ctx) {
    const std::string& d = ctx.decimalSign;
    if (auto v = LocaleNumber(text, ctx)) {
        const std::string a = ctx.alternativeDecimalSign();
        // The text can be read and yet hold the other sign, for instance as a money sign. A
        // thousands sign is left out, since "1.234" is then ordinary grouping.
        if (Holds(text, a) && a != ctx.thousandSign) {
            const int answer =
                ctx.ui.ask(TextWith(ctx.languageText, 11852,
                                    "You have used a %1 sign in the data of %2 is this right? Anser no if you want "
                                    "to change it to a %3 sign (your decimal sign is %3)",
                                    {a, std::string(fieldName), d}),
                           TextOrDefault(ctx.languageText, 11853, "Crypt indata"), Buttons::YesNoCancel, AnswerYes);
            // Cancel comes back as a special number, not as an empty result, so callers must
            // compare with it before they calculate.
            if (answer == AnswerCancel) return kDecimalSignCancelled;
            if (answer == AnswerNo) {
                auto changed = LocaleNumber(ReplaceAll(std::string(text), a, d), ctx);
                return changed ? *changed : 0.0;
            }
        }
        return *v;
    }
    // An empty field is 0 without a message; one with only blanks is not empty and gets the
    // message below.
    if (text.empty()) return 0.0;
    ctx.ui.message(TextWith(ctx.languageText, 11854,
                            "%1=(%2) Data must be numeric! Change it before you press ok! (your decimal sign is %3)",
                            {std::string(fieldName), std::string(text), d}),
                   TextOrDefault(ctx.languageText, 11855, "Non numeric"));
    return std::nullopt;
}

}  // namespace Global
}  // namespace kd7
