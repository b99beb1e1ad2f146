#pragma once
// One standard-year hourly climate file (";"-separated text, one line per
// hour of a year) and what the program derives from it: hours per
// half-degree outdoor-temperature class for the day part (hours 8 to 17) and
// the night part, also for the temperature smoothed with five building
// heavinesses; radiation per hour of the day for days grouped by their daily
// mean temperature; the day and night shares of each day's radiation; the
// extremes and means of the temperature; temperature and humidity
// frequencies. The standard-climate site table drives it.
#include "climate/ClimateTables.h"
#include "base/BoundedArray.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kd7 {

// Row -1 days, 0 total radiation, 1 day-part share, 2 night-part share, per
// half-degree class of the daily mean.
using SvebyRadShareTable = DynArray<float, 2>;
SvebyRadShareTable NewSvebyRadShareTable();

// The program-wide values an hourly file writes besides its own tables.
struct SvebyHourTargets {
    ClimateClass& MyClimate;
    SvebyRadShareTable& Kv_SvebyRadShare;
    std::int16_t& Kl_SvebyRadShareOn;
    UserDialogs& ui;
    ClimateTextLookup texts = {};  // the language of what the reader tells
};

class SVEBY16_ClimateClass {
public:
    SVEBY16_ClimateClass();

    std::int16_t HumSet = 0;
    std::int16_t NrOfUnits = 0;
    double DayRad = 0;
    float Cvote = 0;

    float WindSpeed(int month, int day, int hour) const { return windSpeed_(month, day, hour); }
    float WindDir(int month, int day, int hour) const { return windCol_(month, day, hour); }
    float RadTot(int radTyp, int dayPart, int ftempi) const { return radByClass_(radTyp, dayPart, ftempi); }
    std::int16_t Demand(int unit, int weekDay, int dayPart, int tempIndex) const;
    std::int16_t Priority(int unit) const { return priority_(unit); }
    std::int16_t Solarcell(int unit) const { return solarCell_(unit); }
    std::int16_t HourIndex(int hr) const { return hourIndex_(hr); }
    std::string Radiation_FindIndex(int tempI) const { return dayList_(tempI); }
    float Radiation_Clean(int typ, int month, int hour, int day) const { return clean_(typ, month, day, hour); }
    float Rad_Simplified(int typ, int month, int group, int tempI) const { return simp_(typ, month, group, tempI); }
    float Rad_Simplified_HR(int typ, int month, int hour, int tempI) const {
        return simp_(typ, month, HourIndex(hour), tempI);
    }
    float Rad_Simplified_Clean(int typ, int month, int group, int day) const {
        return simpClean_(typ, month, day, group);
    }
    float Rad_Simplified_Clean_HR(int typ, int month, int hour, int day) const {
        return simpClean_(typ, month, day, HourIndex(hour));
    }
    float RadiationPart(int typ, int month, int hour, int tempI) const;
    float Radiation(int typ, int month, int hour, int tempI) const;
    float Frequency(int dayPart, int tyngd, int tempIndex) const;
    float Part(int dayPart, int tyngd, int tempIndex) const;
    float DryTemp(int m, int d, int kl) const { return dry_(m, d, kl) / 10.0f; }
    float Humidity(int m, int d, int kl) const { return hum_(m, d, kl); }
    float DryTemp_Freq(int dt, int it) const { return dryFreq_(dt, 2 * it); }
    float Humidity_Freq(int it, int ht) const { return humFreq_(ht, 2 * it); }
    float AverageTemp(int dt) const { return meanTemp_.at(static_cast<std::size_t>(dt)); }
    float Temp(int m, int d, int h) const { return dry_(m, d, h); }
    float STRL(int ty) const { return radSum_.at(static_cast<std::size_t>(ty)); }
    static int DayOfMonth(int m);

    // The highest (`high`) or lowest daily-mean class of a month (0: year),
    // or -999 / 999 while no day was read.
    float DailyMeanClassLimit(int month, bool high) const { return radByMean_(0, month, 0, high ? 100 : -100); }

    // Reads the hourly file; `nsp` is its decimal sign. A missing file says
    // "Cant find climatefile " and returns false with the tables cleared.
    // A record outside the year's bounds throws FormatError.
    bool ReadHourFile(const std::filesystem::path& fullFileName, std::string_view nsp, SvebyHourTargets& out);
    // The same from the file's text (no message).
    void ReadHourText(std::string_view text, std::string_view nsp, SvebyHourTargets& out);

    // Reads the hourly file with "," as decimal sign, puts the day and night
    // hours of the five heavinesses into the class-hour tables and reads the
    // statistics file beside it. Returns false, with the tables unchanged and
    // the reason said, when the file is missing or gives no hours.
    bool SetTempDuration_FromFile(const std::filesystem::path& fullFileName, ClimateTables& tables,
                                  SvebyHourTargets& out);

    // Reads a statistics file (".sta") when it exists.
    static void ReadStaFile(const std::filesystem::path& fileName, ClimateTables& tables);
    // The month tables of the year (hours by month and class and each
    // class's month shares) from the hourly file read last, for a year
    // without its statistics file (none beside it, none read by the loader).
    void MonthTablesOfHours(ClimateTables& tables) const;

private:
    void Clear();
    void Derive(SvebyHourTargets& out);
    // Derive's steps, in their order.
    void deriveExtremes(SvebyHourTargets& out);
    void countFrequencies();
    void deriveDayRadiationShares(SvebyHourTargets& out);
    void deriveMeansByClass();
    void deriveHourShares();
    void deriveSimplifiedRadiation();
    void AddRecord(int m, int d, int h, double t, double rh, double wind, double windCol, double r1, double r2);

    DynArray<std::int16_t, 3> dry_, hum_;
    DynArray<float, 3> windSpeed_, windCol_;
    DynArray<float, 4> clean_, simpClean_, radByMean_, share_, simp_;
    DynArray<float, 3> radByClass_;
    DynArray<std::int32_t, 3> freq_;
    DynArray<std::int32_t, 2> extremes_;
    DynArray<float, 1> smoothed_, exponent_;
    DynArray<std::int16_t, 2> dryFreq_, humFreq_;
    DynArray<std::string, 1> dayList_;
    DynArray<std::int16_t, 3> dayTable_;
    DynArray<std::int16_t, 1> hourIndex_, groupSize_, priority_, solarCell_;
    DynArray<float, 2> dayRow_;
    std::array<float, 3> meanTemp_{};
    std::array<float, 3> radSum_{};
    std::array<double, 3> meanSum_{};
    std::array<int, 3> meanCount_{};
    double daySum_ = 0;
};

}  // namespace kd7
