#pragma once
// The calculation station's window: the input and output folders, what
// they hold, the log, Go / Halt, the settings panel ("Properties") and
// Exit. A timer ticks the station once a second while it runs; each file is
// calculated in a quiet session of its own, so the open project stays as
// it is. The main window's menus are off while the window is open.
#include "analysis/combined/CalculationStation.h"
#include "base/Texts.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;

namespace Ui {
class AutoCalc;
}

namespace kd7 {

class AutoCalc : public QDialog {
    Q_OBJECT
public:
    // `exitProgram` is the program's ordinary exit (it asks to save).
    AutoCalc(StationOptions options, SessionFactory sessions, std::function<void()> exitProgram,
             QWidget* parent = nullptr);
    ~AutoCalc() override;

    CalculationStation& station() { return station_; }
    // Puts the window's words into the program's language.
    void setTexts(Texts text);
    // One tick of the folder timer.
    void tick();

    QPushButton* goButton() const;
    QPushButton* haltButton() const;
    QPushButton* propertiesButton() const;
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    QPushButton* makeInDir() const;
    QPushButton* makeOutDir() const;
    QLineEdit* inFolderText() const;
    QLineEdit* outFolderText() const;
    QLabel* inFolder() const;
    QLabel* activity(int i) const;
    QListWidget* log() const;
    QListWidget* inFiles() const;
    QListWidget* outFiles() const;
    QWidget* controlPanel() const;
    // The settings panel's choosers: a drive list (the mounted volumes) and
    // a folder list per side. The folder list shows its folder first, then
    // ".." and the subfolders; activating one of those moves into it.
    QComboBox* drive(bool in) const;
    QListWidget* folderList(bool in) const;
    std::filesystem::path folderPath(bool in) const { return in ? inDir_ : outDir_; }
    void setFolderPath(bool in, const std::filesystem::path& p);
    QPushButton* panelButton(const char* name) const;
    QTimer* timer() const { return timer_; }

private:
    void setRunState(StationState s);
    void refreshLists();
    void fillDrives();
    QString word(int n, const char* builtIn) const;

    std::filesystem::path inDir_, outDir_;
    std::unique_ptr<Ui::AutoCalc> ui_;
    CalculationStation station_;
    std::function<void()> exitProgram_;
    QTimer* timer_ = nullptr;
    Texts text_;
    StationState state_ = StationState::Stopped;
};

}  // namespace kd7
