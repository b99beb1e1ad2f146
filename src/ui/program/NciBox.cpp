/*
 * Turns an Infobox into one with a heading given by the caller.
 */
#include "ui/program/NciBox.h"

#include "platform/gui/FormControls.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

NciBox::NciBox(const QString& info, const QString& activeWindowName, const TextTable& texts, QWidget* parent)
    : Infobox(info, texts, parent) {
    setObjectName("nci_box");
    // The base constructor has already translated the form, so this name stays as given.
    Label1->setText(activeWindowName);
}

}  // namespace kd7
