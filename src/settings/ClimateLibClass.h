#pragma once
// The reference-climate library the settings create at start-up. Its lists
// and searches belong to the climate data; the settings only hold it.
namespace kd7 {

class ClimateLibClass {
public:
    ClimateLibClass() = default;
};

}  // namespace kd7
