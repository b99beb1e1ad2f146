#pragma once
// A room's commands as a table: one row per command, naming its menu item
// (or, for a road that is no menu item, the name the developer launcher and
// the windows run), the member of the room's command class that runs it and
// what it needs. A room's registration adds its rows and nothing else; the
// rows' listing is what the menu check and the user-session crawl read.
#include "ui/commands/CommandTable.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kd7 {

template <class Room>
struct CommandRow {
    const char* name;
    void (Room::*run)();
    CommandNeeds needs = CommandNeeds::None;
    // Where the menus' own states do not decide it: when it is enabled, and
    // the tooltip while it is off.
    bool (Room::*enabled)() = nullptr;
    std::string (Room::*whyOff)() = nullptr;
};

// The rows of a room as they read, without a main window to run them.
template <class Room>
std::vector<CommandListing> ListRows(const char* room, std::span<const CommandRow<Room>> rows) {
    std::vector<CommandListing> out;
    out.reserve(rows.size());
    for (const CommandRow<Room>& r : rows) out.push_back({r.name, room, r.needs});
    return out;
}

// The rows into the table, run by `self`; a row that needs a service the
// program lacks (`available`: the project, settings, registry and dialogs it
// has) is left out, as its menu item then is.
template <class Room>
void AddRows(CommandTable& table, Room& self, const char* room, std::span<const CommandRow<Room>> rows,
             CommandNeeds available) {
    constexpr unsigned kServices = static_cast<unsigned>(CommandNeeds::Project | CommandNeeds::Settings |
                                                         CommandNeeds::Registry | CommandNeeds::Dialogs);
    for (const CommandRow<Room>& r : rows) {
        const unsigned wanted = static_cast<unsigned>(r.needs) & kServices;
        if ((wanted & static_cast<unsigned>(available)) != wanted) continue;
        Room* room_ = &self;
        table.add(r.name, [room_, run = r.run] { (room_->*run)(); }, room, r.needs);
        if (r.enabled) {
            std::function<std::string()> why;
            if (r.whyOff) why = [room_, w = r.whyOff] { return (room_->*w)(); };
            table.enableWhen(r.name, [room_, e = r.enabled] { return (room_->*e)(); }, std::move(why));
        }
    }
}

}  // namespace kd7
