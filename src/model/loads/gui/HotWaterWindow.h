#pragma once
// The classic hot-water window ("Tappvarmvatten", form `HotWater`): a thin
// window over HotWaterEditor. It passes what the user types to the editor
// and shows what the editor computed; filling the boxes runs no handler
// (only the user's own edits are listened to). The design-flow panel and
// the energy wizard cover the window while they are open. The layout is
// HotWaterWindow.ui.
#include "base/NumericInput.h"
#include "model/loads/gui/HotWaterEditor.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class HotWaterWindow;
}

namespace kd7 {

class HotWaterWindow : public QDialog {
    Q_OBJECT
public:
    // `texts` may be null (captions stay Swedish).
    HotWaterWindow(LoadState& project, float totalArea, HotWaterEditor::Services services,
                   const NumericInputContext& numbers, const TextTable* texts, QWidget* parent = nullptr);
    ~HotWaterWindow() override;

    HotWaterEditor& editor() { return *editor_; }
    // Shows the editor's state in every box.
    void Fill();
    void OkClick();
    void ShowDesignPanel(bool on);
    void ShowWizard(bool on);

protected:
    // A right-button press on the window shows the panel of its closing buttons.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildRightButtonPanel();
    void bind();
    void fillWizard();
    void drawDayBars();
    void drawYearDistribution();
    double number(const std::string& text) const;

    std::unique_ptr<HotWaterEditor> editor_;
    const NumericInputContext& numbers_;
    const LoadState& project_;
    std::unique_ptr<Ui::HotWaterWindow> ui_;
    const TextTable* language_ = nullptr;  // the texts the window builds with values

    std::array<QLineEdit*, kHotWaterRows> texts_{};
    std::array<QLabel*, kHotWaterRows> shown_{};
    std::array<QCheckBox*, kHotWaterRows> auto_{};
    std::array<QLineEdit*, HotWaterEditor::kParams> params_{};
    std::array<QLineEdit*, 7> wizard_{};
    std::array<QRadioButton*, 3> type_{};
    std::array<QRadioButton*, 2> view_{};
    QFrame* rightButtons_ = nullptr;  // `RithButton`
};

}  // namespace kd7
