// The climate-control diagram's pages of the print dialog's grid (workday
// day, night, day and night) as PDF pages, read back with their words'
// places: each caption prints the design supply-air flow the run calculated
// with, the figure kd7calc's JSON gives for the saved project, cut to two
// decimals as the caption cuts it, and so does the page head's system line
// where it names a flow. They once printed the input's unused 5 l/s,m² where
// the run, the regulation check and the fans used 0.50; the dwelling's
// exhaust-air system prints the flow its run took (its hygiene flow).
#include "TestOutput.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "printouts/DayPartDiagramPage.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <PageChecker.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

struct FlowCase {
    int kind;
    int site;  // the built-in site: 1 Växjö, 2 Göteborg
    const char* language;
    const char* name;  // the saved file's stem
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name << " " << c.language; }

// The index past the words of `phrase` when they stand from word i of the page on, else 0.
std::size_t After(const test::PrintedPage& p, std::size_t i, const std::string& phrase) {
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < phrase.size();) {
        const std::size_t blank = phrase.find(' ', at);
        const std::string t = phrase.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        if (!t.empty()) tokens.push_back(t);
        at = blank == std::string::npos ? phrase.size() : blank + 1;
    }
    if (tokens.empty() || i + tokens.size() >= p.words.size()) return 0;
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (p.words[i + k].text != tokens[k]) return 0;
    return i + tokens.size();
}

double Number(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    try {
        return std::stod(t);
    } catch (const std::exception&) {
        return -1e300;
    }
}

class DesignFlowPages : public ::testing::TestWithParam<FlowCase> {
protected:
    test::TempDir tmp;
    std::unique_ptr<ProjectSession> session;
    void SetUp() override {
        if (!Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
        HeadlessOptions o = test::QuietOptions(GetParam().site);
        o.languageFile = GetParam().language;
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, GetParam().kind));
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / (std::string(GetParam().name) + ".kd7")));
    }
    std::string text(int n) { return session->services().settings.Language().Strings(n); }
    // kd7calc's design flow of the first user-day type for the saved file.
    double Kd7calcDesignFlow() {
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string json = Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                       kd7calc.string() + "' --json '" + GetParam().name + ".kd7' 2>/dev/null");
        std::smatch m;
        const std::regex flow(R"re("design_supply_air_flow":\[\{"user_day":1,"value":([0-9.eE+-]+))re");
        EXPECT_TRUE(std::regex_search(json, m, flow)) << json.substr(0, 400);
        return m.empty() ? -1 : std::stod(m[1]);
    }
};

TEST_P(DesignFlowPages, TheCaptionPrintsTheRunsDesignFlowAsKd7calcGivesIt) {
    const double flow = Kd7calcDesignFlow();
    const KD7module& p = session->project();
    // Not the input's maximum flow (5 l/s,m² in these sets): the run's.
    EXPECT_NE(flow, p.ventilation.Bv_SupplyAirFlow_Max(1));
    EXPECT_GT(flow, 0);
    // The caption's figure is cut, never rounded: to two decimals from 0.2 up.
    const double cut = flow < 0.2 ? std::trunc(flow * 1e5) / 1e5 : std::trunc(flow * 100) / 100;
    const int system = p.ventilation.Bv_Systemval(1);
    const bool air = system >= 1 && system <= 4;

    ProgramSettings& settings = session->services().settings;
    const GridDiagramSources sources = GridDiagramSourcesOf(p, settings);
    const PageFormSources form = PageFormSourcesOf(p, session->files(), 1);
    const fs::path out = test::TestOutputDir() / "print";
    fs::create_directories(out);
    for (int box : {9, 10, 11}) {
        SCOPED_TRACE("box " + std::to_string(box));
        const fs::path pdf = out / (std::string(GetParam().name) + "-flow-" + std::to_string(box) + ".pdf");
        fs::remove(pdf);
        const std::string failure = PrintToPdf(settings, session->services().ui, pdf, "KD7 flow", [&](Printing& e) {
            e.PrintPageNumber = 1;  // a page of a job, numbered as the print dialog numbers it
            e.PrintPageTotal = 1;
            EXPECT_EQ(PrintGridDiagram(e, box, sources, "row", form, &session->services().ui), 1);
        });
        ASSERT_EQ(failure, "");
        const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
        ASSERT_EQ(pages.size(), 1u);
        const test::PrintedPage& page = pages[0];
        for (const std::string& f : test::PageFaults(page)) ADD_FAILURE() << f;
        int captions = 0, systemLines = 0;
        for (std::size_t w = 0; w < page.words.size(); ++w) {
            if (const std::size_t v = After(page, w, text(2717))) {
                ++captions;
                EXPECT_DOUBLE_EQ(Number(page.words[v].text), cut) << page.words[v].text;
                ASSERT_LT(v + 1, page.words.size());
                EXPECT_EQ(page.words[v + 1].text, "l/s,m²");
            }
            if (const std::size_t v = After(page, w, text(2458))) {
                ++systemLines;
                EXPECT_DOUBLE_EQ(Number(page.words[v].text), std::trunc(flow * 100) / 100) << page.words[v].text;
            }
        }
        // One caption a diagram: the day and night page has two.
        EXPECT_EQ(captions, air ? (box == 11 ? 2 : 1) : 0);
        EXPECT_EQ(systemLines > 0, system == 1 || system == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(PrintedFlow, DesignFlowPages,
                         testing::Values(FlowCase{KindOffice, 2, "english.cod", "OfficeGbg"},
                                         FlowCase{KindOffice, 2, "svenska.cod", "KontorGbg"},
                                         FlowCase{KindDwelling, 1, "svenska.cod", "BostadVaxjo"},
                                         FlowCase{KindDwelling, 1, "english.cod", "DwellingVaxjo"}),
                         [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kd7
