/*
 * Holds the door texts for four facades and moves them between the overview's draft and the
 * editor. The constructor fills the texts, the click methods and `answer` switch between one value
 * for all and one per facade, and `ok` writes back. `ok` first reads and checks all boxes into
 * local arrays and only then touches the draft, so a refusal leaves the draft as it was.
 */
#include "model/envelope/gui/constructions/DoorPresenter.h"

#include "base/NumberFormats.h"
#include "base/Texts.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "platform/UserDialogs.h"

#include <cmath>

namespace kd7 {

DoorPresenter::DoorPresenter(ConstructionOverview& overview) : overview_(overview) {
    const BuildingInput& b = overview_.draft.building;
    for (int k = 0; k < 4; ++k) {
        area[static_cast<std::size_t>(k)] = overview_.shown(b.Bv_PortArea(k), kAreaDecimals);
        uval[static_cast<std::size_t>(k)] = overview_.shown(b.Bv_PortUVal(k), kUValueDecimals);
    }
    // The flags are read before the boxes are evened out: with a flag set, the first facade's text
    // replaces the other three, whatever the draft holds for them.
    equalArea = b.Bv_PortFlag(0) == 1;
    equalU = b.Bv_PortFlag(1) == 1;
    if (equalArea) area = {area[0], area[0], area[0], area[0]};
    if (equalU) uval = {uval[0], uval[0], uval[0], uval[0]};
}

// Turning the setting on only records the question in `pending`; `equalArea` stays false until
// `answer(true)`, because evening out overwrites three of the typed texts.
void DoorPresenter::equalAreaClicked() {
    if (equalArea) equalArea = false;
    else pending = 1;
}

void DoorPresenter::equalUClicked() {
    if (equalU) equalU = false;
    else pending = 2;
}

// A no clears the question and changes nothing else. A yes with no question pending has no effect
// either.
void DoorPresenter::answer(bool yes) {
    if (yes && pending == 1) {
        equalArea = true;
        area = {area[0], area[0], area[0], area[0]};
    } else if (yes && pending == 2) {
        equalU = true;
        uval = {uval[0], uval[0], uval[0], uval[0]};
    }
    pending = 0;
}

// Area and U-value are shared independently. With `equalArea` on and `equalU` off, door 2 takes
// its area from box 0 and its U-value from box 2.
bool DoorPresenter::ok() {
    const BuildingInput& b0 = overview_.draft.building;
    std::array<double, 4> a{}, u{};
    for (int k = 0; k < 4; ++k) {
        // With one value for all doors every door takes the first box.
        const int i = equalArea ? 0 : k, j = equalU ? 0 : k;
        // An emptied box is no value: refused by name, never read as 0.
        const std::string& typedArea = area[static_cast<std::size_t>(i)];
        const std::string& typedU = uval[static_cast<std::size_t>(j)];
        // The stored value passed along belongs to the same box as the text, so it uses `i` and
        // not `k`; the U-value below uses `j` likewise.
        const auto x = ConstructionOverview::blank(typedArea) ? std::nullopt
                                                              : overview_.kept(typedArea, b0.Bv_PortArea(i), kAreaDecimals);
        const auto y = ConstructionOverview::blank(typedU) ? std::nullopt
                                                           : overview_.kept(typedU, b0.Bv_PortUVal(j), kUValueDecimals);
        const Texts said = [this](int n) { return overview_.languageText(n); };
        const std::string facade = overview_.languageText(336 + k);
        if (!x) {
            overview_.refuseBox(TextWith(said, 20912, "Portarea mot %1", {facade}), typedArea);
            return false;
        }
        if (!y) {
            overview_.refuseBox(TextWith(said, 20913, "U-värde för portar mot %1", {facade}), typedU);
            return false;
        }
        a[static_cast<std::size_t>(k)] = *x;
        u[static_cast<std::size_t>(k)] = *y;
    }
    // The negative check runs once all eight values have been read. The U-values are checked only
    // if the areas pass, so the user is told of one fault at a time.
    if (overview_.refusedNegative({a[0], a[1], a[2], a[3]}, 1978, 1979) ||
        overview_.refusedNegative({u[0], u[1], u[2], u[3]}, 2050, 2051))
        return false;
    EnvelopeDraft& d = overview_.draft;
    BuildingInput& b = d.building;
    changed = false;
    // The value is written even when the difference is too small to count as a change: 1.2
    // becoming 1.2005 is stored but leaves `changed` as it is.
    auto put = [this](float& into, double v) {
        if (std::fabs(v - static_cast<double>(into)) > 0.001) changed = true;
        into = static_cast<float>(v);
    };
    for (int k = 0; k < 4; ++k) {
        put(b.Bv_PortArea(k), a[static_cast<std::size_t>(k)]);
        put(b.Bv_PortUVal(k), u[static_cast<std::size_t>(k)]);
    }
    const std::int16_t fa = equalArea ? 1 : 0, fu = equalU ? 1 : 0;
    // The flags must be compared before the two assignments below overwrite the old ones.
    if (b.Bv_PortFlag(0) != fa || b.Bv_PortFlag(1) != fu) changed = true;
    b.Bv_PortFlag(0) = fa;
    b.Bv_PortFlag(1) = fu;
    // The name stands alone when the list is empty and is appended otherwise, so "Tak" becomes
    // "Tak - Port".
    if (changed) d.changedParts = d.changedParts.empty() ? "Portar" : d.changedParts + " - Port";
    return true;
}

}  // namespace kd7
