#pragma once
// The progress panel of a horizon window ("Actvate": caption ActV, bar
// ActvBase and the button Stop) and the dialogs a calculation run from the
// window talks through: everything goes to the program's dialogs except
// the progress, which the panel shows. Stop sets the window's RunV, which
// the running calculation polls.
#include "platform/UserDialogs.h"

#include <QFrame>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class ProgressPanel;
}

namespace kd7 {

class ProgressPanel : public QFrame {
    Q_OBJECT
public:
    ProgressPanel(int& runV, QWidget* parent);
    ~ProgressPanel() override;
    QPushButton* stopButton() const { return stop_; }

    void start(std::string_view title);
    void show(double done, double total);
    void setCaption(std::string_view text);
    void finish();
    bool stopRequested() const { return runV_ == 1; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool running_ = false;
    int& runV_;
    std::unique_ptr<Ui::ProgressPanel> ui_;
    QLabel* caption_;
    QProgressBar* bar_;
    QPushButton* stop_;
};

class PanelDialogs final : public UserDialogs {
public:
    PanelDialogs(UserDialogs& base, ProgressPanel& panel) : base_(base), panel_(panel) {}
    std::optional<int> choose(std::string_view text, std::string_view title, const std::vector<std::string>& options,
                              int defaultIndex) override {
        return base_.choose(text, title, options, defaultIndex);
    }
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view defaultText) override {
        return base_.inputText(prompt, title, defaultText);
    }
    std::unique_ptr<Progress> progress(std::string_view title) override;
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        return base_.chooseFile(choice);
    }

protected:
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
        base_.message(text, title, icon);
    }
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override {
        return base_.ask(text, title, buttons, defaultAnswer, icon);
    }

private:
    UserDialogs& base_;
    ProgressPanel& panel_;
};

}  // namespace kd7
