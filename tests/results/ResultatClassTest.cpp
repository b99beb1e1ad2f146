/*
 * Checks a result set slot by slot: how its quantities are reached by getter, by name and by slot
 * number, and how they are created, shared, copied, combined, summed and renamed. Most tests put
 * small, distinct numbers into one or two sets, run a single operation and compare the result with
 * figures worked out by hand. Index 0 of a quantity holds the whole day, 1 the day part and 2 the
 * night part. The non-const getters create an absent item, so reading through them can change a
 * set, while a lookup by name usually does not; several checks depend on that order. Refused names
 * are reported through a notices object handed to each lookup.
 */
#include "base/BoundedArray.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "results/ResultNotices.h"
#include "results/ResultatClass.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kd7;

namespace {

using Q = ResultatClass::ItemRef;
using Factors = FixedArray<float, Dim<0, 2>>;

// Keeps every text, repeats included, so a test can count the exact number of reports.
// DialogResultNotices, used in a later test, shows a repeated text once and could not give that
// count.
class RecordingNotices final : public ResultNotices {
public:
    void Notice(std::string_view text) override { said.emplace_back(text); }
    std::vector<std::string> said;
};

// Gives each field and period of a quantity its own value, so that a mix-up of fields or periods
// shows. With base 1 the powers are 1 to 3, the maximum powers 11 to 13, the energies 21 to 23,
// the power costs 31 to 33 and the energy costs 41 to 43. None is zero, so a cleared value can be
// told from a kept one.
void Fill(FysikalClass& q, float base) {
    for (int p = 0; p <= 2; ++p) {
        q.Eff(p, base + p);
        q.MaxEff(p, base + 10 + p);
        q.Ene(p, base + 20 + p);
        q.KostEff(p, base + 30 + p);
        q.KostEne(p, base + 40 + p);
    }
}

// Builds one set of scaling factors with day at index 1 and night at index 2. Index 0 gets the
// neutral 1, so multiplying by it changes nothing.
Factors FactorsOf(float day, float night) {
    Factors f;
    f(0) = 1;
    f(1) = day;
    f(2) = night;
    return f;
}

}  // namespace

// A new set starts with 160 filled slots; Vent 3 to 5 are empty. Touching each of them once
// through the getter fills them and brings the count to 163.
TEST(ResultatClass, ANewSetHoldsEveryItemButTheUpperVentElements) {
    ResultatClass set;
    EXPECT_EQ(set.QuantityCount(), 160);
    EXPECT_EQ(set.FanPart()->Ene(0), 0);
    EXPECT_EQ(set.SolCellPart()->Namn(), "SolCeller");
    EXPECT_EQ(set.HeatWaterWaist()->sNamn(), "Avloppsförluster");
    RecordingNotices notices;
    // This lookup must come before the getter call below it. Lookup by name returns null for the
    // empty element and leaves it empty, whereas set.Vent(3) creates it; an empty slot is not an
    // unknown name, so no notice is given.
    EXPECT_EQ(set.Unit("Vent", 3, 0, notices), nullptr);
    set.Vent(3);
    EXPECT_NE(set.Unit("Vent", 3, 0, notices), nullptr);
    set.Vent(4);
    set.Vent(5);
    EXPECT_EQ(set.QuantityCount(), 163);
    EXPECT_TRUE(notices.said.empty());
}

// Setting the same pointer into two slots makes them one quantity, so a write through either shows
// in both. The count still reads 160 afterwards: it counts filled slots, not distinct quantities.
TEST(ResultatClass, ItemsAreSharedAndTableBoundsBehaveAsDocumented) {
    ResultatClass set;
    auto q = std::make_shared<FysikalClass>();
    set.HeatRad(q);
    set.CoolTotal(q);
    set.HeatRad()->Ene(1, 42);
    EXPECT_EQ(set.CoolTotal()->Ene(1), 42);
    EXPECT_EQ(q->Ene(1), 42);

    // The tables answer a bad index in two ways. The user and Exch getters return null and the
    // user setter drops the value, but Vent, OfriVent and Transmission throw RangeError, as the
    // checks further down show.
    EXPECT_EQ(set.user(6, 0), nullptr);
    EXPECT_EQ(set.Exch(0, 3), nullptr);
    set.user(-1, 0, q);  // ignored
    EXPECT_EQ(set.QuantityCount(), 160);
    EXPECT_THROW(set.Vent(6), RangeError);
    EXPECT_THROW(set.OfriVent(3), RangeError);
    EXPECT_THROW(set.Transmission(3, 0), RangeError);
    EXPECT_THROW(set.Transmission(0, 25), RangeError);
    const ResultatClass& view = set;
    EXPECT_EQ(view.user(6, 0)->Ene(0), 0);  // the const getter reads an absent item as zero
    EXPECT_EQ(view.HeatRad()->Ene(1), 42);
}

// Takes each name through the four ways to its item: the getter, Unit, UnitSlotOf with UnitAt, and
// setting by name. All must meet in the same slot.
TEST(ResultatClass, EveryNameReachesItsItemExactlyAndCaseSensitively) {
    ResultatClass set;
    using Get = std::function<Q(ResultatClass&)>;
    // One name with the two table indices passed along with it, and the getter that must reach the
    // same item. Names without a table pass 0, 0.
    struct Case {
        const char* name;
        int i, j;
        Get item;
    };
    // Two names differ from their getters: "User" reaches user(), and "SolarCollector" reaches
    // PrimEnergy_SolarCollector(). Table names use indices other than 0, 0, so a lookup that
    // dropped the first index would land on the wrong item.
    const std::vector<Case> cases = {
        {"AuxPart", 0, 0, [](ResultatClass& s) { return s.AuxPart(); }},
        {"BuildingCool", 0, 0, [](ResultatClass& s) { return s.BuildingCool(); }},
        {"BuildingHeat", 0, 0, [](ResultatClass& s) { return s.BuildingHeat(); }},
        {"CoolBatt", 0, 0, [](ResultatClass& s) { return s.CoolBatt(); }},
        {"CoolCh", 0, 0, [](ResultatClass& s) { return s.CoolCh(); }},
        {"CoolHX", 0, 0, [](ResultatClass& s) { return s.CoolHX(); }},
        {"CoolMach", 0, 0, [](ResultatClass& s) { return s.CoolMach(); }},
        {"CoolMachDi", 0, 0, [](ResultatClass& s) { return s.CoolMachDi(); }},
        {"CoolMachEl", 0, 0, [](ResultatClass& s) { return s.CoolMachEl(); }},
        {"CoolMachWater", 0, 0, [](ResultatClass& s) { return s.CoolMachWater(); }},
        {"CoolMachWaterDi", 0, 0, [](ResultatClass& s) { return s.CoolMachWaterDi(); }},
        {"CoolMachWaterEl", 0, 0, [](ResultatClass& s) { return s.CoolMachWaterEl(); }},
        {"CoolMachWaterFree", 0, 0, [](ResultatClass& s) { return s.CoolMachWaterFree(); }},
        {"CoolNeed", 0, 0, [](ResultatClass& s) { return s.CoolNeed(); }},
        {"CoolTotal", 0, 0, [](ResultatClass& s) { return s.CoolTotal(); }},
        {"CoolDistrict", 0, 0, [](ResultatClass& s) { return s.CoolDistrict(); }},
        {"ElTotal", 0, 0, [](ResultatClass& s) { return s.ElTotal(); }},
        {"Exch", 4, 1, [](ResultatClass& s) { return s.Exch(4, 1); }},
        {"ExtraEl", 0, 0, [](ResultatClass& s) { return s.ExtraEl(); }},
        {"FanPart", 0, 0, [](ResultatClass& s) { return s.FanPart(); }},
        {"HeatBatt", 0, 0, [](ResultatClass& s) { return s.HeatBatt(); }},
        {"HeatHX", 0, 0, [](ResultatClass& s) { return s.HeatHX(); }},
        {"HeatRad", 0, 0, [](ResultatClass& s) { return s.HeatRad(); }},
        {"HotWater", 0, 0, [](ResultatClass& s) { return s.HotWater(); }},
        {"LightPart", 0, 0, [](ResultatClass& s) { return s.LightPart(); }},
        {"OfriVent", 2, 0, [](ResultatClass& s) { return s.OfriVent(2); }},
        {"PersonPart", 0, 0, [](ResultatClass& s) { return s.PersonPart(); }},
        {"SecHeat", 0, 0, [](ResultatClass& s) { return s.SecHeat(); }},
        {"SolarPart", 0, 0, [](ResultatClass& s) { return s.SolarPart(); }},
        {"TotalHeat", 0, 0, [](ResultatClass& s) { return s.TotalHeat(); }},
        {"Transmission", 2, 17, [](ResultatClass& s) { return s.Transmission(2, 17); }},
        {"User", 1, 2, [](ResultatClass& s) { return s.user(1, 2); }},
        {"Vent", 1, 0, [](ResultatClass& s) { return s.Vent(1); }},
        {"HeatWaterWaist", 0, 0, [](ResultatClass& s) { return s.HeatWaterWaist(); }},
        {"PrimEnergy_Radiator", 0, 0, [](ResultatClass& s) { return s.PrimEnergy_Radiator(); }},
        {"PrimEnergy_Ventilation", 0, 0, [](ResultatClass& s) { return s.PrimEnergy_Ventilation(); }},
        {"PrimEnergy_Hotwater", 0, 0, [](ResultatClass& s) { return s.PrimEnergy_Hotwater(); }},
        {"PrimEnergy_Total", 0, 0, [](ResultatClass& s) { return s.PrimEnergy_Total(); }},
        {"SolarCollector", 0, 0, [](ResultatClass& s) { return s.PrimEnergy_SolarCollector(); }},
        {"BBR", 0, 0, [](ResultatClass& s) { return s.BBR(); }},
    };
    // Guards the table itself: a row lost in editing would otherwise only make the test check
    // less.
    ASSERT_EQ(cases.size(), 40u);
    RecordingNotices notices;
    for (const Case& c : cases) {
        // Taken through the getter before anything is stored by name, because the set by name
        // below replaces the item in this slot.
        const Q expected = c.item(set);
        EXPECT_EQ(set.Unit(c.name, c.i, c.j, notices), expected) << c.name;
        // The slot found once gives the same item, without a notice.
        EXPECT_EQ(set.UnitAt(ResultatClass::UnitSlotOf(c.name, c.i, c.j)), expected.get()) << c.name;
        // Setting by name stores the given quantity in the same place.
        auto fresh = std::make_shared<FysikalClass>();
        // Replaces the pointer in the slot instead of copying values into the old item, hence the
        // comparison of pointers that follows.
        set.Unit(c.name, c.i, c.j, fresh, notices);
        EXPECT_EQ(c.item(set), fresh) << c.name;
        // Case and blanks matter.
        std::string lower = c.name;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Each name has a capital, so its lower-case form is always a different spelling. For a
        // wrong spelling UnitSlotOf returns -1 and takes no notices object, while Unit reports it
        // and hands back a zero quantity that is not the stored one, so a caller can go on without
        // a null check.
        for (const std::string& wrong : {lower, std::string(c.name) + " ", " " + std::string(c.name)}) {
            EXPECT_EQ(ResultatClass::UnitSlotOf(wrong, c.i, c.j), -1) << wrong;
            const Q got = set.Unit(wrong, c.i, c.j, notices);
            ASSERT_NE(got, nullptr) << wrong;
            EXPECT_NE(got, fresh) << wrong;
            EXPECT_EQ(got->Ene(0), 0) << wrong;
        }
    }
    // Three wrong spellings for each of 40 names make 120 reports. The correct lookups and sets in
    // the loop must have added none.
    EXPECT_EQ(notices.said.size(), 3 * cases.size());
    EXPECT_EQ(notices.said.front(), "Cant understand Resultclass get unit call auxpart");
    // SolCellPart has no name; the collector's primary energy goes without its prefix.
    notices.said.clear();
    set.Unit("SolCellPart", 0, 0, notices);
    set.Unit("PrimEnergy_SolarCollector", 0, 0, notices);
    EXPECT_EQ(notices.said, (std::vector<std::string>{"Cant understand Resultclass get unit call SolCellPart",
                                                      "Cant understand Resultclass get unit call PrimEnergy_SolarCollector"}));
}

// A name misspelt inside an hourly loop must not raise a dialog for each hour. The 100 failed gets
// carry the same text and give one message; the failed set has another text and gives a second
// one.
TEST(ResultatClass, AnUnknownNameIsReportedOnceAndReadsZero) {
    ResultatClass set;
    ScriptedUserDialogs ui;
    DialogResultNotices notices(ui);
    for (int hour = 0; hour < 100; ++hour) {
        Q q = set.Unit("user", 1, 0, notices);
        q->Ene_Add(1, 5);  // writes to a detached quantity, not to the set
        EXPECT_EQ(set.Unit("User", 1, 0, notices)->Ene(1), 0);
    }
    // Setting under an unknown name reports it and stores nothing, so the count below is still
    // 160.
    set.Unit("Heatrad", 0, 0, std::make_shared<FysikalClass>(), notices);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Cant understand Resultclass get unit call user",
                                                       "Cant understand Resultclass set unit call Heatrad"}));
    EXPECT_EQ(set.QuantityCount(), 160);
}

// Separates three outcomes of access by name or slot: a bad table index throws RangeError, a valid
// but empty slot gives null, and neither gives a notice. This is stricter than the getter, since
// user(6, 0) returns null but Unit with "User", 6, 0 throws.
TEST(ResultatClass, NamedTableIndicesAreNotGuardedAndEmptyItemsStayEmpty) {
    ResultatClass set;
    RecordingNotices notices;
    EXPECT_THROW(set.Unit("Vent", 6, 0, notices), RangeError);
    EXPECT_THROW(set.Unit("User", 6, 0, notices), RangeError);
    EXPECT_THROW(set.Unit("Transmission", 0, 25, notices), RangeError);
    EXPECT_THROW(set.Unit("OfriVent", 3, 0, std::make_shared<FysikalClass>(), notices), RangeError);
    EXPECT_THROW(ResultatClass::UnitSlotOf("Transmission", 3, 0), RangeError);
    // -1 is what UnitSlotOf returns for an unknown name, so passing its result on unchecked ends
    // in an exception, not in a wrong item. Slot::Count is one past the last slot.
    EXPECT_THROW(set.UnitAt(-1), RangeError);
    EXPECT_THROW(set.UnitAt(static_cast<int>(ResultatClass::Slot::Count)), RangeError);
    EXPECT_EQ(set.UnitAt(ResultatClass::UnitSlotOf("Vent", 3, 0)), nullptr);

    // Storing null empties the slot. Lookup by name then returns null, the getter makes a new
    // item, and from then on the lookup finds that same item.
    set.HeatRad(nullptr);
    EXPECT_EQ(set.Unit("HeatRad", 0, 0, notices), nullptr);
    const Q made = set.HeatRad();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(set.Unit("HeatRad", 0, 0, notices), made);

    // HeatWaterWaist is the exception: after being emptied it is created again by the slot lookup
    // itself. The three ways of access must then agree on one object, or values written through
    // one would be missing from another.
    set.HeatWaterWaist(nullptr);
    FysikalClass* wasteBySlot = set.UnitAt(ResultatClass::UnitSlotOf("HeatWaterWaist", 0, 0));
    ASSERT_NE(wasteBySlot, nullptr);
    const Q waste = set.Unit("HeatWaterWaist", 0, 0, notices);
    EXPECT_EQ(waste.get(), wasteBySlot);
    ASSERT_NE(waste, nullptr);
    EXPECT_EQ(set.HeatWaterWaist(), waste);
    EXPECT_TRUE(notices.said.empty());
}

// Both operations add the share of b's energy to a's: 100 + 0.25 × 40 = 110. They differ in power:
// AddArea weights it the same way, 10 + 0.25 × 20 = 15, whereas AddTime gives 20, b's power
// unweighted.
TEST(ResultatClass, TimeAndAreaSharesOfTwoSets) {
    ResultatClass a, b, t, r;
    a.FanPart()->Eff(1, 10);
    a.FanPart()->Ene(1, 100);
    b.FanPart()->Eff(1, 20);
    b.FanPart()->Ene(1, 40);
    t.AddTime(a, b, 0.25);
    EXPECT_EQ(t.FanPart()->Eff(1), 20);
    EXPECT_EQ(t.FanPart()->Ene(1), 110);
    r.AddArea(a, b, 0.25);
    EXPECT_EQ(r.FanPart()->Eff(1), 15);
    EXPECT_EQ(r.FanPart()->Ene(1), 110);
    ResultatClass whole;
    whole.AddTime(a, b);  // no share: 1
    EXPECT_EQ(whole.FanPart()->Ene(1), 140);
    // The waste-water item is combined with the sources' waste-water items.
    a.HeatWaterWaist()->Ene(2, 8);
    b.HeatWaterWaist()->Ene(2, 4);
    // By the same rule the waste-water energy becomes 8 + 0.5 × 4 = 10.
    t.AddTime(a, b, 0.5);
    EXPECT_EQ(t.HeatWaterWaist()->Ene(2), 10);
}

// Every whole-set operation against every group of items, from the coverage
// rules written out by hand: what happens to one item of each group.
TEST(ResultatClass, WholeSetOperationsCoverTheirGroupsOnly) {
    // What an operation did to one item, judged from its values alone. Applied stands for any
    // change that is not one of the two pure clearings.
    enum Seen { Untouched, Applied, ZeroedEffect, Zeroed };
    struct Probe {
        const char* what;
        std::function<Q(ResultatClass&)> item;
    };
    // One or two items from each group that the operations treat alike. Filling Vent(3) through
    // its getter creates it in both sets, so its column shows that an upper element is passed over
    // even when it is present.
    const std::vector<Probe> probes = {
        {"FanPart", [](ResultatClass& s) { return s.FanPart(); }},
        {"ElTotal", [](ResultatClass& s) { return s.ElTotal(); }},
        {"SolCellPart", [](ResultatClass& s) { return s.SolCellPart(); }},
        {"user(1,2)", [](ResultatClass& s) { return s.user(1, 2); }},
        {"Exch(5,0)", [](ResultatClass& s) { return s.Exch(5, 0); }},
        {"Transmission(0,0)", [](ResultatClass& s) { return s.Transmission(0, 0); }},
        {"Transmission(2,24)", [](ResultatClass& s) { return s.Transmission(2, 24); }},
        {"Vent(2)", [](ResultatClass& s) { return s.Vent(2); }},
        {"Vent(3)", [](ResultatClass& s) { return s.Vent(3); }},
        {"OfriVent(1)", [](ResultatClass& s) { return s.OfriVent(1); }},
        {"HeatWaterWaist", [](ResultatClass& s) { return s.HeatWaterWaist(); }},
        {"PrimEnergy_Total", [](ResultatClass& s) { return s.PrimEnergy_Total(); }},
    };
    constexpr Seen A = Applied, U = Untouched, E = ZeroedEffect, Z = Zeroed;
    // The expectations match the probes by position only, so a probe added or moved means changing
    // each row; the size check in the loop catches a missing entry but not a swapped one.
    struct Operation {
        const char* name;
        std::function<void(ResultatClass&, const ResultatClass&)> run;
        // by probe, in the order above
        std::vector<Seen> expect;
    };
    // AddTime, AddArea and Add get the target as their first operand too, so these rows also cover
    // combining in place. Add differs from its neighbours in leaving SolCellPart untouched, and
    // CopyOf, SetMin and SumDay pass over HeatWaterWaist.
    const std::vector<Operation> operations = {
        {"Zero", [](ResultatClass& t, const ResultatClass&) { t.Zero(); }, {Z, Z, Z, Z, Z, Z, Z, Z, U, Z, Z, Z}},
        {"ZeroEffect", [](ResultatClass& t, const ResultatClass&) { t.ZeroEffect(); },
         {E, E, E, E, E, E, E, E, U, E, E, E}},
        {"SumEne", [](ResultatClass& t, const ResultatClass&) { t.SumEne(); }, {A, A, A, A, A, A, A, A, U, A, A, Z}},
        {"MultiplyEnergy", [](ResultatClass& t, const ResultatClass&) { t.MultiplyEnergy(2); },
         {A, A, A, A, A, A, A, A, U, A, A, E}},
        {"AddOne", [](ResultatClass& t, const ResultatClass& s) { t.AddOne(s); }, {A, A, A, A, A, A, A, A, U, A, A, E}},
        {"AddOneTime", [](ResultatClass& t, const ResultatClass& s) { t.AddOneTime(s, 0.5); },
         {A, A, A, A, A, A, A, A, U, A, A, E}},
        {"SetResultat", [](ResultatClass& t, const ResultatClass& s) { t.SetResultat(s); },
         {A, A, A, A, A, U, U, U, U, U, A, E}},
        {"SET_ALL", [](ResultatClass& t, const ResultatClass& s) { t.SET_ALL(s); }, {A, A, A, A, A, U, U, U, U, U, A, E}},
        {"AddTime", [](ResultatClass& t, const ResultatClass& s) { t.AddTime(t, s, 0.5); },
         {A, A, A, A, A, U, U, U, U, U, A, E}},
        {"AddArea", [](ResultatClass& t, const ResultatClass& s) { t.AddArea(t, s, 0.5); },
         {A, A, A, A, A, U, U, U, U, U, A, E}},
        {"Add", [](ResultatClass& t, const ResultatClass& s) { t.Add(t, s, 2, 1); }, {A, A, U, A, A, U, U, U, U, U, A, E}},
        {"CopyOf", [](ResultatClass& t, const ResultatClass& s) { t.CopyOf(s); }, {A, A, A, A, A, A, A, A, U, A, U, A}},
        {"SetMin", [](ResultatClass& t, const ResultatClass&) { t.SetMin(1000); }, {A, A, A, A, A, A, A, A, U, A, U, U}},
        {"SumDay", [](ResultatClass& t, const ResultatClass&) { t.SumDay(); }, {A, A, A, A, A, A, A, A, U, A, U, A}},
        {"reset", [](ResultatClass& t, const ResultatClass&) { t.reset(); }, {A, A, A, A, A, A, A, A, U, A, A, A}},
        {"NewSet", [](ResultatClass& t, const ResultatClass&) { t.NewSet(); }, {U, U, U, U, U, U, U, U, U, U, U, U}},
    };
    for (const Operation& op : operations) {
        ASSERT_EQ(op.expect.size(), probes.size()) << op.name;
        // New sets for each operation, so no row sees what the one before it left behind. The
        // bases 1 and 100 lie far enough apart for a copied item to differ from its old values in
        // every field.
        ResultatClass target, source;
        for (const Probe& p : probes) {
            Fill(*p.item(target), 1);
            Fill(*p.item(source), 100);
        }
        op.run(target, source);
        for (std::size_t k = 0; k < probes.size(); ++k) {
            FysikalClass before;
            Fill(before, 1);
            const FysikalClass& after = *probes[k].item(target);
            bool same = true, effZero = true, eneSame = true, eneZero = true, costsSame = true;
            for (int p = 0; p <= 2; ++p) {
                same = same && after.Eff(p) == before.Eff(p) && after.Ene(p) == before.Ene(p) &&
                       after.MaxEff(p) == before.MaxEff(p) && after.KostEff(p) == before.KostEff(p) &&
                       after.KostEne(p) == before.KostEne(p);
                effZero = effZero && after.Eff(p) == 0;
                eneSame = eneSame && after.Ene(p) == before.Ene(p);
                eneZero = eneZero && after.Ene(p) == 0;
                // The maximum powers are counted with the costs here: neither Zero nor ZeroEffect
                // may alter them.
                costsSame = costsSame && after.MaxEff(p) == before.MaxEff(p) &&
                            after.KostEff(p) == before.KostEff(p) && after.KostEne(p) == before.KostEne(p);
            }
            // The order of the tests matters: unchanged first, then the two clearings, the
            // stricter one before the other. An item whose maximum powers or costs changed as well
            // stays Applied, even if its powers and energies are zero.
            Seen seen = Applied;
            if (same) seen = Untouched;
            else if (effZero && eneZero && costsSame) seen = Zeroed;
            else if (effZero && eneSame && costsSame) seen = ZeroedEffect;
            // Zero and ZeroEffect apply exactly what their cells name.
            const Seen want = op.expect[k];
            EXPECT_EQ(seen, want) << op.name << " on " << probes[k].what;
        }
    }
}

// PrimEnergy_Total does not take part in sums. AddOne keeps its energy of 1 + 20 + 1 = 22 instead
// of adding the source's 71 and clears its power; SumEne clears both. Only CopyOf brings over the
// source's values, 71 and 52.
TEST(ResultatClass, RegulationItemsAfterCombiningSummingAndCopying) {
    ResultatClass target, source;
    Fill(*target.PrimEnergy_Total(), 1);
    Fill(*source.PrimEnergy_Total(), 50);
    target.AddOne(source);
    EXPECT_EQ(target.PrimEnergy_Total()->Ene(1), 22);
    EXPECT_EQ(target.PrimEnergy_Total()->Eff(1), 0);
    target.SumEne();
    EXPECT_EQ(target.PrimEnergy_Total()->Ene(1), 0);
    EXPECT_EQ(target.PrimEnergy_Total()->Eff(1), 0);
    target.CopyOf(source);
    EXPECT_EQ(target.PrimEnergy_Total()->Ene(1), 71);
    EXPECT_EQ(target.PrimEnergy_Total()->Eff(2), 52);
}

// The two items react in opposite ways: CoolBatt loses its energy and keeps its power, while BBR
// keeps its energy, 3 + 20 + p, and loses its power.
TEST(ResultatClass, MultiplyEnergyByZeroKeepsPowers) {
    ResultatClass set;
    Fill(*set.CoolBatt(), 3);
    Fill(*set.BBR(), 3);
    set.MultiplyEnergy(0);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(set.CoolBatt()->Ene(p), 0);
        EXPECT_EQ(set.CoolBatt()->Eff(p), 3 + p);
        EXPECT_EQ(set.BBR()->Eff(p), 0);
        EXPECT_EQ(set.BBR()->Ene(p), 23 + p);
    }
}

// SetNew clears by group, not the whole set. TotalHeat, HeatRad and user keep their values, the
// vent items lose powers, energies and energy costs, HeatBatt keeps its maximum power and power
// cost, and PrimEnergy_Total loses only its power.
TEST(ResultatClass, SetNewClearsWhatACalculationAccumulates) {
    ResultatClass set;
    for (const Q& q : {set.TotalHeat(), set.HeatRad(), set.HeatBatt(), set.OfriVent(2), set.Vent(0), set.SolarPart(),
                       set.HotWater(), set.SolCellPart(), set.user(1, 1), set.PrimEnergy_Total()})
        Fill(*q, 5);
    // Copied before SetNew runs, so that SetNewX below starts from the same filled values.
    ResultatClass x(set);
    set.SetNew();
    EXPECT_EQ(set.TotalHeat()->Ene(1), 26);
    EXPECT_EQ(set.HeatRad()->Eff(2), 7);
    EXPECT_EQ(set.user(1, 1)->Ene(0), 25);
    EXPECT_EQ(set.HeatBatt()->MaxEff(1), 16);
    EXPECT_EQ(set.HeatBatt()->KostEff(1), 36);
    for (int p = 0; p <= 2; ++p) {
        for (const Q& q : {set.OfriVent(2), set.Vent(0)}) {
            EXPECT_EQ(q->Eff(p), 0);
            EXPECT_EQ(q->Ene(p), 0);
            EXPECT_EQ(q->KostEne(p), 0);
        }
        EXPECT_EQ(set.HeatBatt()->KostEne(p), 0);
        EXPECT_EQ(set.HotWater()->Ene(p), 0);
        EXPECT_EQ(set.PrimEnergy_Total()->Eff(p), 0);
        EXPECT_EQ(set.PrimEnergy_Total()->Ene(p), 25 + p);
    }
    // SetNewX keeps the solar gain and the powers of the totals.
    x.SetNewX();
    // Energy 5 + 20 + 1 = 26 is still there, for HotWater too, whose energy SetNew clears.
    // SolCellPart keeps its power of 6 but not its energy.
    EXPECT_EQ(x.SolarPart()->Ene(1), 26);
    EXPECT_EQ(x.HotWater()->Ene(1), 26);
    EXPECT_EQ(x.SolCellPart()->Eff(1), 6);
    EXPECT_EQ(x.SolCellPart()->Ene(1), 0);
    EXPECT_EQ(x.HeatBatt()->Ene(1), 0);
}

// The copy gets its own quantities, yet two slots that shared one in the source share one new
// quantity in the copy. Copying slot by slot would lose that link, and a write to HeatRad would no
// longer reach TotalHeat.
TEST(ResultatClass, ACopyIsIndependentButKeepsItsOwnSharing) {
    ResultatClass set;
    auto shared = std::make_shared<FysikalClass>();
    set.HeatRad(shared);
    set.TotalHeat(shared);
    set.FanPart()->Ene(1, 9);
    ResultatClass copy(set);
    copy.FanPart()->Ene(1, 1);
    EXPECT_EQ(set.FanPart()->Ene(1), 9);
    copy.HeatRad()->Ene(2, 5);
    EXPECT_EQ(copy.TotalHeat()->Ene(2), 5);
    EXPECT_EQ(set.TotalHeat()->Ene(2), 0);
    EXPECT_EQ(copy.QuantityCount(), set.QuantityCount());
}

// Assignment reuses a quantity of the target only when nothing else holds it; otherwise the slot
// gets another one. Without that rule, assigning would overwrite values that a caller still reads
// through its own pointer.
TEST(ResultatClass, AssigningIntoASetKeepsWhatOthersHoldApart) {
    ResultatClass source;
    auto shared = std::make_shared<FysikalClass>();
    source.HeatRad(shared);
    source.TotalHeat(shared);
    source.FanPart()->Ene(1, 9);
    source.HeatRad()->Ene(2, 4);

    ResultatClass target;
    // An item of the target that a caller still holds, and two target slots
    // that share one quantity.
    ResultatClass::ItemRef held = target.FanPart();
    held->Ene(1, 7);
    auto pair = std::make_shared<FysikalClass>();
    target.SolarPart(pair);
    target.PersonPart(pair);
    // A raw pointer on purpose: an ItemRef would count as a holder, and the assignment would then
    // have to replace the item instead of keeping it.
    const FysikalClass* lightBefore = target.LightPart().get();

    target = source;
    // Equality compares contents, not pointers: it holds here although the two sets share no
    // HeatRad quantity.
    EXPECT_TRUE(target == source);
    EXPECT_EQ(target.FanPart()->Ene(1), 9);
    EXPECT_EQ(held->Ene(1), 7);  // the caller's item is not the copy's
    EXPECT_NE(target.FanPart().get(), held.get());
    EXPECT_NE(target.SolarPart().get(), target.PersonPart().get());
    EXPECT_EQ(target.LightPart().get(), lightBefore);  // nothing else held it: kept, with the copied values
    EXPECT_EQ(target.HeatRad().get(), target.TotalHeat().get());
    EXPECT_NE(target.HeatRad().get(), shared.get());
    EXPECT_EQ(target.TotalHeat()->Ene(2), 4);
    target.HeatRad()->Ene(2, 5);
    EXPECT_EQ(source.TotalHeat()->Ene(2), 4);
    EXPECT_EQ(target.QuantityCount(), source.QuantityCount());
}

// Sum1 copies the day and night powers of its items into their maximum powers and leaves index 0
// alone, so the 7 stays. For CoolMachEl it also sets the power cost from the price table.
TEST(ResultatClass, Sum1SetsMaximumPowersAndPricesTheCoolingMachines) {
    ResultatClass set;
    set.HeatBatt()->Eff(1, 2000);
    set.HeatBatt()->Eff(2, 500);
    set.HeatBatt()->MaxEff(0, 7);
    set.CoolMachEl()->Eff(1, 1000);
    set.HeatRad()->Eff(1, 300);
    // The bounds are inclusive and start at 1: day and night first, then the price column. Sum1
    // takes the power price from column 2, so 1000 × 0.002 gives the cost of 2 below.
    DynArray<float, 2> prices({{{1, 2}, {1, 2}}});
    prices(1, 2) = 0.002f;
    prices(2, 2) = 0.001f;
    set.Sum1(prices);
    EXPECT_EQ(set.HeatBatt()->MaxEff(1), 2000);
    EXPECT_EQ(set.HeatBatt()->MaxEff(2), 500);
    EXPECT_EQ(set.HeatBatt()->MaxEff(0), 7);
    EXPECT_FLOAT_EQ(set.CoolMachEl()->KostEff(1), 2);
    EXPECT_EQ(set.CoolMachEl()->MaxEff(1), 1000);
    EXPECT_EQ(set.HeatRad()->MaxEff(1), 0);  // not one of Sum1's items

    // Here the second dimension ends at 1. The missing column must raise RangeError, not yield a
    // cost from some other value.
    DynArray<float, 2> noSeason({{{1, 2}, {1, 1}}});
    EXPECT_THROW(set.Sum1(noSeason), RangeError);
}

// The first factor set scales most items, day 30 × 2 = 60 and night 40 × 1 = 40, but PersonPart
// and HeatWaterWaist keep their energies. Powers are not scaled.
TEST(ResultatClass, Sum2ScalesTheDayAndNightEnergiesToAYear) {
    ResultatClass set;
    for (const Q& q : {set.SecHeat(), set.PersonPart(), set.HeatWaterWaist(), set.CoolCh(), set.HeatBatt()}) {
        q->Ene(0, 100);
        q->Ene(1, 30);
        q->Ene(2, 40);
        q->Eff(1, 5);
    }
    // Sum2 works in place, so the copy is made before the scaling. With all factors 1 its energies
    // stay at 30 and 40, which lets it serve as the source for the exhaust-air case too.
    ResultatClass unscaled(set);
    unscaled.Sum2(1, FactorsOf(1, 1), FactorsOf(1, 1));
    EXPECT_EQ(unscaled.SecHeat()->Ene(1), 30);
    EXPECT_EQ(unscaled.SecHeat()->Ene(2), 40);

    set.Sum2(1, FactorsOf(2, 1), FactorsOf(1, 1));
    EXPECT_EQ(set.SecHeat()->Ene(1), 60);
    EXPECT_EQ(set.SecHeat()->Ene(2), 40);
    EXPECT_EQ(set.PersonPart()->Ene(1), 30);
    EXPECT_EQ(set.HeatWaterWaist()->Ene(1), 30);
    for (const Q& q : {set.SecHeat(), set.PersonPart(), set.HeatWaterWaist(), set.CoolCh(), set.HeatBatt()})
        EXPECT_EQ(q->Ene(0), 100);  // whole-day energies of single items stay
    EXPECT_EQ(set.SecHeat()->Eff(1), 5);

    // Exhaust air: the coil items are cleared and CoolCh is not scaled.
    ResultatClass exhaust(unscaled);
    exhaust.Sum2(4, FactorsOf(2, 3), FactorsOf(1, 1));
    EXPECT_EQ(exhaust.HeatBatt()->Ene(1), 0);
    EXPECT_EQ(exhaust.HeatBatt()->Eff(1), 0);
    EXPECT_EQ(exhaust.CoolCh()->Ene(1), 30);
    EXPECT_EQ(exhaust.CoolCh()->Ene(2), 40);
    EXPECT_EQ(exhaust.SecHeat()->Ene(2), 120);
}

// The year scaling by system type: without a climate-control system (type 0)
// the coil, heat-recovery and cooling-machine items are scaled as for the
// systems that handle supply air (1 to 3); only exhaust air and natural
// draught (4, 5) clear them. By hand, day 30 × 2 = 60 and night 40 × 3 = 120.
TEST(ResultatClass, Sum2ScalesTheCoilsOfEverySystemButExhaustAirAndNaturalDraught) {
    struct Case {
        int type;
        // Clearing takes the power as well as the energies, whereas scaling leaves the power at 5.
        bool cleared;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        ResultatClass set;
        for (const Q& q : {set.HeatBatt(), set.CoolBatt(), set.HeatHX(), set.CoolHX(), set.CoolMachEl()}) {
            q->Ene(1, 30);
            q->Ene(2, 40);
            q->Eff(1, 5);
        }
        set.Sum2(c.type, FactorsOf(2, 3), FactorsOf(1, 1));
        for (const Q& q : {set.HeatBatt(), set.CoolBatt(), set.HeatHX(), set.CoolHX(), set.CoolMachEl()}) {
            EXPECT_EQ(q->Ene(1), c.cleared ? 0 : 60) << "type " << c.type;
            EXPECT_EQ(q->Ene(2), c.cleared ? 0 : 120) << "type " << c.type;
            EXPECT_EQ(q->Eff(1), c.cleared ? 0 : 5) << "type " << c.type;
        }
    }
}

// Elements 1 and 2 are added with their signs, so the negative entries reduce the total in element
// 0.
TEST(ResultatClass, LossTotalsAfterYearScaling) {
    ResultatClass set;
    set.Vent(1)->Ene(1, 10);
    set.Vent(1)->Ene(2, 20);
    set.Vent(2)->Ene(1, -4);
    set.Vent(2)->Ene(2, -6);
    set.Transmission(1, 7)->Ene(1, 100);
    set.Transmission(1, 7)->Ene(2, 200);
    set.Transmission(2, 7)->Ene(1, -10);
    set.Transmission(2, 7)->Ene(2, -20);
    set.Transmission(1, 7)->Eff(1, 55);
    // Only the second factor set differs from 1, which shows that it is the one applied to Vent
    // and Transmission. The transmission sum adds up the energies as it finds them and therefore
    // comes after the scaling: 2 × 90 + 3 × 180 = 720.
    set.Sum2(1, FactorsOf(1, 1), FactorsOf(2, 3));
    set.SetSumEne_Transmission();
    // g scales the day energies by 2 and the night energies by 3.
    EXPECT_EQ(set.Vent(0)->Ene(0), 2 * (10 - 4) + 3 * (20 - 6));
    EXPECT_EQ(set.Transmission(0, 7)->Ene(0), 2 * (100 - 10) + 3 * (200 - 20));
    EXPECT_EQ(set.Transmission(1, 7)->Ene(0), 2 * 100 + 3 * 200);
    EXPECT_EQ(set.Transmission(1, 7)->Eff(1), 55);  // powers untouched

    // Without Sum2 there is no scaling: 1 + 2 + 4 + 8 = 15. The energy cost is also summed over
    // day and night into index 0, here 0.5 + 0.
    ResultatClass fresh;
    fresh.Transmission(1, 3)->Ene(1, 1);
    fresh.Transmission(1, 3)->Ene(2, 2);
    fresh.Transmission(2, 3)->Ene(1, 4);
    fresh.Transmission(2, 3)->Ene(2, 8);
    fresh.Transmission(0, 3)->KostEne(1, 0.5);
    fresh.SetSumEne_Transmission();
    EXPECT_EQ(fresh.Transmission(0, 3)->Ene(0), 15);
    EXPECT_EQ(fresh.Transmission(0, 3)->KostEne(0), 0.5f);

    fresh.SolarPart()->Eff(1, 300);
    fresh.SolarPart()->Ene(1, 12);
    fresh.SolarPart()->Ene(2, 3);
    // Fills index 0 from day and night: energy 12 + 3 = 15, and power 300 from a day power of 300
    // and a night power of 0.
    fresh.SetSumSolar();
    EXPECT_EQ(fresh.SolarPart()->Eff(0), 300);
    EXPECT_EQ(fresh.SolarPart()->Ene(0), 15);
}

// The names come from numbered texts, and different items may use the same number, as CoolNeed and
// BuildingCool do. A number missing from the table shows as "<1539>", while an item that Rename
// does not cover has an empty name.
TEST(ResultatClass, RenameGivesTheLanguageNamesAndTheTwoFixedNames) {
    MapTextTable texts;
    texts.SetStrings(1497, "Kylbehov byggnad");
    texts.SetStrings(713, "Kylbehov");
    texts.SetStrings(1546, "Verksamhet");
    ResultatClass set(texts);
    EXPECT_EQ(set.CoolNeed()->Namn(), "Kylbehov byggnad");
    EXPECT_EQ(set.BuildingCool()->Namn(), set.CoolNeed()->Namn());
    EXPECT_EQ(set.CoolNeed()->sNamn(), "Kylbehov");
    EXPECT_EQ(set.user(ResultatClass::kUserMachines, 2)->Namn(), "Verksamhet");
    EXPECT_EQ(set.Exch(0, 0)->Namn(), "<1539>");
    EXPECT_EQ(set.SolCellPart()->Namn(), "SolCeller");
    EXPECT_EQ(set.HeatWaterWaist()->Namn(), "Avloppsförluster");
    EXPECT_EQ(set.CoolDistrict()->Namn(), "");  // not named
    EXPECT_EQ(set.Transmission(0, 0)->Namn(), "");
}
