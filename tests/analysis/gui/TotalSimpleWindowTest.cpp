// The simple measures analysis as a user reaches it: "Totalanalys" in the
// economy menu, the base building stored, the building changed (the heat
// bought at half the price) and recalculated, the variant added; its saving
// is half the base's heat cost and its present value and internal rate are
// those of the saving against the investment, worked by hand. The places
// are edited, the building is saved for a place without the project
// changing its own file, and the analysis goes to a .tos file and back.
#include "analysis/gui/TotalSimpleWindow.h"

#include "analysis/EconomiClass.h"
#include "platform/AtomicFile.h"

#include <DesktopFixture.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct TotalSimple : test::DesktopOverSession {
    Total_Simple_Form* open() {
        QAction* a = main->item("MNUTotalSimple");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        return qobject_cast<Total_Simple_Form*>(main->programWindow("Total_Simple_Form"));
    }
    // The heat bought this run, in kr (every unit, both day parts, every use).
    double heatCost() const {
        const auto& set = session->project().run.SupplyRun.EnergySupply;
        double kr = 0;
        for (int u = 1; u <= set.NrOfUnits; ++u)
            for (int p = 1; p <= 2; ++p)
                for (int use = 1; use <= 3; ++use) kr += set.Energy(p, use, 4, u);
        return kr;
    }
};

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setText(text);
}

TEST_F(TotalSimple, AVariantShowsItsSavingPresentValueAndRate) {
    Total_Simple_Form* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->button("NewMeasure")->isVisible());
    w->button("Grund_Command")->click();
    EXPECT_TRUE(w->button("NewMeasure")->isVisible());
    const double baseCost = heatCost();
    ASSERT_GT(baseCost, 0);

    // The measure: the heat at half its price.
    auto unit = session->project().supply.EnergySupply.Unit(1);
    unit->Price.SetValue(unit->Price.Value() / 2);
    ASSERT_TRUE(session->Calculate("Pris").ok);
    EXPECT_NEAR(heatCost(), baseCost / 2, 1e-3 * baseCost);

    w->button("NewMeasure")->click();
    EXPECT_TRUE(w->measureBox()->isVisible());
    Type(w->box("Name_Text_1"), "Billigare värme");
    Type(w->box("Investeringskostnads_Text"), "tio");
    w->button("ok_1")->click();
    EXPECT_EQ(w->form().analysis().Measures_NrOf(), 0);  // refused, told
    ASSERT_FALSE(ui.said().empty());
    Type(w->box("Investeringskostnads_Text"), "20");
    Type(w->box("LifeTime_Text"), "10");
    w->button("ok_1")->click();
    ASSERT_EQ(w->table()->rowCount(), 1);
    EXPECT_EQ(w->table()->item(0, 0)->text(), QString::fromUtf8("Billigare värme"));

    // Saving in kkr a year; present value over 10 years at the project's interest.
    const double B = baseCost / 2 / 1000;
    EXPECT_NEAR(w->table()->item(0, 1)->text().toDouble(), B, 0.002);
    const double r = EconomySettingsOf(session->project().economy).InterestRate / 100.0;
    const double annuity = (1 - std::pow(1 + r, -10)) / r;
    const auto* m = w->form().analysis().MeasureAt(1);
    EXPECT_NEAR(m->NUValue, B * annuity - 20, 0.01 * B * annuity);
    // The rate at which the ten savings pay the 20 kkr back: annuity factor 20 / B.
    const double rate = m->InternalRent / 100.0;
    if (B * 10 > 20) { EXPECT_NEAR((1 - std::pow(1 + rate, -10)) / rate, 20 / B, 0.01 * 20 / B); }
}

TEST_F(TotalSimple, PlacesAreEditedSavedForAndFiled) {
    Total_Simple_Form* w = open();
    ASSERT_NE(w, nullptr);
    w->button("Grund_Command")->click();
    for (const char* name : {"Fönster", "Tak"}) {
        w->button("NewMeasure")->click();
        Type(w->box("Name_Text_1"), QString::fromUtf8(name));
        w->button("ok_1")->click();
    }
    ASSERT_EQ(w->form().analysis().Measures_NrOf(), 2);
    Type(w->box("Name_Text_0"), "Test");

    w->button("Command1")->click();
    EXPECT_TRUE(w->editBox()->isVisible());
    ASSERT_EQ(w->places()->count(), 3);
    EXPECT_EQ(w->places()->item(2)->text(), QString::fromUtf8("Åtgärd nr 2"));
    w->places()->setCurrentRow(2);
    EXPECT_FALSE(w->button("Down_Command")->isVisible());
    EXPECT_TRUE(w->button("Upp_Command")->isVisible());

    // The building for place 2: a copy in TOTAL/Test; the project keeps its file.
    const std::string before = session->files().Ps_AktuelProjectFile;
    w->button("KD7")->click();
    const fs::path copy = tmp.path() / "data" / "TOTAL" / "Test" / "Fil_002.kd7";
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, before);
    Type(w->box("Name_Text_0"), "../x");
    w->button("KD7")->click();
    EXPECT_FALSE(fs::exists(tmp.path() / "data" / "x"));
    Type(w->box("Name_Text_0"), "Test");

    ui.scriptAnswer(AnswerYes);
    w->button("Delete")->click();
    EXPECT_TRUE(ui.saidContaining("Vill du ta bort åtgärd nr2 Åtgärd nr 2?"));
    EXPECT_EQ(w->places()->count(), 2);
    EXPECT_EQ(w->places()->currentRow(), 1);  // the last entry
    ui.scriptAnswer(AnswerNo);  // do not keep the changes
    w->button("Cancel_0")->click();
    EXPECT_EQ(w->form().analysis().Measures_NrOf(), 2);

    // A work file travels with the analysis and comes back byte for byte.
    const fs::path work = tmp.path() / "data" / "TOTAL";
    WriteFileAtomic(work / "File_1.kd7", std::string_view("building"));
    const fs::path file = tmp.path() / "a.tos";
    w->storeToFile(file);
    fs::remove(work / "File_1.kd7");
    WriteFileAtomic(work / "File_7.kd7", std::string_view("stray"));
    ui.scriptAnswer(AnswerYes);
    w->loadFromFile(file);
    EXPECT_EQ(ReadFileText(work / "File_1.kd7"), "building");
    EXPECT_FALSE(fs::exists(work / "File_7.kd7"));
    EXPECT_EQ(w->form().analysis().Measures_NrOf(), 2);
    EXPECT_EQ(w->form().analysis().MeasureAt(1)->Name, "Fönster");  // the editing was not kept
    EXPECT_FALSE(w->button("NewMeasure")->isVisible());  // the base is stored again first
    // A damaged file changes nothing.
    WriteFileAtomic(tmp.path() / "bad.tos", std::string_view("xx"));
    w->loadFromFile(tmp.path() / "bad.tos");
    EXPECT_EQ(ReadFileText(work / "File_1.kd7"), "building");
}

}  // namespace
}  // namespace kd7
