/*
 * Computes the FEBY12 criteria: heat loss at the design outdoor temperature, weighted energy, the
 * limits for both, and the zero-energy balance. Most inputs pair a stored value with an automatic
 * flag, and their getters overwrite the stored value from Feby12Facts when the flag is set and
 * facts exist, so reading is also refreshing. FEBY12_class owns the three criteria objects and the
 * site table that the passive and mini-energy criteria look up by row number. CalcFeby12 refreshes
 * everything in the needed order and gathers the figures. Save and load share one fixed field
 * order.
 */
#include "model/regulation/FEBY12_class.h"

#include "model/regulation/Feby12DesignTemp.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

constexpr float kIndoor = 21.0f;
constexpr float kAir = 1.01f * 1.293f;  // heat capacity of air, kJ/m³·°C (W per l/s·°C)
// Stands for "no value" and is compared exactly, so it must be returned as it is and never take
// part in arithmetic.
constexpr float kMarker = -9999.0f;

std::string Lower(std::string_view s) {
    std::string r(s);
    // Only the letters A to Z are folded, so "VÄXJÖ" and "Växjö" remain different names.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// A number as text the shortest way it reads back ("-30.3", "67.82").
std::string NumberText(double v, char decimal = '.') {
    char b[40];
    // The cast to float matters: as a double, -30.3f would be written with its long binary
    // remainder instead of "-30.3".
    const auto r = std::to_chars(b, b + sizeof b, static_cast<float>(v));
    std::string s(b, r.ptr);
    if (decimal != '.')
        for (char& c : s)
            if (c == '.') c = decimal;
    return s;
}

void Flag(BinaryWriter& out, bool v) { out.boolean16(v); }

// Day 10 h, night 14 h; a week of 5 workdays and 2 weekend days.
template <class F>
double WeekMean(bool split, F value) {
    // Weights the hours of one day: 1.0 by day and 0.5 by night give 17, which is a mean of 17 /
    // 24 = 0.708.
    const double work = value(1, 1) * 10 + value(1, 2) * 14;
    if (!split) return work / 24;
    const double weekend = value(2, 1) * 10 + value(2, 2) * 14;
    // Five workdays and two weekend days. With 17 for a workday and 4.8 for a weekend day this is
    // (85 + 9.6) / 168 = 0.563.
    return (work * 5 + weekend * 2) / 24 / 7;
}

}  // namespace

// Known energy units are matched whatever their case; any other unit, such as a volume or a
// weight, uses the factor given for the fuel.
double Feby12KWhPerUnit(std::string_view sort, float factor) {
    const std::string s = Lower(sort);
    if (s == "wh") return 1.0 / 1000;
    if (s == "kwh") return 1;
    if (s == "mwh") return 1000;
    if (s == "gwh") return 1000000;
    return factor;
}

// Adds up the bought energy of one carrier in kWh. Fuel 3 is electricity, fuel 1 district heating
// and the rest other, so each unit counts for exactly one carrier. A unit of fuel 1 with 2 MWh
// bought adds 2000 to district heating.
float Feby12Delivered(const Feby12Facts& f, Feby12Carrier c) {
    // Electricity starts from the run's own electricity figure, on top of which units fuelled by
    // electricity are added.
    double e = c == Feby12Carrier::Electricity ? f.resultElectricity : 0.0;
    for (const auto& u : f.units) {
        const bool take = c == Feby12Carrier::Electricity       ? u.fuelNr == 3
                          : c == Feby12Carrier::DistrictHeating ? u.fuelNr == 1
                                                                : u.fuelNr != 3 && u.fuelNr != 1;
        if (take) e += u.bought * Feby12KWhPerUnit(u.sort, u.factor);
    }
    return static_cast<float>(e);
}

// ---- zero-energy balance ----

void FEBY12_Nollenergihus_E_Class::Clear(float qvote) {
    Till = 0, Till_Auto = 1, Från = 0, Från_Auto = 1, Qvote = qvote;
}

void FEBY12_Nollenergihus_E_Class::CopyOf(const FEBY12_Nollenergihus_E_Class& s) {
    // Qvote is not copied; the target keeps the weighting factor it has.
    Till = s.Till, Till_Auto = s.Till_Auto, Från = s.Från, Från_Auto = s.Från_Auto;
}

void FEBY12_Nollenergihus_E_Class::Save(BinaryWriter& out) const {
    out.f32(Till), out.i16(Till_Auto), out.f32(Från), out.i16(Från_Auto), out.f32(Qvote);
}

void FEBY12_Nollenergihus_E_Class::load(BinaryReader& in) {
    Till = in.f32(), Till_Auto = in.i16(), Från = in.f32(), Från_Auto = in.i16(), Qvote = in.f32();
}

void FEBY12_Nollenergihus_Class::Clear() {
    DataChecked = false;
    // The weighting factors are the same ones that SetSumEnergy in the passive and mini-energy
    // criteria writes out as constants.
    E_el_.Clear(2.5f), E_ö_.Clear(1.0f), E_fjv_.Clear(0.8f), E_kyla_.Clear(0.4f);
}

const FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus_Class::E_el(const Feby12Facts* f) {
    // Without facts the stored figure stands, even on an automatic row, so a value loaded from a
    // file is still shown before a run.
    if (E_el_.Till_Auto != 0 && f) E_el_.Till = Feby12Delivered(*f, Feby12Carrier::Electricity);
    return E_el_;
}
const FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus_Class::E_ö(const Feby12Facts* f) {
    if (E_ö_.Till_Auto != 0 && f) E_ö_.Till = Feby12Delivered(*f, Feby12Carrier::Other);
    return E_ö_;
}
const FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus_Class::E_fjv(const Feby12Facts* f) {
    if (E_fjv_.Till_Auto != 0 && f) E_fjv_.Till = Feby12Delivered(*f, Feby12Carrier::DistrictHeating);
    return E_fjv_;
}

// Adds the stored figures as they stand. The getters must have been called first if automatic rows
// are to be current.
float FEBY12_Nollenergihus_Class::E_Sum_Till() const { return E_el_.Till + E_ö_.Till + E_fjv_.Till + E_kyla_.Till; }
float FEBY12_Nollenergihus_Class::E_Sum_Från() const { return E_el_.Från + E_ö_.Från + E_fjv_.Från + E_kyla_.Från; }

void FEBY12_Nollenergihus_Class::CopyOf(const FEBY12_Nollenergihus_Class& s) {
    DataChecked = s.DataChecked;
    E_el_.CopyOf(s.E_el_), E_ö_.CopyOf(s.E_ö_), E_fjv_.CopyOf(s.E_fjv_), E_kyla_.CopyOf(s.E_kyla_);
}

void FEBY12_Nollenergihus_Class::Save(BinaryWriter& out) const {
    Flag(out, DataChecked);
    E_el_.Save(out), E_ö_.Save(out), E_fjv_.Save(out), E_kyla_.Save(out);
}

void FEBY12_Nollenergihus_Class::load(BinaryReader& in) {
    DataChecked = in.boolean16();
    E_el_.load(in), E_ö_.load(in), E_fjv_.load(in), E_kyla_.load(in);
}

// ---- passive-house and mini-energy-house criteria ----

std::int16_t FEBY12_PAM_Class::Ort(const Feby12Facts* f, const FEBY12_class&) {
    // Facts without a linked site give row 0, meaning none; without any facts the stored row is
    // kept. The zone below works the same way.
    if (Ort_Auto == 1 && f) Ort_ = f->link ? f->link->febyIndex : 0;
    return Ort_;
}

std::int16_t FEBY12_PAM_Class::Klimatzon(const Feby12Facts* f) {
    if (Klimatzon_Auto == 1 && f) Klimatzon_ = f->link ? f->link->zone : 0;
    return Klimatzon_;
}

float FEBY12_PAM_Class::DVUT_12(const Feby12Facts* f, const FEBY12_class& table) {
    // Without a linked site this gives 0, which looks like a real 0 °C. Callers therefore ask
    // Feby12DesignTempKnown before they trust the number.
    if (DVUT_12_Auto == 1 && f) DVUT_12_ = f->link ? table.DUT_DUT(f->link->febyIndex, 12) : 0.0f;
    return DVUT_12_;
}

// The flow in the facts is per m² of floor, so its mean over the week is multiplied by the floor
// area to give the whole building's flow.
float FEBY12_PAM_Class::VentilationsFlöde(const Feby12Facts* f) {
    if (VentilationsFlöde_Auto == 1 && f)
        VentilationsFlöde_ = static_cast<float>(
            WeekMean(f->weekSplit, [&](int w, int d) { return f->flow[w - 1][d - 1]; }) * f->floorArea);
    return VentilationsFlöde_;
}

// Gives 1 when recoveryTemp equals the outdoor temperature and 0 when it equals the indoor one.
// With -20 outdoors and a recoveryTemp of 0.5 the result is 1 - 20.5 / 41 = 0.5.
float FEBY12_PAM_Class::Efficiency(float recoveryTemp, float outdoor) {
    // Guards the division below, whose divisor vanishes when it is as warm outdoors as indoors.
    if (std::fabs(kIndoor - outdoor) < 0.0001f) return 1;
    const float e = 1 - (recoveryTemp - outdoor) / (kIndoor - outdoor);
    // Temperatures outside the range between outdoor and indoor would give a share below 0 or
    // above 1.
    return std::clamp(e, 0.0f, 1.0f);
}

float FEBY12_PAM_Class::EPart(const Feby12Facts& f, int week, int day) const {
    // Week and day parts count from 1 as in WeekMean, the arrays from 0. The design temperature
    // differs by day and night but not by type of day.
    return Efficiency(f.recoveryTemp.at(week - 1).at(day - 1), f.designTemp.at(day - 1));
}

float FEBY12_PAM_Class::VentilationsEfficiency(const Feby12Facts* f) {
    if (VentilationsEfficiency_Auto == 1 && f)
        VentilationsEfficiency_ =
            static_cast<float>(WeekMean(f->weekSplit, [&](int w, int d) { return EPart(*f, w, d); }));
    return VentilationsEfficiency_;
}

// Ventilation loss per degree for one part of the week, counting only the heat not recovered. Half
// recovered, 0.35 l/s per m² and 100 m² give 0.5 * 0.35 * 1.306 * 100, about 22.9 W/°C.
float FEBY12_PAM_Class::PCDQ(const Feby12Facts& f, int week, int day) const {
    return (1 - EPart(f, week, day)) * f.flow.at(week - 1).at(day - 1) * kAir * f.floorArea;
}

float FEBY12_PAM_Class::Qvent(const Feby12Facts& f) const {
    // The loss is averaged, not worked out from the mean flow and the mean efficiency. The two
    // differ when flow and recovery vary together over the week.
    return static_cast<float>(WeekMean(f.weekSplit, [&](int w, int d) { return PCDQ(f, w, d); }));
}

float FEBY12_PAM_Class::QLäck() const {
    // The entered fields, not the automatic values: the automatic leakage is
    // the whole building's flow, which this formula would count again per m².
    const float L = LäckageFlöde_, A = AOMSLUT_, O = OBalans_LäckageFlöde, e = Koefficient_E, fc = Koefficient_F;
    // The tests come in this order because D divides by both e and L.
    if (e == 0) return kMarker;
    // Balanced ventilation needs no correction, and a leakage of 0 is then a valid 0. With L =
    // 0.3, A = 500 and e = 0.07 the result is 10.5.
    if (O == 0) return L * A * e;
    if (L == 0) return kMarker;
    const float D = 1 + (fc / e) * (O / L) * A;
    if (D == 0) return kMarker;
    return L * A * e / (D * D);
}

// Transmission, leakage and ventilation added up per degree. It is not const, because the getters
// may store refreshed values.
float FEBY12_PAM_Class::HT(const Feby12Facts& f) { return Aomslut(&f) * UM(&f) + QLäck_Energy() + Qvent(f); }

std::optional<float> FEBY12_PAM_Class::VFTdvut(const Feby12Facts& f, const FEBY12_class& table) {
    // Written as a negated comparison so that an area that is not a number is refused along with
    // zero and negative ones.
    if (!(f.floorArea > 0) || QLäck() == kMarker || !Feby12DesignTempKnown(*this, &f)) return std::nullopt;
    // Loss per m² at the design temperature: -19 °C outdoors, 50 W/°C and 100 m² give 40 * 50 /
    // 100 = 20.
    return (kIndoor - DVUT_12(&f, table)) * HT(f) / f.floorArea;
}

float FEBY12_PAM_Class::E_el(const Feby12Facts* f) {
    if (E_el_Auto != 0 && f) E_el_ = Feby12Delivered(*f, Feby12Carrier::Electricity);
    return E_el_;
}
float FEBY12_PAM_Class::E_ö(const Feby12Facts* f) {
    if (E_ö_Auto != 0 && f) E_ö_ = Feby12Delivered(*f, Feby12Carrier::Other);
    return E_ö_;
}
float FEBY12_PAM_Class::E_fjv(const Feby12Facts* f) {
    if (E_fjv_Auto != 0 && f) E_fjv_ = Feby12Delivered(*f, Feby12Carrier::DistrictHeating);
    return E_fjv_;
}

// Electric heating counts electricity alone and unweighted, the mixed choice weights all four
// carriers, and otherwise district heating alone counts. Mixed with 100 electricity, 200 district
// heating, 50 other and 25 cooling gives 250 + 160 + 50 + 10 = 470.
void FEBY12_PAM_Class::SetSumEnergy(const Feby12Facts* f) {
    if (El_värmd == 1) E_sum_ = E_el(f);
    else if (Blandade == 1) E_sum_ = 2.5f * E_el(f) + 0.8f * E_fjv(f) + E_ö(f) + 0.4f * E_kyla();
    else E_sum_ = E_fjv(f);
}

// The limit is a base, by climate zone or by the site's design temperature, plus additions. Zone 3
// with 500 m², 70 hours a week and the mini-energy style gives 15 + 2 + 0.4 + 5 = 22.4.
float FEBY12_PAM_Class::Krav_Värmeförlusttal(const Feby12Facts* f, const FEBY12_class& table) {
    float k;
    if (CalcMethod_I == 0) {
        const int zone = Klimatzon(f);
        // No zone, no requirement: the additions below must not make a number of the marker.
        if (zone < 1 || zone > 3) return -999.0f;
        k = zone == 1 ? 17.0f : zone == 2 ? 16.0f : 15.0f;
    } else {
        // Row 0 means no site, for which DUT_DUT would return its marker and the formula would
        // make a plausible-looking number of it.
        if (Ort(f, table) < 1) return -999.0f;
        k = 12.3f - 0.0227f * table.DUT_DUT(Ort(f, table), 12);
    }
    // Without facts the area counts as 0, so the addition for large buildings is left out.
    const float area = f ? f->floorArea : 0.0f;
    if (area > 400) k += 2;
    if (Verksamhetstid > 60) k += 0.04f * (Verksamhetstid - 60);
    if (Style == "MiniEnergihus") k += 5;
    // Comes last so that an unknown style replaces whatever has been added up.
    if (Style != "MiniEnergihus" && Style != "Passivhus") k = kMarker;
    return k;
}

// The energy limit by kind of heating and zone, with additions for the mini-energy style and for
// more than 400 m². Electric heating in zone 2 with 500 m² and the mini-energy style gives 27 + 8
// + 2 = 37.
float FEBY12_PAM_Class::Krav_MaxElFörbrukning(const Feby12Facts* f) {
    static constexpr float kBase[3][3] = {{73, 68, 63}, {29, 27, 25}, {58, 54, 50}};
    static constexpr float kMini[3] = {20, 8, 20}, kArea[3] = {5, 2, 5};
    // Picks the row in all three tables: 0 mixed, 1 electric heating, 2 the rest.
    const int kind = Blandade == 1 ? 0 : El_värmd == 1 ? 1 : 2;
    const int zone = Klimatzon(f);
    if (zone < 1 || zone > 3) return kMarker;
    float k = kBase[kind][zone - 1];
    if (Style == "MiniEnergihus") k += kMini[kind];
    else if (Style != "Passivhus") return kMarker;
    if (f && f->floorArea > 400) k += kArea[kind];
    return k;
}

// Resets the inputs and makes them automatic again. Style is left alone, since it tells the
// passive criteria from the mini-energy ones.
void FEBY12_PAM_Class::Clear(const Feby12Facts* f, const FEBY12_class& table) {
    DataChecked = false;
    CalcMethod_I = 0;
    // Calling the getter right after setting its flag stores the value from the facts at once, if
    // there are any. The next two lines do the same.
    Ort_Auto = 1, Ort(f, table);
    Klimatzon_Auto = 1, Klimatzon(f);
    DVUT_12_Auto = 1, DVUT_12(f, table);
    Verksamhetstid = 40;
    El_värmd = 0, Blandade = 0;
    UM_ = 0, UM_Auto = 1, AOMSLUT_ = 0, AOMSLUT_Auto = 1;
    VentilationsFlöde_ = 0, VentilationsFlöde_Auto = 1;
    VentilationsEfficiency_ = 0, VentilationsEfficiency_Auto = 1;
    LäckageFlöde_ = 0, LäckageFlöde_Auto = 1;
    OBalans_LäckageFlöde = 0;
    Koefficient_E = 0.07f, Koefficient_F = 20;
    E_el_ = 0, E_ö_ = 0, E_fjv_ = 0, E_kyla_ = 0;
    E_el_Auto = 1, E_ö_Auto = 1, E_fjv_Auto = 1, E_kyla_Auto = 1;
}

// The source is not const, because its getters refresh the automatic values before they are
// copied.
void FEBY12_PAM_Class::CopyOf(FEBY12_PAM_Class& s, const Feby12Facts* f, const FEBY12_class& table) {
    Style = s.Style, DataChecked = s.DataChecked, CalcMethod_I = s.CalcMethod_I;
    // Site, zone and design temperature go through the setters, and their automatic flags are not
    // taken from the source as the other flags are.
    SetOrt(s.Ort(f, table));
    SetKlimatzon(s.Klimatzon(f));
    // A design temperature the site's row cannot give stays automatic: entered, its 0 would pass for 0 °C.
    const bool known = Feby12DesignTempKnown(s, f);
    SetDVUT_12(s.DVUT_12(f, table));
    if (!known) DVUT_12_Auto = 1;
    Verksamhetstid = s.Verksamhetstid, El_värmd = s.El_värmd, Blandade = s.Blandade;
    UM_ = s.UM_, UM_Auto = s.UM_Auto, AOMSLUT_ = s.AOMSLUT_, AOMSLUT_Auto = s.AOMSLUT_Auto;
    VentilationsFlöde_ = s.VentilationsFlöde_, VentilationsFlöde_Auto = s.VentilationsFlöde_Auto;
    VentilationsEfficiency_ = s.VentilationsEfficiency_, VentilationsEfficiency_Auto = s.VentilationsEfficiency_Auto;
    LäckageFlöde_ = s.LäckageFlöde_, LäckageFlöde_Auto = s.LäckageFlöde_Auto;
    OBalans_LäckageFlöde = s.OBalans_LäckageFlöde, Koefficient_E = s.Koefficient_E, Koefficient_F = s.Koefficient_F;
    E_sum_ = s.E_sum_, E_el_ = s.E_el_, E_ö_ = s.E_ö_, E_fjv_ = s.E_fjv_, E_kyla_ = s.E_kyla_;
    E_el_Auto = s.E_el_Auto, E_ö_Auto = s.E_ö_Auto, E_fjv_Auto = s.E_fjv_Auto, E_kyla_Auto = s.E_kyla_Auto;
}

// The order of the fields is the file format and must match load exactly. Style is not written.
void FEBY12_PAM_Class::Save(BinaryWriter& out) const {
    Flag(out, DataChecked);
    out.i16(CalcMethod_I), out.i16(Ort_), out.i16(Ort_Auto), out.i16(Klimatzon_), out.i16(Klimatzon_Auto);
    out.f32(DVUT_12_), out.i16(DVUT_12_Auto);
    out.f32(Verksamhetstid), out.i16(El_värmd), out.i16(Blandade);
    out.f32(UM_), out.i16(UM_Auto), out.f32(AOMSLUT_), out.i16(AOMSLUT_Auto);
    out.f32(VentilationsFlöde_), out.i16(VentilationsFlöde_Auto);
    out.f32(VentilationsEfficiency_), out.i16(VentilationsEfficiency_Auto);
    out.f32(LäckageFlöde_), out.i16(LäckageFlöde_Auto);
    out.f32(OBalans_LäckageFlöde), out.f32(Koefficient_E), out.f32(Koefficient_F);
    out.f32(E_sum_), out.f32(E_el_), out.f32(E_ö_), out.f32(E_fjv_), out.f32(E_kyla_);
    out.i16(E_el_Auto), out.i16(E_ö_Auto), out.i16(E_fjv_Auto), out.i16(E_kyla_Auto);
}

void FEBY12_PAM_Class::load(BinaryReader& in) {
    DataChecked = in.boolean16();
    // Assignments joined by commas run from left to right, so the fields are read in the order
    // they were written.
    CalcMethod_I = in.i16(), Ort_ = in.i16(), Ort_Auto = in.i16(), Klimatzon_ = in.i16(), Klimatzon_Auto = in.i16();
    DVUT_12_ = in.f32(), DVUT_12_Auto = in.i16();
    Verksamhetstid = in.f32(), El_värmd = in.i16(), Blandade = in.i16();
    UM_ = in.f32(), UM_Auto = in.i16(), AOMSLUT_ = in.f32(), AOMSLUT_Auto = in.i16();
    VentilationsFlöde_ = in.f32(), VentilationsFlöde_Auto = in.i16();
    VentilationsEfficiency_ = in.f32(), VentilationsEfficiency_Auto = in.i16();
    LäckageFlöde_ = in.f32(), LäckageFlöde_Auto = in.i16();
    OBalans_LäckageFlöde = in.f32(), Koefficient_E = in.f32(), Koefficient_F = in.f32();
    E_sum_ = in.f32(), E_el_ = in.f32(), E_ö_ = in.f32(), E_fjv_ = in.f32(), E_kyla_ = in.f32();
    E_el_Auto = in.i16(), E_ö_Auto = in.i16(), E_fjv_Auto = in.i16(), E_kyla_Auto = in.i16();
}

// ---- the holder and its site table ----

FEBY12_class::FEBY12_class() {
    using H = std::array<float, 12>;
    // Lycksele, Falun, Västervik and Växjö carry their own towns'
    // coordinates (data/climate/README.md); the published table repeats a
    // neighbour's, which made the search by position return the neighbour.
    SetOneRow("Kiruna Flygplats", 67.82, -20.33, H{-30.3f, -29.4f, -28.6f, -28, -26.8f, -26.1f, -25.7f, -25.3f, -25, -24.8f, -24.7f, -24.3f}, 17.8f, -7.3f);
    SetOneRow("Jokkmokk", 66.63, -19.65, H{-34.8f, -34, -33.2f, -32, -31.2f, -30.9f, -29.9f, -29.5f, -29.1f, -29, -28.5f, -28.1f}, 18.7f, -999);
    SetOneRow("Luleå", 65.55, -22.13, H{-27.7f, -26.9f, -26.1f, -25.6f, -25, -24.4f, -24.4f, -23.7f, -23.2f, -22.9f, -22.7f, -22.4f}, 17.4f, -4.6f);
    SetOneRow("Lycksele", 64.60, -18.67, H{-30, -29.5f, -28.8f, -28, -27.1f, -26.7f, -26.4f, -26, -25.6f, -25.5f, -25.2f, -25}, 18, -999);
    SetOneRow("Umeå Flygplats", 63.8, -20.28, H{-24.5f, -23.2f, -22.6f, -21.9f, -21.7f, -21.3f, -21, -20.8f, -20.3f, -20, -19.8f, -19.5f}, 17, -2.8f);
    SetOneRow("Östersund/Frösön", 63.2, -14.5, H{-25.3f, -24.4f, -23.8f, -23, -22.1f, -21.2f, -20.7f, -20.1f, -20.1f, -19.3f, -19.2f, -19}, 17, -3.5f);
    SetOneRow("Sundsvalls Flygplats", 62.53, -17.45, H{-24.4f, -24.2f, -23.5f, -22.4f, -21.7f, -21.4f, -20.7f, -20.5f, -20.3f, -20.1f, -19.8f, -19.6f}, 16.7f, -2);
    SetOneRow("Sveg", 62.02, -14.37, H{-29.3f, -27.9f, -27.1f, -26, -25.5f, -24.7f, -24.5f, -23.9f, -23.5f, -23.5f, -23.4f, -22.9f}, 17.5f, -4.7f);
    SetOneRow("Malung", 60.68, -13.72, H{-26.9f, -25.1f, -23.9f, -23.6f, -22.8f, -22.4f, -22.1f, -21.9f, -21.6f, -21.3f, -20.9f, -20.8f}, 17, -3.6f);
    SetOneRow("Falun", 60.60, -15.63, H{-23, -21.9f, -21.3f, -20.6f, -20.5f, -20, -19.9f, -19.7f, -19.6f, -19, -18.8f, -18.6f}, 16.5f, -1.8f);
    SetOneRow("Uppsala", 59.9, -17.6, H{-18.9f, -18.3f, -17.5f, -16.6f, -16.3f, -15.9f, -15.4f, -15.3f, -15, -14.8f, -14.6f, -14.4f}, 15.6f, 0.1f);
    SetOneRow("Stockholm Bromma", 59.35, -17.95, H{-17.1f, -16.5f, -16, -15, -14.8f, -14.3f, -14.1f, -13.7f, -13.8f, -13.2f, -12.9f, -12.7f}, 15.2f, 0.9f);
    SetOneRow("Södertälje", 59.35, -17.55, H{-16.2f, -15.4f, -14.8f, -14.4f, -13.8f, -13.3f, -13.3f, -12.9f, -12.7f, -12.3f, -12.1f, -11.8f}, 15, -999);
    SetOneRow("Örebro", 59.23, -15.05, H{-19, -18.1f, -17.3f, -16.5f, -15.9f, -15.7f, -15.6f, -15.3f, -14.7f, -14.3f, -13.9f, -13.6f}, 15.4f, 1.9f);
    SetOneRow("Karlstad", 59.37, -13.47, H{-19.1f, -17.9f, -17.3f, -16.9f, -16.4f, -16.3f, -16.2f, -16, -15.8f, -15.2f, -14.8f, -14.3f}, 16, 0.3f);
    SetOneRow("Norrköping", 58.58, -16.15, H{-16.6f, -16, -14.8f, -14.4f, -14.1f, -13.7f, -13.5f, -13.3f, -12.8f, -12.6f, -12.5f, -12}, 15, 1.5f);
    SetOneRow("Linköping", 58.4, -15.53, H{-17.6f, -16.5f, -15.9f, -14.6f, -14.3f, -13.8f, -13.7f, -13.4f, -12.9f, -12.5f, -12.3f, -11.9f}, 15, 1.5f);
    SetOneRow("Såtenäs", 58.43, -12.72, H{-15.5f, -14.6f, -13.8f, -13.1f, -12.9f, -12.7f, -12.4f, -12.2f, -11.9f, -11.7f, -11.4f, -11.3f}, 15, 0.9f);
    SetOneRow("Säve", 57.72, -12, H{-14.6f, -14, -13.1f, -12.9f, -12.8f, -12.5f, -12.2f, -11.9f, -11.5f, -11, -10.9f, -10.6f}, 15, 4);
    SetOneRow("Jönköpings Flygplats", 57.75, -14.08, H{-17.5f, -16.6f, -15.9f, -15.3f, -14.4f, -14.1f, -14.1f, -13.7f, -13.5f, -13.3f, -13.1f, -12.8f}, 15.2f, 1.3f);
    SetOneRow("Visby", 57.67, -18.35, H{-10.5f, -9.9f, -9.7f, -9.3f, -9, -8.8f, -8.7f, -8.5f, -8.4f, -8.4f, -8.2f, -8.2f}, 15, 2.9f);
    SetOneRow("Västervik", 57.75, -16.63, H{-15.1f, -14.2f, -13.3f, -12.9f, -12.6f, -12.3f, -12.1f, -11.9f, -11.6f, -11.4f, -11.3f, -10.9f}, 15, 2);
    SetOneRow("Växjö", 56.88, -14.80, H{-14.4f, -13.3f, -12.9f, -12.7f, -12.2f, -12, -11.9f, -11.7f, -11.5f, -11.2f, -10.9f, -10.6f}, 15, 1.4f);
    SetOneRow("Kalmar", 56.73, -16.3, H{-13.3f, -12.8f, -12.1f, -12, -11.6f, -11.4f, -11, -10.8f, -10.8f, -10.5f, -10.2f, -10}, 15, 2.2f);
    SetOneRow("Ronneby/Bredåkra", 56.27, -15.27, H{-12.7f, -11.8f, -11.3f, -11.3f, -10.9f, -10.7f, -10.4f, -10.2f, -9.9f, -9.6f, -9.4f, -9.2f}, 15, 2.4f);
    SetOneRow("Lund", 55.55, -13.37, H{-11.6f, -10.6f, -10.1f, -10, -9.8f, -9.4f, -9.4f, -9.1f, -8.8f, -8.5f, -8.2f, -7.9f}, 15, 3.2f);
    // Rows are referred to by number, counted from 1 in the order above. Those numbers are saved
    // with the criteria as the chosen site, so moving a row would give stored projects another
    // site.
    Clear();
}

const FEBY12_class::Row& FEBY12_class::row_(int i) const {
    // Strict access for callers that must have a real row; DUT_DUT for reading returns the marker
    // instead.
    if (i < 1 || i > kRows) throw WordedRangeError(11772, "FEBY12 site row %1 outside 1..26", {std::to_string(i)});
    return rows_.at(static_cast<std::size_t>(i - 1));
}

float FEBY12_class::DUT_DUT(int row, int heavy) const {
    // Does not throw, because a site number of 0 for "none" can reach this lookup.
    if (row < 1 || row > kRows || heavy < 1 || heavy > 12) return kMarker;
    return rows_.at(static_cast<std::size_t>(row - 1)).heavy.at(static_cast<std::size_t>(heavy - 1));
}

void FEBY12_class::DUT_DUT(int row, int heavy, float v) {
    if (heavy < 1 || heavy > 12) throw WordedRangeError(11773, "FEBY12 heaviness class %1 outside 1..12", {std::to_string(heavy)});
    const_cast<Row&>(row_(row)).heavy.at(static_cast<std::size_t>(heavy - 1)) = v;
}

// Positions are stored as text made from a float, so 67.82 reads back as 67.82. East is negative
// in this table.
double FEBY12_class::Latitude(int row) const { return std::strtod(row_(row).late.c_str(), nullptr); }
double FEBY12_class::Longitude(int row) const { return std::strtod(row_(row).longe.c_str(), nullptr); }

std::string FEBY12_class::ValInfo(int row, char decimal) const {
    // Tests against the rows filled so far, so an unfilled row gets the message rather than an
    // exception.
    if (row > DUT_Antal || row <= 0) return "Ingen info för " + std::to_string(row);
    const Row& r = row_(row);
    // Shows the span from heaviness class 1 to class 12; the first row with a decimal comma reads
    // "-30,3 till -24,3 °C".
    return NumberText(r.heavy[0], decimal) + " till " + NumberText(r.heavy[11], decimal) + " °C";
}

void FEBY12_class::SetOneRow(std::string ort, double late, double longe, const std::array<float, 12>& heavy,
                             float heavyMax, float tmark) {
    if (DUT_Antal >= kRows) throw WordedRangeError(11774, "The FEBY12 site table has room for 26 rows");
    // DUT_Antal is both the number of rows and the index of the next free one, so the room is
    // tested before and the count raised after.
    Row& r = rows_.at(static_cast<std::size_t>(DUT_Antal));
    ++DUT_Antal;
    r.ort = std::move(ort), r.late = NumberText(late), r.longe = NumberText(longe);
    r.heavy = heavy, r.heavyMax = heavyMax, r.tmark = tmark;
}

// Finds the site by name first and ignores the position if a name matches. Otherwise the nearest
// row by position is returned, so the result is 0 only for an empty table.
int FEBY12_class::GetIndex(std::string_view ort, double latitude, double longitude,
                           const std::function<void(const std::string&)>& trace) const {
    const std::string sought = Lower(ort);
    for (int i = 1; i <= DUT_Antal; ++i)
        if (Lower(row_(i).ort) == sought) return i;
    // Plain distance in degrees, with no allowance for degrees of longitude being shorter than
    // those of latitude. The longitude passed in must use the table's sign, negative for east.
    auto distance = [&](int i) { return std::hypot(Latitude(i) - latitude, Longitude(i) - longitude); };
    auto line = [&](const std::string& name, double d, double la, double lo) {
        if (trace)
            trace(name + " Dist:" + NumberText(d) + " Latitude:" + NumberText(la) + " Longitud:" + NumberText(lo));
    };
    line("SEEKORT:" + std::string(ort), 0, latitude, longitude);
    if (DUT_Antal < 1) return 0;
    int best = 1;
    double bestD = distance(1);
    line("ORT:" + row_(1).ort, bestD, Latitude(1), Longitude(1));
    for (int i = 2; i <= DUT_Antal; ++i) {
        const double d = distance(i);
        // Strictly less, so of two equally near sites the one with the lower row number wins. Only
        // such improvements are traced.
        if (d < bestD) {
            best = i, bestD = d;
            line("ORT:" + row_(i).ort, d, Latitude(i), Longitude(i));
        }
    }
    return best;
}

void FEBY12_class::Clear(const Feby12Facts* f) {
    Nollenergihus.Clear();
    // The criteria get this object as well, since their automatic design temperature comes from
    // its site table.
    Passivhus.Clear(f, *this);
    Minienergihus.Clear(f, *this);
}

void FEBY12_class::Save(BinaryWriter& out) const {
    Nollenergihus.Save(out);
    Passivhus.Save(out);
    Minienergihus.Save(out);
}

void FEBY12_class::load(BinaryReader& in) {
    if (in.remaining() < kSectionBytes)
        throw WordedFormatError(11088, "The FEBY12 section is cut short (%1 of %2 bytes).",
                                {std::to_string(in.remaining()), std::to_string(kSectionBytes)});
    // Reads into copies and assigns them only when all three have been read, so an exception on
    // the way leaves the criteria as they were. Starting from the present objects also keeps
    // Style, which is not in the stream.
    FEBY12_Nollenergihus_Class z = Nollenergihus;
    FEBY12_PAM_Class p = Passivhus, m = Minienergihus;
    z.load(in), p.load(in), m.load(in);
    Nollenergihus = z, Passivhus = p, Minienergihus = m;
}

// Takes the reader by value, so the peek at the first two bytes is made on a copy.
bool FEBY12_class::SectionFollows(BinaryReader in) {
    // The part names' section opens with its coded version text "1:0:0",
    // two bytes a character; a FEBY12 section opens with a flag (0 or −1).
    if (in.remaining() < 2) return false;
    const std::int16_t first = in.i16();
    return first == 0 || first == -1;
}

Feby12Figures CalcFeby12(FEBY12_class& c, const Feby12Facts& f) {
    Feby12Figures r;
    FEBY12_PAM_Class& p = c.Passivhus;
    FEBY12_PAM_Class& m = c.Minienergihus;
    for (FEBY12_PAM_Class* k : {&p, &m}) {
        // Called for what they store: flow and efficiency are refreshed for later readers, and
        // E_sum_ must be current before it is read below.
        k->VentilationsFlöde(&f), k->VentilationsEfficiency(&f);
        k->SetSumEnergy(&f);
    }
    r.passiveHeatLoss = p.VFTdvut(f, c), r.miniHeatLoss = m.VFTdvut(f, c);
    r.passiveHeatLossLimit = p.Krav_Värmeförlusttal(&f, c), r.miniHeatLossLimit = m.Krav_Värmeförlusttal(&f, c);
    r.passiveEnergy = p.E_sum_, r.miniEnergy = m.E_sum_;
    r.passiveEnergyLimit = p.Krav_MaxElFörbrukning(&f), r.miniEnergyLimit = m.Krav_MaxElFörbrukning(&f);
    // Site, zone and design temperature are reported from the passive criteria alone; the
    // mini-energy object may hold others.
    r.row = p.Ort(&f, c), r.zone = p.Klimatzon(&f), r.designTemp = p.DVUT_12(&f, c);
    // Replaces the 0 that DVUT_12 gives for a building without a linked site, so that the reader
    // does not take it for 0 °C.
    if (!Feby12DesignTempKnown(p, &f)) r.designTemp = kMarker;
    FEBY12_Nollenergihus_Class& z = c.Nollenergihus;
    // The three getters fill in the automatic figures that the sums and the balance then read from
    // the stored fields.
    z.E_el(&f), z.E_ö(&f), z.E_fjv(&f);
    r.zeroTill = z.E_Sum_Till(), r.zeroFrån = z.E_Sum_Från(), r.zeroBalance = z.E_Balans();
    return r;
}

}  // namespace kd7
