// The header editor's preview: the boxes the page prints, their widths, and
// a report variable's value, as the page form writes them.
#include "printouts/PageHeaderPreview.h"

#include "PrintoutFixture.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportPageSources.h"
#include "simulation/project/KD7module.h"
#include "files/FileState.h"
#include "platform/Clock.h"

#include <chrono>
#include <memory>

namespace kd7::test {
namespace {

TEST_F(Printout, ThePreviewHoldsTheShownBoxesWithTheirWidthsAndValues) {
    auto project = std::make_unique<KD7module>();
    project->building.Bv_Totalyta = 123.5f;
    // The printing window hands the page form the report variables' values.
    const DataContainer catalogue;
    ReportSources r;
    r.project = project.get();
    r.decimalSign = '.';
    src.reportValue = [&](Printing&, int n, int direction) { return HeaderVariableValue(catalogue, n, direction, r); };
    src.Bs_beskriv[1] = "Kv. Eken";
    PageHeaderDraft h;
    h.box[0] = {"Area", 1, 15, 52, 0, 0};  // report variable 52: the building's total floor area
    h.box[20] = {"Objekt", 1, 5, 0, 0, 0};
    h.box[1] = {"Ingen variabel", 1, 15, -1, 0, 0};
    h.box[2] = {"Dold", 2, 0, 0, 0, 0};  // any visibility but 1 hides
    const auto boxes = HeaderPreview(engine, h, src);
    ASSERT_TRUE(boxes[0].shown);
    EXPECT_EQ(boxes[0].caption, "Area");
    EXPECT_EQ(boxes[0].columns, 2);  // up to box 20 of its row
    EXPECT_EQ(boxes[0].value.substr(0, 5), "123.5") << boxes[0].value;
    EXPECT_EQ(boxes[20].value, "Kv. Eken");
    EXPECT_EQ(boxes[20].columns, 1);
    EXPECT_EQ(boxes[1].columns, 3);
    EXPECT_EQ(boxes[1].value, "–");  // no variable chosen
    EXPECT_FALSE(boxes[2].shown);
    EXPECT_FALSE(boxes[3].shown);
    // What the page form prints in a box is what the preview shows.
    EXPECT_EQ(HeaderFieldText(engine, src, 15, 52, 0), boxes[0].value);
    // Without the values the box is empty.
    src.reportValue = nullptr;
    EXPECT_EQ(HeaderFieldText(engine, src, 15, 52, 0), "");
}

// The sources every printing window takes carry the variables' values: the
// box prints the project's figure in the engine's number format; and the
// print date is the day the page is printed, never the form's unset date
// (1 January 2000, which most windows' printouts carried).
TEST_F(Printout, APrintedReportVariableBoxShowsTheProjectsValueAndTheDayOfPrinting) {
    auto project = std::make_unique<KD7module>();
    project->building.Bv_Totalyta = 123.5f;
    const FileState files;
    // Noon UTC: the same day in every time zone a test machine has.
    const FixedClock clock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 15} + std::chrono::hours{12});
    const PageFormSources printed = ReportPageSourcesOf(*project, files, clock);
    EXPECT_EQ(HeaderFieldText(engine, printed, 15, 52, 0).substr(0, 5), "123.5");
    EXPECT_EQ(HeaderFieldText(engine, printed, 15, -1, 0), "–");
    const std::string date = HeaderFieldText(engine, printed, 2, 0, 0);
    EXPECT_TRUE(date == "15 March 2026" || date == "2026-03-15") << date;
}

// A construction's heaviness prints as the page language's word for its class
// (a lower coefficient is a heavier construction).
TEST_F(Printout, AReportVariableBoxPrintsTheHeavinessWordOfThePagesLanguage) {
    Texts({{371, "Tung"}, {370, "Medel"}, {369, "Lätt"}});
    auto project = std::make_unique<KD7module>();
    project->building.Bv_Totalyta = 100;
    const FileState files;
    const FixedClock clock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 15} + std::chrono::hours{12});
    const struct {
        float roof;
        const char* word;
    } cases[] = {{0.0075f, "Tung"}, {0.02f, "Medel"}, {0.05f, "Lätt"}};
    for (const auto& c : cases) {
        project->building.Bv_Roof(1) = c.roof;  // report variable 61: the roof's heaviness
        const PageFormSources printed = ReportPageSourcesOf(*project, files, clock);
        EXPECT_EQ(HeaderFieldText(engine, printed, 15, 61, 0), c.word) << c.roof;
    }
}

}  // namespace
}  // namespace kd7::test
