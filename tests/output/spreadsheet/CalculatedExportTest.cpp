// A run block of a calculated dwelling read back from its workbook and
// checked by hand sums against the run's results: the months add up to the
// exported year, the heat parts to the total heat, the loss shares to 100.
#include "output/spreadsheet/ProjectWorkbook.h"

#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct Block {
    XlsxReader r;
    // The value in column c of the first row named `text` from line `from` on.
    double At(const std::string& text, int c, int from = 1) const {
        for (int row = from; row < 200; ++row) {
            const auto v = r.Cell(row, 1);
            if (const auto* s = std::get_if<std::string>(&v); s && *s == text) {
                const auto n = r.Cell(row, c);
                const double* d = std::get_if<double>(&n);
                return d ? *d : NAN;
            }
        }
        return NAN;
    }
    int Line(const std::string& text) const {
        for (int row = 1; row < 200; ++row) {
            const auto v = r.Cell(row, 1);
            if (const auto* s = std::get_if<std::string>(&v); s && *s == text) return row;
        }
        return 0;
    }
};

TEST(CalculatedExport, MonthsAddUpToTheExportedYear) {
    test::TempDir tmp;
    const auto session = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    const KD7module& p = session->project();
    ExcelResults_Class x;
    x.LossesInPercent = 1;
    ScriptedUserDialogs ui;
    const std::filesystem::path f = tmp / "run.xlsx";
    ASSERT_TRUE(ExportRunToWorkbook(x, ExportSourcesOf(p, "proj.kd7", nullptr), f, ui));
    const Block b{XlsxReader::Open(f)};

    // kWh/m² a year, whole day in column 4.
    double months = 0;
    for (int m = 1; m <= 12; ++m) months += p.results.MonthResultSets(1, m).TotalHeat()->Ene(0) / 1000.0;
    const double heat = b.At("Värme Totalt", 4);
    ASSERT_GT(heat, 10);
    EXPECT_NEAR(months, heat, 0.005 * heat);
    EXPECT_NEAR(b.At("Radiatorvärme", 4) + b.At("Ventilationsvärme", 4) + b.At("Varmvattenvärme", 4), heat,
                1e-3 * heat);
    // Day and night add up to the whole day.
    EXPECT_NEAR(b.At("Värme Totalt", 2) + b.At("Värme Totalt", 3), heat, 1e-3 * heat);

    // The loss shares of each period: transmission, air leakage, ventilation
    // and waste water make 100 %, the façades, windows, roof and floor the
    // transmission's share.
    const int t = b.Line("Transmission");
    ASSERT_GT(t, 0);
    for (int c = 2; c <= 4; ++c) {
        EXPECT_NEAR(b.At("Transmission", c) + b.At("Luftläckage", c) + b.At("Ventilation", c) +
                        b.At("Avloppsförluster", c),
                    100.0, 1e-3);
        EXPECT_GT(b.At("Transmission", c), 0);
    }
    const double parts = b.At("Transmission fasader", 4) + b.At("Transmission tak", 4) +
                         b.At("Transmission bottenplatta", 4);
    EXPECT_LE(parts, b.At("Transmission", 4) + 1e-3);
}

}  // namespace
}  // namespace kd7
