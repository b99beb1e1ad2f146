#pragma once
// The horizon shading editor "HorizontalShading": the horizon as a list of
// parts, the factors computed from them (or typed by hand), the diagram,
// the horizon file, and OK that hands the working copy EditHorizon back to
// the building's or the collector's horizon. The layout is HorizontalShading.ui
// (the help and compass panels over it have their own .ui files); controls
// carry the names the model and the tests reach them by, indexed controls
// "Name_i".
#include "climate/horizon/HorizonDiagram.h"
#include "climate/horizon/HorizonViews.h"
#include "climate/gui/horizon/HorizonHost.h"
#include "climate/gui/horizon/ProgressPanel.h"
#include "platform/UserDialogs.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class HorizontalShading;
class HorizontalShadingCompass;
class HorizontalShadingQuestion;
}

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
    // The horizon being edited as the window first showed it: an OK over
    // it unchanged stores nothing.
    std::unique_ptr<ShadingFactor> opened_;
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
    void Print_Click();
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
    // A press on the compass picture opens the compass.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();
    void showHorizon();  // steps 6 to 9 of the opening
    std::int16_t coarse() const;
    double number(std::string_view text) const;
    // Text n of the window's language, or the designed text without one.
    std::string said(int n, const char* designed);
    // The lead of a programmer's fault message: "Error in " and `where`.
    std::string fault(const char* where);
    void closeWindow();

    HorizonHost& host_;
    std::unique_ptr<PanelDialogs> dialogs_;
    bool closing_ = false;

    std::unique_ptr<Ui::HorizontalShading> ui_;
    // Panels over the window, hidden until used.
    std::unique_ptr<Ui::HorizontalShadingQuestion> question_;
    std::unique_ptr<Ui::HorizontalShadingCompass> compass_;
    QFrame* questionFrame_ = nullptr;
    QFrame* pcPic_ = nullptr;
    // The control arrays of the design.
    std::map<int, QLineEdit*> values_;
    std::array<PictureBox*, 3> im_{};
    std::array<QLineEdit*, 5> gav_{};
    QLineEdit* shFak_[4][5] = {};
    std::array<QRadioButton*, 5> dirSt_{};
    std::array<PictureBox*, 10> result_{};
    std::array<QLabel*, 10> somV_{};
    std::array<QLabel*, 10> vinV_{};
    std::array<QPushButton*, 9> questionmark_{};
    ProgressPanel* actvate_ = nullptr;
    AngleHelpPanel* angleHelp_ = nullptr;
};

}  // namespace kd7
