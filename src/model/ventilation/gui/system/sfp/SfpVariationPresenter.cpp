#include "model/ventilation/gui/system/sfp/SfpVariationPresenter.h"
#include "base/UnitTexts.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/SpecificFanPower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace kd7 {

namespace {
double Num(std::string t) { return SfpBoxNumber(std::move(t)); }
}  // namespace

std::vector<std::string> SfpVariationPresenter::ModeTexts() const {
    std::vector<std::string> list;
    for (int m = 0; m <= 5; ++m) list.push_back(SfpModeText(in_.text, m));
    return list;
}

std::string SfpVariationPresenter::FlowText(double flow) const { return SfpFixed(flow, 2, in_.decimalSign) + " " + kAirFlowPerAreaUnit; }

std::string SfpVariationPresenter::DesignSfpText() const { return GeneralText(designSfp_, in_.decimalSign); }

SfpVariationPresenter::SfpVariationPresenter(SfpDesignPresenter::Inputs in, UserDialogs& ui) : in_(std::move(in)), ui_(ui) {
    const int sort = std::clamp(in_.maxFlowSort, 0, kAirFlowUnitCount - 1);
    designFlow_ = (sort == kAirFlowSortPercent ? Num(in_.maxFlow) : flowOf(in_.maxFlow, sort)) + 1e-20;
    designSfp_ = Num(in_.sfp);
    freqContr = in_.curve.freqContr;
    // Only the six modes of this list: another (the newer editor's
    // constant, or a value that is no mode) opens as the standard curve.
    mode_ = in_.curve.mode >= 0 && in_.curve.mode <= 5 ? in_.curve.mode : 0;
    const bool fanLaw = mode_ == 4 || mode_ == 5;
    limitSfp = SingleText(in_.curve.data[2]);
    lowFlow = fanLaw ? "0" : SingleText(in_.curve.data[1]);
    SetMode(mode_);
}

void SfpVariationPresenter::SetMode(int m) {
    mode_ = std::clamp(m, 0, 5);
    if (!freqShown()) freqContr = false;
    if ((mode_ == 4 || mode_ == 5) && in_.curve.mode != 4 && in_.curve.mode != 5)
        limitSfp = SingleText(static_cast<float>(10 * designSfp_));
}

double SfpVariationPresenter::flowOf(const std::string& text, int sort) const {
    // Area and volume in their own places: air changes take the volume.
    const double reference = sort == kAirFlowSortPercent ? designFlow_ : 1;
    return AirFlowFromUnit(sort, Num(text), AirFlowBasis{in_.area, in_.volume, reference});
}

double SfpVariationPresenter::lowFlowValue() const { return flowOf(lowFlow, lowSort); }
double SfpVariationPresenter::testFlowValue() const { return flowOf(testFlow, testSort); }

double SfpVariationPresenter::sfpAt(double flow) const {
    // Above the design flow this editor's straight line goes on rising, so
    // that a tested flow handed over as the new design flow gets its SFP.
    if (mode_ == 1 && flow > designFlow_) {
        return Global::InterpolateLinear(flow, lowFlowValue(), designFlow_, Num(limitSfp), designSfp_);
    }
    return GetSFP_foraflow(static_cast<std::int16_t>(mode_), static_cast<std::int16_t>(in_.kind),
                           static_cast<float>(designSfp_), freqContr ? 1 : 0, static_cast<float>(designFlow_),
                           static_cast<float>(flow), static_cast<float>(lowFlowValue()),
                           static_cast<float>(Num(limitSfp)), ui_);
}

double SfpVariationPresenter::testSfp() const { return designSfp_ > 0 ? sfpAt(testFlowValue()) : 0; }

std::string SfpVariationPresenter::TestText() const {
    return SfpTestText(in_.text, testSfp(), in_.decimalSign);
}

SfpVariationDiagram SfpVariationPresenter::Diagram() const {
    SfpVariationDiagram d;
    std::tie(d.desc0, d.desc1) = SfpCurveText(in_.text, in_.decimalSign, mode_, in_.kind, freqContr);
    // No design SFP: nothing to scale the curve by.
    if (!(designSfp_ > 0)) return d;
    d.shown = true;
    for (int i = 0; i <= 100; ++i) {
        // At no flow the curve starts where the first step leaves it.
        const double q = designFlow_ * std::max(i, 1) / 100.0;
        d.levels.push_back(100 * sfpAt(q) / designSfp_);
    }
    const double tq = testFlowValue();
    if (tq != 0) {
        d.test = true;
        d.testX = 100 * tq / designFlow_;
        d.testY = 100 * testSfp() / designSfp_;
    }
    return d;
}

SfpDesignPresenter::Result SfpVariationPresenter::Store(int kind) const {
    SfpDesignPresenter::Result r;
    r.curve.mode = mode_;
    r.curve.freqContr = freqContr;
    const float limit = static_cast<float>(Num(limitSfp));
    const bool fanLaw = mode_ == 4 || mode_ == 5;
    r.curve.data = {limit, fanLaw ? limit : static_cast<float>(lowFlowValue()), limit};
    r.maxFlow = kind == 2 ? testFlow : in_.maxFlow;
    r.maxFlowSort = kind == 2 ? testSort : in_.maxFlowSort;
    r.sfp = kind == 0 ? in_.sfp : SfpFixed(testSfp(), 2, in_.decimalSign);
    r.typedFlow = kind == 2;
    return r;
}

}  // namespace kd7
