#pragma once
// The power and efficiency limits of a source ("Effektproduktion" and
// "Verkningsgrad"), opened from the advanced unit panel of the system
// editor: thin over UnitLimitsPanel. The break-point rows, the limit inputs
// and the charts are built in code (the rows scroll over the points). OK
// hands the edited limits back to the unit panel; the unit itself changes
// only when that panel is accepted. Its words are the panel's language
// (`UnitLimitsPanel::SetTexts`).
#include "model/supply/gui/UnitLimitsPanel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;
class QWidget;

class QChartView;

namespace kd7 {

class UnitLimitsDialog : public QDialog {
    Q_OBJECT
public:
    // The power and efficiency limits show in the program's `decimalSign`.
    UnitLimitsDialog(const UnitLimitsPanel& limits, QWidget* parent = nullptr, char decimalSign = '.');
    const UnitLimitsPanel& limits() const { return p_; }

private:
    struct Group {
        bool power = true;
        QGroupBox* frame = nullptr;
        std::array<QRadioButton*, 5> kind{};
        QWidget* valueFrame = nullptr;  // PPowerFr / PEffiFr
        QLineEdit* value = nullptr;     // PPower / SEffi
        QLabel* valueUnit = nullptr;    // PPowerLs
        QLabel* unlimited = nullptr;    // PPowerobg
        QWidget* table = nullptr;       // MP / MEs
        QLineEdit* nr = nullptr;
        std::array<QLabel*, 3> rowNr{}, xCaption{}, xUnit{};
        std::array<QLineEdit*, 3> x{}, y{};
        std::array<QWidget*, 3> row{};
        QScrollBar* scroll = nullptr;
        QLabel* message = nullptr;
        QWidget* limitsFrame = nullptr;
        std::array<QCheckBox*, 4> check{};
        std::array<QGroupBox*, 4> limitFrame{};
        std::array<QWidget*, 4> inputs{};
        std::array<QLineEdit*, 4> first{}, second{};
        std::array<QLabel*, 4> unitLabel{}, sentence{};
        QChartView* chart = nullptr;
    };
    void buildGroup(Group& g);
    // The steps of `buildGroup`: its point table and its limits frame.
    void buildPointTable(Group& g, QVBoxLayout* v, bool pw, const QString& t);
    void buildLimitsFrame(Group& g, QVBoxLayout* v, bool pw);
    void show(Group& g);
    LimitTable& table(const Group& g) { return g.power ? p_.power : p_.effi; }
    void readLimits(Group& g);
    void fillLimits(Group& g);
    void drawChart(Group& g);
    // Text n of the panel's language, or the built-in Swedish.
    QString word(int n, const char* builtIn) const;

    UnitLimitsPanel p_;
    char sign_ = '.';
    Group power_, effi_;
    bool filling_ = false;
};

}  // namespace kd7
