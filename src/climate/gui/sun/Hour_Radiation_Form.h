#pragma once
// The developer view of the standard year's hourly radiation: for a month
// (or the whole year) and an outdoor-temperature class, the mean hourly
// direct and diffuse radiation of the class's days or each day's curve,
// beside the cumulative distribution of the classes. It changes nothing.
#include "base/Texts.h"
#include "climate/sun/HourRadiationSource.h"
#include "platform/DrawingSurface.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QScrollBar;

namespace kd7 {

class PictureBox;

class Hour_Radiation_Form : public QWidget {
    Q_OBJECT
public:
    static constexpr double H = 1100;  // the chart's height in radiation units

    explicit Hour_Radiation_Form(const HourRadiationSource& climate, char decimalSign = '.', QWidget* parent = nullptr,
                                 const Texts& texts = {});
    ~Hour_Radiation_Form() override;

    std::array<Colour, 26> CurveColors{};
    // The cumulative class shares in chart units, index class + 100.
    std::array<double, 202> ClassCurve{};

    void Month_List_Click();
    void Temp_HScroll_Change();
    void Draw_Rad();
    void DrawToWere(int month, int day);
    // Days drawn by the last Draw_Rad (single-day mode).
    int DaysDrawn() const { return daysDrawn_; }

private:
    QString temperature(int tempClass) const;

    const HourRadiationSource& climate_;
    char decimalSign_;
    QListWidget* monthList_ = nullptr;
    QScrollBar* tempScroll_ = nullptr;
    QLabel* minLabel_ = nullptr;
    QLabel* maxLabel_ = nullptr;
    QLabel* actualLabel_ = nullptr;
    QCheckBox* simplified_ = nullptr;
    QCheckBox* means_ = nullptr;
    PictureBox* picture_ = nullptr;
    QLabel* label1_ = nullptr;
    PictureBox* toWere_ = nullptr;
    std::array<QLabel*, 12> dateOfCurve_{};
    std::array<QWidget*, 12> dateOfCurveLine_{};
    int daysDrawn_ = 0;
};

}  // namespace kd7
