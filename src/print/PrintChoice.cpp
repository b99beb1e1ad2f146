/*
 * Works out how many pages a chosen set of printouts takes, keeps that choice in the settings, and
 * runs printouts one after another. Page counts come from figures the caller supplies, or from
 * running a printout against a surface that just counts page breaks. The run loop draws nothing
 * itself: sections do the printing, and hooks handle page breaks, progress, failures and the end
 * of the document.
 */
#include "print/PrintChoice.h"

#include "climate/horizon/ShadingFactor.h"
#include "platform/DrawingSurface.h"
#include "platform/WordedError.h"
#include "print/Printing.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <exception>

namespace kd7 {

PrintChoice PrintChoice::Initial() {
    PrintChoice c;
    for (int k : {3, 5, 7, 8, 11, 12, 14, 21, 22}) c.autoPrint[k] = true;
    return c;
}

int ResultPageCount(const PrintChoice& c, const PrintPageSources& s, int resultKind) {
    const int lead = resultKind == 0 ? s.resultLeadPages : 0;
    if (s.storedColumns <= 1) return lead + 1;
    // A hidden selector prints the current column alone.
    if (!s.selectorsShown) return lead + 1;
    // Selector 0 stands for every stored column: 4 columns after 2 lead pages give 6, any other
    // entry gives 3.
    return lead + (c.selector.at(resultKind) == 0 ? s.storedColumns : 1);
}

int HorizonPrintoutRows(const ShadingFactor& horizon) {
    return std::clamp<int>(horizon.NrOfPart(), 0, ShadingFactor::MaxPart) + 1;
}

int HorizonPrintoutPages(const ShadingFactor& horizon) {
    const int further = std::max(0, HorizonPrintoutRows(horizon) - kHorizonRowsFirstPage);
    // Adding the page size less one rounds the division up, so a single row past the first page
    // costs a full page and none costs nothing.
    return 1 + (further + kHorizonRowsFurtherPage - 1) / kHorizonRowsFurtherPage;
}

namespace {
// Count above 0 or Auto off: at least one page.
int AtLeastOne(bool autoOn, int count) { return (count > 0 || !autoOn) ? std::max(1, count) : 0; }
}  // namespace

int KindPageCount(const PrintChoice& c, const PrintPageSources& s, int k) {
    const bool autoOn = c.autoPrint.at(k);
    switch (k) {
    case 0: case 2: case 9: case 17: case 18: case 19: return 1;
    // The distribution, then the same by orientation.
    case 16: return 2;
    case 1: return s.internalUsePages;
    case 3: return AtLeastOne(autoOn, s.extraElPages);
    case 4: return ResultPageCount(c, s, 0);
    case 6: return ResultPageCount(c, s, 1);
    case 13: return ResultPageCount(c, s, 2);
    // The number in use decides whether the kind prints, the page figure how much; a figure of 0
    // is raised to 1.
    case 7: return (s.schedulesInUse > 0 || !autoOn) ? std::max(1, s.schedulePages) : 0;
    // Only printed while the design power is in use, whatever its Auto box.
    case 8: return s.designPowerFlag ? 1 : 0;
    case 10: return s.unitCount;
    case 11: case 12: case 15: return AtLeastOne(autoOn, s.graphicPages);
    // The whole pages the thermal-bridge printout prints.
    case 14: return (s.bridgePages > 0 || !autoOn) ? std::max(1, s.bridgePages) : 0;
    case 20: return s.ventLossTwoPages ? 2 : 1;
    case 21: return (!autoOn || s.buildingHorizon) ? std::max(1, s.buildingHorizonPages) : 0;
    case 22: return (!autoOn || s.collectorHorizon) ? std::max(1, s.collectorHorizonPages) : 0;
    default: return 0;  // kind 5 prints nothing
    }
}

int TotalPages(const PrintChoice& c, const PrintPageSources& s) {
    int total = 0;
    for (bool b : c.diagram) total += b ? 1 : 0;
    for (int k = 0; k < kPrintKinds; ++k)
        if (c.kind[k]) total += KindPageCount(c, s, k);
    return total;
}

const std::array<int, 18>& InputTabOrder() {
    // Kinds 4, 6, 9, 13 and 16 are not listed, so SetAll and ResetAll leave them as they are.
    static constexpr std::array<int, 18> order{0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22};
    return order;
}

void SetAll(PrintChoice& c, const std::array<bool, kPrintKinds>& visible) {
    // Adds to the choice and clears nothing; 5, 11 and 15 are passed over here although ResetAll
    // clears them.
    for (int k : InputTabOrder())
        if (visible[k] && k != 5 && k != 11 && k != 15) c.kind[k] = true;
}

void ResetAll(PrintChoice& c) {
    for (int k : InputTabOrder()) c.kind[k] = false;
}

void StoreStandardSet(const PrintChoice& c, ProgramSettings& settings) {
    for (int i = 0; i <= 13; ++i) settings.StdPr1(i) = c.diagram[i] ? 1 : 0;
    for (int k = 0; k < kPrintKinds; ++k) {
        settings.StdPr2(k) = c.kind[k] ? 1 : 0;
        settings.StdPr2a(k) = c.autoPrint[k] ? 1 : 0;
    }
    // Slots 0..6 follow this order, and ApplyStandardSet must name its targets the same way or
    // stored choices land in the wrong list.
    const std::int16_t lists[7] = {c.eneVal1, c.eneVal2, c.effVal1, c.effVal2,
                                   c.selector[0], c.selector[1], c.selector[2]};
    for (int i = 0; i < 7; ++i) settings.StdPr3(i) = lists[i];
}

void ApplyStandardSet(PrintChoice& c, ProgramSettings& settings) {
    for (int i = 0; i <= 13; ++i) c.diagram[i] = settings.StdPr1(i) != 0;
    for (int k = 0; k < kPrintKinds; ++k) {
        c.kind[k] = settings.StdPr2(k) != 0;
        c.autoPrint[k] = settings.StdPr2a(k) != 0;
    }
    std::int16_t* lists[7] = {&c.eneVal1, &c.eneVal2, &c.effVal1, &c.effVal2,
                              &c.selector[0], &c.selector[1], &c.selector[2]};
    for (int i = 0; i < 7; ++i) *lists[i] = std::max<std::int16_t>(0, settings.StdPr3(i));
}

void ApplyMmScale(PrinterProp& p, bool mmScale, float width, float height) {
    p.mm_scale = mmScale ? 1 : 0;
    p.Scale_Y0 = p.Yo;
    p.Scale_X0 = p.Xo;
    p.Min_Y = 0;
    p.Min_X = 1.4f;
    if (mmScale) {
        p.Scale_X1 = 1;
        p.Scale_Y1 = 1;
        p.Max_X = width - p.Xo - 0.2f;
        p.Max_Y = height - p.Yo - 0.2f;
    } else {
        // A negative offset sum falls back to scale 1; width 19 with offsets 0.3 and 0.4 gives
        // 19.7 / 19.7, also 1.
        p.Scale_X1 = (p.Xo + p.Xs < 0) ? 1 : 19.7f / (width + p.Xo + p.Xs);
        p.Scale_Y1 = (p.Yo + p.Ys < 0) ? 1 : 28.35f / (height + p.Yo + p.Ys);
        p.Max_X = 19.7f;
        p.Max_Y = 28.35f;
    }
}

namespace {
// Keeps nothing but the pages; texts measure as a plain 9-point font would.
class PageCounter final : public SilentSurface {
public:
    // Starts at 1 because the first page is there before a page break is called for.
    int pages = 1;
    double deviceWidth() const override { return 21; }
    double deviceHeight() const override { return 29.7; }
    double textWidth(std::string_view t) const override { return 0.17 * static_cast<double>(t.size()); }
    double textHeight(std::string_view) const override { return 0.35; }
    bool newPage() override {
        ++pages;
        return true;
    }
};
}  // namespace

// Runs the printout for real against the counter. Page setup works on the settings' own printer
// record, so a copy is taken first and put back on both ways out; the engine is gone by then
// because its scope is the try block.
int CountPrintedPages(ProgramSettings& settings, UserDialogs* dialogs, const std::function<void(Printing&)>& printout) {
    PrinterProp& prints = settings.prints();
    const PrinterProp before = prints;
    PageCounter counter;
    try {
        Printing engine(settings, dialogs);
        engine.SetPrinter(&counter);
        SetUpPage(prints, 1, 1, false);
        printout(engine);
    } catch (...) {
        prints = before;
        throw;
    }
    prints = before;
    return counter.pages;
}

PrintRunResult RunPrintSections(const std::vector<PrintSection>& sections, bool oneDocument, int total,
                                const PrintRunHooks& hooks) {
    PrintRunResult r;
    bool started = false;
    std::size_t i = 0;
    while (i < sections.size()) {
        const PrintSection& s = sections[i];
        // The page break of the printout before, so no empty page ends the job.
        if (started) {
            // Also taken after a failure, so a repeated or following section begins on a fresh
            // page or document.
            if (oneDocument) {
                if (hooks.newPage) hooks.newPage();
            } else if (hooks.nextDocument) {
                hooks.nextDocument();
            }
        }
        std::string what;
        try {
            const int pages = s.print ? s.print() : 0;
            started = true;
            r.pages += pages;
            ++r.printouts;
            if (hooks.pageDone) hooks.pageDone(r.pages, total);
            ++i;
            continue;
        } catch (const std::exception& e) {
            what = ReasonIn(e, hooks.texts);
        } catch (...) {
            what = "?";
        }
        // What was drawn before the failure stays on its page.
        started = true;
        const PrintFailureAnswer a = hooks.askFailure ? hooks.askFailure(what) : PrintFailureAnswer::Ignore;
        if (a == PrintFailureAnswer::Abort) {
            if (hooks.discardDocument) hooks.discardDocument();
            r.end = PrintRunEnd::Aborted;
            return r;
        }
        const bool retryable = s.section >= 1 && s.section <= 10;
        // Ignore does not skip the section: it ends the run, but the document is closed with what
        // it holds, unlike Abort, which discards it. Sections outside 1..10 end here even when the
        // answer was to go on.
        if (a == PrintFailureAnswer::Ignore || !retryable) {
            r.end = PrintRunEnd::Stopped;
            r.written = hooks.endDocument ? hooks.endDocument() : true;
            return r;
        }
        if (s.section == 1) {
            // The grid diagrams go on with the next box; the bar charts and
            // the holiday rows print the same box again.
            if (s.box >= 0 && s.box <= 11) ++i;
        } else {
            // Leaves out the rest of the section: with sections 2, 2, 2, 3 a failure in the first
            // goes on at 3.
            const int failed = s.section;
            while (i < sections.size() && sections[i].section == failed) ++i;
        }
    }
    r.written = hooks.endDocument ? hooks.endDocument() : true;
    return r;
}

}  // namespace kd7
