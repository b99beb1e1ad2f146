#pragma once
// "Advanced Heat exchanger" (`HeatExchangerAdvanced`) over the presenter of
// the same name: OK hands the fields to the system editor, which stores them
// in its editing copy; CANCEL and the close box keep nothing. Laid out in
// code.
#include "base/Texts.h"
#include "model/ventilation/gui/system/HeatExchangerAdvanced.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kd7 {

class HeatExchangerAdvancedWindow : public QDialog {
public:
    struct Setup {
        HxAdvancedFields fields;
        double area = 0;  // heated floor area, m²
        std::function<void(const HxAdvancedFields&)> ok;
        kd7::Texts text;  // language texts; empty: the captions as designed
    };
    explicit HeatExchangerAdvancedWindow(Setup setup, QWidget* parent = nullptr);
    const HxAdvancedFields& fields() const { return f_; }

private:
    void read();
    void fill(const HxAdvancedFields& f);
    void rows();

    Setup s_;
    HxAdvancedFields f_;
    QCheckBox *fiLimit_, *fiVari_, *fullUse_, *noHeat_, *variVerk_, *desi_, *heatLossings_;
    std::array<QLineEdit*, 8> vgrad_{};
    std::array<QCheckBox*, 6> transIf_{};
    std::array<QLineEdit*, 6> transVal_{};
    std::array<QLineEdit*, 6> transTemp_{};
    QLineEdit* v2u_ = nullptr;
    std::array<QLineEdit*, 4> v1u_{};
    std::array<QLabel*, 6> v1_{};
    std::array<QLabel*, 2> v2_{};
    QWidget* ducts_ = nullptr;
    bool filling_ = false;
};

}  // namespace kd7
