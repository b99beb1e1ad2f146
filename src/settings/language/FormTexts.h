#pragma once
// The texts of one window as the core sees them: its name and caption and,
// per control, the control's type name ("CommandButton", "TabStrip", ...),
// its name and its texts in the order the window shows them. The window
// foundation fills this from its widgets, lets the core translate it, and
// writes the texts back.
#include <string>
#include <vector>

namespace kd7 {

struct FormControl {
    std::string typeName;
    std::string name;
    // TextBox: its text; CommandButton, Frame, OptionButton, CheckBox, Label,
    // Menu: its caption; SSTab, TabStrip: each tab's caption; Toolbar: each
    // button's tool tip; ListView: each column header's text.
    std::vector<std::string> texts;
    // TabStrip: each tab's tool tip.
    std::vector<std::string> toolTips;
};

struct FormTexts {
    std::string name;
    std::string caption;
    std::vector<FormControl> controls;
};

}  // namespace kd7
