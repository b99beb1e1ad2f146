/*
 * Lays out a language box and two text fields once, in the constructor; no signal is connected, so
 * nothing reacts to what is typed or chosen.
 */
#include "ui/program/TranslationTestForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace kd7 {

TranslationTestForm::TranslationTestForm(const Texts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName("Test_GoogleTranslate_Form");
    // Holds `texts` by reference, which is enough because it is called only during construction;
    // the built-in Swedish text is the default handed to `TextOrDefault`.
    auto word = [&texts](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(texts, n, builtIn)); };
    setWindowTitle(word(20930, "Test av webböversättning"));
    auto* form = new QFormLayout(this);
    auto* languages = new QComboBox(this);
    languages->setObjectName("Combo1");
    languages->setMinimumWidth(200);
    auto* first = new QLineEdit(word(20932, "Radiatorer"), this);
    first->setObjectName("Text1");
    auto* second = new QLineEdit(word(20933, "Du får inte göra detta med det du vill därför att det är så bra"), this);
    second->setObjectName("Text2");
    second->setMinimumWidth(420);
    form->addRow(new QLabel(word(20931, "Språk"), this), languages);
    form->addRow(first);
    form->addRow(second);
}

}  // namespace kd7
