#pragma once
// The menu commands of the program, each registered by the room whose
// window or routine it runs: the menu item it sits in (the item's name in
// the menu tree), what it does, and, where the menus' own states do not
// decide it, when it is enabled and why not. The main window builds its
// menus from the tree and wires every item found here; an item with no
// command is not built yet.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// What a command needs before it runs, as its room's table row says.
enum class CommandNeeds : unsigned {
    None = 0,
    // An open project session; without one the row is left out.
    Project = 1,
    // The program's settings; without them the row is left out.
    Settings = 2,
    // A current result: the command calculates first when the last run is stale.
    Result = 4,
    // Its window opens modal over the main window.
    ModalParent = 8,
    // No menu item: the developer launcher's or a window's road to the room.
    Road = 16,
    // The program's registry store; without it the row is left out.
    Registry = 32,
    // The program's file and message dialogs; without them the row is left out.
    Dialogs = 64,
};
constexpr CommandNeeds operator|(CommandNeeds a, CommandNeeds b) {
    return static_cast<CommandNeeds>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Needs(CommandNeeds set, CommandNeeds need) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(need)) != 0;
}

// One registered command as the table lists it: its name (the menu item's,
// or a road's), the room that registered it (empty: the main window's own
// or a room not yet in rows) and what it needs.
struct CommandListing {
    std::string name;
    std::string room;
    CommandNeeds needs = CommandNeeds::None;
};

struct Command {
    std::function<void()> run;
    std::string room;
    CommandNeeds needs = CommandNeeds::None;
    // Empty: the item keeps the state the menus give it.
    std::function<bool()> enabled;
    // The tooltip while the rule keeps it off.
    std::function<std::string()> whyOff;
};

class CommandTable {
public:
    // The action of an item, made when first named (a later assignment
    // replaces an earlier one).
    std::function<void()>& operator[](const std::string& item) { return commands_[item].run; }
    void add(const std::string& item, std::function<void()> run) { commands_[item].run = std::move(run); }
    // A room's table row.
    void add(const std::string& item, std::function<void()> run, const std::string& room, CommandNeeds needs);
    // The rule that decides whether the item is enabled, applied at every
    // activation of the main window.
    void enableWhen(const std::string& item, std::function<bool()> rule, std::function<std::string()> whyOff = {});

    std::size_t count(const std::string& item) const;
    const Command* find(const std::string& item) const;
    // Runs the item's action; false when it has none.
    bool run(const std::string& item) const;
    std::vector<std::string> names() const;
    // Every registered command, in name order.
    std::vector<CommandListing> listing() const;
    // The rule of an item: nullopt when it has none.
    std::optional<bool> enabledByRule(const std::string& item) const;

    // What the registering rooms keep for the program run (the places their
    // windows remember, the contexts their actions capture): they live as
    // long as the table.
    void keep(std::shared_ptr<void> kept) { kept_.push_back(std::move(kept)); }
    // Called after every change of project (a run, a new or opened project):
    // open views that show the run redraw. `calculated`: a run has just ended.
    void afterProjectChange(std::function<void(bool calculated)> hook) { after_.push_back(std::move(hook)); }
    void projectChanged(bool calculated) const;

private:
    std::map<std::string, Command> commands_;
    std::vector<std::function<void(bool)>> after_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace kd7
