// The facade material library and the surface temperature of a sunlit
// facade, against the published figures of the calculation and hand sums
// over a synthetic year.
#include "model/materials/CalcSheildTemp_Class.h"
#include "model/materials/FacadeMaterials_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

TEST(FacadeMaterials, TheBuiltInTables) {
    const FacadeMaterials_Class lib;
    EXPECT_EQ(lib.MaterialsNrOf(), 20);
    EXPECT_EQ(lib.EmissivityNrOf, 133);
    EXPECT_EQ(lib.MoistureNrOf, 1);
    EXPECT_EQ(lib.Material(1).SwedishName, "Klarglas");
    EXPECT_EQ(lib.Material(19).SolarAbsorptance, 0.0);
    const auto& e6 = lib.Emissivity(6);
    EXPECT_EQ(e6.EnglishName, "Aluminum Heavily Oxidized");
    EXPECT_FLOAT_EQ(e6.EmissivityHigh, 0.31f);
    EXPECT_FLOAT_EQ(e6.EmissivityLow, 0.2f);
    EXPECT_FLOAT_EQ(e6.EmissivityMean, 0.255f);
    EXPECT_EQ(e6.IsRange, 1.0f);
    const auto& e41 = lib.Emissivity(41);
    EXPECT_EQ(e41.EnglishName, "Concrete");
    EXPECT_FLOAT_EQ(e41.EmissivityHigh, 0.85f);
    EXPECT_FLOAT_EQ(e41.EmissivityMean, 0.85f);
    EXPECT_FLOAT_EQ(e41.EmissivityLow, 0.85f);
    EXPECT_EQ(e41.IsRange, 0.0f);
    // Both "Porcelain glazed" entries stay.
    EXPECT_EQ(lib.Emissivity(89).EnglishName, "Porcelain glazed");
    EXPECT_EQ(lib.Emissivity(96).EnglishName, "Porcelain glazed");
    EXPECT_FLOAT_EQ(lib.Emissivity(96).EmissivityHigh, 0.93f);
    const auto& curve = lib.Moisture(1);
    EXPECT_EQ(curve.EnglishName, "Spruce Tangential");
    ASSERT_EQ(curve.PointsNrOf, 1);
    EXPECT_EQ(curve.Point(1).PointKey, 35.0f);
    EXPECT_FLOAT_EQ(curve.Point(1).Value3, 0.3f);
    EXPECT_THROW(lib.Material(21), RangeError);
}

TEST(FacadeMaterials, MoisturePointsReplaceByKey) {
    FacadeMaterials_Class lib;
    lib.Set_One_Moisture_Coefficient("Spruce Tangential", 35, 1, 2, 3);
    EXPECT_EQ(lib.Moisture(1).PointsNrOf, 1);
    EXPECT_EQ(lib.Moisture(1).Point(1).Value1, 1.0f);
    lib.Set_One_Moisture_Coefficient("Spruce Tangential", 50, 1, 2, 3);
    EXPECT_EQ(lib.Moisture(1).PointsNrOf, 2);
    lib.Set_One_Moisture_Coefficient("Pine Radial", 10, 1, 2, 3);
    EXPECT_EQ(lib.MoistureNrOf, 2);
    EXPECT_EQ(lib.Moisture(2).PointsNrOf, 1);
}

TEST(FacadeMaterials, SwedishNamesWordByWord) {
    struct Case {
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {
        {"heated and covered with thick oxide layer", "värmd och covered med thick oxide lager"},
        {"Polytetrafluoroethylene  PTFE ", "Polytetrafluoroethylene  PTFE"},
        // Compared without regard to case; the capital stays.
        {"Black lacquer on iron", "Svart lacker på järn"},
        {"Luft", "Air"},
        {"aged", "åldrad"},
        {"Aged", "Åldrad"},
        // Punctuation stays with its word, which is then no dictionary word.
        {"Brick, red rough", "Brick, röd grov"},
    };
    for (const Case& c : cases) EXPECT_EQ(FacadeMaterials_Class::Translate_swe(c.english), c.swedish) << c.english;
    const FacadeMaterials_Class lib;
    EXPECT_EQ(lib.Emissivity(95).SwedishName, "Polytetrafluoroethylene  PTFE");
}

TEST(FacadeSurfaceTemp, PublishedFigures) {
    const CalcSheildTemp_Class c;
    struct Case {
        double radiation, outdoor;
        int material;
        double indoor, u, wind;
        int exposure;
        double expected;
    };
    const Case cases[] = {
        {500, 10, 1, 20, 1, 5, 1, 10.8728}, {500, 10, 1, 20, 1, 5, 0, 10.8118}, {500, 10, 1, 20, 1, 5, -1, 10},
        {0, 10, 1, 20, 1, 5, 1, 10.3357},   {0, 10, 1, 20, 1, 5, 0, 10.3113},   {0, 10, 1, 20, 1, 5, -1, 10},
        {500, 10, 7, 20, 1, 5, 1, 25.4968}, {500, 10, 7, 20, 1, 5, 0, 24.2883}, {500, 10, 7, 20, 1, 5, -1, 10},
        // Windward from 6 m/s and leeward from 4 m/s give the outdoor temperature.
        {500, 10, 7, 20, 1, 6, 1, 10},      {500, 10, 7, 20, 1, 4, -1, 10},
        // The lowest the search reaches above the outdoor temperature.
        {0, 25, 1, 20, 1, 2, 0, 25.0061},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(c.CalcSurfaceTemp(k.radiation, k.outdoor, static_cast<std::int16_t>(k.material), k.indoor, k.u,
                                      k.wind, static_cast<std::int16_t>(k.exposure)),
                    k.expected, 5e-5)
            << k.radiation << " " << k.material << " " << k.exposure;
    // "Luft" absorbs nothing: sunlit equals shaded.
    EXPECT_EQ(c.CalcSurfaceTemp(800, 0, 19, 20, 0.5, 3, 0), c.CalcSurfaceTemp(0, 0, 19, 20, 0.5, 3, 0));
}

// A year with the same hour every hour, and no sun after noon.
class FlatYear final : public FacadeHourClimate {
public:
    FlatYear(float tempTenths, float radiation, float wind) : t_(tempTenths), r_(radiation), w_(wind) {}
    float TempTenths(int, int, int) const override { return t_; }
    float Radiation(int kind, int, int hour, int) const override { return hour < 12 ? (kind == 1 ? r_ : 0.0f) : 0.0f; }
    float WindSpeed(int, int, int hour) const override { return hour < 12 ? w_ : 2 * w_; }

private:
    float t_, r_, w_;
};

TEST(FacadeSurfaceTemp, TheYearSumsOnlySunlitHeatingHours) {
    const CalcSheildTemp_Class c;
    // 365 days × 12 sunlit hours, each (sunlit − shaded) × U.
    const FlatYear cold(100, 500, 5);
    const double hour = c.CalcSurfaceTemp(500, 10, 7, 20, 1, 5, 0) - c.CalcSurfaceTemp(0, 10, 7, 20, 1, 5, 0);
    EXPECT_NEAR(c.CalcSurfaceTemp_Year(cold, 7, 20, 1, 0), 365 * 12 * hour, 1e-6);
    // 17 °C and warmer, no U-value, no sun: nothing.
    EXPECT_EQ(c.CalcSurfaceTemp_Year(FlatYear(170, 500, 5), 7, 20, 1, 0), 0.0);
    EXPECT_EQ(c.CalcSurfaceTemp_Year(cold, 7, 20, 0, 0), 0.0);
    EXPECT_EQ(c.CalcSurfaceTemp_Year(FlatYear(100, 0, 5), 7, 20, 1, 0), 0.0);
    // The mean wind of the sunlit hours only.
    EXPECT_DOUBLE_EQ(c.CalcAverageWind_Year(cold), 5.0);
    EXPECT_EQ(c.CalcAverageWind_Year(FlatYear(100, 0, 5)), 0.0);
}

}  // namespace
}  // namespace kd7
