// The site's horizon window in English and in Swedish, as a user reaches
// it: opened from its menu item, calculated with the progress panel and its
// stop button in view, and the questions of its buttons (the simplified
// horizon, reading a file, OK over changes not calculated). Nothing shown
// may hold a word of the other language.
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/ProgressPanel.h"
#include "climate/horizon/ShadingFactor.h"
#include "model/envelope/EditingState.h"
#include "session/ProjectSession.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

// What the window asked or said, without the pointer changes and the log.
std::vector<ScriptedUserDialogs::Said> Asked(const ScriptedUserDialogs& ui) {
    std::vector<ScriptedUserDialogs::Said> out;
    for (const auto& s : ui.said())
        if (s.kind != "pointer" && s.kind != "log") out.push_back(s);
    return out;
}

struct HorizonLanguage : test::DesktopOverSession, ::testing::WithParamInterface<ShownLanguage> {
    HorizonLanguage() {
        languageFile = GetParam() == ShownLanguage::English ? "english.cod" : "svenska.cod";
        mainWindowDialogs = true;
    }
    bool english() const { return GetParam() == ShownLanguage::English; }
    HorizontalShading* open() {
        // A detailed horizon opens in the editor.
        session->project().envelope.BuildingHorizon.HorizonType = 5;
        QAction* a = main->item("MNUEdit_sun");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<HorizontalShading*>(main->programWindow("HorizontalShading"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
};

TEST_P(HorizonLanguage, TheCalculationsStopButtonAndTheWindowsQuestionsSpeakTheChosenLanguage) {
    HorizontalShading* w = open();
    ASSERT_NE(w, nullptr);
    std::vector<ShownText> shown = test::WindowTexts(*w, "HorizontalShading");
    // The outside-component box has a real tip, not a placeholder.
    auto* component = w->findChild<QCheckBox*>("Check1");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->toolTip().toStdString(),
              english() ? "Use an outside horizon component (stored with the horizon; the program always calculates "
                          "itself)"
                        : "Använd extern horisontkomponent (sparas med horisonten; programmet beräknar alltid själv)");
    // The tabs' captions, which the word lists need not know.
    auto* tabs = w->findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0).toStdString(), english() ? "Horizon" : "Horisont");
    EXPECT_EQ(tabs->tabText(1).toStdString(), english() ? "Solar factors" : "Solfaktorer");

    // Calculate; the panel is read and stopped while the calculation runs.
    auto* panel = w->findChild<ProgressPanel*>();
    ASSERT_NE(panel, nullptr);
    bool seen = false;
    QTimer::singleShot(0, w, [&] {
        seen = panel->isVisible();
        if (!seen) return;
        EXPECT_EQ(panel->stopButton()->text().toStdString(), english() ? "Stop" : "Stopp");
        for (const ShownText& t : test::WindowTexts(*w, "HorizontalShading running")) shown.push_back(t);
        panel->stopButton()->click();
    });
    w->findChild<QPushButton*>("Simulate")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(panel->isVisible());
    // Stopped: the run ends without the year's factors.
    EXPECT_EQ(w->RunV, 1);

    // The help behind each "?" and the angle help with its three angles.
    for (int i = 0; i < 9; ++i) {
        const std::string button = "Questionmark_" + std::to_string(i);
        w->findChild<QPushButton*>(QString::fromStdString(button))->click();
        for (const ShownText& t : test::WindowTexts(*w, button)) shown.push_back(t);
    }
    w->findChild<QPushButton*>("Command1")->click();
    for (const char* box : {"Buildingheight", "Shaddowheight", "Distance"})
        w->findChild<QLineEdit*>(box)->setText("10");
    const std::vector<ShownText> angles = test::WindowTexts(*w, "AngleHelp");
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [this](const ShownText& t) {
        return t.text.rfind(english() ? "The angle is " : "Vinkel är ", 0) == 0;
    }));
    shown.insert(shown.end(), angles.begin(), angles.end());

    // The questions, each answered so that nothing changes.
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("Detalj")->click();
    ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("load")->click();
    ui.scriptCancel();
    w->findChild<QPushButton*>("Save")->click();
    QCoreApplication::processEvents();
    const auto asked = Asked(ui);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].title, english() ? "Simplified" : "Förenklad");
    EXPECT_EQ(asked[2].kind, "file");
    EXPECT_TRUE(w->isVisible());
    for (const ShownText& t : test::SaidTexts(ui, 0, "HorizontalShading")) shown.push_back(t);

    // A horizon changed and not calculated: OK asks first; Cancel keeps the window.
    ShadingFactor& edit = session->editing().EditHorizon;
    edit.HorizonActive = edit.HorizonActive == 1 ? 0 : 1;
    edit.Calculated = 0;
    ui.clear();
    ui.scriptCancel();
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Asked(ui).size(), 1u);
    EXPECT_EQ(Asked(ui)[0].title, english() ? "Calculation" : "Beräkning");
    EXPECT_TRUE(w->isVisible());
    for (const ShownText& t : test::SaidTexts(ui, 0, "HorizontalShading ok")) shown.push_back(t);

    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});
    w->findChild<QPushButton*>("Cancel")->click();
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
}

INSTANTIATE_TEST_SUITE_P(Languages, HorizonLanguage, ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
