#pragma once
// `Present_2017`, the start window: shows the start's progress and its start
// items and hands the user's events to the start sequence
// (session/StartSequence.h), which does the work. Its one-shot timer
// `TimerBase` lets the window paint before the items are offered. It emits
// `started` once a project is open and `ended` when the start was ended.
#include "session/StartSequence.h"
#include "settings/folders/OpenFileAtNear.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
namespace Ui {
class StartWindow;
}

namespace kd7 {

class TextTable;

class StartWindow : public QWidget, public StartView, public FileSearchWindows {
    Q_OBJECT
public:
    explicit StartWindow(QWidget* parent = nullptr);
    ~StartWindow() override;

    // The sequence it drives; set before Load.
    void setSequence(StartSequence* sequence) { sequence_ = sequence; }
    // Runs the start up to the choice (the window shows itself first).
    void Form_Load(const std::string& commandLine);
    // A click on start item i (0..6).
    void TextIn_Click(int i);
    QPushButton* item(int i) const;
    // The texts of the current language, once the settings have read them.
    void setTexts(const TextTable* texts) { texts_ = texts; }
    // Called when the menu appears: the language is chosen by then, and Qt's
    // own dialogs of the menu's items (open project) must speak it.
    void setLanguageChosen(std::function<void()> f) { languageChosen_ = std::move(f); }

    // StartView
    void progress(std::string_view text) override;
    void stepCaption(std::string_view text) override;
    // The last step the start reported (kept for the developer, not shown).
    const std::string& lastStep() const { return lastStep_; }
    // The version label.
    QString versionText() const;
    void showMenu(const StartMenu& menu) override;
    // FileSearchWindows: the file opener's progress line.
    void SetStatus(std::string_view text) override;
    // FileSearchWindows: the missing-file dialog.
    void SelectFile(ProgramSettings& settings, const Request& request) override;

    QTimer TimerBase;

    // The picture page shown in the frame: the start item under the pointer
    // (0..6), -1 none.
    std::int16_t PageNr = -1;
    void visaAllDara(int i);
    // The version and build texts; a message of the update check replaces
    // the build text.
    void showVersion(const std::string& updateText);
    // The frame's drawing of a page; the frame shows the items' own pictures.
    void DrawDara(int) {}

signals:
    void started();
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void after(StartSequence::Phase phase);
    void translate();

    std::unique_ptr<Ui::StartWindow> ui_;
    StartSequence* sequence_ = nullptr;
    std::string lastStep_;
    const TextTable* texts_ = nullptr;
    std::function<void()> languageChosen_;
    bool reported_ = false;
};

}  // namespace kd7
