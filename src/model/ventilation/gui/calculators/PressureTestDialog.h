#pragma once
// The pressure-test window without a window (`WindCalculation_II`, "Vind"):
// its boxes as texts, the start-value presets, the sum of the ticked
// envelope parts, the result rows, and the two ways out that write the
// project: "Avbryt" remembers the inputs (kept with the project), "Lägg in
// dessa data i byggnaden" also stores the air-change rates and the
// temperature factor in the building. Every number box is checked before
// anything is written.
#include "base/Texts.h"
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/PressureTestInfiltration.h"
#include "model/ventilation/VentilationState.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

class PressureTestDialog {
public:
    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;
        char decimalSign = '.';
        bool swedish = true;  // the regulation preset is offered in Swedish only
    };

    // Boxes, presets, remembered inputs (when kept), volume and floor area
    // from the building, the envelope sum and the results, as on opening.
    PressureTestDialog(const BuildingInput& b, const VentilationState& v, Services s);

    // The boxes.
    std::string Flow, PressureMeasurment, AverageWindValue, Surroundingarea, FloorArea, BuildinVolume, Hojd, Temp;
    int MyFlowSort = 0;                 // LeakFlowUnit
    std::optional<int> AverageWind;     // WindLocation; none chosen gives no result
    std::array<bool, 6> Part{};         // south, east, west, north facade, roof, base slab
    bool PartsEnabled = true;
    int Startvalue = 0;

    // The shown results: (0..3) wind alone, (7..4) with stack effect, and
    // the row captions.
    std::array<std::string, 8> ResultatText;
    std::array<std::string, 8> Result;

    std::vector<std::string> StartvalueItems() const;
    std::vector<std::string> FlowSortItems() const;
    // Part i's area as shown beside its box ("" when not ticked).
    std::string PartAreaText(int i) const;
    std::string Caption(int n) const { return T(n); }
    std::string Caption(int n, const char* builtIn) const { return T(n, builtIn); }

    void Calc();
    // The ticked parts summed into the envelope area, then Calc.
    void PartClick();
    void StartvalueClick(int item);

    // A box that holds no number, named by its text; nothing when all are numbers.
    std::optional<std::string> RefusedBox() const;
    // "Avbryt": keeps the inputs in `v`; false (nothing written) when a box
    // holds no number.
    bool Remember(VentilationState& v) const;
    // "Lägg in": Bv_Leaking, Bv_Leaking2, Bv_Leakfakt from the shown rates,
    // then remembers. False, with a message and nothing written, when a box
    // holds no number.
    bool Store(BuildingInput& b, VentilationState& v) const;

    // The inputs as numbers (empty boxes are 0); nothing when one is no number.
    std::optional<PressureTestInput> Input() const;

private:
    std::string T(int n) const;
    // Text n, or the built-in text where the language has none.
    std::string T(int n, const char* builtIn) const;
    std::string F(double v, const char* pattern = "0.00") const;
    void NoResult();

    Services s_;
    std::array<float, 6> partArea_{};
    bool hasResult_ = false;
};

// The dialog's number reading: an empty text is 0, "," and "." are both the
// decimal sign; nothing for a text that is no number.
std::optional<double> PressureTestNumber(const std::string& text);

}  // namespace kd7
