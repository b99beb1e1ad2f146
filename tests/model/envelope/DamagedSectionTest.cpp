// A damaged building section reads out of step: from the fault on, every byte
// string looks like an unknown tag. The user is told once per section, not
// once per string (a section's guard allows up to 32767 of them).
#include "SketchFixture.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/LeakageData.h"
#include "model/envelope/sketch/SketchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "WordedFaults.h"

#include <algorithm>

#include <functional>

namespace kd7::test {
namespace {

constexpr const char* kUnknownJunk = "The drawn building holds an entry the program does not know: junk1";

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
        {"body", {"7", "Kropp"}, "BPEnd7", kUnknownJunk,
         [](BinaryReader& r, UserDialogs& u) { CubeClass().FileWork(r, u); }},
        {"facade", {"3", "FasadeData"}, "FDEnd", kUnknownJunk,
         [](BinaryReader& r, UserDialogs& u) { FasadeData().FileWork(r, u); }},
        {"construction", {"ConstructData"}, "CDEnd", kUnknownJunk,
         [](BinaryReader& r, UserDialogs& u) { ConstructData().FileWork(r, u); }},
        {"leakage", {"LeakageData"}, "LDEnd", kUnknownJunk,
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

// The notices reach the user in the chosen language once the section is
// read whole: an entry the program does not know, and a record ending
// before its end mark.
TEST_F(DamagedSectionTest, TheNoticesOfASectionAreToldInTheChosenLanguage) {
    AddBody(0, 0, 10, 8);
    Bytes file = SketchFileBytes(arch);
    BinaryWriter endMark, colour;
    sketch::WriteTagString(endMark, "BPEnd");
    sketch::WriteTagString(colour, "Colour");
    const auto at = std::search(file.begin(), file.end(), endMark.data().begin(), endMark.data().end() - 1);
    ASSERT_NE(at, file.end());
    file.insert(at, colour.data().begin(), colour.data().end());
    SCOPED_TRACE("a sketch file with an unknown entry in its body");
    test::ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            ScriptedUserDialogs said;
            KD7ArchFile other;
            other.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
            EXPECT_TRUE(ReadSketchFile(file, other, said, texts));
            EXPECT_EQ(other.CubeNr, 1);
            std::string all;
            for (const std::string& m : said.messages()) all += m + "\n";
            return all;
        },
        "The drawn building holds an entry the program does not know: Colour",
        "Den ritade byggnaden har en post som programmet inte känner till: Colour", {"Colour"});

    // The records' own notices, kept worded while the section is read.
    BinaryWriter body;
    CubeClass().FileWork(body);
    BinaryWriter summary;
    GraphResultClass().FileWork(summary);
    const struct {
        const char* what;
        Bytes bytes;
        std::function<void(BinaryReader&, UserDialogs&)> read;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a body cut short", Bytes(body.data().begin(), body.data().end() - 3),
         [](BinaryReader& r, UserDialogs& u) { CubeClass().FileWork(r, u); }, "ends before its end mark",
         "tar slut före sitt slutmärke"},
        {"a summary cut short", Bytes(summary.data().begin(), summary.data().end() - 10),
         [](BinaryReader& r, UserDialogs& u) { GraphResultClass().FileWork(r, u); },
         "The summary of the drawn building ends before its end mark.",
         "Sammanställningen av den ritade byggnaden tar slut före sitt slutmärke."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sketch::SectionNotices kept;
        BinaryReader r(c.bytes);
        c.read(r, kept);
        // A body cut inside its end mark meets the mark's first letters as an entry first.
        ASSERT_FALSE(kept.notices().empty());
        const sketch::WordedNotice& n = kept.notices().back();
        EXPECT_NE(n.text, 0);
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) { return TextWith(texts, n.text, n.builtIn, {n.values[0], n.values[1], n.values[2]}); },
            c.english, c.swedish);
    }
}

}  // namespace
}  // namespace kd7::test
