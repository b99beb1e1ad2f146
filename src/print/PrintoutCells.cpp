/*
 * Helpers shared by the printouts, keeping no state of their own: text, messages and line widths
 * go through the engine passed in, while the decimal sign swap is plain string work.
 */
#include "print/PrintoutCells.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cctype>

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
    UserDialogs* ui = e.Dialogs();
    // Without dialogs the failure is neither logged nor shown.
    if (!ui) return;
    // The user reads the reason in the language; the printout's own name goes to the error log.
    const Texts texts = [&e](int n) { return e.Text(n); };
    ui->logError(title, x.what());
    ui->message(TextWith(texts, 14023, "Error: %1", {ReasonIn(x, texts)}), TextOrDefault(texts, 2730, "Printing"),
                MessageIcon::Warning);
}

std::string SingleText(Printing& e, float value) { return GeneralText(value, e.DecimalSign()); }

double PrinterPixels(Printing& e, double pixels) {
    constexpr double kPrinterDotsPerCm = 600 / 2.54;
    // Scale_X1 is the surface's units per centimetre, so at 600 to the inch the width stays as
    // given; at 300, 4 becomes 2, while 1 would become 0.5 and is raised to 1.
    return std::max(1.0, pixels * e.Settings().prints().Scale_X1 / kPrinterDotsPerCm);
}

std::string DecimalPointsAs(std::string text, char sign) {
    // A point at either end of the text lacks a digit on one side and stays: "21.5 m." with a
    // comma becomes "21,5 m.".
    if (sign != '.')
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(text[i + 1])))
                text[i] = sign;
    return text;
}

}  // namespace kd7
