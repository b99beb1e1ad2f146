#pragma once
#include "base/Texts.h"
// The solar cells of a run, hour by hour over the year: what each solar-cell
// unit produces from the sun's position, the panel's tilt and direction and
// the standard year's direct and diffuse radiation; the hourly demand of the
// building's electricity consumers; and how each unit's production is shared
// out to them level by level of priority, the rest exported.
//
// The class works on the run's tables (`SolarCellsTables`) from inputs the
// driver gathers (`SolarCellInputs`), so it holds nothing of its own between
// runs and two runs on two threads never meet. Angles follow the system's
// own arithmetic: degrees to radians with 3.1416, Single (float) values.
//
// Consumers: 2..10 lighting, machines and extra electricity (property and
// user part), supply-air and room cooling, fans; u + 11, u + 36, u + 61 the
// radiator, ventilation and hot-water heat of electric heating unit u; 90..96
// the sums of an hour with production; -1 the export.
#include "simulation/solarcells/SolarCellsTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// The standard year's hours as the step reads them.
class SolarCellHourClimate {
public:
    virtual ~SolarCellHourClimate() = default;
    // Kind 1 direct, 2 diffuse radiation, W/m².
    virtual float Radiation_Clean(int kind, int month, int hour, int day) const = 0;
    // Outdoor temperature in tenths of a degree.
    virtual float Temp(int month, int day, int hour) const = 0;
};

struct SolarCellUnitInput {
    std::int16_t Position = 0;  // in the unit list
    float SolarArea = 0;        // m²
    float Direction = 0;        // degrees: 0 south, 90 west, -90 east, 180 north
    float Inclination = 0;      // tilt from the horizontal, degrees
    float DirectFactor = 0, DiffuseFactor = 0;
    // Priorities of consumers 2..10.
    std::array<std::int16_t, 9> Priority{};
    // Priorities of the radiator, ventilation and hot-water heat of heating
    // unit u (element u, 1..25).
    std::array<std::int16_t, 26> UseForRad{}, UseForVent{}, UseForHotWater{};
};

struct SolarCellInputs {
    float Latitude = 0, Longitude = 0;
    // Standard-year kind: 0 normal year, 1 test year 2015, 2 test year 2016,
    // 3 year 2018, 4 year 2019.
    int YearType = 0;
    const SolarCellHourClimate* Climate = nullptr;
    std::vector<SolarCellUnitInput> Cells;  // the set's solar-cell units in set order
    // Heating units of the set 1..NrOfUnits; element u true for an electric
    // heating unit (element 0 unused).
    int NrOfUnits = 0;
    std::vector<bool> ElectricHeating;
    // Consumer k's demand in kW for a user-day type, day part, outdoor class
    // (half degrees) and summer share, before the month's operating factor.
    std::function<float(int k, int userDay, int dayPart, int tempIndex, float summer)> Demand;
    // Monthly operating times: on, whole days (input kind 0) or a factor,
    // share (row, month) with rows 0 total, 1 lighting, 3 machines, 5 hot
    // water, 6 external users.
    bool MonthOperatingOn = false;
    int MonthOperatingInputKind = 0;
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> MonthShare{};
    bool TwoDayTypes = false;
    // Texts of the year table: month names 1..12 (element 0 unused).
    std::array<std::string, 13> MonthNames{};
    // The labels' language; none: Swedish.
    Texts Labels;
    // A message of the run (the undefined climate kind).
    std::function<void(std::string_view)> Notice;
};

class SolarcellDetailedClass {
public:
    SolarcellDetailedClass(const SolarCellInputs& in, SolarCellsTables& out) : in_(in), t_(out) {}

    // Hourly production not above it counts as none, W.
    float MinCollected = 1.0f;

    // Demand, then every unit's levels, production and distribution. With no
    // solar-cell unit nothing is computed and the tables stay as they are.
    void RunAll();
    // Levels, production and distribution of every unit on the demand there is.
    void RunSolar();
    void SetEnergiDemand();
    void SetOutDoorTemp();
    // Production of the i-th solar-cell unit into COLLECTED_Pos.
    void GetEnergy(int i);
    void SetPriorytilevels(int i);
    void DistrubEnergy(int i);
    // Consumers 90..96 of one hour of a row.
    void Summera(int row, int m, int d, int h);
    // The collected-production table of the i-th unit.
    std::string Printme(int i) const;

    // Priority of consumer k for the i-th unit; -1 when it has none.
    int GetPriorityOfUnit_Org(int i, int k) const;
    // Consumer k's demand in one hour, kW.
    float GetPowerValue(int weekday, float summer, int month, int day, int daysInMonth, int k, int tempIndex,
                        int dayPart) const;

    // ---- calendar and sun ----
    static int NrOfDays(int month, int year);
    static float GetSummervalue(int month, int day);
    // Sunday 1 .. Saturday 7.
    static int Weekday(int year, int month, int day);
    static int DayOfYear(int year, int month, int day);
    static float IncidenceFactor(float x, float c, float d);
    static float AngleSum_Deg(float a, float b);
    void SetJulianDay(int year, int month, int day);
    // Sun altitude in degrees at a clock hour; sets HourAngle.
    float SolarAltitude(float hour);
    float Declination() const { return declinationDeg_; }
    float HourAngle() const { return hourAngleDeg_; }
    int JulianDay() const { return julianDay_; }
    void SetLattitude(float degrees);

private:
    void SetDeclination();
    void SetOnePriorytilevels(int i, int k);
    int YearOfType();

    const SolarCellInputs& in_;
    SolarCellsTables& t_;
    int julianDay_ = 0;
    float latitudeDeg_ = 0, latitudeRad_ = 0;
    float declinationDeg_ = 0, declinationRad_ = 0;
    float hourAngleDeg_ = 0, hourAngleRad_ = 0;
};

}  // namespace kd7
