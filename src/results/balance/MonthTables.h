#pragma once
// The month tables of the month views (`MonthValueToShow_Class`) and the
// grid model behind them (`DetailedData_Class`): 38 rows of result
// quantities and energy-supply energies for the year and the twelve months,
// the months adjusted so that every row adds up to its year value; the
// detail table's values, cell texts and header captions. Rows are shared by
// both: 0 `HeatRad`, 1 `HeatBatt`, 2 `HotWater`, 3 `TotalHeat`, 4 `HeatHX`,
// 5 `CoolMachWaterEl`, 6 `CoolMachEl`, 7 `LightPart`, 8 `AuxPart`,
// 9 `FanPart`, 10 `ExtraEl`, 11 `ElTotal`, 12 `CoolMachWater`, 13 `CoolBatt`,
// 14 `CoolTotal`, 15 `CoolHX`, 16..23 energy-supply energies, 36
// `PersonPart`, 37 `SolarPart`; the others stay 0.
#include "base/BoundedArray.h"
#include "results/ResultatClass.h"

#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;
struct ResultUnits;

// The energy-supply set as the month tables read it (`Primärenergi`):
// energy of a period, part, kind and unit slot for the year, or for a month.
class SupplyEnergySource {
public:
    virtual ~SupplyEnergySource() = default;
    virtual float Energy(int period, int part, int kind, int unit) const = 0;
    // The month share of the year energy (`EnergyMonth_CAL`).
    virtual float EnergyMonthCal(int period, int part, int kind, int unit, int month) const = 0;
    // The month energy as the year loop stored it (`EnergyMonth`).
    virtual float EnergyMonth(int period, int part, int kind, int unit, int month) const = 0;
    virtual int UnitCount() const = 0;
};

using MonthResultTable = FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>;

// What the tables read: the year set, the month sets, the energy-supply set
// and the floor area `Bv_Totalyta`. `typeTwoMonths`: the months of user-day
// type 2 were accumulated (two passes ran, each month weighted by its days
// per week), so a month is the sum of types 1 and 2.
struct MonthTableSources {
    const ResultatClass& year;
    const MonthResultTable& months;
    const SupplyEnergySource& supply;
    float floorArea = 0;
    bool typeTwoMonths = false;
};

// The result quantity of a month-table row, or null for the supply rows
// and the unused ones.
const FysikalClass* MonthRowItem(const ResultatClass& set, int row);

class MonthValueToShow_Class {
public:
    using Table = FixedArray<float, Dim<0, 37>, Dim<0, 15>, Dim<0, 2>>;

    int16_t KindNr = 0;  // energy kind of rows 20..23; `start` sets 1
    Table RawValue{};    // columns 0 year, 1..12 months, 13 sum, 14 mode, 15 factor or addend
    Table ShowValue{};   // column 0 year, 1..12 adjusted months

    // Fills and adjusts the whole table.
    void start(const MonthTableSources& src);
    void SetYEARdata(int period, int kind, const MonthTableSources& src);
    void SetMONTHdata(int period, int month, int kind, const MonthTableSources& src);
    void SumAllMonths();

    float EValTotal(int row, int period) const { return RawValue(row, 0, period); }
    float EVal1(int row, int column, int period) const { return ShowValue(row, column, period); }
    // Energy per m² × 1000 of one unit slot (0 all units in use) for the year
    // (month 0) or a month; 0 unless selector is 1..3.
    static float EVal_Spec(const MonthTableSources& src, int unit, int part, int kind, int month, int period,
                           int selector);
};

// A label of the month view as the detail table captions it.
class CaptionLabel {
public:
    virtual ~CaptionLabel() = default;
    virtual void setCaption(const std::string& text) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setFontSize(double size) = 0;
};

class DetailedData_Class {
public:
    int16_t DayPart = 0;    // 0 whole day, 1 day part, 2 night part
    int16_t Sort = 0;       // the view's unit choice
    int16_t Types = 0;      // energy kind of the supply rows
    int16_t TableType = 0;  // 0 month table, other day-part table

    float Value(int row, int column) const { return value_(row, column); }
    const std::string& Text(int row, int column) const { return text_(row, column); }
    // The cell's text as a number (`text`); an empty or non-number text is a FormatError.
    float text(int row, int column) const;
    float ET(int i, int j) const { return et_(i, j); }
    void ET(int i, int j, float v) { et_(i, j) = v; }
    void EtZero() { et_.fill(0); }

    // Header caption of a column.
    std::string HeaderCaption(int column) const;
    // "Header" or "Value" captions the label; any other type is reported.
    void SetLabel(CaptionLabel& label, std::string_view labelType, int row, int column, UserDialogs& ui) const;

    // The cell texts follow the program's energy unit (`units`) with the
    // result decimals `ResDecimals`.
    void SetValue(int period, const MonthTableSources& src, int userDay, const ResultUnits& units, int decimals);
    void SetTotalColumn(int column, int period, const MonthTableSources& src, int userDay);
    void SetColumn(int column, int period, const MonthTableSources& src, int userDay) {
        SetTotalColumn(column, period, src, userDay);
    }
    void SetRowValue(int row, const ResultUnits& units, int decimals);

private:
    FixedArray<float, Dim<0, 50>, Dim<0, 12>> value_{};
    FixedArray<std::string, Dim<0, 50>, Dim<0, 12>> text_{};
    FixedArray<float, Dim<0, 5>, Dim<0, 12>> et_{};
};

}  // namespace kd7
