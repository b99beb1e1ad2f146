#pragma once
// Adds one building body to a drawn building: shared by the drawn-building
// tests and the fuzz seed writer, so their sample buildings are made alike.
#include "model/envelope/sketch/KD7ArchFile.h"

#include <cstdint>

namespace kd7::test {

inline CubeClass& AddBody(KD7ArchFile& a, float xo, float yo, float xl, float yl, float angle, const char* name) {
    a.CubeNr = static_cast<std::int16_t>(a.CubeNr + 1);
    CubeClass& b = a.Cube(a.CubeNr);
    b.Xo = xo;
    b.Yo = yo;
    b.XL = xl;
    b.YL = yl;
    b.Angle = angle;
    b.Name = name;
    return b;
}

}  // namespace kd7::test
