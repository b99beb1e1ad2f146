// Choosing the classic or the BEN hot-water model over a Varmvatten II model
// with a weekend of its own: the OK takes the weekend split away with the
// model, so the session calculates one user-day type as the saved and
// reopened project does.
#include "files/ReopenedProject.h"
#include "model/loads/gui/HotWaterBenEditor.h"
#include "model/loads/gui/HotWaterEditor.h"
#include "HotWaterDwelling.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kd7 {
namespace {

// A project whose Varmvatten II model has its own weekend share, as that
// editor's OK leaves it.
LoadState SplitByTheDetailedModel() {
    LoadState l = test::Dwelling();
    l.HotWaterModel.Model = 1;
    l.HotWaterModel.WeekendShareEqual = 0;
    l.Pl_SplitHotWater = 1;
    return l;
}

Texts Numbers() {
    return [](int n) { return "<" + std::to_string(n) + ">"; };
}

TEST(HotWaterModelSwitch, AnOkOfAnotherModelEndsTheDetailedModelsWeekendSplit) {
    struct Case {
        const char* editor;
        std::function<void(LoadState&, ScriptedUserDialogs&)> ok;
    } cases[] = {
        {"classic",
         [](LoadState& l, ScriptedUserDialogs& ui) {
             HotWaterEditor e(l, 600, HotWaterEditor::Services{ui, Numbers(), {}, {}});
             e.Commit();
         }},
        {"BEN",
         [](LoadState& l, ScriptedUserDialogs& ui) {
             HotWaterBenEditor e(l, 600, HotWaterBenEditor::Services{ui, Numbers(), {}, {}});
             e.Commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        LoadState l = SplitByTheDetailedModel();
        ScriptedUserDialogs ui;
        c.ok(l, ui);
        EXPECT_EQ(l.HotWaterModel.Model, 0);
        EXPECT_EQ(l.Pl_SplitHotWater, 0) << "the run would still weigh a weekend the hot water no longer has";
        // The same project saved and opened again derives the flag from the
        // filed model: the session must calculate as that one does.
        LoadState reopened = l;
        DeriveReopenedLoads(reopened);
        EXPECT_EQ(l.Pl_SplitHotWater, reopened.Pl_SplitHotWater);
        // The weekend share of the detailed model stays filed for when it is
        // chosen again.
        EXPECT_EQ(l.HotWaterModel.WeekendShareEqual, 0);
    }
}

}  // namespace
}  // namespace kd7
