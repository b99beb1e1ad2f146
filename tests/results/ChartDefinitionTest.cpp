/*
 * Checks how a chart definition and its legend styles are written as text lines, read back, and
 * refused when damaged. A line is a key followed by fields with kSep between them, and the Graph's
 * lines come before those of the Legends. LinesOf and Joined take the written bytes apart and put
 * them together again, so a test can change single lines in between. The load methods return a
 * problem or nothing, so a false result means success, while LoadChartFile returns true on success
 * and tells the user about a failure through the dialogs.
 */
#include "base/FieldFile.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartData.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/ChartFile.h"
#include "results/charts/FileReader.h"
#include "results/charts/LegendStyles.h"

#include <gtest/gtest.h>

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "TempDir.h"

using namespace kd7;

namespace {

// Writing and loading must use the same separator. It is a string because the sign takes more than
// one byte in UTF-8.
const std::string kSep = "¤";

std::string Written(const Graph& g, const Legends& l, char decimalSign = '.') {
    FieldFile out;
    // Graph first, then Legends, the same order in which the tests load the two from one reader.
    g.Save(out, kSep, decimalSign);
    l.Save(out, kSep, decimalSign);
    return out.bytes();
}

FileReader ReaderOf(const std::string& bytes) {
    FileReader r;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(r.loadBytes(bytes));
    return r;
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    FieldFile f = FieldFile::FromBytes(bytes);
    std::vector<std::string> lines;
    while (!f.atEnd()) lines.push_back(f.readLine());
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    FieldFile f;
    for (const auto& l : lines) f.writeLine(l);
    return f.bytes();
}

// A definition where every filed field differs from its default.
Graph Edited() {
    Graph g;
    g.LegendName = "Kontor";
    g.Stacking = 1;
    g.SerieLegent = 1;
    g.SeriePresent = 2;
    g.SerieCount = 3;
    for (int i = 1; i <= 3; ++i) {
        g.SerieRefIndex(i) = static_cast<std::int16_t>(i + 4);
        g.SerieRefIndexText(i) = "Värme " + std::to_string(i);
        g.SerieInfoIndex(i) = 2;
        g.SerieInfoText(i) = "Uppvärmning " + std::to_string(i);
        g.SerieFillColorAuto(i) = static_cast<std::int16_t>(i % 2);
        g.SerieFillColor(i) = 33023 * i;
    }
    g.FilePresent = 2;
    g.FileCount = 2;
    for (int i = 1; i <= 2; ++i) {
        // The references run 2, 1, so a reader that merely numbered the rows would not pass the
        // comparison.
        g.FileRefIndex(i) = static_cast<std::int16_t>(3 - i);
        g.FileRefText(i) = "Fil " + std::to_string(i);
        g.FileInfoIndex(i) = static_cast<std::int16_t>(i + 1);
        g.FileInfoText(i) = "info";
        g.FileInfoData(i) = "Rad " + std::to_string(i);
    }
    g.UsePrimAxis = 1;
    g.UseSecAxis = 1;
    g.UseCatAxis = 1;
    for (int k = 1; k <= 4; ++k) {
        g.PrimAxisAuto(k) = static_cast<std::int16_t>(k % 2);
        g.PrimAxisValue(k) = 0.5f * static_cast<float>(k);
        g.SecAxisAuto(k) = 1;
        g.SecAxisValue(k) = -1.25f * static_cast<float>(k);
        // Very small values show whether the written text keeps enough digits; a fixed number of
        // decimals could turn 1e-7 into 0.
        g.CatAxisValue(k) = 1e-7f * static_cast<float>(k);
    }
    g.CatAxLabAuto = 1;
    g.CatAxLabOrient = 2;
    // Filed in this order after the key, with 0x100 written as 256: Times New Roman, 8.25, 256, 7,
    // 3.
    g.StoreFont("Times New Roman", 8.25, 0x100, 7, 3);
    g.ScaleAuto = 0;
    g.SetScale(10, 20, 7000.5, 4000);
    // 12345.67 has no exact float form, so the text must carry enough digits to give the same
    // float back.
    g.SetSize(1, 2, 12345.67, 6543.21);
    return g;
}

}  // namespace

TEST(Graph, NewDefinition) {
    Graph g;
    EXPECT_EQ(g.SerieCount, 4);
    EXPECT_EQ(g.FileCount, 0);
    EXPECT_EQ(g.GraphType, 9);
    EXPECT_EQ(g.ScaleAuto, 1);
    EXPECT_EQ(Colorit(g.SerieFillColor(1)), (Rgb{255, 0, 0}));
    EXPECT_EQ(Colorit(g.SerieFillColor(2)), (Rgb{0, 255, 0}));
    EXPECT_EQ(Colorit(g.SerieFillColor(3)), (Rgb{0, 0, 255}));
    EXPECT_EQ(Colorit(g.SerieFillColor(4)), (Rgb{255, 255, 0}));
    // Series 1 to 4 have colours of their own; series 8 is still at 0.
    EXPECT_EQ(g.SerieFillColor(8), 0);
    EXPECT_EQ(g.Scales(3), 8000);
    EXPECT_EQ(g.Scales(4), 5000);
    EXPECT_EQ(g.Size(3), 9000);
    EXPECT_EQ(g.Size(4), 6000);
    EXPECT_EQ(g.SerieRefIndexText(65), "Serie 65");

    // A new definition writes its four series and no rows.
    FieldFile out;
    g.Save(out, kSep);
    const auto lines = LinesOf(out.bytes());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], "SerieCount¤4");
    EXPECT_EQ(lines[4], "SerieRef(1)¤0¤Serie 1");
    EXPECT_EQ(lines[6], "SerieFillColor(1)¤255");
    // Each series takes four lines from index 4 on, so the four series fill 4 to 19 and the file
    // fields start at 20. Adding a line per series moves these indexes.
    EXPECT_EQ(lines[4 + 16], "FilePresent¤0");
    EXPECT_EQ(lines[4 + 17], "FileCount¤0");
    EXPECT_EQ(lines[4 + 18], "UsePrimAxis¤0");
    EXPECT_EQ(lines.back(), "G.Size(1)¤0¤0¤9000¤6000");
}

TEST(Graph, TablesAndIndexChecks) {
    Graph g;
    g.SetVariablelistData(9, "b");
    g.SetVariablelistData(5, "a");
    // The count is the highest index filled, not the number of entries: two entries at 9 and 5
    // give 9, whatever order they came in.
    EXPECT_EQ(g.VariableCount, 9);
    // Table indexes may be fractional and are made whole, so 2.4 is row 2.
    g.SetVariableValue(2.4, 3.0, "12,5");
    EXPECT_EQ(g.GetVariableValue(2, 3), "12,5");
    EXPECT_THROW(g.SetFilelistData(100, "x"), RangeError);

    g.SeriePresent = 3;
    g.FilePresent = 5;
    g.SerieRefIndexText(3) = "three";
    // An index outside the table falls back to the present series, 3, instead of throwing as
    // SetFilelistData does.
    EXPECT_EQ(g.SerieRefText(70), "three");
    g.SerieRefIndex(5) = 42;
    // Here index 0 is replaced by FilePresent, 5, and not by SeriePresent, 3, which is why entry 5
    // was given the 42.
    EXPECT_EQ(g.SerieRefIndexAt(0), 42);
    g.SeriePresent = 65;
    // A present series of 65 is not accepted as the fallback either, which leaves series 1.
    EXPECT_EQ(g.SerieRefText(-1), "Serie 1");
    int i = 65;
    // The check returns the index to use and also writes it into its argument, so the caller's
    // variable changes from 65 to 5.
    EXPECT_EQ(g.ChckFileIndex(i), 5);
    EXPECT_EQ(i, 5);

    g.StoreFont("Arial", 9, std::nullopt, std::nullopt, 1);
    // Arguments given as nullopt keep what is stored: the size stays 9 while the style goes from 1
    // to 2.
    g.StoreFont("", std::nullopt, std::nullopt, std::nullopt, 2);
    EXPECT_EQ(g.FontName, "Arial");
    EXPECT_EQ(g.FontSize, 9);
    EXPECT_EQ(g.FontStyle, 2);
}

TEST(Graph, RoundTripWithEitherDecimalSign) {
    for (char sign : {'.', ','}) {
        const Graph edited = Edited();
        Legends l;
        FileReader r = ReaderOf(Written(edited, l, sign));
        Graph g;
        // Set before loading, to show that load leaves the members alone that the file does not
        // hold.
        g.GraphType = 3;
        g.SetVariablelistData(1, "kept");
        // load is not told which decimal sign was used; it has to read 0.5 and 0,5 alike.
        ASSERT_FALSE(g.load(kSep, r)) << sign;
        EXPECT_EQ(g.GraphType, 3);  // not filed
        EXPECT_EQ(g.VariableList(1), "kept");
        // Members that are not filed are copied over first, so the comparison below covers just
        // what went through the text.
        g.GraphType = edited.GraphType;
        g.VariableList = edited.VariableList;
        g.VariableCount = edited.VariableCount;
        EXPECT_TRUE(g == edited) << sign;
        EXPECT_EQ(g.PrimAxisValue(1), 0.5f);
        EXPECT_EQ(g.CatAxisValue(1), 1e-7f);
        EXPECT_EQ(g.Size(3), 12345.67f);
    }
}

TEST(Graph, MissingFieldsAndSeparatorsInTexts) {
    Graph edited = Edited();
    // The separator, the carriage return and the line feed each become one space; otherwise this
    // text would add a second SerieCount line with 60.
    edited.SerieInfoText(1) = "a¤b\r\nSerieCount¤60";
    auto lines = LinesOf(Written(edited, Legends()));
    EXPECT_EQ(lines.size(), LinesOf(Written(Edited(), Legends())).size());  // no line injected
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("G.Font(1)") || l.starts_with("SerieRef(2)"); });
    FileReader r = ReaderOf(Joined(lines));
    Graph g;
    // Differs from the default "Serie 2", so a kept value can be told from one that was reset.
    g.SerieRefIndexText(2) = "own";
    ASSERT_FALSE(g.load(kSep, r));
    EXPECT_EQ(g.SerieInfoText(1), "a b  SerieCount 60");
    EXPECT_EQ(g.SerieCount, 3);
    EXPECT_EQ(g.SerieRefIndexText(2), "own");  // kept
    EXPECT_EQ(g.FontName, "Arial");            // the reader's default font
    EXPECT_EQ(g.FontSize, 10);
    EXPECT_EQ(g.FontStyle, 0);
}

// Each faulty file is refused whole: the definition and the styles keep
// what they had.
TEST(ChartFile, BadCountsAndCutLinesChangeNothing) {
    const std::string good = Written(Edited(), Legends());
    struct Case {
        const char* name;
        std::string from, to;
        ChartFileProblem::Kind kind;
    };
    // A count outside its limits, or not a number at all, is BadCount. Other values that do not
    // fit their type are BadNumber: 40000 is above the 32767 of 16 bits, and 1e60 is above the
    // float limit of about 3.4e38. A line with too few fields is CutLine.
    const Case cases[] = {
        {"series over 65", "SerieCount¤3", "SerieCount¤66", ChartFileProblem::Kind::BadCount},
        {"negative rows", "FileCount¤2", "FileCount¤-1", ChartFileProblem::Kind::BadCount},
        {"legends over 65", "NrOfLegend¤1", "NrOfLegend¤70", ChartFileProblem::Kind::BadCount},
        {"no legend", "NrOfLegend¤1", "NrOfLegend¤0", ChartFileProblem::Kind::BadCount},
        {"count not a number", "SerieCount¤3", "SerieCount¤x", ChartFileProblem::Kind::BadCount},
        {"16-bit overflow", "Stacking¤1", "Stacking¤40000", ChartFileProblem::Kind::BadNumber},
        {"float overflow", "G.Size(1)¤1¤", "G.Size(1)¤1e60¤", ChartFileProblem::Kind::BadNumber},
        {"cut font", "G.Font(1)¤Times New Roman¤8.25¤256¤7¤3", "G.Font(1)¤Times New Roman¤8.25",
         ChartFileProblem::Kind::CutLine},
        {"cut scale", "Scale(1)¤0¤0¤6000¤2000", "Scale(1)¤0¤0¤6000", ChartFileProblem::Kind::CutLine},
        {"cut index", "SerieRef(2)¤6¤Värme 2", "SerieRef(2)¤6", ChartFileProblem::Kind::CutLine},
        {"bare key", "UseSecAxis¤1", "UseSecAxis", ChartFileProblem::Kind::CutLine},
    };
    kd7::test::TempDir dir;
    for (const Case& c : cases) {
        // A new copy for each case, so a file holds one fault and the reported kind can only come
        // from that.
        auto lines = LinesOf(good);
        bool replaced = false;
        for (auto& l : lines)
            if (l.starts_with(c.from)) {
                // Only the start of the line is replaced and the rest kept, so one field in the
                // middle can be damaged, as in the G.Size(1) case.
                l = c.to + l.substr(c.from.size());
                replaced = true;
                break;
            }
        // Without this, a change in the written format would leave a case testing an undamaged
        // file.
        ASSERT_TRUE(replaced) << c.name;
        FileReader r = ReaderOf(Joined(lines));
        Graph g;
        Legends l;
        auto problem = g.load(kSep, r);
        // The styles are read only when the definition was accepted; the two NrOfLegend cases are
        // found in this second step.
        if (!problem) problem = l.load(kSep, r);
        ASSERT_TRUE(problem) << c.name;
        EXPECT_EQ(problem->kind, c.kind) << c.name;

        // Through the file: reported once, nothing changed.
        FieldFile f;
        for (const auto& line : lines) f.writeLine(line);
        const auto path = dir.path() / "bad.KD7ReportDiagram";
        f.save(path);
        Graph before;
        // Contents that differ from a new Graph and new Legends, so that a load which resets them
        // before failing is noticed as well.
        before.SerieCount = 7;
        Legends legends;
        legends.Additem();
        Graph graph = before;
        const Legends legendsBefore = legends;
        ScriptedUserDialogs ui;
        FileReader reader;
        EXPECT_FALSE(LoadChartFile(path, graph, legends, reader, ui)) << c.name;
        // ASSERT, since the message is indexed next; exactly one means that the fault is not told
        // again by the later steps.
        ASSERT_EQ(ui.messages().size(), 1u) << c.name;
        EXPECT_NE(ui.messages()[0].find("in the file:"), std::string::npos);
        EXPECT_TRUE(graph == before) << c.name;
        EXPECT_TRUE(legends == legendsBefore) << c.name;
    }
}

// What a refused chart file is told follows the language: each kind of
// damage, a missing file, in English and in Swedish with no word of the other.
TEST(ChartFile, ARefusedFileIsToldInTheChosenLanguage) {
    const std::string good = Written(Edited(), Legends());
    // The lines of the file with the line that starts with `from` started with `to`.
    const auto damaged = [&good](const std::string& from, const std::string& to) {
        std::vector<std::string> lines = LinesOf(good);
        for (auto& l : lines)
            if (l.starts_with(from)) {
                l = to + l.substr(from.size());
                return lines;
            }
        // The lambda returns a value, so ASSERT cannot be used here; the test is marked as failed
        // and goes on with the lines as they were.
        ADD_FAILURE() << "no line " << from;
        return lines;
    };
    const struct {
        const char* name;
        std::vector<std::string> lines;  // none: no file
        const char* english;
        const char* swedish;
    } cases[] = {
        {"series over 65", damaged("SerieCount¤3", "SerieCount¤66"), "Wrong count SerieCount in the file:",
         "Fel antal SerieCount i filen:"},
        {"16-bit overflow", damaged("Stacking¤1", "Stacking¤40000"), "Wrong number Stacking in the file:",
         "Fel tal Stacking i filen:"},
        {"bare key", damaged("UseSecAxis¤1", "UseSecAxis"), "Line cut short UseSecAxis", "Avkortad rad UseSecAxis"},
        {"no file", {}, "Cannot find the file:", "Hittar ej filen:"},
    };
    const std::pair<Texts, kd7::test::ShownLanguage> languages[] = {
        {kd7::test::LanguageFile("english.cod"), kd7::test::ShownLanguage::English},
        {kd7::test::LanguageFile("svenska.cod"), kd7::test::ShownLanguage::Swedish}};
    kd7::test::TempDir dir;
    for (const auto& c : cases)
        for (const auto& [texts, shown] : languages) {
            SCOPED_TRACE(c.name);
            const auto path = dir.path() / "bad.KD7ReportDiagram";
            // Both languages and all cases share one path. A file left from the case before would
            // otherwise be found by the "no file" case.
            std::filesystem::remove(path);
            if (!c.lines.empty()) {
                FieldFile f;
                for (const auto& line : c.lines) f.writeLine(line);
                f.save(path);
            }
            Graph graph;
            Legends legends;
            ScriptedUserDialogs ui;
            FileReader reader;
            EXPECT_FALSE(LoadChartFile(path, graph, legends, reader, ui, texts));
            ASSERT_EQ(ui.messages().size(), 1u);
            const std::string said = ui.messages()[0];
            EXPECT_NE(said.find(shown == kd7::test::ShownLanguage::English ? c.english : c.swedish), std::string::npos)
                << said;
            // The expected phrase alone would not reveal a mixed message, so the whole text is
            // searched for words of the other language.
            EXPECT_TRUE(kd7::test::ForeignWords(said, shown).empty()) << said;
        }
}

TEST(ChartFile, SavedFileLoadsBack) {
    kd7::test::TempDir dir;
    const auto path = dir.path() / "chart.KD7ReportDiagram";
    Legends legends;
    // New Legends hold one style, so the added one is number 2; it also becomes the present style,
    // as checked after loading.
    legends.Additem();
    legends.Style(2).FontName = "Courier";
    legends.Style(2).LocationType = 3;
    legends.Style(2).Scales(1) = 2.5f;
    legends.FontSetBold(2, true);
    legends.FontSetUnderline(2, true);
    // Written with a decimal comma, so the 2.5 in Scales(1) has to survive as 2,5.
    SaveChartFile(path, Edited(), legends, ',');
    // Kept as a sample of the writer's output (the fuzz seeds come from it).
    std::filesystem::create_directories(KD7_TEST_OUTPUT_DIR);
    SaveChartFile(std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "chart_sample.KD7ReportDiagram", Edited(), legends, ',');
    SaveChartFile(std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "chart_new.KD7ReportDiagram", Graph(), Legends());
    Graph g;
    Legends l;
    FileReader r;
    ScriptedUserDialogs ui;
    ASSERT_TRUE(LoadChartFile(path, g, l, r, ui));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(g.LegendName, "Kontor");
    EXPECT_EQ(g.SerieRefIndexText(1), "Värme 1");
    EXPECT_EQ(l.NrOfLegend, 2);
    EXPECT_EQ(l.PresentLegend, 2);
    EXPECT_EQ(l.Style(2).Name, "Legend nr 2");
    EXPECT_EQ(l.Style(2).Scales(1), 2.5f);
    // The two font calls end up in different fields: bold gives FontStyle 1, underline gives
    // FontEffekt 512.
    EXPECT_EQ(l.Style(2).FontStyle, 1);
    EXPECT_EQ(l.Style(2).FontEffekt, 512);
    EXPECT_TRUE(l == legends);

    // g still holds the chart loaded above; a missing file must give one message and leave that
    // chart in place.
    EXPECT_FALSE(LoadChartFile(dir.path() / "none.KD7ReportDiagram", g, l, r, ui));
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(g.LegendName, "Kontor");
}
