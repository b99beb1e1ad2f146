// "Projekt id" from File > Projekt: renaming a field and Cancel keeps the old
// name, OK stores names and values and marks the project changed, and the
// header file stored from the window reads back into another window.
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct ProjectId : test::DwellingDesktop {
    QDialog* open() {
        QAction* a = window->item("MNUFile_id0");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        return window->programWindow("set_id");
    }
    template <class T>
    T* child(QDialog* d, const char* name) {
        T* w = d->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void press(QDialog* d, const char* name) {
        if (auto* b = child<QAbstractButton>(d, name)) b->click();
        QCoreApplication::processEvents();
    }
    void rename(QDialog* d, int field, const QString& name) {
        press(d, "SetAdvaced");
        press(d, "ChangeFieldname");
        child<QComboBox>(d, "SelectFieldList")->setCurrentIndex(field);
        auto* text = child<QLineEdit>(d, "SelectFieldText");
        text->selectAll();
        QTest::keyClicks(text, name);
        press(d, "RenameFieldOk");
    }
};

TEST_F(ProjectId, RenameThenCancelKeepsTheOldNameAndOkStoresIt) {
    ProgramSettings& st = session->services().settings;
    const std::string oldName = st.BlanketOriginal(1);
    QDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Projekt id");
    rename(d, 1, "Objekt");
    EXPECT_EQ(child<QLabel>(d, "Beskr1")->text(), "Objekt");
    press(d, "Cancel");
    EXPECT_EQ(st.BlanketOriginal(1), oldName);
    EXPECT_FALSE(session->Changed());

    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(child<QLabel>(d, "Beskr1")->text().toStdString(), oldName);
    rename(d, 1, "Objekt");
    child<QLineEdit>(d, "Texter1")->setText("Radhus Ekbacken");
    EXPECT_FALSE(window->windowTitle().endsWith(" *")) << window->windowTitle().toStdString();
    press(d, "okbutt");
    EXPECT_EQ(st.BlanketOriginal(1), "Objekt");
    EXPECT_EQ(session->project().record.Bs_beskriv(1), "Radhus Ekbacken");
    EXPECT_TRUE(session->Changed());
    // The title marks the change at once, as after any other edit.
    EXPECT_TRUE(window->windowTitle().endsWith(" *")) << window->windowTitle().toStdString();
}

TEST_F(ProjectId, OkWithNothingChangedLeavesTheProjectUnchanged) {
    QDialog* d = open();
    ASSERT_NE(d, nullptr);
    press(d, "okbutt");
    EXPECT_FALSE(session->Changed());
}

TEST_F(ProjectId, AHeaderFileStoredFromTheWindowLoadsTheNamesAndValues) {
    ProgramSettings& st = session->services().settings;
    const fs::path file = tmp.path() / "huvud.kd7head";
    QDialog* d = open();
    ASSERT_NE(d, nullptr);
    rename(d, 0, "Order");
    child<QLineEdit>(d, "Texter0")->setText("A-17");
    press(d, "Filer");
    EXPECT_FALSE(child<QPushButton>(d, "okbutt")->isEnabled());  // the panel holds the window
    child<QCheckBox>(d, "Complete")->setChecked(true);
    // The wildcard name of the design loads nothing.
    EXPECT_FALSE(child<QPushButton>(d, "StorLoad_load")->isEnabled());
    child<QLineEdit>(d, "MyFilename")->setText(QString::fromStdString(file.string()));
    press(d, "StorLoad_Store");
    ASSERT_TRUE(fs::exists(file));
    // The settings keep their own names until OK.
    EXPECT_NE(st.BlanketOriginal(0), "Order");
    press(d, "Cancel");

    d = open();
    ASSERT_NE(d, nullptr);
    press(d, "SetAdvaced");
    press(d, "Filer");
    child<QCheckBox>(d, "Complete")->setChecked(true);
    // A wildcard naming the stored file still loads nothing, so Load stays off.
    child<QLineEdit>(d, "MyFilename")->setText(QString::fromStdString((tmp.path() / "*.kd7head").string()));
    EXPECT_FALSE(child<QPushButton>(d, "StorLoad_load")->isEnabled());
    child<QLineEdit>(d, "MyFilename")->setText(QString::fromStdString(file.string()));
    ASSERT_TRUE(child<QPushButton>(d, "StorLoad_load")->isEnabled());
    ui.scriptAnswer(AnswerYes);
    press(d, "StorLoad_load");
    EXPECT_EQ(child<QLabel>(d, "Beskr0")->text(), "Order");
    EXPECT_EQ(child<QLineEdit>(d, "Texter0")->text(), "A-17");
    EXPECT_EQ(st.BlanketOriginal(0), "Order");  // loading replaces the names at once
    EXPECT_TRUE(child<QPushButton>(d, "okbutt")->isEnabled());
    press(d, "okbutt");
    EXPECT_EQ(session->project().record.Bs_beskriv(0), "A-17");
}

// Each help button shows its own text and holds the window's commands until
// the panel is closed; the buttons belong to the editing controls.
TEST_F(ProjectId, TheHelpButtonsShowTheirTextsAndHoldTheWindow) {
    ProgramSettings& st = session->services().settings;
    QDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(child<QPushButton>(d, "Help0")->isHidden());
    press(d, "SetAdvaced");
    const struct {
        const char* button;
        int text;
    } cases[] = {{"Help0", 7089}, {"Help1", 7090}, {"Help2", 7091}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(child<QWidget>(d, "HelpView")->isHidden());
        press(d, c.button);
        EXPECT_FALSE(child<QWidget>(d, "HelpView")->isHidden());
        EXPECT_EQ(child<QLabel>(d, "ZeroBeskrivC")->text().toStdString(), st.Language().Strings(c.text));
        for (const char* b : {"okbutt", "Cancel", "Filer", "ChangeFieldname", "BlanketHeader"})
            EXPECT_FALSE(child<QPushButton>(d, b)->isEnabled()) << b;
        press(d, "ZeroBeskrivOk");
        EXPECT_TRUE(child<QWidget>(d, "HelpView")->isHidden());
        EXPECT_TRUE(child<QPushButton>(d, "okbutt")->isEnabled());
    }
    press(d, "Cancel");
}

}  // namespace
}  // namespace kd7
