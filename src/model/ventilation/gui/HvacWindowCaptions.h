#pragma once
// The design captions of the HVAC, heat-supply, loads and balance windows
// built in code, and their texts in the language: a window opened from one
// of these rooms' commands speaks the program's language.
#include "base/Texts.h"
#include "platform/gui/DesignCaptions.h"

#include <functional>
#include <span>

class QDialog;
class QWidget;

namespace kd7 {

std::span<const DesignCaption> HvacWindowCaptions();

// The window `make` gives, its captions translated when texts are known.
std::function<QDialog*()> InLanguage(std::function<QDialog*()> make, const TextTable* texts);

// The captions of `table` `text` has a text for; the others keep their
// design (a window opened without a language stays readable).
void TranslateKnownCaptions(QWidget& window, const Texts& text, std::span<const DesignCaption> table);

}  // namespace kd7
