#pragma once
// "Drift del av år" (form `TimeDef`): a thin window over TimeDef. It edits
// copies of the part-year switch and the days with operation; OK hands them
// to `committed` when every month box holds a day count the month can have,
// and a box it cannot store goes to `refused` with the window left open.
// The layout is TimeDefWindow.ui.
#include "model/loads/gui/TimeDef.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class TimeDefWindow;
}

namespace kd7 {

class TimeDefWindow : public QDialog, private TimeDefView {
    Q_OBJECT
public:
    struct Values {
        std::int16_t use = 0;                // 1: part-year operation
        std::array<float, 13> days{};        // 0 the year, 1..12 the months
        std::array<float, 13> periodDays{};  // the operating periods' days, the same way
    };
    // `texts`: the program's language (none: the design captions stay).
    TimeDefWindow(const Values& values, char decimalSign, const TextTable* texts, QWidget* parent = nullptr);
    ~TimeDefWindow() override;

    std::function<void(std::int16_t use, const std::array<float, 13>& days)> committed;
    std::function<void(int month, const std::string& text)> refused;

    QLineEdit* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }

private:
    bool TimeDefUse() const override;
    void TimeDefUse(bool checked) override;
    std::string TPart(int i) const override;
    void TPart(int i, const std::string& text) override;
    void close() override {}

    std::unique_ptr<Ui::TimeDefWindow> ui_;
    Values values_;
    char sign_;
    std::array<QLineEdit*, 13> boxes_{};
    std::unique_ptr<TimeDef> presenter_;
};

}  // namespace kd7
