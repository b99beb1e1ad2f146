// One language at a time in "Exportera indata": the window in English and in
// Swedish over a new project, its title and every caption, and its file
// choice, hold no word of the other language.
#include "output/export/gui/ExportfWindow.h"

#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTable.h"

#include <LanguageWords.h>
#include <QuietSession.h>
#include <WindowTexts.h>

#include <QPushButton>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Opens the export window over a newly calculated project, once for each language file, and
// collects the texts it shows together with those of its file choice. Each text that ForeignTexts
// picks out as being in the wrong language is reported as a failure of its own.
struct LanguageCase {
    const char* file;
    const char* title;
    test::ShownLanguage shown;
};

struct ExportfLanguage : ::testing::TestWithParam<LanguageCase> {};

TEST_P(ExportfLanguage, TheWindowAndItsFileChoiceSpeakOneLanguage) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.languageFile = GetParam().file;
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    LanguageTable table(session->services().settings.Language());
    ExportfServices s;
    // The callbacks capture the session and the table by reference; both are declared before the
    // window and so outlive it.
    s.source = [&] {
        return InputExportSource{session->project(), &session->services().settings.GS(),
                                 session->project().run.USERDAY_I};
    };
    s.texts.languageText = [&table](int n) { return table.Strings(n); };
    s.table = &table;
    s.ui = &ui;
    ExportfWindow w(std::move(s));
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), GetParam().title);
    std::vector<test::ShownText> read = test::WindowTexts(w, "Exportf");
    // Queued before the click, since the file choice asks for its answer during the click.
    ui.scriptCancel();
    w.findChild<QPushButton*>("ok")->click();  // the file choice, cancelled
    const auto said = test::SaidTexts(ui, 0, "Exportf");
    read.insert(read.end(), said.begin(), said.end());
    // Too short a list would pass the language check with little or nothing read.
    ASSERT_GT(read.size(), 20u);
    for (const std::string& f : test::ForeignTexts(read, GetParam().shown)) ADD_FAILURE() << f;
}

// Test names may hold only letters, digits and underscores, so the first seven characters are
// used: "english.cod" becomes "english".
INSTANTIATE_TEST_SUITE_P(Languages, ExportfLanguage,
                         ::testing::Values(LanguageCase{"english.cod", "Export input data", test::ShownLanguage::English},
                                           LanguageCase{"svenska.cod", "Exportera indata", test::ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
