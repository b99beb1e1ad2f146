// "Change results" in one language at a time: every row name and caption of
// the window, read with the shipped language files, holds no word of the
// other language; a few rows read as they stand.
#include "results/gui/ChangeResults.h"
#include "results/ResultatClass.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QLabel>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(ChangeResultsLanguage, RowsAndCaptionsFollowTheLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* radiators;
        const char* netHeating;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Heat, radiators", "The building's net heating need"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Värme radiatorer", "Byggnadens nettobehov värmebehov"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ResultatClass year;
        float area = 100;
        ChangeResultsServices s;
        s.text = test::LanguageFile(c.file);
        ChangeResults w(year, area, s);
        EXPECT_EQ(w.findChild<QLabel*>("Text_0")->text().toStdString(), c.radiators);
        EXPECT_EQ(w.findChild<QLabel*>("Text_19")->text().toStdString(), c.netHeating);
        // Every shown row has a text of its own in the language.
        for (int row : ChangeResultsTable::ShownRows()) EXPECT_NE(ChangeResultsTable::RowTextNumber(row), 0) << row;
        EXPECT_EQ(test::ForeignTexts(test::WindowTexts(w, "ChangeResults"), c.shown), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kd7
