#pragma once
// What the window "Sollastfördelning" does, without the window: the
// project's solar-load distribution (the per cent of the solar heat through
// the windows that loads the day part, by radiation kind, direction, season,
// storage class and latitude band) and the storage factors between days,
// edited on working copies; the storage class this building gets, each
// direction's share of the effective window area and the radiation on the
// chosen direction in the warmest and the coldest fifth of the year. Only
// Commit writes the project and recalculates.
//
// Beside it, the window's two aids that read and write nothing of the
// project: the sun-path check (how much of one day's sun falls between
// 8:00 and 18:00) and the summer/winter share worksheet.
#include "base/Texts.h"
#include "climate/sun/SolarTables.h"
#include "editors/EditorCommit.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

struct KD7module;
class DrawingSurface;
class UserDialogs;

class SolarLoadDistributionPresenter {
public:
    struct Services {
        std::function<void(const std::string&)> message;  // a plain message box
        kd7::Texts text;              // language texts
        EditorCommitHooks hooks;
        // Where a fault in reading the radiation curves is reported; without
        // it the radiation sums stay 0.
        UserDialogs* ui = nullptr;
    };

    // Directions of the window: 1 south, 2 east, 3 west, 4 north, 5
    // horizontal; kind 1 direct, 2 diffuse; season 1 summer, 2 winter;
    // storage class 0 none, 1 light, 2 normal, 3 heavy.
    SolarLoadDistributionPresenter(KD7module& project, Services services);

    // The direction option clicked (0..5; option 0 stands on option 5's
    // spot and selects the horizontal direction too).
    void ChooseDirection(int option);
    int Direction() const { return direction_; }
    void ChooseStorage(int storageClass);
    int Storage() const { return storage_; }

    // A shown cell of the chosen direction and class, as text.
    std::string Cell(int kind, int season, int band) const;
    // A typed cell: a whole per cent 0..100 (point or comma; rounded; empty
    // is 0). Anything else is a message and the working table keeps its
    // value.
    bool SetCell(int kind, int season, int band, const std::string& text);
    std::string StoreFactorText() const;
    // The storage factor of the chosen class and direction; `allDirections`
    // ("Riktningar lika") writes it into every direction of the class. A
    // text that is no number is a message.
    bool SetStoreFactor(const std::string& text, bool allDirections = false);

    // "Återställ standard värden": the standard table and factors into the
    // working copies.
    void Reset();
    // "Lägg in värden motsvarande äldre algoritm": the earlier fixed day
    // shares into every direction, season and band of the working table.
    void LoadOld();
    // The earlier fixed day share of the chosen class and direction,
    // "Orginal, solens del på dagtid = NN %".
    std::string OldValueText() const;

    // The storage class the building's heat-storage figure chooses.
    static int StorageClassOf(float maxStoreEffekt);
    // The class the calculation applies in the chosen direction: none when
    // more than half the radiation falls on internal shading.
    int AppliedClass() const;
    // "Andel av sol = NN%" of direction 1..5.
    std::string ShareText(int direction) const;
    float SunArea(int direction) const { return sunArea_.at(static_cast<std::size_t>(direction)); }
    // Radiation sums of the chosen direction in kWh/m2: 1 direct and 2
    // diffuse over the warmest fifth of the year, 3 and 4 over the coldest.
    double InSolSum(int i) const { return inSol_.at(static_cast<std::size_t>(i)); }
    // The latitude of the site (the marker beside the band rows).
    double Latitude() const;

    // Text n of the language, or `builtIn`.
    std::string Text(int n, std::string_view builtIn) const { return TextOrDefault(s_.text, n, builtIn); }

    // OK: the working copies into the project, then one calculation.
    void Commit();

    const SolarLoadTable& Table() const { return table_; }
    const SolarMoveFactorTable& StoreFactors() const { return factor_; }

private:
    void Radiation();

    KD7module& p_;
    Services s_;
    SolarLoadTable table_;
    SolarMoveFactorTable factor_;
    // Set when the project carries no distribution and the window shows the
    // standard one; an OK that leaves it as shown keeps the project without one.
    bool showsStandard_ = false;
    int direction_ = 1;
    int storage_ = 0;
    std::array<float, 6> sunArea_{};
    std::array<double, 5> inSol_{};
};

// The sun-path check: day number and latitude in, the altitude of the sun
// step by step through the day and the sums inside and outside 8:00-18:00.
namespace SunPath {

// Solar declination in degrees for day number n of the year.
double Declination(int n);
// The sine of the sun's altitude from a = sin(lat) sin(decl), b = cos(decl)
// cos(lat) and c = cos(hour angle); 0 while the sun is below the horizon.
double SolarAltitude_Light(double a, double b, double c);
// The sun's azimuth in degrees from south, west positive, from the
// declination, latitude and hour angle in degrees.
double Solar_Azimuth_Light(double declination, double latitude, double hourAngle);

struct Check {
    // Step i is the clock hour i / 10; element 240 stays 0.
    std::array<float, 241> altitude{};
    std::array<float, 241> azimuth{};
    double outside = 0;  // steps before 8:00 and after 18:00
    double inside = 0;   // 8:00 to 18:00, both included
    double maximum = 0;  // largest altitude value of the day
};
Check Calc(int day, double latitude);
// The day's steps as bars: red between 8:00 and 18:00 while the sun is up,
// blue before and after, black while it is down. A day without sun (polar
// night) draws the empty scale.
void Draw(const Check& check, DrawingSurface& surface);

// The share worksheet: 40 direct and 40 diffuse boxes (0..19 summer, 20..39
// winter, groups of five), which always hold the same texts.
struct Worksheet {
    std::array<std::string, 40> dir;
    std::array<std::string, 40> diff;
    Worksheet() {
        dir.fill("0.0");
        diff.fill("0.0");
    }
    // A box typed: both arrays take the text.
    void Set(int index, const std::string& text);
    // "set" 0..3: the winter group from the summer group with the factor
    // (1 gives 1, 0 the summer values); 4..7: the day part's share of 24
    // hours into the summer group.
    void Autoset(int index, const std::string& factorText, char decimalSign = '.');
};

}  // namespace SunPath

}  // namespace kd7
