#pragma once
// The slab-on-ground U-value calculator ("Beräkning av U-värde för platta på
// mark") without its window: the simplified method for a slab on the ground
// (characteristic width B from floor area and perimeter, characteristic
// thickness d from the ground's conductivity and the floor's resistances or
// U-value, one of two closed formulas by d against B; no wall thickness,
// outer resistance 0 unless given), its fields as texts, and "store", which
// hands the result to whoever opened the calculator. The inputs live in the
// settings' slab base data between uses.
#include "base/Texts.h"
#include "settings/UvalBaseType.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class UserDialogs;

inline constexpr std::array<float, 3> kGroundConductivity{1.4f, 2.3f, 3.0f};  // clay, silt, blasted rock
inline constexpr std::array<float, 3> kFloorResistance{0.12f, 1.0f, 3.9f};     // none, some, well insulated

struct SlabInput {
    float area = 0, perimeter = 0;
    int lambdaOption = -1;  // 0..2 the ground kinds, 3 own value, else none
    float lambdaOwn = 0;
    int mode = -1;          // 0 resistances, 1 U-value of the floor, else none
    float ri = 0, ry = 0;
    int rfOption = -1;      // 0..2 the floor kinds, 3 own value, else none
    float rfOwn = 0;
    float uf = 0;           // the floor's U-value without the ground (mode 1)
};

struct SlabResult {
    float B = 0;
    std::optional<float> uf;  // 1 / (Ri + Rf + Ry) in mode 0; nothing when that sum is 0
    std::optional<float> d;   // nothing with no mode chosen
    float U = 0;
    bool outsideMethod = false;  // the logarithm's argument is negative: no U
};

// In single precision with the roundings of the method; π is 3.1416.
SlabResult SlabUValue(const SlabInput& in);

class SlabCalculator {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        char decimalSign = '.';
        // Where "store" puts the result; empty: the result goes nowhere.
        std::function<void(float)> store;
    };

    // Opening: the fields from the base data.
    SlabCalculator(const UvalBaseType& base, Services services);

    struct Fields {
        std::string golvyta, golvomkrets, ri, ry, rf, lamdaval, u;
        int lamda = -1, Rfval = -1, Rfinval = -1;
    } fields;

    // The shown results: B, d, U and (in resistance mode) Uf into `fields.u`.
    struct Shown {
        std::string Bv, dv, Uval;
    } shown;

    // After every change of a field or an option.
    void calculate();
    bool resistanceMode() const { return fields.Rfinval == 0; }
    bool uValueMode() const { return fields.Rfinval == 1; }

    // "store": the U-value text (either decimal sign) to the opener; false
    // after telling the user when it is not a number.
    bool store();
    // However the window closes: the inputs back into the base data.
    void writeBack(UvalBaseType& base) const;

    double number(const std::string& text) const;

private:
    std::string text(int n) const { return services_.text ? services_.text(n) : std::string(); }
    std::string format(double v, const char* pattern) const;
    // A stored input as its box shows it, in the program's decimal sign.
    std::string Plain(float v) const;
    // The figure of a box at closing: the value it opened with while it still shows it.
    float kept(const std::string& text, float opened) const;

    Services services_;
    UvalBaseType opened_;
    bool toldOutside_ = false;
};

}  // namespace kd7
