// Each bounded input box, opened from its menu item and typed as a user
// types: a value outside its quantity's physical bounds is refused at OK
// with one message naming the field and its bounds, the editor stays open,
// and the project's file is the file it was; a value on a bound is taken.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <FiledProject.h>
#include <MenuItemWindow.h>
#include <WindowHands.h>
#include <WindowChecks.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct Bounded {
    const char* what;
    const char* item;    // the menu item
    const char* window;  // the program window it opens
    const char* box;
    const char* value;
    const char* ok;
    const char* cancel;
    std::vector<const char*> said;  // parts of the one message
};

const std::vector<Bounded>& Cases() {
    static const std::vector<Bounded> cases = {
        {"lowest indoor temperature of -50 °C", "MNU_INdoortemp_2", "KlomatTemperaturer", "Value_0", "-50", "Ok",
         "Cancel", {"Lowest allowed temperature, workday, day", "-50 °C", "5 to 35 °C", "stored value is kept"}},
        {"lowest indoor temperature of 99,999 °C", "MNU_INdoortemp_2", "KlomatTemperaturer", "Value_0", "99999", "Ok",
         "Cancel", {"Lowest allowed temperature, workday, day", "99999 °C", "5 to 35 °C"}},
        {"lowest indoor temperature just below 5 °C", "MNU_INdoortemp_2", "KlomatTemperaturer", "Value_1", "4", "Ok",
         "Cancel", {"Lowest allowed temperature, workday, night", "5 to 35 °C"}},
        {"lowest indoor temperature just above 35 °C", "MNU_INdoortemp_2", "KlomatTemperaturer", "Value_1", "36", "Ok",
         "Cancel", {"workday, night", "36 °C"}},
        {"highest indoor temperature of 40 °C", "MNU_INdoortemp_2", "KlomatTemperaturer", "Value_4", "40", "Ok",
         "Cancel", {"Highest allowed temperature, workday, day", "40 °C", "5 to 35 °C", "stored value is kept"}},
        {"lowest day temperature of -50 °C in the climate-control system", "MNUVkv", "V_VAL_I", "tvarde_0", "-50",
         "ok", "Cancel", {"Lowest allowed temperature, day", "-50 °C", "5 to 35 °C", "stored value is kept"}},
        {"highest night temperature of 40 °C in the climate-control system", "MNUVkv", "V_VAL_I", "tvarde_11", "40",
         "ok", "Cancel", {"Highest allowed temperature, night", "40 °C", "5 to 35 °C", "stored value is kept"}},
        {"cooling set point of 4 °C in the climate-control system", "MNUVkv", "V_VAL_I", "tvarde_2", "4", "ok",
         "Cancel", {"Cooling set point, day", "4 °C", "5 to 35 °C"}},
        {"lighting of -5 W/m²", "MNUBuilding_user", "user", "bvarde_0", "-5", "OK_knapp", "cancel_knapp",
         {"Lighting, room type", "-5 W/m²", "below 0 W/m²", "stored value is kept"}},
        {"equipment of -1 W/m²", "MNUBuilding_user", "user", "mvarde_1", "-1", "OK_knapp", "cancel_knapp",
         {"Equipment and appliances, room type", "-1 W/m²", "below 0 W/m²"}},
        {"persons of -2 W/m²", "MNUBuilding_user", "user", "pvarde_0", "-2", "OK_knapp", "cancel_knapp",
         {"Persons, room type", "-2 W/m²", "below 0 W/m²", "stored value is kept"}},
    };
    return cases;
}

struct InputBounds : test::DesktopOverSession {
    InputBounds() { mainWindowDialogs = true; }

    QDialog* open(const char* item, const char* window) { return test::FromMenuItem(*main, item, window); }
    static void type(QDialog* w, const char* box, const char* value) {
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box;
        ASSERT_TRUE(e->isVisible()) << box;
        test::Type(e, value);
    }
};

TEST_F(InputBounds, AValueOutsideItsBoundsIsRefusedNamingTheFieldAndTheStoredValueStays) {
    ProgramSettings& settings = session->services().settings;
    const Bytes before = test::FiledProject(session->project(), settings, ui);
    for (const Bounded& c : Cases()) {
        SCOPED_TRACE(c.what);
        QPointer<QDialog> w = open(c.item, c.window);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        type(w, c.box, c.value);
        ui.clear();
        test::Press(*w, c.ok);
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages().front();
        for (const char* part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_TRUE(test::FiledProject(session->project(), settings, ui) == before);
        test::Press(*w, c.cancel);
        EXPECT_TRUE(!w || !w->isVisible());
        const Bytes after = test::FiledProject(session->project(), settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
    }
}

// The window editor of the construction overview: a solar factor above 1
// and more window than its facade's gross area (195 m² facing south in the
// standard set) are refused at OK with one message naming the field and its
// bounds; the editor stays open, and after Cancel the project's file is the
// file it was.
TEST_F(InputBounds, TheWindowEditorRefusesASolarFactorAboveOneAndMoreWindowThanItsFacade) {
    struct WindowCase {
        const char* what;
        int row;  // 0 area, 1 solar factor
        const char* value;
        std::vector<const char*> said;
    };
    const WindowCase cases[] = {
        {"solar factor g = 5", 1, "5", {"Solar factor g", "5", "0 to 1", "stored value is kept"}},
        {"1,000 m² of window on a 195 m² facade", 0, "1000",
         {"Window area facing South", "1000 m²", "0 to 195 m²", "stored value is kept"}},
    };
    ProgramSettings& settings = session->services().settings;
    const Bytes before = test::FiledProject(session->project(), settings, ui);
    ASSERT_FLOAT_EQ(session->project().building.Bv_Wall(0, 0), 195.0f);
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bygg_kon* overview = this->overview();
        ASSERT_NE(overview, nullptr);
        test::Press(*overview, "WINDOWS");
        QPointer<Kon_win> w = overview->findChild<Kon_win*>("Kon_win");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // A value of its own for each facade, typed into the south one.
        QRadioButton* own = w->row(c.row)->option(4);
        ASSERT_NE(own, nullptr);
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(6, own->height() / 2));
        ASSERT_TRUE(own->isChecked());
        test::Type(w->row(c.row)->field(FacadeField::vs0), c.value);
        ui.clear();
        test::Press(*w, "ok");
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages().front();
        for (const char* part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        ASSERT_TRUE(w && w->isVisible());
        test::Press(*w, "Cancel");
        test::Press(*overview, "Cancel");
        const Bytes after = test::FiledProject(session->project(), settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
    }
}

// The construction overview's areas and volumes: a negative floor area and a
// volume of 0 are refused at OK, naming the field, and the project's file is
// the file it was after Cancel.
TEST_F(InputBounds, TheOverviewRefusesANegativeFloorAreaAndAnEmptyVolume) {
    const struct {
        const char* what;
        const char* box;
        const char* value;
        const char* said;
    } cases[] = {
        {"a total floor area of -600 m²", "totyta", "-600", "Total floor area (A-Temp) [m²] must be above 0."},
        {"a volume of 0 m³", "voltext", "0", "Internal volume [m³] must be above 0."},
    };
    ProgramSettings& settings = session->services().settings;
    const Bytes before = test::FiledProject(session->project(), settings, ui);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Bygg_kon> overview = this->overview();
        ASSERT_NE(overview, nullptr);
        test::Press(*overview, "FLOOR");
        auto* box = overview->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        test::Type(box, c.value);
        test::Press(*overview, "OK_AREAS");
        ui.clear();
        test::Press(*overview, "ok");
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().find(c.said), std::string::npos) << ui.messages().back();
        ASSERT_TRUE(overview && overview->isVisible());
        test::Press(*overview, "Cancel");
        const Bytes after = test::FiledProject(session->project(), settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
    }
}

// An emptied load box of the internal-heat editor is refused at OK, naming
// the load and the room type; the editor stays open and the file is as it was.
TEST_F(InputBounds, AnEmptiedLoadBoxIsRefusedNamingIt) {
    ProgramSettings& settings = session->services().settings;
    const Bytes before = test::FiledProject(session->project(), settings, ui);
    for (const char* box : {"bvarde_0", "mvarde_1"}) {
        SCOPED_TRACE(box);
        QPointer<QDialog> w = open("MNUBuilding_user", "user");
        ASSERT_NE(w, nullptr);
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        ASSERT_TRUE(e->text().isEmpty());
        ui.clear();
        test::Press(*w, "OK_knapp");
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages().front();
        EXPECT_NE(said.find(std::string(box[0] == 'b' ? "Lighting" : "Equipment and appliances")), std::string::npos)
            << said;
        EXPECT_NE(said.find("is empty"), std::string::npos) << said;
        // A room type without a name is not named: "room type is empty" read
        // as if the room type were the empty box.
        EXPECT_EQ(said.find("room type is"), std::string::npos) << said;
        ASSERT_TRUE(w && w->isVisible());
        test::Press(*w, "cancel_knapp");
        const Bytes after = test::FiledProject(session->project(), settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
    }
}

// A load box that holds no number is refused at OK as an emptied one is,
// naming the load and what was typed: leaving the box keeps the text, never
// a 0 the user did not type (the lighting once went to 0 W/m² silently and
// the heating rose); the editor stays open and the file is as it was. A
// number in either decimal sign is taken.
TEST_F(InputBounds, ALoadBoxThatHoldsNoNumberIsRefusedNamingIt) {
    ProgramSettings& settings = session->services().settings;
    const Bytes before = test::FiledProject(session->project(), settings, ui);
    const struct {
        const char* box;
        const char* typed;
        const char* load;
    } cases[] = {{"bvarde_0", "abc", "Lighting"}, {"bvarde_1", "5 W", "Lighting"},
                 {"mvarde_1", "x1", "Equipment and appliances"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        QPointer<QDialog> w = open("MNUBuilding_user", "user");
        ASSERT_NE(w, nullptr);
        auto* e = w->findChild<QLineEdit*>(c.box);
        ASSERT_NE(e, nullptr);
        test::KeyIn(e, c.typed);
        QTest::keyClick(e, Qt::Key_Tab);  // on to the next box
        EXPECT_EQ(e->text(), c.typed);
        ui.clear();
        test::Press(*w, "OK_knapp");
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages().front();
        EXPECT_NE(said.find(c.load), std::string::npos) << said;
        EXPECT_NE(said.find(std::string(c.typed) + " is not a number"), std::string::npos) << said;
        ASSERT_TRUE(w && w->isVisible());
        test::Press(*w, "cancel_knapp");
        const Bytes after = test::FiledProject(session->project(), settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
    }
    // 6,5 and 6.5 are numbers: taken.
    for (const char* typed : {"6,5", "6.5"}) {
        SCOPED_TRACE(typed);
        QPointer<QDialog> w = open("MNUBuilding_user", "user");
        ASSERT_NE(w, nullptr);
        test::KeyIn(w->findChild<QLineEdit*>("bvarde_0"), typed);
        ui.clear();
        test::Press(*w, "OK_knapp");
        EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
        EXPECT_TRUE(!w || !w->isVisible());
    }
}

// The bounds themselves are indoor temperatures a building is kept at.
TEST_F(InputBounds, TheBoundsOfTheIndoorTemperaturesAreTaken) {
    KD7module& p = session->project();
    // No highest limits: the lowest may be anything within the bounds.
    for (int u = 1; u <= 2; ++u)
        for (int d = 1; d <= 2; ++d) p.ventilation.Lv_MaxTillatenTemp(u, d) = 999;
    QPointer<QDialog> w = open("MNU_INdoortemp_2", "KlomatTemperaturer");
    ASSERT_NE(w, nullptr);
    const auto problems = test::CheckWindow(w);
    EXPECT_TRUE(problems.empty()) << test::Describe(problems).toStdString();
    type(w, "Value_0", "5");
    type(w, "Value_1", "35");
    ui.clear();
    test::Press(*w, "Ok");
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 2), 35.0f);
}

// The climate-control system takes its bounds; a value the project holds
// outside them (an older file's), left as it opened, stays without a word.
TEST_F(InputBounds, TheClimateControlSystemTakesItsBoundsAndKeepsAValueLeftAsOpened) {
    KD7module& p = session->project();
    p.ventilation.Lv_MaxTillatenTemp(1, 2) = 40;
    QPointer<QDialog> w = open("MNUVkv", "V_VAL_I");
    ASSERT_NE(w, nullptr);
    type(w, "tvarde_1", "35");
    type(w, "tvarde_2", "35");
    ui.clear();
    test::Press(*w, "ok");
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 35.0f);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), 35.0f);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 2), 40.0f);
}

}  // namespace
}  // namespace kd7
