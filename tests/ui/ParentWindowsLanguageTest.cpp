// One language at a time in the windows that only another window opens
// (no menu item reaches them, so the menu walk does not): the orientation
// window with its picture and the facade swap, the thermal-bridge windows
// of a wall, the heat balance by day behind the year balance's switch (a
// climate with daily values) and the simplified horizon behind the horizon
// window. Each is reached as a user reaches it, in English and in Swedish;
// its texts, what it paints and what it asks hold no word of the other
// language.
#include "climate/ClimateClass.h"
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "model/envelope/gui/sketch/Val_ori.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <PaintedTexts.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct Language {
    const char* file;
    test::ShownLanguage shown;
};

struct ParentWindows : test::DesktopOverSession, ::testing::WithParamInterface<Language> {
    ParentWindows() { languageFile = GetParam().file; }
    std::vector<test::ShownText> read;
    void keep(QWidget* w, const std::string& name) {
        ASSERT_NE(w, nullptr) << name;
        QCoreApplication::processEvents();
        for (test::ShownText& t : test::WindowTexts(*w, name)) read.push_back(std::move(t));
        for (test::ShownText& t : test::PaintedTexts(*w, name)) read.push_back(std::move(t));
    }
    void trigger(const char* item) {
        QAction* a = main->item(item);
        ASSERT_NE(a, nullptr) << item;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
    }
    static void click(QWidget* w, const char* button) {
        auto* b = w ? w->findChild<QPushButton*>(button) : nullptr;
        ASSERT_NE(b, nullptr) << button;
        b->click();
        QCoreApplication::processEvents();
    }
};

TEST_P(ParentWindows, SpeakTheChosenLanguageOnly) {
    const struct {
        const char* what;
        std::function<void(ParentWindows&, Bygg_kon*)> reach;
    } kWindows[] = {
        {"orientation and facade swap",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "Command3D3");
             auto* v = b->findChild<Val_ori*>("Val_ori");
             t.keep(v, "Val_ori");
             click(v, "byt");
             t.keep(v->findChild<skift_fasad*>("skift_fasad"), "skift_fasad");
         }},
        {"thermal bridges of a wall",
         [](ParentWindows& t, Bygg_kon* b) {
             click(b, "WallList");
             auto* walls = b->findChild<Walls*>("Walls");
             ASSERT_NE(walls, nullptr);
             walls->findChild<QListWidget*>("Facade_List")->setCurrentRow(0);
             click(walls, "Facade_Edit");
             auto* wall = walls->findChild<Wall_Simple*>("Wall_Simple");
             ASSERT_NE(wall, nullptr);
             click(wall, "ThermalBridge");
             ThermalBridge_Wall_Form* list = wall->bridgeList();
             t.keep(list, "ThermalBridge_Wall_Form");
             click(list, "TB_AddCommand");
             ThermalBridge_One_Form* one = list->bridgeWindow();
             t.keep(one, "ThermalBridge_One_Form");
             click(one, "TB_AddCommand");
             t.keep(one->typeWindow(), "ThermalBridge_Types_Form");
         }},
        {"heat balance by day from the year balance",
         [](ParentWindows& t, Bygg_kon*) {
             // A climate with daily values, as after loading one.
             ClimateClass& c = t.session->project().climate.tables.MyClimate;
             c.DetaljedTemp = true;
             for (int d = 0; d <= 370; ++d) c.SetOutdoorTempDay(1, d, c.ActHeavy, d < 90 ? -5.0f : 8.0f);
             t.main->MDIForm_Activate();
             t.trigger("MNUEnergyBalance");
             QDialog* year = t.main->programWindow("EnergyBalance");
             click(year, "Day");
             t.keep(t.main->programWindow("EnergybalanceDay"), "EnergybalanceDay");
         }},
        {"simplified horizon from the horizon window",
         [](ParentWindows& t, Bygg_kon*) {
             t.trigger("MNUEdit_sun");
             QDialog* editor = t.main->programWindow("HorizontalShading");
             ASSERT_NE(editor, nullptr);
             // Yes to leaving the detailed horizon; the simplified one opens
             // modal and is read, and cancelled, as it comes up.
             t.ui.scriptAnswer(AnswerYes);
             const std::size_t said = t.ui.said().size();
             bool seen = false;
             QTimer::singleShot(0, [&] {
                 QWidget* w = QApplication::activeModalWidget();
                 ASSERT_NE(w, nullptr);
                 seen = w->objectName() == "HorizontalShadingW1";
                 t.keep(w, "HorizontalShadingW1");
                 click(w, "Command1");
                 t.keep(w, "HorizontalShadingW1 angle help");
                 click(w, "Cancel");
             });
             click(editor, "Detalj");
             EXPECT_TRUE(seen);
             for (test::ShownText& s : test::SaidTexts(t.ui, said, "HorizontalShading Detalj")) t.read.push_back(s);
         }},
    };
    // Each from the construction overview, left open for the next.
    Bygg_kon* b = overview();
    ASSERT_NE(b, nullptr);
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.what);
        w.reach(*this, b);
    }
    ASSERT_GT(read.size(), 40u);
    std::string failing;
    for (const std::string& l : test::ForeignTexts(read, GetParam().shown)) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
}

INSTANTIATE_TEST_SUITE_P(Languages, ParentWindows,
                         ::testing::Values(Language{"english.cod", test::ShownLanguage::English},
                                           Language{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
