// One figure per quantity: each power that more than one window or page
// shows, and each heating unit's heat produced over the year, over the four
// default sets as kd7calc makes and saves them, read from each window's
// widgets and from the printed page's text, equals kd7calc's JSON figure in
// that unit. A window showing another quantity
// than its neighbour names what it shows. Under BBR 24 both accounts weigh
// the chillers' electricity as kd7calc's account does.
#include "climate/gui/sites/sel_ort_sveby.h"
#include "model/regulation/gui/BBRText12.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "platform/UserDialogs.h"
#include "results/gui/balance/Power_show.h"
#include "results/gui/balance/ResSiff.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <JsonFigure.h>
#include <NamingDialogs.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>
#include <TestOutput.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double Figure(const std::string& json, const std::string& key) { return test::JsonFigure(json, key); }

double Number(const QString& shown) {
    QString t = shown.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << shown.toStdString();
    return ok ? v : -1e300;
}

// The whole-day (design) figure of a part's first row on a printed results
// page: the row's third number, before its unit.
std::optional<double> PrintedPower(const std::string& page, const std::string& part) {
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(part);
        if (at == std::string::npos || line.find('[') == std::string::npos) continue;
        std::istringstream cells(line.substr(at + part.size()));
        std::vector<double> v;
        for (std::string cell; cells >> cell && cell[0] != '[';) {
            std::replace(cell.begin(), cell.end(), ',', '.');
            try {
                v.push_back(std::stod(cell));
            } catch (const std::exception&) {
                break;
            }
        }
        if (v.size() == 3) return v[2];
    }
    return std::nullopt;
}


// A plain member of kd7calc's regulation JSON ("number_kwh_m2":87.41); empty for null.
std::optional<double> RegulationMember(const std::string& json, const std::string& pattern) {
    std::smatch m;
    const std::regex re(pattern + "(null|-?[0-9.eE+-]+)");
    EXPECT_TRUE(std::regex_search(json, m, re)) << pattern;
    if (m.empty() || m[1].str() == "null") return std::nullopt;
    return std::stod(m[1].str());
}

// The result window's regulation row under the regulation panel, opened by
// the Data menu's item: its number, edition and limit are kd7calc's, as the
// panel's number is, and its help button tells what the row shows. It once
// showed BBR 24's specific energy with the chillers × 3 ("BBR 90.4") under
// the panel's primary-energy number 87.4, with no help of its own.
void ExpectTheRegulationRowIsKd7calcs(MainWindow& main, const std::string& json, const TextTable& t) {
    QAction* item = main.item("MNUDispEnergy");
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    item->trigger();
    QCoreApplication::processEvents();
    ResultWindow* w = main.resultWindow();
    ASSERT_NE(w, nullptr);
    auto label = [w](const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    };
    const std::optional<double> number = RegulationMember(json, "\"number_kwh_m2\":");
    const std::optional<double> limit = RegulationMember(json, "\"limits\":\\{\"energy_kwh_m2\":");
    const std::optional<double> edition = RegulationMember(json, "\"regulation\":\\{\"edition\":");
    ASSERT_TRUE(edition);
    if (number) {
        EXPECT_NEAR(Number(label("Restot_E_21")), *number, 0.051);
        EXPECT_EQ(label("Restot_E_21"), label("BBR_Simulated_0").replace(',', '.'));
    } else {
        EXPECT_EQ(label("Restot_E_21").toStdString(), "–");
    }
    if (limit) EXPECT_NEAR(Number(label("Resnatt_E_21")), *limit, 0.051);
    else EXPECT_EQ(label("Resnatt_E_21").toStdString(), "–");
    EXPECT_EQ(Number(label("Resdag_E_21")), *edition);
    // The panel's installed power is the one the check judged.
    const std::optional<double> power = RegulationMember(json, "(?:\\]|null),\"installed_power_kw\":");
    ASSERT_TRUE(power);
    EXPECT_NEAR(Number(label("BBR_Simulated_1")), *power, 0.051);
    EXPECT_EQ(label("Desc_E_21").toStdString(), t.Strings(*edition >= 25 ? 10004 : 5244));
    auto* help = w->findChild<QToolButton*>("HelpE_21");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(label("HelpText_0").toStdString(), t.Strings(19651));
    EXPECT_NE(label("HelpText_0").toStdString(), t.Strings(302));
}

class OneFigure : public ::testing::TestWithParam<const char*> {
protected:
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    test::NamingDialogs naming{ui};
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::string json;

    // What kd7calc is asked besides the set.
    virtual std::string options() const { return {}; }
    void SetUp() override {
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                           kd7calc.string() + "' --json --new " + GetParam() + options() + " --save p.kd7 2>/dev/null");
        ASSERT_NE(json.find("\"current\":true"), std::string::npos) << json;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &naming;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->OpenFile(tmp.path() / "p.kd7", false));
        if (!session->project().results.ResultsCurrent) session->Calculate("test");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        session->services().settings.ResDecimals = 2;
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = texts.get();
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
    QDialog* open(const char* item, const char* window) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        QDialog* w = main->programWindow(window);
        EXPECT_NE(w, nullptr) << item << " opened nothing: " << (ui.messages().empty() ? "" : ui.messages().back());
        return w;
    }
    // The results page the figures window prints, as text.
    std::string printed(ResSiff& w, int wholeBuilding) {
        session->services().settings.ResPer_m2 = static_cast<std::int16_t>(wholeBuilding);
        const fs::path pdf = tmp.path() / ("results" + std::to_string(wholeBuilding) + ".pdf");
        ui.scriptText(pdf.string());
        auto* print = w.findChild<QPushButton*>("Command2");
        EXPECT_NE(print, nullptr);
        if (!print) return {};
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
        return test::Shell("pdftotext -layout '" + pdf.string() + "' -");
    }
};

TEST_P(OneFigure, EachPowerIsKd7calcsInEveryWindowAndPrintout) {
    const double area = session->project().building.Bv_Totalyta;
    ASSERT_GT(area, 0);

    // Results in figures, per m²: the design column.
    session->services().settings.ResPer_m2 = 0;
    auto* figures = qobject_cast<ResSiff*>(open("MNUHelp_ShowResInSiff", "ResSiff"));
    ASSERT_NE(figures, nullptr);
    const auto designCell = [&](const char* part) {
        const auto& rows = figures->presenter().figures().rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].part == part) return Number(figures->table()->item(static_cast<int>(i), 2)->text());
        ADD_FAILURE() << part;
        return -1e300;
    };
    // The third power column is the run's highest power, no design power
    // (total heat 16 kW beside the design power of 25.4 kW once stood under
    // "Dim"): its head and tip say which quantity it is.
    QTableWidgetItem* highest = figures->table()->horizontalHeaderItem(2);
    ASSERT_NE(highest, nullptr);
    EXPECT_EQ(highest->text().toStdString(), texts->Strings(20965));
    EXPECT_EQ(highest->toolTip().toStdString(), texts->Strings(20842));
    EXPECT_NE(highest->text().toStdString(), texts->Strings(2876));
    EXPECT_NEAR(designCell("HotWater"), Figure(json, "hot_water_design_power"), 0.006);
    EXPECT_NEAR(designCell("LightPart"), Figure(json, "lighting_power"), 0.006);
    EXPECT_NEAR(designCell("AuxPart"), Figure(json, "equipment_power"), 0.006);

    // The results printout, per m² and for the whole building.
    if (test::Have("pdftotext")) {
        struct Row {
            const char* name;  // the part's long name in English
            const char* key;
        };
        const Row rows[] = {{"Domestic hot water", "hot_water_design_power"},
                            {"Process electricity, lighting", "lighting_power"},
                            {"Process electricity, equipment", "equipment_power"},
                            {"Heat from persons", "persons_power"}};
        for (int whole : {0, 1}) {
            const std::string page = printed(*figures, whole);
            for (const Row& r : rows) {
                SCOPED_TRACE(std::string(r.name) + (whole ? ", whole building" : ", per m²"));
                const std::optional<double> shown = PrintedPower(page, r.name);
                ASSERT_TRUE(shown.has_value()) << page;
                const double expected =
                    whole ? Figure(json, std::string(r.key) == "hot_water_design_power" ? r.key : std::string(r.key) + "_total") *
                                (std::string(r.key) == "hot_water_design_power" ? area / 1000.0 : 1.0)
                          : Figure(json, r.key);
                // The page prints four significant figures.
                EXPECT_NEAR(*shown, expected, 0.006 + 5e-4 * std::abs(expected)) << page;
            }
        }
    }
    figures->close();

    // The heater powers: each unit's hot water is its largest mean power,
    // so named; the units' sum is kd7calc's.
    auto* heaters = qobject_cast<Power_show*>(open("MNUMaxHeatPower", "Power_show"));
    ASSERT_NE(heaters, nullptr);
    double hotWater = 0;
    for (int u = 1; u <= heaters->table().units; ++u) {
        ASSERT_NE(heaters->cell(4 * u + 3, 0), nullptr);
        EXPECT_TRUE(heaters->cell(4 * u + 3, 0)->text().endsWith("Hot water, mean power"))
            << heaters->cell(4 * u + 3, 0)->text().toStdString();
        hotWater += Number(heaters->cell(4 * u + 3, 1)->text());
    }
    EXPECT_NEAR(hotWater, Figure(json, "hot_water_unit_power"), 0.05 * heaters->table().units + 1e-9);
    // Their sum is no design heating power, and its row says so.
    ASSERT_NE(heaters->cell(0, 0), nullptr);
    EXPECT_EQ(heaters->cell(0, 0)->text().toStdString(), "Sum of the heaters' largest powers (not the design heating power)");
    heaters->close();

    // The climate-control system: the design cooling power (the building's
    // net demand, so named beside the total cooling of results in figures),
    // the cooling the supply air carries, named as what it is, and the
    // design heating power of the design-power window and kd7calc.
    QDialog* system = open("MNUVkv", "V_VAL_I");
    ASSERT_NE(system, nullptr);
    const auto label = [system](const char* name) {
        auto* l = system->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    };
    // One decimal, rounded up as the window rounds.
    EXPECT_NEAR(Number(label("dimcool")), Figure(json, "design_cooling_power"), 0.11);
    EXPECT_NEAR(Number(label("ventcool")), Figure(json, "supply_air_cooling_power"), 0.11);
    EXPECT_EQ(label("ventcoolLabel").toStdString(), "Cooling the supply air carries at the design flow");
    EXPECT_EQ(label("dimcoolLabel").toStdString(), "The building's design net cooling demand is ");
    EXPECT_NEAR(Number(label("dimheat")), Figure(json, "power"), 0.11);
    system->reject();

    // The design-power window's total is kd7calc's: without separate day
    // and night values the night's serves both, in the window and in
    // kd7calc alike. The dwelling's day part (41.61 W/m²) was once kd7calc's
    // design power beside the window's 40.21.
    QDialog* dim = open("MNU_DimEff", "DimEffekt");
    ASSERT_NE(dim, nullptr);
    double shownTotal = -1;
    for (const char* name : {"EffTotal_0", "EffTotal_1"}) {
        auto* l = dim->findChild<QLabel*>(name);
        ASSERT_NE(l, nullptr) << name;
        shownTotal = std::max(shownTotal, Number(l->text()));
    }
    EXPECT_NEAR(shownTotal, Figure(json, "power"), 0.006);
    // Its UA is that of the walls, roof, windows and doors to the outdoor
    // air, without the ground (the printout's UA counts the ground too), and
    // its box says so.
    auto* uaBox = dim->findChild<QGroupBox*>("UAFrame");
    ASSERT_NE(uaBox, nullptr);
    EXPECT_EQ(uaBox->title().toStdString(), texts->Strings(20843));
    auto* ua = dim->findChild<QLineEdit*>("UA");
    ASSERT_NE(ua, nullptr);
    const KD7module& run = session->project();
    EXPECT_NEAR(Number(ua->text()), (run.run.Bv_UA(6) + run.run.Bv_UA(8)) / 1000.0, 0.0006);
    dim->reject();
}

// One heating unit's heat of kd7calc's JSON, per m²: produced and the need
// it met, for radiators, ventilation, tap water and in total.
struct UnitHeat {
    std::string name;
    std::array<double, 4> produced{}, need{};
};

std::vector<UnitHeat> UnitHeats(const std::string& json) {
    const std::string number = "(-?[0-9.eE+-]+)";
    std::string part;
    for (const char* key : {"radiators", "ventilation", "hot_water", "total"})
        part += std::string(",\"") + key + "\":\\{\"value\":" + number + ",\"need\":" + number +
                ",\"unit\":\"Wh/m2\"\\}";
    const std::regex re("\\{\"name\":\"([^\"]*)\"" + part + "\\}");
    std::vector<UnitHeat> out;
    for (std::sregex_iterator m(json.begin(), json.end(), re), end; m != end; ++m) {
        UnitHeat u;
        u.name = (*m)[1].str();
        for (std::size_t k = 0; k < 4; ++k) {
            u.produced[k] = std::stod((*m)[2 + 2 * k].str());
            u.need[k] = std::stod((*m)[3 + 2 * k].str());
        }
        out.push_back(u);
    }
    return out;
}

// A cell of the produced-heat table: "P Wh/m²", "P (N) Wh/m²" with the
// need in brackets, or "- - -" for none. Returns {P, N}.
std::pair<double, double> ProducedCell(const QString& shown) {
    if (shown == "- - -") return {0, 0};
    static const QRegularExpression re("^(-?[0-9.,E+]+)(?: \\((-?[0-9.,E+]+)\\))? Wh/m²$");
    const QRegularExpressionMatch m = re.match(shown);
    EXPECT_TRUE(m.hasMatch()) << shown.toStdString();
    if (!m.hasMatch()) return {-1e300, -1e300};
    const double p = Number(m.captured(1));
    return {p, m.captured(2).isEmpty() ? p : Number(m.captured(2))};
}

// What a shown figure's rounding leaves: whole Wh/m² above 10, one decimal
// to 10, two to 1, none at or below 0.1.
double ShownTolerance(double v) {
    const double a = std::abs(v);
    return a > 10 ? 0.51 : a > 1 ? 0.051 : a > 0.1 ? 0.0051 : 0.11;
}

TEST_P(OneFigure, EachUnitsHeatProductionIsKd7calcsInTheWindowAndItsChart) {
    const std::vector<UnitHeat> units = UnitHeats(json);
    ASSERT_FALSE(units.empty()) << json;
    double total = 0;
    for (const UnitHeat& u : units) total += u.produced[3];
    EXPECT_GT(total, 0);

    auto* w = qobject_cast<ResultCoEnergy*>(open("MNUResultCoEnergy", "ResultCoEnergy"));
    ASSERT_NE(w, nullptr);
    static constexpr const char* cells[4] = {"ValueR", "ValueV", "ValueT", "ValueSum"};
    ASSERT_EQ(w->tables().rows.size(), units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(units[i].name);
        auto* name = w->findChild<QLabel*>(QString("DescriptLab1_%1").arg(i));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), units[i].name);
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(cells[k]);
            auto* cell = w->findChild<QLabel*>(QString("%1%2_%3").arg(cells[k]).arg(1).arg(i));
            ASSERT_NE(cell, nullptr);
            const auto [produced, need] = ProducedCell(cell->text());
            EXPECT_NEAR(produced, units[i].produced[k], ShownTolerance(units[i].produced[k]));
            // A unit that produced nothing shows no need either.
            if (units[i].produced[k] != 0) {
                EXPECT_NEAR(need, units[i].need[k], ShownTolerance(units[i].need[k]));
            }
        }
    }

    // The produced-heat chart draws the same figures, a bar for each unit
    // in use, in the unit its choice and its heading name.
    auto* first = w->findChild<QRadioButton*>("Graf_1");
    ASSERT_NE(first, nullptr);
    if (w->chartKind() != 1) first->click();
    const ChartGrid& chart = w->chartData();
    ASSERT_FALSE(chart.barNames.empty());
    EXPECT_TRUE(first->text().endsWith("[Wh/m²]")) << first->text().toStdString();
    EXPECT_TRUE(chart.heading.ends_with("[Wh/m²]")) << chart.heading;
    for (std::size_t b = 0; b < chart.barNames.size(); ++b) {
        const auto u = std::find_if(units.begin(), units.end(),
                                    [&](const UnitHeat& x) { return x.name == chart.barNames[b]; });
        ASSERT_NE(u, units.end()) << chart.barNames[b];
        ASSERT_EQ(chart.values[b].size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(chart.values[b][k], u->produced[k], 1e-4 * std::abs(u->produced[k]) + 1e-3)
                << chart.barNames[b] << " part " << k;
    }
    w->close();
}

// The chillers' electricity in the two accounts of BBR 24: the compliance
// report and the older-edition window weigh it as kd7calc's account does.
class OneFigureBbr24 : public OneFigure {
protected:
    std::string options() const override { return " --edition 24"; }
};

// A member of the chillers' line of kd7calc's regulation account.
double ChillerAccount(const std::string& json, const std::string& member) {
    std::smatch m;
    const std::regex re("\"part\":\"chillers_electricity\"[^}]*\"" + member + "\":(-?[0-9.eE+-]+)");
    EXPECT_TRUE(std::regex_search(json, m, re)) << member << "\n" << json;
    return m.empty() ? -1e300 : std::stod(m[1].str());
}

TEST_P(OneFigureBbr24, TheChillersElectricityIsWeightedAsKd7calcWeighsItInBothAccounts) {
    const double weight = ChillerAccount(json, "weight") * ChillerAccount(json, "factor");
    const double weighted = ChillerAccount(json, "weighted_kwh_m2");
    ASSERT_GT(weight, 0);

    auto* report = qobject_cast<BBRText13*>(open("MNUSpecEnergy", "BBRText13"));
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->Line("KlylMask"), nullptr);
    const std::string machines = report->Line("KlylMask")->text().toStdString();
    // "raw*f=weighted + raw*f=weighted + lighting +", the factor left out where it is 1.
    std::smatch m;
    if (std::regex_search(machines, m, std::regex("^([0-9.]+)\\*([0-9.]+)=([0-9.]+) \\+ ([0-9.]+)\\*([0-9.]+)=([0-9.]+)"))) {
        EXPECT_NEAR(std::stod(m[2].str()), weight, 1e-6) << machines;
        EXPECT_NEAR(std::stod(m[5].str()), weight, 1e-6) << machines;
        EXPECT_NEAR(std::stod(m[3].str()) + std::stod(m[6].str()), weighted, 0.011) << machines;
    } else {
        EXPECT_NEAR(weight, 1.0, 1e-6) << machines;
    }
    report->close();

    auto* older = qobject_cast<BBRText12*>(open("MNU_OldSpecEn", "BBRText12"));
    ASSERT_NE(older, nullptr);
    older->Site()->setCurrentIndex(6);  // BBR 24
    emit older->Site()->activated(6);
    const double rows = Number(older->Value(0, 0)->text()) + Number(older->Value(1, 0)->text());
    EXPECT_NEAR(rows, weighted, 0.011);
    older->reject();
}

// The older-edition window opened from its menu item on a project checked
// by BBR 24, BBR 24 chosen in its list: its requirement and installed power
// are the run's, as kd7calc gives them. It once showed 6 kW (its own stored
// default) against the panel's 0.0, and for the office 70.00 with "No
// addition for outdoor air flow" against 70.29: it rounded the run's flow of
// 0.354 l/s,m² to 0.35 before working out the addition, and it judged a
// multi-dwelling building as premises.
TEST_P(OneFigureBbr24, TheOlderEditionWindowShowsTheRunsRequirementAndInstalledPower) {
    const std::optional<double> limit = RegulationMember(json, "\"limits\":\\{\"energy_kwh_m2\":");
    const std::optional<double> power = RegulationMember(json, "(?:\\]|null),\"installed_power_kw\":");
    ASSERT_TRUE(limit && power);
    auto* older = qobject_cast<BBRText12*>(open("MNU_OldSpecEn", "BBRText12"));
    ASSERT_NE(older, nullptr);
    older->Site()->setCurrentIndex(6);  // BBR 24
    emit older->Site()->activated(6);
    EXPECT_NEAR(Number(older->RequirementValue()->text()), *limit, 0.006);
    EXPECT_NEAR(Number(older->InstallPower()->text()), *power, 1e-4);
    // An addition the run made is shown as one.
    const std::string addition = older->FlowLine(2)->text().toStdString();
    // (The limits of the rule set's table are whole numbers: a fraction is an addition.)
    if (std::fabs(*limit - std::round(*limit)) > 0.004) {
        EXPECT_FALSE(addition.empty());
        EXPECT_NE(addition, texts->Strings(7461));
    }
    older->reject();
}

// The older-edition window opened from its menu item, BBR 15 chosen from its
// list by the keyboard: the installed power in its box is the check's own
// input (the school set stores 6 kW for it), not the building's. Where it
// differs from the power kd7calc's check judged, its caption says it is the
// check's own value and gives kd7calc's figure beside it; it once stood as
// "Installed electric power [kW]" 6 against the panel's 0.0. Locked, the box
// shows the supply set's power under the plain caption.
TEST_P(OneFigure, TheOlderEditionsOwnInstalledPowerIsLabelledWithTheCalculationsBeside) {
    const std::optional<double> power = RegulationMember(json, "(?:\\]|null),\"installed_power_kw\":");
    ASSERT_TRUE(power);
    auto* older = qobject_cast<BBRText12*>(open("MNU_OldSpecEn", "BBRText12"));
    ASSERT_NE(older, nullptr);
    older->Site()->setFocus();
    QTest::keyClick(older->Site(), Qt::Key_Home);
    ASSERT_EQ(older->Site()->currentIndex(), 0);
    const double own = Number(older->InstallPower()->text());
    const QString caption = older->InstallPowerCaption()->text();
    if (std::string(GetParam()) == "school") {
        EXPECT_GT(std::fabs(own - *power), 1.0);
    }
    if (std::fabs(own - *power) > 5e-4) {
        EXPECT_NE(caption.toStdString(), texts->Strings(15050));
        const QRegularExpressionMatch m = QRegularExpression(R"(([-0-9.,]+) kW\)$)").match(caption);
        ASSERT_TRUE(m.hasMatch()) << caption.toStdString();
        EXPECT_NEAR(Number(m.captured(1)), *power, 0.051) << caption.toStdString();
    } else {
        EXPECT_EQ(caption.toStdString(), texts->Strings(15050));
    }
    auto* lock = older->findChild<QCheckBox*>("LockPower");
    ASSERT_NE(lock, nullptr);
    QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(4, lock->height() / 2));
    ASSERT_TRUE(lock->isChecked());
    EXPECT_FALSE(older->InstallPower()->isEnabled());
    EXPECT_EQ(older->InstallPowerCaption()->text().toStdString(), texts->Strings(15050));
    older->reject();
}

// On a built-in site, whose climate gives only the four-zone map's zone:
// the school on Växjö (zone III), as the walk made it.
class OneFigureVaxjo : public OneFigure {
protected:
    std::string options() const override { return " --site 1 --edition 33"; }
};

// The older-edition window opened from its menu item, BBR 15 chosen with
// the keyboard: the zone is the site's (Växjö lies in the south of the
// 2006 map, option 0), and the premises' requirement is a figure. It once
// opened with no zone option chosen and "(No requirement)".
TEST_P(OneFigureVaxjo, TheOlderEditionWindowChoosesTheSitesZone) {
    auto* older = qobject_cast<BBRText12*>(open("MNU_OldSpecEn", "BBRText12"));
    ASSERT_NE(older, nullptr);
    older->Site()->setFocus();
    QTest::keyClick(older->Site(), Qt::Key_Home);
    ASSERT_EQ(older->Site()->currentIndex(), 0);
    EXPECT_TRUE(older->ZonSel(0)->isChecked());
    EXPECT_FALSE(older->ZonSel(1)->isChecked());
    // BBR 15, premises in the south: 100 kWh/m² a year and the school's
    // addition for its outdoor-air flow; in the north 120 and an addition
    // no smaller, so at least 20 more.
    const double south = Number(older->RequirementValue()->text());
    EXPECT_GE(south, 100) << older->RequirementValue()->text().toStdString();
    // A zone chosen by hand stays when the rule set changes.
    QTest::mouseClick(older->ZonSel(1), Qt::LeftButton, {}, QPoint(4, older->ZonSel(1)->height() / 2));
    ASSERT_TRUE(older->ZonSel(1)->isChecked());
    EXPECT_GE(Number(older->RequirementValue()->text()), south + 20 - 0.006);
    QTest::keyClick(older->Site(), Qt::Key_Down);
    ASSERT_EQ(older->Site()->currentIndex(), 1);
    EXPECT_TRUE(older->ZonSel(1)->isChecked());
    older->reject();
}

INSTANTIATE_TEST_SUITE_P(School, OneFigureVaxjo, ::testing::Values("school"));

TEST_P(OneFigureBbr24, TheResultTablesRegulationRowIsKd7calcsNumber) {
    ExpectTheRegulationRowIsKd7calcs(*main, json, *texts);
}

TEST_P(OneFigure, TheResultTablesRegulationRowIsKd7calcsNumber) { ExpectTheRegulationRowIsKd7calcs(*main, json, *texts); }


// The site window on a project of each built-in site, checked by an edition
// that takes its zone from the site: the zone it shows is the one kd7calc's
// check used, spelt as they spell it. It once showed "–" for every built-in
// site, then "3" beside the panel's "III", and the check put
// Malmö in zone I (no zone was found for site 0) and Göteborg in III (the
// three-zone map), where the standard-climate table has both in IV. Under
// BBR 24 a dwelling not heated by electricity may use 115, 100, 80 and 75
// kWh/m² in zones I to IV.
class BuiltInSiteZone : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    test::NamingDialogs naming{ui};
};

int ZoneNumber(const std::string& roman) {
    static const std::array<std::string, 4> names{"I", "II", "III", "IV"};
    const auto at = std::find(names.begin(), names.end(), roman);
    return at == names.end() ? 0 : static_cast<int>(at - names.begin()) + 1;
}

TEST_P(BuiltInSiteZone, TheSiteWindowShowsTheZoneKd7calcsCheckUses) {
    const auto [site, edition] = GetParam();
    const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         kd7calc.string() + "' --json --new standard --site " + std::to_string(site) +
                                         " --edition " + std::to_string(edition) + " --save p.kd7 2>/dev/null");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(json, m, std::regex("\"zone\":\"([IV]+)\""))) << json;
    const int zone = ZoneNumber(m[1].str());
    static constexpr int kCounties[6] = {4, 3, 4, 3, 2, 1};  // Skåne, Kronoberg, Göteborg, Stockholm, Dalarna, Jämtland
    EXPECT_EQ(zone, kCounties[site]);
    if (edition == 24) {
        static constexpr double kDwellingLimit[5] = {0, 115, 100, 80, 75};
        EXPECT_NEAR(RegulationMember(json, "\"limits\":\\{\"energy_kwh_m2\":").value_or(-1), kDwellingLimit[zone], 1e-6);
    }

    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &naming;
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
    ASSERT_TRUE(session->OpenFile(tmp.path() / "p.kd7", false));
    LanguageTable texts(session->services().settings.Language());
    MainWindowServices s;
    s.session = session.get();
    s.settings = &session->services().settings;
    s.texts = &texts;
    MainWindow main(s);
    main.show();
    QAction* item = main.item("mnusveby16");
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    item->trigger();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<sel_ort_sveby*>(main.programWindow("sel_ort_sveby"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->source(), sel_ort_sveby::Source::BuiltIn);
    ASSERT_EQ(w->shownEntry(), site);
    auto* shown = w->findChild<QLabel*>("BBR");
    ASSERT_NE(shown, nullptr);
    // Named as kd7calc and the regulation panel name it ("III"), never as a
    // bare numeral beside the panel's numeral.
    EXPECT_EQ(shown->text().toStdString(), m[1].str());
    auto* cancel = w->findChild<QPushButton*>("Cancel");
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(SitesAndEditions, BuiltInSiteZone,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values(22, 24)));

INSTANTIATE_TEST_SUITE_P(DefaultSets, OneFigureBbr24, ::testing::Values("standard", "office", "dwelling", "school"));

INSTANTIATE_TEST_SUITE_P(DefaultSets, OneFigure, ::testing::Values("standard", "office", "dwelling", "school"));

}  // namespace
}  // namespace kd7
