#pragma once
// The built-in rows of the standard-climate site table, in the order they
// are offered to `SVEBY16_DataClass::SetData`: 310 sites (NrOfFile 1) and 32
// listed names that are not added (NrOfFile 0). Where the geographic factor
// of a site is not set the row holds 999; the table then takes the factor of
// the nearest site of its county.
#include <span>

namespace kd7 {

struct SvebySiteEntry {
    int NrOfFile;
    const char* Name;
    float Latitud;   // degrees north
    float Longitud;  // degrees east
    const char* Lan;
    int BBR;           // regulation climate zone 1..4
    float PrimEnergi;  // geographic factor; 999 when not set
    int Ref;           // 1 for the eleven reference sites
    const char* RefName_SVEBY;
    const char* RefName_KD7;
};

std::span<const SvebySiteEntry> SvebySiteEntries();

}  // namespace kd7
