/*
 * Settles where a diagram goes and readies that output. The settings choose one of four targets;
 * for a printout InitPrintOut then writes font, margins and scale into the caller's `PrinterProp`,
 * and PreparePreview and FitOf read them from there, so it has to run first. LineW serves all four
 * outputs and turns a signed width into line width and style.
 */
#include "output/graphs/GraphOutput.h"

#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"
#include "settings/PrinterProp.h"

#include <cmath>

namespace kd7 {

GraphOutput ChooseOutput(const PrinterProp& prints, int VarakPropType) {
    if (prints.ActivePrint == 0) return VarakPropType != 0 ? GraphOutput::CopyPicture : GraphOutput::ResultPicture;
    return prints.preview ? GraphOutput::Preview : GraphOutput::Printer;
}

double InitPrintOut(PrinterProp& p, const PrinterPage& printer, int& fontIndex, UserDialogs* dialogs,
                    const TextTable* texts) {
    if (p.preview) {
        p.Max_X = 21.1f;
        p.Max_Y = 29.4f;
        return p.FontSize / 2.0;
    }
    // The index from the previous call is reused only while it still points at the wanted font
    // name; otherwise the list is searched again.
    const bool known = fontIndex >= 0 && fontIndex < static_cast<int>(printer.fonts.size()) &&
                       printer.fonts[static_cast<std::size_t>(fontIndex)] == p.FontName;
    if (!known) {
        int found = -1;
        for (std::size_t i = 0; i < printer.fonts.size(); ++i)
            if (printer.fonts[i] == p.FontName) {
                found = static_cast<int>(i);
                break;
            }
        if (found < 0) {
            if (dialogs) dialogs->message(p.FontName + (texts ? texts->Strings(2731) : std::string()));
            if (!printer.fonts.empty()) p.FontName = printer.fonts[0];
            // When the printer has fonts, index 0 now matches the replaced name, so the next call
            // finds it known and gives no second message.
            found = 0;
        }
        fontIndex = found;
    }
    if (p.FontSize == 0) p.FontSize = 12;
    const double W = printer.widthCm, H = printer.heightCm;
    p.Min_Y = 0;
    p.Min_X = 1.4f;
    // Here the scale stays 1 and the limits follow the paper: width 21 with Xo = 1 gives Max_X
    // 19.8.
    if (p.mm_scale != 0) {
        p.Scale_X1 = p.Scale_Y1 = 1;
        p.Max_X = static_cast<float>(W - p.Xo - 0.2);
        p.Max_Y = static_cast<float>(H - p.Yo - 0.2);
    } else {
        // Here the area stays 19.7 by 28.35 and the scale adapts instead: sx = 9.85 gives 0.5.
        const double sx = W + p.Xo + p.Xs, sy = H + p.Yo + p.Ys;
        p.Scale_X1 = sx < 0 ? 1.0f : static_cast<float>(sx / 19.7);
        p.Scale_Y1 = sy < 0 ? 1.0f : static_cast<float>(sy / 28.35);
        p.Max_X = 19.7f;
        p.Max_Y = 28.35f;
    }
    return p.FontSize;
}

void PreparePreview(DrawingSurface& s, const PrinterProp& p) {
    s.clear();
    s.setScale(-p.Xo, -p.Yo, p.Max_X + p.Xs, p.Max_Y + p.Ys);
    SurfaceFont f;
    f.name = p.FontName;
    f.size = p.FontSize / 2.0;
    f.bold = p.FontBold != 0;
    f.italic = p.FontItalic != 0;
    s.setFont(f);
    s.setLineWidth(1);
}

PageFit FitOf(const PrinterProp& p) {
    PageFit f;
    f.Scale_X1 = p.Scale_X1;
    f.Scale_Y1 = p.Scale_Y1;
    f.Min_X = p.Min_X;
    f.Max_X = p.Max_X;
    f.Min_Y = p.Min_Y;
    f.Max_Y = p.Max_Y;
    return f;
}

void LineW(const GraphContext& c, DrawingSurface& s, double& w) {
    bool dotted = w <= 0;
    double width = 1;
    switch (c.output) {
    case GraphOutput::ResultPicture:
    case GraphOutput::CopyPicture:
        width = std::max(1.0, std::trunc((dotted ? -w : w) / 4));
        break;
    case GraphOutput::Preview:
        // Clamping at 4 keeps the quarter below from truncating to 0: w = 0 becomes -4, a dotted
        // line of width 1.
        if (dotted) {
            if (w > -4) w = -4;
        } else if (w <= 4) {
            w = 4;
        }
        width = std::trunc((dotted ? -w : w) / 4);
        break;
    case GraphOutput::Printer:
        if (dotted) {
            if (-w <= 1) w = -1;
        } else if (w <= 1) {
            w = 1;
        }
        width = std::trunc(dotted ? -w : w);
        break;
    }
    s.setLineWidth(width);
    s.setLineStyle(dotted ? LineStyle::Dot : LineStyle::Solid);
}

void SetTextColour(DrawingSurface& s, Colour colour) { s.setForeColour(colour); }

}  // namespace kd7
