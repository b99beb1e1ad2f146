#pragma once
// The compliance report of the specific-energy editions (below 25): the
// sheet of the report window as lines of text, read from a calculated
// regulation check. The window shows the lines on its white sheet and the
// print draws the same lines on the page, so what is printed is what is
// shown. A limit counts as met only when it is strictly above the value.
#include "base/Texts.h"
#include "model/regulation/BBR_Class.h"

#include <string>
#include <vector>

namespace kd7 {

struct BBRSheetLine {
    std::string Name;  // the label's name on the sheet (`HEADER`, `SpecEnergi_Godkänd` …)
    std::string Text;
    bool Bold = false;
    bool Red = false;      // a limit not met
    bool Heading = false;  // a section heading
    bool Grey = false;     // a requirement row
};

struct BBRText13Sheet {
    std::vector<BBRSheetLine> Lines;
    bool EnergyOk = false, UmOk = false, PowerOk = false;
    const BBRSheetLine* Line(std::string_view name) const;
};

// Energy in kWh in a fitting unit: "1000 kWh", "1.0 MWh", "2.5 GWh", "… TWh".
std::string PS(float kWh, char decimalSign = '.');

// The solar-electricity line of both report windows; empty without solar cells.
std::string TotSolElText(const BBR_Class& c, float Bv_Totalyta, char decimalSign = '.', const Texts& texts = {});

// `check` is the run's calculated check (it is read, never recalculated);
// `climateName` the project's climate; the lines in the language of `texts`.
BBRText13Sheet FillBBRText13(const BBR_Class& check, const std::string& climateName, float Bv_Totalyta,
                             char decimalSign = '.', const Texts& texts = {});

// The primary-energy-number report of the editions from 29 on: heating,
// comfort cooling and property electricity with their weighting factors,
// the primary-energy number, mean U-value and installed power against their
// limits (9999: the building type has no such requirement; 999 in a factor:
// none, shown "-"). `ownFactors` when the user's own weighting factors are
// in use. The check is taken as a copy: its explanation texts may note
// what they could not say. The lines in the language of `texts`.
BBRText13Sheet FillBBRText29(BBR_Class check, const std::string& climateName, float Bv_Totalyta, bool ownFactors,
                             UserDialogs& ui, char decimalSign = '.', const Texts& texts = {});

}  // namespace kd7
