#pragma once
// What the two extreme-value windows show, without Qt: the quantity and the
// mode, the five level boxes and their captions, the tables of
// ComputeExtremes and the bar chart's hours. The levels the user types are
// kept in the program settings and shown again at the next opening; the
// defaults are written only while none of the user's own are stored.
#include "base/Texts.h"
#include "results/balance/ExtremeValues.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

class ProgramSettings;
struct KD7module;

// The statistics of the project's last run.
ExtremeStatistics ExtremeStatisticsOf(const KD7module& project);

// The default levels of a mode and quantity.
std::array<float, 5> ExtremeDefaultLevels(ExtremeMode m, ExtremeQuantity q);

class ExtremeValuePresenter {
public:
    using Text = kd7::Texts;
    ExtremeValuePresenter(ExtremeStatistics stats, ProgramSettings& settings, Text text, bool solarAvailable);

    // Opening: level mode, the indoor temperature, the stored levels.
    void open();
    void chooseQuantity(ExtremeQuantity q);
    void chooseMode(ExtremeMode m);
    // A level box changed: stored for the mode, the tables computed again.
    void setBox(int r, const std::string& text);

    ExtremeQuantity quantity() const { return q_; }
    ExtremeMode mode() const { return m_; }
    bool solarAvailable() const { return solar_; }
    const std::array<std::string, 5>& boxes() const { return boxes_; }
    const ExtremeTables& tables() const { return tables_; }
    const ExtremeStatistics& statistics() const { return stats_; }

    std::string windowCaption() const;
    std::string frameCaption() const;
    std::string levelOptionCaption() const;
    std::string rowHead(int i) const;  // 0 max, 1 min
    std::string unitCaption() const;

    // The bar chart: the day type shown (0 workday, 1 weekend) and its user-day type.
    int dayType = 0;
    int chartUserDay() const { return stats_.split ? dayType + 1 : 1; }
    int chartHours(int p, double T) const;

private:
    void fillBoxes();
    void compute();
    std::string text(int n, const char* builtIn) const;

    ExtremeStatistics stats_;
    ProgramSettings& settings_;
    Text text_;
    bool solar_;
    ExtremeQuantity q_ = ExtremeQuantity::Indoor;
    ExtremeMode m_ = ExtremeMode::Level;
    std::array<std::string, 5> boxes_{};
    ExtremeTables tables_;
};

}  // namespace kd7
