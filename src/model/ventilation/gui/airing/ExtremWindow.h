#pragma once
// The airing-percentages window `extrem` ("Fönstervädring"): a thin window
// over AiringPercentDialog, laid out in code. OK hands a changed table to
// `store` and closes; a refused text keeps the window open; "Avbryt" stores
// nothing.
#include "model/ventilation/gui/airing/AiringPercentDialog.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;

namespace kd7 {

class ExtremWindow : public QDialog {
    Q_OBJECT
public:
    using Store = std::function<void(const VentilationState&)>;
    ExtremWindow(const VentilationState& stored, int userDay, AiringPercentDialog::Services s, Store store,
                 QWidget* parent = nullptr);

    AiringPercentDialog& dialog() { return dialog_; }

private:
    void read();

    VentilationState stored_;
    AiringPercentDialog dialog_;
    AiringPercentDialog::Services services_;
    Store store_;
    std::array<QLineEdit*, AiringPercentDialog::kRows> day_{}, night_{};
};

}  // namespace kd7
