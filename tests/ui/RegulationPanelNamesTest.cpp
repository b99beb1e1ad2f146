// The result window's regulation panel over the review's cases, each made
// and saved by kd7calc and opened from the Data menu in both languages: the
// heading names the quantity whose figures stand under it (the specific
// energy use and its limit at BBR 24, whose heading once read "Primary
// energy number" over "Energy 100.0 / 164.9"), and the zone field shows what
// the run's result gives, kd7calc's JSON "zone", a dash where the result has
// none; from edition 29 the field is the geographic factor the check used.
#include "model/regulation/gui/BBR_Options.h"
#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <NamingDialogs.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>
#include <TestOutput.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <tuple>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// One row of the test table: the first fields go to the kd7calc command line or pick the language,
// the rest are the texts expected on the panel. The texts are compared exactly, so the trailing
// space in "Climate zone: " counts.
struct PanelCase {
    const char* set;
    const char* site;
    int edition;
    bool english;
    // What the reader must find, in the panel's language.
    const char* heading;
    const char* row0;
    const char* zoneHead;
};

// Returns the first capture group of the pattern, so a caller's pattern needs one. A miss is
// recorded as a failure but does not stop the test; the caller then gets an empty string, on which
// std::stod throws.
std::string Member(const std::string& json, const std::string& pattern) {
    std::smatch m;
    const std::regex re(pattern);
    EXPECT_TRUE(std::regex_search(json, m, re)) << pattern;
    return m.empty() ? std::string() : m[1].str();
}

// SetUp lets kd7calc make and save the project, then opens that file in a session with a main
// window, so the panel can be held against the JSON of the same case. The member order matters:
// members are destroyed in reverse, so the window goes before the texts and the session it was
// given pointers to, and the temporary folder goes last.
class RegulationPanelNames : public ::testing::TestWithParam<PanelCase> {
protected:
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    test::NamingDialogs naming{ui};
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::string json;

    void SetUp() override {
        const PanelCase& k = GetParam();
        // kd7calc is looked for in the "bin" folder beside the test output folder.
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        // HOME points into the temporary folder, so the run does not see the user's own home, and
        // stderr is dropped so that only standard output lands in the string.
        json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                           kd7calc.string() + "' --json --new " + k.set + " --site " + k.site + " --edition " +
                           std::to_string(k.edition) + " --save p.kd7 2>/dev/null");
        ASSERT_NE(json.find("\"current\":true"), std::string::npos) << json;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &naming;
        o.languageFile = k.english ? "english.cod" : "svenska.cod";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->OpenFile(tmp.path() / "p.kd7", false));
        // Calculates only when the opened file did not bring current results; either way the panel
        // needs them before the window is built.
        if (!session->project().results.ResultsCurrent) session->Calculate("test");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = texts.get();
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
};

TEST_P(RegulationPanelNames, TheHeadingNamesItsFiguresAndTheZoneIsTheRunsOwn) {
    const PanelCase& k = GetParam();
    QAction* item = main->item("MNUDispEnergy");
    ASSERT_NE(item, nullptr);
    // QAction::trigger() does nothing on a disabled action, so the item is enabled first.
    item->setEnabled(true);
    item->trigger();
    QCoreApplication::processEvents();
    ResultWindow* w = main->resultWindow();
    ASSERT_NE(w, nullptr);
    auto label = [w](const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text().toStdString() : std::string("<none>");
    };
    EXPECT_EQ(label("BBR_Head"), k.heading);
    EXPECT_EQ(label("BBR_Variable_0"), k.row0);
    EXPECT_EQ(label("BBR_ZON_Head"), k.zoneHead);
    // The heading names the JSON's kind of number.
    const std::string kind = Member(json, "\"number_kind\":\"([^\"]*)\"");
    // Two truth values are compared, so the check works both ways: at edition 33 heading and kind
    // must both say primary energy, at edition 24 neither may.
    EXPECT_EQ(std::string(k.heading) == (k.english ? "Primary energy number" : "Primärenergital"),
              kind == "primary-energy number")
        << kind;
    // The figures under it are the JSON's number and limit.
    const double number = std::stod(Member(json, "\"number_kwh_m2\":(-?[0-9.eE+-]+)"));
    std::string shown = label("BBR_Simulated_0");
    // The Swedish panel may write a decimal comma, at which std::stod stops in a locale with a
    // decimal point: "164,9" would read as 164.
    std::replace(shown.begin(), shown.end(), ',', '.');
    // Leaves room for a figure rounded to one decimal, which is at most 0.05 off, and a little for
    // the floating-point comparison: 164.94 shown as 164.9 differs by 0.04.
    EXPECT_NEAR(std::stod(shown), number, 0.051) << shown;
    // The zone field: the result's zone, or its geographic factor from 29 on.
    const std::string zone = Member(json, "\"regulation\":\\{[^}]*\"zone\":(null|\"[^\"]*\")");
    const std::string factor = Member(json, "\"regulation\":\\{[^}]*\"geographic_factor\":(null|-?[0-9.eE+-]+)");
    std::string field = label("BBR_ZON");
    std::replace(field.begin(), field.end(), ',', '.');
    if (k.edition >= 29) {
        ASSERT_NE(factor, "null");
        // The same margin for two decimals: rounding is at most 0.005 off.
        EXPECT_NEAR(std::stod(field), std::stod(factor), 0.0051) << field;
    } else {
        // Takes off the quotes that the capture kept: a five-character "III" with its quotes gives
        // substr(1, 3), the bare III.
        EXPECT_EQ(field, zone == "null" ? std::string("–") : zone.substr(1, zone.size() - 2));
    }
}

// Two sets, two editions and two languages make eight cases; 24 takes the zone branch of the test
// and 33 the factor branch.
INSTANTIATE_TEST_SUITE_P(
    ReviewCases, RegulationPanelNames,
    ::testing::Values(
        PanelCase{"standard", "Borlänge", 24, true, "Specific energy use", "Energy [kWh/m²]", "Climate zone: "},
        PanelCase{"standard", "Borlänge", 24, false, "Specifik energianvändning", "Energi [kWh/m²]", "Klimatzon: "},
        PanelCase{"dwelling", "Göteborg", 24, true, "Specific energy use", "Energy [kWh/m²]", "Climate zone: "},
        PanelCase{"dwelling", "Göteborg", 24, false, "Specifik energianvändning", "Energi [kWh/m²]", "Klimatzon: "},
        PanelCase{"standard", "Borlänge", 33, true, "Primary energy number", "PE number [kWh/m²]", "Geo. factor:"},
        PanelCase{"standard", "Borlänge", 33, false, "Primärenergital", "PE tal [kWh/m²]", "Geo. faktor:"},
        PanelCase{"dwelling", "Göteborg", 33, true, "Primary energy number", "PE number [kWh/m²]", "Geo. factor:"},
        PanelCase{"dwelling", "Göteborg", 33, false, "Primärenergital", "PE tal [kWh/m²]", "Geo. faktor:"}),
    [](const ::testing::TestParamInfo<PanelCase>& i) {
        // Gives names such as standard24En. The site is left out: GoogleTest wants plain letters
        // and digits, which "Borlänge" would break, and the names stay unique because each set
        // goes with a single site.
        return std::string(i.param.set) + std::to_string(i.param.edition) + (i.param.english ? "En" : "Sv");
    });

// The edition changed from 24 to 33 in the panel's own options (its button,
// the edition list, Ok): the panel is refilled from the new run, its heading
// the primary-energy number, its zone field the geographic factor the check
// used (kd7calc's 1 for Borlänge, no standard-climate site), never the
// zone of the edition before.
TEST(RegulationPanelOptions, AnotherEditionChosenInTheOptionsRefillsTheHeadingAndTheZoneField) {
    // Each language gets its own folder, session and window, so the second round starts at edition
    // 24 again.
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "sv");
        test::TempDir tmp;
        ScriptedUserDialogs ui;
        test::NamingDialogs naming{ui};
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        // The first run, at edition 33, supplies the reference JSON; the second saves the edition
        // 24 project that is opened below. The second run's output is discarded, so the string
        // holds one JSON only and Member cannot pick up a figure from the wrong edition.
        const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                             kd7calc.string() +
                                             "' --json --new standard --site Borlänge --edition 33 --save q.kd7 "
                                             "2>/dev/null && '" +
                                             kd7calc.string() + "' --new standard --site Borlänge --edition 24 --save p.kd7 >/dev/null 2>&1");
        ASSERT_NE(json.find("\"current\":true"), std::string::npos) << json;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &naming;
        o.languageFile = english ? "english.cod" : "svenska.cod";
        auto session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->OpenFile(tmp.path() / "p.kd7", false));
        if (!session->project().results.ResultsCurrent) session->Calculate("test");
        LanguageTable texts(session->services().settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = &texts;
        // Declared after the session and the texts, and so destroyed before them, since it was
        // given pointers to both.
        MainWindow main(s);
        main.show();
        QAction* item = main.item("MNUDispEnergy");
        ASSERT_NE(item, nullptr);
        item->setEnabled(true);
        item->trigger();
        QCoreApplication::processEvents();
        ResultWindow* w = main.resultWindow();
        ASSERT_NE(w, nullptr);
        auto label = [w](const char* name) {
            auto* l = w->findChild<QLabel*>(name);
            EXPECT_NE(l, nullptr) << name;
            return l ? l->text().toStdString() : std::string("<none>");
        };
        // Fixes the starting point: the changed heading further down can then only come from the
        // choice made in the options.
        EXPECT_EQ(label("BBR_Head"), english ? "Specific energy use" : "Specifik energianvändning");
        auto* button = w->findChild<QPushButton*>("BBR_Options_Button");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* options = qobject_cast<BBR_Options*>(main.programWindow("BBR_Options"));
        ASSERT_NE(options, nullptr);
        QComboBox* editions = options->VerCom();
        int at = -1;
        // The entry is found by its text, so the test does not depend on the list's order; at
        // stays -1 when no entry contains "33", and the assertion below stops the test.
        for (int i = 0; i < editions->count(); ++i)
            if (editions->itemText(i).contains("33")) at = i;
        ASSERT_GE(at, 0);
        editions->setCurrentIndex(at);
        // setCurrentIndex() called from code does not emit activated(), which Qt sends only for a
        // user's choice, so the signal is emitted by hand.
        emit editions->activated(at);
        QTest::mouseClick(options->ok(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Checked before the labels, so a failure shows whether the new edition never reached the
        // run or only the panel was not refilled.
        ASSERT_EQ(session->project().run.RegulationCheckRun.Version, 33);
        // label still searches the window found before the options were opened, so the refill has
        // to happen in that same window.
        EXPECT_EQ(label("BBR_Head"), english ? "Primary energy number" : "Primärenergital");
        EXPECT_EQ(label("BBR_ZON_Head"), english ? "Geo. factor:" : "Geo. faktor:");
        const std::string factor = Member(json, "\"regulation\":\\{[^}]*\"geographic_factor\":(null|-?[0-9.eE+-]+)");
        ASSERT_NE(factor, "null");
        std::string field = label("BBR_ZON");
        std::replace(field.begin(), field.end(), ',', '.');
        // The expected factor comes from kd7calc's own edition 33 run, so the recalculation in the
        // window must agree with a project made at that edition from the start.
        EXPECT_NEAR(std::stod(field), std::stod(factor), 0.0051) << field;
        std::string shown = label("BBR_Simulated_0");
        std::replace(shown.begin(), shown.end(), ',', '.');
        EXPECT_NEAR(std::stod(shown), std::stod(Member(json, "\"number_kwh_m2\":(-?[0-9.eE+-]+)")), 0.051) << shown;
    }
}

}  // namespace
}  // namespace kd7
