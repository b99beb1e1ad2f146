#pragma once
// One result set: every named quantity of one calculation result (the year
// result of a run, one user-day type and month, a stored or combined
// result). Items are shared quantities: a getter hands out the set's own
// quantity, a setter makes the set hold the caller's (two items or two sets
// may then share one). Values are per m² of `Bv_Totalyta`.
//
// Getters, non-const: `set.FanPart()` is the stored shared pointer, created
// empty on first use. Const: a pointer that is never null (an absent item
// reads as an empty quantity). Setters take the quantity: `set.FanPart(q)`.
//
// Internal-load kinds of `user` and `Exch` (first index): 1 lighting,
// 2 persons, 3 machines and equipment, the order in which the schedule
// set-up fills them.
//
// Copying a set copies its quantities (a deep copy that keeps the sharing
// between items of the set), so a copied project shares nothing.
#include "base/BoundedArray.h"
#include "results/FysikalClass.h"

#include <array>
#include <memory>
#include <string_view>

namespace kd7 {

class ResultNotices;
class TextTable;

// The single items in slot order: the 35 balance items, the solar-cell item,
// then (after the tables) the waste-water item and the six regulation items.
// `FanHeatOut` is the fans' electricity that no air stream carries into the
// room or out with the exhaust air (motor heat outside the air stream, the
// loss shares of the fans); `HeatAiredOut` is a class's surplus that neither
// cooling nor the air flow removes (warm hours with the fans off), aired out.
// `HeatStoredDayNight` is the internal gain that the building's store moves
// from one day part to the other: the heating sees the moved gains, the
// balance books the gains as they arise (positive while heat goes into store).
// `HeatStoredMass` is the heat the building's mass takes in while the room
// floats up in one day part and gives back in the other (positive while it
// goes in). `HeatStoreCarried` is what a class's two day parts leave over
// their day where the heat need is taken at the temperature the controls
// hold and the losses at the day part's mean, which the store keeps away
// from it (positive while the parts take in more than they give back).
// All five are losses of the energy balance.
// `HeatToAdjoiningPart` is the heat the building loses through its surface
// towards the adjoining building part (positive while it leaves, negative
// while the part warms the building): a loss of the balance, 0 without such
// a part. `HeatToIntake` is the heat the supply air gives up between the
// outdoor air and the unit, where an intake-air curve makes the air the unit
// takes in colder or warmer than outdoors (positive while the intake cools
// it, negative while it warms it): a loss of the balance, 0 without a curve.
#define KD7_RESULT_BALANCE_ITEMS(X)                                                                      \
    X(FanPart) X(AuxPart) X(LightPart) X(PersonPart) X(SolarPart) X(TotalHeat) X(SecHeat) X(CoolTotal) \
    X(CoolDistrict) X(BuildingCool) X(CoolCh) X(CoolNeed) X(CoolMach) X(CoolMachEl) X(CoolMachDi)      \
    X(CoolMachWater) X(CoolMachWaterEl) X(CoolMachWaterDi) X(CoolMachWaterFree) X(CoolBatt) X(CoolHX)  \
    X(HeatRad) X(BuildingHeat) X(HeatBatt) X(HeatHX) X(HotWater) X(ExtraEl) X(ElTotal)    \
    X(FanHeatOut) X(HeatAiredOut) X(HeatStoredDayNight) X(HeatStoredMass) X(HeatStoreCarried)         \
    X(HeatToAdjoiningPart) X(HeatToIntake)
#define KD7_RESULT_REGULATION_ITEMS(X)                                                            \
    X(PrimEnergy_Radiator) X(PrimEnergy_Ventilation) X(PrimEnergy_Hotwater) X(PrimEnergy_Total) \
    X(PrimEnergy_SolarCollector) X(BBR)

class ResultatClass {
public:
    using ItemRef = std::shared_ptr<FysikalClass>;

    // Table bounds.
    static constexpr int kLoadKinds = 5;      // user/Exch first index 0..5
    static constexpr int kLoadColumns = 2;    // user/Exch second index 0..2
    static constexpr int kAccounts = 2;       // Transmission first index 0..2
    static constexpr int kPositions = 24;     // Transmission second index 0..24
    static constexpr int kVentLast = 5;       // Vent 0..5
    static constexpr int kOfriVentLast = 2;   // OfriVent 0..2
    // First index of `user` and `Exch`: the internal-load kinds.
    static constexpr int kUserLighting = 1;
    static constexpr int kUserPersons = 2;
    static constexpr int kUserMachines = 3;

    // A new set: every item but Vent(3..5) present and zero; the four
    // fixed names are set. The language names come with Rename.
    ResultatClass();
    // As above, then Rename in the given language.
    explicit ResultatClass(const TextTable& language);
    ResultatClass(const ResultatClass& other);
    ResultatClass& operator=(const ResultatClass& other);
    ResultatClass(ResultatClass&&) noexcept = default;
    ResultatClass& operator=(ResultatClass&&) noexcept = default;

#define KD7_DECLARE_ITEM(name)                                            \
    const ItemRef& name() { return Item(Slot::name); }                   \
    const FysikalClass* name() const { return &View(Slot::name); }       \
    void name(ItemRef quantity) { Store(Slot::name, std::move(quantity)); }
    KD7_RESULT_BALANCE_ITEMS(KD7_DECLARE_ITEM)
    KD7_DECLARE_ITEM(SolCellPart)
    KD7_DECLARE_ITEM(HeatWaterWaist)
    KD7_RESULT_REGULATION_ITEMS(KD7_DECLARE_ITEM)
#undef KD7_DECLARE_ITEM

    // Load tables, i 0..5, j 0..2: out of range the getter gives an empty
    // pointer (the const one an empty quantity) and the setter does nothing.
    // The non-const getters inline: the class loop reads the load items per class.
    const ItemRef& user(int i, int j) {
        if (LoadInRange(i, j)) [[likely]] return Item(LoadSlot(i, j, 0));
        return NoItem();
    }
    const FysikalClass* user(int i, int j) const {
        if (LoadInRange(i, j)) [[likely]] return &View(LoadSlot(i, j, 0));
        return &EmptyQuantity();
    }
    void user(int i, int j, ItemRef quantity);
    const ItemRef& Exch(int i, int j) {
        if (LoadInRange(i, j)) [[likely]] return Item(LoadSlot(i, j, 1));
        return NoItem();
    }
    const FysikalClass* Exch(int i, int j) const {
        if (LoadInRange(i, j)) [[likely]] return &View(LoadSlot(i, j, 1));
        return &EmptyQuantity();
    }
    void Exch(int i, int j, ItemRef quantity);

    // Loss tables (account 1 heat leaving, 2 heat entering, 0 their sum):
    // out of range is RangeError.
    const ItemRef& Transmission(int i, int j) { return Item(TransmissionSlot(i, j)); }
    const FysikalClass* Transmission(int i, int j) const { return &View(TransmissionSlot(i, j)); }
    void Transmission(int i, int j, ItemRef quantity);
    const ItemRef& Vent(int i) { return Item(VentSlot(i)); }
    const FysikalClass* Vent(int i) const { return &View(VentSlot(i)); }
    void Vent(int i, ItemRef quantity);
    const ItemRef& OfriVent(int i) { return Item(OfriVentSlot(i)); }
    const FysikalClass* OfriVent(int i) const { return &View(OfriVentSlot(i)); }
    void OfriVent(int i, ItemRef quantity);

    // Access by name, exact and case-sensitive ("User" for `user`,
    // "SolarCollector" for `PrimEnergy_SolarCollector`). The item as stored:
    // nothing is created except the waste-water item. Table indices are not
    // guarded (RangeError). An unknown name is reported to `notices` and
    // gives a detached zero quantity, so a calculation reads 0 and goes on.
    ItemRef Unit(std::string_view name, int i, int j, ResultNotices& notices);
    // The slot a name and its indices stand for (the indices checked as by
    // Unit), or -1 for an unknown name: a caller that adds to the same item
    // of many sets looks the name up once.
    static int UnitSlotOf(std::string_view name, int i, int j);
    // The item of a slot as Unit hands it out, without a share of it: null
    // when absent, except the waste-water item, which is made.
    FysikalClass* UnitAt(int slot) {
        if (slot < 0 || slot >= kSlots) detail::SubscriptOutOfRange();
        if (slot == static_cast<int>(Slot::HeatWaterWaist)) return Item(slot).get();
        return items_[static_cast<std::size_t>(slot)].get();
    }
    // The item of a slot (0 or more) as the named accessors hand it out:
    // made empty when absent. For a caller that has the slot already.
    FysikalClass& ItemOfSlot(int slot) {
        if (slot < 0 || slot >= kSlots) detail::SubscriptOutOfRange();
        return *Item(slot);
    }
    // Stores the quantity under the name; an unknown name is reported and
    // nothing is stored.
    void Unit(std::string_view name, int i, int j, ItemRef quantity, ResultNotices& notices);

    // Whole-set operations: one quantity operation per covered item (see the
    // coverage table in the source). Sources are read, never changed, and
    // may be this set itself.
    void SumEne();
    void Zero();
    void ZeroEffect();
    void MultiplyEnergy(float factor);
    void AddOneTime(const ResultatClass& other, float share);
    void AddOne(const ResultatClass& other);
    void NewSet() {}
    void SetResultat(const ResultatClass& other);
    void Add(const ResultatClass& a, const ResultatClass& b, float x = 1, float y = 1);
    void AddTime(const ResultatClass& a, const ResultatClass& b, float share = 1);
    void AddArea(const ResultatClass& a, const ResultatClass& b, float share = 1);
    void SET_ALL(const ResultatClass& other);
    // As SET_ALL, but every item keeps its own long and short name.
    void SetAllValues(const ResultatClass& other);
    // The items SET_ALL reaches take other's powers, maximum powers and
    // power costs; energies and names stay.
    void SetPowersOf(const ResultatClass& other);
    void SetMin(float limit);
    void CopyOf(const ResultatClass& other);
    void SumDay();
    // Clears what a calculation accumulates (totals, load tables, maximum
    // powers, power costs and names stay).
    void SetNew();
    // As SetNew, but keeps the solar gain, the powers of the solar-cell and
    // waste-water items and the hot-water and electricity items.
    void SetNewX();
    // All five period values of every item to 0.
    void reset();

    // Names of the items in the given language; two items have fixed names.
    void Rename(const TextTable& language);

    // Maximum powers of the day and night parts from the powers; power cost
    // of the cooling-machine electricity and district cooling at price
    // column 2 (prices(p, 2), p = 1 day, 2 night; a table without those
    // cells is a RangeError).
    template <typename PriceTable>
    void Sum1(const PriceTable& prices) {
        for (int p = 1; p <= 2; ++p) Sum1Period(p, prices(p, 2));
    }
    // Year scaling of the day and night energies. `airYearScale` (f) and
    // `yearScale` (g) are the year factors by day part, index 1 and 2
    // (`Kv_AirYearScale` ≈ YearFactorClimate, `Kv_YearScale` =
    // YearFactorClassHours). System types 4 and 5 (no supply air) clear the
    // coil, heat-recovery and cooling-machine items. Runs once per run: a
    // second call scales again.
    void Sum2(int systemType, const FixedArray<float, Dim<0, 2>>& airYearScale,
              const FixedArray<float, Dim<0, 2>>& yearScale);
    // Element 0 of the loss tables from accounts 1 and 2, and whole-day sums.
    void SetSumEne_Transmission();
    // Whole-day energy and power of the solar gain.
    void SetSumSolar();

    // Quantities the set holds (158 new, 161 once Vent(3..5) were read).
    int QuantityCount() const;

    enum class Slot : int {
#define KD7_SLOT(name) name,
        KD7_RESULT_BALANCE_ITEMS(KD7_SLOT) SolCellPart,
        LoadsFirst,  // user(i, j) and Exch(i, j) interleaved, i then j
        TransmissionFirst = LoadsFirst + 2 * (kLoadKinds + 1) * (kLoadColumns + 1),
        VentFirst = TransmissionFirst + (kAccounts + 1) * (kPositions + 1),
        OfriVentFirst = VentFirst + kVentLast + 1,
        HeatWaterWaist = OfriVentFirst + kOfriVentLast + 1,
        KD7_RESULT_REGULATION_ITEMS(KD7_SLOT) Count
#undef KD7_SLOT
    };
    // Slots are 0..kSlotCount-1.
    static constexpr int kSlotCount = static_cast<int>(Slot::Count);

    // Slot of a table element; the loss tables' are checked (RangeError).
    static int LoadSlot(int i, int j, int table) {
        return static_cast<int>(Slot::LoadsFirst) + ((i * (kLoadColumns + 1) + j) * 2) + table;
    }
    static bool LoadInRange(int i, int j) { return i >= 0 && i <= kLoadKinds && j >= 0 && j <= kLoadColumns; }
    // Inline: the class loop finds its table items per class and day part.
    static int TransmissionSlot(int i, int j) {
        if (i < 0 || i > kAccounts || j < 0 || j > kPositions) [[unlikely]] detail::SubscriptOutOfRange();
        return static_cast<int>(Slot::TransmissionFirst) + i * (kPositions + 1) + j;
    }
    static int VentSlot(int i) {
        if (i < 0 || i > kVentLast) [[unlikely]] detail::SubscriptOutOfRange();
        return static_cast<int>(Slot::VentFirst) + i;
    }
    static int OfriVentSlot(int i) {
        if (i < 0 || i > kOfriVentLast) [[unlikely]] detail::SubscriptOutOfRange();
        return static_cast<int>(Slot::OfriVentFirst) + i;
    }

public:
    // Equal when every item holds the same values; an absent item equals an
    // empty one, as a reader sees it.
    bool operator==(const ResultatClass& other) const;

private:
    static constexpr int kSlots = static_cast<int>(Slot::Count);

    const ItemRef& Item(Slot s) { return Item(static_cast<int>(s)); }
    const FysikalClass& View(Slot s) const { return View(static_cast<int>(s)); }
    void Store(Slot s, ItemRef q) { Store(static_cast<int>(s), std::move(q)); }
    // The item of a slot, created empty when absent (inline: the class loop
    // asks for items per class and part).
    const ItemRef& Item(int slot) {
        ItemRef& q = items_[static_cast<std::size_t>(slot)];
        if (!q) [[unlikely]] MakeItem(q);
        return q;
    }
    static void MakeItem(ItemRef& q);
    // The empty pointer a getter gives out of range.
    static const ItemRef& NoItem();
    // The item of a slot for reading; an absent one reads as empty (inline:
    // the design power reads the load items per class).
    const FysikalClass& View(int slot) const {
        const ItemRef& q = items_[static_cast<std::size_t>(slot)];
        if (q) [[likely]] return *q;
        return EmptyQuantity();
    }
    // The quantity an absent item reads as.
    static const FysikalClass& EmptyQuantity();
    void Store(int slot, ItemRef q) { items_[static_cast<std::size_t>(slot)] = std::move(q); }

    enum class Op : int;
    // Applies `each` to every item the operation covers, and clears the
    // items whose cell says so.
    template <typename Each>
    void Walk(Op op, Each&& each);

    void Sum1Period(int p, double price);
    void SetNewSteps(bool keepSolar);

    std::array<ItemRef, static_cast<std::size_t>(Slot::Count)> items_;
};

}  // namespace kd7
