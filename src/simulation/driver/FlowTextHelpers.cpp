/*
 * Converts air flows between a chosen unit and l/s per m², and handles notices and rounded number
 * text. The conversions pack area, volume and reference into an AirFlowBasis and leave the
 * arithmetic to AirFlowFromUnit or AirFlowToUnit. AirFlowConvert and AirFlowLossesConvert pass
 * kAirFlowWindowFactors; the other two use the default factors.
 */
#include "simulation/driver/FlowTextHelpers.h"

#include "base/NumberFormats.h"

namespace kd7 {
namespace {

// Only an exact -99 is replaced. Because the references are overwritten, a later call with the
// same variables finds real figures and keeps them, even for another building.
void Placeholders(float& area, float& volume, float& reference, const BuildingInput& building) {
    if (area == -99.0f) area = building.Bv_Totalyta;
    if (volume == -99.0f) volume = building.Bv_VOLYM;
    if (reference == -99.0f) reference = 1;
}

}  // namespace

float AirFlowFromUnitText(std::string text, int sort, double area, double volume, double reference,
                          const NumericInputContext& ctx) {
    return AirFlowFromUnit(sort, Global::NumValue(text, ctx), AirFlowBasis{area, volume, reference});
}

float AirFlowSortConvert(double v, int sort, double area, double volume, double reference) {
    return AirFlowToUnit(sort, v, AirFlowBasis{area, volume, reference});
}

float AirFlowConvert(int sort, double value, double area, double volume, double reference) {
    return AirFlowFromUnit(sort, value, AirFlowBasis{area, volume, reference}, kAirFlowWindowFactors);
}

float AirFlowLossesConvert(int sort, double v, float& area, float& volume, float& reference,
                           const BuildingInput& building) {
    Placeholders(area, volume, reference, building);
    return AirFlowToUnit(sort, v, AirFlowBasis{area, volume, reference}, kAirFlowWindowFactors);
}

std::string AirFlowToPerArea(int sort, double v, float& area, float& volume, float& reference,
                             const BuildingInput& building, char decimalSign) {
    return SingleText(AirFlowLossesConvert(sort, v, area, volume, reference, building), decimalSign);
}

void ShowMessageUnlessQuiet(std::string_view text, RunState& run, RunContext& ctx) {
    // Stored before the notice goes out, so the text is kept even when a quiet run shows nothing.
    run.Ps_LastMessage = std::string(text);
    ctx.Notice("ShowMessageUnlessQuiet", text, false, MessageIcon::None);
}

std::string RoundText(float value, int digits, char decimalSign) {
    return SingleText(static_cast<float>(RoundValue(value, digits)), decimalSign);
}

}  // namespace kd7
