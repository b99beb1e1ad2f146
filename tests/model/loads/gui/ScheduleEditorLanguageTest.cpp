// The schedule editor opened from the room-type internal-heat editor, in
// English and in Swedish, offscreen: every text it shows (caption, list
// headers, labels, buttons, the menus behind its buttons and each side
// frame the menus open) is of the chosen language only.
#include "model/loads/gui/RoomTypeLoadWindow.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include "../../../settings/SettingsFixture.h"
#include "../../../support/LanguageTable.h"
#include "../../../support/WindowTexts.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct LanguageCase {
    const char* file;
    ShownLanguage shown;
    // The list's column headings, which the editor must name in the language.
    const char* timeHeading;
    const char* valueHeading;
};

class ScheduleEditorLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The texts of the editor, the menus behind its buttons among them.
std::vector<ShownText> EditorTexts(ScheduleEditorWindow& editor, const std::string& where) {
    return test::WindowTexts(editor, where);
}

TEST_P(ScheduleEditorLanguage, EveryTextOfTheEditorAndItsFramesIsOfTheChosenLanguage) {
    const LanguageCase& c = GetParam();
    test::LanguageTable texts{std::string(c.file)};
    RoomTypeLoadInput project;
    ShemaGrupp schedules;
    ScriptedUserDialogs ui;
    NumericInputContext numbers{ui, {}, ",", " ", ",", " ", {}};
    RoomTypeLoadEditor::Services s{ui, [&texts](int n) { return texts.Strings(n); }, {}, {}};
    s.hooks.inputChanged = [](const std::string&) {};
    s.hooks.recalculate = [] {};
    RoomTypeLoadWindow w(project, schedules, 1000.0f, std::move(s), numbers, &texts);
    w.show();

    auto* open = w.findChild<QPushButton*>("tid_0");  // lighting, summer
    ASSERT_NE(open, nullptr);
    open->click();
    auto* editor = w.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());

    auto* list = editor->findChild<QTableWidget*>("Lista");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text().toStdString(), c.timeHeading);
    EXPECT_EQ(list->horizontalHeaderItem(1)->text().toStdString(), c.valueHeading);

    // The schedule's own name is the user's, in whatever language.
    const std::vector<std::string> names{editor->model().Working().Namn};
    std::vector<ShownText> shown = EditorTexts(*editor, "editor");
    ASSERT_GT(shown.size(), 20u);  // the menus' items are among them
    // Each side frame as the menus open it.
    const std::vector<std::pair<const char*, std::function<void()>>> frames{
        {"store as new template", [editor] { editor->OpenArchive(1); }},
        {"remove template", [editor] { editor->OpenArchive(3); }},
        {"stored schedule", [editor] { editor->OpenPicker(); }},
        {"rescale", [editor] { editor->OpenScale(); }},
        {"pattern", [editor] { editor->OpenPattern(); }},
        {"options", [editor] { editor->OpenOptions(); }},
    };
    for (const auto& [frame, openFrame] : frames) {
        openFrame();
        for (ShownText& t : EditorTexts(*editor, std::string("editor ") + frame)) shown.push_back(std::move(t));
    }
    // The list shown beside the reduced graph.
    editor->ShowList(true);
    for (ShownText& t : EditorTexts(*editor, "editor list view")) shown.push_back(std::move(t));

    const auto foreign = test::ForeignTexts(shown, c.shown, names);
    EXPECT_TRUE(foreign.empty()) << ::testing::PrintToString(foreign);
    editor->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScheduleEditorLanguage,
                         ::testing::Values(LanguageCase{"english.cod", ShownLanguage::English, "Time", "Value"},
                                           LanguageCase{"svenska.cod", ShownLanguage::Swedish, "Tid", "Värde"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& i) {
                             return i.param.shown == ShownLanguage::English ? std::string("English")
                                                                            : std::string("Swedish");
                         });

}  // namespace
}  // namespace kd7
