// One language at a time in the spreadsheet export: the dialog (every tab,
// the project panel, the preview grid, both explanations), its questions
// and messages, the confirmation window, and the workbook "Copy for excel"
// writes, each in English and in Swedish. No text holds a word of the other
// language (names left out: the project's files) and the captions a user
// looks for read as the language has them.
#include "output/spreadsheet/gui/CopyToExcelForm.h"

#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::ShownLanguage;
using test::ShownText;

struct LanguageCase {
    const char* file;
    const char* name;
    ShownLanguage shown;
};

struct CopyToExcelLanguage : ::testing::TestWithParam<LanguageCase> {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::vector<ShownText> read;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = GetParam().file;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ASSERT_TRUE(session->SaveAsFile(tmp / "proj.kd7"));
        session->services().settings.SetDefinedLanguage(GetParam().name);
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = texts.get();
        s.dataFolder = tmp / "data";
        main = std::make_unique<MainWindow>(s);
    }
    bool english() const { return GetParam().shown == ShownLanguage::English; }
    QDialog* open(const char* name) {
        QAction* a = main->item("MNUExportExcel");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        return main->programWindow(name);
    }
    void take(QWidget& w, const std::string& where) {
        const auto t = test::WindowTexts(w, where);
        read.insert(read.end(), t.begin(), t.end());
    }
    void takeSaid(const std::string& where) {
        const auto t = test::SaidTexts(ui, 0, where);
        read.insert(read.end(), t.begin(), t.end());
        ui.clear();
    }
    // The project's files.
    std::vector<std::string> names() const {
        return {(tmp / "proj.kd7").string(), "proj.kd7", (tmp / "Proj.xlsx").string()};
    }
    bool shows(const std::string& text) const {
        return std::any_of(read.begin(), read.end(), [&](const ShownText& t) { return t.text == text; });
    }
};

TEST_P(CopyToExcelLanguage, TheDialogItsMessagesAndTheConfirmationSpeakOneLanguage) {
    auto* w = qobject_cast<CopyToExcelForm*>(open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    // The project panel, the preview grid (the workbook's own labels) and
    // both explanations are read too.
    w->findChild<QCheckBox*>("MakeExcelSheet")->click();
    w->findChild<QPushButton*>("MNUClosePreVeiw")->click();
    take(*w, "CopyToExcelForm");
    w->findChild<QCheckBox*>("KeepExcelOpen")->click();
    take(*w, "CopyToExcelForm, clipboard");
    w->findChild<QPushButton*>("MNUClosePreVeiw")->click();
    take(*w, "CopyToExcelForm, preview closed");
    // The template's name before the user names it is the language's too.
    read.push_back({"CopyToExcelForm/TemplateName", w->findChild<QLineEdit*>("TemplateName")->text().toStdString()});

    // A start without a workbook, a new template declined, a cancel with a change declined.
    w->presenter().copy().Exceldok.clear();
    ui.scriptAnswer(AnswerOk);
    w->findChild<QPushButton*>("StartExcelDoc_Command")->click();
    ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("MNUNEW")->click();
    ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("Cancel")->click();
    EXPECT_TRUE(w->isVisible());
    takeSaid("CopyToExcelForm");
    ASSERT_GE(read.size(), 3u);

    // The confirmation window, and its message without a workbook.
    ExcelResults_Class settings;
    settings.KD7Fil = (tmp / "proj.kd7").string();
    settings.Act_NrOfRun = 1;
    SpreadsheetExportServices services;
    services.ui = &ui;
    services.table = texts.get();
    services.text = [this](int n) { return texts->Strings(n); };
    ConfirmCopyToExcelForm confirm(settings, services);
    confirm.show();
    take(confirm, "ConfirmCopyToExcelForm");
    confirm.findChild<QPushButton*>("ok")->click();
    takeSaid("ConfirmCopyToExcelForm");
    EXPECT_TRUE(ui.said().empty());

    for (const std::string& f : test::ForeignTexts(read, GetParam().shown, names())) ADD_FAILURE() << f;

    struct Caption {
        const char *english, *swedish;
    };
    static constexpr Caption kCaptions[] = {
        {"Copy the results to a workbook", "Kopiera resultat till excel"},  // the title
        {"Energy need", "Energibehov"},                                      // a group box and its tab
        {"Building parameters", "Byggnadsparametrar"},
        {"Electricity, lighting", "El Belysning"},                           // an item of the first tabs
        {"Transmission south facade", "Transmission söderfasad"},            // an item of the losses
        // The specific-energy row of the installed power, named as the workbook names it.
        {"Installed electric power", "Installerad eleffekt"},
        {"Proportions of the losses in %", "Förhållande mellan förluster i %"},
        {"Order", "Ordning"},
        {"Project mode", "Projektläge"},
        {"Copy for excel", "Kopiera för excel"},
        {"Close the preview", "Stäng förhandsvisning"},
        {"A new sheet is opened and the data are put in it, in 3 columns!",
         "Ett nytt excelark öppnas och data läggs i detta. Här skapas 3 kolumner!"},
        {"No workbook chosen!", "Ingen EXCEL-fil vald!"},
        {"Write the results in the sheet", "Skriv resultat i excelblad"},
        {"Switch this function off", "Stäng av denna funktion"},
        {"New template for the data export", "Ny mall för export av data"},
        // The cancel question names the changed setting as the dialog does.
        {"Changed values are not kept! Among others Project mode has changed! \nDo you really want to cancel?",
         "Ändrade värden sparas ej! bl.a. har Projektläge ändrats! \nÄr det riktigt att avbryta?"},
    };
    for (const Caption& c : kCaptions) {
        const std::string want = english() ? c.english : c.swedish;
        EXPECT_TRUE(shows(want)) << "nothing reads '" << want << "'";
    }
    // That row holds no maximum: the limit is a row of its own.
    EXPECT_FALSE(shows(english() ? "Max installed power" : "Max installerad effekt"));
}

// The workbook of "Copy for excel": its group titles, row descriptions,
// units and regulation rows in the language of the dialog.
TEST_P(CopyToExcelLanguage, TheWorkbookTheCopyWritesCarriesTheSameLanguage) {
    auto* w = qobject_cast<CopyToExcelForm*>(open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    const fs::path file = tmp / "Copy.xlsx";
    ui.scriptText(file.string());
    w->findChild<QPushButton*>("DoExport")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(file)) << (ui.messages().empty() ? "" : ui.messages().back());
    const XlsxReader book = XlsxReader::Open(file);
    std::vector<ShownText> cells;
    for (const std::string& sheet : book.SheetNames())
        for (const auto& [at, v] : book.Cells(sheet))
            if (const auto* t = std::get_if<std::string>(&v))
                cells.push_back({"R" + std::to_string(at.first) + "C" + std::to_string(at.second), *t});
    ASSERT_GT(cells.size(), 20u);
    std::vector<std::string> n = names();
    n.push_back(file.string());
    for (const std::string& f : test::ForeignTexts(cells, GetParam().shown, n)) ADD_FAILURE() << f;
    // Every group is exported by default: each group's title is there.
    const auto has = [&](const std::string& t) {
        return std::any_of(cells.begin(), cells.end(), [&](const ShownText& c) { return c.text == t; });
    };
    for (const auto& [en, sv] : {std::pair<const char*, const char*>{"Bought energy", "Köpt energi"},
                                 {"Losses", "Förluster"},
                                 {"Building parameters", "Byggnadsparametrar"}})
        EXPECT_TRUE(has(english() ? en : sv)) << (english() ? en : sv);
}

INSTANTIATE_TEST_SUITE_P(Languages, CopyToExcelLanguage,
                         ::testing::Values(LanguageCase{"english.cod", "English", ShownLanguage::English},
                                           LanguageCase{"svenska.cod", "Svenska", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kd7
