/*
 * Supplies the texts of the requirement table and works out the limit for one chosen requirement
 * and building type. BBRTEXT returns the fixed wording of a single cell, while KravResult writes
 * out the same cell's sum with actual figures. The presenter holds the selection and the input
 * boxes: its constructor fills lists, labels and boxes, and every accepted selection or input ends
 * in calculate, which renews the result text. The limits stand both in the cell texts and in
 * KravResult, so a changed limit has to be changed in both.
 */
#include "model/regulation/BBR_KravPresenter.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include <algorithm>

namespace kd7 {

namespace {

const std::string kPara = "\r\r";  // the parts of one cell

// The pieces of the table's texts: number and the built-in Swedish.
struct Piece {
    int n;
    const char* builtIn;
};
constexpr Piece kF{15808,
                   "EPpet = ( Energi-uppvärmning * Energibärare-Viktningsfaktor / Geografiska justeringsfaktorer + "
                   "Energi_övrigt * Energibärare-Viktningsfaktor ) / A-temp"};
// KravResult works this formula out in its own code, so a replaced text changes only the wording
// shown, not the sum.
constexpr Piece kA{15809,
                   "Tillägg får göras med (0,025 + 0,02(Fgeo -1)) * (Atemp - 130) då Atemp är större än 130 m². Om den "
                   "geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid beräkning av installerad "
                   "eleffekt."};
constexpr Piece kQ1{15810,
                    "Tillägg får göras med 70(qmedel - 0,35) i flerbostadshus där Atemp är 50 m² eller större och som till "
                    "övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² vardera och qmedel "
                    "är uteluftsflödet i temperaturreglerade utrymmen överstiger 0,35 l/s per m². Tillägget kan enbart "
                    "användas på grund av krav på ventilation i särskilda utrymmen som badrum, toalett och kök."};
// The ceiling of 1,00 l/s per m² named here is what KravResult applies as 45.5; the two belong
// together.
constexpr Piece kQ2{15811,
                    "Tillägg får göras med 70 * (qmedel - 0,35) då uteluftsflödet i temperaturreglerade utrymmen av utökade "
                    "hygieniska skäl är större än 0,35 l/s per m², där qmedel är det genomsnittliga specifika "
                    "uteluftsflödet under uppvärmningssäsongen och får högst tillgodoräknas upp till 1,00 l/s per m²"};
constexpr Piece kP1{15812,
                    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp i flerbostadshus där Atemp är 50 m² "
                    "eller större och som till övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om "
                    "högst 35 m² vardera. Tillägget kan enbart användas då det maximala uteluftsflödet vid DVUT i "
                    "temperaturreglerade utrymmen q överstiger 0,35 l/s per m² på grund av krav på ventilation i "
                    "särskilda utrymmen som badrum, toalett och kök. Om den geografiska justeringsfaktorn Fgeo är mindre "
                    "än 1,0 sätts den till 1,0 vid beräkning av installerad eleffekt."};
constexpr Piece kP2{15813,
                    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp då uteluftsflödet av utökade "
                    "kontinuerliga hygieniska skäl är större än 0,35 l/s per m² i temperaturreglerade utrymmen. Där q är "
                    "det maximala specifika uteluftsflödet vid DVUT. Om den geografiska justeringsfaktorn Fgeo är mindre "
                    "än 1,0 sätts den till 1,0 vid beräkning av installerad eleffekt."};
constexpr Piece kT{15814,
                   "Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och installerad "
                   "eleffekt för uppvärmning uppfylls."};
constexpr Piece kNoRequirement{10011, "Inget krav"};
constexpr Piece kEnergyUnit{15805, "[kWh/m² Atemp och år]"};

// The separator goes in only once some text has been gathered, so a cell never starts with blank
// lines.
std::string join(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : kPara) + p;
    return s;
}

}  // namespace

// Looks at the edition number alone: 25 gives false, 29 gives true.
bool HasRequirementTable(int version) { return version >= 29; }

// Row 1 holds the requirement titles, row 2 their units and rows 3 to 7 the building types. Column
// 0 is the type's name and columns 1 to 4 the requirements. The presenter and KravResult count
// types and requirements from 0, so type i is row i + 3 and requirement k is column k + 1.
std::string BBRTEXT(int row, int column, const Texts& texts, char sign) {
    // Each row below is an array of exactly five strings indexed by column, so this check must
    // come first. An unknown row falls to the default and gives an empty string too.
    if (column < 0 || column > 4) return {};
    auto T = [&texts](const Piece& p) { return TextOrDefault(texts, p.n, p.builtIn); };
    auto N = [sign](double x, const char* pattern) { return FormatPattern(x, pattern, sign); };
    // The power formula's figures in the number format.
    const std::string B = N(4.5, "0.0") + " + " + N(1.7, "0.0") + " * (Fgeo - 1)";
    switch (row) {
    case 1: {
        // The titles end in blanks as the edition's table has them.
        const std::string t[] = {"", TextOrDefault(texts, 15801, "Energiprestanda uttryck som primärenergital (EPpet)"),
                                 TextOrDefault(texts, 15802, "Installerad eleffekt för uppvärmning") + "    ",
                                 TextOrDefault(texts, 15803, "Genomsnittlig värmegenomgångskoefficient (Um)") + "   ",
                                 TextOrDefault(texts, 15804,
                                               "Klimatskärmens genomsnittliga luftläckage vid 50 Pa tryckskillnad")};
        return t[column];
    }
    case 2: {
        const std::string t[] = {"", T(kEnergyUnit), "[kW]", "[W/m²·°C]", "[l/s,m²]"};
        return t[column];
    }
    case 3: {
        const std::string t[] = {TextOrDefault(texts, 12192, "Småhus"), join({"90", T(kF)}), join({B, T(kA)}),
                                 N(0.4, "0.0"), T(kT)};
        return t[column];
    }
    // The two kinds under 50 m² differ only in name: no energy or power limit, but fixed figures
    // for Um and air leakage, where the larger types have a sentence for the leakage.
    case 4:
    case 7: {
        const std::string t[] = {row == 4 ? TextOrDefault(texts, 15806, "Småhus där Atemp är mindre än 50 m²")
                                          : TextOrDefault(texts, 15807, "Lokal där Atemp är mindre än 50 m²"),
                                 T(kNoRequirement), T(kNoRequirement), N(0.33, "0.00"), N(0.6, "0.0")};
        return t[column];
    }
    case 5: {
        const std::string t[] = {TextOrDefault(texts, 2788, "Flerbostadshus"), join({"85", T(kQ1), T(kF)}),
                                 join({B, T(kA), T(kP1)}), N(0.4, "0.0"), T(kT)};
        return t[column];
    }
    case 6: {
        const std::string t[] = {TextOrDefault(texts, 18718, "Lokaler"), join({"80", T(kQ2), T(kF)}),
                                 join({B, T(kA) + " (3)", T(kP2)}), N(0.6, "0.0"), T(kT)};
        return t[column];
    }
    default: return {};
    }
}

// Takes k and i counted from 0 and returns the finished text with its unit, written with the given
// decimal sign. An unknown k gives an empty string.
std::string KravResult(int k, int i, double atemp, double fgeo, double qmedel, char sign, const Texts& texts) {
    auto f = [sign](double x) { return FormatPattern(x, "0.00", sign); };
    auto N = [sign](double x, const char* pattern) { return FormatPattern(x, pattern, sign); };
    const std::string energyUnit = TextOrDefault(texts, kEnergyUnit.n, kEnergyUnit.builtIn);
    const std::string none = TextOrDefault(texts, kNoRequirement.n, kNoRequirement.builtIn);
    // Types 1 and 4 are table rows 4 and 7, the buildings under 50 m².
    const bool small = i == 1 || i == 4;
    switch (k) {
    case 0: {
        if (small) return none;
        if (i == 2 || i == 3) {
            const double base = i == 2 ? 85 : 80;
            // A flow at or below 0.35 adds nothing and never lowers the limit. For type 2 a flow
            // of 0.55 gives 70 * 0.20, shown as "85 + 14.00 = 99.00" with a point as decimal sign.
            double t = std::max(0.0, 70 * (qmedel - 0.35));
            // Premises count the flow up to 1.00 l/s·m² at most.
            if (i == 3) t = std::min(t, 45.5);
            return (i == 2 ? "85 + " : "80 + ") + f(t) + " = " + f(base + t) + " " + energyUnit;
        }
        return "90 " + energyUnit;
    }
    case 1: {
        if (small) return none;
        // A factor below 1 counts as 1 in both additions, and area adds only above 130 m². With
        // 180 m² and factor 1.2, g is 0.2, x is 0.34 and y is 0.029 * 50 = 1.45, so the sum is
        // 6.29 kW.
        const double g = std::max(0.0, fgeo - 1);
        const double x = 1.7 * g;
        const double a = std::max(0.0, atemp - 130);
        const double y = (0.025 + 0.02 * g) * a;
        return N(4.5, "0.0") + " + " + f(x) + " + " + f(y) + " = " + f(4.5 + x + y) + " [kW]";
    }
    case 2: return (i == 3 ? N(0.6, "0.0") : small ? N(0.33, "0.00") : N(0.4, "0.0")) + " [W/m²·°C]";
    // The larger types have a sentence instead of a figure in the table, hence the dash.
    case 3: return small ? N(0.6, "0.0") + " [l/s,m²]" : "-";
    default: return {};
    }
}

namespace {
// Floor area, factor, and the two flows in l/s·m² (0.35 is the limit the
// additions start from, so a thousandth shows where a flow stands).
constexpr int kBoxDecimals[4] = {kAreaDecimals, kFactorDecimals, 3, 3};
}  // namespace

BBR_KravPresenter::BBR_KravPresenter(bool hasTable, BBR_KravInputs in, NumericInputContext numbers, Texts texts)
    : table_(hasTable), numbers_(std::move(numbers)), texts_(std::move(texts)) {
    // Set before anything else, since the table texts, factors and box texts below are all
    // formatted with it. It reads the member because the parameter has been moved from.
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    if (table_) {
        for (int k = 1; k <= 4; ++k) v_.Krav_List.push_back(BBRTEXT(1, k, texts_, sign_));
        for (int r = 3; r <= 7; ++r) v_.Byggnadstyp_List.push_back(BBRTEXT(r, 0, texts_, sign_));
    } else {
        // With one entry in each list, SelectKrav and SelectType accept only index 0.
        v_.Krav_List = {"-"};
        v_.Byggnadstyp_List = {"-"};
    }
    v_.KravIndex = 0;
    kravClicked();
    // The carriers beside their primary-energy factors, one line each.
    auto T = [this](int n, const char* builtIn) { return TextOrDefault(texts_, n, builtIn); };
    // The names and the factors are two columns matched line by line. The second starts with a
    // line break to pass the heading, then has 1.6 for electricity and 1.0 for the other five. A
    // new carrier needs a line in both.
    v_.Label6[0] = T(15815, "Energibärare Primärenergifaktor(PEi)") + "\r" + T(15816, "El(PEel)") + "\r" +
                   T(15817, "Fjärrvärme(PEfjv)") + "\r" + T(15818, "Fjärrkyla(PEkyl)") + "\r" +
                   T(15819, "Biobränsle(PEbio)") + "\r" + T(15820, "Olja(PEolja)") + "\r" +
                   T(21041, "Gas(PEgas)");
    const std::string one = FormatPattern(1.0, "0.0", sign_);
    v_.Label6[1] = "\r" + FormatPattern(1.6, "0.0", sign_);
    for (int c = 0; c < 5; ++c) v_.Label6[1] += "\r" + one;
    const std::optional<float> values[4] = {in.A_Temp, in.Fgeo, in.qmedel, in.q};
    for (int j = 0; j < 4; ++j) {
        // The unrounded value must be stored before SetInput, which recalculates at once and reads
        // it through num. A missing value is kept as 0 and shown as a dash.
        exact_[static_cast<std::size_t>(j)] = values[j].value_or(0.0f);
        SetInput(j, values[j] ? FieldNumber(*values[j], kBoxDecimals[j], sign_) : std::string("–"));
    }
}

// An index outside the list is ignored and the earlier selection stays.
void BBR_KravPresenter::SelectKrav(int k) {
    if (k < 0 || k >= static_cast<int>(v_.Krav_List.size())) return;
    v_.KravIndex = k;
    kravClicked();
}

void BBR_KravPresenter::SelectType(int i) {
    if (i < 0 || i >= static_cast<int>(v_.Byggnadstyp_List.size())) return;
    v_.TypeIndex = i;
    kravClicked();
}

// Stores the text as typed; it is turned into a number only when num reads it.
void BBR_KravPresenter::SetInput(int j, const std::string& text) {
    if (j < 0 || j > 3) return;
    v_.Text1[static_cast<std::size_t>(j)] = text;
    calculate();
}

// While the box still shows the text made from the check's value, the unrounded value is used, so
// rounding for display does not shift the result. A flow of 0.4126 shown as 0.413 gives an
// addition of 4.38, not 4.41. Edited text is parsed instead.
double BBR_KravPresenter::num(int j) const {
    std::string t = v_.Text1[static_cast<std::size_t>(j)];
    const double exact = exact_[static_cast<std::size_t>(j)];
    if (FieldUnchanged(t, exact, kBoxDecimals[j], sign_)) return exact;
    return Global::NumValue(t, numbers_);
}

// Brings the labels into line with the selection. Negative indexes, meaning nothing chosen, become
// 0 first because the row and column are derived from them.
void BBR_KravPresenter::kravClicked() {
    if (v_.KravIndex < 0) v_.KravIndex = 0;
    if (v_.TypeIndex < 0) v_.TypeIndex = 0;
    if (table_) {
        v_.Label3 = BBRTEXT(v_.TypeIndex + 3, v_.KravIndex + 1, texts_, sign_);
        v_.Label4 = BBRTEXT(2, v_.KravIndex + 1, texts_, sign_);
        v_.Label5 = BBRTEXT(1, v_.KravIndex + 1, texts_, sign_);
    } else {
        v_.Label3.clear(), v_.Label4.clear(), v_.Label5.clear();
    }
    // Must come after the indexes are settled, so that the result belongs to the cell now shown.
    calculate();
}

void BBR_KravPresenter::calculate() {
    const int k = std::max(0, v_.KravIndex), i = std::max(0, v_.TypeIndex);
    v_.Label8 = KravResult(k, i, num(0), num(1), num(2), sign_, texts_);
}

}  // namespace kd7
