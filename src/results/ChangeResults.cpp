/*
 * Turns a result set into rows of text for editing and writes edited rows back into it. The row
 * number ties everything together: ItemOf finds the quantity, RowText and RowTextNumber its name,
 * and ShownRows gives the order. Rows scales and formats through Stra, and ReadTable undoes this
 * through Number. ShowMode and the area text are read anew at each call, so a change to either
 * takes effect on the next one.
 */
#include "results/ChangeResults.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {

// The gaps 5, 13 and 18 and any unknown row give null. Rows uses the result without a test, so
// each number in ShownRows needs a case here.
FysikalClass* ItemOf(ResultatClass& s, int row) {
    switch (row) {
    case 0: return s.HeatRad().get();
    case 1: return s.HeatBatt().get();
    case 2: return s.HotWater().get();
    case 3: return s.TotalHeat().get();
    case 4: return s.HeatHX().get();
    case 6: return s.CoolMachWaterEl().get();
    case 7: return s.CoolMachEl().get();
    case 8: return s.LightPart().get();
    case 9: return s.AuxPart().get();
    case 10: return s.FanPart().get();
    case 11: return s.ExtraEl().get();
    case 12: return s.ElTotal().get();
    case 14: return s.CoolMachWater().get();
    case 15: return s.CoolBatt().get();
    case 16: return s.CoolTotal().get();
    case 17: return s.CoolHX().get();
    case 19: return s.BuildingHeat().get();
    case 20: return s.BuildingCool().get();
    default: return nullptr;
    }
}

}  // namespace

const std::vector<int>& ChangeResultsTable::ShownRows() {
    // Built once on the first call, so the returned reference stays valid afterwards.
    static const std::vector<int> rows = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20};
    return rows;
}

const char* ChangeResultsTable::RowText(int row) {
    switch (row) {
    case 0: return "Värme radiatorer";
    case 1: return "Värme Värmebatt";
    case 2: return "Tappvarmvatten";
    case 3: return "Värme total";
    case 4: return "Värme återvinning";
    case 6: return "El kylmaskiner vattenkrets";
    case 7: return "El kylmaskiner allmänn";
    case 8: return "El belysning";
    case 9: return "El maskiner";
    case 10: return "El fläktar";
    case 11: return "Extra el";
    case 12: return "El total";
    case 14: return "Kyla vattenkrets";
    case 15: return "Kyla kylbatt";
    case 16: return "Kyla total";
    case 17: return "Kyla återvinning";
    case 19: return "Byggnadesn nettobehov värmebehov";
    case 20: return "Byggnadens nettobehov kylbehov";
    default: return "";
    }
}

// Must cover the same rows as RowText; a row added to one needs its case in the other.
int ChangeResultsTable::RowTextNumber(int row) {
    switch (row) {
    case 0: return 12899;
    case 1: return 12900;
    case 2: return 818;
    case 3: return 12901;
    case 4: return 12902;
    case 6: return 12903;
    case 7: return 12904;
    case 8: return 12905;
    case 9: return 12906;
    case 10: return 12907;
    case 11: return 7279;
    case 12: return 12908;
    case 14: return 10373;
    case 15: return 12909;
    case 16: return 12910;
    case 17: return 12911;
    case 19: return 12912;
    case 20: return 12913;
    default: return 0;
    }
}

ChangeResultsTable::ChangeResultsTable(ResultatClass& result, float floorArea, char decimalSign)
    : result_(result), sign_(decimalSign) {
    char buf[64];
    // %g keeps six significant digits, so 1234.567 becomes "1234.57". Later calculations take the
    // area from this text, not from the float.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(floorArea));
    area = buf;
}

std::string ChangeResultsTable::Stra(int n, double value, char decimalSign) {
    static constexpr double factor[] = {0.001, 1, 0.000001, 0.001, 1};
    if (n < 0 || n > 4) return "XXX";
    char buf[64];
    // With n = 0, 12345.6 Wh/m² becomes 12.3456 and prints as "12.346".
    std::snprintf(buf, sizeof buf, "%.3f", value * factor[n]);
    std::string s = buf;
    // A small negative value such as -0.0003 rounds to "-0.000"; the sign is dropped here. This
    // must come before the decimal sign is replaced, since the comparison expects a point.
    if (s == "-0.000") s = "0.000";
    for (char& c : s)
        if (c == '.') c = decimalSign;
    return s;
}

double ChangeResultsTable::Number(const std::string& text) {
    std::string s = text;
    // Accepts a comma or a point, whatever sign the table was made with.
    for (char& c : s)
        if (c == ',') c = '.';
    const char* begin = s.c_str();
    while (*begin == ' ') ++begin;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // No leading number, as in an empty cell, gives 0, and so does "inf" or "nan". Text after the
    // number is ignored: "12,5 kWh" gives 12.5.
    return end == begin || !std::isfinite(v) ? 0.0 : v;
}

std::vector<ChangeResultsRow> ChangeResultsTable::Rows() const {
    std::vector<ChangeResultsRow> out;
    const double A = Number(area);
    // Columns run day, night, total, while the items keep the total in period 0.
    static constexpr int period[3] = {1, 2, 0};
    for (int row : ShownRows()) {
        const FysikalClass* item = ItemOf(result_, row);
        ChangeResultsRow r;
        r.row = row;
        r.text = RowText(row);
        for (std::size_t k = 0; k < 3; ++k) {
            const int p = period[k];
            // Any mode other than 1 or 2 leaves the six cells empty.
            if (ShowMode == 1) {
                r.energy[k] = Stra(0, item->Ene(p), sign_);
                r.power[k] = Stra(1, item->MaxEff(p), sign_);
            } else if (ShowMode == 2) {
                // 50000 Wh/m² on 200 m² is 10000000 Wh, shown as "10.000" MWh.
                r.energy[k] = Stra(2, item->Ene(p) * A, sign_);
                r.power[k] = Stra(3, item->MaxEff(p) * A, sign_);
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

ChangeResultsTable::Read ChangeResultsTable::ReadTable(const std::vector<ChangeResultsRow>& shown, float& floorArea) {
    // Both refusals come before the first write, so the set and floorArea stay untouched. Only
    // ShowMode is tested, so the rows passed in must hold per-m² values.
    if (ShowMode != 1) return Read::WholeBuilding;
    // Every value is per m² of this area: without one nothing can be kept.
    const double a = Number(area);
    if (!(a > 0)) return Read::BadArea;
    static constexpr int period[3] = {1, 2, 0};
    for (const ChangeResultsRow& r : shown) {
        FysikalClass* item = ItemOf(result_, r.row);
        if (!item) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            // Times 1000 undoes Stra's factor 0.001. The cell holds three decimals, so 12345.6
            // shown as "12.346" comes back as 12346 even if nobody edited it. The total is taken
            // from its own cell, not summed from day and night.
            item->Ene(period[k], Number(r.energy[k]) * 1000);
            item->MaxEff(period[k], Number(r.power[k]));
        }
    }
    floorArea = static_cast<float>(a);
    return Read::Done;
}

}  // namespace kd7
