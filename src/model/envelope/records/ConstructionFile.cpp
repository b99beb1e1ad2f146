/*
 * Turns a construction's surface settings and material rows into bytes and back. Writing pads or
 * cuts to a fixed twelve rows, while reading follows the stored row count and, when the data ends
 * early, returns what was complete with `truncated` set.
 */
#include "model/envelope/records/ConstructionFile.h"

#include "base/TextFields.h"
#include "platform/Errors.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kRows = 12;
// A material name is a line of a list; a longer one is no name.
constexpr std::size_t kLongestName = 1000;

// A figure that is no number counts as 0.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

std::string Cut(std::string name) {
    if (name.size() <= kLongestName) return name;
    // `name[n]` is the first byte dropped. If a two-byte character fills bytes 999 and 1000, n
    // steps back to 999 and the character goes entirely.
    std::size_t n = kLongestName;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;  // whole characters
    name.resize(n);
    return name;
}

}  // namespace

Bytes WriteConstructionFile(const ConstructionFileData& data) {
    BinaryWriter out;
    out.i16(data.outerOn ? 1 : 0);
    out.f32(data.outerValue);
    out.i16(data.innerOn ? 1 : 0);
    out.f32(data.innerValue);
    out.i16(kRows);
    for (int k = 0; k < kRows; ++k) {
        const ConstructionFileEntry e =
            k < static_cast<int>(data.entries.size()) ? data.entries[static_cast<std::size_t>(k)] : ConstructionFileEntry{"-", 0, {}};
        WriteTagString(out, e.name);
        out.f32(e.shownThickness);
        out.i16(e.record.MaterialNr);
        out.i16(e.record.UserSet);
        out.i16(e.record.ThicknessFixed);
        out.f32(e.record.Thickness);
    }
    return out.take();
}

ConstructionFileData ReadConstructionFile(const Bytes& bytes) {
    ConstructionFileData d;
    BinaryReader in(bytes);
    try {
        ConstructionFileData h;
        h.outerOn = in.i16() == 1;
        h.outerValue = Finite(in.f32());
        h.innerOn = in.i16() == 1;
        h.innerValue = Finite(in.f32());
        h.count = in.i16();
        // Taken over only once the header is complete; a cut inside it leaves the defaults.
        d = h;
        for (int j = 1; j <= d.count; ++j) {
            ConstructionFileEntry e;
            e.name = Cut(ReadTagString(in));
            e.shownThickness = Finite(in.f32());
            e.record.MaterialNr = in.i16();
            e.record.UserSet = in.i16() != 0 ? -1 : 0;
            e.record.ThicknessFixed = in.i16() != 0 ? -1 : 0;
            e.record.Thickness = Finite(in.f32());
            // Rows past the twelfth are read but not kept, and `count` still holds the stored
            // number. A row cut short never gets here, so no half-filled entry is returned.
            if (j <= kRows) d.entries.push_back(std::move(e));
        }
    } catch (const FormatError&) {
        d.truncated = true;
    }
    return d;
}

}  // namespace kd7
