#pragma once
// "Systemets förluster", the losses of the overview's system, thin over
// HvacLosses; it stores nothing.
#include "model/ventilation/gui/overview/HvacOverview.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kd7 {

class HvacLossesWindow : public QDialog {
    Q_OBJECT
public:
    // `decimalSign` is the program's, of the figures the dialog writes.
    HvacLossesWindow(const VentilationState& v, int u, const BuildingInput& building, const TextTable* texts,
                     char decimalSign, QWidget* parent = nullptr);
    ~HvacLossesWindow() override;
    HvacLosses& losses() { return *losses_; }
    void Fill();

private:
    // The constructor's builders, in the order they create the controls.
    void buildChainTab(QWidget* chain, LossPanelFields& f, const TextTable* texts);
    void buildDuctTab(QWidget* ducts, const TextTable* texts);
    QWidget* buildFanTab(QTabWidget* tabs, const QString& prefix, QLineEdit*& eng, QLineEdit*& fan,
                         std::array<QRadioButton*, 2>& pos, std::array<QRadioButton*, 3>& heat);
    void connectFans();
    void recalc(int index, const std::string& editing, QLineEdit* source);
    void fillRows();
    std::unique_ptr<HvacLosses> losses_;
    std::array<QLineEdit*, 9> lees_{};
    std::array<QLabel*, 12> diffTemp_{};
    QLineEdit *inEng_ = nullptr, *inFan_ = nullptr, *exEng_ = nullptr, *exFan_ = nullptr;
    std::array<QRadioButton*, 3> inHeat_{}, exHeat_{};
    std::array<QRadioButton*, 2> inPos_{}, exPos_{};
    std::array<QCheckBox*, HvacLosses::kRows> rowOn_{};
    std::array<QLineEdit*, HvacLosses::kRows> ua_{}, fixed_{};
    std::array<QLabel*, HvacLosses::kRows> rise_{};
    std::array<QWidget*, 4> sections_{};
    QCheckBox* heatLosses_ = nullptr;
};

}  // namespace kd7
