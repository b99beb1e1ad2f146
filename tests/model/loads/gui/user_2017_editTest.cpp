// The heat-source editor of one zone, offscreen, on the working list of an
// internal-load set.
#include "model/loads/gui/user_2017_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct Host : InternalHeatHost {
    InternalLoad_All_Class set;
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ",", " ", ",", " ", {}};
    int periods = 0;
    explicit Host(int kind = 1) {
        set.Data(kind, 2, 1, 1, 0);  // the stored source carries its kind
        set.SetTempHeats(kind, 2, 1, 1);
        set.TempHeatIndex = 0;
    }
    InternalLoad_All_Class* heatSet() override { return &set; }
    std::string headP(int) override { return "BELYSNING"; }
    std::string periodText() override { return "VINTER - VARDAG"; }
    void showSummerPeriods() override { ++periods; }
    const NumericInputContext& numericInput() override { return ctx; }
};

template <typename T>
T* Find(QWidget& w, const QString& name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

void Type(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
}

QStringList Rows(user_2017_edit& w) {
    QStringList rows;
    auto* a = Find<QListWidget>(w, "Kl_List_0");
    auto* b = Find<QListWidget>(w, "Kl_List_1");
    auto* v = Find<QListWidget>(w, "Value_List");
    for (int i = 0; i < a->count(); ++i)
        rows << a->item(i)->text() + "-" + b->item(i)->text() + " " + v->item(i)->text();
    return rows;
}

TEST(user_2017_edit, ShowsTheSourceAndOkWritesTypedValuesBack) {
    Host host;
    auto w = std::make_unique<user_2017_edit>(host);
    w->show();
    EXPECT_EQ(w->windowTitle(), "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL");
    EXPECT_EQ(Find<QLabel>(*w, "ThisMeny")->text(), QString("BELYSNING") + QChar(13) + "VINTER - VARDAG");
    EXPECT_EQ(Rows(*w), (QStringList{"00:00-08:00 1", "08:00-18:00 2", "18:00-24:00 1"}));
    EXPECT_FALSE(Find<QPushButton>(*w, "Remove")->isVisible());
    EXPECT_TRUE(Find<QRadioButton>(*w, "Option_Simple_5")->isVisible());  // lighting

    Type(Find<QLineEdit>(*w, "Power_Average_0"), "1,5");
    Type(Find<QLineEdit>(*w, "Power_Average_1"), "2.5");
    Type(Find<QLineEdit>(*w, "LPersonVärmeVal"), "80");
    Type(Find<QLineEdit>(*w, "Andelsomvärmzon_value"), "75,5");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/user_2017_edit.png"));
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_FALSE(w->isVisible());
    const InternalLoad_OneClass& s = host.set.TempHeat();
    EXPECT_FLOAT_EQ(s.Power_Average(1), 1.5f);
    EXPECT_FLOAT_EQ(s.Power_Average(2), 2.5f);
    EXPECT_FLOAT_EQ(s.PersonHeat, 80);
    EXPECT_FLOAT_EQ(s.ZoneHeatShare, 75.5f);
    EXPECT_FLOAT_EQ(s.NrOfPoints, 4);
    EXPECT_FLOAT_EQ(s.Klockslag(1), 8);
    EXPECT_FLOAT_EQ(s.Klockslag(3), 24);
    EXPECT_FLOAT_EQ(s.MatrisValue(2), 2);

    // Cancel leaves the typed boxes unwritten.
    user_2017_edit again(host);
    again.show();
    EXPECT_EQ(Find<QLineEdit>(again, "Power_Average_0")->text(), "1,5");
    Type(Find<QLineEdit>(again, "Power_Average_0"), "9");
    Find<QPushButton>(again, "cancel_knapp")->click();
    EXPECT_FLOAT_EQ(host.set.TempHeat().Power_Average(1), 1.5f);
}

TEST(user_2017_edit, ClockTimesOfTheProfile) {
    Host host;
    user_2017_edit w(host);
    w.show();
    Find<QRadioButton>(w, "Option_Type_1")->click();
    EXPECT_EQ(host.set.TempHeat().TimeMode, 1);
    EXPECT_TRUE(Find<QListWidget>(w, "Kl_List_1")->isVisible());

    Find<QPushButton>(w, "Add")->click();
    EXPECT_EQ(Rows(w).last(), "24:00-24:00 0");
    EXPECT_EQ(w.SelectedRow, 3);
    EXPECT_EQ(Find<QListWidget>(w, "Value_List")->currentRow(), 3);

    // The end time of 18:00-24:00 becomes 21.
    w.Kl_List_MouseDown(1, 2);
    auto* panel = Find<QWidget>(w, "Sched_Input");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "IndataFrame")->isEnabled());
    Type(Find<QLineEdit>(w, "InputValue"), "25");
    Find<QPushButton>(w, "Sceduele_Ok")->click();
    EXPECT_TRUE(panel->isVisible());  // outside 0..24: nothing changes
    Type(Find<QLineEdit>(w, "InputValue"), "21");
    Find<QPushButton>(w, "Sceduele_Ok")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Rows(w), (QStringList{"00:00-08:00 1", "08:00-18:00 2", "18:00-21:00 1", "21:00-24:00 0"}));

    // An end time before the row's start exchanges the points and values.
    w.Kl_List_MouseDown(1, 1);
    Type(Find<QLineEdit>(w, "InputValue"), "5:30");
    Find<QPushButton>(w, "Sceduele_Ok")->click();
    EXPECT_EQ(Rows(w), (QStringList{"00:00-05:30 2", "05:30-08:00 1", "08:00-21:00 1", "21:00-24:00 0"}));
    EXPECT_FLOAT_EQ(host.set.TempHeat().MatrisValue(1), 2);
    EXPECT_FLOAT_EQ(host.set.TempHeat().MatrisValue(2), 1);

    // Equal to the next point: that point moves one second later.
    w.Kl_List_MouseDown(1, 0);
    Type(Find<QLineEdit>(w, "InputValue"), "8");
    Find<QPushButton>(w, "Sceduele_Ok")->click();
    EXPECT_FLOAT_EQ(host.set.TempHeat().Klockslag(1), 8);
    EXPECT_FLOAT_EQ(host.set.TempHeat().Klockslag(2), 8 + 1.0f / 3600);
    EXPECT_EQ(Rows(w)[1], "08:00-08:00 1");  // the second is below the clock text's resolution

    // The last row's end cannot be edited; a value can.
    w.Kl_List_MouseDown(1, 3);
    EXPECT_FALSE(panel->isVisible());
    w.Value_List_MouseDown(3);
    Type(Find<QLineEdit>(w, "InputValue"), "3,5");
    Find<QPushButton>(w, "Sceduele_Ok")->click();
    EXPECT_FLOAT_EQ(host.set.TempHeat().MatrisValue(4), 3.5f);

    Find<QPushButton>(w, "OK_knapp")->click();
    EXPECT_FLOAT_EQ(host.set.TempHeat().NrOfPoints, 5);
    EXPECT_FLOAT_EQ(host.set.TempHeat().Klockslag(4), 24);
}

TEST(user_2017_edit, ATimeOfMidnightBesideOthersAtMidnightStillEndsTheOrdering) {
    // Three points end up at 24:00 together: spreading them a second apart
    // pushes one back onto its neighbour over and over; the ordering ends
    // anyway, with every time within the day and none out of order.
    Host host;
    user_2017_edit w(host);
    w.show();
    Find<QRadioButton>(w, "Option_Type_1")->click();
    Find<QPushButton>(w, "Add")->click();
    w.Kl_List_MouseDown(1, 0);
    Type(Find<QLineEdit>(w, "InputValue"), "24");
    Find<QPushButton>(w, "Sceduele_Ok")->click();
    EXPECT_FALSE(Find<QWidget>(w, "Sched_Input")->isVisible());
    const InternalLoad_OneClass& s = host.set.TempHeat();
    for (int i = 1; i <= static_cast<int>(s.NrOfPoints) - 1; ++i) {
        EXPECT_GE(s.Klockslag(i), 0) << i;
        EXPECT_LE(s.Klockslag(i), 24) << i;
        if (i > 1) {
            EXPECT_LE(s.Klockslag(i - 1), s.Klockslag(i)) << i;
        }
    }
    EXPECT_FLOAT_EQ(s.Klockslag(1), 18);
}

TEST(user_2017_edit, SourcesOfTheCellAndOptions) {
    Host host;
    user_2017_edit w(host);
    w.show();
    Find<QPushButton>(w, "AddHeats")->click();
    auto* combo = Find<QComboBox>(w, "NrSourcesCombo");
    EXPECT_TRUE(Find<QPushButton>(w, "Remove")->isVisible());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Inmatning nr 2");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(host.set.TempHeatIndex, 1);
    EXPECT_TRUE(Find<QRadioButton>(w, "Option_Simple_3")->isVisible());
    Find<QPushButton>(w, "Remove")->click();
    EXPECT_FALSE(Find<QPushButton>(w, "Remove")->isVisible());
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(host.set.TempHeatIndex, 0);
    EXPECT_EQ(host.set.NrOfTempHeats, 1);

    Find<QCheckBox>(w, "Options_2")->click();
    EXPECT_EQ(Find<QLabel>(w, "Sort")->text(), "Värden uttryckt i antal personer i hela zonen");
    EXPECT_TRUE(Find<QLineEdit>(w, "LPersonVärmeVal")->isVisible());
    EXPECT_EQ(host.set.TempHeat().Options(2), 1);
    Find<QCheckBox>(w, "Options_2")->click();
    EXPECT_EQ(Find<QLabel>(w, "Sort")->text(), "Värden uttryckt i W/m²");
    Find<QCheckBox>(w, "Options_5")->click();
    Find<QPushButton>(w, "SummerDef")->click();
    EXPECT_EQ(host.periods, 1);

    Host persons(2);
    user_2017_edit p(persons);
    p.show();
    EXPECT_FALSE(Find<QRadioButton>(p, "Option_Simple_5")->isVisible());
}

TEST(user_2017_edit, OkKeepsTheReferenceTheListsChose) {
    // The reference is set when a list is clicked; OK over lists with
    // nothing to choose must not turn it into "no position".
    Host host;
    host.set.TempHeat().RefIndex = 2;
    user_2017_edit w(host);
    w.show();
    Find<QPushButton>(w, "OK_knapp")->click();
    EXPECT_EQ(host.set.TempHeat().RefIndex, 2);
}

TEST(user_2017_edit, ClockTexts) {
    EXPECT_FLOAT_EQ(user_2017_edit::Cloc("7:30"), 7.5f);
    EXPECT_FLOAT_EQ(user_2017_edit::Cloc("18:15:36"), 18.26f);
    EXPECT_FLOAT_EQ(user_2017_edit::Cloc("21"), 21);
    EXPECT_FLOAT_EQ(user_2017_edit::Cloc(""), 0);
    EXPECT_FLOAT_EQ(user_2017_edit::Cloc("1:2:3:4"), 0);
    EXPECT_EQ(user_2017_edit::PCloc(8), "08:00");
    EXPECT_EQ(user_2017_edit::PCloc(7.5), "07:30");
    EXPECT_EQ(user_2017_edit::PCloc(18.25), "18:15");
    EXPECT_EQ(user_2017_edit::PCloc(24), "24:00");
    EXPECT_EQ(user_2017_edit::PCloc(8 + 1.0f / 3600), "08:00");  // 59.99 s cut to 0
    EXPECT_EQ(user_2017_edit::PCloc(8.5 + 2.0 / 3600), "08:30:02");
}

}  // namespace
}  // namespace kd7
