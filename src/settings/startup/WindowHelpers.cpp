/*
 * Computes window positions, menu changes and the course of a fatal error without touching a
 * window itself. The placement functions return a moved copy of the box and the menu functions a
 * list of changes for the caller to apply. ReportFatalError shows its message through UserDialogs
 * and may then go on to EndProgram.
 */
#include "settings/startup/WindowHelpers.h"

#include "platform/UserDialogs.h"

#include <cmath>

namespace kd7 {

namespace {
// Whole-number halving of a rounded difference, toward zero.
double HalfRounded(double difference) { return static_cast<double>(static_cast<long long>(std::nearbyint(difference)) / 2); }
}  // namespace

WindowBox PlaceMDIChild(int mode, WindowBox window, const WindowBox& main, bool isChild, double screenWidth,
                        double screenHeight) {
    // A child's position leaves out the main window's own, the next case adds it. With a main
    // window 1000 wide at left 200 and a window 400 wide, a child gets left 300, another window
    // 500. Every other mode centres on the screen.
    if (mode == 1 && isChild) {
        window.left = main.width < window.width ? 0 : (main.width - window.width) / 2;
        window.top = main.height < window.height ? 0 : (main.height - window.height) / 2;
    } else if (mode == 1) {
        window.left = main.left + (main.width - window.width) / 2;
        window.top = main.top + (main.height - window.height) / 2;
    } else {
        window.left = screenWidth < window.width ? 0 : (screenWidth - window.width) / 2;
        window.top = screenHeight < window.height ? 0 : (screenHeight - window.height) / 2;
    }
    return window;
}

// Centred from the sizes alone, then moved 50 left and 300 up: widths 1001 and 400 give 601,
// halved to 300, so left is 250. Small main windows give negative positions.
WindowBox CentreMessage(WindowBox window, const WindowBox& main) {
    window.left = HalfRounded(main.width - window.width) - 50;
    window.top = HalfRounded(main.height - window.height) - 300;
    return window;
}

// Both limits belong to class 2: 300000 and 1250000 each give 2.
std::int16_t SizeClass(double value) {
    if (value > 1250000) return 3;
    if (value < 300000) return 1;
    return 2;
}

namespace {
// The five top menus that an input window locks.
constexpr const char* kTopMenus[] = {"MNUFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"};
}  // namespace

std::vector<MenuChange> MainMenuStates(std::int16_t printDiagramMode, bool projectActive) {
    std::vector<MenuChange> out;
    // An empty list means that no menu is changed, not that menus are hidden.
    if (!projectActive) return out;
    for (const char* n : {"MNULoc", "MNUBuilding", "MNUVkv", "MNUPrint", "MNU11", "MNUFile_save", "MNUFile_save_as",
                          "MNUData", "MNUFile", "MNUFile_id", "MNUEDit_m15", "MNUHelp_aboat", "MNUFileExport"})
        out.push_back({MenuChange::Visible, n, true});
    out.push_back({MenuChange::Visible, "MNUHelp_ShowEnergy", printDiagramMode == 0});
    return out;
}

std::vector<MenuChange> DisableMainMenus() {
    std::vector<MenuChange> out;
    for (const char* n : kTopMenus) out.push_back({MenuChange::Enabled, n, false});
    return out;
}

// Uses the same name list as DisableMainMenus, so whatever that one locks is unlocked here.
std::vector<MenuChange> EnableMainMenus(std::int16_t printDiagramMode) {
    std::vector<MenuChange> out;
    for (const char* n : kTopMenus) out.push_back({MenuChange::Enabled, n, true});
    out.push_back({MenuChange::Visible, "MNUHelp_ShowEnergy", printDiagramMode == 0});
    return out;
}

// In mode 0 the callback runs, if there is one, and RunMode is kept. Mode 1 becomes -99 without
// the callback, and a repeated call leaves it at -99. Other modes are left alone.
void EndProgram(std::int16_t& RunMode, const std::function<void()>& endProgram) {
    if (RunMode == 0) {
        if (endProgram) endProgram();
    } else if (RunMode == 1 || RunMode == -99) {
        RunMode = -99;
    }
}

void ReportFatalError(UserDialogs& ui, const kd7::Texts& text, std::string_view description,
                      FaultOrigin origin, std::int16_t& RunMode, const std::function<void()>& endProgram) {
    // The built-in wording is used when there is no text source, or when its text is empty or
    // begins with "<".
    auto say = [&](int n, const char* fallback) {
        std::string t = text ? text(n) : std::string();
        return t.empty() || t.front() == '<' ? std::string(fallback) : t;
    };
    ui.message(say(1335, "A serious error occurred: ") + std::string(description) + "\n", say(1336, "KD7"),
               MessageIcon::Information);
    // Comes after the message, so the user is told before the callback can end the program. Faults
    // of other origins are only reported.
    if (origin == FaultOrigin::Start) EndProgram(RunMode, endProgram);
}

}  // namespace kd7
