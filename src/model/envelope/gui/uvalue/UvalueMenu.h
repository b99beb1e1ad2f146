#pragma once
// The layered U-value editor ("Skiktad U-värdesberäkning"), thin over
// `LayerTable`: a table of one row per layer (check and number, type,
// name, thickness, λ, stud share, stud λ, Ri, U-value) over a layer list of
// its own, the count box with "+" and "-", the move of checked rows, the
// list λ, and the thermal-bridge table under "Köldbryggor". Opened from the
// U-value calculator's "Arkiv" menu; it writes nothing into the project, and
// "Ok" and "Avbryt" close it.
#include "base/Texts.h"
#include "model/envelope/gui/uvalue/LayerTable.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kd7 {

class UvalueMenu : public QDialog {
    Q_OBJECT
public:
    UvalueMenu(UserDialogs& ui, char decimalSign, QWidget* parent = nullptr, Texts text = {});
    ~UvalueMenu() override;

    LayerTable& presenter() { return *table_; }
    UValLayerList& layers() { return layers_; }
    QTableWidget* grid() const { return grid_; }
    QTableWidget* bridgeGrid() const { return bridgeGrid_; }
    // The table columns: 0 check and number, 1 type, 2..8 the value columns 1..7.
    static constexpr int kFirstValue = 2;

private:
    void NameIt();
    void fillRow(int row);
    std::vector<bool> checks() const;

    UserDialogs& ui_;
    Texts text_;
    UValLayerList layers_;
    std::unique_ptr<LayerTable> table_;
    QTableWidget* grid_ = nullptr;
    QTableWidget* bridgeGrid_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLineEdit* countTB_ = nullptr;
    QCheckBox* bridges_ = nullptr;
    QPushButton* setLambda_[2] = {nullptr, nullptr};
    bool filling_ = false;
};

}  // namespace kd7
