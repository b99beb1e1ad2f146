#pragma once
// The desktop program's run context: notices as Qt dialogs parented to the
// main window, the progress in the calculation-in-progress window
// (CALCSHOW), the system clock. Closing that window is the stop request.
#include "simulation/project/RunContext.h"
#include "ui/start/CalcShow.h"

class QWidget;

namespace kd7 {

namespace detail {
struct QtServices {
    QtServices(QWidget* parent, RunContext::TextLookup texts) : serviceDialogs(parent, std::move(texts)) {}
    CalcShowDialogs serviceDialogs;
    SystemClock serviceClock;
};
}  // namespace detail

class QtRunContext final : private detail::QtServices, public RunContext {
public:
    explicit QtRunContext(QWidget* parent = nullptr, TextLookup texts = {})
        : detail::QtServices(parent, texts), RunContext(QtServices::serviceDialogs, QtServices::serviceClock, texts) {}
    void setParent(QWidget* parent) { QtServices::serviceDialogs.setParent(parent); }
};

}  // namespace kd7
