/*
 * Connects the project's results and the user's settings to the diagram drawing, for the screen
 * and for paper. Each public drawing call first runs Refresh, then builds a fresh GraphContext and
 * GraphJob from the presenter's fields and hands them to the drawing functions. The graph memory
 * and the curve registry outlive the single drawing, as every job is given the same two objects.
 */
#include "output/graphs/DiagramPresenter.h"

#include "output/graphs/GraphDataFromRun.h"
#include "session/ProjectSession.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

namespace kd7 {

DiagramPresenter::DiagramPresenter(ProjectSession& session, const TextTable& texts)
    : session_(session), texts_(texts), memory_(std::make_unique<GraphMemory>()),
      registry_(std::make_unique<CurveRegistry>()) {}

DiagramPresenter::~DiagramPresenter() = default;

// The numbers are the Pl_DiagramType values that drawOnPrinter switches on; the names are fixed
// here and do not come from the text table.
std::vector<std::pair<int, std::string>> DiagramPresenter::Types() {
    return {{-3, "Inomhustemperaturer i självdragshus"},
            {-2, "Inomhustemperatur"},
            {-1, "Temperatur"},
            {0, "Klimattemperatur"},
            {1, "Effekt"},
            {2, "Klimateffekt"},
            {3, "Känslighet"},
            {4, "Flöde"}};
}

void DiagramPresenter::Refresh() {
    data_ = GraphDataFromRun(session_.project());
    ProgramSettings& settings = session_.services().settings;
    const ProgramSettings& s = settings;
    options.Raster = s.Raster != 0 ? 1 : 0;
    options.HourScale = s.HourScale != 0;  // "Skala i timmar"
    // Entry 0 makes the indoor and natural-draught frames show only the upper half of the duration
    // axis, 50 to 100 per cent.
    for (int i = 0; i <= 10; ++i) options.DiagOption_m2[static_cast<std::size_t>(i)] = settings.DiagOption_m2(i);
    options.Partdesk1 = settings.Partdesk(1);
    // Only the first character counts; an empty setting falls back to a point.
    decimalSign = s.DecimalSign.empty() ? '.' : s.DecimalSign[0];
}

void DiagramPresenter::OnPicture(const std::function<void(GraphContext&, GraphJob&, UserDialogs*)>& draw) {
    Refresh();
    GraphContext c;
    c.output = GraphOutput::ResultPicture;
    c.Pl_DiagramType = Pl_DiagramType;
    c.Pl_PowerScaleMax = Pl_PowerScaleMax;
    c.Pl_MarkedArea = Pl_MarkedArea;
    GraphJob job{*data_, options, *memory_, *registry_, &texts_};
    job.USERDAY_I = USERDAY_I;
    job.DecimalSign = decimalSign;
    draw(c, job, &session_.services().ui);
    // The drawing may change the scale in its context, as Axlar does when it turns 0 into 40;
    // copying it back lets the next drawing start from the same value.
    Pl_PowerScaleMax = c.Pl_PowerScaleMax;
}

void DiagramPresenter::Draw(DrawingSurface& day, DrawingSurface& night) {
    OnPicture([&](GraphContext& c, GraphJob& job, UserDialogs* ui) { ShowDiagramType(day, night, c, job, ui); });
}

void DiagramPresenter::DrawWholeDay(DrawingSurface& picture) {
    OnPicture([&](GraphContext& c, GraphJob& job, UserDialogs* ui) { ShowWholeDayDiagram(picture, c, job, ui); });
}

void DiagramPresenter::PrintOnPage(DrawingSurface& page, const PrinterProp& prints) {
    Refresh();
    drawOnPrinter(page, prints);
}

// Dereferences data_ without filling it, so Refresh must have run, as PrintOnPage ensures. The
// frame comes before the curves: it leaves in the job the air-flow or air-change scale they use,
// and its grid would otherwise cover them.
void DiagramPresenter::drawOnPrinter(DrawingSurface& page, const PrinterProp& prints) {
    GraphContext c;
    c.output = GraphOutput::Printer;
    c.Pl_DiagramType = Pl_DiagramType;
    c.Pl_PowerScaleMax = Pl_PowerScaleMax;
    c.Pv_GraphPagePos = 1;
    c.Pv_DayPart = 1;
    c.page = FitOf(prints);
    GraphJob job{*data_, options, *memory_, *registry_, &texts_};
    job.USERDAY_I = USERDAY_I;
    job.DecimalSign = decimalSign;
    Diagram g(page, c);
    g.LineW(4);
    UserDialogs* ui = &session_.services().ui;
    if (c.Pl_DiagramType == -3) Axlar_SelfDraught(g, job, 1, 0, 0xE0E0E0, ui);
    else Axlar(g, job, 1, 0, 0xE0E0E0, ui);
    // The frames change the line width while drawing, so it is set again for the curves.
    g.LineW(4);
    switch (c.Pl_DiagramType) {
    case -3: Draw_B_Temperatur2(g, job, true, ui); break;
    case -2: Draw_B_Temperatur(g, job, true, ui); break;
    case 0: Draw_Klimat_FTemp(g, job, Pl_MarkedArea, ui); break;
    case 4: Draw_Klimat_FTempFrame(g, job, ui); break;
    default:
        // Type -1 takes the first branch; 1, 2 and 3 share DrawBuilding.
        if (c.Pl_DiagramType < 0) Draw_Build_Temp(g, job, true, ui);
        else DrawBuilding(g, job, ui);
    }
}

}  // namespace kd7
