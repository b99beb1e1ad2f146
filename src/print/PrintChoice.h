#pragma once
// The page choice of the print dialog: which page kinds and diagram pages
// are ticked, their Auto boxes, the unit lists and the result selectors;
// the page total the dialog shows; the standard print set of the settings;
// and the print run's sections with their failure answers. No window here:
// the dialog (ui/PrintDialog) shows this and the main window prints it.
#include "base/Texts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class PrinterProp;
class ProgramSettings;

inline constexpr int kPrintKinds = 23;      // page kinds 0..22
inline constexpr int kDiagramBoxes = 27;    // diagram boxes 0..26
// The heat production's diagram ("Primärenergi diagram"), a page of its own.
inline constexpr int kPrimEnergyDiagramBox = 26;

struct PrintChoice {
    std::array<bool, kDiagramBoxes> diagram{};
    std::array<bool, kPrintKinds> kind{};
    // Count and print the kind only when it has something to print.
    std::array<bool, kPrintKinds> autoPrint{};
    // List indexes of the energy lists 1, 2 and the power lists 1, 2.
    std::int16_t eneVal1 = 0, eneVal2 = 0, effVal1 = 0, effVal2 = 0;
    // The three result selectors: 0 every stored column, n column n.
    std::array<std::int16_t, 3> selector{};

    // As the window opens: nothing ticked, the shown Auto boxes ticked
    // (kinds 3, 7, 8, 12, 14, 21, 22) and the hidden ones of kinds 5, 11.
    static PrintChoice Initial();
};

// What the page counts are read from, taken from the project by the
// caller. The variable kinds carry the whole pages their printouts print.
struct PrintPageSources {
    int internalUsePages = 1;
    int extraElPages = 0;      // the extra-electricity printout's pages
    int schedulesInUse = 0;
    int schedulePages = 0;
    bool designPowerFlag = true;
    int graphicPages = 0;
    int bridgePages = 0;       // the thermal-bridge printout's pages
    int unitCount = 0;         // heat-production units
    bool ventLossTwoPages = false;  // the day types differ and holidays are shown
    bool buildingHorizon = false, collectorHorizon = false;
    // The horizon printouts' pages: the horizon page, then the further pages
    // its parts table goes on to.
    int buildingHorizonPages = 1, collectorHorizonPages = 1;
    int storedColumns = 1;
    bool selectorsShown = false;
    // Pages result kind 0 prints before its stored columns (the result
    // summary and the energy balance of the year where the caller adds them).
    int resultLeadPages = 0;
};

// The horizon printout's table rows under the diagrams of its first page,
// and on each further page; the rows of a horizon's table (parts 0 to its
// part count; a count beyond its room prints the parts there are); and
// the pages the printout prints for them.
constexpr int kHorizonRowsFirstPage = 13;
constexpr int kHorizonRowsFurtherPage = 51;
class ShadingFactor;
int HorizonPrintoutRows(const ShadingFactor& horizon);
int HorizonPrintoutPages(const ShadingFactor& horizon);

// Pages of result kind 0, 1 or 2 (kinds 4, 6, 13).
int ResultPageCount(const PrintChoice& c, const PrintPageSources& s, int resultKind);
// Pages kind k adds when ticked (0 when it prints nothing).
int KindPageCount(const PrintChoice& c, const PrintPageSources& s, int k);
// The total of every ticked diagram box and kind.
int TotalPages(const PrintChoice& c, const PrintPageSources& s);

// The Indata tab's kinds top to bottom, as "Sätt alla" walks them.
const std::array<int, 18>& InputTabOrder();
// Ticks every Indata kind the window shows (visible[k]); unticks them all.
void SetAll(PrintChoice& c, const std::array<bool, kPrintKinds>& visible);
void ResetAll(PrintChoice& c);

// The standard print set of the settings: diagram boxes 0..13, every kind
// and its Auto box, the unit lists and the selectors.
void StoreStandardSet(const PrintChoice& c, ProgramSettings& settings);
void ApplyStandardSet(PrintChoice& c, ProgramSettings& settings);

// The page scale of "mm-skala i diagram" for a printer `width` x `height` cm.
void ApplyMmScale(PrinterProp& prints, bool mmScale, float width, float height);

class Printing;
class UserDialogs;
// The pages a printout prints, counted by drawing it on a surface that keeps
// nothing (the first page and one per new page it starts). The print
// properties are as they were after it.
int CountPrintedPages(ProgramSettings& settings, UserDialogs* dialogs, const std::function<void(Printing&)>& printout);

// The print run: the ticked pages as numbered sections in their fixed order.
// A section's print returns the pages it printed and throws on a failure.
struct PrintSection {
    int section = 0;   // 1 diagrams, 2 construction … 22 collector horizon
    int box = -1;      // the diagram box of section 1
    int kind = -1;     // the page kind of the other sections
    std::string name;
    std::function<int()> print;
};

enum class PrintFailureAnswer { Abort, Retry, Ignore };
enum class PrintRunEnd { Finished, Stopped, Aborted };

struct PrintRunHooks {
    // Between two printouts: a new page in one document, or the end of
    // this document and the start of the next.
    std::function<void()> newPage, nextDocument;
    std::function<bool()> endDocument;
    std::function<void()> discardDocument;
    std::function<PrintFailureAnswer(const std::string& what)> askFailure;
    std::function<void(int page, int total)> pageDone;
    // Words a failure's reason for askFailure; none: its built-in English.
    Texts texts;
};

struct PrintRunResult {
    PrintRunEnd end = PrintRunEnd::Finished;
    int pages = 0;      // pages counted as printed
    int printouts = 0;  // sections that printed
    bool written = false;
};

// Retry goes on with the next diagram box (boxes 0..11) or prints the same
// box again (12, 13 and the holiday rows); in sections 2..10 it goes on with
// the next section; later it stops as Ignore does. Ignore ends the document
// with what was printed; Abort discards the document. Nothing ends the
// program: the project stays open.
PrintRunResult RunPrintSections(const std::vector<PrintSection>& sections, bool oneDocument, int total,
                                const PrintRunHooks& hooks);

}  // namespace kd7
