#pragma once
// The design-outdoor-temperature window `DimUtetemp_Form` ("Dimensionerande
// utetemperatur"): what the last run took as the site's design outdoor
// temperatures, for the day part, the night part and both: the lowest
// one-hour air temperature and the lowest damped temperature (the classes
// that still have hours). It only reads; the design-power window and the
// menu item "DVUT" open it without waiting.
#include <QDialog>

#include <array>
#include <string>

namespace kd7 {

struct RunState;

// The window's figures, without Qt. Index 0 both parts, 1 day, 2 night.
struct DesignOutdoorTemps {
    std::string site;
    bool calculated = false;  // the last run's tables are there
    std::array<float, 3> oneHour{};
    std::array<float, 3> damped{};
    char decimalSign = '.';  // the program's


    static DesignOutdoorTemps Of(const RunState& run, const std::string& site, bool calculated);
    // "-12.5 °C" (with the program's decimal sign), or "–" before a calculation.
    std::string Text(float v) const;
};

class DimUtetempForm : public QDialog {
    Q_OBJECT
public:
    explicit DimUtetempForm(const DesignOutdoorTemps& t, QWidget* parent = nullptr);
};

}  // namespace kd7
