#pragma once
// "Visa Frekvens" (`koll`): a scroll bar over the outdoor-temperature
// classes of the loaded climate and, for the chosen class, its hours in the
// climate's first five periods by day and by night, coloured by size.
// It only reads.
#include "climate/ClimateTables.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QScrollBar;

namespace kd7 {

class FrequencyWindow : public QDialog {
public:
    // `climate` gives the loaded climate's tables each time a class is shown;
    // the figures carry the program's `decimalSign`.
    explicit FrequencyWindow(std::function<const ClimateTables&()> climate, char decimalSign = '.',
                             QWidget* parent = nullptr);
    QScrollBar& scroll() { return *scroll_; }

private:
    void showClass(int t);

    std::function<const ClimateTables&()> climate_;
    char sign_ = '.';
    QScrollBar* scroll_ = nullptr;
    std::array<QLineEdit*, 2> text1_{}, text3_{};
    std::array<QLineEdit*, 10> text2_{};
};

}  // namespace kd7
