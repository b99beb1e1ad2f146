/*
 * Shows a text over one button, which stores its answer before it closes the dialog, so the caller
 * reads DialogAnswer afterwards.
 */
#include "ui/program/MesForm.h"

#include "ui_Mes_form.h"

#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

MesForm::MesForm(const QString& text, const TextTable& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Mes_form>()) {
    ui_->setupUi(this);
    // Translated before the text is set, so a text that is a number is left as it stands.
    SetFormLanguageTexts(*this, texts);
    ui_->Text->setText(text);
    Command3D2 = ui_->Command3D2;
    connect(Command3D2, &QPushButton::clicked, this, [this] {
        DialogAnswer = kDialogNo;
        reject();
    });
}

MesForm::~MesForm() = default;

}  // namespace kd7
