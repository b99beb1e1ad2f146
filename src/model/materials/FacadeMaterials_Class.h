#pragma once
// The built-in library of facade materials: 20 base materials with their
// solar reflectance and absorptance (the surface-temperature calculation
// uses these), 133 surface emissivities of named surfaces and the moisture
// curves, each with a Swedish name made word by word from a small
// dictionary. Constant data in memory; no file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct FacadeMaterial_Class {
    std::string SwedishName, EnglishName;
    double HeatCapacity = 0;  // J/(kg·K)
    double Density = 0;       // kg/m³
    double SolarReflectance = 0;
    double SolarAbsorptance = 0;  // of what is not reflected
    double Extra[5] = {0, 0, 0, 0, 0};
};

struct Emissivity_Coefficient_Class {
    std::string EnglishName, SwedishName, DisplayName;
    float EmissivityHigh = 0, EmissivityMean = 0, EmissivityLow = 0;
    float IsRange = 0;  // 1 with a range, 0 a single value
};

struct Moisture_Coefficient_Point_Class {
    float PointKey = 0, Value1 = 0, Value2 = 0, Value3 = 0;
    void CopyOf(const Moisture_Coefficient_Point_Class& o) { *this = o; }
};

class Moisture_Coefficient_Class {
public:
    std::int16_t PointsNrOf = 0;
    std::string EnglishName, DisplayName, SwedishName;
    // Points 1..PointsNrOf.
    const Moisture_Coefficient_Point_Class& Point(int i) const;
    void Point(int i, const Moisture_Coefficient_Point_Class& p);
    void AddPoint(float key, float v1, float v2, float v3);

private:
    std::vector<Moisture_Coefficient_Point_Class> points_;
};

class FacadeMaterials_Class {
public:
    FacadeMaterials_Class();

    std::int16_t EmissivityNrOf = 0;
    std::int16_t MoistureNrOf = 0;
    int MaterialsNrOf() const { return static_cast<int>(materials_.size()); }

    // 1-based; an index outside the list throws RangeError.
    const FacadeMaterial_Class& Material(int i) const;
    const Emissivity_Coefficient_Class& Emissivity(int i) const;
    const Moisture_Coefficient_Class& Moisture(int i) const;

    void SetMaterials_Index(int i, std::string swedish, std::string english, float heatCapacity, float density,
                            float reflectance, float absorptance, float e1 = 0, float e2 = 0, float e3 = 0,
                            float e4 = 0, float e5 = 0);
    // Appends an entry; `second` -1 means a single value.
    void Set_One_Emissivity_Coefficient(std::string_view name, float first, float second);
    // Adds a point to the named curve (made when missing) or replaces the point with the same key.
    void Set_One_Moisture_Coefficient(std::string_view name, float key, float v1, float v2, float v3);

    // The Swedish form of a name, word by word (split at each single blank,
    // joined with one blank, trimmed).
    static std::string Translate_swe(std::string_view name);
    // One word: the dictionary's word for it, compared without regard to
    // case; a capital first letter stays a capital. A word it lacks is kept.
    static std::string Translate_swe_One(std::string_view word);

private:
    void Set_Emissivity_Coefficient();
    void Set_Moisture_Coefficients();

    std::vector<FacadeMaterial_Class> materials_;
    std::vector<Emissivity_Coefficient_Class> emissivities_;
    std::vector<Moisture_Coefficient_Class> moisture_;
};

}  // namespace kd7
