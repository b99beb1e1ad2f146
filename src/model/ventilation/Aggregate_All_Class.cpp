/*
 * Keeps aggregates in one flat vector of shared pointers, with Place turning season, day type and
 * index into a position. Aggregat fills an empty place when it is read, while Holds only looks.
 * CopyOf duplicates a whole table and keeps the sharing between places.
 */
#include "model/ventilation/Aggregate_All_Class.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <map>

namespace kd7 {
namespace {

std::shared_ptr<Aggregate_One_Class> NewAggregate(int index) {
    auto a = std::make_shared<Aggregate_One_Class>();
    a->nr = static_cast<std::int16_t>(index + 1);
    a->Name = "Aggregat " + std::to_string(index + 1);
    return a;
}

}  // namespace

Aggregate_All_Class::Aggregate_All_Class() : places_(static_cast<std::size_t>(kSeasons * kDayTypes * kAggregates)) {
    auto first = NewAggregate(0);
    first->Year = 1;
    first->Week = 1;
    places_[Place(1, 1, 0)] = first;
}

// Each index is checked by itself, since a too large one could otherwise land in a neighbouring
// block. Season 2, day type 1, index 5 gives (2 * 3 + 1) * 256 + 5 = 1797; the last place is 2303.
std::size_t Aggregate_All_Class::Place(int season, int dayType, int index) {
    if (season < 0 || season >= kSeasons || dayType < 0 || dayType >= kDayTypes || index < 0 || index >= kAggregates)
        SubscriptOutOfRange();
    return static_cast<std::size_t>((season * kDayTypes + dayType) * kAggregates + index);
}

std::shared_ptr<Aggregate_One_Class> Aggregate_All_Class::Aggregat(int season, int dayType, int index) {
    auto& p = places_[Place(season, dayType, index)];
    if (!p) p = NewAggregate(index);
    return p;
}

void Aggregate_All_Class::setAggregat(int season, int dayType, int index,
                                      std::shared_ptr<Aggregate_One_Class> aggregate) {
    // An empty place would first get a placeholder, which the given
    // aggregate replaces at once: only the replacement is visible.
    places_[Place(season, dayType, index)] = std::move(aggregate);
}

bool Aggregate_All_Class::Holds(int season, int dayType, int index) const {
    return places_[Place(season, dayType, index)] != nullptr;
}

void Aggregate_All_Class::CopyOf(const Aggregate_All_Class& other) {
    if (&other == this) return;
    // Maps each source aggregate to its single copy, so two places sharing one aggregate share one
    // copy afterwards.
    std::map<const Aggregate_One_Class*, std::shared_ptr<Aggregate_One_Class>> copies;
    std::vector<std::shared_ptr<Aggregate_One_Class>> places(other.places_.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& src = other.places_[i];
        if (!src) continue;
        auto& copy = copies[src.get()];
        // Uses the copy constructor, because the aggregate's own CopyOf takes over the name only.
        if (!copy) copy = std::make_shared<Aggregate_One_Class>(*src);
        places[i] = copy;
    }
    places_ = std::move(places);
    NrOfAggregat = other.NrOfAggregat;
}

}  // namespace kd7
