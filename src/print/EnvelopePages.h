#pragma once
// The envelope on paper: the construction page (areas, U-values, shading
// and leakage by facade direction), the U-value summary (UA without and
// with thermal bridges and the mean U-value per direction), the
// thermal-bridge page with its point, linear and area bridge lists, the
// graphic-input pages (the drawn building as text lines) and the material
// list of the U-value calculator. Each draws its own page forms on the
// engine's output, the first page on the current one and further pages
// after `newPage`, and returns the pages drawn. They read the project and
// never change it: the U-value model and the drawn building are evaluated
// as copies.
//
// The layouts of the summary table and the bridge lists are given in twips
// inside a picture 10500 twips wide; they are printed 17.5 cm wide, so one
// twip is `kCmPerTwip` page units across and down.
#include "print/PageForm.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class Material;
class UmClass;
struct BuildingInput;
struct ModelContext;
struct OmgivningClass;

inline constexpr double kCmPerTwip = 17.5 / 10500.0;

// One column of the U-value summary: 0 roof, 1 south, 2 east, 3 west,
// 4 north wall, 5 ground slab, 6 the sum. B total area, N U-value of the
// opaque part, L window area, O window U, I door area, C door U, H area of
// the area bridges, P = B - L - I - H the opaque part's net area, J UA
// without thermal bridges, E = J / B, G, A, M the UA of the point, linear
// and area bridges, K the sum of UA, Q = K / B the mean U-value Um. In the
// sum column N, O and C are area-weighted and E, Q taken over the whole
// envelope; -1 where the divisor is 0.
struct UValueColumn {
    double B = 0, N = 0, L = 0, O = 0, I = 0, C = 0, H = 0, P = 0, J = 0, E = 0, G = 0, A = 0, M = 0, K = 0, Q = 0;
    bool ShowU = false, ShowWindow = false, ShowDoor = false;
};

struct UValueSummary {
    std::array<UValueColumn, 7> Column{};
    bool AreaError = false;  // some net area P below 0: the table is crossed out
};

// The summary of the building input with the thermal bridges of `um`.
UValueSummary SummarizeUValues(const BuildingInput& building, const UmClass& um);

// One figure of the summary as the table and its printout show it: a part
// that does not apply (held as -1, or any U-value, UA or mean below 0)
// reads "–"; a net area below 0 keeps its figure, the area fault it shows.
std::string UValueSummaryText(double UValueColumn::*value, const UValueColumn& column, char decimalSign);

// The summary table with its top-left corner at (x, y); returns its height.
float DrawUValueSummary(Printing& e, const UValueSummary& s, float x, float y);

// A bridge list of n bridges: the headings and n rows, 240 twips each.
constexpr int BridgeListHeightTwips(int n) { return 240 * n + 975; }

// The page form with title text 3614 and the summary table below it.
int PrintUValueSummaryPage(Printing& e, const BuildingInput& building, const UmClass& um,
                           const PageFormSources& src);

// The page form with title text 3604, the lists of the kinds that have
// bridges (point, linear, area), every bridge listed; a list that reaches
// the page foot goes on under the page form of a new page. Below the lists
// the summary table when there is room (at y 8 without lists, else at y 18
// when the lists end above it).
int PrintThermalBridgePages(Printing& e, const BuildingInput& building, const UmClass& um,
                            const PageFormSources& src);

// Whether the model holds any point, linear or area bridge.
bool HasBridges(const UmClass& um);

// The thermal-bridge editor's input printout: the page form with title text
// 4388, the lists of the kinds that have bridges from y 5 (a list that
// reaches the page foot goes on under the form of a new page, so no bridge
// is left off), and the summary table at y 18 when the lists end above it.
// A model without bridges gives the page form alone.
int PrintBridgeInputPages(Printing& e, const BuildingInput& building, const UmClass& um,
                          const PageFormSources& src);

// The editor's summary printout: the page form with title text 4393 and the
// summary table at (1.6, 5).
int PrintBridgeSummaryPage(Printing& e, const BuildingInput& building, const UmClass& um,
                           const PageFormSources& src);

// The construction page: the envelope table by facade, the building and
// ground blocks and, when a facade has shading, the shading band below them.
// A failure ends the page with the message "Error:…" ("PRINTOUT
// CONSTRUCTION"); what was drawn stays.
int PrintConstructionPage(Printing& e, const BuildingInput& building, const OmgivningClass& surroundings,
                          const PageFormSources& src);

// The drawn building's description lines (from a copy of it).
std::vector<std::string> GraphicInputLines(const KD7ArchFile& arch, const ModelContext& ctx);
inline constexpr int kGraphicInputLinesPerPage = 70;
// The pages that hold lines: 0 for none, one for 1 to 70 lines.
int GraphicInputPageCount(std::size_t lines);
// The lines, 70 a page, each page under the form "Grafisk indata" with the
// counter "Sida p av totalt m" ("En sida" for one page).
int PrintGraphicInputPages(Printing& e, const std::vector<std::string>& lines, const PageFormSources& src);

// The material library, one line an entry (name, kind, conductivity,
// thickness) from entry -1 on, under the page form with title text 681;
// a list longer than the page goes on under the form of a new page. The
// printer's document is ended afterwards (not the preview's). A failure
// ends the list with the message "Error:…" ("PRINTOUT UVALUE").
int PrintMaterialList(Printing& e, const Material& library, const PageFormSources& src);

}  // namespace kd7
