// The system editor's panels in English and in Swedish: the fan-power
// panel (its labels, exponent types, part-load rows, note and buttons) and
// the heat-exchanger dialog (efficiencies, the duct rows and their test
// rows, all shown), each text checked for words of the other language.
// The two SFP editors through every way the SFP varies, with the program's
// decimal sign in the figures they show.
#include "model/ventilation/gui/system/FanPowerPanelWindow.h"
#include "model/ventilation/gui/system/HeatExchangerAdvancedWindow.h"
#include "model/ventilation/gui/system/sfp/SfpDesignWindow.h"
#include "model/ventilation/gui/system/sfp/SfpVariationWindow.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {
namespace {

struct Case {
    const char* file;
    test::ShownLanguage shown;
    const char* fanTitle;
    const char* hxTitle;
    const char* cancel;
};

constexpr Case kCases[] = {
    {"svenska.cod", test::ShownLanguage::Swedish, "Specifik Fläkteleffekt ( SFP )", "Avancerad värmeväxlare", "Avbryt"},
    {"english.cod", test::ShownLanguage::English, "Specific fan power ( SFP )", "Advanced heat exchanger", "Cancel"},
};

std::string Lines(const std::vector<std::string>& found) {
    std::string lines;
    for (const std::string& l : found) lines += "\n  " + l;
    return lines;
}

TEST(SystemEditorPanelsLanguage, TheFanPowerPanelSpeaksTheChosenLanguage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        QLineEdit sfp("2");
        FanPowerPanelValues v;
        v.sfpMax = "2";
        v.zeroFlow = "0.2";
        v.exponent = "2.5";
        v.exponentType = 2;
        FanPowerPanelWindow w(sfp, v, 1.5, '.', nullptr, test::LanguageFile(c.file));
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), c.fanTitle);
        EXPECT_EQ(w.findChild<QPushButton*>("SpecFanCancel")->text().toStdString(), c.cancel);
        const std::vector<test::ShownText> shown = test::WindowTexts(w, "SFPSpec");
        EXPECT_GT(shown.size(), 12u);
        const std::vector<std::string> found = test::ForeignTexts(shown, c.shown, {"SFP", "Val1", "Val2"});
        EXPECT_TRUE(found.empty()) << Lines(found);
    }
}

TEST(SystemEditorPanelsLanguage, TheHeatExchangerDialogSpeaksTheChosenLanguage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        HeatExchangerAdvancedWindow::Setup setup;
        HxAdvancedFields& f = setup.fields;
        f.variVerk = f.desi = f.fiLimit = f.heatLossings = true;
        f.vgrad = {"60", "80", "-10", "10", "-5", "10", "0", "70"};
        f.transIf.fill(true);
        f.transVal.fill("1");
        f.transTemp.fill("10");
        setup.area = 100;
        setup.text = test::LanguageFile(c.file);
        HeatExchangerAdvancedWindow w(setup);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), c.hxTitle);
        EXPECT_EQ(w.findChild<QPushButton*>("Cancel")->text().toStdString(), c.cancel);
        const std::vector<test::ShownText> shown = test::WindowTexts(w, "HeatExchangerAdvanced");
        EXPECT_GT(shown.size(), 25u);
        const std::vector<std::string> found = test::ForeignTexts(shown, c.shown, {"FiVari", "UA"});
        EXPECT_TRUE(found.empty()) << Lines(found);
    }
}

// The SFP editors' cases: the language and the decimal sign the program
// shows with it, and the lines worked by hand for a linear curve whose
// lowest SFP 1 holds up to 1 l/s m² (so a test flow of 0.5 has the SFP 1).
struct SfpCase {
    const char* file;
    test::ShownLanguage shown;
    char sign;
    const char* lowest;
    const char* result;
    const char* breakFlow;
    const char* testFlow;
    const char* testInfo;
    const char* cancel;
};

constexpr SfpCase kSfpCases[] = {
    {"svenska.cod", test::ShownLanguage::Swedish, ',', "Minsta SFP", "SFP vid detta flöde blir 1,00 [kW/(m³/s)]",
     "1,00 l/s,m²", "0,5", "0,50 l/s,m²", "Avbryt"},
    {"english.cod", test::ShownLanguage::English, '.', "Lowest SFP", "The SFP at this flow is 1.00 [kW/(m³/s)]",
     "1.00 l/s,m²", "0.5", "0.50 l/s,m²", "Cancel"},
};

SfpDesignPresenter::Inputs SfpInputs(const SfpCase& c) {
    SfpDesignPresenter::Inputs in;
    in.area = 100;
    in.volume = 250;
    in.kind = 2;
    in.maxFlow = "2";
    in.sfp = "2";
    in.curve.mode = 1;
    in.curve.data = {1, 1, 1};
    in.text = test::LanguageFile(c.file);
    in.decimalSign = c.sign;
    return in;
}

// The test flow typed as the user types it, in the program's decimal sign.
void TypeTestFlow(QWidget& w, const char* flow) {
    auto* box = w.findChild<QLineEdit*>(QString::fromUtf8("TestFlöde"));
    ASSERT_NE(box, nullptr);
    box->setText(flow);
    emit box->textEdited(box->text());
}

std::string LabelText(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(name);
    return l ? l->text().toStdString() : std::string("(no ") + name + ")";
}

// Every way in the list, each shown in turn: the captions only some ways
// show (highest SFP, the fan-law lines, the speed-control box) count too.
std::vector<test::ShownText> TextsOfEveryMode(QDialog& w, const char* name) {
    auto* mode = w.findChild<QComboBox*>("SelectSFPMode");
    std::vector<test::ShownText> shown;
    if (!mode) return shown;
    for (int m = 0; m < mode->count(); ++m) {
        mode->setCurrentIndex(m);
        emit mode->activated(m);
        QApplication::processEvents();
        for (test::ShownText& t : test::WindowTexts(w, name)) shown.push_back(std::move(t));
    }
    return shown;
}

// Both editors, once the test flow is typed in: its info and result lines,
// the break flow's line, the lowest-SFP caption and the cancel button.
void ExpectTestFlowLines(QDialog& w, const SfpCase& c, const std::string& lowestCaption) {
    EXPECT_EQ(LabelText(w, "Flowinfo_1"), c.testInfo);
    EXPECT_EQ(LabelText(w, "TestResultat"), c.result);
    EXPECT_EQ(LabelText(w, "Flowinfo_0"), c.breakFlow);
    EXPECT_EQ(lowestCaption, c.lowest);
    EXPECT_EQ(w.findChild<QPushButton*>("Cancel")->text().toStdString(), c.cancel);
}

TEST(SystemEditorPanelsLanguage, TheSfpEditorSpeaksTheChosenLanguageAndDecimalSign) {
    for (const SfpCase& c : kSfpCases) {
        SCOPED_TRACE(c.file);
        ScriptedUserDialogs ui;
        SfpDesignWindow w(SfpInputs(c), ui, "%", {});
        w.SetOpenOlder([] {});
        w.show();
        QApplication::processEvents();
        TypeTestFlow(w, c.testFlow);
        ExpectTestFlowLines(w, c, w.editor().breakSfpCaption());
        // The advice's limits take the decimal sign: 2.0 for air both ways
        // with heat recovery, 0.2 m³/s the small flow.
        const std::string advice = LabelText(w, "HelpText");
        EXPECT_NE(advice.find(std::string(": 2") + c.sign + "0"), std::string::npos) << advice;
        EXPECT_NE(advice.find(std::string("0") + c.sign + "2 m³/s"), std::string::npos) << advice;
        const auto* mode = w.findChild<QComboBox*>("SelectSFPMode");
        ASSERT_NE(mode, nullptr);
        ASSERT_EQ(mode->count(), 7);
        std::vector<test::ShownText> shown = TextsOfEveryMode(w, "V_CAV_SFP_12");
        EXPECT_GT(shown.size(), 40u);
        // Way 4: the highest SFP and the fan law's exponent 1.5 in the
        // program's decimal sign.
        w.findChild<QComboBox*>("SelectSFPMode")->setCurrentIndex(4);
        emit w.findChild<QComboBox*>("SelectSFPMode")->activated(4);
        EXPECT_NE(LabelText(w, "Desc_0").find(std::string("1") + c.sign + "5"), std::string::npos);
        const std::vector<std::string> found = test::ForeignTexts(shown, c.shown, {"SFP"});
        EXPECT_TRUE(found.empty()) << Lines(found);
    }
}

TEST(SystemEditorPanelsLanguage, TheOlderSfpEditorSpeaksTheChosenLanguageAndDecimalSign) {
    for (const SfpCase& c : kSfpCases) {
        SCOPED_TRACE(c.file);
        ScriptedUserDialogs ui;
        SfpVariationWindow w(SfpInputs(c), ui, "%", {});
        w.show();
        QApplication::processEvents();
        TypeTestFlow(w, c.testFlow);
        ExpectTestFlowLines(w, c, w.editor().limitCaption());
        std::vector<test::ShownText> shown = TextsOfEveryMode(w, "V_CAV_SFP");
        EXPECT_GT(shown.size(), 30u);
        const std::vector<std::string> found = test::ForeignTexts(shown, c.shown, {"SFP"});
        EXPECT_TRUE(found.empty()) << Lines(found);
    }
}

}  // namespace
}  // namespace kd7
