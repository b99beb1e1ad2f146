#pragma once
// The solar-cell detail window: hour by hour, how the demand of the
// building's electricity consumers compares with the first solar-cell
// unit's production and how the production is shared out, as a day, month
// or year diagram. Thin over `SolarCellDetail`; its choices live in the
// caller's `SolarCellDetailChoices`, so a reopened window shows the same.
// A priority typed into a box is stored in the project's energy-supply set
// and the distribution of the run is recalculated at once.
#include "solar/SolarCellDetail.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QLabel;

namespace Ui {
class SolarCellDetailWindow;
}

namespace kd7 {

class SolarCellDetailWindow : public QDialog {
    Q_OBJECT
public:
    // `texts`: the program's language (none: the built-in Swedish).
    SolarCellDetailWindow(KD7module& project, SolarCellDetailChoices& choices, Texts texts, QWidget* parent = nullptr);
    ~SolarCellDetailWindow() override;

    const SolarCellDetail& detail() const { return detail_; }
    QLineEdit* priorityBox(int k) const { return pri_.at(static_cast<std::size_t>(k)); }
    QCheckBox* seriesBox(int k) const { return checks_.at(static_cast<std::size_t>(k)); }

public slots:
    void DrawData();

private:
    void fillDays();
    void unitChosen();

    QString text(int n, const char* builtIn) const;

    KD7module& project_;
    SolarCellDetailChoices& c_;
    Texts texts_;
    SolarCellDetail detail_;
    std::unique_ptr<Ui::SolarCellDetailWindow> ui_;
    std::array<QCheckBox*, 13> checks_{};
    std::array<QLabel*, 13> swatches_{};
    std::array<QLineEdit*, 12> pri_{};
    bool filling_ = false;
    // The priority box being typed in: the redraw leaves its text to the user.
    int typing_ = -1;
};

}  // namespace kd7
