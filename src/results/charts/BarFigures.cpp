/*
 * Turns a point size, a bar layout or a list of bar names into plain values that describe how the
 * chart looks; the functions share no state and can be called in any order.
 */
#include "results/charts/BarFigures.h"

#include "results/ResultUnits.h"
#include "results/ResultViewSettings.h"
#include "results/StoredResultSets.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

FontChoice SetFontT(double size) {
    FontChoice f;
    // Exactly 7 still counts as small, and `small` and `bold` are always opposites.
    f.small = !(size > 7);
    f.bold = size > 7;
    f.size = size;
    return f;
}

namespace {
constexpr Colour Hex(std::uint32_t rgb) { return static_cast<Colour>(rgb); }
SeriesStyle Style(int brush, int pattern, Colour patternColour, Colour fill) {
    return {true, brush, pattern, patternColour, fill};
}
}  // namespace

std::array<SeriesStyle, 8> SeriesPatterns(bool seven, bool bw, bool showLast) {
    std::array<SeriesStyle, 8> s{};
    // The colours as the system writes them: 0000FF is red, FF0000 blue.
    const Colour black = Hex(0x000000), white = Hex(0xFFFFFF);
    // Cooling and the last series follow directly after the others: 6 and 7 after series 1 to 5,
    // or 2 and 3 after series 1.
    const int cooling = seven ? 6 : 2, last = seven ? 7 : 3;
    if (bw) {
        s[static_cast<std::size_t>(cooling)] = Style(2, 16, black, white);
        if (showLast) s[static_cast<std::size_t>(last)] = Style(1, 16, black, white);
    } else {
        s[static_cast<std::size_t>(cooling)] = Style(2, 16, Hex(0x0000FF), Hex(0x8080FF));
        if (showLast) s[static_cast<std::size_t>(last)] = Style(2, 7, Hex(0xFF0000), Hex(0xFF8080));
    }
    const Colour fill = bw ? white : Hex(0x80FF80);
    if (seven) {
        const int patterns[] = {13, 12, 14, 11, 10};
        for (int i = 1; i <= 5; ++i) s[static_cast<std::size_t>(i)] = Style(2, patterns[i - 1], black, fill);
    } else {
        s[1] = Style(2, 13, black, fill);
    }
    return s;
}

std::vector<std::string> BarRowLabels(const std::vector<std::string>& names, int count) {
    // Starts with `count` blanks, so a bar past the end of `names` stays blank; a negative count
    // gives an empty list.
    std::vector<std::string> out(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 1) return out;
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) out[static_cast<std::size_t>(i)] = names[static_cast<std::size_t>(i)];
    return out;
}

}  // namespace kd7
