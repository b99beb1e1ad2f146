// The "PE faktorer" window offscreen, opened from the main window's menu
// over a calculated project set to edition 29: the boxes per edition, the
// standard box following what is typed, OK storing an edited weight in the
// project and recalculating with it (a hand weighting of the run's supplied
// energies), Cancel leaving the project's factors as they were.
#include "model/regulation/gui/PE_Faktor_Form.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "DesktopFixture.h"
#include "QuietSession.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

struct PeFactorsDesk : test::DesktopOverSession {
    PeFactorsDesk() {
        languageFile = "svenska.cod";
        mainWindowDialogs = true;
        kind = KindDwelling;
    }
    void BeforeWindow() override {
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = 29;
        c.SetVersion(29, ui);
        c.Primärenergifaktor_Ort = 1.2f;
        ASSERT_TRUE(session->Calculate("").ok);
    }
    PE_Faktor_Form* open() {
        QAction* a = main->item("MNUPEFaktorer");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_EQ(a->text().toStdString(), "Primärenergifaktorer");
        a->trigger();
        auto* w = qobject_cast<PE_Faktor_Form*>(main->programWindow("PE_Faktor_Form"));
        EXPECT_NE(w, nullptr);
        return w;
    }
};

TEST_F(PeFactorsDesk, AnEditedWeightSurvivesOkAndTheCheckUsesIt) {
    PE_Faktor_Form* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->STD_Check()->text().toStdString(), "Använd Boverkets faktorer för BBR 29");
    EXPECT_TRUE(w->STD_Check()->isChecked());
    EXPECT_TRUE(w->PE_Vikt_TB(1)->isEnabled());
    EXPECT_EQ(w->PE_Vikt_TB(2)->text().toStdString(), "0.7");
    // District heating's weight typed as 0,5: the standard box clears.
    w->PE_Vikt_TB(2)->selectAll();
    QTest::keyClicks(w->PE_Vikt_TB(2), "0,5");
    EXPECT_FALSE(w->STD_Check()->isChecked());
    EXPECT_EQ(w->PE_Vikt_TB(1)->text().toStdString(), "1.8");  // no refill
    // A screenshot of the window as the user sees it.
    const QString shot = QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath("PE_Faktor_Form.png");
    QDir().mkpath(QString::fromStdString(KD7_TEST_OUTPUT_DIR));
    EXPECT_TRUE(w->grab().save(shot));
    QTest::mouseClick(w->ok(), Qt::LeftButton);
    QCoreApplication::processEvents();

    const KD7module& p = session->project();
    EXPECT_EQ(p.PeFactors.UseStandard, 0);
    EXPECT_FLOAT_EQ(p.PeFactors.Vikt(2), 0.5f);
    EXPECT_FLOAT_EQ(p.PeFactors.Vikt(1), 1.8f);
    EXPECT_FLOAT_EQ(p.PeFactors.Vikt(3), 0.6f);
    // Recalculated with the project's weights.
    const BBR_Class& run = p.run.RegulationCheckRun;
    ASSERT_EQ(run.State, BBR_State::Checked) << run.StateText();
    const double dh = run.Andelar(0, 2), el = run.Andelar(0, 1);
    ASSERT_GT(dh, 0);
    const double share =
        ((run.Värme_Radiator_ÄrVärde + run.Värme_Ventilation_ÄrVärde) / 1.2 + run.Värme_Varmvatten_ÄrVärde) /
        run.Värme_ÄrVärde;
    const double cooling =
        run.Fjärrkyla_ÄrVärde * 0.6 + (run.Kyla_Kylmask_Air_ÄrVärde_Komp + run.Kyla_Kylmask_Water_ÄrVärde_Komp) * 1.8;
    const double hand = (0.5 * dh + 1.8 * el) * share + 1.8 * run.Fastighetsel_ÄrVärde + cooling;
    EXPECT_NEAR(run.Byggnadens_primärenergital, hand, 1e-3 * hand);

    // Opened again: the project's own numbers, and typing the standard
    // value back checks the box again.
    PE_Faktor_Form* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->STD_Check()->isChecked());
    EXPECT_EQ(again->PE_Vikt_TB(2)->text().toStdString(), "0.5");
    again->PE_Vikt_TB(2)->selectAll();
    QTest::keyClicks(again->PE_Vikt_TB(2), "0.7");
    EXPECT_TRUE(again->STD_Check()->isChecked());
    // Cancel: the project's factors stay.
    const PE_Faktorer_Class before = p.PeFactors;
    QTest::mouseClick(again->Cancel(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->project().PeFactors == before);
}

TEST_F(PeFactorsDesk, Edition28OffersOnlyTheProjectsOwnNumbers) {
    PE_Faktorer_Class project;
    project.Vikt(3, 0.4f);
    PE_Faktor_Form w(project, 28, NumericInputContext{ui});
    w.show();
    EXPECT_FALSE(w.STD_Check()->isEnabled());
    EXPECT_FALSE(w.STD_Check()->isChecked());
    EXPECT_TRUE(w.Note()->isVisible());
    // In the program's language (Swedish here).
    EXPECT_EQ(w.Note()->text().toStdString(), "inga standardfaktorer kända för denna upplaga");
    EXPECT_FALSE(w.Head(0)->isEnabled());
    for (int i = 1; i <= 22; ++i) {
        EXPECT_FALSE(w.PE_Vikt_TB(i)->isEnabled()) << i;
        EXPECT_EQ(w.PE_Vikt_TB(i)->text().toStdString(), "0") << i;
    }
    w.PE_Tal_TB(1)->selectAll();
    QTest::keyClicks(w.PE_Tal_TB(1), "2.5");
    QTest::mouseClick(w.ok(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(project.TAL(1), 2.5f);
    EXPECT_FLOAT_EQ(project.Vikt(3), 0.4f);
    EXPECT_EQ(project.UseStandard, 0);
}

}  // namespace
}  // namespace kd7
