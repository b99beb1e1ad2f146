// The measure editor's group editor panel and room picker offscreen, with
// screenshots: what they set reaches the analysis only through the
// editor's OK, Avbryt of the editor leaves it byte for byte; the cost
// texts in kkr from the building's floor and roof areas by hand; the day
// boxes lock each other.
#include "analysis/gui/MeasureEditorWindow.h"

#include "base/ValueIO.h"
#include "climate/horizon/ShadingFactor.h"
#include "files/SystemFile.h"
#include "model/supply/Primarenergi.h"
#include "platform/AtomicFile.h"
#include "model/envelope/BuildingInput.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <TempDir.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace kd7 {
namespace {

// Drives the measure editor, TotalAnalysAtgard, through real widgets looked up by object name, and
// reads the outcome in the analysis. The fixture holds the analysis, the building and the services
// the windows are built from, so a test sets these up before it constructs the window. Bytes
// serialises an analysis into a byte vector through its own file writer; taken before and after a
// cancelled edit, two such vectors show whether a stored value moved. Several tests run a cancel
// pass and then an OK pass on the same analysis, in that order, because the second pass needs the
// untouched start the first must leave.
std::vector<std::uint8_t> Bytes(TotalAnalysClass x) {
    BinaryWriter w;
    ValueFile f(w);
    x.FileHandler(0, f, false);
    return w.take();
}

// services keeps plain pointers to building and ui, which the fixture owns, so both live as long
// as a window opened in a test body. Tests may still change building, a or services after SetUp,
// as long as they do it before the window is constructed.
struct MeasureEditorPanels : ::testing::Test {
    BuildingInput building;
    ScriptedUserDialogs ui;
    MeasureEditorServices services;
    TotalAnalysClass a;
    void SetUp() override {
        // The areas behind the cost texts: 1500 m² of floor turns 100 kr/m² into 150 kkr, and 320
        // m² of roof turns 200 kr/m² into 64 kkr.
        building.Bv_Totalyta = 1500;
        building.Bv_Roof(0) = 320;
        services.building = &building;
        services.dialogs = &ui;
        services.decimalSign = ',';
        services.roomTypes = 3;
        // Room types count from 1, so place 0 is an empty filler and "Korridor" at index 2 is room
        // type 2.
        services.roomNames = {"", "Kontor", "Korridor", "Förråd"};
        a.SetAntalÅtgärder(2);
        for (int i = 1; i <= 2; ++i) {
            a.Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
            a.Åtgärd(i).typ = 9;  // appliances: room and day limits
            a.Åtgärd(i).UnderTyp = 1;
            a.Åtgärd(i).nr = static_cast<std::int16_t>(i);
            a.Åtgärd(i).KombinationsIndex = 0;
        }
        // Row 2 of the "Grupp_1" list shows this group; the panel test picks that row, renames it
        // and reads the new name back from the same (2, 2) slot.
        a.Gruppnamn(2, 2) = "Tak";
        a.GruppKostnad(2, 2) = 200;
        a.GruppKostnadsSort(2, 2) = 5;
        // Saving an image does not create folders, so the output folder has to exist before the
        // first screenshot.
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    }
    // Looks a child up by type and object name. The ASSERT macros need a void function, so a
    // failed lookup is reported with its name through EXPECT and the null pointer goes back to the
    // caller.
    template <typename W>
    W* find(QWidget* w, const char* name) {
        W* c = w->findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void shot(QWidget& w, const char* name) {
        // Pending show, layout and paint events are handled first, so that the grabbed picture has
        // the state the test just clicked its way to.
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
    }
    // Imitates a user's choice in a list. Qt sends activated for user interaction and not for
    // setCurrentIndex, so the signal is emitted by hand after the index is in place; a handler
    // that reads the current index then sees the new row.
    void choose(QComboBox* c, int i) {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_F(MeasureEditorPanels, GroupEditorPanel) {
    const auto before = Bytes(a);
    // false comes first: the cancelled pass must leave the analysis as it was, or the OK pass
    // would open on an already renamed group.
    for (bool ok : {false, true}) {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* change = find<QPushButton>(&w, "GruppChance_1");
        // The measure starts with KombinationsIndex 0, so there is no group to edit and the button
        // is off; choosing row 2 turns it on.
        EXPECT_FALSE(change->isEnabled());
        choose(find<QComboBox>(&w, "Grupp_1"), 2);
        ASSERT_TRUE(change->isEnabled());
        QTest::mouseClick(change, Qt::LeftButton);
        QFrame* panel = w.groupPanel();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(find<QLabel>(panel, "GruppÄndringsHead")->text(), "Grupp av åtgärder som ska utföras ihop!");
        // 200 kr/m² over the 320 m² roof is 64 kkr.
        EXPECT_EQ(find<QLabel>(panel, "KostnadLabel_11")->text(),
                  "Ställkostnaden för gruppen blir 64,0 kkr (area=320m²)");
        // One picture is enough, so the OK pass alone takes it.
        if (ok) shot(w, "measure_editor_group_panel.png");
        auto* name = find<QLineEdit>(panel, "GruppÄndringNamn");
        name->clear();
        QTest::keyClicks(name, "Takisolering");
        QTest::mouseClick(find<QPushButton>(panel, "GruppÄndringOk"), Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
        // The panel's OK has closed the panel but the editor is still open: the list already shows
        // the new name, on the same row, while the analysis waits for the editor's own OK.
        auto* list = find<QComboBox>(&w, "Grupp_1");
        EXPECT_EQ(list->currentIndex(), 2);
        EXPECT_EQ(list->currentText(), "Takisolering");
        if (ok) QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
        else w.reject();
        if (!ok) { EXPECT_EQ(Bytes(a), before); }
    }
    // Both values come from the second pass: the group's new name, and the chosen row stored as
    // the measure's group index.
    EXPECT_EQ(a.Gruppnamn(2, 2), "Takisolering");
    EXPECT_EQ(a.Åtgärd(1).KombinationsIndex, 2);
}

TEST_F(MeasureEditorPanels, RoomPicker) {
    const auto before = Bytes(a);
    for (bool ok : {false, true}) {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* set = find<QPushButton>(&w, "TotalAnalysÅtgärdSetRum");
        // The measure is of type 9 and services offers three room types; with both in place the
        // room button can be used.
        ASSERT_TRUE(set->isVisible() && set->isEnabled());
        QTest::mouseClick(set, Qt::LeftButton);
        ASSERT_TRUE(w.picker()->isVisible());
        // The box number is the room type, written with two digits, and its text joins that number
        // with the name from services.roomNames.
        auto* second = find<QCheckBox>(w.picker(), "mvarCheckBox02");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->text(), "Rumstyp 2 Korridor");
        second->click();
        if (ok) shot(w, "measure_editor_rooms.png");
        QTest::mouseClick(find<QPushButton>(w.picker(), "PickerOk"), Qt::LeftButton);
        EXPECT_FALSE(w.picker()->isVisible());
        // The tick that limits the measure to rooms is separate from the list of rooms: the picker
        // sets RumVal, this box sets PartOfRoom, and both are checked after the loop.
        QTest::mouseClick(find<QCheckBox>(&w, "ParthOfRoom"), Qt::LeftButton);
        if (ok) QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
        else w.reject();
        if (!ok) { EXPECT_EQ(Bytes(a), before); }
    }
    EXPECT_EQ(a.Åtgärd(1).PartOfRoom, 1);
    EXPECT_EQ(a.Åtgärd(1).RumVal(1), 0.0f);
    {  // "Markera alla", then "Avmarkera alla", then OK: nothing ticked
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        QTest::mouseClick(find<QPushButton>(&w, "TotalAnalysÅtgärdSetRum"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(w.picker(), "TotalAnalysÅtgärdFrame_SelectAll_1"), Qt::LeftButton);
        EXPECT_TRUE(find<QCheckBox>(w.picker(), "mvarCheckBox03")->isChecked());
        QTest::mouseClick(find<QPushButton>(w.picker(), "TotalAnalysÅtgärdFrame_SelectAll_0"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(w.picker(), "PickerOk"), Qt::LeftButton);
        // Read from the editor's working copy, not from the analysis. Room 2 was stored as chosen
        // by the OK pass, so 0 here shows that the picker's OK carried the cleared box over.
        EXPECT_EQ(w.form().Åtgärd().RumVal(2), 0.0f);
        w.reject();
    }
    // The rejected third window cleared room 2 and had ticked room 3 on the way; the analysis
    // still has the OK pass's choice, 1 for room 2 and 0 for room 3.
    EXPECT_EQ(a.Åtgärd(1).RumVal(2), 1.0f);
    EXPECT_EQ(a.Åtgärd(1).RumVal(3), 0.0f);
}

TEST_F(MeasureEditorPanels, CostTextsAndDayBoxes) {
    TotalAnalysAtgard w(a, 1, services);
    w.show();
    choose(find<QComboBox>(&w, "KostnadSortVal"), 3);  // kr/m² golvarea (BTA)
    // The box is cleared before typing, since key clicks add to the text already there. 100 kr/m²
    // times 1500 m² is 150 000 kr, shown as 150,0 kkr.
    auto* cost = find<QLineEdit>(&w, "ÅKostnad");
    cost->clear();
    QTest::keyClicks(cost, "100");
    EXPECT_EQ(find<QLabel>(&w, "ÅKostnadLabel")->text(), "= 150,0 kkr (1500m²)");
    // With row 1 chosen the label must go empty, so that no amount from the former cost sort is
    // left standing.
    choose(find<QComboBox>(&w, "KostnadSortVal"), 1);
    EXPECT_EQ(find<QLabel>(&w, "ÅKostnadLabel")->text(), "");
    choose(find<QComboBox>(&w, "DKostList"), 5);  // kr/år.m² BTA
    // 12 kr per year and m² times 1500 m² is 18 000 kr per year, shown as 18,0 kkr/år.
    auto* op = find<QLineEdit>(&w, "DKostnad");
    op->clear();
    QTest::keyClicks(op, "12");
    EXPECT_EQ(find<QLabel>(&w, "DKostLabel")->text(), "= 18,0 kkr/år (1500m²)");

    auto* workday = find<QCheckBox>(&w, "WorkDayAction");
    auto* weekend = find<QCheckBox>(&w, "WeekEndAction");
    // One click on the weekend box both ticks it and locks the workday box, so the two limits
    // cannot be set together from here.
    QTest::mouseClick(weekend, Qt::LeftButton);
    EXPECT_FALSE(workday->isEnabled());
    EXPECT_FALSE(workday->isChecked());
    shot(w, "measure_editor_costs.png");
    QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
    EXPECT_EQ(a.Åtgärd(1).WeekEndAction, 1);
    EXPECT_EQ(a.Åtgärd(1).WorkDayAction, 0);
    // What is stored is the rate as typed, 12, and not the 18 kkr worked out for the label.
    EXPECT_EQ(a.Åtgärd(1).DriftKostnad, 12.0f);
}

TEST_F(MeasureEditorPanels, PresentValuesSharesAndSystemFile) {
    // The value that the "doit" button of the roof page copies into its first data box; 0.25
    // appears there as "0,25" because services asks for a decimal comma.
    building.Bv_Roof(2) = 0.25f;
    a.Åtgärd(1).typ = 4;  // roof, sub-type 1
    a.Åtgärd(2).typ = 6;  // climate control: a system file
    a.Åtgärd(2).UnderTyp = 1;
    std::vector<std::string> offered;
    // Takes the place of a file dialog: it notes the extension asked for and answers with a fixed
    // path. offered is captured by reference, so it is declared ahead of the windows that may call
    // this.
    services.chooseFile = [&](const MeasureFileChoice& c) {
        offered.push_back(c.extension);
        return std::string("C:\\Sys\\Ventilation A.kds");
    };
    const auto before = Bytes(a);
    {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        // Input pages count from 0 and measure types from 1, so type 4 has page 3; the same step
        // of one holds for the other pages in these tests.
        QWidget* p = w.inputPage(3);
        auto* doit = find<QPushButton>(p, "doit");
        ASSERT_TRUE(doit->isVisible() && doit->isEnabled());
        QTest::mouseClick(doit, Qt::LeftButton);
        EXPECT_EQ(find<QLineEdit>(p, "DataText_1")->text(), "0,25");
        shot(w, "measure_editor_present_values.png");
        w.reject();
    }
    EXPECT_EQ(Bytes(a), before);
    {
        TotalAnalysAtgard w(a, 2, services);
        w.show();
        // With AutoName ticked the name is put together from the type's text, the sub-type's text
        // and the chosen file's name without folder and extension: "C:\\Sys\\Ventilation A.kds"
        // adds "Ventilation A".
        QTest::mouseClick(find<QCheckBox>(&w, "AutoName"), Qt::LeftButton);
        QWidget* p = w.inputPage(5);
        auto* fetch = find<QPushButton>(p, "FilFetch");
        ASSERT_TRUE(fetch->isVisible() && fetch->isEnabled());
        QTest::mouseClick(fetch, Qt::LeftButton);
        EXPECT_EQ(find<QLineEdit>(p, "TextText_1")->text(), "C:\\Sys\\Ventilation A.kds");
        EXPECT_EQ(find<QLineEdit>(&w, "Namn")->text(),
                  "Åtgärder på klimathållningssystem Byte av ventilationssystem Ventilation A");
        QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
    }
    // Comparing the whole list checks two things at once: the chooser was called a single time,
    // and it was asked for "kds".
    EXPECT_EQ(offered, std::vector<std::string>{"kds"});
    EXPECT_EQ(a.Åtgärd(2).Data(1), "C:\\Sys\\Ventilation A.kds");
    // Measure 1 changes type between windows. The roof window was rejected, so nothing from it
    // lingers in the measure.
    a.Åtgärd(1).typ = 2;  // facade
    {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* south = find<QLineEdit>(w.inputPage(1), "FacadePart1");
        ASSERT_FALSE(south->isReadOnly());
        south->clear();
        // Typed with a decimal comma, yet fasad holds a number: "0,5" must arrive as 0.5.
        QTest::keyClicks(south, "0,5");
        QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
    }
    EXPECT_EQ(a.Åtgärd(1).fasad(1), 0.5f);
}

// "Läs in aktuella dörrar" on the door page, pressed: the doors' U-value
// (2 m² at 1.0 and 6 m² at 2.0: 1.75 by hand) goes into the U-value box,
// not the windows' solar factor.
TEST_F(MeasureEditorPanels, TheDoorPageReadsTheDoorsUValue) {
    // Every direction's window value is 0.6, which cannot be mistaken for the doors' result; a
    // button reading the wrong source would show it.
    for (int d = 0; d < 4; ++d) building.Bv_Window(d, 1) = 0.6f;
    // The mean is weighted by area: (2 · 1.0 + 6 · 2.0) / (2 + 6) = 14 / 8 = 1.75. An unweighted
    // mean would give 1.5, so the unequal areas tell the two apart.
    building.Bv_PortArea(0) = 2;
    building.Bv_PortUVal(0) = 1.0f;
    building.Bv_PortArea(3) = 6;
    building.Bv_PortUVal(3) = 2.0f;
    a.Åtgärd(1).typ = 17;  // doors, sub-type 1
    a.Åtgärd(1).UnderTyp = 1;
    TotalAnalysAtgard w(a, 1, services);
    w.show();
    QWidget* p = w.inputPage(16);
    auto* doit = find<QPushButton>(p, "doit");
    ASSERT_TRUE(doit->isVisible() && doit->isEnabled());
    QTest::mouseClick(doit, Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>(p, "DataText_1")->text(), "1,75");
    // The north door's label: its area, and the U-value it gets.
    EXPECT_EQ(find<QLabel>(p, "Label_Info_4")->text(), "6,0 m²\nUvärde=1,75");
    QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
    // Data holds text, so the value is stored just as the box shows it, decimal comma included.
    EXPECT_EQ(a.Åtgärd(1).Data(1), "1,75");
}

TEST_F(MeasureEditorPanels, DetailInformationSummaryAndHorizon) {
    a.Åtgärd(1).typ = 14;  // solar collectors: details and horizon
    a.Åtgärd(1).Detajed_indata_enabled = 1;
    a.Åtgärd(1).Detajed_indata = 1;
    // Details count from 1 and their boxes from 0: Detalj(2) is the one shown and edited in
    // "DetaljData_1".
    a.Åtgärd(1).Detalj(2) = 30;
    a.Åtgärd(1).UseHorisont = 2;
    a.Åtgärd(1).SetHelp(3, "Solfångare på taket");
    // A horizon description, and a heating-system file of the same extension.
    test::TempDir tmp;
    const std::string horizonFile = (tmp.path() / "Horisont.kdh").string();
    const std::string heatingFile = (tmp.path() / "Panna.kdh").string();
    {
        BinaryWriter w;
        // A default ShadingFactor is enough, as the editor has to recognise the kind of file and
        // the test does not look at its values.
        ShadingFactor().Save(w);
        WriteFileAtomic(horizonFile, w.data());
        Primärenergi set;
        // The heating file needs a real content of its own, so the set gets one unit, at place 1,
        // before it is written out.
        set.UnitNr = set.NrOfUnits = 1;
        set.Unit(1, std::make_shared<PrimärEnergiUnits>());
        WriteFileAtomic(heatingFile, WriteHeatSystemFile(set, ui));
    }
    std::string chosen;
    // The answer is read through the reference at each call, so the test can offer the heating
    // file first and the horizon file next within the same window.
    services.chooseFile = [&chosen](const MeasureFileChoice& c) {
        EXPECT_EQ(c.extension, "kdh");
        return chosen;
    };
    const auto before = Bytes(a);
    for (bool ok : {false, true}) {
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* detail = find<QPushButton>(&w, "Detalj");
        ASSERT_TRUE(detail->isVisible());
        QTest::mouseClick(detail, Qt::LeftButton);
        ASSERT_TRUE(w.detailPanel()->isVisible());
        // The boxes run from 0, so number 9 would be a tenth detail.
        EXPECT_FALSE(find<QLineEdit>(w.detailPanel(), "DetaljData_9")->isVisible());  // nine details
        auto* height = find<QLineEdit>(w.detailPanel(), "DetaljData_1");
        EXPECT_EQ(height->text(), "30");
        if (ok) shot(w, "measure_editor_details.png");
        height->clear();
        QTest::keyClicks(height, "12,5");
        QTest::mouseClick(find<QPushButton>(w.detailPanel(), "DetaljOk"), Qt::LeftButton);
        EXPECT_FALSE(w.detailPanel()->isVisible());

        QTest::mouseClick(find<QPushButton>(&w, "InfoText"), Qt::LeftButton);
        ASSERT_TRUE(w.infoPanel()->isVisible());
        auto* text = w.infoPanel()->findChild<QPlainTextEdit*>("Info_Screen_Text_0");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), "Solfångare på taket");
        if (ok) shot(w, "measure_editor_information.png");
        text->setPlainText("Solfångare på södra taket");
        QTest::mouseClick(find<QPushButton>(w.infoPanel(), "Ok_Info_Screen"), Qt::LeftButton);

        // Enter and Leave events are sent straight to the label, so the test does not depend on
        // where a mouse pointer happens to be.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(find<QLabel>(&w, "Print_Test"), &enter);
        ASSERT_TRUE(w.summaryPanel()->isVisible());
        // The summary reads the working copy: it already has the text from the information panel,
        // although the editor's OK has not been pressed.
        const QString sum = find<QLabel>(w.summaryPanel(), "Info_Screen_TextR")->text();
        EXPECT_TRUE(sum.contains("Solfångare på södra taket")) << sum.toStdString();
        if (ok) shot(w, "measure_editor_summary.png");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(find<QLabel>(&w, "Print_Test"), &leave);
        EXPECT_FALSE(w.summaryPanel()->isVisible());

        auto* ange = find<QPushButton>(&w, "SheildSet");
        ASSERT_TRUE(ange->isVisible() && ange->isEnabled());
        // The heating-system file is told and not taken.
        chosen = heatingFile;
        // Earlier messages are dropped, so the text looked for below must come from this click.
        ui.clear();
        QTest::mouseClick(ange, Qt::LeftButton);
        EXPECT_TRUE(ui.saidContaining("Filen är en värmesystemfil, ingen horisontbeskrivningsfil."));
        EXPECT_TRUE(find<QLineEdit>(&w, "UseHorisontFile")->text().isEmpty());
        // A refusal leaves the button usable, and the second choice fills the box with the full
        // path.
        chosen = horizonFile;
        QTest::mouseClick(ange, Qt::LeftButton);
        EXPECT_EQ(find<QLineEdit>(&w, "UseHorisontFile")->text().toStdString(), horizonFile);
        if (ok) QTest::mouseClick(find<QPushButton>(&w, "ok"), Qt::LeftButton);
        else w.reject();
        if (!ok) { EXPECT_EQ(Bytes(a), before); }
    }
    EXPECT_EQ(a.Åtgärd(1).Detalj(2), 12.5f);
    EXPECT_EQ(a.Åtgärd(1).Help(3), "Solfångare på södra taket");
    EXPECT_EQ(a.Åtgärd(1).UseHorisontFile, horizonFile);
}

TEST_F(MeasureEditorPanels, TextViewerCopiesTheDescription) {
    a.Åtgärd(1).Beskrivning = "Tilläggsisolering 200 mm\nenligt offert";
    const auto before = Bytes(a);
    TotalAnalysAtgard w(a, 1, services);
    w.show();
    QTest::mouseClick(find<QPushButton>(&w, "Imp"), Qt::LeftButton);
    ASSERT_TRUE(w.textViewer()->isVisible());
    // The viewer's first row, number 0, shows the measure's name; the copy button pressed below is
    // number 2, which holds the description.
    EXPECT_EQ(w.textViewer()->findChild<QPlainTextEdit*>("TextViewerText_0")->toPlainText(), "Åtgärd 1");
    shot(w, "measure_editor_text_viewer.png");
    QTest::mouseClick(find<QPushButton>(w.textViewer(), "CopyT_2"), Qt::LeftButton);
    // Copying also closes the viewer. The clipboard gets the description with its line break
    // intact.
    EXPECT_FALSE(w.textViewer()->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Tilläggsisolering 200 mm\nenligt offert");
    w.reject();
    EXPECT_EQ(Bytes(a), before);
}

// The summary beside the head (the mouse over "Print_Test") describes the
// measure in the program's language.
TEST_F(MeasureEditorPanels, TheSummaryDescribesTheMeasureInTheChosenLanguage) {
    // Brings the sentence about workdays into the summary; it is the last one looked for in either
    // language.
    a.Åtgärd(1).WorkDayAction = 1;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::string> sentences;
    } cases[] = {{"english.cod", test::ShownLanguage::English,
                  {"Type of measure : Measures on the appliances of the building",
                   "Factors by summer/winter and by workday/weekend (1 = same .5 = half the value)",
                   "Factor for winter night = ", "The measure applies on workdays only."}},
                 {"svenska.cod", test::ShownLanguage::Swedish,
                  {"Typ av åtgärd : Åtgärder på apparater i byggnad", "Faktor för vinter natt = ",
                   "Åtgärden ska ska bara gälla på vardagar."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The texts are put into services before the window is built, so each turn of the loop
        // opens a fresh editor in its own language.
        services.texts = test::LanguageFile(c.file);
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(find<QLabel>(&w, "Print_Test"), &enter);
        ASSERT_TRUE(w.summaryPanel()->isVisible());
        const std::string sum = find<QLabel>(w.summaryPanel(), "Info_Screen_TextR")->text().toStdString();
        for (const std::string& sentence : c.sentences) EXPECT_NE(sum.find(sentence), std::string::npos) << sentence << "\n" << sum;
        // The measure's typed name is Swedish in both languages, so it is passed as an allowed
        // name and not counted as a foreign word.
        const std::vector<std::string> foreign = test::ForeignWords(sum, c.shown, {"Åtgärd 1"});
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(foreign.empty()) << foreign.front() << "\n" << sum;
    }
}

// The editor's captions, lists and panels read in the program's language;
// the measures' and groups' typed names stay as typed.
TEST_F(MeasureEditorPanels, TheWindowAndItsPanelsSpeakTheChosenLanguage) {
    // Puts the measure in group 2 of the second kind, the row whose panel "GruppChance_2" opens
    // further down.
    a.Åtgärd(1).EjKombinationsIndex = 2;
    a.Åtgärd(1).KostnadSort = 3;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char *name, *place, *always, *shield, *group;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Name of measure", "Fixed place in order",
                  "Can always be carried out", "Same horizon shading as the building",
                  "Group of measures that cannot be carried out together!"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Namn på åtgärd", "Fix ordningsplats",
                  "Kan alltid utföras", "Samma horisontavskärmning som för byggnad",
                  "Grupp av åtgärder som inte kan utföras tillsammans!"}};
    const std::vector<std::string> names = {"Åtgärd 1", "Åtgärd 2", "Tak", "Kontor", "Korridor", "Förråd"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        services.texts = test::LanguageFile(c.file);
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        EXPECT_EQ(find<QLabel>(&w, "NamnLabel")->text().toStdString(), c.name);
        EXPECT_EQ(find<QLabel>(&w, "FixLabel")->text().toStdString(), c.place);
        EXPECT_EQ(find<QComboBox>(&w, "Grupp_3")->itemText(0).toStdString(), c.always);
        EXPECT_EQ(find<QComboBox>(&w, "Sheild")->itemText(1).toStdString(), c.shield);
        // The input pages' own data rows are not part of the editor's texts.
        std::vector<test::ShownText> texts;
        // Gathers the texts of the window as it stands at one step. It is called again after each
        // panel opens, and texts grows over the steps, so one language check at the end covers
        // them together.
        auto collect = [&texts, &w](const char* step) {
            for (auto& t : test::WindowTexts(w, step))
                if (t.where.find("/DataLabel") == std::string::npos && t.where.find("/Describe") == std::string::npos &&
                    t.where.find("/DataList") == std::string::npos && t.where.find("/DataCheck") == std::string::npos)
                    texts.push_back(std::move(t));
        };
        collect("editor");
        QTest::mouseClick(find<QPushButton>(&w, "GruppChance_2"), Qt::LeftButton);
        collect("group panel");
        // The panel's heading is looked for by its text among everything gathered, without relying
        // on the label's name.
        bool head = false;
        for (const auto& t : texts) head = head || t.text == c.group;
        EXPECT_TRUE(head) << c.group;
        // The group panel is cancelled before the room picker is opened, so the two are not up at
        // the same time.
        QTest::mouseClick(find<QPushButton>(&w, "GruppÄndringCancel"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(&w, "TotalAnalysÅtgärdSetRum"), Qt::LeftButton);
        collect("rooms");
        const std::vector<std::string> foreign = test::ForeignTexts(texts, c.shown, names);
        EXPECT_TRUE(foreign.empty()) << ::testing::PrintToString(foreign);
        w.reject();
    }
}

}  // namespace
}  // namespace kd7
