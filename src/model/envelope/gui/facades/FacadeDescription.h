#pragma once
// The facade description's logic without a window: a working copy of
// facade 0 of the facade-element tree as a list of rectangular parts with
// size and position, the active part, the moves past a neighbour, new
// parts, and OK, which puts the copy back into the tree. Nothing reaches
// the tree before `Commit`.
#include "base/Texts.h"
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
    // A part kind's own name (the construction kinds) in the language of
    // `text`, empty for others.
    static std::string ShortTypeName(int kind, const Texts& text = {});
    // "name kind", with " (Används ej!)" for a part not in use.
    std::vector<std::string> Entries(const Texts& text = {}) const;

    void Select(int i);
    std::string Name() const;
    bool Used() const;
    // The boxes 0 width, 1 height, 2 area (shown only), 3 lowest point,
    // 4 placement from the left; 5 the facade's normal from south and 6 its
    // tilt, in degrees.
    std::string Field(int k) const;
    // Stores a typed number into box 0, 1, 3 or 4 of the active part, or 5
    // or 6 of the facade; nothing (false) for a text that is no number, an
    // angle out of its range or a box that stores nothing.
    bool SetField(int k, const std::string& typed);
    void SetUsed(bool used);
    void SetName(const std::string& name);
    // A new part at the end, which becomes the active one.
    int Add();
    // The active part changes places with the part that touches it on the
    // left (right) edge, within 0.1 m; false when there is none.
    bool LeftMove();
    bool RightMove();
    // The same upwards (downwards): the part whose bottom (top) edge meets
    // the active part's top (bottom) edge within 0.1 m, among the parts
    // that stand over or under it.
    bool UpMove();
    bool DownMove();
    // Takes out the active part; the one after it (or before, at the end)
    // becomes active. The last part stays (false).
    bool Remove();
    // The facade's area: the rectangles of the parts in use, in m².
    double UsedArea() const;
    // The first part (lowest index) whose rectangle holds the point (x, y)
    // in metres of the drawing, nothing outside every part.
    std::optional<int> PartAt(double x, double y) const;
    // The same for a press at pixel (px, py) of a drawing `w` × `h` pixels
    // made by the facade's DrawWall (0.1 m margin all round).
    std::optional<int> PartAtPixel(double px, double py, double w, double h) const;

    // OK: facade 0 of the tree becomes a copy of the working copy.
    void Commit(W_Facades& tree);

private:
    W_Element& active();
    const W_Element& active() const;
    std::shared_ptr<W_Facade> copy_;
    int act_ = 0;
};

}  // namespace kd7
