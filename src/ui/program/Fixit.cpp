#include "ui/program/Fixit.h"

#include "ui_Fixit.h"

#include "platform/gui/FormControls.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

Fixit::Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Fixit>()), indata_(std::move(indata)) {
    ui_->setupUi(this);
    ui_->Text->setText(text);
    const auto select = ControlArray<QPushButton, 5>(*this, "Select");
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = select[static_cast<std::size_t>(i)];
        // The options the caller gives, five at most.
        if (i < options.size()) b->setText(options[i]);
        else b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Select_Click(i); });
    }
}

Fixit::~Fixit() = default;

void Fixit::Select_Click(int i) {
    if (indata_) indata_(i);
    accept();
}

}  // namespace kd7
