/*
 * Turns a run's quantities into whole last digits, so that printed figures are compared and added
 * as integers, not doubles. One path collects the figures a summary's text prints into a table
 * keyed by section and figure. The other takes digits that are already fixed and fits the
 * remaining parts to what is left of their total. Raw results are rounded at single precision,
 * values already rounded at double precision.
 */
#include "output/RunFigures.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "output/CalculationSummary.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

long long RunFigureDigits(double value, int decimals) { return ShownLastDigits(value, decimals, kSingleDigits); }

double RunFigureValue(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    char text[64];
    // `%e` writes one digit before the decimal sign, so `kSingleDigits - 1` decimals give
    // `kSingleDigits` significant ones.
    std::snprintf(text, sizeof text, "%.*e", kSingleDigits - 1, value);
    return std::strtod(text, nullptr);
}

RunFigures RunFiguresOf(const CalculationSummary& summary) {
    RunFigures out;
    if (!summary.current) return out;
    // The text prints its balance items with the decimals TieBalanceSums gave
    // them: the summary as printed.
    CalculationSummary s = summary;
    // Must run before `PrintedFigures` and `PrintedDecimals` read the sections; the copy keeps the
    // caller's summary as it was.
    TieBalanceSums(s);
    for (const SummarySection& sec : s.sections) {
        if (sec.key != "balance_items" && !IsMonthTable(sec)) continue;
        const std::vector<double> printed = PrintedFigures(sec);
        for (std::size_t i = 0; i < sec.figures.size(); ++i) {
            const SummaryFigure& f = sec.figures[i];
            if (!f.text.empty() || !std::isfinite(printed[i])) continue;
            // The month table's months are its own; its years are the quantities'.
            if (IsMonthTable(sec) && f.key.find("_year") == std::string::npos) continue;
            const int d = PrintedDecimals(sec, i);
            out.Show(sec.key + "." + f.key, d, ShownLastDigits(printed[i], d, kDoubleDigits));
        }
    }
    return out;
}

std::optional<std::vector<double>> PartsBesideFixed(const std::vector<double>& parts,
                                                    const std::vector<std::optional<long long>>& fixed, double total,
                                                    int decimals, const std::vector<bool>& keep) {
    if (!std::isfinite(total) || decimals < 0) return std::nullopt;
    const double scale = std::pow(10.0, decimals);
    // Counted in last digits: a total of 10 at no decimals with one part fixed at 3 leaves 7. Open
    // parts of 3.3 and 3.3 round to 6, so one of them has to become 4.
    long long rest = RunFigureDigits(total, decimals);
    std::vector<double> open;
    std::vector<bool> openKeep;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Tested before the fixed check, so a non-finite part fails the whole group even when its
        // figure is fixed.
        if (!std::isfinite(parts[i])) return std::nullopt;
        if (i < fixed.size() && fixed[i]) {
            rest -= *fixed[i];
            continue;
        }
        open.push_back(parts[i]);
        openKeep.push_back(i < keep.size() && keep[i]);
        at.push_back(i);
    }
    std::vector<double> out(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (i < fixed.size() && fixed[i]) out[i] = static_cast<double>(*fixed[i]) / scale;
    if (open.empty()) {
        // With no open part left, nothing can take up a difference.
        if (rest != 0) return std::nullopt;
        return out;
    }
    const std::vector<double> shown =
        ShownParts(open, static_cast<double>(rest) / scale, decimals, openKeep, kSingleDigits);
    long long sum = 0;
    for (std::size_t k = 0; k < open.size(); ++k) {
        if (!std::isfinite(shown[k])) return std::nullopt;
        const long long digits = ShownLastDigits(shown[k], decimals, kDoubleDigits);
        // Each open part within one last digit of its own rounding.
        if (std::llabs(digits - RunFigureDigits(open[k], decimals)) > 1) return std::nullopt;
        sum += digits;
        out[at[k]] = static_cast<double>(digits) / scale;
    }
    if (sum != rest) return std::nullopt;
    return out;
}

}  // namespace kd7
