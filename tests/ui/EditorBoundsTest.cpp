// Values outside a field's range, typed as a user types them into the
// editors opened from their menu items and buttons: each is refused at OK
// with a message (or a question answered No), the editor stays open, and
// nothing reaches the overview's draft or the project.
#include "climate/gui/sun/SolSkPar.h"
#include "climate/gui/climatedata/UserClimate.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/constructions/Kon_Port.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/ventilation/gui/calculators/IndoorTempWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <FiledProject.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {
namespace {

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
}

// The south field of a facade row of its own per facade (never asks).
QLineEdit* South(FacadeRowBox* row) {
    row->option(4)->click();
    return row->field(FacadeField::vs0);
}

constexpr int kChooseNo = 1;  // the second button of a Yes/No choice

struct Case {
    const char* what;
    const char* button;  // on the construction overview
    const char* editor;  // the editor's object name
    const char* cancel;  // its Cancel button
    std::function<QLineEdit*(QDialog*)> field;
    const char* value;
    std::vector<int> answers;  // scripted answers to its question
};

QLineEdit* WindowRow(QDialog* d, int r) { return South(static_cast<Kon_win*>(d)->row(r)); }
QLineEdit* WallRow(QDialog* d, int r) { return South(static_cast<Kon_wall*>(d)->row(r)); }

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"window area below 0", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 0); }, "-0,5", {}},
        {"solar factor below 0", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 1); }, "-0,1", {}},
        {"solar factor above 1", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 1); }, "1,2", {}},
        {"solar factor of 5", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 1); }, "5", {}},
        {"window U below 0", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 2); }, "-1", {}},
        {"window U above 5", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 2); }, "5,5",
         {kChooseNo}},
        {"glass share below 10 %", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 3); }, "9",
         {AnswerNo}},
        {"wall area below 0", "FASADER", "Kon_wall", "Command3D1", [](QDialog* d) { return WallRow(d, 0); }, "-1", {}},
        {"wall U below 0", "FASADER", "Kon_wall", "Command3D1", [](QDialog* d) { return WallRow(d, 2); }, "-0,2", {}},
        {"roof area below 0", "ROOF", "Kon_roof", "Command3D2",
         [](QDialog* d) { return static_cast<Kon_roof*>(d)->rvarde(0); }, "-10", {}},
        {"roof U below 0", "ROOF", "Kon_roof", "Command3D2",
         [](QDialog* d) { return static_cast<Kon_roof*>(d)->rvarde(2); }, "-0,1", {}},
        {"door area below 0", "DOORS", "Kon_Port", "Cancel",
         [](QDialog* d) { return d->findChild<QLineEdit*>("Area_0"); }, "-2", {}},
        {"door U below 0", "DOORS", "Kon_Port", "Cancel",
         [](QDialog* d) { return d->findChild<QLineEdit*>("Uval_0"); }, "-1", {}},
    };
    return cases;
}

struct EditorBounds : test::DesktopOverSession {
    void click(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(EditorBounds, AValueOutsideItsRangeIsRefusedAndStoresNothing) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        click(w, c.button);
        auto* e = w->findChild<QDialog*>(c.editor);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        Type(c.field(e), c.value);
        ui.clear();
        for (int a : c.answers) ui.scriptAnswer(a);
        click(e, "ok");
        // Told why (a message, or the question answered No), still open.
        EXPECT_FALSE(ui.said().empty());
        EXPECT_EQ(w->findChild<QDialog*>(c.editor), e);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(std::memcmp(&w->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
        click(e, c.cancel);
        EXPECT_EQ(w->findChild<QDialog*>(c.editor), nullptr);
    }
    // The overview's OK over the untouched draft: the walls, windows, roof
    // and doors are in the project as they were.
    const BuildingInput b0 = session->project().building;
    click(w, "ok");
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    const BuildingInput& b = session->project().building;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(b.Bv_Wall(k, i), b0.Bv_Wall(k, i)) << k << " " << i;
            EXPECT_EQ(b.Bv_Window(k, i), b0.Bv_Window(k, i)) << k << " " << i;
        }
        EXPECT_EQ(b.Bv_PortArea(k), b0.Bv_PortArea(k)) << k;
        EXPECT_EQ(b.Bv_PortUVal(k), b0.Bv_PortUVal(k)) << k;
    }
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(b.Bv_Roof(i), b0.Bv_Roof(i)) << i;
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// A box emptied by the keyboard in the window, wall, roof and door editors and in the
// overview's floor area and leakage: its OK, pressed with the mouse, is
// refused with a message that names the box and says it is empty; the
// editor stays open and nothing reaches the draft or the project. An
// emptied box once went in as 0 without a word.
struct EmptiedBox : EditorBounds {
    void press(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static void Empty(QLineEdit* box) {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        ASSERT_TRUE(box->text().isEmpty());
        box->clearFocus();
        QCoreApplication::processEvents();
    }
    // The one message said: it names the box and says it is empty.
    void toldEmpty(const std::string& caption) {
        const auto said = ui.messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(caption), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("is empty"), std::string::npos) << said[0];
    }
};

TEST_F(EmptiedBox, IsRefusedByNameAndStoresNothing) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    struct Part {
        const char* what;
        const char* button;
        const char* editor;
        const char* cancel;
        std::function<QLineEdit*(QDialog*)> field;
        const char* caption;
    };
    const Part parts[] = {
        {"window area", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 0); }, "Window area"},
        {"solar factor", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 1); }, "Solar factor"},
        {"wall area", "FASADER", "Kon_wall", "Command3D1", [](QDialog* d) { return WallRow(d, 0); }, "South"},
        {"roof area", "ROOF", "Kon_roof", "Command3D2",
         [](QDialog* d) { return static_cast<Kon_roof*>(d)->rvarde(0); }, "Roof area"},
        {"door area", "DOORS", "Kon_Port", "Cancel", [](QDialog* d) { return d->findChild<QLineEdit*>("Area_0"); },
         "Door area facing"},
    };
    for (const Part& c : parts) {
        SCOPED_TRACE(c.what);
        press(w, c.button);
        auto* e = w->findChild<QDialog*>(c.editor);
        ASSERT_NE(e, nullptr);
        Empty(c.field(e));
        ui.clear();
        press(e, "ok");
        toldEmpty(c.caption);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(std::memcmp(&w->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
        press(e, c.cancel);
        EXPECT_EQ(w->findChild<QDialog*>(c.editor), nullptr);
    }

    // The overview's own boxes: the total floor area on its page, the leakage.
    const BuildingInput b0 = session->project().building;
    press(w, "FLOOR");
    Empty(w->findChild<QLineEdit*>("totyta"));
    press(w, "OK_AREAS");
    ui.clear();
    press(w, "ok");
    toldEmpty("Total floor area");
    EXPECT_EQ(main->programWindow("Bygg_kon"), w);
    press(w, "FLOOR");
    auto* area = w->findChild<QLineEdit*>("totyta");
    Type(area, "600");
    press(w, "OK_AREAS");
    Empty(w->findChild<QLineEdit*>("leaking"));
    ui.clear();
    press(w, "ok");
    toldEmpty("Air leakage");
    EXPECT_EQ(main->programWindow("Bygg_kon"), w);
    EXPECT_EQ(session->project().building.Bv_Totalyta, b0.Bv_Totalyta);
    EXPECT_EQ(session->project().building.Bv_Leaking, b0.Bv_Leaking);
    press(w, "Cancel");
}

// The solar-protection dialog of the window editor: with "Rim" a factor
// outside 0..1 is not taken as typed (the box goes red, the factor stays);
// without it OK asks, and "change them first" keeps the dialog open; a
// lower temperature limit above the upper one is refused at OK. Nothing
// reaches the window editor's copies.
struct ShadeCase {
    const char* what;
    bool rim;
    std::function<QLineEdit*(SolSkPar*)> field;
    const char* value;
    std::vector<int> answers;  // at OK; none: refused while typing
};

TEST_F(EditorBounds, TheShadingDialogRefusesFactorsOutsideZeroToOneAndCrossedLimits) {
    for (int k = 0; k < 4; ++k) session->project().building.Bl_Avskuggning(k) = 1;
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    click(w, "WINDOWS");
    auto* e = w->findChild<Kon_win*>("Kon_win");
    ASSERT_NE(e, nullptr);
    const ShadingDeviceCopies copies = e->presenter().shading();
    auto factor = [](int i) { return [i](SolSkPar* d) { return d->solv(i); }; };
    const ShadeCase cases[] = {
        {"direct factor below 0 with the rim", true, factor(0), "-0,1", {}},
        {"diffuse factor above 1 with the rim", true, factor(3), "1,2", {}},
        {"direct factor above 1, asked", false, factor(1), "1,5", {AnswerYes}},
        {"diffuse factor below 0, asked", false, factor(2), "-0,5", {AnswerYes}},
        {"lower limit above the upper", true, [](SolSkPar* d) { return d->findChild<QLineEdit*>("Temp_Low"); },
         "900", {}},
    };
    for (const ShadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        click(e, "skf");
        QPointer<SolSkPar> d = e->findChild<SolSkPar*>("SolSkPar");
        ASSERT_NE(d, nullptr);
        d->findChild<QCheckBox*>("Rim")->setChecked(c.rim);
        QLineEdit* box = c.field(d);
        const bool isFactor = box->objectName() != "Temp_Low";
        float factors[4];
        for (int k = 0; k < 4; ++k) factors[k] = d->editor().Factor(k);
        // Pasted whole: each keystroke of a factor box is taken as it stands
        // ("-" is 0), so typing would pass through values inside the range.
        box->setFocus();
        box->setText(c.value);
        emit box->textEdited(c.value);
        if (c.rim && isFactor) {
            EXPECT_TRUE(box->property("refused").toBool());
            for (int k = 0; k < 4; ++k) EXPECT_EQ(d->editor().Factor(k), factors[k]) << k;
        } else {
            ui.clear();
            for (int a : c.answers) ui.scriptAnswer(a);
            click(d, "ok");
            EXPECT_FALSE(ui.said().empty());
            ASSERT_TRUE(d && d->isVisible());
        }
        EXPECT_EQ(e->presenter().shading(), copies);
        click(d, "Cancel");
        QCoreApplication::processEvents();
        EXPECT_TRUE(!d || !d->isVisible());
        EXPECT_EQ(e->presenter().shading(), copies);
    }
    click(e, "Cancel");
    click(w, "Cancel");
}

// The user-based climate's levels lie within -50..50 °C: a level just
// outside, for the whole year or the cold part, is refused with the range
// in its message, and Cancel leaves the project's climate as it was.
TEST_F(EditorBounds, AUserClimateLevelOutsideItsRangeIsRefused) {
    KD7module& p = session->project();
    const ClimateTables before = p.climate.tables;
    QAction* a = main->item("MNUKlimatOwn");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* w = qobject_cast<UserClimate*>(main->programWindow("UserClimate"));
    ASSERT_NE(w, nullptr);
    for (auto [box, button] : {std::pair{"OneLevelTemp", "DoOneLevel"}, std::pair{"OneLevelColdTemp", "DoOneLevelCold"}})
        for (const char* value : {"-50,5", "50,5", "-51", "51"}) {
            SCOPED_TRACE(std::string(box) + " " + value);
            if (std::string(button) == "DoOneLevelCold") w->findChild<QWidget*>("Mode_2")->setProperty("checked", true);
            w->findChild<QLineEdit*>(box)->setText(value);
            ui.clear();
            click(w, button);
            EXPECT_EQ(ui.messages().size(), 1u);
            EXPECT_TRUE(ui.saidContaining("50"));
        }
    click(w, "Cancel");
    EXPECT_EQ(p.climate.tables.Kl_ClassHours, before.Kl_ClassHours);
    EXPECT_FALSE(session->Changed());
}

// The simple wall of the wall list ("Väggar") refuses the same.
TEST_F(EditorBounds, TheSimpleWallRefusesANegativeAreaUValueOrFactor) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    click(w, "WallList");
    auto* list = w->findChild<QDialog*>("Walls");
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<QListWidget*>("Facade_List");
    ASSERT_TRUE(rows && rows->count() > 0);
    for (const char* box : {"Area_Text", "UVal_Text", "WindowArea_Text", "WindowSolarFactor_Text", "PortUVal_Text"}) {
        SCOPED_TRACE(box);
        rows->setCurrentRow(0);
        click(list, "Facade_Edit");
        auto* e = list->findChild<QDialog*>("Wall_Simple");
        ASSERT_NE(e, nullptr);
        auto* field = e->findChild<QLineEdit*>(box);
        ASSERT_NE(field, nullptr);
        field->setText("-0,5");
        ui.clear();
        click(e, "ok");
        EXPECT_FALSE(ui.said().empty());
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(std::memcmp(&w->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
        e->close();
        QCoreApplication::processEvents();
    }
    click(list, "Cancel");
    click(w, "Cancel");
}

// The lowest allowed indoor temperature above the highest of the same day
// part is refused at OK, the project's limits as they were.
TEST_F(EditorBounds, TheLowestIndoorTemperatureAboveTheHighestIsRefused) {
    KD7module& p = session->project();
    // A highest limit for the workday day, so that its box is shown.
    p.ventilation.Lv_MaxTillatenTemp(1, 1) = 26;
    QAction* a = main->item("MNU_INdoortemp_2");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = main->programWindow("KlomatTemperaturer");
    ASSERT_NE(w, nullptr);
    const VentilationState v = p.ventilation;
    auto* high = w->findChild<QLineEdit*>("Value_4");
    ASSERT_NE(high, nullptr);
    Type(high, "22");
    Type(w->findChild<QLineEdit*>("Value_0"), "23");
    ui.clear();
    click(w, "Ok");
    EXPECT_TRUE(ui.saidContaining("23"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), v.Lv_MinTillatenTemp(1, 1));
    EXPECT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), v.Lv_MaxTillatenTemp(1, 1));
    // In order, the same pair is stored.
    Type(w->findChild<QLineEdit*>("Value_0"), "21");
    click(w, "Ok");
    EXPECT_EQ(main->programWindow("KlomatTemperaturer"), nullptr);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 21.0f);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 22.0f);
}

// The editors of the ventilation system and the heat supply, from their
// menu items: a value outside its range, or a pair out of order, is refused
// at OK with a message, the dialog stays open, and the project's file is
// the file it was, after the refusal and after Cancel.
struct MenuCase {
    const char* what;
    const char* item;    // the menu item
    const char* window;  // the program window it opens
    const char* opener;  // the window's button that opens the dialog; none: the window itself
    const char* dialog;  // the dialog's object name
    std::vector<std::pair<const char*, const char*>> typed;
    const char* cancel;  // the dialog's Cancel
};

TEST_F(EditorBounds, TheSystemAndSupplyEditorsRefuseValuesOutsideTheirRanges) {
    const MenuCase cases[] = {
        {"airing: the high temperature not above the low", "MNUVkv", "V_VAL_I", "extrem_knapp", "FonsteroppningarForm",
         {{"TempHigh", "21"}, {"TempLow", "22"}}, "avbryt"},
        {"airing: equal temperatures", "MNUVkv", "V_VAL_I", "extrem_knapp", "FonsteroppningarForm",
         {{"TempHigh", "23"}, {"TempLow", "23"}}, "avbryt"},
        {"airing: an opening degree above 1", "MNUVkv", "V_VAL_I", "extrem_knapp", "FonsteroppningarForm",
         {{"fod_0", "1,01"}}, "avbryt"},
        {"airing: an opening degree below 0", "MNUVkv", "V_VAL_I", "extrem_knapp", "FonsteroppningarForm",
         {{"fod_3", "-0,01"}}, "avbryt"},
        {"infiltration percentage of -100", "MNUVkv", "V_VAL_I", "extrem_procent", "extrem", {{"varn_5", "-100"}},
         "avbryt"},
        {"heat unit: an efficiency above 1", "MNU_HeatGeneration", "EnergiTillforsel_2", nullptr, nullptr,
         {{"DetailDataText_1", "1,5"}}, "Cancel"},
        {"heat unit: an efficiency below 0", "MNU_HeatGeneration", "EnergiTillforsel_2", nullptr, nullptr,
         {{"DetailDataText_1", "-0,1"}}, "Cancel"},
    };
    ProgramSettings& settings = session->services().settings;
    const Bytes before = test::FiledProject(session->project(), settings, ui);
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        QAction* a = main->item(c.item);
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        QPointer<QDialog> w = main->programWindow(c.window);
        ASSERT_NE(w, nullptr);
        QPointer<QDialog> d = w;
        if (c.opener) {
            click(w, c.opener);
            d = w->findChild<QDialog*>(c.dialog);
            ASSERT_NE(d, nullptr);
        }
        for (auto [box, value] : c.typed) Type(d->findChild<QLineEdit*>(box), value);
        ui.clear();
        click(d, "ok");
        EXPECT_EQ(ui.messages().size(), 1u);
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_TRUE(test::FiledProject(session->project(), settings, ui) == before);
        click(d, c.cancel);
        if (c.opener && w) click(w, "Cancel");
        QCoreApplication::processEvents();
        EXPECT_TRUE(!w || !w->isVisible());
        const Bytes after = test::FiledProject(session->project(), settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
    }
}

}  // namespace
}  // namespace kd7
