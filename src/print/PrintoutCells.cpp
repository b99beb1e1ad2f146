#include "print/PrintoutCells.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <algorithm>

namespace kd7 {

void PrintPlainText(Printing& e, const std::string& text, float x, float y, float width, float height, float size,
                    bool bold) {
    PrintTextSpec t;
    t.Label = text;
    t.X = x;
    t.Y = y;
    t.Width = width;
    t.Height = height;
    t.LabelFontSize = size;
    t.ValueFontSize = size;
    t.LabelBold = bold;
    t.ValueBold = bold;
    e.PrintText(t);
}

void ReportPrintoutFailure(Printing& e, const std::exception& x, const std::string& title) {
    if (e.Dialogs()) e.Dialogs()->message(std::string("Error:") + x.what(), title, MessageIcon::Warning);
}

std::string SingleText(Printing& e, float value) { return GeneralText(value, e.DecimalSign()); }

double PrinterPixels(Printing& e, double pixels) {
    constexpr double kPrinterDotsPerCm = 600 / 2.54;
    return std::max(1.0, pixels * e.Settings().prints().Scale_X1 / kPrinterDotsPerCm);
}

}  // namespace kd7
