#pragma once
// Where the electricity of local solar cells goes, hour by hour over a
// year: the building's consumers with their demand per hour, and a plant
// that produces from the hourly radiation and hands the power to the
// consumers in order of priority. Self-contained: nothing of the
// calculation run reads it.
//
// Indices: demand set i 0..25, month m 0..12 (1..12 used), day of month d
// 0..31 (1..31 used), hour h 0..23. A subscript outside them is a RangeError.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

// The plant's source of radiation, priorities and demands (the standard-year
// climate). Demand is read and lowered here; where the lowered demand is
// kept is the source's own business.
class SolarCellSource {
public:
    virtual ~SolarCellSource() = default;
    // Radiation of kind 0..2 (0 the sum of 1 and 2) in month m, hour h, class t.
    virtual float Radiation(int kind, int m, int h, int t) const = 0;
    virtual float RadiationPart(int kind, int m, int h, int t) const = 0;
    // Priority level of consumer j (1..5).
    virtual std::int16_t Priority(int j) const = 0;
    // Demand of consumer j for week-day index w (1..2), day index e (1..2), class t.
    virtual float Demand(int j, int w, int e, int t) const = 0;
    virtual void SetDemand(int j, int w, int e, int t, float value) = 0;
    // The dates of class t: ";"-separated fields, the first unused, each
    // further one "month-day".
    virtual std::string Radiation_FindIndex(int t) const = 0;
};

class SolarCells_OneConsumer_Class {
public:
    SolarCells_OneConsumer_Class();

    float Deliver(int m, int d, int h) const;
    void Deliver(int m, int d, int h, float value);
    // k 1 produced, 2 still to be handed out, 0 the part handed out (1 − 2,
    // worked out on reading).
    float Produce(int k, int m, int d, int h);
    // k 0: a new production (1 and 2 take the value, 0 becomes 0).
    void Produce(int k, int m, int d, int h, float value);
    float Demand(int i, int m, int d, int h) const;
    void Demand(int i, int m, int d, int h, float value);

    // The 24 hours of demand set i on (m, d) by mode: 0 flat, 1 and -1 one
    // and two sine waves over the day, -2 a wave shifted by 12 hours, 2 amp
    // at night (0..7, 19..23) and base by day. Another mode is reported
    // through ui (when given) and changes nothing; false then.
    bool Set_Demand_24Hr(int i, int m, int d, int mode, float base, float amp, UserDialogs* ui = nullptr);
    // Demand set i (Set_Demand_Raw: set 0) = 100 for every day and hour of months 1..12.
    void Set_Demand_Step(int i);
    void Set_Demand_Raw() { Set_Demand_Step(0); }

    std::int16_t DemandMode = 1, DayTypeNr = 1, Prior = 0;

private:
    static std::size_t at(int m, int d, int h);
    // Demand sets 0..25 of (m, d, h), each made on its first write.
    std::array<std::vector<float>, 26> demand_;
    std::vector<float> produce_;     // (k, m, d, h)
    std::vector<float> deliver_;     // (m, d, h)
};

// An electric heater as four consumers: 0 Sum, 1 Heat, 2 HotWater, 3 VentHeat.
class SolarCells_HeaterConsumer_Class {
public:
    SolarCells_OneConsumer_Class& OneConsumer(int k);
    void OneConsumer(int k, std::unique_ptr<SolarCells_OneConsumer_Class> consumer);
    // Heat, HotWater and VentHeat; not Sum.
    void Set_Demand_Raw();

private:
    std::array<std::unique_ptr<SolarCells_OneConsumer_Class>, 4> consumers_;
};

// All consumers of one installation: its own record (`Myself`), twelve
// named consumers (1 Heat, 2 HotWater, 3 VentHeat, 4 CoolWater, 5 CoolAir,
// 6 Fan, 7 BuildingLight, 8 BuildingUtility, 9 BuildingAux, 10 TenantLight,
// 11 TenantUtility, 12 TenantAux) and heaters 0..25.
class SolarCells_AllConsumer_Class {
public:
    // Fills sample demands (set 2) for every month and day.
    SolarCells_AllConsumer_Class();

    SolarCells_OneConsumer_Class Myself;

    std::int16_t Heaters_NrOf() const { return heatersNrOf_; }
    // Limits n to 1..25 in the caller's variable, then stores it.
    void Heaters_NrOf(std::int16_t& n);
    SolarCells_HeaterConsumer_Class& Heater(int i);
    void Heater(int i, std::unique_ptr<SolarCells_HeaterConsumer_Class> heater);
    // i 0: Heater(j).OneConsumer(k); i 1..12: named consumer i. Other i: nullptr.
    SolarCells_OneConsumer_Class* OneConsumer(int i, int j = 0, int k = 0);
    void OneConsumer(int i, int j, int k, std::unique_ptr<SolarCells_OneConsumer_Class> consumer);
    // Named consumers 3..12.
    void Set_Demand_Raw();

private:
    std::array<std::unique_ptr<SolarCells_OneConsumer_Class>, 13> named_;  // 1..12
    std::array<std::unique_ptr<SolarCells_HeaterConsumer_Class>, 26> heaters_;
    std::int16_t heatersNrOf_ = 1;
};

// A list of installations (1..SolarCell_NrOf, 0 a spare entry), the plant's
// calendar and the distribution of its production.
class Solarcell_Class {
public:
    Solarcell_Class();

    SolarCellSource* Mother = nullptr;  // not owned; nullptr: no production, no demand
    std::int16_t Actual_Month = 1, Actual_Day = 1, Actual_Hr = 0;

    std::int16_t SolarCell_NrOf() const { return static_cast<std::int16_t>(list_.size() - 1); }
    void AddSolarCell();
    void RemoveSolarCell();
    // Installation i; for i above the count, entry 0.
    SolarCells_AllConsumer_Class& Solarcell(int i);
    void Solarcell(int i, std::unique_ptr<SolarCells_AllConsumer_Class> installation);
    float SolarCell_Produced(int i, int k, int m, int d, int h) { return Solarcell(i).Myself.Produce(k, m, d, h); }
    float Get_Produced_Energy_Date() const { return 0; }

    // Production of the climate's dates of class t and its distribution (mode 1; other modes change nothing).
    void DistrubutePower(const SolarCellSource& climate, int t, int mode);
    // Hands installation n's production of the current hour to consumers 1..5 by priority.
    void DistrubSorarElectric(int n, int w, int e, int t);

    static int Daynr(int m, int d);
    static int MWeekDay(int m, int d) { return Daynr(m, d) % 7; }
    static int GetWeekDayIndex(int m, int d) { return MWeekDay(m, d) == 6 ? 2 : 1; }
    static int GetDayIndex(int h) { return h >= 8 && h <= 17 ? 1 : 2; }
    // The month's daily generation estimate at class t: 0.3 × the mean of the day's radiation.
    float PowerGen(int m, int t) const;
    void GenTestValue() {}

private:
    std::vector<std::unique_ptr<SolarCells_AllConsumer_Class>> list_;
};

}  // namespace kd7
