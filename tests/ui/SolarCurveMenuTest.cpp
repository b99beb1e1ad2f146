// "Editera solkurvor" as the user reaches it: the climate data window's
// file view opens it on the set of the window reflection choice; a cell
// edit redraws the picture; "Nollställ" and "Lagra ändringarna på en fil"
// write a 4,720-byte climate file through the save dialog and calculate
// once, and with no sun in the curves the run's radiation on every facade
// is 0, without the project being marked changed; cancelling the save
// dialog changes nothing.
#include "climate/ClimateFile.h"
#include "climate/gui/climatedata/ClimateDataWindow.h"
#include "climate/gui/sun/editsun.h"
#include "platform/gui/QtDrawingSurface.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct SolarCurveMenu : test::DwellingDesktop {
    editsun* open() {
        QAction* a = window->item("MNULoc_selinfo");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* data = qobject_cast<ClimateDataWindow*>(window->programWindow("ClimateData"));
        EXPECT_NE(data, nullptr);
        if (!data) return nullptr;
        auto* b = data->findChild<QPushButton*>("EditSolarCurves");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_TRUE(b->isVisible());
        b->click();
        auto* e = data->findChild<editsun*>("editsun");
        EXPECT_NE(e, nullptr);
        return e;
    }
};

TEST_F(SolarCurveMenu, StoresTheZeroedCurvesAndCalculates) {
    KD7module& p = session->project();
    p.climate.Bl_WindowReflection = 3;
    const auto tableBefore = p.climate.tables.Kv_SolarTable;
    double sunBefore = 0;
    for (int c = -100; c <= 100; ++c) sunBefore += p.run.SolarRun.Kv_SolarFacade(5, 1, 1, c);
    ASSERT_GT(sunBefore, 0);

    editsun* e = open();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Editera solkurvor");
    EXPECT_EQ(e->editor().Set(), 2);
    EXPECT_FALSE(e->findChild<QPushButton*>("Command3D1_1")->isEnabled());  // Importera
    EXPECT_EQ(e->cell(1, 1, 0)->text().toStdString(),
              e->editor().Cell(1, 1, 0));
    // An edit of the shown curve redraws the picture.
    const QImage before = e->picture()->image().copy();
    e->cell(0, 0, 7)->setText("9000");
    EXPECT_NE(e->picture()->image(), before);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(e->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/editsun.png"));

    // Cancelled save dialog: nothing changes, the editor stays.
    e->findChild<QPushButton*>("Command3D1_0")->click();
    EXPECT_EQ(e->cell(0, 2, 3)->text(), "0");
    ui.scriptCancel();
    e->findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(p.climate.tables.Kv_SolarTable == tableBefore);
    EXPECT_TRUE(e->isVisible());

    const auto file = tmp.path() / "nosun";
    ui.scriptText(file.string());
    QPointer<editsun> guard(e);
    e->findChild<QPushButton*>("Command2")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
    const auto stored = tmp.path() / "nosun.klm";
    ASSERT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(std::filesystem::file_size(stored), kClimateFileTableBytes);
    for (int part = 1; part <= 2; ++part)
        for (int d = 0; d <= 4; ++d)
            for (int c = -4; c <= 4; ++c) {
                EXPECT_EQ(p.climate.tables.Kv_SolarTable(2, part, d, c), 0.0f);
                EXPECT_EQ(p.climate.tables.Kv_SolarTable(1, part, d, c), tableBefore(1, part, d, c));
            }
    // The run that followed had no sun on any facade.
    for (int d = 0; d <= 5; ++d)
        for (int c = -100; c <= 100; ++c) {
            ASSERT_EQ(p.run.SolarRun.Kv_SolarFacade(d, 1, 1, c), 0.0f) << d << " " << c;
            ASSERT_EQ(p.run.SolarRun.Kv_SolarFacade(d, 2, 1, c), 0.0f) << d << " " << c;
        }
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
