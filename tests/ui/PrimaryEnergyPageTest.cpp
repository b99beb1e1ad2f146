// The diagram box "Primärenergi diagram" printed through File > Print, read
// back as a page checker reads it, for the dwelling under BBR 24 and the
// office under BBR 33, in English and in Swedish. The page's heading names
// the quantity its bars add up to, and every bar whose figure is weighted
// says so, the same way. A review found the heading "Primärenergi diagram"
// over the dwelling's specific energy (136.42, BBR 24), and the office's
// heat bar (41.574 × 0.70) the one weighted bar without "weighted".
#include "TestOutput.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/RegulationResult.h"
#include "platform/TextFill.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"
#include "ui/commands/CommandHost.h"

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <PrintDialogDriver.h>
#include <ShellCommand.h>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

struct PageCase {
    const char* language;
    int kind;
    int edition;
    const char* tag;
};

struct PrimaryEnergyPage : test::DesktopWithParam<PageCase> {
    PrimaryEnergyPage() {
        languageFile = GetParam().language;
        kind = GetParam().kind;
        mainWindowDialogs = true;
    }
    std::string text(int n) { return session->services().settings.Language().Strings(n); }
};

std::string Trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \f"), b = s.find_last_not_of(" \f");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_P(PrimaryEnergyPage, TheHeadingNamesTheQuantityAndEveryWeightedBarSaysSo) {
    if (!Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const PageCase c = GetParam();
    BBR_Class& check = session->project().RegulationCheck;
    check.Version = static_cast<std::int16_t>(c.edition);
    check.SetVersion(c.edition, ui);
    ASSERT_TRUE(session->Calculate("").ok);
    const RegulationResult r = RegulationResultOf(session->project().run.RegulationCheckRun);
    ASSERT_TRUE(r.number) << RegulationStateName(r.state);
    // The box is offered with the result window's diagram.
    static_cast<CommandHost&>(*main).showResults(false);
    QCoreApplication::processEvents();
    const fs::path out = test::TestOutputDir() / "primary-energy-page";
    fs::create_directories(out);
    const fs::path pdf = out / (std::string(c.tag) + ".pdf");
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    ASSERT_TRUE(test::PrintThroughDialog(*main, {"DurationCheck26"}));
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
    ASSERT_EQ(pages.size(), 1u);
    for (const std::string& f : test::PageFaults(pages[0])) ADD_FAILURE() << f;
    // The program's font draws "fi" as one glyph ("speciﬁk").
    const std::string page = test::XmlText(Shell("pdftotext -layout '" + pdf.string() + "' -"));

    // The heading: the specific energy's up to edition 24, the
    // primary-energy number's from 25; the other nowhere on the page.
    const std::string specific = text(20823), primary = text(19500);
    std::string head, line;
    {
        std::istringstream in(page);
        for (int lines = 0; lines < 4 && std::getline(in, line);)
            if (!Trimmed(line).empty()) head += line + "\n", ++lines;
    }
    const bool primaryEdition = c.edition >= 25;
    EXPECT_NE(head.find(primaryEdition ? primary : specific), std::string::npos) << head;
    EXPECT_EQ(page.find(primaryEdition ? specific : primary), std::string::npos) << page;

    // The bars' lines: a name, then its figure in kWh/m² (the sum's line
    // holds "=>"). Edition 33 weighs every part (district heat 0.7, the
    // electricity 1.8, the chillers' × 1.875 besides): every bar says so.
    // Edition 24 weighs nothing with weight 1; only the chillers'
    // electricity counts with its own factor, and the dwelling has none.
    const std::string weighted = FilledText(text(20822), {""});
    ASSERT_FALSE(weighted.empty());
    std::vector<std::string> bars;
    {
        std::istringstream in(page);
        while (std::getline(in, line)) {
            const auto unit = line.find("[kWh/m²]");
            // Not the sum's line, nor the value axis' unit standing alone.
            if (unit == std::string::npos || line.find("=>") != std::string::npos ||
                Trimmed(line).rfind("[kWh/m²]", 0) == 0)
                continue;
            std::string name = Trimmed(line.substr(0, unit));
            // The figure before the unit: the last word.
            const auto blank = name.find_last_of(' ');
            bars.push_back(blank == std::string::npos ? name : Trimmed(name.substr(0, blank)));
        }
    }
    ASSERT_GE(bars.size(), 2u) << page;
    for (const std::string& bar : bars) {
        const bool hasChillers = bar.find(text(19650)) != std::string::npos;
        EXPECT_EQ(EndsWith(bar, weighted), primaryEdition || hasChillers) << bar << "\n" << page;
    }
    // The property electricity is among them, in the language's own words.
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(),
                            [&](const std::string& b) { return b.rfind(text(7418), 0) == 0; }))
        << page;
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, PrimaryEnergyPage,
    ::testing::Values(PageCase{"svenska.cod", KindDwelling, 24, "dwelling-24-sv"},
                      PageCase{"english.cod", KindDwelling, 24, "dwelling-24-en"},
                      PageCase{"svenska.cod", KindOffice, 33, "office-33-sv"},
                      PageCase{"english.cod", KindOffice, 33, "office-33-en"}),
    [](const ::testing::TestParamInfo<PageCase>& i) {
        std::string t = i.param.tag;
        for (char& ch : t)
            if (ch == '-') ch = '_';
        return t;
    });

}  // namespace
}  // namespace kd7
