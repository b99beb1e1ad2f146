#include "results/balance/EnergyBalance.h"
#include "results/ResultState.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kd7;

namespace {

using MonthSets = FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>;

// Whole year, day part and night part of an item; the parts split 10/14.
void SetEnergy(FysikalClass& q, float year, float dayShare = 10.0f / 24) {
    q.Ene(1, year * dayShare);
    q.Ene(2, year * (1 - dayShare));
    q.Ene(0, year);
}

// A year of an office building in Wh/m²: gains 1..7, cooling 8..10 and
// losses 11..17 that do not quite balance (the year loop's rounding, the
// storage of the building between the classes).
const float kPartEnergy[kBalanceParts + 1] = {0,     42000, 18000, 21000, 9000, 6500, 14000, 11000, 4000, 2500,
                                             800,   16000, 31000, 2200,  5200, 7300, 52000, 9400};

void FillYear(ResultatClass& year, float dayShareOfLosses = 0.35f) {
    for (int k = 1; k <= kBalanceParts; ++k)
        SetEnergy(BalancePart(year, k), kPartEnergy[k], k >= 11 ? dayShareOfLosses : 10.0f / 24);
}

float Residual(const ResultatClass& s, int p) { return BalanceGains(s, p) + BalanceLosses(s, p); }

// A mark that counts every class of every row as written.
BalanceTableMark AllClassesWritten() {
    BalanceTableMark m;
    m.low = -100;
    m.high = 101;
    return m;
}

}  // namespace

TEST(EnergyBalance, PartsSignsAndCaptions) {
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(BalancePartSign(k), 1) << k;
    for (int k = 8; k <= 17; ++k) EXPECT_EQ(BalancePartSign(k), -1) << k;
    EXPECT_EQ(BalancePartSign(0), 1);
    // Row 18, the storage, is the heat the mass takes in: a loss.
    EXPECT_EQ(BalancePartSign(18), -1);
    EXPECT_EQ(BalancePartSign(19), 1);
    EXPECT_EQ(BalancePartCaption(1), "Radiatorvärme");
    EXPECT_EQ(BalancePartCaption(15), "Transmission Bottenplatta");
    EXPECT_EQ(BalancePartCaption(18), "Lagring");
    EXPECT_EQ(BalancePartCaption(19), "Obalans");
    EXPECT_EQ(BalancePartCaption(20), "");

    ResultatClass set;
    EXPECT_EQ(&BalancePart(set, 11), set.Transmission(1, 6).get());
    EXPECT_EQ(&BalancePart(set, 15), set.Transmission(1, 1).get());
    EXPECT_EQ(&BalancePart(set, 16), set.Vent(1).get());
    EXPECT_EQ(&BalancePart(set, 17), set.OfriVent(1).get());
    EXPECT_EQ(&BalancePart(set, 18), set.HeatStoredMass().get());
    EXPECT_EQ(&BalancePart(set, 99), set.Transmission(1, 1).get());
}

TEST(EnergyBalance, GainsAndLossesSumsByHand) {
    ResultatClass year;
    FillYear(year);
    // Gains 42000+18000+21000+9000+6500+14000+11000 = 121500; cooling
    // 4000+2500+800 = 7300; envelope and air 16000+31000+2200+5200+7300+52000+9400 = 123100.
    EXPECT_FLOAT_EQ(BalanceGains(year, 0), 121500);
    EXPECT_FLOAT_EQ(BalanceLosses(year, 0), -130400);

    // Account 2 (heat entering) counts only in the month sums.
    year.Transmission(2, 11)->Ene(0, 500);
    year.Vent(2)->Ene(0, 300);
    EXPECT_FLOAT_EQ(BalanceLosses(year, 0), -130400);
    EXPECT_FLOAT_EQ(BalanceLossesMonth(year, 0), -130400 + 800);
    EXPECT_FLOAT_EQ(EnvelopeBalanceMonth(year, 0), -123100 + 800);
}

TEST(EnergyBalance, YearClosesOnTheSeventeenParts) {
    ResultatClass year;
    FillYear(year);
    const float before = Residual(year, 0);
    ASSERT_NEAR(before, -8900, 0.5);
    const float losses = -BalanceLosses(year, 0);

    EnergyBalanceYear(year);

    // Whole year, and the day and night parts together, within 0.1 % of the losses.
    EXPECT_LT(std::fabs(Residual(year, 0)), 0.001f * losses);
    EXPECT_LT(std::fabs(Residual(year, 1) + Residual(year, 2)), 0.001f * losses);
    // Only the envelope-and-air items moved, each by its share of the residual.
    EXPECT_FLOAT_EQ(year.HeatRad()->Ene(0), 42000);
    EXPECT_FLOAT_EQ(year.CoolBatt()->Ene(0), 4000);
    EXPECT_NEAR(year.Vent(1)->Ene(0), 52000 * (1 + before / 123100.0f), 0.5);
    EXPECT_NEAR(year.Transmission(1, 11)->Ene(0), 31000 * (1 + before / 123100.0f), 0.5);
}

TEST(EnergyBalance, YearClosureLeavesABalancedOrEmptyEnvelopeAlone) {
    ResultatClass balanced;
    SetEnergy(*balanced.HeatRad(), 100, 0.4f);
    SetEnergy(*balanced.Vent(1), 100, 0.4f);
    const ResultatClass copy = balanced;
    EnergyBalanceYear(balanced);
    EXPECT_EQ(balanced, copy);

    ResultatClass noEnvelope;
    SetEnergy(*noEnvelope.HeatRad(), 1000);
    const ResultatClass before = noEnvelope;
    EnergyBalanceYear(noEnvelope);
    EXPECT_EQ(noEnvelope, before);
}

TEST(EnergyBalance, SpreadYearResidualKeepsDayAndNightFinite) {
    FysikalClass q;
    q.Ene(0, 100);
    q.Ene(1, 40);
    q.Ene(2, 60);
    // r/S = -1: the item's whole energy goes; its parts go with it.
    SpreadYearResidual(q, -50, 50);
    EXPECT_EQ(q.Ene(0), 0.0f);
    EXPECT_EQ(q.Ene(1), 0.0f);
    EXPECT_EQ(q.Ene(2), 0.0f);

    FysikalClass small;
    small.Ene(0, 0.001f);
    SpreadYearResidual(small, 10, 1);
    EXPECT_FLOAT_EQ(small.Ene(0), 0.001f);

    FysikalClass dn;
    dn.Ene(0, 50);
    SpreadDayNightResidual(dn, 10, 100);  // 50 × 5 / 100 = 2.5 to each part
    EXPECT_FLOAT_EQ(dn.Ene(1), 2.5f);
    EXPECT_FLOAT_EQ(dn.Ene(2), 2.5f);
    EXPECT_FLOAT_EQ(dn.Ene(0), 50);
}

TEST(EnergyBalance, MonthsAddUpToTheYearAndCloseEvenWithHeatEntering) {
    ResultatClass year;
    FillYear(year);
    MonthSets months;
    // Months with a winter shape, 5 % too large in sum, and heat entering
    // through the windows and with the ventilation in summer.
    for (int m = 1; m <= 12; ++m) {
        const float w = 1.05f * (1.5f + std::cos((m - 1) * 3.14159265f / 6)) / 18.0f;
        for (int k = 1; k <= kBalanceParts; ++k) SetEnergy(BalancePart(months(1, m), k), kPartEnergy[k] * w);
        months(1, m).SolarPart()->Ene(0, kPartEnergy[3] / 12);  // solar without a shape
        if (m >= 6 && m <= 8) {
            months(1, m).Transmission(2, 11)->Ene(0, 400);
            months(1, m).Vent(2)->Ene(0, 900);
        }
    }
    year.Transmission(2, 11)->Ene(0, 1200);
    year.Vent(2)->Ene(0, 2700);
    // An item the months miss: one twelfth of the year in each.
    year.Transmission(1, 24)->Ene(0, 5200);
    for (int m = 1; m <= 12; ++m) months(1, m).Transmission(1, 24)->Ene(0, 0);

    EnergyBalanceYear(year);
    EnergyBalanceMonths(year, months, 1);

    float gains = 0, losses = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_LE(std::fabs(Residual(months(1, m), 0)), 0.01f) << "month " << m;
        gains += BalanceGains(months(1, m), 0);
        losses += BalanceLosses(months(1, m), 0);
    }
    EXPECT_NEAR(gains, BalanceGains(year, 0), 0.5);
    EXPECT_NEAR(losses, BalanceLosses(year, 0), 0.5);
    EXPECT_LT(std::fabs(gains + losses), 0.001f * -BalanceLosses(year, 0));
    for (int m = 1; m <= 12; ++m) {
        const float shape = (1.5f + std::cos((m - 1) * 3.14159265f / 6)) / 18.0f;
        EXPECT_NEAR(months(1, m).HeatRad()->Ene(0), 42000 * shape, 0.05) << m;
        EXPECT_NEAR(months(1, m).Transmission(2, 11)->Ene(0), m >= 6 && m <= 8 ? 400 : 0, 0.01) << m;
    }
}

TEST(EnergyBalance, MonthReconciliationCases) {
    ResultatClass year;
    MonthSets months;
    year.HeatRad()->Ene(0, 1200);
    year.HeatBatt()->Ene(0, 156);
    for (int m = 1; m <= 12; ++m) {
        months(1, m).HeatBatt()->Ene(0, static_cast<float>(m));
        months(1, m).HeatBatt()->Eff(0, 2.0 * m);
        months(1, m).HeatRad()->Eff(0, 7);
    }
    EnergyBalanceMonths(year, months, 1);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_FLOAT_EQ(months(1, m).HeatRad()->Ene(0), 100) << m;      // zero months: a twelfth
        EXPECT_FLOAT_EQ(months(1, m).HeatRad()->Eff(0), 7) << m;        // power untouched
        EXPECT_FLOAT_EQ(months(1, m).HeatBatt()->Ene(0), 2.0f * m) << m;  // scaled by 156/78
        EXPECT_FLOAT_EQ(months(1, m).HeatBatt()->Eff(0), 4.0f * m) << m;
    }
    // The other day type's months are not touched.
    EXPECT_EQ(months(2, 5).HeatRad()->Ene(0), 0.0f);
}

TEST(EnergyBalanceTemp, RowsAddUpToTheClosedYearAndStorageStays) {
    ResultatClass year;
    FillYear(year);
    EnergyBalanceYear(year);
    ResultState res;
    ClassHourTable hours{};
    // Day and night hours over -10..+20 °C (classes -20..40).
    for (int T = -20; T <= 40; ++T) {
        hours(1, T) = 60;
        hours(2, T) = 84;
    }
    for (int i = 0; i <= 2; ++i)
        for (int T = -20; T <= 40; ++T) {
            for (int k = 1; k <= kBalanceParts; ++k)
                res.BalanceByDayTemp(i, k, T) = BalancePartSign(k) * (1 + 0.02f * (20 - T)) * 0.7f;
            // Storage: charged in warm classes, given back in cold ones; nets to 0.
            res.BalanceByDayTemp(i, kBalanceStorage, T) = 0.05f * (10 - T);
        }
    res.BalanceByDayTemp(1, 3, 50) = 99;  // a class without hours is scaled too
    res.BalanceByDayTemp(0, 18, 101) = 7;

    BalanceTableMark all = AllClassesWritten();
    EnergyBalanceTemp(year, res.BalanceByDayTemp, all, hours);

    EXPECT_FLOAT_EQ(hours(0, 0), 144);
    const float losses = -BalanceLosses(year, 0);
    for (int i = 0; i <= 2; ++i) {
        double total = 0;
        for (int k = 1; k <= kBalanceStorage; ++k) {
            double row = 0;
            for (int T = -100; T <= 100; ++T)
                if (hours(i, T) > 0) row += double(res.BalanceByDayTemp(i, k, T)) * hours(i, T);
            if (k <= kBalanceParts) {
                const double y = BalancePartSign(k) * BalancePart(year, k).Ene(i);
                EXPECT_NEAR(row, y, 1e-4 * std::fabs(y) + 0.05) << i << " " << k;
            }
            total += row;
        }
        if (i == 0) {
            EXPECT_LT(std::fabs(total), 0.001 * losses);
        }
    }
    EXPECT_NE(res.BalanceByDayTemp(1, 3, 50), 99.0f);
    EXPECT_FLOAT_EQ(res.BalanceByDayTemp(0, 18, 101), 7);  // storage and the extra slot untouched
}

TEST(EnergyBalanceTemp, RowsAddUpOverClassesWithHoursApartFromEachOther) {
    ResultatClass year;
    FillYear(year);
    EnergyBalanceYear(year);
    ResultState res;
    ClassHourTable hours{};
    // Classes with hours in stretches of one and of many, the table's first
    // and last class among them, and classes without hours between.
    const int stretches[][2] = {{-100, -100}, {-30, -25}, {-23, -23}, {-10, 5}, {7, 7}, {9, 12}, {100, 100}};
    for (const auto& st : stretches)
        for (int T = st[0]; T <= st[1]; ++T) {
            hours(1, T) = 10.0f + 0.5f * static_cast<float>(T + 100);
            hours(2, T) = 14.0f + 0.25f * static_cast<float>(T + 100);
        }
    for (int i = 0; i <= 2; ++i)
        for (int T = -100; T <= 100; ++T)
            for (int k = 1; k <= kBalanceParts; ++k)
                res.BalanceByDayTemp(i, k, T) = BalancePartSign(k) * (1.5f + 0.01f * static_cast<float>(k * T % 37));

    BalanceTableMark all = AllClassesWritten();
    EnergyBalanceTemp(year, res.BalanceByDayTemp, all, hours);

    for (int i = 0; i <= 2; ++i)
        for (int k = 1; k <= kBalanceParts; ++k) {
            double row = 0;
            for (int T = -100; T <= 100; ++T)
                if (hours(i, T) > 0) row += double(res.BalanceByDayTemp(i, k, T)) * hours(i, T);
            const double y = BalancePartSign(k) * BalancePart(year, k).Ene(i);
            EXPECT_NEAR(row, y, 1e-4 * std::fabs(y) + 0.05) << i << " " << k;
        }
}

TEST(EnergyBalanceTemp, EmptyRowTakesTheYearAsAnEvenPowerAndZeroYearClears) {
    ResultatClass year;
    year.HeatRad()->Ene(0, 1440);
    year.LightPart()->Ene(0, 0);
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>> table{};
    ClassHourTable hours{};
    hours(1, 0) = 100;
    hours(2, 0) = 140;
    hours(1, 2) = 100;
    hours(2, 2) = 140;
    table(0, 7, 0) = 3;  // light in the table while the year has none
    BalanceTableMark all = AllClassesWritten();
    EnergyBalanceTemp(year, table, all, hours);
    EXPECT_FLOAT_EQ(table(0, 1, 0), 1440.0f / 480);
    EXPECT_FLOAT_EQ(table(0, 1, 2), 1440.0f / 480);
    EXPECT_EQ(table(0, 1, 4), 0.0f);  // no hours there
    EXPECT_EQ(table(0, 7, 0), 0.0f);
}

// Scaled over the marked classes only, a table whose other classes hold +0
// comes out bit for bit as scaled over every class: +0 times a factor with
// the sign bit clear stays +0, while a factor with it set (a row of the
// other sign than its year part) or an even row writes the row whole, which
// the mark then records.
TEST(EnergyBalanceTemp, MarkedClassesScaleAsTheWholeTableAndRecordTheRowsWrittenWhole) {
    struct Case {
        const char* what;
        int flippedRow;   // a row of the wrong sign (0: none)
        bool emptyLight;  // the light row 7 without class values, so even
    };
    const Case cases[] = {{"factors of plus sign", 0, false}, {"a row of the other sign", 12, false},
                          {"an even row", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultatClass year;
        FillYear(year);
        EnergyBalanceYear(year);
        ClassHourTable hours{};
        for (int T = -20; T <= 40; ++T) {
            hours(1, T) = 60;
            hours(2, T) = 84;
        }
        FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>> table{};
        for (int i = 0; i <= 2; ++i)
            for (int T = -25; T <= 45; ++T)
                for (int k = 1; k <= kBalanceParts; ++k) {
                    const float sign = static_cast<float>(k == c.flippedRow ? -BalancePartSign(k) : BalancePartSign(k));
                    table(i, k, T) = c.emptyLight && k == 7 ? 0.0f : sign * (1 + 0.02f * static_cast<float>(20 - T));
                }
        auto whole = table;
        ClassHourTable wholeHours = hours;
        BalanceTableMark all = AllClassesWritten();
        EnergyBalanceTemp(year, whole, all, wholeHours);

        BalanceTableMark mark;
        mark.low = -25;
        mark.high = 45;
        EnergyBalanceTemp(year, table, mark, hours);

        for (int i = 0; i <= 2; ++i)
            for (int k = 0; k <= 25; ++k) {
                const bool wholeRow = (c.flippedRow != 0 && k == c.flippedRow) || (c.emptyLight && k == 7);
                EXPECT_EQ(mark.Whole(i, k), wholeRow) << i << " " << k;
                for (int T = -100; T <= 101; ++T) {
                    const float a = whole(i, k, T), b = table(i, k, T);
                    ASSERT_TRUE(a == b && std::signbit(a) == std::signbit(b)) << i << " " << k << " " << T;
                }
            }
        EXPECT_EQ(mark.low, -25);
        EXPECT_EQ(mark.high, 45);
        if (c.flippedRow != 0) {
            // The row of the wrong sign takes a negative factor: its empty
            // classes become -0.
            EXPECT_TRUE(std::signbit(table(1, c.flippedRow, 80)));
            EXPECT_FALSE(std::signbit(table(1, 11, 80)));
        }
    }
}

TEST(BalanceTransmissionFacade, PartsAddUpToTotals) {
    ResultatClass set;
    for (int b = 1; b <= 2; ++b)
        for (int p = 0; p <= 2; ++p) {
            auto put = [&](int j, float v) { set.Transmission(b, j)->Ene(p, v); };
            put(6, 400);  // walls: parts 10, 20, 30, 40 → ×4
            put(2, 10), put(3, 20), put(4, 30), put(5, 40);
            put(11, 80);  // windows: no parts → a quarter each
            put(16, 8);   // doors: no parts, not facades → a quarter each
            put(24, 90);  // roof 1 : 2
            put(22, 1), put(23, 2);
            put(1, 50);
        }
    BalanceTransmissionFacade(set, 0.0f);
    for (int b = 1; b <= 2; ++b)
        for (int p = 0; p <= 2; ++p) {
            auto v = [&](int j) { return set.Transmission(b, j)->Ene(p); };
            EXPECT_FLOAT_EQ(v(5), 160);
            EXPECT_FLOAT_EQ(v(7), 20);
            EXPECT_FLOAT_EQ(v(12), 2);
            EXPECT_FLOAT_EQ(v(22), 30);
            EXPECT_FLOAT_EQ(v(23), 60);
            EXPECT_FLOAT_EQ(v(17), 40 + 20 + 2);
            EXPECT_FLOAT_EQ(v(21), v(6) + v(11) + v(16));
            EXPECT_FLOAT_EQ(v(0), v(21) + v(24) + v(1));
            EXPECT_FLOAT_EQ(v(0), 400 + 80 + 8 + 90 + 50);
        }

    ResultatClass walls;
    walls.Transmission(1, 6)->Ene(0, 100);
    BalanceTransmissionFacade(walls, 0.0f);  // no net wall UA: the wall parts are 0
    EXPECT_EQ(walls.Transmission(1, 2)->Ene(0), 0.0f);
    BalanceTransmissionFacade(walls, 12.5f);
    EXPECT_FLOAT_EQ(walls.Transmission(1, 2)->Ene(0), 25);
}

TEST(DayTypeValue, Choices) {
    struct Case {
        float first, second, choice, expected;
    } cases[] = {{7, 0, 0, 5}, {7, 14, 0, 9}, {3, 4, 1, -9999}, {3, 4, -1, 3}, {3, 4, 2, 3},
                 {3, 4, 3, 4}, {3, 4, 4, 7},  {0, 0, 5, -1005}, {0, 0, -3, -997}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DayTypeValue(c.first, c.second, c.choice), c.expected) << c.choice;
}

namespace {

// Heat the building receives above the free-heat limits is a month gain of
// its own: a month whose booked gains and unbooked heat meet its losses is
// closed already, and no part of that heat goes into its envelope items; the
// months' unbooked heat is made to add up to the year's (here 10 % high).
TEST(EnergyBalance, TheMonthsCountTheUnbookedFreeHeatAsAGainAndSpreadNoneOfIt) {
    ResultatClass year;
    MonthSets months;
    FixedArray<float, Dim<1, 12>> unbooked{};
    const float kUnbooked = 1200.0f;  // Wh/m² of each month
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& ms = months(1, m);
        ms.HeatRad()->Ene(0, 3000);
        ms.Transmission(1, 6)->Ene(0, 2500);  // walls
        ms.Vent(1)->Ene(0, 3000 + kUnbooked - 2500);
        unbooked(m) = kUnbooked * 1.1f;
    }
    year.HeatRad()->Ene(0, 12 * 3000);
    year.Transmission(1, 6)->Ene(0, 12 * 2500);
    year.Vent(1)->Ene(0, 12 * (3000 + kUnbooked - 2500));
    EnergyBalanceMonths(year, months, 1, &unbooked, 12 * kUnbooked);
    float sum = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        sum += unbooked(m);
        EXPECT_NEAR(unbooked(m), kUnbooked, 0.01);
        EXPECT_NEAR(months(1, m).Transmission(1, 6)->Ene(0), 2500, 0.01);
        EXPECT_NEAR(months(1, m).Vent(1)->Ene(0), 1700, 0.01);
        EXPECT_NEAR(Residual(months(1, m), 0) + unbooked(m), 0.0, 0.01);
    }
    EXPECT_NEAR(sum, 12 * kUnbooked, 0.1);
    // Without it the same months take the 1200 Wh/m² off their walls and
    // air (the months of the other day type, as a control).
    for (int m = 1; m <= 12; ++m) {
        months(2, m).HeatRad()->Ene(0, 3000);
        months(2, m).Transmission(1, 6)->Ene(0, 2500);
        months(2, m).Vent(1)->Ene(0, 1700);
    }
    EnergyBalanceMonths(year, months, 2);
    EXPECT_NEAR(months(2, 1).Transmission(1, 6)->Ene(0) + months(2, 1).Vent(1)->Ene(0), 4200 - kUnbooked, 1.0);
}

}  // namespace
