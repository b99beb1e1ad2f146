#pragma once
// The notice about switching between graphic and numeric building input:
// the drawn body becomes one box of the numeric input and the drawing
// cannot be restored; numeric to graphic gives one box in the drawing. The
// conversion itself is not done here, so its button stays disabled. Not
// modal; it changes nothing in the project.
#include "base/Texts.h"

#include <QDialog>

#include <functional>
#include <string>

namespace kd7 {

class SelectNumOrGraph : public QDialog {
    Q_OBJECT
public:
    // `text` gives the language's text of a number (empty when it has none);
    // `graphicInput` is the project's `Pl_GraphicInput` == 1.
    SelectNumOrGraph(bool graphicInput, const kd7::Texts& text, QWidget* parent = nullptr);
};

}  // namespace kd7
