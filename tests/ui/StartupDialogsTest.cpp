// The start-up's small windows on the offscreen platform: the message with
// OK, the information boxes, the missing-file dialog's end and reset
// buttons and its language log, the Edit menu on the focused control and
// the main window's menu states.
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"
#include "ui/mainwindow/EditMenuAction.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/program/SmallDialogs.h"
#include "ui/start/StartSelectFile.h"

#include <LanguageTable.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Renders the widget into an image file, the format taken from the name's suffix. mkpath makes the
// folder with its parents and accepts one that exists. A failed save is an EXPECT, so the calling
// test still runs to its end.
void Save(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

TEST(SmallDialogs, MessageOkSetsGoAndTellsTheWaiter) {
    QWidget main;
    main.setGeometry(100, 100, 900, 600);
    // The window gets the address of this variable and writes 1 there on OK, so it is declared
    // before the window and outlives it.
    std::int16_t go = 0;
    const test::LanguageTable svenska("svenska.cod");
    MessageOk m("Beräkningen är klar", &go, svenska, &main);
    // A spy records only what is emitted after it is made, so it must stand before the click.
    QSignalSpy ok(&m, &MessageOk::ok);
    m.show();
    Save(m, "Message_ok.png");
    m.okButton->click();
    EXPECT_EQ(go, 1);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_FALSE(m.isVisible());
    // Without a main window's Go the button still closes the window.
    MessageOk alone("Klar", nullptr, svenska);
    alone.show();
    // With a null Go there is nowhere to write the 1, and the click must still reach the closing
    // of the window.
    alone.okButton->click();
    EXPECT_FALSE(alone.isVisible());
}

TEST(SmallDialogs, MessagesAreCentredOverTheMainWindow) {
    // 15 twips a pixel: 50 twips left and 300 up of the middle are 3 and 20 pixels.
    QWidget main;
    // The middle is found from both sizes: x = 100 + (900 - 300) / 2 = 400 and y = 100 + (600 -
    // 100) / 2 = 350. Less the shift of 3 and 20, the message lands at (397, 330).
    main.setGeometry(100, 100, 900, 600);
    QWidget message;
    message.setFixedSize(300, 100);
    CentreOverMain(message, main);
    EXPECT_EQ(message.pos(), QPoint(100 + 300 - 3, 100 + 250 - 20));
    // A main window narrower than the message puts it partly left of it.
    QWidget narrow;
    narrow.setGeometry(100, 100, 200, 600);
    CentreOverMain(message, narrow);
    // (200 - 300) / 2 is -50, so x becomes 100 - 50 - 3 = 47. The negative half is kept and not
    // cut off at the main window's left edge.
    EXPECT_EQ(message.pos().x(), 100 - 50 - 3);
}

TEST(SmallDialogs, InformationBoxes) {
    QWidget main;
    main.setGeometry(40, 60, 900, 600);
    const test::LanguageTable svenska("svenska.cod");
    Infobox info("U-värdet räknas från skiktens tjocklek och värmeledningsförmåga.", svenska, &main);
    EXPECT_EQ(info.Ifotxt->toPlainText().toStdString(), "U-värdet räknas från skiktens tjocklek och värmeledningsförmåga.");
    EXPECT_TRUE(info.Ifotxt->isReadOnly());
    EXPECT_EQ(info.Label1->text(), "Information");
    EXPECT_EQ(info.Frame1->title(), "Information");
    // Unlike the message with OK, this box goes to the main window's top left corner, and it
    // stands there before it is shown.
    EXPECT_EQ(info.pos(), main.geometry().topLeft());
    info.show();
    Save(info, "Infobox.png");
    // Override cursors are a stack shared by the whole application. One is pushed here so that the
    // Cancel button's restoring can be seen: a null cursor afterwards means that the stack is
    // empty again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    info.Cancel->click();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The second argument takes the place of the heading, which reads "Information" in the box
    // above.
    NciBox nci("Text", "Väggar", svenska);
    EXPECT_EQ(nci.objectName(), "nci_box");
    EXPECT_EQ(nci.Label1->text(), "Väggar");
}

// Member order matters: the registry's path is built from tmp, and settings is given pointers to
// ui, registry and clock. As members are destroyed in reverse, settings goes before what it points
// to and the folder goes last.
struct MissingFileButtons : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}};
    std::unique_ptr<ProgramSettings> settings;
    FileSearchWindows::Request request;
    int ends = 0;

    void SetUp() override {
        fs::create_directories(tmp.path() / "program");
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programDir = tmp.path() / "program";
        e.currentDir = tmp.path();
        e.userDataDir = tmp.path() / "data";
        settings = std::make_unique<ProgramSettings>(e);
        settings->NewSets(PathToStored(tmp.path() / "program"));
        // IniDir is the folder above the program's own, and KD7.INI is written there below, so the
        // reset tests can see whether that file is deleted.
        settings->IniDir = PathToStored(tmp.path());
        settings->SetDefinedLanguage("Svenska");
        WriteFileAtomic(tmp.path() / "KD7.INI", std::string("x"));
        // Three keys mark how far a reset reaches: this edition, another edition of the same
        // program, and another program under the same maker. The plain reset may take the first,
        // the full reset the first two, and the third must survive both.
        registry.setString(Hive::CurrentUser, Register::ProgramKey, "Language", "svenska");
        registry.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_2012", "Language", "svenska");
        registry.setString(Hive::CurrentUser, "Software\\Halvmark\\Other", "Keep", "1");
        request.title = "Missing file for HeatPlant";
        request.folder = PathToStored(tmp.path() / "program");
        request.fileName = "Data Svenska.KD7HPData";
        // A starting value other than "¤Skip", so that a test can tell that the dialog's button
        // changed it.
        settings->AnserString = "¤seek";
    }
    // Makes the dialog on the fixture's settings and request, with the program's end replaced by a
    // counter. The callback holds the fixture's address, so the dialog must not outlive the test.
    std::unique_ptr<StartSelectFile> dialog() {
        auto w = std::make_unique<StartSelectFile>(*settings, request);
        w->endProgram = [this] { ++ends; };
        ui.clear();  // what the settings said while they were made
        return w;
    }
};

TEST_F(MissingFileButtons, ResetAsksWithTheListAndNoChangesNothing) {
    auto w = dialog();
    w->show();
    Save(*w, "StartSelectFile.png");
    // The question is put and answered inside click(), so the answer has to be scripted before it.
    ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("reset")->click();
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].title, "TA BORT!");
    // The question must list what would be deleted, here both the edition's key and the INI file,
    // so the user sees it before answering.
    EXPECT_NE(ui.said()[0].text.find("Vill du ta bort all information om KD7 ?"), std::string::npos);
    EXPECT_NE(ui.said()[0].text.find("KD7_2017"), std::string::npos) << ui.said()[0].text;
    EXPECT_NE(ui.said()[0].text.find("KD7.INI"), std::string::npos) << ui.said()[0].text;
    EXPECT_TRUE(registry.keyExists(Hive::CurrentUser, Register::ProgramKey));
    EXPECT_TRUE(fs::exists(tmp.path() / "KD7.INI"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(w->isVisible());
}

// Yes removes the key and the INI file, then calls endProgram once and closes the window. The full
// reset below differs in both respects: no end is called and the window stays open.
TEST_F(MissingFileButtons, ResetYesDeletesThisEditionsSettingsAndEnds) {
    auto w = dialog();
    w->show();
    ui.scriptAnswer(AnswerYes);
    w->reset_Click();
    EXPECT_FALSE(registry.keyExists(Hive::CurrentUser, Register::ProgramKey));
    EXPECT_FALSE(fs::exists(tmp.path() / "KD7.INI"));
    // Another edition and another program of the maker keep theirs.
    EXPECT_TRUE(registry.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2012"));
    EXPECT_TRUE(registry.keyExists(Hive::CurrentUser, "Software\\Halvmark\\Other"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MissingFileButtons, ResetAllDeletesEveryEditionAndTheWindowStays) {
    auto w = dialog();
    w->show();
    ui.scriptAnswer(AnswerYes);
    w->Reset_All_Click();
    // The question names the other edition too, since this reset takes it along. at(0) throws if
    // nothing was asked, where [0] would read outside the list.
    EXPECT_NE(ui.said().at(0).text.find("KD7_2012"), std::string::npos);
    EXPECT_FALSE(registry.keyExists(Hive::CurrentUser, Register::ProgramKey));
    EXPECT_FALSE(registry.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2012"));
    EXPECT_TRUE(registry.keyExists(Hive::CurrentUser, "Software\\Halvmark\\Other"));
    EXPECT_FALSE(fs::exists(tmp.path() / "KD7.INI"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(w->isVisible());
    // Nothing left: told, no question.
    ui.clear();
    w->Reset_All_Click();
    // The second press finds neither keys nor file, so a plain message comes and no answer is
    // scripted for it.
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].kind, "message");
}

TEST_F(MissingFileButtons, EndProgramEndsWithoutAFile) {
    auto w = dialog();
    w->show();
    w->findChild<QPushButton*>("end_program")->click();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(settings->AnserString, "¤Skip");
    EXPECT_FALSE(w->isVisible());
}

// The flag follows the language's name, in Swedish or English and in either case: "Svenska" and
// "SWEDISH" both give 1. An unknown name such as "Suomi" gives -1, and only then is the log
// written.
TEST_F(MissingFileButtons, FlagOrLanguageLog) {
    struct Row {
        const char* language;
        int flag;
        bool logged;
    } rows[] = {{"Svenska", 1, false}, {"SWEDISH", 1, false}, {"English", 0, false}, {"Deutsch", 2, false},
                {"Suomi", -1, true}};
    const fs::path log = tmp.path() / "data" / "Language_Error.Err";
    for (const Row& r : rows) {
        std::error_code ec;
        // Removed before each row, so a log found afterwards belongs to that row alone. A file
        // that is not there is no error.
        fs::remove(log, ec);
        // The language is set before the dialog is made, because flag and log are checked without
        // the window ever being shown.
        settings->SetDefinedLanguage(r.language);
        auto w = dialog();
        EXPECT_EQ(w->flagShown(), r.flag) << r.language;
        EXPECT_EQ(fs::exists(log), r.logged) << r.language;
        if (r.logged) { EXPECT_NE(ReadFileText(log).find(" No knowledge of you language:Suomi"), std::string::npos); }
    }
}

TEST(EditMenu, TextFieldsPicturesAndLabels) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only text 1179 has words, and it is the name that marks the result window. Other numbers
    // come back as "<n>", so a message shows which texts it was built from.
    auto text = [](int n) { return n == 1179 ? std::string("Resultat") : "<" + std::to_string(n) + ">"; };
    ScriptedUserDialogs ui;
    QLineEdit field("Yttervägg 120 m2");
    // "Yttervägg" has nine characters and the space is at index 9, so 120 begins at 10. Cutting it
    // leaves two spaces, and pasting at 10 puts it back between them.
    field.setSelection(10, 3);  // "120"
    EditMenuAction(EditCopy, &field, "Wall", text, ui);
    EXPECT_EQ(clipboard->text(), "120");
    EXPECT_EQ(field.text(), "Yttervägg 120 m2");
    EditMenuAction(EditCut, &field, "Wall", text, ui);
    EXPECT_EQ(clipboard->text(), "120");
    EXPECT_EQ(field.text(), "Yttervägg  m2");
    field.setCursorPosition(10);
    EditMenuAction(EditPaste, &field, "Wall", text, ui);
    EXPECT_EQ(field.text(), "Yttervägg 120 m2");
    // Ten characters take the space along with the word, which leaves "120 m2".
    field.setSelection(0, 10);
    EditMenuAction(EditClear, &field, "Wall", text, ui);
    EXPECT_EQ(field.text(), "120 m2");
    // Paste with no text on the clipboard replaces the selection with nothing.
    clipboard->clear();
    field.setSelection(0, 4);
    EditMenuAction(EditPaste, &field, "Wall", text, ui);
    EXPECT_EQ(field.text(), "m2");
    // In the result window the menu does nothing.
    field.setText("abc");
    field.selectAll();
    // The window's name equals text 1179, so the action stops before it touches the field,
    // although all of it is selected.
    EditMenuAction(EditCut, &field, "Resultat", text, ui);
    EXPECT_EQ(field.text(), "abc");
    // An action outside 1..4 does nothing.
    EditMenuAction(7, &field, "Wall", text, ui);
    EXPECT_EQ(field.text(), "abc");
    EXPECT_TRUE(ui.said().empty());

    // A picture: cut copies it and leaves it in place.
    QPixmap pixmap(20, 10);
    pixmap.fill(Qt::red);
    QLabel picture;
    picture.setPixmap(pixmap);
    // Emptied first, so the 20 by 10 image can only come from this cut.
    clipboard->clear();
    EditMenuAction(EditCut, &picture, "Sun", text, ui);
    EXPECT_FALSE(picture.pixmap().isNull());
    EXPECT_EQ(clipboard->image().size(), QSize(20, 10));

    // A label has no selection to change: told, with the window's name.
    QLabel label("Rubrik");
    EditMenuAction(EditCut, &label, "Sun", text, ui);
    // The list has not been cleared since the test began, so a count of one also shows that the
    // field and picture actions before it said nothing.
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].title, "<1190>Sun");
    // rfind from position 0 can match only at the start, so the message must begin with text 1189
    // and a line break.
    EXPECT_EQ(ui.said()[0].text.rfind("<1189>\n", 0), 0u);
    EXPECT_EQ(label.text(), "Rubrik");
    // Copying changes nothing in the label, so it is allowed, and the whole text is taken as there
    // is no selection.
    EditMenuAction(EditCopy, &label, "Sun", text, ui);
    EXPECT_EQ(clipboard->text(), "Rubrik");
    // A read-only field is told too and keeps its text.
    ui.clear();
    QLineEdit shown("fast");
    shown.setReadOnly(true);
    shown.selectAll();
    EditMenuAction(EditClear, &shown, "Sun", text, ui);
    EXPECT_EQ(shown.text(), "fast");
    EXPECT_EQ(ui.said().size(), 1u);
}

TEST(EditMenu, AChartIsCopiedAsAPicture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ScriptedUserDialogs ui;
    QWidget chart;
    chart.resize(60, 40);
    // This property is what marks a plain widget as a chart; the empty text source shows that
    // copying one needs no texts.
    chart.setProperty(kChartProperty, true);
    clipboard->clear();
    EditMenuAction(EditCopy, &chart, "Graph", {}, ui);
    EXPECT_FALSE(clipboard->image().isNull());
    EXPECT_TRUE(ui.said().empty());
}

TEST(MainMenus, StatesAppliedToTheMainWindow) {
    MainWindow main;
    auto enabled = [&](const char* n) { return main.item(n)->isEnabled(); };
    ASSERT_NE(main.item("MNUEdit"), nullptr);
    // The state is remembered and not assumed, so the test holds whether the Edit menu starts
    // enabled or not.
    const bool editBefore = enabled("MNUEdit");
    main.DisableMainMenus();
    for (const char* n : {"MNUFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"}) EXPECT_FALSE(enabled(n)) << n;
    EXPECT_EQ(enabled("MNUEdit"), editBefore);  // the Edit menu is not one of the locked
    main.EnableMainMenus();
    for (const char* n : {"MNUFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"}) EXPECT_TRUE(enabled(n)) << n;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    main.uiState().PrintDiagramMode = 3;
    // A changed mode shows in the menus only after this call. The window is never shown, so
    // isVisible() tells the menu item's own state.
    main.MainMenuStates();
    EXPECT_FALSE(main.item("MNUHelp_ShowEnergy")->isVisible());
    main.uiState().PrintDiagramMode = 0;
    main.MainMenuStates();
    EXPECT_TRUE(main.item("MNUHelp_ShowEnergy")->isVisible());
    EXPECT_TRUE(main.item("MNUFile_save_as")->isVisible());
    // The Edit menu's items act now.
    EXPECT_EQ(std::count(main.missingItems().begin(), main.missingItems().end(), "MNUEdit_copy"), 0);
}

}  // namespace
}  // namespace kd7
