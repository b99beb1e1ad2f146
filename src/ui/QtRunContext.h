#pragma once
// The desktop program's run context: notices and progress as Qt dialogs
// parented to the main window, the system clock. A cancel in the progress
// window is the stop request.
#include "platform/gui/QtUserDialogs.h"
#include "simulation/project/RunContext.h"

class QWidget;

namespace kd7 {

namespace detail {
struct QtServices {
    explicit QtServices(QWidget* parent) : serviceDialogs(parent) {}
    QtUserDialogs serviceDialogs;
    SystemClock serviceClock;
};
}  // namespace detail

class QtRunContext final : private detail::QtServices, public RunContext {
public:
    explicit QtRunContext(QWidget* parent = nullptr, TextLookup texts = {})
        : detail::QtServices(parent), RunContext(QtServices::serviceDialogs, QtServices::serviceClock, std::move(texts)) {}
    void setParent(QWidget* parent) { QtServices::serviceDialogs.setParent(parent); }
};

}  // namespace kd7
