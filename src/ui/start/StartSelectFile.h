#pragma once
// `StartSelectFile`: shown by the file search when a program file (a
// language, climate, description or heat-plant data file) is not where the
// settings say. The user points to the folder and file to use, may make
// the folder the default, or skips the file. The answer goes into the
// settings' AnserString ("¤ok", "¤Skip", "¤Unload" when closed),
// AnserString2 (folder), AnserString3 (file) and AnserLogical.
// The window can also end the program, and reset this program's own
// per-user settings (after listing them and a yes; nothing else is touched).
#include "settings/folders/OpenFileAtNear.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class StartSelectFile;
}

namespace kd7 {

class StartSelectFile : public QDialog {
    Q_OBJECT
public:
    StartSelectFile(ProgramSettings& settings, const FileSearchWindows::Request& request, QWidget* parent = nullptr);
    ~StartSelectFile() override;

    // Lists the folder's files of the sought kind and selects the best match.
    void Search();
    void setFolderText(const QString& text);
    QString folderText() const;
    QString selectedFile() const;
    bool okEnabled() const;
    void ok_Click();
    void Skip_Click();
    void end_program_Click();
    // This edition's settings: listed, asked, deleted, then the program ends.
    void reset_Click();
    // Every edition's settings: listed, asked, deleted; the window stays.
    void Reset_All_Click();
    // The flag shown: 0 English, 1 Swedish, 2 German, -1 none (the language
    // is logged).
    int flagShown() const { return flag_; }

    // Ends the program (the end button, a confirmed reset).
    std::function<void()> endProgram;

protected:
    void done(int result) override;

private:
    void showFlag();
    // Text n of the language; the built-in words when its file gave none.
    std::string say(int n, const char* swedish, const char* english) const;
    bool resetSettings(bool allEditions);

    std::unique_ptr<Ui::StartSelectFile> ui_;
    ProgramSettings& settings_;
    FileSearchWindows::Request request_;
    QString listed_;
    int flag_ = -1;
};

// The file search of the start-up with this dialog and a status line.
class DialogFileSearch : public FileSearchWindows {
public:
    explicit DialogFileSearch(QWidget* parent = nullptr) : parent_(parent) {}
    void SelectFile(ProgramSettings& settings, const Request& request) override;
    // Ends the program from the dialog; the process ends when none is set.
    std::function<void()> endProgram;

private:
    QWidget* parent_;
};

}  // namespace kd7
