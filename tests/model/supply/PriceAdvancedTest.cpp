// The price object's record in every stamp band (with and without the
// tariff choice and the two tariff records), byte for byte on rewrite, and
// the refusal of damaged records without a change.
#include "model/supply/PriceAdvanced.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kd7 {
namespace {

// The copy through memcpy lets the offset be unaligned. It takes the bytes in the machine's own
// order and checks no length, so a caller must first make sure that at + 4 lies within the buffer.
float SingleAt(const Bytes& b, std::size_t at) {
    float v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// A price object whose every filed part differs from a new one.
PriceAdvanced Edited() {
    PriceAdvanced p;
    p.SetValue(1.75f);
    p.ValueKind = 3;
    p.TaxeSystem = 1;
    p.Taxa.Energiavgift(1) = 0.31f;
    p.Taxa.MaxEffekt(12) = 4000;
    p.Taxa.EffektberäkningsTyp = 1;
    p.Taxa_man.Fastavgift(3) = 12345;
    p.Taxa_man.Effektavgift(11) = 99;
    p.Taxa_man.EffektberäkningsTyp = 1;
    return p;
}

TEST(PriceAdvanced, NewObjectAnswersFixedPriceZeroAndFilesSixteenBytesOfTable) {
    PriceAdvanced p;
    EXPECT_EQ(p.Value(), 0.0f);
    EXPECT_EQ(p.TaxeSystem, 0);
    BinaryWriter w;
    // At stamp 201604 the record ends after the price table, so this size shows the fixed part
    // alone: 22 bytes, with no tariff choice behind it.
    p.Save(w, 201604);
    EXPECT_EQ(w.size(), 6u + 16u);  // mode word, two bounds, 2 x 2 Singles
    EXPECT_EQ(p.Taxa_man.Namn, "Standardtaxa fjärrvärme");
}

// Both sides of each band edge are tried: 22 bytes up to 201604, 22 + 2 + 194 = 218 from 201605,
// and 218 + 194 = 412 from 201704. A shifted comparison in Save fails at one of the edge stamps.
TEST(PriceAdvanced, RecordSizeFollowsTheStampBands) {
    const PriceAdvanced p;
    struct Band {
        std::int32_t stamp;
        std::size_t bytes;
    };
    for (const Band b : {Band{199801, 22}, Band{201604, 22}, Band{201605, 22 + 2 + 194}, Band{201703, 22 + 2 + 194},
                         Band{201704, 22 + 2 + 194 + 194}, Band{201705, 22 + 2 + 194 + 194}}) {
        BinaryWriter w;
        p.Save(w, b.stamp);
        EXPECT_EQ(w.size(), b.bytes) << b.stamp;
    }
    BinaryWriter current;
    // Save without a stamp must write the fullest form, 412 bytes, the same as stamp 201705.
    p.Save(current);
    EXPECT_EQ(current.size(), 22u + 2 + 194 + 194);
}

TEST(PriceAdvanced, RoundTripPerBandKeepsWhatTheBandHoldsAndRewritesTheSameBytes) {
    const PriceAdvanced edited = Edited();
    for (std::int32_t stamp : {201604, 201605, 201703, 201704, 201705}) {
        SCOPED_TRACE(stamp);
        BinaryWriter w;
        edited.Save(w, stamp);
        const Bytes once = w.take();
        PriceAdvanced back;
        BinaryReader r(once);
        back.load(r, stamp);
        EXPECT_EQ(r.remaining(), 0u);
        EXPECT_EQ(back.Value(), 1.75f);
        EXPECT_EQ(back.ValueKind, 3);
        // Parts the band does not hold must keep a new object's values after the load, so they are
        // compared with an untouched object and not with the edited one.
        const PriceAdvanced fresh;
        if (stamp > 201604) {
            EXPECT_EQ(back.TaxeSystem, 1);
            EXPECT_EQ(back.Taxa.Energiavgift(1), 0.31f);
            EXPECT_EQ(back.Taxa.MaxEffekt(12), 4000);
            EXPECT_EQ(back.Taxa.EffektberäkningsTyp, 1);
        } else {
            EXPECT_EQ(back.TaxeSystem, 0);
            EXPECT_EQ(back.Taxa, fresh.Taxa);
        }
        if (stamp > 201703) {
            EXPECT_EQ(back.Taxa_man.Fastavgift(3), 12345);
            EXPECT_EQ(back.Taxa_man.Effektavgift(11), 99);
            EXPECT_EQ(back.Taxa_man.EffektberäkningsTyp, 1);
        } else {
            EXPECT_EQ(back.Taxa_man, fresh.Taxa_man);
        }
        // The second write comes from the object read back, not from the edited one, so any filed
        // part that load lost or altered shows up as a byte difference.
        BinaryWriter again;
        back.Save(again, stamp);
        EXPECT_EQ(again.data(), once);
    }
}

TEST(PriceAdvanced, ManualTariffRecordOfANewTariffIs194BytesStartingWithTheFirstRow) {
    const Taxesystem_man_Class t;
    BinaryWriter w;
    t.StoreBin(w);
    const Bytes b = w.take();
    // An assertion that stops the test, because the reads below go up to byte 80 without a length
    // check of their own.
    ASSERT_EQ(b.size(), 194u);
    EXPECT_EQ(SingleAt(b, 0), 0.25f);
    EXPECT_EQ(SingleAt(b, 4), 850.0f);
    EXPECT_EQ(SingleAt(b, 8), 0.0f);
    EXPECT_EQ(SingleAt(b, 12), 100.0f);
    // Level 5 of the standard tariff is unlimited (limit −1).
    EXPECT_EQ(SingleAt(b, 4 * 16 + 12), -1.0f);
}

TEST(PriceAdvanced, BoundsAbove99OrAShortRecordAreRefusedAndChangeNothing) {
    // Starting from an edited object makes a half-done load visible; a new object could hide parts
    // that were reset to their defaults.
    const PriceAdvanced before = Edited();
    // 100 is the smallest bound refused and 32767 the largest a 16-bit field can hold. The other
    // bound is a valid 1, so the refusal must come from this one.
    for (std::int16_t bound : {std::int16_t{100}, std::int16_t{32767}}) {
        BinaryWriter w;
        w.i16(0);
        w.i16(bound);
        w.i16(1);
        PriceAdvanced p = before;
        BinaryReader r(w.data());
        EXPECT_THROW(p.load(r, 201705), FormatError);
        EXPECT_EQ(p, before);
    }
    // A record cut inside the manual tariff: the whole record is refused.
    BinaryWriter w;
    PriceAdvanced().Save(w, 201705);
    Bytes cut = w.take();
    // Three bytes less leaves 409 of 412, so the price table, the choice and the first tariff are
    // complete when the reading fails. None of them may have reached the object by then.
    cut.resize(cut.size() - 3);
    PriceAdvanced p = before;
    BinaryReader r(cut);
    EXPECT_THROW(p.load(r, 201705), FormatError);
    EXPECT_EQ(p, before);
}

TEST(PriceAdvanced, NegativeBoundsReadNoTableAndRoundTrip) {
    BinaryWriter w;
    w.i16(0);
    // A first bound of −1 leaves no rows, whatever the second bound says, so the whole record is
    // these 6 bytes. The 5 must still be kept, since the rewrite is compared byte for byte.
    w.i16(-1);
    w.i16(5);
    PriceAdvanced p;
    BinaryReader r(w.data());
    p.load(r, 201604);
    EXPECT_EQ(p.ValuesMax1(), -1);
    BinaryWriter again;
    p.Save(again, 201604);
    EXPECT_EQ(again.data(), w.data());
}

TEST(PriceAdvanced, TariffChoiceNeverChangesTheFixedPrice) {
    PriceAdvanced p;
    p.SetValue(2.5f);
    for (std::int16_t choice : {std::int16_t{1}, std::int16_t{2}}) {
        p.TaxeSystem = choice;
        EXPECT_EQ(p.Value(), 2.5f);
    }
}

TEST(PriceAdvanced, SetTaxesystemResetsTheChoiceAndGivesFreshTariffs) {
    PriceAdvanced p = Edited();
    p.SetTaxesystem();
    EXPECT_EQ(p.TaxeSystem, 0);
    EXPECT_EQ(p.Taxa, Taxesystem_Class{});
    // Each reset renews its own tariff only: the manual one still holds the edited values until
    // SetTaxesystem_man is called.
    EXPECT_NE(p.Taxa_man, Taxesystem_man_Class{});
    // The choice is set again because the first reset already made it 0; otherwise the second
    // reset's effect on it could not be seen.
    p.TaxeSystem = 2;
    p.SetTaxesystem_man();
    EXPECT_EQ(p.TaxeSystem, 0);
    EXPECT_EQ(p.Taxa_man, Taxesystem_man_Class{});
}

TEST(PriceAdvanced, CopyOfTakesTheFixedPriceChoiceAndTariffTablesNotBoundsOrNames) {
    // A source whose bounds were read larger than 1.
    BinaryWriter w;
    w.i16(4);
    w.i16(2);
    w.i16(2);
    // Bounds of 2 and 2 mean 3 x 3 = 9 Singles, filled with 1 to 9. The fixed price is the first
    // of them, so the copy must answer 1.0.
    for (int i = 0; i < 9; ++i) w.f32(static_cast<float>(i + 1));
    PriceAdvanced source;
    BinaryReader r(w.data());
    source.load(r, 201604);
    source.TaxeSystem = 2;
    source.Taxa_man.Fastavgift(2) = 7;
    source.Taxa_man.Namn = "Annan taxa";
    source.Taxa_man.ExtraAntal = 0;

    PriceAdvanced copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.Value(), 1.0f);
    EXPECT_EQ(copy.ValueKind, 4);
    EXPECT_EQ(copy.TaxeSystem, 2);
    // The copy keeps the bounds of a new object, 1 and 1, although the source was read with 2 and
    // 2.
    EXPECT_EQ(copy.ValuesMax1(), 1);
    EXPECT_EQ(copy.ValuesMax2(), 1);
    EXPECT_EQ(copy.Taxa_man.Fastavgift(2), 7);
    EXPECT_EQ(copy.Taxa_man.Namn, "Standardtaxa fjärrvärme");
    // ExtraAntal was set to 0 in the source; the copy still has its own 2, so it stays behind
    // together with the name.
    EXPECT_EQ(copy.Taxa_man.ExtraAntal, 2);
}

}  // namespace
}  // namespace kd7
