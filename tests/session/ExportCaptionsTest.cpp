// The export table's column captions of the daily model and the supply air
// are written once per pass, not per class: a calculation through the
// session still leaves every one of them in the language's text, also when
// the run state it starts over held other captions.
#include "session/ProjectSession.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <utility>

namespace kd7 {
namespace {

TEST(ExportCaptions, EveryCalculationLeavesTheCaptionsOfTheClassColumnsInTheLanguagesTexts) {
    const std::pair<int, int> columns[] = {{7, 456}, {8, 451}, {9, 457}, {10, 458}, {30, 1318}, {31, 1319}, {32, 1320}};
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, kind));
        RunState& run = s->project().run;
        for (const auto& [column, text] : columns) {
            EXPECT_FALSE(run.Ps_ExportLabel(column).empty()) << column;
            EXPECT_EQ(run.Ps_ExportLabel(column), s->services().text(text)) << column;
            run.Ps_ExportLabel(column) = "left over";
        }
        ASSERT_TRUE(s->Calculate("Recalc").ok);
        for (const auto& [column, text] : columns) EXPECT_EQ(run.Ps_ExportLabel(column), s->services().text(text)) << column;
    }
}

}  // namespace
}  // namespace kd7
