// The file names the result windows suggest for their printouts and exports,
// and the PDF documents' titles, in the program's language: each window
// opened from the main window's menu in English and in Swedish, its button
// clicked, the suggested name recorded and the written PDF's title read
// with pdfinfo.
#include "LanguageWords.h"
#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <NamingDialogs.h>
#include <DesktopFixture.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Checks, once in English and once in Swedish, the file name each listed window suggests, the
// titles it passes on and the title inside the PDF it writes. The fixture puts the recorder naming
// over the scripted dialogs ui; the test queues an output path in ui, clicks through a window's
// buttons and compares what naming recorded with the row of the case table. Shown carries the
// language file and the matching language, which the fixture's constructor and the test read
// through GetParam. The recorder lives through the whole table, so its records are cleared before
// each row.
struct Shown {
    const char* file;
    test::ShownLanguage shown;
};

struct SuggestedNames : test::DesktopOverSession, ::testing::WithParamInterface<Shown> {
    test::NamingDialogs naming{ui};
    // The constructor runs before SetUp, so these choices are in place when the base prepares the
    // session and the window.
    SuggestedNames() {
        dialogs = &naming;
        mainWindowDialogs = true;
        languageFile = GetParam().file;
        // Reports success without opening anything, so no outside viewer starts for a written
        // file.
        openWithDesktop = [](const std::string&) { return true; };
    }
    // With export to the clipboard on, the Excel buttons would have no file to name; the table
    // expects a suggested name and a written file from them.
    void BeforeWindow() override { session->services().settings.ExcelExportToClipboard = 0; }
    // Opens a window through its menu item, or returns null after recording a failure. The item is
    // enabled first because trigger() does nothing on a disabled action.
    QDialog* open(const char* item, const char* name) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QApplication::processEvents();
        QDialog* w = main->programWindow(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

struct Case {
    const char* item;    // the menu item opening the window
    const char* window;  // the window's name
    // For example {"Print", "PrintOk"} clicks Print first, and PrintOk then leads to the file
    // question.
    std::vector<const char*> buttons;  // clicked in turn; the last asks for the file
    const char* english;
    const char* swedish;
    // The PDF's title, where it is a fixed one (English, Swedish).
    const char* englishTitle = nullptr;
    // Null in both titles means that the row fixes no title; the PDF's title is then checked only
    // for words of the other language.
    const char* swedishTitle = nullptr;
};

TEST_P(SuggestedNames, AreInTheProgramsLanguage) {
    const bool en = GetParam().shown == test::ShownLanguage::English;
    // Without pdfinfo the title inside the PDF is not checked; the names and the written files
    // still are.
    const bool pdfinfo = test::Have("pdfinfo");
    // The same window may fill several rows, one for each button that writes a file.
    const Case cases[] = {
        {"MNUHelp_ShowResInSiff", "ResSiff", {"Command2"}, "Results.pdf", "Resultat.pdf", "KD7 Results",
         "KD7 Resultat"},
        {"MNU_DurationOfPower", "DurationOfPower", {"PrintTable"}, "Duration.pdf", "Varaktighet.pdf", "KD7 Duration",
         "KD7 Varaktighet"},
        {"MNU_DurationOfPower", "DurationOfPower", {"PrintGraph"}, "Duration_graph.pdf", "Varaktighet_graf.pdf",
         "KD7 Duration", "KD7 Varaktighet"},
        {"MNU_DurationOfPower", "DurationOfPower", {"Export"}, "Duration.xlsx", "Varaktighet.xlsx"},
        {"MNUEnergyDistribution", "EnergyDistribution", {"Printme"}, "Energy_distribution.pdf",
         "Energifordelning.pdf", "KD7 Energy distribution", "KD7 Energifördelning"},
        {"MNUEnergyDistribution", "EnergyDistribution", {"mnuPrintgraph"}, "Energy_distribution_graph.pdf",
         "Energifordelning_graf.pdf", "KD7 Energy distribution", "KD7 Energifördelning"},
        {"MNUEnergyDistribution", "EnergyDistribution", {"EXCEL"}, "Energy_distribution.xlsx",
         "Energifordelning.xlsx"},
        {"MNUEnergyBalance", "EnergyBalance", {"Print"}, "Energy_balance.pdf", "Energibalans.pdf"},
        {"MNUEnergyBalance", "EnergyBalance", {"EXCEL_Command"}, "Energy_balance.xlsx", "Energibalans.xlsx"},
        {"MNUEnergyBalanceMonth", "EnergyBalanceMonth", {"Print"}, "Energy_balance_monthly.pdf",
         "Energibalans_manad.pdf"},
        {"MNUEnergyBalanceTemp", "EnergybalanceTemp", {"Excel"}, "Energy_balance_temperature.xlsx",
         "Energibalans_temperatur.xlsx"},
        {"MNUEnergyBalanceDay", "EnergybalanceDay", {"Print"}, "Energy_balance_day.pdf", "Energibalans_dag.pdf"},
        {"MNUEnergyBalanceDay", "EnergybalanceDay", {"EXCEL_Command"}, "Energy_balance_day.xlsx",
         "Energibalans_dag.xlsx"},
        {"MNU_HeatProdDistrubition", "Heatdiffracton", {"EXCEL_Command"}, "Heat production.xlsx",
         "Värmeproduktion.xlsx"},
        {"MNU_HeatProdDistrubition", "Heatdiffracton", {"File_Command"}, "Heat production.csv",
         "Värmeproduktion.csv"},
        // The only name the program had in English gets a Swedish one.
        {"MNUHeatProduceGraf", "EnergyCurves", {"Print", "PrintOk"}, "EnergyCurves.pdf", "Energikurvor.pdf",
         "KD7 Heat production", "KD7 Värmeproduktion"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string expected = en ? c.english : c.swedish;
        SCOPED_TRACE(std::string(c.window) + " " + c.buttons.back() + ": " + expected);
        QDialog* w = open(c.item, c.window);
        // A window that does not open has already been recorded as a failure, so the remaining
        // rows still run.
        if (!w) continue;
        // The counter gives each row a file of its own, such as out1.pdf for the first, so a file
        // left by an earlier row cannot pass for this one. The extension follows the expected
        // name.
        const fs::path file = tmp.path() / ("out" + std::to_string(++n) + fs::path(expected).extension().string());
        naming.suggested.clear();
        naming.titles.clear();
        // The path must be queued before the clicks, since the last click asks for it.
        ui.scriptText(file.string());
        for (const char* b : c.buttons) {
            auto* button = w->findChild<QPushButton*>(b);
            ASSERT_NE(button, nullptr) << b;
            button->click();
            QApplication::processEvents();
        }
        // Compares the whole list, so a second question for a file name fails as well as a wrong
        // name.
        EXPECT_EQ(naming.suggested, std::vector<std::string>{expected});
        for (const std::string& t : naming.titles)
            EXPECT_EQ(test::ForeignWords(t, GetParam().shown), std::vector<std::string>{}) << t;
        ASSERT_TRUE(fs::exists(file)) << (ui.messages().empty() ? "" : ui.messages().back());
        if (file.extension() == ".pdf" && pdfinfo) {
            std::smatch m;
            const std::string info = test::Shell("pdfinfo '" + file.string() + "'");
            // Takes what follows "Title:" and its spaces up to the line end: "Title:   KD7
            // Results" gives "KD7 Results". A PDF without a title line stops the test.
            ASSERT_TRUE(std::regex_search(info, m, std::regex("Title: +([^\\n]*)\\n"))) << info;
            const std::string title = m[1].str();
            if (c.englishTitle) { EXPECT_EQ(title, en ? c.englishTitle : c.swedishTitle); }
            EXPECT_EQ(test::ForeignWords(title, GetParam().shown), std::vector<std::string>{}) << title;
        }
        // Closed before the next row, which may open the same window again and should not find it
        // still open.
        w->close();
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SuggestedNames,
                         testing::Values(Shown{"english.cod", test::ShownLanguage::English},
                                         Shown{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const testing::TestParamInfo<Shown>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // language's name is used and not the file name with its dot.
                             return info.param.shown == test::ShownLanguage::English ? std::string("English")
                                                                                     : std::string("Swedish");
                         });

}  // namespace
}  // namespace kd7
