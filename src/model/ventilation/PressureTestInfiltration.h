#pragma once
// The infiltration that a pressure test means in use: the measured leakage
// flow at the test pressure gives a leakage coefficient (flow exponent 1.5),
// which at the site's mean wind pressure, alone and with the stack effect of
// the building's height and an indoor-outdoor temperature difference, gives
// the infiltration flow and the air changes per hour. `WindCalculation_II`
// shows it and stores the two air-change rates in the building.
#include <optional>

namespace kd7 {

// Units of the measured flow (and of the flow results), as the unit list
// orders them.
enum class LeakFlowUnit { LsPerEnvelope = 0, M3hPerEnvelope = 1, LsTotal = 2, M3hTotal = 3 };

// Where the building stands: exposed (10 Pa), sheltered (5 Pa), an own mean
// wind pressure, or the test pressure itself.
enum class WindLocation { Exposed = 0, Normal = 1, Own = 2, AsAtTest = 3 };

struct PressureTestInput {
    double flow = 0;          // measured flow at the test pressure, in `unit`
    LeakFlowUnit unit = LeakFlowUnit::LsPerEnvelope;
    double testPressure = 0;  // Pa
    std::optional<WindLocation> location;  // none chosen: no result
    double ownWindPressure = 0;            // Pa, for WindLocation::Own
    double envelopeArea = 0;               // leaking envelope m²; 0 counts as 1
    double floorArea = 0;                  // heated floor m²; 0 counts as 1
    double volume = 0;                     // m³; 0 counts as 1
    double height = 0;                     // m
    double tempDiff = 0;                   // K
};

// Column 0 wind alone, column 1 wind and stack effect.
struct PressureTestResult {
    double testFlow = 0;     // total flow at the test pressure, l/s
    double coefficient = 0;  // C = p / Q^1.5
    double flowLs[2]{};      // infiltration flow, l/s
    double airChanges[2]{};  // per hour
    // In the chosen unit's kind (l/s or m³/h): per m² envelope, per m²
    // heated floor, in total.
    double perEnvelope[2]{};
    double perFloor[2]{};
    double total[2]{};
};

// Mean wind pressure of a location option, Pa.
double WindPressureOf(WindLocation location, double ownValue, double testPressure);
// Stack pressure of the height and temperature difference, halved as the
// pressure works over half the height: 0.0435 × h × ΔT / 2 Pa.
double StackPressure(double height, double tempDiff);
// Nothing when the test pressure or the flow is not above 0.001 or no
// location is chosen.
std::optional<PressureTestResult> WindCalculation(const PressureTestInput& in);
// The temperature factor of the infiltration, % per √K, so that the wind-only
// rate scaled by (1 + f × √20 / 100) gives the rate with stack effect at 20 K;
// 0 when the wind-only rate is 0.01 or less.
float LeakFactorOf(float leaking, float leakingWithStack);

}  // namespace kd7
