#pragma once
// One result quantity: power, energy and their costs for the whole day
// (period 0), the day part (1, 10 h) and the night part (2, 14 h), a second
// maximum power, the energy per outdoor-temperature class and a long and a
// short display name.
//
// Powers are W and energies Wh per m² of the building's total floor area
// (`Bv_Totalyta`); conversion to the user's unit happens only when shown.
// Every number is single precision: arithmetic is done in double and
// narrowed on store, and a value beyond the float range throws
// RangeError("Overflow"), leaving what was stored before it.
//
// Accessors named like a field read with one argument list and write with
// the value added at the end: Eff(p) reads, Eff(p, v) writes. The guarded
// ones ignore a period outside 0..2 (a write does nothing, a read gives 0);
// the others throw RangeError for a bad period or class.
#include "base/BoundedArray.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace kd7 {

class TextTable;

class FysikalClass {
public:
    // Energies are limited to this per value by the energy setter and Ene_Add.
    static constexpr double kEnergyLimit = 1e12;
    static constexpr int kFirstClass = -100;
    static constexpr int kLastClass = 100;

    // Copies the five period tables and both names; `Energy` stays.
    void CopyOf(const FysikalClass& other);
    void SetTo(const FysikalClass& other) { CopyOf(other); }
    void SET_ONE(const FysikalClass& other) { CopyOf(other); }
    // AddOneTime with share 1.
    void AddTo(const FysikalClass& other) { AddOneTime(other, 1.0f); }
    // Powers and power costs take the larger value, energies and energy
    // costs add other's × share; names are joined (own then other's).
    void AddOneTime(const FysikalClass& other, float share);

    // Eff(p) := the larger of Eff(p) and power; with clip 0 a negative result
    // becomes 0. The class t is only checked.
    // Inline: the year loop raises the year set's maxima per class and part.
    void InitMax(int p, int t, double power, int clip = 1) {
        float& eff = At(Eff_, p);
        if (t < kFirstClass || t > kLastClass) [[unlikely]] detail::SubscriptOutOfRange();
        const double m = std::max(double(eff), power);
        eff = CSng(clip == 0 ? (m > 0 ? m : 0.0) : m);
    }

    float Eff(int p) const { return Get(Eff_, p); }
    void Eff(int p, double value) { Put(Eff_, p, value); }
    void Eff_Add(int p, double value);

    // Energy of period p in class t (-100..100); not guarded.
    float Energy(int p, int t) const;
    void Energy(int p, int t, double value);
    // Inline where the table is there (the class loop adds to the class
    // energies of its parts per class and day part).
    void AddEnergy(int p, int t, double value) {
        if (Energy_.Present()) [[likely]] {
            float& cell = Energy_.Cell(p, t);
            cell = CSng(double(cell) + value);
            return;
        }
        AddEnergyToAbsent(p, t, value);
    }

    float MaxEff(int p) const { return Get(MaxEff_, p); }
    void MaxEff(int p, double value) { Put(MaxEff_, p, value); }

    // Ene(p) += value, a value above 10^12 counting as 10^12.
    void Ene_Add(int p, double value) {
        if (InPeriod(p)) Put(Ene_, p, double(Ene(p)) + std::min(value, kEnergyLimit));
    }
    // Ene(p) -= value, a value above 10^12 counting as 10^12.
    void Ene_Sub(int p, double value);
    float Ene(int p) const { return Get(Ene_, p); }
    // A value above 10^12 is stored as 10^12.
    void Ene(int p, double value) { Put(Ene_, p, std::min(value, kEnergyLimit)); }

    float KostEff(int p) const { return Get(KostEff_, p); }
    void KostEff(int p, double value) { Put(KostEff_, p, value); }
    float KostEne(int p) const { return Get(KostEne_, p); }
    void KostEne(int p, double value) { Put(KostEne_, p, value); }

    const std::string& Namn() const { return Namn_; }
    void Namn(std::string text) { Namn_ = std::move(text); }
    const std::string& sNamn() const { return sNamn_; }
    void sNamn(std::string text) { sNamn_ = std::move(text); }

    // Raises energy and power of period p by the fraction `factor`.
    void EneK(int p, double factor);
    // Ene(0) := Ene(2) + Ene(1).
    void SumEne();
    // All five period tables to 0; names and `Energy` stay.
    void SetNew();
    // Long and short name from the language's text numbers.
    void Rename(const TextTable& language, int longText, int shortText);
    // The reverse of CopyOf: writes this quantity's values into other.
    void GiveDataTo(FysikalClass& other) const;
    // Powers the larger of a's and b's × y, energies a's + b's × x × y;
    // with y = 0 a's values. Names become b's with "*".
    void Add(const FysikalClass& a, const FysikalClass& b, double x = 1, double y = 1);
    // Both costs of period p multiplied by the price; not guarded.
    void CalcCost(double price, int p);
    void AddSimp(double value, int p);
    // Ene(p) += power × hours; Eff(p) := the larger of Eff(p) and power.
    // Inline, as SetMax: the class loop calls them per class, part and month.
    void AddSimpX(double power, double hours, int p) {
        float& ene = At(Ene_, p);
        float& eff = At(Eff_, p);
        ene = CSng(ene + power * hours);
        eff = CSng(std::max(double(eff), power));
    }
    void SetMax(double power, int p) {
        float& eff = At(Eff_, p);
        eff = CSng(std::max(double(eff), power));
    }
    // AddSimpX and SetMax for a caller that has checked the period (0..2) and
    // that the power lies within the single range (then the larger of it and
    // a stored power needs no range check): the class loop makes these
    // additions many thousand times per run.
    static bool FitsSingle(double power) {
        return std::fabs(power) <= static_cast<double>(std::numeric_limits<float>::max());
    }
    static bool ValidPeriod(int p) { return InPeriod(p); }
    void AddSimpXChecked(double power, double hours, int p) {
        float& ene = Ene_[static_cast<std::size_t>(p)];
        float& eff = Eff_[static_cast<std::size_t>(p)];
        ene = CSng(ene + power * hours);
        eff = static_cast<float>(std::max(double(eff), power));
    }
    // AddSimpXChecked(power, hours, p) for a power above zero and at most
    // the largest single value, over hours from ±0 to a finite value: the
    // product is ±0 or more, so the sum is at least the stored energy (at
    // least -FLT_MAX, or -inf, or NaN) and only a sum above the single
    // range can be out of it. Between two single values the larger is one
    // of them: a single comparison, as the double one gives.
    void AddSimpXUpward(float power, double hours, int p) {
        float& ene = Ene_[static_cast<std::size_t>(p)];
        float& eff = Eff_[static_cast<std::size_t>(p)];
        const double sum = ene + double(power) * hours;
        if (sum > static_cast<double>(std::numeric_limits<float>::max())) [[unlikely]] {
            if (std::isfinite(sum)) ThrowSingleOverflow();
        }
        ene = static_cast<float>(sum);
        eff = eff < power ? power : eff;
    }
    void SetMaxChecked(double power, int p) {
        float& eff = Eff_[static_cast<std::size_t>(p)];
        eff = static_cast<float>(std::max(double(eff), power));
    }
    // Adds month quantity `month` (of month number m, 0 the year), its
    // energies first scaled to `days` of the month.
    void AddSimpMonth(FysikalClass& month, double days, int m);
    // Powers and energies whose magnitude is below the limit become the limit.
    void SetMin(float limit);
    void Zero();
    void ZeroEnergy();
    void ZeroEffect();
    void MultiplyEnergy(double factor);
    // Whole-day power and power cost the larger of the parts, energy and
    // energy cost their sum.
    void SumDay();
    // One more result of equal weight.
    void AddOne(const FysikalClass& other);
    // Runs for different parts of the time: powers the larger, energies a's + b's × share.
    void AddTime(const FysikalClass& a, const FysikalClass& b, double share = 1);
    // Zones of one building: every value a's + b's × share.
    void AddArea(const FysikalClass& a, const FysikalClass& b, double share = 1);
    // Takes `factor` × other's energy away; a negative part is moved into the other part.
    void SubWith(const FysikalClass& other, double factor);
    // Ene(0) and KostEne(0) from the parts (inline: the loss tables' sums
    // run over every position of the year and month sets).
    void SetSumEne() {
        Ene_[0] = CSng(double(Ene_[2]) + Ene_[1]);
        KostEne_[0] = CSng(double(KostEne_[2]) + KostEne_[1]);
    }
    // Powers and energies of all periods from other.
    void Equal(const FysikalClass& other);
    // Kind 0 the energy of the period, any other kind its maximum power.
    float SelectType(int kind, int p) const;

    // Days of month m (1..12), 365 for 0.
    static int DaysOfMonth(int m);

public:
    bool operator==(const FysikalClass&) const = default;

private:
    using Periods = std::array<float, 3>;
    static bool InPeriod(int p) { return p >= 0 && p <= 2; }
    static float Get(const Periods& v, int p) { return InPeriod(p) ? v[static_cast<std::size_t>(p)] : 0.0f; }
    static void Put(Periods& v, int p, double value) {
        if (InPeriod(p)) v[static_cast<std::size_t>(p)] = CSng(value);
    }
    // Unguarded access: a bad period is an index error.
    static float& At(Periods& v, int p) {
        if (!InPeriod(p)) PeriodOutOfRange();
        return v[static_cast<std::size_t>(p)];
    }
    [[noreturn]] static void PeriodOutOfRange();
    // AddEnergy without a class table yet.
    void AddEnergyToAbsent(int p, int t, double value);
    // The five period values in one piece, for the combining operations.
    struct Values {
        float eff, maxEff, ene, kostEff, kostEne;
    };
    Values ValuesOf(int p) const;
    void SetValues(int p, const Values& v);

    // The five period tables first and side by side (60 bytes), the names
    // after them: the class loop's additions read and write a power and an
    // energy of many items, each then in one cache line.
    Periods Eff_{};
    Periods Ene_{};
    Periods KostEff_{};
    Periods KostEne_{};
    Periods MaxEff_{};
    std::string Namn_;
    std::string sNamn_;
    // The energies per class, made on the first write that can change one:
    // most items of most sets never hold any, and a whole table in each
    // would make a project's 40 month sets some 15 MB of zeros to clear,
    // copy and add. An absent table reads as zeros; bad subscripts throw
    // as from the table.
    class ClassEnergyTable {
    public:
        using Table = FixedArray<float, Dim<0, 2>, Dim<kFirstClass, kLastClass>>;
        ClassEnergyTable() = default;
        ClassEnergyTable(const ClassEnergyTable& o) : t_(o.t_ ? std::make_unique<Table>(*o.t_) : nullptr) {}
        ClassEnergyTable& operator=(const ClassEnergyTable& o) {
            if (this == &o) return *this;
            if (!o.t_) t_.reset();
            else if (t_) *t_ = *o.t_;
            else t_ = std::make_unique<Table>(*o.t_);
            return *this;
        }
        ClassEnergyTable(ClassEnergyTable&&) noexcept = default;
        ClassEnergyTable& operator=(ClassEnergyTable&&) noexcept = default;

        float Get(int p, int t) const {
            if (t_) return (*t_)(p, t);
            Check(p, t);
            return 0.0f;
        }
        // The cell to write; the table is made when absent.
        float& Cell(int p, int t) {
            if (!t_) {
                Check(p, t);
                t_ = std::make_unique<Table>();
            }
            return (*t_)(p, t);
        }
        bool Present() const { return t_ != nullptr; }
        void Zero() { t_.reset(); }
        bool operator==(const ClassEnergyTable& o) const {
            if (t_ && o.t_) return *t_ == *o.t_;
            const Table* only = t_ ? t_.get() : o.t_.get();
            if (!only) return true;
            for (float v : *only)
                if (v != 0.0f) return false;
            return true;
        }

    private:
        static void Check(int p, int t) {
            if (!Table::contains(p, t)) detail::SubscriptOutOfRange();
        }
        std::unique_ptr<Table> t_;
    };
    ClassEnergyTable Energy_;
};

}  // namespace kd7
