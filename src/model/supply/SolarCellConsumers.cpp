/*
 * Keeps hourly production, delivery and demand for the electricity consumers of solar-cell
 * installations and works out how an hour's power is shared by priority. An installation groups
 * its own record, heaters with four consumer slots each, and twelve named consumers, most of them
 * created on first access. The plant holds the installations and does its distribution on entry 1.
 * DistrubutePower turns a temperature class into dates, records the production and calls
 * DistrubSorarElectric hour by hour, passing month, day and hour through the Actual_ members.
 * Radiation, demand and priorities come from Mother; without it power is 0 and nothing is shared
 * out.
 */
#include "model/supply/SolarCellConsumers.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

// Months and days index directly from 1, which leaves the slots for month 0 and day 0 spare. One
// year plane is 13 * 32 * 24 = 9984 values.
constexpr int kMonths = 13, kDays = 32, kHours = 24;
constexpr std::size_t kDayHours = static_cast<std::size_t>(kMonths) * kDays * kHours;

void Check(bool ok) {
    if (!ok) SubscriptOutOfRange();
}

}  // namespace

// ---------------------------------------------------------------- one consumer

SolarCells_OneConsumer_Class::SolarCells_OneConsumer_Class()
    : produce_(3 * kDayHours, 0.0f), deliver_(kDayHours, 0.0f) {}

std::size_t SolarCells_OneConsumer_Class::at(int m, int d, int h) {
    // Each index is checked on its own, since a wrong one could still land inside the vector: hour
    // 24 would hit hour 0 of the next day. Valid input such as (1, 1, 0) gives (32 + 1) * 24 =
    // 792. Day 31 is accepted in every month.
    Check(m >= 0 && m < kMonths && d >= 0 && d < kDays && h >= 0 && h < kHours);
    return (static_cast<std::size_t>(m) * kDays + static_cast<std::size_t>(d)) * kHours + static_cast<std::size_t>(h);
}

float SolarCells_OneConsumer_Class::Deliver(int m, int d, int h) const { return deliver_[at(m, d, h)]; }
void SolarCells_OneConsumer_Class::Deliver(int m, int d, int h, float value) { deliver_[at(m, d, h)] = value; }

float SolarCells_OneConsumer_Class::Produce(int k, int m, int d, int h) {
    Check(k >= 0 && k <= 2);
    const std::size_t x = at(m, d, h);
    // Part 0 is derived as part 1 minus part 2 and refreshed on every read, whichever part is
    // asked for, so this getter cannot be const.
    produce_[x] = produce_[kDayHours + x] - produce_[2 * kDayHours + x];
    return produce_[static_cast<std::size_t>(k) * kDayHours + x];
}

void SolarCells_OneConsumer_Class::Produce(int k, int m, int d, int h, float value) {
    Check(k >= 0 && k <= 2);
    const std::size_t x = at(m, d, h);
    // Writing part 0 sets parts 1 and 2 to the same value. After writing 500 the parts read 0, 500
    // and 500, until part 1 or 2 is written alone.
    if (k == 0) {
        produce_[kDayHours + x] = value;
        produce_[2 * kDayHours + x] = value;
        produce_[x] = 0;
    } else {
        produce_[static_cast<std::size_t>(k) * kDayHours + x] = value;
    }
}

float SolarCells_OneConsumer_Class::Demand(int i, int m, int d, int h) const {
    Check(i >= 0 && i <= 25);
    const std::size_t x = at(m, d, h);
    const std::vector<float>& set = demand_[static_cast<std::size_t>(i)];
    // A set that was never written holds no memory and reads as 0, but its indices have been
    // checked all the same.
    return set.empty() ? 0.0f : set[x];
}

void SolarCells_OneConsumer_Class::Demand(int i, int m, int d, int h, float value) {
    Check(i >= 0 && i <= 25);
    const std::size_t x = at(m, d, h);
    std::vector<float>& set = demand_[static_cast<std::size_t>(i)];
    if (set.empty()) set.assign(kDayHours, 0.0f);
    set[x] = value;
}

// Fills one day of demand set i. Mode 0 is flat at base, 1 is one sine wave, -2 the same wave
// shifted by 12 hours, -1 two waves, and 2 uses amp as the level for hours 0 to 7 and 19 to 23.
// Any other mode writes nothing and returns false, with a message only if ui is given.
bool SolarCells_OneConsumer_Class::Set_Demand_24Hr(int i, int m, int d, int mode, float base, float amp,
                                                   UserDialogs* ui) {
    if (mode != 0 && mode != 1 && mode != -1 && mode != -2 && mode != 2) {
        // Reported, and the consumer keeps its demand.
        if (ui != nullptr)
            ui->message("Value " + std::to_string(mode) +
                        " in fourth parameter are not implemented, in call to SolarCells_OneConsumer_Class.Set_Demand_24Hr");
        return false;
    }
    for (int h = 0; h <= 23; ++h) {
        double v = base;
        switch (mode) {
            // Dividing by 23 closes the wave at the last hour, so hours 0 and 23 both get about
            // base. With base 10 and amp 2, hour 6 gives about 12 and hour 17 about 8.
            case 1: v = base + amp * std::sin(2 * 3.1416 * h / 23); break;
            case -1: v = base + amp * std::sin(4 * 3.1416 * h / 23); break;
            case -2: v = base + amp * std::sin(2 * 3.1416 * (h + 12) / 23); break;
            case 2: v = (h <= 7 || h >= 19) ? amp : base; break;
            default: break;
        }
        Demand(i, m, d, h, static_cast<float>(v));
    }
    return true;
}

void SolarCells_OneConsumer_Class::Set_Demand_Step(int i) {
    // The level is a constant 100 in all 12 * 31 * 24 = 8928 hours, including dates such as 30
    // February.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (int h = 0; h <= 23; ++h) Demand(i, m, d, h, 100);
}

// ---------------------------------------------------------------- heater

SolarCells_OneConsumer_Class& SolarCells_HeaterConsumer_Class::OneConsumer(int k) {
    Check(k >= 0 && k <= 3);
    auto& c = consumers_[static_cast<std::size_t>(k)];
    // Even a read creates the consumer. The reference stays valid until the slot is replaced
    // through the setter below.
    if (!c) c = std::make_unique<SolarCells_OneConsumer_Class>();
    return *c;
}

void SolarCells_HeaterConsumer_Class::OneConsumer(int k, std::unique_ptr<SolarCells_OneConsumer_Class> consumer) {
    Check(k >= 0 && k <= 3);
    // The earlier consumer is destroyed, so references to it end here. A null pointer empties the
    // slot, and the next access creates a new consumer.
    consumers_[static_cast<std::size_t>(k)] = std::move(consumer);
}

void SolarCells_HeaterConsumer_Class::Set_Demand_Raw() {
    // Slot 0 is not touched.
    for (int k = 1; k <= 3; ++k) OneConsumer(k).Set_Demand_Raw();
}

// ---------------------------------------------------------------- installation

SolarCells_AllConsumer_Class::SolarCells_AllConsumer_Class() {
    for (int m = 1; m <= 12; ++m) {
        // The base follows the distance from June: January gives 10, June 0, December 12.
        const float base = 2.0f * static_cast<float>(std::abs(6 - m));
        for (int d = 1; d <= 31; ++d) {
            // Only heater 2 and the named consumers 4 to 12 get a starting demand, all in set 2;
            // the other consumers read 0 until something is written.
            SolarCells_HeaterConsumer_Class& h = Heater(2);
            h.OneConsumer(1).Set_Demand_24Hr(2, m, d, -2, base, 1);
            h.OneConsumer(3).Set_Demand_24Hr(2, m, d, -2, base, 1);
            h.OneConsumer(2).Set_Demand_24Hr(2, m, d, -1, base, 1);
            for (int i = 4; i <= 12; ++i) OneConsumer(i)->Set_Demand_24Hr(2, m, d, -1, base, 1);
        }
    }
}

void SolarCells_AllConsumer_Class::Heaters_NrOf(std::int16_t& n) {
    // The bounds are written back into the caller's variable: 0 becomes 1 and 40 becomes 25. The
    // count does not restrict Heater(), which accepts 0 to 25 regardless.
    if (n < 1) n = 1;
    if (n > 25) n = 25;
    heatersNrOf_ = n;
}

SolarCells_HeaterConsumer_Class& SolarCells_AllConsumer_Class::Heater(int i) {
    Check(i >= 0 && i <= 25);
    auto& h = heaters_[static_cast<std::size_t>(i)];
    if (!h) h = std::make_unique<SolarCells_HeaterConsumer_Class>();
    return *h;
}

void SolarCells_AllConsumer_Class::Heater(int i, std::unique_ptr<SolarCells_HeaterConsumer_Class> heater) {
    Check(i >= 0 && i <= 25);
    heaters_[static_cast<std::size_t>(i)] = std::move(heater);
}

SolarCells_OneConsumer_Class* SolarCells_AllConsumer_Class::OneConsumer(int i, int j, int k) {
    // Group 0 leads to slot k of heater j; groups 1 to 12 are the named consumers and ignore j and
    // k. An unknown group gives nullptr, whereas a bad j or k in group 0 raises the subscript
    // error.
    if (i == 0) return &Heater(j).OneConsumer(k);
    if (i < 1 || i > 12) return nullptr;
    auto& c = named_[static_cast<std::size_t>(i)];
    if (!c) c = std::make_unique<SolarCells_OneConsumer_Class>();
    return c.get();
}

void SolarCells_AllConsumer_Class::OneConsumer(int i, int j, int k, std::unique_ptr<SolarCells_OneConsumer_Class> consumer) {
    // For a group outside 0 to 12 nothing is stored and the consumer handed in is destroyed.
    if (i == 0) Heater(j).OneConsumer(k, std::move(consumer));
    else if (i >= 1 && i <= 12) named_[static_cast<std::size_t>(i)] = std::move(consumer);
}

void SolarCells_AllConsumer_Class::Set_Demand_Raw() {
    // Named consumers 1 and 2 and the heaters keep their demand.
    for (int i = 3; i <= 12; ++i) OneConsumer(i)->Set_Demand_Raw();
}

// ---------------------------------------------------------------- plant

Solarcell_Class::Solarcell_Class() {
    // Two entries are needed from the start: 0 as the fallback and 1 as the installation the
    // distribution works on.
    list_.push_back(std::make_unique<SolarCells_AllConsumer_Class>());
    list_.push_back(std::make_unique<SolarCells_AllConsumer_Class>());
}

void Solarcell_Class::AddSolarCell() { list_.push_back(std::make_unique<SolarCells_AllConsumer_Class>()); }

void Solarcell_Class::RemoveSolarCell() {
    // Entry 0 stays: it is what a too large index reaches.
    if (list_.size() > 1) list_.pop_back();
}

SolarCells_AllConsumer_Class& Solarcell_Class::Solarcell(int i) {
    Check(i >= 0);
    // Too large an index silently falls back to entry 0, while a negative one raises the subscript
    // error.
    if (i > SolarCell_NrOf()) i = 0;
    return *list_[static_cast<std::size_t>(i)];
}

void Solarcell_Class::Solarcell(int i, std::unique_ptr<SolarCells_AllConsumer_Class> installation) {
    // Stricter than the getter: too large an index is refused, and so is null, because the getter
    // dereferences the entry unchecked.
    Check(i >= 0 && i <= SolarCell_NrOf() && installation != nullptr);
    list_[static_cast<std::size_t>(i)] = std::move(installation);
}

int Solarcell_Class::Daynr(int m, int d) {
    // December's length is never needed, as only the months before m are added. February has 28
    // days, so 1 March is 31 + 28 + 1 = 60 and 31 December is 365. The day itself is not checked.
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    Check(m >= 1 && m <= 12);
    int n = d;
    for (int k = 1; k < m; ++k) n += kLength[k - 1];
    return n;
}

float Solarcell_Class::PowerGen(int m, int t) const {
    if (Mother == nullptr) return 0;
    double sum = 0;
    // The 24 hourly values are averaged and multiplied by 0.3: a sum of 4800 gives 200 and then
    // 60.
    for (int h = 0; h <= 23; ++h) sum += Mother->Radiation(0, m, h, t);
    return static_cast<float>(sum / 24 * 0.3);
}

namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    // Empty pieces are kept and there is at least one piece: "a;;b" gives three, and a text
    // without the separator comes back whole.
    for (;;) {
        const std::size_t end = s.find(sep, pos);
        out.push_back(s.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos) return out;
        pos = end + 1;
    }
}

// The whole number a date piece holds; nothing when it holds none.
bool WholeNumber(const std::string& s, std::int16_t& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Text after the number is ignored and fractions are rounded, so "12x" gives 12 and "2.6"
    // gives 3. The negated range test also rejects NaN, and it must precede the narrowing cast.
    if (end == s.c_str() || !(v >= -32768 && v <= 32767)) return false;
    out = static_cast<std::int16_t>(std::lround(v));
    return true;
}

}  // namespace

void Solarcell_Class::DistrubutePower(const SolarCellSource& climate, int t, int mode) {
    if (mode != 1) return;
    SolarCells_OneConsumer_Class& own = Solarcell(1).Myself;
    const std::string s = climate.Radiation_FindIndex(t);
    if (s.empty() || s.find(';') == std::string::npos || s.front() == ';') {
        // A class without dates: the hour's production, all three parts, is 0.
        for (Actual_Hr = 0; Actual_Hr <= 23; ++Actual_Hr) own.Produce(0, Actual_Month, Actual_Day, Actual_Hr, 0);
        return;
    }
    const std::vector<std::string> fields = Split(s, ';');
    // The piece before the first semicolon is not read as a date. In "x;3-14" field 1 gives month
    // 3, day 14.
    for (std::size_t f = 1; f < fields.size(); ++f) {
        const std::vector<std::string> date = Split(fields[f], '-');
        std::int16_t month = 0, day = 0;
        // A date outside the calendar counts as a field without a date.
        const bool isDate = date.size() >= 2 && WholeNumber(date[0], month) && WholeNumber(date[1], day) &&
                            month >= 1 && month <= 12 && day >= 1 && day <= 31;
        if (isDate) {
            Actual_Month = month;
            Actual_Day = day;
            const int w = GetWeekDayIndex(Actual_Month, Actual_Day);
            // The counter is a member because DistrubSorarElectric reads the hour from it. It
            // stands at 24 after the loop, which is no valid hour.
            for (Actual_Hr = 0; Actual_Hr <= 23; ++Actual_Hr) {
                const float r = Mother != nullptr ? Mother->RadiationPart(0, Actual_Month, Actual_Hr, t) : 0.0f;
                // Recorded before the call below, which reads this same hour back from the
                // installation's own record.
                own.Produce(0, Actual_Month, Actual_Day, Actual_Hr, PowerGen(Actual_Month, t) * r);
                DistrubSorarElectric(1, w, GetDayIndex(Actual_Hr), t);
            }
        } else {
            for (Actual_Hr = 0; Actual_Hr <= 23; ++Actual_Hr) {
                own.Produce(0, Actual_Month, Actual_Day, Actual_Hr, 0);
                // Index (0, 0, 0) is slot 0 of heater 0, not a named consumer.
                Solarcell(1).OneConsumer(0, 0, 0)->Deliver(Actual_Month, Actual_Day, Actual_Hr, 0);
            }
        }
    }
}

// Handles the hour held in the Actual_ members, which must be set first. The power is read from
// installation n, but the consumers are always the named ones 1 to 5 of installation 1. Levels run
// from 1 to 5, so a consumer with another priority gets no share.
void Solarcell_Class::DistrubSorarElectric(int n, int w, int e, int t) {
    if (Mother == nullptr) return;
    SolarCells_AllConsumer_Class& first = Solarcell(1);
    const int m = Actual_Month, d = Actual_Day, h = Actual_Hr;
    for (int level = 1; level <= 5; ++level) {
        double D = 0;
        for (int j = 1; j <= 5; ++j)
            if (Mother->Priority(j) == level) D += Mother->Demand(j, w, e, t);
        if (D == 0) {
            for (int j = 1; j <= 5; ++j) {
                first.OneConsumer(j)->Produce(0, m, d, h, 0);
                first.OneConsumer(j)->Deliver(m, d, h, 0);
            }
            continue;
        }
        std::array<double, 6> share{};
        // The zero check above keeps D from being 0 here. Demands of 300 and 100 on one level give
        // D = 400 and shares of 0.75 and 0.25; consumers on other levels have share 0.
        for (int j = 1; j <= 5; ++j)
            share[static_cast<std::size_t>(j)] = Mother->Priority(j) == level ? Mother->Demand(j, w, e, t) / D : 0.0;
        SolarCells_OneConsumer_Class& source = Solarcell(n).Myself;
        const float P = source.Produce(0, m, d, h);
        if (P <= D) {
            for (int j = 1; j <= 5; ++j) {
                const float p = source.Produce(0, m, d, h);
                SolarCells_OneConsumer_Class& c = *first.OneConsumer(j);
                c.Deliver(m, d, h, static_cast<float>(p * share[static_cast<std::size_t>(j)]));
                Mother->SetDemand(j, w, e, t, Mother->Demand(j, w, e, t) - c.Produce(1, m, d, h));
            }
        } else {
            for (int j = 1; j <= 5; ++j) {
                const float p = source.Produce(0, m, d, h);
                first.OneConsumer(j)->Deliver(m, d, h, p);
                first.Myself.Produce(0, m, d, h, 0);
            }
        }
    }
}

}  // namespace kd7
