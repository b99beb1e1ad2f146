// User equations: the arithmetic of an expression, the replacement of the
// names a text holds, and the ends of circular definitions.
#include "output/report/ReportEquations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace kd7;

namespace {

TEST(ReportEquations, Arithmetic) {
    struct Case {
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"1+2*3", "7"},          {"2^3", "8"},          {"2^3^2", "64"},       {"8/2/2", "2"},
        {"10-2-3", "5"},         {"2*(3+4)*5", "70"},   {"SQR(16)*2", "8"},    {"2*SQR(16)", "8"},
        {"sqr(16)", "4"},        {"(1+2)*(3+4)", "21"}, {"((1+2)*3)", "9"},    {"1E-5*2", "0.00002"},
        {"-5+3", "-2"},          {"2*-3", "-6"},        {"2--3", "5"},         {"-2^2", "4"},
        {"7/0", "0"},            {"1E20*2", "0"},       {"SQR(-4)", "Error"},  {"LOG(0)", "Error"},
        {"1+SQR(-4)", "Error"},  {"EXP(0)+1", "2"},     {"LOG(EXP(2))", "2"},  {" 3 + 4 ", "7"},
        {"1,5*2", "3"},          {"", ""},              {"X", "X"},            {"Stockholm", "Stockholm"},
        {"0.1+0.2", "0.3"},      {"1/3", "0.333333333333333"},                 {"2E-7*1", "2E-07"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        EXPECT_EQ(EvaluateArithmetic(c.text, messages), c.value) << c.text;
        EXPECT_TRUE(messages.empty()) << c.text << ": " << messages.front();
    }
    for (const char* unmatched : {"(1+2", "1+2)", ")1+2("}) {
        std::vector<std::string> messages;
        EXPECT_EQ(EvaluateArithmetic(unmatched, messages), "0") << unmatched;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Unmatched nr of sign ( and )");
    }
    // Parentheses nested past any sense end with a message, not the stack.
    std::vector<std::string> messages;
    EXPECT_EQ(EvaluateArithmetic(std::string(5000, '(') + "1" + std::string(5000, ')'), messages), "0");
    EXPECT_EQ(messages.size(), 1u);
    messages.clear();
    EXPECT_EQ(EvaluateArithmetic(std::string(5000, '-') + "1", messages), "0");
}

struct Definition {
    ReportDefinition d;
    DataContainer c;
    ReportSources src;
    Definition() {
        // A variable whose value is a free text: the value is under the test's control.
        d.freeTexts = {{"120", "t1"}, {"15", "t2"}, {"Stockholm", "t3"}};
        d.variables = {{"EnergyTot", 1501, "", "000000", ""}, {"5", 1502, "", "000000", ""}};
    }
    std::string Eval(const std::string& text, std::vector<std::string>* messages = nullptr) {
        ReportEvaluator ev(d, c, src);
        const std::string v = ev.ValueOfDataString(text);
        if (messages) *messages = ev.messages;
        return v;
    }
};

TEST(ReportEquations, NamesAreReplacedOnceByTheirValues) {
    Definition f;
    EXPECT_EQ(f.Eval("EnergyTot[2]*2"), "240");
    EXPECT_EQ(f.Eval("EnergyTot+EnergyTot[1]"), "240");
    // The value of "5" holds its own name: it is put in once, not searched again.
    EXPECT_EQ(f.Eval("5*2"), "30");
    {
        ReportEvaluator ev(f.d, f.c, f.src);
        EXPECT_EQ(ev.ValueOfSecString("5 and 5"), "15 and 15");
    }
    // An empty name occurs everywhere and is never replaced.
    f.d.variables.push_back({"", 1503, "", "000000", ""});
    f.d.equations.push_back({"", "1+1", ""});
    EXPECT_EQ(f.Eval("EnergyTot/4"), "30");
    // Equations over variables and over each other; a direct catalogue reference.
    f.d.equations = {{"Half", "EnergyTot/2", ""}, {"Quarter", "Half/2", ""}, {"City", "KD7¤¤1503000000", ""}};
    EXPECT_EQ(f.Eval("Quarter+1"), "31");
    // A direct reference is read whole, even where a template name ("5")
    // occurs inside its digits.
    EXPECT_EQ(f.Eval("City"), "Stockholm");
    EXPECT_EQ(f.Eval("KD7¤¤1502000000*2"), "30");
    // Data received from the files read: the held values count, empty as 0.
    ReportEvaluator ev(f.d, f.c, f.src);
    ev.dataReceived = true;
    ev.heldValues = {"7", ""};
    EXPECT_EQ(ev.ValueOfDataString("EnergyTot*5"), "0");  // 7 then "5" held empty → 7*0
    EXPECT_EQ(ev.ValueOfDataString("EnergyTot+1"), "8");
}

// With a decimal comma the values and the equations' results read with a
// comma, and the arithmetic takes them as they are put in.
TEST(ReportEquations, ResultsInTheReportsDecimalSign) {
    Definition f;
    f.src.decimalSign = ',';
    f.d.freeTexts[0].text = "1,5";
    EXPECT_EQ(f.Eval("EnergyTot*3"), "4,5");
    f.d.equations = {{"Half", "EnergyTot/2", ""}, {"City", "KD7¤¤1503000000", ""}};
    EXPECT_EQ(f.Eval("Half"), "0,75");
    EXPECT_EQ(f.Eval("Half*2+0.3"), "1,8");
    EXPECT_EQ(f.Eval("City"), "Stockholm");
    f.src.decimalSign = '.';
    EXPECT_EQ(f.Eval("Half"), "0.75");
}

TEST(ReportEquations, CircularEquationsEndWithTheMessage) {
    Definition f;
    f.d.variables.clear();
    f.d.equations = {{"A", "B+1", ""}, {"B", "A+1", ""}};
    std::vector<std::string> messages;
    (void)f.Eval("A", &messages);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Recirculation error!"), messages.end());
    // Ten equations naming all the others end at once, not after 10^16 evaluations.
    f.d.equations.clear();
    for (int i = 0; i < 10; ++i) {
        std::string def;
        for (int j = 0; j < 10; ++j)
            if (j != i) def += (def.empty() ? "" : "+") + std::string("E") + char('0' + j) + "_";
        f.d.equations.push_back({std::string("E") + char('0' + i) + "_", def, ""});
    }
    (void)f.Eval("E0_", &messages);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Recirculation error!"), messages.end());
    // An equation nested 40 deep ends at depth 32.
    f.d.equations.clear();
    for (int i = 0; i < 40; ++i)
        f.d.equations.push_back({"L" + std::to_string(i) + "_", i == 39 ? "1" : "L" + std::to_string(i + 1) + "_+1", ""});
    (void)f.Eval("L0_", &messages);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Recirculation error!"), messages.end());
    EXPECT_EQ(f.Eval("L30_"), "10");
}

TEST(ReportEquations, NumberTexts) {
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(-2.5), "-2.5");
    EXPECT_EQ(NumberText(1e15), "1E+15");
    EXPECT_EQ(NumberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberText(0.00001), "0.00001");
    EXPECT_EQ(NumberText(-3e-9), "-3E-09");
    // What it writes reads back to the same number.
    for (double v : {1.0 / 7, 2.0 / 3 * 1e10, -1e-6 / 3}) {
        std::vector<std::string> m;
        EXPECT_NEAR(std::strtod(EvaluateArithmetic(NumberText(v) + "*1", m).c_str(), nullptr), v, std::abs(v) * 1e-14);
    }
}

}  // namespace
