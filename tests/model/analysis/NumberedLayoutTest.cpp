// The older numbered layout of the analysis record: what it keeps across a
// write and a read, the 25 measures it holds without losing the others in
// memory, the stamps it takes and refuses, its oldest form written by hand
// value by value, and every cut of a file refused without a change.
#include "model/analysis/TotalAnalysClass.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace kd7 {
namespace {

// SaveNr runs on a copy because the record comes in const; the test that watches for side effects
// of saving therefore calls SaveNr on its own object instead. With groupsOnly at 0 the whole
// record is written.
Bytes Numbered(const TotalAnalysClass& a, int groupsOnly = 0) {
    BinaryWriter w;
    ValueFile f(w);
    TotalAnalysClass copy(a);
    copy.SaveNr(f, groupsOnly);
    return w.take();
}

void Read(TotalAnalysClass& a, const Bytes& b) {
    BinaryReader r(b);
    ValueFile f(r);
    a.LoadNr(f);
}

// Taken by value, since FileHandler works on a measure it may change. Mode 0 here writes, and
// comparing the resulting bytes covers whatever a measure files, without naming its fields one by
// one.
Bytes Filed(TotalAnalysÅtgärdClass m) {
    BinaryWriter w;
    ValueFile f(w);
    m.FileHandler(0, f);
    return w.take();
}

// Fills the record with values picked to be told apart after a read. Measure i costs 10.5 times i,
// so measure 3 costs 31.5, and a swapped or shifted measure shows. The count has to be set first,
// as the loop then reaches measures 1 to that count.
std::unique_ptr<TotalAnalysClass> Sample(int measures) {
    auto a = std::make_unique<TotalAnalysClass>();
    a->SetAntalÅtgärder(measures);
    for (int i = 1; i <= measures; ++i) {
        a->Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
        a->Åtgärd(i).kostnad = 10.5f * static_cast<float>(i);
        a->Åtgärd(i).Data(2) = "0,25";
    }
    a->Namn = "Numrerad";
    a->Combine = 3;
    a->ProcessSimulation = 2;
    a->ProcessSimulationText(1) = "steg ett";
    a->PrisEl = 1.75f;
    a->SparaMall_filnamn = "/mallar/x.tot";
    a->SetÅtgärdsSubTypNamn(8, 3, "Egen undertyp");
    a->AntalBrukstider = 4;
    a->BrukstidsTid(4) = 60;
    a->Gruppnamn(2, 5) = "Grupp fem";
    a->GruppKostnad(2, 5) = 12.5f;
    a->SolarArea = 321;
    a->SolarAreaRoof = 1;
    a->BasKostnad = 77;
    a->TaVärmeSist = 1;
    a->SetMemory(2, 3, 4, "steg2.kd7");
    a->MemoryCounter(3, 4) = 2;
    return a;
}

TEST(NumberedLayout, WhatIsWrittenReadsBackAndWritesTheSameBytes) {
    const auto a = Sample(7);
    const Bytes first = Numbered(*a);
    float stamp = 0;
    // The stamp is the first four bytes of the file, a raw float. It is copied out, as the byte
    // buffer can't be read through a float pointer.
    std::memcpy(&stamp, first.data(), 4);
    EXPECT_EQ(stamp, 201201.0f);
    auto b = std::make_unique<TotalAnalysClass>();
    Read(*b, first);
    EXPECT_EQ(b->Namn, "Numrerad");
    EXPECT_EQ(b->Combine, 3);
    EXPECT_EQ(b->ProcessSimulationText(1), "steg ett");
    EXPECT_FLOAT_EQ(b->PrisEl, 1.75f);
    EXPECT_EQ(b->SparaMall_filnamn, "/mallar/x.tot");
    ASSERT_EQ(b->AntalÅtgärder, 7);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(Filed(b->Åtgärd(i)) == Filed(a->Åtgärd(i))) << i;
        // The parent pointer isn't part of the bytes, so the read has to set it to the record now
        // holding the measures, not the one they were saved from.
        EXPECT_EQ(b->Åtgärd(i).Parent, b.get());
    }
    EXPECT_EQ(b->ÅtgärdsSubTypNamn(8, 3), "Egen undertyp");
    EXPECT_FLOAT_EQ(b->BrukstidsTid(4), 60);
    EXPECT_EQ(b->Gruppnamn(2, 5), "Grupp fem");
    EXPECT_FLOAT_EQ(b->GruppKostnad(2, 5), 12.5f);
    EXPECT_FLOAT_EQ(b->SolarArea, 321);
    EXPECT_FLOAT_EQ(b->BasKostnad, 77);
    EXPECT_EQ(b->Memory(2, 3, 4), "steg2.kd7");
    EXPECT_EQ(b->AntalÅtgärderValda, 0);
    // Writing the read record again catches a value lost on the way that none of the checks above
    // names.
    EXPECT_TRUE(Numbered(*b) == first);

    // Groups only: the groups and the solar area, nothing else.
    BinaryWriter w;
    ValueFile f(w);
    TotalAnalysClass c(*a);
    c.SaveNr(f, 1);
    // 78 × (name, Single, Integer) and a Single and an Integer.
    std::size_t names = 0;
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g) {
            // One code per letter, and the end code.
            names += 2;
            // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped, so a letter such
            // as Å, two bytes in memory, counts once and takes two bytes in the file. "Grupp fem"
            // gives 9 × 2 and 2 for the end code, 20 bytes.
            for (unsigned char ch : a->Gruppnamn(k, g)) names += (ch & 0xC0) != 0x80 ? 2 : 0;
        }
    EXPECT_EQ(w.data().size(), names + 78 * 6 + 6);
}

TEST(NumberedLayout, FortyMeasuresFileTwentyFiveAndKeepTheirForty) {
    const auto a = Sample(40);
    const Bytes bytes = Numbered(*a);
    // Saved directly and not through Numbered, whose inner copy would hide a change. The file has
    // room for 25 measures, yet the object being saved must still hold its 40 afterwards.
    TotalAnalysClass written(*a);
    {
        BinaryWriter w;
        ValueFile f(w);
        written.SaveNr(f, 0);
    }
    EXPECT_EQ(written.AntalÅtgärder, 40);
    EXPECT_TRUE(written == *a);
    // Starts with more measures than the file holds, so the read has to shrink the list and not
    // merely overwrite it.
    auto b = Sample(30);
    Read(*b, bytes);
    EXPECT_EQ(b->AntalÅtgärder, 25);
    EXPECT_EQ(b->Åtgärd(25).Namn, "Åtgärd 25");
    EXPECT_EQ(b->ÅtgärdIfAny(26), nullptr);  // the earlier 26..30 are released
}

TEST(NumberedLayout, StampsOutsideTheRangeAreRefusedAndTheEdgesTaken) {
    const auto a = Sample(2);
    const Bytes bytes = Numbered(*a);
    struct Case {
        float stamp;
        bool taken;
    };
    // The upper edge is tried on both sides, the lower edge only from below; 100000 itself is read
    // in the hand-written test. Whole numbers of this size are exact in a float, so 300000 and
    // 300001 stay distinct.
    for (const Case c : {Case{99999, false}, Case{300001, false}, Case{300000, true}, Case{201201, true}}) {
        SCOPED_TRACE(c.stamp);
        Bytes b = bytes;
        std::memcpy(b.data(), &c.stamp, 4);
        // Five measures against the two in the file: the count alone tells whether the read took
        // effect.
        auto into = Sample(5);
        const TotalAnalysClass before(*into);
        if (c.taken) {
            Read(*into, b);
            EXPECT_EQ(into->AntalÅtgärder, 2);
        } else {
            test::ExpectRefusedInBothLanguages([&] { Read(*into, b); }, "has no valid version stamp",
                                               "saknar en giltig versionsstämpel");
            EXPECT_TRUE(*into == before);
        }
    }
}

TEST(NumberedLayout, TheOldestFormWrittenByHand) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile f(w);
    // The type of the argument decides what is written, so each literal needs its exact type: a
    // plain 3 would go in as an int and not as the two-byte integer the layout has. The value is a
    // parameter copy because ValueRef takes its address.
    auto put = [&](auto v) { Global::AnalysisValueIO(0, f, ValueRef(&v), ui); };
    put(100000.0f);
    put(std::string("Gammal"));
    put(DateValue{40000});
    put(std::int16_t{3});
    w.i16(5), w.f64(2.5);  // a Double in its variant form, read and dropped
    put(std::int16_t{1});  // Version
    put(0.9f), put(std::int16_t{0}), put(1.1f), put(std::int16_t{1}), put(1.2f), put(std::int16_t{2});
    // The third value, 17, comes back as ÅtgärdsTypAntal. The loop variable narrows the plain ints
    // to two bytes each.
    for (std::int16_t v : {4, 0, 17, 1, 0, 1}) put(v);  // simulations … AnvändBrukstidsfärg
    put(std::int16_t{2});
    TotalAnalysÅtgärdClass m1, m2;
    m1.Namn = "Första";
    m2.Namn = "Andra";
    m1.FileHandler(0, f), m2.FileHandler(0, f);
    // The result block sits between the measures and the closing values. Small counts keep it
    // short, and SaveResult lays it out so that this test needn't repeat its form.
    TotalAnalysClass results;
    results.ProcessSimulation = 0;
    results.AntalBrukstider = 1;
    results.MaxTal = 1;
    results.SaveResult(f);
    for (float v : {1.f, 2.f, 3.f, 4.f}) put(v);
    put(std::int16_t{1}), put(std::int16_t{6});
    // Groups run with k outermost, 3 × 26 of them. Only group (3, 1) is named, far into the file,
    // so a wrong width anywhere before it would shift the name and the solar area after it.
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g) put(std::string(k == 3 && g == 1 ? "Värmeåtervinning" : "")), put(0.0f), put(std::int16_t{0});
    put(55.0f), put(std::int16_t{1});

    auto a = Sample(6);
    Read(*a, w.data());
    EXPECT_EQ(a->Namn, "Gammal");
    EXPECT_EQ(a->typ, 3);
    EXPECT_EQ(a->Version, 1);
    EXPECT_FLOAT_EQ(a->PrisKyla, 1.2f);
    EXPECT_EQ(a->ÅtgärdsTypAntal, 17);
    ASSERT_EQ(a->AntalÅtgärder, 2);
    EXPECT_EQ(a->Åtgärd(2).Namn, "Andra");
    EXPECT_EQ(a->ÅtgärdIfAny(3), nullptr);
    EXPECT_FLOAT_EQ(a->LägstaLönsamhetIndVärme, 4);
    EXPECT_EQ(a->AntalImplementeringar, 6);
    EXPECT_EQ(a->Gruppnamn(3, 1), "Värmeåtervinning");
    EXPECT_FLOAT_EQ(a->SolarArea, 55);
}

TEST(NumberedLayout, EveryCutIsRefusedAndChangesNothing) {
    const auto a = Sample(3);
    const Bytes bytes = Numbered(*a);
    // Every length is tried below 512, from the empty file on, then each thirteenth to save time:
    // 511, 512, 525. The full length is left out, as that file is valid.
    for (std::size_t n = 0; n < bytes.size(); n += n < 512 ? 1 : 13) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        auto into = Sample(1);
        const TotalAnalysClass before(*into);
        EXPECT_THROW(Read(*into, cut), KD7Error) << n;
        // A read that fails halfway must leave the target as it was, so the values can't go
        // straight into it while the file is still being read.
        ASSERT_TRUE(*into == before) << n;
    }
}

TEST(NumberedLayout, ResultBlockAndANegativeCount) {
    TotalAnalysClass a;
    a.ProcessSimulation = 1;
    a.ProcessSimulationText(1) = "ett";
    a.AntalBrukstider = 2;
    a.BrukstidsTid(2) = 25;
    a.MaxTal = 2;
    a.Position(2).rows[3][TotalAnalysPosition::Besparing] = 9;
    a.Position(2).IntRäntaTot = 0.07f;
    BinaryWriter w;
    ValueFile f(w);
    a.SaveResult(f);
    // Told nothing of the counts set in a; the block has to bring them. Ending exactly at the last
    // byte shows that both sides agree on its length.
    TotalAnalysClass b;
    BinaryReader r(w.data());
    ValueFile g(r);
    b.loadResult(g);
    EXPECT_EQ(r.position(), w.data().size());
    EXPECT_EQ(b.ProcessSimulationText(1), "ett");
    EXPECT_FLOAT_EQ(b.BrukstidsTid(2), 25);
    EXPECT_FLOAT_EQ(b.Position(2).rows[3][TotalAnalysPosition::Besparing], 9);
    EXPECT_FLOAT_EQ(b.Position(2).IntRäntaTot, 0.07f);

    // A negative count must be refused before the first byte goes out, hence the check below that
    // the writer is still empty.
    a.ProcessSimulation = -1;
    BinaryWriter none;
    ValueFile n(none);
    try {
        a.SaveResult(n);
        ADD_FAILURE();
    } catch (const KD7Error& e) {
        // The exception's own text says "in Class", while the English shown to the user says "in
        // the class", so the two are checked apart.
        EXPECT_STREQ(e.what(), "Error in Class TotalAnalysClass:SaveResult (-1)");
        // The user reads it in the chosen language, the detail kept.
        test::ExpectSaidInBothLanguages([&](const Texts& t) { return ReasonIn(e, t); },
                                        "Error in the class TotalAnalysClass:SaveResult (-1)",
                                        "Fel i klassen TotalAnalysClass:SaveResult (-1)");
    }
    EXPECT_TRUE(none.data().empty());
}

}  // namespace
}  // namespace kd7
