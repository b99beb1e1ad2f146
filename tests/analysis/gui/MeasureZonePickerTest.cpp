// The zone picker of the measure editor ("Välj zoner") offscreen, with a
// screenshot: the grid of the composed building's zones, headings from the
// zone files' short names, rows and columns by the zone counts; a ticked
// box reaches the analysis only through the editor's OK, and Avbryt of the
// picker puts the choices back. Reached as a user reaches it: "Totalanalys"
// on the menu bar, the composed-building method, the measure list's edit.
// Beside it, the window's own description and source boxes.
#include "analysis/gui/MeasureEditorWindow.h"
#include "analysis/gui/TotalAnalysWindow.h"

#include "base/ValueIO.h"
#include "files/BatchDescription.h"
#include "model/envelope/BuildingInput.h"
#include "platform/UserDialogs.h"

#include <DesktopFixture.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTest>
#include <QTimer>

namespace kd7 {
namespace {

std::vector<std::uint8_t> Bytes(TotalAnalysClass x) {
    BinaryWriter w;
    ValueFile f(w);
    x.FileHandler(0, f, false);
    return w.take();
}

template <typename W>
W* Find(QWidget* w, const QString& name) {
    W* c = w->findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

struct MeasureZonePicker : ::testing::Test {
    BuildingInput building;
    ScriptedUserDialogs ui;
    MeasureEditorServices services;
    BatchTable zones;
    TotalAnalysClass a;
    void SetUp() override {
        building.Bv_Totalyta = 1500;
        services.building = &building;
        services.dialogs = &ui;
        services.batchLoaded = true;
        zones.Bv_ZonAntalTime = 2;
        zones.Bv_ZonAntalArea = 3;
        zones.Bv_BatchFiler(1, 1).Filname = "C:\\Proj\\Hus A.kd7";
        zones.Bv_BatchFiler(1, 2).Filname = "/proj/Hus.KD7.kd7";
        zones.Bv_BatchFiler(1, 3).Filname = "Flygel.kd7";
        services.batchTable = &zones;
        a.SetAntalÅtgärder(1);
        a.Åtgärd(1).Namn = "Tak";
        a.Åtgärd(1).typ = 4;
        a.Åtgärd(1).UnderTyp = 1;
        a.Åtgärd(1).nr = 1;
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    }
};

TEST_F(MeasureZonePicker, GridShowsTheZonesAndStoresThroughOk) {
    const auto before = Bytes(a);
    for (bool ok : {false, true}) {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* set = Find<QPushButton>(&w, "TotalAnalysÅtgärdSet");
        ASSERT_TRUE(set->isVisible() && set->isEnabled());
        QTest::mouseClick(set, Qt::LeftButton);
        ASSERT_TRUE(w.picker()->isVisible());
        const char* headings[3] = {"Zon area 1 : Hus A", "Zon area 2 : Hus", "Zon area 3 : Flygel"};
        for (int k = 1; k <= 12; ++k) {
            auto* label = Find<QLabel>(w.picker(), QString("Area_Label_%1").arg(k));
            EXPECT_EQ(label->isVisible(), k <= 3) << k;
            if (k <= 3) { EXPECT_EQ(label->text().toStdString(), headings[k - 1]); }
            for (int j = 0; j < 12; ++j)
                EXPECT_EQ(Find<QCheckBox>(w.picker(), QString("Check%1_%2").arg(k).arg(j))->isVisible(), j < 2 && k <= 3)
                    << k << "," << j;
        }
        // Markera alla has no list in the zone grid.
        QTest::mouseClick(Find<QPushButton>(w.picker(), "TotalAnalysÅtgärdFrame_SelectAll_1"), Qt::LeftButton);
        EXPECT_FALSE(Find<QCheckBox>(w.picker(), "Check1_0")->isChecked());
        Find<QCheckBox>(w.picker(), "Check2_1")->click();
        if (ok) {
            QApplication::processEvents();
            EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/measure_editor_zones.png"));
        }
        QTest::mouseClick(Find<QPushButton>(w.picker(), "PickerOk"), Qt::LeftButton);
        EXPECT_FALSE(w.picker()->isVisible());
        QTest::mouseClick(Find<QCheckBox>(&w, "PartOfBatch"), Qt::LeftButton);
        if (ok) QTest::mouseClick(Find<QPushButton>(&w, "ok"), Qt::LeftButton);
        else w.reject();
        if (!ok) { EXPECT_EQ(Bytes(a), before); }
    }
    EXPECT_EQ(a.Åtgärd(1).PartOfBatch, 1);
    EXPECT_EQ(a.Åtgärd(1).ZonVal(1, 2), 1.0f);
    EXPECT_FALSE(a.Åtgärd(1).AppliesInZone(1, 2));
    EXPECT_TRUE(a.Åtgärd(1).AppliesInZone(2, 2));
    {  // Reopened: the grid shows the choice; Avbryt of the picker undoes a click.
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        QTest::mouseClick(Find<QPushButton>(&w, "TotalAnalysÅtgärdSet"), Qt::LeftButton);
        auto* box = Find<QCheckBox>(w.picker(), "Check2_1");
        EXPECT_TRUE(box->isChecked());
        box->click();
        Find<QCheckBox>(w.picker(), "Check3_0")->click();
        QTest::mouseClick(Find<QPushButton>(w.picker(), "PickerCancel"), Qt::LeftButton);
        EXPECT_EQ(w.form().Åtgärd().ZonVal(1, 2), 1.0f);
        EXPECT_EQ(w.form().Åtgärd().ZonVal(0, 3), 0.0f);
        // The room list after the grid shows no zone boxes.
        QTest::mouseClick(Find<QPushButton>(&w, "TotalAnalysÅtgärdSetRum"), Qt::LeftButton);
        EXPECT_FALSE(Find<QCheckBox>(w.picker(), "Check1_0")->isVisible());
        QTest::mouseClick(Find<QPushButton>(w.picker(), "PickerCancel"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(&w, "ok"), Qt::LeftButton);
    }
    EXPECT_EQ(a.Åtgärd(1).ZonVal(1, 2), 1.0f);
    EXPECT_EQ(a.Åtgärd(1).ZonVal(0, 3), 0.0f);
    // A single building offers no zones.
    services.batchLoaded = false;
    TotalAnalysAtgard single(a, 1, services);
    single.show();
    EXPECT_FALSE(Find<QPushButton>(&single, "TotalAnalysÅtgärdSet")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(&single, "PartOfBatch")->isEnabled());
}

// The window's own description and source boxes show Help(3) and Help(2)
// and store each change in the working copy at once; the information
// panel's OK shows its texts in them. Only the editor's OK stores.
TEST_F(MeasureZonePicker, WindowInformationBoxesStoreAtOnce) {
    a.Åtgärd(1).SetHelp(2, "Boverket");
    a.Åtgärd(1).SetHelp(3, "Tilläggsisolering");
    const auto before = Bytes(a);
    {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* description = Find<QPlainTextEdit>(&w, "Info_Screen_Text_2");
        auto* source = Find<QPlainTextEdit>(&w, "Info_Screen_Text_3");
        EXPECT_EQ(description->toPlainText().toStdString(), "Tilläggsisolering");
        EXPECT_EQ(source->toPlainText().toStdString(), "Boverket");
        description->moveCursor(QTextCursor::End);
        QTest::keyClicks(description, " 200 mm");
        EXPECT_EQ(w.form().Åtgärd().Help(3), "Tilläggsisolering 200 mm");
        QTest::mouseClick(Find<QPushButton>(&w, "InfoText"), Qt::LeftButton);
        Find<QPlainTextEdit>(w.infoPanel(), "Info_Screen_Text_1")->setPlainText("Energimyndigheten");
        QTest::mouseClick(Find<QPushButton>(w.infoPanel(), "Ok_Info_Screen"), Qt::LeftButton);
        EXPECT_EQ(source->toPlainText().toStdString(), "Energimyndigheten");
        EXPECT_EQ(description->toPlainText().toStdString(), "Tilläggsisolering 200 mm");
        w.reject();
    }
    EXPECT_EQ(Bytes(a), before);
    TotalAnalysAtgard w(a, 1, services);
    w.show();
    Find<QPlainTextEdit>(&w, "Info_Screen_Text_3")->setPlainText("Egen");
    QTest::mouseClick(Find<QPushButton>(&w, "ok"), Qt::LeftButton);
    EXPECT_EQ(a.Åtgärd(1).Help(2), "Egen");
    EXPECT_EQ(a.Åtgärd(1).Help(3), "Tilläggsisolering");
}

// From the menu bar: the composed-building method offers the zones of the
// program's batch table (two time zones and one area zone to start with).
struct ZonesFromTheMenu : test::DesktopOverSession {
    ZonesFromTheMenu() { mainWindowDialogs = true; }
};

TEST_F(ZonesFromTheMenu, TheComposedMethodOffersTheZoneGrid) {
    TotalAnalysClass& pa = session->project().MeasuresAnalysis;
    pa.SetAntalÅtgärder(0);
    pa.SetAntalÅtgärder(1);
    pa.Åtgärd(1).Namn = "Tak";
    pa.Åtgärd(1).typ = 4;
    pa.Åtgärd(1).UnderTyp = 1;
    QAction* menu = main->item("MNU_Total");
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    auto* w = qobject_cast<TotalAnalys*>(main->programWindow("TotalAnalys"));
    ASSERT_NE(w, nullptr);
    Find<QRadioButton>(w, "Analysmetod_1")->click();
    auto* list = Find<QListWidget>(w, "MeasureList");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* e = qobject_cast<TotalAnalysAtgard*>(QApplication::activeModalWidget());
        if (!e) return;
        auto* set = e->findChild<QPushButton*>("TotalAnalysÅtgärdSet");
        seen = set && set->isVisible() && set->isEnabled();
        if (!seen) return e->reject();
        set->click();
        auto* label = e->picker()->findChild<QLabel*>("Area_Label_1");
        seen = label && label->isVisible() && label->text().startsWith("Area zone 1 :");  // in the program's English
        auto* box = e->picker()->findChild<QCheckBox*>("Check1_1");
        seen = seen && box && box->isVisible() && !e->picker()->findChild<QCheckBox*>("Check1_2")->isVisible() &&
               !e->picker()->findChild<QCheckBox*>("Check2_0")->isVisible();
        if (box) box->click();
        e->picker()->findChild<QPushButton*>("PickerOk")->click();
        e->findChild<QCheckBox*>("PartOfBatch")->click();
        e->findChild<QPushButton*>("ok")->click();
    });
    Find<QPushButton>(w, "Edit")->click();
    EXPECT_TRUE(seen);
    const TotalAnalysÅtgärdClass& m = w->form().analysis().Åtgärd(1);
    EXPECT_EQ(m.PartOfBatch, 1);
    EXPECT_EQ(m.ZonVal(1, 1), 1.0f);
    EXPECT_EQ(m.ZonVal(0, 1), 0.0f);
    ui.scriptAnswer(AnswerNo);
    w->close();
}

}  // namespace
}  // namespace kd7
