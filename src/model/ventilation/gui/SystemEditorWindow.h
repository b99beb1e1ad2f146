#pragma once
// The climate-control system editor (form `V_CAV`) for the shown user-day
// type: supply-air temperatures, heat recovery, flows, fan power and, for
// natural draught, the leakage. Its OK stores into the system-type dialog's
// editing copy (ClimateSystemEditor::StoreEditor), never into the project;
// Cancel stores nothing. "Aktiv nattkyla..." opens the night-cooling dialog
// over the copy's settings (its OK stores into the copy), "Dygnsflöde..." the
// last run's average flows; the panels of fans and losses and the schedule
// are shown disabled. Layout: SystemEditorWindow.ui.
#include "model/ventilation/gui/AktivnattkylaWindow.h"
#include "model/ventilation/gui/AverageFlowWindow.h"
#include "model/ventilation/gui/ClimateSystemEditor.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class SystemEditorWindow;
}

namespace kd7 {

class TextTable;

class SystemEditorWindow : public QDialog {
    Q_OBJECT
public:
    SystemEditorWindow(ClimateSystemEditor& editor, const TextTable* texts, QWidget* parent = nullptr);
    ~SystemEditorWindow() override;

    // What the boxes hold now.
    ClimateEditorValues Values() const;
    void OkClick();
    void OpenNightCooling();
    void OpenAverageFlow();
    // The panels while they are open.
    AktivnattkylaWindow* nightCooling() const { return nightCooling_; }
    AverageFlowWindow* averageFlow() const { return averageFlow_; }

private:
    void showBaseFlow();

    ClimateSystemEditor& editor_;
    const TextTable* texts_;
    std::unique_ptr<Ui::SystemEditorWindow> ui_;
    // What the open panels show: the night-cooling dialog edits the record,
    // the average-flow window reads the table.
    AktivNattKylaRecord nightRecord_;
    AverageFlowTable averageFlows_{};
    QPointer<AktivnattkylaWindow> nightCooling_;
    QPointer<AverageFlowWindow> averageFlow_;
};

}  // namespace kd7
