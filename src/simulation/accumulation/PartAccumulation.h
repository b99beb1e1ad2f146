#pragma once
// The class loop's additions to the twelve month result sets of the current
// user-day type: each class's energy of a named part goes to the months by
// the month's share of the class (and, with monthly operating times, by the
// operated part of the month), its power is a candidate for the month's
// maximum, and the cooling-machine items are priced per month.
//
// The year loop calls these once per item, class and day part, after it has
// updated the same item of the year result set.
#include "climate/ClimateTables.h"
#include "model/loads/LoadState.h"
#include "results/ResultNotices.h"
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kd7 {

// f(day part) with the day part 0, 1 or 2 as a compile-time constant
// (std::integral_constant), so that the month items' fields are fixed
// offsets in the loop f runs; anything above 1 goes as 2.
template <class F>
[[gnu::always_inline]] inline void WithDayPart(int dayPart, F&& f) {
    switch (dayPart) {
    case 0: f(std::integral_constant<int, 0>{}); break;
    case 1: f(std::integral_constant<int, 1>{}); break;
    default: f(std::integral_constant<int, 2>{}); break;
    }
}

class MonthPartAccumulator {
public:
    // `results` receives the month sets (USERDAY_I of `run`, months 1..12);
    // `loads` is the run's copy of the loads (monthly operating times);
    // `tables` gives the climate hours of each class and month.
    MonthPartAccumulator(ResultState& results, const RunState& run, const LoadState& loads,
                         const ClimateTables& tables, ResultNotices& notices)
        : results_(results), run_(run), loads_(loads), tables_(tables), notices_(notices) {}

    // Adds power × weight to the item's energy of `dayPart` in every month
    // that has a share of class t, and raises its power there. `hours` are
    // the class hours of the day part for the current user-day type.
    void AddToPart(std::string_view item, double power, double hours, int t, int dayPart, int i1 = 0, int i2 = 0);
    // As AddToPart, for the item of a slot the caller has found
    // (`ResultatClass::UnitSlotOf`, 0 or more).
    void AddToSlot(int slot, double power, double hours, int t, int dayPart);
    // As AddToSlot, for a single-precision power (the year loop's parts):
    // its maximum with a stored power needs no range check.
    void AddSingleToSlot(int slot, float power, double hours, int t, int dayPart);
    // Raises the item's power of `dayPart` to `power` in every month with a
    // share of class t; nothing for a class without climate hours.
    void SetPartMax(std::string_view item, double power, int t, int dayPart, int i1 = 0, int i2 = 0);
    // As SetPartMax, for the item of a found slot (0 or more).
    void SetSlotMax(int slot, double power, int t, int dayPart);
    // As SetSlotMax, for a single-precision power (the year loop's maxima).
    void SetSingleSlotMax(int slot, float power, int t, int dayPart);
    // The additions and maxima of one class and day part with the class
    // hours of the part (the class loop posts a hundred and more items of a
    // class at a time): whether the plain way holds (no monthly operating
    // times, a valid day part, the current user-day type's sets), the months
    // with a share of the class and their hours are found once for all of
    // them, and each item is a direct, inline addition. Anything else (an
    // unknown slot, a power beyond the single range, monthly operating
    // times) goes AddToSlot's or SetSlotMax's way, so the results are those
    // of one call per item. Valid while the class loop is at the class.
    class ClassPart {
    public:
        ClassPart(MonthPartAccumulator& months, int t, int dayPart, float hours);
        // As AddToSlot(slot, power, hours, t, dayPart). A single-precision
        // power needs no range check of its own: the larger of it and a
        // stored power is a single value (or infinite, or the stored one for
        // NaN) either way, and the sum is checked as AddToSlot checks it.
        [[gnu::always_inline]] void Add(int slot, float power) {
            if (plain_ && slot >= 0 && slot < ResultatClass::kSlotCount) [[likely]] {
                AddKnown(slot, power);
                return;
            }
            months_.AddToSlot(slot, power, classHours_, t_, dayPart_);
        }
        // As SetSlotMax(slot, power, t, dayPart).
        [[gnu::always_inline]] void Max(int slot, float power) {
            if (maxPlain_ && slot >= 0 && slot < ResultatClass::kSlotCount) [[likely]] {
                EachMonth(slot, [p = double(power)](FysikalClass& q, double, int dayPart) {
                    q.SetMaxChecked(p, dayPart);
                });
                return;
            }
            months_.SetSlotMax(slot, power, t_, dayPart_);
        }
        // Add(firstSlot + i, powers[i]) for i = 0..count-1, each followed by
        // after(i): the same additions in the same order, with the checks of
        // the slots made once for the row.
        template <class After>
        void AddRow(int firstSlot, const float* powers, int count, After after) {
            AddRow(firstSlot, powers, count, after, [](int) { return false; });
        }
        // As AddRow(firstSlot, powers, count, after), where idle(i) tells
        // whether after(i) does nothing for a zero powers[i] (either sign):
        // a zero whose month items are all known to keep it and whose
        // after(i) is idle is then passed over whole, without either call.
        // idle(i) is asked only for such zeros, before any of the row's
        // additions, so it may only look at what after(i) alone writes.
        template <class After, class Idle>
        void AddRow(int firstSlot, const float* powers, int count, After after, Idle idle) {
            AddRowSkipping(
                firstSlot, powers, count, after,
                [&](std::uint32_t zeros) {
                    std::uint32_t skip = 0;
                    for (std::uint32_t c = zeros; c; c &= c - 1)
                        if (idle(std::countr_zero(c))) skip |= c & (0u - c);  // bit i
                    return skip;
                });
        }
        // As AddRow(firstSlot, powers, count, after, idle) with idle(i) the
        // bit i of `idleBits`: the row's zeros to pass over found at once.
        template <class After>
        void AddRowIdleBits(int firstSlot, const float* powers, int count, After after, std::uint32_t idleBits) {
            AddRowSkipping(firstSlot, powers, count, after,
                           [idleBits](std::uint32_t zeros) { return zeros & idleBits; });
        }
        // As AddRowIdleBits(firstSlot, powers, count, after, idleBits), for a
        // caller that knows the part's day part (DayPart, 0 to 2): one way of
        // adding inline, not one per day part; another day part goes Add's
        // way. With a cheaper after-step for the most frequent item of a
        // loss row: a powers[i] above zero and at most the largest single
        // value, added to a slot with all its month items over hours from +0
        // up. For such an item, prepare(i) (no side effects) gives a handle,
        // false when the item is to go the plain way; with one, upward(i,
        // handle) stands for after(i), with the same effect. The row's first
        // such items then go in a loop of their own, without calls to keep
        // registers across (prepare and upward should make none).
        template <int DayPart, class After, class Prepare, class Upward>
        void AddRowIdleBitsOf(int firstSlot, const float* powers, int count, After after, std::uint32_t idleBits,
                              Prepare prepare, Upward upward) {
            auto skipOf = [idleBits](std::uint32_t zeros) { return zeros & idleBits; };
            if (plain_ && dayPart_ == DayPart && firstSlot >= 0 && firstSlot + count <= ResultatClass::kSlotCount &&
                count <= 32) [[likely]] {
                AddKnownRow<DayPart>(firstSlot, powers, count, after, skipOf, prepare, upward);
                return;
            }
            for (int i = 0; i < count; ++i) {
                Add(firstSlot + i, powers[i]);
                after(i);
            }
        }
        // AddRow(slot, &power, 1, after, idle) with an after-step that does
        // nothing (and so is idle): the same additions, without the row's
        // masks for a single item.
        void AddIdleOne(int slot, float power) {
            if (plain_ && slot >= 0 && slot < ResultatClass::kSlotCount) [[likely]] {
                WithDayPart(dayPart_, [&](auto part) { AddKnownIdleOne<decltype(part)::value>(slot, power); });
                return;
            }
            Add(slot, power);
        }
        // AddIdleOne for a caller that knows the part's day part (DayPart, 0
        // to 2): inline, the day part's fields fixed. Another day part goes
        // Add's way, as AddIdleOne would.
        template <int DayPart>
        [[gnu::always_inline]] void AddIdleOneOf(int slot, float power) {
            if (plain_ && dayPart_ == DayPart && slot >= 0 && slot < ResultatClass::kSlotCount) [[likely]] {
                AddKnownIdleOne<DayPart>(slot, power);
                return;
            }
            Add(slot, power);
        }
        // The accumulator's row marks for `of` (see MonthPartAccumulator::RowMarks).
        std::uint32_t* RowMarks(const ResultatClass& of) { return months_.RowMarks(of); }
        // Max(firstSlot + i, powers[i]) then after(i) for each i = 0..count-1
        // whose power is not zero (either sign): the same maxima in the same
        // order, with the checks of the slots and the day part made once for
        // the row. A zero is skipped whole, by the caller's rule.
        template <class After>
        void MaxRow(int firstSlot, const float* powers, int count, After after) {
            MaxRow(firstSlot, powers, count, after, [](int) { return true; }, [&](int i, bool) { after(i); });
        }
        // As MaxRow(firstSlot, powers, count, after), with prepare(i) and
        // upward(i, handle) for after(i) as AddRowIdleBitsOf takes them, for
        // an item with all its month items: the row's first such items go
        // in a loop without calls.
        template <class After, class Prepare, class Upward>
        void MaxRow(int firstSlot, const float* powers, int count, After after, Prepare prepare, Upward upward) {
            if (maxPlain_ && firstSlot >= 0 && firstSlot + count <= ResultatClass::kSlotCount) [[likely]] {
                WithDayPart(dayPart_, [&](auto part) {
                    MaxKnownRow<decltype(part)::value>(firstSlot, powers, count, after, prepare, upward);
                });
                return;
            }
            for (int i = 0; i < count; ++i) {
                if (powers[i] == 0) continue;
                Max(firstSlot + i, powers[i]);
                after(i);
            }
        }

    private:
        // AddRow, where skipOf(zeros) gives the bits of `zeros` (zeros whose
        // month items all keep them) whose after(i) is idle. Every item's
        // step after its months is after(i) itself (each gets a handle, and
        // upward(i, handle) is after(i)).
        template <class After, class SkipOf>
        [[gnu::always_inline]] void AddRowSkipping(int firstSlot, const float* powers, int count, After& after,
                                                   SkipOf skipOf) {
            auto prepare = [](int) { return true; };
            auto upward = [&](int i, bool) { after(i); };
            if (plain_ && firstSlot >= 0 && firstSlot + count <= ResultatClass::kSlotCount && count <= 32) [[likely]] {
                WithDayPart(dayPart_, [&](auto part) {
                    AddKnownRow<decltype(part)::value>(firstSlot, powers, count, after, skipOf, prepare, upward);
                });
                return;
            }
            for (int i = 0; i < count; ++i) {
                Add(firstSlot + i, powers[i]);
                after(i);
            }
        }
        // The leading items of `left` (in order) that are in `ready` and get a
        // handle from prepare(i): walk(i), then upward(i, handle). Gives the
        // items of `left` from the first that is not such on.
        template <class Prepare, class Walk, class Upward>
        [[gnu::always_inline]] static std::uint32_t LeadingWithHandles(std::uint32_t left, std::uint32_t ready,
                                                                      Prepare& prepare, const Walk& walk,
                                                                      Upward& upward) {
            for (; left; left &= left - 1) {
                const int i = std::countr_zero(left);
                if (!(ready >> i & 1)) break;
                const auto handle = prepare(i);
                if (!handle) break;
                walk(i);
                upward(i, handle);
            }
            return left;
        }
        template <int DayPart, class After, class Prepare, class Upward>
        void MaxKnownRow(int firstSlot, const float* powers, int count, After& after, Prepare& prepare,
                         Upward& upward) {
            const std::uint32_t all = count >= 32 ? ~0u : (1u << count) - 1;
            const std::uint32_t raised = all & ~ZeroBits(powers, count);
            const std::uint32_t present = months_.PresentBits(firstSlot, raised);
            // As AddKnownRow: the class's months and the row's kept items in
            // locals, the leading items with a handle in a loop of their own.
            const int months = count_;
            const std::array<FysikalClass*, 13>* const rows = &months_.items_[static_cast<std::size_t>(firstSlot)];
            const auto walk = [&](int i) __attribute__((always_inline)) {
                FysikalClass* const* kept = rows[i].data();
                asm("" : "+r"(kept));
                const double p = powers[i];
#pragma GCC unroll 2
                for (int k = 0; k < months; ++k)
                    kept[monthIndex_[static_cast<std::size_t>(k)]]->SetMaxChecked(p, DayPart);
            };
            std::uint32_t left = LeadingWithHandles(raised, present, prepare, walk, upward);
            for (; left; left &= left - 1) {
                const int i = std::countr_zero(left);
                if (present >> i & 1) walk(i);
                else
                    EachMonthIn<DayPart>(firstSlot + i, [p = double(powers[i])](FysikalClass& q, double, int dayPart) {
                        q.SetMaxChecked(p, dayPart);
                    });
                after(i);
            }
        }
        // op(item, the month's hours, day part) on each month item of a
        // valid slot that the month sets hold, in month order; the day part
        // as a constant, so that the item's fields are fixed offsets.
        template <class Op>
        [[gnu::always_inline]] void EachMonth(int slot, Op op) {
            // The plain ways hold only for 0..2.
            const bool present = months_.Present(slot);
            WithDayPart(dayPart_, [&](auto part) __attribute__((always_inline)) {
                if (present) EachPresentMonthIn<decltype(part)::value>(months_.KeptRow(slot), op);
                else EachMonthIn<decltype(part)::value>(slot, op);
            });
        }
        template <int DayPart, class Op>
        [[gnu::always_inline]] void EachMonthIn(int slot, Op op) {
            FysikalClass* const* kept = months_.items_[static_cast<std::size_t>(slot)].data();
            // One register for the slot's kept items: the compiler would
            // otherwise rebuild it from the accumulator and the slot per month.
            asm("" : "+r"(kept));
            const int count = count_;
#pragma GCC unroll 2
            for (int k = 0; k < count; ++k) {
                FysikalClass* q = kept[monthIndex_[static_cast<std::size_t>(k)]];
                if (!q) [[unlikely]] {
                    q = months_.FindItem(static_cast<int>(monthIndex_[static_cast<std::size_t>(k)]), slot);
                    if (!q) continue;
                }
                op(*q, monthHours_[static_cast<std::size_t>(k)], DayPart);
            }
        }
        // As EachMonthIn, for a slot whose twelve month items are all kept
        // (see PresentBits): `kept` its kept items by month.
        template <int DayPart, class Op>
        [[gnu::always_inline]] void EachPresentMonthIn(FysikalClass* const* kept, Op op) {
            asm("" : "+r"(kept));
            const int count = count_;
#pragma GCC unroll 2
            for (int k = 0; k < count; ++k)
                op(*kept[monthIndex_[static_cast<std::size_t>(k)]], monthHours_[static_cast<std::size_t>(k)], DayPart);
        }
        template <int DayPart, class After, class SkipOf, class Prepare, class Upward>
        void AddKnownRow(int firstSlot, const float* powers, int count, After& after, SkipOf& skipOf,
                         Prepare& prepare, Upward& upward) {
            // The zeros that would be passed over are found first (most
            // items of a row are zero and known to keep), and only the
            // others are posted, in the row's order. Up to 32 items.
            const std::uint32_t all = count >= 32 ? ~0u : (1u << count) - 1;
            const std::uint32_t skip =
                finiteHours_ ? skipOf(ZeroBits(powers, count) & months_.KeptBits(firstSlot, DayPart) & all) : 0;
            // A positive single power over hours from +0 up to a slot with
            // all its month items: AddKnownOne's addition, without its
            // checks per item.
            const std::uint32_t ups = hoursAddUp_ ? UpwardBits(powers, count) & all & ~skip : 0;
            const std::uint32_t plain = ups ? ups & months_.PresentBits(firstSlot, ups) : 0;
            // The class's months and the row's kept items in locals: the
            // after-steps' calls (an item made, a check that throws) would
            // otherwise have them read anew for each item.
            const int months = count_;
            const std::size_t* const index = monthIndex_.data();
            const double* const hours = monthHours_.data();
            const std::array<FysikalClass*, 13>* const rows = &months_.items_[static_cast<std::size_t>(firstSlot)];
            const auto walk = [&](int i) __attribute__((always_inline)) {
                FysikalClass* const* kept = rows[i].data();
                asm("" : "+r"(kept));
                const float p = powers[i];
#pragma GCC unroll 2
                for (int k = 0; k < months; ++k) kept[index[k]]->AddSimpXUpward(p, hours[k], DayPart);
            };
            // The leading plain items with a handle, then the rest in order.
            std::uint32_t left = LeadingWithHandles(all & ~skip, plain, prepare, walk, upward);
            for (; left; left &= left - 1) {
                const int i = std::countr_zero(left);
                if (plain >> i & 1) {
                    walk(i);
                    after(i);
                } else
                    AddKnownOne<DayPart>(firstSlot, powers, i, after);
            }
        }
        // AddKnownRow for a row of one whose after-step does nothing.
        template <int DayPart>
        [[gnu::always_inline]] void AddKnownIdleOne(int slot, float power) {
            // A zero whose month items are known to keep it: passed over.
            if (power == 0 && finiteHours_ &&
                months_.zero_[static_cast<std::size_t>(DayPart)][static_cast<std::size_t>(slot)] == kZeroKeeps)
                return;
            const auto none = [](int) {};
            if (hoursAddUp_ && power > 0 && power <= std::numeric_limits<float>::max() && months_.Present(slot)) {
                EachPresentMonthIn<DayPart>(months_.KeptRow(slot), [power](FysikalClass& q, double hours, int dayPart) {
                    q.AddSimpXUpward(power, hours, dayPart);
                });
                return;
            }
            AddKnownOne<DayPart>(slot, &power, 0, none);
        }
        // Bit i set for each powers[i] above zero and at most the largest
        // single value (a NaN is not).
        static std::uint32_t UpwardBits(const float* powers, int count) {
            std::uint32_t bits = 0;
            int i = 0;
#if defined(__SSE2__)
            const __m128 largest = _mm_set1_ps(std::numeric_limits<float>::max());
            for (; i + 4 <= count; i += 4) {
                const __m128 p = _mm_loadu_ps(powers + i);
                bits |= static_cast<std::uint32_t>(
                            _mm_movemask_ps(_mm_and_ps(_mm_cmpgt_ps(p, _mm_setzero_ps()), _mm_cmple_ps(p, largest))))
                        << i;
            }
#endif
            for (; i < count; ++i) {
                const float p = powers[i];
                bits |= static_cast<std::uint32_t>(p > 0 && p <= std::numeric_limits<float>::max()) << i;
            }
            return bits;
        }
        // Bit i set for each powers[i] equal to zero (either sign; a NaN is not).
        static std::uint32_t ZeroBits(const float* powers, int count) {
            std::uint32_t bits = 0;
            int i = 0;
#if defined(__SSE2__)
            for (; i + 4 <= count; i += 4)
                bits |= static_cast<std::uint32_t>(
                            _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(powers + i), _mm_setzero_ps())))
                        << i;
#endif
            for (; i < count; ++i) bits |= static_cast<std::uint32_t>(powers[i] == 0) << i;
            return bits;
        }
        template <int DayPart, class After>
        void AddKnownOne(int firstSlot, const float* powers, int i, After& after) {
            const double p = powers[i];
            const int slot = firstSlot + i;
            if (p == 0 && finiteHours_) {
                // A zero power (either sign) with finite hours leaves an
                // energy from +0 to +inf as it is, and a stored power with
                // a clear sign bit: most loss items of a class are zero
                // (one of the two accounts of a position, the positions a
                // building lacks). Anything else takes the addition.
                // Every month item of the slot known to be such: nothing
                // to walk. (One call of `after` per item: it is inlined.)
                // The hours by reference: read only for an addition.
                if (!months_.ZeroKept(slot, DayPart)) [[unlikely]]
                    EachMonthIn<DayPart>(slot, [p](FysikalClass& q, const double& hours, int dayPart) {
                        const auto ene = std::bit_cast<std::uint32_t>(q.Ene(dayPart));
                        const auto eff = std::bit_cast<std::int32_t>(q.Eff(dayPart));
                        if (ene <= 0x7f800000u && eff >= 0) return;
                        q.AddSimpXChecked(p, hours, dayPart);
                    });
            } else {
                // A positive power over hours from +0 to a finite value
                // adds from +0 up: the energies stay from +0 to +inf and
                // the powers keep a clear sign bit. Anything else may not.
                if (!(p > 0 && p <= kSingleMax && hoursAddUp_)) months_.ZeroChecked(slot, DayPart);
                EachMonthIn<DayPart>(slot, [p](FysikalClass& q, double hours, int dayPart) {
                    q.AddSimpXChecked(p, hours, dayPart);
                });
            }
            after(i);
        }
        [[gnu::always_inline]] void AddKnown(int slot, float power) {
            months_.ZeroChecked(slot, dayPart_);
            EachMonth(slot, [p = double(power)](FysikalClass& q, double hours, int dayPart) {
                q.AddSimpXChecked(p, hours, dayPart);
            });
        }

        MonthPartAccumulator& months_;
        int t_;
        int dayPart_;
        double classHours_;  // as a single-precision sink hands them on
        bool plain_ = false;
        bool maxPlain_ = false;
        bool finiteHours_ = false;  // every month's hours finite (a zero power then adds a zero)
        bool hoursAddUp_ = false;   // every month's hours finite and from +0 or -0 up
        static constexpr double kSingleMax = static_cast<double>(std::numeric_limits<float>::max());
        int count_ = 0;
        // Written for the class's months (count_), and read only for them.
        std::array<std::size_t, 12> monthIndex_;  // the months, as the kept items' subscripts
        std::array<double, 12> monthHours_;  // the class hours × the month's share of the class
    };

    // Multiplies both costs of the item's `dayPart` by `price` in every month
    // with a share of class t; nothing for a class without climate hours.
    void CalcPartCost(std::string_view item, double price, int t, int dayPart, int i1 = 0, int i2 = 0);

    // Column of the monthly operating times that weights an item, 0 for an
    // item that the operating times do not weight.
    static int OperationColumn(std::string_view item);
    // The same for the item of a slot.
    static int OperationColumnOfSlot(int slot);

    // Row marks for a caller that posts rows of `of` (the year set) beside
    // the month additions: kRowMarks words, all clear for a set not asked
    // for before. They live as long as this accumulator (one class loop)
    // and mean what the caller writes into them.
    static constexpr int kRowMarks = 8;
    std::uint32_t* RowMarks(const ResultatClass& of) {
        if (&of != marksOf_) [[unlikely]] {
            rowMarks_.fill(0);
            marksOf_ = &of;
        }
        return rowMarks_.data();
    }

private:
    // The month sets of the current user-day type, looked up once per type
    // (the twelve additions of every class and part go to them).
    ResultatClass& Month(int m) {
        if (setsOf_ != run_.USERDAY_I) {
            for (int k = 1; k <= 12; ++k) sets_[static_cast<std::size_t>(k)] = &results_.MonthResultSets(run_.USERDAY_I, k);
            for (auto& months : items_) months.fill(nullptr);
            for (auto& slots : zero_) slots.fill(kZeroUnknown);
            present_.fill(kPresentUnknown);
            setsOf_ = run_.USERDAY_I;
        }
        return *sets_[static_cast<std::size_t>(m)];
    }
    // The item of month m: by the slot found once per call, or by name.
    // A detached quantity (an unknown name) is kept alive by `keep`.
    struct ItemHandle {
        FysikalClass* item;
        ResultatClass::ItemRef keep;
        FysikalClass* operator->() const { return item; }
    };
    static constexpr int kNotLookedUp = -2;
    // The slot of the item, found at the first month that needs it (bad
    // indices throw there, as by name); -1 for an unknown name.
    static int SlotOf(std::string_view item, int& slot, int i1, int i2) {
        if (slot == kNotLookedUp) slot = ResultatClass::UnitSlotOf(item, i1, i2);
        return slot;
    }
    // The item of a known slot when the set has it; else null, and the
    // by-name way (Item) hands it out or tells of an unknown name. The
    // twelve months of a slot are found at its first use and kept side by
    // side: the additions of every class and part are then a plain indexed
    // add. Only present items are kept (an absent one is asked for again);
    // nothing replaces a month set's items while the class loop runs.
    FysikalClass* ItemAt(int m, int slot) {
        if (slot < 0) return nullptr;
        if (slot >= ResultatClass::kSlotCount) detail::SubscriptOutOfRange();
        if (setsOf_ != run_.USERDAY_I) Month(m);  // a new user-day type: its sets and their items anew
        FysikalClass*& kept = items_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)];
        if (!kept) kept = Month(m).UnitAt(slot);
        return kept;
    }
    // The kept month items of a known slot (0 or more), by month; a null
    // entry is not yet found (ItemAt finds it). The month sets of the
    // current user-day type are made current first.
    FysikalClass* const* KeptItems(int slot) {
        if (slot >= ResultatClass::kSlotCount) detail::SubscriptOutOfRange();
        if (setsOf_ != run_.USERDAY_I) Month(1);
        return items_[static_cast<std::size_t>(slot)].data();
    }
    // op(item, the month's share of class t) on each month item of a known
    // slot (0 or more) that the month sets hold, in month order.
    template <class Op>
    void EachSlotMonth(int slot, int t, Op op);
    ItemHandle Item(int m, std::string_view item, int i1, int i2);
    // Whether a zero power (either sign) over finite hours leaves every
    // month item of a slot as it is, per day part: so when each item's
    // energy lies from +0 to +inf and its power has a clear sign bit. Found
    // for all twelve months at the first zero of the slot in a class part,
    // and kept while the additions keep it: the maxima always do (the larger
    // of a power with a clear sign bit and any other has one), the positive
    // additions of a row do, any other addition to the slot drops it for the
    // rest of the user-day type. Only the accumulator writes the month items
    // of the current type's sets while it is in use (the class loop's month
    // parts all go through it; the sets are cleared before the loop and
    // summed after it); the kept items are found anew for another type, and
    // so are these.
    enum : std::uint8_t { kZeroUnknown = 0, kZeroKeeps = 1, kZeroChecks = 2 };
    bool ZeroKept(int slot, int dayPart) {
        std::uint8_t& z = zero_[static_cast<std::size_t>(dayPart)][static_cast<std::size_t>(slot)];
        // Known to keep: the common case, one comparison.
        if (z == kZeroKeeps) [[likely]] return true;
        if (z == kZeroUnknown) z = ZeroKeepsAll(slot, dayPart) ? kZeroKeeps : kZeroChecks;
        return z == kZeroKeeps;
    }
    // A valid slot (0 or more) and day part (0..2 only) takes an addition
    // that may not keep it.
    void ZeroChecked(int slot, int dayPart) {
        if (slot >= 0 && slot < ResultatClass::kSlotCount && dayPart >= 0 && dayPart <= 2)
            zero_[static_cast<std::size_t>(dayPart)][static_cast<std::size_t>(slot)] = kZeroChecks;
    }
    // Bit i for slot firstSlot + i known to keep, i = 0..31 (0 <= firstSlot
    // < kSlotCount, dayPart 0..2); the bits past the last slot are clear.
    std::uint32_t KeptBits(int firstSlot, int dayPart) const {
        return ByteBits(zero_[static_cast<std::size_t>(dayPart)].data() + firstSlot, kZeroKeeps);
    }
    bool ZeroKeepsAll(int slot, int dayPart);
    // Whether all twelve month items of a slot are kept (then a walk over a
    // class's months needs no look-up): found at the first row that asks
    // for the slot, for the rest of the user-day type. A kept item stays
    // (nothing replaces a set's items while the class loop runs); a slot
    // with an absent item is not asked again and goes the looking-up way.
    enum : std::uint8_t { kPresentUnknown = 0, kPresent = 1, kPresentNot = 2 };
    // Bit i for slot firstSlot + i with all its month items, i = 0..31,
    // found for the bits of `wanted` not yet known (0 <= firstSlot, the
    // wanted slots below kSlotCount).
    std::uint32_t PresentBits(int firstSlot, std::uint32_t wanted) {
        std::uint32_t bits = ByteBits(present_.data() + firstSlot, kPresent);
        // Most rows want only slots known to be present: no second look.
        if (wanted & ~bits) [[unlikely]]
            if (std::uint32_t unknown = wanted & ~bits & ByteBits(present_.data() + firstSlot, kPresentUnknown))
                bits |= FindPresent(firstSlot, unknown);
        return bits;
    }
    std::uint32_t FindPresent(int firstSlot, std::uint32_t unknown);
    // The same for one valid slot.
    bool Present(int slot) {
        const std::uint8_t z = present_[static_cast<std::size_t>(slot)];
        if (z != kPresentUnknown) [[likely]] return z == kPresent;
        return FindPresent(slot, 1u) != 0;
    }
    // The kept month items of a valid slot, by month (a row's walks).
    FysikalClass* const* KeptRow(int slot) const { return items_[static_cast<std::size_t>(slot)].data(); }
    // Bit i for z[i] == value, i = 0..31.
    static std::uint32_t ByteBits(const std::uint8_t* z, std::uint8_t value) {
#if defined(__SSE2__)
        const __m128i v = _mm_set1_epi8(static_cast<char>(value));
        const auto low = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(z)), v)));
        const auto high = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(z + 16)), v)));
        return low | high << 16;
#else
        std::uint32_t bits = 0;
        for (int i = 0; i < 32; ++i) bits |= static_cast<std::uint32_t>(z[i] == value) << i;
        return bits;
#endif
    }
    // ItemAt out of line: the class part's additions inline only the kept items.
    FysikalClass* FindItem(int m, int slot);
    double Share(int m, int t) const { return run_.Kv_MonthShareRun(m, t); }
    // The months with a share of class t, in month order, and their shares.
    // The class loop makes a hundred and more additions per class, each of
    // which would otherwise test all twelve months; the shares are set
    // before the loop and not changed by it, so the list of the last class
    // asked for is kept.
    struct ClassMonths {
        int t = kNoClass;
        int count = 0;
        std::array<int, 12> month{};
        std::array<double, 12> share{};
    };
    static constexpr int kNoClass = -1000;
    const ClassMonths& MonthsOf(int t) {
        if (classMonths_.t != t) {
            ClassMonths c;
            for (int m = 1; m <= 12; ++m) {
                const double share = Share(m, t);
                if (!(share > 0)) continue;
                c.month[static_cast<std::size_t>(c.count)] = m;
                c.share[static_cast<std::size_t>(c.count)] = share;
                ++c.count;
            }
            c.t = t;
            classMonths_ = c;
        }
        return classMonths_;
    }
    // AddToPart's additions with the item's operating-time column; `slot`
    // is looked up at the first month with a share when not yet known.
    void Add(std::string_view item, int slot, int column, double power, double hours, int t, int dayPart, int i1,
             int i2);
    // The additions without monthly operating times to the item of a known
    // slot; an absent item is asked for by `name` when given, else skipped.
    void AddPlain(int slot, const std::string_view* name, double power, double hours, int t, int dayPart, int i1,
                  int i2);

    ResultState& results_;
    const RunState& run_;
    const LoadState& loads_;
    const ClimateTables& tables_;
    ResultNotices& notices_;
    std::array<ResultatClass*, 13> sets_{};
    // The month items of each slot (months 1..12), see ItemAt.
    std::array<std::array<FysikalClass*, 13>, ResultatClass::kSlotCount> items_{};
    int setsOf_ = -1;
    // See ZeroKept: by day part and slot, for the current user-day type. A
    // row's slots side by side; 32 more, never known, for KeptBits to read.
    std::array<std::array<std::uint8_t, ResultatClass::kSlotCount + 32>, 3> zero_{};
    // See PresentBits: by slot, for the current user-day type; 32 more,
    // never found, for ByteBits to read.
    std::array<std::uint8_t, ResultatClass::kSlotCount + 32> present_{};
    ClassMonths classMonths_;
    const ResultatClass* marksOf_ = nullptr;
    std::array<std::uint32_t, kRowMarks> rowMarks_{};
};

}  // namespace kd7
