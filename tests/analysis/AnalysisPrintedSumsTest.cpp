// The measures analysis's text read back as a reader checks it on paper:
// each step's energy saved is the step before's printed energy less its
// own, and each result-list row's money savings (the package's before it,
// the carriers' less the other costs) add up to the package's saving as
// printed, which is the run's own figure rounded.
#include "analysis/AnalysisExport.h"
#include "analysis/AnalysisResultList.h"
#include "analysis/AnalysisResultTables.h"
#include "analysis/AnalysisSteps.h"
#include "analysis/AutoAnalys.h"
#include "analysis/MeasureVariants.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include "platform/XlsxReader.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <variant>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The review's steps: 52488 - 47366 had printed 5121, 47366 - 44584 2783;
// in kkr the costs 69.2329 and 62.1253 give 69 - 62 = 7.
TEST(ShownSaving, ASavingIsTheDifferenceOfItsPrintedFiguresOrElseItsOwnRounding) {
    struct Case {
        float saving, before, after, per;
        long long shown;
    };
    const Case cases[] = {
        {5121.2f, 52487.6f, 47366.4f, 1, 5122},     // own rounding 5121
        {2782.8f, 47366.4f, 44583.6f, 1, 2782},     // own rounding 2783
        {-1642.4f, 88609.2f, 90251.6f, 1, -1643},   // a loss: own rounding -1642
        {7107.6f, 69232.9f, 62125.3f, 1000, 7},     // kkr: 69 - 62
        {16336.9f, 54526.8f, 38189.9f, 1000, 17},   // kkr: 55 - 38, own rounding 16
        {3000.4f, 52487.6f, 47366.4f, 1, 3000},     // no difference of these: its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saving);
        EXPECT_EQ(ShownSaving(c.saving, c.before, c.after, c.per), c.shown);
    }
}

long long Whole(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, sep)) out.push_back(cell);
    return out;
}

// The lines of `text` between the line starting `from` and the one starting `to`.
std::vector<std::string> Section(const std::string& text, const std::string& from, const std::string& to) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind(from, 0) == 0) inside = true;
        else if (line.rfind(to, 0) == 0) inside = false;
        else if (inside) out.push_back(line);
    }
    return out;
}

// A steps or candidates line: its measure, energy and saved after the label column.
struct PrintedStep {
    std::string label;
    long long measure = 0, energy = 0, saved = 0;
};
PrintedStep StepOf(const std::string& line) {
    constexpr std::size_t kLabel = 2 + 32;  // the indent and the label column
    PrintedStep p;
    p.label = line.substr(2, 32);
    std::istringstream in(line.substr(kLabel));
    in >> p.measure >> p.energy >> p.saved;
    return p;
}

TotalAnalysClass PackageOf(const KD7module& p, const char* package) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    TakeEconomyPrices(a, p.economy);
    EXPECT_TRUE(SetPackageOfName(a, package, p.building.Bv_Roof(0)));
    return a;
}

long long Own(double v) { return ShownLastDigits(static_cast<float>(v), 0, kSingleDigits); }

// The workbook's steps in the order they were taken (its first and third
// sheets): each carrier's saving as the sheet shows it is the row above
// less this row as shown, and so is the difference of the stored cells.
void ExpectWorkbookSavingsAsShown(TotalAnalysClass a, const AutoAnalysResult& r) {
    test::TempDir tmp;
    StoreRun(a, r);
    const std::filesystem::path file = tmp.path() / "steps.xlsx";
    WriteAnalysisWorkbook(ExportTablesOf(a), file);
    const XlsxReader book = XlsxReader::Open(file);
    const int steps = static_cast<int>(r.steps.size()) - 1;
    for (int sheet : {0, 2}) {
        const std::string name = book.SheetNames()[static_cast<std::size_t>(sheet)];
        for (int column = 5; column <= 13; column += 2)
            for (int row = 6; row < 5 + steps; ++row) {
                SCOPED_TRACE(name + " column " + std::to_string(column) + " row " + std::to_string(row));
                auto at = [&](int rr, int cc) {
                    const XlsxValue v = book.Cell(name, rr, cc);
                    EXPECT_TRUE(std::holds_alternative<double>(v));
                    return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
                };
                const double above = at(row - 1, column), here = at(row, column), saving = at(row, column + 1);
                if (std::fabs(above - here - saving) > 0.2) continue;  // no saving of the row above
                auto shown = [](double v) { return ShownLastDigits(v, 1, kSingleDigits); };
                EXPECT_EQ(shown(saving), shown(above) - shown(here)) << "as the sheet shows them";
                EXPECT_EQ(shown(saving), shown(above - here)) << "as a formula over the cells gives it";
            }
    }
}

TEST(AnalysisPrintedSums, StepsAndResultListAddUpAsPrintedWithTheirTotalsTheRunsOwn) {
    struct Case {
        int kind;
        const char* package;
    };
    const Case cases[] = {{KindDwelling, "flats-renovation"}, {KindOffice, "office-renovation"}};
    int notPayingBack = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, c.kind));
        TotalAnalysClass a = PackageOf(s->project(), c.package);
        ProjectStepCalculator steps(s->project(), s->services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()));
        const AutoAnalysResult r = AutoAnalys(a, steps, AutoAnalysOptionsOf(s->project()));
        ASSERT_TRUE(r.ran) << r.message;
        ASSERT_GE(r.steps.size(), 3u) << "a package of a few steps";
        const std::string text = AutoAnalysText(a, r);

        // Steps: the line above is the step the saving is counted from.
        const std::vector<std::string> stepLines = Section(text, "Steps:", "Result list");
        ASSERT_EQ(stepLines.size(), r.finals.size() + 1);  // the heading
        std::vector<long long> stepEnergy;
        for (std::size_t i = 0; i < r.finals.size(); ++i) {
            SCOPED_TRACE(stepLines[i + 1]);
            const PrintedStep p = StepOf(stepLines[i + 1]);
            EXPECT_EQ(p.energy, Own(r.finals[i].row.EnergiResult[0])) << "the energy its own rounding";
            if (i > 0) {
                EXPECT_EQ(p.saved, stepEnergy.back() - p.energy) << "above less this, as printed";
                EXPECT_LE(std::llabs(p.saved - Own(r.finals[i].row.EnergiBesparing[0])), 1);
            }
            stepEnergy.push_back(p.energy);
        }
        // Candidates: counted from the step before, printed among the steps.
        const std::vector<std::string> candidateLines = Section(text, "Candidates", "Steps:");
        ASSERT_EQ(candidateLines.size(), r.candidates.size() + 1);
        for (std::size_t i = 0; i < r.candidates.size(); ++i) {
            SCOPED_TRACE(candidateLines[i + 1]);
            const PrintedStep p = StepOf(candidateLines[i + 1]);
            const std::size_t from = static_cast<std::size_t>(r.candidates[i].step - 1);
            ASSERT_LT(from, stepEnergy.size());
            EXPECT_EQ(p.saved, stepEnergy[from] - p.energy);
            // The candidate's own rate: none ("–", not the search's 0.00)
            // where its yearly saving over its life does not pay back its
            // investment, as the printed figures give it.
            std::istringstream in(candidateLines[i + 1].substr(2 + 32));
            long long nr = 0, energy = 0, saved = 0;
            double saving = 0, invest = 0, package = 0, life = 0;
            std::string rate;
            in >> nr >> energy >> saved >> saving >> invest >> package >> life >> rate;
            if (invest > 0.5 && saving * life < invest - 0.5 * life - 0.5) {
                EXPECT_EQ(rate, "\u2013") << "pays back " << saving * life << " of " << invest;
                ++notPayingBack;
            } else if (invest > 0.5 && saving * life > invest + 0.5 * life + 0.5) {
                EXPECT_NE(rate, "\u2013") << "pays back " << saving * life << " of " << invest;
            }
            if (rate != "\u2013") {
                EXPECT_GE(std::stod(rate), 0.0);
            }
        }

        // Result list: the package's money saving before, the carriers'
        // savings less the other costs make the saving with the row.
        const std::vector<std::string> listLines = Section(text, "Result list", "  ");
        const AnalysisResultList list = ResultListOf(a, r, '.');
        ASSERT_EQ(listLines.size(), list.final.size() + 1);
        long long totalAbove = 0;
        std::vector<std::string> above;
        for (std::size_t i = 0; i < list.final.size(); ++i) {
            std::vector<std::string> cells = Split(listLines[i + 1], '\t');
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(kResultColumns) + 1);
            cells.erase(cells.begin());  // the line's lead
            SCOPED_TRACE(cells[0]);
            if (i > 0) {
                const ResultListFigures& f = list.finalFigures[i];
                const long long total = Whole(cells[17]);
                EXPECT_EQ(total, Own(*f[17])) << "the package's saving its own rounding (the JSON's)";
                long long sum = totalAbove - Whole(cells[16]);
                for (std::size_t k : {11u, 13u, 15u}) {
                    sum += Whole(cells[k]);
                    EXPECT_EQ(Whole(cells[k]), Whole(above[k - 1]) - Whole(cells[k - 1])) << "costs above less these";
                    EXPECT_LE(std::llabs(Whole(cells[k]) - Own(*f[k])), 1);
                }
                EXPECT_LE(std::llabs(Whole(cells[16]) - Own(*f[16])), 1) << "the other costs within a digit";
                EXPECT_EQ(sum, total) << "the row adds up as printed";
                for (std::size_t k : {5u, 7u, 9u})
                    EXPECT_EQ(Whole(cells[k]), Whole(above[k - 1]) - Whole(cells[k - 1])) << "energies above less these";
                totalAbove = total;
            }
            above = cells;
        }
        ExpectWorkbookSavingsAsShown(a, r);
    }
    EXPECT_GT(notPayingBack, 0) << "a candidate that does not pay back was shown";
}

}  // namespace
}  // namespace kd7
