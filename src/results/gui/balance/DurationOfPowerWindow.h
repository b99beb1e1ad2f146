#pragma once
// "Varaktighet av effekt": the power duration curve of the last
// calculation for a chosen type of power, unit and part of the year, day
// and week, with "No values in selected part" when no class has power, and
// the printed table; fixed or computed axis maxima, the colours of the
// split display and a readout of the pointer's power and time. OK keeps the
// choices for the program run. The curve comes from
// results/balance/PowerDuration.h; the window reads the run's tables only.
#include "results/balance/PowerDuration.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;
class QHBoxLayout;
class QTimer;

namespace kd7 {

class ProjectSession;
class Printing;
struct PageFormSources;

class DurationOfPowerWindow : public QDialog {
    Q_OBJECT
public:
    explicit DurationOfPowerWindow(ProjectSession& session, QWidget* parent = nullptr);
    ~DurationOfPowerWindow() override;

    const PowerDuration& curve() const { return curve_; }
    PowerDurationChoice choice() const;
    PowerDurationSources sources() const;
    QChartView* chartView() const { return chart_; }
    QLabel* noValues() const { return noValues_; }
    // The pointer's place on the curve, shown for a second after it last moved.
    QWidget* readout() const { return readout_; }

    void DrawDuration();
    bool printTableTo(const std::filesystem::path& file);
    // "Print graph": the page form and the curve as the window shows it.
    bool printGraphTo(const std::filesystem::path& file);
    // The table as a workbook; false when it could not be written (the user has been told).
    bool exportTo(const std::filesystem::path& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's steps, in order.
    void buildTemplateMenu(QGridLayout* controls);
    void buildChart(QHBoxLayout* layout);
    void buildScales(QGridLayout* controls);
    void buildColours(QGridLayout* controls);
    // The legend texts of the colour boxes follow the kind of power.
    void nameColours();
    // A typed axis maximum; a text that is no number above 0 is refused and the box shows the kept one.
    void readScale(int axis);
    void showReadout(const QPoint& at);
    void restoreChoices();
    void printClicked();
    // A page of the window into a PDF file; a failure is told.
    bool printPage(const std::filesystem::path& file,
                   const std::function<void(Printing&, const PageFormSources&)>& draw);
    // A file to write, chosen by the user; none when cancelled.
    std::optional<std::filesystem::path> chooseTarget(const std::string& title, const std::string& filter,
                                                      const std::string& suggested);
    void exportClicked();
    void openTemplate();
    void acceptTemplate();
    // The program's decimal sign, and a month's share as its box shows it.
    char decimalSign() const;
    std::string shareText(double share) const;

    ProjectSession& session_;
    PowerDuration curve_;
    QComboBox* type_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* year_ = nullptr;
    QComboBox* day_ = nullptr;
    QComboBox* week_ = nullptr;
    QCheckBox* largestLeft_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* noValues_ = nullptr;
    QLabel* maxPower_ = nullptr;
    QPushButton* template_ = nullptr;
    QFrame* templateMenu_ = nullptr;
    std::array<QLineEdit*, 13> percentDay_{}, percentNight_{};
    // Axis 0 the time, 1 the power: "Fix timescale"/"Fix valuescale", the box and its maximum.
    std::array<QCheckBox*, 2> fixScale_{};
    std::array<QLineEdit*, 2> scaleBox_{};
    std::array<QString, 2> scaleCaption_{};
    std::array<double, 2> scale_{};
    // The colours of components 1..3 of the split display (0x00BBGGRR) and their boxes.
    std::array<std::int32_t, 3> colours_{};
    std::array<QPushButton*, 3> colourBox_{};
    std::array<QLabel*, 3> colourLabel_{};
    QWidget* readout_ = nullptr;
    QLabel* xLabel_ = nullptr;
    QLabel* yLabel_ = nullptr;
    QTimer* readoutOff_ = nullptr;
    // The day and night percentages of the months in use (index 13 of the year list).
    std::array<double, 13> monthDay_ = PowerDurationChoice::Full(), monthNight_ = PowerDurationChoice::Full();
};

}  // namespace kd7
