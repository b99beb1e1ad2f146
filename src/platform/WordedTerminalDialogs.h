#pragma once
// kd7calc's terminal in the language of its call: the terminal's own lines
// (the error log's line, the answer taken for a question) are language
// texts; everything else is said as the plain terminal says it.
#include "platform/UserDialogs.h"

#include <cstdio>
#include <functional>
#include <string>

namespace kd7 {

class WordedTerminalDialogs final : public UserDialogs {
public:
    // `words`: the language text of a number ("" or "<n>" where it has
    // none: the built-in English then).
    explicit WordedTerminalDialogs(std::FILE* out, std::function<std::string(int)> words = {})
        : out_(out), plain_(out), words_(std::move(words)) {}

    std::optional<int> choose(std::string_view text, std::string_view title, const std::vector<std::string>& options,
                              int defaultIndex) override {
        return plain_.choose(text, title, options, defaultIndex);
    }
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override {
        return plain_.inputText(prompt, title, defaultText);
    }
    std::unique_ptr<Progress> progress(std::string_view title) override { return plain_.progress(title); }
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        return plain_.chooseFile(choice);
    }

    // The name of an answer code in the language ("?" for no answer).
    std::string AnswerName(int answer) const;

protected:
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
        plain_.message(text, title, icon);
    }
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override;
    void writeErrorLog(std::string_view where, std::string_view what) override;

private:
    std::string word(int n, std::string_view builtIn) const;

    std::FILE* out_;
    TerminalUserDialogs plain_;
    std::function<std::string(int)> words_;
};

}  // namespace kd7
