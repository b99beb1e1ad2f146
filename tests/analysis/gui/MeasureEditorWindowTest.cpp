// The measure editor offscreen, opened directly on a copy of an analysis as
// the analysis window's list opens it: a screenshot of each of the
// seventeen pages; choosing a sub-type and typing a value reach the
// analysis only with OK; Avbryt leaves it byte for byte as it was; a
// facade measure's help line shows the hand-calculated new U-value.
#include "analysis/gui/MeasureEditorWindow.h"
#include "analysis/gui/TotalAnalysAddBrukstid.h"

#include "base/ValueIO.h"
#include "model/envelope/BuildingInput.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace kd7 {
namespace {

// Opens the measure editor on an analysis with one measure of each type from 1 to 17, and compares
// that analysis before and after OK or cancel. Analysis builds the same content on each call, so a
// test can hold its edited copy against a fresh one. The number given to TotalAnalysAtgard picks
// the measure, and 0 starts a new one that OK appends. Services must be complete before the window
// is built, since the answers to colour choices and messages come from there.
TotalAnalysClass Analysis() {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(17);
    // A measure's number equals its type, so opening measure t shows the page for type t.
    for (int t = 1; t <= 17; ++t) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(t);
        m.Namn = "Åtgärd " + std::to_string(t);
        m.typ = static_cast<std::int16_t>(t);
        m.UnderTyp = t == 6 ? 2 : t == 12 ? 3 : 1;
        m.Detajed_indata_enabled = t == 14 || t == 15 ? 1 : 0;
        // Each data field holds its own number as text, which makes a box bound to the wrong field
        // show a wrong digit. The lines after this replace four of them, so they must follow the
        // loop.
        for (int i = 1; i <= 18; ++i) m.Data(i) = std::to_string(i);
        m.Data(4) = "0";
        m.Data(9) = "0";
        m.Data(10) = "1";
        m.Data(17) = "1";
    }
    return a;
}

struct MeasureEditorWindowTest : ::testing::Test {
    BuildingInput building;
    ScriptedUserDialogs ui;
    MeasureEditorServices services;
    void SetUp() override {
        // The facade's present value, 0.5, which the help line later shows as "Gammalt U-värde är
        // 0,50".
        building.Bv_Wall(0, 2) = 0.5f;
        building.Bv_Roof(2) = 0.2f;
        building.Bv_Leaking = 1;
        building.Bv_Leaking2 = 2;
        for (int d = 0; d < 4; ++d) {
            // The areas become 2, 3, 4 and 5, different for each direction, so a door label that
            // took another direction's area would show.
            building.Bv_PortArea(d) = 2.0f + static_cast<float>(d);
            building.Bv_PortUVal(d) = 1.5f;
        }
        services.building = &building;
        services.dialogs = &ui;
        services.decimalSign = ',';
    }
    template <typename W>
    W* find(QWidget* w, const char* name) {
        // A failed lookup is noted by name and the test runs on, because ASSERT cannot be used in
        // a function that returns a value.
        W* c = w->findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(MeasureEditorWindowTest, EveryPageWithAScreenshot) {
    TotalAnalysClass a = Analysis();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    for (int t = 1; t <= 17; ++t) {
        SCOPED_TRACE("type " + std::to_string(t));
        TotalAnalysAtgard w(a, t, services);
        w.show();
        auto* stack = find<QStackedWidget>(&w, "Indatascreen");
        // Type 13 has no input page of its own to compare with; the stack shows its
        // "NotImplemented" widget, which is known by name.
        if (t == 13) {
            EXPECT_EQ(stack->currentWidget()->objectName(), "NotImplemented");
        } else {
            ASSERT_EQ(stack->currentWidget(), w.inputPage(t - 1));
        }
        QApplication::processEvents();
        // The type is padded to two digits, as in "measure_editor_type_07.png", so the pictures
        // sort in type order.
        EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + QString("/measure_editor_type_%1.png").arg(t, 2, 10,
                                                                                                   QChar('0'))));
        w.reject();
    }
    // Opening and leaving the pages must neither raise a message nor alter a measure; the second
    // check compares with a newly built analysis.
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(a == Analysis());
}

TEST_F(MeasureEditorWindowTest, PagesShowWhatTheModelSays) {
    TotalAnalysClass a = Analysis();
    {  // lighting with the second box ticked: two columns, week names
        TotalAnalysAtgard w(a, 7, services);
        w.show();
        QWidget* p = w.inputPage(6);
        EXPECT_TRUE(find<QLineEdit>(p, "DataText_5")->isVisible());
        EXPECT_EQ(find<QLabel>(p, "DataLabel_1")->text(), "Dagtid vardag");
        EXPECT_TRUE(find<QCheckBox>(p, "DataCheck_2")->isChecked());
        EXPECT_TRUE(find<QLabel>(p, "Ava_2")->isVisible());
    }
    {  // doors: areas with one decimal and the decimal comma
        TotalAnalysAtgard w(a, 17, services);
        w.show();
        const QString info = find<QLabel>(w.inputPage(16), "Label_Info_1")->text();
        EXPECT_TRUE(info.startsWith("2,0 m²")) << info.toStdString();
        EXPECT_TRUE(info.endsWith("Uvärde=1,00")) << info.toStdString();  // whole facade, new U 1
        EXPECT_FALSE(find<QLineEdit>(w.inputPage(16), "DataText_2")->isVisible());
    }
    {  // heating: 26 entries in the place list
        // A small analysis of its own, because the shared one has type 8 with sub-type 1 and this
        // case needs sub-type 2.
        TotalAnalysClass b;
        b.SetAntalÅtgärder(1);
        b.Åtgärd(1).typ = 8;
        b.Åtgärd(1).UnderTyp = 2;
        TotalAnalysAtgard w(b, 1, services);
        w.show();
        EXPECT_EQ(find<QComboBox>(w.inputPage(7), "DataList_1")->count(), 26);
        EXPECT_FALSE(find<QLineEdit>(&w, "Andel")->isVisible());
    }
}

TEST_F(MeasureEditorWindowTest, OkWritesTheCopyCancelLeavesIt) {
    TotalAnalysClass a = Analysis();
    a.Åtgärd(2).UnderTyp = 1;
    a.Åtgärd(2).Data(1) = "0,8";
    const TotalAnalysClass before = a;
    // Serialises through the analysis's own file writer. The parameter is a copy, so the caller's
    // object is not touched by the writing.
    auto bytes = [](TotalAnalysClass x) {
        BinaryWriter w;
        ValueFile f(w);
        x.FileHandler(0, f, false);
        return w.take();
    };
    const auto beforeBytes = bytes(before);
    {
        TotalAnalysAtgard w(a, 2, services);
        w.show();
        QWidget* p = w.inputPage(1);
        auto* sub = find<QComboBox>(p, "SubTypeCombo");
        // List rows count from 0 and sub-types from 1: row 4 here is sub-type 5, and row 2 in the
        // next window is stored as UnderTyp 3. The signal is emitted by hand because setting the
        // index does not send activated.
        sub->setCurrentIndex(4);
        emit sub->activated(4);  // "Tillägg mm med mineralull (0.037)"
        auto* box = find<QLineEdit>(p, "DataText_1");
        box->clear();
        QTest::keyClicks(box, "100");
        // 100 mm: 1 / (1/0.5 + 0.1/0.037) = 0.21, the layer 1/R = 0.370.
        EXPECT_EQ(find<QLabel>(p, "HjälpText_1")->text(),
                  "Gammalt U-värde är 0,50 [W/m²·°C] Nytt(addera 0,370 blir 0,21 [W/m²·°C]");
        EXPECT_EQ(find<QLabel>(p, "DataLabel_1")->text(), "Ange mm mineralull(0.037) som adderas till fasaden");
        w.reject();
    }
    EXPECT_EQ(bytes(a), beforeBytes);

    {
        TotalAnalysAtgard w(a, 2, services);
        w.show();
        QWidget* p = w.inputPage(1);
        auto* sub = find<QComboBox>(p, "SubTypeCombo");
        sub->setCurrentIndex(2);
        emit sub->activated(2);
        // Boxes and data fields share their numbers on this page: "DataText_2" ends up in Data(2),
        // while Data(1) keeps its "0,8".
        auto* box = find<QLineEdit>(p, "DataText_2");
        box->clear();
        QTest::keyClicks(box, "12,5");
        QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(a.Åtgärd(2).UnderTyp, 3);
    EXPECT_EQ(a.Åtgärd(2).Data(2), "12,5");  // in the computer's decimal sign
    EXPECT_EQ(a.Åtgärd(2).Data(1), "0,8");  // untouched, as typed once
    // Editing replaces measure 2 in place, so the count stays at 17.
    EXPECT_EQ(a.AntalÅtgärder, 17);

    // Adding: cost 100, and OK stores measure 18.
    {
        // Number 0 asks for a new measure. The boxes show its starting values: cost 100, running
        // cost 0 and share 1.
        TotalAnalysAtgard w(a, 0, services);
        w.show();
        EXPECT_EQ(find<QLineEdit>(&w, "ÅKostnad")->text(), "100");
        EXPECT_EQ(find<QLineEdit>(&w, "DKostnad")->text(), "0");
        EXPECT_EQ(find<QLineEdit>(&w, "Andel")->text(), "1");
        EXPECT_EQ(find<QComboBox>(&w, "FixOrdningsplats")->count(), 3 + 2 * 15);
        QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
    }
    EXPECT_EQ(a.AntalÅtgärder, 18);
    EXPECT_EQ(a.Åtgärd(18).kostnad, 100);
}

TEST_F(MeasureEditorWindowTest, ColourAndRestrictions) {
    TotalAnalysClass a = Analysis();
    a.AnvändBrukstidsfärg = 0;  // the measures' own colours are in use
    a.Åtgärd(9).PartOfRoom = 1;
    services.roomTypes = 2;
    // -1 differs from the stored colour 0, so finding 0 afterwards proves that the chooser was
    // called and was given that colour.
    int offered = -1;
    services.chooseColour = [&](int start) -> std::optional<int> {
        offered = start;
        return 0x00ff00;
    };
    {
        TotalAnalysAtgard w(a, 9, services);
        w.show();
        EXPECT_TRUE(find<QCheckBox>(&w, "ParthOfRoom")->isChecked());
        // PartOfRoom set to 1 shows as a tick, and with two room types in services the box can
        // also be changed.
        EXPECT_TRUE(find<QCheckBox>(&w, "ParthOfRoom")->isEnabled());
        EXPECT_FALSE(find<QCheckBox>(&w, "WorkDayAction")->isChecked());
        auto* colour = find<QPushButton>(&w, "Färg");
        ASSERT_TRUE(colour->isVisible());
        QTest::mouseClick(colour, Qt::LeftButton);
        QTest::mouseClick(find<QCheckBox>(&w, "WorkDayAction"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
    }
    EXPECT_EQ(offered, 0);  // the stored colour
    EXPECT_EQ(a.Åtgärd(9).Färg, 0x00ff00);
    EXPECT_EQ(a.Åtgärd(9).WorkDayAction, 1);
}

TEST_F(MeasureEditorWindowTest, EntryFunctionStoresOnlyOnOk) {
    TotalAnalysClass a = Analysis();
    const TotalAnalysClass before = a;
    // OpenMeasureEditor does not return until its dialog closes, so the closing is queued
    // beforehand and runs inside the dialog's event loop. The lambda finds the editor among the
    // top-level widgets by its class.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TotalAnalysAtgard*>(w)) d->reject();
    });
    EXPECT_FALSE(OpenMeasureEditor(nullptr, a, 3, services));
    EXPECT_TRUE(a == before);
    // A single-shot timer fires once, so the second call needs its own, this time accepting.
    // Measure number 0 makes that OK add measure 18.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TotalAnalysAtgard*>(w)) d->accept();
    });
    EXPECT_TRUE(OpenMeasureEditor(nullptr, a, 0, services));
    EXPECT_EQ(a.AntalÅtgärder, 18);
}

// "Lägg till" beside the service life opens "Addera en brukstid": the class
// it adds is chosen at once and reaches the analysis with the editor's OK
// only; a number of years the editor already holds is refused.
TEST_F(MeasureEditorWindowTest, AddedServiceLifeReachesTheAnalysisWithOk) {
    TotalAnalysClass a = Analysis();
    a.AntalBrukstider = 2;
    a.BrukstidsTid(1) = 10;
    a.BrukstidsTid(2) = 20;
    // Adds one service life by way of the small dialog. The dialog is looked up right after the
    // click, as a child of the editor, and its button is then pressed; on a failed lookup the
    // helper returns before it would use a null pointer.
    auto add = [&](TotalAnalysAtgard& w, const char* years) {
        find<QPushButton>(&w, "AddBruksTid")->click();
        auto* d = w.findChild<TotalAnalysAddBrukstid*>();
        EXPECT_NE(d, nullptr);
        if (!d) return;
        auto* box = find<QLineEdit>(d, "BrukstiderArText");
        box->setText(years);
        find<QPushButton>(d, "ok")->click();
        // Lets events queued by the dialog's OK be handled before the caller looks at the list.
        QCoreApplication::processEvents();
    };
    {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        add(w, "40");
        auto* lives = find<QComboBox>(&w, "Brukstid");
        // Two stored classes and the new one make three, and the new one is chosen without a
        // further step.
        ASSERT_EQ(lives->count(), 3);
        EXPECT_EQ(lives->currentText(), "40");
        // Messages from the first add are cleared, so "finns redan" has to come from the second.
        // The list staying at three entries shows the duplicate was not added.
        ui.clear();
        add(w, "40");  // already in the editor's copy
        EXPECT_TRUE(ui.saidContaining("finns redan"));
        EXPECT_EQ(lives->count(), 3);
        w.reject();
    }
    // The rejected window took its 40 years with it; the next window can therefore add the same
    // number without being refused.
    EXPECT_EQ(a.AntalBrukstider, 2);
    {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        add(w, "40");
        find<QPushButton>(&w, "ok")->click();
    }
    ASSERT_EQ(a.AntalBrukstider, 3);
    EXPECT_EQ(a.BrukstidsTid(3), 40.0f);
    // The measure stores the class's place in the list, 3, and not the 40 years; the years
    // themselves are in BrukstidsTid(3).
    EXPECT_EQ(a.Åtgärd(1).Brukstid, 3);
}

}  // namespace
}  // namespace kd7
