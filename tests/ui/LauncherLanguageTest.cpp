// The developer launcher in English and in Swedish, opened from its menu item
// with the developer setting on: every button's caption is a word of the
// chosen language, never a command's code name (joined words, an underscore
// or a digit stuck to a word), and holds no word of the other language.
#include "platform/Registry.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DeveloperDesk.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::ShownLanguage;

struct LauncherLanguage : ::testing::TestWithParam<ShownLanguage>, test::DeveloperDesk {
    void SetUp() override { start(GetParam()); }
};

TEST_P(LauncherLanguage, EveryButtonIsCaptionedInWordsOfTheChosenLanguage) {
    QAction* item = main->item("MNU_TESTNEW");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isVisible());
    item->trigger();
    QDialog* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);

    // A code name: a small letter followed by a capital in one word
    // ("SideBuilding"), an underscore, or letters run into a digit ("printview2").
    const QRegularExpression codeName(QStringLiteral("\\p{Ll}\\p{Lu}|_|\\p{L}\\d"));
    const auto buttons = launcher->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^Meny_\\d+$")));
    ASSERT_GT(buttons.size(), 40);
    std::vector<std::string> coded;
    for (const QPushButton* b : buttons)
        if (b->text().contains(codeName)) coded.push_back(b->objectName().toStdString() + ": " + b->text().toStdString());
    EXPECT_EQ(coded, std::vector<std::string>{});

    // The captions the launcher had as code names or misspelt, by button.
    const bool english = GetParam() == ShownLanguage::English;
    const struct {
        const char* button;
        const char* english;
        const char* swedish;
    } named[] = {{"Meny_2", "Adjacent building", "Angränsande byggnad"},
                 {"Meny_15", "Scenario mode", "Scenarier"},
                 {"Meny_38", "Climate control version 2017", "Klimatkontroll version 2017"},
                 {"Meny_49", "Print dialog 2", "Utskriftsdialog 2"},
                 {"Meny_13", "Restore backup 3 (oldest)", "Återställ backup 3 (äldsta)"}};
    for (const auto& n : named) {
        auto* b = launcher->findChild<QPushButton*>(n.button);
        ASSERT_NE(b, nullptr) << n.button;
        EXPECT_EQ(b->text().toStdString(), english ? n.english : n.swedish) << n.button;
    }
    EXPECT_EQ(test::ForeignTexts(test::WindowTexts(*launcher, "TestFunctionForm"), GetParam(),
                                 {"FEBY", "BEN", "BBR", "Sankey"}),
              std::vector<std::string>{});
    launcher->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, LauncherLanguage, ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
