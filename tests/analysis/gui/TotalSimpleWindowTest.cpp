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
#include "platform/XlsxReader.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>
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

// The bars of the diagram window, series by series.
std::vector<std::vector<double>> Bars(QDialog* diagram) {
    std::vector<std::vector<double>> out;
    auto* view = diagram ? diagram->findChild<QChartView*>("DiagramView") : nullptr;
    if (!view) return out;
    for (QAbstractSeries* s : view->chart()->series())
        if (auto* bars = qobject_cast<QBarSeries*>(s))
            for (QBarSet* set : bars->barSets()) {
                out.emplace_back();
                for (int i = 0; i < set->count(); ++i) out.back().push_back(set->at(i));
            }
    return out;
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
    EXPECT_EQ(w->places()->item(2)->text(), "Measure no 2");  // the program's name, in the run's language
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
    EXPECT_TRUE(ui.saidContaining("Do you want to delete measure no. 2 Measure no 2?"));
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

// Two variants of the heat price: half and a quarter of the base's. The
// row boxes choose what the diagrams and the export show; the diagrams'
// bars are the table's figures (the saving half and three quarters of the
// base's heat cost, the bought energy the same before and after, as only
// the price changed); the export reads back; "Välj denna." takes the
// variant's building back into the project after asking.
TEST_F(TotalSimple, DiagramsExportAndChoosingAVariant) {
    Total_Simple_Form* w = open();
    ASSERT_NE(w, nullptr);
    w->button("Grund_Command")->click();
    const double baseCost = heatCost();
    auto unit = session->project().supply.EnergySupply.Unit(1);
    const float price = unit->Price.Value();
    const std::pair<const char*, float> variants[] = {{"Halva priset", price / 2}, {"Kvarts pris", price / 4}};
    for (const auto& [name, p] : variants) {
        session->project().supply.EnergySupply.Unit(1)->Price.SetValue(p);
        ASSERT_TRUE(session->Calculate("Pris").ok);
        w->button("NewMeasure")->click();
        Type(w->box("Name_Text_1"), QString::fromUtf8(name));
        Type(w->box("Investeringskostnads_Text"), "20");
        w->button("ok_1")->click();
    }
    ASSERT_EQ(w->table()->rowCount(), 2);
    const fs::path work = tmp.path() / "data" / "TOTAL";
    for (int i : {1, 2}) EXPECT_TRUE(fs::is_regular_file(work / w->form().analysis().MeasureAt(i)->Filename)) << i;

    // Nothing ticked: told, no diagram.
    for (int r : {0, 1}) w->table()->item(r, 0)->setCheckState(Qt::Unchecked);
    w->button("Command2")->click();
    EXPECT_EQ(w->diagram(), nullptr);
    EXPECT_FALSE(ui.messages().empty());
    w->table()->item(1, 0)->setCheckState(Qt::Checked);

    w->button("Command2")->click();
    auto bars = Bars(w->diagram());
    ASSERT_EQ(bars.size(), 3u);  // saving, investment, present value
    ASSERT_EQ(bars[0].size(), 1u);
    EXPECT_NEAR(bars[0][0], baseCost * 3 / 4 / 1000, 0.002 + 1e-4 * baseCost);
    EXPECT_NEAR(bars[1][0], 20, 1e-6);
    EXPECT_NEAR(bars[2][0], w->table()->item(1, 3)->text().toDouble(), 0.1);
    w->button("Command4")->click();
    bars = Bars(w->diagram());
    ASSERT_EQ(bars.size(), 2u);  // before, after
    ASSERT_EQ(bars[0].size(), 1u);
    EXPECT_GT(bars[0][0], 0);
    EXPECT_NEAR(bars[1][0], bars[0][0], 1e-4 * bars[0][0]);

    // The export: the ticked row with its inputs.
    const fs::path xlsx = tmp.path() / "total.xlsx";
    ui.scriptText(xlsx.string());
    w->button("Command3")->click();
    ASSERT_TRUE(fs::is_regular_file(xlsx));
    const XlsxReader book = XlsxReader::Open(xlsx);
    EXPECT_EQ(std::get<std::string>(book.Cell(3, 1)), "Name");  // the English heads
    EXPECT_EQ(std::get<std::string>(book.Cell(4, 1)), "Kvarts pris");
    EXPECT_NEAR(std::get<double>(book.Cell(4, 2)), baseCost * 3 / 4 / 1000, 0.002 + 1e-4 * baseCost);
    EXPECT_NEAR(std::get<double>(book.Cell(4, 3)), 20, 1e-6);
    EXPECT_NEAR(std::get<double>(book.Cell(4, 7)), 50, 1e-6);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(book.Cell(5, 1)));
    EXPECT_FALSE(w->exportTable(tmp.path() / "no such folder" / "x.xlsx"));

    // "Välj denna." on the half price: No keeps the project, Yes takes it and recalculates.
    session->project().supply.EnergySupply.Unit(1)->Price.SetValue(price);
    ASSERT_TRUE(session->Calculate("Pris").ok);
    const std::string file = session->files().Ps_AktuelProjectFile;
    auto* choose = w->table()->findChild<QPushButton*>("Select_Alternative_0");
    ASSERT_NE(choose, nullptr);
    ui.scriptAnswer(AnswerNo);
    choose->click();
    EXPECT_FLOAT_EQ(session->project().supply.EnergySupply.Unit(1)->Price.Value(), price);
    ui.scriptAnswer(AnswerYes);
    choose->click();
    EXPECT_FLOAT_EQ(session->project().supply.EnergySupply.Unit(1)->Price.Value(), price / 2);
    EXPECT_NEAR(heatCost(), baseCost / 2, 1e-3 * baseCost);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file);
    // A variant whose building is gone is told; the project stays.
    fs::remove(work / w->form().analysis().MeasureAt(2)->Filename);
    ui.clear();
    w->table()->findChild<QPushButton*>("Select_Alternative_1")->click();
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_FLOAT_EQ(session->project().supply.EnergySupply.Unit(1)->Price.Value(), price / 2);
}

// The window in the chosen language only: its buttons, the measure box, the
// editing box with the names the program gives, the menu, and the message
// of a box that holds no number.
struct TotalSimpleLanguage : TotalSimple, ::testing::WithParamInterface<test::ShownLanguage> {
    TotalSimpleLanguage() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
};

TEST_P(TotalSimpleLanguage, EveryBoxSpeaksTheChosenLanguageOnly) {
    const bool english = GetParam() == test::ShownLanguage::English;
    Total_Simple_Form* w = open();
    ASSERT_NE(w, nullptr);
    std::vector<test::ShownText> shown = test::WindowTexts(*w, "Total_Simple_Form");
    w->button("Grund_Command")->click();
    w->button("NewMeasure")->click();
    QCoreApplication::processEvents();
    auto add = [&shown](const std::vector<test::ShownText>& t) { shown.insert(shown.end(), t.begin(), t.end()); };
    add(test::WindowTexts(*w, "measure box"));
    Type(w->box("Maintenance_Text"), "x");
    ui.clear();
    w->button("ok_1")->click();
    add(test::SaidTexts(ui, 0, "refused"));
    EXPECT_TRUE(ui.saidContaining(english ? "Maintenance cost" : "Underhållskostnad"));
    Type(w->box("Maintenance_Text"), "0");
    w->button("ok_1")->click();
    w->button("Command1")->click();
    ASSERT_EQ(w->places()->count(), 2);
    EXPECT_EQ(w->places()->item(0)->text().toStdString(), english ? "Base building" : "Utgångsbyggnad");
    EXPECT_EQ(w->places()->item(1)->text().toStdString(), english ? "Measure no 1" : "Åtgärd nr 1");
    w->places()->setCurrentRow(1);
    QCoreApplication::processEvents();
    add(test::WindowTexts(*w, "editing box"));
    const struct {
        const char* where;
        const char* english;
        const char* swedish;
    } expected[] = {
        {"editing box/Delete", "Delete", "Ta bort"},
        {"editing box/Cancel_0", "Cancel", "Avbryt"},
        {"Total_Simple_Form/NameLabel", "Name of the total analysis", "Namn på totalanalys"},
    };
    for (const auto& e : expected) {
        const std::string want = english ? e.english : e.swedish;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const test::ShownText& t) { return t.where == e.where && t.text == want; }))
            << e.where << " should read '" << want << "'";
    }
    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TotalSimpleLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return info.param == test::ShownLanguage::English ? "English" : "Swedish";
                         });

}  // namespace
}  // namespace kd7
