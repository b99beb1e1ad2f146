#pragma once
// The building's type of use, its climate zone on the regulation's
// three-zone map and, for dwellings, its number of apartments ("Byggnad").
// Each opening reads the project afresh; OK stores, Cancel stores nothing.
#include "base/Texts.h"
#include "editors/EditorCommit.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

struct LoadState;
struct RegulationInput;
class UserDialogs;

class BuildingTypeEditor {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        EditorCommitHooks hooks;
    };

    BuildingTypeEditor(LoadState& loads, RegulationInput& regulation, Services services);

    static const std::vector<std::string>& Types();
    // The types as the list shows them, in the language of `text` (the
    // built-in names without one). The window stores the position, never
    // the shown name, so a project reads the same in every language.
    static std::vector<std::string> TypeNames(const kd7::Texts& text);
    static const std::vector<std::string>& Zones();
    // The count box belongs to dwellings only.
    static bool CountShown(int type) { return type == 2; }

    // What the window shows on opening: a stored type or zone outside its
    // list opens "ospecifierad".
    struct Form {
        int type = 0, zone = 0;
        std::string count;
    };
    Form Open() const;
    // OK: false (after telling the user) when the count is not a whole
    // number that fits; nothing is then stored.
    bool Ok(const Form& f);
    const kd7::Texts& text() const { return s_.text; }

private:
    LoadState& loads_;
    RegulationInput& regulation_;
    Services s_;
};

}  // namespace kd7
