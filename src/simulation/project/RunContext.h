#pragma once
// The services a calculation run uses, handed in by the caller and never
// kept in the project: notices to the user (counted per run; a "once"
// notice is shown at most once per run; quiet runs, as batch and analysis
// runs are, show none but still count them), progress, a stop request, the
// clock and the language texts. The forms: `TerminalRunContext` for
// kd7calc (prints, takes every default), `ScriptedRunContext` for tests
// (records, fixed clock), and `QtRunContext` (simulation/gui/) for the
// desktop program.
#include "platform/Clock.h"
#include "platform/UserDialogs.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace kd7 {

class RunContext {
public:
    using TextLookup = std::function<std::string(int)>;

    // `texts` gives the language text of a number; without one the number
    // itself is the text.
    RunContext(UserDialogs& ui, const Clock& clock, TextLookup texts = {});
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;
    virtual ~RunContext();

    // Starts a run: notice counts and "once" marks are cleared, a stop
    // request is withdrawn, the progress of the previous run is closed.
    void BeginRun();
    // Closes the progress shown for the run.
    void EndRun();

    // Quiet runs show no notice and no progress.
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    bool Quiet() const { return quiet_; }

    // A notice of this run. `key` names the notice; with `once`, only its
    // first occurrence in the run is shown. Every call is counted.
    void Notice(std::string_view key, std::string_view text, bool once = false,
                MessageIcon icon = MessageIcon::Information, std::string_view title = {});
    // How often the notice `key` was given in this run, and all notices.
    int NoticeCount(std::string_view key) const;
    int NoticeCount() const { return notices_; }
    // How many notices were shown to the user in this run.
    int NoticesShown() const { return shown_; }

    // Progress of the run, `done` of `total` steps, with a caption shown
    // the first time. A cancel in the progress window is a stop request.
    void Progress(double done, double total, std::string_view caption = {});

    // A stop request: by the user through the progress, or by the caller
    // (another thread may ask). The run checks it between steps.
    void RequestStop() { stop_.store(true); }
    bool StopRequested() const;

    const Clock& clock() const { return clock_; }
    std::string Text(int number) const;
    UserDialogs& ui() { return ui_; }

private:
    UserDialogs& ui_;
    const Clock& clock_;
    TextLookup texts_;
    bool quiet_ = false;
    std::atomic<bool> stop_{false};
    std::map<std::string, int, std::less<>> counts_;
    int notices_ = 0;
    int shown_ = 0;
    std::unique_ptr<kd7::Progress> progress_;
};

namespace detail {
// The services of a form, made before the RunContext that refers to them.
struct TerminalServices {
    explicit TerminalServices(std::FILE* out) : serviceDialogs(out) {}
    TerminalUserDialogs serviceDialogs;
    SystemClock serviceClock;
};
struct ScriptedServices {
    explicit ScriptedServices(Clock::time_point now) : serviceClock(now) {}
    ScriptedUserDialogs serviceDialogs;
    FixedClock serviceClock;
};
}  // namespace detail

// kd7calc: notices and progress on the terminal, the system clock.
class TerminalRunContext final : private detail::TerminalServices, public RunContext {
public:
    explicit TerminalRunContext(std::FILE* out = stderr, TextLookup texts = {})
        : detail::TerminalServices(out), RunContext(TerminalServices::serviceDialogs, TerminalServices::serviceClock, std::move(texts)) {}
};

// Tests: records what the run said, answers from a script, a fixed clock.
class ScriptedRunContext final : private detail::ScriptedServices, public RunContext {
public:
    explicit ScriptedRunContext(Clock::time_point now = Clock::time_point{}, TextLookup texts = {})
        : detail::ScriptedServices(now), RunContext(ScriptedServices::serviceDialogs, ScriptedServices::serviceClock, std::move(texts)) {}
    ScriptedUserDialogs& dialogs() { return ScriptedServices::serviceDialogs; }
    FixedClock& fixedClock() { return ScriptedServices::serviceClock; }
};

}  // namespace kd7
