/*
 * Hands the mouse events on the box to a FreeTextDrag: a press gives it the pointer and the box's
 * corner, a move asks it for the new corner, and a release ends the drag. Positions are taken in
 * the parent's coordinates, since the box itself moves under the pointer.
 */
#include "results/gui/charts/FreeTextBox.h"

#include <QMouseEvent>

namespace kd7 {

FreeTextBox::FreeTextBox(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setCursor(Qt::SizeAllCursor);
    move(20, 20);
    hide();
}

void FreeTextBox::SetText(const QString& text) {
    setText(text);
    adjustSize();
    // Text of blanks alone hides the box too.
    setVisible(!text.trimmed().isEmpty());
    raise();
}

QPointF FreeTextBox::onParent(QMouseEvent* e) const {
    return parentWidget() ? parentWidget()->mapFromGlobal(e->globalPosition()) : e->globalPosition();
}

void FreeTextBox::mousePressEvent(QMouseEvent* e) {
    const QPointF at = onParent(e);
    drag_.Down(at.x(), at.y(), x(), y());
    e->accept();
}

void FreeTextBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = onParent(e);
    if (const auto to = drag_.Move(at.x(), at.y())) move(qRound(to->first), qRound(to->second));
    e->accept();
}

void FreeTextBox::mouseReleaseEvent(QMouseEvent* e) {
    drag_.Up();
    e->accept();
}

}  // namespace kd7
