/*
 * Carries out one edit command on the focused widget by finding out what kind of widget it is.
 * Pictures and charts are tested first and go to the clipboard as images; text controls follow,
 * through two helpers that read or replace the selection. A helper that cannot do its part throws,
 * and the single catch at the end turns that into a message to the user.
 */
#include "ui/mainwindow/EditMenuAction.h"

#include "platform/UserDialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <stdexcept>

namespace kd7 {

namespace {

// Clearing and cutting use this with an empty string, which deletes the selection. Labels and
// lists reach the last branch and throw, as do read-only fields, before anything has changed.
void ReplaceSelection(QWidget* w, const QString& with) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly()) throw std::runtime_error("the field is read-only");
        e->insert(with);  // replaces the selection, or inserts at the cursor
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (t->isReadOnly()) throw std::runtime_error("the field is read-only");
        t->textCursor().insertText(with);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->isReadOnly()) throw std::runtime_error("the field is read-only");
        p->textCursor().insertText(with);
    } else {
        throw std::runtime_error("the control has no text selection");
    }
}

// A label without a selection gives its whole text, and a list gives its current row, or an empty
// string when no row is current.
QString SelectedText(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->selectedText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->textCursor().selectedText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->textCursor().selectedText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->hasSelectedText() ? l->selectedText() : l->text();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentItem() ? l->currentItem()->text() : QString();
    throw std::runtime_error("the control has no text");
}

// Labels and lists count here although they cannot be edited, so that cutting or pasting on them
// leads to a message, not to silence.
bool IsTextControl(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QLabel*>(w) || qobject_cast<QListWidget*>(w);
}

}  // namespace

void EditMenuAction(int action, QWidget* focus, const QString& currentForm,
                    const kd7::Texts& text, UserDialogs& ui) {
    auto say = [&](int n) { return text ? text(n) : std::string(); };
    const QString results = QString::fromStdString(say(1179));
    // The test for an empty name matters when text 1179 is missing: both strings would then be
    // empty and match, and the menu would do nothing.
    if (!currentForm.isEmpty() && currentForm == results) return;
    if (!focus || action < EditCopy || action > EditClear) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    try {
        auto* picture = qobject_cast<QLabel*>(focus);
        // Must come before the text branch, since a label showing a picture is also a QLabel and
        // would be copied as text.
        if (picture && !picture->pixmap().isNull()) {
            // Cut leaves the picture where it is; paste and clear do nothing.
            if (action == EditCopy || action == EditCut) {
                clipboard->clear();
                clipboard->setPixmap(picture->pixmap());
            }
            return;
        }
        if (focus->property(kChartProperty).toBool()) {
            if (action == EditCopy || action == EditCut) {
                clipboard->clear();
                // grab() renders the widget as it looks now, so the chart needs no copy code of
                // its own.
                clipboard->setPixmap(focus->grab());
            }
            return;
        }
        if (!IsTextControl(focus)) return;
        switch (action) {
            case EditCopy:
                clipboard->clear();
                clipboard->setText(SelectedText(focus));
                break;
            case EditCut: {
                const QString selected = SelectedText(focus);
                // The text is taken before the selection goes, and the clipboard is touched after
                // the removal. If the field is read-only this line throws, and the clipboard keeps
                // its old content.
                ReplaceSelection(focus, QString());
                clipboard->clear();
                clipboard->setText(selected);
                break;
            }
            case EditPaste:
                // No text on the clipboard: the selection is replaced by nothing.
                ReplaceSelection(focus, clipboard->text());
                break;
            case EditClear:
                ReplaceSelection(focus, QString());
                break;
        }
    } catch (const std::exception& e) {
        ui.message(say(1189) + "\n" + e.what(), say(1190) + currentForm.toStdString(), MessageIcon::None);
    }
}

}  // namespace kd7
