// The page form and its header fields on the recording surface.
#include "print/PageForm.h"

#include "../settings/SettingsFixture.h"
#include "base/Version.h"
#include "RecordingSurface.h"
#include "files/FileState.h"
#include "session/ProjectSession.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

using namespace kd7;
using kd7::test::RecordingSurface;

namespace {

// Each test sets up settings and sources, prints a form with Blankett and looks for its texts and
// frames on the recorder. The recorder collects until it is cleared, so tests that print several
// forms empty the lists they read in between.
struct Form : ::testing::Test {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    RecordingSurface printer;
    // The engine is built from the settings and the machine's user interface, so both members must
    // be declared before it: members are initialised in the order of declaration.
    Printing engine{*settings, &machine.ui};
    PageFormSources src;

    void SetUp() override {
        engine.SetPrinter(&printer);
        SetUpPage(settings->prints(), 1, 1, false);
        // Fixed text metrics make the positions predictable without a real printer font.
        printer.charWidth = 0.01;
        printer.lineHeight = 0.2;
        settings->Language().SetStrings(1467, "Klimat");
        settings->Language().SetStrings(2470, "Ej ändrad");
        // All 30 header boxes start hidden, so a test sees just the boxes it turns on.
        for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;
        src.placeName = "Lund";
        src.systemType = 0;
        // A fixed clock, as year, month from 1, day, hour, minute and second, makes the date and
        // time texts exact.
        src.now = {2017, 5, 23, 14, 30, 5};
    }
    // Matches a whole drawn text, never a part of one: "Klimat" alone does not find "Klimat:
    // Lund".
    bool Printed(const std::string& t) const {
        return std::find(printer.texts.begin(), printer.texts.end(), t) != printer.texts.end();
    }
    // The pointer refers into the recorder's list and holds only until the list is cleared or
    // another form is printed.
    const RecordingSurface::Call* TextCall(const std::string& t) const {
        for (const auto& c : printer.calls)
            if (c.what == "text" && c.text == t) return &c;
        return nullptr;
    }
    // The frames drawn at a top edge, left to right.
    std::vector<double> WidthsAt(double y) const {
        std::vector<double> out;
        // The frames come in the order they were drawn; reading them as left to right relies on
        // the form drawing them so.
        for (const auto& b : printer.outlines)
            if (std::abs(b.y1 - y) < 1e-4) out.push_back(b.x2 - b.x1);
        return out;
    }
};

// No kind and kind 1 give the layout with the climate line; kinds 0 and 2 give the short one,
// which has the date and time instead.
TEST_F(Form, LayoutKinds) {
    struct Case {
        std::optional<int> kind;
        bool shortLayout;
    } cases[] = {{std::nullopt, false}, {1, false}, {0, true}, {2, true}};
    for (const Case& c : cases) {
        printer.calls.clear();
        printer.texts.clear();
        Blankett(engine, "Resultat", c.kind, std::nullopt, 0, src);
        EXPECT_EQ(Printed("2017-05-23"), c.shortLayout);
        EXPECT_EQ(Printed("14:30:05"), c.shortLayout);
        // One space after the colon, as the head's other labels have.
        EXPECT_EQ(Printed("Klimat: Lund"), !c.shortLayout);
        EXPECT_TRUE(Printed("Resultat"));
        EXPECT_TRUE(Printed("KD7"));
    }
    settings->Language().SetStrings(1467, "Climate location");
    printer.texts.clear();
    Blankett(engine, "Result", 1, std::nullopt, 0, src);
    EXPECT_TRUE(Printed("Climate location: Lund"));
}

// The page number is printed for pages 1 and up below 1000. A page past the total is lowered to
// the total, in the engine too: 14 of 12 prints "12 (12)" and leaves 12 behind. For 0, -2 and 1000
// the number is untouched and the version stands alone, further to the right.
TEST_F(Form, TheFootCarriesTheProgramVersionAndThePageNumber) {
    const std::string version = ProgramVersionText();
    struct Case {
        std::int16_t page, total;
        std::string text;
        double x;
        std::int16_t pageAfter;
    } cases[] = {
        {0, 0, version, 17.5, 0},
        {3, 12, version + " sida 3 (12)", 14.5, 3},
        {14, 12, version + " sida 12 (12)", 14.5, 12},
        {1000, 1200, version, 17.5, 1000},
        {-2, 12, version, 17.5, -2},
    };
    // The caption is stored with a capital but printed in lower case between the version and the
    // number.
    settings->Language().SetStrings(1766, "Sida");
    for (const Case& c : cases) {
        printer.calls.clear();
        engine.PrintPageNumber = c.page;
        engine.PrintPageTotal = c.total;
        Blankett(engine, "T", 1, std::nullopt, 0, src);
        const auto* t = TextCall(c.text);
        ASSERT_NE(t, nullptr) << c.text;
        // The text may start up to 0.2 inside its cell, so the cell is checked and not the exact
        // inset.
        EXPECT_GT(t->x1, c.x);
        EXPECT_LT(t->x1, c.x + 0.2);
        EXPECT_EQ(engine.PrintPageNumber, c.pageAfter);
        // The edition year is no version.
        for (const auto& call : printer.calls) EXPECT_EQ(call.text.find("2017"), std::string::npos) << call.text;
    }
    // In English the word is English.
    settings->Language().SetStrings(1766, "Page");
    engine.PrintPageNumber = 2;
    engine.PrintPageTotal = 5;
    printer.calls.clear();
    Blankett(engine, "T", 1, std::nullopt, 0, src);
    EXPECT_NE(TextCall(version + " page 2 (5)"), nullptr);
}

// Boxes 0, 10 and 20 share one row of width 18, each 6 wide when all are shown. A shown box takes
// over hidden ones to its right, never to its left: box 0 alone gets 18, while box 10 alone gets
// 12 and leaves the first third empty.
TEST_F(Form, HeaderFieldWidthsMakeRoomForTheFieldsBesideThem) {
    struct Case {
        std::vector<int> shown;
        std::vector<double> widths;
    } cases[] = {{{0, 10, 20}, {6, 6, 6}}, {{0}, {18}}, {{0, 20}, {12, 6}}, {{0, 10}, {6, 12}}, {{10}, {12}}};
    for (const Case& c : cases) {
        for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;
        for (int i : c.shown) {
            settings->BlanketHeaderVisible(i) = 1;
            // Kind 4 is the first of the project's description texts.
            settings->BlanketHeaderIndex(i, 0) = 4;
        }
        printer.outlines.clear();
        Blankett(engine, "T", 1, std::nullopt, 0, src);
        // 1.2 is the top edge of the row that holds the three boxes.
        const auto w = WidthsAt(1.2);
        ASSERT_EQ(w.size(), c.widths.size()) << c.shown.size();
        for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.widths[i], 1e-5);
    }
}

TEST_F(Form, AFieldKindWithoutAnEntryPrintsEmptyAndTheFormGoesOn) {
    // The values cover both sides of the range of 30 and two numbers inside it that have no text
    // of their own.
    for (int kind : {-1, 16, 29, 30, 200}) {
        printer.texts.clear();
        settings->BlanketHeaderVisible(3) = 1;
        settings->BlanketHeader(3) = "Fält";
        settings->BlanketHeaderIndex(3, 0) = static_cast<std::int16_t>(kind);
        // A value is also put in the table entry numbered by the kind, to show that it does not
        // leak into the printed field. Kinds outside 0 to 29 have no such entry, so entry 0 is
        // used and the index stays in range.
        settings->BlanketHeaderIndex(kind >= 0 && kind < 30 ? kind : 0, 0) = 7;
        Blankett(engine, "T", 1, std::nullopt, 0, src);
        // An unknown kind is no reason to stop and tell the user.
        EXPECT_TRUE(machine.ui.said().empty()) << kind;
        EXPECT_TRUE(Printed("Fält")) << kind;
        for (const auto& t : printer.texts) EXPECT_EQ(t.find("target="), std::string::npos) << kind << " " << t;
        EXPECT_TRUE(Printed("Klimat: Lund")) << kind;  // the form went on past the field
    }
}

// A form with no stored step count gets 100 as its first expected count. The running count of 55
// must be dropped before the form counts its own cells; continuing from it would give more than
// the 20 allowed here.
TEST_F(Form, TheFormResetsTheStepsAndGivesAFirstExpectedCount) {
    engine.PrintFormId = 9;
    settings->Count_Form_Max(9) = 0;
    engine.PrintStepCount = 55;
    Blankett(engine, "T", 0, std::nullopt, 0, src);
    EXPECT_EQ(settings->Count_Form_Max(9), 100);
    EXPECT_GT(engine.PrintStepCount, 0);
    EXPECT_LT(engine.PrintStepCount, 20);  // counted from 0 by this form's own cells
}

TEST_F(Form, HeaderFieldTexts) {
    std::tm t{};
    t.tm_year = 2017 - 1900;
    // The C time structure counts months from 0 and years from 1900, so 4 is May, unlike the 5 in
    // the fixed clock.
    t.tm_mon = 4;
    t.tm_mday = 23;
    t.tm_hour = 14;
    t.tm_min = 30;
    t.tm_sec = 5;
    src.changeTime = ProjectSession::ChangeTimeOf(t);
    src.projectFile = "/p/Hus.kd7";
    // The eleven description texts answer to kinds 4 to 14: the kind is the text's index plus 4,
    // so 14 gives "b10".
    for (int k = 0; k <= 10; ++k) src.Bs_beskriv[static_cast<std::size_t>(k)] = "b" + std::to_string(k);
    settings->BlanketHeaderIndex(16, 0) = 7;
    engine.PrintPageNumber = 4;
    engine.PrintPageTotal = 15;
    struct Case {
        int kind, v1, v2;
        const char* text;
    } cases[] = {
        {0, 0, 0, "Hus"},          // the project by its file's name
        {1, 0, 0, "Hus.kd7"},      // the saved file's name
        {2, 0, 0, "2017-05-23"},   // today, in the Swedish date form
        {3, 0, 0, "4 (15)"},       // this page of all
        {4, 9, 9, "b0"},
        {14, 0, 0, "b10"},
        {16, 0, 0, ""},            // no kind: empty, never "target="
        {30, 0, 0, ""},
        {-1, 0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HeaderFieldText(engine, src, c.kind, c.v1, c.v2), c.text) << c.kind;
    // Kind 15 hands its two extra values to this callback and prints what it returns.
    src.reportValue = [](Printing&, int n, int v) { return std::to_string(n) + "/" + std::to_string(v); };
    EXPECT_EQ(HeaderFieldText(engine, src, 15, 201, 2), "201/2");
    // Off the numbered pages the page field is empty.
    engine.PrintPageNumber = 0;
    EXPECT_EQ(HeaderFieldText(engine, src, 3, 0, 0), "");
    // A project never saved is a new project, without a file.
    const auto project = std::make_unique<KD7module>();
    const PageFormSources fresh = PageFormSourcesOf(*project, FileState{});
    // Text 2470 takes the place of the project's name while there is no file to name it by.
    EXPECT_EQ(HeaderFieldText(engine, fresh, 0, 0, 0), "Ej ändrad");
    EXPECT_EQ(HeaderFieldText(engine, fresh, 1, 0, 0), "");
}

// The date is written in English or Swedish form according to the month names in the language
// texts, not to a separate setting. The names are numbered in sequence from January at 9209, so
// May is 9209 + 4 = 9213.
TEST_F(Form, TheEnglishPrintDateNamesTheMonth) {
    const std::array<int, 6> day{2017, 5, 23, 14, 30, 5};
    settings->Language().SetStrings(9209, "January");
    settings->Language().SetStrings(9213, "May");
    EXPECT_EQ(PrintDateText(engine, day), "23 May 2017");
    settings->Language().SetStrings(9209, "Januari");
    settings->Language().SetStrings(9213, "Maj");
    EXPECT_EQ(PrintDateText(engine, day), "2017-05-23");
}

// An identity field holding its own default name (a new project's) prints
// empty, so no header reads "Client Client".
TEST_F(Form, IdentityFieldsHoldingTheirOwnNamesPrintEmpty) {
    settings->Language().SetStrings(832, "Uppdragsgivare");
    settings->BlanketOriginal(1) = "Objekt";
    struct Case {
        int field;
        std::string value, label, printed;
    } cases[] = {
        {0, "Uppdragsgivare", "Uppdragsgivare", ""},  // the default name of field 0
        {1, "Objekt", "Byggnad", ""},                 // the field's own name in the settings
        {2, "Kvarteret Ugglan", "Fastighet", "Kvarteret Ugglan"},
        {7, "ID1", "ID1", ""},
        {8, "Handläggare", "Handläggare", ""},        // the label itself
        {3, "", "Kunds ref.", ""},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;
        src.Bs_beskriv.fill("");
        src.Bs_beskriv[static_cast<std::size_t>(c.field)] = c.value;
        settings->BlanketHeaderVisible(3) = 1;
        settings->BlanketHeader(3) = c.label;
        settings->BlanketHeaderIndex(3, 0) = static_cast<std::int16_t>(c.field + 4);
        printer.texts.clear();
        Blankett(engine, "T", 1, std::nullopt, 0, src);
        // Where value and label are the same text, a search would find the label. The count shows
        // that it stands there once and was not repeated as the value.
        EXPECT_EQ(std::count(printer.texts.begin(), printer.texts.end(), c.label), 1) << c.label;
        if (!c.printed.empty()) { EXPECT_TRUE(Printed(c.printed)) << c.printed; }
        // The value's absence can be checked directly only where it differs from the label, as
        // with "Objekt" under "Byggnad".
        if (c.printed.empty() && !c.value.empty() && c.value != c.label) { EXPECT_FALSE(Printed(c.value)) << c.value; }
    }
}

TEST_F(Form, SystemLineAndSubtitle) {
    settings->Language().SetStrings(895, "CAV");
    settings->Language().SetStrings(2458, "flöde ");
    src.systemType = 1;
    src.supplyAirFlow = 1.239f;
    Blankett(engine, "Titel", 1, std::string(), 0, src);
    // The flow is drawn where the system's name ends: the name carries a
    // separator, so the two never run together ("CAVflöde").
    EXPECT_TRUE(Printed("CAV, "));
    // The flow is cut to two decimals, not rounded: 1.239 prints as 1.23.
    EXPECT_TRUE(Printed("flöde 1.23 l/s,m²"));
    EXPECT_TRUE(Printed("Titel"));
    printer.texts.clear();
    // For this system type the line is left out altogether, so neither the previous system's name
    // nor the caption for no system may appear.
    src.systemType = 6;
    settings->Language().SetStrings(2457, "Inget system");
    Blankett(engine, "Titel", 1, std::nullopt, 0, src);
    EXPECT_FALSE(Printed("CAV, "));
    EXPECT_FALSE(Printed("Inget system"));
}

// A combined run's result: the zone rows as the zone counts give them, the
// combined calculation in the system line, the description texts in their
// fields and none of the project's header fields or system line.
TEST_F(Form, CombinedRunHeader) {
    // Several captions carry brackets, signs and blanks of their own, and the rows are built by
    // setting them between the values; ") + " closes one file and leads to the next.
    const std::pair<int, const char*> texts[] = {
        {2462, "Projektfiler:"}, {2463, ") + "},       {2464, "Beskrivning:"}, {2334, " till kl "},
        {2465, " m² *("},        {2466, "Zoner:"},     {2467, " tidszoner, "}, {2468, " areazoner"},
        {2456, "Kombinerad beräkning"}, {2454, " (första sidan)"}, {2461, "Beräknat med KD7"}, {2457, "Inget system"}};
    for (auto [n, t] : texts) settings->Language().SetStrings(n, t);
    PageFormBatch b;
    // The table is indexed by time zone and area zone: (t, a) holds a file, (t, 0) the share of a
    // time zone and (0, a) that of an area zone. f refers into b, so later changes are seen by the
    // next call.
    auto& f = b.table.Bv_BatchFiler;
    f(1, 1).Filname = "a.kd7";
    f(1, 1).FileId = "11";
    // One area zone, two time zones of 5 days and 40 %.
    b.table.Bv_ZonAntalTime = 2;
    b.table.Bv_ZonAntalArea = 1;
    f(2, 1).Filname = "b.kd7";
    f(2, 1).FileId = "22";
    // Sort 0 gives the time as days of a week, so 5 prints "5/7"; sort 1 gives a percentage, so 40
    // prints "40%".
    f(1, 0).TimeSort = 0;
    f(1, 0).Time = 5;
    f(2, 0).TimeSort = 1;
    f(2, 0).Time = 40;
    auto rows = BatchHeaderRows(engine, b);
    EXPECT_EQ(rows[0].first, "Projektfiler:");
    EXPECT_EQ(rows[0].second, "5/7*(a.kd7) + 40% *(b.kd7)");
    // The second row has the same shares with the file ids in place of the names, and its own
    // joining text.
    EXPECT_EQ(rows[1].second, "5/7*(11) till kl 40% *(22)");
    // Two area zones: in m², as the whole file, as a share.
    b.table.Bv_ZonAntalTime = 1;
    b.table.Bv_ZonAntalArea = 2;
    f(1, 2).Filname = "c.kd7";
    f(1, 2).FileId = "33";
    // The total comes first, then the area of each zone: 250 + 750 = 1000.
    b.Bv_BatchArea = {1000, 250, 750};
    f(0, 1).AreaSort = 1;
    f(0, 1).Area = 250;
    // Sort 0 is a percentage of the file's zone. At 100 the percentage is left out and just the
    // zone's 750 m² is printed; at 75, tried further down, it comes first as "75% *".
    f(0, 2).AreaSort = 0;
    f(0, 2).Area = 100;
    rows = BatchHeaderRows(engine, b);
    EXPECT_EQ(rows[0].second, "(250 m² *(a.kd7) + (750 m² *(c.kd7)");
    EXPECT_EQ(rows[1].second, "(250 m² *(11) till kl (750 m² *(33)");
    f(0, 2).Area = 75;
    rows = BatchHeaderRows(engine, b);
    EXPECT_EQ(rows[0].second, "(250 m² *(a.kd7) + (75% *(750 m² *(c.kd7)");
    // Other zone counts: the counts and the description.
    b.table.Bv_ZonAntalTime = 3;
    b.Bs_BatchDescription = "Tidszoner: 3/7, 2/7, 2/7";
    rows = BatchHeaderRows(engine, b);
    EXPECT_EQ(rows[0].first, "Zoner:");
    EXPECT_EQ(rows[0].second, "3 tidszoner, 2 areazoner");
    EXPECT_EQ(rows[1].second, "Tidszoner: 3/7, 2/7, 2/7");

    // A header box is turned on to show that a combined run leaves the project's own header fields
    // out.
    settings->BlanketHeaderVisible(0) = 1;
    settings->BlanketHeaderIndex(0, 0) = 0;
    settings->BlanketHeader(4) = "Uppdragsgivare";
    src.projectFile = "open.kd7";
    src.Bs_beskriv[0] = "Zonbolaget AB";
    // The line break inside a description splits it into two drawn texts, looked for one by one
    // below.
    src.Bs_beskriv[7] = "Första raden\r\nAndra raden";
    src.batch = b;
    // This state adds the text for the first page to the calculation's name.
    engine.BatchPageState = 1;
    Blankett(engine, "Resultat", 1, std::nullopt, 0, src);
    EXPECT_TRUE(Printed("Kombinerad beräkning (första sidan)"));
    EXPECT_TRUE(Printed("Beräknat med KD7"));
    EXPECT_TRUE(Printed("3 tidszoner, 2 areazoner"));
    EXPECT_TRUE(Printed("Uppdragsgivare"));
    EXPECT_TRUE(Printed("Zonbolaget AB"));
    EXPECT_TRUE(Printed("Första raden"));
    EXPECT_TRUE(Printed("Andra raden"));
    EXPECT_TRUE(Printed("Klimat: Lund"));
    EXPECT_FALSE(Printed("open.kd7"));
    EXPECT_FALSE(Printed("Inget system"));
}

}  // namespace
