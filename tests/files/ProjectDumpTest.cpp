// The text dump of the project state: the number form of a print
// statement, the order of its lines and an atomic file in the given folder.
#include "files/ProjectDump.h"
#include "platform/AtomicFile.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace kd7 {
namespace {

// Cuts the text at each CR LF and leaves the line ends out. Text behind the last CR LF is a
// failure, and it is not returned as a line.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // EXPECT_NE records the failure but goes on, so the loop has to be left here: npos + 2
        // would wrap round to 1 and the search would start over.
        if (end == std::string::npos) break;
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

TEST(ProjectDump, NumbersAreWrittenAsAPrintStatementWritesThem) {
    // A positive number has a blank where the minus would stand, a blank follows each number, and
    // the zero before the decimal sign is left out: 0.5 gives ",5" between two blanks.
    EXPECT_EQ(DumpNumber(0.5f, 7, ','), " ,5 ");
    EXPECT_EQ(DumpNumber(-0.25f, 7, '.'), "-.25 ");
    EXPECT_EQ(DumpNumber(201705.0f, 7, '.'), " 201705 ");
    EXPECT_EQ(DumpNumber(0.1f, 7, '.'), " .1 ");  // 7 digits hide the float's tail
    EXPECT_EQ(DumpNumber(0, 7, '.'), " 0 ");
    EXPECT_EQ(DumpNumber(999999999999.0, 15, '.'), " 999999999999 ");
}

TEST(ProjectDump, ListsTheStateBetweenTwoVersionLines) {
    KD7module p;
    p.building.Bv_Wall(0, 0) = 0.5f;
    p.ventilation.Lv_MinTillatenTemp(1, 1) = -3;
    // With both counts at 0 the lists that depend on them must be missing, which the counts of 0
    // below check.
    p.loads.Ll_Max_rumstyper = 0;
    p.loads.Bv_Antal_ExtraEl = 0;
    DumpContext ctx;
    ctx.projectFile = "/hus/a.kd7";
    ctx.decimalSign = ',';
    auto lines = LinesOf(GlobalsDumpText(p, ctx));
    // Stops the test if the listing is short, because fixed line numbers are read below.
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "v= 201705 ");
    EXPECT_EQ(lines.back(), "v= 201705 ");
    EXPECT_EQ(lines[1], "Ps_AktuelProjectFile =/hus/a.kd7");
    EXPECT_EQ(lines[2], "Bv_Wall(0, 0) = ,5 ");
    EXPECT_EQ(lines[6], "Bl_Wall(0) = 0 ");
    // Counts the lines that begin with the prefix. It holds lines by reference, so after the
    // second listing is assigned it counts in the new one.
    auto count = [&](const std::string& prefix) {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    };
    // The index is printed as the word USERDAY_I and not as a number, so the value -3 is what
    // singles out this line.
    EXPECT_EQ(count("Lv_MinTillatenTemp(USERDAY_I,1) =-3 "), 1);
    EXPECT_EQ(count("Bl_Wall("), 3);
    EXPECT_EQ(count("Bl_Window("), 3);
    EXPECT_EQ(count("Lv_diff_area(I)"), 0);
    EXPECT_EQ(count("Bv_ExtraEl("), 0);
    EXPECT_EQ(count("Bv_Wallalfa   ="), 1);

    p.loads.Ll_Max_rumstyper = 2;
    p.loads.Bv_Antal_ExtraEl = 3;
    lines = LinesOf(GlobalsDumpText(p, ctx));
    EXPECT_EQ(count("Lv_diff_area(I)"), 2);
    EXPECT_EQ(count("Lv_Load(USERDAY_I,j, 2, 1, I) ="), 6);
    // Three entries give 24 lines, eight for each.
    EXPECT_EQ(count("Bv_ExtraEl("), 24);
}

TEST(ProjectDump, TheFileHoldsOnlyTheLastListing) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    KD7module p;
    DumpContext ctx;
    ctx.projectFile = "first";
    ASSERT_TRUE(WriteGlobalsDump(p, ctx, tmp.path(), ui));
    ctx.projectFile = "second";
    ASSERT_TRUE(WriteGlobalsDump(p, ctx, tmp.path(), ui));
    // The file equals one listing, the second. Had the second write been added to the first, the
    // text would be longer.
    EXPECT_EQ(ReadFileText(tmp.path() / "prfil.txt"), GlobalsDumpText(p, ctx));

    // A folder that does not exist is told, and nothing is written.
    EXPECT_FALSE(WriteGlobalsDump(p, ctx, tmp.path() / "missing", ui));
    // The one message belongs to the missing folder, so the two writes that succeeded said
    // nothing.
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_NE(ui.said()[0].text.find("prfil.txt"), std::string::npos);
}

// The file that cannot be written is told in the program's language, the
// reason too.
TEST(ProjectDump, AFileThatCannotBeWrittenIsToldInTheChosenLanguage) {
    test::TempDir tmp;
    for (const auto& [file, shown, lead] :
         {std::tuple{"english.cod", test::ShownLanguage::English, "Cannot write "},
          std::tuple{"svenska.cod", test::ShownLanguage::Swedish, "Kan ej skriva "}}) {
        ScriptedUserDialogs ui;
        KD7module p;
        DumpContext ctx;
        ctx.languageText = test::LanguageFile(file);
        EXPECT_FALSE(WriteGlobalsDump(p, ctx, tmp.path() / "missing", ui));
        ASSERT_EQ(ui.said().size(), 1u);
        const std::string& said = ui.said()[0].text;
        // Position 0 in rfind asks for the message to begin with this text: the lead in the chosen
        // language, the full path and a colon, with the reason behind it.
        EXPECT_EQ(said.rfind(lead + (tmp.path() / "missing" / "prfil.txt").string() + ": ", 0), 0u) << said;
        EXPECT_TRUE(test::ForeignWords(said, shown, {tmp.path().string()}).empty()) << said;
    }
}

}  // namespace
}  // namespace kd7
