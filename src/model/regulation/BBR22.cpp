/*
 * Judges a building by limits that depend on the building code and climate zone, using fixed
 * tables for the edition groups 16, 19 and 22. The public limit methods all go through one lookup,
 * which returns a table value or, for a code or zone the tables lack, a negative key. AutoChoices
 * fills in the choices left automatic, and Calc then reads the code and zone as it finds them, so
 * the choices must be settled first. Both write only to the check object; the edition object and
 * the tables stay unchanged.
 */
#include "model/regulation/BBR22.h"

#include "model/regulation/BBR_Class.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace kd7 {

namespace {

// One row of a limit table: the codes it holds and its value per zone
// (I, II, III, IV).
struct Row {
    // The first row that holds a code wins, so a code belongs in one row per table.
    std::vector<int> codes;
    std::array<float, 4> z;
};
using Table = std::vector<Row>;

// The array b is indexed by the Member values, so a new or moved member must change the enum, this
// order and the switch in TableOf together.
struct EditionTables {
    Table energy, um, power, area, flowDvut, flow, leak;
    // B of the negative key value per member, in the order above.
    std::array<int, 7> b;
};

const std::vector<int> k1xx2xx{100, 101, 110, 111, 200, 201, 210, 211};
const std::vector<int> k3xx{300, 301, 310, 311};
const std::vector<int> kAll{100, 101, 110, 111, 200, 201, 210, 211, 300, 301, 310, 311};

const EditionTables& TablesOf(int group) {
    // The tables of 16 and 19 have three zones; the fourth value of their
    // rows is never reached (zone 4 is outside them).
    static const EditionTables t16{
        .energy = {{{100, 110, 200, 210}, {150, 130, 110, 0}},
                   {{101, 111, 201, 211, 301, 311}, {95, 75, 55, 0}},
                   {{300, 310}, {130, 110, 90, 0}}},
        .um = {{{100, 110, 200, 210}, {0.5f, 0.5f, 0.5f, 0}},
               {{101, 111, 201, 211}, {0.4f, 0.4f, 0.4f, 0}},
               {{300, 310}, {0.7f, 0.7f, 0.7f, 0}},
               {{301, 311}, {0.6f, 0.6f, 0.6f, 0}}},
        .power = {{kAll, {5.5f, 5.0f, 4.5f, 0}}},
        .area = {{kAll, {0.035f, 0.030f, 0.025f, 0}}},
        .flowDvut = {{k1xx2xx, {0, 0, 0, 0}}, {k3xx, {0.030f, 0.026f, 0.022f, 0}}},
        .flow = {{k1xx2xx, {0, 0, 0, 0}}, {{300, 310}, {110, 90, 70, 0}}, {{301, 311}, {65, 55, 45, 0}}},
        .leak = {},
        .b = {100, 200, 300, 400, 500, 600, 0},
    };
    // The shared tables are copied out of t16, which works because function-local statics are
    // initialised in order of declaration on the first call.
    static const EditionTables t19{
        .energy = {{{100, 110, 200, 210}, {130, 110, 90, 0}},
                   {{101, 111, 201, 211, 301, 311}, {95, 75, 55, 0}},
                   {{300, 310}, {120, 100, 80, 0}}},
        .um = {{k1xx2xx, {0.4f, 0.4f, 0.4f, 0}}, {k3xx, {0.6f, 0.6f, 0.6f, 0}}},
        .power = t16.power,
        .area = t16.area,
        .flowDvut = t16.flowDvut,
        .flow = t16.flow,
        .leak = {},
        .b = t16.b,
    };
    // Here b is 1000 for energy and 2000 for the others, so a missing um and a missing power give
    // the same key: code 400, zone 1 gives -6001 for both.
    static const EditionTables t22{
        .energy = {{{100, 101}, {9999, 9999, 9999, 9999}},
                   {{110}, {130, 110, 90, 80}},
                   {{111, 301}, {95, 75, 55, 50}},
                   {{200, 300}, {125, 110, 90, 80}},
                   {{201}, {90, 70, 55, 50}},
                   {{210}, {115, 100, 80, 75}},
                   {{211, 311}, {85, 65, 50, 45}},
                   {{310}, {105, 90, 70, 65}}},
        .um = {{{100, 101}, {0.33f, 0.33f, 0.33f, 0.33f}},
               {{110, 111, 200, 201, 210, 211, 300, 301}, {0.4f, 0.4f, 0.4f, 0.4f}},
               {{310, 311}, {0.6f, 0.6f, 0.6f, 0.6f}}},
        .power = {{{100, 101}, {9999, 9999, 9999, 9999}},
                  {{110, 111, 200, 201, 210, 211, 300, 301, 310, 311}, {5.5f, 5.0f, 4.5f, 4.5f}}},
        .area = {{{100, 101}, {0, 0, 0, 0}},
                 {{110, 111, 200, 201, 210, 211, 300, 301, 310, 311}, {0.035f, 0.030f, 0.025f, 0.025f}}},
        .flowDvut = {{k1xx2xx, {0, 0, 0, 0}}, {k3xx, {0.030f, 0.026f, 0.022f, 0.022f}}},
        .flow = {{k1xx2xx, {0, 0, 0, 0}}, {{300, 310}, {110, 90, 70, 70}}, {{301, 311}, {65, 55, 45, 45}}},
        .leak = {{{100, 101, 110, 111, 200}, {0.6f, 0.6f, 0.6f, 0.6f}},
                 {{201, 210, 211, 300, 301, 310, 311}, {9.25f, 9.25f, 9.25f, 9.25f}}},
        .b = {1000, 2000, 2000, 2000, 2000, 2000, 2000},
    };
    // A group other than 16 and 19 gets t22; the constructor admits only 22 besides those two.
    return group == 16 ? t16 : group == 19 ? t19 : t22;
}

enum Member { kEnergy, kUm, kPower, kArea, kFlowDvut, kFlow, kLeak };

const Table& TableOf(const EditionTables& t, Member m) {
    switch (m) {
        case kEnergy: return t.energy;
        case kUm: return t.um;
        case kPower: return t.power;
        case kArea: return t.area;
        case kFlowDvut: return t.flowDvut;
        case kFlow: return t.flow;
        case kLeak: return t.leak;
    }
    // Reached only by a value outside the enum, since the seven members return above.
    return t.leak;
}

// Searches the member's table row by row and takes column zone − 1. When nothing matches it builds
// the negative key: group 16, code 110, zone 4, energy gives -(1100 + 100 + 4) = -1204. Short
// codes are raised before that, so code 10 gives the same key.
float Lookup(int group, int zones, Member m, int code, int zone) {
    // 16 and 19 also take the codes 0, 1, 10 and 11, as 100, 101, 110, 111.
    if (group != 22 && (code == 0 || code == 1 || code == 10 || code == 11)) code += 100;
    // This comes before the key is built, so these editions give -9999 for leakage whatever the
    // code and zone.
    if (group != 22 && m == kLeak) return -9999;  // no air-leakage limit in these editions
    const EditionTables& t = TablesOf(group);
    // The bound is the edition's own zone count, not the row length, which keeps the padding
    // column of the three-zone tables from being returned.
    if (zone >= 1 && zone <= zones)
        for (const Row& r : TableOf(t, m))
            for (int c : r.codes)
                if (c == code) return r.z.at(static_cast<std::size_t>(zone - 1));
    // The key value is a 16-bit number; a key that does not fit is the caller's error.
    const long key = 10L * code + t.b.at(static_cast<std::size_t>(m)) + zone;
    // With B = 2000 and zone 1, code 3076 gives 32761 and still fits, while 3077 gives 32771 and
    // throws.
    if (key > std::numeric_limits<std::int16_t>::max() || key < std::numeric_limits<std::int16_t>::min())
        throw WordedRangeError(11775, "Regulation table key out of range: code %1, zone %2",
                               {std::to_string(code), std::to_string(zone)});
    return static_cast<float>(-key);
}

}  // namespace

// A group without tables throws, so no object exists with a group that the lookup does not know.
BBR_ZoneEdition::BBR_ZoneEdition(std::int16_t group) : group_(group), zones_(group == 22 ? 4 : 3) {
    if (group != 16 && group != 19 && group != 22) throw WordedRangeError(11776, "No zone edition %1", {std::to_string(group)});
}

std::string BBR_ZoneEdition::Namn() const { return "SVERIGE BBR " + std::to_string(group_) + "(2015)"; }

std::string BBR_ZoneEdition::ZonNamn(int nr) const {
    static constexpr std::array<const char*, 4> names{"I", "II", "III", "IV"};
    // Numbers start at 1 and zones_ bounds them: for 4, group 16 gives "klimatzon:4" and group 22
    // gives "IV".
    if (nr >= 1 && nr <= zones_) return names.at(static_cast<std::size_t>(nr - 1));
    return "klimatzon:" + std::to_string(nr);
}

std::string BBR_ZoneEdition::BuildNamn(int nr) const {
    // The same number names different types by edition: 2 is "Lokal" here but "Flerbostadshus" in
    // the other groups, so a number must be read together with its edition.
    if (group_ == 16) {
        if (nr == 1) return "Bostad";
        if (nr == 2) return "Lokal";
    } else {
        if (nr == 1) return "Småhus";
        if (nr == 2) return "Flerbostadshus";
        if (nr == 3) return "Lokal";
    }
    return "Byggnadstyp:" + std::to_string(nr);
}

float BBR_ZoneEdition::MaxSpecifikaEnergianvändning(int code, int zone) const {
    return Lookup(group_, zones_, kEnergy, code, zone);
}
float BBR_ZoneEdition::U_medel(int code, int zone) const { return Lookup(group_, zones_, kUm, code, zone); }
float BBR_ZoneEdition::MaxInstalleradEffekt(int code, int zone) const {
    return Lookup(group_, zones_, kPower, code, zone);
}
float BBR_ZoneEdition::TilläggFörStorArea(int code, int zone) const { return Lookup(group_, zones_, kArea, code, zone); }
float BBR_ZoneEdition::TilläggFörHögtLuftflöde_DVUT(int code, int zone) const {
    return Lookup(group_, zones_, kFlowDvut, code, zone);
}
float BBR_ZoneEdition::TilläggFörHögtLuftflöde(int code, int zone) const {
    return Lookup(group_, zones_, kFlow, code, zone);
}
float BBR_ZoneEdition::Luftläckage(int code, int zone) const { return Lookup(group_, zones_, kLeak, code, zone); }

float BBR19::Get_ÖverLuftflöde(float q) {
    const float over = q > 0.35f ? q - 0.35f : 0.0f;
    return over > 0.65f ? 0.65f : over;
}

// A choice is overwritten only while its _Auto field is 1, so one made by hand stays. For group 22
// Effekt_ÄrVärde must already be set, as it decides the heating choice.
void BBR_ZoneEdition::AutoChoices(BBR_Class& c) const {
    const BBR_RunFacts& f = c.RunFacts;
    if (c.ElUppvärmt_Auto == 1) {
        if (group_ == 22) {
            c.ElUppvärmt = c.Effekt_ÄrVärde > 0.01f ? 1 : 0;
        } else {
            // More than 10 W/m² of electric heating power.
            if (!(f.Bv_Totalyta > 0)) throw WordedRangeError(11777, "No floor area for the electric-heating test");
            // Both sides are in kW per m²: 1.5 kW over 100 m² is 0.015 and gives 1, 0.8 kW is
            // 0.008 and gives 0. The test above also throws for a NaN area, before anything in the
            // check object has changed.
            c.ElUppvärmt = f.MaxPower_ElectricKW / f.Bv_Totalyta > 0.01f ? 1 : 0;
        }
    }
    // Exactly 50 m² still counts as small (0).
    if (c.NormalStorlek_Auto == 1) c.NormalStorlek = f.Bv_Totalyta <= 50 ? 0 : 1;
    if (group_ == 22) {
        // Without a site zone the old zone stays. The rounded value is not range-checked here; one
        // outside 1 to 4 shows up as negative limits in Calc.
        if (c.Zon_Auto == 1 && f.SiteZone) c.zon = static_cast<std::int16_t>(RoundHalfEven(*f.SiteZone));
    } else {
        // These editions never take the zone from the site.
        c.Zon_Auto = 0;
    }
    // Both multipliers are set on every call, whatever the _Auto fields say.
    c.Kylmultiplikator_Eluppvärmd = 1.0f;
    c.Kylmultiplikator_EjEluppvärmd = 3.0f;
}

// Rate times excess flow times area: for code 311 in zone III, an excess of 0.2 over 1000 m² gives
// 0.022 × 0.2 × 1000 = 4.4 kW. The rate is 0 for the 1xx and 2xx codes in the tables, so these get
// no addition.
float BBR_ZoneEdition::DesignFlowPowerAddition(int code, int zone, float flowDvut, float area) const {
    return TilläggFörHögtLuftflöde_DVUT(code, zone) * BBR_Class::Get_ÖverLuftflöde(flowDvut, 0) * area;
}

// Needs the actual values (U-value, power, specific energy, flows) and the floor area in the check
// object beforehand.
void BBR_ZoneEdition::Calc(BBR_Class& c) {
    auto code = [&] { return static_cast<int>(c.Byggnads_Kod); };
    auto zone = [&] { return static_cast<int>(c.zon); };
    const float area = c.RunFacts.Bv_Totalyta;
    c.SpecifikEnergi_Max_UtanTillägg = MaxSpecifikaEnergianvändning(code(), zone());
    c.UM_Max = U_medel(code(), zone());
    c.UM_Godkänd = c.UM_Ärvärde <= c.UM_Max;
    c.Effekt_MaxInstallerad_UtanTillägg = MaxInstalleradEffekt(code(), zone());
    c.Luftläckage_Max = Luftläckage(code(), zone());
    // This holds only the rate until it is multiplied by the excess flow below, so the energy
    // limit must be summed after that step. Group 22, code 310, zone I, excess 0.2: 110 × 0.2 =
    // 22, and 105 + 22 = 127 kWh/m².
    c.Luftflöde_Tillskott = TilläggFörHögtLuftflöde(code(), zone());
    c.A_Temp_ÖverGräns = BBR_Class::Get_A_Temp_ÖverGräns(area);
    c.TillLägg_Area_Effekt = TilläggFörStorArea(code(), zone()) * c.A_Temp_ÖverGräns;
    c.Luftflöde_Övergräns = BBR_Class::Get_ÖverLuftflöde(c.Luftflöde_ÄrVärde, 1);
    c.Luftflöde_Tillskott = c.Luftflöde_Tillskott * c.Luftflöde_Övergräns;
    c.Luftflöde_DVUT_Övergräns = BBR_Class::Get_ÖverLuftflöde(c.Luftflöde_DVUT_ÄrVärde, 0);
    c.Luftflöde_DVUT_tillskott = DesignFlowPowerAddition(code(), zone(), c.Luftflöde_DVUT_ÄrVärde, area);
    // Group 22, code 211, zone III with 100 m² above the area limit: 2.5 + 4.5 + 0 = 7.0 kW.
    c.Effekt_MaxInstallerad = c.TillLägg_Area_Effekt + c.Effekt_MaxInstallerad_UtanTillägg + c.Luftflöde_DVUT_tillskott;
    // Stored as -1 for passed and 0 for failed, so test it against 0 and not for being positive.
    // Equality with the limit passes.
    c.Effekt_MaxInstallerad_Godkänd = c.Effekt_ÄrVärde <= c.Effekt_MaxInstallerad ? -1.0f : 0.0f;
    c.Effekt_Ok = c.Effekt_MaxInstallerad_Godkänd != 0;
    c.SpecifikEnergi_Max = c.Luftflöde_Tillskott + c.SpecifikEnergi_Max_UtanTillägg;
    c.Energi_Ok = c.SpecifikEnergi_ÄrVärde <= c.SpecifikEnergi_Max;
    // Set last, so a lookup that throws on the way leaves the state as it was, although some
    // limits are already overwritten.
    c.State = BBR_State::Checked;
}

}  // namespace kd7
