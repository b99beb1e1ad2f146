#pragma once
// A free text box over the report diagram: the text of the designer's
// "Textboxis" tab, which the user drags with the mouse to its place on the
// diagram. Hidden while it has no text.
#include "results/charts/FreeTextDrag.h"

#include <QLabel>

namespace kd7 {

class FreeTextBox : public QLabel {
    Q_OBJECT
public:
    explicit FreeTextBox(QWidget* parent);
    void SetText(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The pointer in the parent's coordinates, where the box's place is kept.
    QPointF onParent(QMouseEvent* e) const;
    FreeTextDrag drag_;
};

}  // namespace kd7
