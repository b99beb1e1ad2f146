#pragma once
// The bar-diagram options window `OptionRes` (OptionRes.ui), thin over
// results/BarOptions: opened from the result window, window-modal (the main
// window takes no input while it is open). OK checks and stores the options
// and redraws the result window; a refused axis value keeps the window open
// with every field as typed; Cancel stores nothing.
#include "results/charts/BarOptions.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace Ui {
class OptionRes;
}

namespace kd7 {

class ProgramSettings;
class ResultWindow;
class TextTable;

class OptionRes : public QDialog {
    Q_OBJECT
public:
    OptionRes(ProgramSettings& settings, ResultWindow& results, QWidget* parent = nullptr);
    ~OptionRes() override;

    BarOptions& options() { return *options_; }
    Ui::OptionRes& form() { return *ui_; }
    QWidget* helpPanel() const { return help_; }

    // OK (`StaplesProbOk`): stores and redraws; stays open on a refused value.
    void accept() override;
    // The price window ("Ändra"); a test may put its own in (true: changed).
    std::function<bool()> editPrices;

private:
    // The help panel lies over the window's top-left corner until its CANCEL.
    void buildHelpPanel(const TextTable& texts);
    void connectBars();
    void connectAxesAndCosts();
    void fill();
    void showAxis(bool energy);
    void showCosts();
    void showDigits();
    void showBars();
    void showHelp(int i);
    void autoClicked(bool energy);
    void unitChosen(bool energy);
    QLineEdit* axisField(bool energy, int k) const;

    ProgramSettings& settings_;
    ResultWindow& results_;
    std::unique_ptr<Ui::OptionRes> ui_;
    std::optional<BarOptions> options_;
    QWidget* help_ = nullptr;
    QLabel* helpTitle_ = nullptr;
    QLabel* helpText_ = nullptr;
    bool filling_ = false;
};

}  // namespace kd7
