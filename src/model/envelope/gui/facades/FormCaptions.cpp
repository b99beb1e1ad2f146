/*
 * Puts language texts on a designed form by finding each control through its object name, and
 * builds lists of header texts. A text or control that is not found is passed over, so the form
 * keeps its designed caption there and the remaining captions are still set.
 */
#include "model/envelope/gui/facades/FormCaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include <string>

namespace kd7 {

void ApplyFormCaptions(QWidget& form, const Texts& text, std::initializer_list<FormCaption> captions) {
    if (!text) return;
    for (const FormCaption& c : captions) {
        const std::string t = text(c.text);
        // A text that starts with '<' counts as missing, just like an empty one.
        if (t.empty() || t.front() == '<') continue;
        const QString q = QString::fromStdString(t);
        if (!*c.control) {
            form.setWindowTitle(q);
            continue;
        }
        QWidget* w = form.findChild<QWidget*>(c.control);
        if (!w) {
            // A menu item of the window.
            if (auto* a = form.findChild<QAction*>(c.control)) a->setText(q);
            continue;
        }
        // A page of a tab set: its tab.
        if (auto* tabs = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr;
            tabs && tabs->indexOf(w) >= 0) {
            // QTabWidget keeps its pages in an inner stacked widget, so the tab set is the page's
            // grandparent, not its parent.
            tabs->setTabText(tabs->indexOf(w), q);
            continue;
        }
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(q);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(q);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q);
    }
}

QStringList Captions(const Texts& text, std::initializer_list<HeaderText> headers) {
    QStringList out;
    for (const HeaderText& h : headers) out << Caption(text, h.text, h.builtIn);
    return out;
}

}  // namespace kd7
