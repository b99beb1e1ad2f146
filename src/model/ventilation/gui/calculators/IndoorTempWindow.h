#pragma once
// The indoor temperature table's window (`KlomatTemperaturer`), modeless
// from the main window's "Inomhustemperaturer". Thin over
// `IndoorTempTable`: OK writes the twelve limits and recalculates; a letter
// keeps the window and the project; Cancel stores nothing.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/ventilation/gui/calculators/IndoorTempTable.h"

#include <QDialog>

#include <memory>

namespace Ui {
class KlomatTemperaturer;
}

namespace kd7 {

class IndoorTempWindow : public QDialog {
    Q_OBJECT
public:
    IndoorTempWindow(VentilationState& v, UserDialogs* ui, char decimalSign, EditorCommitHooks hooks,
                     QWidget* parent = nullptr, Texts text = {});
    ~IndoorTempWindow() override;

private:
    void ok();
    std::unique_ptr<Ui::KlomatTemperaturer> ui_;
    VentilationState& v_;
    UserDialogs* dialogs_;
    Texts text_;  // the messages' language
    IndoorTempTable table_;
    EditorCommitHooks hooks_;
};

}  // namespace kd7
