#pragma once
// The price windows, thin over the forms of analysis/PriceForms.h:
// `CostsKonstants` (program-wide energy prices and power costs, a modal
// dialog whose result the caller reads), `energitaxa` (the project's
// seasonal electricity tariff; the heat-tariff group and the per-kW costs
// are shown disabled, as nothing fills or stores them).
#include "analysis/PriceForms.h"
#include "base/Texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CostsKonstants;
class energitaxa;
}

namespace kd7 {

class ProgramSettings;
struct EconomyInput;

class CostsKonstants : public QDialog {
    Q_OBJECT
public:
    // `texts`: the chosen language; without it the Swedish built-in texts.
    CostsKonstants(ProgramSettings& settings, QWidget* parent = nullptr, Texts texts = {});
    ~CostsKonstants() override;

    void accept() override;
    // The "Ange" boxes: show or hide the energy or the power column.
    void setViewibEnergy(bool visible);
    void setViewibPower(bool visible);

private:
    ProgramSettings& settings_;
    std::unique_ptr<Ui::CostsKonstants> ui_;
};

class energitaxa : public QDialog {
    Q_OBJECT
public:
    energitaxa(EconomyInput& economy, char decimalSign, QWidget* parent = nullptr, Texts texts = {});
    ~energitaxa() override;

    void accept() override;

private:
    EconomyInput& economy_;
    std::unique_ptr<Ui::energitaxa> ui_;
};

}  // namespace kd7
