#pragma once
// Where a diagram is drawn and how: the four outputs (the result window's
// picture, the copy picture, the print preview and the printer), the
// context the diagram procedures read at every call (diagram type, power
// scale, page place, day part), the printer preparation and the signed line
// widths. The caller passes the surface; nothing here keeps a "current
// output" of its own.
#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace kd7 {

class PrinterProp;
class UserDialogs;
class TextTable;

enum class GraphOutput { ResultPicture, CopyPicture, Preview, Printer };

// The output the settings choose: a printout (`ActivePrint` non-zero) goes to
// the preview or the printer, otherwise the copy picture while the copy
// window draws (`VarakPropType` non-zero), else the result picture.
GraphOutput ChooseOutput(const PrinterProp& prints, int VarakPropType);

inline bool OnPage(GraphOutput o) { return o == GraphOutput::Preview || o == GraphOutput::Printer; }

// The printable area and scale of a prepared page (`PrinterProp` members).
struct PageFit {
    float Scale_X1 = 1, Scale_Y1 = 1;
    float Min_X = 0, Max_X = 19.7f, Min_Y = 0, Max_Y = 28.35f;
};

// What every primitive reads besides its own arguments.
struct GraphContext {
    GraphOutput output = GraphOutput::ResultPicture;
    int Pl_DiagramType = 1;
    int Pl_PowerScaleMax = 40;
    float Pv_GraphPagePos = 1;  // 1 whole width, 2 left half, 3 right half; 4 upper band, 5 lower band of two
    int Pv_DayPart = 1;
    // Partial area 0..4 of the climate diagram drawn marked; -1 none.
    int Pl_MarkedArea = -1;
    PageFit page;
};

// The printer as the preparation sees it: its page in centimetres and its fonts.
struct PrinterPage {
    double widthCm = 21.0, heightCm = 29.7;
    std::vector<std::string> fonts;
};

// Prepares the preview or the printer for a printout: the page scale and
// printable area into `prints`, the font. A settings font the printer lacks
// is replaced by the printer's first font, after one message (text 2731).
// `fontIndex` is the index found at the previous call (kept by the caller).
// Returns the font size to set on the output (half the size in preview).
double InitPrintOut(PrinterProp& prints, const PrinterPage& printer, int& fontIndex, UserDialogs* dialogs,
                    const TextTable* texts);

// The preview picture for a printout: cleared, its scale from the page
// origin offsets to the printable area plus the size corrections, the font
// at half the printer's size, line width 1. Call after InitPrintOut.
void PreparePreview(DrawingSurface& preview, const PrinterProp& prints);

// The page fit that a prepared `prints` holds.
PageFit FitOf(const PrinterProp& prints);

// Sets width and style for a signed width (negative or 0: dotted) on the
// output; in preview and on the printer a too small width is written back
// clamped, as the printout's later calls see it.
void LineW(const GraphContext& c, DrawingSurface& s, double& width);
inline void LineW(const GraphContext& c, DrawingSurface& s, double&& width) {
    double w = width;
    LineW(c, s, w);
}

void SetTextColour(DrawingSurface& s, Colour colour);

}  // namespace kd7
