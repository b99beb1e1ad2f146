#pragma once
// `CleanReg` ("Visa reg"): which earlier editions of the program left
// information and settings in this program's own registry, removal of one
// edition's traces, and the icon the project files show. The registry work
// is the environment object's (settings/KD7_Enviroment); removal asks first,
// then the environment lists every key and value it will change and goes on
// only on a second yes. The layout is CleanReg.ui.
#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class CleanReg;
}

namespace kd7 {

class KD7_Enviroment;
class Registry;
class TextTable;
class UserDialogs;

class CleanReg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    CleanReg(Registry& registry, UserDialogs& dialogs, const TextTable* texts, QWidget* parent = nullptr);
    ~CleanReg() override;

    // Ticks the rows of the editions that are there and shows their remove buttons.
    void Refresh();
    void SetNewValue_Click();
    void TakeAway_Click(int row);
    // The environment's edition index of a row (rows run 2013, 2012, 2010, 2007, older).
    static int EditionOfRow(int row);
    // The other edition that keeps the shared traces when `row` goes: the
    // highest of rows 1..4 other than `row` whose remove button is shown; -1 for none.
    int OtherRow(int row) const;

    std::array<QCheckBox*, kRows> Versiondata{};
    std::array<QPushButton*, kRows> TakeAway{};
    QLineEdit* Std_icon;
    // Where this program keeps its own settings (its registry key and file).
    QLabel* ProgramSettings = nullptr;
    QPushButton* SetNewValue;
    QPushButton* Cancel;

private:
    std::string text(int n) const;

    std::unique_ptr<Ui::CleanReg> form_;
    UserDialogs& ui_;
    const TextTable* texts_;
    std::unique_ptr<KD7_Enviroment> env_;
};

}  // namespace kd7
