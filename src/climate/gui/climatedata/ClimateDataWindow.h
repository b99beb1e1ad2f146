#pragma once
// "Data för klimat": the read-only climate data window of a climate file,
// with its file view (site fields, temperature rows and degree hours of the
// loaded climate), its design view (ASHRAE reference data) and its energy
// view (SMHI reference data), over ClimateDataPresenter. It writes nothing.
#include "climate/gui/climatedata/ClimateDataPresenter.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class ClimateData;
}

namespace kd7 {

class ClimateDataWindow : public QDialog {
    Q_OBJECT
public:
    ClimateDataWindow(const ClimateTables& climate, const ClimateLibClass* library,
                      ClimateDataPresenter::Services services, const TextTable* texts, QWidget* parent = nullptr);
    ~ClimateDataWindow() override;

    ClimateDataPresenter::View view() const { return view_; }
    void Mode_Click(int index);
    void SelectOrt_Click();
    void EnergyList_Click();
    void hlp_Click();
    void UppT_Change();
    // The file view's "Editera solkurvor" button opens the solar curve
    // editor through `open`; without it the button is hidden.
    void setSolarCurveEditor(std::function<void()> open);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ShowFileData();
    void showRows(const ClimateDataPresenter::Rows& r);

    std::unique_ptr<Ui::ClimateData> ui_;
    ClimateDataPresenter presenter_;
    ClimateDataPresenter::View view_ = ClimateDataPresenter::View::File;
    std::function<void()> openSolarCurves_;
};

}  // namespace kd7
