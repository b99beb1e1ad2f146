// The side column of the system-type dialog as the user meets it from
// "Ventilation": the system files ("Spara", "Hämta" and the folder's list),
// the solar load, the limited heating system and the warning after a new
// system kind. A template read reaches the project only with OK.
#include "base/TextFields.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

using test::Press;
using test::Shot;
using test::Type;

std::vector<std::string> Rows(QWidget& w, const char* list) {
    std::vector<std::string> rows;
    auto* l = w.findChild<QListWidget*>(list);
    for (int i = 0; l && i < l->count(); ++i) rows.push_back(l->item(i)->text().toStdString());
    return rows;
}

void ClickRow(QWidget& w, const char* list, int row) {
    auto* l = w.findChild<QListWidget*>(list);
    ASSERT_NE(l, nullptr) << list;
    ASSERT_TRUE(l->isVisible()) << list;
    ASSERT_LT(row, l->count()) << list;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

bool Checked(QWidget& w, const char* name) { return w.findChild<QAbstractButton*>(name)->isChecked(); }
bool Enabled(QWidget& w, const char* name) { return w.findChild<QWidget*>(name)->isEnabled(); }

struct SystemTypeSide : test::DwellingDesktop {
    std::filesystem::path folder;
    void SetUp() override {
        DwellingDesktop::SetUp();
        folder = tmp.path() / "klimat";
        std::filesystem::create_directories(folder);
        session->services().settings.Adress().ClimateControl()->Dir = folder.string();
    }
    SystemTypeWindow* open() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    void close(SystemTypeWindow& w, const char* button) {
        Press(w, button);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
    }
    double figure(const char* key) {
        const CalculationSummary s = test::SummaryOf(session->project(), "side");
        const SummaryFigure* f = s.Find("balance_items", key);
        return f ? f->value : -1e9;
    }
    // Another kind than the project's, with supply air of its own.
    const char* otherKind() const { return session->project().ventilation.Bv_Systemval(1) == 4 ? "SYSTEMVAL_1" : "SYSTEMVAL_4"; }
};

// A system saved with twice the fan power and a cooler night comes back from
// the list; OK brings it into the project. The fans then use twice the
// electricity (SFP x flow x hours, with the flows unchanged).
TEST_F(SystemTypeSide, ASavedSystemComesBackFromTheListAndOkStoresIt) {
    KD7module& p = session->project();
    const float sfp = p.ventilation.Bv_Fantal(1);
    ASSERT_GT(sfp, 0);
    const double fansBefore = figure("fans");
    ASSERT_GT(fansBefore, 0);
    const int kind = p.ventilation.Bv_Systemval(1);
    for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Fantal(u) = 2 * sfp;
    {
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Rows(*w, "SystemFromFile_0").empty());
        Type(*w, "tvarde_10", "17");
        ui.scriptText((folder / "Cav.kds").string());
        Press(*w, "Adm_0");
        ASSERT_TRUE(std::filesystem::exists(folder / "Cav.kds"));
        EXPECT_EQ(Rows(*w, "SystemFromFile_0"), std::vector<std::string>{"Cav.kds"});
        close(*w, "Cancel");
    }
    {
        // The file names itself first, with its whole path.
        const Bytes file = ReadFileBytes(folder / "Cav.kds");
        BinaryReader in(file);
        EXPECT_EQ(ReadCodedString(in), (folder / "Cav.kds").string());
    }
    for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Fantal(u) = sfp;
    const VentilationState before = p.ventilation;
    ASSERT_NE(before.Lv_MinTillatenTemp(1, 2), 17);

    // The list asks first: No changes nothing; Yes brings the file's kind,
    // night and fans back over what was chosen since; Cancel keeps none of it.
    {
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(Rows(*w, "SystemFromFile_0"), std::vector<std::string>{"Cav.kds"});
        Press(*w, otherKind());
        ASSERT_NE(w->editor().kind(1), kind);
        ui.scriptAnswer(AnswerNo);
        ClickRow(*w, "SystemFromFile_0", 0);
        EXPECT_TRUE(ui.saidContaining("Cav.kds"));
        EXPECT_FLOAT_EQ(w->editor().draft().Bv_Fantal(1), sfp);
        ui.scriptAnswer(AnswerYes);
        ClickRow(*w, "SystemFromFile_0", 0);
        EXPECT_EQ(w->editor().kind(1), kind);
        EXPECT_TRUE(Checked(*w, QString("SYSTEMVAL_%1").arg(kind).toUtf8().constData()));
        EXPECT_FLOAT_EQ(w->editor().draft().Bv_Fantal(1), 2 * sfp);
        EXPECT_EQ(w->findChild<QLineEdit*>("tvarde_10")->text().toDouble(), 17);
        close(*w, "Cancel");
    }
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui.scriptText((folder / "Cav.kds").string());
    Press(*w, "Adm_1");
    EXPECT_FLOAT_EQ(w->editor().draft().Bv_Fantal(1), 2 * sfp);
    close(*w, "ok");
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fantal(1), 2 * sfp);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 2), 17);
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), kind);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(figure("fans"), 2 * fansBefore, 1e-6 * fansBefore);
}

// A template of water-borne cooling read where the highest day temperature
// (the project's) is 100 °C or more has no cooling: the form offers CAV in
// its place, and what it shows is what OK stores. Just below, it cools.
TEST_F(SystemTypeSide, ATemplateWithoutCoolingShowsAndStoresCav) {
    KD7module& p = session->project();
    {
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        Press(*w, "SYSTEMVAL_3");
        ui.scriptText((folder / "Vatten.kds").string());
        Press(*w, "Adm_0");
        close(*w, "Cancel");
    }
    const struct {
        float highest;
        bool cooling;
        int shown;
    } cases[] = {{100.0f, false, 1}, {99.9f, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        p.ventilation.Lv_MaxTillatenTemp(1, 1) = c.highest;
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        ui.scriptText((folder / "Vatten.kds").string());
        Press(*w, "Adm_1");
        EXPECT_EQ(Checked(*w, "coolon"), c.cooling);
        EXPECT_EQ(w->editor().kind(1), c.shown);
        EXPECT_TRUE(Checked(*w, c.cooling ? "SYSTEMVAL_3" : "SYSTEMVAL_1"));
        EXPECT_EQ(Enabled(*w, "SYSTEMVAL_2"), c.cooling);
        EXPECT_EQ(Enabled(*w, "SYSTEMVAL_3"), c.cooling);
        if (c.cooling) {
            close(*w, "Cancel");
            continue;
        }
        // Cooling switched on again offers every kind.
        Press(*w, "coolon");
        EXPECT_TRUE(Enabled(*w, "SYSTEMVAL_3"));
        Press(*w, "coolon");
        close(*w, "ok");
        EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
        EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 999);
    }
}

// After a template each user-day type heats by its own lowest day
// temperature (the project's): -100 °C or below is no heating.
TEST_F(SystemTypeSide, ATemplateHeatsEachTypeByItsLowestTemperature) {
    KD7module& p = session->project();
    {
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        if (!Checked(*w, "workholi")) Press(*w, "workholi");
        ui.scriptText((folder / "Delad.kds").string());
        Press(*w, "Adm_0");
        close(*w, "Cancel");
    }
    const struct {
        float lowest;
        bool heating;
    } cases[] = {{-100.0f, false}, {-99.9f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lowest);
        for (int u = 1; u <= 2; ++u) p.ventilation.Lv_MinTillatenTemp(u, 1) = c.lowest;
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        ui.scriptText((folder / "Delad.kds").string());
        Press(*w, "Adm_1");
        EXPECT_EQ(Checked(*w, "heaton"), c.heating);
        Press(*w, "Week_1");
        EXPECT_EQ(w->editor().shownDayType(), 2);
        EXPECT_EQ(Checked(*w, "heaton"), c.heating);
        close(*w, "Cancel");
    }
}

// A damaged, missing or cancelled file changes nothing, and a box that is
// no number saves nothing; each is told.
TEST_F(SystemTypeSide, AFileThatDoesNotReadOrABadBoxIsToldAndChangesNothing) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    {
        std::ofstream bad(folder / "Trasig.kds", std::ios::binary);
        bad << "inte ett system";
    }
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    const QString lowest = w->findChild<QLineEdit*>("tvarde_0")->text();
    ui.scriptAnswer(AnswerYes);
    ClickRow(*w, "SystemFromFile_0", 0);
    EXPECT_TRUE(ui.saidContaining("Ej tolkbar fil"));
    ui.clear();
    ui.scriptText((folder / "Borta.kds").string());
    Press(*w, "Adm_1");
    EXPECT_TRUE(ui.saidContaining("Filen kunde inte läsas"));
    EXPECT_TRUE(ui.saidContaining("Borta.kds"));
    ui.clear();
    ui.scriptCancel();
    Press(*w, "Adm_1");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(w->findChild<QLineEdit*>("tvarde_0")->text(), lowest);
    EXPECT_EQ(w->editor().kind(1), before.Bv_Systemval(1));

    Type(*w, "tvarde_0", "tjugo");
    ui.scriptText((folder / "Ny.kds").string());
    Press(*w, "Adm_0");
    EXPECT_TRUE(ui.saidContaining("tjugo"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Ny.kds"));
    EXPECT_EQ(Rows(*w, "SystemFromFile_0"), std::vector<std::string>{"Trasig.kds"});
    close(*w, "Cancel");
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());
}

// The solar load is the project's and is stored with OK: without it no sun
// comes in through the windows. Cancel keeps it.
TEST_F(SystemTypeSide, TheSolarLoadIsStoredByOk) {
    KD7module& p = session->project();
    ASSERT_TRUE(p.climate.tables.SOLBELASTNING);
    ASSERT_GT(figure("solar"), 0);
    {
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Checked(*w, "Sollast"));
        Press(*w, "Sollast");
        close(*w, "Cancel");
    }
    EXPECT_TRUE(p.climate.tables.SOLBELASTNING);
    EXPECT_FALSE(session->Changed());
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Sollast");
    EXPECT_FALSE(Checked(*w, "Sollast"));
    close(*w, "ok");
    EXPECT_FALSE(p.climate.tables.SOLBELASTNING);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(figure("solar"), 0);
}

// The limited heating system is set elsewhere, which its box says; a new
// kind brings the warning that only Cancel goes back, for two seconds.
TEST_F(SystemTypeSide, HeatLimitTellsWhereAndANewKindWarnsForTwoSeconds) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* frame = w->findChild<QFrame*>("FrameOfWarning");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    Press(*w, "HeatLimit");
    EXPECT_FALSE(Checked(*w, "HeatLimit"));
    EXPECT_TRUE(ui.saidContaining("Begränsat värmesystem ställs in i värmesystemet"));
    Press(*w, otherKind());
    EXPECT_TRUE(frame->isVisible());
    if (QWidget* content = w->findChild<QWidget*>("V_VAL_I_content")) Shot(*content, "system-type-side.png");
    EXPECT_TRUE(w->findChild<QLabel*>("FrameOfWarning_Label")->text().contains("Parametrar för systemet är ändrade!"));
    EXPECT_EQ(w->findChild<QTimer*>("Timer1")->interval(), 2000);
    EXPECT_TRUE(QTest::qWaitFor([frame] { return !frame->isVisible(); }, 4000));
    close(*w, "Cancel");
}

struct EnglishSystemTypeSide : SystemTypeSide {
    EnglishSystemTypeSide() { languageFile = "english.cod"; }
};

TEST_F(EnglishSystemTypeSide, TheSideColumnSpeaksEnglish) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QCheckBox*>("HeatLimit")->text(), "Limited heating system");
    EXPECT_EQ(w->findChild<QCheckBox*>("Sollast")->text(), "Solar load");
    EXPECT_EQ(w->findChild<QPushButton*>("Adm_0")->text(), "Save");
    EXPECT_EQ(w->findChild<QPushButton*>("Adm_1")->text(), "Load");
    EXPECT_TRUE(w->findChild<QLabel*>("FrameOfWarning_Label")->text().startsWith("The parameters of the system"));
    // With the column and the warning shown the dialog's content still fits
    // a 1366 x 768 screen (less a task bar and the frame) without scrolling.
    Press(*w, otherKind());
    QCoreApplication::processEvents();
    QWidget* content = w->findChild<QWidget*>("V_VAL_I_content");
    const QSize hint = (content ? content : static_cast<QWidget*>(w))->sizeHint();
    EXPECT_LE(hint.width(), 1366 - 16);
    EXPECT_LE(hint.height(), 768 - 40 - 40);
    close(*w, "Cancel");
}

}  // namespace
}  // namespace kd7
