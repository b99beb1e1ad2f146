#pragma once
// Three small windows of the tool and help menus: the command window
// `CmdCmd` ("Kommandotolk", typed developer and presentation switches), the
// debug window `debugg` ("DEBUG FLAGGOR", debug switches, the shading
// constants and the text picture of the balance jumps, "KD7_deb.TXT", in the
// user's data folder) and `Curt`, which asks for the program's location.
// Their layouts are CmdCmd.ui, debugg.ui and Curt.ui, with the text numbers
// as design captions.
#include "base/BoundedArray.h"
#include "settings/DebugBalanceFile.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class CmdCmd;
class Curt;
class debugg;
}

namespace kd7 {

class TextTable;
class UserDialogs;
struct BuildingInput;

// What the command words switch.
struct CommandTargets {
    std::int16_t* DebugFlag = nullptr;              // -1 on, 0 off
    std::int16_t* ShowPrimHeatTemp = nullptr;       // 0 off, 1 by duration, 2 by outdoor temperature
    std::int16_t* NumericalPresentation = nullptr;  // `ProgramSettings.NumericalPresentation`
};

// The command words, in the order they are compared; the help list shows the first five.
const std::array<const char*, 7>& CommandWords();
// Runs one command (already in upper case) and gives its answer; a text that
// is no command word answers "Do not understand" and changes nothing.
std::string InterpretCommand(const std::string& command, CommandTargets& targets);

class CmdCmd : public QDialog {
    Q_OBJECT
public:
    // `recalculate` runs when the window is closed by its button.
    CmdCmd(CommandTargets targets, const TextTable* texts, std::function<void()> recalculate, QWidget* parent = nullptr);
    ~CmdCmd() override;

    void Interpreter(const std::string& text);
    // The right mouse button shows the help list, or hides it.
    void ToggleHelp();
    void Help_Click(int row);
    void Cancel_Click();

    QLineEdit* Kommando;
    QListWidget* Result;
    QListWidget* Help;
    QPushButton* Cancel;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::CmdCmd> ui_;
    CommandTargets t_;
    std::function<void()> recalculate_;
};

struct DebugTargets {
    FixedArray<std::int16_t, Dim<0, 30>>* Pl_DebugFlags = nullptr;
    BuildingInput* building = nullptr;
    // The balance-jump grid of the last calculation (nullptr: none, rows are blank)
    // and the calculated class range.
    const BalanceJumpGrid* grid = nullptr;
    int lowClass = 0, highClass = 0;
    // Where KD7_deb.TXT is written (the user's data folder).
    std::filesystem::path folder;
    // The program's: the shading boxes show their figures in it.
    char decimalSign = '.';
};

class debugg : public QDialog {
    Q_OBJECT
public:
    debugg(DebugTargets targets, const TextTable* texts, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~debugg() override;
    // Adds the button that opens the controlled-area grid.
    void SetControlledArea(std::function<void()> open);
    // Adds the button that opens the newer unbalanced-flow calculator.
    void SetUnbalancedFlows(std::function<void()> open);

    // OK writes the switches and the numbers back; a text that is no number,
    // or a box left as shown, leaves its value as it was.
    void OK_Click();
    // Writes KD7_deb.TXT; the path written, or "" after a message.
    std::filesystem::path Balfile_Click();

    std::array<QCheckBox*, 5> debug_flagg{};   // 1..4 used
    std::array<QLineEdit*, 2> shon{};          // shading on: start and full temperature
    std::array<QLineEdit*, 4> sueff{};         // factors: direct 0, 1; diffuse 2, 3
    QPushButton* OK;
    QPushButton* Cancel;
    QPushButton* Balfile;

private:
    std::unique_ptr<Ui::debugg> form_;
    DebugTargets t_;
    // The texts the shading boxes were given: a box still showing its text
    // stands for the stored value, not its seven rounded digits.
    std::array<std::string, 2> shonShown_{};
    std::array<std::string, 4> sueffShown_{};
    const TextTable* texts_;
    UserDialogs& ui_;
};

class Curt : public QDialog {
    Q_OBJECT
public:
    // `location` is the program location as found; OK stores the text in it.
    Curt(std::string& location, const TextTable* texts, std::function<void()> endProgram, QWidget* parent = nullptr);
    ~Curt() override;
    void OK_Click();
    void EndP_Click();

    QLineEdit* Cuif;
    QPushButton* OK;
    QPushButton* EndP;

private:
    std::unique_ptr<Ui::Curt> ui_;
    std::string& location_;
    std::function<void()> endProgram_;
};

}  // namespace kd7
