#pragma once
// "Värmeproduktion": how each heating unit's heat of the last calculation is
// split between radiators, ventilation and hot water by month, day and night,
// workdays and weekends (output/HeatProductionSplit). Tab "Diagram": the
// stacked month bars in the unit colours the user picks or in the standard
// colours; tab "Tabell": the month table and the exports to a text file and
// to a workbook. Reads only; the choices are remembered for the program run.
#include "base/Texts.h"
#include "output/HeatProductionSplit.h"

#include <QDialog>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QVBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kd7 {

class UserDialogs;

// What the window remembers between openings (`DistributionWindowSettings`).
struct HeatSplitSettings {
    bool week = false, day = false, standardColours = false;
    int energy = 0, consumer = 0, unit = 0;
    HeatSplitColours colours;
};

struct HeatProductionServices {
    UserDialogs* ui = nullptr;
    kd7::Texts text;  // language text by number; "" when missing
    char decimalSign = '.';
    std::string documentsFolder;
    std::function<bool(const std::string&)> openWithDesktop;
    // A colour from the user, starting at `colour` (0x00BBGGRR); nothing when cancelled.
    std::function<std::optional<std::uint32_t>(std::uint32_t)> chooseColour;
    std::string title, changeTime;  // the export's A1 and B1
};

class HeatPicture;

// The value scale beside the month bars: 0 up to the picture's top (1.1 times
// the highest month) on steps of 1, 2 or 5 times a power of ten, each tick's
// value with its text in the system's decimal sign. None without a month.
std::vector<std::pair<double, std::string>> MonthBarScale(double max, char decimalSign);

class HeatProductionWindow : public QDialog {
    Q_OBJECT
public:
    HeatProductionWindow(HeatSplitSources sources, HeatSplitSettings& remembered, HeatProductionServices services,
                         QWidget* parent = nullptr);

    const HeatSplitSources& sources() const { return sources_; }
    const HeatSplitTable& split() const { return split_; }
    const HeatSplitGrid& grid() const { return grid_; }
    const HeatSplitPicture& picture() const { return picture_; }
    // The value scale the picture draws.
    const std::vector<std::pair<double, std::string>>& scale() const { return scale_; }
    HeatSplitChoice choice() const;
    // The label of value box (b, a) in row m (0 the sum row).
    QLabel* value(int b, int a, int m) const;
    QWidget* curve() const;
    // Where the picture writes the number of scale value i, in its pixels.
    QRectF scaleLabelRect(std::size_t i) const;

    void exportText();
    void exportWorkbook();
    void GetValue();

private:
    // The constructor's steps, in order.
    void buildChoices(QVBoxLayout* top);
    void buildDiagramTab(QVBoxLayout* top);
    void buildTableTab();
    void restoreChoices();
    std::string text(int n, const char* fallback) const;
    void layoutTable();
    void drawPicture();
    void pickColour(bool back, int i);
    ExportTable exportTable() const;

    HeatSplitSources sources_;
    HeatSplitSettings& remembered_;
    HeatProductionServices s_;
    HeatSplitTable split_{};
    HeatSplitGrid grid_;
    std::vector<std::pair<double, std::string>> scale_;
    HeatSplitPicture picture_;
    QLabel* unitLabel_ = nullptr;
    QComboBox *unit_ = nullptr, *consumer_ = nullptr, *energy_ = nullptr;
    QCheckBox *week_ = nullptr, *day_ = nullptr, *standard_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    HeatPicture* curve_ = nullptr;
    QGridLayout* table_ = nullptr;
    std::vector<QLabel*> values_, months_, sorts_, heads1_, heads2_;
    QLabel* headSort_ = nullptr;
    QLabel* slach_ = nullptr;  // the check line
    std::vector<QPushButton*> back_, fore_;
    std::vector<QLabel*> names_, splitLabels_, splitSwatches_;
};

}  // namespace kd7
