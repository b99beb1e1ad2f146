/*
 * Lets the user give the days with operation of each month, and stores them only when they are
 * valid. Form_Load fills the boxes from the stored part-year days or, when part-year use is off,
 * from the operating periods. TPart_Change keeps the total and the check box in step with the
 * typing. ok_Click checks the twelve months before it writes to the two referenced program values.
 */
#include "model/loads/gui/TimeDef.h"

#include <cmath>

namespace kd7 {

TimeDef::TimeDef(TimeDefView& view, std::int16_t& PartYearUse, std::array<float, 13>& PartYearDays,
                 const std::array<float, 13>& monthCutOffDays, ReadNumber readNumber, FormatNumber formatNumber,
                 Refuse refuse)
    : view_(view),
      partYearUse_(PartYearUse),
      partYearDays_(PartYearDays),
      monthCutOffDays_(monthCutOffDays),
      readNumber_(std::move(readNumber)),
      formatNumber_(std::move(formatNumber)),
      refuse_(std::move(refuse)) {}

// February has 28 days, so ok_Click refuses 29; an index outside 0 to 12 gives 0.
int TimeDef::MonthDays(int m) {
    static constexpr int kDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m >= 0 && m <= 12 ? kDays[m] : 0;
}

// A box that holds no number counts 0 in the total, as an empty one does.
double TimeDef::BoxValue(int i) const {
    const std::string text = view_.TPart(i);
    if (text.empty()) return 0.0;
    const std::optional<double> v = readNumber_(text);
    return v && std::isfinite(*v) ? *v : 0.0;
}

void TimeDef::Form_Load() {
    view_.TimeDefUse(partYearUse_ == 1);
    for (std::size_t i = 0; i <= 12; ++i)
        view_.TPart(static_cast<int>(i), formatNumber_(partYearUse_ == 1 ? partYearDays_[i] : monthCutOffDays_[i]));
}

void TimeDef::TPart_Change(int /*index*/) {
    double sum = 0;
    for (int i = 1; i <= 12; ++i) sum += BoxValue(i);
    view_.TPart(0, formatNumber_(sum));
    // January cut from 31 to 20 gives 354 and ticks the box; a total back at 365 clears it.
    view_.TimeDefUse(std::fabs(sum - 365) > 0.001);
}

bool TimeDef::ok_Click() {
    const bool use = view_.TimeDefUse();
    // With the check box clear these period days are stored, whatever the boxes hold.
    std::array<float, 13> days = monthCutOffDays_;
    if (use) {
        // A month with more days of operation than it has, fewer than none,
        // or a text that is no number would scale its results wrongly.
        double sum = 0;
        for (int m = 1; m <= 12; ++m) {
            const std::string text = view_.TPart(m);
            const std::optional<double> v = text.empty() ? std::optional<double>(0.0) : readNumber_(text);
            if (!v || !std::isfinite(*v) || *v < 0 || *v > MonthDays(m)) {
                if (refuse_) refuse_(m, text);
                return false;
            }
            days[static_cast<std::size_t>(m)] = static_cast<float>(*v);
            sum += *v;
        }
        days[0] = static_cast<float>(sum);
    }
    // Reached only when no month was refused, so a refusal leaves both values as they were.
    partYearUse_ = use ? 1 : 0;
    partYearDays_ = days;
    view_.close();
    return true;
}

void TimeDef::Cancel_Click() { view_.close(); }

}  // namespace kd7
