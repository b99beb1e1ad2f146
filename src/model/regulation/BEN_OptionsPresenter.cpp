#include "model/regulation/BEN_OptionsPresenter.h"

#include "base/FormatPattern.h"

namespace kd7 {

BEN_OptionsPresenter::BEN_OptionsPresenter(const BEN_Class& caller, NumericInputContext numbers)
    : work_(caller), numbers_(std::move(numbers)) {
    sign_ = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    for (int i = 0; i <= 6; ++i) v_.BType.push_back(work_.ByggnadstypsNamn(i));
    v_.BenVariant = {"1.0"};
    v_.BenVariantIndex = work_.Version == 0 ? 0 : -1;
    for (int k = 1; k <= 5; ++k) v_.AntalLägenheter[static_cast<std::size_t>(k)] = GeneralText(work_.AntalLägenheter(k), sign_);
    for (int p = 1; p <= 4; ++p) v_.AreaAndel[static_cast<std::size_t>(p)] = GeneralText(work_.AndelArea(p), sign_);
    const int t = work_.ByggnadsIndex;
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
    if (i < 0) return;
    work_.ByggnadsIndex = static_cast<std::int16_t>(i);
    v_.FlatsVisible = i == 1 || i == 2;
    v_.AreaVisible = i >= 4;
    if (i >= 4) {
        const int parts = i == 5 ? 4 : 3;
        for (int p = 1; p <= parts; ++p) v_.AreaCaption[static_cast<std::size_t>(p)] = work_.BrukarAreadelsNamn(i, p);
        v_.FourthVisible = i == 5;
    }
}

void BEN_OptionsPresenter::SetAntalLägenheter(int k, const std::string& t) {
    if (k < 0 || k > 5) return;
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

BEN_ShowTexts MakeBEN_Show(BEN_Class ben, float totalArea, char sign) {
    BEN_ShowTexts r;
    auto g = [sign](float x) { return GeneralText(x, sign); };
    const int t = ben.ByggnadsIndex;
    r.Minbyggnad = "Byggnaden är av typ " + ben.ByggnadstypsNamn(t) + " Total storlek är " + g(totalArea) + "m2";

    r.AntalLägenheterVisible = t == 1 || t == 2;
    float flats = 0;
    if (r.AntalLägenheterVisible) {
        static const char* const one[] = {"", " etta,", " tvåa,", " trea,", " fyra,", " femma eller större,"};
        static const char* const many[] = {"", " st ettor,", " st tvåer,", " st treor,", " st fyror,",
                                           " st femmor eller större,"};
        std::string s = "Byggnaden har ";
        for (int k = 1; k <= 5; ++k) {
            const float n = ben.AntalLägenheter(k);
            flats += n;
            if (n == 1) s += g(n) + one[k];
            else if (n > 1) s += g(n) + many[k];
        }
        s.back() = '.';
        r.AntalLägenheter = s;
    }
    if (r.AntalLägenheterVisible && flats == 0) {
        r.AntalLägenheter = "Byggnaden har inga Bostäder!";
        r.AntalPeroner = "Noll personer!";
    } else {
        r.AntalPeroner = "Antal peroner som vistas i byggnaden ska vara " + g(ben.AntalPersoner_Totalt(-1, totalArea)) + "st";
    }

    r.UppdelningVisible = t >= 4 && t <= 6;
    if (r.UppdelningVisible) {
        const int parts = t == 5 ? 4 : 3;
        std::string s = t == 5 ? "Byggnaden består av 4 olika brukardelar, " : "Byggnaden består av 3 olika brukardelar, ";
        for (int p = 1; p <= parts; ++p)
            s += ben.BrukarAreadelsNamn(t, p) + ":" + g(ben.AndelArea(p)) + (p < parts ? "%, " : "%");
        r.Uppdelning = s;
    }

    const int rooms = ben.AntalRumsTyper(-1);
    // "°C och " loses its "och " after the last part, leaving "°C " before the mean.
    auto byPart = [&](std::string s, bool inUse) {
        for (int i = 1; i <= rooms; ++i)
            s += g(inUse ? ben.Innetemperatur(t, i) : ben.Innetemperatur_EjDrift(t, i)) + "°C i " +
                 ben.BrukarAreadelsNamn(t, i) + "°C och ";
        s.resize(s.size() - 4);
        return s + ". Medeltemperatur om man inte rumsuppdelar vid simulering blir " +
               FormatPattern(inUse ? ben.Innetemperatur(t, 0) : ben.Innetemperatur_EjDrift(t, 0), "0.0", sign);
    };
    const std::string plainLine = "Innetemperatur ska vara minst " + g(ben.Innetemperatur_EjDrift(t, 0)) + "°C";
    r.Innomhustemperatur = rooms > 1 ? byPart("Innetemperatur ska vara minst ", true) + "°C" : plainLine;
    r.Innomhustemperatur_OfVisible = ben.Innetemperatur_Tid(-1) != 24;
    if (r.Innomhustemperatur_OfVisible)
        r.Innomhustemperatur_Of =
            rooms > 1 ? byPart("Innetemperatur när ingen vistas i lokalerna ska vara minst ", false) + "°C." +
                            " Vistelsetideb är " + g(ben.Innetemperatur_Tid(t)) + " timmar per dag,"
                      : plainLine;
    return r;
}

}  // namespace kd7
