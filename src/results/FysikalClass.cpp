#include "results/FysikalClass.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"
#include "platform/Numerics.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kd7 {

namespace {

constexpr int kPeriods[] = {0, 1, 2};

double Limited(double value) { return std::min(value, FysikalClass::kEnergyLimit); }

std::string Starred(const std::string& name) { return name + "*"; }

// CSng(double(a) + b) for two singles. The double sum rounded to a single is
// the single sum (a double carries more than twice a single's digits, so the
// second rounding never moves it), which needs no widening; only a sum at the
// edge of the single range, or one not finite, goes the double way for
// CSng's overflow check.
float SumOfSingles(float a, float b) {
    const float s = a + b;
    if (std::fabs(s) < std::numeric_limits<float>::max()) [[likely]]
        return s;
    return CSng(double(a) + b);
}

#if defined(__SSE2__)
// AddOne's sums four at a time: ene[1..2] and cost[1..2] (each pair side by
// side) plus other's, then ene[0] = ene[2] + ene[1] and cost[0] likewise, as
// SumOfSingles forms each. Stored only when all six lie within the single
// range; otherwise nothing is stored and false says so, for the sums to be
// formed one by one (and the overflow told as there).
bool PartSumsInRange(float* ene, float* cost, const float* otherEne, const float* otherCost) {
    auto pairs = [](const float* low, const float* high) {
        const __m128 l = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(low));
        return _mm_loadh_pi(l, reinterpret_cast<const __m64*>(high));
    };
    // (ene1, ene2, cost1, cost2), then lanes 0 and 2 of day: ene2 + ene1, cost2 + cost1.
    const __m128 parts = _mm_add_ps(pairs(ene + 1, cost + 1), pairs(otherEne + 1, otherCost + 1));
    const __m128 day = _mm_add_ps(_mm_shuffle_ps(parts, parts, _MM_SHUFFLE(2, 3, 0, 1)), parts);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 limit = _mm_set1_ps(std::numeric_limits<float>::max());
    // Below the largest single: a NaN or an infinity is not.
    const int inRange = _mm_movemask_ps(_mm_cmplt_ps(_mm_and_ps(parts, magnitude), limit)) &
                        _mm_movemask_ps(_mm_cmplt_ps(_mm_and_ps(day, magnitude), limit));
    if (inRange != 0xF) return false;
    _mm_storel_pi(reinterpret_cast<__m64*>(ene + 1), parts);
    _mm_storeh_pi(reinterpret_cast<__m64*>(cost + 1), parts);
    _mm_store_ss(ene, day);
    _mm_store_ss(cost, _mm_movehl_ps(day, day));
    return true;
}
#endif

}  // namespace

void FysikalClass::PeriodOutOfRange() { SubscriptOutOfRange(); }

FysikalClass::Values FysikalClass::ValuesOf(int p) const {
    return {Eff(p), MaxEff(p), Ene(p), KostEff(p), KostEne(p)};
}

void FysikalClass::SetValues(int p, const Values& v) {
    const auto i = static_cast<std::size_t>(p);
    Eff_[i] = v.eff;
    MaxEff_[i] = v.maxEff;
    Ene_[i] = v.ene;
    KostEff_[i] = v.kostEff;
    KostEne_[i] = v.kostEne;
}

void FysikalClass::CopyOf(const FysikalClass& other) {
    if (&other == this) return;
    for (int p : kPeriods) SetValues(p, other.ValuesOf(p));
    Namn_ = other.Namn_;
    sNamn_ = other.sNamn_;
}

void FysikalClass::AddOneTime(const FysikalClass& other, float share) {
    for (int p : kPeriods) {
        const Values a = ValuesOf(p);
        const Values b = other.ValuesOf(p);
        const float eff = std::max(a.eff, b.eff);
        const float kostEff = std::max(a.kostEff, b.kostEff);
        const float maxEff = std::max(a.maxEff, b.maxEff);
        const float ene = CSng(double(a.ene) + double(b.ene) * share);
        const float kostEne = CSng(double(a.kostEne) + double(b.kostEne) * share);
        SetValues(p, {eff, maxEff, ene, kostEff, kostEne});
    }
    std::string namn = Namn_ + other.Namn_;
    std::string snamn = sNamn_ + other.sNamn_;
    Namn_ = std::move(namn);
    sNamn_ = std::move(snamn);
}

void FysikalClass::Eff_Add(int p, double value) {
    if (InPeriod(p)) Eff(p, double(Eff(p)) + value);
}

float FysikalClass::Energy(int p, int t) const { return Energy_.Get(p, t); }

void FysikalClass::Energy(int p, int t, double value) {
    // +0 into an absent (zero) table leaves it as it reads.
    if (!Energy_.Present() && value == 0.0 && !std::signbit(value)) {
        Energy_.Get(p, t);  // the subscripts are still checked
        return;
    }
    float& cell = Energy_.Cell(p, t);
    cell = CSng(value);
}

void FysikalClass::AddEnergyToAbsent(int p, int t, double value) {
    // Zero added to an absent (zero) cell leaves +0, which it reads as.
    if (value == 0.0) {
        Energy_.Get(p, t);  // the subscripts are still checked
        return;
    }
    float& cell = Energy_.Cell(p, t);
    cell = CSng(double(cell) + value);
}

void FysikalClass::Ene_Sub(int p, double value) {
    if (InPeriod(p)) Put(Ene_, p, double(Ene(p)) - Limited(value));
}


void FysikalClass::EneK(int p, double factor) {
    if (!InPeriod(p)) return;
    Put(Ene_, p, double(Ene(p)) * factor + Ene(p));
    Put(Eff_, p, double(Eff(p)) * factor + Eff(p));
}

void FysikalClass::SumEne() { Ene_[0] = CSng(double(Ene_[2]) + Ene_[1]); }

void FysikalClass::SetNew() {
    for (int p : kPeriods) SetValues(p, {0, 0, 0, 0, 0});
}

void FysikalClass::Rename(const TextTable& language, int longText, int shortText) {
    Namn_ = language.Strings(longText);
    sNamn_ = language.Strings(shortText);
}

void FysikalClass::GiveDataTo(FysikalClass& other) const {
    for (int p : kPeriods) {
        other.Eff(p, Eff(p));
        other.MaxEff(p, MaxEff(p));
        other.Ene(p, Ene(p));
        other.KostEff(p, KostEff(p));
        other.KostEne(p, KostEne(p));
    }
    other.Namn(Namn_);
    other.sNamn(sNamn_);
}

void FysikalClass::Add(const FysikalClass& a, const FysikalClass& b, double x, double y) {
    std::string namn = Starred(b.Namn_);
    std::string snamn = Starred(b.sNamn_);
    for (int p : kPeriods) {
        const Values va = a.ValuesOf(p);
        if (y == 0) {
            SetValues(p, va);
            continue;
        }
        const Values vb = b.ValuesOf(p);
        const float eff = CSng(std::max(double(va.eff), vb.eff * y));
        const float maxEff = CSng(std::max(double(va.maxEff), vb.maxEff * y));
        const float kostEff = CSng(std::max(double(va.kostEff), vb.kostEff * y));
        const float ene = CSng(va.ene + vb.ene * x * y);
        const float kostEne = CSng(va.kostEne + vb.kostEne * x * y);
        SetValues(p, {eff, maxEff, ene, kostEff, kostEne});
    }
    Namn_ = std::move(namn);
    sNamn_ = std::move(snamn);
}

void FysikalClass::CalcCost(double price, int p) {
    float& kostEff = At(KostEff_, p);
    float& kostEne = At(KostEne_, p);
    const float newEff = CSng(kostEff * price);
    kostEne = CSng(kostEne * price);
    kostEff = newEff;
}

void FysikalClass::AddSimp(double value, int p) {
    float& ene = At(Ene_, p);
    ene = CSng(ene + value);
}

int FysikalClass::DaysOfMonth(int m) {
    switch (m) {
    case 0: return 365;
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}

void FysikalClass::AddSimpMonth(FysikalClass& month, double days, int m) {
    if (days > 0) {
        const double scale = days / DaysOfMonth(m);
        month.Ene(1, month.Ene(1) * scale);
        month.Ene(2, month.Ene(2) * scale);
        month.Ene(0, double(month.Ene(1)) + month.Ene(2));
        Ene_[1] = CSng(double(Ene_[1]) + month.Ene(1));
        Ene_[2] = CSng(double(Ene_[2]) + month.Ene(2));
        Ene_[0] = CSng(double(Ene_[2]) + Ene_[1]);
        Eff_[1] = std::max(Eff_[1], month.Eff(1));
        Eff_[2] = std::max(Eff_[2], month.Eff(2));
        Eff_[0] = std::max(Eff_[1], Eff_[2]);
        return;
    }
    Eff_[1] = std::max(Eff_[1], 0.0f);
    Eff_[2] = std::max(Eff_[2], 0.0f);
    Eff_[0] = std::max(Eff_[1], Eff_[2]);
    for (int p : {1, 2, 0}) month.Eff(p, 0);
    for (int p : {1, 2, 0}) month.Ene(p, 0);
}

void FysikalClass::SetMin(float limit) {
    auto lift = [limit](float& v) {
        if (std::fabs(v) < limit) v = limit;
    };
    for (int p : {1, 2, 0}) lift(Eff_[static_cast<std::size_t>(p)]);
    for (int p : {1, 2, 0}) lift(Ene_[static_cast<std::size_t>(p)]);
}

void FysikalClass::Zero() {
    Eff_.fill(0);
    Ene_.fill(0);
}

void FysikalClass::ZeroEnergy() { Energy_.Zero(); }

void FysikalClass::ZeroEffect() { Eff_.fill(0); }

void FysikalClass::MultiplyEnergy(double factor) {
    Ene_[1] = CSng(Ene_[1] * factor);
    Ene_[2] = CSng(Ene_[2] * factor);
    Ene_[0] = CSng(double(Ene_[2]) + Ene_[1]);
}

void FysikalClass::SumDay() {
    Eff_[0] = std::max(Eff_[1], Eff_[2]);
    KostEff_[0] = std::max(KostEff_[1], KostEff_[2]);
    Ene_[0] = CSng(double(Ene_[1]) + Ene_[2]);
    KostEne_[0] = CSng(double(KostEne_[1]) + KostEne_[2]);
}

void FysikalClass::AddOne(const FysikalClass& other) {
#if defined(__SSE2__)
    // The larger powers and power costs, those of the two parts side by side
    // as the sums below: max(b, a) is b > a ? b : a, as std::max(a, b) (a
    // NaN keeps a).
    {
        auto pairs = [](const float* low, const float* high) {
            const __m128 l = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(low));
            return _mm_loadh_pi(l, reinterpret_cast<const __m64*>(high));
        };
        const __m128 parts = _mm_max_ps(pairs(other.Eff_.data() + 1, other.KostEff_.data() + 1),
                                        pairs(Eff_.data() + 1, KostEff_.data() + 1));
        const __m128 eff = _mm_max_ss(_mm_load_ss(&other.Eff_[0]), _mm_load_ss(&Eff_[0]));
        const __m128 cost = _mm_max_ss(_mm_load_ss(&other.KostEff_[0]), _mm_load_ss(&KostEff_[0]));
        _mm_storel_pi(reinterpret_cast<__m64*>(Eff_.data() + 1), parts);
        _mm_storeh_pi(reinterpret_cast<__m64*>(KostEff_.data() + 1), parts);
        _mm_store_ss(&Eff_[0], eff);
        _mm_store_ss(&KostEff_[0], cost);
    }
#else
    for (int p : {1, 2, 0}) Eff_[static_cast<std::size_t>(p)] = std::max(Eff(p), other.Eff(p));
    for (int p : {1, 2, 0}) KostEff_[static_cast<std::size_t>(p)] = std::max(KostEff(p), other.KostEff(p));
#endif
    // The month sets are added into their sum item by item, twelve times a
    // pass: the sums below are CSng(double(x) + y), formed the short way.
#if defined(__SSE2__)
    if (PartSumsInRange(Ene_.data(), KostEne_.data(), other.Ene_.data(), other.KostEne_.data())) [[likely]]
        return;
#endif
    Ene_[1] = SumOfSingles(Ene_[1], other.Ene_[1]);
    Ene_[2] = SumOfSingles(Ene_[2], other.Ene_[2]);
    Ene_[0] = SumOfSingles(Ene_[2], Ene_[1]);
    KostEne_[1] = SumOfSingles(KostEne_[1], other.KostEne_[1]);
    KostEne_[2] = SumOfSingles(KostEne_[2], other.KostEne_[2]);
    KostEne_[0] = SumOfSingles(KostEne_[2], KostEne_[1]);
}

void FysikalClass::AddTime(const FysikalClass& a, const FysikalClass& b, double share) {
    std::string namn = Starred(b.Namn_);
    std::string snamn = Starred(b.sNamn_);
    for (int p : kPeriods) {
        const Values va = a.ValuesOf(p);
        if (share == 0) {
            SetValues(p, va);
            continue;
        }
        const Values vb = b.ValuesOf(p);
        SetValues(p, {std::max(va.eff, vb.eff), std::max(va.maxEff, vb.maxEff), CSng(va.ene + vb.ene * share),
                      std::max(va.kostEff, vb.kostEff), CSng(va.kostEne + vb.kostEne * share)});
    }
    Namn_ = std::move(namn);
    sNamn_ = std::move(snamn);
}

void FysikalClass::AddArea(const FysikalClass& a, const FysikalClass& b, double share) {
    std::string namn = Starred(b.Namn_);
    std::string snamn = Starred(b.sNamn_);
    for (int p : kPeriods) {
        const Values va = a.ValuesOf(p);
        const Values vb = b.ValuesOf(p);
        SetValues(p, {CSng(va.eff + vb.eff * share), CSng(va.maxEff + vb.maxEff * share),
                      CSng(va.ene + vb.ene * share), CSng(va.kostEff + vb.kostEff * share),
                      CSng(va.kostEne + vb.kostEne * share)});
    }
    Namn_ = std::move(namn);
    sNamn_ = std::move(snamn);
}

void FysikalClass::SubWith(const FysikalClass& other, double factor) {
    Periods sub{};
    for (int p : kPeriods) sub[static_cast<std::size_t>(p)] = other.Ene(p);
    for (int p : kPeriods) {
        const auto i = static_cast<std::size_t>(p);
        Ene_[i] = CSng(Ene_[i] - factor * sub[i]);
    }
    if (Ene_[1] < 0 && double(Ene_[1]) + Ene_[2] > 0) {
        Ene_[2] = CSng(double(Ene_[2]) + Ene_[1]);
        Ene_[1] = 0;
        Ene_[0] = Ene_[2];
    }
    if (Ene_[2] < 0 && double(Ene_[1]) + Ene_[2] > 0) {
        Ene_[1] = CSng(double(Ene_[1]) + Ene_[2]);
        Ene_[2] = 0;
        Ene_[0] = Ene_[1];
    }
    if (Ene_[2] < 0 && !(double(Ene_[1]) + Ene_[2] > 0)) Ene_.fill(0);
}

void FysikalClass::Equal(const FysikalClass& other) {
    for (int p : kPeriods) {
        Eff(p, other.Eff(p));
        Ene(p, other.Ene(p));
    }
}

float FysikalClass::SelectType(int kind, int p) const { return kind == 0 ? Ene(p) : MaxEff(p); }

}  // namespace kd7
