// The captions of the report generator's panels and of the notes window
// follow the program's language: the windows opened from the launcher and
// the menu after the language file was switched show the texts of that
// file, in Swedish and in English.
#include "output/report/gui/Notes.h"
#include "output/report/gui/ReportGenerate.h"

#include "DesktopFixture.h"

#include "settings/folders/Adress.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

struct CaptionDesktop : test::DesktopOverSession {
    void SetUp() override {
        DesktopOverSession::SetUp();
        fs::create_directories(tmp / "reports");
        session->services().settings.Adress().Reports()->Dir = (tmp / "reports").string();
    }
    void useLanguage(const char* file) {
        std::string f = file;
        ASSERT_EQ(session->services().settings.Language().SetLanguage(f, kLanguageDir), 2) << file;
    }
    QDialog* openGenerator() {
        QAction* a = main->item("MNU_TESTNEW");
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_5");
        if (!b) return nullptr;
        b->click();
        return main->programWindow("ReportGenerate");
    }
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
        auto* box = w.findChild<QComboBox*>(QString::fromStdString(name.substr(0, colon)));
        return box ? box->itemText(std::stoi(name.substr(colon + 1))) : QString("<no list>");
    }
    const QString n = QString::fromStdString(name);
    if (auto* b = w.findChild<QAbstractButton*>(n)) return b->text();
    if (auto* g = w.findChild<QGroupBox*>(n)) return g->title();
    if (auto* e = w.findChild<QLineEdit*>(n)) return e->placeholderText();
    if (auto* a = w.findChild<QAction*>(n)) return a->text();
    return "<none>";
}

struct CaptionCase {
    const char* window;  // "generator" or "notes"
    std::string control;  // object name; "" the window title; "list:i" an entry of a list
    const char* svenska;
    const char* english;
};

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace kd7
