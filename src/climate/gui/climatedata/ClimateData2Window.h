#pragma once
// "Data för eget klimat": the own-climate window over OwnClimatePresenter. Its
// menu switches between the monthly panel `MontInput` (with the curves
// `Kurva`) and the mean-shift panel `Create`. The window only binds the
// controls; the editor regenerates and commits.
#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QAction;
class QMenuBar;

namespace Ui {
class ClimateData2;
}

namespace kd7 {

class ClimateCurvePicture;
class OwnClimateReferenceViews;

class ClimateData2Window : public QDialog {
    Q_OBJECT
public:
    ClimateData2Window(ClimateTables& project, OwnClimatePresenter::Services services, const TextTable* texts,
                       QWidget* parent = nullptr);
    ~ClimateData2Window() override;

    OwnClimatePresenter& editor() { return editor_; }
    QAction* MNUMonth = nullptr;
    QAction* MNUCreate = nullptr;
    QAction* MNUFileData = nullptr;
    QAction* MNUSimmple = nullptr;
    QAction* MNUInfo = nullptr;
    OwnClimateReferenceViews* views() const { return views_; }

    void MNUMonth_Click();
    void MNUCreate_Click();
    void MNUSimmple_Click();
    // The project's climate: temperature rows and degree hours.
    void ShowFileData();
    void UppT_Change();

private:
    void fitPanels();
    // The constructor's handlers, a panel each.
    void connectSimplePanel();
    void connectMonthGrid();
    void connectCommitButtons();
    void layoutMode(int mode);
    void fillGrid();
    void fieldDone(int column, int month);
    void showCurves();
    void fillSimple();
    QString caption(int n, const char* fallback) const;

    std::unique_ptr<Ui::ClimateData2> ui_;
    OwnClimatePresenter editor_;
    const TextTable* texts_;
    QMenuBar* menu_ = nullptr;
    // [column 1..4][month 1..12]
    std::array<std::array<QLineEdit*, 13>, 5> fields_{};
    std::array<QLabel*, 4> heads_{};
    std::array<QPushButton*, 4> asDay_{};
    std::array<QRadioButton*, 4> modes_{};
    ClimateCurvePicture* curves_ = nullptr;
    OwnClimateReferenceViews* views_ = nullptr;
};

}  // namespace kd7
