// The system editor's drawings on a recording surface: the supply-air
// diagram draws what its case shows, the loss panel's printout shows only
// the fans the system has and marks the chosen options in black.
#include "model/ventilation/gui/system/LossPanelWindow.h"
#include "model/ventilation/gui/system/SystemEditorDrawings.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <RecordingSurface.h>
#include <gtest/gtest.h>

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

TEST(SystemEditorDrawings, AnExhaustAirPrintoutHasNoSupplyFan) {
    test::RecordingSurface page;
    ASSERT_TRUE(PrintLossPanel(page, 10, "Värmeförluster", Picture(4)));
    EXPECT_TRUE(page.ended);
    EXPECT_TRUE(PrintedAny(page, "Frånluftsfläkt"));
    EXPECT_FALSE(PrintedAny(page, "Tilluftsfläkt"));
    EXPECT_TRUE(Printed(page, "Värmeförluster", kBlack));

    test::RecordingSurface cav;
    ASSERT_TRUE(PrintLossPanel(cav, 10, "Värmeförluster", Picture(1)));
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
    PrintLossPanel(before, 10, "T", p);
    p.fields.inPosition = 1;
    p.fields.exPosition = 1;
    test::RecordingSurface after;
    PrintLossPanel(after, 10, "T", p);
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
    PrintLossPanel(none, 10, "T", p);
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

}  // namespace
}  // namespace kd7
