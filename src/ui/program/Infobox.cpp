#include "ui/program/Infobox.h"

#include "ui_Infobox.h"

#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

Infobox::Infobox(const QString& info, const TextTable& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Infobox>()) {
    ui_->setupUi(this);
    // Before the caller's text, which may be a number itself.
    SetFormLanguageTexts(*this, texts);
    Frame1 = ui_->Frame1;
    Label1 = ui_->Label1;
    Ifotxt = ui_->Ifotxt;
    Ifotxt->setPlainText(info);
    Cancel = ui_->Cancel;
    connect(Cancel, &QPushButton::clicked, this, [this] {
        // The caller may have set the busy pointer while it filled the box.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        reject();
    });
    // At the top left of the main window.
    move(parent ? parent->geometry().topLeft() : QPoint(0, 0));
}

Infobox::~Infobox() = default;

}  // namespace kd7
