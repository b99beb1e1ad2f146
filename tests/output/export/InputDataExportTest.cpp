// The input-data export's text, block by block, with labels shown as L(n)
// so that each line can be read against what the block must write.
#include "output/export/InputDataExport.h"
#include "files/DefaultInputSets.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// Fills a project by hand, runs the export's block writers over it and compares the text with
// literal lines. Labels come from a stub look-up that returns the number itself, so a failed
// comparison shows which label was written. The source refers to the fixture's own project and
// schedules, so a test can change a value and export again at once. Block and Heat return one
// block's text, which LinesOf and Cells then take apart.
InputExportTexts Texts() {
    InputExportTexts t;
    t.languageText = [](int n) { return "L(" + std::to_string(n) + ")"; };
    t.decimalSign = ',';
    t.yearWord = "år";
    return t;
}

// Splits at CR LF only, so a lone LF stays inside its line and shows in a comparison. A final CR
// LF adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b", and an empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Empty cells between tabs count, but a tab at the very end adds none: "a\t\tb\t" gives three
// cells. An empty line gives no cells.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string c;
    while (std::getline(in, c, '\t')) cells.push_back(c);
    return cells;
}

// The project and the schedules are declared before src, which refers to them; members are
// destroyed in reverse order, so src goes first. GoogleTest builds a new fixture for each test, so
// no change carries over.
struct InputExport : ::testing::Test {
    KD7module p;
    ShemaGrupp schedules;
    InputExportSource src{p, &schedules, 1};
    InputExportTexts t = Texts();
    InputExportOptions o;

    // Two room types whose area shares add up to 100 %, so that averages weighted by area can be
    // worked out by hand.
    void SetUp() override {
        p.loads.Ll_Max_rumstyper = 2;
        p.loads.Lv_diff_area(1) = 12.5f;
        p.loads.Lv_diff_area(2) = 87.5f;
    }
    std::string Block(void (*f)(const InputExportSource&, const InputExportTexts&, std::string&)) {
        std::string out;
        f(src, t, out);
        return out;
    }
    // The heat writer also takes the options, so it does not fit the function pointer of Block. It
    // gets o as it stands at each call, which lets a test change a box and export again.
    std::string Heat() {
        std::string out;
        ExportInternalHeatBlock(src, o, t, out);
        return out;
    }
};

TEST_F(InputExport, DesignOptionsWriteTheFourBlocksInOrderAndNothingElse) {
    const std::string text = InputDataExportText(src, o, t);
    const std::size_t identity = text.find("L(832)"), constructions = text.find("L(839)"),
                      heat = text.find("L(878)"), system = text.find("L(892)");
    ASSERT_EQ(identity, 0u);
    EXPECT_LT(identity, constructions);
    EXPECT_LT(constructions, heat);
    EXPECT_LT(heat, system);
    // L(817) and L(982) open the extra-electricity block with and without users, and L(818) is the
    // hot-water block's whole text for sizing method 3. The default options leave these blocks
    // out.
    for (const char* absent : {"L(955)", "L(818)", "L(817)", "L(982)"}) EXPECT_EQ(text.find(absent), std::string::npos);
    // Every line ends with CR LF.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(InputExport, NothingChosenGivesAnEmptyTextAndAFileOfOneLineEnd) {
    InputExportOptions none;
    none.identity = none.constructions = none.climateSystem = false;
    // The heat block is left out by the number 3, not by a flag of its own.
    none.internalHeat = 3;
    const std::string text = InputDataExportText(src, none, t);
    EXPECT_EQ(text, "");
    test::TempDir dir;
    const auto file = dir.path() / "indata.txt";
    WriteInputDataFile(file, text);
    // Binary mode keeps CR LF as two bytes on Windows, where text mode would turn it into one.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The first three bytes are the UTF-8 byte order mark, which is written even when there is no
    // text.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\r\n");
}

TEST_F(InputExport, IdentityLinesAreLabelAndTextWithoutTab) {
    // Each field under the label that names it in the identification window.
    const char* values[7] = {"Client AB", "House 7", "A-42", "Prepared", "Checked", "", "Main st 1"};
    for (int k = 0; k < 7; ++k) p.record.Bs_beskriv(k) = values[k];
    p.record.Bs_beskriv(7) = "not exported";
    const auto lines = LinesOf(Block(ExportIdentityBlock));
    // The sixth field is empty and still gets its line, the label alone. Comparing the whole list
    // also catches an extra line for the eighth field.
    const std::vector<std::string> want = {"L(832)Client AB", "L(833)House 7",   "L(2476)A-42", "L(835)Prepared",
                                           "L(836)Checked",   "L(983)",          "L(2475)Main st 1"};
    EXPECT_EQ(lines, want);
}

TEST_F(InputExport, ExtraElectricityLeavesOutUsersWithoutPower) {
    auto& l = p.loads;
    l.Bv_Antal_ExtraEl = 2;
    l.Bv_ExtraEl(0) = {"Hiss", 2, 1000, 1, 0.5f, 0, 0, 1.5f};
    // Within the count of two, but left out for want of power. Heading, column line and "Hiss"
    // make up the three lines.
    l.Bv_ExtraEl(1) = {"Av", 1, 100, 0, 0, 0, 0, 0};
    // Beyond the records in use: never written.
    l.Bv_ExtraEl(2) = {"Rest", 1, 100, 0, 0, 0, 0, 9};
    auto lines = LinesOf(Block(ExportExtraElectricityBlock));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "L(817)");
    EXPECT_EQ(lines[1], "L(837)\tL(984)\tL(985)\tL(684)\tData_1\tData_2\tData_3\tL(989)");
    EXPECT_EQ(lines[2], "Hiss\t2\t1000\t1\t0,5\t0\t0\t1,5");
    // Now neither record in use has power, and the single line L(982) replaces both the heading
    // and the column line.
    l.Bv_ExtraEl(0).Effekt = 0;
    EXPECT_EQ(Block(ExportExtraElectricityBlock), "L(982)\r\n");
}

TEST_F(InputExport, ConstructionsHaveThirtyFiveLinesWithHeavinessInWords) {
    auto& b = p.building;
    p.climate.tables.Ks_SiteName = "Stockholm";
    b.Bv_VOLYM = 1500;
    b.Bv_Totalyta = 600;
    b.Bv_Wall(0, 1) = 1;
    b.Bv_Wall(1, 1) = 1.5f;
    b.Bv_Window(4, 0) = 99;  // the fifth position is not written
    b.Bv_Window(0, 0) = 12.5f;
    const std::string text = Block(ExportConstructionsBlock);
    const auto lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[1], "L(1467):\tStockholm");
    // 1500 / 600 = 2.5, volume per floor area.
    EXPECT_EQ(lines[2], "L(374)\t2,5");
    EXPECT_EQ(Cells(lines[3]).size(), 4u);  // two label-value pairs
    EXPECT_EQ(lines[7], "\tL(846)\tL(847)\tL(848)\tL(849)");
    // The first index of Bv_Wall is the position across the row. A heaviness of 1 becomes the word
    // L(370), an untouched 0 becomes L(369), and 1.5, which matches neither, is written as a
    // figure with two decimals.
    EXPECT_EQ(lines[9], "L(851)\tL(370)\t1,50\tL(369)\tL(369)");
    EXPECT_EQ(lines[11], "L(853)\t12,5\t0\t0\t0");
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // the prefix alone.
    EXPECT_EQ(lines[12].rfind("L(1863)", 0), 0u);
    // This searches the whole block, so no label number or other figure in it may contain 99.
    EXPECT_EQ(text.find("99"), std::string::npos);
    EXPECT_EQ(lines[18].rfind("\tL(860)\t", 0), 0u);
    // No floor area: the volume per area stays empty instead of dividing by zero.
    b.Bv_Totalyta = 0;
    EXPECT_EQ(LinesOf(Block(ExportConstructionsBlock))[2], "L(374)\t");
}

TEST_F(InputExport, InternalHeatRowsByRoomTypeOrAsAverages) {
    auto& l = p.loads;
    // Only the room type, the last index, changes the load: 10 for the first and 20 for the
    // second. Averages can therefore differ from these figures only through the area shares.
    for (int j = 1; j <= 3; ++j)
        for (int d = 1; d <= 2; ++d)
            for (int per = 1; per <= 2; ++per)
                for (int r = 1; r <= 2; ++r) {
                    l.Lv_Load(1, j, d, per, r) = static_cast<float>(r * 10);
                    l.Lv_SamEne(1, j, d, per, r) = 0.5f;
                }
    // Both boxes ticked: the room-type cell and 3 × 2 × 4 cells.
    auto lines = LinesOf(Heat());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "L(876)\tL(879)\t\t\t\t\t\t\t\tL(880)\t\t\t\t\t\t\t\tL(881)");
    auto row = Cells(lines[4]);
    // One room-type cell and 24 figures.
    ASSERT_EQ(row.size(), 25u);
    EXPECT_EQ(row[0], "01(12,50%)");
    EXPECT_EQ(row[1], "10,00");
    EXPECT_EQ(row[2], "00,50");
    EXPECT_EQ(Cells(lines[5])[0], "02(87,50%)");
    // Both clear: one average row of 12 cells, (10·12.5 + 20·87.5) / 100 = 18.75 times 0.5.
    o.roomSplit = o.simultaneity = false;
    lines = LinesOf(Heat());
    ASSERT_EQ(lines.size(), 5u);
    // The heading's tabs follow the number of cells below it: four for each load type here,
    // against eight with both boxes ticked.
    EXPECT_EQ(lines[1], "L(879)\t\t\t\tL(880)\t\t\t\tL(881)");
    EXPECT_EQ(lines[2], "L(797)\t\tL(796)\t\tL(797)\t\tL(796)\t\tL(797)\t\tL(796)\t\t");
    row = Cells(lines[4]);
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[0], "18,75");
    // Choices 1 and 2 give the same text as 0.
    const std::string complete = Heat();
    o.internalHeat = 2;
    EXPECT_EQ(Heat(), complete);
    // No area shares at all: averages of 0, not of a division by 0.
    l.Lv_diff_area(1) = l.Lv_diff_area(2) = 0;
    row = Cells(LinesOf(Heat())[4]);
    // The size is checked first, because the loop below would pass on an empty row without
    // comparing anything.
    ASSERT_EQ(row.size(), 12u);
    for (const std::string& c : row) EXPECT_EQ(c, "00,00");
}

TEST_F(InputExport, SchedulesAreNumberedAndListedWithTheirTimes) {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, {}};
    Shema& s = schedules.LShema(1, 2, 1, 1, msg);
    // Each row of Mat holds a start in minutes after midnight and a level: 450 is 07:30 and 1080
    // is 18:00. Ntal is 1 although two intervals are written, so it is the index of the last
    // interval; row 2 only gives that interval's end.
    s.Ntal = 1;
    s.Mat(0, 0) = 0, s.Mat(0, 1) = 1;
    s.Mat(1, 0) = 450, s.Mat(1, 1) = 2;
    s.Mat(2, 0) = 1080;
    s.Avg(1) = 3, s.Avg(2) = 4;
    const auto lines = LinesOf(Heat());
    // Room type 1, load type 2: the loads do not differ over the year, so
    // the schedule is written twice with the one running number.
    const auto row = Cells(lines[4]);
    // Cell 0 is the room type and cells 1 to 8 belong to load type 1, so load type 2 starts at
    // cell 9 and its second half at cell 13.
    EXPECT_EQ(row[9], "L(990)1");
    EXPECT_EQ(row[10], "03,00");
    EXPECT_EQ(row[13], "L(990)1");
    // Counted from the end: the schedule's heading and its two intervals close the block, listed
    // once although the row names the schedule twice.
    const std::size_t head = lines.size() - 3;
    EXPECT_EQ(lines[head], "L(886)1L(887)L(883)L(885)1L(888)2L(889)");
    EXPECT_EQ(lines[head + 1], "L(890)00:00L(891)07:30\t1");
    EXPECT_EQ(lines[head + 2], "L(890)07:30L(891)18:00\t2");
    // The end of the day reads 24:00 and does not wrap round to 00:00.
    EXPECT_EQ(ScheduleClock(1440), "24:00");
}

TEST_F(InputExport, ClimateSystemLines) {
    auto& v = p.ventilation;
    v.Bv_Systemval(1) = 7;
    v.Lv_MinTillatenTemp(1, 1) = 20;
    v.Lv_MaxTillatenTemp(1, 1) = 100;
    auto lines = LinesOf(Block(ExportClimateSystemBlock));
    EXPECT_EQ(lines[0], "L(892)");
    EXPECT_EQ(lines[1], "L(899)\t20");
    EXPECT_EQ(lines[2].rfind("L(903)", 0), 0u);
    // Active night cooling with start mode 4, without cooling and with the
    // airing's second table: L(944) ends its own line.
    v.Bv_Systemval(1) = 5;
    v.Bl_ForcedNightCool(1) = 1;
    v.AktivNattKyla.IndoorTempStartSet = 4;
    v.AktivNattKyla.UseCoolingset = 0;
    v.Bv_Fonsteroppning.Mode = 0;
    lines = LinesOf(Block(ExportClimateSystemBlock));
    EXPECT_EQ(lines[1], "L(893)\tl(3990)");
    bool startMode = false, cooling = false;
    // The whole line must match, so L(944) with anything after it would not count.
    for (const auto& line : lines) {
        if (line == "L(936)4,0)") startMode = true;
        if (line == "L(944)") cooling = true;
    }
    EXPECT_TRUE(startMode);
    EXPECT_TRUE(cooling);
}

TEST_F(InputExport, HotWaterShareAndKinds) {
    auto& q = p.loads.QVV;
    q.SizingMethod = 3;
    EXPECT_EQ(Block(ExportHotWaterBlock), "L(818)\r\n");
    q.SizingMethod = 0;
    q.DesignPowerAuto = 0;
    q.DayShare = 30;
    q.EnergyAuto = 1;
    q.Ene(0) = 25;
    auto lines = LinesOf(Block(ExportHotWaterBlock));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].rfind("L(957)\t", 0), 0u);
    EXPECT_EQ(lines[2], "L(972)1\t25kWh/m²,år");
    // The second share is the rest up to 100: 100 - 30 = 70.
    EXPECT_EQ(lines[3], "L(973)\t30\tL(974)\t70\t%");
    // Kind 1 writes the count twice.
    q.SizingMethod = 1;
    q.Apartments = 4;
    lines = LinesOf(Block(ExportHotWaterBlock));
    EXPECT_EQ(lines[2], "L(976)0\t4L(962)");
    EXPECT_EQ(lines[3], "L(977)0\t4L(962)");
}

// The highest allowed temperature's line: a figure, or "–" where the value
// stands for none (the dwelling set's 99, the editor's 999).
TEST_F(InputExport, AHighestTemperatureThatStandsForNoneIsADash) {
    auto& v = p.ventilation;
    v.Bv_Systemval(1) = 7;
    v.Lv_BörTemp(1, 1) = 21;
    // The last case reads its temperature from the dwelling set itself, so a new value there that
    // the export does not take for none fails here.
    const struct {
        float highest;
        const char* line;
    } cases[] = {{24, "L(902)\t24"}, {26.5f, "L(902)\t26,5"}, {99, "L(902)\t–"}, {999, "L(902)\t–"},
                 {DefaultSetTable(DefaultSet::Dwelling).maxTemp, "L(902)\t–"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        v.Lv_MaxTillatenTemp(1, 1) = c.highest;
        const auto lines = LinesOf(Block(ExportClimateSystemBlock));
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[2], "L(901)\t21");
        EXPECT_EQ(lines[3], c.line);
    }
}

}  // namespace
}  // namespace kd7
