/*
 * Keeps the items of one section in a vector shifted by the first index: item i lies at i -
 * lower_. Has is the one place that tests an index, and both forms of Unit and the search rely on
 * it.
 */
#include "model/supply/PrimEnergyDataUnitBlock.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

namespace kd7 {

PrimEnergyDataUnitBlock::PrimEnergyDataUnitBlock() {
    // A new block: blank items at 0 and 1, an empty slot at 2.
    items_.resize(3);
    // IndexStart and IndexStop are both 0 at this point, so loops over the range meet item 0 only.
    items_[0].emplace();
    items_[1].emplace();
}

bool PrimEnergyDataUnitBlock::Has(std::int16_t i) const {
    // With lower_ 5, index 4 gives -1 and is refused before the cast to an unsigned type.
    const int k = i - lower_;
    return k >= 0 && static_cast<std::size_t>(k) < items_.size() && items_[static_cast<std::size_t>(k)].has_value();
}

PrimEnergyDataUnitBlockUnit& PrimEnergyDataUnitBlock::Unit(std::int16_t i) {
    if (!Has(i)) SubscriptOutOfRange();
    return *items_[static_cast<std::size_t>(i - lower_)];
}

const PrimEnergyDataUnitBlockUnit& PrimEnergyDataUnitBlock::Unit(std::int16_t i) const {
    if (!Has(i)) SubscriptOutOfRange();
    return *items_[static_cast<std::size_t>(i - lower_)];
}

void PrimEnergyDataUnitBlock::reset(std::int16_t first, std::int16_t last) {
    // Both checks come before the clearing, so a refused range leaves the block as it was.
    if (last < first) throw WordedFormatError(11111, "Last index before first index");
    // Computed as int, so even -32768 to 32767 gives 65536 without wrapping. 1 to 1000 is
    // accepted, 1 to 1001 is not.
    if (last - first + 1 > kMaxItems) throw WordedFormatError(11112, "Too many items in a section");
    items_.clear();
    items_.resize(static_cast<std::size_t>(last - first + 1));
    for (auto& item : items_) item.emplace();
    lower_ = first;
    IndexStart = first;
    IndexStop = last;
    NrOf = static_cast<std::int16_t>(last - first + 1);
}

std::optional<std::int16_t> PrimEnergyDataUnitBlock::FindByShortName(std::string_view shortName) const {
    for (int i = IndexStart; i <= IndexStop; ++i) {
        const auto k = static_cast<std::int16_t>(i);
        if (Has(k) && Unit(k).FuelsShortName() == shortName) return k;
    }
    return std::nullopt;
}

}  // namespace kd7
