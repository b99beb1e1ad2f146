// The price windows offscreen, each with a screenshot: the seasonal
// electricity tariff over a calculated project (OK reaches the next
// calculation's cooling-machine cost), and the district-heating tariff editor
// on a heat-supply unit's price object with its extra-cost panel, files and
// favourites. The energy-price dialog is opened from the main window's menu
// (tests/ui/MainWindowTest.cpp) and here directly for its boxes.
#include "analysis/gui/Fjarrvarmetaxa_man.h"
#include "analysis/gui/PriceDialogs.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "platform/AtomicFile.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "WindowTexts.h"
#include "WindowHands.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <unistd.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Save(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.show();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

using test::Child;

void Type(QWidget& w, const char* box, const QString& text) { Child<QLineEdit>(w, box)->setText(text); }
void Press(QWidget& w, const char* button) { Child<QPushButton>(w, button)->click(); }

// ---- energy prices and power costs ----

class CostsTest : public ::testing::Test {
protected:
    ProgramSettings& settings() { return session->services().settings; }
    std::unique_ptr<ProjectSession> session = test::QuietSession();
};

TEST_F(CostsTest, TypedPricesAreStoredOnOkAndCancelStoresNothing) {
    settings().EnergyCostSort = "kr";
    {
        CostsKonstants w(settings());
        Type(w, "HeatCE", "2,5");
        Type(w, "ElectricCE", "2.5");
        Type(w, "CoolCP", "");
        Type(w, "ECostSort", "EUR");
        EXPECT_EQ(Child<QLabel>(w, "ESort_2")->text(), "EUR/kWh");  // while typing, all three
        Save(w, "CostsKonstants.png");
        Press(w, "ok");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(settings().EnergyCostHeat, 2.5f);
    EXPECT_EQ(settings().EnergyCostElectr, 2.5f);
    EXPECT_EQ(settings().PowerCostCool, 0.0f);
    EXPECT_EQ(settings().EnergyCostSort, "EUR");
    {
        CostsKonstants w(settings());
        Type(w, "HeatCE", "9");
        Type(w, "ECostSort", "SEK");
        Child<QCheckBox>(w, "UsePowerCost")->setChecked(false);
        EXPECT_TRUE(Child<QLineEdit>(w, "HeatCP")->isHidden());
        Press(w, "Cancel");
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_EQ(settings().EnergyCostHeat, 2.5f);
    EXPECT_EQ(settings().EnergyCostSort, "EUR");
}

// Either decimal sign is read without a question, and OK stores every text:
// what a price (a Single) cannot hold becomes its largest value with the
// sign, even beyond the range of a double; a number too small for a float is 0.
TEST_F(CostsTest, OkReadsEitherSignAndStoresWhatASingleCannotHoldAtItsLimit) {
    const struct {
        const char* box;
        const char* typed;
        float ProgramSettings::*member;
        float stored;
    } cases[] = {{"HeatCE", "0,75", &ProgramSettings::EnergyCostHeat, 0.75f},
                 {"ElectricCE", "1.25", &ProgramSettings::EnergyCostElectr, 1.25f},
                 {"HeatCP", "3e39", &ProgramSettings::PowerCostHeat, FLT_MAX},
                 {"ElectricCP", "1e400", &ProgramSettings::PowerCostElectr, FLT_MAX},
                 {"CoolCE", "-2,5E+400", &ProgramSettings::EnergyCostCool, -FLT_MAX},
                 {"CoolCP", "1e-400", &ProgramSettings::PowerCostCool, 0.0f}};
    {
        CostsKonstants w(settings());
        for (const auto& c : cases) Type(w, c.box, c.typed);
        Press(w, "ok");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    for (const auto& c : cases) EXPECT_EQ(settings().*c.member, c.stored) << c.box << " " << c.typed;
}

// ---- seasonal electricity tariff ----

TEST(ElTariffWindow, ShowsTheDefaultsAndOkReachesTheNextCalculation) {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ASSERT_TRUE(session->NewProject(1));  // the office set: cooling machines
    EconomyInput& economy = session->project().economy;
    {
        energitaxa w(economy, '.');
        // Dag / Natt of winter, spring/autumn, summer (rows bottom to top).
        EXPECT_EQ(Child<QLineEdit>(w, "dvalue_2")->text(), "0.36");
        EXPECT_EQ(Child<QLineEdit>(w, "nvalue_2")->text(), "0.192");
        EXPECT_EQ(Child<QLineEdit>(w, "dvalue_1")->text(), "0.174");
        EXPECT_EQ(Child<QLineEdit>(w, "nvalue_1")->text(), "0.144");
        EXPECT_EQ(Child<QLineEdit>(w, "dvalue_0")->text(), "0.108");
        EXPECT_EQ(Child<QLineEdit>(w, "nvalue_0")->text(), "0.096");
        // The heat tariff and the per-kW costs, which nothing reads, are not offered.
        for (const char* unread : {"Frame3D1_0", "Frame3D1_2", "Frame3D1_3", "Frame3D1_4", "Frame3D2"})
            EXPECT_FALSE(Child<QWidget>(w, unread)->isVisibleTo(&w)) << unread;
        Save(w, "energitaxa.png");
        Type(w, "dvalue_2", "3");  // winter and summer are read by no calculation
        Type(w, "dvalue_0", "3");
        Press(w, "ok");
    }
    ASSERT_TRUE(session->Calculate("Taxeändring").ok);
    const float before = session->project().results.YearResultSet.CoolMachEl()->KostEff(1);
    const float energyBefore = session->project().results.YearResultSet.CoolMachEl()->Eff(1);
    ASSERT_GT(before, 0);
    {
        energitaxa w(economy, '.');
        EXPECT_EQ(Child<QLineEdit>(w, "dvalue_2")->text(), "3");
        Type(w, "dvalue_2", "0.36");
        Type(w, "dvalue_0", "0.108");
        Type(w, "dvalue_1", "0,5");
        Press(w, "ok");
    }
    EXPECT_FLOAT_EQ(economy.ElTariff(1, 2), 0.0005f);
    EXPECT_FLOAT_EQ(economy.ElTariff(2, 3), 0.000096f);
    // The next calculation prices the cooling machines' electricity with the
    // spring/autumn price: the cost grows by the price ratio, the energy not.
    ASSERT_TRUE(session->Calculate("Taxeändring").ok);
    const auto& el = session->project().results.YearResultSet.CoolMachEl();
    ASSERT_GT(el->Eff(1), 0);
    EXPECT_NEAR(el->KostEff(1) / before, 0.5 / 0.174, 1e-4);
    EXPECT_EQ(el->Eff(1), energyBefore);
    // Cancel after editing leaves the table.
    {
        energitaxa w(economy, '.');
        Type(w, "dvalue_2", "7");
        Press(w, "Command3D1");
    }
    EXPECT_FLOAT_EQ(economy.ElTariff(1, 1), 0.00036f);
}

// ---- the district-heating tariff editor ----

class TariffEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session->NewProject(0));
        folder = fs::temp_directory_path() / ("kd7-tariff-editor-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    PriceAdvanced& price() { return session->project().supply.EnergySupply.Unit(1)->Price; }
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ScriptedUserDialogs ui;
    fs::path folder;
};

TEST_F(TariffEditorTest, OpensOnTheStandardTariffAndSwitchesResolutions) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    w.resize(1000, 700);
    w.show();
    EXPECT_EQ(w.DTextBox(1, 0)->text(), "0.25");
    EXPECT_EQ(w.DTextBox(2, 0)->text(), "0.64");
    EXPECT_EQ(w.periodLabel(1)->text(), "april-oktober");
    EXPECT_EQ(w.periodLabel(2)->text(), "november-mars");
    EXPECT_TRUE(w.DTextBox(5, 2)->isVisible());
    EXPECT_EQ(w.DTextBox(5, 2)->text(), "Obegränsad");
    EXPECT_FALSE(w.DTextBox(6, 2)->isVisible());
    EXPECT_FALSE(w.DTextBox(3, 0)->isVisible());
    Save(w, "Fjarrvarmetaxa_man.png");

    auto* energy = Child<QComboBox>(w, "ValAvupplosning_0");
    energy->setCurrentIndex(3);
    emit energy->activated(3);
    for (int r = 1; r <= 12; ++r) EXPECT_TRUE(w.DTextBox(r, 0)->isVisible()) << r;
    EXPECT_EQ(w.periodLabel(1)->text(), "Januari");
    EXPECT_EQ(w.periodLabel(12)->text(), "December");
    Save(w, "Fjarrvarmetaxa_man_Manader.png");
    energy->setCurrentIndex(0);
    emit energy->activated(0);
    EXPECT_TRUE(w.DTextBox(1, 0)->isVisible());
    EXPECT_FALSE(w.DTextBox(2, 0)->isVisible());
    EXPECT_EQ(w.periodLabel(1)->text(), "Energiavgift");
    EXPECT_EQ(w.DTextBox(13, 0), nullptr);
}

// Every text of the window, its extra-cost panel, both tariff kinds, every
// resolution and the supply-temperature dialog, in each language.
TEST_F(TariffEditorTest, EveryTextIsInTheChosenLanguage) {
    for (auto [shown, texts] : {std::pair{test::ShownLanguage::English, test::EnglishTexts()},
                                std::pair{test::ShownLanguage::Swedish, test::SwedishTexts()}}) {
        const bool english = shown == test::ShownLanguage::English;
        SCOPED_TRACE(english ? "English" : "Swedish");
        Fjarrvarmetaxa_man w(price(), ui, folder);
        w.setTexts(texts);
        w.resize(1000, 700);
        w.show();
        EXPECT_EQ(Child<QLineEdit>(w, "Namn")->text(), english ? "Standard district-heating tariff" : "Standardtaxa fjärrvärme");
        std::vector<test::ShownText> all = test::WindowTexts(w, "tariff");
        auto* energy = Child<QComboBox>(w, "ValAvupplosning_0");
        for (int i = 0; i < energy->count(); ++i) {
            energy->setCurrentIndex(i);
            emit energy->activated(i);
            const auto more = test::WindowTexts(w, "resolution " + std::to_string(i));
            all.insert(all.end(), more.begin(), more.end());
            if (i == 0) {
                EXPECT_EQ(w.periodLabel(1)->text(), english ? "Energy fee" : "Energiavgift");
            } else if (i == 2) {
                EXPECT_EQ(w.periodLabel(3)->text(), english ? "summer\n(Jun–Aug)" : "sommar\n(jun-aug)");
            }
        }
        w.OpenExtraView();
        auto more = test::WindowTexts(w, "extras");
        all.insert(all.end(), more.begin(), more.end());
        // An extra just added, and the extras' names the program gave.
        Press(w, "AddButton");
        EXPECT_EQ(Child<QLineEdit>(w, "Namn_TextBox")->text(), english ? "New extra cost" : "Ny extra kostnad");
        more = test::WindowTexts(w, "extra added");
        all.insert(all.end(), more.begin(), more.end());
        Press(w, "ExtraView_OK");
        EXPECT_EQ(w.Extra(1)->currentText(), english ? "Summer bonus" : "Bonus Sommar");
        EXPECT_EQ(w.Extra(2)->currentText(), english ? "Winter penalty" : "Straff Vinter");
        w.OpenExtraView();
        w.SwitchMode();
        more = test::WindowTexts(w, "power tariff");
        all.insert(all.end(), more.begin(), more.end());
        EXPECT_EQ(w.windowTitle().startsWith("District-heating tariff"), english) << w.windowTitle().toStdString();
        // The supply-temperature dialog is modal: read it once it shows.
        bool read = false;
        QTimer::singleShot(0, &w, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != &w) {
                more = test::WindowTexts(*d, "supply temperatures");
                all.insert(all.end(), more.begin(), more.end());
                read = true;
                d->reject();
            }
        });
        Press(w, "FramledningsTemp_Command");
        EXPECT_TRUE(read);
        // The names the program gave, the tariff's own and its extras', are in the language too.
        EXPECT_EQ(test::ForeignTexts(all, shown), std::vector<std::string>{});
    }
}

TEST_F(TariffEditorTest, UnlimitedTogglesAndIsStoredAsMinus9999) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    w.DTextBox(2, 2)->setText("500");
    w.unlimitedButton(2)->click();
    EXPECT_EQ(w.DTextBox(2, 2)->text(), "Obegränsad");
    w.unlimitedButton(2)->click();
    EXPECT_EQ(w.DTextBox(2, 2)->text(), "500");
    w.unlimitedButton(3)->click();
    w.accept();
    EXPECT_EQ(price().Taxa_man.MaxEffekt(3), -9999);
    EXPECT_EQ(price().Taxa_man.MaxEffekt(2), 500);
}

TEST_F(TariffEditorTest, OkSetsTheManualTariffSavesAndRecalculates) {
    const PriceAdvanced before = price();
    {
        Fjarrvarmetaxa_man w(price(), ui, folder);
        w.DTextBox(1, 0)->setText("0,31");
        w.DTextBox(2, 4)->setText("700");
        Press(w, "Cancel");
    }
    EXPECT_EQ(price(), before);

    Fjarrvarmetaxa_man w(price(), ui, folder);
    // The caller's part of OK: the project is written and calculated again.
    const fs::path file = folder / "taxa.kd7";
    bool calculated = false;
    QObject::connect(&w, &Fjarrvarmetaxa_man::committed, [&] {
        ASSERT_TRUE(session->SaveAsFile(file));
        calculated = session->Calculate("Taxeändring").ok;
    });
    w.DTextBox(1, 0)->setText("0,31");
    w.DTextBox(2, 4)->setText("700");
    Child<QLineEdit>(w, "Namn")->setText("Egen taxa");
    Press(w, "ok");
    EXPECT_TRUE(calculated);
    EXPECT_EQ(price().TaxeSystem, 2);
    EXPECT_FLOAT_EQ(price().Taxa_man.Energiavgift(1), 0.31f);
    EXPECT_EQ(price().Taxa_man.Effektavgift(2), 700);
    EXPECT_EQ(price().Taxa_man.Namn, "Standardtaxa fjärrvärme");  // not what CopyOf takes
    // The saved project holds the edited tariff.
    ASSERT_TRUE(session->OpenFile(file));
    EXPECT_EQ(price().TaxeSystem, 2);
    EXPECT_FLOAT_EQ(price().Taxa_man.Energiavgift(1), 0.31f);
    EXPECT_EQ(price().Taxa_man.Effektavgift(2), 700);
}

TEST_F(TariffEditorTest, AYearRoundFeeIsChargedAllYearAlsoAfterReopening) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    auto* energy = Child<QComboBox>(w, "ValAvupplosning_0");
    energy->setCurrentIndex(0);  // "Samma året runt"
    emit energy->activated(0);
    w.DTextBox(1, 0)->setText("0.5");
    Press(w, "ok");
    // 12 000 kWh at 100 kW: 0.5 kr each, not only for the winter months.
    auto energyCost = [](Taxesystem_man_Class t) {
        t.ManCalc(100, 12000);
        return t.EnergiKostnad;
    };
    EXPECT_EQ(price().Taxa_man.EnergiUpplösning, 1);
    EXPECT_NEAR(energyCost(price().Taxa_man), 6000, 0.01);
    const fs::path file = folder / "helar.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(session->OpenFile(file));
    EXPECT_EQ(price().Taxa_man.EnergiUpplösning, 1);
    EXPECT_NEAR(energyCost(price().Taxa_man), 6000, 0.01);
}

TEST_F(TariffEditorTest, TheSwitchEditsThePowerTariff) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    w.DTextBox(1, 0)->setText("0.5");
    w.SwitchMode();
    EXPECT_EQ(w.editor().mode(), 1);
    EXPECT_EQ(w.DTextBox(1, 0)->text(), "0.25");  // the power tariff's own
    w.DTextBox(1, 3)->setText("111");
    w.accept();
    EXPECT_EQ(price().TaxeSystem, 1);
    EXPECT_EQ(price().Taxa.Fastavgift(1), 111);
    EXPECT_EQ(price().Taxa_man.Energiavgift(1), 0.25f);
}

TEST_F(TariffEditorTest, RemovingExtraOneKeepsTheChosenExtraUnderItsNewNumber) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    w.resize(1300, 700);
    EXPECT_EQ(w.Extra(2)->currentText(), "Straff Vinter");
    w.OpenExtraView();
    auto* list = Child<QListWidget>(w, "List1");
    ASSERT_EQ(list->count(), 2);
    Save(w, "Fjarrvarmetaxa_man_ExtraView.png");
    list->setCurrentRow(0);
    Press(w, "SUB_Button");
    EXPECT_EQ(list->count(), 1);
    Press(w, "ExtraView_OK");
    EXPECT_EQ(w.Extra(2)->currentText(), "Straff Vinter");
    EXPECT_EQ(w.Extra(2)->currentIndex(), 1);
    EXPECT_EQ(w.Extra(1)->currentText(), "Inga!");
    // Adding one offers it after "Inga!" in every row; cancelling the panel changes nothing.
    w.OpenExtraView();
    Press(w, "AddButton");
    EXPECT_EQ(Child<QLineEdit>(w, "Namn_TextBox")->text(), "Ny extra kostnad");
    Press(w, "ExtraView_OK");
    EXPECT_EQ(w.Extra(7)->itemText(2), "Ny extra kostnad");
    w.OpenExtraView();
    Press(w, "SUB_Button");
    Press(w, "ExtraView_Cancel");
    EXPECT_EQ(w.Extra(7)->count(), 3);
    EXPECT_EQ(w.Extra(2)->currentText(), "Straff Vinter");
}

// The extras' names the program gives show in the window's language; a
// name the user typed stays as typed. The tariff file keeps a given name as
// built in, so the file saved in English reads in Swedish as the Swedish
// name and the reverse.
TEST_F(TariffEditorTest, GivenExtraNamesFollowTheLanguageAndTheFileKeepsThemBuiltIn) {
    const fs::path file = folder / "extras.xml";
    {
        Fjarrvarmetaxa_man w(price(), ui, folder);
        w.setTexts(test::EnglishTexts());
        EXPECT_EQ(w.Extra(1)->itemText(1), "Summer bonus");
        EXPECT_EQ(w.Extra(1)->itemText(2), "Winter penalty");
        w.OpenExtraView();
        auto* list = Child<QListWidget>(w, "List1");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(1)->text(), "Winter penalty");
        list->setCurrentRow(0);
        auto* name = Child<QLineEdit>(w, "Namn_TextBox");
        EXPECT_EQ(name->text(), "Summer bonus");
        name->setText("Egen bonus");
        emit name->textEdited("Egen bonus");
        Press(w, "AddButton");
        EXPECT_EQ(name->text(), "New extra cost");
        Press(w, "ExtraView_OK");
        EXPECT_EQ(w.Extra(3)->itemText(1), "Egen bonus");
        EXPECT_EQ(w.Extra(3)->itemText(3), "New extra cost");
        ui.scriptText(file.string());
        w.findChild<QAction*>("MnusaveAs")->trigger();
    }
    ASSERT_TRUE(fs::exists(file));
    const std::string saved = ReadFileText(file);
    for (const char* held : {"Egen bonus", "Straff Vinter", "Ny extra kostnad"})
        EXPECT_NE(saved.find(std::string(";") + held + ";"), std::string::npos) << held << "\n" << saved;
    EXPECT_EQ(saved.find("Winter penalty"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("New extra cost"), std::string::npos) << saved;

    const struct {
        Texts texts;
        const char* penalty;
        const char* added;
    } readers[] = {{test::SwedishTexts(), "Straff Vinter", "Ny extra kostnad"},
                   {test::EnglishTexts(), "Winter penalty", "New extra cost"}};
    for (const auto& r : readers) {
        SCOPED_TRACE(r.penalty);
        Fjarrvarmetaxa_man w(price(), ui, folder);
        w.setTexts(r.texts);
        ui.scriptText(file.string());
        w.LoadTariff();
        QComboBox* extra = w.Extra(1);
        ASSERT_EQ(extra->count(), 4);
        EXPECT_EQ(extra->itemText(1), "Egen bonus");
        EXPECT_EQ(extra->itemText(2), r.penalty);
        EXPECT_EQ(extra->itemText(3), r.added);
        // Read back through the window, the tariff holds the built-in names again.
        const Taxesystem_man_Class& held = w.editor().readWorking();
        EXPECT_EQ(held.ExtraEnergiNamn(2), "Straff Vinter");
        EXPECT_EQ(held.ExtraEnergiNamn(3), "Ny extra kostnad");
    }
}

// The standard tariff's name shows in the window's language, in the name
// box and as a favourite; the file and the favourite keep it as built in,
// so either language reads it as its own. A typed name stays as typed.
TEST_F(TariffEditorTest, TheStandardTariffsNameFollowsTheLanguageAndFilesKeepItBuiltIn) {
    const fs::path file = folder / "standard.xml";
    {
        Fjarrvarmetaxa_man w(price(), ui, folder);
        w.setTexts(test::EnglishTexts());
        auto* name = Child<QLineEdit>(w, "Namn");
        EXPECT_EQ(name->text(), "Standard district-heating tariff");
        w.AddToFavourites();
        EXPECT_EQ(w.favouriteItem(1)->text(), "Standard district-heating tariff");
        ui.scriptText(file.string());
        w.SaveTariff(true);
        // The language changed while open: the name box follows.
        w.setTexts(test::SwedishTexts());
        EXPECT_EQ(name->text(), "Standardtaxa fjärrvärme");
        EXPECT_EQ(w.favouriteItem(1)->text(), "Standardtaxa fjärrvärme");
        w.setTexts(test::EnglishTexts());
        EXPECT_EQ(name->text(), "Standard district-heating tariff");
        // OK in English hands the built-in name on.
        w.accept();
    }
    EXPECT_EQ(price().Taxa_man.Namn, "Standardtaxa fjärrvärme");
    for (const fs::path& filed : {file, folder / "Taxa_Fav_01.ftx"}) {
        SCOPED_TRACE(filed.string());
        ASSERT_TRUE(fs::exists(filed));
        EXPECT_EQ(ReadFileText(filed).find("district-heating"), std::string::npos);
        Taxesystem_man_Class t;
        t.Namn = "x";
        ASSERT_TRUE(LoadTariffFile(filed, t, ui, {}));
        EXPECT_EQ(t.Namn, "Standardtaxa fjärrvärme");
    }

    const struct {
        Texts texts;
        const char* standard;
    } readers[] = {{test::SwedishTexts(), "Standardtaxa fjärrvärme"},
                   {test::EnglishTexts(), "Standard district-heating tariff"}};
    for (const auto& r : readers) {
        SCOPED_TRACE(r.standard);
        Fjarrvarmetaxa_man w(price(), ui, folder);
        w.setTexts(r.texts);
        auto* name = Child<QLineEdit>(w, "Namn");
        name->setText("Egen taxa");
        ui.scriptText(file.string());
        w.LoadTariff();
        EXPECT_EQ(name->text(), r.standard);
        EXPECT_EQ(w.favouriteItem(1)->text(), r.standard);
        // A name of the user's own is kept as typed, in the box and in the favourites.
        name->setText("Egen taxa");
        w.AddToFavourites();
        EXPECT_EQ(w.favouriteItem(2)->text(), "Egen taxa");
        w.OpenFavourite(1);
        EXPECT_EQ(name->text(), r.standard);
        w.OpenFavourite(2);
        EXPECT_EQ(name->text(), "Egen taxa");
        EXPECT_EQ(w.editor().readWorking().Namn, "Egen taxa");
        w.OpenFavourite(0);
        EXPECT_EQ(name->text(), r.standard);
        EXPECT_EQ(w.editor().readWorking().Namn, "Standardtaxa fjärrvärme");
        fs::remove(folder / "Taxa_Fav_02.ftx");
    }
}

TEST_F(TariffEditorTest, SelectingAnExtraFillsWithoutWritingAndEditsWriteTheShownOne) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    w.OpenExtraView();
    auto* list = Child<QListWidget>(w, "List1");
    list->setCurrentRow(1);
    EXPECT_EQ(Child<QComboBox>(w, "Villkar_Combo_1")->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(w, "Inverkan_Text")->text(), "20.5");
    EXPECT_FLOAT_EQ(w.editor().workingAttr(6, 1), 6.15f);  // filling wrote nothing into extra 1
    auto* amount = Child<QLineEdit>(w, "Inverkan_Text");
    amount->setText("30");
    emit amount->textEdited("30");
    EXPECT_FLOAT_EQ(w.editor().workingAttr(6, 2), 30);
    EXPECT_FLOAT_EQ(w.editor().workingAttr(6, 1), 6.15f);
}

TEST_F(TariffEditorTest, FilesAndFavouritesThroughTheMenus) {
    Fjarrvarmetaxa_man w(price(), ui, folder);
    w.show();
    auto* energy = Child<QComboBox>(w, "ValAvupplosning_0");
    energy->setCurrentIndex(3);
    emit energy->activated(3);
    w.DTextBox(11, 0)->setText("0.77");
    const fs::path file = folder / "egen.xml";
    ui.scriptText(file.string());
    w.SaveTariff(true);
    ASSERT_TRUE(fs::exists(file));
    w.DTextBox(11, 0)->setText("0");
    ui.scriptText(file.string());
    w.LoadTariff();
    EXPECT_EQ(w.DTextBox(11, 0)->text(), "0.77");
    EXPECT_TRUE(w.DTextBox(11, 0)->isVisible());

    Child<QLineEdit>(w, "Namn")->setText("Favorit A");
    w.AddToFavourites();
    EXPECT_EQ(w.favouriteItem(1)->text(), "Favorit A");
    EXPECT_TRUE(w.favouriteItem(1)->isVisible());
    EXPECT_FALSE(w.favouriteItem(2)->isVisible());
    w.OpenFavourite(0);
    EXPECT_EQ(w.DTextBox(11, 0)->isVisible(), false);  // the standard tariff: two periods
    w.OpenFavourite(1);
    EXPECT_EQ(w.DTextBox(11, 0)->text(), "0.77");
}

// ---- the supply-temperature dialog as a user reaches it ----

// Runs `answer` on the modal window of kind W that a click opens, once it
// is shown; false when no such window showed.
template <class W>
bool Answer(QPushButton* button, std::function<void(W&)> answer) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!d) return;
        shown = true;
        EXPECT_TRUE(d->isVisible());
        answer(*d);
    });
    button->click();
    QCoreApplication::processEvents();
    return shown;
}

struct SubstationTemperatures : test::DesktopOverSession {
    struct Shown {
        QString power, flow, ret, supply;
        int split;
    };
    static Shown Read(DistrictHeatingTempForm& d) {
        return {Child<QLineEdit>(d, "DimEffekt")->text(), Child<QLineEdit>(d, "DimFlode")->text(),
                Child<QLineEdit>(d, "DimReturtemp")->text(), Child<QLineEdit>(d, "Framledningstemp_0")->text(),
                Child<QComboBox>(d, "Uppdelning")->currentIndex()};
    }
    static void Fill(DistrictHeatingTempForm& d, const Shown& v) {
        Type(d, "DimEffekt", v.power);
        Type(d, "DimFlode", v.flow);
        Type(d, "DimReturtemp", v.ret);
        Type(d, "Framledningstemp_0", v.supply);
        Child<QComboBox>(d, "Uppdelning")->setCurrentIndex(v.split);
    }
};

// Heat supply ("MNU_HeatGeneration"), the manual tariff of the unit, its
// "Tariff" button, then "Supply temperature": the dialog shows the tariff's
// substation data; Cancel keeps them, OK puts the typed ones into the tariff
// being edited, which "Save tariff as..." files; the tariff's and the
// editor's OKs then take the tariff into the project and recalculate.
TEST_F(SubstationTemperatures, TheDialogFromTheTariffWindowEditsTheTariffThatIsFiled) {
    const Taxesystem_man_Class start = session->project().supply.EnergySupply.Unit(1)->Price.Taxa_man;
    main->item("MNU_HeatGeneration")->trigger();
    auto* w = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    w->tariffFavourites = tmp.path() / "favourites";
    Child<QRadioButton>(*w, "TaxeOption_2")->click();
    QPushButton* taxa = Child<QPushButton>(*w, "TaxaEdit");
    ASSERT_TRUE(taxa->isVisible());
    const fs::path file = tmp.path() / "central.xml";
    const Shown typed{"60", "0,3", "40", "90", 1};

    const bool tariffShown = Answer<Fjarrvarmetaxa_man>(taxa, [&](Fjarrvarmetaxa_man& t) {
        QPushButton* temps = Child<QPushButton>(t, "FramledningsTemp_Command");
        ASSERT_TRUE(temps->isVisible());
        Shown first{};
        EXPECT_TRUE(Answer<DistrictHeatingTempForm>(temps, [&](DistrictHeatingTempForm& d) {
            first = Read(d);
            Fill(d, typed);
            Press(d, "Cancel");
        }));
        // What the project's tariff holds, in the program's plain number form.
        EXPECT_EQ(first.power.toDouble(), start.DimensioneradEffekt);
        EXPECT_FLOAT_EQ(first.flow.toFloat(), start.DimensioneratFlöde);
        EXPECT_EQ(first.ret.toDouble(), start.DimensioneradReturtemp);
        EXPECT_EQ(first.split, start.FramledningsUppdelning);
        EXPECT_EQ(first.supply.toDouble(), start.Framledningstemp(0));
        // Cancel kept them; OK takes the typed ones.
        EXPECT_TRUE(Answer<DistrictHeatingTempForm>(temps, [&](DistrictHeatingTempForm& d) {
            const Shown again = Read(d);
            EXPECT_EQ(again.power, first.power);
            EXPECT_EQ(again.flow, first.flow);
            EXPECT_EQ(again.split, first.split);
            Fill(d, typed);
            Save(d, "DistrictHeatingTempForm.png");
            Press(d, "ok");
        }));
        EXPECT_TRUE(Answer<DistrictHeatingTempForm>(temps, [&](DistrictHeatingTempForm& d) {
            const Shown again = Read(d);
            EXPECT_EQ(again.power, "60");
            EXPECT_EQ(again.flow, "0.3");
            EXPECT_EQ(again.ret, "40");
            EXPECT_EQ(again.supply, "90");
            EXPECT_EQ(again.split, 1);
            Press(d, "Cancel");
        }));
        ui.scriptText(file.string());
        QAction* saveAs = t.findChild<QAction*>("MnusaveAs");
        ASSERT_NE(saveAs, nullptr);
        saveAs->trigger();
        t.DTextBox(1, 0)->setText("0,4");
        Press(t, "ok");
    });
    ASSERT_TRUE(tariffShown);

    // The filed tariff holds the substation as typed.
    ASSERT_TRUE(fs::exists(file));
    Taxesystem_man_Class filed;
    ASSERT_TRUE(LoadTariffFile(file, filed, ui, {}));
    EXPECT_FLOAT_EQ(filed.DimensioneradEffekt, 60);
    EXPECT_FLOAT_EQ(filed.DimensioneratFlöde, 0.3f);
    EXPECT_FLOAT_EQ(filed.DimensioneradReturtemp, 40);
    EXPECT_EQ(filed.FramledningsUppdelning, 1);
    EXPECT_FLOAT_EQ(filed.Framledningstemp(0), 90);

    // Nothing reached the project before the heat-supply editor's OK.
    EXPECT_TRUE(session->project().supply.EnergySupply.Unit(1)->Price.Taxa_man == start);
    EXPECT_FALSE(session->Changed());
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    const PrimärEnergiUnits& stored = *session->project().supply.EnergySupply.Unit(1);
    EXPECT_EQ(stored.Price.TaxeSystem, 2);
    EXPECT_FLOAT_EQ(stored.Price.Taxa_man.Energiavgift(1), 0.4f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// Heat supply from the menu, the unit's manual tariff and its "Tariff"
// button: the tariff window's Cancel keeps the project's tariff through the
// editor's OK; its OK takes the typed fees into the project, which the
// editor's OK calculates again with them.
TEST_F(SubstationTemperatures, TheTariffWindowsOkReachesTheProjectAndItsCancelKeepsTheTariff) {
    const Primärenergi& set = session->project().supply.EnergySupply;
    const Taxesystem_man_Class start = set.Unit(1)->Price.Taxa_man;
    auto heatSupply = [&]() -> EnergiTillforsel_2* {
        main->item("MNU_HeatGeneration")->trigger();
        auto* w = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
        if (w) w->tariffFavourites = tmp.path() / "favourites";
        return w;
    };
    auto typeFees = [](Fjarrvarmetaxa_man& t) {
        t.DTextBox(1, 0)->setText("0,9");
        t.DTextBox(2, 4)->setText("700");
    };

    EnergiTillforsel_2* w = heatSupply();
    ASSERT_NE(w, nullptr);
    Child<QRadioButton>(*w, "TaxeOption_2")->click();
    ASSERT_TRUE(Answer<Fjarrvarmetaxa_man>(Child<QPushButton>(*w, "TaxaEdit"), [&](Fjarrvarmetaxa_man& t) {
        typeFees(t);
        Press(t, "Cancel");
    }));
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_EQ(set.Unit(1)->Price.TaxeSystem, 2);  // the option chosen in the editor
    EXPECT_TRUE(set.Unit(1)->Price.Taxa_man == start);

    w = heatSupply();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Child<QRadioButton>(*w, "TaxeOption_2")->isChecked());
    ASSERT_TRUE(Answer<Fjarrvarmetaxa_man>(Child<QPushButton>(*w, "TaxaEdit"), [&](Fjarrvarmetaxa_man& t) {
        typeFees(t);
        Press(t, "ok");
    }));
    // The editor's Cancel would still keep it: nothing reached the project yet.
    EXPECT_TRUE(set.Unit(1)->Price.Taxa_man == start);
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_EQ(set.Unit(1)->Price.TaxeSystem, 2);
    EXPECT_FLOAT_EQ(set.Unit(1)->Price.Taxa_man.Energiavgift(1), 0.9f);
    EXPECT_FLOAT_EQ(set.Unit(1)->Price.Taxa_man.Effektavgift(2), 700.0f);
    EXPECT_TRUE(session->Changed());
    // Calculated again, on the set with the edited tariff.
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    const auto& run = session->project().run.SupplyRun.EnergySupply;
    ASSERT_NE(run.Unit(1), nullptr);
    EXPECT_FLOAT_EQ(run.Unit(1)->Price.Taxa_man.Energiavgift(1), 0.9f);
}

// The tariff window and its supply-temperature dialog opened from the heat
// supply's "Tariff" button speak the program's language only.
struct SubstationLanguage : test::DesktopOverSession, ::testing::WithParamInterface<test::ShownLanguage> {
    SubstationLanguage() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
};

TEST_P(SubstationLanguage, TheTariffWindowAndTheDialogFromTheHeatSupplySpeakTheChosenLanguage) {
    main->item("MNU_HeatGeneration")->trigger();
    auto* w = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    w->tariffFavourites = tmp.path() / "favourites";
    Child<QRadioButton>(*w, "TaxeOption_2")->click();
    std::vector<test::ShownText> shown;
    const bool tariffShown = Answer<Fjarrvarmetaxa_man>(Child<QPushButton>(*w, "TaxaEdit"), [&](Fjarrvarmetaxa_man& t) {
        shown = test::WindowTexts(t, "tariff");
        shown.push_back({"tariff title", t.windowTitle().toStdString()});
        EXPECT_TRUE(Answer<DistrictHeatingTempForm>(Child<QPushButton>(t, "FramledningsTemp_Command"),
                                                    [&](DistrictHeatingTempForm& d) {
                                                        const auto more = test::WindowTexts(d, "supply temperatures");
                                                        shown.insert(shown.end(), more.begin(), more.end());
                                                        shown.push_back({"supply temperatures title",
                                                                         d.windowTitle().toStdString()});
                                                        Press(d, "Cancel");
                                                    }));
        // The name the program gave the standard tariff is in the language too.
        shown.push_back({"tariff name", Child<QLineEdit>(t, "Namn")->text().toStdString()});
        Press(t, "Cancel");
    });
    ASSERT_TRUE(tariffShown);
    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});
    Press(*w, "Cancel");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SubstationLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
