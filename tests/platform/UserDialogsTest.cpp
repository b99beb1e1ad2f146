#include "platform/ErrorReport.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(ScriptedUserDialogs, AnswersFromScriptThenDefaults) {
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerNo);
    ui.scriptText("2");
    ui.scriptCancel();
    EXPECT_EQ(ui.ask("Spara?", "KD7", Buttons::YesNo, AnswerYes), AnswerNo);
    EXPECT_EQ(ui.choose("Välj", "", {"a", "b", "c"}, 0), 2);
    EXPECT_EQ(ui.inputText("Namn", "", "x"), std::nullopt);
    EXPECT_EQ(ui.ask("Igen?", "", Buttons::YesNo, AnswerYes), AnswerYes);  // script used up
    EXPECT_TRUE(ui.yes("Fortsätta?", "", true));
    ui.message("Klart", "KD7", MessageIcon::Information);
    ASSERT_EQ(ui.said().size(), 6u);
    EXPECT_EQ(ui.said()[0].text, "Spara?");
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Klart"});
}

TEST(ScriptedUserDialogs, ProgressCancels) {
    ScriptedUserDialogs ui;
    ui.cancelProgressAfter(2);
    auto p = ui.progress("Beräknar");
    p->setValue(1, 4);
    EXPECT_FALSE(p->cancelRequested());
    p->setValue(2, 4);
    EXPECT_TRUE(p->cancelRequested());
    EXPECT_EQ(ui.progressValues, (std::vector<double>{0.25, 0.5}));
}

TEST(ErrorReport, GuardReportsWhereAndStep) {
    ScriptedUserDialogs ui;
    Step step;
    bool ok = Guarded(ui, "Error in Class:ClimateClass,SiteName,FileGeneration=", [&] {
        step.value = 3;
        throw FormatError("Unexpected end of file");
    }, &step);
    EXPECT_FALSE(ok);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Error in Class:ClimateClass,SiteName,FileGeneration=Unexpected end of file  Step = 3");
    EXPECT_TRUE(Guarded(ui, "x", [] {}));
}

TEST(TerminalUserDialogs, TakesDefaults) {
    std::FILE* sink = std::tmpfile();
    TerminalUserDialogs ui(sink);
    EXPECT_EQ(ui.ask("Spara?", "KD7", Buttons::YesNoCancel, AnswerCancel), AnswerCancel);
    EXPECT_EQ(ui.choose("Välj", "", {"a", "b"}, 1), 1);
    EXPECT_EQ(ui.chooseFile({FileChoice::Mode::Open, "Öppna", "*.kd7", "/tmp", ""}), std::nullopt);
    std::fclose(sink);
}
