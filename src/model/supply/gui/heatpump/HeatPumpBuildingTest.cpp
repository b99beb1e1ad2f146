#include "model/supply/gui/heatpump/HeatPumpBuildingTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

HeatPumpBuildingTest::HeatPumpBuildingTest(const PrimärEnergiUnits& unit, const HeatPumpBuildingDemand* demand) {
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
        // The row's own temperature: classes count half degrees.
        const int cls = static_cast<int>(std::lround(2.0f * row.OutdoorTemp));
        for (std::size_t k = 0; k < 3; ++k) {
            row.COP[k] = own.COPres(kPartOfColumn[k]);
            row.MaxPower[k] = compressorPower_ * row.COP[k];
            if (demand)
                row.Demand[k] = std::max(demand->Power(1, kPartOfColumn[k], cls), demand->Power(2, kPartOfColumn[k], cls));
        }
    }
    if (demand) {
        PrimärEnergiUnits prepared = unit;
        prepared.Heater_TypeNr = 2;
        prepared.Limited = 1;
        prepared.LimitedPowerTemp = compressorPower_;
        // The trial counts electricity: bought energy per kWh, whatever the
        // unit's own efficiency and energy content (a unit without them would
        // cover nothing).
        prepared.Efficiency = 1;
        prepared.Energy = 1;
        runYear(prepared, *demand);
    }
}

void HeatPumpBuildingTest::runYear(const PrimärEnergiUnits& prepared, const HeatPumpBuildingDemand& demand) {
    hasYear_ = true;
    const int lo = std::max(-100, demand.LowClass), hi = std::min(100, demand.HighClass);
    const auto columnOf = [](int part) { return part == 3 ? 0 : part; };  // part 1 → 1, 2 → 2, 3 → 0
    // One pass over the climate's classes; `each` gets the class, its demand,
    // what the unit delivered and the electricity it used (kW).
    const auto pass = [&](PrimärEnergiUnits& u, auto&& each) {
        UnitRunContext ctx;
        ctx.ClassTempTable = &demand.ClassTemp;
        float V = u.Efficiency * u.Energy;
        if (std::fabs(V) < 1e-7f) V = 1e-7f;  // the unit's own fuel divisor: bought × V is electricity
        for (int c = lo; c <= hi; ++c) {
            HeatDemand R{};
            float sum = 0;
            for (int d = 1; d <= 2; ++d)
                for (int j = 1; j <= 3; ++j) sum += R(d, j) = demand.Power(d, j, c);
            if (sum == 0) continue;
            const HeatDemand asked = R;
            HeatDemand C{}, F{};
            float surplus = 0;
            u.CalcForTemp(ctx, c, R, C, F, surplus);
            ++year_.ModelCalls;
            for (int j = 1; j <= 3; ++j) {
                const float h1 = demand.Hours(1, c), h2 = demand.Hours(2, c);
                each(j, h1 * asked(1, j) + h2 * asked(2, j), h1 * C(1, j) + h2 * C(2, j),
                     (h1 * F(1, j) + h2 * F(2, j)) * V);
            }
        }
    };
    // Each part alone, in the order radiators, ventilation, hot water.
    for (int part = 1; part <= 3; ++part) {
        PrimärEnergiUnits u = prepared;
        u.Prior.fill(0);
        u.Prior(1, part) = 1;
        u.Connect = 1;
        pass(u, [&](int j, float asked, float delivered, float) {
            if (j != part) return;
            year_.Demand[static_cast<std::size_t>(columnOf(j))] += asked;
            year_.Alone[static_cast<std::size_t>(columnOf(j))] += delivered;
        });
    }
    // The entered priorities and work mode, as the unit under edit holds them.
    PrimärEnergiUnits u = prepared;
    pass(u, [&](int j, float asked, float delivered, float electric) {
        const auto k = static_cast<std::size_t>(columnOf(j));
        year_.PriorityDemand += asked;
        year_.Priority[k] += delivered;
        year_.Electric[k] += electric;
    });
}

// The heat delivered and the electricity used both come from the priority
// run, so the COP is that of one operation.
std::optional<float> HeatPumpBuildingTest::Year::MeanCOP(int column) const {
    const auto k = static_cast<std::size_t>(column);
    if (!(Electric[k] > 0)) return std::nullopt;
    return Priority[k] / Electric[k];
}

std::optional<float> HeatPumpBuildingTest::Year::MeanCOP() const {
    const float e = Electric[0] + Electric[1] + Electric[2];
    if (!(e > 0)) return std::nullopt;
    return (Priority[0] + Priority[1] + Priority[2]) / e;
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
std::string HeatPumpBuildingTest::EnergyText(float kWh, const std::string& decimalSign) {
    return Fixed(kWh / 1000.0f, 1, decimalSign);
}
std::string HeatPumpBuildingTest::MeanCOPText(std::optional<float> cop, const std::string& decimalSign) {
    return cop ? Fixed(*cop, 1, decimalSign) : "–";
}

namespace {

// Numbers as the description writes them: plain, shortest form.
std::string Plain(float v, const std::string& decimalSign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    std::string s = buf;
    if (const auto dot = s.find('.'); dot != std::string::npos && !decimalSign.empty()) s.replace(dot, 1, decimalSign);
    return s;
}

}  // namespace

std::string HeatPumpUnitDescription(const PrimärEnergiUnits& unit, const kd7::Texts& text,
                                    const std::string& decimalSign) {
    const int type = unit.Heater_Nr;
    const std::string nl = "\n\r";
    // What a unit is comes with its kind; the heater numbers are the heat-plant
    // data file's own (the shipped one numbers its heat pumps 3, 4 and 9), so
    // a unit that is no heat pump by kind has none to describe.
    const int kind = unit.Heater_TypeNr;
    if (type == 0 || kind == 0 || kind == 1 || kind == 3) return text(5508);
    if (kind != 2) return TextWith(text, 14808, "Förstår ej detta SystemLista.ListIndex=%1", {std::to_string(type)});
    PrimärEnergiUnits u = unit;  // the COP model notes its factor in the unit
    const std::string dft = Plain(u.GetHeatPumpDft(), decimalSign);
    if (type != 1 && type != 6 && type != 12 && type != 13) {
        // The pump as it runs: its radiator COP at the test window's outdoor temperatures.
        std::string s = text(5352) + nl + "GetHeatPumpDft=" + dft + nl;
        for (float T : HeatPumpBuildingTest::kOutdoorTemps) {
            u.CalcHeatPumpCOP(T);
            // The COP as the test window's table writes it.
            s += text(5509) + Plain(T, decimalSign) + text(5510) + HeatPumpBuildingTest::COPText(u.COPres(1), decimalSign) + nl;
        }
        return s + "GetHeatPumpDft=" + dft;
    }
    std::string s = text(type == 1 ? 5352 : 5406) + nl + "GetHeatPumpDft=" + dft + nl;
    // Only the outdoor-air kind has its own temperatures; the others list zeros.
    std::array<float, 5> temps{};
    if (type == 1) temps = {u.POwerR(9) + 10, u.POwerR(9), u.POwerR(9) - 10, u.POwerR(10), u.POwerR(10) + 10};
    for (float T : temps) {
        const float cop = type == 1 ? u.GetHeatPumpVF(T) : 0.0f;
        s += text(5509) + Plain(T, decimalSign) + text(5510) + Plain(cop, decimalSign) + nl;
    }
    return s + "GetHeatPumpDft=" + dft;
}

}  // namespace kd7
