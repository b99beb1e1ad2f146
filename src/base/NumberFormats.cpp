#include "base/NumberFormats.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "base/FormatPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace kd7 {

namespace {
double Pow10(int n) { return std::pow(10.0, n); }
// A float's figures to whole units as every pattern rounds them: half away
// from zero on the decimal value of its seven digits (-2.5 is -3, 267.5 of
// 2.675 is 268), never floor(x + 0.5), which takes a negative half up. A
// whole part of more digits keeps them all.
double RoundShown(double x) {
    if (!std::isfinite(x) || x == 0) return x;
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
    return std::strtod(FormatPattern(x, "0", '.', std::max(kSingleDigits, whole)).c_str(), nullptr);
}
}  // namespace

std::string FormatDecimals(int d, double v, int p, int g, char sign) {
    if (v == 0) {
        if (d == 0 || d == -1) return "0";
        if (d < -1) return FormatPattern(0.0, DecimalsPattern(-d - 1), sign);
        return FormatPattern(0.0, DecimalsPattern(d), sign);
    }
    if (!std::isfinite(v)) return GeneralText(v, sign);
    const int e = static_cast<int>(RoundHalfEven(std::log10(std::fabs(v))));
    const float pe = static_cast<float>(Pow10(e));
    const double m = static_cast<float>(v / pe);
    const int k = e - p;
    // The exponent is the nearest, so a mantissa below 1 (33.01 is 0.3301 ×
    // 10²) holds its first digit after the point: counted from there, two
    // significant digits are 33, not the 30 of the mantissa's first place.
    const bool below1 = std::fabs(m) < 1;
    const double ms = below1 ? m * 10 : m;
    const int ks = below1 ? k - 1 : k;
    if (g != 40) {
        const double q = Pow10(g - 1);
        const double t = RoundShown(ms * q) / q;
        return GeneralText(t * Pow10(ks), sign);
    }
    if (d == 0) return FormatPattern(RoundShown(m * Pow10(k)), "0", sign);
    if (d < 0) {
        const double q = static_cast<float>(Pow10(-d - 1));
        // The kept digits as a whole number over a power of ten: a division
        // by an exact power is the nearest double, where a product by a
        // negative power may fall short and lose its last digit in the cut.
        const double digits = RoundShown(ms * q);
        const int place = ks - (-d - 1);
        const double t = place < 0 ? digits / Pow10(-place) : digits * Pow10(place);
        const std::string s = FormatPattern(t, DecimalsPattern(23), sign);
        const std::size_t point = s.find(sign);
        const std::string intPart = s.substr(0, point);
        const int lead = s.rfind("-0", 0) == 0 ? 2 : (!s.empty() && (s[0] == '-' || s[0] == '0')) ? 1 : 0;
        const int intLen = static_cast<int>(intPart.size());
        if (intLen < lead - d) {
            const int pos = static_cast<int>(point) + 1;  // 1-based place of the decimal sign
            const int n = pos + lead - d - intLen;
            return s.substr(0, static_cast<std::size_t>(std::max(0, n)));
        }
        return intPart;
    }
    if (d <= 19) {
        const double q = static_cast<float>(Pow10(d));
        const double t = RoundShown(Pow10(k) * m * q) / q;
        return FormatPattern(t, DecimalsPattern(d), sign);
    }
    return "?";
}

std::string FieldNumber(double v, int decimals, char sign) {
    if (!std::isfinite(v)) return GeneralText(v, sign);
    const bool single = std::fabs(v) <= 3.4e38 && static_cast<double>(static_cast<float>(v)) == v;
    std::string s = FormatPattern(v, DecimalsPattern(std::max(0, decimals)), sign,
                                  single ? kSingleDigits : kDoubleDigits);
    const std::size_t point = s.find(sign);
    if (point != std::string::npos) {
        std::size_t end = s.find_last_not_of('0');
        if (end == point) --end;
        s.erase(end + 1);
    }
    if (s == "-0") s = "0";
    return s;
}

bool FieldUnchanged(std::string_view text, double stored, int decimals, char sign) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos) return false;
    const std::size_t to = text.find_last_not_of(" \t");
    return text.substr(from, to - from + 1) == FieldNumber(stored, decimals, sign);
}

std::string FieldNumberShort(double v, char sign, int maxDecimals) { return FieldNumber(v, maxDecimals, sign); }

std::string FormatPrintNumber(double v, int n, char sign) {
    if (v == 0) return "0";
    if (v < 0.001 || v > 99999) return FormatPattern(v, "0,00E+00", sign);
    switch (n) {
    case 0: return FormatPattern(v, "0", sign);
    case 1: return FormatPattern(v, v > 1000 ? "0" : "0.0", sign);
    case 2: return FormatPattern(v, v > 1000 ? "0" : v > 100 ? "0.0" : "0.00", sign);
    case 3: return FormatPattern(v, v > 1000 ? "0" : v > 100 ? "0.0" : v > 10 ? "0.00" : "0.000", sign);
    default: return GeneralText(v, sign);
    }
}

std::string FormatExcelNumber(double v, int n, char sign) { return FormatPrintNumber(v, n, sign); }

std::string FormatByType(float& v, std::int16_t d, std::optional<std::int16_t> g, char sign) {
    if (!std::isfinite(v)) return GeneralText(v, sign);
    if (g) {
        if (v == 0) return "0";
        const double a = std::fabs(static_cast<double>(v));
        const int e = static_cast<int>(RoundHalfEven(std::log10(a)));
        const float mant = static_cast<float>(a / Pow10(e));
        double r = RoundValue(mant, *g) * Pow10(e);
        v = CSng(v < 0 ? -r : r);
    }
    const float f = FractionPart(v);
    if (f == 0) return GeneralText(v, sign);
    if (v < 0) {
        float magnitude = -v;
        const std::string shown = FormatByType(magnitude, d, std::nullopt, sign);
        // A figure that rounds to nothing has no sign: "0.0", never "-0.0".
        if (shown.find_first_not_of(std::string("0") + sign) == std::string::npos) return shown;
        return "-" + shown;
    }
    if (d == 1) return FormatPattern(v, "0.0", sign);
    for (int k = 1; k <= 9; ++k)
        if (f == static_cast<float>(k / 10.0)) return FormatPattern(v, "0.0", sign);
    if (d == 2) return FormatPattern(v, "0.00", sign);
    std::string s = FormatPattern(v, d > 0 ? DecimalsPattern(d) : std::string("0."), sign);
    // Trailing zeros go, but never the first decimal.
    const std::size_t point = s.find(sign);
    if (point != std::string::npos)
        while (s.size() > point + 2 && s.back() == '0') s.pop_back();
    return s;
}

std::string FormatByType(std::int16_t value) { return std::to_string(value); }
std::string FormatByType(std::int32_t value) { return std::to_string(value); }

std::string ExportNumberText(double v, const kd7::Texts& languageText, char sign) {
    if (v == 0) return languageText(369);
    if (v == 1) return languageText(370);
    if (v == 2) return languageText(371);
    return FormatPattern(v, "0.00", sign);
}

std::string FigureUnderPointer(double v, int decimals, char sign) {
    if (!std::isfinite(v)) return "\u2013";
    const int keep = std::clamp(decimals, 0, 6);
    int places = keep;
    if (v != 0) places = std::max(keep, 3 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
    places = std::clamp(places, 0, 6);
    std::string out = FormatPattern(v, places > 0 ? "0." + std::string(static_cast<std::size_t>(places), '0') : "0", sign);
    // The decimals beyond the result decimals only while they say something.
    for (int extra = places - keep; extra > 0 && out.back() == '0'; --extra) out.pop_back();
    if (!out.empty() && out.back() == sign) out.pop_back();
    // No "-0" for a figure that rounds to nothing.
    if (out.find_first_of("123456789") == std::string::npos && out.starts_with('-')) out.erase(0, 1);
    return out;
}

double RoundValue(double v, int n) {
    if (v == 0 || !std::isfinite(v)) return v;
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const double m = v / Pow10(e);
    return std::floor(m * Pow10(n - 1) + 0.5) * Pow10(e) / Pow10(n - 1);
}

namespace {
template <typename T>
T GraphValue(T v, int d, std::string (*text)(T)) {
    const std::string t = text(v);
    int i = -12;
    while (i <= 25 && !(std::fabs(static_cast<double>(v)) <= Pow10(i))) ++i;
    const double p = Pow10(d - i);
    const T r = static_cast<T>(std::floor(static_cast<double>(v) * p) / p);
    return text(r).size() > t.size() ? v : r;
}
std::string SingleText(float x) { return GeneralText(x); }
}  // namespace

float GraphResultValue(float v, int d) { return GraphValue<float>(v, d, SingleText); }

float FractionPart(double v) {
    if (std::fabs(v) > 62000) return 0;
    return static_cast<float>(v - std::trunc(v));
}

namespace {
double RoundHalfAway(double x) { return std::round(x); }
}  // namespace

float FormatCoordinate(float v, float s) {
    struct { float step; const char* pattern; } fixed[] = {
        {0.1f, "0.0"}, {1.0f, "0"}, {0.01f, "0.00"}, {0.001f, "0.000"}, {0.0001f, "0.0000"}, {0.00001f, "0.00000"},
    };
    for (const auto& f : fixed)
        if (s == f.step) return static_cast<float>(Val(FormatPattern(v, f.pattern, '.')));
    if (s == 0) return static_cast<float>(RoundHalfAway(static_cast<double>(v) * 10) / 10);
    return static_cast<float>(RoundHalfAway(static_cast<double>(v) / s) * s);
}

std::string FolderOfPath(std::string_view path) {
    const std::size_t i = path.find_last_of("\\/");
    return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i));
}

std::string NameWithoutExtension(std::string_view name) {
    const std::size_t i = name.rfind('.');
    return i == std::string_view::npos ? std::string(name) : std::string(name.substr(0, i));
}

long long ShownLastDigits(double value, int decimals, int significantDigits) {
    if (!std::isfinite(value)) return 0;
    const std::string text = FormatPattern(value, DecimalsPattern(std::max(0, decimals)), '.', significantDigits);
    long long digits = 0;
    bool negative = false;
    for (char c : text) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') digits = digits * 10 + (c - '0');
    }
    return negative ? -digits : digits;
}

bool AddsUpAsShown(const ShownSum& sum, int decimals, int significantDigits) {
    if (!std::isfinite(sum.total)) return false;
    long long have = 0;
    for (double part : sum.parts) {
        if (!std::isfinite(part)) return false;
        have += ShownLastDigits(part, decimals, significantDigits);
    }
    return have == ShownLastDigits(sum.total, decimals, significantDigits);
}

std::optional<int> DecimalsAddingUp(const std::vector<ShownSum>& sums, int decimals, int maxDecimals,
                                    int significantDigits) {
    for (int d = std::max(0, decimals); d <= maxDecimals; ++d) {
        bool all = true;
        for (const ShownSum& sum : sums) all = all && AddsUpAsShown(sum, d, significantDigits);
        if (all) return d;
    }
    return std::nullopt;
}

namespace {

// How far a figure of `digits` last digits lies from the value it shows, in
// last digits: the cost of showing it so.
double DigitsAway(double value, long long digits, int decimals) {
    return std::fabs(value * std::pow(10.0, decimals) - static_cast<double>(digits));
}

double DigitsValue(long long digits, int decimals) {
    return static_cast<double>(digits) / std::pow(10.0, decimals);
}

// Moves the figures by `need` last digits in all, each step on the figure
// whose new digits lie nearest its value; kept figures last. Equal values
// are one quantity printed twice (east and west facades alike): they move
// together where the digits left allow, else a figure without an equal
// moves instead; only where none can is one of them moved alone.
// A zero is no figure to move: a part that is nothing never shows -0.0001
// (a school without solar collectors).
void MoveDigits(std::vector<long long>& digits, const std::vector<double>& values, long long need, int decimals,
                const std::vector<bool>& keep) {
    const long long step = need > 0 ? 1 : -1;
    long long left = std::llabs(need);
    const std::size_t n = digits.size();
    // A figure moves one digit from its own rounding at most, while another can.
    const std::vector<long long> own = digits;
    while (left > 0) {
        std::size_t best = n;
        long long bestSize = 0;
        double bestCost = 0;
        bool bestKept = true, bestFits = false, bestFresh = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (values[i] == 0) continue;
            bool first = true, kept = false;
            long long size = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (values[j] == values[i] && digits[j] == digits[i]) {
                    if (j < i) first = false;
                    kept = kept || (j < keep.size() && keep[j]);
                    ++size;
                }
            if (!first) continue;
            const bool fits = size <= left, fresh = digits[i] == own[i];
            const double cost = DigitsAway(values[i], digits[i] + step, decimals);
            bool better = best == n;
            if (!better && kept != bestKept) better = !kept;
            else if (!better && fresh != bestFresh) better = fresh;
            else if (!better && fits != bestFits) better = fits;
            else if (!better) better = cost < bestCost || (cost == bestCost && size < bestSize);
            if (better) best = i, bestSize = size, bestCost = cost, bestKept = kept, bestFits = fits, bestFresh = fresh;
        }
        if (best == n) return;
        if (!bestFits) {
            digits[best] += step;
            --left;
            continue;
        }
        const long long from = digits[best];
        for (std::size_t j = 0; j < n; ++j)
            if (values[j] == values[best] && digits[j] == from) digits[j] += step;
        left -= bestSize;
    }
}

}  // namespace

std::vector<double> ShownParts(const std::vector<double>& parts, double total, int decimals,
                               const std::vector<bool>& keep, int significantDigits) {
    decimals = std::max(0, decimals);
    const bool numbers = std::isfinite(total) &&
                         std::all_of(parts.begin(), parts.end(), [](double p) { return std::isfinite(p); });
    if (!numbers) return std::vector<double>(parts.size(), std::numeric_limits<double>::quiet_NaN());
    std::vector<long long> digits;
    long long have = 0;
    for (double part : parts) {
        digits.push_back(ShownLastDigits(part, decimals, significantDigits));
        have += digits.back();
    }
    // Parts each within half a digit of their value miss their total's own
    // rounding by at most (n + 1) / 2 digits; further off, they do not make
    // it up (a total of other things), and keep their own figures.
    const long long need = ShownLastDigits(total, decimals, significantDigits) - have;
    if (2 * std::llabs(need) <= static_cast<long long>(parts.size()) + 1) MoveDigits(digits, parts, need, decimals, keep);
    std::vector<double> shown;
    for (long long d : digits) shown.push_back(DigitsValue(d, decimals));
    return shown;
}

ShownTableFigures ShownTable(const std::vector<std::vector<double>>& cells, const std::vector<double>& rowTotals,
                             const std::vector<double>& columnTotals, double corner, int decimals,
                             const std::vector<bool>& keepRows, const std::vector<bool>& keepColumns,
                             int significantDigits, int finestDecimals) {
    decimals = std::max(0, decimals);
    // Whether apportioning the totals to the corner at `d` moves a kept one
    // (every total left to give or take the digit is a figure of its own),
    // and whether they then add up to it.
    struct Apportioned {
        bool movesKept = false, addsUp = true;
    };
    const auto apportion = [&](const std::vector<double>& totals, const std::vector<bool>& keep, int d) {
        Apportioned a;
        const std::vector<double> shown = ShownParts(totals, corner, d, keep, significantDigits);
        long long sum = 0;
        for (std::size_t i = 0; i < totals.size(); ++i) {
            if (!std::isfinite(shown[i])) return Apportioned{false, false};
            const long long digits = ShownLastDigits(shown[i], d, significantDigits);
            sum += digits;
            if (i < keep.size() && keep[i] && digits != ShownLastDigits(totals[i], d, significantDigits))
                a.movesKept = true;
        }
        a.addsUp = sum == ShownLastDigits(corner, d, significantDigits);
        return a;
    };
    if (finestDecimals > decimals && std::isfinite(corner)) {
        const Apportioned rows = apportion(rowTotals, keepRows, decimals),
                          columns = apportion(columnTotals, keepColumns, decimals);
        if (rows.movesKept || columns.movesKept) {
            const Apportioned finerRows = apportion(rowTotals, keepRows, decimals + 1),
                              finerColumns = apportion(columnTotals, keepColumns, decimals + 1);
            if (!finerRows.movesKept && !finerColumns.movesKept && finerRows.addsUp && finerColumns.addsUp)
                ++decimals;
        }
    }
    ShownTableFigures out;
    out.decimals = decimals;
    out.corner = DigitsValue(ShownLastDigits(corner, decimals, significantDigits), decimals);
    out.rowTotals = ShownParts(rowTotals, corner, decimals, keepRows, significantDigits);
    out.columnTotals = ShownParts(columnTotals, corner, decimals, keepColumns, significantDigits);
    const std::size_t rows = cells.size();
    const std::size_t columns = columnTotals.size();
    bool numbers = std::isfinite(corner) && rowTotals.size() == rows;
    for (const auto& row : cells) {
        numbers = numbers && row.size() == columns;
        for (double v : row) numbers = numbers && std::isfinite(v);
    }
    for (double v : rowTotals) numbers = numbers && std::isfinite(v);
    for (double v : columnTotals) numbers = numbers && std::isfinite(v);
    if (!numbers) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        out.cells.assign(rows, std::vector<double>(columns, nan));
        out.rowTotals.assign(rowTotals.size(), nan);
        out.columnTotals.assign(columnTotals.size(), nan);
        out.corner = nan;
        return out;
    }
    std::vector<std::vector<long long>> digits(rows, std::vector<long long>(columns));
    std::vector<long long> rowNeed(rows), columnNeed(columns);
    for (std::size_t i = 0; i < rows; ++i) rowNeed[i] = ShownLastDigits(out.rowTotals[i], decimals, significantDigits);
    for (std::size_t j = 0; j < columns; ++j)
        columnNeed[j] = ShownLastDigits(out.columnTotals[j], decimals, significantDigits);
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j) {
            digits[i][j] = ShownLastDigits(cells[i][j], decimals, significantDigits);
            rowNeed[i] -= digits[i][j];
            columnNeed[j] -= digits[i][j];
        }
    // Cells that do not make up their row or column keep their own figures.
    bool makeUp = true;
    for (long long need : rowNeed) makeUp = makeUp && 2 * std::llabs(need) <= static_cast<long long>(columns) + 2;
    for (long long need : columnNeed) makeUp = makeUp && 2 * std::llabs(need) <= static_cast<long long>(rows) + 2;
    if (!makeUp) std::fill(rowNeed.begin(), rowNeed.end(), 0), std::fill(columnNeed.begin(), columnNeed.end(), 0);
    const auto cost = [&](std::size_t i, std::size_t j, long long step) {
        // A zero cell (a part the building has not) stays nothing.
        if (cells[i][j] == 0) return std::numeric_limits<double>::infinity();
        return DigitsAway(cells[i][j], digits[i][j] + step, decimals) - DigitsAway(cells[i][j], digits[i][j], decimals);
    };
    // Of two cells as near, the one without an equal moves: equal cells (the
    // east and west facades alike) keep one figure.
    const auto equals = [&](std::size_t i, std::size_t j) {
        int n = 0;
        for (const auto& row : cells)
            for (double v : row) n += v == cells[i][j] ? 1 : 0;
        return n;
    };
    const auto nearer = [](double c, int eq, double bestCost, int bestEq) {
        return c < bestCost || (c == bestCost && eq < bestEq);
    };
    // Each pass settles two needs: a row's and a column's of one sign on one
    // cell, or two rows' (or two columns') of opposite signs on two cells of
    // one column (row). The needs add up to zero both ways, so one of these
    // always applies until none is left.
    for (;;) {
        double bestCost = std::numeric_limits<double>::infinity();
        int bestEq = 0;
        std::size_t bi = 0, bj = 0, bk = 0;
        int kind = 0;
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t j = 0; j < columns; ++j)
                if (rowNeed[i] != 0 && (rowNeed[i] > 0) == (columnNeed[j] > 0) && columnNeed[j] != 0) {
                    const double c = cost(i, j, rowNeed[i] > 0 ? 1 : -1);
                    const int eq = equals(i, j);
                    if (nearer(c, eq, bestCost, bestEq)) bestCost = c, bestEq = eq, bi = i, bj = j, kind = 1;
                }
        if (kind == 0)
            for (std::size_t i = 0; i < rows; ++i)
                for (std::size_t k = 0; k < rows; ++k)
                    if (rowNeed[i] > 0 && rowNeed[k] < 0)
                        for (std::size_t j = 0; j < columns; ++j) {
                            const double c = cost(i, j, 1) + cost(k, j, -1);
                            const int eq = equals(i, j) + equals(k, j);
                            if (nearer(c, eq, bestCost, bestEq)) bestCost = c, bestEq = eq, bi = i, bk = k, bj = j, kind = 2;
                        }
        if (kind == 0)
            for (std::size_t j = 0; j < columns; ++j)
                for (std::size_t k = 0; k < columns; ++k)
                    if (columnNeed[j] > 0 && columnNeed[k] < 0)
                        for (std::size_t i = 0; i < rows; ++i) {
                            const double c = cost(i, j, 1) + cost(i, k, -1);
                            const int eq = equals(i, j) + equals(i, k);
                            if (nearer(c, eq, bestCost, bestEq)) bestCost = c, bestEq = eq, bi = i, bj = j, bk = k, kind = 3;
                        }
        if (kind == 0) break;
        if (kind == 1) {
            const long long step = rowNeed[bi] > 0 ? 1 : -1;
            digits[bi][bj] += step;
            rowNeed[bi] -= step;
            columnNeed[bj] -= step;
        } else if (kind == 2) {
            digits[bi][bj] += 1;
            digits[bk][bj] -= 1;
            rowNeed[bi] -= 1;
            rowNeed[bk] += 1;
        } else {
            digits[bi][bj] += 1;
            digits[bi][bk] -= 1;
            columnNeed[bj] -= 1;
            columnNeed[bk] += 1;
        }
    }
    out.cells.assign(rows, std::vector<double>(columns));
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j) out.cells[i][j] = DigitsValue(digits[i][j], decimals);
    return out;
}

std::optional<int> DecimalsMultiplyingOut(double value, const std::vector<ShownFactor>& factors, double product,
                                          int productDecimals, int decimals, int maxDecimals,
                                          int significantDigits) {
    if (!std::isfinite(value) || !std::isfinite(product)) return std::nullopt;
    double shownFactors = 1;
    for (const ShownFactor& f : factors) {
        if (!std::isfinite(f.value)) return std::nullopt;
        shownFactors *= static_cast<double>(ShownLastDigits(f.value, f.decimals, significantDigits)) /
                        std::pow(10.0, std::max(0, f.decimals));
    }
    const long long want = ShownLastDigits(product, productDecimals, significantDigits);
    for (int d = std::max(0, decimals); d <= maxDecimals; ++d) {
        const double shown = static_cast<double>(ShownLastDigits(value, d, significantDigits)) / std::pow(10.0, d);
        if (ShownLastDigits(shown * shownFactors, productDecimals, significantDigits) == want) return d;
    }
    return std::nullopt;
}

}  // namespace kd7
