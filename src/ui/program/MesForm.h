#pragma once
#include "ui/program/DialogAnswers.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QPushButton;

namespace Ui {
class Mes_form;
}

namespace kd7 {

class TextTable;

// `Mes_form`: an information with one Cancel button, which answers 0; the
// button is in the language of `texts`.
class MesForm : public QDialog {
    Q_OBJECT
public:
    MesForm(const QString& text, const TextTable& texts, QWidget* parent = nullptr);
    ~MesForm() override;
    std::int16_t DialogAnswer = kDialogNo;
    QPushButton* Command3D2;

private:
    std::unique_ptr<Ui::Mes_form> ui_;
};

}  // namespace kd7
