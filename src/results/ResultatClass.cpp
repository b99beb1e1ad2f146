/*
 * Implements a result set: a row of slots, each holding a shared quantity, with the indexed
 * families (loads, transmission, ventilation) laid out in the same row. Operations on a whole set
 * go through `Walk`, whose table decides per slot range whether the operation applies, is skipped
 * or becomes a clearing. Access by text goes through a hash table built at compile time and ends
 * in the same slots. Yearly scaling works on the day and night periods 1 and 2, so the totals in
 * period 0 have to be formed again afterwards. Copying a set duplicates its quantities but keeps
 * which slots share one.
 */
#include "results/ResultatClass.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"
#include "results/ResultNotices.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

namespace kd7 {

namespace {

// Read by the const getters for an absent item; never written.
const FysikalClass kEmptyQuantity{};
// `NoItem` hands out a reference to this, so it has to outlive every call.
const ResultatClass::ItemRef kNoItem{};

// Being marked as never returning lets `UnitSlot` end with this call instead of a made-up slot.
[[noreturn]] void OutOfRange() { SubscriptOutOfRange(); }

}  // namespace

// The whole-set operations, as columns of the coverage table.
enum class ResultatClass::Op : int {
    // The value of each enumerator is its column in the coverage table. A new operation needs a
    // new cell in every row, at the same position, and a longer `cells` array.
    Zero,
    ZeroEffect,
    SumEne,
    MultiplyEnergy,
    AddOne,    // AddOne, AddOneTime
    Combine,   // SetResultat, SET_ALL, AddTime, AddArea
    Add,
    CopyOf,
    SetMin,
    SumDay,
    Reset,
    Count
};

namespace {

// A cell: the operation's own quantity operation, nothing, or a clearing.
enum class Cover : unsigned char { Apply, Skip, Zero, ZeroEffect };

// Ranges are half open: the end of one row can be the start of the next without a slot being
// handled twice.
struct CoverageRow {
    int first;  // slots first..last-1
    int last;
    std::array<Cover, 11> cells;  // by ResultatClass::Op
};

}  // namespace

// Runs one operation over the set. `each` receives the quantity and its slot number, which the
// two-set operations use to find the partner item. Ventilation slots from index 3 up lie in no
// range, so nothing done through here reaches them.
template <typename Each>
void ResultatClass::Walk(Op op, Each&& each) {
    using S = Slot;
    // One-letter names keep the table readable as columns: A applies, N leaves alone, Z clears, E
    // clears the powers.
    constexpr Cover A = Cover::Apply, N = Cover::Skip, Z = Cover::Zero, E = Cover::ZeroEffect;
    constexpr auto at = [](S s) { return static_cast<int>(s); };
    // Which items each whole-set operation reaches. Columns: Zero, ZeroEffect,
    // SumEne, MultiplyEnergy, AddOne/AddOneTime, SetResultat/SET_ALL/AddTime/
    // AddArea, Add, CopyOf, SetMin, SumDay, reset. Only Vent(0..2) take part;
    // the regulation items are formed after the balance, so the combining
    // operations only clear their powers.
    static constexpr CoverageRow kCoverage[] = {
        {at(S::FanPart), at(S::SolCellPart), {A, A, A, A, A, A, A, A, A, A, A}},  // 30 balance items
        {at(S::SolCellPart), at(S::LoadsFirst), {A, A, A, A, A, A, N, A, A, A, A}},
        {at(S::LoadsFirst), at(S::TransmissionFirst), {A, A, A, A, A, A, A, A, A, A, A}},  // user, Exch
        {at(S::TransmissionFirst), at(S::VentFirst), {A, A, A, A, A, N, N, A, A, A, A}},
        {at(S::VentFirst), at(S::VentFirst) + 3, {A, A, A, A, A, N, N, A, A, A, A}},
        {at(S::OfriVentFirst), at(S::HeatWaterWaist), {A, A, A, A, A, N, N, A, A, A, A}},
        {at(S::HeatWaterWaist), at(S::PrimEnergy_Radiator), {A, A, A, A, A, A, A, N, N, N, A}},
        {at(S::PrimEnergy_Radiator), at(S::Count), {Z, E, Z, E, E, E, E, A, N, A, A}},  // regulation items
    };
    const auto column = static_cast<std::size_t>(op);
    for (const CoverageRow& row : kCoverage) {
        const Cover cell = row.cells[column];
        // A skipped range keeps what it held before. After `SetResultat`, for instance, the
        // transmission items still carry this set's old values, not those of the other set.
        if (cell == Cover::Skip) continue;
        for (int slot = row.first; slot < row.last; ++slot) {
            // Dereferenced without a check, so `Item` has to deliver a quantity for every slot the
            // table covers.
            FysikalClass& q = *Item(slot);
            // `each` runs for Apply cells alone; the clearing cells ignore it, whatever the
            // operation was meant to do.
            if (cell == Cover::Apply) each(q, slot);
            else if (cell == Cover::Zero) q.Zero();
            else q.ZeroEffect();
        }
    }
}

// Fills the slots and names nine items with fixed texts, so those have names even when no language
// table is given. `Rename` writes the same texts again; change both together.
ResultatClass::ResultatClass() {
    // Ventilation elements 3 and up stay empty, so code that reads those slots directly has to
    // expect null.
    for (int slot = 0; slot < kSlots; ++slot)
        if (slot < VentSlot(3) || slot > VentSlot(kVentLast)) Store(slot, std::make_shared<FysikalClass>());
    // New items hold zeros already: no reset() walk over every item (the
    // 40 sets of a project are made with every session).
    SolCellPart()->Namn("SolCeller");
    SolCellPart()->sNamn("SolCeller");
    HeatWaterWaist()->Namn("Avloppsförluster");
    HeatWaterWaist()->sNamn("Avloppsförluster");
    FanHeatOut()->Namn("Fläktvärme ut med frånluften / utanför byggnaden");
    FanHeatOut()->sNamn("Fläktvärme ut");
    HeatAiredOut()->Namn("Överskottsvärme bortvädrad");
    HeatAiredOut()->sNamn("Bortvädrad värme");
    HeatStoredDayNight()->Namn("Värme lagrad dag → natt");
    HeatStoredDayNight()->sNamn("Lagrad dag → natt");
    HeatStoredMass()->Namn("Värme lagrad i stommen");
    HeatStoredMass()->sNamn("Lagring");
    HeatToAdjoiningPart()->Namn("Transmission till angränsande byggnadsdel");
    HeatToAdjoiningPart()->sNamn("Till angränsande del");
    HeatStoreCarried()->Namn("Värme buren av byggnadens lager");
    HeatStoreCarried()->sNamn("Buren av lagret");
    HeatToIntake()->Namn("Värme till luftintaget före aggregatet");
    HeatToIntake()->sNamn("Till luftintaget");
}

// Delegating first makes sure the items exist before `Rename` writes into them.
ResultatClass::ResultatClass(const TextTable& language) : ResultatClass() { Rename(language); }

// Goes through the assignment so that the rules for shared quantities live in one place.
ResultatClass::ResultatClass(const ResultatClass& other) { *this = other; }

// Makes a deep copy: afterwards no quantity belongs to both sets. If slots 4 and 9 of the source
// hold one quantity, slot 4 gets a copy that is remembered, and slot 9 is pointed at that same
// copy.
ResultatClass& ResultatClass::operator=(const ResultatClass& other) {
    if (this == &other) return *this;
    // Items that share a quantity in the source share one in the copy. Only
    // a quantity held by more than its one slot can be shared, so only those
    // are remembered; an item of this set that nothing else holds takes the
    // copied values in place (a project copied into a reused session keeps
    // its items instead of making them all anew).
    std::map<const FysikalClass*, ItemRef> copies;
    for (std::size_t s = 0; s < items_.size(); ++s) {
        const ItemRef& q = other.items_[s];
        // An absent item becomes absent here too, even if this set had one.
        if (!q) {
            items_[s].reset();
            continue;
        }
        // The count also includes holders outside the set. That only costs an unneeded entry in
        // the map; the copy is the same.
        const bool shared = q.use_count() > 1;
        if (shared) {
            auto found = copies.find(q.get());
            if (found != copies.end()) {
                items_[s] = found->second;
                continue;
            }
        }
        // Writing in place is allowed only for a sole holder, or everyone else holding the
        // quantity would see it change. It also covers a slot that already points at the source's
        // own quantity: that has at least two holders, so it gets a new one.
        if (items_[s] && items_[s].use_count() == 1) *items_[s] = *q;
        else items_[s] = std::make_shared<FysikalClass>(*q);
        // Entered after the slot is filled, since later slots must share the final copy and not
        // the old item.
        if (shared) copies.emplace(q.get(), items_[s]);
    }
    return *this;
}

void ResultatClass::MakeItem(ItemRef& q) { q = std::make_shared<FysikalClass>(); }

const ResultatClass::ItemRef& ResultatClass::NoItem() { return kNoItem; }

const FysikalClass& ResultatClass::EmptyQuantity() { return kEmptyQuantity; }

// Indices out of range are ignored and the quantity is dropped, unlike access by name, which
// raises an error for them.
void ResultatClass::user(int i, int j, ItemRef quantity) {
    if (LoadInRange(i, j)) Store(LoadSlot(i, j, 0), std::move(quantity));
}
// The last argument of `LoadSlot` tells the two load families apart: 0 for `user`, 1 for `Exch`.
void ResultatClass::Exch(int i, int j, ItemRef quantity) {
    if (LoadInRange(i, j)) Store(LoadSlot(i, j, 1), std::move(quantity));
}

// These setters store the reference itself, so the caller and the set go on sharing the quantity.
void ResultatClass::Transmission(int i, int j, ItemRef quantity) { Store(TransmissionSlot(i, j), std::move(quantity)); }
void ResultatClass::Vent(int i, ItemRef quantity) { Store(VentSlot(i), std::move(quantity)); }
void ResultatClass::OfriVent(int i, ItemRef quantity) { Store(OfriVentSlot(i), std::move(quantity)); }

// ---- access by name

namespace {

enum class NameKind : unsigned char { Single, User, Exch, Transmission, Vent, OfriVent };

// For the indexed families the slot is the placeholder `Count`; their real slot is worked out from
// the indices in `UnitSlot`.
struct UnitName {
    std::string_view name;
    NameKind kind;
    ResultatClass::Slot slot;  // for single items
};

using S = ResultatClass::Slot;
// In the order the names are tested.
constexpr UnitName kUnitNames[] = {
    {"AuxPart", NameKind::Single, S::AuxPart},
    {"BuildingCool", NameKind::Single, S::BuildingCool},
    {"BuildingHeat", NameKind::Single, S::BuildingHeat},
    {"CoolBatt", NameKind::Single, S::CoolBatt},
    {"CoolCh", NameKind::Single, S::CoolCh},
    {"CoolHX", NameKind::Single, S::CoolHX},
    {"CoolMach", NameKind::Single, S::CoolMach},
    {"CoolMachDi", NameKind::Single, S::CoolMachDi},
    {"CoolMachEl", NameKind::Single, S::CoolMachEl},
    {"CoolMachWater", NameKind::Single, S::CoolMachWater},
    {"CoolMachWaterDi", NameKind::Single, S::CoolMachWaterDi},
    {"CoolMachWaterEl", NameKind::Single, S::CoolMachWaterEl},
    {"CoolMachWaterFree", NameKind::Single, S::CoolMachWaterFree},
    {"CoolNeed", NameKind::Single, S::CoolNeed},
    {"CoolTotal", NameKind::Single, S::CoolTotal},
    {"CoolDistrict", NameKind::Single, S::CoolDistrict},
    {"ElTotal", NameKind::Single, S::ElTotal},
    {"Exch", NameKind::Exch, S::Count},
    {"ExtraEl", NameKind::Single, S::ExtraEl},
    {"FanPart", NameKind::Single, S::FanPart},
    {"FanHeatOut", NameKind::Single, S::FanHeatOut},
    {"HeatAiredOut", NameKind::Single, S::HeatAiredOut},
    {"HeatStoredDayNight", NameKind::Single, S::HeatStoredDayNight},
    {"HeatStoredMass", NameKind::Single, S::HeatStoredMass},
    {"HeatToAdjoiningPart", NameKind::Single, S::HeatToAdjoiningPart},
    {"HeatStoreCarried", NameKind::Single, S::HeatStoreCarried},
    {"HeatToIntake", NameKind::Single, S::HeatToIntake},
    {"HeatBatt", NameKind::Single, S::HeatBatt},
    {"HeatHX", NameKind::Single, S::HeatHX},
    {"HeatRad", NameKind::Single, S::HeatRad},
    {"HotWater", NameKind::Single, S::HotWater},
    {"LightPart", NameKind::Single, S::LightPart},
    {"OfriVent", NameKind::OfriVent, S::Count},
    {"PersonPart", NameKind::Single, S::PersonPart},
    {"SecHeat", NameKind::Single, S::SecHeat},
    {"SolarPart", NameKind::Single, S::SolarPart},
    {"TotalHeat", NameKind::Single, S::TotalHeat},
    {"Transmission", NameKind::Transmission, S::Count},
    {"User", NameKind::User, S::Count},
    {"Vent", NameKind::Vent, S::Count},
    {"HeatWaterWaist", NameKind::Single, S::HeatWaterWaist},
    {"PrimEnergy_Radiator", NameKind::Single, S::PrimEnergy_Radiator},
    {"PrimEnergy_Ventilation", NameKind::Single, S::PrimEnergy_Ventilation},
    {"PrimEnergy_Hotwater", NameKind::Single, S::PrimEnergy_Hotwater},
    {"PrimEnergy_Total", NameKind::Single, S::PrimEnergy_Total},
    {"SolarCollector", NameKind::Single, S::PrimEnergy_SolarCollector},
    {"BBR", NameKind::Single, S::BBR},
};

// The names by a hash, found by a number and one comparison of text: the
// class loop looks names up per class and part, and a linear
// search over the texts was a fifth of a run's time.
// The length, the first and the last two characters: enough to tell the
// names apart (checked below), and no loop over the text.
constexpr std::uint32_t NameHash(std::string_view name) {
    const std::size_t n = name.size();
    // Shorter names have no second last character; reading it would go outside the text.
    if (n < 2) return n == 1 ? static_cast<unsigned char>(name[0]) : 0u;
    // The step through unsigned char keeps characters above 127 from being sign-extended over the
    // other bytes.
    auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])); };
    // Example: "BBR" has length 3, first character 0x42, last 0x52 and second last 0x42, which
    // gives 0x03425242.
    return (static_cast<std::uint32_t>(n & 0xFF) << 24) | (at(0) << 16) | (at(n - 1) << 8) | at(n - 2);
}

// An open-addressed table over the hash: one or two probes per look-up
// instead of a binary search, then one comparison of text.
constexpr std::size_t kNameTableSize = 256;
// Free slots are also what ends the search loops, so this check guards more than speed.
static_assert(std::size(kUnitNames) * 2 < kNameTableSize, "the name table keeps most slots free");
// The length and first character sit in the high bits, while only the low eight choose a slot. The
// shifts and the multiplication bring the high bits down. The mask works because the table size is
// a power of two.
constexpr std::size_t NameTableStart(std::uint32_t h) {
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    return h & (kNameTableSize - 1);
}

// A null `name` marks a free slot; the hash alone cannot, since an empty text hashes to 0.
struct HashedName {
    std::uint32_t hash = 0;
    const UnitName* name = nullptr;
};

// Built by the compiler, so there is nothing to set up at start. The entries point into
// `kUnitNames`, which therefore needs static storage.
constexpr auto kHashedUnitNames = [] {
    std::array<HashedName, kNameTableSize> table{};
    for (const UnitName& u : kUnitNames) {
        const std::uint32_t h = NameHash(u.name);
        // A taken slot moves the name to the next one, wrapping from 255 to 0. `FindUnitName` has
        // to step in the same way or it would miss moved names.
        std::size_t i = NameTableStart(h);
        while (table[i].name) i = (i + 1) & (kNameTableSize - 1);
        table[i] = {h, &u};
    }
    return table;
}();
// The search stops at the first equal hash, so of two names with one hash the later could never be
// found. A new name that collides stops the build here.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kUnitNames); ++i)
        for (std::size_t j = i + 1; j < std::size(kUnitNames); ++j)
            if (NameHash(kUnitNames[i].name) == NameHash(kUnitNames[j].name)) return false;
    return true;
}(), "two unit names with one hash");

// The comparison is exact, including upper and lower case. The text is still checked after a hash
// match: "HeatBad" has the hash of "HeatRad" (same length, first and last two characters) but
// returns null.
const UnitName* FindUnitName(std::string_view name) {
    const std::uint32_t h = NameHash(name);
    // Ends at a free slot: the table is never full.
    for (std::size_t i = NameTableStart(h); kHashedUnitNames[i].name; i = (i + 1) & (kNameTableSize - 1))
        if (const HashedName& e = kHashedUnitNames[i]; e.hash == h) return e.name->name == name ? e.name : nullptr;
    return nullptr;
}

}  // namespace

namespace {
// The slot a name and its indices stand for; the indices are checked.
int UnitSlot(const UnitName& u, int i, int j) {
    // A single item ignores `i` and `j`, so callers may pass anything for them.
    switch (u.kind) {
    case NameKind::Single: return static_cast<int>(u.slot);
    case NameKind::User:
    case NameKind::Exch:
        // The limits are inclusive: `kLoadKinds` and `kLoadColumns` are the highest valid indices,
        // not counts.
        if (i < 0 || i > ResultatClass::kLoadKinds || j < 0 || j > ResultatClass::kLoadColumns) OutOfRange();
        return ResultatClass::LoadSlot(i, j, u.kind == NameKind::User ? 0 : 1);
    case NameKind::Transmission: return ResultatClass::TransmissionSlot(i, j);
    case NameKind::Vent: return ResultatClass::VentSlot(i);
    case NameKind::OfriVent: return ResultatClass::OfriVentSlot(i);
    }
    OutOfRange();
}
}  // namespace

// Returns the set's own quantity, so writing through it changes the set. For an unknown name the
// caller gets a notice and a fresh quantity that belongs to no set: it can be used without a null
// check, but what is written to it is lost.
ResultatClass::ItemRef ResultatClass::Unit(std::string_view name, int i, int j, ResultNotices& notices) {
    const UnitName* u = FindUnitName(name);
    if (!u) {
        notices.Notice("Cant understand Resultclass get unit call " + std::string(name));
        return std::make_shared<FysikalClass>();
    }
    const int slot = UnitSlot(*u, i, j);
    // Of the items, only the waste-water item is made here when absent.
    if (slot == static_cast<int>(Slot::HeatWaterWaist)) return Item(slot);
    // May be null for an empty slot, as with "Vent" and index 3 in a newly made set.
    return items_[static_cast<std::size_t>(slot)];
}

// Lets a caller look a name up once and keep the slot. An unknown name gives -1 without a notice,
// but load indices out of range still raise the error.
int ResultatClass::UnitSlotOf(std::string_view name, int i, int j) {
    const UnitName* u = FindUnitName(name);
    return u ? UnitSlot(*u, i, j) : -1;
}

// Replaces the slot's reference and leaves the old quantity to its other holders. An unknown name
// changes nothing in the set.
void ResultatClass::Unit(std::string_view name, int i, int j, ItemRef quantity, ResultNotices& notices) {
    const UnitName* u = FindUnitName(name);
    if (!u) {
        notices.Notice("Cant understand Resultclass set unit call " + std::string(name));
        return;
    }
    Store(UnitSlot(*u, i, j), std::move(quantity));
}

// ---- whole-set operations

void ResultatClass::SumEne() {
    // For the regulation items this is a full clearing, not a sum, so anything put there earlier
    // is gone.
    Walk(Op::SumEne, [](FysikalClass& q, int) { q.SumEne(); });
}
void ResultatClass::Zero() {
    Walk(Op::Zero, [](FysikalClass& q, int) { q.Zero(); });
}
void ResultatClass::ZeroEffect() {
    Walk(Op::ZeroEffect, [](FysikalClass& q, int) { q.ZeroEffect(); });
}
void ResultatClass::MultiplyEnergy(float factor) {
    // The regulation items are not scaled; they lose their powers instead.
    Walk(Op::MultiplyEnergy, [factor](FysikalClass& q, int) { q.MultiplyEnergy(factor); });
}
// Each item is combined with the item in the same slot of the other set, as in all the two-set
// operations here.
void ResultatClass::AddOneTime(const ResultatClass& other, float share) {
    Walk(Op::AddOne, [&](FysikalClass& q, int s) { q.AddOneTime(other.View(s), share); });
}
void ResultatClass::AddOne(const ResultatClass& other) {
    Walk(Op::AddOne, [&](FysikalClass& q, int s) { q.AddOne(other.View(s)); });
}
// The transmission and ventilation items are left out by the table, so they have to be combined
// separately if they are needed.
void ResultatClass::SetResultat(const ResultatClass& other) {
    Walk(Op::Combine, [&](FysikalClass& q, int s) { q.SetTo(other.View(s)); });
}
// Reaches less than the other combinations: the slots from `SolCellPart` up to the loads are
// skipped as well as transmission and ventilation.
void ResultatClass::Add(const ResultatClass& a, const ResultatClass& b, float x, float y) {
    Walk(Op::Add, [&](FysikalClass& q, int s) { q.Add(a.View(s), b.View(s), x, y); });
}
void ResultatClass::AddTime(const ResultatClass& a, const ResultatClass& b, float share) {
    Walk(Op::Combine, [&](FysikalClass& q, int s) { q.AddTime(a.View(s), b.View(s), share); });
}
void ResultatClass::AddArea(const ResultatClass& a, const ResultatClass& b, float share) {
    Walk(Op::Combine, [&](FysikalClass& q, int s) { q.AddArea(a.View(s), b.View(s), share); });
}
void ResultatClass::SET_ALL(const ResultatClass& other) {
    Walk(Op::Combine, [&](FysikalClass& q, int s) { q.SET_ONE(other.View(s)); });
}
// Like `SET_ALL`, but the items keep their names. They are saved before `SET_ONE` and put back
// after it, so a set filled from one in another language still shows its own texts.
void ResultatClass::SetAllValues(const ResultatClass& other) {
    Walk(Op::Combine, [&](FysikalClass& q, int s) {
        std::string namn = q.Namn(), snamn = q.sNamn();
        q.SET_ONE(other.View(s));
        q.Namn(std::move(namn));
        q.sNamn(std::move(snamn));
    });
}
// Takes over powers, maximum powers and power costs for the three periods and leaves the energies
// alone. The regulation items do not receive the other set's powers: their table cell clears them.
void ResultatClass::SetPowersOf(const ResultatClass& other) {
    Walk(Op::Combine, [&](FysikalClass& q, int s) {
        const FysikalClass& o = other.View(s);
        for (int p = 0; p <= 2; ++p) {
            q.Eff(p, o.Eff(p));
            q.MaxEff(p, o.MaxEff(p));
            q.KostEff(p, o.KostEff(p));
        }
    });
}
void ResultatClass::SetMin(float limit) {
    // The limit is applied neither to the waste-water item nor to the regulation items.
    Walk(Op::SetMin, [limit](FysikalClass& q, int) { q.SetMin(limit); });
}
void ResultatClass::CopyOf(const ResultatClass& other) {
    // The waste-water item is skipped and keeps its own values.
    Walk(Op::CopyOf, [&](FysikalClass& q, int s) { q.CopyOf(other.View(s)); });
}
void ResultatClass::SumDay() {
    Walk(Op::SumDay, [](FysikalClass& q, int) { q.SumDay(); });
}
void ResultatClass::reset() {
    // Reaches each range of the table, so apart from ventilation elements 3 and up nothing of the
    // old contents is exempt.
    Walk(Op::Reset, [](FysikalClass& q, int) { q.SetNew(); });
}

// Clears selected items and selected values, not the whole set: `HeatRad`, `TotalHeat`,
// `CoolTotal` and the loads, among others, are in none of the lists and keep their contents. Use
// `reset` when everything has to go.
void ResultatClass::SetNewSteps(bool keepSolar) {
    using S = Slot;
    static constexpr S kPowerAndEnergy[] = {
        S::CoolDistrict, S::CoolCh,   S::SecHeat,         S::BuildingHeat,    S::FanPart,
        S::LightPart,    S::AuxPart,  S::PersonPart,      S::SolarPart,       S::CoolHX,
        S::CoolMach,     S::CoolMachEl, S::CoolMachDi,    S::CoolBatt,        S::CoolMachWater,
        S::CoolMachWaterEl, S::CoolMachWaterDi, S::CoolMachWaterFree, S::HeatHX, S::HeatBatt,
        S::FanHeatOut,   S::HeatAiredOut, S::HeatStoredDayNight, S::HeatStoredMass,
        S::HeatToAdjoiningPart, S::HeatStoreCarried, S::HeatToIntake};
    // A subset of the list above. The other items cleared there, such as `SolarPart`, keep their
    // energy cost.
    static constexpr S kEnergyCost[] = {S::SecHeat,  S::BuildingHeat, S::FanPart,    S::LightPart,
                                        S::AuxPart,  S::PersonPart,   S::CoolHX,     S::CoolMachEl,
                                        S::CoolBatt, S::CoolMachWaterEl, S::CoolMachWaterFree,
                                        S::HeatHX,   S::HeatBatt};
    static constexpr S kTotals[] = {S::HotWater, S::ElTotal, S::ExtraEl, S::SolCellPart, S::HeatWaterWaist};
    // The loss tables' elements that take part: Transmission, Vent(0..2), OfriVent(0..2).
    auto eachLoss = [this](auto&& f) {
        // One run covers transmission and the first three ventilation elements; it relies on the
        // ventilation slots following directly after the transmission slots.
        for (int s = static_cast<int>(S::TransmissionFirst); s < static_cast<int>(S::VentFirst) + 3; ++s) f(*Item(s));
        for (int s = static_cast<int>(S::OfriVentFirst); s < static_cast<int>(S::HeatWaterWaist); ++s) f(*Item(s));
    };
    // Every write is a zero, so the order does not matter: each item is
    // found once and cleared for all three periods.
    auto allPeriods = [](FysikalClass& q, auto&& clear) {
        for (int p = 0; p <= 2; ++p) clear(q, p);
    };
    for (S s : kPowerAndEnergy) {
        // Leaves the solar item wholly untouched, powers as well as energies, for a caller that
        // has already filled it.
        if (keepSolar && s == S::SolarPart) continue;
        allPeriods(*Item(s), [](FysikalClass& q, int p) {
            q.Eff(p, 0);
            q.Ene(p, 0);
        });
    }
    for (S s : kEnergyCost) allPeriods(*Item(s), [](FysikalClass& q, int p) { q.KostEne(p, 0); });
    eachLoss([&](FysikalClass& q) {
        allPeriods(q, [](FysikalClass& x, int p) {
            x.Ene(p, 0);
            x.Eff(p, 0);
            x.KostEne(p, 0);
        });
    });
    // Here `HotWater`, `ElTotal` and `ExtraEl` keep everything, and the two items below lose their
    // energies but not their powers.
    if (keepSolar) {
        allPeriods(*Item(S::SolCellPart), [](FysikalClass& q, int p) { q.Ene(p, 0); });
        allPeriods(*Item(S::HeatWaterWaist), [](FysikalClass& q, int p) { q.Ene(p, 0); });
    } else {
        for (S s : kTotals)
            allPeriods(*Item(s), [](FysikalClass& q, int p) {
                q.Eff(p, 0);
                q.Ene(p, 0);
            });
    }
    // From the first regulation item to the last slot, powers only; their energies survive both
    // variants.
    for (int s = static_cast<int>(S::PrimEnergy_Radiator); s < kSlots; ++s) Item(s)->ZeroEffect();
}

void ResultatClass::SetNew() { SetNewSteps(false); }
void ResultatClass::SetNewX() { SetNewSteps(true); }

// ---- sums and year scaling

void ResultatClass::Sum1Period(int p, double price) {
    // Within one period the power just calculated is also taken as the maximum.
    auto maxFromPower = [p](FysikalClass& q) { q.MaxEff(p, q.Eff(p)); };
    // With a power of 20 and a price of 3, the power cost becomes 60 and the maximum 20.
    auto priced = [p, price](FysikalClass& q) {
        q.KostEff(p, q.Eff(p) * price);
        q.MaxEff(p, q.Eff(p));
    };
    // The list holds addresses of the slots' references, so no shared pointer is copied and the
    // quantities are changed in place.
    for (const ItemRef* q : {&BuildingHeat(), &HeatBatt(), &HeatHX(), &SecHeat(), &FanPart(), &CoolHX()})
        maxFromPower(**q);
    priced(*CoolMachEl());
    priced(*CoolMachDi());
    maxFromPower(*CoolMach());
    maxFromPower(*CoolBatt());
    priced(*CoolMachWaterEl());
    priced(*CoolMachWaterDi());
    maxFromPower(*CoolMachWater());
}

namespace {

using Factors = FixedArray<float, Dim<0, 2>>;

// Scales day and night only. Period 0 still holds the old total until it is summed again.
void Scaled(FysikalClass& q, const Factors& f) {
    q.Ene(1, q.Ene(1) * double(f(1)));
    q.Ene(2, q.Ene(2) * double(f(2)));
}

// No supply air handled: the item's day and night values go.
void ClearParts(FysikalClass& q) {
    q.Ene(1, 0);
    q.Ene(2, 0);
    q.Eff(1, 0);
    q.Eff(2, 0);
}

}  // namespace

// Scales the day and night energies with two sets of factors: `f` for most of the air handling,
// lighting and auxiliary items, `g` for persons, fans, the envelope and the other losses. Calling
// it twice would scale twice.
void ResultatClass::Sum2(int systemType, const Factors& f, const Factors& g) {
    const bool noSupplyAir = systemType == 4 || systemType == 5;
    if (!noSupplyAir) {
        // With f(1) = 0.5 a day energy of 80 becomes 40; the night uses f(2) on its own.
        for (const ItemRef* q : {&SecHeat(), &CoolCh(), &CoolMachEl(), &CoolMachWaterEl(), &CoolMachDi(),
                                 &CoolMachWaterDi(), &LightPart(), &AuxPart()})
            Scaled(**q, f);
        for (const ItemRef* q : {&PersonPart(), &FanPart(), &BuildingHeat()}) Scaled(**q, g);
        for (const ItemRef* q : {&CoolHX(), &CoolBatt(), &HeatHX(), &HeatBatt()}) Scaled(**q, f);
        // The losses the balance books beside the air: on the class hours, as the envelope.
        for (const ItemRef* q : {&FanHeatOut(), &HeatAiredOut(), &HeatStoredDayNight(), &HeatStoredMass(),
                                 &HeatToAdjoiningPart(), &HeatStoreCarried(), &HeatToIntake()})
            Scaled(**q, g);
    } else {
        Scaled(*SecHeat(), f);
        for (const ItemRef* q : {&CoolMachEl(), &CoolMachWaterEl(), &CoolMachDi(), &CoolMachWaterDi()})
            ClearParts(**q);
        Scaled(*LightPart(), f);
        Scaled(*AuxPart(), f);
        for (const ItemRef* q : {&PersonPart(), &FanPart(), &BuildingHeat()}) Scaled(**q, g);
        for (const ItemRef* q : {&FanHeatOut(), &HeatAiredOut(), &HeatStoredDayNight(), &HeatStoredMass(),
                                 &HeatToAdjoiningPart(), &HeatStoreCarried(), &HeatToIntake()})
            Scaled(**q, g);
    }
    // Accounts 1 and 2 are scaled and account 0 is then rebuilt from them, so it must not be
    // scaled itself. Example: -100 and 20 with a factor of 0.5 become -50 and 10, and account 0
    // gets -40. Period 0 is renewed for all three.
    for (int j = 0; j <= kPositions; ++j) {
        FysikalClass& sum = *Transmission(0, j);
        FysikalClass& out = *Transmission(1, j);
        FysikalClass& in = *Transmission(2, j);
        Scaled(out, g);
        Scaled(in, g);
        sum.Ene(1, double(out.Ene(1)) + in.Ene(1));
        sum.Ene(2, double(out.Ene(2)) + in.Ene(2));
        for (FysikalClass* q : {&sum, &out, &in}) q->Ene(0, double(q->Ene(1)) + q->Ene(2));
    }
    // Unlike transmission, neither account 0 nor period 0 is renewed here;
    // `SetSumEne_Transmission` forms them.
    for (int p = 1; p <= 2; ++p)
        for (const ItemRef* q : {&OfriVent(1), &OfriVent(2), &Vent(1), &Vent(2)})
            (*q)->Ene(p, (*q)->Ene(p) * double(g(p)));
    // These four were left unscaled in the branch above, since their values are dropped here.
    if (noSupplyAir)
        for (const ItemRef* q : {&CoolHX(), &CoolBatt(), &HeatHX(), &HeatBatt()}) ClearParts(**q);
    Scaled(*HeatWaterWaist(), g);
}

void ResultatClass::SetSumEne_Transmission() {
    // Element 0 carries the accounts' energies; its energy costs are its own.
    auto total = [](FysikalClass& sum, FysikalClass& out, FysikalClass& in) {
        // Order matters: the day and night energies of the sum must be written before its own
        // `SetSumEne` reads them. Powers are not added.
        out.SetSumEne();
        in.SetSumEne();
        sum.Ene(1, double(out.Ene(1)) + in.Ene(1));
        sum.Ene(2, double(out.Ene(2)) + in.Ene(2));
        sum.SetSumEne();
    };
    // Accounts 1 and 2 must already be scaled, because whatever account 0 held for day and night
    // is overwritten.
    for (int j = 0; j <= kPositions; ++j) total(*Transmission(0, j), *Transmission(1, j), *Transmission(2, j));
    total(*OfriVent(0), *OfriVent(1), *OfriVent(2));
    total(*Vent(0), *Vent(1), *Vent(2));
}

void ResultatClass::SetSumSolar() {
    FysikalClass& q = *SolarPart();
    // Energies of day and night add up, but the two powers never occur together, so the larger
    // counts. Day 300 and night 50 give 350; powers 40 and 5 give 40.
    q.Ene(0, double(q.Ene(1)) + q.Ene(2));
    q.Eff(0, std::max(q.Eff(1), q.Eff(2)));
}

// ---- names

void ResultatClass::Rename(const TextTable& language) {
    // Numbers of the long and the short name in the language table; equal numbers mean one text
    // serves as both.
    struct Names {
        Slot slot;
        int longText, shortText;
    };
    static constexpr Names kNames[] = {
        {Slot::FanPart, 1474, 1476},       {Slot::AuxPart, 1478, 881},        {Slot::LightPart, 1481, 879},
        {Slot::PersonPart, 1484, 1485},    {Slot::TotalHeat, 1487, 1487},     {Slot::SecHeat, 1489, 1491},
        {Slot::CoolTotal, 1493, 1493},     {Slot::BuildingCool, 1497, 1497},  {Slot::CoolCh, 1502, 1504},
        {Slot::CoolNeed, 1497, 713},       {Slot::CoolMach, 1507, 1509},      {Slot::CoolMachEl, 1511, 1513},
        {Slot::CoolMachWater, 1515, 1517}, {Slot::CoolMachWaterEl, 1519, 1521},
        {Slot::CoolMachWaterFree, 1523, 1523}, {Slot::CoolBatt, 1525, 1527}, {Slot::CoolHX, 1529, 1529},
        {Slot::HeatRad, 1531, 1531},       {Slot::BuildingHeat, 1500, 1500},  {Slot::HeatBatt, 2889, 2889},
        {Slot::HeatHX, 2891, 2891},
    };
    for (const Names& n : kNames) Item(n.slot)->Rename(language, n.longText, n.shortText);
    // Every load item gets the same text, so its name does not tell which kind or column it is.
    for (int i = 0; i <= kLoadKinds; ++i)
        for (int j = 0; j <= kLoadColumns; ++j) user(i, j)->Rename(language, 1546, 1546);
    for (int i = 0; i <= kLoadKinds; ++i)
        for (int j = 0; j <= kLoadColumns; ++j) Exch(i, j)->Rename(language, 1539, 1539);
    HotWater()->Rename(language, 818, 818);
    ElTotal()->Rename(language, 1543, 1543);
    ExtraEl()->Rename(language, 7424, 7424);
    SolarPart()->Rename(language, 1014, 1014);
    // From here on the texts are fixed and do not follow the language.
    SolCellPart()->Namn("SolCeller");
    SolCellPart()->sNamn("SolCeller");
    HeatWaterWaist()->Namn("Avloppsförluster");
    HeatWaterWaist()->sNamn("Avloppsförluster");
    FanHeatOut()->Namn("Fläktvärme ut med frånluften / utanför byggnaden");
    FanHeatOut()->sNamn("Fläktvärme ut");
    HeatAiredOut()->Namn("Överskottsvärme bortvädrad");
    HeatAiredOut()->sNamn("Bortvädrad värme");
    HeatStoredDayNight()->Namn("Värme lagrad dag → natt");
    HeatStoredDayNight()->sNamn("Lagrad dag → natt");
    HeatStoredMass()->Namn("Värme lagrad i stommen");
    HeatStoredMass()->sNamn("Lagring");
    HeatToAdjoiningPart()->Namn("Transmission till angränsande byggnadsdel");
    HeatToAdjoiningPart()->sNamn("Till angränsande del");
    HeatStoreCarried()->Namn("Värme buren av byggnadens lager");
    HeatStoreCarried()->sNamn("Buren av lagret");
    HeatToIntake()->Namn("Värme till luftintaget före aggregatet");
    HeatToIntake()->sNamn("Till luftintaget");
}

int ResultatClass::QuantityCount() const {
    int n = 0;
    // Counts filled slots, so a quantity shared by two slots counts twice.
    for (const ItemRef& q : items_) n += q ? 1 : 0;
    return n;
}

bool ResultatClass::operator==(const ResultatClass& other) const {
    // Compares contents slot by slot, including ventilation elements 3 and up, which the whole-set
    // operations pass over. Which slots share a quantity makes no difference.
    for (int s = 0; s < kSlots; ++s)
        if (!(View(s) == other.View(s))) return false;
    return true;
}

}  // namespace kd7
