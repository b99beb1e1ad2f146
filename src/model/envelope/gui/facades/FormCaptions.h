#pragma once
// The captions of a window's controls in the chosen language, by control
// name and text number; an empty name is the window's title. A text the
// language does not hold leaves the caption the form was designed with.
#include "base/Texts.h"

#include <initializer_list>

class QWidget;

namespace kd7 {

struct FormCaption {
    const char* control;
    int text;
};

void ApplyFormCaptions(QWidget& form, const Texts& text, std::initializer_list<FormCaption> captions);

}  // namespace kd7
