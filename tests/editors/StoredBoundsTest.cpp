// The editors' boxes whose fields a project file bounds, typed as a user
// types and taken with the editor's real OK: a value beyond the bounds the
// project reader reads the field within, an emptied box and one that holds
// no number are refused with one message naming the box and the bounds, the
// editor stays open and the project's file is the file it was; a value on a
// bound is taken. A project saved after such an edit opens again.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "files/StoredValueBounds.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <FiledProject.h>
#include <LanguageWords.h>
#include <MenuItemWindow.h>
#include <WindowHands.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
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

// An editor as a user reaches it: opened, the box to type into, its OK and
// Cancel, and what closes the windows it was opened over.
struct Editor {
    const char* name;
    std::function<QDialog*()> open;
    const char* ok;
    const char* cancel;
    std::function<void()> closeOwners;
};

struct Row {
    const char* editor;
    const char* what;
    // The box in the editor; a facade row's south box where `facadeRow` is 0..3.
    const char* box;
    int facadeRow;
    const char* value;
    bool refused;
    std::vector<const char*> said;  // parts of the one message
    std::vector<int> answers = {};  // scripted answers to a question on the way
    const char* switchOn = nullptr;  // a check box that shows the box, clicked on first
};

// The standard office: 195 m² of wall facing south, a constant-air-volume
// system in l/s m².
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // The climate-control system editor.
        {"system", "heat recovery above all of the heat", "invalue_5", -1, "150", true,
         {"Heat recovery [%]", "150 %", "0 to 100 %", "stored value is kept"}},
        {"system", "heat recovery emptied", "invalue_5", -1, "", true,
         {"Heat recovery [%] is empty", "0 to 100 %", "stored value is kept"}},
        {"system", "heat recovery of letters", "invalue_5", -1, "abc", true,
         {"Heat recovery [%]", "\"abc\" is not a number", "0 to 100 %"}},
        {"system", "heat recovery of three numbers", "invalue_5", -1, "1,2,3", true,
         {"Heat recovery [%]", "\"1,2,3\" is not a number"}},
        {"system", "heat recovery of all of the heat", "invalue_5", -1, "100", false, {}},
        {"system", "supply air in cold weather below freezing", "invalue_3", -1, "-10", true,
         {"Supply-air temperature in cold weather [°C]", "-10 °C", "0 to 100 °C", "stored value is kept"}},
        {"system", "hygienic flow no building takes", "invalueHygDay_0", -1, "5000", true,
         {"Hygienic flow, day", "5000 l/s,m²", "0 to 1000 l/s,m²"}},
        {"system", "hygienic flow emptied", "invalueHygNight_0", -1, "", true, {"Hygienic flow, night is empty"}},
        {"system", "maximum air flow no building takes", "MaxFlowExc", -1, "9999999", true,
         {"Maximum air flow", "0 to 1000 l/s,m²"}},
        {"system", "hygienic flow on its bound", "invalueHygDay_0", -1, "1000", false, {}},
        // The system editor's panel of fans and losses.
        {"losses", "motor turning more than all of its power", "InFan_EngEff", -1, "150", true,
         {"Supply-air fan, Motor efficiency", "150 %", "0 to 100 %", "stored value is kept"}},
        {"losses", "fan efficiency emptied", "ExhaustFan_FanEff", -1, "", true,
         {"Exhaust-air fan, fan efficiency is empty", "0 to 100 %", "stored value is kept"}},
        {"losses", "loss share of letters", "Lees_0", -1, "abc", true,
         {"Supply air 1", "\"abc\" is not a number", "0 to 100 %"}},
        {"losses", "negative loss share", "Lees_3", -1, "-5", true, {"Exhaust air 1", "-5 %", "0 to 100 %"}},
        {"losses", "motor turning all of its power", "InFan_EngEff", -1, "100", false, {}},
        // The window editor of the construction overview.
        {"windows", "window U-value no glass has", "", 2, "150", true,
         {"U-value facing South", "150 W/m²·°C", "0 to 100 W/m²·°C", "stored value is kept"}},
        {"windows", "glass share above the whole window", "", 3, "120", true,
         {"Glass share facing South", "120 %", "0 to 100 %"}},
        {"windows", "curtains letting through more sun than falls on them", "intshade", -1, "1.5", true,
         {"Solar factor of the internal curtains", "1.5", "0 to 1"}},
        {"windows", "glass share of the whole window", "", 3, "100", false, {}},
        // The wall editor.
        {"walls", "wall U-value no wall has", "", 2, "150", true,
         {"U-value of the wall facing South", "150 W/m²·°C", "0 to 100 W/m²·°C", "stored value is kept"}},
        {"walls", "wall heaviness beyond any", "", 1, "5000", true, {"Heaviness facing South", "5000", "0 to 1000"}},
        {"walls", "wall U-value on its bound", "", 2, "100", false, {}},
        // The roof editor.
        {"roof", "roof U-value no roof has", "rvarde_2", -1, "150", true,
         {"U-value of the roof", "150 W/m²·°C", "0 to 100 W/m²·°C"}},
        // The ground editor: the slab's area, U-value and the temperature under it.
        {"ground", "slab of negative area", "bvarde_0", -1, "-50", true, {"-50 m²", "0 to 10000000 m²"}},
        {"ground", "slab U-value no slab has", "bvarde_2", -1, "150", true, {"150 W/m²·°C", "0 to 100 W/m²·°C"}},
        {"ground", "ground above boiling", "bvarde_3", -1, "500", true,
         {"Temperature [°C]", "500 °C", "-100 to 100 °C", "stored value is kept"}},
        // The internal-heat editor: its simultaneity factors.
        {"loads", "simultaneity of lighting energy below none", "bsvarde_0", -1, "-1", true,
         {"Simultaneity energy, Lighting, room type", "-1", "0 to 1000000", "stored value is kept"}, {}, "A_Sam"},
        {"loads", "simultaneity of equipment energy below none", "msvarde_1", -1, "-2", true,
         {"Simultaneity energy, Equipment and appliances, room type", "-2"}, {}, "A_Sam"},
        // The settings window: the project's free-heat limits, outdoor temperatures.
        {"options", "free solar energy below a temperature above boiling", "FreeSolar", -1, "500", true,
         {"Free solar energy when the outdoor temperature is colder than [°C]", "500 °C", "-100 to 100 °C",
          "stored value is kept"}},
        {"options", "free heat from people emptied", "FreePerson", -1, "", true,
         {"Free heat from people when the outdoor temperature is colder than [°C] is empty"}},
        {"options", "free heat from people of letters", "FreePerson", -1, "abc", true, {"\"abc\" is not a number"}},
        {"options", "free solar energy counting all of it", "FreeSolar", -1, "99", false, {}},
        // The construction overview itself.
        {"overview", "leakage of a building without walls", "leaking", -1, "150", true,
         {"150 1/h", "0 to 100 1/h", "stored value is kept"}},
        {"overview", "negative leakage", "leaking", -1, "-1", true, {"-1 1/h", "0 to 100 1/h"}},
        {"overview", "negative heat-storage figure", "fleffekt", -1, "-5", true,
         {"Internal mass", "-5", "stored value is kept"}},
        {"overview", "heat-storage figure beyond any building", "fleffekt", -1, "2e12", true, {"Internal mass"}},
        // The system-values window's indoor temperatures (last: the window
        // stays the one the menu item opens from then on).
        {"values", "lowest indoor temperature colder than any", "Temp_Lowest_Day_1", -1, "-150", true,
         {"Lowest allowed temperature", "-150 °C", "5 to 35 °C", "stored value is kept"}},
        {"values", "lowest indoor temperature emptied", "Temp_Lowest_Day_1", -1, "", true,
         {"Lowest allowed temperature", "is empty", "5 to 35 °C", "stored value is kept"}},
        {"values", "lowest indoor temperature of letters", "Temp_Lowest_Day_1", -1, "abc", true,
         {"Lowest allowed temperature", "\"abc\" is not a number", "5 to 35 °C"}},
    };
    return rows;
}

struct StoredBoundsInEditors : test::DesktopOverSession {
    StoredBoundsInEditors() { mainWindowDialogs = true; }

    QPointer<Bygg_kon> overviewShown;
    QPointer<SystemTypeWindow> systemType;

    std::vector<Editor> editors() {
        auto fromOverview = [this](const char* button, const char* name) {
            return [this, button, name]() -> QDialog* {
                overviewShown = overview();
                if (!overviewShown) return nullptr;
                test::Press(*overviewShown, button);
                return overviewShown->findChild<QDialog*>(name);
            };
        };
        auto closeOverview = [this] {
            if (overviewShown && overviewShown->isVisible()) test::Press(*overviewShown, "Cancel");
        };
        return {
            {"system",
             [this]() -> QDialog* {
                 systemType = qobject_cast<SystemTypeWindow*>(test::FromMenuItem(*main, "MNUVkv", "V_VAL_I"));
                 if (!systemType) return nullptr;
                 test::Press(*systemType, "WorkMode_0");
                 return systemType->systemEditor();
             },
             "ok", "Cancel",
             [this] {
                 if (systemType && systemType->isVisible()) test::Press(*systemType, "Cancel");
             }},
            {"losses",
             [this]() -> QDialog* {
                 systemType = qobject_cast<SystemTypeWindow*>(test::FromMenuItem(*main, "MNUVkv", "V_VAL_I"));
                 if (!systemType) return nullptr;
                 test::Press(*systemType, "WorkMode_0");
                 SystemEditorWindow* editor = systemType->systemEditor();
                 if (!editor || !editor->extras()) return nullptr;
                 test::Press(*editor, "Detalx");
                 return editor->extras()->lossPanel();
             },
             "AdvancedOk", "AdvancedCancel",
             [this] {
                 if (!systemType) return;
                 if (SystemEditorWindow* editor = systemType->systemEditor(); editor && editor->isVisible())
                     test::Press(*editor, "Cancel");
                 if (systemType && systemType->isVisible()) test::Press(*systemType, "Cancel");
             }},
            {"values",
             [this]() -> QDialog* {
                 if (auto* older = test::FromMenuItem(*main, "MNUVkv", "V_VAL_I")) {
                     test::Press(*older, "Command_2018_0");
                     QCoreApplication::processEvents();
                 }
                 for (QWidget* w : QApplication::topLevelWidgets())
                     if (w->objectName() == "V_VAL_II" && w->isVisible()) return qobject_cast<QDialog*>(w);
                 return nullptr;
             },
             "ok", "Cancel", [] {}},
            {"windows", fromOverview("WINDOWS", "Kon_win"), "ok", "Cancel", closeOverview},
            {"walls", fromOverview("FASADER", "Kon_wall"), "ok", "Command3D1", closeOverview},
            {"roof", fromOverview("ROOF", "Kon_roof"), "ok", "Command3D2", closeOverview},
            {"ground", fromOverview("BFLOOR", "Kon_base"), "ok", "Cancel", closeOverview},
            {"overview", [this]() -> QDialog* { return overviewShown = overview(); }, "ok", "Cancel", [] {}},
            {"loads", [this] { return test::FromMenuItem(*main, "MNUBuilding_user", "user"); }, "OK_knapp",
             "cancel_knapp", [] {}},
            {"options", [this] { return test::FromMenuItem(*main, "MNUFile_tools", "OptionForm"); }, "ok", "Cancel",
             [] {}},
        };
    }

    // The south box of a facade row, with a value of its own per facade.
    static QLineEdit* South(QDialog* w, int facadeRow) {
        FacadeRowBox* row = nullptr;
        if (auto* windows = qobject_cast<Kon_win*>(w)) row = windows->row(facadeRow);
        if (auto* walls = qobject_cast<Kon_wall*>(w)) {
            // The heaviness is typed only with "Ange värde" on, else a class is chosen.
            auto* own = walls->findChild<QCheckBox*>("Nonsimp");
            if (facadeRow == 1 && own && !own->isChecked())
                QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(6, own->height() / 2));
            row = walls->row(facadeRow);
        }
        if (!row) return nullptr;
        QRadioButton* own = row->option(4);
        if (!own) return nullptr;
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(6, own->height() / 2));
        return own->isChecked() ? row->field(FacadeField::vs0) : nullptr;
    }

    static QLineEdit* Box(QDialog* w, const Row& r) {
        if (r.facadeRow >= 0) return South(w, r.facadeRow);
        if (auto* roof = qobject_cast<Kon_roof*>(w); roof && std::string(r.box) == "rvarde_2") return roof->rvarde(2);
        return w->findChild<QLineEdit*>(r.box);
    }

    // Each row typed into its editor and taken with the editor's OK; the
    // project's file after each is the file it was before them all.
    void TryRows(const std::vector<Row>& rows, test::ShownLanguage shown = test::ShownLanguage::English) {
        ProgramSettings& settings = session->services().settings;
        const Bytes before = test::FiledProject(session->project(), settings, ui);
        const std::vector<Editor> all = editors();
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.editor) + ": " + r.what);
            const Editor* e = nullptr;
            for (const Editor& x : all)
                if (std::string(x.name) == r.editor) e = &x;
            ASSERT_NE(e, nullptr);
            QPointer<QDialog> w = e->open();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            if (r.switchOn) {
                auto* on = w->findChild<QCheckBox*>(r.switchOn);
                ASSERT_TRUE(on && on->isVisible()) << r.switchOn;
                if (!on->isChecked()) QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
                ASSERT_TRUE(on->isChecked());
            }
            QLineEdit* box = Box(w, r);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible() && box->isEnabled());
            TypeInto(box, r.value);
            ASSERT_EQ(box->text().toStdString(), r.value);
            ui.clear();
            for (int a : r.answers) ui.scriptAnswer(a);
            test::Press(*w, e->ok);
            QCoreApplication::processEvents();
            if (r.refused) {
                // Every row is tried, so that one taken names itself and the rest still run.
                EXPECT_EQ(ui.messages().size(), 1u);
                const std::string said = ui.messages().empty() ? std::string() : ui.messages().front();
                for (const char* part : r.said) EXPECT_NE(said.find(part), std::string::npos) << said;
                const auto foreign = test::ForeignWords(said, shown);
                EXPECT_TRUE(foreign.empty()) << said << ": " << foreign.front();
                EXPECT_TRUE(w && w->isVisible());
                EXPECT_TRUE(test::FiledProject(session->project(), settings, ui) == before);
                if (w && w->isVisible()) test::Press(*w, e->cancel);
            } else {
                EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
                EXPECT_TRUE(!w || !w->isVisible());
            }
            e->closeOwners();
            QCoreApplication::processEvents();
            // Cancel over the editor's OK leaves the project as it was.
            const Bytes after = test::FiledProject(session->project(), settings, ui);
            EXPECT_TRUE(after == before)
                << test::FirstRecordThatDiffers(session->project(), settings, ui, before, after);
        }
    }

    // Emptied as a user empties a box: all of it selected and deleted.
    static void TypeInto(QLineEdit* box, const char* value) {
        if (*value) return test::Type(box, value);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        box->clearFocus();
    }
};

TEST_F(StoredBoundsInEditors, ABoxBeyondItsStoredBoundsEmptyOrNoNumberIsRefusedNamingItAndABoundIsTaken) {
    ASSERT_FLOAT_EQ(session->project().building.Bv_Wall(0, 0), 195.0f);
    TryRows(Rows());
}

// The same refusals in Swedish: the boxes named as the Swedish windows
// caption them, the bounds in the Swedish words, no English.
struct StoredBoundsInSwedish : StoredBoundsInEditors {
    StoredBoundsInSwedish() { languageFile = "svenska.cod"; }
};

TEST_F(StoredBoundsInSwedish, TheRefusalsSpeakSwedish) {
    TryRows({
        {"system", "heat recovery above all of the heat", "invalue_5", -1, "150", true,
         {"Värmeåtervinning [%]: 150 % ligger utanför 0 till 100 %. Det lagrade värdet står kvar."}},
        {"system", "heat recovery emptied", "invalue_5", -1, "", true,
         {"Värmeåtervinning [%] är tom. Skriv ett tal från 0 till 100 %. Det lagrade värdet står kvar."}},
        {"system", "heat recovery of letters", "invalue_5", -1, "abc", true,
         {"Värmeåtervinning [%]: \"abc\" är inget tal. Skriv ett tal från 0 till 100 %."}},
        {"losses", "motor turning more than all of its power", "InFan_EngEff", -1, "150", true,
         {"Tilluftsfläkt, Motorverkningsgrad: 150 % ligger utanför 0 till 100 %. Det lagrade värdet står kvar."}},
        {"walls", "wall U-value no wall has", "", 2, "150", true,
         {"Väggens U-värde mot Söder: 150 W/m²·°C ligger utanför 0 till 100 W/m²·°C."}},
        {"options", "free solar energy below a temperature above boiling", "FreeSolar", -1, "500", true,
         {"Fri solenergi när utetemp är kallare än [°C]: 500 °C ligger utanför -100 till 100 °C."}},
    }, test::ShownLanguage::Swedish);
}

// Edit, save, reopen: in the climate-control system editor, its panel of fans
// and losses and in the window editor a value beyond its bounds is refused, the bound itself taken, and
// the project saved after both OKs opens again holding the bound (a saved
// project the program could not open would be lost work).
TEST_F(StoredBoundsInEditors, AProjectSavedAfterTheEditsOpensAgainWithTheValueOnItsBound) {
    const struct {
        const char* editor;
        const char* box;
        int facadeRow;
        const char* beyond;
        const char* bound;
        const char* ownerOk;
        // The system editor's OK first, for the panel the editor was opened over.
        bool overEditor;
        std::function<float(const KD7module&)> stored;
        float expected;
    } cases[] = {
        {"system", "invalueHygDay_0", -1, "5000", "1000", "ok", false,
         [](const KD7module& p) { return p.ventilation.Bv_HygienFlow(1, 1); }, 1000.0f},
        {"losses", "InFan_EngEff", -1, "150", "100", "ok", true,
         [](const KD7module& p) { return p.ventilation.Bv_SysLossTable(1, 3, 1); }, 100.0f},
        {"windows", "", 3, "120", "100", "ok", false, [](const KD7module& p) { return p.building.Bv_Window(0, 3); },
         100.0f},
    };
    const std::vector<Editor> all = editors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        const Editor* e = nullptr;
        for (const Editor& x : all)
            if (std::string(x.name) == c.editor) e = &x;
        ASSERT_NE(e, nullptr);
        QPointer<QDialog> w = e->open();
        ASSERT_NE(w, nullptr);
        const Row row{c.editor, "", c.box, c.facadeRow, c.beyond, true, {}};
        QLineEdit* box = Box(w, row);
        ASSERT_NE(box, nullptr);
        TypeInto(box, c.beyond);
        ui.clear();
        test::Press(*w, e->ok);
        ASSERT_EQ(ui.messages().size(), 1u);
        ASSERT_TRUE(w && w->isVisible());
        TypeInto(box, c.bound);
        ui.clear();
        test::Press(*w, e->ok);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
        ASSERT_TRUE(!w || !w->isVisible());
        const bool system = c.editor != std::string("windows");
        QDialog* owner = system ? static_cast<QDialog*>(systemType.data())
                                : static_cast<QDialog*>(overviewShown.data());
        ASSERT_NE(owner, nullptr);
        if (c.overEditor) {
            SystemEditorWindow* editor = systemType->systemEditor();
            ASSERT_TRUE(editor && editor->isVisible());
            test::Press(*editor, "ok");
            QCoreApplication::processEvents();
            EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
        }
        test::Press(*owner, c.ownerOk);
        QCoreApplication::processEvents();
        ASSERT_FLOAT_EQ(c.stored(session->project()), c.expected);
        const auto file = tmp.path() / (std::string(c.editor) + ".kd7");
        ASSERT_TRUE(session->SaveAsFile(file));
        ui.clear();
        ASSERT_TRUE(session->OpenFile(file, false, false)) << (ui.messages().empty() ? "" : ui.messages().front());
        EXPECT_FLOAT_EQ(c.stored(session->project()), c.expected);
    }
}

// The radiation on the facades: a ground reflectance tried there is asked
// about at closing; one beyond a share of the light, emptied or no number is
// told, and the project keeps its own; one within is kept on Yes.
TEST_F(StoredBoundsInEditors, TheFacadeRadiationKeepsNoGroundReflectanceBeyondAShareOfTheLight) {
    const struct {
        const char* value;
        bool kept;
        std::vector<const char*> said;
    } cases[] = {
        {"5", false, {"Ground reflectance", "5", "0 to 1", "stored value is kept"}},
        {"-0.2", false, {"Ground reflectance", "-0.2", "0 to 1"}},
        {"", false, {"Ground reflectance is empty", "0 to 1"}},
        {"abc", false, {"Ground reflectance", "\"abc\" is not a number"}},
        {"1,2,3", false, {"Ground reflectance", "\"1,2,3\" is not a number"}},
        {"1", true, {}},
    };
    ProgramSettings& settings = session->services().settings;
    KD7module& p = session->project();
    const float reflectance = p.climate.Kv_MarkReflektion;
    ASSERT_NE(reflectance, 1.0f);
    const Bytes before = test::FiledProject(p, settings, ui);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QPointer<QDialog> w = test::FromMenuItem(*main, "MNUData_sun", "show_sun");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        TypeInto(w->findChild<QLineEdit*>("Inpb"), c.value);
        ui.clear();
        if (c.kept) ui.scriptAnswer(AnswerYes);
        test::Press(*w, "Command1");
        QCoreApplication::processEvents();
        EXPECT_TRUE(!w || !w->isVisible());
        if (c.kept) {
            EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
            EXPECT_FLOAT_EQ(p.climate.Kv_MarkReflektion, 1.0f);
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages().front();
        for (const char* part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        const Bytes after = test::FiledProject(p, settings, ui);
        EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(p, settings, ui, before, after);
    }
}

// The pressure test: a measured leakage no envelope lets through gives an
// air change rate the project reader refuses. 600 l/s·m² at 50 Pa over
// 1000 m² is 600 m³/s; even at the sheltered 5 Pa with the flow exponent
// 0.65 that is about 600 · 0.1^0.65 = 134 m³/s, some 480,000 m³/h, far
// above 100 changes an hour of any office's volume. Storing it is refused
// naming the result row, the window stays and the project is the project
// it was; a flow of 0.6 stores its rate.
TEST_F(StoredBoundsInEditors, ThePressureTestStoresNoAirChangeRateBeyondTheReadersBounds) {
    ProgramSettings& settings = session->services().settings;
    KD7module& p = session->project();
    const Bytes before = test::FiledProject(p, settings, ui);
    QPointer<QDialog> w = test::FromMenuItem(*main, "MNUprov", "WindCalculation_II");
    ASSERT_NE(w, nullptr);
    auto* sheltered = w->findChild<QRadioButton*>("AverageWind_1");
    ASSERT_NE(sheltered, nullptr);
    QTest::mouseClick(sheltered, Qt::LeftButton, {}, QPoint(6, sheltered->height() / 2));
    ASSERT_TRUE(sheltered->isChecked());
    for (const auto& [box, value] : {std::pair{"PressureMeasurment", "50"}, std::pair{"Surroundingarea", "1000"},
                                     std::pair{"Hojd", "10"}, std::pair{"Temp", "20"}, std::pair{"Flow", "600"}})
        test::Type(w->findChild<QLineEdit*>(box), value);
    auto* rate = w->findChild<QLineEdit*>("ResultatText_0");
    ASSERT_NE(rate, nullptr);
    ASSERT_GT(rate->text().toDouble(), 100.0) << rate->text().toStdString();
    ui.clear();
    test::Press(*w, "Command2");
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.messages().size(), 1u);
    for (const char* part : {"Air change rate", "0 to 100 1/h", "stored value is kept"})
        EXPECT_NE(ui.messages().front().find(part), std::string::npos) << ui.messages().front();
    ASSERT_TRUE(w && w->isVisible());
    const Bytes after = test::FiledProject(p, settings, ui);
    EXPECT_TRUE(after == before) << test::FirstRecordThatDiffers(p, settings, ui, before, after);

    test::Type(w->findChild<QLineEdit*>("Flow"), "0.6");
    const double shown = rate->text().toDouble();
    ASSERT_GT(shown, 0.0);
    ASSERT_LT(shown, 100.0);
    ui.clear();
    test::Press(*w, "Command2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_NEAR(p.building.Bv_Leaking, shown, 0.006);
}

// The fields the editors hold to the reader's bounds are found in its table
// by the names they use: a name it does not know would bound nothing.
TEST(StoredBoundsFields, EveryFieldTheEditorsBoundIsInTheReadersTable) {
    for (const char* field :
         {"ventilation.Bv_SupplyAirTemp_high(1)", "ventilation.Bv_SupplyAirTemp_high(2)",
          "ventilation.Bv_Verkningsgrad(1)", "ventilation.Bv_Verkningsgrad(2)", "ventilation.Bv_HygienFlow(1, 1)",
          "ventilation.Bv_HygienFlow(2, 2)", "ventilation.Bv_SupplyAirFlow_Max(1)", "ventilation.Bv_SupplyAirFlow_Max(2)",
          "ventilation.Bv_CoolFactor(1)", "ventilation.Bv_CoolFactor(2)", "building.Bv_Leaking", "building.Bv_Window(0, 1)",
          "building.Bv_Window(3, 3)", "building.Lv_InternalShade", "building.Bv_Wall(0, 0)", "building.Bv_Wall(3, 2)",
          "building.Bv_Roof(0)", "building.Bv_Roof(2)", "building.Bv_Totalyta", "building.Bv_Floor(0)", "building.Bv_VOLYM",
          "loads.Lv_diff_area(3)", "loads.Lv_SamEne(2, 3, 2, 2, 7)", "loads.Lv_SamEff(1, 1, 1, 1, 1)",
          "climate.Kv_MarkReflektion", "record.Pv_OptionLimitA", "record.Pv_OptionLimitB",
          "ventilation.Bv_SysLossTable(1, 1, 1)", "ventilation.Bv_SysLossTable(1, 2, 3)",
          "ventilation.Bv_SysLossTable(1, 3, 1)", "ventilation.Bv_SysLossTable(1, 4, 2)",
          "ventilation.Bv_SysLossTable(2, 1, 2)", "ventilation.Bv_SysLossTable(2, 4, 1)",
          "building.Lv_MaxStoreEffekt", "ventilation.ExternalPart.Area(0)", "ventilation.ExternalPart.Temp(6)",
          "ventilation.ExternalPart.ShadeCold(3)", "ventilation.ExternalPart.Flow(3)",
          "ventilation.ExternalPart.InternalloadE(0)", "ventilation.ExternalPart.StopAirtempcooltemp(2)"}) {
        const auto r = StoredValueRange(field);
        ASSERT_TRUE(r.has_value()) << field;
        EXPECT_LT(r->least, r->most) << field;
    }
    // Parts of names, and fields no bound holds, are not found.
    // The part's blended columns and results are the calculation's, never typed.
    for (const char* field : {"building.Bv_Wall", "building.Bv_Window(4, 1)", "loads.Lv_SamEne", "building.Bv_Leaking2",
                              "ventilation.ExternalPart.Flow(-1)", "ventilation.ExternalPart.Heat(0)",
                              "ventilation.ExternalPart.Area(7)"})
        EXPECT_FALSE(StoredValueRange(field).has_value()) << field;
}

}  // namespace
}  // namespace kd7
