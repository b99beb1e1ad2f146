#include "base/TextFields.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <set>

using namespace kd7;

namespace {

std::string CodedRoundTrip(std::string_view text) {
    BinaryWriter w;
    WriteCodedString(w, text);
    BinaryReader r(w.data());
    std::string back = ReadCodedString(r);
    EXPECT_TRUE(r.atEnd());
    return back;
}

std::string TagRoundTrip(std::string_view text) {
    BinaryWriter w;
    WriteTagString(w, text);
    EXPECT_EQ(w.size(), Utf8ToCp1252(text).size() + 1);
    BinaryReader r(w.data());
    std::string back = ReadTagString(r);
    EXPECT_TRUE(r.atEnd());
    return back;
}

Bytes Codes(std::initializer_list<int> codes, int width = 2) {
    BinaryWriter w;
    for (int c : codes) width == 2 ? w.i16(static_cast<std::int16_t>(c)) : w.i32(c);
    return w.take();
}

}  // namespace

TEST(CodedString, EveryEightBitCharacterSurvives) {
    for (int b = 32; b < 256; ++b) {
        const std::string text = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        BinaryWriter w;
        WriteCodedString(w, text);
        ASSERT_EQ(w.size(), 4u) << b;  // one code and the terminator
        BinaryReader r(w.data());
        const std::int16_t code = r.i16();
        EXPECT_GT(code, 0) << b;
        EXPECT_EQ(CodedRoundTrip(text), text) << b;
    }
    std::string all;
    for (int b = 32; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(CodedRoundTrip(Cp1252ToUtf8(all)), Cp1252ToUtf8(all));
}

TEST(CodedString, SwedishLettersTakeTheirOwnLowCodes) {
    BinaryWriter w;
    WriteCodedString(w, "Åsa");
    ASSERT_EQ(w.size(), 8u);
    BinaryReader r(w.data());
    const std::int16_t aring = r.i16();
    EXPECT_LT(aring, 32);
    EXPECT_NE(aring, 197);
    EXPECT_EQ(r.i16(), 's');
    EXPECT_EQ(r.i16(), 'a');
    EXPECT_EQ(r.i16(), 0);
    EXPECT_EQ(CodedRoundTrip("Åsa"), "Åsa");
    // Six different low codes, and no other character gives a code below 32.
    std::set<int> low;
    for (const char* l : {"å", "ä", "ö", "Å", "Ä", "Ö"}) {
        BinaryWriter one;
        WriteCodedString(one, l);
        BinaryReader rr(one.data());
        low.insert(rr.i16());
        EXPECT_EQ(CodedRoundTrip(l), l);
    }
    EXPECT_EQ(low.size(), 6u);
    for (int c : low) EXPECT_LT(c, 32);
    for (int b = 0; b < 256; ++b) {
        if (LetterToCode(static_cast<unsigned char>(b)) != b) continue;
        EXPECT_TRUE(PackChar(static_cast<unsigned char>(b)) >= 32 ||
                    PackChar(static_cast<unsigned char>(b)) % 128 == kCodeEscape)
            << b;
    }
    EXPECT_EQ(CodedRoundTrip("Växjö Älmhult Örebro Ångermanland"), "Växjö Älmhult Örebro Ångermanland");
}

TEST(CodedString, EmptyTextAndUnstorableCharacters) {
    BinaryWriter w;
    WriteCodedString(w, "");
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(CodedRoundTrip(""), "");
    EXPECT_EQ(CodedRoundTrip("a\tb"), "a b");
    EXPECT_EQ(CodedRoundTrip(std::string("x\x01\x1Az", 4)), "x  z");
    EXPECT_EQ(CodedRoundTrip("a\r\nb"), "a  b");
    EXPECT_EQ(CodedRoundTrip("€ 5 kr ≈"), "€ 5 kr ?");  // no Windows-1252 form for ≈
}

TEST(CodedString, LongTextIsWrittenWhole) {
    const std::string text(40000, 'x');
    EXPECT_EQ(CodedRoundTrip(text), text);
}

TEST(CodedString, LineBreaksTravelAsMarkers) {
    struct { const char* text; const char* stored; const char* back; } cases[] = {
        {"a\r\nb", "a</br>b", "a\r\nb"},
        {"a\r\n\r\nb", "a</br></br>b", "a\r\n\r\nb"},
        {"a\nb", "a</br>b", "a\r\nb"},
        {"a\rb", "a</br>b", "a\r\nb"},
        {"a\n\rb", "a</br>b", "a\r\nb"},
    };
    for (auto c : cases) {
        BinaryWriter w;
        WriteCodedText(w, c.text);
        BinaryReader plain(w.data());
        EXPECT_EQ(ReadCodedString(plain), c.stored) << c.text;
        BinaryReader r(w.data());
        std::string back = Lp_ReadCodedText(r);
        EXPECT_EQ(back, c.back) << c.text;
        // Saved and read again any number of times, the breaks stay.
        for (int i = 0; i < 3; ++i) {
            BinaryWriter again;
            WriteCodedText(again, back);
            BinaryReader rr(again.data());
            back = Lp_ReadCodedText(rr);
        }
        EXPECT_EQ(back, c.back);
    }
}

TEST(CodedString, OlderPackingHoldsTwoCharactersPerCode) {
    Bytes b = Codes({'a' + 'b' * 128, 'c', kCodeAring + kCodeOuml * 128, 0, 'z'});
    BinaryReader r(b);
    EXPECT_EQ(ReadCodedString(r), "abcåö");
    EXPECT_EQ(r.position(), 8u);  // behind the terminator, not further
    EXPECT_EQ(UnpackCode('a'), "a");
}

TEST(CodedString, ReadingStopsAtZeroNegativeOrEnd) {
    Bytes neg = Codes({'a', -5, 'b'});
    BinaryReader r1(neg);
    EXPECT_EQ(ReadCodedString(r1), "a");
    EXPECT_EQ(r1.position(), 4u);
    Bytes cut = Codes({'a', 'b'});
    cut.push_back('c');  // half a code at the end
    BinaryReader r2(cut);
    EXPECT_EQ(ReadCodedString(r2), "ab");
    BinaryReader r3(Bytes{});
    EXPECT_EQ(ReadCodedString(r3), "");
}

TEST(CodedString, FourByteCodes) {
    Bytes b = Codes({'K', kCodeCapAuml, 'r', 0, 'x'}, 4);
    BinaryReader r(b);
    EXPECT_EQ(ReadCodedStringLong(r), "KÄr");
    EXPECT_EQ(r.position(), 16u);

    Bytes big = Codes({'a', 70000, 'b', 0}, 4);
    ScriptedUserDialogs ui;
    TextFieldMessages msgs{&ui, [](int n) { return "text " + std::to_string(n); }};
    BinaryReader r2(big);
    EXPECT_EQ(ReadCodedStringLong(r2, msgs), "");
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, "text 11151");  // "Overflow" in the user's language, as its title
    EXPECT_EQ(ui.said()[0].title, "text 1758");
    EXPECT_EQ(r2.position(), 8u);  // where the failed read left it
    BinaryReader r3(big);
    EXPECT_THROW(ReadCodedStringLong(r3), FormatError);  // nobody to tell: the caller hears of it
    Bytes low = Codes({'a', -70000, 0}, 4);
    BinaryReader r4(low);
    EXPECT_EQ(ReadCodedStringLong(r4, msgs), "");  // below the 16-bit range too
    EXPECT_EQ(ui.said().size(), 2u);
    Bytes neg = Codes({'a', -1, 'b', 0}, 4);
    BinaryReader r5(neg);
    EXPECT_EQ(ReadCodedStringLong(r5, msgs), "a");
}

TEST(CodedString, RecordedDecimalSignIsReplaced) {
    BinaryWriter w;
    WriteCodedString(w, "1,5;2,25");
    BinaryReader r1(w.data());
    EXPECT_EQ(Lp_ReadCodedReplaced(r1, ",", "."), "1.5;2.25");
    BinaryReader r2(w.data());
    EXPECT_EQ(Lp_ReadCodedReplaced(r2, "", "."), "1,5;2,25");
    BinaryWriter l;
    for (char c : std::string("0,5")) l.i32(PackChar(static_cast<unsigned char>(c)));
    l.i32(0);
    BinaryReader r3(l.data());
    EXPECT_EQ(Lp_ReadCodedReplacedLong(r3, ",", "."), "0.5");
}

TEST(TagString, EveryEightBitCharacterSurvivesAndIsMapped) {
    std::set<int> seen;
    for (int b = 1; b < 256; ++b) {
        const unsigned char m = TagByteOf(static_cast<unsigned char>(b));
        EXPECT_EQ(TagCharOf(m), b);
        EXPECT_NE(m, 0);
        if (b < 32) EXPECT_EQ(m, b);
        else EXPECT_GE(m, 32);
        seen.insert(m);
    }
    EXPECT_EQ(seen.size(), 255u);  // one to one
    EXPECT_NE(TagByteOf('K'), 'K');
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(TagRoundTrip(Cp1252ToUtf8(all)), Cp1252ToUtf8(all));
    EXPECT_EQ(TagRoundTrip("KD7 Arch Version 1"), "KD7 Arch Version 1");
    EXPECT_EQ(TagRoundTrip("Ytterväggar åäöÅÄÖ"), "Ytterväggar åäöÅÄÖ");
    EXPECT_EQ(TagRoundTrip(""), "");
}

TEST(TagString, EndOfDataEndsTheText) {
    BinaryWriter w;
    WriteTagString(w, "abc");
    Bytes b = w.take();
    b.pop_back();  // no terminator
    BinaryReader r(b);
    EXPECT_EQ(ReadTagString(r), "abc");
    BinaryReader empty(Bytes{});
    EXPECT_EQ(ReadTagString(empty), "");
}

TEST(TagString, SkipConsumesTerminatorAndOneByteMore) {
    BinaryWriter w;
    WriteTagString(w, "Name");
    w.u8(0x11);
    w.u8(0x22);
    BinaryReader r(w.data());
    EXPECT_EQ(SkipTagString(r), "");
    EXPECT_EQ(r.position(), 6u);
    EXPECT_EQ(r.u8(), 0x22);
    Bytes tail = {'a', 'b'};
    BinaryReader r2(tail);
    SkipTagString(r2);
    EXPECT_TRUE(r2.atEnd());
}

TEST(TagString, OverlongTextWritesNothing) {
    BinaryWriter w;
    EXPECT_THROW(WriteTagString(w, std::string(32768, 'a')), RangeError);
    EXPECT_EQ(w.size(), 0u);
    WriteTagString(w, std::string(32767, 'a'));
    EXPECT_EQ(w.size(), 32768u);
}
