// The controlled-area grid as the user reaches it: the developer window's
// "Controlled area" button; a box that is not a number is told and reads
// nothing, Cancel leaves the saved project, and OK puts the grid into the
// adjoining part and recalculates.
#include "model/ventilation/gui/overview/ControlledArea.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, text);
}

struct ControlledAreaMenu : test::DwellingDesktop {

    QDialog* open() {
        QAction* a = window->item("MNUHelp_debug");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        QDialog* d = window->programWindow("debugg");
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        auto* b = d->findChild<QPushButton*>("ControlledAreaOpen");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        QTest::mouseClick(b, Qt::LeftButton);
        QDialog* w = window->programWindow("ControlledArea");
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
};

TEST_F(ControlledAreaMenu, OkReadsTheGridAndRecalculatesCancelNothing) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Zon.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = Bytes(file);

    QDialog* w = open();
    ASSERT_NE(w, nullptr);
    // Only "Day summer" enabled.
    for (int k = 1; k <= 3; ++k) {
        auto* v = w->findChild<QCheckBox*>(QString("Visil_%1").arg(k));
        ASSERT_NE(v, nullptr);
        if (v->isChecked()) QTest::mouseClick(v, Qt::LeftButton);
        EXPECT_FALSE(v->isChecked());
    }
    Type(w->findChild<QLineEdit*>("Area_1"), "25");
    Type(w->findChild<QLineEdit*>("LowTemp_0"), "18");
    // The periods not enabled follow.
    EXPECT_EQ(w->findChild<QLineEdit*>("LowTemp_3")->text(), "18");
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(Bytes(file) == saved);

    w = open();
    ASSERT_NE(w, nullptr);
    Type(w->findChild<QLineEdit*>("Area_1"), "stor");
    ui.clear();
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(p.ventilation.ExternalPart.Area(1), 25);

    for (int k = 1; k <= 3; ++k) {
        auto* v = w->findChild<QCheckBox*>(QString("Visil_%1").arg(k));
        if (v->isChecked()) QTest::mouseClick(v, Qt::LeftButton);
    }
    Type(w->findChild<QLineEdit*>("Area_1"), "25");
    Type(w->findChild<QLineEdit*>("LowTemp_0"), "18");
    QTest::mouseClick(w->findChild<QPushButton*>("Zero_0"), Qt::LeftButton);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/controlled-area.png"));
    p.results.ResultsCurrent = false;
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    const ExternalBuildingPart& part = p.ventilation.ExternalPart;
    EXPECT_FLOAT_EQ(part.Area(1), 25);
    EXPECT_FLOAT_EQ(part.LowTemp(3), 18);
    EXPECT_EQ(part.Area(0), 0);
    EXPECT_EQ(part.ShadeCold(0), 1);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
}

}  // namespace
}  // namespace kd7
