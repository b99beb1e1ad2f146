/*
 * Keeps the start window's choices in step with the stored settings. Open reads them in, the
 * clicks change the marks, and PresentationClick writes all three back together, so the box and
 * the input mode must be set before it.
 */
#include "results/WelcomeChoice.h"

#include "settings/ProgramSettings.h"

#include <algorithm>

namespace kd7 {

bool WelcomeChoice::Open(bool fromMenu) {
    ChoiceMade = 0;
    Pl_StartViewState = fromMenu ? kViewFromMenu : kViewAtStart;
    ChosenPresentation = std::clamp<int>(settings_.Precentation_Mode_Start, 0, 3);
    SelectTicked = settings_.Precentation_Mode_Select == 1 ? 1 : 0;
    ChosenInputMode = std::clamp<int>(settings_.Indata_Mode, 0, 1);
    // From the menu the user came to choose: the stored choice is only marked.
    if (SelectTicked == 1 && !fromMenu) {
        Pl_StartViewState = kViewApplied;
        // PresentationClick sets kViewChosen, so the applied state is kept aside and put back
        // after it.
        const int state = Pl_StartViewState;
        PresentationClick(ChosenPresentation);
        Pl_StartViewState = state;
        return true;
    }
    return false;
}

void WelcomeChoice::PresentationClick(int index) {
    index = std::clamp(index, 0, 3);
    ChosenPresentation = index;
    Pl_StartViewMode = index;
    Pl_StartViewState = kViewChosen;
    settings_.Precentation_Mode_Start = index;
    settings_.Precentation_Mode_Select = SelectTicked;
    settings_.Indata_Mode = ChosenInputMode;
    ChoiceMade = 1;
}

std::pair<int, int> ResultViewOfMode(int mode) {
    // Numbers hidden (D 0) for the charts alone; D 1 shows the energy numbers beside them.
    switch (mode) {
        case 0: return {3, 0};
        case 1: return {1, 0};
        case 2: return {3, 1};
        default: return {1, 1};
    }
}

void WelcomeChoice::InputModeClick(int index) { ChosenInputMode = std::clamp(index, 0, 1); }

int WelcomePanelEdge(int window, int panel, int design) {
    // With panel 5000 and design 11760, a window of 20000 has 3240 to spare and gives 13380; one
    // of 15000 gives 10000, flush with the far edge.
    if (panel + design < window) return (window - panel - design) / 2 + design;
    if (window > panel) return window - panel;
    return 0;
}

}  // namespace kd7
