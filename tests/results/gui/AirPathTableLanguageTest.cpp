// The developer's air-path table ("Visa data" of the launcher) in one
// language at a time: its title, choices, column heads and the flow row's
// name, with the shipped language files; the temperature rows keep their
// tables' names.
#include "results/gui/plant/ShowDatac.h"
#include "simulation/project/RunState.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(AirPathTableLanguage, TheWindowAndTheFlowRowFollowTheLanguage) {
    const auto run = std::make_unique<RunState>();
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* title;
        const char* flow;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Show data", "Flow"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Visa data", "Flöde"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ShowDatac w([&run]() -> const RunState& { return *run; }, nullptr, test::LanguageFile(c.file));
        EXPECT_EQ(w.windowTitle().toStdString(), c.title);
        auto* flow = w.findChild<QLabel*>("Namn_0");
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->text().toStdString(), c.flow);
        // The tables' own names are the developer's and the same in both.
        EXPECT_EQ(w.findChild<QLabel*>("Namn_5")->text().toStdString(), "InAirTemp_Room(");
        // The unused last row keeps its design's texts (the main window's
        // caption pass words them in the program).
        std::vector<test::ShownText> shown;
        for (const test::ShownText& t : test::WindowTexts(w, "ShowDatac"))
            if (t.text.find('(') == std::string::npos && !t.where.ends_with("_11")) shown.push_back(t);
        EXPECT_EQ(test::ForeignTexts(shown, c.shown), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kd7
