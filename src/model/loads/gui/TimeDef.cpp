#include "model/loads/gui/TimeDef.h"

#include <cmath>

namespace kd7 {

TimeDef::TimeDef(TimeDefView& view, std::int16_t& PartYearUse, std::array<float, 13>& PartYearDays,
                 const std::array<float, 13>& monthCutOffDays, ReadNumber readNumber, FormatNumber formatNumber)
    : view_(view),
      partYearUse_(PartYearUse),
      partYearDays_(PartYearDays),
      monthCutOffDays_(monthCutOffDays),
      readNumber_(std::move(readNumber)),
      formatNumber_(std::move(formatNumber)) {}

double TimeDef::BoxValue(int i) const {
    const std::string text = view_.TPart(i);
    return text.empty() ? 0.0 : readNumber_(text);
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
    view_.TimeDefUse(std::fabs(sum - 365) > 0.001);
}

void TimeDef::ok_Click() {
    partYearUse_ = view_.TimeDefUse() ? 1 : 0;
    for (std::size_t i = 0; i <= 12; ++i)
        partYearDays_[i] = partYearUse_ == 1 ? static_cast<float>(BoxValue(static_cast<int>(i))) : monthCutOffDays_[i];
    view_.close();
}

void TimeDef::Cancel_Click() { view_.close(); }

}  // namespace kd7
