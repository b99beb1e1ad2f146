// Every default set printed with every page kind the print dialog offers,
// as a consultant prints it from File > Print into one PDF, read back with
// pdftotext: the header names the saved file and today, each page's foot
// its number of all, each kind's page its title, the bar charts their axis
// numbers; no "target=" field, no label repeated as its own value, no
// exponent form, no unset −99 or 9999. And the printer surface printing
// into a file gives the same pages as the PDF file.
#include "LanguageWords.h"
#include "TestOutput.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "model/regulation/BBR_OptionsPresenter.h"
#include "output/CalculationSummary.h"
#include "print/PageForm.h"
#include "print/PrintChoice.h"
#include "results/gui/ResultWindow.h"
#include "print/Printing.h"
#include "session/ProjectSession.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/PrintDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <PrintDialogDriver.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

// The program's font draws "fi", "ffi" and the like as one glyph; pdftotext
// reads them back as the ligature characters.
std::string Unligated(std::string text) {
    const std::pair<const char*, const char*> ligatures[] = {
        {"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}, {"\xEF\xAC\x83", "ffi"},
        {"\xEF\xAC\x84", "ffl"}};
    for (const auto& [glyph, letters] : ligatures)
        for (std::size_t at; (at = text.find(glyph)) != std::string::npos;) text.replace(at, 3, letters);
    return text;
}

std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\f', start)) != std::string::npos; start = at + 1)
        pages.push_back(text.substr(start, at - start));
    if (start < text.size() && text.find_first_not_of(" \n", start) != std::string::npos)
        pages.push_back(text.substr(start));
    return pages;
}

struct SetCase {
    int kind;
    const char* name;  // the saved file's stem
    const char* language;
    int site = 3;      // the built-in site of the new project (3 Stockholm)
    int edition = 0;   // the regulation edition chosen after the run; 0: the set's own
};

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name << " " << c.language << " site " << c.site << " edition " << c.edition;
}

class EveryPrintKind : public test::DesktopWithParam<SetCase> {
protected:
    EveryPrintKind() {
        languageFile = GetParam().language;
        site = GetParam().site;
        kind = GetParam().kind;
        mainWindowDialogs = true;
        showMain = false;
    }
    void BeforeWindow() override {
        if (GetParam().edition) chooseEdition(GetParam().edition);
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / (std::string(GetParam().name) + ".kd7")));
        session->services().settings.ResetBlanket();  // the header a new installation prints
    }
    void SetUp() override {
        test::DesktopOverSession::SetUp();
        if (HasFatalFailure()) return;
        // The result window open on its energy bars, as after a calculation:
        // the bar charts and the heat production are offered then.
        ASSERT_NE(main->ShowDiagramType(1), nullptr);
        ASSERT_NE(main->resultWindow(), nullptr);
        main->resultWindow()->calculationFinished();  // the run's results as the first bar
        main->resultWindow()->showEnergyBars();
    }
    std::string text(int n) { return session->services().settings.Language().Strings(n); }
    // The edition chosen as the regulation settings' Ok chooses it, then the
    // project calculated anew.
    void chooseEdition(int edition) {
        KD7module& p = session->project();
        BBR_OptionsFacts f;
        f.Bv_Totalyta = p.building.Bv_Totalyta;
        if (p.run.RegulationCheckRun.RunFacts.SiteZone)
            f.SiteZone = static_cast<int>(std::lround(*p.run.RegulationCheckRun.RunFacts.SiteZone));
        SetRunLimits(f, p.run.RegulationCheckRun);
        const Texts words = [&l = session->services().settings.Language()](int n) { return l.Strings(n); };
        std::optional<BBR_Class> chosen = CheckWithEdition(p.RegulationCheck, edition, f, {session->services().ui, words});
        ASSERT_TRUE(chosen.has_value()) << edition;
        p.RegulationCheck = std::move(*chosen);
        session->Calculate("BBR_Options");
        ASSERT_TRUE(p.results.ResultsCurrent);
        ASSERT_EQ(p.RegulationCheck.Version, edition);
    }
    std::string today() {
        Printing e(session->services().settings, &ui);
        return PrintDateText(e, LocalTimeFields(std::chrono::system_clock::now()));
    }
};

TEST_P(EveryPrintKind, EveryPageIsFitToHandOver) {
    if (!Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path pdf = test::TestOutputDir() / "print-kinds" / (std::string(GetParam().name) + "-" +
                                                                   GetParam().language + ".pdf");
    fs::create_directories(pdf.parent_path());
    fs::remove(pdf);
    QDialog* d = test::OpenPrintDialog(*main);
    ASSERT_NE(d, nullptr);
    // Every kind and diagram the dialog offers, ticked.
    auto box = [&](const QString& name) { return d->findChild<QCheckBox*>(name); };
    // With their Auto boxes off the kinds print even what holds nothing yet
    // (no schedule in use, no thermal bridge).
    for (int k : {7, 14, 21})
        if (auto* b = box(QString("AutoPrint%1").arg(k)); b && b->isChecked()) {
            EXPECT_TRUE(test::PressBox(b)) << k;
        }
    EXPECT_TRUE(test::PressControl(d->findChild<QAbstractButton*>("SetAll")));
    // Each box pressed with the mouse on its own tab, as a user reaches it.
    for (int k : {4, 6, 9, 13, 16})
        if (auto* b = box(QString("Qption%1").arg(k)); b && !b->isHidden()) {
            EXPECT_TRUE(test::SetBox(b, true)) << k;
        }
    std::set<int> diagrams;
    for (int i : {12, 13})
        if (auto* b = box(QString("DurationCheck%1").arg(i)); b && !b->isHidden()) {
            EXPECT_TRUE(test::PressBox(b)) << i;
            diagrams.insert(i);
        }
    // And every other diagram page the dialog shows (the duration diagrams,
    // the heat production's diagram), so their texts are checked too.
    for (int i = 0; i < kDiagramBoxes; ++i)
        if (auto* b = box(QString("DurationCheck%1").arg(i)); i != 12 && i != 13 && b && !b->isHidden()) {
            EXPECT_TRUE(test::SetBox(b, true)) << i;
        }
    // Every kind the dialog lists, found by its box, so a kind added later
    // is printed and checked too.
    std::set<int> kinds;
    const QRegularExpression kindBox("^Qption(\\d+)$");
    for (QCheckBox* b : d->findChildren<QCheckBox*>(kindBox)) {
        if (b->isHidden()) continue;
        // A box the window shows but locks stays as it is.
        if (b->isEnabled()) {
            EXPECT_TRUE(test::SetBox(b, true)) << b->objectName().toStdString();
        }
        if (b->isChecked()) kinds.insert(kindBox.match(b->objectName()).captured(1).toInt());
    }
    // The input pages are offered: construction, internal loads, schedules,
    // thermal bridges, the U-value summary.
    for (int k : {0, 1, 7, 9, 14, 17, 21}) EXPECT_TRUE(kinds.count(k)) << "kind " << k << " not offered";
    EXPECT_EQ(diagrams, (std::set<int>{12, 13}));
    const int total = d->findChild<QLabel*>("ToBeWr")->text().toInt();
    ASSERT_GT(total, 0);
    ui.scriptText(pdf.string());
    ASSERT_TRUE(test::PressPrintOk(d));
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());

    // The document's title (the print job's name) names the file, not its folder.
    if (Have("pdfinfo")) {
        const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
        EXPECT_NE(info.find(std::string(GetParam().name) + ".kd7"), std::string::npos) << info;
        EXPECT_EQ(info.find(tmp.path().string()), std::string::npos) << info;
    }
    const std::string all = Unligated(Shell("pdftotext -layout '" + pdf.string() + "' -"));
    const std::vector<std::string> pages = Pages(all);
    EXPECT_EQ(static_cast<int>(pages.size()), total);
    const std::string file = std::string(GetParam().name) + ".kd7";
    const std::string date = today();
    const std::regex exponent(R"(\d[.,]?\d*[Ee][+-]?\d)");
    const std::regex unset(R"((^|[^\d.,])(-99|−99|9999)([^\d.,]|$))");
    std::vector<std::regex> repeated;
    for (int n : {832, 833, 835, 836, 983, 2475, 2476})
        repeated.emplace_back(std::regex_replace(text(n), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                              R"(\s+)" +
                              std::regex_replace(text(n), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"));
    // The identity fields a new project leaves empty: no label followed by a
    // label of the other language as its value ("Uppdragsgivare Client"; the
    // same language's is the repeated label above).
    const bool english = std::string(GetParam().language) == "english.cod";
    const std::vector<std::string> labels =
        english ? std::vector<std::string>{"Uppdragsgivare", "Objekt", "Handläggare", "Granskad av",
                                           "Fastighetsbeteckning", "Adress", "Uppdragsnummer"}
                : std::vector<std::string>{"Client", "Building", "Prepared by", "Checked by", "Property designation",
                                           "Address", "Assignment no."};
    std::vector<std::regex> labelAsValue;
    const auto escaped = [](const std::string& t) {
        return std::regex_replace(t, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    };
    for (int n : {832, 833, 835, 836, 983, 2475, 2476})
        for (const std::string& l : labels)
            labelAsValue.emplace_back("(^|\\s)" + escaped(text(n)) + R"([ \t]+)" + escaped(l) + "([ \t]*(\n|$))");
    const std::regex code(R"(\d\s*\[\s*\])");  // a figure's code with an empty unit, "126 []"
    int headers = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string& page = pages[i];
        const std::string where = "page " + std::to_string(i + 1) + "\n" + page;
        EXPECT_NE(page.find(std::to_string(i + 1) + " (" + std::to_string(pages.size()) + ")"), std::string::npos)
            << where;
        EXPECT_EQ(page.find("target="), std::string::npos) << where;
        EXPECT_EQ(page.find(tmp.path().string()), std::string::npos) << where;  // the file's name, not its folder
        EXPECT_FALSE(std::regex_search(page, exponent)) << where;
        EXPECT_FALSE(std::regex_search(page, unset)) << where;
        EXPECT_EQ(page.find("unset"), std::string::npos) << where;  // a field's mark, no text
        for (const auto& r : repeated) EXPECT_FALSE(std::regex_search(page, r)) << where;
        for (const auto& r : labelAsValue) EXPECT_FALSE(std::regex_search(page, r)) << where;
        EXPECT_EQ(page.find("\u22EE"), std::string::npos) << where;  // a title elided to "⋮"
        EXPECT_FALSE(std::regex_search(page, code)) << where;
        // A page with the header grid names the saved file and today.
        if (page.find(text(2471)) != std::string::npos) {
            ++headers;
            EXPECT_NE(page.find(file), std::string::npos) << where;
            EXPECT_NE(page.find(date), std::string::npos) << where;
        }
    }
    EXPECT_GT(headers, static_cast<int>(pages.size()) / 2) << "pages with the header grid";
    // Every page read with its words' places: no two printed over each
    // other, none outside the frame, each with the form's head and number.
    const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.string());
    EXPECT_EQ(placed.size(), pages.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (const std::string& f : test::PageFaults(placed[i]))
            ADD_FAILURE() << "page " << i + 1 << ": " << f;
    // The result summary's sections split over pages go on under their
    // heading, two lines at least a page: the design power's "Gains and
    // rises counted" and the balance's "Heat carried by the building's
    // store" once opened a page alone under no heading.
    {
        const KD7module& p = session->project();
        const Texts words = [&l = session->services().settings.Language()](int n) { return l.Strings(n); };
        const CalculationSummary summary = SummarizeCalculation(
            {p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, file, words);
        std::vector<test::PrintedSection> sections;
        for (const SummarySection& sec : summary.sections) {
            test::PrintedSection printed{sec.caption, {}};
            if (IsMonthTable(sec)) {
                for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}) printed.lines.push_back(MonthTableRowName(words, m));
            } else {
                for (const SummaryFigure& f : sec.figures) printed.lines.push_back(f.caption);
            }
            sections.push_back(std::move(printed));
        }
        ASSERT_FALSE(sections.empty());
        for (const std::string& f : test::SectionBreakFaults(pages, sections)) ADD_FAILURE() << f;
    }
    // The design power's gains counted, a figure of words, at the size of
    // its caption, in its box beside it to the frame: it shrank to about 4
    // points (box 4.6 points high beside the caption's 10.5) to keep one row.
    int gainsPages = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const test::WordsBeside gains = test::WordsBesideCaption(placed[i], text(12046), 12.9);
        if (!gains.found) continue;
        ++gainsPages;
        EXPECT_FALSE(gains.words.empty()) << "page " << i + 1;
        for (const test::PrintedWord& w : gains.words) {
            EXPECT_NEAR(w.yMax - w.yMin, gains.captionHeight, 0.1 * gains.captionHeight)
                << "page " << i + 1 << ": \"" << w.text << "\" beside " << text(12046);
            EXPECT_LE(w.xMax, 19.7 * test::kPointsPerCm) << "page " << i + 1 << ": " << w.text;
        }
    }
    EXPECT_GE(gainsPages, 1) << text(12046) << " printed nowhere";
    // The head's rows of fields (the six a new installation shows, y 1.2
    // to 4.2 cm) with a gap between every
    // two lines: a value once reached into the label under it.
    for (std::size_t i = 0; i < placed.size() && i < pages.size(); ++i)
        if (pages[i].find(text(2471)) != std::string::npos)
            for (const std::string& f : test::TouchingWords(placed[i], 1.15, 4.25))
                ADD_FAILURE() << "page " << i + 1 << " head: " << f;
    // The title box's two lines (a results page's title over its file's
    // name, 5.5 to 11 cm across) a point apart at least: they once stood
    // edge to edge, 0.2 points apart.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        test::PrintedPage title = placed[i];
        std::erase_if(title.words, [](const test::PrintedWord& w) {
            return w.xMin < 5.5 * test::kPointsPerCm || w.xMax > 11.0 * test::kPointsPerCm;
        });
        for (const std::string& f : test::TouchingWords(title, 0, 1.15, 1.0))
            ADD_FAILURE() << "page " << i + 1 << " title: " << f;
    }
    // No line or bar runs through a word on any page: the hours under a
    // diagram's bars, "Hours [h]" on a base line, a table's text across a
    // frame, a caption over a small diagram's grid, as rendered.
    if (Have("pdftoppm")) {
        const std::vector<test::RenderedPage> images = test::RenderedPages(pdf.string());
        ASSERT_EQ(images.size(), placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (const std::string& f : test::StruckWords(placed[i], images[i]))
                ADD_FAILURE() << "page " << i + 1 << ": " << f;
        // The diagram pages among them, known by their frames' titles and the
        // bar charts' heads.
        int diagramPages = 0;
        for (const std::string& page : pages) {
            bool diagram = false;
            for (int n : {1757, 1360, 2679, 2682, 2683, 5240, 5241})
                diagram = diagram || page.find(text(n)) != std::string::npos;
            diagramPages += diagram;
        }
        EXPECT_GE(diagramPages, 12);
    }
    // One language throughout: no page holds a word of the other language
    // (names left out: the saved file, the site, the edition names).
    const test::ShownLanguage shown = english ? test::ShownLanguage::English : test::ShownLanguage::Swedish;
    std::vector<test::ShownText> shownPages;
    for (std::size_t i = 0; i < pages.size(); ++i) shownPages.push_back({"page " + std::to_string(i + 1), pages[i]});
    const std::vector<std::string> foreign =
        test::ForeignTexts(shownPages, shown, {GetParam().name, session->project().climate.tables.Ks_SiteName});
    for (const std::string& f : foreign) ADD_FAILURE() << f.substr(0, 160) << " ... " << f.substr(f.rfind(" ["));
    EXPECT_NE(all.find(file), std::string::npos);
    // Each kind's title.
    const std::vector<std::pair<int, std::string>> titles{
        {0, text(821)}, {1, text(2561)}, {2, text(2771)}, {7, text(886)}, {9, text(3610)},
        {14, text(3604)}, {16, text(3613)}, {17, text(3614)}, {21, text(12401)}};
    for (const auto& [k, title] : titles)
        if (kinds.count(k)) { EXPECT_NE(all.find(title), std::string::npos) << "kind " << k << ": " << title; }
    // The month table names its months: a row a month, its five quantities beside the name.
    for (int m = 1; m <= 12; ++m) {
        const std::regex row("(^|\\n)[ \\t]*" + escaped(text(12057 + m)) + R"(([ \t]+-?\d+([.,]\d+)?){5})");
        EXPECT_TRUE(std::regex_search(all, row)) << "month " << m << " " << text(12057 + m);
    }
    // A month table split over pages repeats its column heads: the line over
    // the first month's row is on every page that holds a month's row (Jul
    // to Dec once went on under no heading).
    {
        auto collapsed = [](std::string t) {
            t = std::regex_replace(t, std::regex(R"([ \t]+)"), " ");
            return std::regex_replace(t, std::regex(R"(^ | $)"), "");
        };
        std::vector<std::regex> monthRows;
        for (int m = 1; m <= 12; ++m)
            monthRows.emplace_back("(^|\\n)[ \\t]*" + escaped(text(12057 + m)) + R"(([ \t]+-?\d+([.,]\d+)?){5})");
        std::string heads;
        for (const std::string& page : pages) {
            std::smatch m;
            if (heads.empty() && std::regex_search(page, m, monthRows[0])) {
                const std::string before = page.substr(0, static_cast<std::size_t>(m.position(0)));
                std::size_t end = before.find_last_not_of("\n");
                const std::size_t start = end == std::string::npos ? 0 : before.rfind('\n', end);
                heads = collapsed(before.substr(start == std::string::npos ? 0 : start + 1,
                                                end == std::string::npos ? 0 : end - (start == std::string::npos ? 0 : start + 1) + 1));
            }
        }
        ASSERT_FALSE(heads.empty());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            bool months = false;
            for (const std::regex& r : monthRows) months = months || std::regex_search(pages[i], r);
            if (months) {
                EXPECT_NE(collapsed(std::regex_replace(pages[i], std::regex(R"([ \t]+)"), " ")).find(heads), std::string::npos)
                    << "page " << i + 1 << " has month rows under no column heads \"" << heads << "\"\n" << pages[i];
            }
        }
    }
    // The powers kd7calc gives for the saved project are printed, in their
    // units with the digits the page gives them.
    {
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string json = Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                       kd7calc.string() + "' --json '" + file + "' 2>/dev/null");
        const std::string design = json.substr(std::min(json.find("\"design\":"), json.size()));
        ASSERT_FALSE(design.empty()) << json;
        // Every number the printout gives with the unit `unit`.
        auto printed = [&](const std::string& unit) {
            std::vector<std::string> found;
            const std::regex r(R"((^|[\s(])(-?\d+([.,]\d+)?)[ \t]*\[?)" + escaped(unit) + R"((\]|[ \t]|\n|$))");
            for (auto m = std::sregex_iterator(all.begin(), all.end(), r); m != std::sregex_iterator(); ++m)
                found.push_back((*m)[2]);
            return found;
        };
        // The building and the ventilation air are rounded up or down so
        // that they add up to the design power as printed: a part is its
        // figure rounded down or up, within one last digit of it.
        auto shownAs = [](const std::string& n, double v) {
            std::string t = n;
            std::replace(t.begin(), t.end(), ',', '.');
            const std::size_t dot = t.find('.');
            const int digits = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
            return std::abs(std::stod(t) - v) < std::pow(10.0, -digits) - 1e-9;
        };
        for (const auto& [key, perArea] : {std::pair<const char*, bool>{"power", true}, {"power_total", false},
                                           {"building", true}, {"building_total", false}}) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(design, m, std::regex("\"" + std::string(key) + R"(":\{"value":(-?[0-9.eE+-]+))")))
                << key << "\n" << design;
            const double v = std::stod(m[1]);
            bool shown = false;
            for (const auto& [unit, scale] : perArea ? std::vector<std::pair<std::string, double>>{{"W/m²", 1}, {"W/m2", 1}, {"kW/m²", 1e-3}}
                                                     : std::vector<std::pair<std::string, double>>{{"kW", 1}, {"W", 1e3}})
                for (const std::string& n : printed(unit)) shown = shown || shownAs(n, v * scale);
            EXPECT_TRUE(shown) << key << " " << v << (perArea ? " W/m²" : " kW") << " is not printed";
        }
    }
    // The bar charts' pages hold their value axis' numbers: a column of at
    // least three numbers, 0 among them.
    for (int i : diagrams) {
        const std::string title = text(i == 12 ? 5240 : 5241);
        const auto at = std::find_if(pages.begin(), pages.end(),
                                     [&](const std::string& p) { return p.find(title) != std::string::npos; });
        ASSERT_NE(at, pages.end()) << title;
        const std::regex number(R"((^|\n)\s*(\d+([.,]\d+)?)\s*(?=\n))");
        int numbers = 0;
        bool zero = false;
        for (auto m = std::sregex_iterator(at->begin(), at->end(), number); m != std::sregex_iterator(); ++m) {
            ++numbers;
            std::string n = (*m)[2];
            std::replace(n.begin(), n.end(), ',', '.');
            zero = zero || std::stod(n) == 0;
        }
        EXPECT_GE(numbers, 3) << *at;
        EXPECT_TRUE(zero) << *at;
    }
}

INSTANTIATE_TEST_SUITE_P(PrintKinds, EveryPrintKind,
                         testing::Values(SetCase{KindStandard, "Standard", "svenska.cod"},
                                         SetCase{KindOffice, "Kontor", "svenska.cod"},
                                         SetCase{KindDwelling, "Bostad", "svenska.cod"},
                                         SetCase{KindSchool, "Skola", "svenska.cod"},
                                         SetCase{KindStandard, "Standard", "english.cod"},
                                         SetCase{KindOffice, "Office", "english.cod"},
                                         SetCase{KindDwelling, "Dwelling", "english.cod"},
                                         SetCase{KindSchool, "School", "english.cod"},
                                         // Other sites and an edition with rules, so the regulation
                                         // pages print a check with its account.
                                         SetCase{KindDwelling, "BostadGbg", "svenska.cod", 2, 33},
                                         SetCase{KindDwelling, "DwellingGbg", "english.cod", 2, 33},
                                         SetCase{KindSchool, "SkolaMalmo", "svenska.cod", 0, 24},
                                         SetCase{KindSchool, "SchoolMalmo", "english.cod", 0, 24},
                                         // The office at Östersund, whose pages once set two text
                                         // boxes edge to edge.
                                         SetCase{KindOffice, "KontorOstersund", "svenska.cod", 5},
                                         SetCase{KindOffice, "OfficeOstersund", "english.cod", 5},
                                         // The review's projects whose result summary broke a
                                         // section's last line onto a page of its own.
                                         SetCase{KindSchool, "SkolaGbg29", "svenska.cod", 2, 29},
                                         SetCase{KindSchool, "SchoolGbg29", "english.cod", 2, 29},
                                         SetCase{KindDwelling, "BostadMalmo20", "svenska.cod", 0, 20},
                                         SetCase{KindDwelling, "DwellingMalmo20", "english.cod", 0, 20},
                                         SetCase{KindStandard, "StandardSthlm16", "svenska.cod", 3, 16},
                                         SetCase{KindStandard, "StandardSthlm16", "english.cod", 3, 16}),
                         [](const testing::TestParamInfo<SetCase>& info) {
                             return std::string(info.param.name) + "_" +
                                    std::string(info.param.language).substr(0, 2);
                         });

// The page checker itself: a page of the form as printed passes; the same
// page with a word planted over another, two lines of one block set into
// each other, a word beyond the frame, no name box or no number fails, each
// with its finding.
TEST(PageChecker, FindsOverlapsTextsOutsideTheFrameAndMissingHeadsOrNumbers) {
    auto word = [](const char* t, double x, double y, double w = 30) {
        char b[200];
        std::snprintf(b, sizeof b, "<word xMin=\"%f\" yMin=\"%f\" xMax=\"%f\" yMax=\"%f\">%s</word>\n", x, y, x + w,
                      y + 10, t);
        return std::string(b);
    };
    auto box = [](const char* t, double x0, double y0, double x1, double y1) {
        char b[200];
        std::snprintf(b, sizeof b, "<word xMin=\"%f\" yMin=\"%f\" xMax=\"%f\" yMax=\"%f\">%s</word>\n", x0, y0, x1,
                      y1, t);
        return std::string(b);
    };
    const std::string head = "<page width=\"595.276\" height=\"841.89\">\n" + word("KD7", 45, 5) +
                             word("Title", 160, 5) + word("page", 420, 795) + word("3", 452, 795, 6) +
                             word("(36)", 460, 795, 20);
    struct Case {
        const char* name;
        std::string page;
        const char* finding;  // none: the page passes
    };
    const Case cases[] = {
        {"as printed", head + word("30", 100, 300) + word("[°C]", 100, 312), nullptr},
        {"planted overlap", head + word("30", 100, 300) + word("[°C]", 105, 304), "overlap"},
        // Two lines of one block: apart by a sliver, touching and a point
        // into each other pass; two points into each other fail. A larger
        // text over them, or a word from another left edge, is another block.
        {"lines of a block apart", head + word("South", 100, 300) + word("facade", 100, 310.2), nullptr},
        {"lines of a block touching", head + word("South", 100, 300) + word("facade", 100, 310), nullptr},
        {"lines of a block a point into each other", head + word("South", 100, 300) + word("facade", 100, 309.1),
         nullptr},
        {"planted lines too close", head + word("South", 100, 300) + word("facade", 100, 308), "lines too close"},
        {"words of two edges", head + word("0.0", 93, 482, 11) + word("0.0", 105, 489, 11), nullptr},
        {"a title over a line", head + "<word xMin=\"100\" yMin=\"280\" xMax=\"130\" yMax=\"302\">Big</word>\n" +
                                    word("small", 100, 300),
         nullptr},
        {"beyond the frame", head + word("Wide", 560, 300), "outside the frame"},
        {"below the frame", head + word("Low", 300, 806), "outside the frame"},
        {"no head", "<page width=\"595.276\" height=\"841.89\">\n" + word("page", 420, 795) + word("3", 452, 795, 6) +
                        word("(36)", 460, 795, 20),
         "no head"},
        {"no number", "<page width=\"595.276\" height=\"841.89\">\n" + word("KD7", 45, 5) + word("Page", 420, 795),
         "no page number"},
        // A heat unit's input page of the standard set: its 18-point name
        // reached 2.9 pt into the 8-point row under it, in either language,
        // a fifth of the row's height and more; the rows lowered under it
        // (0.21 cm) pass, and so does a row whose box the name's only grazes.
        {"unit name over its unlimited row", head + box("District", 57.08, 145.15, 120.43, 165.68) +
                                                 box("Unlimited", 45.35, 162.74, 84.07, 172.10),
         "overlap"},
        {"unit name over its unlimited row, sv", head + box("District", 57.08, 145.15, 120.43, 165.68) +
                                                     box("Obegränsad", 45.35, 162.74, 94.37, 172.10),
         "overlap"},
        {"unit name with room under it", head + box("District", 57.08, 145.15, 120.43, 165.68) +
                                             box("Unlimited", 45.35, 168.60, 84.07, 177.96),
         nullptr},
        {"a glyph box grazing the next row", head + box("Heading", 57.08, 145.15, 120.43, 165.68) +
                                                 box("Row", 45.35, 164.20, 84.07, 173.56),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<test::PrintedPage> pages = test::PrintedPagesOfListing(c.page);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<std::string> faults = test::PageFaults(pages[0]);
        if (!c.finding) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.back());
        EXPECT_EQ(faults[0].rfind(c.finding, 0), 0u) << faults[0];
    }
}

// Two lines of the head whose boxes touch are found, whether the lower one
// begins where the upper one ends or a little above; lines with a gap, words
// side by side on one line and words apart across do not count.
TEST(PageChecker, FindsTwoLinesOfTheHeadThatTouch) {
    auto word = [](const char* t, double x, double y, double h) {
        char b[200];
        std::snprintf(b, sizeof b, "<word xMin=\"%f\" yMin=\"%f\" xMax=\"%f\" yMax=\"%f\">%s</word>\n", x, y, x + 40,
                      y + h, t);
        return std::string(b);
    };
    const std::string page = "<page width=\"595.276\" height=\"841.89\">\n";
    // 1 cm is 28.35 pt: a head row of 0.5 cm is 14.17 pt; a 9 pt value's box is about 10.5 pt high.
    struct Case {
        const char* name;
        std::string words;
        bool found;
    };
    const Case cases[] = {
        {"a gap between the rows", word("Value", 60, 50, 10.5) + word("Label", 70, 64.2, 8.2), false},
        {"the lower begins where the upper ends", word("Value", 60, 50, 10.5) + word("Label", 70, 60.5, 8.2), true},
        {"the lower reaches into the upper", word("Value", 60, 50, 10.5) + word("Label", 70, 59, 8.2), true},
        {"side by side on one line", word("Label", 60, 52, 8.2) + word("Value", 100, 50, 10.5), false},
        {"apart across", word("Value", 60, 50, 10.5) + word("Label", 200, 59, 8.2), false},
        {"below the head", word("Value", 60, 200, 10.5) + word("Label", 70, 209, 8.2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<test::PrintedPage> pages = test::PrintedPagesOfListing(page + c.words);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<std::string> found = test::TouchingWords(pages[0], 1.15, 6.3);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << (found.empty() ? "" : found.front());
        if (!found.empty()) { EXPECT_EQ(found[0].rfind("touching", 0), 0u) << found[0]; }
    }
}

// The check for a line through a word, on a page drawn here: a word clear
// of every line passes, with glyphs that are lines of their own ("l", "1",
// "|", "[h]"); a line across a word's middle, a bar down through it and a
// filled bar over it are found; a line that ends at a word's side or runs
// under its box is not.
TEST(PageChecker, FindsALineOrABarThroughAWord) {
    if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
    struct Case {
        const char* name;
        void (*lines)(QPainter&, const QRectF& word);  // drawn after the word, in its box's terms
        bool found;
    };
    const Case cases[] = {
        {"clear", [](QPainter&, const QRectF&) {}, false},
        {"line across", [](QPainter& p, const QRectF& w) { p.drawLine(QPointF(w.left() - 20, w.center().y()), QPointF(w.right() + 20, w.center().y())); }, true},
        {"on the base line", [](QPainter& p, const QRectF& w) { p.drawLine(QPointF(w.left() - 20, w.bottom() - 0.3 * w.height()), QPointF(w.right() + 20, w.bottom() - 0.3 * w.height())); }, true},
        {"bar down", [](QPainter& p, const QRectF& w) { p.drawLine(QPointF(w.center().x(), w.top() - 20), QPointF(w.center().x(), w.bottom() + 20)); }, true},
        {"filled bar", [](QPainter& p, const QRectF& w) { p.fillRect(QRectF(w.left() + 2, w.top() - 20, 6, w.height() + 40), Qt::blue); }, true},
        {"ends at its side", [](QPainter& p, const QRectF& w) { p.drawLine(QPointF(w.left() - 40, w.center().y()), QPointF(w.left() - 3, w.center().y())); }, false},
        {"under its box", [](QPainter& p, const QRectF& w) { p.drawLine(QPointF(w.left() - 20, w.bottom() + 3), QPointF(w.right() + 20, w.bottom() + 3)); }, false},
    };
    const fs::path out = test::TestOutputDir() / "page-checker";
    fs::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = out / (std::string(c.name) + ".pdf");
        {
            QPdfWriter writer(QString::fromStdString(pdf.string()));
            writer.setResolution(72);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter p(&writer);
            QFont f = p.font();
            f.setPointSizeF(10);
            p.setFont(f);
            p.setPen(QPen(Qt::black, 0.8));
            const QFontMetricsF m(f);
            for (const auto& [word, y] : {std::pair<QString, double>{"Hours", 200}, {"l1|[h]", 300}}) {
                const QPointF base(200, y);
                p.drawText(base, word);
                c.lines(p, QRectF(base.x(), base.y() - m.ascent(), m.horizontalAdvance(word), m.ascent() + m.descent()));
            }
        }
        const std::vector<std::string> found = test::StruckWordsOf(pdf.string());
        if (!c.found) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        // Both words are struck, each found once.
        ASSERT_EQ(found.size(), 2u) << (found.empty() ? "" : found.front());
        EXPECT_NE(found[0].find("struck by a line: \"Hours\""), std::string::npos) << found[0];
        EXPECT_NE(found[1].find("struck by a line: \"l1|[h]\""), std::string::npos) << found[1];
    }
}

// The printer surface printing into a file gives the pages of the PDF file:
// the same page count, the same text.
TEST(PrintJob, ThePrinterSurfaceGivesThePagesOfThePdfFile) {
    if (!Have("pdftotext") || !Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    auto session = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*session, KindOffice));
    ProgramSettings& settings = session->services().settings;
    const fs::path dir = test::TestOutputDir() / "print-job";
    fs::create_directories(dir);
    auto print = [&](const PrintTarget& where) {
        PrintJobSurface job(where, "KD7 test");
        Printing engine(settings, nullptr);
        engine.SetPrinter(&job.page());
        const PrinterProp before = settings.prints();
        SetUpPage(settings.prints(), static_cast<float>(job.unitsPerCm()), static_cast<float>(job.unitsPerCm()),
                  false);
        engine.PrintPageNumber = 1;
        engine.PrintPageTotal = 2;
        PageFormSources src = PageFormSourcesOf(session->project(), session->files());
        src.now = {2026, 3, 14, 9, 26, 53};
        Blankett(engine, "Första", 1, std::string(), 0, src);
        job.page().newPage();
        engine.PrintPageNumber = 2;
        Blankett(engine, "Andra", 1, std::string(), 0, src);
        const bool ended = job.endDocument();
        settings.prints() = before;
        return ended;
    };
    const fs::path file = dir / "pdf-file.pdf", printed = dir / "printer-file.pdf";
    fs::remove(file);
    fs::remove(printed);
    ASSERT_TRUE(print({"", file}));
    ASSERT_TRUE(print({"KD7 file printer", printed}));
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(fs::exists(printed));
    auto pagesOf = [](const fs::path& p) {
        return Shell("pdfinfo '" + p.string() + "' | awk '/^Pages:/ {print $2}'");
    };
    EXPECT_EQ(pagesOf(printed), pagesOf(file));
    EXPECT_EQ(pagesOf(file), "2\n");
    // The same words in the same order on each page.
    const std::string a = Shell("pdftotext -raw '" + file.string() + "' -");
    const std::string b = Shell("pdftotext -raw '" + printed.string() + "' -");
    EXPECT_EQ(b, a);
    EXPECT_NE(a.find("Andra"), std::string::npos);
    EXPECT_NE(a.find("2 (2)"), std::string::npos);
}

}  // namespace
}  // namespace kd7
