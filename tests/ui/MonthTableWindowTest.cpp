// The month table from the main window's menu, offscreen over a project
// calculated by kd7calc: its months add up to the year, its year column is
// what kd7calc prints, the day part switches back, the export is read back
// cell by cell and the printout is read with pdftotext.
#include "TestOutput.h"
#include "output/MonthTable.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "results/gui/balance/MonthData.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <JsonFigure.h>
#include <NamingDialogs.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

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

double Figure(const std::string& json, const std::string& key) { return test::JsonFigure(json, key); }

struct MonthTableDesk : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    test::NamingDialogs naming{ui};
    std::unique_ptr<ProjectSession> session;
    std::vector<std::string> opened;
    std::unique_ptr<MainWindow> main;
    std::string json;

    void SetUp() override {
        // kd7calc makes, calculates and saves the project; its figures are the reference.
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        json = Shell("cd '" + tmp.path().string() + "' && '" + kd7calc.string() +
                     "' --json --new dwelling --save bo.kd7 2>/dev/null");
        ASSERT_NE(json.find("\"current\":true"), std::string::npos) << json;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &naming;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->OpenFile(tmp.path() / "bo.kd7", false));
        if (!session->project().results.ResultsCurrent) session->Calculate("test");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        // Two decimals, so that twelve rounded months still add up closely.
        session->services().settings.ResDecimals = 2;
        MainWindowServices w;
        w.session = session.get();
        w.openWithDesktop = [this](const std::string& f) {
            opened.push_back(f);
            return true;
        };
        main = std::make_unique<MainWindow>(w);
        main->show();
    }

    MonthData* open() {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "mnuMonthValues"), missing.end());
        QAction* a = main->item("mnuMonthValues");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<MonthData*>(main->programWindow("MonthData"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    double cell(MonthData& w, int row, int column) { return MonthCellNumber(w.cellText(row, column)); }
    void shot(QWidget& w, const char* name) {
        QDir().mkpath(kd7::test::TestOutputQDir());
        EXPECT_TRUE(w.grab().save(kd7::test::TestOutputQDir() + "/" + name));
    }
};

TEST_F(MonthTableDesk, MonthsAddUpToTheYearKd7calcPrints) {
    MonthData* w = open();
    ASSERT_NE(w, nullptr);
    shot(*w, "month_table.png");
    for (int row : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 36, 37, 24, 25, 26}) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m) sum += cell(*w, row, m);
        EXPECT_NEAR(sum, cell(*w, row, 0), 0.065) << row << " " << w->cellText(row, 0);
    }
    // The year column in kWh/m² is what kd7calc prints for the same project.
    EXPECT_NEAR(cell(*w, 0, 0) + cell(*w, 1, 0), Figure(json, "heating"), 0.006);
    EXPECT_NEAR(cell(*w, 2, 0), Figure(json, "hot_water"), 0.006);
    EXPECT_NEAR(cell(*w, 9, 0), Figure(json, "fans"), 0.006);
    EXPECT_NEAR(cell(*w, 7, 0) + cell(*w, 8, 0), Figure(json, "household_el"), 0.011);
    EXPECT_NEAR(cell(*w, 10, 0), Figure(json, "extra_el"), 0.006);
    EXPECT_NEAR(cell(*w, 14, 0), Figure(json, "cooling"), 0.006);
    // Hot water by the days of each month: the year's share of 31 and of 28 days.
    EXPECT_NEAR(cell(*w, 2, 1), Figure(json, "hot_water") * 31 / 365, 0.006);
    EXPECT_NEAR(cell(*w, 2, 2), Figure(json, "hot_water") * 28 / 365, 0.006);
    EXPECT_EQ(w->table()->horizontalHeaderItem(1)->text(), "Jan");

    // "Dag" shows the day part; "Totalt" the opening totals again.
    std::vector<std::string> opening;
    for (int c = 0; c <= 12; ++c) opening.push_back(w->cellText(0, c));
    w->findChild<QRadioButton*>("DayPart_1")->click();
    EXPECT_EQ(w->presenter().shared().DayPart, 1);
    EXPECT_LT(cell(*w, 0, 0), std::stod(opening[0]) + 1e-9);
    EXPECT_NE(w->cellText(0, 0), opening[0]);
    shot(*w, "month_table_day.png");
    w->findChild<QRadioButton*>("DayPart_0")->click();
    EXPECT_EQ(w->presenter().shared().DayPart, 0);
    for (int c = 0; c <= 12; ++c) EXPECT_EQ(w->cellText(0, c), opening[static_cast<std::size_t>(c)]) << c;
    // The choices outlive the window: opened again, it is the same table.
    w->close();
    MonthData* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->cellText(0, 0), opening[0]);
}

// The two chillers' electricity rows, water circuit and air cooling, are
// two quantities: each row is headed by its own result item's name, in
// either language, never one word for both.
TEST_F(MonthTableDesk, EachChillersRowHasItsOwnName) {
    struct Case {
        const char* file;
        const char* water;
        const char* air;
    } cases[] = {{"english.cod", "Chiller water circuit, electricity", "Chiller, electricity"},
                 {"svenska.cod", "Kylmaskin vattenkrets, el", "Kylmaskin, el"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        main.reset();
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &naming;
        o.languageFile = c.file;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->OpenFile(tmp.path() / "bo.kd7", false));
        if (!session->project().results.ResultsCurrent) session->Calculate("test");
        MainWindowServices w;
        w.session = session.get();
        main = std::make_unique<MainWindow>(w);
        main->show();
        MonthData* m = open();
        ASSERT_NE(m, nullptr);
        std::map<int, std::string> heads;
        const MonthTableGrid& g = m->presenter().grid();
        for (std::size_t i = 0; i < g.rows.size(); ++i) {
            const QTableWidgetItem* h = m->table()->verticalHeaderItem(static_cast<int>(i));
            ASSERT_NE(h, nullptr);
            heads[g.rows[i].number] = h->text().toStdString();
        }
        EXPECT_EQ(heads[5], c.water);
        EXPECT_EQ(heads[6], c.air);
        // The electricity rows each name one quantity.
        for (int a = 5; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b) EXPECT_NE(heads[a], heads[b]) << a << " " << b;
    }
}

TEST_F(MonthTableDesk, ExportHoldsTheShownNumbers) {
    MonthData* w = open();
    ASSERT_NE(w, nullptr);
    const fs::path file = tmp.path() / "månad.xlsx";
    ui.scriptText((tmp.path() / "månad").string());  // ".xlsx" is added
    w->findChild<QPushButton*>("Export")->click();
    ASSERT_EQ(opened, std::vector<std::string>{file.string()}) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(naming.suggested, std::vector<std::string>{"Monthly data.xlsx"});  // in the program's language
    const XlsxReader r = XlsxReader::Open(file);
    auto number = [&](int row, int column) {
        const XlsxValue v = r.Cell(row, column);
        return std::holds_alternative<double>(v) ? std::get<double>(v) : -1e300;
    };
    auto text = [&](int row, int column) {
        const XlsxValue v = r.Cell(row, column);
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string("<none>");
    };
    const MonthTableGrid& g = w->presenter().grid();
    EXPECT_EQ(text(1, 2), g.heading);
    EXPECT_EQ(text(1, 4), "Jan");
    EXPECT_EQ(text(20, 1), session->services().text(19883));  // the heat-production title, in the program's language
    EXPECT_EQ(text(20, 17), session->services().text(7493));  // produced heat, in the program's language
    int sheetRow = 2;
    for (const MonthTableRow& row : g.rows) {
        const int at = sheetRow++;
        SCOPED_TRACE(row.number);
        if (!row.visible) {
            for (int c = 2; c <= 16; ++c) EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell(at, c))) << c;
            continue;
        }
        EXPECT_EQ(text(at, 2), row.heading);
        for (int c = 0; c <= 12; ++c) EXPECT_DOUBLE_EQ(number(at, 3 + c), cell(*w, row.number, c)) << c;
    }
    // A cancelled choice writes and opens nothing.
    ui.scriptCancel();
    w->findChild<QPushButton*>("Export")->click();
    EXPECT_EQ(opened.size(), 1u);
    // A file that cannot be written is told, and nothing is opened.
    const std::size_t told = ui.messages().size();
    ui.scriptText((tmp.path() / "missing" / "m.xlsx").string());
    w->findChild<QPushButton*>("Export")->click();
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(ui.messages().size(), told + 1);
    EXPECT_NE(ui.messages().back().find("could not be exported"), std::string::npos) << ui.messages().back();
    EXPECT_FALSE(fs::exists(tmp.path() / "missing" / "m.xlsx"));
}

TEST_F(MonthTableDesk, PrintoutShowsTheChosenDayPart) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    MonthData* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QRadioButton*>("DayPart_1")->click();
    const fs::path pdf = tmp.path() / "månad.pdf";
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("Print")->click();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -");
    // The page and the choices in the program's language (English here).
    EXPECT_NE(text.find("Monthly data"), std::string::npos) << text;
    EXPECT_NE(text.find("Energy [kWh/m2]"), std::string::npos) << text;
    EXPECT_NE(text.find("Part of the day: Day"), std::string::npos) << text;
    EXPECT_EQ(text.find("Månadsdata"), std::string::npos) << text;
    // The suggested file name and the PDF's title too.
    ASSERT_FALSE(naming.suggested.empty());
    EXPECT_EQ(naming.suggested.back(), "Monthly data.pdf");
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
        EXPECT_TRUE(std::regex_search(info, std::regex("Title: +KD7 Monthly data\\n"))) << info;
    }
    for (int row : {0, 2, 9, 11}) {
        std::istringstream lines(text);
        bool found = false;
        const std::string year = w->cellText(row, 0), jan = w->cellText(row, 1);
        for (std::string line; std::getline(lines, line);)
            if (line.find(year) != std::string::npos && line.find(jan) != std::string::npos) found = true;
        EXPECT_TRUE(found) << row << " " << year << " " << jan << "\n" << text;
    }
    fs::create_directories(kd7::test::TestOutputDir() / "print");
    fs::copy_file(pdf, kd7::test::TestOutputDir() / "print" / "month-table.pdf",
                  fs::copy_options::overwrite_existing);
}

// The month table's cooling over the four default sets, against kd7calc's
// JSON of the same saved project: the cooling total of the year and of each
// month is kd7calc's; the row under it that names a cooling total is that
// total while the cooling machines stand apart from the electricity, and
// with them counted as electricity (the box pressed) it holds none and says
// it is the cooling outside the electricity total, not "Total cooling".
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
