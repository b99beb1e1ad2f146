#pragma once
// The specific-fan-power editor with design and break flow (`V_CAV_SFP_12`):
// the design flow (in a unit of its own) and its SFP, one of seven ways the
// SFP varies with the flow, the break point (flow and SFP), a test flow and
// the SFP there. Every SFP comes from GetSFP_foraflow, the function the
// calculation's fan curves follow. The diagram is computed as axes and a
// list of points that the window draws. Its texts come in the program's
// language and its figures with the program's decimal sign. Qt-free.
#include "base/Texts.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class UserDialogs;

// The system editor's fan curve while it is open: the mode 0..6, the speed
// control of the fans, and the break point (0 break SFP, 1 break flow in
// l/s m² — the highest SFP in modes 4 and 5, where the calculation reads it
// — 2 the break SFP as typed).
struct FanCurveChoice {
    int mode = 0;
    bool freqContr = false;
    std::array<float, 3> data{};
    bool operator==(const FanCurveChoice&) const = default;
};

// One axis: its end and the steps of its labels and its grid.
struct SfpAxis {
    double end = 0, label = 0, grid = 0;
};

struct SfpDesignDiagram {
    bool shown = false;
    SfpAxis flow, sfp;
    std::vector<std::pair<double, double>> curve;  // (flow l/s m², SFP)
    std::string desc0, desc1;
    bool test = false;  // the test point's lines at (testFlow, testSfp)
    double testFlow = 0, testSfp = 0;
};

// The two SFP editors read a box with "," or "." as the decimal sign, and
// show figures with fixed decimals and the given decimal sign.
double SfpBoxNumber(std::string text);
std::string SfpFixed(double v, int decimals, char decimalSign = '.');
// Way m (0..6) of the SFP's variation as its list shows it.
std::string SfpModeText(const Texts& text, int m);
// The caption of the break SFP: the highest SFP of the fan-law ways (4 and
// 5), else the lowest.
std::string SfpBreakCaption(const Texts& text, int m);
// The test line: "SFP vid detta flöde blir" with the SFP and its unit.
std::string SfpTestText(const Texts& text, double sfp, char decimalSign);
// The curve's description for way m of a system of kind `kind` (shared by
// both editors; the older one has no way 6).
std::pair<std::string, std::string> SfpCurveText(const Texts& text, char decimalSign, int m, int kind,
                                                 bool freqContr);

class SfpDesignPresenter {
public:
    struct Inputs {
        double area = 0, volume = 0;
        int kind = 0;                // the system kind (2 variable air volume)
        std::string maxFlow;         // the system editor's full flow as typed
        int maxFlowSort = 0;         // and its unit
        std::string sfp;             // the system editor's SFP
        FanCurveChoice curve;
        Texts text;                  // the program's language (none: the built-in texts)
        char decimalSign = '.';      // the program's decimal sign
    };
    SfpDesignPresenter(Inputs in, UserDialogs& ui);

    // The boxes.
    std::string dimFlow, dimSfp, breakSfp, breakFlow, testFlow;
    int dimSort = 0, breakSort = 0, testSort = 0;
    bool freqContr = false;
    int mode() const { return mode_; }
    // Picks mode m: the highest SFP of modes 4 and 5 starts at ten times the
    // design SFP unless the stored mode was one of them.
    void SetMode(int m);
    // Which parameter boxes the mode shows: the break SFP (modes 1..5, then
    // "Högsta SFP" for 4 and 5, else "Minsta SFP"), the break flow (1..3),
    // the speed control (mode 0 of a variable air volume).
    bool breakSfpShown() const { return mode_ >= 1 && mode_ <= 5; }
    bool breakFlowShown() const { return mode_ >= 1 && mode_ <= 3; }
    bool freqShown() const { return mode_ == 0 && in_.kind == 2; }
    std::string breakSfpCaption() const { return SfpBreakCaption(in_.text, mode_); }

    // The values the boxes give (flows in l/s m²).
    double designFlow() const;
    double designSfp() const;
    double breakFlowValue() const;
    double breakSfpValue() const;
    double testFlowValue() const;
    double SfpAt(double flow) const;
    // The test SFP; without a design flow or SFP the last one shown stays.
    double testSfp();
    std::string TestText();
    SfpDesignDiagram Diagram();

    // The axis rule: the end is the first k·p/10 (k 2..9, p the power of ten
    // above w) that reaches w, else p; labels every p/10 (every p when the
    // end is p), the grid a tenth of that.
    static SfpAxis Axis(double w);

    // What OK (0), "Lägg in SFP" (1) and "Lägg in flöde och SFP" (2) hand to
    // the system editor.
    struct Result {
        FanCurveChoice curve;
        std::string maxFlow;
        int maxFlowSort = 0;
        std::string sfp;
        // The flow handed over as the full flow the user typed: the full
        // flow then no longer follows the cooling need.
        bool typedFlow = false;
    };
    Result Store(int kind);

    // The list of the seven ways, the regulation advice on SFP limits (its lines
    // joined by '\n') and a flow in l/s m² as the window shows them.
    std::vector<std::string> ModeTexts() const;
    std::string Advice() const;
    std::string FlowText(double flow) const;
    char decimalSign() const { return in_.decimalSign; }
    const Texts& text() const { return in_.text; }

private:
    double flowOf(const std::string& text, int sort) const;
    Inputs in_;
    UserDialogs& ui_;
    int mode_ = 0;
    double lastTestSfp_ = 0;
};

}  // namespace kd7
