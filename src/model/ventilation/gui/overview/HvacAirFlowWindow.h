/*
 * Declares the dialog that owns one HvacAirFlow and mirrors it in its boxes: read() carries the
 * boxes into the object, Fill() the object into the boxes.
 */
#pragma once
// "Luftflöde", the air flows of one period of the overview, thin over
// HvacAirFlow; its OK hands the values to the overview's copy.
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
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kd7 {

class HvacAirFlowWindow : public QDialog {
    Q_OBJECT
public:
    HvacAirFlowWindow(HvacOverview& overview, int period, const TextTable* texts, QWidget* parent = nullptr);
    ~HvacAirFlowWindow() override;
    // Holds the values as of the last read(), so text typed since then is not in it yet.
    HvacAirFlow& flows() { return *flows_; }
    void Fill();

private:
    void read();
    void showRows(QWidget* minLabel, QWidget* bpLabel, QWidget* bpUnit, QWidget* hygLabel,
                  const std::array<QPushButton*, 4>& help);
    void openFlowControl();
    std::unique_ptr<HvacAirFlow> flows_;
    HvacOverview& overview_;
    const TextTable* texts_;
    // Qt owns these widgets through their parent, so the destructor deletes none of them.
    QLineEdit *maxFlow_ = nullptr, *minFlow_ = nullptr, *breakPoint_ = nullptr, *hygFlow_ = nullptr;
    QComboBox *maxSort_ = nullptr, *minSort_ = nullptr, *hygSort_ = nullptr;
    QCheckBox *auto_ = nullptr, *outdoor_ = nullptr, *indoor_ = nullptr, *onlyNight_ = nullptr;
    QLabel* maxLabel_ = nullptr;
    bool filling_ = false;
};

}  // namespace kd7
