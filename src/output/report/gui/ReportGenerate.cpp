/*
 * Edits report instructions and starts the report run, with the dialog's panels kept as pages of
 * one QStackedWidget. The panels work on the definition held by gen_: vars_, eqs_ and graphs_ are
 * built on it, and many edits reach it while the user types. The build functions create the
 * widgets, the connect functions wire them, and showState sets labels and buttons from gen_
 * afterwards. While fields are filled by code, loading_ or a signal blocker keeps the handlers
 * from taking that for user input. Calculated values wait in held_, whose first slot is the open
 * project, and are put into charts by chosenChart.
 */
#include "output/report/gui/ReportGenerate.h"

#include "output/report/ReportDiagramChart.h"
#include "output/report/gui/ChartControl.h"
#include "results/gui/charts/GraphOption.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QEvent>

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}
QPushButton* Button(const char* name, const QString& caption) { return Named(new QPushButton(caption), name); }
// A frame of option buttons "name_0", "name_1", ...: one chosen at a time.
QGroupBox* Options(const char* frame, const QString& title, const char* name, const QStringList& captions,
                   QButtonGroup*& group) {
    auto* box = Named(new QGroupBox(title), frame);
    auto* l = new QHBoxLayout(box);
    // The buttons get the ids 0, 1, 2 in the order of the captions, so checkedId() is directly the
    // index kept in vars_.choices. The group belongs to the box and goes with it.
    group = new QButtonGroup(box);
    group->setObjectName(name);
    int i = 0;
    for (const QString& c : captions) {
        auto* b = new QRadioButton(c);
        b->setObjectName(QString("%1_%2").arg(name).arg(i));
        group->addButton(b, i++);
        l->addWidget(b);
    }
    // The first button is checked so that the group has a choice from the start. The captions must
    // not be empty, since button(0) is used without a test.
    group->button(0)->setChecked(true);
    return box;
}
// checkedId() is -1 when nothing is checked; that is taken as the first option.
int Chosen(const QButtonGroup* g) { return std::max(0, g->checkedId()); }

// The generator's own words (its hint, status lines, destination summary
// and variable kinds) with their language texts; `colon` adds ":" after the
// language's text.
struct GeneratorWord {
    const char* said;
    int text;
    bool colon;
};
// The first column is compared with the generator's words character by character in worded(). If
// the wording changes on one side only, the entry no longer matches and the words are shown
// untranslated.
constexpr GeneratorWord kGeneratorWords[] = {
    {"Add a new report by pressing the new button above!", 15842, false},
    {"Select the report you want to generate", 9163, false},
    // Said when the instruction file itself is missing or unreadable.
    {"There is no valid template file!", 9022, false},
    {"The file is:", 6995, true},
    {"Creating a report from the template:", 9110, true},
    {"Saving it in the file", 9169, true},
    {"You must add the name of the Template file", 15869, false},
    {"Indata", 10063, false},
    {"Results", 1179, false},
    {"Economy", 6161, false},
    {"Functions", 18337, false},
    {"Multi Staplesdata", 18338, false},
    {"You must save the report from word to apropriet filename.", 18333, false},
    // The kinds of input variables.
    {"Information", 17651, false},
    {"Design", 18339, false},
    {"Climate control", 18340, false},
    {"Internal heat", 18341, false},
    {"Extra data", 18342, false},
};
// The index is held within the group: 5 on a group of four buttons chooses button 3, and -1
// chooses button 0. This matters because Timeop with four buttons and DirectionOption with six are
// both set from choices.part. The blocker keeps the group silent while code makes the choice.
void Choose(QButtonGroup* g, int i) {
    const QSignalBlocker b(g);
    if (QAbstractButton* o = g->button(std::clamp(i, 0, static_cast<int>(g->buttons().size()) - 1)))
        o->setChecked(true);
}
}  // namespace

ReportGenerate::ReportGenerate(ReportGenerateServices services, QWidget* parent)
    : QDialog(parent), s_(std::move(services)), gen_(s_.reportsFolder), vars_(gen_.Definition(), catalogue_),
      eqs_(gen_.Definition()), graphs_(gen_.Definition()) {
    setObjectName("ReportGenerate");
    setWindowTitle(Q(text(4321, "Generate a report")));
    auto* outer = new QVBoxLayout(this);
    buildMenus(outer);

    stack_ = Named(new QStackedWidget, "Panels");
    outer->addWidget(stack_);

    // The order of these calls gives the pages their numbers. Other methods go by number to 0 for
    // the frame, 1 for the variable list, 2 for the selection and 3 for the equations, so a new
    // panel belongs after these four. The later panels are reached through their widget pointers.
    buildFrame();
    buildVariableList();
    QButtonGroup* nameKinds = buildSelectionPanel();
    buildEquationView();
    buildGraphPanel();
    buildSimulationFiles();
    buildProperties();
    buildHelp();
    buildFolderChooser();
    // The connect functions use widgets from several panels, so they run after all the panels have
    // been built. The group of name kinds has no member of its own and is passed along from
    // buildSelectionPanel.
    connectFrame(nameKinds);
    connectSimulationFiles();
    connectDiagrams();
    connectVariables();
    connectEquations();

    {
        QSignalBlocker b(VariableTypeList);
        for (const std::string& n : vars_.TypeNames()) VariableTypeList->addItem(worded(n));
    }
    // Row 1 stands for one decimal. This line and the next both change a control that is already
    // connected, so refreshValue runs here and brings vars_.choices into line with the controls.
    NrOfDigChoise->setCurrentIndex(1);
    AddSort->setChecked(true);
    // ReportName's handler would write the text back into the definition and call showState; the
    // flag holds it off while the field is filled.
    loading_ = true;
    ReportName->setText(Q(gen_.Definition().reportName));
    loading_ = false;
    refreshList();
}

// Captions are language texts; the design's own caption where the language has none.
QString ReportGenerate::Caption(int n, const char* fallback) const { return Q(text(n, fallback)); }

// The menus: files (save, properties) and commands (variables, simulation files, generate).
void ReportGenerate::buildMenus(QVBoxLayout* outer) {
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);
    QMenu* files = bar->addMenu(Q(text(9117, "Files")));
    MNUSaveRIF = files->addAction(Q(text(9113, "Save Report Instruction File")));
    MNUSaveRIF->setObjectName("MNUSaveRIF");
    MNUProperties = files->addAction(Q(text(9119, "Properties")));
    MNUProperties->setObjectName("MNUProperties");
    QMenu* commands = bar->addMenu(Q(text(9118, "Commands")));
    MNUVaiables = commands->addAction(Q(text(9114, "Variables")));
    MNUVaiables->setObjectName("MNUVaiables");
    MNUSimulationFiles = commands->addAction(Q(text(9124, "Simulation Files")));
    MNUSimulationFiles->setObjectName("MNUSimulationFiles");
    MNUGenerate = commands->addAction(Q(text(9115, "Generate the word file")));
    MNUGenerate->setObjectName("MNUGenerate");
}

// Builds page 0. The instruction list fills the left column over six rows, and the status labels,
// template, report and description share the two columns to its right. The texts and enabled
// states are set later by showState.
void ReportGenerate::buildFrame() {
    // The frame: the instruction list, its status, the template and report.
    auto* frame = new QWidget;
    auto* fl = new QGridLayout(frame);
    fl->addWidget(new QLabel(Caption(9163, "Select a report instruction")), 0, 0);
    InstrucFileList = Named(new QListWidget, "InstrucFileList");
    fl->addWidget(InstrucFileList, 1, 0, 6, 1);
    SelectHelp = Named(new QLabel, "SelectHelp");
    auto* hint = new QHBoxLayout;
    Arrow = Named(new QLabel(QString::fromUtf8("\u2191")), "Arrow");
    hint->addWidget(Arrow);
    hint->addWidget(SelectHelp, 1);
    fl->addLayout(hint, 7, 0);
    auto* buttons = new QHBoxLayout;
    InstrucFileNew = Button("InstrucFileNew", Caption(9164, "New"));
    InstrucFileCancel = Button("InstrucFileCancel", Caption(5020, "Cancel"));
    buttons->addWidget(InstrucFileNew);
    buttons->addWidget(InstrucFileCancel);
    fl->addLayout(buttons, 8, 0);
    // The four labels are empty here; showState gives them their text and visibility from
    // gen_.State(), index by index.
    for (int i = 0; i < 4; ++i) {
        InstLabel[i] = new QLabel;
        InstLabel[i]->setObjectName(QString("InstLabel_%1").arg(i));
        fl->addWidget(InstLabel[i], i, 1, 1, 2);
    }
    Edit = Button("Edit", Caption(9165, "Edit"));
    GenerateW = Button("GenerateW", Caption(9166, "Generate"));
    fl->addWidget(Edit, 4, 1);
    fl->addWidget(GenerateW, 4, 2);
    auto* templ = new QGroupBox(Caption(9167, "Templet file"));
    auto* tl = new QHBoxLayout(templ);
    TempletFileName = Named(new QLineEdit, "TempletFileName");
    TempletFileBrows = Button("TempletFileBrows", "...");
    tl->addWidget(TempletFileName);
    tl->addWidget(TempletFileBrows);
    Editinword = Button("Editinword", Q(text(9122, "Edit the file")));
    tl->addWidget(Editinword);
    fl->addWidget(templ, 5, 1, 1, 2);
    auto* rep = new QGroupBox(Caption(9168, "Report"));
    auto* rl = new QHBoxLayout(rep);
    rl->addWidget(new QLabel(Caption(9169, "Name of reportfile")));
    ReportName = Named(new QLineEdit, "ReportName");
    rl->addWidget(ReportName);
    SaveReport = Named(new QCheckBox(Caption(9170, "Save the report as a .doc file")), "SaveReport");
    rl->addWidget(SaveReport);
    rl->addWidget(new QLabel(Caption(9171, "Name of map where the file is stored")));
    SaveArea = Named(new QLabel, "SaveArea");
    rl->addWidget(SaveArea, 1);
    ChangeDir = Button("ChangeDir", "...");
    rl->addWidget(ChangeDir);
    fl->addWidget(rep, 6, 1, 1, 2);
    Description = Named(new QLabel, "Description");
    Description->setWordWrap(true);
    fl->addWidget(Description, 7, 1, 1, 2);
    printall = Button("printall", Caption(9172, "Print all"));
    fl->addWidget(printall, 8, 2);
    stack_->addWidget(frame);
}

// The template variables, the clicked entry's details and the diagram list.
void ReportGenerate::buildVariableList() {
    // The template variables.
    auto* list = Named(new QWidget, "FrameVariable");
    auto* ll = new QGridLayout(list);
    ll->addWidget(new QLabel(Q(text(9153, "Variable List ( Variablename - Description )"))), 0, 0, 1, 4);
    VariableList = Named(new QListWidget, "VariableList");
    ll->addWidget(VariableList, 1, 0, 1, 4);
    VariableListAdd = Button("VariableListAdd", Caption(4176, "Add"));
    VariabelEdit = Button("VariabelEdit", Caption(9165, "Edit"));
    VariableListdel = Button("VariableListdel", Caption(9173, "Del"));
    FrameVariableOK = Button("FrameVariableOK", Caption(16, "OK"));
    ll->addWidget(VariableListAdd, 2, 0);
    ll->addWidget(VariabelEdit, 2, 1);
    ll->addWidget(VariableListdel, 2, 2);
    ll->addWidget(FrameVariableOK, 2, 3);
    Copyvariablename = Button("Copyvariablename", Q(text(9141, "Copy Variable name")));
    ll->addWidget(Copyvariablename, 3, 0, 1, 2);
    // The clicked entry: its numbers, its value, and its code to type.
    auto* details = new QGridLayout;
    // Makes one row of caption and value and returns the value label, so that each member is set
    // in the line that describes it. The text can be selected with the mouse, for copying.
    auto detail = [&](int row, int n, const char* caption, const char* name) {
        details->addWidget(new QLabel(Caption(n, caption)), row, 0);
        auto* l = Named(new QLabel, name);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addWidget(l, row, 1);
        return l;
    };
    variabnr = detail(0, 9157, "Variablenr", "variabnr");
    Varename = detail(1, 9158, "Variable name", "Varename");
    NameOfVar = detail(2, 9159, "type name", "NameOfVar");
    MytValue = detail(3, 685, "Value", "MytValue");
    details->addWidget(new QLabel(Q(text(9160, "Status"))), 4, 0);
    statusr = Named(new QLineEdit, "statusr");
    statusr->setMaxLength(32);
    // Stays disabled until showDetails finds details for the current row.
    statusr->setEnabled(false);
    details->addWidget(statusr, 4, 1);
    ll->addLayout(details, 3, 2, 1, 2);
    auto* diagrams = Named(new QGroupBox(Q(text(9127, "Diagram List"))), "FrameDiagram");
    auto* dgl = new QGridLayout(diagrams);
    DiagramList = Named(new QListWidget, "DiagramList");
    dgl->addWidget(DiagramList, 0, 0, 1, 3);
    DiagramListAdd = Button("DiagramListAdd", Caption(4176, "Add"));
    GraphEdit = Button("GraphEdit", Caption(9165, "Edit"));
    DiagramListDel = Button("DiagramListDel", Caption(9173, "Del"));
    // Enabled by a click on a diagram row and disabled again whenever fillDiagrams rebuilds the
    // list.
    DiagramListDel->setEnabled(false);
    dgl->addWidget(DiagramListAdd, 1, 0);
    dgl->addWidget(GraphEdit, 1, 1);
    dgl->addWidget(DiagramListDel, 1, 2);
    ll->addWidget(diagrams, 4, 0, 1, 4);
    stack_->addWidget(list);
}

// The selection panel; returns the group of the three name kinds.
QButtonGroup* ReportGenerate::buildSelectionPanel() {
    // The selection panel.
    auto* sel = Named(new QWidget, "VariableSelectPanel");
    auto* sl = new QGridLayout(sel);
    sl->addWidget(new QLabel(Q(text(9154, "Type of variables"))), 0, 0);
    Help[0] = Button("Help_0", "?");
    sl->addWidget(Help[0], 0, 1);
    VariableTypeList = Named(new QListWidget, "VariableTypeList");
    VariableSub1TypeList = Named(new QListWidget, "VariableSub1TypeList");
    VariableListIn = Named(new QListWidget, "VariableListIn");
    VariableDescription = Named(new QLabel, "VariableDescription");
    sl->addWidget(VariableTypeList, 1, 0);
    sl->addWidget(VariableSub1TypeList, 1, 1);
    sl->addWidget(VariableDescription, 0, 2);
    sl->addWidget(VariableListIn, 1, 2, 1, 2);
    Timeopf = Options("Timeopf", Caption(1048, "Time"), "Timeop",
                      {Caption(481, "Day"), Caption(480, "Night"), Caption(9174, "Max"), Caption(479, "Total")}, Timeop);
    // This frame and the time frame feed the same field, vars_.choices.part. showFrames hides the
    // time frame when this one shows, and refreshValue reads the group that belongs to the frame
    // in use.
    Direction = Options("Direction", Caption(7706, "Direction"), "DirectionOption",
                        {Caption(620, "South"), Caption(618, "East"), Caption(619, "West"), Caption(617, "North"), Caption(4387, "Sum"),
                         Caption(9175, "Average")},
                        DirectionOption);
    SortTypeF = Options("SortTypeF", Caption(9178, "Sort type"), "Squar", {Caption(9179, "Value per m²"), Caption(9180, "Total Value")}, Squar);
    // Values without a time part: the unit text, and the same per-m² choice.
    IndataShow = Named(new QWidget, "IndataShow");
    auto* il = new QHBoxLayout(IndataShow);
    il->setContentsMargins(0, 0, 0, 0);
    ShowSort = Named(new QLabel, "ShowSort");
    ShowSort->setMinimumWidth(60);
    il->addWidget(ShowSort);
    // A twin of the SortTypeF frame for values without a time part. The two groups are kept on the
    // same button by their handlers in connectVariables, and refreshValue reads one or the other
    // depending on the kind of variable.
    SortTypeFX = Options("SortTypeFX", Caption(9178, "Sort type"), "SquarX", {Caption(9179, "Value per m²"), Caption(9180, "Total Value")},
                         SquarX);
    il->addWidget(SortTypeFX);
    IndataShow->hide();
    Timedepframe = Options("Timedepframe", Caption(9181, "Type"), "PowerType",
                           {Caption(2680, "Power"), Caption(7024, "Energy"), Caption(6232, "Flow"), Caption(9182, "Price")}, PowerType);
    // The first four captions are only a start: refreshValue rewrites them with "h" and "/m2" as
    // the other choices require.
    SortF = Options("SortF", Caption(9183, "Sort"), "SortO", {"W", "kW", "MW", "GW", "", "", "", ""}, SortO);
    // The last four multiples have no captions of their own.
    for (int i = 4; i < 8; ++i) SortO->button(i)->hide();
    NrOfDigChoise = Named(new QComboBox, "NrOfDigChoise");
    // Row and number agree from 0 to 25, so currentIndex() can be used directly as the number of
    // decimals.
    for (int i = 0; i <= 25; ++i) NrOfDigChoise->addItem(QString::number(i));
    AddSort = Named(new QCheckBox(Caption(9184, "Add sort")), "AddSort");
    auto* opts = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Timeopf, Direction, SortTypeF, IndataShow, Timedepframe, SortF, NrOfDigChoise,
                                         AddSort})
        opts->addWidget(w);
    sl->addLayout(opts, 2, 0, 1, 4);
    sl->addWidget(new QLabel(Q(text(9155, "Your reference name in the word template"))), 3, 0);
    MyVariableName = Named(new QLineEdit, "MyVariableName");
    MyVariableName->setPlaceholderText(Caption(9185, "Set your own name"));
    sl->addWidget(MyVariableName, 3, 1);
    sl->addWidget(new QLabel(Q(text(9156, "Present value"))), 3, 2);
    PresentValue = Named(new QLineEdit, "PresentValue");
    PresentValue->setReadOnly(true);
    sl->addWidget(PresentValue, 3, 3);
    EditFunk = Button("EditFunk", Caption(9165, "Edit"));
    VariableOk = Button("VariableOk", Caption(16, "OK"));
    VariableCancel = Button("VariableCancel", Caption(5020, "Cancel"));
    sl->addWidget(EditFunk, 4, 0);
    sl->addWidget(VariableOk, 4, 2);
    sl->addWidget(VariableCancel, 4, 3);
    auto* names = new QHBoxLayout;
    // A local group that is returned to the constructor, which gives it to connectFrame. Its
    // parent is the panel, so it lives as long as the buttons in it.
    auto* nameKinds = new QButtonGroup(sel);
    const QString kinds[3] = {Caption(9186, "Long name"), Caption(9187, "Short name"), Caption(9188, "complete")};
    for (int i = 0; i < 3; ++i) {
        NameType[i] = new QRadioButton(kinds[i]);
        NameType[i]->setObjectName(QString("NameType_%1").arg(i));
        nameKinds->addButton(NameType[i], i);
        names->addWidget(NameType[i]);
    }
    NameType[0]->setChecked(true);
    AutoSetMallName = Named(new QCheckBox(Q(text(9143, "set name automatic"))), "AutoSetMallName");
    AutoName = Button("AutoName", Q(text(9142, "Create a name")));
    names->addWidget(AutoSetMallName);
    names->addWidget(AutoName);
    sl->addLayout(names, 5, 0, 1, 4);
    HelpInfo = Named(new QCheckBox(Caption(kShowHelpText, "")), "HelpInfo");
    sl->addWidget(HelpInfo, 6, 0);
    // Holds the help sentence and, below it, the present value as text. refreshValue shows it when
    // HelpInfo is ticked and the chosen entry has a help text; subTypeClicked hides it again when
    // the list of entries changes.
    HelpView = Named(new QWidget, "HelpView");
    auto* hv = new QVBoxLayout(HelpView);
    hv->setContentsMargins(0, 0, 0, 0);
    HelpText0 = Named(new QPlainTextEdit, "HelpText_0");
    HelpText0->setReadOnly(true);
    HelpText0->setMaximumHeight(80);
    hv->addWidget(HelpText0);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(Named(new QLabel(Caption(kPresentValueIsText, "")), "Label10"));
    HelpText1 = Named(new QLineEdit, "HelpText_1");
    HelpText1->setReadOnly(true);
    valueRow->addWidget(HelpText1, 1);
    hv->addLayout(valueRow);
    HelpView->hide();
    sl->addWidget(HelpView, 7, 0, 1, 4);
    stack_->addWidget(sel);
    return nameKinds;
}

// Builds page 3, where one equation is edited at a time. SelOper chooses it; SelText, VaiableDef
// and sorttext hold its name, definition and sort text; PrValue shows the outcome and is
// read-only. The handlers are in connectEquations.
void ReportGenerate::buildEquationView() {
    // The equation editor.
    auto* eq = Named(new QWidget, "EquationView");
    auto* el = new QGridLayout(eq);
    SelOper = Named(new QComboBox, "SelOper");
    el->addWidget(SelOper, 0, 0, 1, 2);
    Help[1] = Button("Help_1", "?");
    el->addWidget(Help[1], 0, 2);
    el->addWidget(new QLabel(Caption(4141, "Name")), 1, 0);
    SelText = Named(new QLineEdit, "SelText");
    el->addWidget(SelText, 1, 1);
    VaiableDef = Named(new QLineEdit, "VaiableDef");
    el->addWidget(VaiableDef, 2, 0, 1, 2);
    el->addWidget(new QLabel(Caption(9189, "Sort =")), 3, 0);
    sorttext = Named(new QLineEdit, "sorttext");
    el->addWidget(sorttext, 3, 1);
    el->addWidget(new QLabel(Caption(9190, "Result =")), 4, 0);
    PrValue = Named(new QLineEdit, "PrValue");
    PrValue->setReadOnly(true);
    el->addWidget(PrValue, 4, 1);
    AddOperation = Button("AddOperation", Caption(4176, "Add"));
    DeleteOperation = Button("DeleteOperation", Caption(4177, "Delete"));
    EquationViewOk = Button("EquationViewOk", Caption(16, "OK"));
    EquationViewC = Button("EquationViewC", Caption(5020, "Cancel"));
    AddAPar = Button("AddAPar", Caption(9191, "Insert a parameter"));
    auto* eb = new QHBoxLayout;
    for (QPushButton* b : {AddOperation, DeleteOperation, AddAPar, EquationViewOk, EquationViewC}) eb->addWidget(b);
    el->addLayout(eb, 5, 0, 1, 2);
    stack_->addWidget(eq);
}

void ReportGenerate::buildGraphPanel() {
    // The graph panel: one diagram's template name and report-diagram file.
    GraphSelectPanel = Named(new QWidget, "GraphSelectPanel");
    auto* gl = new QGridLayout(GraphSelectPanel);
    gl->addWidget(new QLabel(Caption(9155, "Your reference name in the word template")), 0, 0);
    MyName = Named(new QLineEdit, "MyName");
    MyName->setPlaceholderText(Caption(9185, "Set your own name"));
    gl->addWidget(MyName, 0, 1);
    gl->addWidget(new QLabel(Q(text(9128, "Select one of this graphs"))), 1, 0);
    Graphlist = Named(new QListWidget, "Graphlist");
    gl->addWidget(Graphlist, 2, 0, 1, 2);
    // The chart sits in a picture box of its own: drawing places it at the
    // size the chart was designed for, the box then fits it to the panel.
    Picture2 = Named(new QWidget, "Picture2");
    // The chart inside is placed by hand and not by a layout, so the box has no size of its own to
    // ask for; the minimum keeps room for it in the grid.
    Picture2->setMinimumSize(320, 200);
    mschart = Named(new ChartControl(Picture2), "mschart");
    mschart->setGeometry(0, 0, 320, 200);
    gl->addWidget(Picture2, 0, 2, 4, 1);
    TestChart = Button("TestChart", Q(text(9129, "Draw and copy the chart")));
    GraphOptions = Button("GraphOptions", Caption(9192, "Options"));
    GraphOk = Button("GraphOk", Caption(16, "OK"));
    GraphCancel = Button("GraphCancel", Caption(5020, "Cancel"));
    auto* gb = new QHBoxLayout;
    for (QPushButton* b : {GraphOptions, TestChart, GraphOk, GraphCancel}) gb->addWidget(b);
    gl->addLayout(gb, 3, 0, 1, 2);
    stack_->addWidget(GraphSelectPanel);
}

// Builds two pages: the choice of project files, and the list of what a reading had to say.
// receiveData shows the second one, and its OK leads back to the first.
void ReportGenerate::buildSimulationFiles() {
    // The simulation files and the reference of a report over several projects.
    ChoisRefFile = Named(new QWidget, "ChoisRefFile");
    auto* cl = new QGridLayout(ChoisRefFile);
    Multireport = Named(new QCheckBox(Q(text(9125, "The report conclude several simulations"))), "Multireport");
    cl->addWidget(Multireport, 0, 0, 1, 3);
    auto* refBox = new QGroupBox(Q(text(9145, "Reference object")));
    auto* rfl = new QGridLayout(refBox);
    // The two buttons end up with the same parent and are therefore exclusive without a button
    // group. This is why connectSimulationFiles needs to listen to the first one alone.
    RefFileOption[0] = Named(new QRadioButton(Q(text(9146, "Current"))), "RefFileOption_0");
    RefFileOption[1] = Named(new QRadioButton(Q(text(9147, "Reference file"))), "RefFileOption_1");
    ReferenceFile = Named(new QLineEdit, "ReferenceFile");
    Command1 = Button("Command1", "...");
    rfl->addWidget(RefFileOption[0], 0, 0);
    rfl->addWidget(RefFileOption[1], 1, 0);
    rfl->addWidget(ReferenceFile, 1, 1);
    rfl->addWidget(Command1, 1, 2);
    cl->addWidget(refBox, 1, 0, 1, 3);
    auto* cmp = new QGroupBox(Q(text(9144, "Compair files")));
    auto* cml = new QGridLayout(cmp);
    RefFileList = Named(new QListWidget, "RefFileList");
    AddSimulation = Button("AddSimulation", Caption(4176, "Add"));
    DelSimulation = Button("DelSimulation", Caption(4177, "Delete"));
    cml->addWidget(RefFileList, 0, 0, 1, 2);
    cml->addWidget(AddSimulation, 1, 0);
    cml->addWidget(DelSimulation, 1, 1);
    cl->addWidget(cmp, 2, 0, 1, 3);
    ReadData = Button("ReadData", Q(text(9126, "Receive data")));
    FilesOK = Button("FilesOK", Caption(16, "OK"));
    cl->addWidget(ReadData, 3, 0);
    cl->addWidget(FilesOK, 3, 2);
    stack_->addWidget(ChoisRefFile);
    LoadView = Named(new QWidget, "LoadView");
    auto* lvl = new QVBoxLayout(LoadView);
    LoadviewList = Named(new QListWidget, "LoadviewList");
    LoadViewOk = Button("LoadViewOk", Caption(16, "Ok"));
    lvl->addWidget(LoadviewList);
    lvl->addWidget(LoadViewOk);
    stack_->addWidget(LoadView);
}

void ReportGenerate::buildProperties() {
    // The properties panel: the separator of the definition file.
    Propertyes = Named(new QWidget, "Propertyes");
    auto* pl = new QVBoxLayout(Propertyes);
    auto* sign = Named(new QGroupBox(Q(text(9120, "Character to split string"))), "SignSplit");
    auto* sgl = new QHBoxLayout(sign);
    SSignList = Named(new QComboBox, "SSignList");
    // A combo box selects its first entry as soon as it gets one. Filling it here, before
    // connectFrame connects currentIndexChanged, keeps that from reaching separatorChosen as if
    // the user had chosen.
    for (const std::string& c : ReportGenerator::SeparatorChoices()) SSignList->addItem(Q(c));
    sgl->addWidget(SSignList);
    pl->addWidget(sign);
    PropertyesOK = Button("PropertyesOK", Caption(16, "OK"));
    pl->addWidget(PropertyesOK);
    pl->addStretch();
    stack_->addWidget(Propertyes);
}

// The help panel; OK returns to the panel it was opened from.
void ReportGenerate::buildHelp() {
    // The help panel.
    HelpVieWP = Named(new QWidget, "HelpVieWP");
    auto* hl = new QVBoxLayout(HelpVieWP);
    HelpTextr = Named(new QPlainTextEdit, "HelpTextr");
    HelpTextr->setReadOnly(true);
    hl->addWidget(HelpTextr);
    HelpOk = Button("HelpOk", Caption(16, "OK"));
    hl->addWidget(HelpOk);
    stack_->addWidget(HelpVieWP);
    // Both help buttons are made by earlier build functions, on the selection panel and in the
    // equation editor, so those must have run before this one. The index is captured by copy and
    // picks the help text.
    for (int i = 0; i < 2; ++i) connect(Help[i], &QPushButton::clicked, this, [this, i] { showHelp(i); });
    connect(HelpOk, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(helpFrom_); });
}

// The folder chooser and its handlers, and the frame's save-report choice.
void ReportGenerate::buildFolderChooser() {
    // The folder chooser.
    SelecDir = Named(new QWidget, "SelecDir");
    auto* dl = new QGridLayout(SelecDir);
    auto* unit = new QGroupBox(Caption(9193, "Unit"));
    auto* ul = new QGridLayout(unit);
    UnitType[0] = Named(new QRadioButton(Caption(9194, "Drive")), "UnitType_0");
    UnitType[1] = Named(new QRadioButton("Url"), "UnitType_1");
    UnitType[0]->setChecked(true);
    Drive = Named(new QComboBox, "Drive");
    Drive->addItem("/");
    // HOME may be unset or empty, and then the list offers just "/". The entries are added before
    // the signal is connected, so filling the list does not yet read a folder.
    if (const char* home = std::getenv("HOME"); home && *home) Drive->addItem(QString::fromLocal8Bit(home));
    Url = Named(new QLineEdit, "Url");
    UrlOk = Button("UrlOk", Caption(16, "OK"));
    UrlOk->hide();
    ul->addWidget(UnitType[0], 0, 0);
    ul->addWidget(Drive, 0, 1, 1, 2);
    ul->addWidget(UnitType[1], 1, 0);
    ul->addWidget(Url, 1, 1);
    ul->addWidget(UrlOk, 1, 2);
    dl->addWidget(unit, 0, 0, 1, 2);
    auto* dir = new QGroupBox(Caption(9195, "Directory"));
    auto* dirl = new QVBoxLayout(dir);
    Dirs = Named(new QListWidget, "Dirs");
    TheResults = Named(new QLineEdit, "TheResults");
    TheResults->setReadOnly(true);
    dirl->addWidget(Dirs);
    dirl->addWidget(TheResults);
    dl->addWidget(dir, 1, 0, 1, 2);
    SelecDirOk = Button("SelecDirOk", Caption(16, "OK"));
    SelecDirCancel = Button("SelecDirCancel", Caption(5020, "Cancel"));
    dl->addWidget(SelecDirOk, 2, 0);
    dl->addWidget(SelecDirCancel, 2, 1);
    stack_->addWidget(SelecDir);
    connect(ChangeDir, &QPushButton::clicked, this, &ReportGenerate::openFolderChooser);
    // Both buttons run the same handler, which looks at the Url button to decide the unit and then
    // reads the folders of that unit afresh.
    for (QRadioButton* r : UnitType)
        connect(r, &QRadioButton::clicked, this, [this] {
            chooser_.unit = UnitType[1]->isChecked() ? ReportFolderChooser::Unit::Url : ReportFolderChooser::Unit::Drive;
            applyUnit();
        });
    // The drive is remembered even while the other unit is in use, but the folders are read again
    // only when the drive is what counts.
    connect(Drive, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        chooser_.drive = S(t);
        if (chooser_.unit == ReportFolderChooser::Unit::Drive) applyUnit();
    });
    // textEdited fires for typing and not for setText. The address is not tried at each letter:
    // typing shows UrlOk, and the folders are read when that is pressed.
    connect(Url, &QLineEdit::textEdited, this, [this](const QString& t) {
        chooser_.url = S(t);
        UrlOk->show();
    });
    connect(UrlOk, &QPushButton::clicked, this, &ReportGenerate::applyUnit);
    // Covers ".." as well as the subfolders, since both are passed to Open by their text. The
    // lists are filled again only when Open reports success.
    connect(Dirs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && chooser_.Open(S(item->text()))) fillFolders();
    });
    // The chosen folder reaches the definition here and nowhere earlier, so Cancel can leave the
    // panel without undoing a thing. showState then renews the destination summary and the
    // buttons.
    connect(SelecDirOk, &QPushButton::clicked, this, [this] {
        gen_.Definition().saveArea = chooser_.Result();
        SaveArea->setText(Q(chooser_.Result()));
        stack_->setCurrentIndex(0);
        showState();
    });
    connect(SelecDirCancel, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(0); });
    connect(SaveReport, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        gen_.Definition().saveReport = on ? 1 : 0;
        showState();
    });
}

// The frame's menus and buttons, and the automatic name's choices.
void ReportGenerate::connectFrame(QButtonGroup* nameKinds) {
    // Frame.
    connect(MNUProperties, &QAction::triggered, this, &ReportGenerate::showProperties);
    connect(SSignList, &QComboBox::currentIndexChanged, this, &ReportGenerate::separatorChosen);
    connect(PropertyesOK, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(0); });
    connect(InstrucFileList, &QListWidget::itemClicked, this, [this] { selectDefinition(); });
    // The template field is cleared under loading_, so the empty text is not sent back through
    // SetTemplate. presentSlot then replaces the held values, which were calculated for the
    // definition before.
    connect(InstrucFileNew, &QPushButton::clicked, this, [this] {
        gen_.New();
        loading_ = true;
        TempletFileName->clear();
        loading_ = false;
        presentSlot();
        showState();
    });
    connect(InstrucFileCancel, &QPushButton::clicked, this, &ReportGenerate::reject);
    connect(Edit, &QPushButton::clicked, this, &ReportGenerate::showVariables);
    // The button asks for a run, while the menu item below passes false and just opens the run
    // window with the fields filled in.
    connect(GenerateW, &QPushButton::clicked, this, [this] { generate(true); });
    connect(MNUGenerate, &QAction::triggered, this, [this] { generate(false); });
    connect(MNUSaveRIF, &QAction::triggered, this, [this] { save(); });
    connect(MNUVaiables, &QAction::triggered, this, &ReportGenerate::showVariables);
    connect(TempletFileBrows, &QPushButton::clicked, this, &ReportGenerate::browseTemplate);
    // This handler carries the template into gen_ for typing and for browseTemplate alike, because
    // browseTemplate only sets the field's text.
    connect(TempletFileName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (loading_) return;
        gen_.SetTemplate(S(t.trimmed()));
        showState();
    });
    connect(ReportName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (loading_) return;
        gen_.Definition().reportName = S(t);
        showState();
    });
    connect(printall, &QPushButton::clicked, this, &ReportGenerate::printAll);
    connect(Editinword, &QPushButton::clicked, this, &ReportGenerate::editTemplate);
    connect(Copyvariablename, &QPushButton::clicked, this, &ReportGenerate::copyVariableName);
    connect(AutoName, &QPushButton::clicked, this, &ReportGenerate::automaticName);
    // Choosing another kind of name makes a new name at once, but only while the automatic naming
    // is ticked; otherwise the user's own name is left alone.
    connect(nameKinds, &QButtonGroup::idClicked, this, [this] {
        if (AutoSetMallName->isChecked()) automaticName();
    });
    connect(AutoSetMallName, &QCheckBox::toggled, this, [this](bool on) {
        if (on) automaticName();
    });
}

// The handlers store each edit in the definition as it is made, so FilesOK has nothing left to
// store and only changes the page. loading_ keeps fillSimulationFiles from writing back the values
// it has just read.
void ReportGenerate::connectSimulationFiles() {
    // Simulation files.
    connect(MNUSimulationFiles, &QAction::triggered, this, &ReportGenerate::showSimulationFiles);
    connect(FilesOK, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(0); });
    connect(LoadViewOk, &QPushButton::clicked, this, [this] { stack_->setCurrentWidget(ChoisRefFile); });
    connect(Multireport, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) gen_.Definition().multireport = on ? 1 : 0;
    });
    // The first of two exclusive buttons is toggled both when it is chosen and when the other one
    // is, so this single handler follows the choice in both directions.
    connect(RefFileOption[0], &QRadioButton::toggled, this, [this](bool on) {
        if (!loading_) gen_.Definition().refFileOption = on;
    });
    connect(ReferenceFile, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!loading_) gen_.Definition().referenceFile = S(t.trimmed());
    });
    connect(Command1, &QPushButton::clicked, this, [this] { chooseProject(true); });
    connect(AddSimulation, &QPushButton::clicked, this, [this] { chooseProject(false); });
    connect(DelSimulation, &QPushButton::clicked, this, &ReportGenerate::deleteSimulation);
    connect(ReadData, &QPushButton::clicked, this, &ReportGenerate::receiveData);
}

// GraphOk can be enabled in two ways: by a click on a file here, or by graphNameTyped when a file
// is already chosen. The final test of name and file is made by graphs_.Accept in graphOk.
void ReportGenerate::connectDiagrams() {
    // Diagrams.
    connect(DiagramListAdd, &QPushButton::clicked, this, [this] { openGraphPanel(false); });
    connect(GraphEdit, &QPushButton::clicked, this, [this] { openGraphPanel(true); });
    connect(DiagramList, &QListWidget::itemClicked, this, [this] { DiagramListDel->setEnabled(true); });
    connect(DiagramListDel, &QPushButton::clicked, this, &ReportGenerate::deleteDiagram);
    connect(MyName, &QLineEdit::textChanged, this, &ReportGenerate::graphNameTyped);
    connect(Graphlist, &QListWidget::itemClicked, this, [this] { GraphOk->setEnabled(true); });
    connect(GraphOk, &QPushButton::clicked, this, &ReportGenerate::graphOk);
    connect(GraphCancel, &QPushButton::clicked, this, [this] {
        graphs_.Cancel();
        stack_->setCurrentIndex(1);
    });
    connect(TestChart, &QPushButton::clicked, this, &ReportGenerate::testChart);
    connect(GraphOptions, &QPushButton::clicked, this, &ReportGenerate::graphOptions);
}

void ReportGenerate::connectVariables() {
    // Variables.
    connect(FrameVariableOK, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(0); });
    connect(VariableListAdd, &QPushButton::clicked, this, [this] { openSelection(false); });
    connect(VariabelEdit, &QPushButton::clicked, this, [this] { openSelection(true); });
    connect(VariableListdel, &QPushButton::clicked, this, &ReportGenerate::deleteVariable);
    connect(VariableTypeList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { typeClicked(VariableTypeList->row(i)); });
    connect(VariableSub1TypeList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { subTypeClicked(VariableSub1TypeList->row(i)); });
    connect(VariableListIn, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { entryClicked(VariableListIn->row(i)); });
    // These four groups need nothing but a new value. The two per-m² groups are left out of the
    // loop because each of them must first move its twin.
    for (QButtonGroup* g : {Timeop, DirectionOption, PowerType, SortO})
        connect(g, &QButtonGroup::idClicked, this, [this] { refreshValue(); });
    // The two per-m² groups are one choice.
    connect(Squar, &QButtonGroup::idClicked, this, [this](int i) {
        Choose(SquarX, i);
        refreshValue();
    });
    // idClicked comes from a user's click and not from setChecked, so the two handlers cannot set
    // each other off in a circle.
    connect(SquarX, &QButtonGroup::idClicked, this, [this](int i) {
        Choose(Squar, i);
        refreshValue();
    });
    // Follows the current row, so moving with the arrow keys updates the details just as a click
    // does.
    connect(VariableList, &QListWidget::currentRowChanged, this, &ReportGenerate::showDetails);
    connect(statusr, &QLineEdit::textEdited, this, &ReportGenerate::codeTyped);
    connect(NrOfDigChoise, &QComboBox::currentIndexChanged, this, [this] { refreshValue(); });
    connect(AddSort, &QCheckBox::toggled, this, [this] { refreshValue(); });
    connect(HelpInfo, &QCheckBox::toggled, this, [this] { refreshValue(); });
    // Runs for names set by automaticName too, since setText emits textChanged. vars_ must hear of
    // the new name before it is asked whether OK may be pressed.
    connect(MyVariableName, &QLineEdit::textChanged, this, [this](const QString& t) {
        vars_.NameChanged(S(t));
        VariableOk->setEnabled(vars_.OkEnabled());
    });
    connect(VariableOk, &QPushButton::clicked, this, &ReportGenerate::variableOk);
    connect(VariableCancel, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(1); });
    connect(EditFunk, &QPushButton::clicked, this, &ReportGenerate::openEquations);
}

void ReportGenerate::connectEquations() {
    // Equations: every edit reaches the definition while the user types.
    connect(SelOper, &QComboBox::activated, this, [this](int i) {
        eqs_.Select(i);
        loadEquation();
    });
    // eqs_ counts equations from 1 and the list counts rows from 0, so equation 3 is renamed in
    // row 2. Changing the text of that one row keeps the list in step without refilling it during
    // typing.
    connect(SelText, &QLineEdit::textEdited, this, [this](const QString& t) {
        eqs_.Rename(S(t));
        if (eqs_.Shown()) SelOper->setItemText(eqs_.Current() - 1, t);
    });
    // textChanged is used so that a name put in by insertParameter is stored as well; loading_
    // sorts out the texts that loadEquation sets.
    connect(VaiableDef, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (loading_) return;
        eqs_.Define(S(t));
        equationValue();
    });
    connect(sorttext, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (loading_) return;
        eqs_.SetSort(S(t));
        equationValue();
    });
    connect(AddOperation, &QPushButton::clicked, this, [this] {
        eqs_.Add();
        fillEquations();
    });
    connect(DeleteOperation, &QPushButton::clicked, this, [this] {
        // Needs both an equation on show and a way to ask. The question comes first, because the
        // deletion is made in the definition directly.
        if (!eqs_.Shown() || !s_.ui) return;
        if (!s_.ui->yes(eqs_.DeleteQuestion(s_.text), text(19635, "Delete"), false)) return;
        eqs_.Delete();
        fillEquations();
    });
    connect(EquationViewOk, &QPushButton::clicked, this, &ReportGenerate::equationOk);
    connect(AddAPar, &QPushButton::clicked, this, &ReportGenerate::insertParameter);
    connect(EquationViewC, &QPushButton::clicked, this, [this] {
        eqs_.Open(0);
        fillEquations();
    });
}

ReportGenerate::~ReportGenerate() = default;

// Finds the language text for words that come from the generator in English. Numbered bars are
// handled first, then the table is searched for an exact match; words found in neither are shown
// as they are.
QString ReportGenerate::worded(const std::string& said) const {
    // The bars of the bar-chart data are numbered.
    static const std::string kBar = "Staple nr ";
    // The search is limited to position 0, so it tests for a prefix. "Staple nr 3" leaves "3"
    // after the ten characters of the prefix, and that is the value given for the numbered text
    // 18343.
    if (said.rfind(kBar, 0) == 0) return Q(TextWith(s_.text, 18343, said, {said.substr(kBar.size())}));
    for (const GeneratorWord& w : kGeneratorWords)
        if (said == w.said) {
            std::string t = text(w.text, w.said);
            // The language has no text of its own, or has the same one: the words are returned
            // untouched, including a colon they may already end with.
            if (t == w.said) return Q(t);
            // A text that leads into a name ("…: ") ends where its words end.
            while (!t.empty() && (t.back() == ' ' || t.back() == ':')) t.pop_back();
            // After the trimming the colon is added back by the table's rule. A language text
            // "File : " becomes "File:" for an entry with colon set and "File" for one without.
            return Q(w.colon ? t + ":" : t);
        }
    return Q(said);
}

// The window's list names a variable as the all-variables file does.
std::string ReportGenerate::variableShown(const std::string& name) const { return ReportVariableName(name, s_.text); }

// Gives the fallback when there is no text source, when the text is empty and when it starts with
// '<'. The empty test must stay first, since front() may not be called on an empty string.
std::string ReportGenerate::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

void ReportGenerate::showEvent(QShowEvent* e) {
    // Every activation reads the folder again.
    refreshList();
    QDialog::showEvent(e);
}

// The list is emptied and filled again without restoring the selected row, while the definition
// held by gen_ stays the one being edited. selectDefinition therefore tests for a current item.
void ReportGenerate::refreshList() {
    gen_.Refresh();
    const QSignalBlocker b(InstrucFileList);
    InstrucFileList->clear();
    for (const std::string& n : gen_.Instructions()) InstrucFileList->addItem(Q(n));
    showState();
}

// The one place that turns the state of gen_ into what the frame shows. Handlers that change the
// template, the report name, the destination or the separator end with a call to it; without that,
// labels and buttons would lag behind the definition.
void ReportGenerate::showState() {
    SelectHelp->setText(worded(gen_.Hint()));
    const ReportGenerator::Status& st = gen_.State();
    for (int i = 0; i < 4; ++i) {
        InstLabel[i]->setText(worded(st.label[static_cast<std::size_t>(i)]));
        InstLabel[i]->setVisible(st.shown[static_cast<std::size_t>(i)]);
    }
    Edit->setEnabled(st.editEnabled);
    GenerateW->setEnabled(gen_.CanGenerate());
    // Stays enabled with no instruction chosen, because generate(false) can open the run window
    // with empty paths.
    MNUGenerate->setEnabled(true);
    // Saving needs an instruction that may be edited and also the consent of gen_.SaveAllowed(),
    // which is asked anew on each call.
    MNUSaveRIF->setEnabled(st.editEnabled && gen_.SaveAllowed());
    Description->setText(Q(ReportDestinationSummary(gen_.Definition(), s_.text)));
    MNUVaiables->setEnabled(st.editEnabled);
    Editinword->setEnabled(gen_.TemplateUsable());
    Arrow->setVisible(gen_.ShowArrow());
}

void ReportGenerate::selectDefinition() {
    QListWidgetItem* item = InstrucFileList->currentItem();
    if (!item) return;
    // Reading another instruction replaces the one held: its changes are asked about first.
    if (gen_.Unsaved() && s_.ui) {
        const int a = s_.ui->ask(text(9111, "Do you want to save the changes of the report instruction?"), "KD7",
                                 Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) return;
        // A save that is cancelled or fails also stops the change of instruction; otherwise the
        // edits would be replaced after the user asked to keep them.
        if (a == AnswerYes && !save()) return;
    }
    std::string why;
    const bool read = gen_.Select(S(item->text()), &why);
    if (read) setWindowTitle(Q(text(4321, "Generate a report") + ":" + gen_.Name()));
    // The message depends on `why` and not on `read`, so a remark is shown whether or not the
    // reading succeeded.
    if (!why.empty() && s_.ui) s_.ui->message(why, "KD7", MessageIcon::Warning);
    // The four fields are set from the definition just read. Without the flag the first setText
    // would call SetTemplate and showState while the other fields still show the former
    // instruction.
    loading_ = true;
    TempletFileName->setText(Q(gen_.Definition().templateFile));
    ReportName->setText(Q(gen_.Definition().reportName));
    SaveReport->setChecked(gen_.Definition().saveReport != 0);
    SaveArea->setText(Q(gen_.Definition().saveArea));
    loading_ = false;
    // Done after the definition has been replaced, since the slot's values are calculated for the
    // definition's variables.
    presentSlot();
    fillSimulationFiles();
    showState();
}

// Only sets the field's text; the field's own handler passes the path to gen_ and renews the
// state.
void ReportGenerate::browseTemplate() {
    if (!s_.ui) return;
    FileChoice c;
    c.title = "Get template";
    c.filter = "Wordfile (*.docx)|*.docx|All files (*.*)|*.*";
    c.folder = gen_.Folder();
    const std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    // A cancelled dialog changes nothing.
    if (!f || f->empty()) return;
    TempletFileName->setText(Q(f->string()));
}

// Asks for a file name and returns true only when the instruction was written. selectDefinition,
// generate and reject rely on false to mean that the changes are still unsaved, whether by
// cancelling, by failure or because no dialog is available.
bool ReportGenerate::save() {
    if (!s_.ui) return false;
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = "Lagra Rapport";
    c.filter = "KD7Rapport (*.KD7Report)|*.KD7Report|Alla filer (*.*)|*.*";
    c.folder = gen_.Folder();
    c.suggestedName = gen_.Name().empty() ? ReportGenerator::kNewName + ".KD7Report" : gen_.Name() + ".KD7Report";
    std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return false;
    // A typed "Year" is stored as "Year.KD7Report"; a name that already has an extension is left
    // as typed.
    if (!f->has_extension()) f->replace_extension(".KD7Report");
    std::string why;
    if (!gen_.SaveAs(*f, &why)) {
        s_.ui->message(why, "KD7", MessageIcon::Warning);
        return false;
    }
    // Puts the new file into the list and renews the buttons, now that the state of the definition
    // has changed.
    refreshList();
    return true;
}

// Opens the run window through s_.openRun. With `run` false it asks nothing and starts nothing;
// with `run` true it first offers to save, and starts the run if gen_.CanGenerate() agrees.
void ReportGenerate::generate(bool run) {
    if (!s_.openRun) return;
    if (run && gen_.Unsaved() && s_.ui) {
        // The run reads the definition from its file: changes not yet saved
        // would silently be left out of the report.
        const int a = s_.ui->ask(text(9112, "The report instruction has changes that are not saved. Save them "
                                            "before the report is made?"),
                                 "KD7", Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) return;
        // Answering no goes on to the run, which then works from the instruction as it was last
        // saved.
        if (a == AnswerYes && !save()) return;
    }
    const bool have = gen_.State().generateEnabled;
    // Without a usable instruction both paths are passed empty, so the window opens with nothing
    // filled in. CanGenerate is asked after the save above, which may have changed its answer.
    s_.openRun(have ? gen_.DefinitionFile() : std::filesystem::path(),
               have ? std::filesystem::path(gen_.Definition().templateFile) : std::filesystem::path(),
               run && gen_.CanGenerate());
}

void ReportGenerate::printAll() {
    if (!s_.ui) return;
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = text(9116, "All report variables");
    c.filter = "Text (*.txt)|*.txt|All files (*.*)|*.*";
    c.folder = gen_.Folder();
    c.suggestedName = "av.txt";
    const std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return;
    try {
        // The variables are written with the values of the present sources, or with an empty
        // ReportSources when no provider was given.
        catalogue_.PrinttofileAllVariables(*f, s_.sources ? s_.sources() : ReportSources{});
    } catch (const KD7Error& e) {
        s_.ui->message(e.what(), "KD7", MessageIcon::Warning);
    }
}

// Escape and the window's close button arrive here as well as the Cancel button, since QDialog
// sends them through reject(). Returning without calling the base keeps the window open with its
// changes.
void ReportGenerate::reject() {
    if (gen_.Unsaved() && s_.ui) {
        const int a = s_.ui->ask(text(9111, "Do you want to save the changes of the report instruction?"), "KD7",
                                 Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) return;
        if (a == AnswerYes && !save()) return;
    }
    QDialog::reject();
}

// ---- Variables ----

void ReportGenerate::showVariables() {
    // Both lists are built again each time the page is opened, so they match the definition even
    // if another instruction was chosen in between.
    fillVariableRows();
    fillDiagrams();
    stack_->setCurrentIndex(1);
}

void ReportGenerate::fillVariableRows() {
    VariableList->clear();
    for (const std::string& r : vars_.Rows()) VariableList->addItem(Q(r));
}

// Opens the selection page for a new variable or for the current row. The work is begun in vars_
// first; then the controls are set from it, and refreshValue last reads them back to show the
// value.
void ReportGenerate::openSelection(bool edit) {
    if (edit) {
        const int row = VariableList->currentRow();
        std::string why;
        // A current row of -1 is passed as no row, so vars_ can explain in `why` that nothing was
        // chosen. The page is not changed when it refuses.
        if (!vars_.BeginEdit(row >= 0 ? std::optional<int>(row) : std::nullopt, &why, s_.text)) {
            if (s_.ui) s_.ui->message(why);
            return;
        }
    } else {
        vars_.BeginAdd();
        typeClicked(0);
    }
    showFrames();
    {
        // Setting the decimals would otherwise run refreshValue before all controls are set, and
        // it would read the old ones back into vars_.choices. AddSort is not blocked but is set
        // last, when the groups and decimals are already right.
        const QSignalBlocker b5(NrOfDigChoise);
        Choose(Timeop, vars_.choices.part);
        Choose(DirectionOption, vars_.choices.part);
        Choose(Squar, vars_.choices.area);
        Choose(SquarX, vars_.choices.area);
        Choose(PowerType, vars_.choices.kind);
        Choose(SortO, vars_.choices.sort);
        NrOfDigChoise->setCurrentIndex(vars_.choices.decimals);
        AddSort->setChecked(edit ? vars_.choices.addSort : true);
    }
    {
        // The name is loaded, not typed: without the blocker vars_.NameChanged would be told of a
        // change.
        const QSignalBlocker b(MyVariableName);
        MyVariableName->setText(Q(vars_.EditedName()));
    }
    VariableTypeList->setCurrentRow(vars_.Type());
    if (vars_.SelectedEntry() >= 0) VariableListIn->setCurrentRow(vars_.SelectedEntry());
    // OK begins disabled. Typing a name or clicking an entry asks vars_.OkEnabled() again.
    VariableOk->setEnabled(false);
    refreshValue();
    stack_->setCurrentIndex(2);
}

// Functions are edited on a page of their own, so for them just the Edit button is shown and the
// lists are left as they are. For other types the sub types are listed and then the entries.
void ReportGenerate::typeClicked(int row) {
    vars_.ClickType(row);
    EditFunk->setVisible(vars_.FunctionsShown());
    if (vars_.FunctionsShown()) return;
    {
        const QSignalBlocker b(VariableSub1TypeList);
        VariableSub1TypeList->clear();
        for (const std::string& n : vars_.SubTypes()) VariableSub1TypeList->addItem(worded(n));
        VariableSub1TypeList->setVisible(!vars_.SubTypes().empty());
        if (vars_.SubType() >= 0) VariableSub1TypeList->setCurrentRow(vars_.SubType());
    }
    // A row of -1 means that no sub type was clicked: the entries are listed for the sub type
    // vars_ already has.
    subTypeClicked(-1);
}

void ReportGenerate::subTypeClicked(int row) {
    if (row >= 0) vars_.ClickSubType(row);
    VariableDescription->setText(Q(TextWith(s_.text, 18354, "Select from %1", {worded(vars_.ListGroup()).toStdString()})));
    const QSignalBlocker b(VariableListIn);
    VariableListIn->clear();
    for (const std::string& n : vars_.Entries()) VariableListIn->addItem(Q(variableShown(n)));
    if (vars_.SelectedEntry() >= 0) VariableListIn->setCurrentRow(vars_.SelectedEntry());
    // A new list of entries withdraws the earlier approval, and the help sentence belonged to the
    // entry that was on show.
    VariableOk->setEnabled(false);
    HelpView->hide();
}

// The order counts. vars_ must know the entry before showFrames asks which choices it offers, and
// the frames must be settled before refreshValue decides which groups to read.
void ReportGenerate::entryClicked(int row) {
    vars_.ClickEntry(row);
    showFrames();
    VariableOk->setEnabled(vars_.OkEnabled());
    refreshValue();
    if (AutoSetMallName->isChecked()) automaticName();
}

void ReportGenerate::showFrames() {
    // The choices the variable's kind offers: facade values by direction,
    // time-dependent results as power or energy.
    const ReportVariablePanel::Frames& fr = vars_.Shown();
    // Time-dependent results offer power and energy only.
    for (int i = 2; i < 4; ++i) PowerType->button(i)->setVisible(!fr.timeDependent);
    // The time part and the direction are one number in vars_.choices, so both groups are set from
    // it, and Choose limits it for the shorter one.
    Choose(Timeop, vars_.choices.part);
    Choose(DirectionOption, vars_.choices.part);
    Choose(Squar, vars_.choices.area);
    Choose(SquarX, vars_.choices.area);
    // With the last two kinds hidden for time-dependent results, a kept choice of 2 or 3 is
    // brought down to 1. Otherwise a button that cannot be seen would be the checked one.
    Choose(PowerType, fr.timeDependent ? std::min(vars_.choices.kind, 1) : vars_.choices.kind);
    // A value given by direction uses the direction frame in place of the time frame, also when it
    // depends on time.
    Timeopf->setVisible(fr.timeDependent && !fr.direction);
    Direction->setVisible(fr.direction);
    Timedepframe->setVisible(fr.timeDependent);
    SortTypeF->setVisible(fr.timeDependent);
    IndataShow->setVisible(fr.indata);
    SortTypeFX->setVisible(fr.sortTypeX);
}

// Runs after a change of choice: it copies the controls into vars_.choices, renames the units, and
// shows the value those choices give. Controls that are set by code must therefore be set before
// it is called.
void ReportGenerate::refreshValue() {
    // The time part, or the facade direction when that frame shows.
    vars_.choices.part = Chosen(vars_.Shown().direction ? DirectionOption : Timeop);
    vars_.choices.area = Chosen(vars_.Shown().indata ? SquarX : Squar);
    vars_.choices.kind = Chosen(PowerType);
    vars_.choices.sort = Chosen(SortO);
    // The index is -1 when nothing is selected; that counts as no decimals.
    vars_.choices.decimals = std::max(0, NrOfDigChoise->currentIndex());
    vars_.choices.addSort = AddSort->isChecked();
    // Unit captions follow the per-m² and power/energy choices.
    const bool perM2 = vars_.choices.area == 0, power = vars_.choices.kind == 0;
    // The captions are put together from the choices: energy per m² gives "kWh/m2" on the second
    // button, and total power gives "kW". An "h" is added for every kind other than the first.
    const char* units[4] = {"W", "kW", "MW", "GW"};
    for (int i = 0; i < 4; ++i)
        SortO->button(i)->setText(QString(units[i]) + (power ? "" : "h") + (perM2 ? "/m2" : ""));
    // The value is worked out from the present sources, or from empty ones if there is no
    // provider. An exception ends up as text in the value field, so the user sees the reason where
    // the value would have been.
    try {
        const ReportSources sources = s_.sources ? s_.sources() : ReportSources{};
        const std::string value = vars_.PresentValue(sources);
        PresentValue->setText(Q(value));
        ShowSort->setText(Q(vars_.UnitText(sources)));
        // The help sentence with the value in the form chosen, while asked for.
        const std::string help = vars_.HelpOfChosen();
        const bool helpShown = HelpInfo->isChecked() && !help.empty();
        if (helpShown) {
            HelpText0->setPlainText(Q(help));
            // The quotation marks make blanks at the start or end of the value visible.
            HelpText1->setText(Q("\"" + value + "\""));
        }
        HelpView->setVisible(helpShown);
    } catch (const std::exception& e) {
        PresentValue->setText(Q(e.what()));
        HelpView->hide();
    }
    // Lets the name follow the choices while the automatic naming is ticked. Setting the name does
    // not lead back here, because its handler deals with the name and the OK button alone.
    if (AutoSetMallName->isChecked()) automaticName();
}

void ReportGenerate::variableOk() {
    std::string why;
    // vars_.Ok may put a question through the callback before it stores; without a dialog the
    // answer is no. Nothing is stored when it returns false, and a message follows only if it gave
    // a reason.
    const bool stored = vars_.Ok(
        S(MyVariableName->text()), &why,
        [this](const std::string& q) { return s_.ui && s_.ui->yes(q, text(19623, "Question"), false); }, s_.text);
    if (!stored) {
        if (!why.empty() && s_.ui) s_.ui->message(why);
        VariableOk->setEnabled(vars_.OkEnabled());
        return;
    }
    // Calculates the held value of the stored variable at once, so that a chart drawn next does
    // not show the former value.
    holdStored(vars_.LastStored());
    fillVariableRows();
    stack_->setCurrentIndex(1);
}

// Shows the numbers, description, value and code of a row. With no row, as after the list is
// emptied, or with no details for the row, the labels are cleared and the code field is disabled.
void ReportGenerate::showDetails(int row) {
    const std::optional<ReportVariablePanel::Details> d =
        row >= 0 ? vars_.DetailsOf(row, s_.sources ? s_.sources() : ReportSources{}) : std::nullopt;
    NameOfVar->setText(d ? Q(d->name) : QString());
    variabnr->setText(d ? Q(d->number) : QString());
    Varename->setText(d ? Q(d->description) : QString());
    MytValue->setText(d ? Q(d->value) : QString());
    // The field keeps what is being typed; only a new row sets it.
    if (!d || statusr->text() != Q(d->code)) statusr->setText(d ? Q(d->code) : QString());
    statusr->setEnabled(d.has_value());
}

void ReportGenerate::codeTyped(const QString& code) {
    const int row = VariableList->currentRow();
    // A code that vars_ does not take changes nothing else; the typed text stays in the field for
    // the user to go on with.
    if (!vars_.SetCode(row, S(code))) return;
    // The held value follows the new form, as when the variable is stored.
    holdStored(row + 1);
    // Only the text of this row is replaced. Filling the whole list again would drop the current
    // row, and the code field would be cleared and disabled in the middle of typing.
    if (QListWidgetItem* item = VariableList->item(row)) item->setText(Q(vars_.Rows()[static_cast<std::size_t>(row)]));
    showDetails(row);
}

void ReportGenerate::deleteVariable() {
    const int row = VariableList->currentRow();
    const std::optional<int> v = row >= 0 ? vars_.VariableOfRow(row) : std::nullopt;
    if (!v) {
        if (s_.ui) s_.ui->message(text(19624, "You must first select a variabel"));
        return;
    }
    if (!s_.ui || !s_.ui->yes(vars_.DeleteQuestion(*v, s_.text), text(19625, "DELETE"), false)) return;
    // The held values are kept by position, in step with the definition's variables. After index 2
    // is deleted, the old index 3 is index 2, so the same position is erased from each held slot;
    // a slot too short to have it is left alone.
    vars_.Delete(*v);
    // The held values follow the renumbering.
    for (ReportSlot& slot : held_.held)
        if (*v < static_cast<int>(slot.variables.size())) slot.variables.erase(slot.variables.begin() + *v);
    fillVariableRows();
}

// ---- Equations ----

void ReportGenerate::openEquations() {
    // Passes on the row that is current in the list of entries, so the editor can open on the
    // equation chosen there.
    eqs_.Open(VariableListIn->currentRow());
    fillEquations();
    stack_->setCurrentIndex(3);
}

void ReportGenerate::fillEquations() {
    {
        const QSignalBlocker b(SelOper);
        SelOper->clear();
        for (const std::string& n : eqs_.Names()) SelOper->addItem(Q(n));
        // Equations are counted from 1, so equation 1 is row 0, and a current number of 0 gives
        // -1, which leaves the list without a choice.
        SelOper->setCurrentIndex(eqs_.Current() - 1);
    }
    // With no equations the fields for one are hidden, and the user meets the Add button first.
    const bool any = eqs_.Count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{SelOper, SelText, VaiableDef, PrValue, AddAPar})
        w->setVisible(any);
    DeleteOperation->setEnabled(eqs_.Shown() != nullptr);
    loadEquation();
}

// Fills the fields for the equation on show, or empties them if there is none. loading_ keeps the
// handlers from writing these texts back as edits, and the value is calculated once at the end
// when all the fields agree.
void ReportGenerate::loadEquation() {
    const UserEquation* e = eqs_.Shown();
    loading_ = true;
    SelText->setText(e ? Q(e->name) : QString());
    VaiableDef->setText(e ? Q(e->definition) : QString());
    sorttext->setText(e ? Q(e->sortText) : QString());
    loading_ = false;
    equationValue();
}

void ReportGenerate::equationValue() {
    const UserEquation* e = eqs_.Shown();
    if (!e) {
        PrValue->clear();
        return;
    }
    // The definition is evaluated while it is being typed, so it will often be incomplete; the
    // text of the exception then stands in the result field until the definition can be evaluated.
    try {
        PrValue->setText(Q(EquationValueText(gen_.Definition(), catalogue_, s_.sources ? s_.sources() : ReportSources{},
                                             *e)));
    } catch (const std::exception& x) {
        PrValue->setText(Q(x.what()));
    }
}

void ReportGenerate::insertParameter() {
    if (!s_.ui || !eqs_.Shown()) return;
    const std::vector<std::string> names = eqs_.ParameterNames();
    if (names.empty()) return;
    const std::optional<int> i = s_.ui->choose("Insert a parameter", "KD7", names, 0);
    // Covers both a cancelled choice and an index outside the list, since the index is used to
    // pick the name directly below.
    if (!i || *i < 0 || *i >= static_cast<int>(names.size())) return;
    // In place of the selection, or at the cursor.
    VaiableDef->insert(Q(names[static_cast<std::size_t>(*i)]));
    VaiableDef->setFocus();
}

void ReportGenerate::equationOk() {
    // Check returns a reason when something is wrong and nothing when all is well, so a value here
    // means that the panel stays open.
    if (const std::optional<std::string> why = eqs_.Check(s_.text)) {
        if (s_.ui) s_.ui->message(*why);
        return;
    }
    fillVariableRows();
    stack_->setCurrentIndex(1);
}

void ReportGenerate::showProperties() {
    {
        // Showing the held separator is not a choice: no warning for it.
        const QSignalBlocker b(SSignList);
        SSignList->setCurrentIndex(ReportGenerator::SeparatorIndex(gen_.Definition().separator));
    }
    stack_->setCurrentWidget(Propertyes);
}

void ReportGenerate::separatorChosen(int index) {
    if (index < 0) return;
    // The entry ends in " (NNN)", six characters, and what stands before them is the sign. An
    // entry of seven characters therefore gives a sign of one. Entries of another form in
    // SeparatorChoices would break the cut below.
    const std::string entry = S(SSignList->itemText(index));
    // The character is the entry's text before " (NNN)".
    const std::string sign = entry.substr(0, entry.size() - 6);
    // ChooseSeparator gives back a title when the sign clashes with a variable name, and nothing
    // otherwise. The title heads the warning.
    if (auto title = gen_.ChooseSeparator(sign); title && s_.ui)
        s_.ui->message(text(9121, "This sign is found in a variablename please change!"), *title,
                       MessageIcon::Warning);
    showState();
}

// The help page is reached from two different pages, so the present one is remembered first and
// HelpOk returns to it.
void ReportGenerate::showHelp(int button) {
    helpFrom_ = stack_->currentIndex();
    HelpTextr->setPlainText(Q(ReportHelpText(button, s_.text)));
    stack_->setCurrentWidget(HelpVieWP);
}

// The fields are copied into chooser_ before the page is shown, because their signals only report
// changes made since they were connected.
void ReportGenerate::openFolderChooser() {
    chooser_.drive = S(Drive->currentText());
    chooser_.url = S(Url->text());
    applyUnit();
    stack_->setCurrentWidget(SelecDir);
}

// Tries the chosen drive or address. The folder list is filled again even after a failure, so that
// it shows what chooser_ holds and not the folders of the unit before.
void ReportGenerate::applyUnit() {
    UrlOk->hide();
    std::string why;
    if (!chooser_.Apply(&why) && s_.ui) s_.ui->message(why, "KD7", MessageIcon::Warning);
    fillFolders();
}

void ReportGenerate::fillFolders() {
    Dirs->clear();
    // The way up is offered once a folder has been entered; with an empty folder there is no
    // parent to go to.
    if (!chooser_.Folder().empty()) Dirs->addItem("..");
    for (const std::string& n : chooser_.Subfolders()) Dirs->addItem(Q(n));
    TheResults->setText(Q(chooser_.Result()));
}

// ---- Template, names, held values ----

void ReportGenerate::editTemplate() {
    if (!gen_.TemplateUsable()) return;
    const std::filesystem::path file(gen_.Definition().templateFile);
    // The desktop opens the document in the user's own program; no command is made from the name.
    if (s_.openDocument && s_.openDocument(file)) return;
    // Reached both when there is no handler to open documents and when the handler reports
    // failure.
    if (s_.ui)
        s_.ui->message(text(9123, "The template could not be opened: ") + file.string(), "KD7", MessageIcon::Warning);
}

void ReportGenerate::copyVariableName() {
    const int row = VariableList->currentRow();
    if (row < 0) return;
    // A variable's template name, or an equation's name: both are reference names.
    std::string name;
    // The list shows the variables first and the equations after them, so an equation's index is
    // the row less the number of variables: with 5 variables, row 6 is equation index 1. A row
    // outside both copies nothing and leaves the clipboard as it was.
    if (const std::optional<int> v = vars_.VariableOfRow(row))
        name = gen_.Definition().variables[static_cast<std::size_t>(*v)].name;
    else if (const int e = row - static_cast<int>(gen_.Definition().variables.size());
             e >= 0 && e < static_cast<int>(gen_.Definition().equations.size()))
        name = gen_.Definition().equations[static_cast<std::size_t>(e)].name;
    else
        return;
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(Q(name));
}

void ReportGenerate::automaticName() {
    int kind = 0;
    for (int i = 0; i < 3; ++i)
        if (NameType[i]->isChecked()) kind = i;
    const std::string name = vars_.AutomaticName(kind);
    // When no name can be made, the one already in the field is kept. Otherwise setText also runs
    // the name's handler, which decides anew whether OK is enabled.
    if (name.empty()) return;
    MyVariableName->setText(Q(name));
}

// Starts held_ afresh with a single slot for the open project, which drops values received from
// other projects. The slot is added even if the calculation fails or no provider exists, so
// held_.held[0] can be used after this call. A failure leaves its text in the slot's message.
void ReportGenerate::presentSlot() {
    held_ = ReportReading{};
    ReportSlot present;
    if (s_.present) {
        try {
            present = s_.present(gen_.Definition());
        } catch (const std::exception& e) {
            present.message = e.what();
        }
    }
    present.name = "Present";
    held_.held.push_back(std::move(present));
}

void ReportGenerate::holdStored(int number) {
    // The number counts from 1, so the value belongs at number - 1. Numbers outside the definition
    // are ignored.
    if (number <= 0 || number > static_cast<int>(gen_.Definition().variables.size())) return;
    if (held_.held.empty()) presentSlot();
    const TemplateVariable& v = gen_.Definition().variables[static_cast<std::size_t>(number - 1)];
    std::vector<std::string>& row = held_.held[0].variables;
    // The row grows to the number of variables but is not shortened here. New places are empty
    // until their values are calculated.
    if (row.size() < gen_.Definition().variables.size()) row.resize(gen_.Definition().variables.size());
    try {
        row[static_cast<std::size_t>(number - 1)] =
            catalogue_.FormatedValueStatus(v.number, v.code, s_.sources ? s_.sources() : ReportSources{});
    } catch (const std::exception& e) {
        // The failure is kept as the value's text, so a problem with one variable shows in its own
        // place and does not stop the others.
        row[static_cast<std::size_t>(number - 1)] = e.what();
    }
}

// ---- Simulation files ----

void ReportGenerate::showSimulationFiles() {
    fillSimulationFiles();
    stack_->setCurrentWidget(ChoisRefFile);
}

void ReportGenerate::fillSimulationFiles() {
    const ReportDefinition& d = gen_.Definition();
    loading_ = true;
    Multireport->setChecked(d.multireport != 0);
    // Option 0 stands for the current project and option 1 for a reference file; a true
    // refFileOption means the first.
    RefFileOption[d.refFileOption ? 0 : 1]->setChecked(true);
    ReferenceFile->setText(Q(d.referenceFile));
    RefFileList->clear();
    for (const std::string& f : d.refFiles) RefFileList->addItem(Q(f));
    loading_ = false;
}

void ReportGenerate::chooseProject(bool reference) {
    if (!s_.ui) return;
    FileChoice c;
    c.title = text(220, "Open");
    c.filter = text(214, "KD7 files (*.kd7)|*.kd7|All files (*.*)|*.*");
    c.folder = gen_.Folder();
    const std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return;
    // Only the field is set for a reference: its handler stores the path in the definition. A file
    // to compare is added through gen_, and the list is renewed only if it was accepted.
    if (reference) {
        ReferenceFile->setText(Q(f->string()));
        return;
    }
    if (!gen_.AddSimulationFile(f->string())) return;
    fillSimulationFiles();
}

void ReportGenerate::deleteSimulation() {
    const int row = RefFileList->currentRow();
    if (row < 0 || !s_.ui) return;
    // The question is put together before the deletion, while the row still names the file in
    // question.
    if (!s_.ui->yes(gen_.DeleteSimulationQuestion(row, s_.text), text(19625, "DELETE"), false)) return;
    gen_.DeleteSimulationFile(row);
    fillSimulationFiles();
}

// Tells whether a reading may go ahead. An unchanged project passes at once; a refusal to save
// ends with a message and false; otherwise the outcome of the save decides.
bool ReportGenerate::offerToSaveProject() {
    if (!s_.projectChanged || !s_.projectChanged() || !s_.ui) return true;
    if (!s_.ui->yes(text(19626, "Do you want to save the simulation?"), text(19627, "Save the project"), true)) {
        s_.ui->message(text(19628, "No data reading"));
        return false;
    }
    // A save that was cancelled or failed (the save said why) reads nothing.
    return s_.saveProject && s_.saveProject();
}

void ReportGenerate::receiveData() {
    if (!s_.receive) return;
    if (!offerToSaveProject()) return;
    // One reading at a time: the button stays off until this one has ended.
    ReadData->setEnabled(false);
    LoadviewList->clear();
    stack_->setCurrentWidget(LoadView);
    // The reading is collected in a local object, so held_ keeps its former values while the work
    // goes on. An exception becomes one of the messages, and the button is enabled again in that
    // case too.
    ReportReading r;
    try {
        r = s_.receive(gen_.Definition());
    } catch (const std::exception& e) {
        r.messages.push_back(e.what());
    }
    ReadData->setEnabled(true);
    for (const std::string& line : r.loadView) LoadviewList->addItem(Q(line));
    if (s_.ui)
        for (const std::string& m : r.messages) s_.ui->message(m, "KD7", MessageIcon::Warning);
    // The messages have been shown by now and are emptied before the reading is kept.
    r.messages.clear();
    // A reading that brought no values does not replace the earlier ones, so charts can still be
    // drawn from those.
    if (!r.held.empty()) held_ = std::move(r);
}

// ---- Diagrams ----

void ReportGenerate::fillDiagrams() {
    DiagramList->clear();
    for (const std::string& r : graphs_.Rows()) DiagramList->addItem(Q(r));
    // The new list has no chosen row, so there is nothing to delete until a diagram is clicked.
    DiagramListDel->setEnabled(false);
}

void ReportGenerate::openGraphPanel(bool edit) {
    if (edit) {
        const int row = DiagramList->currentRow();
        std::string why;
        // No current row is passed as no row, and graphs_ explains the refusal in `why`; the panel
        // then does not open.
        if (!graphs_.BeginEdit(row >= 0 ? std::optional<int>(row) : std::nullopt, &why, s_.text)) {
            if (s_.ui) s_.ui->message(why);
            return;
        }
    } else {
        graphs_.BeginAdd();
    }
    {
        const QSignalBlocker b(Graphlist);
        Graphlist->clear();
        for (const std::string& f : gen_.DiagramFiles()) Graphlist->addItem(Q(f));
        if (edit) {
            // The last row that bears the diagram's file name.
            for (int i = Graphlist->count() - 1; i >= 0; --i)
                if (S(Graphlist->item(i)->text()) == graphs_.Draft().name) {
                    // Searched from the end, so the first match met is the last row with that
                    // name.
                    Graphlist->setCurrentRow(i);
                    break;
                }
        }
    }
    {
        const QSignalBlocker b(MyName);
        MyName->setText(edit ? Q(graphs_.Draft().mallName) : QString());
    }
    // Neither filling the list nor setting the name counts as a choice by the user; a click on a
    // file or a free name typed later enables OK.
    GraphOk->setEnabled(false);
    stack_->setCurrentWidget(GraphSelectPanel);
}

void ReportGenerate::graphNameTyped(const QString& typed) {
    // Typing only ever enables OK, and only once a file is chosen and the
    // name is no other variable's or diagram's.
    if (!Graphlist->currentItem() || !Graphlist->currentItem()->isSelected()) return;
    // The name must differ from those of all variables and diagrams, compared exactly. The diagram
    // being edited is among them, so typing its own name again leaves the button as it was.
    const std::string name = S(typed);
    const ReportDefinition& d = gen_.Definition();
    for (const TemplateVariable& v : d.variables)
        if (v.name == name) return;
    for (const ReportDiagram& g : d.diagrams)
        if (g.mallName == name) return;
    GraphOk->setEnabled(true);
}

void ReportGenerate::graphOk() {
    QListWidgetItem* file = Graphlist->currentItem();
    std::string why;
    // The deciding test: Accept gets the name and the file, with an empty string if no file is
    // current. If it refuses, the panel stays open with what was entered.
    if (!graphs_.Accept(S(MyName->text()), file ? S(file->text()) : std::string(), &why, s_.text)) {
        if (!why.empty() && s_.ui) s_.ui->message(why);
        return;
    }
    fillDiagrams();
    stack_->setCurrentIndex(1);
}

void ReportGenerate::deleteDiagram() {
    const int row = DiagramList->currentRow();
    if (row < 0 || !s_.ui) return;
    if (s_.ui->yes(graphs_.DeleteQuestion(row, s_.text), text(19635, "Delete"), false)) graphs_.Delete(row);
    // Filled again whatever the answer was, which also clears the chosen row and disables the
    // Delete button.
    fillDiagrams();
}

// Loads the chart for the file chosen in the list, or for the draft's own file if none is current,
// and puts the report's held values into it. Both the test drawing and the designer start from
// here. Returns nothing if there is no file or it cannot be loaded; `path`, when given, is set
// only on success.
std::optional<DiagramChart> ReportGenerate::chosenChart(std::filesystem::path* path) {
    QListWidgetItem* item = Graphlist->currentItem();
    const std::string file = item ? S(item->text()) : graphs_.Draft().name;
    if (file.empty()) return std::nullopt;
    std::string why;
    std::optional<DiagramChart> chart = LoadDiagramChart(gen_.Folder() / file, why, s_.text);
    if (!chart) {
        if (s_.ui) s_.ui->message(why, "KD7", MessageIcon::Warning);
        return std::nullopt;
    }
    // The held values may not have been calculated yet; SetDataToGraph needs at least the slot of
    // the open project.
    if (held_.held.empty()) presentSlot();
    SetDataToGraph(chart->graph, gen_.Definition(), held_);
    if (path) *path = gen_.Folder() / file;
    return chart;
}

void ReportGenerate::testChart() {
    std::optional<DiagramChart> chart = chosenChart();
    if (!chart || !s_.ui) return;
    // The order of the next steps matters: draw gives the chart its designed size, the copy is
    // taken at that size, and only then is the chart fitted to the box in the panel.
    mschart->draw(chart->graph, chart->legends, *s_.ui);
    // The same picture a report receives for this diagram, then shown in the box.
    mschart->copyToClipboard();
    mschart->setGeometry(Picture2->rect());
}

void ReportGenerate::graphOptions() {
    if (!s_.ui || !s_.settings) return;
    // One designer at a time: if it is already open it is brought to the front, and the chart is
    // not loaded again.
    if (designer_) {
        designer_->raise();
        return;
    }
    std::filesystem::path file;
    std::optional<DiagramChart> chart = chosenChart(&file);
    if (!chart) return;
    // The designer shows the chart with the report's values, over the
    // generator: the panel waits for it, and what it saves comes back here.
    designer_ = new GraphOption(*s_.ui, *s_.settings, this);
    designer_->setObjectName("GraphOption");
    designer_->Translate([this](int n) { return s_.text ? s_.text(n) : std::string(); });
    designer_->setAttribute(Qt::WA_DeleteOnClose);
    designer_->setWindowFlag(Qt::Window);
    designer_->setWindowModality(Qt::WindowModal);
    // The filter is how the generator learns that the designer is closing; eventFilter acts on its
    // Close event.
    designer_->installEventFilter(this);
    // The chart is moved in and the file name set before InitMe runs, and the window is shown
    // after that, so it opens with the chart in place.
    designer_->graph() = std::move(chart->graph);
    designer_->legends() = std::move(chart->legends);
    designer_->DiagramFileName = file;
    designer_->InitMe();
    designer_->show();
    designer_->raise();
}

bool ReportGenerate::eventFilter(QObject* watched, QEvent* event) {
    if (designer_ && watched == designer_ && event->type() == QEvent::Close) {
        // The saved file is read while the designer still exists; it is set to delete itself once
        // it has closed.
        const std::optional<std::filesystem::path> saved = designer_->savedFile();
        // Counted once, whatever follows the close.
        designer_->removeEventFilter(this);
        designerClosed(saved);
    }
    // The event is passed on and not consumed, so the designer goes on closing as usual.
    return QDialog::eventFilter(watched, event);
}

void ReportGenerate::designerClosed(const std::optional<std::filesystem::path>& saved) {
    // Closed without saving: the panel keeps what it had.
    if (!saved || stack_->currentWidget() != GraphSelectPanel) return;
    std::error_code ec;
    // Both folders are brought to their canonical form before they are compared, so that a
    // symbolic link or a ".." in one of the paths does not make the same folder look like two.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(gen_.Folder(), ec);
    const std::filesystem::path where = std::filesystem::weakly_canonical(saved->parent_path(), ec);
    // A diagram names its file in the reports folder; a chart saved elsewhere cannot be one.
    if (ec || where != folder) {
        if (s_.ui)
            s_.ui->message(text(9247, "The chart was saved outside the reports folder, so a report cannot use it: ") +
                               saved->string(),
                           "KD7", MessageIcon::Warning);
        return;
    }
    // Reads the folder again first, so that a chart saved under a new name is among the files
    // listed below.
    gen_.Refresh();
    const QString name = QString::fromStdString(saved->filename().string());
    const QSignalBlocker b(Graphlist);
    Graphlist->clear();
    for (const std::string& f : gen_.DiagramFiles()) Graphlist->addItem(Q(f));
    // Picks the saved file the same way openGraphPanel picks the diagram's file: from the end,
    // stopping at the first match. If the name is not listed, no row is chosen and OK keeps its
    // state.
    for (int i = Graphlist->count() - 1; i >= 0; --i)
        if (Graphlist->item(i)->text() == name) {
            Graphlist->setCurrentRow(i);
            // As a click on the file: OK may store it.
            GraphOk->setEnabled(true);
            break;
        }
}

}  // namespace kd7
