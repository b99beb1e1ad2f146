#pragma once
// The thermal-bridge and average U-value editor window ("Köldbryggor"),
// thin over `ThermalBridgePresenter`: a tab per bridge kind with its list and
// entry panel, a summary tab with Um per direction, and the check box for
// bridges already included in the other input. OK gives the edited model
// to the editor that opened the window; Cancel drops it.
#include "base/Texts.h"
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"
#include "print/PageForm.h"

#include <QDialog>

#include <filesystem>
#include <memory>

namespace Ui {
class UmItegated;
}

class QTableWidget;

namespace kd7 {

class ProgramSettings;

class UmItegated : public QDialog {
    Q_OBJECT
public:
    UmItegated(BridgeModelOwner& owner, ThermalBridgePresenter::Services services, QWidget* parent = nullptr);
    ~UmItegated() override;

    ThermalBridgePresenter& presenter() { return *presenter_; }
    QTableWidget* list(BridgeKind kind) const;
    QTableWidget* summaryTable() const;
    void showTab(int tab);

    void accept() override;

    // The two printouts go to a PDF the user picks; without this their
    // buttons wait.
    void SetPrintout(ProgramSettings& settings, PageFormSources form);

private:
    void refill(BridgeKind kind);
    void showPanel();
    void readPanel();
    void fillSummary(bool tell);
    void showIncluded();
    void setUpPanels();
    void showOnly(QWidget* panel);
    void hidePanel(QWidget* panel);
    std::string text(int n) const { return presenter_->text(n); }
    // Text n, or `builtIn` where the language has none.
    QString said(int n, const char* builtIn) const {
        return QString::fromStdString(TextOrDefault([this](int k) { return text(k); }, n, builtIn));
    }

    std::unique_ptr<ThermalBridgePresenter> presenter_;
    std::unique_ptr<Ui::UmItegated> form_;
    UserDialogs& ui_;
    ProgramSettings* printSettings_ = nullptr;
    PageFormSources printForm_;
};

}  // namespace kd7
