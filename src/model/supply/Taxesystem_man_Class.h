#pragma once
// The manual district-heating tariff of a price object: an energy fee per
// period of the year, up to twelve power levels (upper limit, power fee per
// kW, fixed fee), extra costs or bonuses on a return-temperature condition,
// and the substation data a return temperature is estimated from. Its cost
// routines price a unit's year on the season-and-level tables.
//
// The power tariff `Taxesystem_Class` is the same model under its own name
// (the price object's first tariff); both file the same 194-byte record and
// the same tariff text.
//
// Kept inside its price object, so it holds no reference back to it: the
// owner is the object it is a member of, and a copy needs no re-pointing.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "model/supply/StringCells.h"
#include "model/supply/TouchedSpanTable.h"
#include "platform/BinaryIO.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kd7 {

// What `Calc` reads of one unit's year (the unit number and the class come
// with each call; classes −100..100 °C, months 1..12).
struct TariffYearData {
    // kW the unit takes by day and by night at class t (its three heat parts summed).
    std::function<float(int unit, int t)> dayPower, nightPower;
    // Hours of class t in the day and in the night part.
    std::function<float(int t)> dayHours, nightHours;
    // Share of class t's hours that falls in month m.
    std::function<float(int m, int t)> share;
    bool twoDayTypes = false;
    // Days per week of user-day type 1 and 2 (the project's, 5 and 2 new).
    double workdays = 5.0, otherDays = 2.0;
};

class Taxesystem_man_Class {
public:
    Taxesystem_man_Class() {
        SetStandard();
        FavoritAntal = 0;
    }

    // 0 highest daily-average power of the year, 1 highest of day and night power.
    std::int16_t EffektberäkningsTyp = 0;
    std::string Namn;
    std::string Filnamn;
    std::int16_t EffektNivå = 0;
    float FastKostnad = 0;
    float EffektKostnad = 0;
    float EnergiKostnad = 0;
    // 1 one period, 2 summer/winter, 3 three periods, 4 twelve months.
    std::int16_t EnergiUpplösning = 2;
    std::int16_t EffektNivåer = 5;
    std::int16_t ExtraAntal = 2;
    float TotalKostnad = 0;
    float HögstaEffekt = 0;
    float ÅrsEnergi = 0;
    float MånadsEnergiSumma = 0;
    std::int16_t FavoritAntal = 0;
    float VärmeKapacitet = 4171;
    float ReturFaktor = 0;
    float DimensioneradEffekt = 45;
    float DimensioneratFlöde = 0.18f;
    float DimensioneradReturtemp = 43;
    std::int16_t FramledningsUppdelning = 0;

    float& Framledningstemp(int i) { return framledningstemp_(i); }
    float Framledningstemp(int i) const { return framledningstemp_(i); }

    // The vocabulary of the extra costs: each accessor's highest index, and
    // its texts ("Okänt(n)" outside it).
    static std::int16_t VillkårsEnhetAntal() { return 1; }
    static std::string VillkårsEnhet(int i);
    static std::int16_t VillkårJämförelseAntal() { return 2; }
    static std::string VillkårJämförelse(int i);
    static std::int16_t VillkårSortAntal() { return 1; }
    static std::string VillkårSort(int i);
    static std::int16_t ÅtgärdAntal() { return 2; }
    static std::string Åtgärd(int i);
    static std::int16_t ÅtgärdSortAntal() { return 1; }
    static std::string ÅtgärdSort(int i);

    // Attribute 0..12 of extra 0..255 (1..7 meaningful) and its name.
    float& ExtraEnergi(int attribute, int extra) { return extraEnergi_(extra, attribute); }
    float ExtraEnergi(int attribute, int extra) const { return extraEnergi_(extra, attribute); }
    std::string& ExtraEnergiNamn(int extra) { return extraNamn_(extra); }
    const std::string& ExtraEnergiNamn(int extra) const { return extraNamn_(extra); }

    // The names the program gives extra costs (the standard tariff's two and
    // one just added) are held and filed as built in, whatever the language
    // they were shown in, so a tariff written in one language reads as the
    // given name in the other. Shown: a given name in the language of
    // `texts`, any other name as it stands.
    static std::string ShownExtraName(const std::string& held, const Texts& texts);
    // Held: a given name shown in the language of `texts` (or as built in)
    // becomes the built-in one; a name of the user's own stays as typed.
    static std::string HeldExtraName(const std::string& shown, const Texts& texts);
    // The standard tariff's name likewise: held and filed as built in, shown
    // in the language; any other tariff name is the user's and stays.
    static std::string ShownTariffName(const std::string& held, const Texts& texts);
    static std::string HeldTariffName(const std::string& shown, const Texts& texts);

    // 1, 2, 3 or 12 periods (0 for a resolution it does not know).
    std::int16_t EnergiVal() const;
    void SetEnergiVal(std::int16_t periods);
    std::int16_t EffektVal() const { return static_cast<std::int16_t>(EffektNivåer - 1); }
    void SetEffektVal(std::int16_t v) { EffektNivåer = static_cast<std::int16_t>(v + 1); }

    // Energy fee of period 1..12 (part 0 of the energy-fee table), kr/kWh.
    float& Energiavgift(int period) { return energiavgift_(0, period); }
    float Energiavgift(int period) const { return energiavgift_(0, period); }
    // The extra cost (0 none) of period 1..12; read as a whole number.
    std::int16_t Energiavgift_Extra(int period) const;
    void SetEnergiavgift_Extra(int period, std::int16_t extra) { extraOfPeriod_(period) = extra; }
    float& Effektavgift(int level) { return effektavgift_(level); }
    float Effektavgift(int level) const { return effektavgift_(level); }
    float& Fastavgift(int level) { return fastavgift_(level); }
    float Fastavgift(int level) const { return fastavgift_(level); }
    // Upper power limit of level 1..12, kW; zero or below is unlimited.
    float& MaxEffekt(int level) { return maxEffekt_(level); }
    float MaxEffekt(int level) const { return maxEffekt_(level); }
    float MånadsEnergi(int month) const { return månadsEnergi_(month); }
    const std::string& FavoritNamn(int i) const { return favoritNamn_(i); }
    std::string& FavoritNamn(int i) { return favoritNamn_(i); }
    // Part 0..4, row 1..12 of the energy-fee table.
    float& EnergyFee(int part, int row) { return energiavgift_(part, row); }
    float EnergyFee(int part, int row) const { return energiavgift_(part, row); }

    // The built-in standard tariff; fields it does not name keep their values.
    void SetStandard();
    // Estimated return temperature at a power (kW).
    float Returtemperatur(float powerKW) const;
    // The level (1..5) a power falls in: the first of levels 1..4 whose limit is above it.
    std::int16_t PowerLevel(float powerKW) const;
    // Energy price of month 1..12: the fee of the period the month falls in
    // under `EnergiUpplösning` (the level only matters without a resolution).
    float MonthPrice(int month, int level) const;

    // The yearly cost of an energy quantity (kWh) at a power (kW).
    float ManCalc(float powerKW, float energyKWh);
    // The unit's yearly cost, called once per user-day type (1, then 2 when
    // the calculation has two).
    void Calc(std::int16_t unit, std::int16_t dayType, const TariffYearData& year);
    // A text report of the last calculation (lines joined by CR, items by tab).
    std::string CopyData() const;

    // The 194-byte binary record: rows 1..12 (energy fee, power fee, fixed
    // fee, limit), then the power-calculation choice.
    void StoreBin(BinaryWriter& out) const;
    void LoadBin(BinaryReader& in);

    // Kind 1 energy-fee table (part 1..5, row), 2 power fee, 3 fixed fee, 4 limit; else 0.
    float Data(int kind, int part, int row) const;

    // The energy fees, levels and power-calculation choice; nothing else.
    void CopyOf(const Taxesystem_man_Class& other);

    // The tariff text (UTF-8 here; the files hold Windows-1252, see TariffFiles.h).
    std::string SaveTextFile() const;
    // Reads the whole text, checks it, then applies it: a line without ">",
    // a line with too few or too many values, or a count beyond its table
    // throws FormatError and changes nothing. Unknown tags are skipped.
    void LoadTextFile(std::string_view text);

    bool operator==(const Taxesystem_man_Class&) const = default;

private:
    FixedArray<float, Dim<0, 4>, Dim<1, 12>> energiavgift_{};
    FixedArray<float, Dim<1, 12>> extraOfPeriod_{};
    FixedArray<float, Dim<1, 12>> effektavgift_{};
    FixedArray<float, Dim<1, 12>> fastavgift_{};
    FixedArray<float, Dim<1, 12>> maxEffekt_{};
    FixedArray<float, Dim<0, 12>> månadsEnergi_{};
    // A tariff holds a few extra costs of the 256 places: a copy (a unit's
    // run copy holds four tariffs) moves only the extras written and passes
    // over the names empty on both sides.
    // (extra, attribute): the few extras written lie side by side.
    TouchedSpanTable<float, 0, Dim<0, 255>, Dim<0, 12>> extraEnergi_{};
    StringCells<Dim<0, 255>> extraNamn_{};
    StringCells<Dim<1, 15>> favoritNamn_{};
    FixedArray<float, Dim<0, 12>> framledningstemp_{};
};

// The power tariff of a price object (its `Taxa`, used when `TaxeSystem` is
// 1): the manual tariff's model, cost routines, record and text.
class Taxesystem_Class : public Taxesystem_man_Class {
public:
    bool operator==(const Taxesystem_Class&) const = default;
};

// The name of the built-in standard tariff.
inline constexpr std::string_view kStandardTariffName = "Standardtaxa fjärrvärme";
// The built-in name of an extra cost just added in the tariff editor.
inline constexpr std::string_view kNewExtraName = "Ny extra kostnad";

}  // namespace kd7
