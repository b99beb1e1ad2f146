#pragma once
// What an input window's OK reports to its owner: whether a project value
// really changed, under which name, and that the calculation is due. The
// main window connects `recalculate` to the simulation driver.
#include <functional>
#include <string>

namespace kd7 {

struct EditorCommitHooks {
    // A project value changed: the owner stores the change time and names the
    // changed input (the run's backup copy carries the name).
    std::function<void(const std::string& changeName)> inputChanged;
    // Runs the calculation after the commit.
    std::function<void()> recalculate;

    void changed(const std::string& name) const {
        if (inputChanged) inputChanged(name);
    }
    void calculate() const {
        if (recalculate) recalculate();
    }
};

// Assigns only when the value differs, and remembers that something did.
struct InputChange {
    bool changed = false;
    template <typename T, typename U>
    void SetIfChanged(T& target, const U& source) {
        const T v = static_cast<T>(source);
        if (!(target == v)) {
            target = v;
            changed = true;
        }
    }
};

}  // namespace kd7
