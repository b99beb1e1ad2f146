#include "print/ExtraElectricityPage.h"

#include "model/loads/LoadState.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "print/PrintoutCells.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace kd7 {

namespace {

constexpr float kRowStep = 0.35f;
// The left edges of the count and the operating-time columns (cm).
constexpr float kCountX = 6.5f, kHoursX = 8.0f;

void Cell(Printing& e, const std::string& t, float x, float y, float width) { PrintPlainText(e, t, x, y, width, 0.6f, 8); }

// A language text, or the built-in one where the language has none.
std::string TextOr(Printing& e, int n, const char* builtIn) {
    std::string t = e.Text(n);
    return t.empty() || t == "<" + std::to_string(n) + ">" ? std::string(builtIn) : t;
}

}  // namespace

bool ExtraElUserUnset(const ExtraElRecord& r) {
    return r.Effekt == 0 && r.Beskriv.find_first_not_of(" \t") == std::string::npos;
}

int ExtraElRowsPerPage(int layout) { return layout == 0 ? 70 : 60; }

int ExtraElPages(int rows, int layout) {
    const int r = ExtraElRowsPerPage(layout);
    return rows < 0 ? 1 : rows / r + 1;
}

std::int16_t ExtraElPageCount(const LoadState& loads) {
    // No user: nothing to show, so that an automatic choice leaves it out;
    // the unset ones (a new project's empty rows) are no users.
    const int n = std::min<int>(loads.Bv_Antal_ExtraEl, 101);
    int users = 0;
    for (int i = 0; i < n; ++i)
        if (!ExtraElUserUnset(loads.Bv_ExtraEl(i))) ++users;
    if (users <= 0) return 0;
    return static_cast<std::int16_t>(ExtraElPages(users, 1));
}

int PrintExtraElectrical(Printing& e, std::span<const ExtraElRecord> table, int n, int layout,
                         const PageFormSources& src) {
    int drawn = 0;
    try {
        // A count beyond the table is refused before anything is drawn.
        if (n < 0 || static_cast<std::size_t>(n) > table.size()) SubscriptOutOfRange();
        const float y0 = layout == 0 ? 2.5f : 6.0f;
        const int R = ExtraElRowsPerPage(layout);
        const std::string count = " [" + TextOr(e, 962, "st") + "]";
        const std::string hours = TextOr(e, 16012, "[tim]");
        float P = 0, E = 0;
        for (int i = 0; i < n; ++i) {
            const ExtraElRecord& r = table[static_cast<std::size_t>(i)];
            P += r.Effekt;
            E += r.Effekt * r.Drifttid / 1000.0f;
        }
        // The rows of the users that are set: an empty row of no power is
        // no user, and printed it read as a user named by its index.
        std::vector<int> users;
        for (int i = 0; i < n; ++i)
            if (!ExtraElUserUnset(table[static_cast<std::size_t>(i)])) users.push_back(i);
        const int shown = static_cast<int>(users.size());
        const int pages = ExtraElPages(shown, layout);
        const std::string head[4] = {e.Text(837), e.Text(984), e.Text(985), e.Text(989)};
        const std::string total = e.Text(1105) + SingleText(e, E) + e.Text(1106) + SingleText(e, P) + " kW";
        auto S = [&](float v) { return SingleText(e, v); };
        // "Label value [unit]": a space after the label whether or not its text ends in one.
        auto L = [&](int n) {
            std::string t = e.Text(n);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            return t + " ";
        };
        for (int p = 0; p < pages; ++p) {
            if (p > 0 && !e.Output().newPage()) throw WordedFileError(19629, "The printer refused a new page");
            const std::string title = pages > 1 ? e.Text(2689) + std::to_string(p + 1) + " (" +
                                                      std::to_string(pages) + ")"
                                                : e.Text(817);
            Blankett(e, title, layout == 1 ? 1 : 0, std::nullopt, 0, src);
            ++drawn;
            // Each head within its column, so that "Number" ends before the
            // operating time's head begins (they once ran into one word).
            Cell(e, head[0], 2, y0, 4);
            Cell(e, head[1], kCountX, y0, kHoursX - kCountX);
            Cell(e, head[2], kHoursX, y0, 4);
            Cell(e, head[3], 18, y0, 4);
            const int first = p * R, last = std::min((p + 1) * R, shown);
            for (int k = first; k < last; ++k) {
                // The row number is the user's index, as the editor numbers it.
                const int i = users[static_cast<std::size_t>(k)];
                const ExtraElRecord& r = table[static_cast<std::size_t>(i)];
                const float y = y0 + static_cast<float>(k - first + 1) * kRowStep;
                Cell(e, std::to_string(i), 1.5f, y, 4);
                Cell(e, r.Beskriv.find_first_not_of(" \t") == std::string::npos ? std::string("–") : r.Beskriv, 2, y,
                     kCountX - 2);
                Cell(e, S(r.Antal) + count, kCountX, y, kHoursX - kCountX);
                Cell(e, S(r.Drifttid) + " " + hours, kHoursX, y, 1.5f);
                Cell(e, S(r.Effekt) + " [kW]", 18, y, 4);
                switch (r.typ) {
                    case 0: Cell(e, L(2693) + S(r.Data_1) + " [kW]", 9.5f, y, 8); break;
                    case 1:
                        Cell(e, L(2693) + S(r.Data_1) + " [kW]", 9.5f, y, 3.2f);
                        Cell(e, L(2694) + S(r.Data_2) + " [-]", 12.7f, y, 4);
                        break;
                    case 2:
                        // The editor takes the flow first and the pressure second.
                        Cell(e, L(2695) + S(r.Data_2) + " [Pa]", 9.5f, y, 3.2f);
                        Cell(e, L(1286) + S(r.Data_1) + " [m³/s]", 12.7f, y, 2.8f);
                        Cell(e, L(2698) + S(r.Data_3) + " [%]", 15.5f, y, 2.5f);
                        break;
                    default:
                        Cell(e, "Datatyp=" + std::to_string(r.typ), 10, y, 2);
                        Cell(e, "D1=" + S(r.Data_1), 12, y, 2);
                        Cell(e, "D2=" + S(r.Data_2), 14, y, 2);
                        Cell(e, "D3=" + S(r.Data_3), 16, y, 2);
                        break;
                }
                e.YieldEvents(0);
            }
            Cell(e, total, 1.5f, y0 + static_cast<float>(last - first + 2) * kRowStep, 17);
        }
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT EXTRA ELECTRICAL");
        return 0;
    }
    return drawn;
}

int PrintExtraElectrical(Printing& e, const LoadState& loads, const PageFormSources& src) {
    std::vector<ExtraElRecord> rows;
    for (int i = 0; i <= 100; ++i) rows.push_back(loads.Bv_ExtraEl(i));
    return PrintExtraElectrical(e, rows, loads.Bv_Antal_ExtraEl, 1, src);
}

}  // namespace kd7
