/*
 * Holds an analysis's numbered measures together with their type names, groups, service lives and
 * prices, and turns amounts of heat, electricity and cooling into costs and savings. A new
 * analysis fills its name tables first and then takes five standard measures; the methods that add
 * or place measures keep the slots from 1 to AntalÅtgärder filled. Each measure is owned by its
 * slot and may point back to its analysis through Parent, so copying and comparing treat that
 * pointer specially. Pricing picks one of three routes per carrier: the building's own supply
 * units (heat alone), a tariff, or a flat price. A saving is the difference between two such
 * prices.
 */
#include "analysis/TotalAnalysClass.h"

#include "base/FormatPattern.h"

#include "platform/Errors.h"

#include <stdexcept>

namespace kd7 {

namespace {

// The outer index is the measure's typ and the inner one its UnderTyp, with the type's own name at
// inner index 0. Typ 6 with UnderTyp 3, for instance, reads "Ändring av luftflöde". Measures carry
// these positions as numbers, so inserting or reordering entries would change what existing
// measures mean; new types belong at the end.
const std::vector<std::vector<std::string>>& TypeNames() {
    static const std::vector<std::string> fasad = {"Faktorförändring av uvärde", "Tillägg av skikt med uvärde",
                                                   "Ange nytt uvärde",
                                                   "Ange förbättrad isolerng i procent av tidigare u-värde",
                                                   "Tillägg mm med mineralull (0.037)"};
    static const std::vector<std::string> tak = {"Faktorförändring av uvärde", "Tilläg av skikt med uvärde",
                                                 "Ange nytt uvärde",
                                                 "Ange förbättrad isolerng i procent av tidigare u-värde",
                                                 "Tillägg mm med mineralull (0.037)"};
    static const std::vector<std::string> el = {"Faktorförändring av elförbrukning", "Ange ny elförbrukning",
                                                "Ta bort en viss elförbrukning",
                                                "Minska elförbrukning med en viss procentsats"};
    // Takes the list by value, so that tak can serve types 4 and 5 and el types 7 and 9 without
    // the name put in front showing up in the shared list.
    auto with = [](std::string name, std::vector<std::string> subs) {
        subs.insert(subs.begin(), std::move(name));
        return subs;
    };
    static const std::vector<std::vector<std::string>> t = {
        {},
        with("Manuell", {"Manuell indata", "Manuell indata (specifierat för olika delar)"}),
        with("Fasadåtgärder", fasad),
        with("Fönsteråtgärder", {"Byte av fönster"}),
        with("Takåtgärder", tak),
        with("Åtgärder på bottenplatta och källarväggar", tak),
        with("Åtgärder på klimathållningssystem",
             {"Byte av ventilationssystem", "Ändring av värmeåtervinning", "Ändring av luftflöde", "Minskning av SFP",
              "Nytt SFP värde", "Byte till fjärrkyla"}),
        with("Åtgärder på belysning", el),
        with("Åtgärder på uppvärmningssystem",
             {"Byte av uppvärmningssystem", "Byte av uppvärmningssystemsdel", "Ta bort uppvärmningssystemsdel",
              "Lägg till uppvärmningssystemsdel"}),
        with("Åtgärder på apparater i byggnad", el),
        with("Åtgärder på inneklimat", {"Ändring av  innetemperatur", "Ange nya innetemperatur"}),
        with("Åtgärder på varmvatten", {"Faktorförändring av varmvattenförbrukning", "-", "varmvattenförbrukning",
                                        "Minskning av varmvattenförbrukning i procent"}),
        with("Åtgärder på solskydd", {"Faktorförändring av Solskydd", "Tillägg av solskydd",
                                      "Ange värde på solskydd", "Förbättrad solskydd i procent"}),
        with("-", {"-"}),
        with("Förluster", {"Förluster"}),
        with("Åtgärder på personvärme", {"Faktorförändring av personvärme", "Ange ny personvärme",
                                         "Ta bort en viss personvärme", "Minska personvärme med en viss procentsats"}),
        with("Tätning av byggnad",
             {"Tätning av byggnad som faktor", "Tätning som ger ett angivet mindre flöde",
              "Nya värden på luftläckage i byggnad", "Tätning av byggnad i procent av läckage"}),
        with("Dörrar", {"Byte av dörrar"}),
    };
    return t;
}

// A package or start measure's data text: "." in the table becomes the
// system's decimal sign.
std::string Sign(std::string text, char sign) {
    for (char& c : text)
        if (c == '.') c = sign;
    return text;
}

}  // namespace

// Works on UTF-8 bytes without any locale, so "värme", "Värme" and "VÄRME" all give the key
// GetPrice compares with.
std::string CarrierUpper(std::string_view carrier) {
    std::string s(carrier);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 32);
        // å ä ö are C3 A5 / C3 A4 / C3 B6; their capitals C3 85 / 84 / 96.
        else if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            // In this block a capital lies 0x20 below its small letter: ä, C3 A4, becomes C3 84.
            // B7 is the division sign and BF is ÿ, whose capital is not in the block, so both stay
            // as they are.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i + 1] = static_cast<char>(d - 0x20);
            // Steps over the second byte of the pair, changed or not, so the loop goes on at the
            // next character.
            ++i;
        }
    }
    return s;
}

TotalAnalysClass::TotalAnalysClass() {
    const auto& names = TypeNames();
    for (std::size_t t = 1; t < names.size(); ++t) {
        subTypNamn_[t] = names[t];
        // The name at index 0 is not a subtype and is left out of the count: type 3 has two
        // entries and one subtype.
        subTypAntal_(static_cast<int>(t)) = static_cast<std::int16_t>(names[t].size() - 1);
    }
    // Type 13 holds just the placeholder "-", which the loop above counted as one subtype.
    subTypAntal_(13) = 0;
    // A measure's Brukstid is an index into this table, not a number of years: Brukstid 2 means 30
    // years.
    brukstidsTid_(1) = 15;
    brukstidsTid_(2) = 30;
    brukstidsTid_(3) = 40;
    brukstidsFärg_(1) = 0xFF0000;
    brukstidsFärg_(2) = 0x00FF00;
    brukstidsFärg_(3) = 0x0000FF;
    static const char* kinds[] = {"", "Skallrupp nr ", "Kombinationsgrupp nr ", "Ej Kombinationsgrupp nr "};
    for (int k = 1; k <= 3; ++k) {
        // Group 0 stands for no group in all three kinds, which is why real groups are numbered
        // from 1.
        gruppnamn_(k, 0) = "Tillhör inte någon grupp";
        gruppKostnadsSort_(k, 0) = 1;
        for (int g = 1; g <= 25; ++g) {
            gruppnamn_(k, g) = kinds[k] + std::to_string(g);
            gruppKostnadsSort_(k, g) = 1;
        }
    }
    // Must come after the loop, which would otherwise overwrite it with the numbered name. The
    // first two standard measures, façade insulation and new windows, are in combination group 1.
    gruppnamn_(2, 1) = "Fasad & fönsterbyte";
    SetStandard();
}

TotalAnalysClass::TotalAnalysClass(const TotalAnalysClass& o) { *this = o; }

// The measures are copied before any member changes, so if copying one of them throws, this
// analysis is left as it was. The members are listed by hand: a new one has to be added here or
// copies lose it without any message.
TotalAnalysClass& TotalAnalysClass::operator=(const TotalAnalysClass& o) {
    if (this == &o) return *this;
    // Every member by value; the measures are copied and those that belonged
    // to `o` now belong to this analysis.
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> copies(256);
    for (std::size_t i = 0; i < 256; ++i)
        if (o.list_[i]) copies[i] = std::make_unique<TotalAnalysÅtgärdClass>(*o.list_[i]);
    UseAllMeasure = o.UseAllMeasure; ExitIfError_Auto = o.ExitIfError_Auto; AntalProv = o.AntalProv;
    KostnadA = o.KostnadA; ValKod = o.ValKod; ValKodValue1 = o.ValKodValue1; ValKodValue2 = o.ValKodValue2;
    Combine = o.Combine; AntalSimulations = o.AntalSimulations; AntalSimulationPoints = o.AntalSimulationPoints;
    ActualSimulations = o.ActualSimulations; Namn = o.Namn; Datum = o.Datum; typ = o.typ; SubType = o.SubType;
    Version = o.Version; ÅtgärdsTypAntal = o.ÅtgärdsTypAntal; KombineraÅtgärder = o.KombineraÅtgärder;
    ProcessSimulation = o.ProcessSimulation; MedelBrukstid = o.MedelBrukstid; TotalInvestering = o.TotalInvestering;
    TotalBesparing = o.TotalBesparing; MVA = o.MVA; MEA = o.MEA; CombinedBuilding = o.CombinedBuilding;
    BatchRunDescriptionFile = o.BatchRunDescriptionFile; BATCH_UseFile = o.BATCH_UseFile;
    PrisVärme = o.PrisVärme; PrisVärmeVal = o.PrisVärmeVal; PrisVärmeTaxeUseSystem = o.PrisVärmeTaxeUseSystem;
    PrisEl = o.PrisEl; PrisElVal = o.PrisElVal; PrisElTaxeUseSystem = o.PrisElTaxeUseSystem;
    PrisKyla = o.PrisKyla; PrisKylaVal = o.PrisKylaVal; PrisKylaTaxeUseSystem = o.PrisKylaTaxeUseSystem;
    EfterAnnanÅtgärd = o.EfterAnnanÅtgärd; SparaMall_filnamn = o.SparaMall_filnamn;
    StepWidth = o.StepWidth; StepWidthS = o.StepWidthS; StepWidthA = o.StepWidthA; StepWidthSA = o.StepWidthSA;
    StepWidthSAA = o.StepWidthSAA; StepWidthSI = o.StepWidthSI; StepCombineNrOf = o.StepCombineNrOf;
    Starttid = o.Starttid; LimitedRent = o.LimitedRent; LimitedRentValue = o.LimitedRentValue; ElBehov = o.ElBehov;
    XPos = o.XPos; YPos = o.YPos; ShowPercentage = o.ShowPercentage; ShowNameInGraph = o.ShowNameInGraph;
    ShowPercentInGraph = o.ShowPercentInGraph; PrintNr = o.PrintNr; ShowListInGraph = o.ShowListInGraph;
    ShowNrInGraph = o.ShowNrInGraph; AnalyticTime_1 = o.AnalyticTime_1; AnalyticTime_2 = o.AnalyticTime_2;
    AnalyticTime_3 = o.AnalyticTime_3; LägstaLönsamhet = o.LägstaLönsamhet;
    LägstaLönsamhetInd = o.LägstaLönsamhetInd; LägstaLönsamhetVärme = o.LägstaLönsamhetVärme;
    LägstaLönsamhetIndVärme = o.LägstaLönsamhetIndVärme; TaVärmeSist = o.TaVärmeSist;
    DrawBruksLines = o.DrawBruksLines; AnvändBrukstidsfärg = o.AnvändBrukstidsfärg;
    AntalBrukstider = o.AntalBrukstider; AntalÅtgärder = o.AntalÅtgärder; AntalÅtgärderValda = o.AntalÅtgärderValda;
    MaxTal = o.MaxTal; SolarArea = o.SolarArea; SolarAreaRoof = o.SolarAreaRoof; Fob = o.Fob;
    AntalImplementeringar = o.AntalImplementeringar; BasKostnad = o.BasKostnad; UTempAntal = o.UTempAntal;
    Calcmode = o.Calcmode;
    gruppnamn_ = o.gruppnamn_; gruppKostnad_ = o.gruppKostnad_; gruppKostnadsSort_ = o.gruppKostnadsSort_;
    subTypAntal_ = o.subTypAntal_; subTypNamn_ = o.subTypNamn_; brukstidsTid_ = o.brukstidsTid_;
    brukstidsFärg_ = o.brukstidsFärg_; uTempString_ = o.uTempString_; tariffs_ = o.tariffs_;
    list_ = std::move(copies);
    // Has to follow the move into list_, since it walks this analysis's own slots.
    repoint(o);
    return *this;
}

// Without this a copied measure would still point at the source analysis, and would dangle once
// that is destroyed. A Parent that is null or some third analysis is left alone.
void TotalAnalysClass::repoint(const TotalAnalysClass& from) {
    for (auto& m : list_)
        if (m && m->Parent == &from) m->Parent = this;
}

// Equality covers the measures and the listed fields, fewer than assignment copies: a difference
// in StepWidth, XPos or tariffs_, for instance, does not make two analyses unequal. Slots are
// compared position by position, so the same measures in another order count as different.
bool TotalAnalysClass::operator==(const TotalAnalysClass& o) const {
    for (std::size_t i = 0; i < 256; ++i) {
        const auto* a = list_[i].get();
        const auto* b = o.list_[i].get();
        if (!a != !b) return false;
        if (!a) continue;
        // Compared through copies, because Parent is cleared for the comparison and the real
        // measures must keep theirs.
        TotalAnalysÅtgärdClass x(*a), y(*b);
        // A measure's own analysis counts as the same on both sides.
        if (x.Parent == this) x.Parent = nullptr;
        if (y.Parent == &o) y.Parent = nullptr;
        if (!(x == y)) return false;
    }
    return ValKod == o.ValKod && Combine == o.Combine && Namn == o.Namn && typ == o.typ &&
           MedelBrukstid == o.MedelBrukstid && PrisVärme == o.PrisVärme && PrisEl == o.PrisEl &&
           PrisKyla == o.PrisKyla && PrisVärmeVal == o.PrisVärmeVal && PrisElVal == o.PrisElVal &&
           PrisKylaVal == o.PrisKylaVal && PrisVärmeTaxeUseSystem == o.PrisVärmeTaxeUseSystem &&
           PrisElTaxeUseSystem == o.PrisElTaxeUseSystem && PrisKylaTaxeUseSystem == o.PrisKylaTaxeUseSystem &&
           AntalBrukstider == o.AntalBrukstider && AntalÅtgärder == o.AntalÅtgärder && SolarArea == o.SolarArea &&
           SolarAreaRoof == o.SolarAreaRoof && gruppnamn_ == o.gruppnamn_ && gruppKostnad_ == o.gruppKostnad_ &&
           gruppKostnadsSort_ == o.gruppKostnadsSort_ && subTypAntal_ == o.subTypAntal_ &&
           subTypNamn_ == o.subTypNamn_ && brukstidsTid_ == o.brukstidsTid_ && brukstidsFärg_ == o.brukstidsFärg_ &&
           uTempString_ == o.uTempString_ && UTempAntal == o.UTempAntal;
}

// Throws for an empty slot as well as for an index out of range. Callers unsure whether a measure
// exists ask ÅtgärdIfAny first, as StepInvestmentOf does.
TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int i) {
    if (i < 0 || i > kMaxMeasures || !list_[static_cast<std::size_t>(i)]) throw RangeError("Åtgärd index");
    return *list_[static_cast<std::size_t>(i)];
}

const TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int i) const {
    const auto* m = ÅtgärdIfAny(i);
    if (!m) throw RangeError("Åtgärd index");
    return *m;
}

// Gives null both for an empty slot and for an index out of range, so loops over 1 to
// AntalÅtgärder can skip gaps. The pointer stays valid until the slot is replaced or cleared.
const TotalAnalysÅtgärdClass* TotalAnalysClass::ÅtgärdIfAny(int i) const {
    if (i < 0 || i > kMaxMeasures) return nullptr;
    return list_[static_cast<std::size_t>(i)].get();
}

// Stores a copy of m, and raises the count when i lies beyond it. With 2 measures, setting number
// 5 creates default measures 3 and 4 and makes the count 5.
void TotalAnalysClass::SetÅtgärd(int i, const TotalAnalysÅtgärdClass& m) {
    if (i < 1 || i > kMaxMeasures) throw RangeError("Åtgärd index");
    // The copy is complete before the old measure is released, so m may be the very measure that
    // sits in this slot.
    list_[static_cast<std::size_t>(i)] = std::make_unique<TotalAnalysÅtgärdClass>(m);
    if (AntalÅtgärder < i) {
        for (int k = AntalÅtgärder + 1; k < i; ++k)
            if (!list_[static_cast<std::size_t>(k)]) {
                auto fresh = std::make_unique<TotalAnalysÅtgärdClass>();
                fresh->Parent = this;
                fresh->nr = static_cast<std::int16_t>(k);
                list_[static_cast<std::size_t>(k)] = std::move(fresh);
            }
        AntalÅtgärder = static_cast<std::int16_t>(i);
    }
}

// Shrinking destroys the measures above n, and references to them with it. Growing adds default
// measures that know their number and their analysis; measures already in place are kept
// untouched. The range check comes first, so a refused n changes nothing.
void TotalAnalysClass::SetAntalÅtgärder(int n) {
    if (n < 0 || n > kMaxMeasures) throw RangeError("AntalÅtgärder");
    for (int i = n + 1; i <= kMaxMeasures; ++i) list_[static_cast<std::size_t>(i)].reset();
    for (int i = 1; i <= n; ++i)
        if (!list_[static_cast<std::size_t>(i)]) {
            auto fresh = std::make_unique<TotalAnalysÅtgärdClass>();
            fresh->Parent = this;
            fresh->nr = static_cast<std::int16_t>(i);
            list_[static_cast<std::size_t>(i)] = std::move(fresh);
        }
    AntalÅtgärder = static_cast<std::int16_t>(n);
}

// Throws when the analysis is full, before anything changes. The returned reference survives later
// additions, since each measure is allocated on its own.
TotalAnalysÅtgärdClass& TotalAnalysClass::Add() {
    SetAntalÅtgärder(AntalÅtgärder + 1);
    return Åtgärd(AntalÅtgärder);
}

// Index s = 0 gives the type's own name. An index within 0 to 255 that has no name gives an empty
// text; beyond that range it throws.
std::string TotalAnalysClass::ÅtgärdsSubTypNamn(int t, int s) const {
    if (t < 0 || t > 255 || s < 0 || s > 255) throw RangeError("ÅtgärdsSubTypNamn index");
    const auto& names = subTypNamn_[static_cast<std::size_t>(t)];
    return static_cast<std::size_t>(s) < names.size() ? names[static_cast<std::size_t>(s)] : std::string();
}

// Lengthens the list with empty names up to s when needed. The subtype count in subTypAntal_ is
// separate and is not changed here.
void TotalAnalysClass::SetÅtgärdsSubTypNamn(int t, int s, std::string name) {
    if (t < 0 || t > 255 || s < 0 || s > 255) throw RangeError("ÅtgärdsSubTypNamn index");
    auto& names = subTypNamn_[static_cast<std::size_t>(t)];
    if (names.size() <= static_cast<std::size_t>(s)) names.resize(static_cast<std::size_t>(s) + 1);
    names[static_cast<std::size_t>(s)] = std::move(name);
}

// Discards every measure and puts the five standard ones in their place. Prices, group names and
// service lives stay as they are. The parameter sign is the decimal sign written into the data
// texts.
void TotalAnalysClass::SetStandard(char sign) {
    for (auto& m : list_) m.reset();
    AntalÅtgärder = 0;
    SetAntalÅtgärder(5);
    typ = 0;
    struct Row {
        const char* namn;
        int typ, sub;
        std::vector<std::pair<int, std::string>> data;
        int brukstid, komb;
        float kostnad;
    };
    // Brukstid and group are numbers into the constructor's tables. In the two manual rows, data 1
    // to 3 are amounts for heat, electricity and cooling, and 5 to 7 say how ApplyManualMeasure
    // reads them. "Spara på varmvatten" has 10 with "0", taking 10 per cent off the heat; "Byte av
    // värmesystem" has 10 with "1", taking off 10 × 1000 = 10 000 kWh.
    const Row rows[] = {
        {"Tilläggsisolering fasader", 2, 2, {{1, Sign("0.20", sign)}}, 1, 1, 50},
        {"Byte av fönster", 3, 1, {{1, Sign("0.45", sign)}, {2, "1"}, {3, "80"}}, 1, 1, 40},
        {"Spara på varmvatten", 1, 1, {{1, "10"}, {2, "0"}, {3, "0"}, {5, "0"}, {6, "0"}, {7, "0"}}, 1, 0, 30},
        {"Sänkning av luftflöde till 0,3 l/sm2", 6, 3, {{1, Sign("0.30", sign)}}, 2, 0, 100},
        {"Byte av värmesystem", 1, 1, {{1, "10"}, {2, "0"}, {3, "0"}, {5, "1"}, {6, "1"}, {7, "1"}}, 3, 0, 80},
    };
    for (int i = 0; i < 5; ++i) {
        auto& m = Åtgärd(i + 1);
        const Row& r = rows[i];
        m.Namn = r.namn;
        m.typ = static_cast<std::int16_t>(r.typ);
        m.UnderTyp = static_cast<std::int16_t>(r.sub);
        for (const auto& [k, v] : r.data) m.Data(k) = v;
        m.Brukstid = static_cast<std::int16_t>(r.brukstid);
        m.KombinationsIndex = static_cast<std::int16_t>(r.komb);
        m.kostnad = r.kostnad;
        m.KostnadSort = 1;
    }
}

// ---- prices ----

Taxesystem_Class& TotalAnalysClass::tariff(int i) {
    // Created at first use, with index 0 for heat, 1 for electricity and 2 for cooling. This is
    // why pricing needs a non-const analysis.
    auto& t = tariffs_[static_cast<std::size_t>(i)];
    if (!t) t.emplace();
    return *t;
}

// Here a is the power and b the energy; a matters to tariffs alone. When heat is priced from the
// building's own units, c picks one unit counted from 1 (0 takes them all), and d, e and f set to
// 1 switch on parts 1, 2 and 3.
float TotalAnalysClass::GetPrice(std::string_view carrier, float a, float b, int c, int d, int e, int f, float,
                                 const HeatSupplyPricing* own, MeasureNotices* n) {
    const std::string k = CarrierUpper(carrier);
    if (k == "VÄRME") {
        if (PrisVärmeVal == 1 && own) {
            const bool on[4] = {false, d == 1, e == 1, f == 1};
            double S = 0;
            // The production is summed over all units with a fuel, even when c picks a single one.
            // The cost of that unit then comes out as its share of the heat b, not as if it had
            // supplied all of it.
            for (const auto& u : own->units)
                if (u.hasFuel)
                    for (int p = 1; p <= 3; ++p)
                        if (on[p]) S += u.produced[p];
            // With no part switched on, or nothing produced, there is nothing to divide by and the
            // flat price applies. Written as a negation, the test also catches a sum that is not a
            // number.
            if (!(S > 0.000001)) return PrisVärme * b;
            double C = 0;
            for (std::size_t i = 0; i < own->units.size(); ++i) {
                const auto& u = own->units[i];
                if (!u.hasFuel) continue;
                if (c != 0 && static_cast<int>(i) + 1 != c) continue;
                for (int p = 1; p <= 3; ++p) {
                    if (!on[p]) continue;
                    // Every unit contributes its cost: a tariff's total shared
                    // out by the parts' bought amounts, or the bought amount at
                    // the unit's price.
                    if (u.tariff) {
                        // A tariff total of 1000 with 30 of 40 bought for this part and an area of
                        // 100 gives 1000 × 30 / 40 / 100 = 7.5. With nothing bought or no area the
                        // unit adds no cost.
                        if (u.bought[0] != 0 && own->Totalyta != 0)
                            C += static_cast<double>(u.tariffTotalCost) * u.bought[p] / u.bought[0] / own->Totalyta;
                    } else {
                        C += static_cast<double>(u.bought[p]) * u.fuelPrice;
                    }
                }
            }
            // Average cost per produced amount times b. Two units producing 60 and 40, with 50 and
            // 40 bought at prices 2 and 1, give S = 100 and C = 140, so b = 100 costs 140; with c
            // = 1 it costs 100.
            return static_cast<float>(b / S * C);
        }
        // Also reached when PrisVärmeVal is 1 but no own units were passed, so heat still gets a
        // tariff or flat price.
        if (PrisVärmeTaxeUseSystem == 1) return tariff(0).ManCalc(a, b);
        return PrisVärme * b;
    }
    auto other = [&](std::int16_t val, std::int16_t use, int t, float price) {
        // Electricity and cooling have no pricing from own units: the choice is reported if n is
        // given, and the flat price is used even when a tariff is switched on.
        if (val == 1) {
            if (n) n->once(0, "Cant use existing price!");
            return price * b;
        }
        if (use == 1) return tariff(t).ManCalc(a, b);
        return price * b;
    };
    if (k == "EL") return other(PrisElVal, PrisElTaxeUseSystem, 1, PrisEl);
    if (k == "KYLA") return other(PrisKylaVal, PrisKylaTaxeUseSystem, 2, PrisKyla);
    // An unknown carrier costs nothing and raises no error, so a misspelt name shows up only as a
    // zero cost.
    return 0;
}

// a1 and b1 are the power and energy before, a2 and b2 those after. At a flat price of 1, going
// from 500 to 300 saves 200; a rise in use gives a negative saving.
float TotalAnalysClass::GetPriceOfSaving(std::string_view carrier, float a1, float a2, float b1, float b2, int c,
                                         int d, int e, int f, float g, const HeatSupplyPricing* own,
                                         MeasureNotices* n) {
    // Own-unit pricing describes a single state of the supply, so the earlier heat cost cannot be
    // worked out from the same units. The caller hands it in as g; SetStepEconomy passes the base
    // row's DriftKostnad.
    const float before = (PrisVärmeVal == 1 && CarrierUpper(carrier) == "VÄRME")
                             ? g
                             : GetPrice(carrier, a1, b1, c, d, e, f, g, own, n);
    return before - GetPrice(carrier, a2, b2, c, d, e, f, g, own, n);
}

}  // namespace kd7
