// The horizon windows offscreen: opened on a small project, they show the
// project's horizon, take typed values with either decimal sign, and OK
// writes the working copy back (Cancel does not).
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/HorizontalShadingW1.h"
#include "platform/gui/QtDrawingSurface.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"

#include "DisabledControls.h"
#include "TabOrder.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace kd7 {
namespace {

struct FakeHost : HorizonHost {
    KD7module p;
    EditingState editingState;
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
    std::vector<std::string> changes;
    int deleteShown = 0, collectorCalls = 0;
    std::vector<std::pair<std::string, int>> opened;

    FakeHost() {
        ctx.decimalSign = ",";
        ctx.thousandSign = " ";
        ctx.languageText = [](int n) {
            if (n == 7594) return std::string("Horisont");
            if (n == 7595) return std::string("Ny horisontdel");
            if (n == 7596) return std::string("Horisontdel");
            return "<" + std::to_string(n) + ">";
        };
        p.climate.tables.MyClimate.Latitude = 59.33f;
        p.envelope.BuildingHorizon.reset("Horisont");
        p.envelope.CollectorHorizon.reset("Horisont");
    }
    KD7module& project() override { return p; }
    EditingState& editing() override { return editingState; }
    UserDialogs& dialogs() override { return ui; }
    const NumericInputContext& numericInput() override { return ctx; }
    void showHorizonDelete() override { ++deleteShown; }
    void inputChanged(const std::string& name) override { changes.push_back(name); }
    void collectorHorizonChanged() override { ++collectorCalls; }
    void openHorizonEditor(int kind, QWidget*) override { opened.emplace_back("editor", kind); }
    void openSimpleHorizon(int kind, QWidget*) override { opened.emplace_back("simple", kind); }
};

template <typename T>
T* Find(QWidget& w, const QString& name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name + ".png"));
}

void Type(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
}

// Adds a part through the point editor as the user does.
void AddPart(HorizontalShading& w, const QStringList& values) {
    Find<QPushButton>(w, "Add")->click();
    const int index[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
    for (int i = 0; i < values.size(); ++i)
        Type(Find<QLineEdit>(w, QString("PunktEditor_Value_%1").arg(index[i])), values[i]);
    Find<QPushButton>(w, "ok")->click();
}

// Share of pixels of a region of the diagram (user coordinates) that are black.
double BlackShare(const QImage& img, double x1, double x2, double y1, double y2) {
    int black = 0, all = 0;
    for (double x = x1; x <= x2; x += 1)
        for (double y = y1; y <= y2; y += 1) {
            const int px = static_cast<int>((x + 190) / 380 * img.width());
            const int py = static_cast<int>((110 - y) / 120 * img.height());
            const QColor c = img.pixelColor(px, py);
            ++all;
            if (c.red() < 40 && c.green() < 40 && c.blue() < 40) ++black;
        }
    return static_cast<double>(black) / all;
}

TEST(HorizontalShading, OpensOnTheBuildingsHorizonAndCommitsAnAddedPart) {
    FakeHost host;
    auto w = std::make_unique<HorizontalShading>(host, 1);
    w->show();
    EXPECT_EQ(host.editingState.EditHorizon.HorizonName, "Horisont för byggnad");
    EXPECT_EQ(Find<QListWidget>(*w, "PointList")->count(), 1);
    // Factors of an open horizon, in the program's decimal sign.
    EXPECT_EQ(Find<QLineEdit>(*w, "ShFak1_0")->text(), "1,0000");
    EXPECT_FALSE(Find<QPushButton>(*w, "Del")->isVisible());

    // A wall in the south up to 30 degrees, typed with both decimal signs.
    AddPart(*w, {"-45", "45", "30,0", "30.0", "0", "0", "1", "1", "1", "1"});
    EXPECT_EQ(Find<QListWidget>(*w, "PointList")->count(), 2);
    EXPECT_FALSE(Find<QWidget>(*w, "PunktEditor")->isVisible());
    EXPECT_EQ(w->EditMode, 0);
    EXPECT_EQ(host.editingState.EditHorizon.Calculated, 1);
    ASSERT_NE(host.editingState.EditHorizon.Part(1), nullptr);
    EXPECT_FLOAT_EQ(host.editingState.EditHorizon.Part(1)->TopAngleLow, 30);
    EXPECT_FLOAT_EQ(host.editingState.EditHorizon.Part(1)->TopAngleHigh, 30);
    // The south facade loses most winter sun behind the wall.
    EXPECT_LT(host.editingState.EditHorizon.ShadingFactors(1, 1, 2), 0.5f);
    EXPECT_EQ(host.p.envelope.BuildingHorizon.NrOfPart(), 0);  // not yet committed

    // The diagram shows the wall: blocked below 30 degrees in the south,
    // open above it and in the west.
    const QImage img = Find<PictureBox>(*w, "DRW")->image();
    EXPECT_GT(BlackShare(img, 8, 35, 3, 25), 0.7);
    EXPECT_LT(BlackShare(img, 8, 35, 60, 85), 0.1);
    EXPECT_LT(BlackShare(img, 100, 140, 60, 85), 0.1);
    Shot(*w, "HorizontalShading");

    Find<QPushButton>(*w, "ok")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(host.p.envelope.BuildingHorizon.NrOfPart(), 1);
    EXPECT_EQ(host.p.envelope.BuildingHorizon.HorizonName, "Horisont för byggnad");
    EXPECT_EQ(host.changes, std::vector<std::string>{"Horizontalshading 1"});
    EXPECT_EQ(host.deleteShown, 1);
    EXPECT_EQ(host.collectorCalls, 0);
}

TEST(HorizontalShading, CancelLeavesTheProjectAndUncalculatedChangesAsk) {
    FakeHost host;
    {
        HorizontalShading w(host, 1);
        w.show();
        AddPart(w, {"-45", "45", "30", "30", "0", "0", "1", "1", "1", "1"});
        Find<QPushButton>(w, "Cancel")->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(host.p.envelope.BuildingHorizon.NrOfPart(), 0);
        EXPECT_TRUE(host.changes.empty());
    }
    // OK on changes not calculated: Cancel keeps the window, No commits.
    HorizontalShading w(host, 1);
    w.show();
    host.editingState.EditHorizon.Calculated = 0;
    host.editingState.EditHorizon.HorizonActive = 1;
    host.ui.scriptAnswer(AnswerCancel);
    Find<QPushButton>(w, "ok")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(host.ui.saidContaining("Dina ändringar är inte beräknade. Vill du beräkna?"));
    host.ui.scriptAnswer(AnswerNo);
    Find<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.changes.size(), 1u);
}

TEST(HorizontalShading, TheCollectorsHorizonGoesBackWithoutABuildingCalculation) {
    FakeHost host;
    HorizontalShading w(host, 2);
    w.show();
    EXPECT_EQ(host.editingState.EditHorizon.HorizonName, "Horisont för solfångare");
    // Typing a factor turns the manual mode on and covers the part editing.
    Type(Find<QLineEdit>(w, "ShFak2_1"), "0,25");
    EXPECT_TRUE(Find<QCheckBox>(w, "Manual")->isChecked());
    EXPECT_TRUE(Find<QWidget>(w, "Hide2")->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "Simulate")->isVisible());
    Shot(w, "HorizontalShading_Manual");
    Find<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.collectorCalls, 1);
    EXPECT_TRUE(host.changes.empty());
    EXPECT_EQ(host.p.envelope.CollectorHorizon.ManualFactors, 1);
    EXPECT_FLOAT_EQ(host.p.envelope.CollectorHorizon.ShadingFactors(1, 1, 2), 0.25f);  // direct, south, winter
    EXPECT_EQ(host.p.envelope.BuildingHorizon.ManualFactors, 0);
}

TEST(HorizontalShading, PutToTheProgramWritesEachDirectionIntoItsOwnSlot) {
    FakeHost host;
    const float sentinel = -5;
    for (int d = -1; d <= 4; ++d)
        for (int s = 0; s <= 1; ++s) {
            host.p.building.Bv_ShadeFaktorDir(d, s) = sentinel;
            host.p.building.Bv_ShadeFaktorDiff(d, s) = sentinel;
            host.p.building.Bv_ShadeOnTemp(d, s) = sentinel;
        }
    HorizontalShading w(host, 1);
    w.show();
    Type(Find<QLineEdit>(w, "ShFak1_4"), "0,1");   // diffuse winter
    Type(Find<QLineEdit>(w, "ShFak2_4"), "0.2");   // direct winter
    Type(Find<QLineEdit>(w, "ShFak3_4"), "0,3");   // diffuse summer
    Type(Find<QLineEdit>(w, "ShFak4_4"), "0.4");   // direct summer
    Find<QPushButton>(w, "PutToTheProgram_4")->click();
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDir(4, 0), 0.2f);  // north facade
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDir(4, 1), 0.4f);
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDiff(4, 0), 0.1f);
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDiff(4, 1), 0.3f);
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeOnTemp(4, 0), 0);
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeOnTemp(4, 1), 20);
    for (int d = -1; d <= 3; ++d) EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDir(d, 0), sentinel) << d;

    Find<QPushButton>(w, "PutToTheProgram_0")->click();  // the horizontal surface: the roof slot
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDir(0, 0), 1);
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDir(-1, 0), sentinel);
    EXPECT_FLOAT_EQ(host.p.building.Bv_ShadeFaktorDir(1, 0), sentinel);
}

TEST(HorizontalShading, AHorizonFileReadsBackAndABadFileChangesNothing) {
    FakeHost host;
    test::TempDir dir;
    const auto file = dir.path() / "horisont.txt";
    {
        HorizontalShading w(host, 1);
        w.show();
        AddPart(w, {"-45", "45", "30", "30", "0", "0", "1", "1", "1", "1"});
        host.ui.scriptText(file.string());
        Find<QPushButton>(w, "Save")->click();
        Find<QPushButton>(w, "Cancel")->click();
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    HorizontalShading w(host, 1);
    w.show();
    EXPECT_EQ(Find<QListWidget>(w, "PointList")->count(), 1);
    host.ui.scriptAnswer(AnswerYes);
    host.ui.scriptText(file.string());
    Find<QPushButton>(w, "load")->click();
    EXPECT_EQ(Find<QListWidget>(w, "PointList")->count(), 2);
    EXPECT_EQ(host.editingState.EditHorizon.NrOfPart(), 1);

    const auto bad = dir.path() / "bad.txt";
    std::filesystem::copy_file(file, bad);
    std::filesystem::resize_file(bad, 40);
    const ShadingFactor before = host.editingState.EditHorizon;
    host.ui.clear();
    host.ui.scriptAnswer(AnswerYes);
    host.ui.scriptText(bad.string());
    Find<QPushButton>(w, "load")->click();
    EXPECT_TRUE(host.ui.saidContaining("Error in Class:HorizontalShading,Proc:load_Click"));
    EXPECT_TRUE(host.editingState.EditHorizon == before);
}

TEST(HorizontalShading, PartListButtonsAndHelpStayInsideTheWindow) {
    FakeHost host;
    HorizontalShading w(host, 1);
    w.resize(900, 700);
    w.show();
    auto* list = Find<QListWidget>(w, "PointList");
    list->setCurrentRow(0);
    w.PointList_Click();
    EXPECT_TRUE(Find<QPushButton>(w, "Change")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(w, "Del")->isVisible());
    w.PointList_DblClick();
    EXPECT_TRUE(Find<QPushButton>(w, "Del")->isVisible());
    // Deleting part 0 leaves the list as it was.
    Find<QPushButton>(w, "Del")->click();
    Find<QPushButton>(w, "ok")->click();
    EXPECT_EQ(list->count(), 1);

    Find<QPushButton>(w, "Questionmark_8")->click();
    auto* frame = Find<QWidget>(w, "QuestionAnserFrame");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_LE(frame->geometry().right(), w.width());
    EXPECT_TRUE(Find<QLabel>(w, "I2")->isVisible());
    Find<QPushButton>(w, "QuestionAnserCancel")->click();
    EXPECT_FALSE(frame->isVisible());

    // The angle help.
    Find<QPushButton>(w, "Command1")->click();
    Type(Find<QLineEdit>(w, "Buildingheight"), "10");
    Type(Find<QLineEdit>(w, "Shaddowheight"), "20");
    Type(Find<QLineEdit>(w, "Distance"), "20");
    EXPECT_EQ(Find<QLabel>(w, "AngleText_0")->text(), "Vinkel är 36,9 grader");
    Shot(w, "HorizontalShading_AngleHelp");
}

TEST(HorizontalShading, SwitchingToTheSimplifiedHorizonResetsTheBuildingsHorizon) {
    FakeHost host;
    host.p.envelope.BuildingHorizon.HorizonType = 5;
    host.p.envelope.BuildingHorizon.HorizonActive = 1;
    HorizontalShading w(host, 1);
    w.show();
    host.ui.scriptAnswer(AnswerNo);
    Find<QPushButton>(w, "Detalj")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(host.p.envelope.BuildingHorizon.HorizonType, 5);
    host.ui.scriptAnswer(AnswerYes);
    Find<QPushButton>(w, "Detalj")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.p.envelope.BuildingHorizon.HorizonType, 1);
    EXPECT_EQ(host.p.envelope.BuildingHorizon.HorizonActive, 0);
    EXPECT_EQ(host.opened, (std::vector<std::pair<std::string, int>>{{"simple", 1}}));
    EXPECT_EQ(host.p.envelope.CollectorHorizon.HorizonType, 1);  // untouched, as it was made
    EXPECT_TRUE(host.changes.empty());
}

TEST(HorizontalShading, OpensOnThePartListWithAddAsTheDefaultButton) {
    // The panels over the window come last in the tab order: were their
    // hidden buttons first, one would take Enter and the opening focus.
    FakeHost host;
    HorizontalShading w(host, 1);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.focusWidget(), Find<QListWidget>(w, "PointList"));
    EXPECT_TRUE(Find<QPushButton>(w, "Add")->isDefault());
    const std::vector<std::string> order = test::TabOrder(w);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "PointList");
    const std::vector<std::string> last = {"ok",       "Cancel",   "Stop", "Buildingheight", "Shaddowheight",
                                           "Distance", "Command2", "QuestionAnserCancel", "pc"};
    ASSERT_GE(order.size(), last.size());
    EXPECT_EQ(std::vector<std::string>(order.end() - static_cast<long>(last.size()), order.end()), last);
    // The factor table runs row by row, each row ending at its button.
    const auto row = std::find(order.begin(), order.end(), "ShFak1_2");
    ASSERT_NE(row, order.end());
    EXPECT_EQ(std::vector<std::string>(row, row + 5),
              (std::vector<std::string>{"ShFak1_2", "ShFak2_2", "ShFak3_2", "ShFak4_2", "PutToTheProgram_2"}));
}

TEST(HorizontalShadingW1, ShowsTypedAngleAndCommits) {
    FakeHost host;
    host.p.envelope.BuildingHorizon.Part(0)->TopAngleHigh = 15;
    host.p.envelope.BuildingHorizon.Part(0)->TopAngleLow = 15;
    HorizontalShadingW1 w(host, 1);
    w.show();
    auto* hights = Find<QLineEdit>(w, "Hights");
    EXPECT_EQ(hights->text(), "15");
    EXPECT_EQ(w.SimpleHorizon.HorizonActive, 0);
    Type(hights, "20,5");
    EXPECT_FLOAT_EQ(w.SimpleHorizon.Part(0)->TopAngleLow, 20.5f);
    EXPECT_EQ(w.SimpleHorizon.HorizonActive, 1);
    Shot(w, "HorizontalShadingW1");
    Find<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    const ShadingFactorData* base = host.p.envelope.BuildingHorizon.Part(0);
    EXPECT_FLOAT_EQ(base->TopAngleHigh, 20.5f);
    EXPECT_FLOAT_EQ(base->AngleLow, -180);
    EXPECT_FLOAT_EQ(base->OpacTopAngleLow, 1);
    EXPECT_EQ(host.p.envelope.BuildingHorizon.Calculated, 1);
    // A horizon of 20.5 degrees everywhere takes the low winter sun.
    EXPECT_LT(host.p.envelope.BuildingHorizon.ShadingFactors(1, 1, 2), 0.1f);
    EXPECT_EQ(host.changes, std::vector<std::string>{"Horizontalshading 2"});
    EXPECT_EQ(host.deleteShown, 1);
}

// OK with no angle typed stores nothing (not even the dialog's all-round
// part 0 or its name for the horizon) and still goes on as an OK does.
TEST(HorizontalShadingW1, OkWithoutATypedAngleKeepsTheHorizon) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        FakeHost host;
        const KD7module before = host.p;
        HorizontalShadingW1 w(host, kind);
        w.show();
        Find<QPushButton>(w, "ok")->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(host.p.envelope.BuildingHorizon == before.envelope.BuildingHorizon);
        EXPECT_TRUE(host.p.envelope.CollectorHorizon == before.envelope.CollectorHorizon);
        EXPECT_EQ(host.changes, kind == 2 ? std::vector<std::string>{} : std::vector<std::string>{"Horizontalshading 2"});
        EXPECT_EQ(host.collectorCalls, kind == 2 ? 1 : 0);
    }
}

TEST(HorizontalShadingW1, CancelAndDetailOfTheCollector) {
    FakeHost host;
    host.p.envelope.BuildingHorizon.HorizonActive = 1;
    {
        HorizontalShadingW1 w(host, 2);
        w.show();
        Type(Find<QLineEdit>(w, "Hights"), "12.5");
        Find<QPushButton>(w, "Cancel")->click();
        EXPECT_EQ(host.deleteShown, 1);
        EXPECT_FLOAT_EQ(host.p.envelope.CollectorHorizon.Part(0)->TopAngleHigh, 0);
    }
    const ShadingFactor building = host.p.envelope.BuildingHorizon;
    HorizontalShadingW1 w(host, 2);
    w.show();
    Type(Find<QLineEdit>(w, "Hights"), "12.5");
    Find<QPushButton>(w, "Detalj")->click();
    EXPECT_EQ(host.p.envelope.CollectorHorizon.HorizonType, 5);
    EXPECT_FLOAT_EQ(host.p.envelope.CollectorHorizon.Part(0)->TopAngleHigh, 12.5f);
    EXPECT_TRUE(host.p.envelope.BuildingHorizon == building);
    EXPECT_EQ(host.opened, (std::vector<std::pair<std::string, int>>{{"editor", 2}}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(host.changes.empty());
}


// A host that prints: what each window hands over, and nothing else.
struct PrintingHost : FakeHost {
    std::vector<ShadingFactor> printed;
    std::vector<int> kinds;
    std::vector<std::int16_t> coarse;
    bool canPrint() override { return true; }
    void printHorizon(const ShadingFactor& h, int kind, std::int16_t c) override {
        printed.push_back(h);
        kinds.push_back(kind);
        coarse.push_back(c);
    }
};

// Each window's print button is there where the program can print, usable,
// and not there at all where it cannot; never shown disabled.
TEST(HorizonPrint, ThePrintButtonIsThereOnlyWhereThereIsPrinting) {
    struct Case {
        const char* button;
        std::function<std::unique_ptr<QWidget>(HorizonHost&)> make;
    };
    const std::vector<Case> cases{
        {"Print", [](HorizonHost& h) { return std::make_unique<HorizontalShading>(h, 1); }},
        {"PrintIt", [](HorizonHost& h) { return std::make_unique<HorizontalShadingW1>(h, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (bool printing : {false, true}) {
            FakeHost plain;
            PrintingHost printer;
            HorizonHost& host = printing ? static_cast<HorizonHost&>(printer) : plain;
            std::unique_ptr<QWidget> w = c.make(host);
            w->show();
            auto* b = Find<QPushButton>(*w, c.button);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isVisible(), printing);
            EXPECT_TRUE(b->isEnabled());
            EXPECT_EQ(test::DisabledShown(w.get()).count(c.button), 0u);
        }
    }
}

// The simple dialog prints its own copy with the typed angle, calculated
// for that angle; the project's horizon stays as it was.
TEST(HorizonPrint, TheSimpleDialogPrintsTheTypedAngleCalculated) {
    PrintingHost host;
    HorizontalShadingW1 w(host, 2);
    w.show();
    Type(Find<QLineEdit>(w, "Hights"), "30");
    Find<QPushButton>(w, "PrintIt")->click();
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.kinds, std::vector<int>{2});
    const ShadingFactor& h = host.printed[0];
    ASSERT_NE(h.Part(0), nullptr);
    EXPECT_FLOAT_EQ(h.Part(0)->TopAngleLow, 30);
    EXPECT_FLOAT_EQ(h.Part(0)->TopAngleHigh, 30);
    EXPECT_FLOAT_EQ(h.Part(0)->AngleLow, -180);
    EXPECT_FLOAT_EQ(h.Part(0)->AngleHigh, 180);
    EXPECT_EQ(h.Calculated, 1);
    // At 59.33 degrees north the winter sun's noon height is 30.67 degrees
    // plus the declination, below 30 for the whole winter half: no direct
    // sun on the horizontal surface. The open horizon had all of it.
    EXPECT_EQ(h.ShadingFactors(1, 0, 2), 0.0f);
    EXPECT_FLOAT_EQ(host.p.envelope.CollectorHorizon.ShadingFactors(1, 0, 2), 1.0f);
    EXPECT_FLOAT_EQ(host.p.envelope.CollectorHorizon.Part(0)->TopAngleHigh, 0);
    EXPECT_TRUE(host.changes.empty());
    EXPECT_EQ(host.collectorCalls, 0);
    EXPECT_TRUE(w.isVisible());
}

// The editor prints its working copy; one not calculated since its parts
// changed is calculated first, so the factors are those of its parts.
TEST(HorizonPrint, TheEditorPrintsItsWorkingCopyWithTheFactorsOfItsParts) {
    PrintingHost host;
    HorizontalShading w(host, 1);
    w.show();
    // A wall in the south up to 30 degrees, then its factors lost as in a
    // horizon read from a file and not yet calculated.
    AddPart(w, {"-45", "45", "30", "30", "0", "0", "1", "1", "1", "1"});
    ShadingFactor& edit = host.editingState.EditHorizon;
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d)
            for (int p = 0; p <= 2; ++p) edit.ShadingFactors(kind, d, p, 1);
    edit.Calculated = 0;
    Find<QPushButton>(w, "Print")->click();
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.kinds, std::vector<int>{1});
    const ShadingFactor& h = host.printed[0];
    EXPECT_EQ(h.NrOfPart(), 1);
    ASSERT_NE(h.Part(1), nullptr);
    EXPECT_FLOAT_EQ(h.Part(1)->TopAngleHigh, 30);
    // The winter sun stands below 30 degrees in the south: the wall takes most of it.
    EXPECT_LT(h.ShadingFactors(1, 1, 2), 0.5f);
    EXPECT_EQ(host.p.envelope.BuildingHorizon.NrOfPart(), 0);  // nothing committed
    EXPECT_TRUE(host.changes.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(host.coarse, std::vector<std::int16_t>{0});
}

// The printout is drawn as the editor draws: ten-degree cells while its
// "coarse" box is ticked. The simple dialog has no such box and prints fine.
TEST(HorizonPrint, TheEditorsCoarseBoxReachesThePrintout) {
    PrintingHost host;
    HorizontalShading w(host, 1);
    w.show();
    auto* coarse = Find<QCheckBox>(w, "Coarse");
    ASSERT_NE(coarse, nullptr);
    ASSERT_FALSE(coarse->isChecked());
    QTest::mouseClick(coarse, Qt::LeftButton, {}, QPoint(4, coarse->height() / 2));
    ASSERT_TRUE(coarse->isChecked());
    Find<QPushButton>(w, "Print")->click();
    QTest::mouseClick(coarse, Qt::LeftButton, {}, QPoint(4, coarse->height() / 2));
    Find<QPushButton>(w, "Print")->click();
    EXPECT_EQ(host.coarse, (std::vector<std::int16_t>{1, 0}));

    HorizontalShadingW1 simple(host, 1);
    simple.show();
    Find<QPushButton>(simple, "PrintIt")->click();
    EXPECT_EQ(host.coarse.back(), 0);
}

}  // namespace
}  // namespace kd7
