#pragma once
// The help text window ("KeyInfo"): one help text in a small window of its
// own beside a construction editor, without caption or OK. Its check box
// closes it, and the editors close it when the mouse moves over their
// background or frames. There is one at a time: showing it again places and
// fills the same window; a closed one is gone, and the next starts afresh.
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

namespace kd7 {

class KeyInfo : public QWidget {
    Q_OBJECT
public:
    // Shows `text` at `offset` (pixels) from the top left of `beside`,
    // without waiting; `closeCaption` is the check box's text.
    static KeyInfo* Show(QWidget* beside, const QString& text, QPoint offset, const QString& closeCaption);
    // Closes the window if it is open.
    static void Close();
    // The open window, or none.
    static KeyInfo* Current();

    QCheckBox* Check3D1;
    QPlainTextEdit* Text;

private:
    KeyInfo();
};

}  // namespace kd7
