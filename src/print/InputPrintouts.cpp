/*
 * Works out which input printouts a project can offer and turns the ticked ones into sections of a
 * print run. OfferInputKinds sets the flags and page counts; AddInputSections takes such counts
 * with the user's choice and appends a section for a ticked kind only if KindPageCount gives it
 * pages. A section draws nothing when it is added: it holds a function that reads the project and
 * prints when it is called.
 */
#include "print/InputPrintouts.h"

#include "model/project/ModelContext.h"
#include "print/EnvelopePages.h"
#include "print/InternalUsePage.h"
#include "print/SchedulePages.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

namespace {

bool TwoLoadDays(const KD7module& p) { return p.loads.Pl_SplitLoads != 0; }
bool Drawn(const KD7module& p) { return p.building.Pl_GraphicInput == 1; }

}  // namespace

void OfferInputKinds(const InputPrintoutSources& in, ProgramSettings& settings, UserDialogs* dialogs,
                     std::array<bool, kPrintKinds>& shown, PrintPageSources& pages) {
    const KD7module& p = in.project;
    // These kinds are offered for every project. Flags that this function does not set keep the
    // value the caller gave them.
    for (int k : {0, 1, 7, 14, 17}) shown[static_cast<std::size_t>(k)] = true;
    shown[19] = TwoLoadDays(p);
    shown[12] = Drawn(p);
    // The horizons: the building's always (Auto prints it while in use), the
    // collector's while it is in use.
    shown[21] = true;
    pages.buildingHorizon = p.envelope.BuildingHorizon.HorizonActive == 1;
    pages.collectorHorizon = p.envelope.CollectorHorizon.HorizonActive == 1;
    shown[22] = pages.collectorHorizon;
    pages.buildingHorizonPages = HorizonPrintoutPages(p.envelope.BuildingHorizon);
    pages.collectorHorizonPages = HorizonPrintoutPages(p.envelope.CollectorHorizon);
    const PageFormSources none;
    const InternalUseInput loads = InternalUseOf(p, 1);
    // Day type 1 serves for both day types: the number of room types, and so of pages, does not
    // depend on the day.
    pages.internalUsePages = CountPrintedPages(settings, dialogs, [&](Printing& e) { PrintInternalUse(e, loads, none); });
    const ScheduleSources weekday = ScheduleSourcesOf(p, 1);
    pages.schedulesInUse = SchedulePageCount(in.schedules, weekday) > 0 ? 1 : 0;
    pages.schedulePages = ScheduleMaxPages(in.schedules, weekday);
    pages.graphicPages = Drawn(p) ? GraphicInputPageCount(GraphicInputLines(p.envelope.BuildingArch, in.ctx).size()) : 0;
    pages.bridgePages = HasBridges(p.envelope.MyUm)
                            ? CountPrintedPages(settings, dialogs,
                                                [&](Printing& e) {
                                                    PrintThermalBridgePages(e, p.building, p.envelope.MyUm, none);
                                                })
                            : 0;
}

void AddInputSections(std::vector<PrintSection>& sections, Printing& e, const PrintChoice& c,
                      const PrintPageSources& pages, const InputPrintoutSources& in, const PageFormSources& src) {
    const KD7module& p = in.project;
    auto add = [&](int section, int kind, std::function<int()> print) {
        sections.push_back({section, -1, kind, {}, std::move(print)});
    };
    auto ticked = [&](int k) { return c.kind[static_cast<std::size_t>(k)] && KindPageCount(c, pages, k) > 0; };
    // The form sources are copied into the function, but the engine and the project are held by
    // reference and must live until it has run. A routine that returns 0 pages is still reported
    // as one.
    if (ticked(0))
        add(2, 0, [&e, &p, src] { return std::max(1, PrintConstructionPage(e, p.building, p.envelope.Omgivning, src)); });
    for (int day : {1, 2}) {
        const int kind = day == 1 ? 1 : 19;
        // Day type 2 is tested against the project again, so a tick alone does not print it.
        if (!ticked(kind) || (day == 2 && !TwoLoadDays(p))) continue;
        add(3, kind, [&e, &p, src, day] { return std::max(1, PrintInternalUse(e, InternalUseOf(p, day), src)); });
    }
    if (ticked(7))
        add(8, 7, [&e, &gs = in.schedules, &p, src] {
            return std::max(1, PrintScheduleMax(e, gs, ScheduleSourcesOf(p, 1), src));
        });
    // The context is captured by its own address, not through `in`, which may be gone when the
    // section runs.
    if (ticked(12) && Drawn(p))
        add(13, 12, [&e, &p, ctx = &in.ctx, src] {
            return std::max(1, PrintGraphicInputPages(e, GraphicInputLines(p.envelope.BuildingArch, *ctx), src));
        });
    if (ticked(14))
        add(15, 14, [&e, &p, src] { return std::max(1, PrintThermalBridgePages(e, p.building, p.envelope.MyUm, src)); });
    if (ticked(17))
        add(18, 17, [&e, &p, src] { return std::max(1, PrintUValueSummaryPage(e, p.building, p.envelope.MyUm, src)); });
}

}  // namespace kd7
