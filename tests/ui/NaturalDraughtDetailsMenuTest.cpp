// The natural-draught details as the user reaches them: "Ventilation" →
// natural draught → system editor → "Special" shows the six detail values
// of the system's loss table; "TaBort" hides them; looking stores nothing.
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    // A mark (option or check box) takes clicks on its mark and its text only.
    const bool mark = qobject_cast<QRadioButton*>(b) != nullptr || qobject_cast<QCheckBox*>(b) != nullptr;
    QTest::mouseClick(b, Qt::LeftButton, {}, mark ? QPoint(6, b->height() / 2) : QPoint());
    QCoreApplication::processEvents();
}

struct NaturalDraughtDetails : test::DwellingDesktop {
    SystemTypeWindow* open() {
        window->item("MNUVkv")->trigger();
        return qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    }
};

TEST_F(NaturalDraughtDetails, SpecialShowsTheSixDetailValuesAndTaBortHidesThem) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_5");
    Press(*w, "ok");
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 5);
    for (int i = 1; i <= 6; ++i) p.ventilation.Bv_SysLossTable(1, 6, i) = 1.5f * i;

    // The values in the program's decimal sign, whichever it is.
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        w = open();
        ASSERT_NE(w, nullptr);
        Press(*w, "WorkMode_0");
        SystemEditorWindow* e = w->systemEditor();
        ASSERT_NE(e, nullptr);
        auto* details = e->findChild<QGroupBox*>("Details6");
        ASSERT_NE(details, nullptr);
        EXPECT_FALSE(details->isVisible());
        Press(*e, "Details6Set");
        ASSERT_TRUE(details->isVisible());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(e->findChild<QLineEdit*>(QString("Bvt_DetailsT_%1").arg(i))->text(),
                      QString::number(1.5 * (i + 1)).replace('.', sign))
                << i;
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        EXPECT_TRUE(e->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/system-editor-details6.png"));
        Press(*e, "Details6Noset");
        EXPECT_FALSE(details->isVisible());
        Press(*e, "ok");
        Press(*w, "ok");
    }
    for (int i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(p.ventilation.Bv_SysLossTable(1, 6, i), 1.5f * i) << i;
}

TEST_F(NaturalDraughtDetails, OtherSystemsHaveNoSpecialNorSupportVentilation) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    Press(*w, "WorkMode_0");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    auto* special = e->findChild<QPushButton*>("Details6Set");
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->isVisible());
    // Nor "Stödventilation": their hygiene flows are always theirs.
    auto* support = e->findChild<QWidget*>("HygienExist");
    ASSERT_NE(support, nullptr);
    EXPECT_FALSE(support->isVisible());
    EXPECT_TRUE(e->findChild<QLineEdit*>("invalueHygDay_0")->isVisible());
}

// "Stödventilation": a natural-draught system's hygiene flows are its
// support ventilation's; the rows show while the box is ticked, OK keeps the
// flows, unticked the project holds none. Cancel keeps the project as it was.
TEST_F(NaturalDraughtDetails, SupportVentilationCarriesTheHygieneFlows) {
    KD7module& p = session->project();
    SystemTypeWindow* w = nullptr;
    // The system editor of the dialog as it opens, the kind chosen first if given.
    auto editor = [&](const char* kind) -> SystemEditorWindow* {
        w = open();
        if (!w) return nullptr;
        if (kind) Press(*w, kind);
        Press(*w, "WorkMode_0");
        return w->systemEditor();
    };
    SystemEditorWindow* e = editor("SYSTEMVAL_5");
    ASSERT_NE(e, nullptr);
    auto* support = e->findChild<QAbstractButton*>("HygienExist");
    ASSERT_NE(support, nullptr);
    auto* day = e->findChild<QLineEdit*>("invalueHygDay_0");
    auto* night = e->findChild<QLineEdit*>("invalueHygNight_0");
    ASSERT_TRUE(day && night);
    EXPECT_FALSE(support->isChecked());
    EXPECT_FALSE(day->isVisible());
    Press(*e, "HygienExist");
    ASSERT_TRUE(day->isVisible());
    for (auto [box, text] : {std::pair{day, "0.3"}, std::pair{night, "0.1"}}) {
        box->setText(text);
        emit box->textEdited(text);
    }
    Press(*e, "ok");
    Press(*w, "ok");
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 5);
    EXPECT_EQ(p.ventilation.Bv_HygienExist(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_HygienFlow(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_HygienFlow(1, 2), 0.1f);
    // OK recalculates, and the run takes the support ventilation as the
    // system's flow (at least the hygiene flow).
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_FLOAT_EQ(p.run.Bv_HygienFlowRun(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(p.run.Bv_HygienFlowRun(1, 2), 0.1f);

    // Unticked and cancelled: nothing changes.
    e = editor(nullptr);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->findChild<QAbstractButton*>("HygienExist")->isChecked());
    Press(*e, "HygienExist");
    Press(*e, "ok");
    Press(*w, "Cancel");
    EXPECT_FLOAT_EQ(p.ventilation.Bv_HygienFlow(1, 1), 0.3f);

    // Unticked and accepted: no support ventilation, no hygiene flow.
    e = editor(nullptr);
    ASSERT_NE(e, nullptr);
    Press(*e, "HygienExist");
    EXPECT_FALSE(e->findChild<QLineEdit*>("invalueHygDay_0")->isVisible());
    Press(*e, "ok");
    Press(*w, "ok");
    EXPECT_EQ(p.ventilation.Bv_HygienExist(1), 0);
    EXPECT_EQ(p.ventilation.Bv_HygienFlow(1, 1), 0);
    EXPECT_EQ(p.ventilation.Bv_HygienFlow(1, 2), 0);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.run.Bv_HygienFlowRun(1, 1), 0);
}

}  // namespace
}  // namespace kd7
