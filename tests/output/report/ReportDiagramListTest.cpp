// The diagram list of a report: add and cancel, the name check on OK, and
// deletions that keep every other diagram whole and in order.
#include "output/report/ReportDiagramList.h"

#include <gtest/gtest.h>

namespace {

using namespace kd7;

// Each field is worked out from n, so a diagram that is mixed up, shifted or half copied differs
// from its neighbours. For n = 4, staples is 1 + 4 % 5 = 5 and levels is 1 + 6 % 5 = 2; over n =
// 0..4 no two diagrams share either count.
ReportDiagram Diagram(int n) {
    ReportDiagram g = ReportDiagramList::NewDiagram();
    g.mallName = "G" + std::to_string(n);
    g.name = "chart" + std::to_string(n) + ".KD7ReportDiagram";
    g.staples = 1 + n % 5;
    g.levels = 1 + (n + 2) % 5;
    g.staple[1] = {n, "staple of " + std::to_string(n), n % 2};
    // Filled even where the counts don't reach it: n = 0 has one staple, n = 3 one level.
    g.level[2][3] = {n * 1000, "Level" + std::to_string(n), 1, "info"};
    g.yAxis = {n, n + 1, n + 2, n + 3, n + 4};
    return g;
}

TEST(ReportDiagramList, AddAndCancelLeaveTheListAsItWas) {
    ReportDefinition d;
    d.variables = {{"Heat", 1001, "", "", ""}};
    ReportDiagramList list(d);
    list.BeginAdd();
    EXPECT_EQ(list.Draft().staples, 2);
    EXPECT_EQ(list.Draft().level[5][5].name, "1");
    EXPECT_EQ(list.Draft().staple[2].text, "New version");
    list.Draft().staples = 5;
    list.Cancel();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Accept("G", "f"));  // nothing open
    // The next Add starts again from the defaults.
    list.BeginAdd();
    EXPECT_EQ(list.Draft().staples, 2);
    std::string why;
    // "Heat" is a variable, not a diagram: names are checked across both kinds.
    EXPECT_FALSE(list.Accept("Heat", "f", &why));
    EXPECT_EQ(why, "Name (Heat) already exist!");
    // The literal is split because \xA4 followed directly by b would be read as one longer hex
    // escape.
    EXPECT_FALSE(list.Accept("a\xC2\xA4" "b", "f", &why));
    EXPECT_NE(why.find("You cant use the"), std::string::npos) << why;
    EXPECT_NE(why.find("Name (a\xC2\xA4" "b) already exist!"), std::string::npos) << why;
    EXPECT_EQ(list.Count(), 0);
    // No new BeginAdd is needed here, since a refused Accept leaves the draft open.
    ASSERT_TRUE(list.Accept("G1", "one.KD7ReportDiagram"));
    EXPECT_EQ(list.Rows(), std::vector<std::string>{"G1 - one.KD7ReportDiagram"});
    // Editing under its own name needs no check; another's name is refused.
    list.BeginAdd();
    ASSERT_TRUE(list.Accept("G2", "two"));
    ASSERT_TRUE(list.BeginEdit(0));
    EXPECT_TRUE(list.Accept("G1", "other"));
    ASSERT_TRUE(list.BeginEdit(1));
    EXPECT_FALSE(list.Accept("G1", "x"));
    // The refused edit worked on the draft, so the stored diagram keeps its file name.
    EXPECT_EQ(d.diagrams[1].name, "two");
    EXPECT_FALSE(list.BeginEdit(std::nullopt, &why));
    EXPECT_EQ(why, "You must first select a graph");
}

TEST(ReportDiagramList, DeletingKeepsTheOthersWholeAndInOrder) {
    // First, middle and last position.
    for (int removed : {0, 2, 4}) {
        ReportDefinition d;
        for (int n = 0; n < 5; ++n) d.diagrams.push_back(Diagram(n));
        // A copy, because the list changes d.diagrams in place.
        const std::vector<ReportDiagram> before = d.diagrams;
        ReportDiagramList list(d);
        EXPECT_EQ(list.DeleteQuestion(removed),
                  "Do you want to delete Graphid:G" + std::to_string(removed) + " - chart" + std::to_string(removed) +
                      ".KD7ReportDiagram");
        ASSERT_TRUE(list.Delete(removed));
        std::vector<ReportDiagram> expected = before;
        expected.erase(expected.begin() + removed);
        EXPECT_EQ(d.diagrams, expected) << removed;
        EXPECT_EQ(list.Count(), 4);
    }
    ReportDefinition d;
    ReportDiagramList list(d);
    // Deleting from an empty list returns false.
    EXPECT_FALSE(list.Delete(0));
}

}  // namespace
