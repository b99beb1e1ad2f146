/*
 * Checks two ways of filing plain values without check words: ValueIO, steered by the text "Read",
 * and AnalysisValueIO, steered by mode 0 for saving and 1 for loading. Values go through a
 * ValueFile over a byte writer or reader, and the bytes, the values read back and the dialog
 * messages are compared. Nothing in the data marks a type, so saving and loading must walk the
 * same fields in the same order.
 */
#include "base/TextFields.h"
#include "platform/Errors.h"
#include "base/ValueIO.h"

#include <gtest/gtest.h>

using namespace kd7;
using namespace kd7::Global;

namespace {

// A measure that files two fields of its own through the same stream.
struct Measure : AnalysisFiled {
    std::string name;
    float cost = 0;
    // FileHandler gets no dialogs of its own and dereferences this pointer, so it must be set
    // before the measure is filed.
    UserDialogs* ui = nullptr;
    void FileHandler(std::int16_t mode, ValueFile& file) override {
        // One sequence serves both directions, which keeps name before cost in saving and loading
        // alike.
        AnalysisValueIO(mode, file, &name, *ui);
        AnalysisValueIO(mode, file, &cost, *ui);
    }
};

}  // namespace

TEST(ValueIO, EncodingsOfEachType) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile out(w);
    std::int16_t i = -2;
    bool t = true, f = false;
    float s = 1.5f;
    std::string text = "Värmepump";
    ValueIO(out, "Save", &i, ui);
    ValueIO(out, "Save", &t, ui);
    ValueIO(out, "Save", &f, ui);
    ValueIO(out, "Save", &s, ui);
    ValueIO(out, "Save", &text, ui);
    const Bytes& b = w.data();
    // The ranges below reach 10 bytes in (2 + 2 + 2 + 4), so a shorter result must stop the test
    // here.
    ASSERT_GE(b.size(), 10u);
    // -2 is FE FF, true is -1 as FF FF and false is 00 00.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(Bytes(b.begin() + 6, b.begin() + 10), (Bytes{0x00, 0x00, 0xC0, 0x3F}));
    BinaryWriter coded;
    WriteCodedString(coded, text);
    EXPECT_EQ(Bytes(b.begin() + 10, b.end()), coded.data());

    BinaryReader r(b);
    ValueFile in(r);
    std::int16_t i2 = 0;
    // Each flag starts as the opposite of what was saved, so an unread one would be noticed.
    bool t2 = false, f2 = true;
    float s2 = 0;
    std::string text2;
    ValueIO(in, "Read", &i2, ui);
    ValueIO(in, "Read", &t2, ui);
    ValueIO(in, "Read", &f2, ui);
    ValueIO(in, "Read", &s2, ui);
    ValueIO(in, "Read", &text2, ui);
    EXPECT_EQ(i2, -2);
    EXPECT_TRUE(t2);
    EXPECT_FALSE(f2);
    EXPECT_EQ(s2, 1.5f);
    EXPECT_EQ(text2, text);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(ui.said().empty());
}

TEST(ValueIO, AnyNonZeroReadsAsTrue) {
    ScriptedUserDialogs ui;
    // Three 16-bit values: 1, -1 and 0.
    Bytes b = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00};
    BinaryReader r(b);
    ValueFile in(r);
    bool v[3] = {false, false, true};
    for (bool& x : v) ValueIO(in, "Read", &x, ui);
    EXPECT_TRUE(v[0]);
    EXPECT_TRUE(v[1]);
    EXPECT_FALSE(v[2]);
}

TEST(ValueIO, DirectionIsExactlyRead) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile out(w);
    std::int16_t i = 7;
    // Any other text than "Read", compared with case, means writing: the 7 goes out as two bytes.
    ValueIO(out, "read", &i, ui);  // lower case writes
    EXPECT_EQ(w.size(), 2u);
    EXPECT_THROW(ValueIO(out, "Read", &i, ui), FileError);  // not open for reading
}

TEST(ValueIO, UnsupportedTypesAreReportedAndSkipped) {
    ScriptedUserDialogs ui;
    // Eight bytes are enough for a Double, so the position staying at 0 comes from the refused
    // type and not from a lack of data.
    Bytes b = {1, 2, 3, 4, 5, 6, 7, 8};
    BinaryReader r(b);
    ValueFile in(r);
    double d = 4.5;
    std::int32_t l = 9;
    ValueIO(in, "Read", &d, ui);
    ValueIO(in, "Read", &l, ui);
    AnalysisValueIO(1, in, &d, ui);
    EXPECT_EQ(r.position(), 0u);
    EXPECT_EQ(d, 4.5);
    EXPECT_EQ(l, 9);
    BinaryWriter w;
    ValueFile out(w);
    ValueIO(out, "Save", &d, ui);
    AnalysisValueIO(0, out, &d, ui);
    EXPECT_EQ(w.size(), 0u);
    // The texts are compared letter for letter, in the order of the calls.
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Read value type Double", "Read value type Long",
                                                       "When loading, can't at the moment handel type Double",
                                                       "Save value type Double",
                                                       "When saving, can't at the moment handel type Double"}));
}

TEST(AnalysisValueIO, RoundTripOfEveryKindIncludingAMeasure) {
    ScriptedUserDialogs ui;
    std::int16_t i = -300;
    float s = -2.75f;
    std::int32_t l = 3000000;
    std::string text = "Tilläggsisolering";
    bool b = true;
    DateValue date{45000.75};  // 15 March 2023, 18:00
    Measure m;
    m.ui = &ui;
    m.name = "Fönsterbyte";
    m.cost = 1234.5f;
    // Used for both directions. Long is filed here, while ValueIO only reports it.
    auto walk = [&](std::int16_t mode, ValueFile& f) {
        AnalysisValueIO(mode, f, &i, ui);
        AnalysisValueIO(mode, f, &s, ui);
        AnalysisValueIO(mode, f, &l, ui);
        AnalysisValueIO(mode, f, &text, ui);
        AnalysisValueIO(mode, f, &b, ui);
        AnalysisValueIO(mode, f, &date, ui);
        AnalysisValueIO(mode, f, static_cast<AnalysisFiled*>(&m), ui);
    };
    BinaryWriter w;
    ValueFile out(w);
    walk(0, out);
    // The tuple holds copies, so clearing the variables on the next line leaves the expected
    // values alone.
    const auto saved = std::make_tuple(i, s, l, text, b, date.serial, m.name, m.cost);
    i = 0, s = 0, l = 0, text.clear(), b = false, date.serial = 0, m.name.clear(), m.cost = 0;
    BinaryReader r(w.data());
    ValueFile in(r);
    walk(1, in);
    EXPECT_EQ(std::make_tuple(i, s, l, text, b, date.serial, m.name, m.cost), saved);
    EXPECT_TRUE(r.atEnd());
    // 2 + 4 + 4 + (17 characters + terminator) * 2 + 2 + 8 + (11 + 1) * 2 + 4
    EXPECT_EQ(w.size(), 84u);
    EXPECT_TRUE(ui.said().empty());
}

TEST(AnalysisValueIO, OtherModesDoNothing) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile out(w);
    std::int16_t i = 1;
    // Modes 0 and 1 would report a Double; other modes return before the type matters, so no
    // message appears either.
    double d = 1;
    AnalysisValueIO(2, out, &i, ui);
    AnalysisValueIO(-1, out, &d, ui);
    EXPECT_EQ(w.size(), 0u);
    EXPECT_TRUE(ui.said().empty());
}
