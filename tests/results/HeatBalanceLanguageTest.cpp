// The heat-balance rows and headings as the views, printouts and workbooks
// show them, read through the program's language files: in English every
// row is English, in Swedish every row Swedish, and without a language the
// built-in Swedish stands.
#include "results/balance/HeatBalance.h"

#include "results/ResultatClass.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using MonthSets = FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>;

std::vector<std::string> ShownTexts(const HeatBalanceTable& t) {
    std::vector<std::string> out = t.headings;
    for (const HeatBalanceRow& r : t.rows) out.push_back(r.label);
    return out;
}

TEST(HeatBalanceLanguage, RowsAndHeadingsFollowTheChosenLanguage) {
    const ResultatClass year;
    static const MonthSets months;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* equipment;
        const char* gains;
        const char* day;
        const char* may;
    } cases[] = {
        {"english.cod", test::ShownLanguage::English, "Heat from equipment", "Heat into the building", "Day", "May"},
        {"svenska.cod", test::ShownLanguage::Swedish, "Värme från maskiner", "Värme till byggnaden", "Dag", "Maj"},
    };
    for (const auto& c : cases) {
        const Texts language = test::LanguageFile(c.file);
        const HeatBalanceTable y = YearHeatBalance(year, 50, '.', language);
        const HeatBalanceTable m = MonthHeatBalance(months, 1, 50, '.', language);
        for (const HeatBalanceTable* t : {&y, &m})
            for (const std::string& text : ShownTexts(*t))
                EXPECT_EQ(test::ForeignWords(text, c.shown), std::vector<std::string>{}) << c.file << ": " << text;
        ASSERT_EQ(y.rows.size(), 24u);
        EXPECT_EQ(y.rows[5].label, c.equipment);
        EXPECT_EQ(y.rows[9].label, c.gains);
        EXPECT_EQ(y.headings[0], c.day);
        EXPECT_EQ(m.headings[4], c.may);
        // Every row keeps a text of its own: no two items read alike.
        std::set<std::string> labels;
        for (const HeatBalanceRow& r : y.rows) labels.insert(r.label);
        EXPECT_EQ(labels.size(), y.rows.size()) << c.file;
        // The chart's series are named as the rows are.
        for (const HeatBalanceRow& r : y.rows) {
            if (r.total()) continue;
            EXPECT_EQ(HeatBalanceLabel(HeatBalanceItems()[static_cast<std::size_t>(r.item)], language), r.label);
        }
    }
    const HeatBalanceTable builtIn = YearHeatBalance(year, 50);
    EXPECT_EQ(builtIn.rows[5].label, "Värme från maskiner");
    EXPECT_EQ(builtIn.headings, (std::vector<std::string>{"Dag", "Natt", "Totalt"}));
}

}  // namespace
}  // namespace kd7
