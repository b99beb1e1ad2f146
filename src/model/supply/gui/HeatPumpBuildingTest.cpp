#include "model/supply/gui/HeatPumpBuildingTest.h"

#include <cmath>
#include <cstdio>

namespace kd7 {

HeatPumpBuildingTest::HeatPumpBuildingTest(const PrimärEnergiUnits& unit) {
    // A whole copy: CopyOf leaves working values as they were, and the COP
    // model must see the unit exactly as it is under edit.
    PrimärEnergiUnits own = unit;
    // A reference COP of 0 must not stop the test: the tiny term keeps the division finite.
    compressorPower_ = own.LimitedPowerType == 1
                           ? static_cast<float>(static_cast<double>(own.LimitedPower) /
                                                (static_cast<double>(own.LimitedPowerTypeData) + 1e-12))
                           : own.LimitedPower;
    for (std::size_t r = 0; r < kOutdoorTemps.size(); ++r) {
        Row& row = rows_[r];
        row.OutdoorTemp = kOutdoorTemps[r];
        own.CalcHeatPumpCOP(row.OutdoorTemp);
        for (std::size_t k = 0; k < 3; ++k) {
            row.COP[k] = own.COPres(kPartOfColumn[k]);
            row.MaxPower[k] = compressorPower_ * row.COP[k];
        }
    }
}

namespace {

std::string Fixed(float v, int decimals, const std::string& decimalSign) {
    if (!std::isfinite(v)) return "–";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    std::string s = buf;
    if (s == "-0.0" || s == "-0.00") s.erase(0, 1);
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSign);
    return s;
}

}  // namespace

std::string HeatPumpBuildingTest::PowerText(float kW, const std::string& decimalSign) { return Fixed(kW, 1, decimalSign); }
std::string HeatPumpBuildingTest::COPText(float cop, const std::string& decimalSign) { return Fixed(cop, 2, decimalSign); }

}  // namespace kd7
