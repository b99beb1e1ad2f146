#include "ui/program/OkForm.h"

#include "ui_Ok_Form.h"

#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

OkForm::OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, const TextTable& texts,
               QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Ok_Form>()) {
    ui_->setupUi(this);
    SetFormLanguageTexts(*this, texts);
    ui_->Question->setText(question);
    ui_->Info->setText(info);
    ui_->Info->setVisible(!info.isEmpty());
    Command3D1 = ui_->Command3D1;
    Command3D2 = ui_->Command3D2;
    no_check = ui_->no_check;
    no_check->setVisible(offerNoMoreChecks);
    auto answer = [this](std::int16_t a) {
        DialogAnswer = a;
        a == kDialogYes ? accept() : reject();
    };
    connect(Command3D1, &QPushButton::clicked, this, [answer] { answer(kDialogYes); });
    connect(Command3D2, &QPushButton::clicked, this, [answer] { answer(kDialogNo); });
    connect(no_check, &QPushButton::clicked, this, [answer] { answer(kDialogNoMoreChecks); });
}

OkForm::~OkForm() = default;

}  // namespace kd7
