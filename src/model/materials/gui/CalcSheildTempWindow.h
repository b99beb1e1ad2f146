#pragma once
// The facade surface-temperature tool: the surface temperature of a sunlit and a shaded facade
// of a chosen base material, windward, side and leeward, the heat flow the
// sunshine saves through the wall, or the energy so saved over the
// project's standard year; and the library's lists. Changes nothing in the
// project.
#include "base/Texts.h"
#include "model/materials/CalcSheildTemp_Class.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kd7 {

class SVEBY16_ClimateClass;

// The hours of a standard year, copied so that the window does not depend
// on the project's climate staying loaded; null for no year.
std::unique_ptr<FacadeHourClimate> FacadeHoursOf(const SVEBY16_ClimateClass* year);

class CalcSheildTempWindow : public QDialog {
    Q_OBJECT
public:
    // `climate` is the project's standard-year hours; null when it has none.
    // `text`: the program's language, for the captions and for the
    // library's names (Swedish where the language is Swedish, else English;
    // with no language the built-in Swedish).
    CalcSheildTempWindow(std::unique_ptr<FacadeHourClimate> climate, char decimalSign, QWidget* parent = nullptr,
                         Texts text = {});
    ~CalcSheildTempWindow() override;

    void fillList();
    void calculate();

private:
    QString number(double v) const;
    QString said(int n, const char* builtIn) const;
    double value(const QLineEdit* e) const;

    std::unique_ptr<FacadeHourClimate> climate_;
    char sign_;
    Texts text_;
    bool swedishNames_ = true;
    CalcSheildTemp_Class calc_;
    int material_ = 1;  // the last base material chosen
    bool ready_ = false;
    QRadioButton* list_[3] = {};
    QListWidget* list1_ = nullptr;
    QLineEdit* inputs_[5] = {};
    QRadioButton* result_[2] = {};
    QLineEdit* res_[9] = {};
    QLabel* label3_ = nullptr;
    QLabel* label2_ = nullptr;
};

}  // namespace kd7
