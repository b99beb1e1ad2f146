#pragma once
// The presentation-mode choice window (`Welcome`) without the window: the
// marked presentation and input modes, what opening the window does with a
// stored choice, what a choice stores in the settings, and where the
// window's panel lies. The window is thin over it.
#include <cstdint>
#include <utility>

namespace kd7 {

class ProgramSettings;

// `Pl_StartViewState`.
inline constexpr int kViewFromMenu = 899, kViewAtStart = 900, kViewChosen = 1001, kViewApplied = 1002;

class WelcomeChoice {
public:
    explicit WelcomeChoice(ProgramSettings& settings) : settings_(settings) {}

    int ChoiceMade = 0;
    int ChosenPresentation = 0;  // 0..3
    int ChosenInputMode = 0;     // 0..1
    int SelectTicked = 0;        // the check box "Använd detta vid nästa start"
    int Pl_StartViewState = 0;
    int Pl_StartViewMode = 0;

    // The window opens: the stored choice is marked. True when the stored
    // choice was applied without asking (the box was ticked); the window
    // then closes at once.
    bool Open(bool fromMenu);
    // A presentation mode is chosen: stored with the box and the input mode.
    void PresentationClick(int index);
    // An input mode is marked; stored only with a presentation choice.
    void InputModeClick(int index);
    void SelectClick(bool ticked) { SelectTicked = ticked ? 1 : 0; }

private:
    ProgramSettings& settings_;
};

// The result view (`Precentation_Mode_G`, `Precentation_Mode_D`) that a
// presentation mode brings up: 0 duration curves, 1 bar charts, 2 numbers
// and duration curves, 3 numbers and bar charts.
std::pair<int, int> ResultViewOfMode(int mode);

// The left (or top) edge of the panel of extent `panel` in a window of
// extent `window`; `design` is the panel's design extent (11760 wide, 5775 high).
int WelcomePanelEdge(int window, int panel, int design);

}  // namespace kd7
