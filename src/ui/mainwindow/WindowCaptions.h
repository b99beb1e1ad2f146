#pragma once
// The design captions of the program's windows (as their designs have
// them, most in Swedish, some in English) and their language texts. Every
// window the main window opens gets the captions of this table in the
// program's language; a window's own texts (values, names) are left alone.
#include "platform/gui/DesignCaptions.h"

#include <span>

namespace kd7 {

std::span<const DesignCaption> WindowCaptions();

}  // namespace kd7
