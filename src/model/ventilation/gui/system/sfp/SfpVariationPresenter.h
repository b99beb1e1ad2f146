#pragma once
// The older SFP variation editor (`V_CAV_SFP`): six ways the SFP varies with
// the flow, the lowest (or highest) SFP and the low flow, a test flow, and
// the curve in per cent of the design flow and SFP. It draws and tests with
// GetSFP_foraflow, the function the calculation's fan curves follow, and
// keeps the break point where the newer editor and the calculation keep it
// (1 the low flow, or the highest SFP of modes 4 and 5; 2 the lowest SFP).
// Qt-free.
#include "model/ventilation/gui/system/sfp/SfpDesignPresenter.h"

#include <string>
#include <vector>

namespace kd7 {

struct SfpVariationDiagram {
    bool shown = false;
    std::vector<double> levels;  // SFP in % of the design SFP at 0, 1, …, 100 % flow
    std::string desc0, desc1;
    bool test = false;
    double testX = 0, testY = 0;  // the test point in per cent
};

class SfpVariationPresenter {
public:
    SfpVariationPresenter(SfpDesignPresenter::Inputs in, UserDialogs& ui);

    std::string limitSfp, lowFlow, testFlow;
    int lowSort = 0, testSort = 0;
    bool freqContr = false;
    int mode() const { return mode_; }
    void SetMode(int m);
    bool limitShown() const { return mode_ >= 1 && mode_ <= 5; }
    bool lowFlowShown() const { return mode_ >= 1 && mode_ <= 3; }
    bool freqShown() const { return mode_ == 0 && in_.kind == 2; }
    std::string limitCaption() const { return SfpBreakCaption(in_.text, mode_); }

    double designFlow() const { return designFlow_; }
    double designSfp() const { return designSfp_; }
    double lowFlowValue() const;
    double testFlowValue() const;
    // The test SFP; 0 without a design SFP.
    double testSfp() const;
    std::string TestText() const;
    SfpVariationDiagram Diagram() const;
    // OK (0) and the two "Lägg in" buttons (1 the test SFP, 2 also the test
    // flow in its unit as the full flow).
    SfpDesignPresenter::Result Store(int kind) const;

    // The list of the six ways, a flow in l/s m² and the design SFP as the
    // window shows them, in the program's language and decimal sign.
    std::vector<std::string> ModeTexts() const;
    std::string FlowText(double flow) const;
    std::string DesignSfpText() const;
    char decimalSign() const { return in_.decimalSign; }
    const Texts& text() const { return in_.text; }

private:
    double flowOf(const std::string& text, int sort) const;
    double sfpAt(double flow) const;
    SfpDesignPresenter::Inputs in_;
    UserDialogs& ui_;
    int mode_ = 0;
    double designFlow_ = 0, designSfp_ = 0;
};

}  // namespace kd7
