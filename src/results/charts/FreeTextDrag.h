#pragma once
// The drag of a free text box over a diagram: the pointer's place and the
// box's place when the button went down; while the button is held the box
// follows the pointer by the distance it moved. A move without a press
// before it moves nothing.
#include <optional>
#include <utility>

namespace kd7 {

class FreeTextDrag {
public:
    static constexpr double kNoDrag = -9;

    void Down(double x, double y, double left, double top) {
        startX_ = x, startY_ = y, left_ = left, top_ = top;
    }
    // The box's new left and top for the pointer at (x, y); nothing without a drag.
    std::optional<std::pair<double, double>> Move(double x, double y) const {
        if (startX_ == kNoDrag) return std::nullopt;
        return std::pair{left_ + (x - startX_), top_ + (y - startY_)};
    }
    void Up() { startX_ = kNoDrag; }
    bool Dragging() const { return startX_ != kNoDrag; }

private:
    double startX_ = kNoDrag, startY_ = 0, left_ = 0, top_ = 0;
};

}  // namespace kd7
