#include "base/TextFields.h"
#include "platform/AtomicFile.h"
#include "settings/language/BenamningarClass.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kd7;
using kd7::test::SettingsMachine;

namespace {

struct NamesTest : ::testing::Test {
    SettingsMachine m;
    std::unique_ptr<ProgramSettings> s = m.settings();
    BenämningarClass& names = s->Benämningar();

    void loadSwedish() {
        std::string f = "svenska.cod";
        ASSERT_EQ(s->Language().SetLanguage(f, m.program / "language"), 2);
    }
};

}  // namespace

TEST_F(NamesTest, DefaultsFollowTheLanguage) {
    loadSwedish();
    EXPECT_EQ(names.AntalBenämningar(), 27);
    EXPECT_EQ(names.Benämning_Mitt_Nr(15), "Fläktar");
    EXPECT_EQ(names.Benämning_Org_Nr(15), "Fläktar");  // text 1476 of the file
    EXPECT_EQ(names.Benämning_Org_Nr(0), "<440>");
    EXPECT_FALSE(names.UseThis);
    EXPECT_EQ(names.Benämning_ChangeAll(3), 1);
}

TEST_F(NamesTest, OwnNamesReplaceTheStandardOnes) {
    loadSwedish();
    names.SetBenämning_Mitt_Nr(15, "Ventilation");
    // By text number, in the text's case style.
    EXPECT_EQ(names.Benämning(1476, "Fläktar"), "Ventilation");
    EXPECT_EQ(names.Benämning(1476, "fläktar"), "ventilation");
    EXPECT_EQ(names.Benämning(1476, ""), "VENTILATION");
    // Inside longer texts.
    EXPECT_EQ(names.Benämning(1, "el till fläktar och pumpar"), "el till ventilation och pumpar");
    EXPECT_EQ(names.Benämning(1, "Fläktareffekt totalt i huset"), "Ventilationeffekt totalt i huset");
    EXPECT_EQ(names.Benämning(1, "Fläktarvärme i taket"), "Ventilationvärme i taket");
    EXPECT_EQ(names.Benämning(1, "fläktar el"), "fläktar el");  // not longer than the own name
    EXPECT_EQ(names.Benämning(1, "Värme till radiatorer"), "Värme till radiatorer");
    // Only whole texts and text numbers while ChangeAll is off.
    names.SetBenämning_ChangeAll(15, 0);
    EXPECT_EQ(names.Benämning(1, "el till fläktar och pumpar"), "el till fläktar och pumpar");
    EXPECT_EQ(names.Benämning(1, "Fläktar"), "Fläktar");
    EXPECT_EQ(names.Benämning(1476, "Fläktar"), "Ventilation");
}

TEST_F(NamesTest, LanguageLookupUsesTheNamesWhileSwitchedOn) {
    loadSwedish();
    names.SetBenämning_Mitt_Nr(15, "Ventilation");
    EXPECT_EQ(s->Language().Strings(1476), "Fläktar");
    names.UseThis = true;
    EXPECT_EQ(s->Language().Strings(1476), "Ventilation");
    EXPECT_EQ(s->Language().Strings(1476, true), "Fläktar");
}

TEST_F(NamesTest, NamesFileRoundTripAndLanguageChange) {
    loadSwedish();
    names.SetBenämning_Mitt_Nr(15, "Ventilation");
    names.SetBenämning_ChangeAll(15, 0);
    names.UseThis = true;
    names.SaveTextFile();
    std::string text = ReadFileText(m.data / "CustomNames.txt");
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "<FileVersion>1:0:0</>");
    EXPECT_NE(text.find("<Fläktar>1476;-9999;-9999;-9999;-9999;-9999;Ventilation;0;</>"), std::string::npos);

    auto other = m.settings();
    std::string f = "svenska.cod";
    other->Language().SetLanguage(f, m.program / "language");  // reads the names file
    EXPECT_TRUE(other->Benämningar().UseThis);
    EXPECT_EQ(other->Benämningar().Benämning_Mitt_Nr(15), "Ventilation");
    EXPECT_EQ(other->Benämningar().Benämning_ChangeAll(15), 0);
    EXPECT_EQ(other->Benämningar().FileVersion, "1:0:0");

    // In another language the standard names differ: every item keeps its
    // default, the standard name of that language.
    f = "english.cod";
    other->Language().SetLanguage(f, m.program / "language");
    EXPECT_EQ(other->Benämningar().Benämning_Mitt_Nr(15), "Fans");
    EXPECT_EQ(other->Benämningar().Benämning_ChangeAll(15), 1);
}

// The program's own language files: a name the user left as it was is the
// standard name in whichever language the program shows (the name window's
// boxes, and every text while the names are switched on); the files keep it
// as the built-in name, so a project or names file written in one language
// reads as the standard name in the other. A name the user typed stays.
TEST_F(NamesTest, StandardNamesFollowTheLanguageThroughBothFiles) {
    for (const char* f : {"english.cod", "svenska.cod"})
        std::filesystem::copy_file(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language" / f,
                                   m.program / "language" / f, std::filesystem::copy_options::overwrite_existing);
    struct Case {
        const char* file;
        const char* facades;  // text 440
        const char* sun;      // text 1014
    };
    const Case english{"english.cod", "Facades", "Solar radiation"};
    const Case swedish{"svenska.cod", "Fasader", "Solinstrålning"};
    auto use = [&](ProgramSettings& in, const Case& c) {
        std::string f = c.file;
        ASSERT_EQ(in.Language().SetLanguage(f, m.program / "language"), 2) << c.file;
    };
    auto write = [](BinaryWriter& w, const std::string& t) { WriteCodedString(w, t); };
    auto read = [](BinaryReader& r) { return ReadCodedString(r); };

    for (const auto& [from, to] : {std::pair{english, swedish}, std::pair{swedish, english}}) {
        SCOPED_TRACE(std::string(from.file) + " -> " + to.file);
        std::filesystem::remove(m.data / "CustomNames.txt");
        auto a = m.settings();
        use(*a, from);
        BenämningarClass& n = a->Benämningar();
        EXPECT_EQ(n.Benämning_Mitt_Nr(0), from.facades);
        EXPECT_EQ(n.Benämning_Mitt_Nr(24), from.sun);
        n.SetBenämning_Mitt_Nr(15, "Ventilation");
        n.UseThis = true;
        // Switched on, an untouched name leaves the language's own text.
        EXPECT_EQ(a->Language().Strings(440), from.facades);
        EXPECT_EQ(a->Language().Strings(1476), "Ventilation");

        BinaryWriter out;
        n.SaveBinFile(out, write);
        auto b = m.settings();
        use(*b, to);
        BinaryReader in(out.data());
        b->Benämningar().LoadBinFile(in, read);
        EXPECT_EQ(b->Benämningar().Benämning_Mitt_Nr(0), to.facades);
        EXPECT_EQ(b->Benämningar().Benämning_Mitt_Nr(24), to.sun);
        EXPECT_EQ(b->Benämningar().Benämning_Mitt_Nr(15), "Ventilation");
        EXPECT_EQ(b->Language().Strings(440), to.facades);

        // The names file, read again in the language it was written in.
        n.SaveTextFile();
        auto c = m.settings();
        use(*c, from);
        EXPECT_EQ(c->Benämningar().Benämning_Mitt_Nr(0), from.facades);
        EXPECT_EQ(c->Benämningar().Benämning_Mitt_Nr(15), "Ventilation");
        EXPECT_NE(ReadFileText(m.data / "CustomNames.txt").find(";Fasader;1;</>"), std::string::npos);
    }
}

TEST_F(NamesTest, ItemLinesBeforeTheCountAreIgnored) {
    loadSwedish();
    names.LoadTextFile("<Fläktar>1;2;3;4;5;6;Luft;1;</>\r\n<NrOfData>27</>\r\n<UseThis>1</>\r\n");
    EXPECT_EQ(names.Benämning_Mitt_Nr(15), "Fläktar");
    names.LoadTextFile("<NrOfData>99</>\r\n<Fläktar>1;x;3;4;5;6;Luft;1;</>\r\n");
    EXPECT_EQ(names.Benämning_Mitt_Nr(15), "Luft");
    EXPECT_EQ(names.Item(15)->TextNumbers[1], 0);
    // A number beyond the number range (a damaged file; found by fuzzing) counts as 0.
    EXPECT_NO_THROW(names.LoadTextFile("<NrOfData>99</>\r\n<Fläktar>1;1e9999;3;4;5;6;Luft;1;</>\r\n"));
    EXPECT_EQ(names.Item(15)->TextNumbers[1], 0);
}

TEST_F(NamesTest, ProjectSectionRoundTrip) {
    loadSwedish();
    names.SetBenämning_Mitt_Nr(3, "Bottenplatta");
    names.SetBenämning_ChangeAll(3, 0);
    names.UseThis = true;
    BinaryWriter out;
    auto write = [](BinaryWriter& w, const std::string& t) { WriteCodedString(w, t); };
    auto read = [](BinaryReader& r) { return ReadCodedString(r); };
    names.SaveBinFile(out, write);

    auto other = m.settings();
    std::string f = "svenska.cod";
    other->Language().SetLanguage(f, m.program / "language");
    BinaryReader in(out.data());
    other->Benämningar().LoadBinFile(in, read);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(other->Benämningar().UseThis);
    EXPECT_EQ(other->Benämningar().Benämning_Mitt_Nr(3), "Bottenplatta");
    EXPECT_EQ(other->Benämningar().Benämning_ChangeAll(3), 0);
    EXPECT_EQ(other->Benämningar().Benämning_Org_Nr(15), "Fläktar");  // not in the project file

    // A cut section throws and is reported by the project reader.
    BinaryReader cut(out.data().data(), out.size() - 3);
    EXPECT_THROW(other->Benämningar().LoadBinFile(cut, read), FormatError);
}
