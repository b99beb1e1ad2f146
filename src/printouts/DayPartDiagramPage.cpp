/*
 * Prints one diagram of the dialog's grid on its own page, under the page form. A box number is
 * first resolved to column, row and user-day type; these choose the titles, the diagram type, the
 * power axis and the day parts to draw. GridDiagramSourcesOf gathers the run's data and the
 * drawing options beforehand, and PrintGridDiagram just reads them, so one set can serve several
 * pages.
 */
#include "printouts/DayPartDiagramPage.h"

#include "output/graphs/BuildingGraphs.h"
#include "output/graphs/GraphDataFromRun.h"
#include "print/Printing.h"
#include "results/charts/ResultDisplay.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTable.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

// The two halves of the grid are numbered in different directions. Box 7 gives column 2, row 1 on
// weekdays; box 20 gives (20 - 14) % 4 = column 2 and 6 / 4 = row 1 on holidays.
std::optional<GridDiagramBox> GridDiagramOf(int box) {
    if (box >= 0 && box <= 11) return GridDiagramBox{box / 3, box % 3, 1};
    if (box >= 14 && box <= 25) return GridDiagramBox{(box - 14) % 4, (box - 14) / 4, 2};
    return std::nullopt;
}

int GridDiagramType(int column) {
    static constexpr int kTypes[4] = {1, -1, -2, 0};
    return column >= 0 && column < 4 ? kTypes[column] : 1;
}

// A row outside 0 to 2 is clamped to the nearest one, and a user day other than 2 reads as a
// weekday.
std::string GridRowCaption(const std::function<std::string(int)>& text, int row, int userDay, bool holidaysShown) {
    static constexpr int kPart[3] = {1154, 1153, 7583};
    const std::string part = text(kPart[std::clamp(row, 0, 2)]);
    if (!holidaysShown) return part;
    return text(userDay == 2 ? 7579 : 7578) + " " + part;
}

// Day parts 0 to 2 are searched together, so day and night pages share one axis. With a need of 12
// and gains of 3, 4 and 6 the stacked 13 decides. Classes beyond -100 to 100 are left out.
int GridPowerScale(const GraphData& g, int userDay) {
    float largest = 0;
    for (int d = 0; d <= 2; ++d)
        for (int t = std::max(-100, static_cast<int>(g.Kl_FirstTempClass(d)));
             t <= std::min(100, static_cast<int>(g.Kl_LastTempClass(d))); ++t) {
            float gains = 0;
            for (int q = 1; q <= 3; ++q) gains += g.Lv_PowerPartsByTemp(userDay, q, d, t);
            largest = std::max({largest, g.Lv_PowerNeedByTemp(userDay, d, t), gains});
        }
    return PowerAxisMaxFor(largest);
}

GridDiagramSources GridDiagramSourcesOf(const KD7module& p, ProgramSettings& settings) {
    GridDiagramSources s;
    s.data = GraphDataFromRun(p);
    // The options the result window draws with.
    s.options.Raster = settings.Raster != 0 ? 1 : 0;
    s.options.HourScale = settings.HourScale != 0;
    for (int i = 0; i <= 10; ++i) s.options.DiagOption_m2[static_cast<std::size_t>(i)] = settings.DiagOption_m2(i);
    s.options.Partdesk1 = settings.Partdesk(1);
    for (int u = 1; u <= 2; ++u) {
        // A manual scale counts when it is switched on and above zero. Otherwise the scale is read
        // from s.data, which must therefore be filled first.
        const int top = settings.ManuelScale != 0 && settings.MScale > 0 ? settings.MScale : GridPowerScale(*s.data, u);
        // The clamp keeps the value inside the 16-bit field and above zero.
        s.powerScaleMax[static_cast<std::size_t>(u)] = static_cast<std::int16_t>(std::clamp(top, 1, 20000));
    }
    s.texts = std::make_unique<LanguageTable>(settings.Language());
    return s;
}

int PrintGridDiagram(Printing& engine, int box, const GridDiagramSources& s, const std::string& rowText,
                     const PageFormSources& src, UserDialogs* dialogs) {
    const std::optional<GridDiagramBox> b = GridDiagramOf(box);
    // Leaves before the page head is printed, so a box outside the grid marks no paper.
    if (!b || !s.data) return 0;
    static constexpr int kTitle[4] = {2766, 2766, 2769, 2771};
    static constexpr int kSecond[4] = {2767, 2768, 2770, 3336};
    Blankett(engine, engine.Text(kTitle[b->column]), 1, engine.Text(kSecond[b->column]) + " " + rowText, 0, src);

    const PrinterProp& prints = engine.Settings().prints();
    GraphContext c;
    // The engine's surfaces are in device units on paper and in preview alike.
    c.output = GraphOutput::Printer;
    c.Pl_DiagramType = GridDiagramType(b->column);
    c.Pl_PowerScaleMax = s.powerScaleMax[static_cast<std::size_t>(b->userDay)];
    c.Pv_GraphPagePos = 1;
    c.page = FitOf(prints);
    // Each page starts from no remembered curves: a page never depends on the one before.
    GraphMemory memory;
    CurveRegistry registry;
    GraphJob job{*s.data, s.options, memory, registry, s.texts.get()};
    job.USERDAY_I = b->userDay;
    job.DecimalSign = engine.DecimalSign();  // as the page head around it
    // Day and night together: the day's diagram above the night's, each in
    // a band of its own with its own axes and caption.
    const int parts[2] = {b->row == 1 ? 2 : 1, 2};
    // Row 2 takes both parts, day then night. The other rows make one pass with the first entry,
    // which is 2 for the night row.
    const int passes = b->row == 2 ? 2 : 1;
    for (int i = 0; i < passes; ++i) {
        c.Pv_DayPart = parts[i];
        // Position 1 is the single diagram, 4 the upper band and 5 the lower.
        c.Pv_GraphPagePos = passes == 1 ? 1.0f : i == 0 ? 4.0f : 5.0f;
        Diagram g(engine.Output(), c);
        g.LineW(4);
        Axlar(g, job, c.Pv_DayPart, 0, 0xE0E0E0, dialogs);
        engine.YieldEvents();
        // The width is set again so that the curves do not depend on what drawing the axes left
        // behind.
        g.LineW(4);
        switch (c.Pl_DiagramType) {
        case 1: DrawBuilding(g, job, dialogs); break;
        case -1: Draw_Build_Temp(g, job, true, dialogs); break;
        case -2: Draw_B_Temperatur(g, job, true, dialogs); break;
        default: Draw_Klimat_FTemp(g, job, -1, dialogs); break;
        }
        for (int n = 0; n < g.textSteps; ++n) engine.StepProgress();
    }
    return 1;
}

}  // namespace kd7
