#pragma once
// The active-night-cooling dialog ("Parametrar Aktiv Nattkyla"), a thin
// window over ActiveNightCoolingPresenter. The check boxes act when the mouse
// is released over them, as in the climate-control editor that opens it.
#include "model/ventilation/gui/system/ActiveNightCoolingPresenter.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class AktivnattkylaForm;
}

namespace kd7 {

class AktivnattkylaWindow : public QDialog {
    Q_OBJECT
public:
    AktivnattkylaWindow(AktivNattKylaRecord& record, ClimateSystemLimits limits, UserDialogs& ui,
                        std::function<std::string(int)> text, EditorCommitHooks hooks, char decimalSign,
                        QWidget* parent = nullptr);
    ~AktivnattkylaWindow() override;

    ActiveNightCoolingPresenter& editor() { return editor_; }
    void ok_Click();
    // The lines of the diagram that the limits show, by their names.
    QStringList DiagramLines() const;

private:
    void readFields();
    void showFields();
    void drawDiagram();
    QString text(float v) const;

    std::unique_ptr<Ui::AktivnattkylaForm> ui_;
    ActiveNightCoolingPresenter editor_;
    char decimalSign_;
    bool showing_ = false;
};

}  // namespace kd7
