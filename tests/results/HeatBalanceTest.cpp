// The heat-balance items over a hand-made year set and month set: the
// identities every balance view relies on, checked against sums worked out
// by hand from the fixture's numbers.
#include "results/balance/HeatBalance.h"

#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kd7 {
namespace {

// kWh/m² for day, night and the whole year; stored as Wh/m².
void Put(FysikalClass* q, double day, double night, double whole) {
    q->Ene(1, day * 1000);
    q->Ene(2, night * 1000);
    q->Ene(0, whole * 1000);
}

// Gains day 62, night 59, year 121 kWh/m²; hot water 10, 15, 25.
// Envelope and air day 51, night 72, year 123 (facade 20/30/50, windows
// 10/15/25, doors 1/1/2, roof 5/7/12, slab 4/6/10, ventilation 8/9/17,
// leakage 3/4/7); cooling 3.5, 0, 3.5.
struct YearSet {
    ResultatClass r;
    YearSet() {
        Put(r.HeatRad().get(), 30, 40, 70);
        Put(r.HeatBatt().get(), 5, 5, 10);
        Put(r.SolarPart().get(), 12, 3, 15);
        Put(r.PersonPart().get(), 4, 4, 8);
        Put(r.FanPart().get(), 2, 1, 3);
        Put(r.AuxPart().get(), 6, 4, 10);
        Put(r.LightPart().get(), 3, 2, 5);
        Put(r.HotWater().get(), 10, 15, 25);
        Put(r.CoolBatt().get(), 1, 0, 1);
        Put(r.CoolMachWater().get(), 2, 0, 2);
        Put(r.CoolMachWaterFree().get(), 0.5, 0, 0.5);
        Put(r.Transmission(1, 6).get(), 20, 30, 50);
        Put(r.Transmission(1, 11).get(), 10, 15, 25);
        Put(r.Transmission(1, 16).get(), 1, 1, 2);
        Put(r.Transmission(1, 24).get(), 5, 7, 12);
        Put(r.Transmission(1, 1).get(), 4, 6, 10);
        Put(r.Vent(1).get(), 8, 9, 17);
        Put(r.OfriVent(1).get(), 3, 4, 7);
        // Heat entering through the envelope is not read by the year.
        Put(r.Transmission(2, 6).get(), 99, 99, 99);
    }
};

int Index(std::string_view label) {
    const auto items = HeatBalanceItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].label == label) return static_cast<int>(i);
    ADD_FAILURE() << "no item " << label;
    return 0;
}

double V(const HeatBalanceColumn& c, std::string_view label) {
    const auto& v = c.value[static_cast<std::size_t>(Index(label))];
    EXPECT_TRUE(v.has_value()) << label;
    return v.value_or(NAN);
}

const char* kTransmission[] = {"Transmission Fasad", "Transmission Fönster", "Transmission Portar", "Transmission Tak",
                               "Transmission Bottenplatta"};

double TransmissionRows(const HeatBalanceColumn& c) {
    double sum = 0;
    for (const char* t : kTransmission) sum += V(c, t);
    return sum;
}

TEST(HeatBalanceItems, TwentyFiveItemsInTheirOrderWithDistinctStackPlaces) {
    const auto items = HeatBalanceItems();
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(items.front().label, "Radiatorvärme");
    EXPECT_EQ(items.front().k, 9);
    EXPECT_EQ(items[8].label, "Värme till bortfört vatten");
    EXPECT_EQ(items[8].k, 1);
    EXPECT_EQ(items[21].label, "Lagring");
    // The heat to the adjoining building part, the outermost loss.
    EXPECT_EQ(items[22].source, BalanceSource::AdjoiningPart);
    EXPECT_EQ(items[22].k, 24);
    // The heat from the air intake, outside it.
    EXPECT_EQ(items[23].source, BalanceSource::IntakeAir);
    EXPECT_EQ(items[23].k, 25);
    // The unbooked free heat, last in the list, stacks on top of the gains.
    EXPECT_EQ(items.back().source, BalanceSource::FreeHeatNotBooked);
    EXPECT_EQ(items.back().k, 10);
    std::vector<bool> seen(26, false);
    for (const auto& it : items) {
        ASSERT_GE(it.k, 1);
        ASSERT_LE(it.k, 25);
        EXPECT_FALSE(seen[static_cast<std::size_t>(it.k)]) << it.k;
        seen[static_cast<std::size_t>(it.k)] = true;
        EXPECT_EQ(it.side == BalanceSide::Gain, it.k <= 10) << it.label;
    }
    // "Frikyla": a solid bar, a hatched swatch.
    const auto& free = items[static_cast<std::size_t>(Index("Frikyla"))];
    EXPECT_EQ(free.bar, BalanceFill::Solid);
    EXPECT_EQ(free.swatch, BalanceFill::Up);
    EXPECT_EQ(items[static_cast<std::size_t>(Index("Transmission Bottenplatta"))].colour, (Rgb{192, 64, 0}));
}

// Share of the tap heat that warms the building: its rows, the
// transmission factor and the totals for each period, against hand sums.
TEST(HeatBalanceYear, TapHeatShareAndTotalsByPeriod) {
    YearSet y;
    struct Period {
        int p;
        double gains, envelopeAndCooling, hw, S;  // hand sums, kWh/m²
    };
    const Period periods[] = {{1, 62, 54.5, 10, 40}, {2, 59, 72, 15, 59}, {0, 121, 126.5, 25, 99}};
    for (float s : {0.0f, 40.0f, 100.0f}) {
        for (const Period& per : periods) {
            SCOPED_TRACE(testing::Message() << "s " << s << " p " << per.p);
            const HeatBalanceColumn c = YearBalanceColumn(y.r, s, per.p);
            const double toBuilding = per.hw * s / 100, drained = per.hw * (100 - s) / 100;
            EXPECT_NEAR(V(c, "Värme från tappvatten"), toBuilding, 1e-4);
            EXPECT_NEAR(V(c, "Värme till bortfört vatten"), drained, 1e-4);
            EXPECT_NEAR(V(c, "Avloppsförluster"), -drained, 1e-4);
            // The tap heat kept in the building leaves through the envelope.
            EXPECT_NEAR(TransmissionRows(c), -(per.S + toBuilding), 1e-4);
            if (s == 0) {
                EXPECT_NEAR(V(c, "Transmission Fasad"), per.p == 1 ? -20 : per.p == 2 ? -30 : -50, 1e-4);
                EXPECT_NEAR(V(c, "Transmission Bottenplatta"), per.p == 1 ? -4 : per.p == 2 ? -6 : -10, 1e-4);
            }
            // Gain total: the seven gains with the whole tap heat.
            EXPECT_NEAR(c.gains, per.gains + per.hw, 1e-4);
            double gainRows = 0;
            for (std::size_t i = 0; i < 9; ++i) gainRows += *c.value[i];
            EXPECT_NEAR(gainRows, c.gains, 1e-4);
            const double L = -per.envelopeAndCooling - per.hw;
            if (per.p == 0) {
                EXPECT_NEAR(V(c, "Lagring"), 0, 1e-9);
                EXPECT_NEAR(c.losses, L, 1e-4);
            } else {
                // The day and night parts close with their storage.
                EXPECT_NEAR(V(c, "Lagring"), -(per.gains + per.hw + L), 1e-4);
                EXPECT_NEAR(c.losses, -c.gains, 1e-4);
            }
            double lossRows = 0;
            for (std::size_t i = 9; i < HeatBalanceItems().size(); ++i) lossRows += *c.value[i];
            EXPECT_NEAR(lossRows, c.losses, 1e-4);
        }
    }
}

TEST(HeatBalanceYear, WithoutHotWaterTheTapRowsAreZeroAndTransmissionIsItself) {
    YearSet y;
    Put(y.r.HotWater().get(), 0, 0, 0);
    const HeatBalanceColumn c = YearBalanceColumn(y.r, 40, 0);
    for (const char* t : {"Värme till bortfört vatten", "Värme från tappvatten", "Avloppsförluster"})
        EXPECT_EQ(V(c, t), 0.0) << t;
    EXPECT_NEAR(V(c, "Transmission Fönster"), -25, 1e-4);
    EXPECT_NEAR(V(c, "Transmission Tak"), -12, 1e-4);
}

TEST(HeatBalanceYear, NegativeVentilationShowsZeroButStaysInTheLossTotal) {
    YearSet y;
    Put(y.r.Vent(1).get(), -2, -3, -5);
    const HeatBalanceColumn c = YearBalanceColumn(y.r, 40, 0);
    EXPECT_EQ(BalanceText(c.value[static_cast<std::size_t>(Index("Ventilation"))]), "0.00");
    // Envelope, air and cooling 126.5 − 17 − 5 = 104.5, with the hot water 129.5.
    EXPECT_NEAR(c.losses, -129.5, 1e-4);
    double lossRows = 0;
    for (std::size_t i = 9; i < 21; ++i) lossRows += *c.value[i];
    EXPECT_NEAR(lossRows - c.losses, -5, 1e-4);  // the rows lack the negative ventilation
}

TEST(HeatBalanceYear, TransmissionPartsSummingToZeroLeaveTheirRowsUndefined) {
    YearSet y;
    Put(y.r.Transmission(1, 6).get(), 10, 0, 0);
    Put(y.r.Transmission(1, 11).get(), -10, 0, 0);
    for (int j : {16, 24, 1}) Put(y.r.Transmission(1, j).get(), 0, 0, 0);
    const HeatBalanceColumn c = YearBalanceColumn(y.r, 40, 1);
    for (const char* t : kTransmission)
        EXPECT_FALSE(c.value[static_cast<std::size_t>(Index(t))].has_value()) << t;
    EXPECT_NEAR(V(c, "Radiatorvärme"), 30, 1e-4);
    EXPECT_NEAR(V(c, "Ventilation"), -8, 1e-4);
    const HeatBalanceTable t = YearHeatBalance(y.r, 40);
    const auto& facade = t.rows[13];
    ASSERT_EQ(facade.label, "Transmission Fasad");
    EXPECT_EQ(facade.cells[0], "–");
    EXPECT_EQ(facade.cells[1], "–");
    EXPECT_EQ(t.chart[0][static_cast<std::size_t>(Index("Transmission Fasad"))], 0.0);
}

// A month reads each envelope and air item as heat leaving minus heat
// entering, and has no storage.
TEST(HeatBalanceMonth, NetEnvelopeItemsAndNoStorage) {
    ResultatClass m;
    Put(m.HeatRad().get(), 0, 0, 40);
    Put(m.SolarPart().get(), 0, 0, 5);
    Put(m.HotWater().get(), 0, 0, 10);
    Put(m.Transmission(1, 6).get(), 0, 0, 30);
    Put(m.Transmission(2, 6).get(), 0, 0, 6);
    Put(m.Transmission(1, 24).get(), 0, 0, 8);
    Put(m.Vent(1).get(), 0, 0, 4);
    Put(m.Vent(2).get(), 0, 0, 7);  // more ventilation gain than loss
    Put(m.OfriVent(1).get(), 0, 0, 3);
    Put(m.OfriVent(2).get(), 0, 0, 1);
    const HeatBalanceColumn c = MonthBalanceColumn(m, 50);
    EXPECT_EQ(V(c, "Lagring"), 0.0);
    EXPECT_EQ(BalanceText(c.value[static_cast<std::size_t>(Index("Ventilation"))]), "0.00");
    EXPECT_NEAR(V(c, "Luftläckage"), -2, 1e-4);
    // Net transmission 24 + 8 = 32, with the kept tap heat 5: factor 37/32.
    EXPECT_NEAR(V(c, "Transmission Fasad"), -24 * 37.0 / 32, 1e-4);
    EXPECT_NEAR(TransmissionRows(c), -37, 1e-4);
    EXPECT_NEAR(c.gains, 55, 1e-4);
    // Loss sum with the drained water: −(32 − 3 + 2) − 10.
    EXPECT_NEAR(c.losses, -41, 1e-4);
}

TEST(HeatBalanceTable, RowsTotalsAndTexts) {
    YearSet y;
    const HeatBalanceTable t = YearHeatBalance(y.r, 40, ',');
    ASSERT_EQ(t.rows.size(), 24u);
    EXPECT_EQ(t.headings, (std::vector<std::string>{"Dag", "Natt", "Totalt"}));
    EXPECT_EQ(t.rows[9].label, "Värme till byggnaden");
    EXPECT_TRUE(t.rows[9].total());
    EXPECT_EQ(t.rows[23].label, "Värme från byggnaden");
    EXPECT_TRUE(t.rows[23].total());
    EXPECT_EQ(t.rows[0].label, "Radiatorvärme");
    EXPECT_EQ(t.rows[21].label, "Övriga förluster");
    EXPECT_EQ(t.rows[22].label, "Lagring");
    EXPECT_EQ(t.rows[0].cells[2], "70,00");
    EXPECT_EQ(t.rows[9].cells[2], "146,00");  // 121 + 25
    // The day part's loss total is minus its gain total.
    EXPECT_EQ(t.rows[23].cells[0], "-72,00");
    EXPECT_EQ(t.rows[22].cells[2], "0,00");
    ASSERT_EQ(t.chart.size(), 3u);
    EXPECT_EQ(t.chart[2].size(), HeatBalanceItems().size());  // one value per item, the rows shown or not
}

TEST(HeatBalanceTable, NumberTexts) {
    EXPECT_EQ(BalanceText(-0.0), "0.00");
    EXPECT_EQ(BalanceText(-0.004), "0.00");
    EXPECT_EQ(BalanceText(-0.005001), "-0.01");
    EXPECT_EQ(BalanceText(12.345, ','), "12,35");
    EXPECT_EQ(BalanceText(std::nullopt), "–");
}

// The losses the calculation books beside the envelope, the air and the
// cooling (fan heat no air carries, aired-out surplus, what the store and
// the mass move) are one row, so the loss rows add up to the loss total.
TEST(HeatBalanceYear, TheFurtherLossesAreOneRowOfTheLosses) {
    YearSet y;
    Put(y.r.FanHeatOut().get(), 1, 0.5, 1.5);
    Put(y.r.HeatAiredOut().get(), 0.5, 0, 0.5);
    Put(y.r.HeatStoredDayNight().get(), 2, -2, 0);
    Put(y.r.HeatStoredMass().get(), 1, -1, 0);
    const HeatBalanceColumn c = YearBalanceColumn(y.r, 0, 0);
    EXPECT_NEAR(V(c, "Övriga förluster"), -2, 1e-4);  // 1.5 + 0.5 + 0 + 0
    EXPECT_NEAR(c.losses, -126.5 - 25 - 2, 1e-4);
    double lossRows = 0;
    for (std::size_t i = 9; i < HeatBalanceItems().size(); ++i) lossRows += *c.value[i];
    EXPECT_NEAR(lossRows, c.losses, 1e-4);
    const HeatBalanceColumn day = YearBalanceColumn(y.r, 0, 1);
    EXPECT_NEAR(V(day, "Övriga förluster"), -4.5, 1e-4);
}

// The heat an intake-air curve gives the air before the unit is a signed
// loss of its own (the item holds what the air gives up, negative while the
// intake warms it): 3 by day warmed in, 1 by night cooled out, 2 over the
// year; the row reads what the intake gives (3.00, -1.00, 2.00), the hand
// set's losses (126.5 + tap 25) fall by the year's 2, the loss rows still
// add up to their total, and the row shows only where a curve acts.
TEST(HeatBalanceYear, TheHeatFromTheAirIntakeIsALossOfItsOwn) {
    for (const bool curve : {false, true}) {
        SCOPED_TRACE(curve);
        YearSet y;
        if (curve) Put(y.r.HeatToIntake().get(), -3, 1, -2);
        const HeatBalanceColumn c = YearBalanceColumn(y.r, 40, 0);
        EXPECT_NEAR(V(c, "Värme från luftintaget före aggregatet"), curve ? 2 : 0, 1e-4);
        EXPECT_NEAR(c.losses, -(126.5 + 25 - (curve ? 2 : 0)), 1e-4);
        double lossRows = 0;
        for (std::size_t i = 9; i < HeatBalanceItems().size(); ++i) lossRows += c.value[i].value_or(0);
        EXPECT_NEAR(lossRows, c.losses, 1e-4);
        EXPECT_NEAR(V(c, "Övriga förluster"), 0, 1e-9);
        const HeatBalanceTable t = YearHeatBalance(y.r, 40);
        const auto row = std::find_if(t.rows.begin(), t.rows.end(), [](const HeatBalanceRow& r) {
            return r.label == "Värme från luftintaget före aggregatet";
        });
        EXPECT_EQ(row != t.rows.end(), curve);
        if (row != t.rows.end()) {
            EXPECT_EQ(row->cells, (std::vector<std::string>{"3.00", "-1.00", "2.00"}));
        }
    }
}

// The heat through the surface towards the adjoining building part is a
// loss of its own, beside the envelope's five parts: the hand set's losses
// (126.5 + tap 25) grow by it, the loss rows still add up to their total,
// and the row shows only where the building has such a part.
TEST(HeatBalanceYear, TheHeatToTheAdjoiningPartIsALossOfItsOwn) {
    for (const double day : {0.0, 3.0}) {
        SCOPED_TRACE(day);
        YearSet y;
        Put(y.r.HeatToAdjoiningPart().get(), day, day * 4 / 3, day * 7 / 3);  // 0/0/0 or 3/4/7
        const HeatBalanceColumn c = YearBalanceColumn(y.r, 40, 0);
        EXPECT_NEAR(V(c, "Transmission till angränsande byggnadsdel"), -day * 7 / 3, 1e-4);
        EXPECT_NEAR(c.losses, -(126.5 + 25 + day * 7 / 3), 1e-4);
        double lossRows = 0;
        for (std::size_t i = 9; i < HeatBalanceItems().size(); ++i) lossRows += c.value[i].value_or(0);
        EXPECT_NEAR(lossRows, c.losses, 1e-4);
        // Not one of the "further losses".
        EXPECT_NEAR(V(c, "Övriga förluster"), 0, 1e-9);
        const HeatBalanceColumn night = YearBalanceColumn(y.r, 40, 2);
        EXPECT_NEAR(V(night, "Transmission till angränsande byggnadsdel"), -day * 4 / 3, 1e-4);
        // A month reads the item as it stands, and its losses grow by it.
        const HeatBalanceColumn month = MonthBalanceColumn(y.r, 40);
        EXPECT_NEAR(V(month, "Transmission till angränsande byggnadsdel"), -day * 7 / 3, 1e-4);
        YearSet none;
        EXPECT_NEAR(month.losses - MonthBalanceColumn(none.r, 40).losses, -day * 7 / 3, 1e-4);
        const HeatBalanceTable t = YearHeatBalance(y.r, 40);
        const auto row = std::find_if(t.rows.begin(), t.rows.end(), [](const HeatBalanceRow& r) {
            return r.label == "Transmission till angränsande byggnadsdel";
        });
        EXPECT_EQ(row != t.rows.end(), day != 0);
        if (row != t.rows.end()) {
            EXPECT_EQ(row->cells, (std::vector<std::string>{"-3.00", "-4.00", "-7.00"}));
        }
    }
}

// The heat the free-heat limits leave unbooked is a gain of its own: the
// hand set's year (gains 121 + tap 25, losses 126.5 + tap 25) is open by
// 5.5 kWh/m² until that heat is counted; the row shows only where a limit
// leaves some out.
TEST(HeatBalanceYear, TheUnbookedFreeHeatIsAGainOfItsOwn) {
    YearSet y;
    const std::size_t row = HeatBalanceItems().size() - 1;
    struct Case {
        FreeHeatNotBookedParts unbooked;  // Wh/m²: year, day, night
        bool shown;
    } cases[] = {{{0, 0, 0}, false}, {{5500, 2000, 3500}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unbooked[0]);
        const HeatBalanceColumn year = YearBalanceColumn(y.r, 40, 0, c.unbooked);
        EXPECT_NEAR(*year.value[row], c.unbooked[0] / 1000, 1e-6);
        EXPECT_NEAR(year.gains, 121 + 25 + c.unbooked[0] / 1000, 1e-4);
        EXPECT_NEAR(year.losses, -(126.5 + 25), 1e-4);
        double gainRows = 0;
        for (std::size_t i = 0; i < HeatBalanceItems().size(); ++i)
            if (HeatBalanceItems()[i].side == BalanceSide::Gain) gainRows += year.value[i].value_or(0);
        EXPECT_NEAR(gainRows, year.gains, 1e-4);
        for (int p : {1, 2}) {
            const HeatBalanceColumn part = YearBalanceColumn(y.r, 40, p, c.unbooked);
            EXPECT_NEAR(*part.value[row], c.unbooked[static_cast<std::size_t>(p)] / 1000, 1e-6) << p;
            EXPECT_NEAR(part.losses, -part.gains, 1e-4) << p;  // closed by the storage
        }
        const HeatBalanceTable t = YearHeatBalance(y.r, 40, '.', {}, c.unbooked);
        int found = -1;
        for (std::size_t r = 0; r < t.rows.size(); ++r)
            if (t.rows[r].item == static_cast<int>(row)) found = static_cast<int>(r);
        EXPECT_EQ(found >= 0, c.shown);
        if (c.shown) {
            EXPECT_EQ(t.rows[static_cast<std::size_t>(found)].cells, (std::vector<std::string>{"2.00", "3.50", "5.50"}));
            // Among the gains, before their total.
            EXPECT_EQ(t.rows[static_cast<std::size_t>(found) + 1].label, "Värme till byggnaden");
        }
    }
    // With the free heat the hand year closes.
    const HeatBalanceColumn closed = YearBalanceColumn(y.r, 40, 0, {5500, 2000, 3500});
    EXPECT_NEAR(closed.gains + closed.losses, 0, 1e-4);
}

}  // namespace
}  // namespace kd7
