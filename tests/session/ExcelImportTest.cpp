// The import of a "50 + projekt" sheet into the project: the cells land
// where the sheet's map puts them, row 99 chooses the standard-year site, a
// complete import recalculates, and any bad cell is a message naming it with
// the project left exactly as it was.
#include "session/ExcelImport.h"

#include "files/ProjectDump.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/BinaryIO.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWorkbook.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "../climate/SvebyTestFiles.h"
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace kd7 {
namespace {

namespace fs = std::filesystem;


// Joins the recorded messages for the output of a failing check, each followed by " | "; the
// result is empty when nothing was said.
std::string Said(const ScriptedUserDialogs& ui) {
    std::string all;
    for (const std::string& m : ui.messages()) all += m + " | ";
    return all;
}

using Cells = std::map<int, std::variant<double, std::string>>;

// A complete sheet in one column: a small house.
Cells HouseSheet() {
    Cells c;
    c[4] = 1000.0;   // floor area
    c[6] = 2600.0;   // volume
    c[7] = 2.0;      // storeys
    c[8] = 0.5;
    c[9] = 0.6;
    // The values rise by 0.01 a row, from 0.20 in row 14 to 0.27 in row 21, so a row that lands in
    // another row's element fails the check.
    for (int r = 14; r <= 21; ++r) c[r] = 0.2 + 0.01 * (r - 14);
    for (int r = 22; r <= 25; ++r) c[r] = 2.0;
    for (int r = 27; r <= 38; ++r) c[r] = 1.0 + 0.01 * (r - 27);
    for (int r = 39; r <= 42; ++r) c[r] = 35.0;
    // Rows 72 to 78 get 0.1 to 0.7. Row 74 gets 0.3 here and is overwritten with the choice number
    // 3 on the next line, so the two lines must keep this order.
    for (int r = 72; r <= 78; ++r) c[r] = 0.1 * (r - 71);
    c[74] = 3.0;
    c[87] = 480.0;
    c[88] = 0.15;
    c[89] = 40.0;
    c[99] = std::string("lund");
    return c;
}

// Writes the cells into one column of a new workbook. Unless that column is 6 itself, column 6
// gets 7777 in the same rows, so an import that reads the wrong column brings in a figure that no
// check accepts.
void WriteSheet(const fs::path& file, const Cells& cells, int column, const std::string& sheet = kImportSheet) {
    XlsxWorkbook wb;
    wb.SheetName(sheet);
    wb.Text(1, 1, "50 + projekt");
    for (const auto& [row, v] : cells) {
        // get_if gives null when the variant holds a string, so each cell is written either as a
        // number or as text, never as both.
        if (const double* d = std::get_if<double>(&v)) wb.Number(row, column, *d);
        else wb.Text(row, column, std::get<std::string>(v));
        // The other variants' columns hold what must not be taken.
        if (column != 6) wb.Number(row, 6, 7777);
    }
    wb.Save(file);
}

// The order of the members matters: data and book are built from tmp, and the session holds a
// pointer to ui. Members are destroyed in reverse, so the session goes before the dialogs and the
// folder it uses.
struct ExcelImportSession : ::testing::Test {
    test::TempDir tmp;
    fs::path data = tmp.path() / "data";
    fs::path book = tmp.path() / "indata.xlsx";
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    int lund = 0;

    void SetUp() override {
        // The test adds climate files, so it works on a copy and leaves the source tree's data
        // folder as it was. The files are in place before the session is made.
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
        const fs::path sveby = data / "climate" / "Sveby16";
        fs::create_directories(sveby);
        WriteFileAtomic(sveby / "57401 Malmo.clm", test::ReferenceClimateFile(data));
        WriteFileAtomic(sveby / "Lund2016.csv", test::SvebyHourFileText(test::SquareDay));
        HeadlessOptions o = test::QuietOptions();
        o.dataDir = data;
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        const SVEBY16_DataClass& sites = session->project().climate.standardYear.SvebySites;
        // Sites count from 1 up to and including NrOfSite. The exact name is compared here,
        // without FindStandardSite, so lund is an independent answer to test that function
        // against.
        for (int i = 1; i <= sites.NrOfSite; ++i)
            if (sites.SiteName(i, 0) == "Lund") lund = i;
        // FindStandardSite answers 0 for no match, so a lund left at 0 would let a failed lookup
        // pass as a correct one.
        ASSERT_GT(lund, 0);
    }
    // Text form of the project, used only to compare before and after. The slab fields and the
    // site choice are appended so that a change in them shows whether or not GlobalsDumpText
    // covers them.
    std::string dump() const {
        const KD7module& p = session->project();
        const GroundSlab_Class& s = p.envelope.BuildingShield.BaseOfBuilding.GroundSlab;
        return GlobalsDumpText(p, DumpContext{}) + std::to_string(s.Slab1) + std::to_string(s.Slab2) +
               std::to_string(s.Slab3) + std::to_string(s.Slab5) + std::to_string(p.climate.tables.Kl_SvebyNr) +
               p.climate.standardYear.Ks_SvebySiteName;
    }
};

TEST_F(ExcelImportSession, TheChosenColumnLandsByTheMapAndTheProjectIsRecalculated) {
    WriteSheet(book, HouseSheet(), 7);  // G: "Tuning values"
    KD7module& p = session->project();
    // Cleared by hand after the calculation in SetUp, so that the true expected at the end can
    // only come from the import's own recalculation.
    p.results.ResultsCurrent = false;
    ASSERT_EQ(ImportExcelFile(*session, book, 1), ExcelImportOutcome::Imported) << Said(ui);
    const BuildingInput& b = p.building;
    EXPECT_FLOAT_EQ(b.Bv_Totalyta, 1000);
    // Row 4 divided by row 7: 1000 / 2 = 500.
    EXPECT_FLOAT_EQ(b.Bv_Floor(0), 500);  // area per storey
    EXPECT_FLOAT_EQ(b.Bv_Floor(1), 1000);
    EXPECT_FLOAT_EQ(b.Bv_Floor(2), 1000);
    EXPECT_FLOAT_EQ(b.Bv_Floor(3), 2);
    EXPECT_FLOAT_EQ(b.Bv_VOLYM, 2600);
    EXPECT_NE(b.Bl_VolChange, 0);
    EXPECT_EQ(b.Bl_AreaPerPlane, 0);
    EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(b.Bv_Leaking2, 0.6f);
    // Storage order: element k of (0..3, 0..3) is (k mod 4, k div 4), of (0..4, 0..4) (k mod 5, k div 5).
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 0), 0.2f);   // row 14, element 0
    // Rows 22 to 25 hold a choice number, not the value itself: 2 is stored as 0.02. Element 4 is
    // (4 mod 4, 4 div 4) = (0, 1).
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 1), 0.02f);  // row 22 holding 2, element 4
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), 0.24f);  // row 18, element 8
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 0), 1.0f);   // row 27, element 0
    // The window groups do not follow storage order: rows 31, 35 and 39 start at elements 15, 10
    // and 5. With five elements to a column, 15 is (0, 3), and the value is 1.0 + 0.01 * (31 - 27)
    // = 1.04.
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 3), 1.04f);  // row 31, element 15
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 2), 1.08f);  // row 35, element 10
    // The sheet gives per cent and the project a fraction: 35 becomes 0.35.
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 1), 0.35f);  // row 39 holding 35, element 5
    // Wall rows 14 to 25 are three groups of four, and window rows 27 to 42 four groups of four.
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(b.Bl_Wall(i), 4);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(b.Bl_Window(i), 4);
    EXPECT_FLOAT_EQ(b.Bv_Roof(0), 0.1f);
    EXPECT_FLOAT_EQ(b.Bv_Roof(1), 0.0075f);  // row 74 holding 3
    EXPECT_FLOAT_EQ(b.Bv_Roof(2), 0.2f);     // row 73
    // The last two rows cross over: row 78 goes to element 5 and row 77 to element 6.
    EXPECT_FLOAT_EQ(b.Bv_Roof(5), 0.7f);     // row 78
    EXPECT_FLOAT_EQ(b.Bv_Roof(6), 0.6f);     // row 77
    EXPECT_FLOAT_EQ(b.Bv_Roof(7), 0);
    // Row 87 lands in two places, here and in Slab2 below.
    EXPECT_FLOAT_EQ(b.Bv_Base(0), 480);
    EXPECT_FLOAT_EQ(b.Bv_Base(1), -999);
    const GroundSlab_Class& s = p.envelope.BuildingShield.BaseOfBuilding.GroundSlab;
    EXPECT_FLOAT_EQ(s.Slab2, 480);
    EXPECT_FLOAT_EQ(s.Slab3, 0.15f);
    EXPECT_FLOAT_EQ(s.Slab5, 40);
    EXPECT_EQ(p.climate.tables.Kl_SvebyNr, lund);
    EXPECT_EQ(p.climate.Kl_ClimateIdOption, 0);
    EXPECT_EQ(session->options().Ps_ChangedInput, kImportChangedInput);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

TEST_F(ExcelImportSession, ABadCellIsAMessageNamingItAndTheProjectStaysAsItWas) {
    struct Case {
        int row;
        std::variant<double, std::string> value;
        const char* said;
    };
    // Each case spoils one cell of an otherwise complete sheet, so the refusal and the cell named
    // can only be due to that cell.
    const Case cases[] = {
        {7, 0.0, "G7"},                       // no storeys: the area per storey would divide by 0
        {14, std::string("tjock"), "G14"},    // a text where a number belongs
        {22, 4.0, "G22"},                     // thermal-bridge number outside 1..3
        {74, 0.0, "G74"},
        {42, std::string("35 %"), "G42"},
        {99, std::string("Atlantis"), "G99"}, // no such site
        {99, std::string(""), "G99"},
    };
    session->options().Ps_ChangedInput = "before";
    // Taken once, before the loop, so a change left behind by one case also fails the cases after
    // it.
    const std::string before = dump();
    for (const Case& c : cases) {
        Cells cells = HouseSheet();
        cells[c.row] = c.value;
        WriteSheet(book, cells, 7);
        // Without this, the message of an earlier case could satisfy a later one: the last two
        // cases both expect G99.
        ui.clear();
        EXPECT_EQ(ImportExcelFile(*session, book, 1), ExcelImportOutcome::Refused) << c.said;
        EXPECT_TRUE(ui.saidContaining(std::string("ERROR! ") + c.said)) << c.said << Said(ui);
        EXPECT_EQ(dump(), before) << c.said;
        EXPECT_EQ(session->options().Ps_ChangedInput, "before") << c.said;
    }
    // A workbook without the sheet, and a file that is no workbook.
    WriteSheet(book, HouseSheet(), 7, "Blad1");
    ui.clear();
    EXPECT_EQ(ImportExcelFile(*session, book, 1), ExcelImportOutcome::Refused);
    EXPECT_TRUE(ui.saidContaining("BYGGNAD")) << Said(ui);
    WriteFileAtomic(book, std::string("not a workbook"));
    EXPECT_EQ(ImportExcelFile(*session, book, 1), ExcelImportOutcome::Refused);
    EXPECT_EQ(dump(), before);
}

TEST_F(ExcelImportSession, TheSiteIsTheFirstWhoseNameContainsTheTextWhateverItsCase) {
    const SVEBY16_DataClass& sites = session->project().climate.standardYear.SvebySites;
    const int stockholm = FindStandardSite(sites, "stockholm");
    ASSERT_GT(stockholm, 0);
    EXPECT_NE(ToLowerUtf8(sites.SiteName(stockholm, 0)).find("stockholm"), std::string::npos);
    // Together with the check above, this proves that the match is the first one: no site with a
    // lower number contains the text.
    for (int i = 1; i < stockholm; ++i)
        EXPECT_EQ(ToLowerUtf8(sites.SiteName(i, 0)).find("stockholm"), std::string::npos) << i;
    EXPECT_EQ(FindStandardSite(sites, "STOCKHOLM"), stockholm);
    // lund was found by its exact name, so this also requires that no earlier site's name contains
    // "lund".
    EXPECT_EQ(FindStandardSite(sites, "LuNd"), lund);
    EXPECT_EQ(FindStandardSite(sites, ""), 0);
    EXPECT_EQ(FindStandardSite(sites, "Atlantis"), 0);
}

}  // namespace
}  // namespace kd7
