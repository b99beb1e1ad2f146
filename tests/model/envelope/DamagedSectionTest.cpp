// A damaged building section reads out of step: from the fault on, every byte
// string looks like an unknown tag. The user is told once per section, not
// once per string (a section's guard allows up to 32767 of them).
#include "SketchFixture.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/LeakageData.h"
#include "model/envelope/sketch/SketchHelpers.h"

#include <functional>

namespace kd7::test {
namespace {

struct DamagedSectionCase {
    const char* reader;
    std::vector<std::string> head;  // the tag strings before the guard
    std::string endTag;
    std::string firstMessage;
    std::function<void(BinaryReader&, UserDialogs&)> read;
};

class DamagedSectionTest : public SketchTest {};

TEST_F(DamagedSectionTest, ManyUnknownTagsGiveOneMessagePerSection) {
    const std::vector<DamagedSectionCase> cases = {
        {"body", {"7", "Kropp"}, "BPEnd7", "CubeFileLoad unknown indata typejunk1",
         [](BinaryReader& r, UserDialogs& u) { CubeClass().FileWork(r, u); }},
        {"facade", {"3", "FasadeData"}, "FDEnd", "unknown indata typejunk1",
         [](BinaryReader& r, UserDialogs& u) { FasadeData().FileWork(r, u); }},
        {"construction", {"ConstructData"}, "CDEnd", "unknown indata typejunk1",
         [](BinaryReader& r, UserDialogs& u) { ConstructData().FileWork(r, u); }},
        {"leakage", {"LeakageData"}, "LDEnd", "LeakageFileLoad unknown indata typejunk1",
         [](BinaryReader& r, UserDialogs& u) { LeakageData().FileWork(r, u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        BinaryWriter w;
        for (const auto& h : c.head) sketch::WriteTagString(w, h);
        w.i16(500);
        for (int i = 1; i <= 200; ++i) sketch::WriteTagString(w, "junk" + std::to_string(i));
        sketch::WriteTagString(w, c.endTag);
        w.i16(4242);  // the next section starts here
        ScriptedUserDialogs quiet;
        BinaryReader r(w.data());
        c.read(r, quiet);
        ASSERT_EQ(quiet.messages().size(), 1u);
        EXPECT_EQ(quiet.messages()[0], c.firstMessage);
        // The reader still finds its end tag and leaves the next section alone.
        EXPECT_EQ(r.i16(), 4242);

        // A second damaged section is told of again.
        BinaryReader again(w.data());
        c.read(again, quiet);
        EXPECT_EQ(quiet.messages().size(), 2u);
    }
}

}  // namespace
}  // namespace kd7::test
