// The rule-set catalogue of the older editions: every row of its limit
// table (read from the regulation by hand) with and without electric
// heating, the additions, the names and the indices outside the catalogue.
#include "model/regulation/Swedish_Roules_Class.h"

#include "model/regulation/BBR22.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(Swedish_Roules, TheLimitsOfEveryRow) {
    struct Row {
        int type, zone;
        double base, k1, k2, not16, not19;
    };
    const Row rows[] = {
        {1, 0, 55, 0.025, 0, 110, 90},      {1, 1, 75, 0.03, 0, 130, 110},     {1, 2, 95, 0.035, 0, 150, 130},
        {0, 0, 55, 0.025, 0.022, 100, 80}, {0, 1, 75, 0.03, 0.026, 120, 100}, {0, 2, 95, 0.035, 0.03, 140, 120},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << r.type << " zone " << r.zone);
        // Without additions: 100 m², no flow above 0.35.
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(r.zone, r.type, true, 100, 0.35), r.base);
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(r.zone, r.type, true, 100, 0.35), r.base);
        // 230 m² and 0.55 l/s·m²: 100 × k1 and 0.2 × k2 × 230.
        EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR16(r.zone, r.type, true, 230, 0.55),
                    r.base + 100 * r.k1 + 0.2 * r.k2 * 230, 1e-9);
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(r.zone, r.type, false, 230, 0.55), r.not16);
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(r.zone, r.type, false, 230, 0.55), r.not19);
    }
    // The examples: a dwelling, zone 1, electric, 200 m²; premises, zone 0, 100 m², 0.5 l/s·m².
    for (double flow : {0.0, 2.0}) {
        EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR16(1, 1, true, 200, flow), 77.1, 1e-9);
        EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR19(1, 1, true, 200, flow), 77.1, 1e-9);
    }
    EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR16(0, 0, true, 100, 0.5), 55.33, 1e-9);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(0, 0, false, 100, 0.5), 100);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(0, 0, false, 100, 0.5), 80);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(3, 1, true, 100, 0), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(0, 2, true, 100, 0), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(0, 1, true), 75);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(1, 0, false), 130);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(2, 0, false), -999);
}

TEST(Swedish_Roules, TheNotElectricLimitsAgreeWithTheEditionTables) {
    // The same limit in both tables: a dwelling not electrically heated,
    // zone index i is the edition zone 3 − i.
    const BBR16 e16;
    const BBR19 e19;
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(static_cast<float>(Swedish_Roules_Class::MaxEnergy_BBR16(i, 1, false, 100, 0)),
                        e16.MaxSpecifikaEnergianvändning(110, 3 - i));
        EXPECT_FLOAT_EQ(static_cast<float>(Swedish_Roules_Class::MaxEnergy_BBR19(i, 1, false, 100, 0)),
                        e19.MaxSpecifikaEnergianvändning(110, 3 - i));
        EXPECT_FLOAT_EQ(static_cast<float>(Swedish_Roules_Class::MaxEnergy_BBR19(i, 1, true, 100, 0)),
                        e19.MaxSpecifikaEnergianvändning(111, 3 - i));
    }
}

TEST(Swedish_Roules, RuleSetsByIndex) {
    Swedish_Roules_Class r;
    r.ElectricHeat(true);
    EXPECT_DOUBLE_EQ(r.CountUppOfCoolMashine(), 1.0);
    r.BuildingType(1);
    r.SiteIndex_ = 1;
    r.AreaATemp = 200;
    EXPECT_NEAR(r.MaxAloud_Energy(1), 77.1, 1e-9);
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(3), r.MaxAloud_Energy(2));
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(4), r.MaxAloud_Energy(2));
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(5), -999);
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(9), -999);
    r.RouleIndex_ = 0;
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(-1), 95);
    r.ElectricHeat(false);
    EXPECT_DOUBLE_EQ(r.CountUppOfCoolMashine(), 3.0);
    r.PreliminärText = " preliminär";
    EXPECT_EQ(r.RouleName(4), "SVERIGE BBR 21 (2014 preliminär)");
    EXPECT_EQ(r.RouleNameShort(2), "BBR 19\r(2012)");
    EXPECT_EQ(r.RouleName(8), "Minienergihus FEBY12");
    EXPECT_EQ(r.RouleName(9), "nr9 är icke implementerat!");
    EXPECT_EQ(r.RouleNameShort(-3), "nr-3 är icke implementerat!");
}

}  // namespace
}  // namespace kd7
