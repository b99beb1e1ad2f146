// The main window's menu states per situation, the end of the program by
// run mode and the fatal-error report.
#include "platform/UserDialogs.h"
#include "settings/startup/WindowHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace kd7 {
namespace {

}  // namespace

// Readable failures: "Visible MNUFile on".
void PrintTo(const MenuChange& c, std::ostream* os) {
    *os << (c.what == MenuChange::Visible ? "Visible " : "Enabled ") << c.name << (c.on ? " on" : " off");
}

namespace {

// Finds the change at whatever position it stands, so unlike the vector comparison in the next
// test it says nothing of order or of extra entries.
bool Has(const std::vector<MenuChange>& changes, MenuChange c) {
    return std::find(changes.begin(), changes.end(), c) != changes.end();
}

TEST(MenuStates, WhatEachSituationChanges) {
    using M = MenuChange;
    struct Row {
        const char* situation;
        std::vector<MenuChange> changes;
        std::vector<MenuChange> expected;  // in this order, nothing more
    };
    // The entries that both project rows share. The vectors are compared element by element, so a
    // menu added to MainMenuStates must be added here at the same position.
    const std::vector<M> projectMenus = {
        {M::Visible, "MNULoc", true},        {M::Visible, "MNUBuilding", true},  {M::Visible, "MNUVkv", true},
        {M::Visible, "MNUPrint", true},      {M::Visible, "MNU11", true},        {M::Visible, "MNUFile_save", true},
        {M::Visible, "MNUFile_save_as", true}, {M::Visible, "MNUData", true},    {M::Visible, "MNUFile", true},
        {M::Visible, "MNUFile_id", true},    {M::Visible, "MNUEDit_m15", true},  {M::Visible, "MNUHelp_aboat", true},
        {M::Visible, "MNUFileExport", true}};
    // Takes the vector by value, so projectMenus itself stays unchanged and can be extended twice,
    // with a different last entry for the two print modes.
    auto with = [](std::vector<M> v, M last) {
        v.push_back(last);
        return v;
    };
    // The number passed in is the print mode: 0 shows MNUHelp_ShowEnergy, while 4 and 2 hide it.
    // Without a project the list is empty, which means no menu is changed, not that menus are
    // hidden. DisableMainMenus greys five menus through Enabled; EnableMainMenus turns the same
    // five on again and then sets MNUHelp_ShowEnergy anew from the print mode.
    const Row rows[] = {
        {"project active", MainMenuStates(0), with(projectMenus, {M::Visible, "MNUHelp_ShowEnergy", true})},
        {"project active, print mode chosen", MainMenuStates(4),
         with(projectMenus, {M::Visible, "MNUHelp_ShowEnergy", false})},
        {"no project", MainMenuStates(0, false), {}},
        {"input window open", DisableMainMenus(),
         {{M::Enabled, "MNUFile", false},
          {M::Enabled, "MNUFile_id", false},
          {M::Enabled, "MNULoc", false},
          {M::Enabled, "MNUBuilding", false},
          {M::Enabled, "MNUData", false}}},
        {"input window closed", EnableMainMenus(0),
         {{M::Enabled, "MNUFile", true},
          {M::Enabled, "MNUFile_id", true},
          {M::Enabled, "MNULoc", true},
          {M::Enabled, "MNUBuilding", true},
          {M::Enabled, "MNUData", true},
          {M::Visible, "MNUHelp_ShowEnergy", true}}},
        {"input window closed, print mode chosen", EnableMainMenus(2),
         {{M::Enabled, "MNUFile", true},
          {M::Enabled, "MNUFile_id", true},
          {M::Enabled, "MNULoc", true},
          {M::Enabled, "MNUBuilding", true},
          {M::Enabled, "MNUData", true},
          {M::Visible, "MNUHelp_ShowEnergy", false}}},
    };
    for (const Row& r : rows) EXPECT_EQ(r.changes, r.expected) << r.situation;
}

TEST(MenuStates, TheEditMenuIsNeverTouched) {
    for (const auto& changes : {MainMenuStates(0), MainMenuStates(1), DisableMainMenus(), EnableMainMenus(0)}) {
        EXPECT_FALSE(Has(changes, {MenuChange::Visible, "MNUEdit", true}));
        EXPECT_FALSE(Has(changes, {MenuChange::Enabled, "MNUEdit", false}));
        // The two checks above name one exact change apiece; this loop also catches the other
        // combinations, such as MNUEdit enabled or made invisible. Wrapping the name in
        // std::string makes it a comparison of characters rather than of pointers.
        for (const MenuChange& c : changes) EXPECT_NE(std::string(c.name), "MNUEdit");
    }
}

// Mode 0 calls the end once and keeps its value. Mode 1 becomes -99 without a call, and the other
// modes tried, -99 among them, are left as they are.
TEST(EndProgram, ByRunMode) {
    struct Row {
        std::int16_t mode;
        int ends;             // calls of the main window's end
        std::int16_t after;   // the mode afterwards
    } rows[] = {{0, 1, 0}, {1, 0, -99}, {-99, 0, -99}, {2, 0, 2}, {-1, 0, -1}};
    for (const Row& r : rows) {
        // EndProgram writes the new mode back into its argument, so it gets a copy and r.mode
        // still names the row when a check fails.
        std::int16_t mode = r.mode;
        int ends = 0;
        EndProgram(mode, [&] { ++ends; });
        EXPECT_EQ(ends, r.ends) << r.mode;
        EXPECT_EQ(mode, r.after) << r.mode;
    }
    // Mode 1 only asks for the end; a second call still does not end.
    std::int16_t mode = 1;
    int ends = 0;
    EndProgram(mode, [&] { ++ends; });
    // This call meets the -99 the first one left, and that mode neither ends nor changes.
    EndProgram(mode, [&] { ++ends; });
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(mode, -99);
}

TEST(ReportFatalError, TellsAndEndsOnlyAStartFault) {
    // Stands in for the language table: 1335 is the text before the fault, 1336 the window title,
    // and other numbers come back as a placeholder such as <12>.
    auto text = [](int n) { return n == 1335 ? std::string("Serious error: ") : n == 1336 ? std::string("Closing") : "<" + std::to_string(n) + ">"; };
    {
        ScriptedUserDialogs ui;
        std::int16_t mode = 0;
        int ends = 0;
        ReportFatalError(ui, text, "no main window", FaultOrigin::Start, mode, [&] { ++ends; });
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].text, "Serious error: no main window\n");
        EXPECT_EQ(ui.said()[0].title, "Closing");
        EXPECT_EQ(ends, 1);
    }
    {
        ScriptedUserDialogs ui;
        std::int16_t mode = 0;
        int ends = 0;
        // The same mode 0 as in the start fault above, but a fault in a calculation is told
        // without ending the program or touching the mode.
        ReportFatalError(ui, text, "division by zero", FaultOrigin::Calculation, mode, [&] { ++ends; });
        EXPECT_TRUE(ui.saidContaining("division by zero"));
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(mode, 0);
    }
    {
        // No language texts yet: the message still says what happened.
        ScriptedUserDialogs ui;
        std::int16_t mode = 1;
        // Here the text function has placeholders for all numbers, and they must not reach the
        // user. Mode 1 turns into -99 without a call of the end, so the callback can be empty.
        ReportFatalError(ui, [](int n) { return "<" + std::to_string(n) + ">"; }, "bad", FaultOrigin::Start, mode, {});
        EXPECT_TRUE(ui.saidContaining("bad"));
        EXPECT_FALSE(ui.saidContaining("<1335>"));
        EXPECT_EQ(mode, -99);
    }
}

}  // namespace
}  // namespace kd7
