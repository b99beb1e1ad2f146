#pragma once
// The leakage from measured values ("Beräkna faktorer efter mätvärden"):
// two measured air change rates, each at its outdoor and indoor
// temperature, fitted to the overview's leakage model (`FitLeakage`), with
// the verdict and the graph. OK hands L and L20 to the construction
// overview's leakage fields (`figures`); nothing reaches the project before
// the overview's own OK. Two measurements that give no fit keep OK to say
// why when it is pressed.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Ui {
class CalcLeakForm;
}

namespace kd7 {

class UserDialogs;

class CalcLeakForm : public QDialog {
    Q_OBJECT
public:
    CalcLeakForm(kd7::Texts text, char decimalSign, UserDialogs* ui, QWidget* parent = nullptr);
    ~CalcLeakForm() override;

    // The fit of what the fields hold; nothing where it is undefined.
    const std::optional<LeakageFit>& fit() const { return fit_; }
    // L and L20 as the overview's fields take them.
    std::pair<std::string, std::string> figures() const;

private:
    void compute();

    std::unique_ptr<Ui::CalcLeakForm> form_;
    kd7::Texts text_;
    char sign_;
    UserDialogs* ui_;
    std::optional<LeakageFit> fit_;
};

}  // namespace kd7
