#pragma once
// The file-administration windows of the main window, thin over
// session/FileAdminForms.h:
// - `LastFileEdit` ("Redigera listan över senaste projekt"): the recent-file list and its
//   length; OK stores into the settings, Cancel leaves them.
// - `ReadFileWhithDate` ("Ändra versionsdatum på fil"): a project file read
//   as another version stamp, once.
// - `Restore_OldRuns_Form` ("Återställning av tidigare körningar"): the run
//   copies, newest first; OK reads the chosen copy and recalculates; the
//   number of days the copies are kept.
// Laid out in code: each is a list with a few fields and buttons.
#include "base/Texts.h"
#include "session/FileAdminForms.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;
class QComboBox;

namespace kd7 {

class ProgramSettings;
class UserDialogs;

class LastFileEdit : public QDialog {
    Q_OBJECT
public:
    // `text`: the program's language (none: the built-in Swedish).
    LastFileEdit(ProgramSettings& settings, kd7::Texts text, QWidget* parent = nullptr);
    RecentFilesForm& form() { return form_; }
    QListWidget* list() const { return list_; }
    QLineEdit* maxBox() const { return max_; }
    QLineEdit* actBox() const { return act_; }
    QLineEdit* selectedText() const { return text_; }
    QPushButton* button(const char* name) const;

signals:
    void stored();

private:
    void refresh();

    RecentFilesForm form_;
    QListWidget* list_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLineEdit* act_ = nullptr;
    QLineEdit* text_ = nullptr;
    QFrame* editFrame_ = nullptr;
};

struct ReadFileWhithDateServices {
    UserDialogs* ui = nullptr;
    // The project file the user picks (the main window's file dialog).
    std::function<std::optional<std::filesystem::path>()> chooseFile;
    kd7::Texts text;
    // Reads the file as the stamp; true when read.
    std::function<bool(const std::filesystem::path&, std::int32_t)> load;
};

class ReadFileWhithDate : public QDialog {
    Q_OBJECT
public:
    explicit ReadFileWhithDate(ReadFileWhithDateServices services, QWidget* parent = nullptr);
    QLineEdit* fileName() const { return file_; }
    QListWidget* versions() const { return versions_; }
    QPushButton* loadFile() const { return load_; }
    // The stamp of the named file preselected (Enter in the name box).
    void lookUp();

private:
    ReadFileWhithDateServices s_;
    QLineEdit* file_ = nullptr;
    QListWidget* versions_ = nullptr;
    QPushButton* load_ = nullptr;
};

struct RestoreServices {
    UserDialogs* ui = nullptr;
    std::filesystem::path folder;
    kd7::Texts text;
    // Reads the copy as the project and recalculates; true when read.
    std::function<bool(const std::filesystem::path&)> restore;
    // Opens the window that reads a file as another stamp.
    std::function<void()> changedVersion;
    // File > Open for a file of the older format 1 (2016-2-1) or 2 (2016-12-2).
    std::function<void(std::int16_t)> openOlderFormat;
};

class Restore_OldRuns_Form : public QDialog {
    Q_OBJECT
public:
    explicit Restore_OldRuns_Form(RestoreServices services, QWidget* parent = nullptr);
    RestoreRunsForm& form() { return form_; }
    QListWidget* list() const { return list_; }
    QLineEdit* days() const { return days_; }
    QPushButton* button(const char* name) const;

private:
    RestoreServices s_;
    RestoreRunsForm form_;
    QListWidget* list_ = nullptr;
    QLineEdit* days_ = nullptr;
};

// `ManualSaveandStore` ("Manuell Lagra / Spara"): loading and saving through
// plain root, folder and file lists and a file-name field; the places used
// last are kept by the caller between openings.
class ManualSaveandStore : public QDialog {
    Q_OBJECT
public:
    ManualSaveandStore(ManualPlaces& places, ManualFileSteps steps, QWidget* parent = nullptr);
    QComboBox* roots() const { return drive_; }
    QListWidget* folders() const { return dirs_; }
    QListWidget* files() const { return files_; }
    QLineEdit* fileName() const { return name_; }
    QPushButton* button(const char* name) const;
    // The folder the folder list shows.
    const std::string& folder() const { return folder_; }
    void ShowFolder(const std::string& folder);

private:
    ManualPlaces shown() const;
    ManualPlaces& places_;
    ManualFileSteps steps_;
    QComboBox* drive_;
    QListWidget *dirs_, *files_;
    QLineEdit* name_;
    std::string folder_;
};

}  // namespace kd7
