#pragma once
// Windows are designed with text numbers: a control whose caption, text or
// tool tip is a number, or whose "Tag" property holds one, gets that text
// of the current language when the window is translated. Run again after
// the language changed, it translates the window anew (the tags stay).
//
// Kinds as the designs name them: QLabel "Label", QAbstractButton
// "CommandButton" (QCheckBox "CheckBox", QRadioButton "OptionButton"),
// QGroupBox and plain frames "Frame", QLineEdit and text edits "TextBox",
// QTabWidget "SSTab" (its tabs keep their texts), a free QTabBar
// "TabStrip" (tab data is the tab's tag), QToolBar "Toolbar" (an action's
// "Tag" property), QTreeWidget and QTableWidget "ListView" (a header's
// Qt::UserRole data), QMenu and menu actions "Menu", PictureBox
// "PictureBox", QComboBox "Combobox", QListWidget "Listbox", scroll bars
// "HScrollBar"/"VScrollBar"; any other widget its class name.
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"

#include <string>
#include <string_view>

class QObject;
class QWidget;

namespace kd7 {

// The kind of a control.
std::string ControlTypeName(const QObject& control);

// Translates one window in place; `language` ("en", ...) is not used.
void SetFormLanguageTexts(QWidget& form, const TextTable& texts, std::string_view language = {});
// Translates the numeric tool tips of every control of the window.
void SetFormLanguageTextsVVal(QWidget& form, const TextTable& texts);
// The visible text of one control; a kind it does not know is reported
// and gives "".
std::string GetControlText(const QObject& control, UserDialogs& ui);

}  // namespace kd7
