#pragma once
// The list of numbered climate files the settings create at start-up. Its
// reader belongs to the climate data; the settings only hold it.
namespace kd7 {

class ClimatInfoClass {
public:
    ClimatInfoClass() = default;
};

}  // namespace kd7
