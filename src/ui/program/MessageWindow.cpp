/*
 * Shows a text centred over its parent and prepares, without starting it, the timer that closes
 * the window.
 */
#include "ui/program/MessageWindow.h"

#include "ui_Message.h"

#include "platform/gui/FormControls.h"
#include "ui/program/CentreOverMain.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

MessageWindow::MessageWindow(const QString& text, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Message>()) {
    ui_->setupUi(this);
    ui_->Text->setText(text);
    if (parent) CentreOverMain(*this, *parent);
    Stopme.setInterval(1200);
    // One start gives one close; starting Stopme again before it fires begins the 1200 ms anew.
    Stopme.setSingleShot(true);
    connect(&Stopme, &QTimer::timeout, this, [this] { close(); });
}

MessageWindow::~MessageWindow() = default;

}  // namespace kd7
