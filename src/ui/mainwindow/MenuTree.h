#pragma once
// The main window's menu tree as data: every item's name, its place (the
// level below the item before it), its caption's text number and design
// caption, shortcut key, state when the window is made, and the window it
// opens. The main window builds its Qt menus from this table; the locking
// rules and the item states are plain C++ here, so that they are tested
// without a display.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace kd7 {

struct MenuItemSpec {
    int level;           // 0 on the menu bar, 1 in a menu, 2 in its submenu, ...
    const char* name;    // the item's name, also its object name
    int text;            // language text of the caption (0: set at run time)
    const char* design;  // the design caption (Swedish)
    const char* key;     // shortcut ("Ctrl+P", "F9"), "" for none
    bool hidden;         // hidden when the window is made
    bool disabled;       // disabled when the window is made
    bool checked;        // ticked when the window is made
    bool onBar;          // a command placed directly on the menu bar
    const char* window;  // the window the item opens; "" for an item that acts directly
    int count;           // items of a control array (the recent files): 15; else 0
};

// The whole tree in menu order.
std::span<const MenuItemSpec> MenuTree();
// The item of a name; nullptr when there is none.
const MenuItemSpec* FindMenuItem(const std::string& name);
// The name of the parent of item i of the tree ("" for a top-level item).
std::string MenuParentOf(std::size_t i);

// The menus that the start-choice window locks while it is open, in order.
std::span<const char* const> LockedMenus();

// Locking the top menus (`LOCKME`, `UNLOCKME`): the enabled states are
// saved and the menus disabled; unlocking puts back the states of the last
// lock (all disabled before any lock), so a menu disabled before the lock
// stays disabled.
class MenuLock {
public:
    using Get = std::function<bool(const std::string&)>;
    using Set = std::function<void(const std::string&, bool)>;
    void Lock(const Get& enabled, const Set& setEnabled);
    void Unlock(const Set& setEnabled) const;

private:
    std::vector<bool> LockedMenuStates = std::vector<bool>(LockedMenus().size(), false);
};

// The diagram type an item of the diagram-type submenu chooses; nothing
// for other items. Only the climate-temperature diagram (0) shows the
// energy item.
bool DiagramTypeOf(const std::string& item, int& type);

}  // namespace kd7
