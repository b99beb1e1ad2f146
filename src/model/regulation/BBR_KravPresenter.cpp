#include "model/regulation/BBR_KravPresenter.h"

#include "base/FormatPattern.h"

#include <algorithm>

namespace kd7 {

namespace {

const std::string kPara = "\r\r";  // the parts of one cell

const char* const kF =
    "EPpet = ( Energi-uppvärmning * Energibärare-Viktningsfaktor / Geografiska justeringsfaktorer + Energi_övrigt * "
    "Energibärare-Viktningsfaktor ) / A-temp";
const char* const kB = "4,5 + 1,7 * (Fgeo - 1)";
const char* const kA =
    "Tillägg får göras med (0,025 + 0,02(Fgeo -1)) * (Atemp - 130) då Atemp är större än 130 m². Om den geografiska "
    "justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid beräkning av installerad eleffekt.";
const char* const kQ1 =
    "Tillägg får göras med 70(qmedel - 0,35) i flerbostadshus där Atemp är 50 m² eller större och som till "
    "övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² vardera och qmedel är "
    "uteluftsflödet i temperaturreglerade utrymmen överstiger 0,35 l/s per m². Tillägget kan enbart användas på "
    "grund av krav på ventilation i särskilda utrymmen som badrum, toalett och kök.";
const char* const kQ2 =
    "Tillägg får göras med 70 * (qmedel - 0,35) då uteluftsflödet i temperaturreglerade utrymmen av utökade "
    "hygieniska skäl är större än 0,35 l/s per m², där qmedel är det genomsnittliga specifika uteluftsflödet under "
    "uppvärmningssäsongen och får högst tillgodoräknas upp till 1,00 l/s per m²";
const char* const kP1 =
    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp i flerbostadshus där Atemp är 50 m² eller "
    "större och som till övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² "
    "vardera. Tillägget kan enbart användas då det maximala uteluftsflödet vid DVUT i temperaturreglerade "
    "utrymmen q överstiger 0,35 l/s per m² på grund av krav på ventilation i särskilda utrymmen som badrum, "
    "toalett och kök. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid "
    "beräkning av installerad eleffekt.";
const char* const kP2 =
    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp då uteluftsflödet av utökade kontinuerliga "
    "hygieniska skäl är större än 0,35 l/s per m² i temperaturreglerade utrymmen. Där q är det maximala specifika "
    "uteluftsflödet vid DVUT. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid "
    "beräkning av installerad eleffekt.";
const char* const kT =
    "Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och installerad eleffekt för "
    "uppvärmning uppfylls.";

std::string join(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : kPara) + p;
    return s;
}

}  // namespace

bool HasRequirementTable(int version) { return version >= 29; }

std::string BBRTEXT(int row, int column) {
    if (column < 0 || column > 4) return {};
    switch (row) {
    case 1: {
        static const char* const t[] = {"", "Energiprestanda uttryck som primärenergital (EPpet)",
                                        "Installerad eleffekt för uppvärmning    ",
                                        "Genomsnittlig värmegenomgångskoefficient (Um)   ",
                                        "Klimatskärmens genomsnittliga luftläckage vid 50 Pa tryckskillnad"};
        return t[column];
    }
    case 2: {
        static const char* const t[] = {"", "[kWh/m² Atemp och år]", "[kW]", "[W/m² K]", "[l/s m²]"};
        return t[column];
    }
    case 3: {
        const std::string t[] = {"Småhus", join({"90", kF}), join({kB, kA}), "0,4", kT};
        return t[column];
    }
    case 4:
    case 7: {
        const std::string t[] = {row == 4 ? "Småhus där Atemp är mindre än 50 m²" : "Lokal där Atemp är mindre än 50 m²",
                                 "Inget krav", "Inget krav", "0,33", "0,6"};
        return t[column];
    }
    case 5: {
        const std::string t[] = {"Flerbostadshus", join({"85", kQ1, kF}), join({kB, kA, kP1}), "0,4", kT};
        return t[column];
    }
    case 6: {
        const std::string t[] = {"Lokaler", join({"80", kQ2, kF}), join({kB, std::string(kA) + " (3)", kP2}), "0,6",
                                 kT};
        return t[column];
    }
    default: return {};
    }
}

std::string KravResult(int k, int i, double atemp, double fgeo, double qmedel, char sign) {
    auto f = [sign](double x) { return FormatPattern(x, "0.00", sign); };
    const bool small = i == 1 || i == 4;
    switch (k) {
    case 0: {
        if (small) return "Inget krav";
        if (i == 2 || i == 3) {
            const double base = i == 2 ? 85 : 80;
            double t = std::max(0.0, 70 * (qmedel - 0.35));
            // Premises count the flow up to 1.00 l/s·m² at most.
            if (i == 3) t = std::min(t, 45.5);
            return (i == 2 ? "85 + " : "80 + ") + f(t) + " = " + f(base + t) + " [kWh/m² Atemp och år]";
        }
        return "90 [kWh/m² Atemp och år]";
    }
    case 1: {
        if (small) return "Inget krav";
        const double g = std::max(0.0, fgeo - 1);
        const double x = 1.7 * g;
        const double a = std::max(0.0, atemp - 130);
        const double y = (0.025 + 0.02 * g) * a;
        return "4,5 + " + f(x) + " + " + f(y) + " = " + f(4.5 + x + y) + " [kW]";
    }
    case 2: return i == 3 ? "0,6 [W/m² K]" : small ? "0,33 [W/m² K]" : "0,4 [W/m² K]";
    case 3: return small ? "0,6 [l/s m²]" : "-";
    default: return {};
    }
}

BBR_KravPresenter::BBR_KravPresenter(bool hasTable, BBR_KravInputs in, NumericInputContext numbers)
    : table_(hasTable), numbers_(std::move(numbers)) {
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    if (table_) {
        for (int k = 1; k <= 4; ++k) v_.Krav_List.push_back(BBRTEXT(1, k));
        for (int r = 3; r <= 7; ++r) v_.Byggnadstyp_List.push_back(BBRTEXT(r, 0));
    } else {
        v_.Krav_List = {"-"};
        v_.Byggnadstyp_List = {"-"};
    }
    v_.KravIndex = 0;
    kravClicked();
    v_.Label6 = {"Energibärare Primärenergifaktor(PEi)\rEl(PEel)\rFjärrvärme(PEfjv)\rFjärrkyla(PEkyl)\r"
                 "Biobränsle(PEbio)\rOlja(PEolja)\rGas(PEgas)",
                 "\r1,6\r1,0\r1,0\r1,0\r1,0\r1,0"};
    const float values[4] = {in.A_Temp, in.Fgeo, in.qmedel, in.q};
    for (int j = 0; j < 4; ++j) SetInput(j, GeneralText(values[j], sign_));
}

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

void BBR_KravPresenter::SetInput(int j, const std::string& text) {
    if (j < 0 || j > 3) return;
    v_.Text1[static_cast<std::size_t>(j)] = text;
    calculate();
}

double BBR_KravPresenter::num(int j) const {
    std::string t = v_.Text1[static_cast<std::size_t>(j)];
    return Global::NumValue(t, numbers_);
}

void BBR_KravPresenter::kravClicked() {
    if (v_.KravIndex < 0) v_.KravIndex = 0;
    if (v_.TypeIndex < 0) v_.TypeIndex = 0;
    if (table_) {
        v_.Label3 = BBRTEXT(v_.TypeIndex + 3, v_.KravIndex + 1);
        v_.Label4 = BBRTEXT(2, v_.KravIndex + 1);
        v_.Label5 = BBRTEXT(1, v_.KravIndex + 1);
    } else {
        v_.Label3.clear(), v_.Label4.clear(), v_.Label5.clear();
    }
    calculate();
}

void BBR_KravPresenter::calculate() {
    const int k = std::max(0, v_.KravIndex), i = std::max(0, v_.TypeIndex);
    v_.Label8 = KravResult(k, i, num(0), num(1), num(2), sign_);
}

}  // namespace kd7
