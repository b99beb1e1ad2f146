// The developer's air-path table ("Visa data" of the launcher) in one
// language at a time: its title, choices, column heads and every row's
// name with the shipped language files, and its figures rounded in the
// program's decimal sign.
#include "results/gui/plant/ShowDatac.h"
#include "simulation/project/RunState.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kd7 {
namespace {

std::string Shown(const QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().toStdString() : std::string();
}

TEST(AirPathTableLanguage, NamesFollowTheLanguageAndFiguresTheDecimalSign) {
    const auto run = std::make_unique<RunState>();
    // Workday, class 0 (0 °C): a flow and two temperatures with more digits than shown.
    run->Bv_FlowByClass(1, 1, 0) = 0.3456f;
    run->Bv_FlowByClass(1, 2, 0) = 0.0124f;
    run->ReturnTemp_Room(1, 1, 0) = 16.36938f;
    run->ReturnTemp_Room(1, 2, 0) = -2.004f;
    run->InAirTemp_1(1, 1, 0) = -0.5f;
    const struct {
        const char* file;
        test::ShownLanguage shown;
        char sign;
        const char* title;
        const char* flow;
        const char* outdoorAir;  // row 1
        const char* roomAir;     // row 6
        const char* flows[2];
        const char* room[2];
    } cases[] = {
        {"english.cod", test::ShownLanguage::English, '.', "Show data", "Flow", "Outdoor air into the heat exchanger",
         "Room air", {"0.346", "0.012"}, {"16.37", "-2.00"}},
        {"svenska.cod", test::ShownLanguage::Swedish, ',', "Visa data", "Flöde", "Uteluft in i värmeväxlaren",
         "Rumsluft", {"0,346", "0,012"}, {"16,37", "-2,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ShowDatac w([&run]() -> const RunState& { return *run; }, nullptr, test::LanguageFile(c.file), c.sign);
        EXPECT_EQ(w.windowTitle().toStdString(), c.title);
        EXPECT_EQ(Shown(w, "Namn_0"), c.flow);
        EXPECT_EQ(Shown(w, "Namn_1"), c.outdoorAir);
        EXPECT_EQ(Shown(w, "Namn_6"), c.roomAir);
        EXPECT_EQ(Shown(w, "Data1_0"), c.flows[0]);
        EXPECT_EQ(Shown(w, "Data2_0"), c.flows[1]);
        EXPECT_EQ(Shown(w, "Data1_6"), c.room[0]);
        EXPECT_EQ(Shown(w, "Data2_6"), c.room[1]);
        EXPECT_EQ(Shown(w, "Data1_1"), c.sign == ',' ? "-0,50" : "-0.50");
        // Every row a name of its own and every figure in the one decimal sign.
        const char other = c.sign == ',' ? '.' : ',';
        for (int r = 0; r <= 10; ++r) {
            EXPECT_FALSE(Shown(w, QString("Namn_%1").arg(r)).empty()) << r;
            for (const char* col : {"Data1", "Data2"}) {
                const std::string v = Shown(w, QString("%1_%2").arg(col).arg(r));
                EXPECT_NE(v.find(c.sign), std::string::npos) << col << r << " " << v;
                EXPECT_EQ(v.find(other), std::string::npos) << col << r << " " << v;
            }
        }
        // The last row has no table behind it and shows nothing.
        for (const char* n : {"Namn_11", "Data1_11", "Data2_11", "Sort_11"}) EXPECT_EQ(Shown(w, n), "") << n;
        EXPECT_EQ(test::ForeignTexts(test::WindowTexts(w, "ShowDatac"), c.shown), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kd7
