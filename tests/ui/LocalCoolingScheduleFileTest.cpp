// The room-type editor's local cooling as the user files it: a schedule made
// in the local-cooling panel is in the project file, so a fresh session that
// opens it shows the schedule with its operating hours and calculates the
// same figures.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/roomtype/RoomTypeSchedulePanel.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <QuietSession.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kd7 {
namespace {

struct LocalCoolingFile : test::DesktopOverSession {
    LocalCoolingFile() { mainWindowDialogs = true; }
    RoomTypeLoadWindow* open() { return fromMenu<RoomTypeLoadWindow>("MNUBuilding_user", "user"); }
    // A new session over the same folders: nothing of the one before stays.
    void restart() {
        main.reset();
        session.reset();
        SetUp();
    }
    double figure(const char* group, const char* name) const {
        const CalculationSummary s = test::SummaryOf(session->project(), "x");
        const SummaryFigure* f = s.Find(group, name);
        return f ? f->value : -1.0;
    }
    template <typename T>
    static T* in(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// Local cooling of 10 h in the day part; its summer schedule (08:00-18:00
// by default) off from 13:00 and on again 18:00-21:00 runs 5 of the day
// part's 10 h and 3 of the night part's 14 h.
TEST_F(LocalCoolingFile, ASummerScheduleSurvivesSaveAndOpenInAFreshSession) {
    RoomTypeLoadWindow* editor = open();
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(in<QCheckBox>(*editor, "CoolDisp"), Qt::LeftButton);
    QTest::mouseClick(in<QPushButton>(*editor, "EditCoolDisp"), Qt::LeftButton);
    for (const auto& [box, value] : {std::pair{"KYvalueEl_0", "2"}, std::pair{"KYvalueCool_0", "6"},
                                     std::pair{"KYvalueTime_0", "10"}}) {
        QLineEdit* e = in<QLineEdit>(*editor, box);
        e->selectAll();
        QTest::keyClicks(e, value);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    in<QPushButton>(*editor, "tid_6")->click();
    auto* s = editor->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(s, nullptr);
    QLineEdit* name = in<QLineEdit>(*s, "Namn");
    name->selectAll();
    QTest::keyClicks(name, "Kyldisk");
    for (const auto& [time, value] : {std::pair{"13:00", "0"}, std::pair{"18:00", "1"}, std::pair{"21:00", "0"}}) {
        in<QLineEdit>(*s, "Tid")->setText(time);
        in<QLineEdit>(*s, "Varde")->setText(value);
        in<QPushButton>(*s, "LaggTill")->click();
    }
    in<QPushButton>(*s, "OK_knapp")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::string dayLine = in<RoomTypeSchedulePanel>(*editor, "Shedule_6")->DayLine();
    EXPECT_EQ(in<QLineEdit>(*editor, "KYvalueTime_0")->text(), "5");
    EXPECT_EQ(in<QLineEdit>(*editor, "KYvalueTime_1")->text(), "3");
    QTest::mouseClick(in<QPushButton>(*editor, "CoolDishVOk"), Qt::LeftButton);
    QTest::mouseClick(in<QPushButton>(*editor, "OK_knapp"), Qt::LeftButton);
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    const double cooling = figure("energy", "cooling");
    const double heating = figure("energy", "heating");

    const auto file = tmp.path() / "kyldisk.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    restart();
    ASSERT_EQ(session->services().settings.GS().ExistShema(1, -1, 1, 1), 0);
    ASSERT_TRUE(session->OpenFile(file, false));

    const KD7module& p = session->project();
    EXPECT_EQ(p.loads.Ll_CoolCounter(1, 1), 1);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 0, 1, 1, 1), 2);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, -1, 1, 1, 1), 6);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, -2, 1, 1, 1), 5);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, -2, 2, 1, 1), 3);
    const Shema* kept = session->services().settings.GS().FindShema(1, -1, 1, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Namn, "Kyldisk");
    EXPECT_EQ(session->services().settings.GS().ExistShema(1, -1, 2, 1), 0);  // none for winter

    session->Calculate("x");
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_DOUBLE_EQ(figure("energy", "cooling"), cooling);
    EXPECT_DOUBLE_EQ(figure("energy", "heating"), heating);

    editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(in<QCheckBox>(*editor, "CoolDisp")->isChecked());
    QTest::mouseClick(in<QPushButton>(*editor, "EditCoolDisp"), Qt::LeftButton);
    auto* panel = in<RoomTypeSchedulePanel>(*editor, "Shedule_6");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->DayLine(), dayLine);
    EXPECT_FALSE(in<RoomTypeSchedulePanel>(*editor, "Shedule_7")->isVisible());
    EXPECT_EQ(in<QLineEdit>(*editor, "KYvalueTime_0")->text(), "5");
    EXPECT_EQ(in<QLineEdit>(*editor, "KYvalueTime_1")->text(), "3");
    EXPECT_EQ(in<QLineEdit>(*editor, "KYvalueCool_0")->text(), "6");
}

}  // namespace
}  // namespace kd7
