/*
 * Answers questions about standard values from fixed tables, chosen by building category and, for
 * some values, by part of the building. Each public getter turns `typ` −1 into the stored category
 * through `Typ`. Values of the category alone mostly come from seven-entry rows through
 * `ByCategory`; values by part mostly go through `ByPart`, which hands part 0 on to `Mean`. `Mean`
 * weighs by the stored area shares and writes their sum to `AndelArea(0)`, which is why the
 * getters by part are not const. Set the shares before asking for a whole category, as they start
 * at 0.
 */
#include "model/regulation/BEN_Class.h"

#include "base/TextFields.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {

// The sign is tested before the cast, since a negative index would turn into a large unsigned one.
// `N` must match the size of the table it guards.
template <std::size_t N>
std::size_t Index(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= N) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}

// A value of the category alone: categories 1..6, then every other one.
using CategoryRow = std::array<float, 7>;
// Category 3 reads `row[2]`; category 0 and anything above 6 read the last entry.
float ByCategory(int typ, const CategoryRow& row) {
    return typ >= 1 && typ <= 6 ? row[static_cast<std::size_t>(typ - 1)] : row[6];
}

// Entry 0 is a filler so that month m is read at index m.
constexpr std::array<float, 13> kMonthValues = {0,    1.14f, 1.17f, 1.14f, 1.1f, 0.9f, 0.85f,
                                                0.7f, 0.75f, 0.95f, 1.1f,  1.14f, 1.16f};
// Persons per apartment with 1..5 rooms.
constexpr std::array<float, 6> kPersonsPerApartment = {0, 1.42f, 1.63f, 2.18f, 2.79f, 3.51f};

}  // namespace

// Entries 1 and 2 of `mHW_Multiplikator` equal what `Tappvarmvatten_Energi` gives for categories 1
// and 2, but are stored apart: changing one does not change the other.
BEN_Class::BEN_Class() : mHW_MonthValue(kMonthValues), mHW_Multiplikator{0, 20, 25, 0} {}

// The non-const overloads return a reference, so callers store values through them and only the
// index is checked. What is stored at index 0 here lasts only until the next `Mean`.
float& BEN_Class::AndelArea(int i) { return mAndelArea[Index<5>(i)]; }
float BEN_Class::AndelArea(int i) const { return mAndelArea[Index<5>(i)]; }
float& BEN_Class::AntalLägenheter(int r) { return mAntalLägenheter[Index<6>(r)]; }
float BEN_Class::AntalLägenheter(int r) const { return mAntalLägenheter[Index<6>(r)]; }
float& BEN_Class::HW_MonthValue(int m) { return mHW_MonthValue[Index<13>(m)]; }
float BEN_Class::HW_MonthValue(int m) const { return mHW_MonthValue[Index<13>(m)]; }
float& BEN_Class::HW_Multiplikator(int i) { return mHW_Multiplikator[Index<4>(i)]; }
float BEN_Class::HW_Multiplikator(int i) const { return mHW_Multiplikator[Index<4>(i)]; }

// Version, area shares and apartments stay, so the two objects may still compare unequal
// afterwards.
void BEN_Class::CopyOf(const BEN_Class& source) {
    ByggnadsIndex = source.ByggnadsIndex;
    for (int m = 1; m <= 12; ++m) HW_MonthValue(m) = source.HW_MonthValue(m);
}

std::string BEN_Class::ByggnadstypsNamn(int typ) const {
    switch (Typ(typ)) {
    case 1: return "Småhus";
    case 2: return "Flerbostadshus";
    case 3: return "Kontorslokaler";
    case 4: return "Förskolor";
    case 5: return "Grund o Gymnasieskolor";
    case 6: return "Högskolor o Universitet";
    default: return "Odefinierad";
    }
}

std::string BEN_Class::BrukarAreadelsNamn(int typ, int part) const {
    const int t = Typ(typ);
    static const std::array<const char*, 4> k4 = {"Kök", "Avdelningar och annat",
                                                  "Övriga utr., teknikrum, förråd m.m.", nullptr};
    static const std::array<const char*, 4> k5 = {"Kök och matsal", "Idrott, dusch m.m.", "Klassrum,grupprum m.m.",
                                                  "Övriga utr., teknikrum, förråd m.m."};
    static const std::array<const char*, 4> k6 = {"Undervisning och tillhörande utrymmen", "Kontor och dyligt",
                                                  "Övriga utr., teknikrum, förråd m.m.", nullptr};
    const std::array<const char*, 4>* names = t == 4 ? &k4 : t == 5 ? &k5 : t == 6 ? &k6 : nullptr;
    // A null entry marks a part the category does not have, and must be caught here because a
    // string cannot be built from null. Category 4, part 4 thus gives "OdefDel:4:4".
    if (names && part >= 1 && part <= 4 && (*names)[static_cast<std::size_t>(part - 1)])
        return (*names)[static_cast<std::size_t>(part - 1)];
    return "OdefDel:" + std::to_string(t) + ":" + std::to_string(part);
}

// Sets both how many parts `Mean` runs over and the highest part `ByPart` accepts. It may not
// exceed 4, the length of a `PartRow` and the last index of the shares.
std::int16_t BEN_Class::AntalRumsTyper(int typ) const {
    return static_cast<std::int16_t>(ByCategory(Typ(typ), {1, 1, 1, 3, 4, 3, 0}));
}
float BEN_Class::TurnOff_Winter(int typ) const { return ByCategory(Typ(typ), {0, 0, 1, 1, 1, 0, 0}); }
float BEN_Class::TurnOff_Summer(int typ) const { return ByCategory(Typ(typ), {0, 0, 4, 4, 7, 0, 0}); }
// Unlike most of these rows, an unknown category gets 24 here and not 0.
float BEN_Class::Innetemperatur_Tid(int typ) const { return ByCategory(Typ(typ), {24, 24, 24, 24, 24, 15, 24}); }
float BEN_Class::kyla(int typ) const { return ByCategory(Typ(typ), {0, 0, 1, 0, 0, 0, 0}); }
float BEN_Class::BörtemperaturKyla(int typ) const { return ByCategory(Typ(typ), {0, 0, 23, 0, 0, 0, 0}); }
float BEN_Class::Luftflöde_DriftTid(int typ) const { return ByCategory(Typ(typ), {24, 24, 9, 12, 10, 15, 0}); }
// Non-zero for categories 1, 2, 4 and 5, the same ones for which `Luftflöde_Forcering_Finns` can
// be true; keep the two in step.
float BEN_Class::Luftflöde_ForceringsTid(int typ) const {
    return ByCategory(Typ(typ), {0.5f, 0.5f, 0, 6, 5, 0, 0});
}
float BEN_Class::Solavskärmning(int typ) const {
    return ByCategory(Typ(typ), {0.5f, 0.5f, 0.5f, 0.65f, 0.65f, 0.65f, 0});
}
// Complements the two rows below: categories with 1 here have 0 there, and categories 1..3 the
// other way round.
float BEN_Class::Solavskärmning_Aktivt(int typ) const { return ByCategory(Typ(typ), {0, 0, 0, 1, 1, 1, 0}); }
float BEN_Class::Solavskärmning_Fast(int typ) const {
    return ByCategory(Typ(typ), {0.71f, 0.71f, 0.71f, 0, 0, 0, 0});
}
float BEN_Class::Solavskärmning_Rörlig(int typ) const {
    return ByCategory(Typ(typ), {0.71f, 0.71f, 0.71f, 0, 0, 0, 0});
}
float BEN_Class::Tappvarmvatten_Energi(int typ) const { return ByCategory(Typ(typ), {20, 25, 2, 2, 2, 2, 0}); }
// 0 for categories 1..3, whose lighting and equipment figures by part are 0 as well;
// `Verksamhetssenergi` gives them one fixed figure instead.
float BEN_Class::Verksamhetssenergi_Belysning_Drifttid(int typ) const {
    return ByCategory(Typ(typ), {0, 0, 0, 10, 10, 9, 0});
}
float BEN_Class::Verksamhetssenergi_Utrustning_Drifttid(int typ) const {
    return ByCategory(Typ(typ), {0, 0, 0, 10, 10, 9, 0});
}
float BEN_Class::Verksamhetssenergi_AndelTillVärme(int typ) const {
    return ByCategory(Typ(typ), {0.7f, 0.7f, 1, 1, 1, 1, 0});
}
// Not a head count but a flag: 1 for the categories where `AntalPersoner` with part 0 already
// counts the whole building, 0 where it gives persons per m².
std::int16_t BEN_Class::AntalPersonerTotalt(int typ) const {
    return static_cast<std::int16_t>(ByCategory(Typ(typ), {1, 1, 0, 0, 0, 0, 0}));
}
float BEN_Class::PersonNärvaro(int typ) const { return ByCategory(Typ(typ), {14, 14, 9, 6, 6, 9, 0}); }
bool BEN_Class::PersonNärvaro_HelgUppdelning(int typ) const {
    const int t = Typ(typ);
    return t == 3 || t == 4 || t == 5;
}
// Category 6 has 0 here although `PersonNärvaro_HelgUppdelning` is false for it, so a 0 alone does
// not tell that the split applies.
float BEN_Class::PersonNärvaro_Helg(int typ) const { return ByCategory(Typ(typ), {14, 14, 0, 0, 0, 0, 0}); }
float BEN_Class::Vädringspåslag(int typ) const { return ByCategory(Typ(typ), {4, 4, 0, 4, 4, 4, 0}); }

float BEN_Class::Verksamhetssenergi(int typ) const {
    // The divided categories weigh fixed figures by the area shares; the
    // shares in each expression are the ones it has always used.
    const int t = Typ(typ);
    const float* s = mAndelArea.data();
    // Gives 0 while no shares are set, instead of dividing by 0.
    auto ratio = [](float num, float den) { return den > 0 ? num / den : 0.0f; };
    switch (t) {
    case 1:
    case 2: return 30;
    case 3: return 50;
    case 4: return ratio(14 * s[2] + 24 * s[1], s[1] + s[2] + s[4]);
    // Shares of 10, 10, 60 and 20 give 22 × 80 / 100 = 17.6. Unlike `Mean`, this leaves
    // `AndelArea(0)` alone.
    case 5: return ratio(22 * (s[1] + s[2] + s[3]), s[1] + s[2] + s[3] + s[4]);
    case 6: return ratio(47 * s[1] + 50 * s[2], s[1] + s[2] + s[4]);
    default: return 0;
    }
}

// Category 4 with shares 20, 60 and 20 and the values 22, 22 and 18 gives (440 + 1320 + 360) / 100
// = 21.2, and `AndelArea(0)` becomes 100. The shares need not add up to 100, as their own sum
// divides. With no shares set the result is 0, for temperatures too.
float BEN_Class::Mean(int typ, const PartRow& values) {
    const int n = AntalRumsTyper(typ);
    float sum = 0, weighted = 0;
    for (int p = 1; p <= n; ++p) {
        sum += AndelArea(p);
        weighted += AndelArea(p) * values[static_cast<std::size_t>(p - 1)];
    }
    AndelArea(0) = sum;
    return sum > 0 ? weighted / sum : 0.0f;
}

// Categories 1..3 are undivided and return `single13` whatever the part, so `Mean` does not run
// for them. For 4..6 a part beyond the category's own count gives 0, so the padding at the end of
// a row is not read. `other` answers for a category outside 1..6.
float BEN_Class::ByPart(int typ, int part, float single13, const PartRow& c4, const PartRow& c5, const PartRow& c6,
                        float other) {
    const int t = Typ(typ);
    if (t >= 1 && t <= 3) return single13;
    if (t < 4 || t > 6) return other;
    const PartRow& row = t == 4 ? c4 : t == 5 ? c5 : c6;
    if (part == 0) return Mean(t, row);
    if (part < 1 || part > AntalRumsTyper(t)) return 0;
    return row[static_cast<std::size_t>(part - 1)];
}

float BEN_Class::Innetemperatur(int typ, int part) {
    const int t = Typ(typ);
    // The last branch, 21, is meant for category 3; `ByPart` ignores it for the higher ones.
    return ByPart(t, part, t == 1 ? 20.0f : t == 2 ? 22.0f : 21.0f, {22, 22, 18, 0}, {22, 22, 22, 18},
                  {22, 21, 18, 0}, 21);
}
// Differs from `Innetemperatur` only in parts 1 and 2 of category 6: 20 and 20 instead of 22 and
// 21.
float BEN_Class::Innetemperatur_EjDrift(int typ, int part) {
    const int t = Typ(typ);
    return ByPart(t, part, t == 1 ? 20.0f : t == 2 ? 22.0f : 21.0f, {22, 22, 18, 0}, {22, 22, 22, 18},
                  {20, 20, 18, 0}, 21);
}
float BEN_Class::Luftflöde(int typ, int part) {
    const int t = Typ(typ);
    return ByPart(t, part, t == 3 ? 1.3f : 0.35f, {2, 2.5f, 0.35f, 0}, {2, 2, 3, 0.35f}, {2, 1.3f, 0.35f, 0}, 0);
}
float BEN_Class::Luftflöde_Forcering(int typ, int part) {
    const int t = Typ(typ);
    if (t == 6) {
        // The whole category is formed from the normal flows; the parts
        // keep the figures they have always had, a fourth part included.
        if (part == 0) return Mean(t, {2, 1.3f, 0.35f, 0});
        static constexpr PartRow kParts = {2, 2, 3, 0.35f};
        return part >= 1 && part <= 4 ? kParts[static_cast<std::size_t>(part - 1)] : 0.0f;
    }
    // The empty row belongs to category 6, which has already returned.
    return ByPart(t, part, t == 3 ? 1.3f : 0.02083f, {4, 2.5f, 0.35f, 0}, {4, 4, 3, 0.35f}, {}, 0);
}
// Follows the tables: in categories 4 and 5 it is true for the parts whose figure in
// `Luftflöde_Forcering` differs from `Luftflöde`, and for part 0, whose mean contains them.
bool BEN_Class::Luftflöde_Forcering_Finns(int typ, int part) const {
    const int t = Typ(typ);
    if (t == 1 || t == 2) return true;
    if (t == 4) return part == 0 || part == 1;
    if (t == 5) return part == 0 || part == 1 || part == 2;
    return false;
}
// A part with 0 still counts by its area: category 4 with shares 20, 60 and 20 gives (100 + 240 +
// 0) / 100 = 3.4.
float BEN_Class::Verksamhetssenergi_Belysning(int typ, int part) {
    return ByPart(typ, part, 0, {5, 4, 0, 0}, {5, 5, 5, 0}, {15, 11.4f, 0, 0}, 0);
}
float BEN_Class::Verksamhetssenergi_Utrustning(int typ, int part) {
    return ByPart(typ, part, 0, {5, 4, 0, 0}, {4, 4, 3, 0}, {5, 10, 0, 0}, 0);
}
// Categories 5 and 6 have one figure for all parts and return before `ByPart`, so part 0 does not
// refresh `AndelArea(0)` for them and their empty rows are not reached.
float BEN_Class::PersonVärmePerPerson(int typ, int part) {
    const int t = Typ(typ);
    if (t == 5) return 80;
    if (t == 6) return 108;
    return ByPart(t, part, t == 3 ? 108.0f : 80.0f, {70, 80, 80, 0}, {}, {}, 0);
}
// For categories 1 and 2 `part` is a number of rooms, and part 0 returns a head count: 10 two-room
// and 4 three-room apartments give 16.3 + 8.72 = 25.02 persons. For the others the result is per
// m².
float BEN_Class::AntalPersoner(int typ, int part) {
    const int t = Typ(typ);
    if (t == 1 || t == 2) {
        if (part == 0) {
            float sum = 0;
            for (int r = 1; r <= 5; ++r) sum += AntalLägenheter(r) * kPersonsPerApartment[static_cast<std::size_t>(r)];
            return sum;
        }
        return part >= 1 && part <= 5 ? kPersonsPerApartment[static_cast<std::size_t>(part)] : 0.0f;
    }
    return ByPart(t, part, 0.05f, {0.067f, 0.067f, 0, 0}, {0.067f, 0.067f, 0.067f, 0}, {0.067f, 0.067f, 0, 0}, 0);
}
// Dwellings ignore the area, as their count is already for the building. Category 3 with 1000 m²
// gives 0.05 × 1000 = 50.
float BEN_Class::AntalPersoner_Totalt(float yta, float totalArea) {
    if (yta == -1) yta = totalArea;
    const int t = ByggnadsIndex;
    if (t == 1 || t == 2) return AntalPersoner(t, 0);
    return AntalPersoner(t, 0) * yta;
}

// No lengths are written, so the order and the array sizes (5 + 6 + 13 + 4 = 28 floats) are part
// of the file format and must match `Load`. Index 0 of the shares is written too, so an earlier
// `Mean` can change the saved bytes.
void BEN_Class::Save(BinaryWriter& out) const {
    out.i16(ByggnadsIndex);
    out.i16(Version);
    WriteTagString(out, BEN_Version);
    for (float v : mAndelArea) out.f32(v);
    for (float v : mAntalLägenheter) out.f32(v);
    for (float v : mHW_MonthValue) out.f32(v);
    for (float v : mHW_Multiplikator) out.f32(v);
}

void BEN_Class::Load(BinaryReader& in) {
    BEN_Class c;
    c.ByggnadsIndex = in.i16();
    c.Version = in.i16();
    c.BEN_Version = ReadTagString(in);
    for (float& v : c.mAndelArea) v = in.f32();
    for (float& v : c.mAntalLägenheter) v = in.f32();
    for (float& v : c.mHW_MonthValue) v = in.f32();
    for (float& v : c.mHW_Multiplikator) v = in.f32();
    *this = std::move(c);
}

}  // namespace kd7
