/*
 * Keeps the figures of a building's check against the Swedish building regulations (BBR) and words
 * the result for the user. What differs between editions sits in edition objects: SlotOf maps an
 * edition number to a slot, ensure creates the slot's object on first use, and inUse_ records the
 * chosen slot. An edition's Calc writes limits, pass flags and State into the check; the text
 * methods then read those fields together with the edition's named Begräns values, so they have to
 * run after the calculation. CheckPrior shares out solar-cell output, drawing down Solcell_Klass
 * and Behov and adding to Täckt, which makes the order of its calls matter.
 */
#include "model/regulation/BBR_Class.h"

#include "model/regulation/BBR22.h"
#include "model/regulation/BBR29.h"
#include "model/regulation/RegulationNames.h"

#include "base/FormatPattern.h"
#include "model/supply/PrimarEnergiUnits.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kd7 {

// ---- editions without rules ----

std::int16_t BBR_NoRules::ZonNr(std::string_view name) const {
    // Zones are numbered from 1 (zone I); a name that is a number stands for itself.
    const double v = Val(name);
    // The upper bound keeps the cast within std::int16_t. The cast cuts decimals, so 2.7 gives
    // zone 2; a value below 1 or above 32767 gives zone 1.
    return v >= 1 && v <= 32767 ? static_cast<std::int16_t>(v) : 1;
}

std::string BBR_NoRules::ZonNamn(int nr) const { return "Zon " + std::to_string(nr); }

// Types count from 1 here, one higher than the indices of RegulationBuildingIndexOfKind, where
// "Lokal" is 2. An unknown number is printed rather than refused.
std::string BBR_NoRules::BuildNamn(int nr) const {
    switch (nr) {
        case 1: return "Småhus";
        case 2: return "Flerbostadshus";
        case 3: return "Lokal";
        default: return "Byggnadstyp:" + std::to_string(nr);
    }
}

// Touches limits, pass flags and State and nothing else, so the building's measured values in the
// check survive a calculation with an edition that has no rules.
void BBR_NoRules::Calc(BBR_Class& check) {
    // No limits and no verdict: the limits stay "no requirement" and no
    // pass flag is raised.
    check.SpecifikEnergi_Max = 9999;
    check.SpecifikEnergi_Max_UtanTillägg = 9999;
    check.UM_Max = 9999;
    check.Effekt_MaxInstallerad = 9999;
    check.Effekt_MaxInstallerad_UtanTillägg = 9999;
    check.Energi_Ok = false;
    check.Effekt_Ok = false;
    check.UM_Godkänd = false;
    const std::int16_t v = version_;
    // ensure creates this class for the slots 25 to 28, which gives NoRulesKnown. The other state
    // needs an object built with a number outside that range, for example one handed to
    // InstallEdition.
    check.State = v >= 25 && v <= 28 ? BBR_State::NoRulesKnown : BBR_State::RulesNotBuilt;
}

// ---- construction ----

BBR_Class::BBR_Class() {
    // The slots S30 and S31 stay empty here and are filled by ensure when edition 30, or one of 31
    // to 33, is first asked for.
    for (Slot s : {S16, S19, S22, S25, S26, S27, S28, S29}) ensure(s);
    // The field defaults first, then the new check's edition: a new check is
    // edition 28 in its field as in its edition object, so that a new
    // project saved and opened again stays 28 (`reset` alone sets 26).
    reset();
    Version = 28;
    inUse_ = start_ = S28;
    // reset leaves StartVersion, inUse_ and start_ alone, so the constructor has to give them
    // their values itself.
    StartVersion = 28;
}

// Deep copy: each filled slot is cloned, so a copied check can change its edition objects without
// touching the original's. Empty slots stay empty and are filled on demand in the copy.
BBR_Class::EditionSlots::EditionSlots(const EditionSlots& o) {
    for (std::size_t i = 0; i < o.objects.size(); ++i)
        if (o.objects[i]) objects[i] = o.objects[i]->Clone();
}

BBR_Class::EditionSlots& BBR_Class::EditionSlots::operator=(const EditionSlots& o) {
    // The full copy is made first and then moved in, so an exception from Clone leaves the target
    // as it was. The line relies on the class having a move assignment; without one the temporary
    // would bind to this same operator and recurse without end.
    if (this != &o) *this = EditionSlots(o);
    return *this;
}

// Compares by value and exactly, with no tolerance for the floating-point fields, so a NaN in one
// of them makes a check unequal even to itself. The list is kept by hand: a new field that is not
// added here will not count as a difference. The edition objects are not compared, just which
// slots inUse_ and start_ name.
bool BBR_Class::operator==(const BBR_Class& o) const {
    const bool fields =
        KylUppräkning == o.KylUppräkning &&
        StartVersion == o.StartVersion &&
        Primärenergifaktor_OrtKvot == o.Primärenergifaktor_OrtKvot &&
        Viktningsfaktor_OrtKvot == o.Viktningsfaktor_OrtKvot &&
        FileVersion == o.FileVersion &&
        BenVersion == o.BenVersion &&
        Kylmultiplikator_Eluppvärmd == o.Kylmultiplikator_Eluppvärmd &&
        Kylmultiplikator_EjEluppvärmd == o.Kylmultiplikator_EjEluppvärmd &&
        Kylmultiplikator == o.Kylmultiplikator &&
        A_Temp == o.A_Temp &&
        A_Temp_ÖverGräns == o.A_Temp_ÖverGräns &&
        Byggnads_Index == o.Byggnads_Index &&
        Byggnads_Kod == o.Byggnads_Kod &&
        Effekt_ÄrVärde == o.Effekt_ÄrVärde &&
        Effekt_MaxInstallerad == o.Effekt_MaxInstallerad &&
        Effekt_MaxInstallerad_Auto == o.Effekt_MaxInstallerad_Auto &&
        Effekt_MaxInstallerad_Eget == o.Effekt_MaxInstallerad_Eget &&
        Effekt_MaxInstallerad_Godkänd == o.Effekt_MaxInstallerad_Godkänd &&
        Effekt_MaxInstallerad_UtanTillägg == o.Effekt_MaxInstallerad_UtanTillägg &&
        Effekt_Ok == o.Effekt_Ok &&
        ElUppvärmt == o.ElUppvärmt &&
        ElUppvärmt_Auto == o.ElUppvärmt_Auto &&
        ElUppvärmt_Effekt == o.ElUppvärmt_Effekt &&
        Energi == o.Energi &&
        Energi_Ok == o.Energi_Ok &&
        Primärenergifaktor_Ort == o.Primärenergifaktor_Ort &&
        Viktningsfaktor_Ort == o.Viktningsfaktor_Ort &&
        Primärenergifaktor_Kyla == o.Primärenergifaktor_Kyla &&
        Viktningsfaktor_Kyla == o.Viktningsfaktor_Kyla &&
        Primärenergifaktor_Kyla_Disp == o.Primärenergifaktor_Kyla_Disp &&
        Viktningsfaktor_Kyla_Disp == o.Viktningsfaktor_Kyla_Disp &&
        Primärenergifaktor_FastEl == o.Primärenergifaktor_FastEl &&
        Viktningsfaktor_FastEl == o.Viktningsfaktor_FastEl &&
        Byggnadens_primärenergital == o.Byggnadens_primärenergital &&
        Fastighetsel_Maskiner == o.Fastighetsel_Maskiner &&
        Fastighetsel_Maskiner_Andel == o.Fastighetsel_Maskiner_Andel &&
        Fastighetsel_Maskiner_ÄrVärde == o.Fastighetsel_Maskiner_ÄrVärde &&
        Fastighetsel_Belysning == o.Fastighetsel_Belysning &&
        Fastighetsel_Belysning_Andel == o.Fastighetsel_Belysning_Andel &&
        Fastighetsel_Belysning_ÄrVärde == o.Fastighetsel_Belysning_ÄrVärde &&
        Fastighetsel_Extra == o.Fastighetsel_Extra &&
        Fastighetsel_Extra_Andel == o.Fastighetsel_Extra_Andel &&
        Fastighetsel_Extra_ÄrVärde == o.Fastighetsel_Extra_ÄrVärde &&
        Fastighetsel_Solceller_ÄrVärde_Tot == o.Fastighetsel_Solceller_ÄrVärde_Tot &&
        Fastighetsel_Solceller_ÄrVärde_Bel == o.Fastighetsel_Solceller_ÄrVärde_Bel &&
        Fastighetsel_Solceller_ÄrVärde_Aux == o.Fastighetsel_Solceller_ÄrVärde_Aux &&
        Fastighetsel_Solceller_ÄrVärde_Ext == o.Fastighetsel_Solceller_ÄrVärde_Ext &&
        Fastighetsel_Solceller_ÄrVärde_Fan == o.Fastighetsel_Solceller_ÄrVärde_Fan &&
        Fastighetsel_Fläktar_ÄrVärde == o.Fastighetsel_Fläktar_ÄrVärde &&
        Kyla_Kylmask_Air_ÄrVärde == o.Kyla_Kylmask_Air_ÄrVärde &&
        Kyla_Kylmask_Air_ÄrVärde_Komp == o.Kyla_Kylmask_Air_ÄrVärde_Komp &&
        Kyla_Kylmask_Water_ÄrVärde == o.Kyla_Kylmask_Water_ÄrVärde &&
        Kyla_Kylmask_Water_ÄrVärde_Komp == o.Kyla_Kylmask_Water_ÄrVärde_Komp &&
        Fastighetsel_ÄrVärde == o.Fastighetsel_ÄrVärde &&
        Fastighetsel_ÄrVärde_Korr == o.Fastighetsel_ÄrVärde_Korr &&
        Brukarel_Maskiner_ÄrVärde == o.Brukarel_Maskiner_ÄrVärde &&
        Brukarel_Belysning_ÄrVärde == o.Brukarel_Belysning_ÄrVärde &&
        Brukarel_Extra_ÄrVärde == o.Brukarel_Extra_ÄrVärde &&
        Brukarel_ÄrVärde == o.Brukarel_ÄrVärde &&
        Brukarel_Solceller_ÄrVärde_Tot == o.Brukarel_Solceller_ÄrVärde_Tot &&
        Brukarel_Solceller_ÄrVärde_Bel == o.Brukarel_Solceller_ÄrVärde_Bel &&
        Brukarel_Solceller_ÄrVärde_Aux == o.Brukarel_Solceller_ÄrVärde_Aux &&
        Brukarel_Solceller_ÄrVärde_Ext == o.Brukarel_Solceller_ÄrVärde_Ext &&
        Fastighetsel_Sort == o.Fastighetsel_Sort &&
        Fjärrkyla_ÄrVärde == o.Fjärrkyla_ÄrVärde &&
        Frikyla_ÄrVärde == o.Frikyla_ÄrVärde &&
        Help == o.Help &&
        Kylenergi_ÄrVärde == o.Kylenergi_ÄrVärde &&
        Kylenergi_ÄrVärde_Korr == o.Kylenergi_ÄrVärde_Korr &&
        Kylenergi_ÄrVärde_SubKorr == o.Kylenergi_ÄrVärde_SubKorr &&
        Kyla_Solceller_ÄrVärde == o.Kyla_Solceller_ÄrVärde &&
        Kyla_Solceller_ÄrVärde_Komp == o.Kyla_Solceller_ÄrVärde_Komp &&
        Kyla_Solceller_ÄrVärde_SubKomp == o.Kyla_Solceller_ÄrVärde_SubKomp &&
        Luftflöde_ÄrVärde == o.Luftflöde_ÄrVärde &&
        Luftflöde_Övergräns == o.Luftflöde_Övergräns &&
        Luftflöde_Auto == o.Luftflöde_Auto &&
        Luftflöde_DVUT_ÄrVärde == o.Luftflöde_DVUT_ÄrVärde &&
        Luftflöde_DVUT_Övergräns == o.Luftflöde_DVUT_Övergräns &&
        Luftflöde_DVUT_Auto == o.Luftflöde_DVUT_Auto &&
        Luftflöde_DVUT_Eget == o.Luftflöde_DVUT_Eget &&
        Luftflöde_DVUT_tillskott == o.Luftflöde_DVUT_tillskott &&
        Luftflöde_Eget == o.Luftflöde_Eget &&
        Luftflöde_Tillskott == o.Luftflöde_Tillskott &&
        Luftflöde_Typ == o.Luftflöde_Typ &&
        Luftläckage_Max == o.Luftläckage_Max &&
        NormalStorlek == o.NormalStorlek &&
        NormalStorlek_Auto == o.NormalStorlek_Auto &&
        Solceller_ÄrVärde == o.Solceller_ÄrVärde &&
        Solceller_Tot_ÄrVärde == o.Solceller_Tot_ÄrVärde &&
        Solceller_Export_ÄrVärde == o.Solceller_Export_ÄrVärde &&
        SolcellerUtanTimvärden == o.SolcellerUtanTimvärden &&
        Solfångare_ÄrVärde == o.Solfångare_ÄrVärde &&
        SpecifikEnergi_ÄrVärde == o.SpecifikEnergi_ÄrVärde &&
        SpecifikEnergi_Max == o.SpecifikEnergi_Max &&
        SpecifikEnergi_Max_UtanTillägg == o.SpecifikEnergi_Max_UtanTillägg &&
        UM_Ärvärde == o.UM_Ärvärde &&
        UM_Godkänd == o.UM_Godkänd &&
        UM_Max == o.UM_Max &&
        Värme_ÄrVärde == o.Värme_ÄrVärde &&
        Värme_ÄrVärde_Korr == o.Värme_ÄrVärde_Korr &&
        Värme_FrånSolceller_ÄrVärde == o.Värme_FrånSolceller_ÄrVärde &&
        Värme_Köpt_ÄrVärde == o.Värme_Köpt_ÄrVärde &&
        Värme_Radiator_ÄrVärde == o.Värme_Radiator_ÄrVärde &&
        Värme_Varmvatten_ÄrVärde == o.Värme_Varmvatten_ÄrVärde &&
        Värme_Ventilation_ÄrVärde == o.Värme_Ventilation_ÄrVärde &&
        Version == o.Version &&
        Version_Index == o.Version_Index &&
        Version_Nr == o.Version_Nr &&
        zon == o.zon &&
        Zon_Auto == o.Zon_Auto &&
        Kyla_Kylmask_Water_Solceller_ÄrVärde == o.Kyla_Kylmask_Water_Solceller_ÄrVärde &&
        Kyla_Kylmask_Air_Solceller_ÄrVärde == o.Kyla_Kylmask_Air_Solceller_ÄrVärde &&
        Värmeel_Solceller_ÄrVärde == o.Värmeel_Solceller_ÄrVärde &&
        Atemp_LägenhetMax == o.Atemp_LägenhetMax &&
        TillLägg_Flöde_Energi == o.TillLägg_Flöde_Energi &&
        TillLägg_Area_Energi == o.TillLägg_Area_Energi &&
        TillLägg_Flöde_Effekt == o.TillLägg_Flöde_Effekt &&
        TillLägg_Area_Effekt == o.TillLägg_Area_Effekt;
    // The tables, texts and per-carrier figures are looked at last: && skips them as soon as a
    // plain field differs.
    return fields && BEN == o.BEN && State == o.State && OrtUtanFaktor == o.OrtUtanFaktor && IngenOrtsfaktor == o.IngenOrtsfaktor &&
           EnheterUtanFaktor == o.EnheterUtanFaktor && OrtMedFaktor == o.OrtMedFaktor &&
           EnergiPerBärare == o.EnergiPerBärare && AndelPerBärare == o.AndelPerBärare &&
           FaktorPerBärare == o.FaktorPerBärare && Solcell_Klass == o.Solcell_Klass &&
           Behov == o.Behov && Behov_Summa == o.Behov_Summa && Täckt == o.Täckt &&
           Solcell_Produktion_Summa == o.Solcell_Produktion_Summa && pe_ == o.pe_ && peTot_ == o.peTot_ && w_ == o.w_ &&
           wTot_ == o.wTot_ && inUse_ == o.inUse_ && start_ == o.start_;
}

// Sets the plain input and result fields back to their defaults. It does not touch the edition
// objects, inUse_, start_, StartVersion, State, or the tables Behov, Täckt and Solcell_Klass, so a
// caller that wants a check as good as new has more to set than this, as the constructor shows.
void BBR_Class::reset() {
    A_Temp = A_Temp_ÖverGräns = TillLägg_Area_Effekt = 0;
    Byggnads_Index = 1;
    Byggnads_Kod = 0;
    Effekt_ÄrVärde = Effekt_MaxInstallerad = Effekt_MaxInstallerad_Eget = 0;
    Effekt_MaxInstallerad_Godkänd = Effekt_MaxInstallerad_UtanTillägg = 0;
    Effekt_MaxInstallerad_Auto = 1;
    Effekt_Ok = false;
    ElUppvärmt = 0;
    ElUppvärmt_Auto = 1;
    ElUppvärmt_Effekt = Energi = 0;
    Energi_Ok = false;
    Fastighetsel_Maskiner = Fastighetsel_Maskiner_Andel = Fastighetsel_Maskiner_ÄrVärde = 0;
    Fastighetsel_Belysning = Fastighetsel_Belysning_Andel = Fastighetsel_Belysning_ÄrVärde = 0;
    Fastighetsel_Extra = Fastighetsel_Extra_Andel = Fastighetsel_Extra_ÄrVärde = 0;
    Fastighetsel_Fläktar_ÄrVärde = Kyla_Kylmask_Air_ÄrVärde = Kyla_Kylmask_Water_ÄrVärde = 0;
    Fastighetsel_ÄrVärde = 0;
    Fastighetsel_Sort = 0;
    Fjärrkyla_ÄrVärde = 0;
    Help = 0;
    Kylenergi_ÄrVärde = 0;
    Luftflöde_ÄrVärde = Luftflöde_Övergräns = 0;
    Luftflöde_Auto = 1;
    Luftflöde_DVUT_ÄrVärde = Luftflöde_DVUT_Övergräns = 0;
    Luftflöde_DVUT_Auto = 1;
    Luftflöde_DVUT_Eget = Luftflöde_DVUT_tillskott = Luftflöde_Eget = Luftflöde_Tillskott = 0;
    Luftflöde_Typ = 0;
    Luftläckage_Max = 0;
    NormalStorlek = 0;
    NormalStorlek_Auto = 1;
    Solceller_ÄrVärde = Solfångare_ÄrVärde = 0;
    SpecifikEnergi_ÄrVärde = SpecifikEnergi_Max = SpecifikEnergi_Max_UtanTillägg = 0;
    UM_Ärvärde = UM_Max = 0;
    UM_Godkänd = false;
    Värme_ÄrVärde = Värme_Köpt_ÄrVärde = Värme_Radiator_ÄrVärde = 0;
    Värme_Varmvatten_ÄrVärde = Värme_Ventilation_ÄrVärde = 0;
    // Changes the number but not the edition object in use. A caller that needs the two to agree
    // has to set Version and select the slot afterwards.
    Version = 26;
    Version_Index = Version_Nr = 0;
    // Zones are numbered from 1, so the default is a real zone, the same one that
    // BBR_NoRules::ZonNr falls back to.
    zon = 1;
    Zon_Auto = 1;
}

// ---- editions ----

std::optional<BBR_Class::Slot> BBR_Class::SlotOf(int v) {
    // Every edition below 19 shares the object of 16.
    if (v < 19) return S16;
    // Has to come before the switch, whose default would otherwise give 34 and later the object of
    // 31. There is no lower bound: 0 and negative numbers have already gone to S16.
    if (v > 33) return std::nullopt;
    // The two ranges take in the editions without an object of their own: 20 and 21 use that of
    // 19, and 23 and 24 that of 22.
    if (v <= 21) return S19;
    if (v <= 24) return S22;
    switch (v) {
        case 25: return S25;
        case 26: return S26;
        case 27: return S27;
        case 28: return S28;
        case 29: return S29;
        case 30: return S30;
        default: return S31;  // 31, 32, 33
    }
}

// Gives the first edition a slot stands for, so it does not undo SlotOf: 24 goes to S22, and S22
// comes back as 22. The array is indexed by the enumerator and has to follow the order of Slot.
std::int16_t BBR_Class::SlotVersion(Slot s) {
    static constexpr std::array<std::int16_t, kSlots> v{16, 19, 22, 25, 26, 27, 28, 29, 30, 31};
    return v.at(s);
}

// Creates the slot's object when it is empty and otherwise returns the one there, so changes made
// to an edition object last when the user switches away and back. The reference is good until the
// slot gets another object, as in InstallEdition or an assignment of the whole check.
BBR_Edition& BBR_Class::ensure(Slot s) {
    auto& e = editions_.objects.at(s);
    if (!e) {
        switch (s) {
            case S16: e = std::make_unique<BBR16>(); break;
            case S19: e = std::make_unique<BBR19>(); break;
            case S22: e = std::make_unique<BBR22>(); break;
            // 29, 30 and 31 (serving 31 to 33) have objects, and so factor
            // tables, of their own.
            case S29: e = std::make_unique<BBR29>(29); break;
            case S30: e = std::make_unique<BBR29>(30); break;
            case S31: e = std::make_unique<BBR29>(31); break;
            // 25 to 28: no rules known.
            default: e = std::make_unique<BBR_NoRules>(SlotVersion(s)); break;
        }
    }
    return *e;
}

// Selects the edition object without writing the field Version; SET_BBR_VersionfromText sets both.
void BBR_Class::SetVersion(int v, UserDialogs& ui, const Texts& texts) {
    const std::optional<Slot> s = SlotOf(v);
    if (!s) {
        // A number above 33 is reported and the earlier choice stays in force, so the check still
        // has an edition object to work with.
        ui.message(TextWith(texts, 11608, "Cant use version : %1", {std::to_string(v)}));
        return;
    }
    // Fill the slot before choosing it, so that inUse_ does not point at an empty one.
    ensure(*s);
    inUse_ = *s;
}

// Lets a caller reach an edition without selecting it: inUse_ is unchanged. It may create the
// object, and gives null for numbers above 33. The check keeps ownership, so the pointer must not
// be deleted or kept past a replacement of the slot.
const BBR_Edition* BBR_Class::EditionObject(int v) {
    const auto s = SlotOf(v);
    return s ? &ensure(*s) : nullptr;
}

// Takes ownership of the object, files it under the number it reports itself and selects it. The
// previous object of that slot is destroyed, also for the other editions it served: one reporting
// 24 replaces the object used for 22 and 23 as well. The field Version is left to the caller.
void BBR_Class::InstallEdition(std::unique_ptr<BBR_Edition> e) {
    // A null pointer is tested before Version() is called and ends in the same exception as a
    // number without a slot, shown there as a dash.
    const auto s = e ? SlotOf(e->Version()) : std::nullopt;
    if (!s) throw WordedRangeError(11766, "The regulation edition %1 has no place among the editions.",
                                   {e ? std::to_string(e->Version()) : std::string("–")});
    editions_.objects.at(*s) = std::move(e);
    inUse_ = *s;
}

// The number must have a blank on both sides, so that the 20 inside a year such as 2020 does not
// count as edition 20. With several matches the lowest wins: " 21 22 " gives 21.
std::int16_t BBR_Class::Get_BBR_VersionfromText(std::string_view text) {
    for (int v = 15; v <= 33; ++v)
        if (text.find(" " + std::to_string(v) + " ") != std::string_view::npos) return static_cast<std::int16_t>(v);
    // Text without a number from 15 to 33 between blanks is taken as edition 24 and raises no
    // error.
    return 24;
}

// The number found lies between 15 and 33, so SetVersion has a slot for it and its refusal message
// cannot appear from here. Version keeps the exact edition while inUse_ gets the shared slot: for
// 24 they become 24 and S22.
void BBR_Class::SET_BBR_VersionfromText(std::string_view text, UserDialogs& ui) {
    Version = Get_BBR_VersionfromText(text);
    SetVersion(Version, ui);
}

// Edition 15 gives an empty name, while numbers without an entry, such as 17, 18 and 23, give
// "Okänd version". A caller that joins the name into a sentence has to expect both.
std::string BBR_Class::VersionsNamnOf(int v) {
    switch (v) {
        case 15: return {};
        case 16: return "SVERIGE BBR 16(2010)";
        case 19: return "SVERIGE BBR 19(2011)";
        case 20: return "SVERIGE BBR 20(2013)";
        case 21: return "SVERIGE BBR 21(2014)";
        case 22: return "SVERIGE BBR 22(2015)";
        case 24: return "SVERIGE BBR 24(2016)";
        case 25: return "SVERIGE BBR 25(2017)";
        case 26: return "SVERIGE BBR 26(2018)";
        case 27: return "SVERIGE BBR 27(2019)";
        case 28: return "SVERIGE BBR 28(2019)";
        case 29: return "SVERIGE BBR 29(2020)";
        case 30: return "SVERIGE BBR 30(2021)";
        case 31: return "SVERIGE BBR 31(2022)";
        case 32: return "SVERIGE BBR 32(2023)";
        case 33: return "SVERIGE BBR 33(2024)";
        default: return "Okänd version";
    }
}

// The code is the one BuildingCode puts together: hundreds for the building type, tens for normal
// size, units for electric heating. For type 3 the size makes no difference to the name, which is
// why 300 and 310 share one.
std::string BBR_Class::ByggnadsNamn(int code) {
    switch (code) {
        case 100: return "Hus mindre än 50m²";
        case 101: return "Hus mindre än 50m², Eluppvärmt";
        case 110: return "Småhus";
        case 111: return "Småhus, Eluppvärmt";
        case 200: return "Flerbostadshus med små lägenheter";
        case 201: return "Flerbostadshus med små lägenheter, Eluppvärmt";
        case 210: return "Flerbostadshus";
        case 211: return "Flerbostadshus, Eluppvärmt";
        case 300: case 310: return "Lokal";
        case 301: case 311: return "Lokal, Eluppvärmt";
        default: return "Byggnadstyp:" + std::to_string(code);
    }
}

// Type digit 2, NormalStorlek 1 and ElUppvärmt 1 give 200 + 10 + 1 = 211, "Flerbostadshus,
// Eluppvärmt" in ByggnadsNamn. This holds as long as the last two fields are 0 or 1; a larger
// value would run into the next digit. The code is returned and not stored in Byggnads_Kod.
std::int16_t BBR_Class::BuildingCode() const {
    return CInt(VERSIONSDATA().BuildingTypeDigit(Byggnads_Index) * 100.0 + NormalStorlek * 10.0 + ElUppvärmt);
}

std::string BBR_Class::StateText() const {
    // This is the number of the object that does the work, which can differ from the field
    // Version. With 24 served by the object of 22 the text begins "edition 22 (SVERIGE BBR
    // 22(2015), for edition 24): ".
    const int v = VERSIONSDATA().Version();
    std::string t = "edition " + std::to_string(v) + " (" + VersionsNamnOf(v);
    // An edition served by the object of an earlier one (24 by 22, 32 and 33
    // by 31) is named too, so that the chosen edition can be read.
    if (Version != v && SlotOf(Version) && SlotOf(Version) == SlotOf(v)) t += ", for edition " + std::to_string(Version);
    t += "): ";
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when BBR_State grows.
    switch (State) {
        case BBR_State::NotCalculated: t += "not calculated"; break;
        case BBR_State::NoFloorArea: t += "no floor area, no verdict"; break;
        case BBR_State::NoHeatSupply: t += "no heat supply, no verdict"; break;
        case BBR_State::NoRulesKnown:
            t += "no rules known for this edition (no limits, no verdict); editions with rules: 15-24, 29-33";
            break;
        case BBR_State::RulesNotBuilt: t += "the rules of this edition are not in the program yet (no limits, no verdict)"; break;
        case BBR_State::FactorMissing:
            t += "geographic factor missing, no verdict on the primary-energy number and the installed power";
            break;
        case BBR_State::FuelWithoutFactor:
            t += "no verdict on the primary-energy number: no weighting factor for the fuel of " + EnheterUtanFaktor;
            break;
        case BBR_State::Checked:
            t += std::string("checked, energy requirement ") + (Energi_Ok ? "met" : "not met");
            break;
    }
    // The two notes about the site are added whatever the state, since they can matter beside a
    // verdict as well as in place of one.
    if (!OrtUtanFaktor.empty()) t += "; the site " + OrtUtanFaktor + " has no geographic factor";
    if (IngenOrtsfaktor) t += "; no site factor applied (the climate is no standard-climate site)";
    return t;
}

// ---- carriers ----

namespace {
// One fuel: its printed name and the number of the energy carrier it counts as. The carrier number
// is itself a row number in kFuels.
struct FuelRow {
    const char* name;
    std::int16_t carrier;
};
// The row position is the fuel number, so rows must not be moved or removed. Rows 0 to 6 are the
// carriers and point to themselves; later rows point back to one of them. Fuel 13 (peat) counts as
// 4, "BIOBRÄNSLE", and fuel 20 (coal) as 5, "OLJA".
constexpr std::array<FuelRow, 23> kFuels{{
    {"INGET BRÄNSLE", 0}, {"EL", 1}, {"FJÄRRVÄRME", 2}, {"FJÄRRKYLA", 3}, {"BIOBRÄNSLE", 4}, {"OLJA", 5},
    {"GAS", 6}, {"GASOL", 6}, {"NATURGAS", 6}, {"STADSGAS", 6}, {"PELLETS (LUFTTORKAD, 1TON=1,5M³)", 4},
    {"FLIS, STJÄLPT MÅTT LUFTTORKAT (30*2)", 4}, {"FLIS, STJÄLPT MÅTT FÄRSK (50*2)", 4},
    {"TORV, FUKTHALT 50*2 (LUFTTORKAT)", 4}, {"KÄRNBRÄNSLE", 1}, {"ELDNINGSOLJA (E1)", 5},
    {"ELDNINGSOLJA (E2)", 5}, {"ELDNINGSOLJA (E3)", 5}, {"ELDNINGSOLJA (E4)", 5}, {"ELDNINGSOLJA (E5)", 5},
    {"STENKOL", 5}, {"KOKS", 5}, {"VED", 4},
}};
std::string InvalidFuel(std::int16_t fuel, const Texts& texts) {
    return TextWith(texts, 11600, "Bränsle %1 är ej giltigt!", {std::to_string(fuel)});
}
}  // namespace

// The parameter is both input and output: a number outside the table is set to 0, "INGET BRÄNSLE",
// and the error text is returned in place of a name. The caller sees the failure by the changed
// number.
std::string BBR_Class::Get_FuelName(std::int16_t& fuel, const Texts& texts) {
    if (fuel < 0 || fuel >= static_cast<std::int16_t>(kFuels.size())) {
        // The text is built before the number is cleared, because it quotes the wrong number.
        std::string text = InvalidFuel(fuel, texts);
        fuel = 0;
        return text;
    }
    return kFuels[static_cast<std::size_t>(fuel)].name;
}

// An empty result means the fuel number is invalid, which is not the same as carrier 0, the valid
// answer for "INGET BRÄNSLE".
std::optional<std::int16_t> BBR_Class::CarrierOfFuel(std::int16_t fuel) {
    if (fuel < 0 || fuel >= static_cast<std::int16_t>(kFuels.size())) return std::nullopt;
    return kFuels[static_cast<std::size_t>(fuel)].carrier;
}

// Looks up twice in the same table: fuel 15 has carrier 5, and row 5 is named "OLJA". Unlike
// Get_FuelName it takes the number by value and does not correct it for the caller.
std::string BBR_Class::Get_Fuel_BBR(std::int16_t fuel, const Texts& texts) {
    const auto c = CarrierOfFuel(fuel);
    if (!c) return InvalidFuel(fuel, texts);
    // Get_FuelName needs a variable it may write to. Carriers in the table run from 0 to 6, so its
    // correction to 0 does not come into play here.
    std::int16_t carrier = *c;
    return Get_FuelName(carrier, texts);
}

// Turns a heat part number, 0 to 4, into an index. The test has to come before the cast, which
// would make a huge index of a negative number.
std::size_t BBR_Class::part(int i) {
    if (i < 0 || i > 4) throw WordedRangeError(11765, "Subscript out of range: heat part %1", {std::to_string(i)});
    return static_cast<std::size_t>(i);
}

// ---- property electricity ----

namespace {
// The fraction of a use that counts as property electricity. With a sort other than 0 the user's
// percentage applies as entered: 30 gives 0.3, with no limit. With sort 0 an entered amount is set
// against the calculated one.
float Andelskvot(std::int16_t sort, float entered, float share, float resultKWh) {
    if (sort != 0) return share / 100.0f;
    // A calculated use of practically zero gives 0 instead of a division by zero.
    float q = std::fabs(resultKWh) > 1e-10f ? entered / resultKWh : 0.0f;
    // No more than the whole calculated use can count: 500 kWh entered against 400 calculated
    // gives 1, not 1.25.
    return q > 1 ? 1.0f : q;
}
}  // namespace

// The three quotients share Fastighetsel_Sort, so the choice between amounts and percentages
// applies to machines, lighting and extra together.
float BBR_Class::Fastighetsel_Maskiner_Andelskvot(float auxKWh) const {
    return Andelskvot(Fastighetsel_Sort, Fastighetsel_Maskiner, Fastighetsel_Maskiner_Andel, auxKWh);
}
float BBR_Class::Fastighetsel_Belysning_Andelskvot(float lightKWh) const {
    return Andelskvot(Fastighetsel_Sort, Fastighetsel_Belysning, Fastighetsel_Belysning_Andel, lightKWh);
}
float BBR_Class::Fastighetsel_Extra_Andelskvot(float extraKWh) const {
    return Andelskvot(Fastighetsel_Sort, Fastighetsel_Extra, Fastighetsel_Extra_Andel, extraKWh);
}

// ---- areas and flows ----

float BBR_Class::Get_A_Temp_ÖverGräns(float a) { return a <= 130 ? 0.0f : a - 130.0f; }

// The part of the flow above 0.35 l/s·m², at or below which it is 0. A cap other than 0 stops it
// at 0.65, the same as counting the flow up to 1.0: a flow of 1.33 gives 0.65 with the cap and
// 0.98 without.
float BBR_Class::Get_ÖverLuftflöde(float flow, int cap) {
    float over = flow <= 0.35f ? 0.0f : flow - 0.35f;
    if (cap != 0 && over > 0.65f) over = 0.65f;
    return over;
}

// ---- explanation texts ----

std::string BBR_Class::Siff_3(double x, char d) {
    // The range is chosen by size alone, while the sign is kept by formatting x itself.
    const double a = std::fabs(x);
    // Zero has to leave here, since the next branch takes its logarithm.
    if (a <= 0) return "0";
    if (a <= 0.001) {
        // "#e+#": the significant digits of the mantissa, no leading zero.
        int e = static_cast<int>(std::floor(std::log10(a)));
        // 0.0005 has exponent -4 and mantissa 5, and is written "5e-4".
        double m = x / std::pow(10.0, e);
        // Rounding can lift the mantissa to 10: 0.00096 gives 9.6 with exponent -4, which would
        // print as "10e-4". Dividing by ten and raising the exponent makes it "1e-3".
        if (std::fabs(std::round(m)) >= 10) m /= 10, ++e;
        return FormatPattern(std::round(m), "0", d) + "e" + (e < 0 ? "-" : "+") + std::to_string(std::abs(e));
    }
    // From here to 10000 the decimals shrink as the number grows: 0.05 gives "0.050", 5.678 gives
    // "5.68" and 56.78 gives "56.8" when d is a point.
    if (a <= 0.1) return FormatPattern(x, "0.000", d);
    if (a <= 10) return FormatPattern(x, "0.00", d);
    if (a <= 100) return FormatPattern(x, "0.0", d);
    if (a <= 10000) return FormatPattern(x, "0", d);
    // "000E000": three integer digits of mantissa, at least three exponent digits.
    int e = static_cast<int>(std::floor(std::log10(a))) - 2;
    // 12345 has exponent 4 - 2 = 2 and mantissa 123, and is written "123E002".
    double m = std::round(x / std::pow(10.0, e));
    // The same carry as above, for three digits: 99960 rounds to 1000 with exponent 2 and becomes
    // 100 with exponent 3, "100E003".
    if (std::fabs(m) >= 1000) m = std::round(m / 10), ++e;
    std::string exp = std::to_string(std::abs(e));
    while (exp.size() < 3) exp.insert(0, "0");
    return FormatPattern(m, "000", d) + "E" + (e < 0 ? "-" : "") + exp;
}

// Prints a flow with the fewest decimals that still show it above 0.35, so that a text about an
// addition does not quote a flow that seems to earn none. 0.353 would read 0.35 with two decimals
// and is printed as "0.353"; 1.2 is printed as "1.20". Flows at or below the threshold get two
// decimals.
std::string BBR_Class::FlödeText(double flow, char d) {
    // The additions are for the part above 0.35 l/s·m² (Get_ÖverLuftflöde).
    // The check compares with the single-precision 0.35, the printed
    // figure reads against the decimal one.
    constexpr double threshold = 0.35f, printed = 0.35;
    // The pattern and the scale have to match, because the scale does the rounding that the
    // pattern will print. Four decimals are the last resort and are used even when the figure
    // still reads 0.3500.
    static constexpr std::pair<const char*, double> kPlaces[] = {{"0.00", 100}, {"0.000", 1000}, {"0.0000", 10000}};
    for (const auto& [pattern, scale] : kPlaces)
        if (flow <= threshold || std::round(flow * scale) / scale > printed + 1e-9 || scale == 10000)
            return FormatPattern(flow, pattern, d);
    // Not reached, as the last place in the table returns in every case.
    return {};
}

// The sign of a carries the direction of the comparison and its size the threshold: -0.35 with b =
// 0.5 reads " större än 0.35 (0.50)", +0.35 reads " mindre än". The leading blank lets
// FlowSentence append the result straight after its phrase.
std::string BBR_Class::KodText(double a, double b, char d, const Texts& texts) {
    // The thresholds are single-precision table values: written with the
    // digits they hold ("0.35", not "0.349999994039536").
    const std::string limit = GeneralText(static_cast<float>(std::fabs(a)), d);
    if (a < 0) return TextWith(texts, 11629, " större än %1 (%2)", {limit, Siff_3(b, d)});
    return TextWith(texts, 11630, " mindre än %1 (%2)", {limit, Siff_3(b, d)});
}

namespace {
// The limits' parts as printed (base, air-flow addition, area addition), to
// the cent and adding up to the limit as printed.
// `older`: the texts of the editions up to 24, whose additions are fields of their own.
std::vector<std::string> PowerLimitParts(const BBR_Class& c, bool older, char d) {
    const float flow = older ? c.Luftflöde_DVUT_tillskott : c.TillLägg_Flöde_Effekt;
    return LimitPartsText({c.Effekt_MaxInstallerad_UtanTillägg, flow, c.TillLägg_Area_Effekt}, c.Effekt_MaxInstallerad, d);
}
std::vector<std::string> EnergyLimitParts(const BBR_Class& c, bool older, char d) {
    const float flow = older ? c.Luftflöde_Tillskott : c.TillLägg_Flöde_Energi;
    // The older texts know no area addition to the energy limit. The 0 keeps the list at three
    // parts, so that base, flow and area stay at positions 0, 1 and 2 for the callers.
    const float area = older ? 0.0f : c.TillLägg_Area_Energi;
    return LimitPartsText({c.SpecifikEnergi_Max_UtanTillägg, flow, area}, c.SpecifikEnergi_Max, d);
}
// Stands in for a limit text when the edition object has no rules. The methods that use it test
// HasRules first and return before reading a Begräns value or a limit.
std::string NoRulesSentence(const BBR_Class& c) {
    return "Inga regler kända för " + c.VersionsNamn() + " (version " + std::to_string(c.Version) +
           "); regler finns för versionerna " + std::string(kEditionsWithRules) + ".";
}
}  // namespace

std::string BBR_Class::GrundVärdeText_Energi(UserDialogs& ui, char d, const Texts& texts) {
    // An empty slot is filled from the field Version before the edition is asked. That may change
    // the check and may show a message, hence a method that is not const and takes the dialogs,
    // unlike GrundVärdeText_Effekt.
    if (!editions_.objects.at(inUse_)) SetVersion(Version, ui, texts);
    if (!VERSIONSDATA().HasRules()) return NoRulesSentence(*this);
    // The building code comes from the edition object by key, not from BuildingCode, so the text
    // names the type held there even if an input has been changed since.
    const int code = static_cast<int>(VERSIONSDATA().Begräns("Begräns_Flöde_Energi_Value_Byggnads_Kod"));
    return TextWith(texts, 11631, "Hustypen %1 har grundvärde på %2",
                    {BuildingTypeInLanguage(ByggnadsNamn(code), texts), EnergyLimitParts(*this, false, d)[0]});
}

std::string BBR_Class::GrundVärdeText_Effekt(char d, const Texts& texts) const {
    if (!VERSIONSDATA().HasRules()) return NoRulesSentence(*this);
    const int code = static_cast<int>(VERSIONSDATA().Begräns("Begräns_Flöde_Energi_Value_Byggnads_Kod"));
    const std::string type = BuildingTypeInLanguage(ByggnadsNamn(code), texts);
    // These are the houses below 50 m². They leave here with a sentence of their own, before the
    // list of limit parts is built.
    if (code == 100 || code == 101)
        return TextWith(texts, 11632, "Hustypen %1 har inget krav på max installerad effekt", {type});
    // The edition's base value as the check calculated it, to the cent as the
    // limit is printed, so that base and additions add up to the limit.
    return TextWith(texts, 11631, "Hustypen %1 har grundvärde på %2", {type, PowerLimitParts(*this, false, d)[0]});
}

namespace {
// What tells one area addition from another: the amount, the Begräns keys to read, and the words
// around them. The callers fill it by position, so the order of the members is part of the
// contract.
struct AddText {
    float addition;
    std::string shown;  // the addition as printed
    const char* valueName;
    const char* unitBefore;
    const char* unit;
    const char* condition;
    const char* conditionValue;
    int noneText;
    const char* none;
};
// Three outcomes, tested in this order: an addition was made and is shown with its area; none was
// made and the edition's condition, when not 0, supplies the value that explains why; or just the
// plain sentence that there is none.
std::string AreaText(const BBR_Edition& e, const AddText& t, char d, const Texts& texts) {
    // The bracket opened in the text is closed by unitBefore. For the power limit with an area
    // value of 200 the end reads "(200m²) => ", followed by the addition and " kW".
    if (t.addition > 0)
        return TextWith(texts, 11633, "Tillägg har gjorts för stor area(%1", {BBR_Class::Siff_3(e.Begräns(t.valueName), d)}) +
               t.unitBefore + t.shown + t.unit;
    if (e.Begräns(t.condition) != 0)
        return TextWith(texts, 11634, "Inget tillägg har gjorts för stort luftflöde. Area är för liten (%1)",
                        {BBR_Class::Siff_3(e.Begräns(t.conditionValue), d)});
    return TextOrDefault(texts, t.noneText, t.none);
}
// The counterpart of AddText for flow additions, also filled by position. The unit does more than
// get printed: FlowAdditionSentence chooses its formula by it. The conditions have to stay in the
// order area, flow, flat areas, to fit the text numbers in FlowSentence.
struct FlowText {
    float addition;
    std::string shown;  // the addition as printed
    const char* valueName;
    const char* unit;
    std::array<std::array<const char*, 3>, 3> conditions;  // phrase, condition, value
    const char* typeCondition;
    const char* typeCode;
};
// The energy addition counts the mean flow only up to 1 l/s,m² (0.65 above
// 0.35): beside a larger flow the sentence says so, or the flow it prints
// does not give the addition it prints (1.33 l/s,m² => 26 kWh/m², which is
// 40 × 0.65). Empty where the flow is counted whole.
std::string CountedFlowNote(const BBR_Class& c, char d, const Texts& texts) {
    const float counted = 0.35f + c.Luftflöde_Övergräns;
    // The 0.005 is half a step of the second decimal, so a flow that hardly differs from the
    // counted one when printed gets no note.
    if (c.Luftflöde_Övergräns <= 0 || c.Luftflöde_ÄrVärde <= counted + 0.005f) return {};
    return " " + TextWith(texts, 21022, "(räknat upp till %1 l/s,m²)", {FormatPattern(counted, "0.00", d)});
}

// A printed figure ("0.022") read back, whatever the locale.
double PrintedFigure(std::string t, char d) {
    // std::from_chars accepts just a point as decimal sign, whatever the locale, so the separator
    // d is changed to it first.
    std::replace(t.begin(), t.end(), d, '.');
    // Stays 0 if the text does not begin with a number, because std::from_chars then leaves the
    // variable alone.
    double x = 0;
    std::from_chars(t.data(), t.data() + t.size(), x);
    return x;
}

// `flow` at the decimals, two up to four, at which factor × (flow - 0.35) ×
// area, all as printed, gives the addition as printed; its own two decimals
// where none does.
std::string CountedFlowText(float flow, double factor, double area, const std::string& shown, char d) {
    // Both sides of the comparison are written with two decimals and a point, so they can be
    // compared as text whatever separator the user has.
    const std::string want = FormatPattern(PrintedFigure(shown, d), "0.00", '.');
    for (int decimals = 2; decimals <= 4; ++decimals) {
        // The product is formed from the flow as a reader would see it, not from the full value.
        // For 40 × (0.756 - 0.35) = 16.24 two decimals give 0.76 and 16.40, which does not match;
        // three decimals give 16.24, so "0.756" is printed.
        const double printed = PrintedFigure(FormatPattern(flow, DecimalsPattern(decimals), '.'), '.');
        if (FormatPattern(factor * (printed - 0.35) * area, "0.00", '.', kDoubleDigits) == want)
            return FormatPattern(flow, DecimalsPattern(decimals), d);
    }
    return FormatPattern(flow, "0.00", d);
}

// A flow addition with the figures its formula uses, so that it multiplies
// out as printed: the energy limit's 40 × (mean flow, at most 1, - 0.35),
// the power limit's k × (design flow - 0.35) × area. The two flows are two
// quantities and named apart.
std::string FlowAdditionSentence(const BBR_Edition& e, const FlowText& t, char d, const Texts& texts) {
    const float flow = e.Begräns(t.valueName);
    const std::string threshold = FormatPattern(0.35, "0.00", d);
    // Compared with the leading blank included, exactly as TilläggsText_Energi_Flöde passes it. A
    // different spelling there would lead to the power formula.
    if (std::string_view(t.unit) == " kWh/m²") {
        const float counted = std::min(flow, 1.0f);
        const std::string q = CountedFlowText(counted, 40, 1, t.shown, d);
        // Above the cap the sentence says that only the capped flow is
        // counted, or its mean flow would not give the product it prints.
        const std::string mean = FormatPattern(flow, "0.00", d);
        // Comparing the printed texts keeps a flow such as 1.001 out of this branch, where the
        // sentence would say that 1.00 is counted up to 1.00. A flow of 1.33 does get the longer
        // sentence, with 40 × (1.00 - 0.35).
        if (flow > 1.0f && mean != q)
            return TextWith(texts, 20801,
                            "Tillägg har gjorts för stort luftflöde, medelflöde %1 l/s,m², räknat upp till %2 l/s,m²: "
                            "%3 × (%4 - %5) => %6 kWh/m²",
                            {mean, q, "40", q, threshold, t.shown});
        return TextWith(texts, 20817,
                        "Tillägg har gjorts för stort luftflöde, medelflöde %1 l/s,m²: %2 × (%3 - %4) => %5 kWh/m²",
                        {q, "40", q, threshold, t.shown});
    }
    const float area = e.Begräns("Begräns_Flöde_Effekt_Value_ATemp");
    // The factor per m² as the check used it (0.022 and 0.02 a geographic
    // factor above 1), read back from the addition with the digits it has.
    const double over = static_cast<double>(flow) - 0.35;
    // An addition of 1.1 kW at a flow of 0.6 and an area of 200 m² gives 1.1 / (0.25 × 200) =
    // 0.022. If the flow is not above 0.35 or the area is 0, the division is left out and the
    // basic factor 0.022 is shown.
    const float factor = over > 0 && area > 0 ? static_cast<float>(t.addition / (over * area)) : 0.022f;
    const std::string k = AccountFactorText(factor, d);
    // Uses the factor read back from its printed form, so the decimals of the flow are picked for
    // the product the reader can work out. That is why k has to be made first.
    const std::string q = CountedFlowText(flow, PrintedFigure(k, d), area, t.shown, d);
    return TextWith(texts, 20818,
                    "Tillägg har gjorts för stort luftflöde, dimensionerande flöde %1 l/s,m²: %2 × (%3 - %4) × %5 m² "
                    "=> %6 kW",
                    {q, k, q, threshold, GeneralText(area, d), t.shown});
}

// With an addition the calculation is shown; without one the sentence gives the reasons. Each
// condition whose Begräns value is not 0 adds a phrase with its threshold and value, so several
// can follow one another.
std::string FlowSentence(const BBR_Edition& e, const FlowText& t, char d, const Texts& texts) {
    if (t.addition > 0) return FlowAdditionSentence(e, t, d, texts);
    std::string s = TextOrDefault(texts, 18084, "Inget tillägg har gjorts för stort luftflöde.");
    // The conditions' words: area, flow, flat areas.
    static constexpr int kConditionText[3] = {11636, 11637, 11638};
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const auto& c = t.conditions[k];
        if (e.Begräns(c[1]) != 0)
            s += TextOrDefault(texts, kConditionText[k], c[0]) +
                 BBR_Class::KodText(e.Begräns(c[1]), e.Begräns(c[2]), d, texts);
    }
    // Tested last and assigned rather than appended: when the building type itself rules out the
    // addition, the reasons gathered above are dropped.
    if (e.Begräns(t.typeCondition) != 0)
        s = TextWith(texts, 11639, "Hustypen %1 har inget påslag av stort luftflöde",
                     {BuildingTypeInLanguage(BBR_Class::ByggnadsNamn(static_cast<int>(e.Begräns(t.typeCode))), texts)});
    return s;
}
}  // namespace

std::string BBR_Class::TilläggsText_Energi_Area(char d, const Texts& texts) const {
    if (!VERSIONSDATA().HasRules()) return NoRulesSentence(*this);
    return AreaText(VERSIONSDATA(),
                    {TillLägg_Area_Energi, EnergyLimitParts(*this, false, d)[2], "Begräns_Flöde_Energi_Value_ATemp", "l/s,m²) => ", " kWh/m²",
                     "Begräns_Area_Energi_Atemp", "Begräns_Area_Energi_Value_ATemp", 11640,
                     "Inget tillägg har gjorts för stor area."},
                    d, texts);
}

std::string BBR_Class::TilläggsText_Effekt_Area(char d, const Texts& texts) const {
    if (!VERSIONSDATA().HasRules()) return NoRulesSentence(*this);
    return AreaText(VERSIONSDATA(),
                    {TillLägg_Area_Effekt, PowerLimitParts(*this, false, d)[2], "Begräns_Flöde_Effekt_Value_ATemp", "m²) => ", " kW", "Begräns_Area_Effekt_Atemp",
                     "Begräns_Area_Effekt_Value_ATemp", 11640, "Inget tillägg har gjorts för stor area."},
                    d, texts);
}

std::string BBR_Class::TilläggsText_Energi_Flöde(char d, const Texts& texts) const {
    if (!VERSIONSDATA().HasRules()) return NoRulesSentence(*this);
    // Part 1 of the limit is the flow addition. It is passed as printed text beside the number
    // itself: the number decides whether there was an addition, the text is what the reader sees.
    return FlowSentence(VERSIONSDATA(),
                        {TillLägg_Flöde_Energi, EnergyLimitParts(*this, false, d)[1],
                         "Begräns_Flöde_Energi_Value_Flöde",
                         " kWh/m²",
                         {{{" Area är", "Begräns_Flöde_Energi_Atemp", "Begräns_Flöde_Energi_Value_ATemp"},
                           {" Flödet är", "Begräns_Flöde_Energi_Flöde", "Begräns_Flöde_Energi_Value_Flöde"},
                           {" Lägenhetsareor är", "Begräns_Flöde_Energi_Lägenhet", "Begräns_Flöde_Energi_Value_Lägenhet"}}},
                         "Begräns_Flöde_Energi_Hustyp",
                         "Begräns_Flöde_Energi_Value_Byggnads_Kod"},
                        d, texts);
}

std::string BBR_Class::TilläggsText_Effekt_Flöde(char d, const Texts& texts) const {
    if (!VERSIONSDATA().HasRules()) return NoRulesSentence(*this);
    return FlowSentence(VERSIONSDATA(),
                        {TillLägg_Flöde_Effekt, PowerLimitParts(*this, false, d)[1],
                         "Begräns_Flöde_Effekt_Value_Flöde",
                         " kW",
                         {{{" Area är", "Begräns_Area_Effekt_Atemp", "Begräns_Flöde_Effekt_Value_ATemp"},
                           {" Flödet är", "Begräns_Flöde_Effekt_Flöde", "Begräns_Flöde_Effekt_Value_Flöde"},
                           {" Lägenhetsareor är", "Begräns_Flöde_Effekt_Lägenhet", "Begräns_Flöde_Effekt_Value_Lägenhet"}}},
                         "Begräns_Flöde_Effekt_Hustyp",
                         "Begräns_Flöde_Effekt_Value_Byggnads_Kod"},
                        d, texts);
}

// The wording for editions up to 24. It builds on fields of the check alone and asks no edition
// object, so unlike TilläggsText_Energi_Flöde it makes no test for rules.
std::string BBR_Class::TilläggsText_Energi_1(char d, const Texts& texts) const {
    if (Luftflöde_Tillskott > 0)
        return TextWith(texts, 18083, "Tillägg har gjorts för stort luftflöde(%1l/s,m²) = %2 kWh/m²",
                        {FlödeText(Luftflöde_ÄrVärde, d), EnergyLimitParts(*this, true, d)[1]}) +
               CountedFlowNote(*this, d, texts);
    return TextOrDefault(texts, 18084, "Inget tillägg har gjorts för stort luftflöde.");
}

// The area is printed as the caller passes it, in whole m²; it does not influence whether an
// addition is reported, which TillLägg_Area_Effekt decides.
std::string BBR_Class::TilläggsText_Effekt_1(float totalArea, char d, const Texts& texts) const {
    if (TillLägg_Area_Effekt > 0)
        return TextWith(texts, 18085, "Tillägg har gjorts för stor area(%1m²) = %2 kW",
                        {FormatPattern(totalArea, "0", d), PowerLimitParts(*this, true, d)[2]});
    return TextOrDefault(texts, 18086, "Inget tillägg har gjorts för stor ATemp area.");
}

std::string BBR_Class::GrundVärdeText_Effekt_1(char d, const Texts& texts) const {
    return TextWith(texts, 20850, "Grundvärdet är %1 kW", {PowerLimitParts(*this, true, d)[0]});
}

std::string BBR_Class::TilläggsText_Effekt_2(char d, const Texts& texts) const {
    if (Luftflöde_DVUT_tillskott > 0)
        return TextWith(texts, 18087, "Tillägg har gjorts för stort luftflöde(%1l/s,m²)  är %2 kW",
                        {FlödeText(Luftflöde_DVUT_ÄrVärde, d), PowerLimitParts(*this, true, d)[1]});
    return TextOrDefault(texts, 18084, "Inget tillägg har gjorts för stort luftflöde.");
}

// ---- solar-cell shares ----

namespace {
// The priority number entered for demand k. The numbering is shared with Behov and Täckt, which
// CheckPrior indexes by the same k, so a case moved here would credit solar power to the wrong
// demand.
std::int16_t PriorityOf(const PrimärEnergiUnits& u, int k) {
    switch (k) {
        case 1: return u.Solceller_UseForLight_B;
        case 2: return u.Solceller_UseForAux_B;
        case 3: return u.Solceller_UseForExtra_B;
        case 4: return u.Solceller_UseForCool_A;
        case 5: return u.Solceller_UseForCool_W;
        case 6: return u.Solceller_UseForFan;
        case 7: return u.Solceller_UseForLight_U;
        case 8: return u.Solceller_UseForAux_U;
        case 9: return u.Solceller_UseForExtra_U;
        default: return 0;
    }
}
}  // namespace

// Tells whether demand k has priority n. Demands 1 to 9 have a single number, while 10
// (radiators), 11 (ventilation) and 12 (hot water) have one per heater w. A k outside 1 to 12 is
// answered with false.
bool BBR_Class::GETPRI(const PrimärEnergiUnits& u, int n, int k, int w) {
    if (k < 1 || k > 12) return false;
    if (k <= 9) return PriorityOf(u, k) == n;
    const auto& table = k == 10 ? u.Solceller_UseForRad : k == 11 ? u.Solceller_UseForVent : u.Solceller_UseForHotWater;
    // Entry 0 of the table speaks for all heaters, provided that Solceller_UseAllHeater is 1; the
    // heater's own entry counts either way.
    return table(w) == n || (u.Solceller_UseAllHeater == 1 && table(0) == n);
}

// Gives the solar power still left in Solcell_Klass(p, T) to the demands of priority n. What is
// handed out leaves both Behov and Solcell_Klass, so a later call sees just the remainder:
// priorities have to be called in the order in which they are to be served.
void BBR_Class::CheckPrior(const PrimärEnergiUnits& unit, int u, int n, int w, int p, int T) {
    // Thirteen places so that k from 1 to 12 can be the index directly; place 0 is unused.
    std::array<bool, 13> flag{};
    double D = 0;
    for (int k = 1; k <= 12; ++k) {
        flag[k] = GETPRI(unit, n, k, w);
        if (flag[k]) D += Behov.at(k)(p, T);
    }
    const float S = Solcell_Klass(p, T);
    // Without demand or without power nothing is changed. This also keeps the division by D below
    // away from zero.
    if (D <= 0 || S <= 0) return;
    // When demand and power are equal this is false, but the result is the same: the demands are
    // met in full and nothing is left.
    const bool all = D < S;
    for (int k = 1; k <= 12; ++k) {
        if (!flag[k]) continue;
        // D was summed before the loop and is not lowered in it, so the shares stay right while
        // Behov shrinks. With power 6 and demands 2 and 8 the shares are 0.2 and 0.8: they get 1.2
        // and 4.8, leaving 0.8 and 3.2 uncovered. With power 12 they get 2 and 8, and 2 is left
        // over.
        const double a = Behov.at(k)(p, T) / D;
        const float given = static_cast<float>(all ? a * D : S * a);
        // Added to what earlier calls gave. The column is u + 1, so unit 0 writes to column 1.
        Täckt.at(k)(p, u + 1) += given;
        Behov.at(k)(p, T) -= given;
    }
    Solcell_Klass(p, T) = all ? static_cast<float>(S - D) : 0.0f;
}

namespace {
// A divisor of zero or less does not reach the division: the answer is then 1 if there is
// something to divide and 0 if both sides are empty.
float Ratio(float a, float b) {
    if (b > 0) return a / b;
    return a > 0 ? 1.0f : 0.0f;
}
}  // namespace

// The quotient of property electricity to user electricity for lighting (1), machines (2) or extra
// (3). It is not a share of their sum: 30 against 60 gives 0.5, and 60 against 30 gives 2. Other
// numbers give 0.
float BBR_Class::GETFASTPART(int k) const {
    switch (k) {
        case 1: return Ratio(Fastighetsel_Belysning_ÄrVärde, Brukarel_Belysning_ÄrVärde);
        case 2: return Ratio(Fastighetsel_Maskiner_ÄrVärde, Brukarel_Maskiner_ÄrVärde);
        case 3: return Ratio(Fastighetsel_Extra_ÄrVärde, Brukarel_Extra_ÄrVärde);
        default: return 0;
    }
}

// The same pairs turned round, so where both uses are above zero the two results are reciprocals:
// 0.5 from GETFASTPART goes with 2 here.
float BBR_Class::GETBRUKPART(int k) const {
    switch (k) {
        case 1: return Ratio(Brukarel_Belysning_ÄrVärde, Fastighetsel_Belysning_ÄrVärde);
        case 2: return Ratio(Brukarel_Maskiner_ÄrVärde, Fastighetsel_Maskiner_ÄrVärde);
        case 3: return Ratio(Brukarel_Extra_ÄrVärde, Fastighetsel_Extra_ÄrVärde);
        default: return 0;
    }
}

// Kinds 1 and 3 both count as "Lokal". A kind without a counterpart gives an empty result instead
// of a default, and the caller has to decide what then applies.
std::optional<std::int16_t> RegulationBuildingIndexOfKind(int kind) {
    switch (kind) {
        case 1:
        case 3: return 2;  // "Lokal"
        case 2: return 1;  // "Flerbostadshus"
        default: return std::nullopt;
    }
}

}  // namespace kd7
