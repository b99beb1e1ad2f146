#pragma once
// The profitability calculator (`TotalAnalysCalcylClass`): a list of
// measures judged by money alone (investment, yearly saving, lifetime),
// drawn as reference and result diagrams on a `DrawO` surface. The
// measures, options and texts live in the diagram window; the calculator
// reads them from `DiagramWindow`, the window's Qt-free model, by the
// members' own names, so a missing member is a compile error.
#include "analysis/ResultSheetMath.h"
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class DrawO;

namespace profitability {

// A unit choice's factor (kr, kkr, Mkr and kWh, MWh, GWh).
float UnitFactorOf(int choice);

// The diagram window as the calculator sees it. Per-measure members are
// indexed from 0; `Nro` is the number of measures as text.
struct DiagramWindow {
    std::string Nro = "0";
    // The measure table, as the user edits it: investment in kkr, and its text.
    std::vector<float> MyKost;
    std::vector<std::string> MyKostp;
    // Prepared by `PreSortCalc` from the table.
    std::vector<float> My_Kost, MyTBesp, My_VBesp, My_EBesp, MyOBesp, MyBruk, MyTBespKvot;
    std::vector<float> MyProc, MyProcAccA, MyProcAccN, MyProcS;
    std::vector<float> My_EBespkWhM2, My_VBespkWhM2, MyVBespkWh, MyEBespkWh;
    std::vector<std::int16_t> MyDelAct;
    std::vector<std::string> MyName;
    struct {
        std::vector<float> MyNuKost;  // present value of each investment over the calculation period
    } TA;

    // Axes in display units (texts), the automatic scale and the units.
    std::string MsX0 = "1000", MsX1 = "100", MsP0 = "100", MsP1 = "10";
    struct {
        std::int16_t Autoscale = 1, TotalMode = 4, UseLiftimeColor = 0;
    } OptionVALUE;
    double Fontsize = 10;
    std::int16_t CFC = 1, CFB = 1;  // unit choice of the cost and saving axes: kr, kkr, Mkr
    Colour LineColor = RGB(0, 0, 255);
    std::int16_t ShowPercentage = 0;
    std::string CalcYears = "20", DemandRentValue = "6", KalkylRenta = "6";
    std::int16_t ShowDemand = 1, ShowNames = 1, IntRent = 0, UseKalkylRenta = 0;
    std::string DiagramTitle;
    // Lifetime groups' legend: check box value, colour, caption, visibility.
    std::array<std::int16_t, 3> DRK{1, 1, 1};
    std::array<Colour, 3> DRKF{RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
    std::array<std::string, 3> DRKCaption{};
    std::array<bool, 3> DRKVisible{};
    std::string Antal_brukstider, MeanLifeTime;
    bool Antal_brukstiderVisible = false;

    // The annuity-factor and rate-curve diagrams.
    std::string Value_0 = "20";
    std::array<std::string, 2> Pt_1{"0.1", "20"};
    std::array<Colour, 2> Colur{RGB(0, 0, 0), RGB(255, 0, 0)};
    std::array<std::string, 1> Ct_1{};

    // The before-and-after bars: use per m² and year, the saving columns' units.
    std::string ElFöre = "0", VärmeFöre = "0";
    std::array<std::int16_t, 2> ebespSortIn{0, 0}, vbespSortIn{0, 0};  // list positions
    std::array<std::int16_t, 2> SOEBespData{0, 0}, SOVBespData{0, 0}, SOOBespData{0, 0};
    std::array<std::string, 5> SortLabel{};
    std::int16_t VPrim = 0;  // the summary's energy basis: 0 or 1 kWh, 2 per m²
    bool Command3Enabled = false;

    // Texts in the window's language.
    std::string Year = "År", Före = "Före", Efter = "Efter", Värme = "Värme", El = "El";
    std::string Investering = "Investering", Besparing = "Besparing", Money = "kr";
    std::string LifeTime1 = "Livslängd ", DiffLifeTime = "Olika livslängder", Krav = "Krav";
    std::string AntalÅtgärderÄrFel = "Antalet åtgärder är fel", Antal_brukstiderText = "Antal brukstider",
                Kurva_för = "Kurva för";

    // Label and list options of the cumulative-curve diagrams.
    std::int16_t ShowNrInGraph = 1, ShowNameInGraph = 1, ShowPercentInGraph = 0, ShowListInGraph = 0;
    std::int16_t OkorrPlym = 0, Advanced = 1;
    float XPos = 0, YPos = 0, XposAtCurve = 0, YposAtCurve = 0;

    // The picture stamped on a printed diagram (none here).
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };
    std::array<Picture, 1> Image1{};

    // The measure table's ten rows and the summary row.
    std::array<std::string, 10> besp{}, LV{}, LVX{};
    std::array<Colour, 10> LVBack{};
    std::array<std::string, 11> SumRow{};

    // The rates at which the cumulative-curve diagrams sample their curves.
    economy::CurveTable CurveX{};

    int count() const;  // `Nro` as the loops take it
    // Sizes every per-measure list to n.
    void resize(int n);
    // Takes measure k out of every per-measure list.
    void erase(int k);
};

// The diagrams the window offers.
enum class Diagram {
    AnnuityFactor,
    RateCurve,
    Investment,
    PresentValue,
    BeforeAfter,
    QuotedSaving,
    AccumulatedInterest,
    BreakEven,
    Payback,
};
inline constexpr int kDiagrams = 9;

// The window's words drawn in the diagrams (year, before, after, the money
// unit …) in the program's language; each kept as it is where there is none.
void DiagramWordsIn(DiagramWindow& window, const Texts& texts);

class TotalAnalysCalcylClass {
public:
    explicit TotalAnalysCalcylClass(DrawO& surface) : Surface(&surface) {}

    // A new calculator has everything 0 or empty: the window sets the
    // language, the unit factors and the labels flag.
    std::int16_t CalcMode = 0;
    std::string LanguageName;
    // The program's language: with one, the diagrams' texts are its texts
    // (Swedish where it has none) whatever LanguageName says.
    Texts texts;
    float SavingUnitFactor = 0, InvestUnitFactor = 0;
    std::int16_t MessageShown = 0;

    bool ShowLabels = false;
    std::int16_t UseLifeTimeColours = 0;
    char decimalSign = '.';
    // A message for the user (the no-measures message, "Fel i kurvritning").
    std::function<void(const std::string&)> message;
    // Started when the no-measures message is shown.
    std::function<void()> startMessageTimer;
    // The window's own step after a new unit of the electricity-saving
    // column, before the table is refreshed (its price-per-kWh change).
    std::function<void(DiagramWindow&)> unitChanged;

    FixedArray<float, Dim<1, 10>> LifeTimes{};
    std::int16_t LifeTimeCount = 0;
    FixedArray<std::int16_t, Dim<0, 512>> LifeTimeGroup{};
    FixedArray<float, Dim<0, 512>> PayBackTimes{};
    std::int16_t MeasureCount = 0, RowOffset = 0;
    std::string LastControl;
    float XAxisMax = 0, YAxisMax = 0, XAxisStep = 0, YAxisStep = 0;

    // The input properties of one measure, read afresh from the window.
    static std::string cName_(const DiagramWindow& w, int i);
    // The investment's text through `NVal`: an empty text is 0, not an error.
    static float cCost(const DiagramWindow& w, int i);
    static float cBruk(const DiagramWindow& w, int i);
    static float cBesp(const DiagramWindow& w, int i);
    static std::int16_t cNro(const DiagramWindow& w) { return cNro(w.Nro); }

    // Helpers shared by the diagrams.
    std::string NStr(double X) const;
    // A rate with its per cent sign, or "–" where it is a no-rate marker.
    std::string RateFigure(float percent, const char* pattern) const;
    static double NVal(const std::string& S);
    static double Log10(double X);
    // `Nro` as a whole number (3.6 is 4), as the bar diagram's loop takes it.
    static std::int16_t cNro(const std::string& S);
    static float Pcalc(double X);
    static std::int16_t NextR(std::int16_t R, float X);
    static float SOKost(float x) { return 1000 * x; }
    static float SOBesp(float x) { return 1000 * x; }
    static float SOKostI(float x) { return x / 1000; }
    static float SOBespI(float x) { return x / 1000; }
    static float SOEBesp(const DiagramWindow& w, int u, float x);
    static float SOVBesp(const DiagramWindow& w, int u, float x);
    static float SOOBesp(const DiagramWindow& w, int u, float x);
    static float SOEBespI(const DiagramWindow& w, int u, float x);
    static float SOVBespI(const DiagramWindow& w, int u, float x);
    static float SOOBespI(const DiagramWindow& w, int u, float x);

    // The window's own preparation of the measure data: money from the
    // table, present values, quoted savings and profitability figures.
    void PreSortCalc(DiagramWindow& w) const;
    // Refreshes the measure table: lifetime groups, automatic axes, rows.
    void Autos_Click(DiagramWindow& w);

    // The window handlers.
    void Command3Entered() { LastControl = "Command3"; }
    void DelActEntered(int) { LastControl = "DelAct"; }
    void EbespEntered(int) { LastControl = "EBESP"; }
    void DelActClicked(int Index, std::int16_t value, DiagramWindow& w);
    void UnitInClicked(int Index, std::int16_t listPosition, DiagramWindow& w,
                       const std::array<std::string, 2>& unitTexts);
    void MessageTimerElapsed() { MessageShown = 0; }

    // Why `d` cannot be drawn from the window as it stands (a unit factor of
    // 0, a non-positive axis maximum or total use); empty when it can.
    std::string Refusal(Diagram d, const DiagramWindow& w) const;
    // Draws `d` (nothing when it is refused). True when drawn.
    bool Draw(Diagram d, DiagramWindow& w);

    void AnnuityFactorDiagram(DiagramWindow& w);
    void RateCurveDiagram(DiagramWindow& w);
    void InvestmentDiagram(DiagramWindow& w);
    void PresentValueDiagram(DiagramWindow& w);
    void BeforeAfterDiagram(DiagramWindow& w);
    void QuotedSavingDiagram(DiagramWindow& w);
    void AccumulatedInterestDiagram(DiagramWindow& w);
    void BreakEvenDiagram(DiagramWindow& w);
    void lifetimeLines(DiagramWindow& w, double Y, char d);
    void accumulatedRateCurves(DiagramWindow& w, int n, double X, double Y, double IU, double SU, char d);
    void breakEvenRateCurves(DiagramWindow& w, int N, double demand, double X, double Y, double IU, double SU, char d);
    void PaybackDiagram(DiagramWindow& w);

    // The axis of an automatic scale for the sum S: maximum and step.
    static void AutoAxis(double S, float& maximum, float& step);
    // The top of the before-and-after bars for the total use `Max` (> 0).
    static float BarTop(double Max);
    // The interest rates of the profitability lines for a font size.
    static std::vector<int> InterestRates(double fontSize);

private:
    DrawO* Surface;
    // The frame of the saving diagrams: axes read, cleared, scaled, the
    // white box, the picture, the fine grid and the horizontal scale.
    void frameStart(DiagramWindow& w);
    void verticalScale(const DiagramWindow& w, double x12, double x18, double xMore, const char* pattern,
                       double lineStart = 0);
    void titleAndFrame(const DiagramWindow& w);
    void text(double x, double y, const std::string& s, bool bold = false);
    void line(double x1, double y1, double x2, double y2, Colour c);
    void fillBox(double x1, double y1, double x2, double y2, Colour c);
    void outline(double x1, double y1, double x2, double y2, Colour c);
    void disc(double x, double y, double r, Colour outlineColour);
    void width(double w);
    Colour measureColour(const DiagramWindow& w, int i) const;
    // A straight profitability line of factor F; the end point.
    SurfacePoint profitLine(double F, Colour c);
    enum class Saving { Investment, PresentValue, Quoted };
    void savingMeasures(DiagramWindow& w, bool presentValue);
    void quotedMeasures(DiagramWindow& w, double N);
    void savingDiagram(DiagramWindow& w, Saving kind);
    // The accumulated-interest and break-even frames: axis titles from the
    // window's texts.
    void textTitles(const DiagramWindow& w, bool lowerYear);
    // A curve's label at its end, placed by `placeEndLabels` beside the
    // frame where the curve leaves it, so that no label stands on a line or
    // on another label.
    void endLabel(SurfacePoint end, std::string label);
    void placeEndLabels();
    // A text inside the plot on a white plate, its top left at (x, y).
    void plateText(double x, double y, const std::string& label);
    // A caption under the horizontal axis' numbers, one line each from the left.
    void footCaption(int line, const std::string& caption, bool bold = false);
    // The horizontal axis' title under its numbers, ending at the frame's right side.
    void axisTitleX(const std::string& title);
    // The chain of measures of the interest, break-even and payback diagrams:
    // a measure's label on the chain (number, name and, with `percent`, its
    // share), the discs at the origin and (with `drawn`) at each measure's
    // end, and the list of measures the window may ask for.
    std::string chainLabel(const DiagramWindow& w, int i, const std::vector<float>* percent,
                           const char* pattern) const;
    void chainDiscs(const DiagramWindow& w, int n, bool drawn);
    void chainList(const DiagramWindow& w, int n, const std::vector<float>& percent, const char* pattern);
    bool curveFault_ = false;
    struct EndLabel {
        SurfacePoint end;
        std::string text;
    };
    std::vector<EndLabel> endLabels_;
    std::string lang(int n, const std::string& sv, const std::string& en) const;
};

}  // namespace profitability
}  // namespace kd7
