// One language at a time in what the ventilation calculators say: a box
// holding no number in the latent-cooling, extra-energy, indoor-temperature
// and cooling-limit dialogs, a lowest limit above the highest, and the
// supply-air humidity lines (result, no standard year, outside the table).
// Each message and its title is in the chosen language and names the text
// the user typed as it stands.
#include "model/ventilation/gui/calculators/ExtraLossDialog.h"
#include "model/ventilation/gui/calculators/HumInAirPresenter.h"
#include "model/ventilation/gui/calculators/IndoorTempCalcWindow.h"
#include "model/ventilation/gui/calculators/IndoorTempTable.h"
#include "model/ventilation/gui/calculators/LatentCoolDialog.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct Case {
    const char* file;
    ShownLanguage shown;
    const char* notANumber;  // what follows the typed text
    const char* lowAboveHigh;
};

const Case kCases[] = {
    {"svenska.cod", ShownLanguage::Swedish, "är inget tal.",
     "Lägsta tillåtna temperatur (23 °C) är högre än högsta tillåtna temperatur (21 °C)."},
    {"english.cod", ShownLanguage::English, "is not a number.",
     "The lowest allowed temperature (23 °C) is above the highest allowed temperature (21 °C)."},
};

// Every message `ui` holds, with its title, as texts to check.
void Said(const ScriptedUserDialogs& ui, const std::string& where, std::vector<ShownText>& out) {
    for (const auto& s : ui.said()) {
        out.push_back({where + " message", s.text});
        out.push_back({where + " title", s.title});
    }
}

TEST(CalculatorMessages, SpeakTheChosenLanguageOnly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const Texts text = test::LanguageFile(c.file);
        std::vector<ShownText> shown;
        const std::string typed = "\"1o\" " + std::string(c.notANumber);

        ScriptedUserDialogs latent;
        LatentCoolDialog cool(0.5f);
        cool.OptionDvalue = "1o";
        EXPECT_FALSE(cool.Value(&latent, text));
        ASSERT_EQ(latent.said().size(), 1u);
        EXPECT_EQ(latent.said()[0].text, typed);
        Said(latent, "latent cooling", shown);

        ScriptedUserDialogs extra;
        VentilationState v;
        ExtraLossDialog losses(v);
        losses.Forlost[2][1] = "1o";
        EXPECT_FALSE(losses.Commit(v, &extra, text));
        ASSERT_EQ(extra.said().size(), 1u);
        EXPECT_EQ(extra.said()[0].text, typed);
        Said(extra, "extra energy", shown);

        ScriptedUserDialogs indoor;
        v.Lv_MinTillatenTemp(1, 1) = 20, v.Lv_MaxTillatenTemp(1, 1) = 21;
        IndoorTempTable table(v);
        table.Value[0] = "1o";
        EXPECT_FALSE(table.Commit(v, &indoor, text));
        table.Value[0] = "23";
        EXPECT_FALSE(table.Commit(v, &indoor, text));
        ASSERT_EQ(indoor.said().size(), 2u);
        EXPECT_EQ(indoor.said()[0].text, typed);
        EXPECT_EQ(indoor.said()[1].text, c.lowAboveHigh);
        EXPECT_EQ(v.Lv_MinTillatenTemp(1, 1), 20);  // nothing written
        Said(indoor, "indoor temperatures", shown);

        // The cooling-limit window refuses a letter before any search.
        ScriptedUserDialogs limit;
        IndoorTempCalcWindow::Setup setup;
        setup.project = std::make_unique<KD7module>();
        setup.text = text;
        setup.ui = &limit;
        {
            IndoorTempCalcWindow w(std::move(setup));
            w.findChild<QLineEdit*>("kylmask")->setText("1o");
            w.findChild<QPushButton*>("opt1")->click();
            QCoreApplication::processEvents();
            EXPECT_FALSE(w.searching());
        }
        ASSERT_EQ(limit.said().size(), 1u);
        EXPECT_EQ(limit.said()[0].text, typed);
        Said(limit, "cooling limit", shown);

        // The humidity lines: a reading, a letter, outside the table, no standard year.
        HumInAirPresenter hum([](int t, int m) { return t == 28 && m == 14 ? 50.0 : 0.0; }, '.', text);
        hum.LookPointTemp = "28.4";
        hum.LookPointFukt = "14.9";
        hum.Calc();
        ASSERT_TRUE(hum.last());
        for (const std::string& l : hum.Lines) shown.push_back({"humidity", l});
        EXPECT_NE(hum.Lines[4].find("50"), std::string::npos);
        EXPECT_EQ(hum.Lines[4].substr(hum.Lines[4].size() - 6), "100.0%");
        hum.LookPointTemp = "1o";
        hum.Calc();
        EXPECT_EQ(hum.Lines[0], typed);
        hum.LookPointTemp = "60";
        hum.Calc();
        EXPECT_FALSE(hum.last());
        shown.push_back({"humidity outside", hum.Lines[0]});
        const HumInAirPresenter none({}, '.', text);
        shown.push_back({"humidity no climate", none.Lines[0]});

        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        // And none shows a placeholder or is left empty.
        for (const ShownText& t : shown) {
            EXPECT_FALSE(t.text.empty()) << t.where;
            EXPECT_EQ(t.text.find('<'), std::string::npos) << t.where << ": " << t.text;
        }
    }
}

}  // namespace
}  // namespace kd7
