// The heat-supply, ventilation, hot-water, loads and schedule editors as a
// user opens them from their menu items over each default set: the
// controls shown but disabled are exactly the ones a table lists with the
// reason each waits for (another choice in the window, or no action of its
// own), so no control is left present-and-disabled for want of its code.
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kd7 {
namespace {

// The topmost disabled controls of a window that the user sees: a disabled
// frame stands for what it holds.
std::set<std::string> DisabledShown(QWidget* w) {
    std::set<std::string> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->isEnabled()) continue;
        QWidget* parent = c->parentWidget();
        if (parent && parent != w && !parent->isEnabled()) continue;
        out.insert(c->objectName().isEmpty() ? std::string("<") + c->metaObject()->className() + ">"
                                             : c->objectName().toStdString());
    }
    return out;
}

// What each window disables when it opens over a default set, and why.
std::set<std::string> Expected(const std::string& window, const KD7module& p, QWidget* w) {
    std::set<std::string> out;
    if (window == "MonthCutOffs") {
        // A row that copies another row takes its months from that row.
        for (int r = 0; r < 9; ++r) {
            auto* copy = w->findChild<QWidget*>(QString("Kopia_%1").arg(r));
            if (!copy || copy->property("currentIndex").toInt() == 0) continue;
            for (int m = 1; m <= 12; ++m)
                out.insert((r == 0 ? std::string("TPart") : "TPart" + std::to_string(r)) + "_" + std::to_string(m));
        }
    } else if (window == "UserClimate") {
        // "Ok" and the lock frame have no action of their own.
        out = {"LockTemp", "ok"};
    } else if (window == "V_VAL_I") {
        // Variable air volume and water-borne cooling always cool; exhaust
        // air and natural draught never do: only CAV lets the user choose.
        if (p.ventilation.Bv_Systemval(1) >= 2) out.insert("coolon");
        // The help of the two cooling systems waits for a cooling requirement.
        if (auto* cool = w->findChild<QAbstractButton*>("coolon"); cool && !cool->isChecked())
            out.insert({"hlp_2", "hlp_3"});
    } else if (window == "EnergiTillforsel_2") {
        // The unit's own lists follow the unit; the heat-pump tests are for
        // heat pumps, the collector data for a solar estimate, and the
        // split's properties wait for the split to be ticked.
        out = {"COPmenyLista", "FuelMenyLista", "SysTempMenyLista", "HeatPumpTest", "HeatPumpOperationTest",
               "SolarData", "DygnsuppdelningEgenskaperCommand"};
    } else if (window == "LossisForm") {
        // The loss inputs wait for the losses to be switched on.
        out = {"Distrub_0", "Distrub_1", "Lossis_DaySet", "Lossis_WeekSet"};
        for (int f = 1; f <= 4; ++f)
            for (int c : {0, 2}) out.insert("Forlost_" + std::to_string(f) + "_" + std::to_string(c));
    }
    return out;
}

struct EditorsDisabled : test::DesktopOverSession, ::testing::WithParamInterface<int> {};

TEST_P(EditorsDisabled, OnlyTheListedControlsAreDisabled) {
    ASSERT_TRUE(test::NewCalculated(*session, GetParam()));
    main->MDIForm_Activate();
    const char* items[] = {"MNU_Extrael", "MNUMonthLimit", "MNUKlimatOwn", "MNUQtvv", "MNUVkv", "MNU_HeatGeneration",
                           "MNU_DimEff", "MNUBuilding_user", "MnuSchema", "MNU_EnergyLossis", "MNULatentCool"};
    for (const char* item : items) {
        QAction* a = main->item(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << item;
        std::set<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) before.insert(t);
        a->trigger();
        QCoreApplication::processEvents();
        int opened = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (!t->isVisible() || before.count(t)) continue;
            ++opened;
            const std::string name = t->objectName().toStdString();
            EXPECT_EQ(DisabledShown(t), Expected(name, session->project(), t)) << item << " " << name;
            t->close();
        }
        EXPECT_EQ(opened, 1) << item;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(EachDefaultSet, EditorsDisabled,
                         ::testing::Values(KindStandard, KindOffice, KindDwelling, KindSchool));

}  // namespace
}  // namespace kd7
