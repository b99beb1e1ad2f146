#pragma once
// The system editor's cooling choices beside comfort cooling: cold recovery
// ("Kylåtervinning"), free cooling up to an outdoor temperature, the cooling
// power the needed flow brings (`maxcoolmp`, from the last run's needed flow
// and highest outdoor temperature), the cooling-power limit of water-borne
// cooling, "Kyl ej tilluft" beside the demand-controlled supply air and the
// CAV night operation by the rules from 2017 beside the night box. The
// editor makes one after its extras; it adds its boxes to the editor's grid
// and reads the editor's boxes by name. Values are stored by the editor's OK
// (SystemCoolingChoices), never at once.
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"

#include <QObject>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class SystemEditorCooling : public QObject {
    Q_OBJECT
public:
    SystemEditorCooling(QDialog& editorWindow, ClimateSystemPresenter& editor);

    // What the editor's OK stores of these boxes.
    void Fill(ClimateEditorValues& v) const;
    // The cooling power of the needed flow as shown ("–" before a run).
    QString CoolingPowerShown() const;

private:
    std::string text(int n, const char* swedish) const;
    QCheckBox* editorBox(const char* name) const;
    QLineEdit* editorLine(const char* name) const;
    void showChoices();
    void showCoolingPower();

    QDialog& w_;
    ClimateSystemPresenter& editor_;
    int kind_ = 0;
    SystemCoolingChoices start_;
    QGroupBox* group_ = nullptr;
    QCheckBox* recovery_ = nullptr;
    QCheckBox* freeCooling_ = nullptr;
    QLabel* freeTempLabel_ = nullptr;
    QLineEdit* freeTemp_ = nullptr;
    QLabel* powerLabel_ = nullptr;
    QLabel* power_ = nullptr;
    QCheckBox* limit_ = nullptr;
    QLabel* limitLabel_ = nullptr;
    QLineEdit* limitKw_ = nullptr;
    QCheckBox* noSupplyCooling_ = nullptr;
    QCheckBox* nightFan2017_ = nullptr;
    QPushButton* recoveryHelp_ = nullptr;
    QPushButton* freeTempHelp_ = nullptr;
};

}  // namespace kd7
