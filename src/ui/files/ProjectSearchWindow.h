#pragma once
// The project search (`SökProjekt`, "Leta efter fil") and the climate-folder
// locator (`Filesearch`, "Var finns klimatfiler"): browsing windows over the
// file system. The search shows the head of the file clicked and never
// touches the open project; the locator's OK stores the chosen folder as the
// climate directory. The drives are the file system's roots.
#include "base/Texts.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace kd7 {

class ProgramSettings;
class UserDialogs;

class SokProjekt : public QDialog {
    Q_OBJECT
public:
    SokProjekt(ProgramSettings& settings, UserDialogs& ui, kd7::Texts text,
               QWidget* parent = nullptr);
    // Dir1 shows the folder and File1 lists it by the mask.
    void showFolder(const QString& folder);
    QString folder() const { return folder_; }
    // As a click on the file of that name in File1.
    void clickFile(const QString& name);

private:
    void refreshFiles();
    ProgramSettings& settings_;
    UserDialogs& ui_;
    kd7::Texts text_;
    QString folder_;
    QComboBox* drive_ = nullptr;
    QTreeView* dir_ = nullptr;
    QFileSystemModel* dirModel_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* pattern_ = nullptr;
    QLabel* mainVersion_ = nullptr;
    QLabel* partVersion_ = nullptr;
    QLabel* datum_ = nullptr;
    QLabel* beskriv_[10] = {};
    QLabel* climateFile_ = nullptr;
    QLabel* site_ = nullptr;
};

class Filesearch : public QDialog {
    Q_OBJECT
public:
    // `endProgram` is what "&AVSLUTA KD7" asks of the main window.
    Filesearch(ProgramSettings& settings, std::function<void()> endProgram, kd7::Texts text = {},
               QWidget* parent = nullptr);
    void showFolder(const QString& folder);
    QString folder() const { return folder_; }

private:
    void refreshFiles();
    ProgramSettings& settings_;
    std::function<void()> endProgram_;
    QString folder_;
    QComboBox* drive_ = nullptr;
    QTreeView* dir_ = nullptr;
    QFileSystemModel* dirModel_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kd7
