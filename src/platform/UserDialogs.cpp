/*
 * Answers the core's requests without a window, in two ways. The terminal dialogs print prompts to
 * a stream and return the caller's default at once, so a run does not wait for input. The scripted
 * dialogs first add a record to said_ and then draw from one queue of answers shared by questions,
 * choices, texts and file choices, so a script has to list its answers in the order the requests
 * come.
 */
#include "platform/UserDialogs.h"

#include <cstdio>
#include <string>

namespace kd7 {

namespace {
const char* answerName(int a) {
    switch (a) {
        case AnswerOk: return "OK";
        case AnswerCancel: return "Cancel";
        case AnswerAbort: return "Abort";
        case AnswerRetry: return "Retry";
        case AnswerIgnore: return "Ignore";
        case AnswerYes: return "Yes";
        case AnswerNo: return "No";
        default: return "?";
    }
}

class TerminalProgress final : public Progress {
public:
    explicit TerminalProgress(std::FILE* out) : out_(out) {}
    void setValue(double, double) override {}
    void setText(std::string_view text) override {
        // A string_view need not end in a zero byte, so its length goes along as the precision of
        // %.*s, which has to be an int.
        std::fprintf(out_, "  %.*s\n", static_cast<int>(text.size()), text.data());
    }
    bool cancelRequested() const override { return false; }

private:
    std::FILE* out_;
};
}  // namespace

void TerminalUserDialogs::showMessage(std::string_view text, std::string_view title, MessageIcon) {
    if (!title.empty()) std::fprintf(out_, "[%.*s] ", static_cast<int>(title.size()), title.data());
    std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void TerminalUserDialogs::writeErrorLog(std::string_view where, std::string_view what) {
    std::fprintf(out_, "KD7 log: %.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
                 static_cast<int>(what.size()), what.data());
}

int TerminalUserDialogs::askUser(std::string_view text, std::string_view title, Buttons, int defaultAnswer,
                             MessageIcon icon) {
    // message() leads back to showMessage above, so a question prints like a message and its
    // answer line follows.
    message(text, title, icon);
    std::fprintf(out_, "  -> %s\n", answerName(defaultAnswer));
    return defaultAnswer;
}

std::optional<int> TerminalUserDialogs::choose(std::string_view text, std::string_view title,
                                               const std::vector<std::string>& options, int defaultIndex) {
    message(text, title, MessageIcon::Question);
    // An index outside the options, such as -1 or 3 of three options, prints no answer line but is
    // still returned as it is.
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(options.size()))
        std::fprintf(out_, "  -> %s\n", options[static_cast<size_t>(defaultIndex)].c_str());
    return defaultIndex;
}

std::optional<std::string> TerminalUserDialogs::inputText(std::string_view prompt, std::string_view title,
                                                          std::string_view defaultText) {
    message(prompt, title, MessageIcon::Question);
    return std::string(defaultText);
}

std::unique_ptr<Progress> TerminalUserDialogs::progress(std::string_view title) {
    message(title, {}, MessageIcon::None);
    return std::make_unique<TerminalProgress>(out_);
}

std::optional<std::filesystem::path> TerminalUserDialogs::chooseFile(const FileChoice& choice) {
    // No one to ask: a save takes the suggested name in the suggested folder.
    if (choice.mode == FileChoice::Mode::Save && !choice.suggestedName.empty())
        return choice.folder / choice.suggestedName;
    // Opening has no default to take, and neither has a save without a suggested name.
    return std::nullopt;
}

// ---- scripted -------------------------------------------------------------

namespace {
// Writes into the vector it is given by reference, so the dialogs that own it must outlive this
// object. Steps of successive operations run together in that one vector.
class ScriptedProgress final : public Progress {
public:
    ScriptedProgress(std::vector<double>& values, int cancelAfter) : values_(values), cancelAfter_(cancelAfter) {}
    void setValue(double done, double total) override {
        // A total of 0 is recorded as 0.0 instead of dividing by it, and still counts as a step; 3
        // of 4 is recorded as 0.75.
        values_.push_back(total != 0 ? done / total : 0.0);
        ++steps_;
    }
    void setText(std::string_view) override {}
    // A negative limit never cancels, 0 cancels before the first step, and 2 cancels from the
    // second setValue on. The count starts anew with each progress object.
    bool cancelRequested() const override { return cancelAfter_ >= 0 && steps_ >= cancelAfter_; }

private:
    std::vector<double>& values_;
    int cancelAfter_;
    int steps_ = 0;
};
}  // namespace

std::optional<std::string> ScriptedUserDialogs::next() {
    // Used answers stay in the vector and only the index moves, so an answer scripted after the
    // queue ran out is still taken next.
    if (nextAnswer_ >= answers_.size()) return std::nullopt;
    return answers_[nextAnswer_++];
}

std::vector<std::string> ScriptedUserDialogs::messages() const {
    std::vector<std::string> out;
    for (const auto& s : said_)
        if (s.kind == "message") out.push_back(s.text);
    return out;
}

// Searches records of every kind, not just messages, but leaves their titles out.
bool ScriptedUserDialogs::saidContaining(std::string_view part) const {
    for (const auto& s : said_)
        if (s.text.find(part) != std::string::npos) return true;
    return false;
}

void ScriptedUserDialogs::writeErrorLog(std::string_view where, std::string_view what) {
    said_.push_back({"log", std::string(what), std::string(where)});
}

void ScriptedUserDialogs::setBusyPointer(bool busy) {
    said_.push_back({"pointer", busy ? "busy" : "default", ""});
}

void ScriptedUserDialogs::showMessage(std::string_view text, std::string_view title, MessageIcon) {
    said_.push_back({"message", std::string(text), std::string(title)});
}

int ScriptedUserDialogs::askUser(std::string_view text, std::string_view title, Buttons, int defaultAnswer,
                             MessageIcon) {
    said_.push_back({"ask", std::string(text), std::string(title)});
    auto a = next();
    if (!a) return defaultAnswer;
    // The cancel mark is no number, so it has to be caught before stoi, which throws on it as on
    // any scripted text that does not start with a number.
    if (*a == kCancel) return AnswerCancel;
    return std::stoi(*a);
}

std::optional<int> ScriptedUserDialogs::choose(std::string_view text, std::string_view title,
                                               const std::vector<std::string>&, int defaultIndex) {
    said_.push_back({"choose", std::string(text), std::string(title)});
    auto a = next();
    if (!a) return defaultIndex;
    if (*a == kCancel) return std::nullopt;
    // The index is not checked against the options: a scripted 7 is returned as 7 even for three
    // options.
    return std::stoi(*a);
}

std::optional<std::string> ScriptedUserDialogs::inputText(std::string_view prompt, std::string_view title,
                                                          std::string_view defaultText) {
    said_.push_back({"input", std::string(prompt), std::string(title)});
    auto a = next();
    if (!a) return std::string(defaultText);
    if (*a == kCancel) return std::nullopt;
    return *a;
}

std::unique_ptr<Progress> ScriptedUserDialogs::progress(std::string_view title) {
    said_.push_back({"progress", std::string(title), {}});
    // The limit is copied here, so cancelProgressAfter has no effect on a progress object already
    // handed out.
    return std::make_unique<ScriptedProgress>(progressValues, cancelAfter_);
}

std::optional<std::filesystem::path> ScriptedUserDialogs::chooseFile(const FileChoice& choice) {
    // The filter goes into the record's title field, as a file choice has no other text to keep
    // there.
    said_.push_back({"file", choice.title, choice.filter});
    auto a = next();
    // A file choice has no default: an exhausted script gives no path, just as a cancel does, even
    // for a save with a suggested name.
    if (!a || *a == kCancel) return std::nullopt;
    return std::filesystem::path(*a);
}

}  // namespace kd7
