// The standard-year hourly file: class hours, radiation by daily-mean class,
// day and night shares, extremes, and the class-hour tables it fills.
#include "climate/standardyear/SVEBY16_ClimateClass.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "SvebyTestFiles.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace kd7 {
namespace {

using test::SquareDay;
using test::SvebyHour;
using test::SvebyHourFileText;

struct Hourly {
    ScriptedUserDialogs ui;
    std::unique_ptr<ClimateTables> tables = std::make_unique<ClimateTables>();
    SvebyRadShareTable share = NewSvebyRadShareTable();
    std::int16_t shareOn = 0;
    SvebyHourTargets out{tables->MyClimate, share, shareOn, ui};
    std::unique_ptr<SVEBY16_ClimateClass> r = std::make_unique<SVEBY16_ClimateClass>();
};

TEST(SVEBY16_ClimateClass, SquareDayHoursSharesAndExtremes) {
    Hourly h;
    h.r->ReadHourText(SvebyHourFileText(SquareDay), ",", h.out);
    auto& r = *h.r;
    // Unsmoothed temperature: every day hour at 20.3 C (class 41), every
    // night hour at 5 C (class 10).
    EXPECT_EQ(r.Frequency(1, 1, 41), 3650);
    EXPECT_EQ(r.Frequency(2, 1, 10), 5110);
    EXPECT_EQ(r.Frequency(0, 1, 41), 3650);
    EXPECT_FLOAT_EQ(r.Part(1, 1, 41), 1.0f);
    // Every heaviness counts every hour once.
    for (int x = 1; x <= 5; ++x) {
        double day = 0, night = 0;
        for (int c = -100; c <= 100; ++c) {
            day += r.Frequency(1, x, c);
            night += r.Frequency(2, x, c);
        }
        EXPECT_EQ(day, 3650) << x;
        EXPECT_EQ(night, 5110) << x;
    }
    // The heaviest smoothing never reaches the day temperature.
    EXPECT_EQ(r.Frequency(1, 5, 41), 0);

    EXPECT_FLOAT_EQ(r.DryTemp(1, 1, 12), 20.3f);
    EXPECT_FLOAT_EQ(r.Temp(1, 1, 12), 203);
    EXPECT_FLOAT_EQ(r.Humidity(3, 4, 12), 100);  // 104 % stored as 100
    EXPECT_FLOAT_EQ(r.Humidity(3, 4, 11), 60);
    EXPECT_EQ(r.DryTemp_Freq(1, 20), 0);  // 20.3 C: class 41, not 40
    EXPECT_EQ(r.Humidity_Freq(5, -1), 5110);
    EXPECT_EQ(r.Humidity_Freq(5, 60), 5110);
    EXPECT_EQ(r.HumSet, 1);

    // Yearly sums: 770 and 385 a day.
    EXPECT_FLOAT_EQ(r.STRL(1), 365 * 770.0f);
    EXPECT_FLOAT_EQ(r.STRL(2), 365 * 385.0f);

    // Daily mean (10 * 20.3 + 14 * 5) / 24 = 11.375 C: class 23.
    EXPECT_FLOAT_EQ(r.Radiation(1, 0, 12, 23), 100);
    EXPECT_FLOAT_EQ(r.Radiation(2, 6, 8, 23), 25);
    EXPECT_FLOAT_EQ(r.Radiation(0, 0, 12, 23), 150);  // the two components, not the day count
    EXPECT_NEAR(r.RadiationPart(1, 0, 12, 23), 100.0 / 770, 1e-6);
    EXPECT_NEAR(r.RadiationPart(0, 3, 7, 23), 2 * 10.0 / 770, 1e-6);
    EXPECT_EQ(r.DailyMeanClassLimit(0, true), 23);
    EXPECT_EQ(r.DailyMeanClassLimit(0, false), 23);
    EXPECT_EQ(r.Radiation_FindIndex(23).rfind("23;1-1;1-2;", 0), 0u);
    // Group 4 averages hours 11..14, group 5 hours 15..17.
    EXPECT_FLOAT_EQ(r.Rad_Simplified_Clean(1, 5, 4, 10), 100);
    EXPECT_NEAR(r.Rad_Simplified_Clean(1, 5, 5, 10), 50, 1e-5);
    EXPECT_NEAR(r.Rad_Simplified_Clean_HR(1, 5, 14, 10), 50, 1e-5);  // hour 14 reads group 5
    EXPECT_FLOAT_EQ(r.Rad_Simplified(1, 0, 4, 23), 100);

    // Day and night shares by the class of the daily mean rounded down
    // (class 22 here): the day part has 750 of the 770.
    EXPECT_EQ(h.shareOn, -1);
    EXPECT_FLOAT_EQ(h.share(-1, 22), 365);
    EXPECT_NEAR(h.share(1, 22), 750.0 / 770, 1e-6);
    EXPECT_NEAR(h.share(2, 22), 20.0 / 770, 1e-6);
    // Classes without days take the shares of class 22, below and above.
    EXPECT_NEAR(h.share(1, -100), 750.0 / 770, 1e-6);
    EXPECT_NEAR(h.share(1, 60), 750.0 / 770, 1e-6);

    const ClimateClass& c = h.tables->MyClimate;
    EXPECT_FLOAT_EQ(c.MaxTempDag, 20.3f);
    EXPECT_FLOAT_EQ(c.MinTempNatt, 5.0f);
    EXPECT_FLOAT_EQ(c.MaxTempDygn, 20.3f);
    EXPECT_FLOAT_EQ(c.MinTempDygn, 5.0f);
    EXPECT_NEAR(c.AverageTempDag, 20.3, 1e-5);
    EXPECT_NEAR(c.AverageTempNatt, 5.0, 1e-5);
    EXPECT_NEAR(c.AverageTempDygn, 11.375, 1e-5);
}

// A slow course: the temperature climbs through the year. The class hours
// of the unsmoothed temperature are counted here from the course itself.
TEST(SVEBY16_ClimateClass, ClassHoursOfAKnownCourseReachTheClassTables) {
    test::TempDir dir;
    auto course = [](int m, int d, int h) {
        SvebyHour r;
        int doy = 0;
        static constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int i = 1; i < m; ++i) doy += days[i];
        doy += d - 1;
        r.temp = -10.0 + 0.1 * doy + (h >= 8 && h <= 17 ? 3.0 : 0.0) + 0.01;
        r.rad1 = h == 12 ? 200 : 0;
        return r;
    };
    WriteFileAtomic(dir / "Lund 2016.csv", SvebyHourFileText(course));
    Hourly h;
    ASSERT_TRUE(h.r->SetTempDuration_FromFile(dir / "Lund 2016.csv", *h.tables, h.out));
    for (const std::string& m : h.ui.messages())  // only the notice of the missing statistics file
        EXPECT_NE(m.find("Statistikfilen"), std::string::npos) << m;
    // Expected hours per class and day part, from the course.
    std::map<int, int> expected[3];
    for (int doy = 0; doy < 365; ++doy)
        for (int hr = 0; hr < 24; ++hr) {
            const bool day = hr >= 8 && hr <= 17;
            const double t = -10.0 + 0.1 * doy + (day ? 3.0 : 0.0) + 0.01;
            ++expected[day ? 1 : 2][static_cast<int>(std::floor(2 * t + 0.5))];
        }
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c) {
            int want = expected[p].count(c) ? expected[p][c] : 0;
            EXPECT_EQ(h.tables->Kl_ClassHours(p, 1, c), want) << p << " " << c;
            EXPECT_EQ(h.tables->Kl_ClassHoursCopy(p, 1, c), want) << p << " " << c;
        }
    // Day-part shares: all radiation falls at noon.
    EXPECT_FLOAT_EQ(h.share(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(h.share(2, 0), 0.0f);
}

TEST(SVEBY16_ClimateClass, MissingClassesAreFilledStepwiseTowardsTheNext) {
    // January: days 1..15 at 5 C (class 10), 16..31 at 7 C (class 14); the
    // rest of the year at 20 C. Noon radiation 100 and 400.
    auto f = [](int m, int d, int h) {
        SvebyHour r;
        r.temp = m != 1 ? 20.0 : d <= 15 ? 5.0 : 7.0;
        r.rad1 = h != 12 ? 0 : (m == 1 && d <= 15) ? 100 : 400;
        return r;
    };
    Hourly h;
    h.r->ReadHourText(SvebyHourFileText(f), ",", h.out);
    auto& r = *h.r;
    EXPECT_FLOAT_EQ(r.Radiation(1, 1, 12, 10), 100);
    EXPECT_FLOAT_EQ(r.Radiation(1, 1, 12, 11), 200);
    EXPECT_FLOAT_EQ(r.Radiation(1, 1, 12, 12), 300);
    EXPECT_FLOAT_EQ(r.Radiation(1, 1, 12, 13), 400);  // the class below 14 takes its value
    EXPECT_FLOAT_EQ(r.Radiation(1, 1, 12, 14), 400);
    EXPECT_EQ(r.DailyMeanClassLimit(1, true), 14);
    EXPECT_EQ(r.DailyMeanClassLimit(1, false), 10);
    // Simplified radiation of classes without days copies the class below.
    EXPECT_FLOAT_EQ(r.Rad_Simplified(1, 1, 4, 10), 25);
    EXPECT_FLOAT_EQ(r.Rad_Simplified(1, 1, 4, 12), 25);
}

TEST(SVEBY16_ClimateClass, DayClassWithoutRadiationTakesTheClassBelow) {
    // Days alternate between 0 C with radiation and 10 C without.
    auto f = [](int, int d, int h) {
        SvebyHour r;
        r.temp = d % 2 ? 0.0 : 10.0;
        r.rad1 = (d % 2 && (h == 12 || h == 20)) ? 100 : 0;
        return r;
    };
    Hourly h;
    h.r->ReadHourText(SvebyHourFileText(f), ",", h.out);
    EXPECT_FLOAT_EQ(h.share(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(h.share(1, 20), 0.5f);  // no radiation at class 20
    EXPECT_FLOAT_EQ(h.share(2, 20), 0.5f);
    EXPECT_FLOAT_EQ(h.share(-1, 20), 179);  // the even days of the year
}

TEST(SVEBY16_ClimateClass, MissingOrEmptyFilesSayWhyAndLeaveTheTables) {
    test::TempDir dir;
    Hourly h;
    h.tables->Kl_ClassHours(1, 1, 0) = 77;
    EXPECT_FALSE(h.r->SetTempDuration_FromFile(dir / "none.csv", *h.tables, h.out));
    EXPECT_TRUE(h.ui.saidContaining("Cant find climatefile "));
    // A file without hours is no year (it used to pass the reader and fail
    // later as "zero solar").
    WriteFileAtomic(dir / "empty.csv", std::string("a\nb\nc\n"));
    EXPECT_THROW(h.r->SetTempDuration_FromFile(dir / "empty.csv", *h.tables, h.out), FormatError);
    EXPECT_EQ(h.tables->Kl_ClassHours(1, 1, 0), 77);
}

TEST(SVEBY16_ClimateClass, StatisticsFileBesideTheHourlyFileIsRead) {
    test::TempDir dir;
    WriteFileAtomic(dir / "Lund 2016.csv", SvebyHourFileText(SquareDay));
    std::string sta;
    for (int b = 0; b < 3; ++b)
        for (int c = -100; c <= 100; ++c) {
            sta += std::to_string(c);
            for (int m = 0; m <= 12; ++m) sta += "\t" + std::to_string(c == 10 ? (m == 0 ? 365 : 30) : 0);
            sta += "\n";
        }
    WriteFileAtomic(dir / "Lund 2016.sta", sta);
    Hourly h;
    ASSERT_TRUE(h.r->SetTempDuration_FromFile(dir / "Lund 2016.csv", *h.tables, h.out));
    EXPECT_EQ(h.tables->Kl_StaFileFound, 1);
    EXPECT_EQ(h.tables->Kl_TempDistribution1(0, 10), 365);
    EXPECT_EQ(h.tables->Kl_TempDistribution1(0, 101), 365);
}

TEST(SVEBY16_ClimateClass, RecordsOutsideTheYearAreFormatErrors) {
    Hourly h;
    EXPECT_THROW(h.r->ReadHourText("a\nb\nc\n2016;13;1;0;x;y;5;50;1;0;0;0\n", ",", h.out), FormatError);
    EXPECT_THROW(h.r->ReadHourText("a\nb\nc\n2016;1;1;0;x;y;90;50;1;0;0;0\n", ",", h.out), FormatError);
}

// A damaged year never passes for a year: a cut file, a record short of
// fields, a year of too many hours.
TEST(SVEBY16_ClimateClass, DamagedHourlyFilesAreFormatErrors) {
    const std::string whole = SvebyHourFileText(SquareDay);
    auto lines = [&whole](std::size_t n) {  // the head and the first n records
        std::size_t at = 0;
        for (std::size_t i = 0; i < n + 3; ++i) at = whole.find('\n', at) + 1;
        return whole.substr(0, at);
    };
    std::string shortField = whole;
    shortField.replace(shortField.find("2016;6;1;0;"), 20, "2016;6;1;0;x;y;5\n20");
    const struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"cut in the middle", lines(4000), "4000 hours"},
        {"8,800 records", whole + lines(40 + 0).substr(lines(0).size()), "8800 hours"},
        {"a record with 7 fields", shortField, "7 fields"},
    };
    for (const auto& c : cases) {
        Hourly h;
        try {
            h.r->ReadHourText(c.text, ",", h.out);
            ADD_FAILURE() << c.what << " was read";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << c.what << ": " << e.what();
        }
    }
    Hourly h;  // the whole year still reads
    EXPECT_NO_THROW(h.r->ReadHourText(whole, ",", h.out));
}

// The reason of a damaged year is told in the user's language, with its
// figures in place.
TEST(SVEBY16_ClimateClass, TheReasonOfADamagedYearIsToldInTheChosenLanguage) {
    const std::string whole = SvebyHourFileText(SquareDay);
    const std::string cut = whole.substr(0, whole.find("2016;6;1;0;"));  // January to May: 3624 hours
    std::string shortField = whole;
    shortField.replace(shortField.find("2016;6;1;0;"), 20, "2016;6;1;0;x;y;5\n20");
    const struct {
        const char* what;
        std::string text;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"cut after May", cut, "has 3624 hours", "har 3624 timmar"},
        {"a record with 7 fields", shortField, "has 7 fields, not 12", "har 7 fält, inte 12"},
        {"a month 13", "a\nb\nc\n2016;13;1;0;x;y;5;50;1;0;0;0\n", "(month 13, day 1, hour 0)", "(månad 13, dag 1, timme 0)"},
    };
    const Texts english = test::LanguageFile("english.cod"), swedish = test::LanguageFile("svenska.cod");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hourly h;
        try {
            h.r->ReadHourText(c.text, ",", h.out);
            ADD_FAILURE() << "was read";
        } catch (const FormatError& e) {
            const std::string en = ReasonIn(e, english), sv = ReasonIn(e, swedish);
            EXPECT_NE(en.find(c.english), std::string::npos) << en;
            EXPECT_NE(sv.find(c.swedish), std::string::npos) << sv;
            EXPECT_TRUE(test::ForeignWords(en, test::ShownLanguage::English).empty()) << en;
            EXPECT_TRUE(test::ForeignWords(sv, test::ShownLanguage::Swedish).empty()) << sv;
        }
    }
}

// What the hourly reader tells beside its reasons follows the language too:
// a missing file, a year without its statistics file.
TEST(SVEBY16_ClimateClass, ItsNoticesAreInTheChosenLanguage) {
    test::TempDir dir;
    WriteFileAtomic(dir / "Lund 2016.csv", SvebyHourFileText(SquareDay));
    const struct {
        const char* what;
        const char* file;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a missing file", "none.csv", "Cannot find the climate file", "Hittar ej klimatfilen"},
        {"no statistics file", "Lund 2016.csv", "has been formed from the hourly file",
         "har bildats av timfilen"},
    };
    const std::pair<Texts, test::ShownLanguage> languages[] = {
        {test::LanguageFile("english.cod"), test::ShownLanguage::English},
        {test::LanguageFile("svenska.cod"), test::ShownLanguage::Swedish}};
    for (const auto& c : cases)
        for (const auto& [texts, shown] : languages) {
            SCOPED_TRACE(c.what);
            Hourly h;
            h.out.texts = texts;
            (void)h.r->SetTempDuration_FromFile(dir / c.file, *h.tables, h.out);
            ASSERT_EQ(h.ui.messages().size(), 1u);
            const std::string said = h.ui.messages()[0];
            EXPECT_NE(said.find(shown == test::ShownLanguage::English ? c.english : c.swedish), std::string::npos)
                << said;
            EXPECT_TRUE(test::ForeignWords(said, shown).empty()) << said;
        }
}

TEST(SVEBY16_ClimateClass, Constants) {
    SVEBY16_ClimateClass r;
    EXPECT_EQ(r.HourIndex(0), 7);
    EXPECT_EQ(r.HourIndex(14), 5);
    EXPECT_EQ(r.HourIndex(24), 7);
    EXPECT_EQ(SVEBY16_ClimateClass::DayOfMonth(2), 28);
    EXPECT_EQ(r.Demand(3, 1, 1, 0), 0);
    EXPECT_EQ(r.Part(3, 1, 0), 0);
}

}  // namespace
}  // namespace kd7
