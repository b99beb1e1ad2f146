/*
 * Holds the state behind the BEN input window and builds the sentences of its summary. A chosen
 * category goes through SelectBType into arrange, which writes it to the working copy and decides
 * which inputs are shown and how the area boxes are captioned. Typed figures go two ways at once:
 * the text into the view, the parsed number into the working copy. MakeBEN_Show stands apart from
 * the presenter and turns a BEN_Class into finished sentences, with the visibility flags telling
 * which of them apply.
 */
#include "model/regulation/BEN_OptionsPresenter.h"

#include "base/FormatPattern.h"
#include "model/regulation/RegulationNames.h"

namespace kd7 {

BEN_OptionsPresenter::BEN_OptionsPresenter(const BEN_Class& caller, NumericInputContext numbers)
    : work_(caller), numbers_(std::move(numbers)) {
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    for (int i = 0; i <= 6; ++i) v_.BType.push_back(work_.ByggnadstypsNamn(i));
    v_.BenVariant = {"1.0"};
    // Version 0 is the one variant the list offers; another version leaves the list without a
    // selection.
    v_.BenVariantIndex = work_.Version == 0 ? 0 : -1;
    for (int k = 1; k <= 5; ++k) v_.AntalLägenheter[static_cast<std::size_t>(k)] = GeneralText(work_.AntalLägenheter(k), sign_);
    for (int p = 1; p <= 4; ++p) v_.AreaAndel[static_cast<std::size_t>(p)] = GeneralText(work_.AndelArea(p), sign_);
    const int t = work_.ByggnadsIndex;
    // A stored category outside 0..6 shows as no selection, and arrange then leaves both the
    // working copy and the view's defaults alone.
    v_.BTypeIndex = t >= 0 && t <= 6 ? t : -1;
    arrange();
}

void BEN_OptionsPresenter::SelectBType(int i) {
    if (i < -1 || i > 6) return;
    v_.BTypeIndex = i;
    arrange();
}

void BEN_OptionsPresenter::arrange() {
    const int i = v_.BTypeIndex;
    // With no selection the working copy keeps its last category, because -1 must not reach the
    // lookups that take it as an index.
    if (i < 0) return;
    work_.ByggnadsIndex = static_cast<std::int16_t>(i);
    v_.FlatsVisible = i == 1 || i == 2;
    v_.AreaVisible = i >= 4;
    if (i >= 4) {
        // Category 5 has four user parts, categories 4 and 6 have three. MakeBEN_Show repeats this
        // rule and must stay in step with it.
        const int parts = i == 5 ? 4 : 3;
        for (int p = 1; p <= parts; ++p) v_.AreaCaption[static_cast<std::size_t>(p)] = work_.BrukarAreadelsNamn(i, p);
        v_.FourthVisible = i == 5;
    }
}

void BEN_OptionsPresenter::SetAntalLägenheter(int k, const std::string& t) {
    if (k < 0 || k > 5) return;
    // The view keeps the text just as typed, and the parser works on a copy of its own, so a
    // half-written number is not reformatted under the user.
    v_.AntalLägenheter[static_cast<std::size_t>(k)] = t;
    std::string s = t;
    work_.AntalLägenheter(k) = static_cast<float>(Global::NumValue(s, numbers_));
}

void BEN_OptionsPresenter::SetAreaAndel(int p, const std::string& t) {
    if (p < 0 || p > 4) return;
    v_.AreaAndel[static_cast<std::size_t>(p)] = t;
    std::string s = t;
    work_.AndelArea(p) = static_cast<float>(Global::NumValue(s, numbers_));
}

BEN_ShowTexts MakeBEN_Show(BEN_Class ben, float totalArea, char sign, const Texts& texts) {
    BEN_ShowTexts r;
    auto g = [sign](float x) { return GeneralText(x, sign); };
    auto text = [&texts](int n, std::string_view builtIn) { return TextOrDefault(texts, n, builtIn); };
    auto part = [&](int t, int p) { return BenUserPartInLanguage(ben.BrukarAreadelsNamn(t, p), texts); };
    const int t = ben.ByggnadsIndex;
    r.Title = text(16505, "Sammanställning BEN");
    r.Minbyggnad = TextWith(texts, 19054, "Byggnaden är av typ %1 Total storlek är %2m2",
                            {BuildingTypeInLanguage(ben.ByggnadstypsNamn(t), texts), g(totalArea)});

    r.AntalLägenheterVisible = t == 1 || t == 2;
    float flats = 0;
    if (r.AntalLägenheterVisible) {
        static const char* const one[] = {"", " etta,", " tvåa,", " trea,", " fyra,", " femma eller större,"};
        static const char* const many[] = {"", " st ettor,", " st tvåer,", " st treor,", " st fyror,",
                                           " st femmor eller större,"};
        std::string s = text(19055, "Byggnaden har ");
        for (int k = 1; k <= 5; ++k) {
            const float n = ben.AntalLägenheter(k);
            flats += n;
            // The text numbers follow the flat size: 19056..19060 for exactly one flat,
            // 19061..19065 for more. One flat of size 1 and three of size 2 give "1 etta,3 st
            // tvåer,".
            if (n == 1) s += g(n) + text(19055 + k, one[k]);
            else if (n > 1) s += g(n) + text(19060 + k, many[k]);
        }
        // The last size's comma ends the sentence; a language that writes a
        // blank after each comma has it cut first.
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (!s.empty() && s.back() == ',') s.back() = '.';
        else s += '.';
        r.AntalLägenheter = s;
    }
    // A category with flats but none entered replaces both sentences, so no number of persons is
    // worked out for it.
    if (r.AntalLägenheterVisible && flats == 0) {
        r.AntalLägenheter = text(19066, "Byggnaden har inga Bostäder!");
        r.AntalPeroner = text(19067, "Noll personer!");
    } else {
        r.AntalPeroner = TextWith(texts, 19068, "Antal peroner som vistas i byggnaden ska vara %1st",
                                  {g(ben.AntalPersoner_Totalt(-1, totalArea))});
    }

    r.UppdelningVisible = t >= 4 && t <= 6;
    if (r.UppdelningVisible) {
        const int parts = t == 5 ? 4 : 3;
        std::string s = TextWith(texts, 19069, "Byggnaden består av %1 olika brukardelar, ", {std::to_string(parts)});
        // Shares are joined by "%, " and the last ends in a bare "%", as in "A:50%, B:30%, C:20%".
        for (int p = 1; p <= parts; ++p) s += part(t, p) + ":" + g(ben.AndelArea(p)) + (p < parts ? "%, " : "%");
        r.Uppdelning = s;
    }

    const int rooms = ben.AntalRumsTyper(-1);
    // The joining word is cut after the last part, leaving "°C " before the mean.
    auto byPart = [&](std::string s, bool inUse) {
        const std::string in = text(19071, "°C i "), joint = text(19072, " och ");
        for (int i = 1; i <= rooms; ++i)
            s += g(inUse ? ben.Innetemperatur(t, i) : ben.Innetemperatur_EjDrift(t, i)) + in + part(t, i) + "°C" + joint;
        // " och " is five bytes, so four are cut and its leading blank stays. An empty joining
        // text is tested first, since its size minus one would wrap around as an unsigned number.
        if (!joint.empty()) s.resize(s.size() - (joint.size() - 1));
        return s + text(19073, ". Medeltemperatur om man inte rumsuppdelar vid simulering blir ") +
               FormatPattern(inUse ? ben.Innetemperatur(t, 0) : ben.Innetemperatur_EjDrift(t, 0), "0.0", sign);
    };
    const std::string atLeast = text(19070, "Innetemperatur ska vara minst ");
    const std::string plainLine = atLeast + g(ben.Innetemperatur_EjDrift(t, 0)) + "°C";
    r.Innomhustemperatur = rooms > 1 ? byPart(atLeast, true) + "°C" : plainLine;
    // With 24 hours of presence a day there is no time out of use, so the second temperature
    // sentence is left out.
    r.Innomhustemperatur_OfVisible = ben.Innetemperatur_Tid(-1) != 24;
    if (r.Innomhustemperatur_OfVisible)
        r.Innomhustemperatur_Of =
            rooms > 1 ? byPart(text(19074, "Innetemperatur när ingen vistas i lokalerna ska vara minst "), false) + "°C." +
                            TextWith(texts, 19075, " Vistelsetideb är %1 timmar per dag,", {g(ben.Innetemperatur_Tid(t))})
                      : plainLine;
    return r;
}

}  // namespace kd7
