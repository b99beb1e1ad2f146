// The transmission loss window as a user reaches it, offscreen: from the
// energy-distribution view's "Beräkna  transmission" over a calculated
// default project. The fields it fills are the project's UA per m² by hand
// sums of the input; typed fields recalculate at once (a slab 10 K colder
// than indoors at 1 W/K·m² loses 10 K times the year's 3650 day and 5110
// night hours); the check box hides the inputs and takes the run's data;
// closing it leaves the saved project byte for byte. A screenshot goes to
// the test output.
#include "model/envelope/gui/uvalue/TransForm.h"
#include "platform/UserDialogs.h"
#include "results/gui/balance/EnergyDistributionWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

double Shown(const QString& text) {
    QString t = text;
    t.replace(',', '.');
    return t.section(' ', 0, 0).toDouble();
}

struct TransmissionWindow : test::DesktopOverSession {
    TransmissionWindow() { windowSettings = false; }
    TransForm* open() {
        QAction* a = main->item("MNUEnergyDistribution");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* d = qobject_cast<EnergyDistributionWindow*>(main->programWindow("EnergyDistribution"));
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        auto* b = d->findChild<QPushButton*>("CalcTrans");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_EQ(b->text(), "Calculate transmission");  // the program speaks English here
        b->click();
        auto* w = d->findChild<TransForm*>("TransForm");
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
        }
        return w;
    }
    template <typename T>
    static T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(TransmissionWindow, OpensFromTheDistributionViewFilledFromTheProject) {
    TransForm* w = open();
    ASSERT_NE(w, nullptr);
    const KD7module& p = session->project();
    const BuildingInput& b = p.building;
    ASSERT_GT(b.Bv_Totalyta, 0);
    // Windows, roof windows and doors, by hand from the input.
    double light = b.Bv_Roof(3) * b.Bv_Roof(6);
    for (int d = 0; d <= 3; ++d)
        light += b.Bv_Window(d, 0) * b.Bv_Window(d, 2) + b.Bv_PortArea(d) * b.Bv_PortUVal(d);
    ASSERT_GT(light, 0);
    EXPECT_NEAR(Shown(child<QLineEdit>(w, "UA_0")->text()), light / b.Bv_Totalyta, 0.0051);
    EXPECT_EQ(child<QLineEdit>(w, "Temp")->text(), "20");
    EXPECT_FALSE(child<QCheckBox>(w, "ADV")->isChecked());
    // Opening already calculated with the filled fields: a house in Sweden loses heat.
    EXPECT_GT(Shown(w->shown(-1, 0)), 0);
    EXPECT_TRUE(w->shown(TransmissionLoss::Damped, 0).endsWith(" kWh/m².yr"));
    EXPECT_TRUE(w->shown(-1, 0).endsWith(" kWh/m2"));
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/transmission.png");
}

TEST_F(TransmissionWindow, TypedFieldsRecalculateAndTheProjectStaysAsSaved) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    TransForm* w = open();
    ASSERT_NE(w, nullptr);
    // Only the slab, 1 W/K·m², as warm as indoors: nothing.
    Type(child<QLineEdit>(w, "Temp"), "20");
    for (const char* f : {"UA_0", "UA_1", "UA_4"}) Type(child<QLineEdit>(w, f), "0");
    Type(child<QLineEdit>(w, "UA_2"), "1");
    Type(child<QLineEdit>(w, "UA_3"), "20");
    EXPECT_EQ(w->shown(TransmissionLoss::Fixed, 0), "0.0 kWh/m².yr");
    EXPECT_EQ(w->shown(-1, 0), "0.0 kWh/m2");
    // 10 K colder under the slab: 10 K over every hour of the year.
    Type(child<QLineEdit>(w, "UA_3"), "10");
    EXPECT_EQ(w->shown(TransmissionLoss::Fixed, 1), "36.5 kWh/m².yr");
    EXPECT_EQ(w->shown(TransmissionLoss::Fixed, 2), "51.1 kWh/m².yr");
    EXPECT_EQ(w->shown(TransmissionLoss::Fixed, 0), "87.6 kWh/m².yr");
    EXPECT_EQ(w->shown(-1, 0), "87.6 kWh/m2");

    // The project's data: the inputs hide, the run's classes count, day and night make the total.
    child<QCheckBox>(w, "ADV")->click();
    EXPECT_FALSE(child<QLineEdit>(w, "UA_2")->isVisible());
    EXPECT_FALSE(child<QLabel>(w, "Sort_5")->isVisible());
    const TransmissionLoss& v = w->presenter();
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(v.result(TransmissionLoss::Total, g),
                  v.result(TransmissionLoss::Day, g) + v.result(TransmissionLoss::Night, g));
    EXPECT_GT(v.result(TransmissionLoss::Total, TransmissionLoss::Damped), 0);
    EXPECT_NE(w->shown(TransmissionLoss::Fixed, 0), "87.6 kWh/m².yr");
    child<QCheckBox>(w, "ADV")->click();
    EXPECT_TRUE(child<QLineEdit>(w, "UA_2")->isVisible());
    EXPECT_EQ(w->shown(TransmissionLoss::Fixed, 0), "87.6 kWh/m².yr");

    w->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace kd7
