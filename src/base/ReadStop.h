#pragma once
// A reader that ends early keeps the fault that stopped it; whoever tells the
// user of the damage adds its reason in the chosen language.
#include "platform/WordedError.h"

#include <exception>
#include <string>

namespace kd7 {

// Empty when the reader did not stop early.
template <class Lookup>
std::string StopReasonIn(const std::exception_ptr& stop, const Lookup& texts) {
    if (!stop) return {};
    try {
        std::rethrow_exception(stop);
    } catch (const std::exception& e) {
        return ReasonIn(e, texts);
    } catch (...) {
        return "?";
    }
}

}  // namespace kd7
