#include "platform/Errors.h"
#include "base/NumericInput.h"
#include "base/FieldFile.h"
#include "base/IniField.h"

#include <WordedFaults.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kd7;
using namespace kd7::Global;

namespace {

class Box : public NumericBox {
public:
    explicit Box(std::string t, std::string type = "TextBox") : text_(std::move(t)), type_(std::move(type)) {}
    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    void setBackColor(std::int32_t c) override { colour = c; }
    std::string typeName() const override { return type_; }
    std::int32_t colour = -1;

private:
    std::string text_, type_;
};

struct Comma {
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, [](int n) { return "L" + std::to_string(n); }, ",", " ", ",", " ", {}};
};
struct Point {
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, [](int n) { return "L" + std::to_string(n); }, ".", ",", ".", ",", {}};
};

}  // namespace

TEST(NumericInput, NumValueAcceptsBothSignsOnEitherComputer) {
    struct { const char* text; double expect; } cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"3,14", 3.14}, {"3.14", 3.14}, {"1 000,5", 1000.5}, {"12abc", 12},
        {"1.234,5", 1.234}, {"", 0}, {" -3,5", -3.5}, {"1,5E-05", 1.5e-5}, {"abc", 0},
    };
    for (auto c : cases) {
        Comma comma;
        Point point;
        std::string t1 = c.text, t2 = c.text;
        EXPECT_DOUBLE_EQ(NumValue(t1, comma.ctx), c.expect) << c.text;
        EXPECT_DOUBLE_EQ(NumValue(t2, point.ctx), c.expect) << c.text;
        EXPECT_TRUE(comma.ui.said().empty());
        EXPECT_EQ(t1, c.text);  // the caller's text is left alone
    }
}

TEST(NumericInput, NumValueRepairsOnlyANumberBeyondRange) {
    Point p;
    std::string t = "1e999";
    EXPECT_EQ(NumValue(t, p.ctx), 0);
    EXPECT_TRUE(p.ui.said().empty());  // no "," to repair
    ScriptedUserDialogs ui;
    NumericInputContext odd{ui, {}, ";", "", "", "", {}};
    std::string u = "1e999";
    EXPECT_EQ(NumValue(u, odd), 0);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, "<1420>\n;\n<1421>");
}

TEST(NumericInput, ValDotAndNumericChars) {
    EXPECT_DOUBLE_EQ(ValDot("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(std::get<double>(ValOfNumericChars("12,5")), 12.5);
    EXPECT_EQ(std::get<std::string>(ValOfNumericChars("12 kW")), "12 kW");
    EXPECT_EQ(std::get<double>(ValOfNumericChars("")), 0);
    EXPECT_DOUBLE_EQ(std::get<double>(ValOfNumericChars("-1 000,25")), -1000.25);
}

TEST(NumericInput, LocaleReading) {
    EXPECT_EQ(LocaleNumber("12,5", ",", " "), 12.5);
    EXPECT_EQ(LocaleNumber("12.5", ",", " "), std::nullopt);
    EXPECT_EQ(LocaleNumber("1 234,5", ",", " "), 1234.5);
    EXPECT_EQ(LocaleNumber("1,234.5", ".", ","), 1234.5);
    EXPECT_EQ(LocaleNumber(" -7 ", ".", ","), -7);
    EXPECT_EQ(LocaleNumber("1E3", ".", ","), 1000);
    EXPECT_EQ(LocaleNumber("", ".", ","), std::nullopt);
    EXPECT_EQ(LocaleNumber("12 kW", ".", ","), std::nullopt);
    EXPECT_EQ(LocaleNumber("-", ".", ","), std::nullopt);
}

TEST(NumericInput, NumValueAKeepsTheTypeTheTextHeld) {
    Comma c;
    Box b12("12"), b40k("40000"), bDec("12,5"), bEmpty(""), bBig("3000000000");
    InputNumber n = NumValue_A(b12, c.ctx);
    ASSERT_TRUE(std::holds_alternative<std::int16_t>(n));
    EXPECT_EQ(std::get<std::int16_t>(n), 12);
    EXPECT_EQ(b12.colour, kBoxNormal);
    n = NumValue_A(b40k, c.ctx);
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(n));
    EXPECT_EQ(std::get<std::int32_t>(n), 40000);
    n = NumValue_A(bDec, c.ctx);
    ASSERT_TRUE(std::holds_alternative<double>(n));
    EXPECT_EQ(std::get<double>(n), 12.5);
    n = NumValue_A(bBig, c.ctx);
    ASSERT_TRUE(std::holds_alternative<double>(n));
    EXPECT_EQ(AsDouble(NumValue_A(bEmpty, c.ctx)), 0);
    EXPECT_EQ(bEmpty.colour, kBoxRed);
    EXPECT_TRUE(c.ui.said().empty());
}

TEST(NumericInput, NumValueAAsksAboutAPointOnACommaComputer) {
    {
        Comma c;
        c.ui.scriptAnswer(AnswerYes);
        Box b("12.5");
        EXPECT_EQ(AsDouble(NumValue_A(b, c.ctx)), 12.5);
        EXPECT_EQ(b.text(), "12,5");
        EXPECT_EQ(b.colour, kBoxNormal);
        ASSERT_EQ(c.ui.said().size(), 1u);
        EXPECT_EQ(c.ui.said()[0].title, "L1734");  // the language's "Decimaltecken"
    }
    {
        Comma c;
        c.ui.scriptAnswer(AnswerNo);
        Box b("12.5");
        EXPECT_EQ(AsDouble(NumValue_A(b, c.ctx)), 12);
        EXPECT_EQ(b.text(), "12.5");
        EXPECT_EQ(b.colour, kBoxOrange);
    }
    {
        Comma c;
        Box b("abc"), b2("1.2.3x");
        EXPECT_EQ(AsDouble(NumValue_A(b, c.ctx)), 0);
        EXPECT_EQ(b.colour, kBoxRed);
        EXPECT_EQ(AsDouble(NumValue_A(b2, c.ctx)), 0);
        EXPECT_TRUE(c.ui.said().empty());
    }
    {
        Comma c;
        c.ctx.languageText = {};  // the built-in wording
        Box other("12", "ComboBox");
        EXPECT_EQ(AsDouble(NumValue_A(other, c.ctx)), 0);
        EXPECT_EQ(c.ui.messages().at(0), "TypeName = ComboBox is undefined in the routine NumValue_A");
        EXPECT_EQ(other.colour, kBoxRed);
    }
}

TEST(NumericInput, NumValueAAsksAboutACommaOnAPointComputer) {
    // A point computer whose digit grouping is a space: "2,5" is no number.
    {
        Point p;
        p.ctx.thousandSign = " ";
        p.ctx.moneyThousandSign = " ";
        p.ui.scriptAnswer(AnswerYes);
        Box b("2,5");
        EXPECT_EQ(AsDouble(NumValue_A(b, p.ctx)), 2.5);
        EXPECT_EQ(b.text(), "2.5");
        EXPECT_EQ(b.colour, kBoxNormal);
        ASSERT_EQ(p.ui.said().size(), 1u);
        EXPECT_EQ(p.ui.said()[0].text, "L19733");
    }
    {
        Point p;
        p.ctx.thousandSign = " ";
        p.ctx.moneyThousandSign = " ";
        p.ui.scriptAnswer(AnswerNo);
        Box b("2,5");
        EXPECT_EQ(AsDouble(NumValue_A(b, p.ctx)), 2);
        EXPECT_EQ(b.text(), "2,5");
        EXPECT_EQ(b.colour, kBoxRed);
    }
    {
        // A point is never offered as a comma there.
        Point p;
        Box b("1.2.3");
        EXPECT_EQ(AsDouble(NumValue_A(b, p.ctx)), 0);
        EXPECT_EQ(b.colour, kBoxRed);
        EXPECT_TRUE(p.ui.said().empty());
    }
}

TEST(NumericInput, DecimalSignCheck) {
    {
        Comma c;
        c.ui.scriptAnswer(AnswerYes);
        int beeps = 0;
        c.ctx.beep = [&](int kind) { beeps += kind == 0x40; };
        Box b("1.5");
        EXPECT_EQ(DecimalSignCheck(b, c.ctx), 1.5);
        EXPECT_EQ(b.text(), "1,5");
        EXPECT_EQ(beeps, 1);
        ASSERT_EQ(c.ui.said().size(), 1u);
        EXPECT_EQ(c.ui.said()[0].text, "L3512 ',' L3513 '.' \rL3514 ',' ?");
        EXPECT_EQ(c.ui.said()[0].title, "L3515");
    }
    {
        Comma c;
        c.ui.scriptAnswer(AnswerNo);
        Box b("1.5");
        EXPECT_EQ(DecimalSignCheck(b, c.ctx), 0);
        EXPECT_EQ(b.text(), "1.5");
    }
    {
        // "," is a monetary grouping sign here: asked about only when forced.
        ScriptedUserDialogs ui;
        NumericInputContext ctx{ui, [](int n) { return "L" + std::to_string(n); }, ".", "'", ".", ";", {}};
        ctx.moneyThousandSign = ",";
        Box b("1,5x");
        EXPECT_EQ(DecimalSignCheck(b, ctx), 0);
        EXPECT_TRUE(ui.said().empty());
        ui.scriptAnswer(AnswerYes);
        EXPECT_EQ(DecimalSignCheck(b, ctx, true), 0);  // "1.5x" is still no number
        EXPECT_EQ(b.text(), "1.5x");
        EXPECT_EQ(ui.said()[0].text, "L3512 '.' L3513 ',' \rL3514 '.' ?");
    }
    {
        Point p;  // a number as the locale reads it needs no question
        Box f("1,500");
        EXPECT_EQ(DecimalSignCheck(f, p.ctx), 1500);
        EXPECT_TRUE(p.ui.said().empty());
    }
    {
        Comma c;
        Box e(""), n("7,25");
        EXPECT_EQ(DecimalSignCheck(e, c.ctx), 0);
        EXPECT_EQ(DecimalSignCheck(n, c.ctx), 7.25);
        EXPECT_TRUE(c.ui.said().empty());
    }
}

TEST(NumericInput, DecimalSignQuestion) {
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
    EXPECT_EQ(DecimalSignQuestion("2.5", "Area", ctx), 2.5);
    EXPECT_EQ(DecimalSignQuestion("1,500", "Area", ctx), 1500.0);  // "," is the thousands sign: no question
    EXPECT_EQ(DecimalSignQuestion("", "Area", ctx), 0.0);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(DecimalSignQuestion("abc", "Area", ctx), std::nullopt);
    EXPECT_EQ(ui.messages().at(0),
              "Area=(abc) Data must be numeric! Change it before you press ok! (your decimal sign is .)");
    EXPECT_EQ(ui.said()[0].title, "Non numeric");
}

TEST(NumericInput, DecimalSignQuestionAnswers) {
    // A comma computer whose money groups with ".": "1.5" reads as 15 and
    // holds the other sign, so the user is asked.
    struct { int answer; double expect; } cases[] = {
        {AnswerYes, 15}, {AnswerNo, 1.5}, {AnswerCancel, kDecimalSignCancelled}};
    for (auto c : cases) {
        ScriptedUserDialogs ui;
        ui.scriptAnswer(c.answer);
        NumericInputContext ctx{ui, {}, ",", " ", ",", ".", {}};
        auto v = DecimalSignQuestion("1.5", "U-value", ctx);
        ASSERT_TRUE(v);
        EXPECT_EQ(*v, c.expect);
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].text, "You have used a . sign in the data of U-value is this right? Anser no if you "
                                     "want to change it to a , sign (your decimal sign is ,)");
        EXPECT_EQ(ui.said()[0].title, "Crypt indata");
    }
    EXPECT_EQ(kDecimalSignCancelled, -9.530226);
}

// The numeric input's questions and the field lines' messages, said in the
// program's language: each case in English and in Swedish holds the part the
// user must read (the field, the text typed, the decimal signs) and no word
// of the other language. Without a language they keep their built-in words.
namespace kd7 {
namespace {

// What the user was shown: the text and the title of the first dialog.
struct Shown {
    std::string text, title;
};

struct Case {
    const char* what;
    // Runs the input on a computer with `decimalSign`, in the language of `texts`.
    std::function<void(const NumericInputContext&)> run;
    std::string decimalSign;
    std::string moneyThousandSign;  // "." on a comma computer makes "1.5" a number that holds the other sign
    const char* english;  // a part of the English text
    const char* swedish;
    std::vector<std::string> names;  // what the user typed or named: not words of a language
};

Shown Said(const Case& c, const Texts& texts) {
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerYes);
    const bool comma = c.decimalSign == ",";
    NumericInputContext ctx{ui, texts, c.decimalSign, comma ? " " : ",", c.decimalSign, c.moneyThousandSign, {}};
    c.run(ctx);
    if (ui.said().empty()) return {};
    return {ui.said()[0].text, ui.said()[0].title};
}

TEST(InputMessagesLanguage, TheNumericInputAsksInTheChosenLanguage) {
    const Case cases[] = {
        {"a point typed on a comma computer",
         [](const NumericInputContext& ctx) {
             Box b("12.5");
             Global::NumValue_A(b, ctx);
         },
         ",", " ", "decimal sign is a comma", "decimaltecken är ett kommatecken", {}},
        {"the other decimal sign in a typed value",
         [](const NumericInputContext& ctx) { Global::DecimalSignQuestion("1.5", "U-value", ctx); }, ",", ".",
         "You have used a . sign in the value of U-value", "Du har använt tecknet . i värdet för U-value",
         {"U-value"}},
        {"a typed value that is not a number",
         [](const NumericInputContext& ctx) { Global::DecimalSignQuestion("abc", "Area", ctx); }, ".", ",",
         "Area = (abc): the value must be a number", "Area = (abc): värdet måste vara ett tal", {"Area", "abc"}},
        {"a control that is not a text box",
         [](const NumericInputContext& ctx) {
             Box b("12", "ComboBox");
             Global::NumValue_A(b, ctx);
         },
         ".", ",", "A control of type ComboBox cannot be read", "En kontroll av typen ComboBox kan inte", {"ComboBox"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shown en = Said(c, test::EnglishTexts()), sv = Said(c, test::SwedishTexts());
        EXPECT_NE(en.text.find(c.english), std::string::npos) << en.text;
        EXPECT_NE(sv.text.find(c.swedish), std::string::npos) << sv.text;
        if (!en.title.empty()) {
            EXPECT_NE(en.title, sv.title);
        }
        for (const std::string& t : {en.text, en.title})
            EXPECT_EQ(test::ForeignWords(t, test::ShownLanguage::English, c.names), std::vector<std::string>{}) << t;
        for (const std::string& t : {sv.text, sv.title})
            EXPECT_EQ(test::ForeignWords(t, test::ShownLanguage::Swedish, c.names), std::vector<std::string>{}) << t;
    }
}

TEST(InputMessagesLanguage, TheSwedishQuestionNamesBothSignsWhereTheLanguagePutsThem) {
    // The computer's sign is said twice: in the answer to give and as the computer's own.
    const Case c{"", [](const NumericInputContext& ctx) { Global::DecimalSignQuestion("1.5", "U", ctx); }, ",", ".", "", "",
                 {}};
    EXPECT_EQ(Said(c, test::SwedishTexts()).text,
              "Du har använt tecknet . i värdet för U. Stämmer det? Svara Nej om du vill byta det mot , "
              "(datorns decimaltecken är ,).");
}

TEST(InputMessagesLanguage, TheFieldLinesSayTheirMessagesInTheChosenLanguage) {
    struct FieldCase {
        const char* what;
        std::function<void(const Global::FieldContext&)> run;
        const char* english;
        const char* swedish;
    };
    const FieldCase cases[] = {
        {"a type name the field lines do not know",
         [](const Global::FieldContext& ctx) {
             float v = 1;
             FieldFile out;
             Global::IniField(out, &v, Global::kWriteField, "Double", "D", ctx);
         },
         "The field type Double is not handled", "Fälttypen Double hanteras inte"},
        {"a destination the field lines do not read",
         [](const Global::FieldContext& ctx) {
             double d = 1;
             FieldFile in = FieldFile::FromBytes("D\t2.5\r\n");
             Global::IniField(in, &d, Global::kReadField, "Single", "D", ctx);
         },
         "cannot be read into a variable of type Double", "kan inte läsas in i en variabel av typen Double"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                ScriptedUserDialogs ui;
                c.run(Global::FieldContext{ui, texts});
                return ui.messages().empty() ? std::string() : ui.messages()[0];
            },
            c.english, c.swedish, {"Double"});
    }
}

}  // namespace
}  // namespace kd7
