#pragma once
// The reference views of the own-climate window: the band with the view
// buttons (the loaded climate file, the ASHRAE design data, the SMHI energy
// data), the site fields and period row above the file data's temperature
// rows, and the Info panel with the energy reference values. Texts come
// from ClimateDataPresenter; the widgets only place them. Nothing here
// writes the project.
#include "climate/gui/climatedata/ClimateDataPresenter.h"

#include <QWidget>

#include <memory>

namespace Ui {
class OwnClimateReferenceViews;
class OwnClimateInfo;
}  // namespace Ui

namespace kd7 {

class TextTable;

class OwnClimateReferenceViews : public QWidget {
    Q_OBJECT
public:
    // `rows` holds the temperature rows (TemperaturTimma_n with their
    // captions TemperaturRubrik_n and units sortl_n) and the degree-hour
    // panel GradDag, which the design view fills or hides.
    OwnClimateReferenceViews(const ClimateTables& climate, const ClimateLibClass* library,
                             ClimateDataPresenter::Services services, const TextTable* texts, QWidget* rows,
                             QWidget* parent = nullptr);
    ~OwnClimateReferenceViews() override;

    ClimateDataPresenter::View view() const { return view_; }
    // The view buttons Mode(0..5): the caption of the window, the band and
    // the rows follow; the file and energy views then ask for the file data.
    void Mode_Click(int index);
    // The view shown again (after another panel).
    void refresh();
    void SelectOrt_Click();
    void EnergyList_Click();
    // The Info panel with the energy reference values; the window places it.
    QWidget* info() const { return info_; }

signals:
    // The file or the energy view was chosen: the file data are to be shown.
    void fileDataWanted();
    // A "?" button: the Info panel is to be shown.
    void infoWanted();
    // "Avbryt" on the Info panel.
    void closeWanted();

private:
    void showRows(const ClimateDataPresenter::Rows& r, bool file);

    std::unique_ptr<Ui::OwnClimateReferenceViews> ui_;
    std::unique_ptr<Ui::OwnClimateInfo> infoUi_;
    ClimateDataPresenter presenter_;
    QWidget* rows_;
    QWidget* info_;
    ClimateDataPresenter::View view_ = ClimateDataPresenter::View::File;
};

}  // namespace kd7
