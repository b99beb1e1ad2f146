#include "model/envelope/gui/facades/FormCaptions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <string>

namespace kd7 {

void ApplyFormCaptions(QWidget& form, const Texts& text, std::initializer_list<FormCaption> captions) {
    if (!text) return;
    for (const FormCaption& c : captions) {
        const std::string t = text(c.text);
        if (t.empty() || t.front() == '<') continue;
        const QString q = QString::fromStdString(t);
        if (!*c.control) {
            form.setWindowTitle(q);
            continue;
        }
        QWidget* w = form.findChild<QWidget*>(c.control);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(q);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(q);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q);
    }
}

}  // namespace kd7
