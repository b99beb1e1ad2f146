/*
 * Keeps one parentless help window behind a function-local pointer that showing, closing and
 * looking up all share; the pointer is guarded, so it reads null once the window has been deleted.
 */
#include "model/envelope/gui/sketch/KeyInfo.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>

namespace kd7 {

namespace {

QPointer<KeyInfo>& Open() {
    static QPointer<KeyInfo> open;
    return open;
}

}  // namespace

KeyInfo::KeyInfo() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("KeyInfo");
    // Without a parent, nothing else would free the window when its check box closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(275, 100);
    setStyleSheet("background-color: rgb(192, 192, 192); font-weight: bold;");
    Check3D1 = new QCheckBox(this);
    Check3D1->setObjectName("Check3D1");
    Check3D1->setGeometry(2, 2, 15, 17);
    Text = new QPlainTextEdit(this);
    Text->setObjectName("Text");
    Text->setGeometry(18, 14, 243, 73);
    Text->setReadOnly(true);
    Text->setStyleSheet("color: white; background-color: rgb(128, 0, 0);");
    // The first tick closes the window.
    connect(Check3D1, &QCheckBox::toggled, this, [this](bool on) {
        if (on) close();
    });
}

KeyInfo* KeyInfo::Show(QWidget* beside, const QString& text, QPoint offset, const QString& closeCaption) {
    QPointer<KeyInfo>& w = Open();
    if (!w) w = new KeyInfo();
    w->Check3D1->setToolTip(closeCaption);
    // With no widget to stand beside, the window is not moved, so a reused one stays where it was.
    if (beside) w->move(beside->mapToGlobal(offset));
    w->Text->setPlainText(text);
    w->show();
    w->raise();
    return w;
}

void KeyInfo::Close() {
    if (KeyInfo* w = Open()) {
        // Gone at once, not at the next turn of the event loop.
        Open() = nullptr;
        // The shared pointer is already empty here, so code that runs during the destruction gets
        // null from Current.
        delete w;
    }
}

KeyInfo* KeyInfo::Current() { return Open(); }

}  // namespace kd7
