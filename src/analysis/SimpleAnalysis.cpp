/*
 * Holds the figures of a simple measures analysis in nested records and reads and writes the
 * analysis as one file with its project files packed in. FillStatus turns a calculation into day
 * and night values, sums them to totals and then to the combined components. GetResult does this
 * for a measure and sets it against a base measure, which must have been filled before. The list
 * owns its measures in slots shifted by one, as indexes start at -1. Reader and writer must keep
 * the same field order.
 */
#include "analysis/SimpleAnalysis.h"

#include "analysis/InvestmentValues.h"
#include "base/TextFields.h"
#include "model/supply/Primarenergi.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <system_error>

namespace kd7 {

// ---- level 3 ----

namespace {
// Walks the eight energy, power and cost values of two records in step. Rouel and Internal_Rent
// are not among them, so zeroing, adding and subtracting leave both as they are.
template <typename F>
void EachValue(Total_Status_3_Class& a, const Total_Status_3_Class& b, F f) {
    f(a.Energy_m2, b.Energy_m2), f(a.Energy_tot, b.Energy_tot), f(a.EnergyCost_m2, b.EnergyCost_m2);
    f(a.EnergyCost_tot, b.EnergyCost_tot), f(a.Power_m2, b.Power_m2), f(a.Power_tot, b.Power_tot);
    f(a.PowerCost_m2, b.PowerCost_m2), f(a.PowerCost_tot, b.PowerCost_tot);
}
}  // namespace

void Total_Status_3_Class::CopyOf(const Total_Status_3_Class& s) {
    EachValue(*this, s, [](float& x, float y) { x = y; });
    Rouel = s.Rouel;
}

void Total_Status_3_Class::Zero() {
    EachValue(*this, *this, [](float& x, float) { x = 0; });
}

void Total_Status_3_Class::Add(const Total_Status_3_Class& s) {
    EachValue(*this, s, [](float& x, float y) { x += y; });
}

void Total_Status_3_Class::Subtract(const Total_Status_3_Class& s) {
    EachValue(*this, s, [](float& x, float y) { x -= y; });
}

// Overwrites the four power values only; energy and its cost keep what they hold.
void Total_Status_3_Class::GetMaxPower(const Total_Status_3_Class& a, const Total_Status_3_Class& b) {
    Power_m2 = std::max(a.Power_m2, b.Power_m2);
    Power_tot = std::max(a.Power_tot, b.Power_tot);
    PowerCost_m2 = std::max(a.PowerCost_m2, b.PowerCost_m2);
    PowerCost_tot = std::max(a.PowerCost_tot, b.PowerCost_tot);
}

// Totals are in thousands of the unit used per square metre: 12 MWh over 150 m2 gives 80 kWh/m2. A
// floor area of 0 gives 0 instead of a division by zero.
void Total_Status_3_Class::Calc_M2_from_Tot(float floorArea) {
    auto perM2 = [floorArea](float tot) { return floorArea != 0 ? tot / floorArea * 1000.0f : 0.0f; };
    Energy_m2 = perM2(Energy_tot);
    EnergyCost_m2 = perM2(EnergyCost_tot);
    Power_m2 = perM2(Power_tot);
    PowerCost_m2 = perM2(PowerCost_tot);
}

void Total_Status_3_Class::Calc_Tot_from_M2(float floorArea) {
    Energy_tot = Energy_m2 * floorArea / 1000.0f;
    EnergyCost_tot = EnergyCost_m2 * floorArea / 1000.0f;
    Power_tot = Power_m2 * floorArea / 1000.0f;
    PowerCost_tot = PowerCost_m2 * floorArea / 1000.0f;
}

void Total_Status_3_Class::CalcDiff(const Total_Status_3_Class& a, const Total_Status_3_Class& b,
                                    const StatusEconomy& e) {
    // Without this copy, CopyOf(a) would overwrite b when both are one record, and the difference
    // would come out as 0.
    const Total_Status_3_Class bb = b;  // b may be this record
    CopyOf(a);
    Subtract(bb);
    Rouel = a.Rouel;
    // The yearly money saved: lower cost (a difference below 0) is a saving.
    const float saving = -(EnergyCost_tot + PowerCost_tot) - e.Maintenance;
    // With a cost difference of -20 and a maintenance of 3 the saving is 17. Where nothing is
    // saved or the measure costs nothing there is no rate to solve for, and 0 is stored.
    Internal_Rent = saving > 0 && e.Cost > 0
                        ? economy::InternRänta(e.Cost, saving, e.Period, e.LifeTime, e.Interest, e.UseInterest,
                                               e.Reinvest, e.ResidualFlag)
                        : 0.0f;
}

// ---- level 2 ----

Total_Status_2_Class::Total_Status_2_Class() {
    // Zero leaves these marks alone, but CopyOf takes them over from the source record.
    Day.Rouel = 0;
    Night.Rouel = 1;
    Total.Rouel = 2;
}

void Total_Status_2_Class::CopyOf(const Total_Status_2_Class& s) {
    Day.CopyOf(s.Day), Night.CopyOf(s.Night), Total.CopyOf(s.Total);
}

void Total_Status_2_Class::Sum() {
    Total.Zero();
    Total.Add(Day);
    Total.Add(Night);
    // Must follow the additions, which add up the powers too: with 5 by day and 8 by night they
    // give 13, and this puts the larger, 8, in its place.
    Total.GetMaxPower(Day, Night);
}

void Total_Status_2_Class::Zero() { Total.Zero(), Day.Zero(), Night.Zero(); }

void Total_Status_2_Class::Add(const Total_Status_2_Class& s) { Day.Add(s.Day), Night.Add(s.Night), Total.Add(s.Total); }

void Total_Status_2_Class::Subtract(const Total_Status_2_Class& s) {
    Day.Subtract(s.Day), Night.Subtract(s.Night), Total.Subtract(s.Total);
}

void Total_Status_2_Class::CalcDiff(const Total_Status_2_Class& a, const Total_Status_2_Class& b,
                                    const StatusEconomy& e) {
    // Total is the difference of the two totals, not a new sum, so both sides must have been
    // summed before. Each of the three gets its own rate, set against the measure's full cost and
    // maintenance.
    Day.CalcDiff(a.Day, b.Day, e), Night.CalcDiff(a.Night, b.Night, e), Total.CalcDiff(a.Total, b.Total, e);
}

// ---- level 1 ----

void Total_Status_1_Class::CopyOf(const Total_Status_1_Class& s) {
    ActValue.CopyOf(s.ActValue), ActDifferans.CopyOf(s.ActDifferans);
}
void Total_Status_1_Class::Sum() { ActValue.Sum(), ActDifferans.Sum(); }
void Total_Status_1_Class::Zero() { ActValue.Zero(), ActDifferans.Zero(); }
void Total_Status_1_Class::Add(const Total_Status_1_Class& s) {
    ActValue.Add(s.ActValue), ActDifferans.Add(s.ActDifferans);
}
void Total_Status_1_Class::Subtract(const Total_Status_1_Class& s) {
    ActValue.Subtract(s.ActValue), ActDifferans.Subtract(s.ActDifferans);
}
void Total_Status_1_Class::CalcDiff(const Total_Status_1_Class& s, const StatusEconomy& e) {
    // Only the other record's ActValue is read. The result is this minus the other, so a reduction
    // is negative.
    ActDifferans.CalcDiff(ActValue, s.ActValue, e);
}

// ---- level 0 ----

std::array<Total_Status_1_Class*, 11> Total_Status_0_Class::components() {
    // CopyOf and CalcDiff pair two records by position in this array, and FillStatus zeroes
    // through it: a component left out would be skipped by all of them.
    return {&Heating,         &HotWater,       &Electric,    &Energy,        &HeatingElectic, &HotwaterElectic,
            &CoolingElectic,  &BuildingElectic, &UserElectic, &HeatingEnergy, &HotWaterEnergy};
}

std::array<const Total_Status_1_Class*, 11> Total_Status_0_Class::components() const {
    auto c = const_cast<Total_Status_0_Class*>(this)->components();
    std::array<const Total_Status_1_Class*, 11> r{};
    std::copy(c.begin(), c.end(), r.begin());
    return r;
}

void Total_Status_0_Class::CopyOf(const Total_Status_0_Class& s) {
    const auto from = s.components();
    const auto to = components();
    for (std::size_t i = 0; i < to.size(); ++i) to[i]->CopyOf(*from[i]);
}

void Total_Status_0_Class::Sum() {
    for (Total_Status_1_Class* c : components()) c->Sum();
}

// Adds the parts' day, night and total values as they stand, so Sum has to run first.
void Total_Status_0_Class::SumEnergyTotals() {
    auto total = [](Total_Status_1_Class& t, std::initializer_list<const Total_Status_1_Class*> parts) {
        t.Zero();
        for (const Total_Status_1_Class* p : parts) t.Add(*p);
    };
    total(Electric, {&HeatingElectic, &HotwaterElectic, &UserElectic, &BuildingElectic});
    total(HotWater, {&HotwaterElectic, &HotWaterEnergy});
    total(Heating, {&HeatingElectic, &HeatingEnergy});
    // Comes last because it builds on Heating and HotWater. Electric is not added, as its parts
    // are already in the other terms: with 10 electric and 20 other heating, 3 electric hot water,
    // 5 user and 2 building electricity, Electric is 20 and Energy 40.
    total(Energy, {&Heating, &HotWater, &UserElectic, &BuildingElectic});
}

void Total_Status_0_Class::CalcDiff(const Total_Status_0_Class& s, const StatusEconomy& e) {
    const Total_Status_0_Class base = s;  // s may be this record
    const auto from = base.components();
    const auto to = components();
    for (std::size_t i = 0; i < to.size(); ++i) to[i]->CalcDiff(*from[i], e);
}

// ---- filling from a calculation ----

void FillStatus(Total_Status_0_Class& s, const SimpleCalculation& calc) {
    // Clears the figures of an earlier calculation, so that components not filled below stand at
    // 0. Without a supply that includes heating and hot water.
    for (Total_Status_1_Class* c : s.components()) c->Zero();
    const float area = calc.floorArea;
    if (calc.supply) {
        const Primärenergi& set = *calc.supply;
        const int units = std::clamp<int>(set.NrOfUnits, 0, 25);
        // Period 1 fills the day values, period 2 the night values.
        for (int period = 1; period <= 2; ++period) {
            // energy (kWh) and cost (kr): heating electric, hot water electric, heating other, hot water other
            double energy[4] = {}, cost[4] = {};
            for (int k = 1; k <= units; ++k) {
                const auto unit = set.Unit(k);
                if (!unit || unit->Heater_Nr == 10 || unit->Heater_Nr == 14) continue;  // collectors, solar cells
                const bool electric = unit->FuelNr == 3;
                // Bought quantity in the fuel's own unit; kWh through its energy content.
                const double factor = electric ? 1.0 : unit->Energy;
                // Uses 1 and 2 are the radiators and the ventilation coil, 3 the hot water.
                for (int use = 1; use <= 3; ++use) {
                    // Gives the place in energy, cost and the records array below, whose orders
                    // must agree: electric hot water is 0 + 1 = 1, other hot water 2 + 1 = 3, and
                    // the two heating uses add up in 0 or 2.
                    const int into = (electric ? 0 : 2) + (use == 3 ? 1 : 0);
                    energy[into] += set.Energy(period, use, 3, k) * factor;
                    // Cost is money already, so the fuel's energy content does not enter.
                    cost[into] += set.Energy(period, use, 4, k);
                }
            }
            Total_Status_1_Class* records[4] = {&s.HeatingElectic, &s.HotwaterElectic, &s.HeatingEnergy,
                                                &s.HotWaterEnergy};
            for (int r = 0; r < 4; ++r) {
                Total_Status_3_Class& x = period == 1 ? records[r]->ActValue.Day : records[r]->ActValue.Night;
                x.Energy_tot = static_cast<float>(energy[r] / 1000.0);   // MWh
                x.EnergyCost_tot = static_cast<float>(cost[r] / 1000.0);  // kkr
                x.Calc_M2_from_Tot(area);
            }
        }
    }
    // Building electricity arrives per square metre, so here the totals are derived from it, the
    // other way round than for the supply units.
    s.BuildingElectic.ActValue.Day.Energy_m2 = calc.buildingElDay;
    s.BuildingElectic.ActValue.Night.Energy_m2 = calc.buildingElNight;
    s.BuildingElectic.ActValue.Day.Calc_Tot_from_M2(area);
    s.BuildingElectic.ActValue.Night.Calc_Tot_from_M2(area);
    // Sum first sets each component's Total from day and night; SumEnergyTotals then adds those
    // totals into the combined components.
    s.Sum();
    s.SumEnergyTotals();
}

// ---- measure ----

void TotalAnalyse_Simple_Measure_Class::SetNewIndex(int index) {
    // Sets the descriptive and economic fields only; Status and InternalRent keep what they hold.
    Name = "Ny åtgärd nr " + std::to_string(index);
    Index = static_cast<std::int16_t>(index);
    Filename = FilenameDir = "odef";
    Description.clear();
    Cost = 1000;
    Maintenance = 0;
    LifeTime = 50;
    Period = 50;
    Interest = 0;
    UseInterest = Reinvest = ResidualFlag = 0;
}

// Copies the description and the economic terms but not Status or InternalRent, which stay those
// of the receiving measure until GetResult fills them.
void TotalAnalyse_Simple_Measure_Class::CopyOf(const TotalAnalyse_Simple_Measure_Class& o) {
    Name = o.Name;
    Index = o.Index;
    Filename = o.Filename;
    FilenameDir = o.FilenameDir;
    Description = o.Description;
    Cost = o.Cost;
    Maintenance = o.Maintenance;
    LifeTime = o.LifeTime;
    Period = o.Period;
    Interest = o.Interest;
    UseInterest = o.UseInterest;
    Reinvest = o.Reinvest;
    ResidualFlag = o.ResidualFlag;
}

StatusEconomy TotalAnalyse_Simple_Measure_Class::economy() const {
    // Filled by position, with Period ahead of LifeTime: the order has to follow the fields of
    // StatusEconomy.
    return {Cost, Maintenance, Period, LifeTime, Interest, UseInterest, Reinvest, ResidualFlag};
}

float TotalAnalyse_Simple_Measure_Class::YearSaving() const {
    const Total_Status_3_Class& d = Status.Energy.ActDifferans.Total;
    // Costs that fell by 12 for energy and 3 for power give 15. Maintenance is not taken off here,
    // unlike in the saving CalcDiff uses for the rate.
    return -(d.EnergyCost_tot + d.PowerCost_tot);
}

// ---- list ----

TotalAnalyse_Simple_Class::TotalAnalyse_Simple_Class() {
    // Measure i lives in slot i + 1, which makes room for index -1; the other members rely on the
    // same shift.
    for (int i : {-1, 0, 1}) {
        auto m = std::make_unique<TotalAnalyse_Simple_Measure_Class>();
        m->SetNewIndex(i);
        slots_[static_cast<std::size_t>(i + 1)] = std::move(m);
    }
}

TotalAnalyse_Simple_Class::TotalAnalyse_Simple_Class(const TotalAnalyse_Simple_Class& o) { *this = o; }

// Each slot owns its measure, so the copy gets measures of its own, and empty slots stay empty.
// Unlike CopyOf, this also takes over the ground, the status, the selection and the slots beyond
// the count.
TotalAnalyse_Simple_Class& TotalAnalyse_Simple_Class::operator=(const TotalAnalyse_Simple_Class& o) {
    if (this == &o) return *this;
    Name = o.Name;
    SelectedMeasure = o.SelectedMeasure;
    Status = o.Status;
    Changed = o.Changed;
    count_ = o.count_;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = o.slots_[i] ? std::make_unique<TotalAnalyse_Simple_Measure_Class>(*o.slots_[i]) : nullptr;
    ground_ = o.ground_ ? std::make_unique<TotalAnalyse_Simple_Measure_Class>(*o.ground_) : nullptr;
    return *this;
}

// Creates a missing measure on the way, without the defaults of SetNewIndex. Null comes back only
// for an index outside -1..kMaxMeasures.
TotalAnalyse_Simple_Measure_Class* TotalAnalyse_Simple_Class::Measures(int i) {
    if (i < -1 || i > kMaxMeasures) return nullptr;
    auto& slot = slots_[static_cast<std::size_t>(i + 1)];
    if (!slot) slot = std::make_unique<TotalAnalyse_Simple_Measure_Class>();
    return slot.get();
}

// Never creates a measure, so callers must expect null for an empty slot as well as for an index
// out of range.
const TotalAnalyse_Simple_Measure_Class* TotalAnalyse_Simple_Class::MeasureAt(int i) const {
    if (i < -1 || i > kMaxMeasures) return nullptr;
    return slots_[static_cast<std::size_t>(i + 1)].get();
}

// A count out of range is ignored. Raising the count fills the slots from 0 up to it; lowering it
// leaves the measures above in their slots, and they reappear when the count is raised again.
void TotalAnalyse_Simple_Class::SetMeasures_NrOf(int n) {
    if (n < 0 || n > kMaxMeasures) return;
    for (int i = 0; i <= n; ++i) Measures(i);
    count_ = n;
}

// Fills an empty slot with a measure carrying the SetNewIndex defaults. One already made by
// Measures is left as it is.
void TotalAnalyse_Simple_Class::CheckMeasure(int i) {
    if (i < -1 || i > kMaxMeasures) return;
    auto& slot = slots_[static_cast<std::size_t>(i + 1)];
    if (slot) return;
    slot = std::make_unique<TotalAnalyse_Simple_Measure_Class>();
    slot->SetNewIndex(i);
}

void TotalAnalyse_Simple_Class::RemoveItem(int i) {
    // Indexes -1 and 0 cannot be removed, only the counted measures from 1 up.
    if (i > count_ || i <= 0) return;
    for (int k = i; k < count_; ++k)
        slots_[static_cast<std::size_t>(k + 1)] = std::move(slots_[static_cast<std::size_t>(k + 2)]);
    // With three measures and i = 2, measure 3 moves from slot 4 to slot 3, slot 4 is emptied and
    // the count becomes 2. The moved measure keeps its own Index value.
    slots_[static_cast<std::size_t>(count_ + 1)].reset();
    --count_;
}

bool TotalAnalyse_Simple_Class::SwitchItem(int i, int j) {
    // The limit is the whole slot range, not the count, so a measure can trade places with an
    // empty slot. The measures themselves do not move in memory, and their Index values stay.
    if (i < -1 || i > kMaxMeasures || j < -1 || j > kMaxMeasures) return false;
    std::swap(slots_[static_cast<std::size_t>(i + 1)], slots_[static_cast<std::size_t>(j + 1)]);
    return true;
}

void TotalAnalyse_Simple_Class::CopyOf(const TotalAnalyse_Simple_Class& o) {
    Name = o.Name;
    // Makes sure the slots 0..count_ exist before they are copied into. Measure -1, the ground and
    // the results are not carried over.
    SetMeasures_NrOf(o.count_);
    for (int i = 0; i <= count_; ++i)
        if (const auto* m = o.MeasureAt(i)) Measures(i)->CopyOf(*m);
}

void TotalAnalyse_Simple_Class::SetGround(const SimpleCalculation& calc, std::string name) {
    ground_ = std::make_unique<TotalAnalyse_Simple_Measure_Class>();
    ground_->Name = std::move(name);
    FillStatus(ground_->Status, calc);
}

void TotalAnalyse_Simple_Class::GetResult(const TotalAnalyse_Simple_Measure_Class* base,
                                          TotalAnalyse_Simple_Measure_Class* target, const SimpleCalculation& calc) {
    Status.BuildingElectic.ActValue.Day.Energy_m2 = calc.buildingElDay;
    Status.BuildingElectic.ActValue.Night.Energy_m2 = calc.buildingElNight;
    // Without a target only the list's own building electricity is updated.
    if (!target) return;
    FillStatus(target->Status, calc);
    // FillStatus has just zeroed the differences, so without a base they remain 0.
    if (base) {
        target->Status.CalcDiff(base->Status, target->economy());
        target->InternalRent = target->Status.Energy.ActDifferans.Total.Internal_Rent;
    }
}

// ---- the list file ----

namespace {

// Bounds the packed files of one analysis taken together, not each one.
constexpr std::size_t kMaxPackedBytes = 512u * 1024u * 1024u;

// Field order and widths must match ReadMeasure. Period, interest and the three flags are not
// written, so after reading they hold whatever a newly created measure starts with.
void WriteMeasure(BinaryWriter& out, const TotalAnalyse_Simple_Measure_Class& m) {
    out.i32(kSimpleListStamp);
    WriteCodedString(out, m.Name);
    out.i16(m.Index);
    WriteCodedString(out, m.Filename);
    WriteCodedString(out, m.FilenameDir);
    WriteCodedText(out, m.Description);  // line breaks as "</br>": a description keeps its lines
    out.f32(m.Cost);
    out.f32(m.Maintenance);
    out.f32(m.LifeTime);
}

void ReadMeasure(BinaryReader& in, TotalAnalyse_Simple_Measure_Class& m) {
    in.i32();
    m.Name = ReadCodedString(in);
    m.Index = in.i16();
    m.Filename = ReadCodedString(in);
    m.FilenameDir = ReadCodedString(in);
    m.Description = Lp_ReadCodedText(in);
    m.Cost = in.f32();
    m.Maintenance = in.f32();
    m.LifeTime = in.f32();
}

}  // namespace

bool IsWorkFileName(const std::string& name) {
    constexpr std::string_view head = "File_", tail = ".kd7";
    // "File_12.kd7" passes, while "File_.kd7" fails on its length and "File_1a.kd7" on its letter.
    // As only digits may stand between head and tail, a name read from a file cannot carry a
    // folder part.
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    for (std::size_t i = head.size(); i < name.size() - tail.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

Bytes WriteSimpleList(const TotalAnalyse_Simple_Class& list, const std::vector<PackedFile>& files, std::int32_t head) {
    BinaryWriter out;
    out.i32(head);
    out.i32(kSimpleListStamp);
    WriteCodedString(out, list.Name);
    out.i16(static_cast<std::int16_t>(list.Measures_NrOf()));
    // Stands in for an empty slot: the reader expects a record for each index from 0 to the count,
    // so none may be skipped.
    const TotalAnalyse_Simple_Measure_Class fresh;
    for (int i = 0; i <= list.Measures_NrOf(); ++i) {
        const auto* m = list.MeasureAt(i);
        WriteMeasure(out, m ? *m : fresh);
    }
    out.i32(kSimpleListStamp);
    // The reader turns away a count above 999.
    out.i16(static_cast<std::int16_t>(files.size()));
    for (std::size_t k = 0; k < files.size(); ++k) {
        out.i16(static_cast<std::int16_t>(k + 1));
        WriteCodedString(out, files[k].name);
        out.i32(kSimpleListStamp);
        out.i32(kSimpleListStamp);
        out.i32(static_cast<std::int32_t>(files[k].bytes.size()));
        out.bytes(files[k].bytes.data(), files[k].bytes.size());
        // One closing byte follows each body; the reader includes it in its length check.
        out.u8(0);
    }
    out.i32(kSimpleListStamp);
    out.i32(kSimpleListStamp);
    return out.take();
}

SimpleListFile ReadSimpleList(const Bytes& file) {
    SimpleListFile r;
    try {
        BinaryReader in(file);
        in.i32();
        in.i32();
        r.list.Name = ReadCodedString(in);
        const int n = in.i16();
        if (n < 0 || n > TotalAnalyse_Simple_Class::kMaxMeasures)
            throw WordedFormatError(11050, "The analysis holds %1 measures; at most 255 can be read.", {std::to_string(n)});
        // Creates the slots before the loop dereferences them. A count of 2 is followed by three
        // records, for measures 0, 1 and 2.
        r.list.SetMeasures_NrOf(n);
        for (int i = 0; i <= n; ++i) ReadMeasure(in, *r.list.Measures(i));
        in.i32();
        const int k = in.i16();
        if (k < 0 || k > 999) throw WordedFormatError(11051, "The analysis holds %1 project files.", {std::to_string(k)});
        std::size_t total = 0;
        for (int f = 0; f < k; ++f) {
            in.i16();
            PackedFile p;
            p.name = ReadCodedString(in);
            if (!IsWorkFileName(p.name))
                throw WordedFormatError(11052, "The packed file name \"%1\" is not a work file of the analysis.", {p.name});
            for (const PackedFile& seen : r.files)
                if (seen.name == p.name) throw WordedFormatError(11053, "The packed file \"%1\" stands twice.", {p.name});
            in.i32();
            in.i32();
            const std::int32_t length = in.i32();
            // Tested before the body is read, so a wrong length cannot ask for more than the file
            // holds: 100 bytes need 101 left, with the closing byte. The negative test must come
            // first, because -1 as an unsigned size plus 1 would wrap to 0 and pass.
            if (length < 0 || static_cast<std::size_t>(length) + 1 > in.remaining())
                throw WordedFormatError(11054, "The packed file \"%1\" is longer than the analysis file.", {p.name});
            total += static_cast<std::size_t>(length);
            if (total > kMaxPackedBytes) throw WordedFormatError(11055, "The packed project files are too large.");
            const std::string body = in.bytes(static_cast<std::size_t>(length));
            p.bytes.assign(body.begin(), body.end());
            in.u8();
            r.files.push_back(std::move(p));
        }
        in.i32();
        in.i32();
    } catch (const FormatError&) {
        // Goes on unchanged to keep its own wording; other KD7Errors, such as those of the reading
        // calls, are reworded below as a damaged file.
        throw;
    } catch (const KD7Error& e) {
        throw WordedFormatError(11056, "The analysis file is damaged: %1", {e.what()});
    }
    return r;
}

std::vector<PackedFile> ReadWorkFiles(const std::filesystem::path& folder) {
    std::vector<PackedFile> files;
    std::error_code ec;
    // A folder that does not exist counts as one without work files.
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsWorkFileName(name) || !entry.is_regular_file(ec)) continue;
        files.push_back({name, ReadFileBytes(entry.path())});
    }
    // Directory order is not defined, so sorting makes the packed order repeatable. It goes by
    // text: "File_10.kd7" comes before "File_2.kd7".
    std::sort(files.begin(), files.end(), [](const PackedFile& a, const PackedFile& b) { return a.name < b.name; });
    return files;
}

void ReplaceWorkFiles(const std::filesystem::path& folder, const std::vector<PackedFile>& files) {
    std::vector<NamedFile> set;
    for (const PackedFile& f : files) set.push_back({f.name, f.bytes});
    // The new set is written before anything is removed: if this throws, the files already in the
    // folder have not been deleted.
    WriteFileSetAtomic(folder, set);
    // The work files the analysis does not carry go: the folder then holds the analysis's buildings only.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Files with other names are left alone. An empty `files` removes every work file.
        if (!IsWorkFileName(name)) continue;
        const bool kept = std::any_of(files.begin(), files.end(), [&](const PackedFile& f) { return f.name == name; });
        // A file that cannot be removed is passed over without an error.
        if (!kept) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace kd7
