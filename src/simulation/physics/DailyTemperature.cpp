#include "simulation/physics/DailyTemperature.h"

#include "platform/Errors.h"
#include "simulation/physics/BalanceTemperatures.h"
#include "simulation/physics/RoomBalance.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace kd7 {

void StoreTempRecord(RunState& run, int identifier, int c, int dayPart, double start, double duration, int slotCode,
                     const ExpDrift& d) {
    run.DayCourseSlotCode(std::abs(slotCode), c) = static_cast<int16_t>(slotCode);
    run.DayCourseClassesWritten.Take(c);
    DayCourseRecord& r = run.DayCourseRecords(std::abs(slotCode), c);
    const double values[11] = {d.noMean, d.direction, d.upper, d.lower, d.stop,    d.end,
                               d.time,   d.mean,      d.period, d.rate, d.integral};
    for (int i = 1; i <= 11; ++i) r.drift(i) = static_cast<float>(values[i - 1]);
    r.startHour = static_cast<float>(dayPart == 1 ? start : start + 10);
    r.duration = static_cast<float>(duration);
    r.identifier = static_cast<int16_t>(identifier > 0 ? identifier : -1);
}

double HeldCoolDownMean(double from, double free, double held, double hours, double rate) {
    if (hours <= 0) return from;
    if (from <= held) return held;
    if (rate <= 0) return from;
    // Until the store reaches the held temperature it drifts freely; after
    // that the heating holds it.
    double reach = hours;
    if (free < held) reach = std::min(hours, std::log((from - free) / (held - free)) / rate);
    const double drift = free * reach + (from - free) * (1 - std::exp(-rate * reach)) / rate;
    return (drift + held * (hours - reach)) / hours;
}

ExpDrift HeldDrift(double temp) {
    ExpDrift d;
    d.direction = 99;
    d.upper = d.lower = d.stop = d.end = d.mean = temp;
    return d;
}

namespace {

constexpr double kAirHeat = 1215.6;

ExpDrift Drift(int direction, double from, double towards, double stop, double period, double rate) {
    ExpDrift d;
    d.direction = direction;
    d.upper = direction > 0 ? towards : from;
    d.lower = direction > 0 ? from : towards;
    d.stop = stop;
    d.period = period;
    d.rate = rate;
    return d;
}

ExpDrift Warming(double from, double towards, double stop, double period, double rate) {
    return Drift(1, from, towards, stop, period, rate);
}
ExpDrift Cooling(double from, double towards, double stop, double period, double rate) {
    return Drift(-1, from, towards, stop, period, rate);
}

// An hour count from a drift time: a stop already passed at the start gives
// a negative time, which is no time at all.
float Hours(double t) { return static_cast<float>(std::max(t, 0.0)); }

// The model's working values. Index 1 and 2 are positions: position 1 is the
// warm day part, which the course treats first.
struct Model {
    const ClassPhysics& p;
    RunState& run;
    int u, c;
    double tout, Tset;
    int dp[3] = {0, 1, 2};
    double hours[3] = {0, 10, 14};
    double Tmin[3]{}, Tlow[3]{}, Thigh[3]{}, Tctl[3]{}, span[3]{}, klow[3]{}, khigh[3]{};
    double mean[3]{};
    double Tmax = 0, T0 = 0;
    int regime = 0;

    Model(const ClassPhysics& phys, int cls) : p(phys), run(phys.run), u(phys.run.USERDAY_I), c(cls) {}

    float& HighFlowHours(int pos) { return run.Bv_HighFlowHours(dp[pos], c); }
    float& LevelHours(int pos, int level) { return run.Bv_FlowLevelHours(dp[pos], c, level); }
    void Record(int id, int pos, double start, double duration, int slot, const ExpDrift& d) {
        StoreTempRecord(run, id, c, dp[pos], start, duration, slot, d);
    }
    double MinOfDayPart(int d) const { return run.Lv_MinTempByClass(u, c, d); }

    // A cooling drift of position 2 over its whole part whose stop may come
    // early: the hours until then are at the upper flow, the rest holds.
    void CoolRestHeld(const ExpDrift& d, int heldId) {
        if (d.time >= 0 && d.time < hours[2]) {
            HighFlowHours(2) = Hours(d.time);
            Record(heldId, 2, d.time, hours[2] - d.time, 4, HeldDrift(d.end));
        }
    }

    // `b` is 1 − e^(−k·h) of position 2 at the lowest flow, as Course has it.
    void BranchA(double b);
    void BranchB();
    void BranchBWarming();
    double BranchBCooling();
    void Course();
};

void Model::BranchA(double b) {
    if (MinOfDayPart(1) == Tset) {
        regime = 0;
        mean[1] = Tmin[1];
        mean[2] = Tmin[2];
        Tmax = T0 = Tmin[1];
        return;
    }
    if (Tmax < Tmin[1]) Tmax = Tmin[1] + (Tlow[1] - Tmin[1]) * b;
    if (Tmax > Tset) Tmax = Tset;
    T0 = Tlow[2] > Tmax ? Tmax : Tmax - (Tmax - Thigh[2]) * b;
    T0 = std::max(T0, Tmin[2]);
    if (Tmax >= Tset && T0 >= Tset) {
        regime = 1;
        mean[1] = mean[2] = Tmax = T0 = Tset;
    } else if (Tmax >= Tset) {
        regime = 2;
        ExpDrift night = Cooling(Tset, Tlow[2], Tmin[2], hours[2], klow[2]);
        ExpDriftTime(night);
        mean[2] = night.mean;
        Record(5, 2, 0, hours[2], 3, night);
        CoolRestHeld(night, 51);
        ExpDrift day = Warming(night.end, Tlow[1], Tset, hours[1], klow[1]);
        ExpDriftTime(day);
        mean[1] = day.mean;
        Record(6, 1, 0, hours[1], 1, day);
        if (day.time >= 0 && day.time < hours[1]) {
            HighFlowHours(1) = Hours(day.time);
            Record(61, 1, day.time, hours[1] - day.time, 2, HeldDrift(day.end));
        }
        T0 = night.end;
        Tmax = day.end;
    } else if (Tmax < Tmin[1]) {
        regime = 3;
        mean[1] = mean[2] = Tmax = T0 = Tmin[2];
    } else {
        regime = 4;
        ExpDrift night = Cooling(Tmax, Tlow[2], Tmin[2], hours[2], klow[2]);
        ExpDriftTime(night);
        mean[2] = night.mean;
        Record(7, 2, 0, hours[2], 3, night);
        CoolRestHeld(night, 71);
        ExpDrift day;
        if (night.end >= Tmin[1]) {
            day = Warming(night.end, Tlow[1], Tset, hours[1], klow[1]);
            ExpDriftTime(day);
        } else {
            day = Warming(Tmin[1], Tlow[1], Tset, hours[1], klow[1]);
            ExpDriftTime(day);
            night = Cooling(day.end, Tlow[2], Tmin[2], hours[2], klow[2]);
            ExpDriftTime(night);
            mean[2] = night.mean;
        }
        mean[1] = day.mean;
        Record(8, 1, 0, hours[1], 1, day);
        T0 = night.end;
        Tmax = day.end;
    }
}

// Warming from the start temperature, by where it stands against the set point.
void Model::BranchBWarming() {
    // The warm position at the lowest flow until the set point, then at
    // the highest flow.
    auto warmPart = [&](int pos, int firstId, int firstSlot, int restId, int restSlot, int withRest, int without) {
        ExpDrift low = Warming(T0, Tlow[pos], Tset, hours[pos], klow[pos]);
        ExpDriftTemp(low);
        const double t1 = std::clamp(low.time, 0.0, hours[pos]);
        Record(firstId, pos, 0, t1, firstSlot, low);
        LevelHours(pos, 0) = HighFlowHours(pos) = Hours(t1);
        const double r = hours[pos] - t1;
        if (r > 0) {
            regime = withRest;
            LevelHours(pos, 1) = static_cast<float>(r);
            ExpDrift high = Warming(Tset, Thigh[pos], Thigh[pos], r, khigh[pos]);
            ExpDriftTime(high);
            Tmax = high.end;
            Record(restId, pos, t1, r, restSlot, high);
            mean[pos] = (t1 * low.mean + r * high.mean) / hours[pos];
        } else {
            regime = without;
            mean[pos] = low.mean;
            Tmax = low.end;
        }
    };
    if (T0 < Tset && Tlow[1] > Tlow[2]) {
        warmPart(1, 11, 1, 12, 2, 6, 7);
    } else if (T0 < Tset) {
        warmPart(2, 13, -3, 14, 4, 16, 17);
    } else if (Thigh[1] > T0) {
        ExpDrift d = Warming(T0, Thigh[1], 9999, hours[1], khigh[1]);
        ExpDriftTime(d);
        Tmax = d.end;
        mean[1] = d.mean;
        Record(15, 1, 0, hours[1], 1, d);
        Record(0, 1, 0, 0, 2, ExpDrift{});
    } else if (Thigh[2] > T0) {
        ExpDrift d = Warming(T0, Thigh[1], Tset, hours[1], khigh[1]);
        ExpDriftTime(d);
        Tmax = d.end;
        mean[1] = d.mean;
        Record(16, 1, 0, hours[1], 1, d);
        regime = 8;
    } else {
        mean[1] = Tmax = Thigh[1];
        regime = 8;
    }
}

// Cooling over day part 2 from the warmest temperature; the temperature it ends at.
double Model::BranchBCooling() {
    double E2;
    if (span[2] == 0) {
        const bool low = Tmin[2] <= Tlow[2];
        ExpDrift d = Cooling(Tmax, low ? Tlow[2] : Thigh[2], Tmin[2], hours[2], low ? klow[2] : khigh[2]);
        ExpDriftTime(d);
        E2 = d.end;
        mean[2] = d.mean;
        Record(21, 2, 0, hours[2], 3, d);
        CoolRestHeld(d, 221);
    } else {
        ExpDrift high = Cooling(Tmax, Thigh[2], Tset, hours[2], khigh[2]);
        ExpDriftTemp(high);
        // A store already at the high flow's temperature does not drift
        // (the drift reports no time at all): above the set point it stays
        // there the whole part and never reaches the set point.
        const bool still = high.upper - high.lower <= 0 && Tmax > Tset;
        const double t = still ? hours[2] : std::clamp(high.time, 0.0, hours[2]);
        E2 = high.end;
        Record(17, 2, 0, t, -3, high);
        LevelHours(2, 0) = Hours(t);
        if (t < hours[2]) {
            regime = 9;
            const double rest = hours[2] - t;
            HighFlowHours(2) = Hours(t);
            LevelHours(2, 1) = static_cast<float>(rest);
            double restMean = Tset;
            if (Tset > Tlow[2]) {
                ExpDrift d = Cooling(Tset, Tlow[2], MinOfDayPart(dp[2]), rest, klow[2]);
                ExpDriftTime(d);
                E2 = d.end;
                restMean = d.mean;
                Record(18, 2, t, rest, 4, d);
            } else {
                E2 = Tset;
                Record(31, 2, t, rest, 4, HeldDrift(Tset));
            }
            mean[2] = (t * high.mean + rest * restMean) / hours[2];
        } else {
            regime = 10;
            ExpDrift d = Cooling(Tmax, Thigh[2], Tset, hours[2], khigh[2]);
            ExpDriftTime(d);
            mean[2] = d.mean;
            E2 = d.end;
            Record(19, 2, 0, hours[2], -3, d);
        }
    }
    return E2;
}

void Model::BranchB() {
    regime = 11;
    for (int pass = 1;; ++pass) {
        BranchBWarming();
        double E2 = BranchBCooling();
        E2 = std::max(E2, static_cast<double>(MinOfDayPart(mean[1] > mean[2] ? 2 : 1)));
        const bool again = std::fabs(E2 - T0) > 0.1 && pass < 6;
        T0 = E2;
        if (!again) break;
    }
}

void Model::Course() {
    Record(100, 1, 0, hours[1], 1, HeldDrift(Tctl[1]));
    Record(101, 2, 0, hours[2], 3, HeldDrift(Tctl[2]));
    const double a = 1 - std::exp(-klow[1] * hours[1]);
    const double b = 1 - std::exp(-klow[2] * hours[2]);
    const double denominator = a + b - a * b;
    if (denominator == 0) throw KD7Error("Division by zero");
    T0 = std::max(((1 - b) * a * Tctl[1] + b * Tctl[2]) / denominator, Tmin[2]);
    Tmax = T0 + (Tlow[1] - T0) * a;
    if (Thigh[1] <= Tset && Thigh[2] <= Tset)
        BranchA(b);
    else
        BranchB();
    mean[2] = std::max(mean[2], Tmin[2]);
    mean[1] = std::max(mean[1], Tmin[1]);
    run.ReturnTemp_Room(u, 0, c) = static_cast<float>(std::max(Tmax, Tmin[1]));
    run.ReturnTemp_Room(u, -1, c) = static_cast<float>(std::max(T0, Tmin[2]));
    run.ReturnTemp_Room(u, -2, c) = static_cast<float>(regime);
}

// One class's daily course as the steps find it: the rooms' temperatures at
// each day part's flows, the order of the day parts and the store's rates,
// the course, the night's setback and forced cooling, and the booking.
// Working values by day part d (index 1 day, 2 night).
class ClassCourse {
public:
    ClassCourse(const ClassPhysics& p, int16_t storageInputMode, int c, double meanOutdoor);
    void Run();

private:
    void NoSystemRooms();
    void RoomsAtFlows();
    void OrderDayPartsAndRates();
    void StoreCourse();
    void NightSetback();
    void DaySetback();
    // The mean of day part `part` (1 day, 2 night) cooling from `from` over
    // its hours towards its free temperature at the low flow, or at the high
    // flow down to the set point when the low flow would hold it above it.
    double SetbackMean(double from, int part, double hours, int pos) const {
        return Tlow[part] < Tset
                   ? HeldCoolDownMean(from, Tlow[part], Tmin[part], hours, m.klow[pos])
                   : HeldCoolDownMean(from, Thigh[part], std::max(Tmin[part], Tset), hours, m.khigh[pos]);
    }
    void ForcedNightCarryOver();
    void Book();

    const ClassPhysics& p;
    RunState& run;
    const VentilationState& v;
    Model m;
    const int c, u;
    const double meanOutdoor;
    double Tset = 0;
    float tout = 0;
    // Until the model sets them, the means are what the class holds.
    double dayMean = 0, nightMean = 0;
    double Tmin[3]{};
    bool nightCooling = false;
    double store = 0;
    double Tlow[3]{}, Thigh[3]{}, Tctl[3]{}, span[3]{};
    // The room at the lowest flow before a water-borne system's day is
    // raised to its minimum: below it, the heating holds the day.
    double TlowFree[3]{};
    // The lowest and highest flows the rooms above were taken at, for the
    // store's rates below (nothing they read changes in between).
    double lowFlow[3]{}, highFlow[3]{};
    bool haveLow[3]{}, haveHigh[3]{};
    int type = 0;
    double highNight = 0, khighNight = 0;
    double heldNight = 0, heldDay = 0;
};

ClassCourse::ClassCourse(const ClassPhysics& phys, int16_t storageInputMode, int cls, double mean)
    : p(phys), run(phys.run), v(phys.ventilation), m(phys, cls), c(cls), u(m.u), meanOutdoor(mean) {
    // Only what this call writes is the class's course; the class's records
    // and export row are written from here on.
    run.DayCourseClassesWritten.Take(c);
    run.ExportRowsWritten.Take(c);
    for (int k = 1; k <= 8; ++k) run.DayCourseRecords(k, c) = DayCourseRecord{};
    m.tout = c / 2.0;
    run.Lv_NightHeldTemp(u, c) = 0;
    run.Lv_DayHeldTemp(u, c) = 0;
    m.Tset = run.Lv_SetTempByClass(u, c, 1);
    Tset = m.Tset;
    tout = static_cast<float>(m.tout);
    dayMean = run.ReturnTemp_Room(u, 1, c);
    nightMean = run.ReturnTemp_Room(u, 2, c);
    Tmin[1] = run.Lv_MinTempByClass(u, c, 1);
    Tmin[2] = run.Lv_MinTempByClass(u, c, 2);
    // The decision is asked whatever the switch says: the call may move the
    // night-cooling start latch.
    nightCooling = CoolingNeedHour(p, tout, 0);
    if (nightCooling && v.AktivNattKyla.IndoorTempMinSet == 0) Tmin[2] = v.AktivNattKyla.IndoorTempMin;
    if (run.Lv_MaxStoreEffektRun < 100000 && storageInputMode < 3) run.Lv_MaxStoreEffektRun = 100000;
    store = run.Lv_MaxStoreEffektRun;
    type = v.Bv_Systemval(u);
}

void ClassCourse::Run() {
    if (type == 0) {
        NoSystemRooms();
    } else if (type >= 1 && type <= 5) {
        RoomsAtFlows();
        OrderDayPartsAndRates();
        StoreCourse();
        NightSetback();
        DaySetback();
    } else {
        throw KD7Error("Unknown system type " + std::to_string(type));
    }
    ForcedNightCarryOver();
    Book();
}

// No mechanical ventilation: each day part at its free temperature at the
// low flow, between its minimum and the set point.
void ClassCourse::NoSystemRooms() {
    run.DayCourseRecords(1, c).nightCooling = 0;
    Tlow[1] = IndoorTempAtLowFlow(p, 1, c, -9999, meanOutdoor);
    dayMean = Tlow[1] < Tmin[1] ? Tmin[1] : (Tlow[1] > Tset ? Tset : Tlow[1]);
    Tlow[2] = IndoorTempAtLowFlow(p, 2, c, run.Lv_MinTempByClass(u, c, 2), meanOutdoor);
    nightMean = Tlow[2] < Tmin[2] ? Tmin[2] : (Tlow[2] > Tset ? Tset : Tlow[2]);
    run.ReturnTemp_Room(u, 0, c) = static_cast<float>(std::max(dayMean, nightMean));
    run.ReturnTemp_Room(u, -1, c) = static_cast<float>(std::min(dayMean, nightMean));
    Tctl[1] = dayMean;
    Tctl[2] = nightMean;
}

// The rooms of each day part at the system's low and high flows, and the
// temperature the controls hold.
void ClassCourse::RoomsAtFlows() {
    for (int d = 1; d <= 2; ++d) {
        if (d == 2) run.DayCourseRecords(1, c).nightCooling = CoolingNeedHour(p, tout, 1) ? 1 : 0;
        if (type == 1 || type == 4 || type == 5) {
            const HighFlowRoom high = room_detail::HighFlowBalance<true>(p, d, c, meanOutdoor);
            Thigh[d] = high.temp;
            highFlow[d] = high.maxFlow;
            haveHigh[d] = high.hasMaxFlow;
            // Exhaust air and natural draught have one flow: their lowest
            // is the highest the room was just taken at. So has a
            // constant-flow system whose fans run the whole part (a share
            // of 1 scales nothing) while no night cooling is forced.
            const bool oneFlow =
                type != 1 || (run.Bl_ForcedNightCoolRun(u) == 0.0f && room_detail::FanShare(p, d) == 1.0);
            if (oneFlow) {
                lowFlow[d] = high.maxFlow;
                haveLow[d] = high.hasMaxFlow;
            }
            Tlow[d] = TlowFree[d] = Thigh[d];
            Tctl[d] = std::max(Thigh[d], Tmin[d]);
            span[d] = 0;
            continue;
        }
        const double lowLimit = (type == 3 && d == 1) ? run.Lv_MinTempByClass(u, c, 1) : -9999.0;
        const LowFlowRoom low = room_detail::LowFlowBalance(p, d, c, meanOutdoor);
        Tlow[d] = low.AtLeast(lowLimit);
        TlowFree[d] = low.AtLeast(-9999.0);
        lowFlow[d] = low.flow;
        haveLow[d] = true;
        const HighFlowRoom high = room_detail::HighFlowBalance<true>(p, d, c, meanOutdoor, &low);
        Thigh[d] = high.temp;
        highFlow[d] = high.maxFlow;
        haveHigh[d] = high.hasMaxFlow;
        // A water-borne system's highest flow by its settings is its lowest
        // (both are the scheduled hygiene flow).
        if (type == 3) {
            highFlow[d] = low.flow;
            haveHigh[d] = true;
        }
        Tctl[d] = std::max(Tlow[d], Tmin[d]);
        if (Tctl[d] > Tset) {
            if (type == 3 && d == 2) {
                if (Thigh[2] < Tset)
                    Tctl[2] = Tset;
                else if (v.Bv_NightFan(u) != 0)
                    Tctl[2] = Thigh[2];
            } else {
                Tctl[d] = Thigh[d] >= Tset ? Thigh[d] : Tset;
            }
            // The higher flow cools a room that its gains warm above the set
            // point, never below its lowest allowed temperature: with a
            // minimum above the set point the heating holds the minimum, as
            // the room's losses are taken at it.
            Tctl[d] = std::max(Tctl[d], Tmin[d]);
        }
        span[d] = Tlow[d] - Thigh[d];
    }
    if (type == 3) {
        Thigh[1] = std::min(Thigh[1], static_cast<double>(run.Lv_MaxTempByClass(u, c, 1)));
        if (v.Bv_NightFan(u) != 0) Thigh[2] = std::min(Thigh[2], static_cast<double>(run.Lv_MaxTempByClass(u, c, 2)));
    }
    for (int d = 1; d <= 2; ++d) {
        run.Bv_FlowLevelHours(d, c, 0) = d == 1 ? 10.0f : 14.0f;
        run.Bv_FlowLevelHours(d, c, 1) = 0.0f;
    }
}

// The warm day part first; the store's rates at each part's low and high flow.
void ClassCourse::OrderDayPartsAndRates() {
    const bool up1 = Thigh[1] > Tset, up2 = Thigh[2] > Tset;
    bool nightFirst;
    if (!up1 && !up2)
        nightFirst = Tctl[2] >= Tctl[1] + 0.01;
    else if (Thigh[1] <= Tset)
        nightFirst = true;
    else if (Thigh[2] <= Tset)
        nightFirst = false;
    else
        nightFirst = Thigh[2] >= Thigh[1] + 0.01;
    for (int pos = 1; pos <= 2; ++pos) {
        const int d = nightFirst ? 3 - pos : pos;
        m.dp[pos] = d;
        m.hours[pos] = d == 1 ? 10 : 14;
        m.Tmin[pos] = Tmin[d];
        m.Tlow[pos] = Tlow[d];
        m.Thigh[pos] = Thigh[d];
        m.Tctl[pos] = Tctl[d];
        m.span[pos] = span[d] < 0.1 ? 0.0 : span[d];
        if (store >= 1) {
            const double A = p.building.Bv_Totalyta, As = run.Bv_WallFloorArea;
            if (As == 0) throw KD7Error("Division by zero");
            const double storage = store * 0.1 / 3600;
            const double qlow = haveLow[d] ? lowFlow[d] : DayPartHygieneFlow(p, d, tout);
            const double qhigh = haveHigh[d] ? highFlow[d] : DayPartMaxFlow(p, d, tout, true);
            m.klow[pos] = (2.5 + qlow * A * kAirHeat / 1000 / As) / storage;
            m.khigh[pos] = (2.5 + qhigh * A * kAirHeat / 1000 / As) / storage;
        }
    }
}

// The day's course through the store: one temperature for a store that does
// not swing, each part at its minimum without one, else the drifts.
void ClassCourse::StoreCourse() {
    const int first = m.dp[1];
    if (store > 20e6) {
        // A building whose temperature does not swing: one temperature all day.
        double t = (10 * Tlow[1] + 14 * Tlow[2]) / 24;
        if (t > Tset) {
            t = m.Thigh[1];
            if (t < Tset) t = Tset;
        }
        t = std::max(t, m.Tmin[1]);
        dayMean = nightMean = t;
        // The swing rows read the day's minimum: a night set back below it
        // does not swing this store either.
        run.ReturnTemp_Room(u, 0, c) = run.ReturnTemp_Room(u, -1, c) = static_cast<float>(Tmin[1]);
        run.ReturnTemp_Room(u, -2, c) = 0;
    } else if (store < 1) {
        // No storage: each part at its minimum.
        dayMean = Tmin[1];
        nightMean = Tmin[2];
        run.ReturnTemp_Room(u, 0, c) = run.ReturnTemp_Room(u, -1, c) = static_cast<float>(m.Tmin[1]);
    } else {
        m.mean[1] = first == 1 ? dayMean : nightMean;
        m.mean[2] = first == 1 ? nightMean : dayMean;
        m.Course();
        dayMean = first == 1 ? m.mean[1] : m.mean[2];
        nightMean = first == 1 ? m.mean[2] : m.mean[1];
    }
    const int nightPos = first == 2 ? 1 : 2;
    highNight = m.Thigh[nightPos];
    khighNight = m.khigh[nightPos];
}

// A night set back below the day's minimum: the store cools from the day's
// temperature towards the night's free temperature at the night's low-flow
// rate and reaches the setback only as fast as its storage lets it (never
// faster than the course has it). Where the class heats by day or the night
// needs heat, the heating holds the night's mean, not the setback, so the
// heat booked for the night and the losses at the night's temperature
// agree; a night that floats leaves the difference to the store. A store
// that does not swing stays at the day's temperature.
void ClassCourse::NightSetback() {
    const int nightPos = m.dp[1] == 2 ? 1 : 2;
    const bool setback = run.Lv_MinTempByClass(u, c, 2) < Tmin[1] - 0.005;
    const bool heated = TlowFree[1] < Tmin[1] || TlowFree[2] < Tmin[2];
    if (setback && store >= 1 && store <= 20e6 && !nightCooling) {
        // A night warmer than the set point at the low flow cools at the
        // high flow, and only down to the set point.
        const double from = std::max(dayMean, Tmin[1]);
        nightMean = std::max(nightMean, SetbackMean(from, 2, 14, nightPos));
        if (heated) Tctl[2] = heldNight = std::max(Tctl[2], nightMean);
    } else if (setback && store > 20e6 && heated) {
        nightMean = std::max(nightMean, std::max(dayMean, Tmin[1]));
        Tctl[2] = heldNight = std::max(Tctl[2], nightMean);
    }
}

// A day set back below the night's minimum (a frost-kept store by day, a
// heated night) whose free temperature lies above its minimum, as a night
// set back below the day's: the store cools from the night's temperature
// towards the day's free temperature and reaches neither faster than its
// storage lets it. The course's branch for two
// parts below their minimums holds the colder part at its own minimum, which
// put such a day at the setback in every class, its gains nowhere (the
// year's balance open by 6.7 % of the losses for a day minimum of 2 °C).
void ClassCourse::DaySetback() {
    const int dayPos = m.dp[1] == 1 ? 1 : 2;
    const bool below = Tmin[1] < Tmin[2] - 0.005;
    const bool floats = TlowFree[1] >= Tmin[1];
    if (below && floats && store >= 1 && store <= 20e6 && !nightCooling) {
        const double from = std::max(nightMean, Tmin[2]);
        dayMean = std::max(dayMean, SetbackMean(from, 1, 10, dayPos));
    } else if (below && store > 20e6) {
        // A store that does not swing keeps one temperature all day, so no
        // lower than the night's minimum: where that minimum holds it, the
        // heating holds both parts there and takes each part's need at it
        // (a day left at its free temperature had the store heat it).
        const double held = std::max({dayMean, nightMean, Tmin[2]});
        dayMean = nightMean = held;
        // Its swing rows read that temperature, not the day's minimum.
        run.ReturnTemp_Room(u, 0, c) = run.ReturnTemp_Room(u, -1, c) =
            static_cast<float>(std::max(Tmin[1], Tmin[2]));
        if (held <= Tmin[2] + 0.005) {
            if (Tctl[1] < held - 0.005) Tctl[1] = heldDay = held;
            if (Tctl[2] < held - 0.005) Tctl[2] = heldNight = held;
        }
    } else if (below && store >= 1 && !nightCooling) {
        // A day the heating holds below the night: the store starts it at
        // the night's temperature and the heating takes over only where it
        // has cooled to the minimum, so the heating holds the day's mean (its
        // supply air and secondary heat follow it), as a heated night set
        // back below the day is held at its mean.
        const double from = std::max(nightMean, Tmin[2]);
        dayMean = std::max(dayMean, store <= 20e6 ? SetbackMean(from, 1, 10, dayPos) : from);
        if (dayMean > Tmin[1] + 0.005) Tctl[1] = heldDay = std::max(Tctl[1], dayMean);
    }
}

// Night cooling after the course; the call may move the start latch.
void ClassCourse::ForcedNightCarryOver() {
    if (!(CoolingNeedHour(p, tout, 1) && type == 1 && v.AktivNattKyla.Lowtempaction == 0 && v.Bv_NightFan(u) == 0))
        return;
    // Where the forced night leaves the store: at its minimum when the
    // drift reaches it, else where 14 hours at the high flow bring it.
    double nightEnd = highNight;
    if (highNight >= Tmin[2]) {
        run.Bv_HighFlowHours(2, c) = 14;
        if (khighNight > 0) {
            ExpDrift d = Cooling(run.ReturnTemp_Room(u, 0, c), highNight, -9999, 14, khighNight);
            ExpDriftTemp(d);
            nightEnd = d.end;
        }
    } else {
        ExpDrift d = Cooling(run.ReturnTemp_Room(u, 0, c), highNight, Tmin[2], 14, khighNight);
        ExpDriftTemp(d);
        nightEnd = d.time < 14 ? Tmin[2] : d.end;
        if (d.time < 14) {
            StoreTempRecord(run, 125, c, 2, 0, Hours(d.time), -3, d);
            run.Bv_FlowLevelHours(2, c, 0) = run.Bv_HighFlowHours(2, c) = Hours(d.time);
        }
    }
    // The stored night cooling passes to the next day: the day starts
    // colder than the night of the course left it by `drop`, and the
    // difference fades at the day's rate, so the day's mean is lower by
    // drop · (1 − e^(−k·10)) / (k·10), never below the day's minimum.
    const double drop = static_cast<double>(run.ReturnTemp_Room(u, -1, c)) - nightEnd;
    const int dayPos = m.dp[1] == 1 ? 1 : 2;
    const double k = m.khigh[dayPos];
    if (drop > 0 && k > 0 && store >= 1 && store <= 20e6) {
        const double fade = (1 - std::exp(-k * 10)) / (k * 10);
        dayMean = std::max(Tmin[1], dayMean - drop * fade);
    }
}

// The class's means, balance temperatures, records and export row; warm
// weather: a share of the users opens up to the outdoor air by day.
void ClassCourse::Book() {
    if (std::fabs(dayMean - nightMean) < 0.005) nightMean = dayMean;

    run.ReturnTemp_Room(u, 1, c) = static_cast<float>(dayMean);
    run.ReturnTemp_Room(u, 2, c) = static_cast<float>(nightMean);
    run.Lv_NightHeldTemp(u, c) = heldNight > 0 ? static_cast<float>(nightMean) : 0.0f;
    run.Lv_DayHeldTemp(u, c) = heldDay > 0 ? static_cast<float>(dayMean) : 0.0f;
    ClassBalanceTemps(p.building, run, c, dayMean, nightMean, Tctl[1], Tctl[2], p.extras.externalPartTemp[0],
                      p.extras.externalPartTemp[1]);

    run.DayCourseRecords(1, c).staticTemp = static_cast<float>(Tctl[1]);
    run.DayCourseRecords(2, c).staticTemp = static_cast<float>(Tctl[2]);

    run.Pv_ExportTable(c, 7) = run.ReturnTemp_Room(u, -1, c);
    run.Pv_ExportTable(c, 8) = run.ReturnTemp_Room(u, 0, c);
    run.Pv_ExportTable(c, 9) = static_cast<float>(dayMean);
    run.Pv_ExportTable(c, 10) = static_cast<float>(nightMean);

    int step = -1;
    if (meanOutdoor > 20)
        step = 2;
    else if (meanOutdoor > 15)
        step = 1;
    else if (meanOutdoor > 10)
        step = 0;
    if (step >= 0) {
        const double f = run.Lv_WarmWeatherShare(u, 0, step) / 100.0;
        run.ReturnTemp_Room(u, 1, c) = static_cast<float>(dayMean * (1 - f) + f * run.Kv_ClassTemp(1, c));
    }
}

void RunModel(const ClassPhysics& p, int16_t storageInputMode, int c, double meanOutdoor) {
    ClassCourse(p, storageInputMode, c, meanOutdoor).Run();
}

}  // namespace

void DailyModelCaptions(RunState& run, const RunContext& ctx) {
    const int texts[4] = {456, 451, 457, 458};
    for (int i = 0; i < 4; ++i) run.Ps_ExportLabel(7 + i) = ctx.Text(texts[i]);
}

void CavVavModel(const ClassPhysics& p, RunContext& ctx, int16_t storageInputMode, int c, double meanOutdoor) {
    try {
        RunModel(p, storageInputMode, c, meanOutdoor);
    } catch (const DriftError&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        ctx.Notice("CavVavModel_error", ctx.Text(449) + ctx.Text(450) + "\n" + e.what(), false, MessageIcon::Warning);
    }
}

}  // namespace kd7
