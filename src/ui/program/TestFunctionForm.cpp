#include "ui/program/TestFunctionForm.h"

#include "base/NumericInput.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kd7 {

TestFunctionForm::TestFunctionForm(std::vector<Entry> entries, Services services, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), s_(std::move(services)) {
    setObjectName("TestFunctionForm");
    setWindowTitle("Test av nya menyer");
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    int placed = 0;
    for (const Entry& e : entries_) {
        if (e.index < 0 || e.index >= static_cast<int>(commands_.size())) continue;
        commands_[static_cast<std::size_t>(e.index)] = e.command;
        // A caption that begins with a number above 0 shows that language text.
        std::string caption = e.command;
        const double n = std::trunc(Global::ValDot(e.command));
        if (n > 0 && n < 100000 && s_.text) {
            const std::string t = s_.text(static_cast<int>(n));
            if (!t.empty()) caption = t;
        }
        auto* b = new QPushButton(QString::fromStdString(caption), this);
        b->setObjectName(QString("Meny_%1").arg(e.index));
        grid->addWidget(b, placed % 16, placed / 16);
        ++placed;
        const int index = e.index;
        connect(b, &QPushButton::clicked, this, [this, index] { click(index); });
    }
    auto* makea = new QPushButton("Make a", this);
    makea->setObjectName("makea");
    connect(makea, &QPushButton::clicked, this, [this] {
        if (s_.makeA) s_.makeA();
    });
    top->addWidget(makea);
}

const std::string& TestFunctionForm::command(int index) const {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(commands_.size())) return none;
    return commands_[static_cast<std::size_t>(index)];
}

void TestFunctionForm::click(int index) {
    // The command comes from the table, never from the caption shown.
    const std::string& cmd = command(index);
    const Entry* found = nullptr;
    for (const Entry& e : entries_)
        if (e.command == cmd && e.action) {
            found = &e;
            break;
        }
    if (!found) {
        if (s_.say) s_.say("Can't find " + cmd);
        close();
        return;
    }
    const std::function<void()> action = found->action;
    // The launcher closes first; the window it opens belongs to the main window.
    if (!found->staysOpen) close();
    action();
}

}  // namespace kd7
