#pragma once
// The extra energy losses window (`LossisForm`), from the main window's
// "Energiförluster". Thin over `ExtraLossDialog`: OK writes the losses and
// recalculates (also without a change); a letter keeps the window and the
// project; Cancel stores nothing.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/ventilation/gui/calculators/ExtraLossDialog.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class LossisForm;
}

namespace kd7 {

class LossisWindow : public QDialog {
    Q_OBJECT
public:
    LossisWindow(VentilationState& v, UserDialogs* ui, char decimalSign, EditorCommitHooks hooks,
                 QWidget* parent = nullptr, Texts text = {});
    ~LossisWindow() override;

private:
    QLineEdit* box(int f, int k) const;
    void pull();
    void showState();
    void ok();
    std::unique_ptr<Ui::LossisForm> ui_;
    VentilationState& v_;
    UserDialogs* dialogs_;
    Texts text_;  // the day-part headings in the language
    ExtraLossDialog dialog_;
    EditorCommitHooks hooks_;
};

}  // namespace kd7
