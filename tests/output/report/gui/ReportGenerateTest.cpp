// The report generator window offscreen, opened from the main window's
// launcher as a user opens it: an empty reports folder, an instruction
// whose file was deleted, a template path that is corrected; the variable
// panel's type choice, name check and renumbering; the equation editor's
// numbering and name check; unsaved changes asked about on closing; and
// "Generate" running the saved instruction in the run window; the
// properties panel's separator choice; the help panel; the report folder
// chosen through the folder chooser and its "Url" box.
#include "output/report/gui/ReportGenerate.h"

#include "DesktopFixture.h"
#include "LanguageWords.h"
#include "DocxFixture.h"

#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"
#include "output/report/gui/ReportDocumentWindow.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "settings/folders/Adress.h"

#include "results/charts/ChartDefinition.h"
#include "results/charts/ChartFile.h"
#include "results/charts/LegendStyles.h"
#include "results/gui/charts/GraphOption.h"
#include "output/report/ReportDiagramChart.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct GeneratorDesktop : test::DesktopOverSession {
    fs::path reports;
    std::vector<std::string> opened;
    bool openResult = true;
    void SetUp() override {
        openWithDesktop = [this](const std::string& f) {
            opened.push_back(f);
            return openResult;
        };
        DesktopOverSession::SetUp();
        reports = tmp / "reports";
        fs::create_directories(reports);
        session->services().settings.Adress().Reports()->Dir = reports.string();
    }
    ReportGenerate* open() {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_5");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        b->click();
        return qobject_cast<ReportGenerate*>(main->programWindow("ReportGenerate"));
    }
    template <class W>
    static W* child(QWidget* w, const char* name) {
        W* c = w->findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void shot(QWidget* w, const char* name) {
        QDir().mkpath(QString(KD7_TEST_OUTPUT_DIR));
        EXPECT_TRUE(w->grab().save(QDir(QString(KD7_TEST_OUTPUT_DIR)).filePath(name)));
    }
    static void click(QListWidget* l, int row) {
        l->setCurrentRow(row);
        emit l->itemClicked(l->item(row));
    }
};

TEST_F(GeneratorDesktop, InstructionListTemplateAndMissingFiles) {
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = child<QListWidget>(w, "InstrucFileList");
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(child<QLabel>(w, "SelectHelp")->text(), "Add a new report by pressing the new button above!");
    shot(w, "ReportGenerate_empty.png");
    w->close();

    ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, reports / "one.KD7Report"));
    ASSERT_TRUE(SaveReportDefinition(d, reports / "two.KD7Report"));
    w = open();
    ASSERT_NE(w, nullptr);
    list = child<QListWidget>(w, "InstrucFileList");
    ASSERT_EQ(list->count(), 2);
    auto* generate = child<QPushButton>(w, "GenerateW");
    auto* edit = child<QPushButton>(w, "Edit");
    auto* templ = child<QLineEdit>(w, "TempletFileName");
    click(list, 0);
    EXPECT_TRUE(edit->isEnabled());
    // A template path to a missing file: no generating until it is corrected.
    templ->setText(QString::fromStdString((tmp / "t.docx").string()));
    EXPECT_FALSE(generate->isEnabled());
    shot(w, "ReportGenerate_missing_template.png");
    WriteFileAtomic(tmp / "t.docx", ZipParts(test::DocxParts(test::Para({"Area AreaV"}))));
    templ->setText(QString::fromStdString((tmp / "t.docx").string()) + " ");
    EXPECT_TRUE(generate->isEnabled());
    // "two" deleted behind the window's back.
    fs::remove(reports / "two.KD7Report");
    // The template change of "one" is asked about first: Cancel stays with "one".
    ui.scriptAnswer(AnswerCancel);
    click(list, 1);
    EXPECT_TRUE(ui.saidContaining("Do you want to save the changes of the report instruction?"));
    EXPECT_TRUE(edit->isEnabled());
    ui.scriptAnswer(AnswerNo);
    click(list, 1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(generate->isEnabled());
    // The instruction's file is gone: that is what the window says, with the file below.
    EXPECT_EQ(child<QLabel>(w, "InstLabel_0")->text(), "The report instruction cannot be read");
    EXPECT_EQ(child<QLabel>(w, "InstLabel_2")->text(), "File:");
    shot(w, "ReportGenerate_deleted_instruction.png");

    // "Print all" writes the all-variables file where the user chooses; a
    // cancelled choice writes nothing.
    ui.scriptCancel();
    child<QPushButton>(w, "printall")->click();
    EXPECT_FALSE(fs::exists(tmp / "av.txt"));
    ui.scriptText((tmp / "av.txt").string());
    child<QPushButton>(w, "printall")->click();
    ASSERT_TRUE(fs::exists(tmp / "av.txt"));
    const Bytes av = ReadFileBytes(tmp / "av.txt");
    // It opens with the first group, named in the window's language where it has texts.
    const std::string all(av.begin(), av.end());
    EXPECT_TRUE(all.rfind("Indata\n", 0) == 0 || all.rfind("Input\n", 0) == 0) << all.substr(0, 40);
}

TEST_F(GeneratorDesktop, VariablesEquationsSaveAndGenerate) {
    WriteFileAtomic(tmp / "t.docx", ZipParts(test::DocxParts(test::Para({"Value Mine and Twice"}))));
    ReportDefinition d;
    d.templateFile = (tmp / "t.docx").string();
    ReportDiagram g;
    g.mallName = "Chart";
    d.diagrams.push_back(g);
    ASSERT_TRUE(SaveReportDefinition(d, reports / "r.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    child<QPushButton>(w, "Edit")->click();
    auto* stack = child<QStackedWidget>(w, "Panels");
    EXPECT_EQ(stack->currentWidget()->objectName(), "FrameVariable");
    auto* add = child<QPushButton>(w, "VariableListAdd");
    auto* types = child<QListWidget>(w, "VariableTypeList");
    auto* entries = child<QListWidget>(w, "VariableListIn");
    auto* name = child<QLineEdit>(w, "MyVariableName");
    auto* ok = child<QPushButton>(w, "VariableOk");
    auto* rows = child<QListWidget>(w, "VariableList");

    // A main type without sub-types fills the list, yet OK waits.
    add->click();
    click(types, 1);
    EXPECT_GT(entries->count(), 0);
    EXPECT_FALSE(child<QListWidget>(w, "VariableSub1TypeList")->isVisibleTo(w));
    EXPECT_FALSE(ok->isEnabled());
    shot(w, "ReportGenerate_variable_panel.png");
    // A name a diagram has: refused, nothing stored.
    click(entries, 0);
    EXPECT_TRUE(ok->isEnabled());
    name->setText("Chart");
    ok->click();
    EXPECT_TRUE(ui.saidContaining("Name (Chart) already exist!"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(rows->count(), 0);
    // Three variables, the second deleted: the third becomes number 2.
    for (const char* n : {"Mine", "Other", "Third"}) {
        name->setText(n);
        click(entries, 0);
        ok->click();
        if (std::string(n) != "Third") add->click(), click(types, 1);
    }
    ASSERT_EQ(rows->count(), 3);
    rows->setCurrentRow(1);
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(w, "VariableListdel")->click();
    ASSERT_EQ(rows->count(), 2);
    EXPECT_TRUE(rows->item(1)->text().startsWith("Third - "));
    EXPECT_EQ(w->model().Definition().variables[1].name, "Third");

    // Equations: add 1 and 2, delete 1, add again: a second "NewVar2".
    add->click();
    click(types, 3);
    auto* editFunk = child<QPushButton>(w, "EditFunk");
    ASSERT_TRUE(editFunk->isVisibleTo(w));
    editFunk->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "EquationView");
    auto* addEq = child<QPushButton>(w, "AddOperation");
    auto* sel = child<QComboBox>(w, "SelOper");
    addEq->click();
    addEq->click();
    sel->setCurrentIndex(0);
    emit sel->activated(0);
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(w, "DeleteOperation")->click();
    addEq->click();
    ASSERT_EQ(sel->count(), 2);
    EXPECT_EQ(sel->itemText(0), "NewVar2");
    EXPECT_EQ(sel->itemText(1), "NewVar2");
    child<QPushButton>(w, "EquationViewOk")->click();
    EXPECT_TRUE(ui.saidContaining("you have to change the name of parameter nr 1 (NewVar2) it is used."));
    EXPECT_EQ(stack->currentWidget()->objectName(), "EquationView");
    // Typing evaluates at once; a half-typed expression says what is wrong there.
    auto* def = child<QLineEdit>(w, "VaiableDef");
    auto* value = child<QLineEdit>(w, "PrValue");
    const std::size_t said = ui.said().size();
    QTest::keyClicks(child<QLineEdit>(w, "SelText"), "x");
    def->clear();
    QTest::keyClicks(def, "(Mine");
    EXPECT_TRUE(value->text().contains("Unmatched nr of sign ( and )")) << value->text().toStdString();
    EXPECT_EQ(ui.said().size(), said);
    // "Insert a parameter" offers the variables and the other equations.
    ui.scriptAnswer(0);
    child<QPushButton>(w, "AddAPar")->click();
    EXPECT_EQ(def->text(), "(MineMine");
    def->backspace(), def->backspace(), def->backspace(), def->backspace();
    QTest::keyClicks(def, ")*2");
    EXPECT_FALSE(value->text().contains("Unmatched"));
    shot(w, "ReportGenerate_equations.png");
    child<QLineEdit>(w, "SelText")->setText("Twice");
    emit child<QLineEdit>(w, "SelText")->textEdited("Twice");
    child<QPushButton>(w, "EquationViewOk")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "FrameVariable");
    EXPECT_EQ(rows->count(), 4);  // two variables, two equations

    // "Generate" with unsaved changes: saved first, then run.
    child<QPushButton>(w, "FrameVariableOK")->click();
    ui.scriptAnswer(AnswerYes);
    ui.scriptText((reports / "r.KD7Report").string());
    child<QPushButton>(w, "GenerateW")->click();
    const ReportDefinitionRead back = OpenReportDefinition(reports / "r.KD7Report");
    ASSERT_TRUE(back.definition);
    ASSERT_EQ(back.definition->variables.size(), 2u);
    EXPECT_EQ(back.definition->equations.size(), 2u);
    EXPECT_EQ(back.definition->equations[1].name, "Twice");
    auto* run = qobject_cast<ReportDocumentWindow*>(main->programWindow("ReportDocumentWindow"));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->lastRun().generation.ok) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_FALSE(w->model().Unsaved());
    const DocxDocument doc = DocxDocument::Open(run->lastRun().generation.report);
    const std::string para = doc.Paragraphs("word/document.xml")[0];
    EXPECT_EQ(para.find("Mine"), std::string::npos) << para;
    EXPECT_EQ(para.find("Twice"), std::string::npos) << para;
}

TEST_F(GeneratorDesktop, ClosingWithUnsavedChangesAsks) {
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "InstrucFileNew")->click();
    // Right after "New" there is nothing to lose.
    const std::size_t before = ui.said().size();
    w->reject();
    EXPECT_EQ(ui.said().size(), before);
    w = open();
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "InstrucFileNew")->click();
    child<QLineEdit>(w, "ReportName")->setText("Other.docx");
    ui.scriptAnswer(AnswerCancel);
    w->reject();
    EXPECT_TRUE(ui.saidContaining("Do you want to save the changes of the report instruction?"));
    EXPECT_EQ(main->programWindow("ReportGenerate"), w);
    // Yes, then the file dialog cancelled: still open, nothing written.
    ui.scriptAnswer(AnswerYes);
    ui.scriptCancel();
    w->reject();
    EXPECT_EQ(main->programWindow("ReportGenerate"), w);
    EXPECT_TRUE(fs::is_empty(reports));
    ui.scriptAnswer(AnswerYes);
    ui.scriptText((reports / "kept.KD7Report").string());
    w->reject();
    const ReportDefinitionRead back = OpenReportDefinition(reports / "kept.KD7Report");
    ASSERT_TRUE(back.definition);
    EXPECT_EQ(back.definition->reportName, "Other.docx");
}

TEST_F(GeneratorDesktop, PropertiesSeparatorWarnsAndSaving) {
    ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, reports / "one.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    QAction* props = w->findChild<QAction*>("MNUProperties");
    QAction* saveItem = w->findChild<QAction*>("MNUSaveRIF");
    ASSERT_NE(props, nullptr);
    ASSERT_NE(saveItem, nullptr);
    const std::size_t before = ui.said().size();
    props->trigger();
    auto* stack = child<QStackedWidget>(w, "Panels");
    auto* panel = child<QWidget>(w, "Propertyes");
    auto* list = child<QComboBox>(w, "SSignList");
    EXPECT_EQ(stack->currentWidget(), panel);
    // The held separator is shown without a warning.
    EXPECT_EQ(list->currentText(), QString::fromUtf8("\u00a4 (164)"));
    EXPECT_EQ(ui.said().size(), before);
    EXPECT_TRUE(saveItem->isEnabled());

    // "0" is in the variable's code string: warned, saving disabled.
    list->setCurrentIndex('0' - 33);
    ASSERT_GT(ui.said().size(), before);
    EXPECT_EQ(ui.said().back().text, "This sign is found in a variablename please change!");
    EXPECT_EQ(ui.said().back().title, "Codestring of variable nr 1");
    EXPECT_FALSE(saveItem->isEnabled());
    shot(w, "ReportGenerate_properties_separator.png");

    // "#" is in no text: saving again, and the file keeps the new separator.
    list->setCurrentIndex('#' - 33);
    EXPECT_TRUE(saveItem->isEnabled());
    child<QPushButton>(w, "PropertyesOK")->click();
    EXPECT_EQ(stack->currentIndex(), 0);
    ui.scriptText((reports / "one.KD7Report").string());
    saveItem->trigger();
    const ReportDefinitionRead back = OpenReportDefinition(reports / "one.KD7Report");
    ASSERT_TRUE(back.definition) << back.message;
    EXPECT_EQ(back.definition->separator, "#");
    EXPECT_EQ(back.definition->variables, d.variables);
}

TEST_F(GeneratorDesktop, HelpPanelOpensOverItsPanelAndReturns) {
    ReportDefinition d;
    ASSERT_TRUE(SaveReportDefinition(d, reports / "one.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    child<QPushButton>(w, "Edit")->click();
    child<QPushButton>(w, "VariableListAdd")->click();
    auto* stack = child<QStackedWidget>(w, "Panels");
    ASSERT_EQ(stack->currentWidget()->objectName(), "VariableSelectPanel");
    auto* text = child<QPlainTextEdit>(w, "HelpTextr");
    // The variable types' help lists the six kinds, one per line.
    child<QPushButton>(w, "Help_0")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "HelpVieWP");
    const QStringList lines = text->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "Here you choose the type of data:");
    EXPECT_EQ(lines[11], "6 : From bar charts");
    EXPECT_EQ(lines[12], "   Here you choose figures from the bar chart");
    shot(w, "ReportGenerate_help.png");
    child<QPushButton>(w, "HelpOk")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "VariableSelectPanel");

    // The equation editor's help button: the manual.
    click(child<QListWidget>(w, "VariableTypeList"), 3);
    child<QPushButton>(w, "EditFunk")->click();
    ASSERT_EQ(stack->currentWidget()->objectName(), "EquationView");
    child<QPushButton>(w, "Help_1")->click();
    EXPECT_EQ(text->toPlainText(), "See the manual for help.");
    child<QPushButton>(w, "HelpOk")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "EquationView");
}

TEST_F(GeneratorDesktop, ReportFolderThroughTheChooserAndUrlBox) {
    fs::create_directories(tmp / "share" / "out");
    ReportDefinition d;
    d.templateFile = "t.docx";
    ASSERT_TRUE(SaveReportDefinition(d, reports / "one.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    auto* description = child<QLabel>(w, "Description");
    EXPECT_EQ(description->text(), "The report will be the Word file t.docx. The result file is not saved; save it yourself.");
    child<QCheckBox>(w, "SaveReport")->setChecked(true);
    EXPECT_EQ(description->text(), "You must fill in the field Name of map where the file is stored");

    child<QPushButton>(w, "ChangeDir")->click();
    auto* stack = child<QStackedWidget>(w, "Panels");
    ASSERT_EQ(stack->currentWidget()->objectName(), "SelecDir");
    auto* url = child<QLineEdit>(w, "Url");
    auto* urlOk = child<QPushButton>(w, "UrlOk");
    EXPECT_TRUE(url->text().isEmpty());  // no share assumed
    EXPECT_FALSE(urlOk->isVisibleTo(w));
    child<QRadioButton>(w, "UnitType_1")->click();
    // A share written with slashes that is not there: the hint to use backslashes.
    QTest::keyClicks(url, "//nowhere/share");
    EXPECT_TRUE(urlOk->isVisibleTo(w));
    urlOk->click();
    EXPECT_FALSE(urlOk->isVisibleTo(w));
    EXPECT_TRUE(ui.saidContaining("Can't access the url, Try to use \\\\ instead!"));
    url->clear();
    QTest::keyClicks(url, QString::fromStdString((tmp / "share").string()));
    urlOk->click();
    auto* dirs = child<QListWidget>(w, "Dirs");
    const QList<QListWidgetItem*> out = dirs->findItems("out", Qt::MatchExactly);
    ASSERT_EQ(out.size(), 1);
    emit dirs->itemDoubleClicked(out.front());
    const QString chosen = QString::fromStdString((tmp / "share" / "out").string());
    EXPECT_EQ(child<QLineEdit>(w, "TheResults")->text(), chosen);
    shot(w, "ReportGenerate_folder_chooser.png");
    child<QPushButton>(w, "SelecDirOk")->click();
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(child<QLabel>(w, "SaveArea")->text(), chosen);
    EXPECT_EQ(description->text(), "The report will be the Word file t.docx. The result file is saved in the folder " + chosen +
                                       ". The report file will be KD7Outfile.doc");
    EXPECT_EQ(w->model().Definition().saveArea, chosen.toStdString());
    EXPECT_EQ(w->model().Definition().saveReport, 1);
}

// "Edit the file" hands the template to the desktop's document opener and
// says so when it could not; "Copy Variable name" puts the selected name on
// the clipboard; the automatic name follows the choices while "set name
// automatic" is on; a stored variable's value is held in slot 0.
TEST_F(GeneratorDesktop, EditTheFileCopiedNamesAndAutomaticNames) {
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    auto* edit = child<QPushButton>(w, "Editinword");
    auto* templ = child<QLineEdit>(w, "TempletFileName");
    templ->setText((tmp / "missing.docx").string().c_str());
    EXPECT_FALSE(edit->isEnabled());
    WriteFileAtomic(tmp / "t.docx", ZipParts(test::DocxParts(test::Para({"x"}))));
    templ->setText((tmp / "t.docx").string().c_str());
    ASSERT_TRUE(edit->isEnabled());
    edit->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (tmp / "t.docx").string());
    openResult = false;
    edit->click();
    EXPECT_TRUE(ui.saidContaining("The template could not be opened: " + (tmp / "t.docx").string()));

    child<QPushButton>(w, "InstrucFileNew")->click();
    w->findChild<QAction*>("MNUVaiables")->setEnabled(true);
    w->findChild<QAction*>("MNUVaiables")->trigger();
    auto* rows = child<QListWidget>(w, "VariableList");
    auto* types = child<QListWidget>(w, "VariableTypeList");
    auto* entries = child<QListWidget>(w, "VariableListIn");
    auto* name = child<QLineEdit>(w, "MyVariableName");
    auto* autoSet = child<QCheckBox>(w, "AutoSetMallName");
    child<QPushButton>(w, "VariableListAdd")->click();
    click(types, 1);
    // "Create a name" on demand, then following every choice.
    click(entries, 0);
    child<QPushButton>(w, "AutoName")->click();
    const std::string longName = name->text().toStdString();
    EXPECT_EQ(longName.rfind("KD7_", 0), 0u) << longName;
    child<QRadioButton>(w, "NameType_1")->click();
    EXPECT_EQ(name->text().toStdString(), longName) << "the kind alone changes nothing while automatic is off";
    autoSet->setChecked(true);
    EXPECT_NE(name->text().toStdString(), longName);
    EXPECT_EQ(name->text().toStdString().rfind("KD7_", 0), 0u);
    const std::string shortName = name->text().toStdString();
    click(entries, 1);
    EXPECT_NE(name->text().toStdString(), shortName) << "another variable, another name";
    ASSERT_TRUE(child<QPushButton>(w, "VariableOk")->isEnabled());
    const std::string present = child<QLineEdit>(w, "PresentValue")->text().toStdString();
    const std::string stored = name->text().toStdString();
    child<QPushButton>(w, "VariableOk")->click();
    ASSERT_EQ(rows->count(), 1);
    ASSERT_FALSE(w->held().held.empty());
    ASSERT_EQ(w->held().held[0].variables.size(), 1u);
    EXPECT_EQ(w->held().held[0].variables[0], present);
    autoSet->setChecked(false);

    // Copy: nothing without a selection, the name with one.
    QGuiApplication::clipboard()->setText("before");
    rows->setCurrentRow(-1);
    child<QPushButton>(w, "Copyvariablename")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    rows->setCurrentRow(0);
    child<QPushButton>(w, "Copyvariablename")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), stored);
}

// A value without a time part shows its unit text beside the per-m² choice,
// which is the same choice as the "Sort type" of time-dependent values; a
// clicked variable shows its details, and its code typed changes its form.
TEST_F(GeneratorDesktop, UnitTextAndTheClickedVariablesCode) {
    DataContainer cat;
    const ReportSources none;
    int n = 0;
    for (int k = 1; k <= cat.TotalNr() && !n; ++k)
        if (cat.DefType(k, 1) > 0 && cat.DefType(k, 1) != 4 && cat.ActValue(k) == 2 &&
            cat.FSort(k, {0, 0, 0, 0, 0, 0}, none) != cat.FSort(k, {0, 1, 0, 0, 0, 0}, none))
            n = k;
    ASSERT_GT(n, 0);
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "InstrucFileNew")->click();
    w->findChild<QAction*>("MNUVaiables")->setEnabled(true);
    w->findChild<QAction*>("MNUVaiables")->trigger();
    child<QPushButton>(w, "VariableListAdd")->click();
    click(child<QListWidget>(w, "VariableTypeList"), cat.DefType(n, 1) - 1);
    if (cat.DefType(n, 2) > 0) click(child<QListWidget>(w, "VariableSub1TypeList"), cat.DefType(n, 2) - 1);
    auto* entries = child<QListWidget>(w, "VariableListIn");
    // The list shows the names in the language; its rows are the catalogue's.
    const std::vector<std::string>& names = w->variables().Entries();
    const auto found = std::find(names.begin(), names.end(), cat.Name(n));
    ASSERT_NE(found, names.end());
    ASSERT_EQ(entries->count(), static_cast<int>(names.size()));
    click(entries, static_cast<int>(found - names.begin()));

    auto* indata = child<QWidget>(w, "IndataShow");
    auto* unit = child<QLabel>(w, "ShowSort");
    EXPECT_TRUE(indata->isVisibleTo(w));
    EXPECT_TRUE(child<QWidget>(w, "SortTypeFX")->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>(w, "SortTypeF")->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>(w, "Direction")->isVisibleTo(w));
    auto* squar0 = child<QRadioButton>(w, "Squar_0");
    auto* squar1 = child<QRadioButton>(w, "Squar_1");
    auto* x0 = child<QRadioButton>(w, "SquarX_0");
    auto* x1 = child<QRadioButton>(w, "SquarX_1");
    QTest::mouseClick(x0, Qt::LeftButton);
    EXPECT_TRUE(squar0->isChecked());
    EXPECT_TRUE(unit->text().contains(QStringLiteral("m²"))) << unit->text().toStdString();
    shot(w, "ReportGenerate_unit_text.png");
    QTest::mouseClick(x1, Qt::LeftButton);
    EXPECT_TRUE(squar1->isChecked());
    EXPECT_FALSE(unit->text().contains(QStringLiteral("m²"))) << unit->text().toStdString();
    child<QComboBox>(w, "NrOfDigChoise")->setCurrentIndex(2);
    child<QLineEdit>(w, "MyVariableName")->setText("Price");
    child<QPushButton>(w, "VariableOk")->click();
    ASSERT_EQ(w->model().Definition().variables.size(), 1u);
    const std::string code = w->model().Definition().variables[0].code;
    EXPECT_EQ(code[1], '1') << code;

    // The row clicked: its details; the code typed reaches the definition.
    auto* rows = child<QListWidget>(w, "VariableList");
    auto* status = child<QLineEdit>(w, "statusr");
    auto* value = child<QLabel>(w, "MytValue");
    EXPECT_FALSE(status->isEnabled());
    click(rows, 0);
    EXPECT_EQ(child<QLabel>(w, "NameOfVar")->text(), "Price");
    EXPECT_EQ(child<QLabel>(w, "variabnr")->text(), QString::number(n));
    EXPECT_EQ(child<QLabel>(w, "Varename")->text().toStdString(), cat.Name(n));
    EXPECT_EQ(status->text().toStdString(), code);
    const QString before = value->text();
    EXPECT_FALSE(before.isEmpty());
    status->selectAll();
    QTest::keyClicks(status, "000051");
    EXPECT_EQ(w->model().Definition().variables[0].code, "000051");
    EXPECT_EQ(status->text(), "000051");
    EXPECT_NE(value->text(), before) << "five decimals and per m2 instead of two for the building";
    EXPECT_TRUE(value->text().contains(QStringLiteral("m²"))) << value->text().toStdString();
    ASSERT_FALSE(w->held().held.empty());
    ASSERT_EQ(w->held().held[0].variables.size(), 1u);
    EXPECT_EQ(QString::fromStdString(w->held().held[0].variables[0]), value->text());
    EXPECT_TRUE(w->model().Unsaved());
    shot(w, "ReportGenerate_variable_details.png");
    ui.scriptAnswer(AnswerNo);
}

// The graph panel: a new diagram waits for a file, refuses a name in use,
// is drawn from its report-diagram file and copied; Cancel after Add leaves
// the list as it was; Edit finds the diagram's file; Del asks.
TEST_F(GeneratorDesktop, DiagramsThroughTheGraphPanel) {
    Graph chart;
    chart.SerieCount = 1;
    chart.FileCount = 1;
    chart.SerieRefIndexText(1) = "Mine";
    chart.FileRefIndex(1) = 1;
    chart.LegendName = "Standard";
    SaveChartFile(reports / "a.KD7ReportDiagram", chart, Legends());
    SaveChartFile(reports / "b.KD7ReportDiagram", chart, Legends());
    ReportDefinition d;
    d.variables = {{"Mine", 52, "Floor", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, reports / "r.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    child<QPushButton>(w, "Edit")->click();
    auto* stack = child<QStackedWidget>(w, "Panels");
    auto* list = child<QListWidget>(w, "DiagramList");
    auto* files = child<QListWidget>(w, "Graphlist");
    auto* name = child<QLineEdit>(w, "MyName");
    auto* ok = child<QPushButton>(w, "GraphOk");

    child<QPushButton>(w, "DiagramListAdd")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "GraphSelectPanel");
    ASSERT_EQ(files->count(), 2);
    name->setText("Bars");
    EXPECT_FALSE(ok->isEnabled()) << "no file chosen yet";
    child<QPushButton>(w, "GraphCancel")->click();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(w->model().Definition().diagrams.empty());

    child<QPushButton>(w, "DiagramListAdd")->click();
    EXPECT_TRUE(name->text().isEmpty());
    click(files, 1);
    EXPECT_TRUE(ok->isEnabled());
    name->setText("Mine");
    ok->click();
    EXPECT_TRUE(ui.saidContaining("Name (Mine) already exist!"));
    EXPECT_EQ(stack->currentWidget()->objectName(), "GraphSelectPanel");
    // Drawn with the held values and copied as a picture.
    QGuiApplication::clipboard()->clear();
    child<QPushButton>(w, "TestChart")->click();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    shot(w, "ReportGenerate_graph_panel.png");
    // "Options": the designer opens with the chosen file's chart.
    child<QPushButton>(w, "GraphOptions")->click();
    auto* designer = w->findChild<GraphOption*>();
    ASSERT_NE(designer, nullptr);
    EXPECT_TRUE(designer->isVisible());
    EXPECT_EQ(designer->graph().SerieRefIndexText(1), "Mine");
    EXPECT_EQ(designer->DiagramFileName, reports / "b.KD7ReportDiagram");
    designer->close();
    name->setText("Bars");
    ok->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "FrameVariable");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Bars - b.KD7ReportDiagram");

    // Edit: the diagram's own file is selected; its own name passes.
    list->setCurrentRow(0);
    child<QPushButton>(w, "GraphEdit")->click();
    ASSERT_NE(files->currentItem(), nullptr);
    EXPECT_EQ(files->currentRow(), 1);
    EXPECT_EQ(name->text(), "Bars");
    click(files, 0);
    ok->click();
    EXPECT_EQ(list->item(0)->text(), "Bars - a.KD7ReportDiagram");

    // Del: enabled by a click, asks, removes.
    auto* del = child<QPushButton>(w, "DiagramListDel");
    EXPECT_FALSE(del->isEnabled());
    click(list, 0);
    ASSERT_TRUE(del->isEnabled());
    ui.scriptAnswer(AnswerYes);
    del->click();
    EXPECT_TRUE(ui.saidContaining("Do you want to delete Graphid:Bars - a.KD7ReportDiagram"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(w->model().Definition().diagrams.empty());
}

// "Options" of the graph panel: the designer opens over the generator with
// the chosen diagram's chart and the report's values; closed unsaved, the
// panel keeps its choice; a chart it saves in the reports folder becomes the
// panel's file and OK takes it into the definition; one saved elsewhere is
// refused with a message.
TEST_F(GeneratorDesktop, OptionsDesignsTheChosenDiagram) {
    Graph chart;
    chart.SerieCount = 1;
    chart.FileCount = 1;
    chart.SerieRefIndexText(1) = "Mine";
    chart.FileRefIndex(1) = 1;
    chart.Stacking = 0;
    chart.LegendName = "Standard";
    SaveChartFile(reports / "a.KD7ReportDiagram", chart, Legends());
    SaveChartFile(reports / "b.KD7ReportDiagram", chart, Legends());
    ReportDefinition d;
    d.variables = {{"Mine", 52, "Floor", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, reports / "r.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    child<QPushButton>(w, "Edit")->click();
    auto* files = child<QListWidget>(w, "Graphlist");
    auto* ok = child<QPushButton>(w, "GraphOk");
    child<QPushButton>(w, "DiagramListAdd")->click();
    child<QLineEdit>(w, "MyName")->setText("Bars");
    click(files, 0);
    const auto designer = [w] { return w->findChild<GraphOption*>("GraphOption"); };

    // Closed without saving: nothing changes.
    child<QPushButton>(w, "GraphOptions")->click();
    ASSERT_NE(designer(), nullptr);
    EXPECT_TRUE(designer()->isVisible());
    EXPECT_EQ(designer()->windowModality(), Qt::WindowModal) << "the panel waits for the designer";
    EXPECT_EQ(designer()->graph().SerieRefIndexText(1), "Mine");
    EXPECT_EQ(designer()->DiagramFileName, reports / "a.KD7ReportDiagram");
    shot(designer(), "ReportGenerate_designer.png");
    designer()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(designer(), nullptr);
    EXPECT_EQ(files->count(), 2);
    EXPECT_EQ(files->currentRow(), 0);
    EXPECT_TRUE(w->model().Definition().diagrams.empty());

    // Saved in the reports folder as a new file, the bars now stacked: the
    // panel offers and chooses the new file; OK stores it.
    child<QPushButton>(w, "GraphOptions")->click();
    ASSERT_NE(designer(), nullptr);
    auto* stacking = child<QCheckBox>(designer(), "Stacking");
    ASSERT_FALSE(stacking->isChecked());
    designer()->setFlag(GraphOption::OptionsFlag, 1);
    stacking->setChecked(true);
    ui.scriptText((reports / "c.KD7ReportDiagram").string());
    designer()->findChild<QAction*>("MnusaveAs")->trigger();
    designer()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(files->count(), 3);
    ASSERT_NE(files->currentItem(), nullptr);
    EXPECT_EQ(files->currentItem()->text(), "c.KD7ReportDiagram");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    ASSERT_EQ(w->model().Definition().diagrams.size(), 1u);
    EXPECT_EQ(w->model().Definition().diagrams[0].name, "c.KD7ReportDiagram");
    EXPECT_EQ(child<QListWidget>(w, "DiagramList")->item(0)->text(), "Bars - c.KD7ReportDiagram");
    std::string why;
    const std::optional<DiagramChart> saved = LoadDiagramChart(reports / "c.KD7ReportDiagram", why);
    ASSERT_TRUE(saved) << why;
    EXPECT_EQ(saved->graph.Stacking, 1);
    // The file it came from is as it was.
    const std::optional<DiagramChart> first = LoadDiagramChart(reports / "a.KD7ReportDiagram", why);
    ASSERT_TRUE(first) << why;
    EXPECT_EQ(first->graph.Stacking, 0);

    // Saved outside the reports folder: said, and the panel keeps its file.
    child<QListWidget>(w, "DiagramList")->setCurrentRow(0);
    child<QPushButton>(w, "GraphEdit")->click();
    EXPECT_EQ(files->currentItem()->text(), "c.KD7ReportDiagram");
    child<QPushButton>(w, "GraphOptions")->click();
    ASSERT_NE(designer(), nullptr);
    ui.scriptText((tmp / "elsewhere.KD7ReportDiagram").string());
    designer()->findChild<QAction*>("MnusaveAs")->trigger();
    designer()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ui.saidContaining("saved outside the reports folder"));
    EXPECT_EQ(files->count(), 3);
    EXPECT_EQ(files->currentItem()->text(), "c.KD7ReportDiagram");
    child<QPushButton>(w, "GraphCancel")->click();
    EXPECT_EQ(w->model().Definition().diagrams[0].name, "c.KD7ReportDiagram");
}

// The simulation-file panel from "Simulation Files": files added and
// deleted, the reference choice kept in the definition, and "Receive data"
// reading the projects into the held values and listing what was read.
TEST_F(GeneratorDesktop, SimulationFilesAndReceivedData) {
    ASSERT_TRUE(session->SaveAsFile(tmp / "a.kd7"));
    ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, reports / "r.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    ASSERT_EQ(w->held().held.size(), 1u);
    EXPECT_EQ(w->held().held[0].name, "Present");
    w->findChild<QAction*>("MNUSimulationFiles")->trigger();
    auto* stack = child<QStackedWidget>(w, "Panels");
    EXPECT_EQ(stack->currentWidget()->objectName(), "ChoisRefFile");
    auto* files = child<QListWidget>(w, "RefFileList");
    ui.scriptCancel();
    child<QPushButton>(w, "AddSimulation")->click();
    EXPECT_EQ(files->count(), 0);
    for (const char* f : {"a.kd7", "b.kd7"}) {
        ui.scriptText((tmp / f).string());
        child<QPushButton>(w, "AddSimulation")->click();
    }
    ASSERT_EQ(files->count(), 2);
    files->setCurrentRow(1);
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(w, "DelSimulation")->click();
    EXPECT_TRUE(ui.saidContaining("Do you whant to delete file ref:" + (tmp / "b.kd7").string()));
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(w->model().Definition().refFiles, std::vector<std::string>{(tmp / "a.kd7").string()});
    child<QCheckBox>(w, "Multireport")->setChecked(true);
    EXPECT_EQ(w->model().Definition().multireport, 1);

    child<QPushButton>(w, "ReadData")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "LoadView");
    auto* read = child<QListWidget>(w, "LoadviewList");
    ASSERT_EQ(read->count(), 2);
    EXPECT_TRUE(read->item(0)->text().startsWith("Reference Simulation : Present")) << read->item(0)->text().toStdString();
    EXPECT_TRUE(read->item(1)->text().startsWith("Simulation : 1")) << read->item(1)->text().toStdString();
    ASSERT_EQ(w->held().held.size(), 2u);
    EXPECT_TRUE(w->held().held[1].read);
    // The same project read from its file gives the open project's value.
    ASSERT_EQ(w->held().held[1].variables.size(), 1u);
    EXPECT_EQ(w->held().held[1].variables[0], w->held().held[0].variables[0]);
    shot(w, "ReportGenerate_received.png");
    child<QPushButton>(w, "LoadViewOk")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), "ChoisRefFile");

    // The open project changed and not saved: its file would be read without
    // the change. No reads nothing; Yes saves it first.
    const ReportReading before = w->held();
    session->project().building.Bv_Totalyta *= 2;
    session->SetChangeTime();
    ASSERT_TRUE(session->Changed());
    ui.scriptAnswer(AnswerNo);
    child<QPushButton>(w, "ReadData")->click();
    EXPECT_TRUE(ui.saidContaining("Do you want to save the simulation?"));
    EXPECT_TRUE(ui.saidContaining("No data reading"));
    EXPECT_EQ(stack->currentWidget()->objectName(), "ChoisRefFile");
    ASSERT_EQ(w->held().held.size(), 2u);
    EXPECT_EQ(w->held().held[1].variables, before.held[1].variables);
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(w, "ReadData")->click();
    EXPECT_FALSE(session->Changed());
    ASSERT_EQ(w->held().held.size(), 2u);
    ASSERT_EQ(w->held().held[1].variables.size(), 1u);
    EXPECT_NE(w->held().held[1].variables[0], before.held[1].variables[0]) << "the doubled area, read from the file";
    EXPECT_EQ(w->held().held[1].variables[0], w->held().held[0].variables[0]);
    // Nothing changed since: no question.
    const std::size_t asked = ui.said().size();
    child<QPushButton>(w, "ReadData")->click();
    for (std::size_t i = asked; i < ui.said().size(); ++i)
        EXPECT_EQ(ui.said()[i].text.find("Do you want to save the simulation?"), std::string::npos);
}

// A project never saved is saved under a name the user chooses before the
// reading, never under a made-up name in the reports folder; cancelling
// that choice reads nothing.
TEST_F(GeneratorDesktop, ReceivingDataWithANeverSavedProjectAsksForItsName) {
    ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, reports / "r.KD7Report"));
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    click(child<QListWidget>(w, "InstrucFileList"), 0);
    w->findChild<QAction*>("MNUSimulationFiles")->trigger();
    session->project().building.Bv_Totalyta *= 2;
    session->SetChangeTime();
    ASSERT_TRUE(session->Changed());
    const std::size_t heldBefore = w->held().held.size();

    ui.scriptAnswer(AnswerYes);
    ui.scriptCancel();  // the name dialog
    child<QPushButton>(w, "ReadData")->click();
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(w->held().held.size(), heldBefore);

    ui.scriptAnswer(AnswerYes);
    ui.scriptText((tmp / "named.kd7").string());
    child<QPushButton>(w, "ReadData")->click();
    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(fs::is_regular_file(tmp / "named.kd7"));
    for (const auto& e : fs::directory_iterator(reports))
        EXPECT_EQ(e.path().extension(), ".KD7Report") << e.path().string();
}

// A variable deleted without one chosen is told in the window's language.
struct GeneratorLanguage : GeneratorDesktop, ::testing::WithParamInterface<const char*> {
    GeneratorLanguage() { languageFile = GetParam(); }
};

TEST_P(GeneratorLanguage, DeletingWithoutAChosenVariableIsToldInTheLanguage) {
    const bool english = std::string(GetParam()) == "english.cod";
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    ui.clear();
    child<QPushButton>(w, "VariableListdel")->click();
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().back().text, english ? "You must first select a variabel" : "Du måste först välja en variabel");
    EXPECT_EQ(test::ForeignWords(ui.said().back().text,
                                 english ? test::ShownLanguage::English : test::ShownLanguage::Swedish),
              std::vector<std::string>{});
}

// "Show help information": a variable with a help sentence shows it with
// its present value in quotes; one without, or the box cleared, shows no
// help. The box and the value's label are in the language.
TEST_P(GeneratorLanguage, TheHelpViewShowsTheChosenVariablesSentenceAndValue) {
    const bool english = std::string(GetParam()) == "english.cod";
    DataContainer cat;
    ReportGenerate* w = open();
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "InstrucFileNew")->click();
    w->findChild<QAction*>("MNUVaiables")->setEnabled(true);
    w->findChild<QAction*>("MNUVaiables")->trigger();
    child<QPushButton>(w, "VariableListAdd")->click();
    // The commission number (input data, project identity) has a sentence;
    // a variable of another list has none.
    const auto choose = [&](int n) {
        click(child<QListWidget>(w, "VariableTypeList"), cat.DefType(n, 1) - 1);
        if (cat.DefType(n, 2) > 0) click(child<QListWidget>(w, "VariableSub1TypeList"), cat.DefType(n, 2) - 1);
        const std::vector<std::string>& names = w->variables().Entries();
        const auto found = std::find(names.begin(), names.end(), cat.Name(n));
        ASSERT_NE(found, names.end()) << n;
        click(child<QListWidget>(w, "VariableListIn"), static_cast<int>(found - names.begin()));
    };
    int without = 0;
    for (int k = 2; k <= cat.TotalNr() && !without; ++k)
        if (cat.DefType(k, 1) > 0 && cat.DefType(k, 1) != 4 && !cat.Name(k).empty() && cat.Help(k).empty()) without = k;
    ASSERT_GT(without, 0);
    auto* box = child<QCheckBox>(w, "HelpInfo");
    auto* view = child<QWidget>(w, "HelpView");
    EXPECT_EQ(box->text().toStdString(), english ? "Show help information" : "Visa hjälpinformation");
    EXPECT_EQ(child<QLabel>(w, "Label10")->text().toStdString(), english ? "Present value is:" : "Aktuellt värde är:");
    choose(1);
    EXPECT_FALSE(view->isVisibleTo(w));  // not asked for
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(view->isVisibleTo(w));
    EXPECT_EQ(child<QPlainTextEdit>(w, "HelpText_0")->toPlainText().toStdString().rfind(
                  "This is a text variable that tell the commission number", 0),
              0u);
    EXPECT_EQ(child<QLineEdit>(w, "HelpText_1")->text(),
              "\"" + child<QLineEdit>(w, "PresentValue")->text() + "\"");
    shot(w, (std::string("ReportGenerate_help_") + GetParam() + ".png").c_str());
    choose(without);
    EXPECT_FALSE(view->isVisibleTo(w));
    choose(1);
    EXPECT_TRUE(view->isVisibleTo(w));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_FALSE(view->isVisibleTo(w));
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneratorLanguage, ::testing::Values("english.cod", "svenska.cod"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });

}  // namespace
}  // namespace kd7
