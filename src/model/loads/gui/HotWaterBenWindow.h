#pragma once
// The BEN hot-water window (form `HotWater_BEN`): a thin window over
// HotWaterBenEditor. It passes what the user types to the editor and shows
// what the editor computed; filling the boxes runs no handler. The
// design-flow panel and the help calculator cover the window while open; a
// right click shows the three closing buttons. The layout is
// HotWaterBenWindow.ui.
#include "base/NumericInput.h"
#include "model/loads/gui/HotWaterBenEditor.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class HotWaterBenWindow;
}

namespace kd7 {

class HotWaterBenWindow : public QDialog {
    Q_OBJECT
public:
    // `texts` may be null (captions stay Swedish).
    HotWaterBenWindow(LoadState& project, float totalArea, HotWaterBenEditor::Services services,
                      const NumericInputContext& numbers, const TextTable* texts, QWidget* parent = nullptr);
    ~HotWaterBenWindow() override;

    HotWaterBenEditor& editor() { return *editor_; }
    void Fill();
    void OkClick();

signals:
    // "Menu" switched the project to the detailed hot-water system.
    void detailedRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void bind();
    void drawPictures();
    // Folds a distribution frame to the strip of its check box (the user's
    // click on the box only; opening never folds).
    void fold(bool day, bool folded);
    double number(const std::string& text) const;
    std::string text(int n) const;

    std::unique_ptr<HotWaterBenEditor> editor_;
    const NumericInputContext& numbers_;
    const TextTable* texts_;
    std::unique_ptr<Ui::HotWaterBenWindow> ui_;
    std::array<QLineEdit*, 8> chain_{};
    std::array<QLineEdit*, 6> params_{};
    std::array<QLineEdit*, 4> ford_{};
    std::array<QLineEdit*, 7> help_{};
    std::array<QRadioButton*, 4> type_{};
    std::array<QRadioButton*, 4> year_{};
    std::array<QLabel*, 9> energi_{};
};

}  // namespace kd7
