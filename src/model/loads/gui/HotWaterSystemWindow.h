#pragma once
// The detailed hot-water system window ("Tappvarmvatten", form
// `HotWater_II_Form`): a thin window over HotWaterSystemEditor. Only the
// user's own edits reach the editor, so filling the boxes runs no handler
// (each "Lika" box shows its own stored flag). The layout is
// HotWaterSystemWindow.ui; the year-limit panel and the design tips cover
// their pages; "Visa detajerat resultat" opens the distribution table.
#include "base/NumericInput.h"
#include "model/loads/gui/HotWaterSystemEditor.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;

namespace Ui {
class HotWaterSystemWindow;
}

namespace kd7 {

class PictureBox;

class HotWaterSystemWindow : public QDialog {
    Q_OBJECT
public:
    HotWaterSystemWindow(LoadState& project, float totalArea, std::int16_t buildingType,
                         HotWaterSystemEditor::Services services, const NumericInputContext& numbers,
                         QWidget* parent = nullptr);
    ~HotWaterSystemWindow() override;

    HotWaterSystemEditor& editor() { return *editor_; }
    // Shows the editor's state in every box.
    void Fill();

    // One command ("View", "Hide", "RedText", "BlackText") on one control;
    // force hides it whatever the command. Any other command is reported
    // and leaves the control as it was.
    void DoCommandWhithOne(const std::string& command, QWidget* control, bool force);
    // The command on the list of detailed inputs, then the back colours.
    void DoCommandWhithList(const std::string& command);
    // The detailed inputs in the order the commands walk them, and those
    // kept hidden in both modes.
    std::vector<QWidget*> DetailedControls() const;

signals:
    // "Menu": the user leaves for the classic editor (the window has closed).
    void classicRequested();

private:
    void bind();
    void showYearParts(bool on);
    void drawDiagrams();
    void leaveForClassic();
    void SetBackground(std::int32_t colour);

    std::unique_ptr<HotWaterSystemEditor> editor_;
    const NumericInputContext& numbers_;
    std::unique_ptr<Ui::HotWaterSystemWindow> ui_;
    std::array<QLineEdit*, kHotWaterSystemInputs> boxes_{};
};

// Draws a diagram of the detailed model on a picture.
void DrawHotWaterDiagram(DrawingSurface& s, const HotWaterDiagram& d);

}  // namespace kd7
