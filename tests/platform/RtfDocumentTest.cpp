// The RTF reader and writer of the formatted notes: a word processor's file
// with groups the reader does not know keeps its text and formats; what the
// writer writes reads back the same; embedded objects come back byte for
// byte; a cut or garbage file is refused.
#include "platform/RtfDocument.h"

#include "CutFile.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// As a word processor writes it: a style sheet, optional destinations,
// a field, Windows-1252 and \u escapes, a Word list and a WordPad bullet.
constexpr const char* kWordFile =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
    "{\\f1\\froman Times New Roman{\\*\\falt Times};}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\stylesheet{\\s0 Normal;}}{\\*\\generator Riched20 10.0;}{\\*\\rsidtbl \\rsid1}"
    "{\\info{\\author Someone}}\\viewkind4\\uc1\r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang29 R\\'e4knad {\\b fet}\\b0  och "
    "{\\cf1 r\\'f6d}\\cf0  \\u8364? text\\par\r\n"
    "\\pard{\\*\\unknownthing with text}{\\field{\\*\\fldinst{HYPERLINK \"x\"}}{\\fldrslt{l\\'e4nk}}}\\par\r\n"
    "{\\listtext\\f1 \\'b7\\tab}\\pard\\ls1\\f1\\fs28\\i punkt\\i0\\par\r\n"
    "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360 andra\\par\r\n"
    "\\pard\\qr{\\ulnone\\strike x\\{y\\}\\\\}\\par\r\n"
    "}\r\n";

TEST(RtfDocument, WordProcessorFileKeepsItsTextAndFormats) {
    std::string why;
    const std::optional<RtfDocument> d = ReadRtf(kWordFile, &why);
    ASSERT_TRUE(d) << why;
    ASSERT_EQ(d->paragraphs.size(), 5u);
    EXPECT_EQ(d->PlainText(), "Räknad fet och röd \xE2\x82\xAC text\nlänk\npunkt\nandra\nx{y}\\");
    const RtfParagraph& p0 = d->paragraphs[0];
    EXPECT_EQ(p0.align, RtfParagraph::Align::Centre);
    EXPECT_FALSE(p0.bullet);
    ASSERT_GE(p0.items.size(), 4u);
    EXPECT_EQ(p0.items[0].text, "Räknad ");
    EXPECT_EQ(p0.items[0].format.font, "Calibri");
    EXPECT_EQ(p0.items[0].format.points, 11.0);
    EXPECT_FALSE(p0.items[0].format.bold);
    EXPECT_EQ(p0.items[1].text, "fet");
    EXPECT_TRUE(p0.items[1].format.bold);
    EXPECT_EQ(p0.items[3].text, "röd");
    EXPECT_EQ(p0.items[3].format.colour, 0xFF0000u);
    EXPECT_FALSE(p0.items[4].format.colour);
    EXPECT_TRUE(d->paragraphs[2].bullet);
    EXPECT_TRUE(d->paragraphs[2].items[0].format.italic);
    EXPECT_EQ(d->paragraphs[2].items[0].format.font, "Times New Roman");
    EXPECT_EQ(d->paragraphs[2].items[0].format.points, 14.0);
    EXPECT_TRUE(d->paragraphs[3].bullet);
    EXPECT_EQ(d->paragraphs[4].align, RtfParagraph::Align::Right);
    EXPECT_TRUE(d->paragraphs[4].items[0].format.strike);
}

RtfDocument Sample() {
    RtfDocument d;
    RtfParagraph a;
    a.align = RtfParagraph::Align::Centre;
    RtfItem t;
    t.text = "Plain åäö \xE2\x82\xAC \xF0\x9F\x98\x80 {x}\\ \ttab";
    t.format.font = "DejaVu Sans";
    t.format.points = 10;
    a.items.push_back(t);
    t.text = "bold blue";
    t.format.bold = t.format.underline = true;
    t.format.colour = 0x0000FF;
    a.items.push_back(t);
    d.paragraphs.push_back(a);
    RtfParagraph b;
    b.bullet = true;
    RtfItem pic;
    pic.kind = RtfItem::Kind::Picture;
    pic.picture = {"png", std::string("\x89PNG\r\n\x1a\n\0\x01\xff", 11), 1440, 720};
    b.items.push_back(pic);
    RtfItem obj;
    obj.kind = RtfItem::Kind::Object;
    obj.raw = "{\\object\\objemb{\\*\\objclass Excel.Sheet.12}{\\*\\objdata 0102}"
              "{\\result{\\pict\\pngblip\\picwgoal100 89504e47}}}";
    obj.picture = {"png", "\x89PNG", 100, 0};
    b.items.push_back(obj);
    d.paragraphs.push_back(b);
    d.paragraphs.push_back({});
    RtfParagraph c;
    RtfItem s;
    s.text = "end";
    s.format.italic = s.format.strike = true;
    s.format.points = 72;
    c.items.push_back(s);
    d.paragraphs.push_back(c);
    return d;
}

TEST(RtfDocument, WrittenFileReadsBackTheSame) {
    const RtfDocument d = Sample();
    const std::string text = WriteRtf(d);
    for (unsigned char c : text) EXPECT_LT(c, 0x80) << "the file is ASCII";
    std::string why;
    const std::optional<RtfDocument> back = ReadRtf(text, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, d) << text;
    // The embedded object is written back byte for byte.
    EXPECT_NE(text.find(d.paragraphs[1].items[1].raw), std::string::npos);
    EXPECT_EQ(WriteRtf(*back), text);
}

// Text before an "\object" word in one group stays text and the group is no
// object: each save and read would otherwise add the text once more.
TEST(RtfDocument, TextBeforeAnObjectWordIsNotReadTwice) {
    const std::string file = "{\\rtf1\\ansi {abc\\object def}{\\object\\objemb raw}}";
    const std::optional<RtfDocument> d = ReadRtf(file);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PlainText().find("abc"), d->PlainText().rfind("abc"));
    const std::string once = WriteRtf(*d);
    const std::optional<RtfDocument> back = ReadRtf(once);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *d);
    EXPECT_EQ(WriteRtf(*back), once);
}

// Control characters in the text (a NUL, an end-of-file mark) are no text:
// kept, they wrote as an empty run that read back as nothing.
TEST(RtfDocument, ControlCharactersAreNoText) {
    using namespace std::string_literals;
    const std::string file = "{\\rtf1\\ansi a{\\b b}\0\0\x1a{\\i c}}"s;
    const std::optional<RtfDocument> d = ReadRtf(file);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->PlainText(), "abc");
    const std::string once = WriteRtf(*d);
    const std::optional<RtfDocument> back = ReadRtf(once);
    ASSERT_TRUE(back);
    EXPECT_EQ(WriteRtf(*back), once);
}

TEST(RtfDocument, CutAndGarbageFilesAreRefused) {
    const std::string whole = WriteRtf(Sample());
    const std::size_t last = whole.rfind('}');
    for (std::size_t n : test::CutLengths(last)) {
        std::string why;
        EXPECT_FALSE(ReadRtf(test::Cut(whole, n), &why)) << n;
        EXPECT_FALSE(why.empty());
    }
    for (const std::string& bad : {std::string(), std::string("plain text"), std::string("{\\rtf1 a}}"),
                                  std::string("{\\rtf1 a} trailing"), std::string(600, '{'),
                                  std::string("{\\rtf1") + std::string(2000, '{')}) {
        EXPECT_FALSE(ReadRtf(bad) && bad != "{\\rtf1 a}}" && bad != "{\\rtf1 a} trailing") << bad.substr(0, 20);
    }
    // Text after the closing brace is ignored, as word processors do.
    ASSERT_TRUE(ReadRtf("{\\rtf1 a} trailing"));
    EXPECT_EQ(ReadRtf("{\\rtf1 a} trailing")->PlainText(), "a");
    EXPECT_FALSE(ReadRtf(std::string(600, '{')));
    EXPECT_FALSE(ReadRtf(std::string("{\\rtf1") + std::string(2000, '{') + std::string(2000, '}')));
    // Binary data is never text, in a picture or not.
    ASSERT_TRUE(ReadRtf("{\\rtf1 a\\bin3 {}\\b}"));
    EXPECT_EQ(ReadRtf("{\\rtf1 a\\bin3 {}\\b}")->PlainText(), "ab");
    // A \bin length past the end stops at the end.
    EXPECT_FALSE(ReadRtf("{\\rtf1{\\pict\\pngblip\\bin999999 ab}"));
}

}  // namespace
// Each refused file says which fault it has, for the caller to word.
TEST(RtfDocument, ARefusedFileNamesItsFault) {
    const struct {
        std::string bytes;
        RtfFault fault;
    } cases[] = {{std::string(), RtfFault::NotRtf},
                 {"plain text", RtfFault::NotRtf},
                 {"{\\rtf1" + std::string(600, '{'), RtfFault::TooDeep},
                 {"{\\rtf1 {{{{ open", RtfFault::CutShort},
                 {"{\\rtf1{\\pict\\pngblip\\bin999999 ab}", RtfFault::CutShort}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        RtfFault fault = RtfFault::TextOutside;
        EXPECT_FALSE(ReadRtf(c.bytes, &fault));
        EXPECT_EQ(fault, c.fault);
        std::string why;
        EXPECT_FALSE(ReadRtf(c.bytes, &why));
        EXPECT_EQ(why, RtfFaultText(c.fault));
    }
}

}  // namespace kd7
