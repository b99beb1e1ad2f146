#pragma once
// The facade description's logic without a window: a working copy of
// facade 0 of the facade-element tree as a list of rectangular parts with
// size and position, the active part, the moves past a neighbour, new
// parts, and OK, which puts the copy back into the tree. Nothing reaches
// the tree before `Commit`.
#include "model/envelope/facadetree/W_Facade.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class W_Facades;

class FacadeDescription {
public:
    explicit FacadeDescription(W_Facades& tree);

    W_Facade& facade() { return *copy_; }
    int ActIndex() const { return act_; }
    int Count() const { return copy_->ElementNrOf; }
    // A part kind's own name (the construction kinds), empty for others.
    static std::string ShortTypeName(int kind);
    // "name kind", with " (Används ej!)" for a part not in use.
    std::vector<std::string> Entries() const;

    void Select(int i);
    std::string Name() const;
    bool Used() const;
    // The boxes 0 width, 1 height, 2 area (shown only), 3 lowest point,
    // 4 placement from the left.
    std::string Field(int k) const;
    // Stores a typed number into box 0, 1, 3 or 4 of the active part;
    // nothing (false) for a text that is no number or a box that stores
    // nothing.
    bool SetField(int k, const std::string& typed);
    void SetUsed(bool used);
    void SetName(const std::string& name);
    // A new part at the end, which becomes the active one.
    int Add();
    // The active part changes places with the part that touches it on the
    // left (right) edge, within 0.1 m; false when there is none.
    bool LeftMove();
    bool RightMove();

    // OK: facade 0 of the tree becomes a copy of the working copy.
    void Commit(W_Facades& tree);

private:
    W_Element& active();
    const W_Element& active() const;
    std::shared_ptr<W_Facade> copy_;
    int act_ = 0;
};

}  // namespace kd7
