// The system editor's drawings on a recording surface: the supply-air
// diagram draws what its case shows, the loss panel's printout shows only
// the fans the system has and marks the chosen options in black.
#include "model/ventilation/gui/system/LossPanelWindow.h"
#include "model/ventilation/gui/system/SystemEditorDrawings.h"
#include "print/Printing.h"
#include "settings/ProgramSettings.h"
#include "../../../settings/SettingsFixture.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <RecordingSurface.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kd7 {
namespace {

constexpr Colour kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kGrey = RGB(192, 192, 192);

bool Printed(const test::RecordingSurface& s, const std::string& text, Colour c) {
    const auto calls = s.of("text", c);
    return std::any_of(calls.begin(), calls.end(), [&](const auto& k) { return k.text == text; });
}
bool PrintedAny(const test::RecordingSurface& s, const std::string& text) {
    return std::any_of(s.calls.begin(), s.calls.end(),
                       [&](const auto& k) { return k.what == "text" && k.text == text; });
}

TEST(SystemEditorDrawings, TheSupplyAirDiagramDrawsTheShownLinesInTheirColours) {
    SupplyAirDiagram d;
    ASSERT_TRUE(DrawSupplyAir(d, 1, {"20", "16", "-5", "20", "10", "70", "16", "0"}, false, true, false));
    test::RecordingSurface s;
    DrawSupplyAirDiagram(s, d);
    // A ramp colder outside: the high level, the ramp, the warm level in
    // red; the two outdoor marks thin and black.
    EXPECT_EQ(s.count("line", kRed), 3);
    EXPECT_EQ(s.count("line", kBlack), 2);
    for (const auto& l : s.of("line", kBlack)) EXPECT_EQ(l.width, 1);
    for (const auto& l : s.of("line", kRed)) EXPECT_EQ(l.width, 3);
    EXPECT_TRUE(Printed(s, "20 [°C]", kBlack));  // T_n(0), the cold supply air
    EXPECT_TRUE(Printed(s, "16 [°C]", kBlack));  // T_n(2)
    EXPECT_TRUE(Printed(s, "10 [°C]", kBlack));  // T_g(1)
    EXPECT_EQ(s.clears, 1);
}

LossPanelPicture Picture(int kind) {
    LossPanelPicture p;
    p.layout = LossPanelLayoutOf(kind, 70);
    SetLossDefaults(p.fields, kind, "Tilluftstemp.=", "18", "2");
    p.fields.lees[0] = "7,50";
    return p;
}

// The drawing printed by the engine onto a recording printer.
void Print(test::RecordingSurface& page, const LossPanelPicture& p) {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    SetUpPage(settings->prints(), 10, 10, false);  // 10 units a centimetre
    Printing engine{*settings, &machine.ui};
    engine.SetPrinter(&page);
    PrintLossPanel(engine, p);
}

TEST(SystemEditorDrawings, AnExhaustAirPrintoutHasNoSupplyFan) {
    test::RecordingSurface page;
    Print(page, Picture(4));
    EXPECT_TRUE(PrintedAny(page, "Frånluftsfläkt"));
    EXPECT_FALSE(PrintedAny(page, "Tilluftsfläkt"));

    test::RecordingSurface cav;
    Print(cav, Picture(1));
    EXPECT_TRUE(PrintedAny(cav, "Tilluftsfläkt"));
    EXPECT_TRUE(PrintedAny(cav, "Frånluftsfläkt"));
    // The share as typed, not as a number would be written.
    EXPECT_TRUE(Printed(cav, "7,50 [%]", kBlack));
}

TEST(SystemEditorDrawings, TwoPrintoutsDifferOnlyInWhichPositionIsBlack) {
    LossPanelPicture p = Picture(1);
    p.fields.inPosition = 0;
    p.fields.exPosition = 0;
    test::RecordingSurface before;
    Print(before, p);
    p.fields.inPosition = 1;
    p.fields.exPosition = 1;
    test::RecordingSurface after;
    Print(after, p);
    const auto black = [](const test::RecordingSurface& s, const char* t) {
        const auto c = s.of("text", kBlack);
        return std::count_if(c.begin(), c.end(), [&](const auto& k) { return k.text == t; });
    };
    EXPECT_EQ(black(before, "före"), 2);
    EXPECT_EQ(black(before, "efter värmeväxlare"), 0);
    EXPECT_EQ(black(after, "före"), 0);
    EXPECT_EQ(black(after, "efter värmeväxlare"), 2);
    EXPECT_TRUE(Printed(after, "före", kGrey));
    // Everything but the position labels is printed alike.
    EXPECT_EQ(before.calls.size(), after.calls.size());
    // A motor-heat group with no option chosen prints all three grey.
    p.fields.inHeat = -1;
    test::RecordingSurface none;
    Print(none, p);
    EXPECT_EQ(black(none, "i kanal"), 1);  // the exhaust fan's
}

// The drawing's words are the language's, for a unit with both fans, the
// exchanger, the sensor and the lowest-temperature limit shown.
TEST(SystemEditorDrawings, TheLossPanelSpeaksTheChosenLanguageOnly) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* heading;
    } cases[] = {{"svenska.cod", test::ShownLanguage::Swedish, "Fördelning av förluster i ventilationssystemet"},
                 {"english.cod", test::ShownLanguage::English, "Distribution of losses in the ventilation system"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LossPanelPicture p = Picture(1);
        p.layout.sensor = p.layout.lowLimit = p.layout.positionButtons = true;
        p.text = test::LanguageFile(c.file);
        test::RecordingSurface s;
        DrawLossPanel(s, p);
        EXPECT_TRUE(Printed(s, c.heading, kBlack));
        std::vector<test::ShownText> shown;
        for (const std::string& t : s.texts) shown.push_back({"loss panel", t});
        EXPECT_GT(shown.size(), 20u);
        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
    }
}

// The panel window's drawing of a unit with heat recovery labels the
// exchanger with the recovery, never with a fan's name, in each language.
TEST(SystemEditorDrawings, TheLossPanelWindowLabelsTheExchangerWithItsRecovery) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* label;
        const char* fan;  // the supply fan's frame
    } cases[] = {{"svenska.cod", test::ShownLanguage::Swedish, "Värmeåtervinning 75 %", "Tilluftsfläkt"},
                 {"english.cod", test::ShownLanguage::English, "Heat recovery 75 %", "Supply-air fan"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LossPanelWindow::Setup setup;
        setup.kind = 1;
        setup.recovery = 75;
        setup.supplyTemp = "18";
        setup.text = test::LanguageFile(c.file);
        SetLossDefaults(setup.fields, 1, "", "18", "2");
        LossPanelWindow w(setup);
        const LossPanelPicture p = w.picture();
        EXPECT_EQ(p.recoveryText, c.label);
        test::RecordingSurface s;
        DrawLossPanel(s, p);
        EXPECT_TRUE(Printed(s, c.label, kBlack));
        EXPECT_TRUE(PrintedAny(s, c.fan));
        EXPECT_FALSE(PrintedAny(s, std::string(c.fan) + " 75 %"));
        std::vector<test::ShownText> shown;
        for (const std::string& t : s.texts) shown.push_back({"loss panel window", t});
        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
    }
}

// The panel window itself in each language: its title, frames, rows,
// buttons and temperature view, with an exhaust-air unit's fan label and the
// caption set by the loss-free values; the exchanger's recovery is written
// with the program's decimal sign, whichever the language.
TEST(SystemEditorDrawings, TheLossPanelWindowSpeaksTheChosenLanguageAndWritesTheRecoveryWithTheProgramsSign) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        char sign;
        const char* title;
        const char* recovery;
        const char* lossFree;   // the supply-air caption after "Set values for a system without losses"
        const char* exhaustFan;  // the fan label of an exhaust-air unit
    } cases[] = {{"svenska.cod", test::ShownLanguage::Swedish, ',', "Avancerade indata för förlustberäkning",
                  "Värmeåtervinning 72,5 %", "inbl.temp=18°C", "Fläkten"},
                 {"english.cod", test::ShownLanguage::English, '.', "Advanced input for the loss calculation",
                  "Heat recovery 72.5 %", "Inlet temp.=18°C", "The fan"},
                 {"english.cod", test::ShownLanguage::English, ',', "Advanced input for the loss calculation",
                  "Heat recovery 72,5 %", "Inlet temp.=18°C", "The fan"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.sign);
        const auto setupOf = [&](int kind) {
            LossPanelWindow::Setup setup;
            setup.kind = kind;
            setup.recovery = kind == 4 ? 0 : 72.5;
            setup.decimalSign = c.sign;
            setup.supplyTemp = "18";
            setup.text = test::LanguageFile(c.file);
            setup.fields.decimalSign = c.sign;  // as the editor fills it
            SetLossDefaults(setup.fields, kind, "", "18", "2");
            setup.classTemps = [] {
                ClassTempTables t;
                ClassTempTables::Row r;
                r.outdoor = 0;
                r.supply = {0, 14, 15, 18};
                r.exhaust = {21, 22, 7, 7};
                t.part[0] = t.part[1] = {r};
                return t;
            };
            return setup;
        };
        LossPanelWindow w(setupOf(1));
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), c.title);
        EXPECT_EQ(w.picture().recoveryText, c.recovery);
        test::RecordingSurface s;
        DrawLossPanel(s, w.picture());
        EXPECT_TRUE(Printed(s, c.recovery, kBlack));
        std::vector<test::ShownText> shown = test::WindowTexts(w, "loss panel");
        // The remaining share, the rises and the class temperatures take the
        // program's sign too, and never the other one.
        const char other = c.sign == ',' ? '.' : ',';
        for (const char* name : {"Lees_6", "DiffTemp_0", "DiffTemp_2", "DiffTemp_6", "DiffTemp_10", "ChTemp_1", "Uttemp_0"}) {
            QLabel* label = w.findChild<QLabel*>(name);
            QLineEdit* box = w.findChild<QLineEdit*>(name);
            ASSERT_TRUE(label || box) << name;
            const std::string t = (label ? label->text() : box->text()).toStdString();
            EXPECT_NE(t.find(c.sign), std::string::npos) << name << ": " << t;
            EXPECT_EQ(t.find(other), std::string::npos) << name << ": " << t;
        }
        EXPECT_GT(shown.size(), 40u);
        w.findChild<QPushButton*>("AdvancedZero")->click();
        QLabel* caption = w.findChild<QLabel*>("DiffTemp_11");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text().toStdString(), c.lossFree);
        for (const test::ShownText& t : test::WindowTexts(w, "loss-free values")) shown.push_back(t);
        for (const std::string& t : s.texts) shown.push_back({"loss panel drawing", t});

        LossPanelWindow exhaust(setupOf(4));
        exhaust.show();
        QApplication::processEvents();
        QLabel* mounted = exhaust.findChild<QLabel*>("InAirFanFramel_10");
        ASSERT_NE(mounted, nullptr);
        EXPECT_EQ(mounted->text().toStdString(), c.exhaustFan);
        for (const test::ShownText& t : test::WindowTexts(exhaust, "exhaust-air unit")) shown.push_back(t);

        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
    }
}

}  // namespace
}  // namespace kd7
