#include "settings/language/StdLang_Class.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

class StdLangTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("Standard_English.txt",
              "<byggnad>building</>\r\n"
              "<krav enligt bbr>krav enligt bbr</>\r\n"
              "<krav>Krav enligt BBR</>\r\n"
              "<stopp>stop. go on: now</>\r\n"
              "<kostnad>cost in #(currency)#</>\r\n"
              "<façade>facade</>\r\n"
              "<sommarfall>summer case</>\r\n"
              "a line without its end <trasig>broken\r\n"
              "<fönster>window</>\r\n");
        write("Myform_English.txt", "<rubrik>Heading</>\n<byggnad>house</>\n");
    }
    void write(const std::string& name, const std::string& text) { WriteFileAtomic(dir / name, text); }
    StdLang_Class make(std::string language = "ENGLISH", bool collect = false) {
        StdLang_Class::Settings s;
        s.languageFolder = dir.path();
        s.definedLanguage = std::move(language);
        s.localeCurrency = "€";
        s.collectMissing = collect;
        return StdLang_Class(s, ui);
    }
    std::string log() const {
        std::error_code ec;
        if (!std::filesystem::exists(dir / "NotSetText.txt", ec)) return {};
        return ReadFileText(dir / "NotSetText.txt");
    }
    test::TempDir dir;
    ScriptedUserDialogs ui;
};

TEST_F(StdLangTest, CaseRuleOfFoundTexts) {
    auto l = make();
    EXPECT_EQ(l.S("Byggnad"), "Building");
    EXPECT_EQ(l.S("byggnad"), "building");
    EXPECT_EQ(l.S("Byggnad", "", "", "CASE"), "building");
    EXPECT_EQ(l.S("byggnad", "", "", "CASE"), "building");
    EXPECT_EQ(l.S("**FCU*byggnad"), "Building");
    EXPECT_EQ(l.S("Facade"), "Facade");  // looked up as Façade
    EXPECT_EQ(l.S("kostnad"), "cost in €");
}

TEST_F(StdLangTest, GroupFileThenStandardFile) {
    auto l = make();
    EXPECT_EQ(l.S("rubrik", "Myform"), "Heading");
    EXPECT_EQ(l.S("byggnad", "Myform"), "house");  // the group file wins
    EXPECT_EQ(l.S("fönster", "Myform"), "window");  // found through the standard file
    EXPECT_EQ(l.S("fönster", "Otherform"), "window");  // a group without a file
}

TEST_F(StdLangTest, TextsWithSommarAreTranslatedNotBlanked) {
    auto l = make();
    EXPECT_EQ(l.S("sommarfall"), "summer case");
    EXPECT_EQ(l.S("Sommar i staden"), "Sommar i staden");
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(StdLangTest, MissingTextsAndFallbacks) {
    auto l = make("ENGLISH", true);
    EXPECT_EQ(l.S("x"), "x");
    EXPECT_EQ(l.S("123"), "123");
    EXPECT_EQ(l.S("okänd text", "", "unknown text"), "unknown text");
    EXPECT_EQ(l.S("en annan text"), "en annan text");
    EXPECT_EQ(l.S("trasig"), "trasig");  // the line without "</>" adds no pair
    std::string text = log();
    EXPECT_NE(text.find("<okänd text>unknown text</>   New row to language file"), std::string::npos) << text;
    EXPECT_NE(text.find("<en annan text> ActualMenu=0 MenuName=Standard LastMenu=Standard"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("<x>"), std::string::npos);
    EXPECT_EQ(text.find("123"), std::string::npos);

    // A new object starts a new log.
    auto again = make("ENGLISH", true);
    EXPECT_EQ(log(), "");

    auto sv = make("Svenska");
    EXPECT_EQ(sv.S("okänd text", "", "unknown text"), "okänd text");

    // Without collection mode nothing is written.
    auto quiet = make();
    quiet.S("okänd text", "", "unknown text");
    EXPECT_EQ(log(), "");
}

TEST_F(StdLangTest, TheRowAfterABrokenLineIsStillFound) {
    auto l = make();
    EXPECT_EQ(l.S("fönster"), "window");
}

TEST_F(StdLangTest, FirstLargeVariants) {
    auto l = make();
    EXPECT_EQ(l.S_FirstLarge("krav enligt bbr", "", "", "", "bbr"), "Krav enligt BBR");
    EXPECT_EQ(l.S_FirstLarge("krav", "", "", "", "bbr"), "Krav enligt BBR");
    EXPECT_EQ(l.S_FirstLarge("byggnad"), "Building");
    EXPECT_EQ(l.S_FirstLarge_Adv("stopp"), "Stop. Go on: Now");
    EXPECT_EQ(l.S_AllLarge("byggnad"), "BUILDING");
    EXPECT_EQ(l.S_AllSmall("Byggnad"), "building");
}

TEST_F(StdLangTest, Windows1252FilesAreRead) {
    write("Standard_Deutsch.txt", Utf8ToCp1252("<fönster>Fenster über</>\r\n"));
    auto l = make("DEUTSCH");
    EXPECT_EQ(l.S("fönster"), "Fenster über");
}

TEST_F(StdLangTest, SetFormTranslatesByControlType) {
    auto l = make();
    FormTexts f;
    f.name = "Myform";
    f.caption = "rubrik";
    f.controls = {{"CommandButton", "b", {"byggnad"}, {}},
                  {"ComboBox", "c", {"byggnad"}, {}},
                  {"TabStrip", "t", {"fönster"}, {"byggnad"}},
                  {"Gadget", "g", {"byggnad"}, {}}};
    l.SetForm(f);
    EXPECT_EQ(f.caption, "Heading");
    EXPECT_EQ(f.controls[0].texts[0], "House");
    EXPECT_EQ(f.controls[1].texts[0], "byggnad");
    EXPECT_EQ(f.controls[2].texts[0], "Window");
    EXPECT_EQ(f.controls[2].toolTips[0], "House");
    EXPECT_TRUE(ui.saidContaining("No handling of Gadget"));
}

TEST_F(StdLangTest, CreateFileWritesAndRekeys) {
    auto l = make();
    FormTexts f;
    f.name = "Newform";
    f.caption = "Ny rubrik";
    f.controls = {{"Label", "a", {"Yta"}, {}}, {"SSTab", "s", {"flik"}, {}}};
    l.CreateFile(f, 0);
    EXPECT_EQ(ReadFileText(dir / "Newform_ENGLISH.txt"), "<Newform>Ny rubrik</>\r\n<yta>Yta</>\r\n");

    // Overwriting asks first; No keeps the file.
    ui.scriptAnswer(AnswerNo);
    f.caption = "Changed";
    l.CreateFile(f, 0);
    EXPECT_EQ(ReadFileText(dir / "Newform_ENGLISH.txt"), "<Newform>Ny rubrik</>\r\n<yta>Yta</>\r\n");

    // Mode 2 takes the window's texts as translations of the stored keys.
    f.caption = "New heading";
    f.controls[0].texts[0] = "Area";
    l.CreateFile(f, 2);
    EXPECT_EQ(ReadFileText(dir / "Newform_ENGLISH.txt"), "<newform>New heading</>\r\n<yta>Area</>\r\n");

    FormTexts missing;
    missing.name = "Nowhere";
    l.CreateFile(missing, 1);
    EXPECT_TRUE(ui.saidContaining("The file do not exist!"));
}

}  // namespace
}  // namespace kd7
