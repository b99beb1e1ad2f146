#pragma once
// The horizon shading editor "HorizontalShading": the horizon as a list of
// parts, the factors computed from them (or typed by hand), the diagram,
// the horizon file, and OK that hands the working copy EditHorizon back to
// the building's or the collector's horizon. Controls carry the names the
// model and the tests reach them by; indexed controls are "Name_i".
#include "climate/HorizonDiagram.h"
#include "climate/HorizonViews.h"
#include "climate/gui/HorizonHost.h"
#include "climate/gui/ProgressPanel.h"
#include "platform/UserDialogs.h"

#include <QDialog>

#include <filesystem>
#include <map>
#include <optional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kd7 {

class AngleHelpPanel;
class PictureBox;

class HorizontalShading : public QDialog,
                          public HorizonWindow,
                          public HorizonDiagramView,
                          public PointEditorView,
                          public FactorTableView {
    Q_OBJECT
public:
    // `horizonKind` 2 edits the collector's horizon, any other the building's.
    HorizontalShading(HorizonHost& host, int horizonKind, QWidget* parent = nullptr);
    ~HorizontalShading() override;

    int RunV = 0;
    int HorizonKind = 1;
    int SelectedPart = 0;
    int EditMode = 0;
    std::string FocusField;

    // HorizonWindow
    std::string name() const override { return "HorizontalShading"; }
    bool manualChecked() const override;
    void setManualModeVisible(bool visible) override;
    void setBusy(bool busy) override;
    std::string progressTitle() const override { return {}; }
    void drawDiagram(ShadingFactor& horizon, std::int16_t coarse) override;

    // HorizonDiagramView
    DrawingSurface& diagram() override;
    DrawingSurface& result(int k) override;
    void setResultLabel(int k, bool summer, std::string_view caption, double top) override;
    FactorTableView* factorTable() override { return this; }
    char decimalSign() const override;

    // PointEditorView
    std::string namesText() const override;
    void setNamesText(std::string_view text) override;
    void setNamesEnabled(bool enabled) override;
    void setDescriptCaption(std::string_view text) override;
    void setDescriptVisible(bool visible) override;
    std::string valueText(int index) const override;
    void setValueText(int index, std::string_view text) override;
    void setValueEnabled(int index, bool enabled) override;
    void setEditorVisible(bool visible) override;

    // FactorTableView
    std::string factorText(int column, int direction) const override;
    void setFactorText(int column, int direction, std::string_view text) override;

    // The handlers, named after the control and the event.
    void Add_Click();
    void Change_Click();
    void Del_Click();
    void ok_Click();
    void Cancel_Click();
    void PointList_Click();
    void PointList_DblClick();
    void Manual_Click();
    void PutToTheProgram_Click(int i);
    void Simulate_Click();
    void DirSt_Click(int i);
    void Update();
    void Detalj_Click();
    void load_Click();
    void Save_Click();
    void Check1_Click();
    void PunktEditor_Value_Change();
    void Questionmark_Click(int i);
    void QuestionAnserCancel_Click();

    ShadingFactor& editHorizon();
    std::optional<std::filesystem::path> chooseHorizonFile(FileChoice::Mode mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void showHorizon();  // steps 6 to 9 of the opening
    std::int16_t coarse() const;
    double number(std::string_view text) const;
    void closeWindow();

    HorizonHost& host_;
    std::unique_ptr<PanelDialogs> dialogs_;
    bool closing_ = false;

    QTabWidget* tabs_ = nullptr;
    QListWidget* pointList_ = nullptr;
    QPushButton *add_ = nullptr, *change_ = nullptr, *del_ = nullptr;
    QFrame* punktEditor_ = nullptr;
    QLineEdit* names_ = nullptr;
    QLabel* descript_ = nullptr;
    std::map<int, QLineEdit*> values_;
    PictureBox* im_[3] = {};
    QLineEdit* gav_[5] = {};
    QLineEdit* glv_ = nullptr;
    QLineEdit* shFak_[4][5] = {};
    QCheckBox *manual_ = nullptr, *coarse_ = nullptr, *highDef_ = nullptr, *check1_ = nullptr;
    QFrame *hide2_ = nullptr, *hide3_ = nullptr, *partsArea_ = nullptr, *diagramArea_ = nullptr;
    QFrame* manualMode_ = nullptr;
    QPushButton* simulate_ = nullptr;
    QRadioButton* dirSt_[5] = {};
    ProgressPanel* actvate_ = nullptr;
    PictureBox* drw_ = nullptr;
    PictureBox* result_[10] = {};
    QLabel* somV_[10] = {};
    QLabel* vinV_[10] = {};
    QFrame* questionFrame_ = nullptr;
    QLabel* questionAnser_ = nullptr;
    QLabel *i1_ = nullptr, *i2_ = nullptr;
    QPushButton* question_[9] = {};
    AngleHelpPanel* angleHelp_ = nullptr;
    QFrame* pcPic_ = nullptr;
};

}  // namespace kd7
