#pragma once
// The result sheets of a measures analysis, drawn through `DrawO` on a
// window's picture, an image for the clipboard or the printer page: bought
// energy and operating cost per step as stacked bars, and the accumulated
// saving against the accumulated investment over the profitability curves.
// Each sheet fills the rate table it samples its curves at itself, so a
// picture never depends on which sheet was drawn before.
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"

#include <string>
#include <vector>

namespace kd7 {

class DrawO;

// The measures taken up to the step being labelled; a sheet starts a fresh
// one before its first label.
struct StepFlags {
    std::vector<bool> flag;  // measures 0..AntalÅtgärder
};

// The label under step k's bar: "Före åtgärder" for step 0, else every
// measure flagged so far ("Efter åtgärder 3, 7 och 12"); step k's measure,
// or its whole group, is flagged first. In the language of `texts`,
// Swedish without one.
std::string StepText(const TotalAnalysClass& a, int k, StepFlags& flags, const Texts& texts = {});

// The bar sheets: "Energiförbrukning [MWh/år]" over `EnergiResult`,
// "Driftkostnad [Kkr/år]" over `DriftKostnad`, steps 0..AntalImplementeringar.
// Every text a sheet draws is in the language of `texts`; the measures'
// typed names stand as typed.
void PrintEnergiförbrukning(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, const Texts& texts = {});
void PrintDriftkostnad(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, const Texts& texts = {});
// The savings sheet over the first `AntalSimulationPoints` steps (the
// result window's step count); the requirement curve at `LägstaLönsamhet`.
void PrintBesparing(DrawO& d, const TotalAnalysClass& a, bool printTexts, float zoom, const Texts& texts = {});

// The report's diagram places: the row each of the three diagrams starts at
// (64 rows a page, each diagram 19 rows and its caption 2) and the page it
// falls on, from `firstRow` on page `firstPage`. A diagram moves to a new
// page when the one after the previous caption would pass row 64.
struct ReportPlace {
    int page = 0;
    int row = 1;
};
std::vector<ReportPlace> ReportDiagramPlaces(int diagrams, int firstPage);
// Whether the diagram after a caption that left the counter at `row` (before
// the spacing of 2) starts a new page.
bool NextDiagramOnNewPage(int row);

}  // namespace kd7
