#pragma once
// A small hand-made set of diagram tables: four outdoor classes (-2, -1, 0,
// 1, i.e. -1, -0.5, 0 and 0.5 °C) at the duration shares 20, 50, 70 and 100 %
// in both day parts, with round values the tests can follow by hand.
#include "output/graphs/BuildingGraphs.h"
#include "settings/language/LanguageTexts.h"

#include "RecordingSurface.h"

#include <memory>

namespace kd7::test {

inline std::unique_ptr<GraphData> SmallGraphData() {
    auto g = std::make_unique<GraphData>();
    g->siteName = "Testort";
    const int classes[] = {-2, -1, 0, 1};
    const float shares[] = {20, 50, 70, 100};
    for (int d = 0; d <= 2; ++d) {
        g->Kl_FirstTempClass(d) = -2;
        g->Kl_LastTempClass(d) = 1;
        g->Kv_MinOutdoorTemp(d) = -1;
        g->Kv_MaxOutdoorTemp(d) = 0.5f;
        for (int t = -100; t <= 100; ++t) g->Kv_DurationShareByTemp(d, t) = t < -2 ? 0 : 100;
    }
    for (int i = 0; i < 4; ++i) {
        const int t = classes[i];
        for (int d = 0; d <= 2; ++d) {
            g->Kv_DurationShareByTemp(d, t) = shares[i];
            g->Kv_OutdoorTempByTemp(d, t) = t / 2.0f;
        }
        for (int u = 1; u <= 2; ++u) {
            for (int d = 1; d <= 2; ++d) {
                // Power need 30 - 5 i W/m²; parts p are 1, 2 and 3 W/m² by day, 10 times that by night.
                g->Lv_PowerNeedByTemp(u, d, t) = static_cast<float>(30 - 5 * i);
                for (int p = 1; p <= 3; ++p) g->Lv_PowerPartsByTemp(u, p, d, t) = static_cast<float>(d == 1 ? p : 10 * p);
                g->Lv_LossTempByTemp(u, d, t) = 14.0f - i;
                g->Lv_CoolingTempByTemp(u, d, t) = 24.0f;
                g->Lv_AirFlowByTemp(u, d, t) = 0.35f;
                g->Lv_Curve11ByTemp(u, d, t) = 16;
                g->Lv_Curve12ByTemp(u, d, t) = 17;
                g->Lv_BlackCurveByTemp(u, d, t) = 15;
            }
            g->Lv_IndoorTempByTemp(u, 1, t) = 20.0f + i;   // lowest
            g->Lv_IndoorTempByTemp(u, 2, t) = 22.0f + i;   // highest
            g->Lv_IndoorTempByTemp(u, 3, t) = 21.0f + i;   // day mean
            g->Lv_IndoorTempByTemp(u, 4, t) = 20.5f + i;   // night mean
            for (int e = 0; e <= 4; ++e) g->Lv_SortedHourTempByTemp(u, e, t) = 21.0f + i;
        }
    }
    for (int u = 1; u <= 2; ++u) {
        g->Bv_Systemval(u) = 1;
        g->Bv_SupplyAirFlow_Dim(u) = 0.35f;
        g->Lv_MaxTillatenTemp(u) = 500;
        g->Lv_MinTillatenTemp(u) = 20;
    }
    for (int i = 4; i <= 7; ++i) g->Lv_BandLimits(i) = 101;
    g->Bv_VOLYM = 300;
    return g;
}

// A job over the tables with the program's language texts by number.
struct JobParts {
    std::unique_ptr<GraphData> data = SmallGraphData();
    GraphOptions options;
    GraphMemory memory;
    CurveRegistry registry;
    MapTextTable texts;
    GraphJob job() { return GraphJob{*data, options, memory, registry, &texts}; }
};

}  // namespace kd7::test
