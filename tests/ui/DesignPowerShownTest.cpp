// The design heating power window and its printed page show one figure per
// power: the window opened from its menu item with the keys, its figures
// read off its labels, are the page's (printed on the recording surface)
// for every power both show, at the same decimals, and each group adds up
// as shown: the counted gains to their sum, the building's power and the
// gains to the outdoor-dependent power, the building and the ventilation
// air to the total. The window once moved its gains' last digits by a rule
// of its own while the page printed them at the decimals its groups add up
// at.
#include "model/supply/gui/DimEffekt.h"
#include "print/DesignPowerPage.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "results/balance/DesignPowerData.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <MenuKeys.h>
#include <QuietSession.h>
#include <RecordingSurface.h>
#include <TempDir.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace kd7 {
namespace {

// A shown figure in whole last digits, with its decimals.
struct Shown {
    std::string text;
    long long digits = 0;
    int decimals = 0;
    bool number = false;
};

Shown Read(std::string t) {
    Shown s;
    s.text = t;
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty()) return s;
    std::size_t at = 0;
    try {
        const double v = std::stod(t, &at);
        if (at != t.size()) return s;
        const std::size_t point = t.find('.');
        s.decimals = point == std::string::npos ? 0 : static_cast<int>(t.size() - point - 1);
        s.digits = std::llround(v * std::pow(10.0, s.decimals));
        s.number = true;
    } catch (const std::exception&) {
    }
    return s;
}

// The figure at `decimals` (a page's "5" or "0.5" is 5.00 and 0.50 at two).
long long At(const Shown& s, int decimals) {
    return s.digits * static_cast<long long>(std::llround(std::pow(10.0, decimals - s.decimals)));
}

struct Case {
    const char* name;
    int kind;
    int site;  // the built-in site: 1 Växjö, 3 Stockholm, 5 Östersund
};

class DesignPowerShown : public test::DesktopWithParam<Case> {
protected:
    DesignPowerShown() {
        kind = GetParam().kind;
        site = GetParam().site;
        mainWindowDialogs = true;
    }
    void BeforeWindow() override { session->services().settings.DecimalSign = "."; }
    // The page's value texts of section row r, day column first, as the
    // page prints them on a surface whose units are page centimetres.
    std::vector<std::vector<std::string>> pageRows(const std::vector<int>& rows) {
        ProgramSettings& settings = session->services().settings;
        test::RecordingSurface printer;
        Printing engine{settings, &ui};
        engine.SetPrinter(&printer);
        SetUpPage(settings.prints(), 1, 1, false);
        printer.charWidth = 0.01;
        printer.lineHeight = 0.2;
        const KD7module& p = session->project();
        EXPECT_TRUE(PrintSetpointHeat(engine, DesignPowerPageRecord(p), PageFormSourcesOf(p, session->files())));
        std::vector<std::vector<std::string>> out;
        for (int r : rows) {
            std::vector<std::string> values;
            // A box of height 0.5 at the row's top, its text half a line above its middle.
            const double y = 8.92 + 0.6 * r + 0.25 - 0.1;
            for (double x : {11.0, 14.5})
                for (const auto& c : printer.calls)
                    if (c.what == "text" && std::abs(c.x1 - (x + 0.01)) < 1e-4 && std::abs(c.y1 - y) < 1e-3)
                        values.push_back(c.text);
            out.push_back(values);
        }
        return out;
    }
};

TEST_P(DesignPowerShown, TheWindowShowsThePagesFiguresAndEachGroupAddsUpAsShown) {
    ASSERT_TRUE(test::ChooseWithKeys(*main, "MNU_DimEff"));
    auto* w = qobject_cast<DimEffekt*>(main->programWindow("DimEffekt"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    auto label = [w](const std::string& name) {
        auto* l = w->findChild<QLabel*>(QString::fromStdString(name));
        EXPECT_NE(l, nullptr) << name;
        return Read(l ? l->text().toStdString() : std::string());
    };
    // The powers: window labels (day part "_0", night "_1", the
    // outdoor-dependent power "_2"/"_3") and the page's rows.
    struct Quantity {
        const char* what;
        const char* label;
        int first;  // the label's day index
        int row;    // the page's section row
    };
    const Quantity quantities[] = {{"outdoor-dependent", "DUT_Eff_", 2, 4}, {"ground slab", "FreeEff_KdB_", 0, 6},
                                   {"ventilation gain", "FreeEff_KdL_", 0, 8}, {"sun", "FreeEff_KdU_", 0, 10},
                                   {"internal gains", "FreeEff_KdI_", 0, 11}, {"gains' sum", "FreeEff_Kd_", 0, 12},
                                   {"building", "DUT_Eff_", 0, 14},         {"coil", "EUT_Eff_", 0, 24},
                                   {"total", "EffTotal_", 0, 28}};
    std::vector<int> rows;
    for (const Quantity& q : quantities) rows.push_back(q.row);
    const auto page = pageRows(rows);
    const DesignPowerData& d = w->presenter().result();

    // [quantity][column]
    std::array<std::array<Shown, 2>, 9> shown{};
    int decimals = -1;
    for (std::size_t i = 0; i < std::size(quantities); ++i)
        for (int c = 0; c < 2; ++c) {
            const Quantity& q = quantities[i];
            Shown& s = shown[i][static_cast<std::size_t>(c)];
            s = label(q.label + std::to_string(q.first + c));
            ASSERT_TRUE(s.number) << q.what << ": '" << s.text << "'";
            if (decimals < 0) decimals = s.decimals;
            EXPECT_EQ(s.decimals, decimals) << q.what << " " << s.text;
        }
    RecordProperty("decimals", decimals);
    ASSERT_GE(decimals, 2);
    ASSERT_LE(decimals, 4);

    // Where the page prints a quantity, the same figure at the same decimals.
    int pagePrinted = 0;
    for (std::size_t i = 0; i < std::size(quantities); ++i) {
        if (page[i].empty()) continue;  // a gain not counted: the page leaves it out
        ASSERT_EQ(page[i].size(), 2u) << quantities[i].what;
        for (std::size_t c = 0; c < 2; ++c) {
            const Shown p = Read(page[i][c]);
            ASSERT_TRUE(p.number) << quantities[i].what << ": '" << p.text << "'";
            // The page drops a whole figure's zeros at two decimals ("5", "0.5").
            if (decimals > 2) {
                EXPECT_EQ(p.decimals, decimals) << quantities[i].what << " " << p.text;
            }
            EXPECT_EQ(At(p, decimals), shown[i][c].digits)
                << quantities[i].what << " column " << c << ": page " << p.text << ", window " << shown[i][c].text;
            ++pagePrinted;
        }
    }
    EXPECT_GE(pagePrinted, 10);

    // Each group adds up as shown, where its exact values make the sum.
    for (int c = 0; c < 2; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const int part = w->presenter().Column(c);
        long long gains = 0;
        double exact = 0;
        for (int b = 0; b < 4; ++b)
            if ((d.GainOptions >> (b + 1) & 1) != 0) {
                // ground slab, ventilation, sun, internal: the quantities 1..4
                gains += shown[static_cast<std::size_t>(1 + b)][k].digits;
                const float v[4] = {d.GainGround(part), d.GainVentilation(part), d.GainSun(part), d.GainInternal(part)};
                exact += v[b];
            }
        if (std::fabs(exact - d.GainSum(part)) < 1e-3) {
            EXPECT_EQ(gains, shown[5][k].digits) << "the counted gains of column " << c << " beside " << shown[5][k].text;
        }
        if (std::fabs(double(d.BuildingPower(part)) + d.GainSum(part) - d.BuildingPower(2 + part)) < 1e-3) {
            EXPECT_EQ(shown[6][k].digits + shown[5][k].digits, shown[0][k].digits)
                << shown[6][k].text << " + " << shown[5][k].text << " beside " << shown[0][k].text;
        }
        if (d.CoilPower(part) > -900 &&
            std::fabs(double(d.BuildingPower(part)) + d.CoilPower(part) - d.TotalPower(part)) < 1e-3) {
            EXPECT_EQ(shown[6][k].digits + shown[7][k].digits, shown[8][k].digits)
                << shown[6][k].text << " + " << shown[7][k].text << " beside " << shown[8][k].text;
        }
        // Each figure within a last digit of its own rounding; the total its own.
        const float exactOf[9] = {d.BuildingPower(2 + part), d.GainGround(part),  d.GainVentilation(part),
                                  d.GainSun(part),           d.GainInternal(part), d.GainSum(part),
                                  d.BuildingPower(part),     d.CoilPower(part),    d.TotalPower(part)};
        for (std::size_t i = 0; i < 9; ++i) {
            const long long own = ShownLastDigits(exactOf[i], decimals);
            if (i == 8) {
                EXPECT_EQ(shown[i][k].digits, own) << quantities[i].what << " " << shown[i][k].text;
            } else {
                EXPECT_LE(std::llabs(shown[i][k].digits - own), 1) << quantities[i].what << " " << shown[i][k].text;
            }
        }
    }
    // Closed as a user closes it, by its Escape key.
    const QPointer<DimEffekt> open(w);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(!open || !open->isVisible());
}

INSTANTIATE_TEST_SUITE_P(DefaultSets, DesignPowerShown,
                         ::testing::Values(Case{"OfficeOstersund", KindOffice, 5},
                                           Case{"StandardVaxjo", KindStandard, 1},
                                           Case{"SchoolStockholm", KindSchool, 3},
                                           Case{"Dwelling", KindDwelling, 3}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kd7
