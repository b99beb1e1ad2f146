#pragma once
// The year loop's month additions and maxima of one class and day part:
// straight to the month accumulator when the loop has one (its checks and
// the class's months found once for all items of the part), else through
// the sink functions by slot or by name, as a stage alone is tested.
#include "simulation/accumulation/PartAccumulation.h"
#include "simulation/yearloop/YearLoop.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kd7 {

// Offers one part to the month sets: by its slot when it has one (-1: by
// name only).
inline void OfferMonthPart(YearLoopSinks& sinks, std::string_view name, int slot, float power, float hours, int t,
                           int dp, int i, int j) {
    if (sinks.months) {
        if (slot >= 0) sinks.months->AddSingleToSlot(slot, power, hours, t, dp);
        else sinks.months->AddToPart(name, power, hours, t, dp, i, j);
    } else if (slot >= 0 && sinks.monthSlotPart) {
        sinks.monthSlotPart(slot, power, hours, t, dp);
    } else if (sinks.monthPart) {
        sinks.monthPart(name, power, hours, t, dp, i, j);
    }
}

// Offers a maximum to the month sets, as OfferMonthPart.
inline void OfferMonthMax(YearLoopSinks& sinks, std::string_view name, int slot, float power, int t, int dp, int i,
                          int j) {
    if (sinks.months) {
        if (slot >= 0) sinks.months->SetSingleSlotMax(slot, power, t, dp);
        else sinks.months->SetPartMax(name, power, t, dp, i, j);
    } else if (slot >= 0 && sinks.monthSlotMax) {
        sinks.monthSlotMax(slot, power, t, dp);
    } else if (sinks.monthPartMax) {
        sinks.monthPartMax(name, power, t, dp, i, j);
    }
}

class MonthClassPart {
public:
    // `hours` are the class hours of the day part as the month sets take them.
    MonthClassPart(YearLoopSinks& sinks, int t, int dp, float hours) : sinks_(sinks), t_(t), dp_(dp), hours_(hours) {
        if (sinks.months) part_.emplace(*sinks.months, t, dp, hours);
    }
    // The part `name` (indices i, j) of result-set slot `slot` (-1: by name only).
    // Always inline: the class loop posts a hundred and more parts per class.
    [[gnu::always_inline]] void Part(std::string_view name, int slot, float power, int i = 0, int j = 0) {
        if (part_ && slot >= 0) [[likely]] part_->Add(slot, power);
        else OtherPart(name, slot, power, i, j);
    }
    // Part(name, firstSlot + n, powers[n], i, firstJ + n) for n = 0..count-1
    // (consecutive slots of one table row), each followed by after(n).
    template <class After>
    void Row(std::string_view name, int firstSlot, const float* powers, int count, int i, int firstJ, After after) {
        Row(name, firstSlot, powers, count, i, firstJ, after, [](int) { return false; });
    }
    // As Row above, where idle(n) tells whether after(n) does nothing for a
    // zero powers[n]: such a zero may be passed over whole (see
    // MonthPartAccumulator::ClassPart::AddRow).
    template <class After, class Idle>
    void Row(std::string_view name, int firstSlot, const float* powers, int count, int i, int firstJ, After after,
             Idle idle) {
        if (part_ && firstSlot >= 0) [[likely]] {
            part_->AddRow(firstSlot, powers, count, after, idle);
            return;
        }
        for (int n = 0; n < count; ++n) {
            Part(name, firstSlot < 0 ? -1 : firstSlot + n, powers[n], i, firstJ + n);
            after(n);
        }
    }
    // As Row with idle(n) the bit n of `idleBits`, for a caller that knows
    // the part's day part (DayPart, the part's own), with prepare(n) and
    // upward(n, handle) for after(n) where the accumulator knows the
    // addition of powers[n] to go up (see
    // MonthPartAccumulator::ClassPart::AddRowIdleBitsOf): the accumulator's
    // additions inline.
    template <int DayPart, class After, class Prepare, class Upward>
    void RowIdleBitsOf(std::string_view name, int firstSlot, const float* powers, int count, int i, int firstJ,
                       After after, std::uint32_t idleBits, Prepare prepare, Upward upward) {
        if (part_ && firstSlot >= 0) [[likely]] {
            part_->AddRowIdleBitsOf<DayPart>(firstSlot, powers, count, after, idleBits, prepare, upward);
            return;
        }
        for (int n = 0; n < count; ++n) {
            Part(name, firstSlot < 0 ? -1 : firstSlot + n, powers[n], i, firstJ + n);
            after(n);
        }
    }
    // Row(name, slot, &power, 1, i, j, after, idle) with an after-step that
    // does nothing: a zero whose month items are known to keep it is passed
    // over (see MonthPartAccumulator::ClassPart::AddIdleOne).
    [[gnu::always_inline]] void IdlePart(std::string_view name, int slot, float power, int i = 0, int j = 0) {
        if (part_ && slot >= 0) [[likely]] part_->AddIdleOne(slot, power);
        else OtherPart(name, slot < 0 ? -1 : slot, power, i, j);
    }
    // IdlePart for a caller that knows the part's day part (DayPart, the
    // part's own): the accumulator's additions inline.
    template <int DayPart>
    [[gnu::always_inline]] void IdlePartOf(std::string_view name, int slot, float power, int i = 0, int j = 0) {
        if (part_ && slot >= 0) [[likely]] part_->AddIdleOneOf<DayPart>(slot, power);
        else OtherPart(name, slot < 0 ? -1 : slot, power, i, j);
    }
    // The month accumulator's row marks for `of`, null without an accumulator
    // (see MonthPartAccumulator::RowMarks).
    std::uint32_t* RowMarks(const ResultatClass& of) { return part_ ? part_->RowMarks(of) : nullptr; }
    // The maximum of the part, as Part.
    [[gnu::always_inline]] void Max(std::string_view name, int slot, float power, int i = 0, int j = 0) {
        if (part_ && slot >= 0) [[likely]] part_->Max(slot, power);
        else OtherMax(name, slot, power, i, j);
    }
    // Max(name, firstSlot + n, powers[n], i, firstJ + n) then after(n) for
    // each n = 0..count-1 whose power is not zero (a zero leaves a maximum
    // that starts at +0 and only rises as it is).
    template <class After>
    void MaxRow(std::string_view name, int firstSlot, const float* powers, int count, int i, int firstJ, After after) {
        if (part_ && firstSlot >= 0) [[likely]] {
            part_->MaxRow(firstSlot, powers, count, after);
            return;
        }
        for (int n = 0; n < count; ++n) {
            if (powers[n] == 0) continue;
            Max(name, firstSlot < 0 ? -1 : firstSlot + n, powers[n], i, firstJ + n);
            after(n);
        }
    }
    // As MaxRow, with prepare(n) and upward(n, handle) for after(n) (see
    // MonthPartAccumulator::ClassPart::MaxRow).
    template <class After, class Prepare, class Upward>
    void MaxRow(std::string_view name, int firstSlot, const float* powers, int count, int i, int firstJ, After after,
                Prepare prepare, Upward upward) {
        if (part_ && firstSlot >= 0) [[likely]] {
            part_->MaxRow(firstSlot, powers, count, after, prepare, upward);
            return;
        }
        MaxRow(name, firstSlot, powers, count, i, firstJ, after);
    }

    // Whether this is the part of `sinks`, class t, day part dp and `hours`.
    bool Of(const YearLoopSinks& sinks, int t, int dp, float hours) const {
        return &sinks == &sinks_ && t == t_ && dp == dp_ &&
               std::bit_cast<std::uint32_t>(hours) == std::bit_cast<std::uint32_t>(hours_);
    }

private:
    // By name, or through the sink functions (kept out of the class loop's inline additions).
    [[gnu::noinline]] void OtherPart(std::string_view name, int slot, float power, int i, int j) {
        OfferMonthPart(sinks_, name, slot, power, hours_, t_, dp_, i, j);
    }
    [[gnu::noinline]] void OtherMax(std::string_view name, int slot, float power, int i, int j) {
        OfferMonthMax(sinks_, name, slot, power, t_, dp_, i, j);
    }

    YearLoopSinks& sinks_;
    int t_;
    int dp_;
    float hours_;
    std::optional<MonthPartAccumulator::ClassPart> part_;
};

// The class part of class t and day part dp with `hours` for a stage: the
// loop's of the class (sinks.classParts) when it is that one, else one made
// in `own`. A class part holds no values, only the class's months: its
// additions are those of a part of the stage's own.
inline MonthClassPart& StageClassPart(YearLoopSinks& sinks, std::optional<MonthClassPart>& own, int t, int dp,
                                      float hours) {
    if (dp >= 1 && dp <= 2)
        if (MonthClassPart* kept = sinks.classParts[dp]; kept && kept->Of(sinks, t, dp, hours)) return *kept;
    return own.emplace(sinks, t, dp, hours);
}

// StageClassPart with the stage's own part made in `own` on the heap: the
// loop hands its stages their class parts, and an empty optional of one (a
// few hundred bytes) is cleared whole where it is declared, on every call.
// Out of line: only a stage called alone makes one. (In
// YearLoopBuildingSide.cpp.)
[[gnu::noinline]] MonthClassPart& OwnClassPart(YearLoopSinks& sinks,
                                               std::unique_ptr<std::optional<MonthClassPart>>& own, int t, int dp,
                                               float hours);

// StageClassPart for the stages, their own part through OwnClassPart.
[[gnu::always_inline]] inline MonthClassPart& ClassPartOf(YearLoopSinks& sinks,
                                                          std::unique_ptr<std::optional<MonthClassPart>>& own, int t,
                                                          int dp, float hours) {
    if (dp >= 1 && dp <= 2)
        if (MonthClassPart* kept = sinks.classParts[dp]; kept && kept->Of(sinks, t, dp, hours)) return *kept;
    return OwnClassPart(sinks, own, t, dp, hours);
}

}  // namespace kd7
