// The input-data export and the variable table as the user reaches them:
// "Exportera indata" and "Exportfil" in the main window's menus.
#include "output/export/gui/ExportfWindow.h"
#include "output/export/gui/VariableTableWindow.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/ExportSettingsForm.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

// Runs the export windows from their menu items and checks what leaves the program: clipboard text
// and files read back byte by byte. The tests script the answer to the file dialog before
// clicking, because the click asks for it at once. Whether the export window is still registered
// under its name afterwards tells a refused or cancelled export from a finished one. Output goes
// under the fixture's temporary folder, apart from the screenshots.
struct InputExportMenu : test::DwellingDesktop {
    ExportfWindow* open() {
        window->item("MNUFileExportIndata")->trigger();
        return qobject_cast<ExportfWindow*>(window->programWindow("Exportf"));
    }
    // A missing widget is reported by name and null is returned; an ASSERT cannot be used here, as
    // it needs a void function.
    template <typename T>
    T* child(QWidget& w, const char* name) {
        auto* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// Binary mode keeps the byte order mark and the \r\n pairs as written. A file that cannot be
// opened gives an empty string.
std::string Read(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(InputExportMenu, ChoicesGreyTheDetailBoxesAndTheClipboardGetsTheText) {
    ExportfWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Exportera indata");
    auto* split = child<QCheckBox>(*w, "Rumsfordelning");
    auto* together = child<QCheckBox>(*w, "sammanlagring");
    child<QRadioButton>(*w, "IVOption_1")->click();
    EXPECT_FALSE(split->isEnabled());
    EXPECT_FALSE(together->isEnabled());
    child<QRadioButton>(*w, "IVOption_3")->click();
    EXPECT_FALSE(split->isEnabled());
    // Going back to the first choice proves that the boxes are enabled again, not just switched
    // off once.
    child<QRadioButton>(*w, "IVOption_0")->click();
    EXPECT_TRUE(split->isEnabled());
    EXPECT_TRUE(together->isEnabled());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Exportf.png"));

    // Emptied so that text found afterwards must come from this click.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(child<QPushButton>(*w, "Minne"), Qt::LeftButton);
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // The identity block comes first, labelled from the language file.
    EXPECT_EQ(text.rfind("Uppdragsgivare", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("Klimathållningssystem\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t"), std::string::npos);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session->Changed());
}

TEST_F(InputExportMenu, FileExportWritesOnlyForARealName) {
    ExportfWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Confirming the dialog's own "*.txt" writes nothing and keeps the window.
    ui.scriptText((tmp.path() / "*.txt").string());
    QTest::mouseClick(child<QPushButton>(*w, "ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("Exportf"), w);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "*.txt"));
    // A cancelled dialog must end like the refused name above, with the window still open.
    ui.scriptCancel();
    QTest::mouseClick(child<QPushButton>(*w, "ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("Exportf"), w);

    const auto file = tmp.path() / "indata.txt";
    ui.scriptText(file.string());
    QTest::mouseClick(child<QPushButton>(*w, "ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    const std::string bytes = Read(file);
    // Guards the slices below: with fewer than four bytes, size() - 4 would wrap round and substr
    // would throw.
    ASSERT_GT(bytes.size(), 5u);
    // The three bytes are the UTF-8 byte order mark, so the text starts at offset 3; the label
    // compared next is 14 letters long.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(3, 14), "Uppdragsgivare");
    // Two line ends in a row, so the file closes with an empty line.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(window->programWindow("Exportf"), nullptr);
}

TEST_F(InputExportMenu, FileExportIntoAMissingFolderSaysSoAndStaysOpen) {
    ExportfWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The test never creates the parent folder, so the file cannot be opened for writing.
    ui.scriptText((tmp.path() / "no such folder" / "indata.txt").string());
    QTest::mouseClick(child<QPushButton>(*w, "ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("Exportf"), w);
    EXPECT_FALSE(ui.messages().empty());
}

TEST_F(InputExportMenu, TheFastExportItemOpensTheInputExportWhenChosen) {
    QAction* a = window->item("MNUExportSetting");
    ASSERT_NE(a, nullptr);
    // trigger() does nothing on a disabled action, so the item is enabled first.
    a->setEnabled(true);
    a->trigger();
    auto* settings = qobject_cast<ExportSettingsForm*>(window->programWindow("ExportSettingsForm"));
    ASSERT_NE(settings, nullptr);
    settings->oneExport()->setCurrentIndex(1);
    settings->Ok();
    // The shortcut item has to be showing once the settings are accepted; only then is triggering
    // it a path the user has.
    ASSERT_TRUE(window->item("MNUFileExport_M")->isVisible());
    window->item("MNUFileExport_M")->trigger();
    EXPECT_NE(qobject_cast<ExportfWindow*>(window->programWindow("Exportf")), nullptr);
}

TEST_F(InputExportMenu, VariableTableShowsTheClimateAndWritesItsFile) {
    window->item("MNU_exportfil")->trigger();
    auto* w = qobject_cast<VariableTableWindow*>(window->programWindow("Export"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(child<QLabel>(*w, "L2_0")->text().toStdString(), "Timmar dag");
    // The first shown class has hours.
    const double hours = child<QLabel>(*w, "L2_1")->text().replace(',', '.').toDouble() +
                         child<QLabel>(*w, "L3_1")->text().replace(',', '.').toDouble();
    EXPECT_GT(hours, 0.0);
    auto* hs = child<QScrollBar>(*w, "HS");
    // Scrolled to the far end so that the screenshot shows the last position.
    hs->setValue(hs->maximum());
    EXPECT_EQ(hs->maximum(), 35);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/VariableTable.png"));
    QTest::mouseClick(child<QPushButton>(*w, "File"), Qt::LeftButton);
    const std::string file = Read(tmp.path() / "data" / "KD7_VAR.TXT");
    ASSERT_FALSE(file.empty());
    // rfind with position 0 can match only at the start, so this checks that the file opens with
    // these two tab-separated headings.
    EXPECT_EQ(file.rfind("Utetemp\tTimmar dag\t", 0), 0u);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
