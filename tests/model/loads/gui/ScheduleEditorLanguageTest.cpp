// The schedule editor opened from the room-type internal-heat editor, in
// English and in Swedish, offscreen: every text it shows (caption, list
// headers, labels, buttons, the menus behind its buttons and each side
// frame the menus open) is of the chosen language only; and every figure
// it shows is in the program's decimal sign, while typing takes either.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/schedules/ScheduleTools.h"

#include "../../../settings/SettingsFixture.h"
#include "../../../support/LanguageTable.h"
#include "../../../support/RecordingSurface.h"
#include "../../../support/TempDir.h"
#include "../../../support/WindowTexts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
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

// The figures of the editor in the program's decimal sign: the list and
// grid values, the raw and read-out value boxes, the rescale and option
// boxes, the diagram's scale, and a fan's flows.
struct SignCase {
    const char* name;
    char sign;
    const char* rowValue;    // 2.5
    const char* nightValue;  // 0.75
    const char* largest;     // 2.5, three decimals
    const char* smallest;    // 0.75, three decimals
    const char* small;       // 0.03, exponent form
    const char* maxValue;    // 7.5
    const char* fullFlow;    // 2.5 l/s m²
    const char* halfFlow;    // 1.25 l/s m²
};

class ScheduleEditorDecimalSign : public ::testing::TestWithParam<SignCase> {};

std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_P(ScheduleEditorDecimalSign, EveryFigureShowsInTheProgramsSignAndEitherSignIsRead) {
    const SignCase& c = GetParam();
    test::LanguageTable texts{std::string("svenska.cod")};
    RoomTypeLoadInput project;
    ShemaGrupp schedules;
    ScriptedUserDialogs ui;
    const std::string sign(1, c.sign);
    NumericInputContext numbers{ui, {}, sign, " ", sign, " ", {}};
    RoomTypeLoadEditor::Services s{ui, [&texts](int n) { return texts.Strings(n); }, {}, {}};
    s.hooks.inputChanged = [](const std::string&) {};
    s.hooks.recalculate = [] {};
    RoomTypeLoadWindow w(project, schedules, 1000.0f, std::move(s), numbers, &texts);
    w.show();
    w.findChild<QPushButton*>("tid_0")->click();
    auto* editor = w.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(editor, nullptr);

    // Night 0.75, 08:00-18:00 2.5.
    Shema& day = editor->model().Working();
    ASSERT_EQ(day.Ntal, 2);
    for (int r : {0, 2, 3}) day.Mat(r, 1) = 0.75f;
    day.Mat(1, 1) = 2.5f;
    day.MaxEVärde = 7.5f;
    editor->Fill();
    auto* list = editor->findChild<QTableWidget*>("Lista");
    const auto box = [editor](const char* name) {
        auto* e = editor->findChild<QLineEdit*>(name);
        return e ? e->text().toStdString() : std::string("(no ") + name + ")";
    };
    EXPECT_EQ(list->item(0, 1)->text().toStdString(), c.nightValue);
    EXPECT_EQ(list->item(1, 1)->text().toStdString(), c.rowValue);
    EXPECT_EQ(box("eff_l_1"), c.rowValue);
    list->setCurrentCell(1, 0);
    EXPECT_EQ(box("Varde"), c.rowValue);
    EXPECT_EQ(box("twv_2"), c.rowValue);

    // The diagram's scale marks: a largest value of 0.25 gives marks in tenths.
    test::RecordingSurface diagram;
    day.Mat(1, 1) = 0.25f;
    ASSERT_TRUE(editor->model().Draw(diagram, [&texts](int n) { return texts.Strings(n); }));
    day.Mat(1, 1) = 2.5f;
    const std::string other = c.sign == ',' ? "." : ",";
    bool decimalMark = false;
    for (const std::string& t : diagram.texts) {
        EXPECT_EQ(t.find(other), std::string::npos) << t;
        decimalMark = decimalMark || t.find(c.sign) != std::string::npos;
    }
    EXPECT_TRUE(decimalMark) << ::testing::PrintToString(diagram.texts);

    editor->OpenScale();
    EXPECT_EQ(box("scalMaxAkt_0"), c.largest);
    EXPECT_EQ(box("scalMaxNew_0"), c.largest);
    EXPECT_EQ(box("scalMinAkt"), c.smallest);
    EXPECT_EQ(box("scalMinNew"), c.smallest);
    editor->model().SetShownOffValue(0.03f);
    editor->OpenOptions();
    EXPECT_EQ(box("maxv"), c.maxValue);
    EXPECT_EQ(box("offeff"), c.small);

    // Typing takes either sign: a list value, then the rescale boxes.
    for (const char* typed : {"1,25", "1.25"}) {
        list->item(1, 1)->setText(typed);
        QCoreApplication::processEvents();
        EXPECT_FLOAT_EQ(editor->model().Value(1), 1.25f) << typed;
    }
    editor->OpenScale();
    editor->findChild<QLineEdit*>("scalMaxNew_0")->setText(c.sign == ',' ? "5.000" : "5,000");
    editor->findChild<QLineEdit*>("scalMinNew")->setText(c.sign == ',' ? "0,750" : "0.750");
    editor->ScaleOk();
    EXPECT_FLOAT_EQ(editor->model().Value(1), 5.0f);
    EXPECT_FLOAT_EQ(editor->model().Value(0), 0.75f);

    // A template file holds the same text whatever the program's sign.
    test::TempDir dir;
    const auto file = dir / "day.bsm";
    ui.scriptText(file.string());
    editor->StoreTemplateFile();
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto plain = dir / "plain.bsm";
    WriteTemplateFile(plain, "", editor->model().Working());
    EXPECT_EQ(FileText(file), FileText(plain));
    editor->close();

    // A fan schedule's flows under the diagram.
    ShemaGrupp fans;
    ScheduleEditorWindow* fan = OpenFanScheduleEditor(fans, 1, FanLevels{2.5f, 1.25f, 0.35f, 0.35f, true}, ui,
                                                      [&texts](int n) { return texts.Strings(n); }, c.sign, nullptr);
    ASSERT_NE(fan, nullptr);
    const auto label = [fan](const char* name) { return fan->findChild<QLabel*>(name)->text().toStdString(); };
    EXPECT_NE(label("Label12").find(std::string(c.fullFlow) + " l/s,m²"), std::string::npos) << label("Label12");
    EXPECT_NE(label("Label13").find(std::string(c.halfFlow) + " l/s,m²"), std::string::npos) << label("Label13");
    fan->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, ScheduleEditorDecimalSign,
    ::testing::Values(SignCase{"Comma", ',', "2,50", "0,75", "2,500", "0,750", "3,00E-02", "7,5", "2,5", "1,25"},
                      SignCase{"Point", '.', "2.50", "0.75", "2.500", "0.750", "3.00E-02", "7.5", "2.5", "1.25"}),
    [](const ::testing::TestParamInfo<SignCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kd7
