#include "analysis/MeasureDescription.h"

#include "model/analysis/TotalAnalysClass.h"
#include "base/FormatPattern.h"

#include <cmath>

namespace kd7 {

namespace {

// A whole number of a text as the ordinary conversion reads it; none when
// the text is not a number.
bool PlainNumber(const std::string& text, double& v) {
    std::string s;
    for (char c : text)
        if (c != ' ') s += c == ',' ? '.' : c;
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

}  // namespace

std::vector<std::string> MeasureDescriptionLines(const TotalAnalysÅtgärdClass& mc, char decimalSign) {
    // Data() grows a measure's list on reading; describe a copy.
    TotalAnalysÅtgärdClass m;
    m.CopyOf(mc);
    float s = m.Andel;
    if (m.typ == 2) s = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4;
    else if (m.typ == 3) s = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5;
    const std::string P = s == 1.0f ? "på hela byggnaden" : "på " + FormatPattern(s * 100, "0") + "% av byggnaden";
    const std::string ts = std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp);
    const std::string fallback = "Odefinierad index i Totalanalysclass:SetStrins " + ts;
    std::vector<std::string> L{"Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd " + ts};
    const std::string D1 = m.Data(1), D2 = m.Data(2), D3 = m.Data(3);
    const int sub = m.UnderTyp;
    auto one = [&](std::string line) { L = {std::move(line)}; };
    switch (m.typ) {
    case 1: {
        // A unit number outside the table, or a heat field that is no number, is "?".
        auto unit = [&](int k) -> std::string {
            const double u = std::nearbyint(NumValueH(m.Data(k)));
            if (u < 0 || u > 25) return "?";
            return u == 0 ? "%" : u == 1 ? "MWh/år" : u == 2 ? "kWh/m².år" : "";
        };
        L = {"VärmeEnergin " + P + " ändras med " + D1 + " " + unit(5),
             "ElEnergin " + P + " ändras med " + D2 + " " + unit(6)};
        double d3 = 0;
        if (!PlainNumber(D3, d3)) L.push_back("FjärrkyleEnergin " + P + " ändras med ? " + unit(7));
        else if (d3 != 0) L.push_back("FjärrkyleEnergin " + P + " ändras med " + D3 + " " + unit(7));
        break;
    }
    case 2: {
        switch (sub) {
        case 1: one("Fasadernas u-värdet " + P + " ändras med en faktor " + D1); break;
        case 2: one("Fasaderna " + P + " komletteras med ett skikt som har uvärde " + D1 + " W/m²·°C "); break;
        case 3: one("Fasaderna " + P + " ändras så de får ett uvärde på " + D1 + " W/m²·°C "); break;
        case 4: one("Fasadernas u-värdet " + P + " ändras med en procentsiffra på " + D1 + "%"); break;
        default: one(fallback); break;
        }
        if (NumValueH(D2) == 0) L.push_back("Fasaderna " + P + " har samma täthet som tidigare ");
        else L.push_back("Fasaderna " + P + " tätas så läckaget blir " + D2 + " % mindre ");
        break;
    }
    case 3:
        if (sub == 1)
            L = {"Fönster " + P + " byts till fönster med följande egenskaper", "Uvärde = " + D2 + " W/m²·°C ",
                 "Solfaktor = " + D1 + " -", "Glasandel = " + D3 + " %"};
        else one(fallback);
        break;
    case 4:
    case 5: {
        const bool roof = m.typ == 4;
        const std::string uSubject = roof ? "Takets u-värdet " : "Bottenplattans u-värdet ";
        const std::string subject = roof ? "Taket " : "Bottenplattan ";
        switch (sub) {
        case 1: one(uSubject + P + " ändras med en faktor " + D1); break;
        case 2: one(subject + P + " komletteras med ett skikt som har uvärde " + D1 + " W/m²·°C "); break;
        case 3: one(subject + P + " ändras så de får ett uvärde på " + D1 + " W/m²·°C "); break;
        case 4: one(uSubject + P + " ändras med en procentsiffra på " + D1 + "%"); break;
        default: one(fallback); break;
        }
        break;
    }
    case 6:
        switch (sub) {
        case 1: one("Byte av ventilationssystem. Systemet hämtas från fil:" + D1); break;
        case 2: one("Värmeåtervinning ändras till " + D1 + " % "); break;
        case 3: one("Luftflöde ändras till " + D1 + " l/s.m² "); break;
        // What the measure does to the fans' specific power (the standard
        // packages use both).
        case 4: one("Specifik fläkteffekt (SFP) sänks med " + D1 + " kW/(m³/s) "); break;
        case 5: one("Specifik fläkteffekt (SFP) ändras till " + D1 + " kW/(m³/s) "); break;
        default: one(fallback); break;
        }
        break;
    case 7:
    case 9:
        switch (sub) {
        case 1: one("Belysningen " + P + " ändras med en faktor " + D1); break;
        case 2: one("Belysningen " + P + " blir efter åtgärden " + D1 + " W/m²"); break;
        case 3: one("Belysningen " + P + " ändras med " + D1 + " W/m²"); break;
        case 4: one("Belysningen " + P + " ändras med en procentsiffra på " + D1 + "%"); break;
        default: one(fallback); break;
        }
        break;
    case 8:
        one(sub == 1 ? "Byte av värmeproduktion. Systemet hämtas från fil:" + D1 : fallback);
        break;
    case 10:
        if (sub == 1) one("Innetemperaturen " + P + " ändras med " + D1 + "°C");
        else if (sub == 2) one("Innetemperaturen " + P + " blir efter åtgärden " + D1 + "°C");
        else one(fallback);
        break;
    case 14:
        if (sub == 1) one("Lägg till " + D1 + " m² solfångare");
        else if (sub == 2) one("Ersätt " + D1 + "% av varmvattenproduktionen med solfångarvärme.");
        else one(fallback);
        break;
    case 15:
        if (sub == 1) one("Lägg till " + D1 + " m² solceller");
        else if (sub == 2) one("Ersätt " + D1 + "% av elbehovet med solcellsel.");
        else one(fallback);
        break;
    case 11:
    case 12:
    case 13:
    case 16: break;
    default: one(fallback); break;
    }
    if (m.Detajed_indata == 1) {
        L.push_back("Detaljerade indata för åtgärden");
        for (int d = 1; d <= m.AntalDetaljer(); ++d)
            L.push_back(m.DetaljNamn(d) + " " + GeneralText(m.Detalj(d), decimalSign) + " " + m.DetaljSort(d) + " " +
                        m.DetaljText(d));
    }
    if (s != 4.0f)
        L.push_back("Andel av fasad som ska åtgärdas. Söder:" + GeneralText(m.fasad(1), decimalSign) +
                    " Öster:" + GeneralText(m.fasad(2), decimalSign) + " Väster:" + GeneralText(m.fasad(3), decimalSign) +
                    " Norr:" + GeneralText(m.fasad(4), decimalSign));
    return L;
}

std::vector<std::string> SetStrings(TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m, char decimalSign) {
    std::vector<std::string> lines = MeasureDescriptionLines(m, decimalSign);
    const int n = static_cast<int>(lines.size());
    for (int i = 1; i <= n && i <= 25; ++i) a.UTempString(i) = lines[static_cast<std::size_t>(i - 1)];
    a.UTempAntal = static_cast<std::int16_t>(n < 25 ? n : 25);
    return lines;
}

}  // namespace kd7
