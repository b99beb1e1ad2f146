// The list of numbered climate files from the climate information file.
#include "climate/ClimatInfoClass.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(ClimatInfoClass, LinesFillTheirSlotsButTheLast) {
    ClimatInfoClass info;
    info.ReadFile(
        "37403\t37403 Abisko.clm\tAbisko\t2004-05-17\tspare\t\n"
        "no tab here\n"
        "37418\t37418 Kiruna.clm\tKiruna\t17.05.2004\t\n"
        "37999\tLast.clm\tLast\t2004-01-01\t\n");
    EXPECT_EQ(info.NrOfFiles(), 3);
    EXPECT_EQ(info.IdNr(0), 37403);
    EXPECT_EQ(info.FileName(0), "37403 Abisko.clm");
    EXPECT_EQ(info.Name(0), "Abisko");
    EXPECT_EQ(info.Dates(0), (ClimateDate{2004, 5, 17}));
    EXPECT_EQ(info.IdNr(1), 0);
    EXPECT_EQ(info.Dates(2), (ClimateDate{2004, 5, 17}));
    EXPECT_EQ(info.IdNr(3), 0);  // the last line of the file is not used
    info.SetClimateNr(2);
    EXPECT_EQ(info.Name(), "Kiruna");
}

TEST(ClimatInfoClass, AFieldThatIsNoDateEndsTheReading) {
    ClimatInfoClass info;
    info.ReadFile("1\ta\tA\t2004-05-17\t\nend\n");
    ASSERT_EQ(info.NrOfFiles(), 1);
    info.ReadFile("2\tb\tB\tyesterday\t\nend\n");
    EXPECT_EQ(info.NrOfFiles(), 1);
    info.ReadFile("3\tc\tC\n");  // one line only: it is the last line
    EXPECT_EQ(info.NrOfFiles(), 0);
}

// A date whose part has more digits than any date ends the reading as any
// other field that is no date does, also one beyond the integer range.
TEST(ClimatInfoClass, ADatePartTooLongForADateIsNoDate) {
    for (const char* date : {"2004-05-99999999999", "99999999999-05-17", "17.05.020040"}) {
        EXPECT_THROW(ParseClimateDate(date), FormatError) << date;
        ClimatInfoClass info;
        info.ReadFile(std::string("1\ta\tA\t2004-05-17\t\n2\tb\tB\t") + date + "\t\nend\n");
        EXPECT_EQ(info.NrOfFiles(), 0) << date;
    }
    EXPECT_EQ(ParseClimateDate("2004/5/017"), (ClimateDate{2004, 5, 17}));
}

}  // namespace
}  // namespace kd7
