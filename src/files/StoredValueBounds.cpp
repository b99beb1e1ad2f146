#include "files/StoredValueBounds.h"

#include "base/UnitTexts.h"
#include "files/ProjectFile.h"
#include "platform/WordedError.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kd7 {

namespace {

// Beyond any building: an area of ten square kilometres, a U-value of a bare
// surface in a gale, an indoor temperature past boiling. The highest allowed
// indoor temperature stands for "no maximum" from 100 °C up (the program
// files 999), so its bound is far above; so is the set point's, which files
// older than the set point's own record take from the highest allowed. Air flows per m² of floor: a
// laboratory with full outdoor air takes some tens of l/s,m².
constexpr float kMostArea = 1e7f, kMostU = 100, kMostFlow = 1000;
constexpr float kLeastTemp = -100, kMostTemp = 100, kMostNoMaximum = 1e4f;
// A year's energy per m² of floor area, as a run's results are bounded.
constexpr float kMostEnergy = 5000;
// The highest supply-air temperature's mark for no curve (and below).
constexpr float kNoSupplyAirCurve = -50;

// The units of the supply set that are there, in order (slots 1..UnitNr).
int UnitsHeld(const KD7module& p) {
    const auto& set = p.supply.EnergySupply;
    int n = 0;
    while (n < set.UnitNr && n < 25 && set.Unit(n + 1)) ++n;
    return n;
}

bool UnitInUse(const KD7module& p, int i) { return p.supply.EnergySupply.Unit(i)->Use != 0; }

const StoredValueBound kBounds[] = {
    {3, "building.Bv_Wall(%1, 0)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Wall(j, 0); }, 0,
     kMostArea, "m²"},
    {5, "building.Bv_Wall(%1, 1)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Wall(j, 1); }, 0, 1000,
     ""},
    {7, "building.Bv_Wall(%1, 2)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Wall(j, 2); }, 0, kMostU,
     kUValueUnit},
    {9, "building.Bv_Window(%1, 0)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Window(j, 0); }, 0,
     kMostArea, "m²"},
    {11, "building.Bv_Window(%1, 1)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Window(j, 1); }, 0, 1,
     ""},
    {13, "building.Bv_Window(%1, 2)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Window(j, 2); }, 0,
     kMostU, kUValueUnit},
    {15, "building.Bv_Window(%1, 3)", 0, 3, [](KD7module& p, int j) -> float& { return p.building.Bv_Window(j, 3); }, 0,
     100, "%"},
    {17, "building.Bv_Roof(0)", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Roof(0); }, 0, kMostArea,
     "m²"},
    {17, "building.Bv_Roof(2)", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Roof(2); }, 0, kMostU,
     kUValueUnit},
    {18, "building.Bv_Base(0)", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Base(0); }, 0, kMostArea,
     "m²"},
    {18, "building.Bv_Base(2)", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Base(2); }, 0, kMostU,
     kUValueUnit},
    {18, "building.Bv_Base(3)", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Base(3); }, kLeastTemp,
     kMostTemp, "°C"},
    {19, "building.Bv_Floor(0)", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Floor(0); }, 0, kMostArea,
     "m²"},
    {21, "ventilation.Lv_MinTillatenTemp(1, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Lv_MinTillatenTemp(1, d); }, kLeastTemp, kMostTemp, "°C"},
    {22, "ventilation.Lv_MaxTillatenTemp(1, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Lv_MaxTillatenTemp(1, d); }, kLeastTemp, kMostNoMaximum,
     "°C"},
    {25, "building.Bv_Totalyta", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Totalyta; }, 0, kMostArea,
     "m²"},
    {37, "ventilation.Bv_SupplyAirFlow_Max(1)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_SupplyAirFlow_Max(1); }, 0, kMostFlow, kAirFlowPerAreaUnit},
    {41, "ventilation.Bv_SupplyAirFlow_Dim(1)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_SupplyAirFlow_Dim(1); }, 0, kMostFlow, kAirFlowPerAreaUnit},
    {46, "ventilation.Bv_HygienFlow(1, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Bv_HygienFlow(1, d); }, 0, kMostFlow, kAirFlowPerAreaUnit},
    {87, "ventilation.Lv_BörTemp(1, %1)", 1, 2, [](KD7module& p, int d) -> float& { return p.ventilation.Lv_BörTemp(1, d); },
     kLeastTemp, kMostNoMaximum, "°C"},
    // The second user-day type's block.
    {144, "ventilation.Lv_MinTillatenTemp(2, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Lv_MinTillatenTemp(2, d); }, kLeastTemp, kMostTemp, "°C"},
    {144, "ventilation.Lv_MaxTillatenTemp(2, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Lv_MaxTillatenTemp(2, d); }, kLeastTemp, kMostNoMaximum,
     "°C"},
    {144, "ventilation.Lv_BörTemp(2, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Lv_BörTemp(2, d); }, kLeastTemp, kMostNoMaximum, "°C"},
    {144, "ventilation.Bv_SupplyAirFlow_Max(2)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_SupplyAirFlow_Max(2); }, 0, kMostFlow, kAirFlowPerAreaUnit},
    {144, "ventilation.Bv_SupplyAirFlow_Dim(2)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_SupplyAirFlow_Dim(2); }, 0, kMostFlow, kAirFlowPerAreaUnit},
    {144, "ventilation.Bv_HygienFlow(2, %1)", 1, 2,
     [](KD7module& p, int d) -> float& { return p.ventilation.Bv_HygienFlow(2, d); }, 0, kMostFlow, kAirFlowPerAreaUnit},
    // The energy a supply unit's carrier holds per unit of its sort (kWh
    // per kWh, per litre, per tonne): a tonne of wood pellets holds some
    // thousands, and no carrier less than a thousandth of a kWh per unit.
    // A unit that delivers nothing per unit of fuel buys nothing for any
    // heat it covers. A unit the set passes over is not calculated on.
    {123, "supply.EnergySupply.Unit(%1).Energy", 1, 25,
     [](KD7module& p, int i) -> float& { return p.supply.EnergySupply.Unit(i)->Energy; }, 1e-3f, 1e7f, "kWh",
     UnitsHeld, false, UnitInUse},
    // The free-heat limits are outdoor temperatures (99, above every class,
    // counts all of the free heat).
    {149, "record.Pv_OptionLimitA", 0, 0, [](KD7module& p, int) -> float& { return p.record.Pv_OptionLimitA; }, kLeastTemp,
     kMostTemp, "°C"},
    {149, "record.Pv_OptionLimitB", 0, 0, [](KD7module& p, int) -> float& { return p.record.Pv_OptionLimitB; }, kLeastTemp,
     kMostTemp, "°C"},
    // The FEBY12 criteria's figures: energies per m² of floor area and year,
    // which a user may enter with either sign (no building takes or gives
    // more than a run's bound; the weighted sum counts electricity two and a
    // half times), the carriers' weights, the design outdoor temperature, the
    // operating hours of a week, the mean U-value and the envelope area.
    // −9999 and −999 stand for "not available".
#define KD7_FEBY12_ZERO(carrier, item, lo, hi, unit)                                                                \
    {178, "Feby12.Nollenergihus." #carrier "." #item, 0, 0,                                                         \
     [](KD7module& p, int) -> float& { return p.Feby12.Nollenergihus.carrier.item; }, lo, hi, unit, nullptr, true}
#define KD7_FEBY12_CARRIER(carrier)                                                                                 \
    KD7_FEBY12_ZERO(carrier, Till, -kMostEnergy, kMostEnergy, "kWh/m²"),                                           \
        KD7_FEBY12_ZERO(carrier, Från, -kMostEnergy, kMostEnergy, "kWh/m²"),                                       \
        KD7_FEBY12_ZERO(carrier, Qvote, 0, 100, "")
    KD7_FEBY12_CARRIER(E_el_),
    KD7_FEBY12_CARRIER(E_ö_),
    KD7_FEBY12_CARRIER(E_fjv_),
    KD7_FEBY12_CARRIER(E_kyla_),
#define KD7_FEBY12_PAM(criterion, item, lo, hi, unit)                                                               \
    {178, "Feby12." #criterion "." #item, 0, 0, [](KD7module& p, int) -> float& { return p.Feby12.criterion.item; }, \
     lo, hi, unit, nullptr, true}
#define KD7_FEBY12_CRITERION(c)                                                                                     \
    KD7_FEBY12_PAM(c, DVUT_12_, -60, 40, "°C"), KD7_FEBY12_PAM(c, Verksamhetstid, 0, 168, "h"),                    \
        KD7_FEBY12_PAM(c, UM_, 0, kMostU, kUValueUnit),                                                             \
        KD7_FEBY12_PAM(c, AOMSLUT_, 0, kMostArea, "m²"),                                                             \
        KD7_FEBY12_PAM(c, E_sum_, -5 * kMostEnergy, 5 * kMostEnergy, "kWh/m²"),                                     \
        KD7_FEBY12_PAM(c, E_el_, -kMostEnergy, kMostEnergy, "kWh/m²"),                                              \
        KD7_FEBY12_PAM(c, E_ö_, -kMostEnergy, kMostEnergy, "kWh/m²"),                                               \
        KD7_FEBY12_PAM(c, E_fjv_, -kMostEnergy, kMostEnergy, "kWh/m²"),                                             \
        KD7_FEBY12_PAM(c, E_kyla_, -kMostEnergy, kMostEnergy, "kWh/m²")
    KD7_FEBY12_CRITERION(Passivhus),
    KD7_FEBY12_CRITERION(Minienergihus),
#undef KD7_FEBY12_CRITERION
#undef KD7_FEBY12_PAM
#undef KD7_FEBY12_CARRIER
#undef KD7_FEBY12_ZERO
    // Found by the field campaign (tools/fieldcampaign): values no building
    // has that were calculated on without a word. A heat recovery's
    // temperature efficiency is a share of the whole; a ground reflectance
    // a share of the light; an air volume and a leakage in air changes per
    // hour are never negative, and no building leaks a hundred volumes an hour.
    {34, "ventilation.Bv_Verkningsgrad(1)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_Verkningsgrad(1); }, 0, 100, "%"},
    {144, "ventilation.Bv_Verkningsgrad(2)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_Verkningsgrad(2); }, 0, 100, "%"},
    {44, "climate.Kv_MarkReflektion", 0, 0, [](KD7module& p, int) -> float& { return p.climate.Kv_MarkReflektion; }, 0, 1,
     ""},
    {54, "building.Bv_Leaking", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_Leaking; }, 0, 100, "1/h"},
    {58, "building.Bv_VOLYM", 0, 0, [](KD7module& p, int) -> float& { return p.building.Bv_VOLYM; }, 0, 1e9f, "m³"},
    // The cooling machine's cooling factor (the cold it gives per unit of
    // electricity, 2.5 in the default sets): a negative factor gives back
    // electricity for every kWh of cold (the field campaign: the office's
    // bought electricity 30.1 instead of 54.6 kWh/m², calculated on). 0 is
    // not refused here: a run on it is no number and fails its checks.
    {57, "ventilation.Bv_CoolFactor(1)", 0, 0, [](KD7module& p, int) -> float& { return p.ventilation.Bv_CoolFactor(1); },
     0, 100, ""},
    {144, "ventilation.Bv_CoolFactor(2)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_CoolFactor(2); }, 0, 100, ""},
    // The highest supply-air temperature of each user-day type's curve:
    // a supply air at or below 0 °C warms no room and freezes the coil; -50
    // °C and below stand for no curve at all.
    {35, "ventilation.Bv_SupplyAirTemp_high(1)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_SupplyAirTemp_high(1); }, 0, kMostTemp, "°C", nullptr,
     false, nullptr, kNoSupplyAirCurve},
    {144, "ventilation.Bv_SupplyAirTemp_high(2)", 0, 0,
     [](KD7module& p, int) -> float& { return p.ventilation.Bv_SupplyAirTemp_high(2); }, 0, kMostTemp, "°C", nullptr,
     false, nullptr, kNoSupplyAirCurve},
    // The building's heat-storage figure: never negative (the windows file at
    // least 1, older files 0, which the run raises to 1 as it does any figure
    // below); a negative one was calculated on as though it were 1.
    {38, "building.Lv_MaxStoreEffekt", 0, 0, [](KD7module& p, int) -> float& { return p.building.Lv_MaxStoreEffekt; },
     0, 1e12f, ""},
    // The solar factor of internal curtains: a share of the sun let through.
    {65, "building.Lv_InternalShade", 0, 0, [](KD7module& p, int) -> float& { return p.building.Lv_InternalShade; }, 0,
     1, ""},
    // The supply and exhaust fans' motor and fan efficiencies in the loss
    // table (rows 3 and 4, columns 1 and 2), per cent: no fan turns more than
    // all of its power into air movement, nor less than none.
    {130, "ventilation.Bv_SysLossTable(1, 3, %1)", 1, 2,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(1, 3, c); }, 0, 100, "%"},
    {130, "ventilation.Bv_SysLossTable(1, 4, %1)", 1, 2,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(1, 4, c); }, 0, 100, "%"},
    {144, "ventilation.Bv_SysLossTable(2, 3, %1)", 1, 2,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(2, 3, c); }, 0, 100, "%"},
    {144, "ventilation.Bv_SysLossTable(2, 4, %1)", 1, 2,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(2, 4, c); }, 0, 100, "%"},
    // The shares of the fans' pressure loss before and after the exchanger
    // (rows 1 and 2, columns 1 to 3), per cent of the whole, and where each
    // fan motor's heat goes (rows 3 and 4, column 4: 0, 1 or 2).
    {130, "ventilation.Bv_SysLossTable(1, 1, %1)", 1, 3,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(1, 1, c); }, 0, 100, "%"},
    {130, "ventilation.Bv_SysLossTable(1, 2, %1)", 1, 3,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(1, 2, c); }, 0, 100, "%"},
    {130, "ventilation.Bv_SysLossTable(1, %1, 4)", 3, 4,
     [](KD7module& p, int r) -> float& { return p.ventilation.Bv_SysLossTable(1, r, 4); }, 0, 2, ""},
    {144, "ventilation.Bv_SysLossTable(2, 1, %1)", 1, 3,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(2, 1, c); }, 0, 100, "%"},
    {144, "ventilation.Bv_SysLossTable(2, 2, %1)", 1, 3,
     [](KD7module& p, int c) -> float& { return p.ventilation.Bv_SysLossTable(2, 2, c); }, 0, 100, "%"},
    {144, "ventilation.Bv_SysLossTable(2, %1, 4)", 3, 4,
     [](KD7module& p, int r) -> float& { return p.ventilation.Bv_SysLossTable(2, r, 4); }, 0, 2, ""},
};

// The room types' loads of each user-day type (lighting, persons,
// equipment; records 63 and 144), for the room types the project holds: a
// room gives off heat, never takes it. A person count or a load in W/m².
constexpr float kMostLoad = 1e6f;
// The most a room type's share (per cent) can be that the reader takes;
// a sum above 100 % is told, not refused (earlier editors kept one).
constexpr float kMostShare = 1e6f;
int RoomTypesHeld(const KD7module& p) {
    const float n = p.loads.Ll_Max_rumstyper;
    return n >= 0 && n <= 100 ? static_cast<int>(n) : 0;
}

// The room types' tables of each user-day type, kind (lighting, persons,
// equipment), day part and season: the loads, and the simultaneity factors
// for energy and for power, fractions of the load (1 as the editor starts
// them). A negative factor makes the room take heat (the field campaign: the
// dwelling's person heat -30.5 kWh/m² in the balance, calculated on).
struct RoomTypeTable {
    const char* name;
    float& (*at)(KD7module&, int d, int kind, int a, int s, int n);
    float most;
};
constexpr float kMostSimultaneity = 1e6f;
const RoomTypeTable kRoomTypeTables[] = {
    {"loads.Lv_Load", [](KD7module& p, int d, int k, int a, int s, int n) -> float& { return p.loads.Lv_Load(d, k, a, s, n); },
     kMostLoad},
    {"loads.Lv_SamEne",
     [](KD7module& p, int d, int k, int a, int s, int n) -> float& { return p.loads.Lv_SamEne(d, k, a, s, n); },
     kMostSimultaneity},
    {"loads.Lv_SamEff",
     [](KD7module& p, int d, int k, int a, int s, int n) -> float& { return p.loads.Lv_SamEff(d, k, a, s, n); },
     kMostSimultaneity},
};

// Stored choices: a number that names one of a few kinds. A value that names
// no kind calculates as though the building had no system at all, with no
// word, so it is refused as a value outside its bounds is.
struct StoredChoiceBound {
    int record;
    const char* field;
    std::int16_t& (*at)(KD7module&);
    int least, most;
};
const StoredChoiceBound kChoices[] = {
    // The climate-control system of each user-day type: none, CAV, VAV,
    // water-borne cooling, exhaust air or natural draught.
    {33, "ventilation.Bv_Systemval(1)", [](KD7module& p) -> std::int16_t& { return p.ventilation.Bv_Systemval(1); }, 0, 5},
    {144, "ventilation.Bv_Systemval(2)", [](KD7module& p) -> std::int16_t& { return p.ventilation.Bv_Systemval(2); }, 0,
     5},
    // Whether workdays and weekends have loads and climate control of their
    // own: a switch, off, on or the older files' true (-1).
    {136, "loads.Pl_SplitLoads", [](KD7module& p) -> std::int16_t& { return p.loads.Pl_SplitLoads; }, -1, 1},
    {136, "ventilation.HVACDAY", [](KD7module& p) -> std::int16_t& { return p.ventilation.HVACDAY; }, -1, 1},
};

// The adjoining building part (a late section of its own): its surfaces,
// the temperatures on their far side, its limits and set points, its flow
// and internal heat. An area of a hundred thousand square metres, a U-value
// of a bare sheet in a gale and temperatures past any climate's bound what a
// part next to a building can be; the part's flow and internal heat are
// whole-part figures (l/s, W), bounded as the building's flows per m² over
// the largest part and as the room types' loads.
constexpr float kMostPartArea = 1e5f, kMostPartU = 10, kLeastPartTemp = -60, kMostPartTemp = 60;
constexpr float kMostPartFlow = kMostFlow * kMostPartArea;
constexpr float kMostPartHeat = 1e6f;

// A value of one of the part's tables.
template <auto Table>
float& PartAt(KD7module& p, int i) {
    return (p.ventilation.ExternalPart.*Table)(i);
}

constexpr StoredValueBound PartBound(const char* field, int first, int last, float& (*at)(KD7module&, int),
                                     float least, float most, const char* unit) {
    StoredValueBound b{0, field, first, last, at, least, most, unit};
    b.section = kLateExternalPart;
    return b;
}

const StoredValueBound kPartBounds[] = {
    PartBound("ventilation.ExternalPart.Area(%1)", 0, 6, PartAt<&ExternalBuildingPart::Area>, 0, kMostPartArea, "m²"),
    PartBound("ventilation.ExternalPart.Uval(%1)", 0, 6, PartAt<&ExternalBuildingPart::Uval>, 0, kMostPartU,
              kUValueUnit),
    // Shares of a surface and of the sun let through.
    PartBound("ventilation.ExternalPart.GlasPart(%1)", 0, 6, PartAt<&ExternalBuildingPart::GlasPart>, 0, 1, ""),
    PartBound("ventilation.ExternalPart.ShadeWarm(%1)", 0, 6, PartAt<&ExternalBuildingPart::ShadeWarm>, 0, 1, ""),
    PartBound("ventilation.ExternalPart.ShadeCold(%1)", 0, 6, PartAt<&ExternalBuildingPart::ShadeCold>, 0, 1, ""),
    PartBound("ventilation.ExternalPart.Temp(%1)", 0, 6, PartAt<&ExternalBuildingPart::Temp>, kLeastPartTemp,
              kMostPartTemp, "°C"),
    PartBound("ventilation.ExternalPart.BuildingTemp", 0, 0,
              [](KD7module& p, int) -> float& { return p.ventilation.ExternalPart.BuildingTemp; }, kLeastPartTemp,
              kMostPartTemp, "°C"),
    // The four periods the user enters; the blended columns below them are
    // the calculation's own and filled again before each use.
    PartBound("ventilation.ExternalPart.Flow(%1)", 0, 3, PartAt<&ExternalBuildingPart::Flow>, 0, kMostPartFlow, "l/s"),
    PartBound("ventilation.ExternalPart.FlowTemp(%1)", 0, 3, PartAt<&ExternalBuildingPart::FlowTemp>, kLeastPartTemp,
              kMostPartTemp, "°C"),
    PartBound("ventilation.ExternalPart.LowTemp(%1)", 0, 3, PartAt<&ExternalBuildingPart::LowTemp>, kLeastPartTemp,
              kMostPartTemp, "°C"),
    PartBound("ventilation.ExternalPart.StartAirtempcooltemp(%1)", 0, 3,
              PartAt<&ExternalBuildingPart::StartAirtempcooltemp>, kLeastPartTemp, kMostPartTemp, "°C"),
    PartBound("ventilation.ExternalPart.StopAirtempcooltemp(%1)", 0, 3,
              PartAt<&ExternalBuildingPart::StopAirtempcooltemp>, kLeastPartTemp, kMostPartTemp, "°C"),
    PartBound("ventilation.ExternalPart.MaxTemp(%1)", 0, 3, PartAt<&ExternalBuildingPart::MaxTemp>, kLeastPartTemp,
              kMostPartTemp, "°C"),
    // The share by which full airing draws the part towards the outdoor air.
    PartBound("ventilation.ExternalPart.AirCooling(%1)", 0, 3, PartAt<&ExternalBuildingPart::AirCooling>, 0, 1, ""),
    PartBound("ventilation.ExternalPart.Internalload(%1)", 0, 3, PartAt<&ExternalBuildingPart::Internalload>, 0,
              kMostPartHeat, "W"),
    PartBound("ventilation.ExternalPart.InternalloadE(%1)", 0, 3, PartAt<&ExternalBuildingPart::InternalloadE>, 0,
              kMostPartHeat, "W"),
};

// Every bounded single: the records' and the part's.
template <class Each>
void ForEachBound(Each&& each) {
    for (const StoredValueBound& b : kBounds) each(b);
    for (const StoredValueBound& b : kPartBounds) each(b);
}

// The marks of a figure that is not available.
bool NotAvailableMark(const StoredValueBound& b, float v) { return b.notAvailableMarks && (v == -9999.0f || v == -999.0f); }

std::string Shown(double v) { return StoredValueShown(v); }

int LastOf(const StoredValueBound& b, const KD7module& p) { return b.held ? std::min(b.last, b.held(p)) : b.last; }

std::string FieldAt(const StoredValueBound& b, int i) {
    std::string f = b.field;
    if (const auto at = f.find("%1"); at != std::string::npos) f.replace(at, 2, std::to_string(i));
    return f;
}

}  // namespace

std::string StoredValueShown(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

void CheckStoredValueBounds(const KD7module& p, bool projectRecords) {
    // The table's fields are reached through one accessor for reading and
    // filling; here they are only read.
    KD7module& read = const_cast<KD7module&>(p);
    ForEachBound([&](const StoredValueBound& b) {
        for (int i = b.first; i <= LastOf(b, p); ++i) {
            if (b.inUse && !b.inUse(p, i)) continue;
            const float v = b.at(read, i);
            if ((v >= b.least && v <= b.most) || NotAvailableMark(b, v) || v <= b.notSetAtOrBelow) continue;
            std::string bounds = Shown(b.least) + " … " + Shown(b.most);
            if (*b.unit) bounds += std::string(" ") + b.unit;
            if (projectRecords && b.section)
                throw WordedFormatError(20934, "The section \"%1\", %2: the value %3 is outside %4.",
                                        {b.section, FieldAt(b, i), Shown(v), bounds});
            if (projectRecords)
                throw WordedFormatError(10692, "Record %1, %2: the value %3 is outside %4.",
                                        {std::to_string(b.record), FieldAt(b, i), Shown(v), bounds});
            throw WordedFormatError(19400, "%1: the value %2 is outside %3.", {FieldAt(b, i), Shown(v), bounds});
        }
    });
    for (const RoomTypeTable& t : kRoomTypeTables)
        for (int d = 1; d <= 2; ++d)
            for (int kind = 1; kind <= 3; ++kind)
                for (int a = 1; a <= 2; ++a)
                    for (int s = 1; s <= 2; ++s)
                        for (int n = 1; n <= RoomTypesHeld(p); ++n) {
                            const float v = t.at(read, d, kind, a, s, n);
                            if (v >= 0 && v <= t.most) continue;
                            const std::string field = std::string(t.name) + "(" + std::to_string(d) + ", " +
                                                      std::to_string(kind) + ", " + std::to_string(a) + ", " +
                                                      std::to_string(s) + ", " + std::to_string(n) + ")";
                            const std::string bounds = Shown(0) + " … " + Shown(t.most);
                            if (projectRecords)
                                throw WordedFormatError(10692, "Record %1, %2: the value %3 is outside %4.",
                                                        {d == 1 ? "63" : "144", field, Shown(v), bounds});
                            throw WordedFormatError(19400, "%1: the value %2 is outside %3.", {field, Shown(v), bounds});
                        }
    // A room type's share of the floor area, per cent: a negative share
    // takes the type's heat out of the building (the field campaign: the
    // dwelling's equipment power -0.01 W/m², calculated on). Shares adding
    // up to more than the whole are told when the file is read.
    for (int n = 1; n <= RoomTypesHeld(p); ++n) {
        const float v = p.loads.Lv_diff_area(n);
        if (v >= 0 && v <= kMostShare) continue;
        const std::string field = "loads.Lv_diff_area(" + std::to_string(n) + ")";
        const std::string bounds = Shown(0) + " … " + Shown(kMostShare) + " %";
        if (projectRecords)
            throw WordedFormatError(10692, "Record %1, %2: the value %3 is outside %4.", {"63/144", field, Shown(v), bounds});
        throw WordedFormatError(19400, "%1: the value %2 is outside %3.", {field, Shown(v), bounds});
    }
    for (const StoredChoiceBound& c : kChoices) {
        const int v = c.at(read);
        if (v >= c.least && v <= c.most) continue;
        const std::string bounds = std::to_string(c.least) + " … " + std::to_string(c.most);
        if (projectRecords)
            throw WordedFormatError(10692, "Record %1, %2: the value %3 is outside %4.",
                                    {std::to_string(c.record), c.field, std::to_string(v), bounds});
        throw WordedFormatError(19400, "%1: the value %2 is outside %3.", {c.field, std::to_string(v), bounds});
    }
}

void FitStoredValuesInBounds(KD7module& p) {
    ForEachBound([&](const StoredValueBound& b) {
        for (int i = b.first; i <= LastOf(b, p); ++i) {
            // Inside, never at a bound: a reader may take 0 as "not given".
            float& v = b.at(p, i);
            if (!(v >= b.least && v <= b.most) && !NotAvailableMark(b, v) && !(v <= b.notSetAtOrBelow))
                v = (b.least + b.most) / 2;
        }
    });
    for (const RoomTypeTable& t : kRoomTypeTables)
        for (int d = 1; d <= 2; ++d)
            for (int kind = 1; kind <= 3; ++kind)
                for (int a = 1; a <= 2; ++a)
                    for (int s = 1; s <= 2; ++s)
                        for (int n = 1; n <= RoomTypesHeld(p); ++n) {
                            float& v = t.at(p, d, kind, a, s, n);
                            if (!(v >= 0 && v <= t.most)) v = t.most / 2;
                        }
    for (int n = 1; n <= RoomTypesHeld(p); ++n) {
        float& v = p.loads.Lv_diff_area(n);
        if (!(v >= 0 && v <= kMostShare)) v = 100.0f / static_cast<float>(RoomTypesHeld(p));
    }
    for (const StoredChoiceBound& c : kChoices) {
        std::int16_t& v = c.at(p);
        if (v < c.least || v > c.most) v = static_cast<std::int16_t>((c.least + c.most) / 2);
    }
}

std::optional<StoredRange> StoredValueRange(std::string_view field) {
    std::optional<StoredRange> found;
    ForEachBound([&](const StoredValueBound& b) {
        for (int i = b.first; i <= b.last && !found; ++i)
            if (FieldAt(b, i) == field) found = StoredRange{b.least, b.most, b.unit, b.notSetAtOrBelow};
    });
    if (found) return found;
    const auto startsWith = [field](const std::string& name) {
        return field.size() > name.size() + 1 && field.substr(0, name.size() + 1) == name + "(";
    };
    constexpr float none = -std::numeric_limits<float>::infinity();
    for (const RoomTypeTable& t : kRoomTypeTables)
        if (startsWith(t.name)) return StoredRange{0, t.most, "", none};
    if (startsWith("loads.Lv_diff_area")) return StoredRange{0, kMostShare, "%", none};
    return std::nullopt;
}

}  // namespace kd7
