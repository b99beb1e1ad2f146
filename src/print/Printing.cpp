/*
 * Draws the parts of a printed page (labels with values, framed cells, value rows, tick boxes and
 * result rows) and turns figures into their printed text. Positions are page centimetres until
 * PageX, PageY or the FitSpan methods scale them for the surface Output picks: printer, preview or
 * a silent stand-by. Rows are built from cells that go through PrintTextAt, which shrinks the font
 * to the width, places the text and tries again when the device throws. Printer and preview have a
 * remembered font each, which measuring changes as much as drawing does, so a primitive sets its
 * font before it measures. The page bounds and scales in the print properties, as SetUpPage writes
 * them, have to be there before text is placed.
 */
#include "print/Printing.h"
#include "print/ResultRowFigures.h"

#include "base/FormatPattern.h"

#include "base/NumberFormats.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "results/FysikalClass.h"
#include "results/ResultUnits.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kd7 {

namespace {

// A small negative value rounds to no digit at all: it is a zero then, with
// the decimals of the figures beside it in its column ("0.00", not "-0.00"
// nor "0").
std::string UnsignedZero(std::string s, char sign) {
    // Only a text made up of minus, zeros and the decimal sign loses its minus: "-0.00" becomes
    // "0.00", while "-0.01" holds a 1 and stays as it is.
    if (!s.empty() && s.front() == '-' && s.find_first_not_of(std::string("-0") + sign) == std::string::npos)
        s.erase(0, 1);
    return s;
}

}  // namespace

// The decimals follow the size before rounding, and both limits are exclusive: exactly 1000 prints
// "1000.0" and exactly 100 prints "100.00". So does 99.996, which is still below the limit when
// its pattern is chosen. NaN and infinity print a dash.
std::string PrintedFigure(double v, char sign) {
    if (!std::isfinite(v)) return "–";
    const double a = std::fabs(v);
    const char* pattern = a > 1000 ? "0" : a > 100 ? "0.0" : "0.00";
    return UnsignedZero(FormatPattern(v, pattern, sign), sign);
}

// With decimals of 0 or more the setting is a minimum, raised until a small value shows two
// significant digits, with 6 as the ceiling. For decimals 1, 0.0234 has magnitude -2, so 3
// decimals are wanted and "0.023" is printed; 12.3 wants 0 and keeps its 1. Zero skips the step
// because its logarithm is not finite. Negative decimals go to FormatDecimals unchanged.
std::string StoredFigure(int decimals, double v, char sign) {
    if (!std::isfinite(v)) return "–";
    int d = decimals;
    if (d >= 0 && v != 0) {
        const int wanted = 1 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
        d = std::clamp(wanted, d, 6);
    }
    return FormatDecimals(d, v, 0, 40, sign);
}

// Repeats the limits of PrintedFigure so that a group of figures can agree on its decimals
// beforehand; a limit changed in one has to change in the other.
int PrintedFigureDecimals(double v) {
    const double a = std::fabs(v);
    return a > 1000 ? 0 : a > 100 ? 1 : 2;
}

// Gives the decimals StoredFigure would use, or nothing where no count of decimals describes the
// text. With decimals -3, the value 12.3 has magnitude 1 and gets 3 - 1 - 1 = 1 decimal.
std::optional<int> StoredFigureDecimals(int decimals, double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0) return std::max(decimals, 0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    if (decimals >= 0) return std::clamp(1 - magnitude, decimals, 6);
    // -n: n significant digits.
    const int d = -decimals - 1 - magnitude;
    // The significant digits end left of the decimal point here: 1234 at three digits gives 3 - 1
    // - 3 = -1, a rounding to tens that a decimal count cannot express.
    if (d < 0) return std::nullopt;
    return d;
}

// A figure of a group printed at the group's decimals: the pattern's own
// rounding of the single-precision value's decimal digits (2083.5 Wh/m² is
// 2.084 kWh/m² on the current and the stored page alike, though the stored
// page's unit sum leaves it 2.0834999), the one the group's sums are
// checked with.
std::string PrintedFigureAt(int decimals, double v, char sign) {
    if (!std::isfinite(v)) return "–";
    // A negative setting, which elsewhere means significant digits, counts as no decimals here,
    // since a group shares one fixed pattern.
    return UnsignedZero(FormatPattern(v, DecimalsPattern(std::max(decimals, 0)), sign, kSingleDigits), sign);
}

std::string StoredFigureAt(int decimals, double v, char sign) { return PrintedFigureAt(decimals, v, sign); }

namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kBlack = 0;
constexpr double kHeadRowHeight = 0.5;  // a row of the page head
constexpr double kHeadRowGap = 0.03;    // kept free above and below its texts

}  // namespace

// Sets the printable area in centimetres, 18.3 wide and 28.35 high, and the device units per
// centimetre. The clamping and fitting below read these bounds, and w and h divide by the scales,
// so zero scales must not be passed.
void SetUpPage(PrinterProp& p, float unitsPerCmX, float unitsPerCmY, bool preview) {
    p.preview = preview;
    p.Scale_X1 = unitsPerCmX;
    p.Scale_Y1 = unitsPerCmY;
    p.Min_X = 1.4f;
    p.Max_X = 19.7f;
    p.Min_Y = 0;
    p.Max_Y = 28.35f;
}

Printing::Printing(ProgramSettings& settings, UserDialogs* dialogs)
    : settings_(settings), dialogs_(dialogs), none_(std::make_unique<SilentSurface>()) {}

Printing::~Printing() = default;

std::string Printing::Text(int n) const { return settings_.Language().Strings(n); }

// Only the first character of the setting counts; an empty setting falls back to a point.
char Printing::DecimalSign() const {
    return settings_.DecimalSign.empty() ? '.' : settings_.DecimalSign[0];
}

// The preview flag is read at every call. A missing surface leads to the silent one rather than to
// the other device, so a printout can run, and measure, with neither attached.
DrawingSurface& Printing::Output() {
    DrawingSurface* s = settings_.prints().preview ? preview_ : printer_;
    return s ? *s : *none_;
}

// The surface's address selects the font, so a size or weight chosen on the preview does not carry
// over to the printer. Callers change the returned font in place and then need applyFont for the
// surface to know of it.
SurfaceFont& Printing::fontOf(DrawingSurface& s) {
    if (&s == printer_) return printerFont_;
    if (&s == preview_) return previewFont_;
    return noFont_;
}

void Printing::applyFont(DrawingSurface& s) { s.setFont(fontOf(s)); }

// The size stays in the remembered font as well, which lets later steps read it back and scale it,
// as the preview's factor of 0.6 does.
void Printing::setSize(DrawingSurface& s, double size) {
    fontOf(s).size = size;
    applyFont(s);
}

// Width in page centimetres in the font the surface has at the moment, so the font must be applied
// first and the scale must not be zero.
double Printing::w(DrawingSurface& s, const std::string& text) {
    return s.textWidth(text) / settings_.prints().Scale_X1;
}

// The magnitude is taken so that a surface reporting a negative height still gives a usable line
// height.
double Printing::h(DrawingSurface& s, const std::string& text) {
    return std::abs(s.textHeight(text)) / settings_.prints().Scale_Y1;
}

// Clamps the caller's own variable to 0.01 cm inside the margins and returns it in device units.
// With the bounds of SetUpPage an x of 25 comes back as 19.69 and an x of 0 as 1.41, so pass a
// copy where the original position is needed later.
float Printing::PageX(float& x) {
    const PrinterProp& p = settings_.prints();
    if (x > static_cast<double>(p.Max_X) - 0.01) x = static_cast<float>(static_cast<double>(p.Max_X) - 0.01);
    if (x < static_cast<double>(p.Min_X) + 0.01) x = static_cast<float>(static_cast<double>(p.Min_X) + 0.01);
    return x * p.Scale_X1;
}

float Printing::PageY(float& y) {
    const PrinterProp& p = settings_.prints();
    if (y > static_cast<double>(p.Max_Y) - 0.01) y = static_cast<float>(static_cast<double>(p.Max_Y) - 0.01);
    if (y < static_cast<double>(p.Min_Y) + 0.01) y = static_cast<float>(static_cast<double>(p.Min_Y) + 0.01);
    return y * p.Scale_Y1;
}

// Counts a drawn primitive even when no print job is active; only an active job reports. The
// fraction is the count over the form's stored maximum, 30 of 120 giving 0.25. A printout longer
// than that maximum stops reporting but still yields events, and a maximum of 0 never reaches the
// division because the count is at least 1.
void Printing::StepProgress() {
    // A failing progress display never stops a printout.
    try {
        if (PrintStepCount == INT16_MAX) return;
        ++PrintStepCount;
        if (PrintJobActive != 1) return;
        const std::int16_t max = settings_.Count_Form_Max(PrintFormId);
        if (max >= PrintStepCount && progress) progress(static_cast<float>(PrintStepCount) / static_cast<float>(max));
        YieldEvents(0);
    } catch (const std::exception&) {
    }
}

// Moves a span left or right until it lies on the page and sets the text position there. With a
// right bound of 19.7 a span from 18 to 21 becomes 16.7 to 19.7. On success x1 comes back in
// device units while x2 stays in centimetres, so neither may be reused as a pair. A span wider
// than the page returns false with nothing changed.
bool Printing::FitSpanX(double& x1, double& x2) {
    const PrinterProp& p = settings_.prints();
    const float width = static_cast<float>(x2 - x1);
    if (p.Max_X - p.Min_X < width) return false;
    if (x2 > p.Max_X) {
        x1 = static_cast<float>(p.Max_X - width);
        x2 = p.Max_X;
    }
    if (x1 < p.Min_X) x1 = p.Min_X;
    x1 = x1 * p.Scale_X1;
    Output().setCurrentX(static_cast<float>(x1));
    return true;
}

// The vertical counterpart also keeps 0.2 cm free at the edge it moves to: with a lower bound of
// 28.35 a span from 28 to 29 starts at 27.15. Here too y1 returns in device units.
bool Printing::FitSpanY(double& y1, double& y2) {
    const PrinterProp& p = settings_.prints();
    const float height = static_cast<float>(y2 - y1);
    if (p.Max_Y - p.Min_Y < height) return false;
    if (y2 > p.Max_Y) {
        y1 = static_cast<double>(p.Max_Y) - height - 0.2;
        y2 = p.Max_Y;
    }
    if (y1 < p.Min_Y) y1 = static_cast<double>(p.Min_Y) + 0.2;
    y1 = y1 * p.Scale_Y1;
    Output().setCurrentY(static_cast<float>(y1));
    return true;
}

void Printing::YieldEvents(double) {
    if (yieldEvents) yieldEvents();
}

// Replaces a zero scale by 1 in the shared print properties, so that w and h do not divide by
// zero; the change outlasts the call. The retry handlers pass false, which keeps one failing text
// from raising a message per attempt.
bool Printing::scaleGuard(bool report) {
    PrinterProp& p = settings_.prints();
    if (p.Scale_X1 == 0) p.Scale_X1 = 1;
    if (p.Scale_Y1 == 0) p.Scale_Y1 = 1;
    // A scale of 1 set just now cannot read 0; the messages stay for a
    // properties object that refuses the value.
    if (p.Scale_X1 == 0 || p.Scale_Y1 == 0) {
        if (report && dialogs_)
            dialogs_->message(p.Scale_X1 == 0 ? "Error Xs23t4 popt.prints.Scale_X1==0"
                                              : "Error Ys23t4 popt.prints.Scale_Y1==0");
        return false;
    }
    return true;
}

void Printing::rect(DrawingSurface& s, float& x1, float& y1, float x2, float y2, bool fill, Colour c) {
    // The first corner is the caller's variable and comes back clamped.
    const float a = PageX(x1), b = PageY(y1);
    // The second corner is clamped in copies, so only the first one is handed back changed.
    float cx = x2, cy = y2;
    const float d = PageX(cx), e = PageY(cy);
    if (fill) s.fillBox(a, b, d, e, c);
    else {
        s.setForeColour(c);
        s.box(a, b, d, e);
    }
}

// Takes its corners by value, for callers whose position must not be altered by the clamping.
void Printing::rect(DrawingSurface& s, double x1, double y1, double x2, double y2, bool fill, Colour c) {
    float a = static_cast<float>(x1), b = static_cast<float>(y1);
    rect(s, a, b, static_cast<float>(x2), static_cast<float>(y2), fill, c);
}

// ---------------------------------------------------------------------------
// Label and value

void Printing::PrintText(PrintTextSpec& t) { textImpl(t, false); }
void Printing::PrintTextTopLine(PrintTextSpec& t) { textImpl(t, true); }

// Works in a fixed order: font and frame, then the sizes that fit the width, then the label, then
// the value placed after it. Label and value shrink together, and their heights depend on which of
// the two is larger. With topLine the row takes the page head's height and both texts share one
// foot line.
void Printing::textImpl(PrintTextSpec& t, bool topLine) {
    DrawingSurface& s = Output();
    const PrinterProp& p = settings_.prints();
    if (!p.preview) StepProgress();
    SurfaceFont& f = fontOf(s);
    if (!t.LabelFontName.empty()) f.name = t.LabelFontName;
    f.bold = t.LabelBold;
    f.italic = t.LabelItalic;
    applyFont(s);
    s.setLineWidth(t.DrawWidth);

    if (t.FrameStyle >= 1) {
        rect(s, t.X, t.Y, t.X + t.Width, t.Y + t.Height, true, kWhite);
        rect(s, t.X, t.Y, t.X + t.Width, t.Y + t.Height, false, kBlack);
        if (t.FrameStyle == 2)
            rect(s, t.X + 0.05, t.Y + 0.05, t.X + t.Width - 0.1, t.Y + t.Height - 0.1, false, kBlack);
    }

    // The ratio below divides by this size, so a zero is raised as an error to the caller instead
    // of going on with an infinite ratio.
    if (t.ValueFontSize == 0) throw RangeError("Division by zero");
    double ls = CInt(t.LabelFontSize), vs = CInt(t.ValueFontSize);
    const float ratio = t.LabelFontSize / t.ValueFontSize;
    // Takes one size off the label at a time and sets the value in the original proportion until
    // both fit side by side. From label 12 and value 10 the ratio is 1.2, so label 11 gives 11 /
    // 1.2 = 9.17, rounded to 9. Label size 1 is accepted even when the text is still too wide.
    for (;;) {
        setSize(s, ls);
        const double a = s.textWidth(t.Label + " : ");
        setSize(s, vs);
        const double b = s.textWidth(t.Value);
        if ((a + b) / p.Scale_X1 < t.Width || ls == 1) break;
        ls -= 1;
        vs = RoundHalfEven(static_cast<float>(ls) / ratio);
        if (ls == 0) break;
    }
    // The line height comes from the larger of the two fonts, so the row's placement has room for
    // both.
    setSize(s, std::max(ls, vs));
    double lineH = h(s, "O");
    if (topLine) {
        // A row of the page head is half a unit high: its texts keep a gap
        // to the rows above and below, whatever the font's line height.
        while (lineH > kHeadRowHeight - 2 * kHeadRowGap && std::min(ls, vs) > 1) {
            // Both sizes drop together, which keeps their difference, until the line fits the 0.5
            // - 2 * 0.03 = 0.44 cm left in a head row or the smaller one reaches 1.
            ls -= 1;
            vs -= 1;
            setSize(s, std::max(ls, vs));
            lineH = h(s, "O");
        }
    }
    setSize(s, ls);
    // The preview draws the label at 0.6 of the fitted size, 10 becoming 6. The factor applies to
    // the remembered size, so the fitted size has to be set just before it.
    if (p.preview) setSize(s, fontOf(s).size * 0.6);
    if (topLine) t.Height = kHeadRowHeight;
    // The head's smaller label stands on the value's line, its foot at the
    // value's foot: raised above it, it reached into the row above.
    const bool oneLine = topLine && ls < vs;
    const double labelH = oneLine ? h(s, "O") : 0;

    const double X = t.X, Y = t.Y, H = t.Height;
    for (int attempt = 0; attempt < kMaxRestarts; ++attempt) {
        try {
            if (!t.Label.empty()) {
                double x1 = X + w(s, "O"), x2 = X + w(s, t.Label + " : ");
                double ya, yb;
                if (oneLine) {
                    // Both texts end at the foot of the value's centred line: with Y 2, height 0.5
                    // and line height 0.4 the foot is at 2.45, and a label 0.25 high starts at
                    // 2.2.
                    yb = Y + H / 2 + lineH / 2;
                    ya = yb - labelH;
                } else if (ls >= vs) {
                    ya = Y + H / 2 - lineH / 2;
                    yb = Y + H / 2 + lineH / 2;
                } else {
                    // A label smaller than its value ends at the row's middle; one of equal or
                    // larger size is centred on it.
                    ya = Y + H / 2 - lineH;
                    yb = Y + H / 2;
                }
                double y1 = ya, y2 = yb;
                if (FitSpanX(x1, x2) && FitSpanY(y1, y2)) {
                    rect(s, X + w(s, "M"), ya, X + w(s, t.Label + "M"), yb, true, kWhite);
                    // Drawing moved the text position: place it again.
                    x1 = X + w(s, "O");
                    x2 = X + w(s, t.Label);
                    y1 = ya;
                    y2 = yb;
                    // The first fitting left x1 and y1 in device units, hence the fresh centimetre
                    // values before this second one; fitting the old values would scale them
                    // twice.
                    FitSpanX(x1, x2);
                    FitSpanY(y1, y2);
                    s.setForeColour(kBlack);
                    s.print(t.Label);
                }
            }
            if (!t.Value.empty()) {
                // The value starts after the label and the separator's room
                // the fitting kept for it, measured in the label's own font
                // (a bold label is wider than the value's font says): at the
                // label's end the two ran together as one word.
                const double valueStart = X + (t.Label.empty() ? w(s, "O") : w(s, "O" + t.Label + " : "));
                // The font may change only after valueStart is known, as that distance is measured
                // in the label's font.
                if (!t.ValueFontName.empty()) f.name = t.ValueFontName;
                f.bold = t.ValueBold;
                f.italic = t.ValueItalic;
                applyFont(s);
                double x1 = valueStart;
                double x2 = valueStart + w(s, "O" + t.Value);
                setSize(s, vs);
                double y1, y2;
                // A value smaller than its label starts at the row's middle, otherwise it is
                // centred on it.
                if (ls > vs) {
                    y1 = Y + H / 2;
                    y2 = Y + H / 2 + lineH;
                } else {
                    y1 = Y + H / 2 - lineH / 2;
                    y2 = Y + H / 2 + lineH / 2;
                }
                if (FitSpanX(x1, x2) && FitSpanY(y1, y2)) {
                    s.setForeColour(kBlack);
                    s.print(t.Value);
                }
            }
            // The loop is there for failures alone: the first pass without an exception ends it,
            // also when a text was too large for the page and was left out.
            return;
        } catch (const std::exception&) {
            // Placed again from the label on; a device that keeps failing
            // leaves the text out.
        }
    }
}

// ---------------------------------------------------------------------------
// Boxed text

void Printing::PrintTextAt(PrintCell& c) { textAt(c, false); }
void Printing::PrintTextAtOutline(PrintCell& c) { textAt(c, true); }

// Measures with the separator that textAt also counts, so the answer suits a cell of that width.
// It leaves the surface's font at the asked size and weight, without italics; what is drawn next
// has to set its own font.
bool Printing::FitsAt(const std::string& text, float width, float size, bool bold) {
    DrawingSurface& s = Output();
    const PrinterProp& p = settings_.prints();
    if (p.Scale_X1 == 0) return true;  // no page to measure on: nothing shrinks
    SurfaceFont& f = fontOf(s);
    f.bold = bold;
    f.italic = false;
    setSize(s, CInt(size));
    return w(s, text + " : ") < width;
}

// Fits the size and clears the ground first, prints the text over it, and draws the black frame
// last so that the white fill cannot cover it. With outline the ground is not filled, only edged
// in white, so what lies beneath the cell stays visible. A text that fails does not stop the
// frame.
void Printing::textAt(PrintCell& c, bool outline) {
    DrawingSurface& s = Output();
    const PrinterProp& p = settings_.prints();
    if (!p.preview) StepProgress();
    SurfaceFont& f = fontOf(s);
    f.bold = c.Bold;
    f.italic = c.Italic;
    applyFont(s);
    if (!scaleGuard(true)) return;
    const std::string t = c.Value.empty() ? c.Label : c.Label + " : " + c.Value;
    bool placed = false;
    int restarts = 0;
    try {
        s.setLineWidth(c.DrawWidth);
        double size = CInt(c.FontSize);
        do {
            setSize(s, size <= 0 ? 1 : size);
            // The separator is measured even when Value is empty, so a lone label keeps that much
            // room free in its cell.
            if (w(s, c.Label + " : " + c.Value) < c.Width || size == 1) break;
            size -= 1;
        } while (size > 1);
        // The width was fitted at the full size and only the result is scaled: a fitted 10 is
        // drawn at 6.
        if (p.preview) setSize(s, fontOf(s).size * 0.6);
        if (c.FrameStyle == 1) rect(s, c.X, c.Y, c.X + c.Width, c.Y + c.Height, !outline, kWhite);
        else if (c.FrameStyle == 2)
            rect(s, c.X + 0.05, c.Y + 0.05, c.X + c.Width - 0.1, c.Y + c.Height - 0.1, !outline, kWhite);
    } catch (const std::exception&) {
        scaleGuard(false);
        // A failure while fitting uses up one of the attempts, but the text is still tried with
        // the size reached so far.
        ++restarts;
    }
    while (!placed && restarts < kMaxRestarts) {
        try {
            double x1 = c.X + w(s, "O"), x2 = c.X + w(s, "O") + w(s, t);
            const double hO = h(s, "O");
            double y1 = c.Y + c.Height / 2 - hO / 2, y2 = c.Y + c.Height / 2 + hO / 2;
            if (FitSpanX(x1, x2) && FitSpanY(y1, y2) && !t.empty()) {
                s.setForeColour(kBlack);
                s.print(t);
            }
            // An empty text, or one too large for the page, counts as placed too, because another
            // attempt would end the same way.
            placed = true;
        } catch (const std::exception&) {
            scaleGuard(false);
            ++restarts;
        }
    }
    try {
        if (c.FrameStyle == 1 || c.FrameStyle == 2) rect(s, c.X, c.Y, c.X + c.Width, c.Y + c.Height, false, kBlack);
        if (c.FrameStyle == 2)
            rect(s, c.X + 0.05, c.Y + 0.05, c.X + c.Width - 0.1, c.Y + c.Height - 0.1, false, kBlack);
    } catch (const std::exception&) {
        // A failing frame ends the primitive silently.
    }
}

// Unlike textAt this prints the label alone and measures it without the separator, so a narrow
// table column can be used almost to its full width. FrameStyle only chooses the area cleared to
// white; no black frame is drawn, and lines around the table are left to the caller.
void Printing::PrintTableText(PrintCell& c) {
    DrawingSurface& s = Output();
    const PrinterProp& p = settings_.prints();
    if (!p.preview) StepProgress();
    SurfaceFont& f = fontOf(s);
    f.bold = c.Bold;
    f.italic = c.Italic;
    applyFont(s);
    if (!scaleGuard(true)) return;
    int restarts = 0;
    try {
        s.setLineWidth(c.DrawWidth);
        double size = CInt(c.FontSize);
        do {
            setSize(s, size <= 0 ? 1 : size);
            if (w(s, c.Label) < c.Width || size == 1) break;
            size -= 1;
        } while (size > 1);
        if (p.preview) setSize(s, fontOf(s).size * 0.6);
        if (c.FrameStyle == 1) rect(s, c.X, c.Y, c.X + c.Width, c.Y + c.Height, true, kWhite);
        else if (c.FrameStyle == 2)
            rect(s, c.X + 0.05, c.Y + 0.05, c.X + c.Width - 0.1, c.Y + c.Height - 0.1, true, kWhite);
    } catch (const std::exception&) {
        ++restarts;
    }
    // Goes on from the count the fitting left, so both steps share one limit of attempts.
    for (; restarts < kMaxRestarts; ++restarts) {
        try {
            double x1 = c.X + w(s, "O"), x2 = c.X + w(s, "O") + w(s, c.Label);
            const double hO = h(s, "O");
            double y1 = c.Y + c.Height / 2 - hO / 2, y2 = c.Y + c.Height / 2 + hO / 2;
            if (FitSpanX(x1, x2) && FitSpanY(y1, y2) && !c.Label.empty()) {
                s.setForeColour(kBlack);
                s.print(c.Label);
            }
            return;
        } catch (const std::exception&) {
        }
    }
}

// ---------------------------------------------------------------------------
// Value rows and check boxes

void Printing::SetAutoChoice(int i, std::int16_t state) {
    // Indexes 0 to 50 are accepted, here and in the three methods that follow; the check comes
    // before the array is touched.
    if (i < 0 || i > 50) SubscriptOutOfRange();
    autoChoices_[static_cast<std::size_t>(i)] = state;
}

void Printing::SetPageChoice(int i, std::int16_t state) {
    if (i < 0 || i > 50) SubscriptOutOfRange();
    pageChoices_[static_cast<std::size_t>(i)] = state;
}

std::int16_t Printing::AutoChoice(int i) const {
    if (i < 0 || i > 50) SubscriptOutOfRange();
    return autoChoices_[static_cast<std::size_t>(i)];
}

std::int16_t Printing::PageChoice(int i) const {
    if (i < 0 || i > 50) SubscriptOutOfRange();
    return pageChoices_[static_cast<std::size_t>(i)];
}

// Lays out one row as label, value columns and unit, on the left or right half of the page or
// across it. Kind decides how a number becomes text. Row counts from 0 at 6.7 cm in steps of 0.6,
// so row 5 stands at 9.7.
void Printing::PrintValueRow(PrintValueRowSpec& r) {
    const int last = r.LastColumn.value_or(r.Columns);
    const float height = r.Height.value_or(0.5f);
    const std::array<std::string, 7> text{Text(1776), Text(1777), Text(2410), Text(2411),
                                          Text(370),  Text(369),  Text(371)};
    // Shifted by one so that columns count from 1: Value[0] is column 1. Slot 9 has no source and
    // stays 0.
    std::array<float, 10> column{};
    for (int i = 0; i < 8; ++i) column[static_cast<std::size_t>(i + 1)] = r.Value[static_cast<std::size_t>(i)];

    const float y = 6.7f + r.Row * 0.6f;
    float x0 = 1.5f;
    // A code of 10 or more means the right half, and the rest is the frame style: 12 is style 2
    // starting at 10.6. The spec itself is changed, so a caller that uses it again sets the code
    // anew.
    if (r.FrameCode >= 10) {
        x0 = 10.6f;
        r.FrameCode -= 10;
    }
    // The unit's position tells where the row ends: at 9 or less it is the left half's edge,
    // beyond that the page's right side.
    const float end = r.UnitX <= 9 ? 10.5f : 19.5f;
    auto cell = [&](const std::string& label, float x, float width, float cellHeight, float size, bool bold,
                    bool italic, int frame) {
        PrintCell c{label, "", x, y, width, cellHeight, size, bold, italic, 1, frame};
        PrintTextAt(c);
    };
    // A row without columns is one empty cell up to the row's end; leaving here also keeps the
    // column width below from dividing by zero.
    if (r.Columns == 0) {
        if (r.UnitX < end) cell("", x0, end - x0, height, r.LabelFontSize, r.LabelBold, r.LabelItalic, r.FrameCode);
        return;
    }
    cell(r.Label, x0, r.ValuesX - x0 - 0.1f, height, r.LabelFontSize, r.LabelBold, r.LabelItalic, r.FrameCode);
    // The room between the first value and the unit is shared equally: from 5 to 9 with 4 columns
    // the pitch is 1 cm, and each cell is 0.9 wide to leave a gap.
    const float c = (r.UnitX - r.ValuesX) / static_cast<float>(r.Columns);
    const char sign = DecimalSign();
    for (int i = 1; i <= last; ++i) {
        if (i > 9) SubscriptOutOfRange();
        float v = column[static_cast<std::size_t>(i)];
        std::string t;
        float cellHeight = height;
        int frame = r.FrameCode;
        bool underline = false;
        switch (r.Kind) {
            case 0:
            case 5:
                // For these kinds a negative number stands for no value: the cell gets neither
                // text nor frame.
                if (v >= 0) {
                    t = FormatByType(v, r.FormatType, {}, sign);
                    if (r.Kind == 5) {
                        cellHeight = 0.5f;
                        underline = true;
                    }
                } else {
                    frame = 0;
                }
                break;
            case 1: t = v == 0 ? text[1] : text[0]; break;
            case 2: t = v < 0 ? text[2] : v == 0 ? text[3] : "-"; break;
            // Kinds 3, 4 and 6 sort the value into three classes, with text[4] for the middle one,
            // limits included. Kind 3 runs from high to low: above 0.035 is text[5], below 0.01375
            // is text[6], and 0.02 falls between. Kinds 4 and 6 run the other way, with low values
            // giving text[5].
            case 3: t = v > 0.07f / 2 ? text[5] : v < 0.0275f / 2 ? text[6] : text[4]; break;
            case 4:
                t = v < 3 ? text[5] : v > 6 ? text[6] : text[4];
                cellHeight = 0.5f;
                break;
            case 6: t = v < 600000.0f / 2 ? text[5] : v > 2500000.0f / 2 ? text[6] : text[4]; break;
            case 7:
            case -1:
                // A column's own decimals win over the row's; with neither, the format type
                // decides. Column 9 never looks up decimals of its own.
                if (const std::optional<int> d = i <= 8 && r.ColumnDecimals[static_cast<std::size_t>(i - 1)]
                                                     ? r.ColumnDecimals[static_cast<std::size_t>(i - 1)]
                                                     : r.Decimals)
                    t = UnsignedZero(FormatDecimals(*d, v, 0, 40, sign), sign);
                else
                    t = FormatByType(v, r.FormatType, {}, sign);
                break;
            default: continue;  // a kind outside the table writes nothing
        }
        DrawingSurface& s = Output();
        // PrintTextAt leaves the underline field alone and applies the remembered font, so setting
        // it here reaches the cell. It has to be cleared and applied again afterwards, or later
        // texts would be underlined as well.
        if (underline) fontOf(s).underline = true;
        cell(t, r.ValuesX + static_cast<float>(i - 1) * c, c - 0.1f, cellHeight, r.ValueFontSize, r.ValueBold,
             r.ValueItalic, frame);
        if (underline) {
            fontOf(s).underline = false;
            applyFont(s);
        }
    }
    if (r.UnitX < end) cell(r.Unit, r.UnitX, end - r.UnitX, height, r.LabelFontSize, r.LabelBold, r.LabelItalic, r.FrameCode);
}

void Printing::PrintLabelBox(PrintLabelBoxSpec& b) {
    // Drawn on the preview as well, so that the preview shows the page that
    // will be printed.
    DrawingSurface& s = Output();
    const PrinterProp& p = settings_.prints();
    if (!p.preview) StepProgress();
    SurfaceFont& f = fontOf(s);
    f.bold = b.Bold;
    f.italic = b.Italic;
    f.size = b.FontSize;
    applyFont(s);
    s.setLineWidth(b.DrawWidth);
    // The parts are placed from these copies, because rect can hand its first corner back clamped.
    const float X = b.X, Y = b.Y, W = b.Width, H = b.Height;
    if (b.FrameStyle > 0) {
        rect(s, b.X, b.Y, X + W, Y + H, false, kBlack);
        if (b.FrameStyle == 2) rect(s, X + 0.05, Y + 0.05, X + W - 0.1, Y + H - 0.1, false, kBlack);
    }
    // The tick box is a square with sides of half the row height: for a height of 0.5 it is 0.25
    // wide and starts 0.1 in from the corner. The text begins beyond it, at 0.8 of the height.
    rect(s, X + 0.2 * H, Y + 0.2 * H, X + 0.7 * H, Y + 0.7 * H, false, kBlack);
    if (b.Ticked != 0) {
        s.setLineWidth(4 * b.DrawWidth);
        // The cross lies inside the box, from 0.3 to 0.6 of the height. Its ends are variables
        // because PageX and PageY clamp in place, and the second stroke's ends are copied before
        // the first is drawn.
        float ax = X + 0.3f * H, ay = Y + 0.3f * H, bx = X + 0.6f * H, by = Y + 0.6f * H;
        float cx = ax, cy = by, dx = bx, dy = ay;
        s.setForeColour(kBlack);
        s.line(PageX(ax), PageY(ay), PageX(bx), PageY(by));
        s.line(PageX(cx), PageY(cy), PageX(dx), PageY(dy));
        // Back to the given width after the fourfold strokes, so the next lines are not drawn
        // thick.
        s.setLineWidth(b.DrawWidth);
    }
    const std::string joined = b.Label + " : " + b.Value;
    try {
        while (w(s, joined) > W && f.size > 1) setSize(s, f.size - 1);
    } catch (const std::exception&) {
        // The fitting ends where it stopped.
    }
    const std::string t = b.Value.empty() ? b.Label : joined;
    for (int attempt = 0; attempt < kMaxRestarts; ++attempt) {
        try {
            double x1 = X + 0.8 * H + w(s, "O"), x2 = x1 + w(s, t);
            const double hO = h(s, "O");
            double y1 = Y + H / 2 - hO / 2, y2 = Y + H / 2 + hO / 2;
            if (FitSpanX(x1, x2) && FitSpanY(y1, y2) && !t.empty()) {
                s.setForeColour(kBlack);
                s.print(t);
            }
            return;
        } catch (const std::exception&) {
        }
    }
}

// ---------------------------------------------------------------------------
// Result rows

namespace {

void ResultRowCells(Printing& e, const std::string& name, const std::array<std::string, 3>& values,
                    const std::string& unit, PrintResultRowSpec& r) {
    // Row comes in as a row number and leaves as the position in centimetres, 4 becoming 8.3; a
    // caller reusing the spec has to set it again.
    r.Row = 6.3f + 0.5f * r.Row;
    const float y = r.Row;
    struct Place {
        float x, width;
    };
    // Name, day, night, whole day and unit, with 0.1 cm between neighbours: the first cell ends at
    // 7.9 and the next starts at 8.
    static constexpr std::array<Place, 5> kCells{{{1.5f, 6.4f}, {8, 2.9f}, {11, 2.9f}, {14, 2.9f}, {17, 2.6f}}};
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        std::string t;
        // A row that is not shown still draws its five empty cells, which keeps the table's grid
        // complete.
        if (r.Show) t = i == 0 ? name : i == 4 ? unit : values[i - 1];
        PrintCell c{t, "", kCells[i].x, y, kCells[i].width, r.Height, r.FontSize, r.Bold, r.Italic, 1, 1};
        e.PrintTextAt(c);
    }
}

const std::string& NameOf(const FysikalClass& q, const ResultRowShown& shown) {
    return shown.label.empty() ? q.Namn() : shown.label;
}

ResultUnits UnitsOf(const PrintResultSources& src) {
    ResultUnits u;
    u.Bv_Totalyta = src.Bv_Totalyta;
    u.Ps_YearWord = src.YearWord;
    return u;
}

// Kinds 2 and 3 have prices of their own; any other kind is charged as heat.
float Price(int kind, float heat, float electricity, float cooling) {
    switch (kind) {
        case 2: return electricity;
        case 3: return cooling;
        default: return heat;
    }
}

// The whole day's peak is the larger of the day's and the night's: where it
// is that part's, it prints that part's text, so one power is one figure.
void HighestAsItsPart(const std::array<double, 3>& x, std::array<std::string, 3>& v) {
    // The comparison uses the unrounded values with a relative tolerance of one millionth. For
    // 12.0, 9.5 and 12.0 the day is the larger part and its text is copied to the third column; on
    // a tie the day's text is taken.
    const std::size_t j = x[1] > x[0] ? 1 : 0;
    if (std::fabs(x[2] - x[j]) <= 1e-6 * std::fabs(x[j])) v[2] = v[j];
}

}  // namespace

// Returns day, night and whole day, which is why the periods are asked for in the order 1, 2, 0.
// For the whole building the power per m² is multiplied by the area and divided by 1000: 25 W/m²
// on 200 m² is 5 kW.
std::array<double, 3> PowerRowValues(Printing& e, const FysikalClass& q, const PrintResultSources& src) {
    const bool whole = e.Settings().ResPer_m2 != 0;
    std::array<double, 3> v{};
    const int periods[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        // The year's largest power, as the results in figures and the stored
        // tables show it: the parts of the internal gains keep their power
        // only there.
        const double p = q.MaxEff(periods[i]);
        v[static_cast<std::size_t>(i)] = whole ? p * src.Bv_Totalyta / 1000 : p;
    }
    return v;
}

void PrintPowerRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src,
                        const ResultRowShown& shown) {
    const bool whole = e.Settings().ResPer_m2 != 0;
    std::array<std::string, 3> v;
    const std::array<double, 3> x = PowerRowValues(e, q, src);
    for (std::size_t i = 0; i < 3; ++i) v[i] = r.NoPower ? "–" : PrintedFigure(x[i], e.DecimalSign());
    if (shown.figures) v = *shown.figures;
    // Runs after given figures have replaced the computed ones, so their third text follows its
    // part too. It is skipped for a row without power, whose texts are dashes unless figures are
    // given.
    if (!r.NoPower) HighestAsItsPart(x, v);
    ResultRowCells(e, NameOf(q, shown), v, whole ? "[kW]" : "[W/m²]", r);
}

// Same column order as the power values, but from Wh per m²: 90000 on 200 m² gives 18 MWh for the
// building, or 90 kWh/m² otherwise.
std::array<double, 3> EnergyRowValues(Printing& e, const FysikalClass& q, const PrintResultSources& src) {
    const bool whole = e.Settings().ResPer_m2 != 0;
    std::array<double, 3> v{};
    const int periods[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        const double x = q.Ene(periods[i]);
        v[static_cast<std::size_t>(i)] = whole ? x * src.Bv_Totalyta / 1000000 : x / 1000;
    }
    return v;
}

void PrintEnergyRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src,
                         const ResultRowShown& shown) {
    const bool whole = e.Settings().ResPer_m2 != 0;
    std::array<std::string, 3> v;
    // Given figures are printed as they are, and the values are then not computed at all.
    if (shown.figures) v = *shown.figures;
    else {
        const std::array<double, 3> x = EnergyRowValues(e, q, src);
        for (std::size_t i = 0; i < 3; ++i) v[i] = PrintedFigure(x[i], e.DecimalSign());
    }
    ResultRowCells(e, NameOf(q, shown), v, whole ? "[MWh]" : "[kWh/m²," + src.YearWord + "]", r);
}

std::array<double, 3> StoredPowerRowValues(Printing& e, const FysikalClass& q, const PrintResultRowSpec& r,
                                           const PrintResultSources& src) {
    const ProgramSettings& st = e.Settings();
    const float f = st.UsePowerCost == 0 ? 1.0f : Price(r.CostKind, st.PowerCostHeat, st.PowerCostElectr, st.PowerCostCool);
    const ResultUnits units = UnitsOf(src);
    std::array<double, 3> v{};
    const int periods[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        float value = 0;
        // Stored columns 1 to 3 hold the powers for day, night and whole day. A set of 0 reads the
        // current result instead, and a source without the lookup function gives zeros.
        if (r.StoredSet > 0) value = src.storedValue ? src.storedValue(r.Item, r.StoredSet, i + 1) : 0.0f;
        else value = q.MaxEff(periods[i]);
        v[static_cast<std::size_t>(i)] = PowerInUnit(units, value, r.Unit) * f;
    }
    return v;
}

void PrintStoredPowerRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r,
                              const PrintResultSources& src, const ResultRowShown& shown) {
    const ResultUnits units = UnitsOf(src);
    std::array<std::string, 3> v;
    const std::array<double, 3> x = StoredPowerRowValues(e, q, r, src);
    for (std::size_t i = 0; i < 3; ++i)
        v[i] = r.NoPower ? "–" : StoredFigure(e.Settings().ResDecimals, x[i], e.DecimalSign());
    if (shown.figures) v = *shown.figures;
    // Needs the unrounded values, which is why they are computed even when given figures are
    // printed.
    if (!r.NoPower) HighestAsItsPart(x, v);
    ResultRowCells(e, NameOf(q, shown), v, PowerUnitText(units, r.Unit), r);
}

std::array<double, 3> StoredEnergyRowValues(Printing& e, const FysikalClass& q, const PrintResultRowSpec& r,
                                            const PrintResultSources& src) {
    const ProgramSettings& st = e.Settings();
    const bool cost = st.UseEnergyCost != 0;
    const float f = !cost ? 1.0f : Price(r.CostKind, st.EnergyCostHeat, st.EnergyCostElectr, st.EnergyCostCool);
    const ResultUnits units = UnitsOf(src);
    std::array<double, 3> v{};
    const int periods[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        float value = 0;
        // The energies follow the three powers in a stored set, as columns 4 to 6: night, with i
        // at 1, is column 5.
        if (r.StoredSet > 0) value = src.storedValue ? src.storedValue(r.Item, r.StoredSet, i + 4) : 0.0f;
        else value = q.Ene(periods[i]);
        // Converted to the chosen unit first and then multiplied by the price, so the price
        // applies per that unit; without costs the factor is 1.
        v[static_cast<std::size_t>(i)] = EnergyInUnit(units, value, r.Unit) * f;
    }
    return v;
}

void PrintStoredEnergyRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r,
                               const PrintResultSources& src, const ResultRowShown& shown) {
    const ProgramSettings& st = e.Settings();
    const bool cost = st.UseEnergyCost != 0;
    const ResultUnits units = UnitsOf(src);
    std::array<std::string, 3> v;
    if (shown.figures) v = *shown.figures;
    else {
        const std::array<double, 3> x = StoredEnergyRowValues(e, q, r, src);
        for (std::size_t i = 0; i < 3; ++i) v[i] = StoredFigure(st.ResDecimals, x[i], e.DecimalSign());
    }
    // With costs in use the figures are amounts of money, so the currency replaces the energy
    // unit.
    ResultRowCells(e, NameOf(q, shown), v, cost ? "kr" : EnergyUnitText(units, r.Unit), r);
}

// The empty last argument, here and in the three methods below, means the quantity's own name and
// computed figures.
void Printing::PrintPowerRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src) {
    PrintPowerRowShown(*this, q, r, src, {});
}
void Printing::PrintEnergyRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src) {
    PrintEnergyRowShown(*this, q, r, src, {});
}
void Printing::PrintStoredPowerRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src) {
    PrintStoredPowerRowShown(*this, q, r, src, {});
}
void Printing::PrintStoredEnergyRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src) {
    PrintStoredEnergyRowShown(*this, q, r, src, {});
}

}  // namespace kd7
