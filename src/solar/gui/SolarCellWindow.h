#pragma once
// The solar-cell results window ("SOLCELLER"): the monthly production of
// the project's solar cells beside the monthly electricity of the building's
// consumers, stacked in priority order, in the chosen unit and day part. It
// exports the figures to a workbook and prints the diagram. Thin over
// `SolarCellResults`; it reads the last run only. Without a solar-cell unit
// it says so and closes.
#include "base/Texts.h"
#include "solar/SolarCellResults.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLineEdit;

namespace Ui {
class SolarCellWindow;
}

namespace kd7 {

class UserDialogs;

struct SolarCellWindowServices {
    UserDialogs* ui = nullptr;
    // Where the export goes; asked of the user when empty.
    std::function<std::filesystem::path()> exportFile;
    // Prints the diagram image (the caller's print engine); none: no printing.
    std::function<void(const QImage&)> print;
    // Opens the detail window.
    std::function<void()> openDetail;
    // The program's language texts.
    Texts text;
};

class SolarCellWindow : public QDialog {
    Q_OBJECT
public:
    SolarCellWindow(const KD7module& project, SolarCellWindowServices services, QWidget* parent = nullptr);
    ~SolarCellWindow() override;

    const SolarCellResults& results() const { return results_; }
    // The diagram as drawn now.
    QImage diagram() const;
    // Exports to the file; false (and told) when it cannot be written.
    bool exportTo(const std::filesystem::path& file);

public slots:
    void redraw();

private:
    // The panel of days in operation that "Data" shows (the figures do not
    // depend on it), and its boxes filled with the calendar's days.
    void buildDaysPanel();
    void showCalendarDays();

    SolarCellResults results_;
    SolarCellWindowServices s_;
    std::unique_ptr<Ui::SolarCellWindow> ui_;
    std::array<QCheckBox*, 13> checks_{};
    QWidget* part_ = nullptr;
    std::array<QLineEdit*, 13> days_{};
};

}  // namespace kd7
