// The airing percentages as the user reaches them: "Ventilation", then
// "Infiltration och avstängning" in the system-type dialog, which stays
// disabled while the window `extrem` is open. A letter or a percentage of
// -100 keeps the window and the project; Cancel keeps the project byte for
// byte; OK stores the shown user-day type's rows at once, recalculates, and
// the values come back from the saved file.
#include "model/ventilation/gui/airing/ExtremWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Set;

struct ExtremMenu : test::DwellingDesktop {
    ExtremWindow* open(SystemTypeWindow*& w) {
        window->item("MNUVkv")->trigger();
        w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        Press(*w, "extrem_procent");
        auto* f = w->findChild<ExtremWindow*>("extrem");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(w->findChild<QPushButton*>("extrem_procent")->isEnabled());
        }
        return f;
    }
    std::string saved(const char* name = "x.kd7") {
        const fs::path file = tmp.path() / name;
        EXPECT_TRUE(session->SaveAsFile(file));
        return test::FileBytes(file);
    }
};

TEST_F(ExtremMenu, RefusedAndCancelledKeepTheProjectAndOkStoresThePercentages) {
    KD7module& p = session->project();
    const std::string before = saved();
    const auto table = p.ventilation.Bv_WarmTempTable;

    SystemTypeWindow* w = nullptr;
    ExtremWindow* f = open(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), "Fönstervädring");
    // The table is the user's own record: the window says it leaves the result.
    const QLabel* info = f->findChild<QLabel*>("Airing_Info");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(f->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/extrem.png"));
    Set(*f, "vard_0", "-99");
    Set(*f, "varn_4", "4x");
    ui.clear();
    Press(*f, "ok");
    EXPECT_TRUE(ui.saidContaining("4x"));
    EXPECT_TRUE(f->isVisible());
    Set(*f, "varn_4", "-100");
    ui.clear();
    Press(*f, "ok");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(p.ventilation.Bv_WarmTempTable == table);
    Press(*f, "avbryt");
    EXPECT_TRUE(w->findChild<QPushButton*>("extrem_procent")->isEnabled());
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(saved(), before);

    f = open(w);
    ASSERT_NE(f, nullptr);
    const int u = w->editor().shownDayType();
    Set(*f, "vard_0", "-99");
    Set(*f, "varn_5", "40");
    Press(*f, "ok");
    EXPECT_EQ(p.ventilation.AiringPercent(u, 0, 0), -99.0f);
    EXPECT_EQ(p.ventilation.AiringPercent(u, 1, 5), 40.0f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    Press(*w, "Cancel");
    EXPECT_EQ(p.ventilation.AiringPercent(u, 0, 0), -99.0f);

    // Saved and opened again, both rows are back, the first row too.
    saved("y.kd7");
    ASSERT_TRUE(session->OpenFile(tmp.path() / "y.kd7", false));
    EXPECT_EQ(session->project().ventilation.AiringPercent(u, 0, 0), -99.0f);
    EXPECT_EQ(session->project().ventilation.AiringPercent(u, 1, 5), 40.0f);
}

}  // namespace
}  // namespace kd7
