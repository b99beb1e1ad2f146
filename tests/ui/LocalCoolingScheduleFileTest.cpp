// The room-type editor's local cooling as the user files it: a schedule made
// in the local-cooling panel is in the project file, so a fresh session that
// opens it shows the schedule with its operating hours and calculates the
// same figures.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/roomtype/RoomTypeSchedulePanel.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/schedules/ShemaGrupp.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <QuietSession.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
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

// The indoor-temperature requirements: "Värme" shows the lowest allowed
// temperature with 22 °C, captioned for cooling when the highest allowed one
// is on; that one shows 22 °C too, and for a user-day type without design
// cooling power or system the confirmation box tells that it gets 100 W/m²,
// which OK stores. With a cooling power of 50 nothing is
// asked and the 50 stays. Switched off, the boxes hide and mean no requirement.
TEST_F(LocalCoolingFile, TheTemperatureRequirementsAndTheCoolingPowerTheyNeed) {
    const auto lang = [&](int n) { return session->services().settings.Language().Strings(n); };
    for (const float power : {0.0f, 50.0f}) {
        SCOPED_TRACE(power);
        KD7module& p = session->project();
        p.ventilation.Bv_CoolingDimPower(1) = power;
        p.ventilation.Bv_Systemval(1) = 0;
        RoomTypeLoadWindow* editor = open();
        ASSERT_NE(editor, nullptr);
        auto* heaton = in<QCheckBox>(*editor, "heaton");
        auto* coolon = in<QCheckBox>(*editor, "coolon");
        ASSERT_TRUE(heaton && coolon);
        EXPECT_FALSE(in<QLineEdit>(*editor, "tvarde_0")->isVisible());
        QTest::mouseClick(heaton, Qt::LeftButton, {}, QPoint(6, heaton->height() / 2));
        EXPECT_TRUE(in<QLineEdit>(*editor, "tvarde_0")->isVisible());
        EXPECT_EQ(in<QLineEdit>(*editor, "tvarde_0")->text(), "22");
        EXPECT_EQ(in<QLabel>(*editor, "text_6")->text().toStdString(), lang(3141));
        int asked = 0;
        QString info;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "Ok_Form") return;
            ++asked;
            info = modal->findChild<QLabel*>("Question")->text();
            QTest::mouseClick(modal->findChild<QPushButton*>("Command3D2"), Qt::LeftButton);  // any answer
        });
        t.start();
        QTest::mouseClick(coolon, Qt::LeftButton, {}, QPoint(6, coolon->height() / 2));
        t.stop();
        EXPECT_EQ(asked, power == 0 ? 1 : 0);
        if (power == 0) {
            EXPECT_EQ(info.toStdString(), lang(3134));
        }
        EXPECT_TRUE(in<QLineEdit>(*editor, "tvarde_1")->isVisible());
        EXPECT_EQ(in<QLineEdit>(*editor, "tvarde_1")->text(), "22");
        EXPECT_EQ(p.ventilation.Bv_CoolingDimPower(1), power);  // not before OK
        QTest::mouseClick(heaton, Qt::LeftButton, {}, QPoint(6, heaton->height() / 2));
        EXPECT_EQ(in<QLineEdit>(*editor, "tvarde_0")->text(), "-999");
        EXPECT_FALSE(in<QLineEdit>(*editor, "tvarde_0")->isVisible());
        QTest::mouseClick(heaton, Qt::LeftButton, {}, QPoint(6, heaton->height() / 2));
        EXPECT_EQ(in<QLabel>(*editor, "text_6")->text().toStdString(), lang(3127));
        QTest::mouseClick(coolon, Qt::LeftButton, {}, QPoint(6, coolon->height() / 2));
        EXPECT_EQ(in<QLineEdit>(*editor, "tvarde_1")->text(), "999");
        QTest::mouseClick(in<QPushButton>(*editor, "OK_knapp"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(p.ventilation.Bv_CoolingDimPower(1), power == 0 ? 100.0f : power) << (ui.said().empty() ? std::string() : ui.said().back().text);
        if (QWidget* w = main->programWindow("user")) w->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace kd7
