// "Värmeproduktion" from the main window's menu over a calculated dwelling
// with two heating units: each unit's year and months of the split are the
// energies the energy-supply set of the run holds, for both energy types;
// the boxes and lists recompute the table and the picture; both tabs in both
// colour modes as screenshots; the exports through their buttons read back;
// a project with one unit offers no unit choice.
#include "output/HeatProductionSplit.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/XlsxReader.h"
#include "results/gui/plant/HeatProductionWindow.h"
#include "simulation/project/KD7module.h"
#include "SupplyUnits.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace kd7 {
namespace {

struct HeatProductionMenu : test::DwellingDesktop {
    bool twoUnits = true;
    void SetUp() override {
        DwellingDesktop::SetUp();
        if (!twoUnits) return;
        // A second unit after the first, which is held to 2 kW so that the second takes the rest.
        Primärenergi& set = session->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        test::FitUnitSlots(set, 2);
        *set.Unit(2) = *set.Unit(1);
        set.Unit(2)->Name = "Spetsvärme";
        set.UnitNr = set.NrOfUnits = 2;
        set.Unit(1)->Limited = 1;
        set.Unit(1)->LimitedPower = 2;
        session->Calculate("Två enheter");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
    }
    HeatProductionWindow* open() {
        QAction* a = window->item("MNU_HeatProdDistrubition");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<HeatProductionWindow*>(window->programWindow("Heatdiffracton"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    void shot(QWidget& w, const char* name) {
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
    }
};

TEST_F(HeatProductionMenu, EachUnitsYearAndMonthsAreTheEnergiesOfTheRun) {
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    const KD7module& p = session->project();
    const Primärenergi& run = p.run.SupplyRun.EnergySupply;
    ASSERT_EQ(w->sources().units, 2);
    EXPECT_FALSE(w->findChild<QComboBox*>("SelectUnit")->isHidden());
    auto* energy = w->findChild<QComboBox*>("EnergyType");
    for (int e = 0; e <= 1; ++e) {
        energy->setCurrentIndex(e);
        const HeatSplitTable& t = w->split();
        const int kind = e == 0 ? 2 : 3;
        double both = 0;
        for (int n = 1; n <= 2; ++n) {
            for (int use = 0; use <= 3; ++use) {
                double year = 0;
                for (int m = 1; m <= 12; ++m) {
                    year += t(use, n, 0, 0, m);
                    const double month = run.EnergyMonth(0, use, kind, n, m);
                    EXPECT_NEAR(t(use, n, 0, 0, m), month, 2e-5 * std::fabs(month) + 1e-3) << e << n << use << m;
                }
                const double set = run.Energy(0, use, kind, n);
                EXPECT_NEAR(year, set, 2e-5 * std::fabs(set) + 1e-3) << e << " unit " << n << " use " << use;
                EXPECT_DOUBLE_EQ(t(use, n, 0, 0, 0), year);
            }
            // Both units deliver: the first is held back, the second takes the rest.
            EXPECT_GT(t(0, n, 0, 0, 0), 1.0) << e << n;
            both += t(0, n, 0, 0, 0);
        }
        // The selection is scaled to the set's figure, which the units' sum
        // meets to single precision.
        EXPECT_NEAR(t(0, 0, 0, 0, 0), both, 2e-5 * both);
        EXPECT_NEAR(t(0, 0, 0, 0, 0), HeatSplitReference(w->sources(), w->choice()), 2e-5 * both);
    }
    energy->setCurrentIndex(0);
    // The check line: the table's year, the set's figure and their ratio,
    // which is 1 here (the table was made as the set adds its energies).
    const auto* check = w->findChild<QLabel*>("Slach");
    ASSERT_NE(check, nullptr);
    const QRegularExpression line(QStringLiteral("^Calc:(\\d+) (Facit|Reference):(\\d+) (Faktor|Factor)(\\d)[.,](\\d{6})$"));
    const QRegularExpressionMatch m = line.match(check->text());
    ASSERT_TRUE(m.hasMatch()) << check->text().toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), m.captured(3).toDouble(), 1.0 + 1e-4 * m.captured(3).toDouble());
    EXPECT_NEAR((m.captured(5) + "." + m.captured(6)).toDouble(), 1.0, 1e-4);
    // The table shows the year as the sum of the shown months.
    double shown = 0;
    for (int m = 1; m <= 12; ++m) shown += w->value(1, 1, m)->text().replace(',', '.').toDouble();
    EXPECT_NEAR(w->value(1, 1, 0)->text().replace(',', '.').toDouble(), shown, 0.5 + 1e-3 * shown);
}

// With workdays and weekends apart the run weights each user-day type by its
// days of the week; the window's workday and weekend parts add to the same
// energies of the set.
TEST_F(HeatProductionMenu, WithWeekendDataTheWeekPartsAddToTheRunsEnergies) {
    KD7module& p = session->project();
    p.loads.Pl_SplitLoads = 1;
    ASSERT_TRUE(session->Calculate("split").ok);
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->sources().weekSplit);
    const Primärenergi& run = p.run.SupplyRun.EnergySupply;
    const HeatSplitTable& t = w->split();
    for (int n = 1; n <= 2; ++n) {
        const double set = run.Energy(0, 0, 2, n);
        EXPECT_NEAR(t(0, n, 0, 0, 0), set, 2e-5 * std::fabs(set) + 1e-3) << n;
        EXPECT_NEAR(t(0, n, 0, 1, 0) + t(0, n, 0, 2, 0), t(0, n, 0, 0, 0), 1e-9 * set);
        EXPECT_GT(t(0, n, 0, 2, 0), 0.0);
        // Each part is its user-day type's pass, weighted by its days of the week.
        double weekend = 0;
        for (int q = 1; q <= 3; ++q)
            for (int d = 1; d <= 2; ++d)
                for (int c = -100; c <= 100; ++c)
                    weekend += p.results.UnitConsumerPower(2, n, q, d, c) * p.run.Kv_ClassHours(d, c) * 2 / 7;
        EXPECT_NEAR(t(0, n, 0, 2, 0), weekend, 2e-5 * weekend + 1e-3) << n;
    }
}

TEST_F(HeatProductionMenu, TheBoxesAndListsRecomputeTheTableAndThePicture) {
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* tabs = w->findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Diagram");
    EXPECT_EQ(tabs->tabText(1), "Tabell");
    ASSERT_TRUE(w->picture().visible);
    EXPECT_TRUE(w->curve()->isVisible());
    // Two units stacked, four boxes each per month.
    EXPECT_EQ(w->picture().boxes.size(), 12u * 2 * 4);
    // A value scale beside the bars (there was none): from 0 on round steps
    // up to the top of the picture, which the highest month reaches within a step.
    const auto& scale = w->scale();
    ASSERT_GE(scale.size(), 3u);
    EXPECT_EQ(scale.front().first, 0);
    EXPECT_EQ(scale.front().second, "0");
    const double step = scale[1].first;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9) << step;
    EXPECT_GE(scale.back().first + step, w->picture().max);
    EXPECT_LE(scale.back().first, w->picture().max * 1.1 + 1e-9);
    for (std::size_t i = 1; i < scale.size(); ++i) EXPECT_NEAR(scale[i].first, i * step, 1e-9 * step);
    // The scale says its unit, the table's, above its numbers.
    auto* unit = w->curve()->findChild<QLabel*>("CurveUnit");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(unit->text(), "kWh");
    EXPECT_EQ(w->findChild<QLabel*>("TableSort_1")->text(), "kWh");
    EXPECT_LT(unit->geometry().right(), w->curve()->width() / 14);
    // The unit is the scale's title: no number of the scale runs into it
    // (the top one once did), and every number stays in the picture.
    for (int size : {300, 420, 700}) {
        w->curve()->resize(w->curve()->width(), size);
        for (std::size_t i = 0; i < scale.size(); ++i) {
            const QRectF at = w->scaleLabelRect(i);
            EXPECT_FALSE(at.intersects(QRectF(unit->geometry()))) << size << " " << scale[i].second;
            EXPECT_GE(at.top(), 0) << size << " " << scale[i].second;
            EXPECT_LE(at.bottom(), w->curve()->height()) << size << " " << scale[i].second;
        }
        // Higher values higher up.
        EXPECT_LT(w->scaleLabelRect(scale.size() - 1).top(), w->scaleLabelRect(0).top());
    }
    EXPECT_EQ(MonthBarScale(0, '.').size(), 0u);
    EXPECT_EQ(MonthBarScale(0.37, ',').at(1).second, "0,05");
    shot(*w, "heat_production_diagram.png");
    w->findChild<QCheckBox*>("StandardColours")->setChecked(true);
    EXPECT_EQ(w->picture().boxes[4].fill, 0xFFFFu);  // the second unit's standard yellow
    EXPECT_FALSE(w->findChild<QPushButton*>("UnitShapeBack_1")->isEnabled());
    EXPECT_TRUE(w->findChild<QPushButton*>("UnitShapeFore_1")->isHidden());
    shot(*w, "heat_production_diagram_standard.png");
    tabs->setCurrentIndex(1);
    const QString january = w->value(1, 1, 1)->text();
    EXPECT_FALSE(w->value(1, 2, 1)->isVisibleTo(w));
    w->findChild<QCheckBox*>("WeekDaySplit")->setChecked(true);
    EXPECT_TRUE(w->grid().week);
    EXPECT_TRUE(w->value(1, 2, 1)->isVisibleTo(w));
    // Without weekend data: workdays 5/7 of the week in the first column, the week in the third.
    EXPECT_EQ(w->value(1, 3, 1)->text(), january);
    EXPECT_EQ(w->value(1, 1, 1)->text().toStdString(),
              FourDigit(w->split()(0, 0, 0, 1, 1), session->services().settings.DecimalSign[0]));
    w->findChild<QCheckBox*>("DayAndNightSplit")->setChecked(true);
    EXPECT_TRUE(w->value(3, 3, 1)->isVisibleTo(w));
    EXPECT_EQ(w->value(3, 3, 1)->text(), january);
    shot(*w, "heat_production_table_standard.png");
    w->findChild<QCheckBox*>("StandardColours")->setChecked(false);
    shot(*w, "heat_production_table.png");
    // One consumer: the picture stacks that consumer of each unit.
    w->findChild<QComboBox*>("SelectConsumer")->setCurrentIndex(1);
    EXPECT_EQ(w->picture().boxes.size(), 12u * 2);
    EXPECT_NE(w->value(3, 3, 1)->text(), january);
    // One unit: its own bars.
    w->findChild<QComboBox*>("SelectUnit")->setCurrentIndex(2);
    EXPECT_EQ(w->picture().boxes.size(), 12u);
    EXPECT_EQ(w->picture().unitNames(0), "Spetsvärme");
    EXPECT_NEAR(w->split()(0, 0, 0, 0, 0), w->split()(1, 2, 0, 0, 0), 2e-5 * w->split()(1, 2, 0, 0, 0));
    // Remembered for the next opening.
    w->close();
    HeatProductionWindow* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->choice().unit, 2);
    EXPECT_TRUE(again->grid().week && again->grid().day);
    EXPECT_FALSE(session->Changed());
}

TEST_F(HeatProductionMenu, TheExportsWriteTheTableThroughTheirButtons) {
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    const auto csv = tmp.path() / "värme.csv";
    ui.scriptText(csv.string());
    w->findChild<QPushButton*>("File_Command")->click();
    ASSERT_TRUE(std::filesystem::exists(csv)) << (ui.messages().empty() ? "" : ui.messages().back());
    const std::string text = Cp1252ToUtf8(ReadFileText(csv));
    EXPECT_NE(text.find("\r\nMånad;Totalt\r\n"), std::string::npos);
    EXPECT_NE(text.find("Spetsvärme"), std::string::npos);
    // Asked before replacing; No leaves the file as it was.
    WriteFileAtomic(csv, std::string_view("old"));
    ui.scriptText(csv.string());
    ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("File_Command")->click();
    EXPECT_EQ(ReadFileText(csv), "old");

    const auto book = tmp.path() / "värme";
    ui.scriptText(book.string());
    w->findChild<QPushButton*>("EXCEL_Command")->click();
    const XlsxReader r = XlsxReader::Open(tmp.path() / "värme.xlsx");
    EXPECT_EQ(std::get<std::string>(r.Cell(19, 6)), "Spetsvärme");
    EXPECT_NEAR(std::get<double>(r.Cell(21, 6)), w->split()(0, 2, 0, 0, 0), 1e-9 * w->split()(0, 2, 0, 0, 0));
    EXPECT_EQ(std::get<std::string>(r.Cell(21, 10)), "kWh");
    // A file that cannot be written says so.
    ui.scriptText((tmp.path() / "no" / "such" / "v.xlsx").string());
    w->findChild<QPushButton*>("EXCEL_Command")->click();
    EXPECT_TRUE(ui.saidContaining("Fel vid export av data till excel!"));
}

TEST_F(HeatProductionMenu, TheDeveloperLauncherOpensTheSameWindow) {
    window->show();
    window->item("MNU_TESTNEW")->trigger();
    QDialog* d = window->programWindow("TestFunctionForm");
    ASSERT_NE(d, nullptr);
    auto* b = d->findChild<QPushButton*>("Meny_39");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Värmefördelning 2017");
    QTest::mouseClick(b, Qt::LeftButton);
    auto* w = qobject_cast<HeatProductionWindow*>(window->programWindow("Heatdiffracton"));
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->sources().units, 2);
}

TEST_F(HeatProductionMenu, AUnitColourChosenByTheUserDrawsItsBars) {
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The colour dialog answers green.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setCurrentColor(QColor(0, 255, 0));
        d->accept();
    });
    w->findChild<QPushButton*>("UnitShapeBack_1")->click();
    ASSERT_TRUE(w->picture().visible);
    EXPECT_EQ(w->picture().boxes[4].fill, 0xFF00u);  // the second unit's total box
    // Kept for the next opening.
    w->close();
    HeatProductionWindow* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->picture().boxes[4].fill, 0xFF00u);
}

// The bars and the legend swatches are hatched boxes: filled, framed and,
// for the two hatched consumers, crossed by lines in the line colour; the
// plain consumer's swatch shows its fill only.
TEST_F(HeatProductionMenu, TheBarsAndTheLegendAreHatchedAsTheirConsumersAre) {
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->picture().visible);
    QWidget* curve = w->curve();
    ASSERT_NE(curve, nullptr);
    const QImage img = curve->grab().toImage();
    const double sx = img.width() / 14.0, sy = img.height() / 120.0;
    auto rgb = [](std::uint32_t c) { return qRgb(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); };
    // Pixels of the box's inside (four pixels in from the frame) near a
    // colour (smoothed line edges are a blend of the two).
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60;
    };
    auto count = [&](const HeatSplitBox& b, QRgb colour, bool nearIt) {
        const int x0 = int(std::ceil((b.left + 1) * sx)) + 4, x1 = int(std::floor((b.left + b.width + 1) * sx)) - 4;
        const int y0 = int(std::ceil((110 - b.bottom - b.height) * sy)) + 4, y1 = int(std::floor((110 - b.bottom) * sy)) - 4;
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += near(img.pixel(x, y), colour) == nearIt;
        return n;
    };
    int hatched = 0;
    for (const HeatSplitBox& b : w->picture().boxes) {
        if (b.height * sy < 30 || b.width * sx < 12 || near(rgb(b.fill), rgb(b.line))) continue;
        EXPECT_GT(count(b, rgb(b.fill), true), 0);
        // A plain box may lie under the consumers' boxes of its month: only
        // the hatched ones are looked into.
        if (b.pattern == 4 || b.pattern == 5) {
            EXPECT_GT(count(b, rgb(b.line), true), 0) << b.pattern;
            ++hatched;
        }
    }
    EXPECT_GT(hatched, 0);
    // The swatches: white inside, black lines across for the two hatched ones.
    for (int i = 0; i <= 2; ++i) {
        QWidget* swatch = w->findChild<QWidget*>(QStringLiteral("LegendPB_%1").arg(i));
        ASSERT_NE(swatch, nullptr) << i;
        const QImage s = swatch->grab().toImage();
        int white = 0, black = 0;
        for (int y = 3; y < s.height() - 3; ++y)
            for (int x = 3; x < s.width() - 3; ++x) {
                const QRgb c = s.pixel(x, y) & 0xFFFFFF;
                white += c == 0xFFFFFF;
                black += qRed(c) + qGreen(c) + qBlue(c) < 200;
            }
        EXPECT_GT(white, 0) << i;
        if (i == 0) EXPECT_EQ(black, 0);
        else EXPECT_GT(black, 0) << i;
    }
}

struct OneUnit : HeatProductionMenu {
    OneUnit() { twoUnits = false; }
};

TEST_F(OneUnit, ASingleUnitOffersNoUnitChoice) {
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sources().units, 1);
    EXPECT_TRUE(w->findChild<QComboBox*>("SelectUnit")->isHidden());
    EXPECT_TRUE(w->findChild<QLabel*>("SelectUnit_Label")->isHidden());
    EXPECT_EQ(w->choice().unit, 0);
    ASSERT_TRUE(w->picture().visible);
    // The three consumer boxes of the one bar a month.
    EXPECT_EQ(w->picture().boxes.size(), 12u * 3);
    w->findChild<QCheckBox*>("DayAndNightSplit")->setChecked(true);
    EXPECT_EQ(w->picture().boxes.size(), 12u * 2 * 3);
    shot(*w, "heat_production_one_unit.png");
}

// The split legend in the program's language: for each split box ticked
// alone and both together, the captions shown beside the swatches.
struct LegendCase {
    const char* file;
    test::ShownLanguage shown;
    const char* week[2];
    const char* day[2];
    const char* both[4];
};
struct HeatProductionLegend : HeatProductionMenu, ::testing::WithParamInterface<LegendCase> {
    HeatProductionLegend() { languageFile = GetParam().file; }
};

TEST_P(HeatProductionLegend, TheSplitLegendSpeaksTheChosenLanguage) {
    const LegendCase& c = GetParam();
    HeatProductionWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* week = w->findChild<QCheckBox*>("WeekDaySplit");
    auto* day = w->findChild<QCheckBox*>("DayAndNightSplit");
    ASSERT_TRUE(week && day);
    std::vector<test::ShownText> shown;
    const auto legend = [&](const std::string& where, const std::vector<std::string>& want) {
        for (int i = 0; i < 4; ++i) {
            auto* l = w->findChild<QLabel*>(QStringLiteral("UnitShap_Label_%1").arg(i));
            ASSERT_NE(l, nullptr) << i;
            const bool visible = i < static_cast<int>(want.size());
            EXPECT_EQ(l->isVisibleTo(w), visible) << where << " " << i;
            if (!visible) continue;
            EXPECT_EQ(l->text().toStdString(), want[static_cast<std::size_t>(i)]) << where << " " << i;
            shown.push_back({where, l->text().toStdString()});
        }
    };
    week->setChecked(true);
    day->setChecked(false);
    legend("week", {c.week[0], c.week[1]});
    week->setChecked(false);
    day->setChecked(true);
    legend("day", {c.day[0], c.day[1]});
    week->setChecked(true);
    legend("both", {c.both[0], c.both[1], c.both[2], c.both[3]});
    std::string failing;
    for (const std::string& l : test::ForeignTexts(shown, c.shown)) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << c.file << ":" << failing;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HeatProductionLegend,
    ::testing::Values(LegendCase{"english.cod",
                                 test::ShownLanguage::English,
                                 {"Workday", "Weekend"},
                                 {"Day", "Night"},
                                 {"Workday - Day", "Workday - Night", "Weekend - Day", "Weekend - Night"}},
                      LegendCase{"svenska.cod",
                                 test::ShownLanguage::Swedish,
                                 {"Vardag", "Helgdag"},
                                 {"Dag", "Natt"},
                                 {"Vardag - Dag", "Vardag - Natt", "Helg - Dag", "Helg - Natt"}}),
    [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
