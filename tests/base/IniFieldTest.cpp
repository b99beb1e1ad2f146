#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "base/FieldFile.h"
#include "base/IniField.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace kd7;
using namespace kd7::Global;

namespace {

// ctx is built from ui, so ui has to be declared first: members are initialised in declaration
// order. With the empty second member the built-in English texts are shown.
struct Fixture {
    ScriptedUserDialogs ui;
    FieldContext ctx{ui, {}};
};

// Each call starts with an empty file, so the returned bytes are exactly the one line written.
std::string Written(FieldRef v, std::string_view type, std::string_view name) {
    Fixture f;
    FieldFile file;
    EXPECT_EQ(IniField(file, v, kWriteField, type, name, f.ctx), 1);
    return file.bytes();
}

}  // namespace

TEST(IniField, WritesEachTypeAsItsLine) {
    std::int16_t i = 2, neg = -17;
    std::int32_t l = 123456;
    float half = 0.5f, tiny = 1.5e-10f, tenth = 0.1f;
    std::string s = "Kontor åäö";
    bool t = true, f = false;
    EXPECT_EQ(Written(&i, "Integer", "ResDecimals"), "ResDecimals\t2\r\n");
    EXPECT_EQ(Written(&neg, "Integer", "N"), "N\t-17\r\n");
    EXPECT_EQ(Written(&l, "Long", "L"), "L\t123456\r\n");
    EXPECT_EQ(Written(&half, "Single", "S"), "S\t0.5\r\n");
    EXPECT_EQ(Written(&tiny, "Single", "S"), "S\t1.5E-10\r\n");
    // The text has the Single's own digits; 0.1f widened to a double would show as 0.10000000149.
    EXPECT_EQ(Written(&tenth, "Single", "S"), "S\t0.1\r\n");
    // The plain form up to six places before the point and down to 1E-05, as
    // the program shows a Single elsewhere; the exponent form outside.
    struct { float v; const char* text; } singles[] = {
        {100000.0f, "100000"}, {1234567.0f, "1234567"}, {-2500.0f, "-2500"}, {1e7f, "1E+07"},
        {0.00001f, "0.00001"}, {1.5e-6f, "1.5E-06"}, {-3.25e12f, "-3.25E+12"},
    };
    for (auto c : singles) EXPECT_EQ(Written(&c.v, "Single", "S"), std::string("S\t") + c.text + "\r\n") << c.v;
    EXPECT_EQ(Written(&s, "String", "Name"), "Name\tKontor \xE5\xE4\xF6\r\n");  // Windows-1252 on disk
    EXPECT_EQ(Written(&t, "Boolean", "B"), "B\tTrue\r\n");
    EXPECT_EQ(Written(&f, "Boolean", "B"), "B\tFalse\r\n");
}

// The integers sit at the ends of their types, -32768 and 2147483647, where a narrower conversion
// on the way would show.
TEST(IniField, RoundTripOfAFilerKeepsEveryValue) {
    Fixture fx;
    std::int16_t i = -32768;
    std::int32_t l = 2147483647;
    float a = 1.5e-10f, b = 3.3333333f, c = -273.15f;
    std::string s = "Göteborg/Säve";
    bool yes = true;
    // One lambda serves both directions, so the order of the fields cannot differ between writing
    // and reading.
    auto walk = [&](FieldFile& file, std::int16_t dir) {
        FieldWalk w(file, dir, fx.ctx);
        w(&i, "Integer", "I")(&l, "Long", "L")(&a, "Single", "A")(&b, "Single", "B")(&c, "Single", "C")(
            &s, "String", "S")(&yes, "Boolean", "Y");
        return w.status();
    };
    FieldFile out;
    ASSERT_EQ(walk(out, kWriteField), 1);
    const std::int16_t i0 = i;
    const std::int32_t l0 = l;
    const float a0 = a, b0 = b, c0 = c;
    const std::string s0 = s;
    // Every variable is changed from what was written; a reader that left one alone would
    // otherwise pass.
    i = 0, l = 0, a = b = c = 0, s.clear(), yes = false;
    FieldFile in = FieldFile::FromBytes(out.bytes());
    ASSERT_EQ(walk(in, kReadField), 1);
    EXPECT_EQ(i, i0);
    EXPECT_EQ(l, l0);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);
    EXPECT_EQ(c, c0);
    EXPECT_EQ(s, s0);
    EXPECT_TRUE(yes);
    EXPECT_TRUE(fx.ui.said().empty());
}

TEST(IniField, ReadsByTheVariablesType) {
    struct { const char* line; std::int16_t expect; } ints[] = {
        {"Width\t12.7\r\n", 13}, {"Width\t12.5\r\n", 12}, {"Width\t13.5\r\n", 14}, {"W\t-3,5\r\n", -3},
        {"W\t abc\r\n", 0}, {"W\t\r\n", 0}, {"W\t1 000\r\n", 1000}, {"W\t&H1F\r\n", 31},
    };
    // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A comma ends the
    // number, so "-3,5" is -3, where a decimal -3.5 would have given -4. Blanks inside the digits
    // are skipped, and &H1F is hexadecimal, 16 + 15 = 31.
    for (auto c : ints) {
        Fixture fx;
        FieldFile file = FieldFile::FromBytes(c.line);
        // Starting from 99 shows that text without a number stores 0 and does not keep the old
        // value.
        std::int16_t v = 99;
        EXPECT_EQ(IniField(file, &v, kReadField, "Integer", "Width", fx.ctx), 1);
        EXPECT_EQ(v, c.expect) << c.line;
    }
    struct { const char* text; bool expect; } bools[] = {{"True", true}, {"true", false}, {"1", false}, {"", false}};
    for (auto c : bools) {
        Fixture fx;
        FieldFile file = FieldFile::FromBytes(std::string("B\t") + c.text + "\r\n");
        // Starts as the opposite of the expected value, so the read has to store something. Only
        // the exact spelling "True" gives true here.
        bool v = !c.expect;
        IniField(file, &v, kReadField, "Boolean", "B", fx.ctx);
        EXPECT_EQ(v, c.expect) << c.text;
    }
    Fixture fx;
    FieldFile file = FieldFile::FromBytes("S\t0.5\r\nS\t1.5E-05\r\nName\tabc\tdef\r\n");
    float x = 0, y = 0;
    std::string name;
    IniField(file, &x, kReadField, "Single", "S", fx.ctx);
    IniField(file, &y, kReadField, "Single", "S", fx.ctx);
    IniField(file, &name, kReadField, "String", "Name", fx.ctx);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 1.5e-5f);
    // A single String field ends at the second TAB; the rest of its line is dropped.
    EXPECT_EQ(name, "abc");
}

// The line named B is first in the file, so its 2 goes to the first variable asked for, although
// that call passes the name A.
TEST(IniField, FieldsAreTakenByPositionNotByName) {
    Fixture fx;
    FieldFile file = FieldFile::FromBytes("B\t2\r\nA\t1\r\n");
    std::int16_t a = 0, b = 0;
    FieldWalk(file, kReadField, fx.ctx)(&a, "Integer", "A")(&b, "Integer", "B");
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

// The second read proves that the line was consumed: had it stayed, b would have met "Name" again
// and remained 0.
TEST(IniField, LineWithoutTabIsUsedUpAndTheVariableKept) {
    Fixture fx;
    FieldFile file = FieldFile::FromBytes("Name\r\nNext\t7\r\n");
    std::int16_t a = 5, b = 0;
    EXPECT_EQ(IniField(file, &a, kReadField, "Integer", "Name", fx.ctx), 1);
    EXPECT_EQ(IniField(file, &b, kReadField, "Integer", "Next", fx.ctx), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 7);
}

// CR LF counts as one ending, otherwise an empty line would come between "b" and "c\nd". The last
// line needs no ending.
TEST(IniField, LineEndsAtCrOrCrLfButNotAtLoneLf) {
    FieldFile file = FieldFile::FromBytes("a\rb\r\nc\nd\r\ne");
    EXPECT_EQ(file.readLine(), "a");
    EXPECT_EQ(file.readLine(), "b");
    EXPECT_EQ(file.readLine(), "c\nd");
    EXPECT_EQ(file.readLine(), "e");
    EXPECT_TRUE(file.atEnd());
}

TEST(IniField, TextWithTabOrLineBreakDoesNotSurviveItsLine) {
    Fixture fx;
    std::string withTab = "x\ty", withBreak = "p\r\nq", after = "after";
    FieldFile out;
    // Nothing is escaped: U is written as "U\tp\r\nq\r\n", so three fields make four lines and the
    // third read gets "q".
    FieldWalk(out, kWriteField, fx.ctx)(&withTab, "String", "T")(&withBreak, "String", "U")(&after, "String", "V");
    FieldFile in = FieldFile::FromBytes(out.bytes());
    std::string a, b, c;
    FieldWalk(in, kReadField, fx.ctx)(&a, "String", "T")(&b, "String", "U")(&c, "String", "V");
    EXPECT_EQ(a, "x");
    EXPECT_EQ(b, "p");
    EXPECT_EQ(c, "");  // the line "q" has no TAB: every later field reads the wrong line
}

TEST(IniField, FileEndingEarlyAsksOnceAndStopsTheFiler) {
    for (int answer : {AnswerYes, AnswerNo}) {
        Fixture fx;
        // Queued first, because the question is asked from inside the read.
        fx.ui.scriptAnswer(answer);
        FieldFile file = FieldFile::FromBytes("A\t1\r\n");
        std::int16_t a = 0, b = 42, c = 43;
        FieldWalk w(file, kReadField, fx.ctx);
        w(&a, "Integer", "A")(&b, "Integer", "B")(&c, "Integer", "C");
        // The answer itself becomes the walk's status. C is then skipped without a read, which is
        // why there is one question and not two, and B and C keep 42 and 43.
        EXPECT_EQ(w.status(), answer);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 42);
        EXPECT_EQ(c, 43);
        ASSERT_EQ(fx.ui.said().size(), 1u);
        EXPECT_EQ(fx.ui.said()[0].kind, "ask");
        EXPECT_EQ(fx.ui.said()[0].text, "Corrupt inifile. Do you whant to recreate it?");
        EXPECT_EQ(fx.ui.said()[0].title, "Error in reading inifile");
    }
}

TEST(IniField, CorruptFileQuestionUsesTheLanguageTexts) {
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerNo);
    // The context's second member returns a text by its number: 50 is the question, 51 the title.
    FieldContext ctx{ui, [](int n) {
                         return n == 50 ? std::string("Felaktig inifil. Vill du återskapa en ny inifil?")
                                        : std::string("Error vid läsning av inifil");
                     }};
    FieldFile file = FieldFile::FromBytes("");
    std::int16_t v = 0;
    // At the end of the file the return value is this error text in place of a field name.
    EXPECT_EQ(GetInfoFromFile(file, 1, &v, {}, ctx), "Corrupt inifile 7");
    EXPECT_EQ(ui.said()[0].text, "Felaktig inifil. Vill du återskapa en ny inifil?");
    EXPECT_EQ(ui.said()[0].title, "Error vid läsning av inifil");
    // A language without the title shows the built-in one, not its "<51>".
    ScriptedUserDialogs bare;
    FieldContext without{bare, [](int n) { return "<" + std::to_string(n) + ">"; }};
    FieldFile empty = FieldFile::FromBytes("");
    GetInfoFromFile(empty, 1, &v, {}, without);
    ASSERT_EQ(bare.said().size(), 1u);
    EXPECT_EQ(bare.said()[0].title, "Error in reading inifile");
}

// An unknown type is reported, yet the call returns 1. Neither direction touches the file, so a
// writer and a reader with the same unknown field stay in step.
TEST(IniField, UnknownTypeNameNeitherWritesNorReads) {
    Fixture fx;
    double d = 1.0;
    FieldFile out;
    EXPECT_EQ(IniField(out, &d, kWriteField, "Double", "D", fx.ctx), 1);
    EXPECT_TRUE(out.bytes().empty());
    FieldFile in = FieldFile::FromBytes("D\t2\r\n");
    EXPECT_EQ(IniField(in, &d, kReadField, "Double", "D", fx.ctx), 1);
    EXPECT_EQ(in.position(), 0u);
    EXPECT_EQ(fx.ui.messages(), (std::vector<std::string>{"Type Double is not implemented",
                                                          "Type Double is not implemented"}));
    // Other directions do nothing at all.
    std::int16_t i = 1;
    EXPECT_EQ(IniField(in, &i, 3, "Integer", "I", fx.ctx), 1);
    EXPECT_EQ(in.position(), 0u);
}

// The type name is a known one here, but the destination is a double, and the message names the
// destination's type. The line is still used up, since the next read reaches I. There 40000
// exceeds the 16-bit limit of 32767 and throws before i is changed.
TEST(IniField, UnsupportedDestinationAndOverflowKeepTheVariable) {
    Fixture fx;
    FieldFile file = FieldFile::FromBytes("D\t2.5\r\nI\t40000\r\n");
    double d = 1.0;
    std::int16_t i = 3;
    EXPECT_EQ(IniField(file, &d, kReadField, "Single", "D", fx.ctx), 1);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(fx.ui.messages().at(0), "Error in InfoOf due to type=Double");
    EXPECT_THROW(IniField(file, &i, kReadField, "Integer", "I", fx.ctx), RangeError);
    EXPECT_EQ(i, 3);
}

TEST(IniField, GetInfoFromFileSplitsUpToEightValues) {
    Fixture fx;
    std::string v1, v2, v3;
    std::string* more[] = {&v2, &v3};
    FieldFile file = FieldFile::FromBytes("N\ta\tb\tc\td\r\nN\ta\tb\r\nX\r\n");
    // The count says how many entries of more are filled after v1: 2 fills v2 and v3, while 1
    // below leaves v3 alone.
    EXPECT_EQ(GetInfoFromFile(file, 2, &v1, more, fx.ctx), "N");
    EXPECT_EQ(v1, "a");
    EXPECT_EQ(v2, "b");
    EXPECT_EQ(v3, "c\td");  // the last value takes the rest, TABs included
    v3 = "kept";
    EXPECT_EQ(GetInfoFromFile(file, 1, &v1, more, fx.ctx), "N");
    EXPECT_EQ(v1, "a");
    EXPECT_EQ(v2, "b");
    EXPECT_EQ(v3, "kept");
    // A line without a TAB gives this marker and not the name "X".
    EXPECT_EQ(GetInfoFromFile(file, 1, &v1, more, fx.ctx), "NoIndata");
}

TEST(IniField, VersionLineCarriesTheVersionTwice) {
    // The first two characters are the number itself, low byte first: 20071 is 0x4E67, so 0x67 'g'
    // and then 0x4E 'N'.
    EXPECT_EQ(VersionLineText(20071), std::string("gN   Version of program:20071"));
    std::string v = VersionLineText(20171);
    // The cast matters where char is signed: 0xCB would otherwise compare as -53.
    EXPECT_EQ(static_cast<unsigned char>(v[0]), 0xCB);
    EXPECT_EQ(static_cast<unsigned char>(v[1]), 0x4E);
    EXPECT_EQ(VersionOfFile(v), 20171);
    // One byte is too short to hold the number, so there is no version.
    EXPECT_EQ(VersionOfFile("g"), std::nullopt);
    // Written as raw bytes, followed by fields the reader finds after skipping it.
    Fixture fx;
    FieldFile out;
    out.writeRawLine(v);
    std::int16_t x = 9;
    IniField(out, &x, kWriteField, "Integer", "X", fx.ctx);
    test::TempDir dir;
    out.save(dir / "KD7.INI");
    FieldFile in = FieldFile::Open(dir / "KD7.INI");
    EXPECT_EQ(VersionOfFile(in.bytes()), 20171);
    // The version line must be taken off first; fields go by position, and X would otherwise be
    // read from it.
    in.readRawLine();
    x = 0;
    IniField(in, &x, kReadField, "Integer", "X", fx.ctx);
    EXPECT_EQ(x, 9);
}
