/*
 * Writes curves of the class-hours and extremes tables as tab-separated text and reads them back.
 * A curve number 0..3 picks the key, the day part and the columns, and both directions use the
 * same helpers for this, so they must change together. Reading is staged: the whole text is parsed
 * into buffers, then totals and the order of the extremes are checked, and only then are the
 * tables written. Any failure therefore returns before the first write.
 */
#include "climate/ClimatePatternFile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace kd7 {

namespace {

constexpr std::string_view kHeading = "KD7 temperaturkurvor 1";
// Indexed like PatternCurves: even numbers are fictive curves, the first two are day. PeriodOf and
// Fictive depend on this order.
constexpr const char* kCurveKeys[4] = {"Dag fiktiv", "Dag ute", "Natt fiktiv", "Natt ute"};

int PeriodOf(int curve) { return curve < 2 ? 1 : 2; }
bool Fictive(int curve) { return curve % 2 == 0; }
// Columns of the class-hours table: the outdoor temperature in 1, the fictive in 2..5.
std::vector<int> ColumnsOf(int curve) { return Fictive(curve) ? std::vector<int>{2, 3, 4, 5} : std::vector<int>{1}; }

// Shortest text that reads back to the same double, with a point whatever the locale; 32
// characters hold any double in this form.
std::string Number(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Empty fields are kept, so a missing value shows in the field count or fails to read. There is at
// least one field, even for an empty line, which makes f[0] valid.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t tab = line.find('\t', at);
        out.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos) return out;
        at = tab + 1;
    }
}

// The whole field must be one number: "-10,5" gives -10.5, "5 h" nothing. from_chars does not skip
// leading spaces, hence the start index, and it accepts "inf" and "nan", hence the finite test.
std::optional<double> Real(std::string_view s) {
    std::string t(s);
    for (char& c : t)
        if (c == ',') c = '.';
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) t.pop_back();
    std::size_t start = 0;
    while (start < t.size() && t[start] == ' ') ++start;
    double v = 0;
    const auto r = std::from_chars(t.data() + start, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || start == t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Goes through Real, so "12,0" is 12 and "12,5" is refused. The range is tested before the cast,
// which would be undefined for a value too large for int.
std::optional<int> Whole(std::string_view s, int lo, int hi) {
    const std::optional<double> v = Real(s);
    if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return std::nullopt;
    return static_cast<int>(*v);
}

// One curve as read: hours by column slot and class, and the row points.
struct Staged {
    bool present = false;
    // First index is the position in ColumnsOf, second the class plus 100: -10 °C is class -20,
    // index 80. Classes not read stay 0.
    std::array<std::array<int, 201>, 4> hours{};
    // Optional, so that a step the file leaves out keeps the table's value instead of becoming 0.
    std::array<std::array<std::optional<float>, 41>, 2> rows{};
};

}  // namespace

std::string WriteClimatePattern(const ClimateTables& t, const PatternCurves& curves) {
    std::string out(kHeading);
    out += "\n# kurva\tT [°C]\ttimmar per kolumn\n";
    for (int c = 0; c < 4; ++c) {
        if (!curves[static_cast<std::size_t>(c)]) continue;
        const int p = PeriodOf(c);
        const std::vector<int> cols = ColumnsOf(c);
        for (int k = -100; k <= 100; ++k) {
            bool any = false;
            for (int col : cols) any = any || t.Kl_ClassHours(p, col, k) != 0;
            // A class is left out only when all the curve's columns are 0 there, which is what the
            // reader assumes for an absent class.
            if (!any) continue;
            out += kCurveKeys[c];
            out += '\t' + Number(k / 2.0);
            for (int col : cols) out += '\t' + std::to_string(t.Kl_ClassHours(p, col, k));
            out += '\n';
        }
        if (Fictive(c))
            for (int i = 0; i <= 40; ++i)
                out += std::string(kCurveKeys[c]) + " rad\t" + std::to_string(i) + '\t' +
                       Number(t.Kv_RowTable(p - 1, i)) + '\t' + Number(t.Kv_RowTable(p + 1, i)) + '\n';
    }
    return out;
}

PatternResult ReadClimatePattern(std::string_view text, const PatternCurves& take, ClimateTables& t) {
    PatternResult result;
    std::array<Staged, 4> staged;
    // The line of each row point read, by row of the extremes table and step.
    std::array<std::array<int, 41>, 4> rowAt{};
    int lineNo = 0;
    std::size_t at = 0;
    // Reports the current lineNo, so checks after the parsing set it first, to 0 when no single
    // line is to blame.
    auto fail = [&](PatternProblem p) {
        result.problem = p;
        result.line = lineNo;
        result.taken = {};
        return result;
    };
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;  // a spreadsheet's byte-order mark
    while (at <= text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // One past the end stops the loop. Empty text still gives one empty line, which then fails
        // as heading.
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNo == 1) {
            if (line != kHeading) return fail(PatternProblem::NotAPatternFile);
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = Fields(line);
        int curve = -1;
        bool rowLine = false;
        for (int c = 0; c < 4; ++c) {
            if (f[0] == kCurveKeys[c]) curve = c;
            if (Fictive(c) && f[0] == std::string(kCurveKeys[c]) + " rad") curve = c, rowLine = true;
        }
        if (curve < 0) return fail(PatternProblem::BadLine);
        Staged& s = staged[static_cast<std::size_t>(curve)];
        // Row lines count too: a curve with only those is present with 0 hours and, if asked for,
        // fails the total. Curves not asked for are still parsed, and a bad line in them refuses
        // the file.
        s.present = true;
        if (rowLine) {
            if (f.size() != 4) return fail(PatternProblem::BadLine);
            const std::optional<int> i = Whole(f[1], 0, 40);
            const std::optional<double> a = Real(f[2]), b = Real(f[3]);
            if (!i || !a || !b || std::abs(*a) > 50 || std::abs(*b) > 50) return fail(PatternProblem::BadLine);
            s.rows[0][static_cast<std::size_t>(*i)] = static_cast<float>(*a);
            s.rows[1][static_cast<std::size_t>(*i)] = static_cast<float>(*b);
            const int p = PeriodOf(curve);
            // Row tables 0 and 1 hold the warm extremes of day and night, 2 and 3 the cold ones,
            // hence p - 1 and p + 1.
            rowAt[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(*i)] = lineNo;
            rowAt[static_cast<std::size_t>(p + 1)][static_cast<std::size_t>(*i)] = lineNo;
            continue;
        }
        const std::size_t columns = ColumnsOf(curve).size();
        if (f.size() != 2 + columns) return fail(PatternProblem::BadLine);
        // A class is half a degree: the temperature must lie on one.
        const std::optional<double> temp = Real(f[1]);
        // 10.5 gives class 21; 10.3 would be class 20.6 and is refused. The limit of 50 °C keeps k
        // within -100..100.
        if (!temp || std::abs(*temp) > 50 || 2 * *temp != std::floor(2 * *temp)) return fail(PatternProblem::BadLine);
        const int k = static_cast<int>(2 * *temp);
        for (std::size_t j = 0; j < columns; ++j) {
            const std::optional<int> h = Whole(f[2 + j], 0, 8784);
            if (!h) return fail(PatternProblem::BadLine);
            // A class given twice keeps its last hours; they are not added.
            s.hours[j][static_cast<std::size_t>(k + 100)] = *h;
        }
    }
    bool any = false;
    for (int c = 0; c < 4; ++c) {
        const Staged& s = staged[static_cast<std::size_t>(c)];
        // A curve asked for but absent is passed over and stays false in `taken`; it is an error
        // only when no curve is left.
        if (!take[static_cast<std::size_t>(c)] || !s.present) continue;
        any = true;
        const int p = PeriodOf(c);
        const std::vector<int> cols = ColumnsOf(c);
        for (std::size_t j = 0; j < cols.size(); ++j) {
            long now = 0, read = 0;
            for (int k = -100; k <= 100; ++k) {
                now += t.Kl_ClassHours(p, cols[j], k);
                read += s.hours[j][static_cast<std::size_t>(k + 100)];
            }
            // If the column holds 3700 day hours now, the file's must also add up to 3700; 3650
            // applies only to an empty column.
            const long period = now > 0 ? now : (p == 1 ? 3650 : 5110);
            if (read != period) {
                lineNo = 0;
                return fail(PatternProblem::WrongTotal);
            }
        }
    }
    if (!any) {
        lineNo = 0;
        return fail(PatternProblem::NoCurve);
    }
    // The extremes as they would be: a smoother step's warm extreme is never
    // higher and its cold one never lower (a climate file holding them out
    // of order is refused, and so would the project filing them be).
    DynArray<float, 2> rows = t.Kv_RowTable;
    // The order is checked on the merged rows, since a step from the file may clash with a
    // neighbour the table keeps.
    for (int c = 0; c < 4; ++c) {
        const Staged& s = staged[static_cast<std::size_t>(c)];
        if (!take[static_cast<std::size_t>(c)] || !s.present) continue;
        const int p = PeriodOf(c);
        for (int i = 0; i <= 40; ++i) {
            if (s.rows[0][static_cast<std::size_t>(i)]) rows(p - 1, i) = *s.rows[0][static_cast<std::size_t>(i)];
            if (s.rows[1][static_cast<std::size_t>(i)]) rows(p + 1, i) = *s.rows[1][static_cast<std::size_t>(i)];
        }
    }
    for (int e = 0; e <= 3; ++e)
        for (int i = 1; i <= 40; ++i) {
            const float before = rows(e, i - 1), after = rows(e, i);
            // Warm 20 then 20.5 is refused, 20 then 20 passes. A comparison with NaN is false and
            // so is refused as well.
            if (e <= 1 ? after <= before : after >= before) continue;
            const auto& lines = rowAt[static_cast<std::size_t>(e)];
            // When step i was kept from the table, the step before it may have come from the file;
            // with neither, the line is 0.
            lineNo = lines[static_cast<std::size_t>(i)] ? lines[static_cast<std::size_t>(i)]
                                                        : lines[static_cast<std::size_t>(i - 1)];
            return fail(PatternProblem::BadLine);
        }
    // Nothing below can fail. Hours are at most 8784, so they fit 16 bits.
    for (int c = 0; c < 4; ++c) {
        const Staged& s = staged[static_cast<std::size_t>(c)];
        if (!take[static_cast<std::size_t>(c)] || !s.present) continue;
        result.taken[static_cast<std::size_t>(c)] = true;
        const int p = PeriodOf(c);
        const std::vector<int> cols = ColumnsOf(c);
        for (std::size_t j = 0; j < cols.size(); ++j)
            for (int k = -100; k <= 100; ++k)
                t.Kl_ClassHours(p, cols[j], k) = static_cast<std::int16_t>(s.hours[j][static_cast<std::size_t>(k + 100)]);
        for (int i = 0; i <= 40; ++i) {
            if (s.rows[0][static_cast<std::size_t>(i)]) t.Kv_RowTable(p - 1, i) = *s.rows[0][static_cast<std::size_t>(i)];
            if (s.rows[1][static_cast<std::size_t>(i)]) t.Kv_RowTable(p + 1, i) = *s.rows[1][static_cast<std::size_t>(i)];
        }
    }
    return result;
}

}  // namespace kd7
