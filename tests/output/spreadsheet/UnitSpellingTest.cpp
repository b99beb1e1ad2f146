// The files the program writes for a calculated office, in English and in
// Swedish: kd7calc's text and result workbook as a user writes them, and the
// regulation check's compliance sheet. A unit has one spelling in all of them
// ("W/m²·°C" for a U-value, "l/s,m²" for an air flow per floor area), and
// the workbook's row texts are spelt right.
#include "model/regulation/BBRText13Sheet.h"

#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "platform/ZipPackage.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "LanguageFiles.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Runs kd7calc in `dir`; its exit code, -1 when it did not end by itself.
int Kd7calc(const fs::path& dir, const std::string& args) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && timeout 300 '" + bin.string() + "' " + args +
                            " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Every text a workbook holds: its shared strings and its sheets' inline texts.
std::string WorkbookText(const fs::path& book) {
    std::string all;
    for (auto& [name, part] : ReadPackageParts(ReadFileBytes(book), [](TextPiece, const std::string& p) {
             throw std::runtime_error("damaged " + p);
         }))
        if (name == "xl/sharedStrings.xml" || name.rfind("xl/worksheets/", 0) == 0) all += part + "\n";
    return all;
}

std::string SheetText(const BBRText13Sheet& s) {
    std::string all;
    for (const BBRSheetLine& l : s.Lines) all += l.Text + "\n";
    return all;
}

// The spellings a unit must not have besides its own, and misspelt words.
const char* const kOtherUValueUnits[] = {"W/m²K", "W/m²,°C", "W/m² K", "W/m2K", "W/m²·K", "W/(m²·K)", "W/(m²K)"};
const char* const kOtherAirFlowUnits[] = {"l/s.m²", "l/s m²", "l/s·m²", "l/s,m2", "l/sm2", "l/s/m²"};
const char* const kTypos[] = {"värmne", "Kylmasin", "Masiner", "Varmvatten varme"};

void ExpectOneSpelling(const std::string& what, const std::string& text) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(text.empty());
    for (const char* u : kOtherUValueUnits) EXPECT_EQ(text.find(u), std::string::npos) << u;
    for (const char* u : kOtherAirFlowUnits) EXPECT_EQ(text.find(u), std::string::npos) << u;
    for (const char* w : kTypos) EXPECT_EQ(text.find(w), std::string::npos) << w;
}

// Edition 24 judges specific energy and the mean U-value on its compliance
// sheet and adds to the limits for the office's 0.50 l/s,m² (above 0.35);
// edition 33 judges the primary-energy number on a sheet of its own.
TEST(UnitSpelling, EveryWrittenFileOfTheOfficeSpellsEachUnitOneWay) {
    test::TempDir tmp;
    ASSERT_EQ(Kd7calc(tmp.path(), "--new office --site Stockholm --save office.kd7"), 0)
        << ReadFileText(tmp / "err.txt");
    struct Case {
        int edition;
        const char* language;
    };
    const Case cases[] = {{24, "en"}, {24, "sv"}, {33, "en"}, {33, "sv"}};
    for (const Case& k : cases) {
        const bool en = std::string(k.language) == "en";
        const std::string name = std::to_string(k.edition) + k.language;
        SCOPED_TRACE("edition " + std::to_string(k.edition) + " " + k.language);

        ASSERT_EQ(Kd7calc(tmp.path(), "office.kd7 --edition " + std::to_string(k.edition) + " --language " +
                                          k.language + " --export-workbook " + name + ".xlsx"),
                  0)
            << ReadFileText(tmp / "err.txt");
        const std::string text = ReadFileText(tmp / "out.txt");
        ExpectOneSpelling("text", text);
        // The mean U-value, its limit and the verdict's line: each with the one unit.
        std::size_t lines = 0;
        for (std::size_t at = text.find(" W/m²·°C"); at != std::string::npos; at = text.find(" W/m²·°C", at + 1))
            ++lines;
        EXPECT_EQ(lines, 3u) << text;

        const std::string book = WorkbookText(tmp / (name + ".xlsx"));
        ExpectOneSpelling("workbook", book);
        EXPECT_NE(book.find("[W/m²·°C]"), std::string::npos);
        if (!en) {
            for (const char* row : {">Radiatorvärme<", ">El Kylmaskin vattenkrets<", ">El Kylmaskin batteri<",
                                    ">Trans.fasader exkl fönster<"})
                EXPECT_NE(book.find(row), std::string::npos) << row;
        }

        ScriptedUserDialogs ui;
        auto session = test::OfficeOnEdition(ui, k.edition);
        ASSERT_NE(session, nullptr);
        session->Calculate("regulation");
        const KD7module& p = session->project();
        ASSERT_TRUE(p.results.ResultsCurrent);
        const Texts tx = test::LanguageFile(en ? "english.cod" : "svenska.cod");
        const char sign = en ? '.' : ',';
        const std::string& climate = p.climate.tables.MyClimate.Name;
        const BBRText13Sheet sheet = k.edition >= 29 ? FillBBRText29(p.run.RegulationCheckRun, climate,
                                                                     p.building.Bv_Totalyta, false, ui, sign, tx)
                                                     : FillBBRText13(p.run.RegulationCheckRun, climate,
                                                                     p.building.Bv_Totalyta, sign, tx);
        const std::string s = SheetText(sheet);
        ExpectOneSpelling("check sheet", s);
        EXPECT_NE(s.find("[W/m²·°C]"), std::string::npos) << s;
        if (k.edition == 24) {
            EXPECT_NE(s.find("l/s,m²"), std::string::npos) << s;
        }
    }
}

}  // namespace
}  // namespace kd7
