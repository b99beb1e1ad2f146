#pragma once
// "Visa data": the last run's air flow and air temperatures along the supply
// and return path at one typed outdoor temperature, day and night, for the
// chosen user-day type. The figures come from `AirTableOf`, the names of the
// air path's points from the language; a developer's view opened from the
// launcher.
#include "base/Texts.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kd7 {

struct RunState;

class ShowDatac : public QDialog {
    Q_OBJECT
public:
    // run: the current project's run tables, asked at every fill (a project
    // opened while the window stays open replaces the old one).
    using Run = std::function<const RunState&()>;
    // texts: the program's language (none: the built-in Swedish);
    // decimalSign: the program's, for the figures.
    explicit ShowDatac(Run run, QWidget* parent = nullptr, Texts texts = {}, char decimalSign = '.');
    // The class shown; unchanged by text that is no temperature of -50..50 °C.
    int shownClass() const { return class_; }

public slots:
    // Reads the temperature and the user-day type and fills the rows.
    void fill();

private:
    Run run_;
    Texts texts_;
    char sign_ = '.';
    QLineEdit* temp_ = nullptr;
    QRadioButton* workday_ = nullptr;
    QLabel* names_[12] = {};
    QLabel* day_[12] = {};
    QLabel* night_[12] = {};
    QLabel* units_[12] = {};
    int class_ = 0;
};

}  // namespace kd7
