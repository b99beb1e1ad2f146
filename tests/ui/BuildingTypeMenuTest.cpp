// The "Byggnad" item: the building type, climate zone and apartments as the
// user sets them; a count that is not a number is told and stores nothing,
// Cancel leaves the saved project as it was.
#include "model/loads/gui/Byggnad.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct BuildingTypeMenu : test::DwellingDesktop {

    QDialog* open() {
        QAction* a = window->item("MNU_buildingadministation");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        QDialog* w = window->programWindow("Byggnad");
        EXPECT_TRUE(w && w->isVisible() && !w->isModal());
        return w;
    }
};

TEST_F(BuildingTypeMenu, OkStoresTheChoicesAndCancelNothing) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Byggnad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    // Cancel after changing all three.
    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    auto* type = w->findChild<QComboBox*>("TypAvByggnad");
    auto* zone = w->findChild<QComboBox*>("BBRKlimatZon");
    auto* count = w->findChild<QLineEdit*>("AntLgt");
    ASSERT_TRUE(type && zone && count);
    EXPECT_EQ(type->count(), 12);
    type->setCurrentIndex(1);
    zone->setCurrentIndex(1);
    count->setText("44");
    QTest::mouseClick(w->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    // A dwelling shows the count; not a number: told, nothing stored, the window stays.
    w = open();
    ASSERT_NE(w, nullptr);
    type = w->findChild<QComboBox*>("TypAvByggnad");
    zone = w->findChild<QComboBox*>("BBRKlimatZon");
    count = w->findChild<QLineEdit*>("AntLgt");
    type->setCurrentIndex(2);
    const std::int16_t flats = p.loads.Pl_BuildingType(1);
    zone->setCurrentIndex(1);
    count->setText("många");
    ui.clear();
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.loads.Pl_BuildingType(1), flats);
    EXPECT_NE(p.regulation.Pl_RegulationZone, 1);

    count->setText("3,5");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/building-type.png"));
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.loads.Pl_BuildingType(0), 2);
    EXPECT_EQ(p.loads.Pl_BuildingType(1), 4);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 1);
    EXPECT_EQ(p.regulation.Pv_RegulationLegacy(6), 2);
    EXPECT_TRUE(session->Changed());
    // Saved and read back, the choices stay.
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(session->OpenFile(file));
    EXPECT_EQ(session->project().loads.Pl_BuildingType(1), 4);
    EXPECT_EQ(session->project().regulation.Pl_RegulationZone, 1);
}

// The type list shows its names in the program's language and stores the
// chosen position: an office chosen in English is the office the Swedish
// program reads from the same file.
struct BuildingTypeInEnglish : BuildingTypeMenu {
    BuildingTypeInEnglish() { languageFile = "english.cod"; }
};

TEST_F(BuildingTypeInEnglish, TheListSpeaksEnglishAndTheFileKeepsThePosition) {
    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    auto* type = w->findChild<QComboBox*>("TypAvByggnad");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->count(), 12);
    EXPECT_EQ(type->itemText(1), "Office");
    EXPECT_EQ(type->itemText(2), "Dwelling");
    type->setCurrentIndex(1);
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(session->project().loads.Pl_BuildingType(0), 1);
    const fs::path file = tmp.path() / "Office.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));

    HeadlessOptions o = test::QuietOptions();
    o.languageFile = "svenska.cod";
    auto swedish = MakeHeadlessSession(o);
    ASSERT_TRUE(swedish->OpenFile(file, false));
    EXPECT_EQ(swedish->project().loads.Pl_BuildingType(0), 1);
    LanguageTable texts(swedish->services().settings.Language());
    const auto names = BuildingTypeEditor::TypeNames([&texts](int n) { return texts.Strings(n); });
    EXPECT_EQ(names.at(1), "Kontor");
}

}  // namespace
}  // namespace kd7
