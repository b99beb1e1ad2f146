/*
 * Exercises KD7ArchFile, mainly by writing a drawn building to bytes and reading it back. Fill
 * sets up a building, Write turns it into a section, and Fileing with a reader loads a section
 * into the same or another building. Damaged sections are expected to give an error code or a text
 * for the caller, and where bytes are compared before and after, the building has to be unchanged.
 * The remaining tests cover password scrambling, small texts, template names, dates, plan area and
 * the record maker.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/Clock.h"

#include "SketchBodies.h"
#include "WordedFaults.h"

#include <algorithm>

namespace kd7::test {
namespace {

class KD7ArchFileTest : public SketchTest {
protected:
    // Several bodies: two joined side by side, one turned, one apart.
    void Fill(KD7ArchFile& a) {
        // The values are set apart from one another so that a field lost or swapped between
        // writing and reading shows up in the round trip. A new stored field needs a line here, or
        // a reader that drops it may go unnoticed.
        a.NewConstructName = "Fönster";
        auto body = [&](float xo, float yo, float xl, float yl, float angle, const char* name) {
            kd7::test::AddBody(a, xo, yo, xl, yl, angle, name);
        };
        body(10, 10, 10, 10, 0, "Huvudbyggnad");
        body(20, 10, 10, 10, 0, "Tillbyggnad");
        body(50, 30, 12, 8, 30, "Förråd");
        a.Cube(2).Height = 6;
        // Reference 6 stands for facade data record 2 (see SmallTexts), which is why two facade
        // data records are set up further down.
        a.Cube(2).SetFasadDataRef(2, 6);
        a.ConstructNrInternt(2);
        a.Construct(1).UVal = 0.9f;
        a.Construct(2).Name = "Treglas";
        a.Construct(2).GlasPart = 0.75f;
        a.FasadeDataNrInternt(2);
        // Each Add appends one record, so two calls are needed before Leakage(2) can be given its
        // value.
        LeakageData::Add(a);
        LeakageData::Add(a);
        a.Leakage(2).Data2 = 0.4f;
        a.SetDescription(0, "Kontor, Gävle");
        a.SetDescription(11, "11");
        a.CombiNr = 3;
        for (int i = 1; i <= 3; ++i) a.SetCombiData(i, static_cast<std::int16_t>(i * 7));
        a.GraphicRights = 1;
        a.HvacTempF2Rights = -1;
        a.Lot_Length = 80;
        a.Lot_BackPicture = "C:\\Ritningar\\tomt.bmp";
        a.Lot_Direction = 12.5f;
        a.FileId = "Ritning 7";
        a.SubDate = KD7ArchFile::DateFromText("2024-03-05 14:30:00");
        a.HeadText3 = "Mall";
        a.MallNumber = 7;
        a.SetPassword("hemligt");
        a.LockMall = 1;
        // As in the program: the bodies have been laid out once.
        a.CalcMyBuilding(ui);
    }
    Bytes Write(KD7ArchFile& a) {
        BinaryWriter w;
        a.Fileing(w, 201800);
        return w.take();
    }
    // Returns the offset just behind the tag, where the list's count begins, or npos when the tag
    // is absent. The tag is searched for in its written form, so the same letters stored in
    // another way are not found.
    std::size_t Find(const Bytes& in, std::string_view tag) {
        BinaryWriter t;
        sketch::WriteTagString(t, tag);
        auto at = std::search(in.begin(), in.end(), t.data().begin(), t.data().end());
        return at == in.end() ? std::string::npos : static_cast<std::size_t>(at - in.begin()) + t.size();
    }
};

TEST_F(KD7ArchFileTest, ABuildingSurvivesWriteReadWriteByteForByte) {
    Fill(arch);
    const Bytes first = Write(arch);
    KD7ArchFile back;
    BinaryReader r(first);
    ASSERT_EQ(back.Fileing(r, 201800, ui), KD7ArchFile::FileOk);
    EXPECT_TRUE(r.atEnd());
    // Comparing the whole section also covers the fields not checked one by one below. The
    // password hash has to be taken over as stored for this to hold.
    EXPECT_EQ(Write(back), first);

    EXPECT_EQ(back.CubeNr, 3);
    EXPECT_EQ(back.Cube(3).Name, "Förråd");
    EXPECT_EQ(back.Cube(3).Angle, 30);
    EXPECT_EQ(back.Cube(2).Height, 6);
    EXPECT_EQ(back.Cube(2).FasadDataRef(2), 6);
    EXPECT_EQ(back.ConstructNr(), 2);
    EXPECT_EQ(back.Construct(2).Name, "Treglas");
    EXPECT_EQ(back.Construct(1).UVal, 0.9f);
    EXPECT_EQ(back.FasadeDataNr(), 2);
    EXPECT_EQ(back.LeakageNr(), 2);
    EXPECT_EQ(back.Leakage(2).Data2, 0.4f);
    EXPECT_EQ(back.Description(0), "Kontor, Gävle");
    EXPECT_EQ(back.CombiNr, 3);
    EXPECT_EQ(back.CombiData(3), 21);
    EXPECT_EQ(back.GraphicRights, 1);
    EXPECT_EQ(back.HvacTempF2Rights, -1);
    EXPECT_EQ(back.Lot_Length, 80);
    EXPECT_EQ(back.Lot_BackPicture, "C:\\Ritningar\\tomt.bmp");
    EXPECT_EQ(KD7ArchFile::DateText(back.SubDate), "2024-03-05 14:30:00");
    EXPECT_EQ(back.MallNumber, 7);
    EXPECT_TRUE(back.CheckPassword("hemligt"));
    EXPECT_FALSE(back.CheckPassword("hemligT"));
    EXPECT_EQ(back.LockMall, 1);
    // The sketch is laid out again from the bodies.
    EXPECT_EQ(back.Sketch().FasadeNr, 12);
    EXPECT_EQ(back.Sketch().StreckNr, 12);
    EXPECT_GT(back.Sketch().PunktNr, 0);
}

TEST_F(KD7ArchFileTest, TheSectionEndsAtItsEndTag) {
    Fill(arch);
    BinaryWriter w;
    arch.Fileing(w, 201800);
    // A value placed straight after the section shows whether the reader stops in time: one byte
    // too many or too few and it would not come back as 123456.
    w.i32(123456);
    KD7ArchFile back;
    BinaryReader r(w.data());
    ASSERT_EQ(back.Fileing(r, 201800, ui), KD7ArchFile::FileOk);
    EXPECT_EQ(r.i32(), 123456);
}

TEST_F(KD7ArchFileTest, ACutSectionIsReportedAndChangesNothing) {
    KD7ArchFile other;
    other.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    Fill(other);
    const Bytes full = Write(other);
    Fill(arch);
    // The new name makes this building differ from the one in the section, so a body taken over
    // from a cut section would show in the byte comparison.
    arch.Cube(1).Name = "Oförändrad";
    const Bytes before = Write(arch);
    // The cuts fall at 1, 14, 27 and so on, always short of the full length, so they land inside
    // many different fields. After each failure the reader must stand at position 0 again, letting
    // the caller try the bytes another way.
    for (std::size_t cut = 1; cut < full.size(); cut += 13) {
        ui.clear();
        Bytes part(full.begin(), full.begin() + static_cast<long>(cut));
        BinaryReader r(part);
        const int result = arch.Fileing(r, 201800, ui);
        EXPECT_NE(result, KD7ArchFile::FileOk) << cut;
        EXPECT_EQ(r.position(), 0u) << cut;
        EXPECT_TRUE(ui.saidContaining("This is not a valid KD7Arch file. ")) << cut;
        ASSERT_EQ(Write(arch), before) << cut;
    }
}

// A section that cannot be read leaves the building as it was and nothing
// said; the caller is handed what stopped it, in the chosen language.
TEST_F(KD7ArchFileTest, WhatStoppedASectionIsHandedToTheCallerInItsLanguage) {
    Fill(arch);
    const Bytes full = Write(arch);
    BinaryWriter wrong;
    sketch::WriteTagString(wrong, "B2");
    const struct {
        const char* what;
        Bytes bytes;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a wrong mark", wrong.data(), "This is not a valid KD7Arch file. B2", "Detta är ej en giltig KD7Arch-fil. B2"},
        {"a section cut short", Bytes(full.begin(), full.begin() + 40),
         "This is not a valid KD7Arch file. The drawn building has no end mark.",
         "Detta är ej en giltig KD7Arch-fil. Den ritade byggnaden saknar slutmärke."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes before = Write(arch);
        ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                BinaryReader r(c.bytes);
                std::string why;
                ui.clear();
                // ReadArchSection hands the reason back through why, so the dialogs must stay
                // silent; otherwise the caller would report the same failure twice.
                EXPECT_FALSE(ReadArchSection(arch, r, 201800, ui, texts, &why));
                EXPECT_TRUE(ui.said().empty());
                return why;
            },
            c.english, c.swedish, {"KD7Arch"});
        EXPECT_EQ(Write(arch), before);
    }
}

TEST_F(KD7ArchFileTest, AWrongMarkIsReportedAndChangesNothing) {
    Fill(arch);
    const Bytes before = Write(arch);
    BinaryWriter w;
    sketch::WriteTagString(w, "B2");
    w.i32(0);
    BinaryReader r(w.data());
    EXPECT_EQ(arch.Fileing(r, 201800, ui), KD7ArchFile::FileWrongMark);
    EXPECT_TRUE(ui.saidContaining("This is not a valid KD7Arch file. B2"));
    EXPECT_EQ(arch.CubeNr, 3);
    EXPECT_EQ(Write(arch), before);
}

TEST_F(KD7ArchFileTest, CountsOutsideTheListsAreACorruptFile) {
    Fill(arch);
    const Bytes good = Write(arch);
    for (const char* list : {"CubeList", "ConstructList", "FasadeDataList", "LeakageList"}) {
        for (std::int16_t count : {std::int16_t{1000}, std::int16_t{-2}}) {
            Bytes bad = good;
            const std::size_t at = Find(bad, list);
            ASSERT_NE(at, std::string::npos);
            // The count is stored low byte first: 1000 is 0x03E8 and goes in as E8 03, while −2 is
            // 0xFFFE and goes in as FE FF. Together they try a count above the list's range and
            // one below zero.
            bad[at] = static_cast<std::uint8_t>(count & 0xff);
            bad[at + 1] = static_cast<std::uint8_t>((count >> 8) & 0xff);
            KD7ArchFile target;
            target.CubeNr = 0;
            BinaryReader r(bad);
            EXPECT_EQ(target.Fileing(r, 201800, ui), KD7ArchFile::FileCorrupt) << list << count;
            EXPECT_EQ(target.CubeNr, 0);
        }
    }
    Bytes leak = good;
    const std::size_t at = Find(leak, "LeakageList");
    leak[at] = 0;  // 256 descriptions: one more than the list holds
    leak[at + 1] = 1;
    BinaryReader r(leak);
    EXPECT_EQ(arch.Fileing(r, 201800, ui), KD7ArchFile::FileCorrupt);
}

TEST_F(KD7ArchFileTest, MoreBodiesThanTheTagLimitAreReadInFull) {
    for (int i = 0; i < 400; ++i) {
        arch.CubeNr = static_cast<std::int16_t>(i + 1);
        arch.Cube(i + 1).Xo = static_cast<float>(20 * i);
        arch.Cube(i + 1).Name = "Kropp " + std::to_string(i + 1);
    }
    const Bytes bytes = Write(arch);
    KD7ArchFile back;
    BinaryReader r(bytes);
    // The result is FileOk although the layout fails: the bodies are read in full, and the sketch
    // problem is only a message.
    EXPECT_EQ(back.Fileing(r, 201800, ui), KD7ArchFile::FileOk);
    EXPECT_EQ(back.CubeNr, 400);
    EXPECT_EQ(back.Cube(400).Name, "Kropp 400");
    // 400 bodies need more points than the sketch holds: told, and the building kept.
    EXPECT_TRUE(ui.saidContaining("its sketch cannot be laid out: Subscript out of range"));
    // Said in the reader's language once the section is read.
    ui.clear();
    KD7ArchFile again;
    BinaryReader sv(bytes);
    ASSERT_TRUE(ReadArchSection(again, sv, 201800, ui, SwedishTexts()));
    EXPECT_TRUE(ui.saidContaining("dess skiss kan inte ritas upp: Index utanför sitt område")) << ui.messages().back();
}

// The target starts out fuller than the section, with three bodies, leakage records, constructions
// and a password. Anything not emptied before reading would survive, as the small section has
// nothing to overwrite it with.
TEST_F(KD7ArchFileTest, ReadingEmptiesTheListsFirst) {
    KD7ArchFile small;
    small.CubeNr = 1;
    const Bytes bytes = Write(small);
    Fill(arch);
    BinaryReader r(bytes);
    ASSERT_EQ(arch.Fileing(r, 201800, ui), KD7ArchFile::FileOk);
    EXPECT_EQ(arch.CubeNr, 1);
    EXPECT_EQ(arch.LeakageNr(), 0);
    EXPECT_EQ(arch.ConstructNr(), 0);
    EXPECT_FALSE(arch.HasPassword());
}

TEST_F(KD7ArchFileTest, ThePasswordIsStoredOnlyAsAHash) {
    Fill(arch);
    const Bytes bytes = Write(arch);
    // Find looks for the password as a tagged text and the raw search below for its bare letters,
    // so neither form may occur.
    EXPECT_EQ(Find(bytes, "hemligt"), std::string::npos);
    const std::string raw(bytes.begin(), bytes.end());
    EXPECT_EQ(raw.find("hemligt"), std::string::npos);
    EXPECT_NE(arch.PasswordHash().find("$argon2"), std::string::npos);
}

TEST_F(KD7ArchFileTest, APasswordInTheOlderScrambledFieldBecomesAHash) {
    KD7ArchFile plain;
    Bytes bytes = Write(plain);
    // The field follows the mark, the first head text, the template number,
    // the guard, the head flag and the second head text.
    const std::size_t field = 3 + 1 + 4 + 2 + 2 + 1;
    // The offset adds up to 13. It relies on both head texts being empty in a fresh building,
    // taking one byte each; a filled head text would move the field.
    const std::string scrambled = KD7ArchFile::Chiff("Save", "gammalt");
    // Just 22 characters are copied, overwriting in place, so the section keeps its length and the
    // fields behind it stay where they are.
    std::copy(scrambled.begin(), scrambled.begin() + 22, bytes.begin() + static_cast<long>(field));
    BinaryReader r(bytes);
    ASSERT_EQ(arch.Fileing(r, 201800, ui), KD7ArchFile::FileOk);
    EXPECT_TRUE(arch.CheckPassword("gammalt"));
}

TEST_F(KD7ArchFileTest, ScramblingReadsBackWhatWasSaved) {
    const std::string s = KD7ArchFile::Chiff("Save", "abc123");
    ASSERT_EQ(s.size(), 24u);
    EXPECT_EQ(s.find("abc"), std::string::npos);
    std::string back = KD7ArchFile::Chiff("Read", s);
    // Only the first six characters are compared, because the scrambled text is 24 long whatever
    // follows the password in it.
    EXPECT_EQ(back.substr(0, 6), "abc123");
    EXPECT_EQ(KD7ArchFile::Chiff("other", "x"), "");
}

TEST_F(KD7ArchFileTest, SmallTexts) {
    EXPECT_EQ(arch.FasadDesc(3), "Samma som fasad 3");
    EXPECT_EQ(arch.FasadDesc(6), "Ny konstruktion");  // the name of facade data record 2
    EXPECT_EQ(KD7ArchFile::CSt(10), "A");
    // Digits run on into letters from 10, so 26 is the letter 16 places after A, which is Q.
    EXPECT_EQ(KD7ArchFile::CSt(26), "Q");
    EXPECT_EQ(KD7ArchFile::CSt(0), "0");
    EXPECT_FALSE(arch.ExData());
    arch.ConstructNrInternt(1);
    EXPECT_TRUE(arch.ExData());
}

TEST_F(KD7ArchFileTest, TemplateNameAndDescriptionLines) {
    arch.MallNumber = 42;
    FixedClock clock(std::chrono::system_clock::from_time_t(1700000000));
    const std::string name = arch.MallNameSet(clock);
    EXPECT_EQ(name.substr(0, 3), "42-");
    EXPECT_EQ(name.size(), 3u + 14u);
    arch.SetText(clock, ModelContext{ui, [](int nr) { return "text " + std::to_string(nr); }});
    EXPECT_EQ(arch.Description(0), "text 4111");
    EXPECT_EQ(arch.Description(10), "text 4121");
    EXPECT_EQ(arch.Description(5), "2003-12-31");
    EXPECT_EQ(arch.Description(9).size(), 10u);
    EXPECT_EQ(arch.Description(11), "11");
}

TEST_F(KD7ArchFileTest, DatesAsText) {
    EXPECT_EQ(KD7ArchFile::DateText(0), "1899-12-30");
    // Days are counted from 1899-12-30 as day 0, which puts 1900-01-01 at 2. Text that is no real
    // date also gives 0, so a caller cannot tell it from day 0 itself.
    EXPECT_EQ(KD7ArchFile::DateFromText("1900-01-01"), 2);
    EXPECT_EQ(KD7ArchFile::DateFromText("2024-02-30"), 0);
    EXPECT_EQ(KD7ArchFile::DateFromText("igår"), 0);
    const double d = KD7ArchFile::DateFromText("2024-03-05 14:30:00");
    EXPECT_EQ(KD7ArchFile::DateFromText(KD7ArchFile::DateText(d)), d);
}

TEST_F(KD7ArchFileTest, PlanAreaOfTheBodies) {
    AddBody(10, 10, 10, 10);
    // Turned by 90 degrees, the 4 x 5 body reaches from 27.5 to 32.5 in x. The 50 samples from
    // 27.55 to 32.45 each cover 4 m x 0.1 m, giving 20. The first body ends at x = 15, so neither
    // range touches the other body.
    AddBody(30, 10, 4, 5, 90);
    arch.CalcMyBuilding(ui);
    // Samples 5.05 .. 14.95 across the square: 100 strips of 10 m x 0.1 m.
    EXPECT_NEAR(arch.GetArea(5.05f, 14.95f, ui), 100, 1e-3);
    // The turned body is 5 m wide in x and 4 m deep in y.
    EXPECT_NEAR(arch.GetArea(27.55f, 32.45f, ui), 50 * 0.4, 1e-3);
}

TEST_F(KD7ArchFileTest, RecordsOfOtherClassesComeFromTheMaker) {
    class CountingMaker : public ArchRecordMaker {
    public:
        std::unique_ptr<ArchRecord> NewFasadeData(std::int16_t nr) const override {
            ++made;
            return ArchRecordMaker::NewFasadeData(nr);
        }
        // Mutable because NewFasadeData is const in the base class, yet has to count its calls.
        mutable int made = 0;
    };
    auto maker = std::make_shared<CountingMaker>();
    arch.SetRecordMaker(maker);
    // Asking for record 5 straight away must make that one record and not the four before it. The
    // test keeps its own shared pointer to the maker so it can read the count afterwards.
    arch.FasadeData(5);
    EXPECT_EQ(maker->made, 1);
}

}  // namespace
}  // namespace kd7::test
