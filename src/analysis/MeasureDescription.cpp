/*
 * Turns one measure into the sentences a user reads. The share phrase, the data texts and the text
 * fragments shared by several types are built first, then a switch on type and sub-type picks the
 * sentences, and detailed inputs and facade shares are appended last. The list starts with a line
 * saying that the type has no description, and a branch that knows better replaces it. SetStrings
 * runs the same function and also stores the result in the analysis's description buffer.
 */
#include "analysis/MeasureDescription.h"

#include "model/analysis/IndoorClimateSentences.h"
#include "model/analysis/TotalAnalysClass.h"
#include "base/FormatPattern.h"

#include <cmath>

namespace kd7 {

namespace {

// A whole number of a text as the ordinary conversion reads it; none when
// the text is not a number.
bool PlainNumber(const std::string& text, double& v) {
    // Spaces go and a comma becomes a point, since strtod stops at the first character it cannot
    // use: "1 250,5" is read as 1250.5.
    std::string s;
    for (char c : text)
        if (c != ' ') s += c == ',' ? '.' : c;
    // Without this an empty text would pass the end test below, as strtod leaves the end pointer
    // at the start, which is then also the terminator.
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // The whole text must have been used: "12 kW" stops at the k and is no number. v may have been
    // written even so, so callers must look at the result first.
    return end && *end == '\0';
}

}  // namespace

std::vector<std::string> MeasureDescriptionLines(const TotalAnalysÅtgärdClass& mc, char decimalSign,
                                                 const Texts& texts) {
    auto t = [&texts](int n, const char* swedish) { return TextOrDefault(texts, n, swedish); };
    // Data() grows a measure's list on reading; describe a copy.
    TotalAnalysÅtgärdClass m;
    m.CopyOf(mc);
    // The share behind the phrase P depends on the type: facade measures take the mean of the four
    // directions, window measures also count the roof as a fifth part, and the others use Andel.
    // Two facades at 1 and two at 0 give 0.5, written as 50% of the building.
    float s = m.Andel;
    if (m.typ == 2) s = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4;
    else if (m.typ == 3) s = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5;
    const std::string P = s == 1.0f ? t(12300, "på hela byggnaden")
                                    : t(12301, "på ") + FormatPattern(s * 100, "0") + t(12302, "% av byggnaden");
    const std::string ts = std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp);
    const std::string fallback = t(12303, "Odefinierad åtgärdstyp ") + ts;
    // Stays as the answer for a type whose branch assigns nothing. It differs from the fallback
    // text, which reports a sub-type or type the switch does not know.
    std::vector<std::string> L{t(12304, "Det finns ännu ingen beskrivning av åtgärdstypen ") + ts};
    const std::string D1 = m.Data(1), D2 = m.Data(2), D3 = m.Data(3);
    const int sub = m.UnderTyp;
    const std::string changesBy = t(12305, " ändras med ");
    const std::string byFactor = t(12306, " ändras med en faktor ");
    const std::string byPercent = t(12307, " ändras med en procentsiffra på ");
    const std::string layer = t(12308, " kompletteras med ett skikt som har U-värde ");
    const std::string toU = t(12309, " ändras så att de får ett U-värde på ");
    const std::string becomes = t(12310, " blir efter åtgärden ");
    // Replaces the whole list, so the opening line disappears. A sentence that shall stand beside
    // this one must be pushed after the call, as the tightness line of the facades is.
    auto one = [&](std::string line) { L = {std::move(line)}; };
    switch (m.typ) {
    case 1: {
        // A unit number outside the table, or a heat field that is no number, is "?".
        auto unit = [&](int k) -> std::string {
            // Data fields 5, 6 and 7 hold the list positions of the units for heat, electricity
            // and cooling. Position 0 is a percentage and 1 is MWh/år; positions 3 to 25 are
            // accepted but give no unit text.
            const double u = std::nearbyint(NumValueH(m.Data(k)));
            if (u < 0 || u > 25) return "?";
            return u == 0 ? "%" : u == 1 ? t(12311, "MWh/år") : u == 2 ? t(12312, "kWh/m².år") : "";
        };
        L = {t(12313, "Värmeenergin ") + P + changesBy + D1 + " " + unit(5),
             t(12314, "Elenergin ") + P + changesBy + D2 + " " + unit(6)};
        double d3 = 0;
        const std::string cooling = t(12315, "Fjärrkyleenergin ");
        // District cooling gets a line unless its amount is the number zero. An empty field is not
        // a number to PlainNumber, so it too gives the line, with "?" for the amount.
        if (!PlainNumber(D3, d3)) L.push_back(cooling + P + changesBy + "? " + unit(7));
        else if (d3 != 0) L.push_back(cooling + P + changesBy + D3 + " " + unit(7));
        break;
    }
    case 2: {
        const std::string uOf = t(12316, "Fasadernas U-värde ");
        const std::string facades = t(12317, "Fasaderna ");
        switch (sub) {
        case 1: one(uOf + P + byFactor + D1); break;
        case 2: one(facades + P + layer + D1 + " W/m²·°C "); break;
        case 3: one(facades + P + toU + D1 + " W/m²·°C "); break;
        case 4: one(uOf + P + byPercent + D1 + "%"); break;
        default: one(fallback); break;
        }
        // Stands after the inner switch, so the facades get a tightness sentence whatever the
        // sub-type, also behind the fallback line. D2 is the percentage by which the leakage
        // falls.
        if (NumValueH(D2) == 0) L.push_back(facades + P + t(12318, " har samma täthet som tidigare "));
        else L.push_back(facades + P + t(12319, " tätas så att läckaget blir ") + D2 + t(12320, " % mindre "));
        break;
    }
    case 3:
        if (sub == 1)
            L = {t(12321, "Fönstren ") + P + t(12322, " byts till fönster med följande egenskaper"),
                 t(12323, "U-värde = ") + D2 + " W/m²·°C ", t(12324, "Solfaktor = ") + D1 + " -",
                 t(12325, "Glasandel = ") + D3 + " %"};
        else one(fallback);
        break;
    case 4:
    case 5: {
        // Roof and ground slab have the same sub-types and differ only in their subjects. They
        // need their own U-value phrase below because the shared one is worded for a plural
        // subject.
        const bool roof = m.typ == 4;
        const std::string uSubject = roof ? t(12326, "Takets U-värde ") : t(12327, "Bottenplattans U-värde ");
        const std::string subject = roof ? t(12328, "Taket ") : t(12329, "Bottenplattan ");
        const std::string toUOne = t(12330, " ändras så att det får ett U-värde på ");
        switch (sub) {
        case 1: one(uSubject + P + byFactor + D1); break;
        case 2: one(subject + P + layer + D1 + " W/m²·°C "); break;
        case 3: one(subject + P + toUOne + D1 + " W/m²·°C "); break;
        case 4: one(uSubject + P + byPercent + D1 + "%"); break;
        default: one(fallback); break;
        }
        break;
    }
    case 6:
        // These sentences leave out the share phrase P: they speak of the system or its values
        // without saying how much of the building is treated.
        switch (sub) {
        case 1: one(t(12331, "Byte av ventilationssystem. Systemet hämtas från filen ") + D1); break;
        case 2: one(t(12332, "Värmeåtervinningen ändras till ") + D1 + " % "); break;
        case 3: one(t(12333, "Luftflödet ändras till ") + D1 + " l/s.m² "); break;
        // What the measure does to the fans' specific power (the standard
        // packages use both).
        case 4: one(t(12334, "Specifik fläkteffekt (SFP) sänks med ") + D1 + " kW/(m³/s) "); break;
        case 5: one(t(12335, "Specifik fläkteffekt (SFP) ändras till ") + D1 + " kW/(m³/s) "); break;
        case 6: one(t(20837, "Kylan köps som fjärrkyla i stället för att göras med kylmaskin")); break;
        default: one(fallback); break;
        }
        break;
    case 7:
    case 9:
    case 15: {
        // Type 15 changes the persons' heat with the load fields of 7 and 9.
        const std::string light = m.typ == 15 ? t(20835, "Personvärmen ") : t(12336, "Belysningen ");
        switch (sub) {
        case 1: one(light + P + byFactor + D1); break;
        case 2: one(light + P + becomes + D1 + " W/m²"); break;
        case 3: one(light + P + changesBy + D1 + " W/m²"); break;
        case 4: one(light + P + byPercent + D1 + "%"); break;
        default: one(fallback); break;
        }
        break;
    }
    case 8:
        // Field 1 is a file name here, not a number, and is shown as it was typed. Sub-types other
        // than 1 get the fallback line.
        one(sub == 1 ? t(12337, "Byte av värmeproduktion. Systemet hämtas från filen ") + D1 : fallback);
        break;
    case 10:
        // Each temperature by the fields the calculation changes it by: the
        // packages' heating control lowers the lowest allowed one (fields 5
        // and 6), which field 1 alone said was changed by 0.
        L = IndoorClimateSentences(sub, [&m](int k) { return m.Data(k); }, P, texts);
        if (L.empty()) one(fallback);
        break;
    // The solar types by what the run does with them: 13 collectors, 14
    // solar cells (its first sub-type is the losses measure).
    case 13:
        if (sub == 1) one(t(12339, "Lägg till ") + D1 + t(12340, " m² solfångare"));
        else if (sub == 2) one(t(12341, "Ersätt ") + D1 + t(12342, "% av varmvattenproduktionen med solfångarvärme."));
        else one(fallback);
        break;
    case 14:
        // The losses measure keeps the line that it has no description.
        if (m.IsSolarCell()) one(t(12341, "Ersätt ") + D1 + t(12344, "% av elbehovet med solcellsel."));
        break;
    // The sealing measures by what they do to the two leakages.
    case 16:
        switch (sub) {
        case 1: one(TextWith(texts, 20838, "Byggnadens luftläckage ändras med en faktor %1", {D1})); break;
        case 2:
            one(TextWith(texts, 20839, "Byggnaden tätas så att luftläckaget minskar med %1 oms/h", {D1}));
            break;
        case 3:
            one(TextWith(texts, 20840, "Byggnadens luftläckage blir %1 oms/h, vid stor temperaturskillnad %2 oms/h",
                         {D1, D2}));
            break;
        case 4: one(TextWith(texts, 20841, "Byggnadens luftläckage minskas med %1 %", {D1})); break;
        default: one(fallback); break;
        }
        break;
    // Hot water: what each sub-type does to the hot-water use.
    case 11:
        switch (sub) {
        case 1: one(TextWith(texts, 20936, "Varmvattenförbrukningen ändras med en faktor %1", {D1})); break;
        case 2: one(TextWith(texts, 20937, "Varmvattenförbrukningen minskar med %1 kWh/m²,år", {D1})); break;
        case 3: one(TextWith(texts, 20938, "Varmvattenförbrukningen blir %1 kWh/m²,år", {D1})); break;
        case 4: one(TextWith(texts, 20939, "Varmvattenförbrukningen minskar med %1 %", {D1})); break;
        default: one(fallback); break;
        }
        break;
    // Assigns nothing on purpose of the list's starting value: the line that no description exists
    // stands, ending for instance in "12:1".
    case 12: break;
    default: one(fallback); break;
    }
    // Details are numbered from 1, and each becomes a line of its own with name, value, unit and
    // text. They are added to whatever the switch left, including a fallback line.
    if (m.Detajed_indata == 1) {
        L.push_back(t(12345, "Detaljerade indata för åtgärden"));
        for (int d = 1; d <= m.AntalDetaljer(); ++d)
            L.push_back(m.DetaljNamn(d, texts) + " " + GeneralText(m.Detalj(d), decimalSign) + " " + m.DetaljSort(d, texts) + " " +
                        // The standard horizon text is the word for none: shown in the language.
                        (m.DetaljText(d) == "ingen" ? t(13244, "ingen") : m.DetaljText(d)));
    }
    if (s != 4.0f)
        L.push_back(t(12346, "Andel av fasad som ska åtgärdas.") + " " + t(12347, "Söder:") +
                    GeneralText(m.fasad(1), decimalSign) + " " + t(12348, "Öster:") + GeneralText(m.fasad(2), decimalSign) +
                    " " + t(12349, "Väster:") + GeneralText(m.fasad(3), decimalSign) + " " + t(12350, "Norr:") +
                    GeneralText(m.fasad(4), decimalSign));
    return L;
}

// No language is handed on, so the buffer gets the Swedish sentences whatever language the user
// reads.
std::vector<std::string> SetStrings(TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m, char decimalSign) {
    std::vector<std::string> lines = MeasureDescriptionLines(m, decimalSign);
    const int n = static_cast<int>(lines.size());
    // The buffer counts from 1 and the vector from 0. With 30 lines, 25 are stored, UTempAntal
    // becomes 25 and all 30 are returned. Buffer places above UTempAntal keep their earlier text,
    // so a reader must stop at the count.
    for (int i = 1; i <= n && i <= 25; ++i) a.UTempString(i) = lines[static_cast<std::size_t>(i - 1)];
    a.UTempAntal = static_cast<std::int16_t>(n < 25 ? n : 25);
    return lines;
}

}  // namespace kd7
