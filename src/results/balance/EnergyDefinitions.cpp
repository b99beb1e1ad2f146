#include "results/balance/EnergyDefinitions.h"

#include <map>

namespace kd7 {

namespace {

const std::map<int, std::string>& BuiltIn() {
    static const std::map<int, std::string> t = {
        {5262, "Bilden visar de systemgränser som kan dras runt en byggnad för att illustrera olika definitioner "
               "av dess energibehov eller energianvändning."},
        {5263, "Systemgräns för köpt energi: byggnadens behov av tillförd (köpt) energi, oftast uppdelad i poster."},
        {5264, "energi/bränsle till värme:"},
        {5265, "En eller flera energibärare (el, ved, fjärrvärme, olja, pellets) som används eller omvandlas till "
               "värme för uppvärmning, ventilationsluft och tappvarmvatten."},
        {5266, "el till belysning och apparater:"},
        {5267, "el som används direkt i byggnaden för många ändamål (datorer, kylmaskiner, fläktar, kylskåp, spisar, "
               "tvättmaskiner, industrimaskiner, hårtorkar, tv, pumpar)."},
        {5268, "kyla (fjärrkyla):"},
        {5269, "köpt fjärrkyla för komfortkyla redovisas som en egen post; då köps oftast ingen el till kylmaskin."},
        {5270, "Systemgräns för värmeproduktion: köpta bränslen omvandlas till värme i värmeproducerande enheter "
               "(solfångare, värmepumpar, pannor). Levererad värme kan vara större eller mindre än den köpta "
               "bränsleenergin."},
        {5271, "Systemgräns mellan värmeproducerande enheter och byggnad: värme levereras till uppvärmning, "
               "ventilationsluft och tappvarmvatten."},
        {5272, "El används också direkt i byggnaden (datorer, kylmaskiner, fläktar, kylskåp, spisar, tvättmaskiner, "
               "industrimaskiner, hårtorkar, tv, pumpar)."},
        {5273, "Fjärrkyla som används för komfortkyla redovisas som en egen post."},
        {5274, "El till belysning och apparater: el som används direkt i byggnaden för många ändamål (datorer, "
               "kylmaskiner, fläktar, kylskåp, spisar, tvättmaskiner, industrimaskiner, hårtorkar, tv, pumpar)."},
        {5275, "Kyla (fjärrkyla): köpt fjärrkyla för komfortkyla redovisas som en egen post; då köps oftast ingen el "
               "till kylmaskin."},
        {5276, "Fjärrkyla som används för komfortkyla redovisas som en egen post."},
        {5277, "El används direkt i byggnaden (datorer, kylmaskiner, fläktar, kylskåp, spisar, tvättmaskiner, "
               "industrimaskiner, hårtorkar, tv, pumpar)."},
        {5278, "Fel i start av förklaringstext!"},
        {5279, "Förklaring nr "},
        {5280, " är förnävarande ej inlagd. Se manual för mer hjälp."},
        {5281, "     Byggnadens energi-användning"},
        {5282, "Systemgräns 1"},
        {5283, "Systemgräns 2"},
        {5284, "Systemgräns 3"},
        {5285, "Köpt energi"},
        {5286, "Köpt 'bränsle'"},
        {5287, "Till värme köpt energi"},
        {5288, "Till belysning m.m. köpt energi"},
        {5289, "Till kyla köpt energi"},
        {5290, "Värme/kyla- producerande enheter"},
        {5291, "Värmepump"},
        {5292, "Elpanna"},
        {5293, "Kylmaskin"},
        {5294, "Byggnad"},
        {5295, "Värmebehov"},
        {5296, "Kylbehov"},
        {5297, "El till belysning och apparater"},
        {4346, "Radiatorer"},
        {4347, "Ventilation"},
        {4348, "Tappvarmvatten"},
        // The energy and heat windows: captions, headers and the picture's words.
        {4331, "Värmeproduktion"},
        {5440, "Solfångare"},
        {5618, "Fjärrkyla"},
        {12890, "Byggnadens energianvändning"},
        {12891, "El för belysning m.m."},
        {12892, "Värmeproducerande enheter"},
        {12893, "Vedpanna"},
        {12894, "12 m³ ved, 17 kWh el"},
        {12895, "Begrepp Energi"},
        {12896, "Begrepp Energi för uppvärmning"},
        {12897, "Byggnadens värme-användning"},
        {12898, "Värmeproducerande Enheter"},
    };
    return t;
}

std::string NotEntered(int index, const std::string& before, const std::string& after) {
    return before + std::to_string(index) + after;
}

}  // namespace

std::string DefinitionBuiltIn(int number) {
    const auto& t = BuiltIn();
    const auto it = t.find(number);
    return it == t.end() ? std::string() : it->second;
}

std::string DefinitionText(int number, const DefinitionLookup& language) {
    std::string t = language ? language(number) : std::string();
    if (t.empty() || t.front() == '<') return DefinitionBuiltIn(number);
    return t;
}

std::string DefinitionCaption(DefinitionWindow w, const DefinitionLookup& language) {
    switch (w) {
    case DefinitionWindow::Energy: return DefinitionText(12895, language);
    case DefinitionWindow::Heat: return DefinitionText(12896, language);
    case DefinitionWindow::Electrical: return DefinitionText(5281, language);
    }
    return {};
}

std::string DefinitionHeader(DefinitionWindow w, const DefinitionLookup& language) {
    switch (w) {
    case DefinitionWindow::Energy: return "     " + DefinitionText(12890, language);
    case DefinitionWindow::Heat: return "     " + DefinitionText(12897, language);
    case DefinitionWindow::Electrical: return DefinitionText(5281, language);
    }
    return {};
}

int DefinitionSpots(DefinitionWindow w) { return w == DefinitionWindow::Electrical ? 10 : 4; }

DefinitionExplanation ExplainDefinition(DefinitionWindow w, int index, const DefinitionLookup& language) {
    DefinitionExplanation e;
    if (w != DefinitionWindow::Electrical) {
        // The energy and heat windows have words for two spots only.
        const std::string header = DefinitionHeader(w, language);
        if (index == 0) {
            e.heading = e.text[0] = header;
        } else if (index == 2) {
            e.heading = e.text[0] = DefinitionText(12898, language);
        } else {
            e.heading = DefinitionText(5278, language);
            e.text[0] = NotEntered(index, DefinitionText(5279, language), DefinitionText(5280, language));
        }
        return e;
    }
    auto T = [&](int n) { return DefinitionText(n, language); };
    e.heading = DefinitionHeader(w, language);
    switch (index) {
    case 0: e.text[0] = T(5262); break;
    case 1:
        e.text[0] = T(5263);
        e.subheading[1] = T(5264), e.text[1] = T(5265);
        e.subheading[2] = T(5266), e.text[2] = T(5267);
        e.subheading[3] = T(5268), e.text[3] = T(5269);
        break;
    case 2: e.text[0] = T(5270); break;
    case 3: e.text[0] = T(5271) + "\n\n" + T(5272) + "\n\n" + T(5273); break;
    case 6: e.text[0] = T(5274); break;
    case 7: e.text[0] = T(5275); break;
    case 8: e.text[0] = T(5276); break;
    case 9: e.text[0] = T(5277); break;
    default:
        e.heading = T(5278);
        e.text[0] = NotEntered(index, T(5279), T(5280));
        break;
    }
    return e;
}

}  // namespace kd7
