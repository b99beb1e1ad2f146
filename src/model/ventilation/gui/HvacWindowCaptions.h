#pragma once
// The design captions of the HVAC, heat-supply, loads and balance windows
// built in code, and their texts in the language: a window opened from one
// of these rooms' commands speaks the program's language.
#include "platform/gui/DesignCaptions.h"

#include <functional>
#include <span>

class QDialog;

namespace kd7 {

std::span<const DesignCaption> HvacWindowCaptions();

// The window `make` gives, its captions translated when texts are known.
std::function<QDialog*()> InLanguage(std::function<QDialog*()> make, const TextTable* texts);

}  // namespace kd7
