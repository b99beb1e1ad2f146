#pragma once
// The heat-production system editor's window (`System`, caption "systems"):
// thin over HeatProductionSystem. The result grids are built in code from
// their label layout (41 or 90 labels, named System<p>text_<k>); the unit
// panels are ordinary dialogs over the window (`UnitOptionSim`, the simple
// panel, and `UnitOption`, the advanced one). Trials run in a worker thread
// on a copy of the project; only the grids show them.
#include "model/supply/gui/HeatProductionSystem.h"
#include "model/supply/gui/SupplyCurveEditor.h"
#include "base/Texts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QThread;
class QVBoxLayout;
class QWidget;

namespace kd7 {

class SystemUnitPanel;

class SystemWindow : public QDialog {
    Q_OBJECT
public:
    // A trial of a working set, prepared on the window's thread (it takes
    // what it needs of the project there) and run by the returned function
    // in a worker.
    using PrepareTrial = std::function<std::function<std::optional<Primärenergi>()>(const Primärenergi& set)>;
    // `commit` writes the working set into the project (and recalculates).
    SystemWindow(const Primärenergi& projectSet, PrepareTrial prepare,
                 std::function<void(const HeatProductionSystem&)> commit, QWidget* parent = nullptr);
    ~SystemWindow() override;

    HeatProductionSystem& editor() { return *editor_; }
    void refresh();
    // The open unit panel, if any.
    SystemUnitPanel* unitPanel() const { return panel_; }
    // Opens the source of button `UnitOptionSet`(i).
    void openSource(int button);
    // The unit directory (`Adress` "HeatPlant"): its unit files fill the
    // stored-unit list and the file dialogs start there.
    void setUnitFolder(const QString& folder);
    // The file dialog of "Lagra Enhet" (save) and "Hämta Enhet": the chosen
    // path, empty on cancel. Tests put their own in place of QFileDialog.
    using ChooseFile = std::function<QString(bool save)>;
    void setFileChooser(ChooseFile choose) { chooseFile_ = std::move(choose); }
    // The title and filter of the window's own file dialogs, in its language.
    enum class FileDialog { LoadUnit, SaveUnit, Print };
    struct FileDialogText {
        QString title;
        QString filter;
    };
    FileDialogText fileDialogText(FileDialog dialog) const;
    // The curve editor of `Framledninsopt` (its working curve lives as long
    // as the window).
    const SupplyCurveEditor& curves() const { return curves_; }
    // The pop-up `ChangeFrame` with the stored-unit list, if shown.
    QDialog* changeFrame() const { return changeFrame_; }
    // The language of the captions this window adds to its fixed ones.
    void setTexts(kd7::Texts texts);
    // The program's decimal sign, for the figures of the windows it opens.
    void setDecimalSign(char sign);
    // The sheet of the last `Command1` trial, if shown.
    QDialog* trialSheet() const { return trialSheet_; }

private:
    void build();
    // The steps of `build`, in the order they create the controls.
    void buildHead(QVBoxLayout* top);
    void buildChecks(QVBoxLayout* top);
    void buildSystemPanels(QVBoxLayout* top);
    void buildBottomRow(QVBoxLayout* top);
    void startTrial(int generation, Primärenergi set);
    void panelDone(bool accepted);
    void showPanel(const UnitPanel& p);
    void saveSource();
    void loadSource();
    void showChangeFrame(int button);
    void showChangeFrameFor(int source);
    void buildSimples(QGridLayout* g);
    void showTrialSheet(const std::vector<HeatProductionSystem::TrialSheetRow>& rows);
    QString word(int n, const char* builtIn) const;
    // A caption said in the window's language, again whenever the language is set.
    template <class W>
    W* said(W* w, int n, const char* builtIn);
    void changeOk();
    QString chooseFile(bool save);
    void openCurve(int circuit);
    void printSystem();

    std::unique_ptr<HeatProductionSystem> editor_;
    PrepareTrial prepare_;
    std::function<void(const HeatProductionSystem&)> commit_;
    bool filling_ = false;
    QGroupBox* systemFrame_ = nullptr;
    QGroupBox* building_ = nullptr;
    QLineEdit* unitNr_ = nullptr;
    std::array<QRadioButton*, 3> option_{};
    QCheckBox* advanced_ = nullptr;
    QCheckBox* samePrim_ = nullptr;
    QCheckBox* dayAndNight_ = nullptr;
    std::array<QWidget*, 3> panels_{};
    std::array<std::vector<QLabel*>, 3> labels_{};
    QLineEdit* selSys3_ = nullptr;
    QScrollBar* selSys3Scroll_ = nullptr;
    QLabel* trialState_ = nullptr;
    QLabel* fileMessage_ = nullptr;
    QString unitFolder_;
    ChooseFile chooseFile_;
    QDialog* changeFrame_ = nullptr;
    SupplyCurveEditor curves_;
    bool curveOpened_ = false;
    QListWidget* baseEnergyProd_ = nullptr;
    QPushButton* changeOk_ = nullptr;
    SystemUnitPanel* panel_ = nullptr;
    std::vector<QThread*> workers_;
    kd7::Texts texts_;
    char sign_ = '.';
    struct Caption {
        QPointer<QWidget> widget;
        int text;
        const char* builtIn;
    };
    std::vector<Caption> captions_;
    QPushButton* command1_ = nullptr;
    QGroupBox* simples_ = nullptr;
    std::array<QLabel*, 2> simplesCaption_{};
    std::array<QLabel*, 2> simplesName_{};
    QPointer<QDialog> trialSheet_;
};

// A unit panel: the simple (`UnitOptionSim`) or the advanced (`UnitOption`)
// form of one source; "Avancerat" and "Förenklad indata" switch between them
// with the typed values.
class SystemUnitPanel : public QDialog {
    Q_OBJECT
public:
    // `test` gives the source's efficiency (false) or power (true) at a
    // typed temperature (the test buttons of the advanced panel).
    using Test = std::function<std::string(const std::string& temperature, bool power)>;
    SystemUnitPanel(UnitPanel p, QWidget* parent, Test test = {}, kd7::Texts texts = {});
    // The program's decimal sign, for the limits window it opens.
    void setDecimalSign(char sign) { sign_ = sign ? sign : '.'; }
    UnitPanel value() const;
    void switchTo(bool advanced);
    void showMessage(const QString& text);
    // "Effekt och verkningsgrad": the limits window over the panel, if open.
    QDialog* limitsDialog() const { return limitsDialog_; }

private:
    void show(const UnitPanel& p);
    // The constructor's builders, in the order they create the controls.
    void buildBasicRows(QVBoxLayout* top);
    void buildAdvancedRows(QVBoxLayout* top);
    void buildPriorities(QVBoxLayout* top);
    void showPriorities();

    UnitPanel p_;
    QLabel* heading_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* fuel_ = nullptr;
    QLineEdit* sort_ = nullptr;
    QLabel* hideSort_ = nullptr;
    QLineEdit* efficiency_ = nullptr;
    QLabel* efficiencyUnit_ = nullptr;
    QComboBox* powerType_ = nullptr;
    QComboBox* effiType_ = nullptr;
    QLineEdit* power_ = nullptr;
    QWidget* advancedRows_ = nullptr;
    QPushButton* switch_ = nullptr;
    QLabel* message_ = nullptr;
    std::array<QLabel*, 3> priorName_{};
    std::array<QCheckBox*, 3> prioUse_{};
    QComboBox* workMode_ = nullptr;
    std::array<QPushButton*, 2> chorc_{};
    QLabel* swapMessage_ = nullptr;
    void openLimits();
    void directionClicked(int index);
    QString word(int n, const char* builtIn) const;
    Test test_;
    kd7::Texts texts_;
    char sign_ = '.';
    QDialog* limitsDialog_ = nullptr;
    QLineEdit* riktning_ = nullptr;
    QLineEdit* inclination_ = nullptr;
    std::array<QRadioButton*, 8> directionOption_{};
    QLineEdit* testE_ = nullptr;
    QLineEdit* testP_ = nullptr;
    QLabel* resultE_ = nullptr;
    QLabel* resultP_ = nullptr;
};

}  // namespace kd7
