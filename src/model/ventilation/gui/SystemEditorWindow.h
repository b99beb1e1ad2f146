#pragma once
// The climate-control system editor (form `V_CAV`) for the shown user-day
// type: supply-air temperatures, heat recovery, flows, fan power and, for
// natural draught, the leakage. Its OK stores into the system-type dialog's
// editing copy (ClimateSystemEditor::StoreEditor), never into the project;
// Cancel stores nothing. The panels of fans and losses, night cooling, the
// 24-hour flow and the schedule are shown disabled. Layout:
// SystemEditorWindow.ui.
#include "model/ventilation/gui/ClimateSystemEditor.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SystemEditorWindow;
}

namespace kd7 {

class TextTable;

class SystemEditorWindow : public QDialog {
    Q_OBJECT
public:
    SystemEditorWindow(ClimateSystemEditor& editor, const TextTable* texts, QWidget* parent = nullptr);
    ~SystemEditorWindow() override;

    // What the boxes hold now.
    ClimateEditorValues Values() const;
    void OkClick();

private:
    void showBaseFlow();

    ClimateSystemEditor& editor_;
    std::unique_ptr<Ui::SystemEditorWindow> ui_;
};

}  // namespace kd7
