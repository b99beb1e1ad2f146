#pragma once
// What the economy window (`Ekonomi`) shows and stores, without a window:
// the present object priced from the last calculation, the stored reference
// object with its four lock boxes, the differences "reference − present"
// and the pay-back time. The window fills its boxes from the form, hands
// every typed text back and shows `view()`; OK takes `Store`.
#include "analysis/EconomiClass.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

class ResultatClass;

// The bought energies of a year result, Wh per m² (day + night part).
struct EconomyEnergies {
    double heat = 0;         // `TotalHeat`
    double el = 0;           // `ElTotal`
    double coolMachine = 0;  // `CoolMachWaterDi` + `CoolMachDi`
};
EconomyEnergies EconomyEnergiesOf(const ResultatClass& year);

// Every text the window shows as a result.
struct EconomyView {
    bool presentCooling = true;  // the present cooling row
    bool refCooling = false;     // the reference cooling row
    // Present object: heat, electricity, cooling.
    std::array<std::string, 3> energy, cost;
    std::string sumCost = "-", presentValue = "-", totalPresentValue;
    // Reference object: heat, electricity, cooling (maintenance last).
    std::array<std::string, 3> refEnergy, refPrice;
    std::array<std::string, 4> refChange, refCost;
    std::string refSum, refPresentValue, refInvestment, refTotal, refInterest, refPeriod;
    // Reference minus present.
    std::string diffOpCost, diffPresentValue, diffInvestment, diffTotal, payOff = "-";
    // Empty when Calc ran to the end; else the box that holds no number.
    std::string error;
};

class EconomyForm {
public:
    // `hasCooling`: `Bv_CoolFactor` of the user-day type in force is 1.
    EconomyForm(const EconomySettings& s, const EconomyEnergies& e, float Bv_Totalyta, bool hasCooling,
                char decimalSign = '.');

    // The input boxes as typed: prices heat, el, cooling; changes heat, el,
    // cooling, maintenance; then maintenance, investment, interest, period.
    std::array<std::string, 3> price;
    std::array<std::string, 4> change;
    std::string maintenance, investment, interest, period;
    std::string commentPresent, commentRef;
    // The lock boxes: prices, price changes, interest, period.
    std::array<bool, 4> lock{};

    bool hasCooling() const { return hasCooling_; }
    char decimalSign() const { return decimalSign_; }
    // The stored reference as the window holds it.
    const EconomySettings& reference() const { return ref_; }

    // Recomputes every result from the boxes and the reference.
    void Calc();
    // "Använd som referensobjekt": the present object becomes the
    // reference, priced from the same energies the present side uses.
    void TakeOverAsReference();
    const EconomyView& view() const { return view_; }

    // OK: the settings with the boxes, locks, comments and reference; nothing
    // when a box holds no number (its name in `badBox`).
    std::optional<EconomySettings> Store(std::string* badBox = nullptr) const;

    // The numbers behind the shown results (for the printout's differences).
    struct Figures {
        double presentSum = 0, presentPV = 0, presentTotal = 0, investment = 0;
        double refSum = 0, refPV = 0, refTotal = 0, refInvestment = 0;
    };
    const Figures& figures() const { return fig_; }

private:
    std::optional<double> number(const std::string& text) const;

    EconomySettings ref_;
    EconomyEnergies e_;
    float area_;
    bool hasCooling_;
    char decimalSign_;
    EconomyView view_;
    Figures fig_;
};

// The text of a − b with as many decimals as the more precise of the two
// carries: a text counts the characters after its decimal sign, a whole
// number none, any other number `places`.
struct SubStringArg {
    std::string text;        // used when `isText`
    double number = 0;
    bool isText = true;
    bool isWhole = false;    // a 16- or 32-bit integer
};
std::string SubString(const SubStringArg& a, const SubStringArg& b, int places, char decimalSign = '.');
inline SubStringArg SubText(std::string t) { return {std::move(t), 0, true, false}; }
inline SubStringArg SubWhole(long v) { return {{}, static_cast<double>(v), false, true}; }
inline SubStringArg SubNumber(double v) { return {{}, v, false, false}; }

// Writes the settings back into the project's economy records (the inverse
// of `EconomySettingsOf`, the reference investment included).
void ApplyEconomySettings(const EconomySettings& s, EconomyInput& economy);

}  // namespace kd7
