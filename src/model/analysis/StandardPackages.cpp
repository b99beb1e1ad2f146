// The built-in measure packages for offices, schools and multi-family houses.
#include "model/analysis/TotalAnalysClass.h"

#include <string_view>
#include <utility>

namespace kd7 {

namespace {

// One row of a package table, copied field by field into a measure by package(). The figures in
// data become Data(1), Data(2) and so on in the order given, so their order must fit what the
// measure type reads. kostnadSort is a unit index as NormAreaI reads it, for example 4 for facade
// area without windows, and brukstid is an index 1 to 3 into the lifetimes set in package(), not a
// number of years. A 0 in komb or ejKomb means no group.
struct PackageRow {
    const char* namn;
    int typ, sub;
    std::vector<const char*> data;  // "." is the decimal sign here
    float kostnad;
    int kostnadSort, brukstid, komb, ejKomb;
    const char* source;
    const char* description;
    // Set for the solar rows of package C; package() then fills the measure's solar details
    // through SetStandardDetalj.
    bool standardDetails = false;
};

// These texts are also look-up keys: ShownMeasureDescription compares a stored description with
// them byte for byte. If a character changes here, spaces and punctuation included, analyses that
// hold the former wording no longer match and show it untranslated.
const char* kA1 = "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 W/m2K.";
const char* kA4 = "Ändring av ventilationssystem typ FT till FTX med 90 % verkningsgrad, SFP höjs från 2,0 till 2,5.";
const char* kA6 = "Ändring av fönster från U-värde från tvåglas U-värde 1,5 (g-värde 0,6) till treglas U-värde 1.0 W/m2 °C (g-värde 0,3).";
const char* kA7 = "Behovsstyrd ventilationEnergi i bebyggelsen - resultat från projektet BETSI    15  Sänkning av minflöde i VAV-system från dag: 1,5 till 1,0 l/s m2 och natt och helg: 0,5 till 0,1 l/s m2.";
const char* kA8 = "Fastighetsrelaterad belysning förbättras: belysningsenergi halveras (fastighetsbelysning).";
const char* kA9 = "Eleffektivitet i ventilationssystem förbättras SFP-värde från 2,3 till 1,5 kW/m3/s.";
const char* kA10 = "Elbehovet försvinner genom att täcka tillräcklig takyta med solceller, panelerna producerar 100 kWh/m2år";
const char* kA11 = "Noggrannare konstruktion och utförande ger ökad täthet motsvarande från 0,13 till 0,08 oms/h (vid drift).";

const char* kA2 = "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,2 till U=0,09 W/m2 °C.";
const char* kA3 = "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,25 till U=0,1 W/m2 °C.";
const char* kB1 = "Tilläggsisolering av fasad med 200 mm isolering. U-värdet minskas med U=0,185 W/m2 °C.";
const char* kB2 = "Förstärkning av isolering i tak med 300 mm isolering. U-värdet minskas med U=0,123 W/m2 °C.";
const char* kB4 = "Åtgärden förväntas också ge ökad täthet motsvarande en sänkning med 0,06 oms/h.";
const char* kC2 = "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,23 till U=0,10 W/m2 °C.";
const char* kC3 = "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,26 till U=0,13 W/m2 °C.";
const char* kC4 = "Ändring av ventilationssystem typ FT till FTX med 70 % verkningsgrad, SFP höjs från 2,0 till 2,5.";
const char* kC6 = "Ändring av fönster från U-värde från tvåglas U-värde 1,3 (g-värde 0,6) till treglas U-värde 1.0 W/m2 °C.";
const char* kC7 = "Ventilationsluftflödet minskas från 0,35 till 0,25 l/s,m2.";
const char* kC8 = "Bättre styrning efter behov och prognos.";
const char* kC9 = "Eleffektivitet i ventilationssystem förbättras SFP sänks med 1 kW/(m3/s). ";
const char* kC11 = "Tappvattenvärmebehovet minskas med 20 %.";
const char* kC12 = "Tappvattenvärmebehovet minskas med 70 %. Solfångarna producerar 400 kWh/m2år.";

// Window data in the order solar factor, U-value, glass share: g 0.30, U 1.0
// as the description says.
// The solar measures take the types whose area rule sizes them: solar cells
// 14 (a share of the electricity need), solar collectors 13 (a share of the
// hot water). Type 15 is the persons' heat, as users' stored measures mean it.
// Air tightness is the sealing type 16 (3 new leakages, 2 a reduction in air
// changes), not a factor on the facades' U-value. Halved lighting is 50 % in
// each of the four day-part cells. The FTX measures raise the fans' power by
// 25 % (SFP 2.0 to 2.5). Each cost is per area of the part it treats.
const std::vector<PackageRow>& PackageA() {
    // The row order matters twice. package() numbers the measures by position, and PackageB takes
    // rows 4 to 9 of this table by index, so a row inserted before those changes what package B
    // holds.
    static const std::vector<PackageRow> rows = {
        {"Bättre fasadisolering", 2, 3, {"0.13", "10"}, 260, 4, 3, 0, 0, "", kA1},
        {"Bättre takisolering", 4, 3, {"0.09", "10"}, 366, 5, 3, 0, 0, "",
         kA2},
        {"Bättre grundisolering", 5, 3, {"0.10", "0"}, 330, 6, 3, 0, 0, "",
         kA3},
        {"FTX 70%", 6, 2, {"70", "25.00"}, 111, 3, 2, 0, 1, "", kA4},
        {"FTX 90%", 6, 2, {"90", "25.00"}, 48, 3, 2, 0, 1, "Leverantörer", kA4},
        {"Bättre fönster", 3, 1, {"0.30", "1.0", "100"}, 500, 7, 3, 0, 0, "", kA6},
        {"Behovsstyrd ventilation", 6, 3, {"1", "2"}, 216, 3, 1, 0, 0, "Leverantörer", kA7},
        {"Fastighetselåtgärder belysningsenergi", 7, 4, {"50", "50", "50", "50"}, 17, 3, 1, 0, 0, "Byggherrar", kA8},
        {"Fastighetselåtgärder Ventilation", 6, 5, {"1.5"}, 4.5f, 3, 1, 0, 0, "Byggherrar", kA9},
        {"Solceller", 14, 2, {"100"}, 4500, 10, 2, 0, 0, "Leverantörer, ZIZ", kA10},
        {"Tätare klimatskal", 16, 3, {"0.08", "0.08"}, 0, 1, 3, 0, 0, "Leverantörer, ZIZ", kA11},
    };
    return rows;
}

const std::vector<PackageRow>& PackageB() {
    // Built once, at the first call, because part of the rows is copied from package A. PackageA()
    // builds its own table when called, so it does not matter which package is asked for first.
    static const std::vector<PackageRow> rows = [] {
        std::vector<PackageRow> r = {
            {"Tilläggsisolering av fasad med 200 mm isolering", 2, 2, {"0.19", "10"}, 2000, 4, 3, 0, 0,
             "Energi i bebyggelsen - resultat från projektet BETSI",
             kB1},
            {"Tilläggsisolering tak", 4, 2, {"0.12", "10"}, 114, 5, 3, 0, 0, "",
             kB2},
            {"Fönsterbyte", 3, 1, {"0.30", "1.0", "100"}, 7000, 7, 3, 1, 0, "", kA6},
            {"Tätare klimatskal", 16, 2, {"0.06"}, 0, 1, 3, 1, 0, "Leverantörer, ZIZ",
             kB4},
        };
        // Indexes count from 0: 4 is "FTX 90%" and 9 is "Solceller". The six rows follow the four
        // above, which gives ten measures, and "FTX 70%" at index 3 stays out.
        for (int i = 4; i <= 9; ++i) r.push_back(PackageA()[static_cast<std::size_t>(i)]);
        return r;
    }();
    return rows;
}

const std::vector<PackageRow>& PackageC() {
    // The cost units here are not those of package A for the same names, so prices can't be
    // compared row by row. Unit 9 is a price per flat: 2400 for a building of 1500 m² counts 1500
    // / 75 = 20 flats and gives 48000 kr.
    static const std::vector<PackageRow> rows = {
        {"Bättre fasadisolering", 2, 3, {"0.13", "10"}, 260, 4, 3, 0, 0, "", kA1},
        {"Bättre takisolering", 4, 3, {"0.10", "10"}, 366, 5, 3, 0, 0, "",
         kC2},
        {"Bättre grundisolering", 5, 3, {"0.13", "0"}, 330, 6, 3, 0, 0, "",
         kC3},
        {"FTX 70%", 6, 2, {"70", "25.00"}, 6, 4, 2, 0, 1, "",
         kC4},
        {"FTX 90%", 6, 2, {"90", "25.00"}, 15, 4, 2, 0, 1, "Leverantörer", kA4},
        {"Bättre fönster", 3, 1, {"0.60", "1.00", "100"}, 500, 8, 3, 0, 0, "",
         kC6},
        {"Behovsstyrd ventilation", 6, 3, {"0.25", "0"}, 3150, 9, 1, 0, 0, "Leverantörer",
         kC7},
        {"Bättre styrning värme", 10, 1, {"0", "0", "0", "0", "-2", "-2"}, 3, 4, 1, 0, 0,
         "Energibesiktning av byggnader, SIS Förlag",
         kC8},
        {"Fastighetselåtgärder Ventilation", 6, 4, {"1"}, 4.5f, 4, 1, 1, 0, "Byggherrar",
         kC9},
        {"Fastighetselåtgärder belysningsenergi", 7, 4, {"50", "50", "50", "50"}, 0, 4, 1, 1, 0, "Byggherrar", kA8},
        {"Individuell mätning tvv", 11, 4, {"20"}, 2400, 9, 1, 0, 0, "", kC11},
        {"Solvärme", 13, 2, {"70"}, 4000, 10, 2, 0, 0, "Leverantörer, ZIZ",
         kC12, true},
        {"Solceller", 14, 2, {"100"}, 4500, 10, 2, 0, 0, "Leverantörer, ZIZ", kA10, true},
        {"Tätare klimatskal", 16, 3, {"0.08", "0.08"}, 0, 1, 3, 0, 0, "Leverantörer, ZIZ", kA11},
        {"Byte till fjärrkyla", 6, 6, {}, 0, 1, 3, 0, 0, "", ""},
    };
    return rows;
}

// A row's source in the language the package is made in.
std::string ShownSource(std::string_view source, const Texts& texts) {
    // The left column must equal the sources in the package rows exactly, since they are the keys;
    // the right column is the language number.
    static constexpr std::pair<std::string_view, int> kSources[] = {
        {"Leverantörer", 19451},
        {"Byggherrar", 19452},
        // Sources that analyses made with earlier packages still hold.
        {"Publicerad studie", 19453},
        {"Leverantörer, Publicerad studie", 19454},
        {"Leverantörer, ZIZ", 15187},
        {"Energi i bebyggelsen - resultat från projektet BETSI", 15188},
        {"Energibesiktning av byggnader, SIS Förlag", 15189},
    };
    for (const auto& [builtIn, n] : kSources)
        if (source == builtIn) return TextOrDefault(texts, n, builtIn);
    // A source outside the table, such as one typed by a user, passes through unchanged.
    return std::string(source);
}

std::string Signed(const char* text, char sign) {
    // The rows write decimals with a point; with ',' as sign "0.13" is stored as "0,13". NumValueH
    // reads both forms as the same number, so the sign affects what is shown and not what is
    // calculated.
    std::string s(text);
    for (char& c : s)
        if (c == '.') c = sign;
    return s;
}

}  // namespace

// Replaces the measures of the analysis with a package: 0 is A, 1 is B and any other number is C.
// It also overwrites the lifetimes, the group names and costs that the package uses, and the solar
// area.
void TotalAnalysClass::package(int which, float roofArea, char sign, const Texts& texts) {
    const auto& rows = which == 0 ? PackageA() : which == 1 ? PackageB() : PackageC();
    // The old measures are cleared and the count set to 0 before the new count is given, so that
    // the rows are written into cleared places and nothing of the former measures shows through.
    for (auto& m : list_) m.reset();
    AntalÅtgärder = 0;
    SetAntalÅtgärder(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PackageRow& r = rows[i];
        // Rows count from 0 and measures from 1, so row 0 becomes measure 1.
        auto& m = Åtgärd(static_cast<int>(i) + 1);
        // The name is stored already worded in the language of texts. Once translated it is no
        // longer a key of ShownMeasureName, which then returns it as stored when another language
        // is in use.
        m.Namn = ShownMeasureName(r.namn, texts);
        // Help 1 is the name, 2 the source and 3 the description; NicePrint reads the description
        // from Help(3).
        m.SetHelp(1, m.Namn);
        m.SetHelp(2, ShownSource(r.source, texts));
        m.SetHelp(3, ShownMeasureDescription(r.description, texts));
        m.typ = static_cast<std::int16_t>(r.typ);
        m.UnderTyp = static_cast<std::int16_t>(r.sub);
        // Data grows the measure's list when asked for an index beyond its end, so no size is set
        // first. A row without figures writes none.
        for (std::size_t k = 0; k < r.data.size(); ++k) m.Data(static_cast<int>(k) + 1) = Signed(r.data[k], sign);
        m.kostnad = r.kostnad;
        m.KostnadSort = static_cast<std::int16_t>(r.kostnadSort);
        m.Brukstid = static_cast<std::int16_t>(r.brukstid);
        m.KombinationsIndex = static_cast<std::int16_t>(r.komb);
        m.EjKombinationsIndex = static_cast<std::int16_t>(r.ejKomb);
        // This must come after typ and UnderTyp are set, because SetStandardDetalj chooses its
        // values by them.
        if (r.standardDetails) m.SetStandardDetalj();
    }
    // The rows' brukstid points at these three: a facade measure with 3 lasts 40 years, solar
    // cells with 2 last 20 and a control measure with 1 lasts 15. Changing the order here changes
    // the lifetime of the rows.
    AntalBrukstider = 3;
    brukstidsTid_(1) = 15;
    brukstidsTid_(2) = 20;
    brukstidsTid_(3) = 40;
    brukstidsFärg_(1) = 16711680;
    brukstidsFärg_(2) = 65280;
    brukstidsFärg_(3) = 255;
    // The first index is the kind of group: 2 for measures that are combined, 3 for measures that
    // exclude each other. This names exclusion group 1, the one the FTX rows join with ejKomb 1.
    gruppnamn_(3, 1) = ShownMeasureName("Värmeåtervinning", texts);
    gruppKostnad_(3, 1) = 0;
    gruppKostnadsSort_(3, 1) = 3;
    // Packages B and C have rows with komb 1 and so name combination group 1; package A has no
    // such rows and leaves that kind of group alone.
    if (which == 1) {
        gruppnamn_(2, 1) = ShownMeasureName("Fönsterbyten", texts);
        gruppKostnad_(2, 1) = 0;
        gruppKostnadsSort_(2, 1) = 0;
    } else if (which == 2) {
        gruppnamn_(2, 1) = ShownMeasureName("Fastighetselåtgärder", texts);
        // This group has a price of its own, 4.5 in unit 3, which is per m² of the total floor
        // area.
        gruppKostnad_(2, 1) = 4.5f;
        gruppKostnadsSort_(2, 1) = 3;
    }
    SolarArea = roofArea;
    SolarAreaRoof = 1;
}

// Six building cases share three packages: offices and new schools take A, rebuilt schools take B,
// and multi-family houses take C whether new or rebuilt.
void TotalAnalysClass::Set_Kontor_Nybyggnation(float roof, char sign, const Texts& t) { package(0, roof, sign, t); }
void TotalAnalysClass::Set_Kontor_Ombyggnad(float roof, char sign, const Texts& t) { package(0, roof, sign, t); }
void TotalAnalysClass::Set_Skola_Nybyggnation(float roof, char sign, const Texts& t) { package(0, roof, sign, t); }
void TotalAnalysClass::Set_Skola_Ombyggnad(float roof, char sign, const Texts& t) { package(1, roof, sign, t); }
void TotalAnalysClass::Set_Flerbostadshus_Nybyggnation(float roof, char sign, const Texts& t) { package(2, roof, sign, t); }
void TotalAnalysClass::Set_Flerbostadshus_Ombyggnad(float roof, char sign, const Texts& t) { package(2, roof, sign, t); }

// The whole text must match a built-in one, so a description that the user has edited, even by one
// character, is returned as written. A missing language text falls back on the Swedish wording.
std::string ShownMeasureDescription(const std::string& description, const Texts& texts) {
    // The descriptions the built-in packages write, with their language numbers.
    static const std::pair<const char*, int> kBuiltIn[] = {
    {kA1, 10617},
    {kA2, 10618},
    {kA3, 10619},
    {kA4, 10620},
    {kA6, 10621},
    {kA7, 10622},
    {kA8, 10623},
    {kA9, 10624},
    {kA10, 10625},
    {kA11, 10626},
    {kB1, 10627},
    {kB2, 10628},
    {kB4, 10629},
    {kC2, 10630},
    {kC3, 10631},
    {kC4, 10632},
    {kC6, 10633},
    {kC7, 10634},
    {kC8, 10635},
    {kC9, 10636},
    {kC11, 10637},
    {kC12, 10638},
    };
    for (const auto& [builtIn, n] : kBuiltIn)
        if (description == builtIn) return TextOrDefault(texts, n, builtIn);
    return description;
}

std::string ShownMeasureName(const std::string& name, const Texts& texts) {
    // The names the built-in packages and the start package write, with their language numbers.
    static constexpr std::pair<std::string_view, int> kBuiltIn[] = {
    {"Tilläggsisolering fasader", 18200},
    {"Byte av fönster", 18201},
    {"Spara på varmvatten", 18202},
    {"Sänkning av luftflöde till 0,3 l/sm2", 18203},
    {"Byte av värmesystem", 18204},
    {"Fasad & fönsterbyte", 18205},
    {"Tillhör inte någon grupp", 18206},
    {"Behovsstyrd ventilation", 18207},
    {"Byte till fjärrkyla", 18208},
    {"Bättre fasadisolering", 18209},
    {"Bättre fönster", 18210},
    {"Bättre grundisolering", 18211},
    {"Bättre styrning värme", 18212},
    {"Bättre takisolering", 18213},
    {"FTX 70%", 18214},
    {"FTX 90%", 18215},
    {"Fastighetselåtgärder Ventilation", 18216},
    {"Fastighetselåtgärder belysningsenergi", 18217},
    {"Fönsterbyte", 18218},
    {"Individuell mätning tvv", 18219},
    {"Solceller", 18220},
    {"Solvärme", 18221},
    {"Tilläggsisolering av fasad med 200 mm isolering", 18222},
    {"Tilläggsisolering tak", 18223},
    {"Tätare klimatskal", 18224},
    {"Ny åtgärd", 11536},
    {"Värmeåtervinning", 10614},
    {"Fönsterbyten", 10615},
    {"Fastighetselåtgärder", 10616},
    {"Värmepump", 19450},
    };
    // Exact names are tried before the numbered group names below, where only the beginning is
    // fixed.
    for (const auto& [builtIn, n] : kBuiltIn)
        if (name == builtIn) return TextOrDefault(texts, n, builtIn);
    // A new analysis's group names: the kind's stem and the group's number.
    static constexpr std::pair<std::string_view, int> kGroups[] = {
        {"Skallrupp nr ", 11602},
        {"Kombinationsgrupp nr ", 11603},
        {"Ej Kombinationsgrupp nr ", 11604},
    };
    for (const auto& [stem, n] : kGroups) {
        // The name must be longer than the stem, so the number below has at least one character
        // and number[0] exists. The stems begin differently, so a name fits one of them at most.
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
        const std::string number = name.substr(stem.size());
        // Accepts 1 to 99 without a leading zero. "Skallrupp nr 12" is translated with 12 put in,
        // while "Skallrupp nr 07" and "Skallrupp nr 120" are taken as the user's own names.
        if (number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos || number[0] == '0')
            continue;
        return TextWith(texts, n, name, {number});  // without the text, the name as stored
    }
    return name;
}

}  // namespace kd7
