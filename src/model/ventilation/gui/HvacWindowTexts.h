#pragma once
// The design captions of one HVAC, loads, heat-supply or balance window,
// by the window's object name, and their texts in the language; nothing
// for a window without a table of its own (the shared captions serve it).
#include "platform/gui/DesignCaptions.h"

#include <span>
#include <string>
#include <string_view>

namespace kd7 {

std::span<const DesignCaption> HvacWindowTexts(std::string_view window);

// Text n of `texts`, or `builtIn` without a table or where it has no text n:
// for the texts these windows build while open (a value, a changed mode).
std::string TextIn(const TextTable* texts, int n, std::string_view builtIn);

}  // namespace kd7
