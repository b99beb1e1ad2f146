#pragma once
// The monthly operating periods window ("Månads-driftstider", form
// `MonthCutOffs`): a thin window over MonthOperationEditor. Only the user's
// own edits reach the editor; the boxes are filled from it after each one.
// The layout is MonthCutOffsWindow.ui. Its printout is not built yet: the
// button is there, disabled.
#include "base/NumericInput.h"
#include "model/loads/gui/MonthOperationEditor.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>
#include <memory>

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
    QLineEdit* cell(int r, int m) const { return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]; }
    void Fill();

private:
    void bind();
    void drawRow(int r);
    void showPeriodPanel(MonthOperationEditor::PeriodMode mode);

    std::unique_ptr<MonthOperationEditor> editor_;
    const NumericInputContext& numbers_;
    std::unique_ptr<Ui::MonthCutOffsWindow> ui_;
    std::array<std::array<QLineEdit*, 13>, MonthOperationEditor::kRows> cells_{};
    std::array<QComboBox*, MonthOperationEditor::kRows> copy_{};
    std::array<QLabel*, MonthOperationEditor::kRows> bars_{};
    MonthOperationEditor::PeriodMode mode_ = MonthOperationEditor::SwitchOff;
};

}  // namespace kd7
