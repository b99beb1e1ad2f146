// The energy-supply set over a stand-in unit with a plain capacity: the unit
// list, the energy store and its derived kinds, combining sets, zones and
// patterns, the matrix and table operations, and the distribution of a class's
// demand, checked against hand calculations and by conservation of heat.
#include "model/supply/EnergySupplySet.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace kd7;

namespace {

// What the stand-in's operation is handed besides the matrices.
struct FakeContext {
    int runs = 0;
};

struct FakePrice {
    float v = 1;
    float Value() const { return v; }
    bool operator==(const FakePrice&) const = default;
};

// Covers the offered demand use by use within `capacity` per day part, at an efficiency.
struct FakeUnit {
    std::string Name = "standard";
    std::int16_t Use = 1, Heater_Nr = 1, Heater_TypeNr = 1, LimitedPowerType = 0;
    float FuelCO2 = 0, SolarOptimation = 0, AcumulatedEnergy = 0;
    float LimitedPower = 0, LimitedPowerTypeData = 0, LimitedPowerTemp = -1;
    float capacity = 1e30f, efficiency = 1;
    float solar = 0;  // solar-cell production per period
    int electricZeroed = 0, powerZeroed = 0, calls = 0;
    FakePrice price{};
    const FakePrice& Price() const { return price; }
    float SolCellEnergy(int period, int /*t*/) const { return solar * static_cast<float>(period + 1); }
    void MaxPower_Electric_Zero() { ++electricZeroed; }
    void PowerMaxZero() { ++powerZeroed; }
    void CopyOf(const FakeUnit& o) { *this = o; }
    void CalcForTemp(FakeContext& ctx, int, EnergyMatrix& demand, EnergyMatrix& delivered, EnergyMatrix& used,
                     float&) {
        ++calls;
        ++ctx.runs;
        for (int d = 1; d <= 2; ++d) {
            float left = capacity;
            for (int j = 1; j <= 3; ++j) {
                const float take = std::min(std::max(demand(d, j), 0.0f), left);
                delivered(d, j) = take;
                used(d, j) = take / efficiency;
                demand(d, j) -= take;
                left -= take;
            }
        }
    }
    bool operator==(const FakeUnit&) const = default;
};

class TestSet : public EnergySupplySet<TestSet, FakeUnit> {
public:
    using EnergySupplySet::EnergySupplySet;
};

// The hour tables of one run: every class 10 day hours and 14 night hours,
// month 1 holding all of it.
struct Hours {
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> dayPart{}, climate{};
    DynArray<float, 3> monthShare{{{{0, 2}, {0, 12}, {-100, 101}}}};
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> operating{};
    Hours() {
        for (int t = -100; t <= 100; ++t) {
            dayPart(1, t) = 10, dayPart(2, t) = 14;
            climate(1, t) = 20, climate(2, t) = 28;
            monthShare(0, 1, t) = 1;
        }
        operating(0, 0) = 1;
    }
    DistributionHours view(std::int16_t mode = 0) const {
        return DistributionHours{dayPart, climate, monthShare, operating, mode};
    }
};

struct Tables {
    HeatGenTable kvi{};
    UnitClassTable classResults{};
    UncoveredTable uncovered{};
    SupplyClassTables view() { return SupplyClassTables{kvi, classResults, uncovered}; }
};

// A set of n units with the given capacities, energies cleared.
TestSet SetOf(std::vector<float> capacities, Tables& tables) {
    TestSet s;
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        test::AppendDefaultUnit(s);
        s.Unit(static_cast<int>(i + 1))->capacity = capacities[i];
    }
    s.ClearEnergy(tables.uncovered);
    return s;
}

EnergyMatrix Matrix(float r1, float v1, float w1, float r2 = 0, float v2 = 0, float w2 = 0) {
    EnergyMatrix m;
    m(1, 1) = r1, m(1, 2) = v1, m(1, 3) = w1, m(2, 1) = r2, m(2, 2) = v2, m(2, 3) = w2;
    return m;
}

// ---- unit list ----

TEST(EnergySupplySet, NewSetHoldsACopyOfTheStandardUnitButCountsNone) {
    FakeUnit standard;
    standard.Name = "district heating";
    const TestSet s(standard);
    EXPECT_EQ(s.UnitNr, 0);
    EXPECT_EQ(s.NrOfUnits, 1);
    ASSERT_TRUE(s.Unit(1));
    EXPECT_EQ(*s.Unit(1), standard);
    EXPECT_FALSE(s.Unit(2));
    EXPECT_FALSE(s.Sufficient());
    EXPECT_THROW(s.Unit(26), RangeError);
    EXPECT_THROW(s.Unit(-1), RangeError);
}

TEST(EnergySupplySet, ListOperationsKeepThePriorityOrder) {
    TestSet s;
    for (int i = 0; i < 3; ++i) test::AppendDefaultUnit(s);
    EXPECT_EQ(s.Unit(3)->Name, "new system nr 3");
    auto a = s.Unit(1), b = s.Unit(2), c = s.Unit(3);
    auto x = std::make_shared<FakeUnit>();

    EXPECT_FALSE(s.Add_SpecItem(x, 0));
    EXPECT_FALSE(s.Add_SpecItem(x, 5));
    EXPECT_EQ(s.UnitNr, 3);
    EXPECT_TRUE(s.Add_SpecItem(x, 1));  // shifts every unit one place down
    EXPECT_EQ(s.UnitNr, 4);
    EXPECT_EQ(s.Unit(1), x);
    EXPECT_EQ(s.Unit(2), a);
    EXPECT_EQ(s.Unit(4), c);
    EXPECT_TRUE(s.Add_SpecItem(x, 5));  // appends, the same object shared
    EXPECT_EQ(s.Unit(5), x);

    EXPECT_FALSE(s.Replace_SpecItem(a, 6));
    EXPECT_TRUE(s.Remove_SpecItem(5));  // last position: only the count falls
    EXPECT_EQ(s.UnitNr, 4);
    EXPECT_EQ(s.Unit(5), x);
    EXPECT_TRUE(s.Remove_SpecItem(1));
    EXPECT_EQ(s.Unit(1), a);
    EXPECT_EQ(s.Unit(3), c);
    EXPECT_EQ(s.Unit(4), c);  // the slot after the list keeps its reference
    EXPECT_FALSE(s.Remove_SpecItem(0));

    EXPECT_EQ(s.Unit(2), b);
}

TEST(EnergySupplySet, AFullListRefusesAFurtherUnit) {
    TestSet s;
    for (int i = 0; i < 25; ++i) ASSERT_EQ(test::AppendDefaultUnit(s), 1);
    EXPECT_EQ(test::AppendDefaultUnit(s), 0);
    EXPECT_FALSE(s.Add_SpecItem(std::make_shared<FakeUnit>(), 1));
    EXPECT_EQ(s.UnitNr, 25);
}

TEST(EnergySupplySet, ACopiedSetOwnsItsUnitsAndKeepsSharedSlotsShared) {
    TestSet s;
    test::AppendDefaultUnit(s);
    s.Add_SpecItem(s.Unit(1), 2);
    TestSet copy = s;
    EXPECT_EQ(copy, s);
    EXPECT_NE(copy.Unit(1), s.Unit(1));
    EXPECT_EQ(copy.Unit(1), copy.Unit(2));
    copy.Unit(1)->capacity = 3;
    EXPECT_EQ(s.Unit(1)->capacity, 1e30f);
    EXPECT_FALSE(copy == s);
}

// Copied over a set that already has units: the target ends with the
// source's values and sharing, whichever of its own units it reuses; a unit
// someone outside the set still holds is never overwritten.
TEST(EnergySupplySet, ASetCopiedOverAnotherTakesTheSourcesUnitsAndSharing) {
    TestSet source;
    test::AppendDefaultUnit(source);
    test::AppendDefaultUnit(source);
    source.Unit(1)->capacity = 5;
    source.Unit(2)->capacity = 7;
    source.Add_SpecItem(source.Unit(2), 3);  // slots 2 and 3 share a unit

    TestSet target;
    test::AppendDefaultUnit(target);
    target.Add_SpecItem(target.Unit(1), 2);  // slots 1 and 2 share a unit
    target.Unit(1)->capacity = 11;
    test::AppendDefaultUnit(target);
    const auto held = target.Unit(3);  // held outside the set
    held->capacity = 13;

    target = source;
    EXPECT_EQ(target, source);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(target.Unit(i), source.Unit(i)) << i;
    EXPECT_NE(target.Unit(1), target.Unit(2));
    EXPECT_EQ(target.Unit(2), target.Unit(3));
    EXPECT_EQ(target.Unit(1)->capacity, 5);
    EXPECT_EQ(target.Unit(3)->capacity, 7);
    EXPECT_EQ(held->capacity, 13);
    EXPECT_NE(target.Unit(3), held);
    // The copy is the target's own.
    target.Unit(2)->capacity = 1;
    EXPECT_EQ(source.Unit(3)->capacity, 7);

    // Copied again over itself-shaped data: still equal, still its own.
    const FakeUnit* first = target.Unit(1).get();
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.Unit(1).get(), first);  // a unit only the set held took the copy in place
    EXPECT_EQ(target.Unit(2)->capacity, 7);
}

TEST(EnergySupplySet, CurvesStartAtTheirDefaultsAndCheckTheirIndices) {
    TestSet s;
    EXPECT_EQ(s.FrRadCurv(1, -1), 20);
    EXPECT_EQ(s.FrRadCurv(2, 0), 70);
    EXPECT_EQ(s.FrVentCurv(3, 0), 60);
    EXPECT_THROW(s.FrRadCurv(1, 257), RangeError);
    EXPECT_THROW(s.FrRadCurv(0, -1), RangeError);
}

// ---- the energy store ----

TEST(EnergySupplySet, DerivedKindsAndTheSentinel) {
    TestSet s;
    test::AppendDefaultUnit(s);
    s.Unit(1)->price.v = 2;
    s.Unit(1)->FuelCO2 = 0.25f;
    s.Energy(0, 0, 3, 1, 100);
    s.EnergyMonth(0, 0, 3, 1, 4, 10);
    struct Case {
        int kind, unit;
        float energy;
    };
    for (const Case c : {Case{3, 1, 100}, Case{4, 1, 200}, Case{5, 1, 25}, Case{0, 1, -9999999},
                         Case{6, 1, -9999999}, Case{-1, 1, -9999999}, Case{0, 0, -9999999}, Case{7, 99, -9999999}})
        EXPECT_EQ(s.Energy(0, 0, c.kind, c.unit), c.energy) << "kind " << c.kind << " unit " << c.unit;
    EXPECT_EQ(s.EnergyMonth(0, 0, 4, 1, 4), 20);
    EXPECT_EQ(s.EnergyMonth(0, 0, 5, 1, 4), -9999999);
    EXPECT_EQ(s.EnergyMonth(0, 0, 0, 1, 4), -9999999);
    EXPECT_THROW(s.Energy(0, 0, 4, 2), RangeError);  // no unit in the slot
    EXPECT_THROW(s.Energy(3, 0, 1, 1), RangeError);
    EXPECT_THROW(s.EnergyMonth(0, 0, 1, 1, 13), RangeError);
}

TEST(EnergySupplySet, AddAreaAndAddTimeWeightTheOtherSet) {
    TestSet s;
    s.Energy(1, 2, 1, 3, 4);
    s.Energy(0, 0, 3, 25, 8);
    s.EnergyMonth(2, 3, 2, 0, 12, 6);
    const TestSet original = s;
    struct Case {
        float factor;
        float e1, e2, em;
    };
    for (const Case c : {Case{0, 4, 8, 6}, Case{1, 8, 16, 12}, Case{0.5f, 6, 12, 9}, Case{-1, 0, 0, 0}}) {
        for (int op = 0; op < 2; ++op) {
            TestSet t = original;
            if (op == 0)
                t.AddArea(original, c.factor);
            else
                t.AddTime(original, c.factor);
            EXPECT_EQ(t.Energy(1, 2, 1, 3), c.e1) << c.factor;
            EXPECT_EQ(t.Energy(0, 0, 3, 25), c.e2) << c.factor;
            EXPECT_EQ(t.EnergyMonth(2, 3, 2, 0, 12), c.em) << c.factor;
        }
    }
}

TEST(EnergySupplySet, SetEnergyTakesTheEnergiesAndKeepsTheReceiversUnits) {
    TestSet from, to;
    from.Energy(0, 1, 2, 1, 42);
    from.EnergyMonth(1, 1, 1, 1, 3, 7);
    test::AppendDefaultUnit(to);
    test::AppendDefaultUnit(to);
    to.NrOfUnits = 2;
    to.Energy(0, 1, 2, 2, 5);
    to.SetEnergy(from);
    EXPECT_EQ(to.Energy(0, 1, 2, 1), 42);
    EXPECT_EQ(to.Energy(0, 1, 2, 2), 0);
    EXPECT_EQ(to.EnergyMonth(1, 1, 1, 1, 3), 7);
    EXPECT_EQ(to.NrOfUnits, 2);
    EXPECT_EQ(to.UnitNr, 2);
}

TEST(EnergySupplySet, ZeroClearsEverySlotClearEnergyOnlyTheList) {
    Tables tables;
    TestSet s;
    test::AppendDefaultUnit(s);
    s.Unit(1)->Heater_TypeNr = 2;
    s.Unit(1)->LimitedPowerType = 1;
    s.Unit(1)->LimitedPower = 10;
    s.Unit(1)->LimitedPowerTypeData = 4;
    s.Unit(1)->AcumulatedEnergy = 3;
    s.Energy(0, 0, 1, 1, 5);
    s.Energy(0, 0, 1, 3, 5);
    tables.uncovered(1, 1) = 9;
    s.ClearEnergy(tables.uncovered);
    EXPECT_TRUE(s.Sufficient());
    EXPECT_EQ(s.Energy(0, 0, 1, 1), 0);
    EXPECT_EQ(s.Energy(0, 0, 1, 3), 5);  // above UnitNr
    EXPECT_EQ(tables.uncovered(1, 1), 0);
    EXPECT_NEAR(s.Unit(1)->LimitedPowerTemp, 2.5f, 1e-6f);
    EXPECT_EQ(s.Unit(1)->AcumulatedEnergy, 0);
    EXPECT_EQ(s.Unit(1)->powerZeroed, 1);
    s.Zero();
    EXPECT_EQ(s.Energy(0, 0, 1, 3), 0);
    EXPECT_EQ(s.Unit(1)->electricZeroed, 2);
}

TEST(EnergySupplySet, ClearEnergyPowerLimitByInputType) {
    struct Case {
        std::int16_t type;
        float limit;
    };
    for (const Case c : {Case{0, 12}, Case{1, 6}, Case{2, 0}}) {
        Tables tables;
        TestSet s;
        test::AppendDefaultUnit(s);
        auto& u = *s.Unit(1);
        u.Heater_TypeNr = 2, u.LimitedPowerType = c.type, u.LimitedPower = 12, u.LimitedPowerTypeData = 2;
        s.ClearEnergy(tables.uncovered);
        EXPECT_NEAR(u.LimitedPowerTemp, c.limit, 1e-5f) << c.type;
    }
}

TEST(EnergySupplySet, SumEnergySumBuildsTheTotalsButPassesOverSolarCells) {
    Tables tables;
    TestSet s;
    test::AppendDefaultUnit(s);
    test::AppendDefaultUnit(s);
    s.Unit(2)->Heater_TypeNr = 14;
    for (int u = 1; u <= 2; ++u) {
        s.Energy(1, 1, 2, u, 1);
        s.Energy(1, 2, 2, u, 2);
        s.Energy(2, 3, 2, u, 4);
    }
    tables.uncovered(1, 1) = 1, tables.uncovered(2, 3) = 2;
    s.SumEnergySum(tables.uncovered);
    EXPECT_EQ(s.Energy(0, 0, 2, 1), 7);
    EXPECT_EQ(s.Energy(1, 0, 2, 1), 3);
    EXPECT_EQ(s.Energy(0, 3, 2, 1), 4);
    EXPECT_EQ(s.Energy(0, 0, 2, 2), 0);
    EXPECT_EQ(tables.uncovered(0, 0), 3);
}

TEST(EnergySupplySet, SumEnergyGivesTheHotWaterToThePriorityUnit) {
    Tables tables;
    TestSet s;
    test::AppendDefaultUnit(s);
    test::AppendDefaultUnit(s);
    auto& solar = *s.Unit(1);
    solar.SolarOptimation = 1, solar.Heater_TypeNr = 3;
    s.UnitBalance(0, 3, 1) = 24;
    s.Energy(0, 3, 1, 1, 48);  // offered hot water
    s.Energy(1, 1, 2, 1, 5);
    s.Energy(0, 3, 2, 2, 60);  // the unit below delivered hot water
    s.Energy(0, 3, 1, 2, 60);
    s.SumEnergy(tables.uncovered);
    EXPECT_EQ(s.Energy(0, 3, 2, 1), 48);
    EXPECT_EQ(s.Energy(1, 3, 2, 1), 20);
    EXPECT_EQ(s.Energy(2, 3, 2, 1), 28);
    EXPECT_EQ(s.Energy(1, 1, 2, 1), 0);
    EXPECT_EQ(s.Energy(0, 3, 3, 1), 0);
    EXPECT_EQ(s.Energy(0, 3, 2, 2), 36);  // 60 − the balance 24
    EXPECT_EQ(s.Energy(1, 3, 2, 2), 15);
}

// ---- zones and patterns ----

TEST(EnergySupplySet, ZonesStartWithTheirDefaultsAndCheckTheirIndices) {
    TestSet s;
    EXPECT_EQ(s.ZoneNrOf(), 1);
    EXPECT_EQ(s.ZoneName(1), "Uppvärmningszon 1");
    EXPECT_EQ(s.ZoneName(4), "Uppvärmningszon 4");
    EXPECT_EQ(s.ZoneName(5), "");
    EXPECT_FLOAT_EQ(s.ZoneSize(1, 1), 0.4f);
    EXPECT_FLOAT_EQ(s.ZoneSize(2, 1), 0.6f);
    EXPECT_EQ(s.ZoneSize(1, 3), 1);
    EXPECT_EQ(s.ZoneCrossValue(1, 1, 25), 0);
    EXPECT_THROW(s.ZoneName(26), RangeError);
    EXPECT_THROW(s.ZoneSize(1, 4), RangeError);
    EXPECT_THROW(s.ZoneCrossValue(1, 1, 26), RangeError);
}


TEST(EnergySupplySet, DayTimeControlPatternsAreMadeByNumber) {
    ScriptedUserDialogs ui;
    TestSet s;
    EXPECT_THROW(s.DayTimeControlPattern(1), RangeError);
    EXPECT_EQ(s.SetNew_DayTimeControlPattern(0, "A", ui), 1);
    EXPECT_EQ(s.SetNew_DayTimeControlPattern(0, "B", ui), 2);
    EXPECT_FALSE(s.DayTimeControlPattern(0));
    EXPECT_TRUE(s.DayTimeControlPatternFree(2));

    Shema standard;
    standard.New_DayTimeControlPattern("x");
    EXPECT_EQ(s.SetNew_DayTimeControlPattern(5, "C", ui), 5);
    EXPECT_EQ(s.DayTimeControlPattern_NrOf, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.DayTimeControlPattern(i)->Mat(1, 0), standard.Mat(1, 0)) << i;

    auto edited = std::make_shared<Shema>(*s.DayTimeControlPattern(3));
    edited->Mat(1, 0) = 123;
    s.DayTimeControlPattern(3, edited);
    EXPECT_EQ(s.SetNew_DayTimeControlPattern(3, "D", ui), 3);
    EXPECT_EQ(s.DayTimeControlPattern(3)->Mat(1, 0), standard.Mat(1, 0));

    EXPECT_EQ(s.SetNew_DayTimeControlPattern(256, "E", ui), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Old schedule greater than 255!");
    EXPECT_EQ(s.SetNew_DayTimeControlPattern(255, "F", ui), 255);
    EXPECT_EQ(s.SetNew_DayTimeControlPattern(0, "G", ui), 0);
    EXPECT_EQ(ui.messages().size(), 1u);
}

// ---- matrix and table operations ----

TEST(EnergySupplySet, ZonEnabledSplitsThePoolByTheCrossValue) {
    TestSet s;
    struct Case {
        std::int16_t cross;
        float offered, rest;
    };
    for (const Case c : {Case{0, 0, 5}, Case{1, 5, 0}, Case{2, 10, -5}}) {
        s.ZoneCrossValue(2, 1, 3) = c.cross;
        EnergyMatrix a{}, b{}, pool = Matrix(5, 0, 0, 5);
        s.ZonEnabled_Mat(a, b, pool, 3, 2);
        EXPECT_EQ(a(1, 1), c.offered) << c.cross;
        EXPECT_EQ(a(2, 1), c.offered) << c.cross;
        EXPECT_EQ(b(1, 1), c.rest) << c.cross;
        EXPECT_EQ(MatrixSum(pool), 0);
    }
    EnergyMatrix a = Matrix(1, 2, 3);
    TestSet::ZonAdd_Mat(a, s.ZeroMatrix(), s.ZeroMatrix());
    EXPECT_EQ(MatrixSum(a), 0);
    TestSet::ZonAdd_Mat(a, s.ZeroMatrix(), Matrix(1, 2, 3));
    EXPECT_EQ(a, Matrix(1, 2, 3));
    s.ZonPart_Mat(a, a, Matrix(10, 10, 10), 1);  // zone 1: 0.4, 1, 1
    EXPECT_FLOAT_EQ(a(1, 1), 5);
    EXPECT_FLOAT_EQ(a(1, 2), 12);
}

TEST(EnergySupplySet, HeatGenColumnsFillTheirHalves) {
    HeatGenTable kvi{};
    TestSet::Equal_KVI_HEATGEN_123(kvi, 2, -7, Matrix(1, 2, 3, 4, 5, 6));
    TestSet::Equal_KVI_HEATGEN_456(kvi, 2, -7, Matrix(11, 12, 13, 14, 15, 16));
    const float expected[13] = {0, 1, 2, 3, 11, 12, 13, 4, 5, 6, 14, 15, 16};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(kvi(2, c, -7), expected[c]) << c;
    EXPECT_EQ(kvi(1, 1, -7), 0);
    EXPECT_EQ(kvi(2, 1, -6), 0);
    TestSet::Add_KVI_HEATGEN_123(kvi, 2, -7, Matrix(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(kvi(2, 1, -7), 2);
    EXPECT_EQ(kvi(2, 4, -7), 11);
    EXPECT_THROW(TestSet::Equal_KVI_HEATGEN_123(kvi, 26, 0, Matrix(1, 1, 1)), RangeError);
}

// ---- the distribution ----

// A unit count outside the tables stops the class before any unit runs,
// saying which count and what is possible; the demand stays as it was.
TEST(EnergySupplySet, ACountOutsideTheTablesStopsTheClassWithItsMessage) {
    for (const int count : {26, -1}) {
        Hours hours;
        Tables tables;
        TestSet s = SetOf({10, 1e30f}, tables);
        s.UnitNr = static_cast<std::int16_t>(count);
        auto tv = tables.view();
        FakeContext ctx;
        EnergyMatrix demand = Matrix(8, 6, 0);
        float remaining = 0;
        try {
            s.AddEnergy(ctx, tv, hours.view(), demand, 4, remaining);
            ADD_FAILURE() << count << " units were distributed";
        } catch (const RangeError& e) {
            EXPECT_EQ(std::string(e.what()), "The energy-supply set holds " + std::to_string(count) +
                                                 " units; at most 25 are possible.");
        }
        EXPECT_EQ(demand(1, 1), 8);
        EXPECT_EQ(tables.classResults(1, 1, 0, 1, 4), 0);
    }
}

TEST(EnergySupplySet, CapacityTenCoversEightAndTwo) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({10, 1e30f}, tables);
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(8, 6, 0);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 4, remaining);
    EXPECT_EQ(tables.classResults(1, 1, 0, 1, 4), 8);
    EXPECT_EQ(tables.classResults(1, 2, 0, 1, 4), 2);
    EXPECT_EQ(tables.classResults(1, 2, 1, 1, 4), 4);  // demand left after unit 1
    EXPECT_EQ(tables.kvi(1, 2, 4), 2);
    EXPECT_EQ(tables.kvi(1, 5, 4), 2);  // used, efficiency 1
    // Energies are day-part powers times the class's 10 day hours.
    EXPECT_EQ(s.Energy(1, 1, 1, 1), 80);
    EXPECT_EQ(s.Energy(1, 2, 1, 1), 60);
    EXPECT_EQ(s.Energy(1, 2, 2, 1), 20);
    EXPECT_EQ(s.Energy(0, 0, 2, 1), 100);
    EXPECT_EQ(s.Energy(1, 2, 1, 2), 40);  // unit 2 offered the rest
    EXPECT_EQ(s.Energy(1, 2, 2, 2), 40);
    EXPECT_EQ(s.EnergyMonth(0, 0, 2, 1, 1), 100);
    EXPECT_EQ(s.EnergyMonth(0, 0, 2, 1, 2), 0);
    EXPECT_EQ(remaining, 0);
    EXPECT_EQ(MatrixSum(demand), 0);
}

// A unit the demand no longer reaches in a class delivers nothing there:
// what it delivered in an earlier call of the class does not stay.
TEST(EnergySupplySet, AUnitNotReachedKeepsNoDeliveryOfAnEarlierCall) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({10, 1e30f}, tables);
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(8, 6, 0);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 4, remaining);
    ASSERT_EQ(tables.kvi(2, 2, 4), 4);  // unit 2 covered the rest of the ventilation
    demand = Matrix(1, 0, 0);
    s.AddEnergy(ctx, tv, hours.view(), demand, 4, remaining);
    EXPECT_EQ(s.Unit(2)->calls, 1);  // not reached the second time
    EXPECT_EQ(tables.kvi(1, 1, 4), 1);
    for (int column : {1, 2, 3, 7, 8, 9}) EXPECT_EQ(tables.kvi(2, column, 4), 0) << column;
}

TEST(EnergySupplySet, WithoutZonesTheFirstUnitThatCoversAllEndsTheList) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({1e30f, 1e30f}, tables);
    s.UseZone = 2;  // anything but 1: plain priority order
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(3, 2, 1, 3, 2, 1);
    float remaining = 5;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining);
    EXPECT_EQ(s.Unit(2)->calls, 0);
    EXPECT_EQ(s.Energy(0, 0, 1, 2), 0);
    EXPECT_EQ(remaining, 0);
}

TEST(EnergySupplySet, AUnitOutOfUseGetsNoEntryAndNoUnitLeavesAllUncovered) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({1e30f}, tables);
    s.Unit(1)->Use = 0;
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(1, 2, 3, 4, 5, 6);
    float remaining = 7;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining);
    EXPECT_EQ(s.Energy(0, 0, 1, 1), 0);
    EXPECT_EQ(remaining, 7);  // untouched when no unit is in use
    EXPECT_EQ(tables.uncovered(2, 3), 6);
    EXPECT_EQ(tables.uncovered(1, 1), 1);
    remaining = -1;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining);
    EXPECT_EQ(remaining, 0);
}

TEST(EnergySupplySet, ASolarCellUnitAddsItsProductionToTheElectricAllowance) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({1e30f, 1e30f}, tables);
    s.Unit(1)->Heater_Nr = 14;
    TestSet main = s;
    main.Unit(1)->solar = 2;  // the main set's unit counts, not this set's
    s.MaxPower_Electric_Acc(0) = 99;
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(4, 0, 0);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining, 1, &main);
    EXPECT_EQ(s.MaxPower_Electric_Acc(0), 2);
    EXPECT_EQ(s.MaxPower_Electric_Acc(2), 6);
    EXPECT_EQ(s.Unit(1)->calls, 0);
    EXPECT_EQ(tables.classResults(1, 1, 0, 1, 0), 0);
    EXPECT_EQ(tables.classResults(1, 1, 1, 1, 0), 4);
    EXPECT_EQ(tables.classResults(1, 1, 3, 1, 0), 0);
    EXPECT_EQ(s.Energy(0, 0, 2, 1), 0);
    EXPECT_EQ(s.Energy(0, 0, 1, 1), 0);
    EXPECT_EQ(s.Energy(0, 0, 2, 2), 40);
}

TEST(EnergySupplySet, TheRatioBlockIsDeliveredOverUsed) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({1e30f}, tables);
    s.Unit(1)->efficiency = 0.5f;
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(4, 0, 0);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining);
    EXPECT_FLOAT_EQ(tables.classResults(1, 1, 2, 1, 0), 8);
    EXPECT_FLOAT_EQ(tables.classResults(1, 1, 3, 1, 0), 0.5f);
    EXPECT_EQ(tables.classResults(1, 2, 3, 1, 0), 0);  // nothing delivered
}

TEST(EnergySupplySet, AZoneCrossValueOfTwoLeavesANegativeRest) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({4, 1e30f}, tables);
    s.UseZone = 1;
    s.ZoneSize(1, 1) = 1;
    s.ZoneCrossValue(1, 1, 1) = 2;
    s.ZoneCrossValue(1, 1, 2) = 1;
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(5, 0, 0);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining);
    EXPECT_EQ(s.Energy(1, 1, 1, 1), 100);  // offered twice the pool
    EXPECT_EQ(s.Energy(1, 1, 2, 1), 40);
    EXPECT_EQ(tables.classResults(1, 1, 1, 1, 0), 6);
    EXPECT_EQ(s.Energy(1, 1, 1, 2), -50);  // the negative rest passes on
    EXPECT_EQ(demand, Matrix(5, 0, 0));     // only read in this mode
    // What no unit covered: 6 left by unit 1, −5 by unit 2; with the 4 delivered, the 5 handed in.
    EXPECT_EQ(tables.uncovered(1, 1), 1);
    EXPECT_EQ(remaining, 1);
}

TEST(EnergySupplySet, ZonesVisitEveryUnitAndServeOnlyTheirShares) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({1e30f, 1e30f}, tables);
    s.UseZone = 1;
    s.ZoneNrOf(2);  // radiators 0.4 / 0.6, ventilation and hot water all in zone 1
    s.ZoneCrossValue(1, 1, 1) = 1;
    s.ZoneCrossValue(1, 2, 1) = 1;
    s.ZoneCrossValue(2, 1, 2) = 1;
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(10, 5, 2);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining);
    EXPECT_FLOAT_EQ(s.Energy(1, 1, 2, 1), 40);
    EXPECT_FLOAT_EQ(s.Energy(1, 2, 2, 1), 50);
    EXPECT_FLOAT_EQ(s.Energy(1, 1, 2, 2), 60);
    EXPECT_EQ(s.Unit(1)->calls, 2);  // both zones
    EXPECT_EQ(s.Unit(2)->calls, 2);
    EXPECT_FLOAT_EQ(tables.uncovered(1, 3), 2);  // hot water served by no unit
    EXPECT_FLOAT_EQ(remaining, 2);
}

TEST(EnergySupplySet, MonthFactorsFollowTheOperatingPeriods) {
    Hours hours;
    hours.monthShare(0, 1, 0) = 0.25f;
    hours.monthShare(0, 2, 0) = 0.75f;
    struct Case {
        float yearPart;
        std::int16_t mode;
        float month1;  // day part, radiators, kind 2
    };
    // Off: the year's 10 hours × share; on: the climate's 20 hours × the month's part 0.5 × share.
    for (const Case c : {Case{1, 1, 10 * 0.25f}, Case{0.5f, 0, 10 * 0.25f}, Case{0.5f, 1, 20 * 0.5f * 0.25f}}) {
        hours.operating(0, 0) = c.yearPart;
        hours.operating(0, 1) = 0.5f;
        Tables tables;
        TestSet s = SetOf({1e30f}, tables);
        auto tv = tables.view();
    FakeContext ctx;
        EnergyMatrix demand = Matrix(1, 0, 0);
        float remaining = 0;
        s.AddEnergy(ctx, tv, hours.view(c.mode), demand, 0, remaining, 2);
        EXPECT_FLOAT_EQ(s.Energy(1, 1, 2, 1), 20) << c.mode;  // factor 2 × 10 h
        const float factor = c.mode > 0 && c.yearPart < 1 ? 1 : 2;
        EXPECT_FLOAT_EQ(s.EnergyMonth(1, 1, 2, 1, 1), c.month1 * factor) << c.yearPart << " " << c.mode;
    }
}

TEST(EnergySupplySet, CountsOutsideTheTablesAreAClearError) {
    Hours hours;
    Tables tables;
    TestSet s = SetOf({1}, tables);
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(1, 0, 0);
    float remaining = 0;
    s.UnitNr = 26;
    EXPECT_THROW(s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining), RangeError);
    EXPECT_THROW(s.ClearEnergy(tables.uncovered), RangeError);
    EXPECT_THROW(s.SumEnergy(tables.uncovered), RangeError);
    s.UnitNr = 1;
    s.UseZone = 1;
    s.ZoneNrOf(26);
    EXPECT_THROW(s.AddEnergy(ctx, tv, hours.view(), demand, 0, remaining), RangeError);
    s.ZoneNrOf(1);
    EXPECT_THROW(s.AddEnergy(ctx, tv, hours.view(), demand, 101, remaining), RangeError);
    s.DayTimeControlPattern_NrOf = 300;
    ScriptedUserDialogs ui;
    EXPECT_THROW(s.SetNew_DayTimeControlPattern(1, "x", ui), RangeError);
}

// Over many classes, random demands and capacities: the heat the units deliver
// plus what is left uncovered is the demand handed in, with and without zones.
TEST(EnergySupplySet, DeliveredPlusUncoveredIsTheDemand) {
    std::mt19937 rng(20240521);
    std::uniform_real_distribution<float> demandOf(0, 50), capacityOf(0, 40), share(0, 1);
    std::uniform_int_distribution<int> unitsOf(1, 6), zonesOf(1, 4), coin(0, 1);
    Hours hours;
    for (int trial = 0; trial < 16; ++trial) {
        Tables tables;
        std::vector<float> caps(static_cast<std::size_t>(unitsOf(rng)));
        for (float& c : caps) c = capacityOf(rng);
        TestSet s = SetOf(caps, tables);
        const bool zones = trial % 2 == 1;
        if (zones) {
            s.UseZone = 1;
            const int nz = zonesOf(rng);
            s.ZoneNrOf(static_cast<std::int16_t>(nz));
            for (int j = 1; j <= 3; ++j) {
                float left = 1;
                for (int z = 1; z <= nz; ++z) {
                    const float part = z == nz ? left : left * share(rng);
                    s.ZoneSize(z, j) = part;
                    left -= part;
                    for (int i = 1; i <= s.UnitNr; ++i) s.ZoneCrossValue(z, j, i) = static_cast<std::int16_t>(coin(rng));
                }
            }
        }
        const bool firstOutOfUse = coin(rng) == 1;
        if (firstOutOfUse) s.Unit(1)->Use = 0;
        // With no unit in use the plain order leaves the caller's Remaining as it was.
        const bool someUnitInUse = zones || s.UnitNr > 1 || !firstOutOfUse;
        auto tv = tables.view();
    FakeContext ctx;
        double handedIn = 0, remainingSum = 0;
        for (int t = -7; t <= 7; ++t) {
            EnergyMatrix demand;
            for (int d = 1; d <= 2; ++d)
                for (int j = 1; j <= 3; ++j) demand(d, j) = demandOf(rng);
            for (int d = 1; d <= 2; ++d)
                for (int j = 1; j <= 3; ++j) handedIn += demand(d, j) * hours.dayPart(d, t);
            float remaining = 0;
            s.AddEnergy(ctx, tv, hours.view(), demand, static_cast<std::int16_t>(t), remaining);
            EXPECT_GE(remaining, 0);
            remainingSum += remaining;
        }
        s.SumEnergySum(tables.uncovered);
        double delivered = 0;
        for (int i = 1; i <= s.UnitNr; ++i) delivered += s.Energy(0, 0, 2, i);
        // The uncovered table sums powers; every class has the same hours.
        const double uncovered = tables.uncovered(1, 0) * 10.0 + tables.uncovered(2, 0) * 14.0;
        EXPECT_NEAR(delivered + uncovered, handedIn, 1e-4 * handedIn) << "trial " << trial;
        if (someUnitInUse) {
            EXPECT_NEAR(remainingSum, tables.uncovered(0, 0), 1e-3 * (1 + remainingSum)) << "trial " << trial;
        }
    }
}

}  // namespace

// A class lies in a few months: those get their share of each addition, by
// hand 10 day hours (14 night hours) × demand × share, and every other month
// of the unit and kind keeps a plain zero (no -0 from a negative demand),
// its sums included; two classes in different months keep apart.
TEST(EnergySupplySet, MonthsWithoutAShareOfTheClassStayZero) {
    Hours hours;
    for (int m = 0; m <= 12; ++m) hours.monthShare(0, m, 3) = hours.monthShare(0, m, -5) = 0;
    hours.monthShare(0, 3, 3) = 0.25f;
    hours.monthShare(0, 7, 3) = 0.75f;
    hours.monthShare(0, 1, -5) = 1;
    Tables tables;
    TestSet s = SetOf({1e30f}, tables);
    auto tv = tables.view();
    FakeContext ctx;
    float remaining = 0;
    for (int call = 0; call < 2; ++call) {
        EnergyMatrix demand = Matrix(2, -1, 4, 3, 0, 1);
        s.AddEnergy(ctx, tv, hours.view(), demand, 3, remaining);
    }
    EnergyMatrix cold = Matrix(1, 0, 0, 1, 0, 0);
    s.AddEnergy(ctx, tv, hours.view(), cold, -5, remaining);
    // Kind 1 is the demand offered, kind 2 what was delivered (the negative use is not).
    EXPECT_FLOAT_EQ(s.EnergyMonth(1, 1, 1, 1, 3), 2 * 2 * 10 * 0.25f);
    EXPECT_FLOAT_EQ(s.EnergyMonth(2, 1, 1, 1, 7), 2 * 3 * 14 * 0.75f);
    EXPECT_FLOAT_EQ(s.EnergyMonth(1, 2, 1, 1, 7), 2 * -1 * 10 * 0.75f);
    EXPECT_FLOAT_EQ(s.EnergyMonth(0, 3, 1, 1, 3), 2 * (4 * 10 + 1 * 14) * 0.25f);
    EXPECT_FLOAT_EQ(s.EnergyMonth(0, 0, 1, 1, 7), 2 * (10 * (2 - 1 + 4) + 14 * (3 + 0 + 1)) * 0.75f);
    EXPECT_FLOAT_EQ(s.EnergyMonth(0, 0, 1, 1, 1), 10 + 14);  // the cold class only
    for (int m : {2, 4, 5, 6, 8, 9, 10, 11, 12})
        for (int k = 1; k <= 3; ++k)
            for (int p = 0; p <= 2; ++p)
                for (int j = 0; j <= 3; ++j) {
                    const float e = s.EnergyMonth(p, j, k, 1, m);
                    EXPECT_EQ(e, 0.0f) << m << " " << k << " " << p << " " << j;
                    EXPECT_FALSE(std::signbit(e)) << m << " " << k << " " << p << " " << j;
                }
    // The months add up to the year.
    float months = 0;
    for (int m = 1; m <= 12; ++m) months += s.EnergyMonth(0, 0, 2, 1, m);
    EXPECT_FLOAT_EQ(months, s.Energy(0, 0, 2, 1));
}

// Every month of the year takes its own share of a class, with and without
// operation by the month: by hand, demand × hours × the month's operating
// part (by the month only) × the month's share, each day part on its own.
// Classes at both ends of the table and in the middle.
TEST(EnergySupplySet, EachMonthTakesItsShareOfTheClass) {
    for (const std::int16_t mode : {0, 1})
        for (const int t : {-100, 4, 100}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", class " << t);
            Hours hours;
            hours.operating(0, 0) = 0.5f;
            for (int m = 0; m <= 12; ++m) hours.monthShare(0, m, t) = 0;
            for (int m = 1; m <= 12; ++m) {
                hours.operating(0, m) = static_cast<float>(m) / 12;
                hours.monthShare(0, m, t) = static_cast<float>(13 - m) / 78;  // the year's shares add to 1
            }
            Tables tables;
            TestSet s = SetOf({1e30f}, tables);
            auto tv = tables.view();
            FakeContext ctx;
            float remaining = 0;
            const EnergyMatrix demand = Matrix(1, 2, 3, 4, 5, 6);
            EnergyMatrix offered = demand;
            s.AddEnergy(ctx, tv, hours.view(mode), offered, static_cast<std::int16_t>(t), remaining);
            for (int m = 1; m <= 12; ++m) {
                const double share = (13.0 - m) / 78;
                const double day = mode > 0 ? 20.0 * m / 12 : 10.0, night = mode > 0 ? 28.0 * m / 12 : 14.0;
                double total = 0;
                for (int j = 1; j <= 3; ++j) {
                    const double e1 = demand(1, j) * day * share, e2 = demand(2, j) * night * share;
                    EXPECT_FLOAT_EQ(s.EnergyMonth(1, j, 1, 1, m), static_cast<float>(e1)) << "month " << m;
                    EXPECT_FLOAT_EQ(s.EnergyMonth(2, j, 1, 1, m), static_cast<float>(e2)) << "month " << m;
                    EXPECT_FLOAT_EQ(s.EnergyMonth(0, j, 1, 1, m), static_cast<float>(e1 + e2)) << "month " << m;
                    total += e1 + e2;
                }
                EXPECT_FLOAT_EQ(s.EnergyMonth(0, 0, 1, 1, m), static_cast<float>(total)) << "month " << m;
            }
        }
}

// The months of a class are the same for every unit and zone of the class:
// by hand, what each unit delivers × 10 day hours × the month's share, in
// months 3 (0.25) and 7 (0.75) only. Unit 1 covers at most 3 per day part.
// Without zones it takes 3 of the 5 and unit 2 the other 2; with two zones
// (radiators 0.4 / 0.6) unit 1 serves zone 1 (2) and unit 2 zone 2 (3).
TEST(EnergySupplySet, EveryUnitAndZoneOfAClassTakesItsMonths) {
    struct Case {
        std::int16_t useZone;
        float unit1, unit2;  // delivered in the day part, radiators
    };
    for (const Case c : {Case{0, 3, 2}, Case{1, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << "zones " << c.useZone);
        Hours hours;
        for (int m = 0; m <= 12; ++m) hours.monthShare(0, m, 3) = 0;
        hours.monthShare(0, 3, 3) = 0.25f;
        hours.monthShare(0, 7, 3) = 0.75f;
        Tables tables;
        TestSet s = SetOf({3, 1e30f}, tables);
        s.UseZone = c.useZone;
        s.ZoneNrOf(2);
        s.ZoneCrossValue(1, 1, 1) = 1;
        s.ZoneCrossValue(2, 1, 2) = 1;
        auto tv = tables.view();
        FakeContext ctx;
        EnergyMatrix demand = Matrix(5, 0, 0);
        float remaining = 0;
        s.AddEnergy(ctx, tv, hours.view(), demand, 3, remaining);
        const float delivered[3] = {0, c.unit1, c.unit2};
        for (int u = 1; u <= 2; ++u)
            for (int m = 1; m <= 12; ++m) {
                const float share = m == 3 ? 0.25f : m == 7 ? 0.75f : 0.0f;
                EXPECT_FLOAT_EQ(s.EnergyMonth(1, 1, 2, u, m), delivered[u] * 10 * share) << "unit " << u << " month " << m;
                EXPECT_FLOAT_EQ(s.EnergyMonth(0, 0, 3, u, m), delivered[u] * 10 * share) << "unit " << u << " month " << m;
            }
        EXPECT_FLOAT_EQ(remaining, 0);
    }
}

// A demand that is not finite reaches every month of the unit, those without
// a share of the class too (infinity × 0 is not a number), and the year.
TEST(EnergySupplySet, ANonFiniteDemandReachesEveryMonth) {
    Hours hours;
    for (int m = 0; m <= 12; ++m) hours.monthShare(0, m, 3) = 0;
    hours.monthShare(0, 7, 3) = 1;
    Tables tables;
    TestSet s = SetOf({1e30f}, tables);
    auto tv = tables.view();
    FakeContext ctx;
    EnergyMatrix demand = Matrix(std::numeric_limits<float>::infinity(), 0, 0);
    float remaining = 0;
    s.AddEnergy(ctx, tv, hours.view(), demand, 3, remaining);
    EXPECT_TRUE(std::isinf(s.Energy(1, 1, 1, 1)));
    EXPECT_TRUE(std::isinf(s.EnergyMonth(1, 1, 1, 1, 7)));
    for (int m : {1, 2, 6, 8, 12}) {
        EXPECT_TRUE(std::isnan(s.EnergyMonth(1, 1, 1, 1, m))) << "month " << m;
        EXPECT_TRUE(std::isnan(s.EnergyMonth(0, 0, 1, 1, m))) << "month " << m;
        EXPECT_EQ(s.EnergyMonth(1, 2, 1, 1, m), 0.0f) << "month " << m;  // a finite use stays
    }
}
