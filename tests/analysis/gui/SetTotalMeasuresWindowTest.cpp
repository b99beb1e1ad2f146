// The apply-packages window as a user reaches it: "Lägg till åtgärder ur en
// totalmall" in the file menu. A template of 30 roof measures (factors on
// the roof's U-value) lists 30 boxes; ticking measures 3 and 7 gives the
// roof U times 0.5 and 0.8 and nothing of the other 28, and the project is
// calculated; no tick and Cancel change no input. The favourites menu and
// its panel: "5 Bergvärmepumpar" lists five pumps, one favourite hides "Ta
// bort", a "¤SKN" favourite shows the standard list, and the favourites
// reach the settings only with "Lägg in åtgärderna".
#include "analysis/gui/SetTotalMeasuresWindow.h"

#include "settings/ProgramSettings.h"

#include <DesktopFixture.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TotalAnalysClass RoofFactors() {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(30);
    for (int i = 1; i <= 30; ++i) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        m.Namn = "Tak " + std::to_string(i);
        m.typ = 4;
        m.UnderTyp = 1;
        m.Data(1) = i == 3 ? "0.5" : i == 7 ? "0.8" : "0.9";
    }
    return a;
}

struct SetTotalMeasuresMenu : test::DesktopOverSession {
    Set_totalmeasures* open() {
        QAction* a = main->item("Mnu_Set_totalmeasures");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());  // its window is built
        a->trigger();
        return qobject_cast<Set_totalmeasures*>(main->programWindow("Set_totalmeasures"));
    }
    QListWidget* list(Set_totalmeasures* w) { return w->findChild<QListWidget*>("Check1"); }
    void press(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void menu(QWidget* w, const QString& name) {
        auto* a = w->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->trigger();
        QCoreApplication::processEvents();
    }
    std::string saved() {
        const fs::path file = tmp.path() / "p.kd7";
        EXPECT_TRUE(session->SaveAsFile(file));
        return Bytes(file);
    }
    void shot(QWidget* w, const char* name) {
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
    }
};

TEST_F(SetTotalMeasuresMenu, TwoTickedOfThirtyReachTheProjectAndNothingElseDoes) {
    const fs::path file = tmp.path() / "tak.tot";
    RoofFactors().Save(file);
    const float U = session->project().building.Bv_Roof(2);
    ASSERT_GT(U, 0);
    const std::string before = saved();

    // Cancel after loading and ticking: nothing.
    Set_totalmeasures* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString("Choose the measures of the total method"));  // in the program's language
    ui.scriptText(file.string());
    press(w, "Command1");
    ASSERT_EQ(list(w)->count(), 30);
    list(w)->item(2)->setCheckState(Qt::Checked);
    press(w, "Cancel");
    EXPECT_EQ(main->programWindow("Set_totalmeasures"), nullptr);
    EXPECT_TRUE(saved() == before);

    // No tick: no input changes, the project is calculated.
    w = open();
    ASSERT_NE(w, nullptr);
    session->project().results.ResultsCurrent = false;
    press(w, "Implement");
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(saved() == before);

    // Measures 3 and 7 of the 30.
    w = open();
    ASSERT_NE(w, nullptr);
    ui.scriptText(file.string());
    press(w, "Command1");
    ASSERT_EQ(list(w)->count(), 30);
    EXPECT_EQ(list(w)->item(0)->text(), "1 - Tak 1");
    EXPECT_EQ(list(w)->item(29)->text(), "30 - Tak 30");
    list(w)->item(2)->setCheckState(Qt::Checked);
    list(w)->item(6)->setCheckState(Qt::Checked);
    shot(w, "Set_totalmeasures.png");
    session->project().results.ResultsCurrent = false;
    press(w, "Implement");
    EXPECT_EQ(main->programWindow("Set_totalmeasures"), nullptr);
    EXPECT_FLOAT_EQ(session->project().building.Bv_Roof(2), U * 0.5f * 0.8f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    // The window's template stays its own.
    EXPECT_NE(session->project().MeasuresAnalysis.AntalÅtgärder, 30);
}

TEST_F(SetTotalMeasuresMenu, FavouritesFromTheMenuAndThePanel) {
    ProgramSettings& settings = session->services().settings;
    const fs::path own = tmp.path() / "egen.tot";
    RoofFactors().Save(own);
    settings.TotalAnalys_Fav_ant = 1;
    settings.TotalAnalys_Fav_Name(0) = "Egen mall";
    settings.TotalAnalys_Fav_File(0) = own.string();

    Set_totalmeasures* w = open();
    ASSERT_NE(w, nullptr);
    menu(w, "mnuSubItem_0");
    EXPECT_EQ(list(w)->count(), 30);
    EXPECT_EQ(w->windowTitle(), "Total analysis - Egen mall");

    // One favourite: no "Ta bort".
    menu(w, "MNUAdminFavorits");
    auto* panel = w->findChild<QFrame*>("AdminFavorits");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(w->findChild<QPushButton*>("DeleteFavorit")->isVisible());
    EXPECT_TRUE(w->findChild<QRadioButton*>("FavAdmOption_1")->isChecked());
    EXPECT_TRUE(w->findChild<QLineEdit*>("FileName2")->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>("FileName2")->text(), QString::fromStdString(own.string()));

    // "Lägg till ny", made the new-office analysis from the standard list.
    press(w, "AddFav");
    EXPECT_TRUE(w->findChild<QPushButton*>("DeleteFavorit")->isVisible());
    auto* std = w->findChild<QComboBox*>(QString::fromUtf8("StdÅtgärdslist"));
    ASSERT_NE(std, nullptr);
    auto* option0 = w->findChild<QRadioButton*>("FavAdmOption_0");
    option0->click();
    EXPECT_TRUE(std->isVisible());
    std->setCurrentIndex(2);
    emit std->activated(2);
    EXPECT_EQ(w->form().favourites()[1].file, "¤SKN");
    // Clicked again in the list, it shows the standard list on that analysis.
    auto* favList = w->findChild<QListWidget*>("FavoritLista");
    emit favList->itemClicked(favList->item(1));
    EXPECT_TRUE(option0->isChecked());
    EXPECT_TRUE(std->isVisible());
    EXPECT_FALSE(w->findChild<QLineEdit*>("FileName2")->isVisible());
    EXPECT_EQ(std->currentIndex(), 2);
    shot(w, "AdminFavorits.png");

    // Closed: the menu has both; "5 Bergvärmepumpar" after a reset.
    ui.scriptAnswer(AnswerYes);
    press(w, "reset");
    press(w, "AdminFavoritsClose");
    EXPECT_FALSE(panel->isVisible());
    menu(w, "mnuSubItem_6");
    ASSERT_EQ(list(w)->count(), 5);
    EXPECT_EQ(w->form().analysis().Åtgärd(5).kostnad, 224);

    // Cancel: the settings keep their one favourite.
    press(w, "Cancel");
    EXPECT_EQ(settings.TotalAnalys_Fav_ant, 1);
    // "Lägg in åtgärderna" stores the window's favourites.
    w = open();
    ASSERT_NE(w, nullptr);
    menu(w, "MNUAdminFavorits");
    ui.scriptAnswer(AnswerYes);
    press(w, "reset");
    press(w, "AdminFavoritsClose");
    press(w, "Implement");
    EXPECT_EQ(settings.TotalAnalys_Fav_ant, 7);
    EXPECT_EQ(settings.TotalAnalys_Fav_Name(6), "5 ground-source heat pumps");  // named in the run's language
    EXPECT_EQ(settings.TotalAnalys_Fav_File(6), "¤Värmepumpar");
}

}  // namespace
}  // namespace kd7
