#pragma once
// The language-file tool (`Formhandler`) for the program's translators,
// opened by a right-button press on a handled window while the developer
// setting is on: it shows the handled window's name, creates and rewrites
// that window's language file from the window's own controls
// (StdLang_Class::CreateFile) and cleans it of repeated rows
// (settings/language/LanguageFileTool.h).
#include "base/Texts.h"
#include "settings/language/FormTexts.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>

namespace kd7 {

class ProgramSettings;
class UserDialogs;

class Formhandler : public QDialog {
    Q_OBJECT
public:
    // `client` is the handled window; its controls are read when a file is
    // made (a window closed by then leaves its name alone).
    Formhandler(std::string clientName, QWidget* client, ProgramSettings& settings, UserDialogs& ui,
                kd7::Texts text, QWidget* parent = nullptr);
    const std::string& clientName() const { return client_; }

private:
    void createFile(int mode);

    std::string client_;
    QPointer<QWidget> clientWindow_;
    ProgramSettings& settings_;
    UserDialogs& ui_;
    kd7::Texts text_;
};

// Opens the tool for `window` on a right-button press on it or on its child
// named "CurveHolder"; other buttons do nothing. The opener lives as long as
// the window.
void InstallFormhandlerOpener(QWidget* window, std::function<void(const std::string& windowName)> open);

// A window's name, caption and its controls' texts in the window's order,
// each control under the type name the standard-text files know it by
// (CommandButton, Label, TextBox, CheckBox, OptionButton, Frame, TabStrip,
// ListView); containers and controls of other kinds are left out.
FormTexts FormTextsOf(const QWidget& window);

}  // namespace kd7
