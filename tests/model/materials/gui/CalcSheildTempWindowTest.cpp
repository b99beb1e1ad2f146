// One language at a time in the facade surface-temperature window: its
// captions, the mean-wind line, both result captions and the library's
// lists (the names the library has in the shown language).
#include "model/materials/gui/CalcSheildTempWindow.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

TEST(CalcSheildTempWindow, SpeaksTheChosenLanguageOnly) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* title;
        const char* wind;  // the mean-wind line of a year without hours
        const char* first;  // the first base material
    } cases[] = {
        {"svenska.cod", test::ShownLanguage::Swedish, "Yttemperatur på fasad", "Medelvind är 0.00 m/s", "Klarglas"},
        {"english.cod", test::ShownLanguage::English, "Facade surface temperature", "The mean wind is 0.00 m/s",
         "Clear glass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CalcSheildTempWindow w(nullptr, '.', nullptr, test::LanguageFile(c.file));
        w.show();
        EXPECT_EQ(w.windowTitle().toStdString(), c.title);
        std::vector<test::ShownText> shown = test::WindowTexts(w, "CalcSheildTemp");
        EXPECT_EQ(w.findChild<QLabel*>("Label2")->text().toStdString(), c.wind);
        // The year's energy: its caption changes.
        w.findChild<QRadioButton*>("Option1_1")->click();
        for (const test::ShownText& t : test::WindowTexts(w, "CalcSheildTemp energy")) shown.push_back(t);

        // Each list holds the library's names in the language shown.
        const CalcSheildTemp_Class calc;
        const FacadeMaterials_Class& lib = calc.Materials;
        auto* list = w.findChild<QListWidget*>("List1");
        for (int k = 0; k < 3; ++k) {
            w.findChild<QRadioButton*>(QString("Basmaterial_%1").arg(k))->click();
            ASSERT_GT(list->count(), 0) << k;
        }
        w.findChild<QRadioButton*>("Basmaterial_0")->click();
        EXPECT_EQ(list->item(0)->text().toStdString(), c.first);
        ASSERT_EQ(list->count(), lib.MaterialsNrOf());
        for (int i = 1; i <= lib.MaterialsNrOf(); ++i) {
            const auto& m = lib.Material(i);
            EXPECT_EQ(list->item(i - 1)->text().toStdString(),
                      c.shown == test::ShownLanguage::Swedish ? m.SwedishName : m.EnglishName) << i;
        }

        std::string lines;
        // The list is read above; the checks here are of the window's own words.
        std::vector<test::ShownText> own;
        for (const test::ShownText& t : shown)
            if (t.where.find("List1") == std::string::npos) own.push_back(t);
        for (const std::string& l : test::ForeignTexts(own, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        EXPECT_GT(own.size(), 15u);
    }
}

}  // namespace
}  // namespace kd7
