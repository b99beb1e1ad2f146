#pragma once
// The monthly operating periods window ("Månads-driftstider", form
// `MonthCutOffs`): a thin window over MonthOperationEditor. Only the user's
// own edits reach the editor; the boxes are filled from it after each one.
// The layout is MonthCutOffsWindow.ui. "Skriv ut" prints the building's and
// the users' rows as the window shows them, through `setPrint`'s function.
#include "base/NumericInput.h"
#include "model/loads/gui/MonthOperationEditor.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class MonthCutOffsWindow;
}

namespace kd7 {

class MonthCutOffsWindow : public QDialog {
    Q_OBJECT
public:
    MonthCutOffsWindow(LoadState& project, MonthClassClimate climate, MonthOperationEditor::Services services,
                       const NumericInputContext& numbers, const TextTable* texts, QWidget* parent = nullptr);
    ~MonthCutOffsWindow() override;

    MonthOperationEditor& editor() { return *editor_; }
    // Rows 0..6 (the building and the six users), [row][0 the year, 1..12
    // the months], and whether they are in per cent (else days).
    struct PrintedRows {
        std::array<std::array<std::string, 13>, 7> rows;
        bool percent = true;
    };
    using Print = std::function<void(const PrintedRows&)>;
    // Without a print function (a window built alone) the button is disabled.
    void setPrint(Print print);
    PrintedRows printedRows() const;
    QLineEdit* cell(int r, int m) const { return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]; }
    void Fill();

private:
    void bind();
    void drawRow(int r);
    void showPeriodPanel(MonthOperationEditor::PeriodMode mode);

    std::unique_ptr<MonthOperationEditor> editor_;
    const NumericInputContext& numbers_;
    std::unique_ptr<Ui::MonthCutOffsWindow> ui_;
    const TextTable* language_ = nullptr;  // the period heading follows the mode
    std::array<std::array<QLineEdit*, 13>, MonthOperationEditor::kRows> cells_{};
    std::array<QComboBox*, MonthOperationEditor::kRows> copy_{};
    std::array<QLabel*, MonthOperationEditor::kRows> bars_{};
    MonthOperationEditor::PeriodMode mode_ = MonthOperationEditor::SwitchOff;
    Print print_;
};

}  // namespace kd7
