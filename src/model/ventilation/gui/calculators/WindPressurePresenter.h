#pragma once
// The wind-pressure calculator without a window (`WindPressure`,
// "Vindtrycksberäkning"): the boxes `Indata`(0..30) as texts, the terrain
// list and the computed-form-factor switch; `Calc` reads the inputs, writes
// the form factors (when computed), the pressures and the two result
// sentences. A text that is no number reads as 0. Stores nothing.
#include "base/Texts.h"
#include "model/ventilation/WindPressure.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

class WindPressurePresenter {
public:
    explicit WindPressurePresenter(char decimalSign = '.', Texts text = {});

    std::array<std::string, 31> Indata;
    int LokFor = 0;
    bool AutoForm = false;
    std::array<std::string, 2> ResLabel;
    // The seven form-factor boxes take typed values only when not computed.
    bool FormBoxesEnabled() const { return !AutoForm; }

    static std::vector<std::string> TerrainItems();
    // The box of surface j's form factor (0..6) and of its area share.
    static int FormBox(int j) { return 2 * j + 1; }
    static int ShareBox(int j) { return 2 * j + 2; }
    static int PressureBox(int j) { return 17 + j; }

    WindPressureInput Input() const;
    void Calc();
    const WindPressureResult& Last() const { return last_; }

private:
    double N(int i) const;
    char decimalSign_;
    Texts text_;  // the result lines in the language
    WindPressureResult last_;
};

}  // namespace kd7
