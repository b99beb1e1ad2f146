#pragma once
// The figures one output prints of a run's quantities, by name and decimals,
// in whole last digits: what another output that prints the same quantity
// at the same decimals prints too, so that one quantity prints one figure.
// The text's figures are worked out in output/RunFigures.h; the printed
// pages below it read them from here.
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace kd7 {

class RunFigures {
public:
    // The figure `name` prints at `decimals`, in whole last digits; nothing
    // where no output fixed one there (then its own rounding).
    std::optional<long long> Shown(const std::string& name, int decimals) const {
        const auto it = shown_.find({name, decimals});
        if (it == shown_.end()) return std::nullopt;
        return it->second;
    }
    void Show(const std::string& name, int decimals, long long digits) { shown_[{name, decimals}] = digits; }
    bool Empty() const { return shown_.empty(); }

private:
    std::map<std::pair<std::string, int>, long long> shown_;
};

}  // namespace kd7
