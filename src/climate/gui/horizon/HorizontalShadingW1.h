#pragma once
// The simple horizon dialog "HorizontalShadingW1": one elevation angle in
// every direction, as part 0 of the horizon. It works on its own copy,
// SimpleHorizon, and commits it on OK; Detalj hands over to the editor. The
// layout is HorizontalShadingW1.ui.
#include "climate/horizon/HorizonViews.h"
#include "climate/horizon/ShadingFactor.h"
#include "climate/gui/horizon/HorizonHost.h"
#include "climate/gui/horizon/ProgressPanel.h"

#include <QDialog>

#include <memory>

namespace Ui {
class HorizontalShadingW1;
}

namespace kd7 {

class AngleHelpPanel;

class HorizontalShadingW1 : public QDialog, public HorizonWindow {
    Q_OBJECT
public:
    HorizontalShadingW1(HorizonHost& host, int horizonKind, QWidget* parent = nullptr);
    ~HorizontalShadingW1() override;

    int RunV = 0;
    int HorizonKind = 1;
    ShadingFactor SimpleHorizon;
    std::string FocusField;

    std::string name() const override { return "HorizontalShadingW1"; }
    bool manualChecked() const override;
    void setManualModeVisible(bool visible) override;
    void setBusy(bool busy) override;

    void Hights_Change();
    void ok_Click();
    void Cancel_Click();
    void Detalj_Click();
    void PrintIt_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void closeWindow();

    HorizonHost& host_;
    std::unique_ptr<PanelDialogs> dialogs_;
    bool closing_ = false;
    bool typed_ = false;  // an angle was typed since the opening
    std::unique_ptr<Ui::HorizontalShadingW1> ui_;
    ProgressPanel* actvate_ = nullptr;
    AngleHelpPanel* angleHelp_ = nullptr;
};

}  // namespace kd7
