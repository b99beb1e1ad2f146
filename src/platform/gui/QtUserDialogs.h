#pragma once
#include <filesystem>
// UserDialogs answered with Qt dialogs, parented to the active window.
#include "platform/UserDialogs.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace kd7 {

class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override;
    std::optional<int> choose(std::string_view text, std::string_view title,
                              const std::vector<std::string>& options, int defaultIndex) override;
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override;
    std::unique_ptr<Progress> progress(std::string_view title) override;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override;
    // The hourglass as the application's override cursor while busy.
    void setBusyPointer(bool busy) override;

    // The language text of a number ("" or "<n>" where it has none): the
    // buttons of a question take their words from it, so that they speak the
    // program's language whatever toolkit catalogues the machine holds.
    void setWords(std::function<std::string(int)> words) { words_ = std::move(words); }

    // The error log's file; none: nothing is logged.
    void setErrorLog(std::filesystem::path file) { errorLog_ = std::move(file); }
    void writeErrorLog(std::string_view where, std::string_view what) override;

    // "Text (*.a)|*.a|All (*.*)|*.*" -> "Text (*.a);;All (*.*)".
    static std::string QtFilter(std::string_view filter);

private:
    QString buttonText(int answer) const;

    std::function<std::string(int)> words_;
    std::filesystem::path errorLog_;
    QWidget* parent_;
    bool busy_ = false;
};

}  // namespace kd7
