/*
 * Computes limits, additions and verdicts for a primary-energy check from the building code,
 * heated area, air flows and geographic factor. Each object owns two factor tables, filled by the
 * constructor and read by number or by name; a weighting factor can be replaced later and then
 * holds for that object. Calc stores the geographic factor first, because the power additions read
 * it from the object, and then writes its results into the check object. The additions also record
 * their inputs and the conditions that decided them, and Begräns hands out the records of the
 * latest call by field name.
 */
#include "model/regulation/BBR29.h"

#include "model/regulation/BBR_Class.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <utility>

namespace kd7 {

namespace {

// An ordinary finite number, so additions can be summed onto it and the usual comparisons still
// work without a special case.
constexpr float kNoRequirement = 9999;
// Compared with ==, so the check object must hold exactly this float; a value that has been
// through arithmetic may not match.
constexpr float kFromSite = 1.0001f;  // the location factor that means: take it from the site

// The standard factors by fuel number 0..6; 7..30 take the last value.
constexpr std::array<float, 7> kPrimaryEnergy{1.0f, 1.8f, 0.7f, 0.3f, 1.1f, 1.1f, 1.1f};
constexpr float kPrimaryEnergyOther = 1.0f;
constexpr std::array<float, 7> kWeighting{0.0f, 1.8f, 0.7f, 0.6f, 0.6f, 1.8f, 1.8f};
constexpr float kWeightingOther = 1.8f;

// Bounds both the name search and the lookups by number. It must stay within the 31 entries of the
// factor tables.
constexpr int kNamedFuels = 23;  // fuel numbers 0..22 have names

bool In(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

bool MultiDwelling(int code) { return In(code, {200, 201, 210, 211}); }
// Codes 300 and 301 are left out, so small premises get neither flow addition.
bool Premises(int code) { return In(code, {310, 311}); }

using LimitField = float BBR29_Limits::*;
// Pairs each record's name with its member, so that one loop can read them all. A field added to
// BBR29_Limits needs a row here too, or Begräns answers 0 for it. Names must match exactly,
// including case.
constexpr std::pair<std::string_view, LimitField> kLimitNames[] = {
    {"Begräns_Area_Effekt_Atemp", &BBR29_Limits::Begräns_Area_Effekt_Atemp},
    {"Begräns_Flöde_Effekt_Hustyp", &BBR29_Limits::Begräns_Flöde_Effekt_Hustyp},
    {"Begräns_Flöde_Effekt_Atemp", &BBR29_Limits::Begräns_Flöde_Effekt_Atemp},
    {"Begräns_Flöde_Effekt_Flöde", &BBR29_Limits::Begräns_Flöde_Effekt_Flöde},
    {"Begräns_Flöde_Effekt_Lägenhet", &BBR29_Limits::Begräns_Flöde_Effekt_Lägenhet},
    {"Begräns_Area_Energi_Atemp", &BBR29_Limits::Begräns_Area_Energi_Atemp},
    {"Begräns_Flöde_Energi_Hustyp", &BBR29_Limits::Begräns_Flöde_Energi_Hustyp},
    {"Begräns_Flöde_Energi_Atemp", &BBR29_Limits::Begräns_Flöde_Energi_Atemp},
    {"Begräns_Flöde_Energi_Flöde", &BBR29_Limits::Begräns_Flöde_Energi_Flöde},
    {"Begräns_Flöde_Energi_Lägenhet", &BBR29_Limits::Begräns_Flöde_Energi_Lägenhet},
    {"Begräns_Area_Effekt_Value_ATemp", &BBR29_Limits::Begräns_Area_Effekt_Value_ATemp},
    {"Begräns_Area_Effekt_Value_Byggnads_Kod", &BBR29_Limits::Begräns_Area_Effekt_Value_Byggnads_Kod},
    {"Begräns_Flöde_Effekt_Value_Byggnads_Kod", &BBR29_Limits::Begräns_Flöde_Effekt_Value_Byggnads_Kod},
    {"Begräns_Flöde_Effekt_Value_Flöde", &BBR29_Limits::Begräns_Flöde_Effekt_Value_Flöde},
    {"Begräns_Flöde_Effekt_Value_ATemp", &BBR29_Limits::Begräns_Flöde_Effekt_Value_ATemp},
    {"Begräns_Flöde_Effekt_Value_Lägenhet", &BBR29_Limits::Begräns_Flöde_Effekt_Value_Lägenhet},
    {"Begräns_Area_Energi_Value_ATemp", &BBR29_Limits::Begräns_Area_Energi_Value_ATemp},
    {"Begräns_Area_Energi_Value_Byggnads_Kod", &BBR29_Limits::Begräns_Area_Energi_Value_Byggnads_Kod},
    {"Begräns_Flöde_Energi_Value_Byggnads_Kod", &BBR29_Limits::Begräns_Flöde_Energi_Value_Byggnads_Kod},
    {"Begräns_Flöde_Energi_Value_Flöde", &BBR29_Limits::Begräns_Flöde_Energi_Value_Flöde},
    {"Begräns_Flöde_Energi_Value_ATemp", &BBR29_Limits::Begräns_Flöde_Energi_Value_ATemp},
    {"Begräns_Flöde_Energi_Value_Lägenhet", &BBR29_Limits::Begräns_Flöde_Energi_Value_Lägenhet},
};

// The geographic factor above 1.0 (0 at or below it).
float OverOne(float geo) { return std::max(0.0f, geo - 1.0f); }

}  // namespace

// All three groups start with the same factors; objects differ only after a factor has been set.
// The group is checked first, so an unsupported one throws before the tables are filled.
BBR29::BBR29(std::int16_t group) : group_(group) {
    if (group != 29 && group != 30 && group != 31) throw WordedRangeError(11780, "No primary-energy edition %1", {std::to_string(group)});
    for (std::size_t n = 0; n < pe_.size(); ++n) {
        pe_[n] = n < kPrimaryEnergy.size() ? kPrimaryEnergy[n] : kPrimaryEnergyOther;
        w_[n] = n < kWeighting.size() ? kWeighting[n] : kWeightingOther;
    }
}

std::string BBR29::Namn() const { return BBR_Class::VersionsNamnOf(group_); }

std::string BBR29::ZonNamn(int nr) const {
    static constexpr std::array<const char*, 4> names{"I", "II", "III", "IV"};
    // Zone 0, the only one between MinZon and MaxZon, has no numeral and gives "klimatzon:0".
    if (nr >= 1 && nr <= 4) return names.at(static_cast<std::size_t>(nr - 1));
    return "klimatzon:" + std::to_string(nr);
}

std::string BBR29::BuildNamn(int nr) const {
    switch (nr) {
        case 1: return "Småhus";
        case 2: return "Flerbostadshus";
        case 3: return "Lokal";
        default: return "Byggnadstyp:" + std::to_string(nr);
    }
}

// ---- factors ----

std::optional<float> BBR29::Primärenergifaktor(int carrier) const {
    // Only the first six fuels are carriers; numbers from 7 up are reached through the lookups by
    // fuel number or name.
    if (carrier < 1 || carrier > 6) return std::nullopt;
    return pe_.at(static_cast<std::size_t>(carrier));
}

std::optional<float> BBR29::Viktningsfaktor(int carrier) const {
    if (carrier < 1 || carrier > 6) return std::nullopt;
    return w_.at(static_cast<std::size_t>(carrier));
}

std::optional<int> BBR29::FuelNrOfName(std::string_view name) {
    // Only the argument is upper-cased, so a table name is found only if it is already in upper
    // case.
    const std::string upper = ToUpperUtf8(name);
    if (upper == "VÄRME") return 0;
    for (std::int16_t n = 0; n < kNamedFuels; ++n) {
        // The call gets a copy, so it cannot disturb the loop counter.
        std::int16_t k = n;
        if (BBR_Class::Get_FuelName(k) == upper) return n;
    }
    return std::nullopt;
}

// Number 0 gives 0 here although entry 0 of the table starts at 1.0; the lookup by name does
// return that entry, so "VÄRME" gives 1.0 there.
float BBR29::PrimärenergifaktorNr(int fuel) const {
    return fuel <= 0 || fuel >= kNamedFuels ? 0.0f : pe_.at(static_cast<std::size_t>(fuel));
}

float BBR29::ViktningsfaktorNr(int fuel) const {
    return fuel <= 0 || fuel >= kNamedFuels ? 0.0f : w_.at(static_cast<std::size_t>(fuel));
}

std::optional<float> BBR29::PrimärenergifaktorNamn(std::string_view name) const {
    const auto n = FuelNrOfName(name);
    if (!n) return std::nullopt;
    return pe_.at(static_cast<std::size_t>(*n));
}

std::optional<float> BBR29::ViktningsfaktorNamn(std::string_view name) const {
    const auto n = FuelNrOfName(name);
    if (!n) return std::nullopt;
    return w_.at(static_cast<std::size_t>(*n));
}

// The new factor is seen by all three weighting lookups for fuels 1 to 6, and copies made with
// Clone carry it along. The value itself is not checked. Entry 0 ("VÄRME") is read back only by
// name.
bool BBR29::SetViktningsfaktor(std::string_view name, float v) {
    const auto n = FuelNrOfName(name);
    if (!n) return false;
    w_.at(static_cast<std::size_t>(*n)) = v;
    return true;
}

float BBR29::Begräns(std::string_view name) const {
    for (const auto& [n, field] : kLimitNames)
        if (n == name) return limits_.*field;
    // An unknown name gives the same 0 as a condition that is not set, so a misspelt name goes
    // unnoticed.
    return 0;
}

// ---- rules ----

float BBR29::GetMaxPrimärenergital(int code) {
    // These are the codes whose size digit is 0, for small houses and premises; multi-dwelling
    // codes have a limit at either size.
    if (In(code, {100, 101, 300, 301})) return kNoRequirement;
    if (In(code, {110, 111})) return 90;
    if (In(code, {200, 201, 210, 211})) return 75;
    if (In(code, {310, 311})) return 70;
    // An unknown code gives a negative limit that fails any positive value: 400 gives -1400.
    // Unlike the keys below, this one leaves out the zone.
    return -static_cast<float>(code + 1000);
}

float BBR29::GetMaxInstalleradEffekt(int code, float geo) {
    // A factor below 1 counts as 1, so it never lowers the limit: 0.8 gives 4.5 kW, and 1.3 gives
    // 4.5 + 1.7 × 0.3 = 5.01 kW.
    const float f = std::max(1.0f, geo);
    if (In(code, {100, 101, 300, 301})) return kNoRequirement;
    if (In(code, {110, 111, 200, 201, 210, 211, 310, 311})) return 4.5f + 1.7f * (f - 1.0f);
    // An unknown code gives 0 here, not a negative key.
    return 0;
}

float BBR29::U_medel(int code, int zone) {
    if (In(code, {100, 101, 110, 111})) return 0.3f;
    if (In(code, {200, 201, 210, 211, 300, 301})) return 0.4f;
    if (In(code, {310, 311})) return 0.5f;
    // The zone matters only in this key: code 400, zone 0 gives -(4000 + 2000 + 0) = -6000.
    return -static_cast<float>(10 * code + 2000 + zone);
}

float BBR29::Luftläckage(int code, int zone) {
    if (In(code, {100, 101, 110, 111, 200})) return 0.6f;
    if (In(code, {201, 210, 211, 300, 301, 310, 311})) return 9.25f;
    return -static_cast<float>(10 * code + 2000 + zone);
}

// The cap applies only when cap is exactly 1: a flow of 1.2 gives 0.65 with it and 0.85 without.
float BBR29::Get_ÖverLuftflöde(float q, int cap) {
    const float d = q > 0.35f ? q - 0.35f : 0.0f;
    return cap == 1 && d > 0.65f ? 0.65f : d;
}

// Returns the addition to the energy limit in kWh/m² and rewrites all of its condition records.
// The building type is first marked as the obstacle (Hustyp = 1), and the mark is removed once the
// code proves to be of a type that can get the addition.
float BBR29::Get_TillLägg_Flöde_Energi(int code, float q, float A, float L) {
    BBR29_Limits& b = limits_;
    b.Begräns_Flöde_Energi_Value_Byggnads_Kod = static_cast<float>(code);
    b.Begräns_Flöde_Energi_Value_Flöde = q;
    b.Begräns_Flöde_Energi_Value_ATemp = A;
    b.Begräns_Flöde_Energi_Value_Lägenhet = L;
    b.Begräns_Flöde_Energi_Hustyp = 1;
    // Cleared on every call, so that no reason from an earlier building remains.
    b.Begräns_Flöde_Energi_Atemp = b.Begräns_Flöde_Energi_Flöde = b.Begräns_Flöde_Energi_Lägenhet = 0;
    // Flows above 1.0 l/s·m² count no further.
    const float d = std::max(0.0f, std::min(q, 1.0f) - 0.35f);
    if (MultiDwelling(code)) {
        b.Begräns_Flöde_Energi_Hustyp = 0;
        // All three conditions must hold. A flow of 0.55 gives 40 × 0.20 = 8 kWh/m²; 1.5 is first
        // cut to 1.0 and gives 40 × 0.65 = 26.
        if (d > 0 && A > 50 && L < 35) return 40 * d;
        // The tests are independent, so several reasons can be recorded at once. The sign follows
        // the convention of BBR29_Limits: 50 reads "less than 50", -35 reads "greater than 35".
        if (A <= 50) b.Begräns_Flöde_Energi_Atemp = 50;
        if (d <= 0) b.Begräns_Flöde_Energi_Flöde = 0.35f;
        if (L >= 35) b.Begräns_Flöde_Energi_Lägenhet = -35;
        return 0;
    }
    // For premises only the flow counts; area and apartment size are recorded but not tested.
    if (Premises(code)) {
        b.Begräns_Flöde_Energi_Hustyp = 0;
        if (d > 0) return 40 * d;
        b.Begräns_Flöde_Energi_Flöde = 0.35f;
        return 0;
    }
    return 0;
}

// Follows the same pattern as the energy addition, but returns kW for the whole building, so the
// area is a factor and not just a condition. It depends on geofaktor_, which must be set
// beforehand by Calc or SetGeofaktor.
float BBR29::Get_TillLägg_Flöde_Effekt(int code, float q, float A, float L) {
    BBR29_Limits& b = limits_;
    b.Begräns_Flöde_Effekt_Value_Byggnads_Kod = static_cast<float>(code);
    b.Begräns_Flöde_Effekt_Value_Flöde = q;
    b.Begräns_Flöde_Effekt_Value_ATemp = A;
    b.Begräns_Flöde_Effekt_Value_Lägenhet = L;
    b.Begräns_Flöde_Effekt_Hustyp = 1;
    b.Begräns_Flöde_Effekt_Atemp = b.Begräns_Flöde_Effekt_Flöde = b.Begräns_Flöde_Effekt_Lägenhet = 0;
    if (!MultiDwelling(code) && !Premises(code)) return 0;
    // Before the first Calc the factor is 0, which gives the same result here as 1.0.
    const float f = OverOne(geofaktor_);
    // The design flow is not capped.
    const float d = std::max(0.0f, q - 0.35f);
    b.Begräns_Flöde_Effekt_Hustyp = 0;
    // With a factor of 1.3, a flow of 0.55 and 1000 m²: (0.022 + 0.006) × 0.20 × 1000 = 5.6 kW.
    const float per = (0.022f + 0.02f * f) * d * A;
    if (MultiDwelling(code)) {
        if (d > 0 && A > 50 && L < 35) return per;
        if (A <= 50) b.Begräns_Flöde_Effekt_Atemp = 50;
        if (d <= 0) b.Begräns_Flöde_Effekt_Flöde = 0.35f;
        if (L >= 35) b.Begräns_Flöde_Effekt_Lägenhet = -35;
        return 0;
    }
    if (d > 0) return per;
    b.Begräns_Flöde_Effekt_Flöde = 0.35f;
    return 0;
}

// The code is only recorded; the addition depends on the area and the geographic factor alone.
float BBR29::Get_TillLägg_Area_Effekt(int code, float A) {
    limits_.Begräns_Area_Effekt_Value_ATemp = A;
    limits_.Begräns_Area_Effekt_Value_Byggnads_Kod = static_cast<float>(code);
    const float f = OverOne(geofaktor_);
    if (A > 130) {
        limits_.Begräns_Area_Effekt_Atemp = 0;
        // With 230 m² and a factor of 1.3: (0.025 + 0.006) × 100 = 3.1 kW. At exactly 130 m² there
        // is no addition.
        return (0.025f + 0.02f * f) * (A - 130);
    }
    limits_.Begräns_Area_Effekt_Atemp = -130;
    return 0;
}

float BBR29::Get_TillLägg_Area_Energi(int code, float, float A) {
    limits_.Begräns_Area_Energi_Value_ATemp = A;
    limits_.Begräns_Area_Energi_Value_Byggnads_Kod = static_cast<float>(code);
    return 0;
}

// ---- the check ----

void BBR29::AutoChoices(BBR_Class& c) const {
    // Effekt_ÄrVärde must be set before this runs. The limit is 0.01 kW for the whole building,
    // not per m².
    if (c.ElUppvärmt_Auto == 1) c.ElUppvärmt = c.Effekt_ÄrVärde > 0.01f ? 1 : 0;
    if (c.NormalStorlek_Auto == 1) c.NormalStorlek = c.RunFacts.Bv_Totalyta <= 50 ? 0 : 1;
    // Without a site zone the old zone stays. The zone does not affect a known building code, as
    // the rules use it only in the keys for unknown ones.
    if (c.Zon_Auto == 1 && c.RunFacts.SiteZone) c.zon = static_cast<std::int16_t>(RoundHalfEven(*c.RunFacts.SiteZone));
    c.Kylmultiplikator_Eluppvärmd = 1.0f;
    c.Kylmultiplikator_EjEluppvärmd = 1.875f;
}

// A null check object is reported to the user and not thrown; otherwise this passes on to the
// overload below.
void BBR29::Calc(BBR_Class* check, UserDialogs& ui) {
    if (!check) {
        ui.message("I have no parent!");
        return;
    }
    Calc(*check);
}

// The factor is stored before any rule runs, since both power additions read the member. It also
// outlives the call, so an addition called later on its own uses the factor of this building.
void BBR29::Calc(BBR_Class& c) {
    // 1.0001 means that no site factor was applied: the factor is 1.0.
    geofaktor_ = c.Primärenergifaktor_Ort == kFromSite ? 1.0f : c.Primärenergifaktor_Ort;
    const int code = c.Byggnads_Kod;
    const int zone = c.zon;
    const float area = c.RunFacts.Bv_Totalyta;
    c.SpecifikEnergi_Max_UtanTillägg = GetMaxPrimärenergital(code);
    c.UM_Max = U_medel(code, zone);
    c.UM_Godkänd = c.UM_Ärvärde <= c.UM_Max;
    c.Effekt_MaxInstallerad_UtanTillägg = GetMaxInstalleradEffekt(code, geofaktor_);
    c.Luftläckage_Max = Luftläckage(code, zone);
    c.A_Temp_ÖverGräns = BBR_Class::Get_A_Temp_ÖverGräns(area);
    // The two excess flows are stored as results only; the additions below work out their own
    // excess from the actual flows.
    c.Luftflöde_Övergräns = BBR_Class::Get_ÖverLuftflöde(c.Luftflöde_ÄrVärde, 1);
    c.Luftflöde_DVUT_Övergräns = BBR_Class::Get_ÖverLuftflöde(c.Luftflöde_DVUT_ÄrVärde, 0);
    // The multi-dwelling condition "more than 50 m²" is on the heated area,
    // as in the power addition (not on the area above 130 m²).
    c.TillLägg_Flöde_Energi = Get_TillLägg_Flöde_Energi(code, c.Luftflöde_ÄrVärde, area, c.Atemp_LägenhetMax);
    // The energy limit gets no area addition, so its term in the sum below is 0.
    c.TillLägg_Area_Energi = 0;
    c.TillLägg_Flöde_Effekt = Get_TillLägg_Flöde_Effekt(code, c.Luftflöde_DVUT_ÄrVärde, area, c.Atemp_LägenhetMax);
    c.TillLägg_Area_Effekt = Get_TillLägg_Area_Effekt(code, area);
    // Code 211, factor 1.3, 1000 m², design flow 0.55 and apartment size 30: 26.97 + 5.01 + 5.6 =
    // 37.58 kW.
    c.Effekt_MaxInstallerad = c.TillLägg_Area_Effekt + c.Effekt_MaxInstallerad_UtanTillägg + c.TillLägg_Flöde_Effekt;
    // -1 means passed and 0 failed; a value equal to the limit passes.
    c.Effekt_MaxInstallerad_Godkänd = c.Effekt_ÄrVärde <= c.Effekt_MaxInstallerad ? -1.0f : 0.0f;
    c.Effekt_Ok = c.Effekt_MaxInstallerad_Godkänd != 0;
    // Code 211 with a flow of 0.55, 1000 m² and apartment size 30: 0 + 75 + 8 = 83 kWh/m².
    c.SpecifikEnergi_Max = c.TillLägg_Area_Energi + c.SpecifikEnergi_Max_UtanTillägg + c.TillLägg_Flöde_Energi;
    c.Energi_Ok = c.SpecifikEnergi_ÄrVärde <= c.SpecifikEnergi_Max;
    c.State = BBR_State::Checked;
}

}  // namespace kd7
