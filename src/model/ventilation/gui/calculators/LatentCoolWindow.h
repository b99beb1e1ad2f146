#pragma once
// The latent cooling need window (`LatentCool`), from the main window's
// "Latent kylbehov". Thin over `LatentCoolDialog`; OK writes the climate's
// condensation state, Cancel nothing.
#include "model/ventilation/gui/calculators/LatentCoolDialog.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace kd7 {

class LatentCoolWindow : public QDialog {
    Q_OBJECT
public:
    LatentCoolWindow(float& condensation, UserDialogs* ui, char decimalSign, QWidget* parent = nullptr,
                     Texts text = {});

private:
    void ok();
    float& value_;
    UserDialogs* ui_;
    Texts text_;  // the messages' language
    LatentCoolDialog dialog_;
    QRadioButton* options_[3]{};
    QLineEdit* own_ = nullptr;
};

}  // namespace kd7
