// The room-type editor's schedule panels as the user reaches them from
// Building > internal heat: a lighting schedule edited with the panel's
// "Editera" changes the recalculated lighting energy by the hours it
// switches off, and its "Ta bort" keeps the energy in the plain values.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "output/CalculationSummary.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct SchedulePanelRun : test::DesktopOverSession {
    SchedulePanelRun() { mainWindowDialogs = true; }
    RoomTypeLoadWindow* open() { return fromMenu<RoomTypeLoadWindow>("MNUBuilding_user", "user"); }
    double lighting() {
        const KD7module& p = session->project();
        const CalculationSummary s = SummarizeCalculation(
            {p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, "x");
        const SummaryFigure* f = s.Find("balance_items", "lighting");
        return f ? f->value : -1.0;
    }
    // Adds a change at `time` to `value` in the open schedule editor and presses OK.
    static void addChange(RoomTypeLoadWindow& editor, const char* button, const char* time, const char* value) {
        editor.findChild<QPushButton*>(button)->click();
        auto* w = editor.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        ASSERT_NE(w, nullptr);
        w->findChild<QLineEdit*>("Tid")->setText(time);
        w->findChild<QLineEdit*>("Varde")->setText(value);
        w->findChild<QPushButton*>("LaggTill")->click();
        w->findChild<QPushButton*>("OK_knapp")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SchedulePanelRun, TheEditedScheduleReachesTheRunAndDeletingKeepsItsEnergy) {
    ASSERT_EQ(session->project().loads.Ll_Max_rumstyper, 1.0f);
    // Lighting 8 W/m² in the day part (08-18), none at night, all year.
    RoomTypeLoadWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    for (const char* box : {"bvarde_0", "bvarde_1"})
        editor->findChild<QLineEdit*>(box)->setText(box == std::string("bvarde_0") ? "8" : "0");
    editor->findChild<QPushButton*>("OK_knapp")->click();
    const double tenHours = lighting();
    // 8 W/m² x 10 h x 365 days = 29.2 kWh/m².
    ASSERT_NEAR(tenHours, 8.0 * 10 * 365 / 1000, 0.3);

    // A schedule off from 16:00, then from the panel's "Editera" off from
    // 14:00: 6 of the 10 day-part hours.
    editor = open();
    ASSERT_NE(editor, nullptr);
    addChange(*editor, "tid_0", "16:00", "0");
    ASSERT_TRUE(editor->findChild<QWidget*>("Shedule_0")->isVisible());
    addChange(*editor, "EditSh_0", "14:00", "0");
    editor->findChild<QPushButton*>("OK_knapp")->click();
    const double sixHours = lighting();
    EXPECT_NEAR(sixHours, 8.0 * 6 * 365 / 1000, 0.2);
    EXPECT_NEAR(sixHours / tenHours, 0.6, 0.005);

    // "Ta bort": the values (or peak and factor) keep the energy, and the
    // project holds no schedule for the room type's lighting any more.
    editor = open();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->findChild<QWidget*>("Shedule_0")->isVisible());
    ui.scriptAnswer(AnswerYes);
    editor->findChild<QPushButton*>("DelSh_0")->click();
    EXPECT_FALSE(editor->findChild<QWidget*>("Shedule_0")->isVisible());
    editor->findChild<QPushButton*>("OK_knapp")->click();
    EXPECT_EQ(session->services().settings.GS().ExistShema(1, 1, 1, 1), 0);
    EXPECT_NEAR(lighting(), sixHours, 0.05);
}

}  // namespace
}  // namespace kd7
