/*
 * Makes a door's layers on first use and copies its plain values. Layers are never replaced once
 * made, so a reference from Layer stays valid as long as the door lives.
 */
#include "model/envelope/facadetree/W_Element_Port.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

namespace kd7 {
namespace {
std::size_t Slot(int i) {
    // The check comes before the cast, which would turn -1 into a huge index. 255 is the last
    // index accepted.
    if (i < 0 || i >= W_Element_Port::kLayers) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}
}  // namespace

W_Layer& W_Element_Port::Layer(int i) {
    auto& slot = layers_[Slot(i)];
    if (!slot) {
        slot = std::make_shared<W_Layer>();
        slot->Door = this;
        slot->nr = static_cast<std::int16_t>(i + 1);
        slot->Name = "ElementDell " + std::to_string(i + 1);
    }
    return *slot;
}

void W_Element_Port::CopyOf(const W_Element_Port& s) {
    Name = s.Name, Nr = s.Nr, Flag1 = s.Flag1, Flag2 = s.Flag2;
    Measure1 = s.Measure1, Measure2 = s.Measure2, Measure3 = s.Measure3, Measure4 = s.Measure4;
    // Copied, not recomputed from the two sides; at the start values it is 2.85 × 6.44 = 18.354.
    Measure5 = s.Measure5;
    Option1 = s.Option1, Option2 = s.Option2, Option3 = s.Option3;
    Measure6 = s.Measure6, Measure7 = s.Measure7, Measure8 = s.Measure8, Measure9 = s.Measure9;
    Measure10 = s.Measure10, Measure11 = s.Measure11, Measure12 = s.Measure12, Measure13 = s.Measure13;
    Measure14 = s.Measure14, Measure15 = s.Measure15, Measure16 = s.Measure16, Measure17 = s.Measure17;
    Measure18 = s.Measure18;
}

}  // namespace kd7
