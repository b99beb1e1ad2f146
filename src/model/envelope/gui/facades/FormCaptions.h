#pragma once
// The captions of a window's controls in the chosen language, by control
// name and text number; an empty name is the window's title. A text the
// language does not hold leaves the caption the form was designed with.
#include "base/Texts.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QWidget;

namespace kd7 {

struct FormCaption {
    const char* control;
    int text;
};

void ApplyFormCaptions(QWidget& form, const Texts& text, std::initializer_list<FormCaption> captions);

// Text n of the language for a control made in code, the built-in caption
// where the language has none.
inline QString Caption(const Texts& text, int n, const char* builtIn) {
    return QString::fromStdString(TextOrDefault(text, n, builtIn));
}

// Column or row headers, one text number each.
struct HeaderText {
    int text;
    const char* builtIn;
};
QStringList Captions(const Texts& text, std::initializer_list<HeaderText> headers);

}  // namespace kd7
