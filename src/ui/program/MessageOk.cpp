/*
 * Shows a message over its parent and reports the button press through a flag, a signal and the
 * accepted dialog.
 */
#include "ui/program/MessageOk.h"

#include "ui_Message_ok.h"

#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui/program/CentreOverMain.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

MessageOk::MessageOk(const QString& t, std::int16_t* go, const TextTable& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Message_ok>()), go_(go) {
    ui_->setupUi(this);
    SetFormLanguageTexts(*this, texts);
    text = ui_->text;
    text->setText(t);
    okButton = ui_->ok;
    connect(okButton, &QPushButton::clicked, this, [this] { ok_Click(); });
    if (parent) CentreOverMain(*this, *parent);
}

MessageOk::~MessageOk() = default;

void MessageOk::ok_Click() {
    // go may be null; otherwise it must outlive the window. It is written before the signal, so
    // directly connected slots already read 1.
    if (go_) *go_ = 1;
    emit ok();
    accept();
}

}  // namespace kd7
