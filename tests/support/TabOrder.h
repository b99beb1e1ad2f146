#pragma once
// The names of a window's controls in the order Tab visits them, beginning
// after the window itself (hidden controls too: they keep their places).
#include <QWidget>

#include <string>
#include <vector>

namespace kd7::test {

inline std::vector<std::string> TabOrder(QWidget& window) {
    std::vector<std::string> names;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName().toStdString());
    return names;
}

}  // namespace kd7::test
