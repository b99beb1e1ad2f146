#pragma once
// The check of a worker's project after a reset that copied back only the
// slices its last variant was marked to change (the measures analysis, the
// series): in Debug builds it must equal its base in every slice that can
// be compared, or the step fails; in Release it costs nothing.
namespace kd7 {

struct KD7module;

// Throws std::logic_error, in Debug builds, when `p` differs from `base`.
void CheckResetToBase(const KD7module& p, const KD7module& base);

}  // namespace kd7
