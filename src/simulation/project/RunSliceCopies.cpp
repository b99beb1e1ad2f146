/*
 * Holds a run's ventilation and load copies in one heap block, so both exist or neither does.
 * Start allocates the block when there is none and otherwise assigns into it; the accessors throw
 * while it is absent. Copying duplicates the block, moving hands it over and leaves the source
 * empty.
 */
#include "simulation/project/RunSliceCopies.h"

#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"

#include <stdexcept>

namespace kd7 {

struct RunSliceCopies::Slices {
    Slices(const VentilationState& v, const LoadState& l) : ventilation(v) { loads.Start(l); }
    VentilationState ventilation;
    LoadRunCopy loads;
};

RunSliceCopies::RunSliceCopies() = default;
RunSliceCopies::RunSliceCopies(const RunSliceCopies& other)
    : slices_(other.slices_ ? std::make_unique<Slices>(*other.slices_) : nullptr) {}
RunSliceCopies& RunSliceCopies::operator=(const RunSliceCopies& other) {
    if (this == &other) return *this;
    // An empty source frees this block; two filled ones assign in place, keeping the storage.
    if (!other.slices_)
        slices_.reset();
    else if (slices_)
        *slices_ = *other.slices_;
    else
        slices_ = std::make_unique<Slices>(*other.slices_);
    return *this;
}
RunSliceCopies::RunSliceCopies(RunSliceCopies&&) noexcept = default;
RunSliceCopies& RunSliceCopies::operator=(RunSliceCopies&&) noexcept = default;
// Defaulted here because unique_ptr can delete Slices only where the type is complete.
RunSliceCopies::~RunSliceCopies() = default;

void RunSliceCopies::Start(const VentilationState& ventilation, const LoadState& loads) {
    if (!slices_) {
        slices_ = std::make_unique<Slices>(ventilation, loads);
        return;
    }
    // The block stays where it is, so references from Ventilation() and Loads() remain valid.
    slices_->ventilation = ventilation;
    slices_->loads.Start(loads);
}

VentilationState& RunSliceCopies::Ventilation() {
    if (!slices_) throw std::logic_error("run slice copies not started");
    return slices_->ventilation;
}

LoadRunCopy& RunSliceCopies::Loads() {
    if (!slices_) throw std::logic_error("run slice copies not started");
    return slices_->loads;
}

bool RunSliceCopies::operator==(const RunSliceCopies& other) const {
    if (!slices_ || !other.slices_) return !slices_ && !other.slices_;
    return slices_->ventilation == other.slices_->ventilation && slices_->loads == other.slices_->loads;
}

}  // namespace kd7
