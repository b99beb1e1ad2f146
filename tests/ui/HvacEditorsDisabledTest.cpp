// The heat-supply, ventilation, hot-water, loads and schedule editors as a
// user opens them from their menu items over each default set: the
// controls shown but disabled are exactly the ones a table lists with the
// reason each waits for (another choice in the window, or no action of its
// own), so no control is left present-and-disabled for want of its code.
#include "simulation/project/KD7module.h"
#include "settings/gui/ScheduleListWindow.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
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
    } else if (window == "V_VAL_II") {
        // Exhaust air and natural draught never cool; the weekend half
        // shows only with the split.
        for (int d = 1; d <= (p.ventilation.HVACDAY == 1 ? 2 : 1); ++d)
            if (p.ventilation.Bv_Systemval(d) >= 4) out.insert("CoolDemand_Day_" + std::to_string(d));
    } else if (window == "EnergiTillforsel_2") {
        // The unit's own lists follow the unit; the heat-pump tests are for
        // heat pumps and the collector data for a solar estimate.
        out = {"COPmenyLista", "FuelMenyLista", "SysTempMenyLista", "HeatPumpTest", "HeatPumpOperationTest",
               "SolarData"};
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

// The system-values dialog, reached from the system-type dialog's
// "Systemvärden...", and its file panel.
TEST_P(EditorsDisabled, TheSystemValuesDialogDisablesOnlyWhatItsSystemsLack) {
    ASSERT_TRUE(test::NewCalculated(*session, GetParam()));
    main->MDIForm_Activate();
    main->item("MNUVkv")->trigger();
    QCoreApplication::processEvents();
    QWidget* older = main->programWindow("V_VAL_I");
    ASSERT_NE(older, nullptr);
    older->findChild<QPushButton*>("Command_2018_0")->click();
    QCoreApplication::processEvents();
    QWidget* w = main->programWindow("V_VAL_II");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const std::set<std::string> expected = Expected("V_VAL_II", session->project(), w);
    EXPECT_EQ(DisabledShown(w), expected);
    w->findChild<QPushButton*>("ShowFileHandeling")->click();
    EXPECT_EQ(DisabledShown(w), expected);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each stored schedule opened in the schedule editor from the schedule list:
// only "Ta bort" and "Ta bort en förändring" wait, for a schedule with a
// change to remove.
TEST_P(EditorsDisabled, TheScheduleEditorDisablesOnlyWhatItsScheduleLacks) {
    ASSERT_TRUE(test::NewCalculated(*session, GetParam()));
    main->MDIForm_Activate();
    // A lighting schedule without changes and a fan schedule with two.
    {
        ShemaGrupp& group = session->services().settings.GS();
        ShemaGruppMessages msg{session->services().ui, {}};
        Shema flat;
        group.Tilldela_PShema(1, 1, 1, 1, flat, msg);
        Shema fan = flat;
        fan.Ntal = 2;
        fan.Vag = true;
        fan.Mat(0, 1) = 0;
        fan.Mat(1, 0) = 480;
        fan.Mat(1, 1) = 1;
        fan.Mat(2, 0) = 1080;
        fan.Mat(2, 1) = 0;
        fan.Mat(3, 0) = 1440;
        fan.Mat(3, 1) = 0;
        group.Tilldela_PShema(1, 0, 1, 1, fan, msg);
    }
    QAction* a = main->item("MnuSchema");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QCoreApplication::processEvents();
    ScheduleListWindow* list = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<ScheduleListWindow*>(t); l && l->isVisible()) list = l;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->count(), 2);
    for (int i = 0; i < list->list()->count(); ++i) {
        list->list()->setCurrentRow(i);
        list->button("Show")->click();
        ScheduleEditorWindow* editor = list->editor();
        ASSERT_NE(editor, nullptr) << i;
        std::set<std::string> expected;
        if (editor->model().Ntal() == 0) expected = {"TaBort", "Rem_po"};
        EXPECT_EQ(DisabledShown(editor), expected) << list->list()->item(i)->text().toStdString();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The heating unit's day schedule, opened from the heat-production window:
// its standard pattern has changes to remove, so nothing waits.
TEST_P(EditorsDisabled, TheHeatingUnitsDayScheduleDisablesNothing) {
    ASSERT_TRUE(test::NewCalculated(*session, GetParam()));
    main->MDIForm_Activate();
    main->item("MNU_HeatGeneration")->trigger();
    QCoreApplication::processEvents();
    QWidget* heat = main->programWindow("EnergiTillforsel_2");
    ASSERT_NE(heat, nullptr);
    auto* b = heat->findChild<QPushButton*>("HeatUnitPattern");
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
    b->click();
    QCoreApplication::processEvents();
    auto* editor = heat->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(DisabledShown(editor), std::set<std::string>{});
    editor->close();
    heat->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EachDefaultSet, EditorsDisabled,
                         ::testing::Values(KindStandard, KindOffice, KindDwelling, KindSchool));

}  // namespace
}  // namespace kd7
