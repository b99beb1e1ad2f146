#pragma once
// The door editor ("Portar") without its window: door area and U-value per
// facade (0 south, 1 east, 2 west, 3 north), each either per facade or one
// value for all. It edits the construction overview's draft at its OK only.
#include <array>
#include <string>

namespace kd7 {

class ConstructionOverview;

class DoorPresenter {
public:
    explicit DoorPresenter(ConstructionOverview& overview);

    std::array<std::string, 4> area, uval;  // the fields' texts
    bool equalArea = false, equalU = false;   // one value for all facades
    // The question shown: 0 none, 1 areas, 2 U-values.
    int pending = 0;

    // The equal-for-all buttons: switching back to per facade is at once,
    // to equal for all it asks first (the question panel).
    void equalAreaClicked();
    void equalUClicked();
    void answer(bool yes);

    // Stores into the draft (false, after telling, when a field holds no
    // number; nothing is stored then). Only a change (more than a
    // thousandth, or a flag) adds the doors to the changed parts.
    bool ok();
    bool changed = false;

private:
    ConstructionOverview& overview_;
};

}  // namespace kd7
