// The system editor's panels in English and in Swedish: the fan-power
// panel (its labels, exponent types, part-load rows, note and buttons) and
// the heat-exchanger dialog (efficiencies, the duct rows and their test
// rows, all shown), each text checked for words of the other language.
#include "model/ventilation/gui/system/FanPowerPanelWindow.h"
#include "model/ventilation/gui/system/HeatExchangerAdvancedWindow.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace kd7
