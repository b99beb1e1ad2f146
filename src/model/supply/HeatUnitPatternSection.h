#pragma once
// The heating units' day patterns on file: a late section of the project
// file, since no record holds them. The run does not read the patterns; the
// section keeps what the user set in the heat-production window.
//
// The section (little-endian): the set's pattern count N (16-bit, 0..255);
// per pattern 1..N a 16-bit 1 and its schedule record (Shema::ShemaPut), or
// 0 for a slot without one; then the count of unit slots M (0..25) and per
// slot 1..M the number of its pattern (0: none).
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

void WriteHeatUnitPatterns(BinaryWriter& out, const Primärenergi& set);

// What a read section left out, each in the language of `text`.
struct HeatUnitPatternNotes {
    std::vector<std::string> lines;
    bool empty() const { return lines.empty(); }
};

// Reads the section's body into `set`, whose units are those just read. A
// section that cannot be read whole (cut, a count out of range) changes
// nothing and says why; a pattern with a time or value out of range is left
// out (its unit shows the standard pattern) and named. With a number limit
// (the project file's), a number that is none or beyond it throws
// StoredNumberOutOfBounds, refusing the file; otherwise throws nothing.
HeatUnitPatternNotes ReadHeatUnitPatterns(const std::string& body, Primärenergi& set, UserDialogs& ui,
                                          const kd7::Texts& text, double numberLimit = 0);

// A file without the section: the set holds no pattern, as a new project.
void ForgetHeatUnitPatterns(Primärenergi& set);

// The set's own files (the set file ".hsu", the heating-system file ".kdh")
// hold the set's section alone, and their readers stop behind it: the
// patterns follow as a footer they pass over. The footer: the 32-bit
// kHeatUnitPatternFooter, the section's body as above, its byte count
// (32-bit) and kHeatUnitPatternFooter again, so that it is found from the
// file's end.
inline constexpr std::int32_t kHeatUnitPatternFooter = 202612;
void AppendHeatUnitPatterns(Bytes& file, const Primärenergi& set);
// The footer of `file` into `set`, whose units are those just read from it;
// a file without a footer holds no pattern. Notes as ReadHeatUnitPatterns.
HeatUnitPatternNotes ReadHeatUnitPatternFooter(const Bytes& file, Primärenergi& set, UserDialogs& ui,
                                               const kd7::Texts& text);

// The notes as one message headed by what they are about, under `title`;
// nothing when there are none.
void TellHeatUnitPatternNotes(const HeatUnitPatternNotes& notes, UserDialogs& ui, const kd7::Texts& text,
                              const std::string& title);

}  // namespace kd7
