#include "simulation/accumulation/ClassEnergies.h"

#include "results/FysikalClass.h"
#include "results/ResultNotices.h"
#include "results/ResultatClass.h"

#include <cstddef>
#include <string_view>

namespace kd7 {

namespace {

constexpr int kFirst = -100, kLast = 100;
constexpr std::size_t kCells = 3 * (kLast - kFirst + 1);

void Visit(const ResultatClass::ItemRef& q, void (*each)(FysikalClass&, void*), void* data) {
    if (q) each(*q, data);
}

}  // namespace

void ForEachQuantity(ResultatClass& set, void (*each)(FysikalClass&, void*), void* data) {
#define KD7_VISIT(name) Visit(set.name(), each, data);
    KD7_RESULT_BALANCE_ITEMS(KD7_VISIT)
    KD7_VISIT(SolCellPart)
    KD7_VISIT(HeatWaterWaist)
    KD7_RESULT_REGULATION_ITEMS(KD7_VISIT)
#undef KD7_VISIT
    for (int i = 0; i <= ResultatClass::kLoadKinds; ++i)
        for (int j = 0; j <= ResultatClass::kLoadColumns; ++j) {
            Visit(set.user(i, j), each, data);
            Visit(set.Exch(i, j), each, data);
        }
    for (int i = 0; i <= ResultatClass::kAccounts; ++i)
        for (int j = 0; j <= ResultatClass::kPositions; ++j) Visit(set.Transmission(i, j), each, data);
    // Vent(3..5) exist only once something has used them: not created here.
    struct Silent final : ResultNotices {
        void Notice(std::string_view) override {}
    } silent;
    for (int i = 0; i <= ResultatClass::kVentLast; ++i) Visit(set.Unit("Vent", i, 0, silent), each, data);
    for (int i = 0; i <= ResultatClass::kOfriVentLast; ++i) Visit(set.OfriVent(i), each, data);
}

void ClearClassEnergies(ResultatClass& set) {
    ForEachQuantity(set, [](FysikalClass& q, void*) { q.ZeroEnergy(); }, nullptr);
}

void SaveClassEnergies(ResultatClass& set, std::vector<float>& saved) {
    std::size_t cells = 0;
    ForEachQuantity(set, [](FysikalClass&, void* n) { *static_cast<std::size_t*>(n) += kCells; }, &cells);
    saved.clear();
    saved.reserve(cells);
    ForEachQuantity(
        set,
        [](FysikalClass& q, void* out) {
            auto& v = *static_cast<std::vector<float>*>(out);
            for (int p = 0; p <= 2; ++p)
                for (int t = kFirst; t <= kLast; ++t) v.push_back(q.Energy(p, t));
        },
        &saved);
}

void RestoreClassEnergies(ResultatClass& set, const std::vector<float>& saved) {
    struct Reader {
        const std::vector<float>& v;
        std::size_t at = 0;
        bool whole = false;
    } reader{saved};
    // The number of quantities is fixed; a table of another size was not
    // saved from this set.
    std::size_t cells = 0;
    ForEachQuantity(set, [](FysikalClass&, void* n) { *static_cast<std::size_t*>(n) += kCells; }, &cells);
    reader.whole = cells == saved.size();
    ForEachQuantity(
        set,
        [](FysikalClass& q, void* data) {
            auto& r = *static_cast<Reader*>(data);
            if (!r.whole) {
                q.ZeroEnergy();
                return;
            }
            for (int p = 0; p <= 2; ++p)
                for (int t = kFirst; t <= kLast; ++t) q.Energy(p, t, r.v[r.at++]);
        },
        &reader);
}

}  // namespace kd7
