#pragma once
// "Välj totalmetods åtgärder" (`Set_totalmeasures`), the main window's
// "Lägg till åtgärder ur en totalmall": every measure of the window's copy
// of the project's measures analysis as a box to tick, "Välj åtgärdspaket"
// for another template, and "Lägg in åtgärderna", which applies the ticked
// measures to the project and calculates it (then the window closes with
// accept). Its "Arkiv" menu holds the template commands and its
// "Favoriter" menu the favourites with "Administrera", the favourites panel
// `AdminFavorits` over the window (`FavouritesMenu`). Thin over
// `SetTotalMeasuresForm`.
#include "analysis/AnalysisTemplates.h"
#include "analysis/SetTotalMeasuresForm.h"
#include "analysis/gui/FavouritesMenu.h"
#include "base/Texts.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class Set_totalmeasures;
}  // namespace Ui

namespace kd7 {

class ProjectSession;

class Set_totalmeasures : public QDialog {
    Q_OBJECT
public:
    Set_totalmeasures(ProjectSession& session, kd7::Texts text, QWidget* parent = nullptr);
    ~Set_totalmeasures() override;

    SetTotalMeasuresForm& form() { return form_; }
    FavouritesPanel& panel() { return favourites_->panel(); }
    // What the last "Lägg in åtgärderna" did.
    const SetTotalMeasuresForm::Outcome& outcome() const { return outcome_; }

private:
    void fillList();
    void apply();

    SetTotalMeasuresForm form_;
    std::unique_ptr<Ui::Set_totalmeasures> ui_;
    std::unique_ptr<FavouritesMenu> favourites_;
    SetTotalMeasuresForm::Outcome outcome_;
};

}  // namespace kd7
