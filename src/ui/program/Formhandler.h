#pragma once
// The language-file tool (`Formhandler`) for the program's translators,
// opened by a right-button press on a handled window while the developer
// setting is on: it shows the handled window's name and cleans that
// window's language file of repeated rows (settings/language/LanguageFileTool.h).
// Creating and rewriting the files from a window's controls needs the
// standard-text layer over the windows, which the desktop program does not
// have: those five buttons are shown disabled.
#include "base/Texts.h"

#include <QDialog>

#include <functional>
#include <string>

namespace kd7 {

class ProgramSettings;
class UserDialogs;

class Formhandler : public QDialog {
    Q_OBJECT
public:
    Formhandler(std::string clientName, ProgramSettings& settings, UserDialogs& ui,
                kd7::Texts text, QWidget* parent = nullptr);
    const std::string& clientName() const { return client_; }

private:
    std::string client_;
    ProgramSettings& settings_;
    UserDialogs& ui_;
    kd7::Texts text_;
};

// Opens the tool for `window` on a right-button press on it or on its child
// named "CurveHolder"; other buttons do nothing. The opener lives as long as
// the window.
void InstallFormhandlerOpener(QWidget* window, std::function<void(const std::string& windowName)> open);

}  // namespace kd7
