// The typed value stream and the coded texts cut at every length: a value
// whose bytes or check word are missing is reported and keeps its content.
#include "CutFile.h"

#include "base/TextFields.h"
#include "base/TypedValueIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::Cut;
using test::CutLengths;

struct Values {
    std::int16_t i = -17;
    bool b = true;
    std::int32_t l = 123456;
    float f = 0.25f;
    double d = -1.5e-7;
    std::string s = "Kontor åäö";
    bool operator==(const Values&) const = default;
};

// Reads or writes the six kinds in turn; false at the first that fails.
bool Walk(TypedValueStream& file, bool write, Values& v) {
    return TypedValueIO(file, write, v.i) && TypedValueIO(file, write, v.b) && TypedValueIO(file, write, v.l) &&
           TypedValueIO(file, write, v.f) && TypedValueIO(file, write, v.d) && TypedValueIO(file, write, v.s);
}

TEST(CutTypedValues, EveryCutIsReportedAndTheMissingValuesKeepTheirContent) {
    ScriptedUserDialogs ui;
    Values written;
    BinaryWriter w;
    TypedValueStream out(w, ui);
    ASSERT_TRUE(Walk(out, true, written));
    const Bytes full = w.take();
    const Values zero{0, false, 0, 0, 0, ""};
    for (std::size_t n : CutLengths(full.size())) {
        ui.clear();
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        TypedValueStream in(r, ui);
        Values target = zero;
        EXPECT_FALSE(Walk(in, false, target)) << n;
        EXPECT_TRUE(ui.saidContaining("Unsynk in file!")) << n;
        // The last value, the text, is never complete in a cut stream.
        EXPECT_EQ(target.s, "") << n;
    }
}

// A coded text ends at its closing code or at the end of the data: a cut
// one gives the letters before the cut, and the enclosing section notices
// the missing fields after it.
TEST(CutTypedValues, ACutCodedTextGivesTheLettersBeforeTheCut) {
    const std::string text = "Göteborg, Säve";
    BinaryWriter w;
    WriteCodedString(w, text);
    const Bytes full = w.take();
    for (std::size_t n : CutLengths(full.size())) {
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        const std::string got = ReadCodedString(r);
        EXPECT_EQ(text.compare(0, got.size(), got), 0) << n << " " << got;
        EXPECT_LT(r.remaining(), 2u) << n;  // a lone last byte is no code
    }
}

}  // namespace
}  // namespace kd7
