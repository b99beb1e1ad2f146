// kd7calc as a user calls it for the report vocabulary: the all-variables
// file of a calculated project, and the values of a report definition's
// variables and equations.
#include "DocxFixture.h"
#include "StoredPng.h"
#include "TempDir.h"

#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/ChartFile.h"
#include "results/charts/LegendStyles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Kd7calcReport : ::testing::Test {
    kd7::test::TempDir tmp;
    std::string out, err;
    static std::string Read(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    int Run(const std::string& args) {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args + " > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        out = Read(tmp / "out.txt");
        err = Read(tmp / "err.txt");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

TEST_F(Kd7calcReport, TheAllVariablesFileOfTheDefaultProject) {
    ASSERT_EQ(Run("--all-variables av.txt"), 0) << err;
    std::istringstream in(Read(tmp / "av.txt"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_FALSE(lines.empty());
    // The groups are named in the language, as the report generator window names them.
    EXPECT_EQ(lines.front(), "Input");
    int radiator = 0, economy = 0, results = 0;
    double dayEnergyPerM2 = -1, nightEnergyPerM2 = -1, totalEnergyPerM2 = -1;
    for (const std::string& l : lines) {
        results += l == "Results";
        economy += l.find("\tEconomy\t") != std::string::npos;
        if (l.find("\tResults\tRadiator heat\t") == std::string::npos) continue;
        ++radiator;
        auto value = [&](const char* label) {
            const std::size_t at = l.find(label);
            return at == std::string::npos ? -1.0 : std::strtod(l.c_str() + at + std::string(label).size(), nullptr);
        };
        if (l.find("Day energy value(/m2)") != std::string::npos) dayEnergyPerM2 = value("= ");
        if (l.find("Night energy value(/m2)") != std::string::npos) nightEnergyPerM2 = value("= ");
        if (l.find("Total energy value(/m2)") != std::string::npos) totalEnergyPerM2 = value("= ");
    }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(radiator, 16);
    EXPECT_GT(economy, 50);
    // The whole-day energy is the sum of its day parts.
    EXPECT_GT(dayEnergyPerM2, 0);
    EXPECT_NEAR(totalEnergyPerM2, dayEnergyPerM2 + nightEnergyPerM2, 0.011);
}

// A figure of kd7calc's JSON: "key":{"value":x after the section's start.
double JsonFigure(const std::string& json, const std::string& section, const std::string& key) {
    const std::size_t s = json.find("\"" + section + "\":{");
    const std::string tag = "\"" + key + "\":{\"value\":";
    const std::size_t k = s == std::string::npos ? s : json.find(tag, s);
    return k == std::string::npos ? std::nan("") : std::strtod(json.c_str() + k + tag.size(), nullptr);
}

// For every default set, the all-variables file and a generated report
// hold the run's figures: each year energy (Wh/m²) is kWh/m² of
// `kd7calc --json` times 1000, and the identity variables read the
// identification fields their names say (a new project's default field
// texts, in either language).
TEST_F(Kd7calcReport, TheAllVariablesFileAndAReportAgreeWithTheRunsFigures) {
    struct Row {
        int variable;
        const char* name;  // in the all-variables file
        const char* section;
        const char* key;
    };
    const Row rows[] = {
        {1001, "Radiator heat", "balance_items", "radiators"},
        {1002, "Supply-air heat", "balance_items", "heating_coil"},
        {1003, "Domestic hot water", "energy", "hot_water"},
        {1008, "Lighting", "balance_items", "lighting"},
        {1009, "Equipment", "balance_items", "equipment"},
        {1010, "Fans", "energy", "fans"},
        {1015, "Total cooling need", "energy", "cooling"},
    };
    kd7::ReportDefinition d;
    std::string line;
    for (const Row& r : rows) {
        const std::string v = "V" + std::to_string(r.variable);
        d.variables.push_back({v, r.variable, r.name, "301021", ""});
        line += v + "[0];";
    }
    d.variables.push_back({"COMMISSION", 1, "Commission number", "000000", ""});
    d.variables.push_back({"CUSTOMER", 3, "Costumer", "000000", ""});
    d.variables.push_back({"DATE", 7, "Date", "000000", ""});
    d.templateFile = (tmp / "t.docx").string();
    ASSERT_TRUE(kd7::SaveReportDefinition(d, tmp / "r.KD7Report"));
    using kd7::test::Para;
    kd7::WriteFileAtomic(tmp / "t.docx", kd7::ZipParts(kd7::test::DocxParts(Para({line}),
                                                                           Para({"COMMISSION|CUSTOMER|DATE|"}))));
    for (const char* set : {"standard", "office", "dwelling", "school"}) {
        SCOPED_TRACE(set);
        ASSERT_EQ(Run(std::string("--new ") + set + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("--json p.kd7 --all-variables av.txt --generate-report r.KD7Report --report-to rep.docx"), 0)
            << err;
        const std::string json = out;
        EXPECT_EQ(json.find('\n'), json.size() - 1) << "only the figures on standard output";
        const std::string all = Read(tmp / "av.txt");
        const kd7::DocxDocument doc = kd7::DocxDocument::Open(tmp / "rep.docx");
        const std::string body = doc.Paragraphs("word/document.xml").at(0);
        std::istringstream values(body);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            const double want = JsonFigure(json, r.section, r.key) * 1000.0;
            ASSERT_FALSE(std::isnan(want));
            const double tolerance = 0.1 + 1e-5 * std::fabs(want);
            std::string cell;
            std::getline(values, cell, ';');
            EXPECT_NEAR(std::strtod(cell.c_str(), nullptr), want, tolerance) << body;
            EXPECT_EQ(cell.find('['), std::string::npos) << cell;
            const std::string tag = "\tResults\t" + std::string(r.name) + "\tTotal energy value(/m2) = ";
            const std::size_t at = all.find(tag);
            ASSERT_NE(at, std::string::npos) << tag;
            EXPECT_NEAR(std::strtod(all.c_str() + at + tag.size(), nullptr), want, tolerance);
        }
        // The header: commission number = the assignment number field,
        // customer = the client field; no field holds a date. A new project's
        // identity fields are empty, so no field's label prints as its value.
        const std::string head = doc.Paragraphs("word/header1.xml").at(0);
        EXPECT_EQ(head, "|||");
        EXPECT_NE(all.find("\tAssignment number\ttext = " + head.substr(0, head.find('|')) + " "), std::string::npos);
    }
}

// The year's powers of the all-variables file: lighting and equipment are
// the installed W/m² of `kd7calc --json` (an office printed them 0 W/m²
// beside a total electricity power of 23.2 W/m² that holds them), and the
// electricity parts' day and night powers add up to the total's.
TEST_F(Kd7calcReport, TheAllVariablesPowersAreTheRunsAndAddUpToTheTotal) {
    auto power = [](const std::string& all, const std::string& name, const char* part) {
        const std::string tag = "\tResults\t" + name + "\t" + part + " power value(/m2) = ";
        const std::size_t at = all.find(tag);
        return at == std::string::npos ? std::nan("") : std::strtod(all.c_str() + at + tag.size(), nullptr);
    };
    const struct {
        const char* name;
        const char* key;  // its figure in the JSON's "figures"
    } installed[] = {{"Lighting", "lighting_power"}, {"Equipment", "equipment_power"}};
    const char* electricity[] = {"Chiller, hydronic cooling", "Chiller, air cooling", "Lighting", "Equipment", "Fans", "Additional"};
    for (const char* set : {"office", "standard", "dwelling", "school"}) {
        SCOPED_TRACE(set);
        ASSERT_EQ(Run(std::string("--new ") + set + " --site Malmö --edition 33 --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("--json p.kd7 --all-variables av.txt"), 0) << err;
        const std::string json = out;
        const std::string all = Read(tmp / "av.txt");
        for (const auto& [name, key] : installed) {
            SCOPED_TRACE(name);
            const double want = JsonFigure(json, "figures", key);
            ASSERT_GT(want, 0.5);
            EXPECT_NEAR(power(all, name, "Total"), want, 0.006);
            EXPECT_NEAR(power(all, name, "Max"), want, 0.006);
            EXPECT_GT(power(all, name, "Day") + power(all, name, "Night"), 0.5);
        }
        for (const char* part : {"Day", "Night"}) {
            SCOPED_TRACE(part);
            double sum = 0;
            for (const char* name : electricity) sum += power(all, name, part);
            // Six parts printed to 0.01 each.
            EXPECT_NEAR(sum, power(all, "Total electricity", part), 0.031);
        }
    }
}

TEST_F(Kd7calcReport, AReportDefinitionsValues) {
    // Windows-1252, CR LF, "¤" as 0xA4; the floor area (kind 1) in two ways,
    // the radiator energy, and equations over them.
    const std::string s = "\xA4";
    const std::string def = s + "\r\nMultireport" + s + "0\r\nNrReffile" + s + "0\r\nGraphNr" + s + "0\r\n" +
                            "TemplateVariable" + s + "Area" + s + "52" + s + "Floor" + s + "000001" + s + "\r\n" +
                            "TemplateVariable" + s + "Heat" + s + "1001" + s + "Rad" + s + "301021" + s + "\r\n" +
                            "Equation" + s + "Twice" + s + "Area[0]*2\r\n" + "Equation" + s + "Root" + s +
                            "SQR(Twice*8)/(1+1)\r\n" + "Equation" + s + "Loop" + s + "Loop+1\r\n" + "Equation" + s +
                            "Direct" + s + "KD7" + s + s + "0052000000\r\n";
    std::ofstream(tmp / "r.KD7Report", std::ios::binary) << def;
    ASSERT_EQ(Run("--report r.KD7Report"), 0) << err;
    auto value = [&](const std::string& name) {
        const std::size_t at = out.find("  " + name + " = ");
        EXPECT_NE(at, std::string::npos) << name << "\n" << out;
        return at == std::string::npos ? -1.0 : std::strtod(out.c_str() + at + name.size() + 5, nullptr);
    };
    const double area = value("Area");
    EXPECT_GT(area, 0);
    EXPECT_DOUBLE_EQ(value("Twice"), 2 * area);
    EXPECT_NEAR(value("Root"), std::sqrt(16 * area) / 2, 1e-9 * area);
    EXPECT_DOUBLE_EQ(value("Direct"), area);
    // In a report the unit is never appended: the radiator energy is a bare number.
    EXPECT_GT(value("Heat"), 0);
    // (The summary before the report's values writes its units.)
    const std::size_t values = out.find("  Area = ");
    ASSERT_NE(values, std::string::npos) << out;
    EXPECT_EQ(out.find("Wh/m²", values), std::string::npos) << out.substr(values);
    EXPECT_NE(err.find("Recirculation error!"), std::string::npos);
}

TEST_F(Kd7calcReport, AnUnreadableDefinitionIsRefused) {
    std::ofstream(tmp / "bad.KD7Report", std::ios::binary) << "\r\nMultireport\xA4" "0\r\n";
    EXPECT_EQ(Run("--report bad.KD7Report"), 2);
    EXPECT_NE(err.find("first line"), std::string::npos) << err;
    EXPECT_EQ(Run("--report missing.KD7Report"), 2);
    EXPECT_EQ(Run("--all-variables"), 1);
    EXPECT_EQ(Run("--all-variables no/such/folder/av.txt"), 2);
    EXPECT_NE(err.find("cannot be written"), std::string::npos) << err;
}

TEST_F(Kd7calcReport, AReportDocumentOverTheOpenProjectAndTwoFiles) {
    ASSERT_EQ(Run("--new office --save a.kd7"), 0) << err;
    ASSERT_EQ(Run("--new school --save b.kd7"), 0) << err;
    const std::string whole = Read(tmp / "a.kd7");
    std::ofstream(tmp / "cut.kd7", std::ios::binary) << whole.substr(0, whole.size() / 2);
    kd7::ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}, {"HeatV", 1001, "Rad", "301021", ""}};
    d.equations = {{"Twice", "AreaV*2", ""}};
    d.refFiles = {(tmp / "a.kd7").string(), (tmp / "b.kd7").string(), (tmp / "cut.kd7").string()};
    d.templateFile = (tmp / "t.docx").string();
    d.reportName = "Report.doc";
    kd7::ReportDiagram g;
    g.mallName = "Areas";
    g.staples = 2;
    g.staple[1] = {2, "a", 0};
    g.staple[2] = {3, "b", 0};
    g.level[1][1] = {255, "AreaV", 0, ""};
    g.level[2][1] = {255, "AreaV", 0, ""};
    d.diagrams.push_back(g);
    ASSERT_TRUE(kd7::SaveReportDefinition(d, tmp / "r.KD7Report"));
    using kd7::test::Para;
    const kd7::Bytes templ = kd7::ZipParts(kd7::test::DocxParts(
        Para({"Open AreaV HeatV Twice"}) + Para({"One Are", "aV[1] HeatV[1] Twice[1]"}) +
            Para({"Two AreaV[2] HeatV[2] Twice[2]"}) + Para({"Cut [AreaV[3]]"}) +
            kd7::test::Shape(5, "S5", "idname:areas") + kd7::test::Shape(6, "S6", "idname:other"),
        Para({"Head AreaV[1]"})));
    kd7::WriteFileAtomic(tmp / "t.docx", templ);

    ASSERT_EQ(Run("--generate-report r.KD7Report"), 0) << err;
    EXPECT_NE(err.find("report written to"), std::string::npos) << err;
    EXPECT_EQ(out.find("written to"), std::string::npos) << out;  // a notice, no result
    EXPECT_NE(err.find("cut.kd7 cannot be read"), std::string::npos) << err;
    const kd7::DocxDocument doc = kd7::DocxDocument::Open(tmp / "Report.docx");
    const std::vector<std::string> body = doc.Paragraphs("word/document.xml");
    ASSERT_EQ(body.size(), 6u);
    EXPECT_TRUE(doc.HasPart("word/media/kd7diagram1.png"));
    EXPECT_FALSE(doc.HasPart("word/media/kd7diagram2.png"));
    EXPECT_NE(err.find("Unknown identity (other)"), std::string::npos) << err;
    // In Swedish the report run says it in Swedish.
    ASSERT_EQ(Run("--language sv --generate-report r.KD7Report"), 0) << err;
    EXPECT_NE(err.find("Okänd identitet (other)"), std::string::npos) << err;
    // Each slot holds what the file gives when it is calculated alone.
    auto alone = [&](const std::string& file) {
        EXPECT_EQ(Run(file + " --report r.KD7Report"), 0) << err;
        auto v = [&](const std::string& name) {
            const std::size_t at = out.find("  " + name + " = ");
            EXPECT_NE(at, std::string::npos) << out;
            return out.substr(at + name.size() + 5, out.find('\n', at) - at - name.size() - 5);
        };
        return v("AreaV") + " " + v("HeatV") + " " + v("Twice");
    };
    EXPECT_EQ(body[0], "Open " + alone(""));
    EXPECT_EQ(body[1], "One " + alone("a.kd7"));
    EXPECT_EQ(body[2], "Two " + alone("b.kd7"));
    EXPECT_NE(body[1], body[2]);
    EXPECT_EQ(body[3], "Cut []");
    EXPECT_EQ(doc.Paragraphs("word/header1.xml")[0], "Head " + alone("a.kd7").substr(0, alone("a.kd7").find(' ')));
    EXPECT_EQ(kd7::ReadFileBytes(tmp / "t.docx"), templ);
    EXPECT_TRUE(fs::exists(tmp / "kd7log.log"));
    EXPECT_EQ(Run("--template t.docx"), 1);
}

// A diagram drawn from the report-diagram file the definition names, kept
// beside the definition: the chart's series colour in the picture, what
// kd7calc cannot draw told, and a diagram whose file is missing left out.
TEST_F(Kd7calcReport, ADiagramFromItsReportDiagramFile) {
    ASSERT_EQ(Run("--new office --save a.kd7"), 0) << err;
    kd7::Graph chart;
    chart.SerieCount = 1;
    chart.FileCount = 2;
    chart.SerieRefIndexText(1) = "AreaV";
    chart.SerieFillColor(1) = kd7::ColourOf({30, 160, 70});
    chart.FileRefIndex(1) = 1;  // the open project
    chart.FileRefIndex(2) = 3;  // a.kd7
    kd7::SaveChartFile(tmp / "areas.KD7ReportDiagram", chart, kd7::Legends());
    kd7::ReportDefinition d;
    d.variables = {{"AreaV", 52, "Floor", "000001", ""}};
    d.refFiles = {(tmp / "a.kd7").string()};
    d.templateFile = (tmp / "t.docx").string();
    kd7::ReportDiagram g;
    g.mallName = "Areas";
    g.name = "areas.KD7ReportDiagram";
    d.diagrams.push_back(g);
    g.mallName = "Missing";
    g.name = "missing.KD7ReportDiagram";
    d.diagrams.push_back(g);
    ASSERT_TRUE(kd7::SaveReportDefinition(d, tmp / "r.KD7Report"));
    using kd7::test::Para;
    kd7::WriteFileAtomic(tmp / "t.docx", kd7::ZipParts(kd7::test::DocxParts(
                                             Para({"AreaV"}) + kd7::test::Shape(5, "S5", "idname:areas") +
                                             kd7::test::Shape(6, "S6", "idname:missing"))));

    // The report is written without the missing diagram, which is named on
    // standard error, and the call fails.
    ASSERT_EQ(Run("--generate-report r.KD7Report --report-to out.docx"), 2) << err;
    EXPECT_NE(err.find("The diagram Areas is drawn without its texts"), std::string::npos) << err;
    EXPECT_NE(err.find("Error in def of diagram Missing Cannot find the file:"), std::string::npos) << err;
    EXPECT_NE(err.find("the report lacks the diagram Missing"), std::string::npos) << err;
    EXPECT_EQ(err.find("the report lacks the diagram Areas"), std::string::npos) << err;
    EXPECT_EQ(out.find("Missing"), std::string::npos) << out;
    const kd7::DocxDocument doc = kd7::DocxDocument::Open(tmp / "out.docx");
    ASSERT_TRUE(doc.HasPart("word/media/kd7diagram1.png"));
    EXPECT_FALSE(doc.HasPart("word/media/kd7diagram2.png"));
    const kd7::test::Picture pic = kd7::test::ReadStoredPng(doc.PartText("word/media/kd7diagram1.png"));
    ASSERT_EQ(pic.width, 192);  // the placeholder's 2 inches
    // Two bars of the floor areas, open project and a.kd7, in the file's colour.
    EXPECT_GT(pic.count(0x1EA046), 200);
}

}  // namespace

namespace {

// One value line of the all-variables file: its variable, its value-form
// digits and its figure as printed (digits and decimals).
struct PrintedFigure {
    std::string group;  // the fields between the reference and the label
    std::string unit;   // the text after the figure
    int variable = 0;
    char p = 0, b = 0, q = 0;
    long long digits = 0;
    int decimals = -1;
};

std::vector<PrintedFigure> PrintedFigures(const std::string& all) {
    std::vector<PrintedFigure> figures;
    std::istringstream in(all);
    const std::string prefix = "KD7¤¤";
    for (std::string l; std::getline(in, l);) {
        if (l.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string code = l.substr(prefix.size(), 10);
        const std::size_t eq = l.rfind(" = ");
        if (code.size() < 10 || eq == std::string::npos) continue;
        PrintedFigure f;
        f.variable = std::stoi(code.substr(0, 4));
        f.p = code[4];
        f.b = code[5];
        f.q = code[6];
        const std::size_t tab = l.find('\t');
        f.group = l.substr(tab + 1, l.rfind('\t') - tab - 1);
        std::string number = l.substr(eq + 3);
        const std::size_t space = number.find(' ');
        f.unit = space == std::string::npos ? std::string() : number.substr(space + 1);
        number = number.substr(0, space);
        const std::size_t dot = number.find('.');
        if (number.empty() || number.find_first_not_of("-0123456789.") != std::string::npos) continue;
        f.decimals = dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
        std::string whole = number;
        if (dot != std::string::npos) whole.erase(dot, 1);
        f.digits = std::stoll(whole);
        figures.push_back(f);
    }
    return figures;
}

// The significant digits a printed figure claims: every digit from the first
// that is not 0, trailing zeros of a whole number not counted.
int SignificantDigits(const PrintedFigure& f) {
    std::string t = std::to_string(f.digits < 0 ? -f.digits : f.digits);
    if (t == "0") return 0;
    if (f.decimals == 0)
        while (t.size() > 1 && t.back() == '0') t.pop_back();
    return static_cast<int>(t.size());
}

// The decimals, 0 to 2, at which a figure shows no more than the seven
// significant digits a single-precision value holds.
int HeldDecimals(const PrintedFigure& f) {
    const double v = std::fabs(static_cast<double>(f.digits)) / std::pow(10.0, f.decimals);
    const int whole = v < 1 ? 1 : static_cast<int>(std::floor(std::log10(v))) + 1;
    return std::max(0, std::min(2, 7 - whole));
}

}  // namespace

// The day's and the night's energy beside the whole, and the four facades
// beside their sum: every group adds up as printed at one precision, the
// whole keeps its own rounding (the school's persons: 14171.506 + 2252.467
// = 16423.973 Wh/m², whose own rounding at two decimals is 16423.97; at two
// decimals the parts printed 14171.51 + 2252.47 beside 16423.97), in either
// language, and the Swedish file names its groups in Swedish.
TEST_F(Kd7calcReport, TheAllVariablesSumsAddUpAsPrintedInEitherLanguage) {
    const struct {
        const char* set;
        const char* site;
    } projects[] = {{"school", "Stockholm"}, {"office", "Malmö"}, {"dwelling", "Stockholm"}};
    for (const auto& pr : projects)
        for (const char* language : {"en", "sv"}) {
            SCOPED_TRACE(std::string(pr.set) + " " + language);
            ASSERT_EQ(Run(std::string("--new ") + pr.set + " --site " + pr.site + " --save p.kd7"), 0) << err;
            ASSERT_EQ(Run(std::string("--language ") + language + " p.kd7 --all-variables av.txt"), 0) << err;
            const std::string all = Read(tmp / "av.txt");
            const std::vector<PrintedFigure> figures = PrintedFigures(all);
            ASSERT_GT(figures.size(), 500u);
            auto find = [&](int variable, char p, char b, char q) -> const PrintedFigure* {
                for (const PrintedFigure& f : figures)
                    if (f.variable == variable && f.p == p && f.b == b && f.q == q) return &f;
                return nullptr;
            };
            int groups = 0;
            for (const PrintedFigure& whole : figures) {
                if (whole.q != '1' || whole.p != '3') continue;
                const PrintedFigure* day = find(whole.variable, '0', whole.b, '1');
                const PrintedFigure* night = find(whole.variable, '1', whole.b, '1');
                const PrintedFigure* max = find(whole.variable, '2', whole.b, '1');
                if (!day || !night || !max || day->decimals < 0) continue;
                SCOPED_TRACE(whole.variable);
                ++groups;
                EXPECT_EQ(day->decimals, whole.decimals);
                EXPECT_EQ(night->decimals, whole.decimals);
                // Two decimals, or fewer where the seven digits the value
                // holds end before them (a building's energies in Wh), two
                // more where the parts need them, never beyond the seven.
                EXPECT_GE(whole.decimals, HeldDecimals(whole));
                EXPECT_LE(whole.decimals, 4);
                EXPECT_LE(SignificantDigits(whole), 7) << whole.digits;
                EXPECT_EQ(day->digits + night->digits, whole.digits);
                // The larger part is the maximum, printed on its own at two
                // decimals: the part lies within one last digit of it.
                const PrintedFigure& larger = day->digits >= night->digits ? *day : *night;
                const double scale = std::pow(10.0, larger.decimals);
                const double maxScale = std::pow(10.0, max->decimals);
                EXPECT_LE(std::fabs(larger.digits / scale - max->digits / maxScale), 0.5 / maxScale + 1.0 / scale);
            }
            EXPECT_GT(groups, 40);
            // The review's case: the school's persons, per m² and for the
            // building. A finer figure would need an eighth digit at three
            // decimals (16423.973 Wh/m²), beyond what the value holds, so the
            // group falls back.
            if (std::string(pr.set) == "school") {
                const PrintedFigure* perM2 = find(83, '3', '0', '1');
                const PrintedFigure* building = find(83, '3', '1', '1');
                ASSERT_TRUE(perM2 && building);
                EXPECT_EQ(std::llround(perM2->digits / std::pow(10.0, perM2->decimals - 2)), 1642397);
                // 16423.973 Wh/m² × 600 m² = 9854383.8 Wh: seven digits, 9854384.
                EXPECT_EQ(building->decimals, 0);
                EXPECT_EQ(building->digits, 9854384);
                const PrintedFigure* day = find(83, '0', '0', '1');
                const PrintedFigure* night = find(83, '1', '0', '1');
                ASSERT_TRUE(day && night);
                EXPECT_EQ(day->digits + night->digits, perM2->digits);
                // At two decimals 14171.51 + 2252.47 miss 16423.97 by a digit:
                // the day, printed again as the maximum, keeps its own
                // rounding; the night (2252.467) gives up the digit.
                EXPECT_EQ(perM2->decimals, 2);
                EXPECT_EQ(day->digits, 1417151);
                EXPECT_EQ(night->digits, 225246);
            }
            // The facades' areas beside their sum (a U-value's or a solar
            // factor's "sum" is no sum of the four).
            for (const PrintedFigure& sum : figures) {
                if (sum.p != '4' || sum.unit != "m²") continue;
                long long parts = 0;
                int found = 0;
                for (char p : {'0', '1', '2', '3'})
                    if (const PrintedFigure* f = find(sum.variable, p, sum.b, sum.q)) {
                        parts += f->digits;
                        found += f->decimals == sum.decimals;
                    }
                if (found != 4) continue;
                EXPECT_EQ(parts, sum.digits) << sum.variable;
            }
            const bool sv = std::string(language) == "sv";
            for (const char* english : {"\nResults\n", "\tRadiator heat\t", "\tTotal heat\t", "\tFans\t",
                                        "\tTotal electricity\t", "\tInternal heat\t", "\tClimate control\t"})
                EXPECT_EQ(all.find(english) == std::string::npos, sv) << english;
            for (const char* swedish : {"\tResultat\tRadiatorvärme\t", "\tResultat\tTotal värme\t",
                                        "\tResultat\tFläktar\t", "\tResultat\tTotal el\t", "\tIndata\tInternvärme\t"})
                EXPECT_EQ(all.find(swedish) != std::string::npos, sv) << swedish;
        }
}

namespace {

// The item lines of an all-variables file: each line's reference and its
// item name (the field before the first value part).
struct ItemLine {
    std::string reference, name;
};
std::vector<ItemLine> ItemLines(const std::string& all) {
    std::vector<ItemLine> items;
    std::istringstream in(all);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("KD7¤¤", 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream f(l);
        for (std::string field; std::getline(f, field, '\t');) fields.push_back(field);
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (fields[i].find(" = ") != std::string::npos) {
                items.push_back({fields[0], fields[i - 1]});
                break;
            }
    }
    return items;
}

}  // namespace

// The all-variables file of the review's projects in both languages: every
// item is named in the session's language (no item of the Swedish file bears
// an English name, the catalogue's own or the English file's, and no item of
// the English file a Swedish one: "Energy price heat" stood in the Swedish
// file), and every figure shows no more than the seven significant digits
// its single-precision value holds: the dwelling's hot water, 30 kWh/m² on
// 600 m², is 18000000 Wh (it printed 17999999.41), within half its last place
// of the JSON's figure times the area, and still the sum of its day and night
// as printed.
TEST_F(Kd7calcReport, TheAllVariablesFileNamesEveryItemInItsLanguageAtTheDigitsItHolds) {
    const struct {
        const char* set;
        const char* site;
        const char* edition;
    } projects[] = {{"dwelling", "Växjö", "24"}, {"office", "Göteborg", "33"}};
    // Names both languages spell alike: the further identity fields.
    const std::set<std::string> neutral = {"ID1", "ID2", "ID3", "ID4"};
    std::set<std::string> builtIn;
    const kd7::DataContainer catalogue;
    for (int k = 1; k < kd7::DataContainer::kLast; ++k)
        if (!catalogue.Name(k).empty()) builtIn.insert(catalogue.Name(k));
    const std::regex negativeZero(R"( = -0(\.0*)?( |$))");
    for (const auto& pr : projects) {
        SCOPED_TRACE(pr.set);
        ASSERT_EQ(Run(std::string("--new ") + pr.set + " --site " + pr.site + " --edition " + pr.edition +
                      " --save p.kd7"),
                  0)
            << err;
        ASSERT_EQ(Run("--json p.kd7 --language en --all-variables en.txt"), 0) << err;
        const std::string json = out;
        ASSERT_EQ(Run("--language sv p.kd7 --all-variables sv.txt"), 0) << err;
        const std::string en = Read(tmp / "en.txt"), sv = Read(tmp / "sv.txt");
        const std::vector<ItemLine> enItems = ItemLines(en), svItems = ItemLines(sv);
        ASSERT_GT(enItems.size(), 2000u);
        ASSERT_EQ(enItems.size(), svItems.size());
        std::set<std::string> english = builtIn, swedish;
        for (const ItemLine& i : enItems) english.insert(i.name);
        for (const ItemLine& i : svItems) swedish.insert(i.name);
        for (std::size_t i = 0; i < enItems.size(); ++i) {
            const std::string& e = enItems[i].name;
            const std::string& s = svItems[i].name;
            ASSERT_EQ(enItems[i].reference, svItems[i].reference);
            if (neutral.count(e) && e == s) continue;
            EXPECT_EQ(english.count(s), 0u) << enItems[i].reference << " sv: " << s;
            EXPECT_EQ(swedish.count(e), 0u) << enItems[i].reference << " en: " << e;
            EXPECT_EQ(e.find_first_of("\xC3"), std::string::npos) << "a Swedish letter in " << e;
        }
        for (const std::string* all : {&en, &sv}) {
            const std::vector<PrintedFigure> figures = PrintedFigures(*all);
            ASSERT_GT(figures.size(), 500u);
            for (const PrintedFigure& f : figures) {
                EXPECT_LE(SignificantDigits(f), 7) << f.variable << " " << f.p << f.b << f.q << ": " << f.digits;
                EXPECT_LE(f.decimals, 4) << f.variable;
            }
            EXPECT_FALSE(std::regex_search(*all, negativeZero));
            auto find = [&](int variable, char p, char b, char q) -> const PrintedFigure* {
                for (const PrintedFigure& f : figures)
                    if (f.variable == variable && f.p == p && f.b == b && f.q == q) return &f;
                return nullptr;
            };
            // Every day and night beside its whole adds up as printed.
            for (const PrintedFigure& whole : figures) {
                if (whole.q != '1' || whole.p != '3' || (whole.variable >= 100 && whole.variable < 400)) continue;
                const PrintedFigure* day = find(whole.variable, '0', whole.b, '1');
                const PrintedFigure* night = find(whole.variable, '1', whole.b, '1');
                if (!day || !night) continue;
                EXPECT_EQ(day->decimals, whole.decimals) << whole.variable;
                EXPECT_EQ(day->digits + night->digits, whole.digits) << whole.variable;
            }
            if (std::string(pr.set) != "dwelling") continue;
            const PrintedFigure* area = find(52, '5', '1', '0');
            const PrintedFigure* hotWater = find(1003, '3', '1', '1');
            const PrintedFigure* perM2 = find(1003, '3', '0', '1');
            ASSERT_TRUE(area && hotWater && perM2);
            EXPECT_EQ(area->digits, 60000);  // 600.00 m²
            EXPECT_EQ(perM2->digits, 3000000);  // 30000.00 Wh/m²
            EXPECT_EQ(hotWater->decimals, 0);
            EXPECT_EQ(hotWater->digits, 18000000);
            const double fromJson = JsonFigure(json, "energy", "hot_water") * 1000.0 * 600.0;
            EXPECT_LE(std::fabs(hotWater->digits - fromJson), 5.0) << fromJson;
        }
        // The hot water's line itself, unit and all.
        const std::string enLine = "KD7¤¤1003311021\tResults\tDomestic hot water\tTotal energy value(tot) = ";
        const std::string svLine = "KD7¤¤1003311021\tResultat\tTappvarmvatten\tTotalt energivärde(tot) = ";
        if (std::string(pr.set) == "dwelling") {
            EXPECT_NE(en.find(enLine + "18000000 Wh/year\n"), std::string::npos);
            EXPECT_NE(sv.find(svLine + "18000000 Wh/år\n"), std::string::npos);
        }
    }
}
