// kd7calc speaks one language at a time: with --language en (the default)
// every text it prints, on the standard output and the standard error, is
// English; with --language sv it is Swedish. The check is the two word
// lists of the window test; names (sites, measures, files) are left out.
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "TempDir.h"

#include "base/Texts.h"

#include "analysis/MeasureVariants.h"
#include "files/BatchDescription.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"
#include "output/spreadsheet/ExcelResults.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/DocxDocument.h"
#include "platform/XlsxReader.h"
#include "results/charts/ChartColour.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/ChartFile.h"
#include "results/charts/LegendStyles.h"

#include "../climate/SvebyTestFiles.h"
#include "DocxFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <tuple>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::ShownLanguage;

std::string Slurp(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Printed {
    int rc = -1;
    std::string out, err;
};

// `env` is put before the program ("NAME='value' ...").
Printed RunKd7calc(const fs::path& dir, const std::string& args, const std::string& env = {}) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd =
        "cd '" + dir.string() + "' && " + env + " '" + bin.string() + "' " + args + " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Slurp(dir / "out.txt"), Slurp(dir / "err.txt")};
}

// The names a user typed (sites, measures) stay as typed, and so does the
// heating unit's name a project is made with (in English); the built-in
// packages' measure names are the program's and follow the language.
std::vector<std::string> TypedNames() { return {"Stockholm", "Stokholm", "Vägg", "Tak", "District heating"}; }

struct Call {
    const char* what;
    std::string args;
};

// Every kind of output kd7calc prints as text.
const Call kCalls[] = {
    {"summary, regulation check and FEBY12 criteria", ""},
    {"measures ranked one by one", "--measures office-new"},
    {"measures as a package", "--measures office-new --as-package"},
    {"automatic measures analysis",
     "--auto-analysis --threads 1 --measure 'type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg'"
     " --measure 'type=4,sub=3,data=0.08,cost=40000,name=Tak'"},
    {"user combinations",
     "--combinations --threads 1 --measure 'type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg'"
     " --measure 'type=4,sub=3,data=0.08,cost=40000,name=Tak'"},
    {"automatic measures analysis of a built-in package", "--auto-analysis --threads 1 --measures office-new"},
    {"automatic measures analysis of the renovation package", "--auto-analysis --threads 3 --measures office-renovation"},
    {"parametric study", "--study uvalue --study-range 0.1:0.3:0.1"},
};

TEST(Kd7calcLanguage, EveryPrintedTextIsInTheChosenLanguage) {
    const std::vector<std::string> names = TypedNames();
    for (const Call& c : kCalls) {
        for (const auto& [flag, shown] : {std::pair{"en", ShownLanguage::English}, std::pair{"sv", ShownLanguage::Swedish}}) {
            test::TempDir tmp;
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " " + c.args);
            SCOPED_TRACE(std::string(c.what) + ", --language " + flag);
            ASSERT_EQ(p.rc, 0) << p.err;
            ASSERT_FALSE(p.out.empty());
            const std::vector<std::string> found =
                test::ForeignTexts({{"standard output", p.out}, {"standard error", p.err}}, shown, names);
            std::string all;
            for (const std::string& f : found) all += f.substr(0, 120) + " ... " + f.substr(f.rfind(" [")) + "\n";
            EXPECT_TRUE(found.empty()) << all;
        }
    }
}

// A new project's identity fields are empty: made in one language and read
// in either, no report variable gives a field's own name (its label) as the
// client, the building or the checker, in the all-variables file or in the
// report kd7calc prints.
TEST(Kd7calcLanguage, IdentityFieldsStartEmptyInEitherLanguage) {
    std::vector<std::string> defaults = {"ID1", "ID2", "ID3", "ID4"};
    for (const char* file : {"english.cod", "svenska.cod"}) {
        const Texts t = test::LanguageFile(file);
        for (int n : {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088}) defaults.push_back(t(n));
    }
    for (const char* made : {"en", "sv"})
        for (const char* read : {"en", "sv"}) {
            SCOPED_TRACE(std::string("made in ") + made + ", read in " + read);
            test::TempDir tmp;
            ASSERT_EQ(RunKd7calc(tmp.path(), std::string("--language ") + made + " --new office --save p.kd7").rc, 0);
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + read + " p.kd7 --all-variables all.txt");
            ASSERT_EQ(p.rc, 0) << p.err;
            std::istringstream lines(Slurp(tmp.path() / "all.txt"));
            int fields = 0;
            for (std::string line; std::getline(lines, line);) {
                const std::size_t eq = line.rfind("= ");
                if (eq == std::string::npos) continue;
                const std::string value = line.substr(eq + 2);
                ++fields;
                for (const std::string& d : defaults) EXPECT_NE(value, d) << line;
            }
            EXPECT_GT(fields, 100);
        }
}

// Every text cell of a workbook, one shown text a cell.
std::vector<test::ShownText> WorkbookTexts(const fs::path& file) {
    std::vector<test::ShownText> out;
    const XlsxReader book = XlsxReader::Open(file);
    // The sheets' names and the input sheet's variable expressions
    // ("Lv_Load(USERDAY_I,1, day, summer,1)") are the format's own: the
    // series run finds its sheets and variables by them.
    auto expression = [](const std::string& t) {
        return t.find('(') != std::string::npos && t.find('_') < t.find('(');
    };
    for (const std::string& sheet : book.SheetNames()) {
        for (const auto& [at, v] : book.Cells(sheet))
            if (const auto* t = std::get_if<std::string>(&v); t && !expression(*t))
                out.push_back({file.filename().string() + " " + sheet + " R" + std::to_string(at.first) + "C" +
                                   std::to_string(at.second),
                               *t});
    }
    return out;
}

// The files kd7calc writes: their labels and captions are in the chosen
// language too.
struct Written {
    const char* what;
    std::string args;
    const char* file;
};
const Written kWritten[] = {
    {"series template", "--series-template series.xlsx", "series.xlsx"},
    {"all-variables file", "--all-variables all.txt", "all.txt"},
    {"analysis workbook",
     "--auto-analysis --threads 1 --analysis-workbook steps.xlsx"
     " --measure 'type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg'",
     "steps.xlsx"},
    {"analysis workbook of a built-in package",
     "--auto-analysis --threads 1 --measures office-new --analysis-workbook steps.xlsx", "steps.xlsx"},
    {"study workbook", "--study uvalue --study-range 0.1:0.3:0.1 --study-export study.xlsx", "study.xlsx"},
    {"result workbook", "--export-workbook results.xlsx", "results.xlsx"},
};

TEST(Kd7calcLanguage, EveryFileWrittenIsInTheChosenLanguage) {
    std::vector<std::string> names = TypedNames();
    // The series template's placeholder of the heat file, which the user
    // replaces, and the mark of its last row, which its reader looks for.
    names.push_back("FILE");
    names.push_back("END");
    // The report vocabulary's names (a report definition names its variables by them).
    DataContainer vocabulary;
    for (int i = 1; i <= vocabulary.DefType1Nr(); ++i) {
        names.push_back(vocabulary.DefType1Name(i));
        for (int j = 1; j <= vocabulary.DefType2Nr(); ++j) names.push_back(vocabulary.DefType2Name(j));
    }
    for (int k = 1; k <= 1999; ++k)
        if (!vocabulary.Name(k).empty()) names.push_back(vocabulary.Name(k));
    // Longest first, so that a name holding a shorter one is taken whole.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const Written& w : kWritten) {
        for (const auto& [flag, shown] : {std::pair{"en", ShownLanguage::English}, std::pair{"sv", ShownLanguage::Swedish}}) {
            test::TempDir tmp;
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " " + w.args);
            SCOPED_TRACE(std::string(w.what) + ", --language " + flag);
            ASSERT_EQ(p.rc, 0) << p.err;
            const fs::path file = tmp.path() / w.file;
            ASSERT_TRUE(fs::exists(file));
            std::vector<test::ShownText> texts = {{"standard error", p.err}};
            if (file.extension() == ".xlsx") {
                for (test::ShownText& t : WorkbookTexts(file)) texts.push_back(std::move(t));
            } else {
                // A line each: the variable's code, type and name are the report
                // vocabulary's (a report definition names them); the label and
                // value that follow are the language's.
                std::istringstream lines(Slurp(file));
                int n = 0;
                for (std::string line; std::getline(lines, line);) texts.push_back({"line " + std::to_string(++n), line});
            }
            const std::vector<std::string> found = test::ForeignTexts(texts, shown, names);
            std::string all;
            for (std::size_t i = 0; i < found.size() && i < 40; ++i) all += found[i].substr(0, 200) + "\n";
            EXPECT_TRUE(found.empty()) << found.size() << " texts\n" << all;
        }
    }
}

// The options the tables above leave out, each on a project file of its own
// where it takes one: what kd7calc prints, and the cells of the workbook it
// writes, are in the chosen language. The JSON document's keys are its
// format's; its texts are the values.
struct OtherCall {
    const char* what;
    std::string args;
    int rc;
    const char* workbook;        // written and checked, or nullptr
    const char* before = nullptr;  // a call that makes the file it reads
    void (*setup)(const fs::path&) = nullptr;  // writes the files it reads
};

// An export template of one value column.
void WriteExportTemplate(const fs::path& dir) {
    ExcelResults_Class t;
    t.DayAndNightValue = 0;
    t.Save(dir / "mall.ETF");
}

// The names of the report fixture's variables, equation and diagrams,
// which a definition gives them and the report's texts and log repeat.
std::vector<std::string> ReportNames() { return {"AreaV", "HeatV", "Twice", "COMM", "Areas", "Gone"}; }

// A report definition over the floor area, the radiator heat and the
// commission number, with an equation, a simulation file that cannot be
// read and a diagram drawn from its report-diagram file; its template's
// body and first-page header hold them. `gone.KD7Report` adds a diagram
// whose file is missing, `bare.KD7Report` names no template.
void WriteReportFiles(const fs::path& dir) {
    WriteFileAtomic(dir / "cut.kd7", std::string_view("no project"));
    Graph chart;
    chart.SerieCount = 1;
    chart.FileCount = 1;
    chart.SerieRefIndexText(1) = "AreaV";
    chart.SerieFillColor(1) = ColourOf({30, 160, 70});
    chart.FileRefIndex(1) = 1;
    SaveChartFile(dir / "areas.KD7ReportDiagram", chart, Legends());
    ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""},
                   {"HeatV", 1001, "Rad", "301021", ""},
                   {"COMM", 1, "Commission number", "000000", ""}};
    d.equations = {{"Twice", "AreaV*2", ""}};
    d.refFiles = {(dir / "cut.kd7").string()};
    d.templateFile = (dir / "t.docx").string();
    d.reportName = "Report.doc";
    ReportDiagram g;
    g.mallName = "Areas";
    g.name = "areas.KD7ReportDiagram";
    d.diagrams.push_back(g);
    ASSERT_TRUE(SaveReportDefinition(d, dir / "r.KD7Report"));
    ReportDiagram gone;
    gone.mallName = "Gone";
    gone.name = "gone.KD7ReportDiagram";
    d.diagrams.push_back(gone);
    ASSERT_TRUE(SaveReportDefinition(d, dir / "gone.KD7Report"));
    d.templateFile.clear();
    ASSERT_TRUE(SaveReportDefinition(d, dir / "bare.KD7Report"));
    // Definitions that cannot be read: an empty first line, and a diagram
    // of more staples than a diagram has.
    WriteFileAtomic(dir / "bad.KD7Report", std::string_view("\r\nMultireport\xA4" "0\r\n"));
    WriteFileAtomic(dir / "big.KD7Report", std::string_view("\xA4\r\nGraphNr\xA4" "1\r\nNrOfStapesv(1)\xA4" "9\r\n"));
    using test::Para;
    WriteFileAtomic(dir / "t.docx",
                    ZipParts(test::DocxParts(Para({"AreaV HeatV Twice COMM"}) + Para({"[AreaV[1]]"}) +
                                                 test::Shape(5, "S5", "idname:areas") +
                                                 test::Shape(6, "S6", "idname:gone"),
                                             Para({"COMM"}))));
}
const OtherCall kOtherCalls[] = {
    {"a new project saved", "--new office --save n.kd7", 0, nullptr},
    {"a new project on a built-in site", "--site Malmö", 0, nullptr},
    {"the version", "--version", 0, nullptr},
    {"the JSON document", "--json", 0, nullptr},
    {"a regulation edition chosen", "p.kd7 --edition 33", 0, nullptr},
    {"the JSON document of a chosen edition", "--json p.kd7 --edition 24", 0, nullptr},
    {"the JSON document of an analysis of a built-in package",
     "--json p.kd7 --auto-analysis --threads 1 --measures office-new", 0, nullptr},
    {"the JSON document of a study", "--json p.kd7 --study angle --study-range 0:90:90 --study-quantity 1", 0, nullptr},
    {"one measure ranked", "--measure 'type=4,sub=3,data=0.08,cost=40000,name=Tak'", 0, nullptr},
    {"a run added to a project workbook", "p.kd7 --add-run proj.xlsx --run-name R1 --run-comment C1", 0, "proj.xlsx"},
    {"the series template of a project", "p.kd7 --series-template s.xlsx", 0, "s.xlsx"},
    {"the outside tool's file", "p.kd7 --auto-analysis --threads 1 --measures office-new --analysis-tool-file .", 0,
     nullptr},
    {"a standard-year climate that is not installed", "--new office --standard-year Stockholm --save y.kd7", 2,
     nullptr},
    {"the built-in climates written", "--make-climates cl", 0, nullptr},
    {"the climate link file written", "--make-link-file cl", 0, nullptr},
    {"the place register written", "--make-register cl", 0, nullptr},
    {"results laid out by an export template", "p.kd7 --export-template mall.ETF --export-workbook t.xlsx", 0,
     "t.xlsx", nullptr, WriteExportTemplate},
    {"the series run", "p.kd7 --series-template s.xlsx --series s.xlsx --series-columns B:C --series-output total,day",
     0, "s.xlsx"},
    {"the JSON document of a series run", "--json p.kd7 --series-template s.xlsx --series s.xlsx --series-output night",
     0, nullptr},
    {"a report definition's values", "p.kd7 --report r.KD7Report", 0, nullptr, nullptr, WriteReportFiles},
    {"the JSON document of a report definition's values", "--json p.kd7 --report r.KD7Report", 0, nullptr, nullptr,
     WriteReportFiles},
};

// The text values of a JSON document, a line each, also those in arrays
// (an analysis's captions and rows); the regulation state and the kind of
// number and the account's parts are fixed words a caller tests for, the
// same in each language.
std::string JsonValues(const std::string& json) {
    std::string values, key;
    for (std::size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at)) {
        std::string text;
        std::size_t i = at + 1;
        for (; i < json.size() && json[i] != '"'; ++i) {
            if (json[i] == '\\' && i + 1 < json.size()) ++i;
            text += json[i];
        }
        at = i + 1;
        const std::size_t next = json.find_first_not_of(" \n", at);
        if (next != std::string::npos && json[next] == ':') key = text;
        else if (key != "state" && key != "number_kind" && key != "part") values += text + "\n";
    }
    return values;
}

void CheckOtherCalls(const OtherCall* calls, std::size_t n) {
    std::vector<std::string> names = TypedNames();
    // The series sheet's name, its heat file's placeholder and the mark of
    // its last row, which its reader looks for.
    for (const char* n : {"Input data", "FILE", "END"}) names.push_back(n);
    for (const std::string& n : ReportNames()) names.push_back(n);
    // The report definition's file kind, and the commission field's text,
    // which the project holds as it was made (in English).
    for (const char* n : {"KD7Report", "Assignment no."}) names.push_back(n);
    for (std::size_t i = 0; i < n; ++i) {
        const OtherCall& c = calls[i];
        for (const auto& [flag, shown] : {std::pair{"en", ShownLanguage::English}, std::pair{"sv", ShownLanguage::Swedish}}) {
            test::TempDir tmp;
            fs::create_directories(tmp.path() / "cl");
            ASSERT_EQ(RunKd7calc(tmp.path(), "--new office --save p.kd7").rc, 0);
            if (c.before) {
                ASSERT_EQ(RunKd7calc(tmp.path(), c.before).rc, 0);
            }
            if (c.setup) c.setup(tmp.path());
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " " + c.args);
            SCOPED_TRACE(std::string(c.what) + ", --language " + flag);
            ASSERT_EQ(p.rc, c.rc) << p.err;
            const bool json = c.args.rfind("--json", 0) == 0;
            std::vector<test::ShownText> texts = {{"standard output", json ? JsonValues(p.out) : p.out},
                                                  {"standard error", p.err}};
            if (c.workbook) {
                ASSERT_TRUE(fs::exists(tmp.path() / c.workbook));
                for (test::ShownText& t : WorkbookTexts(tmp.path() / c.workbook)) texts.push_back(std::move(t));
            }
            const std::vector<std::string> found = test::ForeignTexts(texts, shown, names);
            std::string all;
            for (std::size_t k = 0; k < found.size() && k < 40; ++k) all += found[k].substr(0, 200) + "\n";
            EXPECT_TRUE(found.empty()) << found.size() << " texts\n" << all;
        }
    }
}

TEST(Kd7calcLanguage, EveryOtherOptionSpeaksTheChosenLanguage) {
    CheckOtherCalls(kOtherCalls, std::size(kOtherCalls));
}

// A built-in package's measure reads in the chosen language wherever it is
// listed, and a later stage of the user combinations is named in it too; a
// typed name reads as typed in both.
TEST(Kd7calcLanguage, BuiltInMeasureNamesFollowTheLanguage) {
    const std::string typed = " --measure 'type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg'"
                              " --measure 'type=4,sub=3,data=0.08,cost=40000,name=Tak'";
    const struct {
        const char* what;
        std::string args;
        std::vector<std::string> english, swedish;
    } cases[] = {
        {"measures ranked one by one", "--measures office-new",
         {"  Better facade insulation\n", "  Tighter building envelope\n"},
         {"  Bättre fasadisolering\n", "  Tätare klimatskal\n"}},
        {"automatic measures analysis", "--auto-analysis --threads 1 --measures office-new",
         {"  Better windows\n", "\tBetter windows\t"},
         {"  Bättre fönster\n", "\tBättre fönster\t"}},
        {"user combinations", "--combinations --threads 1" + typed,
         {"  Vägg\n", "  Tak\n", "  Combination 1 ,2\n"},
         {"  Vägg\n", "  Tak\n", "  Kombination 1 ,2\n"}},
    };
    for (const auto& c : cases) {
        test::TempDir tmp;
        const Printed en = RunKd7calc(tmp.path(), "--language en " + c.args);
        const Printed sv = RunKd7calc(tmp.path(), "--language sv " + c.args);
        SCOPED_TRACE(c.what);
        ASSERT_EQ(en.rc, 0) << en.err;
        ASSERT_EQ(sv.rc, 0) << sv.err;
        for (std::size_t i = 0; i < c.english.size(); ++i) {
            EXPECT_NE(en.out.find(c.english[i]), std::string::npos) << c.english[i] << "\n" << en.out;
            EXPECT_NE(sv.out.find(c.swedish[i]), std::string::npos) << c.swedish[i] << "\n" << sv.out;
            if (c.english[i] != c.swedish[i]) {
                EXPECT_EQ(en.out.find(c.swedish[i]), std::string::npos) << c.swedish[i];
                EXPECT_EQ(sv.out.find(c.english[i]), std::string::npos) << c.english[i];
            }
        }
    }
    // The analysis workbook names its rows as the listing does.
    for (const auto& [flag, name] : {std::pair{"en", "Better windows"}, std::pair{"sv", "Bättre fönster"}}) {
        test::TempDir tmp;
        const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag +
                                                     " --auto-analysis --threads 1 --measures office-new"
                                                     " --analysis-workbook steps.xlsx");
        ASSERT_EQ(p.rc, 0) << p.err;
        const std::vector<test::ShownText> cells = WorkbookTexts(tmp.path() / "steps.xlsx");
        EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const test::ShownText& t) { return t.text == name; }))
            << flag << ": " << name;
    }
}

// The language is the one chosen: the default is English, and the same
// caption reads as each language's file has it.
TEST(Kd7calcLanguage, DefaultIsEnglishAndSwedishIsAsked) {
    test::TempDir tmp;
    const Printed plain = RunKd7calc(tmp.path(), "");
    const Printed en = RunKd7calc(tmp.path(), "--language en");
    const Printed sv = RunKd7calc(tmp.path(), "--language sv");
    EXPECT_EQ(plain.out, en.out);
    EXPECT_NE(en.out.find("\nEnergy by part\n"), std::string::npos) << en.out;
    EXPECT_NE(sv.out.find("\nEnergi per del\n"), std::string::npos) << sv.out;
    EXPECT_NE(sv.out.find("Kravkontroll: "), std::string::npos) << sv.out;
    // The figures do not depend on the language.
    auto figure = [](const std::string& out, const std::string& caption) {
        const std::size_t at = out.find("  " + caption + " ");
        return at == std::string::npos ? -1.0 : std::strtod(out.c_str() + at + 2 + caption.size(), nullptr);
    };
    EXPECT_GT(figure(en.out, "Hot water"), 0);
    EXPECT_EQ(figure(en.out, "Hot water"), figure(sv.out, "Tappvarmvatten"));
}

// The help and what a wrong or failing call is told: in the chosen language,
// also the line after a wrong call that points at the help. The options and the words typed
// as they stand (option values, the measure's keys, the sheet's name) are
// names.
std::vector<std::string> TypedWords(const std::string& help) {
    // FILE and NAME are the placeholders of an option's value.
    std::vector<std::string> names = {"\"Input data\"", "FILE", "total", "day", "night", "none", "unit", "roof", "name",
                                      "office-new", "office-renovation", "school-new", "school-renovation",
                                      "flats-new", "flats-renovation",
                                      // The measure's keys, the default sets and the study's quantities.
                                      "type", "sub", "data", "cost", "life", "share", "facades", "zones", "standard",
                                      "office", "dwelling", "school", "uvalue", "angle", "solar", "internal", "flow",
                                      "KD7Report"};
    std::istringstream words(help);
    for (std::string w; words >> w;) {
        while (!w.empty() && std::string("[(\"").find(w.front()) != std::string::npos) w.erase(0, 1);
        if (w.rfind("--", 0) != 0) continue;
        while (!w.empty() && std::string(",;:)]").find(w.back()) != std::string::npos) w.pop_back();
        names.push_back(w);
    }
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return names;
}

struct Told {
    const char* what;
    const char* args;
    int rc;
};

const Told kTold[] = {
    {"help", "--help", 0},
    {"help by its short name", "-h", 0},
    {"installation", "--status", 0},
    {"option without its value", "--site", 1},
    {"unknown site", "--site Narnia", 1},
    {"unknown default input set", "--new castle --save x.kd7", 1},
    {"--new without --save", "--new dwelling", 1},
    {"--save without --new", "--save x.kd7", 1},
    {"unknown option", "--colour", 1},
    {"two project files", "a.kd7 b.kd7", 1},
    {"option without the one it goes with", "--as-package", 1},
    {"three options without theirs", "--study-quantity 1 --study-export s.xlsx --study-range 0:1:1", 1},
    {"two analyses", "--auto-analysis --combinations", 1},
    {"a number out of range", "--threads 0", 1},
    {"an unknown output sheet", "--series x.xlsx --series-output week", 1},
    {"site with a project file", "--site Malmö p.kd7", 1},
    {"folder missing", "--make-climates", 1},
    {"project file missing", "ghost.kd7", 2},
};

TEST(Kd7calcLanguage, HelpAndWrongCallsSpeakTheChosenLanguage) {
    test::TempDir tmp;
    const std::vector<std::string> names = TypedWords(RunKd7calc(tmp.path(), "--help").out);
    for (const Told& t : kTold) {
        std::string told[2];
        for (const auto& [flag, shown] : {std::pair{"en", ShownLanguage::English}, std::pair{"sv", ShownLanguage::Swedish}}) {
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " " + t.args);
            SCOPED_TRACE(std::string(t.what) + ", --language " + flag);
            EXPECT_EQ(p.rc, t.rc) << p.err;
            const std::string& text = t.rc == 0 ? p.out : p.err;
            ASSERT_FALSE(text.empty());
            told[shown == ShownLanguage::Swedish] = text.substr(0, text.find('\n'));
            // A wrong call: its cause and one line pointing at the help, not
            // the whole usage that would scroll the cause away.
            if (t.rc == 1) {
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
                EXPECT_NE(text.find("\n", text.find("'kd7calc --help'")), std::string::npos) << text;
                EXPECT_EQ(text.rfind("kd7calc: ", 0), 0u) << text;
            }
            // A text the language file lacks would show as its number.
            EXPECT_EQ(text.find("[185"), std::string::npos) << text;
            const std::vector<std::string> found =
                test::ForeignTexts({{"standard output", p.out}, {"standard error", p.err}}, shown, names);
            std::string all;
            for (const std::string& f : found) all += f.substr(0, 160) + " ... " + f.substr(f.rfind(" [")) + "\n";
            EXPECT_TRUE(found.empty()) << all;
        }
        // The first line is said in each language, not the same in both
        // (the version line of --status is the program's name).
        if (std::string(t.args) != "--status") {
            EXPECT_NE(told[0], told[1]) << t.what;
        }
    }
}

// The help names every option the program takes, in both languages alike.
TEST(Kd7calcLanguage, HelpNamesTheSameOptionsInBothLanguages) {
    test::TempDir tmp;
    const Printed en = RunKd7calc(tmp.path(), "--help");
    const Printed sv = RunKd7calc(tmp.path(), "--language sv --help");
    ASSERT_EQ(en.rc, 0);
    ASSERT_EQ(sv.rc, 0);
    auto options = [](const std::string& help) {
        std::vector<std::string> o;
        std::istringstream lines(help);
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("  --", 0) == 0) o.push_back(l.substr(2, l.find(' ', 2) - 2));
        return o;
    };
    EXPECT_EQ(options(en.out), options(sv.out));
    EXPECT_GT(options(en.out).size(), 25u);
    for (const std::string& out : {en.out, sv.out}) {
        std::istringstream lines(out);
        for (std::string l; std::getline(lines, l);) EXPECT_LE(kd7::CharCount(l), 100u) << l;
    }
    EXPECT_NE(en.out.find("--language sv|en"), std::string::npos);
    EXPECT_NE(sv.out.find("Användning: kd7calc"), std::string::npos) << sv.out;
}

// A name put into a message stays as it stands, also one holding the
// marks the message's own parts are put in by.
TEST(Kd7calcLanguage, ANameInAMessageIsToldAsItStands) {
    test::TempDir tmp;
    for (const char* flag : {"en", "sv"}) {
        const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " 'ghost%2%1.kd7'");
        EXPECT_EQ(p.rc, 2) << p.err;
        EXPECT_NE(p.err.find("kd7calc: ghost%2%1.kd7 "), std::string::npos) << p.err;
    }
}

// A damaged project file: the session's message that it cannot be opened
// and the reader's reason why, both in the chosen language. The reasons
// come from three depths of the reader: a record cut short, the drawn
// building's section and a later section.
TEST(Kd7calcLanguage, ADamagedFileIsToldWithItsReasonInTheChosenLanguage) {
    test::TempDir tmp;
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new standard --save whole.kd7").rc, 0);
    const std::string whole = Slurp(tmp.path() / "whole.kd7");
    ASSERT_GT(whole.size(), 100000u);
    const struct {
        const char* what;
        std::size_t size;
    } kCuts[] = {{"a record cut short", 300},
                 {"the drawn building cut short", 5000},
                 // Inside the last section: a file that ends where a section
                 // ends reads as an older file with fewer sections.
                 {"a late section cut short", whole.size() - 10}};
    for (const auto& cut : kCuts) {
        {
            std::ofstream out(tmp.path() / "cut.kd7", std::ios::binary);
            out.write(whole.data(), static_cast<std::streamsize>(cut.size));
        }
        std::string reason[2];
        for (const auto& [flag, shown] : {std::pair{"en", ShownLanguage::English}, std::pair{"sv", ShownLanguage::Swedish}}) {
            SCOPED_TRACE(std::string(cut.what) + ", --language " + flag);
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " cut.kd7");
            EXPECT_EQ(p.rc, 2) << p.err;
            // The message's title, its text with the file, and the reason below it.
            const std::size_t at = p.err.find("cut.kd7\n");
            ASSERT_NE(at, std::string::npos) << p.err;
            reason[shown == ShownLanguage::Swedish] = p.err.substr(at + 8, p.err.find('\n', at + 8) - at - 8);
            EXPECT_FALSE(reason[shown == ShownLanguage::Swedish].empty()) << p.err;
            const std::vector<std::string> found = test::ForeignTexts({{"standard error", p.err}}, shown);
            std::string all;
            for (const std::string& f : found) all += f + "\n";
            EXPECT_TRUE(found.empty()) << all;
        }
        EXPECT_NE(reason[0], reason[1]) << cut.what;
    }
}

// A file that is not there, or may not be read, is told in the program's
// own words in the chosen language, not in the system's.
TEST(Kd7calcLanguage, AMissingOrForbiddenFileIsToldInTheChosenLanguage) {
    test::TempDir tmp;
    {
        std::ofstream(tmp.path() / "locked.etf") << "<TemplateName>x\n";
    }
    fs::permissions(tmp.path() / "locked.etf", fs::perms::none);
    const bool mayReadAnything = ::geteuid() == 0;  // root reads a file whatever its permissions
    const struct {
        const char* args;
        const char* file;
        bool permission;
    } kCalls[] = {
        {"none.KD7Report", "none.KD7Report", false},
        {"--export-template none.etf --export-workbook w.xlsx", "none.etf", false},
        {"--composed none.kds --auto-analysis", "none.kds", false},
        {"--export-template locked.etf --export-workbook w.xlsx", "locked.etf", true},
        // Files written after the calculation, into a folder that is not there.
        {"--study uvalue --study-range 0.1:0.2:0.1 --study-export none/s.xlsx", "none/s.xlsx", false},
        {"--all-variables none/all.txt", "none/all.txt", false},
    };
    const struct {
        const char* flag;
        ShownLanguage shown;
        const char* missing;
        const char* forbidden;
    } kLanguages[] = {
        {"en", ShownLanguage::English, "does not exist", "No permission"},
        {"sv", ShownLanguage::Swedish, "finns inte", "Behörighet saknas"},
    };
    for (const auto& call : kCalls) {
        if (call.permission && mayReadAnything) continue;
        for (const auto& lang : kLanguages) {
            SCOPED_TRACE(std::string(call.args) + ", --language " + lang.flag);
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + lang.flag + " " + call.args);
            EXPECT_NE(p.rc, 0) << p.err;
            ASSERT_NE(p.err.find(call.file), std::string::npos) << p.err;
            const std::string& line = p.err;
            EXPECT_NE(line.find(call.permission ? lang.forbidden : lang.missing), std::string::npos) << line;
            // Not the system's words (they are English whatever the language).
            for (const char* system : {"No such file", "Permission denied", "Cannot open"})
                EXPECT_EQ(line.find(system), std::string::npos) << line;
            // The file's name is told as it stands.
            const std::vector<std::string> found =
                test::ForeignTexts({{"standard error", p.err}}, lang.shown, {tmp.path().string(), call.file});
            std::string all;
            for (const std::string& f : found) all += f + "\n";
            EXPECT_TRUE(found.empty()) << all;
        }
    }
    fs::permissions(tmp.path() / "locked.etf", fs::perms::owner_all);
}

// TMPDIR naming a file: no folder for the run, told in the call's language.
TEST(Kd7calcLanguage, NoTemporaryFolderIsToldInTheChosenLanguage) {
    test::TempDir tmp;
    const fs::path notAFolder = tmp.path() / "fil";
    std::ofstream(notAFolder) << "x";
    std::optional<std::string> old;
    if (const char* t = std::getenv("TMPDIR")) old = t;
    setenv("TMPDIR", notAFolder.c_str(), 1);
    for (const auto& [flag, shown, said] :
         {std::tuple{"en", ShownLanguage::English, "kd7calc: no temporary folder for the calculation\n"},
          std::tuple{"sv", ShownLanguage::Swedish, "kd7calc: ingen tillfällig mapp för beräkningen\n"}}) {
        SCOPED_TRACE(flag);
        const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag);
        EXPECT_NE(p.rc, 0);
        EXPECT_NE(p.err.find(said), std::string::npos) << p.err;
        EXPECT_EQ(test::ForeignTexts({{"standard error", p.err}}, shown), std::vector<std::string>{});
    }
    if (old) setenv("TMPDIR", old->c_str(), 1);
    else unsetenv("TMPDIR");
}

TEST(Kd7calcLanguage, AnUnknownLanguageIsAWrongCall) {
    test::TempDir tmp;
    for (const char* args : {"--language de", "--language", "--language SV"}) {
        const Printed p = RunKd7calc(tmp.path(), args);
        EXPECT_EQ(p.rc, 1) << args;
        EXPECT_NE(p.err.find("--language takes sv or en"), std::string::npos) << p.err;
    }
}

// A call of one of the tables below: what it prints, and the file it
// writes, or nullptr.
struct TabledRun {
    const char* what;
    std::string args;
    int rc;
    const char* file = nullptr;
};

// What a call printed and wrote, checked for the other language: the JSON
// document by its values; a report by its paragraphs (body and first-page
// header) and the log beside it, a line each.
void CheckRun(const fs::path& dir, const TabledRun& r, const std::string& env, std::vector<std::string> names,
              std::string told[2]) {
    // Longest first, so that a name holding a shorter one is taken whole.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const auto& [flag, shown] : {std::pair{"en", ShownLanguage::English}, std::pair{"sv", ShownLanguage::Swedish}}) {
        std::error_code ec;
        if (r.file) fs::remove(dir / r.file, ec);
        const Printed p = RunKd7calc(dir, std::string("--language ") + flag + " " + r.args, env);
        SCOPED_TRACE(std::string(r.what) + ", --language " + flag);
        ASSERT_EQ(p.rc, r.rc) << p.err;
        ASSERT_FALSE(p.out.empty() && p.err.empty());
        const bool json = r.args.rfind("--json", 0) == 0;
        std::vector<test::ShownText> texts = {{"standard output", json ? JsonValues(p.out) : p.out},
                                              {"standard error", p.err}};
        if (r.file) {
            ASSERT_TRUE(fs::exists(dir / r.file));
            const DocxDocument doc = DocxDocument::Open(dir / r.file);
            for (const char* part : {"word/document.xml", "word/header1.xml"})
                for (const std::string& t : doc.Paragraphs(part)) texts.push_back({part, t});
            std::istringstream log(Slurp((dir / r.file).parent_path() / "kd7log.log"));
            for (std::string line; std::getline(log, line);) texts.push_back({"kd7log.log", line});
        }
        told[shown == ShownLanguage::Swedish] = p.err.substr(0, p.err.find('\n'));
        // A text the language file lacks would show as its number.
        EXPECT_EQ(p.err.find("<1"), std::string::npos) << p.err;
        const std::vector<std::string> found = test::ForeignTexts(texts, shown, names);
        std::string all;
        for (std::size_t k = 0; k < found.size() && k < 40; ++k) all += found[k].substr(0, 200) + "\n";
        EXPECT_TRUE(found.empty()) << found.size() << " texts\n" << all;
    }
}

// The report document run over the fixture of WriteReportFiles, and what a
// wrong or failing call of it is told.
const TabledRun kReportRuns[] = {
    {"a report with a template of its own", "p.kd7 --generate-report r.KD7Report --template t.docx --report-to rep.docx",
     0, "rep.docx"},
    {"a report where its definition says", "p.kd7 --generate-report r.KD7Report", 0, "Report.docx"},
    {"a report lacking a diagram", "p.kd7 --generate-report gone.KD7Report --report-to rep.docx", 2, "rep.docx"},
    {"the template missing", "p.kd7 --generate-report r.KD7Report --template none.docx", 2},
    {"a template that is no word-processor document", "p.kd7 --generate-report r.KD7Report --template cut.kd7", 2},
    {"the report's folder missing", "p.kd7 --generate-report r.KD7Report --report-to none/rep.docx", 2},
    {"a definition naming no template", "p.kd7 --generate-report bare.KD7Report", 1},
    {"a template without a report", "p.kd7 --template t.docx", 1},
    {"a report file without a report", "p.kd7 --report-to rep.docx", 1},
    {"a word-processor document as the definition", "p.kd7 --generate-report t.docx", 2},
    {"the report over its template", "p.kd7 --generate-report r.KD7Report --report-to t.docx", 2},
    {"the definition missing", "p.kd7 --generate-report none.KD7Report", 2},
    {"a definition whose first line is empty", "p.kd7 --generate-report bad.KD7Report", 2},
    {"a definition of too many staples", "p.kd7 --generate-report big.KD7Report", 2},
    {"the values of a definition that cannot be read", "p.kd7 --report big.KD7Report", 2},
};

TEST(Kd7calcLanguage, TheReportRunSpeaksTheChosenLanguage) {
    test::TempDir tmp;
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new office --save p.kd7").rc, 0);
    WriteReportFiles(tmp.path());
    std::vector<std::string> names = TypedWords(RunKd7calc(tmp.path(), "--help").out);
    for (const std::string& n : TypedNames()) names.push_back(n);
    for (const std::string& n : ReportNames()) names.push_back(n);
    // The log's own keys, which its readers look for, and the commission
    // field's text, which the project holds as it was made (in English).
    for (const char* n : {"VariableFileNr", "VariableNr", "EquationNr", "Assignment no."}) names.push_back(n);
    for (const TabledRun& r : kReportRuns) {
        std::string told[2];
        CheckRun(tmp.path(), r, {}, names, told);
        if (r.rc != 0) {
            EXPECT_NE(told[0], told[1]) << r.what;
        }
    }
}

// A template that cannot serve, and a report that cannot be written where
// it is asked for, are told before the calculation (nothing is printed) by
// the file they are about.
TEST(Kd7calcLanguage, AReportThatCannotBeMadeIsToldBeforeTheCalculation) {
    test::TempDir tmp;
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new office --save p.kd7").rc, 0);
    WriteReportFiles(tmp.path());
    const struct {
        const char* args;
        const char* file;
        const char* english;
        const char* swedish;
    } kCases[] = {
        {"--template cut.kd7", "cut.kd7", "is not a word-processor document", "är inget ordbehandlingsdokument"},
        {"--template none.docx", "none.docx", "does not exist", "finns inte"},
        {"--report-to none/rep.docx", "none/rep.docx", "cannot be written", "kan inte skrivas"},
    };
    // A definition that cannot be read, also for its values.
    const struct {
        const char* args;
        const char* english;
        const char* swedish;
    } kDefinitions[] = {
        {"--generate-report bad.KD7Report", "bad.KD7Report: The first line of the report file is empty",
         "bad.KD7Report: Rapportfilens första rad är tom"},
        {"--report big.KD7Report", "big.KD7Report: The report file cannot be read: diagram 1 has 9 staples",
         "big.KD7Report: Rapportfilen kan inte läsas: diagram 1 har 9 staplar"},
    };
    for (const auto& c : kDefinitions)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.args) + (swedish ? " sv" : " en"));
            const Printed p =
                RunKd7calc(tmp.path(), std::string("--language ") + (swedish ? "sv" : "en") + " p.kd7 " + c.args);
            EXPECT_EQ(p.rc, 2) << p.err;
            EXPECT_EQ(p.out, "");
            EXPECT_EQ(p.err.rfind(std::string("kd7calc: ") + (swedish ? c.swedish : c.english), 0), 0u) << p.err;
        }
    for (const auto& c : kCases)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.args) + (swedish ? " sv" : " en"));
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + (swedish ? "sv" : "en") +
                                                         " p.kd7 --generate-report r.KD7Report " + c.args);
            EXPECT_EQ(p.rc, 2) << p.err;
            EXPECT_EQ(p.out, "");
            EXPECT_EQ(p.err.rfind(std::string("kd7calc: ") + c.file + " ", 0), 0u) << p.err;
            EXPECT_NE(p.err.find(swedish ? c.swedish : c.english), std::string::npos) << p.err;
        }
    EXPECT_FALSE(fs::exists(tmp.path() / "kd7log.log"));
}

// The measures analyses of a composed building: five weekdays of one zone
// project and the weekend of another, and a zone project that is missing.
const std::string kRoof = " --measure 'type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak'";
const TabledRun kComposedRuns[] = {
    {"the automatic analysis of a composed building", "a.kd7 --auto-analysis --threads 2 --composed week.kds" + kRoof, 0},
    {"the combinations of a composed building", "a.kd7 --combinations --threads 2 --composed week.kds" + kRoof, 0},
    {"the JSON document of a composed analysis", "--json a.kd7 --auto-analysis --threads 2 --composed week.kds" + kRoof,
     0},
    {"a zone project missing", "a.kd7 --auto-analysis --composed gone.kds" + kRoof, 3},
    {"a composed building without an analysis", "a.kd7 --composed week.kds", 1},
};

TEST(Kd7calcLanguage, TheComposedBuildingSpeaksTheChosenLanguage) {
    test::TempDir tmp;
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new office --save a.kd7").rc, 0);
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new school --save b.kd7").rc, 0);
    BatchTable week;
    week.Bv_ZonAntalTime = 2;
    week.Bv_ZonAntalArea = 1;
    week.Bv_BatchFiler(1, 0).Time = 5;
    week.Bv_BatchFiler(2, 0).Time = 2;
    week.Bv_BatchFiler(1, 1).Filname = "a.kd7";
    week.Bv_BatchFiler(2, 1).Filname = "b.kd7";
    WriteFileAtomic(tmp.path() / "week.kds", std::string_view(WriteBatchDescription(week)));
    BatchTable gone = week;
    gone.Bv_BatchFiler(2, 1).Filname = "gone.kd7";
    WriteFileAtomic(tmp.path() / "gone.kds", std::string_view(WriteBatchDescription(gone)));
    std::vector<std::string> names = TypedWords(RunKd7calc(tmp.path(), "--help").out);
    for (const std::string& n : TypedNames()) names.push_back(n);
    for (const TabledRun& r : kComposedRuns) {
        std::string told[2];
        CheckRun(tmp.path(), r, {}, names, told);
    }
}

// Lund's numbered climate file in the standard-year folders: a numbered
// head before the built-in Malmö tables; and a year of a yearly and a daily
// swing about 6 °C.
void InstallStandardYear(const fs::path& data) {
    auto coded = [](BinaryWriter& w, const std::string& latin) {
        for (unsigned char ch : latin) w.i16(ch);
        w.i16(0);
    };
    BinaryWriter w;
    coded(w, "Malmo");
    w.f32(55.6f), w.f32(13.0f), w.f32(8.5f);
    coded(w, "MALMO");
    coded(w, "numbered");
    w.i16(1);
    w.f32(10), w.f32(0.6f), w.f32(2044);
    for (int i = 0; i < 3; ++i) w.f32(0);
    for (int i = 0; i < 5; ++i) w.i16(0);
    for (int i = 0; i < 5; ++i) coded(w, "");
    const std::string tables = Slurp(data / "climate" / "klm" / "Malmo.klm");
    w.bytes(reinterpret_cast<const std::uint8_t*>(tables.data()), tables.size());
    const Bytes clm = w.take();
    const std::string year = test::SvebyHourFileText([](int m, int d, int h) {
        static constexpr int before[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        test::SvebyHour r = test::SquareDay(m, d, h);
        const double day = 2 * std::numbers::pi * (before[m] + d - 20) / 365, hour = 2 * std::numbers::pi * (h - 3) / 24;
        r.temp = std::round((6 - 9 * std::cos(day) - 3 * std::cos(hour)) * 10) / 10;
        return r;
    });
    // The typical year's folder and the measured 2016's.
    for (const char* folder : {"Sveby16", "Sveby162"}) {
        fs::create_directories(data / "climate" / folder);
        WriteFileAtomic(data / "climate" / folder / "57401 Malmo.clm", clm);
        WriteFileAtomic(data / "climate" / folder / "Lund2016.csv", std::string_view(year));
    }
}

// A new project on a standard-year climate, and what a wrong or failing
// call of it is told.
const TabledRun kStandardYearRuns[] = {
    {"a new project on a standard year", "--new office --save y.kd7 --standard-year Lund", 0},
    {"the typical year", "--new office --save y.kd7 --standard-year Lund --year typical", 0},
    {"a measured year", "--new office --save y.kd7 --standard-year Lund --year 2016", 0},
    {"the JSON document of a measured year", "--json --new office --save y.kd7 --standard-year Lund --year 2016", 0},
    {"a year that is not installed", "--new office --save y.kd7 --standard-year Lund --year 2018", 2},
    {"an unknown standard-climate site", "--new office --save y.kd7 --standard-year Atlantis", 2},
    {"a standard year without a new project", "--standard-year Lund", 1},
    {"a year without a standard year", "--new office --save y.kd7 --year 2016", 1},
    {"an unknown year", "--new office --save y.kd7 --standard-year Lund --year 2017", 1},
    {"a standard year without its site", "--new office --save y.kd7 --standard-year", 1},
    {"a standard year from a climate folder named", "--new office --save y.kd7 --standard-year Lund --climate-folder data/climate", 0},
    {"a climate folder that does not exist", "--new office --save y.kd7 --standard-year Lund --climate-folder nowhere", 1},
};

TEST(Kd7calcLanguage, TheStandardYearSpeaksTheChosenLanguage) {
    test::TempDir tmp;
    const fs::path data = tmp.path() / "data";
    fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    InstallStandardYear(data);
    const std::string env = "KD7_DATA_DIR='" + data.string() + "' HOME='" + tmp.path().string() +
                            "' XDG_CONFIG_HOME='" + (tmp.path() / "config").string() + "'";
    std::vector<std::string> names = TypedWords(RunKd7calc(tmp.path(), "--help").out);
    for (const std::string& n : TypedNames()) names.push_back(n);
    // The standard-year site's name as the project holds it, and the year
    // option's value as typed.
    for (const char* n : {"Lund(Sveby 2016 typiskt år)", "Lund SVEBY TESTÅR 2016(Sveby år 2016)", "Lund", "Atlantis",
                          "typical", "nowhere"})
        names.push_back(n);
    for (const TabledRun& r : kStandardYearRuns) {
        std::string told[2];
        CheckRun(tmp.path(), r, env, names, told);
        if (r.rc != 0) {
            EXPECT_NE(told[0], told[1]) << r.what;
        }
    }
}

// Every option kd7calc takes, as its help names them and as the program
// reads them, is called in one of this file's tables, so the checks above
// cover every option.
TEST(Kd7calcLanguage, EveryOptionIsCalledInATable) {
    std::vector<std::string> args;
    for (const Call& c : kCalls) args.push_back(c.args);
    for (const Written& w : kWritten) args.push_back(w.args);
    for (const OtherCall& c : kOtherCalls) args.push_back(c.args);
    for (const Told& t : kTold) args.push_back(t.args);
    for (const TabledRun& r : kReportRuns) args.push_back(r.args);
    for (const TabledRun& r : kStandardYearRuns) args.push_back(r.args);
    for (const TabledRun& r : kComposedRuns) args.push_back(r.args);
    args.push_back("--language en");  // every call above is made with it
    auto called = [&](const std::string& option) {
        return std::any_of(args.begin(), args.end(), [&](const std::string& a) {
            std::istringstream words(a);
            for (std::string w; words >> w;)
                if (w == option) return true;
            return false;
        });
    };
    std::vector<std::string> options;
    // The help's option lines.
    test::TempDir tmp;
    std::istringstream help(RunKd7calc(tmp.path(), "--help").out);
    for (std::string line; std::getline(help, line);) {
        if (line.rfind("  -", 0) != 0) continue;
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            while (!w.empty() && w.front() == '[') w.erase(0, 1);
            while (!w.empty() && std::string(",:]").find(w.back()) != std::string::npos) w.pop_back();
            if (w.rfind("-", 0) == 0) options.push_back(w);
        }
    }
    EXPECT_GT(options.size(), 35u);
    // The options the program reads (a == "--name").
    const std::string source = Slurp(fs::path(KD7_SOURCE_DIR) / "src" / "app" / "kd7calc.cpp");
    for (std::size_t at = source.find("a == \"-"); at != std::string::npos; at = source.find("a == \"-", at + 1)) {
        const std::size_t from = at + 6;
        options.push_back(source.substr(from, source.find('"', from) - from));
    }
    for (const std::string& o : options) EXPECT_TRUE(called(o)) << o << " is in no table";
}

// With --json the document is all there is: no progress and no notices on
// the standard error, in either language, also from the analyses.
TEST(Kd7calcLanguage, TheJsonDocumentComesWithoutProgress) {
    test::TempDir tmp;
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new office --save p.kd7").rc, 0);
    for (const char* args : {"--json p.kd7 --auto-analysis --threads 2 --measures office-new",
                             "--json p.kd7 --combinations --threads 2 --measures office-new",
                             "--json p.kd7 --study uvalue --study-range 0.1:0.3:0.1"})
        for (const char* flag : {"en", "sv"}) {
            SCOPED_TRACE(std::string(args) + ", --language " + flag);
            const Printed p = RunKd7calc(tmp.path(), std::string("--language ") + flag + " " + args);
            EXPECT_EQ(p.rc, 0) << p.err;
            EXPECT_EQ(p.out.rfind("{", 0), 0u) << p.out.substr(0, 200);
            EXPECT_EQ(p.err, "");
        }
}

}  // namespace
}  // namespace kd7
