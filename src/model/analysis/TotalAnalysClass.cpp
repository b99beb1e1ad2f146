/*
 * Holds a complete analysis of building measures: the measures themselves, the type and group
 * names they refer to, energy prices, result positions and the template they are filed in.
 * Measures sit in numbered slots owned by the analysis and can point back to it through Parent, so
 * copying and loading must also move those pointers. Saving and loading run through one shared
 * sequence of fields, which makes the order of those calls the file format. A load fills a copy
 * and replaces the live analysis once the reading has succeeded. Prices come from a fixed price, a
 * tariff or the building's own heat supply.
 */
#include "model/analysis/TotalAnalysClass.h"

#include "base/FormatPattern.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <stdexcept>

namespace kd7 {

namespace {

// The outer index is the type number and entry 0 is empty, so types run from 1 to 17. Within a
// type, index 0 is the type's own name and index k is sub-type k: type 6, index 3 is "Ändring av
// luftflöde". The order is therefore data, since measures store these numbers. The texts are also
// lookup keys, compared byte for byte by ShownTypeName and ShownSubTypeName, so a change of
// spelling or spacing here must be made in the table there too, or the name is shown untranslated.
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
    // Puts the type name in front of its sub-types, which is what makes sub-type numbers start at
    // 1. The list is taken by value, so fasad, tak and el can be used as a base without being
    // changed. For example, "Dörrar" with one sub-type becomes {"Dörrar", "Byte av dörrar"}.
    auto with = [](std::string name, std::vector<std::string> subs) {
        subs.insert(subs.begin(), std::move(name));
        return subs;
    };
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The constructor copies the lists, and renaming a sub-type in one analysis
    // leaves this table alone.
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
        // Type 14's second sub-type is the solar cells of the built-in packages.
        with("Förluster", {"Förluster", "Solceller, andel av elbehovet i procent"}),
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
    // With ',' as the sign "0.20" becomes "0,20"; with '.' the text comes back unchanged.
    for (char& c : text)
        if (c == '.') c = sign;
    return text;
}

}  // namespace

// Gives GetPrice a key that does not depend on case: "värme" and "Värme" both become "VÄRME". It
// works on UTF-8 bytes directly instead of using the C locale. Other multi-byte characters pass
// through untouched, because their bytes are 0x80 or higher and cannot be taken for a to z.
std::string CarrierUpper(std::string_view carrier) {
    std::string s(carrier);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 32);
        // å ä ö are C3 A5 / C3 A4 / C3 B6; their capitals C3 85 / 84 / 96.
        else if (c == 0xC3 && i + 1 < s.size()) {
            // For lead byte C3 the small letters A0 to BE lie 0x20 above their capitals, so A5
            // becomes 85. B7 is left out because it is the division sign, whose counterpart 97 is
            // the multiplication sign. BF (ÿ) is outside the range because its capital does not
            // have C3 as lead byte. The extra step of i skips the trail byte just handled.
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return s;
}

// Finds the type whose built-in name equals the given one and looks up its language number, with
// the name itself as the default. A name that is not built in, such as one typed by the user,
// comes back as it is.
std::string ShownTypeName(const std::string& name, const Texts& texts) {
    // The built-in type table's names (by type) with their language numbers.
    static constexpr int kNumbers[] = {0,     11537, 11538, 11539, 11579, 11580, 11590, 11591, 11592,
                                       11593, 11594, 11595, 11596, 0,     10352, 11597, 11598, 11599};
    // kNumbers is parallel to TypeNames(): a type added there needs its number at the same index
    // here. A 0 means no translation, which holds for the empty entry 0 and for type 13, whose
    // name is just "-".
    const auto& names = TypeNames();
    for (std::size_t t = 1; t < names.size() && t < std::size(kNumbers); ++t)
        if (kNumbers[t] != 0 && !names[t].empty() && names[t][0] == name) return TextOrDefault(texts, kNumbers[t], name);
    return name;
}

// Works from the text alone, without the type number, so a name shared by several types needs one
// entry: "Ange nytt uvärde" serves types 2, 4 and 5.
std::string ShownSubTypeName(const std::string& name, const Texts& texts) {
    // The built-in sub-type names with their language numbers.
    static constexpr std::pair<std::string_view, int> kBuiltIn[] = {
        {"Manuell indata", 10639},
        {"Manuell indata (specifierat för olika delar)", 10640},
        {"Faktorförändring av uvärde", 10641},
        {"Tillägg av skikt med uvärde", 10642},
        {"Tilläg av skikt med uvärde", 10643},
        {"Ange nytt uvärde", 10644},
        {"Ange förbättrad isolerng i procent av tidigare u-värde", 10645},
        {"Tillägg mm med mineralull (0.037)", 10646},
        {"Byte av fönster", 10647},
        {"Byte av ventilationssystem", 10648},
        {"Ändring av värmeåtervinning", 10649},
        {"Ändring av luftflöde", 10650},
        {"Minskning av SFP", 10651},
        {"Nytt SFP värde", 10652},
        {"Byte till fjärrkyla", 10653},
        {"Faktorförändring av elförbrukning", 10654},
        {"Ange ny elförbrukning", 10655},
        {"Ta bort en viss elförbrukning", 10656},
        {"Minska elförbrukning med en viss procentsats", 10657},
        {"Byte av uppvärmningssystem", 10658},
        {"Byte av uppvärmningssystemsdel", 10659},
        {"Ta bort uppvärmningssystemsdel", 10660},
        {"Lägg till uppvärmningssystemsdel", 10661},
        {"Ändring av  innetemperatur", 10662},
        {"Ange nya innetemperatur", 10663},
        {"Faktorförändring av varmvattenförbrukning", 10664},
        {"varmvattenförbrukning", 10665},
        {"Minskning av varmvattenförbrukning i procent", 10666},
        {"Faktorförändring av Solskydd", 10667},
        {"Tillägg av solskydd", 10668},
        {"Ange värde på solskydd", 10669},
        {"Förbättrad solskydd i procent", 10670},
        {"Förluster", 10671},
        {"Solceller, andel av elbehovet i procent", 20836},
        {"Faktorförändring av personvärme", 10672},
        {"Ange ny personvärme", 10673},
        {"Ta bort en viss personvärme", 10674},
        {"Minska personvärme med en viss procentsats", 10675},
        {"Tätning av byggnad som faktor", 10676},
        {"Tätning som ger ett angivet mindre flöde", 10677},
        {"Nya värden på luftläckage i byggnad", 10678},
        {"Tätning av byggnad i procent av läckage", 10679},
        {"Byte av dörrar", 10680},
    };
    // The match must be exact, including the double space in "Ändring av  innetemperatur" and the
    // separate entries for "Tillägg av skikt" and "Tilläg av skikt". Names without an entry, such
    // as "-", fall through and are returned unchanged.
    for (const auto& [builtIn, n] : kBuiltIn)
        if (name == builtIn) return TextOrDefault(texts, n, builtIn);
    return name;
}

// Builds a ready-to-use analysis: its own copy of the built-in names, default lifetimes and
// colours, numbered groups and the five standard measures.
TotalAnalysClass::TotalAnalysClass() {
    const auto& names = TypeNames();
    for (std::size_t t = 1; t < names.size(); ++t) {
        subTypNamn_[t] = names[t];
        // The type name at index 0 is not a sub-type, hence the minus one: type 6 has seven
        // entries and gets the count 6.
        subTypAntal_(static_cast<int>(t)) = static_cast<std::int16_t>(names[t].size() - 1);
    }
    // Type 13 is a placeholder whose single sub-type is "-". The loop counted it as 1, so the
    // count is set to 0 after the loop.
    subTypAntal_(13) = 0;
    brukstidsTid_(1) = 15;
    brukstidsTid_(2) = 30;
    brukstidsTid_(3) = 40;
    brukstidsFärg_(1) = 0xFF0000;
    brukstidsFärg_(2) = 0x00FF00;
    brukstidsFärg_(3) = 0x0000FF;
    static const char* kinds[] = {"", "Skallrupp nr ", "Kombinationsgrupp nr ", "Ej Kombinationsgrupp nr "};
    // The three kinds of group each have numbers 1 to 25, plus 0 for belonging to no group. Cost
    // sort 1 means that the group's cost is given in thousands, as GruppKostnadNorm reads it.
    for (int k = 1; k <= 3; ++k) {
        gruppnamn_(k, 0) = "Tillhör inte någon grupp";
        gruppKostnadsSort_(k, 0) = 1;
        for (int g = 1; g <= 25; ++g) {
            gruppnamn_(k, g) = kinds[k] + std::to_string(g);
            gruppKostnadsSort_(k, g) = 1;
        }
    }
    // Replaces the generated "Kombinationsgrupp nr 1", so it has to follow the loop. SetStandard
    // gives its façade insulation and its window replacement KombinationsIndex 1.
    gruppnamn_(2, 1) = "Fasad & fönsterbyte";
    SetStandard();
}

// Leaves all the work to the assignment. The default constructor is not run, so no standard
// measures are built only to be thrown away.
TotalAnalysClass::TotalAnalysClass(const TotalAnalysClass& o) { *this = o; }

// The members are listed by hand because the measures are held by unique_ptr and cannot be copied
// member by member. A new field must be added here and in operator==, and in fileFields if it is
// to be stored; left out here, it would keep its old value after each copy and each load.
// References to this analysis's measures taken before the assignment are no longer valid after it.
TotalAnalysClass& TotalAnalysClass::operator=(const TotalAnalysClass& o) {
    if (this == &o) return *this;
    // Every member by value; the measures are copied and those that belonged
    // to `o` now belong to this analysis.
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> copies(256);
    // The measures are cloned into a local list before any field is changed. Empty slots stay
    // empty, so a copy has the same gaps as its source.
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
    Calcmode = o.Calcmode; AnalysTidTotal = o.AnalysTidTotal; AnalysTidKvar = o.AnalysTidKvar;
    AnalysReservVärde = o.AnalysReservVärde; AntalFixPlatser = o.AntalFixPlatser;
    processText_ = o.processText_; tables_ = o.tables_; memory_ = o.memory_; positions_ = o.positions_;
    gruppnamn_ = o.gruppnamn_; gruppKostnad_ = o.gruppKostnad_; gruppKostnadsSort_ = o.gruppKostnadsSort_;
    subTypAntal_ = o.subTypAntal_; subTypNamn_ = o.subTypNamn_; brukstidsTid_ = o.brukstidsTid_;
    brukstidsFärg_ = o.brukstidsFärg_; uTempString_ = o.uTempString_; tariffs_ = o.tariffs_;
    list_ = std::move(copies);
    // Has to come after list_ has taken over the clones, since it goes through the slots of this
    // analysis.
    repoint(o);
    return *this;
}

// Moves only the Parent pointers that refer to the source. A measure with no Parent or with some
// other one keeps it, unlike in CopyOf, which claims every measure. Without this step, measures
// read into the temporary analysis in FileHandler would point to an object that is destroyed on
// return.
void TotalAnalysClass::repoint(const TotalAnalysClass& from) {
    for (auto& m : list_)
        if (m && m->Parent == &from) m->Parent = this;
}

// Compares contents, not storage: things that are created on demand count as equal to their
// default values when they have not been created yet. Measures are the exception, since a filled
// slot differs from an empty one even if the measure in it is blank.
bool TotalAnalysClass::operator==(const TotalAnalysClass& o) const {
    for (std::size_t i = 0; i < 256; ++i) {
        const auto* a = list_[i].get();
        const auto* b = o.list_[i].get();
        if (!a != !b) return false;
        if (!a) continue;
        // Works on copies, because Parent has to be cleared before the comparison and both
        // analyses are const here. Two analyses with equal measures would otherwise differ merely
        // because each measure points to its own owner.
        TotalAnalysÅtgärdClass x(*a), y(*b);
        // A measure's own analysis counts as the same on both sides.
        if (x.Parent == this) x.Parent = nullptr;
        if (y.Parent == &o) y.Parent = nullptr;
        if (!(x == y)) return false;
    }
    for (int t = 0; t <= 255; ++t) {
        // Runs to the longer of the two lists, and ÅtgärdsSubTypNamn gives an empty text past the
        // end, so trailing empty names make no difference. Reading sub-type names from a file
        // stretches a short list to 26 entries, and it must still equal the short one.
        const std::size_t n = std::max(subTypNamn_[static_cast<std::size_t>(t)].size(),
                                       o.subTypNamn_[static_cast<std::size_t>(t)].size());
        for (std::size_t k = 0; k < n; ++k)
            if (ÅtgärdsSubTypNamn(t, static_cast<int>(k)) != o.ÅtgärdsSubTypNamn(t, static_cast<int>(k))) return false;
    }
    // The const Position() returns a default position beyond the stored ones, so an analysis that
    // has merely touched a position still equals one that has not.
    for (int i = 0; i <= kMaxPosition; ++i)
        if (!(Position(i) == o.Position(i))) return false;
    // tariff() creates a tariff at first use, so asking for a price can turn an absent one into a
    // default one. An absent tariff is therefore compared as a default Taxesystem_Class.
    const auto tariffsEqual = [&] {
        for (std::size_t i = 0; i < 3; ++i) {
            const bool a = tariffs_[i].has_value(), b = o.tariffs_[i].has_value();
            if (a && b && !(*tariffs_[i] == *o.tariffs_[i])) return false;
            if (a != b && !((a ? *tariffs_[i] : *o.tariffs_[i]) == Taxesystem_Class())) return false;
        }
        return true;
    };
    // memory_ can be compared directly because SetMemory removes entries equal to the default "0"
    // instead of storing them. The two dates are compared by serial alone.
    return UseAllMeasure == o.UseAllMeasure && ExitIfError_Auto == o.ExitIfError_Auto && AntalProv == o.AntalProv &&
           KostnadA == o.KostnadA && ValKod == o.ValKod && ValKodValue1 == o.ValKodValue1 &&
           ValKodValue2 == o.ValKodValue2 && Combine == o.Combine && AntalSimulations == o.AntalSimulations &&
           AntalSimulationPoints == o.AntalSimulationPoints && ActualSimulations == o.ActualSimulations &&
           Namn == o.Namn && Datum.serial == o.Datum.serial && typ == o.typ && SubType == o.SubType &&
           Version == o.Version && ÅtgärdsTypAntal == o.ÅtgärdsTypAntal && KombineraÅtgärder == o.KombineraÅtgärder &&
           ProcessSimulation == o.ProcessSimulation && MedelBrukstid == o.MedelBrukstid &&
           TotalInvestering == o.TotalInvestering && TotalBesparing == o.TotalBesparing && MVA == o.MVA &&
           MEA == o.MEA && CombinedBuilding == o.CombinedBuilding &&
           BatchRunDescriptionFile == o.BatchRunDescriptionFile && BATCH_UseFile == o.BATCH_UseFile &&
           PrisVärme == o.PrisVärme && PrisVärmeVal == o.PrisVärmeVal &&
           PrisVärmeTaxeUseSystem == o.PrisVärmeTaxeUseSystem && PrisEl == o.PrisEl && PrisElVal == o.PrisElVal &&
           PrisElTaxeUseSystem == o.PrisElTaxeUseSystem && PrisKyla == o.PrisKyla && PrisKylaVal == o.PrisKylaVal &&
           PrisKylaTaxeUseSystem == o.PrisKylaTaxeUseSystem && EfterAnnanÅtgärd == o.EfterAnnanÅtgärd &&
           SparaMall_filnamn == o.SparaMall_filnamn && StepWidth == o.StepWidth && StepWidthS == o.StepWidthS &&
           StepWidthA == o.StepWidthA && StepWidthSA == o.StepWidthSA && StepWidthSAA == o.StepWidthSAA &&
           StepWidthSI == o.StepWidthSI && StepCombineNrOf == o.StepCombineNrOf &&
           Starttid.serial == o.Starttid.serial && LimitedRent == o.LimitedRent &&
           LimitedRentValue == o.LimitedRentValue && ElBehov == o.ElBehov && XPos == o.XPos && YPos == o.YPos &&
           ShowPercentage == o.ShowPercentage && ShowNameInGraph == o.ShowNameInGraph &&
           ShowPercentInGraph == o.ShowPercentInGraph && PrintNr == o.PrintNr &&
           ShowListInGraph == o.ShowListInGraph && ShowNrInGraph == o.ShowNrInGraph &&
           AnalyticTime_1 == o.AnalyticTime_1 && AnalyticTime_2 == o.AnalyticTime_2 &&
           AnalyticTime_3 == o.AnalyticTime_3 && LägstaLönsamhet == o.LägstaLönsamhet &&
           LägstaLönsamhetInd == o.LägstaLönsamhetInd && LägstaLönsamhetVärme == o.LägstaLönsamhetVärme &&
           LägstaLönsamhetIndVärme == o.LägstaLönsamhetIndVärme && TaVärmeSist == o.TaVärmeSist &&
           DrawBruksLines == o.DrawBruksLines && AnvändBrukstidsfärg == o.AnvändBrukstidsfärg &&
           AntalBrukstider == o.AntalBrukstider && AntalÅtgärder == o.AntalÅtgärder &&
           AntalÅtgärderValda == o.AntalÅtgärderValda && MaxTal == o.MaxTal && SolarArea == o.SolarArea &&
           SolarAreaRoof == o.SolarAreaRoof && Fob == o.Fob && AntalImplementeringar == o.AntalImplementeringar &&
           BasKostnad == o.BasKostnad && UTempAntal == o.UTempAntal && Calcmode == o.Calcmode &&
           AnalysTidTotal == o.AnalysTidTotal && AnalysTidKvar == o.AnalysTidKvar &&
           AnalysReservVärde == o.AnalysReservVärde && AntalFixPlatser == o.AntalFixPlatser &&
           gruppnamn_ == o.gruppnamn_ && gruppKostnad_ == o.gruppKostnad_ &&
           gruppKostnadsSort_ == o.gruppKostnadsSort_ && subTypAntal_ == o.subTypAntal_ &&
           brukstidsTid_ == o.brukstidsTid_ && brukstidsFärg_ == o.brukstidsFärg_ &&
           uTempString_ == o.uTempString_ && processText_ == o.processText_ && tables_ == o.tables_ &&
           memory_ == o.memory_ && tariffsEqual();
}

// Throws RangeError for an index out of range and for an empty slot alike. Slot 0 is a valid
// index, although it is not one of the measures 1 to AntalÅtgärder; filing fills it. The count is
// not checked, so the slot just past the last measure can also be reached when it is filled.
TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int i) {
    if (i < 0 || i > kMaxMeasures || !list_[static_cast<std::size_t>(i)]) throw RangeError("Åtgärd index");
    return *list_[static_cast<std::size_t>(i)];
}

const TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int i) const {
    const auto* m = ÅtgärdIfAny(i);
    if (!m) throw RangeError("Åtgärd index");
    return *m;
}

// The variant for callers that expect gaps: an index out of range and an empty slot both give
// nullptr instead of an exception. The analysis keeps ownership of the measure.
const TotalAnalysÅtgärdClass* TotalAnalysClass::ÅtgärdIfAny(int i) const {
    if (i < 0 || i > kMaxMeasures) return nullptr;
    return list_[static_cast<std::size_t>(i)].get();
}

// Stores a copy in slot i and raises the count when i lies beyond it. The copy is finished before
// the old measure is released, so m may even be the measure already in slot i.
void TotalAnalysClass::SetÅtgärd(int i, const TotalAnalysÅtgärdClass& m) {
    if (i < 1 || i > kMaxMeasures) throw RangeError("Åtgärd index");
    list_[static_cast<std::size_t>(i)] = std::make_unique<TotalAnalysÅtgärdClass>(m);
    if (AntalÅtgärder < i) {
        // Fills the gap so that every slot from 1 to the count holds a measure, as loops using
        // Åtgärd(k) require. With 5 measures and i = 8, blank measures go into slots 6 and 7 if
        // these are empty, and the count becomes 8.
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

// Makes the slots agree with a new count: those above n are emptied, and empty ones from 1 to n
// get a blank measure that knows its number and owner. Measures already in place are kept. Going
// from 5 to 3 and back to 5 therefore gives blank measures 4 and 5, not the old ones. Slot 0 is
// left alone.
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

// At the maximum, SetAntalÅtgärder throws before it has changed anything. The returned reference
// holds until the slot is emptied or replaced.
TotalAnalysÅtgärdClass& TotalAnalysClass::Add() {
    SetAntalÅtgärder(AntalÅtgärder + 1);
    return Åtgärd(AntalÅtgärder);
}

// Index s = 0 gives the type's own name and s = 1 the first sub-type. An index within 0 to 255 but
// past the stored names gives an empty text, so asking for sub-type 5 of "Dörrar" is not an error.
std::string TotalAnalysClass::ÅtgärdsSubTypNamn(int t, int s) const {
    if (t < 0 || t > 255 || s < 0 || s > 255) throw RangeError("ÅtgärdsSubTypNamn index");
    const auto& names = subTypNamn_[static_cast<std::size_t>(t)];
    return static_cast<std::size_t>(s) < names.size() ? names[static_cast<std::size_t>(s)] : std::string();
}

void TotalAnalysClass::SetÅtgärdsSubTypNamn(int t, int s, std::string name) {
    if (t < 0 || t > 255 || s < 0 || s > 255) throw RangeError("ÅtgärdsSubTypNamn index");
    auto& names = subTypNamn_[static_cast<std::size_t>(t)];
    // Names between the old end and s become empty texts. The count in subTypAntal_ is not changed
    // here; it is a separate value.
    if (names.size() <= static_cast<std::size_t>(s)) names.resize(static_cast<std::size_t>(s) + 1);
    names[static_cast<std::size_t>(s)] = std::move(name);
}

// Replaces the whole list with five example measures. Group names, prices and sub-type names are
// left as they are.
void TotalAnalysClass::SetStandard(char sign) {
    // All slots are emptied first, slot 0 included, because SetAntalÅtgärder keeps the measures it
    // finds and their old data would otherwise mix with the new.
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
    // Each row gives type and sub-type as numbers into the name table: {2, 2} is "Tillägg av skikt
    // med uvärde" and {6, 3} is "Ändring av luftflöde". The data are pairs of field number and
    // text, so unlisted fields, such as 4 in the manual rows, keep the value of a new measure.
    // Only texts wrapped in Sign() follow the decimal sign.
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
    // Index 0 is heat, 1 electricity and 2 cooling; i must be one of these, as no check is made.
    // The tariff is created at its first use.
    auto& t = tariffs_[static_cast<std::size_t>(i)];
    if (!t) t.emplace();
    return *t;
}

// Gives the cost of the amount b for one carrier. The second amount, a, matters only to a tariff's
// ManCalc. The parameters c to f matter only when heat is priced from the building's own supply: c
// picks one unit, and d, e and f switch the three parts of the supply on when they are 1. An
// unknown carrier costs 0.
float TotalAnalysClass::GetPrice(std::string_view carrier, float a, float b, int c, int d, int e, int f, float,
                                 const HeatSupplyPricing* own, MeasureNotices* n) {
    const std::string k = CarrierUpper(carrier);
    if (k == "VÄRME") {
        if (PrisVärmeVal == 1 && own) {
            // Index 0 is a filler so that parts 1 to 3 can be used directly as indexes into
            // produced and bought.
            const bool on[4] = {false, d == 1, e == 1, f == 1};
            double S = 0;
            for (const auto& u : own->units)
                if (u.hasFuel)
                    for (int p = 1; p <= 3; ++p)
                        if (on[p]) S += u.produced[p];
            // Without any production there is nothing to divide by, so the fixed price is used.
            // The negated test also catches a NaN sum, which a plain "S <= limit" would let
            // through.
            if (!(S > 0.000001)) return PrisVärme * b;
            double C = 0;
            for (std::size_t i = 0; i < own->units.size(); ++i) {
                const auto& u = own->units[i];
                if (!u.hasFuel) continue;
                // c counts units from 1, and 0 means all of them. It limits the cost only: S above
                // still holds the production of every unit with fuel, so the result is the chosen
                // unit's share of the price.
                if (c != 0 && static_cast<int>(i) + 1 != c) continue;
                for (int p = 1; p <= 3; ++p) {
                    if (!on[p]) continue;
                    // Every unit contributes its cost: a tariff's total shared
                    // out by the parts' bought amounts, or the bought amount at
                    // the unit's price.
                    if (u.tariff) {
                        // bought[0] is the amount the parts are measured against. With a total
                        // cost of 9000, bought[0] = 300, bought[1] = 100 and an area of 100, part
                        // 1 costs 9000 * 100 / 300 / 100 = 30. If the amount or the area is zero,
                        // the unit adds nothing, which avoids dividing by zero.
                        if (u.bought[0] != 0 && own->Totalyta != 0)
                            C += static_cast<double>(u.tariffTotalCost) * u.bought[p] / u.bought[0] / own->Totalyta;
                    } else {
                        C += static_cast<double>(u.bought[p]) * u.fuelPrice;
                    }
                }
            }
            // Cost per produced amount times the amount asked for. With 100 produced, 40 bought at
            // price 1 and b = 10, the result is 10 / 100 * 40 = 4.
            return static_cast<float>(b / S * C);
        }
        // Reached also when the existing price is chosen but no supply data were passed in: the
        // tariff decides if it is switched on, otherwise the fixed price.
        if (PrisVärmeTaxeUseSystem == 1) return tariff(0).ManCalc(a, b);
        return PrisVärme * b;
    }
    // Electricity and cooling have no counterpart to the own-supply calculation. Choosing the
    // existing price for them gives a notice, if the caller passed a place for it, and then the
    // fixed price, even when a tariff is switched on.
    auto other = [&](std::int16_t val, std::int16_t use, int t, float price) {
        if (val == 1) {
            if (n) n->once(0, 19236, "Kan inte använda det befintliga priset!");
            return price * b;
        }
        if (use == 1) return tariff(t).ManCalc(a, b);
        return price * b;
    };
    if (k == "EL") return other(PrisElVal, PrisElTaxeUseSystem, 1, PrisEl);
    if (k == "KYLA") return other(PrisKylaVal, PrisKylaTaxeUseSystem, 2, PrisKyla);
    return 0;
}

// Cost before minus cost after, so a cheaper result gives a positive saving. At a fixed
// electricity price of 1.5, going from 100 to 80 saves 150 - 120 = 30. For heat at the existing
// price the cost before is not calculated but taken from g, which the caller must supply.
float TotalAnalysClass::GetPriceOfSaving(std::string_view carrier, float a1, float a2, float b1, float b2, int c,
                                         int d, int e, int f, float g, const HeatSupplyPricing* own,
                                         MeasureNotices* n) {
    const float before = (PrisVärmeVal == 1 && CarrierUpper(carrier) == "VÄRME")
                             ? g
                             : GetPrice(carrier, a1, b1, c, d, e, f, g, own, n);
    return before - GetPrice(carrier, a2, b2, c, d, e, f, g, own, n);
}

// ---- tables, filing, copies ----

std::string TotalAnalysClass::Memory(int c, int a, int b) const {
    if (c < -1 || c > kMaxPosition || a < 0 || a > 8 || b < 0 || b > 8) throw RangeError("memory index");
    // The table is kept sparse: an entry that is not stored reads as "0".
    const auto it = memory_.find({c, a, b});
    return it == memory_.end() ? std::string("0") : it->second;
}

void TotalAnalysClass::SetMemory(int c, int a, int b, std::string name) {
    if (c < -1 || c > kMaxPosition || a < 0 || a > 8 || b < 0 || b > 8) throw RangeError("memory index");
    // Storing the default means removing the entry. This keeps the map free of "0" entries, which
    // operator== relies on when it compares the maps directly.
    if (name == "0") memory_.erase({c, a, b});
    else memory_[{c, a, b}] = std::move(name);
}

void TotalAnalysClass::ResetMemory() {
    // Afterwards these entries read as an empty text, not as the "0" of a missing one. Entries
    // with c = -1 and c = 0 are not touched.
    for (int c = 1; c <= kMaxPosition; ++c)
        for (int a = 0; a <= 8; ++a)
            for (int b = 0; b <= 8; ++b) memory_[{c, a, b}] = std::string();
}

// Grows the list up to the index asked for. Growing may move the stored positions, so a reference
// from an earlier call must not be kept across a call with a higher index.
TotalAnalysPosition& TotalAnalysClass::Position(int i) {
    if (i < 0 || i > kMaxPosition) throw RangeError("position index");
    if (positions_.size() <= static_cast<std::size_t>(i)) positions_.resize(static_cast<std::size_t>(i) + 1);
    return positions_[static_cast<std::size_t>(i)];
}

const TotalAnalysPosition& TotalAnalysClass::Position(int i) const {
    // One shared default stands in for positions that have not been stored, so reading a const
    // analysis does not make it grow.
    static const TotalAnalysPosition none{};
    if (i < 0 || i > kMaxPosition) throw RangeError("position index");
    return static_cast<std::size_t>(i) < positions_.size() ? positions_[static_cast<std::size_t>(i)] : none;
}

// Mode 1 reads and mode 0 writes; other modes do nothing. Reading goes into a copy, so an
// exception halfway leaves this analysis unchanged. The copy also carries over the fields that are
// not filed, such as the tariffs and LimitedRent, which would otherwise fall back to their
// defaults.
void TotalAnalysClass::FileHandler(std::int16_t mode, ValueFile& file, bool subTypeNames) {
    ScriptedUserDialogs ui;  // every value of the analysis has a filed kind
    if (mode == 1) {
        TotalAnalysClass read(*this);
        read.fileFields(mode, file, subTypeNames, ui);
        *this = read;
    } else if (mode == 0) {
        fileFields(mode, file, subTypeNames, ui);
    }
}

// One sequence serves both directions: io reads or writes each value depending on the mode.
// Moving, adding or removing a call shifts everything after it, and templates already saved can no
// longer be read correctly.
void TotalAnalysClass::fileFields(std::int16_t mode, ValueFile& file, bool subTypeNames, UserDialogs& ui) {
    auto io = [&](auto* v) { Global::AnalysisValueIO(mode, file, ValueRef(v), ui); };
    const bool load = mode == 1;
    // A count read from the file is a loop bound: beyond its table the
    // section is refused.
    auto bounded = [&](std::int16_t n, int low, int high, const char* /*what*/) {
        // Checked only when reading. Callers pass -32768 as the lower limit where negative counts
        // are accepted, since that is the smallest value the type can hold.
        if (load && (n < low || n > high))
            throw WordedFormatError(11085, "The measures analysis holds a count of %1, beyond %2.",
                                    {std::to_string(n), std::to_string(high)});
    };
    io(&ValKod), io(&Combine), io(&AntalSimulations), io(&ActualSimulations);
    io(&Namn);
    io(&Datum);
    io(&typ), io(&Version), io(&ÅtgärdsTypAntal), io(&KombineraÅtgärder), io(&ProcessSimulation);
    for (int i = 0; i <= 255; ++i) io(&processText_(i));
    io(&MedelBrukstid), io(&TotalInvestering), io(&TotalBesparing);
    io(&CombinedBuilding);
    io(&BatchRunDescriptionFile);
    io(&BATCH_UseFile);
    io(&PrisVärme), io(&PrisVärmeVal), io(&PrisEl), io(&PrisElVal), io(&PrisKyla), io(&PrisKylaVal);
    io(&EfterAnnanÅtgärd);
    io(&SparaMall_filnamn);
    io(&StepWidth), io(&StepWidthS), io(&StepWidthA), io(&StepWidthSA), io(&StepWidthSAA), io(&StepWidthSI);
    io(&StepCombineNrOf);
    io(&Starttid);
    io(&ElBehov);
    for (int k = 0; k <= 2; ++k) io(&tables_.simuleringsRäknare(k));
    io(&AnalysTidTotal), io(&AnalysTidKvar);
    io(&AnalysReservVärde);
    io(&AnalyticTime_1), io(&AnalyticTime_2), io(&AnalyticTime_3), io(&LägstaLönsamhet), io(&LägstaLönsamhetInd),
        io(&LägstaLönsamhetVärme), io(&LägstaLönsamhetIndVärme);
    io(&TaVärmeSist);
    // Only types and sub-types 0 to 25 are filed; names with higher indexes stay in memory only.
    // Each name goes through a local text because the getter returns a copy, which io cannot read
    // into.
    if (subTypeNames) {
        for (int t = 0; t <= 25; ++t) {
            io(&subTypAntal_(t));
            for (int k = 0; k <= 25; ++k) {
                std::string name = ÅtgärdsSubTypNamn(t, k);
                io(&name);
                if (load) SetÅtgärdsSubTypNamn(t, k, std::move(name));
            }
        }
    }
    io(&DrawBruksLines), io(&AnvändBrukstidsfärg), io(&AntalBrukstider);
    for (int k = 0; k <= 25; ++k) io(&brukstidsTid_(k)), io(&brukstidsFärg_(k));
    // The count goes through a local variable, so that a value from the file is checked before it
    // becomes AntalÅtgärder.
    std::int16_t n = AntalÅtgärder;
    io(&n);
    // Slots and positions up to N + 1 are filed.
    bounded(n, 0, kMaxMeasures - 1, "measures");
    io(&AntalÅtgärderValda);
    if (load) {
        AntalÅtgärder = n;
        // The number of chosen measures has to be read to keep the file position right, but the
        // choice itself is not taken over.
        AntalÅtgärderValda = 0;
    }
    // Slot N + 1 must exist: 255 measures cannot be filed (nor read back).
    if (n < 0 || n > kMaxMeasures - 1)
        throw WordedFormatError(11086, "The measures analysis holds %1 measures; at most %2 can be saved.",
                                {std::to_string(n), std::to_string(kMaxMeasures - 1)});
    // Files slot 0 and one slot past the last measure too: with 5 measures, slots 0 to 6 make
    // seven records. Slots that are empty when saving are filled with blank measures first, which
    // is why saving is not a const operation.
    for (int i = 0; i <= n + 1; ++i) {
        auto& slot = list_[static_cast<std::size_t>(i)];
        if (load || !slot) {
            slot = std::make_unique<TotalAnalysÅtgärdClass>();
            slot->Parent = this;
        }
        io(static_cast<AnalysisFiled*>(slot.get()));
        // Set again after the call, so that Parent is this analysis whatever the filing left
        // there.
        slot->Parent = this;
    }
    // Measures of an earlier, longer list would come back when the list
    // grows again: a read analysis holds only the measures it read.
    if (load)
        for (int i = n + 2; i <= kMaxMeasures; ++i) list_[static_cast<std::size_t>(i)].reset();
    io(&MaxTal);
    bounded(MaxTal, -32768, kMaxPosition, "MaxTal");
    for (int i = 0; i <= n + 1; ++i) {
        // The reference is used only within this round, as the next call may grow the list and
        // move the positions.
        TotalAnalysPosition& p = Position(i);
        for (float* v : {&p.IntRänta, &p.IntRäntaKopia, &p.IntRäntaTot, &p.IntRäntaTotKopia, &p.Lönsamhet,
                         &p.LönsamhetKopia, &p.LönsamhetTot, &p.LönsamhetTotKopia, &p.kostnad, &p.Brukstid,
                         &p.BrukstidKopia, &p.BruksTidTot, &p.BruksTidTotKopia, &p.kostnadKopia, &p.KostnadTot,
                         &p.KostnadTotKopia})
            io(v);
        io(&p.Beskrivning), io(&p.NollStällning), io(&p.ValdÅtgärd);
        io(&p.EnergiPerKrona), io(&p.EnergiPerKronaKopia), io(&p.PositionsVärdeB), io(&p.PositionsVärdeBKopia);
        io(&p.PlatsIndex), io(&p.TotalAnalysOrdning);
        if (load) {
            // Results filed with an analysis are never taken over.
            const auto rows = p.rows;
            // The values just read are thrown away; they were read only to get past their bytes.
            // The rows are set aside and put back because the first five are read next and rows 6
            // to 25 are not filed at all.
            p = TotalAnalysPosition{};
            for (int j = 0; j <= 25; ++j) p.rows[static_cast<std::size_t>(j)] = rows[static_cast<std::size_t>(j)];
        }
        for (int j = 0; j <= 4; ++j)
            for (float& v : p.rows[static_cast<std::size_t>(j)]) {
                io(&v);
                if (load) v = 0;
            }
        // Row 5 is not part of the file and is cleared when saving as well as when reading.
        p.rows[5].fill(0);
    }
    io(&SolarArea), io(&SolarAreaRoof), io(&Fob), io(&AntalImplementeringar);
    for (int a = 0; a <= 8; ++a)
        for (int b = 0; b <= 8; ++b) {
            // For each pair (a, b) the names of all positions come first and then that pair's
            // counter. Reading goes past them and leaves every entry at its default.
            for (int c = 1; c <= n + 1; ++c) {
                std::string name = Memory(c, a, b);
                io(&name);
                if (load) SetMemory(c, a, b, "0");
            }
            io(&tables_.memoryCounter(a, b));
            if (load) tables_.memoryCounter(a, b) = 0;
        }
    io(&BasKostnad);
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i <= n + 1; ++i) io(&tables_.solAreaTabell(k, i));
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g)
            io(&tables_.gruppText(k, g)), io(&gruppnamn_(k, g)), io(&gruppKostnad_(k, g)),
                io(&gruppKostnadsSort_(k, g));
    io(&AntalFixPlatser);
    bounded(AntalFixPlatser, -32768, 255, "fixed places");
    // When reading, the check above has already refused such a count. This one is for saving,
    // where bounded() does nothing.
    if (AntalFixPlatser > 255) throw RangeError("AntalFixPlatser");
    // The upper limit is included: a count of 2 files three pairs, 0 to 2, and a negative count
    // files none.
    for (int i = 0; i <= AntalFixPlatser; ++i) io(&tables_.fixPlats(i)), io(&tables_.fixÅtgärd(i));
    for (int i = 0; i <= 255; ++i) io(&tables_.calcPart(i));
}

namespace {

// The zones the measures are limited to, behind the template's content
// (its measure records have no place for them): the tag, a count, then
// (measure, row, column) of each chosen zone. Written only when a measure
// has chosen zones, so a template without them is the content alone.
constexpr std::string_view kZoneTag = "ZONVAL01";

// The choices are gathered first because their number is written ahead of them. Rows count from 0
// and columns from 1. One choice for measure 2, row 0, column 3 is written as the 8-byte tag, then
// 1, 2, 0, 3 as 16-bit numbers, 16 bytes in all.
void WriteZoneChoices(BinaryWriter& out, const TotalAnalysClass& a) {
    using M = TotalAnalysÅtgärdClass;
    std::vector<std::array<std::int16_t, 3>> entries;
    for (int i = 1; i <= a.AntalÅtgärder; ++i) {
        const M* m = a.ÅtgärdIfAny(i);
        if (!m) continue;
        for (int r = 0; r < M::kZoneRows; ++r)
            for (int c = 1; c <= M::kZoneColumns; ++c)
                if (m->ZonVal(r, c) != 0)
                    entries.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(r),
                                       static_cast<std::int16_t>(c)});
    }
    if (entries.empty()) return;
    out.bytes(kZoneTag);
    out.i16(static_cast<std::int16_t>(entries.size()));
    for (const auto& e : entries)
        for (std::int16_t v : e) out.i16(v);
}

// An older template ends with its content (or holds other bytes there):
// it reads with no zones. Entries outside the measures or the grid are dropped.
void ReadZoneChoices(BinaryReader& in, TotalAnalysClass& a) {
    // Old choices are cleared before the early returns below, so that a template without a zone
    // list really ends up with none.
    for (int i = 1; i <= a.AntalÅtgärder; ++i)
        if (a.ÅtgärdIfAny(i)) a.Åtgärd(i).ClearZoneChoices();
    if (in.remaining() < kZoneTag.size()) return;
    const std::size_t at = in.position();
    if (in.bytes(kZoneTag.size()) != kZoneTag) {
        // Bytes that are not the tag are handed back by restoring the position.
        in.seek(at);
        return;
    }
    const std::int16_t n = in.i16();
    // Each entry is three 16-bit numbers, 6 bytes, so a count of 4 needs at least 24 more bytes.
    // The check comes before the first entry is read.
    if (n < 0 || static_cast<std::size_t>(n) * 6 > in.remaining())
        throw WordedFormatError(11087, "The measure zone count %1 goes beyond the template.", {std::to_string(n)});
    for (int k = 0; k < n; ++k) {
        // The three values are read in the order written, as declarators in one declaration are
        // evaluated from left to right. They are read before the measure number is checked, so
        // that a skipped entry does not shift the next one.
        const int measure = in.i16(), row = in.i16(), column = in.i16();
        if (measure < 1 || measure > a.AntalÅtgärder) continue;
        if (a.ÅtgärdIfAny(measure)) a.Åtgärd(measure).SetZonVal(row, column, 1);
    }
}

}  // namespace

// The zone list must follow the content, because ReadZoneChoices looks for its tag where the
// content ends. Not const, since filing may fill empty slots.
Bytes TotalAnalysClass::TemplateBytes() {
    BinaryWriter out;
    ValueFile file(out);
    FileHandler(0, file, kTemplateVersion < kSubTypeNamesBefore);
    WriteZoneChoices(out, *this);
    return out.take();
}

void TotalAnalysClass::LoadTemplate(std::span<const std::uint8_t> bytes) {
    BinaryReader in(bytes.data(), bytes.size());
    ValueFile file(in);
    // Into a copy: a damaged zone list leaves this analysis as it was.
    TotalAnalysClass read(*this);
    // The flag for sub-type names must be the same expression as in TemplateBytes; otherwise every
    // field after the names would be read from the wrong place. The zone list is read next from
    // the same reader, which then stands just after the content.
    read.FileHandler(1, file, kTemplateVersion < kSubTypeNamesBefore);
    ReadZoneChoices(in, read);
    CopyOf(read);
}

// The template is complete in memory before the file is touched, so a count that cannot be saved
// leaves an existing file as it was.
void TotalAnalysClass::Save(const std::filesystem::path& path) { WriteFileAtomic(path, TemplateBytes()); }

// The second argument is 16u << 20, that is 16 MiB.
void TotalAnalysClass::load(const std::filesystem::path& path) { LoadTemplate(ReadFileBytes(path, 16u << 20)); }

void TotalAnalysClass::CopyOf(const TotalAnalysClass& other) {
    // Every field, the measures included, and the measures belong to this
    // analysis (a copy that left some out would lose them at OK).
    if (this == &other) return;
    *this = other;
    // The assignment has moved only the pointers that referred to the source; this loop claims the
    // remaining measures as well, slot 0 included.
    for (int i = 0; i <= kMaxMeasures; ++i)
        if (list_[static_cast<std::size_t>(i)]) list_[static_cast<std::size_t>(i)]->Parent = this;
}

// Removes measure i by copying each later one a step down. Deleting 2 of 4 copies 3 to 2 and 4 to
// 3, empties slot 4 and leaves a count of 3. The upward order matters, since each measure must be
// copied before it is overwritten. The objects stay in their slots, so a reference to a later slot
// now shows the next measure. A number outside the list is ignored.
void TotalAnalysClass::Deldata(int i) {
    if (i > AntalÅtgärder || i <= 0) return;
    for (int k = i; k < AntalÅtgärder; ++k) Åtgärd(k).CopyOf(Åtgärd(k + 1));
    list_[static_cast<std::size_t>(AntalÅtgärder)].reset();
    --AntalÅtgärder;
}

// Inserts a copy of measure i right after it. A number outside the list, or a full list, is
// ignored without notice.
void TotalAnalysClass::Clone(int i) {
    if (i > AntalÅtgärder || i <= 0 || AntalÅtgärder >= kMaxMeasures) return;
    ++AntalÅtgärder;
    // The new last slot needs a measure before the loop, as Åtgärd() throws on an empty one.
    list_[static_cast<std::size_t>(AntalÅtgärder)] = std::make_unique<TotalAnalysÅtgärdClass>();
    // Runs downwards so that no measure is overwritten before it has been moved. Cloning 2 of 3
    // copies 3 to 4 and then 2 to 3, which leaves the original in 2 and its copy in 3.
    for (int k = AntalÅtgärder; k >= i + 1; --k) Åtgärd(k).CopyOf(Åtgärd(k - 1));
}

// Converts a group's stored cost to kronor by its sort: 0 is kronor, 1 thousands, 2 millions, and
// any other value a cost per m² of the given area. A stored 50 gives 50 000 with sort 1, and 75
// 000 per m² with an area of 1500.
float TotalAnalysClass::GruppKostnadNorm(int kind, int g, float area) {
    const float c = GruppKostnad(kind, g);
    switch (GruppKostnadsSort(kind, g)) {
        case 0: return c;
        case 1: return c * 1000.0f;
        case 2: return c * 1000000.0f;
        default: return area * c;
    }
}

// The inverse of GruppKostnadNorm: it keeps the group's sort and stores the amount in that unit,
// so 250 000 kr with sort 2 is stored as 0.25. A new sort has to be added to both methods, or an
// amount would not come back as it was entered.
void TotalAnalysClass::SetGruppKostnadNorm(int kind, int g, float kr, float area) {
    float& c = GruppKostnad(kind, g);
    switch (GruppKostnadsSort(kind, g)) {
        case 0: c = kr; break;
        case 1: c = kr / 1000.0f; break;
        case 2: c = kr / 1000000.0f; break;
        default: c = area != 0 ? kr / area : 0; break;  // no area: no cost per m² to give
    }
}

}  // namespace kd7
