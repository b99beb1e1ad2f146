#pragma once
// "Sollastfördelning": the solar-load distribution window over
// SolarLoadDistributionPresenter, with the sun-path check and the share
// worksheet. The window binds the controls; the presenter keeps the
// working copies, and only OK writes the project and recalculates.
#include "climate/gui/sun/SolarLoadDistributionPresenter.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class Sollastfordelning;
}

namespace kd7 {

class Sollastfordelning : public QDialog {
    Q_OBJECT
public:
    Sollastfordelning(KD7module& project, SolarLoadDistributionPresenter::Services services, char decimalSign,
                      QWidget* parent = nullptr);
    ~Sollastfordelning() override;

    SolarLoadDistributionPresenter& editor() { return editor_; }
    // Cell boxes of the table: DataSX1, DataSX2, DataVX1, DataVX2 are
    // column 0..3 (kind 1 and 2 of summer, then of winter), band 0..9.
    QLineEdit* cell(int column, int band) const { return cells_.at(column).at(band); }
    QLineEdit* nicDir(int i) const { return nicDir_.at(i); }
    QLineEdit* nicDiff(int i) const { return nicDiff_.at(i); }
    QPushButton* autoset(int i) const { return autoset_.at(i); }
    QRadioButton* dirCho(int i) const { return dirCho_.at(i); }
    QRadioButton* storageCho(int i) const { return storageCho_.at(i); }
    QLabel* myLat(int band) const { return myLat_.at(band); }

    void ShowTable();
    void Calc_Click();
    void ok_Click();

private:
    // A caption in the language, the design's text when it has none.
    QString caption(int n, const QString& builtIn);
    // The window's parts, as they are set up.
    void translateCaptions();
    void addBandTable(const QString& summer, const QString& winter);
    void addWorksheet(const QString& summer, const QString& winter);
    void connectControls();
    void cellDone(int column, int band);
    bool flushCells();

    std::unique_ptr<Ui::Sollastfordelning> ui_;
    SolarLoadDistributionPresenter editor_;
    SunPath::Worksheet sheet_;
    char decimalSign_;
    std::array<std::array<QLineEdit*, 10>, 4> cells_{};
    std::array<QLabel*, 10> myLat_{};
    std::array<QLineEdit*, 40> nicDir_{};
    std::array<QLineEdit*, 40> nicDiff_{};
    std::array<QPushButton*, 8> autoset_{};
    std::array<QRadioButton*, 6> dirCho_{};
    std::array<QRadioButton*, 4> storageCho_{};
    std::array<QLabel*, 6> dirInfo_{};
    std::array<QLabel*, 5> inSol_{};
    bool showing_ = false;
};

}  // namespace kd7
