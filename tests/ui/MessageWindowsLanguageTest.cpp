// One language at a time in the program's small message windows (the
// information boxes, the messages with Cancel or OK, the question box with
// all three answers, the choice window, the program-location window and the
// text list), each filled as its callers fill it: with a text of the
// language. Their own captions and buttons must hold no word of the other
// language and no text number in place of a text. The information box is
// also opened as a user opens it, from the help of the extreme values.
#include "settings/language/LanguageTexts.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/program/ProgramWindows.h"
#include "ui/program/SmallDialogs.h"
#include "ui/program/showtext.h"

#include <DesktopFixture.h>
#include <LanguageTable.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kd7 {
namespace {

using test::ShownLanguage;

struct Case {
    const char* file;
    ShownLanguage shown;
};

struct MessageWindowLanguage : ::testing::TestWithParam<Case> {};

QString T(const TextTable& t, int n) { return QString::fromStdString(t.Strings(n)); }

TEST_P(MessageWindowLanguage, OwnCaptionsAndButtonsFollowTheLanguage) {
    const test::LanguageTable texts(GetParam().file);
    // The callers' texts: a help text, a question, a window's name.
    const QString help = T(texts, 302), question = T(texts, 678), windowName = T(texts, 5750);
    std::string location = "/opt/kd7";
    TextLists lists;
    lists(1, 0) = texts.Strings(5750);
    lists(1, 1) = "§";
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Window windows[] = {
        {"Infobox", [&] { return std::make_unique<Infobox>(help, texts); }},
        {"nci_box", [&] { return std::make_unique<NciBox>(help, windowName, texts); }},
        {"Message_ok", [&] { return std::make_unique<MessageOk>(help, nullptr, texts); }},
        {"Message", [&] { return std::make_unique<MessageWindow>(help); }},
        {"Ok_Form", [&] { return std::make_unique<OkForm>(question, help, true, texts); }},
        {"Fixit", [&] { return std::make_unique<Fixit>(question, QStringList{help, windowName}, [](int) {}); }},
        {"Curt", [&] { return std::make_unique<Curt>(location, &texts, [] {}); }},
        {"showtext",
         [&] { return std::make_unique<showtext>(lists, 1, &texts, nullptr, "https://example.com/agency"); }},
    };
    // A text number the language lacks, or a design's number left untranslated.
    const QRegularExpression placeholder("<\\d+>|^\\d+$");
    for (const Window& w : windows) {
        std::unique_ptr<QWidget> shown = w.make();
        shown->show();
        auto read = test::WindowTexts(*shown, w.name);
        // The information boxes' text field, which the window texts leave out.
        for (const QPlainTextEdit* e : shown->findChildren<QPlainTextEdit*>())
            if (test::ShownIn(e, shown.get()))
                test::AddShownText(read, std::string(w.name) + "/" + e->objectName().toStdString(), e->toPlainText());
        EXPECT_EQ(test::ForeignTexts(read, GetParam().shown), std::vector<std::string>{}) << w.name;
        for (const auto& t : read)
            EXPECT_FALSE(QString::fromStdString(t.text).contains(placeholder)) << t.where << ": " << t.text;
        // Every fixed button is read: none is left without a caption.
        for (const QAbstractButton* b : shown->findChildren<QAbstractButton*>()) {
            if (!test::ShownIn(b, shown.get())) continue;
            EXPECT_FALSE(b->text().isEmpty()) << w.name << "/" << b->objectName().toStdString();
        }
    }
}

// The help of the extreme-value window shows the information box with the
// language's help text, its frame and button in the same language.
struct InfoboxFromTheProgram : test::DwellingDesktop, ::testing::WithParamInterface<Case> {
    InfoboxFromTheProgram() { languageFile = GetParam().file; }
};

TEST_P(InfoboxFromTheProgram, TheExtremeValuesHelpSpeaksTheLanguage) {
    QAction* menu = window->item("MNUHelp_ShowExtremTemp");
    ASSERT_NE(menu, nullptr);
    menu->setEnabled(true);
    menu->trigger();
    QDialog* extremes = window->programWindow("Extrem_Show");
    ASSERT_NE(extremes, nullptr);
    auto* help = extremes->findChild<QAbstractButton*>("hlp");
    ASSERT_NE(help, nullptr);
    help->click();
    const auto boxes = window->findChildren<Infobox*>();
    ASSERT_EQ(boxes.size(), 1);
    Infobox& box = *boxes.front();
    ASSERT_TRUE(box.isVisible());
    auto read = test::WindowTexts(box, "Infobox");
    read.push_back({"Infobox/Ifotxt", box.Ifotxt->toPlainText().toStdString()});
    EXPECT_EQ(test::ForeignTexts(read, GetParam().shown), std::vector<std::string>{});
    EXPECT_EQ(box.Ifotxt->toPlainText(), T(*texts, 302));
    EXPECT_EQ(box.Cancel->text(), T(*texts, 14131));
    box.Cancel->click();
    extremes->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoboxFromTheProgram,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska");
                         });

INSTANTIATE_TEST_SUITE_P(Languages, MessageWindowLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska");
                         });

}  // namespace
}  // namespace kd7
