#pragma once
// The run's copies of the project's ventilation slice and of what a run
// changes of the load slice (the type-2 copies, the scheduled levels, the
// flow limits), while the project's input stays as the user left it. The run
// state keeps their storage from one run to the next, so each run assigns
// the project's values into what the last run left instead of building and
// freeing them. Empty until the first run; the copies are held behind a
// pointer so that the run state does not pull the load and ventilation
// headers into every reader of it.
#include <memory>

namespace kd7 {

struct VentilationState;
struct LoadState;
struct LoadRunCopy;

class RunSliceCopies {
public:
    RunSliceCopies();
    RunSliceCopies(const RunSliceCopies& other);
    RunSliceCopies& operator=(const RunSliceCopies& other);
    RunSliceCopies(RunSliceCopies&&) noexcept;
    RunSliceCopies& operator=(RunSliceCopies&&) noexcept;
    ~RunSliceCopies();

    // Both copies made equal to the project's slices (of the loads, the part
    // a run changes).
    void Start(const VentilationState& ventilation, const LoadState& loads);
    // The copies of the last Start (a logic error before the first).
    VentilationState& Ventilation();
    LoadRunCopy& Loads();

    // Equal when both are empty or hold equal copies.
    bool operator==(const RunSliceCopies& other) const;

private:
    struct Slices;
    std::unique_ptr<Slices> slices_;
};

}  // namespace kd7
