#include "platform/ErrorReport.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedTerminalDialogs.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// kd7calc's own terminal lines, the error log's and the answers it takes,
// are in the language of the run; the routine and the fault's own words
// after them stay as they are.
TEST(WordedTerminalDialogs, ItsOwnLinesFollowTheLanguage) {
    struct Case {
        const char* file;
        const char* log;
        const char* yes;
        const char* cancel;
    };
    const Case cases[] = {{"english.cod", "KD7 log: Res.Draw: Bad index\n", "  -> Yes\n", "  -> Cancel\n"},
                          {"svenska.cod", "KD7 logg: Res.Draw: Bad index\n", "  -> Ja\n", "  -> Avbryt\n"},
                          {nullptr, "KD7 log: Res.Draw: Bad index\n", "  -> Yes\n", "  -> Cancel\n"}};
    for (const Case& c : cases) {
        std::FILE* sink = std::tmpfile();
        ASSERT_NE(sink, nullptr);
        WordedTerminalDialogs ui(sink, c.file ? test::LanguageFile(c.file) : std::function<std::string(int)>());
        ui.logError("Res.Draw", "Bad index");
        ui.message("Klart", "KD7");  // a message as the plain terminal says it
        EXPECT_EQ(ui.ask("?", "", Buttons::YesNo, AnswerYes), AnswerYes);
        EXPECT_EQ(ui.ask("?", "", Buttons::YesNoCancel, AnswerCancel), AnswerCancel);
        std::rewind(sink);
        std::string printed;
        for (int ch = std::fgetc(sink); ch != EOF; ch = std::fgetc(sink)) printed += static_cast<char>(ch);
        std::fclose(sink);
        const std::string file = c.file ? c.file : "no language";
        EXPECT_EQ(printed.rfind(c.log, 0), 0u) << file << ": " << printed;
        EXPECT_NE(printed.find(c.yes), std::string::npos) << file << ": " << printed;
        EXPECT_NE(printed.find(c.cancel), std::string::npos) << file << ": " << printed;
        EXPECT_NE(printed.find("[KD7] Klart\n"), std::string::npos) << file << ": " << printed;
    }
}
