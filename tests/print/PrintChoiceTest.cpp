// The print dialog's page choice: the page total as the dialog shows it, the
// standard print set, "Sätt alla", the millimetre scale, the page count of
// a printout, and the print run's sections with their failure answers.
#include "print/PrintChoice.h"

#include "../settings/SettingsFixture.h"
#include "RecordingSurface.h"
#include "WordedFaults.h"
#include "climate/horizon/ShadingFactor.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/uvalue/UmClass.h"
#include "print/EnvelopePages.h"
#include "print/PageForm.h"
#include "print/PageNumbering.h"
#include "print/Printing.h"
#include "print/PrintoutCells.h"
#include "settings/PrinterProp.h"
#include "settings/language/Language.h"
#include "base/SubscriptError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kd7;

namespace {

// A figure's decimal point in a printed text becomes the user's sign, at
// the text's ends too; a point that is no decimal point (a full stop, an
// abbreviation, one without a digit on each side) stays.
TEST(PrintedTexts, DecimalPointsTakeTheUsersSign) {
    // A point changes when the characters right beside it are both digits, so "x1.2y" becomes
    // "x1,2y" although letters stand further out, while "v.2" and "at 3." have a digit on one side
    // and stay. With '.' as the sign the text comes back unchanged, and an empty text stays empty.
    const struct {
        const char* text;
        char sign;
        const char* printed;
    } cases[] = {
        {"1.5", ',', "1,5"},
        {"0.25 kW, 12.5 %", ',', "0,25 kW, 12,5 %"},
        {"Temp. 21.0", ',', "Temp. 21,0"},
        {"at 3.", ',', "at 3."},
        {".5", ',', ".5"},
        {"v.2", ',', "v.2"},
        {"x1.2y", ',', "x1,2y"},
        {"1.5", '.', "1.5"},
        {"", ',', ""},
        {"5", ',', "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalPointsAs(c.text, c.sign), c.printed) << c.text;
}

// Each row ticks some choices, describes the project through the page sources, and gives the total
// the dialog must show. The pairs of rows with and without Auto matter most: a ticked kind that
// has nothing to print counts 0 pages with Auto on, but 1 page with it off.
TEST(PrintChoiceTotal, TableOfChoicesAndTheirPages) {
    struct Case {
        const char* what;
        std::function<void(PrintChoice&, PrintPageSources&)> set;
        int total;
    } cases[] = {
        {"nothing ticked", [](PrintChoice&, PrintPageSources&) {}, 0},
        {"diagram 0, results with every one of 4 columns, construction",
         [](PrintChoice& c, PrintPageSources& s) {
             // The sum is one page for the diagram, four for the results because selector 0 stands
             // for every stored column, and one for the construction: 1 + 4 + 1 = 6.
             c.diagram[0] = c.kind[4] = c.kind[0] = true;
             s.storedColumns = 4;
             s.selectorsShown = true;
             c.selector[0] = 0;
         },
         6},
        {"results showing column 2 of 4",
         [](PrintChoice& c, PrintPageSources& s) {
             // The same four stored columns as in the row above, but the selector names one of
             // them, so the results take 1 page instead of 4.
             c.kind[4] = true;
             s.storedColumns = 4;
             s.selectorsShown = true;
             c.selector[0] = 2;
         },
         1},
        {"one stored column, selector at every column",
         [](PrintChoice& c, PrintPageSources& s) {
             // Two result kinds share the single stored column, one page each, which makes 2.
             c.kind[6] = c.kind[13] = true;
             s.storedColumns = 1;
             s.selectorsShown = true;
         },
         2},
        {"extra electricity with Auto and no rows", [](PrintChoice& c, PrintPageSources&) { c.kind[3] = true; }, 0},
        {"extra electricity without Auto and no rows",
         [](PrintChoice& c, PrintPageSources&) {
             // The initial choice has Auto on for this kind, as the row before relies on, so it
             // has to be switched off here to get the page without rows.
             c.kind[3] = true;
             c.autoPrint[3] = false;
         },
         1},
        {"extra electricity of 3 pages",
         [](PrintChoice& c, PrintPageSources& s) {
             // The number of pages comes from the sources, not from the choice: the tick decides
             // whether they count, the source how many they are.
             c.kind[3] = true;
             s.extraElPages = 3;
         },
         3},
        {"three heating units", [](PrintChoice& c, PrintPageSources& s) { c.kind[10] = true, s.unitCount = 3; }, 3},
        {"ventilation losses of two day types",
         [](PrintChoice& c, PrintPageSources& s) { c.kind[20] = true, s.ventLossTwoPages = true; }, 2},
        {"thermal bridges, Auto, none", [](PrintChoice& c, PrintPageSources&) { c.kind[14] = true; }, 0},
        {"thermal bridges on 3 pages",
         [](PrintChoice& c, PrintPageSources& s) { c.kind[14] = true, s.bridgePages = 3; }, 3},
        {"design power not in use", [](PrintChoice& c, PrintPageSources& s) { c.kind[8] = true, s.designPowerFlag = false; }, 0},
        {"kind 5 never prints", [](PrintChoice& c, PrintPageSources&) { c.kind[5] = true; }, 0},
        {"energy distribution and the same by orientation",
         [](PrintChoice& c, PrintPageSources&) { c.kind[16] = true; }, 2},
        {"bar charts and holiday diagram",
         [](PrintChoice& c, PrintPageSources&) { c.diagram[12] = c.diagram[13] = c.diagram[25] = true; }, 3},
    };
    for (const Case& k : cases) {
        // Choice and sources are made anew for each row, so that a tick or a page count set by one
        // row cannot add to the next row's total.
        PrintChoice c = PrintChoice::Initial();
        PrintPageSources s;
        k.set(c, s);
        EXPECT_EQ(TotalPages(c, s), k.total) << k.what;
    }
}

// The set goes through the settings and back into a second choice object, so each field compared
// below must have been both written and read. Kind 5 is ticked on purpose: it adds no page to a
// total, yet its tick has to survive the round trip.
TEST(PrintChoiceStandardSet, StoringThenApplyingRestoresEveryChoice) {
    test::SettingsMachine machine;
    auto settings = machine.settings();
    PrintChoice c = PrintChoice::Initial();
    for (int i : {0, 5, 12, 13}) c.diagram[i] = true;
    for (int k : {0, 4, 5, 11, 20, 22}) c.kind[k] = true;
    c.autoPrint[3] = false;
    c.autoPrint[15] = true;
    c.eneVal1 = 3, c.eneVal2 = 6, c.effVal1 = 2, c.effVal2 = 4;
    c.selector = {0, 2, 5};
    StoreStandardSet(c, *settings);
    PrintChoice back = PrintChoice::Initial();
    back.kind[1] = true;  // applying unticks what the set has unticked
    ApplyStandardSet(back, *settings);
    EXPECT_EQ(back.diagram, c.diagram);
    EXPECT_EQ(back.kind, c.kind);
    EXPECT_EQ(back.autoPrint, c.autoPrint);
    EXPECT_EQ(back.eneVal1, 3);
    EXPECT_EQ(back.eneVal2, 6);
    EXPECT_EQ(back.effVal1, 2);
    EXPECT_EQ(back.effVal2, 4);
    EXPECT_EQ(back.selector, c.selector);
    // The holiday diagram boxes are not part of the set.
    c.diagram[20] = true;
    // The earlier comparison showed that diagram 20 is unticked in the restored choice, so a tick
    // there after this second round could come only from the stored set.
    StoreStandardSet(c, *settings);
    ApplyStandardSet(back, *settings);
    EXPECT_FALSE(back.diagram[20]);
}

// Kinds 5, 11 and 15 stay unticked although they are marked visible, so visibility alone does not
// make a kind part of "Sätt alla". Kind 19 stays unticked because it is hidden here.
TEST(PrintChoiceSetAll, TicksTheShownInputKindsOnly) {
    PrintChoice c = PrintChoice::Initial();
    std::array<bool, kPrintKinds> visible;
    visible.fill(true);
    visible[19] = false;  // holiday loads not separate
    SetAll(c, visible);
    for (int k : {5, 11, 15, 19}) EXPECT_FALSE(c.kind[k]) << k;
    for (int k : {0, 14, 1, 2, 18, 3, 7, 8, 12, 10, 17, 20, 21, 22}) EXPECT_TRUE(c.kind[k]) << k;
    // Result kinds are not on the input tab.
    for (int k : {4, 6, 9, 13, 16}) EXPECT_FALSE(c.kind[k]) << k;
    // Both are ticked by hand to tell the two groups apart: resetting clears kind 19, even though
    // it was hidden when all were set, and leaves kind 4, a result kind, as it was.
    c.kind[4] = c.kind[19] = true;
    ResetAll(c);
    EXPECT_FALSE(c.kind[19]);
    EXPECT_TRUE(c.kind[4]);
}

TEST(PrintChoiceMmScale, ScaleOfA21cmPrinter) {
    PrinterProp p;
    p.Xo = p.Xs = p.Yo = p.Ys = 0;
    ApplyMmScale(p, false, 21, 29.7f);
    EXPECT_FLOAT_EQ(p.Scale_X1, 19.7f / 21);
    EXPECT_FLOAT_EQ(p.Scale_Y1, 28.35f / 29.7f);
    EXPECT_FLOAT_EQ(p.Max_X, 19.7f);
    EXPECT_FLOAT_EQ(p.Min_X, 1.4f);
    ApplyMmScale(p, true, 21, 29.7f);
    EXPECT_FLOAT_EQ(p.Scale_X1, 1);
    EXPECT_FLOAT_EQ(p.Max_X, 20.8f);
    EXPECT_FLOAT_EQ(p.Max_Y, 29.5f);
    EXPECT_EQ(p.mm_scale, 1);
    // Margins below zero leave the scale at 1.
    p.Xo = -1;
    ApplyMmScale(p, false, 21, 29.7f);
    EXPECT_FLOAT_EQ(p.Scale_X1, 1);
}

TEST(PrintChoicePages, SixtyBridgesCountTheWholePagesTheirPrintoutPrints) {
    test::SettingsMachine machine;
    auto settings = machine.settings();
    BuildingInput b;
    UmClass um;
    um.SetPoint_Bridge_Nr(60);
    for (int i = 1; i <= 60; ++i) {
        um.SetPoint_Bridge_Name(i, "Punkt " + std::to_string(i));
        um.SetPoint_Bridge_Uvalue(i, 0.25f);
        um.SetPoint_Bridge_NumberPerDirection(2, i, 3);
    }
    PageFormSources src;
    src.systemType = -1;
    // The count comes from running the real printout, handed over as a callback, so it follows
    // changes in the table's layout. The second run below checks it against the page breaks of an
    // engine set up by hand.
    const int counted = CountPrintedPages(*settings, &machine.ui, [&](Printing& e) { PrintThermalBridgePages(e, b, um, src); });
    // The same printout on a recording printer: its pages are the new-page
    // calls plus the first. 60 rows of 240 twips (25.4 cm) and the headings
    // cannot stand on one page below the form.
    test::RecordingSurface printer;
    Printing engine(*settings, &machine.ui);
    engine.SetPrinter(&printer);
    SetUpPage(settings->prints(), 1, 1, false);
    PrintThermalBridgePages(engine, b, um, src);
    int pages = 1;
    for (const auto& c : printer.calls) pages += c.what == "page" ? 1 : 0;
    EXPECT_EQ(counted, pages);
    // The equality above would also hold for a table that fitted on one page; this makes sure that
    // a page break really took place.
    EXPECT_GE(counted, 2);
    PrintChoice c = PrintChoice::Initial();
    c.kind[14] = true;
    PrintPageSources s;
    s.bridgePages = counted;
    EXPECT_EQ(TotalPages(c, s), counted);
}

// A horizon's printout: the horizon page with 13 table rows (parts 0 to the
// part count), then 51 rows a page. The dialog counts those pages.
TEST(PrintChoicePages, AHorizonCountsThePagesItsPartsTableGoesOnTo) {
    struct Case {
        int parts;  // the horizon's part count
        int pages;
    } const cases[] = {{0, 1}, {12, 1}, {13, 2}, {63, 2}, {64, 3}, {256, 6}, {-5, 1}, {1000, 6}};
    // The table has one row more than the part count. 12 parts give 13 rows, which fill the first
    // page; 13 parts need a second page; 63 parts give 64 = 13 + 51 rows, still two pages, and 64
    // parts a third. 256 parts leave 244 rows after the first page, five more pages, so 6. A count
    // of 1000 gives the same 6 pages, where 1001 rows would need 21, and -5 gives the one page of
    // an empty horizon.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.parts);
        ShadingFactor h;
        h.NrOfPart(static_cast<std::int16_t>(k.parts));
        EXPECT_EQ(HorizonPrintoutPages(h), k.pages);
        for (int kind : {21, 22}) {
            PrintChoice c = PrintChoice::Initial();
            c.kind[static_cast<std::size_t>(kind)] = true;
            PrintPageSources s;
            // Both horizons are in use, but one kind is ticked, so the total also shows that the
            // unticked horizon adds nothing.
            s.buildingHorizon = s.collectorHorizon = true;
            (kind == 21 ? s.buildingHorizonPages : s.collectorHorizonPages) = HorizonPrintoutPages(h);
            EXPECT_EQ(TotalPages(c, s), k.pages) << kind;
            // Not in use, with Auto on: nothing.
            s.buildingHorizon = s.collectorHorizon = false;
            EXPECT_EQ(TotalPages(c, s), 0) << kind;
        }
    }
}

// The numbering surface wraps the real printer: drawing calls and page breaks are passed on, and
// each break also raises a number that the caller owns. It starts at 1 for the page already open,
// so two breaks make it 3 while the printer has seen 2.
TEST(PageNumbering, EveryPageBreakCountsAPageAndTheDrawingPositionGoesThrough) {
    test::RecordingSurface printer;
    printer.lineHeight = 0.5;
    std::int16_t number = 1;
    PageNumberingSurface numbered(printer, number);
    numbered.setScale(0, 0, 21, 29.7);
    EXPECT_DOUBLE_EQ(numbered.scaleWidth(), printer.scaleWidth());
    numbered.setCurrent(3, 4);
    numbered.print("a");
    numbered.print("b");  // on the next line, where the printer moved to
    numbered.newPage();
    numbered.newPage();
    EXPECT_EQ(number, 3);
    std::vector<test::RecordingSurface::Call> texts;
    for (const auto& c : printer.calls)
        if (c.what == "text") texts.push_back(c);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "a");
    EXPECT_DOUBLE_EQ(texts[0].x1, 3);
    EXPECT_DOUBLE_EQ(texts[0].y1, 4);
    EXPECT_DOUBLE_EQ(texts[1].y1, 4.5);
    EXPECT_EQ(printer.pages, 2);
    // The page form's foot reads the job's page and total.
    test::SettingsMachine machine;
    auto settings = machine.settings();
    Printing engine(*settings, &machine.ui);
    test::RecordingSurface paper;
    paper.charWidth = 0.01;
    paper.lineHeight = 0.2;
    // The surface counts in the engine's own page number, so a break made through the engine's
    // output changes what the next page form prints in its foot.
    PageNumberingSurface onPaper(paper, engine.PrintPageNumber);
    engine.SetPrinter(&onPaper);
    SetUpPage(settings->prints(), 1, 1, false);
    engine.PrintPageNumber = 1;
    engine.PrintPageTotal = 2;
    PageFormSources src;
    src.systemType = -1;
    Blankett(engine, "Ett", 1, std::string(), 0, src);
    // The break has to go through the engine's output, which is the numbering surface; made
    // directly on the paper it would leave the number at 1 and both feet would read the same.
    engine.Output().newPage();
    Blankett(engine, "Två", 1, std::string(), 0, src);
    int foot1 = 0, foot2 = 0;
    for (const auto& c : paper.calls) {
        // The blank before the number keeps a longer number that ends in the same digit from
        // matching.
        foot1 += c.text.find(" 1 (2)") != std::string::npos;
        foot2 += c.text.find(" 2 (2)") != std::string::npos;
    }
    EXPECT_EQ(foot1, 1);
    EXPECT_EQ(foot2, 1);
}

// The run over recorded hooks: the sections print their name into a log.
struct Run : ::testing::Test {
    std::vector<std::string> log;
    std::vector<PrintFailureAnswer> answers;
    int asked = 0;
    PrintRunHooks hooks;
    void SetUp() override {
        // Entries for the job's own steps begin with "|", which keeps them apart from the section
        // names in the same log.
        hooks.newPage = [this] { log.push_back("|page"); };
        hooks.nextDocument = [this] { log.push_back("|doc"); };
        hooks.endDocument = [this] {
            log.push_back("|end");
            return true;
        };
        hooks.discardDocument = [this] { log.push_back("|discard"); };
        hooks.askFailure = [this](const std::string&) {
            // Answers are used up in order. When they run out the answer is Ignore, which stops
            // the run, so an unexpected failure ends the test instead of asking without end.
            return asked < static_cast<int>(answers.size()) ? answers[asked++] : PrintFailureAnswer::Ignore;
        };
    }
    // A section that fails the first `fails` times it runs.
    PrintSection S(int section, int box, const std::string& name, int fails = 0) {
        // The countdown is shared because the section is copied into the list given to the run;
        // every copy must see the same remaining failures. With fails = 1 the first call throws
        // and the second prints.
        auto left = std::make_shared<int>(fails);
        return {section, box, -1, name, [this, name, left] {
                    if ((*left)-- > 0) {
                        log.push_back(name + "!");
                        throw std::runtime_error("printer");
                    }
                    log.push_back(name);
                    return 1;
                }};
    }
};

// Retry does not repeat the failed printout here: sys1 is not printed again, sys2 is skipped
// because it belongs to section 4 too, and the run goes on with section 5 on a new page. The 2
// pages are those of load and el; the failed sys1 adds none.
TEST_F(Run, RetryInSection4GoesOnWithSection5) {
    answers = {PrintFailureAnswer::Retry};
    const auto r = RunPrintSections({S(3, -1, "load"), S(4, -1, "sys1", 1), S(4, -1, "sys2"), S(5, -1, "el")}, true,
                                    4, hooks);
    EXPECT_EQ(r.end, PrintRunEnd::Finished);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "|page", "sys1!", "|page", "el", "|end"}));
    EXPECT_EQ(r.pages, 2);
}

// The same answer has two effects inside section 1: after box 3 fails the run moves on to the next
// box, while box 13 is run a second time, on a new page, and succeeds. Each failure uses one of
// the two answers.
TEST_F(Run, RetryOnTheBarChartPrintsItAgainAndOnAGridBoxGoesOn) {
    answers = {PrintFailureAnswer::Retry, PrintFailureAnswer::Retry};
    RunPrintSections({S(1, 3, "d3", 1), S(1, 13, "d13", 1), S(2, -1, "con")}, true, 3, hooks);
    EXPECT_EQ(log, (std::vector<std::string>{"d3!", "|page", "d13!", "|page", "d13", "|page", "con", "|end"}));
}

// In both cases the sections after the failure are left out. The difference is how the job ends:
// Abort discards the document, Ignore ends it normally, so the page of "con" is kept and the
// result says it was written.
TEST_F(Run, AbortDiscardsTheJobAndIgnoreKeepsWhatWasPrinted) {
    answers = {PrintFailureAnswer::Abort};
    auto r = RunPrintSections({S(2, -1, "con"), S(3, -1, "load", 1), S(5, -1, "el")}, true, 3, hooks);
    EXPECT_EQ(r.end, PrintRunEnd::Aborted);
    EXPECT_EQ(log, (std::vector<std::string>{"con", "|page", "load!", "|discard"}));
    log.clear();
    asked = 0;
    answers = {PrintFailureAnswer::Ignore};
    r = RunPrintSections({S(2, -1, "con"), S(3, -1, "load", 1), S(5, -1, "el")}, true, 3, hooks);
    EXPECT_EQ(r.end, PrintRunEnd::Stopped);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(log, (std::vector<std::string>{"con", "|page", "load!", "|end"}));
    // From section 11 on Retry stops as Ignore does.
    log.clear();
    // Without this reset the fixture would have no answer left and would give Ignore by itself,
    // and the case could not show what Retry does.
    asked = 0;
    answers = {PrintFailureAnswer::Retry};
    r = RunPrintSections({S(11, -1, "unit", 1), S(16, -1, "dist")}, true, 2, hooks);
    EXPECT_EQ(r.end, PrintRunEnd::Stopped);
    EXPECT_EQ(log, (std::vector<std::string>{"unit!", "|end"}));
}

// A printout stopped by a fault tells the reason in the program's language
// under the printing caption; the printout's own name is only logged.
TEST(PrintoutFailure, TheReasonIsToldInTheLanguageAndThePrintoutsNameLogged) {
    const std::filesystem::path shipped = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language";
    const struct {
        const char* file;
        const char* said;
        const char* caption;
    } cases[] = {
        {"english.cod", "Error: Subscript out of range", "Printing"},
        {"svenska.cod", "Fel: Index utanför sitt område", "Utskrift"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::SettingsMachine machine;
        auto settings = machine.settings();
        std::string name = c.file;
        // The test stops here if the language does not load, since the texts compared below would
        // then be in another language.
        ASSERT_EQ(settings->Language().SetLanguage(name, shipped), 2);
        Printing engine(*settings, &machine.ui);
        try {
            // A real subscript fault is thrown and caught, so the report gets the same kind of
            // exception as a failing printout would give it.
            SubscriptOutOfRange();
        } catch (const std::exception& x) {
            ReportPrintoutFailure(engine, x, "PRINTOUT RESULTS");
        }
        const auto& said = machine.ui.said();
        // The order is fixed: first the log entry, titled with the printout's name, then the
        // message to the user, titled with the translated caption. The size is asserted first
        // because the checks below index both entries.
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0].kind, "log");
        EXPECT_EQ(said[0].title, "PRINTOUT RESULTS");
        EXPECT_EQ(said[1].kind, "message");
        EXPECT_EQ(said[1].text, c.said);
        EXPECT_EQ(said[1].title, c.caption);
    }
}

// The failure a printout meets reaches the question in the run's language.
TEST_F(Run, AFailuresReasonIsAskedInTheRunsLanguage) {
    test::ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            // This string hides the fixture's counter of the same name. The hook below holds a
            // reference to it, so the hook is set anew on each call, before the run uses it.
            std::string asked;
            hooks.texts = texts;
            hooks.askFailure = [&asked](const std::string& what) {
                asked = what;
                return PrintFailureAnswer::Ignore;
            };
            // The return type is written out because the body returns no value; without it the
            // lambda would be deduced as returning nothing and would not fit a section's function.
            const PrintSection failing{3, -1, -1, "load", []() -> int { SubscriptOutOfRange(); }};
            EXPECT_EQ(RunPrintSections({failing}, true, 1, hooks).end, PrintRunEnd::Stopped);
            return asked;
        },
        "Subscript out of range", "Index utanför sitt område");
}

// With the flag false, the step between two printouts is a new document instead of a new page. It
// comes between them, not before the first, and the last document is closed by the ordinary end.
TEST_F(Run, SeparateDocumentsStartANewOneBetweenPrintouts) {
    const auto r = RunPrintSections({S(2, -1, "con"), S(5, -1, "el")}, false, 2, hooks);
    EXPECT_EQ(log, (std::vector<std::string>{"con", "|doc", "el", "|end"}));
    EXPECT_EQ(r.printouts, 2);
}

}  // namespace
