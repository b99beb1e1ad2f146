/*
 * Reads nine means for one period from the run and returns them both as numbers and as formatted
 * texts, with a heading that names the period. The period name comes from the same function that
 * serves the list entries, so heading and list agree.
 */
#include "output/MeanIndoorTempView.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "simulation/project/RunState.h"

namespace kd7 {

std::string MeanIndoorPeriodName(int period, const Texts& texts) {
    if (period == 13) return TextOrDefault(texts, 15041, "Sommarhalvåret");
    if (period == 14) return TextOrDefault(texts, 15042, "Vinterhalvåret");
    // Months use texts 9209 to 9220, with the built-in month name as fallback.
    if (period >= 1 && period <= 12)
        return TextOrDefault(texts, 9208 + period, Global::MonthText(static_cast<std::int16_t>(period)));
    return TextOrDefault(texts, 11400, "Hela året");
}

MeanIndoorTempTexts MeanIndoorTempOf(const RunState& run, int period, bool twoDecimals, const Texts& texts,
                                     char decimalSign) {
    // Falls back to the year before the period is used as an index into the run's means.
    const int L = period >= 0 && period < kMeanIndoorPeriods ? period : 0;
    MeanIndoorTempTexts t;
    if (L == 0)
        t.yearHeading = TextOrDefault(texts, 13650, "Medel över året");
    else if (L <= 12)
        t.yearHeading = TextWith(texts, 15043, "Medel månaden %1", {MeanIndoorPeriodName(L, texts)});
    else
        t.yearHeading = TextWith(texts, 15044, "Medel över %1", {MeanIndoorPeriodName(L, texts)});
    // (user-day group, day part) of each label: group 0 the week, 1 workdays,
    // 2 weekends; day part 0 the whole day, 1 day, 2 night.
    static constexpr int kCell[9][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 0}};
    for (std::size_t i = 0; i < 9; ++i) {
        const double v = run.Lv_MeanIndoorTemp(kCell[i][0], L, kCell[i][1]);
        // The unrounded value is kept beside the text, so the choice of decimals affects only the
        // text.
        t.numbers[i] = v;
        t.values[i] = FormatPattern(static_cast<float>(v), twoDecimals ? "0.00" : "0.0", decimalSign);
    }
    t.weekSplit = run.Pl_SplitAny != 0;
    return t;
}

}  // namespace kd7
