// The project notes window offscreen, opened from the main window's menu
// entry as a user opens it: plain notes of a new project, switching modes,
// formatted notes saved beside the project file, a word processor's file
// and a broken file in the working copy, OK and Cancel; and the RTF
// written by the window read back into the same document.
#include "output/report/gui/Notes.h"

#include "DesktopFixture.h"
#include "LanguageWords.h"

#include "files/FileState.h"
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/RtfDocument.h"
#include "platform/gui/PageSurfaces.h"
#include "platform/gui/RtfTextDocument.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Drives the notes window from the menu entry to the files on disk and back. The window edits
// either plain text in TextBlock or formatted text in TextBox, and OK hands the result to the
// project record: with Pl_NotesFlag 0, Ps_NotesText is the text itself, with 1 it is the path of
// an RTF file. That file is first a working copy known to the session; saving the project puts the
// notes beside the project file and changes the path. File dialogs and questions are answered by
// ui, whose answers must be scripted before the action that asks for them.
struct NotesDesktop : test::DesktopOverSession {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The result is
    // null when the entry is missing, or when the window is absent or of another type.
    Notes* open() {
        QAction* a = main->item("MNUNotes");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        return qobject_cast<Notes*>(main->programWindow("Notes"));
    }
    // Searches the children at any depth. A missing one is reported under its name and given back
    // as null.
    template <class W>
    static W* child(QWidget* w, const char* name) {
        W* c = w->findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Leaves a picture of the window in the output folder for someone to look at; only the saving
    // is checked, not what the picture shows.
    static void shot(QWidget* w, const char* name) {
        QDir().mkpath(QString(KD7_TEST_OUTPUT_DIR));
        EXPECT_TRUE(w->grab().save(QDir(QString(KD7_TEST_OUTPUT_DIR)).filePath(name)));
    }
    // Fetched anew at each call, so a check made after OpenFile reads the project that is open
    // then.
    ProjectRecord& record() { return session->project().record; }
};

TEST_F(NotesDesktop, PlainNotesOfANewProjectAndSwitchingModes) {
    // Saving first makes Changed() false, so the check after OK shows that pressing OK marks the
    // project as changed even when the notes are still empty.
    ASSERT_TRUE(session->SaveAsFile(tmp / "Hus.kd7"));
    EXPECT_FALSE(session->Changed());
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    auto* block = child<QPlainTextEdit>(w, "TextBlock");
    EXPECT_TRUE(block->isVisibleTo(w));
    EXPECT_TRUE(block->toPlainText().isEmpty());
    shot(w, "Notes_plain_new.png");
    child<QPushButton>(w, "ok")->click();
    EXPECT_EQ(record().Pl_NotesFlag, 0);
    EXPECT_EQ(record().Ps_NotesText, "");
    EXPECT_TRUE(session->Changed());

    // Plain → formatted → plain keeps the characters.
    w = open();
    ASSERT_NE(w, nullptr);
    block = child<QPlainTextEdit>(w, "TextBlock");
    block->insertPlainText(QString::fromUtf8("Värme 20 "));
    // Sign 0 is the degree sign. It goes in at the cursor, so the "C" typed next completes "Värme
    // 20 °C".
    child<QAction>(w, "MNUSpecialSign_0")->trigger();
    QTest::keyClicks(block, "C");
    child<QAction>(w, "AdvancedNotes_")->trigger();
    auto* box = child<QTextEdit>(w, "TextBox");
    // isVisibleTo asks whether the box would show when the window does, which tells the chosen
    // mode apart from the state of the window itself.
    EXPECT_TRUE(box->isVisibleTo(w));
    EXPECT_EQ(box->toPlainText().toStdString(), "Värme 20 °C");
    child<QAction>(w, "SimpleNotes_")->trigger();
    EXPECT_EQ(block->toPlainText().toStdString(), "Värme 20 °C");
    // Cancel keeps the notes as they were.
    child<QPushButton>(w, "Cancel")->click();
    // The window held text when it was cancelled; the record still has the empty text from the
    // first OK, so typing alone does not reach the record.
    EXPECT_EQ(record().Ps_NotesText, "");
    w = open();
    ASSERT_NE(w, nullptr);
    // The window has been opened again, so its text box is looked up afresh; block belongs to the
    // one that was cancelled.
    QTest::keyClicks(child<QPlainTextEdit>(w, "TextBlock"), "Kvar");
    child<QPushButton>(w, "ok")->click();
    EXPECT_EQ(record().Ps_NotesText, "Kvar");
    ASSERT_TRUE(session->SaveAsFile(tmp / "Hus.kd7"));
    // Plain notes live inside the project file, so saving them must not create an RTF file beside
    // it.
    EXPECT_FALSE(fs::exists(tmp / "Hus.rtf"));
    ASSERT_TRUE(session->OpenFile(tmp / "Hus.kd7", false));
    EXPECT_EQ(record().Ps_NotesText, "Kvar");
}

// Follows formatted notes through their whole life: working copy after OK, file beside the project
// after saving, reading back, printing, and removal of the working copy.
TEST_F(NotesDesktop, FormattedNotesAreSavedBesideTheProject) {
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    child<QAction>(w, "AdvancedNotes_")->trigger();
    auto* box = child<QTextEdit>(w, "TextBox");
    QTest::keyClicks(box, "Fet text");
    // Bold and red through the formatting panel, on the whole text.
    box->selectAll();
    // Sends the signal a right click in the box would give, which brings up the formatting panel
    // FormPic.
    emit box->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(child<QWidget>(w, "FormPic")->isVisibleTo(w));
    // While the panel is open the window's own OK is hidden, so the panel has to be left through
    // Ok_Form before the notes can be accepted.
    EXPECT_FALSE(child<QPushButton>(w, "ok")->isVisibleTo(w));
    child<QCheckBox>(w, "Bold")->setCheckState(Qt::Checked);
    // Index 2 is red, the entry that must come back as 0xFF0000 from the saved file.
    child<QComboBox>(w, "cmbFontColor")->setCurrentIndex(2);
    child<QPushButton>(w, "Ok_Form")->click();
    shot(w, "Notes_formatted.png");
    child<QPushButton>(w, "ok")->click();
    EXPECT_EQ(record().Pl_NotesFlag, 1);
    const std::string working = session->files().Ps_NotesTempFile;
    ASSERT_FALSE(working.empty());
    // Before the project is saved, the record points at the working copy.
    EXPECT_EQ(record().Ps_NotesText, working);

    ASSERT_TRUE(session->SaveAsFile(tmp / "Hus.kd7"));
    ASSERT_TRUE(fs::exists(tmp / "Hus.rtf"));
    // The project file names the notes file beside it, not the working copy.
    EXPECT_EQ(record().Ps_NotesText, (tmp / "Hus.rtf").string());
    const Bytes b = ReadFileBytes(tmp / "Hus.rtf");
    // The file is parsed and not compared as text, so the check is on the words and their format
    // and not on how the RTF is laid out.
    const std::optional<RtfDocument> d = ReadRtf(std::string(b.begin(), b.end()));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PlainText(), "Fet text");
    ASSERT_FALSE(d->paragraphs.empty());
    ASSERT_FALSE(d->paragraphs[0].items.empty());
    EXPECT_TRUE(d->paragraphs[0].items[0].format.bold);
    EXPECT_EQ(d->paragraphs[0].items[0].format.colour, 0xFF0000u);
    // Opened again, the notes come from the file beside the project.
    ASSERT_TRUE(session->OpenFile(tmp / "Hus.kd7", false));
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QTextEdit>(w, "TextBox")->toPlainText().toStdString(), "Fet text");
    // Printed on a page of the print engine.
    {
        // The inner block destroys the page before the size of the PDF is read.
        PdfPageSurface page(tmp / "notes.pdf");
        w->printOn(page);
        EXPECT_TRUE(page.endDocument());
    }
    EXPECT_GT(fs::file_size(tmp / "notes.pdf"), 0u);
    // The working copy goes when the program ends; the file beside the project stays.
    const std::string copy = session->files().Ps_NotesTempFile;
    // The path was copied into a string of the test's own, because the session that holds it is
    // destroyed below.
    ASSERT_TRUE(fs::exists(copy));
    w->close();
    // The main window goes before the session it was opened over; once both are gone the working
    // copy must be gone as well.
    main.reset();
    session.reset();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(tmp / "Hus.rtf"));
}

// Sets the session and the record by hand to the state they have after formatted notes were
// accepted, so that the window opens whatever bytes the test puts into the working copy.
TEST_F(NotesDesktop, WorkingCopyFromAWordProcessorOrBroken) {
    const fs::path working = tmp / "KD7_Notes_Temp20240305140709.rtf";
    session->files().Ps_NotesTempFile = working.string();
    record().Pl_NotesFlag = 1;
    record().Ps_NotesText = working.string();
    const std::string word =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}{\\*\\generator Riched20;}"
        "{\\*\\unknowngroup hidden}{\\mystery kept}\\pard\\f0\\fs22 Fr\\'e5n ordbehandlaren\\par}";
    WriteFileAtomic(working, std::string_view(word));
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    // The group marked with the star is one a reader may skip, so "hidden" is lost. The unknown
    // word \mystery is ignored but the text after it stays, and the code e5 is å in code page
    // 1252.
    EXPECT_EQ(child<QTextEdit>(w, "TextBox")->toPlainText().toStdString(), "keptFrån ordbehandlaren");
    w->close();

    // Cut short, or no RTF at all: opened empty with a message, the file left as it is.
    const std::string broken[] = {word.substr(0, word.size() / 2), std::string("PK\x03\x04\0\xff garbage}{", 16),
                                  "{\\rtf1 {{{{ open"};
    // The garbage has its length, 16, given outright because it contains a zero byte, at which a
    // plain C string would end.
    for (const std::string& bytes : broken) {
        SCOPED_TRACE(bytes);
        WriteFileAtomic(working, std::string_view(bytes));
        // Forgets what was said in the round before, so that the message found below belongs to
        // this file.
        ui.clear();
        w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(child<QTextEdit>(w, "TextBox")->toPlainText().isEmpty());
        EXPECT_TRUE(ui.saidContaining("The notes file cannot be read: "));
        child<QPushButton>(w, "Cancel")->click();
        const Bytes after = ReadFileBytes(working);
        // Compared byte by byte: neither opening the broken file nor pressing Cancel may write the
        // empty text over it.
        EXPECT_EQ(std::string(after.begin(), after.end()), bytes);
        EXPECT_EQ(record().Ps_NotesText, working.string());
    }
}

// Sends a document through RTF and back and looks at four blocks: one line with two formats, two
// list items, and a picture. No window or session is needed.
TEST(NotesRtf, WindowDocumentReadsBackTheSame) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(14);
    c.insertText("Fet", bold);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontPointSize(10);
    red.setFontFamilies(QStringList{"DejaVu Serif"});
    c.insertText(" röd", red);
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText("ett");
    c.insertBlock();
    c.insertText("två");
    // A block made by a plain insertBlock() would continue the list; an empty block format ends
    // it, so that the picture stands outside.
    c.insertBlock(QTextBlockFormat());
    QImage img(7, 5, QImage::Format_RGB32);
    // One colour and a lossless format let a single pixel be compared exactly, and the uneven size
    // of 7 by 5 would reveal width and height exchanged.
    img.fill(QColor(10, 200, 30));
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
    }
    ASSERT_TRUE(InsertPicture(c, png));

    // The way out is text document, RtfDocument, RTF text; the way back below goes through the
    // same steps in reverse.
    const std::string rtf = WriteRtf(RtfFromTextDocument(doc));
    std::string why;
    const std::optional<RtfDocument> read = ReadRtf(rtf, &why);
    ASSERT_TRUE(read) << why;
    QTextDocument back;
    RtfToTextDocument(*read, back);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    ASSERT_EQ(back.blockCount(), 4);
    QTextBlock b0 = back.begin();
    // A fragment is a run of text with one format, so "Fet" is the first fragment of the line and
    // " röd" the second.
    const QTextCharFormat f0 = b0.begin().fragment().charFormat();
    EXPECT_EQ(b0.begin().fragment().text(), "Fet");
    EXPECT_EQ(f0.fontWeight(), QFont::Bold);
    EXPECT_EQ(f0.fontPointSize(), 14);
    auto second = b0.begin();
    ++second;
    EXPECT_EQ(second.fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(second.fragment().charFormat().fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    const QTextBlock b1 = b0.next(), b2 = b1.next(), b3 = b2.next();
    ASSERT_NE(b1.textList(), nullptr);
    // The same list object for both blocks means one list of two items, not two lists of one item
    // each.
    EXPECT_EQ(b1.textList(), b2.textList());
    EXPECT_EQ(b3.textList(), nullptr);
    const QTextCharFormat pic = b3.begin().fragment().charFormat();
    ASSERT_TRUE(pic.isImageFormat());
    // In a Qt document the picture's format carries only a name; the pixels are a resource of the
    // document, fetched under that name.
    const QImage shown = back.resource(QTextDocument::ImageResource, QUrl(pic.toImageFormat().name())).value<QImage>();
    ASSERT_EQ(shown.size(), img.size());
    EXPECT_EQ(shown.pixelColor(3, 2), QColor(10, 200, 30));
    // And written again, the same file.
    EXPECT_EQ(WriteRtf(RtfFromTextDocument(back)), rtf);
}

// The special-sign menu names each sign in the window's language; the sign
// it inserts is the same in both.
struct NotesLanguage : NotesDesktop, ::testing::WithParamInterface<const char*> {
    // GoogleTest runs the constructor before SetUp, so languageFile is already chosen when the
    // desktop is built.
    NotesLanguage() { languageFile = GetParam(); }
};

TEST_P(NotesLanguage, TheSpecialSignsAreNamedInTheLanguage) {
    const bool english = std::string(GetParam()) == "english.cod";
    // Column 0 is the English name and column 1 the Swedish; both begin with the sign itself.
    const char* names[5][2] = {{"° (degree sign)", "° (grad tecken)"},
                               {"² (squared sign)", "² (kvadrat tecken)"},
                               {"³ (cubed sign)", "³ (kubik tecken)"},
                               {"± (plus-minus sign)", "± (plusminus tecken)"},
                               {"½ (half sign)", "½ (halv tecken)"}};
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    auto* block = child<QPlainTextEdit>(w, "TextBlock");
    ASSERT_NE(block, nullptr);
    QString inserted;
    for (int i = 0; i < 5; ++i) {
        auto* a = child<QAction>(w, QString("MNUSpecialSign_%1").arg(i).toUtf8().constData());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), names[i][english ? 0 : 1]);
        a->trigger();
        // The text is decoded before the first character is taken: these signs are two bytes each
        // in UTF-8, and cutting the bytes would split them.
        inserted += QString::fromUtf8(names[i][0]).left(1);
    }
    // The signs arrive in menu order, since each one is inserted after the one before.
    EXPECT_EQ(block->toPlainText(), inserted);
    child<QPushButton>(w, "Cancel")->click();
}

// What the window says of a picture file and of a file to import, and its
// file dialogs, in the window's language (the reader's reason after the
// lead is the reader's).
TEST_P(NotesLanguage, ItsMessagesAndFileDialogsAreInTheLanguage) {
    const bool english = std::string(GetParam()) == "english.cod";
    const test::ShownLanguage shown = english ? test::ShownLanguage::English : test::ShownLanguage::Swedish;
    // This file exists but is no picture, while none.png is never made, so the two rounds below
    // reach two different messages.
    WriteFileAtomic(tmp / "not.png", std::string_view("no picture"));
    WriteFileAtomic(tmp / "broken.rtf", std::string_view("{\\rtf1 {{{{ open"));
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    child<QAction>(w, "AdvancedNotes_")->trigger();
    ui.clear();
    for (const char* f : {"none.png", "not.png"}) {
        // The file dialog opens inside trigger(), so its answer has to be ready beforehand.
        ui.scriptText((tmp / f).string());
        child<QAction>(w, "MNUInsertLink")->trigger();
    }
    ui.scriptText((tmp / "broken.rtf").string());
    child<QAction>(w, "MNUOpen")->trigger();
    // The dialog for saving is shown and cancelled: its wording is recorded, but no file is chosen
    // and no message follows.
    ui.scriptCancel();
    child<QAction>(w, "MnusaveAs")->trigger();
    // The order is that of the actions above: three times a dialog followed by a message, then the
    // dialog for saving alone, seven entries in all.
    const struct {
        const char* kind;
        const char* english;
        const char* swedish;
    } expected[] = {
        {"file", "Choose a picture file", "Välj bildfil"},
        {"message", "The file does not exist!", "Filen finns ej!"},
        {"file", "Choose a picture file", "Välj bildfil"},
        {"message", "The file is not a picture!", "Filen är ingen bild!"},
        {"file", "Choose a text file", "Välj textfil"},
        {"message", "The notes file cannot be read: ", "Anteckningsfilen kan inte läsas: "},
        {"file", "Choose a text file", "Välj textfil"},
    };
    // What the window said, leaving out the pointer's busy marks.
    std::vector<ScriptedUserDialogs::Said> said;
    for (const auto& x : ui.said())
        if (x.kind != "pointer") said.push_back(x);
    std::string all;
    for (const auto& x : said) all += x.kind + ": " + x.text + " / " + x.title + "\n";
    // The lists must be equally long before they are walked together; on a mismatch the whole
    // conversation is printed.
    ASSERT_EQ(said.size(), std::size(expected)) << all;
    std::vector<test::ShownText> texts;
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_EQ(said[i].kind, expected[i].kind) << i;
        // rfind with position 0 finds the text only at the very beginning, so whatever follows the
        // lead in the notes message is left open here.
        EXPECT_EQ(said[i].text.rfind(english ? expected[i].english : expected[i].swedish, 0), 0u) << said[i].text;
        // The file kinds of a dialog (its "title" here), the titles of the messages.
        texts.push_back({"title " + std::to_string(i), said[i].title});
        if (said[i].kind == "file") texts.push_back({"dialog " + std::to_string(i), said[i].text});
    }
    // Messages 1 and 3 are searched whole. Message 5 ends with the reader's reason, whose wording
    // in both languages has a test of its own.
    texts.push_back({"message 1", said[1].text});
    texts.push_back({"message 3", said[3].text});
    // The names of file formats are the same in both languages, so they are not counted as
    // foreign.
    EXPECT_EQ(test::ForeignTexts(texts, shown, {"PNG", "BMP", "RTF", "jpg"}), std::vector<std::string>{});
    child<QPushButton>(w, "Cancel")->click();
}

// A notes file that cannot be read is told with its reason in the window's
// language: not RTF at all, groups nested too deep, cut short.
TEST_P(NotesLanguage, TheReasonAFileCannotBeReadIsInTheLanguage) {
    const bool english = std::string(GetParam()) == "english.cod";
    const test::ShownLanguage shown = english ? test::ShownLanguage::English : test::ShownLanguage::Swedish;
    // The second file, with 600 opened groups, is cut short as well; expecting the message about
    // depth shows that the nesting limit is met before the missing ends are noticed.
    const struct {
        std::string bytes;
        const char* english;
        const char* swedish;
    } cases[] = {
        {std::string("PK\x03\x04\0\xff garbage}{", 16), "The file is not a rich text (RTF) file.",
         "Filen är inte en RTF-fil (formaterad text)."},
        {"{\\rtf1" + std::string(600, '{'), "The file's groups nest too deep.",
         "Filens grupper ligger för djupt i varandra."},
        {"{\\rtf1 {{{{ open", "The file ends before its groups close: it is cut short.",
         "Filen slutar innan dess grupper stängts: den är avkortad."},
    };
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    child<QAction>(w, "AdvancedNotes_")->trigger();
    std::vector<test::ShownText> texts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        WriteFileAtomic(tmp / "broken.rtf", std::string_view(c.bytes));
        // Without this, messages from the earlier files would be counted in the comparison below.
        ui.clear();
        ui.scriptText((tmp / "broken.rtf").string());
        child<QAction>(w, "MNUOpen")->trigger();
        const std::string lead = english ? "The notes file cannot be read: " : "Anteckningsfilen kan inte läsas: ";
        const std::string want = lead + (english ? c.english : c.swedish);
        std::vector<std::string> messages;
        for (const auto& x : ui.said())
            if (x.kind == "message") messages.push_back(x.text);
        // The whole list is compared, so a second message would fail too, and front() is used only
        // when there is one.
        ASSERT_EQ(messages, std::vector<std::string>{want});
        texts.push_back({"message", messages.front()});
        // Still empty after each failed import, so no part of a broken file is left in the box.
        EXPECT_TRUE(child<QTextEdit>(w, "TextBox")->toPlainText().isEmpty());
    }
    EXPECT_EQ(test::ForeignTexts(texts, shown, {"RTF"}), std::vector<std::string>{});
    child<QPushButton>(w, "Cancel")->click();
}

// A file the window cannot read or write is told with its name and cause
// in the window's language, not in the system's words: an import of a file
// that is not there or a folder, a save into a folder that is not there,
// and OK with a working copy whose folder cannot be made.
TEST_P(NotesLanguage, AFileThatCannotBeReadOrWrittenIsToldInTheLanguage) {
    const bool english = std::string(GetParam()) == "english.cod";
    const test::ShownLanguage shown = english ? test::ShownLanguage::English : test::ShownLanguage::Swedish;
    // A folder with the ending of a notes file, so the name looks right and only the kind of thing
    // it names is wrong.
    fs::create_directories(tmp / "mapp.rtf");
    // A regular file that is used further down as if it were a folder.
    WriteFileAtomic(tmp / "fil", std::string_view("x"));
    const char* missing = english ? "The file or its folder does not exist." : "Filen eller dess mapp finns inte.";
    const char* folder = english ? "It is not a regular file but a folder, a device or a pipe."
                                 : "Det är ingen vanlig fil utan en mapp, en enhet eller en rörledning.";
    const char* read = english ? "The file %1 cannot be read: " : "Filen %1 kan inte läsas: ";
    const char* written = english ? "The file %1 cannot be written: " : "Filen %1 kan inte skrivas: ";
    // The lead is taken by value, so the templates stay as they are for the next case. It must
    // contain %1; otherwise replace throws.
    auto with = [](std::string lead, const fs::path& f) { return lead.replace(lead.find("%1"), 2, f.string()); };
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    child<QAction>(w, "AdvancedNotes_")->trigger();
    // Text in the box makes MNUOpen ask before it replaces the notes, which the loop below has to
    // answer.
    QTest::keyClicks(child<QTextEdit>(w, "TextBox"), "Text");
    const struct {
        const char* action;
        fs::path file;
        std::string want;
    } cases[] = {
        {"MNUOpen", tmp / "saknas.rtf", with(read, tmp / "saknas.rtf") + missing},
        {"MNUOpen", tmp / "mapp.rtf", with(read, tmp / "mapp.rtf") + folder},
        {"MnusaveAs", tmp / "saknas" / "n.rtf", with(written, tmp / "saknas" / "n.rtf") + missing},
    };
    std::vector<test::ShownText> texts;
    // Picks out only the messages, leaving aside the dialogs and questions that come with them.
    auto message = [&] {
        std::vector<std::string> m;
        for (const auto& x : ui.said())
            if (x.kind == "message") m.push_back(x.text);
        return m;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        ui.clear();
        // A failed import leaves the typed text in place, so the second import asks as well.
        // MnusaveAs replaces nothing and gets no answer scripted.
        if (std::string(c.action) == "MNUOpen") ui.scriptAnswer(AnswerYes);  // the notes may be replaced
        ui.scriptText(c.file.string());
        child<QAction>(w, c.action)->trigger();
        ASSERT_EQ(message(), std::vector<std::string>{c.want});
        texts.push_back({c.action, c.want});
    }
    // OK: the working copy's folder is a file; the window stays open.
    const fs::path blocked = tmp / "fil" / "notes.rtf";
    // The path runs through "fil", which is a file, so the folder for the working copy can neither
    // be found nor created.
    session->files().Ps_NotesTempFile = blocked.string();
    ui.clear();
    child<QPushButton>(w, "ok")->click();
    const std::vector<std::string> m = message();
    ASSERT_EQ(m.size(), 1u);
    // Only the lead with the path is fixed; the reason after it is held to the window's language
    // and kept free of the system's words by the checks below.
    EXPECT_EQ(m.front().rfind(with(written, blocked), 0), 0u) << m.front();
    EXPECT_TRUE(w->isVisible());
    texts.push_back({"ok", m.front()});
    for (const auto& t : texts)
        for (const char* system : {"No such file", "Not a directory", "Is a directory", "cannot open"})
            EXPECT_EQ(t.text.find(system), std::string::npos) << t.text;
    // The temporary folder's path stands in the messages and is exempt, since its words belong to
    // neither language.
    EXPECT_EQ(test::ForeignTexts(texts, shown, {tmp.path().string()}), std::vector<std::string>{});
    child<QPushButton>(w, "Cancel")->click();
}

// File > Save as with formatted notes: the notes go to the file beside the
// project; a notes file that cannot be written is asked about in the
// language, and the project file is written whole all the same.
TEST_P(NotesLanguage, SaveAsWritesTheNotesBesideTheProjectOrTellsWhyNot) {
    const bool english = std::string(GetParam()) == "english.cod";
    Notes* w = open();
    ASSERT_NE(w, nullptr);
    child<QAction>(w, "AdvancedNotes_")->trigger();
    QTest::keyClicks(child<QTextEdit>(w, "TextBox"), "Ventilation");
    QTest::mouseClick(child<QPushButton>(w, "ok"), Qt::LeftButton);
    ASSERT_EQ(record().Pl_NotesFlag, 1);
    QAction* saveAs = main->item("MNUFile_save_as");
    ASSERT_NE(saveAs, nullptr);
    ASSERT_TRUE(saveAs->isEnabled());
    // Reads a saved file into a module of its own, so the checks see what is on disk and not what
    // the open project holds in memory. A body that cannot be read fails the test.
    auto readBack = [&](const fs::path& project) {
        KD7module b;
        ProjectFileContext pctx{session->services().settings, ui, {}, nullptr, nullptr, project.string(), nullptr};
        EXPECT_NO_THROW(ReadProjectBody(ReadFileBytes(project), b, pctx));
        return b;
    };

    // Save as asks for the name through a file dialog, and the notes take the same name with the
    // ending rtf.
    ui.scriptText((tmp / "Hus.kd7").string());
    saveAs->trigger();
    ASSERT_TRUE(fs::is_regular_file(tmp / "Hus.rtf"));
    const Bytes notes = ReadFileBytes(tmp / "Hus.rtf");
    const std::optional<RtfDocument> d = ReadRtf(std::string(notes.begin(), notes.end()));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PlainText(), "Ventilation");
    EXPECT_EQ(readBack(tmp / "Hus.kd7").record.Ps_NotesText, (tmp / "Hus.rtf").string());

    // The notes' place is a folder: asked, No, and the project saved whole.
    const fs::path blocked = tmp / "Del.rtf";
    // The subfolder gives the blocking folder something to lose: finding it again afterwards shows
    // that nothing was cleared away to make room for the notes.
    fs::create_directories(blocked / "inne");
    ui.clear();
    ui.scriptText((tmp / "Del.kd7").string());
    // No declines to change the name, so the notes stay without a file while the saving of the
    // project goes on.
    ui.scriptAnswer(AnswerNo);
    saveAs->trigger();
    const std::string question = english ? "The file " + blocked.string() + " cannot be stored. Do you want to change the name?"
                                         : "Filen " + blocked.string() + " kan ej lagras, vill du byta namn?";
    const std::string title = english ? "Cannot store the notes file!" : "Kan inte lagra Anteckningsfil!";
    EXPECT_TRUE(std::any_of(ui.said().begin(), ui.said().end(), [&](const auto& x) {
        return x.kind == "ask" && x.text == question && x.title == title;
    })) << question << "\n" << [&] {
        // Called on the spot to build the list of what was said; GoogleTest evaluates the streamed
        // parts only when the check fails.
        std::string all;
        for (const auto& x : ui.said()) all += x.kind + ": " + x.text + " / " + x.title + "\n";
        return all;
    }();
    // The trouble lies with the notes alone, so no message may name the project file.
    EXPECT_FALSE(std::any_of(ui.said().begin(), ui.said().end(), [](const auto& x) {
        return x.kind == "message" && x.text.find("Del.kd7") != std::string::npos;
    }));
    EXPECT_TRUE(fs::is_directory(blocked / "inne"));
    ASSERT_TRUE(fs::is_regular_file(tmp / "Del.kd7"));
    const KD7module back = readBack(tmp / "Del.kd7");
    EXPECT_EQ(back.record.Pl_NotesFlag, 1);
    // After No the record keeps the path that was meant for the notes, although no notes file was
    // written there.
    EXPECT_EQ(back.record.Ps_NotesText, blocked.string());
    // A value from outside the record, to show that the building was written to the file too.
    EXPECT_EQ(back.building.Bv_Totalyta, session->project().building.Bv_Totalyta);
    // The project counts as saved even though its notes could not be stored.
    EXPECT_FALSE(session->Changed());
}

// The first seven letters make "english" and "svenska". The ending must go because a dot is not
// allowed in a test name; a further language file needs seven such letters that differ from these.
INSTANTIATE_TEST_SUITE_P(Languages, NotesLanguage, ::testing::Values("english.cod", "svenska.cod"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });

}  // namespace
}  // namespace kd7
