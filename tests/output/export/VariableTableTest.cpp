// The variable table by outdoor-temperature class and its file.
#include "output/export/VariableTable.h"

#include "output/HeatBalanceByClass.h"

#include <LanguageFiles.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace kd7 {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

TEST(VariableTableFile, CoversTheClimateWidenedByOneDegreeInPrintFormat) {
    VariableTable t;
    t.Ps_VarTableName[0] = "A";
    t.Ps_VarTableName[2] = "C";  // column 2 has no name
    // A climate from -22 to 31 °C.
    t.lowClass = -44;
    t.highClass = 62;
    t.Pv_VarTableValue(10, 0) = 1.25f;
    t.Pv_VarTableValue(10, 1) = -3;
    const auto lines = LinesOf(VariableTableFileText(t, "Utetemp", ','));
    // Heading, then classes -23 to 32 °C in half degrees.
    ASSERT_EQ(lines.size(), 1u + 111u);
    EXPECT_EQ(lines[0].rfind("Utetemp\tA\t\tC\t", 0), 0u);
    EXPECT_EQ(lines[1].rfind("-23 \t 0 \t", 0), 0u);
    EXPECT_EQ(lines[2].rfind("-22,5 \t", 0), 0u);
    EXPECT_EQ(lines[111].rfind(" 32 \t", 0), 0u);
    // 5 °C is class 10.
    EXPECT_EQ(lines[1 + (10 + 46)].rfind(" 5 \t 1,25 \t-3 \t 0 \t", 0), 0u);
    EXPECT_EQ(PrintStatementNumber(0.5, '.'), " 0.5 ");
}

TEST(VariableTableFile, StaysInsideTheTable) {
    VariableTable t;
    t.lowClass = -100;
    t.highClass = 100;
    EXPECT_EQ(VariableTableFileClasses(t), (std::pair<int, int>{-100, 100}));
}

TEST(VariableTableOfRun, ClassHoursAddUpToTheYear) {
    auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, 0));
    const VariableTable t = ComposeVariableTable(s->project());
    EXPECT_EQ(t.Ps_VarTableName[0], "Timmar dag");
    double hours = 0;
    for (int c = -100; c <= 100; ++c) hours += t.Pv_VarTableValue(c, 0) + t.Pv_VarTableValue(c, 1);
    // Every hour of the year falls in one class.
    EXPECT_NEAR(hours, 8760.0, 1.0);
    EXPECT_LT(t.lowClass, t.highClass);
    EXPECT_GT(t.Pv_VarTableValue(t.lowClass, 0) + t.Pv_VarTableValue(t.lowClass, 1), 0.0f);
}

// The column names follow the chosen language; without a look-up they stay
// the built-in Swedish ones. A balance item column is the item's own text.
TEST(VariableTableOfRun, ColumnNamesFollowTheLanguage) {
    auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, 0));
    const Texts english = test::LanguageFile("english.cod");
    const VariableTable en = ComposeVariableTable(s->project(), english);
    const VariableTable sv = ComposeVariableTable(s->project(), test::LanguageFile("svenska.cod"));
    const VariableTable plain = ComposeVariableTable(s->project());
    const struct {
        int column;
        const char* english;
        const char* swedish;
    } cases[] = {
        {0, "Hours day", "Timmar dag"},
        {3, "Outdoor temp. night [°C]", "Utetemp natt [°C]"},
        {4, "Indoor temp. day [°C]", "Innetemp dag [°C]"},
        {28, "Supply-air temp. day [°C]", "Tilluftstemp dag [°C]"},
        {31, "Supply-air flow night [l/s,m²]", "Tilluftsflöde natt [l/s,m²]"},
    };
    for (const auto& c : cases) {
        const auto k = static_cast<std::size_t>(c.column);
        EXPECT_EQ(en.Ps_VarTableName[k], c.english);
        EXPECT_EQ(sv.Ps_VarTableName[k], c.swedish);
        EXPECT_EQ(plain.Ps_VarTableName[k], c.swedish);
    }
    EXPECT_EQ(en.Ps_VarTableName[11], ClassBalanceItemText(6, english) + " [W/m²]");
    EXPECT_EQ(en.Ps_VarTableName[11], "Heat from equipment [W/m²]");
    // The figures do not depend on the language.
    for (int k = 0; k < VariableTable::kColumns; ++k) EXPECT_EQ(en.Pv_VarTableValue(0, k), sv.Pv_VarTableValue(0, k)) << k;
}

}  // namespace
}  // namespace kd7
