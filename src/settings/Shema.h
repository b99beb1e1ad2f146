#pragma once
// One time schedule as far as the settings file keeps it: its values, its
// break-point matrix and its block of typed field lines. Drawing, averaging
// and the project record belong to the schedules model.
#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class IniFile;

class Shema {
public:
    static constexpr int kFirstRow = -2;
    static constexpr int kLastRow = 100;

    std::int16_t Ntal = 0;
    std::string Namn = "-";
    bool OneStep = false;
    bool TwoStep = false;
    float UppTVärde = 5;
    float MinTVärde = 0;
    float MaxTVärde = 1440;
    float UppEVärde = 0.5f;
    float VagHygDag = 0;
    float VagHygNatt = 0;
    float VagHel = 0;
    float VagHalv = 0;
    bool Vag = false;
    float MinEVärde = 0;
    float MaxEVärde = 10;
    std::int16_t MaxEVärdeAuto = 0;
    bool Satt = false;
    bool Exist = true;
    float ScaleVärde = 0;
    std::array<float, 3> Avg{};  // 1 day part, 2 night part
    std::array<float, 3> max{};  // 0 whole day, 1 day part, 2 night part
    std::array<float, 3> min{};

    // Matrix cell (i -2 to 100, j 0 time in minutes, 1 value); throws
    // RangeError outside.
    float& Mat(int i, int j);
    float Mat(int i, int j) const;

    int filing(IniFile& file, int direction, std::string& header);

private:
    std::array<std::array<float, 2>, kLastRow - kFirstRow + 1> mat_{};
};

}  // namespace kd7
