#pragma once
// The indoor temperature table without a window (`KlomatTemperaturer`,
// "Temperaturer på inneklimat"): the twelve limits as texts (lowest allowed,
// highest allowed, cooling set point; workday and weekend; day and night),
// which rows and boxes are shown (999 is no limit; the weekend column only
// with the workday/weekend split), and the OK that checks every box before
// it writes all twelve, the hidden ones too.
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"

#include <array>
#include <string>

namespace kd7 {

class UserDialogs;

class IndoorTempTable {
public:
    IndoorTempTable(const VentilationState& v, char decimalSign = '.');

    // Box i: row i / 4 (0 lowest, 1 highest, 2 set point), column i % 4
    // (workday day, workday night, weekend day, weekend night).
    std::array<std::string, 12> Value;

    bool RowShown(int row) const;
    bool BoxShown(int i) const;
    bool WeekendShown() const { return split_; }

    // Writes the twelve limits; false, with a message and nothing written,
    // when a box holds no number, a changed limit lies outside 5..35 °C (999,
    // no limit, aside), or a lowest allowed temperature lies above the
    // highest of its column.
    bool Commit(VentilationState& v, UserDialogs* ui, const Texts& text = {}) const;

    static float& Limit(VentilationState& v, int i);
    static float Limit(const VentilationState& v, int i);

private:
    std::array<float, 12> opened_{};
    std::array<std::string, 12> shown_;
    bool split_ = false;
    char decimalSign_ = '.';
};

}  // namespace kd7
