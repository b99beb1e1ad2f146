#pragma once
// "Data för klimat" of a standard-year site: the site fields, the
// temperature statistics of the whole year, its day part or its night part
// (share or temperature mode) and the degree hours over a window of outdoor
// temperatures, over SvebyClimateDataPresenter. It changes nothing in the
// project but its own settings, which the next opening shows again.
// "Solinst per timma" opens the hourly radiation view of the year.
#include "climate/gui/climatedata/ClimateDataPresenter.h"
#include "climate/gui/sun/HourRadiationWindow.h"
#include "climate/gui/sun/Hour_Radiation_Form.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class ClimateData_Sveby;
}

namespace kd7 {

class ClimateDataSvebyWindow : public QDialog {
    Q_OBJECT
public:
    ClimateDataSvebyWindow(const ClimateTables& climate, StandardYearState& sveby, SvebyStatSettings& settings,
                           char decimalSign,
                           const TextTable* texts, QWidget* parent = nullptr);
    ~ClimateDataSvebyWindow() override;

    void ParOfDay_Combo_Click();
    void GiveTime_Option_Click();
    void UppT_Change();
    void typ_Click(int index);
    Hour_Radiation_Form* hourRadiation() const { return hourRadiation_; }

private:
    // Text n of the window's language, else the built-in text.
    QString caption(int n, const char* builtIn) const;

    std::unique_ptr<Ui::ClimateData_Sveby> ui_;
    SvebyClimateDataPresenter presenter_;
    const TextTable* texts_;
    // The year's hours, with its own range of day classes for the view.
    YearHourRadiation year_;
    char sign_;
    bool ready_ = false;
    QPointer<Hour_Radiation_Form> hourRadiation_;
};

}  // namespace kd7
