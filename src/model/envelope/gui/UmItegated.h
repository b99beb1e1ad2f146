#pragma once
// The thermal-bridge and average U-value editor window ("Köldbryggor"),
// thin over `ThermalBridgeEditor`: a tab per bridge kind with its list and
// entry panel, a summary tab with Um per direction, and the check box for
// bridges already included in the other input. OK gives the edited model
// to the editor that opened the window; Cancel drops it.
#include "model/envelope/gui/ThermalBridgeEditor.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UmItegated;
}

class QTableWidget;

namespace kd7 {

class UmItegated : public QDialog {
    Q_OBJECT
public:
    UmItegated(BridgeModelOwner& owner, ThermalBridgeEditor::Services services, QWidget* parent = nullptr);
    ~UmItegated() override;

    ThermalBridgeEditor& presenter() { return *presenter_; }
    QTableWidget* list(BridgeKind kind) const;
    QTableWidget* summaryTable() const;
    void showTab(int tab);

    void accept() override;

private:
    void refill(BridgeKind kind);
    void showPanel();
    void readPanel();
    void fillSummary(bool tell);
    void showIncluded();
    std::string text(int n) const { return presenter_->text(n); }

    std::unique_ptr<ThermalBridgeEditor> presenter_;
    std::unique_ptr<Ui::UmItegated> form_;
};

}  // namespace kd7
