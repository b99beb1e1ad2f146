#pragma once
// `StartSelectLanguage`: the language choice of the first start. Lists the
// language files ("*.cod") of a folder, shows the chosen language's flag
// and its own texts in the built-in start-up texts of that language. OK
// records the language and the folder; the first-start windows
// (`FirstStartWindows`) open it for the settings' start-up.
#include "settings/ProgramSettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class StartSelectLanguage;
}

namespace kd7 {

class Language;

class StartSelectLanguage : public QDialog {
    Q_OBJECT
public:
    StartSelectLanguage(Language& language, ProgramSettings& settings, QWidget* parent = nullptr);
    ~StartSelectLanguage() override;

    // The folder shown; lists it.
    void setFolder(const QString& folder);
    QString folder() const;
    // The selected language ("" none).
    QString selected() const;
    void select(const QString& language);
    // Which flag shows: 0 English, 1 Swedish, 2 German.
    int flagShown() const { return flag_; }
    bool listShown() const;
    // OK: records the choice (`DefinedLanguage`, the language folder,
    // `AnserString` "¤OK") and closes.
    void ok_Click();

private:
    void fill(bool selectDefined);
    void setTexts();
    void onSelection();
    void onTyped(const QString& text);

    std::unique_ptr<Ui::StartSelectLanguage> ui_;
    Language& language_;
    ProgramSettings& settings_;
    bool panelRequested_ = false;
    int flag_ = 0;
};

// The first-start windows of the settings' start-up: the language choice.
// The answer "End" ends the program.
class FirstStartWindows : public StartupWindows {
public:
    explicit FirstStartWindows(QWidget* parent = nullptr) : parent_(parent) {}
    std::string FirstWindow(ProgramSettings& settings) override;

private:
    QWidget* parent_;
};

}  // namespace kd7
