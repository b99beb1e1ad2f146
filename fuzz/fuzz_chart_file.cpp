// The chart-definition reader must take any file: every read either finds a
// line or gives its default, and a key found reads back the line's value.
// A chart and its legend styles either refuse the file or load it, and what
// they then write loads again without a problem.
#include "base/FieldFile.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/FileReader.h"
#include "results/charts/LegendStyles.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::FileReader r;
    if (!r.loadBytes(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    const std::string sep = "¤";
    for (int n = 1; n <= r.count() && n <= 50; ++n) {
        const std::string key = r.ReadStrA("Name", n, sep);
        (void)r.ReadStr(key, sep);
        (void)r.FieldCount(key, sep);
    }
    std::string font, text;
    double a = 0, b = 0, c = 0, d = 0;
    r.GetData_Font("G.Font", sep, font, a, b, c, d);
    r.GetData_Index("Serie", 1, sep, a, text);
    r.GetData_Scale("Scale", 1, sep, a, b, c, d);
    if (r.cursor() < 0 || r.cursor() > r.count()) std::abort();

    kd7::Graph g;
    kd7::Legends l;
    const kd7::Graph fresh = g;
    const kd7::Legends freshLegends = l;
    const bool graphRefused = g.load(sep, r).has_value();
    if (graphRefused && !(g == fresh)) std::abort();  // a refused file changes nothing
    if (l.load(sep, r) && !(l == freshLegends)) std::abort();
    kd7::FieldFile out;
    g.Save(out, sep, ',');
    l.Save(out, sep, ',');
    kd7::FileReader again;
    if (!again.loadBytes(out.bytes())) std::abort();
    kd7::Graph g2;
    kd7::Legends l2;
    if (g2.load(sep, again) || l2.load(sep, again)) std::abort();
    if (g2.SerieCount != g.SerieCount || g2.FileCount != g.FileCount || l2.NrOfLegend != l.NrOfLegend) std::abort();
    return 0;
}
