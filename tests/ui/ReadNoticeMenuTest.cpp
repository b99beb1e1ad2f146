// File > Öppna tells while it reads: a file of the 2002 format or later
// shows the progress window (`Message`) with its version, date and format,
// which goes by itself; an older file shows the notice (`Message_ok`) and
// the read waits for its OK.
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct ReadNoticeMenu : test::DwellingDesktop {
    QString T(int n) const { return QString::fromStdString(texts->Strings(n)); }
    // A copy of the open project filed with `stamp`, described as `name`.
    fs::path File(float stamp, const std::string& name) {
        ProjectFileContext ctx{session->services().settings, ui, {}, nullptr, nullptr, ""};
        auto copy = std::make_unique<KD7module>(session->project());
        copy->record.Bs_beskriv(0) = name;
        const fs::path file = tmp.path() / (name + ".kd7");
        ctx.projectPath = file.string();
        WriteFileAtomic(file, WriteOlderProjectBody(*copy, ctx, stamp));
        return file;
    }
    void Open(const fs::path& file) {
        if (session->Changed()) ui.scriptAnswer(AnswerNo);
        ui.scriptText(file.string());
        QAction* a = window->item("MNUFile_load");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    static QString Saved(const fs::path& file) {
        return QFileInfo(QString::fromStdString(file.string())).lastModified().toString("yyyy/MM/dd hh:mm:ss");
    }
};

TEST_F(ReadNoticeMenu, AFileOfTodaysFormatShowsTheReadingWindowWhichGoesByItself) {
    const fs::path file = File(201705.0f, "Nyare");
    Open(file);
    ASSERT_EQ(session->project().record.Bs_beskriv(0), "Nyare");
    auto* reading = window->findChild<QDialog*>("Message");
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(reading->isVisible());
    const QString shown = reading->findChild<QLabel*>("Text")->text();
    EXPECT_EQ(shown, T(1448) + "\n" + T(1449) + "201705\n" + T(1450) + Saved(file) + "\n" + T(5105) + " KD7-2007");
    // It goes 1.2 s later without a press.
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QDialog*>("Message") == nullptr, 10000);
    EXPECT_EQ(window->findChild<QDialog*>("Message_ok"), nullptr);
}

TEST_F(ReadNoticeMenu, AnOlderFilesNoticeHoldsTheReadUntilItsOk) {
    const fs::path file = File(200002.0f, "Äldre");
    QString shown;
    std::string projectWhileShown;
    QWidget* modalWhileShown = nullptr;
    QDialog* noticeShown = nullptr;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* notice = window->findChild<QDialog*>("Message_ok");
        if (!notice || !notice->isVisible()) return;
        watch.stop();
        shown = notice->findChild<QLabel*>("text")->text();
        projectWhileShown = session->project().record.Bs_beskriv(0);
        modalWhileShown = QApplication::activeModalWidget();
        noticeShown = notice;
        QTest::mouseClick(notice->findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    watch.start();
    Open(file);
    EXPECT_EQ(shown, T(1452) + "\n" + T(1453) + "\n" + T(1454) + "\n\n" + T(1455) + "2000)\n" + T(1456) +
                         "200002  " + Saved(file));
    // Not read while the notice was up, and nothing else could be started
    // meanwhile: the notice held every window; read after its OK.
    EXPECT_NE(projectWhileShown, "Äldre");
    EXPECT_TRUE(modalWhileShown != nullptr && modalWhileShown == noticeShown);
    EXPECT_EQ(session->project().record.Bs_beskriv(0), "Äldre");
    EXPECT_EQ(window->NoticeDone, 1);
}

// The wait for the notice ends however the notice goes: its OK, its Escape,
// its window closed; each time the read goes on, and a next older file gets
// its notice again.
TEST_F(ReadNoticeMenu, TheReadGoesOnHoweverTheNoticeIsAnswered) {
    const std::function<void(QDialog*)> answers[] = {
        [](QDialog* n) { QTest::mouseClick(n->findChild<QPushButton*>("ok"), Qt::LeftButton); },
        [](QDialog* n) { QTest::keyClick(n, Qt::Key_Escape); },
        [](QDialog* n) { n->close(); },
    };
    int round = 0;
    for (const auto& answer : answers) {
        SCOPED_TRACE(round);
        const std::string name = "Aldre" + std::to_string(++round);
        const fs::path file = File(200002.0f, name);
        bool answered = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* notice = window->findChild<QDialog*>("Message_ok");
            if (!notice || !notice->isVisible()) return;
            watch.stop();
            answered = true;
            answer(notice);
        });
        watch.start();
        Open(file);
        EXPECT_TRUE(answered);
        EXPECT_EQ(session->project().record.Bs_beskriv(0), name);
        EXPECT_EQ(window->NoticeDone, 1);
    }
}

}  // namespace
}  // namespace kd7
