// The export dialog's logic without the window: order numbers, tabs, the
// explanation, the commands that end it and the template commands.
#include "output/spreadsheet/ExportChoicePresenter.h"

#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
    const fs::path d = fs::path(KD7_TEST_OUTPUT_DIR) / "spreadsheet-dialog" / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

TEST(ExportChoiceOrder, ClickOrderWithoutAutoAndIndexOrderWithIt) {
    ExcelResults_Class wide;
    ExportChoicePresenter p(wide, Folder("order"));
    const int k = 1;
    p.SetAuto(k, false);
    for (int i = 0; i < p.GetMaxNr(k); ++i) p.GroupItemClick(k, i, false);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.Number(k, i), 0);
    p.GroupItemClick(k, 5, true), p.GroupItemClick(k, 2, true), p.GroupItemClick(k, 9, true);
    EXPECT_EQ(p.Number(k, 5), 1); EXPECT_EQ(p.Number(k, 2), 2); EXPECT_EQ(p.Number(k, 9), 3);
    p.GroupItemClick(k, 2, false);
    EXPECT_EQ(p.Number(k, 2), 0); EXPECT_EQ(p.Number(k, 5), 1); EXPECT_EQ(p.Number(k, 9), 2);
    // The working copy holds what is shown.
    EXPECT_EQ(p.copy().Sub(0, 9), 2);
    // The order box of a checked item moves it to the end; the gap stays.
    p.GroupItemClick(k, 3, true);  // 3
    p.OrderItemClick(k, 5);
    EXPECT_EQ(p.Number(k, 5), 4); EXPECT_EQ(p.Number(k, 9), 2); EXPECT_EQ(p.Number(k, 3), 3);
    // The order box of an unchecked item changes nobody.
    p.OrderItemClick(k, 0);
    EXPECT_EQ(p.Number(k, 0), 0); EXPECT_EQ(p.Number(k, 9), 2);

    // With auto order any click numbers the checked items in index order.
    p.SetAuto(k, true);
    p.GroupItemClick(k, 1, true);
    EXPECT_EQ(p.Number(k, 1), 1); EXPECT_EQ(p.Number(k, 3), 2); EXPECT_EQ(p.Number(k, 5), 3); EXPECT_EQ(p.Number(k, 9), 4);
    p.GroupItemClick(k, 3, false);
    EXPECT_EQ(p.Number(k, 1), 1); EXPECT_EQ(p.Number(k, 5), 2); EXPECT_EQ(p.Number(k, 9), 3);
    EXPECT_EQ(p.Number(k, 3), 0);
}

TEST(ExportChoiceOrder, TabsFollowTheGroupsAndTheExplanationTheLayout) {
    ExcelResults_Class wide;
    ExportChoicePresenter p(wide, Folder("tabs"));
    p.SetAuto(0, false);
    for (int g = 0; g < 6; ++g) p.GroupItemClick(0, g, false);
    ExportChoicePresenter::Explanation e = p.Explain();
    EXPECT_FALSE(e.tabsVisible);
    p.GroupItemClick(0, 4, true);
    e = p.Explain();
    EXPECT_TRUE(e.tabsVisible);
    EXPECT_EQ(e.tab, 4);
    EXPECT_FALSE(e.tabEnabled[0]);
    EXPECT_EQ(e.text, "Ett nytt excelark öppnas och data läggs i detta. Här skapas 3 kolumner!");
    p.copy().KeepExcelOpen = 0, p.copy().DayAndNightValue = 0;
    EXPECT_EQ(p.Explain().text,
              "Exporterad data läggs klippbordet i 1 kolumn klistra in detta på lämplig kolumn i ditt excel ark");
    // The building group takes part like the others.
    p.GroupItemClick(0, 5, true);
    EXPECT_EQ(p.Number(0, 5), 2);
}

TEST(ExportChoiceCommands, CancelAsksOnlyAfterAChangeAndOkKeepsEveryChoice) {
    ExcelResults_Class wide;
    ExportChoicePresenter p(wide, Folder("cancel"));
    ScriptedUserDialogs ui;
    EXPECT_TRUE(p.Cancel(ui));
    EXPECT_TRUE(ui.said().empty());
    p.copy().AddSort = 0;
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(p.Cancel(ui));
    EXPECT_TRUE(ui.saidContaining("Ändrade värden sparas ej! bl.a. har Inkludera sort ändrats!"));
    // OK takes the losses in per cent and the auto boxes along.
    p.copy().LossesInPercent = 1;
    p.SetAuto(2, false);
    EXPECT_TRUE(p.Ok());
    EXPECT_EQ(wide.AddSort, 0);
    EXPECT_EQ(wide.LossesInPercent, 1);
    EXPECT_EQ(wide.Sub(1, -2), 0);
}

// The cancel question names the changed setting as the dialog does, in the
// language of the dialog: a row by its group and its caption, a group's
// order by the group. The whole question holds no word of the other language.
TEST(ExportChoiceCommands, TheCancelQuestionNamesTheChangeInTheLanguage) {
    struct Change {
        void (*make)(ExcelResults_Class&);
        const char* english;
        const char* swedish;
    };
    static const Change kChanges[] = {
        {[](ExcelResults_Class& x) { x.TemplateName = "Variant"; }, "Name of the template", "Namn på mallen"},
        {[](ExcelResults_Class& x) { x.MakeExcelSheet = 1; }, "Project mode", "Projektläge"},
        {[](ExcelResults_Class& x) { x.HeatBalance = 9; }, "Losses (Order)", "Förluster (Ordning)"},
        {[](ExcelResults_Class& x) { x.Sub(3, 7, 0); }, "Losses: Transm. through the roof excl. windows",
         "Förluster: Tran.tak exkl fönster"},
        {[](ExcelResults_Class& x) { x.Sub(0, -1, 12); }, "Energy need", "Energibehov"},
        {[](ExcelResults_Class& x) { x.KörningsID = "B"; }, "Name of the run", "Namn på körning"},
        {[](ExcelResults_Class& x) { x.Exceldok = "/b.xlsx"; }, "Excel workbook", "EXCEL-dokument"},
        {[](ExcelResults_Class& x) { x.NextFreeColumn = 7; }, "Next free column", "Nästa lediga kolumn"},
    };
    const struct {
        const char* cod;
        test::ShownLanguage shown;
        const char* before;
        const char* after;
        const char* title;
    } kLanguages[] = {
        {"english.cod", test::ShownLanguage::English, "Changed values are not kept! Among others ",
         " has changed! \nDo you really want to cancel?", "QUIT"},
        {"svenska.cod", test::ShownLanguage::Swedish, "Ändrade värden sparas ej! bl.a. har ",
         " ändrats! \nÄr det riktigt att avbryta?", "AVSLUTA"},
    };
    for (const auto& l : kLanguages)
        for (const Change& c : kChanges) {
            const bool english = l.shown == test::ShownLanguage::English;
            SCOPED_TRACE(std::string(l.cod) + ": " + c.english);
            ExcelResults_Class wide;
            ExportChoicePresenter p(wide, Folder("cancel-language"));
            p.texts = test::LanguageFile(l.cod);
            c.make(p.copy());
            ScriptedUserDialogs ui;
            ui.scriptAnswer(AnswerNo);
            EXPECT_FALSE(p.Cancel(ui));
            ASSERT_EQ(ui.said().size(), 1u);
            EXPECT_EQ(ui.said()[0].text, l.before + std::string(english ? c.english : c.swedish) + l.after);
            EXPECT_EQ(ui.said()[0].title, l.title);
            EXPECT_EQ(test::ForeignWords(ui.said()[0].text, l.shown), std::vector<std::string>{});
        }
    // A field the dialog has no name for is named as it is.
    EXPECT_EQ(SettingShownName("Unknown_Field", test::LanguageFile("english.cod")), "Unknown_Field");
}

// The template's name before the user names it follows the language of the
// dialog; the template file keeps it as the built-in name, so a template
// saved in one language reads in the other's. A name the user gave stays.
TEST(ExportChoiceCommands, TheUnnamedTemplateReadsInTheLanguageAndANamedOneStays) {
    const Texts english = test::LanguageFile("english.cod");
    const Texts swedish = test::LanguageFile("svenska.cod");
    ExcelResults_Class x;
    EXPECT_EQ(TemplateShownName(x.TemplateName, english), "New template for the data export");
    EXPECT_EQ(TemplateShownName(x.TemplateName, swedish), "Ny mall för export av data");
    EXPECT_EQ(TemplateShownName(x.TemplateName, Texts{}), "Ny mall för export av data");
    // Left as shown in English, it is kept as the built-in name and reads in Swedish.
    x.TemplateName = TemplateStoredName("New template for the data export", english);
    EXPECT_NE(x.TemplateText().find("<TemplateName>Ny mall för export av data</>"), std::string::npos);
    ExcelResults_Class read;
    read.TemplateName = "x";
    read.LoadTemplateText(x.TemplateText());
    EXPECT_EQ(TemplateShownName(read.TemplateName, swedish), "Ny mall för export av data");
    EXPECT_EQ(read.Different(ExcelResults_Class{}), "EQUAL");
    // A name of the user's own, the other language's default among them.
    for (const char* own : {"Variant 2", "New template for the data export"}) {
        const std::string kept = TemplateStoredName(own, swedish);
        EXPECT_EQ(kept, own);
        EXPECT_EQ(TemplateShownName(kept, english), own);
        EXPECT_EQ(TemplateShownName(kept, swedish), own);
    }
}

TEST(ExportChoiceCommands, TemplateFileAndProjectMode) {
    const fs::path d = Folder("template");
    ExcelResults_Class wide;
    ExportChoicePresenter p(wide, d / "kd7");
    ScriptedUserDialogs ui;
    p.copy().TemplateName = "Variant";
    ASSERT_TRUE(p.SaveTemplate(ui));  // the folder is made
    ASSERT_TRUE(p.SaveTemplateAs(ui, d / "copy.ETF"));
    EXPECT_EQ(ReadFileText(d / "copy.ETF"), ReadFileText(d / "kd7" / kExportTemplateFileName));
    ui.scriptAnswer(AnswerYes);
    ASSERT_TRUE(p.NewTemplate(ui));
    EXPECT_EQ(p.copy().TemplateName, "Ny mall för export av data");
    ASSERT_TRUE(p.LoadTemplate(ui, d / "copy.ETF"));
    EXPECT_EQ(p.copy().TemplateName, "Variant");
    EXPECT_FALSE(p.LoadTemplate(ui, d / "missing.ETF"));
    EXPECT_EQ(p.copy().TemplateName, "Variant");

    // Start without a workbook name: told, nothing written.
    p.copy().Exceldok.clear();
    ExportSources src;
    EXPECT_FALSE(p.Start(ui, src, nullptr));
    EXPECT_TRUE(ui.saidContaining("Ingen EXCEL-fil vald!"));

    // The confirmation window names the next run; "Stäng av" ends project mode.
    wide.KD7Fil = (d / "proj.kd7").string();
    wide.Act_NrOfRun = 2, wide.MakeExcelSheet = 1;
    EXPECT_TRUE(OffersConfirmation(wide));
    ConfirmExportPresenter c(wide);
    EXPECT_EQ(c.Label(), "proj_3.kd7");
    EXPECT_TRUE(c.Ok(true, ui, src, nullptr));
    EXPECT_EQ(wide.MakeExcelSheet, 0);
    EXPECT_FALSE(OffersConfirmation(wide));
}

}  // namespace
}  // namespace kd7
