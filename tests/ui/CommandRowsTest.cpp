// Every room's command table against the menu tree it serves: a row that is
// no road names an item of the tree that runs a command (no menu, no control
// array), a road names none, no two rows share a name; and in the running
// program every such item has a command, from its room's row where it has
// one, except the items not built yet, which the window leaves out.
#include "analysis/gui/AnalysisCommands.h"
#include "climate/gui/ClimateCommands.h"
#include "model/envelope/gui/EnvelopeCommands.h"
#include "model/loads/gui/LoadsCommands.h"
#include "model/regulation/gui/RegulationCommands.h"
#include "model/supply/gui/SupplyCommands.h"
#include "model/ventilation/gui/VentilationCommands.h"
#include "output/gui/OutputCommands.h"
#include "results/gui/ResultCommands.h"
#include "solar/gui/SolarCommands.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MenuTree.h"
#include "ui/mainwindow/ProgramCommands.h"
#include "ui/print/PrintCommands.h"

#include <QAction>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

std::vector<CommandListing> EveryRoomsRows() {
    std::vector<CommandListing> all;
    for (auto rows : {AnalysisCommandRows, ClimateCommandRows, EnvelopeCommandRows, LoadsCommandRows, RegulationCommandRows,
                      SupplyCommandRows, VentilationCommandRows, ResultCommandRows, SolarCommandRows,
                      PrintCommandRows, ProgramCommandRows, OutputCommandRows}) {
        std::vector<CommandListing> r = rows();
        EXPECT_FALSE(r.empty());
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

// The items of the tree that run a command: neither a menu (the next item
// lies below it) nor a control array.
std::set<std::string> CommandItems() {
    std::set<std::string> out;
    const auto tree = MenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const bool menu = i + 1 < tree.size() && tree[i + 1].level > tree[i].level;
        if (!menu && tree[i].count == 0) out.insert(tree[i].name);
    }
    return out;
}

TEST(CommandRows, EveryRowNamesAnItemOrIsARoadAndNoTwoShareAName) {
    const std::set<std::string> items = CommandItems();
    std::map<std::string, std::string> seen;
    for (const CommandListing& r : EveryRoomsRows()) {
        SCOPED_TRACE(r.room + ": " + r.name);
        EXPECT_FALSE(r.room.empty());
        const auto [at, fresh] = seen.emplace(r.name, r.room);
        EXPECT_TRUE(fresh) << "also a row of " << at->second;
        if (Needs(r.needs, CommandNeeds::Road))
            EXPECT_EQ(FindMenuItem(r.name), nullptr) << "a road that is a menu item";
        else
            EXPECT_TRUE(items.count(r.name)) << "no menu item runs it";
    }
}

// What the program does not have: the window leaves these items out or
// shows them off. An item that gets its command leaves this list.
// - The design gives these items no action at all.
// - "Användare" and "Yttemperaturer" open windows the design names but does
//   not describe, "Värmeproduktion" (the older) the older heat-supply editor,
//   described only by what other windows take from it.
// - The two help items are hidden and disabled by their design.
const std::set<std::string> kNotBuilt = {
    "MNUEdit_insert", "MNUEdit_calc", "MNUEDit_mean", "MNU_Construc", "MNU_Construc_FasaddelarMaterial",
    "MNU_Construc_FasaddelarsFönster", "MNU_Construc_Fönster", "mnu_DistrubHeatgeneration", "MNURes_hava",
    "MNURes_cou", "MNUData_tabell",
    "MNUFile_ide", "mnutemsurf", "MNU_HeatGeneration_old",
    "MNUHelp_user", "MNUHelp_search",
};

struct CommandRowsDesk : test::DwellingDesktop {};

TEST_F(CommandRowsDesk, EveryMenuItemHasItsCommandAndEveryRowIsRegisteredUnderItsRoom) {
    std::map<std::string, MainWindow::RegisteredCommand> live;
    for (const MainWindow::RegisteredCommand& c : window->registeredCommands()) live.emplace(c.command.name, c);
    const std::vector<CommandListing> rows = EveryRoomsRows();
    std::set<std::string> needRegistry;
    for (const CommandListing& r : rows)
        if (Needs(r.needs, CommandNeeds::Registry)) needRegistry.insert(r.name);
    for (const std::string& name : CommandItems()) {
        SCOPED_TRACE(name);
        const auto it = live.find(name);
        if (kNotBuilt.count(name) || needRegistry.count(name)) {
            EXPECT_EQ(it, live.end()) << "built now: take it off the list";
            EXPECT_TRUE(std::count(window->missingItems().begin(), window->missingItems().end(), name));
            continue;
        }
        ASSERT_NE(it, live.end()) << "a menu item without a command";
        EXPECT_EQ(it->second.item, window->item(name));
        EXPECT_NE(it->second.item, nullptr);
    }
    // This desk has the project, the settings and the dialogs, not the registry.
    for (const CommandListing& r : rows) {
        SCOPED_TRACE(r.name);
        const auto it = live.find(r.name);
        if (Needs(r.needs, CommandNeeds::Registry)) {
            EXPECT_EQ(it, live.end());
            continue;
        }
        ASSERT_NE(it, live.end());
        EXPECT_EQ(it->second.command.room, r.room);
        EXPECT_EQ(Needs(it->second.command.needs, CommandNeeds::Road), it->second.item == nullptr);
    }
}

// "Känslighet" (the developers' item) says that the study is not in the
// program, in the program's language.
TEST_F(CommandRowsDesk, TheSensitivityItemSaysTheStudyIsNotInTheProgram) {
    QAction* a = window->item("MNUData_sens");
    ASSERT_NE(a, nullptr);
    ui.clear();
    a->trigger();
    const std::string said = texts->Strings(11883);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(ui.messages(), std::vector<std::string>{said});
}

}  // namespace
}  // namespace kd7
