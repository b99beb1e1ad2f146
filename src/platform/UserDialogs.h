#pragma once
// How the core talks to the user: messages, questions, choices, progress and
// file choice. The desktop program answers with dialogs, kd7calc on the
// terminal (questions take their default), tests with a script.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// Answer codes as the stored settings and callers know them.
enum Answer : int { AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4,
                    AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7 };

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

enum class MessageIcon { None, Information, Question, Warning, Critical };

// A long operation's progress; destroying it closes the display.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setValue(double done, double total) = 0;
    virtual void setText(std::string_view text) = 0;
    // True once the user asked to stop; the operation then ends cleanly.
    virtual bool cancelRequested() const = 0;
};

struct FileChoice {
    enum class Mode { Open, Save } mode = Mode::Open;
    std::string title;
    // "Project files (*.kd7)|*.kd7|All files (*.*)|*.*", as the callers write it.
    std::string filter;
    std::filesystem::path folder;
    std::string suggestedName;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    void message(std::string_view text, std::string_view title = {},
                 MessageIcon icon = MessageIcon::Information) {
        showMessage(text, title, icon);
    }
    // Returns one of the Answer codes; `defaultAnswer` is the button that has focus.
    int ask(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
            MessageIcon icon = MessageIcon::Question) {
        return askUser(text, title, buttons, defaultAnswer, icon);
    }
    // The index chosen, or nothing when the user cancelled.
    virtual std::optional<int> choose(std::string_view text, std::string_view title,
                                      const std::vector<std::string>& options, int defaultIndex) = 0;
    // A typed text, or nothing when the user cancelled.
    virtual std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                                 std::string_view defaultText) = 0;
    virtual std::unique_ptr<Progress> progress(std::string_view title) = 0;
    virtual std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) = 0;

    // Yes/No with a default; true for Yes.
    bool yes(std::string_view text, std::string_view title, bool defaultYes) {
        return ask(text, title, Buttons::YesNo, defaultYes ? AnswerYes : AnswerNo) == AnswerYes;
    }

    // The main window's mouse pointer: the hourglass while a short
    // calculation started from a dialog runs (true), the default after it.
    void busyPointer(bool busy) { setBusyPointer(busy); }

    // The routine and place of a failure, for the error log beside the
    // message the user sees (messages name no routines).
    void logError(std::string_view where, std::string_view what) { writeErrorLog(where, what); }

protected:
    // No log where nobody keeps one.
    virtual void writeErrorLog(std::string_view /*where*/, std::string_view /*what*/) {}
    // Nothing to show where there is no pointer (the terminal).
    virtual void setBusyPointer(bool /*busy*/) {}
    virtual void showMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;
    virtual int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                        MessageIcon icon) = 0;
};

// kd7calc: prints to a stream and takes every default.
class TerminalUserDialogs final : public UserDialogs {
public:
    explicit TerminalUserDialogs(std::FILE* out = stderr) : out_(out) {}
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override;
    std::optional<int> choose(std::string_view text, std::string_view title,
                              const std::vector<std::string>& options, int defaultIndex) override;
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
    std::unique_ptr<Progress> progress(std::string_view title) override;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override;
    void writeErrorLog(std::string_view where, std::string_view what) override;

private:
    std::FILE* out_;
};

// Tests: records everything said and answers from a script; when the script
// runs out, the default answer is taken.
class ScriptedUserDialogs final : public UserDialogs {
public:
    struct Said {
        std::string kind;  // "message", "ask", "choose", "input", "progress", "file", "pointer", "log"
        std::string text;
        std::string title;
    };
    // Answers are consumed in order by ask (code), choose (index), input (text), file (path).
    void scriptAnswer(int code) { answers_.push_back(std::to_string(code)); }
    void scriptText(std::string text) { answers_.push_back(std::move(text)); }
    void scriptCancel() { answers_.push_back(kCancel); }
    // Progress reports cancel once its value has been set this many times.
    void cancelProgressAfter(int steps) { cancelAfter_ = steps; }

    const std::vector<Said>& said() const { return said_; }
    std::vector<std::string> messages() const;
    bool saidContaining(std::string_view part) const;
    void clear() { said_.clear(); }

    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override;
    std::optional<int> choose(std::string_view text, std::string_view title,
                              const std::vector<std::string>& options, int defaultIndex) override;
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
    std::unique_ptr<Progress> progress(std::string_view title) override;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override;
    // Recorded as "pointer" with the text "busy" or "default".
    void setBusyPointer(bool busy) override;
    // Recorded as "log" with the place as its title.
    void writeErrorLog(std::string_view where, std::string_view what) override;

    std::vector<double> progressValues;  // done/total of every progress step

private:
    static constexpr const char* kCancel = "\x1b<cancel>";
    std::optional<std::string> next();
    std::vector<std::string> answers_;
    std::size_t nextAnswer_ = 0;
    std::vector<Said> said_;
    int cancelAfter_ = -1;
};

}  // namespace kd7
