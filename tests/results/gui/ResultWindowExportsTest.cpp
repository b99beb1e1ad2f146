// The result window's "Save as text" and "Export workbook", pressed as a
// user presses them over an office project kd7calc made: the file holds
// what kd7calc writes of the same project (its summary, its workbook) and
// its figures are kd7calc's JSON figures.
#include "output/ResultPresenter.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "SheetCells.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <JsonFigure.h>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double Figure(const std::string& json, const std::string& key) { return test::JsonFigure(json, key); }

// The first number after `caption` on the line of the text that starts with it.
double TextFigure(const std::string& text, const std::string& caption) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, caption.size(), caption) != 0) continue;
        const std::string rest = line.substr(at + caption.size());
        const std::size_t digit = rest.find_first_of("-0123456789");
        if (digit != std::string::npos) return std::strtod(rest.c_str() + digit, nullptr);
    }
    ADD_FAILURE() << caption << " is not in\n" << text;
    return -1e300;
}

// The first row of the sheet whose column A reads `caption` (the energy
// block comes first): its cell in `column`.
double SheetFigure(const std::map<std::string, std::string>& cells, const std::string& caption, char column) {
    for (int row = 1; row < 1000; ++row) {
        const auto a = cells.find("A" + std::to_string(row));
        if (a == cells.end() || a->second != caption) continue;
        const auto v = cells.find(std::string(1, column) + std::to_string(row));
        if (v != cells.end()) return std::strtod(v->second.c_str(), nullptr);
    }
    ADD_FAILURE() << caption << " is no row of the sheet";
    return -1e300;
}

class ResultWindowExports : public ::testing::Test {
protected:
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::string json, printed;
    fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";

    std::string Kd7calc(const std::string& args) {
        return test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                           kd7calc.string() + "' " + args + " 2>/dev/null");
    }
    void SetUp() override {
        json = Kd7calc("--json --new office --save p.kd7");
        ASSERT_NE(json.find("\"current\":true"), std::string::npos) << json;
        printed = Kd7calc("p.kd7");
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->OpenFile(tmp.path() / "p.kd7", false));
        if (!session->project().results.ResultsCurrent) session->Calculate("test");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
    }
    // Presses the window's button `name` with `file` as the save dialog's answer.
    void Press(ResultWindow& w, const char* name, const fs::path& file) {
        auto* button = w.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        ui.scriptText(file.string());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(fs::exists(file)) << name << ": " << (ui.messages().empty() ? "" : ui.messages().back());
    }
};

// The text file is kd7calc's text of the project, line for line: its summary
// with the cooling rows, then the regulation check; every line ended by LF;
// the part figures are the JSON's.
TEST_F(ResultWindowExports, SaveAsTextWritesKd7calcsWholeTextOfTheRun) {
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1200, 800);
    w.show();
    w.calculationFinished();
    const fs::path file = tmp / "window.txt";
    Press(w, "CopyResToFile", file);
    const std::string text = ReadFileText(file);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The whole of kd7calc's text: the summary, then the regulation check
    // with its figures, its result and the FEBY12 criteria.
    EXPECT_EQ(text, printed);
    // Byte for byte also where kd7calc is given the project by its whole
    // path: both name the project by its file, no folder (the window wrote
    // "Project: p.kd7" where kd7calc wrote the folder too).
    const std::string byPath = Kd7calc("'" + (tmp.path() / "p.kd7").string() + "'");
    EXPECT_EQ(text, byPath);
    EXPECT_EQ(text.rfind("Project: p.kd7\n", 0), 0u) << text.substr(0, 200);
    EXPECT_EQ(byPath.find(tmp.path().string()), std::string::npos);
    for (const char* part : {"\nRegulation check: ", "Regulation result:", "Mean U-value with thermal bridges", "FEBY12 criteria:"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    struct Row {
        const char* caption;
        const char* key;
        double within;
    };
    // The energies and the design power as printed (one decimal), the
    // balance items with two.
    const Row rows[] = {{"Space heating", "heating", 0.051},      {"Cooling ", "cooling", 0.051},
                        {"Fans", "fans", 0.051},                  {"Household electricity", "household_el", 0.051},
                        {"Design heating power", "power", 0.051},
                        {"Lighting", "lighting", 0.0051},        {"Equipment", "equipment", 0.0051},
                        {"Cooling in the rooms", "cooling_rooms", 0.0051}};
    for (const Row& r : rows) EXPECT_NEAR(TextFigure(text, r.caption), Figure(json, r.key), r.within) << r.caption;
    EXPECT_GT(TextFigure(text, "Cooling "), 1.0);
    EXPECT_GT(TextFigure(text, "Lighting"), 1.0);
    EXPECT_GT(TextFigure(text, "Equipment"), 1.0);
}

// The workbook's first sheet is kd7calc's workbook of the project, cell for
// cell: its name, the project's file name without a folder, the change time
// as a date; its figures the JSON's. Stored bar sets follow on a sheet of
// their own.
TEST_F(ResultWindowExports, ExportWorkbookWritesKd7calcsWorkbookAndTheStoredBars) {
    Kd7calc("p.kd7 --export-workbook kd7calc.xlsx");
    const auto expected = test::ReadSheet(tmp / "kd7calc.xlsx");
    ASSERT_FALSE(expected.empty());
    for (const int shown : {1, 3}) {
        session->services().settings.StaplesPropNrOfCol = static_cast<std::int16_t>(shown);
        ResultPresenter presenter(*session);
        ResultWindow w(presenter);
        w.resize(1200, 800);
        w.show();
        w.calculationFinished();
        if (shown > 1) presenter.StoreInBar(2);
        const fs::path file = tmp / ("window" + std::to_string(shown) + ".xlsx");
        Press(w, "CopyToExcel", file);
        const auto cells = test::ReadSheet(file);
        EXPECT_EQ(cells, expected);
        EXPECT_EQ(cells.at("B1"), "p.kd7");
        const std::string book = test::WorkbookPart(file, "xl/workbook.xml");
        EXPECT_NE(book.find("name=\"Results\""), std::string::npos) << book;
        EXPECT_EQ(book.find("Sheet1"), std::string::npos) << book;
        const bool bars = book.find("name=\"Stored bars\"") != std::string::npos;
        EXPECT_EQ(bars, shown > 1) << book;
        // Each sheet prints on A4 one page wide, its cells its print area:
        // no column's end on pages of its own.
        for (int sheet = 1; sheet <= (bars ? 2 : 1); ++sheet) {
            const test::PrintSetup p = test::PrintSetupOf(file, sheet);
            EXPECT_EQ(p.paper, "9") << sheet;
            EXPECT_EQ(p.fitToPage, "1") << sheet;
            EXPECT_EQ(p.fitToWidth, "1") << sheet;
            EXPECT_EQ(p.fitToHeight, "0") << sheet;
            EXPECT_NE(p.area.find("!$A$1:$"), std::string::npos) << sheet << " " << p.area;
        }
        EXPECT_NEAR(SheetFigure(cells, "Cooling total", 'D'), Figure(json, "cooling"), 0.051);
        EXPECT_NEAR(SheetFigure(cells, "Radiator heat", 'D'), Figure(json, "radiators"), 0.0051);
        EXPECT_NEAR(SheetFigure(cells, "Lighting electricity", 'D'), Figure(json, "lighting"), 0.0051);
        EXPECT_NEAR(SheetFigure(cells, "Equipment electricity", 'D'), Figure(json, "equipment"), 0.0051);
        if (!bars) continue;
        const auto stored = test::ReadSheet(file, 2);
        EXPECT_EQ(stored.at("A1"), presenter.texts().Strings(2913) + "p.kd7");
        // The change time as a reader writes it, not the stored digits.
        EXPECT_FALSE(std::regex_search(stored.at("A2"), std::regex("[0-9]{10}"))) << stored.at("A2");
    }
}

// The two clipboard copies, pressed on the window, are texts the desktop
// reads line by line: each line ends with LF alone (a lone CR once made the
// whole copy one line in an editor or a spreadsheet), fields are
// tab-separated, and a table's rows have as many fields as its head. The
// program reads neither text back.
TEST_F(ResultWindowExports, TheClipboardCopiesEndTheirLinesAsTheDesktopDoes) {
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1200, 800);
    w.show();
    w.calculationFinished();
    const struct {
        const char* button;
        std::size_t leastLines;
        std::string firstLineStart;
    } cases[] = {{"CopyClipboard", 15, presenter.texts().Strings(2913)},
                 {"CopyFigures", 20, presenter.texts().Strings(2786)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        auto* button = w.findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        const std::string text = QApplication::clipboard()->text().toStdString();
        ASSERT_NE(text, "before");
        EXPECT_EQ(text.find('\r'), std::string::npos);
        ASSERT_TRUE(text.ends_with('\n'));
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_GE(lines.size(), c.leastLines) << text;
        EXPECT_EQ(lines.front().rfind(c.firstLineStart, 0), 0u) << lines.front();
        if (std::string(c.button) == "CopyClipboard") {
            // The power table: a caption, day, night and total, then the unit.
            const std::size_t head = 3;
            ASSERT_GT(lines.size(), head + 12);
            for (std::size_t i = head; i < head + 12; ++i)
                EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 4) << lines[i];
            // The energy table under its heading, the same rows: the heading
            // once ended the copy with nothing under it. Each row's day and
            // night add up to its total as printed.
            const std::size_t energy = head + 12 + 1;
            ASSERT_EQ(lines.size(), energy + 2 + 12) << text;
            EXPECT_EQ(lines[energy].rfind("\t" + presenter.texts().Strings(2871), 0), 0u) << lines[energy];
            for (std::size_t i = energy + 2; i < lines.size(); ++i) {
                std::vector<std::string> f;
                std::istringstream fields(lines[i]);
                for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
                ASSERT_EQ(f.size(), 5u) << lines[i];
                auto number = [](std::string x, int& decimals) {
                    std::replace(x.begin(), x.end(), ',', '.');
                    const std::size_t dot = x.find('.');
                    decimals = dot == std::string::npos ? 0 : static_cast<int>(x.size() - dot - 1);
                    return std::stod(x);
                };
                int d1 = 0, d2 = 0, d0 = 0;
                const double day = number(f[1], d1), night = number(f[2], d2), total = number(f[3], d0);
                EXPECT_NEAR(day + night, total, 1.5 * std::pow(10.0, -std::min({d1, d2, d0})) + 1e-9) << lines[i];
            }
        }
    }
}

// Results that are not current are not exported: the user is told, no file.
TEST_F(ResultWindowExports, ResultsThatAreNotCurrentAreNotExported) {
    ResultPresenter presenter(*session);
    session->project().results.ResultsCurrent = false;
    const fs::path file = tmp / "stale.xlsx";
    EXPECT_FALSE(presenter.ExportWorkbook(file));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("not current"), std::string::npos) << ui.messages().back();
}

}  // namespace
}  // namespace kd7
