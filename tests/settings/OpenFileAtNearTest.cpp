/*
 * Checks OpenFileAtNear, which looks up a file by kind and mode, and the small path helpers
 * DirOfPath, FileOfPath, FileTitle, TextField and ExistingDir. The fixture tests put files below
 * the machine's program folder, search through open(), and then compare the result with the status
 * text in windows, the description and the recorded messages. Where a search ends in a question,
 * the answer has to be scripted before open() is called. The path helper tests at the end need no
 * settings.
 */
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "settings/folders/OpenFileAtNear.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

using namespace kd7;
using kd7::test::SettingsMachine;

namespace {

// The settings are built from m, so m has to be declared first: members are initialised in
// declaration order and destroyed in reverse. The search writes into description and windows, so
// both keep their content from one open() to the next within a test.
struct OpenFileTest : ::testing::Test {
    SettingsMachine m;
    std::unique_ptr<ProgramSettings> s = m.settings();
    FileSearchWindows windows;
    std::string description = "Fönsterlista";

    // Creates the parent folders first, so that a test can name a file in a folder that does not
    // exist yet.
    void touch(const std::filesystem::path& p) {
        std::filesystem::create_directories(p.parent_path());
        WriteFileAtomic(p, std::string("x"));
    }
    OpenFileResult open(const std::string& kind, const std::string& mode = "INPUT") {
        return OpenFileAtNear(*s, kind, mode, description, &windows);
    }
};

}  // namespace

TEST_F(OpenFileTest, APresentFileOpensAtOnce) {
    touch(m.program / "Window_Descript" / "Window [English].KDI");
    auto r = open("Window");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.path.filename(), "Window [English].KDI");
    EXPECT_EQ(windows.status, "");
    EXPECT_TRUE(m.ui.said().empty());
}

TEST_F(OpenFileTest, AFileOfAnotherLanguageSwitchesTheLanguageOnce) {
    // Only the Swedish file exists, so the search has to change the language to find it, and it
    // does so without a message.
    touch(m.program / "Window_Descript" / "Window [Svenska].KDI");
    auto r = open("Window");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(s->DefinedLanguage(), "Svenska");
    EXPECT_EQ(r.path.filename(), "Window [Svenska].KDI");
    EXPECT_TRUE(m.ui.said().empty());
}

TEST_F(OpenFileTest, StillMissingAfterTheRetryAsksTheUser) {
    touch(m.program / "Window_Descript" / "Window [Svenska].KDI");
    s->Adress().Window()->FileName = "Fönster.KDI";  // language form: "Fönster [..].KDI", never there
    auto chosen = m.tmp / "mine" / "Egna fönster.KDI";
    touch(chosen);
    // The answer must be waiting before the search starts, because the question is asked inside
    // open().
    m.ui.scriptText(chosen.string());
    auto r = open("Window");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.path, chosen);
    auto messages = m.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    // A result of 0 from rfind with start position 0 means that the text begins with these words;
    // what follows them is left open.
    EXPECT_EQ(messages[0].rfind("Kan inte hitta ", 0), 0u);
    // The choice becomes the entry's default.
    EXPECT_EQ(s->Adress().Window()->Dir, PathToStored(m.tmp / "mine"));
    EXPECT_EQ(s->Adress().Window()->FileName, "Egna fönster.KDI");
}

TEST_F(OpenFileTest, ClimateNumberFindsItsFileWithoutOpeningIt) {
    touch(m.program / "Climate" / "123 Lund.clm");
    // The digits at the end of the kind are the climate number: 123 finds "123 Lund.clm". The name
    // comes back in climateFileName, and the file stays closed although the mode is INPUT.
    auto r = open("OneMissingCLM123");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.climateFileName, "123 Lund.clm");
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(m.ui.said().empty());
    // No language file here: the built-in words; with one, the language's words around the number.
    EXPECT_EQ(description, "Klimatfilen med idnr=123 saknas. Leta upp filen eller använd en annan klimatfil.");
    // The number replaces %1 in the text, so the second search rewrites description with
    // "idnr=123" in the new words.
    s->Language().SetStrings(14139, "The climate file with idnr=%1 is missing.");
    r = open("CLM123");
    EXPECT_EQ(r.climateFileName, "123 Lund.clm");
    EXPECT_EQ(description, "The climate file with idnr=123 is missing.");
}

TEST_F(OpenFileTest, SkippingGivesNothing) {
    m.ui.scriptCancel();
    auto r = open("Material");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.opened);
    EXPECT_NE(windows.status.find(" !!! SKIPPED !!!"), std::string::npos);
    // "File (nr 0) to open and read:" has 29 characters, so the thirtieth is the first letter of
    // the kind, the M of Material.
    EXPECT_EQ(windows.status.substr(0, 30), "File (nr 0) to open and read:M");
    // With a language, the language's words around the kind.
    s->Language().SetStrings(14230, "Fil (nr %1) att öppna och läsa:%2 läge=%3 (%4)");
    s->Language().SetStrings(14231, " !!! HOPPAS ÖVER !!!");
    // The second search asks again and needs a cancel of its own.
    m.ui.scriptCancel();
    r = open("Material");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(windows.status.rfind("Fil (nr 0) att öppna och läsa:Material", 0), 0u) << windows.status;
    EXPECT_NE(windows.status.find(" !!! HOPPAS ÖVER !!!"), std::string::npos) << windows.status;
}

TEST_F(OpenFileTest, OtherModesOnlyFind) {
    touch(m.program / "Climate" / "Energy_SW.KDI");  // beside the climate files, as installed
    // Output reports the file as found but leaves it closed, while binary below opens the same
    // file.
    auto r = open("Energy", "Output");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.opened);
    r = open("Energy", "binary");
    EXPECT_TRUE(r.opened);
}

TEST_F(OpenFileTest, UnknownKindsAndMissingChoices) {
    auto r = open("Schedule");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(m.ui.messages().back(),
              "Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:Schedule");
    // The named file is never created, so the answer itself leads to the "No File: " message and
    // status 0.
    m.ui.scriptText((m.tmp / "nowhere.KDI").string());
    r = open("People");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(m.ui.messages().back().rfind("No File: ", 0), 0u);
}

TEST_F(OpenFileTest, OldClimatePathsAreTakenAsTheyStand) {
    auto klm = m.tmp / "old" / "Malmo.KLM";
    touch(klm);
    // The kind is here a whole stored path and not a name such as Window, and the result is that
    // same path.
    auto r = open(PathToStored(klm));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.path, klm);
}

TEST(PathHelpers, SplitPaths) {
    struct Case {
        const char* path;
        const char* dir;
        const char* file;
    };
    // "C:b.txt" has a drive but no separator, so the folder is "C:" alone; a bare name gives an
    // empty folder.
    const Case cases[] = {{"C:\\a\\b.txt", "C:\\a", "b.txt"}, {"C:b.txt", "C:", "b.txt"}, {"b.txt", "", "b.txt"},
                          {"/home/u/b.txt", "/home/u", "b.txt"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DirOfPath(c.path), c.dir) << c.path;
        EXPECT_EQ(FileOfPath(c.path), c.file) << c.path;
    }
    EXPECT_EQ(FileTitle("C:\\data\\file.name.txt"), "file.name");
    // The last dot stands in the folder name here, and the title is what precedes it after the
    // last separator before that dot: "data".
    EXPECT_EQ(FileTitle("C:\\data.dir\\file"), "data");
    EXPECT_EQ(FileTitle(""), "");
    std::vector<std::string> parts;
    // The return value counts the fields, which are stored from index 1 behind an empty entry 0:
    // three fields make four entries.
    EXPECT_EQ(TextField("a;b;c", parts, ';'), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"", "a", "b", "c"}));
    EXPECT_EQ(TextField("abc", parts, ';'), 1);
    EXPECT_EQ(parts[1], "abc");
}

TEST(PathHelpers, ExistingDir) {
    kd7::test::TempDir t;
    std::string d = PathToStored(t.path());
    EXPECT_EQ(ExistingDir(d), d + "/");
    std::string withSlash = d + "/";
    EXPECT_EQ(ExistingDir(withSlash), d + "/");
    std::string missing = d + "/nope";
    std::string got = ExistingDir(missing);
    EXPECT_EQ(got, PathToStored(std::filesystem::current_path()) + "/");
    // A missing folder falls back to the current directory, and the argument itself is rewritten
    // too, without the closing slash that the return value has.
    EXPECT_EQ(missing, PathToStored(std::filesystem::current_path()));
}
