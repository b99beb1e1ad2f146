// The duration-of-power window offscreen, opened from its menu item over a
// calculated default project: the curve's hours against the climate's class
// hours summed by hand, the largest power against the run's class peaks,
// the cooling curve's "No values" notice of a heated dwelling, kW, and the
// printed table read back with pdftotext, the printed graph's caption and
// picture. A screenshot goes to the output.
#include "TestOutput.h"
#include "results/gui/balance/DurationOfPowerWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "QuietSession.h"
#include "ShellCommand.h"
#include "MenuKeys.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QCheckBox>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QCoreApplication>
#include <QEvent>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Each case: a new calculated project of the standard set in a quiet
// session whose dialogs are scripted, the main window over it, shown, and
// the duration window chosen from its menu item with the keyboard.
class DurationOfPowerWindowTest : public ::testing::Test {
protected:
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;

    // A new project, calculated, in the decimal sign `sign` if one is given.
    void Start(const char* sign = nullptr) {
        main.reset();
        texts.reset();
        session.reset();
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindStandard));
        if (sign) session->services().settings.DecimalSign = sign;
        MainWindowServices services;
        services.session = session.get();
        // The menus' captions, with their letters, from the program's texts.
        services.settings = &session->services().settings;
        texts = std::make_unique<LanguageTable>(services.settings->Language());
        services.texts = texts.get();
        main = std::make_unique<MainWindow>(services);
        main->show();
    }
    // "Varaktighet av effekt" from the results menu: the window, shown.
    DurationOfPowerWindow* Open() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!test::ChooseWithKeys(*main, "MNU_DurationOfPower")) return nullptr;
        auto* w = qobject_cast<DurationOfPowerWindow*>(main->programWindow("DurationOfPower"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
};

TEST_F(DurationOfPowerWindowTest, TheCurveCountsTheClimatesHoursAndPrintsItsTable) {
    test::TempDir tmp;
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto& missing = main->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNU_DurationOfPower"), missing.end());
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());

    // The climate's hours, by hand: a year of them over the classes.
    const KD7module& p = session->project();
    double all = 0, heated = 0, peak = 0;
    for (int t = -100; t <= 100; ++t) {
        const double h = p.run.Kv_ClimateClassHours(0, t);
        all += h;
        // Heating needed in class t: room heat, secondary heat and the coil, the larger day part.
        double need = 0;
        for (int d = 1; d <= 2; ++d) {
            double part = 0;
            for (int k = 1; k <= 3; ++k) part += p.results.HeatPowerByClass(1, k, d, t);
            need = std::max(need, part);
        }
        if (need > 0) heated += h;
        if (need > 0 && h > 0) peak = std::max(peak, need);
    }
    EXPECT_NEAR(all, 8760, 1.0);
    const PowerDuration& c = w->curve();
    ASSERT_GT(c.PointCount(), 10);
    EXPECT_NEAR(c.points.back().hours, heated, 1e-3);
    EXPECT_LE(c.points.back().hours, all + 1e-3);
    EXPECT_NEAR(c.maxPower, peak, 1e-3);
    EXPECT_FALSE(w->noValues()->isVisible());
    QDir().mkpath(kd7::test::TestOutputQDir());
    w->grab().save(kd7::test::TestOutputQDir() + "/duration_of_power.png");

    // The twelve months add up to the year.
    auto* year = w->findChild<QComboBox*>("YearPeriod");
    ASSERT_EQ(year->count(), 14);
    double months = 0;
    for (int m = 1; m <= 12; ++m) {
        year->setCurrentIndex(m);
        months += w->curve().points.back().hours;
    }
    // The months add up to the year where the climate divides its classes by month.
    double shares = 0;
    for (int t = -100; t <= 100; ++t)
        for (int m = 1; m <= 12; ++m) shares += p.run.Kv_MonthShareRun(m, t);
    if (shares > 0) EXPECT_NEAR(months, heated, 1.0);
    else EXPECT_EQ(months, 0.0);
    year->setCurrentIndex(0);

    // kW: times the floor area / 1000.
    w->findChild<QComboBox*>("SortToShow")->setCurrentIndex(1);
    EXPECT_NEAR(w->curve().maxPower, peak * p.building.Bv_Totalyta / 1000, 1e-3 * p.building.Bv_Totalyta);
    w->findChild<QComboBox*>("SortToShow")->setCurrentIndex(0);

    // The printed table, from the largest power down, at most 59 rows.
    const fs::path pdf = tmp / "varaktighet.pdf";
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("PrintTable")->click();
    ASSERT_TRUE(fs::exists(pdf));
    const auto rows = PowerDurationTable(w->curve());
    ASSERT_FALSE(rows.empty());
    if (test::Have("pdftotext")) {
        std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
        // A font may draw "ff" and "fi" as one glyph.
        for (const char* lig : {"\xEF\xAC\x80", "\xEF\xAC\x81"})
            for (std::size_t at; (at = text.find(lig)) != std::string::npos;) text.replace(at, 3, lig[2] == '\x80' ? "ff" : "fi");
        // The kind of power as the window names it, in the program's language.
        const std::string kind = w->findChild<QComboBox*>("TypeOfPower")->currentText().toStdString();
        for (const std::string& s : {kind, std::string("Temperature")})
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        // A row: the power and, in brackets, its share or temperature (either may be negative).
        const std::regex row(R"(-?\d+\.\d \(-?\d+\.\d\))");
        const auto n = std::distance(std::sregex_iterator(text.begin(), text.end(), row), std::sregex_iterator());
        EXPECT_EQ(n, std::min<std::ptrdiff_t>(59, static_cast<std::ptrdiff_t>(rows.size()))) << text;
    }

    // The workbook, from the export button.
    const fs::path book = tmp / "varaktighet.xlsx";
    ui.scriptText(book.string());
    w->findChild<QPushButton*>("Export")->click();
    ASSERT_TRUE(fs::exists(book));
    EXPECT_GT(fs::file_size(book), 1000u);

    // "Print graph": the page form with the window's caption and the curve
    // as one picture of the chart's proportions.
    const fs::path graph = tmp / "varaktighet_graf.pdf";
    ui.scriptText(graph.string());
    w->findChild<QPushButton*>("PrintGraph")->click();
    ASSERT_TRUE(fs::exists(graph));
    if (test::Have("pdftotext")) {
        std::string text = test::Shell("pdftotext -layout '" + graph.string() + "' -");
        // The printer's ligatures read back as single letters.
        for (const auto& [lig, letters] : {std::pair{"\xEF\xAC\x80", "ff"}, std::pair{"\xEF\xAC\x81", "fi"},
                                           std::pair{"\xEF\xAC\x82", "fl"}})
            for (std::size_t at; (at = text.find(lig)) != std::string::npos;) text.replace(at, 3, letters);
        EXPECT_NE(text.find(w->windowTitle().toStdString()), std::string::npos) << text;
    }
    if (test::Have("pdfimages")) {
        // One image line below the two heading lines of the list.
        const std::string list = test::Shell("pdfimages -list '" + graph.string() + "'");
        const auto lines = std::count(list.begin(), list.end(), '\n');
        EXPECT_GE(lines, 3) << list;
    }

    // A heated dwelling without cooling: nothing to show.
    w->findChild<QComboBox*>("TypeOfPower")->setCurrentIndex(2);
    if (w->curve().PointCount() == 0) {
        EXPECT_TRUE(w->noValues()->isVisible());
        EXPECT_FALSE(w->noValues()->text().isEmpty());
    }

    // The year weighted by month: the template's percentages, typed with a comma.
    w->findChild<QComboBox*>("TypeOfPower")->setCurrentIndex(0);
    auto* templateButton = w->findChild<QPushButton*>("Template");
    EXPECT_FALSE(templateButton->isVisible());
    year->setCurrentIndex(13);
    EXPECT_TRUE(templateButton->isVisible());
    EXPECT_NEAR(w->curve().points.back().hours, shares > 0 ? heated : 0.0, 1.0);  // 100 % everywhere
    templateButton->click();
    EXPECT_TRUE(w->findChild<QWidget*>("TemplateMenu")->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>("PercentDay1")->text(), "100");
    w->findChild<QLineEdit*>("PercentDay1")->setText("50,5");
    w->findChild<QLineEdit*>("PercentNight12")->setText("25.5");
    w->findChild<QPushButton*>("Ok_Template")->click();
    EXPECT_FALSE(w->findChild<QWidget*>("TemplateMenu")->isVisible());
    EXPECT_DOUBLE_EQ(w->choice().percentDay[1], 50.5);
    EXPECT_DOUBLE_EQ(w->choice().percentNight[12], 25.5);
    year->setCurrentIndex(0);

    // Cancel forgets the choices, OK keeps them for the next opening.
    w->findChild<QComboBox*>("DayPeriod")->setCurrentIndex(2);
    w->findChild<QPushButton*>("Cancel")->click();
    EXPECT_EQ(session->project().results.DurationSettings.PowerTypeChoice, 0);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QComboBox*>("TypeOfPower")->currentIndex(), 0);
    w->findChild<QComboBox*>("DayPeriod")->setCurrentIndex(1);
    w->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(session->project().results.DurationSettings.DayPeriodChoice, 1);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->choice().dayPeriod, 1);
}

// The largest power and the template's boxes in the program's decimal sign,
// either sign typed; a box left as shown keeps the share it stands for, to
// the last digit, though its text holds fewer.
TEST_F(DurationOfPowerWindowTest, FiguresInTheProgramsDecimalSignAndUntouchedSharesKeepTheirValues) {
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        ASSERT_NO_FATAL_FAILURE(Start(std::string(1, sign).c_str()));
        auto* w = Open();
        ASSERT_NE(w, nullptr);

        // The largest heating power by hand, the larger day part of the
        // classes the climate has hours in.
        const KD7module& p = session->project();
        double peak = 0;
        for (int t = -100; t <= 100; ++t) {
            if (p.run.Kv_ClimateClassHours(0, t) <= 0) continue;
            for (int d = 1; d <= 2; ++d) {
                double part = 0;
                for (int k = 1; k <= 3; ++k) part += p.results.HeatPowerByClass(1, k, d, t);
                peak = std::max(peak, part);
            }
        }
        std::string shown = w->findChild<QLabel*>("MaxPower")->text().toStdString();
        const std::size_t eq = shown.find("= ");
        ASSERT_NE(eq, std::string::npos) << shown;
        std::string figure = shown.substr(eq + 2, shown.find(' ', eq + 2) - eq - 2);
        ASSERT_NE(figure.find(sign), std::string::npos) << shown;
        EXPECT_EQ(figure.find(sign == ',' ? '.' : ','), std::string::npos) << shown;
        std::replace(figure.begin(), figure.end(), ',', '.');
        EXPECT_NEAR(std::atof(figure.c_str()), peak, 0.0051) << shown;

        // A share of more digits than its box shows, typed in the other sign.
        w->findChild<QComboBox*>("YearPeriod")->setCurrentIndex(13);
        auto* templateButton = w->findChild<QPushButton*>("Template");
        auto* day1 = w->findChild<QLineEdit*>("PercentDay1");
        auto* night2 = w->findChild<QLineEdit*>("PercentNight2");
        templateButton->click();
        day1->setText(sign == ',' ? "33.333333333333336" : "33,333333333333336");
        night2->setText(sign == ',' ? "12,5" : "12.5");
        w->findChild<QPushButton*>("Ok_Template")->click();
        const double third = 100.0 / 3;
        EXPECT_EQ(w->choice().percentDay[1], third);
        EXPECT_EQ(w->choice().percentNight[2], 12.5);
        // Opened again: the program's sign; OK on the boxes as shown keeps the shares.
        templateButton->click();
        EXPECT_EQ(night2->text().toStdString(), std::string("12") + sign + "5");
        EXPECT_NE(day1->text().toStdString().find(sign), std::string::npos) << day1->text().toStdString();
        w->findChild<QPushButton*>("Ok_Template")->click();
        EXPECT_EQ(w->choice().percentDay[1], third);
        EXPECT_EQ(w->choice().percentNight[2], 12.5);
        w->close();
    }
}

// The largest power's caption names what it holds: the largest class total
// of the curve, its parts added (radiators and ventilation air for heating;
// ventilation air and the water circuit for cooling), each part at its larger
// day part, and not the design power. It once said "Max power = 34.84 W/m²"
// beside the design-power window's 27.86 W/m² with no word of the difference.
// The figure by hand from the run's class powers; the kind of power chosen
// with the keyboard in its list.
TEST_F(DurationOfPowerWindowTest, TheLargestPowerIsTheCurvesPartsAddedAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(Start("."));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    const KD7module& p = session->project();
    const bool weekends = w->findChild<QComboBox*>("WeekPeriod")->isEnabled();
    // Class t's part by hand: the larger day part (and user-day type, where
    // the weekend has inputs of its own) of the run's class powers.
    auto part = [&](bool heating, int k, int t) {
        double v = 0;
        for (int u = 1; u <= (weekends ? 2 : 1); ++u)
            for (int d = 1; d <= 2; ++d) {
                const double x =
                    heating ? (k == 1 ? static_cast<double>(p.results.HeatPowerByClass(u, 2, d, t)) +
                                            p.results.HeatPowerByClass(u, 3, d, t)
                                      : static_cast<double>(p.results.HeatPowerByClass(u, 1, d, t)))
                            : static_cast<double>(p.results.CoolPowerByClass(u, k == 1 ? 0 : 1, d, t));
                v = std::max(v, x);
            }
        return v;
    };
    auto largest = [&](bool heating) {
        double peak = 0;
        for (int t = -100; t <= 100; ++t)
            if (p.run.Kv_ClimateClassHours(0, t) > 0) peak = std::max(peak, part(heating, 1, t) + part(heating, 2, t));
        return peak;
    };
    const Language& texts = session->services().settings.Language();
    auto expectCaption = [&](int text, double peak) {
        const std::string shown = w->findChild<QLabel*>("MaxPower")->text().toStdString();
        const std::string head = texts.Strings(text);
        ASSERT_NE(head.find(" = %1"), std::string::npos) << head;
        EXPECT_EQ(shown.substr(0, head.find(" = %1")), head.substr(0, head.find(" = %1")));
        const std::size_t eq = shown.rfind("= ");
        ASSERT_NE(eq, std::string::npos) << shown;
        EXPECT_NEAR(std::atof(shown.c_str() + eq + 2), peak, 0.0051) << shown;
    };
    const double heat = largest(true);
    ASSERT_GT(heat, 0);
    expectCaption(21004, heat);
    auto* type = w->findChild<QComboBox*>("TypeOfPower");
    ASSERT_NE(type, nullptr);
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Down);
    QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(type->currentIndex(), 2);
    expectCaption(21005, largest(false));
    w->close();
}

// The colour boxes are the legend of what is drawn: hidden beside the one
// black total curve, shown beside the split bands, each box's colour and
// text those of its band in the chart's legend.
TEST_F(DurationOfPowerWindowTest, TheColourBoxesAgreeWithTheCurveDrawn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->show();
    auto* type = w->findChild<QComboBox*>("TypeOfPower");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->currentIndex(), 0);
    const auto boxesShown = [&] {
        int shown = 0;
        for (int k = 0; k < 3; ++k) {
            auto* box = w->findChild<QPushButton*>(QStringLiteral("color_%1").arg(k));
            auto* label = w->findChild<QLabel*>(QStringLiteral("Label_%1").arg(7 + k));
            if (!box || !label) return -1;
            EXPECT_EQ(box->isVisibleTo(w), label->isVisibleTo(w)) << k;
            shown += box->isVisibleTo(w) ? 1 : 0;
        }
        return shown;
    };
    // Total heating: one line, black, and no colour named beside it.
    {
        const auto series = w->chartView()->chart()->series();
        ASSERT_EQ(series.size(), 1);
        auto* line = qobject_cast<QLineSeries*>(series.front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->pen().color(), QColor(Qt::black));
        EXPECT_EQ(boxesShown(), 0);
    }
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(type->currentIndex(), 1);
    // Split heating: three bands, each in its box's colour under its box's text.
    {
        EXPECT_EQ(boxesShown(), 3);
        const auto series = w->chartView()->chart()->series();
        ASSERT_EQ(series.size(), 3);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            auto* band = qobject_cast<QAreaSeries*>(series[k]);
            ASSERT_NE(band, nullptr);
            auto* box = w->findChild<QPushButton*>(QStringLiteral("color_%1").arg(k));
            EXPECT_TRUE(box->styleSheet().contains(band->brush().color().name())) << box->styleSheet().toStdString();
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label_%1").arg(7 + k))->text(), band->name());
            const auto markers = w->chartView()->chart()->legend()->markers(band);
            ASSERT_EQ(markers.size(), 1);
            EXPECT_EQ(markers.front()->brush().color(), band->brush().color());
        }
        EXPECT_TRUE(w->chartView()->chart()->legend()->isVisible());
    }
    // Total cooling hides them again, split cooling shows them.
    QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(type->currentIndex(), 2);
    EXPECT_EQ(boxesShown(), 0);
    QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(type->currentIndex(), 3);
    EXPECT_EQ(boxesShown(), 3);
    w->close();
}

// The axes' maxima typed while fixed, the computed ones shown while free,
// the colour boxes, the pointer's readout, and OK keeping all of them.
TEST_F(DurationOfPowerWindowTest, FixedScalesColoursAndTheReadoutAreKeptByOk) {
    ASSERT_NO_FATAL_FAILURE(Start(","));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    auto axisMax = [&](Qt::Orientation o) {
        const auto axes = w->chartView()->chart()->axes(o);
        auto* v = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
        return v ? v->max() : -1.0;
    };
    auto* fixTime = w->findChild<QCheckBox*>("FixTimescale");
    auto* fixValue = w->findChild<QCheckBox*>("FixValuescale");
    auto* timeBox = w->findChild<QLineEdit*>("Timescale");
    auto* valueBox = w->findChild<QLineEdit*>("Valuescale");
    ASSERT_TRUE(fixTime && fixValue && timeBox && valueBox);
    // Free: the box shows the computed maximum and cannot be typed in. With
    // the largest power at the left the time axis ends at the first of
    // 1, 2, 5 × 10^i not below the curve's hours.
    EXPECT_FALSE(timeBox->isEnabled());
    const double hours = w->curve().points.back().hours;
    double expected = 1;
    for (int i = 0; i <= 20 && expected < hours; ++i)
        for (double f : {1.0, 2.0, 5.0})
            if (expected < hours) expected = f * std::pow(10.0, i);
    EXPECT_EQ(timeBox->text().toStdString(), std::to_string(static_cast<int>(expected)));
    EXPECT_DOUBLE_EQ(axisMax(Qt::Horizontal), expected);

    auto type = [](QLineEdit* box, const char* text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    QTest::mouseClick(fixTime, Qt::LeftButton, {}, QPoint(6, fixTime->height() / 2));
    ASSERT_TRUE(timeBox->isEnabled());
    type(timeBox, "3000");
    EXPECT_FLOAT_EQ(w->curve().timeMax, 3000);
    EXPECT_FLOAT_EQ(w->curve().timeStep, 1500);
    EXPECT_DOUBLE_EQ(axisMax(Qt::Horizontal), 3000);
    QTest::mouseClick(fixValue, Qt::LeftButton, {}, QPoint(6, fixValue->height() / 2));
    type(valueBox, "7,5");
    EXPECT_FLOAT_EQ(w->curve().valueMax, 7.5f);
    EXPECT_DOUBLE_EQ(axisMax(Qt::Vertical), 7.5);
    // No number above 0: told, and the maximum stays.
    for (const char* bad : {"0", "-2", "abc"}) {
        SCOPED_TRACE(bad);
        const std::size_t told = ui.messages().size();
        type(valueBox, bad);
        ASSERT_EQ(ui.messages().size(), told + 1);
        EXPECT_NE(ui.messages().back().find(fixValue->text().toStdString()), std::string::npos) << ui.messages().back();
        EXPECT_EQ(valueBox->text(), "7,5");
        EXPECT_FLOAT_EQ(w->curve().valueMax, 7.5f);
    }

    // Colour box 1 through the colour dialog: the split display's first band takes it.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QColorDialog*>(top); d && d->isVisible()) {
                d->setCurrentColor(QColor(10, 20, 30));
                d->accept();
            }
    });
    w->findChild<QPushButton*>("color_0")->click();
    w->findChild<QComboBox*>("TypeOfPower")->setCurrentIndex(1);
    const auto series = w->chartView()->chart()->series();
    ASSERT_FALSE(series.isEmpty());
    auto* band = qobject_cast<QAreaSeries*>(series.front());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->brush().color(), QColor(10, 20, 30));
    // The box's legend text names the band it colours.
    EXPECT_EQ(w->findChild<QLabel*>("Label_7")->text(), band->name());

    // The readout follows the pointer over the graph and goes a second after it stops.
    QWidget* view = w->chartView()->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(view->width() / 2.0, view->height() / 2.0),
                     view->mapToGlobal(QPointF(view->width() / 2.0, view->height() / 2.0)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QElapsedTimer clock;  // from the move that starts the readout's timer
    clock.start();
    ASSERT_TRUE(w->readout()->isVisible());
    const QString power = w->findChild<QLabel*>("XLabel")->text();
    EXPECT_TRUE(power.contains("[W/m²]")) << power.toStdString();
    EXPECT_TRUE(power.contains(',')) << power.toStdString();
    EXPECT_FALSE(w->findChild<QLabel*>("YLabel")->text().isEmpty());
    QElapsedTimer wait;
    wait.start();
    while (w->readout()->isVisible() && wait.elapsed() < 5000) QTest::qWait(50);
    EXPECT_FALSE(w->readout()->isVisible());
    EXPECT_GE(clock.elapsed(), 900);

    // OK keeps the scales, the colours and the size for the next opening.
    w->resize(1100, 700);
    const QSize size = w->size();
    w->findChild<QPushButton*>("ok")->click();
    const DurationOfPower_Class& kept = session->project().results.DurationSettings;
    EXPECT_EQ(kept.TimeScaleFixed, 1);
    EXPECT_EQ(kept.ValueScaleFixed, 1);
    EXPECT_FLOAT_EQ(kept.TimeScaleValue, 3000);
    EXPECT_FLOAT_EQ(kept.ValueScaleValue, 7.5f);
    EXPECT_EQ(kept.color(0), 10 | 20 << 8 | 30 << 16);
    EXPECT_EQ(kept.WindowWidth, size.width() * 15);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->findChild<QCheckBox*>("FixTimescale")->isChecked());
    EXPECT_EQ(w->findChild<QLineEdit*>("Valuescale")->text(), "7,5");
    EXPECT_FLOAT_EQ(w->curve().timeMax, 3000);
    w->findChild<QPushButton*>("Cancel")->click();
    // The window itself opens in the kept size (the desktop may then fit it to a small screen).
    DurationOfPowerWindow again(*session);
    EXPECT_EQ(again.size(), size);
}

// The time axis in whole hours: its ticks at the curve's step from 0, each
// a whole number printed without decimals (it once read "2500.0"). With the
// largest power to the left the axis ends at the scale above the heated
// hours (10 000 h over a year of heating); to the right, at those hours.
TEST_F(DurationOfPowerWindowTest, TheTimeAxisReadsWholeHours) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    auto* left = w->findChild<QCheckBox*>("ShowEndPart");
    ASSERT_NE(left, nullptr);
    // The heated hours by hand: the climate's hours of the classes with heating.
    const KD7module& p = session->project();
    double heated = 0;
    for (int t = -100; t <= 100; ++t) {
        double need = 0;
        for (int d = 1; d <= 2; ++d) {
            double part = 0;
            for (int k = 1; k <= 3; ++k) part += p.results.HeatPowerByClass(1, k, d, t);
            need = std::max(need, part);
        }
        if (need > 0) heated += p.run.Kv_ClimateClassHours(0, t);
    }
    ASSERT_GT(heated, 1000);
    ASSERT_LE(heated, 8760 + 1);
    for (const bool largestLeft : {true, false}) {
        SCOPED_TRACE(largestLeft ? "largest left" : "largest right");
        if (left->isChecked() != largestLeft) QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(4, left->height() / 2));
        ASSERT_EQ(left->isChecked(), largestLeft);
        QChart* chart = w->chartView()->chart();
        ASSERT_NE(chart, nullptr);
        const auto axes = chart->axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        auto* x = qobject_cast<QValueAxis*>(axes.front());
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->min(), 0);
        // The smallest of 1, 2 or 5 × 10^i not below the hours, or the hours themselves.
        double scale = 0;
        for (double v : {2000.0, 5000.0, 10000.0})
            if (scale == 0 && v >= heated) scale = v;
        const double end = largestLeft ? scale : heated;
        EXPECT_NEAR(x->max(), end, 0.01);
        EXPECT_EQ(x->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(x->tickAnchor(), 0);
        const double step = x->tickInterval();
        EXPECT_EQ(step, std::round(step));
        EXPECT_GE(x->max() / step, 2.0);
        EXPECT_LE(x->max() / step, 10.0);
        // Every label a whole number with no decimals.
        EXPECT_EQ(x->labelFormat(), "%.0f");
        for (double t = 0; t <= x->max(); t += step)
            EXPECT_FALSE(QString::asprintf(x->labelFormat().toLatin1().constData(), t).contains('.')) << t;
    }
}

}  // namespace
}  // namespace kd7
