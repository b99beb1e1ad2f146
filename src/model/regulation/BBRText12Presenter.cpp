/*
 * Judges a building's energy use against the limits of a chosen rule set and builds the texts and
 * table cells that show the result. Load and the Choose handlers put the user's choices into c_,
 * and BuildingTypeAuto then rebuilds the view v_ from them and from facts_. It sets the zone
 * options, runs the form for premises, dwellings or Estonia, which sets the requirement and fills
 * the energy table, and then writes the captions and the verdict that read those results.
 * SetStandard has to fill the requirement tables before a form reads them. Store writes the
 * choices back and relies on figures that an evaluation has left behind.
 */
#include "model/regulation/BBRText12Presenter.h"
#include "base/UnitTexts.h"

#include "base/FormatPattern.h"
#include "model/supply/Primarenergi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace kd7 {

namespace {

// A building type heated by electricity, in the language.
std::string WithElectricHeat(const kd7::Texts& texts, const std::string& type) {
    return kd7::TextWith(texts, 15045, "%1 med elvärme", {type});
}

// The position is the rule set number that Store saves and that Older and Newest test, so
// reordering the names would change the meaning of stored data.
constexpr const char* kRuleSetShort[kRuleSetCount] = {"BBR 15",        "BBR 16 (2008)", "BBR 19 (2011)",
                                                      "BBR 20 (2013)", "BBR 21 (2014)", "BBR 22 (2015)",
                                                      "BBR 24 (2016)", "ESTONIAN"};
// The building codes' short names in the language.
std::string TypeShort(const kd7::Texts& texts, int code) {
    static constexpr std::pair<int, const char*> kTypeShort[6] = {
        {12192, "Småhus"},  {15848, "Småhus <50m²"},  {2788, "Flerbostadshus"}, {15849, "Flerbostadshus <35m²"},
        {18718, "Lokaler"}, {15850, "Lokaler <50m²"}};
    if (code < 0 || code > 5) return "?????";
    return kd7::TextOrDefault(texts, kTypeShort[code].first, kTypeShort[code].second);
}
// Texts of this window that the language file holds in the free range.
constexpr int kZoneSouth2006 = 9050, kZoneNorth2006 = 9051, kNoTypeChosen = 9052;
// The zone options of BBR 16..19 and of BBR 20 onwards, %1 the zone's Roman number.
constexpr int kZoneOlder = 19218, kZoneNewest = 19219;

// The numbers index kRuleSetShort. Sets 0 to 4 know two building kinds, 5 and 6 a list of six
// types. The Estonian set matches none of the three tests and ends up in the final else of the
// chains below.
bool Swedish(int r) { return r >= 0 && r <= 6; }
bool Older(int r) { return r >= 0 && r <= 4; }
bool Newest(int r) { return r == 5 || r == 6; }

// Fixed values of the older rule sets by zone option: zone I 5.5 kW, 0.035,
// 0.030; zone II 5.0, 0.030, 0.026; zone III 4.5, 0.025, 0.022.
struct PowerLimit {
    float p0, area, flow;
};
// Takes the zone's number, not its option index: option 0 is zone III, so callers pass 3 - option.
// Other numbers give a limit of zeros.
PowerLimit OlderPower(int zoneNumber) {
    switch (zoneNumber) {
        case 1: return {5.5f, 0.035f, 0.030f};
        case 2: return {5.0f, 0.030f, 0.026f};
        case 3: return {4.5f, 0.025f, 0.022f};
        default: return {0, 0, 0};
    }
}

}  // namespace

BBRText12Presenter::BBRText12Presenter(NumericInputContext numbers, Texts texts)
    : numbers_(std::move(numbers)), texts_(std::move(texts)) {}

// The figures shown take the program's decimal sign; the stored check data
// stay numbers, and Num reads a box in either sign.
char BBRText12Presenter::Sign() const { return numbers_.decimalSign == "," ? ',' : '.'; }
std::string BBRText12Presenter::Fix2(double x) const { return FormatPattern(x, "0.00", Sign()); }

// 0 and 9999 both mean that the rule set sets no requirement for the zone.
bool BBRText12Presenter::HasRequirement() const { return EnergyRequirement > 0 && EnergyRequirement < 9999; }

// Shows the bare limit, without the flow addition that Value0_15 includes for premises.
std::string BBRText12Presenter::MaxRequirementText() const {
    if (!HasRequirement()) return " (" + TD(10011, "Inget krav") + ")";
    return " ( max " + std::to_string(EnergyRequirement) + " kWh/m²)";
}
std::string BBRText12Presenter::Gen(double x) const { return GeneralText(static_cast<float>(x), Sign()); }
std::string BBRText12Presenter::Fmt(double x, std::string_view pattern) const {
    return FormatPattern(x, pattern, Sign());
}

// ---- requirement rules ----

void BBRText12Presenter::SetStandard(int index) {
    if (index >= 0 && index <= 4) {
        // Tables A and B: only the premises entries of type 2 are read; equal in both.
        const float p[4] = {0, 5.5f, 5.0f, 4.5f}, a[4] = {0, 0.035f, 0.030f, 0.025f}, f[4] = {0, 0.030f, 0.026f, 0.022f};
        // Place 0 of the arrays is a filler, so that the zone number indexes them directly.
        // Entries of other types keep what a previous rule set wrote, which the older forms do not
        // read.
        for (int z = 1; z <= 3; ++z) {
            ReqPower(2, z) = p[z];
            ReqPowerPerArea(2, z) = a[z];
            ReqPowerPerFlow(2, z) = f[z];
        }
        return;
    }
    // The Estonian set leaves the tables untouched, since its form carries its own figure.
    if (!Newest(index)) return;
    struct Row {
        float e[4], el[4], um, p[4];
    };
    static const Row rows[6] = {
        {{130, 110, 90, 80}, {95, 75, 55, 50}, 0.40f, {5.5f, 5.0f, 4.5f, 4.5f}},
        {{9999, 9999, 9999, 9999}, {9999, 9999, 9999, 9999}, 0.33f, {9999, 9999, 9999, 9999}},
        {{115, 100, 80, 75}, {85, 65, 50, 45}, 0.40f, {5.5f, 5.0f, 4.5f, 4.5f}},
        {{125, 110, 90, 80}, {90, 70, 55, 50}, 0.40f, {5.5f, 5.0f, 4.5f, 4.5f}},
        {{105, 90, 70, 65}, {85, 65, 50, 45}, 0.60f, {5.5f, 5.0f, 4.5f, 4.5f}},
        {{9999, 9999, 9999, 9999}, {95, 75, 55, 55}, 0.33f, {9999, 9999, 9999, 9999}},
    };
    const float area[4] = {0.035f, 0.030f, 0.025f, 0.025f}, dvut[4] = {0.030f, 0.026f, 0.022f, 0.022f};
    const float add[4] = {110, 90, 70, 70}, addEl[4] = {65, 55, 45, 45};
    for (int t = 0; t < 6; ++t)
        for (int z = 1; z <= 4; ++z) {
            const Row& r = rows[t];
            ReqEnergy(t, z) = r.e[z - 1];
            ReqEnergyEl(t, z) = r.el[z - 1];
            ReqUm(t, z) = r.um;
            ReqPower(t, z) = r.p[z - 1];
            ReqPowerPerArea(t, z) = area[z - 1];
            // Types 4 and 5 are premises. Dwellings get additions of 0, while their power per flow
            // is left unwritten, because BBR22 reads that coefficient for type 4 alone.
            const bool premises = t >= 4;
            if (premises) ReqPowerPerFlow(t, z) = dvut[z - 1];
            ReqFlowAdd(t, z) = premises ? add[z - 1] : 0;
            ReqFlowAddEl(t, z) = premises ? addEl[z - 1] : 0;
        }
}

// Sums the power of the units whose fuel number is 3; unit numbers start at 1 and an empty place
// is skipped. Where the power is a heat output it is turned into electric power first: 12 kW at a
// COP of 3 counts as 4 kW.
float BBRText12Presenter::InstalledElecticalPower(const Primärenergi& s) {
    double sum = 0;
    for (int i = 1; i <= s.UnitNr; ++i) {
        const auto u = s.Unit(i);
        if (!u || u->Fuel.nr != 3) continue;
        if ((u->Heater_Nr == 1 || u->Heater_Nr == 6) && u->LimitedPowerType != 0) {
            // Heat output at a COP; a COP of 0 counts nothing rather than dividing by it.
            if (u->LimitedPowerTypeData > 0) sum += u->LimitedPower / u->LimitedPowerTypeData;
        } else {
            sum += u->LimitedPower;
        }
    }
    return static_cast<float>(sum);
}

// The colours are packed as 0xRRGGBB, as the red 0xFF4141 of zone 1 shows. A drawing layer that
// expects blue first has to swap them.
unsigned BBRText12Presenter::BBRCOLOR(int zone) {
    switch (zone) {
        case 0: return 0xFFFF41;
        case 1: return 0xFF4141;
        case 2: return 0x41C57D;
        case 3: return 0x4195D1;
        default: return 0xFFFFFF;
    }
}

// Kinds 0, 1 and 2 give two, three and four colours, matching the number of zones ZoneOptions
// shows for the same MapKind. Unused places are 0.
std::array<unsigned, 4> BBRText12Presenter::MapSwatches(int kind) {
    const unsigned yellow = BBRCOLOR(0), red = BBRCOLOR(1), green = BBRCOLOR(2), blue = BBRCOLOR(3);
    switch (kind) {
        case 0: return {red, blue, 0, 0};
        case 1: return {red, green, blue, 0};
        case 2: return {yellow, red, green, blue};
        default: return {0, 0, 0, 0};
    }
}

// Options run from south to north while zone numbers run from north to south, hence the reversal.
// Any other zone, including the 0 of an unknown one, keeps the current option.
int BBRText12Presenter::ZI2006(double zone, int current) {
    if (zone == 1) return 1;
    if (zone == 2) return 0;
    return current;
}
// Zones 3 and 4 share option 0, so a number from the four-zone map is also accepted here.
int BBRText12Presenter::ZI2008(double zone, int current) {
    if (zone == 1) return 2;
    if (zone == 2) return 1;
    if (zone == 3 || zone == 4) return 0;
    return current;
}

// A site without a zone on the older maps (the built-in climates carry only
// the four-zone one) still lies in a zone of each: the three-zone map is the
// four-zone one with III and IV as one, the two-zone map's north reaches
// down to zone II. Without either, the window would open with no zone and
// no requirement. A zone already chosen stays.
int BBRText12Presenter::MapZone2006(int current) const {
    // A zone recorded for this map wins even over a chosen option. Otherwise the 0 returned here
    // makes ZI2006 keep the current option. With nothing recorded or chosen, site zone 3 gives 2,
    // which ZI2006 turns into option 0.
    if (siteZone2006_ != 0 || current >= 0 || !facts_.SiteZone || *facts_.SiteZone < 1 || *facts_.SiteZone > 4) return siteZone2006_;
    return *facts_.SiteZone <= 2 ? 1 : 2;
}
int BBRText12Presenter::MapZone2008(int current) const {
    // The same order of precedence as in MapZone2006. Site zone 4 becomes 3 and thereby option 0.
    if (siteZone2008_ != 0 || current >= 0 || !facts_.SiteZone || *facts_.SiteZone < 1 || *facts_.SiteZone > 4) return siteZone2008_;
    return std::min(*facts_.SiteZone, 3);
}

// ---- stored check data ----
// The older tables: Pv_RegulationLegacy(e + 1) holds element e: 0 lighting
// share, 1 equipment share, 2 building kind, 3 installed power, 4 rule set,
// 5 zone option, 6 design flow, 7 electric heating, 8 show requirements,
// 9 heat from the units, 10 flow basis, 11 average flow, 12 own free cooling;
// Pl_RegulationChoice 0 building type, 1 zone, 2 flow basis.

void BBRText12Presenter::Load(const RegulationInput& s, int checkEdition, const BBRText12Facts& facts) {
    // The facts come first, because the zone mapping, TakeRunCheck and FlowChosen below read them.
    facts_ = facts;
    auto e = [&](int i) { return s.Pv_RegulationLegacy(i + 1); };
    siteZone2006_ = s.SiteZone2006;
    siteZone2008_ = s.Pl_RegulationZone;
    c_.LightPartFVal = Gen(e(0));
    c_.AuxPartFVal = Gen(e(1));
    c_.InstallPower = Gen(e(3));
    c_.q = Gen(e(6));
    c_.MyCool = Gen(e(12));
    c_.MeanAirFlow = e(11);
    c_.AvFlow = Gen(e(11));
    c_.ElectricHeat = e(7) != 0;
    c_.BBRhelp = e(8) != 0;
    c_.Primenergy = e(9) != 0;
    const int kind = static_cast<int>(std::lround(e(2)));
    c_.BuildingTypeCode = kind;
    // The older sets know two kinds, 0 premises and 1 dwellings; -1 means that none is chosen.
    c_.BuildingTypes = kind == 0 || kind == 1 ? kind : -1;
    int flow = static_cast<int>(std::lround(e(10)));
    c_.FlowChoice = flow >= 0 && flow <= 3 ? flow : 0;
    zoneStored_ = s.Pl_RegulationChoice(1);
    int zone = static_cast<int>(std::lround(e(5)));
    // Kept as stored, before the range check on the next line, for SettingsOk to turn back into a
    // map zone.
    zoneSaved_ = zone;
    c_.ZoneIndex = zone >= 0 && zone <= 3 ? zone : -1;
    ZoneNumber = zone;
    int rule = static_cast<int>(std::lround(e(4)));
    // An unknown rule set number opens as the last Swedish one, BBR 24. This must precede
    // SetStandard and the index into kRuleSetShort.
    if (rule < 0 || rule >= kRuleSetCount) rule = kRuleSetCount - 2;
    // The check object writes code 7 for BBR 24; to this window it is the
    // Estonian rule set unless the project's check is set to edition 24.
    if (rule == kRuleSetEstonia && checkEdition == 24) rule = 6;
    c_.RuleSet = rule;
    SetStandard(rule);
    const int type = s.Pl_RegulationChoice(0);
    // For the older sets the stored choice is the kind, and it replaces the one read from element
    // 2. The six-type code follows along, 4 for premises and 2 for dwellings. The other sets store
    // the six-type code itself.
    if (Older(rule)) {
        if (type == 0 || type == 1) {
            c_.BuildingTypes = type;
            c_.BuildingTypeCode = type == 0 ? 4 : 2;
        } else {
            c_.BuildingTypes = -1;
        }
    } else {
        c_.BuildingTypeCode = type;
    }
    // The stored option is the starting point and a zone of the matching map overrides it. The
    // Estonian set has no map and takes the option from the choice table instead.
    if (rule == 0) c_.ZoneIndex = ZI2006(MapZone2006(c_.ZoneIndex), c_.ZoneIndex);
    else if (Swedish(rule)) c_.ZoneIndex = ZI2008(MapZone2008(c_.ZoneIndex), c_.ZoneIndex);
    else c_.ZoneIndex = zoneStored_ >= 0 && zoneStored_ <= 3 ? zoneStored_ : -1;
    // A known site zone settles the option of the newest sets, whatever was stored: zone 1 gives
    // option 3, zone 4 option 0. It runs after the three-zone mapping above, which would otherwise
    // leave an option counted on the wrong map.
    if (Newest(rule) && facts_.SiteZone) c_.ZoneIndex = std::clamp(4 - *facts_.SiteZone, 0, 3);
    v_.ShowType = kRuleSetShort[rule];
    // Must come before FlowChosen, since the run may change the flow basis and the average flow
    // that FlowChosen turns into the box's text.
    TakeRunCheck();
    FlowChosen();
    // Loading ends with the zone option's handler, as a click on it.
    if (c_.ZoneIndex >= 0) ChooseZone(c_.ZoneIndex);
    else BuildingTypeAuto();
    infoVisible_ = rule >= 2 && rule <= 4;
    infoPanel_ = c_.BuildingTypes == 1 ? 1 : 0;
}

void BBRText12Presenter::Store(RegulationInput& s) const {
    auto e = [&](int i) -> float& { return s.Pv_RegulationLegacy(i + 1); };
    // The two shares are the numbers ShareCaptions last parsed, not the text of the boxes, so
    // BuildingTypeAuto has to run between an edit and this call. The other figures are parsed from
    // their boxes here.
    e(0) = LightShareValue;
    e(1) = AuxShareValue;
    const int rule = c_.RuleSet;
    // The element holds the six-type code for the newest and Estonian sets and the kind, 0, 1 or
    // -1, for the older ones. Readers need element 4 to tell the two apart.
    e(2) = static_cast<float>(Newest(rule) || rule == kRuleSetEstonia ? c_.BuildingTypeCode : c_.BuildingTypes);
    if (Older(rule) && c_.BuildingTypes < 0) e(2) = -1;
    e(3) = static_cast<float>(Num(c_.InstallPower));
    e(4) = static_cast<float>(rule);
    e(5) = static_cast<float>(c_.ZoneIndex);
    e(6) = static_cast<float>(Num(c_.q));
    e(7) = c_.ElectricHeat ? 1.0f : 0.0f;
    e(8) = c_.BBRhelp ? 1.0f : 0.0f;
    e(9) = c_.Primenergy ? 1.0f : 0.0f;
    e(10) = static_cast<float>(c_.FlowChoice);
    // For the run's flow bases this is the unrounded figure, not the two decimals shown in the
    // box.
    e(11) = static_cast<float>(AverageFlow());
    e(12) = static_cast<float>(Num(c_.MyCool));
    s.Pl_RegulationChoice(0) =
        static_cast<std::int16_t>(Older(rule) ? c_.BuildingTypes : c_.BuildingTypeCode);
    // The option is stored twice: Load takes it from here for the Estonian set and from element 5
    // for the Swedish ones.
    s.Pl_RegulationChoice(1) = static_cast<std::int16_t>(c_.ZoneIndex);
    s.Pl_RegulationChoice(2) = static_cast<std::int16_t>(c_.FlowChoice);
    // Both map zones are written whichever rule set is active. The one that ChooseZone has cleared
    // goes out as 0.
    s.SiteZone2006 = static_cast<std::int16_t>(siteZone2006_);
    s.Pl_RegulationZone = static_cast<std::int16_t>(siteZone2008_);
}

// ---- help, requirement and information panels, settings panel ----

std::string BBRText12Presenter::HelpText(int index, const std::string& current) const {
    // A topic without a text of its own returns `current`, so the panel keeps what it shows. Topic
    // 3 explains the zones and has a text for rule sets 0 and 1.
    switch (index) {
        case 0: return T(7443);
        case 1: return T(7444);
        case 2: return T(7445);
        case 3:
            if (c_.RuleSet == 0) return T(7446);
            if (c_.RuleSet == 1)
                return TD(15851, "Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör "
                                 "byggnaden klimatzon I ") +
                       "\n\r" +
                       TD(15852, "Om byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller "
                                 "Värmlands län, tillhör byggnaden klimatzon II. ") +
                       "\n\r" + TD(15853, "Övriga län tillhör klimatzon III. ");
            return current;
        case 4: return T(7447);
        case 5: return T(7448);
        case 6: return T(7449);
        default: return current;
    }
}

// Evaluates each visible zone twice, without and with electric heating, on copies of the
// presenter, so the window's own state stays as it is. Kind 0 lists premises and any other kind
// dwellings.
std::vector<std::string> BBRText12Presenter::RequirementPanel(int kind) const {
    std::vector<std::string> lines;
    lines.push_back(kind == 0 ? TD(15845, "Byggnadstyp: LOKALER") : TD(15846, "Byggnadstyp: BOSTÄDER"));
    const int r = c_.RuleSet;
    if (r < 0 || r >= kRuleSetCount) return lines;
    lines.push_back(kRuleSetShort[r]);
    const std::string none = TD(10011, "Inget krav");
    auto figure = [&none](int e) { return e >= 9999 || e <= 0 ? none : std::to_string(e) + " kWh/m²"; };
    // Each figure from a copy of the window's own evaluation, so the panel can
    // never disagree with the requirement the window shows.
    auto line = [&](int zone, int code, const std::string& head) {
        // A fresh copy for each line keeps the figures of one zone or type from carrying over into
        // the next.
        BBRText12Presenter p = *this;
        p.texts_ = nullptr;  // captions are not read; only the figures
        p.c_.ZoneIndex = zone;
        // The older and Estonian sets go by the kind, the newest by the code set below, so both
        // are prepared.
        if (Older(r) || r == kRuleSetEstonia) p.c_.BuildingTypes = kind;
        p.c_.BuildingTypeCode = code;
        p.c_.ElectricHeat = false;
        p.ChooseZone(zone);
        const int plain = p.EnergyRequirement;
        // Taken from the pass without electric heating. It is shown for the newest sets, whose
        // U-value limit is the same in both passes.
        const float um = p.umLimit_;
        p.c_.ElectricHeat = true;
        p.BuildingTypeAuto();
        const int electric = p.EnergyRequirement;
        std::string text = TW(15847, "%1: %2, elvärmd %3", {head, figure(plain), figure(electric)});
        if (Newest(r) && um > 0) text += ", Um " + Fix2(um) + " " + kUValueUnit;
        lines.push_back(text);
    };
    // ZoneOptions writes into the view, which a const method cannot do on itself.
    BBRText12Presenter shown = *this;
    shown.texts_ = texts_;
    shown.ZoneOptions();
    const BBRText12View& v = shown.v_;
    for (int z = 0; z < 4; ++z) {
        if (!v.ZoneVisible[static_cast<std::size_t>(z)]) continue;
        const std::string& zoneName = v.ZoneCaption[static_cast<std::size_t>(z)];
        if (Newest(r)) {
            // The newest sets have limits per type, so dwellings take four lines in each zone and
            // premises two.
            for (int code : kind == 0 ? std::vector<int>{4, 5} : std::vector<int>{0, 1, 2, 3})
                line(z, code, zoneName + ", " + TypeShort(texts_, code));
        } else {
            line(z, kind == 0 ? 4 : 2, zoneName);
        }
    }
    return lines;
}

std::string BBRText12Presenter::SettingsOk(RegulationInput& stored) {
    std::string message;
    const int r = c_.RuleSet, z = zoneSaved_;
    // The inverse of ZI2006 and ZI2008: option 0 gives zone 2 on the two-zone map and zone 3 on
    // the three-zone one, and an option without a counterpart gives 0. The Estonian set has no map
    // zone and yields the message, but the rest of the method still runs.
    if (r == 0) siteZone2006_ = z == 0 ? 2 : z == 1 ? 1 : 0;
    else if (Swedish(r)) siteZone2008_ = z == 0 ? 3 : z == 1 ? 2 : z == 2 ? 1 : 0;
    else message = TD(15854, "icke vald enhet!");
    infoVisible_ = r >= 2 && r <= 5;
    infoPanel_ = c_.BuildingTypes == 1 ? 1 : 0;
    // Comes after the zone lines above, because Store writes both map zones.
    Store(stored);
    zoneSaved_ = c_.ZoneIndex;
    ChooseCombo(c_.BuildingTypeCode);
    return message;
}

// ---- handlers ----

void BBRText12Presenter::ChooseRuleSet(int index) {
    if (index < 0 || index >= kRuleSetCount) return;
    v_.ShowType = kRuleSetShort[index];
    c_.RuleSet = index;
    // The tables must hold the new rule set before BuildingTypeAuto evaluates against them.
    SetStandard(index);
    if (index == 0) c_.ZoneIndex = ZI2006(MapZone2006(c_.ZoneIndex), c_.ZoneIndex);
    else if (Older(index)) c_.ZoneIndex = ZI2008(MapZone2008(c_.ZoneIndex), c_.ZoneIndex);
    else if (Newest(index) && facts_.SiteZone) c_.ZoneIndex = std::clamp(4 - *facts_.SiteZone, 0, 3);
    // An option the new rule set does not offer falls back to the southernmost.
    const int zones = index == 0 ? 2 : Older(index) || index == kRuleSetEstonia ? 3 : 4;
    // Going from BBR 22 to BBR 19 with option 3 chosen and no map zone recorded, three options
    // remain and the choice becomes 0, zone III.
    if (c_.ZoneIndex >= zones) c_.ZoneIndex = 0;
    // A kind chosen under an older set without a type code starts as type 4. A code that is
    // already there is kept.
    if (Newest(index) && c_.BuildingTypes >= 0 && c_.BuildingTypeCode < 0) c_.BuildingTypeCode = 4;
    // The flow texts need renewing when the run's values were taken over. Otherwise the user's
    // choice stands and its texts are still valid.
    if (TakeRunCheck()) FlowChosen();
    BuildingTypeAuto();
}

bool BBRText12Presenter::TakeRunCheck() {
    const int r = c_.RuleSet;
    // A run counts when it was checked by the same edition as the one shown: 22 for rule set 5, 24
    // for rule set 6. Its values would otherwise be judged by limits they were not made for.
    if (!facts_.Run || !Newest(r) || facts_.Run->edition != (r == 5 ? 22 : 24)) return false;
    const BBRText12Facts::RunCheck& run = *facts_.Run;
    // The check's building code (kind × 100 + normal size × 10 + electric
    // heating) as the list's six types.
    switch (run.buildingCode / 10) {
        // The last digit is cut off by the division and read separately below. Code 211 gives 21,
        // type 2, and the remainder 1, electric heating. An unknown code returns before anything
        // has been changed.
        case 11: c_.BuildingTypeCode = 0; break;
        case 10: c_.BuildingTypeCode = 1; break;
        case 21: c_.BuildingTypeCode = 2; break;
        case 20: c_.BuildingTypeCode = 3; break;
        case 31: c_.BuildingTypeCode = 4; break;
        case 30: c_.BuildingTypeCode = 5; break;
        default: return false;
    }
    c_.ElectricHeat = run.buildingCode % 10 == 1;
    c_.InstallPower = Gen(run.installedPower);
    c_.q = Gen(run.designFlow);
    // A flow kind outside 0..3 leaves the user's choice in place.
    if (run.flowKind >= 0 && run.flowKind <= 3) c_.FlowChoice = run.flowKind;
    // For the user's own value the run's flow has to go into MeanAirFlow, from where FlowChosen
    // fills the box. The other bases read facts_.RegulationFlows.
    if (c_.FlowChoice == 3) c_.MeanAirFlow = run.airFlow;
    return true;
}

void BBRText12Presenter::ChooseZone(int index) {
    // A chosen option takes over from the map: clearing the map zone below makes the next MapZone
    // call return 0, which keeps this option.
    c_.ZoneIndex = index;
    const int r = c_.RuleSet;
    if (r == 0) {
        siteZone2006_ = 0;
    } else if (Older(r)) {
        siteZone2008_ = 0;
        // Turns the option into the zone's number: 0 is III here, but IV in the four-zone sets
        // below, hence 3 and 4.
        ZoneNumber = 3 - index;
    } else if (Newest(r)) {
        siteZone2008_ = 0;
        ZoneNumber = 4 - index;
    } else {
        ZoneNumber = 3 - index;
    }
    BuildingTypeAuto();
}

void BBRText12Presenter::ChooseBuildingTypes(int index) {
    if (index != 0 && index != 1) return;
    c_.BuildingTypes = index;
    // Carried over as "Lokaler" or "Flerbostadshus" to the newest rule sets.
    c_.BuildingTypeCode = index == 0 ? 4 : 2;
    BuildingTypeAuto();
}

void BBRText12Presenter::ChooseCombo(int code) {
    // The code is not checked here; BuildingTypeAuto replaces one outside 0..5 when a newest rule
    // set is active.
    c_.BuildingTypeCode = code;
    BuildingTypeAuto();
}

void BBRText12Presenter::ChooseFlow(int index) {
    if (index < 0 || index > 3) return;
    c_.FlowChoice = index;
    // Must run before the evaluation, which quotes the flow text and its source and takes the
    // typed flow from the box.
    FlowChosen();
    BuildingTypeAuto();
}

// The average flow the check takes: the run's own for its flow bases, the
// typed box's for the user's own value.
double BBRText12Presenter::AverageFlow() const {
    const int i = c_.FlowChoice;
    if (i >= 0 && i <= 2) return facts_.RegulationFlows[static_cast<std::size_t>(i)];
    return Num(c_.AvFlow);
}

void BBRText12Presenter::FlowChosen() {
    static constexpr std::pair<int, const char*> captions[4] = {{10464, "för uppvärmningsperiod"},
                                                                {10465, "när värme aktivt behöver tillföras"},
                                                                {10466, "vid uppvärmningsbehov"},
                                                                {10186, "matat in eget värde"}};
    const int i = c_.FlowChoice;
    auto caption = [this](int k) { return TD(captions[k].first, captions[k].second); };
    if (i >= 0 && i <= 2) {
        // Shown to two decimals; the addition takes the run's own figure
        // (AverageFlow), since 0.354 read back as 0.35 would lose it.
        c_.AvFlow = Fix2(facts_.RegulationFlows[static_cast<std::size_t>(i)]);
        v_.AvFlowEnabled = false;
        flowSourceText_ = (i == 1 ? TD(15855, "enligt data från kd7 för ") : TD(15856, "enligt data från kd7 ")) +
                          caption(i);
    } else {
        // The box is refilled from MeanAirFlow, because its text may still be the rounded figure
        // of another flow basis.
        c_.AvFlow = Gen(c_.MeanAirFlow);
        v_.AvFlowEnabled = true;
        flowSourceText_ = caption(3);
    }
}

// ---- the layout by rule set ----

void BBRText12Presenter::ZoneOptions() {
    const int r = c_.RuleSet;
    if (r == 0) {
        // Option 0 is the southernmost zone in each set, so the captions run against the zone
        // numbers. ZI2006, ZI2008 and the requirement lists in the forms depend on this order.
        v_.ZoneCaption = {T(kZoneSouth2006), T(kZoneNorth2006), "", ""};
        v_.ZoneVisible = {true, true, false, false};
        v_.MapKind = 0;
    } else if (Older(r)) {
        auto zone = [this](const char* n) { return TW(kZoneOlder, "Klimatzonen %1", {n}); };
        v_.ZoneCaption = {zone("III"), zone("II"), zone("I"), ""};
        v_.ZoneVisible = {true, true, true, false};
        v_.MapKind = 1;
    } else if (Newest(r)) {
        auto zone = [this](const char* n) { return TW(kZoneNewest, "Klimatzon %1", {n}); };
        v_.ZoneCaption = {zone("IV"), zone("III"), zone("II"), zone("I")};
        v_.ZoneVisible = {true, true, true, true};
        v_.MapKind = 2;
    }
    // The Estonian rule set keeps the zone options of the rule set shown before.
    v_.ZoneNumberVisible = Newest(r);
    // The number belongs to the four-zone map, where option 0 is zone 4 and option 3 zone 1.
    v_.ZoneNumberText = c_.ZoneIndex >= 0 ? std::to_string(4 - c_.ZoneIndex) : "";
}

void BBRText12Presenter::BuildingTypeAuto() {
    v_.Notice.clear();
    v_.BuildingTypesLa.clear();
    const int r = c_.RuleSet;
    const bool zoneKnown = c_.ZoneIndex >= 0 && c_.ZoneIndex <= 3;
    // Runs before the forms, which build their zone texts from these captions.
    ZoneOptions();
    if (zoneKnown) {
        const std::string cap = v_.ZoneCaption[static_cast<std::size_t>(c_.ZoneIndex)];
        // The forms write this label again in their own wording. The text here stays when an older
        // rule set has no building kind chosen, since no form runs then.
        v_.ZonSelLa = T(7459) + cap + (r >= 1 && r <= 6 ? " (" + facts_.ClimateName + ")" : "");
    }
    if (Older(r)) {
        v_.OptionsVisible = true;
        v_.ComboVisible = false;
        if (c_.BuildingTypes == 0) SetFormForLokal();
        else if (c_.BuildingTypes == 1) SetFormForBostad();
    } else if (Newest(r)) {
        v_.OptionsVisible = false;
        v_.ComboVisible = true;
        if (c_.BuildingTypeCode < 0 || c_.BuildingTypeCode > 5) {
            // No type chosen: the first of the list, and the user is told.
            c_.BuildingTypeCode = 0;
            v_.Notice = T(kNoTypeChosen);
        }
        // Types 0 to 3 are dwellings, 4 and 5 premises. The check above guarantees a code in that
        // range.
        if (c_.BuildingTypeCode <= 3) SetFormForBostad();
        else SetFormForLokal();
    } else {
        SetFormForEstonia();
    }
    // These three come last because they read what the forms have set: the name of the household
    // electricity, the requirement with its addition, the energy table and the installed power,
    // which may have been replaced by the supply's.
    ShareCaptions();
    VerdictLine();
    PowerLabel();
}

// The older editions judge the installed power the user types for the check
// (or the supply set's, with the box locked); the calculation's check judges
// its own. Where the two differ the caption says which one the box holds and
// gives the calculation's figure beside it.
void BBRText12Presenter::PowerLabel() {
    // A power locked to the supply keeps the plain label. The tolerance of 0.0005 kW absorbs the
    // rounding of the box's text, so 4.5 against a run's 4.5003 counts as the same.
    const bool own = !c_.PowerFromSupply &&
                     (!facts_.RunInstalledPower || std::fabs(Num(c_.InstallPower) - *facts_.RunInstalledPower) > 5e-4);
    if (!own) v_.InstallPowerLabel = TD(15050, "Installerad eleffekt [kW]");
    else if (!facts_.RunInstalledPower) v_.InstallPowerLabel = TD(21002, "Installerad eleffekt, kontrollens eget värde [kW]");
    else
        v_.InstallPowerLabel = TW(21003, "Installerad eleffekt, kontrollens eget värde [kW] (beräkningens: %1 kW)",
                                  {Gen(*facts_.RunInstalledPower)});
}

// The building's specific energy (heat, property electricity and cooling of
// the table) against the requirement shown above it. The Estonian table
// weighs its sum apart: no line there, nor where the table has no figure.
void BBRText12Presenter::VerdictLine() {
    v_.Verdict.clear();
    // The dash is what EnergyRows puts in the sum row when there is no floor area to divide the
    // heat by.
    if (v_.Estonian || EnergyRequirement <= 0 || EnergyRequirement == 9999 || v_.Cell[13][0].empty() ||
        v_.Cell[13][0] == "–")
        return;
    // Whole-year heat, property electricity and cooling, the same parts as in the table's row 13.
    // Household electricity, kind 2, is left out.
    const double energy = PrintTable(0, 3) + PrintTable(0, 1) + PrintTable(0, 4);
    const double limit = EnergyRequirement + FlowAdditionValue;
    // Compared as shown, so that the line agrees with the two figures above it.
    const std::string e = Fix2(energy), l = Fix2(limit);
    // 80.004 against a limit of 80 is met, since both read 80.00. Num accepts the decimal sign
    // that Fix2 has just written.
    v_.VerdictMet = Num(e) <= Num(l);
    v_.Verdict = v_.VerdictMet ? TW(15098, "Kravet uppfylls: %1 kWh/m² är högst %2 kWh/m².", {e, l})
                               : TW(15099, "Kravet uppfylls inte: %1 kWh/m² är mer än %2 kWh/m².", {e, l});
}

void BBRText12Presenter::ShareCaptions() {
    auto caption = [&](const std::string& typed, int part, float& value, std::string& label) {
        const double s = Num(typed);
        // Store saves this number, so it is kept apart from the text that EnergyRows parses for
        // itself.
        value = static_cast<float>(s);
        if (s == 0)
            label = T(7452) + T(part) + T(7453) + T(7426) + T(7454) + T(part) + T(7453) + T(7418);
        else if (s == 100)
            label = T(7452) + T(part) + T(7453) + T(7418) + T(7454) + T(part) + T(7453) + T(7426);
        else if (s > 0 && s < 100)
            label = typed + T(7455) + T(part) + T(7453) + T(7418) + ". " + T(7456) + Gen(100 - s) + T(7457) +
                    userElectricityName_;
        // Outside 0..100 the caption stays as it was.
    };
    caption(c_.LightPartFVal, 7421, LightShareValue, v_.LightPartSelLa);
    caption(c_.AuxPartFVal, 7467, AuxShareValue, v_.AuxPartSelLa);
}

// ---- requirements ----

void BBRText12Presenter::BBR22() {
    const int t = c_.BuildingTypeCode;
    // Without a chosen zone the number of the previous evaluation stays in use.
    if (c_.ZoneIndex >= 0 && c_.ZoneIndex <= 3) ZoneNumber = 4 - c_.ZoneIndex;
    const int z = std::clamp(ZoneNumber, 0, 9);
    const float area = facts_.Bv_Totalyta;
    MaxFlowValue = static_cast<float>(Num(c_.q));
    // Flow above 1 l/s,m² does not count towards the addition, so the excess over 0.35 is at most
    // 0.65.
    AverageFlowValue = std::min(static_cast<float>(AverageFlow()), 1.0f);
    // Has to precede the change of BuildingTypesLa below, or the caption would carry the words for
    // electric heating twice.
    v_.ElectricHeatCaption = WithElectricHeat(texts_, v_.BuildingTypesLa);
    if (c_.ElectricHeat) {
        v_.BuildingTypesLa = WithElectricHeat(texts_, v_.BuildingTypesLa);
        EnergyRequirement = static_cast<int>(std::lround(ReqEnergyEl(t, z)));
        FlowCoefficient = ReqFlowAddEl(t, z);
        AllowedPower = ReqPower(t, z);
        double A = 0, F = 0;
        // The power limit grows with the area above 130 m². In zone III, 230 m² gives 100 * 0.025
        // = 2.5 kW on top of 4.5.
        if (area > 130) A = (area - 130) * ReqPowerPerArea(t, z);
        if (t == 4) {
            // Flow above 0.35 raises the limit for type 4 alone. In zone III, a flow of 0.55 and
            // 230 m² give 0.022 * 0.20 * 230 = 1.012 kW.
            if (MaxFlowValue > 0.35f) F = ReqPowerPerFlow(4, z) * (MaxFlowValue - 0.35) * area;
            AllowedPower = static_cast<float>(AllowedPower + A + F);
            // An interim figure: SetFormForLokal works out the addition again after this call, for
            // type 5 as well.
            if (AverageFlowValue > 0.35f) FlowAdditionValue = ReqFlowAddEl(4, z) * (AverageFlowValue - 0.35f);
            v_.mx[1] = TW(15857, "Tillägg med avseende på stort Atemp (%1m²)= %2",
                          {Fmt(area, "0"), Fmt(A, "0.0")});
            v_.mx[2] = TW(15858, "Tillägg med avseende på stort flöde (%1 l/s,m²)= %2",
                          {Fmt(MaxFlowValue, "0.00"), Fmt(F, "0.0")});
            v_.mxVisible[1] = v_.mxVisible[2] = true;
        } else {
            AllowedPower = static_cast<float>(AllowedPower + A);
            v_.mxVisible[1] = v_.mxVisible[2] = false;
        }
        // Shows the limit as a sum. F is still 0 here for the types without a flow term.
        v_.mx[0] = TW(15859, "installerad eleffekt = %1[kW] Max tillåten är %2", {c_.InstallPower, Gen(ReqPower(t, z))}) +
                   " + " + Fix2(A) + " + " + Fix2(F) + " = " + Fix2(AllowedPower);
        v_.mxVisible[0] = true;
        v_.Spec21 = TW(15860, "Installerad eleffekt för uppvärmning=%1 kW (Max enligt BBR = %2kW)",
                       {c_.InstallPower, Fmt(AllowedPower, "0")});
    } else {
        EnergyRequirement = static_cast<int>(std::lround(ReqEnergy(t, z)));
        FlowCoefficient = ReqFlowAdd(t, z);
        // The newest sets limit the installed power of electrically heated buildings, so without
        // electric heating the lines about it are hidden.
        v_.mxVisible = {false, false, false};
        v_.Spec21.clear();
    }
    // Kept as a number for RequirementPanel; the text below is for the window.
    umLimit_ = ReqUm(t, z);
    v_.Spec20 = TW(15861, "Genomsnittlig värmegenomgångskoefficient=%1 W/m²·°C (Max enligt BBR = %2)",
                   {Fix2(facts_.BuildingUm), Gen(ReqUm(t, z))});
}

// Writes the power limit as a sum of terms into the mx lines and leaves the total in AllowedPower.
// A basic power of 4.5, 330 m² and a coefficient of 0.025 give 4.5 + 200 * 0.025 = 9.5 kW. For
// premises the caller must have set MaxFlowValue.
void BBRText12Presenter::PowerLinesOlder(bool premises, float p0, float areaCoef, float flowCoef) {
    double formAtemp = Num(c_.Atemp);
    const double area = facts_.Bv_Totalyta;
    double A = 0;
    // Both branches calculate with the building's own area. The text quotes the Atemp of the box
    // when it agrees within 0.01 m² and otherwise leaves the figure out.
    if (std::abs(formAtemp - area) < 0.01) {
        A = std::max(formAtemp - 130, 0.0) * areaCoef;
        v_.mx[1] = A > 0.00001 ? TW(15857, "Tillägg med avseende på stort Atemp (%1m²)= %2",
                                    {Fmt(formAtemp, "0"), Gen(A)})
                               : TW(15862, "Inget tillägg pga stort Atemp(%1m²)", {Fmt(formAtemp, "0")});
    } else {
        formAtemp = area;
        A = std::max(area - 130, 0.0) * areaCoef;
        v_.mx[1] = A > 0.00001 ? TW(15863, "Tillägg med avseende på stort Atemp = %1", {Gen(A)})
                               : TD(15864, "Inget tillägg pga stort Atemp");
    }
    v_.mxVisible[0] = v_.mxVisible[1] = true;
    double F = 0;
    if (premises) {
        // Flow up to 0.35 adds nothing, and the max keeps a smaller one from lowering the limit.
        F = std::max(MaxFlowValue - 0.35, 0.0) * flowCoef * area;
        v_.mx[2] = F > 0.001 ? TW(15865, "Tillägg med avseende på uteluftflöde = %1", {Gen(F)})
                             : TD(15866, "Inget tillägg pga uteluftflöde");
        v_.mxVisible[2] = true;
        v_.mx[0] = TW(15867, "installerad effekt = %1[kW] Max tillåten är %2", {c_.InstallPower, Fix2(p0)}) + " + " +
                   Fix2(A) + " + " + Fix2(F) + " = " + Fix2(p0 + A + F);
    } else {
        v_.mxVisible[2] = false;
        v_.mx[0] = TW(15859, "installerad eleffekt = %1[kW] Max tillåten är %2", {c_.InstallPower, Fix2(p0)}) + " + " +
                   Fix2(A) + " = " + Fix2(p0 + A);
    }
    AllowedPower = static_cast<float>(p0 + A + F);
}

void BBRText12Presenter::SetFormForLokal() {
    v_.Estonian = false;
    v_.Label1_0 = "=>";
    userElectricityName_ = T(7426);
    v_.ElectricHeatCaption = kd7::TextOrDefault(texts_, 15046, "Eluppvärmd lokal");
    v_.AtempEnabled = c_.AtempTyped;
    if (!c_.AtempTyped) c_.Atemp = Gen(facts_.Bv_Totalyta);
    v_.InstallPowerEnabled = !c_.PowerFromSupply;
    // The box is overwritten before the power lines quote it.
    if (c_.PowerFromSupply) c_.InstallPower = Gen(facts_.InstalledElectric);
    v_.qEnabled = !c_.qsame;
    // Design flow follows the average flow here, ahead of the reading of c_.q into MaxFlowValue
    // further down.
    if (c_.qsame) c_.q = Gen(AverageFlow());
    v_.BuildingTypesLa = T(7458) + T(7434);
    const int r = c_.RuleSet, o = c_.ZoneIndex, t = c_.BuildingTypeCode;
    v_.Dayc3 = T(7460) + (Newest(r) ? TypeShort(texts_, t) : T(7434));
    v_.Dayc7 = userElectricityName_;
    // Stays at zero when no power limit applies; PowerLinesOlder then gets nothing to add.
    PowerLimit pl{0, 0, 0};
    auto set = [&](int e, float f) {
        EnergyRequirement = e;
        FlowCoefficient = f;
    };
    if (r == 0) {
        // BBR 15 has the same premises figures with and without electric heating: 100 in the south
        // and 120 in the north.
        if (o == 0) set(100, 70);
        else if (o == 1) set(120, 90);
        // Its two zones only: in the others no requirement, never an earlier zone's figure.
        else set(0, 0);
    } else if (Older(r)) {
        MaxFlowValue = static_cast<float>(Num(c_.q));
        AverageFlowValue = static_cast<float>(AverageFlow());
        if (o >= 0 && o <= 3) ZoneNumber = o >= 2 ? 1 : 3 - o;
        if (c_.ElectricHeat) {
            v_.BuildingTypesLa = WithElectricHeat(texts_, v_.BuildingTypesLa);
            if (o == 0) set(55, 45);
            else if (o == 1) set(75, 55);
            else if (o >= 2) set(95, 65);
            // The table entries that SetStandard filled for type 2 equal the figures of
            // OlderPower, so a change to one has to be made in the other.
            if (r == 1) pl = {ReqPower(2, ZoneNumber), ReqPowerPerArea(2, ZoneNumber), ReqPowerPerFlow(2, ZoneNumber)};
            else pl = OlderPower(ZoneNumber);
        } else if (r == 1) {
            // BBR 16 allows 20 kWh/m² more than the later older sets in each zone, with the same
            // flow coefficients.
            if (o == 0) set(100, 70);
            else if (o == 1) set(120, 90);
            else if (o == 2) set(140, 110);
            AllowedPower = 0;
        } else {
            if (o == 0) set(80, 70);
            else if (o == 1) set(100, 90);
            else if (o == 2) set(120, 110);
        }
    } else if (Newest(r)) {
        BBR22();
    }
    // Appended once the requirement is final and the words for electric heating are in place,
    // since the limit ends the line.
    v_.BuildingTypesLa += MaxRequirementText();
    // Small premises with electric heating take the addition with their own
    // coefficient rather than keeping the figure of an earlier evaluation.
    const double mean = std::min(AverageFlow(), 1.0);
    // With a coefficient of 70, a mean flow of 0.55 adds 0.20 * 70 = 14 kWh/m², which lifts a
    // limit of 80 to 94. The max keeps a flow below 0.35 from tightening the requirement.
    FlowAdditionValue = static_cast<float>(std::max(0.0, (mean - 0.35) * FlowCoefficient));
    if (FlowAdditionValue > 0) {
        v_.FlowSelLa[2] = T(7463) + " " + T(7464) + Fix2(FlowAdditionValue) + " kWh/m²";
        // The flow to four decimals, so that the line multiplies out to the
        // addition's two (its box shows two).
        v_.FlowSelLa[1] = T(7463) + " = " + Gen(FlowCoefficient) + " * ( " + Fmt(mean, "0.0000") + " - " + Fix2(0.35) + ")" +
                          TD(15868, " flödet är begränsat till 1.");
        v_.FlowSelLa[0] = T(7465) + c_.AvFlow + " [l/s,m²]" + "  (" + flowSourceText_ + ")";
    } else {
        v_.FlowSelLa[2] = T(7461);
        v_.FlowSelLa[1].clear();
        // The language's text carries the 0.35 limit as a figure of its own.
        v_.FlowSelLa[0] = T(7462);
        // Either spelling may occur in the language's text. Both are four characters long, which
        // the fixed replacement length relies on.
        for (const char* written : {"0,35", "0.35"})
            if (const std::size_t at = v_.FlowSelLa[0].find(written); at != std::string::npos)
                v_.FlowSelLa[0].replace(at, 4, Fix2(0.35));
    }
    // Puts back the full flow, which BBR22 cuts at 1 for its own calculation.
    AverageFlowValue = static_cast<float>(AverageFlow());
    if (c_.ElectricHeat) {
        // BBR 15 sets no installed-power limit: no lines that would show one of 0.
        if (r == 0) v_.mxVisible = {false, false, false};
        else if (!Newest(r)) PowerLinesOlder(true, pl.p0, pl.area, pl.flow);
    } else {
        v_.Spec16.clear();
        v_.mxVisible = {false, false, false};
        if (!Newest(r)) v_.Spec21.clear();
    }
    // BBR22 fills these for the newest sets. Premises under the older ones show no U-value limit,
    // so a text left by another form is removed.
    if (!Newest(r)) {
        umLimit_ = 0;
        v_.Spec20.clear();
    }
    v_.FlowSelLa[3] = T(7463) + " = " + Gen(FlowCoefficient) + " * ( " + Fmt(AverageFlow(), "0.0000") + " - " +
                      Fix2(0.35) + ") = " + Fix2(FlowAdditionValue) + " kWh/m²";
    v_.Spec15 = T(7425);
    // The same sum that VerdictLine compares with, so the figure and the verdict agree.
    v_.Value0_15 = HasRequirement() ? Fix2(EnergyRequirement + FlowAdditionValue) : TD(10011, "Inget krav");
    v_.LightPartFLabX = v_.AuxPartFLabX = T(7431) + T(7426);
    if (c_.ZoneIndex >= 0 && c_.ZoneIndex <= 3)
        v_.ZonSelLa = T(7459) + v_.ZoneCaption[static_cast<std::size_t>(c_.ZoneIndex)] + " (" + facts_.ClimateName + ")";
    PrintEne();
}

void BBRText12Presenter::SetFormForBostad() {
    v_.Estonian = false;
    v_.Label1_0 = "=>";
    userElectricityName_ = T(7427);
    // Removes the flow lines that a premises evaluation may have left; place 4 is filled again
    // below.
    v_.FlowSelLa = {};
    v_.BuildingTypesLa = T(7458) + T(7433);
    const int r = c_.RuleSet, o = c_.ZoneIndex, t = c_.BuildingTypeCode;
    v_.Dayc3 = T(7460) + (Newest(r) ? TypeShort(texts_, t) : T(7433));
    v_.Dayc7 = userElectricityName_;
    v_.AtempEnabled = c_.AtempTyped;
    if (!c_.AtempTyped) c_.Atemp = Gen(facts_.Bv_Totalyta);
    PowerLimit pl{0, 0, 0};
    if (r == 0) {
        v_.ElectricHeatCaption = T(7442);
        if (o == 0) EnergyRequirement = c_.ElectricHeat ? 75 : 110;
        else if (o == 1) EnergyRequirement = c_.ElectricHeat ? 95 : 130;
        else EnergyRequirement = 0;
        umLimit_ = 0;
        v_.Spec20.clear();
    } else if (Older(r)) {
        // Taken before the words for electric heating are appended to BuildingTypesLa further
        // down, for the same reason as in BBR22.
        v_.ElectricHeatCaption = WithElectricHeat(texts_, v_.BuildingTypesLa);
        if (r == 3) v_.Spec16.clear();
        // Indexed by zone option, south to north. `notEl1` belongs to BBR 16, `notEl` to the later
        // older sets.
        static const int el[3] = {55, 75, 95}, notEl1[3] = {110, 130, 150}, notEl[3] = {90, 110, 130};
        if (o >= 0 && o <= 2) {
            EnergyRequirement = c_.ElectricHeat ? el[o] : (r == 1 ? notEl1[o] : notEl[o]);
            // BBR 16 without electric heating has the looser U-value limit of 0.5; the other cases
            // here have 0.4.
            const bool half = r == 1 && !c_.ElectricHeat;
            umLimit_ = half ? 0.5f : 0.4f;
            v_.Spec20 = TW(15861, "Genomsnittlig värmegenomgångskoefficient=%1 W/m²·°C (Max enligt BBR = %2)",
                           {Fix2(facts_.BuildingUm), Gen(half ? 0.5 : 0.4)});
            if (c_.ElectricHeat) {
                pl = OlderPower(3 - o);
                // At option 0, zone III, 180 m² gives 4.5 + 0.025 * 50 = 5.75 kW. PowerLinesOlder
                // arrives at the same limit for the mx lines.
                const double limit = pl.p0 + pl.area * std::max(0.0, facts_.Bv_Totalyta - 130.0);
                v_.Spec21 = TW(15860, "Installerad eleffekt för uppvärmning=%1 kW (Max enligt BBR = %2kW)",
                               {c_.InstallPower, Gen(limit)});
            } else {
                v_.Spec21.clear();
            }
        }
    } else if (Newest(r)) {
        BBR22();
    }
    if (Older(r)) {
        if (c_.ElectricHeat) {
            v_.BuildingTypesLa = WithElectricHeat(texts_, v_.BuildingTypesLa);
            // Dwellings pass a flow coefficient of 0, as their power limit has no flow term.
            if (r == 0) v_.mxVisible = {false, false, false};
            else PowerLinesOlder(false, pl.p0, pl.area, 0);
        } else {
            v_.mxVisible = {false, false, false};
        }
    }
    v_.BuildingTypesLa += MaxRequirementText();
    if (c_.ZoneIndex >= 0 && c_.ZoneIndex <= 3)
        v_.ZonSelLa = v_.ZoneCaption[static_cast<std::size_t>(c_.ZoneIndex)] + " (" + facts_.ClimateName + ")";
    v_.Spec15 = T(7425);
    // Dwellings have no flow addition.
    FlowAdditionValue = 0;
    v_.Value0_15 = HasRequirement() ? Fix2(EnergyRequirement) : TD(10011, "Inget krav");
    v_.FlowSelLa[4] = v_.ElectricHeatCaption;
    v_.LightPartFLabX = v_.AuxPartFLabX = T(7426) + T(7427);
    PrintEne();
}

void BBRText12Presenter::SetFormForEstonia() {
    // Makes VerdictLine leave the verdict empty.
    v_.Estonian = true;
    // The label names the factor that EnergyRows applies to the year's property electricity.
    v_.Label1_0 = "*  " + Gen(1.5) + "  =";
    userElectricityName_ = T(7427);
    v_.FlowSelLa = {};
    v_.BuildingTypesLa = T(7458) + T(7433);
    v_.Dayc3 = T(7460) + T(7433);
    v_.Dayc7 = userElectricityName_;
    // Options 0 and 1 share one limit. The 0 of the others reads as no requirement in
    // HasRequirement.
    EnergyRequirement = c_.ZoneIndex == 0 || c_.ZoneIndex == 1 ? 220 : 0;
    FlowAdditionValue = 0;
    umLimit_ = 0;
    v_.Spec20.clear();
    v_.Spec21.clear();
    v_.mxVisible = {false, false, false};
    if (c_.ZoneIndex >= 0 && c_.ZoneIndex <= 3) v_.ZonSelLa = v_.ZoneCaption[static_cast<std::size_t>(c_.ZoneIndex)];
    v_.Spec15 = T(7425);
    v_.Value0_15 = HasRequirement() ? Fix2(EnergyRequirement) : TD(10011, "Inget krav");
    // The caption is the one the last Swedish form wrote, as this form sets none of its own.
    v_.FlowSelLa[4] = v_.ElectricHeatCaption;
    v_.LightPartFLabX = v_.AuxPartFLabX = T(7426) + T(7427);
    PrintEneEstonia();
}

// ---- the energy table ----

void BBRText12Presenter::PrintEne() { EnergyRows(false); }
void BBRText12Presenter::PrintEneEstonia() { EnergyRows(true); }

void BBRText12Presenter::EnergyRows(bool estonia) {
    // Rows that do not apply below stay empty, and the sums must start at zero because `add`
    // accumulates into them. Period 0 is the whole year, 1 day and 2 night; kinds 1 to 4 are
    // property electricity, household electricity, heat and cooling.
    for (auto& row : v_.Cell) row = {"", "", ""};
    for (int p = 0; p <= 2; ++p)
        for (int k = 1; k <= 4; ++k) PrintTable(p, k) = 0;
    const BBRText12Facts& f = facts_;
    // Applies to the cooling machines' electricity: it counts three times unless the building is
    // heated by electricity or judged by the Estonian set.
    const double weight = estonia || c_.ElectricHeat ? 1.0 : 3.0;
    const double light = Num(c_.LightPartFVal) / 100.0, aux = Num(c_.AuxPartFVal) / 100.0;
    auto show = [&](int row, int p, double value) {
        v_.Cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)] = Fix2(value);
    };
    // Adds one result part to a kind, day, night and whole year.
    auto add = [&](int row, int kind, const BBRText12Facts::Periods& e, double w, double scale) {
        for (int p : {1, 2, 0}) {
            // The results come in thousandths of the table's unit. `w` weighs a part and `scale`
            // takes the share of it that belongs to this kind.
            const double value = e[static_cast<std::size_t>(p)] / 1000.0 * w * scale;
            PrintTable(p, kind) += static_cast<float>(value);
            show(row, p, value);
        }
    };
    // Cooling.
    const bool cooling = !estonia || f.CoolFactor == 1;
    if (cooling) {
        for (int p : {1, 2, 0}) {
            const auto i = static_cast<std::size_t>(p);
            PrintTable(p, 4) =
                estonia ? f.CoolTotal[i] / 1000.0f : (f.CoolMachDi[i] + f.CoolMachWaterDi[i]) / 1000.0f;
        }
        // Shown before the own cooling is deducted. A year of 12 with 5 of one's own gives 12.00
        // in row 16, 5.00 in row 20 and 7.00 in row 17.
        show(16, 0, PrintTable(0, 4));
        const double own = Num(c_.MyCool);
        v_.OwnCoolingVisible = own != 0;
        if (own != 0) {
            // Own cooling is known for the year alone, so day and night keep their full figures.
            PrintTable(0, 4) -= static_cast<float>(own);
            show(20, 0, own);
        }
    } else {
        v_.Cell[16][0] = "0";
        v_.OwnCoolingVisible = false;
    }
    // Property electricity.
    add(0, 1, f.CoolMachWaterEl, weight, 1);
    add(1, 1, f.CoolMachEl, weight, 1);
    // Only the chosen share of lighting and equipment is property electricity;
    // the rest is household electricity below, so the two add up to the whole
    // (in the Estonian table too).
    add(2, 1, f.LightPart, 1, light);
    // Equipment of 20 kWh/m² at a share of 30 gives 6.00 here and 14.00 among the household rows.
    add(3, 1, f.AuxPart, 1, aux);
    add(4, 1, f.FanPart, 1, 1);
    add(5, 1, f.ExtraEl, 1, 1);
    const double solar = f.SolCellPart[0] / 1000.0;
    // Deducted from the year before row 6 is shown; the day and night sums do not take part.
    PrintTable(0, 1) -= static_cast<float>(solar);
    show(19, 0, solar);
    for (int p = 0; p <= 2; ++p) show(6, p, PrintTable(p, 1));
    if (estonia) {
        show(18, 0, PrintTable(0, 1));
        // Overwrites the year's cell with the weighted figure, while row 18 keeps the plain one.
        // PrintTable itself stays unweighted, so the total in row 13 does not include the factor.
        show(6, 0, PrintTable(0, 1) * 1.5);
    }
    // Household electricity.
    add(7, 2, f.AuxPart, 1, 1 - aux);
    add(8, 2, f.LightPart, 1, 1 - light);
    for (int p = 0; p <= 2; ++p) show(9, p, PrintTable(p, 2));
    // Heat.
    bool noArea = false;
    if (c_.Primenergy) {
        if (f.Bv_Totalyta == 0) {
            // No floor area: no per-area heat; the rows say so and the table completes.
            noArea = true;
            for (int row : {10, 11, 12, 13, 14}) v_.Cell[static_cast<std::size_t>(row)] = {"–", "–", "–"};
        } else {
            // The three uses land in rows 10 to 12, where the other branch puts radiators, supply
            // air and hot water.
            for (int j = 1; j <= 3; ++j) {
                double sum = 0;
                for (const auto& u : f.HeatUnits) {
                    std::string s = u.Sort;
                    // Without the unsigned char, tolower would be undefined for a negative
                    // character value.
                    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
                    const double e = u.use[static_cast<std::size_t>(j - 1)];
                    // Brings the amounts to kWh whatever the spelling's case: 2 MWh over 200 m² is
                    // 2000 / 200 = 10 kWh/m². A unit not listed adds nothing.
                    if (s == "wh") sum += e / 1000;
                    else if (s == "kwh") sum += e;
                    else if (s == "mwh") sum += e * 1000;
                    else if (s == "gwh") sum += e * 1000000;
                }
                const double perArea = sum / f.Bv_Totalyta;
                PrintTable(0, 3) += static_cast<float>(perArea);
                show(9 + j, 0, perArea);
            }
            // The units give yearly figures, so the heat is divided by hours, 10 for day and 14
            // for night: 24 becomes 10 and 14.
            PrintTable(1, 3) = PrintTable(0, 3) * 10 / 24;
            PrintTable(2, 3) = PrintTable(0, 3) * 14 / 24;
            show(14, 0, PrintTable(0, 3));
        }
    } else {
        add(10, 3, f.HeatRad, 1, 1);
        add(11, 3, f.HeatBatt, 1, 1);
        add(12, 3, f.HotWater, 1, 1);
        for (int p = 0; p <= 2; ++p) show(14, p, PrintTable(p, 3));
    }
    // The cooling that counts towards the total, after the deduction of the own part.
    show(17, 0, PrintTable(0, 4));
    if (v_.OwnCoolingVisible) show(20, 0, Num(c_.MyCool));
    // Without an area the dashes stay in row 13. Otherwise it sums heat, property electricity and
    // the remaining cooling for each period.
    if (!noArea)
        for (int p = 0; p <= 2; ++p) show(13, p, PrintTable(p, 3) + PrintTable(p, 1) + PrintTable(p, 4));
}

}  // namespace kd7
