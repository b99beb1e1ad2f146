#pragma once
// The slab-on-ground U-value calculator window, thin over `SlabCalculator`:
// every change of a field or an option recalculates; "store" hands the
// result to the opener and closes; however it closes, the inputs go back
// into the settings' slab base data.
#include "model/envelope/gui/uvalue/SlabCalculator.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Uvalplatta;
}

namespace kd7 {

class Uvalplatta : public QDialog {
    Q_OBJECT
public:
    Uvalplatta(UvalBaseType& base, SlabCalculator::Services services, QWidget* parent = nullptr);
    ~Uvalplatta() override;

    SlabCalculator& presenter() { return *presenter_; }

    void done(int result) override;

private:
    void readFields();
    void showFields();
    void applyMode();

    UvalBaseType& base_;
    std::unique_ptr<SlabCalculator> presenter_;
    std::unique_ptr<Ui::Uvalplatta> form_;
    bool showing_ = false;
};

}  // namespace kd7
