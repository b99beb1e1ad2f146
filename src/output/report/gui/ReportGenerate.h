#pragma once
// The report generator window: the report instructions of the reports
// folder, the one definition it holds, its template and report name, the
// template variables with their selection panel and the user equations'
// editor. Thin over `ReportGenerator`, `ReportVariablePanel` and
// `ReportEquationEditor`; "Generate" hands the saved definition to the run
// window.
#include "base/Texts.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDiagramList.h"
#include "output/report/ReportDocument.h"
#include "output/report/ReportEquationEditor.h"
#include "output/report/ReportGenerator.h"
#include "output/report/ReportVariablePanel.h"

#include <QDialog>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QAction;

namespace kd7 {

class ChartControl;
class GraphOption;
struct DiagramChart;
class ProgramSettings;

class UserDialogs;

struct ReportGenerateServices {
    UserDialogs* ui = nullptr;
    std::filesystem::path reportsFolder;
    kd7::Texts text;
    // The values the panels show: the open project as it is.
    std::function<ReportSources()> sources;
    // The run window with a definition file, its template and report; `run`
    // starts the run at once.
    std::function<void(const std::filesystem::path& definition, const std::filesystem::path& templateFile,
                       bool run)>
        openRun;
    // "Edit the file": the template handed to the desktop's document opener.
    std::function<bool(const std::filesystem::path&)> openDocument;
    // "Receive data": the reference and every simulation file of a definition
    // read and calculated (the open project is only read).
    std::function<ReportReading(const ReportDefinition&)> receive;
    // Whether the open project has changes not saved, and saving it (true
    // when saved). A simulation file may be the open project itself, read
    // from its file: unsaved changes would be missing there.
    std::function<bool()> projectChanged;
    std::function<bool()> saveProject;
    // The held values of the open project for a definition (slot 0, "Present").
    std::function<ReportSlot(const ReportDefinition&)> present;
    // The diagram designer's settings ("Options" of the graph panel).
    ProgramSettings* settings = nullptr;
};

class ReportGenerate : public QDialog {
    Q_OBJECT
public:
    explicit ReportGenerate(ReportGenerateServices services, QWidget* parent = nullptr);
    ~ReportGenerate() override;

    const ReportGenerator& model() const { return gen_; }
    // The variable panel: the catalogue's names behind the rows of the list.
    const ReportVariablePanel& variables() const { return vars_; }
    // The held values: slot 0 the reference (the open project until data
    // is received), then the simulation files read.
    const ReportReading& held() const { return held_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string text(int n, const char* fallback) const;
    // text(n, fallback) as a caption.
    QString Caption(int n, const char* fallback) const;
    // The constructor's steps: each panel of the stack built in turn, then its handlers.
    void buildMenus(QVBoxLayout* outer);
    void buildFrame();
    void buildVariableList();
    QButtonGroup* buildSelectionPanel();
    void buildEquationView();
    void buildGraphPanel();
    void buildSimulationFiles();
    void buildProperties();
    void buildHelp();
    void buildFolderChooser();
    void connectFrame(QButtonGroup* nameKinds);
    void connectSimulationFiles();
    void connectDiagrams();
    void connectVariables();
    void connectEquations();
    // A catalogue variable's name as the list shows it, in the program's language.
    std::string variableShown(const std::string& name) const;
    // One of the generator's own texts in the program's language (as it stands when it is none of them).
    QString worded(const std::string& said) const;
    void refreshList();
    void selectDefinition();
    void showState();
    void browseTemplate();
    bool save();
    void generate(bool run);
    void printAll();
    // Variables.
    void showVariables();
    void fillVariableRows();
    void openSelection(bool edit);
    void typeClicked(int row);
    void subTypeClicked(int row);
    void entryClicked(int row);
    void showFrames();
    void refreshValue();
    void variableOk();
    void deleteVariable();
    void showDetails(int row);
    void codeTyped(const QString& code);
    // Equations.
    void openEquations();
    void fillEquations();
    void loadEquation();
    void equationValue();
    void equationOk();
    void insertParameter();
    // Properties.
    void showProperties();
    void separatorChosen(int index);
    // Help.
    void showHelp(int button);
    void editTemplate();
    void copyVariableName();
    void automaticName();
    // Held values.
    void presentSlot();
    void holdStored(int number);
    // Simulation files.
    void showSimulationFiles();
    void fillSimulationFiles();
    void chooseProject(bool reference);
    void deleteSimulation();
    void receiveData();
    // `ChckActSave`: false when the reading is not to go on.
    bool offerToSaveProject();
    // Diagrams.
    void fillDiagrams();
    void openGraphPanel(bool edit);
    void graphNameTyped(const QString& name);
    void graphOk();
    void deleteDiagram();
    void testChart();
    void graphOptions();
    // The designer closed: a chart it saved in the reports folder becomes the panel's choice.
    void designerClosed(const std::optional<std::filesystem::path>& saved);
    // The chosen report-diagram file filled with the held values.
    std::optional<DiagramChart> chosenChart(std::filesystem::path* file = nullptr);
    // Report folder.
    void openFolderChooser();
    void applyUnit();
    void fillFolders();

    ReportGenerateServices s_;
    ReportGenerator gen_;
    DataContainer catalogue_;
    ReportVariablePanel vars_;
    ReportEquationEditor eqs_;
    ReportDiagramList graphs_;
    ReportReading held_;
    bool loading_ = false;

    QStackedWidget* stack_ = nullptr;
    QListWidget* InstrucFileList = nullptr;
    QLabel* SelectHelp = nullptr;
    QLabel* InstLabel[4] = {};
    QPushButton *InstrucFileNew = nullptr, *InstrucFileCancel = nullptr, *GenerateW = nullptr, *Edit = nullptr,
                *TempletFileBrows = nullptr, *printall = nullptr, *Editinword = nullptr;
    QLabel* Arrow = nullptr;
    QLineEdit *TempletFileName = nullptr, *ReportName = nullptr;
    QAction *MNUGenerate = nullptr, *MNUSaveRIF = nullptr, *MNUVaiables = nullptr;
    // Variables page.
    QListWidget* VariableList = nullptr;
    QPushButton *VariableListAdd = nullptr, *VariabelEdit = nullptr, *VariableListdel = nullptr,
                *FrameVariableOK = nullptr, *Copyvariablename = nullptr;
    // The clicked entry's details and its code field.
    QLabel *variabnr = nullptr, *Varename = nullptr, *NameOfVar = nullptr, *MytValue = nullptr;
    QLineEdit* statusr = nullptr;
    // Diagram list and the graph panel.
    QListWidget *DiagramList = nullptr, *Graphlist = nullptr;
    QPushButton *DiagramListAdd = nullptr, *DiagramListDel = nullptr, *GraphEdit = nullptr, *GraphOk = nullptr,
                *GraphCancel = nullptr, *TestChart = nullptr, *GraphOptions = nullptr;
    QPointer<GraphOption> designer_;
    QWidget* GraphSelectPanel = nullptr;
    QLineEdit* MyName = nullptr;
    QWidget* Picture2 = nullptr;
    ChartControl* mschart = nullptr;
    // Simulation files and what was read.
    QAction* MNUSimulationFiles = nullptr;
    QWidget *ChoisRefFile = nullptr, *LoadView = nullptr;
    QCheckBox* Multireport = nullptr;
    QRadioButton* RefFileOption[2] = {};
    QLineEdit* ReferenceFile = nullptr;
    QListWidget *RefFileList = nullptr, *LoadviewList = nullptr;
    QPushButton *Command1 = nullptr, *AddSimulation = nullptr, *DelSimulation = nullptr, *ReadData = nullptr,
                *FilesOK = nullptr, *LoadViewOk = nullptr;
    // Selection panel.
    QListWidget *VariableTypeList = nullptr, *VariableSub1TypeList = nullptr, *VariableListIn = nullptr;
    QLabel* VariableDescription = nullptr;
    // The value form as option buttons, each set in its frame.
    QButtonGroup *Timeop = nullptr, *DirectionOption = nullptr, *Squar = nullptr, *PowerType = nullptr,
                 *SortO = nullptr, *SquarX = nullptr;
    QGroupBox *Timeopf = nullptr, *Direction = nullptr, *SortTypeF = nullptr, *Timedepframe = nullptr,
              *SortF = nullptr, *SortTypeFX = nullptr;
    // The unit text of a value without a time part, beside its per-m² choice.
    QWidget* IndataShow = nullptr;
    QLabel* ShowSort = nullptr;
    QComboBox* NrOfDigChoise = nullptr;
    QCheckBox* AddSort = nullptr;
    QLineEdit *MyVariableName = nullptr, *PresentValue = nullptr;
    QPushButton *EditFunk = nullptr, *VariableOk = nullptr, *VariableCancel = nullptr, *AutoName = nullptr;
    QRadioButton* NameType[3] = {};
    QCheckBox* AutoSetMallName = nullptr;
    // "Show help information": the chosen variable's help sentence and its
    // present value in quotes, in `HelpView` beside the choices.
    static constexpr int kShowHelpText = 20452, kPresentValueIsText = 20453;
    QCheckBox* HelpInfo = nullptr;
    QWidget* HelpView = nullptr;
    QPlainTextEdit* HelpText0 = nullptr;  // `HelpText`(0)
    QLineEdit* HelpText1 = nullptr;       // `HelpText`(1)
    // Equation editor.
    QComboBox* SelOper = nullptr;
    QLineEdit *SelText = nullptr, *VaiableDef = nullptr, *sorttext = nullptr, *PrValue = nullptr;
    QPushButton *AddOperation = nullptr, *DeleteOperation = nullptr, *EquationViewOk = nullptr,
                *EquationViewC = nullptr, *AddAPar = nullptr;
    // Properties panel.
    QAction* MNUProperties = nullptr;
    QWidget* Propertyes = nullptr;
    QComboBox* SSignList = nullptr;
    QPushButton* PropertyesOK = nullptr;
    // Help panel; OK returns to the panel it was opened from.
    QWidget* HelpVieWP = nullptr;
    QPlainTextEdit* HelpTextr = nullptr;
    QPushButton *HelpOk = nullptr, *Help[2] = {};
    int helpFrom_ = 0;
    // Report settings of the frame and the folder chooser.
    QCheckBox* SaveReport = nullptr;
    QLabel *SaveArea = nullptr, *Description = nullptr;
    QPushButton* ChangeDir = nullptr;
    ReportFolderChooser chooser_;
    QWidget* SelecDir = nullptr;
    QRadioButton* UnitType[2] = {};
    QComboBox* Drive = nullptr;
    QLineEdit *Url = nullptr, *TheResults = nullptr;
    QListWidget* Dirs = nullptr;
    QPushButton *UrlOk = nullptr, *SelecDirOk = nullptr, *SelecDirCancel = nullptr;
};

}  // namespace kd7
