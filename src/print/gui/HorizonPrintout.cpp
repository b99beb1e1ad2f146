#include "print/gui/HorizonPrintout.h"

#include "base/Texts.h"
#include "climate/horizon/ShadingFactor.h"
#include "platform/WordedError.h"
#include "print/PrintoutCells.h"
#include "print/gui/HorizonPage.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace kd7 {

namespace {

// Where the horizon page puts its small diagrams: five a row from the
// left margin, 3.2 wide with 0.4 between, the rows' tops below the sky
// diagram.
constexpr float kLeft = 1.6f, kSmall = 3.2f, kSmallGap = 0.4f;
constexpr std::array<float, 2> kSmallTop{6.0f + 17.6f * 180 / 570 + 1.0f, 6.0f + 17.6f * 180 / 570 + 2.0f + 3.2f};

// The table: number, name, then five columns for the start and five for
// the stop of a part's sector, the angles' columns wide enough for their
// headings.
constexpr float kNameX = 2.3f, kValuesX = 4.9f, kRowStep = 0.4f;
constexpr std::array<float, 5> kColumn{1.3f, 1.7f, 1.2f, 1.7f, 1.2f};
constexpr float kEndWidth = 1.3f + 1.7f + 1.2f + 1.7f + 1.2f;
float ColumnX(int k) {
    float x = kValuesX + static_cast<float>(k / 5) * kEndWidth;
    for (int c = 0; c < k % 5; ++c) x += kColumn[static_cast<std::size_t>(c)];
    return x;
}
float ColumnWidth(int k) { return kColumn[static_cast<std::size_t>(k % 5)]; }

void Cell(Printing& e, const std::string& t, float x, float y, float width, float size = 7, bool bold = false) {
    PrintPlainText(e, t, x, y, width, 0.4f, size, bold);
}

// The caption, the two heading rows and the rows of parts `first` to
// `last` (inclusive) from `top` down.
void PartsTable(Printing& e, const ShadingFactor& horizon, int first, int last, float top, const Texts& t) {
    Cell(e, TextOrDefault(t, 16815, "Horisontens delar"), kLeft, top, 17.6f, 8, true);
    const float groups = top + 0.5f, heads = top + 0.9f;
    Cell(e, TextOrDefault(t, 16818, "Start"), ColumnX(0), groups, kEndWidth, 7, true);
    Cell(e, TextOrDefault(t, 16819, "Stopp"), ColumnX(5), groups, kEndWidth, 7, true);
    Cell(e, TextOrDefault(t, 16816, "Nr"), kLeft, heads, kNameX - kLeft, 6, true);
    Cell(e, TextOrDefault(t, 16817, "Namn"), kNameX, heads, kValuesX - kNameX, 6, true);
    const std::array<std::string, 5> column{
        TextOrDefault(t, 16820, "Riktning"), TextOrDefault(t, 16821, "Övre vinkel"), TextOrDefault(t, 16822, "Täthet"),
        TextOrDefault(t, 16823, "Lägre vinkel"), TextOrDefault(t, 16822, "Täthet")};
    for (int k = 0; k < 10; ++k)
        Cell(e, column[static_cast<std::size_t>(k % 5)], ColumnX(k), heads, ColumnWidth(k), 6, true);
    float y = heads + 0.5f;
    for (int i = first; i <= last; ++i, y += kRowStep) {
        const ShadingFactorData* part = horizon.Part(i);
        if (!part) continue;
        Cell(e, std::to_string(i), kLeft, y, kNameX - kLeft);
        Cell(e, part->Name, kNameX, y, kValuesX - kNameX - 0.1f);
        const std::array<float, 10> values{part->AngleLow,         part->TopAngleLow,  part->OpacTopAngleLow,
                                           part->BottomAngleLow,   part->OpacBottomAngleLow,
                                           part->AngleHigh,        part->TopAngleHigh, part->OpacTopAngleHigh,
                                           part->BottomAngleHigh,  part->OpacBottomAngleHigh};
        for (int k = 0; k < 10; ++k)
            Cell(e, SingleText(e, values[static_cast<std::size_t>(k)]), ColumnX(k), y, ColumnWidth(k));
        e.YieldEvents(0);
    }
}

}  // namespace

int PrintHorizonPrintout(Printing& e, const ShadingFactor& horizon, const std::string& title,
                         const PageFormSources& src, UserDialogs& ui, std::int16_t coarse) {
    int drawn = 0;
    try {
        const Texts t = [&e](int n) { return e.Text(n); };
        drawn = PrintHorizonPage(e, horizon, title, src, ui, coarse);
        // What each small diagram shows, and which of its figures is which season.
        static constexpr std::array<std::pair<int, const char*>, 10> kCaptions{{
            {16824, "Direkt, horisontell yta"}, {16825, "Direkt, söder"}, {16826, "Direkt, öster"},
            {16827, "Direkt, väster"}, {16828, "Direkt, norr"}, {16829, "Diffus, horisontell yta"},
            {16830, "Diffus, söder"}, {16831, "Diffus, öster"}, {16832, "Diffus, väster"}, {16833, "Diffus, norr"}}};
        for (std::size_t k = 0; k < kCaptions.size(); ++k) {
            const float x = kLeft + static_cast<float>(k % 5) * (kSmall + kSmallGap);
            Cell(e, TextOrDefault(t, kCaptions[k].first, kCaptions[k].second), x, kSmallTop[k / 5] - 0.5f, kSmall, 6);
        }
        Cell(e,
             TextOrDefault(t, 16834,
                           "Skuggfaktorerna: vintertid till vänster, hela året i mitten, sommartid till höger"),
             kLeft, kSmallTop[1] + kSmall + 0.2f, 17.6f, 7);

        // A part count beyond the horizon's room (a damaged file) prints the parts there are.
        const int last = HorizonPrintoutRows(horizon) - 1;
        int first = 0;
        int rows = kHorizonRowsFirstPage;
        float top = 21.0f;
        while (first <= last) {
            const int upTo = std::min(last, first + rows - 1);
            PartsTable(e, horizon, first, upTo, top, t);
            first = upTo + 1;
            if (first > last) break;
            if (!e.Output().newPage()) throw WordedFileError(19629, "The printer refused a new page");
            Blankett(e, title, 1, std::nullopt, 0, src);
            ++drawn;
            rows = kHorizonRowsFurtherPage;
            top = 6.0f;
        }
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT HORIZON");
        return 0;
    }
    return drawn;
}

}  // namespace kd7
