// The month table's cooling over the four default sets, against kd7calc's
// JSON of the same saved project: the cooling total of the year and of each
// month is kd7calc's; the row under it that names a cooling total is that
// total while the cooling machines stand apart from the electricity, and
// with them counted as electricity (the box pressed) it holds none and says
// it is the cooling outside the electricity total, not "Total cooling".
#include "output/MonthTable.h"
#include "platform/UserDialogs.h"
#include "results/gui/balance/MonthData.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <NamingDialogs.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& cmd) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) out.append(buf, n);
    return out;
}

double Figure(const std::string& json, const std::string& key) {
    std::smatch m;
    const std::regex re("\"" + key + "\":\\{\"value\":(-?[0-9.eE+-]+)");
    EXPECT_TRUE(std::regex_search(json, m, re)) << key;
    return m.empty() ? -1e300 : std::stod(m[1].str());
}

// The heading the window shows for a row of the table.
std::string Heading(const MonthData& w, int row) {
    const MonthTableGrid& g = w.presenter().grid();
    for (std::size_t i = 0; i < g.rows.size(); ++i)
        if (g.rows[i].number == row) {
            const QTableWidgetItem* h = w.table()->verticalHeaderItem(static_cast<int>(i));
            return h ? h->text().toStdString() : std::string();
        }
    return {};
}

class MonthCooling : public ::testing::TestWithParam<const char*> {};

TEST_P(MonthCooling, TheTablesCoolingIsKd7calcsAndTheZeroRowNamesWhatItHolds) {
    test::TempDir tmp;
    const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                   kd7calc.string() + "' --json --new " + GetParam() + " --save p.kd7 2>/dev/null");
    ASSERT_NE(json.find("\"current\":true"), std::string::npos) << json;
    ScriptedUserDialogs ui;
    test::NamingDialogs naming{ui};
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &naming;
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
    ASSERT_TRUE(session->OpenFile(tmp.path() / "p.kd7", false));
    if (!session->project().results.ResultsCurrent) session->Calculate("test");
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    session->services().settings.ResDecimals = 2;
    MainWindowServices s;
    s.session = session.get();
    MainWindow main(s);
    main.show();
    QAction* item = main.item("mnuMonthValues");
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    item->trigger();
    auto* w = qobject_cast<MonthData*>(main.programWindow("MonthData"));
    ASSERT_NE(w, nullptr);
    const auto cell = [w](int row, int column) { return MonthCellNumber(w->cellText(row, column)); };

    const double cooling = Figure(json, "cooling");
    EXPECT_NEAR(cell(14, 0), cooling, 0.006);
    for (int m = 1; m <= 12; ++m) {
        char key[16];
        std::snprintf(key, sizeof key, "cooling_%02d", m);
        EXPECT_NEAR(cell(14, m), Figure(json, key), 0.006) << key;
    }

    auto* box = w->findChild<QCheckBox*>("IsEl_2");
    ASSERT_NE(box, nullptr);
    if (!box->isVisible()) GTEST_SKIP() << "the set has no cooling machines to count";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(box->isChecked() ? "machines counted as electricity" : "machines apart");
        if (box->isChecked()) {
            EXPECT_EQ(cell(26, 0), 0);
            EXPECT_EQ(Heading(*w, 26), "Cooling outside Total electricity");
        } else {
            EXPECT_NEAR(cell(26, 0), cooling, 0.006);
            EXPECT_EQ(Heading(*w, 26), "Total cooling");
        }
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultSets, MonthCooling, ::testing::Values("standard", "office", "dwelling", "school"));

}  // namespace
}  // namespace kd7
