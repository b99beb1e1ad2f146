/*
 * Fills the month tables from the year set, the month sets and the supply energies. One class
 * keeps raw and shown values per row, column and day part: column 0 holds the year, 1 to 12 the
 * months, 13 their sum, 14 whether they were scaled and 15 the correction. Its months are
 * corrected so that they add up to the year. The other class fills a numeric table first and then
 * formats cell texts from it, which labels and number reads use afterwards. Both share the row
 * numbering below, with result items in rows 0 to 15, 36 and 37 and supply energies in 16 to 23.
 */
#include "results/balance/MonthTables.h"

#include "base/NumberFormats.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "results/ResultUnits.h"

#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

// The result rows, in the order they are filled.
constexpr int kResultRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 36, 37};

// (part, slot) of the supply rows 16..23; the kind is told by the caller.
struct SupplyRow {
    int part, slot;
};
// The position decides the row: entry i fills row 16 + i, so entry 5, {2, 2}, lands in row 21.
// Reordering the entries moves the values to other rows.
constexpr SupplyRow kSupplyRows[8] = {{1, 1}, {2, 1}, {3, 1}, {0, 1}, {1, 2}, {2, 2}, {3, 2}, {0, 2}};

// The area must not be 0, as the float division would then give infinity or NaN without raising an
// error.
float PerFloor(float energy, float area) { return energy / area * 1000; }

}  // namespace

// Gives null for a row without a result item, such as the supply rows. The fill loops dereference
// the result unchecked, so a row added to kResultRows needs a case here too.
const FysikalClass* MonthRowItem(const ResultatClass& s, int row) {
    switch (row) {
        case 0: return s.HeatRad();
        case 1: return s.HeatBatt();
        case 2: return s.HotWater();
        case 3: return s.TotalHeat();
        case 4: return s.HeatHX();
        case 5: return s.CoolMachWaterEl();
        case 6: return s.CoolMachEl();
        case 7: return s.LightPart();
        case 8: return s.AuxPart();
        case 9: return s.FanPart();
        case 10: return s.ExtraEl();
        case 11: return s.ElTotal();
        case 12: return s.CoolMachWater();
        case 13: return s.CoolBatt();
        case 14: return s.CoolTotal();
        case 15: return s.CoolHX();
        case 36: return s.PersonPart();
        case 37: return s.SolarPart();
        default: return nullptr;
    }
}

// The year and the months must be filled before the summing, which reads both to derive the
// correction.
void MonthValueToShow_Class::start(const MonthTableSources& src) {
    KindNr = 1;
    for (int p = 0; p <= 2; ++p) SetYEARdata(p, KindNr, src);
    for (int m = 1; m <= 12; ++m)
        for (int p = 0; p <= 2; ++p) SetMONTHdata(p, m, KindNr, src);
    SumAllMonths();
}

void MonthValueToShow_Class::SetYEARdata(int p, int K, const MonthTableSources& src) {
    for (int row : kResultRows) RawValue(row, 0, p) = MonthRowItem(src.year, row)->Ene(p);
    for (int i = 0; i < 8; ++i) {
        // The first four supply rows are fixed to kind 2; only the last four follow the kind
        // passed in.
        const int kind = i < 4 ? 2 : K;
        RawValue(16 + i, 0, p) =
            PerFloor(src.supply.Energy(p, kSupplyRows[i].part, kind, kSupplyRows[i].slot), src.floorArea);
    }
}

void MonthValueToShow_Class::SetMONTHdata(int p, int m, int K, const MonthTableSources& src) {
    for (int row : kResultRows) {
        float v = MonthRowItem(src.months(1, m), row)->Ene(p);
        // The second day type is added only to the result items; the supply energies below take no
        // day type and are read once.
        if (src.typeTwoMonths) v += MonthRowItem(src.months(2, m), row)->Ene(p);
        RawValue(row, m, p) = v;
    }
    for (int i = 0; i < 8; ++i) {
        const int kind = i < 4 ? 2 : K;
        RawValue(16 + i, m, p) = PerFloor(
            src.supply.EnergyMonthCal(p, kSupplyRows[i].part, kind, kSupplyRows[i].slot, m), src.floorArea);
    }
}

// Where the months have a sum, each is multiplied by year / sum: a year of 120 against a sum of
// 100 gives 1.2, so a month of 10 shows 12. Where the sum is practically 0, a twelfth of the year
// is added to each month instead, so a year of 24 over empty months shows 2 in each.
void MonthValueToShow_Class::SumAllMonths() {
    for (int p = 0; p <= 2; ++p) {
        for (int r = 0; r <= 37; ++r) {
            RawValue(r, 13, p) = 0;
            for (int m = 1; m <= 12; ++m) RawValue(r, 13, p) += RawValue(r, m, p);
            const float S = RawValue(r, 13, p);
            // Keeps the division below away from a sum at or near 0.
            const bool scaled = std::fabs(S) > 1e-5f;
            RawValue(r, 14, p) = scaled ? 1.0f : 0.0f;
            RawValue(r, 15, p) = scaled ? RawValue(r, 0, p) / S : RawValue(r, 0, p) / 12;
            for (int m = 1; m <= 12; ++m) {
                ShowValue(r, m, p) = scaled ? RawValue(r, m, p) * RawValue(r, 15, p) : RawValue(r, m, p) + RawValue(r, 15, p);
                // Row 3 is rebuilt from the shown rows 0 to 2, since each row has its own factor
                // and a separately scaled total could differ from its parts. This relies on r
                // ascending, so that those rows are already done.
                if (r == 3) ShowValue(3, m, p) = ShowValue(1, m, p) + ShowValue(0, m, p) + ShowValue(2, m, p);
            }
            ShowValue(r, 0, p) = RawValue(r, 0, p);
            if (r == 3) ShowValue(3, 0, p) = ShowValue(1, 0, p) + ShowValue(0, 0, p) + ShowValue(2, 0, p);
        }
    }
}

// Unit 0 sums units 1 to UnitCount(), and month 0 reads the whole-period energy instead of a
// calendar month. A selector outside 1 to 3 gives 0 whatever the energy.
float MonthValueToShow_Class::EVal_Spec(const MonthTableSources& src, int unit, int part, int kind, int month,
                                        int period, int selector) {
    auto one = [&](int u) {
        return month == 0 ? src.supply.Energy(period, part, kind, u)
                          : src.supply.EnergyMonthCal(period, part, kind, u, month);
    };
    float sum = 0;
    if (unit == 0) {
        for (int u = 1; u <= src.supply.UnitCount(); ++u) sum += one(u);
    } else {
        sum = one(unit);
    }
    return selector >= 1 && selector <= 3 ? PerFloor(sum, src.floorArea) : 0.0f;
}

// ---- the detail table ----

float DetailedData_Class::text(int row, int column) const {
    const std::string& t = text_(row, column);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Only a text that does not begin with a number throws; anything after the leading number is
    // ignored, so "12 x" reads as 12.
    if (t.empty() || end == t.c_str()) throw WordedFormatError(11252, "Type mismatch");
    return static_cast<float>(v);
}

std::string DetailedData_Class::HeaderCaption(int column) const {
    static constexpr std::string_view months[] = {"Total", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                                  "Jul",   "Aug", "Sep", "Okt", "Nov", "Dec"};
    static constexpr std::string_view dayParts[] = {"Total",      "Total Dag",  "Total Natt",
                                                    "Total Vardag", "Vardag Dag", "Vardag Natt",
                                                    "Total Helg", "Helg Dag",   "Helg Natt"};
    if (TableType == 0) return std::string(column >= 0 && column <= 12 ? months[column] : "Unknown");
    return std::string(column >= 0 && column <= 8 ? dayParts[column] : "Unknown");
}

void DetailedData_Class::SetLabel(CaptionLabel& label, std::string_view labelType, int row, int column,
                                  UserDialogs& ui) const {
    if (labelType == "Header") {
        label.setCaption(HeaderCaption(column));
    } else if (labelType == "Value") {
        label.setCaption(text_(row, column));
    } else {
        ui.message("Calling function DetailedData_Class:SetLabel with variable LabelType=" + std::string(labelType) +
                   " select between Header,Footer and Sort");
        // An unknown label type leaves the label's caption, visibility and font as they were.
        return;
    }
    // Outside table type 0 there are only nine day-part headings, 0 to 8, so labels further right
    // are hidden.
    label.setVisible(TableType == 0 || column <= 8);
    label.setFontSize(TableType == 0 ? 8 : 6);
}

// Unlike the year and month filling above, all eight supply rows here use the one kind in Types.
void DetailedData_Class::SetTotalColumn(int c, int p, const MonthTableSources& src, int userDay) {
    if (TableType != 0 && TableType != 1) return;
    const ResultatClass& set = src.months(userDay, c);
    for (int row : kResultRows) value_(row, c) = MonthRowItem(set, row)->Ene(p);
    for (int i = 0; i < 8; ++i)
        value_(16 + i, c) = PerFloor(src.supply.EnergyMonth(p, kSupplyRows[i].part, Types, kSupplyRows[i].slot, c),
                                     src.floorArea);
}

// All columns are filled before any text is made, because row 11's text also needs rows 5 and 6.
// The supply rows get values but no text here.
void DetailedData_Class::SetValue(int p, const MonthTableSources& src, int userDay, const ResultUnits& units,
                                  int decimals) {
    SetTotalColumn(0, p, src, userDay);
    for (int c = 1; c <= 12; ++c) SetColumn(c, p, src, userDay);
    for (int row : kResultRows) SetRowValue(row, units, decimals);
}

void DetailedData_Class::SetRowValue(int r, const ResultUnits& units, int decimals) {
    for (int c = 0; c <= 12; ++c) {
        // The cells show the filled values of the same row, in the program's
        // energy unit; the cooling-machine electricity is counted apart from
        // the total electricity.
        float v = value_(r, c);
        if (r == 5 || r == 6) v = 0;
        // Subtracts the stored values, not the zeros shown in rows 5 and 6: a total of 30 with 4
        // and 6 shows 20. value_ stays unchanged, so formatting again gives the same result.
        if (r == 11) v = value_(11, c) - value_(5, c) - value_(6, c);
        text_(r, c) = FormatDecimals(decimals, EnergyInUnit(units, v), 0, 40);
    }
}

}  // namespace kd7
