// The same regulation figures in every place that shows them: the four
// default sets at two sites, checked by editions 24, 28, 29 and 31. The
// result window's panel, the options window's requirement lines, the
// compliance report and its PDF, kd7calc's text and JSON of the saved
// project and the workbook it writes show the run's number, limits and
// verdict, or the same "no rules known".
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBR_Options.h"
#include "platform/XlsxReader.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "PageChecker.h"
#include "QuietSession.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// kd7calc's output for the saved project: its JSON with `json`, else its text
// (with the options `more`).
// The building type as kd7calc prints it in English: the check keeps the
// regulation's own Swedish names, the print translates them.
std::string EnglishBuildingType(std::string name) {
    // The heating suffix is taken off before the lookup and put back in English, so the table
    // needs each type only once: "Småhus, Eluppvärmt" becomes "Single-family house, electrically
    // heated".
    std::string suffix;
    const std::string electric = ", Eluppvärmt";
    // The name must be longer than the suffix, which keeps the subtraction from going below zero
    // and leaves a bare suffix alone.
    if (name.size() > electric.size() && name.compare(name.size() - electric.size(), electric.size(), electric) == 0) {
        name.resize(name.size() - electric.size());
        suffix = ", electrically heated";
    }
    // The lookup is on the whole name, so "Flerbostadshus" and its variant with small flats cannot
    // be mixed up.
    const std::map<std::string, std::string> english = {
        {"Hus mindre än 50m²", "House smaller than 50 m²"},
        {"Småhus", "Single-family house"},
        {"Flerbostadshus med små lägenheter", "Multi-dwelling building with small flats"},
        {"Flerbostadshus", "Multi-dwelling building"},
        {"Lokal", "Premises"}};
    const auto it = english.find(name);
    // A name that is not in the table is returned as it came, still with the translated suffix if
    // it had one.
    return (it == english.end() ? name : it->second) + suffix;
}

// Runs the command-line program in a process of its own and returns what it printed. A run that
// fails gives an empty string, so callers can test for that.
std::string Kd7calc(const fs::path& dir, const fs::path& file, bool json, const std::string& more = {}) {
    // The program is expected in the bin folder beside the test output folder.
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const fs::path out = dir / "out.txt";
    // HOME points to the temporary folder, so settings in the user's own home do not affect the
    // result. The paths stand in single quotes and may hold blanks, but no single quote.
    const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() + "' '" + bin.string() + "' " +
                            (json ? "--json " : "") + more + " '" + file.string() + "' > '" + out.string() + "' 2> /dev/null";
    const int r = std::system(cmd.c_str());
    // std::system returns a wait status and not the exit code. A program ended by a signal has no
    // exit code and counts as failed too.
    if (!WIFEXITED(r) || WEXITSTATUS(r) != 0) return {};
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The value column of a line of kd7calc's "Regulation result:" block, blanks trimmed.
std::string TextValue(const std::string& text, const std::string& caption) {
    // The search starts at the block's heading, so the same caption earlier in the output is not
    // picked up.
    const std::size_t block = text.find("Regulation result:\n");
    if (block == std::string::npos) return "<none>";
    // The line break and the two blanks tie the caption to the start of a line, and the blank
    // after it ends the match at a whole word. The heading's own line break serves for the first
    // line of the block.
    const std::size_t at = text.find("\n  " + caption + " ", block);
    if (at == std::string::npos) return "<none>";
    // Skips the line break, the two blanks and the caption, 3 characters plus the caption's
    // length, and then the padding before the value.
    const std::size_t from = text.find_first_not_of(' ', at + 3 + caption.size());
    const std::size_t end = text.find('\n', from);
    return text.substr(from, end - from);
}

// The number as printed beside its account, as every output prints it.
std::string AccountNumber(const RegulationResult& r, char sign) { return AccountAsShown(r.account, *r.number, sign).total; }

std::string OneDecimal(float v) {
    char b[40];
    // Rounded to one decimal from the float's exact value, as the expected text of kd7calc's
    // energy limit.
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
    return b;
}

// The total column of the workbook row whose description is `caption`.
std::optional<XlsxValue> WorkbookValue(const fs::path& xlsx, const std::string& caption) {
    // Only the first sheet is searched. The cells are keyed by row and column, with descriptions
    // in column 1 and totals in column 4.
    const XlsxReader r = XlsxReader::Open(xlsx);
    const auto cells = r.Cells(r.SheetNames().front());
    for (const auto& [rc, v] : cells) {
        // get_if gives null for a cell that is not text, so numbers in the description column are
        // passed over.
        const auto* t = std::get_if<std::string>(&v);
        // A limit's caption goes on with the parts it adds up from ("… = 4.50 + 1.98 + 11.75").
        if (rc.second != 1 || !t || (*t != caption && t->rfind(caption + " = ", 0) != 0)) continue;
        const auto it = cells.find({rc.first, 4});
        // A row that has the caption but no total does not end the search; a later row may still
        // match.
        if (it != cells.end()) return it->second;
    }
    return std::nullopt;
}

// A workbook value as the windows say it: a number with `decimals`, or its text.
std::string WorkbookText(const std::optional<XlsxValue>& v, int decimals) {
    // The marks in angle brackets tell a missing row from a cell that is neither text nor number.
    // Neither equals an expected value, so the comparison fails with a readable reason.
    if (!v) return "<none>";
    if (const auto* t = std::get_if<std::string>(&*v)) return *t;
    if (!std::holds_alternative<double>(*v)) return "<empty>";
    char b[40];
    std::snprintf(b, sizeof b, "%.*f", decimals, std::get<double>(*v));
    return b;
}

// A member of the "regulation" object as its JSON text ("null", "true", a number).
// A member of the regulation object (of its `within` object when given: the
// account's lines use some of the same names).
std::string Member(const std::string& json, const std::string& key, const std::string& within = {}) {
    // This is a plain text search and not a JSON parser. It relies on the keys being written with
    // the colon directly after the closing quote.
    std::size_t reg = json.find("\"regulation\":");
    if (reg == std::string::npos) return "<none>";
    // Moves the start of the search forward to the inner object. Without it "energy_kwh_m2" could
    // be found in an account line before the limits are reached.
    if (!within.empty() && (reg = json.find(within, reg)) == std::string::npos) return "<none>";
    const std::size_t at = json.find("\"" + key + "\":", reg);
    if (at == std::string::npos) return "<none>";
    // The 3 covers the key's two quotes and the colon.
    const std::size_t from = at + key.size() + 3;
    // The value ends at the first comma or closing brace, which suits numbers, flags, null and
    // names without these characters. The quotes of a string are kept, so expected strings carry
    // them too.
    const std::size_t to = json.find_first_of(",}", from);
    return json.substr(from, to - from);
}

// The run's float as the JSON writes it: the shortest text that gives it back.
std::string JsonNumber(std::optional<float> v) {
    if (!v) return "null";
    char b[40];
    // The float overload matters: 0.1f is written as 0.1, while the same value widened to double
    // would give a long row of digits.
    const auto r = std::to_chars(b, b + sizeof b, *v);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(b, r.ptr);
}

// An absent verdict is null and must not be confused with false, which means that the requirement
// is not met.
std::string JsonFlag(std::optional<bool> v) { return !v ? "null" : *v ? "true" : "false"; }

// Both members outlive the sessions and windows that the tests create as local variables and that
// point to ui and write below tmp.
struct Agreement : ::testing::Test {
    ScriptedUserDialogs ui;
    test::TempDir tmp;
};

// One session and one main window serve all four editions of a site and set, so the windows also
// have to follow a change of edition. The expected values come from one RegulationResult of the
// run, and every output is compared with that and not with fixed figures.
TEST_F(Agreement, EveryPlaceShowsTheRunsRegulationResult) {
    // Without pdftotext the test still checks that the PDF is written, but not its contents.
    const bool pdftotext = test::Have("pdftotext");
    const int sites[] = {3, 5};  // Stockholm, Östersund
    for (int site : sites)
        for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
            HeadlessOptions o = test::QuietOptions(site);
            o.dialogs = &ui;
            o.languageFile = "svenska.cod";
            // Declared before texts and main in the same scope, so it is destroyed after them; the
            // main window points to both.
            auto session = MakeHeadlessSession(o);
            ASSERT_TRUE(test::NewCalculated(*session, kind));
            auto texts = std::make_unique<LanguageTable>(session->services().settings.Language());
            MainWindowServices services;
            services.session = session.get();
            services.settings = &session->services().settings;
            services.texts = texts.get();
            services.dialogs = &ui;
            services.dataFolder = tmp.path() / "data";
            auto main = std::make_unique<MainWindow>(services);
            main->show();
            // 24 is judged by specific energy, 28 has no known rules, and 29 and 31 are judged by
            // the primary-energy number.
            for (int edition : {24, 28, 29, 31}) {
                SCOPED_TRACE("site " + std::to_string(site) + ", set " + std::to_string(kind) + ", edition " +
                             std::to_string(edition));
                BBR_Class& c = session->project().RegulationCheck;
                c.Version = static_cast<std::int16_t>(edition);
                c.SetVersion(edition, ui);
                // The recalculation goes through the main window, so its result panel is brought
                // up to date together with the run.
                main->MNU_recalc_Click();
                ASSERT_TRUE(session->project().results.ResultsCurrent);
                const RegulationResult r = RegulationResultOf(session->project().run.RegulationCheckRun);
                ASSERT_EQ(r.edition, edition);
                const bool noRules = edition == 28;
                // Checks both directions: 28 must have no rules, and the other three must not end
                // in that state.
                EXPECT_EQ(r.state == RegulationResultState::NoRulesKnown, noRules) << RegulationStateName(r.state);
                if (!noRules) { EXPECT_TRUE(r.number.has_value()); }
                // A limit is either absent or a number strictly between 0 and 9999. The texts
                // further down are searched for 9999 for the same reason.
                for (const auto& limit : {r.energyLimit, r.powerLimit, r.umLimit})
                    if (limit) { EXPECT_TRUE(*limit > 0 && *limit < 9999) << *limit; }
                if (kind == KindOffice || kind == KindSchool) { EXPECT_EQ(r.buildingType, "Lokal"); }
                // Before the geographic factors every edition names the site's
                // climate zone, those without rules too.
                if (edition < 29) {
                    // Site 3 lies in zone III and site 5 in zone I. From edition 29 on the
                    // result's zone is empty.
                    EXPECT_EQ(r.zone, site == 3 ? "III" : "I");
                } else {
                    EXPECT_EQ(r.zone, "");
                }

                // The result window's panel.
                ResultWindow* res = main->resultWindow();
                ASSERT_NE(res, nullptr);
                // A missing label gives a text that matches no expected value, so the check fails
                // without following a null pointer.
                auto cell = [&](const char* name) {
                    auto* l = res->findChild<QLabel*>(name);
                    return l ? l->text().toStdString() : std::string("<none>");
                };
                EXPECT_EQ(cell("BBR_Simulated_0"), r.number ? FormatPattern(*r.number, "0.0") : "–");
                if (edition < 29) { EXPECT_EQ(cell("BBR_ZON"), r.zone); }
                if (!noRules) {
                    // The panel separates two cases without a limit: "Inget krav" when the edition
                    // has rules but sets no requirement, and a dash when no rules are known.
                    EXPECT_EQ(cell("BBR_Demand_0"), r.energyLimit ? FormatPattern(*r.energyLimit, "0.0") : "Inget krav");
                    EXPECT_EQ(cell("BBR_Demand_2"), r.umLimit ? FormatPattern(*r.umLimit, "0.000") : "Inget krav");
                } else {
                    EXPECT_EQ(cell("BBR_Demand_0"), "–");
                    EXPECT_EQ(cell("BBR_Notice"), "Inga regler kända för denna upplaga: inga krav, ingen bedömning");
                }

                // The options window: its energy line names the same limit.
                auto* button = res->findChild<QPushButton*>("BBR_Options_Button");
                ASSERT_NE(button, nullptr);
                button->click();
                auto* w = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
                ASSERT_NE(w, nullptr);
                const std::string line = w->Requirement(0)->text().toStdString();
                // rfind with position 0 looks only at the start of the text, so this means that
                // the line begins with these words.
                if (noRules) EXPECT_EQ(line.rfind("Inga regler kända", 0), 0u) << line;
                else if (r.energyLimit) {
                    EXPECT_NE(line.find("= " + FormatPattern(*r.energyLimit, "0.0") + " kWh/m²"), std::string::npos)
                        << line;
                }
                // The power line is compared only when the run has a limit for power.
                if (!noRules && r.powerLimit) {
                    const std::string power = w->Requirement(1)->text().toStdString();
                    EXPECT_NE(power.find("= " + FormatPattern(*r.powerLimit, "0.0") + " kW"), std::string::npos)
                        << power;
                }
                for (int i = 0; i < 3; ++i) {
                    const std::string t = w->Requirement(i)->text().toStdString();
                    // A colon followed by a minus sign would be a negative figure shown as a
                    // requirement.
                    EXPECT_EQ(t.find(": -"), std::string::npos) << t;
                    EXPECT_EQ(t.find("9999"), std::string::npos) << t;
                }
                // Cancel leaves the project as calculated, so the report opened next still belongs
                // to the same run.
                w->Cancel()->click();
                QApplication::processEvents();

                // The compliance report.
                QAction* a = main->item("MNUSpecEnergy");
                ASSERT_NE(a, nullptr);
                a->trigger();
                const bool primary = edition >= 29;
                auto* report = qobject_cast<BBRText13*>(main->programWindow(primary ? "BBRText29" : "BBRText13"));
                ASSERT_NE(report, nullptr);
                const std::string number = report->Line("SpecEnergi")->text().toStdString();
                // The number at the decimals its account adds up at (two to four), its own rounding.
                auto showsNumber = [&](const std::string& t) {
                    for (const char* pattern : {"0.00", "0.000", "0.0000"})
                        if (t.find(FormatPattern(*r.number, pattern)) != std::string::npos) return true;
                    return false;
                };
                if (r.number) { EXPECT_TRUE(showsNumber(number)) << number; }
                // Every label of the report is searched, not just the named lines, so a verdict
                // cannot turn up in some other place when no rules are known.
                for (QLabel* l : report->findChildren<QLabel*>()) {
                    const std::string t = l->text().toStdString();
                    EXPECT_EQ(t.find("9999"), std::string::npos) << t;
                    if (noRules) { EXPECT_EQ(t.find("Godkän"), std::string::npos) << t; }
                }
                // Each weighed sum "Summa = a * f => c" is the product of the numbers it shows.
                for (const char* name : {"Värmeenergi", "Kylenergi", "FastEl"}) {
                    QLabel* l = report->Line(name);
                    // Only the report from edition 29 on is tested here, and a line that it does
                    // not have is skipped.
                    if (!primary || !l) continue;
                    const std::string t = l->text().toStdString();
                    float a = 0, f = 0, c = 0;
                    // All three numbers must be read, so a line with another layout or a decimal
                    // comma stops the test.
                    ASSERT_EQ(std::sscanf(t.c_str(), "Summa = %f * %f => %f", &a, &f, &c), 3) << t;
                    // With two decimals shown, a and f are each off by up to 0.005, which shifts
                    // the product by about 0.005 × (a + f), and c has its own rounding. For a = 50
                    // and f = 1.8 the tolerance is 0.01 + 0.006 × 51.8 = 0.32.
                    EXPECT_NEAR(a * f, c, 0.01 + 0.006 * (a + f)) << t;
                }
                // Its printout says what the window says.
                const fs::path pdf = tmp.path() / "report.pdf";
                // The file of the round before is removed, so finding one after the click proves
                // that this edition was printed.
                fs::remove(pdf);
                // The answer has to be waiting before the click, because the print command asks
                // for the file name while the click is handled.
                ui.scriptText(pdf.string());
                QTest::mouseClick(report->CmdPrint(), Qt::LeftButton);
                EXPECT_TRUE(fs::exists(pdf));
                if (pdftotext && fs::exists(pdf)) {
                    const std::string printed = test::PdfRawText(pdf.string());
                    if (r.number) { EXPECT_TRUE(showsNumber(printed)) << printed; }
                    EXPECT_EQ(printed.find("9999"), std::string::npos) << printed;
                    if (noRules) { EXPECT_EQ(printed.find("Godkän"), std::string::npos) << printed; }
                    // The printout gives the limit with two decimals, where the panel and the
                    // options window show one.
                    if (r.energyLimit) {
                        EXPECT_NE(printed.find(FormatPattern(*r.energyLimit, "0.00")), std::string::npos) << printed;
                    }
                    // Each word reported as struck becomes a failure of its own, so one run lists
                    // them all.
                    if (test::Have("pdftoppm"))
                        for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
                }
                // The report is closed before the next edition, so the next round looks up a newly
                // opened window and not this one.
                report->close();
                QApplication::processEvents();

                // kd7calc's JSON of the saved project.
                const fs::path file = tmp.path() / ("p" + std::to_string(site) + std::to_string(kind) + ".kd7");
                // kd7calc runs as a separate process and can see only what is in the file, so this
                // also tests that the edition survives saving.
                ASSERT_TRUE(session->WriteCopyTo(file));
                // In the window's language: the building type is named in the document's language.
                const std::string json = Kd7calc(tmp.path(), file, true, "--language sv");
                ASSERT_FALSE(json.empty());
                EXPECT_EQ(Member(json, "edition"), std::to_string(edition));
                // An empty zone is written as null and not as an empty string.
                EXPECT_EQ(Member(json, "zone"), r.zone.empty() ? std::string("null") : "\"" + r.zone + "\"");
                EXPECT_EQ(Member(json, "state"), std::string("\"") + RegulationStateName(r.state) + "\"");
                EXPECT_EQ(Member(json, "building_type"), "\"" + r.buildingType + "\"");
                // Compared as text at full precision, so the JSON must carry the run's float
                // itself and not a rounded figure.
                EXPECT_EQ(Member(json, "number_kwh_m2"), JsonNumber(r.number));
                EXPECT_EQ(Member(json, "energy_kwh_m2", "\"limits\":"), JsonNumber(r.energyLimit));
                EXPECT_EQ(Member(json, "mean_u"), JsonNumber(r.um));
                // The verdicts have their own inner object, with names such as "energy" that must
                // not be looked up from the start of the regulation object.
                EXPECT_EQ(Member(json, "energy", "\"verdicts\":"), JsonFlag(r.energyOk));
                EXPECT_EQ(Member(json, "installed_power", "\"verdicts\":"), JsonFlag(r.powerOk));

                // kd7calc's text prints the same.
                const fs::path xlsx = tmp.path() / "run.xlsx";
                // Removed first, so that an old workbook cannot pass for the one this run exports.
                fs::remove(xlsx);
                const std::string text = Kd7calc(tmp.path(), file, false, "--export-workbook '" + xlsx.string() + "'");
                EXPECT_EQ(TextValue(text, "Building type"), EnglishBuildingType(r.buildingType));
                // From here to the end of the round this name hides the loop's kind, the number of
                // the default set.
                const char* kind = r.primaryEnergy ? "Primary-energy number" : "Specific energy";
                if (r.number) EXPECT_EQ(TextValue(text, kind), AccountNumber(r, '.') + " kWh/m²");
                else if (noRules) { EXPECT_EQ(TextValue(text, kind), "no rules known"); }
                // Three outcomes: an absent verdict must be printed as such and not as a
                // requirement that is not met.
                const auto verdict = [](std::optional<bool> ok) {
                    return std::string(!ok ? "(no verdict)" : *ok ? "(met)" : "(not met)");
                };
                const std::string energy = TextValue(text, "Energy limit");
                // With a limit the whole value is compared, for example "75.0 kWh/m² (met)";
                // without one the line only has to begin with "no ".
                if (r.energyLimit) EXPECT_EQ(energy, OneDecimal(*r.energyLimit) + " kWh/m² " + verdict(r.energyOk));
                else EXPECT_EQ(energy.rfind("no ", 0), 0u) << energy;
                // The verdict belongs on the line in both cases, so "(no verdict)" must stand
                // there when there is nothing to judge.
                EXPECT_NE(energy.find(verdict(r.energyOk)), std::string::npos) << energy;

                // The workbook's regulation rows, in kd7calc's language (English).
                ASSERT_TRUE(fs::exists(xlsx));
                // The edition's name is text in the total column, so the number of decimals passed
                // here has no effect.
                EXPECT_EQ(WorkbookText(WorkbookValue(xlsx, "Regulations"), 0), r.editionName);
                EXPECT_EQ(WorkbookText(WorkbookValue(xlsx, r.primaryEnergy ? "Primary-energy number by the regulations"
                                                                            : "Specific energy by the regulations"),
                                       2),
                          r.number ? FormatPattern(*r.number, "0.00") : "–");
                // In the workbook a missing limit is a phrase, and which one depends on whether
                // the edition has rules at all.
                const std::string none = noRules ? "No rules known" : "No requirement";
                EXPECT_EQ(WorkbookText(WorkbookValue(xlsx, "Energy requirement"), 2),
                          r.energyLimit ? FormatPattern(*r.energyLimit, "0.00") : none);
                EXPECT_EQ(WorkbookText(WorkbookValue(xlsx, "Installed electric power requirement"), 2),
                          r.powerLimit ? FormatPattern(*r.powerLimit, "0.00") : none);
                // Um is compared with three decimals, the energy and power limits with two.
                EXPECT_EQ(WorkbookText(WorkbookValue(xlsx, "Um requirement"), 3),
                          r.umLimit ? FormatPattern(*r.umLimit, "0.000") : none);
                // The dash stands for no verdict, so an edition without rules shows neither Yes
                // nor No.
                EXPECT_EQ(WorkbookText(WorkbookValue(xlsx, "Energy requirement met"), 0),
                          !r.energyOk ? "–" : *r.energyOk ? "Yes" : "No");
            }
        }
}

// The weighted figures of the account lines in `text` (a line a part,
// "... => weighted [kWh/m²]"), with decimal comma or point.
std::vector<double> AccountFigures(const std::string& text) {
    std::vector<double> v;
    // Matches the end of an account line: the last factor, the arrow, the weighted figure and the
    // unit. A line that ends "× 1,80 => 45,36 [kWh/m²]" gives 45.36, and text in any other form is
    // passed over without an error.
    const std::regex line(R"(× (-?[0-9]+[.,][0-9]+) => (-?[0-9]+[.,][0-9]+) \[kWh/m²\])");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), line); m != std::sregex_iterator(); ++m) {
        std::string n = (*m)[2];
        // std::stod is given a point whichever decimal sign the report was written with.
        std::replace(n.begin(), n.end(), ',', '.');
        v.push_back(std::stod(n));
    }
    return v;
}

// The regulation report (window and printout) and the workbook show the
// number's account: each weighted part, energy × weight × factor, and the
// parts add up to the number they print, for the specific-energy edition and
// the primary-energy editions of every default set.
TEST_F(Agreement, TheAccountAddsUpToTheNumberItPrints) {
    // The check of the printed account needs this tool; the window and the workbook are tested
    // without it.
    const bool pdftotext = test::Have("pdftotext");
    // Stockholm, and the sets on Göteborg and Malmö in one language each.
    const std::vector<std::tuple<const char*, int, std::vector<int>>> runs{
        {"svenska.cod", 3, {KindStandard, KindOffice, KindDwelling, KindSchool}},
        {"english.cod", 3, {KindStandard, KindOffice, KindDwelling, KindSchool}},
        {"english.cod", 2, {KindDwelling, KindSchool}},
        {"svenska.cod", 0, {KindDwelling, KindSchool}}};
    for (const auto& [language, site, kinds] : runs)
        for (int kind : kinds) {
            HeadlessOptions o = test::QuietOptions(site);
            o.dialogs = &ui;
            // The language varies between the runs, so the account is read with the decimal sign
            // of each.
            o.languageFile = language;
            auto session = MakeHeadlessSession(o);
            ASSERT_TRUE(test::NewCalculated(*session, kind));
            auto texts = std::make_unique<LanguageTable>(session->services().settings.Language());
            MainWindowServices services;
            services.session = session.get();
            services.settings = &session->services().settings;
            services.texts = texts.get();
            services.dialogs = &ui;
            services.dataFolder = tmp.path() / "data";
            auto main = std::make_unique<MainWindow>(services);
            main->show();
            // One edition judged by specific energy and two judged by the primary-energy number,
            // which open different report windows.
            for (int edition : {24, 29, 33}) {
                SCOPED_TRACE(std::string(language) + ", site " + std::to_string(site) + ", set " + std::to_string(kind) + ", edition " +
                             std::to_string(edition));
                BBR_Class& c = session->project().RegulationCheck;
                c.Version = static_cast<std::int16_t>(edition);
                c.SetVersion(edition, ui);
                main->MNU_recalc_Click();
                ASSERT_TRUE(session->project().results.ResultsCurrent);
                const RegulationResult r = RegulationResultOf(session->project().run.RegulationCheckRun);
                // The number is used without further tests below, so a run without one has to stop
                // here.
                ASSERT_TRUE(r.number.has_value());
                // The four parts correspond to the labels Konto_1 to Konto_4 read from the report.
                ASSERT_EQ(r.account.size(), 4u);

                QAction* a = main->item("MNUSpecEnergy");
                ASSERT_NE(a, nullptr);
                a->trigger();
                auto* report = qobject_cast<BBRText13*>(main->programWindow(edition >= 29 ? "BBRText29" : "BBRText13"));
                ASSERT_NE(report, nullptr);
                std::string shown;
                for (int n = 1; n <= 4; ++n) {
                    QLabel* l = report->Line("Konto_" + std::to_string(n));
                    ASSERT_NE(l, nullptr) << n;
                    // The line break keeps the labels apart, so an expression cannot match across
                    // two of them.
                    shown += l->text().toStdString() + "\n";
                }
                // Each line multiplies out, and the lines add up to the number.
                const std::regex product(R"((-?[0-9]+[.,][0-9]+) × (-?[0-9]+[.,][0-9]+) × (-?[0-9]+[.,][0-9]+) => (-?[0-9]+[.,][0-9]+))");
                for (auto m = std::sregex_iterator(shown.begin(), shown.end(), product); m != std::sregex_iterator();
                     ++m) {
                    double f[4];
                    for (int k = 0; k < 4; ++k) {
                        // Group 0 is the whole match, so the four numbers are groups 1 to 4.
                        std::string t = (*m)[k + 1];
                        std::replace(t.begin(), t.end(), ',', '.');
                        f[k] = std::stod(t);
                    }
                    // Each factor may be off by 0.005 from rounding, which shifts the product by
                    // that much times the other two. For 20 × 1.5 × 1.8 = 54 the tolerance is 0.01
                    // + 0.006 × (30 + 2.7 + 36) = 0.42.
                    EXPECT_NEAR(f[0] * f[1] * f[2], f[3], 0.01 + 0.006 * (f[0] * f[1] + f[1] * f[2] + f[0] * f[2]))
                        << m->str();
                }
                const std::vector<double> lines = AccountFigures(shown);
                // The loop above would pass if nothing matched at all. This count makes sure that
                // all four lines were readable.
                ASSERT_EQ(lines.size(), 4u) << shown;
                const double sum = std::accumulate(lines.begin(), lines.end(), 0.0);
                // The parts are added as rounded on the page, so a small difference from the run's
                // number is allowed.
                EXPECT_NEAR(sum, *r.number, 0.1) << shown;
                // The number itself, in the decimal sign the report writes.
                const std::string number = report->Line("SpecEnergi")->text().toStdString();
                // Looks for the number with a comma first and takes the point otherwise. If
                // neither form is there, the next check fails and shows the text.
                const char sign = number.find(AccountNumber(r, ',')) != std::string::npos ? ',' : '.';
                EXPECT_NE(number.find(AccountNumber(r, sign)), std::string::npos) << number;

                // The printout holds the same lines.
                const fs::path pdf = tmp.path() / "account.pdf";
                fs::remove(pdf);
                ui.scriptText(pdf.string());
                QTest::mouseClick(report->CmdPrint(), Qt::LeftButton);
                // An assertion here, because the account cannot be read from a file that was not
                // written.
                ASSERT_TRUE(fs::exists(pdf));
                if (pdftotext) {
                    const std::string printed = test::PdfRawText(pdf.string());
                    const std::vector<double> onPaper = AccountFigures(printed);
                    // Exactly four, so an account printed twice or with a part missing is caught
                    // before the sum is compared.
                    ASSERT_EQ(onPaper.size(), 4u) << printed;
                    EXPECT_NEAR(std::accumulate(onPaper.begin(), onPaper.end(), 0.0), *r.number, 0.1) << printed;
                    // The printout must use the same decimal sign as the window.
                    EXPECT_NE(printed.find(AccountNumber(r, sign)), std::string::npos) << printed;
                    // Every word clear of the form's lines and of the others.
                    for (const test::PrintedPage& page : test::PrintedPages(pdf.string()))
                        for (const std::string& f : test::PageFaults(page)) ADD_FAILURE() << f;
                    if (test::Have("pdftoppm"))
                        for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
                }
                // Closed here so that the next edition's report is opened anew on its own run.
                report->close();
                QApplication::processEvents();

                // The workbook's account rows add up to its number too.
                const fs::path file = tmp.path() / ("a" + std::to_string(kind) + ".kd7");
                ASSERT_TRUE(session->WriteCopyTo(file));
                const fs::path xlsx = tmp.path() / "account.xlsx";
                fs::remove(xlsx);
                // An empty answer means that kd7calc failed, and then there is no workbook worth
                // opening.
                ASSERT_FALSE(Kd7calc(tmp.path(), file, false, "--export-workbook '" + xlsx.string() + "'").empty());
                const XlsxReader book = XlsxReader::Open(xlsx);
                const auto cells = book.Cells(book.SheetNames().front());
                // Summed from the numeric cells and not from the row texts, so this tests the
                // values that a spreadsheet would calculate with.
                double inBook = 0;
                int rows = 0;
                for (const auto& [rc, v] : cells) {
                    const auto* t = std::get_if<std::string>(&v);
                    // The account's rows: indented under the number, "  part = e × w × f".
                    if (rc.second != 1 || !t || t->rfind("  ", 0) != 0 || t->find(" = ") == std::string::npos ||
                        t->find(" × ") == std::string::npos)
                        continue;
                    // The weighted part stands in column 4 of the same row, the column
                    // WorkbookValue reads as well.
                    const auto it = cells.find({rc.first, 4});
                    ASSERT_NE(it, cells.end()) << *t;
                    // The cell must hold a number; a figure stored as text stops the test here.
                    const auto* x = std::get_if<double>(&it->second);
                    ASSERT_NE(x, nullptr) << *t;
                    inBook += *x;
                    ++rows;
                }
                // A wrong number of rows is reported by itself, so a missing part that is too
                // small to move the sum is still noticed.
                EXPECT_EQ(rows, 4);
                EXPECT_NEAR(inBook, *r.number, 0.1);
            }
        }
}

}  // namespace
}  // namespace kd7
