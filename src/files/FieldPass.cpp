/*
 * Checks the fixed points of a binary file (markers, version stamps and the ends of coded texts)
 * and makes the random texts of a filling pass. Markers and stamps go through the same field
 * functions as ordinary values, and do nothing while filling.
 */
#include "files/FieldPass.h"

#include <sstream>
#include <string>

namespace kd7 {

namespace {

std::string Shown(float v) {
    // Default stream precision gives six significant digits, so a stamp such as 201705 shows in
    // full.
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

std::string FieldPass::RandomText(bool lines) {
    static constexpr const char* kPieces[] = {"a", "b", "Z", "å", "ä", "ö", "Å", "Ä", "Ö", " ", ",", ".", "é", "9", "-"};
    std::string t;
    const int n = std::uniform_int_distribution<int>(0, 12)(*random_);
    for (int i = 0; i < n; ++i) {
        // A break comes only before a later piece, so a text never starts or ends with one.
        if (lines && i > 0 && std::uniform_int_distribution<int>(0, 5)(*random_) == 0) t += "\r\n";
        t += kPieces[std::uniform_int_distribution<int>(0, 14)(*random_)];
    }
    return t;
}

void FieldPass::MarkS(float value, TextPiece what) {
    if (random_) return;
    // Taken before the field is read, so the message names where the marker starts, not the byte
    // behind it.
    const std::size_t at = position();
    float x = value;
    S(x);
    if (in_ && x != value)
        throw WordedFormatError(11156, "Expected %1 %2 at byte %3, found %4",
                                {what, Shown(value), std::to_string(at), Shown(x)});
}

void FieldPass::MarkI(std::int16_t value, TextPiece what) {
    if (random_) return;
    const std::size_t at = position();
    std::int16_t x = value;
    I(x);
    if (in_ && x != value)
        throw WordedFormatError(11156, "Expected %1 %2 at byte %3, found %4",
                                {what, std::to_string(value), std::to_string(at), std::to_string(x)});
}

void FieldPass::Stamp() {
    if (random_) return;
    if (out_) {
        out_->f32(stamp_);
        return;
    }
    // The four bytes are still consumed to keep later fields in step, while the forced stamp stays
    // in effect.
    if (forced_) {
        (void)in_->f32();
        return;
    }
    // Without adoption only the first stamp lands here; each later one must equal it exactly.
    if (!stampSeen_ || adopt_) {
        stamp_ = in_->f32();
        stampSeen_ = true;
        return;
    }
    MarkS(stamp_, {11157, "the version stamp"});
}

void FieldPass::TextEndsAsWritten() const {
    // Looking ahead on a copy leaves the real reader at the start of the text.
    BinaryReader ahead = *in_;
    while (ahead.remaining() >= 2) {
        const std::size_t at = ahead.position();
        const int code = ahead.i16();
        // Zero or a negative code ends the text.
        if (code <= 0) return;
        // Every writer keeps the part above the low seven bits below 128: an
        // escaped character counts from 128 within the code page, an older
        // file's second packed character is one of seven bits. 32767, the
        // largest code, is no character.
        const int low = code % 128, high = code / 128;
        // For example, 16384 is 128 * 128 + 0, so its high part of 128 is refused.
        if ((low >= 1 && low < kCodeEscape) || high >= 128)
            throw WordedFormatError(19401,
                                    "The text at byte %1 holds the code %2 at byte %3, which no text holds: its end "
                                    "mark is missing or damaged.",
                                    {std::to_string(in_->position()), std::to_string(code), std::to_string(at)});
    }
}

}  // namespace kd7
