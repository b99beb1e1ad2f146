#pragma once
// The six built-in sites' climate files, made with the own-climate generator
// from published monthly normals (mean daily maximum and minimum per month)
// and the built-in solar curves. They are generated climates, not measured
// hourly data; data/climate/README.md names the sources.
#include "climate/ClimateTables.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

struct MonthlyNormals {
    const char* fileName;  // "Malmo.klm"
    const char* station;   // where the normals were measured
    float maxTemp[12];     // monthly mean of the daily maximum, degrees C
    float minTemp[12];     // monthly mean of the daily minimum, degrees C
};

// Sites 0..5 in the built-in order.
const MonthlyNormals& BuiltInNormals(int site);
// The latitude of built-in site 0..5's station, degrees north: the solar
// set-up at the site and the horizons are computed for it (the climate
// file of a built-in site carries no position).
float BuiltInLatitude(int site);
// Its longitude, degrees east (what the climate data window shows).
float BuiltInLongitude(int site);

// The weather the built-in site's year is spread with, per month: the
// standard deviation of the hourly temperatures (K) and the coldest hour
// (degrees C). Stockholm's come from a measured typical year; the other
// sites take Stockholm's scaled by the square root of the ratio of their
// winter (December-February) daily range to Stockholm's, the coldest hour as
// that many times Stockholm's depth below the month's mean.
struct WeatherSpread {
    float hourlySpread[12];
    float coldestHour[12];
};
WeatherSpread WeatherSpreadOf(int site);

// Day and night part maximum and minimum of a month, from a sine-shaped day
// between the mean daily minimum (at 03) and maximum (at 15): each part's
// range of hours, laid around that part's mean.
struct PartRange {
    float dayMax, dayMin, nightMax, nightMin;
};
PartRange PartRangeOfDay(float maxTemp, float minTemp);

// The built-in solar curves for south, west, east and north (editor columns
// 1..4) and for a horizontal surface (direction 0) into `set` (0..2) of the
// solar table.
void SetBuiltInSolarCurves(ClimateTables& tables, int set);
// The four facade orientations only; the horizontal curves stay.
void SetBuiltInFacadeSolarCurves(ClimateTables& tables, int set);

// The climate tables of built-in site 0..5.
ClimateTables MakeBuiltInClimate(int site);
// The month tables of built-in site 0..5 into `tables`: the hours of each
// month by class (`Kl_TempDistribution1`: month 0 the year, class 101 the
// month's sum) and each class's share of its hours in each month
// (`Kv_MonthPartOfClass`, row 0 both day parts, 1 day, 2 night; the twelve
// shares of a class with hours add up to 1). The generator makes the year
// month by month, so these are exact; a built-in climate file does not
// carry them, and the loader sets them again.
void SetBuiltInMonthTables(ClimateTables& tables, int site);
// The hours of each month's day part (p 1) and night part (2) by class of
// built-in site 0..5 as the generator makes them from the normals,
// hours(p, m, c) with p 0 both parts and m 0 the year. It spreads every
// month many times over, so the program takes them from a table made with
// it (`BuiltInMonthHoursSource`, the source text of that table).
DynArray<double, 3> GenerateBuiltInMonthHours(int site);
// The same hours from that table.
DynArray<double, 3> BuiltInMonthHours(int site);
std::string BuiltInMonthHoursSource();
// Writes the six files into `folder` as one set (made when missing): a
// failure leaves none of them. Returns the paths written.
std::vector<std::filesystem::path> MakeBuiltInClimateFiles(const std::filesystem::path& folder);

}  // namespace kd7
