#pragma once
// The arithmetic behind the small window helpers every window uses: where a
// window goes inside or beside the main window, the "input changed" mark,
// and one size classification. Plain C++ so that the rules are tested
// without a display; the windows apply the results.
#include "base/Texts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class UserDialogs;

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

// One change of a main-window menu item: made visible (or hidden), or
// enabled (or disabled). The main window applies a list in its order.
struct MenuChange {
    enum What { Visible, Enabled } what;
    std::string_view name;  // the item's name in the main window
    bool on;
    bool operator==(const MenuChange&) const = default;
};

// The project menus once a project is active (`MainMenuStates`; the main
// window's load calls it with the default true). False changes nothing.
// The energy view is offered only while no print dialog has chosen a
// diagram mode (`PrintDiagramMode` 0).
std::vector<MenuChange> MainMenuStates(std::int16_t printDiagramMode, bool projectActive = true);
// An input window opens: the five top menus go off so that no second input
// or calculation starts underneath it.
std::vector<MenuChange> DisableMainMenus();
// The input window has closed: the five top menus come back.
std::vector<MenuChange> EnableMainMenus(std::int16_t printDiagramMode);

// `RunMode`: 0 interactive start, 1 the other start mode, -99 the program is
// to end. Ending in mode 0 calls `endProgram` (the main window's end); in
// mode 1 or -99 only -99 is set and the caller goes on until its next check
// of the mode; any other mode does nothing.
void EndProgram(std::int16_t& RunMode, const std::function<void()>& endProgram);

// Where a fatal fault came from. A calculation fault is reported and the
// program stays: the user keeps the project and can save it.
enum class FaultOrigin { Start, Calculation };

// A fault the program cannot go on from: text 1335, the description, title
// 1336; then `EndProgram` unless the fault came from a calculation.
void ReportFatalError(UserDialogs& ui, const kd7::Texts& text, std::string_view description,
                      FaultOrigin origin, std::int16_t& RunMode, const std::function<void()>& endProgram);

}  // namespace kd7
