#pragma once
// The widgets the two SFP editors build alike: the flow boxes with their unit
// lists, the mode list, the fan-speed box, the information labels and the row
// of OK, the two "Lägg in" buttons and Cancel. Each editor lays them out and
// reads them itself.
#include "base/Texts.h"

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace kd7 {

// An editor's own steps: read its boxes into the presenter, show the boxes of
// the mode, redraw the figures and the diagram. A changed box is read and
// redrawn.
struct SfpWindowSteps {
    std::function<void()> read, showMode, redraw;
    void Changed() const {
        read();
        redraw();
    }
};

// A text box named `name`; every edit is a change.
QLineEdit* SfpFlowBox(QDialog& owner, const char* name, const std::string& text, const SfpWindowSteps& steps);
// A list of the air-flow units named `name` at `index`; a choice is a change.
QComboBox* SfpUnitList(QDialog& owner, const char* name, const std::string& percentWord, int index,
                       const SfpWindowSteps& steps);

struct SfpCommonWidgets {
    QComboBox* mode = nullptr;  // "SelectSFPMode"
    QCheckBox* freq = nullptr;  // "FreqContr"
    QLabel* valueLabel = nullptr;  // the caption of the mode's SFP value, set by the editor
    QLabel* flowLabel = nullptr;   // "Vid flöde"
    QLabel *flowInfo = nullptr, *testInfo = nullptr, *result = nullptr, *desc0 = nullptr, *desc1 = nullptr;
};
// The mode list at `mode`, the fan-speed box (a click is a change) and the
// labels, made in this order. A chosen mode is read, handed to `setMode`,
// shown and redrawn.
SfpCommonWidgets MakeSfpCommonWidgets(QDialog& owner, const Texts& text, const std::vector<std::string>& modeTexts,
                                      int mode, bool freqContr, const SfpWindowSteps& steps,
                                      std::function<void(int)> setMode);
// OK, "Lägg in SFP", "Lägg in flöde och SFP" (each calls `store` with 0, 1, 2)
// and Cancel (rejects) in columns 0..3 of `row`.
void AddSfpButtons(QDialog& owner, QGridLayout& grid, int row, const Texts& text, std::function<void(int)> store);

}  // namespace kd7
