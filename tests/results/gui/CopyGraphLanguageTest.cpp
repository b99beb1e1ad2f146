// "Kopiera diagram" in one language at a time: the graph page, the options
// panel (bar-chart frame and font frame) and the size-set panel in each of
// its three uses, and the messages of a cancelled save, in English and in
// Swedish. Every text the user can read holds no word of the other
// language, and the captions the word lists cannot judge are read as they
// stand.
#include "results/gui/charts/CopyGraphForm.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct CopyGraphLanguage : test::DwellingDesktop, ::testing::WithParamInterface<ShownLanguage> {
    CopyGraphLanguage() { languageFile = GetParam() == ShownLanguage::English ? "english.cod" : "svenska.cod"; }
    bool english() const { return GetParam() == ShownLanguage::English; }
};

std::string Text(QWidget& w, const char* name) {
    QObject* c = w.findChild<QObject*>(name);
    EXPECT_NE(c, nullptr) << name;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title().toStdString();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text().toStdString();
    return {};
}

TEST_P(CopyGraphLanguage, EveryPanelAndMessageSpeaksTheChosenLanguage) {
    window->show();
    window->MNU_recalc_Click();
    window->item("MNU_CopyGraph")->trigger();
    auto* w = qobject_cast<CopyGraphForm*>(window->programWindow("CopyGraphForm"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->copiesBars());  // the bar-chart frame is shown with the options
    std::vector<ShownText> read = test::WindowTexts(*w, "graph");

    w->openOptions();
    const std::vector<ShownText> options = test::WindowTexts(*w, "options");
    read.insert(read.end(), options.begin(), options.end());
    const struct {
        const char* name;
        const char* english;
        const char* swedish;
    } captions[] = {{"LegendData", "Legend", "Teckenförklaring"}, {"BW", "Black and White", "Svartvitt"},
                    {"Frame2", "Font", "Typsnitt"},              {"FontBoldData", "Bold", "Fet"},
                    {"FontItalicData", "Italic", "Kursiv"},      {"Frame1", "Style", "Stil"},
                    {"Frame3", "Size", "Storlek"},               {"Frame6", "Bar charts", "Stapeldiagram"},
                    {"LoadData", "Load size", "Hämta storlek"},  {"Deletedata", "Delete", "Ta bort"},
                    {"OptionHolderOk", "OK", "OK"},              {"OptionHolderCancel", "Cancel", "Avbryt"},
                    // The duration diagrams' frames, shown with a diagram.
                    {"Frame4", "Duration diagrams", "Varaktighetsdiagram"},
                    {"VarakOption_3", "Day and night one above the other", "Dag och natt ovanför varandra"},
                    {"TypeOfVarak_2", "Climate-control system", "Klimathållningssystem"}};
    for (const auto& c : captions) EXPECT_EQ(Text(*w, c.name), english() ? c.english : c.swedish) << c.name;

    // The set panel as load, save and delete open it; the new set first
    // (the program settings may hold sets of their own already).
    auto* list = w->findChild<QComboBox*>("Storlekslista");
    ASSERT_NE(list, nullptr);
    const struct {
        const char* english;
        const char* swedish;
    } uses[] = {{"Take the data from", "Hämta data från"},
                {"Save the data under the name", "Spara data under namn"},
                {"Delete the data under the name", "Ta bort data under namn"}};
    for (int op = 0; op < 3; ++op) {
        w->openSets(op);
        const std::string at = "sets " + std::to_string(op);
        const std::vector<ShownText> sets = test::WindowTexts(*w, at);
        read.insert(read.end(), sets.begin(), sets.end());
        EXPECT_EQ(Text(*w, "SavePicText"), english() ? uses[op].english : uses[op].swedish) << at;
        EXPECT_EQ(list->itemText(0).toStdString(), english() ? "New" : "Ny");
        const std::string next = std::to_string(list->count());
        EXPECT_EQ(Text(*w, "forkl"), (english() ? "A new set. New no. = " : "Ett nytt set. Nytt nr = ") + next) << at;
    }
    // The sets the settings start with carry the language's names.
    const char* const standard[] = {"Wide", "Narrow", "Small", "Bred", "Smal", "Liten"};
    ASSERT_GE(list->count(), 4);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(list->itemText(i).toStdString(), standard[(english() ? 0 : 3) + i - 1]) << "set " << i;
    // Loading one names it so; declined, nothing changes.
    w->openSets(0);
    list->setCurrentIndex(1);
    emit list->activated(1);
    const std::size_t asked = ui.said().size();
    ui.scriptAnswer(AnswerNo);
    w->setsOk();
    ASSERT_EQ(ui.said().size(), asked + 1);
    EXPECT_EQ(ui.said().back().text, english() ? "Do you want to load the values of place 1 named Wide"
                                                : "Vill du hämta värden från plats 1 med namn Bred");
    const std::vector<ShownText> loading = test::SaidTexts(ui, asked, "load");
    read.insert(read.end(), loading.begin(), loading.end());
    list->setCurrentIndex(0);
    emit list->activated(0);

    // A set saved under its name is a set in use once chosen again.
    ui.scriptAnswer(AnswerYes);
    w->openSets(1);
    w->findChild<QLineEdit*>("SavePicName")->setText("Rapport");
    w->setsOk();
    w->openSets(0);
    const int saved = list->count() - 1;
    ASSERT_GE(saved, 1);
    EXPECT_EQ(list->itemText(saved).toStdString(), "Rapport");
    list->setCurrentIndex(saved);
    emit list->activated(saved);
    EXPECT_EQ(Text(*w, "forkl"),
              (english() ? "A set in use. No. = " : "Ett använt set. Nr = ") + std::to_string(saved));
    const std::vector<ShownText> chosen = test::WindowTexts(*w, "set chosen");
    read.insert(read.end(), chosen.begin(), chosen.end());

    // A cancelled save: the file question's title and the message.
    const std::size_t from = ui.said().size();
    ui.scriptCancel();
    EXPECT_FALSE(w->saveAsFile());
    const std::vector<ShownText> said = test::SaidTexts(ui, from, "save");
    read.insert(read.end(), said.begin(), said.end());
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const ShownText& t) {
        return t.text == (english() ? "Copy graph" : "Kopiera graf");
    }));

    EXPECT_TRUE(std::any_of(read.begin(), read.end(), [&](const ShownText& t) {
        return t.text == (english() ? "Copy graph" : "Kopiera graf") && t.where == "graph title";
    }));
    // The set the user named is a name; the settings' first ones are the language's.
    EXPECT_EQ(test::ForeignTexts(read, GetParam(), {"Rapport"}), std::vector<std::string>{});
    w->close();
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, CopyGraphLanguage,
                         ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
