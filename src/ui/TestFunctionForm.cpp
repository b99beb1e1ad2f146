/*
 * Builds a column of buttons, one per entry and an Exit button last, where a click closes the
 * window, unless the entry stays open, and then runs the entry's action if it has one.
 */
#include "ui/TestFunctionForm.h"

#include "base/NumericInput.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

TestFunctionForm::TestFunctionForm(std::vector<Entry> entries, const std::function<std::string(int)>& text,
                                   QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)) {
    setObjectName("TestFunctionForm");
    setWindowTitle("Test av nya menyer");
    auto* top = new QVBoxLayout(this);
    for (const Entry& e : entries_) {
        // A caption that begins with a number shows that language text.
        const double n = Global::ValDot(e.command);
        std::string caption = e.command;
        if (n > 0 && text) {
            // The number is cut to a whole one, so 12.7 asks for text 12; an empty text leaves the
            // command as the caption.
            const std::string t = text(static_cast<int>(n));
            if (!t.empty()) caption = t;
        }
        auto* b = new QPushButton(QString::fromStdString(caption), this);
        b->setObjectName(QString("Meny_%1").arg(e.index));
        top->addWidget(b);
        // The click handler holds its own copies, as `e` is only a reference into `entries_`.
        const std::function<void()> action = e.action;
        const bool staysOpen = e.staysOpen;
        connect(b, &QPushButton::clicked, this, [this, action, staysOpen] {
            // The launcher closes first; the window it opens belongs to the main window.
            if (!staysOpen) close();
            if (action) action();
        });
    }
    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("Meny_16");
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    top->addWidget(exit);
}

}  // namespace kd7
