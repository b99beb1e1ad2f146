/*
 * Turns an analysis into two kinds of output: a workbook of four sheets and a tagged text file.
 * For the workbook, ExportTablesOf reads the positions into an AnalysisExportTables with headings,
 * figures and marks for cells without a figure, and WriteAnalysisWorkbook lays those tables out
 * without going back to the analysis. The text file skips the tables: BelokText reads the analysis
 * directly and passes one growing string through helpers that append to it, so the order of the
 * calls is the order of the file. WriteBelokFile then changes the encoding and stores the result.
 * Both paths read their figures through Row, Measures and LifeOf, which turn numbers out of range
 * into 0.
 */
#include "analysis/AnalysisExport.h"
#include "analysis/MeasureRanking.h"

#include "analysis/AnalysisResultList.h"
#include "base/NumberFormats.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/XlsxWorkbook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {

using P = TotalAnalysPosition;

// The clamped count is what the loops and index checks below rely on: a negative stored count
// gives 0, and one above kMaxMeasures gives kMaxMeasures.
int Measures(const TotalAnalysClass& a) { return std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures); }
// A position outside 0..kMaxPosition reads as 0, so callers may pass one freely. The row j is not
// checked: a negative j would become a huge index in the cast, so it must be ruled out before the
// call, as GroupBlock does.
float Row(const TotalAnalysClass& a, P::RowTable t, int j, int i) {
    return i >= 0 && i <= TotalAnalysClass::kMaxPosition ? a.Position(i).rows[static_cast<std::size_t>(j)][t] : 0.0f;
}

// The years of a measure's service-life class; the building without
// measures (0) has a new measure's class.
float LifeOf(const TotalAnalysClass& a, int measure) {
    // Measure 0 passes this test on purpose and takes its class from a default-constructed measure
    // below. A negative number, or one above the count, has a life of 0 years.
    if (measure < 0 || measure > Measures(a)) return 0;
    const int k = measure == 0 ? TotalAnalysÅtgärdClass().Brukstid : a.Åtgärd(measure).Brukstid;
    // The class number comes from stored data, so it is held to 0..255 before the lookup; outside
    // that range the life is 0.
    return k >= 0 && k <= 255 ? a.BrukstidsTid(k) : 0.0f;
}

// The leading whole number of a text, 0 when it has none.
int LeadingNumber(const std::string& s) {
    // Blanks are skipped, but not tabs or other white space.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    // The cast matters: isdigit is undefined for a negative char, which a byte of a UTF-8 letter
    // can be. A sign without digits passes this test, and atoi then makes it 0.
    if (i >= s.size() || !(std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+')) return 0;
    // Reading stops at the first character that is no digit, so "12 b" gives 12.
    return std::atoi(s.c_str() + i);
}

// The decimals the sheets show their energies and costs at (E3:Z99).
constexpr int kSheetDecimals = 1;

// One carrier's bought figure and saving over the positions 0..R, one
// version (energy or cost). A saving counted from the position before is
// the difference of the two figures as the sheet shows them; where the
// figures' own roundings do not give it at every position, the cells
// store the figures as shown (the results their own rounding, the savings
// those differences), so that a reader subtracting the cells, on paper or
// by formula, gets the saving the sheet shows. Else each keeps its value.
void ShowDifferences(std::vector<float>& result, std::vector<float>& saving) {
    // Both helpers work in whole tenths, so that the comparison and the subtraction are exact:
    // 12.3 is held as 123, and value turns 123 back into 12.3.
    auto shown = [](float v) { return ShownLastDigits(v, kSheetDecimals, kSingleDigits); };
    // The division is done in double and rounded to float once, which gives the float nearest to
    // the decimal number.
    auto value = [](long long digits) { return static_cast<float>(static_cast<double>(digits) / 10.0); };
    // Example: the figures 10.04 and 5.06 with a counted saving of 4.98 are shown as 10.0, 5.1 and
    // 5.0. In tenths 100 - 51 is 49, not 50, so the cells get 10.0, 5.1 and 4.9 instead.
    bool addsUp = true;
    // Starts at 1 because position 0 has none before it. With a single position nothing is
    // compared and both vectors stay as they are. The two vectors must be of equal length.
    for (std::size_t m = 1; m < result.size(); ++m)
        if (IsSavingBetween(saving[m], result[m - 1], result[m]))
            addsUp = addsUp && shown(saving[m]) == shown(result[m - 1]) - shown(result[m]);
    // One mismatch is enough to rewrite the whole carrier; without one, the unrounded values stay
    // in the cells.
    if (addsUp) return;
    // The tenths are collected apart from the results because the next loop still calls
    // IsSavingBetween with the unrounded figures. Rounding the results in place first could change
    // which savings count as differences.
    std::vector<long long> digits(result.size());
    for (std::size_t m = 0; m < result.size(); ++m) digits[m] = shown(result[m]);
    for (std::size_t m = 1; m < result.size(); ++m)
        saving[m] = IsSavingBetween(saving[m], result[m - 1], result[m]) ? value(digits[m - 1] - digits[m])
                                                                          : value(shown(saving[m]));
    // Comes last, once no test needs the unrounded results any more.
    for (std::size_t m = 0; m < result.size(); ++m) result[m] = value(digits[m]);
}

}  // namespace

namespace {

// The two sheets' column heads: energies, and the same as costs.
void ExportHeadings(AnalysisExportTables& t, const Texts& texts) {
    // The index is the sheet's column number, so entry 0 is a placeholder and the order must match
    // the column numbers used when the rows are filled.
    const char* energy[kExportColumns] = {"",
                                          "Åtgärd nr",
                                          "Namn",
                                          "Livslängd [År]",
                                          "Investering [kr]",
                                          "Köpt fjärrvärme [kWh]",
                                          "Besparing fjärrvärme [kWh]",
                                          "Köpt el till uppvärming [kWh]",
                                          "Besparing el till uppvärmning [kWh]",
                                          "Köpt el till kylkompressor [kWh]",
                                          "Besparing el till kylkompressor [kWh]",
                                          "Köpt el till övrigt [kWh]",
                                          "Besparing el till övrigt [kWh]",
                                          "Köpt annat bränsle [kWh]",
                                          "Besparing annat bränsle [kWh]",
                                          "Annat bränsle, bränslenummer",
                                          "Köpt fjärrkyla [kWh]",
                                          "Internränta för åtgärd [%]",
                                          "Internränta för paket [%]",
                                          "Um [W/m²·°C]",
                                          "Solfångare [kWh]",
                                          "Solceller [kWh]"};
    // Apart from the three columns singled out below, the text number is 12529 plus the column:
    // column 5 looks up 12534.
    for (int c = 0; c < kExportColumns; ++c) {
        // Column 15 names the other fuel's number; its old number has no text.
        const int number = c == 15 ? 21050 : c == 20 ? 21051 : c == 21 ? 21052 : 12529 + c;
        // The empty default of column 0 skips the lookup, so that heading stays empty.
        std::string h = *energy[c] ? TextOrDefault(texts, number, energy[c]) : std::string();
        // Stored before the unit is exchanged, so the energy heading keeps its kWh.
        t.H[0][static_cast<std::size_t>(c)] = h;
        // Columns 20 and 21 lie outside this range and keep kWh on the cost sheets, where their
        // figures are energies too. Column 15 is inside it, but a heading without the unit is left
        // unchanged.
        if (c >= 5 && c <= 16) {
            const auto at = h.rfind("[kWh]");
            if (at != std::string::npos) h.replace(at, 5, "[kr]");
        }
        t.H[1][static_cast<std::size_t>(c)] = h;
    }
}

}  // namespace

namespace {

// The row before the measures: the building as the run found it, with its
// own energies, costs, Um and solar figures; what only a measure has (life,
// investment, savings, rates) is none, and so is all of it before a run.
AnalysisExportRow BaseRow(const TotalAnalysClass& a, const Texts& texts) {
    // Filled from position 0. ExportTablesOf puts the same row first in both row orders.
    AnalysisExportRow row;
    row.number = kExportNoFigure;  // no measure: no measure number
    row.name = TextOrDefault(texts, 19170, "Utan åtgärder");
    // Either of these two figures being nonzero at position 0 is taken as the sign of a run.
    const bool ran = Row(a, P::EnergiResult, 0, 0) != 0 || Row(a, P::EnergiResult, 17, 0) != 0;
    // All cells start as unset and the filled ones are cleared one by one below, so the early
    // return leaves a row without figures, and savings, life, investment and rates need no
    // handling of their own.
    row.unset.fill(true);
    if (!ran) return row;
    for (int k = 0; k < 5; ++k) {
        // The steps k = 0..4 give the columns 5, 7, 9, 11 and 13, read from the table rows 11 to
        // 15. The columns between them hold savings and stay unset.
        const auto c = static_cast<std::size_t>(5 + 2 * k);
        row.energy[c] = Row(a, P::EnergiResult, 11 + k, 0);
        row.cost[c] = Row(a, P::DriftKostnad, 11 + k, 0);
        row.unset[c] = false;
    }
    row.energy[15] = row.cost[15] = Row(a, P::EnergiResult, 16, 0);
    // A fuel number of 0 or below means that there is none to show.
    row.unset[15] = row.energy[15] <= 0;
    row.energy[16] = Row(a, P::EnergiResult, 3, 0);
    row.cost[16] = Row(a, P::DriftKostnad, 3, 0);
    row.unset[16] = false;
    for (int c = 19; c <= 21; ++c) {
        // Columns 19 to 21 come from the table rows 17 to 19. The cost version takes them from the
        // energy table too, as they have no cost.
        row.energy[static_cast<std::size_t>(c)] = row.cost[static_cast<std::size_t>(c)] = Row(a, P::EnergiResult, c - 2, 0);
        row.unset[static_cast<std::size_t>(c)] = false;
    }
    return row;
}

}  // namespace

// Fills two row orders from the same positions: rows[0] by position and rows[1] by measure number.
// Everything is first gathered by position, with the sort kept as a separate list of positions, so
// both orders copy identical figures.
AnalysisExportTables ExportTablesOf(const TotalAnalysClass& a, const Texts& texts) {
    AnalysisExportTables t;
    ExportHeadings(t, texts);
    // Positions are read up to this bound, so it must not pass kMaxPosition even when there are
    // more measures than that.
    const int C = std::min(Measures(a), TotalAnalysClass::kMaxPosition);
    std::vector<int> Pm(static_cast<std::size_t>(C) + 1, 0);
    for (int i = 0; i <= C; ++i) {
        const int v = a.Position(i).ValdÅtgärd;
        if (v > 0) {
            // R ends as the last position with a chosen measure. Gaps before it keep their rows:
            // with 3, 0 and 1 chosen at positions 1 to 3, R is 3 and position 2 gets a row without
            // a measure.
            t.R = std::max(t.R, i);
            Pm[static_cast<std::size_t>(i)] = v;
        }
    }
    const int R = t.R;
    // Both are indexed by position. Entry 0 stays empty, since BaseRow supplies the first row.
    std::vector<std::string> T(static_cast<std::size_t>(R) + 1), N(static_cast<std::size_t>(R) + 1);
    for (int g = 1; g <= R; ++g) {
        const int v = Pm[static_cast<std::size_t>(g)];
        // A chosen number above the measure count must not reach a.Åtgärd, so it is shown like a
        // position without a measure. Pm still holds it, and LifeOf gives it 0 years.
        if (v > 0 && v <= Measures(a)) {
            T[static_cast<std::size_t>(g)] = std::to_string(v);
            N[static_cast<std::size_t>(g)] = ShownMeasureName(a.Åtgärd(v).Namn, texts);
        } else {
            // No measure at this position, so no measure number: the mark
            // of the other cells without a figure (its sort key is 0).
            T[static_cast<std::size_t>(g)] = kExportNoFigure;
            N[static_cast<std::size_t>(g)] = TextOrDefault(texts, 12556, "ORGINAL");
        }
    }
    // K holds the sort keys by position and O the order as positions. Only O is rearranged; K, T
    // and N stay put, so O can index all of them. Entry 0 takes no part in the sort.
    std::vector<int> K(static_cast<std::size_t>(R) + 1), O(static_cast<std::size_t>(R) + 1);
    for (int k = 0; k <= R; ++k) {
        K[static_cast<std::size_t>(k)] = LeadingNumber(T[static_cast<std::size_t>(k)]);
        O[static_cast<std::size_t>(k)] = k;
    }
    // Ascending by measure number; a row without a measure (key 0) is never passed.
    for (int k = 1; k <= R - 1;) {
        // Keys 3, 1, 2 end as 1, 2, 3, with O holding the positions 2, 3, 1. A key of 0 splits the
        // list: 3, 0, 1 stays as it is, because 3 may not move past the 0 and 0 is already below
        // 1.
        const int x = K[static_cast<std::size_t>(O[static_cast<std::size_t>(k)])];
        const int y = K[static_cast<std::size_t>(O[static_cast<std::size_t>(k + 1)])];
        if (x <= y || y <= 0) {
            ++k;
        } else {
            // After a swap the scan starts again from 1, since the smaller key may have to move
            // further up. A swap always removes one wrongly ordered pair, so the loop ends.
            std::swap(O[static_cast<std::size_t>(k)], O[static_cast<std::size_t>(k + 1)]);
            k = 1;
        }
    }
    // The carriers' figures and savings by position, as the sheets show them.
    std::array<std::array<std::vector<float>, 5>, 2> result, saved;  // [cost][carrier][position]
    // Index v is 0 for energies and 1 for costs; the carriers k = 0..4 read the table rows 11 to
    // 15.
    for (int v = 0; v < 2; ++v)
        for (int k = 0; k < 5; ++k) {
            auto& res = result[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)];
            auto& sav = saved[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)];
            for (int m = 0; m <= R; ++m) {
                res.push_back(Row(a, v ? P::DriftKostnad : P::EnergiResult, 11 + k, m));
                sav.push_back(Row(a, v ? P::Besparing : P::EnergiBesparing, 11 + k, m));
            }
            // Must run on the figures in position order, because a saving refers to the position
            // before. In measure-number order the row above may be another position, and the
            // differences would be wrong.
            ShowDifferences(res, sav);
        }
    for (int s = 0; s < 2; ++s) {
        auto& rows = t.rows[static_cast<std::size_t>(s)];
        rows.assign(static_cast<std::size_t>(R) + 1, AnalysisExportRow{});
        // Row 0 is skipped here and filled after the loop.
        for (int r = 1; r <= R; ++r) {
            // m is the position whose data this row shows: r itself in the first order, the sorted
            // position in the second. Arrays by position take m, the sheet row takes r.
            const int m = s == 0 ? r : O[static_cast<std::size_t>(r)];
            AnalysisExportRow& row = rows[static_cast<std::size_t>(r)];
            row.number = T[static_cast<std::size_t>(m)];
            row.name = N[static_cast<std::size_t>(m)];
            const P& p = a.Position(m);
            const float life = LifeOf(a, Pm[static_cast<std::size_t>(m)]);
            row.energy[3] = row.cost[3] = life;
            row.energy[4] = row.cost[4] = p.kostnad;
            // The carriers alternate in the columns: bought at 5, 7, 9, 11, 13 and the saving
            // right after each, at 6, 8, 10, 12, 14.
            for (std::size_t k = 0; k < 5; ++k) {
                const auto at = static_cast<std::size_t>(m);
                row.energy[5 + 2 * k] = result[0][k][at];
                row.energy[6 + 2 * k] = saved[0][k][at];
                row.cost[5 + 2 * k] = result[1][k][at];
                row.cost[6 + 2 * k] = saved[1][k][at];
            }
            // The other fuel's number, which has no cost: the same in both versions.
            row.energy[15] = row.cost[15] = Row(a, P::EnergiResult, 16, m);
            // This column has no saving beside it, so it is read straight from the tables and does
            // not go through ShowDifferences.
            row.energy[16] = Row(a, P::EnergiResult, 3, m);
            row.cost[16] = Row(a, P::DriftKostnad, 3, m);
            row.energy[17] = row.cost[17] = p.IntRänta;
            row.energy[18] = row.cost[18] = p.IntRäntaTot;
            // Um and the solar figures have no cost either: the cost sheets
            // show them as the energy sheets do, in their own units.
            for (int c = 19; c <= 21; ++c)
                row.energy[static_cast<std::size_t>(c)] = row.cost[static_cast<std::size_t>(c)] =
                    Row(a, P::EnergiResult, c - 2, m);
            // Markers, not figures: -999 (no other fuel, or several), an
            // investment of 999999 (a measure that may not be calculated), and
            // the rates 99999 and 9999 (a step or package without investment).
            row.unset[15] = row.energy[15] <= 0;
            row.unset[4] = p.kostnad >= 999999.0f;
            // A step that does not pay back has no rate of its own, not the search's 0.
            row.unset[17] = p.IntRänta >= 9999.0f || HasNoOwnRate(p.IntRänta, p.Lönsamhet, p.Brukstid);
            row.unset[18] = p.IntRäntaTot >= 9999.0f;
        }
        // BaseRow is the same for both orders, so the building without measures stays on top
        // whatever the sort did.
        rows[0] = BaseRow(a, texts);
    }
    return t;
}

namespace {
constexpr int kUmColumn = 19;  // S: "Um [W/m²·°C]"
}  // namespace

// Sheets 0 and 1 hold energies, by position and by measure number; sheets 2 and 3 hold costs in
// the same two orders. The sheet number modulo 2 picks the order, and 2 or more picks the costs.
void WriteAnalysisWorkbook(const AnalysisExportTables& t, const std::filesystem::path& file, const Texts& texts) {
    XlsxWorkbook wb;
    for (int sheet = 0; sheet < 4; ++sheet) {
        const std::string name = TextOrDefault(texts, 12552 + sheet, kWorkbookSheets[sheet]);
        // The first sheet is renamed rather than added; the cell calls take no sheet argument, so
        // a sheet must be set up before its cells are written.
        if (sheet == 0) wb.SheetName(name);
        else wb.AddSheet(name);
        const bool cost = sheet >= 2;
        const auto& rows = t.rows[static_cast<std::size_t>(sheet % 2)];
        // E3:Z99 shows one decimal, the headings and empty cells too; the
        // mean U-value (column S) shows the three decimals the program gives
        // it everywhere (0.223, never 0.2).
        auto style = [](int row, int column) {
            if (column == kUmColumn && row >= 4 && row <= 99) return XlsxWorkbook::Style::ThreeDecimals;
            return row >= 3 && row <= 99 && column >= 5 && column <= 26 ? XlsxWorkbook::Style::OneDecimal
                                                                         : XlsxWorkbook::Style::Plain;
        };
        // Sized so that sheet rows up to 99 and columns up to 26 index it directly, without an
        // offset.
        std::vector<std::vector<bool>> filled(100, std::vector<bool>(27, false));
        for (int c = 1; c < kExportColumns; ++c) {
            wb.Text(3, c, t.H[cost ? 1 : 0][static_cast<std::size_t>(c)], style(3, c));
            filled[3][static_cast<std::size_t>(c)] = true;
            // Bounded by both R and the size of the vector, so tables whose rows were not filled
            // give headings alone.
            for (int r = 0; r <= t.R && r < static_cast<int>(rows.size()); ++r) {
                const AnalysisExportRow& row = rows[static_cast<std::size_t>(r)];
                // Table row 0 lands on sheet row 4, directly under the headings in row 3.
                const int sr = r + 4;
                // Row 0 holds no measure: its zeros are no figures ("Um 0"),
                // so its cells stay empty.
                if (r == 0) wb.Text(sr, c, "", style(sr, c));
                else if (c == 1) wb.Text(sr, c, row.number, style(sr, c));
                else if (c == 2) wb.Text(sr, c, row.name, style(sr, c));
                else if (row.unset[static_cast<std::size_t>(c)]) wb.Text(sr, c, kExportNoFigure, style(sr, c));
                else wb.Number(sr, c, (cost ? row.cost : row.energy)[static_cast<std::size_t>(c)], style(sr, c));
                // Rows below 99 are still written, but have no place in filled, which ends at 99.
                if (sr <= 99) filled[static_cast<std::size_t>(sr)][static_cast<std::size_t>(c)] = true;
            }
        }
        // Gives the cells of E3:Z99 that nothing was written to their number format. Skipping the
        // filled ones keeps headings and figures from being overwritten with empty text.
        for (int r = 3; r <= 99; ++r)
            for (int c = 5; c <= 26; ++c)
                if (!filled[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                    wb.Text(r, c, "", XlsxWorkbook::Style::OneDecimal);
        // The name column is twice as wide as the others.
        for (int c = 1; c <= 26; ++c) wb.ColumnWidth(c, c == 2 ? 25 : 12.5);
        // Row 2 stays empty but wraps its text at the bottom of the cell.
        wb.RowStyle(2, XlsxWorkbook::Style::Wrapped);
    }
    // Saving comes after the loop, when all four sheets are complete.
    wb.Save(file);
}

// Gives at most seven significant digits with a decimal comma: 1234.5 becomes "1234,5". From ten
// million on, the G format turns to an exponent, so 12345678 becomes "1,234568E+07".
std::string BelokNumber(float v) {
    // Also catches negative zero, which would otherwise print as "-0".
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Angle brackets would be read as tags in the file, so they become round ones, and a blank becomes
// a marker: "Vind 2" gives "Vind&-&2". Working byte by byte does not harm UTF-8, whose multi-byte
// letters contain none of these characters.
std::string BelokName(const std::string& name) {
    std::string out;
    for (char ch : name) {
        if (ch == ' ') out += "&-&";
        else if (ch == '<') out += '(';
        else if (ch == '>') out += ')';
        else out += ch;
    }
    return out;
}

namespace {

// Blocks are parted by a carriage return alone; a line feed comes just once, at the very end of
// BelokText.
const char* const kCR = "\r";
const std::string kFont =
    "<Font><FontName>Arial</><Size>12</><Italic>false</><Underline>false</><Strikeout>false</><Color>-16777216</></Font>";

// Writes one of two fixed unit sets under the given tag. Besides units and indexes, the water set
// differs in its building area, 1000 against 8500.
void Multiplicator(std::string& t, const char* tag, bool water) {
    t += std::string("<") + tag + ">";
    t += "<Special_Multiplicator_class>";
    if (!water) {
        t += "<Sort_Savingcost>kkr</><Sort_Energy>MWh</><Sort_Water>MWh</><Sort_Investment>kkr</>";
        t += "<Sort_Investment_Index>1</><Sort_Powercost>kkr</>";
        t += "<Sort_Powercost_Index>1</><Sort_Power>kW</>";
        t += "<Sort_Power_Index>0</><Sort_Energy_Index>2</><Sort_Savingcost_Index>1</>";
    } else {
        t += "<Sort_Savingcost>kr</><Sort_Energy>-</><Sort_Water>-</><Sort_Investment>-</>";
        t += "<Sort_Investment_Index>0</><Sort_Powercost>-</>";
        t += "<Sort_Powercost_Index>1</><Sort_Power>-</>";
        t += "<Sort_Power_Index>0</><Sort_Energy_Index>1</><Sort_Savingcost_Index>0</>";
    }
    t += "<Sort_Water_Index>0</><Enabled_1>false</><Name_1>k</><Value_1>1000</>";
    t += "<Enabled_2>false</><Name_2>k</><Value_2>1000</>";
    t += water ? "<Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>1000</>"
               : "<Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>8500</>";
    t += "</Special_Multiplicator_class>";
    t += std::string("</") + tag + ">" + kCR;
}

// V is the view's tag, S the font size, A the automatic scaling, M the scale's maximum, and G1 and
// G2 its grid steps. They are texts put in unchanged, so decimals must be passed with a comma, as
// in "0,1".
void SubView(std::string& t, const char* V, const char* S, const char* A, const char* M, const char* G1,
             const char* G2) {
    t += std::string("<") + V + "><SubViewClass>";
    t += "<font>" + kFont + "</>";
    t += std::string("<Stdfont><Font><FontName>Arial</><Size>") + S +
         "</><Italic>false</><Underline>false</><Strikeout>false</><Color>-16777216</></Font></>";
    t += std::string("<Standard>true</><X>0</><Y>0</><ClearNotEnabled>true</><ShowEnergy>false</><AutoScale>") + A +
         "</>";
    t += std::string("<ScaleMax>") + M + "</><ScaleGrid1>" + G1 + "</><ScaleGrid2>" + G2 + "</></SubViewClass></>";
}

// E is the outer tag and K the inner one, which is closed by name while E gets the short end tag.
// The same number is written four times, so it is formatted once.
void ValueBlock(std::string& t, const char* E, const char* K, float v) {
    const std::string s = BelokNumber(v);
    t += std::string("<") + E + ">";
    t += std::string("<") + K + "><Name>-</><IndexMode>2</><NoDec>2</>";
    t += "<Result>" + s + "</>";
    t += "<Result_Acc>" + s + "</>";
    t += "<Text>" + s + "</>";
    t += "<Text_Acc>" + s + "</></" + K + "></>" + kCR;
}

void GroupBlock(std::string& t, const TotalAnalysClass& a, int i, const char* G, int j) {
    t += std::string("<") + G + ">";
    t += "<Saving>";
    t += "<Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>";
    // A negative j marks a group without figures and must be tested before Row is called. Table
    // values are written in thousands: 25000 becomes "25".
    const float eb = j >= 0 ? Row(a, P::EnergiBesparing, j, i) / 1000 : 0.0f;
    const float er = j >= 0 ? Row(a, P::EnergiResult, j, i) / 1000 : 0.0f;
    ValueBlock(t, "Cost", "CostValue", eb);
    ValueBlock(t, "Energy", "EnergyValue", eb);
    ValueBlock(t, "Cost_After", "CostValue", eb);
    ValueBlock(t, "Energy_After", "EnergyValue", er);
    ValueBlock(t, "PowerCost", "CostValue", er);
    ValueBlock(t, "Power", "EnergyValue", 0);
    ValueBlock(t, "PowerCost_After", "CostValue", 0);
    ValueBlock(t, "Power_After", "EnergyValue", 0);
    ValueBlock(t, "PowerCost", "CostValue", 0);
    t += "</Saving></>";
}

// The name goes between the tags unchanged, so the caller must have passed it through BelokName.
// Entry 0 is the building without measures.
void MeasureEntry(std::string& t, const TotalAnalysClass& a, int i, const std::string& name) {
    const std::string n = std::to_string(i);
    t += "<Measure>";
    t += "<ArrayIndex>" + n + "</>";
    t += "<Enabled>true</>";
    t += "<FixPlace>true</>";
    t += "<FixPlaceNr>" + n + "</>";
    t += "<MeasureNo>" + n + "</>";
    t += "<MeasureName>" + name + "</>";
    GroupBlock(t, a, i, "Saving_Total", 0);
    GroupBlock(t, a, i, "Saving_Heat", 2);
    GroupBlock(t, a, i, "Saving_El", 1);
    // With -1 the group is still written in full, with zeros as its values.
    GroupBlock(t, a, i, "Saving_El_Int", -1);
    GroupBlock(t, a, i, "Saving_Water", -1);
    GroupBlock(t, a, i, "Saving_Cool", 3);
    GroupBlock(t, a, i, "Saving_Total", 0);
    // There can be more measures than positions; an entry beyond kMaxPosition is written with a
    // cost of 0 rather than left out, so the number of entries still matches the count in the
    // settings.
    const float cost = (i <= TotalAnalysClass::kMaxPosition ? a.Position(i).kostnad : 0.0f) / 1000;
    ValueBlock(t, "Saving_Aux_Cost", "CostValue", cost);
    ValueBlock(t, "Saving_Aux_Cost_After", "CostValue", cost);
    ValueBlock(t, "Investment", "CostValue", cost);
    t += "<LifeTime>" + BelokNumber(LifeOf(a, i)) + "</>";
    t += "<Text_dx>0</>";
    t += "<Text_dy>0</>";
    t += "<Text_dxdy_auto>true</>";
    t += "</Measure>";
}

// Ends with one more end tag than it opens: the last one closes the tag the caller wrote just
// before the call, so a caller must open one and not close it.
void Correction(std::string& t) {
    t += "<CorrectionType><Activated>false</>";
    t += "<Enabled>true</>";
    t += "<WriteName>true</>";
    t += "<WriteNo>false</>";
    t += "<WriteRent>false</>";
    t += "<FontColor>-16777216</>";
    t += "<Font>";
    t += kFont + "</>";
    t += "<LineType>0</>";
    t += "<LineColor>-16777216</>";
    t += "<LineWidth>1</>";
    t += "<PointType>0</>";
    t += "<PointSize>10</>";
    t += "<PointColor>-65536</>";
    t += "<PointLineWidth>1</>";
    t += "<PointLineColor>-16777216</>";
    t += "<dX>0</>";
    t += "<dY>0</>";
    t += "</CorrectionType></>";
}

// As with Correction, the final end tag belongs to the tag the caller has opened.
void StartBlock(std::string& t) {
    t += "<Saving>";
    t += "<Index>0</>";
    t += "<PowerIndex>0</>";
    t += "<InputType>0</>";
    t += std::string("<PowerInputType>0</>") + kCR;
    static const char* const open[8] = {"<Cost>",      "<Energy>", "<Cost_After>",      "<Energy_After>",
                                        "<PowerCost>", "<Power>",  "<PowerCost_After>", "<Power_After>"};
    const std::string costHead = "<CostValue><Name>-</><IndexMode>2</><NoDec>2</>";
    const std::string energyHead = "<EnergyValue><Name>UNSET</><IndexMode>1</><NoDec>2</>";
    // Cost and energy blocks alternate, so the parity of b picks head and end tag. A reordering of
    // the open list must keep that alternation.
    for (int b = 0; b < 8; ++b) {
        const bool costKind = b % 2 == 0;
        t += open[b];
        t += costKind ? costHead : energyHead;
        // The start values: nothing in this program fills them.
        t += "<Result>0</>";
        t += "<Result_Acc>0</>";
        t += "<Text>0</>";
        t += "<Text_Acc>0</>";
        t += costKind ? "</CostValue></>" : "</EnergyValue></>";
        // The last block is followed directly by the end of the group, without a carriage return.
        if (b < 7) t += kCR;
    }
    t += "</Saving>";
    t += std::string("</>") + kCR;
}

}  // namespace

namespace {

// The tool's settings before the measures: multiplicators, views, prices, power prices, increases.
void BelokSettings(std::string& t, const TotalAnalysClass& a, const std::string& reportPath, int N) {
    Multiplicator(t, "SpecialMulti", false);
    Multiplicator(t, "SpecialMulti_Water", true);
    t += "<Finance_class_Method>3</><Reportfile>";
    // The path is put in as given, without the replacements that names go through.
    t += reportPath;
    t += "</><Currency>kr</><View><ViewClass>";
    SubView(t, "Header", "16", "true", "1", "0,1", "0,1");
    SubView(t, "Saving", "12", "true", "600", "100", "50");
    SubView(t, "Investment", "12", "true", "9000", "1000", "500");
    SubView(t, "BeforeAfter", "12", "true", "1", "0,1", "0,1");
    SubView(t, "BeforeAfterCost", "12", "true", "1,2", "0,1", "0,1");
    SubView(t, "BeforeAfterCat", "12", "false", "1", "0,1", "0,1");
    SubView(t, "Property", "12", "true", "1", "0,1", "0,1");
    SubView(t, "PropertyCat", "12", "false", "1", "0,1", "0,1");
    t += "</ViewClass></View>";
    t += "<Property_Three>true</>";
    t += std::string("<BeforeAfter_Three>true</>") + kCR;
    t += "<CoolEnabled>false</>";
    t += "<PowerEnabled>false</>";
    t += "<WaterEnabled>false</>";
    t += "<SplitElEnabled>true</>";
    // Prices are divided by 1000 like the energies and costs: 850 is written as "0,85".
    t += "<Price_Heat>" + BelokNumber(a.PrisVärme / 1000) + "</>";
    t += "<Price_El>" + BelokNumber(a.PrisEl / 1000) + "</>";
    t += "<Price_Cool>" + BelokNumber(a.PrisKyla / 1000) + "</>";
    // The tool's water price is the heat price.
    t += "<Price_Water>" + BelokNumber(a.PrisVärme / 1000) + "</>";
    t += "<TextInAlineDist>false</>";
    t += "<TextInAlineDist_Factor>0</>";
    t += "<CurveToTexLine>false</>";
    t += "<PowerPrice_Compexity>0</>";
    t += std::string("<PowerPrice_System>0</>") + kCR;
    // Runs to N inclusive, since entry 0, the building without measures, has its lines as well.
    for (int i = 0; i <= N; ++i) {
        const std::string n = std::to_string(i);
        t += "<PowerPrice_Heat[" + n + "]>0</>";
        t += "<PowerPrice_El[" + n + "]>0</>";
        t += "<PowerPrice_Cool[" + n + "]>0</>";
        t += "<PowerPrice_Water[" + n + "]>0</>" + kCR;
    }
    t += "<Energy_As_Input>false</>";
    t += "<DemandRent>0</>";
    t += "<InflationRate>ta.</>";
    t += "<EnergyPriceIncrease>0</>";
    t += "<HeatPriceIncrease>0</>";
    t += "<ElPriceIncrease>0</>";
    t += "<CoolPriceIncrease>0</>";
    t += "<WaterPriceIncrease>0</>";
    t += "<CostPriceIncrease>0</>";
    // The count leaves out entry 0, so N measures go with N + 1 entries in the measure list.
    t += "<NoMeasures_Part>0</><NoMeasures>" + std::to_string(N) + "</><DecimalSeparator>,</>";
}

// The curve types, the finance block, the image's place, the scales, the start blocks and the extra lines.
void BelokCurvesFinanceAndImage(std::string& t) {
    t += "<CurveType><Std>";
    // Closes the Std tag opened just above; the two calls in the loop close their tags in the same
    // way, and the loop's own end tag closes the array entry.
    Correction(t);
    for (int k = 1; k <= 6; ++k) {
        t += "<CurveType-Array>";
        t += "<Arrayvalue>" + std::to_string(k) + "</>";
        t += "<Correction>";
        Correction(t);
        t += "<Correction_Temp>";
        Correction(t);
        t += "</>";
    }
    // The short end tag closes the Curvetype tag that BelokText opened before calling this
    // function.
    t += "</CurveType></>";
    t += "<Finance>";
    t += "<Finance><Method>3</><Operating_Net>571100</><Required_rate_of_return>6</><Operating_Net_GrowingCoef>2</>"
         "<Net_Capitalization_Factor>1</></Finance></>";
    t += "<BelokImage>";
    t += "<PlaceClass><Activated>false</><Enabled>false</>";
    t += "<Height>1</><Width>1</>";
    t += "<X>0</><Y>0</></PlaceClass>";
    t += std::string("</>") + kCR;
    t += "<ScaleOf_PropertyValue>2</><ScaleOf_BeforeAfter_Cost>2</><ScaleOf_BeforeAfter_Energy>2</>";
    for (const char* s : {"Start_Consumption_Heat", "Start_Consumption_Cool", "Start_Consumption_Electric",
                          "Start_Consumption_Electric_Int", "Start_Consumption_Water", "Start_Consumption_Aux",
                          "Start_Power_Heat", "Start_Power_Cool", "Start_Power_Electric", "Start_Power_Electric_Int",
                          "Start_Power_Water", "Start_Power_Aux"}) {
        // Left open here, because StartBlock closes it.
        t += std::string("<") + s + ">";
        StartBlock(t);
    }
    for (const char* e : {"<Extraline_1>", "<Extraline_2>"}) {
        t += e;
        t += "<Extraline><Width>1</><Type>0</><Snap>1</><Color>-65536</><Enable>false</><Fullline>false</>"
             "<Investment>true</><Saving>true</><Value>0</></Extraline></>";
    }
}

// The rent lines of the internal-rate diagram.
void BelokRentLines(std::string& t) {
    t += "<RentLines><RentLines><Font>" + kFont + "</Font>";
    t += "<Style>0</><No>0<DemandRent>true</><MaxX>9000</><MaxY>600</><NoOfRentLines>8</>"
         "<Show_LabelCorrection>false</><Line[0]>";
    struct RentLine {
        const char *R, *X, *Y, *D;
    };
    // Rate, end point and mode, as texts with decimal commas. The end points lie on the edge of
    // the diagram, at X 9000 or Y 600, so they belong with the MaxX and MaxY written above and
    // must be worked out anew if those change.
    static const RentLine lines[9] = {{"5", "7442,668377", "600", "4"},   {"0", "9000", "466,333333", "1"},
                                      {"1", "9000", "517,209811", "1"},   {"2", "9000", "552,145895", "1"},
                                      {"3", "9000", "592,833577", "3"},   {"4", "8225,482511", "600", "4"},
                                      {"5", "7442,668377", "600", "4"},   {"10", "4953,044145", "600", "4"},
                                      {"20", "2862,829269", "600", "4"}};
    // The bound must follow the size of the table, whose nine entries are numbered 0 to 8.
    for (int k = 0; k <= 8; ++k) {
        const std::string n = std::to_string(k);
        const RentLine& l = lines[k];
        if (k > 0) t += "<Line[" + n + "]>";
        t += "<OneRentLine><Enable>true</><Demand>false</><Color>-4144960</><Width>1</><DrawText>true</><No>" + n +
             "</><Label_dX>0</><Label_dY>0</><Rent>" + l.R + "</></OneRentLine></Line[" + n + "]>";
        t += "<LastPoint[" + n + "]>";
        t += std::string("<Point><X>") + l.X + "</><Y>" + l.Y + "</><Mode>" + l.D + "</></Point></LastPoint[" + n +
             "]>";
    }
    t += std::string("</RentLines></>") + kCR;
}

}  // namespace

// Builds the whole text in memory, still in the program's own encoding. N is taken once and used
// for the settings, the names and the entries, so their numbers agree.
std::string BelokText(const TotalAnalysClass& a, const std::string& reportPath, const Texts& texts) {
    const int N = Measures(a);
    std::vector<std::string> names(static_cast<std::size_t>(N) + 1);
    // Index 0 is the building without measures, so the measures keep their own numbers as indexes.
    names[0] = BelokName(TextOrDefault(texts, 19170, "Utan åtgärder"));
    for (int i = 1; i <= N; ++i) names[static_cast<std::size_t>(i)] = BelokName(a.Åtgärd(i).Namn);

    std::string t;
    BelokSettings(t, a, reportPath, N);
    // The diagram's name as the tool shows it, in the program's language.
    t += "<Name>" + BelokName(TextOrDefault(texts, 11607, "Internräntediagram")) + "</>";
    t += "<Calced_LCC>Calced_LCC</>";
    t += "<Type>0</>";
    t += "<Text_dx0>0</>";
    t += "<Text_dy0>0</>";
    t += std::string("<DemandRentAuto>true</><Rental_increase>0</><BuildingValue>2300000</>") + kCR;
    t += std::string("<Measure-Arrayvalue>") + kCR;
    for (int i = 0; i <= N; ++i) MeasureEntry(t, a, i, names[static_cast<std::size_t>(i)]);
    // The Curvetype tag opened here is closed inside the next call, so the two lines must stay
    // together.
    t += "</Measure-Arrayvalue><Curvetype>";
    BelokCurvesFinanceAndImage(t);
    BelokRentLines(t);
    t += "\r\n";
    return t;
}

// Returns the path of the written file, which is the folder with the fixed file name added.
std::filesystem::path WriteBelokFile(const TotalAnalysClass& a, const std::filesystem::path& folder,
                                     const std::string& reportPath, const Texts& texts) {
    const std::filesystem::path file = folder / kBelokFileName;
    // The view points into the temporary string from Utf8ToCp1252, which lives until the end of
    // this statement. Keeping the view in a variable first would leave it dangling.
    WriteFileAtomic(file, std::string_view(Utf8ToCp1252(BelokText(a, reportPath, texts))));
    return file;
}

}  // namespace kd7
