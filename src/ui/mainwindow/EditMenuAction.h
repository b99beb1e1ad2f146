#pragma once
// The Edit menu's copy, cut, paste and clear on whatever control has the
// focus: a text field (its selection), a label or list (copy only), a
// picture (copied as an image; cut leaves it in place) and a chart (copied
// as a picture). A control that cannot take the action is told in a
// message (texts 1189, 1190 and the window's name); nothing is passed on.
#include "base/Texts.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace kd7 {

class UserDialogs;

enum EditAction : int { EditCopy = 1, EditCut = 2, EditPaste = 3, EditClear = 4 };

// A widget marked as a chart (a property "chart" set true) is copied as a
// picture of itself.
inline constexpr const char* kChartProperty = "chart";

// `currentForm` is the name of the window the user works in; in the result
// window (text 1179) the menu does nothing, as that window copies its own
// tables and charts.
void EditMenuAction(int action, QWidget* focus, const QString& currentForm,
                    const kd7::Texts& text, UserDialogs& ui);

}  // namespace kd7
