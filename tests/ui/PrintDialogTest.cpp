// The print dialog over the dwelling, as a user works it from File > Print:
// the page total follows the page clicks, "Sätt alla" and "Avmarkera alla",
// the standard print set stored from the dialog and printed by the
// standard-print menu, and every printout in a document of its own. The
// older dialog "printview2" is opened from the developer launcher.
#include "TestOutput.h"
#include "base/FormatPattern.h"
#include "model/regulation/BBR_Class.h"
#include "model/supply/Primarenergi.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "settings/language/LanguageTable.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/PrintDialog.h"
#include "ui/commands/CommandHost.h"
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"
#include "output/RegulationPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <PrintedSums.h>
#include <PrintDialogDriver.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

struct PrintDialogDesk : test::DwellingDesktop {
    fs::path out;
    void SetUp() override {
        DwellingDesktop::SetUp();
        out = kd7::test::TestOutputDir() / "print-dialog";
        fs::create_directories(out);
    }
    int shown(QDialog* d) { return d->findChild<QLabel*>("ToBeWr")->text().toInt(); }
    bool okEnabled(QDialog* d) { return d->findChild<QPushButton*>("Ok_button")->isEnabled(); }
    void press(QDialog* d, const char* name) {
        auto* b = d->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        // With the mouse, on the button's own tab, as a user reaches it.
        EXPECT_TRUE(test::PressControl(b)) << name;
    }
    int pdfPages(const fs::path& pdf) {
        return std::stoi("0" + Shell("pdfinfo '" + pdf.string() + "' | awk '/^Pages:/ {print $2}'"));
    }
};

TEST_F(PrintDialogDesk, TheTotalFollowsThePageClicksAndOkWaitsForAPage) {
    QDialog* d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(shown(d), 0);
    EXPECT_FALSE(okEnabled(d));
    const int units = session->project().supply.EnergySupply.UnitNr;
    ASSERT_GE(units, 1);
    press(d, "Qption2");  // the climate-control system of weekdays: one page
    EXPECT_EQ(shown(d), 1);
    EXPECT_TRUE(okEnabled(d));
    press(d, "Qption10");  // a page per heating unit
    EXPECT_EQ(shown(d), 1 + units);
    press(d, "Qption8");  // the design heating power: one page
    EXPECT_EQ(shown(d), 2 + units);
    // An Auto box recomputes nothing until the next page click.
    auto* autoEl = d->findChild<QCheckBox*>("AutoPrint3");
    ASSERT_FALSE(autoEl->isHidden());
    const int before = shown(d);
    EXPECT_TRUE(test::PressBox(autoEl));
    EXPECT_EQ(shown(d), before);
    // Kinds this window never shows stay unticked by "Sätt alla".
    press(d, "SetAll");
    for (const char* hidden : {"Qption5", "Qption11", "Qption15"})
        EXPECT_FALSE(d->findChild<QCheckBox*>(hidden)->isChecked()) << hidden;
    EXPECT_TRUE(d->findChild<QCheckBox*>("Qption20")->isChecked());
    EXPECT_GT(shown(d), before);
    press(d, "ResetAll");
    EXPECT_EQ(shown(d), 0);
    EXPECT_FALSE(okEnabled(d));
    // The result pages are on their own tab: "Avmarkera alla" leaves them.
    press(d, "Qption4");
    const int results = shown(d);
    EXPECT_GE(results, 1);
    press(d, "ResetAll");
    EXPECT_EQ(shown(d), results);
    EXPECT_TRUE(okEnabled(d));
    d->resize(640, 520);
    EXPECT_TRUE(d->grab().save(QString::fromStdString((out / "printview.png").string())));
    d->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    EXPECT_TRUE(d->grab().save(QString::fromStdString((out / "printview-results.png").string())));
    press(d, "Chancel_button");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
}

TEST_F(PrintDialogDesk, TheStoredStandardSetIsWhatTheStandardPrintMenuPrints) {
    if (!Have("pdftotext") || !Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    QDialog* d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    press(d, "Qption2");
    press(d, "Qption20");
    press(d, "Qption8");
    const int total = shown(d);
    ui.scriptAnswer(AnswerYes);
    press(d, "Standardutskrift1");
    ProgramSettings& st = session->services().settings;
    EXPECT_EQ(st.StdPr2(2), 1);
    EXPECT_EQ(st.StdPr2(20), 1);
    EXPECT_EQ(st.StdPr2(8), 1);
    EXPECT_EQ(st.StdPr2(4), 0);
    press(d, "Chancel_button");
    QCoreApplication::processEvents();
    // A new dialog applies it again from "Standardutskrift".
    QDialog* again = test::OpenPrintDialog(*window);
    ASSERT_NE(again, nullptr);
    // It opens with the ticks it closed with; cleared, the standard set ticks them.
    EXPECT_EQ(shown(again), total);
    press(again, "ResetAll");
    EXPECT_EQ(shown(again), 0);
    press(again, "Standardutskrift0");
    EXPECT_EQ(shown(again), total);
    EXPECT_TRUE(again->findChild<QCheckBox*>("Qption20")->isChecked());
    press(again, "Chancel_button");
    QCoreApplication::processEvents();

    const fs::path pdf = out / "standard.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    QAction* standard = window->item("mnuStandardPrint");
    ASSERT_NE(standard, nullptr);
    // The item is on the menu when every menu is shown.
    standard->setVisible(true);
    ASSERT_TRUE(standard->isEnabled());
    standard->trigger();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    // The pages the dialog counted, in its order: the system page, the
    // design heating power, the ventilation-loss schematic.
    EXPECT_EQ(pdfPages(pdf), total);
    auto text = [&](int n) { return st.Language().Strings(n); };
    const std::string all = Shell("pdftotext -layout '" + pdf.string() + "' -");
    const auto design = all.find("dimensionering");
    const auto system = all.find(text(2611));
    const auto loss = all.find(text(5525));
    ASSERT_NE(design, std::string::npos) << all;
    ASSERT_NE(system, std::string::npos) << all;
    ASSERT_NE(loss, std::string::npos) << all;
    EXPECT_LT(system, design);
    EXPECT_LT(design, loss);
    // Each page's foot: its number in the job and the true total.
    for (int n = 1; n <= total; ++n) {
        const std::string page = Shell("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                       " '" + pdf.string() + "' -");
        EXPECT_NE(page.find("sida " + std::to_string(n) + " (" + std::to_string(total) + ")"), std::string::npos)
            << n << "\n" << page;
    }
}

// "Primärenergi diagram": the run's number as its account weighs it, as
// bars on a page of their own (the heat of each carrier with its factor,
// the electricity too); the value axis ends on the first round number above
// the largest bar. It once printed one bar of bought district heat, in kWh,
// unweighted and without the electricity.
TEST_F(PrintDialogDesk, ThePrimaryEnergyDiagramPrintsTheNumbersAccountOnItsOwnPage) {
    if (!Have("pdftotext") || !Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    // The diagram is the result window's: without it the box is not offered.
    QDialog* before = test::OpenPrintDialog(*window);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->findChild<QCheckBox*>("DurationCheck26")->isHidden());
    press(before, "Chancel_button");
    QCoreApplication::processEvents();
    static_cast<CommandHost&>(*window).showResults(false);
    auto text = [&](int n) { return session->services().settings.Language().Strings(n); };
    // The page of the diagram box alone, printed through the dialog, as text.
    auto print = [&](const std::string& name) {
        const fs::path pdf = out / name;
        fs::remove(pdf);
        QDialog* d = test::OpenPrintDialog(*window);
        EXPECT_NE(d, nullptr);
        if (!d) return std::string();
        auto* box = d->findChild<QCheckBox*>("DurationCheck26");
        EXPECT_TRUE(box && !box->isHidden());
        if (!box) return std::string();
        EXPECT_EQ(box->text().toStdString(), text(19500));
        // The dialog keeps the last printout's ticks.
        if (!box->isChecked()) press(d, "DurationCheck26");
        EXPECT_EQ(shown(d), 1);
        ui.scriptText(pdf.string());
        press(d, "Ok_button");
        QCoreApplication::processEvents();
        EXPECT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
        EXPECT_EQ(pdfPages(pdf), 1);
        for (const test::PrintedPage& p : test::PrintedPages(pdf.string()))
            for (const std::string& f : test::PageFaults(p)) ADD_FAILURE() << name << ": " << f;
        // The heat production's diagram: no line or bar through its words.
        if (test::Have("pdftoppm"))
            for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << name << ": " << f;
        return Shell("pdftotext -layout '" + pdf.string() + "' -");
    };
    auto edition = [&](int v) {
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = static_cast<std::int16_t>(v);
        c.SetVersion(v, ui);
        ASSERT_TRUE(session->Calculate("").ok);
    };
    edition(24);
    const bool changed = session->Changed();
    const std::string page = print("prim-energy.pdf");
    // Edition 24's number is the specific energy: the page's heading says so.
    EXPECT_NE(test::XmlText(page).find(text(20823)), std::string::npos) << page;  // "speciﬁk": one glyph for "fi"
    // The bars add up to the number the regulation panel shows, and their
    // figures are printed beside them: the property electricity among them,
    // and a line that adds up as printed to the number.
    const RegulationResult r = RegulationResultOf(session->project().run.RegulationCheckRun);
    ASSERT_TRUE(r.number) << RegulationStateName(r.state) << " " << r.edition;
    EXPECT_NE(page.find(text(12153)), std::string::npos) << page;
    const LanguageTable table(session->services().settings.Language());
    const ChartGrid grid = PrimaryEnergyGrid(session->project().run.RegulationCheckRun, &table);
    double largest = 0, sum = 0;
    for (const auto& bar : grid.values) {
        largest = std::max(largest, bar.at(0));
        sum += bar.at(0);
    }
    EXPECT_NEAR(sum, *r.number, 1e-3 * *r.number);
    std::vector<std::string> accountLines;
    {
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);)
            if (line.find("=>") != std::string::npos) accountLines.push_back(line);
    }
    ASSERT_EQ(accountLines.size(), 1u) << page;
    // The bars' figures and the number at one precision, adding up to the
    // number as printed, which is its own rounding: the account as every
    // output prints it.
    const char sign = session->services().settings.DecimalSign[0];
    auto addsUpToItsOwnNumber = [&](const std::string& line, const RegulationResult& result) {
        const auto figures = test::PrintedNumbers(line.substr(line.find(": ") + 2));
        ASSERT_GE(figures.size(), 2u) << line;
        const test::PrintedNumber number = figures.back();
        for (const auto& f : figures) EXPECT_EQ(f.decimals, number.decimals) << line;
        EXPECT_NE(line.find("=> " + FormatPattern(*result.number, DecimalsPattern(number.decimals), sign)),
                  std::string::npos)
            << line;
        EXPECT_TRUE(test::PartsAddUpAsPrinted({figures.begin(), figures.end() - 1}, number)) << line;
    };
    addsUpToItsOwnNumber(accountLines[0], r);
    EXPECT_EQ(test::AccountLineFaults(accountLines), std::vector<std::string>{});
    ASSERT_GT(largest, 0);
    // The axis numbers are the page's lines that hold one whole number.
    std::vector<double> axis;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        const auto a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
        if (a == std::string::npos) continue;
        const std::string t = line.substr(a, b - a + 1);
        if (t.find_first_not_of("0123456789") == std::string::npos) axis.push_back(std::stod(t));
    }
    ASSERT_GE(axis.size(), 3u) << page;
    std::sort(axis.begin(), axis.end());
    const double top = axis.back(), step = axis[axis.size() - 1] - axis[axis.size() - 2];
    EXPECT_EQ(axis.front(), 0) << page;
    EXPECT_GE(top, largest) << page;
    EXPECT_LT(top - step, largest) << page;
    EXPECT_EQ(session->Changed(), changed);

    // Edition 33 weighs the parts: the same holds.
    edition(33);
    {
        const RegulationResult r33 = RegulationResultOf(session->project().run.RegulationCheckRun);
        ASSERT_TRUE(r33.number);
        const std::string weighed = print("prim-energy-33.pdf");
        std::istringstream lines(weighed);
        int found = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.find("=>") != std::string::npos) addsUpToItsOwnNumber(line, r33), ++found;
        EXPECT_EQ(found, 1) << weighed;
    }

    // An edition without rules has no number: the page says why, as the panel does.
    edition(28);
    RegulationFacts facts;
    facts.texts = &table;
    const std::string notice = FillForm(session->project().run.RegulationCheckRun, facts).notice;
    ASSERT_FALSE(notice.empty());
    const std::string none = print("prim-energy-28.pdf");
    EXPECT_NE(none.find(notice.substr(0, 30)), std::string::npos) << none;
}

// The kinds that may run over several pages say how many; the weekday
// system page cannot be chosen or cleared without a climate-control system.
TEST_F(PrintDialogDesk, KindCaptionsCountTheirPagesAndTheSystemPageNeedsASystem) {
    const Language& l = session->services().settings.Language();
    auto caption = [](QDialog* d, const char* box) {
        return d->findChild<QCheckBox*>(box)->text().toStdString();
    };
    // 60 rows a page, the totals' row after the users: 0 users "(0 sidor)",
    // 59 one page, 60 two.
    const struct {
        int users;
        std::string shown;
    } extra[] = {{0, l.Strings(2760) + "0" + l.Strings(2759)},
                 {59, l.Strings(817)},
                 {60, l.Strings(2760) + "2" + l.Strings(2759)}};
    {
        // A new project's six empty users are none: no page for them.
        LoadState& loads = session->project().loads;
        loads.Bv_Antal_ExtraEl = 6;
        for (int i = 0; i <= 5; ++i) loads.Bv_ExtraEl(i) = ExtraElRecord{"", 1, 8760, 0, 0, 0, 0, 0};
        QDialog* d = test::OpenPrintDialog(*window);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(caption(d, "Qption3"), l.Strings(2760) + "0" + l.Strings(2759));
        d->reject();
        QCoreApplication::processEvents();
    }
    for (const auto& c : extra) {
        SCOPED_TRACE(c.users);
        session->project().loads.Bv_Antal_ExtraEl = static_cast<std::int16_t>(c.users);
        // Set users, each of some power: unset ones take no page.
        for (int i = 0; i < c.users; ++i) session->project().loads.Bv_ExtraEl(i).Effekt = 1;
        QDialog* d = test::OpenPrintDialog(*window);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(caption(d, "Qption3"), c.shown);
        // The dwelling's room types fit one page of four.
        EXPECT_EQ(caption(d, "Qption1"), l.Strings(823));
        EXPECT_TRUE(d->findChild<QCheckBox*>("Qption2")->isEnabled());
        d->reject();
        QCoreApplication::processEvents();
    }
    session->project().ventilation.Bv_Systemval(1) = 0;
    QDialog* d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->findChild<QCheckBox*>("Qption2")->isEnabled());
    d->reject();
}

// The ticks stay with the dialog for the session, printed or cancelled:
// a printout once cleared every tick, so the next one had to be chosen anew.
TEST_F(PrintDialogDesk, TheTicksStayForTheSessionPrintedOrCancelled) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    auto tick = [](QDialog* d, const char* name) {
        auto* b = d->findChild<QCheckBox*>(name);
        ASSERT_TRUE(b && b->isVisible()) << name;
        // On the box's mark, where a user clicks.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    };
    auto ticked = [](QDialog* d, const char* name) { return d->findChild<QCheckBox*>(name)->isChecked(); };
    QDialog* d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    tick(d, "Qption2");
    tick(d, "Qption8");
    tick(d, "AutoPrint3");  // shown and ticked at first: now off
    ASSERT_EQ(shown(d), 2);
    const fs::path pdf = out / "kept.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    QTest::mouseClick(d->findChild<QPushButton*>("Ok_button"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(pdfPages(pdf), 2);
    ASSERT_EQ(window->programWindow("printview"), nullptr);
    // After the printout: the same ticks, the same total, OK ready.
    d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    EXPECT_TRUE(ticked(d, "Qption2"));
    EXPECT_TRUE(ticked(d, "Qption8"));
    EXPECT_FALSE(ticked(d, "Qption10"));
    EXPECT_FALSE(ticked(d, "AutoPrint3"));
    EXPECT_EQ(shown(d), 2);
    EXPECT_TRUE(okEnabled(d));
    // A change and Cancel: the change is what the next opening shows.
    tick(d, "Qption8");
    tick(d, "Qption10");
    QTest::mouseClick(d->findChild<QPushButton*>("Chancel_button"), Qt::LeftButton);
    QCoreApplication::processEvents();
    d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(ticked(d, "Qption2"));
    EXPECT_FALSE(ticked(d, "Qption8"));
    EXPECT_TRUE(ticked(d, "Qption10"));
    EXPECT_EQ(shown(d), 1 + session->project().supply.EnergySupply.UnitNr);
    // A kind the project no longer lets the user tick comes back unticked.
    d->reject();
    QCoreApplication::processEvents();
    session->project().ventilation.Bv_Systemval(1) = 0;
    d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(ticked(d, "Qption2"));
    EXPECT_TRUE(ticked(d, "Qption10"));
    d->reject();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
}

TEST_F(PrintDialogDesk, WithoutOneDocumentEveryPrintoutIsItsOwnPdf) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path pdf = out / "parts.pdf", second = out / "parts-2.pdf";
    fs::remove(pdf);
    fs::remove(second);
    QDialog* d = test::OpenPrintDialog(*window);
    ASSERT_NE(d, nullptr);
    press(d, "Allsides");
    EXPECT_FALSE(d->findChild<QCheckBox*>("Allsides")->isChecked());
    press(d, "Qption2");
    press(d, "Qption8");
    ui.scriptText(pdf.string());
    press(d, "Ok_button");
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    ASSERT_TRUE(fs::exists(second)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(pdfPages(second), 1);
    auto text = [&](int n) { return session->services().settings.Language().Strings(n); };
    EXPECT_NE(Shell("pdftotext '" + pdf.string() + "' -").find(text(2611)), std::string::npos);
    EXPECT_NE(Shell("pdftotext '" + second.string() + "' -").find("dimensionering"), std::string::npos);
    // The dialog closed with the run and the print commands are back.
    EXPECT_EQ(window->programWindow("printview"), nullptr);
    EXPECT_TRUE(window->item("MNUPrint")->isEnabled());
    // The next opening starts from the choice made, and a new choice is kept too.
    QDialog* again = test::OpenPrintDialog(*window);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->findChild<QCheckBox*>("Allsides")->isChecked());
    press(again, "Allsides");
    again->reject();
    QCoreApplication::processEvents();
    QDialog* third = test::OpenPrintDialog(*window);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->findChild<QCheckBox*>("Allsides")->isChecked());
    third->reject();
}

TEST_F(PrintDialogDesk, TheOlderDialogFromTheLauncherPrintsItsChoiceInOneDocument) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path pdf = out / "older.pdf", second = out / "older-2.pdf";
    fs::remove(pdf);
    fs::remove(second);
    QAction* launcher = window->item("MNU_TESTNEW");
    ASSERT_NE(launcher, nullptr);
    launcher->trigger();
    QDialog* l = window->programWindow("TestFunctionForm");
    ASSERT_NE(l, nullptr);
    QPushButton* open = nullptr;
    for (QPushButton* b : l->findChildren<QPushButton*>())
        if (b->objectName() == "Meny_49") open = b;  // "printview2"
    ASSERT_NE(open, nullptr);
    open->click();
    QCoreApplication::processEvents();
    QDialog* d = window->programWindow("printview2");
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(window->programWindow("printview"), nullptr);
    // It has no one-document option; nothing ticked, nothing to print.
    EXPECT_TRUE(d->findChild<QCheckBox*>("Allsides")->isHidden());
    press(d, "ResetAll");
    EXPECT_EQ(shown(d), 0);
    EXPECT_FALSE(okEnabled(d));
    press(d, "Qption2");
    press(d, "Qption8");
    EXPECT_EQ(shown(d), 2);
    ASSERT_TRUE(okEnabled(d));
    ui.scriptText(pdf.string());
    press(d, "Ok_button");
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(pdfPages(pdf), 2);
    const std::string text = Shell("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find(session->services().settings.Language().Strings(2611)), std::string::npos);
    EXPECT_NE(text.find("dimensionering"), std::string::npos);
    EXPECT_EQ(window->programWindow("printview2"), nullptr);
    EXPECT_TRUE(window->item("MNUPrint")->isEnabled());
}

}  // namespace
}  // namespace kd7
