// The room-type editor, the per-zone form, the average-flow window and the
// night-cooling dialog, offscreen.
#include "model/ventilation/gui/system/AktivnattkylaWindow.h"
#include "model/ventilation/gui/views/AverageFlowWindow.h"
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/user_2017.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/Language.h"

#include "../../../settings/SettingsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <RoomLoadHost.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include "TabOrder.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <fstream>

namespace kd7 {
namespace {

using test::Find;
using test::KeyIn;
using test::LoadCod;
using test::Shot;

using RoomHost = test::RoomLoadHost;

TEST(RoomTypeLoadWindow, TypedValuesWithEitherDecimalSignAreCommittedAndRecalculated) {
    RoomHost host;
    auto w = host.open();
    w->show();
    EXPECT_EQ(w->windowTitle(), "Internvärme");
    EXPECT_EQ(Find<QLabel>(*w, "textvbel_3")->text(), "BELYSNING");
    EXPECT_FALSE(Find<QWidget>(*w, "HAndel")->isVisible());  // one room type

    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "12,5");
    KeyIn(Find<QLineEdit>(*w, "pvarde_1"), "3.5");
    // The same all year: the summer box also filled the winter box.
    EXPECT_EQ(Find<QLineEdit>(*w, "bvarde_2")->text(), "12,5");
    Shot(*w, "RoomTypeLoadWindow.png");
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 1, 1, 1, 1), 12.5f);
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 1, 1, 2, 1), 12.5f);
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 2, 2, 1, 1), 3.5f);
    EXPECT_EQ(host.changes, std::vector<std::string>{"Intern värmegenerering"});
    EXPECT_EQ(host.runs, 1);

    // Cancel writes nothing back and starts no calculation.
    auto again = host.open();
    again->show();
    EXPECT_EQ(Find<QLineEdit>(*again, "bvarde_0")->text(), "12,5");
    KeyIn(Find<QLineEdit>(*again, "bvarde_0"), "99");
    Find<QPushButton>(*again, "cancel_knapp")->click();
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 1, 1, 1, 1), 12.5f);
    EXPECT_EQ(host.runs, 1);
}

// "Skriv ut" prints what the window shows, before OK, into a PDF through the
// print engine; the project stays as it was. (The window is then deleted
// while it is shown: its box handlers must not run from the boxes' destructors.)
TEST(RoomTypeLoadWindow, PrintWritesTheShownRoomTypesAsAPdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    RoomHost host;
    host.project.Ll_Max_rumstyper = 2;
    host.project.Ps_Typename(1) = "Kontor";
    host.project.Ps_Typename(2) = "Lager";
    host.project.Lv_diff_area(1) = 50;
    host.project.Lv_diff_area(2) = 50;
    const RoomTypeLoadInput before = host.project;
    auto w = host.open();
    w->show();
    QPushButton* print = Find<QPushButton>(*w, "skrivut");
    EXPECT_FALSE(print->isEnabled());  // nothing to print with yet
    test::SettingsMachine machine;
    auto settings = machine.settings();
    settings->DecimalSign = ",";
    settings->Language().SetStrings(2641, "Rumstyp ");
    settings->Language().SetStrings(2673, " m²)");
    settings->Language().SetStrings(2642, "Belysning");
    w->SetPrintout(*settings, PageFormSources{});
    ASSERT_TRUE(print->isEnabled());
    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "12,5");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    const std::string pdf = std::string(KD7_TEST_OUTPUT_DIR) + "/internal-heat-window.pdf";
    std::remove(pdf.c_str());
    host.ui.scriptText(std::string(KD7_TEST_OUTPUT_DIR) + "/internal-heat-window");  // ".pdf" is added
    print->click();
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r"), pclose);
        ASSERT_TRUE(p);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
    }
    for (const char* t : {"Rumstyp 1 (500 m²)", "Kontor", "Lager", "Belysning", "12,5"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(host.runs, 0);
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 1, 1, 1, 1), before.Lv_Load(1, 1, 1, 1, 1));
    // A cancelled file choice prints nothing.
    std::remove(pdf.c_str());
    host.ui.scriptCancel();
    print->click();
    EXPECT_FALSE(std::ifstream(pdf).good());
}

TEST(RoomTypeLoadWindow, RoomTypesSharesAndPersons) {
    RoomHost host;
    auto w = host.open();
    w->show();
    Find<QPushButton>(*w, "New_rt_0")->click();
    EXPECT_TRUE(Find<QWidget>(*w, "HAndel")->isVisible());
    EXPECT_EQ(Find<QLineEdit>(*w, "Rumstypsnr")->text(), "2");
    EXPECT_EQ(Find<QLineEdit>(*w, "typnamn")->text().toStdString(), host.texts.Strings(3133));
    Find<QRadioButton>(*w, "meas_1")->click();
    KeyIn(Find<QLineEdit>(*w, "Aktyta"), "250");
    EXPECT_FLOAT_EQ(w->editor().Lvt_diff_area(2), 25);
    Find<QRadioButton>(*w, "meas_0")->click();
    EXPECT_EQ(Find<QLineEdit>(*w, "Aktyta")->text(), "25");

    // Persons as a number on one room type of 500 m² at 100 W per person.
    RoomHost one;
    one.project.Lv_PersonHeat = 100;
    one.project.Lv_Load(1, 2, 1, 1, 1) = 5;
    one.project.Lv_Load(1, 2, 2, 1, 1) = 2;
    RoomTypeLoadEditor::Services s{one.ui, [&one](int n) { return one.texts.Strings(n); }, {}, {}};
    RoomTypeLoadWindow p(one.project, one.schedules, 500.0f, std::move(s), one.numbers, &one.texts);
    p.show();
    QTest::mouseClick(Find<QCheckBox>(p, "vbel_4"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Find<QLineEdit>(p, "pvarde_0")->text(), "25");
    EXPECT_EQ(Find<QLineEdit>(p, "pvarde_1")->text(), "10");
    EXPECT_EQ(Find<QLineEdit>(p, "pvarde_2")->text(), "25");
    EXPECT_TRUE(Find<QLineEdit>(p, "LPersonVärmeVal")->isVisible());
    QTest::mouseClick(Find<QCheckBox>(p, "vbel_4"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Find<QLineEdit>(p, "pvarde_0")->text(), "5");
    EXPECT_EQ(Find<QLineEdit>(p, "pvarde_1")->text(), "2");
}

// The share bar shows the room type's part of all room types' shares and is
// gone while they sum to nothing; the share box stays, so a share can be
// typed again.
TEST(RoomTypeLoadWindow, TheShareBarIsTheRoomTypesPartOfAllShares) {
    RoomHost host;
    auto w = host.open();
    w->show();
    Find<QPushButton>(*w, "New_rt_0")->click();
    Find<QRadioButton>(*w, "meas_0")->click();
    auto* bar = Find<QProgressBar>(*w, "HAndelvalue");
    auto* scroll = Find<QScrollBar>(*w, "VScroll1");
    QLineEdit* share = Find<QLineEdit>(*w, "Aktyta");
    const auto toRoom = [&](int rt) {
        scroll->triggerAction(rt < scroll->value() ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
        ASSERT_EQ(Find<QLineEdit>(*w, "Rumstypsnr")->text(), QString::number(rt));
    };
    KeyIn(share, "25");
    toRoom(1);
    KeyIn(share, "75");
    // 75 of 75 + 25 per cent: three quarters of the bar.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 750);
    toRoom(2);
    EXPECT_EQ(bar->value(), 250);
    KeyIn(share, "0");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);
    toRoom(1);
    KeyIn(share, "0");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(share->isVisible());
    KeyIn(share, "40");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 1000);
}

// "Energi = Effekt" over factors that differ asks first; No leaves the
// factors apart and the box clear, as OK then stores it.
TEST(RoomTypeLoadWindow, NoToJoiningTheFactorsLeavesTheBoxClear) {
    RoomHost host;
    host.project.Bv_Ene_Eff = 0;
    host.project.Lv_SamEne(1, 1, 1, 1, 1) = 0.8f;
    host.project.Lv_SamEff(1, 1, 1, 1, 1) = 0.7f;
    auto w = host.open();
    w->show();
    auto* box = Find<QCheckBox>(*w, "Ene_Eff");
    ASSERT_FALSE(box->isChecked());
    host.ui.scriptAnswer(AnswerNo);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(box->isChecked());
    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "12");
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_EQ(host.project.Bv_Ene_Eff, 0);
    EXPECT_FLOAT_EQ(host.project.Lv_SamEff(1, 1, 1, 1, 1), 0.7f);

    // Yes joins them and the box stays set.
    auto again = host.open();
    again->show();
    host.ui.scriptAnswer(AnswerYes);
    QTest::mouseClick(Find<QCheckBox>(*again, "Ene_Eff"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(Find<QCheckBox>(*again, "Ene_Eff")->isChecked());
    EXPECT_FLOAT_EQ(again->editor().Lvt_SamEff(1, 1, 1, 1, 1), 0.8f);
}

// Leaving a simultaneity box, energy or power, writes the number it holds in
// the program's format, so an emptied box shows the 0 that OK stores.
TEST(RoomTypeLoadWindow, LeavingAFactorBoxShowsTheNumberItHolds) {
    RoomHost host;
    host.project.Bv_Ene_Eff = 0;  // the power factors shown apart
    auto w = host.open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"", "0"}, {"0,50", "0,5"}, {"0.75", "0,75"}, {"1", "1"}};
    for (const char* name : {"bsevarde_0", "psevarde_1", "msevarde_0", "msvarde_1"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " '" + c.typed + "'");
            QLineEdit* box = Find<QLineEdit>(*w, name);
            KeyIn(box, c.typed);
            if (*c.typed == '\0') QTest::keyClick(box, Qt::Key_Delete);
            EXPECT_EQ(box->text(), c.typed);
            QTest::keyClick(box, Qt::Key_Tab);  // on to the next box
            EXPECT_FALSE(box->hasFocus());
            EXPECT_EQ(box->text(), c.shown);
        }
    }
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_FLOAT_EQ(host.project.Lv_SamEff(1, 1, 1, 1, 1), 1.f);
}

// "Multikommandon" opens the panel of schedule commands for all loads:
// "Lista alla shema" lists every schedule of both user-day types, "Ta bort
// alla shema" asks and removes them only on Yes; "Avbryt" closes the panel.
TEST(RoomTypeLoadWindow, TheMultiCommandPanelListsAndRemovesEverySchedule) {
    RoomHost host;
    ShemaGruppMessages msg{host.ui, {}};
    host.schedules.LShema(1, 3, 1, 1, msg);  // workdays, kind 3, summer
    host.schedules.LShema(2, 1, 2, 1, msg);  // weekends, kind 1, winter
    auto w = host.open();
    w->show();
    auto* panel = Find<QWidget>(*w, "SpecialW");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(Find<QPushButton>(*w, "Special"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    Shot(*w, "RoomTypeLoadWindow-multicommands.png");
    QTest::mouseClick(Find<QPushButton>(*w, "DelAllSc_1"), Qt::LeftButton);
    auto* list = Find<QListWidget>(*w, "Infolist");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith("Rum=1 Årstid=1 Typ=3 Helg/Vardag=1 Index=")) << list->item(0)->text().toStdString();
    EXPECT_TRUE(list->item(1)->text().startsWith("Rum=1 Årstid=2 Typ=1 Helg/Vardag=2 Index=")) << list->item(1)->text().toStdString();

    host.ui.scriptAnswer(AnswerNo);
    QTest::mouseClick(Find<QPushButton>(*w, "DelAllSc_0"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(w->editor().HasSchedule(1, 3, 1, 1));
    host.ui.scriptAnswer(AnswerYes);
    QTest::mouseClick(Find<QPushButton>(*w, "DelAllSc_0"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(w->editor().HasSchedule(1, 3, 1, 1));
    EXPECT_FALSE(w->editor().HasSchedule(2, 1, 2, 1));
    QTest::mouseClick(Find<QPushButton>(*w, "Special"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(*w, "DelAllSc_1"), Qt::LeftButton);
    EXPECT_EQ(list->count(), 0);
    QTest::mouseClick(Find<QPushButton>(*w, "CancelSpecial"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    // Nothing reaches the project before OK.
    EXPECT_NE(host.schedules.ExistShema(1, 3, 1, 1), 0);
}

// "Kyldisk" with "Ändra" opens the local-cooling panel: its values reach the
// project at the editor's OK, the same all year unless the panel's box says
// otherwise; Cancel reads nothing typed; a room type whose local cooling is
// switched off loses its values (for the user-day type edited only).
TEST(RoomTypeLoadWindow, TheLocalCoolingPanelStoresItsValues) {
    RoomHost host;
    auto w = host.open();
    w->show();
    auto* panel = Find<QWidget>(*w, "CoolDishV");
    auto* edit = Find<QPushButton>(*w, "EditCoolDisp");
    auto* box = Find<QCheckBox>(*w, "CoolDisp");
    ASSERT_TRUE(panel && edit && box);
    EXPECT_FALSE(edit->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(Find<QLineEdit>(*w, "KYvalueEl_2")->isVisible());  // the same all year
    EXPECT_EQ(Find<QLabel>(*w, "KYcaption")->text(), "Lokal kyla t.ex. Kyldisk");
    Shot(*w, "RoomTypeLoadWindow-localcooling.png");

    // Cancel: nothing typed is kept.
    KeyIn(Find<QLineEdit>(*w, "KYvalueEl_0"), "9");
    QTest::mouseClick(Find<QPushButton>(*w, "CoolDishVCancel"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(*w, "KYvalueEl_0")->text(), "0");

    struct Typed {
        const char* box;
        const char* text;
    };
    for (const Typed& t : {Typed{"KYvalueEl_0", "4,5"}, Typed{"KYvalueEl_1", "1"}, Typed{"KYvalueCool_0", "12"},
                           Typed{"KYvalueCool_1", "3"}, Typed{"KYvalueTime_0", "10"}, Typed{"KYvalueTime_1", "2"}})
        KeyIn(Find<QLineEdit>(*w, t.box), t.text);
    QTest::mouseClick(Find<QPushButton>(*w, "CoolDishVOk"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    Find<QPushButton>(*w, "OK_knapp")->click();
    // (j, day part, value) for both seasons: j 0 electric, -1 cooling power, -2 hours.
    struct Cell {
        int j, a;
        float v;
    };
    for (const Cell& c : {Cell{0, 1, 4.5f}, Cell{0, 2, 1}, Cell{-1, 1, 12}, Cell{-1, 2, 3}, Cell{-2, 1, 10},
                          Cell{-2, 2, 2}})
        for (int b = 1; b <= 2; ++b)
            EXPECT_FLOAT_EQ(host.project.Lv_Load(1, c.j, c.a, b, 1), c.v) << c.j << " " << c.a << " " << b;
    EXPECT_EQ(host.project.Ll_CoolCounter(1, 1), 1);
    EXPECT_EQ(host.project.Ll_CoolCounter(2, 1), 0);

    // Winter values of their own.
    auto again = host.open();
    again->show();
    ASSERT_TRUE(Find<QPushButton>(*again, "EditCoolDisp")->isVisible());
    QTest::mouseClick(Find<QPushButton>(*again, "EditCoolDisp"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(*again, "KYvalueCool_0")->text(), "12");
    auto* varies = Find<QCheckBox>(*again, "vbel_3");
    QTest::mouseClick(varies, Qt::LeftButton, {}, QPoint(4, varies->height() / 2));
    ASSERT_TRUE(Find<QLineEdit>(*again, "KYvalueCool_2")->isVisible());
    KeyIn(Find<QLineEdit>(*again, "KYvalueCool_2"), "20");
    QTest::mouseClick(Find<QPushButton>(*again, "CoolDishVOk"), Qt::LeftButton);
    Find<QPushButton>(*again, "OK_knapp")->click();
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, -1, 1, 2, 1), 20);
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, -1, 1, 1, 1), 12);
    EXPECT_EQ(host.project.Ll_CoolCounter(2, 1), 1);

    // Switched off: the values go, those of the weekends stay.
    host.project.Lv_Load(2, -1, 1, 1, 1) = 7;
    auto off = host.open();
    off->show();
    auto* offBox = Find<QCheckBox>(*off, "CoolDisp");
    QTest::mouseClick(offBox, Qt::LeftButton, {}, QPoint(4, offBox->height() / 2));
    EXPECT_FALSE(Find<QPushButton>(*off, "EditCoolDisp")->isVisible());
    Find<QPushButton>(*off, "OK_knapp")->click();
    EXPECT_EQ(host.project.Ll_CoolCounter(1, 1), 0);
    EXPECT_EQ(host.project.Ll_CoolCounter(2, 1), 0);
    for (int j = -2; j <= 0; ++j) EXPECT_FLOAT_EQ(host.project.Lv_Load(1, j, 1, 1, 1), 0) << j;
    EXPECT_FLOAT_EQ(host.project.Lv_Load(2, -1, 1, 1, 1), 7);
}

TEST(RoomTypeLoadWindow, SwitchingTheLanguageRetranslatesTheOpenWindow) {
    RoomHost host;
    auto w = host.open();
    w->show();
    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "7");
    LoadCod(host.texts, "english.cod");
    w->Translate(host.texts);
    EXPECT_EQ(w->windowTitle(), "Internal heat");
    EXPECT_EQ(Find<QLabel>(*w, "textvbel_3")->text(), "LIGHTING");
    EXPECT_EQ(Find<QCheckBox>(*w, "vbel_0")->text(), "Varies over the year");
    EXPECT_EQ(Find<QLineEdit>(*w, "bvarde_0")->text(), "7");  // values stay
    // The persons' unit, given as a number, follows the language too, both
    // when the language changes and when the box is ticked afterwards.
    QTest::mouseClick(Find<QCheckBox>(*w, "vbel_4"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Find<QLabel>(*w, "wa_1")->text(), "[persons per zone]");
    Shot(*w, "RoomTypeLoadWindow_English.png");
    LoadCod(host.texts, "svenska.cod");
    w->Translate(host.texts);
    EXPECT_EQ(Find<QLabel>(*w, "textvbel_3")->text(), "BELYSNING");
    EXPECT_EQ(Find<QLabel>(*w, "wa_1")->text(), "[antal personer per zon]");
    LoadCod(host.texts, "english.cod");
    w->Translate(host.texts);
    EXPECT_EQ(Find<QLabel>(*w, "wa_1")->text(), "[persons per zone]");
}

// Each "?" shows its row's explanation in the information window, in the
// chosen language; the factor rows' buttons go with the rows. The table is
// the editor's help design: index to language text (16 is the explanation
// of the temperature-varying persons value, 21 the general "no help" text).
TEST(RoomTypeLoadWindow, EachHelpButtonShowsItsRowsTextInBothLanguages) {
    const int textOf[25] = {3142, 3143, 3144, 3148, 3149, 3150, 3151, 3152, 3153, 3152, 3153, 3152, 3153,
                            3154, 3154, 3154, 20450, 3155, 3155, 3156, 3152, 302,  3147, 3145, 3146};
    const struct {
        const char* cod;
        const char* title;
        const char* personVariated;  // the start of text 16
    } languages[] = {{"svenska.cod", "Information", "Med denna box ifylld anges värdet vid 20°C"},
                     {"english.cod", "Information", "With this box ticked the value is given at 20°C"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.cod);
        RoomHost host;
        LoadCod(host.texts, language.cod);
        auto w = host.open();
        w->show();
        const auto shown = [&](int k) { return Find<QPushButton>(*w, QString("hlp_%1").arg(k))->isVisible(); };
        bool pressed[25] = {};
        const auto pressShown = [&] {
            for (int k = 0; k < 25; ++k) {
                if (!shown(k)) continue;
                host.ui.clear();
                test::Press(*w, QString("hlp_%1").arg(k).toUtf8().constData());
                ASSERT_EQ(host.ui.said().size(), 1u) << k;
                EXPECT_EQ(host.ui.said()[0].kind, "message");
                EXPECT_EQ(host.ui.said()[0].text, host.texts.Strings(textOf[k])) << k;
                EXPECT_EQ(host.ui.said()[0].title, language.title);
                EXPECT_TRUE(w->isVisible());
                pressed[k] = true;
            }
        };
        // Energy and power apart: both factor rows have their "?", the
        // simultaneity switch and its "?" are hidden.
        if (Find<QCheckBox>(*w, "Ene_Eff")->isChecked()) test::Press(*w, "Ene_Eff");
        EXPECT_FALSE(shown(24));  // one room type: no shares
        test::Press(*w, "New_rt_0");
        EXPECT_FALSE(shown(18));
        test::Press(*w, "CoolDisp");  // shows "Ändra" and its "?"
        host.changes.clear();
        for (int k : {7, 8, 9, 10, 11, 12}) EXPECT_TRUE(shown(k)) << k;
        EXPECT_FALSE(shown(20));
        pressShown();
        // Energy = power with simultaneity: the power rows and their "?" go,
        // the switch's "?" comes.
        test::Press(*w, "Ene_Eff");
        if (!Find<QCheckBox>(*w, "A_Sam")->isChecked()) test::Press(*w, "A_Sam");
        for (int k : {8, 10, 12}) EXPECT_FALSE(shown(k)) << k;
        for (int k : {7, 9, 11, 19, 20}) EXPECT_TRUE(shown(k)) << k;
        pressShown();
        for (int k = 0; k < 25; ++k) EXPECT_TRUE(pressed[k]) << "hlp_" << k << " never shown";
        // Without simultaneity the energy rows' and the energy-equals-power "?" go.
        test::Press(*w, "A_Sam");
        for (int k : {7, 9, 11, 19}) EXPECT_FALSE(shown(k)) << k;
        EXPECT_TRUE(shown(20));
        const std::string personVariated = host.texts.Strings(20450);
        EXPECT_EQ(personVariated.rfind(language.personVariated, 0), 0u) << personVariated;
        EXPECT_NE(host.texts.Strings(3142), host.texts.Strings(302));
        Shot(*w, (std::string("RoomTypeLoadWindow-help-") + language.cod + ".png").c_str());
        // Help changes nothing: OK has nothing to store.
        EXPECT_TRUE(host.changes.empty());
    }
}

TEST(user_2017, ColumnsFollowTheDivisionsAndOkRecalculates) {
    InternalLoad_All_Class program;
    ScriptedUserDialogs ui;
    NumericInputContext numbers{ui, {}, ",", " ", ",", " ", {}};
    std::vector<std::string> changes;
    int runs = 0;
    EditorCommitHooks hooks{[&](const std::string& n) { changes.push_back(n); }, [&] { ++runs; }};
    user_2017 w(program, hooks, numbers);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Intern värmegenerering");
    EXPECT_TRUE(Find<QLineEdit>(w, "Val_WinHelDay_0")->isVisible());
    EXPECT_FALSE(Find<QLineEdit>(w, "Val_SumVarDay_0")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(w, "Room_0")->isVisible());
    Find<QCheckBox>(w, "MNU_UseSimpleMenu")->click();  // full menu
    Find<QCheckBox>(w, "YearDevided")->click();
    Find<QCheckBox>(w, "WeekDevided")->click();
    EXPECT_TRUE(Find<QLineEdit>(w, "Val_SumVarDay_0")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(w, "Edit_0")->isVisible());
    QTest::mouseClick(Find<QWidget>(w, "Gra_SumHel_2"), Qt::LeftButton);
    EXPECT_EQ(w.editor().Year, 1);
    EXPECT_EQ(w.editor().Week, 2);
    Shot(w, "user_2017.png");
    // The rows, made for the divisions, sit in the tab order between the
    // zone buttons and the window's own buttons, row by row.
    const std::vector<std::string> order = test::TabOrder(w);
    const auto rows = std::find(order.begin(), order.end(), "Room_7");
    ASSERT_NE(rows, order.end());
    EXPECT_EQ(std::vector<std::string>(rows, rows + 4),
              (std::vector<std::string>{"Room_7", "Val_SumVarDay_0", "Val_SumVarNig_0", "Val_SumHelDay_0"}));
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.end() - 4, order.end()),
              (std::vector<std::string>{"Edit_5", "ok", "Cancel", "MNU_2016"}));
    // Nothing of the rows overlaps: a row's heading sits above its boxes, and
    // the selected column's frames pass right of every heading.
    for (int row = 0; row < 6; ++row) {
        const QRect head = Find<QLabel>(w, QString("HeadP_%1").arg(row))->geometry();
        EXPECT_LE(head.bottom(), Find<QLineEdit>(w, QString("Val_SumVarDay_%1").arg(row))->geometry().top()) << row;
        if (row > 0) {
            EXPECT_GT(head.top(), Find<QLineEdit>(w, QString("Val_SumVarNig_%1").arg(row - 1))->geometry().bottom())
                << row;
        }
        for (const char* frame : {"ThisIs_0", "ThisIs_1"})
            EXPECT_GT(Find<QLabel>(w, frame)->geometry().left(), head.right()) << row;
    }
    for (int k = 0; k < 4; ++k) {
        // Captions fit their columns.
        QLabel* caption = Find<QLabel>(w, QString("SCHGRA_Y%1_W%2_1").arg(1 + k / 2).arg(1 + k % 2));
        for (const QString& line : caption->text().split('\n'))
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(line), caption->width()) << line.toStdString();
    }
    Find<QPushButton>(w, "ok")->click();
    EXPECT_EQ(changes, std::vector<std::string>{"Intern värmegenerering"});
    EXPECT_EQ(runs, 1);
}

TEST(AverageFlowWindow, ShowsTheRowOfTheChosenKind) {
    AverageFlowTable t;
    t(0, 4) = 1.234f;
    t(3, 0) = 0.5f;
    AverageFlowWindow w(t, ',');
    w.show();
    EXPECT_EQ(w.windowTitle(), "Medelflöde");
    EXPECT_EQ(Find<QComboBox>(w, "TypeOfFlowS")->count(), 4);
    EXPECT_EQ(Find<QLabel>(w, "Value_0")->text(), "1,23");
    EXPECT_EQ(Find<QLabel>(w, "Value_8")->text(), "0,00");
    Find<QComboBox>(w, "TypeOfFlowS")->setCurrentIndex(3);
    EXPECT_EQ(Find<QLabel>(w, "Value_8")->text(), "0,50");
    EXPECT_EQ(Find<QLabel>(w, "Value_0")->text(), "0,00");
    Shot(w, "AverageFlow.png");
}

TEST(AktivnattkylaWindow, BoxesActOnReleaseAndOkStores) {
    AktivNattKylaRecord record;
    ScriptedUserDialogs ui;
    MapTextTable texts;
    LoadCod(texts, "svenska.cod");
    std::vector<std::string> changes;
    int runs = 0;
    AktivnattkylaWindow w(record, ClimateSystemLimits{}, ui, [&](int n) { return texts.Strings(n); },
                          {[&](const std::string& n) { changes.push_back(n); }, [&] { ++runs; }}, ',');
    SetFormLanguageTexts(w, texts);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Parametrar Aktiv Nattkyla");
    auto* min = Find<QLineEdit>(w, "IndoorTempMin");
    EXPECT_EQ(min->text(), "20");
    EXPECT_FALSE(min->isEnabled());
    QTest::mouseClick(Find<QCheckBox>(w, "IndoorTempMinSet"), Qt::LeftButton, {}, QPoint(8, 8));
    QCoreApplication::processEvents();
    EXPECT_EQ(min->text(), "-999");
    EXPECT_TRUE(min->isEnabled());
    KeyIn(min, "18,5");
    QTest::mouseClick(Find<QCheckBox>(w, "UseCoolingset"), Qt::LeftButton, {}, QPoint(8, 8));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Find<QLineEdit>(w, "MaxInAirTemp")->isVisible());
    Shot(w, "AktivnattkylaForm.png");
    Find<QPushButton>(w, "ok")->click();
    EXPECT_EQ(record.IndoorTempMinSet, 0);
    EXPECT_FLOAT_EQ(record.IndoorTempMin, 18.5f);
    EXPECT_FLOAT_EQ(record.UseCoolingset, 1);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kd7
