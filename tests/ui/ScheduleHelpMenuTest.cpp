// The schedule list and the person-heat list as a user reaches them,
// offscreen: "Schema" lists the project's schedules, deletes one and keeps
// the deletion only with OK (then recalculates once); "Avbryt" leaves the
// group. The person-heat list puts the picked heat per person into the
// project and recalculates; Cancel and closing through the frame write
// nothing and leave the main window usable.
#include "model/loads/gui/PersonActivityWindow.h"
#include "settings/Adress.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/gui/ScheduleListWindow.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

QString Out(const QString& name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    return QString(KD7_TEST_OUTPUT_DIR) + "/" + name;
}

struct ScheduleHelpMenu : test::DesktopOverSession {
    ShemaGrupp& gs() { return session->services().settings.GS(); }
    template <typename W>
    W* open(const char* item, const char* name) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<W*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name << " " << (ui.messages().empty() ? std::string() : ui.messages().back());
        if (w) EXPECT_TRUE(w->isVisible());
        return w;
    }
};

TEST_F(ScheduleHelpMenu, AnEmptyGroupListsNothingAndHidesTheRowButtons) {
    gs().RemoveShema_All();
    auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Schema");
    EXPECT_EQ(w->list()->count(), 0);
    EXPECT_FALSE(w->button("Show")->isVisible());
    EXPECT_FALSE(w->button("Remove")->isVisible());
    EXPECT_TRUE(w->button("RemoveAll")->isVisible());
    w->button("OK")->click();  // nothing changed: nothing written, no run
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Schema_Viewer"), nullptr);
    EXPECT_FALSE(session->Changed());
}

TEST_F(ScheduleHelpMenu, ADeletionIsKeptOnlyWithOkWhichRecalculatesOnce) {
    ShemaGruppMessages msg{ui, {}};
    gs().RemoveShema_All();
    gs().LShema(1, 1, 1, 1, msg).Namn = "lighting";
    gs().LShema(1, 2, 2, 1, msg).Namn = "persons";
    const ShemaGrupp before = gs();

    auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->list()->count(), 2);
    EXPECT_EQ(w->list()->item(0)->text().toStdString().rfind("Belysning", 0), 0u);
    w->grab().save(Out("schedule-list.png"));
    w->list()->setCurrentRow(0);
    EXPECT_TRUE(w->button("Show")->isVisible());
    EXPECT_TRUE(w->button("Remove")->isVisible());
    ui.scriptAnswer(AnswerYes);
    w->button("Remove")->click();
    EXPECT_EQ(w->list()->count(), 1);
    EXPECT_GT(gs().ExistShema(1, 1, 1, 1), 0);  // the project's group is untouched yet
    w->button("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Schema_Viewer"), nullptr);
    EXPECT_GT(gs().ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(gs().FindShema(1, 1, 1, 1)->Namn, before.FindShema(1, 1, 1, 1)->Namn);
    EXPECT_FALSE(session->Changed());

    // "No" to the question keeps the row.
    w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    w->list()->setCurrentRow(0);
    ui.scriptAnswer(AnswerNo);
    w->button("Remove")->click();
    EXPECT_EQ(w->list()->count(), 2);
    ui.scriptAnswer(AnswerYes);
    w->button("Remove")->click();
    ASSERT_EQ(w->list()->count(), 1);
    session->project().results.ResultsCurrent = false;
    w->button("OK")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(gs().ExistShema(1, 1, 1, 1), 0);
    ASSERT_GT(gs().ExistShema(1, 2, 2, 1), 0);
    EXPECT_EQ(gs().FindShema(1, 2, 2, 1)->Namn, "persons");
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->options().Ps_ChangedInput, "Schema");
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

TEST_F(ScheduleHelpMenu, VisaOpensTheScheduleInTheEditor) {
    ShemaGruppMessages msg{ui, {}};
    gs().RemoveShema_All();
    gs().LShema(1, 3, 1, 1, msg).Namn = "machines";
    auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    w->list()->setCurrentRow(0);
    w->button("Show")->click();
    ASSERT_NE(w->editor(), nullptr);
    EXPECT_TRUE(w->editor()->isVisible());
    EXPECT_EQ(w->editor()->model().Key().kind, 3);
    EXPECT_EQ(w->editor()->model().Working().Namn, "machines");
    w->button("Cancel")->click();
    QCoreApplication::processEvents();
}

TEST_F(ScheduleHelpMenu, ThePickedActivityHeatGoesIntoTheProjectAndRecalculates) {
    KD7module& p = session->project();
    auto* w = open<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Värmeavgivning från personer"));
    // The shipped table has nine activities: eight shown, one step to scroll.
    EXPECT_EQ(w->list(0)->count(), 8);
    EXPECT_TRUE(w->scroll()->isVisible());
    EXPECT_EQ(w->scroll()->maximum(), 2);
    EXPECT_FALSE(w->ok()->isEnabled());
    w->grab().save(Out("person-activity-list.png"));

    w->list(1)->setCurrentRow(2);  // a click in the heat column selects the row in both
    EXPECT_EQ(w->list(0)->currentRow(), 2);
    ASSERT_TRUE(w->ok()->isEnabled());
    const QString heat = w->list(1)->currentItem()->text();
    const double expected = ReferenceValue(heat.toStdString());
    ASSERT_GT(expected, 0);
    p.results.ResultsCurrent = false;
    w->ok()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("PerList"), nullptr);
    EXPECT_FLOAT_EQ(p.loads.Lv_PersonHeat, static_cast<float>(expected));
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->options().Ps_ChangedInput, "Personbelastningslista");
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ScheduleHelpMenu, TwentyActivitiesScrollAndCancelOrTheFrameWriteNothing) {
    const fs::path dir = tmp.path() / "people";
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "People [Svenska].KDI", std::ios::binary);
        for (int i = 0; i < 19; ++i) f << "aktivitet " << i << "\t" << 60 + i << "\r\n";
        f << "ingen siffra\tmycket\r\n";
    }
    session->services().settings.Adress().People()->SetDir((dir / "People [Svenska].KDI").string());
    const float before = session->project().loads.Lv_PersonHeat;

    auto* w = open<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->scroll()->maximum(), 13);
    w->scroll()->setValue(13);
    ASSERT_EQ(w->list(0)->count(), 7);
    EXPECT_EQ(w->list(0)->item(0)->text(), "aktivitet 13");
    // A heat that is no number is refused; the window stays open.
    w->list(0)->setCurrentRow(6);
    w->ok()->click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), texts->Strings(PersonActivityWindow::TextZeroValue));  // "Kan inte lägga in värdet 0"
    EXPECT_TRUE(w->isVisible());
    w->findChild<QPushButton*>("Chancel_knapp")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("PerList"), nullptr);

    w = open<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr) << ui.messages().size() << " [" << ui.messages().back() << "] " << (main->item("MNUEdit_percalc")->isEnabled());
    w->list(0)->setCurrentRow(1);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FLOAT_EQ(session->project().loads.Lv_PersonHeat, before);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
