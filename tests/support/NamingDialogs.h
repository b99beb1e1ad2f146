/*
 * Passes every dialog question on to a scripted set of answers held by reference, so one script
 * serves whichever layer the program is given. The derived type steps in only at the file
 * question, noting what was proposed before the script answers it.
 */
#pragma once
// Scripted dialogs that also keep the file name each file question
// suggests, and its title, in the order asked.
#include "platform/UserDialogs.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7::test {

// The scripted answers for every question; a test overrides what it takes
// elsewhere (the file questions).
struct ForwardingDialogs : UserDialogs {
    explicit ForwardingDialogs(ScriptedUserDialogs& inner) : inner(inner) {}
    // Not owned: the scripted dialogs must outlive this object, and whatever they record stays
    // readable there.
    ScriptedUserDialogs& inner;
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
        inner.showMessage(text, title, icon);
    }
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override {
        return inner.askUser(text, title, buttons, defaultAnswer, icon);
    }
    std::optional<int> choose(std::string_view text, std::string_view title, const std::vector<std::string>& options,
                              int defaultIndex) override {
        return inner.choose(text, title, options, defaultIndex);
    }
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override {
        return inner.inputText(prompt, title, defaultText);
    }
    std::unique_ptr<Progress> progress(std::string_view title) override { return inner.progress(title); }
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        return inner.chooseFile(choice);
    }
    // This call and the error log reach the script through members of other names, busyPointer and
    // logError; the remaining overrides call their namesakes.
    void setBusyPointer(bool busy) override { inner.busyPointer(busy); }
    void writeErrorLog(std::string_view where, std::string_view what) override { inner.logError(where, what); }
};

struct NamingDialogs final : ForwardingDialogs {
    using ForwardingDialogs::ForwardingDialogs;
    // Filled in step with the titles: after two file questions both hold two entries, and index 1
    // in each belongs to the second.
    std::vector<std::string> suggested;
    std::vector<std::string> titles;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        // Noted before the script is asked, so a question answered with no path is kept too.
        suggested.push_back(choice.suggestedName);
        titles.push_back(choice.title);
        return inner.chooseFile(choice);
    }
};

}  // namespace kd7::test
