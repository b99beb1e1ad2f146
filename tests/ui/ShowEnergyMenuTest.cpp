// "Show energy" in the Data menu marks the climate diagram's partial areas:
// in sight and on while the climate diagram is the chosen curve, hidden
// while the diagram-type menu has another diagram chosen, and opening its
// window when pressed.
#include <DesktopFixture.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct ShowEnergyMenu : test::DesktopOverSession {
    void press(const char* item) {
        QAction* a = main->item(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled() && a->isVisible()) << item;
        a->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(ShowEnergyMenu, InSightAndOnWhileTheClimateDiagramIsChosen) {
    QAction* show = main->item("MNUHelp_ShowEnergy");
    ASSERT_NE(show, nullptr);
    struct Step {
        const char* item;
        bool shown, on;
    };
    const Step steps[] = {
        {"MNUDiagramtyp_Effekt", false, false},     {"MNUDiagramtyp_Klimat_Temp", true, true},
        {"MNUDiagramtyp_Temp", false, false},       {"MNUDiagramtyp_Indoor_Temp", false, false},
        {"MNUDiagramtyp_Klimat_Temp", true, true},
    };
    for (const Step& s : steps) {
        press(s.item);
        EXPECT_EQ(show->isVisible(), s.shown) << s.item;
        EXPECT_EQ(show->isEnabled(), s.on) << s.item;
    }
    // On, the item opens the window of the partial areas.
    press("MNUHelp_ShowEnergy");
    QDialog* w = main->programWindow("ShowEnergy");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // In English every text of it, its title too: the design's "DELYTOR"
    // stood over English options.
    EXPECT_EQ(w->windowTitle().toStdString(), session->services().text(21060));
    EXPECT_EQ(w->windowTitle(), "PARTIAL AREAS");
    auto* cancel = w->findChild<QPushButton*>("OK_knapp");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "&Cancel");
    w->close();
    QCoreApplication::processEvents();

    // Hidden by the power diagram, the climate curve chosen among the
    // duration curves of the result window brings it back, on.
    press("MNUDiagramtyp_Effekt");
    ASSERT_FALSE(show->isVisible());
    QWidget* res = main->findChild<QWidget*>("Res");
    ASSERT_NE(res, nullptr);
    auto* duration = res->findChild<QPushButton*>("ViewDurationSelect");
    ASSERT_NE(duration, nullptr);
    QTest::mouseClick(duration, Qt::LeftButton);
    auto* climate = res->findChild<QPushButton*>("TypeOfDurSelV_2");
    ASSERT_NE(climate, nullptr);
    QTest::mouseClick(climate, Qt::LeftButton);
    EXPECT_TRUE(show->isVisible());
    EXPECT_TRUE(show->isEnabled());
    // Another duration curve turns it off, in sight.
    QTest::mouseClick(duration, Qt::LeftButton);
    QTest::mouseClick(res->findChild<QPushButton*>("TypeOfDurSelV_0"), Qt::LeftButton);
    EXPECT_TRUE(show->isVisible());
    EXPECT_FALSE(show->isEnabled());
}

}  // namespace
}  // namespace kd7
