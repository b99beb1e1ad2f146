#pragma once
// Small pieces the printouts share: a plain text box (no second text, no
// frame), the failure message of a printout, and the text of a Single.
#include "print/Printing.h"

#include <exception>
#include <string>

namespace kd7 {

// One text in a box of the given size through `PrintText`: no second text,
// line width 1, no frame, the same size for the (empty) second text.
void PrintPlainText(Printing& engine, const std::string& text, float x, float y, float width, float height,
                    float fontSize, bool bold = false);

// "Error:" and the reason in the language, OK only; the printout's name
// goes to the error log beside it.
void ReportPrintoutFailure(Printing& engine, const std::exception& e, const std::string& title);

// The shortest text of a Single with the engine's decimal sign.
std::string SingleText(Printing& engine, float value);

// `text` with each point between two digits written as `sign`: figures a
// page was handed with a point, in the program's decimal sign. Other
// points and commas (units, words) are kept.
std::string DecimalPointsAs(std::string text, char sign);

// A line-width of the printer's pixels (600 to the inch) on the output
// surface, so that the preview and a PDF of any resolution look alike.
double PrinterPixels(Printing& engine, double pixels);

}  // namespace kd7
