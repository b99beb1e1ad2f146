#pragma once
// The catalogue of the named rule sets of the older editions (BBR 15 to 21,
// an Estonian rule set and the three FEBY12 levels): their names and the
// allowed specific energy of the older editions, kWh per m² Atemp and year.
// The zone index counts from the south (0 the southernmost zone); building
// type 0 is premises, 1 dwellings. −999 is "no limit known".
#include <cstdint>
#include <string>

namespace kd7 {

class Swedish_Roules_Class {
public:
    std::string PreliminärText;
    double OutdoorAirFlow_ = 0;  // l/s per m² floor area
    double AreaATemp = 0;        // m²
    std::int16_t SiteIndex_ = 0;
    std::int16_t RouleIndex_ = 0;
    std::int16_t RouleNrOf = 8;

    bool ElectricHeat() const { return ElectricHeat_; }
    // Also sets the cooling-machine multiplier: 1 when electrically heated, else 3.
    void ElectricHeat(bool v);
    std::int16_t BuildingType() const { return BuildingType_; }
    void BuildingType(std::int16_t v);
    double CountUppOfCoolMashine() const { return countUp_; }

    std::string RouleName(int index) const;
    std::string RouleNameShort(int index) const;
    // −1 means the chosen rule set `RouleIndex_`.
    double MaxAloud_Energy(int index) const;

    static double MaxEnergy_BBR15(int zone, int buildingType, bool electric);
    static double MaxEnergy_BBR16(int zone, int buildingType, bool electric, double area, double flow);
    static double MaxEnergy_BBR19(int zone, int buildingType, bool electric, double area, double flow);

private:
    bool ElectricHeat_ = false;
    std::int16_t BuildingType_ = 0;
    double countUp_ = 3.0;
};

}  // namespace kd7
