#pragma once
// The tools a construction editor can call on for one value: the U-value
// calculator and the window list. The window that owns the editors (the
// sketch editor) offers them; an editor looks for them among the windows
// above it and leaves its buttons out when none offers them.
#include <QWidget>

#include <functional>
#include <string>

namespace kd7 {

struct ConstructionTools {
    // Opens the calculator over `caller`; its OK hands the shown U-value text.
    std::function<void(QWidget* caller, std::function<void(const std::string&)> take)> calculateUValue;
    // Opens the window list over `caller`; its OK hands the chosen type's
    // U-value and solar factor texts.
    std::function<void(QWidget* caller, std::function<void(const std::string& u, const std::string& g)> take)>
        chooseWindow;
};

class ConstructionToolsHost {
public:
    virtual ~ConstructionToolsHost() = default;
    virtual const ConstructionTools& constructionTools() const = 0;
};

// The tools of the nearest window above `from` that offers them; none when
// no window does.
inline const ConstructionTools* FindConstructionTools(const QWidget* from) {
    for (const QWidget* w = from; w; w = w->parentWidget())
        if (const auto* host = dynamic_cast<const ConstructionToolsHost*>(w)) return &host->constructionTools();
    return nullptr;
}

}  // namespace kd7
