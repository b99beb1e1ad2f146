#pragma once
// The font options window `OptionFonts` (OptionFonts.ui, "SetFont") of the
// report-diagram designer: name, size, bold, italic, underline,
// strikethrough and colour of the present legend style's font. DialogResult
// follows the last button pressed (1 cancel, 2 OK); the designer applies the
// font on OK and hides the window after either button.
#include "results/charts/LegendStyles.h"

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class OptionFonts;
}

namespace kd7 {

class GraphOption;

class OptionFonts : public QDialog {
    Q_OBJECT
public:
    explicit OptionFonts(GraphOption& designer);
    ~OptionFonts() override;

    Ui::OptionFonts& form() { return *ui_; }
    std::int16_t DialogResult = 0;
    std::int16_t editFlag = 0;

    // Fills the controls from a style's font and shows the window.
    void showFor(const LegendStyle& style);
    void okClicked();
    void cancelClicked();
    void chooseColour();

private:
    GraphOption& designer_;
    std::unique_ptr<Ui::OptionFonts> ui_;
};

}  // namespace kd7
