/*
 * Checks how single values pass through a TypedValueStream in both directions: the value's binary
 * form, then a two-byte check word that tells a reader whether it is still in step. The same call
 * writes or reads depending on its flag, which must match the way the stream was opened. A failed
 * check gives false, one message in the scripted dialogs and an untouched target, while a wrong
 * direction throws.
 */
#include "base/TypedValueIO.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace kd7;

namespace {

struct StreamFixture : ::testing::Test {
    ScriptedUserDialogs ui;

    // Gives the bytes a single value makes in a fresh stream. The parameter is a copy, so literals
    // can be passed although TypedValueIO works on a variable.
    template <typename T>
    Bytes Written(T value) {
        BinaryWriter out;
        TypedValueStream s(out, ui);
        EXPECT_TRUE(TypedValueIO(s, true, value));
        return out.take();
    }
};

}  // namespace

TEST_F(StreamFixture, EachKindIsItsBinaryFormFollowedByTheCheckWord) {
    // The check word is 999, 0x03E7, stored low byte first as E7 03.
    EXPECT_EQ(Written<std::int16_t>(5), (Bytes{0x05, 0x00, 0xE7, 0x03}));
    EXPECT_EQ(Written<std::int16_t>(-2), (Bytes{0xFE, 0xFF, 0xE7, 0x03}));
    // True is a 16-bit -1, so both bytes are FF.
    EXPECT_EQ(Written(true), (Bytes{0xFF, 0xFF, 0xE7, 0x03}));
    EXPECT_EQ(Written(false), (Bytes{0x00, 0x00, 0xE7, 0x03}));
    EXPECT_EQ(Written(1.0f), (Bytes{0x00, 0x00, 0x80, 0x3F, 0xE7, 0x03}));
    EXPECT_EQ(Written<std::int32_t>(201705), (Bytes{0xE9, 0x13, 0x03, 0x00, 0xE7, 0x03}));
    EXPECT_EQ(Written(1.0), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xE7, 0x03}));
    // An empty text is its terminator alone.
    EXPECT_EQ(Written(std::string()), (Bytes{0x00, 0x00, 0xE7, 0x03}));
    EXPECT_EQ(Written(std::string("Ab")), (Bytes{'A', 0, 'b', 0, 0, 0, 0xE7, 0x03}));
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(StreamFixture, ValuesReadBackInTheOrderWritten) {
    BinaryWriter out;
    {
        // The bytes carry no type or name, so the reader must ask for the same types in the same
        // order. The && chain runs from left to right and stops at the first failure, which keeps
        // the order fixed.
        TypedValueStream s(out, ui);
        std::int16_t i = -12345;
        bool b = true;
        std::int32_t l = -2000000000;
        float f = 0.1f;
        double d = -1e300;
        std::string t = "Day";
        ASSERT_TRUE(TypedValueIO(s, true, i) && TypedValueIO(s, true, b) && TypedValueIO(s, true, l) &&
                    TypedValueIO(s, true, f) && TypedValueIO(s, true, d) && TypedValueIO(s, true, t));
    }
    BinaryReader in(out.data());
    TypedValueStream s(in, ui);
    // The targets start with other values than those written, so a read that left one alone would
    // show.
    std::int16_t i = 0;
    bool b = false;
    std::int32_t l = 0;
    float f = 0;
    double d = 0;
    std::string t;
    EXPECT_TRUE(TypedValueIO(s, false, i));
    EXPECT_TRUE(TypedValueIO(s, false, b));
    EXPECT_TRUE(TypedValueIO(s, false, l));
    EXPECT_TRUE(TypedValueIO(s, false, f));
    EXPECT_TRUE(TypedValueIO(s, false, d));
    EXPECT_TRUE(TypedValueIO(s, false, t));
    EXPECT_EQ(i, -12345);
    EXPECT_TRUE(b);
    EXPECT_EQ(l, -2000000000);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(d, -1e300);
    EXPECT_EQ(t, "Day");
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(StreamFixture, WrongCheckWordIsUnsynkAndKeepsTheTarget) {
    // The first check word is 1000 instead of 999. A sound value 7 follows, but the failed read
    // neither goes back nor skips on to it.
    const Bytes file{0x05, 0x00, 0xE8, 0x03, 0x07, 0x00, 0xE7, 0x03};
    BinaryReader in(file);
    TypedValueStream s(in, ui);
    std::int16_t v = 42;
    EXPECT_FALSE(TypedValueIO(s, false, v));
    EXPECT_EQ(v, 42);
    EXPECT_EQ(in.position(), 4u);  // after the bytes consumed
    ASSERT_EQ(ui.messages(), std::vector<std::string>{"Unsynk in file!"});
    EXPECT_EQ(ui.said()[0].title, "");
}

TEST_F(StreamFixture, AReaderOutOfStepFails) {
    // A Single read where a Double was written takes half of the Double as
    // its value and the other half as the check word.
    Bytes file = Written(2.5);
    BinaryReader in(file);
    TypedValueStream s(in, ui);
    float f = 7;
    EXPECT_FALSE(TypedValueIO(s, false, f));
    EXPECT_EQ(f, 7);
    // 2.5 is stored as 00 00 00 00 00 00 04 40. The Single takes four bytes and the check word the
    // next two, which hold 0 and not 999, so reading stops at 4 + 2 = 6.
    EXPECT_EQ(in.position(), 6u);
    EXPECT_TRUE(ui.saidContaining("Unsynk in file!"));
}

TEST_F(StreamFixture, DataEndingEarlyIsAFailedRead) {
    const std::vector<Bytes> truncated = {
        {},                        // nothing at all
        {0x05},                    // half a value
        {0x05, 0x00},              // value without its check word
        {0x05, 0x00, 0xE7},        // half a check word
    };
    for (const Bytes& file : truncated) {
        // The message list is compared as a whole for each input, so those of the round before
        // must go.
        ui.clear();
        BinaryReader in(file);
        TypedValueStream s(in, ui);
        std::int16_t v = 9;
        EXPECT_FALSE(TypedValueIO(s, false, v)) << file.size();
        EXPECT_EQ(v, 9);
        EXPECT_EQ(ui.messages(), std::vector<std::string>{"Unsynk in file!"});
    }
    // A text cut short: the text ends with the data, the check word is missing.
    const Bytes text{'A', 0, 'b', 0};
    BinaryReader in(text);
    TypedValueStream s(in, ui);
    std::string t = "old";
    EXPECT_FALSE(TypedValueIO(s, false, t));
    EXPECT_EQ(t, "old");
}

TEST_F(StreamFixture, AStreamOpenedOneWayRefusesTheOther) {
    BinaryWriter out;
    TypedValueStream w(out, ui);
    std::int16_t v = 1;
    // A wrong direction is an error in the calling code, not in the data, so it throws instead of
    // returning false with a message.
    EXPECT_THROW(TypedValueIO(w, false, v), FileError);
    const Bytes none;
    BinaryReader in(none);
    TypedValueStream r(in, ui);
    EXPECT_THROW(TypedValueIO(r, true, v), FileError);
    EXPECT_EQ(out.size(), 0u);
}

// The project holds no stream of its own: callers use the free function.
TEST_F(StreamFixture, AFloatValueIsFollowedByTheCheckWord) {
    BinaryWriter out;
    TypedValueStream s(out, ui);
    float v = 1.0f;
    EXPECT_TRUE(TypedValueIO(s, true, v));
    EXPECT_EQ(out.data(), (Bytes{0x00, 0x00, 0x80, 0x3F, 0xE7, 0x03}));
}
