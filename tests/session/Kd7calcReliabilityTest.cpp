// kd7calc's checks of a call, as a user meets them: an output over a file
// the run reads, impossible numbers, files of the wrong kind, outputs that
// cannot be written, runs that add to one workbook at once, and a run ended
// by a signal. Every refused call leaves the files it names as they were.
#include "QuietSession.h"
#include "TempDir.h"
#include "analysis/MeasureVariants.h"
#include "model/analysis/TotalAnalysClass.h"
#include "output/spreadsheet/ExcelResults.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;       // exit status, -1 when ended by a signal
    int signal = 0;      // the signal that ended it
    std::string out, err;
};

// kd7calc started as a program of its own in the test's folder, its
// standard output and error in files named after `tag`.
class Kd7calcChecks : public ::testing::Test {
protected:
    test::TempDir tmp;
    // The largest file the started run may write; 0: no limit.
    rlim_t fileSizeLimit = 0;
    // The started run's standard output goes nowhere (not into a file the limit holds).
    bool discardOut = false;

    pid_t Start(const std::vector<std::string>& args, const std::string& tag,
                const std::vector<std::string>& extraEnv = {}) {
        const std::string bin = (fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc").string();
        std::vector<std::string> words{bin};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string dir = tmp.path().string(), out = (tmp / (tag + ".out")).string(),
                          err = (tmp / (tag + ".err")).string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int o = discardOut ? ::open("/dev/null", O_WRONLY) : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (o < 0 || e < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
            if (fileSizeLimit > 0) {
                // Writes beyond the limit fail (EFBIG) as on a disk that fills.
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
            }
            ::dup2(o, 1);
            ::dup2(e, 2);
            // The environment's first entry of a name wins: the extra ones come first.
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        return pid;
    }

    Outcome Wait(pid_t pid, const std::string& tag) {
        Outcome r;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid) {
            if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
        }
        r.out = Text(tag + ".out");
        r.err = Text(tag + ".err");
        return r;
    }

    Outcome Run(const std::vector<std::string>& args) { return Wait(Start(args, "run"), "run"); }

    std::string Text(const std::string& name) {
        std::error_code ec;
        return fs::exists(tmp / name, ec) ? ReadFileText(tmp / name) : std::string();
    }
    void Write(const std::string& name, const std::string& text) { WriteFileAtomic(tmp / name, text); }

    // A calculated dwelling saved as p.kd7.
    void MakeProject() {
        const Outcome made = Run({"--new", "dwelling", "--save", "p.kd7"});
        ASSERT_EQ(made.code, 0) << made.err;
    }
};

// The lines of a run's standard error that are the program's: the
// spreadsheet library's own notices ("[ERROR]…", "[WARNING]…") left out.
std::string ProgramLines(const std::string& err) {
    std::string out;
    std::istringstream lines(err);
    for (std::string l; std::getline(lines, l);)
        if (!l.starts_with("[ERROR]") && !l.starts_with("[WARNING]")) out += l + "\n";
    return out;
}

const std::string kMeasure = "type=4,sub=3,data=0.08,cost=100000,life=2";

// An output that names a file the run reads is refused before anything is
// written, also through a link or another spelling; so are two outputs of one
// name.
TEST_F(Kd7calcChecks, AnOutputOverAFileOfTheRunIsAWrongCall) {
    MakeProject();
    const std::string project = Text("p.kd7");
    ASSERT_FALSE(project.empty());
    fs::create_symlink("p.kd7", tmp / "link.kd7");
    fs::create_directories(tmp / "sub");
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"p.kd7", "--export-workbook", "p.kd7"}, "--export-workbook names p.kd7, a file this run reads"},
        {{"p.kd7", "--export-workbook", "link.kd7"}, "--export-workbook names p.kd7"},
        {{"p.kd7", "--all-variables", "sub/../p.kd7"}, "--all-variables names p.kd7"},
        {{"link.kd7", "--all-variables", "p.kd7"}, "--all-variables names link.kd7"},
        {{"p.kd7", "--study", "uvalue", "--study-export", "./p.kd7"}, "--study-export names p.kd7"},
        {{"p.kd7", "--add-run", "p.kd7"}, "--add-run names p.kd7"},
        {{"p.kd7", "--generate-report", "r.KD7Report", "--report-to", "p.kd7"}, "--report-to names p.kd7"},
        {{"p.kd7", "--auto-analysis", "--measure", kMeasure, "--analysis-workbook", "p.kd7"},
         "--analysis-workbook names p.kd7"},
        {{"p.kd7", "--export-workbook", "a.xlsx", "--study", "uvalue", "--study-export", "a.xlsx"},
         "--export-workbook and --study-export name the same file a.xlsx"},
    };
    for (const Case& c : cases) {
        const Outcome r = Run(c.args);
        EXPECT_EQ(r.code, 1) << c.args.back() << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        // The cause, then where the usage is: not the usage, which would scroll it away.
        EXPECT_EQ(r.err.rfind("kd7calc: " + std::string(c.said), 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        EXPECT_TRUE(r.err.ends_with("\nTry 'kd7calc --help' for the options.\n")) << r.err;
        EXPECT_EQ(Text("p.kd7"), project) << c.args.back();
        EXPECT_TRUE(fs::is_symlink(tmp / "link.kd7"));
        EXPECT_FALSE(fs::exists(tmp / "a.xlsx"));
    }
}

// Numbers that cannot be a quantity's value are a wrong call that names
// the field; nothing is calculated for them.
TEST_F(Kd7calcChecks, ImpossibleNumbersAreRefusedWithTheFieldsName) {
    struct Case {
        std::vector<std::string> args;
        const char* field;
    };
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) many.insert(many.end(), {"--measure", kMeasure});
    const Case cases[] = {
        {{"--study", "uvalue", "--study-range", "nan:1:0.1"}, "--study-range MIN: nan"},
        {{"--study", "uvalue", "--study-range", "0.5:inf:0.1"}, "--study-range MAX: inf"},
        {{"--study", "uvalue", "--study-range", "2:1:0.1"}, "the lowest value 2 is above the highest 1"},
        {{"--study-range", "-1:1:0.5", "--study", "uvalue"}, "--study-range MIN: -1 is outside 0 to 1000"},
        {{"--study", "flow", "--study-range", "0:1e39:1e38"}, "--study-range MAX: 1e+39"},
        {{"--study", "angle", "--study-range", "0:720:90"}, "--study-range MAX: 720 is outside -360 to 360"},
        {{"--measure", "type=2,sub=3,data=nan;0"}, "Measure 1: data field 1 (nan)"},
        {{"--measure", "type=2,sub=3,data=-5"}, "Measure 1: the U-value -5"},
        {{"--measure", "type=4,sub=3,data=0"}, "Measure 1: the U-value 0"},
        // Above any single glazing's (10 W/m²K): a typing slip, not a wall.
        {{"--measure", "type=2,sub=3,data=10.5"}, "Measure 1: the U-value 10.5"},
        {{"--measure", "type=5,sub=2,data=50"}, "Measure 1: the U-value 50"},
        {{"--measure", "type=5,sub=2,data=inf"}, "Measure 1: data field 1 (inf)"},
        {{"--measure", "type=2,sub=4,data=150"}, "Measure 1: the reduction 150 %"},
        {{"--measure", "type=4,sub=1,data=-0.5"}, "Measure 1: the factor -0.5"},
        {{"--measure", "type=4,sub=5,data=-100"}, "Measure 1: the added insulation -100 mm"},
        {{"--measure", kMeasure, "--measure", "type=12,sub=1,data=0.5;1e39"}, "Measure 2: data field 2 (1e39)"},
        {many, "At most 255 measures"},
        {{"--series", "s.xlsx", "--series-columns", "Z:A"}, "the first column comes after the last"},
        {{"--series", "s.xlsx", "--series-columns", "B:XFE"}, "a workbook has the columns A to XFD"},
    };
    for (const Case& c : cases) {
        const Outcome r = Run(c.args);
        EXPECT_EQ(r.code, 1) << c.field << "\n" << r.err;
        EXPECT_NE(r.err.find(c.field), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("AntalÅtgärder"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // Sound numbers of the same fields run.
    const Outcome ok = Run({"--study", "uvalue", "--study-range", "0.5:1:0.5", "--measure", kMeasure, "--measure",
                            "type=2,sub=3,data=10;0"});
    EXPECT_EQ(ok.code, 0) << ok.err;
}

// A file whose values are told but calculated on (here room types that add
// up to ten times the floor area) says so in the JSON too: the message the
// desktop program shows is in its "messages", beside the figures; a sound
// file's list holds no such word.
TEST_F(Kd7calcChecks, WhatAQuietRunToldIsInTheJsonsMessages) {
    MakeProject();
    {
        const std::unique_ptr<ProjectSession> s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(tmp / "p.kd7", false, false));
        s->project().loads.Lv_diff_area(1) *= 10.0f;
        ASSERT_TRUE(s->SaveAsFile(tmp / "shares.kd7"));
    }
    const Outcome sound = Run({"--json", "p.kd7"});
    ASSERT_EQ(sound.code, 0) << sound.err;
    ASSERT_NE(sound.out.find("\"messages\":["), std::string::npos) << sound.out.substr(0, 200);
    EXPECT_EQ(sound.out.find("loads.Lv_diff_area"), std::string::npos);
    const Outcome told = Run({"--json", "shares.kd7"});
    ASSERT_EQ(told.code, 0) << told.err;
    EXPECT_EQ(told.err, "");
    const std::size_t at = told.out.find("\"messages\":[");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(told.out.find("loads.Lv_diff_area", at), std::string::npos) << told.out.substr(at, 400);
}

// What the run itself tells (a heat-supply unit of efficiency 0 covers
// nothing, so no heat is bought for the building's heating) is in the
// JSON's "messages" as well, and nothing is printed beside the document.
TEST_F(Kd7calcChecks, WhatTheRunToldIsInTheJsonsMessages) {
    MakeProject();
    std::string unit;
    {
        const std::unique_ptr<ProjectSession> s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(tmp / "p.kd7", false, false));
        auto& set = s->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        ASSERT_TRUE(set.Unit(1));
        unit = set.Unit(1)->Name;
        set.Unit(1)->Efficiency = 0;
        ASSERT_TRUE(s->SaveAsFile(tmp / "noefficiency.kd7"));
    }
    ASSERT_FALSE(unit.empty());
    const Outcome sound = Run({"--json", "p.kd7"});
    ASSERT_EQ(sound.code, 0) << sound.err;
    const std::size_t soundAt = sound.out.find("\"messages\":[");
    ASSERT_NE(soundAt, std::string::npos);
    EXPECT_EQ(sound.out.find(unit, soundAt), std::string::npos) << sound.out.substr(soundAt, 400);
    const Outcome told = Run({"--json", "noefficiency.kd7"});
    ASSERT_EQ(told.code, 0) << told.err;
    EXPECT_EQ(told.err, "");
    const std::size_t at = told.out.find("\"messages\":[");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(told.out.find(unit, at), std::string::npos) << told.out.substr(at, 400);
    // The text run tells the same on its standard error.
    const Outcome text = Run({"noefficiency.kd7"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.err.find(unit), std::string::npos) << text.err;
}

// A series variant whose cell is no finite number or lies outside its
// quantity's bounds is refused by its column's letter and the row, before
// anything is calculated; the workbook stays as it was.
TEST_F(Kd7calcChecks, ImpossibleNumbersOfASeriesVariantRefuseItsColumn) {
    MakeProject();
    ASSERT_EQ(Run({"p.kd7", "--series-template", "s.xlsx"}).code, 0);
    const Bytes fresh = ReadFileBytes(tmp / "s.xlsx");
    // Column D: the project's own values of column B with one cell changed
    // (C holds the units and is no variant).
    auto variant = [&](int row, const std::variant<std::string, double>& cell) {
        WriteFileAtomic(tmp / "s.xlsx", fresh);
        XlsxEditor e = XlsxEditor::Open(tmp / "s.xlsx");
        const XlsxReader r = XlsxReader::Open(tmp / "s.xlsx");
        for (int k = 3; k <= 124; ++k) {
            const XlsxValue v = r.Cell("Input data", k, 2);
            if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", k, 4, *d);
            else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", k, 4, *t);
        }
        if (const auto* t = std::get_if<std::string>(&cell)) e.SetText("Input data", row, 4, *t);
        else e.SetNumber("Input data", row, 4, std::get<double>(cell));
        e.Save(tmp / "s.xlsx");
    };
    struct Case {
        int row;
        std::variant<std::string, double> cell;
        const char* said;
    };
    const Case cases[] = {
        {3, -10.0, "row 3 ("},                           // a wall's area
        {8, -0.5, "must be between 0 and 10"},           // a wall's U-value
        {24, 25.0, "must be between 0 and 10"},          // a window's U-value
        {16, 150.0, "must be between 0 and 100"},        // glass share in per cent
        {20, 1.5, "must be between 0 and 1"},            // a window's solar factor
        {56, std::string("nan"), "not a finite number"},  // the volume
        {58, 1e39, "not a finite number"},               // leakage beyond a number's range
        {59, -1.0, "must not be negative"},              // leakage
        {110, std::string("inf"), "row 110 (Lv_Load"},   // a room type's load, labelled in column A
        {111, -3.0, "must not be negative"},
    };
    for (const Case& c : cases) {
        variant(c.row, c.cell);
        const Bytes before = ReadFileBytes(tmp / "s.xlsx");
        const Outcome r = Run({"p.kd7", "--series", "s.xlsx", "--series-columns", "B:D", "--series-output", "total"});
        EXPECT_EQ(r.code, 1) << c.row << "\n" << r.err;
        EXPECT_NE(r.err.find("The series column D cannot be calculated: row " + std::to_string(c.row)),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.said << "\n" << r.err;
        EXPECT_NE(r.err.find("0 variants calculated"), std::string::npos) << r.err;
        EXPECT_EQ(ReadFileBytes(tmp / "s.xlsx"), before) << c.row;
    }
    // Sound numbers in the same column run; a text ends the reading as before.
    for (const auto& [row, cell] : std::vector<std::pair<int, std::variant<std::string, double>>>{
             {8, 1.2}, {20, 0.0}, {59, 0.0}, {56, std::string("many")}}) {
        variant(row, cell);
        const Outcome ok = Run({"p.kd7", "--series", "s.xlsx", "--series-columns", "B:D", "--series-output", "total"});
        EXPECT_EQ(ok.code, 0) << row << "\n" << ok.err;
        EXPECT_NE(ok.err.find("2 variants calculated, 2 written"), std::string::npos) << ok.err;
    }
}

// --series without --series-columns calculates every variant column of the
// input sheet, as the help says (once: column B only), and a sound run says
// nothing but its count.
TEST_F(Kd7calcChecks, ASeriesWithoutColumnsCalculatesEveryVariant) {
    MakeProject();
    ASSERT_EQ(Run({"p.kd7", "--series-template", "s.xlsx"}).code, 0);
    {
        // Columns D and E: the project's own values of column B (C holds the units).
        XlsxEditor e = XlsxEditor::Open(tmp / "s.xlsx");
        const XlsxReader r = XlsxReader::Open(tmp / "s.xlsx");
        for (int col : {4, 5})
            for (int k = 3; k <= 124; ++k) {
                const XlsxValue v = r.Cell("Input data", k, 2);
                if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", k, col, *d);
                else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", k, col, *t);
            }
        e.Save(tmp / "s.xlsx");
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"p.kd7", "--series", "s.xlsx"},
          std::vector<std::string>{"p.kd7", "--series", "s.xlsx", "--series-output", "total"}}) {
        const Outcome r = Run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.err.find("3 variants calculated"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("(no variant in column C)"), std::string::npos) << r.err;
        // Nothing else: no notice of a file the run does not need.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // One column, as D or D:D, is a range (not one that runs backwards).
    for (const char* one : {"D", "D:D"}) {
        const Outcome r = Run({"p.kd7", "--series", "s.xlsx", "--series-columns", one});
        EXPECT_EQ(r.code, 0) << one << "\n" << r.err;
        EXPECT_NE(r.err.find("1 variant calculated"), std::string::npos) << r.err;
    }
    const Outcome one = Run({"p.kd7", "--series", "s.xlsx", "--series-columns", "D"});
    EXPECT_NE(one.err.find("1 variant calculated"), std::string::npos) << one.err;
}

// A series whose workbook cannot be written (the disk fills while it is
// written): exit 2 with the cause, the workbook as it was, no part-written
// file beside it, none of the workbook library's own lines.
TEST_F(Kd7calcChecks, ASeriesOnAFullDiskIsExitTwoAndLeavesNoHalfWrittenFile) {
    MakeProject();
    ASSERT_EQ(Run({"p.kd7", "--series-template", "s.xlsx"}).code, 0);
    fs::copy_file(tmp / "s.xlsx", tmp / "probe.xlsx");
    const Outcome probe = Run({"p.kd7", "--series", "probe.xlsx", "--series-output", "total,day,night"});
    ASSERT_EQ(probe.code, 0) << probe.err;
    // A limit the printed figures fit in and the written workbook does not.
    const std::uintmax_t written = fs::file_size(tmp / "probe.xlsx"), printed = probe.out.size();
    ASSERT_LT(printed + 1000, written);
    fs::remove(tmp / "probe.xlsx");
    const std::string before = Text("s.xlsx");
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(tmp.path())) files.insert(e.path().filename().string());
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"every output sheet", {"p.kd7", "--series", "s.xlsx", "--series-output", "total,day,night"}},
        {"one column, total only", {"p.kd7", "--series", "s.xlsx", "--series-columns", "B", "--series-output", "total"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fileSizeLimit = static_cast<rlim_t>((printed + written) / 2);
        const Outcome r = Run(c.args);
        fileSizeLimit = 0;
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find("The workbook cannot be written"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("[ERROR]"), std::string::npos) << r.err;
        EXPECT_EQ(Text("s.xlsx"), before);
        std::set<std::string> now;
        for (const auto& e : fs::directory_iterator(tmp.path())) now.insert(e.path().filename().string());
        now.erase("run.out"), now.erase("run.err");
        std::set<std::string> expected = files;
        expected.erase("run.out"), expected.erase("run.err");
        EXPECT_EQ(now, expected);
    }
}

// The workbook writers when the spreadsheet library's write fails in the
// temporary folder: the program's words under its own title (the library's
// own notices may stand beside them), the workbook as it was and nothing
// left in either folder.
TEST_F(Kd7calcChecks, AWorkbookWriteThatFailsInTheTemporaryFolderIsToldInTheProgramsWords) {
    MakeProject();
    ASSERT_EQ(Run({"p.kd7", "--export-workbook", "w.xlsx"}).code, 0);
    const std::string workbook = Text("w.xlsx");
    fs::create_directories(tmp / "t");
    auto names = [](const fs::path& d) {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(d)) n.insert(e.path().filename().string());
        n.erase("run.out"), n.erase("run.err");
        return n;
    };
    const std::set<std::string> here = names(tmp.path());
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"a new result workbook", {"p.kd7", "--export-workbook", "new.xlsx"}},
        {"over a result workbook", {"p.kd7", "--export-workbook", "w.xlsx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fileSizeLimit = 4096, discardOut = true;
        const Outcome r = Wait(Start(c.args, "run", {"TMPDIR=" + (tmp / "t").string()}), "run");
        fileSizeLimit = 0, discardOut = false;
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find("[Workbook not written]"), std::string::npos) << r.err;
        // The library's notices may stand beside it; the program's words are its own.
        for (const char* library : {"workbook_close()", "packager.c", "ZIP_ERRNO", "[New file]"})
            EXPECT_EQ(ProgramLines(r.err).find(library), std::string::npos) << library << "\n" << r.err;
        EXPECT_EQ(Text("w.xlsx"), workbook);
        EXPECT_EQ(names(tmp.path()), here);
        EXPECT_TRUE(names(tmp / "t").empty());
    }
}

// A climate link file's site texts are shown as text: a control character
// in the file (here a bell in the site's name) never reaches the terminal.
TEST_F(Kd7calcChecks, AClimateLinkFilesControlCharactersDoNotReachTheTerminal) {
    MakeProject();
    const fs::path data = tmp / "xdg" / "kd7";
    ASSERT_EQ(Run({"--make-link-file", data.string()}).code, 0);
    const fs::path link = data / "Standard_Link.prn";
    std::string bytes = ReadFileText(link);
    const std::string name("S\0t\0o\0c\0k\0h\0o\0l\0m\0", 18), damaged("S\0t\0o\0c\0k\0\x07\0o\0l\0m\0", 18);
    const std::size_t at = bytes.find(name);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, name.size(), damaged);
    WriteFileAtomic(link, bytes);
    const Outcome r = Wait(Start({"p.kd7"}, "run", {"XDG_DATA_HOME=" + (tmp / "xdg").string()}), "run");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Climate link: Stock olm"), std::string::npos) << r.out;
    for (const std::string* text : {&r.out, &r.err})
        for (const unsigned char ch : *text) EXPECT_TRUE(ch >= 0x20 || ch == '\n' || ch == '\t') << int(ch);
}

// The measures a project file holds as its own analysis are checked as the
// command line's before the analysis runs: an impossible one refuses the
// run by its place in the list, nothing calculated.
TEST_F(Kd7calcChecks, ImpossibleNumbersOfAProjectsOwnMeasuresAreRefused) {
    auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    auto filed = [&](const std::vector<std::string>& specs) {
        TotalAnalysClass& a = s->project().MeasuresAnalysis;
        a.SetAntalÅtgärder(0);
        for (const std::string& spec : specs) ASSERT_FALSE(ReadMeasureSpec(spec, a.Add()).has_value()) << spec;
        ASSERT_TRUE(s->SaveAsFile(tmp / "own.kd7"));
    };
    struct Case {
        std::vector<std::string> specs;
        const char* said;
    };
    const Case cases[] = {
        {{"type=2,sub=3,data=-5"}, "Measure 1: the U-value -5"},
        {{kMeasure, "type=4,sub=3,data=nan"}, "Measure 2: data field 1 (nan)"},
        {{"type=5,sub=4,data=150"}, "Measure 1: the reduction 150 %"},
        {{kMeasure, kMeasure, "type=2,sub=5,data=-100"}, "Measure 3: the added insulation -100 mm"},
    };
    for (const Case& c : cases) {
        filed(c.specs);
        for (const char* analysis : {"--combinations", "--auto-analysis"}) {
            const Outcome r = Run({"own.kd7", analysis});
            EXPECT_EQ(r.code, 1) << c.said << " " << analysis << "\n" << r.err;
            EXPECT_NE(r.err.find(std::string("The project's measures analysis cannot run: ") + c.said), std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("Measures analysis: "), std::string::npos) << "nothing calculated: " << r.err;
        }
    }
    // The same list with sound numbers runs.
    filed({kMeasure, "type=2,sub=3,data=0.15"});
    const Outcome ok = Run({"own.kd7", "--combinations"});
    EXPECT_EQ(ok.code, 0) << ok.err;
}

// A file of the wrong kind, one that cannot be read and an output that
// cannot be written are exit 2, told before the calculation.
TEST_F(Kd7calcChecks, FilesOfTheWrongKindOrThatCannotBeWrittenAreExitTwo) {
    MakeProject();
    Write("empty.etf", "");
    Write("random.etf", "lorem ipsum dolor sit amet\n3.14\n");
    Write("report.KD7Report", std::string("PK\x03\x04", 4) + "word/document.xml");
    Write("ro.xlsx", "x");
    ::chmod((tmp / "ro.xlsx").c_str(), 0444);
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"p.kd7", "--export-workbook", "a.xlsx", "--export-template", "empty.etf"}, "not an export template"},
        {{"p.kd7", "--export-workbook", "a.xlsx", "--export-template", "random.etf"}, "not an export template"},
        {{"p.kd7", "--export-workbook", "a.xlsx", "--export-template", "p.kd7"}, "not an export template"},
        {{"p.kd7", "--export-workbook", "a.xlsx", "--export-template", "none.etf"}, "none.etf cannot be read"},
        {{"p.kd7", "--report", "report.KD7Report"}, "word-processor document"},
        {{"p.kd7", "--generate-report", "report.KD7Report"}, "word-processor document"},
        {{"p.kd7", "--auto-analysis", "--measure", kMeasure, "--composed", "none.kds"}, "none.kds cannot be read"},
        {{"p.kd7", "--auto-analysis", "--measure", kMeasure, "--analysis-workbook", "no/a.xlsx"}, "no/a.xlsx cannot be written"},
        {{"p.kd7", "--auto-analysis", "--measure", kMeasure, "--analysis-tool-file", "no"}, "KD7_to_belok.txt cannot be written"},
        {{"p.kd7", "--series", "ro.xlsx", "--series-output", "total"}, "ro.xlsx cannot be written"},
    };
    for (const Case& c : cases) {
        const Outcome r = Run(c.args);
        EXPECT_EQ(r.code, 2) << c.args.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        // Told before the calculation: no figures printed.
        EXPECT_EQ(r.out, "") << c.args.back();
        EXPECT_FALSE(fs::exists(tmp / "a.xlsx"));
    }
    // A --composed file that is no batch description is a file that cannot
    // be read, as the usage says (found once the project is calculated).
    Write("words.kds", "lorem ipsum dolor sit amet\n");
    for (const char* kds : {"words.kds", "p.kd7"}) {
        const Outcome r = Run({"p.kd7", "--auto-analysis", "--measure", kMeasure, "--composed", kds});
        EXPECT_EQ(r.code, 2) << kds << "\n" << r.err;
        EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
    }
    // A template the program saved is taken.
    Write("own.etf", ExcelResults_Class().TemplateText());
    const Outcome ok = Run({"p.kd7", "--export-workbook", "a.xlsx", "--export-template", "own.etf"});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_TRUE(fs::exists(tmp / "a.xlsx"));
}

// --save through a link writes the file the link names; --make-link-file
// makes a missing folder as --make-climates does.
TEST_F(Kd7calcChecks, SaveThroughALinkAndTheLinkFileInANewFolder) {
    fs::create_directories(tmp / "real");
    Write("real/p.kd7", "old");
    fs::create_symlink("real/p.kd7", tmp / "link.kd7");
    const Outcome saved = Run({"--new", "office", "--save", "link.kd7"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_TRUE(fs::is_symlink(tmp / "link.kd7"));
    EXPECT_NE(Text("real/p.kd7"), "old");
    EXPECT_EQ(Run({"real/p.kd7"}).code, 0);
    const Outcome link = Run({"--make-link-file", "new/folder"});
    EXPECT_EQ(link.code, 0) << link.err;
    EXPECT_TRUE(fs::is_regular_file(tmp / "new" / "folder" / "Standard_Link.prn"));
}

// The run's project copy never replaces a file it did not write, and a run
// whose workbook cannot be written keeps no copy.
TEST_F(Kd7calcChecks, TheRunsProjectCopyNeverReplacesAFileAndGoesWithAFailedRun) {
    MakeProject();
    Write("p_1.kd7", "the user's notes");
    const Outcome refused = Run({"p.kd7", "--add-run", "book.xlsx"});
    EXPECT_EQ(refused.code, 2) << refused.err;
    EXPECT_NE(refused.err.find("p_1.kd7 already exists"), std::string::npos) << refused.err;
    EXPECT_EQ(Text("p_1.kd7"), "the user's notes");
    EXPECT_FALSE(fs::exists(tmp / "book.xlsx"));
    fs::remove(tmp / "p_1.kd7");
    ASSERT_EQ(Run({"p.kd7", "--add-run", "book.xlsx"}).code, 0);
    ASSERT_TRUE(fs::exists(tmp / "p_1.kd7"));
    // The workbook is read but cannot be written back.
    ::chmod((tmp / "book.xlsx").c_str(), 0444);
    const Outcome failed = Run({"p.kd7", "--add-run", "book.xlsx"});
    EXPECT_EQ(failed.code, 2) << failed.err;
    EXPECT_FALSE(fs::exists(tmp / "p_2.kd7"));
    EXPECT_TRUE(fs::exists(tmp / "p_1.kd7"));
}

// Runs added to one workbook at the same time are all kept, each with its
// own number and copy.
// A project file named in Latin-1 ("grå.kd7" as the bytes 67 72 e5), as
// older systems and unpacked archives name files, and run names and
// comments of such bytes: every workbook part, the JSON document and the
// terminal get well-formed UTF-8 (the byte shown as U+FFFD); the files on
// disk keep their own names.
TEST_F(Kd7calcChecks, NamesThatAreNotUtf8AreWrittenAsUtf8) {
    MakeProject();
    const std::string latin = "gr\xE5";
    fs::copy_file(tmp / "p.kd7", tmp / (latin + ".kd7"));
    ASSERT_EQ(Run({"p.kd7", "--add-run", "w.xlsx"}).code, 0);
    ASSERT_EQ(Run({"p.kd7", "--add-run", "w.xlsx"}).code, 0);
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"a run added", {latin + ".kd7", "--add-run", "w.xlsx"}},
        {"a run added with its name and comment", {"--json", latin + ".kd7", "--add-run", "w.xlsx", "--run-name", "R" + latin, "--run-comment", "c" + latin}},
        {"a workbook exported", {"--json", latin + ".kd7", "--export-workbook", "e.xlsx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = Run(c.args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(IsValidUtf8(r.out)) << r.out;
        EXPECT_TRUE(IsValidUtf8(r.err)) << r.err;
        if (c.args.front() == "--json") {
            EXPECT_NE(r.out.find("gr\xEF\xBF\xBD"), std::string::npos) << r.out;
        }
        for (const char* book : {"w.xlsx", "e.xlsx"}) {
            if (!fs::exists(tmp / book)) continue;
            const XlsxEditor e = XlsxEditor::Open(tmp / book);
            for (const std::string& part : e.PartNames()) {
                if (part.size() < 4 || part.compare(part.size() - 4, 4, ".xml") != 0) continue;
                const std::string text = e.PartText(part);
                EXPECT_TRUE(IsValidUtf8(text)) << book << " " << part;
                pugi::xml_document doc;
                EXPECT_TRUE(doc.load_string(text.c_str())) << book << " " << part;
            }
            // A strict reader takes every run, the earlier ones' names too.
            EXPECT_NO_THROW(ReadWorkbookCells(tmp / book)) << book;
        }
    }
    EXPECT_TRUE(fs::exists(tmp / (latin + ".kd7")));
    bool copyKeptItsName = false;  // the run copy beside the workbook, named by the file's own bytes
    for (const auto& f : fs::directory_iterator(tmp.path()))
        copyKeptItsName = copyKeptItsName || f.path().filename().string().rfind(latin + "_", 0) == 0;
    EXPECT_TRUE(copyKeptItsName);
}

TEST_F(Kd7calcChecks, ConcurrentRunsAddedToOneWorkbookAreAllKept) {
    MakeProject();
    for (const int n : {2, 4}) {
        const std::string book = "book" + std::to_string(n) + ".xlsx";
        for (int k = 1; k <= 4; ++k) fs::remove(tmp / ("p_" + std::to_string(k) + ".kd7"));
        std::vector<pid_t> runs;
        for (int k = 0; k < n; ++k)
            runs.push_back(Start({"p.kd7", "--add-run", book, "--run-name", "R" + std::to_string(k)},
                                 "add" + std::to_string(k)));
        std::set<std::string> said;
        for (int k = 0; k < n; ++k) {
            const Outcome r = Wait(runs[static_cast<std::size_t>(k)], "add" + std::to_string(k));
            EXPECT_EQ(r.code, 0) << r.err;
            const std::size_t at = r.err.find("kd7calc: run ");
            if (at != std::string::npos) said.insert(r.err.substr(at, r.err.find(' ', at + 13) - at));
        }
        EXPECT_EQ(said.size(), static_cast<std::size_t>(n)) << n;
        int inBook = 0;
        for (const ExportCell& c : ReadWorkbookCells(tmp / book))
            if (c.row == 1 && c.column >= 2) ++inBook;
        EXPECT_EQ(inBook, n);
        for (int k = 1; k <= n; ++k) EXPECT_TRUE(fs::exists(tmp / ("p_" + std::to_string(k) + ".kd7"))) << k;
        EXPECT_FALSE(fs::exists(tmp / ("." + book + ".lock")));
    }
}

// A run ended by SIGTERM, SIGINT or SIGHUP removes its work folders and ends
// by that signal.
// The site's climate file replaced by random bytes of its length: never
// calculated on, the reason told and exit 3, with and without --json.
TEST_F(Kd7calcChecks, ADamagedClimateFileOfTheRightLengthIsRefused) {
    const fs::path data = tmp / "data";
    fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    const fs::path klm = data / "climate" / "klm" / "Stokholm.klm";
    const std::size_t size = fs::file_size(klm);
    const std::vector<std::string> env = {"KD7_DATA_DIR=" + data.string()};
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::string bytes(size, '\0');
        unsigned r = seed;
        for (char& c : bytes) c = static_cast<char>((r = r * 1103515245u + 12345u) >> 16);
        WriteFileAtomic(klm, bytes);
        for (bool json : {false, true}) {
            std::vector<std::string> args = {"--new", "office", "--save", "p.kd7"};
            if (json) args.insert(args.begin(), "--json");
            const Outcome o = Wait(Start(args, "run", env), "run");
            SCOPED_TRACE("seed " + std::to_string(seed) + (json ? " --json" : ""));
            EXPECT_EQ(o.code, 3) << o.out << o.err;
            EXPECT_NE(o.err.find("The climate file is damaged"), std::string::npos) << o.err;
            EXPECT_EQ(o.out.find("\"current\":true"), std::string::npos) << o.out;
        }
    }
}

TEST_F(Kd7calcChecks, ARunEndedByASignalLeavesNoWorkFolder) {
    MakeProject();
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        const fs::path work = tmp / ("tmp" + std::to_string(sig));
        fs::create_directories(work);
        // A study of many values: still running when the signal comes.
        const pid_t pid = Start({"p.kd7", "--study", "uvalue", "--study-range", "0.1:100:0.05"}, "sig",
                                {"TMPDIR=" + work.string()});
        // The run has started when its work folder is there (its sessions
        // make theirs only when they write); the study is well into its
        // calculations a moment later.
        bool started = false;
        for (int round = 0; round < 100000 && !started; ++round) {
            std::error_code ec;
            for (auto run = fs::directory_iterator(work, ec); !ec && run != fs::directory_iterator();
                 run.increment(ec))
                if (run->path().filename().string().rfind("kd7calc-run-", 0) == 0) started = true;
            if (!started) ::usleep(1000);
        }
        ASSERT_TRUE(started) << sig;
        ::usleep(300000);
        ::kill(pid, sig);
        const Outcome r = Wait(pid, "sig");
        EXPECT_EQ(r.signal, sig) << r.err;
        EXPECT_TRUE(fs::is_empty(work)) << sig;
    }
}

// A run killed by SIGKILL cannot remove its work folder: the next run
// removes it, and every folder of a run whose process is gone, but not a
// live run's, another user's or one it cannot tell the run of.
TEST_F(Kd7calcChecks, TheNextRunRemovesTheWorkFolderOfAKilledRun) {
    MakeProject();
    const fs::path work = tmp / "t";
    fs::create_directories(work);
    const pid_t killed = Start({"p.kd7", "--study", "uvalue", "--study-range", "0.1:100:0.05"}, "killed",
                               {"TMPDIR=" + work.string()});
    bool started = false;
    for (int round = 0; round < 100000 && !started; ++round) {
        started = !fs::is_empty(work);
        if (!started) ::usleep(1000);
    }
    ASSERT_TRUE(started);
    ::usleep(200000);
    ::kill(killed, SIGKILL);
    EXPECT_EQ(Wait(killed, "killed").signal, SIGKILL);
    ASSERT_FALSE(fs::is_empty(work)) << "the killed run's folder is left";
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }();
    const std::string live = "kd7calc-run-" + std::to_string(::getpid()) + "-a1b2c3";
    const std::string stale = "kd7calc-run-" + std::to_string(gone) + "-x9y8z7";
    const struct {
        std::string name;
        bool stays;
    } cases[] = {
        {live, true},
        {stale, false},
        {"kd7calc-run-Qw3rty", true},  // no run's number in it
        {"kd7calc-run-" + std::to_string(gone) + "-toolong1", true},
        {"other-" + std::to_string(gone) + "-x9y8z7", true},
    };
    for (const auto& c : cases) {
        fs::create_directories(work / c.name / "session");
        Write("t/" + c.name + "/session/part", "x");
    }
    // Another user's folder of a run whose number is gone here (only the
    // superuser can make one): its process may be one this user cannot see.
    const std::string theirs = "kd7calc-run-" + std::to_string(gone) + "-t4u5v6";
    fs::create_directories(work / theirs);
    const bool otherUser = ::chown((work / theirs).c_str(), 65534, 65534) == 0 && ::geteuid() != 65534;
    if (!otherUser) fs::remove(work / theirs);
    const Outcome next = Wait(Start({"p.kd7"}, "next", {"TMPDIR=" + work.string()}), "next");
    ASSERT_EQ(next.code, 0) << next.err;
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(work)) left.insert(e.path().filename().string());
    std::set<std::string> expected;
    for (const auto& c : cases)
        if (c.stays) expected.insert(c.name);
    if (otherUser) expected.insert(theirs);
    EXPECT_EQ(left, expected);
}

// The spreadsheet library cannot make its file in the temporary folder
// (one the user may not write in, the workbook's own folder writable): the
// program's words name that folder, none of the library's.
TEST_F(Kd7calcChecks, AWorkbookRefusedByTheTemporaryFolderNamesIt) {
    MakeProject();
    ASSERT_EQ(Run({"p.kd7", "--add-run", "book.xlsx"}).code, 0);
    const std::string book = Text("book.xlsx");
    // Permissions do not hold back the superuser: there a folder of the
    // system's own where no file can be made.
    fs::path closed = tmp / "closed";
    fs::create_directories(closed);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(closed.c_str(), W_OK) == 0) closed = "/proc";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"p.kd7", "--add-run", "book.xlsx"},
          std::vector<std::string>{"p.kd7", "--export-workbook", "new.xlsx"}}) {
        SCOPED_TRACE(args.back());
        const Outcome r = Wait(Start(args, "run", {"TMPDIR=" + closed.string()}), "run");
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find("no file can be made in the temporary folder " + closed.string()), std::string::npos)
            << r.err;
        for (const char* library : {"Usually a permissions error", "xlsx file"})
            EXPECT_EQ(ProgramLines(r.err).find(library), std::string::npos) << library << "\n" << r.err;
        EXPECT_EQ(Text("book.xlsx"), book);
        EXPECT_FALSE(fs::exists(tmp / "new.xlsx"));
    }
    fs::permissions(tmp / "closed", fs::perms::owner_all);
}

// The zip, workbook and password libraries are loaded when a run first
// needs one, not by every start: --help and a calculation load none of them
// (the dynamic loader tells what it loads), and a workbook is still written.
TEST_F(Kd7calcChecks, TheOfficeLibrariesAreLoadedOnlyByARunThatWritesAWorkbook) {
    MakeProject();
    const std::vector<std::string> tell{"LD_DEBUG=files"};
    // (libcrypto not: the shared core's libcurl needs it too.)
    const char* const office[] = {"libzip.so", "libxlsxwriter.so", "libsodium.so"};
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, std::vector<std::string>{"p.kd7"}}) {
        const Outcome r = Wait(Start(args, "plain", tell), "plain");
        ASSERT_EQ(r.code, 0) << args.front() << "\n" << r.err;
        ASSERT_NE(r.err.find("file="), std::string::npos) << "the loader told nothing";
        for (const char* lib : office) EXPECT_EQ(r.err.find(lib), std::string::npos) << args.front() << " loads " << lib;
    }
    const Outcome w = Wait(Start({"p.kd7", "--export-workbook", "w.xlsx"}, "workbook", tell), "workbook");
    ASSERT_EQ(w.code, 0) << w.err;
    EXPECT_NE(w.err.find("libxlsxwriter.so"), std::string::npos);
    const XlsxReader book = XlsxReader::Open(tmp / "w.xlsx");
    EXPECT_FALSE(book.SheetNames().empty());
}

}  // namespace
}  // namespace kd7
