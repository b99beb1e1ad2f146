// One language at a time in the windows that only another window opens
// (no menu item reaches them, so the menu walk does not): the orientation
// window with its picture and the facade swap, and the thermal-bridge
// windows of a wall. Each is reached as a user reaches it, in English and
// in Swedish; its texts and what it paints hold no word of the other
// language.
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "model/envelope/gui/sketch/Val_ori.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <PaintedTexts.h>
#include <WindowTexts.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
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
