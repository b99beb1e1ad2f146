/*
 * Fills five prepared buttons from a list of options and reports the index of the one clicked
 * through a callback. Ask runs the box modally with a callback that writes to a local variable,
 * read once exec returns.
 */
#include "ui/program/Fixit.h"

#include "ui_Fixit.h"

#include "platform/gui/FormControls.h"
#include <QLabel>
#include <QPushButton>

namespace kd7 {

Fixit::Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Fixit>()), indata_(std::move(indata)) {
    ui_->setupUi(this);
    ui_->Texts->setText(text);
    const auto select = ControlArray<QPushButton, 5>(*this, "Select");
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = select[static_cast<std::size_t>(i)];
        b->setAutoDefault(false);
        // With the options "A", "" and "C", buttons 0 and 2 show, and a click on "C" still reports
        // 2.
        if (i < options.size() && !options[i].isEmpty()) b->setText(options[i]);
        else b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Select_Click(i); });
    }
}

Fixit::~Fixit() = default;

void Fixit::Select_Click(int i) {
    // The callback runs before accept, so the answer is stored by the time exec returns.
    if (indata_) indata_(i);
    accept();
}

std::optional<int> Fixit::Ask(const QString& text, const QString& title, const QStringList& options,
                              QWidget* parent) {
    // -1 until a choice is clicked, as the caller reads it afterwards.
    int indata = -1;
    Fixit box(text, options, [&indata](int i) { indata = i; }, parent);
    box.setObjectName("Fixit");
    box.setWindowTitle(title);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (indata < 0) return std::nullopt;
    return indata;
}

}  // namespace kd7
