#include "simulation/accumulation/PartAccumulation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

namespace kd7 {

int MonthPartAccumulator::OperationColumn(std::string_view item) {
    if (item == "LightPart") return 1;
    if (item == "PersonPart") return 2;
    if (item == "AuxPart") return 3;
    if (item == "SolarPart") return 4;
    if (item == "HotWater") return 5;
    if (item == "ExtraEl") return 6;
    return 0;
}

int MonthPartAccumulator::OperationColumnOfSlot(int slot) {
    using S = ResultatClass::Slot;
    switch (static_cast<S>(slot)) {
    case S::LightPart: return 1;
    case S::PersonPart: return 2;
    case S::AuxPart: return 3;
    case S::SolarPart: return 4;
    case S::HotWater: return 5;
    case S::ExtraEl: return 6;
    default: return 0;
    }
}

MonthPartAccumulator::ItemHandle MonthPartAccumulator::Item(int m, std::string_view item, int i1, int i2) {
    // An unknown name goes the by-name way, which tells of it and hands out
    // a detached quantity. A known item that the set does not hold (the
    // higher ventilation accounts) is null: nothing to add to, as by slot.
    ResultatClass::ItemRef kept = Month(m).Unit(item, i1, i2, notices_);
    FysikalClass* q = kept.get();
    return {q, std::move(kept)};
}

void MonthPartAccumulator::AddToPart(std::string_view item, double power, double hours, int t, int dayPart, int i1,
                                     int i2) {
    if (loads_.Ll_MonthFlags(1) > 0) {
        // Only monthly operating times weight by the item's column.
        Add(item, kNotLookedUp, OperationColumn(item), power, hours, t, dayPart, i1, i2);
        return;
    }
    // The name is looked up only when a month takes a share of the class
    // (bad indices throw there); an unknown name goes the by-name way.
    const ClassMonths& months = MonthsOf(t);
    if (months.count == 0) return;
    const int slot = ResultatClass::UnitSlotOf(item, i1, i2);
    if (slot < 0) {
        Add(item, kNotLookedUp, 0, power, hours, t, dayPart, i1, i2);
        return;
    }
    AddPlain(slot, &item, power, hours, t, dayPart, i1, i2);
}

void MonthPartAccumulator::AddToSlot(int slot, double power, double hours, int t, int dayPart) {
    if (loads_.Ll_MonthFlags(1) > 0 || slot < 0) {
        const int column = loads_.Ll_MonthFlags(1) > 0 ? OperationColumnOfSlot(slot) : 0;
        Add({}, slot, column, power, hours, t, dayPart, 0, 0);
        return;
    }
    AddPlain(slot, nullptr, power, hours, t, dayPart, 0, 0);
}

template <class Op>
void MonthPartAccumulator::EachSlotMonth(int slot, int t, Op op) {
    FysikalClass* const* kept = KeptItems(slot);
    const ClassMonths& months = MonthsOf(t);
    // The list stays as it is while the months are walked (ItemAt only
    // finds items): its length in a register.
    const int count = months.count;
    if (Present(slot)) {
        for (int k = 0; k < count; ++k)
            op(*kept[months.month[static_cast<std::size_t>(k)]], months.share[static_cast<std::size_t>(k)]);
        return;
    }
    for (int k = 0; k < count; ++k) {
        const int m = months.month[static_cast<std::size_t>(k)];
        if (FysikalClass* q = kept[m] ? kept[m] : ItemAt(m, slot)) op(*q, months.share[static_cast<std::size_t>(k)]);
    }
}

void MonthPartAccumulator::AddSingleToSlot(int slot, float power, double hours, int t, int dayPart) {
    if (loads_.Ll_MonthFlags(1) > 0 || slot < 0 || !FysikalClass::ValidPeriod(dayPart)) {
        AddToSlot(slot, power, hours, t, dayPart);
        return;
    }
    // AddPlain's checked way: the sum is checked, the larger of two single
    // powers is single (or infinite, or the stored one for NaN).
    ZeroChecked(slot, dayPart);
    const double p = power;
    WithDayPart(dayPart, [&](auto part) {
        EachSlotMonth(slot, t, [&](FysikalClass& q, double share) { q.AddSimpXChecked(p, hours * share, part()); });
    });
}

FysikalClass* MonthPartAccumulator::FindItem(int m, int slot) { return ItemAt(m, slot); }

bool MonthPartAccumulator::ZeroKeepsAll(int slot, int dayPart) {
    // The waste-water item is made when asked for: only an addition may make it.
    if (slot == static_cast<int>(ResultatClass::Slot::HeatWaterWaist)) return false;
    for (int m = 1; m <= 12; ++m) {
        const FysikalClass* q = ItemAt(m, slot);
        // An absent item is asked for again at each addition: left to them.
        if (!q) return false;
        if (!(std::bit_cast<std::uint32_t>(q->Ene(dayPart)) <= 0x7f800000u &&
              std::bit_cast<std::int32_t>(q->Eff(dayPart)) >= 0))
            return false;
    }
    return true;
}

std::uint32_t MonthPartAccumulator::FindPresent(int firstSlot, std::uint32_t unknown) {
    std::uint32_t bits = 0;
    for (; unknown; unknown &= unknown - 1) {
        const int i = std::countr_zero(unknown);
        const int slot = firstSlot + i;
        // The waste-water item is made when asked for: only an addition may make it.
        bool all = slot != static_cast<int>(ResultatClass::Slot::HeatWaterWaist);
        for (int m = 1; all && m <= 12; ++m) all = ItemAt(m, slot) != nullptr;
        present_[static_cast<std::size_t>(slot)] = all ? kPresent : kPresentNot;
        if (all) bits |= 1u << i;
    }
    return bits;
}

MonthPartAccumulator::ClassPart::ClassPart(MonthPartAccumulator& months, int t, int dayPart, float hours)
    : months_(months), t_(t), dayPart_(dayPart), classHours_(hours) {
    if (months_.setsOf_ != months_.run_.USERDAY_I) months_.Month(1);
    const ClassMonths& list = months_.MonthsOf(t);
    count_ = list.count;
    // The product AddPlain forms per month, formed once.
    bool finite = true, upward = true;
    for (int k = 0; k < count_; ++k) {
        const auto n = static_cast<std::size_t>(k);
        const double h = classHours_ * list.share[n];
        monthHours_[n] = h;
        monthIndex_[n] = static_cast<std::size_t>(list.month[n]);
        // Both for every month: without a branch per month.
        finite &= std::isfinite(h);
        upward &= h >= 0;
    }
    finiteHours_ = finite;
    hoursAddUp_ = finite && upward;
    const bool period = FysikalClass::ValidPeriod(dayPart);
    plain_ = period && !(months_.loads_.Ll_MonthFlags(1) > 0);
    maxPlain_ = period && months_.tables_.Kl_TempDistribution1(0, t) > 0;
}

void MonthPartAccumulator::AddPlain(int slot, const std::string_view* name, double power, double hours, int t,
                                    int dayPart, int i1, int i2) {
    // Without monthly operating times every month of the class takes the
    // class hours × the month's share: the common case, and the class
    // loop's most frequent call, so the checks are made once per call.
    FysikalClass* const* kept = KeptItems(slot);
    ZeroChecked(slot, dayPart);
    const ClassMonths& months = MonthsOf(t);
    const bool present = Present(slot);
    auto each = [&](auto add) {
        if (present) {
            for (int k = 0; k < months.count; ++k)
                add(*kept[months.month[static_cast<std::size_t>(k)]], hours * months.share[static_cast<std::size_t>(k)]);
            return;
        }
        for (int k = 0; k < months.count; ++k) {
            const int m = months.month[static_cast<std::size_t>(k)];
            const double h = hours * months.share[static_cast<std::size_t>(k)];
            if (FysikalClass* q = kept[m] ? kept[m] : ItemAt(m, slot)) add(*q, h);
            else if (name) {
                if (ItemHandle q = Item(m, *name, i1, i2); q.item) q->AddSimpX(power, h, dayPart);
            }
        }
    };
    // The day part as a constant, so that the item's fields are fixed offsets.
    auto checked = [&](auto part) { each([&](FysikalClass& q, double h) { q.AddSimpXChecked(power, h, part()); }); };
    if (months.count > 0 && FysikalClass::ValidPeriod(dayPart) && FysikalClass::FitsSingle(power)) {
        WithDayPart(dayPart, checked);
    } else
        each([&](FysikalClass& q, double h) { q.AddSimpX(power, h, dayPart); });
}

void MonthPartAccumulator::Add(std::string_view item, int slot, int column, double power, double hours, int t,
                               int dayPart, int i1, int i2) {
    const bool monthly = loads_.Ll_MonthFlags(1) > 0;
    // With the whole building out of operation part of the year the class's
    // year hours are weighted by the month's operated part instead.
    const bool buildingPartTime = monthly && run_.Lv_MonthFractionMean(0) < 0.9999f;
    // A caller that gave the slot gave no name: an absent item has nothing to add to.
    const bool byName = slot == kNotLookedUp;
    const ClassMonths& months = MonthsOf(t);
    for (int k = 0; k < months.count; ++k) {
        const int m = months.month[static_cast<std::size_t>(k)];
        const double share = months.share[static_cast<std::size_t>(k)];
        double base = hours;
        if (monthly) {
            const double factor = column > 0 ? double(loads_.Lv_MonthFraction(column, m)) : 1.0;
            base = buildingPartTime ? double(run_.Kv_ClimateClassHours(dayPart, t)) * loads_.Lv_MonthFraction(0, m) * factor
                                    : factor * hours;
        }
        const int found = SlotOf(item, slot, i1, i2);
        ZeroChecked(found, dayPart);
        if (FysikalClass* q = ItemAt(m, found)) q->AddSimpX(power, base * share, dayPart);
        else if (byName) {
            if (ItemHandle q = Item(m, item, i1, i2); q.item) q->AddSimpX(power, base * share, dayPart);
        }
    }
}

void MonthPartAccumulator::SetPartMax(std::string_view item, double power, int t, int dayPart, int i1, int i2) {
    if (!(tables_.Kl_TempDistribution1(0, t) > 0)) return;
    int slot = kNotLookedUp;
    const ClassMonths& months = MonthsOf(t);
    for (int k = 0; k < months.count; ++k) {
        const int m = months.month[static_cast<std::size_t>(k)];
        if (FysikalClass* q = ItemAt(m, SlotOf(item, slot, i1, i2))) q->SetMax(power, dayPart);
        else if (ItemHandle q = Item(m, item, i1, i2); q.item) q->SetMax(power, dayPart);
    }
}

void MonthPartAccumulator::SetSlotMax(int slot, double power, int t, int dayPart) {
    if (!(tables_.Kl_TempDistribution1(0, t) > 0)) return;
    if (slot < 0) return;
    if (FysikalClass::ValidPeriod(dayPart) && FysikalClass::FitsSingle(power))
        EachSlotMonth(slot, t, [&](FysikalClass& q, double) { q.SetMaxChecked(power, dayPart); });
    else
        EachSlotMonth(slot, t, [&](FysikalClass& q, double) { q.SetMax(power, dayPart); });
}

void MonthPartAccumulator::SetSingleSlotMax(int slot, float power, int t, int dayPart) {
    if (!FysikalClass::ValidPeriod(dayPart)) {
        SetSlotMax(slot, power, t, dayPart);
        return;
    }
    if (!(tables_.Kl_TempDistribution1(0, t) > 0)) return;
    if (slot < 0) return;
    const double p = power;
    WithDayPart(dayPart, [&](auto part) {
        EachSlotMonth(slot, t, [&](FysikalClass& q, double) { q.SetMaxChecked(p, part()); });
    });
}

void MonthPartAccumulator::CalcPartCost(std::string_view item, double price, int t, int dayPart, int i1, int i2) {
    if (!(tables_.Kl_TempDistribution1(0, t) > 0)) return;
    int slot = kNotLookedUp;
    const ClassMonths& months = MonthsOf(t);
    for (int k = 0; k < months.count; ++k) {
        const int m = months.month[static_cast<std::size_t>(k)];
        if (FysikalClass* q = ItemAt(m, SlotOf(item, slot, i1, i2))) q->CalcCost(price, dayPart);
        else if (ItemHandle q = Item(m, item, i1, i2); q.item) q->CalcCost(price, dayPart);
    }
}

}  // namespace kd7
