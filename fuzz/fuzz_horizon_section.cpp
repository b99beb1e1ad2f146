// The horizon section reader must take any bytes: a corrupt section is a
// FormatError and leaves the horizon whole; an accepted one writes and
// reads back the same, and its parts lay into the sky view without fault.
#include "climate/horizon/ShadingFactor.h"
#include "platform/Errors.h"

#include <cstdlib>

namespace {
struct PrintPage final : kd7::HorizonWindow {
    std::string name() const override { return "HorizontalShadingPrint"; }
    bool manualChecked() const override { return false; }
    void setManualModeVisible(bool) override {}
};

kd7::Bytes saved(const kd7::ShadingFactor& h) {
    kd7::BinaryWriter w;
    h.Save(w);
    return w.take();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::ShadingFactor h;
    kd7::BinaryReader in(data, size);
    try {
        h.load(in);
    } catch (const kd7::FormatError&) {
        if (in.position() != 0 || h.Part(0) == nullptr) std::abort();
        return 0;
    }
    const kd7::Bytes once = saved(h);
    kd7::ShadingFactor again;
    kd7::BinaryReader r(once);
    again.load(r);
    if (!r.atEnd() || saved(again) != once) std::abort();

    PrintPage page;
    kd7::ScriptedUserDialogs ui;
    try {
        again.Zero_(page, 0, ui);
    } catch (const kd7::RangeError&) {
        // A part whose angle is not a number.
    }
    return 0;
}
