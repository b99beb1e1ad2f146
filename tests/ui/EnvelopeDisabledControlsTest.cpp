// The building, envelope and site editors as they open with each default
// set, offscreen: every control shown and disabled is listed and compared
// with the controls these windows disable on purpose (a choice still to be
// made, a borrowed value, a field that is shown only). A control present
// and disabled for no reason fails here.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_Port.h"
#include "model/envelope/gui/constructions/Kon_base.h"
#include "model/envelope/gui/constructions/Kon_floor.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/Tyngdmodel.h"
#include "model/envelope/gui/bridges/UmItegated.h"
#include "model/envelope/gui/sketch/Val_ori.h"
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"
#include "model/envelope/gui/facades/WallParts.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "session/ProjectSession.h"

#include <DesktopFixture.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>

namespace kd7 {
namespace {

// The controls of `w` shown and disabled, by object name: the outermost
// disabled one of a branch (its children follow it), menu items as
// "menu/item text".
std::set<std::string> Disabled(QWidget* w) {
    std::set<std::string> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(w) || c->isEnabled()) continue;
        if (c->parentWidget() && !c->parentWidget()->isEnabled() && c->parentWidget() != w) continue;
        out.insert(c->objectName().isEmpty() ? std::string(c->metaObject()->className()) : c->objectName().toStdString());
    }
    for (QMenu* m : w->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->isSeparator() && !a->isEnabled())
                out.insert(m->objectName().toStdString() + "/" + a->text().toStdString());
    return out;
}

std::string Joined(const std::set<std::string>& s) {
    std::string t;
    for (const std::string& x : s) t += (t.empty() ? "" : ", ") + x;
    return t;
}

// What each window disables on purpose as it opens.
const std::map<std::string, std::set<std::string>>& Expected() {
    static const std::map<std::string, std::set<std::string>> e = {
        {"Bygg_kon", {}},
        {"Walls", {}},
        {"Wall_Simple", {}},
        {"WallParts", {}},
        {"ThermalBridge_Wall_Form", {}},
        {"Wall", {}},
        // Opened from the menu, no element is chosen yet: its construction
        // waits for the choice.
        {"Element", {"WallMaterial_Command"}},
        // The heaviness row by class: its one value has no entry modes.
        {"Kon_wall", {"a_val_1", "a_val_2", "a_val_4"}},
        // The shading boxes follow the shading row's entry mode (one for
        // all); the detailed parameters while the shading is by details.
        {"Kon_win", {"skf", "skugg_0", "skugg_1", "skugg_2", "skugg_3", "skugg_ns", "skugg_ov"}},
        {"Kon_roof", {}},
        {"Kon_Port", {}},
        {"Kon_floor", {}},
        {"Kon_base", {}},
        {"UmItegated", {}},
        {"Val_ori", {}},
        {"Tyngdmodel", {}},
        {"Uval_calc", {}},
        // By resistances: U is the computed 1 / R, its captions greyed.
        {"Uvalplatta", {"Label27", "Label28", "u"}},
        {"CalculateWall", {}},
        {"UM", {}},
        {"CalcLeakForm", {}},
        {"EasyInput", {}},
        // Opened on the project's built-in site: the standard-climate years
        // and special sites are not shown, and OK is there to press.
        {"sel_ort_sveby", {}},
        {"sel_ort", {}},
    };
    return e;
}

struct EnvelopeWindows : test::DesktopOverSession, ::testing::WithParamInterface<int> {
    std::map<std::string, std::set<std::string>> found;

    EnvelopeWindows() { kind = GetParam(); }
    QDialog* open(const char* item, const char* window) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        QDialog* w = main->programWindow(window);
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    void take(const std::string& name, QWidget* w) {
        ASSERT_NE(w, nullptr) << name;
        found[name] = Disabled(w);
    }
};

TEST_P(EnvelopeWindows, NoControlIsDisabledButThoseTheWindowsDisableOnPurpose) {
    auto* overview = qobject_cast<Bygg_kon*>(open("MNUBuilding_kon", "Bygg_kon"));
    ASSERT_NE(overview, nullptr);
    take("Bygg_kon", overview);
    // The house picture of the storeys stands beside the totals.
    auto* house = overview->findChild<QLabel*>("Husbild");
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->isVisibleTo(overview));
    EXPECT_FALSE(house->pixmap().isNull());
    overview->findChild<QPushButton*>("WallList")->click();
    auto* walls = overview->findChild<Walls*>("Walls");
    take("Walls", walls);
    ASSERT_NE(walls, nullptr);
    Wall_Simple* simple = walls->editSimple(1);
    take("Wall_Simple", simple);
    ASSERT_NE(simple, nullptr);
    simple->findChild<QPushButton*>("ThermalBridge")->click();
    take("ThermalBridge_Wall_Form", simple->bridgeList());
    simple->bridgeList()->close();
    simple->findChild<QPushButton*>("ComplexWall")->click();
    QCoreApplication::processEvents();
    take("WallParts", walls->findChild<WallParts*>("WallParts"));
    walls->reject();
    QCoreApplication::processEvents();
    // The part editors over the overview, one at a time.
    auto part = [&](const std::string& name, QDialog* d) {
        take(name, d);
        if (d) d->reject();
        QCoreApplication::processEvents();
    };
    part("Kon_wall", overview->openWalls());
    part("Kon_win", overview->openWindows());
    part("Kon_roof", overview->openRoof());
    part("Kon_Port", overview->openDoors());
    part("Kon_floor", overview->openFloors());
    part("Kon_base", overview->openGround());
    part("UmItegated", overview->openBridges());
    part("Val_ori", overview->openOrientation());
    part("Tyngdmodel", overview->openMassModel());
    overview->close();

    take("Wall", open("MNU_Construc_Fasad", "Wall"));
    take("Element", open("MNU_Construc_Fasaddelar", "Element"));
    for (auto [item, window] : std::initializer_list<std::pair<const char*, const char*>>{
             {"MNUEdit_Ucalc", "Uval_calc"},
             {"MNUEdit_UcalcBase", "Uvalplatta"},
             {"MNUUVALWALL", "CalculateWall"},
             {"MNUUM", "UM"},
             {"MNU_CalcWind", "CalcLeakForm"},
             {"MNUTypicalBuilding", "EasyInput"},
             {"mnusveby16", "sel_ort_sveby"},
             {"MNULoc_sel", "sel_ort"}}) {
        QDialog* d = open(item, window);
        take(window, d);
        if (d) d->close();
        QCoreApplication::processEvents();
    }

    for (const auto& [name, f] : found) EXPECT_TRUE(Expected().count(name)) << name << ": " << Joined(f);
    for (const auto& [name, expected] : Expected()) {
        const auto f = found.find(name);
        ASSERT_NE(f, found.end()) << name;
        EXPECT_EQ(f->second, expected) << name << " disables: " << Joined(f->second);
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultSets, EnvelopeWindows,
                         ::testing::Values(KindStandard, KindOffice, KindDwelling, KindSchool));

}  // namespace
}  // namespace kd7
