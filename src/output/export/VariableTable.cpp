/*
 * Takes the last run's per-class results through three stages: a table in memory, its
 * tab-separated text, and the file on disk. ComposeVariableTable fills the columns and notes which
 * classes have hours, and VariableTableFileText uses those limits to choose its rows. The table
 * holds values for the full class range, so a caller can also show classes that the file leaves
 * out.
 */
#include "output/export/VariableTable.h"

#include "base/FormatPattern.h"
#include "output/HeatBalanceByClass.h"
#include "platform/AtomicFile.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

VariableTable ComposeVariableTable(const KD7module& p, const Texts& texts) {
    VariableTable t;
    const RunState& r = p.run;
    const int u = std::clamp<int>(r.USERDAY_I, 1, 2);
    const HeatBalanceByClass balance(p);
    int k = 0;
    // Fills the next free column, so the order of the calls below is the column order. Text number
    // 0 means the name is already composed. A column past the fortieth is dropped before it can be
    // written outside the arrays.
    auto column = [&](int n, std::string_view builtIn, auto value) {
        std::string name = n > 0 ? TextOrDefault(texts, n, builtIn) : std::string(builtIn);
        if (k >= VariableTable::kColumns) return;
        t.Ps_VarTableName[static_cast<std::size_t>(k)] = std::move(name);
        for (int c = -100; c <= 100; ++c) t.Pv_VarTableValue(c, k) = static_cast<float>(value(c));
        ++k;
    };
    column(1309, "Timmar dag", [&](int c) { return r.Kv_ClimateClassHours(1, c); });
    column(1310, "Timmar natt", [&](int c) { return r.Kv_ClimateClassHours(2, c); });
    column(18254, "Utetemp dag [°C]", [&](int c) { return r.Kv_ClassTemp(1, c); });
    column(18255, "Utetemp natt [°C]", [&](int c) { return r.Kv_ClassTemp(2, c); });
    column(18256, "Innetemp dag [°C]", [&](int c) { return r.ReturnTemp_Room(u, 1, c); });
    column(18257, "Innetemp natt [°C]", [&](int c) { return r.ReturnTemp_Room(u, 2, c); });
    // Columns 7 to 28. With the four supply-air columns, 32 are used, or 33 when the free-heat
    // column is shown, which moves the supply air one column on. The rest keep empty names and
    // zeros.
    for (int item = 1; item <= 22; ++item)
        column(0, ClassBalanceItemText(item, texts) + " [W/m²]",
               [&](int c) { return balance.SetDataForTemp(item, c, 0, 0); });
    // The free heat the limits leave out, where they leave some.
    if (balance.UnbookedShown())
        column(0, ClassBalanceItemText(kUnbookedFreeHeatItem, texts) + " [W/m²]",
               [&](int c) { return balance.SetDataForTemp(kUnbookedFreeHeatItem, c, 0, 0); });
    column(18258, "Tilluftstemp dag [°C]", [&](int c) { return r.SupplyTempByClass(u, 1, c); });
    column(18259, "Tilluftstemp natt [°C]", [&](int c) { return r.SupplyTempByClass(u, 2, c); });
    column(18260, "Tilluftsflöde dag [l/s,m²]", [&](int c) { return r.SupplyFlowByClass(u, 1, c); });
    column(18261, "Tilluftsflöde natt [l/s,m²]", [&](int c) { return r.SupplyFlowByClass(u, 2, c); });
    // The classes that have hours; none (no run yet) leaves the class of 0 °C.
    int lo = 101, hi = -101;
    for (int c = -100; c <= 100; ++c)
        if (r.Kv_ClimateClassHours(1, c) + r.Kv_ClimateClassHours(2, c) > 0) {
            lo = std::min(lo, c);
            hi = std::max(hi, c);
        }
    if (lo > hi) lo = hi = 0;
    t.lowClass = lo;
    t.highClass = hi;
    return t;
}

// Classes are half degrees. Lowest class -41 (-20.5 °C) floors to -21, one degree out is -22, so
// the file starts at class -44; highest class 55 (27.5 °C) gives 29 °C, class 58.
std::pair<int, int> VariableTableFileClasses(const VariableTable& t) {
    // Whole degrees of the climate's extremes, then one degree outside them.
    const int low = 2 * (static_cast<int>(std::floor(t.lowClass / 2.0)) - 1);
    const int high = 2 * (static_cast<int>(std::ceil(t.highClass / 2.0)) + 1);
    return {std::clamp(low, -100, 100), std::clamp(high, -100, 100)};
}

std::string PrintStatementNumber(double value, char decimalSign) {
    std::string text = GeneralText(static_cast<float>(value), decimalSign);
    // With a decimal comma 3.5 becomes " 3,5 " and -3.5 becomes "-3,5 ".
    if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
    return text + " ";
}

std::string VariableTableFileText(const VariableTable& t, const std::string& tempHeading, char decimalSign) {
    std::string out = tempHeading + "\t";
    for (const std::string& name : t.Ps_VarTableName) out += name + "\t";
    out += "\r\n";
    const auto [low, high] = VariableTableFileClasses(t);
    for (int c = low; c <= high; ++c) {
        out += PrintStatementNumber(c / 2.0, decimalSign) + "\t";
        for (int k = 0; k < VariableTable::kColumns; ++k)
            out += PrintStatementNumber(t.Pv_VarTableValue(c, k), decimalSign) + "\t";
        out += "\r\n";
    }
    return out;
}

void WriteVariableTableFile(const std::filesystem::path& path, const std::string& text) {
    // The user's data folder may not exist yet on a new machine.
    std::error_code ec;
    // The error code keeps a failed folder creation from throwing here; the write that follows
    // then reports the missing folder.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    WriteFileAtomic(path, text);
}

}  // namespace kd7
