// The energy-supply set's solar-cell and electric-heat lists, its
// supply-temperature curves and unit characteristics (hand-calculated lines),
// the month values that add up to the year, the combined figures and maximum
// powers, copying a set and swapping units, the heat-system type texts and the
// heat-pump test points.
#include "model/supply/HeatPumpTestPoints.h"
#include "model/supply/HeatSystemTexts.h"
#include "model/supply/Primarenergi.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace kd7;

namespace {

// With 0 the set stays without units, which is enough for tests of the set's own fields and sums.
std::unique_ptr<Primärenergi> SetWithUnits(int n) {
    auto s = std::make_unique<Primärenergi>();
    for (int i = 0; i < n; ++i) test::AppendDefaultUnit(*s);
    return s;
}

// ---- supply-temperature curves ----

struct CurveCase {
    const char* what;
    // A value of 1 holds the end value beyond the cold or the warm end of the curve; with 0 the
    // line is extended.
    std::int16_t lowConst, highConst;
    std::vector<std::array<float, 3>> breaks;  // (outdoor, supply, return)
    double T, supply, ret;                     // ret < -500: not checked
};

TEST(SupplyCurves, RadiatorCurveCasesFromHandCalculations) {
    // A new set's curve runs from 70/60 at -18 °C to 20/20 at 20 °C. Break points split it into
    // straight pieces: at -9, halfway between -18 and the break point at 0, the supply is (70 +
    // 50) / 2 = 60. In the warm extension the line from (0, 50) to (20, 20) falls 1.5 per degree,
    // giving 20 - 5 × 1.5 = 12.5 at 25 °C; a line through the last break point (10, 30) would give
    // 15. With two points at the same temperature, supply and return are each the highest, even
    // from different rows.
    const CurveCase cases[] = {
        {"design point", 0, 0, {}, -18, 70, 60},
        {"between the ends", 0, 0, {}, 1, 45, 40},  // 70 + 19 × (−50/38), 60 + 19 × (−40/38)
        {"warm end", 0, 0, {}, 20, 20, 20},
        {"below, held constant", 1, 0, {}, -25, 70, 60},
        {"below, extended", 0, 0, {}, -25, 70 + 7.0 * 50 / 38, 60 + 7.0 * 40 / 38},
        {"above, held constant", 0, 1, {}, 25, 20, 20},
        {"between break points", 0, 0, {{0, 50, 45}, {10, 35, 30}}, 5, 42.5, 37.5},
        {"below the first break point", 0, 0, {{0, 50, 45}, {10, 35, 30}}, -9, 60, 52.5},
        {"on a break point", 0, 0, {{0, 50, 45}, {10, 35, 30}}, 10, 35, 30},
        // Beyond the warm end the line runs through break point 1, not the last one.
        {"warm extension", 0, 0, {{0, 50, 45}, {10, 30, 25}}, 25, 12.5, 13.75},
        {"two points at T: the higher", 0, 0, {{5, 50, 40}, {5, 55, 35}}, 5, 55, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<Primärenergi>();
        s->FrRadCurvLowConst = c.lowConst, s->FrRadCurvHighConst = c.highConst;
        // The count must be set along with the rows, since it tells how many of them belong to the
        // curve. Rows and columns count from 1, with outdoor temperature, supply and return in
        // columns 1 to 3; row 0 is the design end.
        s->FrRadCurvFrBryt = static_cast<std::int16_t>(c.breaks.size());
        for (std::size_t p = 0; p < c.breaks.size(); ++p)
            for (int col = 1; col <= 3; ++col) s->FrRadCurv(col, static_cast<int>(p + 1)) = c.breaks[p][col - 1];
        double supply = 0, ret = 0;
        s->FindFramRadTemp(c.T, supply, ret);
        EXPECT_NEAR(supply, c.supply, 1e-4);
        EXPECT_NEAR(ret, c.ret, 1e-4);
    }
}

TEST(SupplyCurves, VentilationCurveAndHotWaterHaveTheirOwnValues) {
    auto s = std::make_unique<Primärenergi>();
    // Row 0 is the design end, so this line now runs from 40 at -18 °C to 20 at 20 °C. At -25 °C
    // it is extended by 7 degrees to 40 + 7 × 20/38, about 43.7, although the radiator curve is
    // held constant there.
    s->FrVentCurv(2, 0) = 40;  // design supply 40 instead of 70
    s->FrRadCurvLowConst = 1;  // the radiator option does not govern the coil curve
    double supply = 0, ret = 0;
    s->FindFramVentTemp(-25, supply, ret);
    EXPECT_NEAR(supply, 40 + 7.0 * 20 / 38, 1e-4);
    s->FindFramRadTemp(-25, supply, ret);
    EXPECT_NEAR(supply, 70, 1e-6);
    // Hot water has fixed supply and return temperatures; -30 °C outdoors, far outside the curves,
    // does not change them.
    s->FindFramWaterTemp(-30, supply, ret);
    EXPECT_EQ(supply, 60);
    EXPECT_EQ(ret, 50);
    // 256 break points are refused before any temperature is looked up.
    s->FrRadCurvFrBryt = 256;
    EXPECT_THROW(s->FindFramRadTemp(0, supply, ret), RangeError);
}

TEST(SupplyCurves, ExtraPAndDrawFramledning) {
    // The arguments are the x sought, the two x values and the two y values. Equal x values give
    // no line, so -999 comes back instead of a division by zero.
    EXPECT_EQ(Primärenergi::ExtraP(5, 3, 3, 1, 2), -999);
    EXPECT_EQ(Primärenergi::ExtraP(5, 0, 10, 7, 7), 7);
    EXPECT_DOUBLE_EQ(Primärenergi::ExtraP(5, 0, 10, 0, 20), 10);
    EXPECT_DOUBLE_EQ(Primärenergi::ExtraP(15, 0, 10, 0, 20), 30);  // beyond X2, from the second point
    EXPECT_DOUBLE_EQ(Primärenergi::ExtraP(-5, 0, 10, 0, 20), -10);

    auto s = std::make_unique<Primärenergi>();
    s->FrRadCurvLowConst = 1;
    // Gives a value only where the curve is held constant beyond an end: column 2 is the supply,
    // column 3 the return. Between the ends, or beyond an end that is not held, the result is 0,
    // and a column of 4 is refused.
    EXPECT_EQ(s->DrawFramledning(-25, 2), 70);
    EXPECT_EQ(s->DrawFramledning(25, 3), 0);  // not held constant above
    s->FrRadCurvHighConst = 1;
    EXPECT_EQ(s->DrawFramledning(25, 3), 20);
    EXPECT_EQ(s->DrawFramledning(0, 2), 0);
    EXPECT_THROW(s->DrawFramledning(0, 4), RangeError);
}

TEST(SupplyCurves, ChartRowsFollowTheCurveAndItsOptions) {
    auto s = std::make_unique<Primärenergi>();
    s->FrRadCurvFrBryt = 1;
    s->FrRadCurv(1, 1) = 0, s->FrRadCurv(2, 1) = 50, s->FrRadCurv(3, 1) = 40;
    SupplyCurveChart c = s->FramledningChart(true);
    // One row for each end and one for each break point, in order of outdoor temperature.
    ASSERT_EQ(c.Rows.size(), 3u);
    EXPECT_EQ(c.Rows[0], (SupplyCurveChart::Row{-18, 70, 60}));
    EXPECT_EQ(c.Rows[1], (SupplyCurveChart::Row{0, 50, 40}));
    EXPECT_EQ(c.Rows[2], (SupplyCurveChart::Row{20, 20, 20}));
    EXPECT_EQ(c.XTitle, "Utetemp [°C]");
    EXPECT_EQ(c.YTitle, "Framledningstemp [°C]");
    // Each constant end adds a row 5 degrees further out, at -23 and 25 °C, with the end's values
    // repeated so that the chart shows a flat piece. Showing the return changes the axis title;
    // the rows hold the return temperature either way.
    s->FrRadCurvLowConst = s->FrRadCurvHighConst = s->FrRadCurvReturShow = 1;
    c = s->FramledningChart(true);
    ASSERT_EQ(c.Rows.size(), 5u);  // N + 2, one more for each constant end
    EXPECT_EQ(c.Rows.front(), (SupplyCurveChart::Row{-23, 70, 60}));
    EXPECT_EQ(c.Rows.back(), (SupplyCurveChart::Row{25, 20, 20}));
    EXPECT_EQ(c.YTitle, "Fram/Returledningstemp [°C]");
    // The other curve has its own break points and options, so the settings above add nothing to
    // its two end rows.
    EXPECT_EQ(s->FramledningChart(false).Rows.size(), 2u);
}

TEST(UnitCharacteristic, WithoutPointsBetweenAndOutsideTheLimits) {
    PrimärEnergiUnits u;
    // Without set points the characteristic is one straight line between the two limits: at 0,
    // halfway from -20 to 20, power is (10 + 30) / 2 = 20 and efficiency (2 + 4) / 2 = 3. Outside
    // the limits the power is 0, while the efficiency stays at that of the nearer end.
    u.NrOfSetPointE = 0;
    u.MinTempE = -20, u.MaxTempE = 20, u.MinPower = 10, u.MaxPower = 30, u.MinEffi = 2, u.MaxEffi = 4;
    double p = 0, e = 0;
    Primärenergi::FindTemp(0, u, p, e);
    EXPECT_DOUBLE_EQ(p, 20);
    EXPECT_DOUBLE_EQ(e, 3);
    Primärenergi::FindTemp(25, u, p, e);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(e, 4);
    Primärenergi::FindTemp(-25, u, p, e);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(e, 2);
    // -999 stands for a limit that is not set. With the low limit gone no line can be drawn, so
    // the low end's values hold except exactly at the high limit.
    u.MinTempE = -999;  // one limit: the high end only at that limit
    Primärenergi::FindTemp(20, u, p, e);
    EXPECT_EQ(p, 30);
    Primärenergi::FindTemp(0, u, p, e);
    EXPECT_EQ(p, 10);
    // With neither limit set, the low end's power and efficiency hold at every temperature tried,
    // and the power no longer drops to 0.
    u.MaxTempE = -999;
    Primärenergi::FindTemp(50, u, p, e);
    EXPECT_EQ(p, 10);
    EXPECT_EQ(e, 2);
}

TEST(UnitCharacteristic, WithPointsPiecewiseLinearAndZeroOutside) {
    PrimärEnergiUnits u;
    u.MinTempE = -20, u.MaxTempE = 20, u.MinPower = 10, u.MaxPower = 30, u.MinEffi = 2, u.MaxEffi = 4;
    u.NrOfSetPointE = 2;
    // Two set points at the same temperature form a step. Power rises there from 12 to 14 while
    // efficiency falls from 3 to 2.5, so taking either row whole would give one of the two wrong.
    u.TempE(1) = 0, u.POwer(1) = 12, u.Effi(1) = 3;
    u.TempE(2) = 0, u.POwer(2) = 14, u.Effi(2) = 2.5f;
    double p = 0, e = 0;
    Primärenergi::FindTemp(-10, u, p, e);  // between row 0 (−20) and row 1 (0)
    EXPECT_DOUBLE_EQ(p, 11);
    EXPECT_DOUBLE_EQ(e, 2.5);
    Primärenergi::FindTemp(0, u, p, e);  // two rows at 0: the highest of each
    EXPECT_DOUBLE_EQ(p, 14);
    EXPECT_DOUBLE_EQ(e, 3);
    Primärenergi::FindTemp(10, u, p, e);  // row 2 (0) to the high end (20)
    EXPECT_DOUBLE_EQ(p, 22);
    EXPECT_DOUBLE_EQ(e, 3.25);
    // Above the high limit the efficiency is 2 here, while the same limits without set points give
    // 4.
    Primärenergi::FindTemp(21, u, p, e);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(e, 2);
    // Gives the efficiency alone, the same as the full lookup at that temperature.
    Primärenergi::FindEffekt(10, u, e);
    EXPECT_DOUBLE_EQ(e, 3.25);
    u.NrOfSetPointE = 256;
    EXPECT_THROW(Primärenergi::FindTemp(0, u, p, e), RangeError);
}

TEST(UnitCharacteristic, FindTempPLooksUpAtTheCircuitsSupplyTemperature) {
    auto s = std::make_unique<Primärenergi>();
    PrimärEnergiUnits u;
    u.NrOfSetPointE = 0;
    // Between 20 and 80 °C this characteristic gives a power of the temperature minus 20, so each
    // result tells which temperature was looked up: 45 gives 25, 60 gives 40 and 30 gives 10.
    u.MinTempE = 20, u.MaxTempE = 80, u.MinPower = 0, u.MaxPower = 60, u.MinEffi = 1, u.MaxEffi = 1;
    double p = -1, e = -1;
    // Power type 2 looks up at the supply temperature of the circuit in the second argument, 1 for
    // radiators and 2 for hot water. The first argument is the outdoor temperature, from which the
    // radiator supply is found.
    u.PowerType = 2;
    s->FindTempP(1, 1, u, p, e);  // radiator supply at 1 °C is 45
    EXPECT_DOUBLE_EQ(p, 25);
    s->FindTempP(1, 2, u, p, e);  // hot water at 60 °C
    EXPECT_DOUBLE_EQ(p, 40);
    // -1 is no possible result here, so finding it again shows that an unknown circuit, or power
    // type 3 below, leaves the caller's values as they were.
    p = -1;
    s->FindTempP(1, 7, u, p, e);  // no such circuit
    EXPECT_EQ(p, -1);
    u.PowerType = 0;
    s->FindTempP(30, 1, u, p, e);  // at the outdoor temperature
    EXPECT_DOUBLE_EQ(p, 10);
    p = -1;
    u.PowerType = 3;
    s->FindTempP(30, 1, u, p, e);
    EXPECT_EQ(p, -1);
}

// ---- month values, combined figures, maximum powers ----

TEST(EnergyMonthCal, MonthsAddUpToTheYear) {
    auto s = SetWithUnits(1);
    // A year value without month values can't be shared in proportion, so each month gets a
    // twelfth: 1200 / 12 = 100.
    s->Energy(0, 0, 3, 1, 1200);  // months all zero: spread evenly
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(s->EnergyMonth_CAL(0, 0, 3, 1, m), 100) << m;

    s->Energy(1, 2, 1, 1, 8);
    // The stored month values are weights, not energies. They add up to 4 against a year value of
    // 8, so each is doubled: 1, 1 and 2 become 2, 2 and 4, and the months add up to the year
    // again.
    s->EnergyMonth(1, 2, 1, 1, 1, 1), s->EnergyMonth(1, 2, 1, 1, 2, 1), s->EnergyMonth(1, 2, 1, 1, 3, 2);
    const float expected[] = {2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    float sum = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_FLOAT_EQ(s->EnergyMonth_CAL(1, 2, 1, 1, m), expected[m - 1]) << m;
        sum += s->EnergyMonth_CAL(1, 2, 1, 1, m);
    }
    EXPECT_FLOAT_EQ(sum, 8);

    // Kinds 4 and 5 have no stored energy here. They are worked out from kind 3's 100 a month:
    // times the price of 2 gives 200, times the CO2 figure of 0.5 gives 50.
    s->Unit(1)->Price.SetValue(2);
    s->Unit(1)->FuelCO2 = 0.5f;
    EXPECT_FLOAT_EQ(s->EnergyMonth_CAL(0, 0, 4, 1, 5), 200);  // cost from kind 3
    EXPECT_FLOAT_EQ(s->EnergyMonth_CAL(0, 0, 5, 1, 5), 50);   // CO2 from kind 3
    // A kind outside 1 to 5 gives this number back, while a unit number outside the table throws.
    EXPECT_EQ(s->EnergyMonth_CAL(0, 0, 6, 1, 5), -9999999);
    EXPECT_EQ(s->EnergyMonth_CAL(0, 0, 0, 1, 5), -9999999);
    EXPECT_THROW(s->EnergyMonth_CAL(0, 0, 1, 26, 5), RangeError);
}

TEST(CombinedFigures, GroupsByKindFuelAndSortNumber) {
    auto s = SetWithUnits(3);
    PrimärEnergiUnits& a = *s->Unit(1);
    a.Heater_Nr = 10, a.FuelNr = 3;  // groups 0, −1, −2 and 10
    // A sort number of -1 keeps the unit out of the sums, so group 4 below gets unit 3's 30 + 3 =
    // 33 without unit 2's 22.
    s->Unit(2)->Heater_Nr = 4, s->Unit(2)->SortNr = -1;  // adds nothing
    s->Unit(3)->Heater_Nr = 4;
    // Each unit has its own amounts, 10, 20 and 30 by day and 1, 2 and 3 by night, so a sum shows
    // which units went into it: 40 can only be units 1 and 3.
    for (int u = 1; u <= 3; ++u) {
        s->Energy(1, 1, 2, u, 10.0f * u);  // day part
        s->Energy(2, 1, 2, u, 1.0f * u);   // night part
    }
    // No unit belongs to group 7, so this value would stay if the table were just added to.
    s->CombinedCell(7, 1, 1, 2) = 99;  // cleared first
    s->set_Combined();
    EXPECT_EQ(s->Combined(0, 1, 1, 2), 40);  // 10 + 30
    EXPECT_EQ(s->Combined(0, 1, 2, 2), 4);
    EXPECT_EQ(s->Combined(0, 1, 0, 2), 44);  // day plus night
    EXPECT_EQ(s->Combined(-1, 1, 0, 2), 11);
    EXPECT_EQ(s->Combined(-2, 1, 0, 2), 11);
    EXPECT_EQ(s->Combined(10, 1, 0, 2), 11);
    EXPECT_EQ(s->Combined(4, 1, 0, 2), 33);
    EXPECT_EQ(s->Combined(7, 1, 1, 2), 0);

    // Another set's figures from the main set's energies.
    auto other = SetWithUnits(0);
    // The empty set has no units of its own; the figures are formed from the given set's units and
    // land in this one.
    other->set_Combined(s.get());
    EXPECT_EQ(other->Combined(0, 1, 0, 2), 44);

    // A unit of kind 0 counts once in all units, not again as its kind.
    s->Unit(3)->Heater_Nr = 0;
    s->set_Combined();
    EXPECT_EQ(s->Combined(0, 1, 0, 2), 44);

    s->Unit(3)->Heater_Nr = 26;  // outside the groups: refused before anything changes
    // The old total of 44 must survive the refusal, so all heater numbers have to be checked
    // before the table is cleared.
    EXPECT_THROW(s->set_Combined(), RangeError);
    EXPECT_EQ(s->Combined(0, 1, 0, 2), 44);
}

TEST(CombinedFigures, MaximumElectricPowerAndSummedTotalPower) {
    auto s = SetWithUnits(2);
    PrimärEnergiUnits& cells = *s->Unit(1);
    cells.Heater_Nr = 14;
    cells.MaxPower_Electric(0) = 5, cells.MaxPower_Electric(1) = 7;
    cells.MaxPower_Tot(0, 0) = 100;
    PrimärEnergiUnits& boiler = *s->Unit(2);
    boiler.MaxPower_Electric(0) = 3, boiler.MaxPower_Electric(1) = 9;
    boiler.MaxPower_Tot(0, 0) = 4, boiler.MaxPower_Tot(2, 3) = 6;
    // Electric power is the largest value among the units for each index, not their sum: 5 of 5
    // and 3, 9 of 7 and 9. Total power is added up instead, leaving out units with heater number
    // 14, or the first cell would be 104.
    s->Set_MaxElectricalPower();
    EXPECT_EQ(s->MaxPower_Electric(0), 5);
    EXPECT_EQ(s->MaxPower_Electric(1), 9);
    EXPECT_EQ(s->MaxPower_Tot(0, 0), 4);  // the solar cells are not summed
    EXPECT_EQ(s->MaxPower_Tot(2, 3), 6);

    // Lowering the count takes the boiler out of the calculation. The total powers of 4 and 6 from
    // the first run must go back to 0, and the electric maximum must fall from 9 to 7, so both
    // tables start afresh at each call.
    s->UnitNr = 1;  // only the solar-cell unit
    s->Set_MaxElectricalPower();
    EXPECT_EQ(s->MaxPower_Electric(1), 7);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(s->MaxPower_Tot(i, j), 0);
}

// ---- solar cells and electric heating ----

TEST(SolarCellSettings, IndexMapOfSolcellerProd) {
    // Indexes 0 to 11 are single settings. After them come three blocks of 25, one entry per unit:
    // radiators from 12, ventilation from 37 and hot water from 62, so unit 25's hot water is
    // index 86, the last one.
    auto s = SetWithUnits(0);
    // Write each index's own number and read it back through the field it maps to.
    for (int i = 0; i <= 86; ++i) s->Solceller_Prod_(i, static_cast<float>(i + 100));
    EXPECT_EQ(s->Solceller_Export, 100);
    EXPECT_EQ(s->Solceller_YearAcumulate, 101);
    EXPECT_EQ(s->Solceller_ProdToLight_U, 102);
    EXPECT_EQ(s->Solceller_ProdToAux_B, 105);
    EXPECT_EQ(s->Solceller_ProdToCool_A, 108);
    EXPECT_EQ(s->Solceller_ProdToFan, 110);
    EXPECT_EQ(s->Solceller_UseAllHeater, 111);
    EXPECT_EQ(s->Solceller_ProdToRad(1), 112);
    EXPECT_EQ(s->Solceller_ProdToRad(25), 136);
    EXPECT_EQ(s->Solceller_ProdToVent(1), 137);
    EXPECT_EQ(s->Solceller_ProdToVent(25), 161);
    EXPECT_EQ(s->Solceller_ProdToHotWater(1), 162);
    EXPECT_EQ(s->Solceller_ProdToHotWater(25), 186);
    // The lists count from 1, so entry 0 has no index and stays untouched.
    EXPECT_EQ(s->Solceller_ProdToRad(0), 0);
    // Indexes 5 and 8 are left out because they read back inverted: a stored 0 gives -1 and any of
    // the other values tried gives 0. The stored field itself is not inverted, as the 105 and 108
    // above show.
    for (int i = 0; i <= 86; ++i)
        if (i != 5 && i != 8) {
            EXPECT_EQ(s->Solceller_Prod(i), i + 100) << i;
        }
    EXPECT_EQ(s->Solceller_Prod(5), 0);  // inverted reads
    EXPECT_EQ(s->Solceller_Prod(8), 0);
    s->Solceller_Prod_(5, 0);
    EXPECT_EQ(s->Solceller_Prod(5), -1);
    s->Solceller_Prod_(5, 1);
    EXPECT_EQ(s->Solceller_Prod(5), 0);

    s->Solceller_Prod_(12, 2.5f);  // halves to even
    EXPECT_EQ(s->Solceller_ProdToRad(1), 2);
    EXPECT_EQ(s->Solceller_Prod(12), 2);
    s->Solceller_Prod_(11, 4);
    EXPECT_EQ(s->Solceller_UseAllHeater, 4);
    // Above the last index a read gives -1 and a write is ignored, while a negative index throws
    // in both directions.
    EXPECT_EQ(s->Solceller_Prod(87), -1);
    s->Solceller_Prod_(87, 3);  // no effect
    EXPECT_THROW(s->Solceller_Prod(-1), RangeError);
    EXPECT_THROW(s->Solceller_Prod_(-1, 1), RangeError);

    // With no electric units in the set, every share from index 2 on goes back to 0. The first two
    // indexes are settings, not shares, and are kept.
    s->Calc_SolarCellDistrub();
    EXPECT_EQ(s->Solceller_Export, 100);  // kept
    EXPECT_EQ(s->Solceller_YearAcumulate, 101);
    for (int i = 2; i <= 86; ++i)
        if (i != 5 && i != 8) {
            EXPECT_EQ(s->Solceller_Prod(i), 0) << i;
        }
    EXPECT_EQ(Primärenergi::GetSolarEl_OfUser(1), 0);
}

TEST(SolarCellSettings, FindsSolarCellAndElectricUnitsAndTheirUses) {
    auto s = SetWithUnits(4);
    EXPECT_FALSE(s->SolarcellExist());
    EXPECT_EQ(s->SolarcellNr, 0);
    s->Unit(2)->Heater_Nr = 14;
    s->Unit(4)->Heater_Nr = 14;
    // The call also refreshes the count and the list of unit numbers, so it has to come before
    // they are read. The list holds the units' places in the set, in order: 2 and 4.
    EXPECT_TRUE(s->SolarcellExist());
    EXPECT_EQ(s->SolarcellNr, 2);
    EXPECT_EQ(s->SolarcellId(1), 2);
    EXPECT_EQ(s->SolarcellId(2), 4);

    PrimärEnergiUnits& el = *s->Unit(3);
    // Fuel number 3 makes a unit electric. Ventilation is turned off to show that a use the unit
    // does not serve gets no entry.
    el.FuelNr = 3, el.DoRad = 1, el.DoVent = 0, el.DoWater = 1;
    EXPECT_TRUE(s->ElectricHeatExist());
    EXPECT_EQ(s->ElectricHeatUnitNr, 1);
    EXPECT_EQ(s->ElectricHeatUnitId(1), 3);
    // Builds a table with one row for each electric unit and use: column 0 is the unit, column 1
    // the use, with 1 for radiators, 2 for ventilation and 3 for hot water. Here that gives (3, 1)
    // and (3, 3).
    ASSERT_EQ(s->Solceller_Use_HeatMax(), 2);
    EXPECT_EQ(s->SolarHeatUse(1, 0), 3);
    EXPECT_EQ(s->SolarHeatUse(1, 1), 1);
    EXPECT_EQ(s->SolarHeatUse(2, 0), 3);
    EXPECT_EQ(s->SolarHeatUse(2, 1), 3);
    // The row number leads through the table to the share: row 1 is unit 3's radiators and gives
    // 5, row 2 its hot water and gives 7.
    s->Solceller_ProdToRad(3, 5), s->Solceller_ProdToHotWater(3, 7);
    EXPECT_EQ(s->Solceller_Use_HeatGet(1), 5);
    EXPECT_EQ(s->Solceller_Use_HeatGet(2), 7);
    EXPECT_EQ(s->Solceller_Use_HeatGet(3), 0);  // no such entry

    // A full list of electric units serving all three uses fits the table.
    auto full = SetWithUnits(25);
    // New units serve all three uses, so 25 units give 25 × 3 = 75 rows, the last of them unit 25
    // with use 3.
    for (int u = 1; u <= 25; ++u) full->Unit(u)->FuelNr = 3;
    EXPECT_EQ(full->Solceller_Use_HeatMax(), 75);
    EXPECT_EQ(full->SolarHeatUse(75, 0), 25);
    EXPECT_EQ(full->SolarHeatUse(75, 1), 3);
}

TEST(SolarCellSettings, SumsAddUp) {
    auto s = SetWithUnits(0);
    // Adds to what is there already, so the two calls give 2.5 + 1 = 3.5.
    s->SolarCellEnergy_Add(1, 2.5f);
    s->SolarCellEnergy_Add(1, 1);
    s->SolarCellEnergysVärme_Add(2, 4);
    s->ElecticHeat_Add(0, 3, 6);
    EXPECT_EQ(s->SolarCellEnergy(1), 3.5f);
    EXPECT_EQ(s->SolarCellEnergysVärme(2), 4);
    // The const view picks the reading form of the accessor, which has the same name as the
    // writable one.
    EXPECT_EQ(std::as_const(*s).ElecticHeat(0, 3), 6);
    s->Zero();  // clears the solar-cell energy and electric heat, not the heat part
    EXPECT_EQ(s->SolarCellEnergy(1), 0);
    EXPECT_EQ(std::as_const(*s).ElecticHeat(0, 3), 0);
    EXPECT_EQ(s->SolarCellEnergysVärme(2), 4);
}

// ---- copying and swapping ----

TEST(CopyOfSet, CopiesSettingsUnitsCurvesAndTheFirstFourZones) {
    // Eight units and, further down, six zones go past what the copy takes of the zone tables,
    // which is zones 1 to 4 and units 1 to 5. This makes both edges visible.
    auto from = SetWithUnits(8);
    auto to = SetWithUnits(2);
    from->Advanced = 1, from->MaxType = 7, from->SamePrimEnergi = 1, from->UseZone = 1;
    from->FrRadCurv(2, 200) = 33, from->FrVentCurvFrBryt = 3, from->FrWaterFram = 55;
    from->Unit(5)->Name = "pellets";
    from->NrOfUnits = 8, from->Solceller_Export = 1;
    from->ZoneNrOf(6);
    for (int z = 1; z <= 6; ++z) {
        from->ZoneName(z, "from " + std::to_string(z));
        from->ZoneSize(z, 2) = 0.1f * z;
        for (int u = 1; u <= 8; ++u) from->ZoneCrossValue(z, 1, u) = 1;
    }
    // These two values lie just outside the copied range, in zone 5 and at unit 6, and must still
    // be there afterwards.
    to->ZoneName(5, "kept"), to->ZoneCrossValue(1, 1, 6) = 7;
    ScriptedUserDialogs ui;
    to->CopyOf(*from, ui);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(to->UnitNr, 8);
    EXPECT_EQ(to->NrOfUnits, 1);  // not copied
    EXPECT_EQ(to->Solceller_Export, 0);
    EXPECT_EQ(to->Advanced, 1);
    EXPECT_EQ(to->MaxType, 7);
    EXPECT_EQ(to->SamePrimEnergi, 1);
    EXPECT_EQ(to->UseZone, 1);
    EXPECT_EQ(to->FrRadCurv(2, 200), 33);
    EXPECT_EQ(to->FrVentCurvFrBryt, 3);
    EXPECT_EQ(to->FrWaterFram, 55);
    EXPECT_EQ(to->Unit(5)->Name, "pellets");
    EXPECT_NE(to->Unit(5), from->Unit(5));  // own copies of the units
    // The zone count is copied as it is, 6, although the contents of zones 5 and 6 remain the
    // target's own.
    EXPECT_EQ(to->ZoneNrOf(), 6);
    EXPECT_EQ(to->ZoneName(4), "from 4");
    EXPECT_EQ(to->ZoneName(5), "kept");
    EXPECT_FLOAT_EQ(to->ZoneSize(4, 2), 0.4f);
    EXPECT_EQ(to->ZoneSize(5, 2), 0);
    EXPECT_EQ(to->ZoneCrossValue(1, 1, 5), 1);
    EXPECT_EQ(to->ZoneCrossValue(1, 1, 6), 7);  // units 6..8 keep the target's

    // Onto itself: nothing changes.
    to->CopyOf(*to, ui);
    EXPECT_EQ(to->Unit(5)->Name, "pellets");
    EXPECT_TRUE(ui.said().empty());
}

TEST(CopyOfSet, MissingSourceUnitIsReportedAndReplaced) {
    auto from = SetWithUnits(3);
    from->Unit(3)->Name = "old";
    // Empties slot 3 while the unit count stays 3, so the copy meets a counted unit that is not
    // there.
    from->Unit(3, nullptr);
    auto to = SetWithUnits(3);
    to->Unit(3)->Name = "target's";
    ScriptedUserDialogs ui;
    to->CopyOf(*from, ui);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("Unit nr 3 do not exist!"), std::string::npos);
    // The copy also changes the source: a default unit is put into its empty slot, and the target
    // gets its own copy of that unit. The name "old" does not return on either side.
    ASSERT_TRUE(from->Unit(3));
    EXPECT_EQ(from->Unit(3)->Name, PrimärEnergiUnits{}.Name);
    EXPECT_EQ(to->Unit(3)->Name, PrimärEnergiUnits{}.Name);  // the target's unit 3 is not kept
    EXPECT_NE(to->Unit(3), from->Unit(3));
}

// A whole set copied over one that already holds units takes most of them
// in place (EnergySupplySet's assignment); the result must still be the
// source's, the source untouched, and nothing of the target's left over,
// also when the target had more units and patterns than the source.
TEST(CopyOfSet, ASetAssignedOverALargerOneEqualsTheSourceAndLeavesItAlone) {
    ScriptedUserDialogs ui;
    auto source = SetWithUnits(3);
    source->Unit(1)->Name = "pellets", source->Unit(1)->BrineTemp = 4;
    source->Unit(2)->Name = "heat pump", source->Unit(2)->COPBrineLowHeatCircLow = 2.5f;
    source->Unit(3)->Name = "oil", source->Unit(3)->OutdoorTempMin = -12;
    source->NrOfUnits = 3, source->UseZone = 1, source->FrWaterFram = 55;
    source->ZoneCrossValue(2, 1, 3) = 1;
    source->SetNew_DayTimeControlPattern(0, "nights", ui);
    const auto sourceBefore = std::make_unique<Primärenergi>(*source);
    // The addresses are kept because equal values alone would not show whether the assignment had
    // moved or replaced the source's units.
    std::vector<const PrimärEnergiUnits*> sourceUnits;
    for (int i = 1; i <= 3; ++i) sourceUnits.push_back(source->Unit(i).get());

    // The list is filled by push_back because unique pointers can't be copied out of a braced
    // list.
    const std::vector<std::unique_ptr<Primärenergi>> targets = [] {
        std::vector<std::unique_ptr<Primärenergi>> t;
        t.push_back(SetWithUnits(8));  // more units than the source
        t.push_back(SetWithUnits(3));  // as many
        t.push_back(SetWithUnits(1));  // fewer
        return t;
    }();
    for (const auto& target : targets) {
        SCOPED_TRACE(testing::Message() << target->UnitNr << " units before");
        for (int i = 1; i <= target->UnitNr; ++i) {
            target->Unit(i)->Name = "target's " + std::to_string(i);
            target->Unit(i)->BrineTemp = -7, target->Unit(i)->OutdoorTempMax = 30;
        }
        target->NrOfUnits = target->UnitNr, target->FrWaterFram = 80;
        // Values at places where the source holds something else or nothing, here also at unit 8,
        // which the source does not have. The three patterns likewise stand against the source's
        // one.
        target->ZoneCrossValue(2, 1, 3) = 2, target->ZoneCrossValue(1, 2, 8) = 1;
        for (int p = 0; p < 3; ++p) target->SetNew_DayTimeControlPattern(0, "target's pattern", ui);
        const PrimärEnergiUnits* firstBefore = target->Unit(1).get();

        *target = *source;
        EXPECT_TRUE(*target == *source);
        EXPECT_TRUE(*source == *sourceBefore);
        EXPECT_EQ(target->UnitNr, 3);
        EXPECT_EQ(target->DayTimeControlPattern_NrOf, 1);
        EXPECT_EQ(target->ZoneCrossValue(1, 2, 8), 0);
        for (int i = 4; i <= 8; ++i) EXPECT_FALSE(target->Unit(i)) << i;  // the target's extra units are gone
        EXPECT_EQ(target->Unit(1).get(), firstBefore);                      // taken in place
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(source->Unit(i).get(), sourceUnits[static_cast<std::size_t>(i - 1)]);
            EXPECT_NE(target->Unit(i), source->Unit(i));
        }
        // The copy is the target's own: changing it leaves the source as it was.
        target->Unit(2)->Name = "changed";
        // The control patterns must be separate copies as well; a shared one would change the
        // source here.
        target->DayTimeControlPattern(1)->New_DayTimeControlPattern("changed");
        EXPECT_TRUE(*source == *sourceBefore);
    }
}

// CopyOf over a set with more units: unit 1 takes the copy in place, the
// target's units beyond the source's count are gone, the source is as it was.
TEST(CopyOfSet, OverALargerSetKeepsNoneOfItsExtraUnitsAndLeavesTheSourceAlone) {
    auto from = SetWithUnits(3);
    for (int i = 1; i <= 3; ++i) from->Unit(i)->Name = "from " + std::to_string(i), from->Unit(i)->BrineTemp = 1.5f * i;
    from->Advanced = 1, from->FrWaterRetur = 35;
    // A full copy taken before the call, so that both a change made by CopyOf and one made later
    // through the target would be found.
    const auto fromBefore = std::make_unique<Primärenergi>(*from);
    auto to = SetWithUnits(8);
    for (int i = 1; i <= 8; ++i) to->Unit(i)->Name = "to " + std::to_string(i), to->Unit(i)->BrineTemp = -3;
    // The address of unit 1 is compared afterwards to tell a unit that took the values over from
    // one that was replaced.
    const PrimärEnergiUnits* firstBefore = to->Unit(1).get();
    ScriptedUserDialogs ui;
    to->CopyOf(*from, ui);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_TRUE(*from == *fromBefore);
    EXPECT_EQ(to->UnitNr, 3);
    EXPECT_EQ(to->Unit(1).get(), firstBefore);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(to->Unit(i));
        EXPECT_NE(to->Unit(i), from->Unit(i));
        // The unit's filed values (its zone shares are left at 0 by design).
        EXPECT_EQ(to->Unit(i)->Name, from->Unit(i)->Name);
        EXPECT_EQ(to->Unit(i)->BrineTemp, from->Unit(i)->BrineTemp);
        EXPECT_TRUE(to->Unit(i)->Fuel == from->Unit(i)->Fuel);
        EXPECT_TRUE(to->Unit(i)->Price == from->Unit(i)->Price);
    }
    for (int i = 4; i <= 8; ++i) EXPECT_FALSE(to->Unit(i)) << i;
    EXPECT_EQ(to->Advanced, 1);
    EXPECT_EQ(to->FrWaterRetur, 35);
    to->Unit(2)->Name = "changed";
    EXPECT_TRUE(*from == *fromBefore);
}

TEST(SwitchUnitTest, SwapsWithinNrOfUnitsOnly) {
    auto s = SetWithUnits(3);
    // Three units exist but the limit is set to 2, so a swap with unit 3 must be refused although
    // its slot is filled.
    s->NrOfUnits = 2;
    auto a = s->Unit(1), b = s->Unit(2), c = s->Unit(3);
    s->ZoneCrossValue(1, 1, 1) = 1;
    // Equal numbers, 0, a number above the limit and a negative one are all ignored without an
    // error.
    for (auto [i, j] : {std::pair{2, 2}, {0, 1}, {1, 3}, {-1, 2}}) {
        s->SwitchUnit(i, j);
        EXPECT_EQ(s->Unit(1), a);
        EXPECT_EQ(s->Unit(2), b);
        EXPECT_EQ(s->Unit(3), c);
    }
    s->SwitchUnit(2, 1);
    EXPECT_EQ(s->Unit(1), b);
    EXPECT_EQ(s->Unit(2), a);
    EXPECT_EQ(s->ZoneCrossValue(1, 1, 1), 1);  // stays with the position
}

// ---- heat-system texts and heat-pump test points ----

TEST(HeatSystemTexts, TableAndUnknownNumbers) {
    struct Row {
        double type;
        const char *text, *textX, *sort;
    };
    // The columns are the number, its text in the first list, its text in the second list and the
    // unit of its amounts. The two lists number the types differently: 7 is "Solceller" in one and
    // "Oljepanna" in the other.
    const Row rows[] = {
        {-1, "15", "15", "15"},
        {0, "Bergvärmepump", "Egen typ", "kWh/kWh"},
        {3, "Flispanna", "Fjärrvärme", "m³/MWh"},
        {7, "Solceller", "Oljepanna", "kWh/kWh"},
        {10, "Pelletspanna", "Solfångare", "m³/MWh"},
        {13, "Vedpanna", "Luftluftsvärmepump", "m³/MWh"},
        {14, "Vindkraft", "-", "kWh/kWh"},
        {15, "Egen typ", "-", "Egen typ"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetHeatSystemText(r.type), r.text) << r.type;
        EXPECT_EQ(GetHeatSystemTextX(r.type), r.textX) << r.type;
        EXPECT_EQ(GetHeatSystemSortText(r.type), r.sort) << r.type;
    }
    // An unknown number does not throw but comes back inside a text in angle brackets. That goes
    // for numbers past either end and for fractions such as 2.5.
    EXPECT_EQ(GetHeatSystemTextX(16), "<GetHeatSystemText:16>");
    EXPECT_EQ(GetHeatSystemText(-2), "<GetHeatSystemText:-2>");
    EXPECT_EQ(GetHeatSystemSortText(16), "<GetHeatSystemSortText:16>");
    EXPECT_EQ(GetHeatSystemText(2.5), "<GetHeatSystemText:2.5>");
}

TEST(HeatPumpTestPoints, NewListAndNewPointCount) {
    HEATPUMP_EN_ALL_Class list;
    EXPECT_EQ(list.PointsNr, 2);
    EXPECT_EQ(list.PowerControl, 1);
    ASSERT_TRUE(list.Point(0) && list.Point(1));
    EXPECT_EQ(list.Point(1)->HeatCarrierTemp, 45);
    EXPECT_EQ(list.Point(1)->Name, "(B0/45)");
    EXPECT_EQ(list.Point(1)->Standard, "EN 255");
    EXPECT_NEAR(list.Point(0)->COP, 4.806, 1e-3);
    // Indexes run from 0 up to and including the point count. The slot at the count itself is
    // empty but may be asked for; the one after it throws. With a count of 0, index 0 is thus
    // still allowed and index 1 is not.
    EXPECT_FALSE(list.Point(2));
    EXPECT_THROW(list.Point(3), RangeError);

    list.Point(0)->HeatPower = 20;  // COP is stored, not derived
    EXPECT_NEAR(list.Point(0)->COP, 4.806, 1e-3);
    // A new count replaces all points with default ones instead of keeping the first two, so the
    // heat power of 20 set above is gone.
    list.SetNewPointNr(5);
    EXPECT_EQ(list.PointsNr, 5);
    EXPECT_EQ(*list.Point(0), HEATPUMP_EN_Class{});
    EXPECT_TRUE(list.Point(4));
    EXPECT_FALSE(list.Point(5));
    list.SetNewPointNr(0);
    EXPECT_EQ(list.PointsNr, 0);
    EXPECT_FALSE(list.Point(0));
    EXPECT_THROW(list.Point(1), RangeError);

    HEATPUMP_EN_Class a, b;
    // The values set here differ from a new point's, so the comparison after the copy would fail
    // if one of them were left out.
    b.BrineTemp = -5, b.Name = "(B-5/35)", b.Standard = "EN 14511", b.COP = 3;
    a.CopyOf(b);
    EXPECT_EQ(a, b);
}

}  // namespace
