// The pictures of the user manual, taken offscreen as a user sees the
// windows: the main window over a new calculated project with its result
// window, and the windows a few menu items open (the construction overview,
// the climate-control system, the energy distribution, the regulation
// check, the heat supply, the internal loads, the climate data), in English
// and Swedish.
// Only with KD7_MANUAL_PICTURES=FOLDER (scripts/manual-pictures) are they
// written, to FOLDER/en and FOLDER/sv; otherwise they go to the test output.
#include "results/gui/ResultWindow.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace kd7 {
namespace {

QString Folder(const char* lang) {
    const char* chosen = std::getenv("KD7_MANUAL_PICTURES");
    return QString::fromUtf8(chosen && *chosen ? chosen : KD7_TEST_OUTPUT_DIR "/manual-pictures") + '/' + lang;
}

void Save(QWidget& w, const QString& folder, const char* name) {
    QDir().mkpath(folder);
    const QPixmap picture = w.grab();
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(picture.save(folder + '/' + name, "PNG")) << name;
}

struct Pictures {
    const char* lang;
    const char* cod;
};

struct ManualPictures : ::testing::TestWithParam<Pictures> {};

TEST_P(ManualPictures, MainWindowResultWindowAndEditors) {
    const Pictures p = GetParam();
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.workDir = tmp.path() / "work";
    o.languageFile = p.cod;
    auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    LanguageTable texts(session->services().settings.Language());
    MainWindowServices s;
    s.session = session.get();
    s.settings = &session->services().settings;
    s.texts = &texts;
    s.dataFolder = tmp.path() / "data";
    s.dialogs = &ui;
    MainWindow main(s);
    main.resize(1100, 760);
    main.show();
    // As the start hands over a new calculated project.
    main.ActivateProject(true);
    QApplication::processEvents();
    const QString folder = Folder(p.lang);
    Save(main, folder, "main-window.png");
    ASSERT_NE(main.resultWindow(), nullptr);
    Save(*main.resultWindow(), folder, "result-window.png");

    // A window the item opens: the top-level window that was not there before.
    const struct {
        const char* item;
        const char* file;
    } windows[] = {
        {"MNUBuilding_kon", "constructions.png"},
        {"MNUVkv", "ventilation.png"},
        {"MNUEnergyDistribution", "energy-distribution.png"},
        {"MNUSpecEnergy", "regulation-check.png"},
        {"MNU_HeatGeneration", "heat-supply.png"},
        {"MNUBuilding_user", "internal-loads.png"},
        {"MNULoc_selinfo", "climate-data.png"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.item);
        const QWidgetList before = QApplication::topLevelWidgets();
        QAction* a = main.item(w.item);
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        QApplication::processEvents();
        QWidget* opened = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.contains(t) && t != &main) opened = t;
        ASSERT_NE(opened, nullptr) << "no window opened";
        Save(*opened, folder, w.file);
        opened->close();
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualPictures,
                         ::testing::Values(Pictures{"en", "english.cod"}, Pictures{"sv", "svenska.cod"}),
                         [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
}  // namespace kd7
