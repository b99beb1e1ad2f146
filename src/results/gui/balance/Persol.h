#pragma once
// "Person och Sollaster": the person and solar gains of the last
// calculation per floor area, day time, night time and total. It only
// shows; "Cancel" closes it.
#include "base/Texts.h"
#include "results/balance/PersonSolarGains.h"

#include <QDialog>

#include <array>

class QLabel;

namespace kd7 {

class Persol : public QDialog {
    Q_OBJECT
public:
    // `text`: the program's language (none keeps the built-in texts).
    Persol(const PersonSolarGains& gains, bool split, char decimalSign, QWidget* parent = nullptr,
           const kd7::Texts& text = {});
    // Tr 0..7 as designed: 0..2 solar day, night, total; 3..5 persons; 6, 7 the headings.
    QLabel* line(int i) const { return tr_[static_cast<std::size_t>(i)]; }

private:
    std::array<QLabel*, 8> tr_{};
};

}  // namespace kd7
