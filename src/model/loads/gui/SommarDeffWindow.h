#pragma once
// "Definition av sommar/vinterperiod": the summer, winter and spring/autumn
// days of each month over a period definition the opener gives it (a copy
// of the project's, which the opener takes back when the window closes);
// the window edits it directly, so OK and "Avbryt" both close and keep what
// was typed. No calculation runs. The twelve rows of boxes and the bars
// are laid out in code.
#include "model/loads/SommarDeffClass.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kd7 {

class SommarDeffWindow : public QDialog {
    Q_OBJECT
public:
    // The climate the temperature chart spreads over the periods: the share
    // of class t's hours in month m, the hours of class t in the day part
    // (p 1) and the night part (p 2), and the lowest and highest class with
    // hours. Without one the chart stays empty.
    struct Climate {
        SommarDeffClass::MonthClassHours monthShare;
        SommarDeffClass::ClassHours classHours;
        int lowest = 0, highest = -1;
    };
    SommarDeffWindow(std::shared_ptr<SommarDeffClass> periods, char decimalSign, Climate climate,
                     QWidget* parent = nullptr);

    SommarDeffClass& periods() { return *periods_; }
    // Period k's box of month m (k 1 summer, 2 winter).
    QLineEdit* box(int k, int m) const;
    QLabel* total(int k) const { return totals_[static_cast<std::size_t>(k)]; }
    QCheckBox* noSpring() const { return noSpring_; }
    QRadioButton* input(int i) const { return input_[static_cast<std::size_t>(i)]; }
    QPushButton* wholeYear(int k) const { return whole_[static_cast<std::size_t>(k - 1)]; }

    // The captions that have a language text, in the program's language
    // (`text` gives language text n, "" or "<n>" where there is none).
    void translate(const std::function<std::string(int)>& text);

    void Redraw();
    // The chart "Fördeling av olika temperaturer": its widget, its scale S
    // (the larger of 1000 and the largest sum of the periods over a class),
    // and whether bars ("Stapelgraf") or cumulative lines ("Linjegraf") show.
    QWidget* chart() const { return chart_; }
    double chartScale() const { return scale_; }
    const Climate& climate() const { return climate_; }
    bool barsShown() const;

private:
    void typed(int k, int m, const QString& text);
    void refill(int k);
    void noSpringClicked();
    void inputFor(int k);
    void showColumn(int k, bool shown);
    // Period k's total days and share of the year, in the program's language.
    std::string totalText(int k) const;

    std::shared_ptr<SommarDeffClass> periods_;
    char sign_;
    Climate climate_;
    QWidget* chart_ = nullptr;
    std::array<QRadioButton*, 2> graphKind_{};
    double scale_ = 1000;
    std::array<std::array<QLineEdit*, 12>, 2> boxes_{};
    std::array<std::array<QLabel*, 12>, 2> monthLabels_{};
    std::array<QLabel*, 3> totals_{};
    std::array<QWidget*, 3> bars_{};
    std::array<QRadioButton*, 2> input_{};
    std::array<QPushButton*, 2> whole_{};
    QCheckBox* noSpring_ = nullptr;
    std::function<std::string(int)> text_;
};

}  // namespace kd7
