#pragma once
// `StartSelectFile`: shown by the file search when a program file (a
// language, climate, description or heat-plant data file) is not where the
// settings say. The user points to the folder and file to use, may make
// the folder the default, or skips the file. The answer goes into the
// settings' AnserString ("¤ok", "¤Skip", "¤Unload" when closed),
// AnserString2 (folder), AnserString3 (file) and AnserLogical.
#include "settings/OpenFileAtNear.h"

#include <QDialog>

#include <memory>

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

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::StartSelectFile> ui_;
    ProgramSettings& settings_;
    FileSearchWindows::Request request_;
    QString listed_;
};

// The file search of the start-up with this dialog and a status line.
class DialogFileSearch : public FileSearchWindows {
public:
    explicit DialogFileSearch(QWidget* parent = nullptr) : parent_(parent) {}
    void SelectFile(ProgramSettings& settings, const Request& request) override;

private:
    QWidget* parent_;
};

}  // namespace kd7
