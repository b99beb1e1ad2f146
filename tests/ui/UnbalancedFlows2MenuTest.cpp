// The newer unbalanced-flow calculator as the user reaches it: the developer
// window's "Obalanserat flöde" button. It shows the efficiency at unequal
// flows from the flow the exchanger is sized for and changes nothing in the
// project.
#include "model/ventilation/gui/calculators/UnbalancedFlows2Window.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

void Type(QWidget& w, const char* name, const QString& text) {
    auto* box = w.findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The number before the first "%" of the result.
double Percent(QWidget& w) {
    QString t = w.findChild<QLabel*>("reslab")->text();
    t = t.left(t.indexOf('%'));
    int i = t.size();
    while (i > 0 && (t[i - 1].isDigit() || t[i - 1] == '.' || t[i - 1] == ',')) --i;
    return t.mid(i).replace(',', '.').toDouble();
}

// Counterflow efficiency referred to the larger flow: NTU of the balanced
// exchanger e / (1 − e), cr the smaller flow over the larger.
double Counterflow(double e, double cr) {
    const double ntu = e / (1 - e);
    const double E = std::exp(-ntu * (1 / cr - 1));
    return 100 * cr * (1 - E) / (1 - cr * E);
}

struct UnbalancedFlows2Menu : test::DwellingDesktop {
    QDialog* open() { return fromDeveloperWindow("UnbalFlows2Open", "UnbalFlows_2"); }
};

TEST_F(UnbalancedFlows2Menu, TheSizingFlowAndTheCounterflowEfficiencyFollowTheFlows) {
    const VentilationState before = session->project().ventilation;
    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    // Balanced flows at the start: the typed efficiency.
    Type(*w, "SF", "100");
    Type(*w, "EF", "100");
    Type(*w, "Eff", "75");
    EXPECT_NEAR(Percent(*w), 75, 0.2);

    // SF 100, EF 50, 75 %: NTU 3, Cr 0.5, e^3 → 48.7 % of the larger flow.
    Type(*w, "EF", "50");
    EXPECT_NEAR(Counterflow(0.75, 0.5), 48.7, 0.05);
    EXPECT_NEAR(Percent(*w), Counterflow(0.75, 0.5), 0.2);
    const std::string supplyLarger = texts->Strings(7588), exhaustLarger = texts->Strings(7589);
    if (!supplyLarger.empty()) {
        EXPECT_TRUE(w->findChild<QLabel*>("reslab")->text().endsWith(QString::fromStdString(supplyLarger)));
    }
    // Sized for the supply flow: the text after the efficiency names it.
    QTest::mouseClick(w->findChild<QRadioButton*>("Flowselect_Option_0"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(w->findChild<QLabel*>("Label3")->text().contains(" 100 "));
    // Sized for the exhaust flow: 50.
    QTest::mouseClick(w->findChild<QRadioButton*>("Flowselect_Option_1"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(w->findChild<QLabel*>("Label3")->text().contains(" 50 "));

    // Swapped flows: the same efficiency, the exhaust named the larger.
    Type(*w, "SF", "50");
    Type(*w, "EF", "100");
    EXPECT_NEAR(Percent(*w), Counterflow(0.75, 0.5), 0.2);
    if (!exhaustLarger.empty()) {
        EXPECT_TRUE(w->findChild<QLabel*>("reslab")->text().endsWith(QString::fromStdString(exhaustLarger)));
    }
    // 3 : 1 at 60 %: NTU 1.5.
    Type(*w, "SF", "300");
    Type(*w, "Eff", "60");
    EXPECT_NEAR(Percent(*w), Counterflow(0.6, 1.0 / 3), 0.3);
    // A flow of 0 recovers nothing.
    Type(*w, "EF", "0");
    EXPECT_NEAR(Percent(*w), 0, 1e-9);

    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(session->project().ventilation == before);
}

}  // namespace
}  // namespace kd7
