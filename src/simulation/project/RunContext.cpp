/*
 * Counts a run's notices, decides which of them reach the dialogs, and passes on progress, stop
 * requests and notifications. BeginRun clears the counts and the stop flag, but the texts already
 * shown in an action outlast it until BeginAction. Quiet mode is tested after counting, so it
 * never changes the counts.
 */
#include "simulation/project/RunContext.h"

#include <utility>
#include <vector>

namespace kd7 {

RunContext::RunContext(UserDialogs& ui, const Clock& clock, TextLookup texts)
    : ui_(ui), clock_(clock), texts_(std::move(texts)) {}

RunContext::~RunContext() = default;

void RunContext::BeginRun() {
    counts_.clear();
    notices_ = 0;
    shown_ = 0;
    stop_.store(false);
    progress_.reset();
}

void RunContext::EndRun() { progress_.reset(); }

void RunContext::Notice(std::string_view key, std::string_view text, bool once, MessageIcon icon,
                        std::string_view title) {
    auto found = counts_.find(key);
    if (found == counts_.end()) found = counts_.emplace(std::string(key), 0).first;
    const bool first = found->second == 0;
    ++found->second;
    ++notices_;
    // A once notice first given while quiet has used up its first time, and stays unshown if quiet
    // is lifted later in the run.
    if (quiet_ || (once && !first)) return;
    ++shown_;
    ui_.message(text, title, icon);
}

void RunContext::NoticeOncePerAction(std::string_view key, std::string_view text, MessageIcon icon) {
    auto found = counts_.find(key);
    if (found == counts_.end()) found = counts_.emplace(std::string(key), 0).first;
    ++found->second;
    ++notices_;
    // Told already in this action (the same key and text): counted, not shown.
    std::string told(key);
    told += '\n';
    told += text;
    // Quiet returns before the text is marked, so a later run of the same action can still show
    // it.
    if (quiet_ || shownInAction_.find(told) != shownInAction_.end()) return;
    ++shown_;
    ui_.message(text, {}, icon);
    shownInAction_.emplace(std::move(told));
}

void RunContext::FailureNotice(std::string_view key, std::string_view text, std::string_view title,
                               const std::exception& e) {
    // Notice returns nothing, so a rise in shown_ tells whether it was shown and the error belongs
    // in the log.
    const int before = shown_;
    Notice(key, text, false, MessageIcon::Warning, title);
    if (shown_ != before) ui_.logError(key, e.what());
}

int RunContext::NoticeCount(std::string_view key) const {
    const auto found = counts_.find(key);
    return found == counts_.end() ? 0 : found->second;
}

void RunContext::Progress(double done, double total, std::string_view caption) {
    if (quiet_) return;
    if (!progress_) {
        progress_ = ui_.progress(caption);
        if (!progress_) return;
    } else if (!caption.empty()) {
        progress_->setText(caption);
    }
    progress_->setValue(done, total);
    // The flag is only set here, so a cancel holds until the next BeginRun, even after EndRun.
    if (progress_->cancelRequested()) stop_.store(true);
}

int RunContext::Listen(Listener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void RunContext::StopListening(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void RunContext::Notify(const RunNotification& notification) {
    // A listener must not call Listen or StopListening from its callback: either can invalidate
    // this loop.
    for (const auto& l : listeners_)
        if (l.second) l.second(notification);
}

bool RunContext::StopRequested() const { return stop_.load(); }

std::string RunContext::Text(int number) const {
    if (texts_) return texts_(number);
    return std::to_string(number);
}

}  // namespace kd7
