// One language at a time in the file windows of the File menu: the file
// search ("Leta efter fil"), the version-date reader, the restore of
// earlier runs, the recent-projects editor and the manual load and save
// window, each opened in English and in Swedish, with what they say on
// opening (and the manual window on clearing its places). No text holds a word of the other language; the captions a
// user looks for read as the language has them.
#include "ui/files/FileAdminWindows.h"
#include "ui/files/ProjectSearchWindow.h"

#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"

#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kd7 {
namespace {

struct LanguageCase {
    const char* file;
    test::ShownLanguage shown;
};

struct FileWindowsLanguage : ::testing::TestWithParam<LanguageCase> {};

TEST_P(FileWindowsLanguage, EachWindowSpeaksOneLanguage) {
    const bool english = GetParam().shown == test::ShownLanguage::English;
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.languageFile = GetParam().file;
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
    const Texts text = session->services().text;
    ManualPlaces places{};
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        const char *english, *swedish;  // the title
    };
    const Window windows[] = {
        {"SokProjekt",
         [&] { return std::make_unique<SokProjekt>(session->services().settings, ui, text); },
         "Look for a file", "Leta efter fil"},
        {"ReadFileWhithDate",
         [&] {
             ReadFileWhithDateServices s;
             s.ui = &ui;
             s.text = text;
             return std::make_unique<ReadFileWhithDate>(s);
         },
         "Change the version date of a file", "Ändra versionsdatum på fil"},
        {"Restore_OldRuns_Form",
         [&] {
             RestoreServices s;
             s.ui = &ui;
             s.folder = tmp.path();
             s.text = text;
             return std::make_unique<Restore_OldRuns_Form>(s);
         },
         "Restore of earlier runs", "Återställning av tidigare körningar"},
        {"LastFileEdit",
         [&] {
             auto w = std::make_unique<LastFileEdit>(session->services().settings, text);
             // The edit frame, shown once a line is chosen.
             w->button("Add")->click();
             return w;
         },
         "Edit the list of recent projects", "Redigera listan över senaste projekt"},
        {"ManualSaveandStore",
         [&] {
             places = {"/", tmp.path().string(), tmp.path().string(), ""};
             ManualFileSteps steps{ui, {}, {}, text};
             auto w = std::make_unique<ManualSaveandStore>(places, std::move(steps));
             // What the clearing says: the places it forgot.
             w->button("Clera_memory")->click();
             return w;
         },
         "Manual store / save", "Manuell Lagra / Spara"},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ui.clear();
        const std::unique_ptr<QDialog> d = w.make();
        d->show();
        EXPECT_EQ(d->windowTitle().toStdString(), english ? w.english : w.swedish);
        std::vector<test::ShownText> read = test::WindowTexts(*d, w.name);
        // The folder tree and the drive list hold the machine's own names.
        std::erase_if(read, [](const test::ShownText& t) {
            for (const char* machine : {"SokProjekt/Dir1", "SokProjekt/Drive1", "ManualSaveandStore/Dir1",
                                        "ManualSaveandStore/File1", "ManualSaveandStore/Drive1"})
                if (t.where.rfind(machine, 0) == 0) return true;
            return false;
        });
        const auto said = test::SaidTexts(ui, 0, w.name);
        read.insert(read.end(), said.begin(), said.end());
        EXPECT_GT(read.size(), 3u);
        if (std::string(w.name) == "ManualSaveandStore") {
            EXPECT_TRUE(ui.saidContaining(english ? "Removed 3 stored addresses!" : "Tog bort 3 sparade adresser!"));
        }
        for (const std::string& f : test::ForeignTexts(read, GetParam().shown, {"kd7", tmp.path().string()}))
            ADD_FAILURE() << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FileWindowsLanguage,
                         ::testing::Values(LanguageCase{"english.cod", test::ShownLanguage::English},
                                           LanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
