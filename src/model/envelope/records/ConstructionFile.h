#pragma once
// The U-value calculator's construction file (".kdm"): the two surface
// resistances with their check boxes and twelve layer entries, binary and
// little-endian. Header: outer check (16-bit, 1 ticked), outer value
// (float), inner check, inner value, entry count (16-bit, 12 when written).
// Each entry: the row's name as a tagged text ("-" for a row not in use),
// its shown thickness (float, 0 for "-"), then material number, in use
// (-1/0), fixed (16-bit each) and thickness (float). The four record
// fields of entry k are those of the layer record after row k, so entry 11
// carries the inner surface record and row 0's fields are not in the file:
// files have always been written this way and are read with that pairing.
#include "platform/BinaryIO.h"
#include "settings/LagerMaterialTyp.h"

#include <string>
#include <vector>

namespace kd7 {

struct ConstructionFileEntry {
    std::string name;          // the row's shown material name
    float shownThickness = 0;  // the row's shown thickness
    LagerMaterialTyp record;   // the record after the row (see above)
};

struct ConstructionFileData {
    bool outerOn = true;
    float outerValue = 0.04f;
    bool innerOn = true;
    float innerValue = 0.13f;
    // The entries read, in file order; a file that ends early gives the
    // entries up to there.
    std::vector<ConstructionFileEntry> entries;
    // The count the file gave (may differ from entries.size()).
    int count = 0;
    // The file ended or broke off before its last entry.
    bool truncated = false;
};

Bytes WriteConstructionFile(const ConstructionFileData& data);

// Reads what the file holds up to its end or the first field that is cut
// off; never throws for a short or odd file. A header cut off leaves the
// defaults and `truncated`. Entries beyond the twelve a calculator shows are
// read past and dropped. A figure that is no number reads as 0, and a name
// is cut to its first 1000 bytes (whole characters).
ConstructionFileData ReadConstructionFile(const Bytes& bytes);

}  // namespace kd7
