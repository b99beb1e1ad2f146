#pragma once
#include "base/Texts.h"
#include "ui/program/DialogAnswers.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QPushButton;

namespace Ui {
class Ok_Form;
}

namespace kd7 {

class TextTable;

// `Ok_Form`: a question with Yes and No, and "no more checks" when the
// caller asks for it (the hidden box `Tangent1`). The buttons are in the
// language of `texts`.
class OkForm : public QDialog {
    Q_OBJECT
public:
    OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, const TextTable& texts,
           QWidget* parent = nullptr);
    ~OkForm() override;
    // Shows the question modally and gives its answer (closing the box
    // answers No); `texts` look its buttons' words up by number.
    static std::int16_t Ask(const QString& question, const QString& info, bool offerNoMoreChecks, const Texts& texts,
                            QWidget* parent);
    std::int16_t DialogAnswer = kDialogNo;
    QPushButton* Command3D1;  // Yes
    QPushButton* Command3D2;  // No
    QPushButton* no_check;    // no more checks

private:
    std::unique_ptr<Ui::Ok_Form> ui_;
};

}  // namespace kd7
