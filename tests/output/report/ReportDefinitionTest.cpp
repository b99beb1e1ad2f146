// The report definition file: its bytes as written, the round trip, the
// separator it carries, the files it refuses, and the name checks.
#include "output/report/ReportDefinition.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kd7;

namespace {

// Builds report definitions in memory, turns them into file bytes with ReportDefinitionBytes,
// reads those back with ReadReportDefinition and compares both the definition and the bytes. Full
// supplies a populated definition that several tests alter in one place, so a refusal can be
// traced to that change. Expected file bytes are typed as UTF-8 and pass through Cp, which turns
// the two-byte "¤" into the single byte used on disk; definitions themselves keep UTF-8. Lines
// cuts written bytes up for tests that look at single lines.
std::string Cp(const std::string& utf8) {  // "¤" as the one byte 0xA4 on disk
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.compare(i, 2, "¤") == 0) {
            out += '\xA4';
            // Skips the second UTF-8 byte of "¤"; without this it would be copied after the 0xA4.
            // Other non-ASCII characters are not converted here, so expected text with "²" has to
            // spell out its byte.
            ++i;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

ReportDefinition Full() {
    ReportDefinition d;
    d.multireport = 1;
    d.refFileOption = false;
    d.referenceFile = "C:\\ref\\base.kd7";
    // Ten files take the index to two digits, so RefFiles(1) and RefFiles(10) both occur.
    for (int i = 1; i <= 10; ++i) d.refFiles.push_back("/proj/variant" + std::to_string(i) + ".kd7");
    d.saveArea = "/reports";
    d.saveReport = 1;
    d.reportName = "Rapport.doc";
    d.stdUrl = "http://intra/reports";
    d.templateFile = "/mallar/mall.dot";
    for (int g = 1; g <= 2; ++g) {
        ReportDiagram r;
        r.mallName = "Graph" + std::to_string(g);
        r.name = "chart" + std::to_string(g) + ".KD7Graph";
        r.refObjectVariable = "obj";
        // The diagrams differ in shape, 2 staples by 3 levels and 5 by 1, so a reader or writer
        // that swaps the two counts or indexes fails the round trip.
        r.staples = g == 1 ? 2 : 5;
        r.levels = g == 1 ? 3 : 1;
        for (int j = 1; j <= r.staples; ++j) {
            // Staples and levels are indexed from 1, the staple first and then the level.
            r.staple[static_cast<std::size_t>(j)] = {j, "Staple " + std::to_string(j), j % 2};
            for (int k = 1; k <= r.levels; ++k)
                r.level[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = {
                    0x10203 * k, "Lvl" + std::to_string(g) + std::to_string(j) + std::to_string(k), k, "info text"};
        }
        r.yAxis = {0, 100, 10, 1, -5};
        d.diagrams.push_back(r);
    }
    // The rows cover a character outside ASCII, an empty last field, and a variable with nothing
    // but its name.
    d.variables = {{"Heat", 1001, "Radiator heat per m²", "311021", "reserved"},
                   {"Area", 52, "Floor area", "001021", ""},
                   {"Empty", 0, "", "", ""}};
    d.freeTexts = {{"Sweden", "Country"}, {"", "Blank"}};
    // The third definition holds the separator itself. It is the last text on its line, so the
    // reader must take the rest of the line whole instead of splitting it.
    d.equations = {{"Ratio", "Heat/Area*(1+2)", ""}, {"Sq", "SQR(Area)", ""}, {"Direct", "KD7¤¤0052000021*2", ""}};
    return d;
}

// Collects the text before each CR LF. Text after the last CR LF is not returned but fails the
// check: "a\r\nb" gives one line and leaves from at 3 while the size is 4.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = bytes.find("\r\n", from);
        if (at == std::string::npos) break;
        out.push_back(bytes.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, bytes.size()) << "every line ends in CR LF";
    return out;
}

TEST(ReportDefinitionFile, AnEmptyDefinitionWritesItsCountsAndReadsBack) {
    ReportDefinition d;
    const auto bytes = ReportDefinitionBytes(d);
    ASSERT_TRUE(bytes);
    // Also fixes the defaults: RefFileOption is 1 and the report name is KD7Outfile.doc.
    // Multireport stands twice, and both lines belong to the expected bytes.
    EXPECT_EQ(*bytes, Cp("¤\r\nMultireport¤0\r\nRefFileOption¤1\r\nReferenceFile¤\r\nNrReffile¤0\r\nSaveArea¤\r\n"
                         "SaveReport¤0\r\nReportName¤KD7Outfile.doc\r\nStdUrl¤\r\nTempletFileName¤\r\nGraphNr¤0\r\n"
                         "Multireport¤0\r\nFreeTextNr¤0\r\n"));
    const ReportDefinitionRead r = ReadReportDefinition(*bytes);
    ASSERT_TRUE(r.definition) << r.message;
    EXPECT_EQ(*r.definition, d);
    EXPECT_EQ(*ReportDefinitionBytes(*r.definition), *bytes);
}

TEST(ReportDefinitionFile, AFullDefinitionRoundTripsByteForByte) {
    const ReportDefinition d = Full();
    const auto bytes = ReportDefinitionBytes(d);
    ASSERT_TRUE(bytes);
    const ReportDefinitionRead r = ReadReportDefinition(*bytes);
    ASSERT_TRUE(r.definition) << r.message;
    EXPECT_EQ(*r.definition, d);
    EXPECT_EQ(*ReportDefinitionBytes(*r.definition), *bytes);
    // Windows-1252 on disk: "²" is one byte.
    EXPECT_NE(bytes->find("Radiator heat per m\xB2"), std::string::npos);
    // RefFiles(1) and RefFiles(10) are told apart.
    EXPECT_EQ(r.definition->refFiles[0], "/proj/variant1.kd7");
    EXPECT_EQ(r.definition->refFiles[9], "/proj/variant10.kd7");
    // A template variable line whose later fields are missing keeps its name.
    const auto cut = ReadReportDefinition(Cp("¤\r\nTemplateVariable¤Short¤12\r\nTemplateVariable\r\n"));
    ASSERT_TRUE(cut.definition);
    // The second TemplateVariable line has no fields and adds no variable.
    ASSERT_EQ(cut.definition->variables.size(), 1u);
    EXPECT_EQ(cut.definition->variables[0].name, "Short");
    // The 12 is present on the cut line, yet the number stays 0: an incomplete line gives its name
    // alone.
    EXPECT_EQ(cut.definition->variables[0].number, 0);
}

TEST(ReportDefinitionFile, DiagramKeysComeInTheirOrder) {
    const auto bytes = ReportDefinitionBytes(Full());
    ASSERT_TRUE(bytes);
    std::vector<std::string> keys;
    for (const std::string& l : Lines(*bytes)) {
        const std::size_t sep = l.find('\xA4');
        const std::string key = l.substr(0, sep);
        // Keeps the staple and level lines of diagram 1. The opening separator line gives an empty
        // key and drops out here.
        if (key.find("(1)") != std::string::npos && (key.rfind("StapleRef", 0) == 0 || key.rfind("LevelsRef", 0) == 0))
            keys.push_back(key);
    }
    // Each staple is followed by its own levels. In a level key the level digit comes before the
    // staple digit, the reverse of the index order in memory: LevelsRef(1)32 is level[2][3].
    const std::vector<std::string> expected = {"StapleRef(1)11", "LevelsRef(1)11", "LevelsRef(1)21", "LevelsRef(1)31",
                                               "StapleRef(1)12", "LevelsRef(1)12", "LevelsRef(1)22", "LevelsRef(1)32"};
    EXPECT_EQ(keys, expected);
    const std::vector<std::string> lines = Lines(*bytes);
    EXPECT_NE(std::find(lines.begin(), lines.end(), Cp("StapleRef(1)12¤2¤Staple 2¤0¤")), lines.end());
    // Level 3 has the colour 3 * 0x10203 = 198153, and the name Lvl123 reads diagram 1, staple 2,
    // level 3.
    EXPECT_NE(std::find(lines.begin(), lines.end(), Cp("LevelsRef(1)32¤198153¤Lvl123¤3¤info text")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Cp("Yax(1)¤0¤100¤10¤1¤-5")), lines.end());
}

TEST(ReportDefinitionFile, TheFirstLineChoosesTheSeparator) {
    ReportDefinition d = Full();
    d.separator = "#";
    const auto bytes = ReportDefinitionBytes(d);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 3), "#\r\n");
    EXPECT_NE(bytes->find("TemplateVariable#Heat#1001#"), std::string::npos);
    // The reader is given the bytes alone, so it can learn of "#" only from the first line.
    const ReportDefinitionRead r = ReadReportDefinition(*bytes);
    ASSERT_TRUE(r.definition) << r.message;
    EXPECT_EQ(r.definition->separator, "#");
    EXPECT_EQ(*r.definition, d);
    // Saved again, the file keeps "#".
    EXPECT_EQ(ReportDefinitionBytes(*r.definition)->substr(0, 3), "#\r\n");
}

TEST(ReportDefinitionFile, ASeparatorThatIsPartOfTheKeysStillRoundTrips) {
    ReportDefinition d;
    d.separator = "e";  // in "TemplateVariable", "ReferenceFile", "Multireport" …
    d.referenceFile = "R";
    // The default name KD7Outfile.doc contains "e" and would conflict with the separator. The
    // other texts here avoid a lower-case "e" for the same reason.
    d.reportName = "R.doc";
    d.variables = {{"X", 12, "D", "010121", "r"}};
    d.equations = {{"Eq", "X*2", ""}};
    d.freeTexts = {{"T", "N"}};
    ReportDiagram g;
    g.staples = 2;
    g.levels = 2;
    // Only staple 2 and its level 1 are filled; the other entries within the counts keep their
    // defaults and must survive the round trip too.
    g.staple[2] = {3, "S", 1};
    g.level[2][1] = {7, "L", 1, "I"};
    g.yAxis = {1, 2, 3, 4, 5};
    d.diagrams.push_back(g);
    const auto bytes = ReportDefinitionBytes(d);
    ASSERT_TRUE(bytes);
    const ReportDefinitionRead r = ReadReportDefinition(*bytes);
    ASSERT_TRUE(r.definition) << r.message;
    EXPECT_EQ(*r.definition, d);
    // Numbers are written with digits and "-": neither can separate.
    d.separator = "1";
    std::string why;
    EXPECT_FALSE(ReportDefinitionBytes(d, &why));
    EXPECT_FALSE(why.empty());
    d.separator = "-";
    // The reason argument may be left out; the refusal is the same.
    EXPECT_FALSE(ReportDefinitionBytes(d));
}

TEST(ReportDefinitionFile, ADefinitionTooLongToReadBackIsNotWritten) {
    ReportDefinition d;
    ReportDiagram g;
    g.staples = 5;
    g.levels = 5;
    // 36 lines a diagram: 280 of them need 10 080 lines.
    d.diagrams.assign(280, g);
    std::string why;
    EXPECT_FALSE(ReportDefinitionBytes(d, &why));
    EXPECT_NE(why.find("10000 lines"), std::string::npos);
    // 270 diagrams need 9720 lines, and the 13 lines of an empty definition bring that to 9733,
    // under the limit.
    d.diagrams.resize(270);
    const auto bytes = ReportDefinitionBytes(d);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(ReadReportDefinition(*bytes).definition);
}

TEST(ReportDefinitionFile, UnreadableFilesAreRefusedWithAMessage) {
    const std::string good = *ReportDefinitionBytes(Full());
    std::string tooLong = Cp("¤\r\n");
    // With the separator line this makes 10001 lines, one more than is read.
    for (int i = 0; i < 10000; ++i) tooLong += "x\r\n";
    std::string shortAxis = good;
    const std::size_t at = shortAxis.find("Yax(1)");
    // Replaces the text up to, but not including, the CR LF, so the line stays terminated and the
    // only defect is an axis with two of its five numbers. Had the key not been found, replace
    // would throw, so an unaltered file cannot slip through.
    shortAxis.replace(at, shortAxis.find("\r\n", at) - at, Cp("Yax(1)¤0¤100"));
    std::string manyStaples = good;
    const std::size_t st = manyStaples.find("NrOfStapesv(1)");
    manyStaples.replace(st, manyStaples.find("\r\n", st) - st, Cp("NrOfStapesv(1)¤9"));
    for (const std::string& bad :
         {std::string("\r\nMultireport¤0\r\n"), std::string(), tooLong, shortAxis, manyStaples,
          Cp("¤\r\nNrReffile¤5000\r\n")}) {
        const ReportDefinitionRead r = ReadReportDefinition(bad);
        EXPECT_FALSE(r.definition);
        EXPECT_FALSE(r.message.empty());
    }
    // Exactly 10 000 lines are read.
    std::string limit = Cp("¤\r\n");
    // Starts at 1 because the separator line counts towards the 10000. The "x" lines match no key
    // and do not cause a refusal.
    for (int i = 1; i < 10000; ++i) limit += "x\r\n";
    EXPECT_TRUE(ReadReportDefinition(limit).definition);
}

TEST(ReportDefinitionFile, SavingIsAtomicAndRefusesTextsThatWouldSplit) {
    test::TempDir tmp;
    const auto file = tmp / "Rapport.KD7Report";
    std::string why;
    ASSERT_TRUE(SaveReportDefinition(Full(), file, &why)) << why;
    const ReportDefinitionRead r = OpenReportDefinition(file);
    ASSERT_TRUE(r.definition) << r.message;
    EXPECT_EQ(*r.definition, Full());
    // An equation name holding the separator would split its line: refused,
    // and the file on disk stays as it was.
    ReportDefinition bad = Full();
    bad.equations[0].name = "Ra¤tio";
    EXPECT_FALSE(SaveReportDefinition(bad, file, &why));
    // The message counts equations from 1, so equations[0] is nr 1.
    EXPECT_NE(why.find("Name of equation nr 1"), std::string::npos);
    bad = Full();
    // A definition may hold the separator but not a line break, and a lone CR or LF is enough to
    // be refused.
    bad.equations[1].definition = "1+\r2";
    EXPECT_FALSE(SaveReportDefinition(bad, file, &why));
    bad = Full();
    bad.freeTexts[0].text = "two\nlines";
    EXPECT_FALSE(SaveReportDefinition(bad, file, &why));
    // Reads the file after all three refusals, so none of them may have touched it.
    EXPECT_EQ(*OpenReportDefinition(file).definition, Full());
    EXPECT_FALSE(OpenReportDefinition(tmp / "missing.KD7Report").definition);
}

TEST(ReportDefinitionFile, SeparatorChoiceAndNameChecks) {
    ReportDefinition d = Full();
    // "0" is in the first variable's code string before anything else.
    EXPECT_EQ(SeparatorConflict(d, "0"), "Codestring of variable nr 1");
    EXPECT_EQ(SeparatorConflict(d, "H"), "Name of template name nr 1");
    EXPECT_EQ(SeparatorConflict(d, "/"), "Name of file nr 1");
    // A character only an equation name holds is found too; one only an
    // equation's definition holds is harmless (it runs to the line's end).
    EXPECT_EQ(SeparatorConflict(d, "q"), "Name of equation nr 2");
    EXPECT_EQ(SeparatorConflict(d, "*"), std::nullopt);
    EXPECT_EQ(SeparatorConflict(d, "~"), std::nullopt);
    std::string message;
    // The last argument is the number of the item being named, which may keep its own name; 0
    // exempts nothing. The results seen here are 0 for a free name, 1 for one taken by a variable,
    // diagram or equation, 2 for one holding the separator and 3 for a level's name.
    EXPECT_EQ(CheckMallName(d, "Heat", 0), 1);
    EXPECT_EQ(CheckMallName(d, "Heat", 1001), 0);  // its own name
    EXPECT_EQ(CheckMallName(d, "Graph2", 0), 1);
    // Equations are numbered from 3001: "Sq" is the second, so 3002 may keep the name while 3001
    // finds it taken.
    EXPECT_EQ(CheckMallName(d, "Sq", 3002), 0);
    EXPECT_EQ(CheckMallName(d, "Sq", 3001), 1);
    EXPECT_EQ(CheckMallName(d, "Lvl111", 0), 3);
    EXPECT_EQ(CheckMallName(d, "New¤name", 0, &message), 2);
    EXPECT_EQ(message,
              "You cant use the ¤ sign in this name. ¤ is a the character that split strings apart (You can change "
              "it in options)");
    EXPECT_EQ(CheckMallName(d, "Fresh", 0), 0);
}

}  // namespace
