#pragma once
// The panel of fans and losses (`AdvancedPic`, "Avancerade indata för
// förlustberäkning") over LossPanel: the two fans' efficiencies and
// options, the loss shares with the rises beside the drawing of the unit,
// the lowest temperature before the exchanger, standard and loss-free
// values, OK (hands the fields to the system editor) and Cancel, and
// "Skriv ut" (the drawing on one page). Laid out in code.
#include "base/Texts.h"
#include "model/ventilation/gui/system/SystemEditorDrawings.h"

#include <QDialog>

#include <functional>
#include <string>

class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kd7 {

class UserDialogs;

class LossPanelWindow : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        LossPanelFields fields;
        int kind = 1;
        int dayType = 1;  // the user-day type whose loss table the panel edits
        double recovery = 0;
        char decimalSign = '.';   // the program's, for the figures the panel writes
        std::string supplyTemp;   // the editor's supply-air temperature (`invalue` 1)
        kd7::Texts text;
        // Tells a refused box at OK; null: refused without a word.
        UserDialogs* ui = nullptr;
        std::function<void(const LossPanelFields&)> ok;
        // Prints the drawing under its title; empty: nothing is printed.
        std::function<bool(const LossPanelPicture&, const std::string& title)> print;
        // The last run's class tables of the temperature view (`SeFrame`,
        // "Se temp"); empty: the view is hidden.
        std::function<ClassTempTables()> classTemps;
    };
    explicit LossPanelWindow(Setup setup, QWidget* parent = nullptr);

    const LossPanelFields& fields() const { return f_; }
    LossPanelPicture picture() const;
    std::string printTitle() const;
    // "Skriv ut".
    bool Print();

private:
    // Texts of the catalogue: a caption, and one naming point k.
    QString said(int n, const char* builtIn) const;
    QString point(int n, const char* builtIn, int k) const;
    // The constructor's builders: the loss shares (with the low limit's label) and the class temperatures.
    QLabel* buildShares(QGridLayout* g);
    void buildClassTemps(QGridLayout* g);
    void recalc(int index, const std::string& editField);
    void showFields(bool all);
    void read();
    void setDefaults(bool lossFree);
    void showClassTemps();

    Setup s_;
    LossPanelFields f_;
    LossPanelLayout layout_;
    QWidget* drawing_ = nullptr;
    std::array<QLineEdit*, 4> eff_{};
    std::array<QLineEdit*, 9> lees_{};
    QLineEdit* lowLimit_ = nullptr;
    std::array<QLabel*, 12> diff_{};
    std::array<QRadioButton*, 2> inPos_{}, exPos_{};
    std::array<QRadioButton*, 3> inHeat_{}, exHeat_{};
    // The temperature view: its outdoor temperature, "Natt", and the labels.
    QLineEdit* ftempT_ = nullptr;
    QRadioButton* night_ = nullptr;
    std::array<QLabel*, 14> inTemp_{};
    std::array<QLabel*, 8> outTemp_{}, chTemp_{};
    ClassTempTables temps_;
    LossPanelCaptions captions_;
};

}  // namespace kd7
