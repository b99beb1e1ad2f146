// The result window's Energy and Power lists of the review's calculated
// buildings at whole numbers: the school at Malmö showed by night 33 + 2 + 3
// under a total heat of 37, 12 + 37 beside 50, electricity 41 + 14 beside
// 54 and a heating power of 21 + 3 under 23; the standard building at
// Borlänge fans 24 + 19 beside 44 and powers 19 + 13 under 33. Every total
// and its parts, and every energy row's day and night beside its whole day,
// add up as shown, each total its own rounding of the run's figure (the
// fans' year 43.59, not 43.58).
// The heat production's rows (radiators, coil, tap water under their total)
// showed the supply's kW under "Powers [W/m²]" and did not add up: the
// school at Malmö 6 + 4 + 2 under 12.3 and by night 13 + 2 + 0 under 14,
// the dwelling at Östersund 42 + 0 + 13 under 54.5, the office at Borlänge
// 49 + 1 + 3 under 54. They are per m² as the heading says and add up.
#include "output/ResultPresenter.h"
#include "results/FysikalClass.h"
#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "results/ResultUnits.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "results/gui/ResultWindow.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "QuietSession.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct Digits {
    long long digits = 0;
    int decimals = 0;
};
Digits DigitsOf(const std::string& t) {
    Digits d;
    const auto at = t.find('.');
    d.decimals = at == std::string::npos ? 0 : static_cast<int>(t.size() - at - 1);
    std::string s;
    for (char c : t)
        if ((c >= '0' && c <= '9') || c == '-') s += c;
    d.digits = s.empty() || s == "-" ? 0 : std::stoll(s);
    return d;
}

// The office at Göteborg showed by night "Total electricity" 14.48 for
// 14.4728 (45.09 + 14.48 = 59.57) and the fans 3.20 for 3.1938: the group
// adds up at no two decimals, and the day's and night's totals, figures of
// their own on the printed page, were the only ones to give the corner's
// digit. A decimal more keeps them their own: 45.092 + 14.473 = 59.565, as
// the page prints them.
TEST(NumbersPanelOfARun, EveryListAddsUpAsShown) {
    struct Shown {
        int row, column;
        const char* text;
    };
    const struct {
        const char* name;
        int kind, site;
        std::vector<Shown> energy;  // figures the Energy list must show
    } runs[] = {{"school Malmö", KindSchool, 0, {}},
                {"standard Borlänge", KindStandard, 4, {}},
                {"dwelling Östersund", KindDwelling, 5, {}},
                {"office Borlänge", KindOffice, 4, {}},
                {"office Göteborg", KindOffice, 2, {{11, 0, "45.092"}, {11, 1, "14.473"}, {11, 2, "59.565"}, {9, 1, "3.194"}}}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        auto session = test::QuietSession(run.site);
        ASSERT_TRUE(test::NewCalculated(*session, run.kind));
        ProgramSettings& s = session->services().settings;
        ResultPresenter presenter(*session);
        const ResultatClass& year = session->project().results.YearResultSet;
        const auto& supply = session->project().run.SupplyRun.EnergySupply;
        const double area = session->project().building.Bv_Totalyta;
        ASSERT_GT(area, 0);
        for (const bool energy : {true, false}) {
            SCOPED_TRACE(energy ? "energy" : "power");
            s.Precentation_Mode_G = energy ? 1 : 2;
            s.ResDecimals = 0;
            s.UseEnergyCost = 0, s.UsePowerCost = 0;
            const NumbersPanel p = presenter.Numbers();
            const ResultViewSettings v = presenter.View();
            ASSERT_EQ(p.energy, energy);
            auto text = [&](int row, int i) {
                const PanelRow* r = p.Find(row);
                EXPECT_NE(r, nullptr);
                return r ? (i == 0 ? r->day : i == 1 ? r->night : r->total) : std::string();
            };
            auto value = [&](int row, int i) {
                RowCost cost = RowCost::Cooling;
                const FysikalClass* q = GetObject(year, row, cost);
                const int period = i == 2 ? 0 : i + 1;
                // The heat production's powers: the supply's kW per m² of the floor.
                if (!energy && row >= 16 && row <= 19)
                    return static_cast<double>(supply.MaxPower_Tot(period, row == 19 ? 0 : row - 15)) * 1000.0 / area;
                return energy ? static_cast<double>(EnergyInUnit(v.Units(), q->Ene(period), v.StaplesPropESort))
                              : static_cast<double>(PowerInUnit(v.Units(), q->MaxEff(period), v.StaplesPropPSort));
            };
            // A group's whole-day total, and a part's year that is a figure of its
            // own elsewhere (a balance item), keep their own rounding; a table's
            // other totals may give or take a digit.
            int keptMoved = 0;
            auto check = [&](const std::vector<std::pair<int, int>>& parts, std::pair<int, int> total, bool own) -> bool {
                const Digits t = DigitsOf(text(total.first, total.second));
                double sum = 0;
                long long shown = 0;
                std::string line;
                for (const auto& [row, i] : parts) {
                    sum += value(row, i);
                    const Digits d = DigitsOf(text(row, i));
                    EXPECT_EQ(d.decimals, t.decimals) << text(row, i);
                    shown += d.digits;
                    line += text(row, i) + " ";
                }
                const double whole = value(total.first, total.second);
                if (std::fabs(sum - whole) > 1e-4 * std::fabs(whole) + 1e-6) return false;  // no sum (a peak)
                EXPECT_GE(t.decimals, 0);
                // Two more than the view's, or three where only the total's day
                // and night could give the digit.
                EXPECT_LE(t.decimals, 3);
                EXPECT_EQ(shown, t.digits) << line << "=> " << text(total.first, total.second);
                const double off = std::fabs(t.digits - whole * std::pow(10.0, t.decimals));
                // A kept figure moves only where no other can: where every part of
                // a table is kept (the office's heat: radiators, coil, hot water).
                if (own && off > 0.5 + 1e-3 && total.first <= 2) ++keptMoved, own = false;
                EXPECT_LE(off, (own ? 0.5 : 1.5) + 1e-3)
                    << "row " << total.first << " column " << total.second << ": " << line << "=> " << text(total.first, total.second) << " for " << whole;
                return true;
            };
            const std::vector<std::pair<int, std::vector<int>>> groups =
                energy ? std::vector<std::pair<int, std::vector<int>>>{{3, {0, 1, 2}}, {11, {5, 6, 7, 8, 9, 10}}, {19, {16, 17, 18}}}
                       : std::vector<std::pair<int, std::vector<int>>>{{3, {0, 1}}, {11, {5, 6, 7, 8, 9, 10}}, {19, {16, 17, 18}}};
            int summed = 0;  // heat-production columns that are sums
            for (const auto& [total, parts] : groups)
                for (int i = 0; i < 3; ++i) {
                    std::vector<std::pair<int, int>> cells;
                    for (int n : parts) cells.push_back({n, i});
                    const bool sum = check(cells, {total, i}, i == 2 || !energy);
                    summed += total == 19 && sum;
                }
            // An energy total's day and night are figures of their own on the
            // printed page: each its own rounding, or, where the table falls
            // back and one of them must give the corner's digit, the one
            // nearest half a digit (never 14.48 for 14.4728 beside a day
            // of 45.0923).
            if (energy)
                for (const auto& [total, parts] : groups) {
                    std::array<Digits, 2> shown{DigitsOf(text(total, 0)), DigitsOf(text(total, 1))};
                    for (int i = 0; i < 2; ++i) {
                        const double scale = std::pow(10.0, shown[i].decimals);
                        const double off = std::fabs(shown[i].digits - value(total, i) * scale);
                        if (off <= 0.5 + 1e-3) continue;
                        const int j = 1 - i;
                        const double step = shown[i].digits > value(total, i) * scale ? 1.0 : -1.0;
                        const double other = value(total, j) * std::pow(10.0, shown[j].decimals);
                        EXPECT_LT(off, 1.0) << "row " << total << " column " << i;
                        EXPECT_LE(off, std::fabs(std::round(other) + step - other) + 1e-3)
                            << "row " << total << " column " << i << ": " << text(total, i) << " for " << value(total, i)
                            << " beside " << text(total, j) << " for " << value(total, j);
                    }
                }
            if (energy) {
                for (const Shown& f : run.energy) EXPECT_EQ(text(f.row, f.column), f.text) << "row " << f.row;
            }
            // By day and by night the production's total is its uses' sum, the
            // year's energy in all three columns (a whole-day peak is none).
            if (energy) {
                EXPECT_EQ(summed, 3);
            } else {
                EXPECT_GE(summed, 2);
            }
            if (energy)
                for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
                    check({{row, 0}, {row, 1}}, {row, 2}, row <= 2 || (row >= 7 && row <= 9) || row == 19);
            EXPECT_LE(keptMoved, 1);
            if (energy) continue;
            // Each production row in the heading's unit: within a last digit of
            // the supply's kW per m². District heat buys what it delivers, so the
            // radiators' largest power is the radiator heat's (the dwelling's
            // 26.20 kW over 600 m² is 43.7 W/m² beside 44; it showed 26).
            for (int row : {16, 17, 18, 19})
                for (int i = 0; i < 3; ++i) {
                    const Digits d = DigitsOf(text(row, i));
                    EXPECT_LE(std::fabs(d.digits - value(row, i) * std::pow(10.0, d.decimals)), 1.0 + 1e-3)
                        << "row " << row << " column " << i << ": " << text(row, i) << " for " << value(row, i);
                }
            EXPECT_EQ(p.heading.find("W/m²") != std::string::npos, true) << p.heading;
            for (int i : {1, 2}) {
                const double radiators = std::stod(text(16, i)), heat = std::stod(text(0, i));
                EXPECT_NEAR(radiators, heat, 0.06 * heat + 1.0) << "column " << i;
            }
            // In the whole building's kW the rows are the supply's own kW.
            const auto perM2 = s.StaplesPropPSort;
            s.StaplesPropPSort = 3;
            s.ResDecimals = 2;
            const NumbersPanel kw = presenter.Numbers();
            EXPECT_NE(kw.heading.find("kW"), std::string::npos) << kw.heading;
            EXPECT_EQ(kw.heading.find("/m²"), std::string::npos) << kw.heading;
            const PanelRow* r16 = kw.Find(16);
            ASSERT_NE(r16, nullptr);
            EXPECT_NEAR(std::stod(r16->night), supply.MaxPower_Tot(2, 1), 0.0151) << r16->night;
            s.StaplesPropPSort = perM2;
        }
    }
}

// The window's own labels, reached by its menu and its view buttons, in
// either language: the heat production's rows under the heading's W/m², the
// group adding up as shown by day and by night (and over the year's
// energy), the totals their own rounding and each part within a last digit.
TEST(NumbersPanelOfARun, TheWindowsHeatProductionRowsAreInTheHeadingsUnitAndAddUp) {
    const struct {
        const char* name;
        const char* file;
        int kind, site;
    } runs[] = {{"dwelling Östersund (sv)", "svenska.cod", KindDwelling, 5},
                {"school Malmö", "english.cod", KindSchool, 0},
                {"office Borlänge", "english.cod", KindOffice, 4},
                {"standard Borlänge", "english.cod", KindStandard, 4}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        HeadlessOptions o = test::QuietOptions(run.site);
        o.languageFile = run.file;
        auto session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, run.kind));
        ProgramSettings& settings = session->services().settings;
        settings.ResDecimals = 0;
        LanguageTable texts(settings.Language());
        MainWindowServices services;
        services.session = session.get();
        services.settings = &settings;
        services.texts = &texts;
        MainWindow main(services);
        main.resize(1400, 950);
        main.show();
        main.item("MNU_emerge")->trigger();
        QApplication::processEvents();
        ResultWindow* w = main.resultWindow();
        ASSERT_NE(w, nullptr);
        const KD7module& p = session->project();
        const auto& supply = p.run.SupplyRun.EnergySupply;
        const double area = p.building.Bv_Totalyta;
        ASSERT_GT(area, 0);
        for (const char* button : {"ViewEnergyStapleSelect", "ViewPowerStapleSelect"}) {
            SCOPED_TRACE(button);
            auto* b = w->findChild<QPushButton*>(button);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            const bool energy = std::string(button) == "ViewEnergyStapleSelect";
            ASSERT_EQ(settings.Precentation_Mode_G, energy ? 1 : 2);
            const QLabel* heading = w->findChild<QLabel*>("Gruppnamn_3");
            ASSERT_NE(heading, nullptr);
            const ResultViewSettings v = w->presenter().View();
            EXPECT_TRUE(heading->text().contains(QString::fromStdString(energy ? v.EnergyText() : v.PowerText())))
                << heading->text().toStdString();
            if (!energy) {
                EXPECT_TRUE(heading->text().contains(QStringLiteral("W/m²"))) << heading->text().toStdString();
            }
            auto text = [&](int row, int i) {
                const QLabel* l = w->valueLabel(row, i);
                EXPECT_NE(l, nullptr);
                return l ? l->text().replace(',', '.').toStdString() : std::string();
            };
            const ResultatClass& year = p.results.YearResultSet;
            auto value = [&](int row, int i) {
                const int period = i == 2 ? 0 : i + 1;
                if (!energy) return static_cast<double>(supply.MaxPower_Tot(period, row == 19 ? 0 : row - 15)) * 1000.0 / area;
                RowCost cost = RowCost::Cooling;
                return static_cast<double>(EnergyInUnit(v.Units(), GetObject(year, row, cost)->Ene(period), v.StaplesPropESort));
            };
            // Each row in the heading's unit: within a last digit of the exact figure.
            for (int row : {16, 17, 18, 19})
                for (int i = 0; i < 3; ++i) {
                    const Digits d = DigitsOf(text(row, i));
                    EXPECT_LE(std::fabs(d.digits - value(row, i) * std::pow(10.0, d.decimals)), 1.0 + 1e-3)
                        << "row " << row << " column " << i << ": " << text(row, i) << " for " << value(row, i);
                }
            auto addsUp = [&](const std::vector<std::pair<int, int>>& parts, std::pair<int, int> total) {
                double sum = 0;
                long long shown = 0;
                std::string line;
                const Digits t = DigitsOf(text(total.first, total.second));
                for (const auto& [row, i] : parts) {
                    sum += value(row, i);
                    const Digits d = DigitsOf(text(row, i));
                    EXPECT_EQ(d.decimals, t.decimals) << text(row, i) << " beside " << text(total.first, total.second);
                    shown += d.digits;
                    line += text(row, i) + " ";
                }
                const double whole = value(total.first, total.second);
                if (std::fabs(sum - whole) > 1e-4 * std::fabs(whole) + 1e-6) return false;
                EXPECT_EQ(shown, t.digits) << line << "=> " << text(total.first, total.second);
                // A power's total keeps its own rounding; of the energy's table
                // (uses by day and night) the year's total does, and where the
                // table must move a digit its other totals may give or take it.
                const bool own = !energy || (total.first == 19 && total.second == 2);
                EXPECT_LE(std::fabs(t.digits - whole * std::pow(10.0, t.decimals)), (own ? 0.5 : 1.5) + 1e-3)
                    << line << "=> " << text(total.first, total.second) << " for " << whole;
                return true;
            };
            if (!energy) {
                // The total heat's power leaves the hot water's tap peak out and
                // says so, as the printout does; its energy below counts it.
                const QLabel* total = w->findChild<QLabel*>(QStringLiteral("Desc_E_3"));
                ASSERT_NE(total, nullptr);
                EXPECT_EQ(total->text().toStdString(), texts.Strings(20831));
                // Read whole, not cut at the label's edge.
                EXPECT_LE(total->fontMetrics().horizontalAdvance(total->text()), total->contentsRect().width())
                    << total->text().toStdString();
                // A peak of the radiators and the coil together is no more than
                // their own peaks added and no less than either: no tap water in it.
                for (int period = 0; period <= 2; ++period) {
                    const double rad = year.HeatRad()->MaxEff(period), coil = year.HeatBatt()->MaxEff(period);
                    const double both = year.TotalHeat()->MaxEff(period);
                    EXPECT_LE(both, rad + coil + 1e-3) << "period " << period;
                    EXPECT_GE(both, std::max(rad, coil) - 1e-3) << "period " << period;
                }
                // No solar-radiation power in a run: unset, not 0.
                for (int i = 0; i < 3; ++i) EXPECT_EQ(text(37, i), "–") << "column " << i;
                // The tap peak at the decimals of the supply's hot-water row;
                // one figure where the two are one quantity.
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(DigitsOf(text(2, i)).decimals, DigitsOf(text(18, i)).decimals)
                        << text(2, i) << " beside " << text(18, i);
                    const int period = i == 2 ? 0 : i + 1;
                    const double peak = PowerInUnit(v.Units(), year.HotWater()->MaxEff(period), v.StaplesPropPSort);
                    if (std::fabs(peak - value(18, i)) <= 1e-4 * std::fabs(peak)) {
                        EXPECT_EQ(text(2, i), text(18, i));
                    }
                }
            } else {
                const QLabel* total = w->findChild<QLabel*>(QStringLiteral("Desc_E_3"));
                ASSERT_NE(total, nullptr);
                EXPECT_NE(total->text().toStdString(), texts.Strings(20831));
            }
            int sums = 0;
            for (int i = 0; i < 3; ++i) sums += addsUp({{16, i}, {17, i}, {18, i}}, {19, i});
            EXPECT_GE(sums, energy ? 3 : 2);
            if (energy) {
                for (int row : {16, 17, 18, 19}) EXPECT_TRUE(addsUp({{row, 0}, {row, 1}}, {row, 2})) << "row " << row;
            }
        }
    }
}

}  // namespace
}  // namespace kd7
