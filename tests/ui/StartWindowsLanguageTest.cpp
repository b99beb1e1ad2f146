// One language at a time in the start-up's own windows, as a new user meets
// them in English and in Swedish: the missing-file window when the heat-plant
// data file is gone (read as it comes up, then skipped), and the
// calculation-in-progress window of the start's first calculation (read
// while the run goes on). Each text the user can read must hold no word of
// the other language and no text number the language lacks.
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtUserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/RunContext.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/start/CalcShow.h"
#include "ui/start/DesktopProgram.h"
#include "ui/start/QtRunContext.h"
#include "ui/start/StartSelectFile.h"
#include "ui/start/StartSelectLanguage.h"
#include "ui/start/StartWindow.h"

#include <LanguageWords.h>
#include <NamingDialogs.h>
#include <ProgramFolder.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::ShownLanguage;
using test::ShownText;

// The first start's language chosen as a user chooses it.
struct ChoosingFirstStart final : StartupWindows {
    std::string language;
    std::string FirstWindow(ProgramSettings& settings) override {
        StartSelectLanguage window(settings.Language(), settings);
        window.show();
        window.select(QString::fromStdString(language));
        window.ok_Click();
        if (!window.selected().isEmpty()) settings.SetDefinedLanguage(window.selected().toStdString());
        return "Selected";
    }
};

struct Case {
    const char* language;
    ShownLanguage shown;
};

struct StartWindowLanguage : ::testing::TestWithParam<Case> {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    ChoosingFirstStart firstStart;

    std::vector<std::string> faults(const std::vector<ShownText>& texts) {
        std::vector<std::string> out = test::ForeignTexts(texts, GetParam().shown);
        const QRegularExpression placeholder("<\\d+>");
        for (const ShownText& t : texts)
            if (QString::fromStdString(t.text).contains(placeholder)) out.push_back(t.where + ": '" + t.text + "'");
        return out;
    }
};

TEST_P(StartWindowLanguage, TheMissingFileAndCalculationWindowsSpeakTheChosenLanguage) {
    firstStart.language = GetParam().language;
    ProgramSettings* settings = nullptr;
    QtRunContext run(nullptr, [&settings](int n) {
        return settings ? settings->Language().Strings(n) : "<" + std::to_string(n) + ">";
    });
    DesktopServices s = test::InstalledProgramServices(tmp.path(), ui, registry, run, firstStart);
    // No heat-plant data file in either language: the start asks for one.
    for (const auto& e : fs::directory_iterator(tmp.path() / "program" / "HeatPlants")) fs::remove_all(e.path());

    // Read as they come up: the missing-file window (then skipped), the
    // messages of the run (then closed) and the calculation's window.
    std::vector<ShownText> missing, calculating, notices;
    int asked = 0;
    QTimer reader;
    reader.setInterval(0);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<StartSelectFile*>(modal)) {
            ++asked;
            missing = test::WindowTexts(*w, "StartSelectFile");
            w->Skip_Click();
        } else if (auto* d = qobject_cast<QDialog*>(modal); d && !qobject_cast<CalcShow*>(d)) {
            const auto read = test::WindowTexts(*d, "message " + d->objectName().toStdString());
            notices.insert(notices.end(), read.begin(), read.end());
            d->reject();
        }
    });
    reader.start();
    auto program = std::make_unique<DesktopProgram>(s);
    // The run's texts come from the settings once they exist, as the program has it.
    settings = &program->settings();
    program->start("");
    StartWindow* start = program->startWindow();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->item(StartOffice)->isEnabled(); }, 5000));
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(faults(missing), std::vector<std::string>{}) << GetParam().language;

    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    reader.stop();
    MainWindow* main = program->mainWindow();
    ASSERT_NE(main, nullptr);
    // A run handles no events: the calculation's window is read as the
    // program's run context shows it.
    run.BeginRun();
    run.Progress(0, 1);
    if (CalcShow* w = CalcShowDialogs::shown(); w && w->isVisible()) calculating = test::WindowTexts(*w, "CALCSHOW");
    run.EndRun();
    ASSERT_FALSE(calculating.empty());
    EXPECT_EQ(faults(calculating), std::vector<std::string>{}) << GetParam().language;
    EXPECT_EQ(faults(notices), std::vector<std::string>{}) << GetParam().language;
    ui.scriptAnswer(AnswerNo);
    main->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, StartWindowLanguage,
                         ::testing::Values(Case{"english", ShownLanguage::English},
                                           Case{"svenska", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.language); });


// The scripted answers, but Qt's own file dialog for the file questions.
struct RealFileDialogs final : test::ForwardingDialogs {
    using ForwardingDialogs::ForwardingDialogs;
    QtUserDialogs files;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        return files.chooseFile(choice);
    }
};

TEST(StartWindowFileDialog, OpenProjectInSwedishShowsQtsDialogInSwedishAndCancelGoesBackToTheMenu) {
    const fs::path qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    if (!fs::exists(qm / "qtbase_sv.qm") && !fs::exists(qm / "qt_sv.qm"))
        GTEST_SKIP() << "Qt's Swedish catalogue is not installed (qt6-translations-l10n, scripts/install-deps)";
    test::TempDir tmp;
    ScriptedUserDialogs scripted;
    RealFileDialogs ui(scripted);
    Registry registry{tmp.path() / "registry"};
    ChoosingFirstStart firstStart;
    firstStart.language = "svenska";
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{9}};
    DesktopServices s = test::InstalledProgramServices(tmp.path(), ui, registry, run, firstStart);
    auto program = std::make_unique<DesktopProgram>(s);
    program->start("");
    StartWindow* start = program->startWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->item(StartOpen)->isEnabled(); }, 5000));

    // Read as it comes up, then left with Escape as a user leaves it.
    QString lookIn, fileName, cancel;
    bool seen = false;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || seen) return;
        seen = true;
        if (auto* l = d->findChild<QLabel*>("lookInLabel")) lookIn = l->text().remove(QLatin1Char('&'));
        if (auto* l = d->findChild<QLabel*>("fileNameLabel")) fileName = l->text().remove(QLatin1Char('&'));
        if (auto* b = d->findChild<QDialogButtonBox*>("buttonBox"); b && b->button(QDialogButtonBox::Cancel))
            cancel = b->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    reader.start();
    QTest::mouseClick(start->item(StartOpen), Qt::LeftButton);
    reader.stop();
    ASSERT_TRUE(seen) << "no file dialog opened";
    EXPECT_EQ(lookIn, QStringLiteral("Leta i:"));
    EXPECT_EQ(fileName, QStringLiteral("Filnamn:"));
    EXPECT_EQ(cancel, QStringLiteral("Avbryt"));
    // Cancelled: the start menu again, no main window over an untitled project.
    EXPECT_EQ(program->mainWindow(), nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->item(StartOpen)->isEnabled());
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    ASSERT_NE(program->mainWindow(), nullptr);
    scripted.scriptAnswer(AnswerNo);
    program->mainWindow()->close();
}

}  // namespace
}  // namespace kd7
