#include "files/FieldPass.h"

#include <sstream>

namespace kd7 {

namespace {

std::string Shown(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

void FieldPass::MarkS(float value, std::string_view what) {
    const std::size_t at = position();
    float x = value;
    S(x);
    if (in_ && x != value)
        throw FormatError("Expected " + std::string(what) + " " + Shown(value) + " at byte " + std::to_string(at) +
                          ", found " + Shown(x));
}

void FieldPass::MarkI(std::int16_t value, std::string_view what) {
    const std::size_t at = position();
    std::int16_t x = value;
    I(x);
    if (in_ && x != value)
        throw FormatError("Expected " + std::string(what) + " " + std::to_string(value) + " at byte " +
                          std::to_string(at) + ", found " + std::to_string(x));
}

void FieldPass::Stamp() {
    if (out_) {
        out_->f32(stamp_);
        return;
    }
    if (!stampSeen_) {
        stamp_ = in_->f32();
        stampSeen_ = true;
        return;
    }
    MarkS(stamp_, "the version stamp");
}

}  // namespace kd7
