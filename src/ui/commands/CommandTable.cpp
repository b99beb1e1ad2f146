/*
 * Keeps the commands in a map by item name and answers questions about them. An entry can come
 * into being through its action or through its rule, whichever is set first, so the counting,
 * listing and running methods pass over an entry without an action, while `find` returns it. The
 * `CommandContext` methods at the end pass a room's requests on to the main window or the session.
 */
#include "ui/commands/CommandTable.h"

#include "print/PageForm.h"
#include "session/ProjectSession.h"
#include "ui/commands/CommandHost.h"

#include <QAction>
#include <QApplication>

namespace kd7 {

void CommandTable::enableWhen(const std::string& item, std::function<bool()> rule,
                              std::function<std::string()> whyOff) {
    Command& c = commands_[item];
    c.enabled = std::move(rule);
    c.whyOff = std::move(whyOff);
}

// Replaces the action, room and needs but leaves a rule set earlier by `enableWhen` in force.
void CommandTable::add(const std::string& item, std::function<void()> run, const std::string& room,
                       CommandNeeds needs) {
    Command& c = commands_[item];
    c.run = std::move(run);
    c.room = room;
    c.needs = needs;
}

std::size_t CommandTable::count(const std::string& item) const {
    const auto it = commands_.find(item);
    return it != commands_.end() && it->second.run ? 1 : 0;
}

const Command* CommandTable::find(const std::string& item) const {
    const auto it = commands_.find(item);
    return it == commands_.end() ? nullptr : &it->second;
}

bool CommandTable::run(const std::string& item) const {
    const Command* c = find(item);
    if (!c || !c->run) return false;
    // A copy: the action may replace its own entry.
    const auto action = c->run;
    action();
    return true;
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : commands_)
        if (c.run) out.push_back(name);
    return out;
}

std::vector<CommandListing> CommandTable::listing() const {
    std::vector<CommandListing> out;
    for (const auto& [name, c] : commands_)
        if (c.run) out.push_back({name, c.room, c.needs});
    return out;
}

// nullopt leaves the state to the menus, while false is a rule's own answer.
std::optional<bool> CommandTable::enabledByRule(const std::string& item) const {
    const Command* c = find(item);
    if (!c || !c->enabled) return std::nullopt;
    return c->enabled();
}

void CommandTable::projectChanged(bool calculated) const {
    // A hook must not add another while this loop runs, since growing the vector invalidates the
    // iteration.
    for (const auto& hook : after_) hook(calculated);
}

void CommandContext::calculateBusy(const std::string& changedInput, int times) {
    // Override cursors stack, so each one set needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->Calculate(changedInput, times);
    QApplication::restoreOverrideCursor();
}

PageFormSources CommandContext::resultPageSources() const { return host_.resultPageSources(); }

void CommandContext::setVisible(const char* name, bool visible) {
    if (QAction* a = item(name)) a->setVisible(visible);
}

void CommandContext::setEnabled(const char* name, bool enabled) {
    if (QAction* a = item(name)) a->setEnabled(enabled);
}

}  // namespace kd7
