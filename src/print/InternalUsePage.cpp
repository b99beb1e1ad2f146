/*
 * Prints the internal loads of the room types, their usage factors and the products of the two.
 * InternalUseOf copies the project's tables for one user-day type into an InternalUseInput, so the
 * drawing code needs no project. PrintInternalUse divides the room types into pages, draws the
 * page form and then calls PrintInternalUse98 for the body. The body must come after the form, and
 * it sums its totals from zero on each call.
 */
#include "print/InternalUsePage.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "print/PrintoutCells.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

namespace kd7 {

namespace {

// Tied to the fixed rows of the body: the fourth block ends at row 30.47 and the totals start at
// row 32.25, so a fifth block, 8.3 rows further down, would run over them.
constexpr int kRoomsPerPage = 4;

// Lower-case of the ASCII letters and of the Swedish ones (UTF-8).
std::string Lower(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) s[i] = static_cast<char>(std::tolower(c));
        else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char& d = reinterpret_cast<unsigned char&>(s[i + 1]);
            // In UTF-8 the capitals À to Þ are C3 80 to C3 9E, and their small letters lie 0x20
            // higher: Å, C3 85, becomes å, C3 A5. C3 97 is the multiplication sign, which has no
            // small form and would turn into a division sign.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            // Steps over the second byte of the pair, which has been dealt with.
            ++i;
        }
    }
    return s;
}

// The value row of the body: four columns from x 8 to 18, number format 2,
// negative values leave their cell empty.
void Row(Printing& e, float row, const std::string& label, const std::array<float, 4>& v, const std::string& unit,
         bool framed) {
    PrintValueRowSpec r;
    r.FormatType = 2;
    r.Kind = 0;
    r.Columns = 4;
    r.Label = label;
    for (int i = 0; i < 4; ++i) r.Value[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
    r.Unit = unit;
    r.FrameCode = framed ? 1 : 0;
    r.ValuesX = 8;
    r.UnitX = 18;
    r.Row = row;
    r.Height = 0.4f;
    e.PrintValueRow(r);
}

// The whole part of an area as text; a value no whole number type holds is
// written as it is.
std::string WholePart(float area) {
    const double a = std::floor(static_cast<double>(area));
    // The negated test also catches NaN, which fails every comparison. Converting NaN or a value
    // beyond the integer's range would be undefined behaviour.
    if (!(std::abs(a) < 1e15)) return GeneralText(area);
    return std::to_string(static_cast<long long>(a));
}

// Column c (0..3) is (a 1, b 1), (a 2, b 1), (a 1, b 2), (a 2, b 2).
constexpr int ColumnA(int c) { return c % 2; }
constexpr int ColumnB(int c) { return c / 2; }

}  // namespace

InternalUseInput InternalUseOf(const KD7module& p, int userDay) {
    InternalUseInput in;
    in.userDay = userDay;
    in.workdayWeekend = p.loads.Ll_TwoUserDays;
    // A count read from a file may be anything; the tables end at 100.
    const double count = RoundHalfEven(p.loads.Ll_Max_rumstyper);
    // The limit is applied before the conversion, so a huge count cannot overflow the int: 250
    // gives 100 room types, while −3 or NaN gives none.
    const int n = count >= 1 ? static_cast<int>(std::min(count, 100.0)) : 0;
    for (int k = 1; k <= n; ++k) {
        InternalUseRoom r;
        r.name = p.loads.Ps_Typename(k);
        // The share is per cent of the building's floor area; the page shows m².
        r.area = p.loads.Lv_diff_area(k) * p.building.Bv_Totalyta / 100;
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    // The project's tables are indexed from 1, the arrays of the room from 0.
                    const auto J = static_cast<std::size_t>(j - 1), A = static_cast<std::size_t>(a - 1),
                               B = static_cast<std::size_t>(b - 1);
                    r.load[J][A][B] = p.loads.Lv_Load(userDay, j, a, b, k);
                    r.factor[J][A][B] = p.loads.Lv_SamEne(userDay, j, a, b, k);
                }
        in.rooms.push_back(std::move(r));
    }
    return in;
}

void PrintInternalUse98(Printing& e, const InternalUseInput& in, int first, int last) {
    try {
        e.YieldEvents(0);
        const std::string blockHead = e.Text(2641), areaTail = e.Text(2673);
        const std::string summer = e.Text(2662), winter = e.Text(2661), day = e.Text(1022), night = e.Text(1023);
        const std::array<std::string, 3> loadLabel{e.Text(2642), e.Text(2643), e.Text(2644)};
        const std::string factorLabel = e.Text(2647), productLabel = e.Text(2674);
        const std::array<std::string, 3> totalLabel{e.Text(2670), e.Text(2672), e.Text(2671)};
        const std::string grandLabel = e.Text(2573);

        // [kind][column]
        std::array<std::array<float, 4>, 3> kindSum{};
        // For a project without room types the range is 1 to 0: the loop does not run and the
        // total rows are printed with zeros.
        for (int k = first; k <= last; ++k) {
            if (k < 1 || k > static_cast<int>(in.rooms.size())) SubscriptOutOfRange();
            const InternalUseRoom& room = in.rooms[static_cast<std::size_t>(k - 1)];
            const float p = static_cast<float>(k - first);
            // Positions are in rows: room blocks stand 8.3 rows apart and the three load kinds
            // 2.16 rows apart within a block. The headings convert rows to centimetres at 0.6 cm a
            // row, so the second block has base 6.3 and its heading at 6.7 + 3.78 = 10.48 cm.
            const std::array<float, 3> base{8.3f * p - 2, 8.3f * p + 2.16f - 2, 8.3f * p + 4.32f - 2};
            const float y1 = 6.7f + 0.6f * base[0];
            // Number and name are left out only when the range ends at room type 1. A fifth type
            // alone on the second page keeps them, as last is then 5.
            if (last > 1) {
                const std::string head = blockHead + std::to_string(k) + " (" + WholePart(room.area) + areaTail;
                PrintPlainText(e, head, 1.5f, y1, 4, 0.6f, 12, true);
            }
            PrintPlainText(e, summer, 10, y1, 4, 0.6f, 8);
            PrintPlainText(e, winter, 15, y1, 4, 0.6f, 8);
            const float y2 = 6.5f + 0.6f * (base[0] + 1);
            if (last > 1) PrintPlainText(e, room.name, 1.5f, y2, 4, 0.6f, 8, true);
            PrintPlainText(e, day, 8.7f, y2, 4, 0.6f, 8);
            PrintPlainText(e, night, 11.2f, y2, 4, 0.6f, 8);
            PrintPlainText(e, day, 13.7f, y2, 4, 0.6f, 8);
            PrintPlainText(e, night, 16.3f, y2, 4, 0.6f, 8);
            for (std::size_t j = 0; j < 3; ++j) {
                std::array<float, 4> load{}, factor{}, product{};
                for (int c = 0; c < 4; ++c) {
                    const auto C = static_cast<std::size_t>(c);
                    load[C] = room.load[j][static_cast<std::size_t>(ColumnA(c))][static_cast<std::size_t>(ColumnB(c))];
                    factor[C] =
                        room.factor[j][static_cast<std::size_t>(ColumnA(c))][static_cast<std::size_t>(ColumnB(c))];
                    product[C] = factor[C] * load[C];
                }
                Row(e, base[j] + 1.75f, loadLabel[j], load, "[W/m²]", true);
                Row(e, base[j] + 2.5f, factorLabel, factor, "[-]", true);
                Row(e, base[j] + 3.25f, productLabel, product, "[W/m²]", false);
                // The totals add up the products, not the loads: a load of 10 with a factor of 0.5
                // adds 5.
                for (std::size_t c = 0; c < 4; ++c) kindSum[j][c] += product[c];
            }
        }
        std::array<float, 4> grand{};
        for (std::size_t j = 0; j < 3; ++j) {
            Row(e, 31.5f + 0.75f * static_cast<float>(j + 1), totalLabel[j], kindSum[j], "[W/m²]", true);
            for (std::size_t c = 0; c < 4; ++c) grand[c] += kindSum[j][c];
        }
        // Continues the 0.75 row spacing of the three totals at 32.25, 33 and 33.75.
        Row(e, 34.5f, grandLabel, grand, "[W/m²]", false);
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT INTERNALUSE 98");
    }
}

int PrintInternalUse(Printing& e, const InternalUseInput& in, const PageFormSources& src) {
    int pages = 0;
    try {
        const int n = static_cast<int>(in.rooms.size());
        const bool printer = !e.Settings().prints().preview;
        if (n <= kRoomsPerPage) {
            std::string title = e.Text(2561);
            // The day type is named only when the loads are given separately for working days and
            // weekends.
            if (in.workdayWeekend == 1) title += " " + Lower(e.Text(in.userDay == 1 ? 7563 : 7564));
            Blankett(e, title, 1, std::nullopt, 0, src);
            pages = 1;
            if (printer) e.YieldEvents(0);
            PrintInternalUse98(e, in, 1, n);
            if (printer) e.YieldEvents(0);
            return pages;
        }
        // Rounds up: 9 room types give (9 + 3) / 4 = 3 pages, with groups starting at 1, 5 and 9,
        // which the division below numbers 1, 2 and 3.
        const int count = (n + kRoomsPerPage - 1) / kRoomsPerPage;
        for (int g = 1; g <= n; g += kRoomsPerPage) {
            const int last = std::min(g + kRoomsPerPage - 1, n);
            const int page = g / kRoomsPerPage + 1;
            // The preview pages as the paper does: every group on a page of its own.
            if (g > 1 && !e.Output().newPage()) break;
            Blankett(e, e.Text(2562) + std::to_string(page) + "(" + std::to_string(count) + ")", 1, std::nullopt, 0,
                     src);
            // Counted once the form is drawn, so a page whose form throws is not in the result.
            ++pages;
            if (printer) e.YieldEvents(0);
            PrintInternalUse98(e, in, g, last);
            if (printer) e.YieldEvents(0);
        }
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT INTERNALUSE");
    }
    return pages;
}

}  // namespace kd7
