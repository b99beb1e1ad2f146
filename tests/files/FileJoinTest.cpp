// The launcher's file join: how list lines find their value line and what
// each output line reads.
#include "files/FileJoin.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <TempDir.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

const char* kValues =
    "Kommun\tVärde\n"
    "Stockholms län\t2,5\n"
    "Uppsala\t1,25\n"
    "Gotland\t3\n"
    "Malmö stad\n";  // one tab field: never taken

TEST(FileJoin, EachListLineGetsTheValueOfTheFirstLineNamingIt) {
    struct Case {
        const char* list;
        const char* out;
    };
    const Case cases[] = {
        // A county in quotation marks is looked up without them; the decimal comma becomes a point.
        {"1,\"Stockholms län\",x", "1,\"Stockholms län\",x,2.5"},
        // Unmatched, no fifth field: 999.
        {"2,\"Kiruna\",x", "2,\"Kiruna\",x,999"},
        // Unmatched name, the fifth field's county without "s län" matches "Uppsala".
        {"3,\"Knivsta\",x,y,\"Uppsalas län\"", "3,\"Knivsta\",x,y,\"Uppsalas län\",1.25"},
        // The fifth field without " län" when there is no "s län".
        {"4,\"Visby\",x,y,\"Gotland län\"", "4,\"Visby\",x,y,\"Gotland län\",3"},
        // Unmatched in both tries.
        {"5,\"Ystad\",x,y,\"Skåne län\"", "5,\"Ystad\",x,y,\"Skåne län\",999"},
        // A value line needs two tab fields.
        {"6,\"Malmö stad\",x", "6,\"Malmö stad\",x,999"},
        // Blanks round the name go before the lookup; the search is case-sensitive.
        {"7,  \"uppsala\" ,x", "7,  \"uppsala\" ,x,999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinListWithValues(c.list, kValues), std::string(c.out) + "\r\n") << c.list;
}

TEST(FileJoin, ShortLinesWriteNothingAndWindowsTextIsRead) {
    EXPECT_EQ(JoinListWithValues("a,b\n\n1,\"Gotland\",z\n", kValues), "1,\"Gotland\",z,3\r\n");
    // "Stockholms län" in Windows-1252 finds the UTF-8 value line.
    const std::string list = "1,\"Stockholms l\xE4n\",x\r\n";
    EXPECT_EQ(JoinListWithValues(list, kValues), "1,\"Stockholms län\",x,2.5\r\n");
}

TEST(FileJoin, FilesAreJoinedIntoTheChosenOutputAndAMissingInputIsAnError) {
    test::TempDir dir;
    const auto list = dir.path() / "new 2.txt";
    const auto values = dir.path() / "new 1.txt";
    const auto out = dir.path() / "new 3.txt";
    WriteFileAtomic(list, std::string("1,\"Gotland\",z\n"));
    WriteFileAtomic(values, std::string(kValues));
    WriteFileAtomic(out, std::string("old"));
    JoinFiles(list, values, out);
    EXPECT_EQ(ReadFileText(out), "1,\"Gotland\",z,3\r\n");
    EXPECT_THROW(JoinFiles(dir.path() / "none.txt", values, out), FileError);
    EXPECT_EQ(ReadFileText(out), "1,\"Gotland\",z,3\r\n");
}

}  // namespace
}  // namespace kd7
