#pragma once
// The help texts beside the system editor's fields: the text each help
// button (its index) shows in the information window, and the captions of
// the panel of example diagrams that help button 29 opens instead. Qt-free.
#include "base/Texts.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

struct SystemEditorHelp {
    std::string text;
    std::string title;          // empty: the information window keeps its title
    bool examples = false;      // open the example panel instead of a text
};

// `text` gives language text n (empty when missing); `kind` is the system
// kind of the shown user-day type.
SystemEditorHelp SystemEditorHelpText(int index, int kind, const kd7::Texts& text);

// The captions under the six example diagrams, in order.
const std::array<const char*, 6>& SystemEditorExampleCaptions();

}  // namespace kd7
