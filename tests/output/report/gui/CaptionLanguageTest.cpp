// The captions of the report generator's panels and of the notes window
// follow the program's language: the windows opened from the launcher and
// the menu after the language file was switched show the texts of that
// file, in Swedish and in English.
#include "output/report/gui/Notes.h"
#include "output/report/gui/ReportGenerate.h"

#include "DesktopFixture.h"
#include "LanguageWords.h"

#include "output/report/ReportDefinition.h"

#include "settings/folders/Adress.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Opens the report generator and the notes window under the Swedish and then the English language
// file and compares the texts they show. The fixture switches the language and opens the windows
// through the main window's menu, and Caption turns a control's name into the text it shows. The
// language must be set before a window is opened, and the windows of one round must be gone before
// the next, since both rounds share one session. The first test compares a table of fixed
// captions; the second clicks through the generator's lists and searches the collected texts for
// words of the other language.
const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

// Adds a reports folder of the test's own to the desktop fixture, so that the generator lists only
// what a test has put there.
struct CaptionDesktop : test::DesktopOverSession {
    // The base sets up first, because tmp and session are used right after it.
    void SetUp() override {
        DesktopOverSession::SetUp();
        fs::create_directories(tmp / "reports");
        session->services().settings.Adress().Reports()->Dir = (tmp / "reports").string();
    }
    void useLanguage(const char* file) {
        std::string f = file;
        // SetLanguage is expected to return 2 here. ASSERT leaves only this helper, so after a
        // failure the test goes on in whatever language is then in force.
        ASSERT_EQ(session->services().settings.Language().SetLanguage(f, kLanguageDir), 2) << file;
    }
    // Takes the path of a user: the menu entry opens the launcher, and the launcher's button
    // Meny_5 opens the generator. A missing step gives null, so callers test the result before
    // using it.
    QDialog* openGenerator() {
        QAction* a = main->item("MNU_TESTNEW");
        if (!a) return nullptr;
        // An action that has been disabled ignores trigger(), so it is enabled first, whatever
        // state the main window left it in.
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_5");
        if (!b) return nullptr;
        b->click();
        return main->programWindow("ReportGenerate");
    }
    // The notes hang directly on a menu entry, with no launcher between; null means that the entry
    // or the window was not found.
    QDialog* openNotes() {
        QAction* a = main->item("MNUNotes");
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        return main->programWindow("Notes");
    }
};

// What a control shows: a button's or label's text, a frame's title, a
// text box's hint, a menu item's text, or one entry of a list.
QString Caption(QWidget& w, const std::string& name) {
    if (name.empty()) return w.windowTitle();
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos) {
        // "Alignment:2" splits into the box Alignment and index 2, its third entry. The part after
        // the colon must be a number, or std::stoi throws.
        auto* box = w.findChild<QComboBox*>(QString::fromStdString(name.substr(0, colon)));
        return box ? box->itemText(std::stoi(name.substr(colon + 1))) : QString("<no list>");
    }
    const QString n = QString::fromStdString(name);
    // The types are tried in turn and the first child with this name decides. QAbstractButton
    // covers push buttons, check boxes and radio buttons alike.
    if (auto* b = w.findChild<QAbstractButton*>(n)) return b->text();
    if (auto* g = w.findChild<QGroupBox*>(n)) return g->title();
    if (auto* e = w.findChild<QLineEdit*>(n)) return e->placeholderText();
    if (auto* a = w.findChild<QAction*>(n)) return a->text();
    // Matches no expected caption, so a renamed or removed control fails the comparison and does
    // not pass unnoticed.
    return "<none>";
}

// One control with its expected text in both languages; the same row is used in both rounds, once
// against svenska and once against english.
struct CaptionCase {
    const char* window;  // "generator" or "notes"
    std::string control;  // object name; "" the window title; "list:i" an entry of a list
    const char* svenska;
    const char* english;
};

// A caption that stayed as it was first made would pass the Swedish round and fail the English
// one. A row equal in both languages, such as SelecDirOk, shows only that the control is there.
TEST_F(CaptionDesktop, GeneratorAndNotesCaptionsFollowTheLanguage) {
    const CaptionCase cases[] = {
        {"generator", "", "Rapportgenerator", "Report generator"},
        {"generator", "InstrucFileNew", "Ny", "New"},
        {"generator", "InstrucFileCancel", "Avbryt", "Cancel"},
        {"generator", "GenerateW", "Skapa", "Generate"},
        {"generator", "SaveReport", "Spara rapporten som en .doc-fil", "Save the report as a .doc file"},
        {"generator", "printall", "Skriv ut alla", "Print all"},
        {"generator", "VariableListdel", "Ta bort", "Del"},
        {"generator", "Timeopf", "Tid", "Time"},
        {"generator", "Timeop_1", "Natt", "Night"},
        {"generator", "DirectionOption_5", "Medel", "Average"},
        {"generator", "SortTypeF", "Värdeslag", "Sort type"},
        {"generator", "Squar_1", "Totalt värde", "Total Value"},
        {"generator", "PowerType_3", "Pris", "Price"},
        {"generator", "AddSort", "Lägg till sort", "Add sort"},
        {"generator", "MyVariableName", "Ange ditt eget namn", "Set your own name"},
        {"generator", "NameType_1", "Kort namn", "Short name"},
        {"generator", "AddAPar", "Infoga en parameter", "Insert a parameter"},
        {"generator", "DeleteOperation", "Ta bort", "Delete"},
        {"generator", "GraphOptions", "Alternativ", "Options"},
        {"generator", "UnitType_0", "Diskenhet", "Drive"},
        {"generator", "SelecDirOk", "OK", "OK"},
        {"notes", "", "Anteckningar", "Notes"},
        {"notes", "MNUOpen", "&Öppna", "&Open"},
        {"notes", "MNUPrint", "Skriv &ut", "&Print"},
        {"notes", "AdvancedNotes_", "Formatrerade antecningar med bilder (separat fil)",
         "Formatted notes with pictures (separate file)"},
        {"notes", "SimpleNotes_", "Text anteckningar", "Text notes"},
        {"notes", "Bold", "Fet", "Bold"},
        {"notes", "Strikethrue", "Genomstryken", "Strikethrough"},
        {"notes", "Cancel", "Avbryt", "Cancel"},
        {"notes", "cmbFontColor:2", "Röd", "Red"},
        {"notes", "Alignment:2", "Centerat", "Centred"},
    };
    for (const char* language : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        QDialog* generator = openGenerator();
        // Both windows are open at the same time, so one pass through the table serves them both.
        QDialog* notes = openNotes();
        ASSERT_NE(generator, nullptr);
        ASSERT_NE(notes, nullptr);
        const bool sv = std::string(language) == "svenska.cod";
        for (const CaptionCase& c : cases) {
            QWidget& w = std::string(c.window) == "notes" ? *notes : *generator;
            EXPECT_EQ(Caption(w, c.control).toStdString(), sv ? c.svenska : c.english) << c.window << " " << c.control;
        }
        // Closed, so that the next language makes them anew.
        generator->done(QDialog::Rejected);
        notes->done(QDialog::Rejected);
        // The test runs no event loop between the rounds, so a deletion the windows have put off
        // with deleteLater would stay pending. Naming DeferredDelete carries it out here, before
        // the next round looks for the windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The kinds of variables, their sub-kinds, the list's heading, the
// variables read in the list and the status of a definition the program
// does not save: the generator's own
// words, in each language with no word of the other.
TEST_F(CaptionDesktop, GeneratorKindsAndStatusFollowTheLanguage) {
    // SetUp made this folder the program's reports folder, so the definition saved here is the one
    // row the generator's file list must show.
    ReportDefinition d;
    d.templateFile = "t.docx";
    // The value 0 leads to the status about saving from Word, which is looked for at the end of
    // each round.
    d.saveReport = 0;
    ASSERT_TRUE(SaveReportDefinition(d, tmp / "reports" / "one.KD7Report"));
    // setCurrentRow only moves the selection; itemClicked comes from the mouse, so it is emitted
    // here by hand. The row must exist, since item(row) is null beyond the end.
    auto click = [](QListWidget* l, int row) {
        l->setCurrentRow(row);
        emit l->itemClicked(l->item(row));
    };
    for (const char* language : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const bool sv = std::string(language) == "svenska.cod";
        const test::ShownLanguage shown = sv ? test::ShownLanguage::Swedish : test::ShownLanguage::English;
        QDialog* w = openGenerator();
        ASSERT_NE(w, nullptr);
        // Collects the texts read on the way through the window; they are searched together for
        // foreign words at the end of the round.
        std::vector<std::string> texts;
        auto* files = w->findChild<QListWidget*>("InstrucFileList");
        ASSERT_NE(files, nullptr);
        ASSERT_EQ(files->count(), 1);
        click(files, 0);
        for (int i = 0; i < 4; ++i)
            if (auto* l = w->findChild<QLabel*>(QString("InstLabel_%1").arg(i))) texts.push_back(l->text().toStdString());
        texts.push_back(w->findChild<QLabel*>("Description")->text().toStdString());
        w->findChild<QPushButton*>("Edit")->click();
        w->findChild<QPushButton*>("VariableListAdd")->click();
        auto* kinds = w->findChild<QListWidget*>("VariableTypeList");
        auto* subKinds = w->findChild<QListWidget*>("VariableSub1TypeList");
        auto* heading = w->findChild<QLabel*>("VariableDescription");
        ASSERT_TRUE(kinds && subKinds && heading);
        // Rows 3 and 4 are read next and row 4 is clicked later. On a shorter list item() would
        // give null, so the test stops here.
        ASSERT_GE(kinds->count(), 5);
        EXPECT_EQ(kinds->item(3)->text().toStdString(), sv ? "Funktioner" : "Functions");
        EXPECT_EQ(kinds->item(4)->text().toStdString(), sv ? "Stapeldiagramdata" : "Bar chart data");
        auto* entries = w->findChild<QListWidget*>("VariableListIn");
        ASSERT_NE(entries, nullptr);
        // Appends what the list holds at this moment. A click on a kind or sub-kind changes the
        // entries, so this is called after each such click.
        auto readEntries = [&] {
            for (int e = 0; e < entries->count(); ++e) texts.push_back(entries->item(e)->text().toStdString());
        };
        // The results and the economy have no sub-kinds: their variables show at once.
        click(kinds, 1);
        ASSERT_GT(entries->count(), 0);
        EXPECT_EQ(entries->item(0)->text().toStdString(), sv ? "Radiatorvärme" : "Radiator heat");
        readEntries();
        click(kinds, 2);
        // The match is on the whole text, so an entry with its prefix in one language and its name
        // in the other is not found.
        const QList<QListWidgetItem*> reference = entries->findItems(sv ? "Referens: Kalkylränta" : "Reference: Interest rate", Qt::MatchExactly);
        EXPECT_EQ(reference.size(), 1);
        readEntries();
        // The kinds with sub-kinds. Kind 4 must come last: the heading checked after the loop is
        // the one left by its last sub-kind, bar 12.
        for (int k : {0, 4}) {
            click(kinds, k);
            ASSERT_GT(subKinds->count(), 0) << k;
            for (int j = 0; j < subKinds->count(); ++j) {
                click(subKinds, j);
                texts.push_back(subKinds->item(j)->text().toStdString());
                texts.push_back(heading->text().toStdString());
                readEntries();
            }
        }
        EXPECT_EQ(heading->text().toStdString(), sv ? "Välj bland Stapel nr 12" : "Select from Bar no. 12");
        for (int k = 0; k < kinds->count(); ++k) texts.push_back(kinds->item(k)->text().toStdString());
        // One text at a time, so that a failure names both the foreign words and the text they
        // stand in.
        for (const std::string& t : texts) EXPECT_EQ(test::ForeignWords(t, shown), std::vector<std::string>{}) << t;
        // The search for foreign words would also pass if the status had never been shown, so the
        // sentence itself must be among the texts.
        const bool saidSaveFromWord =
            std::any_of(texts.begin(), texts.end(), [sv](const std::string& t) {
                return t == (sv ? "Du måste spara rapporten från Word under ett lämpligt filnamn."
                                : "You must save the report from Word under a suitable file name.");
            });
        EXPECT_TRUE(saidSaveFromWord);
        w->done(QDialog::Rejected);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace kd7
