// The report generator's frame and panels without a window: the list of
// report instructions, a definition whose file went missing, the template
// check, unsaved changes; the variable panel's type choice, name check and
// renumbering; the equation editor's numbering and name check.
#include "output/report/ReportEquationEditor.h"
#include "output/report/ReportGenerator.h"
#include "output/report/ReportDiagramList.h"
#include "output/report/ReportVariablePanel.h"
#include "settings/language/Language.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "TempDir.h"

#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TEST(ReportGenerator, ListsInstructionsAndFollowsTheirFiles) {
    test::TempDir tmp;
    ReportGenerator empty(tmp.path());
    EXPECT_TRUE(empty.Instructions().empty());
    EXPECT_FALSE(empty.ShowArrow());
    EXPECT_EQ(empty.Hint(), "Add a new report by pressing the new button above!");

    ReportDefinition d;
    d.variables = {{"Heat", 1001, "Heating", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, tmp / "b.KD7Report"));
    ASSERT_TRUE(SaveReportDefinition(d, tmp / "a.KD7Report"));
    WriteFileAtomic(tmp / "chart.KD7ReportDiagram", Bytes{});
    WriteFileAtomic(tmp / "notes.txt", Bytes{});
    ReportGenerator g(tmp.path());
    EXPECT_EQ(g.Instructions(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g.DiagramFiles(), std::vector<std::string>{"chart.KD7ReportDiagram"});
    EXPECT_EQ(g.Hint(), "Select the report you want to generate");

    ASSERT_TRUE(g.Select("a"));
    EXPECT_EQ(g.Definition().variables, d.variables);
    EXPECT_TRUE(g.State().editEnabled);
    EXPECT_EQ(g.State().label[1], "a");
    EXPECT_FALSE(g.Unsaved());
    // Generate needs a template that is there, and follows its corrections.
    EXPECT_FALSE(g.CanGenerate());
    g.SetTemplate((tmp / "missing.docx").string());
    EXPECT_FALSE(g.CanGenerate());
    WriteFileAtomic(tmp / "t.docx", Bytes{'x'});
    g.SetTemplate((tmp / "t.docx").string());
    EXPECT_TRUE(g.CanGenerate());
    EXPECT_TRUE(g.Unsaved());

    // "b" deleted behind the window's back: nothing to edit or generate, and
    // the definition held is not replaced.
    fs::remove(tmp / "b.KD7Report");
    EXPECT_FALSE(g.Select("b"));
    EXPECT_FALSE(g.State().editEnabled);
    EXPECT_FALSE(g.CanGenerate());
    EXPECT_EQ(g.State().label[0], "There is no valid template file!");
    EXPECT_EQ(g.Definition().templateFile, (tmp / "t.docx").string());

    // Saving under a new name lists it and clears the changes.
    g.New();
    EXPECT_EQ(g.Name(), "NewFile");
    EXPECT_TRUE(g.Definition().variables.empty());
    EXPECT_FALSE(g.Unsaved());
    g.Definition().variables = d.variables;
    EXPECT_TRUE(g.Unsaved());
    ASSERT_TRUE(g.SaveAs(tmp / "c.KD7Report"));
    EXPECT_FALSE(g.Unsaved());
    EXPECT_EQ(g.Name(), "c");
    EXPECT_EQ(g.Instructions(), (std::vector<std::string>{"a", "c"}));
}

TEST(ReportGenerator, SeparatorChoiceWarnsAndStopsSaving) {
    const std::vector<std::string> list = ReportGenerator::SeparatorChoices();
    ASSERT_EQ(list.size(), 222u);  // codes 33..254
    EXPECT_EQ(list.front(), "! (033)");
    EXPECT_EQ(list[164 - 33], "\u00a4 (164)");
    EXPECT_EQ(list.back(), "\u00fe (254)");
    EXPECT_EQ(list[128 - 33], "\u20ac (128)");  // the file's code page, not Latin-1
    EXPECT_EQ(ReportGenerator::SeparatorIndex(kDefaultReportSeparator), 164 - 33);
    EXPECT_EQ(ReportGenerator::SeparatorIndex("\u20ac"), 128 - 33);
    EXPECT_EQ(ReportGenerator::SeparatorIndex(" "), -1);
    EXPECT_EQ(ReportGenerator::SeparatorIndex("ab"), -1);

    test::TempDir tmp;
    ReportDefinition d;
    d.variables = {{"Heat", 1001, "Heating", "000001", ""}};
    ASSERT_TRUE(SaveReportDefinition(d, tmp / "a.KD7Report"));
    ReportGenerator g(tmp.path());
    ASSERT_TRUE(g.Select("a"));
    EXPECT_TRUE(g.SaveAllowed());
    // "0" is in the first variable's code string (its name has none).
    EXPECT_EQ(g.ChooseSeparator("0"), "Codestring of variable nr 1");
    EXPECT_EQ(g.Definition().separator, "0");
    EXPECT_FALSE(g.SaveAllowed());
    EXPECT_FALSE(g.SaveAs(tmp / "bad.KD7Report"));
    EXPECT_FALSE(fs::exists(tmp / "bad.KD7Report"));
    // "H" is in its template name, which is searched first.
    EXPECT_EQ(g.ChooseSeparator("H"), "Name of template name nr 1");
    // A sign no text holds allows saving again, and the file keeps it.
    EXPECT_EQ(g.ChooseSeparator("#"), std::nullopt);
    EXPECT_TRUE(g.SaveAllowed());
    EXPECT_TRUE(g.Unsaved());
    ASSERT_TRUE(g.SaveAs(tmp / "b.KD7Report"));
    ASSERT_TRUE(g.Select("b"));
    EXPECT_EQ(g.Definition().separator, "#");
    EXPECT_EQ(g.Definition().variables, d.variables);
}

// Simulation files: added after the last up to the file's limit, a removal
// moves the later ones up, a row that is not there changes nothing; the
// files are part of the definition's unsaved changes.
TEST(ReportGenerator, SimulationFilesAddAndDeleteWithinTheList) {
    test::TempDir tmp;
    ReportGenerator g(tmp.path());
    EXPECT_FALSE(g.AddSimulationFile(""));
    for (const char* f : {"a.kd7", "b.kd7", "c.kd7"}) ASSERT_TRUE(g.AddSimulationFile(f));
    EXPECT_TRUE(g.Unsaved());
    EXPECT_EQ(g.DeleteSimulationQuestion(1), "Do you whant to delete file ref:b.kd7");
    EXPECT_EQ(g.DeleteSimulationQuestion(3), "");
    EXPECT_FALSE(g.DeleteSimulationFile(3));
    EXPECT_FALSE(g.DeleteSimulationFile(-1));
    ASSERT_TRUE(g.DeleteSimulationFile(1));
    EXPECT_EQ(g.Definition().refFiles, (std::vector<std::string>{"a.kd7", "c.kd7"}));
    ASSERT_TRUE(g.DeleteSimulationFile(0));
    ASSERT_TRUE(g.DeleteSimulationFile(0));
    EXPECT_TRUE(g.Definition().refFiles.empty());
    while (g.AddSimulationFile("x.kd7")) {
    }
    EXPECT_EQ(g.Definition().refFiles.size(), static_cast<std::size_t>(ReportGenerator::kMaxSimulationFiles));
}

TEST(ReportGenerator, DestinationSummaryNamesWhatIsMissing) {
    ReportDefinition d;
    d.saveReport = 1;
    d.reportName.clear();
    EXPECT_EQ(ReportDestinationSummary(d), "You must add the name of the Template file");
    d.templateFile = "t.docx";
    // Folder and name both empty: only the folder is named.
    EXPECT_EQ(ReportDestinationSummary(d), "You must add data in pos Name of map where the file is stored");
    d.saveArea = "/r";
    EXPECT_EQ(ReportDestinationSummary(d), "You must add data in pos Name of reportfile");
    d.reportName = "out.docx";
    EXPECT_EQ(ReportDestinationSummary(d), "The report will be as the word file t.docx The result file will be saved "
                                           "in the library /r The reportfile will be out.docx");
    // Not saved: folder and name are not looked at.
    d.saveReport = 0;
    d.saveArea.clear();
    d.reportName.clear();
    EXPECT_EQ(ReportDestinationSummary(d),
              "The report will be as the word file t.docx The result file will not be saved. Do this by manualy");
}

// The summary and the help panel in each language: every state of the
// destination, the file names as they stand, no word of the other language.
TEST(ReportGenerator, DestinationSummaryAndHelpAreInTheLanguage) {
    struct State {
        const char* what;
        const char* templateFile;
        int save;
        const char* folder;
        const char* report;
        const char* english;
        const char* swedish;
    };
    const State states[] = {
        {"no template", "", 1, "", "", "You must add the name of the template file", "Du måste ange namnet på mallfilen"},
        {"no folder", "t.docx", 1, "", "", "You must fill in the field Name of map where the file is stored",
         "Du måste fylla i fältet Mapp där filen lagras"},
        {"no report name", "t.docx", 1, "/r", "", "You must fill in the field Name of reportfile",
         "Du måste fylla i fältet Rapportfilens namn"},
        {"saved", "t.docx", 1, "/r", "out.docx",
         "The report will be the Word file t.docx. The result file is saved in the folder /r. The report file will be "
         "out.docx",
         "Rapporten blir Word-filen t.docx. Resultatfilen sparas i mappen /r. Rapportfilen blir out.docx"},
        {"not saved", "t.docx", 0, "", "", "The report will be the Word file t.docx. The result file is not saved; save it yourself.",
         "Rapporten blir Word-filen t.docx. Resultatfilen sparas inte; spara den själv."},
    };
    const Texts en = test::LanguageFile("english.cod"), sv = test::LanguageFile("svenska.cod");
    for (const State& st : states) {
        SCOPED_TRACE(st.what);
        ReportDefinition d;
        d.templateFile = st.templateFile;
        d.saveReport = st.save;
        d.saveArea = st.folder;
        d.reportName = st.report;
        EXPECT_EQ(ReportDestinationSummary(d, en), st.english);
        EXPECT_EQ(ReportDestinationSummary(d, sv), st.swedish);
    }
    for (int button : {0, 1}) {
        const std::string english = ReportHelpText(button, en), swedish = ReportHelpText(button, sv);
        EXPECT_EQ(test::ForeignWords(english, test::ShownLanguage::English), std::vector<std::string>{}) << english;
        EXPECT_EQ(test::ForeignWords(swedish, test::ShownLanguage::Swedish), std::vector<std::string>{}) << swedish;
        EXPECT_NE(english, ReportHelpText(button)) << "the built-in text in English";
    }
    // The kinds are numbered one a line, each with its help on the next.
    const std::string help = ReportHelpText(0, sv);
    EXPECT_EQ(help.substr(0, help.find('\n')), "Här väljer du typ av data:");
    EXPECT_NE(help.find("\n4 : Funktioner\n   Här bygger du en egen funktion"), std::string::npos) << help;
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 12);
}

TEST(ReportGenerator, FolderChooserFollowsDriveAndUrl) {
    test::TempDir tmp;
    fs::create_directories(tmp / "b" / "inner");
    fs::create_directories(tmp / "a");
    WriteFileAtomic(tmp / "file.txt", Bytes{});
    ReportFolderChooser c;
    EXPECT_TRUE(c.url.empty());  // no share is assumed
    c.drive = tmp.path().string();
    ASSERT_TRUE(c.Apply());
    EXPECT_EQ(c.Subfolders(), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(c.Open("b"));
    EXPECT_EQ(c.Result(), (tmp / "b").string());
    EXPECT_FALSE(c.Open("missing"));
    EXPECT_FALSE(c.Open("../file.txt"));
    EXPECT_EQ(c.Result(), (tmp / "b").string());
    ASSERT_TRUE(c.Open(".."));
    EXPECT_EQ(c.Result(), tmp.path().string());

    // A folder that cannot be read: a message, and the list keeps its folder.
    struct Case {
        ReportFolderChooser::Unit unit;
        std::string where, message;
    } cases[] = {
        {ReportFolderChooser::Unit::Drive, (tmp / "gone").string(), "Can't read directory -> " + (tmp / "gone").string()},
        {ReportFolderChooser::Unit::Url, "//server/share", "Can't access the url, Try to use \\\\ instead!"},
        {ReportFolderChooser::Unit::Url, (tmp / "nope").string(), "Can't access url -> " + (tmp / "nope").string()},
    };
    for (const Case& k : cases) {
        c.unit = k.unit;
        (k.unit == ReportFolderChooser::Unit::Drive ? c.drive : c.url) = k.where;
        std::string why;
        EXPECT_FALSE(c.Apply(&why)) << k.where;
        EXPECT_EQ(why, k.message);
        EXPECT_EQ(c.Result(), tmp.path().string());
    }
    c.url = (tmp / "a").string();
    ASSERT_TRUE(c.Apply());
    EXPECT_EQ(c.Result(), (tmp / "a").string());
}

// The first catalogue number of main type t (1-based) with the given kind.
int FirstOf(DataContainer& c, int type) {
    for (int n = 1; n <= c.TotalNr(); ++n)
        if (c.DefType(n, 1) == type) return n;
    return 0;
}

TEST(ReportVariablePanel, TypeWithoutSubTypesFillsButWaitsForAChoice) {
    ReportDefinition d;
    DataContainer cat;
    ReportVariablePanel p(d, cat);
    EXPECT_EQ(p.TypeNames(), (std::vector<std::string>{"Indata", "Results", "Economy", "Functions",
                                                       "Multi Staplesdata"}));
    p.BeginAdd();
    p.ClickType(1);  // "Results" has no sub-types
    EXPECT_TRUE(p.SubTypes().empty());
    ASSERT_FALSE(p.Entries().empty());
    EXPECT_EQ(p.SelectedEntry(), 0);
    EXPECT_EQ(p.NumberOf(0), FirstOf(cat, 2));
    EXPECT_EQ(p.ListHeading(), "Select from Results");
    EXPECT_FALSE(p.OkEnabled());
    // A free name typed while the first entry is selected makes OK usable.
    p.NameChanged("Free");
    EXPECT_TRUE(p.OkEnabled());
    // "Indata" has sub-types: the first of them is listed.
    p.ClickType(0);
    EXPECT_EQ(p.SubTypes().size(), 5u);
    EXPECT_FALSE(p.OkEnabled());
    for (int i = 0; i < static_cast<int>(p.Entries().size()); ++i) {
        EXPECT_EQ(cat.DefType(p.NumberOf(i), 1), 1);
        EXPECT_EQ(cat.DefType(p.NumberOf(i), 2), 1);
        EXPECT_EQ(cat.DefType(p.NumberOf(i), 4), i);
    }
    // "Functions" leaves the list as it was and only offers the editor.
    const auto before = p.Entries();
    p.ClickType(3);
    EXPECT_TRUE(p.FunctionsShown());
    EXPECT_EQ(p.Entries(), before);
    // A day/night result offers power and energy only: a flow or price
    // chosen for another variable becomes power, an average direction the sum.
    p.choices.kind = 3, p.choices.part = 5;
    p.ClickType(1);
    p.ClickEntry(0);
    EXPECT_EQ(cat.ActValue(p.NumberOf(0)), 3);
    EXPECT_EQ(p.choices.kind, 0);
    EXPECT_EQ(p.choices.part, 4);
}

TEST(ReportVariablePanel, OkRefusesATakenNameAndDeletingRenumbers) {
    ReportDefinition d;
    ReportDiagram g;
    g.mallName = "Chart";
    d.diagrams.push_back(g);
    DataContainer cat;
    ReportVariablePanel p(d, cat);
    auto add = [&](const std::string& name, int decimals) {
        p.BeginAdd();
        p.ClickType(1);
        p.ClickEntry(0);
        p.choices.decimals = decimals;
        std::string why;
        const bool ok = p.Ok(name, &why);
        return ok ? std::string("stored") : why;
    };
    EXPECT_EQ(add("Chart", 1), "Name (Chart) already exist!");
    EXPECT_FALSE(p.OkEnabled());
    EXPECT_TRUE(d.variables.empty());
    EXPECT_EQ(add("V1", 1), "stored");
    EXPECT_EQ(add("V2", 12), "stored");
    EXPECT_EQ(add("V3", 2), "stored");
    EXPECT_EQ(add("V2", 2), "Name (V2) already exist!");
    ASSERT_EQ(d.variables.size(), 3u);
    // Twelve decimals cannot be written in one digit: "0".
    EXPECT_EQ(d.variables[1].code[4], '0');
    EXPECT_EQ(d.variables[0].number, FirstOf(cat, 2));
    EXPECT_EQ(d.variables[0].description, cat.Name(FirstOf(cat, 2)));
    d.variables[1].reserved = "r2";
    d.variables[2].reserved = "r3";
    d.equations = {{"E1", "V1*2", ""}};
    EXPECT_EQ(p.DeleteQuestion(1), "Do you want to delete the variable V2");
    ASSERT_TRUE(p.Delete(1));
    ASSERT_EQ(d.variables.size(), 2u);
    EXPECT_EQ(d.variables[0].name, "V1");
    EXPECT_EQ(d.variables[1].name, "V3");
    EXPECT_EQ(d.variables[1].code, StatusString({0, 0, 0, 0, 2, false}));
    EXPECT_EQ(d.variables[1].reserved, "r2");
    const auto rows = p.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].rfind("V3 - ", 0), 0u);
    EXPECT_EQ(rows[2], "E1");
    EXPECT_FALSE(p.VariableOfRow(2));
    // Editing a variable and keeping its name stores it again in its place.
    std::string why;
    EXPECT_FALSE(p.BeginEdit(std::nullopt, &why));
    EXPECT_EQ(why, "You must first select a variabel");
    ASSERT_TRUE(p.BeginEdit(1));
    EXPECT_EQ(p.Target(), 2);
    EXPECT_EQ(p.SelectedEntry(), 0);
    EXPECT_EQ(p.choices.decimals, 2);
    ASSERT_TRUE(p.Ok("V3", &why)) << why;
    EXPECT_EQ(d.variables.size(), 2u);
    ASSERT_TRUE(p.BeginEdit(1));
    EXPECT_FALSE(p.Ok("V1", &why));
    EXPECT_EQ(why, "Name (V1) already exist!");
    EXPECT_EQ(d.variables[1].name, "V3");
}

// A value without a time part shows its unit text, which follows the per-m²
// choice; a clicked row's details follow its code string as it is typed.
TEST(ReportVariablePanel, UnitTextAndTheDetailsOfARow) {
    ReportDefinition d;
    DataContainer cat;
    ReportVariablePanel p(d, cat);
    const ReportSources none;
    // A per-m² value of kind 2 whose unit names the m² (a price or a flow).
    int n = 0;
    for (int k = 1; k <= cat.TotalNr() && !n; ++k)
        if (cat.DefType(k, 1) > 0 && cat.DefType(k, 1) != 4 && cat.ActValue(k) == 2 &&
            cat.FSort(k, {0, 0, 0, 0, 0, 0}, none) != cat.FSort(k, {0, 1, 0, 0, 0, 0}, none))
            n = k;
    ASSERT_GT(n, 0);
    p.BeginAdd();
    p.ClickType(cat.DefType(n, 1) - 1);
    if (cat.DefType(n, 2) > 0) p.ClickSubType(cat.DefType(n, 2) - 1);
    ASSERT_EQ(p.NumberOf(cat.DefType(n, 4)), n);
    p.ClickEntry(cat.DefType(n, 4));
    EXPECT_TRUE(p.Shown().indata);
    EXPECT_TRUE(p.Shown().sortTypeX);
    EXPECT_FALSE(p.Shown().direction);
    p.choices.area = 0;
    const std::string perM2 = p.UnitText(none);
    p.choices.area = 1;
    const std::string total = p.UnitText(none);
    EXPECT_NE(perM2.find("m²"), std::string::npos) << perM2;
    EXPECT_EQ(total.find("m²"), std::string::npos) << total;
    // Nothing chosen, no unit.
    p.BeginAdd();
    EXPECT_EQ(p.UnitText(none), "");

    d.variables = {{"Area", 52, "Floor area", "000021", ""}, {"Odd", 5000, "from a hand-edited file", "0", ""}};
    d.equations = {{"E1", "Area*2", ""}};
    const auto first = p.DetailsOf(0, none);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Area");
    EXPECT_EQ(first->number, "52");
    EXPECT_EQ(first->code, "000021");
    EXPECT_EQ(first->description, "Floor area");
    // The code as typed, with no check of its form.
    ASSERT_TRUE(p.SetCode(0, "00004"));
    EXPECT_EQ(d.variables[0].code, "00004");
    EXPECT_EQ(p.DetailsOf(0, none)->code, "00004");
    // A number outside the catalogue says so in the value, without a throw.
    const auto odd = p.DetailsOf(1, none);
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->value.empty());
    // An equation's row has no details and no code.
    EXPECT_FALSE(p.DetailsOf(2, none));
    EXPECT_FALSE(p.SetCode(2, "000000"));
    EXPECT_FALSE(p.DetailsOf(-1, none));
}

TEST(ReportEquationEditor, NumbersNamesAndTheCheckOnOk) {
    ReportDefinition d;
    ReportEquationEditor e(d);
    e.Open(0);
    EXPECT_EQ(e.Current(), 0);
    e.Rename("lost");  // no equation shown: the edit belongs to none
    EXPECT_TRUE(d.equations.empty());
    e.Add();
    e.Add();
    EXPECT_EQ(e.Names(), (std::vector<std::string>{"NewVar1", "NewVar2"}));
    EXPECT_EQ(d.equations[0].definition, "X");
    e.Select(0);
    EXPECT_EQ(e.DeleteQuestion(), "Do you whant to delete equation nr 1 (NewVar1)");
    ASSERT_TRUE(e.Delete());
    EXPECT_EQ(e.Current(), 1);
    e.Add();
    EXPECT_EQ(e.Names(), (std::vector<std::string>{"NewVar2", "NewVar2"}));
    EXPECT_EQ(e.Check(), "you have to change the name of parameter nr 1 (NewVar2) it is used.");
    EXPECT_EQ(e.Check(test::LanguageFile("svenska.cod")),
              "du måste ändra namnet på parameter nr 1 (NewVar2), det används redan.");
    e.Rename("Sum");
    EXPECT_EQ(e.Check(), std::nullopt);
    e.Rename("  ");
    EXPECT_EQ(e.Check(), "you have to change the name of parameter nr 2 (  ) it is to short.");
    EXPECT_EQ(e.Check(test::LanguageFile("svenska.cod")), "du måste ändra namnet på parameter nr 2 (  ), det är för kort.");
    e.Rename("a\xC2\xA4" "b");
    ASSERT_TRUE(e.Check());
    EXPECT_NE(e.Check()->find("You cant use the"), std::string::npos);
    // Deleting the last equation leaves the one before it current.
    ASSERT_TRUE(e.Delete());
    EXPECT_EQ(e.Current(), 1);
    d.variables = {{"Heat", 1001, "", "", ""}};
    EXPECT_EQ(e.ParameterNames(), std::vector<std::string>{"Heat"});
}

TEST(ReportEquationEditor, ValueFieldShowsTheValueOrWhatIsWrong) {
    ReportDefinition d;
    DataContainer cat;
    ReportSources s;
    d.equations = {{"A", "(2+3)*4", "kWh"}, {"B", "(2+3", ""}, {"C", "A/2", "x"}};
    EXPECT_EQ(EquationValueText(d, cat, s, d.equations[0]), "20 kWh");
    EXPECT_NE(EquationValueText(d, cat, s, d.equations[1]).find("Unmatched nr of sign ( and )"), std::string::npos);
    EXPECT_EQ(EquationValueText(d, cat, s, d.equations[2]), "10 x");
}

}  // namespace
// The questions before a variable, an equation, a simulation file or a
// diagram is deleted, in the language of the texts given; the names in them
// as they stand.
TEST(ReportQuestions, TheDeleteQuestionsAreInTheLanguage) {
    Language swedish;
    std::string file = "svenska.cod";
    ASSERT_EQ(swedish.SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
    const Texts sv = [&swedish](int n) { return swedish.Strings(n); };
    test::TempDir tmp;
    ReportGenerator g(tmp.path());
    ASSERT_TRUE(g.AddSimulationFile("a.kd7"));
    ReportDefinition d;
    d.variables.resize(1);
    d.variables[0].name = "V1";
    d.equations = {{"E1", "V1*2", ""}};
    DataContainer cat;
    ReportVariablePanel variables(d, cat);
    ReportEquationEditor equations(d);
    equations.Select(0);
    const std::string asked[] = {variables.DeleteQuestion(0, sv), equations.DeleteQuestion(sv),
                                 g.DeleteSimulationQuestion(0, sv)};
    EXPECT_EQ(asked[0], "Vill du ta bort variabeln V1");
    EXPECT_EQ(asked[1], "Vill du ta bort ekvation nr 1 (E1)");
    EXPECT_EQ(asked[2], "Vill du ta bort filreferensen:a.kd7");
    for (const std::string& q : asked)
        EXPECT_EQ(test::ForeignWords(q, test::ShownLanguage::Swedish), std::vector<std::string>{}) << q;
    // Without texts, the program's own English.
    EXPECT_EQ(variables.DeleteQuestion(0), "Do you want to delete the variable V1");
    // OK without a chosen entry is refused in the language too.
    std::string why;
    EXPECT_FALSE(variables.Ok("V2", &why, {}, sv));
    EXPECT_EQ(why, "Du måste först välja en variabel");
    // An instruction that holds the most variables it can takes no more, and says so.
    d.variables.resize(ReportDefinition::kMaxItems);
    for (std::size_t k = 0; k < d.variables.size(); ++k) d.variables[k].name = "V" + std::to_string(k + 1);
    variables.BeginAdd();
    variables.ClickType(1);
    variables.ClickEntry(0);
    EXPECT_FALSE(variables.Ok("Extra", &why, {}, sv));
    EXPECT_EQ(why, "Högst 999 variabler");
    EXPECT_EQ(d.variables.size(), 999u);
    // Edit without a chosen row, and a diagram name already taken.
    EXPECT_FALSE(variables.BeginEdit(std::nullopt, &why, sv));
    EXPECT_EQ(why, "Du måste först välja en variabel");
    ReportDiagramList graphs(d);
    EXPECT_FALSE(graphs.BeginEdit(std::nullopt, &why, sv));
    EXPECT_EQ(why, "Du måste först välja ett diagram");
    graphs.BeginAdd();
    EXPECT_FALSE(graphs.Accept("V1", "a.KD7ReportDiagram", &why, sv));
    EXPECT_EQ(why, "Namnet (V1) finns redan!");
}

}  // namespace kd7
