#pragma once
// The arithmetic behind the small window helpers every window uses: where a
// window goes inside or beside the main window, the "input changed" mark,
// and one size classification. Plain C++ so that the rules are tested
// without a display; the windows apply the results.
#include <cstdint>

namespace kd7 {

struct WindowBox {
    double left = 0, top = 0, width = 0, height = 0;  // twips
};

// A window centred in its parent (a child window: Left 0 when the parent is
// not wider; a free window: beside the parent's own position) or, with any
// other mode than 1, centred on the screen.
WindowBox PlaceMDIChild(int mode, WindowBox window, const WindowBox& main, bool isChild, double screenWidth,
                        double screenHeight);

// The small message windows: centred over the main window, 50 twips to the
// left and 300 up; a main window narrower than the message gives a negative
// left.
WindowBox CentreMessage(WindowBox window, const WindowBox& main);

// Writes `value` into `target` and marks the input changed only when they
// differ; equal values leave the mark as it was.
template <typename T, typename U>
void SetIfChanged(std::int16_t& inputChanged, T& target, const U& value) {
    if (!(target == value)) {
        inputChanged = -1;
        target = value;
    }
}

// 1 below 300 000, 3 above 1 250 000, else 2.
std::int16_t SizeClass(double value);

}  // namespace kd7
