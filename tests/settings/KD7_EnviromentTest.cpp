#include "settings/startup/KD7_Enviroment.h"

#include "TempDir.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

const std::string kMui = "Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
const std::string kExt = "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS";

class EnviromentTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Registry reg{dir.path()};
    ScriptedUserDialogs ui;
    KD7_Enviroment env{reg, ui};

    void install2010() {
        reg.setString(Hive::ClassesRoot, "KD7_2010\\DefaultIcon", "", "C:\\Program Files\\KD7 2010\\KD7.ICO");
        reg.setString(Hive::ClassesRoot, "KD7_2010\\shell\\open\\command", "", "x");
        reg.setString(Hive::ClassesRoot, kMui, "C:\\Program Files\\KD7 2010\\KD7_2010.EXE", "KD7_2010.EXE");
        reg.setString(Hive::ClassesRoot, kMui, "C:\\Other\\other.exe", "Other program");
        reg.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_2010", "FirstDate", "2010-01-01");
        reg.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017", "FirstDate", "2017-01-01");
    }
};

TEST_F(EnviromentTest, TableAndYears) {
    EXPECT_EQ(env.RegPosition_Nr(), 46);
    EXPECT_EQ(env.YearText(0), 0);
    EXPECT_EQ(env.YearText(5), 0);
    EXPECT_EQ(env.YearText(3), 2012);
    EXPECT_EQ(env.RegPosition(8).Data, "\"C:\\Program Files\\KD7 ¤¤¤¤\\Kd7_¤¤¤¤.exe\" \"%1\"");
    EXPECT_EQ(env.RegPosition(18).Data, "\"\"C:\\Program Files\\KD7 ¤¤¤¤\\Kd7_¤¤¤¤.exe\"   ^.kd7\"");
    EXPECT_EQ(env.RegPosition(40).Root, HKU);
    EXPECT_EQ(env.RegPosition(40).KeyPath, env.RegPosition(11).KeyPath);
    EXPECT_EQ(env.RegPosition(36).Data, "FETCH");
    KD7_Enviroment_part fresh;
    EXPECT_EQ(fresh.Root, -99);
    EXPECT_EQ(fresh.GetValue_from_REG(0), "Cant read yet!");
}

TEST_F(EnviromentTest, WhichEditionsArePresent) {
    install2010();
    env.CheckIfAllVesionExist();
    EXPECT_TRUE(env.ProgramVersionExist(2010));
    EXPECT_FALSE(env.ProgramVersionExist(2007));
    EXPECT_FALSE(env.ProgramVersionExist(2017));  // the present edition is not listed
    // A trace only under HKEY_USERS or nowhere does not count.
    EXPECT_FALSE(env.CheckIfOneVesionExist(2013));
    // In a shared key the edition's own value is what counts.
    reg.setString(Hive::ClassesRoot, kMui, "C:\\Program Files\\KD7 2012\\KD7_2012.EXE", "KD7_2012.EXE");
    EXPECT_TRUE(env.CheckIfOneVesionExist(2012));
}

TEST_F(EnviromentTest, IconFollowsTheExtension) {
    EXPECT_EQ(env.Standard_Icon(), "C:\\Program Files\\KD7 \\KD7.ICO");
    env.Standard_Icon("C:\\x.ico");
    EXPECT_EQ(reg.getString(Hive::ClassesRoot, "KD7_\\DefaultIcon", ""), "C:\\x.ico");
    reg.setString(Hive::CurrentUser, kExt, "kd7", "\"\"C:\\Program Files\\KD7 2013\\Kd7_2013.exe\"   ^.kd7\"");
    EXPECT_EQ(env.Standard_Icon(), "C:\\Program Files\\KD7 2013\\KD7.ICO");
}

TEST_F(EnviromentTest, RemovingAnEditionAsksAndNamesEverything) {
    install2010();
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(env.ProgramVersionDelete(2, 0));
    EXPECT_TRUE(reg.keyExists(Hive::ClassesRoot, "KD7_2010"));
    ASSERT_EQ(ui.said().size(), 1u);
    const std::string& q = ui.said()[0].text;
    EXPECT_NE(q.find("HKEY_CLASSES_ROOT\\KD7_2010 (with all its sub-keys)"), std::string::npos) << q;
    EXPECT_NE(q.find("HKEY_CURRENT_USER\\Software\\Halvmark\\KD7_2010 (with all its sub-keys)"), std::string::npos);
    EXPECT_NE(q.find(kMui + " : C:\\Program Files\\KD7 2010\\KD7_2010.EXE"), std::string::npos);

    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(env.ProgramVersionDelete(2, 0));
    EXPECT_FALSE(reg.keyExists(Hive::ClassesRoot, "KD7_2010"));
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2010"));
    // Only the one value of the shared MuiCache key goes.
    EXPECT_FALSE(reg.valueExists(Hive::ClassesRoot, kMui, "C:\\Program Files\\KD7 2010\\KD7_2010.EXE"));
    EXPECT_EQ(reg.getString(Hive::ClassesRoot, kMui, "C:\\Other\\other.exe"), "Other program");
    EXPECT_TRUE(reg.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017"));
}

TEST_F(EnviromentTest, TransferToTheEditionThatStays) {
    install2010();
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(env.ProgramVersionDelete(2, 4));
    EXPECT_EQ(reg.getString(Hive::ClassesRoot, kMui, "C:\\Program Files\\KD7 2010\\KD7_2010.EXE"), "KD7_2013.EXE");
    // Records with the name "STANDARD" read as missing and are removed instead.
    EXPECT_FALSE(reg.keyExists(Hive::ClassesRoot, "KD7_2010"));
}

TEST_F(EnviromentTest, NothingToRemoveAsksNothing) {
    EXPECT_TRUE(env.ProgramVersionDelete(1, 0));
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(EnviromentTest, MakersKeyAndGeneralDeletesAsk) {
    install2010();
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(env.Halvmark_Delete());
    EXPECT_TRUE(reg.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017"));
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(env.Halvmark_Delete());
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser, "Software\\Halvmark"));

    ui.scriptAnswer(AnswerYes);
    env.RecursiveDeleteKey(HKCR, "KD7_2010\\");
    EXPECT_FALSE(reg.keyExists(Hive::ClassesRoot, "KD7_2010"));
    ui.scriptAnswer(AnswerYes);
    env.DeleteAKeyAndSUBKeys(HKCR, "Nothing\\Here");
    EXPECT_TRUE(ui.saidContaining("Error opening key 'Nothing\\Here'"));
}

// The questions and messages are in the chosen language; the keys and the
// editions they name stay as they are.
TEST_F(EnviromentTest, QuestionsAreInTheChosenLanguage) {
    struct Case {
        const char* file;
        const char* title;
        const char* entries;
        const char* whole;
        const char* keyMissing;
        const char* goOn;
    };
    const Case cases[] = {
        {"english.cod", "KD7 registry", "These registry entries of KD7 2010 will be deleted:",
         "HKEY_CLASSES_ROOT\\KD7_2010 (with all its sub-keys)", "Error opening key 'Nothing\\Here'",
         "Do you want to continue?"},
        {"svenska.cod", "KD7-registret", "Dessa registerposter för KD7 2010 tas bort:",
         "HKEY_CLASSES_ROOT\\KD7_2010 (med alla undernycklar)", "Fel vid öppning av nyckeln 'Nothing\\Here'",
         "Vill du fortsätta?"},
    };
    install2010();
    for (const Case& c : cases) {
        ScriptedUserDialogs said;
        KD7_Enviroment e{reg, said};
        e.SetTexts(test::LanguageFile(c.file));
        said.scriptAnswer(AnswerNo);
        EXPECT_FALSE(e.ProgramVersionDelete(2, 0));
        ASSERT_EQ(said.said().size(), 1u);
        EXPECT_EQ(said.said()[0].title, c.title);
        const std::string& q = said.said()[0].text;
        EXPECT_EQ(q.rfind(c.entries, 0), 0u) << q;
        EXPECT_NE(q.find(c.whole), std::string::npos) << q;
        EXPECT_NE(q.find(std::string("\r\n\r\n") + c.goOn), std::string::npos) << q;
        said.scriptAnswer(AnswerYes);
        e.DeleteAKeyAndSUBKeys(HKCR, "Nothing\\Here");
        EXPECT_TRUE(said.saidContaining(c.keyMissing)) << c.file;
    }
}

TEST_F(EnviromentTest, SetActKD7WritesThe2012Association) {
    env.SetActKD7("/opt/kd7");
    EXPECT_EQ(reg.getString(Hive::ClassesRoot, ".KD7", ""), "KD7_2012");
    EXPECT_EQ(reg.getString(Hive::CurrentUser, "Software\\Classes\\Applications\\Kd7_2012.exe\\shell\\open\\command",
                            "ALL"),
              "\"/opt/kd7\\Kd7_2012.exe\" \"%1\"");
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser,
                               "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kd7\\UserChoice"));
}

TEST_F(EnviromentTest, ValuesAndListing) {
    reg.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017", "", "def");
    reg.setDword(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017\\Sub", "Count", 255);
    auto v = env.GetRegistryValue(HKCU, "Software\\Halvmark\\KD7_2017\\Sub", "Count");
    ASSERT_TRUE(v);
    EXPECT_EQ(std::get<int32_t>(*v), 255);
    auto d = env.GetRegistryValue(HKCU, "Software\\Nowhere", "x", Registry::Value{std::string("dflt")});
    EXPECT_EQ(std::get<std::string>(*d), "dflt");
    EXPECT_EQ(env.GetKeyAndSubKey(HKCU, "Software\\Halvmark\\KD7_2017\\"),
              "Software\\Halvmark\\KD7_2017\r\n\t(Default): \tdef\t [REG_SZ]\r\n\r\n"
              "Software\\Halvmark\\KD7_2017\\Sub\r\n\tCount: \t0xFF\t [DWORD]\r\n");
}

}  // namespace
}  // namespace kd7
