// The opening degrees as the user reaches them: "Ventilation", then
// "Fönstervädring" in the system-type dialog, which stays disabled while the
// window is open. A refused text keeps the window and the project; Cancel
// keeps the project byte for byte; OK stores the new degrees at once.
#include "model/ventilation/gui/airing/FonsteroppningarForm.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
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

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void Set(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    e->setText(text);
}

struct WindowAiringMenu : test::DwellingDesktop {
    FonsteroppningarForm* open(SystemTypeWindow*& w) {
        window->item("MNUVkv")->trigger();
        w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        Press(*w, "extrem_knapp");
        auto* f = w->findChild<FonsteroppningarForm*>("FonsteroppningarForm");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(w->findChild<QPushButton*>("extrem_knapp")->isEnabled());
        }
        return f;
    }
    std::string saved() {
        const fs::path file = tmp.path() / "x.kd7";
        EXPECT_TRUE(session->SaveAsFile(file));
        return Bytes(file);
    }
};

TEST_F(WindowAiringMenu, RefusedAndCancelledKeepTheProjectAndOkStoresTheDegrees) {
    KD7module& p = session->project();
    const std::string before = saved();
    const WindowAiring stored = p.ventilation.Bv_Fonsteroppning;

    SystemTypeWindow* w = nullptr;
    FonsteroppningarForm* f = open(w);
    ASSERT_NE(f, nullptr);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(f->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/FonsteroppningarForm.png"));
    Set(*f, "TempHigh", "23");
    Set(*f, "TempLow", "23");
    ui.clear();
    Press(*f, "ok");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_TRUE(f->isVisible());
    Set(*f, "TempLow", "21");
    Set(*f, "fod_0", "0.4a");
    ui.clear();
    Press(*f, "ok");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_EQ(p.ventilation.Bv_Fonsteroppning, stored);
    Press(*f, "avbryt");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->findChild<QPushButton*>("extrem_knapp")->isEnabled());
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(saved(), before);

    f = open(w);
    ASSERT_NE(f, nullptr);
    Set(*f, "TempHigh", "25");
    Set(*f, "TempLow", "22");
    Set(*f, "fod_0", "1");
    Set(*f, "fod_1", "0");
    Set(*f, "fod_2", "0.5");
    Set(*f, "fod_3", "0.25");
    Press(*f, "ok");
    const WindowAiring& a = p.ventilation.Bv_Fonsteroppning;
    EXPECT_FLOAT_EQ(a.TempHigh, 25);
    EXPECT_FLOAT_EQ(a.TempLow, 22);
    EXPECT_FLOAT_EQ(a.Opening1, 1);
    EXPECT_FLOAT_EQ(a.Opening2, 0);
    EXPECT_FLOAT_EQ(a.Opening3, 0.5f);
    EXPECT_FLOAT_EQ(a.Opening4, 0.25f);
    EXPECT_TRUE(session->Changed());
    // The system dialog's Cancel leaves the stored degrees.
    Press(*w, "Cancel");
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fonsteroppning.TempHigh, 25);
}

}  // namespace
}  // namespace kd7
