#pragma once
// The error handler every reporting procedure has: run the work, and when it
// throws, report "<where><reason>" (and the step reached) to the user and
// return false. Nothing propagates past it.
#include "platform/UserDialogs.h"

#include <exception>
#include <string>
#include <string_view>

namespace kd7 {

// Step counter a procedure advances so that its message tells how far it came.
struct Step {
    int value = 0;
};

template <typename F>
bool Guarded(UserDialogs& ui, std::string_view where, F&& work, const Step* step = nullptr) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        std::string text(where);
        text += e.what();
        if (step) text += "  Step = " + std::to_string(step->value);
        ui.message(text, {}, MessageIcon::Critical);
    } catch (...) {
        std::string text(where);
        if (step) text += "  Step = " + std::to_string(step->value);
        ui.message(text, {}, MessageIcon::Critical);
    }
    return false;
}

}  // namespace kd7
