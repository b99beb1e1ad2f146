#pragma once
// What the U-value model reads of the project's building input: the areas
// and U-values of roof, facades, windows, doors and ground slab, from one of
// two sources: 0 the building input of the calculation, 1 the construction
// records of the construction editors. The project state implements it over
// its input arrays; tests and editors may fill a table.
#include <array>

namespace kd7 {

struct UmEnvelopeValues {
    float RoofArea = 0, RoofU = 0, RoofWindowArea = 0, RoofWindowU = 0;
    // Facade k = 0 south, 1 east, 2 west, 3 north.
    std::array<float, 4> WallArea{}, WallU{}, WindowArea{}, WindowU{}, PortArea{}, PortUVal{};
    float BaseArea = 0, BaseU = 0;
};

class UmEnvelopeInput {
public:
    virtual ~UmEnvelopeInput() = default;
    // source 0 or 1; other values are not asked for.
    virtual UmEnvelopeValues EnvelopeValues(int source) const = 0;
};

// The two sources held as values.
class UmEnvelopeTable final : public UmEnvelopeInput {
public:
    std::array<UmEnvelopeValues, 2> Source{};
    UmEnvelopeValues EnvelopeValues(int source) const override { return Source.at(source == 1 ? 1 : 0); }
};

}  // namespace kd7
