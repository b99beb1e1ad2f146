#pragma once
// The average U-value window ("Um"), thin over `AverageUValue`: four tabs
// of editable tables with "Add" and "Delete", and the Um of what they hold.
// It is modeless and writes nothing into the project. The result frame
// shows the surfaces' summed area; "Description" shows the definition of Um
// in a panel over the tabs and "Hide" hides it again.
#include "base/Texts.h"
#include "model/envelope/gui/bridges/AverageUValue.h"

#include <QDialog>

#include <array>

class QLabel;
class QTableWidget;

namespace kd7 {

class UM : public QDialog {
    Q_OBJECT
public:
    explicit UM(char decimalSign, kd7::Texts text = {}, QWidget* parent = nullptr);
    // Opened with tables already filled (the project's envelope).
    UM(char decimalSign, AverageUValue start, kd7::Texts text, QWidget* parent);

    AverageUValue& presenter() { return model_; }
    QTableWidget* table(int tab) const { return tables_[static_cast<std::size_t>(tab)]; }
    QLabel* result() const { return umres_; }
    QLabel* areaSum() const { return sumArea_; }
    QWidget* description() const { return descript_; }

private:
    void fill(int tab);
    void showUm();

    AverageUValue model_;
    char sign_;
    kd7::Texts text_;
    std::array<QTableWidget*, 4> tables_{};
    QLabel* umres_ = nullptr;
    QLabel* sumArea_ = nullptr;
    QWidget* descript_ = nullptr;
};

}  // namespace kd7
