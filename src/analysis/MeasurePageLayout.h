#pragma once
// The input pages of the measure editor as data: which rows of a type's page
// are visible, their captions, units and values, the lists with their
// entries and positions, the check boxes, headings and help lines. Laying a
// page out only reads the measure: it never stores a value, so opening a
// measure and confirming it leaves every field as it was. The window applies
// a `MeasurePage` to its widgets with their signals blocked.
#include "base/Texts.h"
#include "model/analysis/TotalAnalysAtgardClass.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct BuildingInput;

inline constexpr int kMeasureTypes = 17;
inline constexpr int kPageRows = 16;

struct PageLabel {
    bool visible = false;
    std::string text;
};
struct PageUnit {
    bool visible = false;
    std::string text;
    int left = -1;  // twips; -1 where the design places it
};
struct PageList {
    bool visible = false;
    std::vector<std::string> entries;
    int position = 0;
};
struct PageCheck {
    bool visible = false;
    std::string caption;
    int value = 0;
};

// One input page: the controls of one measure type. A page keeps what a
// layout does not name, as the design leaves it.
struct MeasurePage {
    // Rows 1..16 at [1..16]; [0] is the file row's caption (DataLabel_0).
    std::array<PageLabel, kPageRows + 1> label{};
    std::array<PageLabel, kPageRows + 1> text{};  // DataText_n: visible and value
    std::array<PageUnit, kPageRows + 1> unit{};
    PageLabel fileText;  // TextText_1 (climate-control page)
    bool fileButton = false;  // FilFetch
    std::array<PageList, 4> list{};  // DataList_1..3 at [1..3]
    PageList listSort2;             // DataListSort_2
    PageCheck check, check2;        // DataCheck, DataCheck_2
    PageLabel doit;                 // read-in button
    PageLabel describe;             // ÅtgDescript / DescriptionText
    bool ava1 = false, ava2 = false, vardag = false, helg = false, dag = false, natt = false;
    std::string heading;            // IndatascreenLabel; empty: the design's
    std::string help, help1, help2; // Hjälptext, HjälpText_1, HjälpText_2
    std::array<std::string, 5> info{};   // Label_Info_1..4 at [1..4]: door areas
    std::array<std::string, 5> infoU{};  // beneath them: the door U-values with the measure
    bool laidOut = false;
};

// The building values the help lines and the door page read.
struct MeasureHelpValues {
    float wallU = 0;      // Bv_Wall(0, 2)
    float windowU = 0;    // Bv_Window(0, 2)
    float roofU = 0;      // Bv_Roof(2)
    float baseU = 0;      // Bv_Base(2)
    float leaking = 0;    // Bv_Leaking
    float leaking2 = 0;   // Bv_Leaking2 (at a large temperature difference)
    float doorU[4] = {0, 0, 0, 0};     // Bv_PortUVal(d - 1)
    float doorArea[4] = {0, 0, 0, 0};  // Bv_PortArea(d - 1)
};
MeasureHelpValues MeasureHelpValuesOf(const BuildingInput& b);

// The entries of the page lists, in the language of `texts` (none: Swedish).
std::vector<std::string> PlaceEntries(const Texts& texts = {});    // type 8 "Lägg inte in ett nytt system", "på plats nr 1".."25"
std::vector<std::string> RemovalEntries(const Texts& texts = {});  // type 8 "Ta inte bort något system", "enhet på plats nr 1".."25"
std::vector<std::string> UnitEntries(const Texts& texts = {});     // page 0 "%", "MWh/år", "kWh/m².år"
std::vector<std::string> SfpEntries(const Texts& texts = {});      // type 6 row 2

// `Num`: the number of a text written back as text (decimal comma or point).
std::string MeasureNum(std::string_view text, char decimalSign = '.');
// A typed number as a Single: beyond the Single range it stops at its largest value.
float MeasureSingle(double value);
// "Whole number of": the leading number (point as decimal sign), halves to even.
int MeasureWhole(std::string_view text);

struct LayoutOutcome {
    int subSelTyp = 0;      // SubSelTypAvÅtgärd after the layout
    std::string message;    // the failure message, empty when the page was laid out
    bool commonEnd = false; // the help line and cost text are refreshed
};

// Lays out the page of `type` for `subType` (1-based) from the measure's
// fields. `m` is read only. Captions, units, list entries and the failure
// message are in the language of `texts` (none: Swedish).
LayoutOutcome LayOutMeasurePage(MeasurePage& page, int type, int subType, TotalAnalysÅtgärdClass& m,
                                const MeasureHelpValues& b, char decimalSign = '.', const Texts& texts = {});

// The row helpers; a row outside their range gives the message and changes nothing.
std::string ShowRow(MeasurePage& page, int row, std::string caption, std::string value, std::string unit,
                    int labelRow);
std::string HideRow(MeasurePage& page, int row);
std::string RowMessage(int row);

// The help line(s) of the page for the measure: old and new U-value, old
// and new leakage, treated area, door U-values. `share` is the editor's
// "Andel av byggnad", `area` the measure's treated area for the page's unit.
void RefreshMeasureHelp(MeasurePage& page, int type, int subSel, TotalAnalysÅtgärdClass& m,
                        const MeasureHelpValues& b, float share, float area, char decimalSign = '.',
                        const Texts& texts = {});

}  // namespace kd7
