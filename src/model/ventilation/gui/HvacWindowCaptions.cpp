/*
 * Pairs Swedish design captions with text numbers and uses the pairs to put windows into the
 * program's language. InLanguage wraps a window factory so that translation happens each time a
 * window is made, with the window's own table joined to the shared one here.
 * TranslateKnownCaptions works on an existing window instead and first drops the entries that have
 * no text. Both leave the replacing itself to TranslateDesignCaptions.
 */
#include "model/ventilation/gui/HvacWindowCaptions.h"

#include "model/ventilation/gui/HvacWindowTexts.h"

#include <QDialog>

#include <vector>

namespace kd7 {

namespace {

// Captions as the windows are drawn (spaces and all), several sharing one text.
constexpr DesignCaption kCaptions[] = {
    {"Avbryt", 13700}, {"&Avbryt", 13742}, {"AVBRYT", 13700}, {"Cancel", 13700}, {"Dag", 13701}, {"DAG", 13701},
    {"Natt", 13702}, {"NATT", 13702}, {"Visa Frekvens", 13703}, {"Visa luftflödesprofil", 13704},
    {"Vid en begränsad storlek på kyleffekt kan genom att ändra max tillåten innetemperatur ett system erhållas "
     "som har en bestämd kyleffekt. Välj storlek på kylmaskin och tryck på 'bestäm'",
     13705},
    {"Eget värde", 13706}, {"Temperaturer på inneklimat", 13707}, {"Lägsta tillåtna temperatur", 13708},
    {"Högsta tillåtna temperatur", 13709}, {"Börvärde kyla", 13710},
    {"Mellan återluft och rum sitter VVX", 13711}, {"Mellan återluft och ute sitter VVX", 13712},
    {"Val av flödessort", 13713}, {"Lägsta 1 timmes temperatur", 13714}, {"Lägsta dämpade temperatur", 13715},
    {"Stäng", 13716}, {"Byggnad", 13717}, {"1 - Norra delen av sverige", 13718},
    {"2 - Mittersta delen av sverige", 13719}, {"3 - Södra delen av sverige", 13720}, {"Typ av byggnad", 13721},
    {"klimatzon enligt BBR 17", 13722}, {"Ta bort alla", 13723}, {"Byggnadens energi-användning", 13724},
    {"     Byggnadens energi-användning", 13724}, {"Värme", 13725}, {"Beräkna  transmission", 13726},
    {"print graph", 13727}, {"DELYTOR", 21060}, {"Välj delyta i diagrammet", 13728}, {"Återvunnen energi", 13729},
    {"Eftervärmning av tilluft i värmebatteri ", 13730}, {"Eftervärmning av tilluft i värmebatteri", 13730},
    {"Kylning av tilluft i kylbatteri", 13731}, {"Eftervärmning av tilluft i byggnaden mha radiator", 13732},
    {"Kyleffekt på byggnad mha tilluft", 13733}, {"Utomhus temperatur", 13734}, {"Utomhus temp.(Dämpad)", 13735},
    {"Inomhus temperatur", 13736}, {"Tid", 13737}, {"Alla dagar", 13738}, {"Visa ny variant", 13739},
    {"Totalt", 13740}, {"Medel över året", 13741},
    {"Producerad värme (byggnadens behov inom parentes där det skiljer sig)", 13743},
    {"Köpt bränsle för värmeproduktion", 13744},
    {"Bränslekostnad för uppvärmning", 13745},
    {"Producerad värme [Wh/m²]", 13746},
    {"Köpt bränsle för värmeproduktion [Wh/m²]", 13747},
    {"Bränslekostnad för värmeproduktion [kr/m²]", 13748},
    {"Radiatorer", 13749},
    {"Tappvatten", 13750},
    {"Lägg till del till värmesystemet", 13751},
    {"Välj fil med data för del av värmesystem lagrad på fil.", 13752},
    {"Lägg till del av värmesystemet på utvald plats", 13753},
    {"Ny del som ska läggas till", 13754},
    {"välj fil", 13755},
    {"Lägg till", 13756},
    {"Spara del av värmesystemet", 13757},
    {"Aktuella delar av värmesystemet", 13758},
    {"Spara", 13759},
};

}  // namespace

// The span views the constant array without copying it, so it stays valid for the whole run.
std::span<const DesignCaption> HvacWindowCaptions() { return kCaptions; }

// Nothing is made here: `make` runs when the returned function is called. Only the pointer `texts`
// is captured, so the table must outlive that function. `make` has to set the object name before
// it returns, because the window's own captions are looked up by it straight afterwards. A null
// window or null `texts` passes the result of `make` through unchanged.
std::function<QDialog*()> InLanguage(std::function<QDialog*()> make, const TextTable* texts) {
    return [make = std::move(make), texts]() -> QDialog* {
        QDialog* w = make();
        if (!w || !texts) return w;
        // The window's own captions first, then the shared ones: one pass,
        // so that each control keeps its design caption for a new language.
        const std::span<const DesignCaption> own = HvacWindowTexts(w->objectName().toStdString());
        // The two tables lie in separate memory and a span covers one contiguous range, so they
        // are copied into one vector.
        std::vector<DesignCaption> table(own.begin(), own.end());
        table.insert(table.end(), std::begin(kCaptions), std::end(kCaptions));
        TranslateDesignCaptions(*w, *texts, table);
        return w;
    };
}

// Without a text source the window is left untouched.
void TranslateKnownCaptions(QWidget& window, const Texts& text, std::span<const DesignCaption> table) {
    if (!text) return;
    std::vector<DesignCaption> known;
    // The empty default marks a number without a text, so such an entry is left out; one whose
    // text is itself empty goes the same way. The rest keep their order in the table.
    for (const DesignCaption& c : table)
        if (!TextOrDefault(text, c.text, "").empty()) known.push_back(c);
    TranslateDesignCaptions(window, text, known);
}

}  // namespace kd7
