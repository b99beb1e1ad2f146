#pragma once
// The services a calculation run uses, handed in by the caller and never
// kept in the project: notices to the user (counted per run; a "once"
// notice is shown at most once per run; quiet runs, as batch and analysis
// runs are, show none but still count them), progress, a stop request, the
// clock and the language texts, and the notifications of what happened in
// the run for whoever listens (the windows). The forms: `TerminalRunContext` for
// kd7calc (prints, takes every default), `ScriptedRunContext` for tests
// (records, fixed clock), and `QtRunContext` (simulation/gui/) for the
// desktop program.
#include "base/Texts.h"
#include "platform/Clock.h"
#include "platform/WordedError.h"
#include "platform/UserDialogs.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

// Something that happened in a run that a window may want to show. The core
// only reports it; what is shown, and where, is the listener's affair (the
// measures analysis marks that heat is missing, the result window redoes its
// regulation check when a year loop has finished).
struct RunNotification {
    enum class Kind {
        // A class's radiator-side heat demand came out negative in an
        // automatic analysis run (`userDayType`, `classIndex`, `dayPart`).
        NegativeRadiatorEnergy,
        // The energy-supply set left heat uncovered in an automatic analysis
        // run (an ordinary run gives a notice instead).
        UncoveredHeat,
        // The classes of the year loop of user-day type `userDayType` are
        // done: the energy-supply set has its sums and the heat-production
        // diagram is built (the year set's sums follow).
        YearLoopFinished,
        // The detail collection of the year results starts (`value`: the
        // project's stored-heat presentation, `ShowStoredHeat`) and has
        // ended, also when it failed.
        DetailCollectionStarted,
        DetailCollectionEnded,
    };
    Kind kind = Kind::YearLoopFinished;
    int userDayType = 0;
    int classIndex = 0;  // class t, t / 2 °C
    int dayPart = 0;     // 1 day, 2 night
    int value = 0;
    bool operator==(const RunNotification&) const = default;
};

class RunContext {
public:
    using TextLookup = kd7::Texts;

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
    // Starts what the user did (opening a project, an OK, a calculation),
    // which may take several runs: a notice given once per action is shown
    // again only after the next call.
    void BeginAction() { shownInAction_.clear(); }

    // Quiet runs show no notice and no progress.
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    bool Quiet() const { return quiet_; }

    // A notice of this run. `key` names the notice; with `once`, only its
    // first occurrence in the run is shown. Every call is counted.
    void Notice(std::string_view key, std::string_view text, bool once = false,
                MessageIcon icon = MessageIcon::Information, std::string_view title = {});
    // A notice whose cause stays the same over the runs of one action (the
    // project itself, not a step): each text of `key` (one cause, such as
    // one unit or one schedule) shown the first time in the action only,
    // counted in every run as `Notice` counts.
    void NoticeOncePerAction(std::string_view key, std::string_view text, MessageIcon icon = MessageIcon::Information);
    // A failure that ended a step of the run: `text` shown as the notice
    // `key` under the caption `title`, and `key` (the routine) with the
    // fault's own words in the error log when it is shown.
    void FailureNotice(std::string_view key, std::string_view text, std::string_view title,
                       const std::exception& e);
    // The reason of a fault in the run's language (its own words if it
    // has none).
    std::string ReasonOf(const std::exception& e) const { return ReasonIn(e, texts_); }
    // Text n, or `builtIn` where the run has no language text for it.
    std::string TextOr(int number, std::string_view builtIn) const { return TextOrDefault(texts_, number, builtIn); }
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

    // Listeners of the run's notifications. `Listen` returns the number
    // that `StopListening` takes; a listener hears every run until then.
    using Listener = std::function<void(const RunNotification&)>;
    int Listen(Listener listener);
    void StopListening(int id);
    // Passes a notification to the listeners, in the order they came; with
    // none, nothing happens. Quiet runs notify too: they are the automatic
    // analyses the notifications are mostly for.
    virtual void Notify(const RunNotification& notification);

    const Clock& clock() const { return clock_; }
    std::string Text(int number) const;
    const TextLookup& texts() const { return texts_; }
    UserDialogs& ui() { return ui_; }

private:
    UserDialogs& ui_;
    const Clock& clock_;
    TextLookup texts_;
    bool quiet_ = false;
    std::atomic<bool> stop_{false};
    std::map<std::string, int, std::less<>> counts_;
    std::set<std::string, std::less<>> shownInAction_;
    int notices_ = 0;
    int shown_ = 0;
    std::unique_ptr<kd7::Progress> progress_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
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
