/*
 * Loads the draft's ground model into text fields, lets the window edit those texts, and on OK
 * turns them back into numbers, checks them and stores them. Edits stay in `bvarde`, `shield`,
 * `bridges_` and two plain flags until `ok()` succeeds, so dropping the object cancels them. The
 * period settings write straight into the same `shield`, so `ok()` hands those edits back together
 * with the slab and the walls. The building input receives only the summary of the whole ground,
 * while the slab record keeps the slab's own figures.
 */
#include "model/envelope/gui/constructions/GroundPresenter.h"

#include "editors/StoredBounds.h"

#include "base/FormatPattern.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "platform/UserDialogs.h"

#include <cmath>

namespace kd7 {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The number of the error a field that holds no number raises.
constexpr const char* kTypeMismatch = "13";

// A difference of 0.01 or less does not count as a change: going from U 0.200 to 0.205 is stored
// but leaves `changed_` as it was.
bool Differs(double a, double b) { return std::fabs(a - b) > 0.01; }

}  // namespace

// With a slab of 100 m², U 0.2 and f 0.3, 20 m² above ground at 0.5 and 10 m² below at 0.4, the
// outdoor part has UA 6 + 4 = 10 and the other part 14 + 10 = 24. That gives area 130, mean U 34 /
// 130 ≈ 0.26 and share 10 / 34 ≈ 0.29.
GroundSummary SummariseGround(float A, float U, float f, float Aa, float Ua, float Ab, float Ub) {
    // Products in single precision, the quotients in double; the two tiny
    // constants keep an empty ground construction from dividing by zero.
    const float ao = f * A + Ab, uao = f * A * U + Ub * Ab;
    const float ai = (1 - f) * A + Aa;
    const float uai = (1 - f) * A * U + Ua * Aa + 0.00000000001f;
    GroundSummary s;
    s.airShare = static_cast<float>(static_cast<double>(uao) / (static_cast<double>(uai) + uao));
    s.area = ao + ai;
    s.meanU = static_cast<float>((static_cast<double>(uai) + uao) / (static_cast<double>(s.area) + 0.000000001));
    return s;
}

// `shield` is declared before `periods` in the class, so the copy exists when `periods` takes its
// reference. Keep that order.
GroundPresenter::GroundPresenter(ConstructionOverview& overview, bool extended)
    : shield(overview.draft.BuildingShield),
      periods(shield, overview.dialogs(), extended, [&overview](int n) { return overview.languageText(n); },
              overview.decimalSign()),
      overview_(overview),
      extended_(extended) {
    bridges_ = overview.draft.MyUm;
    const BaseOfBuilding_Class& base = shield.BaseOfBuilding;
    const GroundSlab_Class& s = base.GroundSlab;
    const Basement_Class& bm = base.Basement;
    floorHeat = base.Floorheat.FloorHeatType != 0;
    ownZone = bm.BasementFlag != 0;
    basementEnabled = bm.BasementType != 0;
    float area = s.Slab2, u = s.Slab3, temp = s.Slab5, share = s.Slab1;
    // A project whose ground model never had a slab keeps its ground in the
    // building input only; opening and OK must not turn that into nothing.
    if (area == 0 && u == 0 && temp == 0 && share == 0) {
        // The building input is read only when all four slab values are zero. After an OK it holds
        // the totals of slab and walls, so using it beside an existing slab would count the walls
        // twice.
        const BuildingInput& b = overview.draft.building;
        area = b.Bv_Base(0), u = b.Bv_Base(2), temp = b.Bv_Base(3), share = b.Bv_BaseMixShare;
    }
    bvarde[FloorArea] = txt(area);
    bvarde[LoadedU] = txt(u);
    bvarde[SlabU] = txt(u);
    bvarde[GroundTemp] = txt(temp);
    bvarde[AirShare] = txt(share);
    const Area_Class& above = bm.Area3;
    const Area_Class& below = bm.Area1;
    if (extended_) {
        // Loaded as switched off first, so that a group shown later starts
        // from "0"; then the stored values, whatever the boxes show.
        for (int i : {AboveU, AboveArea, BelowArea, BelowU}) bvarde[U(i)] = "0";
        setUpperWall(false);
        setLowerWall(false);
        // A group opens as switched on only when both area and U-value are non-zero. With 20 m²
        // and U 0 it stays off, yet its fields still receive 20 and 0 below, so OK stores them
        // unchanged.
        if (above.Area != 0 && above.U != 0) setUpperWall(true);
        if (below.Area != 0 && below.U != 0) setLowerWall(true);
    }
    bvarde[AboveArea] = txt(above.Area);
    bvarde[AboveU] = txt(above.U);
    bvarde[BelowArea] = txt(below.Area);
    bvarde[BelowU] = txt(below.U);
}

const BuildingInput& GroundPresenter::constructionInEditing() const { return overview_.draft.building; }

void GroundPresenter::takeBridgeModel(const UmClass& edited) {
    // The input pointer held before the assignment is put back after it, so the new set goes on
    // reading the same input as the old one.
    const UmEnvelopeInput* input = bridges_.Input();
    bridges_ = edited;
    bridges_.SetInput(input);
}

std::string GroundPresenter::txt(float v) const { return GeneralText(v, overview_.decimalSign()); }

std::string GroundPresenter::text(int n, const char* fallback) const {
    const std::string t = overview_.languageText(n);
    return t.empty() ? std::string(fallback) : t;
}

// The number passes through single precision before it is written back, so digits beyond that are
// dropped. An index outside the nine fields throws.
void GroundPresenter::fieldLeft(int i) {
    std::string& f = bvarde.at(U(i));
    f = txt(static_cast<float>(overview_.number(f)));
}

// Call this only on a real change. Switching off twice would copy the "0" of the first call over
// the kept text: "25" is kept, the field becomes "0", and a second call keeps "0" instead.
void GroundPresenter::setUpperWall(bool on) {
    upperWall = on;
    for (int i : {AboveU, AboveArea}) {
        if (on) {
            bvarde[U(i)] = memory_[U(i)];
        } else {
            memory_[U(i)] = bvarde[U(i)];
            bvarde[U(i)] = "0";
        }
    }
}

// Works like `setUpperWall` on the two fields below ground. `memory_` has one slot per field, so
// the groups never overwrite each other's kept texts.
void GroundPresenter::setLowerWall(bool on) {
    lowerWall = on;
    for (int i : {BelowArea, BelowU}) {
        if (on) {
            bvarde[U(i)] = memory_[U(i)];
        } else {
            memory_[U(i)] = bvarde[U(i)];
            bvarde[U(i)] = "0";
        }
    }
}

void GroundPresenter::slabResult(int button, const std::string& result) { bvarde[U(fieldOfSlabButton(button))] = result; }

std::string GroundPresenter::helpText(int ask) const {
    switch (ask) {
        case 0: return overview_.languageText(1914);
        case 1: return overview_.languageText(1915);
        case 2: return overview_.languageText(1916);
        case 3:
            return extended_ ? overview_.languageText(7585) + "\r\r" +
                                   TextOrDefault([this](int k) { return overview_.languageText(k); }, 16938,
                                                 "Detta värde gäller även för eventuella källarväggar under mark.")
                             : overview_.languageText(7585);
        case 4: return overview_.languageText(4421);
        case 5: return overview_.languageText(4422);
        case 6: return overview_.languageText(4423);
        case 7: return overview_.languageText(4424);
        case 8: return overview_.languageText(4425);
        case 9: return overview_.languageText(4434);
        default: return overview_.languageText(302);
    }
}

// Runs in three stages: parse the texts, check the bounds, then store. Each return of false lies
// before the first write to `shield` or the draft.
bool GroundPresenter::ok() {
    // Standard layout: no basement means walls of area 0, U-values kept.
    if (!extended_ && !basementEnabled) bvarde[AboveArea] = bvarde[BelowArea] = "0";

    // Everything is read before anything is stored, so that a refusal
    // leaves the draft as it was.
    struct Step {
        int field, textNumber;
        const char* fallback;
    };
    // The order of the rows decides which error is told, since the first unreadable field ends the
    // check. `LoadedU` is left out because the user never types in it.
    static constexpr Step kSteps[] = {
        {FloorArea, 423, "Fel i golvarean."},
        {SlabU, 427, "Fel i U-värdet."},
        {GroundTemp, 428, "Fel i temperaturen."},
        {AirShare, 9850, "Fel i andelen som påverkas av uteluften."},
        {AboveArea, 9851, "Fel i källarväggarnas värden."},
        {AboveU, 9851, "Fel i källarväggarnas värden."},
        {BelowArea, 9851, "Fel i källarväggarnas värden."},
        {BelowU, 9851, "Fel i källarväggarnas värden."},
    };
    std::array<float, 9> v{};
    for (const Step& s : kSteps) {
        const auto x = overview_.parsed(bvarde[U(s.field)]);
        if (!x) {
            overview_.dialogs().message(text(s.textNumber, s.fallback) + "\n" + text(424, "Felnummer: ") +
                                            kTypeMismatch,
                                        text(425, "Fel vid inläsning av värden"), MessageIcon::Information);
            return false;
        }
        v[U(s.field)] = static_cast<float>(*x);
    }
    // Read leniently, without an error message, unlike the fields in the table.
    v[LoadedU] = static_cast<float>(overview_.number(bvarde[LoadedU]));
    // The slab's area, its U-value and the temperature under it within the
    // bounds the project reader reads them within: a saved project holding
    // one beyond them could not be opened again.
    {
        const StoredBounds bounded{[this](int n) { return overview_.languageText(n); }, &overview_.dialogs(),
                                   overview_.decimalSign(), text(1980, "Felaktigt värde")};
        // The chain stops at the first value out of bounds, so later ones are not tested in the
        // same attempt.
        if (!bounded.within("building.Bv_Base(0)", text(363, "Golvarea [m²]"), v[FloorArea]) ||
            !bounded.within("building.Bv_Base(2)", text(358, "U-värde [W/m²·°C]"), v[SlabU]) ||
            !bounded.within("building.Bv_Base(3)", text(361, "Temperatur [°C]"), v[GroundTemp]))
            return false;
    }
    const float A = v[FloorArea], Us = v[SlabU], T = v[GroundTemp], f = v[AirShare];
    const float Ua = v[AboveU], Aa = v[AboveArea], Ab = v[BelowArea], Ub = v[BelowU];

    EnvelopeDraft& d = overview_.draft;
    BuildingInput& b = d.building;
    BaseOfBuilding_Class& base = shield.BaseOfBuilding;
    Basement_Class& bm = base.Basement;

    base.Floorheat.FloorHeatType = floorHeat ? 1 : 0;
    // The comparison has to come before `SetValue`, which overwrites the old values it needs.
    if (Differs(Ua, bm.Area3.U) || Differs(Aa, bm.Area3.Area) || Differs(Ab, bm.Area1.Area) ||
        Differs(Ub, bm.Area1.U))
        changed_ = true;
    bm.Area3.SetValue(Aa, Ua);
    bm.Area1.SetValue(Ab, Ub);
    // The basement temperature reads the partition's UA like the other
    // basement surfaces', so it is formed here too.
    bm.Area2.SetValue(bm.Area2.Area, bm.Area2.U);
    bm.BasementFlag = ownZone ? 1 : 0;
    // The extended layout has no basement box, so this step leaves `BasementType` and `Area4`
    // alone there.
    if (!extended_) {
        bm.BasementType = basementEnabled ? 1 : 0;
        bm.Area4.SetValue(bm.Area4.Area, bm.Area4.U);
    }

    // These too are compared before the summary below replaces them.
    if (Differs(A, b.Bv_Base(0)) || Differs(v[LoadedU], b.Bv_Base(1)) || Differs(Us, b.Bv_Base(2)) ||
        Differs(T, b.Bv_Base(3)))
        changed_ = true;
    GroundSlab_Class& s = base.GroundSlab;
    s.Slab2 = A;
    s.Slab3 = Us;
    s.Slab5 = T;
    s.Slab1 = f;

    const GroundSummary sum = SummariseGround(A, Us, f, Aa, Ua, Ab, Ub);
    // The total area goes here while `Slab2` keeps the slab's own: 100 m² of slab and 30 m² of
    // walls give 130 here and 100 there.
    b.Bv_Base(0) = sum.area;
    b.Bv_Base(1) = sum.meanU;
    b.Bv_Base(2) = sum.meanU;
    b.Bv_Base(3) = T;
    b.Bv_BaseMixShare = sum.airShare;

    d.BuildingShield = shield;
    overview_.takeBridgeModel(bridges_);
    if (changed_) overview_.fields.standard[static_cast<std::size_t>(StandardPart::Slab)] = false;
    // Each accepted OK adds its entry, whether or not a value changed.
    d.changedParts = d.changedParts.empty() ? "Grund" : d.changedParts + " - Grund";
    return true;
}

}  // namespace kd7
