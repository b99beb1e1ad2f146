// The result workbook's power rows and change time, read back from the
// written file: the additions the installed-power limit is added up from,
// each in kW, and the change time as a date-time cell.
#include "output/spreadsheet/ProjectWorkbook.h"

#include "model/regulation/RegulationResult.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "platform/ZipPackage.h"
#include "settings/language/LanguageTexts.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "PrintedSums.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

namespace kd7 {
namespace {

std::string TextOf(const XlsxReader& r, int row, int column) {
    const auto v = r.Cell(row, column);
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// The first row from `from` on whose column A is `text`, or `text` with a
// limit's parts after " = "; 0 for none.
int RowNamed(const XlsxReader& r, const std::string& text, int from = 1) {
    for (int row = from; row < 200; ++row)
        if (TextOf(r, row, 1) == text || TextOf(r, row, 1).rfind(text + " = ", 0) == 0) return row;
    return 0;
}

// The number format written for cell (row, column) of the first sheet:
// the cell's style, that style's format code in the workbook's styles.
std::string FormatCodeOf(const std::filesystem::path& book, int row, int column) {
    std::string sheet, styles;
    for (auto& [name, part] : ReadPackageParts(ReadFileBytes(book), [](TextPiece, const std::string& p) {
             throw std::runtime_error("damaged " + p);
         })) {
        if (name == "xl/worksheets/sheet1.xml") sheet = part;
        if (name == "xl/styles.xml") styles = part;
    }
    int style = -1;
    for (std::size_t at = sheet.find("<c "); at != std::string::npos; at = sheet.find("<c ", at + 1)) {
        const std::string head = sheet.substr(at, sheet.find('>', at) - at);
        const std::size_t r = head.find("r=\"");
        if (r == std::string::npos) continue;
        if (XlsxReader::Address(head.substr(r + 3, head.find('"', r + 3) - r - 3)) != std::make_pair(row, column))
            continue;
        const std::size_t s = head.find(" s=\"");
        style = s == std::string::npos ? 0 : std::stoi(head.substr(s + 4));
    }
    if (style < 0) return "<no cell>";
    // The cellXfs' style `style` and its numFmtId.
    const std::size_t xfs = styles.find("<cellXfs");
    std::size_t at = styles.find("<xf ", xfs);
    for (int i = 0; i < style && at != std::string::npos; ++i) at = styles.find("<xf ", at + 1);
    if (at == std::string::npos) return "<no style>";
    const std::string xf = styles.substr(at, styles.find('>', at) - at);
    std::smatch m;
    if (!std::regex_search(xf, m, std::regex("numFmtId=\"([0-9]+)\""))) return "General";
    const std::string id = m[1];
    if (id == "0") return "General";
    if (!std::regex_search(styles, m, std::regex("numFmtId=\"" + id + "\" formatCode=\"([^\"]*)\"")))
        return "<built-in " + id + ">";
    return m[1];
}

// The office (600 m² of premises, 0.50 l/s,m² design air flow, Stockholm):
// by hand, the limit's additions are 0.022 kW per l/s,m² above 0.35 over the
// area, 0.022 × 0.15 × 600 = 1.98 kW, and 0.025 kW per m² above 130 m²,
// 0.025 × 470 = 11.75 kW, on the premises' base of 4.50 kW (site factor 1):
// 18.23 kW. Every edition with a power limit, electrically heated or not.
TEST(PowerLimitRows, TheAdditionsAreTheLimitsPartsInKilowatts) {
    struct Case {
        int edition;
        bool electric;
    };
    const Case cases[] = {{24, false}, {24, true}, {29, false}, {29, true}, {33, false}, {33, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE("edition " + std::to_string(k.edition) + (k.electric ? ", electric" : ", not electric"));
        test::TempDir tmp;
        ScriptedUserDialogs ui;
        auto session = test::OfficeOnEdition(ui, k.edition);
        ASSERT_NE(session, nullptr);
        BBR_Class& c = session->project().RegulationCheck;
        c.ElUppvärmt_Auto = 0;
        c.ElUppvärmt = k.electric ? 1 : 0;
        c.Effekt_MaxInstallerad_Auto = 0;
        c.Effekt_MaxInstallerad_Eget = k.electric ? 12.0f : 0.0f;
        // The older tables of a project stored as an electrically heated
        // premises building of edition 24 (its zone from the site, 0.50 l/s,m²).
        RegulationInput& legacy = session->project().regulation;
        BBR_LegacyTables t{legacy.Pv_RegulationLegacy, legacy.Pl_RegulationChoice};
        if (k.electric) t.Bv_BBRLegacy(4) = 6, t.Bv_BBRLegacy(7) = 1, t.Bv_BBRLegacy(2) = 4, t.Bv_BBRLegacy(11) = 0.5f;
        session->Calculate("regulation");
        const KD7module& p = session->project();
        ASSERT_TRUE(p.results.ResultsCurrent);
        ASSERT_NEAR(p.building.Bv_Totalyta, 600, 1e-3);
        const RegulationResult reg = RegulationResultOf(p.run.RegulationCheckRun);
        ASSERT_EQ(reg.edition, k.edition);

        ExcelResults_Class x;
        x.TotalOrPerM2 = 1;  // per m²: the power rows still give the building's kW
        const std::filesystem::path f = tmp / "run.xlsx";
        ASSERT_TRUE(ExportRunToWorkbook(x, ExportSourcesOf(p, "office.kd7", nullptr), f, ui));
        const XlsxReader r = XlsxReader::Open(f);
        const int spec = RowNamed(r, "Specifik energi");
        ASSERT_GT(spec, 0);
        const int flow = RowNamed(r, "Tillägg pga luftflödet", spec), area = RowNamed(r, "Tillägg pga stor area", spec);
        const int limit = RowNamed(r, "Krav installerad eleffekt", spec);
        ASSERT_GT(flow, 0);
        ASSERT_GT(area, 0);
        ASSERT_GT(limit, 0);
        for (int row : {flow, area, limit}) EXPECT_EQ(TextOf(r, row, 5), "[kW]") << row;

        ASSERT_TRUE(reg.powerLimit.has_value());
        const auto flowCell = r.Cell(flow, 4), areaCell = r.Cell(area, 4), limitCell = r.Cell(limit, 4);
        ASSERT_TRUE(std::holds_alternative<double>(flowCell));
        ASSERT_TRUE(std::holds_alternative<double>(areaCell));
        ASSERT_TRUE(std::holds_alternative<double>(limitCell));
        // Each cell its figure's exact (single-precision) value, not a
        // printed rounding: the format shows the decimals.
        EXPECT_NEAR(std::get<double>(flowCell), 0.022 * 0.15 * 600, 1e-5);
        EXPECT_NEAR(std::get<double>(areaCell), 0.025 * 470, 1e-5);
        EXPECT_NEAR(std::get<double>(limitCell), 18.23, 1e-4);
        // The parts as printed add up to the limit as printed.
        ASSERT_TRUE(reg.powerLimitParts.has_value());
        const PrintedLimitParts shown = PrintedPartsOf(*reg.powerLimitParts, *reg.powerLimit);
        EXPECT_NEAR(shown.base, 4.50, 1e-9);
        char line[200];
        std::snprintf(line, sizeof line, "%.2f + %.2f + %.2f => %.2f", shown.base, std::get<double>(flowCell),
                      std::get<double>(areaCell), std::get<double>(limitCell));
        EXPECT_EQ(test::AccountLineFault(line), "") << line;
        // The limit's row gives the same parts after its name, adding up to it as shown.
        const std::string caption = TextOf(r, limit, 1);
        EXPECT_EQ(caption, "Krav installerad eleffekt = 4,50 + 1,98 + 11,75");
        EXPECT_EQ(test::AccountLineFault(caption.substr(caption.find(" = ") + 3) + " => 18,23"), "") << caption;
        // The energy limit's likewise (base and air-flow addition; no edition adds for area).
        ASSERT_TRUE(reg.energyLimit && reg.energyLimitParts);
        const int energy = RowNamed(r, "Krav energi", spec);
        ASSERT_GT(energy, 0);
        const std::string energyCaption = TextOf(r, energy, 1);
        ASSERT_NE(energyCaption.find(" = "), std::string::npos) << energyCaption;
        char shownEnergy[40];
        std::snprintf(shownEnergy, sizeof shownEnergy, "%.2f", std::get<double>(r.Cell(energy, 4)));
        std::string energyLine = energyCaption.substr(energyCaption.find(" = ") + 3) + " => " + shownEnergy;
        EXPECT_EQ(test::AccountLineFault(energyLine), "") << energyLine;
        EXPECT_EQ(std::count(energyCaption.begin(), energyCaption.end(), '+'), 1) << energyCaption;
        // The edition-24 summary of an electrically heated building keeps
        // an energy addition (kWh/m²) in its flow field: not a power row.
        if (k.edition == 24 && k.electric) {
            ASSERT_EQ(p.run.Bbr24Check.Eluppvärmd, 1);
            const float energy = p.run.Bbr24Check.Tillägg_Luftflöde.value_or(0.0f);
            EXPECT_GT(energy, 0.01f);
            EXPECT_GT(std::fabs(std::get<double>(flowCell) - energy), 0.01);
        }
    }
}

// Without a power limit (a run of an edition without rules) the additions
// have no figure: "–", never 0 beside a limit.
TEST(PowerLimitRows, NoLimitNoAdditions) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    auto session = test::OfficeOnEdition(ui, 28);
    ASSERT_NE(session, nullptr);
    session->Calculate("regulation");
    const KD7module& p = session->project();
    ASSERT_TRUE(p.results.ResultsCurrent);
    ExcelResults_Class x;
    const std::filesystem::path f = tmp / "run.xlsx";
    ASSERT_TRUE(ExportRunToWorkbook(x, ExportSourcesOf(p, "office.kd7", nullptr), f, ui));
    const XlsxReader r = XlsxReader::Open(f);
    const int spec = RowNamed(r, "Specifik energi");
    for (const char* name : {"Tillägg pga luftflödet", "Tillägg pga stor area"}) {
        const int row = RowNamed(r, name, spec);
        ASSERT_GT(row, 0) << name;
        EXPECT_EQ(TextOf(r, row, 4), "–") << name;
        EXPECT_EQ(TextOf(r, row, 2), "") << name;
        EXPECT_EQ(TextOf(r, row, 3), "") << name;
    }
}

// The change time 270103164937 (yymmddhhnnss) is 2027-01-03 16:49: by hand,
// 2027-01-01 is day 46388 after 1899-12-30 (45658 for 2025-01-01, + 365 + 365),
// the 3rd 46390, and 16:49 is 1009/1440 of the day. The cell holds that
// number shown "yyyy-mm-dd hh:mm"; a text block says the same date and time;
// a project never changed, or digits that are no time, show "–".
TEST(ChangeTimeCell, TheWorkbookShowsADateAndTime) {
    struct Case {
        double stamp;
        int addDescription;
        const char* shown;  // column B's text, or the whole A2
    };
    const Case cases[] = {{270103164937.0, 1, nullptr},
                          {270103164937.5, 1, nullptr},  // half a second on: the same minute
                          {999999999999.0, 1, "–"},
                          {270231120000.0, 1, "–"},  // 31 February
                          {270103164937.0, 0, "Change time: 2027-01-03 16:49"},
                          {999999999999.0, 0, "Change time: –"}};
    MapTextTable texts;
    texts.SetStrings(2913, "Project: ");
    texts.SetStrings(2914, "Change time: ");
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.stamp) + " / " + std::to_string(k.addDescription));
        test::TempDir tmp;
        ScriptedUserDialogs ui;
        ExcelResults_Class x;
        x.AddDescription = static_cast<std::int16_t>(k.addDescription);
        ExportSources src;
        src.changeTime = k.stamp;
        src.projectFile = "office.kd7";
        src.texts = &texts;
        src.english = true;
        const std::filesystem::path f = tmp / "run.xlsx";
        ASSERT_TRUE(ExportRunToWorkbook(x, src, f, ui));
        const XlsxReader r = XlsxReader::Open(f);
        if (k.addDescription == 0) {
            EXPECT_EQ(TextOf(r, 2, 1), k.shown);
            continue;
        }
        EXPECT_EQ(TextOf(r, 2, 1), "Change time: ");
        if (k.shown) {
            EXPECT_EQ(TextOf(r, 2, 2), k.shown);
            continue;
        }
        const auto v = r.Cell(2, 2);
        ASSERT_TRUE(std::holds_alternative<double>(v));
        EXPECT_NEAR(std::get<double>(v), 46390 + 1009.0 / 1440.0, 1e-9);
        EXPECT_EQ(FormatCodeOf(f, 2, 2), "yyyy-mm-dd hh:mm");
        // The preview grid shows the cell as the spreadsheet does.
        EXPECT_EQ(CellText(ExportCell{2, 2, std::get<double>(v), CellFormat::DateTime}), "2027-01-03 16:49");
    }
}

}  // namespace
}  // namespace kd7
