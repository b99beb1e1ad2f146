// Windows translated from the language table, and translated anew when the
// language changes.
#include "climate/gui/horizon/HorizontalShading.h"
#include "settings/language/LanguageTexts.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"
#include "platform/gui/FormLanguageTexts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <CodTable.h>
#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

using test::LoadCod;

MapTextTable Texts() {
    MapTextTable l;
    l.SetStrings(31, "#Resultat");
    l.SetStrings(1415, "&Beräkna nu");
    l.SetStrings(1416, "12,5");
    l.SetStrings(1417, "A&bc");
    l.SetStrings(12, "OK");
    return l;
}

TEST(FormLanguageTexts, ControlsTakeTheTextsOfTheirNumbers) {
    MapTextTable texts = Texts();
    QDialog form;
    form.setProperty("Tag", "1417");
    auto* tagged = new QLabel("x", &form);
    tagged->setProperty("Tag", "1415");
    auto* digits = new QLabel("y", &form);
    digits->setProperty("Tag", "1416");
    digits->setToolTip("old");
    auto* box = new QLineEdit("z", &form);
    box->setProperty("Tag", "1415");
    box->setToolTip("1416");
    auto* button = new QPushButton("A&bc", &form);
    button->setToolTip("1415 1416");  // a space: not a number
    auto* numericTip = new QCheckBox("Val", &form);
    numericTip->setToolTip("1416");
    auto* menu = new QMenu("1415", &form);
    auto* entry = menu->addAction("12");
    auto* strip = new QTabBar(&form);
    strip->addTab("t");
    strip->setTabData(0, "1417");
    strip->setTabToolTip(0, "12");

    SetFormLanguageTexts(form, texts, "en");
    EXPECT_EQ(form.windowTitle(), "A&bc");
    EXPECT_EQ(tagged->text(), "&Beräkna nu");
    EXPECT_EQ(tagged->toolTip(), "Beräkna nu");
    EXPECT_EQ(digits->text(), "12,5");
    EXPECT_EQ(digits->toolTip(), "");
    EXPECT_EQ(box->text(), "&Beräkna nu");  // the text, not the tool tip
    EXPECT_EQ(box->toolTip(), "1416");
    EXPECT_EQ(button->toolTip(), "Abc");     // the caption without "&"
    EXPECT_EQ(numericTip->toolTip(), "Val");  // translated, then replaced by the caption
    EXPECT_EQ(menu->title(), "&Beräkna nu");
    EXPECT_EQ(entry->text(), "OK");
    EXPECT_EQ(strip->tabText(0), "A&bc");
    EXPECT_EQ(strip->tabToolTip(0), "OK");

    // A tool tip that stays a number after the walk: the variable-air-volume form.
    auto* tip = new QLineEdit(&form);
    tip->setToolTip("12");
    SetFormLanguageTextsVVal(form, texts);
    EXPECT_EQ(tip->toolTip(), "OK");
}

TEST(FormLanguageTexts, TheResultWindowKeepsItsCaptionUnlessDashed) {
    MapTextTable texts = Texts();
    QDialog res;
    res.setObjectName("Res");
    res.setProperty("Tag", "12");
    res.setWindowTitle("Egen");
    SetFormLanguageTexts(res, texts);
    EXPECT_EQ(res.windowTitle(), "Egen");
    res.setWindowTitle("-----");
    SetFormLanguageTexts(res, texts);
    EXPECT_EQ(res.windowTitle(), "Resultat");
}

TEST(FormLanguageTexts, HelpersOfTextNumbers) {
    MapTextTable texts = Texts();
    EXPECT_TRUE(IsNumberText(""));
    EXPECT_TRUE(IsNumberText(" -1,5+."));
    EXPECT_FALSE(IsNumberText("12a"));
    EXPECT_EQ(TextNumberOf(" 1415 "), std::optional<std::int16_t>(1415));
    EXPECT_EQ(TextNumberOf("40000"), std::nullopt);
    EXPECT_EQ(TextNumberOf("14 15"), std::nullopt);
    EXPECT_EQ(TextNumberOf("abc"), std::nullopt);

    SetDefaultText(texts, 1415, "Annan");
    EXPECT_EQ(texts.Strings(1415), "&Beräkna nu");  // the language's own text stays
    SetDefaultText(texts, 4321, "Inbyggd");
    EXPECT_EQ(texts.Strings(4321), "Inbyggd");
    const auto lookUp = [&texts](int n) { return texts.Strings(n); };
    EXPECT_EQ(ComposeText(lookUp, {12.0, std::string("12")}), "OK12");
    EXPECT_EQ(ComposeText(lookUp, {std::string("a"), 1415.0, std::string(" b")}), "a&Beräkna nu b");

    ScriptedUserDialogs ui;
    QLineEdit e("text");
    QLabel l("lbl");
    QCheckBox c("box");
    EXPECT_EQ(GetControlText(e, ui), "text");
    EXPECT_EQ(GetControlText(l, ui), "lbl");
    EXPECT_EQ(GetControlText(c, ui), "");
    EXPECT_TRUE(ui.saidContaining("Typename CheckBox is not implemented yet!"));
}

struct Host : HorizonHost {
    KD7module p;
    EditingState editingState;
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
    MapTextTable texts;
    Host() {
        p.envelope.BuildingHorizon.reset("Horisont");
        p.climate.tables.MyClimate.Latitude = 59.33f;
    }
    KD7module& project() override { return p; }
    EditingState& editing() override { return editingState; }
    UserDialogs& dialogs() override { return ui; }
    const NumericInputContext& numericInput() override { return ctx; }
    const TextTable* language() override { return &texts; }
    void showHorizonDelete() override {}
    void inputChanged(const std::string&) override {}
    void collectorHorizonChanged() override {}
};

TEST(FormLanguageTexts, SwitchingTheLanguageRetranslatesAnOpenWindow) {
    Host host;
    LoadCod(host.texts, "svenska.cod");
    HorizontalShading w(host, 1);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Horisontavskuggning");
    auto* add = w.findChild<QPushButton*>("Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "Lägg till");

    LoadCod(host.texts, "english.cod");
    SetFormLanguageTexts(w, host.texts);
    EXPECT_EQ(w.windowTitle(), "Horizon shading");
    EXPECT_EQ(add->text(), "Add");
    EXPECT_EQ(w.findChild<QLabel*>("ShFakRow_1")->text(), "South facade");
    EXPECT_EQ(w.findChild<QCheckBox*>("Manual")->text(), "Manual input of solar factors");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/HorizontalShading_English.png"));

    LoadCod(host.texts, "svenska.cod");
    SetFormLanguageTexts(w, host.texts);
    EXPECT_EQ(w.windowTitle(), "Horisontavskuggning");
    EXPECT_EQ(add->text(), "Lägg till");
}

}  // namespace
}  // namespace kd7
