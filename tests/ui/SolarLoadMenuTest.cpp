// "Lagring av solinstrålning" as the user reaches it: the main window's item
// opens "Sollastfördelning" on the calculated standard building, with the
// storage class its storage figure gives and the radiation of the warmest
// and coldest fifth; a typed "12,6" shows 13; a letter is a message and
// loses nothing; Cancel (even after "Återställ standard värden") leaves the
// project as it was; OK stores the table and recalculates, and the run's
// day share of the solar gain follows the new table. The sun-path check
// draws and sums from its buttons.
#include "climate/gui/sun/Sollastfordelning.h"
#include "simulation/driver/SolLastData.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct SolarLoadMenu : test::DesktopOverSession {
    Sollastfordelning* open() {
        QAction* a = main->item("MNUSolFlyttning");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        auto* w = qobject_cast<Sollastfordelning*>(main->programWindow("Sollastfordelning"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_FALSE(w->isModal()); }
        return w;
    }
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->setText(text);
        emit e->editingFinished();
    }
    static void Press(QWidget* w, const char* name) {
        auto* b = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(SolarLoadMenu, OpensWithItsTextsAndOkStoresAndRecalculates) {
    KD7module& p = session->project();
    const SolarLoadTable before = p.climate.solar.Kl_SolarLoadTable;
    Sollastfordelning* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Solar load distribution");
    EXPECT_TRUE(w->findChild<QLabel*>("HeadText")->text().startsWith("Convective heating by the solar radiation"));
    EXPECT_TRUE(w->dirCho(1)->isChecked());
    const int storage = SolarLoadDistributionPresenter::StorageClassOf(p.building.Lv_MaxStoreEffekt);
    EXPECT_TRUE(w->storageCho(storage)->isChecked());
    EXPECT_TRUE(w->storageCho(p.building.Lv_InternalShade > 0.5f ? 0 : storage)->property("applied").toBool());
    // The calculated building has sun in its warmest fifth on the south facade.
    EXPECT_GT(w->findChild<QLabel*>("InSol_1")->text().toDouble(), 0.0);
    EXPECT_TRUE(w->findChild<QLabel*>("DirInfo_1")->text().startsWith("Share of sun = "));
    EXPECT_FALSE(w->findChild<QPushButton*>("load")->isEnabled());

    // A letter is a message; the cell shows its value again.
    const QString shown = w->cell(0, 5)->text();
    ui.clear();
    Type(w->cell(0, 5), "1x");
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(w->cell(0, 5)->text(), shown);
    Type(w->cell(0, 5), "12,6");
    EXPECT_EQ(w->cell(0, 5)->text(), "13");

    // The sun-path check from its button.
    w->findChild<QLineEdit*>("Daynr")->setText("172");
    w->findChild<QLineEdit*>("Lat")->setText("59");
    Press(w, "Calc");
    const double inside = w->findChild<QLineEdit*>("resa_1")->text().toDouble();
    EXPECT_GT(inside, w->findChild<QLineEdit*>("resa_0")->text().toDouble());
    // The worksheet: "set" of the winter frame with factor 1.
    w->findChild<QLineEdit*>("Auto")->setText("1");
    w->autoset(0)->click();
    EXPECT_EQ(w->nicDir(20)->text(), "1.00");
    EXPECT_EQ(w->nicDiff(24)->text(), "1.00");
    w->nicDir(3)->setText("0.7");
    EXPECT_EQ(w->nicDiff(3)->text(), "0.7");

    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Sollastfordelning.png"));
    EXPECT_EQ(p.climate.solar.Kl_SolarLoadTable, before);

    // The earlier fixed shares, then OK.
    Press(w, "LoadOld");
    QPointer<Sollastfordelning> guard(w);
    Press(w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.climate.solar.Kl_SolarLoadTable(0, 1, 0, storage, 3), 0 + (storage == 0 ? 83 : storage == 1 ? 75 : storage == 2 ? 68 : 66));
    // The run took the new table: the day share of south direct summer radiation is
    // (1 - W) * class share + W * no-storage share of the earlier table.
    const double W = p.building.Lv_InternalShade;
    const double classShare[4] = {0.83, 0.75, 0.68, 0.66};
    const double M = p.building.Lv_MaxStoreEffekt;
    const double mass = M > 4000000 ? 0.5 : classShare[storage];
    EXPECT_EQ(p.run.SolarRun.Kl_SolarLoadTable, p.climate.solar.Kl_SolarLoadTable);
    EXPECT_NEAR(p.run.SolarRun.Kv_SolarDayShare(0, 1, 1), (1 - W) * mass + W * 0.83, 1e-5);
}

TEST_F(SolarLoadMenu, CancelAfterResetLeavesTheProject) {
    KD7module& p = session->project();
    // A table of the project's own.
    SolarMoveFactorTable f = p.climate.solar.Kv_SolarMoveFactor;
    SolarLoadTable own = NewSolarLoadTable();
    SolLastData::FillTable(own, f);
    own(0, 1, 0, 2, 5) = 44;
    p.climate.solar.Kl_SolarLoadTable = own;
    const KD7module copy = p;
    Sollastfordelning* w = open();
    ASSERT_NE(w, nullptr);
    Press(w, "reset");
    Type(w->cell(1, 2), "30");
    QPointer<Sollastfordelning> guard(w);
    Press(w, "Cancel");
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_EQ(p.climate.solar.Kl_SolarLoadTable, copy.climate.solar.Kl_SolarLoadTable);
    EXPECT_EQ(p.climate.solar.Kv_SolarMoveFactor, copy.climate.solar.Kv_SolarMoveFactor);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
