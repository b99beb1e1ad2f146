#pragma once
// The surroundings object of a project.

namespace kd7 {

// The building's surroundings: one value, the building angle in degrees
// (the turn of the south facade, positive towards west; brought into
// 0..360 by the solar step). Other names: Omgivning.Angle, the
// surroundings object's public value 5 (project record 26).
struct OmgivningClass {
    float ByggnadsVinkel = 0;
};

}  // namespace kd7
