#pragma once
// The fuel chooser of the heat-supply editor ("Välj bränsle", SelectFuel.ui):
// the standard fuels of the heat-plant base data (the short list or, with
// "Visa komplett lista", all of them), a help line for the chosen one, "Välj"
// and "Avbryt". Thin over HeatSupplyEditor: "Välj" writes the fuel into the
// editor's unit under edit; "Avbryt" changes nothing.
#include "base/Texts.h"
#include "model/supply/gui/HeatSupplyEditor.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class SelectFuel;
}

namespace kd7 {

class SelectFuel : public QDialog {
    Q_OBJECT
public:
    // `text` is the program's language; without it the design captions stay.
    SelectFuel(HeatSupplyEditor& editor, QWidget* parent = nullptr, const Texts& text = {});
    ~SelectFuel() override;

    void accept() override;

private:
    void fill();
    void chosen(int row);

    HeatSupplyEditor& editor_;
    std::unique_ptr<Ui::SelectFuel> ui_;
    std::vector<FuelChoiceLine> lines_;
};

}  // namespace kd7
