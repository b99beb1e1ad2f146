// kd7calc as a user calls it for the spreadsheet export: a project workbook
// collecting two runs, with the project copies beside the project file.
#include "TempDir.h"

#include "output/spreadsheet/ExcelResults.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Kd7calcSpreadsheet : ::testing::Test {
    kd7::test::TempDir tmp;
    std::string err;
    int Run(const std::string& args) {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args +
                                " > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        err = kd7::ReadFileText(tmp / "err.txt");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

double Number(const kd7::XlsxReader& r, int row, int column) {
    const auto v = r.Cell(row, column);
    const double* d = std::get_if<double>(&v);
    return d ? *d : -1e30;
}
std::string Text(const kd7::XlsxReader& r, int row, int column) {
    const auto v = r.Cell(row, column);
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

TEST_F(Kd7calcSpreadsheet, TwoRunsSideBySide) {
    ASSERT_EQ(Run("--new dwelling --save proj.kd7"), 0) << err;
    const std::string project = kd7::ReadFileText(tmp / "proj.kd7");
    ASSERT_EQ(Run("proj.kd7 --add-run book.xlsx --run-name Bas --run-comment 'som ritat'"), 0) << err;
    ASSERT_EQ(Run("proj.kd7 --add-run book.xlsx --run-name Variant"), 0) << err;
    EXPECT_TRUE(fs::exists(tmp / "proj_1.kd7"));
    EXPECT_TRUE(fs::exists(tmp / "proj_2.kd7"));
    EXPECT_EQ(kd7::ReadFileText(tmp / "proj.kd7"), project);  // the project keeps its own file

    const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "book.xlsx");
    EXPECT_EQ(Text(r, 1, 1), "KD7 filer");
    EXPECT_EQ(Text(r, 1, 2), "proj_1.kd7");
    EXPECT_EQ(Text(r, 2, 2), "Bas");
    EXPECT_EQ(Text(r, 3, 2), "som ritat");
    EXPECT_EQ(Text(r, 1, 6), "proj_2.kd7");
    EXPECT_EQ(Text(r, 2, 6), "Variant");
    // Energy rows: day and night add up to the whole day, in both runs, and
    // the same project gives the same figures.
    int checked = 0;
    for (int row = 4; row < 120; ++row) {
        const std::string name = Text(r, row, 1);
        // Energies only: the maximum powers of the power group do not add.
        if ((name == "Värme Totalt" || name == "Total El" || name == "Radiatorvärmne") &&
            Text(r, row, 5) == "[kWh/m²,år]") {
            const double day = Number(r, row, 2), night = Number(r, row, 3), total = Number(r, row, 4);
            EXPECT_NEAR(day + night, total, 1e-3 * (1 + std::abs(total))) << name;
            EXPECT_NEAR(Number(r, row, 6) + Number(r, row, 7), Number(r, row, 8), 1e-3 * (1 + std::abs(total)));
            EXPECT_DOUBLE_EQ(Number(r, row, 8), total);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);
    EXPECT_GT(Number(r, 4 + 2 + 1 + 4, 4), 0);  // "Värme Totalt" of a heated dwelling

    // A single export and a wrong call.
    ASSERT_EQ(Run("proj.kd7 --export-workbook one.xlsx"), 0) << err;
    const kd7::XlsxReader one = kd7::XlsxReader::Open(tmp / "one.xlsx");
    EXPECT_FALSE(Text(one, 3, 1).empty());
    EXPECT_EQ(Text(one, 3, 1), Text(r, 6, 1));       // the same heading, three lines up
    EXPECT_DOUBLE_EQ(Number(one, 8, 4), Number(r, 11, 4));
    EXPECT_EQ(Run("proj.kd7 --run-name X"), 1);

    // A template: one value column, only the heat-balance group.
    kd7::ExcelResults_Class t;
    t.DayAndNightValue = 0;
    t.Energyneed = t.Powerneed = t.BoughtEnergy = t.SpecificEnergy = t.BuildingParam = 0;
    t.Save(tmp / "mall.ETF");
    ASSERT_EQ(Run("proj.kd7 --export-template mall.ETF --export-workbook two.xlsx"), 0) << err;
    const kd7::XlsxReader two = kd7::XlsxReader::Open(tmp / "two.xlsx");
    EXPECT_EQ(Text(two, 3, 2), "Förluster");
    EXPECT_EQ(Text(two, 4, 1), "Transmission söderfasad");
    EXPECT_GT(Number(two, 4, 2), 0);
    EXPECT_EQ(Text(two, 4, 3), "[kWh/m²,år]");
    EXPECT_TRUE(Text(two, 4, 4).empty());
    EXPECT_EQ(Run("proj.kd7 --export-template missing.ETF --export-workbook x.xlsx"), 2);
}

}  // namespace
