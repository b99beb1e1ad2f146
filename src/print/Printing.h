#pragma once
// The print engine: every printout draws through these primitives onto one
// output surface, the printer (or a PDF file) or the preview's picture, as
// `ProgramSettings.prints.preview` chooses, in page units of centimetres
// (x from the left edge, y from the top edge down). Positions are bounded to
// the printable range of the print properties and scaled into the surface's
// own units (`Scale_X1`, `Scale_Y1`); the surfaces are set up without a user
// scale, so their text measures are in those units too.
//
// The primitives change some of their arguments in place, as their callers
// rely on: a position clamped to the printable range, the height of a top
// line, the frame code of a right-half row, a result row's position. Their
// argument structs are the callers' variables.
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kd7 {

class FysikalClass;
class PrinterProp;
class ProgramSettings;
class UserDialogs;
struct ResultUnits;

// A surface that draws nothing: every call is dropped, the device measures
// 1 × 1 and a text has no extent. The engine draws on it where no surface is
// set; a surface that only follows the pages overrides the measures it needs.
class SilentSurface : public DrawingSurface {
public:
    void setScale(double l, double t, double r, double b) override { rememberScale(l, t, r, b); }
    void resetScale() override {}
    double deviceWidth() const override { return 1; }
    double deviceHeight() const override { return 1; }
    void clear() override {}
    void setBackColour(Colour) override {}
    void setForeColour(Colour) override {}
    void setLineWidth(double) override {}
    void setLineStyle(LineStyle) override {}
    double lineWidth() const override { return 1; }
    void setFillPattern(FillPattern) override {}
    void line(double, double, double, double) override {}
    void box(double, double, double, double) override {}
    void fillBox(double, double, double, double, Colour) override {}
    void polyline(std::span<const SurfacePoint>) override {}
    void polygon(std::span<const SurfacePoint>, Colour) override {}
    void circle(double, double, double, Colour) override {}
    void arc(double, double, double, double, double) override {}
    void setFont(const SurfaceFont&) override {}
    void print(std::string_view) override {}
    double textWidth(std::string_view) const override { return 0; }
    double textHeight(std::string_view) const override { return 0; }
    void setEnabled(bool) override {}
};

// One cell of the boxed text primitives (`PrintTextAt`, `PrintTextAtOutline`,
// `PrintTableText`, whose text is the label alone).
struct PrintCell {
    std::string Label, Value;
    float X = 0, Y = 0, Width = 0, Height = 0;
    float FontSize = 8;
    bool Bold = false, Italic = false;
    float DrawWidth = 1;
    int FrameStyle = 0;  // 0 none, 1 clear and frame, 2 clear the inset and frame twice
};

// The figure of a result row on a page: two decimals up to 100, one up to
// 1000, whole numbers above; never the exponent form, a zero (or a value that
// rounds to nothing) with the decimals of its size, "0.00" as the figures
// beside it in its column, one that is no number "–".
std::string PrintedFigure(double value, char decimalSign);
// A stored result's figure in the user's decimals (`ResDecimals`), with as
// many more as a small value needs to keep two significant digits: 24 W/m²
// in kW/m² prints 0.024, not 0.
std::string StoredFigure(int decimals, double value, char decimalSign);

// The label-and-value text of `PrintText` and `PrintTextTopLine`.
struct PrintTextSpec {
    std::string Label, Value;
    float X = 0, Y = 0, Width = 0, Height = 0;
    float LabelFontSize = 8;
    float DrawWidth = 1;
    int FrameStyle = 0;  // any value of 1 or more frames
    float ValueFontSize = 8;
    bool LabelBold = false, ValueBold = false, LabelItalic = false, ValueItalic = false;
    std::string LabelFontName, ValueFontName;  // empty: the font in use
};

// One row of the two-half input tables.
struct PrintValueRowSpec {
    std::int16_t FormatType = 0;  // decimals of FormatByType
    int Kind = 0;                 // -1, 0..7
    int Columns = 1;              // 0: one empty cell across the half row
    std::string Label;
    std::array<float, 8> Value{};
    std::string Unit;
    int FrameCode = 1;  // frame style, plus 10 for the right half (reduced in place)
    float ValuesX = 7, UnitX = 9;
    float Row = 0;
    float LabelFontSize = 8, ValueFontSize = 8;
    bool LabelBold = false, ValueBold = false, LabelItalic = false, ValueItalic = false;
    std::optional<int> LastColumn;  // missing: Columns
    std::optional<float> Height;    // missing: 0.5
    // Kinds 7 and -1: every value with this many decimals, so that a table's
    // column keeps one format ("5.00" beside "4.37", not "5"); missing: FormatByType.
    std::optional<int> Decimals;
    // Kinds 7 and -1: a column's own decimals where set, before `Decimals`
    // (a month table's columns, each at the decimals its months add up at).
    std::array<std::optional<int>, 8> ColumnDecimals{};
};

// An option of the input as a check box with its label.
struct PrintLabelBoxSpec {
    std::int16_t Ticked = 0;
    std::string Label, Value;
    float X = 0, Y = 0, Width = 0, Height = 0;
    float FontSize = 8;
    bool Bold = false, Italic = false;
    float DrawWidth = 1;
    int FrameStyle = 0;
};

// A row of the energy-balance tables; `Row` becomes the row's top edge.
struct PrintResultRowSpec {
    float Row = 0;
    float Height = 0.5;
    float FontSize = 8;
    bool Bold = false, Italic = false, Show = true;
    // The stored rows: unit code, stored set (0 or less: the current
    // result), the quantity's item in the stored sets, and which price the
    // cost display takes (1 heating, 2 electricity, 3 cooling).
    double Unit = 0;
    std::int16_t StoredSet = 0, Item = 0;
    int CostKind = 1;
    // A part with no power of its own (the sun through the windows, booked
    // by class as energy): its power row prints "–".
    bool NoPower = false;
};

// What the result rows read besides the quantity.
struct PrintResultSources {
    float Bv_Totalyta = 0;
    std::string YearWord = "Year";
    // The stored result sets (item, set, k): k 1..3 day, night, whole-day
    // power, 4..6 the energies. Without it a stored set reads 0.
    std::function<float(int item, int set, int k)> storedValue;
};

// The printable range of an A4 page as the print dialog sets it (x 1.4 to
// 19.7, y 0 to 28.35 cm) and the surface's units per centimetre.
void SetUpPage(PrinterProp& prints, float unitsPerCmX, float unitsPerCmY, bool preview);

class Printing {
public:
    explicit Printing(ProgramSettings& settings, UserDialogs* dialogs = nullptr);
    ~Printing();
    Printing(const Printing&) = delete;
    Printing& operator=(const Printing&) = delete;

    // The surfaces; either may be missing (nothing is drawn on it then).
    void SetPrinter(DrawingSurface* printer) { printer_ = printer; }
    void SetPreview(DrawingSurface* preview) { preview_ = preview; }
    // The surface the primitives draw on now.
    DrawingSurface& Output();

    // Page position to output units; the argument is clamped in place to
    // Min + 0.01 .. Max - 0.01.
    float PageX(float& x);
    float PageY(float& y);
    // One output step on the printer; reports progress while a job runs.
    void StepProgress();
    // Moves a span back inside the printable range and puts the surface's
    // current x (y) at its start in output units (written back into the
    // start); false, nothing moved, when the span is longer than the range.
    bool FitSpanX(double& x1, double& x2);
    bool FitSpanY(double& y1, double& y2);
    // Lets pending window events other than user input run.
    void YieldEvents(double n = 0);

    void PrintText(PrintTextSpec& t);
    void PrintTextTopLine(PrintTextSpec& t);
    void PrintTextAt(PrintCell& c);
    // Whether `text` stands in a box `width` cm wide at `size` points, as
    // `PrintTextAt` measures it before it shrinks a text to its box: a text
    // that fits prints at its size.
    bool FitsAt(const std::string& text, float width, float size, bool bold = false);
    void PrintTextAtOutline(PrintCell& c);
    void PrintTableText(PrintCell& c);
    void PrintValueRow(PrintValueRowSpec& r);
    void PrintLabelBox(PrintLabelBoxSpec& b);

    void PrintPowerRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src);
    void PrintEnergyRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src);
    void PrintStoredPowerRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src);
    void PrintStoredEnergyRow(const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src);

    // Element i (0..50) of the older print dialog's choice tables; outside
    // the range a RangeError.
    void SetAutoChoice(int i, std::int16_t state);
    void SetPageChoice(int i, std::int16_t state);
    std::int16_t AutoChoice(int i) const;
    std::int16_t PageChoice(int i) const;

    // The step counter of the running printout and its place in
    // `Count_Form_Max`, the print-all's page counters.
    std::int16_t PrintStepCount = 0;
    std::int16_t PrintJobActive = 0;
    std::int16_t PrintFormId = 0;
    std::int16_t PrintPageNumber = 0, PrintPageTotal = 0;
    // The batch-run list's pages: 0 one page, 1 the first of several, 2 a
    // following page (the page form marks batch pages by it).
    std::int16_t BatchPageState = 0;

    // The progress bar: the filled share (0..1) of whoever shows progress.
    std::function<void(double share)> progress;
    // The window system's event pump (user input excluded); none in the core.
    std::function<void()> yieldEvents;

    ProgramSettings& Settings() { return settings_; }
    UserDialogs* Dialogs() { return dialogs_; }
    // A language text by number.
    std::string Text(int n) const;
    char DecimalSign() const;

    // How often a primitive places its text again after a failing surface
    // call before it gives up without output.
    static constexpr int kMaxRestarts = 3;

private:
    void textAt(PrintCell& c, bool outline);
    void textImpl(PrintTextSpec& t, bool topLine);
    // Font state per surface: a primitive's font stays until the next sets it.
    SurfaceFont& fontOf(DrawingSurface& s);
    void applyFont(DrawingSurface& s);
    void setSize(DrawingSurface& s, double size);
    double w(DrawingSurface& s, const std::string& text);  // page units
    double h(DrawingSurface& s, const std::string& text);  // page units
    bool scaleGuard(bool report);
    void rect(DrawingSurface& s, float& x1, float& y1, float x2, float y2, bool fill, Colour c);
    void rect(DrawingSurface& s, double x1, double y1, double x2, double y2, bool fill, Colour c);

    ProgramSettings& settings_;
    UserDialogs* dialogs_ = nullptr;
    DrawingSurface* printer_ = nullptr;
    DrawingSurface* preview_ = nullptr;
    // Where no surface is set: every call is dropped.
    std::unique_ptr<DrawingSurface> none_;
    SurfaceFont printerFont_, previewFont_, noFont_;
    std::array<std::int16_t, 51> autoChoices_{}, pageChoices_{};
};

}  // namespace kd7
